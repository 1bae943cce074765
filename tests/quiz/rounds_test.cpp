// Rounds of the quiz beyond the twenty questions: no verb asked twice, a pass, leaving a round,
// and the replay of the misses that the review keeps.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/conjugate.h"
#include "quiz/quiz.h"
#include "quiz/tenses.h"
#include "tests/support/recording_view.h"
#include "tests/support/scripted_random.h"
#include "tests/support/test_session.h"
#include "tests/support/test_verbs.h"

namespace verbatelle {
namespace {

std::string Utf8(std::u16string_view text) { return ToUtf8(text); }

// A stand-in diagnosis that names what it was given, so a test sees it was asked.
Diagnosis NamingDiagnosis(std::u16string_view verb, int, int person, std::u16string_view typed,
                          PronominalAsking) {
  Diagnosis diagnosis;
  diagnosis.Kind = DiagnosisKind::OneLetter;
  diagnosis.Text = u"«" + std::u16string(typed) + u"» pour " + std::u16string(verb) + u"/" +
                   std::u16string(1, static_cast<char16_t>(u'0' + person));
  return diagnosis;
}

class RoundsTest : public testing::Test {
 protected:
  void Submit(std::u16string_view typed) {
    view.answer = typed;
    quiz.SubmitAnswer();
  }
  // Answers the current question with its first form, or with a wrong one.
  void AnswerRight() { Submit(quiz.State().Accepted1); }
  void AnswerWrong() { Submit(u"zzz"); }
  std::string Current() const {
    return Utf8(quiz.State().CurrentQuestion.verb) + "/" +
           std::to_string(quiz.State().CurrentQuestion.person);
  }
  void TearDown() override {
    EXPECT_TRUE(random.outOfRange.empty()) << "a scripted draw fell outside its bound";
  }

  // A présent quiz of twenty questions: the verbs of `verbs` in order (none in -er, each asked
  // at its first draw), person = place mod 6; the places in `wrong` are answered wrongly.
  void RunQuiz(std::span<const char16_t* const> verbs, const std::set<int>& wrong,
               int stopBefore = QuestionsPerRound) {
    for (size_t place = 0; place < verbs.size(); ++place) random.Ask(verbs[place], place % 6);
    quiz.Start(Tense::Present);
    for (int place = 0; place < stopBefore; ++place)
      wrong.contains(place) ? AnswerWrong() : AnswerRight();
  }

  const std::vector<Miss>& Review() const { return test.session.review; }

