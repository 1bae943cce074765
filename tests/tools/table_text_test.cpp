// The conjugation table for people: pronouns, elision, alternatives and marks in words.
#include <gtest/gtest.h>

#include "conjugate.h"
#include "table_text.h"

namespace verbatelle {
namespace {

// Wraps DescribeAnswer so each row compares as UTF-8; aspirateH defaults to false, which lets je
// elide before a vowel or h.
std::string Describe(const char16_t* pronoun, const char16_t* answer, bool aspirateH = false) {
  return ToUtf8(DescribeAnswer(pronoun, answer, aspirateH));
}

TEST(TableText, AnswersInWords) {
  // Each row pairs the stored notation with the words expected: a slash joins alternatives with
  // ou, a leading ? adds (variante) and a leading ! adds (rare), a bar gives each form its own
  // pronoun, and an empty answer shows —.
  struct Row { const char16_t* pronoun; const char16_t* answer; bool aspirateH; const char* expected; };
  const Row rows[] = {
      {u"je", u"aime", false, "j'aime"},
      {u"je", u"hésite", false, "j'hésite"},
      {u"je", u"hais", true, "je hais"},
      {u"tu", u"paies/payes", false, "tu paies ou payes"},
      {u"il", u"plaît/?plait", false, "il plaît ou plait (variante)"},
      {u"je", u"!ois", false, "j'ois (rare)"},
      {u"que je", u"aie", false, "que j'aie"},
      {u"qu'il", u"aime", false, "qu'il aime"},
      {u"je", u"", false, "je —"},
      {u"", u"aimant", false, "aimant"},
      {u"je", u"ai fiché/fichu", false, "j'ai fiché ou fichu"},
      {u"je", u"suis monté|ai monté", false, "je suis monté ou j'ai monté"},
  };
  for (const Row& r : rows) EXPECT_EQ(Describe(r.pronoun, r.answer, r.aspirateH), r.expected) << r.expected;
}

TEST(TableText, WholeTableShowsEveryTenseAndEmptyOnes) {
  const std::string table = ToUtf8(ConjugationTable(u"aimer", true));
  // One block is searched, so the heading, the elided j', the order of the six persons and the
  // two-space indent are checked together.
  EXPECT_NE(table.find("Présent de l'indicatif\n  j'aime\n  tu aimes\n  il aime\n  nous aimons\n"
                       "  vous aimez\n  ils aiment\n"),
            std::string::npos)
      << table;
  for (int tense : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 19})
    EXPECT_NE(table.find(ToUtf8(TenseName(tense))), std::string::npos) << tense;

  const std::string defective = ToUtf8(ConjugationTable(u"ester", true));
  EXPECT_NE(defective.find("Présent de l'indicatif\n  (aucune forme)\n"), std::string::npos) << defective;
  const std::string second = ToUtf8(ConjugationTable(u"fleurir", false));
  // rfind from position 0 returning 0 is a starts-with test: the table built with false for
  // fleurir must open on its second-sense heading.
  EXPECT_EQ(second.rfind("fleurir (second sens)\n", 0), 0u) << second;
}

}  // namespace
}  // namespace verbatelle
