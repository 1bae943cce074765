// The start screen: the learner picks one of the eight simple tenses and starts a quiz.
#pragma once

#include <QWidget>

#include "quiz/round_plan.h"
#include "quiz/session.h"

class QButtonGroup;
class QTimer;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace verbatelle {

class Learner;
class TForm2;
struct RevisionOutlook;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // The session is made at start-up and outlives both screens.
  explicit TForm1(Session& session, QWidget* parent = nullptr);

  // The quiz screen this screen opens; it is created after this one.
  void AttachQuizScreen(TForm2* quizScreen);
  // The learner whose answers are kept: shows « Ma révision », « Choisir mon entraînement… »,
  // « Mes progrès » and « Conjuguer un verbe… », and the store's messages. Without one (no
  // store) the screen stays as it always was.
  void AttachLearner(Learner* learner);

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
  // « Ma révision »: twenty forms the learner is about to forget.
  void RevisionButtonClick();
  // « Choisir mon entraînement… »: the learner's plan, saved; « Commencer » runs it.
  void PlanButtonClick();
  // « Mes progrès », with its export, erasing and « Réviser ces formes ».
  void ProgressButtonClick();
  // « Conjuguer un verbe… ».
  void LookupButtonClick();
  // The store's sentences not yet shown, in one message box, once no other window is up.
  void ShowStoreMessages();

  void setVisible(bool visible) override;

  QLabel* Label1;
  QLabel* Image1;
  QGroupBox* RadioGroup1;
  QPushButton* Button1;
  // "Revoir mes erreurs (n)", shown only when the last round had misses.
  QPushButton* ReviewButton;
  // The learner's own entries, in the column between the tenses and the picture, shown only
  // with a learner: « Ma révision (n) », « Choisir mon entraînement… », « Mes progrès »,
  // « Conjuguer un verbe… ».
  QPushButton* RevisionButton;
  QPushButton* PlanButton;
  QPushButton* ProgressButton;
  QPushButton* LookupButton;
  // Lines in the free bands, shown only with a learner: under the title, where to start and what
  // « Ma révision » would ask now (or when the next forms fall due); under the tenses, the saved
  // plan.
  QLabel* GuideLine;
  QLabel* RoundLine;
  QLabel* PlanLine;

 protected:
  // The program ends: what the store still holds is written, or kept for the next start, and
  // the learner told.
  void closeEvent(QCloseEvent* event) override;

 private:
  void UpdateReviewButton();
  void UpdateRevisionButton();
  void UpdateGuideLines(const RevisionOutlook& outlook);

  Session& session_;
  QButtonGroup* radioItems_;
  TForm2* quizScreen_ = nullptr;
  Learner* learner_ = nullptr;
  QTimer* retryStore_ = nullptr;  // writes held answers again while the store cannot take them
  // Looks again until the learner's memory is read (on a thread of its own at start-up), then
  // shows the count and the lines that come from it.
  QTimer* memoryWait_ = nullptr;
  bool placed_ = false;
};

extern TForm1* Form1;

}  // namespace verbatelle
