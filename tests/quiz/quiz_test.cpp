// The quiz run end to end against the real engine, with a recording screen and scripted draws.
#include "quiz/quiz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/conjugate.h"
#include "quiz/tenses.h"
#include "tests/support/recording_view.h"
#include "tests/support/scripted_random.h"
#include "tests/support/test_session.h"
#include "tests/support/test_verbs.h"

namespace verbatelle {
namespace {

// Wraps the conversion so assertion messages below can print UTF-16 values as readable UTF-8.
std::string Utf8(std::u16string_view text) { return ToUtf8(text); }

// A text that fails to convert is reported as a test failure showing that text; whatever `out`
// holds is still returned.
std::u16string Utf16(std::string_view text) {
  std::u16string out;
  EXPECT_TRUE(FromUtf8(text, out)) << text;
  return out;
}

// Members are built in declaration order, and that order is needed. `test` takes `random`, and
// `quiz` takes `view` and the session inside `test`. Moving `quiz` above either of them would hand
// it members that are not yet constructed.
class QuizTest : public testing::Test {
 protected:
  // Scripts one question: the person, then a verb that is kept at its first draw (a verb in -er
  // also needs the one-in-three draw to come out as 0).
  void Ask(std::u16string_view verb, int person) { random.Ask(verb, person); }
  void Start(int tense) { quiz.Start(tense); }
  // Any test that scripts a draw outside its bound on purpose must clear `outOfRange` before it
  // ends, as DrawsOutOfRangeAreKeptInRange does.
  void TearDown() override {
    EXPECT_TRUE(random.outOfRange.empty()) << "a scripted draw fell outside its bound";
  }
  // The typed text goes into the recording view's `answer`, standing for what the player typed,
  // and only then is the answer submitted.
  void Submit(std::u16string_view typed) {
    view.answer = typed;
    quiz.SubmitAnswer();
  }

  RecordingView view;
  ScriptedRandom random;
  TestSession test{random};
  Quiz quiz{view, test.session};
};

// Start shows the tense caption, the score, the question number and the question, then ends with a
// "reset" event.
TEST_F(QuizTest, StartAsksTheFirstQuestion) {
  Ask(u"aimer", 0);
  Start(Tense::Present);
  EXPECT_EQ(view.events, (std::vector<std::string>{
                             "tense:Présent de l'indicatif",
                             "score:Score : 0/20",
                             "number:Question n°1",
                             "question:Conjugue-moi le verbe \" aimer \" à la\n"
                             "première personne du singulier (je) STP !",
                             "reset",
                         }));
  // Three draws are made. The person is drawn among six, the verb among the pool's 448, and then
  // comes the one-in-three draw that an -er verb such as aimer needs before it is kept.
  EXPECT_EQ(random.bounds, (std::vector<int>{6, 448, 3}));
  const QuizState& state = quiz.State();
  EXPECT_EQ(state.QuestionNumber, 1);
  EXPECT_EQ(state.Score, 0);
  EXPECT_EQ(Utf8(state.QuestionVerb), "aimer");
  EXPECT_EQ(Utf8(state.Accepted1), "aime");
  // A present form with a single spelling leaves the second and third accepted slots empty.
  EXPECT_EQ(state.Accepted2, u"");
  EXPECT_EQ(state.Accepted3, u"");
}

// Each question is scripted up front, because every answer immediately draws the next question.
// The test keeps its own score to compare against the one the quiz shows.
TEST_F(QuizTest, TwentyQuestionsThenTheFinalScoreAndClose) {
  struct Row {
    const char16_t* verb;
    int person;
    const char* typed;
    bool right;
  };
  // Five rows are marked wrong, so the expected total is 20 − 5 = 15. The wrong answers differ
  // from the right form only by an accent or a doubled letter.
  const std::vector<Row> rows = {
      {u"finir", 0, "finis", true},        {u"prendre", 3, "prenons", true},
      {u"haïr", 0, "haïs", false},         {u"dormir", 0, "dors", true},
      {u"aimer", 5, "aiment", true},       {u"avoir", 2, "à", false},
      {u"être", 4, "êtes", true},          {u"aller", 5, "vont", true},
      {u"voir", 3, "voyons", true},        {u"falloir", 2, "faut", true},
      {u"courir", 1, "cours", true},       {u"jeter", 0, "jete", false},
      {u"rejeter", 0, "rejette", true},    {u"acheter", 2, "achète", true},
      {u"recevoir", 5, "reçoivent", true}, {u"céder", 1, "cédes", false},
      {u"manger", 3, "mangeons", true},    {u"commencer", 3, "commencons", false},
      {u"devoir", 0, "dois", true},        {u"vouloir", 5, "veulent", true},
  };
  // The round length of twenty depends on this table having exactly twenty rows.
  ASSERT_EQ(rows.size(), 20u);
  for (const Row& row : rows) Ask(row.verb, row.person);
  Start(Tense::Present);

  int score = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    // The question counter must advance by one per submission, and the drawn verb must follow the
    // script order.
    ASSERT_EQ(quiz.State().QuestionNumber, static_cast<int>(i) + 1);
    ASSERT_EQ(Utf8(quiz.State().QuestionVerb), Utf8(row.verb));
    // Before each answer, the score line shows the right answers so far out of 20.
    EXPECT_EQ(view.Last("score"), "Score : " + std::to_string(score) + "/20")
        << "question " << i + 1;
    // This remembers how many infos existed before submitting, so `infos[judged]` is the verdict
    // on this answer and not a later message such as the final score.
    const size_t judged = view.infos.size();
    Submit(Utf16(row.typed));
    ASSERT_GT(view.infos.size(), judged);
    EXPECT_EQ(view.infos[judged] == "Juste !", row.right)
        << row.typed << ": " << view.infos[judged];
    if (row.right) ++score;
  }

