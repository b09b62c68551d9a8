// The word processor's application object ("word.application"): its documents, dialogs and display
// options, its place in the window table while it lives, and the C++ entry points of the programs.
#pragma once

#include "automation/dispatch.h"
#include "win/windowtable.h"
#include "word/documentcontext.h"

#include <vector>

namespace word {

// The in-place server (registerDocumentServer) opens a hosted file with openDocument, takes the model
// with documentModelOf and shows it in a DocumentView (word/documentview.h); the document object is
// what the browser hands out.
class Application : public automation::DispatchObject {
public:
    // A new application, listed in the window table under "OpusApp" (hidden unless `visible`).
    static std::shared_ptr<Application> create(bool visible = false);
    ~Application() override;
    QString typeName() const override { return QStringLiteral("Application"); }

    // Opens the file (through the file layer) and makes it the active document; gives its object.
    automation::DispatchPtr openDocument(const QString& path);
    // Adds `model` as a new document and makes it the active one; gives its object.
    automation::DispatchPtr addDocument(std::shared_ptr<DocumentModel> model);
    // The active document's object; an error when none is open.
    automation::DispatchPtr activeDocument();
    // Closes the document of `context` (its objects refuse every call from now on).
    void closeDocument(const ContextPtr& context);
    // Closes every document and leaves the window table; later calls are refused.
    void quit();
    bool hasQuit() const { return m_quit; }
    // The window-table entry; 0 once the application has quit.
    win::HWND window() const { return m_window; }

private:
    Application() = default;
    void defineMembers();
    void checkRunning() const;
    ContextPtr active() const;
    void showDialog(int number);
    // Word's custom undo record: the changes of every open document until its end are one undo step of
    // that document; records nest.
    void startCustomRecord();
    void endCustomRecord();

    std::vector<ContextPtr> m_documents;
    bool m_visible = false;
    bool m_scrollBars = true;
    bool m_quit = false;
    win::HWND m_window = 0;
    int m_recordLevel = 0;
    std::vector<std::weak_ptr<DocumentModel>> m_recorded; // the documents the open record spans
};

// Registers the ProgIDs "word.application" and "word.document.8" and the in-place document server;
// programs call it at start.
void registerAutomationClasses();
// Creates the registry keys of the document classes and of ".doc" and ".dot" that are missing, as an
// installation of the word processor has them, with no "BrowserFlags" value; keys already there are
// left as they are. A registry that cannot be read or written is left alone too: the programs report
// it where they use it. Programs call it at start.
void registerDocumentClasses();
// Registers the word processor with the browser as the in-place server of its document and template
// classes (word/documentclasses.h), and those classes as the ones of ".doc" and ".dot" files.
void registerDocumentServer();

// The model behind a document object of this word processor (null for any other object).
std::shared_ptr<DocumentModel> documentModelOf(const automation::DispatchPtr& document);

} // namespace word