  RecordingView view;
  ScriptedRandom random;
  TestSession test{random};
  Quiz quiz{view, test.session, &Conjugate, &NamingDiagnosis};
};

// A verb already asked in the quiz is drawn again at once (no one-in-three draw for it, and
// the person stays); the written draw is otherwise unchanged.
TEST_F(RoundsTest, AVerbAlreadyAskedIsDrawnAgain) {
  struct Row {
    const char* what;
    std::vector<int> draws;  // of the second question
    const char* asked;
    std::vector<int> bounds;
  };
  const int finir = PoolIndex(u"finir"), aimer = PoolIndex(u"aimer"), lire = PoolIndex(u"lire");
  const Row rows[] = {
      {"finir, then finir again: drawn again", {3, finir, lire}, "lire/3", {6, 448, 448}},
      {"finir twice, then aimer refused, aimer kept",
       {1, finir, finir, aimer, 2, aimer, 0},
       "aimer/1",
       {6, 448, 448, 448, 3, 448, 3}},
      {"aimer refused once is no repeat: kept later",
       {4, aimer, 1, aimer, 0},
       "aimer/4",
       {6, 448, 3, 448, 3}},
  };
  for (const Row& row : rows) {
    random.Ask(u"finir", 0);
    quiz.Start(Tense::Present);
    random.bounds.clear();
    random.draws.assign(row.draws.begin(), row.draws.end());
    AnswerRight();
    EXPECT_EQ(Current(), row.asked) << row.what;
    EXPECT_EQ(random.bounds, row.bounds) << row.what;
    EXPECT_TRUE(random.draws.empty()) << row.what;
  }
}

// A source that gives the same verb for ever still ends: after a bounded number of draws the
// repeat is asked.
TEST_F(RoundsTest, RepeatedDrawsAreBounded) {
  class AlwaysFinir : public RandomSource {
   public:
    int RandomBelow(int n) override { return n == 448 ? PoolIndex(u"finir") : 0; }
    void Reseed() override {}
  } always;
  TestSession stuckSession(always);
  Quiz stuck(view, stuckSession.session);
  stuck.Start(Tense::Present);
  view.answer = u"finis";
  stuck.SubmitAnswer();
  EXPECT_EQ(stuck.State().QuestionNumber, 2);
  EXPECT_EQ(Utf8(stuck.State().QuestionVerb), "finir");
}

// Over many quizzes in every tense, drawn with fixed seeds, no verb comes twice in one quiz.
TEST(NoRepeatTest, ManySeededQuizzesAskDistinctVerbsDistinctVerbs) {
  for (const QuizTense& quizTense : QuizTenses()) {
    for (unsigned seed = 1; seed <= 150; ++seed) {
      RecordingView view;
      SeededRandom random(seed * 31 + quizTense.tense);
      TestSession test(random);
      Quiz quiz(view, test.session, &Conjugate, nullptr);
      quiz.Start(quizTense.tense);
      std::set<std::u16string> verbs;
      for (int question = 1; question <= QuestionsPerRound; ++question) {
        verbs.insert(quiz.State().QuestionVerb);
        view.answer = quiz.State().Accepted1;
        quiz.SubmitAnswer();
      }
      ASSERT_EQ(view.closes, 1);
      EXPECT_EQ(verbs.size(), 20u) << Utf8(quizTense.caption) << ", seed " << seed;
    }
  }
}

// "Je ne sais pas": a miss corrected as a wrong answer is, with nothing typed to diagnose.
TEST_F(RoundsTest, PassIsAMissCorrectedLikeAWrongAnswer) {
  random.Ask(u"payer", Person::Je);
  random.Ask(u"finir", Person::Nous);
  quiz.Start(Tense::Present);
  quiz.Pass();
  ASSERT_EQ(view.corrections.size(), 1u);
  const Correction& correction = view.corrections[0];
  EXPECT_TRUE(correction.passed);
  EXPECT_EQ(correction.typed, u"");
  EXPECT_EQ(correction.diagnosis, u"");
  EXPECT_EQ(Utf8(correction.text), "Faux !\nLa réponse était : \" paie ou paye \" !");
  EXPECT_EQ(view.infos, std::vector<std::string>{Utf8(correction.text)});
  EXPECT_EQ(quiz.State().Score, 0);
  EXPECT_EQ(quiz.State().QuestionNumber, 2);
  EXPECT_EQ(view.score, "Score : 0/20");
  ASSERT_EQ(quiz.State().Misses.size(), 1u);
  EXPECT_TRUE(quiz.State().Misses[0].passed);
  EXPECT_EQ(Utf8(quiz.State().Misses[0].question.verb), "payer");
}

// In the learner's own rounds an honest pass is no wrong answer: the answer alone, with its table.
TEST_F(RoundsTest, APassInTheLearnersRoundsGivesTheAnswerWithoutFaux) {
  for (const RoundPlan& plan : {RevisionPlan({{u"payer", Tense::Present, Person::Je}}),
                                LearnerPlan(u"Mes verbes", {Tense::Present}, {u"payer"}, 1)}) {
    view.corrections.clear();
    random.draws = {Person::Je, 0};
    ASSERT_TRUE(quiz.Start(plan));
    quiz.Pass();
    ASSERT_EQ(view.corrections.size(), 1u);
    EXPECT_EQ(Utf8(view.corrections[0].text), "La réponse était : \" paie ou paye \" !");
    EXPECT_FALSE(view.corrections[0].table.lines.empty());
  }
}

// A wrong answer carries the diagnosis into its correction and its miss; a pass once the
// round is over does nothing.
TEST_F(RoundsTest, DiagnosisGoesWithTheMiss) {
  RunQuiz(DistinctVerbs, {0});
  ASSERT_EQ(view.corrections.size(), 1u);
  EXPECT_EQ(Utf8(view.corrections[0].diagnosis), "«zzz» pour finir/0");
  EXPECT_EQ(Utf8(Review().at(0).diagnosis), "«zzz» pour finir/0");
  ASSERT_EQ(view.closes, 1);
  quiz.Pass();
  EXPECT_EQ(view.corrections.size(), 1u);
  EXPECT_EQ(Review().size(), 1u);
}

TEST_F(RoundsTest, LeavingARoundKeepsItsMissesForTheReview) {
  RunQuiz(DistinctVerbs, {1, 4}, 6);
  ASSERT_TRUE(quiz.State().InProgress);
  quiz.Abandon();
  EXPECT_FALSE(quiz.State().InProgress);
  ASSERT_EQ(Review().size(), 2u);
  EXPECT_EQ(Utf8(Review()[0].question.verb), "choisir");
  EXPECT_EQ(Utf8(Review()[1].question.verb), "subir");
  EXPECT_EQ(view.closes, 0) << "the screen closes itself";
  EXPECT_TRUE(view.ends.empty());
  quiz.Abandon();  // twice is once
  EXPECT_EQ(Review().size(), 2u);
}

// The replay asks exactly the missed questions, in an order drawn from the random source,
// leaves the quiz's score alone and ends with its own line.
TEST_F(RoundsTest, ReplayAsksTheMissesAgainInANewOrder) {
  RunQuiz(DistinctVerbs, {2, 7, 11});
  ASSERT_EQ(view.ends.size(), 1u);
  EXPECT_EQ(Utf8(view.ends[0].text), "Fini !\nScore final : 17/20");
  ASSERT_EQ(Review().size(), 3u);
  const QuizState finished = quiz.State();
  const std::vector<Miss> finishedReview = Review();

  // Three misses: place 0 takes the third (draw 2 of 3), place 1 the first of the two left.
  random.bounds.clear();
  random.draws = {2, 0};
  ASSERT_TRUE(quiz.StartReplay());
  EXPECT_EQ(random.bounds, (std::vector<int>{3, 2}));
  EXPECT_EQ(view.tense, "Présent de l'indicatif");
  EXPECT_EQ(view.number, "Question n°1");
  EXPECT_EQ(view.score, "Score : 0/3");
  EXPECT_TRUE(Review().empty());

  std::vector<std::string> asked;
  asked.push_back(Current());
  AnswerRight();
  asked.push_back(Current());
  EXPECT_EQ(view.score, "Score : 1/3");
  EXPECT_EQ(view.number, "Question n°2");
  AnswerWrong();
  asked.push_back(Current());
  quiz.Pass();
  EXPECT_EQ(asked, (std::vector<std::string>{"franchir/5", "saisir/1", "grandir/2"}));
  EXPECT_TRUE(random.draws.empty()) << "a replay draws no question";

  ASSERT_EQ(view.ends.size(), 2u);
  const RoundEnd& end = view.ends[1];
  EXPECT_EQ(end.kind, RoundKind::Replay);
  EXPECT_EQ(Utf8(end.text), "Révision terminée : 1/3");
  EXPECT_EQ(view.infos.back(), "Révision terminée : 1/3");
  EXPECT_EQ(view.closes, 2);
  // The replay is a round of its own: the quiz's round ended on its own score.
  ASSERT_EQ(test.log.ended.size(), 2u);
  EXPECT_EQ(test.log.ended[0].score, finished.Score);
  EXPECT_EQ(finished.QuestionNumber, QuestionsPerRound);
  EXPECT_NE(test.log.ended[1].round, test.log.ended[0].round);

  // The replay's misses are the next review, as they were asked in it.
  ASSERT_EQ(Review().size(), 2u);
  EXPECT_EQ(Utf8(Review()[0].question.verb), "saisir");
  EXPECT_EQ(Utf8(Review()[0].typed), "zzz");
  EXPECT_TRUE(Review()[1].passed);
  EXPECT_EQ(Review()[1].question, finishedReview[0].question);

  // Replaying those two, right this time, leaves nothing to review.
  random.draws = {0};
  ASSERT_TRUE(quiz.StartReplay());
  AnswerRight();
  AnswerRight();
  EXPECT_EQ(view.infos.back(), "Révision terminée : 2/2");
  EXPECT_TRUE(Review().empty());
  EXPECT_FALSE(quiz.StartReplay()) << "nothing to replay";
  EXPECT_EQ(view.closes, 3);
}

// The written quiz says « Juste ! » in a message to close; every other round says it beside the
// answer and asks the next question at once. A miss is corrected the same way in every round.
TEST_F(RoundsTest, EachPlanTellsARightAnswerAndAsksAboutLeavingInItsOwnWay) {
  const std::vector<Miss> misses = {
      {{u"finir", Tense::Present, Person::Nous, Conjugate(u"finir", Tense::Present, 3, true)},
       u"x",
       false,
       u"",
       DiagnosisKind::None}};
  const int finir = PoolIndex(u"finir"), lire = PoolIndex(u"lire");
  const struct {
    const char* what;
    RoundPlan plan;
    std::vector<int> draws;  // finir for nous, and the written quiz's next question
    bool inMessage;
    const char* leaving;
  } rows[] = {
      {"the written quiz",
       WrittenQuiz(Tense::Present),
       {Person::Nous, finir, 0, lire},
       true,
       "Abandonner ce quiz ?"},
      {"a replay", ReplayPlan(misses, random), {}, false, "Abandonner cette révision ?"},
      {"« Ma révision »",
       RevisionPlan({{u"finir", Tense::Present, Person::Nous}}),
       {},
       false,
       "Abandonner cette révision ?"},
      {"a learner's plan",
       LearnerPlan(u"Mes verbes", {Tense::Present}, {u"finir"}, 1),
       {Person::Nous, 0},
       false,
       "Abandonner cet entraînement ?"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(Utf8(row.plan.leaveQuestion), row.leaving) << row.what;
    view.Clear();
    random.draws.assign(row.draws.begin(), row.draws.end());
    ASSERT_TRUE(quiz.Start(row.plan)) << row.what;
    Submit(u"finissons");
    EXPECT_EQ(quiz.State().Score, 1) << row.what;
    const auto juste = std::find(view.events.begin(), view.events.end(), "info:Juste !");
    EXPECT_EQ(juste != view.events.end(), row.inMessage) << row.what;
    EXPECT_EQ(view.Last("right"), row.inMessage ? "(none)" : "finissons") << row.what;
  }
}

// Leaving a replay halfway keeps what it missed and what it had not asked again.
TEST_F(RoundsTest, LeavingAReplayKeepsTheQuestionsNotReplayed) {
  RunQuiz(DistinctVerbs, {0, 1, 2});
  random.draws = {0, 0};
  ASSERT_TRUE(quiz.StartReplay());
  AnswerRight();
  AnswerWrong();
  ASSERT_EQ(Current(), "grandir/2");
  quiz.Abandon();
  std::vector<std::string> review;
  for (const Miss& miss : Review())
    review.push_back(Utf8(miss.question.verb) + ":" + Utf8(miss.typed));
  EXPECT_EQ(review, (std::vector<std::string>{"choisir:zzz", "grandir:zzz"}));
}

TEST_F(RoundsTest, ANewQuizClearsTheReviewAndItsVerbs) {
  RunQuiz(DistinctVerbs, {0});
  ASSERT_EQ(Review().size(), 1u);
  random.Ask(u"finir", 0);
  quiz.Start(Tense::Present);
  EXPECT_TRUE(Review().empty());
  EXPECT_EQ(Current(), "finir/0") << "the last quiz's verbs may come again";
  EXPECT_FALSE(quiz.StartReplay());
}

// A fixed seed asks the same questions in every quiz, each started after a reseed.
TEST(FixedSeedTest, EveryQuizAsksTheSameQuestions) {
  const auto questionsOf = [](unsigned seed) {
    auto random = MakeFixedSeedRandom(seed);
    RecordingView view;
    TestSession test(*random);
    Quiz quiz(view, test.session, &Conjugate, nullptr);
    std::vector<std::vector<std::string>> quizzes;
    for (int round = 0; round < 2; ++round) {
      random->Reseed();
      quiz.Start(Tense::Present);
      quizzes.emplace_back();
      for (int question = 0; question < 5; ++question) {
        quizzes.back().push_back(Utf8(quiz.State().QuestionVerb) + "/" +
                                 std::to_string(quiz.State().QuestionPerson));
        view.answer = u"zzz";
        quiz.SubmitAnswer();
      }
    }
    return quizzes;
  };
  const auto seven = questionsOf(7);
  EXPECT_EQ(seven[0], seven[1]);
  EXPECT_NE(seven[0], questionsOf(8)[0]);
}

}  // namespace
}  // namespace verbatelle
