// « Ma révision »'s choice of forms: the due forms first, then a few new ones, then ahead of time;
// never a verb twice; regular forms known through their rule; the count and the next due time.
#include "learning/revision.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "engine/conjugate.h"

namespace verbatelle {
namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;

const TimePoint Start{std::chrono::milliseconds(1'767'225'600'000)};  // 2026-01-01 00:00 UTC

std::string Named(const FormKey& form) {
  return ToUtf8(form.verb) + " " + std::to_string(form.tense) + " " + std::to_string(form.person);
}

std::vector<std::string> Named(const std::vector<FormKey>& forms) {
  std::vector<std::string> names;
  for (const FormKey& form : forms) names.push_back(Named(form));
  return names;
}

Attempt Answered(std::u16string verb, int tense, int person, bool right, TimePoint at,
                 DiagnosisKind diagnosis = DiagnosisKind::None) {
  return {std::move(verb), tense, person, right, at, diagnosis};
}

TEST(RegularRuleTest, AFormIsRegularWhenItsGroupsModelGivesItOnTheVerbsStem) {
  struct Row {
    const char* what;
    std::u16string verb;
    int tense, person;
    std::optional<RegularRule> rule;
  };
  const RegularRule aimerPresent{RegularModel::Aimer, Tense::Present};
  const Row rows[] = {
      {"an -er verb like aimer", u"chanter", Tense::Present, Person::Nous, aimerPresent},
      {"the model itself", u"aimer", Tense::Present, Person::Je, aimerPresent},
      {"an -er verb in the futur", u"parler", Tense::Future, Person::Ils,
       RegularRule{RegularModel::Aimer, Tense::Future}},
      {"the impératif", u"parler", Tense::Imperative, 1,
       RegularRule{RegularModel::Aimer, Tense::Imperative}},
      {"manger keeps its e before o", u"manger", Tense::Present, Person::Nous, std::nullopt},
      {"appeler doubles its l before a mute e", u"appeler", Tense::Present, Person::Je,
       std::nullopt},
      {"appeler's nous form is the model's", u"appeler", Tense::Present, Person::Nous,
       aimerPresent},
      {"aller is no -er verb of the first group", u"aller", Tense::Imperfect, Person::Je,
       std::nullopt},
      {"choisir like finir", u"choisir", Tense::Subjunctive, Person::Vous,
       RegularRule{RegularModel::Finir, Tense::Subjunctive}},
      {"courir is not like finir", u"courir", Tense::Present, Person::Nous, std::nullopt},
      {"vendre like rendre", u"vendre", Tense::SimplePast, Person::Il,
       RegularRule{RegularModel::Rendre, Tense::SimplePast}},
      {"prendre's singular is the model's", u"prendre", Tense::Present, Person::Je,
       RegularRule{RegularModel::Rendre, Tense::Present}},
      {"prendre's plural is its own", u"prendre", Tense::Present, Person::Nous, std::nullopt},
      {"a compound tense has no rule", u"parler", Tense::Present + 1, Person::Je, std::nullopt},
      {"être", u"être", Tense::Present, Person::Je, std::nullopt},
      {"no verb", u"", Tense::Present, Person::Je, std::nullopt},
      {"a person out of range", u"parler", Tense::Imperative, 3, std::nullopt},
      {"a tense out of range", u"parler", 99, 0, std::nullopt},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(RegularRuleOf(row.verb, row.tense, row.person), row.rule) << row.what;
  }
}

TEST(RevisionScopeTest, HoldsThePlansVerbsTensesAndTheirPersons) {
  const RevisionScope scope({Tense::Present, Tense::Imperative, 42, Tense::Present, -1},
                            {u"aimer", u"finir", u"aimer"});
  EXPECT_EQ(scope.Tenses(), (std::vector<int>{Tense::Present, Tense::Imperative}));
  EXPECT_EQ(scope.Verbs(), (std::vector<std::u16string>{u"aimer", u"finir"}));
  EXPECT_EQ(scope.VerbIndex(u"finir"), 1);
  EXPECT_EQ(scope.VerbIndex(u"venir"), -1);
  EXPECT_TRUE(scope.Contains({u"aimer", Tense::Present, Person::Ils}));
  EXPECT_TRUE(scope.Contains({u"aimer", Tense::Imperative, 2}));
  EXPECT_FALSE(scope.Contains({u"aimer", Tense::Imperative, 3}));
  EXPECT_FALSE(scope.Contains({u"aimer", Tense::Future, 0}));
  EXPECT_FALSE(scope.Contains({u"venir", Tense::Present, 0}));

  const RevisionScope all = DefaultRevisionScope();
  EXPECT_EQ(all.Tenses().size(), 8u);
  EXPECT_EQ(all.Verbs().size(), 448u);
}

// A beginner on the default plan meets the présent of the commonest verbs first, each person.
TEST(RevisionScopeTest, TheDefaultPlanStartsWithThePresentOfTheCommonestVerbs) {
  const RevisionScope all = DefaultRevisionScope();
  EXPECT_EQ(all.Tenses().front(), Tense::Present);
  EXPECT_EQ(all.Tenses().back(), Tense::ImperfectSubjunctive);
  EXPECT_EQ(all.Verbs().front(), u"être");
  const std::vector<FormKey> round = ChooseRevision(all, RevisionMemory(), Start);
  ASSERT_EQ(round.size(), 20u);
  std::set<int> persons;
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(round[i].tense, Tense::Present) << Named(round[i]);
    EXPECT_LT(all.VerbIndex(round[i].verb), 20) << Named(round[i]);
    persons.insert(round[i].person);
  }
  EXPECT_EQ(persons.size(), 6u);
}

