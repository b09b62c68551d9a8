// Writing a file whole: the new bytes go to a temporary file beside the target, are synced to the
// disk and only then renamed over it, so the target holds either its old bytes or all the new ones.
#pragma once

#include "win/platformerror.h"

#include <QByteArray>
#include <QString>

namespace win {

// A write that did not land; the target is as it was and no temporary file is left.
class WholeFileError : public PlatformError {
public:
    // The file `path` could not be written for the errno value `code`.
    WholeFileError(const QString& path, int code);
    // The file `path` could not be written because `folder`, where it lives, takes no new file.
    WholeFileError(const QString& path, int code, const QString& folder);
    // The file `path` could not be written for a reason no errno value words.
    WholeFileError(const QString& path, int code, const QString& folder, const QString& reason);
    // The target as given.
    QString path() const { return m_path; }
    // The folder at fault, when it is the folder and not the file that cannot be written; else empty.
    QString folder() const { return m_folder; }
    // The errno value behind the failure.
    int code() const { return m_code; }
    // The reason in Hungarian ("Nincs több szabad hely az eszközön").
    QString reason() const { return m_reason; }

private:
    QString m_path;
    QString m_folder;
    int m_code;
    QString m_reason;
};

// Replaces the file `path` with `bytes`, or creates it. An existing file keeps its permissions, and a
// chain of symbolic links keeps pointing where it did: the file it finally names is replaced (a chain
// that ends at no file, or loops, is refused). Temporary files of earlier writes of the same file that
// no running program holds (left by a write that was killed) are removed first. Every failure (no
// room, an I/O error, no rights to the file or to its folder, a folder in the way) throws
// WholeFileError and leaves the old file whole.
void writeWholeFile(const QString& path, const QByteArray& bytes);

} // namespace win
