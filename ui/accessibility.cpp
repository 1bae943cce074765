#include "ui/accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>

#include "ui/unit1.h"
#include "ui/unit2.h"

namespace verbatelle {

namespace {

QList<QRadioButton*> TenseItems(const TForm1& form) {
  return form.RadioGroup1->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

// Enter without Ctrl, Alt or Shift, from the main keyboard or the keypad.
bool IsPlainEnter(const QKeyEvent& key) {
  return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
         (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The tense item a digit key selects, 0 for "1"; −1 for any other key.
int DigitItem(const QKeyEvent& key) {
  if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return -1;
  if (key.key() < Qt::Key_1 || key.key() > Qt::Key_9) return -1;
  return key.key() - Qt::Key_1;
}

// The start screen's keys. It sees the keys its controls leave alone: Enter on a tense item,
// a digit anywhere.
class StartScreenKeys : public QObject {
 public:
  explicit StartScreenKeys(TForm1& form) : QObject(&form), form_(form) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &form_ || event->type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (IsPlainEnter(key)) {
      // Enter presses the push button that has the keyboard; anywhere else it means OK.
      const QPointer<QWidget> hadKeyboard = form_.focusWidget();
      auto* button = qobject_cast<QPushButton*>(hadKeyboard.data());
      (button && form_.isAncestorOf(button) ? button : form_.Button1)->click();
      // Once the quiz screen is gone the keyboard is back where it was, so Enter starts the next
      // quiz, even where no window manager hands the keyboard back to this screen.
      if (form_.isVisible() && !QApplication::activeModalWidget()) {
        form_.activateWindow();
        if (hadKeyboard) hadKeyboard->setFocus(Qt::ActiveWindowFocusReason);
      }
      return true;
    }
    const QList<QRadioButton*> items = TenseItems(form_);
    const int item = DigitItem(key);
    if (item < 0 || item >= items.size()) return false;
    form_.SetItemIndex(item);
    items[item]->setFocus(Qt::ShortcutFocusReason);
    return true;
  }

 private:
  TForm1& form_;
};

// Sends the alert that makes a screen reader read a box out as soon as it is shown.
class Announcer : public QObject {
 public:
  explicit Announcer(QWidget& box) : QObject(&box) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      QAccessibleEvent alert(watched, QAccessible::Alert);
      QAccessible::updateAccessibility(&alert);
    }
    return false;
  }
};

// The keyboard's place drawn plainly: a 3-pixel frame inside a push button, radio button or
// check box that has the focus, over the style's own drawing; nothing moves or changes size.
class PlainFocusStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    QProxyStyle::drawControl(element, option, painter, widget);
    const bool framed =
        element == CE_PushButton || element == CE_RadioButton || element == CE_CheckBox;
    if (!framed || !(option->state & State_HasFocus)) return;
    constexpr int width = 3;
    painter->save();
    QPen pen(QColor(0x00, 0x20, 0x60), width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(
        QRectF(option->rect).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
    painter->restore();
  }
};

}  // namespace

void ShowKeyboardFocusPlainly() {
  if (dynamic_cast<PlainFocusStyle*>(QApplication::style())) return;
  QApplication::setStyle(new PlainFocusStyle(QStyleFactory::create(QApplication::style()->name())));
}

void MakeStartScreenAccessible(TForm1& form) {
  form.setAccessibleDescription(
      QStringLiteral("Choisis un temps avec les flèches ou les chiffres 1 à 8, puis appuie sur "
                     "Entrée pour commencer le quiz."));
  form.Image1->setAccessibleName(
      QStringLiteral("Un homme pensif à son bureau, devant des feuilles de papier"));
  form.RadioGroup1->setAccessibleName(form.RadioGroup1->title().trimmed());
  const QList<QRadioButton*> items = TenseItems(form);
  for (int index = 0; index < items.size(); ++index)
    items[index]->setAccessibleDescription(QStringLiteral("Touche %1").arg(index + 1));
  form.Button1->setAccessibleDescription(QStringLiteral("Commence le quiz au temps choisi"));
  form.RevisionButton->setAccessibleDescription(
      QStringLiteral("Vingt questions sur les formes que tu es sur le point d'oublier (Alt+R)"));
  form.PlanButton->setAccessibleDescription(QStringLiteral(
      "Les temps, les verbes et le nombre de questions de ton entraînement (Alt+C)"));
  form.ProgressButton->setAccessibleDescription(
      QStringLiteral("Ce que tu sais, ce que tu oublies, et pourquoi (Alt+P)"));
  form.LookupButton->setAccessibleDescription(
      QStringLiteral("La conjugaison complète d'un verbe (Alt+J)"));

  form.installEventFilter(new StartScreenKeys(form));
  // The keyboard starts on the selected tense.
  for (QRadioButton* item : items)
    if (item->isChecked()) item->setFocus(Qt::OtherFocusReason);
}

void MakeQuizScreenAccessible(TForm2& form) {
  ShowKeyboardFocusPlainly();
  form.setAccessibleDescription(
      QStringLiteral("Conjugue le verbe demandé : écris la forme dans la zone « Ta réponse » et "
                     "appuie sur Entrée."));
  form.Label1->setAccessibleDescription(QStringLiteral("Numéro de la question"));
  form.Label2->setAccessibleDescription(QStringLiteral("Score"));
  form.Label5->setAccessibleDescription(QStringLiteral("Temps"));
  form.Label4->setAccessibleDescription(QStringLiteral("Question"));
  form.Memo1->setAccessibleName(QStringLiteral("Liste des verbes"));
  form.Label6->setBuddy(form.Edit1);
  form.Edit1->setAccessibleName(QStringLiteral("Ta réponse"));
  form.Button1->setAccessibleDescription(QStringLiteral("Valide la réponse (Entrée)"));
  form.Label7->setAccessibleDescription(QStringLiteral("Indication"));
  form.PlanLabel->setAccessibleDescription(QStringLiteral("Mon entraînement"));
  form.RightLabel->setAccessibleName(QStringLiteral("Réponse juste"));
  form.PassKeyLabel->setAccessibleDescription(QStringLiteral("Raccourci de « Je ne sais pas »"));
}

void AnnounceWhenShown(QWidget& box) { box.installEventFilter(new Announcer(box)); }

void AnnounceNews(QWidget& news) {
  QAccessibleEvent alert(&news, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

void DescribeAnswerBox(QLineEdit& answerBox, const QString& question) {
  answerBox.setAccessibleDescription(QString(question).replace(u'\n', u' '));
}

}  // namespace verbatelle
