// The quiz screen as a test sees it: every call recorded in order, as "kind:text", beside the
// data of each correction and round end, so a test reads what the learner saw.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/conjugate.h"
#include "quiz/quiz.h"

namespace verbatelle {

class RecordingView : public QuizView {
 public:
  // What the learner has typed in the answer box.
  std::u16string answer;
  // Every call, in order: "tense:…", "score:…", "number:…", "question:…", "reset",
  // "info:…", "right:…" (a right answer told beside it), "error:… beep", "close".
  std::vector<std::string> events;
  // The plain messages, corrections and round ends included (their texts, as the default
  // drawing shows them).
  std::vector<std::string> infos;
  std::vector<Correction> corrections;
  std::vector<RoundEnd> ends;
  std::vector<RoundPlan> plans;
  // The last text of each line.
  std::string number, score, tense, question;
  int errors = 0;
  int closes = 0;
  // The longest line the quiz set on the screen.
  std::size_t longestLine = 0;
  // How the answer box keeps blanks for the question asked.
  AnswerBlanks blanks = AnswerBlanks::None;
  // The example under the answer box for the question asked.
  AnswerExample example;

  void SetQuestionNumberText(const std::u16string& text) override { number = Line("number", text); }
  void SetScoreText(const std::u16string& text) override { score = Line("score", text); }
  void SetTenseText(const std::u16string& text) override { tense = Line("tense", text); }
  void SetQuestionText(const std::u16string& text) override { question = Line("question", text); }
  std::u16string AnswerText() override { return answer; }
  void SetAnswerBlanks(AnswerBlanks kept) override { blanks = kept; }
  void SetAnswerExample(const AnswerExample& shown) override { example = shown; }
  void ResetAnswer() override { events.push_back("reset"); }
  void ShowInfo(const std::u16string& text) override {
    events.push_back("info:" + ToUtf8(text));
    infos.push_back(ToUtf8(text));
  }
  void ShowRightAnswer(const Judgement& judgement) override {
    events.push_back("right:" + ToUtf8(judgement.typed));
  }
  void ShowCorrection(const Correction& correction) override {
    corrections.push_back(correction);
    QuizView::ShowCorrection(correction);
  }
  void ShowRoundEnd(const RoundEnd& end) override {
    ends.push_back(end);
    QuizView::ShowRoundEnd(end);
  }
  void ShowPlan(const RoundPlan& plan) override { plans.push_back(plan); }
  void ShowError(const std::u16string& message, bool fatal, bool beep) override {
    ++errors;
    events.push_back("error:" + ToUtf8(message) + (fatal ? " fatal" : "") + (beep ? " beep" : ""));
  }
  void CloseQuiz() override {
    events.push_back("close");
    ++closes;
  }

  // The text of the last call of `kind`, "(none)" when there was none.
  std::string Last(const std::string& kind) const {
    for (auto event = events.rbegin(); event != events.rend(); ++event)
      if (event->starts_with(kind + ":")) return event->substr(kind.size() + 1);
    return "(none)";
  }

  // Forgets what was shown (not the lines nor the longest one), for a test that looks after
  // each answer.
  void Clear() {
    events.clear();
    infos.clear();
    corrections.clear();
    ends.clear();
    plans.clear();
    errors = closes = 0;
  }

 private:
  std::string Line(const std::string& kind, const std::u16string& text) {
    longestLine = std::max(longestLine, text.size());
    events.push_back(kind + ":" + ToUtf8(text));
    return ToUtf8(text);
  }
};

}  // namespace verbatelle
