// What a learner types: accents written as combining marks, and accented letters on any
// keyboard: the two-stroke shortcuts of the common Windows word processors (a Ctrl chord that
// arms an accent, then the letter), and the letters of the quiz screen's accent bar. No toolkit
// here: the screen maps its keys onto DeadKey. The blanks around an answer are conjugator/text's.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace verbatelle {

// The text with each letter + combining accent written as the one accented letter French uses
// ("e" + U+0301 → "é"); everything else as it is.
std::u16string ComposeAccents(std::u16string_view text);

// The accent a Ctrl chord arms for the next letter.
enum class DeadKey {
  None,
  Acute,       // Ctrl+'          é
  Grave,       // Ctrl+`          à è ù
  Circumflex,  // Ctrl+^          â ê î ô û
  Diaeresis,   // Ctrl+:          ë ï ü ÿ
  Cedilla,     // Ctrl+,          ç
  Ligature,    // Ctrl+Shift+&    œ æ
};

// The letter that the armed accent and the typed letter make together, in the letter's case
// ("e" → "é", "E" → "É"); the letter itself when French has no such pair, so nothing typed is
// lost.
char16_t ComposeAccent(DeadKey deadKey, char16_t letter);

// How the learner arms the accent, as a tooltip names it: "Ctrl+'"; empty for None.
std::u16string_view DeadKeyText(DeadKey deadKey);

// One button of the accent bar.
struct AccentLetter {
  char16_t letter;                  // é
  DeadKey deadKey;                  // Acute
  char16_t baseLetter;              // e
  std::u16string_view frenchName;   // "e accent aigu"
};

// The bar's letters, in the order shown: à â ç é è ê ë î ï ô ù û ü ÿ œ.
std::span<const AccentLetter> AccentBarLetters();

// The shortcut that types the letter, as its tooltip names it: "Ctrl+' puis e".
std::u16string ShortcutText(const AccentLetter& accent);

}  // namespace verbatelle
