// A soak of the quiz logic: thousands of rounds, new quizzes and replays of the misses, answered
// by a seeded script (right in every spelling the judge accepts, wrong, empty, passed, hostile:
// huge texts, control characters, combining marks, lone surrogates) and now and then left
// halfway. After every answer and every round the quiz is held to what a learner is promised:
//   - the score never exceeds the questions asked, nor the round's count;
//   - the misses are exactly the wrong answers and the passes, in order, with the typed text;
//   - a replay asks exactly the review's questions, each once;
//   - a round left halfway keeps its misses, and a replay left halfway its questions not yet
//     answered, for the review; a new quiz starts afresh;
//   - every judged or passed answer leaves exactly one record, right in every field, and every
//     round begun is ended once;
//   - nothing the quiz keeps grows beyond one round.
// Deterministic: the draws and the script come from one seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "conjugator/text.h"
#include "engine/answer.h"
#include "engine/conjugate.h"
#include "quiz/answer_forms.h"
#include "quiz/judge.h"
#include "quiz/quiz.h"
#include "quiz/tenses.h"
#include "quiz/typing.h"
#include "tests/support/recording_view.h"
#include "tests/support/scripted_random.h"
#include "tests/support/test_session.h"

namespace verbatelle {
namespace {

using namespace std::string_literals;

constexpr unsigned Seed = 17;
constexpr int Rounds = 3000;

// The accented letters written as a base letter and a combining mark, as some keyboards do.
std::u16string Decomposed(std::u16string_view form) {
  struct Split {
    char16_t letter, base, mark;
  };
  static constexpr Split splits[] = {
      {u'é', u'e', u'\u0301'}, {u'è', u'e', u'\u0300'}, {u'ê', u'e', u'\u0302'},
      {u'ë', u'e', u'\u0308'}, {u'à', u'a', u'\u0300'}, {u'â', u'a', u'\u0302'},
      {u'î', u'i', u'\u0302'}, {u'ï', u'i', u'\u0308'}, {u'ô', u'o', u'\u0302'},
      {u'ù', u'u', u'\u0300'}, {u'û', u'u', u'\u0302'}, {u'ü', u'u', u'\u0308'},
      {u'ç', u'c', u'\u0327'},
  };
  std::u16string text;
  for (char16_t letter : form) {
    const auto split = std::find_if(std::begin(splits), std::end(splits),
                                    [letter](const Split& row) { return row.letter == letter; });
    if (split == std::end(splits)) {
      text += letter;
    } else {
      text += split->base;
      text += split->mark;
    }
  }
  return text;
}

bool SameQuestion(const Question& a, const Question& b) {
  return a.verb == b.verb && a.tense == b.tense && a.person == b.person && a.answer == b.answer;
}

// The questions as a sorted list, to compare two collections whatever their order.
std::vector<std::u16string> Keys(const std::vector<Question>& questions) {
  std::vector<std::u16string> keys;
  for (const Question& question : questions)
    keys.push_back(question.verb + u'|' + static_cast<char16_t>(u'0' + question.tense) +
                   static_cast<char16_t>(u'0' + question.person) + u'|' + question.answer);
  std::sort(keys.begin(), keys.end());
  return keys;
}

std::vector<Question> QuestionsOf(const std::vector<Miss>& misses) {
  std::vector<Question> questions;
  for (const Miss& miss : misses) questions.push_back(miss.question);
  return questions;
}

struct Figures {
  int rounds = 0, quizzes = 0, replays = 0, abandons = 0, emptyReviews = 0;
  long questions = 0, rights = 0, wrongs = 0, passes = 0, empties = 0, hostiles = 0;
  bool operator==(const Figures&) const = default;
};

// What the script does with one question.
enum Move {
  Right,
  RightDecomposed,
  RightWithBlanks,
  Wrong,
  OtherForm,
  Empty,
  Hostile,
  Pass,
  Leave
};

class Soak {
 public:
  explicit Soak(unsigned seed) : random_(seed) {
    // A few hostile texts made once: tens of thousands of characters of every awkward kind.
    const std::u16string awkward =
        u"\u0000\u0001\u001B\u007F\u0085 \t\n\u00A0\u200B\uFEFF\u0301\u0327"
        u"\xD800\xDC00\xFFFF\xFFFD!?/|'éÉœ漢"s;
    for (int text = 0; text < 4; ++text) {
      std::u16string hostile;
      const int length = 1000 << (text * 2);  // 1 000 to 64 000
      for (int at = 0; at < length; ++at) hostile += awkward[Below(awkward.size())];
      hostiles_.push_back(std::move(hostile));
    }
    hostiles_.push_back(std::u16string(100000, u' '));  // blanks alone: empty
    hostiles_.push_back(std::u16string(50000, u'\u0301'));
  }

