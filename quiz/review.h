// What the screens show of a miss, as data: the verb's table in the quiz tense with the asked
// row marked and the typed form placed where it belongs, and the review's line for each miss.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "conjugator/conjugation_table.h"
#include "quiz/question.h"

namespace verbatelle {

struct CorrectionLine {
  int person = 0;
  std::u16string text;     // "nous préférons", as the table for people prints it
  bool asked = false;      // the person the question asked for
  bool typedHere = false;  // what the learner typed is this other person's form
  bool operator==(const CorrectionLine&) const = default;
};

struct CorrectionTable {
  std::u16string heading;  // "préférer — Présent de l'indicatif"
  std::vector<CorrectionLine> lines;
  bool operator==(const CorrectionTable&) const = default;
};

// The verb's whole table in the question's tense. The typed text (trimmed) is placed in the
// row of another person whose form it is; a pass or a form of no row is placed nowhere. A verb
// asked as a pronominal verb (se lever in a sentence) is written so with Reflexive::Always.
CorrectionTable CorrectionTableFor(const Question& question, std::u16string_view typed,
                                   Reflexive reflexive = Reflexive::OnlyPronominalVerbs);

// Marks a screen puts before the asked row and after the row of the typed form.
inline constexpr std::u16string_view AskedRowMarker = u"▶";
inline constexpr std::u16string_view TypedRowNote = u"◀ ta réponse";

struct ReviewEntry {
  std::u16string question;   // "préférer, nous, présent de l'indicatif"
  std::u16string typed;      // "préférez", or "(je ne savais pas)"
  std::u16string accepted;   // "paie ou paye"
  std::u16string diagnosis;  // empty when nothing particular was found
  bool passed = false;       // `typed` is the program's "(je ne savais pas)", not the learner's
};

// One entry for each miss, in their order.
std::vector<ReviewEntry> ReviewEntries(const std::vector<Miss>& misses);

// The text with no-break spaces inside French quotes and before the colon and semicolon, so a
// wrapped line never leaves « or » alone nor breaks a quoted form: "« a tenu » : …" →
// "«\u00A0a\u00A0tenu\u00A0»\u00A0: …".
std::u16string WithNoBreakSpaces(std::u16string_view text);

// The review's first line: "Une erreur à revoir :", "3 erreurs à revoir :".
std::u16string ReviewHeadingText(std::size_t missCount);

// "Revoir mes erreurs (3)"
std::u16string ReviewButtonText(std::size_t missCount);

}  // namespace verbatelle
