// The answer box under random key sequences: letters of both cases, the accent chords,
// accents left unfinished, Backspace and Delete, moves and selections, select all, clicks on the
// accent bar, the keyboard taken away (Tab round the screen, another window and back). After every
// step the box holds exactly the text, cursor and selection that a plain model of the sequence
// predicts: an armed accent joins the next letter as ComposeAccent says, any other key settles
// it, and nothing typed is lost. Blanks are swallowed and Enter submits, as on the quiz screen:
// blanks are in the sequences, Enter is not.
//
// The sequences are seeded, so a failure is replayed by its row; the message gives the steps so
// far in the notation of accents_test.cpp: {Ctrl+'} a key chord, [é] a click on the bar; and
// <tab around> Tab until the box has the keyboard again, <away> another window activated and
// the quiz screen activated again.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <utility>

#include "quiz/typing.h"
#include "tests/support/screen_fixture.h"
#include "ui/accent_bar.h"
#include "ui/unit2.h"

namespace verbatelle {

namespace {

// What the answer box should hold: its text, its cursor and the other end of its selection
// (the cursor itself when nothing is selected), and the accent armed for the next letter.
struct BoxModel {
  std::u16string text;
  int cursor = 0;
  int anchor = 0;
  DeadKey armed = DeadKey::None;

  int SelectionStart() const { return std::min(cursor, anchor); }
  int SelectionEnd() const { return std::max(cursor, anchor); }
  bool HasSelection() const { return cursor != anchor; }

