// The document model: text edits under Word's bookmark rules, character formats, undo steps, the saved
// flag, settings, subdocuments and the window's selection.
#include "word/documentmodelstate.h"

#include "automation/variant.h"
#include "word/documentfile.h"

#include <QAbstractUndoItem>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace word {

namespace {

// An undo item that runs two functions; the model's bookmark and subdocument changes use it.
class StepUndoItem : public QAbstractUndoItem {
public:
    StepUndoItem(std::function<void()> undo, std::function<void()> redo)
        : m_undo(std::move(undo)), m_redo(std::move(redo))
    {
    }
    void undo() override { m_undo(); }
    void redo() override { m_redo(); }

private:
    std::function<void()> m_undo;
    std::function<void()> m_redo;
};

quint64 nextSerial()
{
    static quint64 last = 0;
    return ++last;
}

[[noreturn]] void fail(const QString& message)
{
    throw automation::AutomationError(message);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// State

DocumentModel::State::State(DocumentModel* model) : q(model), serial(nextSerial()) {}

DocumentModel::State::~State()
{
    // The cursors of the bookmarks and subdocuments must go before their document.
    bookmarks.clear();
    subdocuments.clear();
    selection = QTextCursor();
    delete doc;
}

void DocumentModel::State::attach(QTextDocument* document)
{
    doc = document;
    doc->setParent(nullptr);
    ownTextChange = false;
    reported = false;
    QObject::connect(doc, &QTextDocument::contentsChange, q, [this](int position, int removed, int added) {
        if (!ownTextChange)
            engineChanged(position, removed, added);
    });
    // Sent after every outermost edit and undo, once its change is reported.
    QObject::connect(doc, &QTextDocument::contentsChanged, q, [this] {
        settleBookmarks();
        ownTextChange = false;
        changed();
    });
    // A step now stands in the undo list, whoever made it: the record's next step joins it.
    QObject::connect(doc, &QTextDocument::undoCommandAdded, q, [this] {
        if (recordDepth > 0)
            recordJoins = true;
    });
    selection = QTextCursor(doc);
    settleBookmarks();
}

void DocumentModel::State::settleBookmarks()
{
    // The text engine reports its changes only to a document with a layout, and a layout needs the
    // graphical application: until both are there, the bookmarks stay on their text cursors.
    if (!reported) {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            return;
        doc->documentLayout();
        // Without a view there is no width to lay the text out for: a null page size keeps the
        // layout from working at every edit. A view sets its own width.
        if (!doc->pageSize().isValid())
            doc->setPageSize(QSizeF(0, 0));
        reported = true;
    }
    bookmarks.settle();
}

void DocumentModel::State::textReplaced(int position, int removed, int added)
{
    bookmarks.replaced(position, removed, added);
    ownTextChange = true;
}

void DocumentModel::State::engineChanged(int position, int removed, int added)
{
    const std::shared_ptr<UserStep> step = std::move(userStep);
    followTypedOver(position, removed, added, step != nullptr);
    if (!step) {
        bookmarks.changed(position, removed, added);
        return;
    }
    // The bookmarks as they stand before the change: those lying wholly inside removed text go with it,
    // except the one whose whole text was typed over, which spans the new text.
    const int last = position + removed;
    std::vector<BookmarkInfo> kept;
    for (const BookmarkInfo& b : bookmarks.touching(position, last)) {
        step->before.push_back(b);
        if (removed > 0 && b.start >= position && b.end <= last && b.start < b.end) {
            if (step->replaced && step->replaced->first == b.start && step->replaced->second == b.end)
                kept.push_back(b);
            else
                step->removed.push_back(b.name);
            bookmarks.remove(b.name);
        }
    }
    // A user's edit is a change of text even where it keeps the length.
    bookmarks.replaced(position, removed, added);
    // The text engine may report more than the range typed over; the new text is as much longer as the
    // document grew.
    for (const BookmarkInfo& b : kept) {
        bookmarks.set(doc, b.name, b.start, b.end + added - removed);
        step->kept.push_back(b.name);
    }
}

void DocumentModel::State::followTypedOver(int position, int removed, int added, bool byUser)
{
    if (typingOn || typedOver.at < 0)
        return;
    // Backspace at the end of the text typed over takes it back; typing on there still joins it.
    if (byUser && added == 0 && position + removed == typedOver.at && position > typedOver.start) {
        typedOver.at = position;
        return;
    }
    typedOver = TypedOver();
}

void DocumentModel::State::changed()
{
    ++revision;
    if (saved) {
        saved = false;
        emit q->savedChanged(false);
    }
}

void DocumentModel::State::record(std::vector<Change> changes)
{
    if (changes.empty())
        return;
    auto shared = std::make_shared<std::vector<Change>>(std::move(changes));
    record(
        [this, shared] {
            for (auto it = shared->rbegin(); it != shared->rend(); ++it)
                if (it->onUndo)
                    applyBookmark(it->name, it->before);
        },
        [this, shared] {
            for (const Change& c : *shared)
                if (c.onRedo)
                    applyBookmark(c.name, c.after);
        });
}

void DocumentModel::State::record(std::function<void()> undo, std::function<void()> redo)
{
    if (!doc->isUndoRedoEnabled())
        return;
    // An undo or redo in the middle of a record moves the undo list: what the record made later is a
    // step of its own rather than a part of the step now on top.
    doc->appendUndoItem(new StepUndoItem(
        [this, undo = std::move(undo)] {
            undo();
            recordJoins = false;
            changed();
        },
        [this, redo = std::move(redo)] {
            redo();
            recordJoins = false;
            changed();
        }));
}

void DocumentModel::State::applyBookmark(const QString& name, const std::optional<std::pair<int, int>>& range)
{
    if (range) {
        const auto [s, e] = clamp(range->first, range->second);
        bookmarks.set(doc, name, s, e);
    } else {
        bookmarks.remove(name);
    }
}

std::pair<int, int> DocumentModel::State::clamp(int start, int end) const
{
    const int last = doc->characterCount() - 1;
    start = std::clamp(start, 0, last);
    end = std::clamp(end, 0, last);
    if (start > end)
        std::swap(start, end);
    return {start, end};
}

QTextCharFormat DocumentModel::State::insertionFormat(const QTextCursor& cursor)
{
    QTextCharFormat format = cursor.charFormat();
    format.clearProperty(SectionBreakProperty);
    format.clearProperty(ObjectProperty);
    format.clearProperty(QTextFormat::ObjectType);
    return format;
}

QTextCharFormat DocumentModel::State::formatAt(int position) const
{
    // A cursor reports the character before it, at a paragraph's start the one after it: one behind
    // the character does, unless that character ends a paragraph or opens or closes a table's frame
    // (the text engine's marks U+FDD0 and U+FDD1).
    QTextCursor c(doc);
    c.setPosition(position);
    const char16_t ch = doc->characterAt(position).unicode();
    if (position + 1 < doc->characterCount() && ch != QChar::ParagraphSeparator && ch != 0xFDD0 && ch != 0xFDD1)
        c.setPosition(position + 1);
    return insertionFormat(c);
}

const QTextCharFormat* DocumentModel::State::typingFormatAt(int s, int e) const
{
    const bool waiting = typingAt >= 0 && s == e && s == typingAt && !selection.hasSelection()
        && selection.position() == typingAt;
    return waiting ? &typingFormat : nullptr;
}

void DocumentModel::State::insertPlainText(QTextCursor& cursor, const QString& text)
{
    const QTextCharFormat format = insertionFormat(cursor);
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    t.replace(QLatin1Char('\v'), QChar::LineSeparator);
    const QStringList paragraphs = t.split(QLatin1Char('\r'));
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        if (!paragraphs[i].isEmpty())
            cursor.insertText(paragraphs[i], format);
    }
}

int DocumentModel::State::replace(int start, int end, const Inserter& insert, WholeBookmarks whole)
{
    const auto [s, e] = clamp(start, end);
    EditStep step(*this);
    typedOver = TypedOver();

    // Bookmarks wholly inside a replaced range go with their text; the others that meet the range
    // are put where BookmarkTable::moved says once the text engine has moved them: one that holds
    // the range, as one whose whole text it is and that stays, spans the new text.
    std::vector<Change> before;
    std::vector<BookmarkInfo> kept;
    for (const BookmarkInfo& b : bookmarks.touching(s, e)) {
        const bool stays = whole == WholeBookmarks::Stay && b.start == s && b.end == e;
        if (s < e && b.start >= s && b.end <= e && b.start < b.end && !stays) {
            before.push_back({b.name, std::pair{b.start, b.end}, std::nullopt, true, true});
            bookmarks.remove(b.name);
        } else {
            before.push_back({b.name, std::pair{b.start, b.end}, std::nullopt, true, false});
            kept.push_back(b);
        }
    }
    record(std::move(before));

    // The new text takes the format of the first character it replaces, as Word's does.
    const QTextCharFormat first = s < e ? formatAt(s) : QTextCharFormat();
    QTextCursor cursor(doc);
    cursor.setPosition(s);
    cursor.setPosition(e, QTextCursor::KeepAnchor);
    if (s < e) {
        cursor.removeSelectedText();
        cursor.setCharFormat(first);
    }
    insert(cursor);
    const int length = cursor.position() - s;
    // The bookmarks away from the range move by plain arithmetic, at undo and redo too. The item also
    // keeps the text engine from joining later typing to this step, whose change the model would then
    // take wholly for its own.
    if (s < e || length > 0) {
        textReplaced(s, e - s, length);
        record([this, s = s, e = e, length] { textReplaced(s, length, e - s); },
               [this, s = s, e = e, length] { textReplaced(s, e - s, length); });
    }

    std::vector<Change> after;
    for (const BookmarkInfo& b : kept) {
        const auto [ns, ne] = BookmarkTable::moved(b.start, b.end, s, e - s, length);
        const std::optional<BookmarkInfo> now = bookmarks.find(b.name);
        if (now && (now->start != ns || now->end != ne))
            bookmarks.set(doc, b.name, ns, ne);
        after.push_back({b.name, std::nullopt, std::pair{ns, ne}, false, true});
    }
    record(std::move(after));
    changed();
    return length;
}

void DocumentModel::State::setBookmark(const QString& name, int start, int end)
{
    const auto [s, e] = clamp(start, end);
    typedOver = TypedOver();
    const std::optional<BookmarkInfo> old = bookmarks.find(name);
    std::optional<std::pair<int, int>> oldRange;
    if (old)
        oldRange = std::pair{old->start, old->end};
    // A bookmark renamed only in letter case is one bookmark: undo gives back the old one.
    std::vector<Change> changes;
    if (old && old->name != name)
        changes.push_back({old->name, oldRange, std::nullopt});
    changes.push_back({name, old && old->name == name ? oldRange : std::nullopt, std::pair{s, e}});
    bookmarks.remove(name);
    bookmarks.set(doc, name, s, e);
    record(std::move(changes));
    changed();
}

void DocumentModel::State::removeBookmark(const QString& name)
{
    const std::optional<BookmarkInfo> old = bookmarks.find(name);
    if (!old)
        return;
    typedOver = TypedOver();
    bookmarks.remove(name);
    record({{old->name, std::pair{old->start, old->end}, std::nullopt}});
    changed();
}

// ---------------------------------------------------------------------------------------------------
// Edit steps

EditStep::EditStep(DocumentModel::State& state) : m_state(state), m_cursor(state.doc)
{
    const bool outermost = state.openSteps++ == 0;
    if (outermost && state.recordDepth > 0 && state.recordJoins)
        m_cursor.joinPreviousEditBlock();
    else
        m_cursor.beginEditBlock();
}

EditStep::~EditStep()
{
    m_cursor.endEditBlock();
    --m_state.openSteps;
}

// ---------------------------------------------------------------------------------------------------
// Text

DocumentModel::DocumentModel(QObject* parent) : QObject(parent), d(std::make_unique<State>(this))
{
    auto* doc = new QTextDocument;
    doc->setDefaultFont(QFont(QStringLiteral("Times New Roman"), 12));
    d->attach(doc);
}

DocumentModel::~DocumentModel() = default;

QTextDocument* DocumentModel::document() const
{
    return d->doc;
}

int DocumentModel::length() const
{
    return d->doc->characterCount() - 1;
}

QString DocumentModel::text(int start, int end) const
{
    const auto [s, e] = d->clamp(start, end);
    QTextCursor cursor(d->doc);
    cursor.setPosition(s);
    cursor.setPosition(e, QTextCursor::KeepAnchor);
    QString t = cursor.selectedText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\r'));
    t.replace(QChar::LineSeparator, QLatin1Char('\v'));
    return t;
}

QString DocumentModel::text() const
{
    return text(0, length());
}

void DocumentModel::replaceText(int start, int end, const QString& text)
{
    d->replace(start, end, [&](QTextCursor& c) { State::insertPlainText(c, text); });
}

void DocumentModel::correctText(int start, int end, const QString& text)
{
    const std::pair<int, int> word = d->clamp(start, end);
    const int s = word.first;
    const int e = word.second;
    const QString old = this->text(s, e);
    const qsizetype shorter = std::min(old.size(), text.size());
    qsizetype head = 0;
    while (head < shorter && old[head] == text[head])
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && old[old.size() - 1 - tail] == text[text.size() - 1 - tail])
        ++tail;
    const int from = s + static_cast<int>(head);
    const int to = e - static_cast<int>(tail);
    const QString middle = text.mid(head, text.size() - head - tail);
    if (from == to && middle.isEmpty())
        return;

