// Accents typed in two strokes, and the letters of the accent bar.
#include "quiz/typing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/conjugate.h"

namespace verbatelle {
namespace {

std::string Utf8(std::u16string_view text) { return ToUtf8(text); }

// Each row pairs its typed letters with its composed ones by position: index 0 is lower case and
// index 1 upper case, so Acute with 'E' must give 'É'.
TEST(ComposeAccentTest, AccentThenLetterInEitherCase) {
  const struct {
    DeadKey deadKey;
    std::u16string_view typed;     // lower case, upper case
    std::u16string_view composed;  // what each gives
  } rows[] = {
      {DeadKey::Acute, u"eE", u"éÉ"},       // préférons
      {DeadKey::Grave, u"aA", u"àÀ"},       // à
      {DeadKey::Grave, u"eE", u"èÈ"},       // achète
      {DeadKey::Grave, u"uU", u"ùÙ"},       // où
      {DeadKey::Circumflex, u"aA", u"âÂ"},  // pâlir
      {DeadKey::Circumflex, u"eE", u"êÊ"},  // êtes
      {DeadKey::Circumflex, u"iI", u"îÎ"},  // naîtrai
      {DeadKey::Circumflex, u"oO", u"ôÔ"},  // ôter
      {DeadKey::Circumflex, u"uU", u"ûÛ"},  // brûler
      {DeadKey::Diaeresis, u"eE", u"ëË"},   // Noël
      {DeadKey::Diaeresis, u"iI", u"ïÏ"},   // haïssez
      {DeadKey::Diaeresis, u"uU", u"üÜ"},   // capharnaüm
      {DeadKey::Diaeresis, u"yY", u"ÿŸ"},   // L'Haÿ-les-Roses
      {DeadKey::Cedilla, u"cC", u"çÇ"},     // reçoit
      {DeadKey::Ligature, u"oO", u"œŒ"},    // œuvrer
      {DeadKey::Ligature, u"aA", u"æÆ"},    // ex æquo
  };
  // A failure names the dead key's text and the one letter typed, so the row that failed can be
  // read off the message.
  for (const auto& row : rows)
    for (size_t letterCase = 0; letterCase < 2; ++letterCase)
      EXPECT_EQ(ComposeAccent(row.deadKey, row.typed[letterCase]), row.composed[letterCase])
          << Utf8(DeadKeyText(row.deadKey)) << " then " << Utf8(row.typed.substr(letterCase, 1));
}

// A pair French does not write types the letter alone: nothing the learner typed is lost.
TEST(ComposeAccentTest, NoPairGivesTheLetterItself) {
  // Rows cover unpaired accents, DeadKey::None, a value outside the enum, an accented letter,
  // digits, blanks, control characters, a lone surrogate and U+FFFF; each must come back
  // unchanged.
  const struct {
    const char* what;
    DeadKey deadKey;
    char16_t letter;
  } rows[] = {
      {"acute on a", DeadKey::Acute, u'a'},
      {"acute on y", DeadKey::Acute, u'y'},
      {"grave on i", DeadKey::Grave, u'i'},
      {"circumflex on y", DeadKey::Circumflex, u'Y'},
      {"diaeresis on a", DeadKey::Diaeresis, u'a'},
      {"cedilla on s", DeadKey::Cedilla, u's'},
      {"ligature on e", DeadKey::Ligature, u'e'},
      {"no accent armed", DeadKey::None, u'e'},
      {"an accent on a letter already accented", DeadKey::Acute, u'é'},
      {"an accent on a digit", DeadKey::Grave, u'7'},
      {"an accent on a blank", DeadKey::Acute, u' '},
      {"an accent on a carriage return", DeadKey::Circumflex, u'\r'},
      {"an accent on a letter that only folds to e outside ASCII", DeadKey::Acute, u'\u0112'},
      {"an accent on a lone surrogate", DeadKey::Acute, u'\xD83D'},
      {"an accent on U+FFFF", DeadKey::Cedilla, u'\xFFFF'},
      {"an unknown accent", static_cast<DeadKey>(99), u'e'},
  };
  for (const auto& row : rows)
    EXPECT_EQ(ComposeAccent(row.deadKey, row.letter), row.letter) << row.what;
}

// The bar is walked in order: its letters are joined and compared with one fixed string. Each
// entry's dead key and base letter must compose to its own letter, so a tooltip never names a
// shortcut that types something else.
TEST(AccentBarTest, LettersInOrderEachTypedByItsShortcut) {
  std::u16string letters;
  std::set<std::u16string_view> names;
  for (const AccentLetter& accent : AccentBarLetters()) {
    letters += accent.letter;
    names.insert(accent.frenchName);
    // The tooltip's shortcut really types the letter.
    EXPECT_EQ(ComposeAccent(accent.deadKey, accent.baseLetter), accent.letter)
        << Utf8(accent.frenchName);
  }
  EXPECT_EQ(Utf8(letters), Utf8(u"àâçéèêëîïôùûüÿœ"));
  // The set drops repeated names, so equal sizes mean no two letters of the bar share a French
  // name.
  EXPECT_EQ(names.size(), AccentBarLetters().size());
}

TEST(AccentBarTest, NamesAndShortcutTexts) {
  const struct {
    char16_t letter;
    std::u16string_view name;
    std::u16string_view shortcut;
  } rows[] = {
      {u'é', u"e accent aigu", u"Ctrl+' puis e"},
      {u'à', u"a accent grave", u"Ctrl+` puis a"},
      {u'î', u"i accent circonflexe", u"Ctrl+^ (Ctrl+Maj+6) puis i"},
      {u'ï', u"i tréma", u"Ctrl+: (Ctrl+Maj+;) puis i"},
      {u'ç', u"c cédille", u"Ctrl+, puis c"},
      {u'œ', u"e dans l'o", u"Ctrl+Maj+& (Ctrl+Maj+7) puis o"},
  };
  for (const auto& row : rows) {
    // The bar is kept in one local so that begin() and end() come from the same object.
    const auto bar = AccentBarLetters();
    const auto accent = std::find_if(bar.begin(), bar.end(), [&](const AccentLetter& each) {
      return each.letter == row.letter;
    });
    // ASSERT_NE leaves the test at the first missing letter, before end() could be dereferenced.
    ASSERT_NE(accent, bar.end()) << Utf8(row.name);
    EXPECT_EQ(Utf8(accent->frenchName), Utf8(row.name));
    EXPECT_EQ(Utf8(ShortcutText(*accent)), Utf8(row.shortcut));
  }
  // An entry armed with DeadKey::None has no shortcut, and a dead key outside the enum has no
  // text; both give the empty string.
  EXPECT_EQ(ShortcutText({u'e', DeadKey::None, u'e', u"e"}), u"");
  EXPECT_EQ(DeadKeyText(static_cast<DeadKey>(99)), u"");
}

// ComparableAnswer folds capitals, including É and Œ, and trims and collapses blanks, no-break
// spaces among them. It turns ’ into ', drops a blank after an apostrophe and composes combining
// marks; blanks alone give an empty answer.
TEST(ComparableAnswerTest, CapitalsBlanksAndApostrophes) {
  const struct {
    std::u16string_view typed, comparable;
  } rows[] = {
      {u"AIME", u"aime"},
      {u"Fonds", u"fonds"},
      {u"ÉTAIS ALLÉE", u"étais allée"},
      {u"ŒUVRE", u"œuvre"},
      {u"  suis \t\u00A0 allé\n", u"suis allé"},
      {u"m’enfuis", u"m'enfuis"},
      {u"m' enfuis", u"m'enfuis"},
      {u"pre\u0301fe\u0301rons", u"préférons"},
      {u"E\u0301te\u0301", u"été"},
      {u"\u00A0\u2003", u""},
  };
  for (const auto& row : rows) EXPECT_EQ(Utf8(ComparableAnswer(row.typed)), Utf8(row.comparable));
}

TEST(AnswerBlanksTest, OneBlankBetweenWordsOnlyWhereTheAnswerHasSeveral) {
  EXPECT_EQ(AnswerBlanksFor({u"aime"}), AnswerBlanks::None);
  EXPECT_EQ(AnswerBlanksFor({u"suis allé", u"suis allée"}), AnswerBlanks::BetweenWords);
  EXPECT_EQ(AnswerBlanksFor({u"me souviens"}), AnswerBlanks::BetweenWords);
  // An empty list of forms has no second word, so no blank is kept.
  EXPECT_EQ(AnswerBlanksFor({}), AnswerBlanks::None);

  const struct {
    std::u16string_view text;
    int cursor;
    AnswerBlanks blanks;
    std::u16string_view tidy;
    int tidyCursor;
  } rows[] = {
      // A simple tense: every blank goes, as the box always did.
      {u"ai me", 5, AnswerBlanks::None, u"aime", 4},
      {u" a\u00A0i\tme ", 3, AnswerBlanks::None, u"aime", 1},
      // Several words: one blank between them, the cursor after the same letters.
      {u"suis ", 5, AnswerBlanks::BetweenWords, u"suis ", 5},
      {u"suis  ", 6, AnswerBlanks::BetweenWords, u"suis ", 5},
      {u"suis   allé", 11, AnswerBlanks::BetweenWords, u"suis allé", 9},
      {u"  suis allé", 0, AnswerBlanks::BetweenWords, u"suis allé", 0},
      {u"suis\u00A0\tallé", 6, AnswerBlanks::BetweenWords, u"suis allé", 5},
      {u"suis allé", 99, AnswerBlanks::BetweenWords, u"suis allé", 9},
      {u"suis allé", -3, AnswerBlanks::BetweenWords, u"suis allé", 0},
  };
  // Texts are compared as UTF-8 and tagged with the input, so a failing row shows which text it
  // was.
  for (const auto& row : rows) {
    const AnswerBoxText tidy = TidyAnswerBlanks(row.text, row.cursor, row.blanks);
    EXPECT_EQ(Utf8(tidy.text), Utf8(row.tidy)) << Utf8(row.text);
    EXPECT_EQ(tidy.cursor, row.tidyCursor) << Utf8(row.text);
  }
}

}  // namespace
}  // namespace verbatelle
