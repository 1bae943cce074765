// The store's inside, shared by the files that implement ProgressStore.
#pragma once

#include <QLockFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "progress/backup.h"
#include "progress/held.h"
#include "progress/store.h"
#include "progress/store_file.h"

namespace verbatelle {

struct ProgressStore::Impl {
  using Held = progress::Held;
  using HeldRound = progress::HeldRound;
  using HeldAnswer = progress::HeldAnswer;
  using HeldEnd = progress::HeldEnd;

  StoreOptions options;
  FormStateModel model;
  std::unique_ptr<Clock> systemClock;
  QString directory;
  QString filePath;
  QString connectionName;
  std::unique_ptr<QLockFile> lock;
  bool connected = false;  // the store is open at the current version
  bool writing = false;    // the last write went through
  bool notKept = false;    // this session keeps nothing on disk
  int setAsideCount = 0;
  // The file the connection has open, to notice when another file (or none) is at the path.
  std::optional<progress::FileIdentity> identity;
  // The connection only reads: the file cannot be opened for writing (a read-only folder).
  bool readingOnly = false;
  // Answers held since the learner was told they could not be written.
  bool holdingTold = false;
  // A backup brought back, told once the store is open (with what the lost file still held).
  std::optional<Restoration> restoration;
  QString salvageFrom;  // the set-aside file whose answers after the backup's are still to read
  qint64 salvageAfter = 0;
  qint64 salvageLastRound = 0;

  std::deque<Held> held;     // not yet on disk
  std::deque<Held> written;  // this session's, on disk: written again if the file vanishes
  std::map<std::int64_t, QString> roundKeys;   // an id the quiz was given → the round's key
  std::map<QString, std::int64_t> diskRounds;  // a round's key → its id in the open file
  std::int64_t nextLocalRound = -1;

  // The day's backup, while it is made in the background.
  std::future<progress::DailyBackup> backup;

  std::set<StoreMessage> told;
  std::vector<std::u16string> messages;
  std::function<void()> listener;

  QSqlDatabase Database() const { return QSqlDatabase::database(connectionName, false); }
  TimePoint Now() { return (options.clock ? options.clock : systemClock.get())->Now(); }
  QDate Today();
  // Handles the background backup's outcome once it is there (or, waiting, once it ends).
  void TakeBackup(bool wait);
  void WaitForBackup() { TakeBackup(true); }

  bool TryOpen();
  bool Connect();
  void Disconnect();
  bool SetAsideAndStartAgain();
  // Restores the newest sound backup at the path (nothing there now); true when one was.
  bool RestoreBackup(Restoration::Cause cause, const QString& setAside);
  void KeepBackupsOfAFormerStore();
  void Tell(StoreMessage message, const QString& path);
  void Tell(StoreMessage message, std::u16string text);
  void Hold(StoreMessage message = StoreMessage::CannotWrite);
  void KeepNothing(StoreMessage message, const QString& path);
  // Queues every answer of the session to be written again, into a new file at the path.
  void WriteSessionAgain();
  // Handles a failed statement: a damaged file is set aside, anything else holds answers.
  void Failed(const QSqlError& error);
  // A read met damage: the file is set aside and the newest backup restored, as for a write;
  // true when so, and the read is to be made again.
  bool DamageFoundReading(const QSqlError& error);
  // Whether the file the connection has open is still the one at the path.
  bool StillAtPath() const;
  // The file at the path is gone or another: every answer of the session goes to the path again.
  void Vanished();
  // Writes the answers recovery files hold into the open store, then removes the files.
  void MergeRecoveryFiles();
  QStringList RecoveryFolders() const;

  bool WriteHeld();
  bool Write(const Held& entry);
  bool WriteEntry(const Held& entry, QSqlError& error);
  bool WriteRound(const HeldRound& round, QSqlError& error);
  bool WriteAnswer(const HeldAnswer& answer, QSqlError& error);
  bool WriteEnd(const HeldEnd& end, QSqlError& error);
  // The round's id in the open file: by its key, or as given; 0 for none.
  std::int64_t DiskRound(const QString& key, std::int64_t given) const;
  QString RoundKeyOf(std::int64_t round) const;
  bool FormStatesCurrent();
  bool Rebuild();
  std::vector<KeptAttempt> HeldAttempts() const;
};

}  // namespace verbatelle
