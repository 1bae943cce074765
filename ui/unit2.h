// The quiz screen: the rounds of the quiz (twenty questions in the chosen tense, a replay, a
// learner's plan), answered in Edit1.
#pragma once

#include <QDialog>
#include <string>

#include "quiz/quiz.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace verbatelle {

class TForm2 : public QDialog, public QuizView {
  Q_OBJECT

 public:
  // The session (chance, clock, records, review) is made at start-up and outlives the screen;
  // the application passes a clock-seeded random source, tests a scripted one.
  explicit TForm2(Session& session, QWidget* parent = nullptr);

  const Quiz& CurrentQuiz() const { return quiz_; }
  // The plan of the round that starts when the screen is next shown.
  void SetPlan(const RoundPlan& plan) { quiz_.SetPlan(plan); }
  // Shows the screen modally on a round of `plan`; returns once it has closed.
  void Run(const RoundPlan& plan);

  void FormShow();
  void Button1Click();
  // "Je ne sais pas" (or Ctrl+Enter): the question counts as missed and is corrected.
  void PassButtonClick();
  // Sees each key typed in Edit1 before the box does; true when the key is swallowed.
  bool Edit1KeyPress(QKeyEvent& key);

  // QuizView
  void SetQuestionNumberText(const std::u16string& text) override;
  void SetScoreText(const std::u16string& text) override;
  void SetTenseText(const std::u16string& text) override;
  void SetQuestionText(const std::u16string& text) override;
  std::u16string AnswerText() override;
  void SetAnswerBlanks(AnswerBlanks blanks) override;
  void SetAnswerExample(const AnswerExample& example) override;
  void ResetAnswer() override;
  void ShowInfo(const std::u16string& text) override;
  void ShowRightAnswer(const Judgement& judgement) override;
  void ShowCorrection(const Correction& correction) override;
  void ShowPlan(const RoundPlan& plan) override;
  void ShowError(const std::u16string& message, bool fatal, bool beep) override;
  void CloseQuiz() override;

  void setVisible(bool visible) override;

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label5;
  QLabel* Label4;
  QPlainTextEdit* Memo1;
  QLabel* Label6;
  QLineEdit* Edit1;
  QPushButton* Button1;
  QLabel* Label7;
  QPushButton* PassButton;
  // The name of a learner's own plan, in the free space under the tense; hidden otherwise.
  QLabel* PlanLabel;
  // « Juste ! » right of the buttons for a moment after a right answer, in the rounds that say
  // it beside the answer; hidden otherwise.
  QLabel* RightLabel;
  // « Ctrl+Entrée » under « Je ne sais pas ».
  QLabel* PassKeyLabel;
  // What the learner's store says during a round (its answers cannot be written, or are written
  // again), in the free band above the answer; hidden until it says something.
  QLabel* StoreNotice;
  void ShowStoreNotice(const QString& text);
  // How long RightLabel stays.
  static constexpr int RightShownMilliseconds = 1200;

  // Escape and the window's close button: mid-round, the plan's leaving question first
  // (« Abandonner ce quiz ? »).
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TakeKeyboardBack();

  // How Edit1 keeps blanks for the question asked; set before Quiz asks anything.
  AnswerBlanks answerBlanks_ = AnswerBlanks::None;
  QTimer* rightShown_;
  Quiz quiz_;
};

extern TForm2* Form2;

}  // namespace verbatelle
