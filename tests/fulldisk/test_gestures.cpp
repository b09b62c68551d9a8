// The programs' writes on a real full filesystem, each started by the user's own gesture: saving the
// contract on either road, saving field data from the "Adat" popup, the settings at start and at close,
// and opening a contract while the window table cannot be written. The old file stays byte for byte, no
// temporary file is left, the error names the file and the reason, no success is shown, and the
// contract stays in the window, unsaved, with the close question's "Igen" keeping the window.
#include "fulldisk.h"
#include "../win/qtprint.h"

#include "../app_save/savefixture.h"

#include "fielddatafile.h"

#include "registry/fileregistrystore.h"
#include "win/windowtable.h"

#include <QMenu>
#include <QTest>

namespace {

using automation::Variant;

const QString Address = QStringLiteral("Budapest, Fő utca 1.");
const QString NoRoom = QStringLiteral("Nincs több szabad hely az eszközön");
const QString SubdocumentQuestion = QStringLiteral(
    "A jelenlegi fájl aldokumentumokat tartalmaz.\rIlyen esetben a mentés felülírja a jelenlegi fájlt.\r\r"
    "Akarja folytatni a mentést ?");
const QString CloseQuestion = QStringLiteral(
    "Változtatásokat végzett a jelenlegi fájlon.\rKilépéskor a változtatások elvesznek.\r\r"
    "Akarja előbb menteni a jelenlegi fájlt ?");

QStringList texts(const win::MessageBoxScript& boxes)
{
    QStringList shown;
    for (const win::BoxRequest& box : boxes.boxes())
        shown << box.text;
    return shown;
}

void expectErrorBox(const win::BoxRequest& box, const QString& text)
{
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.caption, QStringLiteral("Lexaro"));
    EXPECT_EQ(box.flags, 0x10u);
}

enum class Writer { TemplateContract, ContractOverItself, FieldData };

struct Row {
    const char* what;
    Writer writer;
    const char* file;
};

void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.what;
}

class FullDiskSave : public Saving, public ::testing::WithParamInterface<Row> {
protected:
    // Writes the old file at `path` and opens the contract the user fills.
    void prepare(TForm1& f, const QString& path)
    {
        switch (GetParam().writer) {
        case Writer::TemplateContract:
            writeDocument(path, QStringLiteral("Régi szerződés"));
            openDirect(f, stub());
            break;
        case Writer::ContractOverItself:
            writeDocument(path, QStringLiteral("Vevő címe: {Cim_1|régi cím}"), 5);
            openDirect(f, path);
            break;
        case Writer::FieldData:
            fielddata::WriteLines(path, {QStringLiteral(" Mező tartalma:"), QStringLiteral("régi")});
            openDirect(f, stub());
            break;
        }
    }
    // Scripts one save attempt's answers, the error box's OK included; the boxes it shows before the error.
    QStringList answerSave(win::MessageBoxScript& boxes, vcl::FileDialogScript& dialogs, const QString& path)
    {
        if (GetParam().writer == Writer::ContractOverItself) {
            boxes.answer(win::IDYES);
            boxes.answer(win::IDOK);
            return {SubdocumentQuestion};
        }
        dialogs.choose(path);
        boxes.answer(win::IDOK);
        return {};
    }
    // The user's gesture that saves.
    void clickSave(TForm1& f)
    {
        if (GetParam().writer != Writer::FieldData) {
            QTest::mouseClick(f.SpeedItem7, Qt::LeftButton);
            return;
        }
        QTest::mouseClick(f.adat1, Qt::LeftButton);
        ASSERT_TRUE(f.PopupMenu2->isVisible());
        QTest::mouseClick(f.PopupMenu2, Qt::LeftButton, Qt::NoModifier, f.PopupMenu2->actionGeometry(f.save2).center());
    }
    QString error(const QString& path) const
    {
        return GetParam().writer == Writer::FieldData
            ? QStringLiteral("A(z) \"%1\" fájl nem hozható létre: %2.").arg(path, NoRoom)
            : QStringLiteral("A(z) \"%1\" fájl nem írható: %2.").arg(path, NoRoom);
    }

    FullDisk disk;
};

