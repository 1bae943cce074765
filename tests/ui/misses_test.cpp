// After a miss, on the real widgets: the correction with the verb's table, the pass button,
// leaving a quiz, the review of the misses on the start screen and the replay round.
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "tests/support/screen_fixture.h"
#include "ui/review_window.h"
#include "ui/unit1.h"
#include "ui/unit2.h"

namespace verbatelle {

namespace {

QString Faux(const QString& correction) {
  return QStringLiteral("Faux !\nLa réponse était : \" ") + correction + QStringLiteral(" \" !");
}

}  // namespace

class MissesTest : public QObject, public ScreenFixture {
  Q_OBJECT

 private:
  // Runs `steps` once `button` has opened a modal window; should the steps leave the quiz
  // screen or the review up, they are closed so the modal loops end.
  void WhileOpen(QAbstractButton* button, const std::function<void()>& steps) {
    bool ran = false;
    QTimer::singleShot(0, form1_.get(), [&] {
      ran = true;
      steps();
      if (form2_->isVisible()) form2_->done(QDialog::Rejected);
      if (auto* review = form1_->findChild<ReviewWindow*>(); review && review->isVisible())
        review->done(QDialog::Rejected);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(ran);
  }
  void WithQuizScreen(const std::function<void()>& steps) { WhileOpen(form1_->Button1, steps); }

  // Runs `steps` once the quiz screen is up and in front, later on.
  void WhenQuizScreenIsUp(const std::function<void()>& steps) {
    auto* poll = new QTimer(form1_.get());
    connect(poll, &QTimer::timeout, poll, [this, poll, steps] {
      if (QApplication::activeModalWidget() != form2_) return;
      poll->stop();
      poll->deleteLater();
      steps();
      if (form2_->isVisible()) form2_->done(QDialog::Rejected);
    });
    poll->start(10);
  }

  void Type(const QString& text) {
    QTRY_COMPARE(QApplication::focusWidget(), form2_->Edit1);
    for (const QChar letter : text)
      QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                          QString(letter), Qt::NoModifier);
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTRY_COMPARE(QApplication::focusWidget(), form2_->Edit1);
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
  void Answer(const QString& typed) {
    Type(typed);
    Press(Qt::Key_Return);
  }
  QString AnswerOfTheQuestion() {
    return QString::fromStdU16String(form2_->CurrentQuiz().State().Accepted1);
  }

  // A présent quiz of twenty questions, person = place mod 6; the places in `wrong` are
  // answered "zzz", those in `passed` with the pass button, the others right.
  void WholeQuiz(const QList<int>& wrong, const QList<int>& passed = {}) {
    for (int place = 0; place < 20; ++place) random_->Ask(DistinctVerbs[place], place % 6);
    WithQuizScreen([&] {
      for (int place = 0; place < 20; ++place) {
        if (passed.contains(place))
          QTest::mouseClick(form2_->PassButton, Qt::LeftButton);
        else
          Answer(wrong.contains(place) ? QStringLiteral("zzz") : AnswerOfTheQuestion());
      }
      QVERIFY(!form2_->isVisible());
    });
  }

 private slots:
  void initTestCase() { QApplication::setApplicationName(QStringLiteral("Verbatelle")); }

  void init() { QVERIFY(OpenScreens()); }
  void cleanup() { CloseScreens(); }

  // The written text first, then what went wrong, then the verb's table with the asked row
  // marked and the typed form beside its own row; Escape closes it as Enter does.
  void correctionShowsTheTable() {
    random_->Ask(u"préférer", Person::Nous);
    random_->Ask(u"venir", Person::Il);
    random_->Ask(u"finir", Person::Je);
    WithQuizScreen([&] {
      Answer(QStringLiteral("préférez"));
      QCOMPARE(boxes_->seen.size(), 1);
      const SeenBox& box = boxes_->seen[0];
      QCOMPARE(box.caption, QStringLiteral("Verbatelle"));
      QCOMPARE(box.text, Faux(QStringLiteral("préférons")));
      QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
      QCOMPARE(box.diagnosis, QStringLiteral("« préférez » est la forme de « vous »."));
      QCOMPARE(box.tableHeading, QStringLiteral("préférer — Présent de l'indicatif"));
      QCOMPARE(box.table,
               (QStringList{"je préfère", "tu préfères", "il préfère", "▶ nous préférons",
                            "vous préférez ◀ ta réponse", "ils préfèrent"}));
      QVERIFY(box.askedRowBold);
      QVERIFY(box.textPixels >= 19);
      QCOMPARE(form2_->Label1->text(), QStringLiteral("Question n°2"));

      // Escape closes it too, and the keyboard is back in the answer box.
      boxes_->key = Qt::Key_Escape;
      Answer(QStringLiteral("vien"));
      QCOMPARE(boxes_->seen.size(), 2);
      QCOMPARE(boxes_->seen[1].text, Faux(QStringLiteral("vient")));
      QCOMPARE(boxes_->seen[1].table[2], QStringLiteral("▶ il vient"));
      QTRY_COMPARE(QApplication::focusWidget(), form2_->Edit1);
      QCOMPARE(form2_->Label1->text(), QStringLiteral("Question n°3"));
      QVERIFY(form2_->isVisible());
    });
  }

  // Spaces pasted from a web page or typed never reach the answer box, so the correction shows
  // the typed form where it belongs and never an answer that looks like the right one.
  void pastedSpacesAreDropped() {
    random_->Ask(u"finir", Person::Je);
    random_->Ask(u"lire", Person::Je);
    WithQuizScreen([&] {
      QTRY_COMPARE(QApplication::focusWidget(), form2_->Edit1);
      QApplication::clipboard()->setText(QStringLiteral("\u00A0fi\u2009nit\u202F\t"));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
      QCOMPARE(form2_->Edit1->text(), QStringLiteral("finit"));
      QCOMPARE(form2_->Edit1->cursorPosition(), 5);
      Type(QStringLiteral("\u00A0\u3000"));
      QCOMPARE(form2_->Edit1->text(), QStringLiteral("finit"));
      Press(Qt::Key_Return);
      QCOMPARE(boxes_->seen.size(), 1);
      QCOMPARE(boxes_->seen[0].text, Faux(QStringLiteral("finis")));
      QCOMPARE(boxes_->seen[0].table[2], QStringLiteral("il finit ◀ ta réponse"));

      // Pasted between letters, with the cursor kept after the pasted text.
      QTRY_COMPARE(QApplication::focusWidget(), form2_->Edit1);
      form2_->Edit1->setText(QStringLiteral("lt"));
      form2_->Edit1->setCursorPosition(1);
      QApplication::clipboard()->setText(QStringLiteral("\u00A0i\u2009"));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
      QCOMPARE(form2_->Edit1->text(), QStringLiteral("lit"));
      QCOMPARE(form2_->Edit1->cursorPosition(), 2);
    });
  }

  // The dialog itself: text above the diagnosis above the table, nothing clipped, OK focused.
  void correctionDialogLayout() {
    const Question question{u"payer", Tense::Present, Person::Je, u"paie/paye"};
    Correction correction{question,
                          u"paies",
                          false,
                          {u"paie", u"paye"},
                          {u"paie", u"paye"},
                          u"Faux !\nLa réponse était : \" paie ou paye \" !",
                          u"« paies » est la forme de « tu ».",
                          DiagnosisKind::OtherPerson,
                          CorrectionTableFor(question, u"paies"),
                          u""};
    CorrectionDialog dialog(correction);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.Text->geometry().bottom() < dialog.Diagnosis->geometry().top());
    QVERIFY(dialog.Diagnosis->geometry().bottom() < dialog.Heading->geometry().top());
    QVERIFY(dialog.Heading->geometry().bottom() < dialog.RowLabel(0)->geometry().top());
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
      QVERIFY2(dialog.rect().contains(label->geometry()), qPrintable(label->objectName()));
      QVERIFY2(label->width() >= label->minimumSizeHint().width(), qPrintable(label->objectName()));
    }
    QCOMPARE(dialog.TableLines()[0], QStringLiteral("▶ je paie ou paye"));
    QCOMPARE(dialog.TableLines()[1], QStringLiteral("tu paies ou payes ◀ ta réponse"));
    QVERIFY(dialog.RowLabel(0)->font().bold());
    QVERIFY(!dialog.RowLabel(1)->font().bold());
    QVERIFY(dialog.RowLabel(1)->font().pixelSize() >= 19);
    QVERIFY(dialog.OkButton->isDefault());
    QTRY_COMPARE(QApplication::focusWidget(), dialog.OkButton);
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
  }

