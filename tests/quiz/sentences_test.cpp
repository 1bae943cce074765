// « Dans des phrases »: the corpus as data (every sentence answerable, its subject the person it
// says, no two alike, every clue used and explained), then judging, the clue's diagnosis and the
// completed sentence on a small corpus of their own.
#include "quiz/sentences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "conjugator/text.h"
#include "engine/conjugate.h"
#include "quiz/learner_plan.h"
#include "quiz/quiz.h"
#include "tests/support/recording_view.h"
#include "tests/support/scripted_random.h"
#include "tests/support/test_session.h"

namespace verbatelle {
namespace {

// Sentence id and text, added to failure messages so a bad corpus line can be found.
std::string Trace(const Sentence& sentence) {
  return std::to_string(sentence.id) + ": " + ToUtf8(sentence.text);
}

TEST(SentenceCorpus, ReadsWholeWithEnoughSentencesAndClues) {
  const SentenceCorpus& corpus = Sentences();
  // Each fault is reported as its own non-fatal failure, so every bad line shows at once and the
  // size checks still run.
  for (const std::string& fault : corpus.faults) ADD_FAILURE() << fault;
  EXPECT_GE(corpus.sentences.size(), 600u);
  EXPECT_GE(corpus.clues.size(), 30u);
}

TEST(SentenceCorpus, EveryListedTenseGivesTheSubjectAForm) {
  for (const Sentence& sentence : Sentences().sentences)
    for (const int tense : sentence.tenses)
      EXPECT_FALSE(SentenceTenseForms(sentence, tense).empty())
          << Trace(sentence) << " has no form in tense " << tense;
}

// Takes the union of the tenses listed across the whole corpus and requires every tense value from
// Present through PastImperative, inclusive, to appear in it.
TEST(SentenceCorpus, EverySixteenTensesAsked) {
  std::set<int> asked;
  for (const Sentence& sentence : Sentences().sentences)
    asked.insert(sentence.tenses.begin(), sentence.tenses.end());
  for (int tense = Tense::Present; tense <= Tense::PastImperative; ++tense)
    EXPECT_TRUE(asked.contains(tense)) << "no sentence asks tense " << tense;
}

// The words before the blank, last first, as a reader splits them: "qu'il" gives "il".
std::vector<std::u16string> WordsBefore(const Sentence& sentence) {
  // Keeps the text up to the blank. If SentenceBlank is absent, find gives npos and the whole text
  // is kept.
  std::u16string before = sentence.text.substr(0, sentence.text.find(SentenceBlank));
  std::vector<std::u16string> words;
  std::u16string word;
  // Inserting at the front reverses the order, so the words nearest the blank come first: "Bien
  // que tu " gives tu, que, bien.
  auto flush = [&] {
    if (!word.empty()) words.insert(words.begin(), word);
    word.clear();
  };
  for (const char16_t letter : before) {
    // Punctuation ends a word and also adds a "," token. Since "," is not an object pronoun, the
    // subject search stops there and never crosses into an earlier clause.
    if (letter == u' ' || letter == u',' || letter == u':' || letter == u'!' || letter == u'?') {
      flush();
      if (letter != u' ') words.insert(words.begin(), u",");
    } else {
      word += SmallLetter(letter);
      // The apostrophe has already been appended, so the word is compared with it. "j'" becomes
      // "je". The other elided words are dropped entirely and never reach the search.
      if (letter == u'\'') {
        if (word == u"j'") word = u"je";
        if (word == u"n'" || word == u"qu'" || word == u"s'" || word == u"l'" || word == u"m'" ||
            word == u"t'")
          word.clear();
      }
    }
  }
  flush();
  return words;
}

// The subject pronoun (or « cela ») nearest before the blank, past « ne » and the object
// pronouns, is the sentence's subject; a noun subject ("Ma sœur ___") cannot be told and passes.
TEST(SentenceCorpus, TheSubjectBeforeTheBlankIsThePersonSaid) {
  const std::set<std::u16string> subjects = {u"je", u"tu", u"il", u"elle", u"on", u"ils", u"elles"};
  const std::set<std::u16string> objects = {u"ne",  u"me",  u"te",   u"se", u"le", u"la",
                                            u"les", u"lui", u"leur", u"y",  u"en"};
  for (const Sentence& sentence : Sentences().sentences) {
    // Only the first listed tense decides. An impératif must open on the blank, or on "Ne ___" for
    // a negated one.
    if (IsImperative(sentence.tenses.front())) {
      EXPECT_EQ(sentence.text.find(SentenceBlank) == 0 || sentence.text.starts_with(u"Ne ___"),
                true)
          << Trace(sentence) << ": an impératif has no subject before its blank";
      continue;
    }
    std::u16string found;  // nous or vous met first stays the subject unless another comes
    // Words nearest the blank come first. In "il nous ___" the words are nous, il: nous is kept
    // for now, then il replaces it and ends the search. « cela » counts as il.
    for (const std::u16string& word : WordsBefore(sentence)) {
      if (subjects.contains(word) || word == u"cela") {
        found = word == u"cela" ? u"il" : word;
        break;
      }
      if (word == u"nous" || word == u"vous") {
        if (found.empty()) found = word;
        continue;
      }
      // Any other word, such as a noun or a "," token, ends the search. What was found so far
      // stands; if nothing was found, the sentence passes unchecked.
      if (!objects.contains(word)) break;
    }
    if (!found.empty()) {
      EXPECT_EQ(ToUtf8(found), ToUtf8(sentence.subject)) << Trace(sentence);
    }
  }
}

TEST(SentenceCorpus, NoTwoSentencesAlike) {
  std::map<std::u16string, int> seen;
  for (const Sentence& sentence : Sentences().sentences) {
    std::u16string key;
    // The key keeps only the letters a–z after FoldAccents, so spaces, punctuation and other
    // characters are ignored. Two sentences differing only in those collide, and the first id is
    // reported.
    for (const char16_t letter : FoldAccents(sentence.text))
      if (letter >= u'a' && letter <= u'z') key += letter;
    const auto [where, added] = seen.emplace(key, sentence.id);
    EXPECT_TRUE(added) << Trace(sentence) << " repeats sentence " << where->second;
  }
}

TEST(SentenceCorpus, EveryClueExplainedAndGivenFiveSentences) {
  std::map<std::u16string, int> uses;
  // Counting through operator[] starts each clue at 0, so a clue that no sentence uses fails the
  // check of at least five uses.
  for (const Sentence& sentence : Sentences().sentences) ++uses[sentence.clue];
  for (const SentenceClue& clue : Sentences().clues) {
    EXPECT_GE(uses[clue.id], 5) << ToUtf8(clue.id);
    EXPECT_FALSE(clue.name.empty()) << ToUtf8(clue.id);
    EXPECT_GT(clue.explanation.size(), 20u) << ToUtf8(clue.id);
  }
}

// A corpus of its own, on the compiled corpus's clues (the diagnosis names them).
constexpr char FixtureSentences[] =
    "# a comment\n"
    "1\tbien-que\ttu\t8\tvenir\tBien que tu ___ (venir) de loin, tu n'es jamais en retard.\n"
    "2\thier\telle\t1\tpartir\tHier, ma sœur ___ (partir) tôt.\n"
    "3\thier\tje\t1\tse lever\tCe matin, je ___ (se lever) à six heures.\n"
    "4\timperatif\ttu\t14\tse dépêcher\t___ (se dépêcher), le bus arrive !\n"
    "5\tdes-que\til\t7,6\tarriver\tQuand il ___ (arriver), nous partirons.\n"
    "6\timperatif\ttu\t14\tavoir\tNe ___ (avoir) pas peur.\n"
    "7\thabitude\tje\t0\taimer\tLe matin, je ___ (aimer) le silence.\n"
    "8\thier\tils\t1\ts'asseoir\tLes enfants ___ (s'asseoir) par terre.\n"
    "9\thier\tnous\t1\trentrer\tHier soir, nous ___ (rentrer) très tard.\n";

const SentenceCorpus& Fixture() {
  // Built once on first use. The clue text is rebuilt from the compiled corpus as tab-separated
  // lines of id, name and explanation, so fixture diagnoses carry the real explanations.
  static const SentenceCorpus corpus = [] {
    std::string clues;
    for (const SentenceClue& clue : Sentences().clues)
      clues += ToUtf8(clue.id) + "\t" + ToUtf8(clue.name) + "\t" + ToUtf8(clue.explanation) + "\n";
    return ReadSentenceCorpus(FixtureSentences, clues);
  }();
  return corpus;
}

// Throws instead of returning null, so a mistyped id fails the test instead of dereferencing
// nothing.
const Sentence& FixtureSentence(int id) {
  const auto& sentences = Fixture().sentences;
  const auto found = std::find_if(sentences.begin(), sentences.end(),
                                  [id](const Sentence& sentence) { return sentence.id == id; });
  if (found == sentences.end())
    throw std::invalid_argument("no fixture sentence " + std::to_string(id));
  return *found;
}

TEST(SentenceForms, EachTenseWithItsAuxiliaryAgreementAndPronoun) {
  // gtest builds the streamed message only on failure, so front() is reached only when faults is
  // not empty.
  ASSERT_TRUE(Fixture().faults.empty()) << Fixture().faults.front();
  struct Row {
    int id;
    std::vector<std::u16string> forms;
  };
  // Sentence 5 lists tenses 7 then 6, and its forms come in that order. The order of forms is
  // compared exactly.
  const Row rows[] = {
      {1, {u"viennes"}},
      {2, {u"est partie"}},                          // agreed with « elle »
      {3, {u"me suis levé", u"me suis levée"}},      // je: either
      {4, {u"dépêche-toi"}},                         // the impératif's pronoun after it
      {5, {u"sera arrivé", u"arrivera"}},            // both tenses, the usual one first
      {8, {u"se sont assis"}},                       // ils: masculine plural
      {9, {u"sommes rentrés", u"sommes rentrées"}},  // no object: never « avons rentré »
  };
  for (const Row& row : rows) {
    std::vector<std::string> expected, actual;
    for (const auto& form : row.forms) expected.push_back(ToUtf8(form));
    for (const auto& form : SentenceForms(FixtureSentence(row.id))) actual.push_back(ToUtf8(form));
    EXPECT_EQ(actual, expected) << "sentence " << row.id;
  }
}

TEST(JudgeSentence, RightFormsAndWhatAWrongOneIsTold) {
  struct Row {
    int id;
    std::u16string typed;
    Verdict verdict;
    DiagnosisKind kind;
    std::u16string text;  // checked when not empty
  };
  // Row 1 accepts surrounding spaces and a capital letter. An empty answer is its own verdict,
  // Empty, with no diagnosis. The text column is checked only for the first wrong row.
  const Row rows[] = {
      {1, u" Viennes ", Verdict::Right, DiagnosisKind::None, u""},
      {1, u"viens", Verdict::Wrong, DiagnosisKind::SentenceTense,
       u"Après « bien que », on emploie le subjonctif : « viennes »"},
      {1, u"viendras", Verdict::Wrong, DiagnosisKind::SentenceTense, u""},
      {1, u"vienes", Verdict::Wrong, DiagnosisKind::OneLetter, u""},
      {1, u"", Verdict::Empty, DiagnosisKind::None, u""},
      {2, u"est parti", Verdict::Wrong, DiagnosisKind::EtreAgreement, u""},
      {2, u"partait", Verdict::Wrong, DiagnosisKind::SentenceTense, u""},
      {3, u"me suis levée", Verdict::Right, DiagnosisKind::None, u""},
      {3, u"me levais", Verdict::Wrong, DiagnosisKind::SentenceTense, u""},
      {4, u"te dépêches", Verdict::Wrong, DiagnosisKind::SentenceTense, u""},
      {4, u"dépêche", Verdict::Wrong, DiagnosisKind::ReflexivePronoun, u""},
      {5, u"arrivera", Verdict::Right, DiagnosisKind::None, u""},
      {5, u"arrive", Verdict::Wrong, DiagnosisKind::SentenceTense, u""},
      {7, u"aimes", Verdict::Wrong, DiagnosisKind::OtherPerson, u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.id) + " \"" + ToUtf8(row.typed) + "\"");
    const SentenceJudgement judged = JudgeSentence(FixtureSentence(row.id), row.typed);
    EXPECT_EQ(judged.judgement.verdict, row.verdict);
    // Kinds are compared through their codes so that a mismatch prints names and not enum numbers.
    EXPECT_EQ(ToUtf8(DiagnosisKindCode(judged.diagnosis.Kind)),
              ToUtf8(DiagnosisKindCode(row.kind)));
    if (!row.text.empty()) {
      EXPECT_EQ(ToUtf8(judged.diagnosis.Text), ToUtf8(row.text));
    }
  }
}

TEST(CompletedSentence, FillsTheBlankElidesAndCapitalises) {
  struct Row {
    int id;
    std::u16string form;
    std::u16string completed;
  };
  // The blank takes the form and adjusts the text around it. "Ne ___" with "aie" becomes "N'aie",
  // "je ___" with "aime" becomes "j'aime", and a form that opens the sentence is capitalised.
  const Row rows[] = {
      {1, u"viennes", u"Bien que tu viennes de loin, tu n'es jamais en retard."},
      {4, u"dépêche-toi", u"Dépêche-toi, le bus arrive !"},
      {6, u"aie", u"N'aie pas peur."},
      {7, u"aime", u"Le matin, j'aime le silence."},
      {3, u"me suis levé", u"Ce matin, je me suis levé à six heures."},
  };
  for (const Row& row : rows)
    EXPECT_EQ(ToUtf8(CompletedSentence(FixtureSentence(row.id), row.form)), ToUtf8(row.completed));
}

TEST(ReadSentenceCorpus, NamesEachBadLineAndKeepsTheOthers) {
  const std::string clues = "hier\thier\tAvec « hier », on emploie le passé composé\n";
  const std::string good = "1\thier\tje\t1\tvoir\tHier, je ___ (voir) un film.\n";
  const std::string bad[] = {
      "2\thier\tje\t1\tvoir\n",                                 // five fields
      "x\thier\tje\t1\tvoir\tHier, je ___ (voir) Paul.\n",      // no number
      "3\tdemain\tje\t1\tvoir\tHier, je ___ (voir) Paul.\n",    // unknown clue
      "4\thier\tje\t1\tvoirr\tHier, je ___ (voirr) Paul.\n",    // unknown verb
      "5\thier\tje\t1\tvoir\tHier, je ___ (voir) Paul ___.\n",  // two blanks
      "6\thier\tje\t1\tvoir\tHier, je ___ Paul.\n",             // no bracket
      "7\thier\til\t14\tvoir\tHier, il ___ (voir) Paul.\n",     // no impératif for il
      "8\thier\tje\t1,x\tvoir\tHier, je ___ (voir) Paul.\n",    // a word for a tense
      "9\thier\tmoi\t1\tvoir\tHier, je ___ (voir) Paul.\n",     // no such subject
      "1\thier\tje\t1\tvoir\tHier, je ___ (voir) Marie.\n",     // id given twice
  };
  for (const std::string& line : bad) {
    const SentenceCorpus corpus = ReadSentenceCorpus(good + line, clues);
    EXPECT_EQ(corpus.sentences.size(), 1u) << line;
    ASSERT_EQ(corpus.faults.size(), 1u) << line;
    EXPECT_NE(corpus.faults.front().find("line 2"), std::string::npos) << corpus.faults.front();
  }
}

// A round of sentences: drawn from the sentences that accept the chosen tenses, each once; the
// screen shows the sentence and the plan's name, never the tense; a wrong tense is told by the
// clue and the correction completes the sentence; every record names its sentence; the plan
// text gives the round back.
TEST(SentenceRound, AsksSentencesJudgesByTheClueAndRecordsTheSentence) {
  SeededRandom random(7);
  TestSession test(random);
  RecordingView view;
  Quiz quiz(view, test.session);
  // Ten subjonctif sentences drawn with a fixed seed. Every drawn sentence must list the
  // subjonctif, and the id set must reach ten, so no sentence is drawn twice.
  const RoundPlan plan = SentenceRound({Tense::Subjunctive}, 10, random);
  ASSERT_EQ(plan.Length(), 10);
  std::set<int> ids;
  for (const PlannedQuestion& question : plan.questions) {
    const Sentence* sentence = FindSentence(question.sentence);
    ASSERT_NE(sentence, nullptr);
    EXPECT_TRUE(std::ranges::find(sentence->tenses, Tense::Subjunctive) != sentence->tenses.end());
    ids.insert(question.sentence);
  }
  EXPECT_EQ(ids.size(), 10u);
  // Serialising the plan to text and parsing it back must give an equal plan.
  EXPECT_EQ(ParsePlanText(PlanText(plan)), plan);

  ASSERT_TRUE(quiz.Start(plan));
  // The screen shows TenseToFindText instead of a tense name, both before and after a wrong
  // answer.
  EXPECT_EQ(view.tense, ToUtf8(TenseToFindText));
  const Sentence& first = *FindSentence(plan.questions[0].sentence);
  EXPECT_EQ(view.question, ToUtf8(first.text));

  // The présent where the subjonctif is asked: the clue, and the sentence completed.
  const std::u16string right = SentenceForms(first).front();
  std::u16string present;
  // Keeps the last présent form that differs from the right one. If every présent form equals it,
  // present stays empty and the assertion below stops the test.
  for (const std::u16string& form : SentenceTenseForms(first, Tense::Present))
    if (form != right) present = form;
  ASSERT_FALSE(present.empty()) << Trace(first);
  view.answer = present;
  quiz.SubmitAnswer();
  ASSERT_EQ(view.corrections.size(), 1u);
  const Correction& correction = view.corrections.front();
  EXPECT_EQ(correction.diagnosisKind, DiagnosisKind::SentenceTense);
  // The diagnosis is the clue's explanation followed by " : « ", the right form and " »".
  EXPECT_EQ(ToUtf8(correction.diagnosis),
            ToUtf8(FindSentenceClue(first.clue)->explanation + u" : « " + right + u" »"));
  EXPECT_EQ(correction.sentence, CompletedSentence(first, right));
  EXPECT_EQ(view.tense, ToUtf8(TenseToFindText));

  // The next one right, typed with capitals.
  const Sentence& second = *FindSentence(plan.questions[1].sentence);
  std::u16string upper = SentenceForms(second).front();
  // Subtracting 32 upper-cases only the ASCII letters a–z. Accented letters stay as they are, so
  // the judge must accept mixed case.
  for (char16_t& letter : upper)
    if (letter >= u'a' && letter <= u'z') letter = static_cast<char16_t>(letter - 32);
  view.answer = upper;
  quiz.SubmitAnswer();
  EXPECT_EQ(quiz.State().Score, 1);

  // One record per submitted answer, in order, each naming its sentence id and the asked tense.
  const std::vector<AnswerRecord>& records = test.log.records;
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].sentence, first.id);
  EXPECT_EQ(records[0].verdict, AnswerVerdict::Wrong);
  EXPECT_EQ(records[0].diagnosis, DiagnosisKind::SentenceTense);
  EXPECT_EQ(records[0].tense, Tense::Subjunctive);
  EXPECT_EQ(records[1].sentence, second.id);
  EXPECT_EQ(records[1].verdict, AnswerVerdict::Right);
}

TEST(SentenceRound, IsAWayOfDrillingALearnersPlanKeeps) {
  LearnerPlanChoice choice = DefaultPlanChoice();
  choice.choosing = PlanChoosing::Sentences;
  // A sentence-drilling choice serialises with the suffix ";how=sentences" and must parse back to
  // an equal choice.
  EXPECT_TRUE(PlanChoiceText(choice).ends_with(u";how=sentences"));
  EXPECT_EQ(ParsePlanChoiceText(PlanChoiceText(choice)), choice);
}

TEST(SentenceRound, TensesNoSentenceAcceptsDrawFromThemAll) {
  SeededRandom random(3);
  // Even for a tense listed by no sentence, the plan reaches its full length of 20 and does not
  // name a tense.
  const RoundPlan plan = SentenceRound({Tense::PresentParticiple}, 20, random);
  EXPECT_EQ(plan.Length(), 20);
  EXPECT_FALSE(plan.namesTense);
}

}  // namespace
}  // namespace verbatelle
