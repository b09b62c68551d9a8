// TWebBrowser: loading, in-place hosting, the document-complete event and the standard commands.
#include "browser/webbrowser.h"

#include "browser/hostingpolicy.h"
#include "browser/inplaceserver.h"

#include "vcl/guard.h"

#include <QLayout>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <exception>

namespace browser {

namespace {

TBrowserPrintHandler& printHandler()
{
    // One handler is shared by every browser; a function-local static is built on first use.
    static TBrowserPrintHandler handler;
    return handler;
}

// A "file:" URL as its local path; anything else is taken as a path already.
QString localPathOf(const QString& url)
{
    if (url.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(url).toLocalFile();
    return url;
}

const QString NothingHosted = QStringLiteral("A böngésző nem jelenít meg dokumentumot");

} // namespace

TBrowserPrintHandler SetBrowserPrintHandler(TBrowserPrintHandler handler)
{
    // The replaced handler is returned, so the caller can restore it later.
    TBrowserPrintHandler previous = std::move(printHandler());
    printHandler() = std::move(handler);
    return previous;
}

// m_failure starts as NothingHosted, so Document() before any successful load throws that message.
TWebBrowser::TWebBrowser() : QWidget(nullptr), m_failure(NothingHosted)
{
    setObjectName(QStringLiteral("WebBrowser"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // An empty page is white, as a browser shows it.
    QPalette page = palette();
    page.setColor(QPalette::Window, Qt::white);
    setPalette(page);
    setAutoFillBackground(true);
}

TWebBrowser::~TWebBrowser()
{
    release();
}

void TWebBrowser::SetParent(QWidget* parent)
{
    // The widget is taken out of the old parent's layout first, so that layout keeps no item for a
    // widget that is no longer its child.
    if (parentWidget() != nullptr && parentWidget()->layout() != nullptr)
        parentWidget()->layout()->removeWidget(this);
    setParent(parent);
    if (parent == nullptr)
        return;
    if (parent->layout() != nullptr)
        parent->layout()->addWidget(this);
    // Qt hides a widget whose parent changes, so it is shown again; with no parent it stays
    // hidden.
    show();
}

void TWebBrowser::SetAlign(const QString& align)
{
    setProperty("Align", align);
    // The value is stored as a dynamic property; invalidating the parent's layout makes it lay out
    // its widgets again.
    if (parentWidget() != nullptr && parentWidget()->layout() != nullptr)
        parentWidget()->layout()->invalidate();
}

// The document goes with its view: its server closes it, so that no object of it answers.
void TWebBrowser::release()
{
    // The hosted document is dropped before the Variant is cleared; dropping it closes the
    // document and removes its view.
    m_hosted.reset();
    m_document.clear();
}

QWidget* TWebBrowser::View() const
{
    return m_hosted ? m_hosted->view() : nullptr;
}

void TWebBrowser::Navigate(const QString& URL, const automation::Variant& Flags,
                           const automation::Variant& TargetFrameName, const automation::Variant& PostData,
                           const automation::Variant& Headers)
{
    Q_UNUSED(Flags);
    Q_UNUSED(TargetFrameName);
    Q_UNUSED(PostData);
    Q_UNUSED(Headers);
    // The previous document is closed before the new one loads. m_location records the URL even
    // when the load fails. The last four arguments are ignored.
    release();
    m_location = URL;
    load(localPathOf(URL));
    // Queued with zero delay, the event fires from the event loop after Navigate returns, and it
    // fires for failed loads too; with `this` as context, the call is dropped if the browser is
    // destroyed first.
    QTimer::singleShot(0, this, [this, URL] { raiseDocumentComplete(URL); });
}

void TWebBrowser::load(const QString& path)
{
    try {
        const QString documentClass = DocumentClassOf(path);
        if (!HostsInPlace(documentClass)) {
            // A refused file leaves m_hosted empty, because Navigate already released it, and
            // keeps the reason for Document().
            m_failure = QStringLiteral("A(z) „%1” fájl nem jeleníthető meg a böngészőben").arg(path);
            return;
        }
        // HostsInPlace has already checked that a server is registered, so the function called
        // here is not empty.
        m_hosted = InPlaceServerOf(documentClass)(path, this);
        m_document = automation::Variant(m_hosted->object());
        layout()->addWidget(m_hosted->view());
        m_hosted->view()->show();
        m_failure.clear();
    } catch (const std::exception& e) {
        // A missing or unreadable file leaves the page empty; Document tells why.
        release();
        const auto* automationError = dynamic_cast<const automation::AutomationError*>(&e);
        // An AutomationError gives its QString message; any other exception's what() is decoded as
        // local 8-bit text.
        m_failure = automationError ? automationError->message() : QString::fromLocal8Bit(e.what());
    }
}

void TWebBrowser::raiseDocumentComplete(const QString& url)
{
    if (!OnDocumentComplete)
        return;
    // A copy is called, so the handler may reassign OnDocumentComplete while it runs without
    // destroying the callable being executed; pDisp goes out Empty.
    const TWebBrowserDocumentComplete handler = OnDocumentComplete;
    vcl::guard([&] {
        automation::Variant pDisp;
        automation::Variant URL(url);
        handler(this, pDisp, URL);
    });
}

automation::Variant TWebBrowser::Document() const
{
    // Throws with the reason of the last failed load, or NothingHosted when nothing was ever
    // loaded.
    if (!m_document.isDispatch())
        throw automation::AutomationError(m_failure);
    return m_document;
}

int TWebBrowser::QueryStatusWB(int cmdID) const
{
    // Only hide-toolbars and print are answered, and only while a document is hosted; any other
    // case returns 0.
    if (!m_hosted || (cmdID != OLECMDID_HIDETOOLBARS && cmdID != OLECMDID_PRINT))
        return 0;
    int status = OLECMDF_SUPPORTED | OLECMDF_ENABLED;
    // Latched means the server's tool bar is hidden: hide-toolbars then reports SUPPORTED |
    // ENABLED | LATCHED.
    if (cmdID == OLECMDID_HIDETOOLBARS && !m_hosted->isToolbarVisible())
        status |= OLECMDF_LATCHED;
    return status;
}

void TWebBrowser::ExecWB(int cmdID, int cmdexecopt, const automation::Variant& pvaIn, automation::Variant* pvaOut)
{
    Q_UNUSED(pvaIn);
    // The same test as QueryStatusWB, so every command throws while nothing is hosted.
    if ((QueryStatusWB(cmdID) & OLECMDF_ENABLED) == 0)
        throw automation::AutomationError(QStringLiteral("A(z) %1 számú parancs most nem hajtható végre").arg(cmdID));
    if (pvaOut != nullptr)
        pvaOut->clear();
    if (cmdID == OLECMDID_HIDETOOLBARS) {
        // Each run toggles the tool bar, whatever cmdexecopt says.
        m_hosted->setToolbarVisible(!m_hosted->isToolbarVisible());
        return;
    }
    // Print goes with cmdexecopt to the shared handler; when none is set, nothing happens.
    if (const TBrowserPrintHandler handler = printHandler())
        handler(*this, cmdexecopt);
}

} // namespace browser
