#include "ui/lookup_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conjugator/conjugation_table.h"
#include "conjugator/entry.h"
#include "conjugator/identify.h"
#include "conjugator/lexicon.h"
#include "conjugator/suggest.h"
#include "conjugator/text.h"
#include "engine/conjugate.h"
#include "engine/reform.h"
#include "ui/focus_frame.h"
#include "ui/fonts.h"
#include "ui/learner_text.h"
#include "ui/window_placement.h"

namespace verbatelle {

namespace {

// How many verbs the list offers.
constexpr std::size_t kShownSuggestions = 8;
// Longer than any verb with its pronouns; a pasted page is cut there.
constexpr int kLongestTyped = 60;

QString Text(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// A word in French quotes that a wrapped line never breaks: « se taire » stays whole.
QString Quoted(const QString& word) {
  return QStringLiteral("«\u00A0%1\u00A0»").arg(QString(word).replace(u' ', QChar(0x00A0)));
}

// The mood a tense belongs to, as grammars head their tables.
QString MoodOf(int tense) {
  if (tense <= Tense::FuturePerfect) return QStringLiteral("Indicatif");
  if (tense <= Tense::PluperfectSubjunctive) return QStringLiteral("Subjonctif");
  if (tense <= Tense::PastConditional) return QStringLiteral("Conditionnel");
  if (tense <= Tense::PastImperative) return QStringLiteral("Impératif");
  if (tense <= Tense::PastInfinitive) return QStringLiteral("Infinitif");
  if (tense <= Tense::PastParticiple) return QStringLiteral("Participe");
  return QStringLiteral("Gérondif");
}

// A verb the list offers: as the list shows it ("se souvenir", "se taire") and as the search box
// takes it back when chosen.
struct Choice {
  std::u16string shown;
  std::u16string typed;
};

// What the window makes of the search box's text.
struct Reading {
  std::u16string typed;  // blanks around it removed, capitals made small, ’ written '
  VerbLookUp found;      // the entry it names, read as a dictionary writes it ("se taire")
  bool names = false;    // it names an entry whose table is shown
  std::u16string word;   // the word as typed, its pronoun apart
  std::vector<std::u16string_view> alike;  // the verbs it could be, accents aside, when several
  std::vector<FormMatch> formOf;           // where it is found as a conjugated form
  std::vector<Choice> choices;
};

// The offered verbs: named with the pronoun the word was typed with ("se l" → "se lever"), a verb
// that takes no such pronoun left out; each once, at most kShownSuggestions.
void AddChoice(Reading& reading, std::u16string_view infinitive, bool withPronoun) {
  if (reading.choices.size() >= kShownSuggestions) return;
  const VerbEntry& asked = reading.found.entry;
  Choice choice;
  if (withPronoun) {
    if (!TakesReflexivePronoun(infinitive, asked.withEn)) return;
    choice.shown = EntryName({std::u16string(infinitive), true, asked.withEn});
    choice.typed = choice.shown;
  } else {
    choice.shown = TableHeading(infinitive);
    choice.typed = std::u16string(infinitive);
  }
  for (const Choice& chosen : reading.choices)
    if (chosen.shown == choice.shown) return;
  reading.choices.push_back(std::move(choice));
}

// The entry named ("se taire", "s'en aller", "etre" for être), or the verbs of which it is a form
// ("reçois" → recevoir), then the nearest verbs, then those that start with what was typed
// ("recev" → recevoir), each once.
Reading Read(std::u16string_view text) {
  Reading reading;
  reading.typed = NormaliseVerbInput(text);
  for (char16_t& letter : reading.typed)
    if (letter == u'\u2019' || letter == u'\u02BC') letter = u'\'';
  if (reading.typed.empty()) return reading;
  reading.found = LookUpVerb(reading.typed);
  VerbEntry& entry = reading.found.entry;
  reading.word = entry.infinitive;
  switch (reading.found.result) {
    case LookUpResult::Found:
    case LookUpResult::FoundByAccents: reading.names = true; break;
    // "s'aller": the pronominal verb is « s'en aller ».
    case LookUpResult::OnlyWithEn:
      reading.names = true;
      entry.withEn = true;
      break;
    case LookUpResult::NotPronominal:
    case LookUpResult::Unknown: break;
  }
  // The lexicon's own spelling: "connaitre" is shown as « connaître », "assoir" as « asseoir ».
  if (const LexiconVerb* verb = FindLexiconVerb(entry.infinitive))
    entry.infinitive = std::u16string(verb->infinitive);
  // A verb that takes no reflexive pronoun is offered without it: « s'être » → être.
  const bool withPronoun = entry.pronominal && reading.found.result != LookUpResult::NotPronominal;
  const std::vector<std::u16string_view> nearest = SuggestVerbs(reading.word, kShownSuggestions);
  const std::u16string folded = FoldAccents(reading.word);
  if (reading.names || reading.found.result == LookUpResult::NotPronominal) {
    AddChoice(reading, entry.infinitive, withPronoun);
  } else {
    for (std::u16string_view near : nearest)
      if (FoldAccents(near) == folded) reading.alike.push_back(near);
    if (reading.alike.empty() && !entry.pronominal) {
      reading.formOf = IdentifyForm(reading.typed);
      for (const FormMatch& match : reading.formOf) AddChoice(reading, match.infinitive, false);
    }
  }
  for (std::u16string_view near : nearest) AddChoice(reading, near, withPronoun);
  const std::span<const LexiconVerb> verbs = LexiconVerbs();
  const std::vector<std::u16string>& foldedVerbs = FoldedLexiconInfinitives();
  for (std::size_t at = 0; at < verbs.size(); ++at) {
    if (reading.choices.size() >= kShownSuggestions) break;
    if (foldedVerbs[at].starts_with(folded)) AddChoice(reading, verbs[at].infinitive, withPronoun);
  }
  return reading;
}

// What the table's note says when the verb was read another way than typed: in the spelling of
// 1990, or without its accents.
QString ReadingNote(const Reading& reading) {
  const VerbEntry& entry = reading.found.entry;
  const std::u16string name = EntryName(entry);
  if (name == reading.typed) return {};
  const QString typed = Quoted(Isolated(Text(reading.typed)));
  const QString verb = Quoted(Text(name));
  if (IsReformedSpelling(entry.infinitive, reading.word))
    return QStringLiteral(
               "%1 est l'orthographe rectifiée de %2 : ses formes sont signalées dans "
               "le tableau.")
        .arg(typed, verb);
  return QStringLiteral("Tu as écrit %1 : voici %2.").arg(typed, verb);
}

QString Paragraph(const QString& html) {
  return QStringLiteral("<p style=\"margin-top:0; margin-bottom:0\">%1</p>").arg(html);
}

// A line under the one before it, set in.
QString Indented(const QString& html) {
  return QStringLiteral("<p style=\"margin-top:0; margin-bottom:0; margin-left:20px\">%1</p>")
      .arg(html);
}

// What to do next, apart from the message.
QString Hint(const QString& text) {
  return QStringLiteral("<p style=\"margin-top:10px; margin-bottom:0; color:#1f3f73\">%1</p>")
      .arg(text.toHtmlEscaped());
}

// One tense: its name, then one line a person as the command line prints them.
QString TenseCell(const TenseRows& tense) {
  QString cell = QStringLiteral(
                     "<p style=\"margin-top:0; margin-bottom:4px; font-weight:bold; "
                     "color:#1f3f73\">%1</p>")
                     .arg(Text(tense.name).toHtmlEscaped());
  if (!tense.hasForms) return cell + Paragraph(QStringLiteral("<i>(aucune forme)</i>"));
  for (const TableRow& row : tense.rows) cell += Paragraph(Text(row.line).toHtmlEscaped());
  return cell;
}

// The whole table: the verb, then each mood under its name, its tenses two by two in the
// table's order (each simple tense beside its compound tense).
QString TableHtml(const VerbEntry& entry, const QString& note) {
  QString html = QStringLiteral("<h2 style=\"margin-top:0\">%1</h2>")
                     .arg(Text(EntryName(entry)).toHtmlEscaped());
  if (!note.isEmpty()) html += QStringLiteral("<p><i>%1</i></p>").arg(note.toHtmlEscaped());
  html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"5\">");
  QString mood;
  bool rightCell = false;
  const auto closeRow = [&] {
    if (rightCell) html += QStringLiteral("<td></td></tr>");
    rightCell = false;
  };
  for (int tense : ConjugationTableTenses()) {
    const TenseRows rows = ConjugationRows(entry.infinitive, tense, true, ReflexiveOf(entry));
    if (MoodOf(tense) != mood) {
      closeRow();
      mood = MoodOf(tense);
      html +=
          QStringLiteral("<tr><td colspan=\"2\" bgcolor=\"#a6caf0\"><b>%1</b></td></tr>").arg(mood);
    }
    if (!rightCell) html += QStringLiteral("<tr>");
    html += QStringLiteral("<td width=\"50%\" valign=\"top\">%1</td>").arg(TenseCell(rows));
    if (rightCell) html += QStringLiteral("</tr>");
    rightCell = !rightCell;
  }
  closeRow();
  return html + QStringLiteral("</table>");
}

// The names joined by commas, the last one by `last`: "pécher ou pêcher".
QString JoinedNames(QStringList names, const QString& last) {
  if (names.size() < 2) return names.join(QString());
  const QString final = names.takeLast();
  return names.join(QStringLiteral(", ")) + last + final;
}

QString VerbList(const std::vector<std::u16string_view>& verbs, const QString& last) {
  QStringList names;
  for (std::u16string_view verb : verbs) names << Text(TableHeading(verb));
  return JoinedNames(names, last);
}

QString ChoiceList(const std::vector<Choice>& choices, const QString& last) {
  QStringList names;
  for (const Choice& choice : choices) names << Text(choice.shown);
  return JoinedNames(names, last);
}

// Enter without Ctrl, Alt or Shift, from the main keyboard or the keypad.
bool IsPlainEnter(const QKeyEvent& key) {
  return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
         (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

const QString kChooseHint =
    QStringLiteral("Choisis un verbe dans la liste avec les flèches ↓ ↑, puis appuie sur Entrée.");

}  // namespace

LookupWindow::LookupWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("LookupWindow"));
  setWindowTitle(QStringLiteral("Verbatelle — conjuguer un verbe"));
  setAccessibleName(QStringLiteral("Conjuguer un verbe"));
  setAccessibleDescription(QStringLiteral(
      "Écris un verbe : les verbes proches s'affichent pendant la frappe. Les "
      "flèches ↓ ↑ choisissent, Entrée affiche le tableau, Échap ferme la fenêtre."));
  setModal(false);
  setFont(ScreenFont(13));
  if (!parent) setAttribute(Qt::WA_DeleteOnClose);
  auto* column = new QVBoxLayout(this);

