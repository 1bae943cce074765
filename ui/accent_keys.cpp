#include "ui/accent_keys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <utility>

namespace verbatelle {

namespace {

bool IsModifierKey(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock: return true;
    default: return false;
  }
}

}  // namespace

AccentKeys::AccentKeys(QLineEdit* answerBox) : QObject(answerBox), answerBox_(answerBox) {
  setObjectName(QStringLiteral("AccentKeys"));
  answerBox->installEventFilter(this);
  // Any change to the text (a click on the accent bar, a paste) settles an armed accent.
  connect(answerBox, &QLineEdit::textEdited, this, [this] { armed_ = DeadKey::None; });
}

DeadKey AccentKeys::DeadKeyOf(const QKeyEvent& key) {
  const Qt::KeyboardModifiers held = key.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier |
                                                        Qt::AltModifier | Qt::MetaModifier);
  // AltGr arrives as Ctrl+Alt on some systems: its characters are the layout's, not ours.
  if (!(held & Qt::ControlModifier) || (held & (Qt::AltModifier | Qt::MetaModifier)))
    return DeadKey::None;
  const bool shift = held & Qt::ShiftModifier;
  switch (key.key()) {
    case Qt::Key_Apostrophe:
    case Qt::Key_Dead_Acute: return DeadKey::Acute;
    case Qt::Key_QuoteLeft:
    case Qt::Key_Dead_Grave: return DeadKey::Grave;
    case Qt::Key_AsciiCircum:
    case Qt::Key_Dead_Circumflex: return DeadKey::Circumflex;
    case Qt::Key_6:  // ^ on the US layout and its kin
      return shift ? DeadKey::Circumflex : DeadKey::None;
    case Qt::Key_Colon:
    case Qt::Key_Dead_Diaeresis: return DeadKey::Diaeresis;
    case Qt::Key_Semicolon:  // : on the US layout
      return shift ? DeadKey::Diaeresis : DeadKey::None;
    case Qt::Key_Comma:
    case Qt::Key_Dead_Cedilla: return DeadKey::Cedilla;
    case Qt::Key_Ampersand: return DeadKey::Ligature;
    case Qt::Key_7:  // & on the US layout
      return shift ? DeadKey::Ligature : DeadKey::None;
    default: return DeadKey::None;
  }
}

bool AccentKeys::eventFilter(QObject* watched, QEvent* event) {
  if (watched != answerBox_) return false;
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // The chords belong to the box while it has the keyboard.
      if (DeadKeyOf(static_cast<QKeyEvent&>(*event)) == DeadKey::None) return false;
      event->accept();
      return true;
    case QEvent::KeyPress: return KeyPress(static_cast<QKeyEvent&>(*event));
    case QEvent::InputMethod:
    case QEvent::FocusOut: armed_ = DeadKey::None; return false;
    default: return false;
  }
}

bool AccentKeys::KeyPress(const QKeyEvent& key) {
  if (const DeadKey chord = DeadKeyOf(key); chord != DeadKey::None) {
    armed_ = chord;
    return true;
  }
  if (armed_ == DeadKey::None || IsModifierKey(key.key())) return false;
  const DeadKey accent = std::exchange(armed_, DeadKey::None);
  // Any other key (Enter, a shortcut, a letter with no such accent) goes on as typed.
  const QString text = key.text();
  if (text.size() != 1 ||
      (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
    return false;
  const char16_t letter = text.at(0).unicode();
  const char16_t composed = ComposeAccent(accent, letter);
  if (composed == letter) return false;
  answerBox_->insert(QString(QChar(composed)));
  return true;
}

}  // namespace verbatelle
