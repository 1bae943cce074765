// Rounds described by plans: their text form, the rounds they ask (several tenses, a fixed list,
// a learner's own), and the record every answer leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/conjugate.h"
#include "quiz/learner_plan.h"
#include "quiz/quiz.h"
#include "quiz/review.h"
#include "quiz/round_plan.h"
#include "tests/support/recording_view.h"
#include "tests/support/scripted_random.h"
#include "tests/support/test_session.h"

namespace verbatelle {
namespace {

using std::chrono::milliseconds;

// Shorthand so expectations compare against UTF-8 literals and failures print readable text.
std::string Utf8(std::u16string_view text) { return ToUtf8(text); }

// Builds a missed question whose answer is the engine's own conjugation for that verb, tense and
// person. Typed is what the learner entered, possibly empty, as ReplayPlan receives it.
Miss MissOf(std::u16string_view verb, int tense, int person, std::u16string typed) {
  Miss miss;
  miss.question = {std::u16string(verb), tense, person, Conjugate(verb, tense, person, true)};
  miss.typed = std::move(typed);
  return miss;
}

// The text form is one line of key=value fields joined by ";", in a fixed order. A newline in the
// end message is written as %0A, and Tense::Future appears as its number 6.
TEST(PlanTextTest, TheWrittenQuizInOneLine) {
  EXPECT_EQ(Utf8(PlanText(WrittenQuiz(Tense::Future))),
            "v=1;kind=quiz;tenses=6;verbs=pool;questions=20;draw=written;repeat=no;"
            "end=Fini !%0AScore final : {score}/{count}");
  // The second question gives its tense as the bare number 3; the first is written out below as
  // 14, Tense::Imperative's number.
  const RoundPlan replay = RevisionPlan({{u"finir", Tense::Imperative, 2}, {u"être", 3, 0}});
  // A revision writes each fixed question as verb:tense:person, joined by commas, in the ask
  // field. Its questions count is the length of that list, and its tenses and verbs fields stay
  // empty.
  EXPECT_EQ(Utf8(PlanText(replay)),
            "v=1;kind=revision;tenses=;verbs=;questions=2;draw=written;repeat=yes;"
            "ask=finir:14:2,être:3:0;end=Révision terminée : {score}/{count};right=beside;"
            "leave=Abandonner cette révision ?;blanks=kept;pronoun=required;hint=question;"
            "pass=answer");
}

// Round trip: every plan kind must print to a single line and parse back equal to the plan it came
// from.
TEST(PlanTextTest, EveryPlanReadsBackAsItWas) {
  ScriptedRandom random;
  // ReplayPlan takes its draws from this scripted source, so the plan built here does not depend
  // on chance.
  random.draws = {1, 0};
  const std::vector<Miss> misses = {MissOf(u"finir", Tense::Present, 0, u"finit"),
                                    MissOf(u"aller", Tense::Future, 3, u"allerons"),
                                    MissOf(u"voir", Tense::Imperative, 1, u"")};
  const struct {
    const char* what;
    RoundPlan plan;
  } rows[] = {
      {"the written quiz", WrittenQuiz(Tense::Present)},
      {"the written quiz in the impératif", WrittenQuiz(Tense::Imperative)},
      {"a replay", ReplayPlan(misses, random)},
      {"a revision, a separator in a verb",
       RevisionPlan({{u"s'asseoir", Tense::PresentPerfect, 5}, {u"a:b,c%", Tense::Present, 0}})},
      {"a learner's plan, separators and accents in its name and verbs",
       LearnerPlan(u"Passés; 100 % = « ça, ou : ça »\nfin",
                   {Tense::PresentPerfect, Tense::Imperfect}, {u"finir", u"co;ma", u"%0A", u"haïr"},
                   7)},
      {"the pool in another order is no pool",
       LearnerPlan(u"x", {0}, {u"voyager", u"abandonner"}, 1000)},
  };
  for (const auto& row : rows) {
    const std::u16string text = PlanText(row.plan);
    // Escaping must remove every raw newline, including the one in a learner's plan name.
    EXPECT_EQ(text.find(u'\n'), std::u16string::npos) << row.what;
    const std::optional<RoundPlan> read = ParsePlanText(text);
    ASSERT_TRUE(read.has_value()) << row.what << ": " << Utf8(text);
    EXPECT_EQ(*read, row.plan) << row.what << ": " << Utf8(text);
  }
}

// A valid text comes first, so each refused row differs from accepted text by a single flaw.
TEST(PlanTextTest, TextThatIsNoPlanIsRefused) {
  ASSERT_TRUE(
      ParsePlanText(u"v=1;kind=plan;name=Mes;tenses=0,1;verbs=finir,lire;questions=5;"
                    u"draw=even;repeat=no;end=F"));
  const struct {
    const char* what;
    // The rows pin the reader's rules. Only v=1 and known kinds are read, each key appears once in
    // its fixed order, and optional keys have known values. Tenses and counts are plain decimal,
    // tense 22 is out of range and 16 has no forms, the impératif has no person 3, an escape is
    // "%" plus two hex digits, and ask must list exactly the counted questions.
    const char16_t* text;
  } rows[] = {
      {"nothing", u""},
      {"another version",
       u"v=2;kind=plan;tenses=0;verbs=lire;questions=5;draw=even;repeat=no;end=F"},
      {"an unknown kind",
       u"v=1;kind=exam;tenses=0;verbs=lire;questions=5;draw=even;repeat=no;end=F"},
      {"an unknown key",
       u"v=1;kind=plan;tenses=0;verbs=lire;questions=5;draw=even;repeat=no;end=F;x=1"},
      {"a key twice",
       u"v=1;kind=plan;tenses=0;tenses=0;verbs=lire;questions=5;draw=even;repeat=no;end=F"},
      {"keys out of order",
       u"v=1;tenses=0;kind=plan;verbs=lire;questions=5;draw=even;repeat=no;end=F"},
      {"a key missing", u"v=1;kind=plan;tenses=0;verbs=lire;questions=5;draw=even;end=F"},
      {"a field without =",
       u"v=1;kind=plan;tenses=0;verbs=lire;questions=5;draw=even;repeat;end=F"},
      {"an empty name",
       u"v=1;kind=plan;name=;tenses=0;verbs=lire;questions=5;draw=even;repeat=no;end=F"},
      {"a tense without forms",
       u"v=1;kind=plan;tenses=16;verbs=lire;questions=5;draw=even;repeat=no;end=F"},
      {"a tense out of range",
       u"v=1;kind=plan;tenses=22;verbs=lire;questions=5;draw=even;repeat=no;end=F"},
      {"a negative tense",
       u"v=1;kind=plan;tenses=-1;verbs=lire;questions=5;draw=even;repeat=no;end=F"},
      {"a tense in hexadecimal",
       u"v=1;kind=plan;tenses=0x0;verbs=lire;questions=5;draw=even;repeat=no;end=F"},
      {"an empty tense",
       u"v=1;kind=plan;tenses=0,;verbs=lire;questions=5;draw=even;repeat=no;end=F"},
      {"no tense", u"v=1;kind=plan;tenses=;verbs=lire;questions=5;draw=even;repeat=no;end=F"},
      {"no verb", u"v=1;kind=plan;tenses=0;verbs=;questions=5;draw=even;repeat=no;end=F"},
      {"an empty verb",
       u"v=1;kind=plan;tenses=0;verbs=lire,,finir;questions=5;draw=even;repeat=no;end=F"},
      {"no question", u"v=1;kind=plan;tenses=0;verbs=lire;questions=0;draw=even;repeat=no;end=F"},
      {"too many questions",
       u"v=1;kind=plan;tenses=0;verbs=lire;questions=1001;draw=even;repeat=no;end=F"},
      {"a count in words",
       u"v=1;kind=plan;tenses=0;verbs=lire;questions=cinq;draw=even;repeat=no;end=F"},
      {"an unknown drawing",
       u"v=1;kind=plan;tenses=0;verbs=lire;questions=5;draw=odd;repeat=no;end=F"},
      {"repeat neither yes nor no",
       u"v=1;kind=plan;tenses=0;verbs=lire;questions=5;draw=even;repeat=1;end=F"},
      {"a broken escape",
       u"v=1;kind=plan;tenses=0;verbs=li%ZZre;questions=5;draw=even;repeat=no;end=F"},
      {"an escape cut short",
       u"v=1;kind=plan;tenses=0;verbs=lire;questions=5;draw=even;repeat=no;end=F%0"},
      {"a person the impératif has not",
       u"v=1;kind=revision;tenses=;verbs=;questions=1;draw=written;repeat=yes;ask=finir:14:3;end="
       u"F"},
      {"a question without its person",
       u"v=1;kind=revision;tenses=;verbs=;questions=1;draw=written;repeat=yes;ask=finir:14;end=F"},
      {"an unknown way to tell a right answer",
       u"v=1;kind=plan;tenses=0;verbs=lire;questions=5;draw=even;repeat=no;end=F;right=aloud"},
      {"a reflexive pronoun neither required nor left out",
       u"v=1;kind=plan;tenses=0;verbs=lire;questions=5;draw=even;repeat=no;end=F;pronoun=maybe"},
      {"an empty leaving question",
       u"v=1;kind=plan;tenses=0;verbs=lire;questions=5;draw=even;repeat=no;end=F;leave="},
      {"fewer questions asked than counted",
       u"v=1;kind=revision;tenses=;verbs=;questions=2;draw=written;repeat=yes;ask=finir:0:0;end=F"},
  };
  // ParsePlanText returns an empty optional for refused text, which EXPECT_FALSE checks.
  for (const auto& row : rows) EXPECT_FALSE(ParsePlanText(row.text)) << row.what;
}

// The learner's plan as the store keeps it: a list with pronominal verbs reads back whole, and
// a plan saved before they were kept (« taire ») still reads.
TEST(LearnerPlanTextTest, PronominalVerbsOfAnOwnListReadBack) {
  LearnerPlanChoice choice = DefaultPlanChoice();
  choice.verbs = VerbSetKind::Own;
  choice.ownVerbs = {u"se taire", u"s'asseoir", u"s'en aller", u"aimer"};
  const std::u16string text = PlanChoiceText(choice);
  // Own verbs are written after "own:" with their pronouns, apostrophes and inner spaces as typed.
  EXPECT_NE(text.find(u"own:se taire,s'asseoir,s'en aller,aimer;"), std::u16string::npos)
      << Utf8(text);
  EXPECT_EQ(ParsePlanChoiceText(text), choice);
  // ChosenVerbs hands back the own list unchanged, pronominal verbs included.
  EXPECT_EQ(ChosenVerbs(choice).verbs, choice.ownVerbs);

  // A model set drawn from the whole lexicon says so; no other set may.
  LearnerPlanChoice model = DefaultPlanChoice();
  model.verbs = VerbSetKind::Model;
  model.model = u"venir";
  model.wholeLexicon = true;
  // lexicon=whole is appended only for a model set that asked for it.
  EXPECT_TRUE(PlanChoiceText(model).ends_with(u";how=random;lexicon=whole"));
  EXPECT_EQ(ParsePlanChoiceText(PlanChoiceText(model)), model);
  // The same key is refused after a pool set, and an unknown key is refused after a model set.
  EXPECT_FALSE(
      ParsePlanChoiceText(u"v=1;tenses=1;verbs=pool;questions=20;how=random;lexicon=whole"));
  EXPECT_FALSE(ParsePlanChoiceText(u"v=1;tenses=1;verbs=model:venir;questions=20;how=random;x=1"));

  // Text with bare verb names still parses, and the names are kept as stored, without a pronoun
  // added.
  const std::optional<LearnerPlanChoice> old =
      ParsePlanChoiceText(u"v=1;tenses=1,2;verbs=own:taire,asseoir;questions=20;how=random");
  ASSERT_TRUE(old.has_value());
  EXPECT_EQ(old->ownVerbs, (std::vector<std::u16string>{u"taire", u"asseoir"}));
}

// « Comme « venir » » draws from the usual verbs unless the learner asks for the whole lexicon,
// where disconvenir and obvenir are; the 2nd group, which holds « haïr », is told apart from
// « Comme « finir » ».
TEST(LearnerPlanTest, AModelSetDrawsFromTheUsualVerbsUnlessAskedForTheWholeLexicon) {
  LearnerPlanChoice choice = DefaultPlanChoice();
  choice.verbs = VerbSetKind::Model;
  choice.model = u"venir";
  const VerbSet usual = ChosenVerbs(choice);
  const std::vector<std::u16string>& pool = PoolSet().verbs;
  ASSERT_FALSE(usual.verbs.empty());
  // Without wholeLexicon, every verb like « venir » must also be a verb of the usual pool.
  for (const std::u16string& verb : usual.verbs)
    EXPECT_NE(std::find(pool.begin(), pool.end(), verb), pool.end()) << Utf8(verb);
  choice.wholeLexicon = true;
  const VerbSet whole = ChosenVerbs(choice);
  for (std::u16string_view rare : {u"disconvenir", u"obvenir"})
    EXPECT_NE(std::find(whole.verbs.begin(), whole.verbs.end(), rare), whole.verbs.end())
        << Utf8(rare);
  // The whole lexicon adds rare verbs, so its set is strictly larger than the usual one.
  EXPECT_GT(whole.verbs.size(), usual.verbs.size());
  // The default choice's eight tenses give the "8 temps" in the name.
  EXPECT_EQ(Utf8(PlanChoiceName(choice)), "8 temps · comme « venir », tout le lexique");

  EXPECT_EQ(Utf8(GroupSet(2).name), "Le 2e groupe, « haïr » compris");
  choice.model = u"finir";
  choice.wholeLexicon = false;
  EXPECT_EQ(Utf8(ChosenVerbs(choice).name), "Comme « finir »");
}

// A RecordingView collects everything the quiz shows, ScriptedRandom hands out scripted draws and
// records each bound asked, and TestSession bundles a test clock and answer log around that random
// source. View and random are declared first because members are built in declaration order and
// test and quiz are built from them.
class PlanRoundTest : public testing::Test {
 protected:
  // The quiz reads the answer from its view, so the text is placed there before submitting.
  void Submit(std::u16string_view typed) {
    view.answer = typed;
    quiz.SubmitAnswer();
  }
  // Submits the first accepted form of the current question, which must be judged right.
  void AnswerRight() { Submit(quiz.State().Accepted1); }
  // The current question as "verb/tense/person" with tense and person as numbers.
  std::string Current() const {
    const Question& question = quiz.State().CurrentQuestion;
    return Utf8(question.verb) + "/" + std::to_string(question.tense) + "/" +
           std::to_string(question.person);
  }
  // A scripted draw at or above the bound the quiz asked for is recorded rather than used, and
  // fails the test here.
  void TearDown() override {
    EXPECT_TRUE(random.outOfRange.empty()) << "a scripted draw fell outside its bound";
  }

