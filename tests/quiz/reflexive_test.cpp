// Pronominal verbs: answers with être in the compound tenses, reflexive pronouns and their
// elision, the impératif's pronoun after the verb, the infinitive's name.
#include <gtest/gtest.h>

#include <string>

#include "conjugate.h"
#include "reflexive.h"

namespace verbatelle {
namespace {

// These are short names for the six persons, used in the tables below.
constexpr int je = Person::Je, tu = Person::Tu, il = Person::Il, nous = Person::Nous,
              vous = Person::Vous, ils = Person::Ils;

TEST(Reflexive, PronominalAnswers) {
  struct Row { const char16_t* verb; int tense; int person; const char16_t* expected; };
  // The present gives the bare form without its pronoun. Compound tenses use être with an unagreed
  // participle, which also holds for monter and enfuir. The passé de l'impératif, a verb the
  // engine does not know, and person 9 all give an empty string.
  const Row rows[] = {
      {u"souvenir", Tense::Present, je, u"souviens"},
      {u"souvenir", Tense::PresentPerfect, nous, u"sommes souvenu"},
      {u"laver", Tense::PresentPerfect, je, u"suis lavé"},
      {u"laver", Tense::Pluperfect, ils, u"étaient lavé"},
      {u"laver", Tense::PastSubjunctive, tu, u"sois lavé"},
      {u"laver", Tense::PastConditional, vous, u"seriez lavé"},
      {u"monter", Tense::FuturePerfect, il, u"sera monté"},
      {u"enfuir", Tense::PastAnterior, il, u"fut enfui"},
      {u"laver", Tense::PastImperative, 0, u""},
      {u"laver", Tense::Imperative, 0, u"lave"},
      {u"laver", Tense::PresentParticiple, 0, u"lavant"},
      {u"ester", Tense::PresentPerfect, je, u""},
      {u"xyz", Tense::PresentPerfect, 9, u""},
  };
  for (const Row& r : rows)
    EXPECT_EQ(PronominalAnswer(r.verb, r.tense, r.person, true), r.expected)
        << ToUtf8(r.verb) << ", tense " << r.tense << ", person " << r.person;
}

TEST(Reflexive, PronounsElidedBeforeVowelsAndMuteH) {
  struct Row { int person; const char16_t* next; bool aspirateH; const char16_t* expected; };
  // A pronoun elides before a vowel, a mute h, or "y". An aspirate h keeps "se". Nous and vous
  // never elide, and person 9 gives an empty string.
  const Row rows[] = {
      {je, u"souviens", false, u"me"},  {je, u"enfuis", false, u"m'"},
      {tu, u"es", false, u"t'"},        {tu, u"souviens", false, u"te"},
      {il, u"est", false, u"s'"},       {il, u"habille", false, u"s'"},
      {il, u"hait", true, u"se"},       {ils, u"sont", false, u"se"},
      {ils, u"y", false, u"s'"},        {nous, u"enfuyons", false, u"nous"},
      {vous, u"êtes", false, u"vous"},  {9, u"est", false, u""},
  };
  for (const Row& r : rows)
    EXPECT_EQ(ReflexivePronoun(r.person, r.next, r.aspirateH), r.expected)
        << r.person << " " << ToUtf8(r.next);
}

TEST(Reflexive, ImperativeAndInfinitive) {
  // The pronoun goes after the verb with a hyphen: toi for 0, nous for 1, vous for 2. It is added
  // to each slash-separated form, and any mark stays in front of its form.
  EXPECT_EQ(WithImperativePronoun(u"souviens", 0), u"souviens-toi");
  EXPECT_EQ(WithImperativePronoun(u"souvenons", 1), u"souvenons-nous");
  EXPECT_EQ(WithImperativePronoun(u"souvenez", 2), u"souvenez-vous");
  EXPECT_EQ(WithImperativePronoun(u"paie/paye", 0), u"paie-toi/paye-toi");
  EXPECT_EQ(WithImperativePronoun(u"!ois/?oie", 0), u"!ois-toi/?oie-toi");
  // Empty input, or a person outside 0–2, gives an empty string.
  EXPECT_EQ(WithImperativePronoun(u"", 0), u"");
  EXPECT_EQ(WithImperativePronoun(u"lave", 3), u"");

  // The pronominal infinitive takes "se", elided before a vowel or mute h. The aspirate-h flag
  // keeps "se haïr".
  EXPECT_EQ(PronominalInfinitive(u"souvenir", false), u"se souvenir");
  EXPECT_EQ(PronominalInfinitive(u"enfuir", false), u"s'enfuir");
  EXPECT_EQ(PronominalInfinitive(u"habiller", false), u"s'habiller");
  EXPECT_EQ(PronominalInfinitive(u"haïr", true), u"se haïr");
}

}  // namespace
}  // namespace verbatelle
