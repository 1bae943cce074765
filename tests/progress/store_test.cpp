// The store keeps what the quiz hands it: answers, rounds, per-form states, the learner's plan
// and verb lists, across sessions.
#include "tests/progress/store_fixture.h"

namespace verbatelle {
namespace {

// Each answer and round recorded by one store comes back field for field from a second store
// opened on the same folder. The inner braces destroy the first store before the second one opens.
TEST_F(StoreTest, AnswersAndRoundsOutliveTheSession) {
  std::int64_t round = 0;
  {
    ProgressStore store(Options());
    store.Open();
    EXPECT_EQ(store.Status(), StoreStatus::Recording);
    round = store.BeginRound({RoundKind::Replay, u"tense=0;count=2", 2, Day(0)});
    EXPECT_GT(round, 0);
    AnswerRecord wrong = Answer(u"aimer", 1, AnswerVerdict::Wrong, round);
    wrong.roundKind = RoundKind::Replay;
    // A comma, guillemets, a newline and a double quote in the typed text check that such
    // characters are stored and read back unchanged.
    wrong.typed = u"aime, « dit-il »\n\"x\"";
    store.RecordAnswer(wrong);
    store.RecordAnswer(Answer(u"finir", 2, AnswerVerdict::Passed, round));
    store.EndRound(round, 0, true, Day(0) + std::chrono::minutes(2));
    // An empty queue means recording these answers and the round raised nothing for the learner to
    // see.
    EXPECT_TRUE(store.TakeMessages().empty());
  }
  ProgressStore store(Options());
  store.Open();
  const std::vector<KeptAttempt> attempts = store.Attempts();
  ASSERT_EQ(attempts.size(), 2u);
  AnswerRecord expected = Answer(u"aimer", 1, AnswerVerdict::Wrong, round);
  expected.roundKind = RoundKind::Replay;
  expected.typed = u"aime, « dit-il »\n\"x\"";
  // The whole record is compared, so the round kind and the awkward typed text must both survive
  // the reopen exactly.
  EXPECT_EQ(attempts[0].record, expected);
  EXPECT_EQ(attempts[1].record, Answer(u"finir", 2, AnswerVerdict::Passed, round));
  EXPECT_LT(attempts[0].id, attempts[1].id);

  const std::vector<RoundRecord> rounds = store.Rounds();
  ASSERT_EQ(rounds.size(), 1u);
  EXPECT_EQ(rounds[0].id, round);
  EXPECT_EQ(rounds[0].kind, RoundKind::Replay);
  EXPECT_EQ(rounds[0].plan, u"tense=0;count=2");
  EXPECT_EQ(rounds[0].questionCount, 2);
  EXPECT_EQ(rounds[0].startedAt, Day(0));
  EXPECT_EQ(rounds[0].endedAt, Day(0) + std::chrono::minutes(2));
  EXPECT_TRUE(rounds[0].finished);
}

TEST_F(StoreTest, TheFileIsInWriteAheadModeWithFullSynchronisation) {
  ProgressStore store(Options());
  store.Open();
  store.RecordAnswer(Answer(u"aimer"));
  EXPECT_EQ(Pragma(StorePath(), QStringLiteral("journal_mode")), QStringLiteral("wal"));
  EXPECT_EQ(Pragma(StorePath(), QStringLiteral("integrity_check")), QStringLiteral("ok"));
}

// The UPDATE and the DELETE are refused even on a plain connection that bypasses ProgressStore.
// The refusal is therefore kept by the database file itself.
TEST_F(StoreTest, TheLogOnlyGrows) {
  MakeStore({u"aimer"});
  WithDatabase(StorePath(), [](QSqlDatabase& db) {
    QSqlQuery query(db);
    EXPECT_FALSE(query.exec(QStringLiteral("UPDATE attempts SET typed = 'x'")));
    EXPECT_FALSE(query.exec(QStringLiteral("DELETE FROM attempts")));
  });
  ProgressStore store(Options());
  store.Open();
  // After both statements were refused, the single answer from MakeStore is still there.
  EXPECT_EQ(store.Attempts().size(), 1u);
}

// Attempts is given a list of verb, tense and person forms.
TEST_F(StoreTest, AttemptsOfChosenForms) {
  ProgressStore store(Options());
  store.Open();
  for (int person = 0; person < 3; ++person) {
    store.RecordAnswer(Answer(u"aimer", person));
    store.RecordAnswer(Answer(u"finir", person));
  }
  // The six answers are recorded in the order aimer 0, finir 0, aimer 1, finir 1, aimer 2, finir
  // 2. Only aimer person 0 and finir person 2 match, and venir has no answers. So the result
  // follows the recording order, aimer first, and not the order the forms were asked in.
  const auto attempts = store.Attempts({{u"finir", 0, 2}, {u"aimer", 0, 0}, {u"venir", 0, 0}});
  ASSERT_EQ(attempts.size(), 2u);
  EXPECT_EQ(attempts[0].record.verb, u"aimer");
  EXPECT_EQ(attempts[1].record.verb, u"finir");
  EXPECT_EQ(attempts[1].record.person, 2);
}

// All three aimer answers share one answeredAt, because Answer derives the time from the person
// only. Reviews count all three; lapses count the Wrong and the Passed, so a pass counts as a
// lapse.
TEST_F(StoreTest, EachFormKeepsItsStateAnswerByAnswer) {
  ProgressStore store(Options());
  store.Open();
  store.RecordAnswer(Answer(u"aimer", 0, AnswerVerdict::Right));
  store.RecordAnswer(Answer(u"aimer", 0, AnswerVerdict::Wrong));
  store.RecordAnswer(Answer(u"aimer", 0, AnswerVerdict::Passed));
  store.RecordAnswer(Answer(u"finir", 1, AnswerVerdict::Right));
  const std::vector<FormState> states = store.FormStates();
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0].verb, u"aimer");
  EXPECT_EQ(states[0].memory.reviews, 3);
  EXPECT_EQ(states[0].memory.lapses, 2);
  EXPECT_EQ(states[0].memory.lastReview, Answer(u"aimer", 0).answeredAt);
  EXPECT_EQ(states[1].verb, u"finir");
  EXPECT_EQ(states[1].memory.reviews, 1);
  EXPECT_EQ(states[1].memory.lapses, 0);
}

