// Every fault the store can meet on opening, as a row: the quiz goes on (answers kept on disk,
// or held in memory), the learner is told once in French, and a file that was there is kept
// byte for byte, in place or set aside.
#include <QRandomGenerator>
#include <QSysInfo>

#include "tests/progress/store_fixture.h"

namespace verbatelle {
namespace {

// Where the old store file must be found after the run: unchanged at StorePath, moved aside under
// a progress-unreadable- name, or not checked at all.
enum class Kept { InPlace, SetAside, NoFile };

// Each row may change options before the store is built. hold outlives the store so that a lock or
// another store stays in force while it runs.
class FaultTest : public StoreTest {
 public:
  StoreOptions options = Options();
  std::shared_ptr<void> hold;  // whatever the row keeps alive while the store runs (a holder)
  // Builds a store of count answers through the fixture and returns its bytes, for rows that cut
  // or compare them.
  QByteArray StoreWithAnswers(int count) {
    MakeLargeStore(count);
    return FileBytes(StorePath());
  }
};

// One row of the table. prepare sets up the fault; the test then checks the status the store ends
// in, the single expected message (nullopt for none) and where the old file is kept.
struct Fault {
  const char* name;
  std::function<void(FaultTest&)> prepare;
  StoreStatus status;
  std::optional<StoreMessage> message;
  Kept kept;
};

// Lets gtest name a failing row by its name instead of printing the struct's raw bytes.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

// Uses a fixed seed, so every run gets the same bytes and a failure repeats.
QByteArray RandomBytes(int size) {
  QByteArray bytes(size, '\0');
  QRandomGenerator generator(42);
  for (char& byte : bytes) byte = static_cast<char>(generator.bounded(256));
  return bytes;
}

// A connection of another program that holds the store's write lock.
std::shared_ptr<void> WriterHoldingTheLock(const QString& path) {
  // A fresh unique connection name keeps this connection apart from any other in Qt's registry.
  const QString name = QUuid::createUuid().toString();
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
  db.setDatabaseName(path);
  EXPECT_TRUE(db.open());
  // An immediate transaction takes SQLite's write lock at once and keeps it until rollback.
  QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE"));
  // The returned pointer holds nothing. Its deleter rolls back, closes and removes the connection,
  // so the lock lasts exactly as long as the pointer.
  return std::shared_ptr<void>(nullptr, [name](void*) {
    {
      // The inner scope ends this handle before removeDatabase, which Qt expects when a connection
      // is removed.
      QSqlDatabase db = QSqlDatabase::database(name);
      QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
      db.close();
    }
    QSqlDatabase::removeDatabase(name);
  });
}

// Each row pairs a way of damaging or blocking the store with the status, message and kept file
// that the test below expects.
const Fault kFaults[] = {
    {"GarbageBytes", [](FaultTest& t) { WriteFileBytes(t.StorePath(), RandomBytes(8192)); },
     StoreStatus::Recording, StoreMessage::SetAside, Kept::SetAside},
    {"ZeroLength", [](FaultTest& t) { WriteFileBytes(t.StorePath(), {}); }, StoreStatus::Recording,
     std::nullopt, Kept::NoFile},
    {"TextFile",
     [](FaultTest& t) { WriteFileBytes(t.StorePath(), "Mes verbes :\naimer\nfinir\n"); },
     StoreStatus::Recording, StoreMessage::SetAside, Kept::SetAside},
    {"HeaderOnly",
     [](FaultTest& t) { WriteFileBytes(t.StorePath(), t.StoreWithAnswers(1).left(60)); },
     StoreStatus::Recording, StoreMessage::SetAside, Kept::SetAside},
    {"TruncatedMidPage",
     [](FaultTest& t) {
       // Cuts 2148 bytes, half a 4096-byte page plus 100, so the file no longer ends on a page
       // boundary.
       const QByteArray whole = t.StoreWithAnswers(300);
       WriteFileBytes(t.StorePath(), whole.left(whole.size() - 2048 - 100));
     },
     StoreStatus::Recording, StoreMessage::SetAside, Kept::SetAside},
    {"TruncatedOnAPageBoundary",
     [](FaultTest& t) {
       const QByteArray whole = t.StoreWithAnswers(300);
       // Cuts exactly two 4096-byte pages, so the file still ends on a page boundary but is short.
       WriteFileBytes(t.StorePath(), whole.left(whole.size() - 2 * 4096));
     },
     StoreStatus::Recording, StoreMessage::SetAside, Kept::SetAside},
    {"NewerVersion",
     [](FaultTest& t) {
       // A user_version of 7 marks the file as newer. The store must record nothing to it and
       // leave it untouched.
       t.StoreWithAnswers(2);
       WithDatabase(t.StorePath(), [](QSqlDatabase& db) {
         QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 7"));
       });
     },
     StoreStatus::NotKept, StoreMessage::Newer, Kept::InPlace},
    {"HeldByAnotherVerbatelle",
     [](FaultTest& t) {
       t.StoreWithAnswers(2);
       // A first store opened on the same folder stays alive through hold, so the store under test
       // meets it as a second copy.
       auto first = std::make_shared<ProgressStore>(t.Options());
       first->Open();
       t.hold = first;
     },
     StoreStatus::NotKept, StoreMessage::SecondCopy, Kept::InPlace},
    {"LockLeftEmptyByACrash",
     [](FaultTest& t) {
       t.StoreWithAnswers(2);
       // An empty lock file, as a crash can leave, must be taken over with no message.
       WriteFileBytes(QDir(t.Folder()).filePath(QStringLiteral("progress.lock")), {});
     },
     StoreStatus::Recording, std::nullopt, Kept::NoFile},
    {"LockLeftByAProgramThatDied",
     [](FaultTest& t) {
       t.StoreWithAnswers(2);
       // A process number no program has: the highest Linux gives is below it.
       WriteFileBytes(QDir(t.Folder()).filePath(QStringLiteral("progress.lock")),
                      "99999999\nverbatelle\n" + QSysInfo::machineHostName().toUtf8() + "\n");
     },
     StoreStatus::Recording, std::nullopt, Kept::NoFile},
    {"LockedByAnotherProgram",
     [](FaultTest& t) {
       t.StoreWithAnswers(2);
       // Another connection holds the write lock, so the store opens but cannot write and holds
       // its answers in memory.
       t.hold = WriterHoldingTheLock(t.StorePath());
     },
     StoreStatus::Holding, StoreMessage::CannotWrite, Kept::InPlace},
    {"ReadOnlyFile",
     [](FaultTest& t) {
       t.StoreWithAnswers(2);
       t.options.readOnly = true;
     },
     StoreStatus::Holding, StoreMessage::CannotWrite, Kept::InPlace},
    {"ReadOnlyAndNoStoreYet", [](FaultTest& t) { t.options.readOnly = true; }, StoreStatus::Holding,
     StoreMessage::CannotWrite, Kept::NoFile},
    {"FolderUnderAFile",
     [](FaultTest& t) {
       // A plain file sits where the store's parent folder would have to be, so the folder cannot
       // be made.
       WriteFileBytes(QDir(t.Folder()).filePath(QStringLiteral("a-file")), "x");
       t.options.directory = std::filesystem::path(
           QDir(t.Folder()).filePath(QStringLiteral("a-file/Verbatelle")).toStdU16String());
     },
     StoreStatus::Holding, StoreMessage::CannotWrite, Kept::NoFile},
    {"FullDiskForANewStore", [](FaultTest& t) { t.options.maxPageCount = 1; }, StoreStatus::Holding,
     StoreMessage::CannotWrite, Kept::NoFile},
    {"FullDiskForAnOldStore",
     [](FaultTest& t) {
       // maxPageCount is set to the store's current size in 4096-byte pages, so the file cannot
       // grow.
       const QByteArray bytes = t.StoreWithAnswers(300);
       t.options.maxPageCount = static_cast<int>(bytes.size() / 4096);
       // Fill the last pages' free room so the very next answer needs a new page.
       ProgressStore filler(t.options);
       filler.Open();
       // Answers are recorded until one finds no room, at most 200 tries. The filler must end up
       // Holding, or the row would test nothing.
       for (int i = 0; i < 200 && filler.Status() == StoreStatus::Recording; ++i)
         filler.RecordAnswer(Answer(u"aimer"));
       ASSERT_EQ(filler.Status(), StoreStatus::Holding);
       filler.TakeMessages();
     },
     StoreStatus::Holding, StoreMessage::CannotWrite, Kept::NoFile},
};

// Runs the test below once for each row of kFaults.
class FaultRows : public FaultTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(FaultRows, TheQuizGoesOnTheLearnerIsToldOnceAndNothingIsLost) {
  const Fault& fault = GetParam();
  fault.prepare(*this);
  // A failing ASSERT inside prepare only leaves the lambda, so the test checks for it and stops
  // here.
  if (HasFatalFailure()) return;
  // original is compared only for InPlace and SetAside rows, all of which have a store file.
  const QByteArray original = FileBytes(StorePath());
  // The folder is read from options and not from the fixture, because FolderUnderAFile points it
  // elsewhere.
  const QString folder = QString::fromStdU16String(options.directory.u16string());
  const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);

