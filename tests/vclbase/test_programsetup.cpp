// The start-up both programs share: Qt's own texts in Hungarian, the forms' fonts, the window icon.
#include "qtprint.h"
#include "testapp.h"
#include "vcl/application.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Separators are skipped, and each text is cut at its first tab to drop the shortcut shown after
// it: "&Másolás\tCtrl+C" becomes "&Másolás".
QStringList actionTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
    return texts;
}

TEST(ProgramSetUp, QtsOwnTextsComeOutHungarian)
{
    testApplication();
    // The returned translator is removed and deleted at the end of the test, so later tests see
    // Qt's untranslated texts.
    QTranslator* translator = vcl::InstallQtTranslation();
    ASSERT_NE(translator, nullptr) << "qtbase_hu.qm is missing from Qt's translation folder";

    QLineEdit edit;
    // createStandardContextMenu hands ownership of the menu to the caller, hence the unique_ptr.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    EXPECT_EQ(actionTexts(*menu), (QStringList{"&Visszavonás", "Új&ra", "&Kivágás", "&Másolás", "&Beillesztés", "Törlés",
                                               "Összes kijelölése"}));

    QFileDialog dialog;
    // The native dialog is turned off so that Qt's own dialog widgets, with their object names,
    // exist to be found.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    struct Label {
        const char* name;
        const char* text;
    };
    for (const Label& label : {Label{"lookInLabel", "Keresés itt:"}, Label{"fileNameLabel", "Fájl &neve:"},
                               Label{"fileTypeLabel", "Fájlok típusa:"}}) {
        // These are the object names of the labels inside Qt's non-native file dialog.
        const auto* shown = dialog.findChild<QLabel*>(QString::fromLatin1(label.name));
        ASSERT_NE(shown, nullptr) << label.name;
        EXPECT_EQ(shown->text(), QString::fromUtf8(label.text)) << label.name;
    }
    // The translator is removed before it is deleted, so the application keeps no pointer to a
    // freed object.
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

// The file dialogs' sizes, dates and file types come out Hungarian whatever locale the user's
// environment names; the programs' start is run in a child, since Qt reads the locale only once.
TEST(ProgramSetUp, QtsLocaleTextsAreHungarianWhateverTheEnvironmentSays)
{
    struct Row {
        const char* name;
        QStringList set;
    };
    // The three environments are C, English in every variable including LC_ALL, and none set. Each
    // child must still print the same Hungarian texts.
    const Row rows[] = {
        {"C", {"LANG=C"}},
        {"English everywhere", {"LANG=en_US.UTF-8", "LC_ALL=en_US.UTF-8", "LC_TIME=en_GB.UTF-8"}},
        {"nothing set", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The machine's own locale variables are removed first, so only the row's settings reach
        // the child.
        for (const char* name : {"LANG", "LC_ALL", "LC_TIME", "LC_NUMERIC", "LC_MESSAGES", "LANGUAGE"})
            env.remove(QString::fromLatin1(name));
        for (const QString& pair : r.set)
            env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QStringLiteral(LOCALE_CHILD));
        // waitForFinished is false when the child fails to start or times out, and errorString
        // says which.
        ASSERT_TRUE(child.waitForFinished(30000)) << child.errorString().toStdString();
        ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
        const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 3);
        // The lines follow localechild's print order. 4475 bytes is a data size, then 15 Dec 2026
        // 20:10 in short format, then text/plain's description.
        EXPECT_EQ(lines[0], QStringLiteral("4,37 KiB"));
        EXPECT_EQ(lines[1], QStringLiteral("2026. 12. 15. 20:10"));
        EXPECT_EQ(lines[2], QStringLiteral("egyszerű szöveg"));
    }
}

// Each font name of the forms is served by a font with its metrics, not by a wider fallback.
TEST(ProgramSetUp, FormFontNamesGetFontsOfTheirMetrics)
{
    testApplication();
    // InstallFormFonts returns the families it added to the font database, and Tahoma and MS Sans
    // Serif must be among them.
    const QStringList added = vcl::InstallFormFonts();
    EXPECT_TRUE(added.contains(QStringLiteral("Tahoma"))) << added.join(',').toStdString();
    EXPECT_TRUE(added.contains(QStringLiteral("MS Sans Serif"))) << added.join(',').toStdString();
    struct Row {
        const char* asked;
        const char* served;
    };
    // Arial and Times New Roman must resolve to the Liberation families. QFontInfo reports the
    // font actually matched, not the name that was asked for.
    for (const Row& row : {Row{"Arial", "Liberation Sans"}, Row{"Times New Roman", "Liberation Serif"},
                           Row{"Tahoma", "Tahoma"}, Row{"MS Sans Serif", "MS Sans Serif"}}) {
        QFont font(QString::fromLatin1(row.asked));
        font.setPixelSize(13);
        EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(row.served)) << row.asked;
    }
}

TEST(ProgramSetUp, EveryWindowTakesTheProgramsIcon)
{
    testApplication();
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::darkBlue);
    const QIcon icon(pixmap);
    vcl::SetUpProgram(icon);
    QWidget window;
    // Equal cache keys mean the window got the very icon passed in. The application icon is then
    // cleared so later tests start without it.
    EXPECT_EQ(window.windowIcon().cacheKey(), icon.cacheKey());
    QApplication::setWindowIcon(QIcon());
}

} // namespace
