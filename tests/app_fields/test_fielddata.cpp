// Field-data files: save and load through their dialogs, the reading rules, Windows-1250, safe saving,
// clearing, and the "Adat" popup.
#include "fieldsfixture.h"

#include "fielddatafile.h"
#include "paletteopendialog.h"

#include "vcl/filedialogscript.h"

#include <QFile>
#include <QMenu>

#include <functional>
#include <QTemporaryDir>

namespace {

// Reads a whole file so its bytes can be compared. A file that cannot be opened gives the marker
// "(missing)" rather than an empty array, so a missing file never equals an expected empty
// content.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Writes raw bytes as a fixture file. ASSERT_TRUE inside a void helper returns only from this
// helper, so the calling test carries on after a failed open.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class FieldData : public FieldSide {
protected:
    // After each test, any problem the scripted file dialogs recorded fails the test. This runs
    // before the base fixture's own teardown.
    void TearDown() override
    {
        EXPECT_TRUE(dialogs.problems().isEmpty()) << dialogs.problems().join('\n').toStdString();
        FieldSide::TearDown();
    }
    // A shown window whose grid has the header and `contents.size()` field rows.
    TForm1& withContents(const QStringList& contents)
    {
        // Row 0 stays the header, so the row count is one more than the contents. For example,
        // three contents give four rows: column 0 holds "1." to "3.", column 1 holds "F1" to "F3",
        // and column 2 holds the given texts.
        TForm1& f = shown();
        f.Mgrid1->SetRowCount(static_cast<int>(contents.size()) + 1);
        for (int r = 1; r <= contents.size(); ++r) {
            f.Mgrid1->SetCells(0, r, QStringLiteral("%1.").arg(r));
            f.Mgrid1->SetCells(1, r, QStringLiteral("F%1").arg(r));
            f.Mgrid1->SetCells(2, r, contents[r - 1]);
        }
        return f;
    }
    // Paths inside the per-test temporary folder. QTemporaryDir removes that folder together with
    // the fixture.
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    QTemporaryDir dir;
    // choose and cancel script the answers of the file dialogs opened next, in order. requests()
    // keeps each dialog's kind, title, filter, default extension, options and initial folder.
    vcl::FileDialogScript dialogs;
};

// The saved file holds the header cell text, then one CRLF-ended line per field row in
// Windows-1250. The empty middle content is written as an empty line, and when read back it
// becomes a single blank.
TEST_F(FieldData, SaveThenLoadBringsEveryContentBack)
{
    TForm1& f = withContents({QStringLiteral("Kiss Péter"), QString(), QStringLiteral("őrült űr")});
    dialogs.choose(path("adat"));
    f.Ments2->trigger();
    EXPECT_EQ(bytesOf(path("adat.mza")), QByteArray(" Mez\xF5 tartalma:\r\nKiss P\xE9ter\r\n\r\n\xF5r\xFClt \xFBr\r\n"));

    // Clearing column 2, header included, and moving to row 3 makes the load prove several things.
    // It must restore the header, leave column 1 alone, make row 1 current, and set Edit4,
    // RxLabel3 and the focus from that row.
    f.Mgrid1->Cols(2).Clear();
    f.Mgrid1->SetRow(3);
    dialogs.choose(path("adat.mza"));
    f.load1->trigger();
    EXPECT_EQ(column(f, 2), (QStringList{QStringLiteral("Kiss Péter"), " ", QStringLiteral("őrült űr")}));
    EXPECT_EQ(f.Mgrid1->Cells(2, 0), QStringLiteral(" Mező tartalma:"));
    EXPECT_EQ(column(f, 1), (QStringList{"F1", "F2", "F3"}));
    EXPECT_EQ(f.Mgrid1->Row(), 1);
    EXPECT_EQ(f.Edit4->text(), QStringLiteral("Kiss Péter"));
    EXPECT_EQ(f.RxLabel3->Caption(), QStringLiteral("F1"));
    EXPECT_TRUE(f.Edit4->hasFocus());
    // The loaded path is kept as the save dialog's file name, so the next save offers the same
    // file.
    EXPECT_EQ(f.SaveDialog2->FileName, path("adat.mza"));

    // The save and load dialogs differ only in kind and title. Filter, default extension, options
    // and the "mezoadatok" folder under the program folder are the same for both.
    ASSERT_EQ(dialogs.requests().size(), 2u);
    const vcl::FileDialogRequest& save = dialogs.requests()[0];
    const vcl::FileDialogRequest& load = dialogs.requests()[1];
    EXPECT_EQ(save.kind, vcl::FileDialogKind::Save);
    EXPECT_EQ(save.title, QStringLiteral("Mező adatok mentése"));
    EXPECT_EQ(load.kind, vcl::FileDialogKind::Open);
    EXPECT_EQ(load.title, QStringLiteral("Mező adatok betöltése"));
    for (const vcl::FileDialogRequest& r : dialogs.requests()) {
        EXPECT_EQ(r.filter, QStringLiteral("Mezőadat fájlok (*.mza)|*.mza"));
        EXPECT_EQ(r.defaultExt, QStringLiteral("mza"));
        EXPECT_EQ(r.options, unsigned(vcl::ofHideReadOnly | vcl::ofNoChangeDir));
        EXPECT_EQ(r.initialDir, vcl::Application.ProgramFolder() + QStringLiteral("mezoadatok"));
    }
}

