// Automation objects of bookmarks, characters and subdocuments: the document's and the selection's
// bookmark collections, one bookmark, the character collection and the subdocument collection.
#include "word/documentcontext.h"
#include "word/membertable.h"

namespace word {

using automation::Arguments;
using automation::Variant;
using automation::VarType;

namespace {

// Numeric keys select by position; anything else, such as a string, selects by name.
bool isIndex(const Variant& v)
{
    return v.type() == VarType::Integer || v.type() == VarType::Single || v.type() == VarType::Double;
}

Variant requiredArgument(const Arguments& args, int position, const QString& name)
{
    // The argument may come by position or by name.
    if (!args.has(position, name))
        throw automation::AutomationError(QStringLiteral("Hiányzó argumentum: %1").arg(name));
    return args.value(position, name);
}

// Item by name or by index (from 1) over a list in document order.
Variant itemOf(const ContextPtr& context, const QList<BookmarkInfo>& list, const Variant& key)
{
    // Positions start from 1: with two bookmarks, 1 and 2 are valid, and 3 is reported as missing.
    if (isIndex(key)) {
        const int index = key.toInt();
        if (index < 1 || index > list.size())
            missingItem(QString::number(index));
        return makeBookmark(context, list[index - 1].name);
    }
    const QString name = key.toString();
    // Names match case-insensitively, and the first match in document order wins; the object takes
    // the stored spelling of the name.
    for (const BookmarkInfo& b : list)
        if (b.name.compare(name, Qt::CaseInsensitive) == 0)
            return makeBookmark(context, b.name);
    // missingItem throws, so control never reaches the end of the function.
    missingItem(name);
}

// The bookmarks inside the selection, computed once per selection and document revision: the
// listing of the fields reads Count and then every Item in turn.
struct SelectionListing {
    // Starting at -1 means the first call fills the list for any selection of non-negative
    // positions.
    int start = -1;
    int end = -1;
    quint64 revision = 0;
    QList<BookmarkInfo> list;

