// One quiz of twenty questions: draw a person and a verb, ask the engine for the accepted
// forms, judge the typed answer, keep the score and the misses.
#include "quiz/quiz.h"

#include <algorithm>
#include <string>

#include "conjugator/conjugation_table.h"
#include "conjugator/reflexive.h"
#include "engine/answer.h"
#include "engine/conjugate.h"
#include "quiz/answer_forms.h"
#include "quiz/diagnose.h"
#include "quiz/judge.h"
#include "quiz/sentences.h"
#include "quiz/typing.h"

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

AnswerExample AnswerExampleIn(int tense) {
  if (PersonCount(tense) != 6) tense = Tense::Present;
  const TenseRows rows = ConjugationRows(u"contenir", tense, true);
  if (rows.rows.empty() || rows.rows.front().forms.empty()) return {u"je contiens", u"contiens"};
  return {rows.rows.front().line, rows.rows.front().forms.front().text};
}

Quiz::Quiz(QuizView& view, Session& session, ConjugateFunction conjugate, DiagnoseFunction diagnose)
    : view_(view),
      session_(session),
      conjugate_(conjugate != nullptr ? conjugate : &Conjugate),
      diagnose_(diagnose),
      plan_(WrittenQuiz(Tense::Present)) {
  round_.Plan = plan_;
}

Diagnosis Quiz::DefaultDiagnosis(std::u16string_view infinitive, int tense, int person,
                                 std::u16string_view typed, PronominalAsking asking) {
  return Diagnose(infinitive, tense, person, typed, true, asking);
}

bool Quiz::Start(RoundPlan plan) {
  SetPlan(std::move(plan));
  return StartQuiz();
}

bool Quiz::StartQuiz() {
  if (!plan_.IsPlayable()) return false;
  // A round started over another is left, as far as the records go.
  if (round_.InProgress)
    session_.log.EndRound(round_.Id, round_.Score, false, session_.clock.Now());
  round_ = Round{};
  round_.Plan = plan_;
  round_.EarlierMisses = std::move(session_.review);
  session_.review.clear();
  session_.lastPlan = plan_;
  round_.Id =
      session_.log.BeginRound({plan_.kind, PlanText(plan_), plan_.Length(), session_.clock.Now()});
  view_.ShowPlan(plan_);
  // One tense, or a fixed list, names its tense before the first question; a question in
  // another tense names its own when it is asked.
  const std::vector<int>& tenses = plan_.tenses;
  shownTense_ = !plan_.questions.empty() ? plan_.questions.front().tense
                : tenses.size() == 1     ? tenses.front()
                                         : -1;
  round_.ChosenTense = shownTense_ >= 0 ? shownTense_ : tenses.front();
  if (!plan_.namesTense)
    view_.SetTenseText(std::u16string(TenseToFindText));
  else if (shownTense_ >= 0)
    view_.SetTenseText(std::u16string(TenseName(shownTense_)));
  NextQuestion();
  return true;
}

bool Quiz::StartReplay() {
  if (session_.review.empty()) return false;
  return Start(ReplayPlan(session_.review, session_.random));
}

void Quiz::NextQuestion() {
  const RoundPlan& plan = round_.Plan;
  view_.SetScoreText(ScoreText(round_.Score, plan.Length()));
  if (round_.QuestionNumber >= plan.Length()) return EndRound();
  if (plan.questions.empty()) return AskQuestion(DrawQuestion(plan));
  const PlannedQuestion& planned = plan.questions[round_.QuestionNumber];
  AskQuestion({planned.verb, planned.tense, planned.person,
               AnswerOf(planned.verb, planned.tense, planned.person), planned.sentence});
}

void Quiz::EndRound() {
  RoundEnd end;
  end.kind = round_.Plan.kind;
  end.misses = round_.Misses;
  end.score = round_.Score;
  end.questionCount = round_.Plan.Length();
  end.text = round_.Plan.EndText(end.score);
  round_.InProgress = false;
  session_.review = round_.Misses;
  session_.log.EndRound(round_.Id, round_.Score, true, session_.clock.Now());
  view_.ShowRoundEnd(end);
  view_.CloseQuiz();
}

