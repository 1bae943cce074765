/*
 * The start screen: a radio list of tenses and OK start a written quiz in the checked tense, and
 * further buttons open the misses review, the revision, the plan, the progress window and the verb
 * lookup. Most paths end in StartRound, which hands a RoundPlan to the attached quiz screen and
 * then refreshes the misses button, the revision count and the store's messages. The learner's
 * buttons and guide lines stay hidden until AttachLearner gets a learner, and StartRound does
 * nothing until AttachQuizScreen has been called. The store's messages reach the learner either as
 * a notice on the visible quiz screen or as a message box on this one.
 */
#include "ui/unit1.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>

#include "quiz/review.h"
#include "quiz/sentences.h"
#include "quiz/tenses.h"
#include "ui/accessibility.h"
#include "ui/counted.h"
#include "ui/error_box.h"
#include "ui/fonts.h"
#include "ui/learner.h"
#include "ui/lookup_window.h"
#include "ui/plan_window.h"
#include "ui/progress_window.h"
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
  // One radio button per QuizTense, its id its index in QuizTenses(), so the checked id leads
  // straight back to the tense when OK is pressed.
  for (const QuizTense& tense : QuizTenses()) {
    auto* item = new QRadioButton(
        QString::fromUtf16(tense.caption.data(), static_cast<qsizetype>(tense.caption.size())),
        RadioGroup1);
    item->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(index));
    radioItems_->addButton(item, index++);
    column->addWidget(item, 1);
  }
  // The first tense starts checked, so OK works before any choice.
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

  // The learner's entries: a column between the tenses and the picture, as tall as the tenses,
  // in the order a learner uses them. Two lines where one would not fit.
  const auto entry = [this](const char* name, const QString& text, const QString& accessible,
                            int top, void (TForm1::*click)()) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(name));
    // All four entries share x and size; their tops 136, 208, 280 and 352 step by 72, a 57-pixel
    // button plus a 15-pixel gap.
    button->setGeometry(279, top, 115, 57);
    button->setFont(ScreenFont(11));
    button->setAccessibleName(accessible);
    button->setVisible(false);
    connect(button, &QPushButton::clicked, this, click);
    return button;
  };
  // The & marks the Alt shortcut letter; the accessible name repeats the caption without it or the
  // line break.
  RevisionButton = entry("RevisionButton", QStringLiteral("Ma &révision"),
                         QStringLiteral("Ma révision"), 136, &TForm1::RevisionButtonClick);
  RevisionButton->setToolTip(QStringLiteral("Les formes que tu es sur le point d'oublier"));
  PlanButton = entry("PlanButton", QStringLiteral("&Choisir mon\nentraînement…"),
                     QStringLiteral("Choisir mon entraînement…"), 208, &TForm1::PlanButtonClick);
  PlanButton->setToolTip(QStringLiteral("Les temps, les verbes et le nombre de questions"));
  ProgressButton = entry("ProgressButton", QStringLiteral("Mes &progrès"),
                         QStringLiteral("Mes progrès"), 280, &TForm1::ProgressButtonClick);
  ProgressButton->setToolTip(QStringLiteral("Ce que tu sais, ce que tu oublies, et pourquoi"));
  LookupButton = entry("LookupButton", QStringLiteral("Con&juguer\nun verbe…"),
                       QStringLiteral("Conjuguer un verbe…"), 352, &TForm1::LookupButtonClick);
  LookupButton->setToolTip(QStringLiteral("La conjugaison complète d'un verbe"));

  // The free band between the title and the tenses holds two lines; the one under the tenses,
  // one.
  const auto line = [this](const char* name, int top) {
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    // From x 32 across 545 pixels, each line ends at 577, the picture's right edge (408 plus 169).
    label->setGeometry(32, top, 545, 19);
    label->setFont(ScreenFont(11));
    label->setVisible(false);
    return label;
  };
  // Tops 95 and 114 are one 19-pixel line apart, stacking both below the title's bottom at 92 and
  // above the tenses at 136.
  GuideLine = line("GuideLine", 95);
  QFont bold = GuideLine->font();
  bold.setBold(true);
  GuideLine->setFont(bold);
  RoundLine = line("RoundLine", 114);
  // Below the tenses group, whose bottom is at 409 (136 plus 273).
  PlanLine = line("PlanLine", 416);

  // The radio items come first in the tab order (the group takes focus on its checked item).
  QWidget* previous = radioItems_->button(0);
  for (QAbstractButton* item : radioItems_->buttons()) {
    if (item != previous) setTabOrder(previous, item);
    previous = item;
  }
  setTabOrder(previous, Button1);
  setTabOrder(Button1, ReviewButton);
  setTabOrder(ReviewButton, RevisionButton);
  setTabOrder(RevisionButton, PlanButton);
  setTabOrder(PlanButton, ProgressButton);
  setTabOrder(ProgressButton, LookupButton);

  MakeStartScreenAccessible(*this);
}

void TForm1::AttachQuizScreen(TForm2* quizScreen) { quizScreen_ = quizScreen; }

