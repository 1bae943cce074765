// Judging a typed answer against the engine's answer string, as data: the verdict, the form it
// matched and every accepted form, so a screen can show more than a finished sentence.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace verbatelle {

enum class Verdict { Right, Wrong, Empty };

struct Judgement {
  Verdict verdict = Verdict::Empty;
  // What the learner typed, trimmed; empty for an Empty verdict.
  std::u16string typed;
  // Every form the answer string accepts, marks removed, in order, without repeats.
  std::vector<std::u16string> accepted;
  // The index in `accepted` of the form typed; −1 unless the verdict is Right.
  int matched = -1;
};

// Exact comparison, case and accents included, over the forms of one slot (TypeableForms of its
// answer string). An accent typed as a separate combining mark counts as the accented letter it
// draws.
Judgement Judge(const std::vector<std::u16string>& forms, std::u16string_view typed);

// The accepted forms as a wrong answer's correction shows them: "paie ou paye". Forms that
// are blank are left out.
std::u16string CorrectionForms(const std::vector<std::u16string>& accepted);

}  // namespace verbatelle