  ASSERT_EQ(score, 15);
  EXPECT_EQ(quiz.State().Score, 15);
  // The counter stays at 20 after the last answer, because no twenty-first question is asked.
  EXPECT_EQ(quiz.State().QuestionNumber, 20);
  // After the last answer, the final four events are the verdict, the updated score, the final
  // score message and the close.
  const std::vector<std::string> ending(view.events.end() - 4, view.events.end());
  EXPECT_EQ(ending, (std::vector<std::string>{"info:Juste !", "score:Score : 15/20",
                                              "info:Fini !\nScore final : 15/20", "close"}));
  EXPECT_EQ(view.closes, 1);
  EXPECT_EQ(view.Last("number"), "Question n°20");
  // Every scripted draw is used up, and the round drew nothing after the twentieth answer.
  EXPECT_TRUE(random.draws.empty());
}

// A whole quiz in each of the eight tenses, with the real engine and fixed-seed draws, every
// question answered with its first accepted form: twenty right answers, then the end.
TEST(WholeQuizTest, EveryQuizTenseRunsToTheEnd) {
  // This runs 8 tenses × 3 seeds, which makes 24 full rounds.
  for (const QuizTense& quizTense : QuizTenses()) {
    const int tense = quizTense.tense;
    for (unsigned seed : {1u, 2u, 3u}) {
      RecordingView view;
      // The seed depends on the tense value. For example, seed 2 with a tense value of 3 gives
      // 203, so each pair of seed and tense draws its own questions.
      SeededRandom random(seed * 100 + tense);
      TestSession test(random);
      Quiz quiz(view, test.session);
      quiz.Start(tense);
      for (int question = 1; question <= 20; ++question) {
        ASSERT_EQ(quiz.State().QuestionNumber, question);
        // An empty first form would mean the draw kept a verb with no form in this tense.
        ASSERT_FALSE(quiz.State().Accepted1.empty())
            << Utf8(quiz.State().QuestionVerb) << ", tense " << tense;
        // Typing the first accepted form back exactly must always be judged right.
        view.answer = quiz.State().Accepted1;
        quiz.SubmitAnswer();
      }
      // Twenty right answers close the view once and end on a 20/20 final score.
      EXPECT_EQ(view.closes, 1) << "tense " << tense;
      EXPECT_EQ(view.Last("info"), "Fini !\nScore final : 20/20") << "tense " << tense;
    }
  }
}

// Answers with more than one form: every form is right, typed without its mark, and a wrong
// answer lists them all.
TEST_F(QuizTest, EveryFormOfAVariantAnswerIsAccepted) {
  // This is the opening shared by every wrong-answer message. The accepted forms follow it, joined
  // by " ou ", and then the closing quote and " !".
  const std::string faux = "Faux !\nLa réponse était : \" ";
  struct Row {
    const char* what;
    const char16_t* verb;
    int tense;
    int person;
    const char16_t* typed;
    std::string shown;
    const char* accepted1;
    const char* accepted2;
  };
  const Row rows[] = {
      {"payer, je, présent: first form", u"payer", Tense::Present, Person::Je, u"paie", "Juste !",
       "paie", "paye"},
      {"payer, je, présent: second form", u"payer", Tense::Present, Person::Je, u"paye", "Juste !",
       "paie", "paye"},
      {"payer, je, présent: wrong", u"payer", Tense::Present, Person::Je, u"paies",
       faux + "paie ou paye \" !", "paie", "paye"},
      {"naître, il, présent: variant without its mark", u"naître", Tense::Present, Person::Il,
       u"nait", "Juste !", "naît", "nait"},
      {"naître, il, présent: the mark typed", u"naître", Tense::Present, Person::Il, u"?nait",
       faux + "naît ou nait \" !", "naît", "nait"},
      {"vouloir, vous, subjonctif présent: rare form", u"vouloir", Tense::Subjunctive, Person::Vous,
       u"veuilliez", "Juste !", "vouliez", "veuilliez"},
      {"vouloir, vous, subjonctif présent: the impératif is no subjonctif", u"vouloir",
       Tense::Subjunctive, Person::Vous, u"veuillez", faux + "vouliez ou veuilliez \" !", "vouliez",
       "veuilliez"},
      {"vouloir, vous, subjonctif présent: wrong", u"vouloir", Tense::Subjunctive, Person::Vous,
       u"voulez", faux + "vouliez ou veuilliez \" !", "vouliez", "veuilliez"},
  };
  // Each row starts a new quiz on the shared fixture. It scripts the row's own question, then
  // finir for the draw that follows the answer.
  for (const Row& row : rows) {
    Ask(row.verb, row.person);
    Ask(u"finir", 0);  // the question after
    Start(row.tense);
    // The state's slots hold forms with their marks removed. For naître the engine gives `?nait`
    // (see QuizDataTest), but the second slot reads `nait`.
    EXPECT_EQ(Utf8(quiz.State().Accepted1), row.accepted1) << row.what;
    EXPECT_EQ(Utf8(quiz.State().Accepted2), row.accepted2) << row.what;
    Submit(row.typed);
    EXPECT_EQ(view.infos.back(), row.shown) << row.what;
  }
}

// An answer string written by hand fills the record's three written slots, the third running to
// the end; the typed answer is judged against the question's own forms, as the engine gives them.
TEST_F(QuizTest, TheRecordKeepsThreeSlotsAndTheJudgingAsksTheEngine) {
  // A hand-written answer string is split on '/' into three slots. The third slot keeps everything
  // after the second slash, so "f1/f2/f3/f4" leaves "f3/f4" in it.
  quiz.AskQuestion({u"finir", Tense::Present, Person::Tu, u"f1/f2/f3/f4"});
  EXPECT_EQ(quiz.State().Accepted1, u"f1");
  EXPECT_EQ(quiz.State().Accepted3, u"f3/f4");
  Ask(DistinctVerbs[1], 1);  // the question after
  // Typing "f4" is wrong even though it appears in the hand-written string. The judgment uses the
  // engine's form for finir, tu, présent, which is "finis".
  Submit(u"f4");
  EXPECT_EQ(view.infos.back(), "Faux !\nLa réponse était : \" finis \" !");

  const std::string faux = "Faux !\nLa réponse était : \" ";
  struct Row {
    const char16_t* verb;
    int tense, person;
    const char16_t* typed;
    std::string shown;
  };
  // Falloir has no je form in the présent, so any typed answer is wrong. The correction then
  // quotes nothing, which gives two spaces between the quotes.
  const Row rows[] = {
      {u"asseoir", Tense::Present, Person::Je, u"assois", "Juste !"},  // the second form
      {u"vouloir", Tense::Subjunctive, Person::Vous, u"!veuilliez",
       faux + "vouliez ou veuilliez \" !"},                               // a mark typed is no mark
      {u"falloir", Tense::Present, Person::Je, u"faut", faux + " \" !"},  // no form at all
  };
  // The follow-up verbs use indexes 2, 3 and 4, continuing after the index 1 used above.
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& row = rows[i];
    // Here the answer comes from the engine itself, unlike the hand-written string above.
    quiz.AskQuestion(
        {row.verb, row.tense, row.person, Conjugate(row.verb, row.tense, row.person, true)});
    Ask(DistinctVerbs[i + 2], 1);  // the question after
    Submit(row.typed);
    EXPECT_EQ(view.infos.back(), row.shown) << Utf8(row.verb) << ", " << Utf8(row.typed);
  }
}

