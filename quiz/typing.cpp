#include "quiz/typing.h"

#include <array>

namespace verbatelle {

namespace {

struct Composition {
  DeadKey deadKey;
  char16_t letter;
  char16_t lower;
  char16_t upper;
};

// The pairs French writes; the letter is given in lower case and matches either case.
constexpr std::array<Composition, 16> Compositions = {{
    {DeadKey::Acute, u'e', u'é', u'É'},       // préférons, été
    {DeadKey::Grave, u'a', u'à', u'À'},       // à, voilà
    {DeadKey::Grave, u'e', u'è', u'È'},       // achète, cèdent
    {DeadKey::Grave, u'u', u'ù', u'Ù'},       // où
    {DeadKey::Circumflex, u'a', u'â', u'Â'},  // pâlir
    {DeadKey::Circumflex, u'e', u'ê', u'Ê'},  // êtes
    {DeadKey::Circumflex, u'i', u'î', u'Î'},  // naîtrai
    {DeadKey::Circumflex, u'o', u'ô', u'Ô'},  // côté, ôter
    {DeadKey::Circumflex, u'u', u'û', u'Û'},  // dû, brûler
    {DeadKey::Diaeresis, u'e', u'ë', u'Ë'},   // Noël
    {DeadKey::Diaeresis, u'i', u'ï', u'Ï'},   // haïssez
    {DeadKey::Diaeresis, u'u', u'ü', u'Ü'},   // capharnaüm
    {DeadKey::Diaeresis, u'y', u'ÿ', u'Ÿ'},   // L'Haÿ-les-Roses
    {DeadKey::Cedilla, u'c', u'ç', u'Ç'},     // reçoit, commençons
    {DeadKey::Ligature, u'o', u'œ', u'Œ'},    // œuvrer
    {DeadKey::Ligature, u'a', u'æ', u'Æ'},    // ex æquo
}};

constexpr std::array<AccentLetter, 15> BarLetters = {{
    {u'à', DeadKey::Grave, u'a', u"a accent grave"},
    {u'â', DeadKey::Circumflex, u'a', u"a accent circonflexe"},
    {u'ç', DeadKey::Cedilla, u'c', u"c cédille"},
    {u'é', DeadKey::Acute, u'e', u"e accent aigu"},
    {u'è', DeadKey::Grave, u'e', u"e accent grave"},
    {u'ê', DeadKey::Circumflex, u'e', u"e accent circonflexe"},
    {u'ë', DeadKey::Diaeresis, u'e', u"e tréma"},
    {u'î', DeadKey::Circumflex, u'i', u"i accent circonflexe"},
    {u'ï', DeadKey::Diaeresis, u'i', u"i tréma"},
    {u'ô', DeadKey::Circumflex, u'o', u"o accent circonflexe"},
    {u'ù', DeadKey::Grave, u'u', u"u accent grave"},
    {u'û', DeadKey::Circumflex, u'u', u"u accent circonflexe"},
    {u'ü', DeadKey::Diaeresis, u'u', u"u tréma"},
    {u'ÿ', DeadKey::Diaeresis, u'y', u"y tréma"},
    {u'œ', DeadKey::Ligature, u'o', u"e dans l'o"},
}};

// ASCII letters only: an accented or foreign letter never folds onto a base letter.
char16_t AsciiLower(char16_t letter) {
  return letter >= u'A' && letter <= u'Z' ? static_cast<char16_t>(letter - u'A' + u'a') : letter;
}

}  // namespace

char16_t ComposeAccent(DeadKey deadKey, char16_t letter) {
  const char16_t lower = AsciiLower(letter);
  for (const Composition& pair : Compositions)
    if (pair.deadKey == deadKey && pair.letter == lower) return lower == letter ? pair.lower : pair.upper;
  return letter;
}

std::u16string_view DeadKeyText(DeadKey deadKey) {
  switch (deadKey) {
    case DeadKey::Acute: return u"Ctrl+'";
    case DeadKey::Grave: return u"Ctrl+`";
    // Layouts without a ^ key reach it with Shift+6, the US one among them.
    case DeadKey::Circumflex: return u"Ctrl+^ (Ctrl+Maj+6)";
    case DeadKey::Diaeresis: return u"Ctrl+: (Ctrl+Maj+;)";
    case DeadKey::Cedilla: return u"Ctrl+,";
    case DeadKey::Ligature: return u"Ctrl+Maj+& (Ctrl+Maj+7)";
    case DeadKey::None: break;
  }
  return {};
}

std::span<const AccentLetter> AccentBarLetters() { return BarLetters; }

std::u16string ShortcutText(const AccentLetter& accent) {
  std::u16string text(DeadKeyText(accent.deadKey));
  if (text.empty()) return text;
  text += u" puis ";
  text += accent.baseLetter;
  return text;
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

}  // namespace verbatelle
