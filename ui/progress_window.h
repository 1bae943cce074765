// « Mes progrès »: what the learner knows and forgets, at a glance. A heat map of tense and
// person (the learner's record in each cell beside the chance of a right answer a week ahead), the
// calendar of the days practised, the verbs that fail most and the misses by kind;
// choosing a cell, a verb or a kind lists its answers and offers to review those very forms.
// The window draws what it is given and keeps nothing: the answers come in as data, and what the
// learner asks for (a review, an export, erasing) goes out as signals.
#pragma once

#include <QDialog>
#include <QSize>
#include <QString>
#include <chrono>
#include <vector>

#include "learning/progress_summary.h"
#include "quiz/answer_log.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTableView;

namespace verbatelle {

class AttemptsModel;
class CalendarModel;
class HeatMapModel;
class MistakesModel;
class WeakVerbsModel;

// What the window shows.
struct ProgressWindowData {
  std::vector<AnswerRecord> attempts;  // every answer kept, in any order
  RecallFunction recall;               // the memory model's chance for a form; may be empty
  // « Ma révision » as the start screen counts it (learning's LookAhead): the forms due now and
  // when the next fall due; nothing without a memory model.
  struct Due {
    int now = 0;
    std::optional<TimePoint> next;
  };
  std::optional<Due> due;
  TimePoint now;
  std::chrono::minutes utcOffset{0};  // the learner's local time minus UTC
  ProgressScope plan;                 // the learner's plan; empty when none is chosen
  QString dataFile;                   // the store's file, shown for copying; empty when none
  // Why this copy of the program may not erase the learner's answers (another window holds
  // them); empty when it may.
  QString eraseRefused;
};

// The learner's local time minus UTC, now.
std::chrono::minutes LocalUtcOffset();

class ProgressWindow : public QDialog {
  Q_OBJECT

 public:
  explicit ProgressWindow(ProgressWindowData data, QWidget* parent = nullptr);
  ~ProgressWindow() override;

  // Room for every part whole, the charts' page unscrolled.
  QSize sizeHint() const override;

  // Shows new data (after erasing, for one), keeping the scope chosen.
  void SetData(ProgressWindowData data);

  // The forms the learner chose to review, once « Réviser ces formes » closed the window.
  const std::vector<ProgressForm>& ChosenForms() const { return chosenForms_; }
  // The selection whose answers the detail lists; nothing before a choice.
  const std::optional<ProgressSelection>& Selection() const { return selection_; }

  // Where the learner is in the window: to come back to the same place after a review.
  struct Place {
    int scope = 0;
    std::optional<ProgressSelection> selection;
    QString title;
    int scroll = 0;
    QSize size;
  };
  Place CurrentPlace() const;
  void GoTo(const Place& place);
  const ProgressSummary& Summary() const { return summary_; }

  QLabel* Heading;
  QLabel* Totals;
  QComboBox* ScopeChoice;  // hidden when the learner has no plan
  QStackedWidget* Pages;
  QWidget* EmptyPage;
  QScrollArea* ChartsPage;
  QTableView* HeatMap;
  QLabel* DueLine;
  QTableView* Calendar;
  QLabel* RunLine;
  QTableView* WeakVerbs;
  QTableView* Mistakes;
  QLabel* DetailHeading;
  QTableView* Attempts;
  QPushButton* ReviseButton;
  QLabel* DataFile;
  QPushButton* ExportButton;
  QPushButton* EraseButton;
  QPushButton* CloseButton;

 signals:
  // « Réviser ces formes »: a round over exactly these forms. The window closes (accepted) next.
  void ReviewRequested(const std::vector<verbatelle::ProgressForm>& forms);
  // « Exporter (CSV)… »: the app asks where and writes the answers.
  void ExportRequested();
  // « Tout effacer… », confirmed by the learner: the app erases the store, then calls SetData.
  void EraseConfirmed();

 private:
  void BuildCharts();
  void Refresh();
  void Choose(const std::optional<ProgressSelection>& selection, const QString& title);
  void ConfirmErase();
  void Review();

  ProgressWindowData data_;
  ProgressScope scope_;  // the plan's, or everything
  ProgressSummary summary_;
  std::optional<ProgressSelection> selection_;
  QString selectionTitle_;
  std::vector<ProgressForm> selectedForms_;
  std::vector<ProgressForm> chosenForms_;
  HeatMapModel* heatMapModel_;
  CalendarModel* calendarModel_;
  WeakVerbsModel* weakVerbsModel_;
  MistakesModel* mistakesModel_;
  AttemptsModel* attemptsModel_;
};

}  // namespace verbatelle
