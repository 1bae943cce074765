// What the screen tests need around the real widgets: scripted chance, and a hand that
// answers every message box the program opens.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ui/correction_dialog.h"
#include "quiz/quiz.h"
#include "tests/support/scripted_random.h"

namespace verbatelle {

// The quiz's scripted draws; a screen test that scripts none lets the quiz draw 0.
class ScreenRandom : public ScriptedRandom {
 public:
  ScreenRandom() { throwWhenOut = false; }
};

struct SeenBox {
  QString caption;
  QString text;
  QMessageBox::Icon icon;
  QStringList buttons;
  // A correction's further lines: what went wrong, the table's heading and rows, whether the
  // asked row is bold, and the pixel height of the written text.
  QString diagnosis = {};
  QString tableHeading = {};
  QStringList table = {};
  bool askedRowBold = false;
  int textPixels = 0;
};

// Watches for message boxes and corrections; records each one and presses Enter on it, as a
// learner would (or the button a test asked for, or Escape).
class BoxAnswerer : public QObject {
 public:
  BoxAnswerer() {
    connect(&poll_, &QTimer::timeout, this, &BoxAnswerer::Answer);
    poll_.start(5);
  }

  QList<SeenBox> seen;
  // The text of the button to press on the next box that has one; once used, it is cleared.
  QString press;
  // The key that closes a box when no button is to be pressed.
  Qt::Key key = Qt::Key_Return;

 private:
  void Answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal->property("answered").toBool()) return;
    if (auto* correction = qobject_cast<CorrectionDialog*>(modal)) {
      correction->setProperty("answered", true);
      SeenBox box{correction->windowTitle(), correction->WrittenText(), QMessageBox::NoIcon,
                  {correction->OkButton->text()}};
      box.diagnosis = correction->DiagnosisText();
      box.tableHeading = correction->TableHeading();
      box.table = correction->TableLines();
      for (int row = 0; row < box.table.size(); ++row)
        if (box.table[row].startsWith(u'▶')) box.askedRowBold = correction->RowLabel(row)->font().bold();
      box.textPixels = correction->Text->font().pixelSize();
      seen.append(box);
      QTest::keyClick(correction, key);
      return;
    }
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) return;
    box->setProperty("answered", true);
    QStringList buttons;
    for (QAbstractButton* button : box->buttons()) buttons << button->text();
    seen.append({box->windowTitle(), box->text(), box->icon(), buttons});
    for (QAbstractButton* button : box->buttons()) {
      if (!press.isEmpty() && button->text() == press) {
        press.clear();
        button->click();
        return;
      }
    }
    QTest::keyClick(box, key);
  }

  QTimer poll_;
};

}  // namespace verbatelle
