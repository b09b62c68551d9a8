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

#include <clocale>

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
    // Qt reads its system locale from the environment once, on first use: it is read here under a
    // Hungarian name, and the environment is given back as it was, so that programs started from ours
    // get the user's own. Qt takes the locale's formats from its own data, so this holds also where
    // the C library has no Hungarian locale.
    const bool userSet = qEnvironmentVariableIsSet("LC_ALL");
    const QByteArray user = qgetenv("LC_ALL");
    qputenv("LC_ALL", "hu_HU.UTF-8");
    (void)QLocale::system();
    if (userSet)
        qputenv("LC_ALL", user);
    else
        qunsetenv("LC_ALL");
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
}

void UseHungarianCLocale()
{
    // Xlib converts the windows' titles into WM_NAME by the C library's character set: without a
    // UTF-8 one (the "C" locale that remains where hu_HU is not installed) they come out garbled.
    for (const char* name : {"hu_HU.UTF-8", "C.UTF-8"})
        if (std::setlocale(LC_ALL, name) != nullptr)
            return;
}

namespace {

// Loads `name` from `folder` and installs it, owned by the application; nullptr when it cannot be loaded.
QTranslator* installTranslation(const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace

QTranslator* InstallQtTranslation()
{
    return installTranslation(QStringLiteral("qtbase_hu"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QTranslator* InstallQtTranslationGaps()
{
    // Built from qtgaps_hu.ts into the program's resources.
    return installTranslation(QStringLiteral("qtgaps_hu"), QStringLiteral(":/translations"));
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
    UseHungarianCLocale();
    InstallQtTranslation();
    InstallQtTranslationGaps();
    InstallFormFonts();
    QApplication::setWindowIcon(icon);
}

} // namespace vcl
