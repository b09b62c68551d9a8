// The main window over a settings store that cannot be read or written: the error boxes come once,
// every command goes on working with the defaults, and closing ends after the error box.
#include "mainwindowfixture.h"

#include "readonlyfolder.h"

#include "templatedialogscript.h"

#include "registry/registrystore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Every registry call goes to the file that LEXARO_REGISTRY names, as in the program, for the scope.
class ScopedRegistryPath {
public:
    explicit ScopedRegistryPath(const QString& path)
        : m_previousStore(registry::setRegistryStore(nullptr)), m_previousPath(qgetenv("LEXARO_REGISTRY"))
    {
        qputenv("LEXARO_REGISTRY", QFile::encodeName(path));
    }
    ~ScopedRegistryPath()
    {
        qputenv("LEXARO_REGISTRY", m_previousPath);
        registry::setRegistryStore(m_previousStore);
    }
    ScopedRegistryPath(const ScopedRegistryPath&) = delete;
    ScopedRegistryPath& operator=(const ScopedRegistryPath&) = delete;

private:
    std::shared_ptr<registry::RegistryStore> m_previousStore;
    QByteArray m_previousPath;
};

QByteArray bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

void expectErrorBox(const win::BoxRequest& box, const QString& textStart)
{
    EXPECT_TRUE(box.text.startsWith(textStart)) << box.text.toStdString();
    EXPECT_TRUE(box.text.endsWith(QLatin1Char('.'))) << box.text.toStdString();
    EXPECT_EQ(box.caption, QStringLiteral("Lexaro"));
    EXPECT_EQ(box.flags, 0x10u);
}

class SettingsStore : public MainWindow {
protected:
    // The user opens the template dialog from the speed bar and cancels it.
    void clickOpenAndCancel(TForm1& f)
    {
        TemplateDialogScript dialog;
        dialog.cancel();
        QTest::mouseClick(f.SpeedItem6, Qt::LeftButton);
        ASSERT_NE(OpenDlg, nullptr);
        EXPECT_EQ(dialog.shown().size(), 1u) << "the template dialog was not shown";
        EXPECT_TRUE(dialog.problems().isEmpty()) << dialog.problems().join('\n').toStdString();
    }

    QTemporaryDir dir;
};

// A malformed file is reported once at start, however many steps read it, and once at closing; a
// file below a regular file reads as an empty registry and is reported when closing writes to it.
// Either way the Open command shows its dialog and the window closes after the box.
TEST_F(SettingsStore, OpenWorksAndClosingEndsOverABrokenStore)
{
    struct Row {
        const char* what;
        std::function<QString()> place; // gives the registry path, its file written as the row needs
        std::function<QString(const QString&)> startError; // empty: no box at start
        std::function<QString(const QString&)> closeError;
    };
    const auto malformed = [](const QString& path) {
        return QStringLiteral("A(z) „%1” registry fájl 3. sora hibás: hiányzik a záró idézőjel.").arg(path);
    };
    const Row rows[] = {
        {"malformed file",
         [this] {
             const QString path = dir.filePath(QStringLiteral("hibas.reg"));
             QFile f(path);
             EXPECT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("REGEDIT4\r\n[HKEY_CURRENT_USER\\Lexaro\\setting]\r\n\"officefix\"=\"0\r\n");
             return path;
         },
         malformed, malformed},
        {"below a regular file",
         [this] {
             QFile f(dir.filePath(QStringLiteral("fajl")));
             EXPECT_TRUE(f.open(QIODevice::WriteOnly));
             return dir.filePath(QStringLiteral("fajl/registry.reg"));
         },
         [](const QString&) { return QString(); },
         [](const QString& path) { return QStringLiteral("A(z) „%1.lock” zárolófájl nem nyitható meg: ").arg(path); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const QString path = r.place();
        const QByteArray before = bytes(path);
        const ScopedRegistryPath inUse(path);
        win::MessageBoxScript own;
        const QString startError = r.startError(path);
        if (!startError.isEmpty())
            own.answer(win::IDOK);
        TForm1& f = create();
        f.show();
        ASSERT_EQ(own.boxes().size(), startError.isEmpty() ? 0u : 1u);
        if (!startError.isEmpty()) {
            EXPECT_EQ(own.boxes()[0].text, startError);
        }
        EXPECT_TRUE(f.officefix->isChecked()) << "the default";

        clickOpenAndCancel(f);

        own.answer(win::IDOK);
        const size_t atClose = own.boxes().size();
        f.close();
        EXPECT_FALSE(f.isVisible()) << "the window cannot be closed";
        ASSERT_EQ(own.boxes().size(), atClose + 1);
        expectErrorBox(own.boxes()[atClose], r.closeError(path));
        EXPECT_TRUE(own.problems().isEmpty()) << own.problems().join('\n').toStdString();
        EXPECT_EQ(bytes(path), before) << "the store is left as it was";
        form.reset();
    }
}

// Settings in a folder that may only be read come up as stored, with no box, and the Open command
// works; closing after a change that cannot be written shows the error once and ends.
TEST_F(SettingsStore, ReadOnlyFolderIsReadAndClosingEndsAfterTheErrorBox)
{
    const QString folder = dir.filePath(QStringLiteral("beallitasok"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/registry.reg");
    const ScopedRegistryPath inUse(path);
    runOnceWithOfficeFixOff();
    const QByteArray before = bytes(path);
    const ReadOnlyFolder readOnly(folder);
    if (!readOnly.effective())
        GTEST_SKIP() << "running with rights that ignore folder permissions";

    win::MessageBoxScript own;
    TForm1& f = create();
    f.show();
    EXPECT_TRUE(own.boxes().empty()) << "reading needs no write access";
    EXPECT_FALSE(f.officefix->isChecked()) << "the stored setting";
    clickOpenAndCancel(f);
    f.officefix->trigger();
    own.answer(win::IDOK);
    f.close();
    EXPECT_FALSE(f.isVisible()) << "the window cannot be closed";
    ASSERT_EQ(own.boxes().size(), 1u);
    expectErrorBox(own.boxes()[0], QStringLiteral("A(z) „%1").arg(path));
    EXPECT_TRUE(own.problems().isEmpty()) << own.problems().join('\n').toStdString();
    EXPECT_EQ(bytes(path), before);
}

} // namespace
