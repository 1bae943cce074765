// One quiz of twenty questions: draw a person and a verb, ask the engine for the accepted
// forms, judge the typed answer, keep the score and the misses.
#include "quiz.h"

#include <algorithm>
#include <string>

#include "answer.h"
#include "conjugate.h"
#include "judge.h"

namespace verbatelle {

namespace {

std::u16string Decimal(int number) {
  const std::string digits = std::to_string(number);
  return std::u16string(digits.begin(), digits.end());
}

// The person names start with a capital ("Première personne du singulier"); the question
// uses them mid-sentence. Only the first letter is capitalised, and it is never accented.
std::u16string WithLowerCaseFirstLetter(std::u16string_view name) {
  std::u16string lowered(name);
  if (!lowered.empty() && lowered.front() >= u'A' && lowered.front() <= u'Z')
    lowered.front() = static_cast<char16_t>(lowered.front() - u'A' + u'a');
  return lowered;
}

std::u16string ScoreText(int score) {
  return u"Score : " + Decimal(score) + u"/" + Decimal(QuestionsPerRound);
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

Quiz::Quiz(QuizView& view, RandomSource& random, ConjugateFunction conjugate)
    : view_(view), random_(random), conjugate_(conjugate != nullptr ? conjugate : &Conjugate) {}

void Quiz::Start(int tense) {
  state_.ChosenTense = tense;
  StartQuiz();
}

void Quiz::StartQuiz() {
  state_.QuestionNumber = 0;
  state_.Score = 0;
  state_.Misses.clear();
  view_.SetTenseText(std::u16string(TenseName(state_.ChosenTense)));
  NextQuestion();
}

void Quiz::NextQuestion() {
  view_.SetScoreText(ScoreText(state_.Score));
  if (state_.QuestionNumber >= QuestionsPerRound) {
    RoundEnd end;
    end.score = state_.Score;
    end.questionCount = QuestionsPerRound;
    end.misses = state_.Misses;
    end.text = u"Fini !\nScore final : " + Decimal(state_.Score) + u"/" + Decimal(QuestionsPerRound);
    view_.ShowRoundEnd(end);
    view_.CloseQuiz();
    return;
  }
  AskQuestion(DrawQuestion(state_.ChosenTense));
}

Question Quiz::DrawQuestion(int tense) {
  Question question;
  question.tense = tense;
  // A tense without persons still draws one, so a request outside the quiz's tenses asks once.
  question.person = DrawBelow(random_, std::max(PersonCount(tense), 1));

  // Verbs are drawn until one has a form for this person. The verbs in -er fill most of the
  // pool, so only one draw in three keeps them; even then a verb without a form ("falloir"
  // beside "je") is never kept, as no answer could be right.
  const auto& pool = VerbPool();
  for (;;) {
    question.verb = std::u16string(pool[DrawBelow(random_, static_cast<int>(pool.size()))]);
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
  ++state_.QuestionNumber;
  view_.SetQuestionNumberText(u"Question n°" + Decimal(state_.QuestionNumber));

  state_.CurrentQuestion = question;
  state_.QuestionVerb = question.verb;
  state_.QuestionPerson = question.person;
  const auto forms = SplitAnswer(question.answer);
  state_.Accepted1 = StripMarks(forms[0]);
  state_.Accepted2 = StripMarks(forms[1]);
  state_.Accepted3 = StripMarks(forms[2]);

  view_.SetQuestionText(u"Conjugue-moi le verbe \" " + question.verb + u" \" à la\n" +
                        WithLowerCaseFirstLetter(PersonName(question.person, question.tense)) +
                        u" (" + std::u16string(PersonPronoun(question.person, question.tense)) +
                        u") STP !");
  view_.ResetAnswer();
}

void Quiz::SubmitAnswer() {
  const Question& question = state_.CurrentQuestion;
  Judgement judgement = Judge(question.answer, view_.AnswerText());
  switch (judgement.verdict) {
    case Verdict::Empty:
      view_.ShowError(u"Tu dois saisir une réponse !", false, true);
      return;
    case Verdict::Right:
      view_.ShowInfo(u"Juste !");
      ++state_.Score;
      break;
    case Verdict::Wrong: {
      state_.Misses.push_back({question, judgement.typed});
      Correction correction;
      correction.question = question;
      correction.typed = std::move(judgement.typed);
      if (!question.answer.empty())
        for (std::u16string_view form : SplitForms(question.answer))
          correction.markedForms.emplace_back(form);
      correction.accepted = std::move(judgement.accepted);
      correction.text =
          u"Faux !\nLa réponse était : \" " + CorrectionForms(correction.accepted) + u" \" !";
      view_.ShowCorrection(correction);
      break;
    }
  }
  NextQuestion();
}

}  // namespace verbatelle
