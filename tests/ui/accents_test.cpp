// Accented letters on the quiz screen without a French keyboard: the accent bar under the hint
// and the two-stroke shortcuts in the answer box, driven through the real widgets.
//
// A script is what the learner does, in order: a plain ASCII character is typed on its key
// (upper case with Shift held), {Ctrl+'} is a key chord as QKeySequence writes it, and [é] is a
// click on that letter of the accent bar.
#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "tests/support/screen_fixture.h"
#include "ui/accent_bar.h"
#include "ui/unit2.h"

namespace verbatelle {

// Each slot gets a fresh quiz screen from init; random_ from ScreenFixture scripts the question
// asked, and boxes_->seen gathers what the screen shows, so an empty list means nothing was
// submitted.
class AccentsTest : public QObject, public ScreenFixture {
  Q_OBJECT

 private:
  std::unique_ptr<TForm2> form_;
  // A child of the form, looked up again by each OpenQuiz; cleanup clears it because it goes with
  // the form.
  AccentBar* bar_ = nullptr;

  // The quiz screen up and asking one question, the keyboard in the answer box.
  void OpenQuiz(int tense = 0, std::u16string_view verb = u"avoir", int person = 0) {
    // The draws are queued before the plan is set, so they wait in order for the quiz's first
    // question.
    random_->Ask(verb, person);
    form_->SetPlan(WrittenQuiz(tense));
    form_->show();
    form_->activateWindow();
    // Key clicks go to the focused widget, so the window must be active before any script is
    // played.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    // Focus can land in the answer box a little after activation; QTRY_COMPARE polls until it
    // does.
    QTRY_COMPARE(QApplication::focusWidget(), form_->Edit1);
    bar_ = form_->findChild<AccentBar*>();
    QVERIFY(bar_);
  }

  // Plays a script (see the top of the file) on whatever has the keyboard.
  void Play(const QString& script) {
    for (qsizetype at = 0; at < script.size(); ++at) {
      // Read again at each step, since a Tab or a click on the bar moves the keyboard.
      QWidget* focused = QApplication::focusWidget();
      QVERIFY(focused);
      const QChar step = script[at];
      if (step == u'{' || step == u'[') {
        // The search starts two past the bracket so the inside holds at least one character; a
        // missing closing bracket gives -1 and fails the check below.
        const qsizetype end = script.indexOf(step == u'{' ? u'}' : u']', at + 2);
        QVERIFY2(end > at, qPrintable(script));
        const QString inner = script.mid(at + 1, end - at - 1);
        // The loop's ++at then steps past the bracket: in {Ctrl+'}e, at goes from 0 to 7 and the
        // next step is the e at 8.
        at = end;
        if (step == u'[') {
          // Must be a single letter that has a button on the bar, so a mistyped script fails
          // instead of clicking nothing.
          QVERIFY2(inner.size() == 1 && bar_->Button(inner[0]), qPrintable(inner));
          QTest::mouseClick(bar_->Button(inner[0]), Qt::LeftButton);
          continue;
        }
        const QKeySequence chord = QKeySequence::fromString(inner, QKeySequence::PortableText);
        // A chord that parses to none, several or an unknown key fails the test instead of sending
        // something else.
        QVERIFY2(chord.count() == 1 && chord[0].key() != Qt::Key_unknown, qPrintable(inner));
        QTest::keyClick(focused, chord[0].key(), chord[0].keyboardModifiers());
      } else if (step.isUpper()) {
        QVERIFY(step.unicode() < 128);
        // Shift goes down and up as keys of their own around the letter, as on a real keyboard,
        // not only as a modifier on the click.
        QTest::keyPress(focused, Qt::Key_Shift);
        QTest::keyClick(focused, step.toLatin1(), Qt::ShiftModifier);
        QTest::keyRelease(focused, Qt::Key_Shift, Qt::ShiftModifier);
      } else {
        // toLatin1 gives the right key only for ASCII, so any other character is refused.
        QVERIFY2(step.unicode() < 128, "only ASCII keys");
        QTest::keyClick(focused, step.toLatin1());
      }
    }
  }

