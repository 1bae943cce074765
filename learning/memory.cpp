#include "learning/memory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace verbatelle {

namespace {

constexpr const std::array<double, 21>& w = DefaultMemoryWeights;

constexpr double MinimumStability = 0.001;
constexpr double MaximumStability = 36500;
constexpr double MinimumDifficulty = 1;
constexpr double MaximumDifficulty = 10;
constexpr double MillisecondsPerDay = 86'400'000.0;

constexpr double Decay = -w[20];
// Chosen so that R(S, S) = 0.9: the stability is the time to 90 % recall.
double Factor() {
  static const double factor = std::pow(0.9, 1 / Decay) - 1;
  return factor;
}

double Grade(MemoryGrade grade) { return static_cast<double>(grade); }

// A first answer's difficulty, not yet kept within 1 to 10: the mean reversion aims at the
// unclamped difficulty of a first Easy.
double InitialDifficulty(MemoryGrade grade) {
  return w[4] - std::exp(w[5] * (Grade(grade) - 1)) + 1;
}

double KeptDifficulty(double difficulty) {
  return std::clamp(difficulty, MinimumDifficulty, MaximumDifficulty);
}

double KeptStability(double stability) {
  return std::clamp(stability, MinimumStability, MaximumStability);
}

// Good leaves the difficulty, Again raises it, Easy lowers it; the step shrinks near 10 (linear
// damping), and each answer pulls it a little back towards a first Easy (mean reversion).
double EasyDifficulty() {
  static const double difficulty = InitialDifficulty(MemoryGrade::Easy);
  return difficulty;
}

double NextDifficulty(double difficulty, MemoryGrade grade) {
  const double step = -w[6] * (Grade(grade) - 3);
  const double damped = difficulty + step * (10 - difficulty) / 9;
  return KeptDifficulty(w[7] * EasyDifficulty() + (1 - w[7]) * damped);
}

// A form recalled after a day or more: the lower R was, the more the stability grows.
double StabilityAfterSuccess(double stability, double difficulty, double retrievability,
                             MemoryGrade grade) {
  const double hardPenalty = grade == MemoryGrade::Hard ? w[15] : 1;
  const double easyBonus = grade == MemoryGrade::Easy ? w[16] : 1;
  return stability *
         (1 + std::exp(w[8]) * (11 - difficulty) * std::pow(stability, -w[9]) *
                  (std::exp(w[10] * (1 - retrievability)) - 1) * hardPenalty * easyBonus);
}

// A form forgotten after a day or more: a new, smaller stability, never above what a same-day
// miss would leave.
double StabilityAfterLapse(double stability, double difficulty, double retrievability) {
  const double relearnt = w[11] * std::pow(difficulty, -w[12]) *
                          (std::pow(stability + 1, w[13]) - 1) *
                          std::exp(w[14] * (1 - retrievability));
  return std::min(relearnt, stability / std::exp(w[17] * w[18]));
}

// An answer within a day of the last one: a right answer never lowers the stability.
double StabilitySameDay(double stability, MemoryGrade grade) {
  double growth = std::exp(w[17] * (Grade(grade) - 3 + w[18])) * std::pow(stability, -w[19]);
  if (grade >= MemoryGrade::Good) growth = std::max(growth, 1.0);
  return stability * growth;
}

// The day of the learner's calendar a time falls on: a form missed at 18:05 and answered the next
// evening at 17:55 was answered on the next day, though less than 24 hours later.
std::int64_t CalendarDay(TimePoint at, std::chrono::minutes utcOffset) {
  const std::int64_t milliseconds =
      (at + std::chrono::duration_cast<std::chrono::milliseconds>(utcOffset))
          .time_since_epoch()
          .count();
  const std::int64_t day = 86'400'000;
  return milliseconds >= 0 ? milliseconds / day : -((-milliseconds + day - 1) / day);
}

}  // namespace

std::size_t FormKeyHash::operator()(const FormKey& key) const noexcept {
  return (*this)(FormKeyView{key.verb, key.tense, key.person});
}