// Irregular verbs only, so that every form is scheduled on its own.
class RevisionChoiceTest : public ::testing::Test {
 protected:
  RevisionScope scope{{Tense::Present, Tense::Future},
                      {u"être", u"avoir", u"aller", u"faire", u"dire", u"venir", u"voir"}};
  RevisionSettings settings{.questionCount = 4, .retention = 0.9, .newForms = 1};
};

TEST_F(RevisionChoiceTest, AFreshLearnerStartsWithTheFirstTensesPersonsOneVerbEach) {
  EXPECT_EQ(Named(ChooseRevision(scope, RevisionMemory(), Start, settings)),
            (std::vector<std::string>{"être 0 0", "avoir 0 1", "aller 0 2", "faire 0 3"}));
}

// New forms come from the tense and person holding the fewest forms practised, a later tense
// opened once the one before holds a form more in each person.
TEST_F(RevisionChoiceTest, NewFormsSpreadOverTensesAndPersons) {
  std::vector<Attempt> attempts;
  for (const std::u16string verb : {u"être", u"avoir", u"aller"}) {
    for (int person = 0; person < 6; ++person) {
      attempts.push_back(Answered(verb, Tense::Present, person, false, Start));
    }
  }
  const std::string future = std::to_string(Tense::Future);
  EXPECT_EQ(Named(ChooseRevision(scope, RevisionMemory(attempts), Start + minutes(10), settings)),
            (std::vector<std::string>{"être " + future + " 0", "avoir " + future + " 1",
                                      "aller " + future + " 2", "faire " + future + " 3"}));
  attempts.resize(6);
  EXPECT_EQ(Named(ChooseRevision(scope, RevisionMemory(attempts), Start + minutes(10), settings)),
            (std::vector<std::string>{"avoir 0 0", "aller 0 1", "faire 0 2", "dire 0 3"}))
      << "one form in each person of the présent: the présent first still";
}

TEST_F(RevisionChoiceTest, DueFormsComeFirstLowestRFirstThenNewFormsBeforeLittleGainAhead) {
  const std::vector<Attempt> attempts = {
      Answered(u"être", 0, 0, true, Start),             // S 2.3: due after about 2 days
      Answered(u"avoir", 0, 0, false, Start),           // S 0.2: due soonest
      Answered(u"aller", 0, 0, true, Start + days(2)),  // answered later: not due yet
      Answered(u"faire", 0, 0, true, Start),            // due, but after être by the verb list
  };
  const RevisionMemory memory(attempts);
  EXPECT_EQ(Named(ChooseRevision(scope, memory, Start + days(3), settings)),
            (std::vector<std::string>{"avoir 0 0", "être 0 0", "faire 0 0", "aller 0 1"}))
      << "aller's first new form";
  settings = {.questionCount = 5, .retention = 0.9, .newForms = 0};
  EXPECT_EQ(
      Named(ChooseRevision(scope, memory, Start + days(3), settings)),
      (std::vector<std::string>{"avoir 0 0", "être 0 0", "faire 0 0", "aller 0 1", "dire 0 2"}))
      << "aller's je, answered a day ago, gains less by being asked again than a new form";
}