 private slots:
  // The application name is set once, before init builds any screen.
  void initTestCase() { QApplication::setApplicationName(QStringLiteral("Verbatelle")); }

  // A new screen per test, so text, focus and score never carry over from one test to the next.
  void init() { form_ = QuizScreenAlone(); }

  void cleanup() {
    form_.reset();
    CloseScreens();
    bar_ = nullptr;
  }

  // The bar sits in the free band under the hint; the screen's own controls keep their places.
  void barLeavesTheScreenAsItWas() {
    OpenQuiz(0, u"correspondre", 2);
    TForm2& form = *form_;
    const struct {
      QWidget* control;
      QPoint position;
    } written[] = {
        {form.Label1, {24, 16}},  {form.Label2, {24, 40}},    {form.Label5, {216, 56}},
        {form.Label4, {96, 200}}, {form.Memo1, {304, 296}},   {form.Label6, {160, 448}},
        {form.Edit1, {168, 480}}, {form.Button1, {424, 480}}, {form.Label7, {120, 544}},
    };
    // These sizes and the positions in the table above pin the screen's layout: adding the bar
    // must move or resize none of these controls.
    QCOMPARE(form.size(), QSize(831, 606));
    QCOMPARE(form.Edit1->size(), QSize(233, 32));
    QCOMPARE(form.Button1->size(), QSize(97, 33));
    QCOMPARE(form.Memo1->size(), QSize(185, 89));
    for (const auto& row : written) QCOMPARE(row.control->pos(), row.position);

    QVERIFY(bar_->isVisible());
    QVERIFY(form.rect().contains(bar_->geometry()));
    // Label7 is the lowest control in the table, so the bar lies wholly below them all.
    QVERIFY(bar_->geometry().top() > form.Label7->geometry().bottom());

    const QString letters = QStringLiteral("àâçéèêëîïôùûüÿœ");
    const QList<QToolButton*> buttons = bar_->findChildren<QToolButton*>();
    // One button per letter, compared in the order findChildren returns them.
    QCOMPARE(buttons.size(), letters.size());
    for (int index = 0; index < buttons.size(); ++index) {
      QToolButton* button = buttons[index];
      QCOMPARE(button->text(), QString(letters[index]));
      // A button's geometry is relative to the bar, so it is mapped into form coordinates before
      // the overlap checks.
      const QRect onScreen(button->mapTo(&form, QPoint(0, 0)), button->size());
      QVERIFY(form.rect().contains(onScreen));
      for (const auto& row : written)
        QVERIFY2(!onScreen.intersects(row.control->geometry()),
                 qPrintable(button->text() + u' ' + row.control->objectName()));
      // The letter shows whole.
      QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
      QVERIFY2(button->height() >= button->sizeHint().height(), qPrintable(button->text()));
      // With no focus of its own a button stays out of the Tab chain, which tabOrderAndFocus
      // expects to hold only the form's controls.
      QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
  }

  void tooltipsAndNames_data() {
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("name");
    // Maj is the French label of Shift; the chord in parentheses is the second way in, the one
    // typing_data uses for the US layout.
    QTest::newRow("é") << "é"
                       << "é (e accent aigu) : Ctrl+' puis e"
                       << "e accent aigu";
    QTest::newRow("ù") << "ù"
                       << "ù (u accent grave) : Ctrl+` puis u"
                       << "u accent grave";
    QTest::newRow("î") << "î"
                       << "î (i accent circonflexe) : Ctrl+^ (Ctrl+Maj+6) puis i"
                       << "i accent circonflexe";
    QTest::newRow("ï") << "ï"
                       << "ï (i tréma) : Ctrl+: (Ctrl+Maj+;) puis i"
                       << "i tréma";
    QTest::newRow("ç") << "ç"
                       << "ç (c cédille) : Ctrl+, puis c"
                       << "c cédille";
    QTest::newRow("œ") << "œ"
                       << "œ (e dans l'o) : Ctrl+Maj+& (Ctrl+Maj+7) puis o"
                       << "e dans l'o";
  }
  void tooltipsAndNames() {
    QFETCH(QString, letter);
    QFETCH(QString, tooltip);
    QFETCH(QString, name);
    OpenQuiz();
    // letter[0] is enough, since each letter here is a single UTF-16 unit.
    QToolButton* button = bar_->Button(letter[0]);
    QVERIFY(button);
    QCOMPARE(button->toolTip(), tooltip);
    QCOMPARE(button->accessibleName(), name);
  }

  // The keyboard stays in the answer box: Tab runs through the screen's own controls alone,
  // and a click on the bar brings it back even from OK.
  void tabOrderAndFocus() {
    OpenQuiz();
    // A click types é and leaves the keyboard in the box.
    Play(QStringLiteral("[é]"));
    QCOMPARE(QApplication::focusWidget(), form_->Edit1);
    // Tab cycles Edit1, Button1, PassButton and back to Edit1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->Button1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->PassButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->Edit1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->Button1);
    // Clicked while OK has the keyboard: focus returns to the box and ç lands after é.
    QTest::mouseClick(bar_->Button(u'ç'), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), form_->Edit1);
    QCOMPARE(form_->Edit1->text(), QStringLiteral("éç"));
  }

