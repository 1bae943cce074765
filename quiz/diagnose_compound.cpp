// The checks of diagnose.h for the compound tenses: the auxiliary, the agreement of the
// participle, the participle itself. A typed answer is read as its head (the auxiliary, with a
// reflexive pronoun before it if any: "suis", "me suis", "t'es") and its participle, the last
// word.
#include <string>
#include <string_view>
#include <vector>

#include "engine/answer.h"
#include "engine/conjugate.h"
#include "quiz/diagnosis_parts.h"

namespace verbatelle {

namespace {

// A compound form split at its last blank; valid stays false when no such split exists, and both
// views are then empty.
struct Parts {
  std::u16string_view head;
  std::u16string_view participle;
  bool valid = false;
};

// "me suis allée" gives head "me suis" and participle "allée". A form with no blank, or starting
// or ending with its last blank, is invalid. The views point into `form`, which must outlive them.
Parts SplitParts(std::u16string_view form) {
  const std::size_t blank = form.rfind(u' ');
  if (blank == std::u16string_view::npos || blank == 0 || blank + 1 == form.size()) return {};
  return {form.substr(0, blank), form.substr(blank + 1), true};
}

// The auxiliary of a head: its last word, without an elided pronoun ("t'es" → "es").
std::u16string_view AuxiliaryOfHead(std::u16string_view head) {
  const std::size_t blank = head.rfind(u' ');
  if (blank != std::u16string_view::npos) head.remove_prefix(blank + 1);
  const std::size_t apostrophe = head.find(u'\'');
  // Only what follows the first apostrophe is kept: "t'es" gives "es"; "me suis" gives "suis"
  // through the blank.
  if (apostrophe != std::u16string_view::npos) head.remove_prefix(apostrophe + 1);
  return head;
}

// Every simple form of "avoir" or "être", any tense, any person.
const Forms& EveryFormOf(std::u16string_view auxiliary) {
  // Built once per process, on first use. The loop takes the even tense codes up to the impératif,
  // which this code treats as the simple tenses, and every accepted form of each person, without
  // repeats.
  static const auto collect = [](std::u16string_view verb) {
    Forms forms;
    for (int tense = 0; tense <= Tense::Imperative; tense += 2)
      for (int person = 0; person < PersonCount(tense); ++person)
        for (std::u16string& form : AcceptedForms(Conjugate(verb, tense, person, true)))
          if (!Contains(forms, form)) forms.push_back(std::move(form));
    return forms;
  };
  static const Forms avoir = collect(u"avoir");
  static const Forms etre = collect(u"être");
  // Any word but "avoir" gets être's forms.
  return auxiliary == u"avoir" ? avoir : etre;
}

// Whether the head's auxiliary is a form of être at the simple tense just below the compound one,
// same person. For the passé composé and je, that is the présent's je form, which "me suis" yields
// after AuxiliaryOfHead.
bool IsEtreHead(std::u16string_view head, int tense, int person) {
  return Contains(AcceptedForms(Conjugate(u"être", tense - 1, person, true)),
                  AuxiliaryOfHead(head));
}

// The participle in any gender and number: allé, allée, allés, allées.
Forms AnyAgreement(const Forms& participles) {
  Forms forms;
  for (const std::u16string& participle : participles)
    for (bool feminine : {false, true})
      for (bool plural : {false, true}) {
        std::u16string agreed = AgreedParticiple(participle, {feminine, plural});
        if (!Contains(forms, agreed)) forms.push_back(std::move(agreed));
      }
  return forms;
}

// The shown forms whose head is `head`.
Forms ShownWithHead(const Asked& asked, std::u16string_view head) {
  Forms forms;
  for (const std::u16string& form : asked.shown) {
    const Parts parts = SplitParts(form);
    if (parts.valid && parts.head == head) forms.push_back(form);
  }
  // A pronominal verb typed without its pronoun: its plain forms with that head.
  if (forms.empty())
    for (const std::u16string& form : asked.right) {
      const Parts parts = SplitParts(form);
      if (parts.valid && parts.head == head) forms.push_back(form);
    }
  return forms;
}

// Whether some right form has this head.
bool IsRightHead(const Asked& asked, std::u16string_view head) {
  for (const std::u16string& form : asked.right) {
    const Parts parts = SplitParts(form);
    if (parts.valid && parts.head == head) return true;
  }
  return false;
}

Diagnosis Found(DiagnosisKind kind, Forms forms, std::u16string text) {
  Diagnosis found;
  found.Kind = kind;
  found.Forms = std::move(forms);
  found.Text = std::move(text);
  return found;
}

}  // namespace

// Applies only when the typed participle is some agreement of the verb's own participle, so only
// the auxiliary can be wrong. Each right form is sorted by whether its head is an être head; a
// verb whose right forms use both auxiliaries gets no finding.
Diagnosis WrongAuxiliary(const Asked& asked) {
  if (!IsCompound(asked.tense)) return {};
  const Parts typed = SplitParts(asked.typed);
  if (!typed.valid) return {};
  const Forms& participles = asked.table.At(Tense::PastParticiple, 0);
  if (!Contains(AnyAgreement(participles), typed.participle)) return {};
  bool withEtre = false, withAvoir = false;
  for (const std::u16string& form : asked.right) {
    const Parts parts = SplitParts(form);
    if (!parts.valid) continue;
    (IsEtreHead(parts.head, asked.tense, asked.person) ? withEtre : withAvoir) = true;
  }
  const std::u16string_view auxiliary = AuxiliaryOfHead(typed.head);
  std::u16string_view own;
  // The typed auxiliary is tested against every simple form of the other auxiliary, at any tense
  // or person, so a wrongly tensed auxiliary still counts.
  if (withEtre && !withAvoir && Contains(EveryFormOf(u"avoir"), auxiliary)) own = u"être";
  if (withAvoir && !withEtre && Contains(EveryFormOf(u"être"), auxiliary)) own = u"avoir";
  if (own.empty()) return {};
  return Found(DiagnosisKind::Auxiliary, asked.shown,
               Quoted(asked.typed) + u" : " + Quoted(asked.table.Name()) + u" se conjugue avec " +
                   Quoted(own) + RightFormsClause(asked.tense, asked.shown));
}

// Right head, and the participle in some gender and number, but DiagnoseOn already found the
// answer wrong, so the agreement is what differs. The message depends on the auxiliary: être with
// a participle that stays invariable, être agreeing with the subject, or avoir.
Diagnosis GenderAndNumber(const Asked& asked) {
  if (!IsCompound(asked.tense)) return {};
  const Parts typed = SplitParts(asked.typed);
  if (!typed.valid || !IsRightHead(asked, typed.head)) return {};
  const Forms& participles = asked.table.At(Tense::PastParticiple, 0);
  if (!Contains(AnyAgreement(participles), typed.participle)) return {};
  const Forms forms = ShownWithHead(asked, typed.head);
  if (IsEtreHead(typed.head, asked.tense, asked.person) && asked.table.InvariableParticiple())
    return Found(DiagnosisKind::EtreAgreement, forms,
                 Quoted(asked.typed) + u" : le participe passé de " + Quoted(asked.table.Name()) +
                     u" ne s'accorde pas, « se » n'en est pas le complément d'objet direct → " +
                     QuotedForms(forms) + u".");
  if (IsEtreHead(typed.head, asked.tense, asked.person)) {
    // The subject is named by its présent pronoun, taken from the six-person code so an impératif
    // person maps to a subject pronoun.
    const int six = SixPersonCode(asked.tense, asked.person);
    return Found(DiagnosisKind::EtreAgreement, forms,
                 Quoted(asked.typed) + u" : après « être », le participe passé s'accorde avec " +
                     Quoted(PersonPronoun(six, Tense::Present)) + u" → " + QuotedForms(forms) +
                     u".");
  }
  return Found(DiagnosisKind::AvoirAgreement, forms,
               Quoted(asked.typed) +
                   u" : après « avoir », le participe passé ne s'accorde pas avec le sujet → " +
                   QuotedForms(forms) + u".");
}

// Right head, but a participle that is no agreement of the verb's own; a verb with no past
// participle gets no finding. When the typed participle is the infinitive, the sentence says so
// first.
Diagnosis WrongParticiple(const Asked& asked) {
  if (!IsCompound(asked.tense)) return {};
  const Parts typed = SplitParts(asked.typed);
  if (!typed.valid || !IsRightHead(asked, typed.head)) return {};
  const Forms& participles = asked.table.At(Tense::PastParticiple, 0);
  if (participles.empty() || Contains(AnyAgreement(participles), typed.participle)) return {};
  const Forms forms = ShownWithHead(asked, typed.head);
  std::u16string text = Quoted(asked.typed) + u" : ";
  if (typed.participle == asked.table.Verb())
    text += Quoted(typed.participle) + u" est l'infinitif ; le participe passé est ";
  else
    text += u"le participe passé de " + Quoted(asked.table.Name()) + u" est ";
  text += QuotedForms(participles) + u" → " + QuotedForms(forms) + u".";
  return Found(DiagnosisKind::Participle, forms, std::move(text));
}

}  // namespace verbatelle
