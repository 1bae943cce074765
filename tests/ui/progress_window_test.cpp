// « Mes progrès » on its real widgets: the figures a known list of answers gives, the empty
// state, the keyboard's way from the heat map to « Réviser ces formes » and the forms it hands
// over, erasing only once confirmed, and every text whole at 150 % and 200 %.
// With VERBATELLE_PRACTICE_DIR set, it also writes a generated month of practice to a store there.
#include "ui/progress_window.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "learning/revision.h"
#include "progress/form_state.h"
#include "progress/revision_desk.h"
#include "progress/store.h"
#include "tests/support/focus_seen.h"
#include "tests/support/known_attempts.h"
#include "tests/support/practice.h"
#include "tests/support/screen_fixture.h"
#include "ui/learner.h"
#include "ui/progress_models.h"

namespace verbatelle {

namespace {

// The window asks the chances a week ahead: here they are the known ones.
ProgressWindowData KnownData() {
  ProgressWindowData data;
  data.attempts = KnownAttempts();
  // The window asks for a chance at a moment ahead of the answer it scores; taking ChanceDays back
  // off that moment hands it KnownRecall's figure for the original moment, so the percentages the
  // checks expect come straight from the known table.
  data.recall = [](const ProgressForm& form, TimePoint at) {
    return KnownRecall(form, at - std::chrono::days(ChanceDays));
  };
  data.now = KnownNow;
  data.utcOffset = KnownUtcOffset;
  // The path keeps its accented folder name: later checks compare DataFile's text to this exact
  // string, in both the filled and the empty state.
  data.dataFile = QStringLiteral("/home/élève/.local/share/Verbatelle/progress.sqlite");
  return data;
}

// Reads through the model, not the painted view. An out-of-range index, such as row -1 from
// RowOfTense, gives an invalid QModelIndex whose data is an empty QVariant, so such a cell
// compares equal to an empty QString instead of crashing.
QString Cell(QTableView* view, int row, int column, int role = Qt::DisplayRole) {
  return view->model()->index(row, column).data(role).toString();
}

// Texts of one column from row 0 downward, so comparing the list also checks the order the model
// sorts its rows in.
QStringList Column(QTableView* view, int column) {
  QStringList texts;
  for (int row = 0; row < view->model()->rowCount(); ++row) texts << Cell(view, row, column);
  return texts;
}

// Matches a tense by its vertical header caption rather than by a fixed row, and gives -1 when no
// row carries that caption.
int RowOfTense(QTableView* heatMap, const QString& caption) {
  for (int row = 0; row < heatMap->model()->rowCount(); ++row)
    if (heatMap->model()->headerData(row, Qt::Vertical).toString() == caption) return row;
  return -1;
}

// The text a widget shows fits the room it was given, each of its lines.
bool Fits(const QWidget* widget, const QString& text, int room) {
  // Heat map cells hold two lines, such as "1/2 ✗1" over "92 %", so each line is measured on its
  // own against the room rather than the whole string.
  for (const QString& line : text.split(u'\n'))
    if (widget->fontMetrics().horizontalAdvance(line) > room) return false;
  return true;
}

// Each row of the column drawn whole in its width, as its delegate asks.
bool ColumnFits(QTableView* view, int column) {
  // Builds the same style option the view would give its delegate, with the view's own font, so
  // the size hints measured here match the ones the view uses when it lays out.
  QStyleOptionViewItem option;
  option.initFrom(view);
  option.font = view->font();
  for (int row = 0; row < view->model()->rowCount(); ++row) {
    const QModelIndex index = view->model()->index(row, column);
    // Any one row wider than the column's current width makes the whole column fail; an empty
    // model passes.
    if (view->itemDelegateForIndex(index)->sizeHint(option, index).width() >
        view->columnWidth(column))
      return false;
  }
  return true;
}

}  // namespace

class ProgressWindowTest : public QObject {
  Q_OBJECT

 private:
  // Owned here so that cleanup can destroy it after each test function and the next one starts
  // from a fresh window.
  std::unique_ptr<ProgressWindow> window_;
  // Holds the forms of the latest ReviewRequested emission; each new emission replaces the earlier
  // list.
  std::vector<ProgressForm> handedOver_;
  // Counts EraseConfirmed and ExportRequested emissions, so a check can tell that no signal went
  // out as well as that exactly one did.
  int erased_ = 0;
  int exported_ = 0;

