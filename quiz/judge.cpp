/*
 * Judges a typed answer against a slot's accepted forms. The string and vector overloads wrap
 * their forms into AnswerForms and pass to the AnswerForms overload, which compares one normalized
 * copy of the typed text first with the shown forms, then with the also-right ones. JudgeQuestion
 * gets the slot's forms from QuestionForms first, and CorrectionForms joins forms for display.
 */
#include "quiz/judge.h"

#include "conjugator/text.h"
#include "engine/answer.h"
#include "quiz/typing.h"

namespace verbatelle {

Judgement Judge(std::u16string_view answer, std::u16string_view typed) {
  return Judge(TypeableForms(answer), typed);
}

Judgement Judge(const std::vector<std::u16string>& forms, std::u16string_view typed) {
  AnswerForms answer;
  answer.shown = forms;
  return Judge(answer, typed);
}

Judgement Judge(const AnswerForms& forms, std::u16string_view typed) {
  Judgement judgement;
  judgement.typed = ComposeAccents(TrimBlanks(typed));
  judgement.accepted = forms.shown;
  const std::u16string comparable = ComparableAnswer(typed);
  // Blank comparable text returns before the verdict is set to Wrong, so the judgement keeps its
  // default verdict.
  if (comparable.empty()) return judgement;
  judgement.verdict = Verdict::Wrong;
  for (std::size_t index = 0; index < forms.shown.size(); ++index) {
    if (forms.shown[index] == comparable) {
      judgement.verdict = Verdict::Right;
      judgement.matched = static_cast<int>(index);
      return judgement;
    }
  }
  for (std::size_t index = 0; index < forms.alsoRight.size(); ++index) {
    if (forms.alsoRight[index] == comparable) {
      judgement.verdict = Verdict::Right;
      // A match here reports the alsoRightOf entry, not its own position in alsoRight.
      judgement.matched = forms.alsoRightOf[index];
      return judgement;
    }
  }
  return judgement;
}

Judgement JudgeQuestion(std::u16string_view verb, int tense, int person, std::u16string_view typed,
                        bool sense, PronominalAsking asking) {
  return Judge(QuestionForms(verb, tense, person, sense, asking), typed);
}

std::u16string CorrectionForms(const std::vector<std::u16string>& accepted) {
  std::u16string text;
  for (const std::u16string& form : accepted) {
    if (TrimBlanks(form).empty()) continue;
    if (!text.empty()) text += u" ou ";
    text += form;
  }
  return text;
}

}  // namespace verbatelle
