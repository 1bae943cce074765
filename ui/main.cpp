// Start-up: the application object titled "Verbatelle", the start screen, then the hidden
// quiz screen; the program ends when the start screen is closed.
#include <QApplication>
#include <QIcon>

#include "quiz/clock.h"
#include "quiz/random.h"
#include "quiz/session.h"
#include "ui/unit1.h"
#include "ui/unit2.h"

#ifdef _WIN32
#include <commctrl.h>
#include <windows.h>
#endif

int main(int argc, char* argv[]) {
#ifdef _WIN32
  InitCommonControls();
#endif
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Verbatelle"));
  QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
  QApplication::setDesktopFileName(QStringLiteral("verbatelle"));

  // VERBATELLE_SEED=n draws the same questions in every quiz (demonstrations, screenshots).
  bool fixedSeed = false;
  const unsigned seed = qEnvironmentVariableIntValue("VERBATELLE_SEED", &fixedSeed);
  const std::unique_ptr<verbatelle::RandomSource> random =
      fixedSeed ? verbatelle::MakeFixedSeedRandom(seed) : verbatelle::MakeClockSeededRandom();
  // What outlives a round: chance, the time, the records and the review.
  const std::unique_ptr<verbatelle::Clock> clock = verbatelle::MakeSystemClock();
  verbatelle::Session session(*random, *clock, verbatelle::NoAnswerLog());
  verbatelle::TForm1 startScreen(session);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/verbatelle/verbatelle.png")));
  verbatelle::TForm2 quizScreen(session, &startScreen);
  verbatelle::Form1 = &startScreen;
  verbatelle::Form2 = &quizScreen;
  startScreen.AttachQuizScreen(&quizScreen);

  startScreen.show();
  const int exitCode = QApplication::exec();
  verbatelle::Form2 = nullptr;
  verbatelle::Form1 = nullptr;
  return exitCode;
}
