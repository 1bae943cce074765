#include "progress/messages.h"

namespace verbatelle {

std::u16string StoreMessageText(StoreMessage message, const std::u16string& path) {
  switch (message) {
    case StoreMessage::SetAside:
      return u"Votre fichier de progrès était illisible. Il n'a pas été effacé : il a été mis de "
             u"côté sous le nom « " +
             path + u" ». Un nouveau fichier de progrès a été commencé.";
    case StoreMessage::CannotSetAside:
      return u"Votre fichier de progrès « " + path +
             u" » est illisible et n'a pas pu être mis "
             u"de côté. Il est laissé tel quel : les réponses de cette séance ne seront pas "
             u"gardées.";
    case StoreMessage::Newer:
      return u"Votre fichier de progrès « " + path +
             u" » vient d'une version plus récente de "
             u"Verbatelle. Il est laissé tel quel : les réponses de cette séance ne seront pas "
             u"gardées.";
    case StoreMessage::SecondCopy:
      return u"Une autre fenêtre de Verbatelle est déjà ouverte : les réponses de cette séance "
             u"ne seront pas gardées.";
    case StoreMessage::CannotWrite:
      return u"Vos réponses ne peuvent pas être enregistrées pour l'instant dans « " + path +
             u" » (disque plein, dossier ou fichier protégé en écriture, ou fichier occupé par "
             u"un autre programme). Le quiz continue ; elles seront enregistrées dès que ce sera "
             u"possible pendant cette séance.";
  }
  return {};
}

}  // namespace verbatelle
