// The daily copies beside the store: progress-backup-YYYY-MM-DD.sqlite, the last 7 days' and
// one for each of the 4 weeks before them.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace verbatelle::progress {

QString BackupName(QDate day);
// The day a backup's name gives; invalid for any other name.
QDate BackupDay(const QString& name);

// Of the days that have a copy, those to keep: the 7 latest, then the latest of each of the 4
// latest weeks (Monday to Sunday) among the others.
std::vector<QDate> BackupsToKeep(std::vector<QDate> days);

}  // namespace verbatelle::progress