void TForm1::AttachLearner(Learner* learner) {
  learner_ = learner;
  // A null learner hides every learner control again and stops here, before any store listener or
  // timer is set.
  for (QPushButton* button : {RevisionButton, PlanButton, ProgressButton, LookupButton})
    button->setVisible(learner_ != nullptr);
  for (QLabel* label : {GuideLine, RoundLine, PlanLine}) label->setVisible(learner_ != nullptr);
  if (!learner_) return;
  UpdateRevisionButton();
  UpdateReviewButton();  // the misses the last session left
  // The listener only queues ShowStoreMessages, which runs once control is back in the event loop,
  // not inside the store's own call.
  learner_->Store().SetMessageListener(
      [this] { QTimer::singleShot(0, this, &TForm1::ShowStoreMessages); });
  // Messages the store already holds at attach time are shown too, once the event loop runs.
  QTimer::singleShot(0, this, &TForm1::ShowStoreMessages);
  // Held answers are tried again on each new answer and every few seconds.
  retryStore_ = new QTimer(this);
  retryStore_->setInterval(std::chrono::seconds(10));
  connect(retryStore_, &QTimer::timeout, this, [this] {
    // Only a store in the Holding state has answers to write again.
    if (learner_ && learner_->Store().Status() == StoreStatus::Holding)
      learner_->Store().WriteHeld();
  });
  retryStore_->start();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (learner_) {
    // The store is finished first, so any message it gives while finishing is shown while the
    // window is still visible.
    learner_->Store().Finish();
    ShowStoreMessages();
  }
  QWidget::closeEvent(event);
}

// checkedId gives -1 when no button is checked.
int TForm1::ItemIndex() const { return radioItems_->checkedId(); }

void TForm1::SetItemIndex(int index) {
  // An index without a button, such as -1, leaves no tense checked.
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
  // -1 here means SetItemIndex cleared the list.
  if (itemIndex < 0) {
    ShowError(QStringLiteral("\nVous devez indiquer un temps !"), false, true, this);
    return;
  }
  StartRound(WrittenQuiz(QuizTenses()[itemIndex].tense));
}

void TForm1::ReviewButtonClick() {
  if (session_.review.empty()) return;
  ReviewWindow review(ReviewEntries(session_.review), this);
  // « Fermer » or Escape rejects the dialog and no round starts.
  if (review.exec() != QDialog::Accepted) return;
  session_.random.Reseed();
  // The generator is reseeded first, so the misses come back in a new order.
  StartRound(ReplayPlan(session_.review, session_.random));
}

void TForm1::RevisionButtonClick() {
  if (!learner_) return;
  StartRound(learner_->NextRevision());
}

void TForm1::PlanButtonClick() {
  if (!learner_) return;
  PlanWindow window(learner_->Choice(), this);
  const bool chosen = window.exec() == QDialog::Accepted;
  if (chosen) {
    const LearnerPlanChoice choice = window.Choice();
    learner_->SaveChoice(choice);
    UpdateRevisionButton();
    if (window.StartRequested()) {
      // A revision round takes its forms from the learner's own queue; sentence and random rounds
      // draw on the session's generator, reseeded just before.
      if (choice.choosing == PlanChoosing::Revision) {
        StartRound(learner_->NextRevision(choice.questionCount));
      } else {
        session_.random.Reseed();
        StartRound(choice.choosing == PlanChoosing::Sentences
                       ? SentenceRound(choice.tenses, choice.questionCount, session_.random)
                       : RandomPlan(choice));
      }
    }
  }
  // Runs whether or not the plan window was accepted, so messages from SaveChoice or from the
  // round are shown.
  ShowStoreMessages();
}

void TForm1::ProgressButtonClick() {
  if (!learner_) return;
  // After « Réviser ces formes » the window comes back where the learner left it, with the new
  // answers.
  std::optional<ProgressWindow::Place> place;
  // Each pass opens a new window on fresh ProgressData, so the answers of the review just played
  // appear; the loop ends when the window is closed without a review.
  for (;;) {
    ProgressWindow window(learner_->ProgressData(), this);
    // The window is the context of each connection, so the lambdas, which hold it by reference,
    // are disconnected when it goes out of scope at the end of the pass.
    connect(&window, &ProgressWindow::ExportRequested, &window, [this, &window] {
      const QString file = QFileDialog::getSaveFileName(
          &window, QStringLiteral("Exporter mes réponses"),
          QStringLiteral("verbatelle-reponses.csv"), QStringLiteral("CSV (*.csv)"));
      if (file.isEmpty()) return;
      std::u16string error;
      if (!learner_->Store().ExportCsv(file.toStdU16String(), &error))
        QMessageBox::warning(&window, QApplication::applicationName(),
                             QString::fromStdU16String(error));
    });
    connect(&window, &ProgressWindow::EraseConfirmed, &window, [this, &window] {
      learner_->EraseEverything();
      // After erasing, the same window is refreshed in place and keeps its scope.
      window.SetData(learner_->ProgressData());
    });
    std::vector<ProgressForm> forms;
    // The signal comes before the window is accepted, so forms is filled by the time exec returns.
    connect(&window, &ProgressWindow::ReviewRequested, &window,
            [&forms](const std::vector<ProgressForm>& chosen) { forms = chosen; });
    // GoTo waits for a zero timer so it runs once exec has shown the window, restoring the place
    // kept from the previous pass.
    if (place) QTimer::singleShot(0, &window, [&window, &place] { window.GoTo(*place); });
    // An accepted window with no forms counts as no review.
    const bool review = window.exec() == QDialog::Accepted && !forms.empty();
    UpdateRevisionButton();
    if (!review) break;
    // The place is read while the window still exists, before the round.
    place = window.CurrentPlace();
    StartRound(Learner::ReviewOf(forms));
  }
  ShowStoreMessages();
}