// A verb that exists only as a pronominal verb is asked with its pronoun, answered with or
// without it, and corrected with it: « souviens » alone is no French.
TEST_F(QuizTest, APronominalVerbIsAskedAndCorrectedWithItsPronoun) {
  // Capitals and a doubled space between pronoun and verb are both accepted. A bare verb without
  // its pronoun is also right, but the correction always shows the pronoun.
  const struct {
    const char16_t* typed;
    std::string shown;
  } rows[] = {
      {u"te souviens", "Juste !"},
      {u"souviens", "Juste !"},  // the hint says not to type pronouns
      {u"Te  souviens", "Juste !"},
      {u"te souvient", "Faux !\nLa réponse était : \" te souviens \" !"},
  };
  for (const auto& row : rows) {
    Ask(u"souvenir", Person::Tu);
    Ask(u"finir", 0);  // the question after
    Start(Tense::Present);
    // The question names the verb in its pronominal infinitive, "se souvenir", and not as the bare
    // pool entry.
    EXPECT_EQ(view.question,
              "Conjugue-moi le verbe \" se souvenir \" à la\n"
              "deuxième personne du singulier (tu) STP !");
    Submit(row.typed);
    EXPECT_EQ(view.infos.back(), row.shown) << Utf8(row.typed);
  }

  Ask(u"souvenir", Person::Nous);
  Ask(u"finir", 0);
  Start(Tense::Imperfect);
  // The view is cleared so that `corrections` holds only what Pass produces.
  view.Clear();
  quiz.Pass();
  // Passing a question records one correction, just as a wrong answer does. Its accepted form
  // carries the subject pronoun "nous" with the verb.
  ASSERT_EQ(view.corrections.size(), 1u);
  EXPECT_EQ(view.corrections[0].accepted, (std::vector<std::u16string>{u"nous souvenions"}));
}

