// « Conjuguer un verbe… » through its real widgets: the table follows the verb typed, a misspelt
// or accentless word finds its verb, a word that is no verb says so, the keyboard alone does
// everything, and at 150 % and 200 % (QT_SCALE_FACTOR) every text stays whole.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <memory>

#include "conjugator/conjugation_table.h"
#include "engine/conjugate.h"
#include "tests/support/focus_seen.h"
#include "ui/lookup_window.h"

namespace verbatelle {

namespace {

// The lines the table area shows, blanks around each removed, empty ones left out; a no-break
// space (inside « ») read as a space.
// The lines as they read: no-break blanks as blanks, the unseen marks that isolate the learner's
// word left out.
QStringList Lines(const LookupWindow& window) {
  QStringList lines;
  for (const QString& line : window.ShownText().split(u'\n')) {
    const QString trimmed = QString(line)
                                .replace(QChar(0x00A0), u' ')
                                .remove(QChar(0x2068))
                                .remove(QChar(0x2069))
                                .trimmed();
    if (!trimmed.isEmpty()) lines << trimmed;
  }
  return lines;
}

}  // namespace

class LookupTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QWidget> home_;  // stands for the start screen
  LookupWindow* window_ = nullptr;

  // Types into whatever has the keyboard; a letter beyond ASCII comes as text, as from a French
  // keyboard's dead keys.
  void Type(const QString& text) {
    for (const QChar letter : text) {
      if (letter.unicode() < 128)
        QTest::keyClicks(QApplication::focusWidget(), QString(letter));
      else
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                            QString(letter), Qt::NoModifier);
    }
  }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

  // A fresh search box with the keyboard in it.
  bool Ready() {
    return QTest::qWaitFor([&] { return QApplication::focusWidget() == window_->SearchBox; });
  }

 private slots:
  void init() {
    home_ = std::make_unique<QWidget>();
    home_->show();
    window_ = LookupWindow::Open(home_.get());
    QVERIFY(QTest::qWaitForWindowActive(window_));
    QVERIFY(Ready());
  }
  void cleanup() {
    home_.reset();
    window_ = nullptr;
  }

  // Typing a verb shows its whole table: the verb as the table names it, every tense under its
  // French name, each person with its pronoun.
  void typedVerbShowsItsTable_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("row");
    // clang-format off
    QTest::newRow("elision")           << "aimer"    << "aimer"       << "j'aime";
    QTest::newRow("pronominal only")   << "souvenir" << "se souvenir" << "je me souviens";
    QTest::newRow("with être")         << "souvenir" << "se souvenir" << "il s'est souvenu";
    QTest::newRow("two forms with ou") << "payer"    << "payer"       << "je paie ou paye";
    QTest::newRow("capitals, blanks")  << " AIMER "  << "aimer"       << "que j'aime";
    QTest::newRow("impératif, person") << "recevoir" << "recevoir"    << "reçois (tu)";
    QTest::newRow("participe présent") << "recevoir" << "recevoir"    << "recevant";
    // A verb asked with its pronoun is that pronominal verb (« taire » alone: « j'ai tu »).
    QTest::newRow("se taire")          << "se taire"   << "se taire"   << "je me suis tu";
    QTest::newRow("s'asseoir, ’")      << "S’asseoir"  << "s'asseoir"  << "il s'est assis";
    QTest::newRow("s'en aller")        << "s'en aller" << "s'en aller" << "je m'en vais";
    // clang-format on
  }
  void typedVerbShowsItsTable() {
    QFETCH(QString, typed);
    QFETCH(QString, heading);
    QFETCH(QString, row);
    Type(typed);
    QCOMPARE(window_->ShownHeading(), heading);
    QCOMPARE(window_->Suggestions().value(0), heading);
    const QStringList lines = Lines(*window_);
    QCOMPARE(lines.value(0), heading);
    QVERIFY2(lines.contains(row), qPrintable(lines.join(u'\n')));
    for (int tense : ConjugationTableTenses())
      QVERIFY2(lines.contains(QString::fromStdU16String(std::u16string(TenseName(tense)))),
               qPrintable(QString::number(tense)));
    for (const QString mood : {"Indicatif", "Subjonctif", "Conditionnel", "Impératif"})
      QVERIFY2(lines.contains(mood), qPrintable(mood));
  }

  // A misspelt word offers the verb it was meant for first; Enter shows that verb's table and
  // writes it in the search box.
  void misspeltWordOffersItsVerbFirst() {
    Type(QStringLiteral("manjer"));
    QCOMPARE(window_->Suggestions().value(0), QStringLiteral("manger"));
    QVERIFY(window_->ShownVerb().isEmpty());
    QCOMPARE(Lines(*window_).value(0), QStringLiteral("« manjer » n'est pas un verbe connu."));
    QVERIFY(Lines(*window_).value(1).startsWith(QStringLiteral("Verbes proches : manger, ")));
    Key(Qt::Key_Return);
    QCOMPARE(window_->ShownVerb(), QStringLiteral("manger"));
    QCOMPARE(window_->SearchBox->text(), QStringLiteral("manger"));
    QVERIFY(Lines(*window_).contains(QStringLiteral("nous mangeons")));
    QCOMPARE(QApplication::focusWidget(), window_->SearchBox);
  }

  // A word that differs from one verb only by its accents is that verb, and the window says so;
  // from several, it asks which.
  void accentsForgiven() {
    Type(QStringLiteral("etre"));
    QCOMPARE(window_->ShownVerb(), QStringLiteral("être"));
    QVERIFY(Lines(*window_).contains(QStringLiteral("Tu as écrit « etre » : voici « être ».")));
    QVERIFY(Lines(*window_).contains(QStringLiteral("je suis")));

    window_->SearchBox->clear();
    Type(QStringLiteral("Ecrire"));
    QCOMPARE(window_->ShownVerb(), QStringLiteral("écrire"));

    // The spelling of 1990 is no slip: the table names it.
    window_->SearchBox->clear();
    Type(QStringLiteral("connaitre"));
    QCOMPARE(window_->ShownVerb(), QStringLiteral("connaître"));
    QVERIFY(Lines(*window_).contains(QStringLiteral(
        "« connaitre » est l'orthographe rectifiée de « connaître » : ses formes sont signalées "
        "dans le tableau.")));

    window_->SearchBox->clear();
    Type(QStringLiteral("pecher"));
    QVERIFY(window_->ShownVerb().isEmpty());
    QCOMPARE(Lines(*window_).value(0),
             QStringLiteral("« pecher » peut s'écrire pécher ou pêcher, selon les accents."));
    QCOMPARE(window_->Suggestions().mid(0, 2), QStringList({"pécher", "pêcher"}));
  }

  // Typed with a pronoun, the verbs offered carry it; a verb that takes none says so.
  void pronounKeptInTheOffer() {
    Type(QStringLiteral("se tair"));
    const QStringList offered = window_->Suggestions();
    QVERIFY2(offered.contains(QStringLiteral("se taire")), qPrintable(offered.join(u',')));
    for (const QString& verb : offered)
      QVERIFY2(verb.startsWith(QStringLiteral("se ")) || verb.startsWith(QStringLiteral("s'")),
               qPrintable(verb));
    window_->SuggestionList->setCurrentRow(offered.indexOf(QStringLiteral("se taire")));
    Key(Qt::Key_Return);
    QCOMPARE(window_->SearchBox->text(), QStringLiteral("se taire"));
    QCOMPARE(window_->ShownHeading(), QStringLiteral("se taire"));
    QCOMPARE(window_->ShownVerb(), QStringLiteral("taire"));
    QVERIFY(!Lines(*window_).contains(QStringLiteral("j'ai tu")));

    window_->SearchBox->clear();
    Type(QStringLiteral("s'aller"));
    QCOMPARE(window_->ShownHeading(), QStringLiteral("s'en aller"));
    QVERIFY(Lines(*window_).contains(
        QStringLiteral("Tu as écrit « s'aller » : voici « s'en aller ».")));

    window_->SearchBox->clear();
    Type(QStringLiteral("s'être"));
    QVERIFY(window_->ShownVerb().isEmpty());
    QCOMPARE(Lines(*window_).value(0),
             QStringLiteral("« s'être » n'existe pas : « être » n'a pas d'emploi pronominal."));
    QCOMPARE(window_->Suggestions().value(0), QStringLiteral("être"));
  }

  // A conjugated form names the verbs it belongs to and offers them first.
  void conjugatedFormNamesItsVerb() {
    Type(QStringLiteral("reçois"));
    QVERIFY(window_->ShownVerb().isEmpty());
    const QStringList lines = Lines(*window_);
    QCOMPARE(lines.value(0),
             QStringLiteral("« reçois » est une forme conjuguée, pas un infinitif :"));
    QVERIFY2(lines.value(1).startsWith(QStringLiteral("recevoir")), qPrintable(lines.value(1)));
    QCOMPARE(window_->Suggestions().value(0), QStringLiteral("recevoir"));
    Key(Qt::Key_Return);
    QCOMPARE(window_->ShownVerb(), QStringLiteral("recevoir"));

    window_->SearchBox->clear();
    Type(QStringLiteral("suis"));
    QCOMPARE(window_->Suggestions().mid(0, 2), QStringList({"être", "suivre"}));
  }

  // A word far from every verb says so plainly, offers nothing, and Enter changes nothing.
  void unknownWordSaysSo() {
    Type(QStringLiteral("zzqxw"));
    QCOMPARE(Lines(*window_),
             QStringList({"« zzqxw » n'est pas un verbe connu.", "Aucun verbe proche."}));
    QVERIFY(window_->Suggestions().isEmpty());
    Key(Qt::Key_Return);
    QVERIFY(window_->ShownVerb().isEmpty());
    QCOMPARE(window_->SearchBox->text(), QStringLiteral("zzqxw"));
    QVERIFY(window_->isVisible());
  }

  // The start of a verb offers the verbs it starts, and hostile text is shown as text.
  void partialAndHostileText() {
    Type(QStringLiteral("recev"));
    QVERIFY(window_->Suggestions().contains(QStringLiteral("recevoir")));
    window_->SearchBox->setText(QStringLiteral("<b>aimer</b>&amp;"));
    QVERIFY(Lines(*window_).value(0).startsWith(QStringLiteral("« <b>aimer</b>&amp; »")));
    window_->SearchBox->setText(QStringLiteral("%2%1"));
    QCOMPARE(Lines(*window_).value(0), QStringLiteral("« %2%1 » n'est pas un verbe connu."));
    window_->SearchBox->setText(QString(5000, u'é'));
    QCOMPARE(window_->SearchBox->text().size(), window_->SearchBox->maxLength());
    QVERIFY(window_->ShownVerb().isEmpty());
  }

  // Everything by keys: Down and Up move in the suggestions, Enter shows the chosen one, Tab
  // walks the window, Escape closes it; opened again, the same window takes the keyboard with
  // its text selected, so typing replaces it.
  void keyboardAlone() {
    Type(QStringLiteral("aler"));
    const QStringList offered = window_->Suggestions();
    QVERIFY(offered.size() >= 3);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Up);
    QCOMPARE(window_->SuggestionList->currentRow(), 1);
    QCOMPARE(QApplication::focusWidget(), window_->SearchBox);
    Key(Qt::Key_Return);
    QCOMPARE(window_->ShownHeading(), offered[1]);

    // Tab walks the list, the table and the button, and back.
    window_->SearchBox->clear();
    Type(QStringLiteral("aler"));
    const QList<QWidget*> order = {window_->SuggestionList, window_->Table, window_->CloseButton};
    for (QWidget* next : order) {
      Key(Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
    Key(Qt::Key_Backtab);
    Key(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), window_->SuggestionList);
    // In the list the arrows are its own; Enter shows the verb and the keyboard goes back to
    // the search box.
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(window_->ShownHeading(), offered[2]);
    QCOMPARE(QApplication::focusWidget(), window_->SearchBox);

    // Page Down scrolls the table from the search box.
    QCOMPARE(window_->Table->verticalScrollBar()->value(), 0);
    Key(Qt::Key_PageDown);
    QVERIFY(window_->Table->verticalScrollBar()->value() > 0);

    Key(Qt::Key_Escape);
    QVERIFY(!window_->isVisible());
    QCOMPARE(LookupWindow::Open(home_.get()), window_);
    QVERIFY(Ready());
    QTRY_COMPARE(window_->SearchBox->selectedText(), window_->SearchBox->text());
    Type(QStringLiteral("finir"));
    QCOMPARE(window_->ShownVerb(), QStringLiteral("finir"));
  }

  // Each Tab stop shows it has the keyboard: the list of nearby verbs and the table draw a dark
  // frame then, and only then.
  void everyTabStopShowsTheKeyboard() {
    Type(QStringLiteral("aler"));
    for (QWidget* stop :
         {static_cast<QWidget*>(window_->SuggestionList), static_cast<QWidget*>(window_->Table)}) {
      QVERIFY2(!LeftEdgeIsDark(stop), qPrintable(stop->objectName()));
      Key(Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), stop);
      QVERIFY2(LeftEdgeIsDark(stop), qPrintable(stop->objectName()));
    }
  }

  // Every part has a French name for assistive technology; the search box is tied to its
  // caption.
  void partsAreNamed() {
    const struct {
      QWidget* part;
      QAccessible::Role role;
      QString name;
    } rows[] = {
        {window_, QAccessible::Dialog, "Conjuguer un verbe"},
        {window_->SearchBox, QAccessible::EditableText, "Verbe à conjuguer"},
        {window_->SuggestionList, QAccessible::List, "Verbes proches"},
        {window_->Table, QAccessible::StaticText, "Tableau de conjugaison"},
        {window_->CloseButton, QAccessible::Button, "Fermer"},
    };
    for (const auto& row : rows) {
      QAccessibleInterface* part = QAccessible::queryAccessibleInterface(row.part);
      QVERIFY2(part && part->isValid(), qPrintable(row.name));
      QCOMPARE(part->role(), row.role);
      QCOMPARE(part->text(QAccessible::Name), row.name);
      QVERIFY2(!part->text(QAccessible::Description).isEmpty(), qPrintable(row.name));
    }
    QVERIFY(QAccessible::queryAccessibleInterface(window_->Table)->state().readOnly);
    Type(QStringLiteral("recevoir"));
    QCOMPARE(window_->Table->accessibleDescription(),
             QString::fromUtf16(u"Conjugaison de «\u00A0recevoir\u00A0»"));
    for (QWidget* part : window_->findChildren<QWidget*>()) {
      if (!part->isVisibleTo(window_) || part->focusPolicy() == Qt::NoFocus) continue;
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(part);
      QVERIFY2(accessible && !accessible->text(QAccessible::Name).trimmed().isEmpty(),
               qPrintable(part->objectName()));
    }
  }

  // At any scale every caption, the box and the button are whole, inside the window and apart;
  // the table of a long verb needs no sideways scrolling.
  void legibleAtEveryScale() {
    Type(QStringLiteral("souvenir"));
    QTest::qWait(20);
    QList<QWidget*> texts = {window_->SearchLabel, window_->SearchBox, window_->SuggestionsLabel,
                             window_->KeysHint, window_->CloseButton};
    for (QWidget* text : texts) {
      const QRect place(text->mapTo(window_, QPoint(0, 0)), text->size());
      QVERIFY2(window_->rect().contains(place), qPrintable(text->objectName()));
      QVERIFY2(
          text->width() >= text->sizeHint().width() && text->height() >= text->sizeHint().height(),
          qPrintable(QStringLiteral("%1 is %2x%3, needs %4x%5")
                         .arg(text->objectName())
                         .arg(text->width())
                         .arg(text->height())
                         .arg(text->sizeHint().width())
                         .arg(text->sizeHint().height())));
      for (QWidget* other : texts)
        if (other != text)
          QVERIFY2(!place.intersects(QRect(other->mapTo(window_, QPoint(0, 0)), other->size())),
                   qPrintable(text->objectName() + " overlaps " + other->objectName()));
    }
    QCOMPARE(window_->Table->horizontalScrollBar()->maximum(), 0);
    QVERIFY(window_->SuggestionList->visualItemRect(window_->SuggestionList->item(0)).width() >=
            window_->SuggestionList->fontMetrics().horizontalAdvance(
                window_->SuggestionList->item(0)->text()));
  }
};

}  // namespace verbatelle

QTEST_MAIN(verbatelle::LookupTest)
#include "lookup_test.moc"
