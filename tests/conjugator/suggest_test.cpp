// Suggestions for a word that is not a verb of the lexicon: nearest first, accents and capitals
// forgiven, slips that sound alike cheaper than others.
#include "conjugator/suggest.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/conjugate.h"

namespace verbatelle {
namespace {

// If the conversion fails, the test is marked as failed but still gets whatever text was produced.
std::u16string Utf16(const char* text) {
  std::u16string out;
  EXPECT_TRUE(FromUtf8(text, out)) << text;
  return out;
}

// Joins the suggestions with single spaces, both for failure messages and so that an empty list
// compares equal to "".
std::string Joined(const std::vector<std::u16string_view>& words) {
  std::string text;
  for (std::u16string_view word : words) {
    if (!text.empty()) text += ' ';
    text += ToUtf8(word);
  }
  return text;
}

// Accents, capitals and surrounding blanks are forgiven, so the nearest verb comes first. The list
// never grows past SuggestionCount.
TEST(Suggest, NearestVerbFirst) {
  // clang-format off
  struct Row { const char* typed; const char* first; };
  const Row rows[] = {
      {"manjer", "manger"},        {"aprendre", "apprendre"},  {"ecrire", "écrire"},
      {" Ecrire ", "écrire"},      {"ECRIRE", "écrire"},        {"conaitre", "connaître"},
      {"apeller", "appeler"},      {"resevoir", "recevoir"},   {"etre", "être"},
      {"finnir", "finir"},         {"vouloire", "vouloir"},    {"oeuvrer", "œuvrer"},
      {"prendrer", "prendre"},     {"aler", "aller"},          {"mangre", "manger"},
  };
  // clang-format on
  for (const Row& r : rows) {
    const auto suggestions = SuggestVerbs(Utf16(r.typed));
    ASSERT_FALSE(suggestions.empty()) << r.typed;
    EXPECT_EQ(ToUtf8(suggestions.front()), r.first) << r.typed << ": " << Joined(suggestions);
    EXPECT_LE(suggestions.size(), SuggestionCount) << r.typed;
  }
}

// The second argument caps the count: 0 yields nothing, and 2 yields exactly two for "manjer".
TEST(Suggest, NothingNearOrNothingTyped) {
  for (const char* typed : {"", "   ", "xyz", "qwxkzbt", "zzzzzzzzzzzzzzzzzzzzzzzz"})
    EXPECT_EQ(Joined(SuggestVerbs(Utf16(typed))), "") << typed;
  EXPECT_TRUE(SuggestVerbs(u"manjer", 0).empty());
  EXPECT_EQ(SuggestVerbs(u"manjer", 2).size(), 2u);
}

// Each row gives the expected cost from typed to wanted, 0 for an exact match. j for g sounds
// alike and costs 2, while d for g costs 4. A missing doubled letter costs 1, and "apeller" lacks
// two, so it costs 2. The rows fit 4 for each added or dropped letter: "aimr" to "aimer" costs 4,
// dropping the "a" of "apeller" costs 4, and the five letters of "aimer" cost 20.
TEST(Suggest, SlipCosts) {
  // clang-format off
  struct Row { const char* typed; const char* wanted; int cost; };
  const Row rows[] = {
      {"manger", "manger", 0},      {"manjer", "manger", 2},    {"mander", "manger", 4},
      {"aprendre", "apprendre", 1}, {"appeller", "appeler", 1}, {"mnager", "manger", 4},
      {"", "aimer", 20},            {"aimer", "", 20},          {"aimr", "aimer", 4},
      {"apeller", "appeler", 2},    {"apeller", "peller", 4},
  };
  // clang-format on
  for (const Row& r : rows)
    EXPECT_EQ(SlipCost(Utf16(r.typed), Utf16(r.wanted)), r.cost) << r.typed << " → " << r.wanted;
}

}  // namespace
}  // namespace verbatelle
