// Ten answers over five days whose figures the tests know by heart, and the memory model's
// chances for them as a test states them.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/conjugate.h"
#include "learning/progress_summary.h"
#include "tests/support/practice.h"

namespace verbatelle {

// Thursday 17 December 2026, 11:00 in Paris.
inline const TimePoint KnownNow = At(2026, 12, 17, 10, 0);
inline const std::chrono::minutes KnownUtcOffset{60};

// Ten answers over five days (local time), with a gap on Monday the 14th.
inline std::vector<AnswerRecord> KnownAttempts() {
  return {
      Right(u"être", Tense::Present, Person::Nous, KnownNow - std::chrono::hours(1)),
      Right(u"être", Tense::Present, Person::Nous, DaysBefore(KnownNow, 1)),
      Wrong(u"aller", Tense::Future, Person::Je, u"allerai", DaysBefore(KnownNow, 1),
            DiagnosisKind::RegularPattern),
      Right(u"aller", Tense::Future, Person::Je, KnownNow - std::chrono::hours(2)),
      Wrong(u"aller", Tense::Future, Person::Nous, u"allerons", DaysBefore(KnownNow, 2),
            DiagnosisKind::RegularPattern),
      Wrong(u"finir", Tense::Present, Person::Tu, u"finit", DaysBefore(KnownNow, 2),
            DiagnosisKind::OtherPerson),
      Wrong(u"faire", Tense::Imperative, 2, u"faisez", DaysBefore(KnownNow, 4),
            DiagnosisKind::RegularPattern),
      Passed(u"venir", Tense::Subjunctive, Person::Je, DaysBefore(KnownNow, 4)),
      // 23:30 UTC is half past midnight in KnownUtcOffset: Wednesday the 16th.
      Right(u"finir", Tense::Present, Person::Je, At(2026, 12, 15, 23, 30)),
      Wrong(u"préférer", Tense::Present, Person::Je, u"prefere",
            DaysBefore(KnownNow, 2) - std::chrono::hours(1), DiagnosisKind::Accents),
  };
}

// The memory model as a test states it: each form's chance now, and the day from today on which
// it is below 0.9 (none: not this week). "venir" has no state.
struct KnownChance {
  double now;
  std::optional<int> dueInDays;
};
inline const std::map<ProgressForm, KnownChance> KnownChances = {
    {{u"être", Tense::Present, Person::Nous}, {0.98, std::nullopt}},
    {{u"aller", Tense::Future, Person::Je}, {0.70, 0}},
    {{u"aller", Tense::Future, Person::Nous}, {0.60, 0}},
    {{u"finir", Tense::Present, Person::Tu}, {0.95, 1}},
    {{u"finir", Tense::Present, Person::Je}, {0.92, 5}},
    {{u"préférer", Tense::Present, Person::Je}, {0.80, 0}},
    {{u"faire", Tense::Imperative, 2}, {0.50, 0}},
};

inline std::optional<double> KnownRecall(const ProgressForm& form, TimePoint at) {
  const auto found = KnownChances.find(form);
  if (found == KnownChances.end()) return std::nullopt;
  if (at == KnownNow) return found->second.now;
  const std::int64_t day = LocalDay(at, KnownUtcOffset) - LocalDay(KnownNow, KnownUtcOffset);
  return found->second.dueInDays && day >= *found->second.dueInDays ? 0.85 : 0.95;
}

}  // namespace verbatelle
