// The conjugation table for people: pronouns, elision, alternatives and marks in words, and the
// participle of "être" agreed with a plural subject.
#include "conjugator/conjugation_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/conjugate.h"

namespace verbatelle {
namespace {

// Converts DescribeAnswer's UTF-16 result to UTF-8 so that rows can compare it with plain string
// literals; aspirateH defaults to false, so the pronoun elides before a vowel unless a row says
// otherwise.
std::string Describe(const char16_t* pronoun, const char16_t* answer, bool aspirateH = false) {
  return ToUtf8(DescribeAnswer(pronoun, answer, aspirateH));
}

// Going by the rows, the answer notation works like this: '/' separates spellings, joined by "ou";
// '?' marks a variant, shown as "(orthographe rectifiée)" or "(variante)"; '!' marks a rare form,
// shown as "(rare)"; '|' separates whole auxiliary versions, and each one gets its own pronoun.
TEST(ConjugationTableTest, AnswersInWords) {
  // clang-format off
  struct Row { const char16_t* pronoun; const char16_t* answer; bool aspirateH; const char* expected; };
  // Elision happens before a vowel or a mute h ("j'hésite") but not when aspirateH is set ("je
  // hais"), and it works inside "que je" → "que j'". An empty answer becomes "—", with or without
  // a pronoun. An empty pronoun leaves the bare form, as for a participle.
  const Row rows[] = {
      {u"je", u"aime", false, "j'aime"},
      {u"je", u"hésite", false, "j'hésite"},
      {u"je", u"hais", true, "je hais"},
      {u"tu", u"paies/payes", false, "tu paies ou payes"},
      {u"il", u"plaît/?plait", false, "il plaît ou plait (orthographe rectifiée)"},
      {u"je", u"paie/?paye", false, "je paie ou paye (variante)"},
      {u"il", u"a brûlé/?brulé", false, "il a brûlé ou brulé (orthographe rectifiée)"},
      {u"je", u"!ois", false, "j'ois (rare)"},
      {u"que je", u"aie", false, "que j'aie"},
      {u"qu'il", u"aime", false, "qu'il aime"},
      {u"je", u"", false, "je —"},
      {u"", u"", false, "—"},
      {u"", u"aimant", false, "aimant"},
      {u"je", u"ai fiché/fichu", false, "j'ai fiché ou fichu"},
      {u"je", u"suis monté|ai monté", false, "je suis monté ou j'ai monté"},
      {u"je", u"!ai ouï", false, "j'ai ouï (rare)"},
      {u"je", u"suis chu|!ai chu", false, "je suis chu ou j'ai chu (rare)"},
  };
  // clang-format on
  for (const Row& r : rows)
    EXPECT_EQ(Describe(r.pronoun, r.answer, r.aspirateH), r.expected) << r.expected;
}

// One row of a verb's table: its line, its forms and the engine's own answer, which keeps the
// participle without agreement.
TEST(ConjugationTableTest, RowsOfOneTense) {
  // `what` only labels failures. `sense` is true for a verb's first sense and false for its
  // second: fleurir gives florissait, and ressortir takes avoir. For the imperative, `person` is a
  // row index rather than a Person constant: 0 is tu and 1 is nous.
  struct Row {
    const char* what;
    const char16_t* verb;
    int tense;
    int person;
    bool sense;
    const char* line;
    const char* answer;
    std::vector<TableForm> forms;
  };
  // clang-format off
  const Row rows[] = {
      {"aimer, je, présent", u"aimer", Tense::Present, Person::Je, true, "j'aime", "aime",
       {{u"aime", Mark::None}}},
      {"naître, il, présent", u"naître", Tense::Present, Person::Il, true,
       "il naît ou nait (orthographe rectifiée)", "naît/?nait",
       {{u"naît", Mark::None}, {u"nait", Mark::Variant}}},
      {"céder, je, futur", u"céder", Tense::Future, Person::Je, true,
       "je céderai ou cèderai (orthographe rectifiée)", "céderai/?cèderai",
       {{u"céderai", Mark::None}, {u"cèderai", Mark::Variant}}},
      {"haïr, je, présent", u"haïr", Tense::Present, Person::Je, true, "je hais", "hais",
       {{u"hais", Mark::None}}},
      {"avoir, il, subjonctif présent", u"avoir", Tense::Subjunctive, Person::Il, true, "qu'il ait",
       "ait", {{u"ait", Mark::None}}},
      {"finir, nous, impératif présent", u"finir", Tense::Imperative, 1, true, "finissons (nous)",
       "finissons", {{u"finissons", Mark::None}}},
      {"falloir, je, présent", u"falloir", Tense::Present, Person::Je, true, "je —", "", {}},
      {"fleurir, il, imparfait, second sense", u"fleurir", Tense::Imperfect, Person::Il, false,
       "il florissait", "florissait", {{u"florissait", Mark::None}}},
      {"ouïr, je, passé composé", u"ouïr", Tense::PresentPerfect, Person::Je, true, "j'ai ouï (rare)",
       "!ai ouï", {{u"ai ouï", Mark::Rare}}},
      {"aimer, nous, passé composé", u"aimer", Tense::PresentPerfect, Person::Nous, true,
       "nous avons aimé", "avons aimé", {{u"avons aimé", Mark::None}}},
      // With "être" the participle agrees with a plural subject.
      {"aller, tu, passé composé", u"aller", Tense::PresentPerfect, Person::Tu, true, "tu es allé",
       "es allé", {{u"es allé", Mark::None}}},
      {"aller, nous, passé composé", u"aller", Tense::PresentPerfect, Person::Nous, true,
       "nous sommes allés", "sommes allé", {{u"sommes allés", Mark::None}}},
      {"aller, vous, passé composé", u"aller", Tense::PresentPerfect, Person::Vous, true,
       "vous êtes allés", "êtes allé", {{u"êtes allés", Mark::None}}},
      {"aller, ils, passé composé", u"aller", Tense::PresentPerfect, Person::Ils, true,
       "ils sont allés", "sont allé", {{u"sont allés", Mark::None}}},
      {"venir, nous, passé du subjonctif", u"venir", Tense::PastSubjunctive, Person::Nous, true,
       "que nous soyons venus", "soyons venu", {{u"soyons venus", Mark::None}}},
      {"mourir, ils, plus-que-parfait", u"mourir", Tense::Pluperfect, Person::Ils, true,
       "ils étaient morts", "étaient mort", {{u"étaient morts", Mark::None}}},
      {"aller, nous, impératif passé", u"aller", Tense::PastImperative, 1, true,
       "soyons allés (nous)", "soyons allé", {{u"soyons allés", Mark::None}}},
      {"aller, tu, impératif passé", u"aller", Tense::PastImperative, 0, true, "sois allé (tu)",
       "sois allé", {{u"sois allé", Mark::None}}},
      {"monter, nous, passé composé: the être version agrees", u"monter", Tense::PresentPerfect,
       Person::Nous, true, "nous sommes montés ou nous avons monté", "sommes monté|avons monté",
       {{u"sommes montés", Mark::None}, {u"avons monté", Mark::None}}},
      {"monter, il, passé composé", u"monter", Tense::PresentPerfect, Person::Il, true,
       "il est monté ou il a monté", "est monté|a monté",
       {{u"est monté", Mark::None}, {u"a monté", Mark::None}}},
      {"éclore, ils, passé composé: a participle in -s stays", u"éclore", Tense::PresentPerfect,
       Person::Ils, true, "ils sont éclos ou ils ont éclos", "sont éclos|ont éclos",
       {{u"sont éclos", Mark::None}, {u"ont éclos", Mark::None}}},
      {"ressortir, nous, passé composé, second sense: avoir", u"ressortir", Tense::PresentPerfect,
       Person::Nous, false, "nous avons ressorti", "avons ressorti",
       {{u"avons ressorti", Mark::None}}},
      {"être, nous, passé composé", u"être", Tense::PresentPerfect, Person::Nous, true,
       "nous avons été", "avons été", {{u"avons été", Mark::None}}},
  };
  // clang-format on
  for (const Row& row : rows) {
    // The rows of one tense are indexed by person, so `row.person` picks its row directly. The
    // imperative has only three rows, which is why its persons are given as 0, 1 or 2.
    const TenseRows tense = ConjugationRows(row.verb, row.tense, row.sense);
    // An ASSERT is used instead of an EXPECT because the index on the next line must stay inside
    // the vector. When it fails, the whole test stops and later rows go unchecked.
    ASSERT_LT(row.person, static_cast<int>(tense.rows.size())) << row.what;
    const TableRow& found = tense.rows[row.person];
    EXPECT_EQ(found.person, row.person) << row.what;
    EXPECT_EQ(ToUtf8(found.line), row.line) << row.what;
    // `answer` keeps the engine's own notation without agreement ("sommes allé"), while `line` and
    // `forms` carry the agreed participle ("sommes allés"). A grader comparing against `answer`
    // therefore sees the unagreed form.
    EXPECT_EQ(ToUtf8(found.answer), row.answer) << row.what;
    EXPECT_EQ(found.forms, row.forms) << row.what;
  }
}

// As the rows show, AgreedAnswer pluralises the participle only after an "être" auxiliary, and
// only for a plural person in a compound tense. In "sommes monté|avons monté" only the first
// version changes. Marks and alternatives survive, with each one agreed: "!fûmes chu/?chut" →
// "!fûmes chus/?chuts". A participle tense, a simple tense, a singular person, imperative index 0
// (tu) and an empty answer all come back unchanged; imperative index 2 (vous) agrees.
TEST(ConjugationTableTest, AgreementTouchesOnlyTheEtreVersionOfAPluralSubject) {
  struct Row {
    const char16_t* answer;
    int tense;
    int person;
    const char* agreed;
  };
  // clang-format off
  const Row rows[] = {
      {u"sommes allé", Tense::PresentPerfect, Person::Nous, "sommes allés"},
      {u"sommes monté|avons monté", Tense::PresentPerfect, Person::Nous, "sommes montés|avons monté"},
      {u"!fûmes chu/?chut", Tense::PastAnterior, Person::Nous, "!fûmes chus/?chuts"},
      // The circumflex of crû stays in the masculine singular alone.
      {u"sommes crû", Tense::PresentPerfect, Person::Nous, "sommes crus"},
      {u"suis allé", Tense::PresentPerfect, Person::Je, "suis allé"},
      {u"allé", Tense::PastParticiple, Person::Nous, "allé"},
      {u"allons", Tense::Present, Person::Nous, "allons"},
      {u"", Tense::PresentPerfect, Person::Nous, ""},
      {u"soyez venu", Tense::PastImperative, 2, "soyez venus"},
      {u"sois venu", Tense::PastImperative, 0, "sois venu"},
  };
  // clang-format on
  for (const Row& row : rows)
    EXPECT_EQ(ToUtf8(AgreedAnswer(row.answer, row.tense, row.person)), row.agreed)
        << ToUtf8(row.answer);
}

// ConjugationTable returns one TenseRows for each entry of ConjugationTableTenses, in the same
// order, so position i in one matches position i in the other.
TEST(ConjugationTableTest, WholeTableHasEveryTenseAndSaysWhichHaveNoForm) {
  const std::vector<TenseRows> table = ConjugationTable(u"aimer", true);
  ASSERT_EQ(table.size(), ConjugationTableTenses().size());
  for (size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].tense, ConjugationTableTenses()[i]);
    EXPECT_EQ(table[i].name, TenseName(table[i].tense));
    // The participe passé has its compound form too (ayant aimé); the infinitif passé one row.
    const int rows = table[i].tense == Tense::PastParticiple   ? 2
                     : table[i].tense == Tense::PastInfinitive ? 1
                                                               : PersonCount(table[i].tense);
    // The expected count is two rows for the participe passé (the agreed forms, then "ayant
    // aimé"), one for the infinitif passé, and PersonCount for every other tense.
    EXPECT_EQ(static_cast<int>(table[i].rows.size()), rows) << ToUtf8(table[i].name);
    EXPECT_TRUE(table[i].hasForms) << ToUtf8(table[i].name);
  }
  // Reading table[0] as the présent relies on ConjugationTableTenses listing the présent first,
  // which the comparison below checks.
  std::vector<std::string> present;
  for (const TableRow& row : table[0].rows) present.push_back(ToUtf8(row.line));
  EXPECT_EQ(present, (std::vector<std::string>{"j'aime", "tu aimes", "il aime", "nous aimons",
                                               "vous aimez", "ils aiment"}));

