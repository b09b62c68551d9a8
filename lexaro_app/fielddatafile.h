// Reading field-data files (".mza"): Windows-1250 text cut into lines.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace fielddata {

// The lines of field-data file bytes: a line ends at CR, at LF or at CR LF (after a line one CR and then
// one LF are skipped, so LF CR ends two lines); a NUL ends the text; a last line without a line end counts,
// a line end at the very end adds no empty line. Bytes are Windows-1250.
QStringList SplitLines(const QByteArray& bytes);
// The lines of the file `path`, read whole first; raises std::runtime_error "Cannot open file <path>" when
// it cannot be read.
QStringList ReadLines(const QString& path);

} // namespace fielddata