  // A right answer keeps the plain box, and a wrong one without a finding hides the line.
  void rightAnswerAndNoDiagnosis() {
    random_->Ask(u"finir", Person::Je);
    random_->Ask(u"avoir", Person::Je);
    random_->Ask(u"lire", Person::Je);
    WithQuizScreen([&] {
      Answer(QStringLiteral("finis"));
      Answer(QStringLiteral("zzz"));
      QCOMPARE(boxes_->seen.size(), 2);
      QCOMPARE(boxes_->seen[0].text, QStringLiteral("Juste !"));
      QVERIFY(boxes_->seen[0].table.isEmpty());
      QCOMPARE(boxes_->seen[1].text, Faux(QStringLiteral("ai")));
      QCOMPARE(boxes_->seen[1].diagnosis, QString());
      QCOMPARE(boxes_->seen[1].table.first(), QStringLiteral("▶ j'ai"));
    });
  }

  // "Je ne sais pas", by its button or Ctrl+Enter: corrected as a miss, the score unchanged.
  void passButton() {
    QPushButton* pass = form2_->PassButton;
    QCOMPARE(pass->text(), QStringLiteral("Je ne sais pas"));
    QCOMPARE(pass->geometry(), QRect(536, 480, 160, 33));
    QVERIFY(pass->width() >= pass->sizeHint().width());
    QVERIFY(pass->font().pixelSize() == 19);
    for (QWidget* written :
         {static_cast<QWidget*>(form2_->Edit1), static_cast<QWidget*>(form2_->Button1),
          static_cast<QWidget*>(form2_->Label6), static_cast<QWidget*>(form2_->Label7)})
      QVERIFY(!pass->geometry().intersects(written->geometry()));
    QVERIFY(pass->geometry().bottom() < 566);
    QVERIFY(pass->toolTip().contains(QStringLiteral("Ctrl+Entrée")));
    QVERIFY(!pass->accessibleName().isEmpty());

    random_->Ask(u"payer", Person::Je);
    random_->Ask(u"finir", Person::Nous);
    random_->Ask(u"lire", Person::Je);
    WithQuizScreen([&] {
      QTest::mouseClick(form2_->PassButton, Qt::LeftButton);
      QCOMPARE(boxes_->seen.size(), 1);
      QCOMPARE(boxes_->seen[0].text, Faux(QStringLiteral("paie ou paye")));
      QCOMPARE(boxes_->seen[0].table.first(), QStringLiteral("▶ je paie ou paye"));
      QCOMPARE(form2_->Label1->text(), QStringLiteral("Question n°2"));
      QCOMPARE(form2_->Label2->text(), QStringLiteral("Score : 0/20"));

      Type(QStringLiteral("fin"));
      Press(Qt::Key_Return, Qt::ControlModifier);
      QTRY_COMPARE(boxes_->seen.size(), 2);
      QCOMPARE(boxes_->seen[1].text, Faux(QStringLiteral("finissons")));
      QCOMPARE(form2_->Label1->text(), QStringLiteral("Question n°3"));
      QTRY_COMPARE(QApplication::focusWidget(), form2_->Edit1);
      QVERIFY(form2_->Edit1->text().isEmpty());
      const auto& misses = form2_->CurrentQuiz().State().Misses;
      QCOMPARE(misses.size(), size_t(2));
      QVERIFY(misses[0].passed && misses[1].passed);
    });
  }