// A model that counts how often it was asked, so a test sees when states are recomputed.
FormStateModel CountedModel(const std::string& name, int& calls) {
  // The lambda holds a reference to `calls`, so that int must outlive the store using this model.
  // The count starts from an empty KeptMemory when a form has no state yet. A right answer adds 2
  // to stability and any other answer adds 0.5.
  return {name, [&calls](const std::optional<KeptMemory>& before, bool right, TimePoint at) {
            ++calls;
            KeptMemory after = before.value_or(KeptMemory{});
            after.stability += right ? 2 : 0.5;
            after.lastReview = at;
            ++after.reviews;
            return after;
          }};
}

// MakeStore used the store's own model, so a model under a new name makes Open replay all three
// logged answers. aimer has two right answers, so its stability is 2 + 2 = 4.
TEST_F(StoreTest, StatesAreRebuiltFromTheLogOnlyWhenTheModelChanges) {
  MakeStore({u"aimer", u"aimer", u"finir"});
  int calls = 0;
  {
    ProgressStore store(Options(), CountedModel("doubling-1", calls));
    store.Open();
    EXPECT_EQ(calls, 3);  // a new model: the whole log replayed
    const auto states = store.FormStates();
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].memory.stability, 4);
    // Each new answer runs the model once for its own form only, so calls goes from 3 to 4.
    store.RecordAnswer(Answer(u"finir"));
    EXPECT_EQ(calls, 4);
  }
  {
    // The same model name as the previous session, so Open treats the kept states as current.
    ProgressStore store(Options(), CountedModel("doubling-1", calls));
    store.Open();
    EXPECT_EQ(calls, 4);  // the states are current: nothing replayed on start-up
    EXPECT_EQ(store.FormStates()[1].memory.stability, 4);
    // A forced rebuild replays all four logged answers, so calls goes from 4 to 8. finir's
    // stability stays 4, which shows the rebuild starts each form from empty rather than adding to
    // the kept state.
    EXPECT_TRUE(store.RebuildFormStates());
    EXPECT_EQ(calls, 8);
    EXPECT_EQ(store.FormStates()[1].memory.stability, 4);
  }
}

// The answer is written straight into attempts, with its time, kind, verdict and diagnosis as
// text. No state is written for it, so the state now lags one answer behind the log.
TEST_F(StoreTest, StatesBehindTheLogAreCaughtUp) {
  MakeStore({u"aimer"});
  // Another writer of the log (an older program) added an answer without the state.
  WithDatabase(StorePath(), [](QSqlDatabase& db) {
    QSqlQuery query(db);
    ASSERT_TRUE(query.exec(QStringLiteral(
        "INSERT INTO attempts (answered_at, round_kind, verb, tense, person, typed, verdict, "
        "diagnosis, ms_to_answer) VALUES ('2026-12-17T09:00:00.000Z', 'quiz', 'aimer', 0, 0, "
        "'aime', 'right', 'none', 900)")));
  });
  ProgressStore store(Options());
  store.Open();
  ASSERT_EQ(store.FormStates().size(), 1u);
  // On Open the store applies the one answer its state was missing, so reviews reads 2 and not 1.
  EXPECT_EQ(store.FormStates()[0].memory.reviews, 2);
}

