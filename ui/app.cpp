#include "ui/app.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/progress_window.h"
#include "ui/unit1.h"
#include "ui/unit2.h"

namespace verbatelle {

bool InstallQtFrench() {
  auto* french = new QTranslator(QCoreApplication::instance());
  if (!french->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                    QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete french;
    return false;
  }
  return QCoreApplication::installTranslator(french);
}

VerbatelleApp::VerbatelleApp(const AppOptions& options, RandomSource& random, Clock& clock)
    : store_(OpenProgressStore(options)) {
  if (store_) {
    store_->BackUpInBackground();
    // The same-day rule counts the learner's own days.
    RevisionSettings settings;
    settings.utcOffset = LocalUtcOffset();
    desk_ = std::make_unique<RevisionDesk>(*store_, DefaultRevisionScope(), settings);
    // A long log is read while the start screen is drawn.
    desk_->ReadMemoryLater();
  }
  session_ = std::make_unique<Session>(random, clock,
                                       desk_ ? static_cast<AnswerLog&>(*desk_) : NoAnswerLog());
  if (desk_) learner_ = std::make_unique<Learner>(*session_, *desk_);
  // « Revoir mes erreurs » comes back as the last session left it.
  if (learner_) session_->review = learner_->MissesToReview();
  startScreen_ = std::make_unique<TForm1>(*session_);
  quizScreen_ = new TForm2(*session_, startScreen_.get());
  startScreen_->AttachQuizScreen(quizScreen_);
  if (learner_) startScreen_->AttachLearner(learner_.get());
  Form1 = startScreen_.get();
  Form2 = quizScreen_;
}

VerbatelleApp::~VerbatelleApp() {
  // The store outlives the screens: it no longer calls on the start screen once that is gone.
  if (store_) store_->SetMessageListener({});
  Form2 = nullptr;
  Form1 = nullptr;
  startScreen_.reset();
}

}  // namespace verbatelle
