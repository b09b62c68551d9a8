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
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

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
    QTranslator* translator = vcl::InstallQtTranslation();
    ASSERT_NE(translator, nullptr) << "qtbase_hu.qm is missing from Qt's translation folder";

    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    EXPECT_EQ(actionTexts(*menu), (QStringList{"&Visszavonás", "Új&ra", "&Kivágás", "&Másolás", "&Beillesztés", "Törlés",
                                               "Összes kijelölése"}));

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    struct Label {
        const char* name;
        const char* text;
    };
    for (const Label& label : {Label{"lookInLabel", "Keresés itt:"}, Label{"fileNameLabel", "Fájl &neve:"},
                               Label{"fileTypeLabel", "Fájlok típusa:"}}) {
        const auto* shown = dialog.findChild<QLabel*>(QString::fromLatin1(label.name));
        ASSERT_NE(shown, nullptr) << label.name;
        EXPECT_EQ(shown->text(), QString::fromUtf8(label.text)) << label.name;
    }
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

// Each font name of the forms is served by a font with its metrics, not by a wider fallback.
TEST(ProgramSetUp, FormFontNamesGetFontsOfTheirMetrics)
{
    testApplication();
    const QStringList added = vcl::InstallFormFonts();
    EXPECT_TRUE(added.contains(QStringLiteral("Tahoma"))) << added.join(',').toStdString();
    EXPECT_TRUE(added.contains(QStringLiteral("MS Sans Serif"))) << added.join(',').toStdString();
    struct Row {
        const char* asked;
        const char* served;
    };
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
    EXPECT_EQ(window.windowIcon().cacheKey(), icon.cacheKey());
    QApplication::setWindowIcon(QIcon());
}

} // namespace
