// What a learner remembers of each form (one verb, tense and person), estimated from their
// answers with the FSRS-6 memory model: a stability S (the days after which a form is still
// answered right nine times in ten), a difficulty D from 1 to 10, and the time of the last
// answer. The chance that the form is still known t days later, its retrievability, is
//     R(t, S) = (1 + F·t/S)^(−w20),   F = 0.9^(−1/w20) − 1.
//
// Grades come from the judged answer, never from the learner: a wrong or passed answer is
// Again (1), a right one Good (3). An answer on the same calendar day as the form's last answer
// (a miss asked again in the same day's replay) is a same-day review: it moves the stability by
// the short-term rule, not by the forgetting curve. An answer the next day is a review even when
// less than 24 hours have passed. The day is the learner's own: UTC moved by their offset.
//
// The state is never stored: it is rebuilt from the answers whenever it is needed, so a change of
// the model or its weights loses nothing. Pure and reentrant; time comes in as an argument.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include "quiz/answer_log.h"
#include "quiz/clock.h"
#include "quiz/diagnose.h"

namespace verbatelle {

// One form a learner is asked: a verb, a tense code and a person code.
struct FormKey {
  std::u16string verb;
  int tense = 0;
  int person = 0;
  auto operator<=>(const FormKey&) const = default;
  bool operator==(const FormKey&) const = default;
};

// A form named without owning its verb's text, to look a form up without a copy.
struct FormKeyView {
  std::u16string_view verb;
  int tense = 0;
  int person = 0;
};

struct FormKeyHash {
  using is_transparent = void;
  std::size_t operator()(const FormKey& key) const noexcept;
  std::size_t operator()(const FormKeyView& key) const noexcept;
};

struct FormKeyEqual {
  using is_transparent = void;
  template <typename A, typename B>
  bool operator()(const A& a, const B& b) const noexcept {
    return a.tense == b.tense && a.person == b.person &&
           std::u16string_view(a.verb) == std::u16string_view(b.verb);
  }
};

// What the learner remembers of one form after their answers to it so far.
struct MemoryState {
  double stability = 0;     // days until R falls to 0.9
  double difficulty = 0;    // 1 (easy) to 10 (hard)
  TimePoint lastReview{};   // the last answer, UTC
  int reviews = 0;          // answers given, right or wrong
  int lapses = 0;           // wrong answers after the first answer
  TimePoint firstReview{};  // the first answer, UTC
  bool firstRight = false;  // whether the first answer was right
  bool operator==(const MemoryState&) const = default;
};

// FSRS-6's 21 published default weights, w0 to w20.
inline constexpr std::array<double, 21> DefaultMemoryWeights = {
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

// Grades as the model knows them; the quiz gives only Again and Good.
enum class MemoryGrade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// The chance that a form of stability `stability` is answered right `days` days after its last
// answer. 1 at no time elapsed; negative times count as none.
double RetrievabilityAfter(double days, double stability);
// The same, for a state at `now`.
double Retrievability(const MemoryState& state, TimePoint now);
// How many days after the last answer R falls to `retention` (0 < retention < 1): the stability
// itself at 0.9.
double DaysUntilRetrievability(double stability, double retention);
// The time at which R falls to `retention`.
TimePoint DueAt(const MemoryState& state, double retention);

// The state after one more answer, right or wrong, given at `at`. `before` is empty for a form
// never answered. An answer dated before the last one counts as given at the same time.
// `utcOffset` is the learner's local time minus UTC, which tells their calendar day.
MemoryState Remember(const std::optional<MemoryState>& before, bool right, TimePoint at,
                     std::chrono::minutes utcOffset = {});
// The same with any of the four grades.
MemoryState Remember(const std::optional<MemoryState>& before, MemoryGrade grade, TimePoint at,
                     std::chrono::minutes utcOffset = {});

// One answer, as the memory model reads it.
struct Attempt {
  std::u16string verb;
  int tense = 0;
  int person = 0;
  bool right = false;  // a pass is not right
  TimePoint at;
  // Why it was wrong, when the diagnosis found it; None for a right answer.
  DiagnosisKind diagnosis = DiagnosisKind::None;
};

// The answer a record keeps: right only for a right verdict (a pass is a miss).
Attempt AttemptOf(const AnswerRecord& record);

using MemoryStates = std::unordered_map<FormKey, MemoryState, FormKeyHash, FormKeyEqual>;

// Adds one answer to the states.
void RememberAttempt(MemoryStates& states, const Attempt& attempt);
// Every form's state from a learner's answers, given in time order.
MemoryStates RebuildMemory(std::span<const Attempt> attempts);

}  // namespace verbatelle

template <>
struct std::hash<verbatelle::FormKey> : verbatelle::FormKeyHash {};