    // Where each bookmark meeting the word goes: ends at the word's edges and outside it keep their
    // places in the text; a start inside the word goes to its start and an end inside it to its end, so
    // that a field the word runs into holds the whole corrected word, never a part of it.
    const int delta = static_cast<int>(middle.size()) - (to - from);
    const auto place = [&](int p, bool isEnd) {
        if (p <= s)
            return p;
        if (p >= e)
            return p + delta;
        return isEnd ? e + delta : s;
    };
    std::vector<BookmarkInfo> placed;
    for (BookmarkInfo b : d->bookmarks.touching(s, e)) {
        const bool empty = b.start == b.end;
        b.start = place(b.start, false);
        b.end = empty ? b.start : place(b.end, true);
        placed.push_back(b);
    }
    EditStep step(*d);
    d->replace(from, to, [&](QTextCursor& c) { State::insertPlainText(c, middle); });
    for (const BookmarkInfo& b : placed) {
        const std::optional<BookmarkInfo> now = d->bookmarks.find(b.name);
        if (!now || now->start != b.start || now->end != b.end)
            d->setBookmark(b.name, b.start, b.end);
    }
}

void DocumentModel::insertSectionBreak(int position, const QVariant& value)
{
    d->replace(position, position, [&](QTextCursor& c) {
        QTextCharFormat format = State::insertionFormat(c);
        format.setProperty(SectionBreakProperty, value);
        c.insertText(QString(SectionBreakChar), format);
    });
}