// The reading rules as the grid of three field rows receives a file.
TEST_F(FieldData, ReadingRules)
{
    // The file's first line is skipped, and the header cell always shows the fixed text. Line
    // endings are counted, not just CR LF pairs. For example, "fej\na\n\rc\r\n" splits into fej,
    // a, an empty line and c, giving {"a", " ", "c"}. The NUL case is 16 bytes long, so the text
    // ends after "b".
    struct Row { const char* name; QByteArray bytes; QStringList contents; };
    const Row rows[] = {
        {"CR LF", QByteArray("fej\r\na\r\nb\r\nc\r\n"), {"a", "b", "c"}},
        {"LF alone", QByteArray("fej\na\nb\nc\n"), {"a", "b", "c"}},
        {"CR alone", QByteArray("fej\ra\rb\rc"), {"a", "b", "c"}},
        {"LF CR ends two lines", QByteArray("fej\na\n\rc\r\n"), {"a", " ", "c"}},
        {"empty line is one blank", QByteArray("fej\r\n\r\nb\r\n"), {" ", "b", ""}},
        {"fewer lines", QByteArray("fej\r\na\r\n"), {"a", "", ""}},
        {"more lines dropped", QByteArray("fej\r\na\r\nb\r\nc\r\nd\r\ne\r\n"), {"a", "b", "c"}},
        {"NUL ends the text", QByteArray("fej\r\na\r\nb\0c\r\nd\r\n", 16), {"a", "b", ""}},
        {"empty file", QByteArray(), {"", "", ""}},
        {"no line end at the end", QByteArray("fej\r\na\r\nb"), {"a", "b", ""}},
    };
    // Every case starts from a new window prefilled with x, y and z. Rows the file does not supply
    // therefore come out empty rather than keeping their old text, and the row count stays four.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TForm1& f = withContents({"x", "y", "z"});
        write(path("r.mza"), r.bytes);
        dialogs.choose(path("r.mza"));
        f.load1->trigger();
        EXPECT_EQ(f.Mgrid1->Cells(2, 0), QStringLiteral(" Mező tartalma:"));
        EXPECT_EQ(column(f, 2), r.contents);
        EXPECT_EQ(f.Mgrid1->RowCount(), 4);
        // Ends this case's window, so the next withContents builds a new one.
        form.reset();
    }
}

// A file written by a Windows-1250 editor reads letter for letter and saves back byte for byte.
TEST_F(FieldData, WindowsEditorFileReadAndWrittenByteForByte)
{
    // FIELDS_TEST_DATA is a string-literal macro joined to the file name at compile time. The grid
    // gets five rows, one for each line expected from the fixture.
    const QString fixture = QStringLiteral(FIELDS_TEST_DATA "/ekezetek.mza");
    TForm1& f = withContents({"", "", "", "", ""});
    dialogs.choose(fixture);
    f.load1->trigger();
    EXPECT_EQ(column(f, 2), (QStringList{QStringLiteral("Árvíztűrő tükörfúrógép"), QStringLiteral("ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP"),
                                         QStringLiteral("Kőszeg, Győr-Moson-Sopron megye"),
                                         QStringLiteral("öt és fél millió forint, azaz 5.500.000,-Ft"),
                                         QStringLiteral("Ügyvéd: dr. Szűts Éva")}));
    dialogs.choose(path("vissza.mza"));
    f.save2->trigger();
    // Saving through save2 must reproduce the fixture's exact bytes, including its header line and
    // line ends.
    EXPECT_EQ(bytesOf(path("vissza.mza")), bytesOf(fixture));
}

