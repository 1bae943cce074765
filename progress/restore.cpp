/*
 * Finds and checks the dated backups beside the store, puts one in place of the store, and copies
 * in any later answers still readable in a damaged file. BackupFiles lists daily and kept copies,
 * newest day first. NewestSoundBackup opens each one read-only and returns the first that passes
 * SQLite's integrity check, has a schema version in range and can count its answers, together with
 * the highest answer and round ids for SalvageAnswers to start after. CopyBackupInPlace swaps a
 * copy in through a synced .restoring file, and KeptBackupName gives a backup a name that the
 * daily pruning leaves alone.
 */
#include "progress/restore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>
#include <QVariant>
#include <algorithm>
#include <functional>

#include "progress/backup.h"
#include "progress/rows.h"
#include "progress/store_file.h"

namespace verbatelle::progress {

namespace {

const QString kKeptSuffix = QStringLiteral("-kept.sqlite");

// The day a backup's name gives, dated or kept.
QDate DayOf(const QString& name) {
  // progress-backup-D-kept.sqlite is read as progress-backup-D.sqlite, so a kept copy counts as
  // that day's backup.
  if (name.endsWith(kKeptSuffix))
    return BackupDay(name.left(name.size() - kKeptSuffix.size()) + QStringLiteral(".sqlite"));
  return BackupDay(name);
}

// Runs `work` on `path` opened read-only and as unchanging: SQLite writes nothing beside it.
void ReadingOnly(const QString& path, const std::function<void(QSqlDatabase&)>& work) {
  const QString name =
      QStringLiteral("verbatelle-reading-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    // The path becomes an escaped file URI so that immutable=1 can be added, which makes SQLite
    // treat the file as unchanging: it takes no locks and creates no journal or WAL file.
    db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) +
                       QStringLiteral("?immutable=1"));
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
    // When the file cannot be opened, work is never called and the caller's results keep their
    // defaults.
    if (db.open()) work(db);
    db.close();
  }
  QSqlDatabase::removeDatabase(name);
}

qint64 Number(QSqlDatabase& db, const QString& sql, bool* ok = nullptr) {
  QSqlQuery query(db);
  const bool read = query.exec(sql) && query.next();
  if (ok) *ok = read;
  // A failed query gives 0 with ok false, so callers that must tell 0 from a failure pass ok; a
  // NULL result reads as 0 with ok true.
  return read ? query.value(0).toLongLong() : 0;
}

bool KnownCode(std::u16string_view code, std::initializer_list<std::u16string_view> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

QStringList BackupFiles(const QString& directory) {
  const QDir dir(directory);
  QStringList names;
  for (const QString& name :
       dir.entryList({QStringLiteral("progress-backup-*.sqlite")}, QDir::Files))
    if (DayOf(name).isValid()) names << name;
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    // Newest day first; names on the same day compare as text, and because '-' sorts before '.', a
    // day's kept copy comes before its dated one.
    return DayOf(a) != DayOf(b) ? DayOf(a) > DayOf(b) : a < b;
  });
  QStringList paths;
  for (const QString& name : names) paths << dir.filePath(name);
  return paths;
}

std::optional<SoundBackup> NewestSoundBackup(const QString& directory, int schemaVersion) {
  for (const QString& path : BackupFiles(directory)) {
    std::optional<SoundBackup> found;
    ReadingOnly(path, [&](QSqlDatabase& db) {
      QSqlQuery check(db);
      if (!check.exec(QStringLiteral("PRAGMA integrity_check")) || !check.next() ||
          check.value(0).toString() != QStringLiteral("ok"))
        return;
      check.finish();
      bool ok = false;
      const qint64 version = Number(db, QStringLiteral("PRAGMA user_version"), &ok);
      // A version below 1 or above schemaVersion rules this file out, and the next older one is
      // tried.
      if (!ok || version < 1 || version > schemaVersion) return;
      SoundBackup backup{path, DayOf(QFileInfo(path).fileName())};
      // The answer count must be readable; the two max ids that follow fall back to 0 on an empty
      // table.
      backup.answers = Number(db, QStringLiteral("SELECT count(*) FROM attempts"), &ok);
      if (!ok) return;
      backup.lastAnswer = Number(db, QStringLiteral("SELECT coalesce(max(id), 0) FROM attempts"));
      backup.lastRound = Number(db, QStringLiteral("SELECT coalesce(max(id), 0) FROM rounds"));
      found = backup;
    });
    // The first sound file in BackupFiles' order wins, so a damaged newer copy gives way to an
    // older one.
    if (found) return found;
  }
  return std::nullopt;
}

bool CopyBackupInPlace(const QString& backup, const QString& store) {
  const QString part = store + QStringLiteral(".restoring");
  // A .restoring file left by an earlier attempt is removed first, because QFile::copy does not
  // overwrite an existing file.
  QFile::remove(part);
  if (!QFile::copy(backup, part)) return false;
  // Owner read and write are set so that the restored store can be written whatever permissions
  // the backup file had.
  QFile(part).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  // The store's name is only given to a copy that was written and synced; on failure the partial
  // file is removed and false is returned.
  if (!SyncFile(part) || !QFile::rename(part, store)) {
    QFile::remove(part);
    return false;
  }
  return true;
}

