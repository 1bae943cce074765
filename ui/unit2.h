// The quiz screen: twenty questions in the chosen tense, answered in Edit1.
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
  // The random source is the quiz's only source of chance; the application passes a
  // clock-seeded one, tests a scripted one.
  explicit TForm2(RandomSource& random, QWidget* parent = nullptr);

  Quiz& CurrentQuiz() { return quiz_; }
  void Reseed() { random_.Reseed(); }
  // The tense of the next quiz, started when the screen is shown.
  void SetChosenTense(int tense) {
    chosenTense_ = tense;
    replayNext_ = false;
  }
  // The next showing replays the review's misses instead of starting a quiz.
  void SetReplayNext() { replayNext_ = true; }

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

  // Escape and the window's close button: mid-round, « Abandonner ce quiz ? » first.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TakeKeyboardBack();

  RandomSource& random_;
  Quiz quiz_;
  int chosenTense_ = Tense::Present;
  bool replayNext_ = false;
};

extern TForm2* Form2;

}  // namespace verbatelle
