/*
 * Qt item models and one delegate that turn the learner's progress data into table cells: a heat
 * map of tenses by person, a practice calendar, the verbs that fail most, the misses by kind, and
 * the attempts behind one selection. Each model keeps one vector that its Set method replaces
 * whole between beginResetModel and endResetModel. Every role is computed on demand in data().
 * Shared helpers map a chance or a day's answer count to a palette step, and ProgressDelegate
 * draws a proportional bar in any cell that answers BarRole. SelectionAt turns an index into a
 * ProgressSelection, which the attempts model's rows then detail.
 */
#include "ui/progress_models.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <array>

#include "conjugator/identify.h"
#include "engine/conjugate.h"
#include "quiz/answer_forms.h"
#include "ui/counted.h"
#include "ui/learner_text.h"

namespace verbatelle {

namespace {

// Built once on first use, so day and month names are French whatever the system locale is.
const QLocale& French() {
  static const QLocale french(QLocale::French, QLocale::France);
  return french;
}

// Uses the view's pointer and length, so the view need not end with a null character.
QString Text(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Non-breaking spaces keep the guillemets on the same line as the text. `shown` is passed on to
// LearnerText, and -1 is the default for the whole text.
QString Quoted(std::u16string_view text, qsizetype shown = -1) {
  return QStringLiteral("«\u00A0%1\u00A0»").arg(LearnerText(text, shown));
}

// What was typed: cut in the list, whole in the tooltip.
QString TypedText(const AnswerRecord& record, qsizetype shown = -1) {
  // A passed question has nothing typed, so it shows a fixed label instead of an empty quote.
  return record.verdict == AnswerVerdict::Passed ? QStringLiteral("(passée)")
                                                 : Quoted(record.typed, shown);
}

QString VerdictText(AnswerVerdict verdict) {
  switch (verdict) {
    case AnswerVerdict::Right: return QStringLiteral("✓ juste");
    case AnswerVerdict::Wrong: return QStringLiteral("✗ faux");
    case AnswerVerdict::Passed: return QStringLiteral("– passée");
  }
  // Reached only for a verdict value outside the three listed.
  return {};
}

// The chance a cell or a row shows: the memory model's a week ahead, or else the share of right
// answers.
struct ShownChance {
  double value = 0;
  // True when the value is the share of right answers rather than the memory model's recall.
  bool estimated = false;
};

// Recall wins when present. Otherwise, 3 right of 4 attempts gives 0.75 marked estimated. No
// recall and no attempts gives nullopt, which also avoids dividing by zero.
std::optional<ShownChance> ChanceOf(const std::optional<double>& recall, int attempts, int right) {
  if (recall) return ShownChance{*recall, false};
  if (attempts == 0) return std::nullopt;
  return ShownChance{double(right) / attempts, true};
}

QString ChanceText(const ShownChance& chance) {
  // The "≈" prefix marks an estimate, as in "≈75 %"; a recall value shows bare.
  return (chance.estimated ? QStringLiteral("≈") : QString()) + PercentText(chance.value);
}

QString ChanceSentence(const ShownChance& chance) {
  if (chance.estimated)
    return QStringLiteral("%1 de réponses justes (pas encore de prévision)")
        .arg(PercentText(chance.value));
  // The recall is stated as the chance over ChanceDays days with no revision; the estimate is only
  // the share of right answers so far.
  return QStringLiteral("%1 de chances de réussir dans %2 jours sans réviser")
      .arg(PercentText(chance.value))
      .arg(ChanceDays);
}

// "3/5": right answers of those given.
QString RecordText(int right, int attempts) {
  return QStringLiteral("%1/%2").arg(right).arg(attempts);
}

// Any count up to 1 gets the singular sentence; 3 gives "3 formes ratées…".
QString MissedLastSentence(int missedLast) {
  return missedLast > 1 ? QStringLiteral(
                              "%1 formes ratées la dernière fois, pas encore réussies "
                              "depuis : à revoir")
                              .arg(missedLast)
                        : QStringLiteral(
                              "une forme ratée la dernière fois, pas encore réussie "
                              "depuis : à revoir");
}

QString ShortDate(TimePoint at, std::chrono::minutes utcOffset) {
  // The time point's count is read as milliseconds since the epoch, and the minute offset is
  // turned into seconds for Qt.
  const QDateTime local = QDateTime::fromMSecsSinceEpoch(at.time_since_epoch().count(),
                                                         Qt::OffsetFromUTC, utcOffset.count() * 60);
  return French().toString(local.date(), QStringLiteral("ddd d MMM"));
}

}  // namespace

QColor PaletteStep(int step) {
  static constexpr std::array<QRgb, PaletteSteps> steps = {0xFFFFCC, 0xC7E9B4, 0x7FCDBB,
                                                           0x41B6C4, 0x2C7FB8, 0x253494};
  // The step is clamped, so -1 or an overlarge step still picks a colour.
  return QColor(steps[std::clamp(step, 0, PaletteSteps - 1)]);
}

// White text is used from step 4 up and black below it.
QColor TextOnStep(int step) { return step >= 4 ? QColor(Qt::white) : QColor(Qt::black); }

// Each bound is exclusive: 0.7 gives step 2 and 0.85 gives step 3. Anything from 0.95 up,
// including values above 1, gives step 5.
int StepOfChance(double chance) {
  if (chance < 0.5) return 0;
  if (chance < 0.7) return 1;
  if (chance < 0.8) return 2;
  if (chance < 0.9) return 3;
  if (chance < 0.95) return 4;
  return 5;
}

QString ChanceBandText(int step) {
  // These labels must stay in line with StepOfChance's thresholds; the step is clamped as in
  // PaletteStep.
  static const char* const bands[PaletteSteps] = {"< 50\u00A0%",  "50–69\u00A0%", "70–79\u00A0%",
                                                  "80–89\u00A0%", "90–94\u00A0%", "95–100\u00A0%"};
  return QString::fromUtf8(bands[std::clamp(step, 0, PaletteSteps - 1)]);
}

// Step 3 is never returned, so the calendar skips one shade: 45 answers give step 4. Zero or fewer
// answers give -1, meaning no answers at all.
int StepOfAnswers(int answers) {
  if (answers <= 0) return -1;
  if (answers < 10) return 0;
  if (answers < 20) return 1;
  if (answers < 40) return 2;
  if (answers < 60) return 4;
  return 5;
}

QString AnswersBandText(int step) {
  // Only the steps StepOfAnswers returns are named; -1, 3 and any other step read « aucune ».
  switch (step) {
    case 0: return QStringLiteral("1 à 9");
    case 1: return QStringLiteral("10 à 19");
    case 2: return QStringLiteral("20 à 39");
    case 4: return QStringLiteral("40 à 59");
    case 5: return QStringLiteral("60 et plus");
  }
  return QStringLiteral("aucune");
}

QBrush NotAskedBrush() { return QBrush(QColor(0x9E9E9E), Qt::BDiagPattern); }

QBrush MissedLastBrush() { return QBrush(QColor(0xF4A582)); }

QString PercentText(double fraction) {
  // The fraction is clamped to [0, 1] and then rounded: 0.876 shows as "88 %" and 1.2 as "100 %".
  return QStringLiteral("%1\u00A0%").arg(qRound(std::clamp(fraction, 0.0, 1.0) * 100));
}

QString DayText(std::int64_t day) {
  // `day` counts days from 1970-01-01, so 0 is that date itself.
  return French().toString(QDate(1970, 1, 1).addDays(day), QStringLiteral("dddd d MMMM yyyy"));
}

// Same conversion as ShortDate, but with the year and the time of day.
QString AttemptTimeText(TimePoint at, std::chrono::minutes utcOffset) {
  const QDateTime local = QDateTime::fromMSecsSinceEpoch(at.time_since_epoch().count(),
                                                         Qt::OffsetFromUTC, utcOffset.count() * 60);
  return French().toString(local, QStringLiteral("ddd d MMM yyyy, HH:mm"));
}

QString TenseCaption(int tense) { return Text(ShortTenseName(tense)); }

QString MistakeKindText(const MistakeKind& kind) {
  // A passed question is named by its verdict before the diagnosis is looked at, so any diagnosis
  // it carries is ignored.
  if (kind.verdict == AnswerVerdict::Passed) return QStringLiteral("Questions passées");
  switch (kind.diagnosis) {
    case DiagnosisKind::None: return QStringLiteral("Autre erreur");
    case DiagnosisKind::OtherPerson: return QStringLiteral("Autre personne");
    case DiagnosisKind::OtherTense: return QStringLiteral("Autre temps");
    case DiagnosisKind::Accents: return QStringLiteral("Accents");
    case DiagnosisKind::Pronoun: return QStringLiteral("Pronom tapé avec la forme");
    case DiagnosisKind::RegularPattern:
      return QStringLiteral("Modèle régulier sur un verbe irrégulier");
    case DiagnosisKind::OneLetter: return QStringLiteral("Une lettre de travers");
    case DiagnosisKind::Infinitive: return QStringLiteral("Infinitif au lieu de la forme");
    case DiagnosisKind::StemSpelling: return QStringLiteral("Orthographe du radical");
    case DiagnosisKind::AccentsAndOtherForm: return QStringLiteral("Accents et autre forme");
    case DiagnosisKind::PersonStem: return QStringLiteral("Radical d'une autre personne");
    case DiagnosisKind::MissingBlank: return QStringLiteral("Espace oublié entre les mots");
    case DiagnosisKind::Auxiliary: return QStringLiteral("Auxiliaire");
    case DiagnosisKind::Participle: return QStringLiteral("Participe passé");
    case DiagnosisKind::AvoirAgreement: return QStringLiteral("Accord du participe avec avoir");
    case DiagnosisKind::EtreAgreement: return QStringLiteral("Accord du participe avec être");
    case DiagnosisKind::ReflexivePronoun: return QStringLiteral("Pronom réfléchi");
    case DiagnosisKind::SentenceTense: return QStringLiteral("Temps que la phrase ne demande pas");
  }
  // Reached only for a diagnosis value outside those listed.
  return QStringLiteral("Autre erreur");
}

QString FormText(std::u16string_view verb, int tense, int person) {
  QString text = Text(verb) + QStringLiteral(", ") + TenseCaption(tense);
  // Where the person has no pronoun for this tense, the text stops after the tense.
  const std::u16string_view pronoun = PersonPronoun(person, tense);
  if (!pronoun.empty()) text += QStringLiteral(", ") + Text(pronoun);
  return text;
}

void ProgressDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  // Cells that do not answer BarRole are drawn the standard way; the focus frame below applies to
  // both kinds.
  const QVariant bar = index.data(BarRole);
  if (!bar.isValid()) {
    QStyledItemDelegate::paint(painter, option, index);
  } else {
    // The item background and selection are drawn with the text removed, so the text can be placed
    // after the bar.
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    item.text.clear();
    const QWidget* view = option.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, view);
    const QFontMetrics metrics(item.font);
    // Example: a 100 px wide cell gives a 92 px area. With 30 px of text, room is 54 px, so a
    // value of 0.5 draws a 27 px bar. The bar is never under 2 px, so zero stays visible.
    const QRect area = item.rect.adjusted(4, 5, -4, -5);
    const int room = std::max(0, area.width() - metrics.horizontalAdvance(text) - 8);
    const int length = std::max(2, qRound(std::clamp(bar.toDouble(), 0.0, 1.0) * room));
    const QRect barRect(area.left(), area.top(), length, area.height());
    painter->save();
    painter->fillRect(barRect, PaletteStep(4));
    painter->setPen(PaletteStep(5));
    painter->drawRect(barRect.adjusted(0, 0, -1, -1));
    // The text colour follows the selection state, so it stays readable on the highlight.
    painter->setPen(item.palette.color(
        item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(item.font);
    // The text starts 6 px right of the bar's end and is given exactly its own width plus 4 px.
    painter->drawText(QRect(barRect.right() + 6, item.rect.top(),
                            metrics.horizontalAdvance(text) + 4, item.rect.height()),
                      Qt::AlignVCenter | Qt::AlignLeft, text);
    painter->restore();
  }
  // The keyboard's place: a black frame with a white edge inside, seen on every shade.
  if (option.state & QStyle::State_HasFocus) {
    painter->save();
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(Qt::black, 3));
    painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
    painter->setPen(QPen(Qt::white, 1));
    painter->drawRect(option.rect.adjusted(3, 3, -4, -4));
    painter->restore();
  }
}

QSize ProgressDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  // Bar cells get eight average characters of extra width for the bar. Every cell gets 12 px more
  // width, and at least the font height plus 10 px of height to match paint's 5 px top and bottom
  // margins.
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  const QFontMetrics metrics(option.font);
  if (index.data(BarRole).isValid()) size.setWidth(size.width() + 8 * metrics.averageCharWidth());
  return QSize(size.width() + 12, std::max(size.height(), metrics.height() + 10));
}