// To a learner who answers everything right a new form never seems worth asking (its right first
// answer only starts a memory that fades), yet it is what they have left to learn: the forms they
// know are not asked again ahead of time while there are new ones.
TEST(RevisionAheadTest, ALearnerWhoAnswersEverythingRightMeetsNewFormsBeforeKnownOnesAhead) {
  const RevisionScope all = DefaultRevisionScope();
  const RevisionScope scope(all.Tenses(), {all.Verbs().begin(), all.Verbs().begin() + 40});
  RevisionMemory memory;
  for (int day = 0; day < 30; ++day) {
    const TimePoint at = Start + days(day) + hours(18);
    const int due = LookAhead(scope, memory, at).dueNow;
    int known = 0;
    for (const FormKey& form : ChooseRevision(scope, memory, at)) {
      known += memory.Form({form.verb, form.tense, form.person}) != nullptr;
      memory.Add(Answered(form.verb, form.tense, form.person, true, at));
    }
    EXPECT_LE(known, due) << "day " << day << ": forms known asked again ahead of time";
  }
}

TEST_F(RevisionChoiceTest, NeverAsksAVerbTwice) {
  std::vector<Attempt> attempts;
  for (int person = 0; person < 6; ++person) {
    attempts.push_back(Answered(u"être", 0, person, false, Start));
    attempts.push_back(Answered(u"avoir", 6, person, false, Start));
  }
  const std::vector<FormKey> round =
      ChooseRevision(scope, RevisionMemory(attempts), Start + days(2), {.questionCount = 20});
  std::set<std::u16string> verbs;
  for (const FormKey& form : round) EXPECT_TRUE(verbs.insert(form.verb).second) << Named(form);
  EXPECT_EQ(round.size(), 7u) << "one form for each of the seven verbs";
  EXPECT_EQ(round[0].verb, u"être");
  EXPECT_EQ(round[0].tense, 0);
  EXPECT_EQ(round[1].verb, u"avoir");
  EXPECT_EQ(round[1].tense, 6);
}

TEST_F(RevisionChoiceTest, LeavesOutFormsOutsideThePlanAndFormsTheEngineLacks) {
  const RevisionMemory memory(std::vector<Attempt>{
      Answered(u"pouvoir", 0, 0, false, Start),             // a verb outside the plan
      Answered(u"être", Tense::Imperfect, 0, false, Start)  // a tense outside the plan
  });
  RevisionScope weather({Tense::Present}, {u"pleuvoir", u"être"});
  const auto round = ChooseRevision(weather, memory, Start + days(5), {.questionCount = 20});
  EXPECT_EQ(Named(round), (std::vector<std::string>{"être 0 0", "pleuvoir 0 2"}))
      << "pleuvoir has only its il and ils forms";
  EXPECT_TRUE(ChooseRevision(RevisionScope({}, {}), memory, Start).empty());
}

TEST_F(RevisionChoiceTest, TellsHowManyFormsAreDueAndWhenTheNextFallsDue) {
  EXPECT_EQ(LookAhead(scope, RevisionMemory(), Start, settings).dueNow, 0);
  EXPECT_FALSE(LookAhead(scope, RevisionMemory(), Start, settings).nextDue);

  const std::vector<Attempt> attempts = {
      Answered(u"être", 0, 0, false, Start),
      Answered(u"avoir", 0, 0, false, Start),
      Answered(u"faire", 0, 0, true, Start),
      Answered(u"dire", 0, 0, true, Start + days(1)),
  };
  const RevisionMemory memory(attempts);
  const RevisionOutlook now = LookAhead(scope, memory, Start + days(1), settings);
  EXPECT_EQ(now.dueNow, 2);
  const MemoryState& faire = memory.Form({u"faire", 0, 0})->state;
  EXPECT_EQ(now.nextDue, DueAt(faire, 0.9));
  EXPECT_EQ(ChooseRevision(scope, memory, Start + days(1), settings).front().verb, u"être");
  EXPECT_EQ(LookAhead(scope, memory, Start + days(30), settings).dueNow, 4);
  EXPECT_FALSE(LookAhead(scope, memory, Start + days(30), settings).nextDue);
  EXPECT_EQ(LookAhead(scope, memory, Start + days(1), {.retention = 0.5}).dueNow, 0)
      << "a lower retention aimed at";
}

