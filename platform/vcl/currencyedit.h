// TCurrencyEdit: an edit box that shows its Value through a display format such as ",0 -Ft;-,0 -Ft".
#pragma once

#include <QLineEdit>
#include <QString>

namespace vcl {

// The process-wide thousands separator of number formatting ("," until the program sets it).
extern QString ThousandSeparator;

class TCurrencyEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString DisplayFormat READ DisplayFormat WRITE setDisplayFormat)
    Q_PROPERTY(double Value READ Value WRITE setValue)
public:
    explicit TCurrencyEdit(QWidget* parent = nullptr);

    QString DisplayFormat() const { return m_format; }
    void setDisplayFormat(const QString& format);
    // Setting the value shows it formatted as Text.
    double Value() const { return m_value; }
    void setValue(double value);

    // `value` written with `format`: sections "positive;negative;zero", digit placeholders "0" and "#",
    // "," for grouping by ThousandSeparator, "." for the decimals, text in quotes or any other character
    // kept as it stands; halves are rounded away from zero, and a negative value that rounds to zero is
    // written as zero.
    static QString FormatFloat(const QString& format, double value);

private:
    QString m_format;
    double m_value = 0.0;
};

} // namespace vcl