    const QList<BookmarkInfo>& of(const DocumentModel& model)
    {
        const int s = model.selectionStart();
        const int e = model.selectionEnd();
        // Any change of selection or revision recomputes the list; otherwise Count and each Item
        // read the same cached list.
        if (s != start || e != end || model.revision() != revision) {
            list = model.bookmarksInRange(s, e);
            start = s;
            end = e;
            revision = model.revision();
        }
        return list;
    }
};

} // namespace

void missingItem(const QString& what)
{
    throw automation::AutomationError(QStringLiteral("A kért elem nem található a gyűjteményben: %1").arg(what));
}

// Any automation object with Start and End properties is accepted, because they are read through
// its generic interface; it need not be a range of this document.
std::pair<int, int> spanOf(const Variant& rangeObject)
{
    if (!rangeObject.isDispatch())
        throw automation::AutomationError(QStringLiteral("A Range argumentum nem tartomány"));
    return {rangeObject.get(QStringLiteral("Start")).toInt(), rangeObject.get(QStringLiteral("End")).toInt()};
}

// The document's collection reads the model on every call, so it always shows the current
// bookmarks.
automation::DispatchPtr makeDocumentBookmarks(const ContextPtr& context)
{
    auto t = makeTable(QStringLiteral("Bookmarks"));
    t->defineProperty(QStringLiteral("Count"), [context](const Arguments&) {
        return Variant(static_cast<int>(context->model().bookmarks().size()));
    });
    t->defineGetOrCall(QStringLiteral("Item"), [context](const Arguments& a) {
        const Variant key = requiredArgument(a, 0, QStringLiteral("Index"));
        DocumentModel& model = context->model();
        // A name goes straight to the model's lookup; a position goes through itemOf over the
        // model's list in document order.
        if (!isIndex(key)) {
            const std::optional<BookmarkInfo> b = model.bookmark(key.toString());
            if (!b)
                missingItem(key.toString());
            return Variant(makeBookmark(context, b->name));
        }
        return itemOf(context, model.bookmarks(), key);
    });
    t->defineMethod(QStringLiteral("Exists"), [context](const Arguments& a) {
        return wordBool(context->model().hasBookmark(requiredArgument(a, 0, QStringLiteral("Name")).toString()));
    });
    t->defineMethod(QStringLiteral("Add"), [context](const Arguments& a) {
        const QString name = requiredArgument(a, 0, QStringLiteral("Name")).toString();
        DocumentModel& model = context->model();
        // Without a Range, the bookmark spans the current selection.
        const auto [s, e] = a.has(1, QStringLiteral("Range")) ? spanOf(a.value(1, QStringLiteral("Range")))
                                                               : std::pair{model.selectionStart(), model.selectionEnd()};
        model.addBookmark(name, s, e);
        // The returned object refers to the bookmark by the name given here.
        return Variant(makeBookmark(context, name));
    });
    return t;
}

automation::DispatchPtr makeSelectionBookmarks(const ContextPtr& context)
{
    auto t = makeTable(QStringLiteral("Bookmarks"));
    // One listing is shared by Count, Item and Exists of this collection object; each call of
    // makeSelectionBookmarks starts its own.
    auto listing = std::make_shared<SelectionListing>();
    t->defineProperty(QStringLiteral("Count"), [context, listing](const Arguments&) {
        return Variant(static_cast<int>(listing->of(context->model()).size()));
    });
    t->defineGetOrCall(QStringLiteral("Item"), [context, listing](const Arguments& a) {
        return itemOf(context, listing->of(context->model()), requiredArgument(a, 0, QStringLiteral("Index")));
    });
    // Exists looks only at the bookmarks inside the selection, matching names case-insensitively.
    t->defineMethod(QStringLiteral("Exists"), [context, listing](const Arguments& a) {
        const QString name = requiredArgument(a, 0, QStringLiteral("Name")).toString();
        for (const BookmarkInfo& b : listing->of(context->model()))
            if (b.name.compare(name, Qt::CaseInsensitive) == 0)
                return wordBool(true);
        return wordBool(false);
    });
    return t;
}

automation::DispatchPtr makeBookmark(const ContextPtr& context, const QString& name)
{
    auto t = makeTable(QStringLiteral("Bookmark"));
    // The object holds only the name, and each member looks the bookmark up again. So it reports
    // current positions after edits, and after Delete every member reports the bookmark as
    // missing.
    const auto find = [context, name] {
        const std::optional<BookmarkInfo> b = context->model().bookmark(name);
        if (!b)
            missingItem(name);
        return *b;
    };
    t->defineProperty(QStringLiteral("Name"), [find](const Arguments&) { return Variant(find().name); });
    t->defineProperty(QStringLiteral("Start"), [find](const Arguments&) { return Variant(find().start); });
    t->defineProperty(QStringLiteral("End"), [find](const Arguments&) { return Variant(find().end); });
    t->defineProperty(QStringLiteral("Empty"), [find](const Arguments&) {
        const BookmarkInfo b = find();
        return wordBool(b.start == b.end);
    });
    t->defineGetOrCall(QStringLiteral("Range"), [context, find](const Arguments&) {
        const BookmarkInfo b = find();
        return Variant(makeRange(context, b.start, b.end));
    });
    t->defineMethod(QStringLiteral("Select"), [context, find](const Arguments&) {
        const BookmarkInfo b = find();
        // Selects exactly the bookmark's range; an empty bookmark gives a collapsed selection.
        context->model().setSelection(b.start, b.end);
        return Variant();
    });
    t->defineMethod(QStringLiteral("Delete"), [context, find](const Arguments&) {
        context->model().removeBookmark(find().name);
        return Variant();
    });
    return t;
}

automation::DispatchPtr makeCharacters(const ContextPtr& context)
{
    auto t = makeTable(QStringLiteral("Characters"));
    // Count is the text length plus the final paragraph mark, so an empty document has Count 1.
    t->defineProperty(QStringLiteral("Count"), [context](const Arguments&) { return Variant(context->model().length() + 1); });
    t->defineGetOrCall(QStringLiteral("Item"), [context](const Arguments& a) {
        const int index = requiredArgument(a, 0, QStringLiteral("Index")).toInt();
        DocumentModel& model = context->model();
        if (index < 1 || index > model.length() + 1)
            missingItem(QString::number(index));
        // The last item is the final paragraph mark, the one character even an empty document has.
        // The model neither selects nor removes that mark, so its range stands collapsed before it:
        // Select puts the caret at the end of the text, Delete removes nothing.
        if (index == model.length() + 1)
            return Variant(makeRange(context, model.length(), model.length()));
        // Item i spans positions i - 1 to i; for example, Item 1 is 0 to 1.
        return Variant(makeRange(context, index - 1, index));
    });
    return t;
}

automation::DispatchPtr makeSubdocuments(const ContextPtr& context)
{
    auto t = makeTable(QStringLiteral("Subdocuments"));
    t->defineProperty(QStringLiteral("Count"), [context](const Arguments&) {
        return Variant(static_cast<int>(context->model().subdocuments().size()));
    });
    // Expanded reads and writes the model's flag directly.
    t->defineProperty(
        QStringLiteral("Expanded"), [context](const Arguments&) { return wordBool(context->model().subdocumentsExpanded()); },
        [context](const Arguments&, const Variant& v) { context->model().setSubdocumentsExpanded(v.toBool()); });
    t->defineMethod(QStringLiteral("AddFromRange"), [context](const Arguments& a) {
        // The range is required, and only its Start and End are used.
        const auto [s, e] = spanOf(requiredArgument(a, 0, QStringLiteral("Range")));
        context->model().addSubdocument(s, e);
        return Variant();
    });
    return t;
}

} // namespace word
