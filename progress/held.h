// What the store holds in memory until it is on disk: a round begun, an answer, a round ended.
// Each round and each answer carries its own key, made when it is given, so that writing it a
// second time (from a recovery file, or again after the file vanished) keeps it once.
#pragma once

#include <QString>
#include <cstdint>
#include <deque>
#include <variant>

#include "quiz/answer_log.h"

namespace verbatelle::progress {

struct HeldRound {
  std::int64_t localId = 0;  // the id the quiz was given while the round was in memory only
  QString key;
  RoundStart start;
};

struct HeldAnswer {
  QString key;
  QString roundKey;          // the round's key; empty for a round this session did not begin
  std::int64_t roundId = 0;  // the round's id as the quiz gave it, used when there is no key
  AnswerRecord record;
};

struct HeldEnd {
  QString roundKey;
  std::int64_t roundId = 0;
  int score = 0;
  bool finished = false;
  TimePoint endedAt;
};

using Held = std::variant<HeldRound, HeldAnswer, HeldEnd>;

// A new key: a random UUID's text.
QString NewKey();

}  // namespace verbatelle::progress
