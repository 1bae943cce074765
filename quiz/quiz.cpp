// One quiz of twenty questions: draw a person and a verb, ask the engine for the accepted
// forms, judge the typed answer, keep the score.
#include "quiz.h"

#include <algorithm>
#include <string>

#include "conjugate.h"

namespace verbatelle {

namespace {

constexpr int QuestionsPerQuiz = 20;

std::u16string Decimal(int number) {
  const std::string digits = std::to_string(number);
  return std::u16string(digits.begin(), digits.end());
}

// Blanks and control characters, everything up to U+0020.
bool IsBlank(char16_t letter) { return letter <= u' '; }

std::u16string Trimmed(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return std::u16string(text);
}

// The person names start with a capital ("Première personne du singulier"); the question
// uses them mid-sentence. Only the first letter is capitalised, and it is never accented.
std::u16string WithLowerCaseFirstLetter(std::u16string_view name) {
  std::u16string lowered(name);
  if (!lowered.empty() && lowered.front() >= u'A' && lowered.front() <= u'Z')
    lowered.front() = static_cast<char16_t>(lowered.front() - u'A' + u'a');
  return lowered;
}

// The tenses the start screen offers: présent to impératif, the simple ones.
bool IsQuizTense(int tense) { return tense >= 0 && tense <= 14 && tense % 2 == 0; }

// A draw from 0 to n − 1, kept in range whatever the source returns.
int DrawBelow(RandomSource& random, int n) { return std::clamp(random.RandomBelow(n), 0, n - 1); }

}  // namespace

std::array<std::u16string, 3> SplitAnswer(std::u16string_view answer) {
  std::array<std::u16string, 3> forms;
  const size_t first = answer.find(u'/');
  if (first == std::u16string_view::npos) {
    forms[0] = std::u16string(answer);
    return forms;
  }
  forms[0] = std::u16string(answer.substr(0, first));
  const std::u16string_view rest = answer.substr(first + 1);
  const size_t second = rest.find(u'/');
  if (second == std::u16string_view::npos) {
    forms[1] = std::u16string(rest);
    return forms;
  }
  forms[1] = std::u16string(rest.substr(0, second));
  forms[2] = std::u16string(rest.substr(second + 1));  // "f3/f4" stays whole
  return forms;
}

std::u16string StripMarks(std::u16string_view form) {
  std::u16string stripped;
  stripped.reserve(form.size());
  for (char16_t letter : form)
    if (letter != u'!' && letter != u'?') stripped += letter;
  return stripped;
}

Quiz::Quiz(QuizView& view, RandomSource& random, ConjugateFunction conjugate)
    : view_(view), random_(random), conjugate_(conjugate != nullptr ? conjugate : &Conjugate) {}

void Quiz::StartQuiz() {
  state_.QuestionNumber = 0;
  state_.Score = 0;
  view_.SetTenseText(std::u16string(TenseName(state_.ChosenTense)));
  NextQuestion();
}

void Quiz::NextQuestion() {
  view_.SetScoreText(u"Score : " + Decimal(state_.Score) + u"/20");
  if (state_.QuestionNumber >= QuestionsPerQuiz) {
    view_.ShowInfo(u"Fini !\nScore final : " + Decimal(state_.Score) + u"/20");
    view_.CloseQuiz();
    return;
  }
  ++state_.QuestionNumber;
  view_.SetQuestionNumberText(u"Question n°" + Decimal(state_.QuestionNumber));

  const int tense = state_.ChosenTense;
  state_.QuestionPerson = DrawBelow(random_, tense == 14 ? 3 : 6);

  // Verbs are drawn until one has a form for this person. The verbs in -er fill most of the
  // pool, so only one draw in three keeps them; even then a verb without a form ("falloir"
  // beside "je") is never kept, as no answer could be right.
  const auto& pool = VerbPool();
  std::u16string answer;
  for (;;) {
    state_.QuestionVerb = std::u16string(pool[DrawBelow(random_, static_cast<int>(pool.size()))]);
    answer = conjugate_(state_.QuestionVerb, tense, state_.QuestionPerson, true);
    bool accepted = !answer.empty();
    if (state_.QuestionVerb.ends_with(u"er")) accepted = DrawBelow(random_, 3) == 0 && !answer.empty();
    if (accepted) break;
    // Outside the eight quiz tenses no verb has a form: the first draw stands, unanswerable.
    if (!IsQuizTense(tense)) break;
  }

  const auto forms = SplitAnswer(answer);
  state_.Accepted1 = StripMarks(forms[0]);
  state_.Accepted2 = StripMarks(forms[1]);
  state_.Accepted3 = StripMarks(forms[2]);

  view_.SetQuestionText(u"Conjugue-moi le verbe \" " + state_.QuestionVerb + u" \" à la\n" +
                        WithLowerCaseFirstLetter(PersonName(state_.QuestionPerson, tense)) + u" (" +
                        std::u16string(PersonPronoun(state_.QuestionPerson, tense)) + u") STP !");
  view_.ResetAnswer();
}

void Quiz::SubmitAnswer() {
  const std::u16string typed = Trimmed(view_.AnswerText());
  if (typed.empty()) {
    view_.ShowError(u"Tu dois saisir une réponse !", false, true);
    return;
  }
  if (typed == state_.Accepted1 || typed == state_.Accepted2 || typed == state_.Accepted3) {
    view_.ShowInfo(u"Juste !");
    ++state_.Score;
  } else {
    std::u16string correction;
    if (Trimmed(state_.Accepted2).empty())
      correction = state_.Accepted1;
    else if (Trimmed(state_.Accepted3).empty())
      correction = state_.Accepted1 + u" ou " + state_.Accepted2;
    else
      correction = state_.Accepted1 + u" ou " + state_.Accepted2 + u" ou " + state_.Accepted3;
    view_.ShowInfo(u"Faux !\nLa réponse était : \" " + correction + u" \" !");
  }
  NextQuestion();
}

}  // namespace verbatelle
