// The start screen: the learner picks one of the eight simple tenses and starts a quiz.
#pragma once

#include <QWidget>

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
  explicit TForm1(QWidget* parent = nullptr);

  // The quiz screen this screen opens; it is created after this one.
  void AttachQuizScreen(TForm2* quizScreen);

  // The selected item of RadioGroup1, −1 when none is.
  int ItemIndex() const;
  void SetItemIndex(int index);

  // Re-seeds the random source, chooses the selected item's tense and shows the quiz screen
  // modally.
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
  void ShowQuizScreen();
  void UpdateReviewButton();

  QButtonGroup* radioItems_;
  TForm2* quizScreen_ = nullptr;
  bool placed_ = false;
};

extern TForm1* Form1;

}  // namespace verbatelle
