// Text the learner typed, as the screens show it: its direction isolated (U+2068 … U+2069), so a
// right-to-left mark in it never turns the program's own sentence around, and, in a list or a
// report, cut to a length that keeps the other columns in view (the whole text in the tooltip).
#pragma once

#include <QString>
#include <string_view>

namespace verbatelle {

// Letters of learner text a list shows before "…".
inline constexpr qsizetype kShownLetters = 40;

inline QString Isolated(const QString& text) { return QChar(0x2068) + text + QChar(0x2069); }

inline QString LearnerText(std::u16string_view text, qsizetype shown = -1) {
  QString whole = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
  if (shown >= 0 && whole.size() > shown) whole = whole.left(shown) + QChar(0x2026);
  return Isolated(whole);
}

}  // namespace verbatelle
