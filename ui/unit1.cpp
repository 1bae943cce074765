#include "ui/unit1.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "quiz/review.h"
#include "quiz/tenses.h"
#include "ui/accessibility.h"
#include "ui/error_box.h"
#include "ui/fonts.h"
#include "ui/review_window.h"
#include "ui/unit2.h"
#include "ui/window_placement.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void LoadEmbeddedPictures() { Q_INIT_RESOURCE(verbatelle); }

namespace verbatelle {

TForm1* Form1 = nullptr;

TForm1::TForm1(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
  LoadEmbeddedPictures();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Verbatelle"));
  resize(597, 441);
  // Shrinking the window must never hide its controls.
  setMinimumSize(597, 441);
  setFont(ScreenFont(11));
  QPalette sky = palette();
  sky.setColor(QPalette::Window, QColor(SkyBlue));
  setPalette(sky);
  setAutoFillBackground(true);

  Label1 = new QLabel(QStringLiteral("Verbatelle"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(48, 24, 527, 68);
  Label1->setFont(HeavyTitleFont(48));
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(408, 136, 169, 145);
  Image1->setScaledContents(true);
  Image1->setPixmap(QPixmap(QStringLiteral(":/verbatelle/man_at_desk.png")));

  RadioGroup1 = new QGroupBox(QStringLiteral(" Temps à réviser "), this);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1->setGeometry(32, 136, 233, 273);
  RadioGroup1->setFont(ScreenFont(13));
  radioItems_ = new QButtonGroup(this);
  auto* column = new QVBoxLayout(RadioGroup1);
  column->setContentsMargins(10, 6, 8, 6);
  column->setSpacing(0);
  int index = 0;
  for (const QuizTense& tense : QuizTenses()) {
    auto* item = new QRadioButton(
        QString::fromUtf16(tense.caption.data(), static_cast<qsizetype>(tense.caption.size())),
        RadioGroup1);
    item->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(index));
    radioItems_->addButton(item, index++);
    column->addWidget(item, 1);
  }
  radioItems_->button(0)->setChecked(true);

  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(424, 336, 129, 73);
  Button1->setFont(ScreenFont(19, true));
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

  // In the free space under the picture, above OK.
  ReviewButton = new QPushButton(this);
  ReviewButton->setObjectName(QStringLiteral("ReviewButton"));
  ReviewButton->setGeometry(408, 290, 169, 36);
  ReviewButton->setFont(ScreenFont(13));
  ReviewButton->setToolTip(
      QStringLiteral("Les questions manquées au dernier quiz, et les rejouer"));
  ReviewButton->setVisible(false);
  connect(ReviewButton, &QPushButton::clicked, this, &TForm1::ReviewButtonClick);

  // The radio items come first in the tab order (the group takes focus on its checked item).
  QWidget* previous = radioItems_->button(0);
  for (QAbstractButton* item : radioItems_->buttons()) {
    if (item != previous) setTabOrder(previous, item);
    previous = item;
  }
  setTabOrder(previous, Button1);
  setTabOrder(Button1, ReviewButton);

  MakeStartScreenAccessible(*this);
}

void TForm1::AttachQuizScreen(TForm2* quizScreen) { quizScreen_ = quizScreen; }

int TForm1::ItemIndex() const { return radioItems_->checkedId(); }

void TForm1::SetItemIndex(int index) {
  if (QAbstractButton* item = radioItems_->button(index)) {
    item->setChecked(true);
    return;
  }
  // A radio group can be left with nothing selected only from code.
  radioItems_->setExclusive(false);
  for (QAbstractButton* item : radioItems_->buttons()) item->setChecked(false);
  radioItems_->setExclusive(true);
}

void TForm1::Button1Click() {
  session_.random.Reseed();
  const int itemIndex = ItemIndex();
  if (itemIndex < 0) {
    ShowError(QStringLiteral("\nVous devez indiquer un temps !"), false, true, this);
    return;
  }
  StartRound(WrittenQuiz(QuizTenses()[itemIndex].tense));
}

void TForm1::ReviewButtonClick() {
  if (session_.review.empty()) return;
  ReviewWindow review(ReviewEntries(session_.review), this);
  if (review.exec() != QDialog::Accepted) return;
  session_.random.Reseed();
  StartRound(ReplayPlan(session_.review, session_.random));
}

void TForm1::StartRound(const RoundPlan& plan) {
  if (!quizScreen_) return;
  quizScreen_->Run(plan);
  UpdateReviewButton();
}

void TForm1::UpdateReviewButton() {
  const std::size_t misses = session_.review.size();
  if (misses > 0) {
    const QString text = QString::fromStdU16String(ReviewButtonText(misses));
    ReviewButton->setText(text);
    ReviewButton->setAccessibleName(text);
  } else if (ReviewButton->hasFocus()) {
    Button1->setFocus(Qt::OtherFocusReason);
  }
  ReviewButton->setVisible(misses > 0);
}

void TForm1::setVisible(bool visible) {
  if (visible && !placed_) {
    CentreOnScreen(*this);
    placed_ = true;
  }
  QWidget::setVisible(visible);
}

}  // namespace verbatelle
