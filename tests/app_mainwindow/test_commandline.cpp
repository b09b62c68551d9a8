// The file named on the command line, dispatched by its lower-cased extension when the window is shown.
#include "mainwindowfixture.h"

#include "commandline.h"
#include "fielddatafile.h"
#include "paletteopendialog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// ASSERT_TRUE can only return from this void helper, so a file that fails to open ends the helper
// and not the calling test; the QFile closes, and so flushes, when it leaves scope.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(FieldDataLines, LineEndsNulAndCodePage)
{
    struct Row { const char* name; QByteArray bytes; QStringList lines; };
    // The NUL row passes length 10 so that the QByteArray keeps the bytes after the NUL; the split
    // must stop there, which drops "c" and "d". "LF CR" yields an empty line between a and b
    // because LF followed by CR counts as two line ends.
    const Row rows[] = {
        {"CR LF", QByteArray("a\r\nb\r\n"), {"a", "b"}},
        {"LF", QByteArray("a\nb\n"), {"a", "b"}},
        {"CR", QByteArray("a\rb"), {"a", "b"}},
        {"LF CR is two ends", QByteArray("a\n\rb"), {"a", "", "b"}},
        {"empty lines kept", QByteArray("\r\n\r\nx"), {"", "", "x"}},
        {"NUL ends the text", QByteArray("a\r\nb\0c\r\nd", 10), {"a", "b"}},
        {"empty file", QByteArray(), {}},
        {"Windows-1250", QByteArray("\xF5r\xFBlt\r\n"), {QStringLiteral("őrűlt")}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(fielddata::SplitLines(r.bytes), r.lines);
    }
    // A missing file must throw std::runtime_error whose what() holds UTF-8 text quoting the path.
    // If nothing is thrown, ADD_FAILURE reports it.
    try {
        fielddata::ReadLines(QStringLiteral("/nonexistent/x.mza"));
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("A(z) \"/nonexistent/x.mza\" fájl nem nyitható meg"));
    }
}

// Each test gets its own temporary directory, which is removed with the fixture.
class CommandLine : public MainWindow {
protected:
    QTemporaryDir dir;
};

TEST_F(CommandLine, UpperCaseMzaFillsTheContentColumn)
{
    // The upper-case extension still dispatches as field data. The first line is a header and gets
    // no row, so three data lines plus the header row give RowCount 4. The empty line shows as one
    // blank.
    const QString path = dir.filePath(QStringLiteral("Adat.MZA"));
    write(path, QByteArray("fejl\xE9\x63\r\nKiss P\xE9ter\r\n\r\n1996\r\n"));
    // The quotes around the argument must be stripped before the path is used; both dialogs then
    // hold the bare path.
    ScopedCommandLine args({QLatin1Char('"') + path + QLatin1Char('"')});
    TForm1& f = create();
    f.show();
    EXPECT_EQ(f.Mgrid1->RowCount(), 4);
    EXPECT_EQ(f.Mgrid1->Cells(2, 0), QStringLiteral(" Mező tartalma:"));
    EXPECT_EQ(f.Mgrid1->Cells(2, 1), QStringLiteral("Kiss Péter"));
    EXPECT_EQ(f.Mgrid1->Cells(2, 2), QStringLiteral(" "));
    EXPECT_EQ(f.Mgrid1->Cells(2, 3), QStringLiteral("1996"));
    EXPECT_EQ(f.Mgrid1->Row(), 1);
    EXPECT_EQ(f.Edit4->text(), QStringLiteral("Kiss Péter"));
    EXPECT_EQ(f.OpenDialog2->FileName, path);
    EXPECT_EQ(f.SaveDialog2->FileName, path);
    EXPECT_EQ(f.OpenDialog2->InitialDir, vcl::Application.ProgramFolder() + QStringLiteral("mezoadatok"));
}

TEST_F(CommandLine, OneLineMzaShowsTheErrorAndTheWindowStays)
{
    const QString path = dir.filePath(QStringLiteral("egy.mza"));
    // A file holding only the header line leaves no data, so the grid keeps just its header row.
    // The window stays open after one error box captioned with the title that SetUp gives the
    // application.
    write(path, QByteArray("csak fejléc"));
    ScopedCommandLine args({path});
    boxes.answer(win::IDOK);
    TForm1& f = create();
    f.show();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Mgrid1->RowCount(), 1);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].caption, QStringLiteral("Lexaro"));
    EXPECT_EQ(boxes.boxes()[0].flags, 0x10u);
}

