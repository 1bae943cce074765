// Records out: every judged or passed answer leaves the quiz as data, through AnswerLog, beside
// the round it belongs to. The quiz hands records over and never reads them back; what keeps
// them (a file, a test's list) lives elsewhere.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "quiz/clock.h"
#include "quiz/diagnose.h"

namespace verbatelle {

// What kind of round asked the question.
enum class RoundKind {
  Quiz,      // the written quiz: one tense, the pool, twenty questions
  Replay,    // « Rejouer mes erreurs »: the misses of the last round again
  Revision,  // « Ma révision »: the forms the learner is about to forget
  Plan,      // the learner's own plan, drawn at random
};

// A stable word for each kind, as records keep it: "quiz", "replay", "revision", "plan".
std::u16string_view RoundKindCode(RoundKind kind);

enum class AnswerVerdict { Right, Wrong, Passed };

// One answer, as it left the quiz.
struct AnswerRecord {
  std::int64_t round = 0;  // the id BeginRound gave; 0 when the log keeps no rounds
  RoundKind roundKind = RoundKind::Quiz;
  std::u16string verb;
  int tense = 0;
  int person = 0;
  std::u16string typed;  // trimmed, accents composed; empty for a pass
  AnswerVerdict verdict = AnswerVerdict::Wrong;
  DiagnosisKind diagnosis = DiagnosisKind::None;
  TimePoint answeredAt;                   // UTC
  std::int64_t millisecondsToAnswer = 0;  // from the question shown to the answer given
  int sentence = 0;  // the sentence of « Dans des phrases » it was asked in; 0 for none
  bool operator==(const AnswerRecord&) const = default;
};

// A round as it starts.
struct RoundStart {
  RoundKind kind = RoundKind::Quiz;
  std::u16string plan;  // the plan as text (see RoundPlan), so a round can be told again
  int questionCount = 0;
  TimePoint startedAt;
};

class AnswerLog {
 public:
  virtual ~AnswerLog() = default;
  // A new round; returns its id, 0 when rounds are not kept.
  virtual std::int64_t BeginRound(const RoundStart& round) { return (void)round, 0; }
  // Kept before the next question is shown.
  virtual void RecordAnswer(const AnswerRecord& record) { (void)record; }
  // The round ended (finished = true) or was left halfway, with its score so far.
  virtual void EndRound(std::int64_t round, int score, bool finished, TimePoint endedAt) {
    (void)round, (void)score, (void)finished, (void)endedAt;
  }
};

// The log that keeps nothing: the written program's.
AnswerLog& NoAnswerLog();

}  // namespace verbatelle
