// Both screens driven by the keyboard alone: the tense chosen with arrows or digits, the quiz
// started with Enter, every answer typed and sent with Enter, every message box closed with
// Enter, and the keyboard back in the answer box after each of them.
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "tests/support/screen_fixture.h"
#include "ui/correction_dialog.h"
#include "ui/review_window.h"

namespace verbatelle {

namespace {

struct Stroke {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

}  // namespace

class KeyboardTest : public QObject, public ScreenFixture {
  Q_OBJECT

  // Runs `dialog` modally, presses `strokes` once it is up and tells where the keyboard was
  // when it came up; the dialog's result lands in `result`.
  QWidget* RunByKeys(QDialog& dialog, const QList<Stroke>& strokes, int& result) {
    QWidget* firstFocus = nullptr;
    bool acted = false;
    int waits = 0;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
      // The dialog's window takes the keyboard a moment after it shows.
      if (acted || !dialog.isVisible()) return;
      if (!dialog.isAncestorOf(QApplication::focusWidget()) && ++waits < 400) return;
      acted = true;
      firstFocus = QApplication::focusWidget();
      for (const Stroke& stroke : strokes)
        if (QApplication::focusWidget())
          QTest::keyClick(QApplication::focusWidget(), stroke.key, stroke.modifiers);
      if (dialog.isVisible()) dialog.done(-1);
    });
    poll.start(5);
    result = dialog.exec();
    return firstFocus;
  }

 private slots:
  void init() { QVERIFY(OpenScreens()); }
  void cleanup() { CloseScreens(); }

