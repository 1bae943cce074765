/*
 * Supplies the real clock: the system's wall time, cut to whole milliseconds, behind the Clock
 * interface tests can replace.
 */
#include "quiz/clock.h"

namespace verbatelle {

namespace {

class SystemClock final : public Clock {
 public:
  TimePoint Now() override {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
  }
};

}  // namespace

std::unique_ptr<Clock> MakeSystemClock() { return std::make_unique<SystemClock>(); }

}  // namespace verbatelle