// The heat map.

void HeatMapModel::SetRows(std::vector<HeatRow> rows) {
  // A full reset, so views drop every index and selection into the old rows.
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

int HeatMapModel::rowCount(const QModelIndex& parent) const {
  // A flat table: only the invisible root has children.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int HeatMapModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : HeatColumns;
}

QString HeatMapModel::TitleAt(const QModelIndex& index) const {
  // The column index is taken as the person, with its present-tense pronoun naming it, as in the
  // horizontal headers.
  if (!index.isValid()) return {};
  return TenseCaption(rows_[index.row()].tense) + QStringLiteral(", ") +
         Text(PersonPronoun(index.column(), Tense::Present));
}

QVariant HeatMapModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // Row and column are used unchecked; the index must come from this model.
  const HeatCell& cell = rows_[index.row()].cells[index.column()];
  // The chance shown is the forms' held since their last miss; those missed last are counted
  // apart (« ✗ 2 ») and never shown as known.
  const int heldForms = cell.forms - cell.missedLast;
  // No chance is shown when every form was missed last, or when there is neither recall nor any
  // attempt.
  const std::optional<ShownChance> chance =
      cell.AllMissedLast() ? std::nullopt : ChanceOf(cell.heldRecall, cell.attempts, cell.right);
  const bool allMissed = cell.AllMissedLast();
  switch (role) {
    case Qt::DisplayRole: {
      // A person the tense lacks shows blank; an applicable cell never asked shows a dash.
      if (!cell.Applies()) return QString();
      if (!cell.Asked()) return QStringLiteral("—");
      QString record = RecordText(cell.right, cell.attempts);
      // For example "3/5 ✗2" over a second line "≈60 %", or "à revoir" when every form was missed
      // last.
      if (!cell.HeldSinceLastMiss()) record += QStringLiteral(" ✗%1").arg(cell.missedLast);
      return record + u'\n' + (allMissed ? QStringLiteral("à revoir") : ChanceText(*chance));
    }
    case Qt::BackgroundRole:
      if (!cell.Applies()) return QBrush(QColor(0xEEEEEE));
      if (!cell.Asked()) return NotAskedBrush();
      return allMissed ? MissedLastBrush() : QBrush(PaletteStep(StepOfChance(chance->value)));
    case Qt::ForegroundRole:
      // Cells without a chance keep black text, whatever their background.
      return chance ? TextOnStep(StepOfChance(chance->value)) : QColor(Qt::black);
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole: {
      const QString title = TitleAt(index);
      if (!cell.Applies()) return title + QStringLiteral(" : pas de cette personne à ce temps");
      if (!cell.Asked()) return title + QStringLiteral(" : pas encore demandé");
      // For example: title, "3 justes sur 5 réponses, 2 verbes pratiqués".
      QString text = QStringLiteral("%1 : %2 sur %3, %4")
                         .arg(title, Counted(cell.right, "juste", "justes"),
                              Counted(cell.attempts, "réponse", "réponses"),
                              Counted(cell.forms, "verbe pratiqué", "verbes pratiqués"));
      // When some forms were missed last, the chance is said to cover only the remaining held
      // forms.
      if (chance)
        text += QStringLiteral(" ; %1%2").arg(
            ChanceSentence(*chance),
            cell.HeldSinceLastMiss()
                ? QString()
                : QStringLiteral(" pour %1").arg(Counted(heldForms, "verbe tenu", "verbes tenus")));
      if (!cell.HeldSinceLastMiss())
        text += QStringLiteral(" ; ") + MissedLastSentence(cell.missedLast);
      return text;
    }
    case Qt::AccessibleDescriptionRole:
      return QStringLiteral("Entrée : voir les réponses et réviser ces formes");
  }
  return {};
}

