// The memory model against the values its published reference implementations give, then what
// the quiz relies on: answers rebuilt in order, a same-day miss, times that go backwards.
#include "learning/memory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <vector>

namespace verbatelle {
namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;

// All times in these tests are offsets from this fixed instant, so results never depend on the
// real clock. Its time of day, 12:30 UTC, matters: Start + 11h30 is the UTC midnight used in the
// same-day test.
const TimePoint Start{std::chrono::milliseconds(1'669'725'000'000)};  // 2022-11-29 12:30 UTC

TEST(RetrievabilityTest, FollowsThePublishedForgettingCurve) {
  struct Row {
    double days, stability, expected;
  };
  const Row rows[] = {
      {0, 1, 1.0},       {1, 2, 0.9403443}, {2, 3, 0.9253786},
      {3, 4, 0.9185229}, {4, 4, 0.9},       {5, 2, 0.8261359},
  };
  for (const Row& row : rows) {
    // The row {4, 4, 0.9} shows how the curve is scaled: after exactly S days, recall has fallen
    // to 0.9. The row {0, 1, 1.0} shows that no elapsed time means certain recall. The 1e-6
    // tolerance matches the seven decimals of the reference values.
    EXPECT_NEAR(RetrievabilityAfter(row.days, row.stability), row.expected, 1e-6)
        << "t=" << row.days << " S=" << row.stability;
  }
}

TEST(RetrievabilityTest, ReadsTheStateAtAGivenTime) {
  const MemoryState state{.stability = 4, .difficulty = 5, .lastReview = Start};
  EXPECT_NEAR(Retrievability(state, Start + days(4)), 0.9, 1e-9);
  EXPECT_NEAR(Retrievability(state, Start + days(3)), 0.9185229, 1e-6);
  // A reading time earlier than lastReview must give exactly 1.0, not a value above it from a
  // negative elapsed time. That is why EXPECT_EQ is used rather than a tolerance.
  EXPECT_EQ(Retrievability(state, Start - days(1)), 1.0) << "a time before the answer";
}

TEST(RetrievabilityTest, TheDueTimeIsWhereRFallsToTheRetentionAimedAt) {
  const MemoryState state{.stability = 10, .difficulty = 5, .lastReview = Start};
  // With stability 10 and retention 0.9 the answer is 10 days, which agrees with the curve's
  // scaling above.
  EXPECT_NEAR(DaysUntilRetrievability(10, 0.9), 10, 1e-9);
  for (double retention : {0.95, 0.9, 0.8, 0.7}) {
    // DueAt and Retrievability must be inverses: reading the state at its due time gives back the
    // retention that was aimed at, for each of the four targets.
    EXPECT_NEAR(Retrievability(state, DueAt(state, retention)), retention, 1e-6) << retention;
  }
  // A higher retention target has to give a shorter wait, since recall only falls with time.
  EXPECT_LT(DaysUntilRetrievability(10, 0.95), DaysUntilRetrievability(10, 0.8));
}

TEST(RememberTest, AFirstAnswerStartsFromTheGradesWeights) {
  struct Row {
    MemoryGrade grade;
    double stability, difficulty;
  };
  const auto& w = DefaultMemoryWeights;
  // Initial difficulty follows w[4] − exp(w[5]·(g − 1)) + 1 with g from 1 (Again) to 4 (Easy).
  // Again gives w[4], Hard gives w[4] − exp(w[5]) + 1, and Good gives w[4] − exp(2·w[5]) + 1. For
  // Easy the raw value w[4] − exp(3·w[5]) + 1 falls below the floor, so it is clamped to 1.
  const Row rows[] = {
      {MemoryGrade::Again, w[0], w[4]},
      {MemoryGrade::Hard, w[1], w[4] - std::exp(w[5]) + 1},
      {MemoryGrade::Good, w[2], w[4] - std::exp(2 * w[5]) + 1},
      {MemoryGrade::Easy, w[3], 1.0},  // kept within 1 to 10
  };
  for (const Row& row : rows) {
    // std::nullopt stands for a form never answered before, so the grade alone sets the state.
    const MemoryState state = Remember(std::nullopt, row.grade, Start);
    EXPECT_DOUBLE_EQ(state.stability, row.stability) << static_cast<int>(row.grade);
    EXPECT_NEAR(state.difficulty, row.difficulty, 1e-12) << static_cast<int>(row.grade);
    EXPECT_EQ(state.reviews, 1);
    EXPECT_EQ(state.lastReview, Start);
  }
}

// The reference sequence: Again, then Good five times, the gaps in days between the answers.
TEST(RememberTest, AMissThenFiveRightAnswersReachThePublishedState) {
  struct Row {
    bool right;
    int gapDays;
  };
  // The gaps add up to 0 + 0 + 1 + 3 + 8 + 21 = 33 days, which is why lastReview ends at Start +
  // 33 days. The second answer, at gap 0, falls on the miss's own day and goes through the
  // same-day rule.
  const Row rows[] = {{false, 0}, {true, 0}, {true, 1}, {true, 3}, {true, 8}, {true, 21}};
  std::optional<MemoryState> state;
  TimePoint at = Start;
  for (const Row& row : rows) {
    at += days(row.gapDays);
    // The bool overload is used here, and this test's header says a right answer counts as Good
    // and a miss as Again.
    state = Remember(state, row.right, at);
  }
  EXPECT_NEAR(state->stability, 53.62691, 1e-4);
  EXPECT_NEAR(state->difficulty, 6.3574867, 1e-4);
  EXPECT_EQ(state->reviews, 6);
  // Compare the tests below: a miss on a form already learnt counts as a lapse, while the miss
  // that opens the history does not.
  EXPECT_EQ(state->lapses, 0) << "a miss on the first answer is no lapse";
  EXPECT_EQ(state->lastReview, Start + days(33));
}

TEST(RememberTest, ARightAnswerAfterADayOrMoreGrowsTheStabilityMoreTheLaterItComes) {
  // Both later answers start from the same first state, so the only difference between early and
  // late is the elapsed time of 1 day against 6.
  const MemoryState known = Remember(std::nullopt, true, Start);
  const double early = Remember(known, true, Start + days(1)).stability;
  const double late = Remember(known, true, Start + days(6)).stability;
  EXPECT_GT(early, known.stability);
  EXPECT_GT(late, early);
}

TEST(RememberTest, AMissAfterADayLowersTheStabilityAndRaisesTheDifficulty) {
  MemoryState state = Remember(std::nullopt, true, Start);
  state = Remember(state, true, Start + days(3));
  // The 17 days after the last answer make this a real lapse, not a same-day replay, so it is also
  // counted in lapses.
  const MemoryState missed = Remember(state, false, Start + days(20));
  EXPECT_LT(missed.stability, state.stability);
  EXPECT_GT(missed.difficulty, state.difficulty);
  EXPECT_EQ(missed.lapses, 1);
}

// A miss asked again minutes later in the replay: the short-term rule, not the forgetting curve.
TEST(RememberTest, AnAnswerTheSameCalendarDayIsASameDayReview) {
  // evening is 06:35 UTC on the day after Start; a call without an offset is treated as UTC, as
  // the message further down says. The replay at 06:40 and the answer at Start + 23h59, which is
  // 12:29 UTC, fall on that same UTC day, so both must give the same stability.
  const TimePoint evening = Start + hours(18) + minutes(5);
  const MemoryState missed = Remember(std::nullopt, false, evening);
  const MemoryState replayed = Remember(missed, true, evening + minutes(5));
  const auto& w = DefaultMemoryWeights;
  // The expected growth is built from DefaultMemoryWeights instead of a fixed number, so this
  // check still holds if the weights change.
  const double growth = std::exp(w[17] * w[18]) * std::pow(missed.stability, -w[19]);
  EXPECT_NEAR(replayed.stability, missed.stability * growth, 1e-12);
  EXPECT_EQ(Remember(missed, true, Start + hours(23) + minutes(59)).stability, replayed.stability)
      << "the short-term rule holds until midnight";
  // evening + 23h50 is 06:25 UTC two days after Start. That is less than a full day after the
  // miss, but on the next calendar day, so the normal review rule applies and stability must
  // exceed 1.0.
  const MemoryState nextEvening = Remember(missed, true, evening + hours(23) + minutes(50));
  EXPECT_GT(nextEvening.stability, 1.0)
      << "missed at 18:05, right at 17:55 the next day: a review after a day, not a replay";

  // The day is the learner's: in Montréal (UTC−5) 18:30 and 19:30 fall on one evening though
  // UTC's midnight lies between them; in Nouméa (UTC+11) 22:30 and 00:30 on two days.
  const minutes montreal = -hours(5), noumea = hours(11);
  // Start + 11h30 is 00:00 UTC. montrealEvening is 23:30 UTC, which is 18:30 in Montréal, and one
  // hour later is 00:30 UTC, which is 19:30 there: one local evening on two UTC days.
  const TimePoint midnight = Start + hours(11) + minutes(30);  // 00:00 UTC
  const TimePoint montrealEvening = midnight - minutes(30);
  const MemoryState missedThere = Remember(std::nullopt, false, montrealEvening, montreal);
  EXPECT_NEAR(Remember(missedThere, true, montrealEvening + hours(1), montreal).stability,
              replayed.stability, 1e-12);
  EXPECT_GT(Remember(missedThere, true, montrealEvening + hours(1)).stability,
            1.2 * replayed.stability)
      << "counted in UTC, the same evening would be a review on the next day";
  // noumeaNight is 11:30 UTC, which is 22:30 in Nouméa, and two hours later is 00:30 local on the
  // next day. Counted locally this is a review on a new day, which grows stability more than the
  // UTC count, where both times fall on one day.
  const TimePoint noumeaNight = midnight + hours(11) + minutes(30);
  const MemoryState missedLate = Remember(std::nullopt, false, noumeaNight, noumea);
  EXPECT_GT(Remember(missedLate, true, noumeaNight + hours(2), noumea).stability,
            Remember(missedLate, true, noumeaNight + hours(2)).stability);

  // With Easy, stability starts high, and the same-day growth factor shrinks as stability grows.
  // The check is still GE: a right answer must never lower stability, while a miss must.
  const MemoryState sure = Remember(std::nullopt, MemoryGrade::Easy, Start);
  EXPECT_GE(Remember(sure, true, Start + minutes(1)).stability, sure.stability)
      << "a right answer never lowers it";
  EXPECT_LT(Remember(sure, false, Start + minutes(1)).stability, sure.stability);
}

TEST(RememberTest, AnAnswerDatedBeforeTheLastOneCountsAsGivenWithIt) {
  const MemoryState state = Remember(std::nullopt, true, Start + days(2));
  // Start lies two days before the state's lastReview. The answer is treated as given at
  // lastReview, so the elapsed time is zero and lastReview does not move back.
  const MemoryState earlier = Remember(state, true, Start);
  EXPECT_EQ(earlier.lastReview, state.lastReview);
  EXPECT_EQ(earlier.stability, Remember(state, true, Start + days(2)).stability);
}

// Two hundred answers, 30 days apart, push each extreme toward its clamp. Stability stays at most
// 36500 days and at least 0.001. Difficulty stays within 1 to 10. The hard form counts 199 lapses
// because its first Again is not a lapse.
TEST(RememberTest, StaysWithinItsBoundsUnderLongRuns) {
  std::optional<MemoryState> easy, hard;
  TimePoint at = Start;
  for (int i = 0; i < 200; ++i) {
    at += days(30);
    easy = Remember(easy, MemoryGrade::Easy, at);
    hard = Remember(hard, MemoryGrade::Again, at);
  }
  EXPECT_LE(easy->stability, 36500);
  EXPECT_GE(easy->difficulty, 1);
  EXPECT_GE(hard->stability, 0.001);
  EXPECT_LE(hard->difficulty, 10);
  EXPECT_EQ(hard->lapses, 199);
}

TEST(RebuildMemoryTest, EachFormKeepsItsOwnAnswersInOrder) {
  // These are three distinct keys: (aller, 0, 0) answered three times, (aller, 0, 1) once and
  // (aller, 6, 0) once. The rows for (aller, 0, 0) are interleaved with the others, so the rebuild
  // has to group answers by key and keep each group's time order.
  const std::vector<Attempt> attempts = {
      {u"aller", 0, 0, false, Start},
      {u"aller", 0, 1, true, Start + minutes(1)},
      {u"aller", 0, 0, true, Start + minutes(2)},
      {u"aller", 6, 0, true, Start + minutes(3)},
      {u"aller", 0, 0, true, Start + days(1)},
  };
  const MemoryStates states = RebuildMemory(attempts);
  ASSERT_EQ(states.size(), 3u);

  // The expected state for (aller, 0, 0) is rebuilt by folding Remember over that key's answers in
  // list order, so RebuildMemory must match a plain replay.
  std::optional<MemoryState> je;
  for (const Attempt& attempt : attempts) {
    if (attempt.tense == 0 && attempt.person == 0) je = Remember(je, attempt.right, attempt.at);
  }
  EXPECT_EQ(states.at({u"aller", 0, 0}), *je);
  EXPECT_EQ(states.at({u"aller", 0, 0}).reviews, 3);
  EXPECT_EQ(states.at({u"aller", 0, 1}), Remember(std::nullopt, true, Start + minutes(1)));
  // A different verb spelling must not create or share a key.
  EXPECT_FALSE(states.contains({u"allé", 0, 0}));
  EXPECT_TRUE(RebuildMemory({}).empty());
}

TEST(AttemptOfTest, OnlyARightVerdictIsRightAndAPassIsAMiss) {
  AnswerRecord record{.verb = u"venir",
                      .tense = 6,
                      .person = 3,
                      .typed = u"venirons",
                      .verdict = AnswerVerdict::Wrong,
                      .diagnosis = DiagnosisKind::RegularPattern,
                      .answeredAt = Start};
  // Every field except the verdict is copied across. The diagnosis survives even on a miss, so
  // later summaries can group misses by kind.
  const Attempt wrong = AttemptOf(record);
  EXPECT_EQ(wrong.verb, u"venir");
  EXPECT_EQ(wrong.tense, 6);
  EXPECT_EQ(wrong.person, 3);
  EXPECT_FALSE(wrong.right);
  EXPECT_EQ(wrong.at, Start);
  EXPECT_EQ(wrong.diagnosis, DiagnosisKind::RegularPattern);

  // A pass has no typed answer to judge. It still counts as not right, so the memory model treats
  // it like a miss.
  record.verdict = AnswerVerdict::Passed;
  record.diagnosis = DiagnosisKind::None;
  EXPECT_FALSE(AttemptOf(record).right);
  record.verdict = AnswerVerdict::Right;
  EXPECT_TRUE(AttemptOf(record).right);
  EXPECT_EQ(AttemptOf(record).diagnosis, DiagnosisKind::None);
}

TEST(FormKeyTest, IsOrderedAndHashedByVerbTenseAndPerson) {
  // a < b shows that tense is compared before person, since person 1 is larger than person 0. b <
  // c shows that the verb is compared first of all.
  const FormKey a{u"aimer", 0, 1}, b{u"aimer", 2, 0}, c{u"venir", 0, 0};
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
  EXPECT_EQ(a, (FormKey{u"aimer", 0, 1}));
  EXPECT_EQ(std::hash<FormKey>{}(a), std::hash<FormKey>{}(FormKey{u"aimer", 0, 1}));
  // Swapping tense and person must change the hash, so the hash cannot treat those two fields as
  // interchangeable.
  EXPECT_NE(std::hash<FormKey>{}(a), std::hash<FormKey>{}(FormKey{u"aimer", 1, 0}));
}

}  // namespace
}  // namespace verbatelle
