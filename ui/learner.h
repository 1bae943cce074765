// The learner as the start screen sees them: the session the rounds run in, and the store that
// keeps their answers, their memory of each form and their plan. The screens ask it for rounds
// and figures; it holds no widget.
#pragma once

#include <QString>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "learning/progress_summary.h"
#include "learning/revision.h"
#include "progress/revision_desk.h"
#include "progress/store.h"
#include "quiz/learner_plan.h"
#include "quiz/question.h"
#include "quiz/round_plan.h"
#include "quiz/session.h"
#include "ui/progress_window.h"

namespace verbatelle {

class Learner {
 public:
  // Both outlive the learner; `desk` is the session's answer log, over the learner's store;
  // `utcOffset` is the learner's local time minus UTC.
  Learner(Session& session, RevisionDesk& desk, std::chrono::minutes utcOffset = LocalUtcOffset());

  Session& SessionOf() { return session_; }
  std::chrono::minutes UtcOffset() const { return utcOffset_; }
  ProgressStore& Store() { return store_; }

  // The learner's saved plan; nothing until they save one.
  std::optional<LearnerPlanChoice> SavedChoice() const;
  // The saved plan, or the eight simple tenses and the pool.
  LearnerPlanChoice Choice() const;
  bool SaveChoice(const LearnerPlanChoice& choice);

  // The forms « Ma révision » chooses from: the saved plan's tenses × verbs, or the default.
  RevisionScope Scope() const;
  // The learner's memory of each form, from their answers in time order.
  const RevisionMemory& Memory() const;
  // Whether the memory is read (the app reads it on a thread of its own at start-up); until then
  // every figure from it waits for the read.
  bool MemoryRead() const;
  // How many questions are due now, and when the next fall due.
  RevisionOutlook Outlook() const;

  // « Ma révision »: the next round of the forms about to be forgotten, from the session's
  // clock. Its end tells when the next forms fall due once this round's are answered.
  RoundPlan NextRevision(int questionCount = QuestionsPerRound) const;
  // A round over exactly these forms (« Réviser ces formes »).
  static RoundPlan ReviewOf(const std::vector<ProgressForm>& forms);

  // « Revoir mes erreurs » as the store keeps it: every form whose latest answer was a miss (the
  // last round's, and earlier rounds' not answered right since), in the order they were missed.
  std::vector<Miss> MissesToReview() const;

  // Erases every answer, the plan and the backups, and the memory read from them.
  bool EraseEverything() { return desk_.EraseEverything(); }

  // What « Mes progrès » shows now: every chance is ChanceOfRight's on the learner's memory, the
  // forms due are Outlook()'s.
  ProgressWindowData ProgressData() const;

  // What « Ma révision » would ask now, as the start screen tells it.
  struct RevisionPreview {
    int due = 0;    // forms due now
    int fresh = 0;  // forms never answered
    int ahead = 0;  // practised forms not yet due, revised ahead of time
  };
  RevisionPreview PreviewRevision(int questionCount = QuestionsPerRound) const;
  // The saved plan in one line: "Mon entraînement : présent, futur simple · 12 verbes · 20
  // questions"; empty while the learner has saved none.
  QString PlanLine() const;

  // The store's sentences not yet shown, joined into one message; empty when there are none.
  QString TakeMessages();

 private:
  // The desk over the saved plan's scope, as it is now.
  RevisionDesk& Desk() const;

  Session& session_;
  RevisionDesk& desk_;
  ProgressStore& store_;
  std::chrono::minutes utcOffset_;
};

// The round « Ma révision » would ask now, in one line of the start screen: "« Ma révision »
// maintenant : 3 formes : 1 à revoir, 2 nouvelles."; empty when it would ask nothing.
QString RevisionRoundLine(const Learner::RevisionPreview& round);

// When the next forms fall due, as a round's end says it: "Prochaines formes à revoir : demain",
// "… : dans 3 jours", "… : aujourd'hui à 18 h", "… : dès maintenant"; empty with no time.
std::u16string NextDueText(std::optional<TimePoint> nextDue, TimePoint now,
                           std::chrono::minutes utcOffset);

}  // namespace verbatelle
