// The quiz: rounds of questions run from a plan (the written quiz is twenty questions in one
// tense), answers checked against the engine. No toolkit here: the screen is reached only
// through QuizView; chance, the time and the records only through the session.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/conjugate.h"
#include "quiz/answer_log.h"
#include "quiz/diagnose.h"
#include "quiz/judge.h"
#include "quiz/question.h"
#include "quiz/random.h"
#include "quiz/review.h"
#include "quiz/round_plan.h"
#include "quiz/session.h"
#include "quiz/typing.h"

namespace verbatelle {

// Everything a wrong answer's correction may show.
struct Correction {
  Question question;
  std::u16string typed;  // trimmed; empty when the learner passed
  bool passed = false;
  std::vector<std::u16string> markedForms;  // the answer's forms with their marks: "naît", "?nait"
  std::vector<std::u16string> accepted;     // the forms a learner may type, marks removed
  // "Faux !\nLa réponse était : \" naît ou nait \" !"
  std::u16string text;
  // What went wrong, in one French sentence; empty when nothing particular was found.
  std::u16string diagnosis;
  DiagnosisKind diagnosisKind = DiagnosisKind::None;
  // The verb's table in the question's tense, the asked row marked and the typed form placed.
  CorrectionTable table;
  // For a question asked in a sentence, the sentence completed with the right form.
  std::u16string sentence;
};

// The end of a round.
struct RoundEnd {
  RoundKind kind = RoundKind::Quiz;  // the plan's
  int score = 0;
  int questionCount = QuestionsPerRound;
  std::vector<Miss> misses;  // in the order they were asked
  // The plan's end text with its numbers: "Fini !\nScore final : 15/20", "Révision terminée : 2/3"
  std::u16string text;
};

// The example under the answer box: a form written with its pronoun, then as the learner types
// it: « je contiens », « contiens ».
struct AnswerExample {
  std::u16string withPronoun;
  std::u16string typed;
  bool operator==(const AnswerExample&) const = default;
};

// « contenir » in `tense`, person je: « j'ai contenu », « ai contenu » in the passé composé,
// « que je contienne », « contienne » in the subjonctif; the présent's in a tense without « je »
// (the impératif, the participles).
AnswerExample AnswerExampleIn(int tense);

// What the quiz needs from its screen. Texts are UTF-16, as the engine's and Qt's are.
class QuizView {
 public:
  virtual ~QuizView() = default;
  virtual void SetQuestionNumberText(const std::u16string& text) = 0;
  virtual void SetScoreText(const std::u16string& text) = 0;
  virtual void SetTenseText(const std::u16string& text) = 0;
  virtual void SetQuestionText(const std::u16string& text) = 0;
  virtual std::u16string AnswerText() = 0;
  virtual void ResetAnswer() = 0;
  // How the answer box keeps blanks for the question being asked, set before ResetAnswer:
  // none in a one-word answer, one between words in « suis allé » or « me souviens ».
  virtual void SetAnswerBlanks(AnswerBlanks blanks) { (void)blanks; }
  // The example under the answer box, set before ResetAnswer. Nothing by default.
  virtual void SetAnswerExample(const AnswerExample& example) { (void)example; }
  // Modal: returns when the learner has dismissed the message.
  virtual void ShowInfo(const std::u16string& text) = 0;
  // A right answer told beside it while the next question is asked, not modal: the plans
  // other than the written quiz's. Nothing by default.
  virtual void ShowRightAnswer(const Judgement& judgement) { (void)judgement; }
  // A wrong answer's correction, modal; by default its text in the plain message.
  virtual void ShowCorrection(const Correction& correction) { ShowInfo(correction.text); }
  // The end of a round, modal; by default its text in the plain message.
  virtual void ShowRoundEnd(const RoundEnd& end) { ShowInfo(end.text); }
  // A round starts on `plan`, before its first question: a screen may show the plan's name.
  virtual void ShowPlan(const RoundPlan& plan) { (void)plan; }
  virtual void ShowError(const std::u16string& message, bool fatal, bool beep) = 0;
  // Closes the quiz screen with a positive result once the running handler has returned.
  virtual void CloseQuiz() = 0;
};

// One round as it stands: its plan, its id in the records, and the quiz state under its
// written names, which always describe the round being asked.
struct Round {
  RoundPlan Plan;
  std::int64_t Id = 0;  // the id AnswerLog::BeginRound gave

  int ChosenTense = Tense::Present;  // the tense of the question asked
  int QuestionNumber = 0;            // 0 before the first question, then 1 to the plan's length
  int Score = 0;
  std::u16string QuestionVerb;
  int QuestionPerson = 0;
  // The first three forms of the answer, marks removed, as the question's record keeps them;
  // the judging runs over every form of CurrentQuestion's answer.
  std::u16string Accepted1, Accepted2, Accepted3;
  Question CurrentQuestion;
  TimePoint QuestionShownAt;

