// Bringing a learner back after their store was lost: the newest backup that passes SQLite's
// integrity check is copied in place, then every answer the lost file still yields after the
// backup's last one is added, each read alone and checked.
#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace verbatelle::progress {

struct SoundBackup {
  QString path;
  QDate day;
  qint64 answers = 0;
  qint64 lastAnswer = 0;  // the highest answer id it holds
  qint64 lastRound = 0;   // the highest round id it holds
};

// The backups beside the store, the daily ones and those kept from a former store, newest day
// first.
QStringList BackupFiles(const QString& directory);

// The newest backup that opens, passes integrity_check and is of a version this program reads.
std::optional<SoundBackup> NewestSoundBackup(const QString& directory, int schemaVersion);

// Copies `backup` to `store` (where no file is) through a temporary name, flushed to disk.
bool CopyBackupInPlace(const QString& backup, const QString& store);

// The name a daily backup takes once its store was set aside or replaced: the rotation of the
// new store's backups never removes it (progress-backup-2026-12-16-kept.sqlite).
QString KeptBackupName(const QString& dailyName);

// Adds to the store open on `into` the answers of the damaged file `damaged` whose ids come after
// `afterAnswer`, each read alone (a damaged page loses only its own rows) and checked; rounds
// after `lastRound` are not in the store, so those answers keep no round. How many were added.
qint64 SalvageAnswers(QSqlDatabase& into, const QString& damaged, qint64 afterAnswer,
                      qint64 lastRound);

}  // namespace verbatelle::progress
