// The Save command: a document made from a template stub saved as one subdocument and opened again,
// with and without the Office fix; any other document saved over its own file or under a new name;
// the cancelled dialog, the refused confirmation, a failing save and the saved file read back.
#include "externaltool.h"
#include "savefixture.h"

#include "automation/oleobject.h"
#include "browser/webbrowser.h"
#include "vcl/filedialog.h"
#include "word/docx/package.h"
#include "word/docx/skeleton.h"
#include "word/documenteditor.h"

#include <QAbstractTextDocumentLayout>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {

using automation::Variant;

const QString Caption = QStringLiteral("Mentés eredménye");
const QString SavedText = QStringLiteral("A mentés sikeresen megtörtént");
const QString FixText = QStringLiteral("A mentés sikeresen megtörtént, Office 2007-2010 fix következik");
const QString SubdocumentQuestion = QStringLiteral(
    "A jelenlegi fájl aldokumentumokat tartalmaz.\rIlyen esetben a mentés felülírja a jelenlegi fájlt.\r\r"
    "Akarja folytatni a mentést ?");
const QString Address = QStringLiteral("Budapest, Fő utca 1.");

void expectResult(const win::BoxRequest& box, const QString& text, unsigned flags = 0x40)
{
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.caption, Caption);
    EXPECT_EQ(box.flags, flags);
    EXPECT_EQ(box.owner, nullptr);
}

// Every scripted answer used and no box or dialog unexpected.
void expectScriptsDone(const win::MessageBoxScript& boxes, const vcl::FileDialogScript& dialogs)
{
    EXPECT_TRUE(boxes.problems().isEmpty()) << boxes.problems().join('\n').toStdString();
    EXPECT_TRUE(dialogs.problems().isEmpty()) << dialogs.problems().join('\n').toStdString();
}

struct StubSave {
    const char* what;
    bool fix;
    const char* target;
    // Whether the fix pass visits the saved file itself (its name matches "*.doc").
    bool targetFixed;
};

void PrintTo(const StubSave& row, std::ostream* os)
{
    *os << row.what;
}

class StubSaving : public Saving, public ::testing::WithParamInterface<StubSave> {};