std::size_t FormKeyHash::operator()(const FormKeyView& key) const noexcept {
  std::size_t hash = std::hash<std::u16string_view>{}(key.verb);
  hash ^= static_cast<std::size_t>(key.tense * 8 + key.person) + 0x9e3779b97f4a7c15ULL +
          (hash << 6) + (hash >> 2);
  return hash;
}

double RetrievabilityAfter(double days, double stability) {
  if (!(days > 0)) return 1;
  return std::pow(1 + Factor() * days / KeptStability(stability), Decay);
}

double Retrievability(const MemoryState& state, TimePoint now) {
  return RetrievabilityAfter((now - state.lastReview).count() / MillisecondsPerDay,
                             state.stability);
}

double DaysUntilRetrievability(double stability, double retention) {
  retention = std::clamp(retention, 0.0001, 0.9999);
  return KeptStability(stability) * ((std::pow(retention, 1 / Decay) - 1) / Factor());
}

TimePoint DueAt(const MemoryState& state, double retention) {
  const double days = DaysUntilRetrievability(state.stability, retention);
  return state.lastReview + std::chrono::milliseconds(
                                static_cast<std::int64_t>(std::llround(days * MillisecondsPerDay)));
}

MemoryState Remember(const std::optional<MemoryState>& before, MemoryGrade grade, TimePoint at,
                     std::chrono::minutes utcOffset) {
  if (!before) {
    return {.stability = w[static_cast<int>(grade) - 1],
            .difficulty = KeptDifficulty(InitialDifficulty(grade)),
            .lastReview = at,
            .reviews = 1,
            .lapses = 0,
            .firstReview = at,
            .firstRight = grade >= MemoryGrade::Good};
  }
  const MemoryState& state = *before;
  const TimePoint answered = std::max(at, state.lastReview);
  const double days = (answered - state.lastReview).count() / MillisecondsPerDay;
  double stability;
  if (CalendarDay(answered, utcOffset) == CalendarDay(state.lastReview, utcOffset)) {
    stability = StabilitySameDay(state.stability, grade);
  } else {
    const double retrievability = RetrievabilityAfter(days, state.stability);
    stability =
        grade == MemoryGrade::Again
            ? StabilityAfterLapse(state.stability, state.difficulty, retrievability)
            : StabilityAfterSuccess(state.stability, state.difficulty, retrievability, grade);
  }
  return {.stability = KeptStability(stability),
          .difficulty = NextDifficulty(state.difficulty, grade),
          .lastReview = answered,
          .reviews = state.reviews + 1,
          .lapses = state.lapses + (grade == MemoryGrade::Again ? 1 : 0),
          .firstReview = state.firstReview,
          .firstRight = state.firstRight};
}

MemoryState Remember(const std::optional<MemoryState>& before, bool right, TimePoint at,
                     std::chrono::minutes utcOffset) {
  return Remember(before, right ? MemoryGrade::Good : MemoryGrade::Again, at, utcOffset);
}

Attempt AttemptOf(const AnswerRecord& record) {
  const bool right = record.verdict == AnswerVerdict::Right;
  return {record.verb, record.tense,      record.person,
          right,       record.answeredAt, right ? DiagnosisKind::None : record.diagnosis};
}

void RememberAttempt(MemoryStates& states, const Attempt& attempt) {
  const auto found = states.find(FormKeyView{attempt.verb, attempt.tense, attempt.person});
  if (found == states.end()) {
    states.emplace(FormKey{attempt.verb, attempt.tense, attempt.person},
                   Remember(std::nullopt, attempt.right, attempt.at));
  } else {
    found->second = Remember(found->second, attempt.right, attempt.at);
  }
}

MemoryStates RebuildMemory(std::span<const Attempt> attempts) {
  MemoryStates states;
  for (const Attempt& attempt : attempts) RememberAttempt(states, attempt);
  return states;
}

}  // namespace verbatelle