  // Escape or the close button mid-quiz asks « Abandonner ce quiz ? »: Non (the default) keeps
  // the quiz, Oui ends it and keeps its misses for the review.
  void leavingAQuizAsksFirst() {
    random_->Ask(u"finir", Person::Je);
    random_->Ask(u"lire", Person::Je);
    random_->Ask(u"dire", Person::Je);
    WithQuizScreen([&] {
      Answer(QStringLiteral("zzz"));
      Press(Qt::Key_Escape);
      QCOMPARE(boxes_->seen.size(), 2);
      const SeenBox& question = boxes_->seen[1];
      QCOMPARE(question.caption, QStringLiteral("Verbatelle"));
      QCOMPARE(question.text, QStringLiteral("Abandonner ce quiz ?"));
      QCOMPARE(question.icon, QMessageBox::Question);
      QCOMPARE(question.buttons, (QStringList{QStringLiteral("Oui"), QStringLiteral("Non")}));
      // Enter took the default answer, Non: the quiz goes on where it was.
      QVERIFY(form2_->isVisible());
      QCOMPARE(form2_->Label1->text(), QStringLiteral("Question n°2"));
      QTRY_COMPARE(QApplication::focusWidget(), form2_->Edit1);

      form2_->close();
      QCOMPARE(boxes_->seen.size(), 3);
      QVERIFY(form2_->isVisible());

      boxes_->press = QStringLiteral("Oui");
      Press(Qt::Key_Escape);
      QCOMPARE(boxes_->seen.size(), 4);
      QVERIFY(!form2_->isVisible());
    });
    QCOMPARE(form2_->result(), int(QDialog::Rejected));
    QVERIFY(form1_->ReviewButton->isVisible());
    QCOMPARE(form1_->ReviewButton->text(), QStringLiteral("Revoir mes erreurs (1)"));
  }