  // The questions of this round answered wrongly or passed.
  std::vector<Miss> Misses;
  // The verbs asked in this round.
  std::vector<std::u16string> AskedVerbs;
  // The review this round took over when it started: a fixed list of earlier misses left
  // halfway gives back those it had not asked again.
  std::vector<Miss> EarlierMisses;
  // From the first question of the round to its end or its abandon.
  bool InProgress = false;
};

// The written name of the quiz state.
using QuizState = Round;

// The tense line of a round whose plan does not name the tense (a round of sentences).
inline constexpr std::u16string_view TenseToFindText = u"Quel temps ? À toi de le trouver";

// The 448 infinitives the questions are drawn from, in their stored order.
const std::array<std::u16string_view, 448>& VerbPool();

// The first three forms of an answer string: "f1/f2/f3/f4" → ("f1", "f2", "f3/f4").
std::array<std::u16string, 3> SplitAnswer(std::u16string_view answer);

// The form without its "!" and "?" marks.
std::u16string StripMarks(std::u16string_view form);

// The rounds of one quiz screen, bound to the screen and to the session that outlive them.
class Quiz {
 public:
  // The engine call behind each question: the real Conjugate, or a stand-in with the same shape.
  using ConjugateFunction = std::u16string (*)(std::u16string_view infinitive, int tense,
                                               int person, bool sense);
  // What went wrong in a wrong answer (None and no text when nothing applies).
  using DiagnoseFunction = Diagnosis (*)(std::u16string_view infinitive, int tense, int person,
                                         std::u16string_view typed, PronominalAsking asking);

  Quiz(QuizView& view, Session& session, ConjugateFunction conjugate = &Conjugate,
       DiagnoseFunction diagnose = &DefaultDiagnosis);

  // The diagnosis the quiz gives by default: Diagnose in the usual sense.
  static Diagnosis DefaultDiagnosis(std::u16string_view infinitive, int tense, int person,
                                    std::u16string_view typed, PronominalAsking asking);

  // The round being asked, or the last one.
  const Round& State() const { return round_; }
  const Round& CurrentRound() const { return round_; }
  Session& CurrentSession() { return session_; }

  // The plan StartQuiz starts; the written quiz in the présent until one is set.
  void SetPlan(RoundPlan plan) { plan_ = std::move(plan); }
  const RoundPlan& Plan() const { return plan_; }

  // The quiz screen was shown: a new round of the plan set (a round still in progress ends in
  // the records as left). The round takes the session's review over, is logged, shows the plan
  // and the tense, and asks its first question. False, and nothing asked, when the plan cannot
  // be played.
  bool StartQuiz();
  // SetPlan, then StartQuiz.
  bool Start(RoundPlan plan);
  // The written quiz in `tense`.
  bool Start(int tense) { return Start(WrittenQuiz(tense)); }
  // Asks the session's review again, in a new order drawn from the random source; false, and
  // nothing asked, when the review is empty.
  bool StartReplay();

  // The learner confirmed an answer (OK button or Enter).
  void SubmitAnswer();
  // "Je ne sais pas": a miss, corrected as a wrong answer is, then the next question.
  void Pass();
  // The learner left the round before its end: the misses so far (and, for a fixed list of
  // earlier misses, those not yet asked again, the current one included) become the review.
  // Nothing happens once the round is over.
  void Abandon();

  // A tense (drawn when the plan has several), a person, then verbs until one is kept, by the
  // plan's drawing rule; draws from the random source only. Unless the plan lets verbs repeat,
  // a verb already asked in the round is drawn again, up to MaxRepeatedVerbDraws times. A plan
  // without tenses or verbs draws nothing and gives an empty question.
  Question DrawQuestion(const RoundPlan& plan);
  static constexpr int MaxRepeatedVerbDraws = 1000;
  // Puts `question` to the learner as the next question of the round.
  void AskQuestion(const Question& question);

 private:
  void NextQuestion();
  void EndRound();
  void Record(AnswerVerdict verdict, const std::u16string& typed, DiagnosisKind diagnosis);
  void CorrectMiss(std::u16string typed, bool passed, std::vector<std::u16string> accepted);
  bool WasAsked(std::u16string_view verb) const;
  // The answer string of a question: the engine's, or, for a verb named with its pronoun
  // ("se taire"), the pronominal verb's, with "être" in the compound tenses.
  std::u16string AnswerOf(std::u16string_view verb, int tense, int person) const;

  QuizView& view_;
  Session& session_;
  ConjugateFunction conjugate_;
  DiagnoseFunction diagnose_;
  RoundPlan plan_;
  Round round_;
  int shownTense_ = -1;
};

}  // namespace verbatelle
