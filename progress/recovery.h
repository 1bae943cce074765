// The recovery file: answers that could not be written to the store before the program ended,
// kept as JSON beside the store (progress-recovery-2026-12-17-085715.json) or, when the store's
// folder is the problem, in a fallback folder named after the store's folder. The next start
// writes them into the store, each once, and removes the file.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

#include "progress/held.h"

namespace verbatelle::progress {

QByteArray HeldToJson(const std::deque<Held>& held);
// Nothing when the bytes are not a recovery file.
std::optional<std::deque<Held>> HeldFromJson(const QByteArray& bytes);

QString RecoveryFileName(const QDateTime& when);
// The folders a recovery file for the store in `storeDirectory` may be in, the store's own
// first; `fallbackRoot` is where the others go (empty for the user's data and temporary folders).
QStringList RecoveryFolders(const QString& storeDirectory, const QString& fallbackRoot);
// The recovery files waiting in those folders, oldest first.
QStringList RecoveryFiles(const QStringList& folders);
// Writes `held` to a new recovery file in the first folder that takes it; its path, or empty.
QString SaveRecoveryFile(const std::deque<Held>& held, const QStringList& folders,
                         const QDateTime& when);

}  // namespace verbatelle::progress
