// The time of day, as the quiz and the memory model read it; tests set it.
#pragma once

#include <chrono>
#include <memory>

namespace verbatelle {

// Times are UTC, to the millisecond.
using TimePoint = std::chrono::time_point<std::chrono::system_clock, std::chrono::milliseconds>;

class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimePoint Now() = 0;
};

// The system's clock.
std::unique_ptr<Clock> MakeSystemClock();

}  // namespace verbatelle
