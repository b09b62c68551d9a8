// The user's regional format for the field editor: the long date and the reading of numbers.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

// The regional format the field editor writes and reads: Hungarian, as every text of the program and of
// its contracts is.
QLocale UserLocale();

// `date` in the user's long date format, as a contract writes it: "2026. december 15.", no weekday.
QString LongDateText(const QDate& date);

// The number `text` writes in the user's format: blanks around it, an optional sign, digits (grouped, if
// at all, by threes with blanks or ".": "1.234.567") and an optional "," with the decimals; nullopt for
// anything else, "1.5" and "12.34" included.
std::optional<double> RegionalNumber(const QString& text);
