// The correction's table and the review's lines, built from real engine forms.
#include "quiz/review.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/conjugate.h"

namespace verbatelle {
namespace {

// Gives gtest plain UTF-8 strings, so failures print readable French instead of UTF-16 code units.
std::string Utf8(std::u16string_view text) { return ToUtf8(text); }

// The fourth field is the engine's own conjugation with the flag set to true, so every expected
// table and answer below follows real engine forms and not hand-typed ones.
Question Asked(std::u16string_view verb, int tense, int person) {
  return {std::u16string(verb), tense, person, Conjugate(verb, tense, person, true)};
}

// Each row: the question, what was typed, then the table as "line" with "▶" before the asked
// row and "◀" after a row that holds the typed form.
TEST(CorrectionTableTest, MarksTheAskedRowAndPlacesTheTypedForm) {
  struct Row {
    const char* what;
    Question question;
    std::u16string typed;
    std::vector<std::string> lines;
    std::string heading;
  };
  const Row rows[] = {
      {"préférer, nous, présent: the vous form typed",
       Asked(u"préférer", Tense::Present, Person::Nous),
       u"préférez",
       {"je préfère", "tu préfères", "il préfère", "▶ nous préférons", "vous préférez ◀",
        "ils préfèrent"},
       "préférer — Présent de l'indicatif"},
      {"payer, ils, présent: the second form of tu, with a pasted no-break space",
       Asked(u"payer", Tense::Present, Person::Ils),
       u"payes\u00A0",
       {"je paie ou paye", "tu paies ou payes ◀", "il paie ou paye", "nous payons", "vous payez",
        "▶ ils paient ou payent"},
       "payer — Présent de l'indicatif"},
      {"venir, tu, subjonctif: the form of je and il",
       Asked(u"venir", Tense::Subjunctive, Person::Tu),
       u"vienne",
       {"que je vienne ◀", "▶ que tu viennes", "qu'il vienne ◀", "que nous venions",
        "que vous veniez", "qu'ils viennent"},
       "venir — Subjonctif présent"},
      {"finir, nous, impératif: the tu form",
       Asked(u"finir", Tense::Imperative, 1),
       u"finis",
       {"finis (tu) ◀", "▶ finissons (nous)", "finissez (vous)"},
       "finir — Impératif présent"},
      {"aimer, je, présent: a pass places nothing",
       Asked(u"aimer", Tense::Present, Person::Je),
       u"",
       {"▶ j'aime", "tu aimes", "il aime", "nous aimons", "vous aimez", "ils aiment"},
       "aimer — Présent de l'indicatif"},
      {"aimer, je, futur: a form of another tense is in no row",
       Asked(u"aimer", Tense::Future, Person::Je),
       u"aimerais",
       {"▶ j'aimerai", "tu aimeras", "il aimera", "nous aimerons", "vous aimerez", "ils aimeront"},
       "aimer — Futur simple"},
      {"souvenir, je, passé composé: the heading keeps the reflexive pronoun",
       Asked(u"souvenir", Tense::PresentPerfect, Person::Je),
       u"",
       {"▶ je me suis souvenu", "tu t'es souvenu", "il s'est souvenu", "nous nous sommes souvenus",
        "vous vous êtes souvenus", "ils se sont souvenus"},
       "se souvenir — Passé composé"},
  };
  // Each line is turned back into one string with the marker in front and " ◀" after. A single
  // vector comparison then checks the text, the asked flag and where the typed form was placed.
  for (const Row& row : rows) {
    const CorrectionTable table = CorrectionTableFor(row.question, row.typed);
    std::vector<std::string> lines;
    for (const CorrectionLine& line : table.lines) {
      std::string text = Utf8(line.text);
      // The expected rows spell this prefix as "▶ ", so the test relies on AskedRowMarker holding
      // that symbol.
      if (line.asked) text = Utf8(AskedRowMarker) + " " + text;
      if (line.typedHere) text += " ◀";
      lines.push_back(text);
    }
    EXPECT_EQ(lines, row.lines) << row.what;
    EXPECT_EQ(Utf8(table.heading), row.heading) << row.what;
  }
}

TEST(ReviewEntriesTest, OneLineForEachMiss) {
  // Each Miss holds the question, the typed text, whether it was a pass, and the diagnosis. The
  // payer miss is a pass with nothing typed.
  const std::vector<Miss> misses = {
      {Asked(u"préférer", Tense::Present, Person::Nous), u"préférez", false,
       u"« préférez » est la forme de « vous »."},
      {Asked(u"payer", Tense::Present, Person::Je), u"", true, u""},
      {Asked(u"finir", Tense::Imperative, 2), u"finisez", false, u""},
  };
  const std::vector<ReviewEntry> entries = ReviewEntries(misses);
  ASSERT_EQ(entries.size(), 3u);
  // Columns are question, typed, accepted, diagnosis. The pass shows "(je ne savais pas)" in place
  // of the empty typed text. The accepted column keeps both forms joined by "ou".
  const std::vector<std::vector<std::string>> expected = {
      {"préférer, nous, présent de l'indicatif", "préférez", "préférons",
       "« préférez » est la forme de « vous »."},
      {"payer, je, présent de l'indicatif", "(je ne savais pas)", "paie ou paye", ""},
      {"finir, vous, impératif présent", "finisez", "finissez", ""},
  };
  for (size_t i = 0; i < entries.size(); ++i) {
    const ReviewEntry& entry = entries[i];
    EXPECT_EQ((std::vector<std::string>{Utf8(entry.question), Utf8(entry.typed),
                                        Utf8(entry.accepted), Utf8(entry.diagnosis)}),
              expected[i]);
  }
  // The button carries the count in brackets. The heading is singular for 1 ("Une erreur") and
  // puts the number in front otherwise (20 gives "20 erreurs").
  EXPECT_EQ(Utf8(ReviewButtonText(3)), "Revoir mes erreurs (3)");
  EXPECT_EQ(Utf8(ReviewHeadingText(1)), "Une erreur à revoir :");
  EXPECT_EQ(Utf8(ReviewHeadingText(20)), "20 erreurs à revoir :");
}

TEST(NoBreakSpacesTest, QuotesAndColonsKeepTheirWord) {
  // Each pair is the input and the expected output. U+00A0 is placed after «, before », before :
  // and before ;, and between the words of a quoted form. The lone-guillemet and empty rows check
  // the edges of the text.
  const std::pair<std::u16string, std::u16string> rows[] = {
      {u"« faites » est la forme de « vous ».",
       u"«\u00A0faites\u00A0» est la forme de «\u00A0vous\u00A0»."},
      {u"« preferons » : attention aux accents ; é",
       u"«\u00A0preferons\u00A0»\u00A0: attention aux accents\u00A0; é"},
      // A quoted form of several words never breaks either, nor a quote inside a quote.
      {u"« a tenu » est au passé composé", u"«\u00A0a\u00A0tenu\u00A0» est au passé composé"},
      {u"la réponse « « a tenu » » ici", u"la réponse «\u00A0«\u00A0a\u00A0tenu\u00A0»\u00A0» ici"},
      {u"sans guillemets", u"sans guillemets"},
      {u"« ", u"«\u00A0"},
      {u" »", u"\u00A0»"},
      {u"", u""},
  };
  for (const auto& [text, joined] : rows) EXPECT_EQ(WithNoBreakSpaces(text), joined) << Utf8(text);
}

}  // namespace
}  // namespace verbatelle
