// Real processes record answers through the store and are killed with SIGKILL at random moments
// (while starting, opening, backing up, between and inside answers). After every kill the store
// opens as it should, passes the integrity check, and holds every answer whose recording had
// returned.
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <chrono>
#include <set>

#include "engine/conjugate.h"
#include "tests/progress/store_fixture.h"

namespace verbatelle {
namespace {

TEST_F(StoreTest, EveryAnswerRecordedBeforeAKillIsKept) {
  QRandomGenerator random(20261217);
  std::set<long> committed;
  long next = 1;
  int kills = 0;
  const auto started = std::chrono::steady_clock::now();
  for (int run = 0; run < 200; ++run) {
    QProcess child;
    child.start(QStringLiteral(VERBATELLE_CRASH_CHILD), {Folder(), QString::number(next)});
    ASSERT_TRUE(child.waitForStarted(5000));
    if (run % 4 == 0) {
      QThread::usleep(random.bounded(200000));  // while starting: opening, the backup
    } else {
      child.waitForReadyRead(5000);  // among the answers
      QThread::usleep(random.bounded(40000));
    }
    child.kill();
    ASSERT_TRUE(child.waitForFinished(5000));
    if (child.exitStatus() == QProcess::CrashExit) ++kills;
    ASSERT_TRUE(child.readAllStandardError().isEmpty()) << child.readAllStandardError().data();
    // Only whole lines: the last may have been cut by the kill.
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
      committed.insert(lines[i].toLong());
      next = std::max(next, lines[i].toLong() + 1);
    }

    ProgressStore store(Options());
    store.Open();
    const std::vector<std::u16string> messages = store.TakeMessages();
    ASSERT_EQ(store.Status(), StoreStatus::Recording)
        << "after run " << run << ": " << (messages.empty() ? "" : ToUtf8(messages[0]));
    ASSERT_TRUE(messages.empty()) << "after run " << run << ": " << ToUtf8(messages[0]);
    std::set<long> kept;
    for (const KeptAttempt& attempt : store.Attempts()) {
      kept.insert(std::stol(std::string(attempt.record.typed.begin(), attempt.record.typed.end())));
    }
    for (const long number : committed) {
      ASSERT_TRUE(kept.count(number)) << "answer " << number << " lost after run " << run;
    }
    next = std::max(next, kept.empty() ? 1 : *kept.rbegin() + 1);
    ASSERT_EQ(Pragma(StorePath(), QStringLiteral("integrity_check")), QStringLiteral("ok"));
  }
  EXPECT_GE(kills, 200);
  EXPECT_TRUE(FilesMatching(QStringLiteral("progress-unreadable-*")).isEmpty());
  std::printf("%d kills, %zu answers confirmed before a kill, %.1f s\n", kills, committed.size(),
              std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}

}  // namespace
}  // namespace verbatelle