  // Defective tenses are still laid out in full. "ester" has no présent, so hasForms is false, but
  // all six person rows remain and the table keeps its shape.
  const TenseRows defective = ConjugationRows(u"ester", Tense::Present, true);
  EXPECT_FALSE(defective.hasForms);
  EXPECT_EQ(defective.rows.size(), 6u);
}

// The participle as grammar tables print it: its four forms, then the participe passé composé;
// the infinitif passé.
TEST(ConjugationTableTest, ParticiplesAndTheInfinitifPasse) {
  // `participle` holds the lines of the participe passé in order: the four agreed forms, then the
  // compound form. `pastInfinitive` holds the single line of the infinitif passé, and an empty
  // string skips that check.
  struct Row {
    const char16_t* verb;
    Reflexive reflexive;
    std::vector<std::string> participle;  // the lines of the participe passé
    const char* pastInfinitive;
  };
  // With OnlyPronominalVerbs, a verb that exists only as a pronominal verb still gets its pronoun
  // ("s'étant souvenu", "s'être ensuivi"), and other verbs get none. Always adds "se"/"s'", and
  // AlwaysWithEn adds "s'en".
  constexpr Reflexive plain = Reflexive::OnlyPronominalVerbs;
  // clang-format off
  const Row rows[] = {
      {u"recevoir", plain, {"reçu, reçue, reçus, reçues", "ayant reçu"}, "avoir reçu"},
      {u"aller", plain, {"allé, allée, allés, allées", "étant allé"}, "être allé"},
      {u"monter", plain, {"monté, montée, montés, montées", "étant monté ou ayant monté"},
       "être monté ou avoir monté"},
      {u"sortir", plain, {"sorti, sortie, sortis, sorties", "étant sorti ou ayant sorti"},
       "être sorti ou avoir sorti"},
      {u"devoir", plain, {"dû, due, dus, dues", "ayant dû"}, "avoir dû"},
      {u"mouvoir", plain, {"mû, mue, mus, mues ou mu (orthographe rectifiée)",
                           "ayant mû ou mu (orthographe rectifiée)"}, ""},
      {u"prendre", plain, {"pris, prise, prises", "ayant pris"}, "avoir pris"},
      {u"dissoudre", plain, {"dissous, dissoute, dissoutes ou dissout, dissouts (orthographe "
                             "rectifiée)", "ayant dissous ou dissout (orthographe rectifiée)"},
       "avoir dissous ou dissout (orthographe rectifiée)"},
      {u"être", plain, {"été (invariable)", "ayant été"}, "avoir été"},
      {u"pouvoir", plain, {"pu (invariable)", "ayant pu"}, "avoir pu"},
      {u"ouïr", plain, {"ouï, ouïe, ouïs, ouïes", "ayant ouï (rare)"}, "avoir ouï (rare)"},
      {u"souvenir", plain, {"souvenu, souvenue, souvenus, souvenues", "s'étant souvenu"},
       "s'être souvenu"},
      {u"laver", Reflexive::Always, {"lavé, lavée, lavés, lavées", "s'étant lavé"}, "s'être lavé"},
      {u"aller", Reflexive::AlwaysWithEn, {"allé, allée, allés, allées", "s'en étant allé"},
       "s'en être allé"},
      {u"gésir", plain, {"—", "—"}, "—"},
      // Rare verbs: "croître" and "faillir" with "avoir" alone, "choir" with "être" and rarely
      // "avoir", "bruire" with its invariable "brui", "bienvenir" in the infinitive alone.
      {u"croître", plain, {"crû, crue, crus, crues", "ayant crû"}, "avoir crû"},
      {u"faillir", plain, {"failli, faillie, faillis, faillies", "ayant failli"}, "avoir failli"},
      {u"choir", plain, {"chu, chue, chus, chues", "étant chu ou ayant chu (rare)"},
       "être chu ou avoir chu (rare)"},
      {u"bruire", plain, {"brui (invariable)", "ayant brui"}, "avoir brui"},
      // Impersonal verbs: "neigé" never agrees; "concerné" and "ensuivi" qualify a noun (les
      // personnes concernées, les troubles qui se sont ensuivis).
      {u"neiger", plain, {"neigé (invariable)", "ayant neigé"}, "avoir neigé"},
      // An object introduced by « à », nothing to agree with: elle a succédé à son père.
      {u"succéder", plain, {"succédé (invariable)", "ayant succédé"}, "avoir succédé"},
      {u"concerner", plain, {"concerné, concernée, concernés, concernées", "ayant concerné"},
       "avoir concerné"},
      {u"ensuivre", plain, {"ensuivi, ensuivie, ensuivis, ensuivies", "s'étant ensuivi"},
       "s'être ensuivi"},
      {u"bienvenir", plain, {"—", "—"}, "—"},
  };
  // clang-format on
  for (const Row& row : rows) {
    std::vector<std::string> participle;
    for (const TableRow& line :
         ConjugationRows(row.verb, Tense::PastParticiple, true, row.reflexive).rows)
      participle.push_back(ToUtf8(line.line));
    EXPECT_EQ(participle, row.participle) << ToUtf8(row.verb);
    // Rows with an empty infinitif passé, such as "mouvoir", test only the participle lines.
    if (*row.pastInfinitive == '\0') continue;
    const TenseRows past = ConjugationRows(row.verb, Tense::PastInfinitive, true, row.reflexive);
    // This ASSERT protects rows[0] on the next line. It ends the whole test, not just this row.
    ASSERT_EQ(past.rows.size(), 1u) << ToUtf8(row.verb);
    EXPECT_EQ(ToUtf8(past.rows[0].line), row.pastInfinitive) << ToUtf8(row.verb);
  }
}