  auto* searchRow = new QHBoxLayout;
  SearchLabel = new QLabel(QStringLiteral("&Verbe :"), this);
  SearchLabel->setObjectName(QStringLiteral("SearchLabel"));
  SearchLabel->setFont(ScreenFont(19));
  SearchBox = new QLineEdit(this);
  SearchBox->setObjectName(QStringLiteral("SearchBox"));
  SearchBox->setFont(ScreenFont(19));
  SearchBox->setMaxLength(kLongestTyped);
  SearchBox->setPlaceholderText(QStringLiteral("un verbe à l'infinitif, par exemple recevoir"));
  SearchBox->setAccessibleName(QStringLiteral("Verbe à conjuguer"));
  SearchBox->setAccessibleDescription(
      QStringLiteral("Les flèches ↓ ↑ choisissent parmi les verbes proches, Entrée affiche le "
                     "tableau, Page précédente et Page suivante le font défiler."));
  SearchLabel->setBuddy(SearchBox);
  searchRow->addWidget(SearchLabel);
  searchRow->addWidget(SearchBox, 1);
  column->addLayout(searchRow);

  auto* body = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  SuggestionsLabel = new QLabel(QStringLiteral("Verbes &proches :"), this);
  SuggestionsLabel->setObjectName(QStringLiteral("SuggestionsLabel"));
  SuggestionList = new QListWidget(this);
  SuggestionList->setObjectName(QStringLiteral("SuggestionList"));
  ShowFocusFrame(SuggestionList);
  SuggestionList->setFont(ScreenFont(15));
  SuggestionList->setAccessibleName(QStringLiteral("Verbes proches"));
  SuggestionList->setAccessibleDescription(
      QStringLiteral("Entrée affiche le tableau du verbe choisi."));
  // As wide as a long verb with its pronoun; the table takes the rest.
  SuggestionList->setFixedWidth(
      SuggestionList->fontMetrics().horizontalAdvance(QStringLiteral("s'entre-déchirer")) +
      2 * SuggestionList->frameWidth() +
      SuggestionList->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 12);
  SuggestionsLabel->setBuddy(SuggestionList);
  left->addWidget(SuggestionsLabel);
  left->addWidget(SuggestionList, 1);
  body->addLayout(left);

