#include "progress/backup.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <set>

#include "progress/store_file.h"
#include "progress/store_impl.h"

namespace verbatelle {

namespace progress {

QString BackupName(QDate day) {
  return QStringLiteral("progress-backup-%1.sqlite").arg(day.toString(Qt::ISODate));
}

QDate BackupDay(const QString& name) {
  static const QString prefix = QStringLiteral("progress-backup-");
  static const QString suffix = QStringLiteral(".sqlite");
  if (!name.startsWith(prefix) || !name.endsWith(suffix)) return {};
  const QString day = name.mid(prefix.size(), name.size() - prefix.size() - suffix.size());
  return day.size() == 10 ? QDate::fromString(day, Qt::ISODate) : QDate();
}

std::vector<QDate> BackupsToKeep(std::vector<QDate> days) {
  std::sort(days.begin(), days.end(), std::greater<>());
  days.erase(std::unique(days.begin(), days.end()), days.end());
  std::vector<QDate> keep(days.begin(), days.begin() + std::min<std::size_t>(7, days.size()));
  std::set<QDate> weeks;  // each week by its Monday
  for (std::size_t i = keep.size(); i < days.size() && weeks.size() < 4; ++i) {
    const QDate monday = days[i].addDays(1 - days[i].dayOfWeek());
    if (weeks.insert(monday).second) keep.push_back(days[i]);
  }
  return keep;
}

}  // namespace progress

BackupResult ProgressStore::BackUpIfDue() {
  if (Status() != StoreStatus::Recording) return BackupResult::Failed;
  const QDir dir(impl_->directory);
  const QDate today =
      QDateTime::fromMSecsSinceEpoch(impl_->Now().time_since_epoch().count(), Qt::UTC).date();
  const QString target = dir.filePath(progress::BackupName(today));
  if (QFile::exists(target)) return BackupResult::NotDue;
  bool sound = false;
  bool worthKeeping = false;
  {
    QSqlDatabase db = impl_->Database();
    QSqlQuery query(db);
    sound = query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next() &&
            query.value(0).toString() == QStringLiteral("ok");
    query.finish();
    worthKeeping =
        sound &&
        query.exec(QStringLiteral(
            "SELECT EXISTS (SELECT 1 FROM attempts) OR EXISTS (SELECT 1 FROM rounds)")) &&
        query.next() && query.value(0).toBool();
  }
  if (!sound) {
    // The copies of the days before stay; the damaged file is set aside and a new one started.
    impl_->SetAsideAndStartAgain();
    return BackupResult::Failed;
  }
  if (!worthKeeping) return BackupResult::NothingToSave;
  const QString part = target + QStringLiteral(".part");
  QFile::remove(part);  // a copy an earlier session left unfinished
  bool copied = false;
  {
    QSqlDatabase db = impl_->Database();
    QSqlQuery query(db);
    query.prepare(QStringLiteral("VACUUM INTO ?"));
    query.addBindValue(part);
    copied = query.exec();
  }
  if (!copied || !progress::SyncFile(part) || !QFile::rename(part, target)) {
    QFile::remove(part);
    return BackupResult::Failed;
  }
  std::vector<QDate> days;
  const QStringList names =
      dir.entryList({QStringLiteral("progress-backup-*.sqlite")}, QDir::Files);
  for (const QString& name : names) {
    if (progress::BackupDay(name).isValid()) days.push_back(progress::BackupDay(name));
  }
  const std::vector<QDate> keep = progress::BackupsToKeep(days);
  for (const QString& name : names) {
    const QDate day = progress::BackupDay(name);
    if (day.isValid() && std::find(keep.begin(), keep.end(), day) == keep.end())
      QFile::remove(dir.filePath(name));
  }
  return BackupResult::Made;
}

}  // namespace verbatelle
