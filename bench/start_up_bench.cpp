// What the learner's store adds to the program's start-up: opening progress.sqlite and counting
// « Ma révision »'s forms due for the start screen, on an empty store and on one of 100,000
// answers over about 2,000 forms. The store is written once, on a memory-backed folder when
// there is one, then opened again at each iteration.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

#include "progress/form_state.h"
#include "progress/store.h"
#include "quiz/random.h"
#include "tests/support/test_session.h"
#include "ui/app.h"
#include "ui/learner.h"
#include "ui/unit1.h"
// After the memory model's Attempt, which its answer-making function of that name hides.
#include "tests/support/practice.h"

namespace verbatelle {
namespace {

const TimePoint Now = At(2026, 12, 17, 10, 0);

std::unique_ptr<QTemporaryDir> Folder() {
  const QString memory = QStringLiteral("/dev/shm");
  const QString base = QDir(memory).exists() ? memory : QDir::tempPath();
  return std::make_unique<QTemporaryDir>(base + QStringLiteral("/verbatelle-start-XXXXXX"));
}

struct Stores {
  std::unique_ptr<QTemporaryDir> empty = Folder();
  std::unique_ptr<QTemporaryDir> large = Folder();

  Stores() {
    PracticePlan plan;
    plan.seed = 100000;
    plan.end = Now;
    plan.days = 2000;
    plan.verbs = 52;
    plan.roundsADay = 5;
    plan.dayPractised = 0.9;
    plan.diagnose = false;
    std::vector<AnswerRecord> attempts = GeneratePractice(plan);
    attempts.resize(std::min<std::size_t>(attempts.size(), 100000));
    ProgressStore store({.directory = large->path().toStdU16String()}, MemoryModel());
    store.Open();
    for (const AnswerRecord& attempt : attempts) store.RecordAnswer(attempt);
  }
};

const Stores& TheStores() {
  static const Stores stores;
  return stores;
}

// Opening the store and the start screen's count, as the program does before its first paint.
void BM_StoreAndCountAtStartUp(benchmark::State& state) {
  const Stores& stores = TheStores();
  const QString folder = state.range(0) ? stores.large->path() : stores.empty->path();
  auto random = MakeFixedSeedRandom(1);
  FakeClock clock;
  clock.now = Now;
  Session session(*random, clock);
  int due = 0;
  std::size_t forms = 0;
  for (auto _ : state) {
    ProgressStore store({.directory = folder.toStdU16String()}, MemoryModel());
    store.Open();
    RevisionDesk desk(store);
    Learner learner(session, desk);
    due = learner.Outlook().dueNow;
    benchmark::DoNotOptimize(due);
    state.PauseTiming();
    forms = store.FormStates().size();
    state.ResumeTiming();
  }
  state.counters["due"] = due;
  state.counters["forms"] = static_cast<double>(forms);
}
BENCHMARK(BM_StoreAndCountAtStartUp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What « Ma révision » reads at start-up, the store open: every answer's verb, tense, person,
// verdict, diagnosis and time in one query (argument 0), then the memory built from them
// (argument 1).
void BM_MemoryReadAtStartUp(benchmark::State& state) {
  const Stores& stores = TheStores();
  ProgressStore store({.directory = stores.large->path().toStdU16String()}, MemoryModel());
  store.Open();
  std::size_t forms = 0;
  for (auto _ : state) {
    const auto attempts = store.AttemptsInOrder();
    if (state.range(0) == 1) {
      const RevisionMemory memory(attempts);
      forms = memory.Practised().size();
    }
    benchmark::DoNotOptimize(attempts.data());
  }
  state.counters["forms"] = static_cast<double>(forms);
}
BENCHMARK(BM_MemoryReadAtStartUp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole start as main() makes it, up to the start screen painted once: the store opened,
// both screens built, the start screen shown and drawn. Target: 150 ms. The answers are read for
// « Ma révision »'s count on a thread of their own meanwhile; count_shown_ms is the time until
// the start screen shows that count.
// The second argument starts as the day's first start does, the day's backup still to make (on a
// thread of its own: the start screen does not wait for it).
void BM_StartToStartScreenPainted(benchmark::State& state) {
  const Stores& stores = TheStores();
  const QString folder = state.range(0) ? stores.large->path() : stores.empty->path();
  const bool firstOfTheDay = state.range(1) != 0;
  AppOptions options;
  options.dataDirectory = folder.toStdString();
  auto random = MakeFixedSeedRandom(1);
  FakeClock clock;
  clock.now = Now;
  double countShown = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (firstOfTheDay) {
      for (const QString& name : QDir(folder).entryList({QStringLiteral("progress-backup-*")}))
        QFile::remove(QDir(folder).filePath(name));
    }
    state.ResumeTiming();
    const auto started = std::chrono::steady_clock::now();
    auto app = std::make_unique<VerbatelleApp>(options, *random, clock);
    app->StartScreen().show();
    const QPixmap painted = app->StartScreen().grab();
    benchmark::DoNotOptimize(painted.cacheKey());
    state.PauseTiming();
    // The count of forms due follows once the answers are read on their own thread.
    while (app->StartScreen().RevisionButton->text().contains(QChar(0x2026)))
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    countShown +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    app->StartScreen().close();
    app.reset();  // waits for the day's backup
    state.ResumeTiming();
  }
  state.counters["target_ms"] = 150;
  state.counters["count_shown_ms"] = countShown / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StartToStartScreenPainted)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"large", "backup_due"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace verbatelle
