// The store's tables and the steps that bring a store of any earlier version to the current one.
// The version lives in PRAGMA user_version; each step runs in one transaction.
#pragma once

#include <QSqlDatabase>
#include <QString>

namespace verbatelle::progress {

// The version this program writes. A store of a higher version came from a newer program.
inline constexpr int kSchemaVersion = 3;

// The version of the store open on `db`; -1 when it cannot be read.
int SchemaVersion(QSqlDatabase& db);

enum class MigrationResult { Current, Newer, Failed };

// Brings the store to kSchemaVersion, one transaction a step; a failed step leaves the store at
// the version before it. `error` receives the driver's message on failure.
MigrationResult Migrate(QSqlDatabase& db, QString* error = nullptr);

}  // namespace verbatelle::progress
