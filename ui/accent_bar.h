// A row of accented letters under the answer box: a click types the letter at the box's cursor.
// The buttons never take the keyboard, so the learner types on in the box.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace verbatelle {

class AccentBar : public QWidget {
  Q_OBJECT

 public:
  // The bar sizes itself to its letters; its owner places it.
  AccentBar(QLineEdit* answerBox, QWidget* parent);

  // The button that types the letter; null for a letter the bar does not carry.
  QToolButton* Button(QChar letter) const;

 private:
  void Insert(QChar letter);

  QLineEdit* answerBox_;
};

}  // namespace verbatelle
