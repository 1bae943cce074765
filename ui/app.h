// The program as it starts: the session, the learner's store (unless --no-progress), the start
// screen and the quiz screen, wired together. main() and the tests that drive the whole program
// build it the same way.
#pragma once

#include <memory>

#include "progress/revision_desk.h"
#include "progress/store.h"
#include "quiz/clock.h"
#include "quiz/random.h"
#include "quiz/session.h"
#include "ui/app_options.h"
#include "ui/learner.h"

namespace verbatelle {

class TForm1;
class TForm2;

// Qt's own dialogs and buttons (choosing a file, « Remplacer ? ») in French, as every screen is,
// from Debian's qt6-translations-l10n; false when the translations are not installed.
bool InstallQtFrench();

class VerbatelleApp {
 public:
  // Opens the store the options choose, backs it up when a day's copy is due, and builds both
  // screens; `random` and `clock` outlive the program.
  VerbatelleApp(const AppOptions& options, RandomSource& random, Clock& clock);
  ~VerbatelleApp();
  VerbatelleApp(const VerbatelleApp&) = delete;
  VerbatelleApp& operator=(const VerbatelleApp&) = delete;

  TForm1& StartScreen() { return *startScreen_; }
  TForm2& QuizScreen() { return *quizScreen_; }
  Session& SessionOf() { return *session_; }
  // None with --no-progress.
  ProgressStore* Store() { return store_.get(); }
  Learner* LearnerOf() { return learner_.get(); }

 private:
  std::unique_ptr<ProgressStore> store_;
  // The session's answer log over the store: « Ma révision »'s memory follows every answer.
  std::unique_ptr<RevisionDesk> desk_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<Learner> learner_;
  std::unique_ptr<TForm1> startScreen_;
  TForm2* quizScreen_ = nullptr;  // owned by the start screen
};

}  // namespace verbatelle