QVariant HeatMapModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Columns are the persons, named by their present-tense pronouns; rows are the tenses of rows_.
  if (orientation == Qt::Horizontal) return Text(PersonPronoun(section, Tense::Present));
  // A vertical section outside rows_ gets no header rather than an out-of-range read.
  if (section < 0 || section >= static_cast<int>(rows_.size())) return {};
  return TenseCaption(rows_[section].tense);
}

std::optional<ProgressSelection> HeatMapModel::SelectionAt(const QModelIndex& index) const {
  if (!index.isValid()) return std::nullopt;
  const HeatRow& row = rows_[index.row()];
  const HeatCell& cell = row.cells[index.column()];
  // Only applicable cells that were asked lead to a selection of that tense and person.
  if (!cell.Applies() || !cell.Asked()) return std::nullopt;
  return ProgressSelection::OfCell(row.tense, cell.person);
}

// The calendar.

void CalendarModel::SetCalendar(PracticeCalendar calendar) {
  beginResetModel();
  calendar_ = std::move(calendar);
  endResetModel();
}

// Seven rows, one per weekday; days are stored week after week, so each column is one week.
int CalendarModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 7; }

int CalendarModel::columnCount(const QModelIndex& parent) const {
  // Integer division drops a final partial week.
  return parent.isValid() ? 0 : static_cast<int>(calendar_.days.size() / 7);
}

