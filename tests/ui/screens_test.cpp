// The two screens driven through their real widgets: keys typed into the focused control,
// buttons pressed, message boxes answered as they come up.
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <memory>

#include "tests/support/screen_fixture.h"
#include "ui/error_box.h"
#include "ui/unit1.h"
#include "ui/unit2.h"

namespace verbatelle {

namespace {

const QColor SkyBlue(0xA6, 0xCA, 0xF0);

QString Faux(const QString& correction) {
  return QStringLiteral("Faux !\nLa réponse était : \" ") + correction + QStringLiteral(" \" !");
}

}  // namespace

class ScreensTest : public QObject, public ScreenFixture {
  Q_OBJECT

 private:
  // Presses the start button and runs `steps` while the quiz screen is up; should the steps
  // stop early, the screen is closed so the modal loop ends.
  void WithQuizScreen(const std::function<void()>& steps) {
    bool ran = false;
    QTimer::singleShot(0, form2_, [&] {
      ran = true;
      steps();
      if (form2_->isVisible()) form2_->done(QDialog::Rejected);
    });
    QTest::mouseClick(form1_->Button1, Qt::LeftButton);
    QVERIFY(ran);
  }

  // Types into whatever control has the keyboard focus, which must be the answer box.
  void Type(const QString& text) {
    QTRY_COMPARE(QApplication::focusWidget(), form2_->Edit1);
    for (const QChar letter : text) {
      QWidget* focused = QApplication::focusWidget();
      if (letter.unicode() < 128)
        QTest::keyClick(focused, letter.toLatin1());
      else  // accented letters come as text, as from a French keyboard's dead keys
        QTest::sendKeyEvent(QTest::Click, focused, Qt::Key_unknown, QString(letter),
                            Qt::NoModifier);
    }
  }
  void Press(Qt::Key key) {
    QTRY_COMPARE(QApplication::focusWidget(), form2_->Edit1);
    QTest::keyClick(QApplication::focusWidget(), key);
  }
  void PressEnter() { Press(Qt::Key_Return); }

 private slots:
  void initTestCase() { QApplication::setApplicationName(QStringLiteral("Verbatelle")); }

  void init() { QVERIFY(OpenScreens()); }
  void cleanup() { CloseScreens(); }

  void startScreenLayout() {
    TForm1& form = *form1_;
    QCOMPARE(form.windowTitle(), QStringLiteral("Verbatelle"));
    QCOMPARE(form.size(), QSize(597, 441));
    QCOMPARE(form.palette().color(QPalette::Window), SkyBlue);
    QCOMPARE(form.font().pixelSize(), 11);
    // Centred on the screen, give or take the window frame.
    const QPoint offCentre = form.geometry().center() - form.screen()->availableGeometry().center();
    QVERIFY(qAbs(offCentre.x()) <= 3 && qAbs(offCentre.y()) <= 3);

    const struct {
      QWidget* control;
      QRect geometry;
      int pixelHeight;
      bool bold;
    } controls[] = {
        {form.Label1, {48, 24, 527, 68}, 48, true},
        {form.Image1, {408, 136, 169, 145}, 11, false},
        {form.RadioGroup1, {32, 136, 233, 273}, 13, false},
        {form.Button1, {424, 336, 129, 73}, 19, true},
    };
    for (const auto& row : controls) {
      QCOMPARE(row.control->geometry(), row.geometry);
      QCOMPARE(row.control->font().pixelSize(), row.pixelHeight);
      QCOMPARE(row.control->font().bold(), row.bold);
    }
    QCOMPARE(form.Label1->text(), QStringLiteral("Verbatelle"));
    QVERIFY(form.Label1->font().weight() >= QFont::Bold);
    QCOMPARE(form.RadioGroup1->title(), QStringLiteral(" Temps à réviser "));
    QCOMPARE(form.Button1->text(), QStringLiteral("OK"));

    // The 150 x 126 drawing, stretched over the whole control.
    QCOMPARE(form.Image1->pixmap().size(), QSize(150, 126));
    QVERIFY(form.Image1->hasScaledContents());

    const QStringList items = {
        QStringLiteral("Présent de l'indicatif"), QStringLiteral("Imparfait de l'indicatif"),
        QStringLiteral("Passé simple"),           QStringLiteral("Futur simple de l'indicatif"),
        QStringLiteral("Subjonctif présent"),     QStringLiteral("Imparfait du subjonctif"),
        QStringLiteral("Conditionnel présent"),   QStringLiteral("Impératif présent"),
    };
    const QList<QRadioButton*> radios = form.RadioGroup1->findChildren<QRadioButton*>();
    QCOMPARE(radios.size(), items.size());
    for (int index = 0; index < radios.size(); ++index) {
      QCOMPARE(radios[index]->text(), items[index]);
      QCOMPARE(radios[index]->isChecked(), index == 0);
      // Every item shows its whole text inside the group.
      QVERIFY(form.RadioGroup1->rect().contains(radios[index]->geometry()));
      QVERIFY(radios[index]->width() >= radios[index]->sizeHint().width());
    }
    QCOMPARE(form.ItemIndex(), 0);
  }