QString KeptBackupName(const QString& dailyName) {
  // Example: progress-backup-D.sqlite becomes progress-backup-D-kept.sqlite, whose middle is not
  // ten characters long, so BackupDay rejects it and MakeDailyBackup never deletes it.
  return dailyName.left(dailyName.size() - QStringLiteral(".sqlite").size()) + kKeptSuffix;
}

qint64 SalvageAnswers(QSqlDatabase& into, const QString& damaged, qint64 afterAnswer,
                      qint64 lastRound) {
  qint64 added = 0;
  ReadingOnly(damaged, [&](QSqlDatabase& from) {
    bool knownEnd = false;
    // knownEnd is false when max(id) cannot be read; an empty table gives NULL, which reads as 0
    // with knownEnd true, so no id after a non-negative afterAnswer is tried.
    const qint64 last = Number(from, QStringLiteral("SELECT max(id) FROM attempts"), &knownEnd);
    // Answers keep their sentence from version 2 on, their own key from version 3 on.
    const qint64 version = Number(from, QStringLiteral("PRAGMA user_version"));
    QSqlQuery read(from);
    read.setForwardOnly(true);
    read.prepare(QStringLiteral("SELECT answered_at, round_id, round_kind, verb, tense, person, "
                                "typed, verdict, diagnosis, ms_to_answer, %1, %2 FROM attempts "
                                "WHERE id = ?")
                     .arg(version >= 3 ? QStringLiteral("answer_key") : QStringLiteral("NULL"),
                          version >= 2 ? QStringLiteral("sentence_id") : QStringLiteral("NULL")));
    QSqlQuery insert(into);
    insert.prepare(QStringLiteral(
        "INSERT OR IGNORE INTO attempts (answered_at, round_id, round_kind, verb, tense, person, "
        "typed, verdict, diagnosis, ms_to_answer, answer_key, sentence_id) VALUES (?, ?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?)"));
    // All salvaged rows go into one write transaction: the commit takes them all, or the rollback
    // below drops them and the count goes back to 0.
    QSqlQuery(into).exec(QStringLiteral("BEGIN IMMEDIATE"));
    // Without a readable end, ids are tried until a long run of them yields nothing.
    constexpr qint64 kGiveUpAfter = 4096;
    qint64 misses = 0;
    // With a known end, every id up to it is tried one by one; without one, the walk stops after
    // 4096 ids in a row that give no row.
    for (qint64 id = afterAnswer + 1; knownEnd ? id <= last : misses < kGiveUpAfter; ++id) {
      read.addBindValue(id);
      if (!read.exec() || !read.next()) {
        ++misses;
        continue;
      }
      misses = 0;
      const std::optional<TimePoint> at = TimeFromText(read.value(0).toString());
      const QString verb = read.value(3).toString();
      const int tense = read.value(4).toInt();
      const int person = read.value(5).toInt();
      const std::u16string kind = read.value(2).toString().toStdU16String();
      const std::u16string verdict = read.value(7).toString().toStdU16String();
      // A row is kept only if its time parses, its verb has 1 to 64 characters, its tense is 0 to
      // 63, its person is 0 to 5, its kind and verdict are known codes and its answer time is not
      // negative; any other row is skipped without counting as a miss.
      const bool sound =
          at && !verb.isEmpty() && verb.size() <= 64 && tense >= 0 && tense < 64 && person >= 0 &&
          person <= 5 && KnownCode(kind, {u"quiz", u"replay", u"revision", u"plan"}) &&
          KnownCode(verdict, {u"right", u"wrong", u"passed"}) && read.value(9).toLongLong() >= 0;
      if (!sound) continue;
      const qint64 round = read.value(1).toLongLong();
      const QVariantList values = {read.value(0),
                                   round > 0 && round <= lastRound ? QVariant(round) : QVariant(),
                                   read.value(2),
                                   verb,
                                   tense,
                                   person,
                                   read.value(6).toString(),
                                   read.value(7),
                                   read.value(8).toString(),
                                   read.value(9).toLongLong(),
                                   read.value(10),
                                   read.value(11).toLongLong() > 0 ? read.value(11) : QVariant()};
      read.finish();
      for (const QVariant& value : values) insert.addBindValue(value);
      // The damaged file's id is not copied, so the target assigns its own; INSERT OR IGNORE skips
      // a row that breaks one of the target's uniqueness rules, and only rows actually inserted
      // are counted.
      if (insert.exec() && insert.numRowsAffected() > 0) ++added;
    }
    if (!QSqlQuery(into).exec(QStringLiteral("COMMIT"))) {
      QSqlQuery(into).exec(QStringLiteral("ROLLBACK"));
      added = 0;
    }
  });
  return added;
}

}  // namespace verbatelle::progress
