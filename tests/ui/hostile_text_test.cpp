// Hostile text from the learner: a word of 10,000 letters in the plan window's own list, an
// answer of 3,000 letters with a right-to-left override in the review. No window grows past the
// screen, the columns after a long answer stay in view, and the whole text is in the tooltip.
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

#include "quiz/learner_plan.h"
#include "quiz/review.h"
#include "ui/lookup_window.h"
#include "ui/plan_window.h"
#include "ui/review_window.h"

namespace verbatelle {

class HostileTextTest : public QObject {
  Q_OBJECT

  static QRect Screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }

  static void KeepsToTheScreen(QWidget& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    QVERIFY2(window.frameGeometry().width() <= Screen().width(),
             qPrintable(QStringLiteral("%1 px wide on a screen of %2")
                            .arg(window.frameGeometry().width())
                            .arg(Screen().width())));
    QVERIFY(window.frameGeometry().height() <= Screen().height());
  }

 private slots:
  void aLongWordInTheOwnListKeepsThePlanWindowOnTheScreen() {
    LearnerPlanChoice choice = DefaultPlanChoice();
    choice.verbs = VerbSetKind::Own;
    PlanWindow window(choice);
    const QString word(10000, QLatin1Char('z'));
    window.OwnListBox->setPlainText(QStringLiteral("aimer\n") + word + QStringLiteral("\nfinir"));
    KeepsToTheScreen(window);
    auto* report = window.findChild<QLabel*>(QStringLiteral("OwnListReport"));
    QVERIFY(report);
    QVERIFY(report->text().size() < 400);  // the word cut, the report readable
    QVERIFY(report->text().startsWith(QStringLiteral("2 verbes reconnus.")));
    QVERIFY(window.rect().contains(
        report->geometry().translated(report->parentWidget()->mapTo(&window, QPoint(0, 0)))));
  }

  // A right-to-left override in the word looked up stays inside its quotes: the sentence
  // around it keeps its order.
  void aRightToLeftWordKeepsTheLookUpSentenceInOrder_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("no such verb") << QStringLiteral("\u202Emanjer")
                                  << QStringLiteral(
                                         "« \u2068\u202Emanjer\u2069 » n'est pas un verbe connu.");
  }
  void aRightToLeftWordKeepsTheLookUpSentenceInOrder() {
    QFETCH(QString, typed);
    QFETCH(QString, sentence);
    LookupWindow window;
    KeepsToTheScreen(window);
    window.SearchBox->setText(typed);
    QVERIFY2(window.ShownText().contains(sentence), qPrintable(window.ShownText()));
  }

  void aLongAnswerIsCutInTheReviewAndWholeInItsTooltip() {
    const std::u16string typed = u"\u202E" + std::u16string(3000, u'a');
    const std::vector<ReviewEntry> entries = {
        {u"aimer, je, présent de l'indicatif", typed, u"aime", u"", false},
        {u"finir, nous, présent de l'indicatif", u"finissons", u"finissons", u"", false}};
    ReviewWindow window(entries);
    KeepsToTheScreen(window);
    QTableWidget* table = window.Table;
    const QString shown = table->item(0, 1)->text();
    QVERIFY(shown.size() <= 45);
    QVERIFY(shown.startsWith(QChar(0x2068)) && shown.endsWith(QChar(0x2069)));  // isolated
    QVERIFY(table->item(0, 1)->toolTip().contains(QString(3000, QLatin1Char('a'))));
    // The form and what went wrong are still in view beside it.
    const int last = table->columnCount() - 1;
    QVERIFY(table->columnViewportPosition(last) < table->viewport()->width());
  }
};

}  // namespace verbatelle

QTEST_MAIN(verbatelle::HostileTextTest)
#include "hostile_text_test.moc"
