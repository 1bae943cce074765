// The forms a question accepts as a learner writes them: after "être" the participle agrees with
// the subject ("nous sommes allés", "vous êtes allée"), and a pronominal verb — one that exists
// only so (souvenir), or one named with its pronoun ("se taire", "s'en aller") — keeps its
// reflexive pronoun ("je me souviens", "je me suis souvenue", "il s'est tu"). The participle of a
// pronominal verb whose « se » is an indirect object does not agree: "ils se sont plu".
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conjugator/entry.h"

namespace verbatelle {

// A verb as a round holds it: an infinitive ("aimer", "souvenir"), or a dictionary entry that
// names it with its reflexive pronoun ("se taire", "s'asseoir", "s'en aller"). The entry is
// pronominal when named so or when the verb exists only as a pronominal verb ("souvenir").
VerbEntry QuestionEntry(std::u16string_view verb);

// How a round asks a pronominal verb (se souvenir, s'enfuir; "se taire" named so). Its compound
// tenses take "être" ("me suis enfui", never "ai enfui").
enum class PronominalAsking {
  // Named as the engine knows it ("souvenir"); the correction shows the form alone, the form
  // with its reflexive pronoun ("te souviens") is right too.
  Plain,
  // Named with its pronoun ("se souvenir") and answered with it ("me souviens", "me suis
  // souvenu"); the correction shows the reflexive form; the form without the pronoun
  // ("souviens") is right too, as the written quiz has it.
  WithPronoun,
  // As WithPronoun, but the reflexive pronoun is part of the answer in every tense: "souviens"
  // and "sont ressouvenus" are wrong (the learner's own rounds and the command line).
  PronounRequired,
};

// Whether a question names and answers this verb with its reflexive pronoun.
bool IsAskedPronominal(std::u16string_view verb, PronominalAsking asking);

// The verb as a question names it: "aimer"; "se souvenir", "s'enfuir", "se taire", "s'en aller"
// when asked with its pronoun.
std::u16string QuestionVerbName(std::u16string_view verb, PronominalAsking asking);

// What a participle agrees in after "être": its gender and number.
struct GenderAndNumber {
  bool feminine = false;
  bool plural = false;
  bool operator==(const GenderAndNumber&) const = default;
};

// The agreements the subject allows, from the pronoun alone: je, tu — masculine or feminine
// singular; il — masculine singular; nous — masculine or feminine plural; vous — any of the four
// (the vous of politeness); ils — masculine plural. The impératif's codes name tu, nous, vous.
// None outside the persons.
std::span<const GenderAndNumber> SubjectAgreements(int tense, int person);

// The participle in that gender and number: allé → allée, allés, allées; mort → morte; assis →
// assise, assis, assises; dû → due, dus, dues (the circumflex of dû, mû, crû goes).
std::u16string AgreedParticiple(std::u16string_view participle, GenderAndNumber agreement);

// Every form right for one question, marks removed, each once.
struct AnswerForms {
  // What a correction shows, in the engine's order: "suis allé", "suis allée"; "me souviens".
  std::vector<std::u16string> shown;
  // Right as well, not shown: a pronominal verb's form with or without its reflexive pronoun,
  // whichever `shown` does not hold. alsoRightOf[i] is the index in `shown` of the form that
  // alsoRight[i] writes otherwise.
  std::vector<std::u16string> alsoRight;
  std::vector<int> alsoRightOf;
  // For a verb asked with its reflexive pronoun: the forms of `shown` without it, right or not
  // as the asking says ("sont ressouvenus" for "se sont ressouvenus").
  std::vector<std::u16string> withoutPronoun;

  bool empty() const { return shown.empty(); }
  // `shown`, then `alsoRight`.
  std::vector<std::u16string> All() const;
};

// The forms of one question. `verb` is an infinitive or a pronominal verb named with its pronoun
// ("se plaire"). A compound tense gives each auxiliary form with each participle form, one blank
// between them, agreed after "être" as SubjectAgreements allows (but for the pronominal verbs of
// HasInvariablePronominalParticiple); the engine's both versions for a verb that takes both
// auxiliaries. None where the engine has no form.
AnswerForms QuestionForms(std::u16string_view verb, int tense, int person, bool sense = true,
                          PronominalAsking asking = PronominalAsking::WithPronoun);

}  // namespace verbatelle