TEST_F(RevisionChoiceTest, AFormMissedTwiceForTheSameReasonComesBackSooner) {
  const DiagnosisKind regular = DiagnosisKind::RegularPattern;
  std::vector<Attempt> attempts = {
      Answered(u"faire", 0, 4, false, Start, regular),
      Answered(u"faire", 0, 4, true, Start + days(1)),
      Answered(u"faire", 0, 4, false, Start + days(3), regular),
      Answered(u"dire", 0, 4, false, Start, regular),
      Answered(u"dire", 0, 4, true, Start + days(1)),
      Answered(u"dire", 0, 4, false, Start + days(3), DiagnosisKind::Accents),
  };
  const RevisionMemory memory(attempts);
  EXPECT_EQ(memory.Form({u"faire", 0, 4})->sameMistakes, 2);
  EXPECT_EQ(memory.Form({u"dire", 0, 4})->sameMistakes, 1);
  EXPECT_EQ(memory.Form({u"voir", 0, 4}), nullptr);

  const TimePoint later = Start + days(3) + hours(12);
  RevisionSettings sooner{.questionCount = 2,
                          .retention = 0.9,
                          .newForms = 0,
                          .repeatedMistakesSooner = true,
                          .aimAtLearnersChance = false};
  EXPECT_EQ(LookAhead(scope, memory, later, sooner).dueNow, 1);
  EXPECT_EQ(ChooseRevision(scope, memory, later, sooner).front().verb, u"faire");
  sooner.repeatedMistakesSooner = false;
  EXPECT_EQ(LookAhead(scope, memory, later, sooner).dueNow, 0);
}

// The chance is the learner's, not the model's: answers that keep falling short of what the model
// gave them pull it down, and the scheduling with it; first answers tell what a form never met is
// worth, on regular forms and on the others apart.
TEST(ChanceOfRightTest, FollowsHowTheLearnersAnswersMatchedTheModel) {
  const std::vector<Attempt> once = {Answered(u"pouvoir", 0, 0, true, Start)};
  std::vector<Attempt> fallingShort = once;
  for (const std::u16string verb :
       {u"être", u"avoir", u"aller", u"faire", u"dire", u"venir", u"voir", u"savoir"}) {
    fallingShort.push_back(Answered(verb, 0, 0, true, Start));
  }
  for (std::size_t i = 1; i < 9; ++i) {
    Attempt missed = fallingShort[i];
    missed.right = false;
    missed.at = Start + days(2);
    fallingShort.push_back(missed);
  }
  const TimePoint later = Start + days(2) + minutes(10);
  const RevisionMemory trusting(once), learnt(fallingShort);
  const FormKeyView pouvoir{u"pouvoir", 0, 0};
  EXPECT_NEAR(ChanceOfRight(trusting, pouvoir, later),
              Retrievability(trusting.Form(pouvoir)->state, later), 1e-12)
      << "no answer to compare with: the model's chance";
  EXPECT_GT(ChanceOfRight(trusting, pouvoir, later), 0.9);
  EXPECT_LT(ChanceOfRight(learnt, pouvoir, later), 0.5);

  const RevisionScope scope({Tense::Present}, {u"pouvoir", u"être"});
  EXPECT_EQ(LookAhead(scope, learnt, later, {.aimAtLearnersChance = false}).dueNow, 0);
  EXPECT_EQ(LookAhead(scope, learnt, later).dueNow, 1)
      << "aimed at the learner's chance, pouvoir is due; être, missed minutes ago, not yet";

  const RevisionMemory firsts(std::vector<Attempt>{
      Answered(u"parler", Tense::Present, 0, true, Start),
      Answered(u"chanter", Tense::Imperfect, 0, true, Start),
      Answered(u"donner", Tense::Future, 0, true, Start),
      Answered(u"être", Tense::Present, 0, false, Start),
      Answered(u"avoir", Tense::Present, 0, false, Start),
      Answered(u"aller", Tense::Present, 0, false, Start),
  });
  EXPECT_NEAR(ChanceOfRight(RevisionMemory(), {u"voir", 0, 3}, Start), 0.2, 1e-12);
  EXPECT_GT(ChanceOfRight(firsts, {u"aimer", Tense::Subjunctive, 2}, Start), 0.5);
  EXPECT_LT(ChanceOfRight(firsts, {u"voir", 0, 3}, Start), 0.15);
}

