// The whole program as main() builds it, on a temporary data folder: a quiz's answers kept from
// one run to the next and exported, the store's messages, « Ma révision » on a store of known
// answers with a miss coming back in the replay, and the learner's entries on the start screen.
#include "ui/app.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "progress/form_state.h"
#include "progress/store.h"
#include "quiz/answer_forms.h"
#include "quiz/random.h"
#include "tests/support/practice.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/test_session.h"
#include "ui/learner.h"
#include "ui/plan_window.h"
#include "ui/progress_models.h"
#include "ui/progress_window.h"
#include "ui/review_window.h"
#include "ui/unit1.h"
#include "ui/unit2.h"

namespace verbatelle {

namespace {

constexpr TimePoint Now = TimePoint(std::chrono::milliseconds(1'765'000'000'000));

// The answer to type for each question of a round, given the question's number from 0.
using Answers = std::function<QString(int question)>;

// The start screen's written controls, which no new entry may cover.
std::vector<QWidget*> WrittenControls(TForm1& form) {
  return {form.Label1, form.Image1, form.RadioGroup1, form.Button1, form.ReviewButton};
}

std::vector<QPushButton*> Entries(TForm1& form) {
  return {form.RevisionButton, form.PlanButton, form.ProgressButton, form.LookupButton};
}

}  // namespace

class AppTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder_;
  std::unique_ptr<RandomSource> random_ = MakeFixedSeedRandom(7);
  FakeClock clock_;
  std::unique_ptr<VerbatelleApp> app_;
  std::unique_ptr<BoxAnswerer> boxes_;

  AppOptions Options() const {
    AppOptions options;
    options.dataDirectory = folder_.path().toStdU16String();
    return options;
  }

  bool Start(const AppOptions& options) {
    app_ = std::make_unique<VerbatelleApp>(options, *random_, clock_);
    boxes_ = std::make_unique<BoxAnswerer>();
    app_->StartScreen().show();
    app_->StartScreen().activateWindow();
    // A message from the store may take the keyboard first.
    return QTest::qWaitForWindowExposed(&app_->StartScreen());
  }

  void Stop() {
    boxes_.reset();
    app_.reset();
  }

