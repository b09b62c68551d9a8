// Reading and writing field-data files: the whole file first, the line rules of the format, Windows-1250.
#include "fielddatafile.h"

#include "win/codepage.h"
#include "win/wholefile.h"

#include <QFile>

#include <stdexcept>

namespace fielddata {

QStringList SplitLines(const QByteArray& bytes)
{
    // Windows-1250 gives every line-end and NUL byte a character of its own, so the text is decoded
    // once and cut afterwards; the bytes the code page leaves undefined stay as characters of their own.
    QString text = win::fromWindows1250KeepingUndefined(bytes);
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    QStringList lines;
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype end = i;
        while (end < text.size() && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
            ++end;
        lines << text.mid(i, end - i);
        i = end;
        if (i < text.size() && text[i] == QLatin1Char('\r'))
            ++i;
        if (i < text.size() && text[i] == QLatin1Char('\n'))
            ++i;
    }
    return lines;
}

QStringList ReadLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("A(z) \"%1\" fájl nem nyitható meg").arg(path).toStdString());
    // The size is asked before anything is read; a file that grows while it is read, or a device that
    // gives no size, is stopped at the same bound.
    if (file.size() > MaxFileSize)
        throw std::runtime_error(TooLargeMessage(path).toStdString());
    const QByteArray bytes = file.read(MaxFileSize + 1);
    if (bytes.size() > MaxFileSize)
        throw std::runtime_error(TooLargeMessage(path).toStdString());
    return SplitLines(bytes);
}

QString TooLargeMessage(const QString& path)
{
    return QStringLiteral("A(z) \"%1\" fájl túl nagy: egy mezőadat-fájl legfeljebb %2 MB lehet")
        .arg(path)
        .arg(MaxFileSize / (1024 * 1024));
}

QString OneLine(const QString& content)
{
    QString line = content;
    for (QChar& c : line) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\v') || c == QChar(0))
            c = QLatin1Char(' ');
    }
    return line;
}

QByteArray JoinLines(const QStringList& lines)
{
    QByteArray bytes;
    for (qsizetype row = 0; row < lines.size(); ++row) {
        try {
            bytes += win::toWindows1250KeepingUndefined(OneLine(lines[row]));
        } catch (const win::EncodingError& e) {
            throw win::EncodingError(
                QStringLiteral("A(z) %1. sor tartalma nem menthető. %2").arg(row).arg(e.message()));
        }
        bytes += "\r\n";
    }
    return bytes;
}

void WriteLines(const QString& path, const QStringList& lines)
{
    const QByteArray bytes = JoinLines(lines);
    try {
        win::writeWholeFile(path, bytes);
    } catch (const win::WholeFileError& e) {
        throw std::runtime_error(QStringLiteral("A(z) \"%1\" fájl nem hozható létre: %2").arg(path, e.reason()).toStdString());
    }
}

} // namespace fielddata