const CalendarDay* CalendarModel::DayAt(const QModelIndex& index) const {
  if (!index.isValid()) return nullptr;
  // Column 2, row 3 is day 2 × 7 + 3 = 17; an index past the stored days gives null.
  const std::size_t place = static_cast<std::size_t>(index.column()) * 7 + index.row();
  return place < calendar_.days.size() ? &calendar_.days[place] : nullptr;
}

Qt::ItemFlags CalendarModel::flags(const QModelIndex& index) const {
  const CalendarDay* day = DayAt(index);
  // Days in the future are neither enabled nor selectable, and data() leaves them empty.
  if (!day || day->future) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant CalendarModel::data(const QModelIndex& index, int role) const {
  const CalendarDay* day = DayAt(index);
  if (!day || day->future) return {};
  // A step of -1 (no answers) gets a plain background, and is raised to 0 for the text colour.
  const int step = StepOfAnswers(day->answers);
  switch (role) {
    case Qt::DisplayRole: return day->answers > 0 ? QString::number(day->answers) : QString();
    case Qt::BackgroundRole: return step < 0 ? QBrush(QColor(0xF7F7F7)) : QBrush(PaletteStep(step));
    case Qt::ForegroundRole: return TextOnStep(std::max(step, 0));
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    case Qt::FontRole:
      // Today is picked out in bold.
      if (day->day == calendar_.today) {
        QFont font;
        font.setBold(true);
        return font;
      }
      return {};
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
      return QStringLiteral("%1%2 : %3")
          .arg(DayText(day->day),
               day->day == calendar_.today ? QStringLiteral(" (aujourd'hui)") : QString(),
               day->answers > 0 ? Counted(day->answers, "réponse", "réponses")
                                : QStringLiteral("pas de réponse"));
  }
  return {};
}

QVariant CalendarModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // QLocale counts weekdays from 1 for Monday, so row 0 is Monday and row 6 Sunday.
  if (orientation == Qt::Vertical) return French().dayName(section + 1, QLocale::ShortFormat);
  // A week is named by the month of its Sunday, when that month is not the week before's.
  const std::size_t sunday = static_cast<std::size_t>(section) * 7 + 6;
  if (sunday >= calendar_.days.size()) return {};
  const QDate last = QDate(1970, 1, 1).addDays(calendar_.days[sunday].day);
  if (section > 0 && last.addDays(-7).month() == last.month()) return QString();
  return French().toString(last, QStringLiteral("MMM"));
}

