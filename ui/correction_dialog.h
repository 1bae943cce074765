// The correction of a wrong answer or a pass, in one dialog: the written "Faux !" text first,
// then what went wrong, then the verb's table in the quiz tense with the asked row marked (a
// marker and bold type) and the typed form beside the row it belongs to.
#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include "quiz/quiz.h"

class QLabel;
class QPushButton;

namespace verbatelle {

class CorrectionDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CorrectionDialog(const Correction& correction, QWidget* parent = nullptr);

  // What the dialog shows, top to bottom.
  QString WrittenText() const;
  // The sentence completed, for a question asked in a sentence; empty (and hidden) otherwise.
  QString SentenceText() const;
  QString DiagnosisText() const;  // empty, and the line hidden, when nothing was found
  QString TableHeading() const;
  // Each row as read: "▶ nous préférons" for the asked row, "vous préférez ◀ ta réponse" for
  // the row of the typed form.
  QStringList TableLines() const;
  // The row's form label, whose font shows the asked row in bold.
  QLabel* RowLabel(int row) const { return rowLabels_.value(row); }

  QLabel* Text;
  QLabel* Sentence;
  QLabel* Diagnosis;
  QLabel* Heading;
  QPushButton* OkButton;

 private:
  QList<QLabel*> markerLabels_;
  QList<QLabel*> rowLabels_;
  QList<QLabel*> noteLabels_;
  QString diagnosis_;
};

}  // namespace verbatelle
