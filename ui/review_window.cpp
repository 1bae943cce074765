/*
 * Builds the dialog that lists the last round's misses: a heading with their count, a read-only
 * four-column table with one row per entry, and two buttons. « Rejouer mes erreurs » accepts the
 * dialog and « Fermer » rejects it, so the caller learns the choice from the result of exec alone.
 * Once the columns are sized, their widths and the rows' heights set the window's first size,
 * bounded and fitted to the screen.
 */
#include "ui/review_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/fonts.h"
#include "ui/learner_text.h"
#include "ui/window_placement.h"

namespace verbatelle {

ReviewWindow::ReviewWindow(const std::vector<ReviewEntry>& entries, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("ReviewWindow"));
  setWindowTitle(QStringLiteral("Verbatelle — mes erreurs"));
  setAccessibleName(QStringLiteral("Revoir mes erreurs"));
  setFont(ScreenFont(13));
  auto* column = new QVBoxLayout(this);

  Heading = new QLabel(QString::fromStdU16String(ReviewHeadingText(entries.size())), this);
  Heading->setObjectName(QStringLiteral("ReviewHeading"));
  Heading->setFont(ScreenFont(15, true));
  column->addWidget(Heading);

  Table = new QTableWidget(static_cast<int>(entries.size()), 4, this);
  Table->setObjectName(QStringLiteral("ReviewTable"));
  Table->setAccessibleName(
      QStringLiteral("Erreurs : question, ta réponse, réponses acceptées, ce qui n'allait pas"));
  Table->setHorizontalHeaderLabels({QStringLiteral("Question"), QStringLiteral("Ta réponse"),
                                    QStringLiteral("Réponses acceptées"),
                                    QStringLiteral("Ce qui n'allait pas")});
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table->setSelectionBehavior(QAbstractItemView::SelectRows);
  Table->setSelectionMode(QAbstractItemView::SingleSelection);
  Table->setWordWrap(true);
  Table->setTabKeyNavigation(false);
  Table->setFont(ScreenFont(15));
  Table->verticalHeader()->setVisible(false);
  Table->horizontalHeader()->setFont(ScreenFont(13, true));
  Table->horizontalHeader()->setStretchLastSection(true);
  int row = 0;
  for (const ReviewEntry& entry : entries) {
    // A missed answer goes through LearnerText with kShownLetters, and its tooltip below gets the
    // same text without that limit; a passed answer is shown as typed.
    const QString typed = entry.passed ? QString::fromStdU16String(entry.typed)
                                       : LearnerText(entry.typed, kShownLetters);
    const QString cells[] = {QString::fromStdU16String(entry.question), typed,
                             QString::fromStdU16String(entry.accepted),
                             QString::fromStdU16String(WithNoBreakSpaces(entry.diagnosis))};
    // Four cells, one per column the table was created with.
    for (int cell = 0; cell < 4; ++cell)
      Table->setItem(row, cell, new QTableWidgetItem(cells[cell]));
    if (!entry.passed) Table->item(row, 1)->setToolTip(LearnerText(entry.typed));
    ++row;
  }
  Table->resizeColumnsToContents();
  // A long answer is cut (whole in its tooltip): the right forms stay in view beside it.
  Table->setColumnWidth(
      1, std::min(Table->columnWidth(1), Table->fontMetrics().horizontalAdvance(u'x') * 24));
  // The diagnosis column gets a fixed 320 pixels; with word wrap on, a long diagnosis wraps into a
  // taller row instead of widening the table.
  Table->setColumnWidth(3, 320);
  // Rows are sized only after every column width is final, so the wrapped text fits its row.
  Table->resizeRowsToContents();
  // With no entries there is no cell to make current; otherwise keyboard movement starts on the
  // first question.
  if (row > 0) Table->setCurrentCell(0, 0);
  column->addWidget(Table, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  ReplayButton = new QPushButton(QStringLiteral("Rejouer mes erreurs"), this);
  ReplayButton->setObjectName(QStringLiteral("ReplayButton"));
  // Default, so Enter replays, as its tooltip says; Close is kept from becoming the default when
  // it takes focus.
  ReplayButton->setDefault(true);
  ReplayButton->setToolTip(QStringLiteral("Repose ces questions dans un nouvel ordre (Entrée)"));
  // With nothing to replay the dialog can only be closed.
  ReplayButton->setEnabled(!entries.empty());
  CloseButton = new QPushButton(QStringLiteral("Fermer"), this);
  CloseButton->setObjectName(QStringLiteral("CloseButton"));
  CloseButton->setAutoDefault(false);
  CloseButton->setToolTip(QStringLiteral("Retour à l'écran d'accueil (Échap)"));
  buttons->addWidget(ReplayButton);
  buttons->addWidget(CloseButton);
  column->addLayout(buttons);
  connect(ReplayButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);

  // Wide enough for the columns, tall enough for a few rows; the learner may resize it.
  int tableWidth = 2 * Table->frameWidth();
  // For example, columns of 150, 200, 180 and 320 with a 1-pixel frame give 852, so a width of 892
  // inside the 560 to 980 bounds.
  for (int cell = 0; cell < 4; ++cell) tableWidth += Table->columnWidth(cell);
  int tableHeight = 2 * Table->frameWidth() + Table->horizontalHeader()->sizeHint().height();
  // For example, a 30-pixel header and five 40-pixel rows give 232, so a height of 342 inside the
  // 220 to 640 bounds.
  for (int line = 0; line < row; ++line) tableHeight += Table->rowHeight(line);
  resize(FittedToScreen(
      *this, QSize(qBound(560, tableWidth + 40, 980), qBound(220, tableHeight + 110, 640))));
  setTabOrder(Table, ReplayButton);
  setTabOrder(ReplayButton, CloseButton);
  Table->setFocus(Qt::OtherFocusReason);
}

}  // namespace verbatelle
