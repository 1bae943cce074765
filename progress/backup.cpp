/*
 * Makes at most one copy of the progress store a day and thins out the older copies.
 * MakeDailyBackup reads the store on a connection of its own and runs SQLite's integrity check. If
 * the store holds any attempt or round, it writes a VACUUM INTO copy to a .part file, syncs it and
 * renames it to the day's name, then deletes every dated copy that BackupsToKeep drops.
 * ProgressStore runs it either at once or on another thread, through a future that TakeBackup
 * collects.
 */
#include "progress/backup.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <algorithm>
#include <set>

#include "progress/store_file.h"
#include "progress/store_impl.h"

namespace verbatelle {

namespace progress {

QString BackupName(QDate day) {
  // Qt::ISODate gives yyyy-MM-dd, so each day maps to one fixed-width name that BackupDay reads
  // back.
  return QStringLiteral("progress-backup-%1.sqlite").arg(day.toString(Qt::ISODate));
}

QDate BackupDay(const QString& name) {
  static const QString prefix = QStringLiteral("progress-backup-");
  static const QString suffix = QStringLiteral(".sqlite");
  if (!name.startsWith(prefix) || !name.endsWith(suffix)) return {};
  const QString day = name.mid(prefix.size(), name.size() - prefix.size() - suffix.size());
  // Only a middle of exactly ten characters is read as a date, so a name whose middle ends in
  // -kept gives an invalid day.
  return day.size() == 10 ? QDate::fromString(day, Qt::ISODate) : QDate();
}

std::vector<QDate> BackupsToKeep(std::vector<QDate> days) {
  // Sorting newest first and removing duplicates makes the first seven the seven latest distinct
  // days; among the older days, the first one met in any week is that week's latest.
  std::sort(days.begin(), days.end(), std::greater<>());
  days.erase(std::unique(days.begin(), days.end()), days.end());
  std::vector<QDate> keep(days.begin(), days.begin() + std::min<std::size_t>(7, days.size()));
  std::set<QDate> weeks;  // each week by its Monday
  // Example: copies on 40 consecutive days keep the 7 newest, then the newest older copy in each
  // of the next four distinct weeks; with 7 days or fewer the loop never runs.
  for (std::size_t i = keep.size(); i < days.size() && weeks.size() < 4; ++i) {
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday): a Wednesday (3) moves back 2 days and a Sunday
    // moves back 6, so every day of one week gives the same key.
    const QDate monday = days[i].addDays(1 - days[i].dayOfWeek());
    if (weeks.insert(monday).second) keep.push_back(days[i]);
  }
  return keep;
}

}  // namespace progress

namespace progress {

DailyBackup MakeDailyBackup(const QString& storeFile, const QString& directory, QDate today) {
  const QDir dir(directory);
  const QString target = dir.filePath(BackupName(today));
  // An existing copy for today means the day is done: nothing is checked or pruned.
  if (QFile::exists(target)) return {BackupResult::NotDue};
  const QString connection =
      QStringLiteral("verbatelle-backup-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
  const QString part = target + QStringLiteral(".part");
  bool sound = false;
  bool worthKeeping = false;
  bool copied = false;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(storeFile);
    // The connection waits up to 5000 ms for a lock held by the recording connection instead of
    // failing at once.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (db.open()) {
      QSqlQuery query(db);
      sound = query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next() &&
              query.value(0).toString() == QStringLiteral("ok");
      // finish releases the statement so that the same query object can run the next one.
      query.finish();
      worthKeeping =
          sound &&
          query.exec(QStringLiteral(
              "SELECT EXISTS (SELECT 1 FROM attempts) OR EXISTS (SELECT 1 FROM rounds)")) &&
          query.next() && query.value(0).toBool();
      query.finish();
      if (worthKeeping) {
        QFile::remove(part);  // a copy an earlier session left unfinished
        query.prepare(QStringLiteral("VACUUM INTO ?"));
        query.addBindValue(part);
        copied = query.exec();
      }
      db.close();
    }
  }
  QSqlDatabase::removeDatabase(connection);
  // Only a failed integrity check reports the store as damaged; an empty store makes no copy at
  // all.
  if (!sound) return {BackupResult::Failed, true};
  if (!worthKeeping) return {BackupResult::NothingToSave};
  // A dated name is only given to a copy that was written and synced, and every failure deletes
  // the .part file.
  if (!copied || !SyncFile(part) || !QFile::rename(part, target)) {
    QFile::remove(part);
    return {BackupResult::Failed};
  }
  std::vector<QDate> days;
  const QStringList names =
      dir.entryList({QStringLiteral("progress-backup-*.sqlite")}, QDir::Files);
  for (const QString& name : names) {
    if (BackupDay(name).isValid()) days.push_back(BackupDay(name));
  }
  const std::vector<QDate> keep = BackupsToKeep(days);
  // Only files whose name gives a valid day are weighed; each of those whose day is not kept is
  // deleted.
  for (const QString& name : names) {
    const QDate day = BackupDay(name);
    if (day.isValid() && std::find(keep.begin(), keep.end(), day) == keep.end())
      QFile::remove(dir.filePath(name));
  }
  return {BackupResult::Made};
}

}  // namespace progress

QDate ProgressStore::Impl::Today() {
  // Now()'s count is taken as milliseconds since the epoch and turned into a UTC calendar day, so
  // the backup day changes at UTC midnight.
  return QDateTime::fromMSecsSinceEpoch(Now().time_since_epoch().count(), Qt::UTC).date();
}

BackupResult ProgressStore::BackUpIfDue() {
  if (Status() != StoreStatus::Recording) return BackupResult::Failed;
  impl_->WaitForBackup();
  const progress::DailyBackup backup =
      progress::MakeDailyBackup(impl_->filePath, impl_->directory, impl_->Today());
  // The copies of the days before stay; the damaged file is set aside and a new one started.
  if (backup.damaged) impl_->SetAsideAndStartAgain();
  return backup.result;
}

void ProgressStore::BackUpInBackground() {
  // A future that is still held, finished or not, blocks a second run until TakeBackup collects
  // it.
  if (Status() != StoreStatus::Recording || impl_->backup.valid()) return;
  // std::async copies the path and the folder at launch, and the day is computed on this thread.
  impl_->backup = std::async(std::launch::async, progress::MakeDailyBackup, impl_->filePath,
                             impl_->directory, impl_->Today());
}

void ProgressStore::Impl::TakeBackup(bool wait) {
  if (!backup.valid()) return;
  // Without wait, an unfinished copy keeps running and is checked again on a later call; with
  // wait, get below blocks until the copy ends.
  if (!wait && backup.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  // Moving the future out leaves backup invalid, so the next background run can start; get also
  // rethrows anything the copy threw.
  std::future<progress::DailyBackup> done = std::move(backup);
  // A store the day's check found damaged is set aside, as when it is opened damaged.
  if (done.get().damaged) SetAsideAndStartAgain();
}

}  // namespace verbatelle