  std::vector<std::u16string> seen;
  {
    ProgressStore store(options);
    store.Open();
    store.RecordAnswer(Answer(u"venir", 1));
    store.RecordAnswer(Answer(u"partir", 2));
    EXPECT_EQ(store.Status(), fault.status);

    // The quiz goes on: this session's answers are there to read, from disk or memory.
    seen = Verbs(store.Attempts());
    // This session's two answers come last, whether they are on disk or held in memory.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(std::vector(seen.end() - 2, seen.end()),
              (std::vector<std::u16string>{u"venir", u"partir"}));

    // Told once, in French, where it matters.
    const std::vector<std::u16string> messages = store.TakeMessages();
    if (fault.message) {
      QString path = folder;
      // The expected message names the set-aside file for SetAside, the store file for Newer and
      // the folder otherwise, all with native separators.
      if (*fault.message == StoreMessage::SetAside) {
        const QStringList aside = FilesMatching(QStringLiteral("progress-unreadable-*.sqlite"));
        ASSERT_EQ(aside.size(), 1);
        path = QDir(Folder()).filePath(aside[0]);
      }
      if (*fault.message == StoreMessage::Newer) path = StorePath();
      EXPECT_EQ(messages, std::vector<std::u16string>{StoreMessageText(
                              *fault.message, QDir::toNativeSeparators(path).toStdU16String())});
    } else {
      EXPECT_TRUE(messages.empty());
    }
    // A further answer after the messages are taken brings no new message, so each fault is told
    // only once.
    store.RecordAnswer(Answer(u"venir", 3));
    EXPECT_TRUE(store.TakeMessages().empty());
  }

