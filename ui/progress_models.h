// The parts of « Mes progrès » as item models, one row or cell per figure: each cell carries its
// text, its shade, and the sentence a tooltip and a screen reader give. The shades come from one
// sequential palette, light to dark, that keeps its order in grey; a number or a symbol always
// goes with a shade.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QStyledItemDelegate>
#include <optional>
#include <vector>

#include "learning/progress_summary.h"

namespace verbatelle {

// Six steps, light to dark (yellow, green, blue), readable with every kind of colour blindness
// and in grey-scale; dark means much (well known, much practised).
QColor PaletteStep(int step);
inline constexpr int PaletteSteps = 6;
// The text colour that reads on a step.
QColor TextOnStep(int step);
// The step for a chance of a right answer, and the words for its band.
int StepOfChance(double chance);
QString ChanceBandText(int step);
// The step for a day's answers: 1–9, 10–19, 20–39, 40–59, 60 and more; -1 for none.
int StepOfAnswers(int answers);
QString AnswersBandText(int step);
// The grey, hatched, of a cell never asked.
QBrush NotAskedBrush();
// The shade of a cell or a row with a form missed last: apart from the chances' scale, so a form
// not yet answered right since its miss never reads as known.
QBrush MissedLastBrush();
// The days the chances look ahead: whether a form holds that long without a review.
inline constexpr int ChanceDays = 7;

// "86 %", with a no-break space.
QString PercentText(double fraction);
// "jeudi 17 décembre 2026" for a local day.
QString DayText(std::int64_t day);
// "jeu. 17 déc. 2026, 10:30", in the learner's local time.
QString AttemptTimeText(TimePoint at, std::chrono::minutes utcOffset);
QString TenseCaption(int tense);
// « Accents », « Autre personne », … for each kind of miss, in French.
QString MistakeKindText(const MistakeKind& kind);
// "aller, futur simple, je".
QString FormText(std::u16string_view verb, int tense, int person);

// A role for a bar drawn in the cell: its length from 0 to 1.
inline constexpr int BarRole = Qt::UserRole + 1;

// Draws the bars and a bold frame on the current cell, so the keyboard's place shows on every
// shade.
class ProgressDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class HeatMapModel : public QAbstractTableModel {
 public:
  explicit HeatMapModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
  void SetRows(std::vector<HeatRow> rows);
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  // The attempts behind a cell; nothing for a cell never asked or with no such person.
  std::optional<ProgressSelection> SelectionAt(const QModelIndex& index) const;
  QString TitleAt(const QModelIndex& index) const;

 private:
  std::vector<HeatRow> rows_;
};

// Weeks as columns, Monday to Sunday as rows.
class CalendarModel : public QAbstractTableModel {
 public:
  explicit CalendarModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
  void SetCalendar(PracticeCalendar calendar);
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  const CalendarDay* DayAt(const QModelIndex& index) const;

 private:
  PracticeCalendar calendar_;
};

class WeakVerbsModel : public QAbstractTableModel {
 public:
  WeakVerbsModel(std::chrono::minutes utcOffset, QObject* parent = nullptr)
      : QAbstractTableModel(parent), utcOffset_(utcOffset) {}
  void SetVerbs(std::vector<WeakVerb> verbs, std::chrono::minutes utcOffset);
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  std::optional<ProgressSelection> SelectionAt(const QModelIndex& index) const;
  QString TitleAt(const QModelIndex& index) const;

 private:
  std::vector<WeakVerb> verbs_;
  std::chrono::minutes utcOffset_;
};

class MistakesModel : public QAbstractTableModel {
 public:
  explicit MistakesModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
  void SetBars(std::vector<MistakeBar> bars);
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  std::optional<ProgressSelection> SelectionAt(const QModelIndex& index) const;
  QString TitleAt(const QModelIndex& index) const;

 private:
  std::vector<MistakeBar> bars_;
};

// The attempts of one selection: date, question, what was typed, verdict.
class AttemptsModel : public QAbstractTableModel {
 public:
  explicit AttemptsModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
  void SetAttempts(std::vector<AnswerRecord> attempts, std::chrono::minutes utcOffset);
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<AnswerRecord> attempts_;
  std::chrono::minutes utcOffset_{0};
};

}  // namespace verbatelle
