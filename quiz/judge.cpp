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

std::u16string ComposeAccents(std::u16string_view text) {
  // A base letter followed by a combining grave, acute, circumflex, diaeresis or cedilla, as
  // some keyboards and pasted text give them: the letters French writes with them.
  struct Composed {
    char16_t base, mark, letter;
  };
  static constexpr Composed table[] = {
      {u'a', u'\u0300', u'à'}, {u'a', u'\u0302', u'â'}, {u'a', u'\u0308', u'ä'},
      {u'e', u'\u0300', u'è'}, {u'e', u'\u0301', u'é'}, {u'e', u'\u0302', u'ê'},
      {u'e', u'\u0308', u'ë'}, {u'i', u'\u0302', u'î'}, {u'i', u'\u0308', u'ï'},
      {u'o', u'\u0302', u'ô'}, {u'o', u'\u0308', u'ö'}, {u'u', u'\u0300', u'ù'},
      {u'u', u'\u0302', u'û'}, {u'u', u'\u0308', u'ü'}, {u'y', u'\u0308', u'ÿ'},
      {u'c', u'\u0327', u'ç'}, {u'A', u'\u0300', u'À'}, {u'A', u'\u0302', u'Â'},
      {u'E', u'\u0300', u'È'}, {u'E', u'\u0301', u'É'}, {u'E', u'\u0302', u'Ê'},
      {u'E', u'\u0308', u'Ë'}, {u'I', u'\u0302', u'Î'}, {u'I', u'\u0308', u'Ï'},
      {u'O', u'\u0302', u'Ô'}, {u'U', u'\u0300', u'Ù'}, {u'U', u'\u0302', u'Û'},
      {u'U', u'\u0308', u'Ü'}, {u'C', u'\u0327', u'Ç'},
  };
  std::u16string composed;
  composed.reserve(text.size());
  for (char16_t letter : text) {
    if (!composed.empty() && letter >= u'\u0300' && letter <= u'\u0327') {
      bool joined = false;
      for (const Composed& row : table) {
        if (row.base == composed.back() && row.mark == letter) {
          composed.back() = row.letter;
          joined = true;
          break;
        }
      }
      if (joined) continue;
    }
    composed += letter;
  }
  return composed;
}

std::u16string TrimBlanks(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return std::u16string(text);
}

Judgement Judge(std::u16string_view answer, std::u16string_view typed) {
  Judgement judgement;
  judgement.typed = ComposeAccents(TrimBlanks(typed));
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