void Quiz::Abandon() {
  if (!round_.InProgress) return;
  round_.InProgress = false;
  session_.review = round_.Misses;
  // Earlier misses asked again and left before they were answered go back to the review, the
  // current one included.
  const std::vector<PlannedQuestion>& questions = round_.Plan.questions;
  for (std::size_t at = std::max(round_.QuestionNumber, 1) - 1; at < questions.size(); ++at) {
    const PlannedQuestion& planned = questions[at];
    const auto earlier = std::find_if(
        round_.EarlierMisses.begin(), round_.EarlierMisses.end(), [&](const Miss& miss) {
          return miss.question.verb == planned.verb && miss.question.tense == planned.tense &&
                 miss.question.person == planned.person;
        });
    if (earlier != round_.EarlierMisses.end()) session_.review.push_back(*earlier);
  }
  session_.log.EndRound(round_.Id, round_.Score, false, session_.clock.Now());
}

std::u16string Quiz::AnswerOf(std::u16string_view verb, int tense, int person) const {
  const VerbEntry entry = QuestionEntry(verb);
  if (entry.infinitive == verb) return conjugate_(verb, tense, person, true);
  return PronominalAnswer(entry.infinitive, tense, person, true);
}

bool Quiz::WasAsked(std::u16string_view verb) const {
  return std::find(round_.AskedVerbs.begin(), round_.AskedVerbs.end(), verb) !=
         round_.AskedVerbs.end();
}

Question Quiz::DrawQuestion(const RoundPlan& plan) {
  RandomSource& random = session_.random;
  Question question;
  if (plan.tenses.empty() || plan.verbs.empty()) return question;
  // Several tenses: one is drawn for each question, before the person.
  question.tense = plan.tenses.size() == 1
                       ? plan.tenses.front()
                       : plan.tenses[DrawBelow(random, static_cast<int>(plan.tenses.size()))];
  const int tense = question.tense;
  // A tense without persons still draws one, so a request outside the quiz's tenses asks once.
  question.person = DrawBelow(random, std::max(PersonCount(tense), 1));

  // Verbs are drawn until one has a form for this person. By the written rule, the verbs in -er,
  // which fill most of the pool, are kept on one draw in three only; even then a verb without a
  // form ("falloir" beside "je") is never kept, as no answer could be right.
  // Unless the plan lets verbs repeat, a verb already asked in the round is drawn again at once,
  // a bounded number of times.
  const std::vector<std::u16string>& verbs = plan.verbs;
  int repeatedDraws = 0;
  for (;;) {
    question.verb = verbs[DrawBelow(random, static_cast<int>(verbs.size()))];
    if (!plan.verbsMayRepeat && WasAsked(question.verb) && repeatedDraws < MaxRepeatedVerbDraws) {
      ++repeatedDraws;
      continue;
    }
    question.answer = AnswerOf(question.verb, tense, question.person);
    bool accepted = !question.answer.empty();
    if (plan.drawing == DrawingRule::Written && question.verb.ends_with(u"er"))
      accepted = DrawBelow(random, 3) == 0 && accepted;
    // Drawn evenly, a verb is kept only when the question has a form a learner can type.
    if (plan.drawing == DrawingRule::Even)
      accepted = !QuestionForms(question.verb, tense, question.person).empty();
    if (accepted) break;
    // In a tense where no verb has a form the first draw stands, unanswerable.
    if (!HasForms(tense)) break;
  }
  return question;
}

void Quiz::AskQuestion(const Question& question) {
  ++round_.QuestionNumber;
  view_.SetQuestionNumberText(u"Question n°" + Decimal(round_.QuestionNumber));
  if (round_.Plan.namesTense && question.tense != shownTense_) {
    shownTense_ = question.tense;
    view_.SetTenseText(std::u16string(TenseName(question.tense)));
  }
  round_.AskedVerbs.push_back(question.verb);
  round_.InProgress = true;

  round_.ChosenTense = question.tense;
  round_.CurrentQuestion = question;
  round_.QuestionVerb = question.verb;
  round_.QuestionPerson = question.person;
  const auto forms = SplitAnswer(question.answer);
  round_.Accepted1 = StripMarks(forms[0]);
  round_.Accepted2 = StripMarks(forms[1]);
  round_.Accepted3 = StripMarks(forms[2]);

  // A pronominal verb is named with its pronoun: « se souvenir », « se taire ».
  const PronominalAsking asking = round_.Plan.reflexivePronoun;
  const std::u16string verbName = QuestionVerbName(question.verb, asking);
  view_.SetQuestionText(AskedText(
      question, u"Conjugue-moi le verbe \" " + verbName + u" \" à la\n" +
                    InSentence(PersonName(question.person, question.tense)) + u" (" +
                    std::u16string(PersonPronoun(question.person, question.tense)) + u") STP !"));
  // Several words to a right form (« suis allé », « me souviens »), or a plan that keeps them in
  // every tense: the box keeps one blank between them.
  view_.SetAnswerBlanks(round_.Plan.blanks == BlanksKept::BetweenWords
                            ? AnswerBlanks::BetweenWords
                            : AnswerBlanksFor(AskedForms(question, asking).All()));
  view_.SetAnswerExample(
      AnswerExampleIn(round_.Plan.hint == HintTense::Question ? question.tense : Tense::Present));
  view_.ResetAnswer();
  round_.QuestionShownAt = session_.clock.Now();
}

