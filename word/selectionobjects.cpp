// Automation objects of the text: the window's selection, ranges, their font and the selection's find
// object with its replacement.
#include "word/documentcontext.h"
#include "word/membertable.h"

#include <QTextCursor>
#include <QTextDocument>

namespace word {

using automation::Arguments;
using automation::Variant;

namespace {

// What Word reports for a format that the range mixes.
constexpr int WordUndefined = 9999999;

// Mixed falls out of the switch to the undefined value; On and Off give Word's Boolean values.
Variant stateValue(FormatState state)
{
    switch (state) {
    case FormatState::On: return Variant(automation::WordTrue);
    case FormatState::Off: return Variant(automation::WordFalse);
    case FormatState::Mixed: break;
    }
    return Variant(WordUndefined);
}

// Moves the caret count steps from the selection's end (toEnd) or start: selection 5..9 moved 3
// toward the end gives 9 + 2 = 11, while a caret at 5 moved 2 back gives 3.
void collapseSelection(DocumentModel& model, bool toEnd, int count)
{
    int s = model.selectionStart();
    int e = model.selectionEnd();
    // Collapsing a selection counts as the first step of the move.
    int at = toEnd ? e : s;
    if (s != e)
        count -= 1;
    at += toEnd ? count : -count;
    model.setSelection(at, at);
}

// An on/off format of the font: read as Word's Boolean or its undefined value, put as a Boolean.
void defineOnOff(MemberTable& t, const QString& name, const ContextPtr& context, const Span& span,
                 FormatState (DocumentModel::*get)(int, int) const, void (DocumentModel::*set)(int, int, bool))
{
    // The span is read at each get and put, so the property follows whatever range or selection
    // the span describes at that moment.
    t.defineProperty(
        name,
        [context, span, get](const Arguments&) {
            const auto [s, e] = span();
            return stateValue((context->model().*get)(s, e));
        },
        [context, span, set](const Arguments&, const Variant& v) {
            const auto [s, e] = span();
            (context->model().*set)(s, e, v.toBool());
        });
}

} // namespace

automation::DispatchPtr makeFont(const ContextPtr& context, Span span)
{
    // The span itself is kept rather than its value, so one Font object keeps acting on its
    // owner's current extent.
    auto t = makeTable(QStringLiteral("Font"));
    defineOnOff(*t, QStringLiteral("Bold"), context, span, &DocumentModel::bold, &DocumentModel::setBold);
    defineOnOff(*t, QStringLiteral("Italic"), context, span, &DocumentModel::italic, &DocumentModel::setItalic);
    t->defineProperty(
        QStringLiteral("Size"),
        [context, span](const Arguments&) {
            const auto [s, e] = span();
            const std::optional<float> size = context->model().fontSize(s, e);
            // fontSize gives nothing when the size is mixed; that is reported as the undefined
            // value, as a float.
            return Variant(size ? *size : static_cast<float>(WordUndefined));
        },
        [context, span](const Arguments&, const Variant& v) {
            const auto [s, e] = span();
            context->model().setFontSize(s, e, v.toSingle());
        });
    return t;
}

automation::DispatchPtr makeRange(const ContextPtr& context, int start, int end)
{
    auto t = makeTable(QStringLiteral("Range"));
    // A cursor of the text engine, so that the range moves with edits as Word's ranges do.
    auto cursor = std::make_shared<QTextCursor>(context->model().document());
    // Anchor at start and position at end; a start after the end still works because the span
    // reads selectionStart and selectionEnd, which are ordered.
    cursor->setPosition(start);
    cursor->setPosition(end, QTextCursor::KeepAnchor);
    const Span span = [context, cursor] {
        context->model(); // a closed document refuses
        return std::pair{cursor->selectionStart(), cursor->selectionEnd()};
    };
    // Puts the cursor over s..e again after the text was replaced.
    const auto place = [cursor](int s, int e) {
        cursor->setPosition(s);
        cursor->setPosition(e, QTextCursor::KeepAnchor);
    };
    t->defineProperty(QStringLiteral("Start"), [span](const Arguments&) { return Variant(span().first); });
    t->defineProperty(QStringLiteral("End"), [span](const Arguments&) { return Variant(span().second); });
    t->defineProperty(
        QStringLiteral("Text"),
        [context, span](const Arguments&) {
            const auto [s, e] = span();
            return Variant(context->model().text(s, e));
        },
        [context, span, place](const Arguments&, const Variant& v) {
            const auto [s, e] = span();
            DocumentModel& model = context->model();
            const int before = model.length();
            model.replaceText(s, e, v.toString());
            // The end moves by the change in length so the range covers the new text: range 4..7
            // set to five characters grows the document by 2 and becomes 4..9.
            place(s, e + model.length() - before);
        });
    // Each access builds a Font over this range's span, so it moves with the range.
    t->defineGetOrCall(QStringLiteral("Font"), [context, span](const Arguments&) { return Variant(makeFont(context, span)); });
    t->defineMethod(QStringLiteral("Select"), [context, span](const Arguments&) {
        const auto [s, e] = span();
        context->model().setSelection(s, e);
        return Variant();
    });
    // An empty range deletes the character after it, so two calls on one character remove two.
    t->defineMethod(QStringLiteral("Delete"), [context, span](const Arguments&) {
        const auto [s, e] = span();
        DocumentModel& model = context->model();
        // An empty range at or after the document's end has nothing to delete and returns 0;
        // otherwise the call returns 1.
        if (s == e && s >= model.length())
            return Variant(0);
        model.replaceText(s, s == e ? s + 1 : e, QString());
        return Variant(1);
    });
    return t;
}

automation::DispatchPtr makeFind(const ContextPtr& context)
{
    auto t = makeTable(QStringLiteral("Find"));
    FindSettings* settings = &context->find; // lives in the context, which the lambdas keep alive
    t->defineProperty(
        QStringLiteral("Text"), [context, settings](const Arguments&) { return Variant(settings->text); },
        [context, settings](const Arguments&, const Variant& v) { settings->text = v.toString(); });
    // The Boolean settings read and written as Word's -1 and 0.
    const auto defineSwitch = [&](const QString& name, bool FindSettings::*member) {
        t->defineProperty(
            name, [context, settings, member](const Arguments&) { return wordBool(settings->*member); },
            [context, settings, member](const Arguments&, const Variant& v) { settings->*member = v.toBool(); });
    };
    defineSwitch(QStringLiteral("Forward"), &FindSettings::forward);
    defineSwitch(QStringLiteral("MatchCase"), &FindSettings::matchCase);
    defineSwitch(QStringLiteral("MatchWholeWord"), &FindSettings::matchWholeWord);
    t->defineProperty(
        QStringLiteral("Wrap"), [context, settings](const Arguments&) { return Variant(settings->wrap); },
        [context, settings](const Arguments&, const Variant& v) {
            const int wrap = v.toInt();
            // Only 0, 1 and 2 are taken; any other value throws and leaves the setting as it was.
            if (wrap < 0 || wrap > 2)
                throw automation::AutomationError(QStringLiteral("Érvénytelen Wrap érték: %1").arg(wrap));
            settings->wrap = wrap;
        });
    t->defineGetOrCall(QStringLiteral("Replacement"), [context, settings](const Arguments&) {
        // A new Replacement object at each access, but all of them share the one replacement text
        // in the settings.
        auto r = makeTable(QStringLiteral("Replacement"));
        r->defineProperty(
            QStringLiteral("Text"), [context, settings](const Arguments&) { return Variant(settings->replacement); },
            [context, settings](const Arguments&, const Variant& v) { settings->replacement = v.toString(); });
        return Variant(automation::DispatchPtr(r));
    });
    // Execute(FindText, MatchCase, MatchWholeWord, ..., Forward = 7th, Wrap = 8th, ..., ReplaceWith = 10th,
    // Replace = 11th); an argument given counts for this call only.
    t->defineMethod(QStringLiteral("Execute"), [context, settings](const Arguments& a) {
        DocumentModel& model = context->model();
        // Argument indexes are zero-based, one below Word's positions: FindText 0, MatchCase 1,
        // MatchWholeWord 2, Forward 6, Wrap 7, ReplaceWith 9, Replace 10; a missing text,
        // replacement, direction or wrap falls back to the stored setting.
        const QString what = a.has(0, QStringLiteral("FindText")) ? a.value(0, QStringLiteral("FindText")).toString() : settings->text;
        const QString with = a.has(9, QStringLiteral("ReplaceWith")) ? a.value(9, QStringLiteral("ReplaceWith")).toString()
                                                                      : settings->replacement;
        const bool forward = a.has(6, QStringLiteral("Forward")) ? a.value(6, QStringLiteral("Forward")).toBool() : settings->forward;
        const int wrap = a.has(7, QStringLiteral("Wrap")) ? a.value(7, QStringLiteral("Wrap")).toInt() : settings->wrap;
        // Replace 1 replaces the found match and 2 replaces all; other values only find.
        const int replace = a.value(10, QStringLiteral("Replace")).toInt();
        // Starts from the stored options so that an argument overrides only its own setting for
        // this call.
        FindOptions options = settings->options();
        if (a.has(1, QStringLiteral("MatchCase")))
            options.matchCase = a.value(1, QStringLiteral("MatchCase")).toBool();
        if (a.has(2, QStringLiteral("MatchWholeWord")))
            options.wholeWord = a.value(2, QStringLiteral("MatchWholeWord")).toBool();
        const int s = model.selectionStart();
        const int e = model.selectionEnd();
        if (replace == 2) {
            // A selection is searched inside; an insertion point searches on to the end, or the
            // whole document when the search wraps.
            const int from = s != e ? s : (wrap == 1 ? 0 : s);
            const int to = s != e ? e : model.length();
            // True when at least one place was replaced.
            return wordBool(model.replaceAll(what, with, from, to, options) > 0);
        }
        // A forward find starts after the selection so the selected match is not found again,
        // except with replace 1, which starts at the selection's start so that a selected match is
        // itself replaced; a backward find looks only before the selection.
        QList<std::pair<int, int>> matches = forward ? model.findAll(what, replace == 1 ? s : e, model.length(), options)
                                                     : model.findAll(what, 0, s, options);
        // Only wrap 1 searches the whole document again; wrap 0 and 2 give up here.
        if (matches.isEmpty() && wrap == 1)
            matches = model.findAll(what, 0, model.length(), options);
        if (matches.isEmpty())
            return wordBool(false);
        // The nearest match: the first after the start point going forward, the last before the
        // selection going back.
        const auto [ms, me] = forward ? matches.first() : matches.last();
        model.setSelection(ms, me);
        // The found match is selected, so setSelectedText puts the replacement over it.
        if (replace == 1)
            model.setSelectedText(with);
        return wordBool(true);
    });
    return t;
}

automation::DispatchPtr makeSelection(const ContextPtr& context)
{
    auto t = makeTable(QStringLiteral("Selection"));
    // Reads the model's selection at each call, so Start, End, Text and Font follow later
    // selection changes.
    const Span span = [context] {
        const DocumentModel& model = context->model();
        return std::pair{model.selectionStart(), model.selectionEnd()};
    };
    t->defineProperty(QStringLiteral("Start"), [span](const Arguments&) { return Variant(span().first); });
    t->defineProperty(QStringLiteral("End"), [span](const Arguments&) { return Variant(span().second); });
    t->defineProperty(
        QStringLiteral("Text"),
        [context, span](const Arguments&) {
            const auto [s, e] = span();
            return Variant(context->model().text(s, e));
        },
        [context](const Arguments&, const Variant& v) { context->model().setSelectedText(v.toString()); });
    // Range takes the selection as it is now; the Range then moves with edits on its own and not
    // with later selection changes.
    t->defineGetOrCall(QStringLiteral("Range"), [context, span](const Arguments&) {
        const auto [s, e] = span();
        return Variant(makeRange(context, s, e));
    });
    t->defineGetOrCall(QStringLiteral("Font"), [context, span](const Arguments&) { return Variant(makeFont(context, span)); });
    t->defineGetOrCall(QStringLiteral("Bookmarks"), [context](const Arguments&) {
        // Called first so that a closed document refuses before an object is made.
        context->model();
        return Variant(makeSelectionBookmarks(context));
    });
    t->defineGetOrCall(QStringLiteral("Find"), [context](const Arguments&) {
        context->model();
        return Variant(makeFind(context));
    });
    t->defineMethod(QStringLiteral("Move"), [context](const Arguments& a) {
        // Count is the second argument (index 1) and defaults to 1.
        const int count = a.has(1, QStringLiteral("Count")) ? a.value(1, QStringLiteral("Count")).toInt() : 1;
        // A negative count moves back from the selection's start by its size: Count -3 on a caret
        // at 10 gives 7.
        collapseSelection(context->model(), count >= 0, count >= 0 ? count : -count);
        // The call answers with the count asked for, as given.
        return Variant(count);
    });
    t->defineMethod(QStringLiteral("MoveLeft"), [context](const Arguments& a) {
        const int count = a.has(1, QStringLiteral("Count")) ? a.value(1, QStringLiteral("Count")).toInt() : 1;
        // Always toward the start; the count is passed on as given.
        collapseSelection(context->model(), false, count);
        return Variant(count);
    });
    t->defineMethod(QStringLiteral("Copy"), [context](const Arguments&) {
        // Copy, Cut and Paste hand straight to the model.
        context->model().copy();
        return Variant();
    });
    t->defineMethod(QStringLiteral("Cut"), [context](const Arguments&) {
        context->model().cut();
        return Variant();
    });
    t->defineMethod(QStringLiteral("Paste"), [context](const Arguments&) {
        context->model().paste();
        return Variant();
    });
    return t;
}

} // namespace word