  Figures figures;

  void Run(int rounds) {
    for (int round = 0; round < rounds; ++round) {
      SCOPED_TRACE("round " + std::to_string(round));
      PlayRound();
      if (testing::Test::HasFatalFailure()) return;
      ++figures.rounds;
    }
  }

 private:
  std::size_t Below(std::size_t bound) {
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(engine_);
  }

  void PlayRound() {
    const QuizState& state = quiz_.State();
    const std::vector<Miss> review = Review();
    bool replay = !review.empty() && Below(2) == 0;
    view_.Clear();
    // Now and then a replay is asked with nothing to replay: nothing happens.
    if (review.empty() && Below(20) == 0) {
      ++figures.emptyReviews;
      const int number = state.QuestionNumber;
      EXPECT_FALSE(quiz_.StartReplay());
      EXPECT_EQ(state.QuestionNumber, number);
      EXPECT_TRUE(view_.corrections.empty() && view_.infos.empty());
      EXPECT_TRUE(test_.log.begun.size() == test_.log.ended.size()) << "no round begun";
    }
    int count = QuestionsPerRound;
    if (replay) {
      ++figures.replays;
      ASSERT_TRUE(quiz_.StartReplay());
      count = static_cast<int>(review.size());
      EXPECT_EQ(state.QuestionNumber, 1);
    } else {
      ++figures.quizzes;
      quiz_.Start(QuizTenses()[Below(QuizTenses().size())].tense);
      // A new quiz starts afresh.
      EXPECT_EQ(state.QuestionNumber, 1);
      EXPECT_EQ(state.Score, 0);
      EXPECT_TRUE(state.Misses.empty());
      EXPECT_TRUE(Review().empty());
      EXPECT_EQ(state.AskedVerbs.size(), 1u);
    }
    // Each round begins once in the log, under the plan's kind and text.
    ASSERT_EQ(test_.log.begun.size(), test_.log.ended.size() + 1);
    EXPECT_EQ(test_.log.begun.back().kind, replay ? RoundKind::Replay : RoundKind::Quiz);
    EXPECT_EQ(test_.log.begun.back().plan, PlanText(state.Plan));
    EXPECT_EQ(test_.log.begun.back().questionCount, count);
    const std::int64_t roundId = state.Id;

    std::vector<Miss> misses;
    std::vector<Question> asked = {state.CurrentQuestion};
    int score = 0;
    int answered = 0;
    bool questionShown = true;
    while (view_.ends.empty()) {
      const Question question = state.CurrentQuestion;
      ASSERT_EQ(state.QuestionNumber, answered + 1);
      // The clock moves only before an answer: a question was shown when the last one ended.
      if (questionShown) shownAt_ = test_.clock.now;
      questionShown = false;
      view_.Clear();
      const std::size_t records = test_.log.records.size();
      test_.clock.Advance(std::chrono::milliseconds(1 + Below(5000)));
      const Move move = Draw();
      if (move == Leave) {
        ++figures.abandons;
        quiz_.Abandon();
        EXPECT_EQ(test_.log.records.size(), records) << "leaving is no answer";
        ASSERT_EQ(test_.log.ended.size(), test_.log.begun.size());
        EXPECT_EQ(test_.log.ended.back(),
                  (RecordingAnswerLog::Ended{roundId, score, false, test_.clock.now}));
        CheckLeft(replay, review, asked, misses, answered);
        return;
      }
      if (move == Pass) {
        ++figures.passes;
        quiz_.Pass();
        misses.push_back({question, u"", true, u""});
        ASSERT_EQ(view_.corrections.size(), 1u);
        EXPECT_TRUE(view_.corrections[0].passed);
        EXPECT_TRUE(view_.corrections[0].diagnosis.empty());
        CheckRecord(records, question, roundId, replay, u"", AnswerVerdict::Passed,
                    DiagnosisKind::None);
      } else {
        if (move == Hostile) ++figures.hostiles;
        view_.answer = Typed(move, question);
        quiz_.SubmitAnswer();
        const std::u16string plain = ComposeAccents(TrimBlanks(view_.answer));
        if (plain.empty()) {
          // Said so, and the same question stays.
          ++figures.empties;
          EXPECT_EQ(view_.errors, 1);
          EXPECT_TRUE(view_.infos.empty() && view_.corrections.empty());
          EXPECT_TRUE(SameQuestion(state.CurrentQuestion, question));
          EXPECT_EQ(test_.log.records.size(), records) << "an empty answer is no record";
          continue;
        }
        // A replay wants a pronominal verb's reflexive pronoun; the written quiz does not.
        const PronominalAsking asking = state.Plan.reflexivePronoun;
        const std::vector<std::u16string> accepted =
            QuestionForms(question.verb, question.tense, question.person, true, asking).shown;
        if (JudgeQuestion(question.verb, question.tense, question.person, view_.answer, true,
                          asking)
                .verdict == Verdict::Right) {
          ++figures.rights;
          ++score;
          // The written quiz says « Juste ! » in a message; a replay beside the answer.
          if (replay) {
            EXPECT_EQ(std::count(view_.infos.begin(), view_.infos.end(), "Juste !"), 0);
            EXPECT_EQ(view_.Last("right"), ToUtf8(plain));
          } else {
            ASSERT_FALSE(view_.infos.empty());
            EXPECT_EQ(view_.infos.front(), "Juste !");
          }
          EXPECT_TRUE(view_.corrections.empty());
          CheckRecord(records, question, roundId, replay, plain, AnswerVerdict::Right,
                      DiagnosisKind::None);
        } else {
          ++figures.wrongs;
          misses.push_back({question, plain, false, u""});
          ASSERT_EQ(view_.corrections.size(), 1u);
          const Correction& correction = view_.corrections[0];
          ASSERT_FALSE(view_.infos.empty());
          EXPECT_EQ(view_.infos.front(), ToUtf8(correction.text)) << "no \"Juste !\"";
          EXPECT_EQ(correction.typed, plain);
          EXPECT_EQ(correction.accepted, accepted);
          misses.back().diagnosis = correction.diagnosis;
          misses.back().diagnosisKind = correction.diagnosisKind;
          CheckRecord(records, question, roundId, replay, plain, AnswerVerdict::Wrong,
                      correction.diagnosisKind);
        }
      }
      ++answered;
      ++figures.questions;
      questionShown = true;
      // Never more points than answers, nor more misses than the round asks.
      const int points = state.Score;
      ASSERT_EQ(points, score);
      ASSERT_LE(points, answered);
      ASSERT_EQ(state.Misses, misses);
      ASSERT_LE(static_cast<int>(misses.size()), count);
      if (view_.ends.empty()) {
        ASSERT_LT(answered, count);
        asked.push_back(state.CurrentQuestion);
      }
    }

    // The round's end: every question answered once, the points and misses as played.
    ASSERT_EQ(answered, count);
    EXPECT_EQ(view_.closes, 1);
    const RoundEnd& end = view_.ends.back();
    EXPECT_EQ(end.kind, replay ? RoundKind::Replay : RoundKind::Quiz);
    EXPECT_EQ(end.questionCount, count);
    EXPECT_EQ(end.score, score);
    EXPECT_LE(end.score, end.questionCount);
    EXPECT_EQ(end.misses, misses);
    EXPECT_EQ(score + static_cast<int>(misses.size()), count);
    EXPECT_EQ(Review(), misses);
    ASSERT_EQ(test_.log.ended.size(), test_.log.begun.size());
    EXPECT_EQ(test_.log.ended.back(),
              (RecordingAnswerLog::Ended{roundId, score, true, test_.clock.now}));
    EXPECT_FALSE(state.InProgress);
    // A replay asks exactly the review's questions, each once.
    if (replay) {
      EXPECT_EQ(Keys(asked), Keys(QuestionsOf(review)));
    } else {
      // A quiz asks no verb twice.
      std::vector<std::u16string> verbs;
      for (const Question& question : asked) verbs.push_back(question.verb);
      std::sort(verbs.begin(), verbs.end());
      EXPECT_EQ(std::adjacent_find(verbs.begin(), verbs.end()), verbs.end());
    }
    CheckBounded();
  }

