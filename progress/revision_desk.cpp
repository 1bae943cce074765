/*
 * Routes « Ma révision » through one object. Questions are chosen and counted from a
 * RevisionMemory built lazily from the store's attempts, either from a read started on another
 * thread by ReadMemoryLater or from a read made on the spot by Memory. Answers are judged with the
 * revision round's plan, written through the store, and added to the memory once it exists.
 * BeginRound and EndRound track the open round so that each answer carries its id and kind.
 */
#include "progress/revision_desk.h"

#include "quiz/diagnose.h"
#include "quiz/judge.h"
#include "quiz/round_plan.h"
#include "quiz/typing.h"

namespace verbatelle {

RevisionDesk::RevisionDesk(ProgressStore& store, RevisionScope scope, RevisionSettings settings)
    : store_(store), scope_(std::move(scope)), settings_(settings) {}

const RevisionMemory& RevisionDesk::Memory() {
  // A pending read from the other thread is taken first, and get() consumes the future so reading_
  // is invalid afterwards. When that read yields nothing, or none was started, the store is read
  // here instead.
  if (!memory_) {
    std::optional<std::vector<Attempt>> attempts;
    if (reading_.valid()) attempts = reading_.get();
    if (!attempts) attempts = store_.AttemptsInOrder();
    memory_.emplace(*attempts, settings_.utcOffset);
  }
  return *memory_;
}

void RevisionDesk::ReadMemoryLater() {
  // Starts nothing when the memory is built or a read is already under way, so calling it twice
  // reads once.
  if (!memory_ && !reading_.valid()) reading_ = store_.AttemptsInOrderLater();
}

bool RevisionDesk::MemoryRead() const {
  // True unless a read is pending and not finished yet; a zero wait only polls the future.
  return memory_ || !reading_.valid() ||
         reading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool RevisionDesk::EraseEverything() {
  // The pending read is waited for and then dropped, so attempts read before the erase never
  // become the memory.
  if (reading_.valid()) reading_.wait();
  reading_ = {};
  const bool erased = store_.EraseEverything();
  memory_.reset();  // read again from what the store holds now
  // The open round was erased with the store, so later answers carry round 0.
  openRound_.reset();
  return erased;
}

RevisionOutlook RevisionDesk::Outlook(TimePoint now) {
  return LookAhead(scope_, Memory(), now, settings_);
}

std::vector<FormKey> RevisionDesk::Choose(TimePoint now, int count) {
  // A copy, so the requested count does not change the desk's own settings.
  RevisionSettings settings = settings_;
  settings.questionCount = count;
  return ChooseRevision(scope_, Memory(), now, settings);
}

double RevisionDesk::Chance(TimePoint now, const FormKeyView& form) {
  return ChanceOfRight(Memory(), form, now, settings_);
}

RevisionAnswer RevisionDesk::Answer(TimePoint now, const FormKey& form, std::u16string_view typed) {
  // The round's own way of asking: the pronoun of a pronominal verb wanted, the blanks between
  // words kept as the answer box keeps them, accents typed apart composed.
  const RoundPlan plan = RevisionPlan({});
  // When the plan keeps blanks between words, that rule is used; otherwise the rule is derived
  // from every form the question accepts.
  const AnswerBlanks blanks =
      plan.blanks == BlanksKept::BetweenWords
          ? AnswerBlanks::BetweenWords
          : AnswerBlanksFor(
                QuestionForms(form.verb, form.tense, form.person, true, plan.reflexivePronoun)
                    .All());
  const std::u16string boxText =
      ComposeAccents(TidyAnswerBlanks(typed, static_cast<int>(typed.size()), blanks).text);
  const Judgement judgement =
      JudgeQuestion(form.verb, form.tense, form.person, boxText, true, plan.reflexivePronoun);
  RevisionAnswer answer;
  switch (judgement.verdict) {
    // An empty box is a pass, not a wrong answer, and it gets no diagnosis.
    case Verdict::Empty: answer.verdict = AnswerVerdict::Passed; break;
    case Verdict::Right: answer.verdict = AnswerVerdict::Right; break;
    case Verdict::Wrong:
      answer.verdict = AnswerVerdict::Wrong;
      answer.diagnosis =
          Diagnose(form.verb, form.tense, form.person, judgement.typed, true, plan.reflexivePronoun)
              .Kind;
      break;
  }
  AnswerRecord record;
  // With no open round the answer is kept with round 0 and the plan's own kind.
  record.round = openRound_.value_or(0);
  record.roundKind = openRound_ ? openRoundKind_ : plan.kind;
  record.verb = form.verb;
  record.tense = form.tense;
  record.person = form.person;
  record.typed = judgement.typed;
  record.verdict = answer.verdict;
  record.diagnosis = answer.diagnosis;
  record.answeredAt = now;
  // Goes through the desk's own log, so the memory learns the answer too.
  RecordAnswer(record);
  return answer;
}

std::int64_t RevisionDesk::BeginRound(const RoundStart& round) {
  // The id is whatever the store returns: its on-disk id when the round was written at once,
  // otherwise a number from the store's local counter.
  const std::int64_t id = store_.BeginRound(round);
  openRound_ = id;
  openRoundKind_ = round.kind;
  return id;
}

void RevisionDesk::RecordAnswer(const AnswerRecord& record) {
  // A read begun on another thread ends before the answer is written, so it never holds it.
  if (reading_.valid()) Memory();
  store_.RecordAnswer(record);
  // Read from the store when first needed, the memory then holds this answer already.
  if (memory_) memory_->Add(AttemptOf(record));
}

void RevisionDesk::EndRound(std::int64_t round, int score, bool finished, TimePoint endedAt) {
  store_.EndRound(round, score, finished, endedAt);
  // Ending some other round leaves the open one open.
  if (openRound_ == round) openRound_.reset();
}

}  // namespace verbatelle