// In a compound tense the answer is the auxiliary and the participle, agreed after « être » as
// the subject allows; a verb with both auxiliaries takes either.
TEST_F(QuizTest, ACompoundAnswerIsJudgedWithItsAgreement) {
  // An empty correction marks a right answer. After être the participle may agree in gender and
  // number with the subject, while after avoir any agreement is judged wrong.
  const struct {
    const char16_t* verb;
    int person;
    const char16_t* typed;
    const char* correction;  // empty when the answer is right
  } rows[] = {
      {u"aller", Person::Nous, u"sommes allées", ""},
      {u"aller", Person::Nous, u"sommes  allés", ""},
      {u"aller", Person::Il, u"est allée", "est allé"},
      {u"monter", Person::Je, u"suis montée", ""},
      {u"monter", Person::Je, u"ai monté", ""},
      {u"prendre", Person::Vous, u"avez prises", "avez pris"},
      {u"souvenir", Person::Je, u"me suis souvenue", ""},
      // A revision wants the reflexive pronoun (the written quiz takes the bare form).
      {u"souvenir", Person::Je, u"suis souvenu", "me suis souvenu ou me suis souvenue"},
  };
  for (const auto& row : rows) {
    view.Clear();
    // Each row is a one-question revision plan in the passé composé. Start returns whether the
    // plan could be started.
    ASSERT_TRUE(quiz.Start(RevisionPlan({{row.verb, Tense::PresentPerfect, row.person}})));
    Submit(row.typed);
    const bool right = std::string(row.correction).empty();
    // The round has one question, so the score is 1 for a right answer and 0 otherwise.
    EXPECT_EQ(quiz.State().Score, right ? 1 : 0) << Utf8(row.typed);
    if (right) continue;
    ASSERT_EQ(view.corrections.size(), 1u) << Utf8(row.typed);
    EXPECT_EQ(Utf8(view.corrections[0].text),
              "Faux !\nLa réponse était : \" " + std::string(row.correction) + " \" !");
  }
}

// This scripts twenty questions: naître at il, then 18 distinct verbs at je, then aimer at tu.
// Only the first is answered wrongly, so one correction and one miss are expected.
TEST(QuizDataTest, CorrectionAndRoundEndCarryTheQuestionsAndTheMisses) {
  RecordingView view;
  ScriptedRandom random;
  TestSession test(random);
  Quiz quiz(view, test.session);
  random.Ask(u"naître", Person::Il);
  for (int i = 0; i < 18; ++i) random.Ask(DistinctVerbs[i], Person::Je);
  random.Ask(u"aimer", Person::Tu);
  quiz.Start(Tense::Present);
  const auto submit = [&](std::u16string typed) {
    view.answer = std::move(typed);
    quiz.SubmitAnswer();
  };
  // The leading no-break space and trailing space are trimmed, so the correction stores "nais".
  submit(u"\u00A0nais ");
  for (int i = 0; i < 18; ++i) submit(quiz.State().Accepted1);
  submit(u"aimes");  // right

  // This is the question as the engine writes it, with the second form still carrying its `?`
  // mark.
  const Question naitre{u"naître", Tense::Present, Person::Il, u"naît/?nait"};
  ASSERT_EQ(view.corrections.size(), 1u) << "the last answer was right";
  const Correction& correction = view.corrections[0];
  EXPECT_EQ(correction.question, naitre);
  EXPECT_EQ(correction.typed, u"nais");
  // `markedForms` keeps the engine's marks, while `accepted` holds the same forms stripped of
  // them.
  EXPECT_EQ(correction.markedForms, (std::vector<std::u16string>{u"naît", u"?nait"}));
  EXPECT_EQ(correction.accepted, (std::vector<std::u16string>{u"naît", u"nait"}));
  EXPECT_EQ(Utf8(correction.text), "Faux !\nLa réponse était : \" naît ou nait \" !");
  // The diagnosis points out that the typed form belongs to another person, and its kind is
  // recorded as OtherPerson.
  EXPECT_EQ(Utf8(correction.diagnosis), "« nais » est la forme de « je » et de « tu ».");
  EXPECT_EQ(view.infos.front(), Utf8(correction.text));

  ASSERT_EQ(view.ends.size(), 1u);
  const RoundEnd& end = view.ends[0];
  // The score is 20 questions minus 1 miss, which gives 19.
  EXPECT_EQ(end.score, 19);
  EXPECT_EQ(end.questionCount, QuestionsPerRound);
  EXPECT_EQ(end.misses, (std::vector<Miss>{{naitre, u"nais", false,
                                            u"« nais » est la forme de « je » et de « tu ».",
                                            DiagnosisKind::OtherPerson}}));
  EXPECT_EQ(Utf8(end.text), "Fini !\nScore final : 19/20");
  EXPECT_EQ(view.infos.back(), "Fini !\nScore final : 19/20");

  // When the round ends, its misses are handed to the session's review.
  EXPECT_EQ(test.session.review, end.misses) << "the misses wait for their review";

  // A new round needs one scripted question for its first draw.
  random.Ask(u"finir", Person::Je);
  quiz.Start(Tense::Present);
  EXPECT_TRUE(quiz.State().Misses.empty()) << "a new round starts without misses";
  EXPECT_TRUE(test.session.review.empty()) << "a new quiz clears the last one's review";
}