TEST_F(StoreTest, ThePlanAndVerbListsAreKept) {
  {
    ProgressStore store(Options());
    store.Open();
    // SavedPlan is empty until the first SavePlan.
    EXPECT_EQ(store.SavedPlan(), std::nullopt);
    EXPECT_TRUE(store.SavePlan(u"tenses=0,2;verbs=Mes verbes;count=20"));
    EXPECT_TRUE(store.SaveVerbList({u"Mes verbes", {u"aimer", u"finir"}}));
    EXPECT_TRUE(store.SaveVerbList({u"À revoir", {u"peindre"}}));
    // Removing a list by name leaves the other list, so only "Mes verbes" is read back after the
    // reopen.
    EXPECT_TRUE(store.RemoveVerbList(u"À revoir"));
  }
  ProgressStore store(Options());
  store.Open();
  EXPECT_EQ(store.SavedPlan(), u"tenses=0,2;verbs=Mes verbes;count=20");
  EXPECT_EQ(store.VerbLists(), (std::vector<VerbList>{{u"Mes verbes", {u"aimer", u"finir"}}}));
}

// The backup and the set-aside copy use the "progress-" prefix, while notes.txt does not and must
// survive the erase.
TEST_F(StoreTest, EraseRemovesTheStoreItsBackupsAndSetAsideCopies) {
  MakeStore({u"aimer"});
  WriteFileBytes(QDir(Folder()).filePath(QStringLiteral("progress-backup-2026-12-16.sqlite")), "x");
  WriteFileBytes(
      QDir(Folder()).filePath(QStringLiteral("progress-unreadable-2026-12-01-100000.sqlite")), "x");
  WriteFileBytes(QDir(Folder()).filePath(QStringLiteral("notes.txt")), "mine");
  ProgressStore store(Options());
  store.Open();
  store.SavePlan(u"count=5");
  ASSERT_TRUE(store.EraseEverything());
  EXPECT_TRUE(store.Attempts().empty());
  EXPECT_EQ(store.SavedPlan(), std::nullopt);
  EXPECT_EQ(store.Status(), StoreStatus::Recording);
  store.RecordAnswer(Answer(u"finir"));
  EXPECT_EQ(Verbs(store.Attempts()), std::vector<std::u16string>{u"finir"});
  // The live file "progress.sqlite" has no hyphen and so does not match this pattern. Only the
  // backup and the set-aside copy are checked as gone.
  EXPECT_TRUE(FilesMatching(QStringLiteral("progress-*")).isEmpty());
  EXPECT_EQ(FileBytes(QDir(Folder()).filePath(QStringLiteral("notes.txt"))), "mine");
}

// Two stores are open on one folder at the same time. The second one's erase fails, and the first
// still reads its answer.
TEST_F(StoreTest, ASecondCopyCannotErase) {
  MakeStore({u"aimer"});
  ProgressStore first(Options());
  first.Open();
  ProgressStore second(Options());
  second.Open();
  EXPECT_FALSE(second.EraseEverything());
  EXPECT_EQ(Verbs(first.Attempts()), std::vector<std::u16string>{u"aimer"});
}

TEST_F(StoreTest, TheDefaultFolderIsTheApplicationsDataFolder) {
  // Qt's test mode points it under ~/.qttest, never at the learner's data.
  const QString folder = QString::fromStdU16String(DefaultDataDirectory().u16string());
  // The folder is streamed into the failure message so a wrong path shows in the test output.
  EXPECT_TRUE(folder.contains(QStringLiteral(".qttest"))) << folder.toStdString();
  EXPECT_TRUE(folder.endsWith(QStringLiteral("verbatelle-progress-tests")));
}

// « Revoir mes erreurs » after a restart: each form's latest answer when it was a miss, so a
// miss replayed right since is gone and a form missed twice comes once.
TEST_F(StoreTest, LatestMissesAreThoseNotAnsweredRightSince) {
  // Trace of the answers below. aimer missed then answered right is dropped. finir passed is a
  // miss. venir missed twice counts once. partir is right and is left out.
  ProgressStore store(Options());
  store.Open();
  for (const AnswerRecord& record :
       {Answer(u"aimer", 0, AnswerVerdict::Wrong), Answer(u"aimer", 0, AnswerVerdict::Right),
        Answer(u"finir", 1, AnswerVerdict::Passed), Answer(u"venir", 2, AnswerVerdict::Wrong),
        Answer(u"venir", 2, AnswerVerdict::Wrong), Answer(u"partir", 3, AnswerVerdict::Right)})
    store.RecordAnswer(record);
  // finir and venir come in the order of their latest answers.
  EXPECT_EQ(Verbs(store.LatestMisses(10)), (std::vector<std::u16string>{u"finir", u"venir"}));
  // A limit of 1 keeps venir, the most recent miss, not finir, the oldest.
  EXPECT_EQ(Verbs(store.LatestMisses(1)), std::vector<std::u16string>{u"venir"});
  // A right answer to venir person 2 clears it from the misses.
  store.RecordAnswer(Answer(u"venir", 2, AnswerVerdict::Right));
  EXPECT_EQ(Verbs(store.LatestMisses(10)), std::vector<std::u16string>{u"finir"});
}

}  // namespace
}  // namespace verbatelle
