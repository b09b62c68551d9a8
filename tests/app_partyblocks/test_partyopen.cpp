// The whole road of a template family: the template dialog's counters and marks choose the variant
// and the party list, the Open command expands the party blocks, and the field grid lists one field
// per party and block field.
#include "partyfixture.h"

#include "paletteopendialog.h"
#include "templatedialogscript.h"
#include "templatedialogwindow.h"
#include "tform2.h"

#include "browser/webbrowser.h"
#include "win/folders.h"
#include "word/documentview.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Copies the stub and its four variants into a temporary folder, so the path of the chosen variant
// can be checked against that folder.
class PartyOpen : public PartyBlocks {
protected:
    void SetUp() override
    {
        PartyBlocks::SetUp();
        // Without a valid folder, the copies have nowhere to go, so the test stops here.
        ASSERT_TRUE(dir.isValid());
        for (const char* name : {"adasveteli.sab", "adasveteli-egyesel-egyesvev.dot", "adasveteli-egyesel-tobbesvev.dot",
                                 "adasveteli-tobbesel-egyesvev.dot", "adasveteli-tobbesel-tobbesvev.dot"}) {
            const QString file = QString::fromLatin1(name);
            ASSERT_TRUE(QFile::copy(QStringLiteral(LEXARO_SAMPLES "/") + file, dir.filePath(file)));
        }
    }
    void TearDown() override
    {
        // A dialog step the script did not use, or could not use, shows up as a problem and fails
        // the test. Form2, created by the test, is deleted here.
        PartyBlocks::TearDown();
        EXPECT_TRUE(script.problems().isEmpty()) << script.problems().join('\n').toStdString();
        delete Form2;
        Form2 = nullptr;
    }

    win::ScopedRuntimeFolder runtime;
    QTemporaryDir dir;
    TemplateDialogScript script;
};

} // namespace

TEST_F(PartyOpen, OneNaturalSellerAndTwoBuyersOneOfThemLegal)
{
    TForm1& f = shown();
    Form2 = new TForm2;
    const QString stub = dir.filePath(QStringLiteral("adasveteli.sab"));
    // The test expects the seller to end up natural, the first buyer legal, and a second buyer
    // added by the up button. The parties are then Eladó natural, Vevő legal and Vevő2 natural.
    script.choose(stub, [](TemplateDialogWindow&) {
        OpenDlg->lista1->setChecked(0, false);
        OpenDlg->Updown2->UpButton()->click();
        OpenDlg->lista1->setChecked(1, true);
    });
    f.Open->trigger();

    // One seller and two buyers select egyesel-tobbesvev in the copied folder.
    ASSERT_EQ(DocumentPath, dir.filePath(QStringLiteral("adasveteli-egyesel-tobbesvev.dot")));
    // Panel1 must host exactly one browser, and its view must be the document.
    const QList<browser::TWebBrowser*> browsers = f.Panel1->findChildren<browser::TWebBrowser*>();
    ASSERT_EQ(browsers.size(), 1);
    ASSERT_NE(browsers[0]->View(), nullptr);
    const word::DocumentModel& m = qobject_cast<word::DocumentView*>(browsers[0]->View())->model();
    EXPECT_TRUE(m.text().startsWith(QStringLiteral("Ingatlan adásvételi szerződés\r")));
    EXPECT_FALSE(m.hasBookmark(QStringLiteral("Jogisz")));
    EXPECT_FALSE(m.hasBookmark(QStringLiteral("Termsz")));
    // Each slot has places 1 and 2, so each block field appears twice, named slot_field_n.
    for (const char* name : {"Eladó_Nev_1", "Eladó_Nev_2", "Vevő_Cegnev_1", "Vevő_Kepviselo_2", "Vevő2_SzemAzon_1", "Vevő2_Nev_2"}) {
        const auto b = m.bookmark(QString::fromUtf8(name));
        ASSERT_TRUE(b) << name;
        EXPECT_EQ(m.text(b->start, b->end), QStringLiteral("***")) << name;
    }
    EXPECT_FALSE(m.hasBookmark(QStringLiteral("Eladó_Cegnev_1"))) << "the seller is a natural person";
    EXPECT_FALSE(m.hasBookmark(QStringLiteral("Vevő_Nev_1"))) << "the first buyer is a legal person";

    const QStringList listed = column(f, 1);
    for (const char* field : {"Eladó_Nev", "Vevő_Cegnev", "Vevő_Adoszam", "Vevő2_Nev", "Vevő2_Lakcim", "Ar", "Cim"})
        EXPECT_TRUE(listed.contains(QString::fromUtf8(field))) << field;
    EXPECT_EQ(MaxCopyIndex, 3);
    // The document still counts as saved after the expansion.
    EXPECT_TRUE(WordDocument.get(QStringLiteral("Saved")).toBool()) << "the expansion is no change of the user's";
}
