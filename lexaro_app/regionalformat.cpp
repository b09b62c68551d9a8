// The long date and the number reading of the field editor, in the Hungarian regional format.
#include "regionalformat.h"

#include <cmath>

QLocale UserLocale()
{
    return QLocale(QLocale::Hungarian, QLocale::Hungary);
}

QString LongDateText(const QDate& date)
{
    return UserLocale().toString(date, QLocale::LongFormat);
}

namespace {

// The grouping marks between digits: the blank, the no-break blanks a copied amount may carry, and ".",
// which the amount texts of the program group by.
bool isGroupMark(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F) || c == QLatin1Char('.');
}

} // namespace

std::optional<double> RegionalNumber(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    QString plain;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
        if (t[i] == QLatin1Char('-'))
            plain += QLatin1Char('-');
        ++i;
    }
    bool digits = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit() && c.unicode() < 0x80) {
            plain += c;
            digits = true;
        } else if (isGroupMark(c) && digits && i + 1 < t.size() && t[i + 1].isDigit()) {
            continue; // a mark stands only between two digits
        } else {
            break;
        }
    }
    if (i < t.size() && t[i] == QLatin1Char(',')) {
        plain += QLatin1Char('.');
        for (++i; i < t.size() && t[i].isDigit() && t[i].unicode() < 0x80; ++i) {
            plain += t[i];
            digits = true;
        }
    }
    if (!digits || i != t.size())
        return std::nullopt;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}
