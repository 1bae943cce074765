// Text as people type it: the blanks around a word, capitals, and accents to forgive.
#pragma once

#include <string>
#include <string_view>

namespace verbatelle {

// Blanks and control characters (U+0000 to U+0020) and every other space a keyboard or a web
// page may slip into an answer: no-break, thin, ideographic, zero-width and the byte-order mark.
bool IsBlank(char16_t letter);

// The text without the blanks that lead or end it.
std::u16string TrimBlanks(std::u16string_view text);

// The letter in lower case: A to Z, the accented capitals of Latin-1, Œ and Ÿ.
char16_t SmallLetter(char16_t letter);

// What someone typed as a verb, blanks around it removed and capitals made small: " Aimer " →
// "aimer", "ÉCRIRE" → "écrire".
std::u16string NormaliseVerbInput(std::u16string_view text);

// A word made small and stripped of its accents, œ and æ written out, for comparisons that
// forgive them: "Écrire" → "ecrire", "œuvrer" → "oeuvrer".
std::u16string FoldAccents(std::u16string_view text);

}  // namespace verbatelle
