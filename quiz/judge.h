// Judging a typed answer against the engine's answer string, as data: the verdict, the form it
// matched and every accepted form, so a screen can show more than a finished sentence.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "quiz/answer_forms.h"

namespace verbatelle {

enum class Verdict { Right, Wrong, Empty };

struct Judgement {
  Verdict verdict = Verdict::Empty;
  // What the learner typed, trimmed; empty for an Empty verdict.
  std::u16string typed;
  // Every form the answer accepts, marks removed, in order, without repeats: what a correction
  // shows.
  std::vector<std::u16string> accepted;
  // The index in `accepted` of the form typed (or of the form it writes otherwise, for a
  // pronominal verb typed without its pronoun); −1 unless the verdict is Right.
  int matched = -1;
};

// Every form of the answer string, compared as ComparableAnswer reads the typed text: accents
// count, capitals and the blanks around do not, an accent typed as a separate combining mark
// counts as the accented letter it draws.
Judgement Judge(std::u16string_view answer, std::u16string_view typed);
// The same over a slot's forms, marks removed.
Judgement Judge(const std::vector<std::u16string>& forms, std::u16string_view typed);
// The same over a question's forms: `accepted` holds the forms shown; a form right as well
// (a pronominal verb's form without its pronoun) matches the shown form it writes otherwise.
Judgement Judge(const AnswerForms& forms, std::u16string_view typed);

// A typed answer judged as a round asks the question: the participle agreed after "être", a
// pronominal verb with or without its reflexive pronoun (QuestionForms).
Judgement JudgeQuestion(std::u16string_view verb, int tense, int person, std::u16string_view typed,
                        bool sense = true, PronominalAsking asking = PronominalAsking::WithPronoun);

// The accepted forms as a wrong answer's correction shows them: "paie ou paye". Forms that
// are blank are left out.
std::u16string CorrectionForms(const std::vector<std::u16string>& accepted);

}  // namespace verbatelle