void Quiz::Record(AnswerVerdict verdict, const std::u16string& typed, DiagnosisKind diagnosis) {
  const Question& question = round_.CurrentQuestion;
  AnswerRecord record;
  record.round = round_.Id;
  record.roundKind = round_.Plan.kind;
  record.verb = question.verb;
  record.tense = question.tense;
  record.person = question.person;
  record.typed = typed;
  record.verdict = verdict;
  record.diagnosis = diagnosis;
  record.answeredAt = session_.clock.Now();
  record.millisecondsToAnswer =
      std::max<std::int64_t>((record.answeredAt - round_.QuestionShownAt).count(), 0);
  record.sentence = question.sentence;
  session_.log.RecordAnswer(record);
}

void Quiz::SubmitAnswer() {
  if (!round_.InProgress) return;
  const Question& question = round_.CurrentQuestion;
  Judgement judgement = JudgeAsked(question, view_.AnswerText(), round_.Plan.reflexivePronoun);
  switch (judgement.verdict) {
    case Verdict::Empty: view_.ShowError(u"Tu dois saisir une réponse !", false, true); return;
    case Verdict::Right:
      Record(AnswerVerdict::Right, judgement.typed, DiagnosisKind::None);
      if (round_.Plan.rightAnswer == RightAnswerShown::InMessage)
        view_.ShowInfo(u"Juste !");
      else
        view_.ShowRightAnswer(judgement);
      ++round_.Score;
      break;
    case Verdict::Wrong:
      CorrectMiss(std::move(judgement.typed), false, std::move(judgement.accepted));
      break;
  }
  NextQuestion();
}

void Quiz::Pass() {
  if (!round_.InProgress) return;
  const Question& question = round_.CurrentQuestion;
  CorrectMiss({}, true, AskedForms(question, round_.Plan.reflexivePronoun).shown);
  NextQuestion();
}

void Quiz::CorrectMiss(std::u16string typed, bool passed, std::vector<std::u16string> accepted) {
  const Question& question = round_.CurrentQuestion;
  Correction correction;
  correction.question = question;
  correction.typed = std::move(typed);
  correction.passed = passed;
  if (!passed) {
    Diagnosis diagnosis =
        DiagnoseAsked(question, correction.typed, round_.Plan.reflexivePronoun, diagnose_);
    correction.diagnosis = std::move(diagnosis.Text);
    correction.diagnosisKind = diagnosis.Kind;
  }
  if (!question.answer.empty())
    for (std::u16string_view form : SplitForms(question.answer))
      correction.markedForms.emplace_back(form);
  correction.accepted = std::move(accepted);
  const bool answerOnly = passed && round_.Plan.pass == PassShown::AnswerOnly;
  correction.text = (answerOnly ? u"" : u"Faux !\n") + std::u16string(u"La réponse était : \" ") +
                    CorrectionForms(correction.accepted) + u" \" !";
  correction.sentence = CompletedText(question);
  correction.table = CorrectionTableFor(question, correction.typed, AskedReflexive(question));
  Record(passed ? AnswerVerdict::Passed : AnswerVerdict::Wrong, correction.typed,
         correction.diagnosisKind);
  round_.Misses.push_back(
      {question, correction.typed, passed, correction.diagnosis, correction.diagnosisKind});
  view_.ShowCorrection(correction);
}

}  // namespace verbatelle
