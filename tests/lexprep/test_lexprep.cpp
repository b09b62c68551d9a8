// The preparation tool: its window at start, the button's roads (Word present or absent, registry
// writable, refusing changes or broken), the class keys written, the values reported, in-place hosting.
#include "fixprogrammain.h"
#include "tform1.h"

#include "automation/oleobject.h"
#include "browser/hostingpolicy.h"
#include "registry/regvalue.h"
#include "registry/scopedregistryfile.h"
#include "vcl/application.h"
#include "win/messageboxscript.h"
#include "word/application.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using registry::RegValue;
using registry::RegistryTree;

// Returns the one `QApplication` of the test program, creating it on the first call. Every
// fixture's `SetUp` calls this before any widget is made.
QApplication& testApp()
{
    // `argc` and `argv` are static because the application keeps references to them for its whole
    // life.
    static int argc = 1;
    static char name[] = "test_lexprep";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own statics may go first at exit.
    static auto* instance = new QApplication(argc, argv);
    return *instance;
}

// The four class keys the tool writes to. The tests loop over them to check each one.
const char* const ClassKeys[] = {"Word.Document.6", "Word.Document.8", "Word.Template.6", "Word.Template.8"};

// For example, "Word.Document.8" becomes "HKEY_CLASSES_ROOT\Word.Document.8". It is also used for
// the ".doc" and ".dot" extension keys.
QString keyPath(const QString& classKey)
{
    return QStringLiteral("HKEY_CLASSES_ROOT\\") + classKey;
}

// A registry that refuses every change without a word, as class keys without write rights would.
class ReadOnlyStore : public registry::RegistryStore {
public:
    // Holds a snapshot of the tree, taken once when the scope begins.
    explicit ReadOnlyStore(RegistryTree tree) : m_tree(std::move(tree)) {}
    RegistryTree load() const override { return m_tree; }
    // The change runs on a throw-away copy, so the callback sees current values and may report a
    // change, yet the next `load()` still returns the snapshot. The callback's result is ignored.
    void update(const std::function<bool(RegistryTree&)>& change) override
    {
        RegistryTree copy = m_tree;
        change(copy);
    }

private:
    RegistryTree m_tree;
};

// For its scope every registry call sees `tree` and changes nothing.
class ScopedReadOnlyRegistry {
public:
    // Installs the read-only store and keeps the store that `setRegistryStore` hands back, so it
    // can be put back later.
    explicit ScopedReadOnlyRegistry(const RegistryTree& tree)
        : m_previous(registry::setRegistryStore(std::make_shared<ReadOnlyStore>(tree)))
    {
    }
    // Restoring the previous store lets later steps of the same test write to the fixture's
    // registry file again.
    ~ScopedReadOnlyRegistry() { registry::setRegistryStore(m_previous); }
    ScopedReadOnlyRegistry(const ScopedReadOnlyRegistry&) = delete;
    ScopedReadOnlyRegistry& operator=(const ScopedReadOnlyRegistry&) = delete;

private:
    std::shared_ptr<registry::RegistryStore> m_previous;
};

// Each test gets its own runtime folder and its own registry file, preset with the class keys and
// extensions of an installed Word.
class Lexprep : public ::testing::Test {
protected:
    void SetUp() override
    {
        testApp();
        // Creating the word processor lists it in the window table under the runtime folder.
        ASSERT_TRUE(m_runtime.isValid());
        // Points the runtime folder at this test's temporary folder, so the window table starts
        // empty for each test.
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
        word::registerAutomationClasses();
        // The class keys of an installed Word, with a default value that the tool must leave alone, and
        // the extensions naming them.
        for (const char* key : ClassKeys)
            preset(key, QString(), RegValue::string(QStringLiteral("Microsoft Word dokumentum")));
        // The extensions name the class keys. The template test asserts that ".dot" resolves to
        // "Word.Template.8", which this entry sets up.
        preset(".doc", QString(), RegValue::string(QStringLiteral("Word.Document.8")));
        preset(".dot", QString(), RegValue::string(QStringLiteral("Word.Template.8")));
    }
    // Registers the classes again because a test may unregister one to act as a machine without
    // Word.
    void TearDown() override { word::registerAutomationClasses(); }

