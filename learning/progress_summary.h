// The figures of « Mes progrès », computed from the learner's answers: for each tense and person
// the learner's record (right answers of those given, forms whose last answer was wrong) beside
// the chance of a right answer at a chosen moment, the verbs that fail most, the days practised
// and the kinds of mistakes. Pure data in, pure data out; the memory model is asked through a
// function, so a test gives known chances and the app gives the model's. How many forms are due
// is not counted here: « Ma révision » counts them (learning/revision.h), once for every screen.
#pragma once

#include <array>
#include <chrono>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "learning/memory.h"
#include "quiz/answer_log.h"
#include "quiz/clock.h"
#include "quiz/diagnose.h"

namespace verbatelle {

// One form a learner is asked: the memory model's key (the impératif's own codes 0 to 2 for tu,
// nous, vous).
using ProgressForm = FormKey;

// The chance, from 0 to 1, that the learner answers `form` right at time `at`; nothing when the
// memory model holds no state for it.
using RecallFunction = std::function<std::optional<double>(const ProgressForm& form, TimePoint at)>;

// What the figures cover: the answers in these tenses and of these verbs (an empty list takes
// every tense or every verb).
struct ProgressScope {
  std::vector<int> tenses;
  std::vector<std::u16string> verbs;
  bool Holds(int tense, std::u16string_view verb) const;
};

struct ProgressOptions {
  TimePoint now;
  // The learner's local time minus UTC: where days begin for the calendar and the due counts.
  std::chrono::minutes utcOffset{0};
  // The chances are those at now + chanceAfter: a week ahead, whether a form holds until then
  // without a review; none, the chance now.
  std::chrono::hours chanceAfter{0};
  ProgressScope scope;
  int weakVerbRows = 30;
  int calendarWeeks = 12;
};

// The heat map's columns are the six persons, je to ils; the impératif fills tu, nous and vous.
inline constexpr int HeatColumns = 6;

struct HeatCell {
  int person = -1;     // the person code this cell asks (the impératif's own codes); -1: none
  int forms = 0;       // forms practised (verbs asked in this tense and person)
  int attempts = 0;    // answers given
  int right = 0;       // of which right
  int missedLast = 0;  // forms whose latest answer was wrong or passed: not answered right since
  // The mean chance over the practised forms the memory model knows; nothing when it knows none.
  std::optional<double> recall;
  // The same over the forms answered right since their last miss: what the cell may show as held.
  std::optional<double> heldRecall;
  bool Applies() const { return person >= 0; }
  bool Asked() const { return attempts > 0; }
  // Whether its chance may show as it is: a form missed last is never shown as known.
  bool HeldSinceLastMiss() const { return missedLast == 0; }
  // Every form practised here was missed last: nothing in the cell is held.
  bool AllMissedLast() const { return forms > 0 && missedLast == forms; }
};

struct HeatRow {
  int tense = 0;
  std::array<HeatCell, HeatColumns> cells;
};

// One verb in one tense that the learner has missed.
struct WeakVerb {
  std::u16string verb;
  int tense = 0;
  int attempts = 0;
  int misses = 0;  // wrong or passed
  int forms = 0;
  int missedLast = 0;                    // forms whose latest answer was a miss
  std::optional<double> recall;          // mean over its practised forms the memory model knows
  std::optional<double> heldRecall;      // the same over those not missed last
  std::vector<AnswerRecord> lastMisses;  // the newest first, at most three
};

struct CalendarDay {
  std::int64_t day = 0;  // local days since 1 January 1970
  int answers = 0;
  bool future = false;  // after today: not drawn
};

struct PracticeCalendar {
  std::int64_t today = 0;
  // calendarWeeks whole weeks, Monday to Sunday, the oldest first; the last week holds today.
  std::vector<CalendarDay> days;
  // The days in a row with answers, up to today, or up to yesterday while today has none yet.
  int currentRun = 0;
  bool practisedToday = false;
};

// A kind of miss: a wrong answer with its diagnosis, or a passed question.
struct MistakeKind {
  AnswerVerdict verdict = AnswerVerdict::Wrong;   // Wrong or Passed
  DiagnosisKind diagnosis = DiagnosisKind::None;  // None for a pass
  bool operator==(const MistakeKind&) const = default;
};

struct MistakeBar {
  MistakeKind kind;
  int count = 0;
  AnswerRecord example;  // the newest such miss
  // The form that was asked, whole and right as the round asks it: with its reflexive pronoun
  // and its agreement (« se soient souvenus »).
  std::u16string exampleRight;
};

struct ProgressTotals {
  int attempts = 0;
  int right = 0;
  int forms = 0;
  int days = 0;  // days with answers
};

struct ProgressSummary {
  ProgressTotals totals;
  std::vector<HeatRow> heatMap;  // the quiz's tenses in the start screen's order, then others
  // The weakest first: those with a form missed last, then the lowest chance.
  std::vector<WeakVerb> weakVerbs;
  PracticeCalendar calendar;
  std::vector<MistakeBar> mistakes;  // the most frequent first, passes last
  bool Empty() const { return totals.attempts == 0; }
};

// The figures for the answers within `options.scope`, in any order.
ProgressSummary SummariseProgress(const std::vector<AnswerRecord>& attempts,
                                  const RecallFunction& recall, const ProgressOptions& options);

// The local day of a time: days since 1 January 1970 at `utcOffset` from UTC.
std::int64_t LocalDay(TimePoint at, std::chrono::minutes utcOffset);
// Monday 0 to Sunday 6.
int DayOfWeek(std::int64_t day);

// What the learner chose to look into: a heat-map cell, a verb in a tense, or a kind of miss.
struct ProgressSelection {
  enum class Part { Cell, Verb, Mistake };
  Part part = Part::Cell;
  int tense = 0;
  int person = 0;       // Cell
  std::u16string verb;  // Verb
  MistakeKind mistake;  // Mistake
  static ProgressSelection OfCell(int tense, int person);
  static ProgressSelection OfVerb(std::u16string verb, int tense);
  static ProgressSelection OfMistake(MistakeKind kind);
  bool Matches(const AnswerRecord& record) const;
};

struct SelectedAttempts {
  std::vector<AnswerRecord> attempts;  // the newest first
  std::vector<ProgressForm> forms;     // each once, in the order of their newest attempt
};

SelectedAttempts SelectAttempts(const std::vector<AnswerRecord>& attempts,
                                const ProgressSelection& selection, const ProgressScope& scope);

}  // namespace verbatelle