  void quizScreenLayout() {
    random_->Ask(u"correspondre", 2);  // a long verb and a long person name
    form2_->show();
    TForm2& form = *form2_;
    QCOMPARE(form.windowTitle(), QStringLiteral("Verbatelle"));
    QCOMPARE(form.size(), QSize(831, 606));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(form.palette().color(QPalette::Window), SkyBlue);

    const struct {
      QWidget* control;
      QPoint position;
      int pixelHeight;
    } controls[] = {
        {form.Label1, {24, 16}, 11},    {form.Label2, {24, 40}, 11},   {form.Label5, {216, 56}, 32},
        {form.Label4, {96, 200}, 32},   {form.Label6, {160, 448}, 19}, {form.Edit1, {168, 480}, 19},
        {form.Button1, {424, 480}, 19}, {form.Label7, {120, 544}, 13},
    };
    for (const auto& row : controls) {
      QCOMPARE(row.control->pos(), row.position);
      QCOMPARE(row.control->font().pixelSize(), row.pixelHeight);
      // Nothing clipped: each control shows all of its text inside the screen.
      QVERIFY2(form.rect().contains(row.control->geometry()),
               qPrintable(row.control->objectName()));
      QVERIFY2(row.control->width() >= row.control->sizeHint().width(),
               qPrintable(row.control->objectName()));
      QVERIFY2(row.control->height() >= row.control->sizeHint().height(),
               qPrintable(row.control->objectName()));
    }
    QCOMPARE(form.Edit1->size(), QSize(233, 32));
    QCOMPARE(form.Button1->size(), QSize(97, 33));
    QCOMPARE(form.Button1->text(), QStringLiteral("OK"));
    QVERIFY(!form.Button1->font().bold());
    QCOMPARE(form.Label6->text(), QStringLiteral("Ta réponse :"));
    QCOMPARE(form.Label7->text(),
             QStringLiteral("Indication : n'écris pas les pronoms ! Exemple : n'écris pas \" je "
                            "contiens\" mais \"contiens\""));

    // The question names the verb and the person over two lines.
    QCOMPARE(form.Label4->text(),
             QStringLiteral("Conjugue-moi le verbe \" correspondre \" à la\ntroisième personne du "
                            "singulier (il) STP !"));

    // The hidden pool holds the 448 infinitives in their stored order.
    QCOMPARE(form.Memo1->geometry(), QRect(304, 296, 185, 89));
    QVERIFY(form.Memo1->isHidden());
    const QStringList lines = form.Memo1->toPlainText().split(u'\n');
    QCOMPARE(lines.size(), 448);
    QCOMPARE(lines.first(), QStringLiteral("abandonner"));
    QCOMPARE(lines[54], QStringLiteral("brûler"));
    QCOMPARE(lines.last(), QStringLiteral("voyager"));
  }

  void tabOrder() {
    // Start screen: the radio group, then OK.
    form1_->RadioGroup1->findChildren<QRadioButton*>().first()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form1_->Button1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->parentWidget(), form1_->RadioGroup1);