    // Writes one value through the fixture's store. The callback's result is handed back to
    // `update`: `preset` always returns true, while `remove` returns whether `deleteValue` found
    // the value.
    void preset(const QString& classKey, const QString& name, const RegValue& value)
    {
        m_registry.store().update([&](RegistryTree& tree) {
            tree.setValue(keyPath(classKey), name, value);
            return true;
        });
    }
    void remove(const QString& classKey, const QString& name)
    {
        m_registry.store().update([&](RegistryTree& tree) { return tree.deleteValue(keyPath(classKey), name); });
    }
    // The value as the registry holds it now.
    static std::optional<RegValue> value(const QString& classKey, const QString& name)
    {
        // Reads through the store that is active now, so inside a `ScopedReadOnlyRegistry` this
        // sees the snapshot. A missing key or value gives `nullopt`.
        const RegistryTree tree = registry::registryStore().load();
        const RegValue* found = tree.value(keyPath(classKey), name);
        return found ? std::optional<RegValue>(*found) : std::nullopt;
    }
    // The raw bytes of the registry file, or "(none)" when it cannot be opened, so a
    // before-and-after comparison also covers a missing file.
    QByteArray registryFile() const
    {
        QFile f(m_registry.path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }

    // A shown window whose button is clicked with the mouse; returns the boxes it asked for.
    std::vector<win::BoxRequest> clickButton(TForm1& form)
    {
        // The script exists for the duration of the click and records each box the click asks for;
        // any problems it notes fail the test.
        win::MessageBoxScript boxes;
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        EXPECT_TRUE(boxes.problems().isEmpty()) << boxes.problems().join('\n').toStdString();
        return boxes.boxes();
    }
    // The two result labels in display order: BrowserFlags first, EditFlags second.
    static QStringList results(const TForm1& form)
    {
        return {form.Label2->text(), form.Label3->text()};
    }

    QTemporaryDir m_runtime;
    // The test's own registry file; `store()` writes to it and `path()` names it.
    registry::ScopedRegistryFile m_registry;
};

const QString NoWordText = QStringLiteral(
    "Ezen a munkaállomáson nincs az MS Word megfelelően telepítve. Futtassa a programot a Word telepítése után.");
const QString RegistryErrorText = QStringLiteral("Hiba történt a registry elérésekor");
// The labels after a run where both checks pass.
const QStringList BothOk = {QStringLiteral("BrowserFlags: OK"), QStringLiteral("EditFlags: OK")};

TEST_F(Lexprep, StartsWithItsWindowAndTheResultHidden)
{
    bool reached = false;
    // The callback runs while the program's window exists. After `FixProgramMain` returns, `Form1`
    // is checked to be null again.
    const int exitCode = FixProgramMain(*qApp, [&] {
        reached = true;
        ASSERT_NE(Form1, nullptr);
        const TForm1& f = *Form1;
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Lexaro Fix 1.0"));
        EXPECT_EQ(f.size(), QSize(386, 241));
        // Equal minimum and maximum sizes make the window a fixed size.
        EXPECT_EQ(f.minimumSize(), f.maximumSize());
        EXPECT_TRUE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
        // The whole frame, not just the client area, must be centred on the screen.
        EXPECT_EQ(f.frameGeometry().center(), f.screen()->geometry().center());
        EXPECT_EQ(f.font().family(), QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(f.font().pixelSize(), 11);

        EXPECT_EQ(f.Panel1->geometry(), QRect(8, 16, 369, 57));
        EXPECT_EQ(f.Panel1->frameShadow(), QFrame::Sunken);
        // The message label fills exactly the inside of the sunken panel.
        EXPECT_EQ(f.Label1->geometry(), f.Panel1->contentsRect());
        EXPECT_EQ(f.Label1->text(),
                  QStringLiteral(" A programot csak egyszer kell futtatni a Lexaro          megfelelő működéséhez "
                                 "szükséges környezet kialakításához.   A futtatás után az ellenőrzésnek OK -t kell "
                                 "visszaadnia."));
        EXPECT_TRUE(f.Label1->wordWrap());
        EXPECT_EQ(f.Label1->font().family(), QStringLiteral("Arial"));
        EXPECT_EQ(f.Label1->font().pixelSize(), 13);
        EXPECT_EQ(f.Label1->palette().color(QPalette::WindowText), QColor(Qt::red));
        EXPECT_EQ(f.Label1->palette().color(QPalette::Window), QColor(Qt::black));
        EXPECT_TRUE(f.Label1->autoFillBackground());

        EXPECT_EQ(f.Button1->geometry(), QRect(108, 104, 169, 33));
        EXPECT_EQ(f.Button1->text(), QStringLiteral("Fix Futtatása"));
        EXPECT_EQ(f.GroupBox1->geometry(), QRect(60, 152, 265, 73));
        EXPECT_EQ(f.GroupBox1->title(), QStringLiteral("Ellenőrzés eredménye"));
        // The result box stays hidden until the button is first clicked.
        EXPECT_FALSE(f.GroupBox1->isVisible());
        EXPECT_EQ(f.Label2->pos(), QPoint(8, 24));
        EXPECT_EQ(f.Label3->pos(), QPoint(8, 48));
        // Before any run, the labels hold only their prefixes.
        EXPECT_EQ(results(f), QStringList({QStringLiteral("BrowserFlags:"), QStringLiteral("EditFlags:")}));
    });
    EXPECT_TRUE(reached);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(Form1, nullptr);
    // No title is set: the program's own name stands.
    EXPECT_EQ(vcl::Application.Title, QStringLiteral("test_lexprep"));
}

TEST_F(Lexprep, FixWritesAllFourKeysAndReportsTheDocumentKey)
{
    // Mixed starting values of different types. After the click, every key must have the same
    // `EditFlags` dword and no `BrowserFlags`, whatever was there before.
    preset("Word.Document.8", "BrowserFlags", RegValue::dword(8));
    preset("Word.Document.8", "EditFlags", RegValue::dword(0));
    preset("Word.Template.8", "BrowserFlags", RegValue::dword(0x28));
    preset("Word.Document.6", "BrowserFlags", RegValue::string(QStringLiteral("8")));
    preset("Word.Template.6", "EditFlags", RegValue::raw(registry::REG_BINARY, QByteArray("\x00\x00\x00\x00", 4)));
    TForm1 form;
    form.show();

    // An empty list means the click showed no message box.
    EXPECT_TRUE(clickButton(form).empty());
    EXPECT_TRUE(form.GroupBox1->isVisible());
    EXPECT_EQ(results(form), BothOk);
    for (const char* key : ClassKeys) {
        SCOPED_TRACE(key);
        EXPECT_EQ(value(key, "EditFlags"), RegValue::dword(0x10000));
        EXPECT_EQ(value(key, "BrowserFlags"), std::nullopt);
        // The default value preset in `SetUp` must survive the run.
        EXPECT_EQ(value(key, QString()), RegValue::string(QStringLiteral("Microsoft Word dokumentum")));
    }

    // A second run finds nothing to change and says the same.
    const QByteArray afterFirst = registryFile();
    EXPECT_TRUE(clickButton(form).empty());
    // Byte-for-byte the same file after the second click.
    EXPECT_EQ(registryFile(), afterFirst);
    EXPECT_EQ(results(form), BothOk);
    EXPECT_TRUE(form.isVisible());
    // The window stays open and the button stays enabled, so the fix can be run again.
    EXPECT_TRUE(form.Button1->isEnabled());
}

TEST_F(Lexprep, AKeyThatDoesNotOpenIsLeftAlone)
{
    struct Row {
        const char* missing;
        QStringList results;
    };
    const Row rows[] = {
        {"Word.Template.6", BothOk},
        // Nothing to read back counts as 0.
        {"Word.Document.8", {QStringLiteral("BrowserFlags: OK"), QStringLiteral("EditFlags: Hiba!")}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.missing);
        // The registry is rebuilt to hold only three of the four class keys, each with just
        // `BrowserFlags` 1. The extension keys from `SetUp` are cleared as well.
        m_registry.store().update([&](RegistryTree& tree) {
            tree = RegistryTree();
            for (const char* key : ClassKeys) {
                if (QLatin1String(key) != QLatin1String(r.missing))
                    tree.setValue(keyPath(key), "BrowserFlags", RegValue::dword(1));
            }
            return true;
        });
        TForm1 form;
        form.show();
        EXPECT_TRUE(clickButton(form).empty());
        EXPECT_EQ(results(form), r.results);
        // The run must not create the key that was missing.
        EXPECT_FALSE(registry::registryStore().load().hasKey(keyPath(r.missing)));
        for (const char* key : ClassKeys) {
            if (QLatin1String(key) != QLatin1String(r.missing)) {
                EXPECT_EQ(value(key, "EditFlags"), RegValue::dword(0x10000)) << key;
            }
        }
    }
}

// What is reported depends only on what "Word.Document.8" holds after the run, whatever its type.
TEST_F(Lexprep, ReportReadsTheDocumentKeyByItsFourBytes)
{
    struct Row {
        const char* name;
        std::optional<RegValue> browserFlags;
        std::optional<RegValue> editFlags;
        QStringList results;
    };
    const QString ok = QStringLiteral("BrowserFlags: OK");
    const QString bad = QStringLiteral("BrowserFlags: Hiba!");
    const QString editOk = QStringLiteral("EditFlags: OK");
    const QString editBad = QStringLiteral("EditFlags: Hiba!");
    // Reading is by four bytes in little-endian order. For example, binary 00 00 01 00 reads as
    // 0x10000 and is OK, while five bytes are not four and so read as 0. A string "1234" likewise
    // reads as 0, which counts as OK for `BrowserFlags`.
    const Row rows[] = {
        {"BrowserFlags 0 stays", RegValue::dword(0), RegValue::dword(0x10000), {ok, editOk}},
        {"BrowserFlags 8 stays", RegValue::dword(8), RegValue::dword(0x10000), {bad, editOk}},
        {"EditFlags as binary", std::nullopt, RegValue::raw(registry::REG_BINARY, QByteArray("\x00\x00\x01\x00", 4)),
         {ok, editOk}},
        {"EditFlags absent", std::nullopt, std::nullopt, {ok, editBad}},
        {"EditFlags other bits", std::nullopt, RegValue::dword(0x10001), {ok, editBad}},
        {"EditFlags too long", std::nullopt, RegValue::raw(registry::REG_BINARY, QByteArray("\x00\x00\x01\x00\x00", 5)),
         {ok, editBad}},
        {"BrowserFlags too long", RegValue::string(QStringLiteral("1234")), RegValue::dword(0x10000), {ok, editOk}},
    };
    TForm1 form;
    form.show();
    // A good first run must not colour the later ones.
    EXPECT_TRUE(clickButton(form).empty());
    // `ASSERT` because every row's result depends on this first run having passed.
    ASSERT_EQ(results(form), BothOk);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Both values are cleared so that one row's preset cannot leak into the next.
        remove("Word.Document.8", "BrowserFlags");
        remove("Word.Document.8", "EditFlags");
        if (r.browserFlags)
            preset("Word.Document.8", "BrowserFlags", *r.browserFlags);
        if (r.editFlags)
            preset("Word.Document.8", "EditFlags", *r.editFlags);
        // A read-only snapshot, so the click cannot rewrite the preset values and the report shows
        // exactly what each row stored.
        const ScopedReadOnlyRegistry readOnly(m_registry.store().load());
        EXPECT_TRUE(clickButton(form).empty());
        EXPECT_EQ(results(form), r.results);
        EXPECT_TRUE(form.GroupBox1->isVisible());
    }
}

// Both failures end the program with their message, leave the registry as it was and the labels unset.
TEST_F(Lexprep, FailureShowsItsMessageAndEndsTheProgram)
{
    struct Row {
        const char* name;
        bool wordInstalled;
        QByteArray registryFile; // empty: the file as the fixture made it
        QString text;
    };
    const Row rows[] = {
        {"Word missing", false, {}, NoWordText},
        {"registry file broken", true, "no registry here\r\n", RegistryErrorText},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Something the tool would change, so the unchanged file at the end shows that a failing
        // run writes nothing.
        preset("Word.Document.8", "BrowserFlags", RegValue::dword(8));
        // The broken row overwrites the fixture's file with bytes that have no REGEDIT4 header.
        if (!r.registryFile.isEmpty()) {
            QFile f(m_registry.path());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(r.registryFile);
        }
        const QByteArray before = registryFile();
        win::MessageBoxScript boxes;
        // The one expected box is answered with OK.
        boxes.answer(win::IDOK);
        bool timedOut = false;
        QStringList labels;
        // The real message loop runs: closing the window must end it.
        QTimer::singleShot(0, qApp, [&] {
            if (!r.wordInstalled)
                automation::UnregisterOleClass(QStringLiteral("word.document.8"));
            QTest::mouseClick(Form1->Button1, Qt::LeftButton);
            labels = results(*Form1);
            EXPECT_FALSE(Form1->GroupBox1->isVisible());
        });
        // A 10 s guard that quits the loop, so a program that never ends fails the test instead of
        // blocking it.
        QTimer::singleShot(10000, qApp, [&] {
            timedOut = true;
            QCoreApplication::quit();
        });
        // Without a callback, `FixProgramMain` runs the real message loop until the window closes
        // or the guard quits.
        EXPECT_EQ(FixProgramMain(*qApp), 0);
        EXPECT_FALSE(timedOut);
        EXPECT_TRUE(boxes.problems().isEmpty()) << boxes.problems().join('\n').toStdString();
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, r.text);
        EXPECT_EQ(boxes.boxes()[0].caption, QStringLiteral("Hiba"));
        EXPECT_EQ(boxes.boxes()[0].flags, 0x10u);
        EXPECT_EQ(labels, QStringList({QStringLiteral("BrowserFlags:"), QStringLiteral("EditFlags:")}));
        EXPECT_EQ(registryFile(), before);
        // The next row must not start from the broken bytes of this one.
        QFile::remove(m_registry.path());
    }
}

