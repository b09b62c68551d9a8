// The Open command and the browser's document-complete handler: the road from a chosen file to a
// document hosted in the document panel, with the progress window advanced step by step.
#include "tform1.h"

#include "globals.h"
#include "paletteopendialog.h"
#include "tform2.h"
#include "variantpath.h"

#include "vcl/application.h"
#include "win/messagebox.h"
#include "win/process.h"

#include <QApplication>
#include <QClipboard>

#include <exception>

using automation::Arguments;
using automation::Variant;

namespace {

const QString UnsavedChangesText = QStringLiteral(
    "Változtatásokat végzett a jelenlegi fájlon.\rÚj fájl megnyitásakor a változtatások elvesznek.\r\r"
    "Akarja előbb menteni a jelenlegi fájlt ?");

// The progress window's bar; every change repaints it at once.
void SetProgress(int position)
{
    if (Form2 != nullptr)
        Form2->pcyl2->setPosition(position);
}

// Shows the progress window centred over `owner` and painted at once; its window flags keep it above
// every other window.
void ShowProgress(QWidget* owner)
{
    if (Form2 == nullptr)
        return;
    Form2->CenterOver(owner);
    Form2->show();
    // The window system exposes a new window through the event queue; without that the paint below
    // would wait. User input stays queued, so no other command runs here.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    Form2->repaint();
}

void CloseProgress()
{
    if (Form2 != nullptr)
        Form2->close();
}

// The 150 ms pauses keep each step of the open visible on the progress bar.
constexpr win::DWORD StepPause = 150;

} // namespace

void TForm1::button1Click(QObject* Sender)
{
    if (WordDocument.isDispatch() && !WordDocument.get(QStringLiteral("saved")).toBool()
        && win::MessageBoxA(this, UnsavedChangesText, QStringLiteral("Lexaro"), win::MB_YESNO | win::MB_ICONQUESTION)
               == win::IDYES) {
        Button4Click(this);
        return;
    }
    if (Sender != ce1 && !OpenDlg->Execute())
        return;
    DocumentPath = TemplateVariantPath(OpenDlg->FileName, OpenDlg->SellerCount, OpenDlg->BuyerCount);
    SetProgress(0);
    ShowProgress(this);
    FirstOpen = WordDocument.isEmpty() && WordApplication.isEmpty();

    WordApplication.clear();
    WordDocument.clear();
    delete WebBrowser;
    WebBrowser = nullptr;
    SetProgress(1);
    vcl::Application.ProcessMessages();
    win::Sleep(StepPause);
    SetProgress(2);

    auto* browser = new browser::TWebBrowser;
    browser->SetParent(Panel1);
    browser->SetAlign(QStringLiteral("alClient"));
    browser->OnDocumentComplete = [this](QObject* s, const Variant& pDisp, Variant& URL) {
        WebBrowserDocumentComplete(s, pDisp, URL);
    };
    WebBrowser = browser;
    win::Sleep(StepPause);
    SetProgress(3);
    WebBrowser->Navigate(DocumentPath);
    win::Sleep(0);

    try {
        WordDocument = WebBrowser->Document();
        WordApplication = WordDocument.get(QStringLiteral("Application"));
    } catch (const std::exception&) {
        vcl::Application.MessageBox(QStringLiteral("A megnyitás sikertelen !\r") + DocumentPath, QStringLiteral("Hiba"),
                                    win::MB_OK | win::MB_ICONERROR);
        CloseProgress();
        WordDocument.clear();
        WordApplication.clear();
        return;
    }
    setWindowTitle(QStringLiteral("Tervora 1.4 - ") + ExtractFileName(OpenDlg->FileName));
    if (FirstOpen)
        PrepareFirstOpen();
    PrepareWordView();

    try {
        RichEdit1->PasteFromClipboard();
    } catch (const std::exception&) {
        // The clipboard stays as it is: nothing of the user's is parked.
    }
    SetProgress(4);
    InsertPartyBlocks();
    SetProgress(5);
    Button3Click(this);
    SetProgress(6);
    WordDocument.call(QStringLiteral("UndoClear"));
    QApplication::clipboard()->clear();
    WordDocument.put(QStringLiteral("saved"), true);
    try {
        RichEdit1->SelectAll();
        RichEdit1->CutToClipboard();
    } catch (const std::exception&) {
        // The parked text stays in the rich edit and goes back at the next open.
    }
}

void TForm1::PrepareFirstOpen()
{
    if (RxClock1 != nullptr) {
        RxClock1->setParent(nullptr);
        delete RxClock1;
        RxClock1 = nullptr;
    }
    SavedRulers = WordDocument.get(QStringLiteral("ActiveWindow")).get(QStringLiteral("DisplayRulers")).toBool();
    SavedScrollBars = WordApplication.get(QStringLiteral("displayscrollbars")).toBool();
    spb1->setEnabled(true);
    Edit1->setEnabled(true);
    Word1->setEnabled(true);
    Save->setEnabled(true);
    Print->setEnabled(true);
    for (QWidget* item : {SpeedItem2, SpeedItem3, SpeedItem4, SpeedItem8, SpeedItem9, SpeedItem10, SpeedItem11,
                          SpeedItem12, SpeedItem13})
        item->setEnabled(true);
}

void TForm1::PrepareWordView()
{
    const Variant window = WordDocument.get(QStringLiteral("ActiveWindow"));
    SpeedItem4->setDown(
        window.get(QStringLiteral("ActivePane")).get(QStringLiteral("View")).get(QStringLiteral("ShowAll")).toBool());
    Mindentmutat1->setChecked(SpeedItem4->Down());
    window.put(QStringLiteral("DisplayRulers"), false);
    WordApplication.put(QStringLiteral("displayscrollbars"), true);
    window.get(QStringLiteral("View"))
        .get(QStringLiteral("Zoom"))
        .put(QStringLiteral("Percentage"), Variant(Edit1->text()).toInt());
    WordDocument.get(QStringLiteral("Subdocuments")).put(QStringLiteral("Expanded"), true);
    RightJustifyInfoMenu();
}

void TForm1::WebBrowserDocumentComplete(QObject* Sender, const automation::Variant& pDisp, automation::Variant& URL)
{
    Q_UNUSED(Sender);
    Q_UNUSED(pDisp);
    Q_UNUSED(URL);
    try {
        if (WebBrowser == nullptr)
            throw automation::AutomationError(QStringLiteral("Nincs böngésző"));
        if ((WebBrowser->QueryStatusWB(browser::OLECMDID_HIDETOOLBARS) & browser::OLECMDF_LATCHED) == 0)
            WebBrowser->ExecWB(browser::OLECMDID_HIDETOOLBARS, browser::OLECMDEXECOPT_DODEFAULT);
        WordDocument.get(QStringLiteral("commandbars"), Arguments{Variant(QStringLiteral("Reviewing"))})
            .put(QStringLiteral("visible"), false);
    } catch (const std::exception&) {
        // The hosted view keeps its tool bars when the browser or the document does not answer.
    }
    SetProgress(7);
    CloseProgress();
    Edit4->setFocus();
}