void DocumentModel::clear()
{
    d->typingAt = -1;
    d->typedOver = State::TypedOver();
    d->recordJoins = false;
    d->bookmarks.clear();
    d->subdocuments.clear();
    d->subdocumentsExpanded = false;
    d->settings = DocumentSettings();
    d->origin.reset();
    d->doc->clear();
    d->doc->clearUndoRedoStacks();
    setSaved(true);
    emit contentReplaced();
    emit selectionChanged();
}

void DocumentModel::takeContentFrom(DocumentModel& source)
{
    if (&source == this)
        return;
    QObject::disconnect(d->doc, nullptr, this, nullptr);
    QObject::disconnect(source.d->doc, nullptr, &source, nullptr);
    std::swap(d->doc, source.d->doc);
    d->bookmarks.swap(source.d->bookmarks);
    std::swap(d->subdocuments, source.d->subdocuments);
    std::swap(d->subdocumentsExpanded, source.d->subdocumentsExpanded);
    std::swap(d->settings, source.d->settings);
    std::swap(d->origin, source.d->origin);
    std::swap(d->path, source.d->path);
    // The undo items of each document speak of its former model.
    d->doc->clearUndoRedoStacks();
    source.d->doc->clearUndoRedoStacks();
    d->recordJoins = false;
    d->typedOver = State::TypedOver();
    d->attach(d->doc);
    source.d->attach(source.d->doc);
    source.clear();
    source.d->path.clear();
    setSaved(true);
    emit contentReplaced();
    emit selectionChanged();
}

