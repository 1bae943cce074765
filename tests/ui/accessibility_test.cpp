// Both screens as assistive technology sees them, through Qt's accessibility interfaces: every
// control named, in its role, the answer box editable, changes announced; and on a display
// scaled to 150 % or 200 % (QT_SCALE_FACTOR), every text whole and apart from the others.
#include "ui/accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "tests/support/screen_fixture.h"
#include "ui/correction_dialog.h"
#include "ui/error_box.h"
#include "ui/review_window.h"

#ifdef VERBATELLE_CAN_SWITCH_ACCESSIBILITY_ON
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

namespace verbatelle {

namespace {

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// The events sent to assistive technology, as (object, kind) pairs.
QList<QPair<QObject*, QAccessible::Event>> announced;
void Record(QAccessibleEvent* event) { announced.append({event->object(), event->type()}); }

// Listens as a screen reader would: Qt sends its events only while a listener is there.
bool Listen() {
  QAccessible::installUpdateHandler(Record);
#ifdef VERBATELLE_CAN_SWITCH_ACCESSIBILITY_ON
  if (QPlatformAccessibility* platform =
          QGuiApplicationPrivate::platformIntegration()->accessibility())
    platform->setActive(true);
#endif
  return QAccessible::isActive();
}

bool Announced(QObject* object, QAccessible::Event kind) {
  return announced.contains(qMakePair(object, kind));
}

// The texts a screen reader finds in `root` and below it, one a line.
QString StaticTexts(QAccessibleInterface* root) {
  if (!root) return {};
  QStringList texts;
  if (root->role() == QAccessible::StaticText) texts << root->text(QAccessible::Name);
  for (int index = 0; index < root->childCount(); ++index) texts << StaticTexts(root->child(index));
  texts.removeAll(QString());
  return texts.join(u'\n');
}

bool ShowsText(const QWidget* widget) {
  return qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
         qobject_cast<const QLineEdit*>(widget);
}

// What keeps a window's text from being read whole: a control that shows text outside the
// window, smaller than its text needs, or over another such control.
QStringList Misfits(QWidget& window) {
  QStringList misfits;
  QList<QWidget*> shown;
  for (QWidget* control : window.findChildren<QWidget*>())
    if (control->isVisibleTo(&window) && ShowsText(control)) shown.append(control);
  const auto place = [&](QWidget* control) {
    return QRect(control->mapTo(&window, QPoint(0, 0)), control->size());
  };
  const auto name = [](QWidget* control) {
    const auto* label = qobject_cast<QLabel*>(control);
    return control->objectName() + u'"' + (label ? label->text() : QString()) + u'"';
  };
  for (QWidget* control : shown) {
    if (!window.rect().contains(place(control))) misfits << name(control) + " leaves the window";
    const auto* label = qobject_cast<QLabel*>(control);
    if (label && !label->pixmap().isNull()) continue;  // a picture is stretched to its place
    QSize needed = control->sizeHint();
    if (control->hasHeightForWidth()) needed.setHeight(control->heightForWidth(control->width()));
    if (label && label->wordWrap()) needed.setWidth(0);
    if (control->width() < needed.width() || control->height() < needed.height())
      misfits << QStringLiteral("%1 is %2x%3, its text needs %4x%5")
                     .arg(name(control))
                     .arg(control->width())
                     .arg(control->height())
                     .arg(needed.width())
                     .arg(needed.height());
  }
  for (QWidget* first : shown)
    for (QWidget* second : shown)
      if (first < second && !first->isAncestorOf(second) && !second->isAncestorOf(first) &&
          place(first).intersects(place(second)))
        misfits << name(first) + " overlaps " + name(second);
  return misfits;
}

// Reads each box the quiz screen opens (a message box or any other dialog) with `read`, then
// closes it with Enter, as a learner would.
class BoxReader : public QObject {
 public:
  BoxReader(QWidget* quizScreen, std::function<void(QDialog&)> read)
      : quizScreen_(quizScreen), read_(std::move(read)) {
    connect(&poll_, &QTimer::timeout, this, [this] {
      auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!box || box == quizScreen_ || !box->isVisible() || box->property("read").toBool()) return;
      box->setProperty("read", true);
      read_(*box);
      QTest::keyClick(box, Qt::Key_Return);
    });
    poll_.start(5);
  }