  // Left halfway: the misses so far, and in a replay the questions not yet answered (the
  // current one among them), become the review.
  void CheckLeft(bool replay, const std::vector<Miss>& review, const std::vector<Question>& asked,
                 const std::vector<Miss>& misses, int answered) {
    const QuizState& state = quiz_.State();
    const std::vector<Miss>& left = Review();
    EXPECT_FALSE(state.InProgress);
    ASSERT_GE(left.size(), misses.size());
    EXPECT_TRUE(std::equal(misses.begin(), misses.end(), left.begin()));
    if (replay) {
      std::vector<std::u16string> notReplayed = Keys(QuestionsOf(review));
      for (int at = 0; at < answered; ++at) {
        const std::vector<std::u16string> one = Keys({asked[at]});
        notReplayed.erase(std::find(notReplayed.begin(), notReplayed.end(), one[0]));
      }
      const std::vector<Miss> notAnswered(left.begin() + misses.size(), left.end());
      EXPECT_EQ(Keys(QuestionsOf(notAnswered)), notReplayed);
    } else {
      EXPECT_EQ(left.size(), misses.size());
    }
    // Leaving again changes nothing; so does a pass once the round is left.
    const std::vector<Miss> kept = left;
    const std::size_t records = test_.log.records.size(), ended = test_.log.ended.size();
    quiz_.Abandon();
    quiz_.Pass();
    EXPECT_EQ(Review(), kept);
    EXPECT_EQ(test_.log.records.size(), records);
    EXPECT_EQ(test_.log.ended.size(), ended);
    EXPECT_TRUE(view_.corrections.empty());
    CheckBounded();
  }