void TForm1::LookupButtonClick() { LookupWindow::Open(this); }

void TForm1::StartRound(const RoundPlan& plan) {
  if (!quizScreen_) return;
  quizScreen_->Run(plan);
  UpdateReviewButton();
  UpdateRevisionButton();
  ShowStoreMessages();
}

// Until the answers are read, a single-shot 15-millisecond timer calls this again, one timer
// created once and restarted each time.
void TForm1::UpdateRevisionButton() {
  if (!learner_) return;
  if (!learner_->MemoryRead()) {
    // The start screen is shown at once; the count follows as soon as the answers are read.
    RevisionButton->setText(QStringLiteral("Ma &révision\n(…)"));
    RevisionButton->setAccessibleName(QStringLiteral("Ma révision"));
    if (!memoryWait_) {
      memoryWait_ = new QTimer(this);
      memoryWait_->setSingleShot(true);
      memoryWait_->setInterval(std::chrono::milliseconds(15));
      connect(memoryWait_, &QTimer::timeout, this, &TForm1::UpdateRevisionButton);
    }
    memoryWait_->start();
    return;
  }
  const RevisionOutlook outlook = learner_->Outlook();
  const int due = outlook.dueNow;
  // For example, 3 forms due gives « Ma révision » over « (3) ».
  RevisionButton->setText(QStringLiteral("Ma &révision\n(%1)").arg(due));
  RevisionButton->setAccessibleName(QStringLiteral("Ma révision (%1)").arg(due));
  UpdateGuideLines(outlook);
}

void TForm1::UpdateGuideLines(const RevisionOutlook& outlook) {
  // Three cases: forms due now, none due but a next date known, or neither.
  if (outlook.dueNow > 0)
    GuideLine->setText(QStringLiteral("Par où commencer : « Ma révision », %1 maintenant.")
                           .arg(Counted(outlook.dueNow, QStringLiteral("forme à revoir"),
                                        QStringLiteral("formes à revoir"))));
  else if (outlook.nextDue)
    GuideLine->setText(QStringLiteral("Rien à revoir maintenant. %1.")
                           .arg(QString::fromStdU16String(NextDueText(
                               outlook.nextDue, session_.clock.Now(), learner_->UtcOffset()))));
  else
    GuideLine->setText(
        QStringLiteral("Par où commencer : « Ma révision », ou un temps puis « OK »."));
  RoundLine->setText(RevisionRoundLine(learner_->PreviewRevision()));
  const QString plan = learner_->PlanLine();
  PlanLine->setText(plan.isEmpty() ? QStringLiteral("Mon entraînement : pas encore choisi "
                                                    "(« Choisir mon entraînement… »)")
                                   : plan);
  // Each line whole for a screen reader and in its tooltip; cut with « … » on the screen where
  // a long plan would run past the window.
  for (QLabel* label : {GuideLine, RoundLine, PlanLine}) {
    // text() is still whole here, since all three lines were just set above.
    const QString whole = label->text();
    label->setToolTip(whole);
    label->setAccessibleName(whole);
    label->setText(label->fontMetrics().elidedText(whole, Qt::ElideRight, label->width()));
  }
}

void TForm1::ShowStoreMessages() {
  if (!learner_) return;
  // During a round the quiz screen says it at once, in its free space, without a box.
  if (quizScreen_ && quizScreen_->isVisible()) {
    quizScreen_->ShowStoreNotice(learner_->TakeMessages());
    return;
  }
  // No box while this window is hidden or another modal dialog is up; the messages are left
  // untaken for a later call.
  if (!isVisible() || QApplication::activeModalWidget()) return;
  const QString text = learner_->TakeMessages();
  if (text.isEmpty()) return;
  QMessageBox box(QMessageBox::Information, QApplication::applicationName(), text, QMessageBox::Ok,
                  this);
  box.exec();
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
  // Centred only the first time it is shown; later shows keep wherever the learner moved it.
  if (visible && !placed_) {
    CentreOnScreen(*this);
    placed_ = true;
  }
  QWidget::setVisible(visible);
}

}  // namespace verbatelle
