// The long date and the number reading of the field editor, in the Hungarian regional format.
#include "regionalformat.h"

#include <cmath>

QLocale UserLocale()
{
    return QLocale(QLocale::Hungarian, QLocale::Hungary);
}

QString LongDateText(const QDate& date)
{
    // The year, the month's full name and the day, each followed by a full stop: a contract's date
    // carries no weekday.
    return UserLocale().toString(date, QStringLiteral("yyyy. MMMM d."));
}

namespace {

// The marks that group digits by threes: the blank, the no-break blanks a copied amount may carry, and
// ".", which the amount texts of the program group by.
bool isGroupMark(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F) || c == QLatin1Char('.');
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The digits of `t` from `i` on, appended to `plain`; answers how many there were.
qsizetype takeDigits(const QString& t, qsizetype& i, QString& plain)
{
    const qsizetype start = i;
    for (; i < t.size() && isDigit(t[i]); ++i)
        plain += t[i];
    return i - start;
}

// The whole part from `i` on: digits, or a first group of one to three digits followed by groups of
// exactly three, each after a group mark ("1.234.567", "12 345"). Anything else with a mark in it is
// no number: "1.5" or "12.34" must never be read as 15 or 1234.
bool takeWholePart(const QString& t, qsizetype& i, QString& plain)
{
    const qsizetype first = takeDigits(t, i, plain);
    while (i < t.size() && isGroupMark(t[i])) {
        if (first < 1 || first > 3)
            return false;
        ++i;
        if (takeDigits(t, i, plain) != 3)
            return false;
    }
    return true;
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
    const qsizetype signLength = plain.size();
    if (!takeWholePart(t, i, plain))
        return std::nullopt;
    bool digits = plain.size() > signLength;
    if (i < t.size() && t[i] == QLatin1Char(',')) {
        plain += QLatin1Char('.');
        ++i;
        digits = takeDigits(t, i, plain) > 0 || digits;
    }
    if (!digits || i != t.size())
        return std::nullopt;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}
