// The learner's store on this machine's disk: recording one answer (synchronous=FULL: each
// answer reaches the disk before RecordAnswer returns), opening a store of 100,000 answers and an
// empty one (what the application's start-up pays), reading the whole log, rebuilding the form
// states, the daily backup.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "progress/store.h"

namespace verbatelle {
namespace {

using Clock = std::chrono::steady_clock;

AnswerRecord Answer(int n) {
  AnswerRecord record;
  record.verb = n % 2 ? u"aimer" : u"peindre";
  record.tense = (n % 8) * 2;
  record.person = n % 6;
  record.typed = u"aimions";
  record.verdict = n % 3 ? AnswerVerdict::Right : AnswerVerdict::Wrong;
  record.answeredAt = TimePoint(std::chrono::milliseconds(1797498000000LL + n * 7000LL));
  record.millisecondsToAnswer = 4000;
  return record;
}

StoreOptions In(const QTemporaryDir& folder) {
  StoreOptions options;
  options.directory = std::filesystem::path(folder.path().toStdU16String());
  return options;
}

// A folder holding a store of `count` answers whose form states are current, made once.
const QTemporaryDir& StoreOf(int count) {
  static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
  auto& folder = folders[count];
  if (folder) return *folder;
  folder = std::make_unique<QTemporaryDir>(QDir::currentPath() +
                                           QStringLiteral("/progress-bench-XXXXXX"));
  { ProgressStore(In(*folder)).Open(); }
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
    db.setDatabaseName(QDir(folder->path()).filePath(QStringLiteral("progress.sqlite")));
    db.open();
    QSqlQuery query(db);
    query.exec(QStringLiteral("BEGIN"));
    query.prepare(QStringLiteral(
        "INSERT INTO attempts (answered_at, round_kind, verb, tense, person, typed, verdict, "
        "diagnosis, ms_to_answer) VALUES (?, 'quiz', ?, ?, ?, 'forme', ?, 'none', 4000)"));
    for (int n = 0; n < count; ++n) {
      query.addBindValue(QStringLiteral("2026-12-17T09:00:00.000Z"));
      query.addBindValue(QStringLiteral("verbe%1").arg(n % 448));
      query.addBindValue((n % 8) * 2);
      query.addBindValue(n % 6);
      query.addBindValue(n % 3 ? QStringLiteral("right") : QStringLiteral("wrong"));
      query.exec();
    }
    query.exec(QStringLiteral("COMMIT"));
    query.finish();
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("fill"));
  { ProgressStore(In(*folder)).Open(); }  // the states caught up once, as the first session would
  return *folder;
}

void Percentiles(benchmark::State& state, std::vector<double>& microseconds) {
  std::sort(microseconds.begin(), microseconds.end());
  if (microseconds.empty()) return;
  state.counters["p50_us"] = microseconds[microseconds.size() / 2];
  state.counters["p99_us"] = microseconds[microseconds.size() * 99 / 100];
  state.counters["max_us"] = microseconds.back();
}

void BM_RecordAnswer(benchmark::State& state) {
  QTemporaryDir folder(QDir::currentPath() + QStringLiteral("/progress-bench-XXXXXX"));
  ProgressStore store(In(folder));
  store.Open();
  std::vector<double> microseconds;
  int n = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    store.RecordAnswer(Answer(n++));
    microseconds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  if (store.Status() != StoreStatus::Recording) state.SkipWithError("the store did not record");
  Percentiles(state, microseconds);
}
BENCHMARK(BM_RecordAnswer)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// Start-up: the store opened, ready to record (no backup due: it ran earlier today).
void BM_OpenStore(benchmark::State& state) {
  const QTemporaryDir& folder = StoreOf(static_cast<int>(state.range(0)));
  std::vector<double> microseconds;
  for (auto _ : state) {
    const auto start = Clock::now();
    auto store = std::make_unique<ProgressStore>(In(folder));
    store->Open();
    microseconds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    if (store->Status() != StoreStatus::Recording) state.SkipWithError("the store did not open");
    state.PauseTiming();
    store.reset();
    state.ResumeTiming();
  }
  Percentiles(state, microseconds);
}
BENCHMARK(BM_OpenStore)->Arg(0)->Arg(100000)->Iterations(100)->Unit(benchmark::kMicrosecond);

// The progress window's read: every answer.
void BM_ReadAllAttempts(benchmark::State& state) {
  ProgressStore store(In(StoreOf(static_cast<int>(state.range(0)))));
  store.Open();
  for (auto _ : state) benchmark::DoNotOptimize(store.Attempts());
}
BENCHMARK(BM_ReadAllAttempts)->Arg(100000)->Iterations(5)->Unit(benchmark::kMillisecond);

// The form states recomputed from the whole log: once, when the memory model changes.
void BM_RebuildFormStates(benchmark::State& state) {
  ProgressStore store(In(StoreOf(static_cast<int>(state.range(0)))));
  store.Open();
  for (auto _ : state) {
    if (!store.RebuildFormStates()) state.SkipWithError("not rebuilt");
  }
}
BENCHMARK(BM_RebuildFormStates)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);

// The daily check and copy, once a day on start-up.
void BM_DailyBackup(benchmark::State& state) {
  const QTemporaryDir& folder = StoreOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    for (const QString& name :
         QDir(folder.path()).entryList({QStringLiteral("progress-backup-*")}, QDir::Files))
      QFile::remove(QDir(folder.path()).filePath(name));
    ProgressStore store(In(folder));
    store.Open();
    state.ResumeTiming();
    if (store.BackUpIfDue() != BackupResult::Made) state.SkipWithError("no backup made");
  }
}
BENCHMARK(BM_DailyBackup)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace verbatelle
