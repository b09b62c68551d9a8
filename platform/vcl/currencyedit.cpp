// TCurrencyEdit: the value, its display format and the number formatting behind it.
#include "vcl/currencyedit.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace vcl {

// Read by formatNumber at every call, so a change affects only texts formatted afterwards; edits
// already showing text are not reformatted.
QString ThousandSeparator = QStringLiteral(",");

TCurrencyEdit::TCurrencyEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TCurrencyEdit::setDisplayFormat(const QString& format)
{
    m_format = format;
    // The stored value is reformatted at once, so DisplayFormat and Value may be set in either
    // order and the text ends the same.
    setText(FormatFloat(m_format, m_value));
}

void TCurrencyEdit::setValue(double value)
{
    m_value = value;
    setText(FormatFloat(m_format, m_value));
}

namespace {

bool isPlaceholder(QChar c)
{
    // The characters that make up a number pattern; the first unquoted run of them becomes the
    // pattern in splitSection.
    return c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char(',') || c == QLatin1Char('.');
}

// Literal text with its quotes taken off.
QString literal(const QString& text)
{
    QString out;
    QChar quote;
    for (QChar c : text) {
        // Inside quotes only the same quote character closes them, so the other kind is kept:
        // 'a"b' gives a"b.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                out += c;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else {
            out += c;
        }
    }
    return out;
}

// Splits at the first run of digit placeholders that stands outside quotes.
void splitSection(const QString& section, QString& prefix, QString& pattern, QString& suffix)
{
    QChar quote;
    int start = -1;
    int end = static_cast<int>(section.size());
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            if (start >= 0) {
                end = i;
                break;
            }
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            if (start >= 0) {
                end = i;
                break;
            }
        } else if (isPlaceholder(c)) {
            if (start < 0)
                start = i;
        } else if (start >= 0) {
            end = i;
            break;
        }
    }
    // No placeholder outside quotes: the whole section is literal text, and the caller's pattern
    // and suffix stay as passed in, empty in every caller here.
    if (start < 0) {
        prefix = section;
        return;
    }
    // Example: ",0 -Ft" splits into prefix "", pattern ",0" and suffix " -Ft".
    prefix = section.left(start);
    pattern = section.mid(start, end - start);
    suffix = section.mid(end);
}

// The digits after the decimal point that `pattern` shows at most.
int decimalsOf(const QString& pattern)
{
    const qsizetype dot = pattern.indexOf(QLatin1Char('.'));
    const QString fracPart = dot < 0 ? QString() : pattern.mid(dot + 1);
    // Both kinds of placeholder after the first dot count: "0.0#" gives 2.
    return static_cast<int>(fracPart.count(QLatin1Char('0')) + fracPart.count(QLatin1Char('#')));
}

// `magnitude` rounded to `decimals` digits and scaled to a whole number; halves go away from zero.
double roundedDigits(double magnitude, int decimals)
{
    // std::round takes halves away from zero: 0.5 with 0 decimals gives 1.
    return std::round(magnitude * std::pow(10.0, decimals));
}

QString formatNumber(const QString& pattern, double magnitude)
{
    const int dot = static_cast<int>(pattern.indexOf(QLatin1Char('.')));
    const QString intPart = dot < 0 ? pattern : pattern.left(dot);
    const QString fracPart = dot < 0 ? QString() : pattern.mid(dot + 1);
    const bool grouped = intPart.contains(QLatin1Char(','));
    const int minInt = static_cast<int>(intPart.count(QLatin1Char('0')));
    const int decimals = decimalsOf(pattern);
    const int minDecimals = static_cast<int>(fracPart.count(QLatin1Char('0')));

    const double rounded = roundedDigits(magnitude, decimals);
    QString digits = QString::number(rounded, 'f', 0);
    // Padding keeps at least one whole digit: rounded 5 with 2 decimals becomes "005", so whole is
    // "0" and frac "05".
    while (digits.size() < decimals + 1)
        digits.prepend(QLatin1Char('0'));
    QString whole = digits.left(digits.size() - decimals);
    QString frac = digits.right(decimals);
    // Trailing zeros are dropped down to the number of "0" placeholders: "0.0#" on 1.50 leaves
    // frac "5".
    while (frac.size() > minDecimals && frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    // Without a "0" in the integer part, a zero whole part is left out: "#.##" on 0.5 shows only
    // the decimal point and "5".
    if (whole == QLatin1String("0") && minInt == 0)
        whole.clear();
    while (whole.size() < minInt)
        whole.prepend(QLatin1Char('0'));
    if (grouped) {
        // Separators go in every three digits from the right and never before the first digit:
        // "1234567" becomes "1,234,567".
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, ThousandSeparator);
    }
    QString out = whole;
    if (!frac.isEmpty())
        out += QLocale().decimalPoint() + frac;
    return out;
}

// The decimals that the digit placeholders of `section` show.
int sectionDecimals(const QString& section)
{
    QString prefix;
    QString pattern;
    QString suffix;
    splitSection(section, prefix, pattern, suffix);
    return decimalsOf(pattern);
}

} // namespace

QString TCurrencyEdit::FormatFloat(const QString& format, double value)
{
    if (format.isEmpty())
        return QString::number(value);
    const QStringList sections = format.split(QLatin1Char(';'));
    // A negative value that its own section rounds to nothing is shown as zero, without a sign.
    if (value < 0) {
        const bool ownSection = sections.size() > 1 && !sections[1].isEmpty();
        // Example: -0.004 under "0.00" rounds to 0, so the value counts as zero, takes the zero
        // section if there is one, and gets no sign.
        if (roundedDigits(std::fabs(value), sectionDecimals(sections.value(ownSection ? 1 : 0))) == 0)
            value = 0;
    }
    QString section = sections.value(0);
    bool sign = value < 0;
    // A negative section gets no automatic sign; its own text supplies one: "-,0 -Ft" on -1500
    // gives prefix "-", then "1,500" and " -Ft".
    if (value < 0 && sections.size() > 1 && !sections[1].isEmpty()) {
        section = sections[1];
        sign = false;
    } else if (value == 0 && sections.size() > 2 && !sections[2].isEmpty()) {
        section = sections[2];
    }
    QString prefix;
    QString pattern;
    QString suffix;
    splitSection(section, prefix, pattern, suffix);
    // A section without placeholders shows only its literal text.
    const QString number = pattern.isEmpty() ? QString() : formatNumber(pattern, std::fabs(value));
    return (sign ? QStringLiteral("-") : QString()) + literal(prefix) + number + literal(suffix);
}

} // namespace vcl