  // The file that was there is kept byte for byte.
  switch (fault.kept) {
    case Kept::InPlace: EXPECT_EQ(FileBytes(StorePath()), original); break;
    case Kept::SetAside: {
      const QStringList aside = FilesMatching(QStringLiteral("progress-unreadable-*.sqlite"));
      ASSERT_EQ(aside.size(), 1);
      EXPECT_EQ(FileBytes(QDir(Folder()).filePath(aside[0])), original);
      break;
    }
    case Kept::NoFile: break;
  }
  // A copy that keeps nothing leaves the folder as it found it.
  if (fault.status == StoreStatus::NotKept) {
    // A store that keeps nothing adds no file, so there is no lock or helper file left in the
    // folder.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), before);
  }

  // What was recorded is there for the next session, which passes the integrity check.
  if (fault.status == StoreStatus::Recording) {
    // hold is released first so that a lock or a first store left by the row cannot block the next
    // session, which uses the default options.
    hold.reset();
    ProgressStore next(Options());
    next.Open();
    const std::vector<std::u16string> verbs = Verbs(next.Attempts());
    ASSERT_GE(verbs.size(), 3u);
    EXPECT_EQ(std::vector(verbs.end() - 3, verbs.end()),
              (std::vector<std::u16string>{u"venir", u"partir", u"venir"}));
    EXPECT_EQ(Pragma(StorePath(), QStringLiteral("integrity_check")), QStringLiteral("ok"));
  }
}

