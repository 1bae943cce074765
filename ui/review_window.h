// The review of the last round's misses: each question with what was typed, the accepted
// forms and what went wrong; "Rejouer mes erreurs" asks them again.
#pragma once

#include <QDialog>
#include <vector>

#include "quiz/review.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace verbatelle {

class ReviewWindow : public QDialog {
  Q_OBJECT

 public:
  // Accepted when the learner chose to replay the misses.
  explicit ReviewWindow(const std::vector<ReviewEntry>& entries, QWidget* parent = nullptr);

  QLabel* Heading;
  QTableWidget* Table;
  QPushButton* ReplayButton;
  QPushButton* CloseButton;
};

}  // namespace verbatelle