  Table = new QTextBrowser(this);
  Table->setObjectName(QStringLiteral("Table"));
  ShowFocusFrame(Table);
  Table->setFont(ScreenFont(15));
  Table->setOpenLinks(false);
  Table->setTabChangesFocus(true);
  Table->setAccessibleName(QStringLiteral("Tableau de conjugaison"));
  // Two tenses side by side and a whole tense of them in sight, whatever the scale.
  Table->setMinimumSize(Table->fontMetrics().horizontalAdvance(u'x') * 56,
                        Table->fontMetrics().lineSpacing() * 11);
  body->addWidget(Table, 1);
  column->addLayout(body, 1);

  auto* buttons = new QHBoxLayout;
  KeysHint = new QLabel(
      QStringLiteral("↓ ↑ : choisir un verbe   Entrée : son tableau   Échap : fermer"), this);
  KeysHint->setObjectName(QStringLiteral("KeysHint"));
  KeysHint->setAccessibleDescription(QStringLiteral("Touches de la fenêtre"));
  CloseButton = new QPushButton(QStringLiteral("Fermer"), this);
  CloseButton->setObjectName(QStringLiteral("CloseButton"));
  CloseButton->setAutoDefault(false);
  CloseButton->setAccessibleDescription(QStringLiteral("Ferme la fenêtre (Échap)"));
  buttons->addWidget(KeysHint, 1);
  buttons->addWidget(CloseButton);
  column->addLayout(buttons);