  ProgressWindow& Open(ProgressWindowData data) {
    // Assigning the new window destroys any earlier one, along with its connections to this test
    // object.
    window_ = std::make_unique<ProgressWindow>(std::move(data));
    handedOver_.clear();
    erased_ = exported_ = 0;
    // The signals are connected before the window is shown, so anything the window emits from then
    // on reaches the recorders.
    connect(window_.get(), &ProgressWindow::ReviewRequested, this,
            [this](const std::vector<ProgressForm>& forms) { handedOver_ = forms; });
    connect(window_.get(), &ProgressWindow::EraseConfirmed, this, [this] { ++erased_; });
    connect(window_.get(), &ProgressWindow::ExportRequested, this, [this] { ++exported_; });
    window_->show();
    QApplication::setActiveWindow(window_.get());
    // Only warns instead of failing, so the test goes on and its own focus checks show what went
    // wrong.
    if (!QTest::qWaitForWindowActive(window_.get())) qWarning("the window did not become active");
    return *window_;
  }

  // Sends each key to whichever widget has focus at that moment, so a sequence of presses follows
  // focus as it moves, for example from the heat map to Attempts after Return.
  void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

 private slots:
  // Qt Test calls cleanup after every test function; resetting destroys the window even when a
  // check in the function failed.
  void cleanup() { window_.reset(); }

  void ShowsEachPartsFiguresForKnownAnswers() {
    ProgressWindow& window = Open(KnownData());
    // With answers present the stacked widget shows the charts, not the empty page.
    QCOMPARE(window.Pages->currentWidget(), window.ChartsPage);
    QCOMPARE(window.Totals->text(),
             QStringLiteral("10 réponses, 40\u00A0% justes, 8 formes, 4 jours d'entraînement"));

    QTableView* heat = window.HeatMap;
    // With no plan every practised tense gets a row: eight rows here, and présent is the first.
    QCOMPARE(heat->model()->rowCount(), 8);
    const int present = RowOfTense(heat, QStringLiteral("présent"));
    const int imperative = RowOfTense(heat, QStringLiteral("impératif présent"));
    const int subjunctive = RowOfTense(heat, QStringLiteral("subjonctif présent"));
    QCOMPARE(present, 0);
    // The record beside the chance a week ahead of the forms held; a form missed last is counted
    // apart (« ✗1 ») and its chance never shown, however high the model puts it (finir, tu: 95 %).
    QCOMPARE(Cell(heat, present, Person::Je), QStringLiteral("1/2 ✗1\n92\u00A0%"));
    QCOMPARE(Cell(heat, present, Person::Tu), QStringLiteral("0/1 ✗1\nà revoir"));
    // A person the tense has but was never asked shows a dash, while imperative, je (a form French
    // lacks) has no text at all.
    QCOMPARE(Cell(heat, present, Person::Il), QStringLiteral("—"));
    QCOMPARE(Cell(heat, present, Person::Nous), QStringLiteral("2/2\n98\u00A0%"));
    QCOMPARE(Cell(heat, RowOfTense(heat, QStringLiteral("futur simple")), Person::Je),
             QStringLiteral("1/2\n70\u00A0%"));  // missed, then right: held again
    QCOMPARE(Cell(heat, imperative, Person::Vous), QStringLiteral("0/1 ✗1\nà revoir"));
    QCOMPARE(Cell(heat, imperative, Person::Je), QString());
    QCOMPARE(Cell(heat, subjunctive, Person::Je), QStringLiteral("0/1 ✗1\nà revoir"));
    // A missed-last cell is also marked by its background, so the state is not carried by the "✗1"
    // text alone.
    QCOMPARE(heat->model()->index(present, Person::Tu).data(Qt::BackgroundRole).value<QBrush>(),
             MissedLastBrush());
    // Screen readers get a full sentence where the cell itself shows the compact "2/2" and "98 %".
    QCOMPARE(Cell(heat, present, Person::Nous, Qt::AccessibleTextRole),
             QStringLiteral("présent, nous : 2 justes sur 2 réponses, 1 verbe pratiqué ; 98\u00A0% "
                            "de chances de réussir dans 7 jours sans réviser"));
    QCOMPARE(Cell(heat, present, Person::Tu, Qt::ToolTipRole),
             QStringLiteral("présent, tu : 0 juste sur 1 réponse, 1 verbe pratiqué ; une forme "
                            "ratée la dernière fois, pas encore réussie depuis : à revoir"));
    QCOMPARE(Cell(heat, present, Person::Il, Qt::ToolTipRole),
             QStringLiteral("présent, il : pas encore demandé"));
    QVERIFY(!window.DueLine->isVisible());  // no memory model, no count due

    QCOMPARE(window.RunLine->text(), QStringLiteral("Série en cours : 3 jours d'affilée."));
    QTableView* calendar = window.Calendar;
    // Twelve week columns by seven day rows, Monday in row 0; thisWeek 11 is the last column and
    // thursday 3 is today's row.
    QCOMPARE(calendar->model()->columnCount(), 12);
    QCOMPARE(calendar->model()->rowCount(), 7);
    const int thisWeek = 11, thursday = 3;
    QCOMPARE(Cell(calendar, thursday, thisWeek), QStringLiteral("2"));
    // The day before today, Wednesday, had three answers.
    QCOMPARE(Cell(calendar, thursday - 1, thisWeek), QStringLiteral("3"));
    QCOMPARE(Cell(calendar, 0, thisWeek), QString());  // Monday the 14th: no answer
    // Only the tooltip names the full date and marks today; the cell shows just the count.
    QCOMPARE(Cell(calendar, thursday, thisWeek, Qt::ToolTipRole),
             QStringLiteral("jeudi 17 décembre 2026 (aujourd'hui) : 2 réponses"));
    // Friday is still to come.
    QCOMPARE(calendar->model()->flags(calendar->model()->index(thursday + 1, thisWeek)),
             Qt::NoItemFlags);

    // Verbs in the order the model ranks them; later checks read aller at row 2 and faire at row
    // 1.
    QCOMPARE(Column(window.WeakVerbs, 0),
             (QStringList{"venir", "faire", "aller", "préférer", "finir"}));
    QCOMPARE(Cell(window.WeakVerbs, 2, 2), QStringLiteral("1 sur 3"));
    QCOMPARE(Cell(window.WeakVerbs, 2, 3), QStringLiteral("✗"));
    // Column 4 holds the chance a week ahead or "à revoir"; aller, je was missed and then answered
    // right, so it shows a chance again.
    QCOMPARE(Cell(window.WeakVerbs, 2, 4), QStringLiteral("70\u00A0%"));  // aller, je, held
    QCOMPARE(Cell(window.WeakVerbs, 1, 4), QStringLiteral("à revoir"));   // faire, all missed
    // An all-missed row gives no BarRole value, so only the text stands for it.
    QVERIFY(!window.WeakVerbs->model()->index(1, 4).data(BarRole).isValid());
    // The tooltip ends with the latest wrong answers, newest first: the 16th before the 15th.
    QVERIFY(Cell(window.WeakVerbs, 2, 0, Qt::ToolTipRole)
                .endsWith(QStringLiteral(
                    "Dernières réponses fausses : «\u00A0\u2068allerai\u2069\u00A0» (je, mer. "
                    "16 déc.), «\u00A0\u2068allerons\u2069\u00A0» (nous, mar. 15 déc.)")));

    QCOMPARE(Column(window.Mistakes, 0),
             (QStringList{"Modèle régulier sur un verbe irrégulier", "Autre personne", "Accents",
                          "Questions passées"}));
    // Each kind's count beside it, the first kind with three mistakes and each of the others with
    // one.
    QCOMPARE(Column(window.Mistakes, 1), (QStringList{"3", "1", "1", "1"}));
    QCOMPARE(Cell(window.Mistakes, 0, 2),
             QStringLiteral(
                 "aller : «\u00A0\u2068allerai\u2069\u00A0» pour «\u00A0\u2068irai\u2069\u00A0»"));
    QVERIFY(
        Cell(window.Mistakes, 0, 2, Qt::ToolTipRole)
            .endsWith(QStringLiteral("«\u00A0\u2068allerai\u2069\u00A0» pour "
                                     "«\u00A0\u2068irai\u2069\u00A0» (aller, futur simple, je)")));
    QCOMPARE(window.DataFile->text(), KnownData().dataFile);
    // The path can be selected from the keyboard, not only with the mouse.
    QVERIFY(window.DataFile->textInteractionFlags() & Qt::TextSelectableByKeyboard);
  }

