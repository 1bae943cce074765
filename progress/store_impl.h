// The store's inside, shared by the files that implement ProgressStore.
#pragma once

#include <QLockFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <variant>

#include "progress/store.h"

namespace verbatelle {

struct ProgressStore::Impl {
  struct HeldRound {
    std::int64_t localId;
    RoundStart start;
  };
  struct HeldEnd {
    std::int64_t round;
    int score;
    bool finished;
    TimePoint endedAt;
  };
  using Held = std::variant<HeldRound, AnswerRecord, HeldEnd>;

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

  std::deque<Held> held;
  std::map<std::int64_t, std::int64_t> roundOnDisk;  // a round held in memory → its id on disk
  std::int64_t nextLocalRound = -1;

  std::set<StoreMessage> told;
  std::vector<std::u16string> messages;
  std::function<void()> listener;

  QSqlDatabase Database() const { return QSqlDatabase::database(connectionName, false); }
  TimePoint Now() { return (options.clock ? options.clock : systemClock.get())->Now(); }

  bool TryOpen();
  bool Connect();
  void Disconnect();
  bool SetAsideAndStartAgain();
  void Tell(StoreMessage message, const QString& path);
  void Hold();
  void KeepNothing(StoreMessage message, const QString& path);
  // Handles a failed statement: a damaged file is set aside, anything else holds answers.
  void Failed(const QSqlError& error);

  bool WriteHeld();
  bool Write(const Held& entry);
  bool WriteRound(const HeldRound& round, QSqlError& error);
  bool WriteAnswer(const AnswerRecord& record, QSqlError& error);
  bool WriteEnd(const HeldEnd& end, QSqlError& error);
  std::int64_t DiskRound(std::int64_t round) const;
  bool FormStatesCurrent();
  bool Rebuild();
  std::vector<KeptAttempt> HeldAttempts() const;
};

}  // namespace verbatelle
