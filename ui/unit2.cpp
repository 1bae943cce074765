#include "ui/unit2.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QValidator>
#include <algorithm>

#include "conjugator/text.h"
#include "quiz/judge.h"
#include "quiz/typing.h"
#include "ui/accent_bar.h"
#include "ui/accent_keys.h"
#include "ui/accessibility.h"
#include "ui/correction_dialog.h"
#include "ui/error_box.h"
#include "ui/fonts.h"
#include "ui/window_placement.h"

namespace verbatelle {

TForm2* Form2 = nullptr;

namespace {

QString FromUtf16(const std::u16string& text) { return QString::fromStdU16String(text); }

// Blanks typed or pasted into the answer box (tabs and the other spaces a web page slips in,
// no-break, thin... count too): every one dropped in an answer of one word; in an answer of
// several words (« suis allé », « me souviens ») one between words, extra ones collapsed.
bool IsAnswerBlank(QChar letter) { return IsBlank(letter.unicode()); }

class AnswerBlanksValidator : public QValidator {
 public:
  AnswerBlanksValidator(const AnswerBlanks& blanks, QObject* parent)
      : QValidator(parent), blanks_(blanks) {}
  State validate(QString& input, int& position) const override {
    if (std::none_of(input.cbegin(), input.cend(), IsAnswerBlank)) return Acceptable;
    const AnswerBoxText tidy = TidyAnswerBlanks(input.toStdU16String(), position, blanks_);
    input = QString::fromStdU16String(tidy.text);
    position = tidy.cursor;
    return Acceptable;
  }

 private:
  const AnswerBlanks& blanks_;
};

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int left, int top,
                  int pixelHeight) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->move(left, top);
  if (pixelHeight > 0) label->setFont(ScreenFont(pixelHeight));
  label->adjustSize();
  return label;
}

// Labels size themselves to their caption, as the screen's design asks.
void SetCaption(QLabel* label, const std::u16string& text) {
  label->setText(FromUtf16(text));
  label->adjustSize();
}

}  // namespace

