// The answer notation: reading forms, versions and marks back, and joining alternatives the way
// the rules do. The shape check (AnswerFault) has its table in invariants_test.cpp.
#include "engine/answer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/conjugate.h"

namespace verbatelle::test {
namespace {

std::vector<std::string> U8(const std::vector<std::u16string_view>& parts) {
  std::vector<std::string> out;
  for (std::u16string_view part : parts) out.push_back(ToUtf8(part));
  return out;
}

std::vector<std::string> U8(const std::vector<std::u16string>& parts) {
  std::vector<std::string> out;
  for (const std::u16string& part : parts) out.push_back(ToUtf8(part));
  return out;
}

using Strings = std::vector<std::string>;

TEST(AnswerNotation, SplitsFormsAndVersions) {
  EXPECT_EQ(U8(SplitForms(u"paie/paye")), (Strings{"paie", "paye"}));
  EXPECT_EQ(U8(SplitForms(u"a//b/")), (Strings{"a", "", "b", ""}));
  EXPECT_EQ(U8(SplitForms(u"")), (Strings{""}));
  EXPECT_EQ(U8(SplitVersions(u"suis monté|ai monté")), (Strings{"suis monté", "ai monté"}));
  EXPECT_EQ(U8(SplitVersions(u"ai fiché/fichu")), (Strings{"ai fiché/fichu"}));
}

TEST(AnswerNotation, ReadsAndRemovesMarks) {
  EXPECT_EQ(ReadMark(u"?mu"), (MarkedForm{u"mu", Mark::Variant}));
  EXPECT_EQ(ReadMark(u"!oyant"), (MarkedForm{u"oyant", Mark::Rare}));
  EXPECT_EQ(ReadMark(u"mû"), (MarkedForm{u"mû", Mark::None}));
  EXPECT_EQ(ReadMark(u""), (MarkedForm{u"", Mark::None}));
  EXPECT_EQ(ToUtf8(RemoveMarks(u"!ai ouï|?x/!y")), "ai ouï|x/y");

  const std::vector<MarkedForm> forms = ReadForms(u"voulions/!veuillons");
  ASSERT_EQ(forms.size(), 2u);
  EXPECT_EQ(forms[1], (MarkedForm{u"veuillons", Mark::Rare}));
  EXPECT_TRUE(ReadForms(u"").empty());
}

TEST(AnswerNotation, AcceptedFormsDropMarksRepeatsAndEmptyForms) {
  // clang-format off
  struct Row { const char16_t* answer; Strings accepted; };
  const Row rows[] = {
      {u"aime", {"aime"}},
      {u"paie/paye", {"paie", "paye"}},
      {u"mû/?mu", {"mû", "mu"}},
      {u"!oirai/!ouïrai/!orrai", {"oirai", "ouïrai", "orrai"}},
      {u"a/b/c/d", {"a", "b", "c", "d"}},  // every form, the fourth too
      {u"a/?a", {"a"}},
      {u"a//!", {"a"}},
      {u"", {}},
  };
  // clang-format on
  for (const Row& r : rows) EXPECT_EQ(U8(AcceptedForms(r.answer)), r.accepted) << ToUtf8(r.answer);
}

// What a learner may type for a slot: the accepted forms; in a compound tense each auxiliary
// with each participle, the "être" version first, a rare mark set aside.
TEST(AnswerNotation, TypeableFormsOfSimpleAndCompoundAnswers) {
  // clang-format off
  struct Row { const char16_t* answer; Strings typeable; };
  const Row rows[] = {
      {u"paie/paye", {"paie", "paye"}},
      {u"mû/?mu", {"mû", "mu"}},
      {u"ai aimé", {"ai aimé"}},
      {u"ai fiché/fichu", {"ai fiché", "ai fichu"}},
      {u"suis monté|ai monté", {"suis monté", "ai monté"}},
      {u"!ai ouï", {"ai ouï"}},
      {u"eus/!eûmes mû/?mu", {"eus mû", "eus mu", "eûmes mû", "eûmes mu"}},
      {u"", {}},
  };
  // clang-format on
  for (const Row& r : rows) EXPECT_EQ(U8(TypeableForms(r.answer)), r.typeable) << ToUtf8(r.answer);
}

// The rules join a form and its alternative; a side that does not exist leaves the other alone.
TEST(AnswerNotation, JoinsAlternativesAndVersions) {
  EXPECT_EQ(ToUtf8(JoinForms(u"paie", u"paye")), "paie/paye");
  EXPECT_EQ(ToUtf8(JoinForms(u"feuillette", u"feuillète", Mark::Variant)), "feuillette/?feuillète");
  EXPECT_EQ(ToUtf8(JoinForms(u"faillirai", u"faudrai", Mark::Rare)), "faillirai/!faudrai");
  EXPECT_EQ(ToUtf8(JoinForms(u"", u"vêtis", Mark::Variant)), "vêtis");
  EXPECT_EQ(ToUtf8(JoinForms(u"vêts", u"")), "vêts");
  EXPECT_EQ(ToUtf8(JoinForms(u"", u"")), "");
  EXPECT_EQ(ToUtf8(JoinVersions(u"suis monté", u"ai monté")), "suis monté|ai monté");
}

TEST(AnswerNotation, WordsOfLetters) {
  EXPECT_TRUE(IsWordOfLetters(u"œuvrer"));
  EXPECT_TRUE(IsWordOfLetters(u"ouïr"));
  for (const char16_t* word : {u"", u"Aimer", u"ai mer", u"a/b", u"?a", u"a1"})
    EXPECT_FALSE(IsWordOfLetters(word)) << ToUtf8(word);
  EXPECT_TRUE(IsFormWord(u"entre-tue"));
  for (const char16_t* word : {u"", u"-tue", u"entre-", u"entre--tue", u"a b"})
    EXPECT_FALSE(IsFormWord(word)) << ToUtf8(word);
}

}  // namespace
}  // namespace verbatelle::test
