/*
 * Turns the store's message codes and the facts of a restoration into French sentences for the app
 * to show. Paths are wrapped in direction-isolation marks and placed between guillemets, except
 * for Restored, whose text is returned exactly as it was passed. RestoredMessageText builds one
 * sentence from a cause, a backup day and answer counts, and AnswerCountText writes each count.
 */
#include "progress/messages.h"

namespace verbatelle {

std::u16string AnswerCountText(long long count) {
  // to_string yields only ASCII digits and a minus sign, so widening each char to char16_t keeps
  // the text exact.
  const std::string digits = std::to_string(count);
  // French uses the singular for 0 and 1 and the plural from 2 on: 0 gives "0 réponse", 3 gives "3
  // réponses".
  return std::u16string(digits.begin(), digits.end()) + (count > 1 ? u" réponses" : u" réponse");
}

namespace {

// A path's direction isolated (U+2068 … U+2069): a right-to-left name never turns the sentence.
std::u16string Isolated(const std::u16string& path) { return u"\u2068" + path + u"\u2069"; }

}  // namespace

std::u16string StoreMessageText(StoreMessage message, const std::u16string& plainPath) {
  const std::u16string path = Isolated(plainPath);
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
    case StoreMessage::NotAFile:
      return u"« " + path +
             u" » est un dossier, et non un fichier : vos progrès ne peuvent pas y être "
             u"enregistrés. Renommez ou déplacez ce dossier ; en attendant, le quiz continue et "
             u"vos réponses sont gardées pour la fin de la séance.";
    case StoreMessage::HeldWritten:
      return u"Vos réponses en attente sont maintenant enregistrées dans « " + path + u" ».";
    case StoreMessage::Vanished:
      return u"Votre fichier de progrès « " + path +
             u" » a été supprimé, déplacé ou remplacé pendant la séance. Les réponses de cette "
             u"séance y ont été enregistrées de nouveau.";
    // Here the whole text is whatever was passed as the path, without isolation marks.
    case StoreMessage::Restored: return plainPath;
    case StoreMessage::RecoverySaved:
      return u"Vos dernières réponses n'ont pas pu être enregistrées dans votre fichier de "
             u"progrès. Elles sont gardées dans « " +
             path + u" » et seront ajoutées à vos progrès au prochain démarrage.";
    case StoreMessage::RecoveryLost:
      return u"Vos dernières réponses n'ont pu être enregistrées ni dans « " + path +
             u" » ni dans un fichier de secours : libérez de la place ou vérifiez les droits du "
             u"dossier avant de fermer Verbatelle une prochaine fois.";
    case StoreMessage::RecoveryMerged:
      return u"Des réponses gardées lors d'une séance précédente ont été ajoutées à vos progrès "
             u"(« " +
             path + u" »).";
  }
  // This is reached only for a value outside the enumerators, and it gives an empty text.
  return {};
}

std::u16string RestoredMessageText(const Restoration& restoration) {
  std::u16string text;
  switch (restoration.cause) {
    case Restoration::Cause::Unreadable:
      text =
          u"Votre fichier de progrès était illisible. Il n'a pas été effacé : il a été mis de "
          u"côté sous le nom « " +
          restoration.setAside + u" ». ";
      break;
    case Restoration::Cause::Missing: text = u"Votre fichier de progrès avait disparu. "; break;
    case Restoration::Cause::Vanished:
      text = u"Votre fichier de progrès a été supprimé, déplacé ou remplacé pendant la séance. ";
      break;
  }
  // Example: Missing, 40 backup answers and nothing salvaged give "Votre fichier de progrès avait
  // disparu. La copie de sauvegarde du <day> a été reprise (40 réponses)."
  text += u"La copie de sauvegarde du " + restoration.day + u" a été reprise (" +
          AnswerCountText(restoration.backupAnswers) + u")";
  // A single salvaged answer gets its own wording because the adjective and the verb must agree in
  // the singular too; a count of zero adds nothing.
  if (restoration.salvaged == 1)
    text += u", et 1 réponse plus récente a été retrouvée dans le fichier illisible";
  if (restoration.salvaged > 1)
    text += u", et " + AnswerCountText(restoration.salvaged) +
            u" plus récentes ont été retrouvées dans le fichier illisible";
  // Only a file lost during the session adds the note that this session's answers were written
  // into the restored copy.
  if (restoration.cause == Restoration::Cause::Vanished)
    text += u" ; les réponses de cette séance y ont été ajoutées";
  // Each variant gets its one closing full stop here, so none of the clauses appended above ends
  // with one.
  return text + u".";
}

}  // namespace verbatelle
