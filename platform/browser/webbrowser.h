// TWebBrowser: the web-browser control: navigates to a file, shows a document in place through the
// in-place server of its class (the server's view, with the server's own tool bar), gives the hosted
// document object, reports the navigation's end through OnDocumentComplete and runs the standard
// commands for the tool bars and printing.
#pragma once

#include "automation/variant.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace browser {

class InPlaceDocument;

// The standard command identifiers, status bits and execution options of QueryStatusWB and ExecWB.
inline constexpr int OLECMDID_PRINT = 6;
inline constexpr int OLECMDID_HIDETOOLBARS = 24;
inline constexpr int OLECMDF_SUPPORTED = 1;
inline constexpr int OLECMDF_ENABLED = 2;
inline constexpr int OLECMDF_LATCHED = 4;
inline constexpr int OLECMDEXECOPT_DODEFAULT = 0;
inline constexpr int OLECMDEXECOPT_PROMPTUSER = 1;
inline constexpr int OLECMDEXECOPT_DONTPROMPTUSER = 2;

class TWebBrowser;

// The document-complete event: the browser, the frame that completed (empty: the top frame) and its URL.
using TWebBrowserDocumentComplete =
    std::function<void(QObject* Sender, const automation::Variant& pDisp, automation::Variant& URL)>;

// Prints the document that a browser shows (OLECMDID_PRINT), with the execution option passed.
using TBrowserPrintHandler = std::function<void(TWebBrowser& browser, int cmdexecopt)>;
// Replaces the print handler (an empty one makes the print command do nothing); returns the one replaced.
TBrowserPrintHandler SetBrowserPrintHandler(TBrowserPrintHandler handler);

class TWebBrowser : public QWidget {
    Q_OBJECT
public:
    // A browser without owner and parent; it shows once it is given a parent.
    TWebBrowser();
    ~TWebBrowser() override;

    // Puts the control into `parent` (nullptr takes it out) and shows it; a parent whose children are
    // laid out by a layout takes it into that layout.
    void SetParent(QWidget* parent);
    // The framework's Align ("alClient" fills the parent), applied by the parent's align layout.
    void SetAlign(const QString& align);

    // Raised through the event loop after every navigation, once the page is loaded.
    TWebBrowserDocumentComplete OnDocumentComplete;

    // Loads `URL` (a path or a "file:" URL) and returns; a document of a class that has an in-place
    // server and that the registry lets the browser host is shown in place. The other arguments are accepted and not used.
    void Navigate(const QString& URL, const automation::Variant& Flags = {},
                  const automation::Variant& TargetFrameName = {}, const automation::Variant& PostData = {},
                  const automation::Variant& Headers = {});
    // The hosted document's automation object; an error when the browser hosts no document.
    automation::Variant Document() const;
    // The path last navigated to.
    QString LocationURL() const { return m_location; }
    // The OLECMDF_ bits of a command: supported and enabled while a document is hosted; for
    // OLECMDID_HIDETOOLBARS latched while the hosted view's tool bar is hidden. 0 for other commands.
    int QueryStatusWB(int cmdID) const;
    // Runs a command: OLECMDID_HIDETOOLBARS shows or hides the hosted view's tool bar, OLECMDID_PRINT
    // hands the document to the print handler. An error for a command that is not enabled.
    void ExecWB(int cmdID, int cmdexecopt, const automation::Variant& pvaIn = {},
                automation::Variant* pvaOut = nullptr);

    // The hosted document's view; null while no document is hosted.
    QWidget* View() const;

private:
    void release();
    void load(const QString& path);
    void raiseDocumentComplete(const QString& url);

    QString m_location;
    automation::Variant m_document;
    std::unique_ptr<InPlaceDocument> m_hosted;
    QString m_failure;
};

} // namespace browser