  connect(SearchBox, &QLineEdit::textChanged, this, &LookupWindow::Search);
  connect(SuggestionList, &QListWidget::itemActivated, this, &LookupWindow::ChooseCurrent);
  connect(SuggestionList, &QListWidget::itemClicked, this, &LookupWindow::ChooseCurrent);
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
  SearchBox->installEventFilter(this);
  SuggestionList->installEventFilter(this);

  setTabOrder(SearchBox, SuggestionList);
  setTabOrder(SuggestionList, Table);
  setTabOrder(Table, CloseButton);

  // Room for two tenses side by side; never more than the screen, its frame included.
  resize(FittedToScreen(*this, QSize(860, 640)).expandedTo(minimumSizeHint()));
  Search(QString());
}

LookupWindow* LookupWindow::Open(QWidget* parent) {
  LookupWindow* window =
      parent ? parent->findChild<LookupWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  if (!window) window = new LookupWindow(parent);
  window->show();
  window->raise();
  window->activateWindow();
  window->SearchBox->setFocus(Qt::ActiveWindowFocusReason);
  window->SearchBox->selectAll();
  return window;
}

QString LookupWindow::ShownHeading() const { return shownHeading_; }
QString LookupWindow::ShownVerb() const { return shownVerb_; }

QStringList LookupWindow::Suggestions() const {
  QStringList shown;
  for (int row = 0; row < SuggestionList->count(); ++row)
    shown << SuggestionList->item(row)->text();
  return shown;
}

QString LookupWindow::ShownText() const { return Table->toPlainText(); }

void LookupWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  SearchBox->setFocus(Qt::ActiveWindowFocusReason);
  SearchBox->selectAll();
  selectWhenFocused_ = true;
}

bool LookupWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == SearchBox && event->type() == QEvent::FocusIn && selectWhenFocused_) {
    // The window's activation puts the cursor back after the box has had the keyboard: select
    // once it is done.
    selectWhenFocused_ = false;
    QTimer::singleShot(0, SearchBox, &QLineEdit::selectAll);
  }
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (IsPlainEnter(key) && (watched == SearchBox || watched == SuggestionList)) {
    ChooseCurrent();
    return true;
  }
  if (watched != SearchBox) return QDialog::eventFilter(watched, event);
  switch (key.key()) {
    case Qt::Key_Down: MoveInSuggestions(1); return true;
    case Qt::Key_Up: MoveInSuggestions(-1); return true;
    case Qt::Key_PageDown:
      Table->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
      return true;
    case Qt::Key_PageUp:
      Table->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
      return true;
    default: return QDialog::eventFilter(watched, event);
  }
}