// The verbs that fail most.

void WeakVerbsModel::SetVerbs(std::vector<WeakVerb> verbs, std::chrono::minutes utcOffset) {
  beginResetModel();
  verbs_ = std::move(verbs);
  utcOffset_ = utcOffset;
  endResetModel();
}

int WeakVerbsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(verbs_.size());
}

int WeakVerbsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 5;
}

QString WeakVerbsModel::TitleAt(const QModelIndex& index) const {
  if (!index.isValid()) return {};
  const WeakVerb& weak = verbs_[index.row()];
  return Text(weak.verb) + QStringLiteral(", ") + TenseCaption(weak.tense);
}

QVariant WeakVerbsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const WeakVerb& weak = verbs_[index.row()];
  // Right answers are derived from attempts and misses; the record has no count of its own.
  const int right = weak.attempts - weak.misses;
  // Dereferenced unchecked: each row must have a recall or at least one attempt.
  const ShownChance chance = *ChanceOf(weak.heldRecall, weak.attempts, right);
  const bool missed = weak.missedLast > 0;
  // Every form of this verb and tense was missed last, so no chance is shown in that case.
  const bool allMissed = weak.missedLast == weak.forms;
  const QString record = QStringLiteral("%1 sur %2").arg(right).arg(weak.attempts);
  // The last answer: ✗ (with how many forms, when several were missed last) or ✓.
  const QString last = missed ? (weak.missedLast > 1 ? QStringLiteral("✗ %1").arg(weak.missedLast)
                                                     : QStringLiteral("✗"))
                              : QStringLiteral("✓");
  switch (role) {
    case Qt::DisplayRole:
      switch (index.column()) {
        case 0: return Text(weak.verb);
        case 1: return TenseCaption(weak.tense);
        case 2: return record;
        case 3: return last;
        // Column 4 shows the chance as text, and BarRole below gives its length to the delegate's
        // bar.
        case 4: return allMissed ? QStringLiteral("à revoir") : ChanceText(chance);
      }
      return {};
    case BarRole:
      if (index.column() == 4 && !allMissed) return chance.value;
      return {};
    case Qt::BackgroundRole:
      if (index.column() == 3 && missed) return MissedLastBrush();
      return {};
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole: {
      QStringList lastMisses;
      // Each miss is listed as what was typed, its pronoun and a short local date.
      for (const AnswerRecord& miss : weak.lastMisses)
        lastMisses << QStringLiteral("%1 (%2, %3)")
                          .arg(TypedText(miss), Text(PersonPronoun(miss.person, miss.tense)),
                               ShortDate(miss.answeredAt, utcOffset_));
      // Three cases: all forms missed last; some missed, where the chance covers the others; none
      // missed.
      return QStringLiteral("%1 : %2 sur %3 ; %4. Dernières réponses fausses : %5")
          .arg(TitleAt(index), Counted(right, "juste", "justes"), QString::number(weak.attempts),
               allMissed ? MissedLastSentence(weak.missedLast)
               : missed  ? ChanceSentence(chance) + QStringLiteral(" pour les autres formes ; ") +
                              MissedLastSentence(weak.missedLast)
                        : ChanceSentence(chance),
               lastMisses.join(QStringLiteral(", ")));
    }
  }
  return {};
}