// On a machine where nothing has written a class key yet, the program's start registers the word
// processor's classes as an installation does, so the first click writes and reports both values;
// keys that are there already stay as they are.
TEST_F(Lexprep, OnAFreshMachineTheFixWritesAndReportsOk)
{
    struct Row {
        const char* name;
        std::vector<std::pair<QString, QString>> present; // key, default value
        QString docClass;                                 // what ".doc" names after the start
    };
    // Two starting points: a registry with no keys at all, and one where another program already
    // owns ".doc", which must stay its own.
    const Row rows[] = {
        {"empty registry", {}, QStringLiteral("Word.Document.8")},
        {"another program's .doc", {{QStringLiteral(".doc"), QStringLiteral("Szovegszerkeszto.Dokumentum")}},
         QStringLiteral("Szovegszerkeszto.Dokumentum")},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The fixture's presets are wiped, so only the row's keys exist before the program starts.
        m_registry.store().update([&](RegistryTree& tree) {
            tree = RegistryTree();
            for (const auto& [key, text] : r.present)
                tree.setValue(keyPath(key), QString(), RegValue::string(text));
            return true;
        });
        QStringList labels;
        const int exitCode = FixProgramMain(*qApp, [&] {
            ASSERT_NE(Form1, nullptr);
            EXPECT_TRUE(clickButton(*Form1).empty());
            labels = results(*Form1);
        });
        EXPECT_EQ(exitCode, 0);
        EXPECT_EQ(labels, BothOk);
        for (const char* key : ClassKeys) {
            SCOPED_TRACE(key);
            EXPECT_TRUE(value(key, QString()).has_value()) << "the class key as an installation leaves it";
            EXPECT_EQ(value(key, "EditFlags"), RegValue::dword(0x10000));
            EXPECT_EQ(value(key, "BrowserFlags"), std::nullopt);
        }
        // ".doc" keeps another program's class, and is set to the Word class only when it was
        // absent.
        EXPECT_EQ(value(".doc", QString()), RegValue::string(r.docClass));
        EXPECT_EQ(value(".dot", QString()), RegValue::string(QStringLiteral("Word.Template.8")));
        // The template extension is resolved and checked for in-place hosting after the program's
        // run.
        EXPECT_TRUE(browser::HostsInPlace(browser::DocumentClassOf(QStringLiteral("/tmp/sablon.dot"))));
    }
}

// The main program's browser hosts a template in place once the tool has run.
TEST_F(Lexprep, AfterTheFixATemplateOpensInPlace)
{
    // With `BrowserFlags` 8 on the template key, the browser does not host in place; after the
    // click it must.
    preset("Word.Template.8", "BrowserFlags", RegValue::dword(8));
    const QString dotClass = browser::DocumentClassOf(QStringLiteral("/tmp/sablon-egyesel-egyesvev.dot"));
    ASSERT_EQ(dotClass, QStringLiteral("Word.Template.8"));
    EXPECT_FALSE(browser::HostsInPlace(dotClass));
    TForm1 form;
    form.show();
    EXPECT_TRUE(clickButton(form).empty());
    EXPECT_TRUE(browser::HostsInPlace(dotClass));
}

} // namespace
