// The one path « Ma révision » runs through, for the app and the command line: the memory it holds
// is the one the learning functions build from the same answers, it judges as a revision round
// does, and it records every answer in the store as that round's.
#include "progress/revision_desk.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "engine/conjugate.h"
#include "progress/form_state.h"
#include "progress/store.h"

namespace verbatelle {
namespace {

// 2027-01-04 18:00 UTC, and hours from it.
TimePoint Hour(int hours) {
  return TimePoint(std::chrono::sys_days(std::chrono::year(2027) / 1 / 4)) +
         std::chrono::hours(18 + hours);
}

// Two memories hold the same forms, in the same order, with the same states and rules.
void ExpectSameMemory(const RevisionMemory& held, const RevisionMemory& built) {
  ASSERT_EQ(held.Practised().size(), built.Practised().size());
  for (std::size_t i = 0; i < held.Practised().size(); ++i) {
    const PractisedForm& a = held.Practised()[i];
    const PractisedForm& b = built.Practised()[i];
    EXPECT_EQ(a.form, b.form) << i;
    EXPECT_EQ(a.memory.state, b.memory.state) << i;
    EXPECT_EQ(a.memory.rule, b.memory.rule) << i;
    EXPECT_EQ(a.memory.mistake, b.memory.mistake) << i;
    EXPECT_EQ(a.memory.sameMistakes, b.memory.sameMistakes) << i;
  }
  ASSERT_EQ(held.Rules().size(), built.Rules().size());
  for (const auto& [rule, memory] : built.Rules()) {
    const auto found = held.Rules().find(rule);
    ASSERT_NE(found, held.Rules().end());
    EXPECT_EQ(found->second.state, memory.state);
    EXPECT_EQ(found->second.rightInARow, memory.rightInARow);
  }
}

class RevisionDeskTest : public ::testing::Test {
 protected:
  QTemporaryDir folder_;
  ProgressStore store_{{.directory = folder_.path().toStdU16String()}, MemoryModel()};
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    store_.Open();
    ASSERT_EQ(store_.Status(), StoreStatus::Recording);
  }
};

// Answers given through the desk, some before its memory is first read and some after, and some
// recorded by a round of the quiz (through the desk as the session's log): the memory it holds is
// the one built from the same answers in time order, the first answers' times, the rules and
// the mistakes' reasons kept; a desk opened later over the store reads the same.
TEST_F(RevisionDeskTest, HoldsTheMemoryBuiltFromTheSameAnswers) {
  RevisionDesk desk(store_);
  desk.Answer(Hour(0), {u"aimer", Tense::Present, Person::Je}, u"aime");
  desk.Answer(Hour(1), {u"chanter", Tense::Present, Person::Je}, u"chante");
  desk.Answer(Hour(2), {u"finir", Tense::Future, Person::Nous}, u"finirons");
  ASSERT_EQ(desk.Memory().Practised().size(), 3u);  // read from the store here
  desk.Answer(Hour(3), {u"aller", Tense::Future, Person::Je}, u"allerai");
  desk.Answer(Hour(30), {u"aimer", Tense::Present, Person::Je}, u"");
  desk.Answer(Hour(31), {u"aller", Tense::Future, Person::Je}, u"allerai");
  AnswerRecord quiz;
  quiz.roundKind = RoundKind::Quiz;
  quiz.verb = u"venir";
  quiz.tense = Tense::Subjunctive;
  quiz.person = Person::Il;
  quiz.typed = u"vienne";
  quiz.verdict = AnswerVerdict::Right;
  quiz.answeredAt = Hour(60);
  desk.RecordAnswer(quiz);

  const std::vector<KeptAttempt> kept = store_.Attempts();
  std::vector<Attempt> attempts;
  for (const KeptAttempt& attempt : kept) attempts.push_back(AttemptOf(attempt.record));
  ASSERT_EQ(attempts.size(), 7u);
  const RevisionMemory built(attempts);
  ExpectSameMemory(desk.Memory(), built);
  // The mistake's reason and the first answer's time, which the per-form states lose.
  EXPECT_NE(desk.Memory().Form({u"aller", Tense::Future, Person::Je})->mistake,
            DiagnosisKind::None);
  EXPECT_EQ(desk.Memory().Form({u"aimer", Tense::Present, Person::Je})->state.firstReview, Hour(0));

  RevisionDesk later(store_);
  ExpectSameMemory(later.Memory(), built);
  const RevisionScope scope = DefaultRevisionScope();
  EXPECT_EQ(later.Choose(Hour(100), 20), ChooseRevision(scope, built, Hour(100)));
  EXPECT_EQ(later.Outlook(Hour(100)).dueNow, LookAhead(scope, built, Hour(100)).dueNow);
  EXPECT_EQ(later.Outlook(Hour(100)).nextDue, LookAhead(scope, built, Hour(100)).nextDue);
  const FormKeyView aimer{u"aimer", Tense::Present, Person::Je};
  EXPECT_EQ(later.Chance(Hour(100), aimer), ChanceOfRight(built, aimer, Hour(100)));
}

// At the app's start the memory is read on another thread: the same memory, and an answer
// recorded before it was taken counted once.
TEST_F(RevisionDeskTest, TheMemoryReadOnAnotherThreadIsTheSame) {
  {
    RevisionDesk first(store_);
    for (int hour = 0; hour < 40; ++hour)
      first.Answer(Hour(hour), {hour % 2 ? u"aimer" : u"finir", Tense::Present, hour % 6},
                   hour % 3 ? u"" : u"x");
  }
  RevisionDesk later(store_);
  later.ReadMemoryLater();
  later.Answer(Hour(50), {u"aller", Tense::Future, Person::Je}, u"irai");
  EXPECT_TRUE(later.MemoryRead());
  std::vector<Attempt> attempts;
  for (const KeptAttempt& attempt : store_.Attempts())
    attempts.push_back(AttemptOf(attempt.record));
  ASSERT_EQ(attempts.size(), 41u);
  ExpectSameMemory(later.Memory(), RevisionMemory(attempts));
}

// Typed text judged as a revision round judges it: the blanks and accents as the answer box
// keeps them, a pronominal verb with its pronoun, nothing typed a pass.
TEST_F(RevisionDeskTest, JudgesAsARevisionRound) {
  struct Row {
    const char* shows;
    std::u16string_view verb;
    int tense;
    int person;
    std::u16string_view typed;
    AnswerVerdict verdict;
    DiagnosisKind diagnosis;
    std::u16string_view kept;
  };
  const Row rows[] = {
      {"right", u"aimer", Tense::Present, Person::Je, u"aime", AnswerVerdict::Right,
       DiagnosisKind::None, u"aime"},
      {"blanks around", u"aimer", Tense::Present, Person::Nous, u"  aimons ", AnswerVerdict::Right,
       DiagnosisKind::None, u"aimons"},
      {"an accent typed apart", u"aimer", Tense::SimplePast, Person::Ils, u"aime\u0300rent",
       AnswerVerdict::Right, DiagnosisKind::None, u"aimèrent"},
      {"blanks between words kept as one", u"aller", Tense::PresentPerfect, Person::Je,
       u"suis    allé", AnswerVerdict::Right, DiagnosisKind::None, u"suis allé"},
      {"nothing typed", u"finir", Tense::Present, Person::Tu, u"", AnswerVerdict::Passed,
       DiagnosisKind::None, u""},
      {"blanks only", u"finir", Tense::Present, Person::Il, u"   ", AnswerVerdict::Passed,
       DiagnosisKind::None, u""},
      {"another person's form", u"finir", Tense::Present, Person::Je, u"finit",
       AnswerVerdict::Wrong, DiagnosisKind::OtherPerson, u"finit"},
  };
  RevisionDesk desk(store_);
  int hour = 0;
  for (const Row& row : rows) {
    const FormKey form{std::u16string(row.verb), row.tense, row.person};
    const RevisionAnswer answer = desk.Answer(Hour(hour++), form, row.typed);
    EXPECT_EQ(answer.verdict, row.verdict) << row.shows;
    EXPECT_EQ(answer.diagnosis, row.diagnosis) << row.shows;
    const AnswerRecord kept = store_.Attempts().back().record;
    EXPECT_EQ(kept.verdict, row.verdict) << row.shows;
    EXPECT_EQ(kept.diagnosis, row.diagnosis) << row.shows;
    EXPECT_EQ(kept.typed, row.kept) << row.shows;
    EXPECT_EQ(kept.roundKind, RoundKind::Revision) << row.shows;
  }
}

// An answer goes to the round begun last, until that round ends.
TEST_F(RevisionDeskTest, RecordsAnswersInTheOpenRound) {
  RevisionDesk desk(store_);
  desk.Answer(Hour(0), {u"aimer", Tense::Present, Person::Je}, u"aime");
  const std::int64_t round = desk.BeginRound({RoundKind::Revision, u"", 1, Hour(1)});
  ASSERT_GT(round, 0);
  EXPECT_EQ(desk.OpenRound(), round);
  desk.Answer(Hour(1), {u"aimer", Tense::Present, Person::Tu}, u"aimes");
  desk.EndRound(round, 1, true, Hour(1));
  EXPECT_FALSE(desk.OpenRound());
  desk.Answer(Hour(2), {u"aimer", Tense::Present, Person::Il}, u"aime");

  const std::vector<KeptAttempt> kept = store_.Attempts();
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[0].record.round, 0);
  EXPECT_EQ(kept[1].record.round, round);
  EXPECT_EQ(kept[2].record.round, 0);
  ASSERT_EQ(store_.Rounds().size(), 1u);
  EXPECT_EQ(store_.Rounds().front().score, 1);
  EXPECT_TRUE(store_.Rounds().front().finished);
}

