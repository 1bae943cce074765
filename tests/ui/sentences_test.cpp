// « Dans des phrases » by keys alone: chosen in « Choisir mon entraînement… », then a round on
// the real quiz screen: the sentence asked with its blank and no tense named, a wrong tense told
// by the sentence's clue with the sentence completed, a right answer beside it.
#include "quiz/sentences.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "quiz/learner_plan.h"
#include "tests/support/recording_view.h"
#include "tests/support/screen_fixture.h"
#include "ui/correction_dialog.h"
#include "ui/plan_window.h"

namespace verbatelle {

namespace {

// Scans the sentence bank in stored order and returns the first sentence whose text begins with
// `start`; if none does it throws, so a reworded sentence makes the test fail at once instead of
// asking something else.
const Sentence& SentenceStarting(std::u16string_view start) {
  for (const Sentence& sentence : Sentences().sentences)
    if (sentence.text.starts_with(start)) return sentence;
  throw std::invalid_argument("no such sentence");
}

// Asks the sentence in the first tense it lists, with the person derived from its subject for that
// tense, and carries the sentence id so the answer log can point back to it; the sentence must
// list at least one tense.
PlannedQuestion Planned(const Sentence& sentence) {
  const int tense = sentence.tenses.front();
  return {sentence.infinitive, tense, SentencePerson(sentence.subject, tense), sentence.id};
}

}  // namespace

class SentencesTest : public QObject, public ScreenFixture {
  Q_OBJECT

 private:
  // A round of two: « Bien que tu ___ (venir) de loin… », then « Il faut que nous ___ (faire)… ».
  static RoundPlan TwoSentences() {
    // Seed 1 makes the generated round repeatable; only its settings are kept, because the
    // questions are then replaced by two fixed sentences so the asked order never depends on the
    // draw.
    SeededRandom random(1);
    RoundPlan plan = SentenceRound({Tense::Subjunctive}, 2, random);
    plan.questions = {Planned(SentenceStarting(u"Bien que tu ___ (venir)")),
                      Planned(SentenceStarting(u"Il faut que nous ___ (faire)"))};
    return plan;
  }

 private slots:
  void init() { QVERIFY(OpenScreens()); }
  void cleanup() { CloseScreens(); }

  void chosenInThePlanWindowByKeyboard() {
    LearnerPlanChoice start = DefaultPlanChoice();
    start.tenses = {Tense::Subjunctive};
    PlanWindow window(start);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Tabs forward until the random-choice button has the focus, giving up after 60 steps so a
    // focus chain that never reaches it ends the loop and the next check fails.
    for (int step = 0; step < 60 && window.focusWidget() != window.RandomButton; ++step)
      QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
    QCOMPARE(window.focusWidget(), window.RandomButton);
    // Two Right presses move the checked option two steps along its group, which must land on «
    // Dans des phrases »; Return then accepts the window.
    QTest::keyClick(window.focusWidget(), Qt::Key_Right);
    QTest::keyClick(window.focusWidget(), Qt::Key_Right);
    QVERIFY(window.SentencesButton->isChecked());
    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QVERIFY(window.StartRequested());
    QCOMPARE(window.Choice().choosing, PlanChoosing::Sentences);
    // A window reopened from the accepted choice must show the same option checked, so the choice
    // survives a round trip.
    PlanWindow again(window.Choice());
    QVERIFY(again.SentencesButton->isChecked());
  }

  void aRoundByKeysWithAWrongTenseToldByItsClue() {
    const RoundPlan plan = TwoSentences();
    const bool ran = WithQuizScreen(
        [&] { form2_->Run(plan); },
        [&] {
          QCOMPARE(form2_->Label5->text(), QStringLiteral("Quel temps ? À toi de le trouver"));
          QCOMPARE(form2_->PlanLabel->text(), QStringLiteral("Dans des phrases"));
          QCOMPARE(form2_->Label4->text(),
                   QStringLiteral("Bien que tu ___ (venir) de loin, tu n'es jamais en retard."));
          // The sentence label's right edge must lie inside the screen, so a long sentence is not
          // cut off.
          QVERIFY(form2_->Label4->geometry().right() < form2_->width());
          // "viens" is the indicative, so it is judged wrong and opens the one correction;
          // "fassions" is right, which gives the final score of 1/2.
          Type(QStringLiteral("viens"));
          Key(Qt::Key_Return);
          QTRY_COMPARE(boxes_->seen.size(), 1);
          QCOMPARE(form2_->Label5->text(), QStringLiteral("Quel temps ? À toi de le trouver"));
          QVERIFY(form2_->Label4->text().startsWith(QStringLiteral("Il faut que nous ___")));
          Type(QStringLiteral("fassions"));
          Key(Qt::Key_Return);
          QTRY_VERIFY(!form2_->isVisible());
        });
    QVERIFY(ran);
    // Two boxes in all: the correction for the first sentence, then the closing score.
    QCOMPARE(boxes_->seen.size(), 2);
    const SeenBox& correction = boxes_->seen[0];
    QCOMPARE(correction.diagnosis,
             QStringLiteral("Après « bien que », on emploie le subjonctif : « viennes »"));
    QCOMPARE(correction.sentence,
             QStringLiteral("Bien que tu viennes de loin, tu n'es jamais en retard."));
    QCOMPARE(correction.tableHeading, QStringLiteral("venir — Subjonctif présent"));
    QVERIFY(correction.table.contains(QStringLiteral("▶ que tu viennes")));
    QCOMPARE(boxes_->seen[1].text, QStringLiteral("Fini !\nScore final : 1/2"));
    // One record per question; the first names its sentence and is diagnosed as a wrong tense in a
    // sentence.
    QCOMPARE(test_->log.records.size(), std::size_t{2});
    QCOMPARE(test_->log.records[0].sentence, SentenceStarting(u"Bien que tu ___ (venir)").id);
    QCOMPARE(test_->log.records[0].diagnosis, DiagnosisKind::SentenceTense);
  }

  // With VERBATELLE_SCREENSHOTS=DIR: a sentence asked and its correction as pictures.
  void screenshots() {
    const QString directory = qEnvironmentVariable("VERBATELLE_SCREENSHOTS");
    // Runs only when the variable names a folder; otherwise it is skipped, never failed.
    if (directory.isEmpty()) QSKIP("VERBATELLE_SCREENSHOTS names no directory");
    const RoundPlan plan = TwoSentences();
    WithQuizScreen([&] { form2_->Run(plan); },
                   [&] {
                     Type(QStringLiteral("viens"));
                     QVERIFY(form2_->grab().save(directory + "/sentence-question.png"));
                   });
    // The correction picture comes from a separate quiz on a recording view, with the same seed
    // and plan, whose single recorded correction is shown in a real correction dialog.
    RecordingView view;
    SeededRandom random(1);
    TestSession test(random);
    Quiz quiz(view, test.session);
    QVERIFY(quiz.Start(plan));
    view.answer = u"viens";
    quiz.SubmitAnswer();
    QCOMPARE(view.corrections.size(), size_t(1));
    CorrectionDialog dialog(view.corrections[0]);
    dialog.show();
    QVERIFY(dialog.grab().save(directory + "/sentence-correction.png"));
  }
};

}  // namespace verbatelle

QTEST_MAIN(verbatelle::SentencesTest)
#include "sentences_test.moc"
