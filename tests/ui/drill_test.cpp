// Rounds from plans on the real quiz screen, by keys alone: a mixed round of the passé composé
// and the imparfait (blanks kept between words in every tense, agreement, the tense line changing,
// one miss corrected with its table), « Juste ! » beside the answer against the written quiz's
// message, and the question each round asks before it is left.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "quiz/round_plan.h"
#include "tests/support/recording_view.h"
#include "tests/support/screen_fixture.h"

namespace verbatelle {

class DrillTest : public QObject, public ScreenFixture {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(OpenScreens()); }
  void cleanup() { CloseScreens(); }

  void aMixedRoundByKeys() {
    const RoundPlan plan = LearnerPlan(u"Passés", {Tense::PresentPerfect, Tense::Imperfect},
                                       {u"aller", u"finir", u"souvenir", u"prendre"}, 4);
    // Each question: the tense's place, the person, the verb's place.
    random_->draws = {0, Person::Nous, 0, 1, Person::Je, 1, 0, Person::Je, 2, 0, Person::Vous, 3};
    const struct {
      const char* tense;
      const char* typed;  // as keys: blanks included
      const char* inBox;  // what the box then holds
      bool right;
    } questions[] = {
        {"Passé composé", "sommes  allées", "sommes allées", true},
        {"Imparfait de l'indicatif", "finissais", "finissais", true},
        {"Passé composé", " me suis souvenue", "me suis souvenue", true},
        {"Passé composé", "avez prit", "avez prit", false},
    };
    const bool ran =
        WithQuizScreen([&] { form2_->Run(plan); },
                       [&] {
                         QCOMPARE(form2_->PlanLabel->text(), QStringLiteral("Passés"));
                         for (const auto& question : questions) {
                           QCOMPARE(form2_->Label5->text(), QString::fromUtf8(question.tense));
                           Type(QString::fromUtf8(question.typed));
                           QCOMPARE(form2_->Edit1->text(), QString::fromUtf8(question.inBox));
                           const qsizetype boxes = boxes_->seen.size();
                           Key(Qt::Key_Return);
                           if (question.right) {
                             QVERIFY(form2_->RightLabel->isVisible());
                             QCOMPARE(form2_->RightLabel->text(), QStringLiteral("Juste !"));
                             QCOMPARE(boxes_->seen.size(), boxes);  // no box to close
                           }
                         }
                         QTRY_VERIFY(!form2_->isVisible());
                       });
    QVERIFY(ran);
    QCOMPARE(boxes_->seen.size(), 2);
    const SeenBox& correction = boxes_->seen[0];
    QCOMPARE(correction.text, QStringLiteral("Faux !\nLa réponse était : \" avez pris \" !"));
    QCOMPARE(correction.tableHeading, QStringLiteral("prendre — Passé composé"));
    QVERIFY(correction.table.contains(QStringLiteral("▶ vous avez pris")));
    QCOMPARE(boxes_->seen[1].text, QStringLiteral("Fini !\nScore final : 3/4"));
  }

  // A plan round keeps the blank typed in a simple tense too: a passé composé typed for an
  // imparfait stays as typed and is corrected as a slip of tense.
  void aTenseSlipKeepsItsBlank() {
    const RoundPlan plan = LearnerPlan(u"Imparfait", {Tense::Imperfect}, {u"retenir"}, 1);
    random_->draws = {Person::Tu, 0};
    const bool ran = WithQuizScreen([&] { form2_->Run(plan); },
                                    [&] {
                                      QCOMPARE(form2_->Label7->text(),
                                               QStringLiteral("Indication : n'écris pas les "
                                                              "pronoms ! Exemple : n'écris pas \" "
                                                              "je contenais\" mais \"contenais\""));
                                      Type(QStringLiteral("as  retenu"));
                                      QCOMPARE(form2_->Edit1->text(), QStringLiteral("as retenu"));
                                      Key(Qt::Key_Return);
                                      QTRY_VERIFY(!form2_->isVisible());
                                    });
    QVERIFY(ran);
    QVERIFY(!boxes_->seen.isEmpty());
    QVERIFY2(boxes_->seen[0].diagnosis.contains(QStringLiteral("est au passé composé")),
             qPrintable(boxes_->seen[0].diagnosis));
  }

