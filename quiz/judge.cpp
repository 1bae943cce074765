#include "judge.h"

#include "answer.h"

namespace verbatelle {

bool IsBlank(char16_t letter) {
  if (letter <= u' ') return true;  // blanks, tab, line ends and the other control characters
  if (letter == u'\u00A0') return true;                        // no-break space
  if (letter >= u'\u2000' && letter <= u'\u200B') return true;  // en quad to zero-width space
  if (letter == u'\u202F') return true;                        // narrow no-break space
  if (letter == u'\u205F') return true;                        // medium mathematical space
  if (letter == u'\u3000') return true;                        // ideographic space
  return letter == u'\uFEFF';                                  // zero-width no-break space
}

std::u16string TrimBlanks(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return std::u16string(text);
}

Judgement Judge(std::u16string_view answer, std::u16string_view typed) {
  Judgement judgement;
  judgement.typed = TrimBlanks(typed);
  judgement.accepted = AcceptedForms(answer);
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
