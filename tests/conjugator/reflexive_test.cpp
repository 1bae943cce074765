// Pronominal verbs: answers with être in the compound tenses, reflexive pronouns and their
// elision, the impératif's pronoun after the verb, the infinitive's name.
#include "conjugator/reflexive.h"

#include <gtest/gtest.h>

#include <string>

#include "conjugator/conjugation_table.h"
#include "conjugator/entry.h"
#include "engine/conjugate.h"

namespace verbatelle {
namespace {

// Short int names for the six persons make the tables read like a conjugation; the int column also
// holds the bare slot numbers 0, 1 and 2 used for the imperative and the participles, and 9 as a
// person out of range.
constexpr int je = Person::Je, tu = Person::Tu, il = Person::Il, nous = Person::Nous,
              vous = Person::Vous, ils = Person::Ils;

// In the compound tenses the answer takes être and leaves the participle unagreed ("sommes
// souvenu", not "souvenus"). An empty string means no form: the past imperative, ester's compound
// tense, and an unknown verb with person 9.
TEST(Reflexive, PronominalAnswers) {
  // clang-format off
  struct Row { const char16_t* verb; int tense; int person; const char16_t* expected; };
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
  // clang-format on
  for (const Row& r : rows)
    EXPECT_EQ(PronominalAnswer(r.verb, r.tense, r.person, true), r.expected)
        << ToUtf8(r.verb) << ", tense " << r.tense << ", person " << r.person;
}

// me, te and se become m', t' and s' before a vowel or a mute h, including before "y". Setting the
// aspirate-h flag keeps "se" before "hait". nous and vous never change, and person 9 gives an
// empty pronoun.
TEST(Reflexive, PronounsElidedBeforeVowelsAndMuteH) {
  // clang-format off
  struct Row { int person; const char16_t* next; bool aspirateH; const char16_t* expected; };
  const Row rows[] = {
      {je, u"souviens", false, u"me"},  {je, u"enfuis", false, u"m'"},
      {tu, u"es", false, u"t'"},        {tu, u"souviens", false, u"te"},
      {il, u"est", false, u"s'"},       {il, u"habille", false, u"s'"},
      {il, u"hait", true, u"se"},       {ils, u"sont", false, u"se"},
      {ils, u"y", false, u"s'"},        {nous, u"enfuyons", false, u"nous"},
      {vous, u"êtes", false, u"vous"},  {9, u"est", false, u""},
  };
  // clang-format on
  for (const Row& r : rows)
    EXPECT_EQ(ReflexivePronoun(r.person, r.next, r.aspirateH), r.expected)
        << r.person << " " << ToUtf8(r.next);
}

// The slot numbers 0, 1 and 2 add -toi, -nous and -vous. Each slash alternative gets its own
// suffix, and its leading ! or ? mark stays in front of it. An empty form, or slot 3, gives an
// empty string.
TEST(Reflexive, ImperativeAndInfinitive) {
  EXPECT_EQ(WithImperativePronoun(u"souviens", 0), u"souviens-toi");
  EXPECT_EQ(WithImperativePronoun(u"souvenons", 1), u"souvenons-nous");
  EXPECT_EQ(WithImperativePronoun(u"souvenez", 2), u"souvenez-vous");
  EXPECT_EQ(WithImperativePronoun(u"paie/paye", 0), u"paie-toi/paye-toi");
  EXPECT_EQ(WithImperativePronoun(u"!ois/?oie", 0), u"!ois-toi/?oie-toi");
  EXPECT_EQ(WithImperativePronoun(u"", 0), u"");
  EXPECT_EQ(WithImperativePronoun(u"lave", 3), u"");

  // The second argument is the aspirate-h flag: with it, "haïr" keeps "se" where a vowel would
  // otherwise elide it.
  EXPECT_EQ(PronominalInfinitive(u"souvenir", false), u"se souvenir");
  EXPECT_EQ(PronominalInfinitive(u"enfuir", false), u"s'enfuir");
  EXPECT_EQ(PronominalInfinitive(u"habiller", false), u"s'habiller");
  EXPECT_EQ(PronominalInfinitive(u"haïr", true), u"se haïr");
}

// A name is read as a pronoun (straight or curly apostrophe), an optional "en", then the
// infinitive. "sevrer" begins with "se" but has no space or apostrophe after it, so it stays a
// plain verb.
TEST(Reflexive, VerbNamesWithTheirPronoun) {
  // clang-format off
  struct Row { const char16_t* name; const char16_t* infinitive; bool withPronoun; bool withEn; };
  const Row rows[] = {
      {u"se taire", u"taire", true, false},     {u"s'asseoir", u"asseoir", true, false},
      {u"s’enfuir", u"enfuir", true, false},    {u"s'en aller", u"aller", true, true},
      {u"s’en aller", u"aller", true, true},    {u"taire", u"taire", false, false},
      {u"sevrer", u"sevrer", false, false},     {u"", u"", false, false},
  };
  // clang-format on
  for (const Row& r : rows) {
    const VerbEntry entry = LookUpVerb(r.name).entry;
    EXPECT_EQ(entry.infinitive, r.infinitive) << ToUtf8(r.name);
    EXPECT_EQ(entry.pronominal, r.withPronoun) << ToUtf8(r.name);
    EXPECT_EQ(entry.withEn, r.withEn) << ToUtf8(r.name);
  }
  // The fourth argument adds "en", which takes the elision itself: "m'en" before a vowel, "nous
  // en" unchanged.
  EXPECT_EQ(ReflexivePronoun(je, u"vais", false, true), u"m'en");
  EXPECT_EQ(ReflexivePronoun(nous, u"allons", false, true), u"nous en");
}

// The table for people writes the verbs that exist only as pronominal verbs with their pronoun,
// and any verb when asked; the rows' answer stays the engine's.
TEST(Reflexive, TableRows) {
  // Short aliases keep each row on one line: "listed" adds the pronoun only to verbs that exist
  // solely as pronominal verbs, while "always" adds it to any verb.
  constexpr auto listed = Reflexive::OnlyPronominalVerbs, always = Reflexive::Always;
  struct Row {
    const char16_t* verb;
    Reflexive reflexive;
    int tense;
    int person;
    // line is the text shown to a person; answer is the engine's notation, which the reflexive
    // mode leaves alone. So laver with "always" shows "je me suis lavé" but still answers "ai
    // lavé".
    const char* line;
    const char* answer;
  };
  // clang-format off
  const Row rows[] = {
      {u"souvenir", listed, Tense::Present, je, "je me souviens", "souviens"},
      {u"souvenir", listed, Tense::Present, nous, "nous nous souvenons", "souvenons"},
      {u"souvenir", listed, Tense::PresentPerfect, je, "je me suis souvenu", "suis souvenu"},
      {u"souvenir", listed, Tense::PresentPerfect, nous, "nous nous sommes souvenus", "sommes souvenu"},
      {u"souvenir", listed, Tense::Subjunctive, il, "qu'il se souvienne", "souvienne"},
      {u"souvenir", listed, Tense::Imperative, 0, "souviens-toi (tu)", "souviens"},
      {u"souvenir", listed, Tense::Imperative, 1, "souvenons-nous (nous)", "souvenons"},
      {u"souvenir", listed, Tense::Imperative, 2, "souvenez-vous (vous)", "souvenez"},
      {u"souvenir", listed, Tense::PresentParticiple, 0, "se souvenant", "souvenant"},
      {u"souvenir", listed, Tense::PastParticiple, 0, "souvenu, souvenue, souvenus, souvenues", "souvenu"},
      {u"souvenir", listed, Tense::PastParticiple, 1, "s'étant souvenu", "étant souvenu"},
      // Elision before a vowel or a mute h, none before an aspirate h.
      {u"enfuir", listed, Tense::Present, je, "je m'enfuis", "enfuis"},
      {u"enfuir", listed, Tense::PresentPerfect, il, "il s'est enfui", "est enfui"},
      {u"enfuir", listed, Tense::PresentPerfect, ils, "ils se sont enfuis", "sont enfui"},
      {u"enfuir", listed, Tense::Pluperfect, tu, "tu t'étais enfui", "étais enfui"},
      {u"enfuir", listed, Tense::PresentParticiple, 0, "s'enfuyant", "enfuyant"},
      {u"évanouir", listed, Tense::Subjunctive, je, "que je m'évanouisse", "évanouisse"},
      {u"habiller", always, Tense::Present, il, "il s'habille", "habille"},
      {u"haïr", always, Tense::Present, je, "je me hais", "hais"},
      // Any verb with --pronominal: être in the compound tenses, alternatives kept.
      {u"laver", always, Tense::PresentPerfect, je, "je me suis lavé", "ai lavé"},
      {u"laver", always, Tense::PastConditional, vous, "vous vous seriez lavés", "auriez lavé"},
      {u"payer", always, Tense::Imperative, 0, "paie-toi ou paye-toi (tu)", "paie/paye"},
      {u"asseoir", always, Tense::Present, je, "je m'assieds ou assois", "assieds/assois"},
      {u"laver", always, Tense::PastImperative, 0, "— (tu)", "aie lavé"},
      // A participle agrees after « se » as a direct object, never after « se » as an indirect
      // object (plaire à, parler à, succéder à, nuire à), nor in s'arroger (it agrees only with
      // a direct object placed before it).
      {u"laver", always, Tense::PresentPerfect, ils, "ils se sont lavés", "ont lavé"},
      {u"plaire", always, Tense::PresentPerfect, ils, "ils se sont plu", "ont plu"},
      {u"parler", always, Tense::PresentPerfect, nous, "nous nous sommes parlé", "avons parlé"},
      {u"succéder", always, Tense::Pluperfect, ils, "ils s'étaient succédé", "avaient succédé"},
      {u"rire", always, Tense::PresentPerfect, ils, "ils se sont ri", "ont ri"},
      {u"entre-nuire", listed, Tense::PresentPerfect, ils,
       "ils se sont entre-nui ou entrenui (orthographe rectifiée)", "ont entre-nui/?entrenui"},
      {u"entre-nuire", listed, Tense::PastParticiple, 0,
       "entre-nui ou entrenui (orthographe rectifiée) (invariable)", "entre-nui/?entrenui"},
      {u"arroger", listed, Tense::PresentPerfect, ils, "ils se sont arrogé", "ont arrogé"},
      // « se procurer » as « s'arroger »: elles se sont procuré des livres.
      {u"procurer", always, Tense::PresentPerfect, ils, "ils se sont procuré", "ont procuré"},
      // Verbs not only pronominal stay as they are unless asked.
      {u"laver", listed, Tense::Present, je, "je lave", "lave"},
      {u"laver", listed, Tense::PresentPerfect, je, "j'ai lavé", "ai lavé"},
  };
  // clang-format on
  for (const Row& r : rows) {
    // Rows are indexed by person in the personal tenses and by slot in the imperative and the
    // participles. Checking the size first makes a short table fail the test rather than read past
    // the end of the vector.
    const TenseRows tense = ConjugationRows(r.verb, r.tense, true, r.reflexive);
    ASSERT_LT(r.person, static_cast<int>(tense.rows.size())) << ToUtf8(r.verb);
    const TableRow& row = tense.rows[r.person];
    EXPECT_EQ(ToUtf8(row.line), r.line) << ToUtf8(r.verb) << ", tense " << r.tense;
    EXPECT_EQ(ToUtf8(row.answer), r.answer) << ToUtf8(r.verb) << ", tense " << r.tense;
  }
  // A verb that is only pronominal has no past imperative at all, whereas laver with "always"
  // keeps a "— (tu)" row.
  EXPECT_FALSE(ConjugationRows(u"souvenir", Tense::PastImperative, true).hasForms);
  // The table's form carries the pronoun after the verb, with no mark, while the row's answer
  // stays the bare "souviens".
  EXPECT_EQ(ConjugationRows(u"souvenir", Tense::Imperative, true).rows[0].forms,
            (std::vector<TableForm>{{u"souviens-toi", Mark::None}}));
  // For the third person the pronoun column joins subject and reflexive pronoun into one text, "il
  // se".
  EXPECT_EQ(ConjugationRows(u"souvenir", Tense::Present, true).rows[2].pronoun, u"il se");
}

// By default only verbs that exist solely as pronominal verbs are headed with their pronoun;
// Reflexive::Always forces it for any verb. A word outside the lexicon is returned as typed.
TEST(Reflexive, TableHeadings) {
  EXPECT_EQ(TableHeading(u"souvenir"), u"se souvenir");
  EXPECT_EQ(TableHeading(u"enfuir"), u"s'enfuir");
  EXPECT_EQ(TableHeading(u"aimer"), u"aimer");
  EXPECT_EQ(TableHeading(u"laver", Reflexive::Always), u"se laver");
  EXPECT_EQ(TableHeading(u"googler"), u"googler");
}

}  // namespace
}  // namespace verbatelle
