#include "quiz/judge.h"

#include "engine/answer.h"
#include "conjugator/text.h"
#include "quiz/typing.h"

namespace verbatelle {

Judgement Judge(const std::vector<std::u16string>& forms, std::u16string_view typed) {
  Judgement judgement;
  judgement.typed = ComposeAccents(TrimBlanks(typed));
  judgement.accepted = forms;
  if (judgement.typed.empty()) return judgement;
  judgement.verdict = Verdict::Wrong;
  for (std::size_t index = 0; index < judgement.accepted.size(); ++index) {
    if (judgement.accepted[index] == judgement.typed) {
      judgement.verdict = Verdict::Right;
      judgement.matched = static_cast<int>(index);
      break;
    }
  }
  return judgement;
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
