// What the store tests share: a temporary folder for each test (never the learner's own), answers
// to record, a clock the test sets, and the file's bytes.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <QVariant>
#include <functional>
#include <string>

#include "progress/store.h"

namespace verbatelle {

inline TimePoint At(std::int64_t milliseconds) {
  return TimePoint(std::chrono::milliseconds(milliseconds));
}

// 2026-12-17 09:00 UTC, and days from it.
inline TimePoint Day(int days) { return At(1797498000000LL + days * 86400000LL); }

class SetClock : public Clock {
 public:
  TimePoint now = Day(0);
  TimePoint Now() override { return now; }
};

inline AnswerRecord Answer(std::u16string verb, int person = 0,
                           AnswerVerdict verdict = AnswerVerdict::Right, std::int64_t round = 0) {
  AnswerRecord record;
  record.round = round;
  record.verb = std::move(verb);
  record.tense = 0;
  record.person = person;
  record.typed = verdict == AnswerVerdict::Passed ? u"" : u"aime";
  record.verdict = verdict;
  record.diagnosis =
      verdict == AnswerVerdict::Wrong ? DiagnosisKind::OtherPerson : DiagnosisKind::None;
  record.answeredAt = At(1797498000000LL + person * 1000);
  record.millisecondsToAnswer = 1500;
  return record;
}

inline QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteFileBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

inline std::vector<std::u16string> Verbs(const std::vector<KeptAttempt>& attempts) {
  std::vector<std::u16string> verbs;
  for (const KeptAttempt& attempt : attempts) verbs.push_back(attempt.record.verb);
  return verbs;
}

// Runs `work` on a plain SQLite connection to `path`, beside any store.
inline void WithDatabase(const QString& path, const std::function<void(QSqlDatabase&)>& work) {
  const QString name = QUuid::createUuid().toString();
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    work(db);
    db.close();
  }
  QSqlDatabase::removeDatabase(name);
}

inline QString Pragma(const QString& path, const QString& pragma) {
  QString value;
  WithDatabase(path, [&](QSqlDatabase& db) {
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("PRAGMA ") + pragma) && query.next())
      value = query.value(0).toString();
  });
  return value;
}

class StoreTest : public ::testing::Test {
 public:
  QTemporaryDir temporary;
  SetClock clock;
  QString Folder() const { return temporary.path(); }
  QString StorePath() const { return QDir(Folder()).filePath(QStringLiteral("progress.sqlite")); }
  StoreOptions Options() {
    StoreOptions options;
    options.directory = std::filesystem::path(Folder().toStdU16String());
    options.clock = &clock;
    return options;
  }
  // A store on disk holding one answer for each of `verbs`, closed again.
  void MakeStore(const std::vector<std::u16string>& verbs) {
    ProgressStore store(Options());
    store.Open();
    for (const auto& verb : verbs) store.RecordAnswer(Answer(verb));
    ASSERT_EQ(store.Status(), StoreStatus::Recording);
  }
  // A store of `count` answers, written in one transaction to be quick; their states are caught
  // up when the store next opens.
  void MakeLargeStore(int count) {
    MakeStore({u"aimer"});
    WithDatabase(StorePath(), [count](QSqlDatabase& db) {
      QSqlQuery query(db);
      ASSERT_TRUE(query.exec(QStringLiteral("BEGIN")));
      ASSERT_TRUE(query.prepare(QStringLiteral(
          "INSERT INTO attempts (answered_at, round_kind, verb, tense, person, typed, verdict, "
          "diagnosis, ms_to_answer) VALUES ('2026-12-17T09:00:00.000Z', 'quiz', ?, 0, ?, "
          "'aime', 'right', 'none', 900)")));
      for (int i = 1; i < count; ++i) {
        query.addBindValue(QStringLiteral("verbe%1").arg(i % 448));
        query.addBindValue(i % 6);
        ASSERT_TRUE(query.exec());
      }
      ASSERT_TRUE(query.exec(QStringLiteral("COMMIT")));
    });
  }
  QStringList FilesMatching(const QString& pattern) const {
    return QDir(Folder()).entryList({pattern}, QDir::Files | QDir::Hidden, QDir::Name);
  }
};

}  // namespace verbatelle
