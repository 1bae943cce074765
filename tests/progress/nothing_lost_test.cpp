// Faults met in the middle of a session, on real files: each row gives answers during a fault
// and counts what is on disk afterwards (printed as "given → kept"). Nothing is lost, nothing is
// kept twice, and the learner is told what happened.
#include <QRandomGenerator>
#include <iostream>

#include "progress/recovery.h"
#include "progress/schema.h"
#include "tests/progress/store_fixture.h"

namespace verbatelle {
namespace {

// Counts read back from a store file's attempts table. Comparing the two figures shows whether any
// answer key was written more than once.
struct OnDisk {
  int answers = 0;
  int keys = 0;  // distinct answer keys: equal to the answers when none was written twice
};

// Runs one query that returns both the row count and the distinct answer_key count. If the query
// fails or yields no row, both stay 0, so a file without the table reads as nothing kept.
OnDisk CountOnDisk(const QString& path) {
  OnDisk counted;
  WithDatabase(path, [&](QSqlDatabase& db) {
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("SELECT count(*), count(DISTINCT answer_key) FROM attempts")) &&
        query.next()) {
      counted.answers = query.value(0).toInt();
      counted.keys = query.value(1).toInt();
    }
  });
  return counted;
}

// The figure for the closing table.
void Report(const char* fault, int given, int kept) {
  // Prints the figure for the console table and also records it as a test property. The property
  // uses an ASCII arrow.
  std::cout << "[ figures  ] " << fault << ": " << given << " → " << kept << "\n";
  ::testing::Test::RecordProperty(fault, std::to_string(given) + " -> " + std::to_string(kept));
}

// True when any message contains part as a substring. An empty list of messages gives false.
bool Contains(const std::vector<std::u16string>& messages, std::u16string_view part) {
  return std::any_of(messages.begin(), messages.end(), [&](const std::u16string& message) {
    return message.find(part) != std::u16string::npos;
  });
}

class NothingLost : public StoreTest {
 public:
  // A round of `count` answers; `during(i)` runs before answer i.
  static void AnswerRound(ProgressStore& store, int count,
                          const std::function<void(int)>& during = {}) {
    // Every answer of the round carries this round id. EndRound closes it with the same count and
    // true, so the tests can check that the round ends finished even when some of its answers had
    // to be held.
    const std::int64_t round = store.BeginRound({RoundKind::Quiz, u"quiz:0", count, Day(0)});
    for (int i = 0; i < count; ++i) {
      if (during) during(i);
      // The second argument cycles through 0 to 5, and every answer is marked Wrong.
      AnswerRecord answer = Answer(u"finir", i % 6, AnswerVerdict::Wrong, round);
      answer.typed = std::u16string(1500, u'a');  // a page fills after a few answers
      store.RecordAnswer(answer);
    }
    store.EndRound(round, count, true, Day(0));
  }
  // The pages the store has now (SQLite raises a lower limit to them): the disk is full from the
  // next one on.
  static constexpr int kFull = 1;
};

// during(i) runs before answer i. So answers 6 to 13 (eight of them) are given while the page
// limit is set, and 14 to 19 after it is set to 0 again. The status is checked at 10, in the
// middle of the fault.
TEST_F(NothingLost, DiskFullMidRoundThenFreed) {
  MakeLargeStore(300);
  ProgressStore store(Options());
  store.Open();
  std::vector<std::u16string> messages;
  AnswerRound(store, 20, [&](int i) {
    if (i == 6) store.SetMaxPageCountForTesting(kFull);
    // 0 is set before answer 14. From then on the test expects the held answers to be written,
    // with the status back to Recording.
    if (i == 14) store.SetMaxPageCountForTesting(0);
    if (i == 10) {
      EXPECT_EQ(store.Status(), StoreStatus::Holding);
      messages = store.TakeMessages();  // told at the answer that could not be written
    }
  });
  // One message for the whole fault, though eight answers could not be written when given.
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(store.Status(), StoreStatus::Recording);
  store.Finish();
  const OnDisk kept = CountOnDisk(StorePath());
  // Of the 320 rows, 300 come from MakeLargeStore. A key count of 21 means the 300 share one key
  // and each of the 20 round answers has its own, so none of the eight held answers was written
  // twice.
  Report("disk full mid-round, then freed", 20, kept.answers - 300);
  EXPECT_EQ(kept.answers, 320);
  EXPECT_EQ(kept.keys, 1 + 20);  // the store's first answer had its key too
}

