// Reading field-data files: the whole file first, then the line rules of the format.
#include "fielddatafile.h"

#include "win/codepage.h"

#include <QFile>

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
        throw std::runtime_error(QStringLiteral("Cannot open file %1").arg(path).toStdString());
    return SplitLines(file.readAll());
}

} // namespace fielddata