// ---------------------------------------------------------------------------------------------------
// Character formats

namespace {

// Calls `visit` with the format of every piece of text in [s, e) until it returns false; an empty range
// visits the format that typing at s would take, with the format waiting for it (`typing`) merged in.
void forEachFormat(QTextDocument* doc, int s, int e, const QTextCharFormat* typing,
                   const std::function<bool(const QTextCharFormat&)>& visit)
{
    if (s == e) {
        // As typing takes it, and Word: the preceding character's format, at a paragraph's start the
        // following one's.
        QTextCursor c(doc);
        c.setPosition(s);
        QTextCharFormat format = c.charFormat();
        if (typing)
            format.merge(*typing);
        visit(format);
        return;
    }
    for (QTextBlock block = doc->findBlock(s); block.isValid() && block.position() < e; block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.position() + f.length() <= s || f.position() >= e)
                continue;
            if (!visit(f.charFormat()))
                return;
        }
    }
}

template<typename Value>
std::optional<Value> common(QTextDocument* doc, int s, int e, const QTextCharFormat* typing,
                            const std::function<Value(const QTextCharFormat&)>& get)
{
    std::optional<Value> value;
    bool mixed = false;
    forEachFormat(doc, s, e, typing, [&](const QTextCharFormat& f) {
        const Value v = get(f);
        if (value && *value != v) {
            mixed = true;
            return false;
        }
        value = v;
        return true;
    });
    if (mixed)
        return std::nullopt;
    return value;
}

