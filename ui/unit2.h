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
  void ResetAnswer() override;
  void ShowInfo(const std::u16string& text) override;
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

  // Escape and the window's close button: mid-round, « Abandonner ce quiz ? » first.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TakeKeyboardBack();

  Quiz quiz_;
};

extern TForm2* Form2;

}  // namespace verbatelle
