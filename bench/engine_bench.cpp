// Conjugate over the quiz's 448-verb pool: per tense, compound tenses, the whole table; and
// ConjugateTense, a tense at a time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/conjugate.h"
#include "quiz/quiz.h"

namespace {

using verbatelle::Conjugate;
using verbatelle::ConjugateTense;
using verbatelle::PersonCount;
using verbatelle::VerbPool;
namespace Tense = verbatelle::Tense;

// Every pool verb in one tense, every person. Reports time per Conjugate call.
void BM_Tense(benchmark::State& state) {
  const int tense = static_cast<int>(state.range(0));
  const int persons = PersonCount(tense);
  std::size_t calls = 0;
  for (auto _ : state) {
    for (std::u16string_view verb : VerbPool())
      for (int person = 0; person < persons; ++person)
        benchmark::DoNotOptimize(Conjugate(verb, tense, person, true));
    calls += VerbPool().size() * persons;
  }
  state.SetItemsProcessed(static_cast<int64_t>(calls));
  state.counters["ns_per_call"] = benchmark::Counter(
      static_cast<double>(calls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetLabel(verbatelle::ToUtf8(verbatelle::TenseName(tense)));
}
BENCHMARK(BM_Tense)
    ->DenseRange(Tense::Present, Tense::PastImperative, 1)
    ->Arg(Tense::PresentParticiple)
    ->Arg(Tense::PastParticiple)
    ->Unit(benchmark::kMicrosecond);

// Every pool verb in one tense, all its persons in one ConjugateTense call. Reports time per
// person, to set beside BM_Tense.
void BM_TenseAtOnce(benchmark::State& state) {
  const int tense = static_cast<int>(state.range(0));
  std::size_t answers = 0;
  for (auto _ : state) {
    for (std::u16string_view verb : VerbPool()) {
      const std::vector<std::u16string> persons = ConjugateTense(verb, tense, true);
      answers += persons.size();
      benchmark::DoNotOptimize(persons.data());
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(answers));
  state.counters["ns_per_person"] = benchmark::Counter(
      static_cast<double>(answers), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetLabel(verbatelle::ToUtf8(verbatelle::TenseName(tense)));
}
BENCHMARK(BM_TenseAtOnce)->DenseRange(0, 14, 2)->Arg(18)->Arg(19)->Unit(benchmark::kMicrosecond);

// The whole table: 448 verbs, tense codes 0 to 19, persons 0 to 5.
void BM_FullTable(benchmark::State& state) {
  for (auto _ : state)
    for (std::u16string_view verb : VerbPool())
      for (int tense = Tense::Present; tense <= Tense::PastParticiple; ++tense)
        for (int person = verbatelle::Person::Je; person <= verbatelle::Person::Ils; ++person)
          benchmark::DoNotOptimize(Conjugate(verb, tense, person, true));
}
BENCHMARK(BM_FullTable)->Unit(benchmark::kMillisecond);

// The same table a tense at a time: tense codes 0 to 19, one ConjugateTense call each, which
// gives every person that has a form (a participle once, not six times).
void BM_FullTableAtOnce(benchmark::State& state) {
  for (auto _ : state)
    for (std::u16string_view verb : VerbPool())
      for (int tense = 0; tense <= 19; ++tense)
        benchmark::DoNotOptimize(ConjugateTense(verb, tense, true).data());
}
BENCHMARK(BM_FullTableAtOnce)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