TEST_F(CommandLine, StubsAndDocumentsGoToTheTemplateDialogWithTheirLongName)
{
    write(dir.filePath(QStringLiteral("adasveteli.Sab")), QByteArray());
    // A stub shows the template dialog (cancelled here); any other file opens at once, and the folder
    // alone that a missing file leaves is no document.
    struct Row { QString argument; QString fileName; bool dialogShown; };
    const Row rows[] = {
        {dir.filePath(QStringLiteral("adasveteli.Sab")), dir.filePath(QStringLiteral("adasveteli.Sab")), true},
        {dir.filePath(QStringLiteral("nincs.sab")), dir.path() + QLatin1Char('/'), true},
        {dir.filePath(QStringLiteral("szerzodes.doc")), dir.path() + QLatin1Char('/'), false},
    };
    // Each row builds a fresh window. The scripted cancel or OK is queued before show(), because
    // the dialog or box appears during show().
    for (const Row& r : rows) {
        SCOPED_TRACE(r.argument.toStdString());
        ScopedCommandLine args({r.argument});
        // Requests are counted from here, so only this window's dialogs are compared with the
        // row's expectation.
        const size_t dialogsBefore = dialogs.requests().size();
        if (r.dialogShown)
            dialogs.cancel();
        else
            boxes.answer(win::IDOK);
        TForm1& f = create();
        f.show();
        ASSERT_NE(OpenDlg, nullptr);
        EXPECT_EQ(OpenDlg->FileName, r.fileName);
        // 40 is the row count the grid has when no field data has been read.
        EXPECT_EQ(f.Mgrid1->RowCount(), 40) << "no field data read";
        EXPECT_EQ(dialogs.requests().size() - dialogsBefore, r.dialogShown ? 1u : 0u);
        if (!r.dialogShown) {
            ASSERT_FALSE(boxes.boxes().empty());
            EXPECT_EQ(boxes.boxes().back().text, QStringLiteral("A megnyitás sikertelen !\r") + r.fileName);
        }
        form.reset();
    }
}

// A name on the command line that is no regular file is refused at once, without waiting for another
// process to write to it; the window stays with its grid as it was.
TEST_F(CommandLine, NamesThatAreNoFileAreRefusedAtOnce)
{
    // Opening a named pipe for reading blocks until a writer appears, so these pipes make the test
    // hang unless the file type is checked before the file is opened.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("cso.mza"))).constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("cso.doc"))).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("mappa.mza")));
    struct Row { const char* file; QString message; QString caption; };
    const Row rows[] = {
        {"cso.mza", QStringLiteral("A(z) \"%1\" nem tölthető be: nem fájl, hanem csővezeték (FIFO)."), QStringLiteral("Lexaro")},
        {"mappa.mza", QStringLiteral("A(z) \"%1\" nem tölthető be: nem fájl, hanem mappa."), QStringLiteral("Lexaro")},
        {"cso.doc", QStringLiteral("A megnyitás sikertelen !\r%1"), QStringLiteral("Hiba")},
    };
    // The .doc pipe goes down the document path, so its message and caption differ from those of
    // the two .mza rows.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        const QString path = dir.filePath(QString::fromLatin1(r.file));
        ScopedCommandLine args({path});
        const size_t before = boxes.boxes().size();
        boxes.answer(win::IDOK);
        TForm1& f = create();
        f.show();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.Mgrid1->RowCount(), 40);
        ASSERT_EQ(boxes.boxes().size(), before + 1);
        EXPECT_EQ(boxes.boxes().back().text, r.message.arg(path));
        EXPECT_EQ(boxes.boxes().back().caption, r.caption);
        EXPECT_EQ(boxes.boxes().back().flags, 0x10u);
        form.reset();
    }
}

TEST_F(CommandLine, NoArgumentOpensNothing)
{
    // With an empty command line nothing is opened, yet the save dialog's initial folder is still
    // set, and Bevel1 is four pixels larger than mc1 in each dimension.
    ScopedCommandLine args({});
    TForm1& f = create();
    f.show();
    EXPECT_EQ(OpenDlg->FileName, QString());
    EXPECT_EQ(f.SaveDialog2->InitialDir, vcl::Application.ProgramFolder() + QStringLiteral("mezoadatok"));
    EXPECT_EQ(f.Bevel1->size(), f.mc1->size() + QSize(4, 4));
}

} // namespace
