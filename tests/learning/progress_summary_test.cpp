// The figures of « Mes progrès » from a short list of known answers: each part's numbers.
#include "learning/progress_summary.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/conjugate.h"
#include "tests/support/known_attempts.h"
#include "tests/support/practice.h"

namespace verbatelle {
namespace {

// now and utcOffset come from the known fixtures, so the day boundaries, the calendar and the
// chances are fixed for every test.
ProgressOptions Options(ProgressScope scope = {}) {
  ProgressOptions options;
  options.now = KnownNow;
  options.utcOffset = KnownUtcOffset;
  options.scope = std::move(scope);
  return options;
}

ProgressSummary Known(ProgressScope scope = {}) {
  return SummariseProgress(KnownAttempts(), KnownRecall, Options(std::move(scope)));
}

// Throws instead of returning a reference to nothing, so a missing tense row fails the test
// cleanly.
const HeatRow& RowOf(const ProgressSummary& summary, int tense) {
  for (const HeatRow& row : summary.heatMap)
    if (row.tense == tense) return row;
  throw std::invalid_argument("no heat-map row for tense " + std::to_string(tense));
}

std::string Utf8(std::u16string_view text) { return ToUtf8(text); }

// The calendar test's daily counts, 2 + 3 + 3 + 2, add up to the same 10 answers over the same 4
// days. The 8 forms are distinct (verb, tense, person) keys.
TEST(ProgressSummaryTest, CountsAnswersRightAnswersFormsAndDays) {
  const ProgressTotals totals = Known().totals;
  EXPECT_EQ(totals.attempts, 10);
  EXPECT_EQ(totals.right, 4);
  EXPECT_EQ(totals.forms, 8);
  EXPECT_EQ(totals.days, 4);
}

TEST(ProgressSummaryTest, HeatMapAveragesTheChanceOverTheFormsPractisedInEachCell) {
  const ProgressSummary summary = Known();
  ASSERT_EQ(summary.heatMap.size(), 8u);
  for (std::size_t row = 0; row < 8; ++row)
    EXPECT_EQ(summary.heatMap[row].tense, QuizTenses()[row].tense) << "the start screen's order";

  const HeatRow& present = RowOf(summary, Tense::Present);
  struct Cell {
    const char* what;
    int column;
    int forms, attempts, right;
    std::optional<double> recall;
  };
  // The je cell averages two forms. Finir held alone gives 0.92 in the later test, so préférer's
  // chance must be 0.80, and (0.92 + 0.80) / 2 = 0.86. Être at nous counts two answers but one
  // form, so its chance enters the mean once.
  const Cell cells[] = {
      {"je: finir and préférer, their mean", Person::Je, 2, 2, 1, 0.86},
      {"tu: finir alone", Person::Tu, 1, 1, 0, 0.95},
      {"il: never asked", Person::Il, 0, 0, 0, std::nullopt},
      {"nous: être twice", Person::Nous, 1, 2, 2, 0.98},
  };
  for (const Cell& cell : cells) {
    const HeatCell& shown = present.cells[cell.column];
    EXPECT_EQ(shown.forms, cell.forms) << cell.what;
    EXPECT_EQ(shown.attempts, cell.attempts) << cell.what;
    EXPECT_EQ(shown.right, cell.right) << cell.what;
    ASSERT_EQ(shown.recall.has_value(), cell.recall.has_value()) << cell.what;
    if (cell.recall) {
      EXPECT_NEAR(*shown.recall, *cell.recall, 1e-9) << cell.what;
    }
  }
  // A cell can apply to its tense and still never have been asked. Such a cell is drawn grey
  // rather than left out.
  EXPECT_FALSE(present.cells[Person::Il].Asked());
  EXPECT_TRUE(present.cells[Person::Il].Applies());
}

TEST(ProgressSummaryTest, HeatMapPutsTheImperativeUnderTheFormsItAddresses) {
  const ProgressSummary summary = Known();
  const HeatRow& imperative = RowOf(summary, Tense::Imperative);
  // The imperative has only three persons. They sit under the tu, nous and vous columns with their
  // own person codes 0, 1 and 2, and the other three columns do not apply.
  for (int column : {Person::Je, Person::Il, Person::Ils})
    EXPECT_FALSE(imperative.cells[column].Applies()) << "column " << column;
  EXPECT_EQ(imperative.cells[Person::Tu].person, 0);
  EXPECT_EQ(imperative.cells[Person::Nous].person, 1);
  EXPECT_EQ(imperative.cells[Person::Vous].person, 2);
  EXPECT_EQ(imperative.cells[Person::Vous].attempts, 1);
  EXPECT_NEAR(*imperative.cells[Person::Vous].recall, 0.5, 1e-9);
}

TEST(ProgressSummaryTest, HeatMapCellAskedButUnknownToTheMemoryHasNoChance) {
  const ProgressSummary summary = Known();
  // The cell was asked, but KnownRecall has no chance for venir here. The cell must then hold no
  // value, not a made-up zero.
  const HeatCell& venir = RowOf(summary, Tense::Subjunctive).cells[Person::Je];
  EXPECT_TRUE(venir.Asked());
  EXPECT_FALSE(venir.recall.has_value());
}

TEST(ProgressSummaryTest, WeakVerbsComeWeakestFirstWithTheirNewestMisses) {
  const ProgressSummary summary = Known();
  std::vector<std::string> order;
  for (const WeakVerb& weak : summary.weakVerbs)
    order.push_back(Utf8(weak.verb) + " " + std::to_string(weak.tense) + " " +
                    std::to_string(weak.misses) + "/" + std::to_string(weak.attempts));
  // venir has no chance known: all its answers missed, it ranks as 0.
  EXPECT_EQ(order, (std::vector<std::string>{"venir 8 1/1", "faire 14 1/1", "aller 6 2/3",
                                             "préférer 0 1/1", "finir 0 1/2"}))
      << "être, never missed, is not among them";
  // Aller comes third. Its 0.65 is the mean over its two forms. lastMisses lists its misses newest
  // first: allerai before allerons.
  const WeakVerb& aller = summary.weakVerbs[2];
  EXPECT_NEAR(*aller.recall, 0.65, 1e-9);
  EXPECT_EQ(aller.forms, 2);
  ASSERT_EQ(aller.lastMisses.size(), 2u);
  EXPECT_EQ(aller.lastMisses[0].typed, u"allerai");
  EXPECT_EQ(aller.lastMisses[1].typed, u"allerons");
}

TEST(ProgressSummaryTest, WeakVerbsKeepThirtyRowsAndThreeMissesEach) {
  std::vector<AnswerRecord> attempts;
  // Forty verbs, each missed once the day before, give more rows than the cap of 30.
  for (int verb = 0; verb < 40; ++verb)
    attempts.push_back(Wrong(std::u16string(VerbPool()[verb]), Tense::Present, Person::Je, u"x",
                             DaysBefore(KnownNow, 1), DiagnosisKind::None));
  // Aller, in the future at ils, is missed on five days, and each day's answer carries one more x.
  // Only the three newest are kept, newest first: the day-1 answer allentx, then the day-3 answer
  // allentxxx in last place.
  for (int day = 1; day <= 5; ++day)
    attempts.push_back(Wrong(u"aller", Tense::Future, Person::Ils,
                             u"allent" + std::u16string(day, u'x'), DaysBefore(KnownNow, day),
                             DiagnosisKind::None));
  // nullptr stands in for the recall function, and the summary is still built without any chances.
  const ProgressSummary summary = SummariseProgress(attempts, nullptr, Options());
  EXPECT_EQ(summary.weakVerbs.size(), 30u);
  const auto aller = std::find_if(summary.weakVerbs.begin(), summary.weakVerbs.end(),
                                  [](const WeakVerb& weak) { return weak.verb == u"aller"; });
  ASSERT_NE(aller, summary.weakVerbs.end());
  ASSERT_EQ(aller->lastMisses.size(), 3u);
  EXPECT_EQ(aller->lastMisses[0].typed, u"allentx");
  EXPECT_EQ(aller->lastMisses[2].typed, u"allentxxx");
}

TEST(ProgressSummaryTest, CalendarHoldsTwelveWholeWeeksCountedInLocalDays) {
  const PracticeCalendar calendar = Known().calendar;
  // 84 days is twelve weeks of seven. The grid starts on a Monday. Today is a Thursday, so the
  // grid ends three days later on the Sunday.
  ASSERT_EQ(calendar.days.size(), 84u);
  EXPECT_EQ(DayOfWeek(calendar.days.front().day), 0) << "starts on a Monday";
  EXPECT_EQ(calendar.days.back().day - calendar.today, 3) << "Thursday's week ends on Sunday";
  std::map<std::int64_t, int> shown;
  int future = 0;
  for (const CalendarDay& day : calendar.days) {
    if (day.answers > 0) shown[day.day - calendar.today] = day.answers;
    future += day.future;
  }
  EXPECT_EQ(shown, (std::map<std::int64_t, int>{{0, 2}, {-1, 3}, {-2, 3}, {-4, 2}}));
  // This is the total of the per-day future counts over the whole grid.
  EXPECT_EQ(future, 3);
  // A time half an hour before a midnight and that midnight fall on one local day under
  // KnownUtcOffset. So the calendar follows the learner's offset, not the clock At builds its
  // times on.
  EXPECT_EQ(LocalDay(At(2026, 12, 15, 23, 30), KnownUtcOffset),
            LocalDay(At(2026, 12, 16), KnownUtcOffset));
}

TEST(ProgressSummaryTest, CurrentRunCountsDaysInARowUpToTodayOrYesterday) {
  struct Row {
    const char* what;
    std::vector<int> daysAgo;
    int run;
    bool today;
  };
  // A run counts back from today, or from yesterday if there is nothing yet today, and stops at
  // the first day without answers. For {0, 2, 3} the gap at yesterday stops it at 1. For {2, 3}
  // neither today nor yesterday has answers, so it is 0.
  const Row rows[] = {
      {"today and the two days before, then a gap", {0, 1, 2, 4}, 3, true},
      {"not yet today: the run up to yesterday still holds", {1, 2}, 2, false},
      {"a gap yesterday", {0, 2, 3}, 1, true},
      {"nothing for two days", {2, 3}, 0, false},
      {"nothing at all", {}, 0, false},
  };
  for (const Row& row : rows) {
    std::vector<AnswerRecord> attempts;
    for (int daysAgo : row.daysAgo)
      attempts.push_back(Right(u"être", Tense::Present, Person::Je, DaysBefore(KnownNow, daysAgo)));
    const PracticeCalendar calendar = SummariseProgress(attempts, nullptr, Options()).calendar;
    EXPECT_EQ(calendar.currentRun, row.run) << row.what;
    EXPECT_EQ(calendar.practisedToday, row.today) << row.what;
  }
}

TEST(ProgressSummaryTest, MistakesByKindMostFrequentFirstPassesLastEachWithItsNewestMiss) {
  const ProgressSummary summary = Known();
  // Four kinds of miss appear among the known answers. Bars are sorted by count, highest first,
  // and passes go last whatever their count. Each bar shows its kind's newest miss with the form
  // that was right.
  ASSERT_EQ(summary.mistakes.size(), 4u);
  struct Bar {
    MistakeKind kind;
    int count;
    std::u16string typed, right;
  };
  const Bar bars[] = {
      {{AnswerVerdict::Wrong, DiagnosisKind::RegularPattern}, 3, u"allerai", u"irai"},
      {{AnswerVerdict::Wrong, DiagnosisKind::OtherPerson}, 1, u"finit", u"finis"},
      {{AnswerVerdict::Wrong, DiagnosisKind::Accents}, 1, u"prefere", u"préfère"},
      {{AnswerVerdict::Passed, DiagnosisKind::None}, 1, u"", u"vienne"},
  };
  for (std::size_t place = 0; place < 4; ++place) {
    const MistakeBar& shown = summary.mistakes[place];
    EXPECT_EQ(shown.kind, bars[place].kind) << place;
    EXPECT_EQ(shown.count, bars[place].count) << place;
    EXPECT_EQ(Utf8(shown.example.typed), Utf8(bars[place].typed)) << place;
    EXPECT_EQ(Utf8(shown.exampleRight), Utf8(bars[place].right)) << place;
  }
}

// The example of a kind of miss is the form that was asked, whole: a pronominal verb with its
// pronoun, a participle agreed with its subject, never the engine's bare slot.
TEST(ProgressSummaryTest, MistakeExamplesShowTheAskedFormWhole) {
  // Each row feeds a single miss. The check is that exampleRight is the full form as asked, with
  // its pronoun and agreed participle, not the engine's bare slot.
  const struct {
    const char* what;
    AnswerRecord miss;
    const char* right;
  } rows[] = {
      {"a pronominal verb in a compound tense",
       Wrong(u"souvenir", Tense::PastSubjunctive, Person::Ils, u"se soient souvenues", KnownNow,
             DiagnosisKind::EtreAgreement),
       "se soient souvenus"},
      {"a participle agreed after être",
       Wrong(u"aller", Tense::PresentPerfect, Person::Nous, u"sommes allé", KnownNow,
             DiagnosisKind::EtreAgreement),
       "sommes allés"},
      {"a pronominal verb in a simple tense",
       Passed(u"souvenir", Tense::Present, Person::Nous, KnownNow), "nous souvenons"},
  };
  for (const auto& row : rows) {
    const ProgressSummary summary = SummariseProgress({row.miss}, nullptr, Options());
    ASSERT_EQ(summary.mistakes.size(), 1u) << row.what;
    EXPECT_EQ(Utf8(summary.mistakes[0].exampleRight), row.right) << row.what;
  }
}

// A form whose latest answer was a miss is counted as such in its cell and its verb's row,
// whatever the model's chance; a right answer since clears it.
TEST(ProgressSummaryTest, FormsMissedLastAreCountedInTheirCellAndTheirVerb) {
  // missedLast counts the forms whose latest answer was wrong. In the je cell that is préférer but
  // not finir. heldRecall averages only the forms still held, which is why the tu cell, with its
  // only form missed last, has none.
  const ProgressSummary summary = Known();
  const HeatRow& present = RowOf(summary, Tense::Present);
  EXPECT_EQ(present.cells[Person::Je].missedLast, 1) << "préférer missed, finir right";
  EXPECT_EQ(present.cells[Person::Tu].missedLast, 1) << "finir, tu, missed";
  EXPECT_EQ(present.cells[Person::Nous].missedLast, 0) << "être, always right";
  EXPECT_FALSE(present.cells[Person::Tu].HeldSinceLastMiss());
  EXPECT_TRUE(present.cells[Person::Tu].AllMissedLast());
  EXPECT_FALSE(present.cells[Person::Tu].heldRecall.has_value());
  EXPECT_NEAR(*present.cells[Person::Je].heldRecall, 0.92, 1e-9) << "finir alone, held";
  EXPECT_NEAR(*present.cells[Person::Je].recall, 0.86, 1e-9) << "with préférer, missed last";
  const HeatRow& future = RowOf(summary, Tense::Future);
  EXPECT_EQ(future.cells[Person::Je].missedLast, 0) << "aller, je: missed, then right";
  EXPECT_EQ(future.cells[Person::Nous].missedLast, 1);

  // Records come in any order: the latest answer counts, not the last read.
  std::vector<AnswerRecord> attempts = {
      Right(u"finir", Tense::Present, Person::Je, KnownNow),
      Wrong(u"finir", Tense::Present, Person::Je, u"finit", DaysBefore(KnownNow, 1),
            DiagnosisKind::OtherPerson),
      Wrong(u"faire", Tense::Present, Person::Je, u"faisse", KnownNow, DiagnosisKind::None),
      Right(u"faire", Tense::Present, Person::Je, DaysBefore(KnownNow, 1)),
  };
  // finir's newest record is right and faire's is wrong, though they are read in the opposite
  // order. Sorting by answer time must decide missedLast. Each verb has one answer right of two,
  // yet faire comes first because it was missed last.
  const ProgressSummary mixed = SummariseProgress(attempts, nullptr, Options());
  EXPECT_EQ(mixed.heatMap[0].cells[Person::Je].missedLast, 1) << "faire";
  ASSERT_EQ(mixed.weakVerbs.size(), 2u);
  EXPECT_EQ(mixed.weakVerbs[0].verb, u"faire") << "missed last comes first, though 1 of 2 right";
  EXPECT_EQ(mixed.weakVerbs[0].missedLast, 1);
  EXPECT_EQ(mixed.weakVerbs[1].missedLast, 0);
}

// The chances are asked at the moment chosen: a week ahead, whether the form holds until then.
TEST(ProgressSummaryTest, ChancesAreThoseOfTheMomentAsked) {
  std::vector<TimePoint> asked;
  // The callback records each time it is asked about and answers 0.5 for every form, so only the
  // reading times are under test.
  const RecallFunction recall = [&](const ProgressForm&, TimePoint at) -> std::optional<double> {
    asked.push_back(at);
    return 0.5;
  };
  ProgressOptions options = Options();
  options.chanceAfter = std::chrono::days(7);
  SummariseProgress(KnownAttempts(), recall, options);
  ASSERT_EQ(asked.size(), 8u) << "each practised form once";
  for (TimePoint at : asked) EXPECT_EQ(at, KnownNow + std::chrono::days(7));
}

// The scope is a pair: tenses first, then verbs. A tense scope cuts the heat map to that row, but
// a verb scope keeps all 8 rows.
TEST(ProgressSummaryTest, ScopeLimitsEveryPartToThePlan) {
  const ProgressSummary future = Known({{Tense::Future}, {}});
  EXPECT_EQ(future.totals.attempts, 3);
  ASSERT_EQ(future.heatMap.size(), 1u);
  EXPECT_EQ(future.heatMap[0].tense, Tense::Future);
  ASSERT_EQ(future.weakVerbs.size(), 1u);
  EXPECT_EQ(future.weakVerbs[0].verb, u"aller");
  ASSERT_EQ(future.mistakes.size(), 1u);

  const ProgressSummary finir = Known({{}, {u"finir"}});
  EXPECT_EQ(finir.totals.attempts, 2);
  EXPECT_EQ(finir.heatMap.size(), 8u);
  EXPECT_EQ(finir.calendar.currentRun, 2) << "finir was asked on Tuesday and Wednesday";
  // With only finir's answers in scope, the run counts its two days back from yesterday, and today
  // shows no practice.
  EXPECT_FALSE(finir.calendar.practisedToday);
}

TEST(ProgressSummaryTest, NoAnswersGiveAnEmptySummaryWithGreyCells) {
  const ProgressSummary summary = SummariseProgress({}, KnownRecall, Options());
  EXPECT_TRUE(summary.Empty());
  EXPECT_EQ(summary.heatMap.size(), 8u);
  for (const HeatRow& row : summary.heatMap)
    for (const HeatCell& cell : row.cells) EXPECT_FALSE(cell.Asked());
  EXPECT_EQ(summary.calendar.days.size(), 84u);
  EXPECT_EQ(summary.calendar.currentRun, 0);
  EXPECT_TRUE(summary.weakVerbs.empty());
  EXPECT_TRUE(summary.mistakes.empty());
}

// The tense 99, person 9, past participle, and empty verb with person −1 all still count in the
// totals. None of them reach a heat cell, and none of them add rows beyond the usual 8.
TEST(ProgressSummaryTest, OddRecordsAreCountedButDrawNoHeatCell) {
  std::vector<AnswerRecord> attempts = {Right(u"aimer", 99, 0, KnownNow),
                                        Right(u"aimer", Tense::Present, 9, KnownNow),
                                        Right(u"aimer", Tense::PastParticiple, 0, KnownNow),
                                        Right(u"", Tense::Present, -1, KnownNow)};
  const ProgressSummary summary = SummariseProgress(attempts, nullptr, Options());
  EXPECT_EQ(summary.totals.attempts, 4);
  EXPECT_EQ(summary.heatMap.size(), 8u);
  for (const HeatRow& row : summary.heatMap)
    for (const HeatCell& cell : row.cells) EXPECT_FALSE(cell.Asked());
}

TEST(ProgressSummaryTest, CompoundTensesPractisedGetTheirOwnRowAfterTheQuizTenses) {
  // A compound tense that is not among the quiz tenses gets a ninth row only when it has been
  // practised. That row comes after the 8 rows in their fixed order.
  const ProgressSummary summary = SummariseProgress(
      {Right(u"aimer", Tense::PresentPerfect, Person::Nous, KnownNow)}, nullptr, Options());
  ASSERT_EQ(summary.heatMap.size(), 9u);
  EXPECT_EQ(summary.heatMap.back().tense, Tense::PresentPerfect);
  EXPECT_EQ(summary.heatMap.back().cells[Person::Nous].attempts, 1);
}

TEST(ProgressSelectionTest, EachPartListsItsAttemptsNewestFirstAndItsFormsOnce) {
  struct Row {
    const char* what;
    ProgressSelection selection;
    std::vector<std::u16string> typed;
    std::vector<ProgressForm> forms;
  };
  // Each selection lists its attempts newest first and each of their forms once. The aller
  // selection holds three attempts but two forms. The third argument, {}, is an empty scope, so
  // nothing is filtered out.
  const Row rows[] = {
      {"the cell présent, je",
       ProgressSelection::OfCell(Tense::Present, Person::Je),
       {u"finis", u"prefere"},
       {{u"finir", Tense::Present, Person::Je}, {u"préférer", Tense::Present, Person::Je}}},
      {"the verb aller in the futur",
       ProgressSelection::OfVerb(u"aller", Tense::Future),
       {u"irai", u"allerai", u"allerons"},
       {{u"aller", Tense::Future, Person::Je}, {u"aller", Tense::Future, Person::Nous}}},
      {"the regular model on an irregular verb",
       ProgressSelection::OfMistake({AnswerVerdict::Wrong, DiagnosisKind::RegularPattern}),
       {u"allerai", u"allerons", u"faisez"},
       {{u"aller", Tense::Future, Person::Je},
        {u"aller", Tense::Future, Person::Nous},
        {u"faire", Tense::Imperative, 2}}},
      {"the passes",
       ProgressSelection::OfMistake({AnswerVerdict::Passed, DiagnosisKind::None}),
       {u""},
       {{u"venir", Tense::Subjunctive, Person::Je}}},
  };
  for (const Row& row : rows) {
    const SelectedAttempts selected = SelectAttempts(KnownAttempts(), row.selection, {});
    std::vector<std::u16string> typed;
    for (const AnswerRecord& record : selected.attempts) typed.push_back(record.typed);
    EXPECT_EQ(typed, row.typed) << row.what;
    EXPECT_EQ(selected.forms, row.forms) << row.what;
  }
}

TEST(ProgressSelectionTest, TheScopeHoldsForTheAttemptsListed) {
  const ProgressSelection regular =
      ProgressSelection::OfMistake({AnswerVerdict::Wrong, DiagnosisKind::RegularPattern});
  // Three forms were diagnosed as RegularPattern. Limiting the verbs to faire leaves only its
  // imperative form, so the scope applies to the selection as well.
  const SelectedAttempts selected = SelectAttempts(KnownAttempts(), regular, {{}, {u"faire"}});
  ASSERT_EQ(selected.forms.size(), 1u);
  EXPECT_EQ(selected.forms[0].verb, u"faire");
}

}  // namespace
}  // namespace verbatelle