    // Quiz screen: the answer box has the focus, then OK; the hidden pool is skipped, and
    // "Je ne sais pas" comes after them.
    random_->Ask(u"avoir", 0);
    form2_->show();
    form2_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form2_));
    QTRY_COMPARE(QApplication::focusWidget(), form2_->Edit1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form2_->Button1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form2_->PassButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form2_->Edit1);
  }

  // A whole quiz of twenty présent questions, answered with Enter and with the OK button,
  // two of them wrongly.
  void wholeQuiz() {
    enum Submit { ByEnter, ByButton };
    const struct {
      const char16_t* verb;
      int person;
      QString typed;
      Submit submit;
      QString reply;
    } questions[] = {
        {u"aimer", 0, "aime", ByEnter, "Juste !"},
        {u"avoir", 5, "ont", ByButton, "Juste !"},
        {u"être", 4, "êtes", ByEnter, "Juste !"},
        {u"essayer", 0, "essaye", ByButton, "Juste !"},
        {u"appeler", 1, "appeles", ByEnter, Faux("appelles")},
        {u"jeter", 2, "jette", ByButton, "Juste !"},
        {u"manger", 3, "mangeons", ByEnter, "Juste !"},
        {u"commencer", 3, "commençons", ByButton, "Juste !"},
        {u"acheter", 0, "achète", ByEnter, "Juste !"},
        {u"céder", 5, "cèdent", ByButton, "Juste !"},
        {u"employer", 5, "emploient", ByEnter, "Juste !"},
        {u"aller", 0, "vais", ByButton, "Juste !"},
        {u"finir", 3, "finissons", ByEnter, "Juste !"},
        {u"dire", 4, "dites", ByButton, "Juste !"},
        {u"faire", 5, "font", ByEnter, "Juste !"},
        {u"payer", 2, "Paie", ByButton, "Juste !"},  // a capital letter is no conjugation mistake
        {u"chanter", 3, "chantons", ByEnter, "Juste !"},
        {u"savoir", 0, "sais", ByButton, "Juste !"},
        {u"voir", 1, "vois", ByEnter, "Juste !"},
        {u"réussir", 2, "réussit", ByButton, "Juste !"},
    };
    for (const auto& question : questions) random_->Ask(question.verb, question.person);

    WithQuizScreen([&] {
      QCOMPARE(form2_->Label5->text(), QStringLiteral("Présent de l'indicatif"));
      QCOMPARE(form2_->Label4->text(),
               QStringLiteral("Conjugue-moi le verbe \" aimer \" à la\npremière personne du "
                              "singulier (je) STP !"));
      int score = 0;
      int number = 0;
      for (const auto& question : questions) {
        ++number;
        QCOMPARE(form2_->Label1->text(), QStringLiteral("Question n°%1").arg(number));
        QCOMPARE(form2_->Label2->text(), QStringLiteral("Score : %1/20").arg(score));
        QVERIFY(form2_->Label4->text().contains(QString::fromUtf16(question.verb)));
        Type(question.typed);
        QCOMPARE(form2_->Edit1->text(), question.typed);
        if (question.submit == ByEnter)
          PressEnter();
        else
          QTest::mouseClick(form2_->Button1, Qt::LeftButton);
        QVERIFY(!boxes_->seen.isEmpty());
        QCOMPARE(boxes_->seen.first().caption, QStringLiteral("Verbatelle"));
        QCOMPARE(boxes_->seen.first().text, question.reply);
        QCOMPARE(boxes_->seen.first().buttons, QStringList{QStringLiteral("OK")});
        if (question.reply == QStringLiteral("Juste !")) ++score;
        boxes_->seen.removeFirst();
        if (number < 20) QVERIFY(form2_->Edit1->text().isEmpty());
      }
      QCOMPARE(boxes_->seen.size(), 1);
      QCOMPARE(boxes_->seen.first().text, QStringLiteral("Fini !\nScore final : 19/20"));
      QCOMPARE(form2_->Label2->text(), QStringLiteral("Score : 19/20"));
      QVERIFY(!form2_->isVisible());
    });
    QVERIFY(form1_->isVisible());
    QCOMPARE(form2_->result(), int(QDialog::Accepted));
    QCOMPARE(random_->reseeds, 1);
    QVERIFY(random_->draws.empty());
  }

  // The fourth item asks for the futur; the tense line comes from the engine's name for it.
  void chosenItemSetsTheTense() {
    form1_->SetItemIndex(3);
    WithQuizScreen([&] {
      QCOMPARE(form2_->CurrentQuiz().State().ChosenTense, 6);
      QCOMPARE(form2_->Label5->text(), QStringLiteral("Futur simple"));
    });
    QVERIFY(boxes_->seen.isEmpty());
  }

  // A learner's own plan shows its name in the free band under the tense, cut short before the
  // margin, over no written control; the written quiz after it shows none.
  void learnersPlanNamesItself() {
    const QString name = QStringLiteral(
        "Mes verbes en -ir au passé composé et à l'imparfait, pour l'examen de juin, sans faute");
    const RoundPlan plan =
        LearnerPlan(name.toStdU16String(), {Tense::PresentPerfect, Tense::Imperfect},
                    {u"finir", u"choisir"}, 2);
    random_->draws = {1, Person::Nous, 1};
    bool ran = false;
    QTimer::singleShot(0, form2_, [&] {
      ran = true;
      TForm2& form = *form2_;
      QVERIFY(form.PlanLabel->isVisible());
      QVERIFY(form.PlanLabel->text().startsWith(QStringLiteral("Mes verbes en -ir")));
      QVERIFY(form.PlanLabel->text().endsWith(u'…'));
      QCOMPARE(form.PlanLabel->toolTip(), name);
      QCOMPARE(form.Label5->text(), QStringLiteral("Imparfait de l'indicatif"));
      QCOMPARE(form.Label2->text(), QStringLiteral("Score : 0/2"));
      QVERIFY(form.rect().contains(form.PlanLabel->geometry()));
      for (QWidget* written : std::initializer_list<QWidget*>{
               form.Label1, form.Label2, form.Label5, form.Label4, form.Label6, form.Edit1,
               form.Button1, form.Label7, form.PassButton})
        QVERIFY2(!form.PlanLabel->geometry().intersects(written->geometry()),
                 qPrintable(written->objectName()));
      form.done(QDialog::Rejected);
    });
    form1_->StartRound(plan);
    QVERIFY(ran);
    WithQuizScreen([&] { QVERIFY(form2_->PlanLabel->isHidden()); });
  }

  void noTenseSelected() {
    form1_->SetItemIndex(-1);
    QCOMPARE(form1_->ItemIndex(), -1);
    QTest::mouseClick(form1_->Button1, Qt::LeftButton);
    QCOMPARE(boxes_->seen.size(), 1);
    QCOMPARE(boxes_->seen.first().caption, QStringLiteral("Erreur"));
    QCOMPARE(boxes_->seen.first().text,
             QStringLiteral("Erreur !\n\nVous devez indiquer un temps !"));
    QCOMPARE(boxes_->seen.first().icon, QMessageBox::Critical);
    QCOMPARE(boxes_->seen.first().buttons, QStringList{QStringLiteral("OK")});
    QVERIFY(!form2_->isVisible());
    QCOMPARE(random_->reseeds, 1);  // every press re-seeds, even a refused one
  }

  void errorBoxTexts_data() {
    QTest::addColumn<bool>("fatal");
    QTest::addColumn<QString>("text");
    QTest::newRow("error") << false << QStringLiteral("Erreur !\nTu dois saisir une réponse !");
    QTest::newRow("fatal") << true
                           << QStringLiteral("Erreur fatale !\nTu dois saisir une réponse !");
  }
  void errorBoxTexts() {
    QFETCH(bool, fatal);
    QFETCH(QString, text);
    ShowError(QStringLiteral("Tu dois saisir une réponse !"), fatal, true);
    QCOMPARE(boxes_->seen.size(), 1);
    QCOMPARE(boxes_->seen.first().caption, QStringLiteral("Erreur"));
    QCOMPARE(boxes_->seen.first().text, text);
    QCOMPARE(boxes_->seen.first().icon, QMessageBox::Critical);
    QCOMPARE(boxes_->seen.first().buttons, QStringList{QStringLiteral("OK")});
  }

  // Enter in an empty box, or OK after blanks only: the error box, and the question stays.
  void emptyAnswerIsRefused() {
    random_->Ask(u"avoir", 0);
    random_->Ask(u"être", 0);
    WithQuizScreen([&] {
      PressEnter();
      Type(QStringLiteral("   "));
      QTest::mouseClick(form2_->Button1, Qt::LeftButton);
      QCOMPARE(boxes_->seen.size(), 2);
      for (const SeenBox& box : boxes_->seen) {
        QCOMPARE(box.caption, QStringLiteral("Erreur"));
        QCOMPARE(box.text, QStringLiteral("Erreur !\nTu dois saisir une réponse !"));
        QCOMPARE(box.icon, QMessageBox::Critical);
      }
      QCOMPARE(form2_->Label1->text(), QStringLiteral("Question n°1"));
      QCOMPARE(form2_->Label2->text(), QStringLiteral("Score : 0/20"));
      QVERIFY(form2_->Label4->text().contains(QStringLiteral("\" avoir \"")));
      // The question can still be answered, once the learner is back in the answer box.
      QTest::mouseClick(form2_->Edit1, Qt::LeftButton);
      Type(QStringLiteral("ai"));
      PressEnter();
      QCOMPARE(boxes_->seen.last().text, QStringLiteral("Juste !"));
      QCOMPARE(form2_->Label1->text(), QStringLiteral("Question n°2"));
    });
  }

  // A blank never reaches the answer box, whether typed or pasted.
  void blanksAreSwallowed() {
    random_->Ask(u"aimer", 0);
    WithQuizScreen([&] {
      Type(QStringLiteral(" ai me "));
      QCOMPARE(form2_->Edit1->text(), QStringLiteral("aime"));
      QCOMPARE(form2_->Edit1->cursorPosition(), 4);

      form2_->Edit1->clear();
      QApplication::clipboard()->setText(QStringLiteral(" j' aime "));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
      QCOMPARE(form2_->Edit1->text(), QStringLiteral("j'aime"));

      // A paste in the middle keeps the cursor after the pasted text.
      form2_->Edit1->setText(QStringLiteral("ame"));
      form2_->Edit1->setCursorPosition(1);
      QApplication::clipboard()->setText(QStringLiteral(" i"));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
      QCOMPARE(form2_->Edit1->text(), QStringLiteral("aime"));
      QCOMPARE(form2_->Edit1->cursorPosition(), 2);
    });
  }

  // Whatever the learner pastes or types, the quiz judges it and moves on.
  void oversizedAndForeignAnswers() {
    random_->Ask(u"avoir", 0);
    random_->Ask(u"être", 1);
    random_->Ask(u"finir", 2);
    WithQuizScreen([&] {
      QApplication::clipboard()->setText(QString(1 << 20, u'x'));
      QTRY_COMPARE(QApplication::focusWidget(), form2_->Edit1);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
      QVERIFY(!form2_->Edit1->text().isEmpty());
      PressEnter();
      QCOMPARE(boxes_->seen.last().text, Faux(QStringLiteral("ai")));

      // Characters outside Latin-1, typed one key at a time.
      QTRY_COMPARE(QApplication::focusWidget(), form2_->Edit1);
      for (const QString& letter : {QStringLiteral("€"), QStringLiteral("漢"), QStringLiteral("😀")})
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, letter,
                            Qt::NoModifier);
      QCOMPARE(form2_->Edit1->text(), QStringLiteral("€漢😀"));
      PressEnter();
      QCOMPARE(boxes_->seen.last().text, Faux(QStringLiteral("es")));
      QCOMPARE(form2_->Label1->text(), QStringLiteral("Question n°3"));
    });
  }

  // Leaving the quiz screen mid-quiz, once confirmed, ends the quiz; the next one starts from
  // question 1.
  void closingMidQuizStartsAfresh() {
    random_->Ask(u"avoir", 0);
    random_->Ask(u"être", 0);
    random_->Ask(u"finir", 0);
    WithQuizScreen([&] {
      Type(QStringLiteral("ai"));
      PressEnter();
      QCOMPARE(form2_->Label1->text(), QStringLiteral("Question n°2"));
      QCOMPARE(form2_->Label2->text(), QStringLiteral("Score : 1/20"));
      // The window's close button asks first.
      boxes_->press = QStringLiteral("Oui");
      form2_->close();
      QVERIFY(!form2_->isVisible());
    });
    QCOMPARE(boxes_->seen.size(), 2);  // the "Juste !", then the question
    QCOMPARE(boxes_->seen.last().text, QStringLiteral("Abandonner ce quiz ?"));
    QVERIFY(form1_->isVisible());
    QCOMPARE(form2_->result(), int(QDialog::Rejected));

    WithQuizScreen([&] {
      QCOMPARE(form2_->Label1->text(), QStringLiteral("Question n°1"));
      QCOMPARE(form2_->Label2->text(), QStringLiteral("Score : 0/20"));
      QVERIFY(form2_->Label4->text().contains(QStringLiteral("\" finir \"")));
      QTRY_COMPARE(QApplication::focusWidget(), form2_->Edit1);
    });
    QCOMPARE(random_->reseeds, 2);
  }
};

}  // namespace verbatelle

QTEST_MAIN(verbatelle::ScreensTest)
#include "screens_test.moc"