// Erasing the store erases the memory read from it: nothing is due any more, nothing is known.
TEST_F(RevisionDeskTest, ErasingForgetsTheMemory) {
  RevisionDesk desk(store_);
  desk.Answer(Hour(0), {u"aimer", Tense::Present, Person::Je}, u"aimes");
  ASSERT_EQ(desk.Memory().Practised().size(), 1u);
  ASSERT_EQ(desk.Outlook(Hour(48)).dueNow, 1);
  EXPECT_TRUE(desk.EraseEverything());
  EXPECT_TRUE(desk.Memory().Practised().empty());
  EXPECT_EQ(desk.Outlook(Hour(48)).dueNow, 0);
  desk.Answer(Hour(49), {u"aimer", Tense::Present, Person::Je}, u"aime");
  EXPECT_EQ(desk.Memory().Practised().size(), 1u);
  EXPECT_EQ(store_.Attempts().size(), 1u);
}

// The in-memory store runs the same code and keeps the answers, but writes no file anywhere:
// neither where the program runs nor in a folder it was given.
TEST(InMemoryStore, KeepsAnswersAndWritesNoFile) {
  QTemporaryDir runsIn;
  ASSERT_TRUE(runsIn.isValid());
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(runsIn.path()));
  {
    ProgressStore store({.directory = runsIn.path().toStdU16String(), .inMemory = true},
                        MemoryModel());
    store.Open();
    EXPECT_EQ(store.Status(), StoreStatus::Recording);
    RevisionDesk desk(store);
    desk.Answer(Hour(0), {u"aimer", Tense::Present, Person::Je}, u"aime");
    desk.Answer(Hour(1), {u"aimer", Tense::Present, Person::Je}, u"aimes");
    EXPECT_EQ(store.Attempts().size(), 2u);
    EXPECT_EQ(store.FormStates().size(), 1u);
    EXPECT_EQ(desk.Memory().Practised().size(), 1u);
    EXPECT_TRUE(store.Finish().empty());
  }
  EXPECT_TRUE(QDir(runsIn.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
  QDir::setCurrent(before);
}

}  // namespace
}  // namespace verbatelle
