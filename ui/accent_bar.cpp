/*
 * Builds one tool button for each entry of AccentBarLetters, in list order. Each button is
 * labelled with its letter and carries the letter's French name and shortcut for the tooltip and
 * for accessibility. A click inserts the letter at the answer box's cursor and sends the keyboard
 * back to the box. Button finds a button again by its label.
 */
#include "ui/accent_bar.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include "quiz/typing.h"
#include "ui/fonts.h"

namespace verbatelle {

namespace {

constexpr int ButtonSide = 30;
constexpr int ButtonGap = 3;
constexpr int LetterPixelHeight = 16;

QString FromUtf16(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

AccentBar::AccentBar(QLineEdit* answerBox, QWidget* parent)
    : QWidget(parent), answerBox_(answerBox) {
  setObjectName(QStringLiteral("AccentBar"));
  setAccessibleName(QStringLiteral("Lettres accentuées"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(ButtonGap);
  for (const AccentLetter& accent : AccentBarLetters()) {
    const QChar letter(accent.letter);
    const QString name = FromUtf16(accent.frenchName);
    const QString shortcut = FromUtf16(ShortcutText(accent));
    auto* button = new QToolButton(this);
    button->setText(letter);
    button->setFont(ScreenFont(LetterPixelHeight));
    // Square where the letter allows; a wide letter (œ) widens its button.
    button->setFixedSize(qMax(ButtonSide, button->sizeHint().width()), ButtonSide);
    // A click leaves the keyboard in the answer box.
    button->setFocusPolicy(Qt::NoFocus);
    // Gives a tooltip such as "é (name) : shortcut".
    button->setToolTip(QStringLiteral("%1 (%2) : %3").arg(letter, name, shortcut));
    button->setAccessibleName(name);
    button->setAccessibleDescription(shortcut);
    // The letter is captured by value, so each button types its own letter.
    connect(button, &QToolButton::clicked, this, [this, letter] { Insert(letter); });
    row->addWidget(button);
  }
  // Sizes the bar to fit its fixed-size buttons.
  adjustSize();
}

QToolButton* AccentBar::Button(QChar letter) const {
  // Searches every QToolButton descendant and returns the first whose label equals the letter.
  for (QToolButton* button : findChildren<QToolButton*>())
    if (button->text() == QString(letter)) return button;
  return nullptr;
}

void AccentBar::Insert(QChar letter) {
  // At the cursor, in place of any selection.
  answerBox_->insert(QString(letter));
  // Puts the keyboard in the box even if it was elsewhere before the click, so the learner can
  // keep typing there.
  answerBox_->setFocus(Qt::OtherFocusReason);
}

}  // namespace verbatelle
