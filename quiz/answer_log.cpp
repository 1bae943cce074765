/*
 * Gives each round kind its word for records, and a shared log whose methods keep nothing, for
 * programs that record no answers.
 */
#include "quiz/answer_log.h"

namespace verbatelle {

std::u16string_view RoundKindCode(RoundKind kind) {
  switch (kind) {
    case RoundKind::Quiz: return u"quiz";
    case RoundKind::Replay: return u"replay";
    case RoundKind::Revision: return u"revision";
    case RoundKind::Plan: return u"plan";
  }
  return u"quiz";
}

AnswerLog& NoAnswerLog() {
  static AnswerLog log;
  return log;
}

}  // namespace verbatelle
