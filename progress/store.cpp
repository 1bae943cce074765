/*
 * Keeps a learner's rounds and answers in one SQLite file in the data folder. Each BeginRound,
 * RecordAnswer and EndRound becomes a keyed held entry, written in its own transaction. Entries
 * that cannot be written stay held; Finish saves them to a recovery file, and the next successful
 * open merges that file. Opening takes a session lock and inspects the file, sets aside a damaged
 * or truncated one, then restores the newest sound backup and salvages answers that come after it.
 * Entries already written are remembered so they can be written again when the file is set aside
 * or vanishes, and each kind of message for the learner is queued once.
 */
#include "progress/store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>
#include <QVariant>

#include "progress/backup.h"
#include "progress/recovery.h"
#include "progress/restore.h"
#include "progress/rows.h"
#include "progress/schema.h"
#include "progress/store_file.h"
#include "progress/store_impl.h"

namespace verbatelle {

using progress::TimeText;

namespace {

// SQLite's primary result codes for a file that is not, or no longer, a database.
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

bool IsDamage(const QSqlError& error) {
  // Qt gives the driver's code as text. Its low byte is SQLite's primary code, so an extended code
  // such as 11 + 256·k still counts as corrupt.
  const int code = error.nativeErrorCode().toInt() & 0xff;
  return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

// Runs one statement; the error, if any, in `error`.
bool Run(QSqlDatabase& db, const QString& sql, const QVariantList& values = {},
         QSqlError* error = nullptr) {
  QSqlQuery query(db);
  // With no values the statement runs directly. Otherwise it is prepared and the values are bound
  // to its placeholders in order; the binding lambda runs only when prepare succeeded.
  const bool done = values.isEmpty() ? query.exec(sql) : (query.prepare(sql) && [&] {
    for (const QVariant& value : values) query.addBindValue(value);
    return query.exec();
  }());
  // `error` is written only on failure.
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
  // The name is unique for each store, so two stores in one process never share a Qt connection.
  // Nothing is opened until Open.
  impl_->connectionName =
      QStringLiteral("verbatelle-progress-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

ProgressStore::~ProgressStore() {
  // The order matters: a pending backup finishes first, then held entries are written or saved to
  // a recovery file, and only then is the connection removed.
  impl_->WaitForBackup();
  Finish();
  impl_->Disconnect();
}

void ProgressStore::Open() { impl_->TryOpen(); }

StoreStatus ProgressStore::Status() const {
  // Recording needs a connected, writable, not read-only store with nothing held. Any other state,
  // an unopened store included, reports Holding.
  if (impl_->notKept) return StoreStatus::NotKept;
  return impl_->connected && impl_->writing && !impl_->readingOnly && impl_->held.empty()
             ? StoreStatus::Recording
             : StoreStatus::Holding;
}

std::filesystem::path ProgressStore::FilePath() const {
  return std::filesystem::path(impl_->filePath.toStdU16String());
}

std::int64_t ProgressStore::BeginRound(const RoundStart& round) {
  // A provisional id from the store's local counter, which names the round until the disk gives it
  // one.
  const std::int64_t local = impl_->nextLocalRound--;
  const QString key = progress::NewKey();
  impl_->roundKeys[local] = key;
  impl_->held.push_back(Impl::HeldRound{local, key, round});
  impl_->WriteHeld();
  // When the write succeeded, diskRounds holds the key's on-disk id. Both ids are mapped to the
  // key, so later answers and ends that give either id find the round.
  const auto onDisk = impl_->diskRounds.find(key);
  if (onDisk == impl_->diskRounds.end()) return local;
  impl_->roundKeys[onDisk->second] = key;
  return onDisk->second;
}

void ProgressStore::RecordAnswer(const AnswerRecord& record) {
  impl_->TakeBackup(false);
  // Each answer gets a fresh key when it is held, so writing it again later, from a recovery file
  // or after a set-aside, keeps it once.
  impl_->held.push_back(
      Impl::HeldAnswer{progress::NewKey(), impl_->RoundKeyOf(record.round), record.round, record});
  impl_->WriteHeld();
}

void ProgressStore::EndRound(std::int64_t round, int score, bool finished, TimePoint endedAt) {
  // The round is named by its key as well as by its id, so it ends the right row even when its id
  // was only provisional.
  impl_->held.push_back(Impl::HeldEnd{impl_->RoundKeyOf(round), round, score, finished, endedAt});
  impl_->WriteHeld();
}

bool ProgressStore::WriteHeld() { return impl_->WriteHeld(); }

std::filesystem::path ProgressStore::Finish() {
  // There is nothing to save when the store keeps nothing, lives in memory, holds nothing, or one
  // more write of the held entries succeeds. That write is tried only when something is held.
  if (impl_->notKept || impl_->options.inMemory || impl_->held.empty() || impl_->WriteHeld())
    return {};
  const QString path = progress::SaveRecoveryFile(impl_->held, impl_->RecoveryFolders(),
                                                  QDateTime::currentDateTime());
  // Saving failed: the entries stay held in memory and RecoveryLost is told.
  if (path.isEmpty()) {
    impl_->Tell(StoreMessage::RecoveryLost, impl_->directory);
    return {};
  }
  // The entries are now in the recovery file, so they are cleared to keep a later write from
  // putting them in a second place; the next open merges them.
  impl_->held.clear();
  impl_->Tell(StoreMessage::RecoverySaved, path);
  return std::filesystem::path(path.toStdU16String());
}
std::vector<std::u16string> ProgressStore::TakeMessages() {
  // Empties the queue but not the told set, so a kind already told is not queued again.
  return std::exchange(impl_->messages, {});
}

void ProgressStore::SetMessageListener(std::function<void()> listener) {
  impl_->listener = std::move(listener);
}

void ProgressStore::SetMaxPageCountForTesting(int pages) {
  impl_->options.maxPageCount = pages;
  if (impl_->connected) {
    QSqlDatabase db = impl_->Database();
    // A positive count applies as given; zero or less sets the larger number shown here instead.
    // When the store is not connected, the option waits for the next open.
    Run(db, QStringLiteral("PRAGMA max_page_count = %1").arg(pages > 0 ? pages : 1073741823));
  }
}

void ProgressStore::SetReadOnlyForTesting(bool readOnly) { impl_->options.readOnly = readOnly; }

bool ProgressStore::EraseEverything() {
  // Only a copy that holds the session lock may erase.
  if (!impl_->lock) return false;  // another copy holds the store, or there is no folder
  impl_->WaitForBackup();
  impl_->Disconnect();
  // Held entries are dropped too, so nothing of the session survives the erase.
  impl_->held.clear();
  impl_->written.clear();
  impl_->diskRounds.clear();
  const QDir dir(impl_->directory);
  bool removed = true;
  // The store file's name with a wildcard also matches its WAL and shared-memory files, and the
  // backup pattern also covers kept backups.
  const QStringList ours = {QString::fromLatin1(kStoreFileName) + QStringLiteral("*"),
                            QStringLiteral("progress-backup-*.sqlite*"),
                            QStringLiteral("progress-unreadable-*.sqlite*"),
                            QStringLiteral("progress-recovery-*.json")};
  for (const QString& name : dir.entryList(ours, QDir::Files | QDir::Hidden)) {
    // Every file is tried. One failed removal makes the result false but does not stop the others.
    removed = QFile::remove(dir.filePath(name)) && removed;
  }
  for (const QString& file : progress::RecoveryFiles(impl_->RecoveryFolders()))
    removed = QFile::remove(file) && removed;
  // notKept is cleared before reopening, so a store that had been refused starts anew; TryOpen
  // then makes a new store.
  impl_->notKept = false;
  impl_->TryOpen();
  return removed;
}

// Opening.

bool ProgressStore::Impl::TryOpen() {
  // The steps run in order and each can end the attempt: a refused store stays refused, an open
  // one is kept, and an in-memory one needs no folder or lock.
  if (notKept) return false;
  if (connected) return true;
  if (options.inMemory) return Connect();
  // A file standing where the folder should be is named to the learner; any other failure only
  // holds answers.
  if (!QDir().mkpath(directory)) {
    const QFileInfo blocker(directory);
    if (blocker.exists() && !blocker.isDir()) {
      Hold(StoreMessage::NotAFile);  // said of the folder's own path below
      return false;
    }
    Hold();
    return false;
  }
  if (!lock) {
    auto candidate =
        std::make_unique<QLockFile>(QDir(directory).filePath(QStringLiteral("progress.lock")));
    candidate->setStaleLockTime(0);  // held for the whole session; only a dead holder frees it
    // Waits zero ms, so a second copy is refused at once instead of blocking.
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
      // Another live holder means a second copy of the program, and this copy keeps nothing. Any
      // other lock error only holds answers, and the lock is tried again at the next open.
      if (candidate->error() == QLockFile::LockFailedError) {
        KeepNothing(StoreMessage::SecondCopy, {});
      } else {
        Hold();
      }
      return false;
    }
    lock = std::move(candidate);
  }
  // A directory at the store's own path cannot be opened as the store.
  if (QFileInfo(filePath).isDir()) {
    Hold(StoreMessage::NotAFile);
    return false;
  }
  // The file is judged before SQLite opens it: a file that is not SQLite, or is truncated, is set
  // aside, and a newer version is left untouched while nothing is kept.
  switch (progress::InspectStoreFile(filePath, progress::kSchemaVersion)) {
    case progress::FileCondition::NotSqlite:
    case progress::FileCondition::Truncated: return SetAsideAndStartAgain();
    case progress::FileCondition::Newer: KeepNothing(StoreMessage::Newer, filePath); return false;
    case progress::FileCondition::Empty:
      // Zero bytes where a store was (it has backups): the store was lost.
      if (!progress::BackupFiles(directory).isEmpty()) return SetAsideAndStartAgain();
      break;
    case progress::FileCondition::Missing:
      // The daily backups are renamed first so the new store's rotation cannot remove them, then
      // the newest sound one is copied in, and Connect reports the restoration. With no backups a
      // new store is made.
      if (!progress::BackupFiles(directory).isEmpty()) {
        KeepBackupsOfAFormerStore();
        RestoreBackup(Restoration::Cause::Missing, {});
      }
      break;
    case progress::FileCondition::Readable: break;
  }
  return Connect();
}

namespace {

// The outcomes Connect acts on: Damaged is set aside, Newer is refused, and Unusable is held and,
// when possible, read.
enum class Opening { Open, Damaged, Newer, Unusable };

// Opens the connection named `name` on `path` and brings the store to the current version.
Opening OpenAndMigrate(const QString& name, const QString& path, const StoreOptions& options) {
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
  db.setDatabaseName(path);
  // A statement waits up to 200 ms on a busy file before it fails.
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
  // A page damaged since the last day's check is found now, before anything reads a part of it.
  {
    QSqlQuery check(db);
    // quick_check(1) stops at the first problem, so any reply other than ok means damage.
    if (!check.exec(QStringLiteral("PRAGMA quick_check(1)")) || !check.next())
      return IsDamage(check.lastError()) ? Opening::Damaged : Opening::Unusable;
    if (check.value(0).toString() != QStringLiteral("ok")) return Opening::Damaged;
  }
  // The results are ignored: WAL and full sync are requested, and the store still opens if either
  // is refused.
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
  // Reads the schema table. Only a damage code here marks the file Damaged; a successful read or
  // any other error leaves it Unusable.
  const bool damaged = !check.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) &&
                       IsDamage(check.lastError());
  return damaged ? Opening::Damaged : Opening::Unusable;
}

// Opens `path` only to read it, as it is on disk, when it cannot be opened for writing (a
// read-only folder, where SQLite cannot make its helper files).
bool OpenToRead(const QString& name, const QString& path) {
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
  // The path becomes a fully encoded file URL, so unusual characters survive. immutable=1 tells
  // SQLite the file will not change, so it takes no locks and makes no helper files.
  db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) +
                     QStringLiteral("?immutable=1"));
  db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
  if (!db.open()) return false;
  const int version = progress::SchemaVersion(db);
  // Only versions this program knows are shown; 0 and -1 are refused.
  return version >= 1 && version <= progress::kSchemaVersion;
}

}  // namespace

bool ProgressStore::Impl::Connect() {
  const Opening opening = OpenAndMigrate(
      connectionName, options.inMemory ? QStringLiteral(":memory:") : filePath, options);
  // Any failed opening drops the connection before the cases below act, so each case starts with
  // no connection.
  if (opening != Opening::Open) Disconnect();
  switch (opening) {
    case Opening::Open: break;
    case Opening::Damaged: return SetAsideAndStartAgain();
    case Opening::Newer: KeepNothing(StoreMessage::Newer, filePath); return false;
    case Opening::Unusable:
      // The answers already kept are still shown; new ones are held.
      if (!options.inMemory && QFileInfo(filePath).size() > 0 &&
          OpenToRead(connectionName, filePath)) {
        connected = true;
        readingOnly = true;
      } else {
        Disconnect();
      }
      Hold();
      return false;
  }
  connected = true;
  readingOnly = false;
  // Records the file's identity now, so StillAtPath can notice a later replacement.
  if (!options.inMemory) identity = progress::IdentityOf(filePath);
  if (restoration) {
    // Only an unreadable store leaves a file to salvage from. Answers after the backup's last one
    // are added, and their count goes into the message.
    if (!salvageFrom.isEmpty()) {
      QSqlDatabase db = Database();
      restoration->salvaged =
          progress::SalvageAnswers(db, salvageFrom, salvageAfter, salvageLastRound);
    }
    Tell(StoreMessage::Restored, RestoredMessageText(*restoration));
    restoration.reset();
    salvageFrom.clear();
  }
  // Form states are rebuilt when FormStatesCurrent says they are behind.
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
  if (!writing) {
    // Damage found here sets the file aside; any other error holds answers.
    Failed(error);
    return false;
  }
  // Recovery files from earlier sessions are merged only once writes are known to work.
  if (!options.inMemory) MergeRecoveryFiles();
  return connected;
}

void ProgressStore::Impl::Disconnect() {
  WaitForBackup();
  // The handle lives in its own block so that no QSqlDatabase copy remains when the connection is
  // removed, as Qt requires.
  if (QSqlDatabase::contains(connectionName)) {
    {
      QSqlDatabase db = Database();
      db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
  }
  // Every flag returns to unconnected, and the identity is dropped so StillAtPath passes until the
  // next connect.
  connected = false;
  writing = false;
  readingOnly = false;
  identity.reset();
}

bool ProgressStore::Impl::SetAsideAndStartAgain() {
  Disconnect();
  // A file that turns out damaged twice in one session is not chased further.
  const QString target =
      setAsideCount < 2 ? progress::SetAside(filePath, QDateTime::currentDateTime()) : QString();
  // With setAsideCount at 0 or 1 the file is set aside. A third damaged file in one session gets
  // an empty target, and the store keeps nothing.
  if (target.isEmpty()) {
    KeepNothing(StoreMessage::CannotSetAside, filePath);
    return false;
  }
  ++setAsideCount;
  WriteSessionAgain();  // the session's answers in the file set aside are written again
  KeepBackupsOfAFormerStore();
  // A restored backup is reported by Connect; the set-aside file is named only when nothing was
  // restored.
  if (!RestoreBackup(Restoration::Cause::Unreadable, target)) Tell(StoreMessage::SetAside, target);
  // TryOpen inspects the path again and connects to whatever is there now.
  return TryOpen();
}

bool ProgressStore::Impl::RestoreBackup(Restoration::Cause cause, const QString& setAside) {
  const std::optional<progress::SoundBackup> backup =
      progress::NewestSoundBackup(directory, progress::kSchemaVersion);
  // When there is no sound backup or the copy fails, nothing is restored and the caller tells its
  // own message.
  if (!backup || !progress::CopyBackupInPlace(backup->path, filePath)) return false;
  static const char16_t* const kMonths[] = {u"janvier",   u"février", u"mars",     u"avril",
                                            u"mai",       u"juin",    u"juillet",  u"août",
                                            u"septembre", u"octobre", u"novembre", u"décembre"};
  // The backup's day is written in French words for the message; month 1 indexes janvier.
  const std::u16string day = QString::number(backup->day.day()).toStdU16String() + u" " +
                             kMonths[backup->day.month() - 1] + u" " +
                             QString::number(backup->day.year()).toStdU16String();
  // The salvaged count starts at 0 and is filled in by Connect.
  restoration = Restoration{cause, QDir::toNativeSeparators(setAside).toStdU16String(), day,
                            backup->answers, 0};
  // Only a file set aside as unreadable can still yield answers; a missing or vanished store
  // leaves none.
  salvageFrom = cause == Restoration::Cause::Unreadable ? setAside : QString();
  salvageAfter = backup->lastAnswer;
  salvageLastRound = backup->lastRound;
  return true;
}

void ProgressStore::Impl::KeepBackupsOfAFormerStore() {
  const QDir dir(directory);
  for (const QString& name :
       dir.entryList({QStringLiteral("progress-backup-*.sqlite")}, QDir::Files)) {
    // Only names that BackupDay reads as a valid daily backup are renamed. An existing kept file
    // is never overwritten, and a failed rename is left as it is.
    if (!progress::BackupDay(name).isValid()) continue;
    const QString kept = dir.filePath(progress::KeptBackupName(name));
    if (!QFileInfo::exists(kept)) QFile::rename(dir.filePath(name), kept);
  }
}

void ProgressStore::Impl::WriteSessionAgain() {
  // Written entries came before held ones, so putting them in front keeps the session's order.
  held.insert(held.begin(), written.begin(), written.end());
  written.clear();
  // Round ids from the old file mean nothing in the new one.
  diskRounds.clear();
}

bool ProgressStore::Impl::StillAtPath() const {
  // Without a recorded identity, as for a store in memory, the file counts as still in place.
  return !identity || progress::IdentityOf(filePath) == identity;
}

void ProgressStore::Impl::Vanished() {
  Disconnect();
  // A missing lock file means the folder went too, so the old lock is dropped and TryOpen takes a
  // new one.
  if (lock && !QFileInfo::exists(lock->fileName())) lock.reset();  // the whole folder went
  WriteSessionAgain();
  KeepBackupsOfAFormerStore();
  // A backup is restored only when the store's path is empty and its folder exists; a different
  // file found at the path is opened as it is.
  const bool restored = !QFileInfo::exists(filePath) && QDir(directory).exists() &&
                        RestoreBackup(Restoration::Cause::Vanished, {});
  if (!restored) Tell(StoreMessage::Vanished, filePath);
  TryOpen();
}

QStringList ProgressStore::Impl::RecoveryFolders() const {
  return progress::RecoveryFolders(
      directory, QString::fromStdU16String(options.fallbackDirectory.u16string()));
}

void ProgressStore::Impl::MergeRecoveryFiles() {
  bool merged = false;
  for (const QString& file : progress::RecoveryFiles(RecoveryFolders())) {
    // A file that cannot be opened, or read as held entries, is left for another time.
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) continue;
    const std::optional<std::deque<Held>> entries = progress::HeldFromJson(in.readAll());
    in.close();
    if (!entries) continue;  // not ours to read: left as it is
    QSqlError error;
    bool done = false;
    {
      QSqlDatabase db = Database();
      // The whole file goes in one transaction, so it is merged wholly or not at all.
      done = Run(db, QStringLiteral("BEGIN IMMEDIATE"), {}, &error);
      for (auto it = entries->begin(); done && it != entries->end(); ++it)
        done = WriteEntry(*it, error);
      done = done && Run(db, QStringLiteral("COMMIT"), {}, &error);
      if (!done) Run(db, QStringLiteral("ROLLBACK"));
    }
    // Stopping at the first failure leaves this file and any remaining ones on disk.
    if (!done) return;  // tried again at the next start
    // Removed only after its entries are committed.
    QFile::remove(file);
    merged = true;
  }
  if (merged) {
    // Form states are rebuilt once, after all the merges.
    Rebuild();
    Tell(StoreMessage::RecoveryMerged, filePath);
  }
}

// Telling the learner.

void ProgressStore::Impl::Tell(StoreMessage message, const QString& path) {
  Tell(message, StoreMessageText(message, QDir::toNativeSeparators(path).toStdU16String()));
}

void ProgressStore::Impl::Tell(StoreMessage message, std::u16string text) {
  // Each kind of message is queued only the first time it is told; later ones are dropped.
  if (!told.insert(message).second) return;
  messages.push_back(std::move(text));
  // The listener runs after the text is queued, so it can take the text at once.
  if (listener) listener();
}

void ProgressStore::Impl::Hold(StoreMessage message) {
  writing = false;
  // Marks that the learner was told of holding, so HeldWritten follows once everything is written.
  holdingTold = true;
  if (message == StoreMessage::NotAFile) {
    const QFileInfo folder(directory);
    // Names the folder's path when a file blocks the folder, and otherwise the store's path.
    Tell(message, folder.exists() && !folder.isDir() ? directory : filePath);
    return;
  }
  Tell(message, directory);
}

void ProgressStore::Impl::KeepNothing(StoreMessage message, const QString& path) {
  // With notKept set, TryOpen and WriteHeld refuse from now on.
  notKept = true;
  Disconnect();
  lock.reset();  // what this copy does not write it does not hold either
  Tell(message, path);
}

void ProgressStore::Impl::Failed(const QSqlError& error) {
  // Damage sets the file aside and starts again; any other error holds answers.
  if (IsDamage(error)) {
    SetAsideAndStartAgain();
    return;
  }
  // A file SQLite opened read-only stays so for the connection: it still serves to read, and
  // the next write opens the file again.
  if ((error.nativeErrorCode().toInt() & 0xff) == kSqliteReadOnly) readingOnly = true;
  Hold();
}

bool ProgressStore::Impl::DamageFoundReading(const QSqlError& error) {
  // Called where a read fails, and only damage acts: the file is set aside and held entries are
  // written to the new one. The result tells the caller whether that happened.
  if (!IsDamage(error)) return false;
  SetAsideAndStartAgain();
  WriteHeld();
  return true;
}

// Writing.

bool ProgressStore::Impl::WriteHeld() {
  if (notKept) return false;
  // A few passes at most: again after a damaged file was set aside or a vanished one replaced.
  for (int pass = 0; pass < 3 && !held.empty(); ++pass) {
    // A read-only connection is dropped so that TryOpen opens the file again for writing.
    if (readingOnly) Disconnect();
    if (!connected && !TryOpen()) return false;
    // Entries go strictly in order: the first that fails stops the pass, and every entry behind it
    // waits.
    while (!held.empty() && Write(held.front())) {
      written.push_back(std::move(held.front()));
      held.pop_front();
    }
  }
  // With everything written, writing reflects the connection, and HeldWritten is told only after a
  // hold was told.
  if (held.empty()) {
    writing = connected && !readingOnly;
    if (holdingTold && writing) {
      holdingTold = false;
      Tell(StoreMessage::HeldWritten, filePath);
    }
  }
  return held.empty();
}

bool ProgressStore::Impl::WriteEntry(const Held& entry, QSqlError& error) {
  // Dispatches on the held entry's type; each kind writes within the caller's transaction.
  return std::visit(
      [&](const auto& item) {
        using Item = std::decay_t<decltype(item)>;
        if constexpr (std::is_same_v<Item, HeldRound>) return WriteRound(item, error);
        if constexpr (std::is_same_v<Item, HeldAnswer>) return WriteAnswer(item, error);
        if constexpr (std::is_same_v<Item, HeldEnd>) return WriteEnd(item, error);
      },
      entry);
}

bool ProgressStore::Impl::Write(const Held& entry) {
  // With no connection, or a read-only one, the write fails without touching any state, and
  // WriteHeld reopens on its next pass.
  if (!connected || readingOnly) return false;
  // A different file at the path, or none at all, means the store vanished. Vanished reopens and
  // requeues the session, and the false return makes WriteHeld try again.
  if (!StillAtPath()) {
    Vanished();
    return false;
  }
  QSqlError error;
  bool done = false;
  {
    QSqlDatabase db = Database();
    // One transaction for each entry, so a failure rolls back only that entry.
    if (Run(db, QStringLiteral("BEGIN IMMEDIATE"), {}, &error)) {
      done = WriteEntry(entry, error) && Run(db, QStringLiteral("COMMIT"), {}, &error);
      if (!done) Run(db, QStringLiteral("ROLLBACK"));
    }
  }
  if (done) {
    writing = true;
    return true;
  }
  // The round's key is erased from diskRounds, so BeginRound never returns an id for a round that
  // is not on disk.
  if (const auto* round = std::get_if<HeldRound>(&entry)) diskRounds.erase(round->key);
  // Failed decides what follows: damage sets the file aside, while read-only and other errors hold
  // answers.
  Failed(error);
  return false;
}

}  // namespace verbatelle
