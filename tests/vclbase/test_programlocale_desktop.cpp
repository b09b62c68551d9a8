// The programs' locale on a real X display, on a machine without a Hungarian C library locale and on one
// that has it (generated into a private LOCPATH folder, never into the system): window titles as X
// tools read them, the file dialog's sizes and dates, and the environment of programs started from ours.
#include "qtprint.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString Title = QStringLiteral("Szerződés sablon megnyitása");

// What an X tool shows of the properties of `window`, read in a UTF-8 locale of the system.
QString xprop(const QString& window, const QStringList& properties)
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LOCPATH"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral("xprop"), QStringList{QStringLiteral("-id"), window} + properties);
    if (!tool.waitForFinished(10000))
        return QStringLiteral("(xprop did not finish)");
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// A locale folder that holds the system's C.UTF-8 and nothing else: a machine without hu_HU.
bool withoutHungarian(const QString& folder)
{
    return QFile::link(QStringLiteral("/usr/lib/locale/C.utf8"), QDir(folder).filePath(QStringLiteral("C.utf8")));
}

// hu_HU.UTF-8 built into `folder` by the C library's own tool.
bool withHungarian(const QString& folder)
{
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("hu_HU"), QStringLiteral("-f"),
                                                  QStringLiteral("UTF-8"), QDir(folder).filePath(QStringLiteral("hu_HU.UTF-8"))});
    // localedef warns about details of the locale's sources and says so in its exit code; the
    // compiled locale is what counts.
    return localedef.waitForFinished(60000) && QFile::exists(QDir(folder).filePath(QStringLiteral("hu_HU.UTF-8/LC_CTYPE")));
}

TEST(ProgramLocaleOnTheDesktop, TitlesSizesDatesAndChildEnvironmentWithAndWithoutHungarian)
{
    struct Row {
        const char* what;
        bool (*prepare)(const QString& folder);
    };
    const Row rows[] = {{"no Hungarian locale", withoutHungarian}, {"hu_HU generated", withHungarian}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        QTemporaryDir locales;
        QTemporaryDir files;
        ASSERT_TRUE(locales.isValid() && files.isValid());
        ASSERT_TRUE(r.prepare(locales.path()));
        QFile file(files.filePath(QStringLiteral("szerzodes.doc")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(QByteArray(4475, 'x')), 4475);
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 15), QTime(20, 10)), QFileDevice::FileModificationTime));
        file.close();

        // The user's own environment names other locales, installed or not.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& name : env.keys())
            if (name == QLatin1String("LANG") || name == QLatin1String("LANGUAGE") || name.startsWith(QLatin1String("LC_")))
                env.remove(name);
        env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
        env.insert(QStringLiteral("LC_TIME"), QStringLiteral("en_GB.UTF-8"));
        env.insert(QStringLiteral("LOCPATH"), locales.path());
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QStringLiteral(DESKTOP_START_CHILD), {files.path()});
        ASSERT_TRUE(child.waitForStarted());
        QStringList lines;
        while (!lines.contains(QStringLiteral("ready")) && child.waitForReadyRead(30000))
            while (child.canReadLine())
                lines << QString::fromUtf8(child.readLine()).chopped(1);
        ASSERT_TRUE(lines.contains(QStringLiteral("ready"))) << child.readAllStandardError().toStdString();
        ASSERT_TRUE(lines[0].startsWith(QLatin1String("window "))) << lines.join('\n').toStdString();
        const QString window = lines[0].mid(7);

        EXPECT_EQ(xprop(window, {QStringLiteral("WM_NAME"), QStringLiteral("_NET_WM_NAME")}),
                  QStringLiteral("WM_NAME(COMPOUND_TEXT) = \"%1\"\n_NET_WM_NAME(UTF8_STRING) = \"%1\"").arg(Title));
        EXPECT_TRUE(lines.contains(QStringLiteral("size 4,37 KiB"))) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("date 2026. 12. 15. 20:10"))) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("env LANG=en_US.UTF-8"))) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("env LC_TIME=en_GB.UTF-8"))) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("env LOCPATH=") + locales.path())) << lines.join('\n').toStdString();
        for (const QString& line : lines) {
            EXPECT_FALSE(line.startsWith(QLatin1String("env LC_ALL="))) << line.toStdString();
        }

        child.write("quit\n");
        child.closeWriteChannel();
        EXPECT_TRUE(child.waitForFinished(10000));
        EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    }
}

} // namespace
