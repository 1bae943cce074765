// The session a test hands the quiz: its chance, a clock the test sets, and a log that keeps
// every round and record.
#pragma once

#include <cstdint>
#include <vector>

#include "quiz/answer_log.h"
#include "quiz/clock.h"
#include "quiz/session.h"

namespace verbatelle {

// A clock that stands still until the test moves it.
class FakeClock : public Clock {
 public:
  TimePoint now = TimePoint(std::chrono::milliseconds(1'765'000'000'000));  // December 2025
  TimePoint Now() override { return now; }
  void Advance(std::chrono::milliseconds step) { now += step; }
};

// Keeps what the quiz hands the log, in order.
class RecordingAnswerLog : public AnswerLog {
 public:
  struct Ended {
    std::int64_t round;
    int score;
    bool finished;
    TimePoint endedAt;
    bool operator==(const Ended&) const = default;
  };
  std::vector<RoundStart> begun;
  std::vector<AnswerRecord> records;
  std::vector<Ended> ended;

  std::int64_t BeginRound(const RoundStart& round) override {
    begun.push_back(round);
    return static_cast<std::int64_t>(begun.size());  // ids 1, 2, 3…
  }
  void RecordAnswer(const AnswerRecord& record) override { records.push_back(record); }
  void EndRound(std::int64_t round, int score, bool finished, TimePoint endedAt) override {
    ended.push_back({round, score, finished, endedAt});
  }
};

// A session on `random`, with a fake clock and a recording log.
class TestSession {
 public:
  explicit TestSession(RandomSource& random) : session(random, clock, log) {}
  FakeClock clock;
  RecordingAnswerLog log;
  Session session;
};

}  // namespace verbatelle