QVariant WeakVerbsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  switch (section) {
    case 0: return QStringLiteral("Verbe");
    case 1: return QStringLiteral("Temps");
    case 2: return QStringLiteral("Justes");
    case 3: return QStringLiteral("Dernière");
    case 4: return QStringLiteral("Dans %1 jours").arg(ChanceDays);
  }
  return {};
}

std::optional<ProgressSelection> WeakVerbsModel::SelectionAt(const QModelIndex& index) const {
  if (!index.isValid()) return std::nullopt;
  return ProgressSelection::OfVerb(verbs_[index.row()].verb, verbs_[index.row()].tense);
}

// The misses by kind.

void MistakesModel::SetBars(std::vector<MistakeBar> bars) {
  beginResetModel();
  bars_ = std::move(bars);
  endResetModel();
}

int MistakesModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(bars_.size());
}

int MistakesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QString MistakesModel::TitleAt(const QModelIndex& index) const {
  return index.isValid() ? MistakeKindText(bars_[index.row()].kind) : QString();
}

QVariant MistakesModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const MistakeBar& bar = bars_[index.row()];
  const AnswerRecord& example = bar.example;
  const QString form = FormText(example.verb, example.tense, example.person);
  // A passed example has no typed text, so it gives only the right form.
  const QString exampleText = example.verdict == AnswerVerdict::Passed
                                  ? QStringLiteral("%1 : %2").arg(form, Quoted(bar.exampleRight))
                                  : QStringLiteral("%1 pour %2 (%3)")
                                        .arg(Quoted(example.typed), Quoted(bar.exampleRight), form);
  // The table shows the verb and the two forms; the tooltip names the tense and the person too.
  const QString verb = Text(QuestionVerbName(example.verb, PronominalAsking::PronounRequired));
  const QString shortExample =
      example.verdict == AnswerVerdict::Passed
          ? QStringLiteral("%1 : %2").arg(verb, Quoted(bar.exampleRight))
          : QStringLiteral("%1 : %2 pour %3")
                .arg(verb, Quoted(example.typed), Quoted(bar.exampleRight));
  switch (role) {
    case Qt::DisplayRole:
      switch (index.column()) {
        case 0: return MistakeKindText(bar.kind);
        case 1: return QString::number(bar.count);
        case 2: return shortExample;
      }
      return {};
    case BarRole:
      if (index.column() == 1) {
        // The largest count starts at 1, which avoids a division by zero. Counts 8 and 4 give bars
        // of 1.0 and 0.5.
        int most = 1;
        for (const MistakeBar& other : bars_) most = std::max(most, other.count);
        return double(bar.count) / most;
      }
      return {};
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
      return QStringLiteral("%1 : %2. Par exemple %3")
          .arg(MistakeKindText(bar.kind), Counted(bar.count, "fois", "fois"), exampleText);
  }
  return {};
}