// A round can ask a question it did not draw, in any tense, without touching the random source.
TEST_F(QuizTest, AsksAQuestionItDidNotDraw) {
  // AskQuestion takes a ready-made question, so neither person nor verb is drawn. The empty
  // `bounds` show this.
  quiz.AskQuestion({u"être", Tense::Imperfect, Person::Nous,
                    Conjugate(u"être", Tense::Imperfect, Person::Nous, true)});
  EXPECT_TRUE(random.bounds.empty());
  EXPECT_EQ(view.Last("number"), "Question n°1");
  EXPECT_EQ(view.Last("question"),
            "Conjugue-moi le verbe \" être \" à la\npremière personne du pluriel (nous) STP !");
  // The question display ends with the same "reset" event that Start emits.
  EXPECT_EQ(view.events.back(), "reset");
  // Answering draws the next question, so one is scripted before submitting.
  Ask(u"finir", 0);
  Submit(u"étions");
  EXPECT_EQ(view.infos.back(), "Juste !");
  // The undrawn question counts toward the score, and the round then continues with drawn
  // questions.
  EXPECT_EQ(quiz.State().Score, 1);
  EXPECT_EQ(Utf8(quiz.State().QuestionVerb), "finir");
}

TEST(QuizTensesTest, TheEightSimpleTensesInTheirOrder) {
  // The order here must match the order QuizTenses returns, index by index.
  const std::pair<int, const char*> expected[] = {
      {Tense::Present, "Présent de l'indicatif"},
      {Tense::Imperfect, "Imparfait de l'indicatif"},
      {Tense::SimplePast, "Passé simple"},
      {Tense::Future, "Futur simple de l'indicatif"},
      {Tense::Subjunctive, "Subjonctif présent"},
      {Tense::ImperfectSubjunctive, "Imparfait du subjonctif"},
      {Tense::Conditional, "Conditionnel présent"},
      {Tense::Imperative, "Impératif présent"},
  };
  const auto& tenses = QuizTenses();
  ASSERT_EQ(tenses.size(), std::size(expected));
  for (size_t i = 0; i < tenses.size(); ++i) {
    EXPECT_EQ(tenses[i].tense, expected[i].first) << i;
    EXPECT_EQ(Utf8(tenses[i].caption), expected[i].second) << i;
    // Every tense offered by the quiz start must be a simple tense.
    EXPECT_TRUE(IsSimpleTense(tenses[i].tense)) << i;
  }
}

TEST_F(QuizTest, BlanksAroundAnAnswerAndCapitalsAreIgnoredButAccentsCount) {
  struct Row {
    std::u16string typed;
    bool right;
  };
  // Whitespace and control characters are trimmed only at the ends, including no-break, narrow
  // no-break and thin spaces. Case is ignored. An accent, any inner space, a doubled word or a
  // non-Latin character makes the answer wrong. A million letters is wrong, while "aime" followed
  // by a million spaces is still right.
  const std::vector<Row> rows = {
      {u"  aime ", true},
      {u"\taime\r\n", true},
      {u"\x01"
       u"aime\x1f",
       true},
      {u"Aime", true},  // a capital letter is no conjugation mistake
      {u"AIME", true},  // nor is Caps Lock
      {u"aimé", false},
      {u"aime\u00a0", true},  // a no-break space pasted from a web page
      {u"\u202Faime\u2009", true},
      {u"ai\u00a0me", false},
      {u"ai me", false},
      {u"aime aime", false},
      {u"愛", false},
      {u"aime\U0001F600", false},
      {std::u16string(1 << 20, u'a'), false},
      {u"aime" + std::u16string(1 << 20, u' '), true},
  };
  // Each row gets a new start with aimer at je, plus finir for the draw after the answer.
  for (const Row& row : rows) {
    Ask(u"aimer", 0);
    Ask(u"finir", 0);  // the question after
    Start(Tense::Present);
    Submit(row.typed);
    const std::string shown = view.infos.back();
    EXPECT_EQ(shown, row.right ? "Juste !" : "Faux !\nLa réponse était : \" aime \" !")
        << Utf8(row.typed.substr(0, 20));
    EXPECT_EQ(quiz.State().Score, row.right ? 1 : 0) << Utf8(row.typed.substr(0, 20));
  }
}