// Conjugation is learnt in parts shared across verbs: a learner right time after time on the
// présent's « je » of -er verbs and wrong on its « ils » gets a better chance on a new verb's « je
// » than on its « ils », though both are first answers on regular forms; and a verb whose other
// forms they keep missing (its stem) gets a lower chance than one whose forms they get right.
TEST(ChanceOfRightTest, AnswersOnTheSameEndingOrStemMoveAFormsChance) {
  std::vector<std::u16string> erVerbs;
  const RevisionScope pool = DefaultRevisionScope();
  for (const std::u16string& verb : pool.Verbs()) {
    const auto rule = RegularRuleOf(verb, Tense::Present, 0);
    if (rule && rule->model == RegularModel::Aimer) erVerbs.push_back(verb);
    if (erVerbs.size() == 42) break;
  }
  ASSERT_EQ(erVerbs.size(), 42u);
  std::vector<Attempt> attempts;
  TimePoint at = Start;
  for (std::size_t i = 0; i < 40; ++i) {
    at += minutes(1);
    attempts.push_back(Answered(erVerbs[i], Tense::Present, i % 2 == 0 ? 0 : 5, i % 2 == 0, at));
  }
  const RevisionMemory memory(attempts);
  const std::u16string& unmet = erVerbs[40];
  EXPECT_GT(ChanceOfRight(memory, {unmet, Tense::Present, 0}, at),
            ChanceOfRight(memory, {unmet, Tense::Present, 5}, at) + 0.2);

  // And so is the round: of two forms answered alike, the one on the ending the learner keeps
  // missing comes first, whatever the verbs' order (once their reviews have shown it).
  std::vector<Attempt> both = attempts;
  for (int day = 1; day <= 8; ++day) {
    for (std::size_t i = 0; i < 40; ++i) {
      both.push_back(Answered(erVerbs[i], Tense::Present, i % 2 == 0 ? 0 : 5, i % 2 == 0,
                              Start + days(day) + minutes(i)));
    }
  }
  at = Start + days(9);
  both.push_back(Answered(erVerbs[40], Tense::Present, 0, true, at));
  both.push_back(Answered(erVerbs[41], Tense::Present, 5, true, at));
  const RevisionMemory bothMemory(both);
  const std::vector<FormKey> round =
      ChooseRevision(RevisionScope({Tense::Present}, {erVerbs[40], erVerbs[41]}), bothMemory,
                     at + days(20), {.shareRules = false});
  ASSERT_FALSE(round.empty());
  EXPECT_EQ(Named(round.front()), Named(FormKey{erVerbs[41], Tense::Present, 5}));

  std::vector<Attempt> stems;
  at = Start;
  for (int round = 0; round < 20; ++round) {
    for (int person = 0; person < 6; ++person) {
      at += minutes(1);
      stems.push_back(Answered(u"voir", Tense::Future, person, round % 2 == 0, at));
      stems.push_back(Answered(u"savoir", Tense::Future, person, round % 3 == 0, at));
      stems.push_back(
          Answered(person < 3 ? u"pouvoir" : u"devoir", Tense::Future, person, person < 3, at));
    }
  }
  const RevisionMemory stemsMemory(stems);
  EXPECT_GT(ChanceOfRight(stemsMemory, {u"pouvoir", Tense::Future, 3}, at),
            ChanceOfRight(stemsMemory, {u"devoir", Tense::Future, 0}, at) + 0.2);

  // A miss's diagnosis tells which part failed: « vous voudriez » for « vous voudrez » has the
  // stem right; « vous vouderez » has it wrong.
  const auto missedWith = [&](DiagnosisKind diagnosis) {
    std::vector<Attempt> attempts = stems;
    for (int person = 0; person < 3; ++person) {
      attempts.push_back(Answered(u"vouloir", Tense::Future, person, false, at, diagnosis));
    }
    return RevisionMemory(attempts);
  };
  const FormKeyView vouloir{u"vouloir", Tense::Future, 4};
  EXPECT_GT(ChanceOfRight(missedWith(DiagnosisKind::OtherTense), vouloir, at),
            ChanceOfRight(missedWith(DiagnosisKind::StemSpelling), vouloir, at) + 0.1);
}