TForm2::TForm2(Session& session, QWidget* parent) : QDialog(parent), quiz_(*this, session) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Verbatelle"));
  setFixedSize(831, 606);
  // A fixed size: no maximise button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFont(ScreenFont(11));
  setAttribute(Qt::WA_QuitOnClose, false);
  QPalette sky = palette();
  sky.setColor(QPalette::Window, QColor(SkyBlue));
  setPalette(sky);
  setAutoFillBackground(true);

  Label1 = MakeLabel(this, "Label1", QStringLiteral("Question"), 24, 16, 0);
  Label2 = MakeLabel(this, "Label2", QStringLiteral("Score"), 24, 40, 0);
  Label5 = MakeLabel(this, "Label5", QStringLiteral("Temps"), 216, 56, 32);
  Label4 = MakeLabel(this, "Label4", QStringLiteral("Verbe"), 96, 200, 32);

  // The verb pool, one infinitive a line, kept out of sight.
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(304, 296, 185, 89);
  QStringList poolLines;
  for (std::u16string_view verb : VerbPool())
    poolLines << QString::fromUtf16(verb.data(), static_cast<qsizetype>(verb.size()));
  Memo1->setPlainText(poolLines.join(u'\n'));
  Memo1->setVisible(false);

  Label6 = MakeLabel(this, "Label6", QStringLiteral("Ta réponse :"), 160, 448, 19);

  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setGeometry(168, 480, 233, 32);
  Edit1->setFont(ScreenFont(19));
  Edit1->setValidator(new AnswerBlanksValidator(answerBlanks_, Edit1));
  Edit1->installEventFilter(this);

  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(424, 480, 97, 33);
  Button1->setFont(ScreenFont(19));
  // Enter in the answer box submits through Edit1KeyPress alone, never through a default button.
  Button1->setAutoDefault(false);
  Button1->setDefault(false);
  connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);

  Label7 =
      MakeLabel(this, "Label7",
                QStringLiteral(
                    "Indication : n'écris pas les pronoms ! Exemple : n'écris pas \" je contiens\" "
                    "mais \"contiens\""),
                120, 544, 13);

  // Accented letters on any keyboard: a row of them centred under the hint, two-stroke
  // shortcuts in the box.
  auto* accentBar = new AccentBar(Edit1, this);
  accentBar->move(Label7->x() + (Label7->width() - accentBar->width()) / 2, 569);
  new AccentKeys(Edit1);

  // Beside OK, for the learner who does not know the form today.
  PassButton = new QPushButton(QStringLiteral("Je ne sais pas"), this);
  PassButton->setObjectName(QStringLiteral("PassButton"));
  PassButton->setGeometry(536, 480, 160, 33);
  PassButton->setFont(ScreenFont(19));
  PassButton->setAutoDefault(false);
  PassButton->setDefault(false);
  PassButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
  PassButton->setToolTip(
      QStringLiteral("Voir la réponse et passer à la question suivante ; compte comme une erreur "
                     "(Ctrl+Entrée)"));
  PassButton->setAccessibleName(QStringLiteral("Je ne sais pas : voir la réponse"));
  connect(PassButton, &QPushButton::clicked, this, &TForm2::PassButtonClick);

  // A learner's own plan names itself in the free band between the tense and the question.
  PlanLabel = MakeLabel(this, "PlanLabel", QString(), 216, 104, 19);
  PlanLabel->setVisible(false);

  // A right answer told beside the buttons, in the free space at the right of the answer's row.
  RightLabel = MakeLabel(this, "RightLabel", QStringLiteral("Juste !"), 712, 480, 19);
  QFont bold = RightLabel->font();
  bold.setBold(true);
  RightLabel->setFont(bold);
  RightLabel->setFixedHeight(PassButton->height());
  RightLabel->adjustSize();
  RightLabel->setFixedHeight(PassButton->height());
  RightLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  QPalette green = RightLabel->palette();
  green.setColor(QPalette::WindowText, QColor(0x00, 0x5A, 0x00));
  RightLabel->setPalette(green);
  RightLabel->setVisible(false);
  rightShown_ = new QTimer(this);
  rightShown_->setSingleShot(true);
  rightShown_->setInterval(RightShownMilliseconds);
  connect(rightShown_, &QTimer::timeout, RightLabel, &QLabel::hide);

  // The pass button's shortcut where a learner sees it, in the free band under the button.
  PassKeyLabel = MakeLabel(this, "PassKeyLabel", QStringLiteral("Ctrl+Entrée"), 536, 517, 11);
  PassKeyLabel->setFixedWidth(PassButton->width());
  PassKeyLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  // The store's sentences, in the free band between the question and the answer.
  StoreNotice = new QLabel(this);
  StoreNotice->setObjectName(QStringLiteral("StoreNotice"));
  StoreNotice->setGeometry(24, 376, 783, 64);
  StoreNotice->setFont(ScreenFont(11));
  StoreNotice->setWordWrap(true);
  StoreNotice->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  StoreNotice->setTextFormat(Qt::PlainText);
  QPalette brown = StoreNotice->palette();
  brown.setColor(QPalette::WindowText, QColor(0x7A, 0x2E, 0x00));
  StoreNotice->setPalette(brown);
  StoreNotice->setAccessibleName(QStringLiteral("Enregistrement des réponses"));
  StoreNotice->setVisible(false);

  setTabOrder(Edit1, Button1);
  setTabOrder(Button1, Memo1);
  setTabOrder(Memo1, PassButton);

  MakeQuizScreenAccessible(*this);
}

void TForm2::Run(const RoundPlan& plan) {
  SetPlan(plan);
  exec();
}

// A plan with nothing to ask closes the screen at once.
void TForm2::FormShow() {
  rightShown_->stop();
  RightLabel->hide();
  StoreNotice->hide();
  if (!quiz_.StartQuiz()) CloseQuiz();
}

void TForm2::ShowStoreNotice(const QString& text) {
  if (text.isEmpty()) return;
  StoreNotice->setText(text);
  StoreNotice->setVisible(true);
}

void TForm2::Button1Click() { quiz_.SubmitAnswer(); }

void TForm2::PassButtonClick() { quiz_.Pass(); }

bool TForm2::Edit1KeyPress(QKeyEvent& key) {
  // A typed blank never reaches the box of a one-word answer; Tab still moves the focus.
  if (answerBlanks_ == AnswerBlanks::None && key.text().size() == 1 && key.text()[0] >= u' ' &&
      IsAnswerBlank(key.text()[0]))
    return true;
  if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
      (key.modifiers() & Qt::ControlModifier)) {
    quiz_.Pass();
    return true;
  }
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) quiz_.SubmitAnswer();
  return false;
}