void LookupWindow::MoveInSuggestions(int steps) {
  const int count = SuggestionList->count();
  if (count == 0) return;
  const int row = qBound(0, SuggestionList->currentRow() + steps, count - 1);
  SuggestionList->setCurrentRow(row);
}

void LookupWindow::Search(const QString& text) {
  const Reading reading = Read(text.toStdU16String());
  SuggestionList->clear();
  for (const Choice& choice : reading.choices) {
    auto* item = new QListWidgetItem(Text(choice.shown), SuggestionList);
    item->setData(Qt::UserRole, Text(choice.typed));
  }
  if (SuggestionList->count() > 0) SuggestionList->setCurrentRow(0);

  // The learner's word isolated: a right-to-left mark in it never turns the sentence around.
  const QString typed = Quoted(Isolated(Text(reading.typed)));
  if (reading.typed.empty()) {
    ShowMessage(Paragraph(QStringLiteral("Écris un verbe à l'infinitif, par exemple « recevoir » : "
                                         "son tableau s'affiche ici, à tous les temps.")) +
                    Hint(QStringLiteral("Les accents et les majuscules ne comptent pas.")),
                QStringLiteral("Écris un verbe à l'infinitif."));
  } else if (reading.names) {
    ShowTable(reading.found.entry, ReadingNote(reading));
  } else if (reading.found.result == LookUpResult::NotPronominal) {
    const QString line = QStringLiteral("%1 n'existe pas : %2 n'a pas d'emploi pronominal.")
                             .arg(typed, Quoted(Text(reading.found.entry.infinitive)));
    ShowMessage(Paragraph(line.toHtmlEscaped()) + Hint(kChooseHint), line);
  } else if (!reading.alike.empty()) {
    const QString line = QStringLiteral("%1 peut s'écrire %2, selon les accents.")
                             .arg(typed, VerbList(reading.alike, QStringLiteral(" ou ")));
    ShowMessage(Paragraph(line.toHtmlEscaped()) + Hint(kChooseHint), line);
  } else if (!reading.formOf.empty()) {
    // A conjugated form: which verbs, tenses and persons it belongs to.
    const QString first =
        reading.formOf.front().exact
            ? QStringLiteral("%1 est une forme conjuguée, pas un infinitif :").arg(typed)
            : QStringLiteral("%1 n'est pas un verbe connu.").arg(typed);
    QString html = Paragraph(first.toHtmlEscaped());
    QString plain = first;
    for (const QString& line : Text(DescribeMatches(reading.formOf)).split(u'\n')) {
      if (line.isEmpty()) continue;
      html +=
          line.endsWith(u':') ? Paragraph(line.toHtmlEscaped()) : Indented(line.toHtmlEscaped());
      plain += u' ' + line;
    }
    ShowMessage(html + Hint(kChooseHint), plain);
  } else {
    const QString unknown = QStringLiteral("%1 n'est pas un verbe connu.").arg(typed);
    const QString near =
        reading.choices.empty()
            ? QStringLiteral("Aucun verbe proche.")
            : QStringLiteral("%1 : %2.")
                  .arg(reading.choices.size() == 1 ? QStringLiteral("Verbe proche")
                                                   : QStringLiteral("Verbes proches"),
                       ChoiceList(reading.choices, QStringLiteral(", ")));
    QString html = Paragraph(unknown.toHtmlEscaped()) + Paragraph(near.toHtmlEscaped());
    if (!reading.choices.empty()) html += Hint(kChooseHint);
    ShowMessage(html, unknown + u' ' + near);
  }
}

void LookupWindow::ChooseCurrent() {
  const QListWidgetItem* item = SuggestionList->currentItem();
  if (!item) return;
  SearchBox->setText(item->data(Qt::UserRole).toString());
  SearchBox->setFocus(Qt::OtherFocusReason);
  SearchBox->selectAll();
}

void LookupWindow::ShowTable(const VerbEntry& entry, const QString& note) {
  shownVerb_ = Text(entry.infinitive);
  shownHeading_ = Text(EntryName(entry));
  Table->setHtml(TableHtml(entry, note));
  Table->setAccessibleDescription(QStringLiteral("Conjugaison de %1").arg(Quoted(shownHeading_)));
}

void LookupWindow::ShowMessage(const QString& html, const QString& plain) {
  shownVerb_.clear();
  shownHeading_.clear();
  Table->setHtml(html);
  Table->setAccessibleDescription(plain);
}

}  // namespace verbatelle