FormatState stateOf(const std::optional<bool>& value)
{
    if (!value)
        return FormatState::Mixed;
    return *value ? FormatState::On : FormatState::Off;
}

} // namespace

FormatState DocumentModel::bold(int start, int end) const
{
    const auto [s, e] = d->clamp(start, end);
    return stateOf(common<bool>(d->doc, s, e, d->typingFormatAt(s, e), [](const QTextCharFormat& f) { return f.fontWeight() >= QFont::DemiBold; }));
}

FormatState DocumentModel::italic(int start, int end) const
{
    const auto [s, e] = d->clamp(start, end);
    return stateOf(common<bool>(d->doc, s, e, d->typingFormatAt(s, e), [](const QTextCharFormat& f) { return f.fontItalic(); }));
}

FormatState DocumentModel::underline(int start, int end) const
{
    const auto [s, e] = d->clamp(start, end);
    return stateOf(common<bool>(d->doc, s, e, d->typingFormatAt(s, e), [](const QTextCharFormat& f) { return f.fontUnderline(); }));
}

std::optional<float> DocumentModel::fontSize(int start, int end) const
{
    const auto [s, e] = d->clamp(start, end);
    const float fallback = static_cast<float>(d->doc->defaultFont().pointSizeF());
    return common<float>(d->doc, s, e, d->typingFormatAt(s, e), [fallback](const QTextCharFormat& f) {
        const double size = f.fontPointSize();
        return size > 0 ? static_cast<float>(size) : fallback;
    });
}

std::optional<QString> DocumentModel::fontName(int start, int end) const
{
    const auto [s, e] = d->clamp(start, end);
    const QString fallback = d->doc->defaultFont().family();
    return common<QString>(d->doc, s, e, d->typingFormatAt(s, e), [&fallback](const QTextCharFormat& f) {
        const QStringList families = f.fontFamilies().toStringList();
        return families.isEmpty() ? fallback : families.first();
    });
}