  // With VERBATELLE_SCREENSHOTS=DIR: a compound-tense question and its correction as pictures.
  void screenshots() {
    const QString directory = qEnvironmentVariable("VERBATELLE_SCREENSHOTS");
    if (directory.isEmpty()) QSKIP("VERBATELLE_SCREENSHOTS names no directory");
    const RoundPlan plan =
        LearnerPlan(u"Passés", {Tense::PresentPerfect, Tense::Imperfect}, {u"prendre"}, 1);
    random_->draws = {0, Person::Vous, 0};
    WithQuizScreen(
        [&] { form2_->Run(plan); },
        [&] {
          Type(QStringLiteral("avez prit"));
          QVERIFY(form2_->grab().save(directory + QStringLiteral("/compound-question.png")));
        });
    RecordingView view;
    ScriptedRandom random;
    random.draws = {0, Person::Vous, 0};
    TestSession test(random);
    Quiz quiz(view, test.session);
    QVERIFY(quiz.Start(plan));
    view.answer = u"avez prit";
    quiz.SubmitAnswer();
    QCOMPARE(view.corrections.size(), size_t(1));
    CorrectionDialog dialog(view.corrections[0]);
    dialog.show();
    QVERIFY(dialog.grab().save(directory + QStringLiteral("/compound-correction.png")));
  }

  // The written quiz keeps its « Juste ! » message; a replay says it beside the answer, which
  // goes after a moment.
  void aRightAnswerToldBesideItOrInAMessage() {
    random_->Ask(u"finir", Person::Nous);
    random_->Ask(u"lire", Person::Je);
    WithQuizScreen([&] { form2_->Run(WrittenQuiz(Tense::Present)); },
                   [&] {
                     Type(QStringLiteral("finissons"));
                     Key(Qt::Key_Return);
                     QTRY_COMPARE(boxes_->seen.size(), 1);
                     QCOMPARE(boxes_->seen[0].text, QStringLiteral("Juste !"));
                     QVERIFY(!form2_->RightLabel->isVisible());
                   });
    boxes_->seen.clear();
    const RoundPlan revision = RevisionPlan(
        {{u"finir", Tense::Present, Person::Nous}, {u"lire", Tense::Present, Person::Je}});
    WithQuizScreen([&] { form2_->Run(revision); },
                   [&] {
                     Type(QStringLiteral("finissons"));
                     Key(Qt::Key_Return);
                     QVERIFY(form2_->RightLabel->isVisible());
                     QCOMPARE(form2_->Label1->text(), QStringLiteral("Question n°2"));
                     QCOMPARE(form2_->Edit1->text(), QString());
                     QVERIFY(boxes_->seen.isEmpty());
                     QTRY_VERIFY_WITH_TIMEOUT(!form2_->RightLabel->isVisible(), 3000);
                   });
  }

  // Escape mid-round asks about that round.
  void leavingAsksAboutThatRound() {
    const struct {
      RoundPlan plan;
      QString question;
    } rows[] = {
        {WrittenQuiz(Tense::Present), QStringLiteral("Abandonner ce quiz ?")},
        {RevisionPlan({{u"finir", Tense::Present, Person::Nous}, {u"lire", 0, 0}}),
         QStringLiteral("Abandonner cette révision ?")},
        {LearnerPlan(u"Mes verbes", {Tense::Imperfect}, {u"finir", u"lire"}, 2),
         QStringLiteral("Abandonner cet entraînement ?")},
    };
    for (const auto& row : rows) {
      boxes_->seen.clear();
      boxes_->press = QStringLiteral("Oui");
      WithQuizScreen([&] { form2_->Run(row.plan); },
                     [&] {
                       QTRY_COMPARE(QApplication::focusWidget(), form2_->Edit1);
                       QTest::keyClick(form2_->Edit1, Qt::Key_Escape);
                       QTRY_VERIFY(!form2_->isVisible());
                     });
      QCOMPARE(boxes_->seen.size(), 1);
      QCOMPARE(boxes_->seen[0].text, row.question);
    }
  }
};

}  // namespace verbatelle

QTEST_MAIN(verbatelle::DrillTest)
#include "drill_test.moc"