// AgreeParticiple adds -e, -s and -es. A participle that already ends in -s keeps its masculine
// plural ("assis", "absous"), and "absous" takes "absoute" in the feminine. The circumflex of "dû"
// and "crû" stays only in the masculine singular.
TEST(ConjugationTableTest, AgreedParticiples) {
  // clang-format off
  struct Row { const char16_t* participle; const char* forms; };
  const Row rows[] = {
      {u"reçu", "reçu reçue reçus reçues"},    {u"né", "né née nés nées"},
      {u"mort", "mort morte morts mortes"},    {u"assis", "assis assise assis assises"},
      {u"dû", "dû due dus dues"},              {u"crû", "crû crue crus crues"},
      {u"absous", "absous absoute absous absoutes"},
  };
  // clang-format on
  for (const Row& row : rows) {
    // The four forms are joined with spaces so that a single comparison checks their order:
    // masculine, feminine, masculine plural, feminine plural.
    const ParticipleForms agreed = AgreeParticiple(row.participle);
    EXPECT_EQ(ToUtf8(agreed.masculine + u" " + agreed.feminine + u" " + agreed.masculinePlural +
                     u" " + agreed.femininePlural),
              row.forms);
  }
}

// A pronominal verb with "en": s'en aller.
TEST(ConjugationTableTest, PronominalVerbWithEn) {
  // Passing AlwaysWithEn makes every tense read as "s'en aller": the pronoun and "en" come before
  // the verb, or after it in the imperative.
  const std::vector<TenseRows> table = ConjugationTable(u"aller", true, Reflexive::AlwaysWithEn);
  // The lambda collects the lines of the tense with that number, in person order. It returns an
  // empty vector if the table has no such tense, so indexing its result assumes the tense is
  // present.
  auto lines = [&](int tense) {
    std::vector<std::string> found;
    for (const TenseRows& rows : table)
      if (rows.tense == tense)
        for (const TableRow& row : rows.rows) found.push_back(ToUtf8(row.line));
    return found;
  };
  // The pronoun elides before "en" ("je m'en", "il s'en") but not in "nous nous en", where it is
  // followed by a full word.
  EXPECT_EQ(
      lines(Tense::Present),
      (std::vector<std::string>{"je m'en vais", "tu t'en vas", "il s'en va", "nous nous en allons",
                                "vous vous en allez", "ils s'en vont"}));
  EXPECT_EQ(lines(Tense::PresentPerfect)[0], "je m'en suis allé");
  // Index 3 is "nous", and because of the "être" auxiliary the participle agrees in the plural
  // ("allés").
  EXPECT_EQ(lines(Tense::PresentPerfect)[3], "nous nous en sommes allés");
  // The imperative puts the pronoun and "en" after the verb, joined by hyphens. For "tu" this
  // gives "va-t'en", with the pronoun elided before "en".
  EXPECT_EQ(
      lines(Tense::Imperative),
      (std::vector<std::string>{"va-t'en (tu)", "allons-nous-en (nous)", "allez-vous-en (vous)"}));
  EXPECT_EQ(lines(Tense::PresentParticiple), (std::vector<std::string>{"s'en allant"}));
  // TableHeading names the verb the way the entry's reflexive setting requires, so the heading and
  // the rows above agree.
  EXPECT_EQ(ToUtf8(TableHeading(u"aller", Reflexive::AlwaysWithEn)), "s'en aller");
}

}  // namespace
}  // namespace verbatelle
