// The file dialogs: what the program asks for reaches the script, the choice comes back, a cancel keeps
// the dialog's state; the filter text of the class library.
#include "qtprint.h"
#include "vcl/filedialogscript.h"
#include "vcl/savedialog.h"

#include <gtest/gtest.h>

namespace {

// The script answers the first dialog with a bare name and filter index 1; having no extension,
// the name gets DefaultExt, so "szerződés" comes back as "szerződés.doc".
TEST(FileDialog, RequestIsRecordedAndChoiceReturned)
{
    vcl::FileDialogScript dialogs;
    dialogs.choose(QStringLiteral("/home/u/Dokumentumok/szerződés"), 1);
    vcl::TSaveDialog save;
    save.Title = QStringLiteral("Szerződés mentése");
    save.Filter = QStringLiteral("Word dokumentum sablon (*.dot)|*.dot");
    save.DefaultExt = QStringLiteral("doc");
    save.InitialDir = QStringLiteral("/home/u/Dokumentumok");
    // The request stores Options as one number, so these three flags together are expected to
    // equal 0x0E.
    save.Options = vcl::ofOverwritePrompt | vcl::ofHideReadOnly | vcl::ofNoChangeDir;
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName, QStringLiteral("/home/u/Dokumentumok/szerződés.doc")) << "DefaultExt added to a bare name";
    ASSERT_EQ(dialogs.requests().size(), 1u);
    const vcl::FileDialogRequest& r = dialogs.requests()[0];
    EXPECT_EQ(r.kind, vcl::FileDialogKind::Save);
    EXPECT_EQ(r.title, QStringLiteral("Szerződés mentése"));
    EXPECT_EQ(r.filter, QStringLiteral("Word dokumentum sablon (*.dot)|*.dot"));
    EXPECT_EQ(r.initialDir, QStringLiteral("/home/u/Dokumentumok"));
    EXPECT_EQ(r.options, 0x0Eu);
    // An empty problems list means the dialog was expected, and the script used every answer it
    // had.
    EXPECT_TRUE(dialogs.problems().isEmpty());
}

// On cancel, Execute returns false and leaves FileName and FilterIndex as they were. The request
// still records the preset FileName, which is what the dialog opened with.
TEST(FileDialog, CancelKeepsFileNameAndFilterIndex)
{
    vcl::FileDialogScript dialogs;
    dialogs.cancel();
    vcl::TOpenDialog open;
    open.FileName = QStringLiteral("/m/elozo.mza");
    open.FilterIndex = 2;
    EXPECT_FALSE(open.Execute());
    EXPECT_EQ(open.FileName, QStringLiteral("/m/elozo.mza"));
    EXPECT_EQ(open.FilterIndex, 2);
    EXPECT_EQ(dialogs.requests()[0].kind, vcl::FileDialogKind::Open);
    EXPECT_EQ(dialogs.requests()[0].fileName, QStringLiteral("/m/elozo.mza"));
}

TEST(FileDialog, ChosenFilterAndExtensionKept)
{
    vcl::FileDialogScript dialogs;
    // Answers are used in order, one per Execute. The second gives no filter index, so FilterIndex
    // is expected to stay at 2 from the first.
    dialogs.choose(QStringLiteral("/m/adat.MZA"), 2).choose(QStringLiteral("/m/b.txt"));
    vcl::TOpenDialog open;
    open.DefaultExt = QStringLiteral("mza");
    ASSERT_TRUE(open.Execute());
    // "adat.MZA" already has an extension, so DefaultExt "mza" is not added, whatever its case.
    EXPECT_EQ(open.FileName, QStringLiteral("/m/adat.MZA"));
    EXPECT_EQ(open.FilterIndex, 2);
    ASSERT_TRUE(open.Execute());
    EXPECT_EQ(open.FilterIndex, 2) << "0 keeps the filter the dialog opened with";
}

TEST(FileDialog, UnexpectedDialogIsCancelledAndReported)
{
    // Nothing is scripted here, so Execute returns false and the script records a problem that
    // names the dialog's title.
    vcl::FileDialogScript dialogs;
    vcl::TOpenDialog open;
    open.Title = QStringLiteral("Mező adatok betöltése");
    EXPECT_FALSE(open.Execute());
    EXPECT_EQ(dialogs.problems(), QStringList{QStringLiteral("unexpected file dialog \"Mező adatok betöltése\"")});
}

TEST(FileDialog, FilterPairs)
{
    using Pairs = QList<std::pair<QString, QString>>;
    EXPECT_EQ(vcl::parseFilter(QStringLiteral("Mezőadat fájlok (*.mza)|*.mza")),
              (Pairs{{QStringLiteral("Mezőadat fájlok (*.mza)"), QStringLiteral("*.mza")}}));
    // parseFilter splits at each '|' into description and pattern pairs. A description left
    // without a pattern gets an empty one, and an empty filter gives no pairs.
    EXPECT_EQ(vcl::parseFilter(QStringLiteral("A|*.sab|B|*.dot;*.doc|C")),
              (Pairs{{"A", "*.sab"}, {"B", "*.dot;*.doc"}, {"C", ""}}));
    EXPECT_TRUE(vcl::parseFilter(QString()).isEmpty());
    // Only the last path part counts: the dot in the folder "a.b" is no extension, so ".doc" is
    // added, while "c.dot" keeps its own extension.
    EXPECT_EQ(vcl::withDefaultExt(QStringLiteral("/a.b/c"), QStringLiteral("doc")), QStringLiteral("/a.b/c.doc"));
    EXPECT_EQ(vcl::withDefaultExt(QStringLiteral("/a/c.dot"), QStringLiteral("doc")), QStringLiteral("/a/c.dot"));
}

} // namespace