// The limit is never lifted, so from answer 6 on the answers stay held. Finish must put them in a
// recovery file, and the next Open merges it.
TEST_F(NothingLost, DiskFullToTheEndGoesToARecoveryFileMergedOnceAtTheNextStart) {
  MakeLargeStore(300);
  std::filesystem::path recovery;
  {
    ProgressStore store(Options());
    store.Open();
    AnswerRound(store, 20, [&](int i) {
      if (i == 6) store.SetMaxPageCountForTesting(kFull);
    });
    ASSERT_EQ(store.Status(), StoreStatus::Holding);
    store.TakeMessages();
    // A non-empty path means Finish wrote the held answers to a recovery file, not to the store.
    recovery = store.Finish();
    ASSERT_FALSE(recovery.empty());
    EXPECT_EQ(QFileInfo(QString::fromStdU16String(recovery.u16string())).absolutePath(),
              QFileInfo(Folder()).absoluteFilePath());  // beside the store
    const std::vector<std::u16string> messages = store.TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(u"seront ajoutées à vos progrès au prochain démarrage"),
              std::u16string::npos);
  }
  // Two starts in a row. The first merges the recovery file and reports it. The second finds
  // nothing to merge, so merging cannot add the answers twice.
  for (int start = 0; start < 2; ++start) {
    ProgressStore next(Options());
    next.Open();
    EXPECT_EQ(next.Status(), StoreStatus::Recording);
    EXPECT_EQ(next.TakeMessages().size(), start == 0 ? 1u : 0u);  // merged: said once
  }
  const OnDisk kept = CountOnDisk(StorePath());
  Report("disk full to the end of the session", 20, kept.answers - 300);
  EXPECT_EQ(kept.answers, 320);
  EXPECT_EQ(kept.keys, 1 + 20);  // the store's first answer had its key too
  // The merged recovery file is removed, which is what keeps a later start from merging it again.
  EXPECT_FALSE(QFile::exists(QString::fromStdU16String(recovery.u16string())));
  // Every answer of the round is in that round, which is marked finished.
  WithDatabase(StorePath(), [](QSqlDatabase& db) {
    QSqlQuery query(db);
    query.exec(
        QStringLiteral("SELECT count(*) FROM attempts JOIN rounds ON rounds.id = round_id "
                       "WHERE rounds.finished = 1"));
    query.next();
    EXPECT_EQ(query.value(0).toInt(), 20);
  });
}

// One held answer goes through HeldToJson and back. typed starts with a Unicode control character
// and has an accented letter, so the JSON must carry non-ASCII text unchanged.
TEST(RecoveryFile, KeepsEverythingAnAnswerCarries) {
  AnswerRecord record = Answer(u"s'asseoir", 3);
  record.typed = u"\u202Eassîmes";
  record.verdict = AnswerVerdict::Wrong;
  record.diagnosis = DiagnosisKind::Accents;
  record.sentence = 42;
  record.millisecondsToAnswer = 4321;
  const std::deque<progress::Held> held = {
      progress::HeldAnswer{QStringLiteral("answer-key"), QStringLiteral("round-key"), 7, record}};
  const std::optional<std::deque<progress::Held>> back =
      progress::HeldFromJson(progress::HeldToJson(held));
  // An empty optional would mean the JSON could not be read back.
  ASSERT_TRUE(back && back->size() == 1u);
  const auto* answer = std::get_if<progress::HeldAnswer>(&back->front());
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer->key, QStringLiteral("answer-key"));
  EXPECT_EQ(answer->roundKey, QStringLiteral("round-key"));
  const AnswerRecord& kept = answer->record;
  EXPECT_EQ(kept.verb, record.verb);
  EXPECT_EQ(kept.typed, record.typed);
  EXPECT_EQ(kept.verdict, record.verdict);
  EXPECT_EQ(kept.diagnosis, record.diagnosis);
  EXPECT_EQ(kept.sentence, 42);
  EXPECT_EQ(kept.millisecondsToAnswer, 4321);
  EXPECT_EQ(kept.answeredAt, record.answeredAt);
}