void TForm2::SetQuestionNumberText(const std::u16string& text) { SetCaption(Label1, text); }
void TForm2::SetScoreText(const std::u16string& text) { SetCaption(Label2, text); }
void TForm2::SetTenseText(const std::u16string& text) { SetCaption(Label5, text); }
void TForm2::SetQuestionText(const std::u16string& text) {
  // A question wider than the screen (a sentence of « Dans des phrases ») wraps within it.
  Label4->setWordWrap(false);
  Label4->setMinimumSize(0, 0);
  Label4->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  SetCaption(Label4, text);
  const int room = width() - Label4->x() - 24;
  if (Label4->width() > room) {
    Label4->setWordWrap(true);
    Label4->setFixedSize(room, Label4->heightForWidth(room));
  }
  DescribeAnswerBox(*Edit1, Label4->text());
}

std::u16string TForm2::AnswerText() { return Edit1->text().toStdU16String(); }

void TForm2::SetAnswerBlanks(AnswerBlanks blanks) { answerBlanks_ = blanks; }

void TForm2::SetAnswerExample(const AnswerExample& example) {
  SetCaption(Label7, u"Indication : n'écris pas les pronoms ! Exemple : n'écris pas \" " +
                         example.withPronoun + u"\" mais \"" + example.typed + u"\"");
}

void TForm2::ResetAnswer() {
  Edit1->clear();
  Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm2::ShowInfo(const std::u16string& text) {
  verbatelle::ShowInfo(FromUtf16(text), this);
  TakeKeyboardBack();
}

void TForm2::ShowRightAnswer(const Judgement& judgement) {
  (void)judgement;
  RightLabel->show();
  rightShown_->start();
  AnnounceNews(*RightLabel);
}

void TForm2::ShowCorrection(const Correction& correction) {
  rightShown_->stop();
  RightLabel->hide();
  CorrectionDialog dialog(correction, this);
  AnnounceWhenShown(dialog);
  dialog.exec();
  TakeKeyboardBack();
}

void TForm2::ShowPlan(const RoundPlan& plan) {
  // A long name is cut short before the screen's right margin; the whole name is its tooltip.
  const QString name = FromUtf16(plan.name);
  const int room = width() - PlanLabel->x() - 24;
  PlanLabel->setText(PlanLabel->fontMetrics().elidedText(name, Qt::ElideRight, room));
  PlanLabel->adjustSize();
  PlanLabel->setToolTip(name);
  PlanLabel->setAccessibleName(name);
  PlanLabel->setVisible(!name.isEmpty());
}

void TForm2::ShowError(const std::u16string& message, bool fatal, bool beep) {
  verbatelle::ShowError(FromUtf16(message), fatal, beep, this);
  TakeKeyboardBack();
}

void TForm2::TakeKeyboardBack() {
  // Once a message box is gone the learner types on, even where no window manager hands
  // the keyboard back to this screen.
  if (isVisible()) activateWindow();
}

void TForm2::CloseQuiz() { done(QDialog::Accepted); }

void TForm2::setVisible(bool visible) {
  if (visible && !isVisible()) CentreOnScreen(*this);
  QDialog::setVisible(visible);
}

void TForm2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Restoring a minimised window is no new quiz.
  if (!event->spontaneous()) FormShow();
}

void TForm2::reject() {
  if (quiz_.State().InProgress) {
    QMessageBox question(QMessageBox::Question, QApplication::applicationName(),
                         FromUtf16(quiz_.State().Plan.leaveQuestion),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setTextFormat(Qt::PlainText);
    question.button(QMessageBox::Yes)->setText(QStringLiteral("Oui"));
    question.button(QMessageBox::No)->setText(QStringLiteral("Non"));
    question.setDefaultButton(QMessageBox::No);
    question.setEscapeButton(QMessageBox::No);
    if (question.exec() != QMessageBox::Yes) {
      TakeKeyboardBack();
      return;
    }
    quiz_.Abandon();
  }
  QDialog::reject();
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Edit1 && event->type() == QEvent::KeyPress)
    return Edit1KeyPress(static_cast<QKeyEvent&>(*event));
  return QDialog::eventFilter(watched, event);
}

}  // namespace verbatelle