// How a learner's memory grows with practice is theirs too: one who keeps missing the forms they
// have answered most (their memory grows less with each answer than the model assumes) gets a
// lower chance on a much-practised form, beside a little-practised one, than one who misses the
// forms they have answered least. Both have as many misses, and the same answers on the two forms.
TEST(ChanceOfRightTest, MissesOnMuchPractisedFormsLowerAMuchPractisedFormsChance) {
  const std::u16string others[] = {u"être", u"avoir", u"faire", u"dire", u"venir"};
  const auto gap = [&](bool missesWhenMuchPractised) {
    std::vector<Attempt> attempts;
    for (int answer = 1; answer <= 8; ++answer) {
      const TimePoint day = Start + days(answer);
      for (const std::u16string& verb : others) {
        for (int person = 0; person < 6; ++person) {
          const bool right = missesWhenMuchPractised ? answer <= 4 : answer == 1 || answer >= 6;
          attempts.push_back(Answered(verb, Tense::Imperfect, person, right, day));
        }
      }
      attempts.push_back(Answered(u"aimer", Tense::Future, 0, true, day + hours(1)));
      if (answer >= 7)
        attempts.push_back(Answered(u"aimer", Tense::Future, 1, true, day + hours(1)));
    }
    const RevisionMemory memory(attempts);
    const TimePoint later = Start + days(11);
    return ChanceOfRight(memory, {u"aimer", Tense::Future, 0}, later) -
           ChanceOfRight(memory, {u"aimer", Tense::Future, 1}, later);
  };
  EXPECT_LT(gap(true), gap(false) - 0.1);
}

// The retention aimed at is the learner's: one who still answers right after letting their forms
// fall well below the model gains from waiting and is asked later; one who then fails, sooner.
TEST(AimedRetentionTest, ALearnerWhoGainsFromWaitingIsAskedLater) {
  const auto learner = [](bool rightAfterLongWaits) {
    std::vector<Attempt> attempts;
    for (const std::u16string verb : {u"être", u"avoir", u"aller", u"faire", u"dire", u"venir"}) {
      for (const int person : {0, 1}) {
        attempts.push_back(Answered(verb, 0, person, true, Start));
        attempts.push_back(Answered(verb, 0, person, true, Start + days(8)));  // R about 0.8
        attempts.push_back(Answered(verb, 0, person, rightAfterLongWaits, Start + days(208)));
      }
    }
    attempts.push_back(Answered(u"pouvoir", 0, 0, true, Start + days(210)));
    return RevisionMemory(attempts);
  };
  const TimePoint now = Start + days(215);  // pouvoir's R about 0.84
  const RevisionScope scope({Tense::Present}, {u"pouvoir"});
  const RevisionSettings fitted{.retention = 0.9, .aimAtLearnersChance = false};
  RevisionSettings fixed = fitted;
  fixed.fitRetention = false;
  EXPECT_EQ(LookAhead(scope, learner(true), now, fixed).dueNow, 1);
  EXPECT_EQ(LookAhead(scope, learner(true), now, fitted).dueNow, 0)
      << "right after long waits: a lower retention, pouvoir not yet due";
  EXPECT_EQ(LookAhead(scope, learner(false), now, fitted).dueNow, 1)
      << "wrong after long waits: the retention set";
}

