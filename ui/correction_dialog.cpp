/*
 * Builds the correction dialog from a Correction. It shows the written text, the completed
 * sentence in italics, the diagnosis, the table heading and a three-column grid of the table's
 * rows, then an OK button that accepts the dialog. The constructor creates each label once, and
 * the accessors read the dialog back from those labels. The three per-row label lists are filled
 * in step, one entry per row each, and TableLines relies on their indices matching.
 */
#include "ui/correction_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "quiz/review.h"
#include "ui/fonts.h"

namespace verbatelle {

namespace {

// The correction is the text the learner must read: as large as the answer they typed.
constexpr int CorrectionPixels = 19;
// Longer lines wrap at a width the eye can follow.
constexpr int WidestCorrectionLine = 560;

// Builds the QString from the view's pointer and length, since a u16string_view need not end in a
// null.
QString FromUtf16(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* PlainLabel(const QString& text, const QString& name, int pixelHeight, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  // Plain text, so a '<' or '&' in a form or a sentence is shown as it is rather than read as
  // markup.
  label->setTextFormat(Qt::PlainText);
  label->setFont(ScreenFont(pixelHeight));
  return label;
}

}  // namespace

CorrectionDialog::CorrectionDialog(const Correction& correction, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("CorrectionDialog"));
  setWindowTitle(QApplication::applicationName());
  setAccessibleName(QStringLiteral("Correction"));
  auto* column = new QVBoxLayout(this);
  // The dialog takes exactly the size its contents ask for and cannot be resized.
  column->setSizeConstraint(QLayout::SetFixedSize);
  column->setContentsMargins(20, 16, 20, 12);
  column->setSpacing(10);

  Text = PlainLabel(QString::fromStdU16String(correction.text), QStringLiteral("CorrectionText"),
                    CorrectionPixels, this);
  column->addWidget(Text);

  // A sentence of « Dans des phrases », completed with the right form.
  Sentence = PlainLabel(QString::fromStdU16String(correction.sentence),
                        QStringLiteral("CompletedSentence"), CorrectionPixels, this);
  Sentence->setWordWrap(true);
  // The minimum width is the text's width plus two pixels, capped at 560. A 300-pixel sentence
  // gets 302 and stays on one line; an 800-pixel one gets 560, equal to the maximum, and wraps.
  Sentence->setMinimumWidth(std::min(
      Sentence->fontMetrics().horizontalAdvance(Sentence->text()) + 2, WidestCorrectionLine));
  Sentence->setMaximumWidth(WidestCorrectionLine);
  QFont italic = Sentence->font();
  italic.setItalic(true);
  Sentence->setFont(italic);
  // Hidden rather than left out, so SentenceText can report an empty sentence.
  Sentence->setVisible(!correction.sentence.empty());
  column->addWidget(Sentence);

  // One line when it fits, wrapped at a width the eye can follow otherwise.
  diagnosis_ = QString::fromStdU16String(correction.diagnosis);
  // The label shows the text after WithNoBreakSpaces, while diagnosis_ keeps it as given;
  // DiagnosisText returns the latter.
  Diagnosis = PlainLabel(QString::fromStdU16String(WithNoBreakSpaces(correction.diagnosis)),
                         QStringLiteral("DiagnosisText"), CorrectionPixels, this);
  Diagnosis->setWordWrap(true);
  Diagnosis->setMinimumWidth(std::min(
      Diagnosis->fontMetrics().horizontalAdvance(Diagnosis->text()) + 2, WidestCorrectionLine));
  Diagnosis->setMaximumWidth(WidestCorrectionLine);
  Diagnosis->setVisible(!correction.diagnosis.empty());
  column->addWidget(Diagnosis);

  const CorrectionTable& table = correction.table;
  Heading = PlainLabel(QString::fromStdU16String(table.heading), QStringLiteral("TableHeading"), 15,
                       this);
  Heading->setContentsMargins(0, 6, 0, 0);
  column->addWidget(Heading);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(2);
  int row = 0;
  // Each row gets all three labels, with an empty one where there is no marker or no note. This
  // keeps the columns aligned and the three lists the same length.
  for (const CorrectionLine& line : table.lines) {
    const QString text = QString::fromStdU16String(line.text);
    auto* marker = PlainLabel(line.asked ? FromUtf16(AskedRowMarker) : QString(),
                              QStringLiteral("TableMarker%1").arg(row), CorrectionPixels, this);
    auto* form = PlainLabel(text, QStringLiteral("TableRow%1").arg(row), CorrectionPixels, this);
    auto* note = PlainLabel(line.typedHere ? FromUtf16(TypedRowNote) : QString(),
                            QStringLiteral("TableNote%1").arg(row), CorrectionPixels, this);
    if (line.asked) {
      QFont bold = form->font();
      bold.setBold(true);
      form->setFont(bold);
      marker->setFont(bold);
      // The accessible names give in words what the bold type and the note show to the eye.
      form->setAccessibleName(text + QStringLiteral(" (la personne demandée)"));
    } else if (line.typedHere) {
      form->setAccessibleName(text +
                              QStringLiteral(" (ta réponse est la forme de cette personne)"));
    }
    grid->addWidget(marker, row, 0);
    grid->addWidget(form, row, 1);
    grid->addWidget(note, row, 2);
    markerLabels_.append(marker);
    rowLabels_.append(form);
    noteLabels_.append(note);
    ++row;
  }
  // Only the note column stretches, so the marker and form columns stay as narrow as their text.
  grid->setColumnStretch(2, 1);
  column->addLayout(grid);

  auto* buttons = new QDialogButtonBox(this);
  OkButton = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  OkButton->setObjectName(QStringLiteral("OkButton"));
  // As the default button, it is pressed by Enter, which closes the dialog.
  OkButton->setDefault(true);
  OkButton->setAccessibleName(QStringLiteral("OK, question suivante"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  column->addWidget(buttons);
  OkButton->setFocus(Qt::OtherFocusReason);
}

QString CorrectionDialog::WrittenText() const { return Text->text(); }

QString CorrectionDialog::SentenceText() const {
  // isHidden reflects the constructor's setVisible(false) even before the dialog is shown.
  return Sentence->isHidden() ? QString() : Sentence->text();
}

QString CorrectionDialog::DiagnosisText() const {
  return Diagnosis->isHidden() ? QString() : diagnosis_;
}

QString CorrectionDialog::TableHeading() const { return Heading->text(); }

QStringList CorrectionDialog::TableLines() const {
  QStringList lines;
  for (int row = 0; row < rowLabels_.size(); ++row) {
    QString line = rowLabels_[row]->text();
    // Rebuilds each row as read: the marker, a space and the form, then a space and the note. The
    // marker and the note are added only when their labels have text.
    if (!markerLabels_[row]->text().isEmpty()) line = markerLabels_[row]->text() + u' ' + line;
    if (!noteLabels_[row]->text().isEmpty()) line += u' ' + noteLabels_[row]->text();
    lines << line;
  }
  return lines;
}

}  // namespace verbatelle
