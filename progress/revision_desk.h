// « Ma révision » over a learner's store: the one path the app and verbatelle-revision run
// through. The memory is built from the learner's answers in time order, read from the store once
// and then updated answer by answer as each is recorded, so the app, the command line and the
// learning simulation run the same functions (RevisionMemory, ChooseRevision, LookAhead,
// ChanceOfRight) in the same order.
//
// The desk is the session's answer log: every round and answer goes through it to the store, and
// each answer recorded is added to the memory as it is kept.
#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <string_view>
#include <vector>

#include "learning/revision.h"
#include "progress/store.h"
#include "quiz/answer_log.h"

namespace verbatelle {

// An answer to « Ma révision » as the quiz judges it.
struct RevisionAnswer {
  AnswerVerdict verdict = AnswerVerdict::Passed;
  DiagnosisKind diagnosis = DiagnosisKind::None;  // why it was wrong, when the diagnosis found it
};

class RevisionDesk final : public AnswerLog {
 public:
  // The store outlives the desk.
  explicit RevisionDesk(ProgressStore& store, RevisionScope scope = DefaultRevisionScope(),
                        RevisionSettings settings = {});

  ProgressStore& Store() { return store_; }
  const RevisionScope& Scope() const { return scope_; }
  void SetScope(RevisionScope scope) { scope_ = std::move(scope); }
  const RevisionSettings& Settings() const { return settings_; }

  // The learner's memory: every answer kept, read once, then each answer recorded since.
  const RevisionMemory& Memory();
  // Begins reading the memory on a thread of its own (the app's start); whether it is read.
  void ReadMemoryLater();
  bool MemoryRead() const;
  // Erases the store (ProgressStore::EraseEverything) and the memory with it.
  bool EraseEverything();

  // How many questions are due at `now`, and when the next fall due: the start screen's count.
  RevisionOutlook Outlook(TimePoint now);
  // The forms of the next round of at most `count` questions, in the order they are asked.
  std::vector<FormKey> Choose(TimePoint now, int count);
  // The chance, from 0 to 1, that the learner answers `form` right at `now`.
  double Chance(TimePoint now, const FormKeyView& form);

  // `typed` judged as a « Ma révision » round judges it (empty or blank: « Je ne sais pas »),
  // then recorded as that round's answer, in the round begun last (none when no round is open).
  RevisionAnswer Answer(TimePoint now, const FormKey& form, std::u16string_view typed);

  // The answer log: each call goes to the store; each answer recorded is added to the memory.
  std::int64_t BeginRound(const RoundStart& round) override;
  void RecordAnswer(const AnswerRecord& record) override;
  void EndRound(std::int64_t round, int score, bool finished, TimePoint endedAt) override;

  // The round begun last and not yet ended, as the store numbered it.
  std::optional<std::int64_t> OpenRound() const { return openRound_; }

 private:
  ProgressStore& store_;
  RevisionScope scope_;
  RevisionSettings settings_;
  std::optional<RevisionMemory> memory_;
  std::future<std::optional<std::vector<Attempt>>> reading_;  // while read on another thread
  std::optional<std::int64_t> openRound_;
  RoundKind openRoundKind_ = RoundKind::Revision;
};

}  // namespace verbatelle