void DocumentModel::State::mergeFormat(int start, int end, const QTextCharFormat& format)
{
    const auto [s, e] = clamp(start, end);
    if (s == e && selection.position() == s && !selection.hasSelection()) {
        // Only a caret: the format waits for the text typed next there, as in Word.
        if (typingAt != s)
            typingFormat = QTextCharFormat();
        typingFormat.merge(format);
        typingAt = s;
        emit q->typingFormatChanged();
        return;
    }
    // A change of formats alone: the text engine reports it as text replaced by as much text.
    ownTextChange = true;
    QTextCursor c(doc);
    c.setPosition(s);
    c.setPosition(e, QTextCursor::KeepAnchor);
    c.mergeCharFormat(format);
}

void DocumentModel::setBold(int start, int end, bool on)
{
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    d->mergeFormat(start, end, f);
}

void DocumentModel::setItalic(int start, int end, bool on)
{
    QTextCharFormat f;
    f.setFontItalic(on);
    d->mergeFormat(start, end, f);
}

void DocumentModel::setUnderline(int start, int end, bool on)
{
    QTextCharFormat f;
    f.setFontUnderline(on);
    d->mergeFormat(start, end, f);
}

void DocumentModel::setFontSize(int start, int end, float points)
{
    if (!(points >= 1.0f && points <= 1638.0f))
        fail(QStringLiteral("A betűméret 1 és 1638 pont között lehet: %1").arg(points));
    QTextCharFormat f;
    f.setFontPointSize(points);
    d->mergeFormat(start, end, f);
}

void DocumentModel::setFontName(int start, int end, const QString& name)
{
    if (name.trimmed().isEmpty())
        fail(QStringLiteral("A betűtípus neve nem lehet üres"));
    QTextCharFormat f;
    f.setFontFamilies(QStringList{name});
    d->mergeFormat(start, end, f);
}

// ---------------------------------------------------------------------------------------------------
// Bookmarks

bool DocumentModel::hasBookmark(const QString& name) const
{
    return d->bookmarks.contains(name);
}

std::optional<BookmarkInfo> DocumentModel::bookmark(const QString& name) const
{
    return d->bookmarks.find(name);
}

QList<BookmarkInfo> DocumentModel::bookmarks(bool includeHidden) const
{
    return d->bookmarks.all(includeHidden);
}

QList<BookmarkInfo> DocumentModel::bookmarksInRange(int start, int end, bool includeHidden) const
{
    const auto [s, e] = d->clamp(start, end);
    return d->bookmarks.inside(s, e, includeHidden);
}

bool DocumentModel::isValidBookmarkName(const QString& name)
{
    if (name.isEmpty() || name.size() > 40)
        return false;
    if (!name.front().isLetter() && name.front() != QLatin1Char('_'))
        return false;
    return std::all_of(name.begin(), name.end(),
                       [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); });
}

void DocumentModel::addBookmark(const QString& name, int start, int end)
{
    if (!isValidBookmarkName(name))
        fail(QStringLiteral("Érvénytelen könyvjelzőnév: \"%1\"").arg(name));
    EditStep step(*d);
    d->setBookmark(name, start, end);
}

void DocumentModel::removeBookmark(const QString& name)
{
    if (!d->bookmarks.contains(name))
        fail(QStringLiteral("A kért elem nem található a gyűjteményben: %1").arg(name));
    EditStep step(*d);
    d->removeBookmark(name);
}

// ---------------------------------------------------------------------------------------------------
// Selection

int DocumentModel::selectionStart() const
{
    return d->selection.selectionStart();
}

int DocumentModel::selectionEnd() const
{
    return d->selection.selectionEnd();
}