// A learner whose much-practised forms are still right when their little-practised forms, at the
// same chance, are missed has a memory that builds up with practice: they are asked later. One
// whose much-practised forms are the ones missed keeps the retention set.
TEST(AimedRetentionTest, ALearnerWhoseMemoryBuildsUpWithPracticeIsAskedLater) {
  const std::u16string practised[] = {u"être", u"avoir", u"faire", u"dire", u"venir", u"aller"};
  const std::u16string once[] = {u"vouloir", u"savoir", u"prendre", u"mettre", u"voir", u"devoir"};
  const int tenses[] = {Tense::Present, Tense::Imperfect, Tense::Future, Tense::Subjunctive};
  const auto answerAll = [&](RevisionMemory& memory, const auto& verbs, bool right, TimePoint at) {
    for (const int tense : tenses) {
      for (const std::u16string& verb : verbs) {
        for (int person = 0; person < 6; ++person) {
          memory.Add(Answered(verb, tense, person, right, at));
        }
      }
    }
  };
  const auto learner = [&](bool rightWhenMuchPractised) {
    RevisionMemory memory;
    for (int day = 0; day < 8; ++day) answerAll(memory, practised, true, Start + days(day));
    answerAll(memory, once, true, Start + days(7) + hours(1));
    // Each form asked again when the model gives it the same chance: the forms answered once
    // sooner than those answered eight times.
    const TimePoint late = Start + days(100);
    const double chance = Retrievability(memory.Form({practised[0], tenses[0], 0})->state, late);
    answerAll(memory, once, !rightWhenMuchPractised,
              DueAt(memory.Form({once[0], tenses[0], 0})->state, chance));
    answerAll(memory, practised, rightWhenMuchPractised, late);
    memory.Add(Answered(u"pouvoir", 0, 0, true, late + days(1)));
    return memory;
  };
  const TimePoint now = Start + days(106);  // pouvoir's R about 0.84
  const RevisionScope scope({Tense::Present}, {u"pouvoir"});
  const RevisionSettings fitted{.retention = 0.9, .aimAtLearnersChance = false};
  RevisionSettings fixed = fitted;
  fixed.fitRetention = false;
  const RevisionMemory buildsUp = learner(true), doesNot = learner(false);
  EXPECT_EQ(LookAhead(scope, buildsUp, now, fixed).dueNow, 1);
  EXPECT_EQ(LookAhead(scope, buildsUp, now, fitted).dueNow, 0)
      << "memory built up with practice: a lower retention, pouvoir not yet due";
  EXPECT_EQ(LookAhead(scope, doesNot, now, fitted).dueNow, 1)
      << "much-practised forms missed: the retention set";
}

// Regular verbs: a right first answer speaks for the rule.
class RevisionRuleTest : public ::testing::Test {
 protected:
  RevisionScope scope{{Tense::Present}, {u"être", u"parler", u"chanter", u"aller", u"donner"}};
  RevisionSettings settings{.questionCount = 3, .retention = 0.9, .newForms = 1};
};

TEST_F(RevisionRuleTest, TwoRightFirstAnswersInARowShowTheRuleKnown) {
  const std::vector<Attempt> one = {Answered(u"parler", 0, 0, true, Start)};
  const TimePoint soon = Start + minutes(10);
  EXPECT_EQ(Named(ChooseRevision(scope, RevisionMemory(one), soon, settings)),
            (std::vector<std::string>{"être 0 1", "parler 0 2", "chanter 0 3"}))
      << "one right answer may be a guess: the rule's forms are still new";

  std::vector<Attempt> two = one;
  two.push_back(Answered(u"chanter", 0, 0, true, Start + minutes(1)));
  const RevisionMemory memory(two);
  ASSERT_EQ(memory.Rules().size(), 1u);
  EXPECT_EQ(memory.Rules().begin()->second.rightInARow, 2);
  EXPECT_EQ(Named(ChooseRevision(scope, memory, soon, settings)),
            (std::vector<std::string>{"être 0 1", "aller 0 2", "parler 0 0"}))
      << "the other forms of parler, chanter and donner are known through the rule: no new "
         "form is left for them, and parler's je comes ahead of time";

  settings.shareRules = false;
  EXPECT_EQ(Named(ChooseRevision(scope, memory, soon, settings)),
            (std::vector<std::string>{"être 0 1", "parler 0 2", "chanter 0 3"}));
}

