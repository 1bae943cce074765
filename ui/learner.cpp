/*
 * Answers the start screen's and the progress window's questions about the learner from the
 * revision desk and its store, and turns the figures into rounds and French lines. Outlooks,
 * rounds and previews go through Desk(), which sets the desk's scope from the saved plan on every
 * call. A plan saved since the last call therefore counts at once. ProgressData works on one copy
 * of the memory, so its chances and its count of forms due agree. NextDueText and
 * RevisionRoundLine put the results into words.
 */
#include "ui/learner.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "engine/conjugate.h"
#include "progress/form_state.h"
#include "quiz/diagnose.h"
#include "ui/counted.h"
#include "ui/progress_models.h"

namespace verbatelle {

namespace {

// The digits are ASCII, so widening each char to char16_t gives the same text.
std::u16string Number(long long value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

Learner::Learner(Session& session, RevisionDesk& desk, std::chrono::minutes utcOffset)
    : session_(session), desk_(desk), store_(desk.Store()), utcOffset_(utcOffset) {}

std::optional<LearnerPlanChoice> Learner::SavedChoice() const {
  // With no saved plan there is nothing; otherwise the result is what ParsePlanChoiceText makes of
  // the saved text.
  const std::optional<std::u16string> text = store_.SavedPlan();
  if (!text) return std::nullopt;
  return ParsePlanChoiceText(*text);
}

LearnerPlanChoice Learner::Choice() const { return SavedChoice().value_or(DefaultPlanChoice()); }

bool Learner::SaveChoice(const LearnerPlanChoice& choice) {
  return store_.SavePlan(PlanChoiceText(choice));
}

RevisionScope Learner::Scope() const {
  const std::optional<LearnerPlanChoice> choice = SavedChoice();
  if (!choice) return DefaultRevisionScope();
  return RevisionScope(choice->tenses, ChosenVerbs(*choice).verbs);
}

RevisionDesk& Learner::Desk() const {
  // Set again on every call, so the desk follows a plan saved since the last call.
  desk_.SetScope(Scope());
  return desk_;
}

const RevisionMemory& Learner::Memory() const { return desk_.Memory(); }

RevisionOutlook Learner::Outlook() const { return Desk().Outlook(session_.clock.Now()); }

RoundPlan Learner::NextRevision(int questionCount) const {
  const TimePoint now = session_.clock.Now();
  RevisionDesk& desk = Desk();
  const std::vector<FormKey> forms = desk.Choose(now, questionCount);
  std::vector<PlannedQuestion> questions;
  questions.reserve(forms.size());
  for (const FormKey& form : forms) questions.push_back({form.verb, form.tense, form.person});
  RoundPlan plan = RevisionPlan(std::move(questions));
  // When the next forms fall due once these are answered: a miss comes back in the replay of
  // the round's errors, so the forms are counted as answered right.
  RevisionMemory memory = desk.Memory();
  // These answers go into a copy, so they never reach the desk's memory. Each chosen form counts
  // as answered right at `now`, then LookAhead tells what would be due afterwards.
  for (const FormKey& form : forms)
    memory.Add(
        {.verb = form.verb, .tense = form.tense, .person = form.person, .right = true, .at = now});
  const RevisionOutlook after = LookAhead(desk.Scope(), memory, now, desk.Settings());
  // When forms are still due after the round, `now` is passed as the next time, which reads "dès
  // maintenant". Otherwise the next due time is named; with none the text is empty and no line is
  // added.
  const std::u16string due =
      NextDueText(after.dueNow > 0 ? std::optional(now) : after.nextDue, now, utcOffset_);
  if (!due.empty()) plan.endText += u"\n" + due;
  return plan;
}

RoundPlan Learner::ReviewOf(const std::vector<ProgressForm>& forms) {
  std::vector<PlannedQuestion> questions;
  questions.reserve(forms.size());
  for (const ProgressForm& form : forms) questions.push_back({form.verb, form.tense, form.person});
  return RevisionPlan(std::move(questions));
}

std::vector<Miss> Learner::MissesToReview() const {
  // As many as a few rounds hold: the review is read at start-up.
  constexpr std::size_t kMostMisses = 60;
  std::vector<Miss> misses;
  // At most 60 misses are read. Each becomes a Miss whose right form is rebuilt by Conjugate, and
  // only the diagnosis kind is kept.
  for (const KeptAttempt& attempt : store_.LatestMisses(kMostMisses)) {
    const AnswerRecord& record = attempt.record;
    Miss miss;
    miss.question = {record.verb, record.tense, record.person,
                     Conjugate(record.verb, record.tense, record.person, true)};
    miss.typed = record.typed;
    miss.passed = record.verdict == AnswerVerdict::Passed;
    miss.diagnosisKind = record.diagnosis;  // its sentence is told when the review is shown
    misses.push_back(std::move(miss));
  }
  return misses;
}

ProgressWindowData Learner::ProgressData() const {
  ProgressWindowData data;
  for (KeptAttempt& attempt : store_.Attempts()) data.attempts.push_back(std::move(attempt.record));
  // One memory for the chances and the count due, the one « Ma révision » chooses from.
  auto memory = std::make_shared<RevisionMemory>(Memory());
  // The memory is copied once into shared ownership, so the callback stays valid after this
  // returns. Every chance then comes from the same copy as the count due below. A form never
  // answered has no chance.
  data.recall = [memory](const ProgressForm& form, TimePoint at) -> std::optional<double> {
    const FormKeyView key{form.verb, form.tense, form.person};
    if (!memory->Form(key)) return std::nullopt;
    return ChanceOfRight(*memory, key, at);
  };
  data.now = session_.clock.Now();
  const RevisionOutlook outlook = LookAhead(Scope(), *memory, data.now);
  data.due = ProgressWindowData::Due{outlook.dueNow, outlook.nextDue};
  data.utcOffset = utcOffset_;
  if (const std::optional<LearnerPlanChoice> choice = SavedChoice())
    data.plan = {choice->tenses, ChosenVerbs(*choice).verbs};
  // Exactly one of eraseRefused and dataFile is set.
  if (store_.Status() == StoreStatus::NotKept) {
    // Another window keeps the answers (or the file is a newer program's): this one names no
    // file it does not write, and erases nothing.
    data.eraseRefused = QStringLiteral(
        "Une autre fenêtre de Verbatelle garde tes progrès (ou ton fichier vient "
        "d'une version plus récente) : ferme-la pour pouvoir tout effacer ici.");
  } else {
    data.dataFile = QString::fromStdU16String(store_.FilePath().u16string());
  }
  return data;
}

Learner::RevisionPreview Learner::PreviewRevision(int questionCount) const {
  const TimePoint now = session_.clock.Now();
  RevisionDesk& desk = Desk();
  const RevisionMemory& memory = desk.Memory();
  // The forms due come first in a round: as many as the start screen's count, the round allowing.
  RevisionPreview preview;
  int practised = 0;
  // Each chosen form either has an entry in the memory (practised) or not (fresh).
  for (const FormKey& form : desk.Choose(now, questionCount)) {
    if (memory.Form(FormKeyView{form.verb, form.tense, form.person}))
      ++practised;
    else
      ++preview.fresh;
  }
  // Practised forms beyond those due now were revised ahead. With 10 forms chosen, 7 practised and
  // 4 due now, the preview is 4 due, 3 ahead and 3 fresh. With 12 due now, it is 7 due and none
  // ahead.
  preview.due = std::min(practised, desk.Outlook(now).dueNow);
  preview.ahead = practised - preview.due;
  return preview;
}

bool Learner::MemoryRead() const { return desk_.MemoryRead(); }

QString Learner::PlanLine() const {
  const std::optional<LearnerPlanChoice> choice = SavedChoice();
  // Empty while no plan is saved.
  if (!choice) return {};
  QStringList tenses;
  for (int tense : choice->tenses) tenses << TenseCaption(tense);
  const int verbs = static_cast<int>(ChosenVerbs(*choice).verbs.size());
  return QStringLiteral("Mon entraînement : %1 · %2 · %3")
      .arg(tenses.join(QStringLiteral(", ")),
           Counted(verbs, QStringLiteral("verbe"), QStringLiteral("verbes")),
           Counted(choice->questionCount, QStringLiteral("question"), QStringLiteral("questions")));
}

QString RevisionRoundLine(const Learner::RevisionPreview& round) {
  QStringList parts;
  // Each part appears only when its count is above zero, and the total is their sum. For 1 due and
  // 2 fresh the line reads "3 formes : 1 à revoir, 2 nouvelles.", and with all three at zero it is
  // empty.
  if (round.due > 0)
    parts << Counted(round.due, QStringLiteral("à revoir"), QStringLiteral("à revoir"));
  if (round.fresh > 0)
    parts << Counted(round.fresh, QStringLiteral("nouvelle"), QStringLiteral("nouvelles"));
  if (round.ahead > 0)
    parts << Counted(round.ahead, QStringLiteral("revue en avance"),
                     QStringLiteral("revues en avance"));
  if (parts.isEmpty()) return {};
  return QStringLiteral("« Ma révision » maintenant : %1 : %2.")
      .arg(Counted(round.due + round.fresh + round.ahead, QStringLiteral("forme"),
                   QStringLiteral("formes")),
           parts.join(QStringLiteral(", ")));
}

QString Learner::TakeMessages() {
  QStringList sentences;
  for (const std::u16string& sentence : store_.TakeMessages())
    sentences << QString::fromStdU16String(sentence);
  // A blank line between sentences, so each reads as its own paragraph.
  return sentences.join(QStringLiteral("\n\n"));
}

std::u16string NextDueText(std::optional<TimePoint> nextDue, TimePoint now,
                           std::chrono::minutes utcOffset) {
  if (!nextDue) return {};
  std::u16string text = u"Prochaines formes à revoir : ";
  if (*nextDue <= now) return text + u"dès maintenant";
  // Counted in the learner's calendar days, not in 24-hour spans: from 23:00 to 01:00 the next
  // day, it says "demain".
  const std::int64_t days = LocalDay(*nextDue, utcOffset) - LocalDay(now, utcOffset);
  if (days == 1) return text + u"demain";
  if (days > 1) return text + u"dans " + Number(days) + u" jours";
  using std::chrono::duration_cast;
  const auto local = duration_cast<std::chrono::minutes>(nextDue->time_since_epoch()) + utcOffset;
  // The double modulo keeps the minute of the day between 0 and 1439, even when the local count is
  // negative.
  const long long minuteOfDay = ((local.count() % 1440) + 1440) % 1440;
  text += u"aujourd'hui à " + Number(minuteOfDay / 60) + u" h";
  // Minutes are added only off the hour, padded to two digits. Local minute 1085 reads
  // "aujourd'hui à 18 h 05", and 1080 reads "aujourd'hui à 18 h".
  if (minuteOfDay % 60 != 0) {
    const long long minutes = minuteOfDay % 60;
    text += u" " + std::u16string(minutes < 10 ? u"0" : u"") + Number(minutes);
  }
  return text;
}

}  // namespace verbatelle
