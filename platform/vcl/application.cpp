// The application object, and the start-up the two programs share.
#include "vcl/application.h"

#include "win/messagebox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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

void UseHungarianLocale()
{
    qputenv("LC_ALL", "hu_HU.UTF-8");
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
}

QTranslator* InstallQtTranslation()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_hu"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

QStringList InstallFormFonts(const QString& folder)
{
    // Free look-alikes with the Windows names and metrics; fontconfig does not scan their folder.
    QStringList families;
    for (const char* file : {"tahoma.ttf", "tahomabd.ttf", "ms_sans_serif.ttf"}) {
        const int id = QFontDatabase::addApplicationFont(QDir(folder).filePath(QString::fromLatin1(file)));
        if (id >= 0)
            families << QFontDatabase::applicationFontFamilies(id);
    }
    families.removeDuplicates();
    // Liberation keeps Arial's and Times New Roman's widths; fontconfig usually knows the alias already.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    return families;
}

void SetUpProgram(const QIcon& icon)
{
    InstallQtTranslation();
    InstallFormFonts();
    QApplication::setWindowIcon(icon);
}

} // namespace vcl
