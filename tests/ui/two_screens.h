// Both screens as the program builds them, with scripted chance and a hand on the message
// boxes, for tests that drive them by keyboard and read them through accessibility.
#pragma once

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "tests/ui/screen_driver.h"
#include "ui/unit1.h"
#include "ui/unit2.h"

namespace verbatelle {

class TwoScreens {
 protected:
  std::unique_ptr<ScreenRandom> random_;
  std::unique_ptr<TForm1> form1_;
  TForm2* form2_ = nullptr;  // owned by form1_
  std::unique_ptr<BoxAnswerer> boxes_;

  // The start screen shown and active, the quiz screen hidden behind it.
  bool OpenScreens() {
    QApplication::setApplicationName(QStringLiteral("Verbatelle"));
    random_ = std::make_unique<ScreenRandom>();
    form1_ = std::make_unique<TForm1>();
    form2_ = new TForm2(*random_, form1_.get());
    form1_->AttachQuizScreen(form2_);
    form1_->show();
    form1_->activateWindow();
    if (!QTest::qWaitForWindowActive(form1_.get())) return false;
    boxes_ = std::make_unique<BoxAnswerer>();
    return true;
  }

  void CloseScreens() {
    boxes_.reset();
    form1_.reset();
    random_.reset();
  }

  QRadioButton* TenseItem(int index) const {
    return form1_->RadioGroup1->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).value(index);
  }

  // Runs `open`, which should bring up the quiz screen modally, and `steps` while it is up;
  // should the steps stop early, the screen is closed, asking nothing, so the modal loop ends.
  // False when the
  // quiz screen never came up.
  bool WithQuizScreen(const std::function<void()>& open, const std::function<void()>& steps) {
    bool fired = false;
    bool ran = false;
    QTimer::singleShot(0, form2_, [&] {
      fired = true;
      ran = form2_->isVisible();
      if (ran) steps();
      if (form2_->isVisible()) form2_->done(QDialog::Rejected);
    });
    open();
    for (int wait = 0; !fired && wait < 100; ++wait) QTest::qWait(10);
    return ran;
  }

  // A key pressed on whatever has the keyboard, as a learner would; once a window closes, the
  // keyboard comes back to the one below a moment later.
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTRY_VERIFY(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
};

}  // namespace verbatelle
