// verbatelle-revision's requests on a store in memory (--in-memory): `answer` lines judged,
// recorded through the store and added to the memory, one a minute over the default scope's
// forms, four in five right, and again every answer wrong (each miss diagnosed). Target: at least
// 5,000 lines a second. A `round` of 20 over the same store, once it holds the answers of a long
// practice, is measured beside it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "cli/revision_requests.h"
#include "engine/conjugate.h"
#include "progress/form_state.h"
#include "progress/revision_desk.h"
#include "progress/store.h"

namespace verbatelle {
namespace {

const TimePoint Start = ParseUtcTime("2027-01-04T18:00:00Z").value();

std::unique_ptr<ProgressStore> MemoryStore() {
  StoreOptions options;
  options.inMemory = true;
  auto store = std::make_unique<ProgressStore>(options, MemoryModel());
  store->Open();
  return store;
}

// The request lines of `count` answers, one a minute from `from`: the pool's verbs over the eight
// simple tenses, every `wrongEvery`th answer wrong (every fifth by default, every one with 1).
std::vector<std::string> AnswerLines(int count, TimePoint from, int wrongEvery = 5) {
  const RevisionScope scope = DefaultRevisionScope();
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(count));
  for (int i = 0; lines.size() < static_cast<std::size_t>(count); ++i) {
    const std::u16string& verb = scope.Verbs()[static_cast<std::size_t>(i) % scope.Verbs().size()];
    const int tense = scope.Tenses()[static_cast<std::size_t>(i / 7) % scope.Tenses().size()];
    const int person = (i / 3) % PersonCount(tense);
    const std::u16string answer = Conjugate(verb, tense, person, true);
    if (answer.empty()) continue;
    const std::u16string right(answer.substr(0, answer.find_first_of(u"/|")));
    const std::u16string typed = i % wrongEvery == wrongEvery - 1 ? right + u"x" : right;
    lines.push_back("answer\t" + UtcTimeText(from + std::chrono::minutes(lines.size())) + '\t' +
                    ToUtf8(verb) + '\t' + std::to_string(tense) + '\t' + std::to_string(person) +
                    '\t' + ToUtf8(typed));
  }
  return lines;
}

// Each iteration one line, on a store that starts empty: as many lines as iterations.
constexpr int AnswerLineCount = 10000;

// state.range(0): one answer in how many is wrong.
void BM_AnswerLines(benchmark::State& state) {
  const std::vector<std::string> lines =
      AnswerLines(AnswerLineCount, Start, static_cast<int>(state.range(0)));
  auto store = MemoryStore();
  RevisionDesk desk(*store);
  RevisionRequests requests(desk);
  std::size_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(requests.Reply(lines[next++]));
  state.SetItemsProcessed(state.iterations());
  state.counters["lines_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["target_lines_per_second"] = 5000;
}
// Four in five right, then every answer wrong: each miss is diagnosed against the verb's forms.
BENCHMARK(BM_AnswerLines)
    ->ArgName("wrong_every")
    ->Arg(5)
    ->Arg(1)
    ->Iterations(AnswerLineCount)
    ->Unit(benchmark::kMicrosecond);

// A round of 20 chosen through the requests, the store holding 20,000 answers.
void BM_RoundLine(benchmark::State& state) {
  auto store = MemoryStore();
  RevisionDesk desk(*store);
  RevisionRequests requests(desk);
  const std::vector<std::string> lines = AnswerLines(20000, Start);
  for (const std::string& line : lines) requests.Reply(line);
  const std::string round = "round\t" + UtcTimeText(Start + std::chrono::days(30)) + "\t20";
  for (auto _ : state) benchmark::DoNotOptimize(requests.Reply(round));
  state.counters["target_ms"] = 20;
}
BENCHMARK(BM_RoundLine)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace verbatelle
