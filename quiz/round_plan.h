// A round described by data: which tenses, which verbs, how many questions and how they are
// drawn, or a fixed list of questions chosen elsewhere. The quiz runs any plan the same way;
// what differs from one kind of round to another (the end text, whether a verb may come twice)
// is written here, in the plan.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quiz/answer_forms.h"
#include "quiz/answer_log.h"
#include "quiz/question.h"
#include "quiz/random.h"

namespace verbatelle {

// How the verb of a drawn question is chosen, once its tense and person are drawn.
enum class DrawingRule {
  // Verbs until one is kept: a verb without a form for the person never is; a verb in -er (the
  // greater part of the pool) only on a further one-in-three draw of 0.
  Written,
  // Verbs until one has a form for the person, every verb alike.
  Even,
};

// A question a plan asks as it stands: the engine's answer is asked when the question is put.
struct PlannedQuestion {
  std::u16string verb;
  int tense = Tense::Present;
  int person = Person::Je;
  int sentence = 0;  // asked in this sentence of « Dans des phrases »; 0 for none
  bool operator==(const PlannedQuestion&) const = default;
};

// How the answer box keeps the blanks typed into it.
enum class BlanksKept {
  // As the question's right forms need them: none in a one-word answer ("aime"), one between
  // words in a compound tense or a pronominal verb's form ("suis allé").
  AsTheAnswerNeeds,
  // One between words in every tense: a form of another tense typed with its auxiliary (« as
  // retenu » for an imparfait) stays as typed, to be diagnosed and recorded as such.
  BetweenWords,
};

// The tense of the example under the answer box (« n'écris pas " je contiens" mais
// "contiens" »).
enum class HintTense {
  Present,   // the présent whatever the question's tense, as the written quiz has it
  Question,  // the question's own tense: « j'ai contenu », « ai contenu » in the passé composé
};

// How a right answer is told to the learner.
enum class RightAnswerShown {
  // The written « Juste ! » message, closed before the next question comes.
  InMessage,
  // « Juste ! » beside the answer for a moment, the next question asked at once.
  BesideAnswer,
};

// How a question the learner passed (« Je ne sais pas ») is answered.
enum class PassShown {
  // « Faux ! » and the answer, as for a wrong answer: the written quiz.
  AsWrong,
  // « La réponse était : … » alone: an honest pass is no wrong answer.
  AnswerOnly,
};

struct RoundPlan {
  RoundKind kind = RoundKind::Quiz;
  // The name a learner gave their own plan, shown on the quiz screen; empty otherwise.
  std::u16string name;
  // Tense codes, simple or compound. With several, a tense is drawn for each question.
  std::vector<int> tenses;
  // The infinitives drawn from, in their order (draws index into it).
  std::vector<std::u16string> verbs;
  // Questions drawn in a round; a fixed list asks its own number.
  int questionCount = QuestionsPerRound;
  DrawingRule drawing = DrawingRule::Written;
  // False: a verb already asked in the round is drawn again at once (a bounded number of times).
  bool verbsMayRepeat = false;
  // A fixed list, asked in this order; when it holds questions, nothing is drawn.
  std::vector<PlannedQuestion> questions;
  // The end of the round: {score} and {count} stand for the numbers.
  std::u16string endText = u"Fini !\nScore final : {score}/{count}";
  RightAnswerShown rightAnswer = RightAnswerShown::InMessage;
  // How a pronominal verb is asked: the written quiz names it with its pronoun and takes its
  // form with or without it; the learner's own rounds want the pronoun in every tense.
  PronominalAsking reflexivePronoun = PronominalAsking::WithPronoun;
  // The question put to a learner who leaves before the end of the round.
  std::u16string leaveQuestion = u"Abandonner ce quiz ?";
  // Whether the screen names the tense asked; a round of sentences does not, as finding the
  // tense is the learner's task.
  bool namesTense = true;
  BlanksKept blanks = BlanksKept::AsTheAnswerNeeds;
  HintTense hint = HintTense::Present;
  PassShown pass = PassShown::AsWrong;

  // How many questions the round asks: the fixed list's size, or questionCount.
  int Length() const;
  // True when the round has something to ask: a fixed list, or at least one tense code, one
  // verb and one question.
  bool IsPlayable() const;
  // The end text with its numbers: "Fini !\nScore final : 15/20".
  std::u16string EndText(int score) const;

  bool operator==(const RoundPlan&) const = default;
};

// The written quiz in `tense`: the 448 verbs of the pool, twenty questions, the written drawing
// rule, no verb twice, « Juste ! » in a message, the blanks of the answer box as the answer
// needs them.
RoundPlan WrittenQuiz(int tense);

// « Rejouer mes erreurs »: the misses' questions again, in a new order drawn from `random` (each
// place in turn takes one of the misses not yet placed); ends on "Révision terminée : 2/3". Like
// every plan below, it says « Juste ! » beside the answer, wants a pronominal verb's reflexive
// pronoun in every tense, asks its own leaving question (« Abandonner cette révision ? »), keeps
// the blanks typed between words in every tense and gives the answer box's example in the
// question's tense, and answers a pass with « La réponse était : … », not « Faux ! ».
RoundPlan ReplayPlan(const std::vector<Miss>& misses, RandomSource& random);

// « Ma révision »: questions chosen elsewhere, asked in the order given.
RoundPlan RevisionPlan(std::vector<PlannedQuestion> questions);

// A learner's own plan: its name, tenses and verbs, drawn evenly; a verb comes back only when
// the plan has fewer verbs than questions; left on « Abandonner cet entraînement ? ».
RoundPlan LearnerPlan(std::u16string name, std::vector<int> tenses,
                      std::vector<std::u16string> verbs, int questionCount = QuestionsPerRound);

// The plan as one line of text, stable from one version to the next, for the records and the
// learner's saved plans:
//   v=1;kind=quiz;tenses=0;verbs=pool;questions=20;draw=written;repeat=no;end=Fini !%0AScore…
// Keys come in this order; "name" (after kind) and "ask" (a fixed list, "verb:tense:person"
// joined by ",", with ":SENTENCE" after a question asked in a sentence) only when set, and after
// "end" "right=beside", "leave", "tense=hidden", "blanks=kept", "pronoun=required",
// "hint=question" and "pass=answer" only when they are not the written quiz's. The verbs are "pool"
// when they are the verb pool. In values,
// "%", ";", "=", "," and line breaks are written %25, %3B, %3D, %2C, %0A, and ":" in the fixed
// list's verbs %3A.
std::u16string PlanText(const RoundPlan& plan);

// The plan a PlanText wrote; nothing for text that is not one (an unknown or repeated key, a
// tense or person out of range, a count out of 1 to 1000, a plan that cannot be played...).
std::optional<RoundPlan> ParsePlanText(std::u16string_view text);

}  // namespace verbatelle
