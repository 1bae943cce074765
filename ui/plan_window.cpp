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
#include <QVBoxLayout>
#include <algorithm>

#include "engine/conjugate.h"
#include "ui/fonts.h"
#include "ui/learner_text.h"

namespace verbatelle {

namespace {

QString Text(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The entries of the verb list, in the order shown, with what each stands for.
struct SetEntry {
  VerbSetKind kind;
  int group = 0;
  std::u16string model;
};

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
      box->setChecked(std::find(current.tenses.begin(), current.tenses.end(), tense) !=
                      current.tenses.end());
      connect(box, &QCheckBox::toggled, this, &PlanWindow::Update);
      moodBox->addWidget(box);
      TenseBoxes.push_back(box);
      tenses_.push_back(tense);
    }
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
    LearnerPlanChoice probe;
    probe.verbs = entry.kind;
    probe.group = entry.group;
    probe.model = entry.model;
    const QString caption = entry.kind == VerbSetKind::Own ? QStringLiteral("Ma liste de verbes…")
                                                           : EntryCaption(ChosenVerbs(probe));
    if (entry.kind == current.verbs && entry.group == current.group && entry.model == current.model)
      selected = VerbSetBox->count();
    VerbSetBox->addItem(caption);
    VerbSetBox->setItemData(VerbSetBox->count() - 1, static_cast<int>(entry.kind), Qt::UserRole);
    VerbSetBox->setItemData(VerbSetBox->count() - 1, entry.group, Qt::UserRole + 1);
    VerbSetBox->setItemData(VerbSetBox->count() - 1, Text(entry.model), Qt::UserRole + 2);
  }
  VerbSetBox->setCurrentIndex(selected);
  verbColumn->addWidget(VerbSetBox);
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
  connect(VerbSetBox, &QComboBox::currentIndexChanged, this, &PlanWindow::Update);
  connect(OwnListBox, &QPlainTextEdit::textChanged, this, &PlanWindow::Update);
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
  (current.choosing == PlanChoosing::Revision ? RevisionButton : RandomButton)->setChecked(true);
  choosingRow->addWidget(RandomButton);
  choosingRow->addWidget(RevisionButton);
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

  Update();
  if (!TenseBoxes.empty()) TenseBoxes.front()->setFocus(Qt::OtherFocusReason);
}

LearnerPlanChoice PlanWindow::Choice() const {
  LearnerPlanChoice choice;
  for (std::size_t at = 0; at < TenseBoxes.size(); ++at)
    if (TenseBoxes[at]->isChecked()) choice.tenses.push_back(tenses_[at]);
  const int index = VerbSetBox->currentIndex();
  choice.verbs = static_cast<VerbSetKind>(VerbSetBox->itemData(index, Qt::UserRole).toInt());
  choice.group = VerbSetBox->itemData(index, Qt::UserRole + 1).toInt();
  choice.model = VerbSetBox->itemData(index, Qt::UserRole + 2).toString().toStdU16String();
  if (choice.verbs == VerbSetKind::Own)
    choice.ownVerbs = ReadOwnList(OwnListBox->toPlainText().toStdU16String()).set.verbs;
  for (std::size_t at = 0; at < CountButtons.size(); ++at)
    if (CountButtons[at]->isChecked()) choice.questionCount = PlanQuestionCounts[at];
  choice.choosing = RevisionButton->isChecked() ? PlanChoosing::Revision : PlanChoosing::Random;
  return choice;
}

bool PlanWindow::IsComplete() const {
  const LearnerPlanChoice choice = Choice();
  if (choice.tenses.empty()) return false;
  return choice.verbs != VerbSetKind::Own || !choice.ownVerbs.empty();
}

void PlanWindow::Update() {
  const bool own =
      static_cast<VerbSetKind>(VerbSetBox->currentData(Qt::UserRole).toInt()) == VerbSetKind::Own;
  OwnListBox->setVisible(own);
  OwnListReport->setVisible(own);
  if (own) {
    const OwnList list = ReadOwnList(OwnListBox->toPlainText().toStdU16String());
    QString report = list.set.verbs.size() == 1
                         ? QStringLiteral("1 verbe reconnu.")
                         : QStringLiteral("%1 verbes reconnus.").arg(list.set.verbs.size());
    for (const OwnList::Unknown& unknown : list.unknown) {
      report += QStringLiteral(" « %1 » n'est pas un verbe connu")
                    .arg(LearnerText(unknown.word, kShownLetters));
      if (!unknown.nearest.empty()) {
        QStringList nearest;
        for (std::u16string_view verb : unknown.nearest) nearest << Text(verb);
        report += QStringLiteral(" ; peut-être : %1").arg(nearest.join(QStringLiteral(", ")));
      }
      report += u'.';
    }
    if (list.truncated)
      report += QStringLiteral(" Seuls les %1 premiers verbes sont gardés.").arg(MaxOwnVerbs);
    OwnListReport->setText(report);
  }
  const LearnerPlanChoice choice = Choice();
  if (choice.tenses.empty())
    Summary->setText(QStringLiteral("Choisis au moins un temps."));
  else if (!IsComplete())
    Summary->setText(QStringLiteral("Écris au moins un verbe dans ta liste."));
  else
    Summary->setText(QStringLiteral("Ton entraînement : %1.").arg(Text(PlanChoiceName(choice))));
  StartButton->setEnabled(IsComplete());
  SaveButton->setEnabled(IsComplete());
}

void PlanWindow::Finish(bool start) {
  if (!IsComplete()) return;
  startRequested_ = start;
  accept();
}

}  // namespace verbatelle