  // The count due is « Ma révision »'s, handed in: the same whichever forms the window shows, and
  // said to be the plan's, not of everything practised. Without a plan, the default plan's count;
  // with nothing due, when the next forms are.
  void TheCountDueIsTheRevisionsInEitherScope() {
    ProgressWindowData data = KnownData();
    // A plan of one tense, so the plan scope shows a single heat map row against eight for
    // everything.
    data.plan.tenses = {Tense::Future};
    data.due = ProgressWindowData::Due{3, KnownNow};
    ProgressWindow& window = Open(std::move(data));
    const QString due = QStringLiteral(
        "À revoir aujourd'hui : 3 formes de ton entraînement maintenant, celles de « Ma révision "
        "(3) ».");
    // The scope is switched away and back again, so the due line is checked after each change and
    // not only as the window opened.
    for (int scope : {1, 0, 1}) {
      window.ScopeChoice->setCurrentIndex(scope);
      QCOMPARE(window.HeatMap->model()->rowCount(), scope == 0 ? 1 : 8);  // the figures move
      QCOMPARE(window.DueLine->text(), due);                              // the count does not
      QCOMPARE(window.DueLine->accessibleName(), due);
    }

    // With nothing due, the line names when forms next fall due: KnownNow plus 3 h 49, which the
    // expected text gives as today at 14 h 49.
    const TimePoint next = KnownNow + std::chrono::minutes(3 * 60 + 49);
    ProgressWindowData nothingDue = KnownData();
    nothingDue.plan.tenses = {Tense::Future};
    nothingDue.due = ProgressWindowData::Due{0, next};
    // SetData swaps the data of the open window; the due line is rebuilt without opening a new
    // window.
    window.SetData(std::move(nothingDue));
    QCOMPARE(window.DueLine->text(),
             QStringLiteral("À revoir aujourd'hui : rien maintenant dans ton entraînement. "
                            "Prochaines formes à revoir : aujourd'hui à 14 h 49."));

    ProgressWindowData noPlan = KnownData();
    // With an empty plan the line keeps the count but no longer says it is the plan's.
    noPlan.due = ProgressWindowData::Due{3, next};
    window.SetData(std::move(noPlan));
    QCOMPARE(window.DueLine->text(),
             QStringLiteral("À revoir aujourd'hui : 3 formes maintenant, celles de « Ma révision "
                            "(3) »."));
  }

