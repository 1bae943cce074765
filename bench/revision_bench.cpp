// « Ma révision » over a large plan: the 448 verbs of the pool × the 16 tenses with persons, with
// 100,000 answers behind them (a year of practice, spread over the forms). Choosing a round should
// take at most 20 ms; the start-up work (the memory rebuilt from the answers, then the count of
// forms due for the start screen) is measured too.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/conjugate.h"
#include "learning/revision.h"
#include "quiz/quiz.h"

namespace {

using namespace verbatelle;

constexpr int AttemptCount = 100'000;
const TimePoint Start{std::chrono::milliseconds(1'767'225'600'000)};  // 2026-01-01 00:00 UTC
const TimePoint Now = Start + std::chrono::days(366);

const RevisionScope& AllTenses() {
  static const RevisionScope scope = [] {
    std::vector<int> tenses;
    for (int tense = 0; tense < 16; ++tense) tenses.push_back(tense);
    return RevisionScope(std::move(tenses), {VerbPool().begin(), VerbPool().end()});
  }();
  return scope;
}

// A year of answers, in time order: forms drawn over the whole plan, four in five right.
const std::vector<Attempt>& YearOfAnswers() {
  static const std::vector<Attempt> attempts = [] {
    std::mt19937_64 chance(2026);
    std::vector<Attempt> all;
    all.reserve(AttemptCount);
    const auto& verbs = AllTenses().Verbs();
    for (int i = 0; i < AttemptCount; ++i) {
      const int tense = static_cast<int>(chance() % 16);
      const int person = static_cast<int>(chance() % PersonCount(tense));
      const auto at = Start + std::chrono::milliseconds(static_cast<std::int64_t>(i) * 315'000);
      all.push_back({verbs[chance() % verbs.size()], tense, person, chance() % 5 != 0, at,
                     DiagnosisKind::None});
    }
    return all;
  }();
  return attempts;
}

const RevisionMemory& Memory() {
  static const RevisionMemory memory(YearOfAnswers());
  return memory;
}

// The app's default scope, as « Ma révision » starts: the eight simple tenses over the pool.
const RevisionScope& DefaultScope() {
  static const RevisionScope scope = DefaultRevisionScope();
  return scope;
}

// Choosing a round of 20, the memory already built: over the default scope (argument 0) and over
// all 16 tenses (argument 1). Target: 20 ms.
void BM_ChooseRevision(benchmark::State& state) {
  const RevisionScope& scope = state.range(0) == 0 ? DefaultScope() : AllTenses();
  const RevisionMemory& memory = Memory();
  benchmark::DoNotOptimize(ChooseRevision(scope, memory, Now));  // rules looked up once
  for (auto _ : state) benchmark::DoNotOptimize(ChooseRevision(scope, memory, Now));
  state.counters["forms practised"] = static_cast<double>(memory.Practised().size());
  state.counters["target_ms"] = 20;
  state.SetLabel(state.range(0) == 0 ? "default scope: 8 simple tenses x the pool"
                                     : "16 tenses x the pool");
}
BENCHMARK(BM_ChooseRevision)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The count of forms due, for the start screen's button, the memory already built.
void BM_CountDue(benchmark::State& state) {
  const RevisionMemory& memory = Memory();
  for (auto _ : state) benchmark::DoNotOptimize(LookAhead(AllTenses(), memory, Now));
  state.counters["due"] = LookAhead(AllTenses(), memory, Now).dueNow;
}
BENCHMARK(BM_CountDue)->Unit(benchmark::kMillisecond);

// Every form's state from the answers, as the memory model alone rebuilds it.
void BM_RebuildFormStates(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(RebuildMemory(YearOfAnswers()));
}
BENCHMARK(BM_RebuildFormStates)->Unit(benchmark::kMillisecond);

// At start-up: « Ma révision »'s memory rebuilt from the answers (each practised form's rule
// looked up), then the count of forms due.
void BM_StartUp(benchmark::State& state) {
  for (auto _ : state) {
    const RevisionMemory memory(YearOfAnswers());
    benchmark::DoNotOptimize(LookAhead(AllTenses(), memory, Now));
  }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

// At start-up from the forms' states as a store keeps them (no answers replayed), then the count.
void BM_StartUpFromStates(benchmark::State& state) {
  const MemoryStates states = RebuildMemory(YearOfAnswers());
  for (auto _ : state) {
    const RevisionMemory memory(states);
    benchmark::DoNotOptimize(LookAhead(AllTenses(), memory, Now));
  }
}
BENCHMARK(BM_StartUpFromStates)->Unit(benchmark::kMillisecond);

// The first round after start-up, the rules of forms not yet practised looked up as it goes.
void BM_FirstRoundAfterStartUp(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto memory = std::make_unique<RevisionMemory>(YearOfAnswers());
    state.ResumeTiming();
    benchmark::DoNotOptimize(ChooseRevision(AllTenses(), *memory, Now));
    state.PauseTiming();
    memory.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstRoundAfterStartUp)->Unit(benchmark::kMillisecond);

// The regular rule of every form of the plan, looked up from the engine.
void BM_RegularRuleOfEveryForm(benchmark::State& state) {
  std::int64_t forms = 0;
  for (auto _ : state) {
    for (const std::u16string& verb : AllTenses().Verbs()) {
      for (int tense : AllTenses().Tenses()) {
        for (int person = 0; person < PersonCount(tense); ++person, ++forms) {
          benchmark::DoNotOptimize(RegularRuleOf(verb, tense, person));
        }
      }
    }
  }
  state.SetItemsProcessed(forms);
}
BENCHMARK(BM_RegularRuleOfEveryForm)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
