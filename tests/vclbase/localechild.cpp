// A program that starts as the programs do and prints the texts Qt formats by the system locale.
#include "vcl/application.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QMimeDatabase>

#include <cstdio>

int main(int argc, char** argv)
{
    vcl::UseHungarianLocale();
    QApplication app(argc, argv);
    const QLocale system = QLocale::system();
    const QDateTime when(QDate(2026, 12, 15), QTime(20, 10));
    const QString type = QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment();
    std::printf("%s\n%s\n%s\n", qPrintable(system.formattedDataSize(4475)),
                qPrintable(system.toString(when, QLocale::ShortFormat)), qPrintable(type));
    return 0;
}