TEST_P(StubSaving, SavesOneSubdocumentUnderTheChosenNameAndOpensTheSavedFile)
{
    const StubSave& r = GetParam();
    const QString other = inDocs(QStringLiteral("masik.doc"));
    writeDocument(other, QStringLiteral("Egy korábbi szerződés."));
    const QByteArray otherBefore = bytes(other);
    const QString target = inDocs(QString::fromLatin1(r.target));

    TForm1& f = window();
    f.officefix->setChecked(r.fix);
    openDirect(f, stub());
    fill(f, QStringLiteral("Cim"), Address);
    ASSERT_FALSE(WordDocument.get(QStringLiteral("saved")).toBool());
    dialogs.choose(target);
    boxes.answer(win::IDOK);
    f.Save->trigger();

    ASSERT_EQ(dialogs.requests().size(), 1u) << "the re-open shows no dialog";
    const vcl::FileDialogRequest& asked = dialogs.requests()[0];
    EXPECT_EQ(asked.kind, vcl::FileDialogKind::Save);
    EXPECT_EQ(asked.title, QStringLiteral("Szerződés mentése"));
    EXPECT_EQ(asked.initialDir, docs.path());
    EXPECT_EQ(asked.fileName, QStringLiteral("adasveteli.dot"));
    EXPECT_EQ(asked.filter, QStringLiteral("Word dokumentum sablon (*.dot)|*.dot"));
    EXPECT_EQ(asked.defaultExt, QStringLiteral("doc"));
    EXPECT_EQ(asked.options, unsigned(vcl::ofOverwritePrompt | vcl::ofHideReadOnly | vcl::ofNoChangeDir));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    expectResult(boxes.boxes()[0], r.fix ? FixText : SavedText);

    // The saved file is shown in place of the template variant, fields read back from it.
    EXPECT_EQ(OpenDlg->FileName, target);
    EXPECT_EQ(OpenDlg->FilterIndex, 2);
    EXPECT_EQ(DocumentPath, target);
    EXPECT_EQ(fullName(), target);
    EXPECT_FALSE(FirstOpen) << "the re-open is no first open, with or without the fix";
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tervora 1.4 - ") + QString::fromLatin1(r.target));
    EXPECT_EQ(f.Panel1->findChildren<browser::TWebBrowser*>().size(), 1);
    EXPECT_TRUE(WordDocument.get(QStringLiteral("saved")).toBool());
    EXPECT_EQ(WordDocument.get(QStringLiteral("Subdocuments")).get(QStringLiteral("Count")).toInt(), 1);
    EXPECT_EQ(zoom(), 70);
    EXPECT_EQ(content(f, QStringLiteral("Cim")), Address);

    const auto saved = readBack(target);
    for (const char* copy : {"Cim_1", "Cim_2", "Cim_3"})
        EXPECT_EQ(bookmarkText(*saved, QString::fromLatin1(copy)), Address) << copy;
    EXPECT_TRUE(saved->text().contains(QStringLiteral("Ingatlan adásvételi szerződés")));
    EXPECT_EQ(saved->subdocuments(), (QList<word::SubdocumentRange>{{0, saved->length()}}));
    EXPECT_EQ(saved->settings().attachedTemplate, r.targetFixed ? normalTemplate() : QString());

    // The fix rewrites every ".doc" of the folder, not only the saved file.
    if (r.fix) {
        const auto fixed = readBack(other);
        EXPECT_EQ(fixed->settings(), (word::DocumentSettings{normalTemplate(), true}));
        EXPECT_EQ(fixed->text(), QStringLiteral("Egy korábbi szerződés."));
    } else {
        EXPECT_EQ(bytes(other), otherBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, StubSaving,
                         ::testing::Values(StubSave{"without the fix", false, "szerzodes.dot", false},
                                           StubSave{"with the fix", true, "szerzodes.dot", false},
                                           StubSave{"with the fix, saved as .doc", true, "szerzodes.doc", true}));

// Section breaks go with the subdocument; a document that refuses the subdocument keeps them and is
// saved all the same, without a word about it.
TEST_F(Saving, SectionBreaksGoUnlessTheSubdocumentIsRefused)
{
    struct Row { const char* what; int existingSubdocument; qsizetype breaks; };
    const Row rows[] = {{"subdocument made", 0, 0}, {"part already a subdocument", 4, 2}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        win::MessageBoxScript own_boxes;
        vcl::FileDialogScript own_dialogs;
        const QString stubPath = family.filePath(QStringLiteral("minta.sab"));
        writeDocument(stubPath, QStringLiteral("minta"));
        writeDocument(family.filePath(QStringLiteral("minta-egyesel-egyesvev.dot")),
                      QStringLiteral("Első§Második§{Ar_1|ár}"), r.existingSubdocument);
        TForm1& f = window();
        f.officefix->setChecked(false);
        openDirect(f, stubPath);
        const QString target = inDocs(QStringLiteral("minta.dot"));
        own_dialogs.choose(target);
        own_boxes.answer(win::IDOK);
        f.Save->trigger();
        ASSERT_EQ(own_boxes.boxes().size(), 1u);
        expectResult(own_boxes.boxes()[0], SavedText);
        const auto saved = readBack(target);
        EXPECT_EQ(saved->text().count(word::SectionBreakChar), r.breaks);
        // The file gives each section its own last paragraph; the text itself is all there.
        QString text = saved->text();
        text.remove(word::SectionBreakChar).remove(QLatin1Char('\r'));
        EXPECT_EQ(text, QStringLiteral("ElsőMásodikár"));
        EXPECT_EQ(saved->subdocuments().size(), 1);
        EXPECT_EQ(bookmarkText(*saved, QStringLiteral("Ar_1")), QStringLiteral("ár"));
        EXPECT_EQ(fullName(), target);
        expectScriptsDone(own_boxes, own_dialogs);
        closeWindow();
    }
}

// A cancelled dialog ends the command on either road: no message, no file, no re-open, still unsaved.
TEST_F(Saving, CancelledDialogChangesNothing)
{
    // A stub named in capitals is still a stub, and its variant keeps the base name's case.
    ASSERT_TRUE(QFile::copy(stub(), family.filePath(QStringLiteral("Minta.SAB"))));
    ASSERT_TRUE(QFile::copy(variant(), family.filePath(QStringLiteral("Minta-egyesel-egyesvev.dot"))));
    struct Row { const char* what; QString picked; const char* proposed; };
    const Row rows[] = {
        {"document made from a stub", stub(), "adasveteli.dot"},
        {"stub named .SAB", family.filePath(QStringLiteral("Minta.SAB")), "Minta.dot"},
        {"any other document", variant(), nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        win::MessageBoxScript own_boxes;
        vcl::FileDialogScript own_dialogs;
        TForm1& f = window();
        f.officefix->setChecked(true);
        const QString& picked = r.picked;
        openDirect(f, picked);
        fill(f, QStringLiteral("Cim"), Address);
        const Variant before = WordDocument;
        own_dialogs.cancel();
        f.Save->trigger();
        ASSERT_EQ(own_dialogs.requests().size(), 1u);
        EXPECT_EQ(own_dialogs.requests()[0].fileName, r.proposed ? QString::fromLatin1(r.proposed) : picked);
        EXPECT_EQ(own_dialogs.requests()[0].initialDir, docs.path());
        EXPECT_TRUE(own_boxes.boxes().empty());
        EXPECT_EQ(WordDocument.toDispatch(), before.toDispatch());
        EXPECT_FALSE(WordDocument.get(QStringLiteral("saved")).toBool());
        EXPECT_EQ(WordDocument.get(QStringLiteral("Subdocuments")).get(QStringLiteral("Count")).toInt(), 0);
        EXPECT_EQ(OpenDlg->FileName, picked);
        EXPECT_EQ(OpenDlg->FilterIndex, 1);
        EXPECT_TRUE(QDir(docs.path()).isEmpty());
        expectScriptsDone(own_boxes, own_dialogs);
        closeWindow();
    }
}

// A document that holds subdocuments is written over its own file, and only after Yes.
TEST_F(Saving, SubdocumentDocumentIsWrittenOverItsOwnFileAfterTheConfirmation)
{
    struct Row { const char* what; int answer; bool written; };
    const Row rows[] = {{"Yes", win::IDYES, true}, {"No", win::IDNO, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        win::MessageBoxScript own_boxes;
        vcl::FileDialogScript own_dialogs;
        const QString path = inDocs(QStringLiteral("kesz.dot"));
        writeDocument(path, QStringLiteral("Cím: {Cim_1|régi}"), 5);
        const QByteArray before = bytes(path);
        TForm1& f = window();
        openDirect(f, path);
        fill(f, QStringLiteral("Cim"), Address);
        // The save runs at 100 % and gives the window the zoom of the speed bar back.
        WordDocument.get(QStringLiteral("ActiveWindow")).get(QStringLiteral("View")).get(QStringLiteral("Zoom"))
            .put(QStringLiteral("Percentage"), 120);
        own_boxes.answer(r.answer);
        if (r.written)
            own_boxes.answer(win::IDOK);
        f.Save->trigger();

        EXPECT_TRUE(own_dialogs.requests().empty()) << "no name is asked";
        ASSERT_EQ(own_boxes.boxes().size(), r.written ? 2u : 1u);
        EXPECT_EQ(own_boxes.boxes()[0].text, SubdocumentQuestion);
        EXPECT_EQ(own_boxes.boxes()[0].caption, QStringLiteral("Mentés megerősítése"));
        EXPECT_EQ(own_boxes.boxes()[0].flags, 0x24u);
        EXPECT_EQ(own_boxes.boxes()[0].owner, &f);
        EXPECT_EQ(WordDocument.get(QStringLiteral("saved")).toBool(), r.written);
        EXPECT_EQ(fullName(), path);
        EXPECT_EQ(OpenDlg->FileName, path);
        if (r.written) {
            expectResult(own_boxes.boxes()[1], SavedText);
            EXPECT_EQ(zoom(), 70);
            const auto saved = readBack(path);
            EXPECT_EQ(saved->text(), QStringLiteral("Cím: ") + Address);
            EXPECT_EQ(bookmarkText(*saved, QStringLiteral("Cim_1")), Address);
        } else {
            EXPECT_EQ(zoom(), 120);
            EXPECT_EQ(bytes(path), before);
        }
        expectScriptsDone(own_boxes, own_dialogs);
        closeWindow();
    }
}

// Without subdocuments the name is asked, proposed as the picked file each time; nothing is re-opened.
TEST_F(Saving, OtherDocumentIsSavedUnderTheChosenNameWithoutReopening)
{
    TForm1& f = window();
    f.officefix->setChecked(true);
    openDirect(f, variant());
    const QByteArray templateBefore = bytes(variant());
    fill(f, QStringLiteral("Cim"), Address);
    const Variant shown = WordDocument;
    const QString target = inDocs(QStringLiteral("uj.doc"));
    dialogs.choose(target).cancel();
    boxes.answer(win::IDOK);
    f.Save->trigger();
    f.Save->trigger();

    ASSERT_EQ(dialogs.requests().size(), 2u);
    for (const vcl::FileDialogRequest& asked : dialogs.requests()) {
        EXPECT_EQ(asked.fileName, variant());
        EXPECT_EQ(asked.initialDir, docs.path());
    }
    ASSERT_EQ(boxes.boxes().size(), 1u);
    expectResult(boxes.boxes()[0], SavedText);
    EXPECT_EQ(WordDocument.toDispatch(), shown.toDispatch());
    EXPECT_TRUE(WordDocument.get(QStringLiteral("saved")).toBool());
    EXPECT_EQ(OpenDlg->FileName, variant());
    EXPECT_EQ(bytes(variant()), templateBefore);
    const auto saved = readBack(target);
    EXPECT_EQ(bookmarkText(*saved, QStringLiteral("Cim_2")), Address);
    EXPECT_TRUE(saved->subdocuments().isEmpty());
    EXPECT_EQ(saved->settings().attachedTemplate, QString()) << "no Office fix on this road";
}

// The save writes at 100 % and gives the window the speed bar's zoom back in one stretch: the text
// shown is not laid out again, which on a long contract would cost more than the writing itself.
TEST_F(Saving, SaveLeavesTheShownTextLaidOutAsItWas)
{
    TForm1& f = window();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    openDirect(f, variant());
    auto* editor = f.findChild<word::DocumentEditor*>();
    ASSERT_NE(editor, nullptr);
    QAbstractTextDocumentLayout* layout = editor->document()->documentLayout();
    ASSERT_TRUE(QTest::qWaitFor([&] { return layout->paintDevice() != nullptr; })) << "laid out at the speed bar's 70 %";
    const QSizeF shown = layout->documentSize();
    QSignalSpy laidOut(layout, &QAbstractTextDocumentLayout::update);
    dialogs.choose(inDocs(QStringLiteral("uj.doc")));
    boxes.answer(win::IDOK);
    QTest::mouseClick(f.SpeedItem7, Qt::LeftButton);
    QTest::qWait(20);

    ASSERT_EQ(boxes.boxes().size(), 1u);
    expectResult(boxes.boxes()[0], SavedText);
    EXPECT_TRUE(QFile::exists(inDocs(QStringLiteral("uj.doc"))));
    EXPECT_EQ(zoom(), 70);
    EXPECT_TRUE(laidOut.isEmpty());
    EXPECT_EQ(layout->documentSize(), shown);
}

// A template another word processor wrote, with its field inside a hyperlink, a content control, a
// complex field and a tracked deletion: filled through the editor panel and saved with the speed bar's
// save button, the file holds every one of them, the new value inside the hyperlink.
TEST_F(Saving, SaveButtonKeepsWhatAnotherWordProcessorWroteAroundTheFields)
{
    const QByteArray body =
        R"(<w:p><w:hyperlink w:anchor="Cel"><w:r><w:t xml:space="preserve">Cím: </w:t></w:r><w:bookmarkStart w:id="0" w:name="Cim_1"/>)"
        R"(<w:r><w:t>***</w:t></w:r><w:bookmarkEnd w:id="0"/></w:hyperlink></w:p>)"
        R"(<w:sdt><w:sdtPr><w:tag w:val="zaradek"/><w:id w:val="5"/></w:sdtPr><w:sdtContent><w:p><w:r><w:t xml:space="preserve">Oldal </w:t></w:r>)"
        R"(<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> PAGE </w:instrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r>)"
        R"(<w:r><w:t>1</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r><w:del w:id="9" w:author="Jogász"><w:r><w:delText> régi</w:delText></w:r></w:del></w:p>)"
        R"(</w:sdtContent></w:sdt><w:sectPr/>)";
    word::docx::Package package = word::docx::Skeleton::package();
    package.setPart(QStringLiteral("word/document.xml"),
                    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)"
                        + body + "</w:body></w:document>");
    const QString path = family.filePath(QStringLiteral("idegen.dot"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(package.toZip());
    }
    TForm1& f = window();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    openDirect(f, path);
    fill(f, QStringLiteral("Cim"), Address);
    const QString target = inDocs(QStringLiteral("idegen.doc"));
    dialogs.choose(target);
    boxes.answer(win::IDOK);
    QTest::mouseClick(f.SpeedItem7, Qt::LeftButton);
    QTest::qWait(20);

    ASSERT_EQ(boxes.boxes().size(), 1u);
    expectResult(boxes.boxes()[0], SavedText);
    const QByteArray xml = word::docx::Package::fromZip(bytes(target), target).part(QStringLiteral("word/document.xml"));
    const QByteArray expected = QByteArray(body).replace("***", Address.toUtf8());
    EXPECT_TRUE(xml.contains(expected)) << xml.toStdString();
    EXPECT_EQ(bookmarkText(*readBack(target), QStringLiteral("Cim_1")), Address);
}

// A save that Word cannot write ends in the standard error box: no success, no re-open, still unsaved.
TEST_F(Saving, FailedSaveIsReportedAsAnErrorAndLeavesTheDocumentUnsaved)
{
    TForm1& f = window();
    f.officefix->setChecked(true);
    openDirect(f, stub());
    fill(f, QStringLiteral("Cim"), Address);
    const Variant shown = WordDocument;
    const QString target = inDocs(QStringLiteral("nincs/szerzodes.dot"));
    dialogs.choose(target);
    boxes.answer(win::IDOK);
    f.Save->trigger();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_TRUE(boxes.boxes()[0].text.contains(target)) << boxes.boxes()[0].text.toStdString();
    EXPECT_EQ(boxes.boxes()[0].caption, QStringLiteral("Lexaro"));
    EXPECT_EQ(boxes.boxes()[0].flags, 0x10u);
    EXPECT_EQ(WordDocument.toDispatch(), shown.toDispatch());
    EXPECT_FALSE(WordDocument.get(QStringLiteral("saved")).toBool());
    EXPECT_EQ(OpenDlg->FileName, stub());
    EXPECT_FALSE(QFile::exists(target));
}

// A file in the folder that is no readable document is left as it was and named; the pass goes on
// and the saved file is opened again.
TEST_F(Saving, OfficeFixNamesTheFilesItCouldNotRewriteAndStillOpensTheSavedFile)
{
    const QString notes = inDocs(QStringLiteral("jegyzet.doc"));
    {
        QFile file(notes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("nem dokumentum\r\n");
    }
    const QString later = inDocs(QStringLiteral("zarolt.doc"));
    writeDocument(later, QStringLiteral("Utána következő."));
    TForm1& f = window();
    f.officefix->setChecked(true);
    openDirect(f, stub());
    const QString target = inDocs(QStringLiteral("szerzodes.dot"));
    dialogs.choose(target);
    boxes.answer(win::IDOK).answer(win::IDOK);
    f.Save->trigger();

    ASSERT_EQ(boxes.boxes().size(), 2u);
    expectResult(boxes.boxes()[0], FixText);
    expectResult(boxes.boxes()[1],
                 QStringLiteral("Az Office 2007-2010 fix a következő fájlokat nem tudta átírni, ezek változatlanok "
                                "maradtak:\rjegyzet.doc"),
                 0x30);
    EXPECT_EQ(bytes(notes), QByteArray("nem dokumentum\r\n"));
    EXPECT_EQ(readBack(later)->settings().attachedTemplate, normalTemplate()) << "the pass went on";
    EXPECT_EQ(fullName(), target);
    EXPECT_TRUE(WordDocument.get(QStringLiteral("saved")).toBool());
}

// Without a Word to create the fix ends in the standard error box after the save: the panel stays
// empty, and a later Save finds no document once its dialog is answered.
TEST_F(Saving, OfficeFixWithoutWordLeavesTheSavedFileAndNoDocument)
{
    TForm1& f = window();
    f.officefix->setChecked(true);
    openDirect(f, stub());
    fill(f, QStringLiteral("Cim"), Address);
    automation::UnregisterOleClass(QStringLiteral("word.application"));
    const QString target = inDocs(QStringLiteral("szerzodes.dot"));
    dialogs.choose(target).choose(target);
    boxes.answer(win::IDOK).answer(win::IDOK).answer(win::IDOK);
    f.Save->trigger();
    ASSERT_EQ(boxes.boxes().size(), 2u);
    expectResult(boxes.boxes()[0], FixText);
    EXPECT_EQ(boxes.boxes()[1].text, QStringLiteral("Érvénytelen osztály karakterlánc: word.application."));
    EXPECT_EQ(boxes.boxes()[1].flags, 0x10u);
    EXPECT_EQ(bookmarkText(*readBack(target), QStringLiteral("Cim_1")), Address);
    EXPECT_TRUE(WordDocument.isEmpty());
    EXPECT_TRUE(f.Panel1->findChildren<browser::TWebBrowser*>().isEmpty());
    EXPECT_EQ(OpenDlg->FileName, stub());

    f.Save->trigger();
    ASSERT_EQ(dialogs.requests().size(), 2u);
    ASSERT_EQ(boxes.boxes().size(), 3u);
    EXPECT_EQ(boxes.boxes()[2].caption, QStringLiteral("Lexaro"));
    EXPECT_EQ(boxes.boxes()[2].flags, 0x10u);
}

// LibreOffice, an independent reader, takes the saved file with its text.
TEST_F(Saving, LibreOfficeReadsTheSavedFile)
{
    REQUIRE_EXTERNAL_TOOL(soffice, "soffice");
    TForm1& f = window();
    f.officefix->setChecked(false);
    openDirect(f, stub());
    fill(f, QStringLiteral("Cim"), Address);
    const QString target = inDocs(QStringLiteral("szerzodes.dot"));
    dialogs.choose(target);
    boxes.answer(win::IDOK);
    f.Save->trigger();
    ASSERT_TRUE(QFile::exists(target));

    QTemporaryDir profile;
    QTemporaryDir out;
    ASSERT_TRUE(profile.isValid() && out.isValid());
    QProcess lo;
    lo.start(soffice, {QStringLiteral("--headless"),
                       QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                       QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"), target,
                       QStringLiteral("--outdir"), out.path()});
    ASSERT_TRUE(lo.waitForFinished(180000)) << "LibreOffice did not finish";
    const QByteArray text = bytes(out.filePath(QStringLiteral("szerzodes.txt")));
    const QString read = QString::fromUtf8(text);
    EXPECT_TRUE(read.contains(QStringLiteral("Ingatlan adásvételi szerződés"))) << read.left(300).toStdString();
    EXPECT_TRUE(read.contains(Address)) << read.left(300).toStdString();
}

} // namespace
