// Closing any window at any moment: the quiz screen mid-quiz or mid-replay (the leaving
// confirmed or refused), the question « Abandonner ce quiz ? » itself, a correction, a message,
// the round's end, the review. Whatever is closed, the start screen comes back usable, the
// review keeps what the round left, and the next quiz starts afresh.
//
// Each row is a script of steps; each step names the window it waits for (the one on top) and
// what the learner does there. The steps run from a timer, so that the screens' own modal loops
// run as they do for a learner; a "Juste !" that no step waits for is answered with Enter.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "quiz/review.h"
#include "tests/support/screen_fixture.h"
#include "ui/correction_dialog.h"
#include "ui/review_window.h"
#include "ui/unit1.h"
#include "ui/unit2.h"

namespace verbatelle {

namespace {

// The window on top, as the learner sees it.
enum class Window { Start, Quiz, Correction, Question, Message, Review };

const char* WindowName(Window window) {
  switch (window) {
    case Window::Start: return "the start screen";
    case Window::Quiz: return "the quiz screen";
    case Window::Correction: return "a correction";
    case Window::Question: return "« Abandonner ce quiz ? » or « Abandonner cette révision ? »";
    case Window::Message: return "a message";
    case Window::Review: return "the review";
  }
  return "";
}

// The question of a quiz, and of a replay.
const QStringList LeaveQuestions = {QStringLiteral("Abandonner ce quiz ?"),
                                    QStringLiteral("Abandonner cette révision ?")};

}  // namespace

class ClosingTest : public QObject, public ScreenFixture {
  Q_OBJECT

 private:
  // One thing the learner does, once `window` is on top.
  struct Step {
    Window window;
    std::function<void()> action;
    QString what;
    // For a message: the words it must hold before the step runs.
    QString message = {};
  };

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  // A step is queued and has not started yet.
  bool pending_ = false;
  QElapsedTimer waiting_;
  QString failure_;
  QTimer poll_;

  static Window TopWindow() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return Window::Start;
    if (qobject_cast<CorrectionDialog*>(modal)) return Window::Correction;
    if (qobject_cast<ReviewWindow*>(modal)) return Window::Review;
    if (qobject_cast<TForm2*>(modal)) return Window::Quiz;
    if (auto* box = qobject_cast<QMessageBox*>(modal))
      return LeaveQuestions.contains(box->text()) ? Window::Question : Window::Message;
    return Window::Message;
  }