TEST_F(QuizTest, BlankAnswerIsRefusedAndChangesNothing) {
  Ask(u"finir", 3);
  Ask(u"choisir", 0);
  Start(Tense::Present);
  const QuizState before = quiz.State();
  const size_t eventsBefore = view.events.size();
  // The four inputs cover empty text, ASCII blanks, and the no-break and ideographic spaces. All
  // of them count as blank after trimming.
  for (const char16_t* blank : {u"", u"   ", u"\t\n \r", u"\u00A0\u3000"}) {
    Submit(blank);
    EXPECT_EQ(view.events.back(), "error:Tu dois saisir une réponse ! beep");
  }
  // Each refusal adds exactly one event, the error with its beep, and nothing else.
  EXPECT_EQ(view.events.size(), eventsBefore + 4);
  EXPECT_TRUE(view.infos.empty());
  const QuizState& after = quiz.State();
  // A refused answer leaves the counter, score, verb, person and accepted form as they were.
  EXPECT_EQ(after.QuestionNumber, before.QuestionNumber);
  EXPECT_EQ(after.Score, before.Score);
  EXPECT_EQ(after.QuestionVerb, before.QuestionVerb);
  EXPECT_EQ(after.QuestionPerson, before.QuestionPerson);
  EXPECT_EQ(after.Accepted1, before.Accepted1);

  // After the refusals, a real answer is judged normally and the scripted second question
  // (choisir) follows.
  Submit(u"finissons");
  EXPECT_EQ(view.infos.back(), "Juste !");
  EXPECT_EQ(quiz.State().QuestionNumber, 2);
}

TEST_F(QuizTest, ImperativeAsksItsThreePersons) {
  struct Row {
    const char16_t* verb;
    int person;
    const char* named;
    const char* accepted;
  };
  const Row rows[] = {
      {u"finir", 0, "deuxième personne du singulier (tu)", "finis"},
      {u"choisir", 1, "première personne du pluriel (nous)", "choisissons"},
      {u"réussir", 2, "deuxième personne du pluriel (vous)", "réussissez"},
  };
  // The impératif has three persons, drawn as 0 for tu, 1 for nous and 2 for vous.
  for (const Row& row : rows) Ask(row.verb, row.person);
  Start(Tense::Imperative);
  EXPECT_EQ(view.Last("tense"), "Impératif présent");
  for (const Row& row : rows) {
    EXPECT_EQ(view.Last("question"),
              "Conjugue-moi le verbe \" " + Utf8(row.verb) + " \" à la\n" + row.named + " STP !");
    EXPECT_EQ(Utf8(quiz.State().Accepted1), row.accepted);
    // The third answer is not submitted, because no fourth question is scripted for the draw that
    // would follow it.
    if (&row != &rows[2]) Submit(Utf16(row.accepted));
  }
  EXPECT_EQ(random.bounds[0], 3) << "the impératif draws its person among three";
}

// The draws of one question: the person first, then verbs until one is kept. A verb in -er is
// kept on a one-in-three draw of 0; any other verb is kept when it has a form.
TEST_F(QuizTest, VerbDrawsRepeatUntilOneIsKept) {
  // The person is drawn once. A refused verb causes only a new verb draw, never a new person draw.
  struct Row {
    const char* what;
    std::vector<int> draws;
    const char* kept;
    std::vector<int> bounds;
  };
  const int aimer = PoolIndex(u"aimer"), falloir = PoolIndex(u"falloir"), hair = PoolIndex(u"haïr");
  // In the first row, checks of 1 and 2 refuse aimer and a check of 0 keeps it, which gives seven
  // bounds. In the second row falloir has no je form here, so it is refused without a one-in-three
  // draw and haïr is kept at once. In the third row il has a falloir form, so falloir is kept.
  const std::vector<Row> rows = {
      {"-er verb refused twice, then kept",
       {0, aimer, 1, aimer, 2, aimer, 0},
       "aimer",
       {6, 448, 3, 448, 3, 448, 3}},
      {"no form for je, then -ïr kept at once", {0, falloir, hair}, "haïr", {6, 448, 448}},
      {"il has a form of falloir", {2, falloir}, "falloir", {6, 448}},
  };
  // Each row builds its own view, random source, session and quiz, so the fixture's scripted state
  // is never touched.
  for (const Row& row : rows) {
    RecordingView freshView;
    ScriptedRandom scripted;
    scripted.draws.assign(row.draws.begin(), row.draws.end());
    TestSession freshSession(scripted);
    Quiz fresh(freshView, freshSession.session);
    fresh.StartQuiz();
    EXPECT_EQ(Utf8(fresh.State().QuestionVerb), row.kept) << row.what;
    EXPECT_EQ(scripted.bounds, row.bounds) << row.what;
    EXPECT_TRUE(scripted.draws.empty()) << row.what;
  }
}