void DocumentModel::setSelection(int start, int end)
{
    const auto [s, e] = d->clamp(start, end);
    if (d->selection.anchor() == s && d->selection.position() == e)
        return;
    d->selection.setPosition(s);
    d->selection.setPosition(e, QTextCursor::KeepAnchor);
    d->typingAt = -1;
    // The caret that leaves the end of text typed over a field ends the typing into it.
    if (s != e || s != d->typedOver.at)
        d->typedOver = State::TypedOver();
    emit selectionChanged();
}

QTextCharFormat DocumentModel::typingFormat() const
{
    const QTextCharFormat* waiting = d->typingFormatAt(selectionStart(), selectionEnd());
    return waiting ? *waiting : QTextCharFormat();
}

void DocumentModel::userEdit(int start, int end, const std::function<void()>& edit)
{
    d->userEdit(start, end, edit, false);
}

void DocumentModel::userReplace(int start, int end, const std::function<void()>& edit)
{
    d->userEdit(start, end, edit, true);
}

void DocumentModel::State::userEdit(int start, int end, const std::function<void()>& edit, bool replaces)
{
    if (start > end || bookmarks.touching(start, end).empty()) {
        edit();
        return;
    }
    auto step = std::make_shared<UserStep>();
    if (replaces && start < end)
        step->replaced = std::pair{start, end};
    const int before = doc->characterCount();
    {
        EditStep block(*this);
        // First in the step: undo runs it once the text is back, redo before the text engine redoes
        // the edit, whose report then moves the remaining bookmarks by the model's rule.
        record(
            [this, step] {
                for (const BookmarkInfo& b : step->before)
                    applyBookmark(b.name, std::pair{b.start, b.end});
            },
            [this, step] {
                for (const QString& name : step->removed)
                    bookmarks.remove(name);
            });
        userStep = step;
        edit();
    }
    userStep.reset();
    if (!step->kept.empty())
        typedOver = TypedOver{step->kept, start, end + doc->characterCount() - before};
}

void DocumentModel::userType(const std::function<void()>& edit)
{
    State::TypedOver& over = d->typedOver;
    const bool goesOn = over.at >= 0 && selectionStart() == over.at && selectionEnd() == over.at
        && std::all_of(over.names.begin(), over.names.end(), [&](const QString& name) {
               const std::optional<BookmarkInfo> b = d->bookmarks.find(name);
               return b && b->start == over.start && b->end == over.at;
           });
    if (!goesOn) {
        over = State::TypedOver();
        edit();
        return;
    }
    // Where the typed text lands: between a cursor that stays in front of it and one that moves on. The
    // caret's move may end the typing over before the edit returns: what it continues is kept here.
    const State::TypedOver was = over;
    QTextCursor front(d->doc);
    front.setPosition(was.at);
    front.setKeepPositionOnInsert(true);
    QTextCursor behind(d->doc);
    behind.setPosition(was.at);
    const int before = d->doc->characterCount();
    State::TypedOver now;
    {
        // One undoable step with the text it continues, whose last item puts the bookmarks over all of
        // it again at redo, after the text engine has put the text back.
        QTextCursor block(d->doc);
        block.joinPreviousEditBlock();
        d->typingOn = true;
        edit();
        const int typed = d->doc->characterCount() - before;
        if (typed > 0 && front.position() == was.at && behind.position() == was.at + typed
            && !text(was.at, was.at + typed).contains(QLatin1Char('\r'))) {
            now = State::TypedOver{was.names, was.start, was.at + typed};
            d->record([] {},
                      [this, now] {
                          for (const QString& name : now.names)
                              d->applyBookmark(name, std::pair{now.start, now.at});
                      });
        }
        block.endEditBlock();
        d->typingOn = false;
    }
    over = now;
    if (now.at < 0)
        return;
    for (const QString& name : now.names)
        d->bookmarks.set(d->doc, name, now.start, now.at);
    d->settleBookmarks();
}

void DocumentModel::setSelectedText(const QString& text)
{
    const int s = selectionStart();
    const int length = d->replace(s, selectionEnd(), [&](QTextCursor& c) { State::insertPlainText(c, text); });
    setSelection(s, s + length);
}

