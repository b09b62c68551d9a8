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

class LockedFile {
public:
    // `path` is the shared file; its lock file is `path` + ".lock" in the same folder.
    explicit LockedFile(const QString& path);

    QString path() const { return m_path; }
    // The whole file as it stands, or nullopt when it does not exist.
    std::optional<QByteArray> read() const;
    // Re-reads the file under the exclusive lock and hands it to `change` (nullopt when missing); when
    // `change` returns bytes they replace the file, when it returns nullopt the file stays untouched.
    // An exception from `change` leaves the file as it was.
    void update(const std::function<std::optional<QByteArray>(const std::optional<QByteArray>&)>& change);

private:
    std::optional<QByteArray> readUnlocked() const;
    void writeUnlocked(const QByteArray& bytes) const;

    QString m_path;
};

} // namespace win