// An engine in which one -er verb of the pool has no form at all.
std::u16string EngineWithoutAimer(std::u16string_view infinitive, int, int, bool) {
  return infinitive == u"aimer" ? u"" : u"forme";
}

TEST_F(QuizTest, VerbInErWithoutAFormIsNeverAsked) {
  // The third constructor argument replaces the conjugation engine that the quiz asks for forms.
  Quiz withoutAimer(view, test.session, &EngineWithoutAimer);
  // The one-in-three draw comes out as 0, which would keep an -er verb. Aimer is still refused
  // because it has no form, and the next verb draw gives finir.
  random.draws = {0, PoolIndex(u"aimer"), 0, PoolIndex(u"finir")};
  withoutAimer.StartQuiz();
  EXPECT_EQ(Utf8(withoutAimer.State().QuestionVerb), "finir");
  EXPECT_EQ(Utf8(withoutAimer.State().Accepted1), "forme");
}

TEST_F(QuizTest, NewQuizStartsOverAfterTheLastOne) {
  // Each scripted question uses person 0, so every accepted form is a je form.
  for (const char16_t* verb : DistinctVerbs) Ask(verb, 0);
  Start(Tense::Present);
  for (int i = 0; i < 20; ++i) Submit(quiz.State().Accepted1);
  ASSERT_EQ(view.closes, 1);
  ASSERT_EQ(quiz.State().Score, 20);

  // Person 1 in the imparfait gives the tu form "finissais".
  Ask(u"finir", 1);
  Start(Tense::Imperfect);
  EXPECT_EQ(quiz.State().QuestionNumber, 1);
  EXPECT_EQ(quiz.State().Score, 0);
  EXPECT_EQ(view.Last("tense"), "Imparfait de l'indicatif");
  EXPECT_EQ(view.Last("score"), "Score : 0/20");
  EXPECT_EQ(view.Last("number"), "Question n°1");
  EXPECT_EQ(Utf8(quiz.State().Accepted1), "finissais");
  // Starting a new quiz does not close the view again.
  EXPECT_EQ(view.closes, 1);
}

// A tense the start screen never offers has no forms: the quiz asks once and stops drawing.
TEST_F(QuizTest, TenseWithoutFormsDoesNotDrawForever) {
  // All five scripted draws must be consumed, and the quiz must ask once and not keep redrawing.
  random.draws = {0, PoolIndex(u"aimer"), 0, 0, PoolIndex(u"finir")};
  Start(Tense::Infinitive);
  EXPECT_EQ(quiz.State().QuestionNumber, 1);
  EXPECT_EQ(quiz.State().Accepted1, u"");
  Submit(u"aime");
  // With no form to show, the correction quotes nothing.
  EXPECT_EQ(view.infos.back(), "Faux !\nLa réponse était : \"  \" !");
  EXPECT_TRUE(random.draws.empty());
}

TEST_F(QuizTest, DrawsOutOfRangeAreKeptInRange) {
  // The out-of-range values are clamped to the nearest end. For person, 99 becomes 5, the top of
  // 0–5. For verb, −7 becomes 0, which is abandonner at the pool's front. The final 0 is the
  // one-in-three draw that keeps it.
  random.draws = {99, -7, 0};
  Start(Tense::Present);
  EXPECT_EQ(random.outOfRange, (std::vector<int>{99, -7}));
  // The expected out-of-range draws are cleared so that TearDown does not fail on them.
  random.outOfRange.clear();
  EXPECT_EQ(quiz.State().QuestionPerson, 5);
  EXPECT_EQ(Utf8(quiz.State().QuestionVerb), "abandonner");
  EXPECT_EQ(Utf8(quiz.State().Accepted1), "abandonnent");
}

