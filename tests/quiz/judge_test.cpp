// Judging a typed answer against real engine answers: verdict, matched form, accepted forms.
#include "quiz/judge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/answer.h"
#include "engine/conjugate.h"
#include "quiz/judge.h"
#include "quiz/typing.h"

namespace verbatelle {
namespace {

const char* VerdictName(Verdict verdict) {
  switch (verdict) {
    case Verdict::Right: return "right";
    case Verdict::Wrong: return "wrong";
    case Verdict::Empty: return "empty";
  }
  return "?";
}

// Each row's answer goes through TypeableForms before Judge, so a slash-separated engine answer
// becomes a list of forms, and a leading "?" is dropped from a form while that form is still
// accepted; matched is the expected index in that list.
TEST(JudgeTest, EveryFormOfTheAnswerIsAccepted) {
  struct Row {
    const char* what;
    std::u16string answer;
    std::u16string typed;
    Verdict verdict;
    // Index into judgement.accepted of the form the typed text equals, or -1 when no form does
    // (Wrong or Empty).
    int matched;
  };
  // Empty is kept for typed text that leaves nothing once blanks, control characters and Unicode
  // spaces are trimmed from both ends. A blank or combining mark left inside or after the word is
  // compared and makes the answer Wrong.
  const Row rows[] = {
      {"aimer, je, présent", Conjugate(u"aimer", Tense::Present, Person::Je, true), u"aime",
       Verdict::Right, 0},
      {"payer, je, présent: the second form", Conjugate(u"payer", Tense::Present, Person::Je, true),
       u"paye", Verdict::Right, 1},
      {"naître, il, présent: a variant, typed without its mark",
       Conjugate(u"naître", Tense::Present, Person::Il, true), u"nait", Verdict::Right, 1},
      {"naître, il, présent: the mark is no letter of the answer",
       Conjugate(u"naître", Tense::Present, Person::Il, true), u"?nait", Verdict::Wrong, -1},
      {"ouïr, je, présent: a rare form is right",
       Conjugate(u"ouïr", Tense::Present, Person::Je, true), u"ois", Verdict::Right, 0},
      {"aimer, je, présent: a capital is no mistake", u"aime", u"Aime", Verdict::Right, 0},
      {"aimer, je, présent: Caps Lock is no mistake",
       Conjugate(u"aimer", Tense::Present, Person::Je, true), u"AIME", Verdict::Right, 0},
      {"fondre, je, présent: a capital first",
       Conjugate(u"fondre", Tense::Present, Person::Je, true), u"Fonds", Verdict::Right, 0},
      {"être, il, passé composé: an accented capital", u"a été", u"A ÉTÉ", Verdict::Right, 0},
      {"aimer, je, présent: accents count", u"aime", u"aimé", Verdict::Wrong, -1},
      {"four forms: the third alone", u"f1/f2/f3/?f4", u"f3", Verdict::Right, 2},
      {"four forms: the fourth is accepted too", u"f1/f2/f3/?f4", u"f4", Verdict::Right, 3},
      {"four forms: the last two together are no form", u"f1/f2/f3/f4", u"f3/f4", Verdict::Wrong,
       -1},
      {"no form: nothing is right", u"", u"aime", Verdict::Wrong, -1},
      {"blanks and control characters around", u"aime",
       u" \t\x01"
       u"aime\r\n",
       Verdict::Right, 0},
      {"no-break and narrow no-break spaces around", u"aime", u"\u00A0aime\u202F", Verdict::Right,
       0},
      {"thin, ideographic and zero-width spaces around", u"aime", u"\u2009\u3000aime\u200B\uFEFF",
       Verdict::Right, 0},
      {"préférer, nous, présent: accents typed as combining marks",
       Conjugate(u"préférer", Tense::Present, Person::Nous, true), u"pre\u0301fe\u0301rons",
       Verdict::Right, 0},
      {"recevoir, il, présent: a combining cedilla",
       Conjugate(u"recevoir", Tense::Present, Person::Il, true), u"rec\u0327oit", Verdict::Right,
       0},
      {"a combining mark on no letter it forms stays", u"aime", u"aime\u0301", Verdict::Wrong, -1},
      {"a no-break space inside stays", u"aime", u"ai\u00A0me", Verdict::Wrong, -1},
      {"nothing typed", u"aime", u"", Verdict::Empty, -1},
      {"only blanks and spaces", u"aime", u" \t\u00A0\u2003\u205F", Verdict::Empty, -1},
  };
  for (const Row& row : rows) {
    // Judge takes the list of typeable forms and the raw typed text, and trims and compares that
    // text itself.
    const Judgement judgement = Judge(TypeableForms(row.answer), row.typed);
    EXPECT_STREQ(VerdictName(judgement.verdict), VerdictName(row.verdict)) << row.what;
    EXPECT_EQ(judgement.matched, row.matched) << row.what;
    if (row.matched >= 0) {
      EXPECT_EQ(judgement.accepted[row.matched], ComparableAnswer(judgement.typed)) << row.what;
    }
  }
}

// Judge is given the engine's answer directly here. Any run of blanks between the words of a
// compound form counts as one space, tabs and no-break spaces included. Removing or moving the
// blank still makes the answer wrong.
TEST(JudgeTest, BlanksInsideACompoundAnswerCountAsOne) {
  const std::u16string answer = Conjugate(u"aimer", Tense::PresentPerfect, Person::Je, true);
  const struct {
    std::u16string_view typed;
    Verdict verdict;
  } rows[] = {
      {u"ai aimé", Verdict::Right},        {u"ai   aimé", Verdict::Right},
      {u"ai\u00A0\taimé", Verdict::Right}, {u"aiaimé", Verdict::Wrong},
      {u"a iaimé", Verdict::Wrong},
  };
  // The typed text is printed as UTF-8 on failure, since u16 strings do not stream.
  for (const auto& row : rows)
    EXPECT_STREQ(VerdictName(Judge(answer, row.typed).verdict), VerdictName(row.verdict))
        << ToUtf8(row.typed);
}

// Judgement.typed is the text after trimming (here a no-break space before and a space after are
// gone). Accepted holds every form without its "?" mark, whatever the verdict.
TEST(JudgeTest, KeepsTheTrimmedTypedTextAndTheAcceptedForms) {
  const Judgement judgement = Judge(TypeableForms(u"naît/?nait"), u"\u00A0nais ");
  EXPECT_EQ(judgement.typed, u"nais");
  EXPECT_EQ(judgement.accepted, (std::vector<std::u16string>{u"naît", u"nait"}));
}

// CorrectionForms joins the accepted forms with " ou ". An empty list gives an empty string, and a
// form that is only a blank is left out, so {f1, " ", f3} reads "f1 ou f3".
TEST(JudgeTest, CorrectionListsTheFormsWithOu) {
  struct Row {
    std::vector<std::u16string> accepted;
    const char* shown;
  };
  const Row rows[] = {
      {{}, ""},
      {{u"aime"}, "aime"},
      {{u"paie", u"paye"}, "paie ou paye"},
      {{u"f1", u"f2", u"f3"}, "f1 ou f2 ou f3"},
      {{u"f1", u"f2", u"f3", u"f4"}, "f1 ou f2 ou f3 ou f4"},
      {{u"f1", u" ", u"f3"}, "f1 ou f3"},
  };
  for (const Row& row : rows) EXPECT_EQ(ToUtf8(CorrectionForms(row.accepted)), row.shown);
}

}  // namespace
}  // namespace verbatelle