  void clickInsertsAtTheCursor_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    // The step count for cursorForward with marking: positive selects forward from the cursor,
    // negative backward, 0 selects nothing.
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursorAfter");
    QTest::newRow("into an empty box") << "" << 0 << 0 << "œ"
                                       << "œ" << 1;
    QTest::newRow("in the middle") << "prfrons" << 2 << 0 << "é"
                                   << "préfrons" << 3;
    QTest::newRow("at the start") << "tes" << 0 << 0 << "ê"
                                  << "êtes" << 1;
    QTest::newRow("at the end") << "o" << 1 << 0 << "ù"
                                << "où" << 2;
    // From cursor 2, one step forward selects the c; the click replaces it with ç and leaves the
    // cursor after it, at 3.
    QTest::newRow("over a selection") << "recoit" << 2 << 1 << "ç"
                                      << "reçoit" << 3;
    // From cursor 3, one step back selects the i at 2 with the cursor at 2; î replaces it and the
    // cursor ends at 3.
    QTest::newRow("over a selection made backwards") << "naitrai" << 3 << -1 << "î"
                                                     << "naîtrai" << 3;
  }
  void clickInsertsAtTheCursor() {
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(int, selected);
    QFETCH(QString, letter);
    QFETCH(QString, after);
    QFETCH(int, cursorAfter);
    OpenQuiz();
    form_->Edit1->setText(before);
    form_->Edit1->setCursorPosition(cursor);
    if (selected != 0) form_->Edit1->cursorForward(true, selected);
    Play(QStringLiteral("[%1]").arg(letter));
    QCOMPARE(form_->Edit1->text(), after);
    QCOMPARE(form_->Edit1->cursorPosition(), cursorAfter);
    QCOMPARE(QApplication::focusWidget(), form_->Edit1);
  }

  // What the learner types and what the answer box then holds.
  void typing_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("text");
    QTest::newRow("Ctrl+' then e") << "{Ctrl+'}e"
                                   << "é";
    QTest::newRow("Ctrl+' then E") << "{Ctrl+'}E"
                                   << "É";
    QTest::newRow("Ctrl+` then a e u") << "{Ctrl+`}a{Ctrl+`}e{Ctrl+`}u"
                                       << "àèù";
    QTest::newRow("Ctrl+` then A") << "{Ctrl+`}A"
                                   << "À";
    QTest::newRow("Ctrl+^ then a e i o u") << "{Ctrl+^}a{Ctrl+^}e{Ctrl+^}i{Ctrl+^}o{Ctrl+^}u"
                                           << "âêîôû";
    QTest::newRow("Ctrl+Shift+6 then o") << "{Ctrl+Shift+6}o"
                                         << "ô";
    QTest::newRow("Ctrl+Shift+^ then e") << "{Ctrl+Shift+^}e"
                                         << "ê";
    QTest::newRow("Ctrl+: then e i u y") << "{Ctrl+:}e{Ctrl+:}i{Ctrl+:}u{Ctrl+:}y"
                                         << "ëïüÿ";
    QTest::newRow("Ctrl+Shift+; then i") << "{Ctrl+Shift+;}i"
                                         << "ï";
    QTest::newRow("Ctrl+, then c and C") << "{Ctrl+,}c{Ctrl+,}C"
                                         << "çÇ";
    QTest::newRow("Ctrl+Shift+& then o a O") << "{Ctrl+Shift+&}o{Ctrl+Shift+&}a{Ctrl+Shift+&}O"
                                             << "œæŒ";
    QTest::newRow("Ctrl+Shift+7 then o") << "{Ctrl+Shift+7}o"
                                         << "œ";

