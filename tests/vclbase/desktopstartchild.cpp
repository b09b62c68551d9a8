// A program that starts as both programs do and shows what hangs on the locale: a window with a
// Hungarian title, the file dialog's size and date of the file "szerzodes.doc" in the folder given as
// its argument, and the environment of a program started from it. It prints
//     window <id>, size <text>, date <text>, env <line> ..., ready
// then keeps its window until a line arrives on its standard input.
#include "vcl/application.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIcon>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    vcl::UseHungarianLocale();
    QApplication app(argc, argv);
    vcl::SetUpProgram(QIcon());
    if (argc < 2)
        return 2;

    QWidget window;
    window.setWindowTitle(QStringLiteral("Szerződés sablon megnyitása"));
    window.resize(300, 100);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 3;
    std::printf("window %llu\n", static_cast<unsigned long long>(window.winId()));

    const QString folder = QString::fromLocal8Bit(argv[1]);
    QFileDialog dialog(&window, QStringLiteral("Megnyitás"), folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.show();
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (model == nullptr)
        return 4;
    const QModelIndex file = model->index(QDir(folder).filePath(QStringLiteral("szerzodes.doc")));
    // The dialog's model learns a file's details in a thread of its own.
    if (!QTest::qWaitFor([&] { return !file.siblingAtColumn(3).data().toString().isEmpty(); }))
        return 5;
    std::printf("size %s\ndate %s\n", qPrintable(file.siblingAtColumn(1).data().toString()),
                qPrintable(file.siblingAtColumn(3).data().toString()));

    QProcess env;
    env.start(QStringLiteral("env"));
    env.waitForFinished(10000);
    for (const QByteArray& line : env.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            std::printf("env %s\n", line.constData());
    std::printf("ready\n");
    std::fflush(stdout);

    std::string quit;
    std::getline(std::cin, quit);
    return 0;
}
