// Automation objects of a document and its window: Document, Window, View, Pane, Zoom and CommandBar.
#include "word/application.h"
#include "word/dialogs.h"
#include "word/documentfile.h"
#include "word/membertable.h"

#include <QFileInfo>

namespace word {

using automation::Arguments;
using automation::Variant;

namespace {

// The document object; a class of its own so that documentModelOf can recognise it.
class DocumentObject : public MemberTable {
public:
    // Keeps the application and the document's context for as long as the object lives. Every
    // member defined on it reads the model through the context when it is called, not when it is
    // defined.
    DocumentObject(std::shared_ptr<Application> application, ContextPtr context)
        : MemberTable(QStringLiteral("Document")), m_application(std::move(application)), m_context(std::move(context))
    {
    }
    const ContextPtr& context() const { return m_context; }
    const std::shared_ptr<Application>& application() const { return m_application; }

private:
    std::shared_ptr<Application> m_application; // a document keeps its application alive
    ContextPtr m_context;
};

// The file is written first under the absolute form of `path`; only then does the model take that
// path as its own and count as saved. A relative "a.doc" thus becomes the full path in the working
// directory.
void saveAs(DocumentModel& model, const QString& path)
{
    const QString target = QFileInfo(path).absoluteFilePath();
    saveDocumentFile(model, target);
    model.setFilePath(target);
    model.setSaved(true);
}

// A Boolean property of the window's view settings.
template<typename Member>
void defineViewFlag(MemberTable& t, const QString& name, const ContextPtr& context, Member member)
{
    // The getter reads one flag through the pointer to member. The setter copies the whole view
    // settings, changes that one flag and hands the copy back, because the model takes view
    // settings only as a whole.
    t.defineProperty(
        name, [context, member](const Arguments&) { return wordBool(context->model().viewSettings().*member); },
        [context, member](const Arguments&, const Variant& v) {
            DocumentModel& model = context->model();
            ViewSettings view = model.viewSettings();
            view.*member = v.toBool();
            model.setViewSettings(view);
        });
}

// Each call builds a new View table, and each read of Zoom builds a new Zoom table. They hold no
// state of their own, and Percentage reads and writes the model's zoom each time.
automation::DispatchPtr makeView(const ContextPtr& context)
{
    auto view = makeTable(QStringLiteral("View"));
    defineViewFlag(*view, QStringLiteral("ShowAll"), context, &ViewSettings::showAll);
    view->defineGetOrCall(QStringLiteral("Zoom"), [context](const Arguments&) {
        auto zoom = makeTable(QStringLiteral("Zoom"));
        zoom->defineProperty(
            QStringLiteral("Percentage"), [context](const Arguments&) { return Variant(context->model().viewSettings().zoomPercent); },
            [context](const Arguments&, const Variant& v) {
                DocumentModel& model = context->model();
                ViewSettings settings = model.viewSettings();
                settings.zoomPercent = v.toInt();
                model.setViewSettings(settings);
            });
        return Variant(automation::DispatchPtr(zoom));
    });
    return view;
}

// The name is matched without regard to case against the three known bars. For example,
// "formatting" gives the canonical name "Formatting" and the key "formatting". The Visible state
// lives in the context under that key, so every bar object of the same name on this document sees
// it.
automation::DispatchPtr makeCommandBar(const ContextPtr& context, const QString& name)
{
    static const QStringList known{QStringLiteral("Standard"), QStringLiteral("Formatting"), QStringLiteral("Reviewing")};
    QString canonical;
    for (const QString& k : known)
        if (k.compare(name, Qt::CaseInsensitive) == 0)
            canonical = k;
    // Reached with an unknown name; `canonical` stays empty.
    if (canonical.isEmpty())
        missingItem(name);
    auto bar = makeTable(QStringLiteral("CommandBar"));
    const QString key = canonical.toLower();
    bar->defineProperty(QStringLiteral("Name"), [canonical](const Arguments&) { return Variant(canonical); });
    bar->defineProperty(
        QStringLiteral("Visible"),
        [context, key](const Arguments&) {
            // Called only for what model() itself does; its result is unused. A bar never hidden
            // reads as visible, because the lookup defaults to true.
            context->model();
            return wordBool(context->commandBars.value(key, true));
        },
        [context, key](const Arguments&, const Variant& v) {
            context->model();
            context->commandBars.insert(key, v.toBool());
        });
    return bar;
}

// Both properties use the same copy, change and set-back of the whole document settings as the
// view flags do.
void defineSettings(MemberTable& t, const ContextPtr& context)
{
    t.defineProperty(
        QStringLiteral("UpdateStylesOnOpen"), [context](const Arguments&) { return wordBool(context->model().settings().updateStylesOnOpen); },
        [context](const Arguments&, const Variant& v) {
            DocumentModel& model = context->model();
            DocumentSettings s = model.settings();
            s.updateStylesOnOpen = v.toBool();
            model.setSettings(s);
        });
    t.defineProperty(
        QStringLiteral("AttachedTemplate"), [context](const Arguments&) { return Variant(context->model().settings().attachedTemplate); },
        [context](const Arguments&, const Variant& v) {
            DocumentModel& model = context->model();
            DocumentSettings s = model.settings();
            s.attachedTemplate = v.toString();
            model.setSettings(s);
        });
}

void defineEditing(MemberTable& t, const ContextPtr& context)
{
    // Selects the whole text, from 0 to the model's length.
    t.defineMethod(QStringLiteral("Select"), [context](const Arguments&) {
        DocumentModel& model = context->model();
        model.setSelection(0, model.length());
        return Variant();
    });
    t.defineMethod(QStringLiteral("Undo"), [context](const Arguments& a) {
        DocumentModel& model = context->model();
        // Times may come by position 0 or by name, and defaults to 1. The loop stops early once
        // nothing is left to undo. With Times 3 and two steps available, it undoes two and gives
        // true; with Times 0 or an empty undo stack, it gives false.
        const int times = a.has(0, QStringLiteral("Times")) ? a.value(0, QStringLiteral("Times")).toInt() : 1;
        bool undone = false;
        for (int i = 0; i < times && model.isUndoAvailable(); ++i) {
            model.undo();
            undone = true;
        }
        return wordBool(undone);
    });
    t.defineMethod(QStringLiteral("UndoClear"), [context](const Arguments&) {
        context->model().clearUndo();
        return Variant();
    });
    t.defineMethod(QStringLiteral("CheckGrammar"), [context](const Arguments&) {
        WordDialogs::current().checkGrammar(context->model());
        return Variant();
    });
}

} // namespace

// Each call gives a new Window table over the same context. View, ActivePane and Selection are
// also built anew on every access, so none of them keeps state apart from the model.
automation::DispatchPtr makeWindow(const ContextPtr& context)
{
    auto w = makeTable(QStringLiteral("Window"));
    defineViewFlag(*w, QStringLiteral("DisplayRulers"), context, &ViewSettings::rulers);
    w->defineGetOrCall(QStringLiteral("View"), [context](const Arguments&) {
        context->model();
        return Variant(makeView(context));
    });
    w->defineGetOrCall(QStringLiteral("ActivePane"), [context](const Arguments&) {
        context->model();
        auto pane = makeTable(QStringLiteral("Pane"));
        pane->defineGetOrCall(QStringLiteral("View"), [context](const Arguments&) { return Variant(makeView(context)); });
        return Variant(automation::DispatchPtr(pane));
    });
    w->defineGetOrCall(QStringLiteral("Selection"), [context](const Arguments&) {
        context->model();
        return Variant(makeSelection(context));
    });
    return w;
}

automation::DispatchPtr makeDocumentObject(const std::shared_ptr<Application>& application, const ContextPtr& context)
{
    auto t = std::make_shared<DocumentObject>(application, context);
    // The object's own strong reference lasts as long as the table. As a result, lock() in these
    // members finds the application whenever they are called.
    const std::weak_ptr<Application> app = application; // the object itself holds the strong one
    t->defineProperty(
        QStringLiteral("Saved"), [context](const Arguments&) { return wordBool(context->model().isSaved()); },
        [context](const Arguments&, const Variant& v) { context->model().setSaved(v.toBool()); });
    t->defineProperty(QStringLiteral("Application"), [context, app](const Arguments&) {
        context->model();
        return Variant(automation::DispatchPtr(app.lock()));
    });
    t->defineProperty(QStringLiteral("FullName"), [context](const Arguments&) { return Variant(context->model().filePath()); });
    t->defineGetOrCall(QStringLiteral("Bookmarks"), [context](const Arguments&) {
        context->model();
        return Variant(makeDocumentBookmarks(context));
    });
    t->defineGetOrCall(QStringLiteral("Characters"), [context](const Arguments&) {
        context->model();
        return Variant(makeCharacters(context));
    });
    t->defineGetOrCall(QStringLiteral("Subdocuments"), [context](const Arguments&) {
        context->model();
        return Variant(makeSubdocuments(context));
    });
    t->defineGetOrCall(QStringLiteral("ActiveWindow"), [context](const Arguments&) {
        context->model();
        return Variant(makeWindow(context));
    });
    // Index is required; the bar is looked up by its string form.
    t->defineGetOrCall(QStringLiteral("CommandBars"), [context](const Arguments& a) {
        context->model();
        if (!a.has(0, QStringLiteral("Index")))
            throw automation::AutomationError(QStringLiteral("Hiányzó argumentum: Index"));
        return Variant(makeCommandBar(context, a.value(0, QStringLiteral("Index")).toString()));
    });
    defineSettings(*t, context);
    defineEditing(*t, context);
    t->defineMethod(QStringLiteral("SaveAs"), [context](const Arguments& a) {
        DocumentModel& model = context->model();
        // An empty or absent FileName falls back to the document's current path. With neither,
        // there is nowhere to save, and the call fails before anything is written.
        QString path = a.value(0, QStringLiteral("FileName")).toString();
        if (path.isEmpty())
            path = model.filePath();
        if (path.isEmpty())
            throw automation::AutomationError(QStringLiteral("A dokumentumnak még nincs fájlja: a mentéshez meg kell adni a fájl nevét"));
        saveAs(model, path);
        return Variant();
    });
    // The application is asked to close the document only if it still exists. The context is
    // marked closed in either case, so documentModelOf answers null for this object from then on.
    t->defineMethod(QStringLiteral("Close"), [context, app](const Arguments&) {
        context->model();
        if (const auto a = app.lock())
            a->closeDocument(context);
        context->open = false;
        return Variant();
    });
    return t;
}

// Gives null for any object that is not a document object, and for a document object whose context
// was closed. Otherwise it gives the context's model.
std::shared_ptr<DocumentModel> documentModelOf(const automation::DispatchPtr& document)
{
    const auto* object = dynamic_cast<const DocumentObject*>(document.get());
    if (!object || !object->context()->open)
        return nullptr;
    return object->context()->document;
}

} // namespace word