// A plain file named data sits where a folder is needed, so data/store can never be created. The
// recovery file has to go to fallbackDirectory instead.
TEST_F(NothingLost, AFolderThatCannotBeWrittenSendsTheRecoveryFileToTheFallback) {
  QTemporaryDir fallback;
  const QString blocker = QDir(Folder()).filePath(QStringLiteral("data"));
  WriteFileBytes(blocker, "x");
  StoreOptions options = Options();
  options.directory = std::filesystem::path(QDir(blocker).filePath("store").toStdU16String());
  options.fallbackDirectory = std::filesystem::path(fallback.path().toStdU16String());
  {
    ProgressStore store(options);
    store.Open();
    AnswerRound(store, 5);
    const std::filesystem::path recovery = store.Finish();
    ASSERT_FALSE(recovery.empty());
    EXPECT_TRUE(QString::fromStdU16String(recovery.u16string()).startsWith(fallback.path()));
  }
  // With the blocking file removed, the folder can be created, and the next Open merges the five
  // answers from the fallback.
  ASSERT_TRUE(QFile::remove(blocker));
  ProgressStore next(options);
  next.Open();
  Report("store's folder unusable all session", 5, static_cast<int>(next.Attempts().size()));
  EXPECT_EQ(next.Attempts().size(), 5u);
  // Checks that the first merged answer comes back with a positive id.
  EXPECT_GT(next.Attempts()[0].id, 0);
}

// The read-only store still shows its two rows. Answers 0 to 4 are held, answer 5 is given after
// it becomes writable, and all six must then be on disk: 2 + 6 = 8.
TEST_F(NothingLost, ReadOnlyStoreThenWritable) {
  MakeStore({u"aimer", u"finir"});
  StoreOptions options = Options();
  options.readOnly = true;
  ProgressStore store(options);
  store.Open();
  EXPECT_EQ(store.Attempts().size(), 2u);  // what it holds is shown
  AnswerRound(store, 6, [&](int i) {
    if (i == 5) store.SetReadOnlyForTesting(false);
  });
  EXPECT_EQ(store.Status(), StoreStatus::Recording);
  const OnDisk kept = CountOnDisk(StorePath());
  Report("read-only store made writable", 6, kept.answers - 2);
  EXPECT_EQ(kept.answers, 8);
}

class VanishedStore : public NothingLost {
 public:
  // Makes a store of `answers` rows and backs it up with the clock on Day(-1). The clock then goes
  // back to Day(0), so later opens see a backup one day old.
  void BackUpYesterday(int answers) {
    MakeLargeStore(answers);
    clock.now = Day(-1);
    ProgressStore store(Options());
    store.Open();
    ASSERT_EQ(store.BackUpIfDue(), BackupResult::Made);
    clock.now = Day(0);
  }
};

// Removing the main file with its -wal and -shm files leaves nothing of the store on disk before
// answer 6. The expected 150 + 12 means the backup's rows, answers 0 to 5 and answers 6 to 11 all
// end up in the new file.
TEST_F(VanishedStore, DeletedMidRoundWithABackupBeside) {
  BackUpYesterday(150);
  ProgressStore store(Options());
  store.Open();
  AnswerRound(store, 12, [&](int i) {
    if (i == 6) {
      for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(StorePath() + QLatin1String(suffix));
    }
  });
  const std::vector<std::u16string> messages = store.TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(u"supprimé, déplacé ou remplacé"), std::u16string::npos);
  EXPECT_NE(messages[0].find(u"16 décembre 2026"), std::u16string::npos);
  store.Finish();
  const OnDisk kept = CountOnDisk(StorePath());
  Report("store deleted mid-round (backup beside)", 150 + 12, kept.answers);
  EXPECT_EQ(kept.answers, 150 + 12);
  EXPECT_EQ(store.Attempts().size(), 162u);
  EXPECT_EQ(Pragma(StorePath(), QStringLiteral("integrity_check")), QStringLiteral("ok"));
}

// The store is renamed and its -shm removed before answer 4. A file is then expected at the path
// holding only the round's 10 answers; the seeded answer stays in the moved file.
TEST_F(VanishedStore, MovedAwayTheSessionGoesToANewFileAtThePath) {
  MakeStore({u"aimer"});
  ProgressStore store(Options());
  store.Open();
  AnswerRound(store, 10, [&](int i) {
    if (i == 4) {
      ASSERT_TRUE(QFile::rename(StorePath(), StorePath() + QStringLiteral(".moved")));
      QFile::remove(StorePath() + QStringLiteral("-shm"));
    }
  });
  EXPECT_TRUE(Contains(store.TakeMessages(), u"supprimé, déplacé ou remplacé"));
  store.Finish();
  Report("store moved away mid-round", 10, CountOnDisk(StorePath()).answers);
  EXPECT_EQ(CountOnDisk(StorePath()).answers, 10);
}

