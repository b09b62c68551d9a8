// The preparation tool's fix on a full disk: the button's click ends in its registry message, and the
// registry file keeps its bytes, with no temporary file beside it.
#include "fulldisk.h"
#include "../win/qtprint.h"

#include "fixprogrammain.h"
#include "tform1.h"

#include "registry/fileregistrystore.h"
#include "registry/regvalue.h"
#include "win/messageboxscript.h"
#include "word/application.h"

#include <QApplication>
#include <QTest>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

TEST(FullDiskLexprep, FixKeepsTheRegistryAndSaysItFailed)
{
    REQUIRE_FULL_DISK();
    static int argc = 1;
    static char name[] = "test_fulldisk_lexprep";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    FullDisk disk;
    const win::ScopedRuntimeFolder runtime;
    const QString path = disk.path(QStringLiteral("registry.reg"));
    auto store = std::make_shared<registry::FileRegistryStore>(path);
    const ScopedStore onDisk(store);
    word::registerAutomationClasses();
    // Word's document class as a browser that hands documents to Word leaves it: the fix must write.
    store->update([](registry::RegistryTree& tree) {
        tree.setValue(QStringLiteral("HKEY_CLASSES_ROOT\\Word.Document.8"), QStringLiteral("BrowserFlags"),
                      registry::RegValue::dword(8));
        return true;
    });
    word::registerDocumentClasses();
    const QByteArray before = bytesOf(path);
    disk.fill();

    win::MessageBoxScript boxes;
    boxes.answer(win::IDOK);
    EXPECT_EQ(FixProgramMain(app, [] { QTest::mouseClick(Form1->Button1, Qt::LeftButton); }), 0);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("Hiba történt a registry elérésekor"));
    EXPECT_EQ(boxes.boxes()[0].caption, QStringLiteral("Hiba"));
    EXPECT_EQ(boxes.boxes()[0].flags, 0x10u);
    EXPECT_TRUE(boxes.problems().isEmpty()) << boxes.problems().join('\n').toStdString();
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_EQ(disk.files(), (QStringList{QStringLiteral("registry.reg"), QStringLiteral("registry.reg.lock")}));
}

} // namespace
