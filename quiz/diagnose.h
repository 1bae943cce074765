// What went wrong in a wrong answer: the typed text is compared with the engine's other forms
// of the same verb, and the most specific finding is told in one short French sentence.
//
// The checks, in the order they are tried (the first that applies wins):
//   1. OtherTense, same person: the form of the asked person in another simple tense
//      (« préférerions » est au conditionnel présent ; au futur simple : « préférerons ».).
//      Every such tense is named, the classic partner of the asked tense first (futur and
//      conditionnel, passé simple and imparfait, subjonctif and présent, imparfait du subjonctif
//      and passé simple). The impératif is left out here: its forms are those of the présent or
//      the subjonctif, so a person slip ("aime" for "tu aimes") reads better as step 2.
//   2. OtherPerson: another person of the asked tense (« préférez » est la forme de « vous ».).
//      Same person in another tense comes first because a learner who kept the person and
//      changed the tense made the classic mood or tense confusion, the finer finding.
//   3. OtherTense, another person or a participle: the persons are named with the tense
//      (« préférerais » est la forme de « je » et de « tu » au conditionnel présent ; …).
//   4. Accents: equal to a right form once accents, cedilla and diaeresis are ignored; the
//      letters are named ("é pour e", "ç pour c").
//   5. Pronoun: the asked person's pronoun (and "que" in the subjonctif) typed before a right
//      form, with or without a blank: "jepréfère", "j'aime", "quejepréfère", "qu'ilaime".
//   6. RegularPattern: the form the model of the verbs in -er, -ir or -dre gives ("allerai",
//      "venirai", "prendons"), or the présent's nous stem carried to other persons ("faisez",
//      "disez", "savant"), when the verb's own form differs.
//   7. OneLetter: one letter inserted, deleted, replaced, or two neighbours swapped.
// Otherwise, and for a right answer, an empty text, no tense or person found, and None.
//
// Pure and reentrant; a diagnosis costs about fifty Conjugate calls (each simple form once).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace verbatelle {

enum class DiagnosisKind {
  None,
  OtherPerson,
  OtherTense,
  Accents,
  Pronoun,
  RegularPattern,
  OneLetter
};

// A stable word for each kind, as the learner's records keep it: "none", "other-person",
// "other-tense", "accents", "pronoun", "regular-pattern", "one-letter". A kind added later gets a
// word of its own; a word is never reused for another kind.
std::u16string_view DiagnosisKindCode(DiagnosisKind kind);
// The kind a word names; None for a word no kind has.
DiagnosisKind DiagnosisKindFromCode(std::u16string_view code);

struct Diagnosis {
  DiagnosisKind Kind = DiagnosisKind::None;
  // One French sentence, starting in lower case; empty for None.
  std::u16string Text;
  // The right form or forms the sentence points to: the asked slot's forms for OtherPerson,
  // OtherTense and RegularPattern, the one form the typed text nearly is for the others.
  std::vector<std::u16string> Forms;
  // Where the typed form belongs, for OtherPerson and OtherTense: a tense code (the first one
  // named) and its person codes (none for a participle); -1 and none otherwise.
  int Tense = -1;
  std::vector<int> Persons;
};

// Every form a learner may type for one slot, marks removed, in order, without repeats. A
// compound tense gives each auxiliary form with each participle form, one blank between them.
std::vector<std::u16string> SlotForms(std::u16string_view verb, int tense, int person,
                                      bool sense = true);

// What went wrong when `typed` was given for this slot. `typed` is trimmed first, as the
// judge trims it (TrimBlanks).
Diagnosis Diagnose(std::u16string_view verb, int tense, int person, std::u16string_view typed,
                   bool sense = true);

}  // namespace verbatelle