// The five bytes Windows-1250 leaves undefined load as characters of their own and are saved back as
// the same bytes, beside the letters the code page defines.
TEST_F(FieldData, BytesTheCodePageLeavesUndefinedComeBackAsTheyWere)
{
    // The literal is split after \x81 because a following "d" would otherwise continue that hex
    // escape as one character.
    const QByteArray bytes(" Mez\xF5 tartalma:\r\nk\x81" "d \x83\x88\r\n\x90\xF5\x98\r\n");
    write(path("nyers.mza"), bytes);
    TForm1& f = withContents({"", ""});
    dialogs.choose(path("nyers.mza"));
    f.load1->trigger();
    // No message box may appear: bytes the code page leaves undefined are not treated as a reading
    // error.
    EXPECT_TRUE(boxes.boxes().empty());
    // Each undefined byte loads as the character with the same numeric value, for example 0x81 as
    // U+0081. This is what lets the save below restore the original bytes.
    EXPECT_EQ(column(f, 2), (QStringList{QStringLiteral("k\u0081d \u0083\u0088"), QStringLiteral("\u0090ő\u0098")}));
    dialogs.choose(path("vissza.mza"));
    f.save2->trigger();
    EXPECT_EQ(bytesOf(path("vissza.mza")), bytes);
}