  void AnEmptyStoreShowsAnInvitationNotEmptyCharts() {
    ProgressWindowData data = KnownData();
    data.attempts.clear();
    ProgressWindow& window = Open(std::move(data));
    // No answers at all switches the stack to the invitation page.
    QCOMPARE(window.Pages->currentWidget(), window.EmptyPage);
    QVERIFY(window.EmptyPage->isVisible());
    QVERIFY(!window.ChartsPage->isVisible());
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("EmptyText"))
                ->text()
                .contains(QStringLiteral("Fais un quiz")));
    QVERIFY(!window.ExportButton->isEnabled());
    QVERIFY(!window.EraseButton->isEnabled());
    QVERIFY(window.CloseButton->isEnabled());
    // Export and Erase are disabled here, and keyboard focus lands on Close.
    QCOMPARE(QApplication::focusWidget(), window.CloseButton);
    QCOMPARE(window.DataFile->text(), KnownData().dataFile);
    // The totals stay empty rather than showing zero answers.
    QVERIFY(window.Totals->text().isEmpty());
  }

  void TheKeyboardGoesFromACellToReviewingItsForms() {
    ProgressWindow& window = Open(KnownData());
    // With answers present, focus starts in the heat map at its first cell, présent, je.
    QCOMPARE(QApplication::focusWidget(), window.HeatMap);
    QCOMPARE(window.HeatMap->currentIndex(), window.HeatMap->model()->index(0, 0));
    // Three Downs go from row 0 to row 3, futur simple; three Rights then go from je to nous,
    // column Person::Nous.
    for (int step = 0; step < 3; ++step) Press(Qt::Key_Down);  // présent to futur
    Press(Qt::Key_Right);                                      // je to tu
    Press(Qt::Key_Right);                                      // tu to il
    Press(Qt::Key_Right);                                      // il to nous
    QCOMPARE(window.HeatMap->currentIndex(), window.HeatMap->model()->index(3, Person::Nous));
    // Return opens the cell's details and moves focus to the list of its answers.
    Press(Qt::Key_Return);
    QCOMPARE(window.DetailHeading->text(),
             QStringLiteral("futur simple, nous : 1 réponse, 1 forme"));
    QCOMPARE(QApplication::focusWidget(), window.Attempts);
    // What the learner typed keeps its own direction (isolated), cut in the list.
    QCOMPARE(Cell(window.Attempts, 0, 2), QStringLiteral("«\u00A0\u2068allerons\u2069\u00A0»"));
    QCOMPARE(Cell(window.Attempts, 0, 3), QStringLiteral("✗ faux"));
    QCOMPARE(Cell(window.Attempts, 0, 0), QStringLiteral("mar. 15 déc. 2026, 11:00"));
    // One Tab from the answers list reaches « Réviser ces formes ».
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.ReviseButton);
    Press(Qt::Key_Space);
    // Space on the focused button hands over exactly the cell's one form, and the window closes as
    // accepted.
    QCOMPARE(handedOver_, (std::vector<ProgressForm>{{u"aller", Tense::Future, Person::Nous}}));
    QCOMPARE(window.ChosenForms(), handedOver_);
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QVERIFY(!window.isVisible());
  }

  void AVerbRowAndAMistakeKindHandOverTheirForms() {
    ProgressWindow& window = Open(KnownData());
    // Focus and a current row are set directly so that the arrow keys act on the verbs list.
    window.WeakVerbs->setFocus();
    window.WeakVerbs->setCurrentIndex(window.WeakVerbs->model()->index(0, 0));
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);  // aller, futur
    // Keypad Enter opens the details just as Return does in the heat map.
    Press(Qt::Key_Enter);
    QCOMPARE(window.DetailHeading->text(),
             QStringLiteral("aller, futur simple : 3 réponses, 2 formes"));
    // Newest answers first: the right one, then the two wrong ones.
    QCOMPARE(Column(window.Attempts, 3), (QStringList{"✓ juste", "✗ faux", "✗ faux"}));

    // A mouse click on the first mistake kind opens its details without any Return.
    const QRect first = window.Mistakes->visualRect(window.Mistakes->model()->index(0, 0));
    QTest::mouseClick(window.Mistakes->viewport(), Qt::LeftButton, {}, first.center());
    QCOMPARE(window.DetailHeading->text(),
             QStringLiteral("Modèle régulier sur un verbe irrégulier : 3 réponses, 3 formes"));
    QTest::mouseClick(window.ReviseButton, Qt::LeftButton);
    // The forms come from three answers of that kind across two verbs, in the order the window
    // lists them.
    QCOMPARE(handedOver_, (std::vector<ProgressForm>{{u"aller", Tense::Future, Person::Je},
                                                     {u"aller", Tense::Future, Person::Nous},
                                                     {u"faire", Tense::Imperative, 2}}));
  }

  void ACellNeverAskedListsNothingToReview() {
    ProgressWindow& window = Open(KnownData());
    window.HeatMap->setFocus();
    // Row 0, column Person::Il is présent, il, the cell with the dash: nothing was ever asked
    // there.
    window.HeatMap->setCurrentIndex(window.HeatMap->model()->index(0, Person::Il));
    Press(Qt::Key_Return);
    QVERIFY(
        window.DetailHeading->text().startsWith(QStringLiteral("présent, il : rien à montrer")));
    QCOMPARE(window.Attempts->model()->rowCount(), 0);
    QVERIFY(!window.ReviseButton->isEnabled());
    // With no answers to list, focus stays in the heat map instead of moving to an empty list.
    QCOMPARE(QApplication::focusWidget(), window.HeatMap);
  }

  // Erasing needs the word « effacer » typed: no sequence of Tab, Return and Space erases.
  void ErasingNeedsTheLearnersConfirmation() {
    ProgressWindow& window = Open(KnownData());
    // Schedules a zero timer, then clicks Erase; if the click opens the confirmation modally, the
    // timer fires inside its event loop, finds the box, runs `act` on it and rejects the box if it
    // is still open, so the click can return.
    const auto confirm = [&](const std::function<void(QDialog&)>& act) {
      bool seen = false;
      QTimer::singleShot(0, &window, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Any other modal widget is left alone, and `seen` stays false so the check after the
        // click fails.
        if (!box || box->objectName() != QStringLiteral("EraseConfirmation")) return;
        seen = true;
        act(*box);
        if (box->isVisible()) box->reject();
      });
      QTest::mouseClick(window.EraseButton, Qt::LeftButton);
      QVERIFY(seen);
    };
    // Each sequence only moves between controls and presses them, and none types the word, so
    // erased_ must still be zero after each one.
    for (const QList<Qt::Key>& keys :
         {QList<Qt::Key>{Qt::Key_Return}, QList<Qt::Key>{Qt::Key_Tab, Qt::Key_Return},
          QList<Qt::Key>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return},
          QList<Qt::Key>{Qt::Key_Tab, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}}) {
      confirm([&](QDialog& box) {
        for (Qt::Key key : keys) {
          if (!box.isVisible()) break;  // closed: the rest would go to the window behind
          // Keys go to the box itself when no child of it holds focus.
          QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, key);
        }
      });
      QCOMPARE(erased_, 0);
    }
    confirm([](QDialog& box) {
      auto* word = box.findChild<QLineEdit*>(QStringLiteral("EraseWord"));
      // One letter short of the word: the confirm button stays disabled.
      QTest::keyClicks(word, QStringLiteral("efface"));
      QVERIFY(!box.findChild<QPushButton*>(QStringLiteral("EraseConfirmButton"))->isEnabled());
    });
    QCOMPARE(erased_, 0);
    confirm([](QDialog& box) {
      QTest::keyClicks(box.findChild<QLineEdit*>(QStringLiteral("EraseWord")),
                       QStringLiteral("effacer"));
      // The full word enables the button; a click on it is the only path here that raises erased_
      // to 1.
      box.findChild<QPushButton*>(QStringLiteral("EraseConfirmButton"))->click();
    });
    QCOMPARE(erased_, 1);

    // In a second copy of the program the button says why it cannot erase.
    ProgressWindowData second = KnownData();
    // No data file and a refusal reason: erasing is refused, and the reason shows in the button's
    // tooltip.
    second.dataFile.clear();
    second.eraseRefused = QStringLiteral("Une autre fenêtre de Verbatelle garde tes progrès");
    window.SetData(std::move(second));
    QVERIFY(!window.EraseButton->isEnabled());
    QVERIFY(window.EraseButton->toolTip().contains(QStringLiteral("autre fenêtre")));

    ProgressWindowData none = KnownData();
    none.attempts.clear();
    window.SetData(std::move(none));
    QCOMPARE(window.Pages->currentWidget(), window.EmptyPage);
    // With no answers the export button is disabled, and a click on a disabled button emits
    // nothing.
    QTest::mouseClick(window.ExportButton, Qt::LeftButton);
    QCOMPARE(exported_, 0);  // nothing to export
  }

  void ExportIsTheAppsToDo() {
    ProgressWindow& window = Open(KnownData());
    QTest::mouseClick(window.ExportButton, Qt::LeftButton);
    // The window only emits ExportRequested; writing the file is left to whatever listens.
    QCOMPARE(exported_, 1);
  }

  void ThePlanOrEverythingPractised() {
    ProgressWindowData data = KnownData();
    data.plan.tenses = {Tense::Future};
    ProgressWindow& window = Open(std::move(data));
    // A plan exists, so the scope choice shows, starting on the plan's own tense.
    QVERIFY(window.ScopeChoice->isVisible());
    QCOMPARE(window.HeatMap->model()->rowCount(), 1);
    QCOMPARE(Column(window.WeakVerbs, 0), QStringList{"aller"});
    // Index 1 is everything practised: all eight tenses and all five verbs come back.
    window.ScopeChoice->setCurrentIndex(1);
    QCOMPARE(window.HeatMap->model()->rowCount(), 8);
    QCOMPARE(window.WeakVerbs->model()->rowCount(), 5);

    // This Open destroys the first window, so the check reads the new one through window_.
    Open(KnownData());
    QVERIFY(!window_->ScopeChoice->isVisible());  // no plan, nothing to choose
  }

  // Every part named for assistive technology, and every text whole, at any scale.
  void EveryPartIsNamedAndEveryTextFits() {
    ProgressWindowData data = KnownData();
    // Thirty generated days, seeded so that every run sees the same answers.
    data.attempts = GeneratePractice({.seed = 7, .end = KnownNow, .days = 30, .diagnose = false});
    ProgressWindow& window = Open(std::move(data));
    // Room for every part whole, whatever the scale.
    window.resize(window.ChartsPage->widget()->sizeHint() + QSize(80, 160));
    QApplication::processEvents();
    for (QWidget* part : std::initializer_list<QWidget*>{
             window.HeatMap, window.Calendar, window.WeakVerbs, window.Mistakes, window.Attempts,
             window.ScopeChoice, window.DataFile})
      QVERIFY2(!part->accessibleName().isEmpty(), qPrintable(part->objectName()));
    for (QWidget* part : {window.HeatMap, window.Calendar, window.WeakVerbs, window.Mistakes})
      QVERIFY2(!part->accessibleDescription().isEmpty(), qPrintable(part->objectName()));
    QAccessibleInterface* heat = QAccessible::queryAccessibleInterface(window.HeatMap);
    QVERIFY(heat && heat->tableInterface());
    // Row 0 is présent and column 3 is nous, as in the keyboard test where three Rights from je
    // land on Person::Nous.
    QAccessibleInterface* cell = heat->tableInterface()->cellAt(0, 3);
    QVERIFY(cell);
    QVERIFY2(cell->text(QAccessible::Name).startsWith(QStringLiteral("présent, nous : ")),
             qPrintable(cell->text(QAccessible::Name)));

    // Every line of every grid cell fits its column with 4 pixels held back, every row caption
    // fits the vertical header, and each grid's viewport holds both headers whole, so neither grid
    // scrolls.
    for (QTableView* grid : {window.HeatMap, window.Calendar}) {
      QAbstractItemModel* model = grid->model();
      for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column)
          QVERIFY2(Fits(grid, Cell(grid, row, column), grid->columnWidth(column) - 4),
                   qPrintable(grid->objectName() + QStringLiteral(": ") + Cell(grid, row, column)));
        QVERIFY(Fits(grid->verticalHeader(), model->headerData(row, Qt::Vertical).toString(),
                     grid->verticalHeader()->width()));
      }
      for (int column = 0; column < model->columnCount(); ++column)
        QVERIFY2(
            Fits(grid->horizontalHeader(), model->headerData(column, Qt::Horizontal).toString(),
                 grid->columnWidth(column) - 2),
            qPrintable(model->headerData(column, Qt::Horizontal).toString()));
      QVERIFY(grid->viewport()->width() >= grid->horizontalHeader()->length());
      QVERIFY(grid->viewport()->height() >= grid->verticalHeader()->length());
    }
    // Visible buttons and non-wrapping labels must be at least their minimum size hint wide; a
    // wrapping label can take more lines instead.
    for (QPushButton* button : window.findChildren<QPushButton*>())
      if (button->isVisible())
        QVERIFY2(button->width() >= button->minimumSizeHint().width(), qPrintable(button->text()));
    for (QLabel* label : window.findChildren<QLabel*>())
      if (label->isVisible() && !label->wordWrap() && !label->text().isEmpty())
        QVERIFY2(label->width() >= label->minimumSizeHint().width(),
                 qPrintable(QStringLiteral("%1: %2 < %3")
                                .arg(label->text())
                                .arg(label->width())
                                .arg(label->minimumSizeHint().width())));
  }

  // Each Tab stop shows it has the keyboard, the file's path and the lists too.
  void EveryTabStopShowsTheKeyboard() {
    ProgressWindow& window = Open(KnownData());
    for (QWidget* stop : std::initializer_list<QWidget*>{window.WeakVerbs, window.Mistakes,
                                                         window.Attempts, window.DataFile}) {
      // Focus is first put on Close, so each stop is checked without focus, then with it gained by
      // Tab.
      window.CloseButton->setFocus();
      QVERIFY2(!LeftEdgeIsDark(stop), qPrintable(stop->objectName()));
      stop->setFocus(Qt::TabFocusReason);
      QCOMPARE(QApplication::focusWidget(), stop);
      QVERIFY2(LeftEdgeIsDark(stop), qPrintable(stop->objectName()));
    }
  }

  // At 1280 × 800 the window opens with every part in view: no scrolling of the window, each
  // grid whole. On any screen, the window never scrolls sideways: what is too wide scrolls
  // inside its part.
  void EveryPartIsInViewAt1280By800() {
    ProgressWindowData data = KnownData();
    data.attempts = GeneratePractice({.seed = 2026, .end = KnownNow, .days = 34});
    data.due = ProgressWindowData::Due{12, KnownNow};
    ProgressWindow& window = Open(std::move(data));
    QWidget* charts = window.ChartsPage->widget();
    // On a 1280 × 800 screen, whatever the scale.
    window.resize(window.size().boundedTo(QSize(1280, 760) / window.devicePixelRatioF()));
    QApplication::processEvents();
    // The content is never wider than the scroll area's viewport, so the window itself never
    // scrolls sideways.
    QVERIFY2(charts->width() <= window.ChartsPage->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2")
                            .arg(charts->width())
                            .arg(window.ChartsPage->viewport()->width())));
    // Even scaled up, a 1280 pixels wide screen holds the window.
    QVERIFY2(window.minimumSizeHint().width() <= 1280 / window.devicePixelRatioF(),
             qPrintable(QString::number(window.minimumSizeHint().width())));
    // At a ratio above 1, the whole window at its preferred size is only checked on a larger
    // screen, so the test stops here.
    if (window.devicePixelRatioF() > 1.01) return;  // scaled up: the rest needs a larger screen

    const QSize screen(1280, 800);
    // The preferred size must fit 1280 wide and 800 less 40 high.
    QVERIFY2(window.sizeHint().width() <= screen.width() &&
                 window.sizeHint().height() <= screen.height() - 40,
             qPrintable(QStringLiteral("%1 × %2")
                            .arg(window.sizeHint().width())
                            .arg(window.sizeHint().height())));
    window.resize(window.sizeHint());
    QApplication::processEvents();
    QVERIFY(!window.ChartsPage->verticalScrollBar()->isVisible());
    QVERIFY(!window.ChartsPage->horizontalScrollBar()->isVisible());
    const QRect shown = window.ChartsPage->viewport()->rect();
    for (const char* name :
         {"HeatMapGroup", "CalendarGroup", "WeakVerbsGroup", "MistakesGroup", "DetailGroup"}) {
      auto* group = window.findChild<QWidget*>(QLatin1String(name));
      QVERIFY(group && group->isVisible());
      // Each group's rectangle is mapped into viewport coordinates so that containment means it is
      // in view without scrolling.
      const QRect place(group->mapTo(window.ChartsPage->viewport(), QPoint(0, 0)), group->size());
      QVERIFY2(shown.contains(place), name);
    }
    for (QTableView* grid : {window.HeatMap, window.Calendar}) {
      QVERIFY2(grid->viewport()->width() >= grid->horizontalHeader()->length(),
               qPrintable(grid->objectName()));
      QVERIFY2(grid->viewport()->height() >= grid->verticalHeader()->length(),
               qPrintable(grid->objectName()));
    }
    // Each list shows at least three rows of the default row height.
    for (QTableView* list : {window.WeakVerbs, window.Mistakes, window.Attempts})
      QVERIFY2(list->viewport()->height() >= 3 * list->verticalHeader()->defaultSectionSize(),
               qPrintable(list->objectName()));
  }

  // A long verb and a long tense in « Les verbes qui te résistent », on a 1280 × 800 screen at any
  // scale: each column's text is shown whole, the list scrolling sideways where the columns are
  // wider than its room, or (the tense, cut) whole in the row's tooltip.
  void EveryWeakVerbsTextIsReachable() {
    ProgressWindowData data = KnownData();
    data.attempts = GeneratePractice({.seed = 2026, .end = KnownNow, .days = 34});
    // Three wrong answers of one long verb in a long tense, each a few hours before KnownNow, one
    // hour further back for each person number, so the verb ranks first in the list.
    for (int person : {Person::Je, Person::Tu, Person::Nous})
      data.attempts.push_back(
          Wrong(u"réapprovisionner", Tense::PluperfectSubjunctive, person, u"réapprovisionnasse",
                KnownNow - std::chrono::hours(person + 1), DiagnosisKind::None));
    ProgressWindow& window = Open(std::move(data));
    window.resize(window.size().boundedTo(QSize(1280, 760) / window.devicePixelRatioF()));
    QApplication::processEvents();
    QTableView* list = window.WeakVerbs;
    QAbstractItemModel* model = list->model();
    QCOMPARE(Cell(list, 0, 0), QStringLiteral("réapprovisionner"));

    const int wide = list->horizontalHeader()->length();
    const int room = list->viewport()->width();
    // Only when the columns together are wider than the viewport must the list show its horizontal
    // scroll bar.
    if (wide > room) QVERIFY(list->horizontalScrollBar()->isVisible());
    const int last = model->columnCount() - 1;
    QVERIFY2(list->horizontalHeader()->sectionSizeHint(last) <= list->columnWidth(last),
             qPrintable(model->headerData(last, Qt::Horizontal).toString()));
    // A column whose header or any cell does not fit its width must repeat each cell's text in
    // that row's tooltip.
    for (int column = 0; column < model->columnCount(); ++column) {
      if (list->horizontalHeader()->sectionSizeHint(column) <= list->columnWidth(column) &&
          ColumnFits(list, column))
        continue;
      for (int row = 0; row < model->rowCount(); ++row)
        QVERIFY2(Cell(list, row, column, Qt::ToolTipRole).contains(Cell(list, row, column)),
                 qPrintable(QStringLiteral("%1, column %2").arg(Cell(list, row, 0)).arg(column)));
    }
    // Scrolled to its end, the last column is in view.
    list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
    const QRect lastCell = list->visualRect(model->index(0, last));
    QVERIFY2(list->viewport()->rect().contains(lastCell),
             qPrintable(QStringLiteral("%1 + %2 > %3")
                            .arg(lastCell.left())
                            .arg(lastCell.width())
                            .arg(list->viewport()->width())));
  }

  // The size the window opens at is the one it asks for once on screen: at 1280 × 800 nothing
  // scrolls from the start, not only after a resize.
  void OpensAtTheSizeItAsksForOnScreen() {
    ProgressWindowData data = KnownData();
    data.attempts = GeneratePractice({.seed = 2026, .end = KnownNow, .days = 34});
    data.due = ProgressWindowData::Due{12, KnownNow};
    ProgressWindow window(std::move(data));
    // Taken before show, so a size hint that changes once the window is on screen makes the
    // comparison fail.
    const QSize before = window.sizeHint();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(before, window.sizeHint());
  }

  // Not a check: a learner's store for the README's pictures, a month of practice up to
  // yesterday evening and a plan of four tenses, which the program itself then shows on its start
  // screen and in « Mes progrès » (scripts/screenshots.sh): one store, the same counts in both.
  void WritesAMonthOfPractice() {
    const QString folder = qEnvironmentVariable("VERBATELLE_PRACTICE_DIR");
    // Without the variable this function is skipped, so an ordinary run writes no store.
    if (folder.isEmpty()) QSKIP("VERBATELLE_PRACTICE_DIR is not set");
    ProgressStore store({.directory = folder.toStdU16String()}, MemoryModel());
    store.Open();
    QCOMPARE(store.Status(), StoreStatus::Recording);
    // Truncated to milliseconds before the generated answers are timed against it.
    const TimePoint now =
        std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    // The practice ends 20 hours before now, so the month stops on an earlier day.
    std::vector<AnswerRecord> records =
        GeneratePractice({.seed = 2026, .end = now - std::chrono::hours(20), .days = 34});
    // Sorted by answer time so that front() and back() are the round's first and last answers; the
    // stable sort keeps the generated order among equal times.
    std::stable_sort(records.begin(), records.end(), [](const auto& left, const auto& right) {
      return left.answeredAt < right.answeredAt;
    });
    const std::int64_t round = store.BeginRound(
        {RoundKind::Quiz, u"", static_cast<int>(records.size()), records.front().answeredAt});
    // Each record is copied so the round id can be set on it before recording.
    for (AnswerRecord record : records) {
      record.round = round;
      store.RecordAnswer(record);
    }
    store.EndRound(round, 0, true, records.back().answeredAt);
    LearnerPlanChoice choice = DefaultPlanChoice();
    // The saved plan has four tenses.
    choice.tenses = {Tense::Present, Tense::Imperfect, Tense::Future, Tense::PresentPerfect};
    QVERIFY(store.SavePlan(PlanChoiceText(choice)));
  }
};

}  // namespace verbatelle

// QTEST_MAIN provides main, and the .moc include builds the meta-object code of this file's
// Q_OBJECT class.
QTEST_MAIN(verbatelle::ProgressWindowTest)
#include "progress_window_test.moc"
