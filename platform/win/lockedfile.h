// A small per-user file shared by running programs: read whole, rewritten whole through a temporary file
// and a rename, under an flock held on a lock file beside it.
#pragma once

#include "win/platformerror.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace win {

// A file that cannot be read, locked or written; the message names the file.
class FileAccessError : public PlatformError {
public:
    using PlatformError::PlatformError;
};

// What tells one state of a shared file from another: every write renames a new file into place, so a
// rewritten file has another inode, and one changed in place by hand another time or size.
struct FileStamp {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds
    qint64 changed = 0;  // nanoseconds
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

class LockedFile {
public:
    // `path` is the shared file; its lock file is `path` + ".lock" in the same folder.
    explicit LockedFile(const QString& path);

    QString path() const { return m_path; }
    // The whole file as it stands, or nullopt when it does not exist; `stamp`, when given, receives the
    // stamp of the very file read.
    std::optional<QByteArray> read(FileStamp* stamp = nullptr) const;
    // The file's stamp as it stands.
    FileStamp stamp() const;
    // Re-reads the file under the exclusive lock and hands it to `change` (nullopt when missing); when
    // `change` returns bytes they replace the file, when it returns nullopt the file stays untouched.
    // An exception from `change` leaves the file as it was. Returns the stamp of the file as the change
    // left it, taken under the lock.
    FileStamp update(const std::function<std::optional<QByteArray>(const std::optional<QByteArray>&)>& change);

private:
    std::optional<QByteArray> readUnlocked(FileStamp* stamp = nullptr) const;
    void writeUnlocked(const QByteArray& bytes) const;

    QString m_path;
};

} // namespace win