// A file beyond 16 MB is refused before it is read, with the grid as it was; 16 MB itself still loads.
TEST_F(FieldData, FileBeyondSixteenMegabytesIsRefused)
{
    struct Row { const char* name; qint64 size; bool refused; };
    // MaxFileSize is an inclusive limit. A file of exactly that size loads, and one byte more is
    // refused with a stop box.
    const Row rows[] = {{"16 MB", fielddata::MaxFileSize, false}, {"one byte more", fielddata::MaxFileSize + 1, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QFile file(path("nagy.mza"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("fej\r\nels\xF5\r\n");
        // resize pads the file with zero bytes. The NUL right after the two lines ends the text,
        // so the loading case yields "első" and an empty second row.
        ASSERT_TRUE(file.resize(r.size)); // NUL bytes after the lines
        file.close();
        TForm1& f = withContents({"a", "b"});
        // Only the refused case scripts an OK answer, for the single stop box it expects.
        if (r.refused)
            boxes.answer(win::IDOK);
        dialogs.choose(path("nagy.mza"));
        f.load1->trigger();
        if (r.refused) {
            ASSERT_EQ(boxes.boxes().size(), 1u);
            EXPECT_EQ(boxes.boxes()[0].text,
                      QStringLiteral("A(z) \"%1\" fájl túl nagy: egy mezőadat-fájl legfeljebb 16 MB lehet.")
                          .arg(path("nagy.mza")));
            EXPECT_EQ(boxes.boxes()[0].flags, win::MB_OK | win::MB_ICONSTOP);
            EXPECT_EQ(column(f, 2), (QStringList{"a", "b"}));
        } else {
            EXPECT_EQ(column(f, 2), (QStringList{QStringLiteral("első"), ""}));
        }
        form.reset();
    }
}

// A content read back from a document may hold line breaks: they are written as blanks, so the rows
// after it keep their places.
TEST_F(FieldData, LineBreaksInAContentAreWrittenAsBlanks)
{
    // Each break character, whether CR, LF or vertical tab, becomes one blank, and CR LF is not
    // merged. "a\nb\r\nc" has three break characters and is written as "a b  c", with two blanks
    // before c.
    TForm1& f = withContents({QStringLiteral("első\rbekezdés"), QStringLiteral("a\nb\r\nc"), QStringLiteral("sor\vtörés"),
                              QStringLiteral("utolsó")});
    dialogs.choose(path("sortores.mza"));
    f.save2->trigger();
    EXPECT_EQ(bytesOf(path("sortores.mza")),
              QByteArray(" Mez\xF5 tartalma:\r\nels\xF5 bekezd\xE9s\r\na b  c\r\nsor t\xF6r\xE9s\r\nutols\xF3\r\n"));
    // Reading the file back gives four rows of blanked texts, showing that no break split a row
    // into two lines.
    dialogs.choose(path("sortores.mza"));
    f.load1->trigger();
    EXPECT_EQ(column(f, 2), (QStringList{QStringLiteral("első bekezdés"), QStringLiteral("a b  c"),
                                         QStringLiteral("sor törés"), QStringLiteral("utolsó")}));
}

// What cannot be written leaves the old file whole and is told in the standard error box.
TEST_F(FieldData, FailedSavesLeaveTheOldFileWhole)
{
    const QByteArray old(" Mez\xF5 tartalma:\r\nr\xE9gi\r\n");
    write(path("regi.mza"), old);
    struct Row { const char* name; QString content; QString target; QString message; };
    // An unencodable character is reported with its row number and code point; here it is the
    // second content, in grid row 2. A missing folder is reported with the target path and the
    // system's message.
    const Row rows[] = {
        {"character outside the code page", QStringLiteral("✓ kész"), path("regi.mza"),
         QStringLiteral("A(z) 2. sor tartalma nem menthető. A(z) „✓” (U+2713) karakter nem írható Windows-1250 "
                        "kódolással.")},
        {"folder missing", QStringLiteral("kész"), path("nincs/uj.mza"), QStringLiteral("A(z) \"%1\" fájl nem hozható létre: Nincs ilyen fájl vagy mappa.").arg(path("nincs/uj.mza"))},
    };
    // Message boxes pile up across cases, so each case must add exactly one box to the running
    // count.
    size_t told = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TForm1& f = withContents({QStringLiteral("új"), r.content});
        dialogs.choose(r.target);
        boxes.answer(win::IDOK);
        f.save2->trigger();
        ASSERT_EQ(boxes.boxes().size(), ++told);
        EXPECT_EQ(boxes.boxes().back().text, r.message);
        EXPECT_EQ(boxes.boxes().back().caption, QStringLiteral("Lexaro"));
        EXPECT_EQ(boxes.boxes().back().flags, win::MB_OK | win::MB_ICONSTOP);
        // The first case targets regi.mza itself and the second a file in a missing folder. In
        // both, the old bytes must survive.
        EXPECT_EQ(bytesOf(path("regi.mza")), old);
        // Only regi.mza may remain in the folder: a failed save leaves no temporary file beside
        // the target.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"regi.mza"}) << "no temporary file left";
        form.reset();
    }
}

// A file that cannot be read changes nothing and is told in the standard error box; a cancelled
// dialog does nothing at all.
TEST_F(FieldData, UnreadableFileAndCancelledDialogsChangeNothing)
{
    TForm1& f = withContents({"a", "b"});
    dialogs.choose(path("nincs.mza"));
    boxes.answer(win::IDOK);
    // Loading a missing file shows one box naming the path.
    f.load1->trigger();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("A(z) \"%1\" fájl nem nyitható meg.").arg(path("nincs.mza")));
    // Two cancelled dialogs are scripted, one used by the load and one by the save that follow.
    // Together with the failed load, they must leave the grid and the empty folder untouched.
    dialogs.cancel().cancel();
    f.load1->trigger();
    f.save2->trigger();
    EXPECT_EQ(column(f, 2), (QStringList{"a", "b"}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

TEST_F(FieldData, ClearAsksAndEmptiesEveryContent)
{
    TForm1& f = withContents({"a", "b", "c"});
    // Gives a document whose text is "a"; clearing the grid must not change it.
    host(QStringLiteral("{F1_1|a}"));
    f.Mgrid1->SetRow(3);
    // Answers are used in order. The IDNO goes to Trls1, which clears nothing, and the IDYES goes
    // to del1. Both commands ask the same question, hence two boxes.
    boxes.answer(win::IDNO).answer(win::IDYES);
    f.Trls1->trigger();
    EXPECT_EQ(column(f, 2), (QStringList{"a", "b", "c"}));
    f.del1->trigger();
    ASSERT_EQ(boxes.boxes().size(), 2u);
    for (const win::BoxRequest& b : boxes.boxes()) {
        EXPECT_EQ(b.text, QStringLiteral("Biztos benne?"));
        EXPECT_EQ(b.caption, QStringLiteral("Törlés megerősítése"));
        EXPECT_EQ(b.flags, win::MB_YESNO | win::MB_ICONQUESTION);
    }
    // Clearing empties only the contents. The header, numbering and field names stay, and the
    // selection, Edit4 and the labels return to row 1.
    EXPECT_EQ(column(f, 2), (QStringList{"", "", ""}));
    EXPECT_EQ(f.Mgrid1->Cells(2, 0), QStringLiteral(" Mező tartalma:"));
    EXPECT_EQ(column(f, 0), (QStringList{"1.", "2.", "3."}));
    EXPECT_EQ(column(f, 1), (QStringList{"F1", "F2", "F3"}));
    EXPECT_EQ(f.Mgrid1->Row(), 1);
    EXPECT_EQ(f.Edit4->text(), QString());
    EXPECT_EQ(f.RxLabel2->Caption(), QStringLiteral("1."));
    EXPECT_EQ(f.RxLabel3->Caption(), QStringLiteral("F1"));
    EXPECT_EQ(model->text(), QStringLiteral("a"));
}

// Loading, clearing and listing a stub with the in-place editor open, on row 1 (the row the commands
// go to) or on row 2: the editor closes without a commit and the document keeps its text.
TEST_F(FieldData, CommandsEndInPlaceEditingWithoutACommit)
{
    write(path("betolt.mza"), QByteArray("fej\r\nbet\xF6lt\xF6tt\r\nm\xE1sik\r\n"));
    // An empty contents list marks the stub listing. After it, the edited row is expected to keep
    // the typed text, and Edit4 shows row 1's content.
    struct Row { const char* name; std::function<void(TForm1&)> command; QStringList contents; QString edit4; };
    const Row rows[] = {
        {"load", [this](TForm1& f) { dialogs.choose(path("betolt.mza")); f.load1->trigger(); },
         {QStringLiteral("betöltött"), QStringLiteral("másik")}, QStringLiteral("betöltött")},
        {"clear", [this](TForm1& f) { boxes.answer(win::IDYES); f.del1->trigger(); }, {"", ""}, QString()},
        {"stub listing", [this](TForm1& f) {
             // Hosting a new document changes model, so before stays the old document. Its
             // unchanged "a|b" shows that no commit reached it.
             host(QStringLiteral("{A_1|[a]} {B_1|[b]}")); // the same template's fields again
             OpenDlg->FileName = path("uj.sab");
             f.Button3Click(&f);
         }, {}, {}},
    };
    for (const Row& r : rows) {
        for (int editedRow : {1, 2}) {
            SCOPED_TRACE(testing::Message() << r.name << ", editor on row " << editedRow);
            TForm1& f = shown();
            host(QStringLiteral("{A_1|a}|{B_1|b}"));
            const std::shared_ptr<word::DocumentModel> before = model;
            OpenDlg->FileName = path("kesz.doc");
            f.Button3Click(&f);
            // Two clicks on the content cell of the chosen row open the in-place editor there.
            const QPoint cell = f.Mgrid1->CellRect(2, editedRow).center();
            for (int i = 0; i < 2; ++i)
                QTest::mouseClick(f.Mgrid1->viewport(), Qt::LeftButton, {}, cell);
            ASSERT_TRUE(f.Mgrid1->EditorMode());
            type(f.Mgrid1->InplaceEditor(), QStringLiteral("gépelt"));

            r.command(f);

            EXPECT_FALSE(f.Mgrid1->EditorMode());
            EXPECT_EQ(before->text(), QStringLiteral("a|b"));
            // before equals model only when the command did not host a new document.
            EXPECT_EQ(model->text(), before == model ? QStringLiteral("a|b") : QStringLiteral("[a] [b]"));
            const QStringList typedKept = editedRow == 1 ? QStringList{QStringLiteral("gépelt"), "b"}
                                                         : QStringList{"a", QStringLiteral("gépelt")};
            EXPECT_EQ(column(f, 2), r.contents.isEmpty() ? typedKept : r.contents);
            EXPECT_EQ(f.Edit4->text(), r.contents.isEmpty() ? typedKept[0] : r.edit4);
            // Every command leaves row 1 current, whichever row was being edited.
            EXPECT_EQ(f.Mgrid1->Row(), 1);
            form.reset();
        }
    }
}

TEST_F(FieldData, AdatOpensThePopupAtTheMouse)
{
    TForm1& f = shown();
    // The cursor is placed inside adat1 so that the popup's position can be compared with it.
    QCursor::setPos(f.adat1->mapToGlobal(QPoint(5, 5)));
    f.adat1->click();
    EXPECT_TRUE(f.PopupMenu2->isVisible());
    EXPECT_EQ(f.PopupMenu2->pos(), QCursor::pos());
    QStringList items;
    for (QAction* a : f.PopupMenu2->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(items, (QStringList{QStringLiteral("Betöltés"), QStringLiteral("Mentés"), "-", QStringLiteral("Törlés")}));
    // Hides the popup so no open menu is left behind.
    f.PopupMenu2->hide();
}

} // namespace