// A separate store with one answer is built in another folder and copied beside the store. Before
// answer 2 it replaces the store file, so the session's 4 answers are expected on top of its 1,
// each key once, and the seeded answer is gone.
TEST_F(VanishedStore, ReplacedByAnotherStoreTheSessionIsAddedToItOnce) {
  QTemporaryDir elsewhere;
  StoreOptions options = Options();
  options.directory = std::filesystem::path(elsewhere.path().toStdU16String());
  {
    ProgressStore copy(options);
    copy.Open();
    copy.RecordAnswer(Answer(u"venir"));
  }
  const QString other = QDir(Folder()).filePath(QStringLiteral("other"));
  ASSERT_TRUE(QFile::copy(QDir(elsewhere.path()).filePath("progress.sqlite"), other));
  MakeStore({u"aimer"});
  ProgressStore store(Options());
  store.Open();
  AnswerRound(store, 4, [&](int i) {
    if (i == 2) {
      QFile::remove(StorePath());
      ASSERT_TRUE(QFile::rename(other, StorePath()));
    }
  });
  store.Finish();
  const OnDisk kept = CountOnDisk(StorePath());
  Report("store replaced by another mid-round", 4, kept.answers - 1);
  EXPECT_EQ(kept.answers, 1 + 4);
  EXPECT_EQ(kept.keys, 1 + 4);
}

// A store that cannot be read at start, with yesterday's backup beside it: the backup is brought
// back, and the answers the lost file still yields after it are added, each once.
struct Damage {
  const char* name;
  // Takes the whole store file's bytes and a page number, and returns the bytes to write back.
  std::function<QByteArray(const QByteArray& whole, int recentPage)> apply;
  int atLeast;  // answers kept of the 150 given
};

// Gives gtest the damage's name to print for a failing parameter, instead of the whole struct.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

// Overwrites the given page, counted from 1, assuming 4096-byte pages. The bytes come from a
// generator seeded with the page number, so the same page gets the same bytes on every run.
QByteArray Scribbled(QByteArray bytes, int page) {
  for (int i = 0; i < 4096; ++i)
    bytes[(page - 1) * 4096 + i] = static_cast<char>(QRandomGenerator(page).bounded(256));
  return bytes;
}

// atLeast is 130 where only the backup is sure to come back. It is 150 for OneBadPage, whose
// damaged rows are all in the backup.
const Damage kDamages[] = {
    {"Garbage",
     [](const QByteArray& whole, int) {
       QByteArray bytes(whole.size(), '\0');
       // The global generator makes the garbage differ from run to run; it has the same length as
       // the file.
       for (char& byte : bytes) byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
       return bytes;
     },
     130},
    {"TruncatedByHalf", [](const QByteArray& whole, int) { return whole.left(whole.size() / 2); },
     130},
    {"ZeroLength", [](const QByteArray&, int) { return QByteArray(); }, 130},
    // A page of rows the backup already holds: the 20 rows after it are still readable.
    {"OneBadPage", [](const QByteArray& whole, int oldPage) { return Scribbled(whole, oldPage); },
     150},
};

class DamagedWithABackup : public VanishedStore, public ::testing::WithParamInterface<Damage> {};

