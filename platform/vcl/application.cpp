// The application object.
#include "vcl/application.h"

#include "win/messagebox.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace vcl {

TApplication Application;

namespace {

// The running program's path from the kernel, so it is known before (and without) a QApplication.
QString runningProgram()
{
    const QString path = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return path.isEmpty() ? QCoreApplication::applicationFilePath() : path;
}

} // namespace

TApplication::TApplication() : Title(QFileInfo(runningProgram()).completeBaseName())
{
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

int TApplication::MessageBox(const QString& text, const QString& caption, win::UINT flags)
{
    // The application window is no widget here: no owner makes the box block every window.
    return win::MessageBoxA(nullptr, text, caption, flags);
}

QString TApplication::ExeName() const
{
    return runningProgram();
}

QString TApplication::ProgramFolder() const
{
    return QFileInfo(runningProgram()).absolutePath() + QLatin1Char('/');
}

} // namespace vcl
