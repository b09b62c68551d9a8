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
    WholeFileError(const QString& path, int code);
    // The target as given.
    QString path() const { return m_path; }
    // The errno value behind the failure.
    int code() const { return m_code; }
    // The system's reason in Hungarian ("Nincs több szabad hely az eszközön").
    QString reason() const;

private:
    QString m_path;
    int m_code;
};

// Replaces the file `path` with `bytes`, or creates it. An existing file keeps its permissions, and a
// symbolic link keeps pointing where it did: the file it names is replaced. Every failure (no room,
// an I/O error, no rights, a file that may only be read, a folder in the way) throws WholeFileError
// and leaves the old file whole.
void writeWholeFile(const QString& path, const QByteArray& bytes);

} // namespace win
