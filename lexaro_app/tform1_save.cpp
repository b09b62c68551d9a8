// The Save command: a template-made document saved as one subdocument and re-opened; any other saved as it is.
#include "tform1.h"

#include "globals.h"
#include "officefix.h"
#include "paletteopendialog.h"
#include "variantpath.h"

#include "automation/oleobject.h"
#include "vcl/application.h"
#include "win/messagebox.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

using automation::Arguments;
using automation::Variant;

namespace {

const QString ResultCaption = QStringLiteral("Mentés eredménye");
const QString SavedText = QStringLiteral("A mentés sikeresen megtörtént");
const QString FixFollowsText = QStringLiteral("A mentés sikeresen megtörtént, Office 2007-2010 fix következik");
const QString FixSkippedText =
    QStringLiteral("Az Office 2007-2010 fix a következő fájlokat nem tudta átírni, ezek változatlanok maradtak:");
const QString SubdocumentQuestion = QStringLiteral(
    "A jelenlegi fájl aldokumentumokat tartalmaz.\rIlyen esetben a mentés felülírja a jelenlegi fájlt.\r\r"
    "Akarja folytatni a mentést ?");

Variant ActiveWindow()
{
    return WordDocument.get(QStringLiteral("ActiveWindow"));
}

void SetZoom(int percent)
{
    ActiveWindow().get(QStringLiteral("View")).get(QStringLiteral("Zoom")).put(QStringLiteral("Percentage"), percent);
}

// The whole text made one subdocument and the section breaks of the selection removed. A document
// that refuses any step is saved with what was done; nobody is told.
void MakeOneSubdocument()
{
    try {
        WordDocument.call(QStringLiteral("Select"));
        WordDocument.get(QStringLiteral("Subdocuments"))
            .call(QStringLiteral("AddFromRange"),
                  Arguments().named(QStringLiteral("Range"),
                                    ActiveWindow().get(QStringLiteral("selection")).get(QStringLiteral("Range"))));
        const auto find = [] { return ActiveWindow().get(QStringLiteral("Selection")).get(QStringLiteral("Find")); };
        find().put(QStringLiteral("Text"), QStringLiteral("^b"));
        find().get(QStringLiteral("Replacement")).put(QStringLiteral("Text"), QString());
        find().put(QStringLiteral("Forward"), true);
        find().put(QStringLiteral("Wrap"), 0);
        find().call(QStringLiteral("Execute"), Arguments().named(QStringLiteral("Replace"), 2));
    } catch (const std::exception&) {
        // The save goes on with the document as far as it was prepared.
    }
}

// Word writes the document (with `saveArgs`: to the path given, or over its own file) at 100 % zoom,
// and `written` says so from then on; the window then shows the zoom of the speed bar again.
void SaveAtFullZoom(const Arguments& saveArgs, const QString& zoomText, bool& written)
{
    SetZoom(100);
    WordDocument.call(QStringLiteral("saveas"), saveArgs);
    written = true;
    SetZoom(Variant(zoomText).toInt());
}

void ShowResult(const QString& text, win::UINT icon = win::MB_ICONINFORMATION)
{
    vcl::Application.MessageBox(text, ResultCaption, win::MB_OK | icon);
}

} // namespace

void TForm1::Button4Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    CommitOpenEdit();
    m_documentWritten = false;
    if (ExtractFileExt(OpenDlg->FileName).toLower() == QLatin1String(".sab"))
        SaveTemplateDocument();
    else
        SaveOtherDocument();
}

void TForm1::SaveTemplateDocument()
{
    SaveDialog1->InitialDir = MyDocsPath;
    const QString stubName = ExtractFileName(OpenDlg->FileName);
    SaveDialog1->FileName = stubName.chopped(ExtractFileExt(stubName).size()) + QStringLiteral(".dot");
    if (!SaveDialog1->Execute())
        return;
    MakeOneSubdocument();
    ActiveWindow().get(QStringLiteral("selection")).call(QStringLiteral("move"));
    SaveAtFullZoom(Arguments{Variant(SaveDialog1->FileName)}, Edit1->text(), m_documentWritten);
    WordDocument.put(QStringLiteral("saved"), true);
    if (!officefix->isChecked()) {
        ShowResult(SavedText);
    } else {
        ShowResult(FixFollowsText);
        RunOfficeFix();
    }
    OpenDlg->FileName = SaveDialog1->FileName;
    OpenDlg->FilterIndex = 2;
    button1Click(ce1);
}

void TForm1::RunOfficeFix()
{
    WordApplication.clear();
    WordDocument.clear();
    delete WebBrowser;
    WebBrowser = nullptr;
    // A Word of its own, never shown; it stays in WordApplication after it quits, so the re-open that
    // follows is no first open.
    WordApplication = automation::CreateOleObject(QStringLiteral("word.application"));
    const QStringList unchanged =
        officefix::FixFolder(WordApplication, QFileInfo(SaveDialog1->FileName).absolutePath(),
                             vcl::Application.ProgramFolder() + QStringLiteral("Normal2003.dot"));
    if (!unchanged.isEmpty())
        ShowResult(FixSkippedText + QLatin1Char('\r') + unchanged.join(QLatin1Char('\r')), win::MB_ICONWARNING);
}

void TForm1::SaveOtherDocument()
{
    SaveDialog1->InitialDir = MyDocsPath;
    SaveDialog1->FileName = OpenDlg->FileName;
    if (WordDocument.get(QStringLiteral("subdocuments")).get(QStringLiteral("count")).toInt() > 0) {
        if (win::MessageBoxA(this, SubdocumentQuestion, QStringLiteral("Mentés megerősítése"),
                             win::MB_YESNO | win::MB_ICONQUESTION)
            != win::IDYES)
            return;
        SaveAtFullZoom(Arguments(), Edit1->text(), m_documentWritten);
    } else {
        if (!SaveDialog1->Execute())
            return;
        SaveAtFullZoom(Arguments{Variant(SaveDialog1->FileName)}, Edit1->text(), m_documentWritten);
    }
    ShowResult(SavedText);
    WordDocument.put(QStringLiteral("saved"), true);
}