TEST(VerbPoolTest, HoldsDistinctLowerCaseInfinitives) {
  // PoolIndex values used above, such as aimer at index 17, depend on this exact order.
  const auto& pool = VerbPool();
  const std::set<std::u16string_view> distinct(pool.begin(), pool.end());
  // Here 448 is both the number of distinct entries and the verb bound seen in the draw tests.
  EXPECT_EQ(distinct.size(), 448u);
  EXPECT_EQ(
      std::count_if(pool.begin(), pool.end(), [](auto verb) { return verb.ends_with(u"er"); }),
      288);
  for (std::u16string_view verb : pool) {
    const bool lower = std::none_of(verb.begin(), verb.end(), [](char16_t letter) {
      // These ranges cover ASCII capitals and the Latin-1 capital letters from À to Þ.
      return (letter >= u'A' && letter <= u'Z') || (letter >= u'À' && letter <= u'Þ');
    });
    EXPECT_TRUE(lower && !verb.empty()) << Utf8(verb);
  }
  EXPECT_EQ(Utf8(pool.front()), "abandonner");
  EXPECT_EQ(Utf8(pool[17]), "aimer");
  EXPECT_EQ(Utf8(pool.back()), "voyager");
}

TEST(SplitAnswerTest, KeepsTheFirstThreeForms) {
  struct Row {
    const char* answer;
    std::array<const char*, 3> forms;
  };
  // Only the first two slashes split the answer. Empty pieces stay as empty slots, and marks such
  // as '!' are kept.
  const Row rows[] = {
      {"", {"", "", ""}},
      {"aime", {"aime", "", ""}},
      {"paie/paye", {"paie", "paye", ""}},
      {"vouliez/!veuillez", {"vouliez", "!veuillez", ""}},
      {"f1/f2/f3", {"f1", "f2", "f3"}},
      {"f1/f2/f3/f4", {"f1", "f2", "f3/f4"}},
      {"/f2", {"", "f2", ""}},
      {"f1//f3", {"f1", "", "f3"}},
      {"f1/", {"f1", "", ""}},
  };
  for (const Row& row : rows) {
    const auto forms = SplitAnswer(Utf16(row.answer));
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(Utf8(forms[i]), row.forms[i]) << row.answer << ", form " << i + 1;
  }
}

TEST(StripMarksTest, RemovesEveryMarkAndNothingElse) {
  // Only '!' and '?' are removed, wherever they appear. Accented letters such as û stay.
  const std::pair<const char*, const char*> rows[] = {
      {"!veuillez", "veuillez"}, {"?mu", "mu"}, {"mû", "mû"},
      {"a!b?c!", "abc"},         {"!?", ""},    {"", ""},
  };
  for (const auto& [form, stripped] : rows)
    EXPECT_EQ(Utf8(StripMarks(Utf16(form))), stripped) << form;
}

// Every verb of the pool can be asked in every tense of the quiz, except where French has no
// form at all: "frire" has no imparfait or subjonctif, the verbs in -traire and "dissoudre" no
// passé simple or imparfait du subjonctif, "falloir" and "pouvoir" no impératif. The quiz never
// asks those; the list pins them, so a verb that loses all its forms by mistake shows here.
TEST(VerbPoolTest, EveryVerbHasAFormInEveryQuizTense) {
  // Each entry pairs a verb with a quiz tense in which the engine gives no form for any person.
  const std::set<std::pair<std::string, int>> defective = {
      {"frire", Tense::Imperfect},       {"frire", Tense::SimplePast},
      {"frire", Tense::Subjunctive},     {"frire", Tense::ImperfectSubjunctive},
      {"traire", Tense::SimplePast},     {"traire", Tense::ImperfectSubjunctive},
      {"extraire", Tense::SimplePast},   {"extraire", Tense::ImperfectSubjunctive},
      {"soustraire", Tense::SimplePast}, {"soustraire", Tense::ImperfectSubjunctive},
      {"dissoudre", Tense::SimplePast},  {"dissoudre", Tense::ImperfectSubjunctive},
      {"falloir", Tense::Imperative},    {"pouvoir", Tense::Imperative},
  };
  for (const QuizTense& quizTense : QuizTenses()) {
    const int tense = quizTense.tense;
    std::vector<std::string> wrong;
    for (std::u16string_view verb : VerbPool()) {
      bool found = false;
      // The search stops at the first person with a nonempty form.
      for (int person = 0; person < PersonCount(tense) && !found; ++person)
        found = !Conjugate(verb, tense, person, true).empty();
      // A verb is listed as wrong when having a form matches being listed as defective. That
      // covers a defective verb that has a form, or an ordinary verb that has none.
      if (found == defective.contains({Utf8(verb), tense})) wrong.push_back(Utf8(verb));
    }
    std::string sample;
    // At most eight names are printed, to keep the failure message short.
    for (size_t i = 0; i < wrong.size() && i < 8; ++i) sample += wrong[i] + " ";
    EXPECT_TRUE(wrong.empty()) << Utf8(TenseName(tense)) << ": " << wrong.size()
                               << " verbs without any form, or defective verbs with one: "
                               << sample;
  }
}

}  // namespace
}  // namespace verbatelle