 private:
  QWidget* quizScreen_;
  std::function<void(QDialog&)> read_;
  QTimer poll_;
};

}  // namespace

class AccessibilityTest : public QObject, public ScreenFixture {
  Q_OBJECT

  bool listening_ = false;

 private slots:
  void initTestCase() { listening_ = Listen(); }
  void init() {
    QVERIFY(OpenScreens());
    announced.clear();
  }
  void cleanup() { CloseScreens(); }

  // Each control in its role, under a name a listener understands.
  void controlsAreNamed() {
    random_->Ask(u"correspondre", 4);
    form2_->SetPlan(WrittenQuiz(10));
    form2_->show();
    const QString question = QStringLiteral(
        "Conjugue-moi le verbe \" correspondre \" à la\ndeuxième personne du pluriel (vous) STP !");
    const struct {
      QWidget* control;
      QAccessible::Role role;
      QString name;
      QString description;  // empty: none asked for
    } rows[] = {
        {form1_->Label1, QAccessible::StaticText, "Verbatelle", ""},
        {form1_->Image1, QAccessible::Graphic,
         "Un homme pensif à son bureau, devant des feuilles de papier", ""},
        {form1_->RadioGroup1, QAccessible::Grouping, "Temps à réviser", ""},
        {TenseItem(0), QAccessible::RadioButton, "Présent de l'indicatif", "Touche 1"},
        {TenseItem(7), QAccessible::RadioButton, "Impératif présent", "Touche 8"},
        {form1_->Button1, QAccessible::Button, "OK", "Commence le quiz au temps choisi"},
        {form2_->Label1, QAccessible::StaticText, "Question n°1", "Numéro de la question"},
        {form2_->Label2, QAccessible::StaticText, "Score : 0/20", "Score"},
        {form2_->Label5, QAccessible::StaticText, "Imparfait du subjonctif", "Temps"},
        {form2_->Label4, QAccessible::StaticText, question, "Question"},
        {form2_->Label6, QAccessible::StaticText, "Ta réponse :", ""},
        {form2_->Edit1, QAccessible::EditableText, "Ta réponse",
         QString(question).replace(u'\n', u' ')},
        {form2_->Button1, QAccessible::Button, "OK", "Valide la réponse (Entrée)"},
        {form2_->Label7, QAccessible::StaticText,
         "Indication : n'écris pas les pronoms ! Exemple : n'écris pas \" je contiens\" mais "
         "\"contiens\"",
         "Indication"},
    };
    for (const auto& row : rows) {
      const QByteArray what = row.name.toUtf8();
      QAccessibleInterface* control = Accessible(row.control);
      QVERIFY2(control && control->isValid(), what);
      QVERIFY2(control->role() == row.role, what);
      QCOMPARE(control->text(QAccessible::Name), row.name);
      if (!row.description.isEmpty())
        QCOMPARE(control->text(QAccessible::Description), row.description);
    }
    QVERIFY(Accessible(TenseItem(0))->state().checked);
    QVERIFY(!Accessible(TenseItem(7))->state().checked);
    QCOMPARE(Accessible(form1_.get())->text(QAccessible::Name), QStringLiteral("Verbatelle"));
    QVERIFY(!Accessible(form1_.get())->text(QAccessible::Description).isEmpty());
    QVERIFY(!Accessible(form2_)->text(QAccessible::Description).isEmpty());
  }

