// The store's file as bytes, before SQLite reads it: what its header says, and how a file that
// cannot be read is set aside under a dated name instead of being overwritten.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

namespace verbatelle::progress {

enum class FileCondition {
  Missing,    // no file yet
  Empty,      // zero bytes: holds nothing, used as a new store
  Readable,   // an SQLite file whose header and size agree
  NotSqlite,  // not an SQLite file (garbage, a text file)
  Truncated,  // an SQLite file cut short
  Newer,      // written by a newer program (its version is above ours)
};

// Reads the file's first hundred bytes and its size. `schemaVersion` is the version this
// program writes.
FileCondition InspectStoreFile(const QString& path, int schemaVersion);

// Moves `path` (and its -wal and -shm companions) to a free name in the same folder that says
// when it was set aside: progress-unreadable-2026-12-17-085715.sqlite. Returns the new path, or
// an empty string when it could not be moved (the file is then left exactly as it was).
QString SetAside(const QString& path, const QDateTime& when);

// Which file a path names (device and inode): another file moved or copied to the path has
// another identity.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};
// Nothing when no file is at the path.
std::optional<FileIdentity> IdentityOf(const QString& path);

// Whether `file` is the store in `storeDirectory`, its write-ahead log or shared memory, its lock,
// a backup, a set-aside copy or a recovery file, by name or by identity (a link to one of them).
bool BelongsToStore(const QString& storeDirectory, const QString& file);

// Flushes a file's bytes to the disk.
bool SyncFile(const QString& path);

}  // namespace verbatelle::progress
