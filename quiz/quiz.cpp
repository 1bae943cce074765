// One quiz of twenty questions: draw a person and a verb, ask the engine for the accepted
// forms, judge the typed answer, keep the score and the misses.
#include "quiz/quiz.h"

#include <algorithm>
#include <string>

#include "engine/answer.h"
#include "engine/conjugate.h"
#include "quiz/diagnose.h"
#include "quiz/judge.h"

namespace verbatelle {

namespace {

std::u16string Decimal(int number) {
  const std::string digits = std::to_string(number);
  return std::u16string(digits.begin(), digits.end());
}

std::u16string ScoreText(int score, int questionCount) {
  return u"Score : " + Decimal(score) + u"/" + Decimal(questionCount);
}

// A draw from 0 to n − 1, kept in range whatever the source returns.
int DrawBelow(RandomSource& random, int n) { return std::clamp(random.RandomBelow(n), 0, n - 1); }

}  // namespace

std::array<std::u16string, 3> SplitAnswer(std::u16string_view answer) {
  std::array<std::u16string, 3> slots;
  const std::vector<std::u16string_view> forms = SplitForms(answer);
  slots[0] = std::u16string(forms[0]);
  if (forms.size() > 1) slots[1] = std::u16string(forms[1]);
  // The third slot runs to the end of the answer: "f3/f4" stays whole.
  if (forms.size() > 2) slots[2] = std::u16string(answer.substr(forms[2].data() - answer.data()));
  return slots;
}

std::u16string StripMarks(std::u16string_view form) { return RemoveMarks(form); }

Quiz::Quiz(QuizView& view, RandomSource& random, ConjugateFunction conjugate,
           DiagnoseFunction diagnose)
    : view_(view),
      random_(random),
      conjugate_(conjugate != nullptr ? conjugate : &Conjugate),
      diagnose_(diagnose) {}

std::u16string Quiz::DiagnosisText(std::u16string_view infinitive, int tense, int person,
                                   std::u16string_view typed) {
  return Diagnose(infinitive, tense, person, typed).Text;
}

void Quiz::Start(int tense) {
  state_.ChosenTense = tense;
  StartQuiz();
}

void Quiz::StartQuiz() {
  state_.Round = RoundKind::Quiz;
  state_.QuestionNumber = 0;
  state_.Score = 0;
  state_.Misses.clear();
  state_.AskedVerbs.clear();
  state_.Review.clear();
  state_.ReplayOrder.clear();
  view_.SetTenseText(std::u16string(TenseName(state_.ChosenTense)));
  NextQuestion();
}

bool Quiz::StartReplay() {
  if (state_.Review.empty()) return false;
  // A new order: each place in turn takes one of the misses not yet placed.
  std::vector<Miss> order = std::move(state_.Review);
  for (std::size_t place = 0; place + 1 < order.size(); ++place) {
    const int left = static_cast<int>(order.size() - place);
    std::swap(order[place], order[place + DrawBelow(random_, left)]);
  }
  state_.Review.clear();
  state_.ReplayOrder = std::move(order);
  state_.Round = RoundKind::Replay;
  state_.ReplayNumber = 0;
  state_.ReplayScore = 0;
  state_.Misses.clear();
  view_.SetTenseText(std::u16string(TenseName(state_.ReplayOrder.front().question.tense)));
  NextQuestion();
  return true;
}

void Quiz::NextQuestion() {
  if (state_.Round == RoundKind::Replay) {
    const int count = static_cast<int>(state_.ReplayOrder.size());
    view_.SetScoreText(ScoreText(state_.ReplayScore, count));
    if (state_.ReplayNumber >= count) return EndRound();
    AskQuestion(state_.ReplayOrder[state_.ReplayNumber].question);
    return;
  }
  view_.SetScoreText(ScoreText(state_.Score, QuestionsPerRound));
  if (state_.QuestionNumber >= QuestionsPerRound) return EndRound();
  AskQuestion(DrawQuestion(state_.ChosenTense));
}

void Quiz::EndRound() {
  RoundEnd end;
  end.kind = state_.Round;
  end.misses = state_.Misses;
  if (state_.Round == RoundKind::Replay) {
    end.score = state_.ReplayScore;
    end.questionCount = static_cast<int>(state_.ReplayOrder.size());
    end.text = u"Révision terminée : " + Decimal(end.score) + u"/" + Decimal(end.questionCount);
  } else {
    end.score = state_.Score;
    end.questionCount = QuestionsPerRound;
    end.text = u"Fini !\nScore final : " + Decimal(end.score) + u"/" + Decimal(end.questionCount);
  }
  state_.InProgress = false;
  state_.Review = state_.Misses;
  view_.ShowRoundEnd(end);
  view_.CloseQuiz();
}

void Quiz::Abandon() {
  if (!state_.InProgress) return;
  state_.InProgress = false;
  state_.Review = state_.Misses;
  // A replay left halfway keeps the questions it has not asked again, the current one included.
  if (state_.Round == RoundKind::Replay && state_.ReplayNumber >= 1)
    state_.Review.insert(state_.Review.end(), state_.ReplayOrder.begin() + (state_.ReplayNumber - 1),
                         state_.ReplayOrder.end());
}

bool Quiz::WasAsked(std::u16string_view verb) const {
  return std::find(state_.AskedVerbs.begin(), state_.AskedVerbs.end(), verb) !=
         state_.AskedVerbs.end();
}

Question Quiz::DrawQuestion(int tense) {
  Question question;
  question.tense = tense;
  // A tense without persons still draws one, so a request outside the quiz's tenses asks once.
  question.person = DrawBelow(random_, std::max(PersonCount(tense), 1));

  // Verbs are drawn until one has a form for this person. The verbs in -er fill most of the
  // pool, so only one draw in three keeps them; even then a verb without a form ("falloir"
  // beside "je") is never kept, as no answer could be right.
  // A verb already asked in this quiz is drawn again at once, a bounded number of times.
  const auto& pool = VerbPool();
  int repeatedDraws = 0;
  for (;;) {
    question.verb = std::u16string(pool[DrawBelow(random_, static_cast<int>(pool.size()))]);
    if (WasAsked(question.verb) && repeatedDraws < MaxRepeatedVerbDraws) {
      ++repeatedDraws;
      continue;
    }
    question.answer = conjugate_(question.verb, tense, question.person, true);
    bool accepted = !question.answer.empty();
    if (question.verb.ends_with(u"er")) accepted = DrawBelow(random_, 3) == 0 && accepted;
    if (accepted) break;
    // Outside the eight quiz tenses no verb has a form: the first draw stands, unanswerable.
    if (!IsSimpleTense(tense)) break;
  }
  return question;
}

void Quiz::AskQuestion(const Question& question) {
  int& number = state_.Round == RoundKind::Replay ? state_.ReplayNumber : state_.QuestionNumber;
  ++number;
  view_.SetQuestionNumberText(u"Question n°" + Decimal(number));
  if (state_.Round == RoundKind::Quiz) state_.AskedVerbs.push_back(question.verb);
  state_.InProgress = true;

  state_.CurrentQuestion = question;
  state_.QuestionVerb = question.verb;
  state_.QuestionPerson = question.person;
  const auto forms = SplitAnswer(question.answer);
  state_.Accepted1 = StripMarks(forms[0]);
  state_.Accepted2 = StripMarks(forms[1]);
  state_.Accepted3 = StripMarks(forms[2]);

  view_.SetQuestionText(u"Conjugue-moi le verbe \" " + question.verb + u" \" à la\n" +
                        InSentence(PersonName(question.person, question.tense)) +
                        u" (" + std::u16string(PersonPronoun(question.person, question.tense)) +
                        u") STP !");
  view_.ResetAnswer();
}

void Quiz::SubmitAnswer() {
  const Question& question = state_.CurrentQuestion;
  Judgement judgement = Judge(TypeableForms(question.answer), view_.AnswerText());
  switch (judgement.verdict) {
    case Verdict::Empty:
      view_.ShowError(u"Tu dois saisir une réponse !", false, true);
      return;
    case Verdict::Right:
      view_.ShowInfo(u"Juste !");
      ++(state_.Round == RoundKind::Replay ? state_.ReplayScore : state_.Score);
      break;
    case Verdict::Wrong:
      CorrectMiss(std::move(judgement.typed), false, std::move(judgement.accepted));
      break;
  }
  NextQuestion();
}

void Quiz::Pass() {
  if (!state_.InProgress) return;
  CorrectMiss({}, true, AcceptedForms(state_.CurrentQuestion.answer));
  NextQuestion();
}

void Quiz::CorrectMiss(std::u16string typed, bool passed, std::vector<std::u16string> accepted) {
  const Question& question = state_.CurrentQuestion;
  Correction correction;
  correction.question = question;
  correction.typed = std::move(typed);
  correction.passed = passed;
  if (!passed && diagnose_ != nullptr)
    correction.diagnosis = diagnose_(question.verb, question.tense, question.person, correction.typed);
  if (!question.answer.empty())
    for (std::u16string_view form : SplitForms(question.answer)) correction.markedForms.emplace_back(form);
  correction.accepted = std::move(accepted);
  correction.text = u"Faux !\nLa réponse était : \" " + CorrectionForms(correction.accepted) + u" \" !";
  state_.Misses.push_back({question, correction.typed, passed, correction.diagnosis});
  view_.ShowCorrection(correction);
}

}  // namespace verbatelle