    // Whatever does not complete an accent goes on as typed.
    QTest::newRow("Ctrl+' then a") << "{Ctrl+'}a"
                                   << "a";
    QTest::newRow("Ctrl+` then i") << "{Ctrl+`}i"
                                   << "i";
    QTest::newRow("Ctrl+, then s") << "{Ctrl+,}s"
                                   << "s";
    QTest::newRow("Ctrl+' then a digit") << "{Ctrl+'}7"
                                         << "7";
    QTest::newRow("Ctrl+6 without Shift arms nothing") << "{Ctrl+6}e"
                                                       << "e";
    QTest::newRow("Ctrl+Alt+', AltGr on some systems, arms nothing") << "{Ctrl+Alt+'}e"
                                                                     << "'e";
    // The blank is swallowed and settles the accent, so the e after it is plain.
    QTest::newRow("Ctrl+' then a blank, which stays swallowed") << "a{Ctrl+'} e"
                                                                << "ae";
    // Backspace settles the accent and erases b, leaving a plain e after a.
    QTest::newRow("Ctrl+' then Backspace") << "ab{Ctrl+'}{Backspace}e"
                                           << "ae";
    // Ctrl+A selects abc and settles the accent; the plain e replaces the selection.
    QTest::newRow("Ctrl+' then a Ctrl shortcut") << "abc{Ctrl+'}{Ctrl+A}e"
                                                 << "e";
    // Left settles the accent and puts the cursor between a and b, where the plain e goes.
    QTest::newRow("Ctrl+' then Left") << "ab{Ctrl+'}{Left}e"
                                      << "aeb";
    // Three Tabs go round Button1 and PassButton back to the box; the accent does not survive the
    // trip.
    QTest::newRow("Ctrl+' then away and back") << "{Ctrl+'}{Tab}{Tab}{Tab}e"
                                               << "e";
    QTest::newRow("the last chord counts") << "{Ctrl+'}{Ctrl+,}c"
                                           << "ç";
    QTest::newRow("an accent arms one letter") << "{Ctrl+'}ee"
                                               << "ée";
    // The bar inserts ê itself and drops the armed acute, so the e typed after it is plain.
    QTest::newRow("a click on the bar settles an armed accent") << "{Ctrl+'}[ê]e"
                                                                << "êe";