  void CheckBounded() {
    const QuizState& state = quiz_.State();
    const std::size_t round = QuestionsPerRound;
    EXPECT_LE(state.Misses.size(), round);
    EXPECT_LE(Review().size(), round);
    EXPECT_LE(state.AskedVerbs.size(), round);
    EXPECT_LE(state.EarlierMisses.size(), round);
    EXPECT_LE(state.Plan.questions.size(), round);
    EXPECT_LE(state.QuestionNumber, QuestionsPerRound);
    EXPECT_LE(state.Score, state.QuestionNumber);
    EXPECT_LE(view_.longestLine, 200u);
  }

  // The one record the answer just given left, after the `before` the log held.
  void CheckRecord(std::size_t before, const Question& question, std::int64_t round, bool replay,
                   std::u16string_view typed, AnswerVerdict verdict, DiagnosisKind diagnosis) {
    ASSERT_EQ(test_.log.records.size(), before + 1) << "one record for each answer";
    const AnswerRecord& record = test_.log.records.back();
    EXPECT_EQ(record.round, round);
    EXPECT_EQ(record.roundKind, replay ? RoundKind::Replay : RoundKind::Quiz);
    EXPECT_EQ(record.verb, question.verb);
    EXPECT_EQ(record.tense, question.tense);
    EXPECT_EQ(record.person, question.person);
    EXPECT_EQ(record.typed, typed);
    EXPECT_EQ(record.verdict, verdict);
    EXPECT_EQ(record.diagnosis, diagnosis);
    EXPECT_EQ(record.answeredAt, test_.clock.now);
    EXPECT_EQ(std::chrono::milliseconds(record.millisecondsToAnswer), test_.clock.now - shownAt_);
  }

