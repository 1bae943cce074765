// The one fixture of the screen tests: both screens as the program builds them, on a session
// with scripted chance, a fake clock and a recording log, and a hand that answers every message
// box the program opens.
#pragma once

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "quiz/quiz.h"
#include "tests/support/scripted_random.h"
#include "tests/support/test_session.h"
#include "tests/support/test_verbs.h"
#include "ui/correction_dialog.h"
#include "ui/unit1.h"
#include "ui/unit2.h"

namespace verbatelle {

// The quiz's scripted draws; a screen test that scripts none lets the quiz draw 0.
class ScreenRandom : public ScriptedRandom {
 public:
  ScreenRandom() { throwWhenOut = false; }
};

// One miss as the correction and the review show it: « préférez » typed for « nous » of
// « préférer » in the présent.
inline Correction SampleCorrection() {
  Correction correction;
  correction.question = {u"préférer", Tense::Present, Person::Nous, u"préférons"};
  correction.typed = u"préférez";
  correction.markedForms = correction.accepted = {u"préférons"};
  correction.text = u"Faux !\nLa réponse était : \" préférons \" !";
  correction.table = CorrectionTableFor(correction.question, correction.typed);
  return correction;
}
inline std::vector<ReviewEntry> SampleReview() {
  return {{u"préférer, nous, présent de l'indicatif", u"préférez", u"préférons", u""}};
}

struct SeenBox {
  QString caption;
  QString text;
  QMessageBox::Icon icon;
  QStringList buttons;
  // A correction's further lines: what went wrong, the table's heading and rows, whether the
  // asked row is bold, and the pixel height of the written text.
  QString diagnosis = {};
  QString sentence = {};  // a sentence of « Dans des phrases », completed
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
      SeenBox box{correction->windowTitle(),
                  correction->WrittenText(),
                  QMessageBox::NoIcon,
                  {correction->OkButton->text()}};
      box.diagnosis = correction->DiagnosisText();
      box.sentence = correction->SentenceText();
      box.tableHeading = correction->TableHeading();
      box.table = correction->TableLines();
      for (int row = 0; row < box.table.size(); ++row)
        if (box.table[row].startsWith(u'▶'))
          box.askedRowBold = correction->RowLabel(row)->font().bold();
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

class ScreenFixture {
 protected:
  std::unique_ptr<ScreenRandom> random_;
  // The session both screens share, with a fake clock and a recording log.
  std::unique_ptr<TestSession> test_;
  std::unique_ptr<TForm1> form1_;
  TForm2* form2_ = nullptr;  // owned by form1_
  std::unique_ptr<BoxAnswerer> boxes_;

  // The start screen shown and active, the quiz screen hidden behind it; with `answerBoxes`, a
  // hand answers every message box.
  bool OpenScreens(bool answerBoxes = true) {
    MakeSession();
    form1_ = std::make_unique<TForm1>(test_->session);
    form2_ = new TForm2(test_->session, form1_.get());
    form1_->AttachQuizScreen(form2_);
    form1_->show();
    form1_->activateWindow();
    if (!QTest::qWaitForWindowActive(form1_.get())) return false;
    if (answerBoxes) boxes_ = std::make_unique<BoxAnswerer>();
    return true;
  }

  // The quiz screen alone, hidden, on the session, for tests of the answer box; a hand answers
  // every message box.
  std::unique_ptr<TForm2> QuizScreenAlone() {
    MakeSession();
    auto screen = std::make_unique<TForm2>(test_->session);
    boxes_ = std::make_unique<BoxAnswerer>();
    return screen;
  }

  void CloseScreens() {
    boxes_.reset();
    form1_.reset();
    form2_ = nullptr;
    test_.reset();
    random_.reset();
  }

  // The misses the last round left for the review.
  const std::vector<Miss>& Review() const { return test_->session.review; }

  QRadioButton* TenseItem(int index) const {
    return form1_->RadioGroup1->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)
        .value(index);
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

  // Types `text` into the answer box, which must have the keyboard, key by key; a letter beyond
  // ASCII comes as text, as from a French keyboard's dead keys.
  void Type(const QString& text) {
    QTRY_COMPARE(QApplication::focusWidget(), form2_->Edit1);
    for (const QChar letter : text) {
      if (letter.unicode() < 128)
        QTest::keyClicks(QApplication::focusWidget(), QString(letter));
      else
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                            QString(letter), Qt::NoModifier);
    }
  }

  // A key pressed on whatever has the keyboard, as a learner would; once a window closes, the
  // keyboard comes back to the one below a moment later.
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTRY_VERIFY(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

 private:
  void MakeSession() {
    QApplication::setApplicationName(QStringLiteral("Verbatelle"));
    random_ = std::make_unique<ScreenRandom>();
    test_ = std::make_unique<TestSession>(*random_);
  }
};

}  // namespace verbatelle
