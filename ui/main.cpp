// Start-up: the application object titled "Verbatelle", the start screen, then the hidden
// quiz screen; the program ends when the start screen is closed. The answers go to the learner's
// store (--data-dir, VERBATELLE_DATA_DIR), or nowhere with --no-progress; --export-progress and
// --help run without a window.
#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "quiz/clock.h"
#include "quiz/random.h"
#include "ui/app.h"
#include "ui/app_options.h"
#include "ui/unit1.h"

#ifdef _WIN32
#include <commctrl.h>
#include <windows.h>
#endif

int main(int argc, char* argv[]) {
  if (verbatelle::RunsWithoutWindow(argc, argv)) return verbatelle::RunWithoutWindow(argc, argv);
#ifdef _WIN32
  InitCommonControls();
#endif
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Verbatelle"));
  QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
  QApplication::setDesktopFileName(QStringLiteral("verbatelle"));
  verbatelle::InstallQtFrench();

  QString error;
  const std::optional<verbatelle::AppOptions> options = verbatelle::ParseAppOptions(
      QApplication::arguments(), qEnvironmentVariable(verbatelle::kDataDirectoryVariable), &error);
  if (!options) {
    std::fprintf(stderr, "verbatelle: %s\n\n%s", qUtf8Printable(error),
                 qUtf8Printable(verbatelle::AppUsage()));
    return 2;
  }

  // VERBATELLE_SEED=n draws the same questions in every quiz (demonstrations, screenshots).
  bool fixedSeed = false;
  const unsigned seed = qEnvironmentVariableIntValue("VERBATELLE_SEED", &fixedSeed);
  const std::unique_ptr<verbatelle::RandomSource> random =
      fixedSeed ? verbatelle::MakeFixedSeedRandom(seed) : verbatelle::MakeClockSeededRandom();
  const std::unique_ptr<verbatelle::Clock> clock = verbatelle::MakeSystemClock();
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/verbatelle/verbatelle.png")));
  verbatelle::VerbatelleApp app(*options, *random, *clock);

  app.StartScreen().show();
  return QApplication::exec();
}
