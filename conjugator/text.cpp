/*
 * These functions prepare typed text for comparison. IsBlank recognises the control characters and
 * the Unicode spaces, TrimBlanks and NormaliseVerbInput trim them, and SmallLetter lowers ASCII
 * and Latin-1 capitals as well as Œ and Ÿ. FoldAccents lowers each letter itself, so it accepts
 * raw text. It maps accented letters to their base letter and expands œ and æ to two letters each.
 */
#include "conjugator/text.h"

namespace verbatelle {

bool IsBlank(char16_t letter) {
  // Every code unit up to and including the space counts as blank.
  if (letter <= u' ') return true;       // blanks, tab, line ends and the other control characters
  if (letter == u'\u00A0') return true;  // no-break space
  if (letter >= u'\u2000' && letter <= u'\u200B') return true;  // en quad to zero-width space
  if (letter == u'\u202F') return true;                         // narrow no-break space
  if (letter == u'\u205F') return true;                         // medium mathematical space
  if (letter == u'\u3000') return true;                         // ideographic space
  return letter == u'\uFEFF';                                   // zero-width no-break space
}

std::u16string TrimBlanks(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return std::u16string(text);
}

char16_t SmallLetter(char16_t letter) {
  if (letter >= u'A' && letter <= u'Z') return letter + (u'a' - u'A');
  // Latin-1 capitals lie at a fixed offset from their small letters. × lies inside that range but
  // is not a letter, so it is left out.
  if (letter >= u'À' && letter <= u'Þ' && letter != u'×') return letter + (u'à' - u'À');
  if (letter == u'Œ') return u'œ';
  if (letter == u'Ÿ') return u'ÿ';
  return letter;
}

std::u16string NormaliseVerbInput(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  std::u16string word(text);
  // Lowering works one code unit at a time, so characters beyond the Basic Multilingual Plane pass
  // through unchanged.
  for (char16_t& letter : word) letter = SmallLetter(letter);
  return word;
}

std::u16string FoldAccents(std::u16string_view text) {
  std::u16string folded;
  folded.reserve(text.size());
  for (char16_t letter : text) {
    // The letter is lowered first, so capitals fold too: "É" becomes "é" and then "e".
    switch (SmallLetter(letter)) {
      // clang-format off
      case u'à': case u'â': case u'ä': case u'á': case u'ã': case u'å': folded += u'a'; break;
      case u'é': case u'è': case u'ê': case u'ë': folded += u'e'; break;
      case u'î': case u'ï': case u'í': case u'ì': folded += u'i'; break;
      case u'ô': case u'ö': case u'ó': case u'ò': case u'õ': folded += u'o'; break;
      case u'ù': case u'û': case u'ü': case u'ú': folded += u'u'; break;
      // clang-format on
      case u'ÿ': folded += u'y'; break;
      case u'ç': folded += u'c'; break;
      case u'ñ': folded += u'n'; break;
      // The ligature turns into two letters, so the folded text can be longer than the input.
      case u'œ': folded += u"oe"; break;
      case u'æ': folded += u"ae"; break;
      default: folded += SmallLetter(letter);
    }
  }
  return folded;
}

}  // namespace verbatelle
