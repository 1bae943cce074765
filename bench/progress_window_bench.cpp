// Opening « Mes progrès » on a large store: 100,000 answers over about 2,000 forms (52 verbs in
// seven tenses), from the figures to the first paint of the window, offscreen.
#include <benchmark/benchmark.h>

#include <QPixmap>

#include "tests/support/practice.h"
#include "ui/progress_window.h"

namespace verbatelle {
namespace {

struct LargeStore {
  std::vector<AnswerRecord> attempts;
  std::unique_ptr<StandInMemory> memory;
  TimePoint now = At(2026, 12, 17, 10, 0);

  LargeStore() {
    PracticePlan plan;
    plan.seed = 100000;
    plan.end = now;
    plan.days = 2000;
    plan.verbs = 52;
    plan.roundsADay = 5;
    plan.dayPractised = 0.9;
    plan.diagnose = false;
    attempts = GeneratePractice(plan);
    attempts.resize(std::min<std::size_t>(attempts.size(), 100000));
    memory = std::make_unique<StandInMemory>(attempts);
  }
};

const LargeStore& Store() {
  static const LargeStore store;
  return store;
}

void ReportSize(benchmark::State& state, const ProgressSummary& summary) {
  state.counters["attempts"] = summary.totals.attempts;
  state.counters["forms"] = summary.totals.forms;
}

void BM_SummariseProgress(benchmark::State& state) {
  const LargeStore& store = Store();
  ProgressOptions options;
  options.now = store.now;
  options.utcOffset = std::chrono::minutes(60);
  const RecallFunction recall = store.memory->AsFunction();
  ProgressSummary summary;
  for (auto _ : state) {
    summary = SummariseProgress(store.attempts, recall, options);
    benchmark::DoNotOptimize(summary);
  }
  ReportSize(state, summary);
}
BENCHMARK(BM_SummariseProgress)->Unit(benchmark::kMillisecond);

// From the data handed over to the window painted once: the figures, the models, the layout and
// every widget drawn. Target: 100 ms.
void BM_OpenProgressWindowToFirstPaint(benchmark::State& state) {
  const LargeStore& store = Store();
  for (auto _ : state) {
    state.PauseTiming();
    ProgressWindowData data;
    data.attempts = store.attempts;
    data.recall = store.memory->AsFunction();
    data.now = store.now;
    data.utcOffset = std::chrono::minutes(60);
    data.dataFile = QStringLiteral("/tmp/progress.sqlite");
    state.ResumeTiming();
    ProgressWindow window(std::move(data));
    window.show();
    const QPixmap painted = window.grab();
    benchmark::DoNotOptimize(painted.cacheKey());
    state.PauseTiming();
    ReportSize(state, window.Summary());
    window.close();
    state.ResumeTiming();
  }
  state.counters["target_ms"] = 100;
}
BENCHMARK(BM_OpenProgressWindowToFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace verbatelle
