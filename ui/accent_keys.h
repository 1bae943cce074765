// Two-stroke accents in the answer box, as the common Windows word processors type them:
// Ctrl+' then e gives é, Ctrl+, then c gives ç, and so on. The system's own dead keys, compose
// key and input methods pass through untouched.
#pragma once

#include <QObject>

#include "quiz/typing.h"

class QKeyEvent;
class QLineEdit;

namespace verbatelle {

class AccentKeys : public QObject {
  Q_OBJECT

 public:
  // Watches the box's keys from now on; the box owns the watcher.
  explicit AccentKeys(QLineEdit* answerBox);

  // The accent a key chord arms; None for any other key.
  static DeadKey DeadKeyOf(const QKeyEvent& key);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool KeyPress(const QKeyEvent& key);

  QLineEdit* answerBox_;
  DeadKey armed_ = DeadKey::None;
};

}  // namespace verbatelle