  void RemoveSelection() {
    const int start = SelectionStart();
    text.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(SelectionEnd() - start));
    cursor = anchor = start;
  }
  void Insert(char16_t letter) {
    RemoveSelection();
    text.insert(text.begin() + cursor, letter);
    anchor = ++cursor;
  }
  // Moves the cursor; `extend` keeps the selection's other end where it is.
  void MoveTo(int position, bool extend) {
    cursor = std::clamp(position, 0, static_cast<int>(text.size()));
    if (!extend) anchor = cursor;
  }
  int Size() const { return static_cast<int>(text.size()); }
};

// One step of a sequence: how it is written, and what it does to the box.
struct Step {
  QString script;
  void (*apply)(BoxModel&, char16_t);
  char16_t letter = 0;
};

// A letter key: the armed accent, if any, joins it.
void TypeLetter(BoxModel& box, char16_t letter) {
  box.Insert(ComposeAccent(std::exchange(box.armed, DeadKey::None), letter));
}

// A key that types nothing of its own settles the armed accent.
void Settle(BoxModel& box, char16_t) { box.armed = DeadKey::None; }

constexpr struct {
  const char* script;
  DeadKey deadKey;
} Chords[] = {
    {"{Ctrl+'}", DeadKey::Acute},          {"{Ctrl+`}", DeadKey::Grave},
    {"{Ctrl+^}", DeadKey::Circumflex},     {"{Ctrl+Shift+6}", DeadKey::Circumflex},
    {"{Ctrl+:}", DeadKey::Diaeresis},      {"{Ctrl+Shift+;}", DeadKey::Diaeresis},
    {"{Ctrl+,}", DeadKey::Cedilla},        {"{Ctrl+Shift+&}", DeadKey::Ligature},
    {"{Ctrl+Shift+7}", DeadKey::Ligature},
};

// Letters that take an accent and letters that take none, in both cases, and the other keys a
// learner may hit in an answer.
constexpr char16_t Keys[] = u"aeiouycAEIOUYCxsnrtXR'-7";

// The kinds of step, each drawn with the weight a mix gives it.
enum Kind {
  Letter,      // a letter, digit or sign key, upper case with Shift
  Chord,       // one of the accent chords: arms the accent
  OtherChord,  // Ctrl+6 (no accent without Shift) or Ctrl+Alt+' (AltGr on some systems)
  Blank,       // swallowed by the box
  Erase,       // Backspace or Delete
  Move,        // Left, Right, Home, End
  Select,      // the same with Shift, or Ctrl+A
  BarClick,    // a letter of the accent bar
  TabAway,     // Tab round the screen's controls, back to the box
  WindowAway,  // another window activated, then the quiz screen again
  KindCount
};

Step Draw(Kind kind, std::mt19937& random) {
  const auto below = [&random](std::size_t bound) {
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
  };
  switch (kind) {
    case Letter: {
      const char16_t key = Keys[below(std::size(Keys) - 1)];
      return {QString(QChar(key)), TypeLetter, key};
    }
    case Chord: {
      const auto& chord = Chords[below(std::size(Chords))];
      // The accent rides in the step's letter.
      return {QString::fromLatin1(chord.script),
              [](BoxModel& box, char16_t accent) { box.armed = static_cast<DeadKey>(accent); },
              static_cast<char16_t>(chord.deadKey)};
    }
    case OtherChord:
      if (below(2) == 0) return {QStringLiteral("{Ctrl+6}"), Settle};
      return {QStringLiteral("{Ctrl+Alt+'}"), [](BoxModel& box, char16_t) {
                box.armed = DeadKey::None;
                box.Insert(u'\'');
              }};
    case Blank: return {QStringLiteral(" "), Settle};
    case Erase:
      if (below(2) == 0)
        return {QStringLiteral("{Backspace}"), [](BoxModel& box, char16_t) {
                  box.armed = DeadKey::None;
                  if (!box.HasSelection() && box.cursor > 0) box.MoveTo(box.cursor - 1, true);
                  box.RemoveSelection();
                }};
      return {QStringLiteral("{Del}"), [](BoxModel& box, char16_t) {
                box.armed = DeadKey::None;
                if (!box.HasSelection() && box.cursor < box.Size())
                  box.MoveTo(box.cursor + 1, true);
                box.RemoveSelection();
              }};
    case Move:
      switch (below(4)) {
        // From a selection too, one letter from the cursor; the selection is dropped.
        case 0:
          return {QStringLiteral("{Left}"), [](BoxModel& box, char16_t) {
                    box.armed = DeadKey::None;
                    box.MoveTo(box.cursor - 1, false);
                  }};
        case 1:
          return {QStringLiteral("{Right}"), [](BoxModel& box, char16_t) {
                    box.armed = DeadKey::None;
                    box.MoveTo(box.cursor + 1, false);
                  }};
        case 2:
          return {QStringLiteral("{Home}"), [](BoxModel& box, char16_t) {
                    box.armed = DeadKey::None;
                    box.MoveTo(0, false);
                  }};
        default:
          return {QStringLiteral("{End}"), [](BoxModel& box, char16_t) {
                    box.armed = DeadKey::None;
                    box.MoveTo(box.Size(), false);
                  }};
      }
    case Select:
      switch (below(5)) {
        case 0:
          return {QStringLiteral("{Shift+Left}"), [](BoxModel& box, char16_t) {
                    box.armed = DeadKey::None;
                    box.MoveTo(box.cursor - 1, true);
                  }};
        case 1:
          return {QStringLiteral("{Shift+Right}"), [](BoxModel& box, char16_t) {
                    box.armed = DeadKey::None;
                    box.MoveTo(box.cursor + 1, true);
                  }};
        case 2:
          return {QStringLiteral("{Shift+Home}"), [](BoxModel& box, char16_t) {
                    box.armed = DeadKey::None;
                    box.MoveTo(0, true);
                  }};
        case 3:
          return {QStringLiteral("{Shift+End}"), [](BoxModel& box, char16_t) {
                    box.armed = DeadKey::None;
                    box.MoveTo(box.Size(), true);
                  }};
        default:
          return {QStringLiteral("{Ctrl+A}"), [](BoxModel& box, char16_t) {
                    box.armed = DeadKey::None;
                    box.anchor = 0;
                    box.cursor = box.Size();
                  }};
      }
    case BarClick: {
      const char16_t letter = AccentBarLetters()[below(AccentBarLetters().size())].letter;
      return {QStringLiteral("[%1]").arg(QChar(letter)),
              [](BoxModel& box, char16_t letter) {
                box.armed = DeadKey::None;
                box.Insert(letter);
              },
              letter};
    }
    case TabAway:
      // Back by Tab, the box selects its whole text.
      return {QStringLiteral("<tab around>"), [](BoxModel& box, char16_t) {
                box.armed = DeadKey::None;
                box.anchor = 0;
                box.cursor = box.Size();
              }};
    default:
      // Back by the window's activation, the box keeps its cursor and selection.
      return {QStringLiteral("<away>"), Settle};
  }
}

}  // namespace

class AccentSequencesTest : public QObject, public ScreenFixture {
  Q_OBJECT

 private:
  std::unique_ptr<TForm2> form_;
  std::unique_ptr<QWidget> elsewhere_;