  // The correction and the review by keys alone: the keyboard starts on the control that
  // matters, Enter presses the default button, Escape closes, Tab walks the buttons.
  void correctionAndReviewByKeys() {
    const Correction correction = SampleCorrection();
    const std::vector<ReviewEntry> misses = SampleReview();
    boxes_.reset();  // the keys here are the test's own
    enum Window { TheCorrection, TheReview };
    const struct {
      const char* row;
      Window window;
      QList<Stroke> strokes;
      int result;
    } rows[] = {
        {"correction, Enter: OK", TheCorrection, {{Qt::Key_Return}}, QDialog::Accepted},
        {"correction, keypad Enter: OK",
         TheCorrection,
         {{Qt::Key_Enter, Qt::KeypadModifier}},
         QDialog::Accepted},
        {"correction, Escape closes", TheCorrection, {{Qt::Key_Escape}}, QDialog::Rejected},
        {"review, Enter replays", TheReview, {{Qt::Key_Return}}, QDialog::Accepted},
        {"review, Escape closes", TheReview, {{Qt::Key_Escape}}, QDialog::Rejected},
        {"review, Tab to replay, Space",
         TheReview,
         {{Qt::Key_Tab}, {Qt::Key_Space}},
         QDialog::Accepted},
        {"review, Tab twice to close, Space",
         TheReview,
         {{Qt::Key_Tab}, {Qt::Key_Tab}, {Qt::Key_Space}},
         QDialog::Rejected},
    };
    for (const auto& row : rows) {
      // Each opens over the active start screen, as over the quiz screen in a quiz.
      form1_->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(form1_.get()));
      int result = -1;
      if (row.window == TheCorrection) {
        CorrectionDialog dialog(correction, form1_.get());
        QVERIFY2(dialog.OkButton->isDefault(), row.row);
        QVERIFY2(RunByKeys(dialog, row.strokes, result) == dialog.OkButton, row.row);
      } else {
        ReviewWindow dialog(misses, form1_.get());
        QVERIFY2(dialog.ReplayButton->isDefault(), row.row);
        QVERIFY2(RunByKeys(dialog, row.strokes, result) == static_cast<QWidget*>(dialog.Table),
                 row.row);
      }
      QVERIFY2(result == row.result, row.row);
    }
  }

  void focusStartsOnTheSelectedTense() {
    QCOMPARE(QApplication::focusWidget(), TenseItem(0));
    QVERIFY(TenseItem(0)->isChecked());
  }

  // Digits pick the tense in the list's order and take the keyboard there; nothing else moves.
  void digitsSelectTenses() {
    const struct {
      const char* row;
      QList<Stroke> strokes;
      int item;
    } rows[] = {
        {"1: présent", {{Qt::Key_1}}, 0},
        {"4: futur simple", {{Qt::Key_4}}, 3},
        {"8: impératif", {{Qt::Key_8}}, 7},
        {"keypad 5: subjonctif présent", {{Qt::Key_5, Qt::KeypadModifier}}, 4},
        {"3 then 2: the last digit wins", {{Qt::Key_3}, {Qt::Key_2}}, 1},
        {"7 typed on OK", {{Qt::Key_Tab}, {Qt::Key_7}}, 6},
        {"9 names no tense", {{Qt::Key_3}, {Qt::Key_9}}, 2},
        {"0 names no tense", {{Qt::Key_0}}, 0},
        {"Ctrl+2 is no digit", {{Qt::Key_2, Qt::ControlModifier}}, 0},
        {"arrows still move the choice", {{Qt::Key_Down}, {Qt::Key_Down}}, 2},
    };
    for (const auto& row : rows) {
      form1_->SetItemIndex(0);
      TenseItem(0)->setFocus();
      for (const Stroke& stroke : row.strokes) Key(stroke.key, stroke.modifiers);
      QVERIFY2(form1_->ItemIndex() == row.item, row.row);
      QVERIFY2(QApplication::focusWidget() == TenseItem(row.item), row.row);
      QVERIFY2(!form2_->isVisible(), row.row);
    }
    QCOMPARE(random_->reseeds, 0);
  }

  // Enter starts the quiz in the selected tense, exactly as OK does: a fresh seed, the tense.
  void enterStartsTheQuiz() {
    const struct {
      const char* row;
      QList<Stroke> strokes;  // the last one starts the quiz
      int tense;
      QString tenseLine;
    } rows[] = {
        {"Enter on the first tense", {{Qt::Key_Return}}, 0, "Présent de l'indicatif"},
        {"keypad Enter after 4",
         {{Qt::Key_4}, {Qt::Key_Enter, Qt::KeypadModifier}},
         6,
         "Futur simple"},
        {"two arrows down, Enter",
         {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Return}},
         4,
         "Passé simple"},
        {"Enter on OK",
         {{Qt::Key_6}, {Qt::Key_Tab}, {Qt::Key_Return}},
         10,
         "Imparfait du subjonctif"},
        {"Space on OK", {{Qt::Key_8}, {Qt::Key_Tab}, {Qt::Key_Space}}, 14, "Impératif présent"},
    };
    int reseeds = 0;
    for (const auto& row : rows) {
      form1_->SetItemIndex(0);
      TenseItem(0)->setFocus();
      QList<Stroke> strokes = row.strokes;
      const Stroke start = strokes.takeLast();
      for (const Stroke& stroke : strokes) Key(stroke.key, stroke.modifiers);
      const bool opened =
          WithQuizScreen([&] { Key(start.key, start.modifiers); },
                         [&] {
                           QCOMPARE(form2_->CurrentQuiz().State().ChosenTense, row.tense);
                           QCOMPARE(form2_->Label5->text(), row.tenseLine);
                           QTRY_COMPARE(QApplication::focusWidget(), form2_->Edit1);
                         });
      QVERIFY2(opened, row.row);
      QVERIFY2(random_->reseeds == ++reseeds, row.row);
    }
    QVERIFY(boxes_->seen.isEmpty());
  }

  // Start screen to "Fini !" without the mouse: arrows and Enter to start, then twenty answers
  // typed and sent with Enter, an empty one refused on the way, each box closed with Enter.
  void wholeQuizByKeys() {
    const struct {
      const char16_t* verb;
      int person;
      QString typed;  // empty: Enter in the empty box first, then the right form
      QString reply;
    } questions[] = {
        {u"aimer", 0, "aimerai", "Juste !"},
        {u"finir", 1, "finiras", "Juste !"},
        {u"être", 2, "sera", "Juste !"},
        {u"avoir", 3, "aurons", "Juste !"},
        {u"aller", 4, "irez", "Juste !"},
        {u"faire", 5, "feront", "Juste !"},
        {u"venir", 0, "viendrai", "Juste !"},
        {u"pouvoir", 1, "pourras", "Juste !"},
        {u"voir", 2, "verra", "Juste !"},
        {u"savoir", 3, "saurons", "Juste !"},
        {u"vouloir", 4, "voudrez", "Juste !"},
        {u"devoir", 5, "devront", "Juste !"},
        {u"acheter", 0, "achèterai", "Juste !"},
        {u"dire", 1, "diras", "Juste !"},
        {u"mettre", 2, "mettra", "Juste !"},
        {u"courir", 3, "courerons", "Faux !\nLa réponse était : \" courrons \" !"},
        {u"mourir", 4, "", "Juste !"},
        {u"envoyer", 5, "enverront", "Juste !"},
        {u"tenir", 0, "tiendrai", "Juste !"},
        {u"recevoir", 1, "recevras", "Juste !"},
    };
    for (const auto& question : questions) random_->Ask(question.verb, question.person);
    random_->throwWhenOut = true;

    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), TenseItem(3));
    const bool opened = WithQuizScreen(
        [&] { Key(Qt::Key_Return); },
        [&] {
          QCOMPARE(form2_->Label5->text(), QStringLiteral("Futur simple"));
          int number = 0;
          for (const auto& question : questions) {
            ++number;
            QCOMPARE(form2_->Label1->text(), QStringLiteral("Question n°%1").arg(number));
            QVERIFY(form2_->Label4->text().contains(QString::fromUtf16(question.verb)));
            if (question.typed.isEmpty()) {
              QTRY_COMPARE(QApplication::focusWidget(), form2_->Edit1);
              Key(Qt::Key_Return);
              QCOMPARE(boxes_->seen.takeFirst().text,
                       QStringLiteral("Erreur !\nTu dois saisir une réponse !"));
              QCOMPARE(form2_->Label1->text(), QStringLiteral("Question n°%1").arg(number));
              Type(QStringLiteral("mourrez"));
            } else {
              Type(question.typed);
            }
            Key(number % 2 ? Qt::Key_Return : Qt::Key_Enter,
                number % 2 ? Qt::NoModifier : Qt::KeypadModifier);
            QCOMPARE(boxes_->seen.takeFirst().text, question.reply);
            // Every box hands the keyboard back to the answer box, emptied for the next question.
            if (number < 20) {
              QTRY_COMPARE(QApplication::focusWidget(), form2_->Edit1);
              QVERIFY(form2_->Edit1->text().isEmpty());
            }
          }
          QCOMPARE(boxes_->seen.size(), 1);
          QCOMPARE(boxes_->seen.first().text, QStringLiteral("Fini !\nScore final : 19/20"));
          QVERIFY(!form2_->isVisible());
        });
    QVERIFY(opened);
    QCOMPARE(form2_->result(), int(QDialog::Accepted));
    QVERIFY(random_->draws.empty());
    // Back on the start screen, the keyboard is on the tense just practised: Enter goes again.
    QTRY_COMPARE(QApplication::focusWidget(), TenseItem(3));
  }
};

}  // namespace verbatelle

QTEST_MAIN(verbatelle::KeyboardTest)
#include "keyboard_test.moc"
