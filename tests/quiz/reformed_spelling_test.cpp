// The reformed spellings in the quiz: a learner who types one is right, and every "?" variant the
// pool's verbs get is the reformed spelling of a form before it.
#include <string>
#include <vector>

#include "engine/answer.h"
#include "engine/reform.h"
#include "quiz/judge.h"
#include "quiz/quiz.h"
#include "tests/engine/table.h"

namespace verbatelle::test {
namespace {

using namespace Tense;

// A learner who types the reformed spelling is right, and the correction shows the traditional
// form first.
TEST(ReformedSpelling, QuizTakesTheReformedSpelling) {
  struct Row {
    const char16_t* verb;
    int tense;
    int person;
    const char16_t* typed;
  };
  const Row rows[] = {
      {u"céder", Future, je, u"cèderai"},
      {u"connaître", Conditional, nous, u"connaitrions"},
      {u"brûler", Present, il, u"brule"},
      {u"traîner", SimplePast, nous, u"trainâmes"},
      {u"coûter", ImperfectSubjunctive, il, u"coutât"},
      {u"entraîner", Imperative, imp_vous, u"entrainez"},
  };
  for (const Row& row : rows) {
    const std::u16string answer = Conjugate(row.verb, row.tense, row.person, true);
    const Judgement judgement = Judge(TypeableForms(answer), row.typed);
    EXPECT_EQ(judgement.verdict, Verdict::Right) << ToUtf8(row.typed) << " for " << ToUtf8(answer);
    ASSERT_FALSE(judgement.accepted.empty());
    EXPECT_NE(judgement.accepted.front(), row.typed) << ToUtf8(answer);
  }
}

// Over the quiz's pool, every "?" variant is the reformed spelling of a form before it, so a
// table for people may name it so.
TEST(ReformedSpelling, EveryVariantOfThePoolIsAReformedSpelling) {
  for (std::u16string_view verb : VerbPool()) {
    for (int tense = Present; tense <= PastParticiple; ++tense) {
      for (int person = je; person <= ils; ++person) {
        const std::u16string answer = Conjugate(verb, tense, person, true);
        std::vector<std::u16string_view> before;
        for (std::u16string_view version : SplitVersions(answer)) {
          const std::u16string_view participle = version.substr(version.rfind(u' ') + 1);
          for (const MarkedForm& form : ReadForms(participle)) {
            if (form.mark == Mark::Variant) {
              bool found = false;
              for (std::u16string_view earlier : before)
                found = found || IsReformedSpelling(earlier, form.text);
              EXPECT_TRUE(found) << ToUtf8(verb) << ", tense " << tense << ": " << ToUtf8(answer);
            }
            before.push_back(form.text);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace verbatelle::test
