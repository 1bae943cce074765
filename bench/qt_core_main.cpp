// The main of a benchmark over the learner's store: a Qt core application, and QStandardPaths in
// test mode so that no benchmark touches a real learner's data.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QStandardPaths>

int main(int argc, char** argv) {
  QStandardPaths::setTestModeEnabled(true);
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