  RecordingView view;
  ScriptedRandom random;
  TestSession test{random};
  Quiz quiz{view, test.session};
};

// A learner's plan in two tenses: a tense is drawn for each question, before the person, and the
// tense line follows it; the verbs are drawn evenly, -er verbs included, and may come back.
TEST_F(PlanRoundTest, SeveralTensesDrawATenseForEachQuestion) {
  const RoundPlan plan = LearnerPlan(u"Mes passés", {Tense::PresentPerfect, Tense::Imperfect},
                                     {u"aimer", u"finir"}, 3);
  // Each question draws three values: a tense index below the number of tenses (2), a person below
  // 6, then a verb index below 2. So the three questions are passé composé/nous/aimer,
  // imparfait/je/aimer and imparfait/il/finir.
  random.draws = {0, Person::Nous, 0,   // passé composé, nous, aimer: kept at once
                  1, Person::Je,   0,   // imparfait, je, aimer again
                  1, Person::Il,   1};  // imparfait, il, finir
  ASSERT_TRUE(quiz.Start(plan));
  ASSERT_EQ(view.plans.size(), 1u);
  EXPECT_EQ(Utf8(view.plans[0].name), "Mes passés");
  // Starting shows the score, question number, tense line and question, then resets the answer
  // box.
  EXPECT_EQ(view.events, (std::vector<std::string>{
                             "score:Score : 0/3",
                             "number:Question n°1",
                             "tense:Passé composé",
                             "question:Conjugue-moi le verbe \" aimer \" à la\n"
                             "première personne du pluriel (nous) STP !",
                             "reset",
                         }));
  EXPECT_EQ(Utf8(quiz.State().Accepted1), "avons aimé");
  EXPECT_EQ(quiz.State().ChosenTense, Tense::PresentPerfect);
  AnswerRight();
  // Imparfait is tense 2 and je person 0, so the second question prints "aimer/2/0".
  EXPECT_EQ(Current(), "aimer/2/0");
  EXPECT_EQ(view.tense, "Imparfait de l'indicatif");
  AnswerRight();
  // A tense line is emitted only when the tense changes. Questions two and three are both
  // imparfait, so two lines are counted, not three.
  const std::size_t tenseLines =
      std::count_if(view.events.begin(), view.events.end(),
                    [](const std::string& e) { return e.starts_with("tense:"); });
  EXPECT_EQ(Current(), "finir/2/2");
  EXPECT_EQ(tenseLines, 2u) << "the same tense is not named again";
  AnswerRight();
  // The same three bounds, 2, 6 and 2, per question confirm the draw order tense, person, verb.
  EXPECT_EQ(random.bounds, (std::vector<int>{2, 6, 2, 2, 6, 2, 2, 6, 2}));
  ASSERT_EQ(view.ends.size(), 1u);
  EXPECT_EQ(view.ends[0].kind, RoundKind::Plan);
  // The %0A of the end template becomes a real newline, and {score}/{count} is filled with 3/3.
  EXPECT_EQ(view.infos.back(), "Fini !\nScore final : 3/3");
}

// A verb chosen as « se taire » is asked as that pronominal verb: named with its pronoun,
// judged with "être", corrected with its reflexive table, recorded under its name.
TEST_F(PlanRoundTest, AVerbChosenWithItsPronounIsAskedAsAPronominalVerb) {
  LearnerPlanChoice choice;
  choice.tenses = {Tense::Pluperfect};
  choice.verbs = VerbSetKind::Own;
  choice.ownVerbs = {u"se taire"};
  choice.questionCount = 2;
  // With one tense and one verb, each question draws only a person and a verb index, the index
  // always 0.
  random.draws = {Person::Il, 0, Person::Je, 0};
  ASSERT_TRUE(quiz.Start(RandomPlan(choice)));
  EXPECT_EQ(
      view.question,
      "Conjugue-moi le verbe \" se taire \" à la\ntroisième personne du singulier (il) STP !");
  // The pronominal answer with its pronoun and the auxiliary être is right, so the score reaches
  // 1.
  Submit(u"s'était tu");
  EXPECT_EQ(quiz.State().Score, 1);
  // The form with avoir is wrong, giving one correction whose table is headed and conjugated
  // reflexively.
  Submit(u"avais tu");
  ASSERT_EQ(view.corrections.size(), 1u);
  EXPECT_EQ(Utf8(view.corrections[0].table.heading), "se taire — Plus-que-parfait de l'indicatif");
  EXPECT_EQ(Utf8(view.corrections[0].table.lines[0].text), "je m'étais tu");
  ASSERT_EQ(test.log.records.size(), 2u);
  // Both records carry the verb with its pronoun, and the second keeps the text exactly as typed.
  for (const AnswerRecord& record : test.log.records) EXPECT_EQ(Utf8(record.verb), "se taire");
  EXPECT_EQ(Utf8(test.log.records[1].typed), "avais tu");
}

// In the learner's rounds the answer box keeps the blanks typed in every tense, so a passé
// composé typed for an imparfait stays as typed: diagnosed as a slip of tense, recorded as typed.
// The written quiz keeps its one-word box.
TEST_F(PlanRoundTest, TheLearnersRoundsKeepBlanksInEveryTense) {
  random.draws = {Person::Tu, 0};
  ASSERT_TRUE(quiz.Start(LearnerPlan(u"Imparfait", {Tense::Imperfect}, {u"retenir"}, 1)));
  // A learner's round lets blanks stand between words even in a simple tense such as the
  // imparfait.
  EXPECT_EQ(view.blanks, AnswerBlanks::BetweenWords);
  Submit(u"as retenu");
  ASSERT_EQ(view.corrections.size(), 1u);
  // "as retenu" is kept whole, so the diagnosis can recognise it as the passé composé and give the
  // imparfait form.
  EXPECT_NE(Utf8(view.corrections[0].diagnosis)
                .find("est au passé composé ; à l'imparfait de l'indicatif : « retenais »"),
            std::string::npos)
      << Utf8(view.corrections[0].diagnosis);
  ASSERT_EQ(test.log.records.size(), 1u);
  EXPECT_EQ(Utf8(test.log.records[0].typed), "as retenu");
  EXPECT_EQ(test.log.records[0].diagnosis, DiagnosisKind::OtherTense);

  const struct {
    const char* what;
    RoundPlan plan;
    AnswerBlanks blanks;
  } rows[] = {
      {"the written quiz", WrittenQuiz(Tense::Imperfect), AnswerBlanks::None},
      {"« Ma révision »", RevisionPlan({{u"retenir", Tense::Imperfect, Person::Tu}}),
       AnswerBlanks::BetweenWords},
      {"a replay", ReplayPlan({MissOf(u"retenir", Tense::Imperfect, Person::Tu, u"")}, random),
       AnswerBlanks::BetweenWords},
  };
  // The written quiz draws its verb and person, so they are scripted before the loop starts it.
  random.Ask(u"retenir", Person::Tu);  // for the written quiz
  for (const auto& row : rows) {
    ASSERT_TRUE(quiz.Start(row.plan)) << row.what;
    EXPECT_EQ(view.blanks, row.blanks) << row.what;
  }
}

// The example under the answer box is in the question's tense in the learner's rounds (« j'ai
// contenu » in the passé composé, not the présent's « je contiens »); the written quiz keeps its
// présent example.
TEST_F(PlanRoundTest, TheExampleUnderTheBoxIsInTheQuestionsTense) {
  const struct {
    int tense;
    const char* withPronoun;
    const char* typed;
  } examples[] = {
      {Tense::Present, "je contiens", "contiens"},
      {Tense::PresentPerfect, "j'ai contenu", "ai contenu"},
      {Tense::Subjunctive, "que je contienne", "contienne"},
      {Tense::PluperfectSubjunctive, "que j'eusse contenu", "eusse contenu"},
      {Tense::Imperative, "je contiens", "contiens"},  // no « je »: the présent's
  };
  for (const auto& row : examples) {
    const AnswerExample example = AnswerExampleIn(row.tense);
    EXPECT_EQ(Utf8(example.withPronoun), row.withPronoun) << row.tense;
    EXPECT_EQ(Utf8(example.typed), row.typed) << row.tense;
  }

  random.draws = {Person::Nous, 0};
  ASSERT_TRUE(quiz.Start(LearnerPlan(u"Passé", {Tense::PresentPerfect}, {u"finir"}, 1)));
  // The learner's passé composé round shows the passé composé example.
  EXPECT_EQ(Utf8(view.example.withPronoun), "j'ai contenu");
  random.Ask(u"finir", Person::Nous);
  ASSERT_TRUE(quiz.Start(WrittenQuiz(Tense::Imperfect)));
  // The written quiz keeps the présent example even in the imparfait.
  EXPECT_EQ(Utf8(view.example.withPronoun), "je contiens");
}

// « Ma révision »: the questions chosen elsewhere, asked in their order, nothing drawn; the
// tense line names each question's tense.
TEST_F(PlanRoundTest, AFixedListIsAskedInItsOrder) {
  // A revision draws nothing: the questions come in the listed order with their own tenses and
  // persons.
  ASSERT_TRUE(quiz.Start(RevisionPlan(
      {{u"être", Tense::Imperfect, Person::Nous}, {u"venir", Tense::Subjunctive, Person::Tu}})));
  EXPECT_EQ(view.tense, "Imparfait de l'indicatif");
  EXPECT_EQ(view.score, "Score : 0/2");
  EXPECT_EQ(Current(), "être/2/3");
  Submit(u"étions");
  // Subjonctif présent is tense 8 and tu person 1.
  EXPECT_EQ(Current(), "venir/8/1");
  EXPECT_EQ(view.tense, "Subjonctif présent");
  EXPECT_EQ(view.number, "Question n°2");
  Submit(u"viennes");
  EXPECT_TRUE(random.bounds.empty()) << "a fixed list draws nothing";
  ASSERT_EQ(view.ends.size(), 1u);
  EXPECT_EQ(view.ends[0].kind, RoundKind::Revision);
  EXPECT_EQ(view.infos.back(), "Révision terminée : 2/2");
  // Finishing a revision closes the round once.
  EXPECT_EQ(view.closes, 1);
}

// A pronominal verb: the written quiz takes its form with or without the reflexive pronoun; the
// learner's own rounds want the pronoun, and say so when it is missing.
TEST_F(PlanRoundTest, TheLearnersRoundsWantTheReflexivePronoun) {
  ASSERT_TRUE(quiz.Start(RevisionPlan({{u"se ressouvenir", Tense::PresentPerfect, Person::Ils},
                                       {u"se taire", Tense::Pluperfect, Person::Il}})));
  EXPECT_EQ(view.question,
            "Conjugue-moi le verbe \" se ressouvenir \" à la\n"
            "troisième personne du pluriel (ils) STP !");
  // Without « se » the answer is wrong, and the diagnosis gives the full reflexive form.
  Submit(u"sont ressouvenus");
  ASSERT_EQ(view.corrections.size(), 1u);
  EXPECT_EQ(Utf8(view.corrections[0].diagnosis),
            "il manque le pronom réfléchi « se » → « se sont ressouvenus ».");
  EXPECT_EQ(view.corrections[0].diagnosisKind, DiagnosisKind::ReflexivePronoun);
  Submit(u"s'était tu");
  // The correction count stays at 1, so « s'était tu » was judged right.
  EXPECT_EQ(view.corrections.size(), 1u) << "« s'était tu » is right";
  EXPECT_EQ(view.infos.back(), "Révision terminée : 1/2");

  random.Ask(u"souvenir", Person::Tu);
  RoundPlan written = WrittenQuiz(Tense::Present);
  written.questionCount = 1;
  ASSERT_TRUE(quiz.Start(written));
  // The written quiz accepts the bare form, so no correction is added.
  Submit(u"souviens");
  EXPECT_EQ(view.corrections.size(), 1u) << "the written quiz takes the bare form";
}

TEST_F(PlanRoundTest, APlanWithNothingToAskStartsNothing) {
  RoundPlan noVerbs = LearnerPlan(u"vide", {Tense::Present}, {}, 5);
  RoundPlan noTense = LearnerPlan(u"vide", {}, {u"finir"}, 5);
  RoundPlan noQuestion = LearnerPlan(u"vide", {Tense::Present}, {u"finir"}, 0);
  // No verbs, no tenses, zero questions and an empty revision list each make Start return false.
  for (const RoundPlan& plan : {noVerbs, noTense, noQuestion, RevisionPlan({})}) {
    EXPECT_FALSE(quiz.Start(plan)) << Utf8(PlanText(plan));
  }
  // A refused start leaves no trace: nothing shown, no round begun in the log, and no quiz in
  // progress.
  EXPECT_TRUE(view.events.empty());
  EXPECT_TRUE(test.log.begun.empty());
  EXPECT_FALSE(quiz.State().InProgress);
}

// Every judged or passed answer of a quiz and of its replay leaves one record, right in every
// field; an empty answer leaves none. Each round begins and ends once in the log.
TEST_F(PlanRoundTest, EveryAnswerLeavesOneRecord) {
  // Scripts the three written-quiz questions in the order they are asked.
  random.Ask(u"naître", Person::Il);
  random.Ask(u"finir", Person::Nous);
  random.Ask(u"lire", Person::Je);
  const RoundPlan plan = [] {
    RoundPlan three = WrittenQuiz(Tense::Present);
    three.questionCount = 3;
    return three;
  }();
  const TimePoint start = test.clock.now;
  ASSERT_TRUE(quiz.Start(plan));
  ASSERT_EQ(test.log.begun.size(), 1u);
  EXPECT_EQ(test.log.begun[0].kind, RoundKind::Quiz);
  EXPECT_EQ(test.log.begun[0].plan, PlanText(plan));
  EXPECT_EQ(test.log.begun[0].questionCount, 3);
  EXPECT_EQ(test.log.begun[0].startedAt, start);

  test.clock.Advance(milliseconds(1500));
  // Blank text counts as no answer: it leaves no record and does not restart the answer timer.
  Submit(u"  ");  // refused: no record
  test.clock.Advance(milliseconds(2000));
  // Answered 3500 ms after the question appeared, counting the 1500 ms before the refused blank,
  // so took is 3500, not 2000.
  Submit(u" nais ");
  test.clock.Advance(milliseconds(700));
  Submit(u"finissons");
  test.clock.Advance(milliseconds(9000));
  // Passing records an empty answer with verdict Passed after the 9000 ms since the last answer,
  // at 13200 ms in all.
  quiz.Pass();

  // The wrong "nais" and the pass each give a correction; the right "finissons" gives none.
  ASSERT_EQ(view.corrections.size(), 2u);
  EXPECT_EQ(view.corrections[0].table, CorrectionTableFor(view.corrections[0].question, u"nais"))
      << "the correction carries the verb's table";
  // Builds the expected record; every question of this quiz is in the présent, so tense is fixed.
  const auto record = [](std::u16string verb, int person, std::u16string typed,
                         AnswerVerdict verdict, DiagnosisKind kind, TimePoint at, long long took,
                         std::int64_t round, RoundKind roundKind) {
    AnswerRecord expected;
    expected.round = round;
    expected.roundKind = roundKind;
    expected.verb = std::move(verb);
    expected.tense = Tense::Present;
    expected.person = person;
    expected.typed = std::move(typed);
    expected.verdict = verdict;
    expected.diagnosis = kind;
    expected.answeredAt = at;
    expected.millisecondsToAnswer = took;
    return expected;
  };
  const std::vector<AnswerRecord> quizRecords = {
      record(u"naître", Person::Il, u"nais", AnswerVerdict::Wrong, DiagnosisKind::OtherPerson,
             start + milliseconds(3500), 3500, 1, RoundKind::Quiz),
      record(u"finir", Person::Nous, u"finissons", AnswerVerdict::Right, DiagnosisKind::None,
             start + milliseconds(4200), 700, 1, RoundKind::Quiz),
      record(u"lire", Person::Je, u"", AnswerVerdict::Passed, DiagnosisKind::None,
             start + milliseconds(13200), 9000, 1, RoundKind::Quiz),
  };
  EXPECT_EQ(test.log.records, quizRecords);
  ASSERT_EQ(test.log.ended.size(), 1u);
  // Round 1 ends finished at the time of its last answer, with the one right answer in the second
  // field.
  EXPECT_EQ(test.log.ended[0],
            (RecordingAnswerLog::Ended{1, 1, true, start + milliseconds(13200)}));

  // The replay of the two misses, left after its first answer.
  random.draws = {1};
  ASSERT_TRUE(quiz.StartReplay());
  EXPECT_EQ(Current(), "lire/0/0");
  test.clock.Advance(milliseconds(400));
  Submit(u"lis");
  quiz.Abandon();
  ASSERT_EQ(test.log.begun.size(), 2u);
  EXPECT_EQ(test.log.begun[1].kind, RoundKind::Replay);
  ASSERT_EQ(test.log.records.size(), 4u);
  // The replay's answer is logged under round 2 with RoundKind::Replay, 400 ms after the pass.
  EXPECT_EQ(test.log.records[3],
            record(u"lire", Person::Je, u"lis", AnswerVerdict::Right, DiagnosisKind::None,
                   start + milliseconds(13600), 400, 2, RoundKind::Replay));
  ASSERT_EQ(test.log.ended.size(), 2u);
  // Abandoning ends round 2 unfinished, with its one right answer, at the time of its last answer.
  EXPECT_EQ(test.log.ended[1],
            (RecordingAnswerLog::Ended{2, 1, false, start + milliseconds(13600)}));
  // A second Abandon finds no round in progress and adds nothing to the log.
  quiz.Abandon();
  EXPECT_EQ(test.log.ended.size(), 2u) << "a round ends once";
}

}  // namespace
}  // namespace verbatelle
