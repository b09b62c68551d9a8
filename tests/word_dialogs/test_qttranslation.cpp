// Qt's own dialogs as the programs show them carry no English once the programs' start-up has
// installed Qt's Hungarian translation and their own: the file dialog with its folder types, the print
// dialog with its options, and the printer's properties.
#include "../word/wordtestsupport.h"

#include "vcl/application.h"
#include "vcl/filedialog.h"
#include "word/dialogscript.h"
#include "word/documentprinter.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>

namespace {

// Installed before the programs' translations, this one is asked last: it sees exactly the texts of
// Qt's that no translation answered, and answers none itself.
class UntranslatedTexts : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int) const override
    {
        const QString source = QString::fromUtf8(sourceText);
        // "%1", "..." and the like are in no language.
        if (source.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}")))) {
            texts.insert(source);
            described << QStringLiteral("[%1] \"%2\" (%3)").arg(QString::fromUtf8(context), source,
                                                             QString::fromUtf8(disambiguation ? disambiguation : ""));
        }
        return QString();
    }
    bool isEmpty() const override { return false; }

    mutable QSet<QString> texts;
    mutable QStringList described;
};

// The texts an item view shows: its column headers and the rows under its root.
QStringList viewTexts(const QAbstractItemView& view)
{
    QStringList texts;
    const QAbstractItemModel* model = view.model();
    if (model == nullptr)
        return texts;
    for (int column = 0; column < model->columnCount(view.rootIndex()); ++column) {
        texts << model->headerData(column, Qt::Horizontal).toString();
        for (int row = 0; row < model->rowCount(view.rootIndex()); ++row)
            texts << model->index(row, column, view.rootIndex()).data().toString();
    }
    return texts;
}

// Every text the user sees in `window` as it is now: captions, labels, buttons, group titles, combo
// box items, tabs, views and tool tips.
QStringList shownTexts(const QWidget& window)
{
    QStringList texts{window.windowTitle()};
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window))
            continue;
        texts << w->toolTip();
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            texts << button->text();
        else if (const auto* label = qobject_cast<const QLabel*>(w))
            texts << label->text();
        else if (const auto* group = qobject_cast<const QGroupBox*>(w))
            texts << group->title();
        else if (const auto* edit = qobject_cast<const QLineEdit*>(w))
            texts << edit->placeholderText();
        else if (const auto* view = qobject_cast<const QAbstractItemView*>(w))
            texts << viewTexts(*view);
        if (const auto* combo = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        if (const auto* tabs = qobject_cast<const QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i) << tabs->tabToolTip(i);
    }
    texts.removeAll(QString());
    return texts;
}

// The texts of `window` on each page of each of its tab bars, every tab clicked in turn.
QStringList textsOfEveryTab(QWidget& window)
{
    QStringList texts = shownTexts(window);
    for (QTabBar* tabs : window.findChildren<QTabBar*>()) {
        if (!tabs->isVisibleTo(&window))
            continue;
        for (int i = 0; i < tabs->count(); ++i) {
            QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(i).center());
            texts << shownTexts(window);
        }
    }
    return texts;
}

QPushButton* buttonStartingWith(const QWidget& window, const QString& text)
{
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text().startsWith(text))
            return button;
    return nullptr;
}

// The file dialog as the programs run it, on a folder with a subfolder and a document, once the
// dialog's model has learnt their types; `folderType` is what the type column says for the subfolder.
QStringList fileDialogTexts(QString& folderType)
{
    QTemporaryDir dir;
    EXPECT_TRUE(dir.isValid() && QDir(dir.path()).mkdir(QStringLiteral("iratok")));
    QFile document(dir.filePath(QStringLiteral("szerzodes.doc")));
    EXPECT_TRUE(document.open(QIODevice::WriteOnly));
    document.close();
    QStringList texts;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(view, nullptr);
        const auto typeOf = [view](const QString& name) {
            const QModelIndexList found = view->model()->match(view->model()->index(0, 0, view->rootIndex()),
                                                               Qt::DisplayRole, name, 1, Qt::MatchExactly);
            return found.isEmpty() ? QString() : found.first().siblingAtColumn(2).data().toString();
        };
        // The dialog's model learns the files' types in a thread of its own.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !typeOf(QStringLiteral("iratok")).isEmpty(); }));
        folderType = typeOf(QStringLiteral("iratok"));
        texts = shownTexts(*dialog);
        dialog->reject();
    });
    vcl::TOpenDialog dialog;
    dialog.Title = QStringLiteral("Szerződés megnyitása");
    dialog.Filter = QStringLiteral("Word dokumentum (*.doc)|*.doc");
    dialog.InitialDir = dir.path();
    EXPECT_FALSE(dialog.Execute());
    return texts;
}

// The print dialog as the word processor runs it, its options shown, and the printer's properties.
QStringList printDialogTexts()
{
    HostedDocument hosted = hostDocument(QStringLiteral("Adásvételi szerződés"));
    word::DialogScript script;
    QStringList texts;
    script.then([&](QDialog& dialog) {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QPushButton* options = buttonStartingWith(dialog, QStringLiteral("&Beállítások"));
        ASSERT_NE(options, nullptr);
        QTest::mouseClick(options, Qt::LeftButton);
        texts << textsOfEveryTab(dialog);
        auto* properties = dialog.findChild<QPushButton*>(QStringLiteral("properties"));
        ASSERT_NE(properties, nullptr);
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr);
            ASSERT_NE(shown, &dialog);
            texts << textsOfEveryTab(*shown);
            shown->reject();
        });
        QTest::mouseClick(properties, Qt::LeftButton);
        dialog.reject();
    });
    EXPECT_FALSE(word::printDocument(*hosted.model, true));
    EXPECT_TRUE(script.problems().isEmpty()) << script.problems().join('\n').toStdString();
    return texts;
}

TEST(QtTranslation, FileAndPrintDialogsShowNoEnglish)
{
    ensureQtApplication();
    auto* untranslated = new UntranslatedTexts;
    QCoreApplication::installTranslator(untranslated);
    vcl::SetUpProgram(QIcon());
    // Installing a translation asks for the layout direction, before the Hungarian ones were there.
    untranslated->texts.clear();
    untranslated->described.clear();

    QString folderType;
    QStringList texts = fileDialogTexts(folderType);
    EXPECT_EQ(folderType, QStringLiteral("Mappa"));
    texts << printDialogTexts();
    for (const char* hungarian : {"Oldalak", "Kétoldalas nyomtatás", "Ki", "Kötés a hosszú oldalon",
                                  "Kötés a rövid oldalon", "Speciális"}) {
        EXPECT_TRUE(texts.contains(QString::fromUtf8(hungarian))) << hungarian;
    }
    for (const QString& text : texts) {
        EXPECT_FALSE(untranslated->texts.contains(text)) << "English left: " << text.toStdString();
    }
    EXPECT_TRUE(untranslated->described.isEmpty())
        << "texts of Qt's that no translation answered:\n" << untranslated->described.join('\n').toStdString();
    QCoreApplication::removeTranslator(untranslated);
    delete untranslated;
}

} // namespace
