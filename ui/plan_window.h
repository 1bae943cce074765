// « Choisir mon entraînement » : the learner's plan — tenses grouped by mood, as many as wanted,
// the verbs (the pool, a group, the irregular verbs, the verbs like a model, or a list of one's
// own), how many questions and how they are chosen.
#pragma once

#include <QDialog>
#include <map>
#include <string>
#include <vector>

#include "quiz/learner_plan.h"
#include "quiz/verb_sets.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace verbatelle {

class PlanWindow : public QDialog {
  Q_OBJECT

 public:
  // Opens on `current`, the learner's saved plan.
  explicit PlanWindow(const LearnerPlanChoice& current, QWidget* parent = nullptr);

  // The plan as the window now sets it; meaningful once IsComplete.
  LearnerPlanChoice Choice() const;
  // At least one tense and at least one verb.
  bool IsComplete() const;
  // True when the learner pressed « Commencer », false for « Enregistrer ».
  bool StartRequested() const { return startRequested_; }

  std::vector<QCheckBox*> TenseBoxes;  // in PlanMoods' order
  QComboBox* VerbSetBox;
  // For a model set (enabled then only): its rare verbs too, the whole lexicon's, not only the
  // usual ones.
  QCheckBox* WholeLexiconBox;
  QPlainTextEdit* OwnListBox;
  QLabel* OwnListReport;
  std::vector<QRadioButton*> CountButtons;  // 10, 20, 40
  QRadioButton* RandomButton;
  QRadioButton* RevisionButton;
  QRadioButton* SentencesButton;
  QLabel* Summary;
  QPushButton* StartButton;
  QPushButton* SaveButton;
  QPushButton* CancelButton;

 private:
  // The learner's list read again at each key, without the costly nearest verbs: those of a word
  // not met yet are looked up once the learner pauses, then remembered.
  void ReadOwnListBox();
  void FindNearestVerbs();
  void Update();
  void Finish(bool start);

  std::vector<int> tenses_;  // the tense of each box
  OwnList ownList_;
  std::map<std::u16string, std::vector<std::u16string>> nearestFound_;
  QTimer* nearestTimer_;
  bool startRequested_ = false;
};

}  // namespace verbatelle