// Names each instance after its row, so a failure reads as
// Store/FaultRows.TheQuizGoesOn…/GarbageBytes.
INSTANTIATE_TEST_SUITE_P(Store, FaultRows, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// Answers held while the store could not be written reach the disk, in order and with their
// rounds, as soon as it can be written again within the session.
TEST_F(FaultTest, HeldAnswersAreWrittenOnceTheDiskHasRoomAgain) {
  // Builds 300 answers, then caps the file at its current page count. Rounds are begun and answers
  // recorded until the store switches to Holding, at most 400 times.
  StoreWithAnswers(300);
  ProgressStore store(Options());
  store.Open();
  store.SetMaxPageCountForTesting(static_cast<int>(FileBytes(StorePath()).size() / 4096));
  std::int64_t round = 0;
  int given = 0;
  while (store.Status() == StoreStatus::Recording && given < 400) {
    round = store.BeginRound({RoundKind::Quiz, u"quiz", 20, Day(0)});
    store.RecordAnswer(Answer(u"finir", 0, AnswerVerdict::Right, round));
    ++given;
  }
  ASSERT_EQ(store.Status(), StoreStatus::Holding);
  // A round begun while holding gets a negative id. The checks below show it becomes the positive
  // id of a stored round once written.
  const std::int64_t heldRound = store.BeginRound({RoundKind::Revision, u"revision", 2, Day(0)});
  EXPECT_LT(heldRound, 0);
  store.RecordAnswer(Answer(u"venir", 0, AnswerVerdict::Wrong, heldRound));
  store.EndRound(heldRound, 0, true, Day(0));
  // Going from recording to holding is reported once.
  EXPECT_EQ(store.TakeMessages().size(), 1u);

  // With the cap set to 0, the next answer writes the held round and both held answers, and the
  // store reports HeldWritten.
  store.SetMaxPageCountForTesting(0);
  store.RecordAnswer(Answer(u"partir", 0, AnswerVerdict::Right, heldRound));
  EXPECT_EQ(store.Status(), StoreStatus::Recording);
  EXPECT_EQ(store.TakeMessages(), std::vector<std::u16string>{StoreMessageText(
                                      StoreMessage::HeldWritten,
                                      QDir::toNativeSeparators(StorePath()).toStdU16String())});

  const auto attempts = store.Attempts();
  ASSERT_GE(attempts.size(), 3u);
  const auto& venir = attempts[attempts.size() - 2];
  const auto& partir = attempts.back();
  EXPECT_EQ(venir.record.verb, u"venir");
  EXPECT_EQ(partir.record.verb, u"partir");
  // The held answers get real ids and share one positive round id. That round is the last one, a
  // finished Revision.
  EXPECT_GT(venir.id, 0);
  EXPECT_GT(venir.record.round, 0);
  EXPECT_EQ(partir.record.round, venir.record.round);
  const auto rounds = store.Rounds();
  EXPECT_EQ(rounds.back().id, venir.record.round);
  EXPECT_EQ(rounds.back().kind, RoundKind::Revision);
  EXPECT_TRUE(rounds.back().finished);
  EXPECT_EQ(Pragma(StorePath(), QStringLiteral("integrity_check")), QStringLiteral("ok"));
}

// The store's folder lies under a plain file, so it cannot be made. Removing that file lets the
// next answer create the folder and write both answers in order.
TEST_F(FaultTest, AnswersHeldForAMissingFolderAreWrittenWhenItAppears) {
  const QString blocker = QDir(Folder()).filePath(QStringLiteral("data"));
  WriteFileBytes(blocker, "x");
  options.directory = std::filesystem::path(QDir(blocker).filePath("store").toStdU16String());
  ProgressStore store(options);
  store.Open();
  store.RecordAnswer(Answer(u"venir"));
  EXPECT_EQ(store.Status(), StoreStatus::Holding);
  ASSERT_TRUE(QFile::remove(blocker));
  store.RecordAnswer(Answer(u"partir"));
  EXPECT_EQ(store.Status(), StoreStatus::Recording);
  std::vector<KeptAttempt> attempts = store.Attempts();
  ASSERT_EQ(attempts.size(), 2u);
  EXPECT_GT(attempts[0].id, 0);
  EXPECT_EQ(Verbs(attempts), (std::vector<std::u16string>{u"venir", u"partir"}));
}

// Only the first page is left intact. When a write meets the damage, the file is set aside with
// its damaged bytes, the answer still lands in a working store, and one message is given.
TEST_F(FaultTest, AStoreDamagedInsideIsSetAsideWhenAWriteMeetsTheDamage) {
  const QByteArray whole = StoreWithAnswers(300);
  // Page 2 onwards: the tables' pages. Scribble over all but the first page.
  QByteArray damaged = whole.left(4096) + RandomBytes(whole.size() - 4096);
  WriteFileBytes(StorePath(), damaged);
  ProgressStore store(options);
  store.Open();
  store.RecordAnswer(Answer(u"venir"));
  EXPECT_EQ(Verbs(store.Attempts()).back(), u"venir");
  const QStringList aside = FilesMatching(QStringLiteral("progress-unreadable-*.sqlite"));
  ASSERT_EQ(aside.size(), 1);
  EXPECT_EQ(FileBytes(QDir(Folder()).filePath(aside[0])), damaged);
  EXPECT_EQ(store.Status(), StoreStatus::Recording);
  EXPECT_EQ(store.TakeMessages().size(), 1u);
}

}  // namespace
}  // namespace verbatelle
