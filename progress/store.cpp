#include "progress/store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>
#include <QVariant>

#include "progress/rows.h"
#include "progress/schema.h"
#include "progress/store_file.h"
#include "progress/store_impl.h"

namespace verbatelle {

using progress::TimeText;

namespace {

// SQLite's primary result codes for a file that is not, or no longer, a database.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

bool IsDamage(const QSqlError& error) {
  const int code = error.nativeErrorCode().toInt() & 0xff;
  return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

// Runs one statement; the error, if any, in `error`.
bool Run(QSqlDatabase& db, const QString& sql, const QVariantList& values = {},
         QSqlError* error = nullptr) {
  QSqlQuery query(db);
  const bool done = values.isEmpty() ? query.exec(sql) : (query.prepare(sql) && [&] {
    for (const QVariant& value : values) query.addBindValue(value);
    return query.exec();
  }());
  if (!done && error) *error = query.lastError();
  return done;
}

}  // namespace

std::filesystem::path DefaultDataDirectory() {
  return std::filesystem::path(
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdU16String());
}

ProgressStore::ProgressStore(StoreOptions options, FormStateModel model)
    : impl_(std::make_unique<Impl>()) {
  impl_->options = std::move(options);
  impl_->model = std::move(model);
  impl_->systemClock = MakeSystemClock();
  impl_->directory = QString::fromStdU16String(impl_->options.directory.u16string());
  impl_->filePath = QDir(impl_->directory).filePath(QString::fromLatin1(kStoreFileName));
  impl_->connectionName =
      QStringLiteral("verbatelle-progress-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

ProgressStore::~ProgressStore() {
  impl_->WriteHeld();
  impl_->Disconnect();
}

void ProgressStore::Open() { impl_->TryOpen(); }

StoreStatus ProgressStore::Status() const {
  if (impl_->notKept) return StoreStatus::NotKept;
  return impl_->connected && impl_->writing && impl_->held.empty() ? StoreStatus::Recording
                                                                   : StoreStatus::Holding;
}

std::filesystem::path ProgressStore::FilePath() const {
  return std::filesystem::path(impl_->filePath.toStdU16String());
}

std::int64_t ProgressStore::BeginRound(const RoundStart& round) {
  const std::int64_t local = impl_->nextLocalRound--;
  impl_->held.push_back(Impl::HeldRound{local, round});
  impl_->WriteHeld();
  const auto onDisk = impl_->roundOnDisk.find(local);
  return onDisk != impl_->roundOnDisk.end() ? onDisk->second : local;
}

void ProgressStore::RecordAnswer(const AnswerRecord& record) {
  impl_->held.push_back(record);
  impl_->WriteHeld();
}

void ProgressStore::EndRound(std::int64_t round, int score, bool finished, TimePoint endedAt) {
  impl_->held.push_back(Impl::HeldEnd{round, score, finished, endedAt});
  impl_->WriteHeld();
}

bool ProgressStore::WriteHeld() { return impl_->WriteHeld(); }

std::vector<std::u16string> ProgressStore::TakeMessages() {
  return std::exchange(impl_->messages, {});
}

void ProgressStore::SetMessageListener(std::function<void()> listener) {
  impl_->listener = std::move(listener);
}

void ProgressStore::SetMaxPageCountForTesting(int pages) {
  impl_->options.maxPageCount = pages;
  if (impl_->connected) {
    QSqlDatabase db = impl_->Database();
    Run(db, QStringLiteral("PRAGMA max_page_count = %1").arg(pages > 0 ? pages : 1073741823));
  }
}

bool ProgressStore::EraseEverything() {
  if (!impl_->lock) return false;  // another copy holds the store, or there is no folder
  impl_->Disconnect();
  impl_->held.clear();
  impl_->roundOnDisk.clear();
  const QDir dir(impl_->directory);
  bool removed = true;
  const QStringList ours = {QString::fromLatin1(kStoreFileName) + QStringLiteral("*"),
                            QStringLiteral("progress-backup-*.sqlite*"),
                            QStringLiteral("progress-unreadable-*.sqlite*")};
  for (const QString& name : dir.entryList(ours, QDir::Files | QDir::Hidden)) {
    removed = QFile::remove(dir.filePath(name)) && removed;
  }
  impl_->notKept = false;
  impl_->TryOpen();
  return removed;
}

// Opening.

bool ProgressStore::Impl::TryOpen() {
  if (notKept) return false;
  if (connected) return true;
  if (!QDir().mkpath(directory)) {
    Hold();
    return false;
  }
  if (!lock) {
    auto candidate =
        std::make_unique<QLockFile>(QDir(directory).filePath(QStringLiteral("progress.lock")));
    candidate->setStaleLockTime(0);  // held for the whole session; only a dead holder frees it
    bool locked = candidate->tryLock(0);
    qint64 pid = 0;
    QString host, application;
    if (!locked && candidate->error() == QLockFile::LockFailedError &&
        !candidate->getLockInfo(&pid, &host, &application)) {
      // A lock file that names no holder: its program died while writing it. Removing it fails
      // while any program still holds it.
      locked = candidate->removeStaleLockFile() && candidate->tryLock(0);
    }
    if (!locked) {
      if (candidate->error() == QLockFile::LockFailedError) {
        KeepNothing(StoreMessage::SecondCopy, {});
      } else {
        Hold();
      }
      return false;
    }
    lock = std::move(candidate);
  }
  switch (progress::InspectStoreFile(filePath, progress::kSchemaVersion)) {
    case progress::FileCondition::NotSqlite:
    case progress::FileCondition::Truncated: return SetAsideAndStartAgain();
    case progress::FileCondition::Newer: KeepNothing(StoreMessage::Newer, filePath); return false;
    default: break;
  }
  return Connect();
}

namespace {

enum class Opening { Open, Damaged, Newer, Unusable };

// Opens the connection named `name` on `path` and brings the store to the current version.
Opening OpenAndMigrate(const QString& name, const QString& path, const StoreOptions& options) {
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
  db.setDatabaseName(path);
  QString connectOptions = QStringLiteral("QSQLITE_BUSY_TIMEOUT=200");
  if (options.readOnly) connectOptions += QStringLiteral(";QSQLITE_OPEN_READONLY");
  db.setConnectOptions(connectOptions);
  if (!db.open()) return IsDamage(db.lastError()) ? Opening::Damaged : Opening::Unusable;
  // Read before anything is written: a newer program's file stays exactly as it is.
  {
    QSqlQuery version(db);
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next())
      return IsDamage(version.lastError()) ? Opening::Damaged : Opening::Unusable;
    if (version.value(0).toInt() > progress::kSchemaVersion) return Opening::Newer;
  }
  Run(db, QStringLiteral("PRAGMA journal_mode = WAL"));
  Run(db, QStringLiteral("PRAGMA synchronous = FULL"));
  if (options.maxPageCount > 0)
    Run(db, QStringLiteral("PRAGMA max_page_count = %1").arg(options.maxPageCount));
  switch (progress::Migrate(db)) {
    case progress::MigrationResult::Current: return Opening::Open;
    case progress::MigrationResult::Newer: return Opening::Newer;
    case progress::MigrationResult::Failed: break;
  }
  // A damaged file fails on its first pages; anything else (a full disk, a read-only file)
  // leaves the store as it was, and answers are held until it can be written.
  QSqlQuery check(db);
  const bool damaged = !check.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) &&
                       IsDamage(check.lastError());
  return damaged ? Opening::Damaged : Opening::Unusable;
}

}  // namespace

bool ProgressStore::Impl::Connect() {
  const Opening opening = OpenAndMigrate(connectionName, filePath, options);
  if (opening != Opening::Open) Disconnect();
  switch (opening) {
    case Opening::Open: break;
    case Opening::Damaged: return SetAsideAndStartAgain();
    case Opening::Newer: KeepNothing(StoreMessage::Newer, filePath); return false;
    case Opening::Unusable: Hold(); return false;
  }
  connected = true;
  if (!FormStatesCurrent()) Rebuild();
  // Whether the store takes writes now: a read-only file says so here.
  QSqlError error;
  {
    QSqlDatabase db = Database();
    // A statement that writes nothing still needs a writable file.
    writing = Run(db, QStringLiteral("BEGIN IMMEDIATE"), {}, &error) &&
              Run(db, QStringLiteral("DELETE FROM settings WHERE key = ''"), {}, &error);
    Run(db, QStringLiteral("ROLLBACK"));
  }
  if (!writing) Failed(error);
  return connected;
}

void ProgressStore::Impl::Disconnect() {
  if (QSqlDatabase::contains(connectionName)) {
    {
      QSqlDatabase db = Database();
      db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
  }
  connected = false;
  writing = false;
}

bool ProgressStore::Impl::SetAsideAndStartAgain() {
  Disconnect();
  // A file that turns out damaged twice in one session is not chased further.
  const QString target =
      setAsideCount < 2 ? progress::SetAside(filePath, QDateTime::currentDateTime()) : QString();
  if (target.isEmpty()) {
    KeepNothing(StoreMessage::CannotSetAside, filePath);
    return false;
  }
  ++setAsideCount;
  Tell(StoreMessage::SetAside, target);
  return TryOpen();
}

// Telling the learner.

void ProgressStore::Impl::Tell(StoreMessage message, const QString& path) {
  if (!told.insert(message).second) return;
  messages.push_back(StoreMessageText(message, QDir::toNativeSeparators(path).toStdU16String()));
  if (listener) listener();
}

void ProgressStore::Impl::Hold() {
  writing = false;
  Tell(StoreMessage::CannotWrite, directory);
}

void ProgressStore::Impl::KeepNothing(StoreMessage message, const QString& path) {
  notKept = true;
  Disconnect();
  lock.reset();  // what this copy does not write it does not hold either
  Tell(message, path);
}

void ProgressStore::Impl::Failed(const QSqlError& error) {
  if (IsDamage(error)) {
    SetAsideAndStartAgain();
    return;
  }
  Hold();
}

// Writing.

bool ProgressStore::Impl::WriteHeld() {
  if (notKept) return false;
  // Twice at most: once more after a damaged file was set aside and a new one started.
  for (int pass = 0; pass < 2 && !held.empty(); ++pass) {
    if (!connected && !TryOpen()) return false;
    while (!held.empty() && Write(held.front())) held.pop_front();
  }
  if (held.empty()) writing = connected;
  return held.empty();
}

bool ProgressStore::Impl::Write(const Held& entry) {
  if (!connected) return false;
  QSqlError error;
  bool done = false;
  {
    QSqlDatabase db = Database();
    if (Run(db, QStringLiteral("BEGIN IMMEDIATE"), {}, &error)) {
      done = std::visit(
          [&](const auto& item) {
            using Item = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<Item, HeldRound>) return WriteRound(item, error);
            if constexpr (std::is_same_v<Item, AnswerRecord>) return WriteAnswer(item, error);
            if constexpr (std::is_same_v<Item, HeldEnd>) return WriteEnd(item, error);
          },
          entry);
      done = done && Run(db, QStringLiteral("COMMIT"), {}, &error);
      if (!done) Run(db, QStringLiteral("ROLLBACK"));
    }
  }
  if (done) {
    writing = true;
    return true;
  }
  if (const auto* round = std::get_if<HeldRound>(&entry)) roundOnDisk.erase(round->localId);
  Failed(error);
  return false;
}

}  // namespace verbatelle