  const std::vector<Miss>& Review() const { return test_.session.review; }

  Move Draw() {
    // Weights: mostly right and wrong answers, a few of everything else.
    static constexpr int weights[] = {30, 5, 5, 25, 10, 5, 5, 8, 1};
    std::discrete_distribution<int> moves(std::begin(weights), std::end(weights));
    return static_cast<Move>(moves(engine_));
  }

  std::u16string Typed(Move move, const Question& question) {
    const std::vector<std::u16string> accepted = AcceptedForms(question.answer);
    const std::u16string form = accepted.empty() ? u"x" : accepted[Below(accepted.size())];
    switch (move) {
      case Right: return form;
      case RightDecomposed: return Decomposed(form);
      case RightWithBlanks: return u" \t\u00A0" + form + u"\u3000\n";
      case Wrong:
        switch (Below(4)) {
          case 0: return form + u"z";
          case 1: return form.substr(0, form.size() - 1);
          case 2: return u"je " + form;
          default: return u"Z" + form.substr(1);
        }
      case OtherForm: {
        // Another person's form of the same tense, wrong unless it is spelled the same.
        const int person = static_cast<int>(Below(std::max(PersonCount(question.tense), 1)));
        const std::vector<std::u16string> other =
            AcceptedForms(Conjugate(question.verb, question.tense, person, true));
        return other.empty() ? form : other[0];
      }
      case Empty: return Below(2) == 0 ? u"" : u" \t\u00A0\u3000";
      default: {
        const std::u16string& hostile = hostiles_[Below(hostiles_.size())];
        switch (Below(3)) {
          case 0: return hostile;
          case 1: return form + u"\u0000"s + form;
          default: return form + hostile.substr(0, 100);
        }
      }
    }
  }

  // One seeded engine draws both the questions and the script.
  SeededRandom random_;
  std::mt19937& engine_ = random_.engine;
  TestSession test_{random_};
  RecordingView view_;
  Quiz quiz_{view_, test_.session};
  TimePoint shownAt_;
  std::vector<std::u16string> hostiles_;
};

TEST(QuizSoak, ThousandsOfRoundsKeepTheirCount) {
  const auto start = std::chrono::steady_clock::now();
  Soak soak(Seed);
  soak.Run(Rounds);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const Figures& figures = soak.figures;
  std::printf(
      "soak: %d rounds (%d quizzes, %d replays, %d left halfway), %ld questions answered "
      "(%ld right, %ld wrong, %ld passed; %ld empty answers refused, %ld hostile texts), "
      "%.1f s\n",
      figures.rounds, figures.quizzes, figures.replays, figures.abandons, figures.questions,
      figures.rights, figures.wrongs, figures.passes, figures.empties, figures.hostiles, seconds);
  EXPECT_EQ(figures.rounds, Rounds);
  // The script reaches every path: replays, rounds left halfway, passes, empty answers.
  EXPECT_GT(figures.replays, Rounds / 10);
  EXPECT_GT(figures.abandons, 10);
  EXPECT_GT(figures.emptyReviews, 0);
  EXPECT_GT(figures.passes, 0);
  EXPECT_GT(figures.empties, 0);
}

// The same seed plays the same rounds.
TEST(QuizSoak, TheSameSeedPlaysTheSameRounds) {
  Soak first(Seed + 1), second(Seed + 1);
  first.Run(100);
  second.Run(100);
  EXPECT_EQ(first.figures, second.figures);
}

}  // namespace
}  // namespace verbatelle