  // Whatever either screen shows or lets the learner reach has a name, added controls included.
  void noControlWithoutAName() {
    form2_->show();
    for (QWidget* window : {static_cast<QWidget*>(form1_.get()), static_cast<QWidget*>(form2_)}) {
      for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window)) continue;
        if (!ShowsText(control) && control->focusPolicy() == Qt::NoFocus) continue;
        QAccessibleInterface* accessible = Accessible(control);
        QVERIFY2(accessible, qPrintable(control->objectName()));
        QVERIFY2(!accessible->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(QStringLiteral("%1 (%2)").arg(control->objectName(),
                                                          control->metaObject()->className())));
      }
    }
  }

  // The answer box takes and gives back text through the accessible interfaces, and is
  // labelled by the caption above it.
  void answerBoxIsEditable() {
    random_->Ask(u"avoir", 0);
    form2_->show();
    QAccessibleInterface* box = Accessible(form2_->Edit1);
    QVERIFY(box->state().editable);
    QVERIFY(box->state().focusable);
    QVERIFY(!box->state().readOnly);
    QVERIFY(box->textInterface());
    QVERIFY(box->editableTextInterface());
    box->editableTextInterface()->insertText(0, QStringLiteral("ai"));
    QCOMPARE(form2_->Edit1->text(), QStringLiteral("ai"));
    QCOMPARE(box->textInterface()->text(0, box->textInterface()->characterCount()),
             QStringLiteral("ai"));
    bool labelled = false;
    for (const auto& [other, relation] : box->relations(QAccessible::Label))
      labelled |= other->object() == form2_->Label6;
    QVERIFY(labelled);
  }

  // A new question, a new score and each verdict are sent to assistive technology, and the
  // verdict's box can be read there.
  void changesAreAnnounced() {
    if (!listening_) QSKIP("accessibility cannot be switched on without Qt's platform headers");
    random_->Ask(u"avoir", 0);
    random_->Ask(u"être", 0);
    random_->Ask(u"finir", 0);
    boxes_.reset();  // the boxes are read here before they are answered
    // A box is announced when it comes up, and its texts are there to be read.
    QStringList boxTexts;
    BoxReader reader(form2_, [&](QDialog& box) {
      boxTexts << (Announced(&box, QAccessible::Alert) ? StaticTexts(Accessible(&box))
                                                       : QStringLiteral("unannounced"));
    });

    const bool opened = WithQuizScreen(
        [&] { Key(Qt::Key_Return); },
        [&] {
          for (QLabel* label : {form2_->Label1, form2_->Label2, form2_->Label5, form2_->Label4})
            QVERIFY2(Announced(label, QAccessible::NameChanged), qPrintable(label->text()));
          QVERIFY(Announced(form2_->Edit1, QAccessible::DescriptionChanged));

          announced.clear();
          QTRY_COMPARE(QApplication::focusWidget(), form2_->Edit1);
          QTest::keyClicks(form2_->Edit1, QStringLiteral("ai"));
          Key(Qt::Key_Return);
          // Right: a new question and a new score.
          for (QLabel* label : {form2_->Label1, form2_->Label2, form2_->Label4})
            QVERIFY2(Announced(label, QAccessible::NameChanged), qPrintable(label->text()));
          QVERIFY(Announced(form2_->Edit1, QAccessible::DescriptionChanged));

          announced.clear();
          QTRY_COMPARE(QApplication::focusWidget(), form2_->Edit1);
          Key(Qt::Key_Return);  // empty: refused
          QTest::keyClicks(form2_->Edit1, QStringLiteral("es"));
          Key(Qt::Key_Return);  // wrong: the score stays
          QVERIFY(Announced(form2_->Label4, QAccessible::NameChanged));
          // Back in the answer box, which reads out the new question.
          QTRY_COMPARE(QApplication::focusWidget(), form2_->Edit1);
          QVERIFY(
              Accessible(form2_->Edit1)->text(QAccessible::Description).contains("\" finir \""));
        });
    QVERIFY(opened);
    const QStringList verdicts = {
        QStringLiteral("Juste !"),
        QStringLiteral("Erreur !\nTu dois saisir une réponse !"),
        QStringLiteral("Faux !\nLa réponse était : \" suis \" !"),
    };
    QCOMPARE(boxTexts.size(), verdicts.size());
    for (int index = 0; index < verdicts.size(); ++index)
      QVERIFY2(boxTexts[index].contains(verdicts[index]), qPrintable(boxTexts[index]));
  }

  // A box of the program's own is announced like a message box.
  void ownBoxesAreAnnounced() {
    if (!listening_) QSKIP("accessibility cannot be switched on without Qt's platform headers");
    QDialog box(form1_.get());
    auto* text = new QLabel(QStringLiteral("Faux !"), &box);
    AnnounceWhenShown(box);
    box.show();
    QVERIFY(Announced(&box, QAccessible::Alert));
    QCOMPARE(StaticTexts(Accessible(&box)), text->text());
  }

  // The correction's table tells a listener which row was asked and which row the typed form
  // belongs to; the review names its table and buttons.
  void correctionAndReviewAreReadable() {
    const Correction correction = SampleCorrection();
    CorrectionDialog dialog(correction, form1_.get());
    dialog.show();
    QStringList marked;
    for (int row = 0; row < dialog.TableLines().size(); ++row) {
      QAccessibleInterface* line = Accessible(dialog.RowLabel(row));
      QCOMPARE(line->role(), QAccessible::StaticText);
      if (line->text(QAccessible::Name) != dialog.RowLabel(row)->text())
        marked << line->text(QAccessible::Name);
    }
    QCOMPARE(marked,
             (QStringList{
                 QStringLiteral("nous préférons (la personne demandée)"),
                 QStringLiteral("vous préférez (ta réponse est la forme de cette personne)"),
             }));
    QCOMPARE(Accessible(dialog.OkButton)->role(), QAccessible::Button);
    QVERIFY(!Accessible(dialog.OkButton)->text(QAccessible::Name).isEmpty());

    ReviewWindow review(SampleReview(), form1_.get());
    review.show();
    QCOMPARE(Accessible(review.Table)->role(), QAccessible::Table);
    QVERIFY(!Accessible(review.Table)->text(QAccessible::Name).isEmpty());
    QVERIFY(Accessible(review.Table)->tableInterface());
    QCOMPARE(Accessible(review.Table)->tableInterface()->rowCount(), 1);
    for (QPushButton* button : {review.ReplayButton, review.CloseButton})
      QCOMPARE(Accessible(button)->text(QAccessible::Name), button->text());
  }

  // Whatever the scale (the ctest runs repeat this at 150 % and 200 %), sizes and places stay
  // in logical pixels and every text is whole: the start screen, the quiz screen with a long
  // question, and its boxes.
  void textFitsAtThisScale() {
    QCOMPARE(form1_->size(), QSize(597, 441));
    QCOMPARE(form1_->Button1->geometry(), QRect(424, 336, 129, 73));
    QCOMPARE(Misfits(*form1_), QStringList());

    random_->Ask(u"correspondre", 4);
    random_->Ask(u"interrompre", 5);
    boxes_.reset();
    QStringList boxMisfits;
    int boxesSeen = 0;
    BoxReader reader(form2_, [&](QDialog& box) {
      ++boxesSeen;
      boxMisfits << Misfits(box);
    });

    QVERIFY(WithQuizScreen(
        [&] {
          Key(Qt::Key_6);
          Key(Qt::Key_Return);
        },
        [&] {
          QCOMPARE(form2_->size(), QSize(831, 606));
          QCOMPARE(form2_->Edit1->geometry(), QRect(168, 480, 233, 32));
          QCOMPARE(Misfits(*form2_), QStringList());
          QTRY_COMPARE(QApplication::focusWidget(), form2_->Edit1);
          Key(Qt::Key_Return);
          QTest::keyClicks(form2_->Edit1, QStringLiteral("correspondiez"));
          Key(Qt::Key_Return);
          QCOMPARE(Misfits(*form2_), QStringList());
        }));
    QCOMPARE(boxesSeen, 2);
    QCOMPARE(boxMisfits, QStringList());
  }
};

}  // namespace verbatelle

QTEST_MAIN(verbatelle::AccessibilityTest)
#include "accessibility_test.moc"