  // Opens a round with `open` and answers every question as `answers` says, the hand answering
  // each box; true when the quiz screen came up and closed at the end.
  bool PlayRound(const std::function<void()>& open, const Answers& answers) {
    TForm2& quiz = app_->QuizScreen();
    bool played = false;
    // A key's shortcut clicks its button a moment later: the hand waits for the quiz screen.
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, &quiz, [&] {
      if (!quiz.isVisible() || QApplication::activeModalWidget() != &quiz) return;
      watch.stop();
      for (int question = 0; quiz.isVisible(); ++question) {
        QTRY_VERIFY(!quiz.isVisible() || (QApplication::activeModalWidget() == &quiz &&
                                          QApplication::focusWidget() == quiz.Edit1));
        if (!quiz.isVisible()) break;
        quiz.Edit1->setText(answers(question));
        QTest::keyClick(quiz.Edit1, Qt::Key_Return);
      }
      played = true;
    });
    watch.start();
    open();
    for (int wait = 0; !played && wait < 2000; ++wait) QTest::qWait(10);
    return played && !quiz.isVisible();
  }

 private slots:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setApplicationName(QStringLiteral("Verbatelle"));
    QVERIFY(folder_.isValid());
  }

  void init() {
    QDir(folder_.path()).removeRecursively();
    QDir().mkpath(folder_.path());
    clock_.now = Now;
  }

  void cleanup() { Stop(); }

  // Twenty answers, the program closed and started again: all twenty are still there, the
  // export writes them, and the count of « Ma révision » has moved.
  void answersAreKeptFromOneRunToTheNext() {
    QVERIFY(Start(Options()));
    QTRY_VERIFY(!app_->StartScreen().RevisionButton->text().contains(QChar(0x2026)));
    const QString before = app_->StartScreen().RevisionButton->accessibleName();
    QVERIFY(PlayRound([&] { app_->StartScreen().Button1->click(); },
                      [](int) { return QStringLiteral("x"); }));
    Stop();

    clock_.now = Now + std::chrono::hours(24);
    QVERIFY(Start(Options()));
    QCOMPARE(app_->Store()->Attempts().size(), std::size_t{20});
    QCOMPARE(app_->Store()->Rounds().size(), std::size_t{1});
    QVERIFY(app_->StartScreen().RevisionButton->accessibleName() != before);
    Stop();

    const QString csv = folder_.filePath(QStringLiteral("answers.csv"));
    QProcess exporter;
    exporter.start(
        QStringLiteral(VERBATELLE_BINARY),
        {QStringLiteral("--export-progress"), csv, QStringLiteral("--data-dir"), folder_.path()});
    QVERIFY(exporter.waitForFinished(30000));
    QCOMPARE(exporter.exitCode(), 0);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count('\n'), 21);  // the heading and twenty answers
  }

  // « Revoir mes erreurs » comes back after a restart with the round's misses.
  void theMissesToReviewComeBackAfterARestart() {
    QVERIFY(Start(Options()));
    QVERIFY(PlayRound([&] { app_->StartScreen().Button1->click(); },
                      [](int) { return QStringLiteral("x"); }));
    std::set<std::tuple<std::u16string, int, int>> forms;
    for (const Miss& miss : app_->SessionOf().review)
      forms.insert({miss.question.verb, miss.question.tense, miss.question.person});
    const std::size_t missed = forms.size();
    QVERIFY(missed > 0);
    const QString button = app_->StartScreen().ReviewButton->text();
    Stop();
    QVERIFY(Start(Options()));
    QCOMPARE(app_->SessionOf().review.size(), missed);
    QVERIFY(app_->StartScreen().ReviewButton->isVisible());
    if (missed == 20) QCOMPARE(app_->StartScreen().ReviewButton->text(), button);
  }

  // --no-progress: the written start screen, and no file in the data folder.
  void noProgressReadsAndWritesNothing() {
    AppOptions options = Options();
    options.keepProgress = false;
    QVERIFY(Start(options));
    QVERIFY(!app_->Store());
    for (QPushButton* entry : Entries(app_->StartScreen())) QVERIFY(!entry->isVisible());
    QVERIFY(PlayRound([&] { app_->StartScreen().Button1->click(); },
                      [](int) { return QStringLiteral("x"); }));
    Stop();
    QVERIFY(QDir(folder_.path()).isEmpty());
  }

  // A file that is not a store: the learner is told once, in a plain box, when the start screen
  // is up, and the quiz that follows brings no second box about it.
  // Qt's own dialogs (choosing a file, « Remplacer ? ») speak French like every screen.
  void qtsOwnDialogsAreInFrench() {
    QVERIFY(InstallQtFrench());
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Save As"),
             QStringLiteral("Enregistrer sous"));
  }

  void aStoreMessageIsShownOnce() {
    QFile garbage(folder_.filePath(QString::fromLatin1(kStoreFileName)));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a database at all, just some text a learner saved by mistake\n");
    garbage.close();
    QVERIFY(Start(Options()));
    QTRY_COMPARE(boxes_->seen.size(), 1);
    QCOMPARE(boxes_->seen[0].caption, QStringLiteral("Verbatelle"));
    QCOMPARE(boxes_->seen[0].icon, QMessageBox::Information);
    QVERIFY(!boxes_->seen[0].text.isEmpty());
    QVERIFY(PlayRound([&] { app_->StartScreen().Button1->click(); },
                      [](int) { return QStringLiteral("x"); }));
    for (const SeenBox& box : boxes_->seen.mid(1)) QVERIFY(box.text != boxes_->seen[0].text);
    QCOMPARE(app_->Store()->Attempts().size(), std::size_t{20});
  }

  // The disk fills during a round: told at that answer on the quiz screen, in its free band,
  // with no box and no written control moved; the answers the store could not take are kept
  // for the next start, which has all twenty.
  void aWriteFailureIsToldOnTheQuizScreenAndNothingIsLost() {
    QVERIFY(Start(Options()));
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    const int boxesBefore = static_cast<int>(boxes_->seen.size());
    TForm2& quiz = app_->QuizScreen();
    const QRect edit = quiz.Edit1->geometry();
    QString toldAtAnswer4;
    QVERIFY(PlayRound([&] { app_->StartScreen().Button1->click(); },
                      [&](int question) {
                        if (question == 3) app_->Store()->SetMaxPageCountForTesting(1);
                        if (question == 19) {
                          QCoreApplication::processEvents();
                          toldAtAnswer4 =
                              quiz.StoreNotice->isVisible() ? quiz.StoreNotice->text() : QString();
                        }
                        return QString(400, u'a');  // a long answer: the disk is full at once
                      }));
    QVERIFY2(toldAtAnswer4.contains(QStringLiteral("ne peuvent pas être enregistrées")),
             qPrintable(toldAtAnswer4));
    QCOMPARE(quiz.Edit1->geometry(), edit);
    QVERIFY(!quiz.StoreNotice->geometry().intersects(quiz.Label6->geometry()));
    // No box about it, mid-round or after.
    for (const SeenBox& box : boxes_->seen.mid(boxesBefore))
      QVERIFY2(!box.text.contains(QStringLiteral("enregistrées")), qPrintable(box.text));
    QCOMPARE(app_->Store()->Status(), StoreStatus::Holding);
    // Closing says where the answers went and that the next start adds them.
    const int boxesAtClose = static_cast<int>(boxes_->seen.size());
    app_->StartScreen().close();
    QTRY_COMPARE(static_cast<int>(boxes_->seen.size()), boxesAtClose + 1);
    QVERIFY2(boxes_->seen.last().text.contains(
                 QStringLiteral("seront ajoutées à vos progrès au prochain démarrage")),
             qPrintable(boxes_->seen.last().text));
    Stop();
    QVERIFY(Start(Options()));
    QCOMPARE(app_->Store()->Attempts().size(), std::size_t{20});
    QCOMPARE(app_->Store()->Status(), StoreStatus::Recording);
  }

  // A store with known answers: the form missed after a right answer (lowest R) comes first,
  // then the one answered right ten days ago; the one answered an hour ago is not due. A miss
  // in the round comes back in « Rejouer mes erreurs ».
  void revisionAsksTheDueFormsFirstAndReplaysAMiss() {
    {
      ProgressStore store({.directory = folder_.path().toStdU16String()}, MemoryModel());
      store.Open();
      const std::int64_t round = store.BeginRound({RoundKind::Quiz, u"", 4, DaysBefore(Now, 40)});
      for (AnswerRecord record :
           {Right(u"venir", Tense::Future, Person::Nous, DaysBefore(Now, 40)),
            Wrong(u"venir", Tense::Future, Person::Nous, u"venirons", DaysBefore(Now, 20),
                  DiagnosisKind::RegularPattern),
            Right(u"aimer", Tense::Present, Person::Je, DaysBefore(Now, 10)),
            Right(u"finir", Tense::Imperfect, Person::Tu, Now - std::chrono::hours(1))}) {
        record.round = round;
        store.RecordAnswer(record);
      }
      store.EndRound(round, 3, true, Now - std::chrono::hours(1));
    }
    QVERIFY(Start(Options()));
    TForm1& start = app_->StartScreen();
    QVERIFY(QTest::qWaitForWindowActive(&start));
    // The count follows the start screen as soon as the answers are read.
    QTRY_COMPARE(start.RevisionButton->accessibleName(), QStringLiteral("Ma révision (2)"));
    const RoundPlan plan = app_->LearnerOf()->NextRevision();
    QCOMPARE(plan.questions.size(), std::size_t{20});
    QCOMPARE(plan.questions[0], (PlannedQuestion{u"venir", Tense::Future, Person::Nous}));
    QCOMPARE(plan.questions[1], (PlannedQuestion{u"aimer", Tense::Present, Person::Je}));
    // The form answered an hour ago only fills the round, after the new forms.
    const auto recent = std::find(plan.questions.begin(), plan.questions.end(),
                                  PlannedQuestion{u"finir", Tense::Imperfect, Person::Tu});
    QVERIFY(recent == plan.questions.end() || recent - plan.questions.begin() >= 7);

    // By keyboard: Alt+R; the first answer missed, the others right.
    const auto answers = [&](int question) {
      if (question == 0) return QStringLiteral("venirons");
      const PlannedQuestion& asked = plan.questions[question];
      return QString::fromStdU16String(SlotForms(asked.verb, asked.tense, asked.person).front());
    };
    QVERIFY(
        PlayRound([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier); },
                  answers));
    const std::vector<KeptAttempt> kept = app_->Store()->Attempts();
    QCOMPARE(kept.size(), std::size_t{24});
    for (int question = 0; question < 20; ++question) {
      const AnswerRecord& record = kept[4 + question].record;
      QCOMPARE(record.roundKind, RoundKind::Revision);
      QCOMPARE(record.verb, plan.questions[question].verb);
      QCOMPARE(record.tense, plan.questions[question].tense);
      QCOMPARE(record.person, plan.questions[question].person);
    }
    const SeenBox& end = boxes_->seen.last();
    QVERIFY2(end.text.startsWith(QStringLiteral("Révision terminée : 19/20\nProchaines formes à "
                                                "revoir : ")),
             qPrintable(end.text));

    // « Revoir mes erreurs (1) », then « Rejouer mes erreurs »: the missed form again.
    QTRY_VERIFY(start.ReviewButton->isVisible());
    QTimer::singleShot(0, &start, [] {
      QTRY_VERIFY(qobject_cast<ReviewWindow*>(QApplication::activeModalWidget()));
      qobject_cast<ReviewWindow*>(QApplication::activeModalWidget())->ReplayButton->click();
    });
    QVERIFY(PlayRound([&] { start.ReviewButton->click(); },
                      [](int) { return QStringLiteral("viendrons"); }));
    const AnswerRecord replayed = app_->Store()->Attempts().back().record;
    QCOMPARE(replayed.roundKind, RoundKind::Replay);
    QCOMPARE(replayed.verb, std::u16string(u"venir"));
    QCOMPARE(replayed.verdict, AnswerVerdict::Right);
  }

  // « Choisir mon entraînement… » saves the plan in the store, and the count follows it;
  // « Mes progrès » shows the store's answers and where its file is.
  void planAndProgressFromTheStartScreen() {
    QVERIFY(Start(Options()));
    TForm1& start = app_->StartScreen();
    QVERIFY(PlayRound([&] { start.Button1->click(); }, [](int) { return QStringLiteral("x"); }));
    QTimer::singleShot(0, &start, [] {
      QTRY_VERIFY(qobject_cast<PlanWindow*>(QApplication::activeModalWidget()));
      auto* window = qobject_cast<PlanWindow*>(QApplication::activeModalWidget());
      window->TenseBoxes[0]->setChecked(true);
      for (std::size_t box = 1; box < window->TenseBoxes.size(); ++box)
        window->TenseBoxes[box]->setChecked(false);
      window->SaveButton->click();
    });
    start.PlanButton->click();
    const std::optional<LearnerPlanChoice> saved = app_->LearnerOf()->SavedChoice();
    QVERIFY(saved);
    QCOMPARE(saved->tenses, std::vector<int>{Tense::Present});
    QCOMPARE(app_->LearnerOf()->Scope().Tenses(), std::vector<int>{Tense::Present});

    bool seen = false;
    QTimer::singleShot(0, &start, [&] {
      QTRY_VERIFY(qobject_cast<ProgressWindow*>(QApplication::activeModalWidget()));
      auto* window = qobject_cast<ProgressWindow*>(QApplication::activeModalWidget());
      QCOMPARE(window->Summary().totals.attempts, 20);
      QVERIFY(window->DataFile->text().contains(QString::fromLatin1(kStoreFileName)));
      seen = true;
      window->CloseButton->click();
    });
    start.ProgressButton->click();
    QVERIFY(seen);
  }

  // The entries sit in free space, each whole, none on a written control or another entry, and
  // follow the written controls in the tab order.
  void entriesFitTheFreeSpace() {
    QVERIFY(Start(Options()));
    TForm1& start = app_->StartScreen();
    const std::vector<QPushButton*> entries = Entries(start);
    for (QPushButton* entry : entries) {
      QVERIFY2(entry->isVisible(), qPrintable(entry->objectName()));
      QVERIFY2(start.rect().contains(entry->geometry()), qPrintable(entry->objectName()));
      QVERIFY2(entry->width() >= entry->sizeHint().width(), qPrintable(entry->objectName()));
      QVERIFY2(entry->height() >= entry->sizeHint().height(), qPrintable(entry->objectName()));
      for (QWidget* written : WrittenControls(start))
        QVERIFY2(!entry->geometry().intersects(written->geometry()),
                 qPrintable(entry->objectName() + u' ' + written->objectName()));
      for (QPushButton* other : entries)
        if (other != entry) QVERIFY(!entry->geometry().intersects(other->geometry()));
    }
    // The lines in the free bands: whole, on nothing written and no entry.
    for (QLabel* line : {start.GuideLine, start.RoundLine, start.PlanLine}) {
      QVERIFY2(line->isVisible(), qPrintable(line->objectName()));
      QVERIFY(start.rect().contains(line->geometry()));
      QVERIFY2(line->fontMetrics().horizontalAdvance(line->text()) <= line->width(),
               qPrintable(line->text()));
      for (QWidget* written : WrittenControls(start))
        QVERIFY2(!line->geometry().intersects(written->geometry()),
                 qPrintable(line->objectName() + u' ' + written->objectName()));
      for (QPushButton* entry : entries) QVERIFY(!line->geometry().intersects(entry->geometry()));
    }
    start.Button1->setFocus();
    for (QPushButton* entry : entries) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), entry);
    }
  }

  // A store with known answers, as a learner saw it: the start screen's count, « Mes progrès »'s
  // « À revoir aujourd'hui » and the forms due in « Ma révision »'s round are one number; a form
  // missed last never shows as known however high its chance; the examples of mistakes are the
  // forms asked, whole; after « Réviser ces formes » the window comes back on the same choice.
  void theFiguresTellTheTruthOverAStoreWithKnownAnswers() {
    using std::chrono::hours;
    {
      ProgressStore store({.directory = folder_.path().toStdU16String()}, MemoryModel());
      store.Open();
      const std::int64_t round = store.BeginRound({RoundKind::Quiz, u"", 12, DaysBefore(Now, 40)});
      std::vector<AnswerRecord> records = {
          Right(u"venir", Tense::Future, Person::Nous, DaysBefore(Now, 40)),
          Right(u"aimer", Tense::Present, Person::Je, DaysBefore(Now, 12)),
          Right(u"finir", Tense::Imperfect, Person::Tu, Now - hours(1)),
          Wrong(u"souvenir", Tense::PastSubjunctive, Person::Ils, u"se soient souvenues",
                Now - hours(3), DiagnosisKind::EtreAgreement),
          Wrong(u"aller", Tense::PresentPerfect, Person::Nous, u"avons allé", Now - hours(2),
                DiagnosisKind::Auxiliary),
      };
      for (int miss = 0; miss < 5; ++miss)
        records.push_back(Wrong(u"prendre", Tense::PresentPerfect, Person::Il, u"a prit",
                                Now - hours(5 - miss), DiagnosisKind::Participle));
      for (AnswerRecord record : records) {
        record.round = round;
        store.RecordAnswer(record);
      }
      store.EndRound(round, 3, true, Now - hours(1));
    }
    QVERIFY(Start(Options()));
    TForm1& start = app_->StartScreen();
    QVERIFY(QTest::qWaitForWindowActive(&start));
    Learner& learner = *app_->LearnerOf();
    const int due = learner.Outlook().dueNow;
    QVERIFY(due > 0);
    QTRY_COMPARE(start.RevisionButton->accessibleName(),
                 QStringLiteral("Ma révision (%1)").arg(due));
    QVERIFY2(start.GuideLine->text().contains(QStringLiteral("%1 forme").arg(due)),
             qPrintable(start.GuideLine->text()));
    const RoundPlan round = learner.NextRevision();
    const RevisionMemory memory = learner.Memory();
    int dueInRound = 0;
    for (const PlannedQuestion& question : round.questions)
      dueInRound += memory.Form({question.verb, question.tense, question.person}) &&
                    ChanceOfRight(memory, {question.verb, question.tense, question.person}, Now) <
                        RevisionSettings{}.retention;
    QCOMPARE(dueInRound, due);

    bool seen = false;
    QTimer::singleShot(0, &start, [&] {
      QTRY_VERIFY(qobject_cast<ProgressWindow*>(QApplication::activeModalWidget()));
      auto* window = qobject_cast<ProgressWindow*>(QApplication::activeModalWidget());
      QVERIFY2(window->DueLine->text().startsWith(
                   QStringLiteral("À revoir aujourd'hui : %1 forme").arg(due)),
               qPrintable(window->DueLine->text()));
      // Every cell counts its forms missed last (« ✗1 »); one with nothing else reads « à
      // revoir », in the shade kept for it, never a chance.
      QAbstractItemModel* heat = window->HeatMap->model();
      int missedCells = 0;
      for (const HeatRow& row : window->Summary().heatMap)
        for (int column = 0; column < HeatColumns; ++column) {
          if (row.cells[column].HeldSinceLastMiss()) continue;
          ++missedCells;
          int place = 0;
          while (heat->headerData(place, Qt::Vertical).toString() != TenseCaption(row.tense))
            ++place;
          const QModelIndex cell = heat->index(place, column);
          const QString text = cell.data().toString();
          QVERIFY2(text.contains(QStringLiteral("✗%1").arg(row.cells[column].missedLast)),
                   qPrintable(text));
          if (!row.cells[column].AllMissedLast()) continue;
          QVERIFY2(text.endsWith(QStringLiteral("à revoir")) && !text.contains(u'%'),
                   qPrintable(text));
          QCOMPARE(cell.data(Qt::BackgroundRole).value<QBrush>(), MissedLastBrush());
        }
      QCOMPARE(missedCells, 3);  // souvenir, aller, prendre
      QStringList examples, kinds;
      for (int row = 0; row < window->Mistakes->model()->rowCount(); ++row) {
        kinds << window->Mistakes->model()->index(row, 0).data().toString();
        examples << window->Mistakes->model()->index(row, 2).data().toString();
      }
      const QString all = examples.join(u'|');
      QVERIFY2(all.contains(QStringLiteral("se souvenir : ")) &&
                   all.contains(QStringLiteral("\u2068se soient souvenus\u2069")),
               qPrintable(all));
      QVERIFY2(all.contains(QStringLiteral("\u2068sommes allés\u2069")), qPrintable(all));
      QVERIFY2(all.contains(QStringLiteral("\u2068a pris\u2069")), qPrintable(all));
      for (const QString& kind : kinds)
        QVERIFY2(!kind.contains(u'-') && kind.at(0).isUpper(), qPrintable(kind));

      // The cell of prendre, then « Réviser ces formes »: one question, then the window again.
      window->Mistakes->setFocus();
      window->Mistakes->setCurrentIndex(window->Mistakes->model()->index(
          static_cast<int>(examples.indexOf(QRegularExpression(QStringLiteral(".*a pris.*")))), 0));
      QTest::keyClick(window->Mistakes, Qt::Key_Return);
      QCOMPARE(window->Attempts->model()->rowCount(), 5);
      seen = true;
    });
    // The round of « Réviser ces formes » answered right, then the window is back.
    bool cameBack = false;
    QTimer back;
    back.setInterval(20);
    int windowsSeen = 0;
    QObject::connect(&back, &QTimer::timeout, &start, [&] {
      auto* window = qobject_cast<ProgressWindow*>(QApplication::activeModalWidget());
      if (!window || !seen) return;
      if (windowsSeen == 0 && window->Selection()) {
        windowsSeen = 1;
        QTimer::singleShot(0, window->ReviseButton, &QPushButton::click);
        return;
      }
      if (windowsSeen == 1 && window->Summary().totals.attempts == 11) {
        cameBack = window->Selection().has_value() &&
                   window->DetailHeading->text().contains(QStringLiteral("Participe passé"));
        back.stop();
        window->CloseButton->click();
      }
    });
    back.start();
    QVERIFY(PlayRound([&] { start.ProgressButton->click(); },
                      [](int) { return QStringLiteral("a pris"); }));
    for (int wait = 0; back.isActive() && wait < 300; ++wait) QTest::qWait(10);
    QVERIFY(seen);
    QVERIFY(cameBack);
  }

  // With nothing due the start screen says when the next forms fall due and what « Ma
  // révision » would ask now; the saved plan shows in one line.
  void nothingDueSaysWhenNextAndWhatARoundAsks() {
    {
      ProgressStore store({.directory = folder_.path().toStdU16String()}, MemoryModel());
      store.Open();
      const std::int64_t round = store.BeginRound({RoundKind::Quiz, u"", 1, Now});
      AnswerRecord record =
          Right(u"aimer", Tense::Present, Person::Je, Now - std::chrono::hours(1));
      record.round = round;
      store.RecordAnswer(record);
      store.EndRound(round, 1, true, Now);
    }
    QVERIFY(Start(Options()));
    TForm1& start = app_->StartScreen();
    QTRY_COMPARE(start.RevisionButton->accessibleName(), QStringLiteral("Ma révision (0)"));
    QVERIFY2(start.GuideLine->text().startsWith(
                 QStringLiteral("Rien à revoir maintenant. Prochaines formes à revoir : ")),
             qPrintable(start.GuideLine->text()));
    QVERIFY2(start.RoundLine->text().contains(QStringLiteral("nouvelles")),
             qPrintable(start.RoundLine->text()));
    QVERIFY(start.PlanLine->text().startsWith(QStringLiteral("Mon entraînement : pas encore")));
    LearnerPlanChoice choice = DefaultPlanChoice();
    choice.tenses = {Tense::Present, Tense::Future};
    app_->LearnerOf()->SaveChoice(choice);
    QCOMPARE(
        app_->LearnerOf()->PlanLine(),
        QStringLiteral("Mon entraînement : présent, futur simple · 448 verbes · 20 questions"));
  }

  // When the next forms fall due, as the end of a round says it.
  void nextDueInPlainFrench() {
    using std::chrono::hours;
    using std::chrono::minutes;
    const TimePoint morning = At(2026, 12, 17, 9, 0);  // 10:00 in Paris
    const minutes paris{60};
    const struct {
      std::optional<TimePoint> due;
      std::u16string text;
    } rows[] = {
        {std::nullopt, u""},
        {morning - hours(1), u"Prochaines formes à revoir : dès maintenant"},
        {At(2026, 12, 17, 17, 0), u"Prochaines formes à revoir : aujourd'hui à 18 h"},
        {At(2026, 12, 17, 17, 5), u"Prochaines formes à revoir : aujourd'hui à 18 h 05"},
        {At(2026, 12, 17, 23, 30), u"Prochaines formes à revoir : demain"},
        {At(2026, 12, 20, 8, 0), u"Prochaines formes à revoir : dans 3 jours"},
    };
    for (const auto& row : rows)
      QCOMPARE(QString::fromStdU16String(NextDueText(row.due, morning, paris)),
               QString::fromStdU16String(row.text));
  }
};

}  // namespace verbatelle

QTEST_MAIN(verbatelle::AppTest)
#include "app_test.moc"
