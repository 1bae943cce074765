// The start screen: the learner picks one of the eight simple tenses and starts a quiz.
#pragma once

#include <QWidget>

#include "quiz/round_plan.h"
#include "quiz/session.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace verbatelle {

class TForm2;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // The session is made at start-up and outlives both screens.
  explicit TForm1(Session& session, QWidget* parent = nullptr);

  // The quiz screen this screen opens; it is created after this one.
  void AttachQuizScreen(TForm2* quizScreen);

  // Runs one round of `plan` on the quiz screen, modally, then brings the review button up to
  // date. Every window that starts a round goes through here (the caller reseeds if it should).
  void StartRound(const RoundPlan& plan);

  // The selected item of RadioGroup1, −1 when none is.
  int ItemIndex() const;
  void SetItemIndex(int index);

  // Re-seeds the random source, then runs the written quiz in the selected item's tense.
  void Button1Click();
  // Opens the review of the last round's misses; from there the learner may replay them.
  void ReviewButtonClick();

  void setVisible(bool visible) override;

  QLabel* Label1;
  QLabel* Image1;
  QGroupBox* RadioGroup1;
  QPushButton* Button1;
  // "Revoir mes erreurs (n)", shown only when the last round had misses.
  QPushButton* ReviewButton;

 private:
  void UpdateReviewButton();

  Session& session_;
  QButtonGroup* radioItems_;
  TForm2* quizScreen_ = nullptr;
  bool placed_ = false;
};

extern TForm1* Form1;

}  // namespace verbatelle
