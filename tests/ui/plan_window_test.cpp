// « Choisir mon entraînement » by keyboard: tenses by mood, the verbs, the count and the way,
// and what the window hands back.
#include "ui/plan_window.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "engine/conjugate.h"
#include "quiz/learner_plan.h"

namespace verbatelle {

class PlanWindowTest : public QObject {
  Q_OBJECT

 private:
  // Tab from the focused control until `target` has the keyboard; fails after a full round.
  static bool TabTo(QWidget& window, QWidget* target) {
    for (int step = 0; step < 60; ++step) {
      if (window.focusWidget() == target) return true;
      QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
    }
    return false;
  }

  static QCheckBox* TenseBox(PlanWindow& window, int tense) {
    return window.findChild<QCheckBox*>(QStringLiteral("Tense%1").arg(tense));
  }

 private slots:
  void opensOnTheSavedPlan() {
    LearnerPlanChoice saved;
    saved.tenses = {Tense::PresentPerfect, Tense::Imperfect};
    saved.verbs = VerbSetKind::Irregular;
    saved.questionCount = 40;
    saved.choosing = PlanChoosing::Revision;
    PlanWindow window(saved);
    QCOMPARE(window.Choice(), saved);
    QVERIFY(window.Summary->text().contains(QStringLiteral("Passé composé et imparfait")));
  }

  // Passé composé and imparfait, the irregular verbs, twenty questions, by keys alone.
  void aPlanSetByKeyboard() {
    LearnerPlanChoice start;
    start.tenses = {Tense::Present};
    PlanWindow window(start);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.focusWidget(), TenseBox(window, Tense::Present));
    QTest::keyClick(window.focusWidget(), Qt::Key_Space);  // présent off
    QVERIFY(TabTo(window, TenseBox(window, Tense::PresentPerfect)));
    QTest::keyClick(window.focusWidget(), Qt::Key_Space);
    QVERIFY(TabTo(window, TenseBox(window, Tense::Imperfect)));
    QTest::keyClick(window.focusWidget(), Qt::Key_Space);
    QVERIFY(TabTo(window, window.VerbSetBox));
    while (window.Choice().verbs != VerbSetKind::Irregular)
      QTest::keyClick(window.VerbSetBox, Qt::Key_Down);
    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QVERIFY(window.StartRequested());
    const LearnerPlanChoice choice = window.Choice();
    QCOMPARE(choice.tenses, (std::vector<int>{Tense::PresentPerfect, Tense::Imperfect}));
    QCOMPARE(choice.verbs, VerbSetKind::Irregular);
    QCOMPARE(choice.questionCount, 20);
    QCOMPARE(choice.choosing, PlanChoosing::Random);
    const RoundPlan plan = RandomPlan(choice);
    QCOMPARE(plan.kind, RoundKind::Plan);
    QCOMPARE(plan.tenses, choice.tenses);
    QVERIFY(!plan.verbs.empty());
  }

  void nothingToStartWithoutATense() {
    LearnerPlanChoice start;
    start.tenses = {Tense::Present};
    PlanWindow window(start);
    TenseBox(window, Tense::Present)->setChecked(false);
    QVERIFY(!window.StartButton->isEnabled());
    QCOMPARE(window.Summary->text(), QStringLiteral("Choisis au moins un temps."));
  }

  void anOwnListIsCheckedAgainstTheLexicon() {
    LearnerPlanChoice start = DefaultPlanChoice();
    start.verbs = VerbSetKind::Own;
    PlanWindow window(start);
    QVERIFY(window.OwnListBox->isVisibleTo(&window));
    QVERIFY(!window.StartButton->isEnabled());
    window.OwnListBox->setPlainText(QStringLiteral("aimer\nmanjer, finir\nSe souvenir"));
    QVERIFY(window.OwnListReport->text().startsWith(QStringLiteral("3 verbes reconnus.")));
    QVERIFY(window.OwnListReport->text().contains(
        QString::fromUtf16(u"«\u00A0\u2068manjer\u2069\u00A0»")));
    // The nearest verbs come once the learner pauses.
    QTRY_VERIFY(window.OwnListReport->text().contains(QStringLiteral("manger")));
    QVERIFY(window.StartButton->isEnabled());
    QCOMPARE(window.Choice().ownVerbs.size(), std::size_t{3});
  }