QVariant MistakesModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  static const char* const titles[] = {"Erreur", "Nombre", "Exemple"};
  // A section outside the three columns gets no header.
  return section >= 0 && section < 3 ? QString::fromUtf8(titles[section]) : QVariant();
}

std::optional<ProgressSelection> MistakesModel::SelectionAt(const QModelIndex& index) const {
  if (!index.isValid()) return std::nullopt;
  return ProgressSelection::OfMistake(bars_[index.row()].kind);
}

// One selection's attempts.

void AttemptsModel::SetAttempts(std::vector<AnswerRecord> attempts,
                                std::chrono::minutes utcOffset) {
  beginResetModel();
  attempts_ = std::move(attempts);
  utcOffset_ = utcOffset;
  endResetModel();
}

int AttemptsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(attempts_.size());
}

int AttemptsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 4; }

QVariant AttemptsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const AnswerRecord& attempt = attempts_[index.row()];
  // `shown` limits only the typed answer's column; the tooltip calls this with the default,
  // showing the whole answer.
  auto cell = [&](int column, qsizetype shown = -1) -> QString {
    switch (column) {
      case 0: return AttemptTimeText(attempt.answeredAt, utcOffset_);
      case 1: return FormText(attempt.verb, attempt.tense, attempt.person);
      case 2: return TypedText(attempt, shown);
      case 3: return VerdictText(attempt.verdict);
    }
    return {};
  };
  switch (role) {
    // The list cuts typed answers to kShownLetters, while the tooltip and accessible text below
    // keep them whole.
    case Qt::DisplayRole: return cell(index.column(), kShownLetters);
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
      return QStringLiteral("%1 — %2 : %3, %4").arg(cell(0), cell(1), cell(2), cell(3));
  }
  return {};
}

QVariant AttemptsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  static const char* const titles[] = {"Date", "Question", "Réponse", "Verdict"};
  return section >= 0 && section < 4 ? QString::fromUtf8(titles[section]) : QVariant();
}

}  // namespace verbatelle
