// The application object: documents.open, ActiveDocument, dialogs, display options, Visible, quit, and
// the class registration of the word processor's ProgIDs.
#include "word/application.h"

#include "automation/oleobject.h"
#include "word/dialogs.h"
#include "word/documentfile.h"
#include "word/membertable.h"

#include "win/platformerror.h"

#include <QFileInfo>

namespace word {

using automation::Arguments;
using automation::Variant;

// Every member of a document object goes through here. Once closeDocument or quit has cleared
// open, or when there is no model, the call fails with an automation error instead of reaching the
// model.
DocumentModel& DocumentContext::model() const
{
    if (!open || !document)
        throw automation::AutomationError(QStringLiteral("A dokumentum be van zárva"));
    return *document;
}

std::shared_ptr<Application> Application::create(bool visible)
{
    // The constructor is private, and the object is created inside a shared_ptr because its
    // members call shared_from_this.
    std::shared_ptr<Application> app(new Application);
    app->m_visible = visible;
    try {
        // The window is registered hidden or shown as requested. With window 0, later changes to
        // Visible and quit skip the window calls.
        app->m_window = win::RegisterTopLevelWindow(QStringLiteral("OpusApp"), visible);
    } catch (const win::PlatformError&) {
        // A table that cannot be written (a full runtime folder) stays as it was; the word processor
        // works unlisted, and only another program's look for a running one misses it.
        app->m_window = 0;
    }
    // This runs after m_visible is set; the member lambdas capture this and read the fields only
    // when they are called.
    app->defineMembers();
    return app;
}

Application::~Application()
{
    // quit can run twice, once for a Quit call and again here. The second run finds no record, no
    // documents and window 0, so it only sets m_quit again.
    quit();
}

void Application::checkRunning() const
{
    if (m_quit)
        throw automation::AutomationError(QStringLiteral("A Word alkalmazás már kilépett"));
}

ContextPtr Application::active() const
{
    checkRunning();
    if (m_documents.empty())
        throw automation::AutomationError(QStringLiteral("Nincs megnyitott dokumentum"));
    // m_documents is kept in activation order, so the last entry is the active document.
    return m_documents.back();
}

automation::DispatchPtr Application::openDocument(const QString& path)
{
    checkRunning();
    // Example: "a.doc" opened from the folder "/x" becomes "/x/a.doc", so it matches the same file
    // given by its full path. The comparison is case-sensitive.
    const QString full = QFileInfo(path).absoluteFilePath();
    for (auto it = m_documents.begin(); it != m_documents.end(); ++it) {
        if ((*it)->document->filePath() == full) { // an open file is only activated
            // The context is moved to the end to make it active; its model is reused and the file
            // is not read again.
            ContextPtr context = *it;
            m_documents.erase(it);
            m_documents.push_back(context);
            return makeDocumentObject(std::static_pointer_cast<Application>(shared_from_this()), context);
        }
    }
    auto model = std::make_shared<DocumentModel>();
    // If loading throws, nothing has been added to the application.
    loadDocumentFile(full, *model);
    model->setFilePath(full);
    // Undo is cleared and the document marked saved, so that loading is neither undoable nor
    // counted as a change.
    model->clearUndo();
    model->setSaved(true);
    return addDocument(std::move(model));
}

automation::DispatchPtr Application::addDocument(std::shared_ptr<DocumentModel> model)
{
    checkRunning();
    auto context = std::make_shared<DocumentContext>();
    ViewSettings view = model->viewSettings();
    // A new document takes the application's DisplayScrollBars setting, because the property
    // setter reaches only documents already open.
    view.scrollBars = m_scrollBars;
    model->setViewSettings(view);
    context->document = std::move(model);
    auto self = std::static_pointer_cast<Application>(shared_from_this());
    context->application = self;
    m_documents.push_back(context);
    return makeDocumentObject(self, context);
}

automation::DispatchPtr Application::activeDocument()
{
    return makeDocumentObject(std::static_pointer_cast<Application>(shared_from_this()), active());
}

void Application::closeDocument(const ContextPtr& context)
{
    // open is cleared before removal so that objects still held for this document refuse calls
    // through model().
    context->open = false;
    std::erase(m_documents, context);
}

void Application::startCustomRecord()
{
    checkRunning();
    // Records nest: only the outermost start begins an undo record, on each document open at that
    // moment. Documents opened later are not in m_recorded.
    if (m_recordLevel++ > 0)
        return;
    for (const ContextPtr& c : m_documents) {
        c->document->beginUndoRecord();
        // Weak pointers let a document freed before the record ends be skipped instead of kept
        // alive.
        m_recorded.push_back(c->document);
    }
}

void Application::endCustomRecord()
{
    // Ending is never refused, not even after quit, so that whoever started a record can always end it.
    if (m_recordLevel == 0 || --m_recordLevel > 0)
        return;
    // This is reached only when the level falls to zero. For example, start, start, end leaves
    // level 1 and ends nothing; the second end closes every record.
    for (const std::weak_ptr<DocumentModel>& recorded : m_recorded)
        if (const std::shared_ptr<DocumentModel> model = recorded.lock())
            model->endUndoRecord();
    m_recorded.clear();
}

void Application::quit()
{
    // A record left open would join every later change of the documents that outlive the application.
    if (m_recordLevel > 0) {
        // Setting level 1 lets one endCustomRecord close all levels at once; for example, level 3
        // goes straight to 0.
        m_recordLevel = 1;
        endCustomRecord();
    }
    // Marking the contexts closed makes every outstanding document object throw on its next call.
    for (const ContextPtr& c : m_documents)
        c->open = false;
    m_documents.clear();
    m_quit = true;
    if (m_window) {
        const win::HWND window = m_window;
        // m_window is cleared before unregistering, so that a second quit does not try again, even
        // when this attempt throws.
        m_window = 0;
        try {
            win::UnregisterTopLevelWindow(window);
        } catch (const win::PlatformError&) {
            // Quitting runs from the destructor too, where nothing may escape; an entry left in a table
            // that cannot be written counts no more once this process has ended.
        }
    }
}

void Application::showDialog(int number)
{
    // The dialogs act on the active document; this is an error when none is open or the
    // application has quit.
    const ContextPtr context = active();
    DocumentModel& model = context->model();
    WordDialogs& dialogs = WordDialogs::current();
    switch (number) {
    // Find and Replace share context->find, so the settings of one are there when the other opens.
    // 896 shows Go To, and any other number is an error.
    case 112: dialogs.showFind(model, context->find); return;
    case 117: dialogs.showReplace(model, context->find); return;
    case 896: dialogs.showGoTo(model); return;
    default: throw automation::AutomationError(QStringLiteral("A(z) %1 számú párbeszédpanel nem érhető el").arg(number));
    }
}

void Application::defineMembers()
{
    defineProperty(QStringLiteral("Application"), [this](const Arguments&) {
        checkRunning();
        // Returns this object itself.
        return Variant(shared_from_this());
    });
    defineProperty(
        QStringLiteral("Visible"),
        [this](const Arguments&) {
            checkRunning();
            return wordBool(m_visible);
        },
        [this](const Arguments&, const Variant& v) {
            checkRunning();
            // The stored value changes even when there is no window to show or hide.
            m_visible = v.toBool();
            if (m_window)
                win::SetTopLevelWindowVisible(m_window, m_visible);
        });
    defineProperty(
        QStringLiteral("DisplayScrollBars"),
        [this](const Arguments&) {
            checkRunning();
            return wordBool(m_scrollBars);
        },
        [this](const Arguments&, const Variant& v) {
            checkRunning();
            m_scrollBars = v.toBool();
            // The setting is pushed to every open document; documents added later take it in
            // addDocument.
            for (const ContextPtr& c : m_documents) {
                ViewSettings view = c->document->viewSettings();
                view.scrollBars = m_scrollBars;
                c->document->setViewSettings(view);
            }
        });
    // The running check happens through active().
    defineProperty(QStringLiteral("ActiveDocument"), [this](const Arguments&) { return Variant(activeDocument()); });
    defineMethod(QStringLiteral("Quit"), [this](const Arguments&) {
        checkRunning();
        quit();
        return Variant();
    });
    // The collections keep the application alive as long as they are held.
    defineGetOrCall(QStringLiteral("Documents"), [this](const Arguments&) {
        // Each read of Documents builds a fresh table whose members share the application through
        // self.
        checkRunning();
        auto self = std::static_pointer_cast<Application>(shared_from_this());
        auto docs = makeTable(QStringLiteral("Documents"));
        docs->defineProperty(QStringLiteral("Count"), [self](const Arguments&) {
            self->checkRunning();
            return Variant(static_cast<int>(self->m_documents.size()));
        });
        docs->defineMethod(QStringLiteral("Open"), [self](const Arguments& a) {
            // FileName may be given as the first argument or by name.
            if (!a.has(0, QStringLiteral("FileName")))
                throw automation::AutomationError(QStringLiteral("Hiányzó argumentum: FileName"));
            // openDocument checks that the application still runs.
            return Variant(self->openDocument(a.value(0, QStringLiteral("FileName")).toString()));
        });
        return Variant(automation::DispatchPtr(docs));
    });
    defineGetOrCall(QStringLiteral("UndoRecord"), [this](const Arguments&) {
        checkRunning();
        auto self = std::static_pointer_cast<Application>(shared_from_this());
        auto record = makeTable(QStringLiteral("UndoRecord"));
        // StartCustomRecord refuses after quit, but EndCustomRecord never does.
        record->defineMethod(QStringLiteral("StartCustomRecord"), [self](const Arguments&) {
            self->startCustomRecord();
            return Variant();
        });
        record->defineMethod(QStringLiteral("EndCustomRecord"), [self](const Arguments&) {
            self->endCustomRecord();
            return Variant();
        });
        // This is not checked against quit; after quit the level is 0, so it reads false.
        record->defineProperty(QStringLiteral("IsRecordingCustomRecord"),
                               [self](const Arguments&) { return wordBool(self->m_recordLevel > 0); });
        return Variant(automation::DispatchPtr(record));
    });
    defineGetOrCall(QStringLiteral("Dialogs"), [this](const Arguments&) {
        checkRunning();
        auto self = std::static_pointer_cast<Application>(shared_from_this());
        auto dialogs = makeTable(QStringLiteral("Dialogs"));
        dialogs->defineGetOrCall(QStringLiteral("Item"), [self](const Arguments& a) {
            self->checkRunning();
            // The number is read when Item is called, and Show uses it later.
            const int number = a.value(0, QStringLiteral("Index")).toInt();
            auto dialog = makeTable(QStringLiteral("Dialog"));
            dialog->defineMethod(QStringLiteral("Show"), [self, number](const Arguments&) {
                self->showDialog(number);
                // Show gives -1 after the dialog returns; errors from showDialog propagate
                // instead.
                return Variant(-1);
            });
            return Variant(automation::DispatchPtr(dialog));
        });
        return Variant(automation::DispatchPtr(dialogs));
    });
}

void registerAutomationClasses()
{
    // The document server is registered before the two ProgIDs.
    registerDocumentServer();
    automation::RegisterOleClass(QStringLiteral("word.application"), [] { return Application::create(false); });
    // A document object keeps its application alive; dropping it ends that application.
    automation::RegisterOleClass(QStringLiteral("word.document.8"), [] {
        // Each "word.document.8" creation makes its own hidden application with one empty
        // document, and hands out the document object, not the application.
        return Application::create(false)->addDocument(std::make_shared<DocumentModel>());
    });
}

} // namespace word
