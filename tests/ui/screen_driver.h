// What the screen tests need around the real widgets: scripted chance, and a hand that
// answers every message box the program opens.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "quiz.h"
#include "scripted_random.h"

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
};

// Watches for message boxes; records each one and presses Enter on it, as a learner would.
class BoxAnswerer : public QObject {
 public:
  BoxAnswerer() {
    connect(&poll_, &QTimer::timeout, this, &BoxAnswerer::Answer);
    poll_.start(5);
  }

  QList<SeenBox> seen;

 private:
  void Answer() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box->property("answered").toBool()) return;
    box->setProperty("answered", true);
    QStringList buttons;
    for (QAbstractButton* button : box->buttons()) buttons << button->text();
    seen.append({box->windowTitle(), box->text(), box->icon(), buttons});
    QTest::keyClick(box, Qt::Key_Return);
  }

  QTimer poll_;
};

}  // namespace verbatelle