TEST_P(FullDiskSave, OldFileStaysAndTheContractStaysUnsaved)
{
    REQUIRE_FULL_DISK();
    const Row& r = GetParam();
    const QString path = disk.path(QString::fromLatin1(r.file));
    TForm1& f = window();
    f.officefix->setChecked(true);
    f.show();
    prepare(f, path);
    fill(f, QStringLiteral("Cim"), Address);
    const QByteArray old = bytes(path);
    const Variant shown = WordDocument;
    const QString picked = OpenDlg->FileName;
    disk.fill();

    win::MessageBoxScript own;
    vcl::FileDialogScript ownDialogs;
    const QStringList asked = answerSave(own, ownDialogs, path);
    clickSave(f);

    ASSERT_EQ(texts(own), QStringList(asked) << error(path));
    expectErrorBox(own.boxes().back(), error(path));
    EXPECT_EQ(bytes(path), old);
    EXPECT_EQ(disk.files(), QStringList{QString::fromLatin1(r.file)}) << "no temporary file left";
    EXPECT_EQ(WordDocument.toDispatch(), shown.toDispatch()) << "the contract stays in the window";
    EXPECT_FALSE(WordDocument.get(QStringLiteral("saved")).toBool());
    EXPECT_EQ(content(f, QStringLiteral("Cim")), Address);
    EXPECT_EQ(OpenDlg->FileName, picked);

    if (r.writer != Writer::FieldData) {
        // "Igen" to the close question runs the same save, which fails again: the window stays.
        own.answer(win::IDYES);
        const QStringList again = answerSave(own, ownDialogs, path);
        const qsizetype before = own.boxes().size();
        f.close();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(texts(own).mid(before), QStringList{CloseQuestion} << again << error(path));
        EXPECT_EQ(bytes(path), old);
        EXPECT_FALSE(WordDocument.get(QStringLiteral("saved")).toBool());
    }
    own.answer(win::IDNO);
    f.close();
    EXPECT_FALSE(f.isVisible()) << "No closes without saving";
    EXPECT_EQ(bytes(path), old);
    EXPECT_FALSE(texts(own).join(QLatin1Char('\n')).contains(QStringLiteral("sikeresen")));
    EXPECT_TRUE(own.problems().isEmpty()) << own.problems().join('\n').toStdString();
    EXPECT_TRUE(ownDialogs.problems().isEmpty()) << ownDialogs.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Writers, FullDiskSave,
                         ::testing::Values(Row{"contract made from a template", Writer::TemplateContract, "szerzodes.dot"},
                                           Row{"contract over its own file", Writer::ContractOverItself, "szerzodes.dot"},
                                           Row{"field data", Writer::FieldData, "adatok.mza"}));

class FullDiskSettings : public Saving {
protected:
    FullDisk disk;
};

// The settings store on a full disk: the start's writes (file types, the speed bar's count) fail without
// a word, as they always do, and closing shows the store's name and the reason; the store keeps its bytes.
TEST_F(FullDiskSettings, StartAndCloseLeaveTheStoreAsItWas)
{
    REQUIRE_FULL_DISK();
    const QString path = disk.path(QStringLiteral("registry.reg"));
    const ScopedStore onDisk(std::make_shared<registry::FileRegistryStore>(path));
    runOnceWithOfficeFixOff();
    const QByteArray before = bytes(path);
    ASSERT_TRUE(before.contains("\"officefix\"=\"0\"")) << before.toStdString();
    ASSERT_TRUE(before.contains("TForm1SpeedBar1")) << before.toStdString();
    disk.fill();

    win::MessageBoxScript own;
    TForm1& f = create();
    f.show();
    EXPECT_TRUE(own.boxes().empty()) << texts(own).join('\n').toStdString();
    EXPECT_FALSE(f.officefix->isChecked()) << "the stored setting";
    EXPECT_EQ(bytes(path), before);

    f.officefix->trigger();
    own.answer(win::IDOK);
    f.close();
    EXPECT_FALSE(f.isVisible());
    ASSERT_EQ(own.boxes().size(), 1u) << texts(own).join('\n').toStdString();
    expectErrorBox(own.boxes()[0], QStringLiteral("A(z) „%1” fájl nem írható: %2.").arg(path, NoRoom));
    EXPECT_EQ(bytes(path), before);
    EXPECT_EQ(disk.files(), (QStringList{QStringLiteral("registry.reg"), QStringLiteral("registry.reg.lock")}));
    EXPECT_TRUE(own.problems().isEmpty()) << own.problems().join('\n').toStdString();
}

// A window table that cannot be written keeps the other programs' entries, and the contract opens,
// fills and closes all the same.
TEST_F(FullDiskSettings, ContractOpensWhileTheWindowTableCannotBeWritten)
{
    REQUIRE_FULL_DISK();
    const auto onDisk = runtimeFolderOn(disk);
    const win::HWND other = win::RegisterTopLevelWindow(QStringLiteral("Masik"), true);
    const QString table = onDisk->path() + QStringLiteral("/windows.tbl");
    const QByteArray before = bytes(table);
    disk.fill();

    TForm1& f = window();
    f.show();
    openDirect(f, stub());
    ASSERT_TRUE(WordDocument.isDispatch()) << texts(boxes).join('\n').toStdString();
    fill(f, QStringLiteral("Cim"), Address);
    EXPECT_EQ(content(f, QStringLiteral("Cim")), Address);
    EXPECT_EQ(bytes(table), before);
    boxes.answer(win::IDNO);
    f.close();
    EXPECT_FALSE(f.isVisible());
    closeWindow();
    EXPECT_EQ(bytes(table), before);
    EXPECT_EQ(QDir(onDisk->path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("windows.tbl"), QStringLiteral("windows.tbl.lock")}));
    disk.release();
    win::UnregisterTopLevelWindow(other);
}

} // namespace
