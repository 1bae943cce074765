/*
 * A dialog where the learner builds a drill plan: tenses ticked in columns by mood, a verb set
 * from a drop-down (pool, groups 1 to 3, irregular verbs, each model set, or an own typed list), a
 * question count and a way of choosing questions. Choice() reads these widgets back into a
 * LearnerPlanChoice, and every edit runs Update, which refreshes the own-list report and the
 * summary and enables Start and Save only while IsComplete holds. The own list is parsed again on
 * each keystroke. The search for verbs near an unknown word waits on a 300 ms single-shot timer,
 * and its results are cached by word in nearestFound_.
 */
#include "ui/plan_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/conjugate.h"
#include "quiz/review.h"
#include "ui/counted.h"
#include "ui/fonts.h"
#include "ui/learner_text.h"

namespace verbatelle {

namespace {

// Builds the QString from the view's pointer and length, so the view needs no terminating null.
QString Text(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The entries of the verb list, in the order shown, with what each stands for.
struct SetEntry {
  VerbSetKind kind;
  int group = 0;
  std::u16string model;
};

// The drop-down's rows follow this order: the five fixed sets, then one row for each model set in
// ModelSets() order, then the own list. Choice reads kind, group and model back from item data,
// not from the row index.
std::vector<SetEntry> SetEntries() {
  std::vector<SetEntry> entries = {{VerbSetKind::Pool, 0, {}},
                                   {VerbSetKind::Group, 1, {}},
                                   {VerbSetKind::Group, 2, {}},
                                   {VerbSetKind::Group, 3, {}},
                                   {VerbSetKind::Irregular, 0, {}}};
  for (const VerbSet& set : ModelSets()) entries.push_back({VerbSetKind::Model, 0, set.model});
  entries.push_back({VerbSetKind::Own, 0, {}});
  return entries;
}

// The set's name with its verb count: a set named X holding 3 verbs reads "X (3)".
QString EntryCaption(const VerbSet& set) {
  return QStringLiteral("%1 (%2)").arg(Text(set.name)).arg(set.verbs.size());
}

}  // namespace

PlanWindow::PlanWindow(const LearnerPlanChoice& current, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PlanWindow"));
  setWindowTitle(QStringLiteral("Verbatelle — choisir mon entraînement"));
  setAccessibleName(QStringLiteral("Choisir mon entraînement"));
  setFont(ScreenFont(13));
  auto* column = new QVBoxLayout(this);

  // Tenses, a column a mood.
  auto* tenseGroup = new QGroupBox(QStringLiteral("Temps"), this);
  tenseGroup->setAccessibleName(QStringLiteral("Temps, autant que tu veux"));
  auto* moods = new QGridLayout(tenseGroup);
  int moodColumn = 0;
  // Moods are numbered in PlanMoods() order; moodColumn counts them, not grid columns.
  for (const Mood& mood : PlanMoods()) {
    // The indicatif fills the first column; the three other moods share the second.
    const int gridColumn = moodColumn == 0 ? 0 : 1;
    auto* moodBox = new QVBoxLayout;
    auto* moodLabel = new QLabel(Text(mood.name), tenseGroup);
    moodLabel->setFont(ScreenFont(13, true));
    moodBox->addWidget(moodLabel);
    for (int tense : mood.tenses) {
      auto* box = new QCheckBox(Text(TenseName(tense)), tenseGroup);
      box->setObjectName(QStringLiteral("Tense%1").arg(tense));
      box->setAccessibleName(QStringLiteral("%1, %2").arg(Text(TenseName(tense)), Text(mood.name)));
      // Each box starts ticked when its tense is in the current plan. This is done before toggled
      // is connected, so building the window never runs Update on widgets that do not exist yet.
      box->setChecked(std::find(current.tenses.begin(), current.tenses.end(), tense) !=
                      current.tenses.end());
      connect(box, &QCheckBox::toggled, this, &PlanWindow::Update);
      moodBox->addWidget(box);
      // TenseBoxes and tenses_ grow together, one entry per box, and Choice pairs them by index,
      // so they must stay parallel.
      TenseBoxes.push_back(box);
      tenses_.push_back(tense);
    }
    // The first mood sits at row 0 of column 0 and spans three rows. Moods 1, 2 and 3 go to rows
    // 0, 1 and 2 of column 1 (moodColumn − 1).
    moods->addLayout(moodBox, moodColumn == 0 ? 0 : moodColumn - 1, gridColumn,
                     moodColumn == 0 ? 3 : 1, 1, Qt::AlignTop);
    ++moodColumn;
  }
  column->addWidget(tenseGroup);

  // Verbs.
  auto* verbGroup = new QGroupBox(QStringLiteral("Verbes"), this);
  auto* verbColumn = new QVBoxLayout(verbGroup);
  VerbSetBox = new QComboBox(verbGroup);
  VerbSetBox->setObjectName(QStringLiteral("VerbSetBox"));
  VerbSetBox->setAccessibleName(QStringLiteral("Les verbes à réviser"));
  int selected = 0;
  for (const SetEntry& entry : SetEntries()) {
    // A throwaway choice describing only this row's set, so that ChosenVerbs can count its verbs
    // for the caption.
    LearnerPlanChoice probe;
    probe.verbs = entry.kind;
    probe.group = entry.group;
    probe.model = entry.model;
    const QString caption = entry.kind == VerbSetKind::Own ? QStringLiteral("Ma liste de verbes…")
                                                           : EntryCaption(ChosenVerbs(probe));
    // count() is read before addItem, so it is the index this row is about to get. If the current
    // plan matches no row, selected stays 0 and the first row (the pool) is shown.
    if (entry.kind == current.verbs && entry.group == current.group && entry.model == current.model)
      selected = VerbSetBox->count();
    VerbSetBox->addItem(caption);
    // Kind, group and model are stored in three user roles on the item; Choice and Update read
    // them from there.
    VerbSetBox->setItemData(VerbSetBox->count() - 1, static_cast<int>(entry.kind), Qt::UserRole);
    VerbSetBox->setItemData(VerbSetBox->count() - 1, entry.group, Qt::UserRole + 1);
    VerbSetBox->setItemData(VerbSetBox->count() - 1, Text(entry.model), Qt::UserRole + 2);
  }
  VerbSetBox->setCurrentIndex(selected);
  verbColumn->addWidget(VerbSetBox);
  WholeLexiconBox =
      new QCheckBox(QStringLiteral("Aussi les verbes rares (tout le lexique)"), verbGroup);
  WholeLexiconBox->setObjectName(QStringLiteral("WholeLexiconBox"));
  // Never narrower than its caption: the window grows instead.
  WholeLexiconBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
  WholeLexiconBox->setToolTip(
      QStringLiteral("Sans cette case, seulement les verbes usuels conjugués comme le modèle"));
  WholeLexiconBox->setChecked(current.wholeLexicon);
  connect(WholeLexiconBox, &QCheckBox::toggled, this, &PlanWindow::Update);
  verbColumn->addWidget(WholeLexiconBox);
  OwnListBox = new QPlainTextEdit(verbGroup);
  OwnListBox->setObjectName(QStringLiteral("OwnListBox"));
  OwnListBox->setAccessibleName(QStringLiteral("Ma liste : un infinitif par ligne"));
  OwnListBox->setPlaceholderText(
      QStringLiteral("Un infinitif par ligne, ou séparés par des virgules"));
  OwnListBox->setTabChangesFocus(true);
  OwnListBox->setFixedHeight(OwnListBox->fontMetrics().lineSpacing() * 4 + 12);
  QStringList ownLines;
  for (const std::u16string& verb : current.ownVerbs) ownLines << Text(verb);
  OwnListBox->setPlainText(ownLines.join(u'\n'));
  verbColumn->addWidget(OwnListBox);
  OwnListReport = new QLabel(verbGroup);
  OwnListReport->setObjectName(QStringLiteral("OwnListReport"));
  OwnListReport->setWordWrap(true);
  OwnListReport->setTextFormat(Qt::PlainText);
  verbColumn->addWidget(OwnListReport);
  // Connected only after setCurrentIndex, for the same reason as the tense boxes: OwnListBox and
  // the report do not exist yet at that point.
  connect(VerbSetBox, &QComboBox::currentIndexChanged, this, &PlanWindow::Update);
  nearestTimer_ = new QTimer(this);
  nearestTimer_->setSingleShot(true);
  // start() restarts a running single-shot timer, so while the learner keeps typing the search
  // runs 300 ms after the last edit that left an uncached unknown word.
  nearestTimer_->setInterval(300);
  connect(nearestTimer_, &QTimer::timeout, this, &PlanWindow::FindNearestVerbs);
  // Parse first, then Update, so the report and summary describe the text just typed.
  connect(OwnListBox, &QPlainTextEdit::textChanged, this, [this] {
    ReadOwnListBox();
    Update();
  });
  column->addWidget(verbGroup);

  // How many, and how.
  auto* howRow = new QHBoxLayout;
  auto* countGroup = new QGroupBox(QStringLiteral("Questions"), this);
  auto* countRow = new QHBoxLayout(countGroup);
  auto* counts = new QButtonGroup(this);
  for (int count : PlanQuestionCounts) {
    auto* button = new QRadioButton(QString::number(count), countGroup);
    button->setObjectName(QStringLiteral("Count%1").arg(count));
    button->setAccessibleName(QStringLiteral("%1 questions").arg(count));
    button->setChecked(count == current.questionCount);
    counts->addButton(button);
    countRow->addWidget(button);
    CountButtons.push_back(button);
  }
  // If the plan's count is not one of PlanQuestionCounts, the second count is checked instead.
  // This needs at least two counts.
  if (counts->checkedButton() == nullptr) CountButtons[1]->setChecked(true);
  howRow->addWidget(countGroup);
  auto* choosingGroup = new QGroupBox(QStringLiteral("Comment"), this);
  auto* choosingRow = new QHBoxLayout(choosingGroup);
  RandomButton = new QRadioButton(QStringLiteral("Au hasard"), choosingGroup);
  RandomButton->setObjectName(QStringLiteral("RandomButton"));
  RevisionButton = new QRadioButton(QStringLiteral("Ma révision"), choosingGroup);
  RevisionButton->setObjectName(QStringLiteral("RevisionButton"));
  RevisionButton->setToolTip(QStringLiteral(
      "D'abord les formes que tu es sur le point d'oublier, puis quelques nouvelles"));
  SentencesButton = new QRadioButton(QStringLiteral("Dans des phrases"), choosingGroup);
  SentencesButton->setObjectName(QStringLiteral("SentencesButton"));
  SentencesButton->setToolTip(QStringLiteral(
      "Le verbe dans une phrase qui demande l'un de tes temps : à toi de trouver lequel"));
  QRadioButton* const choosingButtons[] = {RandomButton, RevisionButton, SentencesButton};
  // Indexes the array by the enum's value, so PlanChoosing's order must match Random, Revision,
  // Sentences.
  choosingButtons[static_cast<int>(current.choosing)]->setChecked(true);
  for (QRadioButton* button : choosingButtons) choosingRow->addWidget(button);
  howRow->addWidget(choosingGroup, 1);
  column->addLayout(howRow);

  Summary = new QLabel(this);
  Summary->setObjectName(QStringLiteral("PlanSummary"));
  Summary->setWordWrap(true);
  Summary->setTextFormat(Qt::PlainText);
  column->addWidget(Summary);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  CancelButton = new QPushButton(QStringLiteral("Annuler"), this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  SaveButton = new QPushButton(QStringLiteral("Enregistrer"), this);
  SaveButton->setObjectName(QStringLiteral("SaveButton"));
  SaveButton->setToolTip(QStringLiteral("Garder ce choix pour « Ma révision » sans commencer"));
  StartButton = new QPushButton(QStringLiteral("Commencer"), this);
  StartButton->setObjectName(QStringLiteral("StartButton"));
  StartButton->setDefault(true);
  buttons->addWidget(CancelButton);
  buttons->addWidget(SaveButton);
  buttons->addWidget(StartButton);
  column->addLayout(buttons);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(SaveButton, &QPushButton::clicked, this, [this] { Finish(false); });
  connect(StartButton, &QPushButton::clicked, this, [this] { Finish(true); });

  // The list is parsed and the near verbs found straight away, so the first report is already
  // complete. FindNearestVerbs ends in Update, which sets the first summary and the button states.
  ReadOwnListBox();
  FindNearestVerbs();
  if (!TenseBoxes.empty()) TenseBoxes.front()->setFocus(Qt::OtherFocusReason);
}

// Reads the widgets as they stand. If no count button is checked, questionCount keeps its default.
// If neither Revision nor Sentences is checked, the mode is Random.
LearnerPlanChoice PlanWindow::Choice() const {
  LearnerPlanChoice choice;
  for (std::size_t at = 0; at < TenseBoxes.size(); ++at)
    if (TenseBoxes[at]->isChecked()) choice.tenses.push_back(tenses_[at]);
  const int index = VerbSetBox->currentIndex();
  choice.verbs = static_cast<VerbSetKind>(VerbSetBox->itemData(index, Qt::UserRole).toInt());
  choice.group = VerbSetBox->itemData(index, Qt::UserRole + 1).toInt();
  choice.model = VerbSetBox->itemData(index, Qt::UserRole + 2).toString().toStdU16String();
  // Typed verbs travel only with the own-list kind, and the whole-lexicon flag only with a model
  // set, whatever the hidden or disabled widgets still hold.
  if (choice.verbs == VerbSetKind::Own) choice.ownVerbs = ownList_.set.verbs;
  choice.wholeLexicon = choice.verbs == VerbSetKind::Model && WholeLexiconBox->isChecked();
  for (std::size_t at = 0; at < CountButtons.size(); ++at)
    if (CountButtons[at]->isChecked()) choice.questionCount = PlanQuestionCounts[at];
  choice.choosing = RevisionButton->isChecked()    ? PlanChoosing::Revision
                    : SentencesButton->isChecked() ? PlanChoosing::Sentences
                                                   : PlanChoosing::Random;
  return choice;
}

// A plan needs at least one tense, and an own list needs at least one recognised verb. The other
// sets count as complete even if they are empty.
bool PlanWindow::IsComplete() const {
  const LearnerPlanChoice choice = Choice();
  if (choice.tenses.empty()) return false;
  return choice.verbs != VerbSetKind::Own || !choice.ownVerbs.empty();
}

void PlanWindow::ReadOwnListBox() {
  // Parsed with the near-verb search deferred. Unknown words get their suggestions from the cache
  // or, later, from FindNearestVerbs.
  ownList_ = ReadOwnList(OwnListBox->toPlainText().toStdU16String(), NearestSearch::Later);
  bool searchLater = false;
  for (OwnList::Unknown& unknown : ownList_.unknown) {
    // A word the parser already matched to a verb keeps that match and is never looked up.
    if (!unknown.nearest.empty()) continue;  // named already ("s'être": être)
    // A cache hit fills the suggestions at once, so a word seen before costs no timer wait.
    const auto found = nearestFound_.find(unknown.word);
    if (found != nearestFound_.end())
      unknown.nearest = found->second;
    else
      searchLater = true;
  }
  if (searchLater) nearestTimer_->start();
}

// Stops the timer so that a direct call and a pending timeout do not both search. Each uncached
// word is searched once and stored, even when nothing is near it, and then the report is redrawn.
void PlanWindow::FindNearestVerbs() {
  nearestTimer_->stop();
  for (OwnList::Unknown& unknown : ownList_.unknown) {
    if (!unknown.nearest.empty()) continue;
    auto found = nearestFound_.find(unknown.word);
    if (found == nearestFound_.end())
      found = nearestFound_.emplace(unknown.word, NearestOwnListVerbs(unknown.word)).first;
    unknown.nearest = found->second;
  }
  Update();
}

void PlanWindow::Update() {
  // Update runs on every change: it shows or hides the own-list widgets, rebuilds the report for
  // an own list, then sets the summary and the two buttons.
  const bool own =
      static_cast<VerbSetKind>(VerbSetBox->currentData(Qt::UserRole).toInt()) == VerbSetKind::Own;
  OwnListBox->setVisible(own);
  // The whole-lexicon box applies only to a model set; for any other set it stays disabled but
  // keeps its tick.
  WholeLexiconBox->setEnabled(
      static_cast<VerbSetKind>(VerbSetBox->currentData(Qt::UserRole).toInt()) ==
      VerbSetKind::Model);
  OwnListReport->setVisible(own);
  if (own) {
    const OwnList& list = ownList_;
    // The report starts with the count of recognised verbs. It then adds, in the parser's order,
    // each corrected reading and each unknown word with any near verbs. Learner text is cut to
    // kShownLetters and isolated.
    QString report = Counted(static_cast<qsizetype>(list.set.verbs.size()),
                             QStringLiteral("verbe reconnu."), QStringLiteral("verbes reconnus."));
    for (const OwnList::Corrected& corrected : list.corrected)
      report += QStringLiteral(" « %1 » est lu « %2 ».")
                    .arg(LearnerText(corrected.word, kShownLetters), Text(corrected.verb));
    for (const OwnList::Unknown& unknown : list.unknown) {
      report += QStringLiteral(" « %1 » n'est pas un verbe connu")
                    .arg(LearnerText(unknown.word, kShownLetters));
      if (!unknown.nearest.empty()) {
        QStringList nearest;
        for (const std::u16string& verb : unknown.nearest) nearest << Text(verb);
        report += QStringLiteral(" ; peut-être : %1").arg(nearest.join(QStringLiteral(", ")));
      }
      report += u'.';
    }
    // The parser flags that it kept only the first MaxOwnVerbs verbs; the report says so last.
    if (list.truncated)
      report += QStringLiteral(" Seuls les %1 premiers verbes sont gardés.").arg(MaxOwnVerbs);
    OwnListReport->setText(QString::fromStdU16String(WithNoBreakSpaces(report.toStdU16String())));
  }
  const LearnerPlanChoice choice = Choice();
  // Checked in this order, so a plan with no tense and an empty own list asks for a tense first.
  if (choice.tenses.empty())
    Summary->setText(QStringLiteral("Choisis au moins un temps."));
  else if (!IsComplete())
    Summary->setText(QStringLiteral("Écris au moins un verbe dans ta liste."));
  else
    Summary->setText(QStringLiteral("Ton entraînement : %1.").arg(Text(PlanChoiceName(choice))));
  StartButton->setEnabled(IsComplete());
  SaveButton->setEnabled(IsComplete());
}

// Checks completeness again and returns without closing if the plan is incomplete. Otherwise it
// records whether Start or Save was pressed and accepts the dialog.
void PlanWindow::Finish(bool start) {
  if (!IsComplete()) return;
  startRequested_ = start;
  accept();
}

}  // namespace verbatelle
