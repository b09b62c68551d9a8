// Reading and writing field-data files: the whole file first, the line rules of the format, Windows-1250.
#include "fielddatafile.h"

#include "win/codepage.h"

#include <QFile>
#include <QSaveFile>

#include <stdexcept>

namespace fielddata {

QStringList SplitLines(const QByteArray& bytes)
{
    QByteArray text = bytes;
    const qsizetype nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    QStringList lines;
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype end = i;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        lines << win::fromWindows1250(text.mid(i, end - i));
        i = end;
        if (i < text.size() && text[i] == '\r')
            ++i;
        if (i < text.size() && text[i] == '\n')
            ++i;
    }
    return lines;
}

QStringList ReadLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("A(z) \"%1\" fájl nem nyitható meg").arg(path).toStdString());
    return SplitLines(file.readAll());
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
            bytes += win::toWindows1250(OneLine(lines[row]));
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(QStringLiteral("A(z) \"%1\" fájl nem hozható létre").arg(path).toStdString());
}

} // namespace fielddata