  // A verb typed with its pronoun is kept whole, as the drill will ask it.
  void anOwnListKeepsTheReflexivePronoun() {
    LearnerPlanChoice start = DefaultPlanChoice();
    start.verbs = VerbSetKind::Own;
    PlanWindow window(start);
    window.OwnListBox->setPlainText(QStringLiteral("se taire\ns’asseoir\ns'en aller"));
    QVERIFY(window.OwnListReport->text().startsWith(QStringLiteral("3 verbes reconnus.")));
    QCOMPARE(window.Choice().ownVerbs,
             (std::vector<std::u16string>{u"se taire", u"s'asseoir", u"s'en aller"}));
    // Opened again on the saved plan, the list shows them as they were kept.
    PlanWindow again(window.Choice());
    QCOMPARE(again.OwnListBox->toPlainText(), QStringLiteral("se taire\ns'asseoir\ns'en aller"));
    QCOMPARE(again.Choice(), window.Choice());
  }

  // The report says how a word was read and what is near an unknown one; zero takes the singular.
  void theReportSaysHowEachWordWasRead() {
    LearnerPlanChoice start = DefaultPlanChoice();
    start.verbs = VerbSetKind::Own;
    PlanWindow window(start);
    window.OwnListBox->setPlainText(QStringLiteral("Vetir\nalé"));
    // No line breaks inside « » nor before « ; » and « : ». The nearest verbs come once the
    // learner pauses.
    QTRY_COMPARE(
        window.OwnListReport->text(),
        QString::fromUtf16(
            u"1 verbe reconnu. «\u00A0\u2068vetir\u2069\u00A0» est lu «\u00A0vêtir\u00A0». "
            u"«\u00A0\u2068alé\u2069\u00A0» n'est pas un verbe connu\u00A0; "
            u"peut-être\u00A0: aller."));
    window.OwnListBox->setPlainText(QStringLiteral("zzqxw"));
    QVERIFY2(window.OwnListReport->text().startsWith(QStringLiteral("0 verbe reconnu.")),
             qPrintable(window.OwnListReport->text()));
  }

  // For a model set only, a box adds the rare verbs of the whole lexicon.
  void theWholeLexiconIsTheLearnersChoice() {
    LearnerPlanChoice start = DefaultPlanChoice();
    start.verbs = VerbSetKind::Model;
    start.model = u"venir";
    PlanWindow window(start);
    QVERIFY(window.WholeLexiconBox->isEnabled());
    QVERIFY(!window.Choice().wholeLexicon);
    window.WholeLexiconBox->setChecked(true);
    QVERIFY(window.Choice().wholeLexicon);
    QVERIFY(window.Summary->text().contains(QStringLiteral("tout le lexique")));
    QCOMPARE(PlanWindow(window.Choice()).Choice(), window.Choice());
    window.VerbSetBox->setCurrentIndex(0);  // the usual verbs
    QVERIFY(!window.WholeLexiconBox->isEnabled());
    QVERIFY(!window.Choice().wholeLexicon);
  }

  void saveKeepsTheChoiceWithoutStarting() {
    PlanWindow window(DefaultPlanChoice());
    window.show();
    QTest::mouseClick(window.SaveButton, Qt::LeftButton);
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QVERIFY(!window.StartRequested());
    QCOMPARE(window.Choice(), DefaultPlanChoice());
  }

  // At any scale every caption shows whole: the window grows with its texts.
  void everyTextFits() {
    LearnerPlanChoice choice = DefaultPlanChoice();
    choice.verbs = VerbSetKind::Own;
    PlanWindow window(choice);
    window.OwnListBox->setPlainText(QStringLiteral("aimer\nmanjer"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
      QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
    for (QLabel* label : window.findChildren<QLabel*>())
      if (label->isVisible() && !label->wordWrap())
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
  }

  void escapeCancels() {
    PlanWindow window(DefaultPlanChoice());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
    QCOMPARE(window.result(), int(QDialog::Rejected));
  }
};

}  // namespace verbatelle

QTEST_MAIN(verbatelle::PlanWindowTest)
#include "plan_window_test.moc"