TEST_F(RevisionRuleTest, AWrongFirstAnswerLeavesTheRuleWeakAndItsFormsAreAskedOneByOne) {
  const RevisionMemory memory(std::vector<Attempt>{Answered(u"parler", 0, 0, false, Start)});
  const TimePoint later = Start + days(1);
  EXPECT_EQ(memory.Rules().at({RegularModel::Aimer, Tense::Present}).rightInARow, 0);
  EXPECT_EQ(LookAhead(scope, memory, later, settings).dueNow, 1) << "parler je; no rule";
  EXPECT_EQ(Named(ChooseRevision(scope, memory, later, settings)),
            (std::vector<std::string>{"parler 0 0", "être 0 1", "chanter 0 2"}))
      << "chanter is new";
}

TEST_F(RevisionRuleTest, AKnownRuleFallsDueAndAsksAnUnaskedForm) {
  std::vector<Attempt> attempts = {Answered(u"parler", 0, 0, true, Start),
                                   Answered(u"chanter", 0, 1, true, Start + days(3))};
  const RevisionMemory memory(attempts);
  const RegularRule rule{RegularModel::Aimer, Tense::Present};
  const MemoryState& state = memory.Rules().at(rule).state;
  EXPECT_EQ(state.reviews, 2);
  const RevisionOutlook outlook = LookAhead(scope, memory, Start + days(3), settings);
  EXPECT_EQ(outlook.dueNow, 0);
  EXPECT_EQ(outlook.nextDue, DueAt(state, 0.9))
      << "the rule falls due first: its practised forms are known at least as well";
  const TimePoint due = DueAt(state, 0.9) + hours(1);
  EXPECT_EQ(LookAhead(scope, memory, due, settings).dueNow, 3) << "the rule and its two forms";
  EXPECT_EQ(Named(ChooseRevision(scope, memory, due, settings).front()), "parler 0 1")
      << "the rule's first unasked form";
}

TEST_F(RevisionRuleTest, TheFormsStatesAloneGiveTheSameMemoryAsTheAnswers) {
  const std::vector<Attempt> attempts = {
      Answered(u"parler", 0, 0, true, Start),
      Answered(u"chanter", 0, 1, false, Start + minutes(1)),
      Answered(u"parler", 0, 0, false, Start + days(1)),
      Answered(u"donner", 0, 2, true, Start + days(2)),
      Answered(u"chanter", 0, 3, true, Start + days(3)),
      Answered(u"être", 0, 0, true, Start + days(3)),
  };
  const RevisionMemory fromAnswers(attempts);
  const RevisionMemory fromStates(RebuildMemory(attempts));
  ASSERT_EQ(fromStates.Practised().size(), fromAnswers.Practised().size());
  for (std::size_t place = 0; place < fromAnswers.Practised().size(); ++place) {
    const auto& [form, kept] = fromAnswers.Practised()[place];
    EXPECT_EQ(fromStates.Practised()[place].form, form) << "in the order of the first answers";
    EXPECT_EQ(fromStates.Form({form.verb, form.tense, form.person})->state, kept.state)
        << Named(form);
    EXPECT_EQ(fromStates.Form({form.verb, form.tense, form.person})->rule, kept.rule)
        << Named(form);
  }
  EXPECT_EQ(fromStates.FormsOf(u"parler").size(), 1u);
  EXPECT_EQ(fromStates.FormsOf(u"chanter").size(), 2u);
  EXPECT_TRUE(fromStates.FormsOf(u"venir").empty());
  const RuleMemory& rule = fromAnswers.Rules().at({RegularModel::Aimer, Tense::Present});
  EXPECT_EQ(rule.rightInARow, 2) << "donner and chanter's nous, after chanter's tu";
  EXPECT_EQ(rule.state.reviews, 4);
  EXPECT_EQ(fromStates.Rules().at({RegularModel::Aimer, Tense::Present}).state, rule.state);
  EXPECT_EQ(fromStates.Rules().at({RegularModel::Aimer, Tense::Present}).rightInARow, 2);
}

}  // namespace
}  // namespace verbatelle
