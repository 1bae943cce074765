// One question of a round, and a question the learner missed: the data every room of the drill
// passes around (the round, the review, the records).
#pragma once

#include <string>

#include "engine/conjugate.h"
#include "quiz/diagnose.h"

namespace verbatelle {

// The number of questions of the written quiz: "Score : n/20", and the end after the twentieth
// answer.
inline constexpr int QuestionsPerRound = 20;

// One question: a verb, a tense and a person, and the engine's answer string for them.
struct Question {
  std::u16string verb;
  int tense = Tense::Present;
  int person = Person::Je;
  std::u16string answer;
  // The sentence of « Dans des phrases » the verb is asked in (quiz/sentences.h); 0 for none.
  int sentence = 0;
  bool operator==(const Question&) const = default;
};

// A question answered wrongly or passed, and what the learner typed (trimmed).
struct Miss {
  Question question;
  std::u16string typed;  // empty when the learner passed
  bool passed = false;   // "Je ne sais pas"
  // What went wrong, in one French sentence; empty when nothing particular was found.
  std::u16string diagnosis;
  // What went wrong, as the records keep it; None for a pass.
  DiagnosisKind diagnosisKind = DiagnosisKind::None;
  bool operator==(const Miss&) const = default;
};

}  // namespace verbatelle
