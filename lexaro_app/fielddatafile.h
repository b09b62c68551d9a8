// Field-data files (".mza"): Windows-1250 text, one line per grid row, every line ended by CR LF.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace fielddata {

// The largest field-data file read: far beyond any contract's contents (16 MB).
constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

// The lines of field-data file bytes: a line ends at CR, at LF or at CR LF (after a line one CR and then
// one LF are skipped, so LF CR ends two lines); a NUL ends the text; a last line without a line end counts,
// a line end at the very end adds no empty line. Bytes are Windows-1250; the five bytes it leaves
// undefined become the characters of the same number (U+0081, ...), which JoinLines writes back as they were.
QStringList SplitLines(const QByteArray& bytes);
// The lines of the file `path`, read whole first; raises std::runtime_error "A(z) \"<path>\" fájl nem nyitható meg" when
// it cannot be read, and TooLargeMessage, before reading it, when it holds more than MaxFileSize bytes.
QStringList ReadLines(const QString& path);
// The refusal of a file over MaxFileSize: "A(z) \"<path>\" fájl túl nagy: egy mezőadat-fájl legfeljebb 16 MB lehet".
QString TooLargeMessage(const QString& path);

// `content` as one line of the file: the line breaks a document's text can hold (CR, LF, vertical tab)
// and NUL become blanks, so that the rows after it keep their places when the file is read back.
QString OneLine(const QString& content);
// The bytes of a field-data file holding `lines` (line 0 the header row), each made one line and followed
// by CR LF. A line that Windows-1250 cannot hold raises win::EncodingError naming its row, numbered as the
// grid numbers it ("A(z) 3. sor ..."); the characters SplitLines made of undefined bytes become those bytes.
QByteArray JoinLines(const QStringList& lines);
// Writes `lines` to `path` through a temporary file renamed over it, so a failed write leaves the old file
// whole; raises std::runtime_error "A(z) \"<path>\" fájl nem hozható létre: <the system's reason>" when the file
// cannot be written (a full disk included), and the error of JoinLines, with nothing written, for a line
// the code page cannot hold.
void WriteLines(const QString& path, const QStringList& lines);

} // namespace fielddata
