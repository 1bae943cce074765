// The daily copies beside the store: progress-backup-YYYY-MM-DD.sqlite, the last 7 days' and
// one for each of the 4 weeks before them.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "progress/store.h"

namespace verbatelle::progress {

QString BackupName(QDate day);
// The day a backup's name gives; invalid for any other name.
QDate BackupDay(const QString& name);

// Of the days that have a copy, those to keep: the 7 latest, then the latest of each of the 4
// latest weeks (Monday to Sunday) among the others.
std::vector<QDate> BackupsToKeep(std::vector<QDate> days);

struct DailyBackup {
  BackupResult result = BackupResult::Failed;
  bool damaged = false;  // the store failed its integrity check: nothing was copied
};

// Checks the store file and copies it to the day's backup, then drops the copies no longer
// kept. It reads through a connection of its own, so it may run on another thread while the
// store records answers.
DailyBackup MakeDailyBackup(const QString& storeFile, const QString& directory, QDate today);

}  // namespace verbatelle::progress