// The backup holds 130 answers, and the 20 answers after it are asked in a sentence (sentence 1 to
// 20). Only those 20 can come back from the damaged file.
TEST_P(DamagedWithABackup, TheBackupIsRestoredAndTheReadableRowsAfterItAdded) {
  BackUpYesterday(130);
  {
    ProgressStore store(Options());
    store.Open();
    for (int i = 0; i < 20; ++i) {
      AnswerRecord answer = Answer(u"venir", i % 6);
      answer.sentence = i + 1;  // asked in a sentence
      store.RecordAnswer(answer);
    }
  }
  // The page holding answer 40, which the backup holds too.
  int oldPage = 0;
  WithDatabase(StorePath(), [&](QSqlDatabase& db) {
    QSqlQuery query(db);
    query.exec(
        QStringLiteral("SELECT pageno FROM dbstat WHERE name = 'attempts' AND "
                       "pagetype = 'leaf' ORDER BY pageno LIMIT 1 OFFSET 1"));
    if (query.next()) oldPage = query.value(0).toInt();
  });
  if (oldPage == 0) oldPage = 3;  // SQLite without the dbstat table: the tables' first pages
  const QByteArray damaged = GetParam().apply(FileBytes(StorePath()), oldPage);
  WriteFileBytes(StorePath(), damaged);

  ProgressStore store(Options());
  store.Open();
  const std::vector<std::u16string> messages = store.TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(u"La copie de sauvegarde du 16 décembre 2026 a été reprise (130 "
                             u"réponses)"),
            std::u16string::npos);
  const int kept = static_cast<int>(store.Attempts().size());
  Report(GetParam().name, 150, kept);
  EXPECT_GE(kept, GetParam().atLeast);
  // Salvaging must never give more than the 150 answers that were given.
  EXPECT_LE(kept, 150);
  // A salvaged answer keeps the sentence it was asked in.
  if (kept == 150) {
    int inSentences = 0;
    for (const KeptAttempt& attempt : store.Attempts()) inSentences += attempt.record.sentence > 0;
    EXPECT_EQ(inSentences, 20);
  }
  const QStringList aside = FilesMatching(QStringLiteral("progress-unreadable-*.sqlite"));
  ASSERT_EQ(aside.size(), 1);
  // The unreadable file is set aside byte for byte, as exactly one progress-unreadable file.
  EXPECT_EQ(FileBytes(QDir(Folder()).filePath(aside[0])), damaged);
  store.RecordAnswer(Answer(u"partir"));
  EXPECT_EQ(store.Status(), StoreStatus::Recording);
  EXPECT_EQ(Pragma(StorePath(), QStringLiteral("integrity_check")), QStringLiteral("ok"));
  // The former store's backup is kept by name; the new store's rotation never removes it.
  for (int day = 1; day <= 40; ++day) {
    clock.now = Day(day);
    ProgressStore later(Options());
    later.Open();
    later.BackUpIfDue();
  }
  EXPECT_TRUE(FilesMatching(QStringLiteral("progress-backup-*-kept.sqlite")).size() == 1);
}

TEST_F(VanishedStore, APageDamagedWhileTheStoreIsOpenIsNeverReadAsTheWhole) {
  BackUpYesterday(130);
  ProgressStore store(Options());
  store.Open();
  for (int i = 0; i < 20; ++i) store.RecordAnswer(Answer(u"venir", i % 6));
  ASSERT_EQ(store.Attempts().size(), 150u);
  store.TakeMessages();
  // Another program moves the answers into the file and damages one page of old answers.
  int oldPage = 0;
  WithDatabase(StorePath(), [&](QSqlDatabase& db) {
    QSqlQuery query(db);
    // TRUNCATE moves the WAL's pages into the main file and empties the WAL. Overwriting the page
    // then damages data the open store has to read from the main file.
    query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    query.exec(
        QStringLiteral("SELECT pageno FROM dbstat WHERE name = 'attempts' AND "
                       "pagetype = 'leaf' ORDER BY pageno LIMIT 1 OFFSET 1"));
    if (query.next()) oldPage = query.value(0).toInt();
  });
  // Without dbstat no page can be chosen, so the test is skipped rather than damaging a guessed
  // page.
  if (oldPage == 0) GTEST_SKIP() << "SQLite without the dbstat table";
  WriteFileBytes(StorePath(), Scribbled(FileBytes(StorePath()), oldPage));

  // Attempts() on the already open store is where the damage is met. The test expects it to
  // restore the backup and add the 20 readable answers without reopening.
  const std::size_t read = store.Attempts().size();
  Report("one page damaged while open", 150, static_cast<int>(read));
  EXPECT_EQ(read, 150u);  // the backup's 130 and the 20 after it, still readable
  const std::vector<std::u16string> messages = store.TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(u"La copie de sauvegarde du 16 décembre 2026 a été reprise"),
            std::u16string::npos);
  EXPECT_EQ(FilesMatching(QStringLiteral("progress-unreadable-*.sqlite")).size(), 1);
  store.RecordAnswer(Answer(u"partir"));
  EXPECT_EQ(store.Status(), StoreStatus::Recording);
  // 150 + 1: the store records again after being restored.
  EXPECT_EQ(store.Attempts().size(), 151u);
}

// Each instance is named after its Damage's name, such as Store/DamagedWithABackup.X/Garbage.
INSTANTIATE_TEST_SUITE_P(Store, DamagedWithABackup, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace verbatelle
