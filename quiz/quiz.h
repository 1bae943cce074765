// The quiz: twenty questions in one tense, answers checked against the engine. No toolkit here:
// the screen is reached only through QuizView, and chance only through RandomSource.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "conjugate.h"

namespace verbatelle {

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

struct QuizState {
  int ChosenTense = 0;
  int QuestionNumber = 0;
  int Score = 0;
  std::u16string QuestionVerb;
  int QuestionPerson = 0;
  std::u16string Accepted1, Accepted2, Accepted3;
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

  Quiz(QuizView& view, RandomSource& random, ConjugateFunction conjugate = &Conjugate);

  QuizState& State() { return state_; }
  const QuizState& State() const { return state_; }

  // The quiz screen was shown: score and counter reset, first question asked.
  void StartQuiz();
  // The learner confirmed an answer (OK button or Enter).
  void SubmitAnswer();

 private:
  void NextQuestion();

  QuizView& view_;
  RandomSource& random_;
  ConjugateFunction conjugate_;
  QuizState state_;
};

}  // namespace verbatelle
