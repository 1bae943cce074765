// The quiz: twenty questions in one tense, answers checked against the engine. No toolkit here:
// the screen is reached only through QuizView, and chance only through RandomSource.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/conjugate.h"
#include "quiz/answer_log.h"

namespace verbatelle {

// The number of questions of a round: "Score : n/20", and the end after the twentieth answer.
inline constexpr int QuestionsPerRound = 20;

// One question: a verb, a tense and a person, and the engine's answer string for them.
struct Question {
  std::u16string verb;
  int tense = Tense::Present;
  int person = Person::Je;
  std::u16string answer;
  bool operator==(const Question&) const = default;
};

// A question answered wrongly or passed, and what the learner typed (trimmed).
struct Miss {
  Question question;
  std::u16string typed;  // empty when the learner passed
  bool passed = false;   // "Je ne sais pas"
  // What went wrong, in one French sentence; empty when nothing particular was found.
  std::u16string diagnosis;
  bool operator==(const Miss&) const = default;
};

// Everything a wrong answer's correction may show.
struct Correction {
  Question question;
  std::u16string typed;                    // trimmed; empty when the learner passed
  bool passed = false;
  std::vector<std::u16string> markedForms;  // the answer's forms with their marks: "naît", "?nait"
  std::vector<std::u16string> accepted;     // the forms a learner may type, marks removed
  // "Faux !\nLa réponse était : \" naît ou nait \" !"
  std::u16string text;
  // What went wrong, in one French sentence; empty when nothing particular was found.
  std::u16string diagnosis;
};

// The end of a round.
struct RoundEnd {
  RoundKind kind = RoundKind::Quiz;
  int score = 0;
  int questionCount = QuestionsPerRound;
  std::vector<Miss> misses;  // in the order they were asked
  // "Fini !\nScore final : 15/20", or "Révision terminée : 2/3" after a replay
  std::u16string text;
};

// What the quiz needs from its screen. Texts are UTF-16, as the engine's and Qt's are.
class QuizView {
 public:
  virtual ~QuizView() = default;
  virtual void SetQuestionNumberText(const std::u16string& text) = 0;
  virtual void SetScoreText(const std::u16string& text) = 0;
  virtual void SetTenseText(const std::u16string& text) = 0;
  virtual void SetQuestionText(const std::u16string& text) = 0;
  virtual std::u16string AnswerText() = 0;
  virtual void ResetAnswer() = 0;
  // Modal: returns when the learner has dismissed the message.
  virtual void ShowInfo(const std::u16string& text) = 0;
  // A wrong answer's correction, modal; by default its text in the plain message.
  virtual void ShowCorrection(const Correction& correction) { ShowInfo(correction.text); }
  // The end of a round, modal; by default its text in the plain message.
  virtual void ShowRoundEnd(const RoundEnd& end) { ShowInfo(end.text); }
  virtual void ShowError(const std::u16string& message, bool fatal, bool beep) = 0;
  // Closes the quiz screen with a positive result once the running handler has returned.
  virtual void CloseQuiz() = 0;
};

// Uniform draws; tests script them.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniformly drawn integer from 0 to n − 1; 0 when n is 0 or less.
  virtual int RandomBelow(int n) = 0;
  // A fresh seed from the clock; called each time a quiz is started from the start screen.
  virtual void Reseed() = 0;
};

// The standard library's generator, with an unbiased bounded draw.
std::unique_ptr<RandomSource> MakeClockSeededRandom();
// The same generator on a fixed seed, set again at each Reseed, so every quiz asks the same
// questions: for demonstrations and screenshots.
std::unique_ptr<RandomSource> MakeFixedSeedRandom(unsigned seed);

struct QuizState {
  int ChosenTense = Tense::Present;
  int QuestionNumber = 0;
  int Score = 0;
  std::u16string QuestionVerb;
  int QuestionPerson = 0;
  // The first three forms of the answer, marks removed, as the question's record keeps them;
  // the judging runs over every form of CurrentQuestion's answer.
  std::u16string Accepted1, Accepted2, Accepted3;
  Question CurrentQuestion;
  // The questions of this round answered wrongly or passed.
  std::vector<Miss> Misses;

  RoundKind Round = RoundKind::Quiz;
  // From the first question of a round to its end or its abandon.
  bool InProgress = false;
  // The verbs asked in this quiz, none of which is drawn again.
  std::vector<std::u16string> AskedVerbs;
  // The misses of the last round that ended or was abandoned; a new quiz clears them.
  std::vector<Miss> Review;
  // A replay: the misses in the order they are asked again, the counter and the score of the
  // replay (the quiz's own QuestionNumber and Score stay as the quiz left them).
  std::vector<Miss> ReplayOrder;
  int ReplayNumber = 0;
  int ReplayScore = 0;
};

// The 448 infinitives the questions are drawn from, in their stored order.
const std::array<std::u16string_view, 448>& VerbPool();

// The first three forms of an answer string: "f1/f2/f3/f4" → ("f1", "f2", "f3/f4").
std::array<std::u16string, 3> SplitAnswer(std::u16string_view answer);

// The form without its "!" and "?" marks.
std::u16string StripMarks(std::u16string_view form);

// One quiz, bound to a screen and a random source that outlive it.
class Quiz {
 public:
  // The engine call behind each question: the real Conjugate, or a stand-in with the same shape.
  using ConjugateFunction = std::u16string (*)(std::u16string_view infinitive, int tense, int person,
                                               bool sense);
  // What went wrong in a wrong answer, as one French sentence (empty when nothing applies).
  using DiagnoseFunction = std::u16string (*)(std::u16string_view infinitive, int tense, int person,
                                              std::u16string_view typed);

  Quiz(QuizView& view, RandomSource& random, ConjugateFunction conjugate = &Conjugate,
       DiagnoseFunction diagnose = &DiagnosisText);

  // The diagnosis the quiz gives by default.
  static std::u16string DiagnosisText(std::u16string_view infinitive, int tense, int person,
                                      std::u16string_view typed);

  QuizState& State() { return state_; }
  const QuizState& State() const { return state_; }

  // A new round in `tense`: the chosen tense set, then StartQuiz.
  void Start(int tense);
  // The quiz screen was shown: score, counter and misses reset, first question asked in the
  // chosen tense.
  void StartQuiz();
  // The learner confirmed an answer (OK button or Enter).
  void SubmitAnswer();
  // "Je ne sais pas": a miss, corrected as a wrong answer is, then the next question.
  void Pass();
  // The learner left the round before its end: the misses so far (and, in a replay, the
  // questions not yet asked again) become the review. Nothing happens once the round is over.
  void Abandon();
  // Asks the review's questions again, in a new order drawn from the random source; false,
  // and nothing asked, when the review is empty.
  bool StartReplay();

  // A person, then verbs until one is kept, in `tense`; draws from the random source only. A
  // verb already asked in this quiz is drawn again, up to MaxRepeatedVerbDraws times.
  Question DrawQuestion(int tense);
  static constexpr int MaxRepeatedVerbDraws = 1000;
  // Puts `question` to the learner as the next question of the round.
  void AskQuestion(const Question& question);

 private:
  void NextQuestion();
  void EndRound();
  void CorrectMiss(std::u16string typed, bool passed, std::vector<std::u16string> accepted);
  bool WasAsked(std::u16string_view verb) const;

  QuizView& view_;
  RandomSource& random_;
  ConjugateFunction conjugate_;
  DiagnoseFunction diagnose_;
  QuizState state_;
};

}  // namespace verbatelle
