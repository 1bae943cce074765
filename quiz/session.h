// What outlives a round: made once at start-up and handed to both screens, so that the start
// screen reads the review and starts rounds without reaching into the quiz screen.
#pragma once

#include <optional>
#include <vector>

#include "quiz/answer_log.h"
#include "quiz/clock.h"
#include "quiz/question.h"
#include "quiz/random.h"
#include "quiz/round_plan.h"

namespace verbatelle {

struct Session {
  Session(RandomSource& random, Clock& clock, AnswerLog& log = NoAnswerLog())
      : random(random), clock(clock), log(log) {}

  // The drill's only chance: reseeded each time the start screen starts a round.
  RandomSource& random;
  // The time of the records.
  Clock& clock;
  // Where every judged or passed answer goes.
  AnswerLog& log;
  // The misses of the last round that ended or was left (and, for a round of earlier misses
  // left halfway, those not asked again); a round that starts takes them over.
  std::vector<Miss> review;
  // The plan of the last round started.
  std::optional<RoundPlan> lastPlan;
};

}  // namespace verbatelle
