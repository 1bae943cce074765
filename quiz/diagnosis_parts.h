// Inside the diagnosis: one verb's forms by slot, the sentences' pieces and the checks that
// diagnose.cpp runs in the order diagnose.h gives. Not for use outside quiz/diagnose*.cpp.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "quiz/answer_forms.h"
#include "quiz/diagnose.h"

namespace verbatelle {

using Forms = std::vector<std::u16string>;

bool Contains(const Forms& forms, std::u16string_view form);

// Every form of one verb as a question accepts it (QuestionForms), asked of the engine once:
// the sixteen tenses with persons and the two participles.
class VerbTable {
 public:
  VerbTable(std::u16string_view verb, bool sense, PronominalAsking asking);

  // The infinitive: "aimer", "souvenir", "taire" (for "se taire").
  std::u16string_view Verb() const { return verb_; }
  // The verb as the question names it: "aimer", "se souvenir", "se taire".
  const std::u16string& Name() const { return name_; }
  bool Pronominal() const { return pronominal_; }
  // A pronominal verb asked with its pronoun whose participle never agrees: se plaire.
  bool InvariableParticiple() const { return invariable_; }
  // Every right form of the slot (shown and also right); a participle's person is 0.
  const Forms& At(int tense, int person) const {
    const int index = Index(tense, person);
    return all_[index].empty() ? shown_[index] : all_[index];
  }
  // The forms a correction shows for the slot.
  const Forms& Shown(int tense, int person) const { return shown_[Index(tense, person)]; }
  // The slot's forms without the reflexive pronoun (the same as Shown for other verbs), right
  // or not as the question asks.
  const Forms& Plain(int tense, int person) const {
    return pronominal_ ? plain_[Index(tense, person)] : shown_[Index(tense, person)];
  }

 private:
  static int Index(int tense, int person);
  static constexpr int SlotCount = 16 * 6 + 2;
  std::u16string verb_;
  std::u16string name_;
  bool pronominal_ = false;
  bool invariable_ = false;
  // A table is kept for many answers (Diagnose keeps hundreds): a slot's forms are written once,
  // all_ only where some right form is not shown, plain_ only for a pronominal verb.
  std::array<Forms, SlotCount> shown_, all_, plain_;
};

// The tenses with persons other than `asked`, the classic partner of `asked` first, then the
// tenses of the same kind (simple or compound), then the others, each in code order.
std::vector<int> OtherTenses(int asked);
// The asked person as one of the six persons: the impératif's codes name the person addressed.
int SixPersonCode(int tense, int person);
bool IsCompound(int tense);

// ---- Sentences ----
std::u16string Quoted(std::u16string_view text);
std::u16string JoinedWithEt(const std::vector<std::u16string>& parts);
// « paie » ou « paye »
std::u16string QuotedForms(const Forms& forms);
// "au futur simple", "à l'imparfait de l'indicatif"
std::u16string AtTense(int tense);
// "de « je » et de « il »"
std::u16string OfPersons(const std::vector<int>& persons, int tense);
// " ; au futur simple : « préférerons »."
std::u16string RightFormsClause(int tense, const Forms& right);
// What the typed text must mend to be the right one, letters bar accents: "aux accents", "à la
// cédille" or "aux accents et à la cédille" (a cedilla is no accent).
std::u16string_view WhatToMend(std::u16string_view typed, std::u16string_view right);

// One check: the question, the typed text as compared, its right forms (every one) and the
// forms a correction shows.
struct Asked {
  const VerbTable& table;
  int tense;
  int person;
  std::u16string_view typed;
  const Forms& right;
  const Forms& shown;
};

// ---- The checks of diagnose.cpp ----
// Steps 1 to 3: where the typed form is among the verb's other forms.
Diagnosis OtherForm(const Asked& asked);
// Two slips: another form of the verb with its accents wrong.
Diagnosis AccentsAndOtherForm(const Asked& asked);

// ---- The checks of diagnose_spelling.cpp ----
Diagnosis MissingBlank(const Asked& asked);
Diagnosis Infinitive(const Asked& asked);
Diagnosis StemSpelling(const Asked& asked);
Diagnosis Accents(const Asked& asked);
Diagnosis Pronoun(const Asked& asked);
Diagnosis ReflexivePronoun(const Asked& asked);
Diagnosis MissingReflexivePronoun(const Asked& asked);
Diagnosis PersonStem(const Asked& asked);
Diagnosis RegularPattern(const Asked& asked);
Diagnosis OneLetter(const Asked& asked);

// ---- The checks of diagnose_compound.cpp, for the compound tenses ----
Diagnosis WrongAuxiliary(const Asked& asked);
Diagnosis GenderAndNumber(const Asked& asked);
Diagnosis WrongParticiple(const Asked& asked);

}  // namespace verbatelle
