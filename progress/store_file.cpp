/*
 * Reads the store's file as bytes, without SQLite. InspectStoreFile sorts a file into a
 * FileCondition from its size and its first hundred header bytes. SetAside moves an unusable file,
 * with its -wal and -shm companions, to a free dated name. IdentityOf and BelongsToStore tell, by
 * name or by device and inode, whether a path is one of the store's own files. SyncFile flushes a
 * file to the disk. The functions share no state.
 */
#include "progress/store_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef _WIN32
#include <io.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace verbatelle::progress {

namespace {

// Reads `size` bytes starting at `at` as one big-endian number, the byte order of SQLite's header:
// bytes 0x10 0x00 at offset 16 give 4096.
quint32 BigEndian(const QByteArray& bytes, int at, int size) {
  quint32 value = 0;
  for (int i = 0; i < size; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

FileCondition InspectStoreFile(const QString& path, int schemaVersion) {
  QFile file(path);
  if (!file.exists()) return FileCondition::Missing;
  if (!file.open(QIODevice::ReadOnly)) return FileCondition::Readable;  // SQLite will say more
  const qint64 size = file.size();
  if (size == 0) return FileCondition::Empty;
  const QByteArray header = file.read(100);
  static const QByteArray kMagic("SQLite format 3\0", 16);
  // A file shorter than 16 bytes passes this test when it is a prefix of the magic. Five bytes
  // "SQLit" reach the next line and come out Truncated.
  if (!kMagic.startsWith(header.left(16))) return FileCondition::NotSqlite;
  if (header.size() < 100) return FileCondition::Truncated;
  // The page size: a power of two from 512 to 65536, 1 standing for 65536.
  quint32 pageSize = BigEndian(header, 16, 2);
  if (pageSize == 1) pageSize = 65536;
  // For 4096, 4096 & 4095 is 0, so it passes; 3000 and 256 are rejected.
  if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
    return FileCondition::NotSqlite;
  // A write-ahead log not yet copied back holds pages the file lacks; SQLite replays it.
  const QFileInfo wal(path + QStringLiteral("-wal"));
  const bool walPending = wal.exists() && wal.size() > 0;
  if (!walPending) {
    if (size % pageSize != 0) return FileCondition::Truncated;
    // The page count in the header counts only when the change counter vouches for it.
    const quint32 pages = BigEndian(header, 28, 4);
    const bool countValid = pages != 0 && BigEndian(header, 24, 4) == BigEndian(header, 92, 4);
    // A header counting 5 pages of 4096 bytes needs 20480 bytes, so a 16384-byte file is
    // Truncated.
    if (countValid && size < static_cast<qint64>(pages) * pageSize) return FileCondition::Truncated;
    // Offset 60 holds SQLite's user version, read as signed. While a -wal is pending this check is
    // skipped, so such a file is Readable whatever its version.
    if (static_cast<qint32>(BigEndian(header, 60, 4)) > schemaVersion) return FileCondition::Newer;
  }
  return FileCondition::Readable;
}

QString SetAside(const QString& path, const QDateTime& when) {
  const QFileInfo info(path);
  const QString stem =
      info.dir().filePath(QStringLiteral("progress-unreadable-%1")
                              .arg(when.toString(QStringLiteral("yyyy-MM-dd-HHmmss"))));
  QString target = stem + QStringLiteral(".sqlite");
  // Tries the dated name, then -2, -3 and so on, skipping a name taken by a file or by a lone
  // -wal, so nothing set aside earlier is overwritten.
  for (int n = 2; QFileInfo::exists(target) || QFileInfo::exists(target + QStringLiteral("-wal"));
       ++n)
    target = stem + QStringLiteral("-%1.sqlite").arg(n);
  if (!QFile::rename(path, target)) return {};
  // The companions are moved only after the main file has moved, to the same new name.
  for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
    if (QFileInfo::exists(path + suffix)) QFile::rename(path + suffix, target + suffix);
  }
  return target;
}

// On other platforms, the device and inode come from stat. On Windows, the device is 0 and the
// birth time in milliseconds fills the inode field.
std::optional<FileIdentity> IdentityOf(const QString& path) {
#ifdef _WIN32
  // Windows does not let an open file be deleted or replaced; its birth time tells copies apart.
  const QFileInfo info(path);
  if (!info.exists()) return std::nullopt;
  return FileIdentity{
      0, static_cast<std::uint64_t>(info.fileTime(QFileDevice::FileBirthTime).toMSecsSinceEpoch())};
#else
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                      static_cast<std::uint64_t>(status.st_ino)};
#endif
}

bool BelongsToStore(const QString& storeDirectory, const QString& file) {
  static const QStringList kOurs = {
      QStringLiteral("progress.sqlite*"), QStringLiteral("progress.lock*"),
      QStringLiteral("progress-backup-*"), QStringLiteral("progress-unreadable-*"),
      QStringLiteral("progress-recovery-*")};
  const QDir store(QFileInfo(storeDirectory).canonicalFilePath());
  const QFileInfo target(file);
  const QString folder = QFileInfo(target.absolutePath()).canonicalFilePath();
  if (!store.path().isEmpty() && folder == store.path() && QDir::match(kOurs, target.fileName()))
    return true;
  const std::optional<FileIdentity> identity = IdentityOf(file);
  // Otherwise by identity: each of the folder's files that matches a pattern is compared with the
  // target, so a hard link to one of them is caught. A target that does not exist yet has no
  // identity and passes.
  if (!identity || store.path().isEmpty()) return false;
  for (const QString& name : store.entryList(kOurs, QDir::Files | QDir::Hidden)) {
    if (IdentityOf(store.filePath(name)) == identity) return true;
  }
  return false;
}

bool SyncFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite)) return false;
#ifdef _WIN32
  return _commit(file.handle()) == 0;
#else
  return ::fsync(file.handle()) == 0;
#endif
}

}  // namespace verbatelle::progress
