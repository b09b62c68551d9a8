// The user's regional format for the field editor: the long date and the reading of numbers.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

// The regional format the field editor writes and reads: Hungarian, as every text of the program and of
// its contracts is.
QLocale UserLocale();

// `date` in the user's long date format, as a contract writes it ("2024. május 6., hétfő").
QString LongDateText(const QDate& date);

// The number `text` writes in the user's format: blanks around it, an optional sign, digits grouped by
// blanks or "." and an optional "," with the decimals; nullopt for anything else.
std::optional<double> RegionalNumber(const QString& text);