  // After the last answer nothing asks; a quiz without a miss leaves no review button.
  void quizWithoutAMissShowsNoReviewButton() {
    WholeQuiz({});
    QCOMPARE(boxes_->seen.size(), 21);
    QCOMPARE(boxes_->seen.last().text, QStringLiteral("Fini !\nScore final : 20/20"));
    for (const SeenBox& box : boxes_->seen)
      QVERIFY(box.text != QStringLiteral("Abandonner ce quiz ?"));
    QVERIFY(form1_->isVisible());
    QVERIFY(form1_->ReviewButton->isHidden());
  }

  // Misses leave "Revoir mes erreurs (n)" in free space on the start screen; the review lists
  // them; the replay asks exactly those on the quiz screen and ends with its own line.
  void reviewAndReplay() {
    WholeQuiz({3, 9}, {14});
    QCOMPARE(boxes_->seen.last().text, QStringLiteral("Fini !\nScore final : 17/20"));
    QPushButton* review = form1_->ReviewButton;
    QVERIFY(review->isVisible());
    QCOMPARE(review->text(), QStringLiteral("Revoir mes erreurs (3)"));
    QCOMPARE(review->accessibleName(), review->text());
    QVERIFY(review->width() >= review->sizeHint().width());
    QVERIFY(form1_->rect().contains(review->geometry()));
    for (QWidget* written :
         {static_cast<QWidget*>(form1_->Label1), static_cast<QWidget*>(form1_->Image1),
          static_cast<QWidget*>(form1_->RadioGroup1), static_cast<QWidget*>(form1_->Button1)})
      QVERIFY2(!review->geometry().intersects(written->geometry()),
               qPrintable(written->objectName()));
    QCOMPARE(form1_->Button1->geometry(), QRect(424, 336, 129, 73));
    QCOMPARE(form1_->Image1->geometry(), QRect(408, 136, 169, 145));

    // The replay order: place 0 takes the last miss, place 1 the first of the two left.
    random_->draws = {2, 0};
    QStringList asked;
    WhileOpen(review, [&] {
      auto* window = qobject_cast<ReviewWindow*>(QApplication::activeModalWidget());
      QVERIFY(window);
      QCOMPARE(window->Heading->text(), QStringLiteral("3 erreurs à revoir :"));
      QCOMPARE(window->Table->rowCount(), 3);
      const auto cell = [&](int row, int column) {
        return window->Table->item(row, column)->text();
      };
      QCOMPARE(cell(0, 0), QStringLiteral("agir, nous, présent de l'indicatif"));
      QCOMPARE(cell(0, 1), QStringLiteral("\u2068zzz\u2069"));  // the learner's text isolated
      QCOMPARE(cell(0, 2), QStringLiteral("agissons"));
      QCOMPARE(cell(1, 0), QStringLiteral("nourrir, nous, présent de l'indicatif"));
      QCOMPARE(cell(2, 0), QStringLiteral("accomplir, il, présent de l'indicatif"));
      QCOMPARE(cell(2, 1), QStringLiteral("(je ne savais pas)"));
      QCOMPARE(cell(2, 2), QStringLiteral("accomplit"));
      QCOMPARE(window->Table->horizontalHeaderItem(3)->text(),
               QStringLiteral("Ce qui n'allait pas"));
      QVERIFY(window->ReplayButton->isDefault());
      QTRY_COMPARE(QApplication::focusWidget(), window->Table);
      QVERIFY(!window->Table->accessibleName().isEmpty());

      // Enter replays: the quiz screen comes up with the three questions, in their new order.
      WhenQuizScreenIsUp([&] {
        QCOMPARE(form2_->Label5->text(), QStringLiteral("Présent de l'indicatif"));
        for (int number = 1; number <= 3; ++number) {
          QCOMPARE(form2_->Label1->text(), QStringLiteral("Question n°%1").arg(number));
          QCOMPARE(form2_->Label2->text(), QStringLiteral("Score : %1/3").arg(number - 1));
          asked << form2_->Label4->text().section(u'"', 1, 1).trimmed();
          Answer(AnswerOfTheQuestion());
        }
        QVERIFY(!form2_->isVisible());
      });
      QTest::keyClick(window->Table, Qt::Key_Return);
    });
    QCOMPARE(asked, (QStringList{"accomplir", "nourrir", "agir"}));
    QCOMPARE(boxes_->seen.last().text, QStringLiteral("Révision terminée : 3/3"));
    QVERIFY(form1_->ReviewButton->isHidden());
    // The replay is a round of its own: the quiz's round ended on its score.
    QCOMPARE(test_->log.ended.size(), std::size_t(2));
    QCOMPARE(test_->log.ended[0].score, 17);
    QVERIFY(test_->log.ended[1].round != test_->log.ended[0].round);
  }

