// The daily copies beside the store, and the log as CSV.
#include <map>

#include "progress/backup.h"
#include "progress/rows.h"
#include "tests/progress/store_fixture.h"

namespace verbatelle {
namespace {

using progress::BackupsToKeep;

// Returns count consecutive days ending at last, newest first; Days(Dec 17, 3) gives Dec 17, 16,
// 15.
std::vector<QDate> Days(QDate last, int count) {
  std::vector<QDate> days;
  for (int i = 0; i < count; ++i) days.push_back(last.addDays(-i));
  return days;
}

// Sixty daily copies up to Thursday Dec 17 shrink to 11: the seven days from Dec 17 back to Dec
// 11, then one copy for each of the four weeks before. The result is newest first, as both
// comparisons show.
TEST(BackupsToKeep, TheLastSevenDaysAndTheLatestOfEachOfTheFourWeeksBefore) {
  const QDate thursday(2026, 12, 17);
  const std::vector<QDate> keep = BackupsToKeep(Days(thursday, 60));
  ASSERT_EQ(keep.size(), 11u);
  // The first seven kept dates are exactly the last seven days, in the same newest-first order.
  EXPECT_EQ(std::vector(keep.begin(), keep.begin() + 7), Days(thursday, 7));
  // Dec 10 and before: the latest of the week of Dec 7, then Sundays.
  EXPECT_EQ(std::vector(keep.begin() + 7, keep.end()),
            (std::vector<QDate>{QDate(2026, 12, 10), QDate(2026, 12, 6), QDate(2026, 11, 29),
                                QDate(2026, 11, 22)}));
}

// Small or sparse sets are not trimmed: a single copy stays, and three copies two months apart are
// all kept.
TEST(BackupsToKeep, FewOrScatteredCopiesAreAllKept) {
  EXPECT_EQ(BackupsToKeep({QDate(2026, 12, 1)}), (std::vector<QDate>{QDate(2026, 12, 1)}));
  const std::vector<QDate> scattered = {QDate(2026, 1, 1), QDate(2026, 3, 1), QDate(2026, 5, 1)};
  EXPECT_EQ(BackupsToKeep(scattered).size(), 3u);
}

// BackupName and BackupDay round-trip a date. A name with an extra suffix, a non-date where the
// date goes, or the store's own file name all give an invalid QDate.
TEST(BackupNames, OnlyTheStoresOwnCopiesAreRecognised) {
  EXPECT_EQ(progress::BackupDay(progress::BackupName(QDate(2026, 2, 3))), QDate(2026, 2, 3));
  EXPECT_FALSE(
      progress::BackupDay(QStringLiteral("progress-backup-2026-02-03.sqlite.part")).isValid());
  EXPECT_FALSE(progress::BackupDay(QStringLiteral("progress-backup-mine.sqlite")).isValid());
  EXPECT_FALSE(progress::BackupDay(QStringLiteral("progress.sqlite")).isValid());
}

// Opens the store once a day for 41 days, from day -40 to today (Dec 17, by the names checked
// below). Each day it backs up, then records one more answer after the backup.
TEST_F(StoreTest, ABackupIsMadeAtMostOnceADayAndOldOnesArePruned) {
  MakeStore({u"aimer", u"finir"});
  for (int day = -40; day <= 0; ++day) {
    clock.now = Day(day);
    ProgressStore store(Options());
    store.Open();
    // The first call of the day makes a copy, and a second call the same day reports NotDue.
    EXPECT_EQ(store.BackUpIfDue(), BackupResult::Made);
    EXPECT_EQ(store.BackUpIfDue(), BackupResult::NotDue);
    store.RecordAnswer(Answer(u"venir"));
  }
  const QStringList backups = FilesMatching(QStringLiteral("progress-backup-*"));
  // The 41 daily copies are pruned to the same 11 that BackupsToKeep keeps for a long run.
  EXPECT_EQ(backups.size(), 11) << backups.join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(backups.contains(QStringLiteral("progress-backup-2026-12-17.sqlite")));
  EXPECT_TRUE(backups.contains(QStringLiteral("progress-backup-2026-12-11.sqlite")));
  // Dec 9 shares its week with the later Dec 10 copy and is outside the last seven days, so it is
  // pruned.
  EXPECT_FALSE(backups.contains(QStringLiteral("progress-backup-2026-12-09.sqlite")));
  // Today's copy is a sound store holding everything recorded before it was made.
  const QString today =
      QDir(Folder()).filePath(QStringLiteral("progress-backup-2026-12-17.sqlite"));
  EXPECT_EQ(Pragma(today, QStringLiteral("integrity_check")), QStringLiteral("ok"));
  int count = 0;
  WithDatabase(today, [&](QSqlDatabase& db) {
    QSqlQuery query(db);
    query.exec(QStringLiteral("SELECT count(*) FROM attempts"));
    query.next();
    count = query.value(0).toInt();
  });
  // Today's copy was made before today's answer. It holds the 2 answers from MakeStore plus one
  // from each of the 40 earlier days, days -40 to -1.
  EXPECT_EQ(count, 2 + 40);
}

// A background backup of 2000 answers runs while 20 more are recorded. Leaving the block destroys
// the store, which must first finish the copy and leave no .part file.
TEST_F(StoreTest, TheBackgroundBackupLetsTheStoreRecordAndIsDoneWhenTheStoreCloses) {
  MakeLargeStore(2000);
  {
    ProgressStore store(Options());
    store.Open();
    store.BackUpInBackground();
    for (int i = 0; i < 20; ++i) store.RecordAnswer(Answer(u"venir"));
    EXPECT_EQ(store.Status(), StoreStatus::Recording);
  }
  const QString today =
      QDir(Folder()).filePath(QStringLiteral("progress-backup-2026-12-17.sqlite"));
  ASSERT_TRUE(QFile::exists(today));
  EXPECT_EQ(Pragma(today, QStringLiteral("integrity_check")), QStringLiteral("ok"));
  // No file with the .part suffix remains; BackupDay refuses that suffix as a copy.
  EXPECT_TRUE(FilesMatching(QStringLiteral("*.part")).isEmpty());
  ProgressStore again(Options());
  again.Open();
  // Neither the background copy nor its finishing lost any of the answers recorded while it ran.
  EXPECT_EQ(again.Attempts().size(), 2000u + 20u);
  // The copy finished at close counts as today's, so a fresh opening finds no backup due.
  EXPECT_EQ(again.BackUpIfDue(), BackupResult::NotDue);
}

// A newly opened empty store reports NothingToSave instead of copying. A read-only store reports
// Failed and leaves no copy file behind.
TEST_F(StoreTest, NoBackupOfAnEmptyStoreNorWhileTheStoreCannotBeWritten) {
  {
    ProgressStore store(Options());
    store.Open();
    EXPECT_EQ(store.BackUpIfDue(), BackupResult::NothingToSave);
  }
  StoreOptions readOnly = Options();
  readOnly.readOnly = true;
  MakeStore({u"aimer"});
  ProgressStore held(readOnly);
  held.Open();
  EXPECT_EQ(held.BackUpIfDue(), BackupResult::Failed);
  EXPECT_TRUE(FilesMatching(QStringLiteral("progress-backup-*")).isEmpty());
}

// Yesterday's copy is made, then one index page of the live store is overwritten. Opening today
// must notice the damage, set the damaged file aside and restore that copy.
TEST_F(StoreTest, APageDamagedSinceTheLastCheckIsFoundAtOpeningAndTheBackupRestored) {
  MakeLargeStore(2000);
  {
    clock.now = Day(-1);
    ProgressStore store(Options());
    store.Open();
    ASSERT_EQ(store.BackUpIfDue(), BackupResult::Made);
  }
  // Damage one page of the index, which no ordinary read touches.
  QByteArray bytes = FileBytes(StorePath());
  // Reads the index's root page from sqlite_master. Pages are numbered from 1, so page n starts at
  // byte (n - 1) * 4096; for page 5 that is bytes 16384 to 20479.
  int indexPage = 0;
  WithDatabase(StorePath(), [&](QSqlDatabase& db) {
    QSqlQuery query(db);
    query.exec(
        QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'attempts_by_form'"));
    query.next();
    indexPage = query.value(0).toInt();
  });
  ASSERT_GT(indexPage, 1);
  // Fills the whole 4096-byte page with the fixed pattern i * 7 truncated to char, so the damage
  // is the same on every run.
  for (int i = 0; i < 4096; ++i) bytes[(indexPage - 1) * 4096 + i] = static_cast<char>(i * 7);
  WriteFileBytes(StorePath(), bytes);

  clock.now = Day(0);
  ProgressStore store(Options());
  store.Open();
  // Exactly one message, naming the restored copy's date, Dec 16, and its 2000 answers.
  const std::vector<std::u16string> messages = store.TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(u"du 16 décembre 2026 a été reprise (2000 réponses)"),
            std::u16string::npos);
  EXPECT_EQ(store.Attempts().size(), 2000u);
  // The damaged file is kept under a progress-unreadable- name with exactly the bytes written
  // above.
  const QStringList aside = FilesMatching(QStringLiteral("progress-unreadable-*.sqlite"));
  ASSERT_EQ(aside.size(), 1);
  EXPECT_EQ(FileBytes(QDir(Folder()).filePath(aside[0])), bytes);
  // The restored copy stays next to the store, renamed with a -kept suffix, and it is the only
  // copy: no copy for today was made during this opening.
  EXPECT_EQ(FilesMatching(QStringLiteral("progress-backup-*")),
            QStringList{QStringLiteral("progress-backup-2026-12-16-kept.sqlite")});
  store.RecordAnswer(Answer(u"venir"));
  EXPECT_EQ(store.Status(), StoreStatus::Recording);
}

// TimeText and TimeFromText round-trip to the millisecond, including zero. Text without
// milliseconds still parses, while an impossible date or text that is not a time gives nullopt.
TEST(StoreTimes, ReadBackToTheMillisecond) {
  for (const std::int64_t ms : {0LL, 1797498000123LL, 951782400999LL /* 2000-02-29 */,
                                4102444799999LL /* 2099-12-31 23:59:59.999 */}) {
    EXPECT_EQ(progress::TimeFromText(progress::TimeText(At(ms))), At(ms)) << ms;
  }
  EXPECT_EQ(progress::TimeFromText(QStringLiteral("2026-12-17T09:00:00Z")), Day(0));
  EXPECT_EQ(progress::TimeFromText(QStringLiteral("2026-02-30T09:00:00.000Z")), std::nullopt);
  EXPECT_EQ(progress::TimeFromText(QStringLiteral("hier")), std::nullopt);
}

// Only the typed field needs quoting: it holds a comma, quotes and a newline, so it is wrapped in
// quotes and each inner quote is doubled. Every line ends in CRLF, and the file starts with the
// UTF-8 byte order mark.
TEST(AttemptsCsv, QuotesOnlyWhatNeedsItAndEndsLinesWithCrLf) {
  AnswerRecord record;
  record.round = 3;
  record.verb = u"être";
  record.tense = 2;
  record.person = 1;
  record.typed = u"fus, \"fut\"\nou ?";
  record.verdict = AnswerVerdict::Wrong;
  record.diagnosis = DiagnosisKind::OtherPerson;
  record.answeredAt = At(1797498000123LL);
  record.millisecondsToAnswer = 4200;
  // The 7 paired with the record appears in no column of the expected output.
  const std::string csv = progress::AttemptsCsv({{7, record}});
  EXPECT_EQ(csv,
            "\xEF\xBB\xBF"
            "answered_at,round,round_kind,verb,tense,tense_name,person,typed,verdict,diagnosis,"
            "ms_to_answer\r\n"
            "2026-12-17T09:00:00.123Z,3,quiz,être,2,Imparfait de l'indicatif,1,"
            "\"fus, \"\"fut\"\"\nou ?\",wrong,other-person,4200\r\n");
}

// A typed answer starting with =, +, -, @ or a tab gets a leading apostrophe so it stays text. One
// starting with a carriage return also gets the apostrophe and is quoted as well. The same
// characters later in the field are left alone.
TEST(AttemptsCsv, AFieldASpreadsheetWouldTakeForAFormulaStaysText) {
  for (const auto& [typed, field] : std::vector<std::pair<std::u16string, std::string>>{
           {u"=1+1", "'=1+1"},
           {u"+aime", "'+aime"},
           {u"-aime", "'-aime"},
           {u"@SUM(A1)", "'@SUM(A1)"},
           {u"\taime", "'\taime"},
           {u"\raime", "\"'\raime\""},
           {u"aime=", "aime="},
           {u"a-t-il", "a-t-il"},
       }) {
    AnswerRecord record;
    record.verb = u"aimer";
    record.typed = typed;
    const std::string csv = progress::AttemptsCsv({{1, record}});
    // Default record fields give tense 0, shown as Présent de l'indicatif, and person 0. These fix
    // the neighbours around the typed column so the search finds exactly that field.
    EXPECT_NE(csv.find(",aimer,0,Présent de l'indicatif,0," + field + ","), std::string::npos)
        << field;
  }
}

// Every path that reaches the store is refused by both the store's ExportCsv and the command-line
// export, and the target's bytes stay the same. These include the -wal and -shm files, the lock,
// today's backup, a "/./" detour and a symbolic link.
TEST_F(StoreTest, ExportNeverWritesOntoTheStoreItsBackupsOrItsHelperFiles) {
  MakeStore({u"aimer"});
  clock.now = Day(0);
  ProgressStore store(Options());
  store.Open();
  ASSERT_EQ(store.BackUpIfDue(), BackupResult::Made);
  store.RecordAnswer(Answer(u"finir"));
  const QString link = QDir(Folder()).filePath(QStringLiteral("elsewhere/link.csv"));
  QDir().mkpath(QFileInfo(link).absolutePath());
  // A symbolic link in another folder points at the store, so its path text shares nothing with
  // the store's name.
  ASSERT_TRUE(QFile::link(StorePath(), link));
  for (const QString& target :
       {StorePath(), StorePath() + QStringLiteral("-wal"), StorePath() + QStringLiteral("-shm"),
        QDir(Folder()).filePath(QStringLiteral("progress.lock")),
        QDir(Folder()).filePath(QStringLiteral("progress-backup-2026-12-17.sqlite")),
        QDir(Folder() + QStringLiteral("/./")).filePath(QStringLiteral("progress.sqlite")), link}) {
    SCOPED_TRACE(target.toStdString());
    const QByteArray before = FileBytes(target);
    std::u16string error;
    EXPECT_FALSE(store.ExportCsv(target.toStdU16String(), &error));
    EXPECT_NE(error.find(u"l'export ne l'écrase pas"), std::u16string::npos);
    EXPECT_FALSE(ExportProgressCsv(Folder().toStdU16String(), target.toStdU16String(), &error));
    EXPECT_EQ(FileBytes(target), before);
  }
  // After the refused exports the store still records and holds all three answers.
  store.RecordAnswer(Answer(u"venir"));
  EXPECT_EQ(store.Status(), StoreStatus::Recording);
  EXPECT_EQ(store.Attempts().size(), 3u);
}

// With a read-only store, the answer recorded this session is held in memory. The export still
// writes it together with the two answers on disk.
TEST_F(StoreTest, ExportWritesTheWholeLogIncludingAnswersNotYetOnDisk) {
  MakeStore({u"aimer", u"finir"});
  StoreOptions options = Options();
  options.readOnly = true;
  ProgressStore store(options);
  store.Open();
  store.RecordAnswer(Answer(u"venir"));
  const QString csv = QDir(Folder()).filePath(QStringLiteral("export.csv"));
  ASSERT_TRUE(store.ExportCsv(csv.toStdU16String()));
  const QStringList lines = QString::fromUtf8(FileBytes(csv)).split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 5);  // heading, three answers, and the empty end after the last CRLF
  EXPECT_TRUE(lines[1].contains(QStringLiteral(",aimer,")));
  // The held answer comes last, after the two read from disk.
  EXPECT_TRUE(lines[3].contains(QStringLiteral(",venir,")));
}

// Fixture for the free ExportProgressCsv. It passes the data folder and an output path inside an
// out subfolder, which it creates first.
class ExportFromTheCommandLine : public StoreTest {
 public:
  QString Csv() const { return QDir(Folder()).filePath(QStringLiteral("out/export.csv")); }
  bool Export(std::u16string* error) {
    QDir().mkpath(QDir(Folder()).filePath(QStringLiteral("out")));
    return ExportProgressCsv(Folder().toStdU16String(), Csv().toStdU16String(), error);
  }
};

// Two answers plus the heading give three CRLFs. The store's bytes and the folder's file list are
// the same before and after, so the export leaves no helper files.
TEST_F(ExportFromTheCommandLine, ReadsTheStoreWithoutChangingIt) {
  MakeStore({u"aimer", u"finir"});
  const QByteArray before = FileBytes(StorePath());
  const QStringList files = FilesMatching(QStringLiteral("*"));
  std::u16string error;
  ASSERT_TRUE(Export(&error));
  EXPECT_EQ(QString::fromUtf8(FileBytes(Csv())).count(QStringLiteral("\r\n")), 3);
  EXPECT_EQ(FileBytes(StorePath()), before);
  EXPECT_EQ(FilesMatching(QStringLiteral("*")), files);
}

// Every file of the folder, name and bytes.
std::map<QString, QByteArray> Snapshot(const QString& folder) {
  std::map<QString, QByteArray> files;
  for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
    files[name] = FileBytes(QDir(folder).filePath(name));
  return files;
}

// First, while a store is open with answers in its -wal file, the export reads them without
// changing any file. Then a copy of that folder, as a killed program leaves it, is exported the
// same way.
TEST_F(ExportFromTheCommandLine, LeavesEveryFileByteIdenticalWhileTheAppRecordsOrAfterItDied) {
  ProgressStore store(Options());
  store.Open();
  store.RecordAnswer(Answer(u"aimer"));
  store.RecordAnswer(Answer(u"finir"));
  // The -wal file must exist, so the test really covers a store with a live write-ahead log.
  ASSERT_TRUE(QFile::exists(StorePath() + QStringLiteral("-wal")));
  const auto running = Snapshot(Folder());
  std::u16string error;
  ASSERT_TRUE(Export(&error));
  EXPECT_TRUE(FileBytes(Csv()).contains(",finir,"));
  EXPECT_EQ(Snapshot(Folder()), running);

  // What a killed program leaves: the store, its log and shared memory, its lock.
  QTemporaryDir died;
  // Copying the files into a fresh folder leaves them with no program holding them, as after a
  // kill.
  for (const auto& [name, bytes] : running) WriteFileBytes(QDir(died.path()).filePath(name), bytes);
  const auto left = Snapshot(died.path());
  ASSERT_TRUE(ExportProgressCsv(died.path().toStdU16String(), Csv().toStdU16String(), &error));
  EXPECT_TRUE(FileBytes(Csv()).contains(",finir,"));
  EXPECT_EQ(Snapshot(died.path()), left);
}

// With no store, the export writes only the heading line and creates no progress file.
TEST_F(ExportFromTheCommandLine, NoStoreGivesTheHeadingOnly) {
  std::u16string error;
  ASSERT_TRUE(Export(&error));
  EXPECT_EQ(FileBytes(Csv()).count("\r\n"), 1);
  EXPECT_TRUE(FilesMatching(QStringLiteral("progress*")).isEmpty());
}

// Two failures, each with its own French message. First a file that is not a database, which stays
// as it was with no CSV made. Then a store whose user_version is 9.
TEST_F(ExportFromTheCommandLine, AnUnreadableOrNewerStoreIsAnErrorAndStaysAsItIs) {
  WriteFileBytes(StorePath(), "pas une base");
  std::u16string error;
  EXPECT_FALSE(Export(&error));
  EXPECT_EQ(error, u"Le fichier de progrès est illisible.");
  EXPECT_EQ(FileBytes(StorePath()), "pas une base");
  EXPECT_FALSE(QFile::exists(Csv()));

  QFile::remove(StorePath());
  MakeStore({u"aimer"});
  WithDatabase(StorePath(), [](QSqlDatabase& db) {
    QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 9"));
  });
  EXPECT_FALSE(Export(&error));
  EXPECT_EQ(error, u"Le fichier de progrès vient d'une version plus récente de Verbatelle.");
}

// The target path runs through the store file as if it were a folder, so the CSV cannot be
// created.
TEST_F(ExportFromTheCommandLine, AFileThatCannotBeWrittenIsAnError) {
  MakeStore({u"aimer"});
  std::u16string error;
  // A path under a file: no folder there, root or not.
  EXPECT_FALSE(ExportProgressCsv(Folder().toStdU16String(),
                                 (StorePath() + QStringLiteral("/export.csv")).toStdU16String(),
                                 &error));
  EXPECT_NE(error.find(u"ne peut pas être écrit"), std::u16string::npos);
}

}  // namespace
}  // namespace verbatelle