    // The answers that need an accent, with ASCII keys alone or with the mouse.
    QTest::newRow("préférons by keys") << "pr{Ctrl+'}ef{Ctrl+'}erons"
                                       << "préférons";
    QTest::newRow("reçoit by keys") << "re{Ctrl+,}coit"
                                    << "reçoit";
    QTest::newRow("naîtrai by keys") << "na{Ctrl+^}itrai"
                                     << "naîtrai";
    QTest::newRow("naîtrai by keys, US layout") << "na{Ctrl+Shift+6}itrai"
                                                << "naîtrai";
    QTest::newRow("haïssez by keys") << "ha{Ctrl+:}issez"
                                     << "haïssez";
    QTest::newRow("haïssez by keys, US layout") << "ha{Ctrl+Shift+;}issez"
                                                << "haïssez";
    QTest::newRow("où by keys") << "o{Ctrl+`}u"
                                << "où";
    QTest::newRow("préférons by mouse") << "pr[é]f[é]rons"
                                        << "préférons";
    QTest::newRow("reçoit by mouse") << "re[ç]oit"
                                     << "reçoit";
    QTest::newRow("naîtrai by mouse") << "na[î]trai"
                                      << "naîtrai";
    QTest::newRow("haïssez by mouse") << "ha[ï]ssez"
                                      << "haïssez";
    QTest::newRow("où by mouse") << "o[ù]"
                                 << "où";
  }
  void typing() {
    QFETCH(QString, script);
    QFETCH(QString, text);
    OpenQuiz();
    Play(script);
    QCOMPARE(form_->Edit1->text(), text);
    QCOMPARE(QApplication::focusWidget(), form_->Edit1);
    // Typing alone must leave boxes_->seen empty; only Enter submits.
    QVERIFY(boxes_->seen.isEmpty());
  }

  // Answers typed through the bar or the shortcuts are judged like any other; Enter submits.
  void accentedAnswersAreRight_data() {
    QTest::addColumn<int>("tense");
    QTest::addColumn<QString>("verb");
    QTest::addColumn<int>("person");
    QTest::addColumn<QString>("script");
    QTest::newRow("préférer, nous, présent, by mouse") << 0 << "préférer" << 3 << "pr[é]f[é]rons";
    QTest::newRow("recevoir, il, présent, by keys") << 0 << "recevoir" << 2 << "re{Ctrl+,}coit";
    QTest::newRow("naître, je, futur, by keys") << 6 << "naître" << 0 << "na{Ctrl+^}itrai";
    QTest::newRow("haïr, vous, présent, by mouse") << 0 << "haïr" << 4 << "ha[ï]ssez";
    // The acute armed last is dropped at Enter, so the text submitted is still reçoit.
    QTest::newRow("recevoir, il, présent, Enter with an accent armed")
        << 0 << "recevoir" << 2 << "re[ç]oit{Ctrl+'}";
  }
  void accentedAnswersAreRight() {
    QFETCH(int, tense);
    QFETCH(QString, verb);
    QFETCH(int, person);
    QFETCH(QString, script);
    // Ask looks the verb up in the pool and throws for one it does not hold.
    OpenQuiz(tense, verb.toStdU16String(), person);
    Play(script);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // One right answer: a single entry reading Juste !, the question counter moves to 2 and the
    // score to 1/20.
    QCOMPARE(boxes_->seen.size(), 1);
    QCOMPARE(boxes_->seen.first().text, QStringLiteral("Juste !"));
    QCOMPARE(form_->Label1->text(), QStringLiteral("Question n°2"));
    QCOMPARE(form_->Label2->text(), QStringLiteral("Score : 1/20"));
    // The keyboard may come back to the box only later, so the check polls.
    QTRY_COMPARE(QApplication::focusWidget(), form_->Edit1);
  }

  // The system's dead keys, compose key and input methods still type in the answer box.
  void inputMethodsStillType() {
    OpenQuiz();
    QLineEdit* box = form_->Edit1;
    // An input method event with no preedit and a commit string is how a dead key, compose key or
    // input method hands over a finished letter.
    QInputMethodEvent commit(QString(), {});
    commit.setCommitString(QStringLiteral("ê"));
    QApplication::sendEvent(box, &commit);
    QCOMPARE(box->text(), QStringLiteral("ê"));

    // A compose sequence: the pending accent shown, then the letter it makes.
    QInputMethodEvent pending(QStringLiteral("^"), {});
    QApplication::sendEvent(box, &pending);
    QInputMethodEvent composed(QString(), {});
    composed.setCommitString(QStringLiteral("î"));
    QApplication::sendEvent(box, &composed);
    QCOMPARE(box->text(), QStringLiteral("êî"));

    // What the input method types settles an armed accent: the next letter is plain.
    Play(QStringLiteral("{Ctrl+'}"));
    QInputMethodEvent letter(QString(), {});
    letter.setCommitString(QStringLiteral("ô"));
    QApplication::sendEvent(box, &letter);
    Play(QStringLiteral("e"));
    QCOMPARE(box->text(), QStringLiteral("êîôe"));
  }
};

}  // namespace verbatelle

// Builds the QApplication and runs the private slots in order, each test wrapped by init and
// cleanup; the .moc include supplies the Q_OBJECT code for a class declared in a .cpp.
QTEST_MAIN(verbatelle::AccentsTest)
#include "accents_test.moc"
