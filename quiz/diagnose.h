// What went wrong in a wrong answer: the typed text is compared with the engine's other forms
// of the same verb, and the most specific finding is told in one short French sentence. The
// typed text is read as the judge reads it (ComparableAnswer): capitals are no mistake.
//
// The checks, in the order they are tried (the first that applies wins):
//   1. OtherTense, same person: the form of the asked person in another tense, simple or
//      compound (« préférerions » est au conditionnel présent ; au futur simple : « préférerons ».
//      « avais mangé » est au plus-que-parfait). Every such tense is named, the classic partner of
//      the asked tense first (futur and conditionnel, passé simple and imparfait, subjonctif and
//      présent, imparfait du subjonctif and passé simple; the compound tenses likewise). The
//      impératifs are left out here: their forms are those of the présent or the subjonctif, so a
//      person slip ("aime" for "tu aimes") reads better as step 2.
//   2. OtherPerson: another person of the asked tense (« préférez » est la forme de « vous ».).
//      Same person in another tense comes first because a learner who kept the person and
//      changed the tense made the classic mood or tense confusion, the finer finding.
//   3. OtherTense, another person or a participle: the persons are named with the tense
//      (« préférerais » est la forme de « je » et de « tu » au conditionnel présent ; …).
//      Steps 1 to 3 know a compound form agreed as the subject allows ("sommes allées") and a
//      pronominal verb's form with its reflexive pronoun ("te souviens").
//   4. ReflexivePronoun, missing: for a round that requires the reflexive pronoun, a right form
//      typed without it (« il manque le pronom réfléchi « se » → « se sont ressouvenus » »; an
//      elided pronoun is named with its full form: « me », « m' » devant une voyelle…).
//   5. MissingBlank: the right words run together ("suisallé", "mesouviens").
//   6. Auxiliary: the other auxiliary with a right participle (« aller » se conjugue avec
//      « être »).
//   7. AvoirAgreement, EtreAgreement: the right auxiliary and the participle agreed where it
//      does not agree (after "avoir", or after « se » as an indirect object: « se sont plu »), or
//      not as the subject asks (after "être").
//   8. Infinitive: the infinitive typed for a form ("terminer" for "terminez").
//   9. StemSpelling: the right form but for the spelling of its stem: the e kept after g before
//      a and o, the cedilla before a, o and u, é or e written è before a mute syllable, y written
//      i, the doubled l or t ("mangons", "commencons", "cédent", "employe", "appèle").
//  10. Accents: equal to a right form once accents, cedilla and diaeresis are ignored; the
//      letters are named ("é pour e", "ç pour c"); a cedilla is called so.
//  11. Participle: the right auxiliary with another participle (« prendu », « ouvri »).
//  12. Pronoun: the asked person's pronoun (and "que" in the subjonctif) typed before a right
//      form, with or without a blank: "jepréfère", "j'aime", "quejepréfère", "qu'ilaime".
//  13. ReflexivePronoun: a reflexive pronoun that is not the person's, or one before a verb
//      asked without it ("se souviens" for je, "me lave" for laver).
//  14. AccentsAndOtherForm: two slips, another form of the verb with its accents wrong
//      ("depassait" for "dépassa": the imparfait, and the é).
//  15. RegularPattern: the form the model of the verbs in -er, -ir, -dre or -re gives ("allerai",
//      "venirai", "prendons", "mettis"), or the présent's nous stem carried to other persons
//      ("faisez", "disez", "savant"), when the verb's own form differs.
//  16. PersonStem: in the présent, the subjonctif présent or the impératif, nous or vous built
//      on the stem of ils where it is not the stem of nous ("boivons", "contiennions").
//  17. OneLetter: one letter inserted, deleted, replaced, or two neighbours swapped.
// Otherwise, and for a right answer, an empty text, no tense or person found, and None.
//
// Pure and reentrant; a diagnosis asks the engine for every form of the verb once (a few
// hundred Conjugate calls); Diagnose keeps the forms of the verbs it met last on each thread,
// VerbDiagnosis those of its one verb.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "quiz/answer_forms.h"

namespace verbatelle {

enum class DiagnosisKind {
  None,
  OtherPerson,
  OtherTense,
  Accents,
  Pronoun,
  RegularPattern,
  OneLetter,
  Infinitive,
  StemSpelling,
  AccentsAndOtherForm,
  PersonStem,
  MissingBlank,
  Auxiliary,
  Participle,
  AvoirAgreement,
  EtreAgreement,
  ReflexivePronoun,
  // A sentence's blank filled with a tense the sentence does not allow: told by the sentence's
  // clue (quiz/sentences.h).
  SentenceTense,
};

// A stable word for each kind, as the learner's records keep it: "none", "other-person",
// "other-tense", "accents", "pronoun", "regular-pattern", "one-letter", "infinitive",
// "stem-spelling", "accents-other-form", "person-stem", "missing-blank", "auxiliary",
// "participle", "agreement-avoir", "agreement-etre", "reflexive-pronoun", "sentence-tense". A
// kind added later gets a word of its own; a word is never reused for another kind.
std::u16string_view DiagnosisKindCode(DiagnosisKind kind);
// The kind a word names; None for a word no kind has.
DiagnosisKind DiagnosisKindFromCode(std::u16string_view code);

struct Diagnosis {
  DiagnosisKind Kind = DiagnosisKind::None;
  // One French sentence, starting in lower case; empty for None.
  std::u16string Text;
  // The right form or forms the sentence points to, as a correction shows them: the asked
  // slot's forms, or the one form the typed text nearly is.
  std::vector<std::u16string> Forms;
  // Where the typed form belongs, for OtherPerson and OtherTense: a tense code (the first one
  // named) and its person codes (none for a participle); -1 and none otherwise. The typed form
  // is one of QuestionForms(verb, Tense, person) for each person named.
  int Tense = -1;
  std::vector<int> Persons;
};

// Every form a learner may type for one slot, marks removed, in order, without repeats. A
// compound tense gives each auxiliary form with each participle form, one blank between them.
std::vector<std::u16string> SlotForms(std::u16string_view verb, int tense, int person,
                                      bool sense = true);

// What went wrong when `typed` was given for this question. `typed` is read as the judge reads
// it (ComparableAnswer); the right forms are QuestionForms' (agreed, reflexive as `asking` says).
Diagnosis Diagnose(std::u16string_view verb, int tense, int person, std::u16string_view typed,
                   bool sense = true, PronominalAsking asking = PronominalAsking::WithPronoun);

class VerbTable;

// The diagnosis of many answers for one verb: the engine is asked for its forms once.
class VerbDiagnosis {
 public:
  explicit VerbDiagnosis(std::u16string_view verb, bool sense = true,
                         PronominalAsking asking = PronominalAsking::WithPronoun);
  ~VerbDiagnosis();
  VerbDiagnosis(VerbDiagnosis&&) noexcept;
  VerbDiagnosis& operator=(VerbDiagnosis&&) noexcept;

  Diagnosis Diagnose(int tense, int person, std::u16string_view typed) const;

 private:
  std::unique_ptr<const VerbTable> table_;
};

}  // namespace verbatelle