  // Runs the next step once its window is on top. The step runs from a fresh event, so the
  // modal loop it may open leaves this timer free to drive the windows above it.
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (pending_ || (modal && !modal->isVisible())) return;
    const Window top = TopWindow();
    if (next_ < steps_.size() && failure_.isEmpty() && waiting_.elapsed() > 10000)
      Fail(QStringLiteral("step %1 (%2) waited for %3; on top: %4")
               .arg(next_)
               .arg(steps_[next_].what, QString::fromUtf8(WindowName(steps_[next_].window)),
                    QString::fromUtf8(WindowName(top))));
    if (!failure_.isEmpty()) {
      // Unwind whatever is still open, leaving no modal loop behind.
      if (auto* box = qobject_cast<QMessageBox*>(modal))
        box->done(QMessageBox::Yes);
      else if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->done(QDialog::Rejected);
      return;
    }
    if (next_ >= steps_.size()) return;
    const Step& step = steps_[next_];
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (top != step.window || (box && !box->text().contains(step.message))) {
      if (box && box->text() == QStringLiteral("Juste !") && !step.message.contains(box->text()) &&
          !box->property("answered").toBool()) {
        box->setProperty("answered", true);
        QTest::keyClick(box, Qt::Key_Return);
      }
      return;
    }
    ++next_;
    pending_ = true;
    waiting_.restart();
    QTimer::singleShot(0, this, [this, action = step.action] {
      pending_ = false;
      action();
    });
  }

  void Fail(const QString& message) {
    if (failure_.isEmpty()) failure_ = message;
  }
  void Expect(bool holds, const QString& what) {
    if (!holds) Fail(QStringLiteral("step %1: %2").arg(next_).arg(what));
  }

  // ---- Steps -------------------------------------------------------------------------------

  // Starts a quiz from the start screen; its twenty questions are the twenty verbs.
  Step StartQuiz() {
    return {Window::Start,
            [this] {
              random_->draws.clear();
              for (int place = 0; place < 20; ++place)
                random_->Ask(DistinctVerbs[place], place % 6);
              QTest::mouseClick(form1_->Button1, Qt::LeftButton);
            },
            QStringLiteral("OK on the start screen")};
  }
  Step OpenReview() {
    return {Window::Start,
            [this] {
              Expect(form1_->ReviewButton->isVisible(), QStringLiteral("the review button shows"));
              random_->draws.clear();
              QTest::mouseClick(form1_->ReviewButton, Qt::LeftButton);
            },
            QStringLiteral("the review button")};
  }
  Step Answer(const QString& typed) {
    return {Window::Quiz,
            [this, typed] {
              form2_->Edit1->setText(typed);
              QTest::keyClick(form2_->Edit1, Qt::Key_Return);
            },
            QStringLiteral("answer \"%1\"").arg(typed)};
  }
  Step AnswerRight() {
    return {Window::Quiz,
            [this] {
              form2_->Edit1->setText(
                  QString::fromStdU16String(form2_->CurrentQuiz().State().Accepted1));
              QTest::keyClick(form2_->Edit1, Qt::Key_Return);
            },
            QStringLiteral("a right answer")};
  }
  Step AnswerWrong() { return Answer(QStringLiteral("zzz")); }
  Step AcceptCorrection() {
    return {Window::Correction,
            [] {
              qobject_cast<CorrectionDialog*>(QApplication::activeModalWidget())->OkButton->click();
            },
            QStringLiteral("OK on the correction")};
  }
  Step Replay() {
    return {Window::Review,
            [] {
              qobject_cast<ReviewWindow*>(QApplication::activeModalWidget())->ReplayButton->click();
            },
            QStringLiteral("replay the misses")};
  }
  // The window on top closed by its close button.
  Step Close(Window window) {
    return {window, [] { QApplication::activeModalWidget()->close(); },
            QStringLiteral("close %1").arg(QString::fromUtf8(WindowName(window)))};
  }
  Step Escape(Window window) {
    return {window, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); },
            QStringLiteral("Escape on %1").arg(QString::fromUtf8(WindowName(window)))};
  }
  // The button of that text pressed on the window on top.
  Step Press(Window window, const QString& text) {
    return {window,
            [this, text] {
              for (QPushButton* button :
                   QApplication::activeModalWidget()->findChildren<QPushButton*>())
                if (button->text() == text && button->isVisible()) return button->click();
              Fail(QStringLiteral("no button \"%1\"").arg(text));
            },
            QStringLiteral("press %1").arg(text)};
  }
  Step Leave(bool confirmed) {
    return Press(Window::Question, confirmed ? QStringLiteral("Oui") : QStringLiteral("Non"));
  }
  // The quiz screen shows this question number and score.
  Step ExpectQuiz(int number, const QString& score) {
    return {Window::Quiz,
            [this, number, score] {
              Expect(form2_->Label1->text() == QStringLiteral("Question n°%1").arg(number),
                     QStringLiteral("question %1, not %2").arg(number).arg(form2_->Label1->text()));
              Expect(form2_->Label2->text() == score,
                     QStringLiteral("%1, not %2").arg(score, form2_->Label2->text()));
            },
            QStringLiteral("look at the quiz screen")};
  }
  // Waits for the message that holds these words; a "Juste !" before it is answered.
  Step ExpectMessage(const QString& words) {
    return {Window::Message, [] {}, QStringLiteral("wait for \"%1\"").arg(words), words};
  }

  // Plays the steps from the start screen until they are all done and the start screen is
  // back on top.
  void Play(std::vector<Step> steps) {
    steps_ = std::move(steps);
    next_ = 0;
    pending_ = false;
    failure_.clear();
    waiting_.start();
    QTRY_VERIFY_WITH_TIMEOUT(
        (next_ == steps_.size() || !failure_.isEmpty()) && TopWindow() == Window::Start, 30000);
    QVERIFY2(failure_.isEmpty(), qPrintable(failure_));
  }

 private slots:
  void initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Verbatelle"));
    connect(&poll_, &QTimer::timeout, this, &ClosingTest::Poll);
    poll_.start(5);
  }

  // The steps answer the windows themselves: no hand on the boxes.
  void init() { QVERIFY(OpenScreens(false)); }

  void cleanup() {
    steps_.clear();
    next_ = 0;
    CloseScreens();
  }

  void closingAnyWindow_data() {
    QTest::addColumn<int>("row");
    for (int row = 0; row < RowCount(); ++row) QTest::newRow(RowName(row)) << row;
  }

  void closingAnyWindow() {
    QFETCH(int, row);
    int misses = 0;
    Play(RowSteps(row, misses));
    if (QTest::currentTestFailed()) return;

    // The start screen is back and usable; the review holds what the round left.
    QVERIFY(form1_->isVisible());
    QVERIFY(form1_->Button1->isEnabled());
    QVERIFY(!form2_->isVisible());
    QCOMPARE(Review().size(), std::size_t(misses));
    QCOMPARE(form1_->ReviewButton->isVisible(), misses > 0);
    if (misses > 0)
      QCOMPARE(form1_->ReviewButton->text(), QString::fromStdU16String(ReviewButtonText(misses)));
    form1_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form1_.get()));

    // The next quiz starts afresh: question 1, no point, an empty answer box.
    Play({StartQuiz(),
          {Window::Quiz,
           [this] {
             const QuizState& state = form2_->CurrentQuiz().State();
             Expect(form2_->Label1->text() == QStringLiteral("Question n°1"),
                    form2_->Label1->text());
             Expect(form2_->Label2->text() == QStringLiteral("Score : 0/20"),
                    form2_->Label2->text());
             Expect(form2_->Edit1->text().isEmpty(), QStringLiteral("an empty answer box"));
             Expect(state.Misses.empty() && Review().empty() && state.Plan.kind == RoundKind::Quiz,
                    QStringLiteral("a fresh quiz"));
           },
           QStringLiteral("look at the new quiz")},
          AnswerRight(),
          ExpectQuiz(2, QStringLiteral("Score : 1/20")),
          Close(Window::Quiz),
          Leave(true)});
  }

 private:
  // ---- The rows ----------------------------------------------------------------------------

  struct Row {
    const char* name;
    // The steps, and the misses the review keeps after them.
    std::function<std::vector<Step>(ClosingTest&)> steps;
    int misses;
  };

  // Nineteen right answers: the twentieth question is on the screen.
  std::vector<Step> NineteenRight() { return std::vector<Step>(19, AnswerRight()); }

  // A quiz left after two wrong answers, then the review's replay started.
  std::vector<Step> ReplayOfTwo() {
    return {StartQuiz(),        AnswerWrong(),
            AcceptCorrection(), AnswerWrong(),
            AcceptCorrection(), Close(Window::Quiz),
            Leave(true),        OpenReview(),
            Replay(),           ExpectQuiz(1, QStringLiteral("Score : 0/2"))};
  }

  static std::vector<Step> Joined(std::vector<Step> first, const std::vector<Step>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
  }

  const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {"the quiz screen at its first question, leaving confirmed",
         [](ClosingTest& t) {
           return std::vector<Step>{t.StartQuiz(), t.Close(Window::Quiz), t.Leave(true)};
         },
         0},
        {"the quiz screen after a miss, leaving confirmed",
         [](ClosingTest& t) {
           return std::vector<Step>{t.StartQuiz(), t.AnswerWrong(), t.AcceptCorrection(),
                                    t.Close(Window::Quiz), t.Leave(true)};
         },
         1},
        {"the quiz screen by Escape, leaving refused, then confirmed",
         [](ClosingTest& t) {
           return std::vector<Step>{t.StartQuiz(),
                                    t.AnswerRight(),
                                    t.Escape(Window::Quiz),
                                    t.Leave(false),
                                    t.ExpectQuiz(2, QStringLiteral("Score : 1/20")),
                                    t.Close(Window::Quiz),
                                    t.Leave(true)};
         },
         0},
        {"the question « Abandonner ce quiz ? » closed by its close button",
         [](ClosingTest& t) {
           return std::vector<Step>{t.StartQuiz(),
                                    t.AnswerWrong(),
                                    t.AcceptCorrection(),
                                    t.Close(Window::Quiz),
                                    t.Close(Window::Question),
                                    t.ExpectQuiz(2, QStringLiteral("Score : 0/20")),
                                    t.Close(Window::Quiz),
                                    t.Leave(true)};
         },
         1},
        {"a correction closed by its close button, then the quiz screen",
         [](ClosingTest& t) {
           return std::vector<Step>{t.StartQuiz(),
                                    t.AnswerWrong(),
                                    t.Close(Window::Correction),
                                    t.ExpectQuiz(2, QStringLiteral("Score : 0/20")),
                                    t.Close(Window::Quiz),
                                    t.Leave(true)};
         },
         1},
        {"a correction closed by Escape, then the quiz screen",
         [](ClosingTest& t) {
           return std::vector<Step>{t.StartQuiz(),
                                    t.AnswerWrong(),
                                    t.Escape(Window::Correction),
                                    t.ExpectQuiz(2, QStringLiteral("Score : 0/20")),
                                    t.Close(Window::Quiz),
                                    t.Leave(true)};
         },
         1},
        {"the empty answer's message closed, then the quiz screen",
         [](ClosingTest& t) {
           return std::vector<Step>{t.StartQuiz(),
                                    t.Answer(QString()),
                                    t.ExpectMessage(QStringLiteral("Tu dois saisir")),
                                    t.Close(Window::Message),
                                    t.ExpectQuiz(1, QStringLiteral("Score : 0/20")),
                                    t.Close(Window::Quiz),
                                    t.Leave(true)};
         },
         0},
        {"« Juste ! » closed by its close button, then the quiz screen",
         [](ClosingTest& t) {
           return std::vector<Step>{t.StartQuiz(),
                                    t.AnswerRight(),
                                    t.ExpectMessage(QStringLiteral("Juste !")),
                                    t.Close(Window::Message),
                                    t.ExpectQuiz(2, QStringLiteral("Score : 1/20")),
                                    t.Close(Window::Quiz),
                                    t.Leave(true)};
         },
         0},
        {"the last correction closed: the round's end, closed too",
         [](ClosingTest& t) {
           return Joined(Joined({t.StartQuiz()}, t.NineteenRight()),
                         {t.AnswerWrong(), t.Close(Window::Correction),
                          t.ExpectMessage(QStringLiteral("Fini !")), t.Close(Window::Message)});
         },
         1},
        {"the round's end closed by Escape",
         [](ClosingTest& t) {
           return Joined(Joined({t.StartQuiz()}, t.NineteenRight()),
                         {t.AnswerRight(), t.ExpectMessage(QStringLiteral("Fini !")),
                          t.Escape(Window::Message)});
         },
         0},
        {"the review closed by its close button",
         [](ClosingTest& t) {
           return std::vector<Step>{t.StartQuiz(),          t.AnswerWrong(), t.AcceptCorrection(),
                                    t.Close(Window::Quiz),  t.Leave(true),   t.OpenReview(),
                                    t.Close(Window::Review)};
         },
         1},
        {"the review closed by Escape",
         [](ClosingTest& t) {
           return std::vector<Step>{t.StartQuiz(),           t.AnswerWrong(), t.AcceptCorrection(),
                                    t.Close(Window::Quiz),   t.Leave(true),   t.OpenReview(),
                                    t.Escape(Window::Review)};
         },
         1},
        {"a replay at its first question, leaving confirmed",
         [](ClosingTest& t) {
           return Joined(t.ReplayOfTwo(), {t.Close(Window::Quiz), t.Leave(true)});
         },
         2},
        {"a replay by Escape after a right answer, leaving refused, then confirmed",
         [](ClosingTest& t) {
           return Joined(t.ReplayOfTwo(), {t.AnswerRight(), t.Escape(Window::Quiz), t.Leave(false),
                                           t.ExpectQuiz(2, QStringLiteral("Score : 1/2")),
                                           t.Escape(Window::Quiz), t.Leave(true)});
         },
         1},
        {"a replay's correction closed, then the quiz screen",
         [](ClosingTest& t) {
           return Joined(t.ReplayOfTwo(), {t.AnswerWrong(), t.Close(Window::Correction),
                                           t.ExpectQuiz(2, QStringLiteral("Score : 0/2")),
                                           t.Close(Window::Quiz), t.Leave(true)});
         },
         2},
        {"a replay's end closed by its close button",
         [](ClosingTest& t) {
           return Joined(t.ReplayOfTwo(), {t.AnswerRight(), t.AnswerWrong(), t.AcceptCorrection(),
                                           t.ExpectMessage(QStringLiteral("Révision terminée")),
                                           t.Close(Window::Message)});
         },
         1},
    };
    return rows;
  }
  int RowCount() { return static_cast<int>(Rows().size()); }
  const char* RowName(int row) { return Rows()[row].name; }
  std::vector<Step> RowSteps(int row, int& misses) {
    misses = Rows()[row].misses;
    return Rows()[row].steps(*this);
  }
};

}  // namespace verbatelle

QTEST_MAIN(verbatelle::ClosingTest)
#include "closing_test.moc"
