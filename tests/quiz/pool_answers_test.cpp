// The engine's answers keep their shape over the quiz's whole pool, asked twice.
#include <string_view>

#include "quiz/quiz.h"
#include "tests/support/answer_shape.h"

namespace verbatelle::test {
namespace {

TEST(AnswerShape, HoldsOverTheWholeVerbPool) {
  Faults faults;
  for (std::u16string_view verb : VerbPool()) CheckVerb(verb, /*twice=*/true, faults);
  faults.Report();
}

}  // namespace
}  // namespace verbatelle::test
