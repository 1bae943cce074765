// What the screen tests need around the real widgets: scripted chance, and a hand that
// answers every message box the program opens.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <string_view>

#include "quiz.h"

namespace verbatelle {

// Hands out the draws it was given, in order; 0 once they run out.
class ScriptedRandom : public RandomSource {
 public:
  int RandomBelow(int n) override {
    if (draws.empty()) return 0;
    const int draw = draws.front();
    draws.pop_front();
    return draw % n;
  }
  void Reseed() override { ++reseeds; }

  // Scripts one présent question: the person, the verb's place in the pool, and for an -er
  // verb the one-in-three draw that lets it through.
  void Ask(std::u16string_view verb, int person) {
    draws.push_back(person);
    draws.push_back(PoolIndex(verb));
    if (verb.size() >= 2 && verb.substr(verb.size() - 2) == u"er") draws.push_back(0);
  }

  static int PoolIndex(std::u16string_view verb) {
    const auto& pool = VerbPool();
    for (size_t index = 0; index < pool.size(); ++index)
      if (pool[index] == verb) return static_cast<int>(index);
    qFatal("verb missing from the pool");
  }

  std::deque<int> draws;
  int reseeds = 0;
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