  // Plays one step on the quiz screen, as the learner would.
  void Play(const Step& step) {
    QLineEdit* box = form_->Edit1;
    const QString& script = step.script;
    if (script == u"<away>") {
      elsewhere_->show();
      elsewhere_->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(elsewhere_.get()));
      form_->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(form_.get()));
      return;
    }
    if (script == u"<tab around>") {
      for (int presses = 0; presses < 10; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == box) break;
      }
      return;
    }
    if (script.startsWith(u'[')) {
      QToolButton* button = form_->findChild<AccentBar*>()->Button(script[1]);
      QVERIFY(button);
      QTest::mouseClick(button, Qt::LeftButton);
      return;
    }
    if (script.startsWith(u'{')) {
      for (const QString& chord : script.mid(1, script.size() - 2).split(QStringLiteral("}{"))) {
        const QKeySequence keys = QKeySequence::fromString(chord, QKeySequence::PortableText);
        QVERIFY2(keys.count() == 1 && keys[0].key() != Qt::Key_unknown, qPrintable(chord));
        QTest::keyClick(QApplication::focusWidget(), keys[0].key(), keys[0].keyboardModifiers());
      }
      return;
    }
    const QChar key = script[0];
    if (key.isUpper()) {
      QTest::keyPress(box, Qt::Key_Shift);
      QTest::keyClick(box, key.toLatin1(), Qt::ShiftModifier);
      QTest::keyRelease(box, Qt::Key_Shift, Qt::ShiftModifier);
    } else {
      QTest::keyClick(box, key.toLatin1());
    }
  }

 private slots:
  void initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Verbatelle"));
    form_ = QuizScreenAlone();
    elsewhere_ = std::make_unique<QWidget>();
    elsewhere_->setWindowTitle(QStringLiteral("Ailleurs"));
    elsewhere_->resize(200, 100);
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QTRY_COMPARE(QApplication::focusWidget(), form_->Edit1);
  }

  void cleanupTestCase() {
    elsewhere_.reset();
    form_.reset();
    CloseScreens();
  }

  void sequences_data() {
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("sequences");
    QTest::addColumn<int>("steps");
    // The weights of Letter, Chord, OtherChord, Blank, Erase, Move, Select, BarClick, TabAway,
    // WindowAway.
    QTest::addColumn<QList<int>>("weights");
    QTest::newRow("letters and chords")
        << 1u << 100 << 30 << QList<int>{6, 4, 1, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("accents left unfinished")
        << 2u << 100 << 30 << QList<int>{2, 6, 2, 2, 2, 2, 1, 1, 0, 0};
    QTest::newRow("editing: Backspace, Delete, moves")
        << 3u << 100 << 30 << QList<int>{5, 3, 0, 1, 4, 4, 0, 0, 0, 0};
    QTest::newRow("selections replaced by letters and accents")
        << 4u << 100 << 30 << QList<int>{5, 3, 0, 0, 1, 1, 5, 2, 0, 0};
    QTest::newRow("the keyboard taken away and back")
        << 5u << 40 << 30 << QList<int>{5, 4, 0, 0, 1, 1, 1, 2, 2, 1};
    QTest::newRow("everything") << 6u << 200 << 40 << QList<int>{6, 4, 1, 1, 2, 2, 2, 2, 1, 1};
  }
  void sequences() {
    QFETCH(unsigned, seed);
    QFETCH(int, sequences);
    QFETCH(int, steps);
    QFETCH(QList<int>, weights);
    QCOMPARE(weights.size(), int{KindCount});
    std::mt19937 random(seed);
    std::discrete_distribution<int> kinds(weights.begin(), weights.end());
    QLineEdit* box = form_->Edit1;

    for (int sequence = 0; sequence < sequences; ++sequence) {
      // Each sequence starts on an empty box with nothing armed: a move settles any accent.
      QTest::keyClick(box, Qt::Key_Home);
      box->clear();
      BoxModel model;
      QString played;
      for (int at = 0; at < steps; ++at) {
        const Step step = Draw(static_cast<Kind>(kinds(random)), random);
        played += step.script;
        Play(step);
        if (QTest::currentTestFailed()) return;
        step.apply(model, step.letter);
        const QString where =
            QStringLiteral("sequence %1 of seed %2, after: %3").arg(sequence).arg(seed).arg(played);
        QVERIFY2(QApplication::focusWidget() == box, qPrintable(where));
        QVERIFY2(box->text() == QString::fromStdU16String(model.text),
                 qPrintable(where + QStringLiteral("\nbox: ") + box->text() +
                            QStringLiteral("\nmodel: ") + QString::fromStdU16String(model.text)));
        QVERIFY2(box->cursorPosition() == model.cursor,
                 qPrintable(where + QStringLiteral("\ncursor %1, model %2")
                                        .arg(box->cursorPosition())
                                        .arg(model.cursor)));
        const int start = model.HasSelection() ? model.SelectionStart() : -1;
        QVERIFY2(box->selectionStart() == start &&
                     box->selectedText().size() == model.SelectionEnd() - model.SelectionStart(),
                 qPrintable(where + QStringLiteral("\nselection at %1 of %2, model at %3 of %4")
                                        .arg(box->selectionStart())
                                        .arg(box->selectedText().size())
                                        .arg(start)
                                        .arg(model.SelectionEnd() - model.SelectionStart())));
      }
    }
    // Nothing submitted, nothing asked.
    QVERIFY(boxes_->seen.isEmpty());
  }
};

}  // namespace verbatelle

QTEST_MAIN(verbatelle::AccentSequencesTest)
#include "accent_sequences_test.moc"