  // The review window closes with Escape and replays nothing; misses of a replay are the next
  // review's, and a new quiz clears them.
  void reviewClosesWithEscapeAndANewQuizClearsIt() {
    WholeQuiz({0, 1});
    QCOMPARE(form1_->ReviewButton->text(), QStringLiteral("Revoir mes erreurs (2)"));
    WhileOpen(form1_->ReviewButton, [&] {
      auto* window = qobject_cast<ReviewWindow*>(QApplication::activeModalWidget());
      QVERIFY(window);
      QTRY_COMPARE(QApplication::focusWidget(), window->Table);
      QTest::keyClick(window->Table, Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), window->ReplayButton);
      QTest::keyClick(window, Qt::Key_Escape);
      QVERIFY(!window->isVisible());
    });
    QVERIFY(!form2_->isVisible());
    QCOMPARE(form1_->ReviewButton->text(), QStringLiteral("Revoir mes erreurs (2)"));

    // A replay with one miss again.
    random_->draws = {0};
    WhileOpen(form1_->ReviewButton, [&] {
      WhenQuizScreenIsUp([&] {
        Answer(QStringLiteral("zzz"));
        Answer(AnswerOfTheQuestion());
      });
      QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return);
    });
    QCOMPARE(boxes_->seen.last().text, QStringLiteral("Révision terminée : 1/2"));
    QCOMPARE(form1_->ReviewButton->text(), QStringLiteral("Revoir mes erreurs (1)"));

    // A new quiz, left at once: nothing to review.
    random_->Ask(u"lire", 0);
    boxes_->press = QStringLiteral("Oui");
    WithQuizScreen([&] { form2_->close(); });
    QVERIFY(form1_->ReviewButton->isHidden());
  }

  // The start screen cannot shrink below its size; the quiz screen has a fixed size and no
  // maximise button.
  void windowSizes() {
    QCOMPARE(form1_->minimumSize(), QSize(597, 441));
    form1_->resize(300, 200);
    QCOMPARE(form1_->size(), QSize(597, 441));
    QCOMPARE(form2_->minimumSize(), QSize(831, 606));
    QCOMPARE(form2_->maximumSize(), QSize(831, 606));
    QVERIFY(!(form2_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form2_->windowFlags() & Qt::WindowCloseButtonHint);
  }
};

}  // namespace verbatelle

QTEST_MAIN(verbatelle::MissesTest)
#include "misses_test.moc"