// ---------------------------------------------------------------------------------------------------
// Undo, saved flag, settings

void DocumentModel::undo()
{
    d->doc->undo();
}

bool DocumentModel::isUndoAvailable() const
{
    return d->doc->isUndoAvailable();
}

void DocumentModel::clearUndo()
{
    d->typedOver = State::TypedOver();
    d->doc->clearUndoRedoStacks();
    d->recordJoins = false;
}

void DocumentModel::beginUndoRecord()
{
    if (d->recordDepth++ == 0)
        d->recordJoins = false;
}

void DocumentModel::endUndoRecord()
{
    if (d->recordDepth > 0)
        --d->recordDepth;
}

bool DocumentModel::isRecordingUndo() const
{
    return d->recordDepth > 0;
}

bool DocumentModel::isSaved() const
{
    return d->saved;
}

void DocumentModel::setSaved(bool saved)
{
    if (d->saved == saved)
        return;
    d->saved = saved;
    emit savedChanged(saved);
}

quint64 DocumentModel::revision() const
{
    return d->revision;
}

DocumentSettings DocumentModel::settings() const
{
    return d->settings;
}

void DocumentModel::setSettings(const DocumentSettings& settings)
{
    if (d->settings == settings)
        return;
    d->settings = settings;
    d->changed();
}

std::shared_ptr<DocumentOrigin> DocumentModel::origin() const
{
    return d->origin;
}

void DocumentModel::setOrigin(std::shared_ptr<DocumentOrigin> origin)
{
    d->origin = std::move(origin);
}

QString DocumentModel::filePath() const
{
    return d->path;
}

void DocumentModel::setFilePath(const QString& path)
{
    d->path = path;
}

// ---------------------------------------------------------------------------------------------------
// Subdocuments

QList<SubdocumentRange> DocumentModel::subdocuments() const
{
    QList<SubdocumentRange> out;
    for (const State::Subdocument& s : d->subdocuments)
        out.push_back({s.start.position(), s.end.position()});
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
    return out;
}

void DocumentModel::addSubdocument(int start, int end)
{
    const auto [s, e] = d->clamp(start, end);
    if (s == e)
        fail(QStringLiteral("Üres tartományból nem hozható létre aldokumentum"));
    for (const State::Subdocument& sub : d->subdocuments)
        if (s < sub.end.position() && sub.start.position() < e)
            fail(QStringLiteral("A tartomány már aldokumentumhoz tartozik, nem hozható létre belőle új aldokumentum"));
    const auto add = [this, s = s, e = e] {
        State::Subdocument sub{QTextCursor(d->doc), QTextCursor(d->doc)};
        sub.start.setKeepPositionOnInsert(true);
        sub.start.setPosition(s);
        sub.end.setPosition(e);
        d->subdocuments.push_back(std::move(sub));
    };
    const auto remove = [this, s = s, e = e] {
        auto& subs = d->subdocuments;
        subs.erase(std::remove_if(subs.begin(), subs.end(),
                                  [&](const State::Subdocument& x) {
                                      return x.start.position() == s && x.end.position() == e;
                                  }),
                   subs.end());
    };
    EditStep step(*d);
    add();
    d->record(remove, add);
    d->changed();
}

bool DocumentModel::subdocumentsExpanded() const
{
    return d->subdocumentsExpanded;
}

void DocumentModel::setSubdocumentsExpanded(bool expanded)
{
    d->subdocumentsExpanded = expanded;
}

// ---------------------------------------------------------------------------------------------------
// Window

ViewSettings DocumentModel::viewSettings() const
{
    return d->view;
}

void DocumentModel::setViewSettings(const ViewSettings& settings)
{
    if (settings.zoomPercent < 10 || settings.zoomPercent > 500)
        fail(QStringLiteral("A nagyítás értéke 10 és 500 százalék között lehet: %1").arg(settings.zoomPercent));
    if (d->view == settings)
        return;
    d->view = settings;
    emit viewSettingsChanged();
}

} // namespace word
