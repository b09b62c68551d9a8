// Clipboard and find of the document model: copies carry their bookmarks beside plain and rich text;
// find and replace understand Word's find codes.
#include "word/documentmodelstate.h"

#include "automation/variant.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QTextDocumentFragment>

#include <algorithm>

namespace word {

namespace {

// The bookmarks of a copy, relative to its start, with a token naming the copy in this process.
const QString BookmarkMimeType = QStringLiteral("application/x-lexaro-word-bookmarks");

// The last copy made in this process, kept whole: rich text through HTML would lose the section
// marks and other properties of the text.
struct LastCopy {
    // Counts the copies made in this process; each createMimeData raises it, so clipboard data
    // matches only the newest copy, and the first copy gets 1.
    quint64 token = 0;
    // The copied text whole, pasted in place of the clipboard's HTML when the clipboard still
    // holds this copy.
    QTextDocumentFragment fragment;
};

// One record for the whole process, shared by every model, made on first use.
LastCopy& lastCopy()
{
    static LastCopy copy;
    return copy;
}

QClipboard* clipboard()
{
    // The clipboard needs a QGuiApplication; under a plain core application this throws
    // AutomationError instead of reaching QGuiApplication::clipboard().
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw automation::AutomationError(QStringLiteral("A vágólap nem érhető el"));
    return QGuiApplication::clipboard();
}

// Word's find codes turned into the characters the text engine holds.
QString findPattern(const QString& what, bool replacement)
{
    // A "^" followed by a code becomes one character, and a "^" at the very end stays as it is.
    // For find, ^p and ^l become the separators the text engine holds. For a replacement they
    // become "\r" and "\v", which insertPlainText turns into a paragraph and a line break. ^b
    // counts only for find, so in a replacement it stays as typed. An unknown code keeps "^" and
    // its character as typed; "a^Pb" finds "a", a paragraph mark and "b".
    QString out;
    for (qsizetype i = 0; i < what.size(); ++i) {
        const QChar c = what[i];
        if (c != QLatin1Char('^') || i + 1 == what.size()) {
            out += c;
            continue;
        }
        const QChar code = what[++i].toLower();
        if (code == QLatin1Char('p'))
            out += replacement ? QChar(QLatin1Char('\r')) : QChar::ParagraphSeparator;
        else if (code == QLatin1Char('t'))
            out += QLatin1Char('\t');
        else if (code == QLatin1Char('l'))
            out += replacement ? QChar(QLatin1Char('\v')) : QChar::LineSeparator;
        else if (code == QLatin1Char('b') && !replacement)
            out += SectionBreakChar;
        else if (code == QLatin1Char('^'))
            out += QLatin1Char('^');
        else
            out += QLatin1Char('^') + what[i];
    }
    return out;
}

// A character of a word, for find's whole-word comparison.
bool isFindWordCharacter(QChar c)
{
    // Marks count as word characters, so a combining accent does not split a word.
    return c.isLetterOrNumber() || c.isMark();
}

QJsonObject carriedBy(const QMimeData* source)
{
    // A null source, or data that is missing or not JSON, gives an empty object, which the callers
    // read as nothing carried.
    return source ? QJsonDocument::fromJson(source->data(BookmarkMimeType)).object() : QJsonObject();
}

// Whether the bookmarks `carried` come with the last copy made in this process.
bool isLastCopy(const QJsonObject& carried)
{
    // Both the process id and the token must match, so a copy from another process, or an older
    // copy from this one, is treated as foreign.
    return !carried.isEmpty()
        && carried.value(QStringLiteral("process")).toInteger() == QCoreApplication::applicationPid()
        && carried.value(QStringLiteral("token")).toInteger() == static_cast<qint64>(lastCopy().token);
}

} // namespace

QMimeData* DocumentModel::createMimeData(int start, int end) const
{
    const auto [s, e] = d->clamp(start, end);
    QTextCursor cursor(d->doc);
    cursor.setPosition(s);
    cursor.setPosition(e, QTextCursor::KeepAnchor);
    const QTextDocumentFragment fragment(cursor);

    // Every call replaces the last copy, even one not meant for the clipboard, so mime data made
    // earlier no longer counts as the last copy.
    LastCopy& last = lastCopy();
    last.token += 1;
    last.fragment = fragment;

    QJsonArray marks;
    // Hidden ones are included, with offsets from s: copying from 10, a bookmark over [12, 15)
    // travels as 2 to 5.
    for (const BookmarkInfo& b : d->bookmarks.inside(s, e, true))
        marks.append(QJsonObject{{QStringLiteral("name"), b.name},
                                 {QStringLiteral("start"), b.start - s},
                                 {QStringLiteral("end"), b.end - s}});
    // Process and token name the copy; the document serial and revision let copiedRange tell
    // whether the document changed since; start and length locate the range.
    const QJsonObject carried{{QStringLiteral("process"), QCoreApplication::applicationPid()},
                              {QStringLiteral("token"), static_cast<qint64>(last.token)},
                              {QStringLiteral("document"), static_cast<qint64>(d->serial)},
                              {QStringLiteral("revision"), static_cast<qint64>(d->revision)},
                              {QStringLiteral("start"), s},
                              {QStringLiteral("length"), e - s},
                              {QStringLiteral("bookmarks"), marks}};

    // The caller owns the result; copy() hands it to the clipboard.
    auto* mime = new QMimeData;
    mime->setText(fragment.toPlainText());
    mime->setHtml(fragment.toHtml());
    mime->setData(BookmarkMimeType, QJsonDocument(carried).toJson(QJsonDocument::Compact));
    return mime;
}

void DocumentModel::insertMimeData(const QMimeData* source)
{
    // Go: a bookmark over the whole selection is dropped, as replaceText does.
    d->insertMimeData(source, State::WholeBookmarks::Go);
}

void DocumentModel::userPaste(const QMimeData* source)
{
    d->insertMimeData(source, State::WholeBookmarks::Stay);
}

void DocumentModel::State::insertMimeData(const QMimeData* source, WholeBookmarks whole)
{
    // Throws when the source holds neither plain text nor HTML.
    if (!source || (!source->hasText() && !source->hasHtml()))
        throw automation::AutomationError(QStringLiteral("A vágólapon nincs beilleszthető szöveg"));
    const QJsonObject carried = carriedBy(source);
    const LastCopy& last = lastCopy();
    const bool ours = isLastCopy(carried);

    // Taken before the edit, since replace moves the selection.
    const int s = selection.selectionStart();
    // The paste and the bookmarks it brings back make one undoable step.
    EditStep step(*this);
    // replace gives the number of positions inserted. The last copy's own fragment comes first,
    // then HTML, then plain text.
    const int length = replace(s, selection.selectionEnd(), [&](QTextCursor& c) {
        if (ours)
            c.insertFragment(last.fragment);
        else if (source->hasHtml())
            c.insertFragment(QTextDocumentFragment::fromHtml(source->html()));
        else
            State::insertPlainText(c, source->text());
    }, whole);
    // Bookmarks come back only where the pasted text is the copied one, position for position; a name
    // the document still holds (a copy, not a cut) stays where it is.
    if (!carried.isEmpty() && carried.value(QStringLiteral("length")).toInt() == length) {
        // Offsets must lie inside the pasted text and names must be valid and new. With s = 40, a
        // carried bookmark 2 to 5 is set over [42, 45).
        for (const QJsonValue& v : carried.value(QStringLiteral("bookmarks")).toArray()) {
            const QJsonObject b = v.toObject();
            const QString name = b.value(QStringLiteral("name")).toString();
            const int bs = b.value(QStringLiteral("start")).toInt();
            const int be = b.value(QStringLiteral("end")).toInt();
            if (isValidBookmarkName(name) && !bookmarks.contains(name) && 0 <= bs && bs <= be && be <= length)
                setBookmark(name, s + bs, s + be);
        }
    }
    // Collapses the selection after the pasted text.
    q->setSelection(s + length, s + length);
}

std::optional<std::pair<int, int>> DocumentModel::copiedRange(const QMimeData* source) const
{
    const QJsonObject carried = carriedBy(source);
    // All three must match: the newest copy, this document, and an unchanged revision. Any change
    // since the copy raises the revision, so nothing is returned.
    if (!isLastCopy(carried) || carried.value(QStringLiteral("document")).toInteger() != static_cast<qint64>(d->serial)
        || carried.value(QStringLiteral("revision")).toInteger() != static_cast<qint64>(d->revision))
        return std::nullopt;
    const int start = carried.value(QStringLiteral("start")).toInt();
    return std::pair{start, start + carried.value(QStringLiteral("length")).toInt()};
}

void DocumentModel::moveText(int start, int end, int to)
{
    const auto [s, e] = d->clamp(start, end);
    to = std::clamp(to, 0, length());
    // An empty range, or a target anywhere inside it including its ends, leaves everything as it
    // is.
    if (s == e || (to >= s && to <= e))
        return;
    QTextCursor cursor(d->doc);
    cursor.setPosition(s);
    cursor.setPosition(e, QTextCursor::KeepAnchor);
    const QTextDocumentFragment fragment(cursor);
    // Collected before the removal so that they can be set again at the target.
    const QList<BookmarkInfo> carried = d->bookmarks.inside(s, e, true);

    // As a cut and a paste that carry the bookmarks, but the clipboard is left alone.
    EditStep step(*d);
    for (const BookmarkInfo& b : carried)
        d->removeBookmark(b.name);
    d->replace(s, e, [](QTextCursor&) {});
    // Removing the text shifts a later target back: s = 10, e = 15, to = 30 gives at = 25, while
    // to = 5 stays 5.
    const int at = to > e ? to - (e - s) : to;
    const int placed = d->replace(at, at, [&](QTextCursor& c) { c.insertFragment(fragment); });
    // Only bookmarks that fit inside the placed text come back, at the same offsets.
    for (const BookmarkInfo& b : carried)
        if (b.end - s <= placed)
            d->setBookmark(b.name, at + b.start - s, at + b.end - s);
    setSelection(at, at + placed);
}

void DocumentModel::copy() const
{
    // An empty selection leaves the clipboard untouched.
    if (selectionStart() == selectionEnd())
        return;
    clipboard()->setMimeData(createMimeData(selectionStart(), selectionEnd()));
}

void DocumentModel::cut()
{
    const int s = selectionStart();
    const int e = selectionEnd();
    if (s == e)
        return;
    // The copy is made before the edit, so the bookmarks travel in its mime data; they are then
    // removed outright rather than left to replace's rules.
    copy();
    EditStep step(*d);
    for (const BookmarkInfo& b : d->bookmarks.inside(s, e, true))
        d->removeBookmark(b.name);
    d->replace(s, e, [](QTextCursor&) {});
    setSelection(s, s);
}

void DocumentModel::paste()
{
    insertMimeData(clipboard()->mimeData());
}

QList<std::pair<int, int>> DocumentModel::findAll(const QString& what, int start, int end, FindOptions options) const
{
    // Only an empty request throws; a lone "^" is searched as itself.
    const QString pattern = findPattern(what, false);
    if (pattern.isEmpty())
        throw automation::AutomationError(QStringLiteral("A keresendő szöveg üres"));
    const auto [s, e] = d->clamp(start, end);
    QTextCursor cursor(d->doc);
    cursor.setPosition(s);
    cursor.setPosition(e, QTextCursor::KeepAnchor);
    // selectedText shows paragraph marks as QChar::ParagraphSeparator, the same character
    // findPattern produces for ^p.
    QString text = cursor.selectedText();
    // Read one position at a time so that each index in text is exactly the offset from s.
    if (text.size() != e - s) { // frame marks of tables are left out of selectedText
        text.clear();
        for (int p = s; p < e; ++p)
            text += d->doc->characterAt(p);
    }
    const Qt::CaseSensitivity cs = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // As in Word, whole words count only for a text that is one word; for any other (a find code, a
    // blank, punctuation) the option is left out.
    const bool wholeWord = options.wholeWord && std::all_of(pattern.begin(), pattern.end(), isFindWordCharacter);
    QList<std::pair<int, int>> matches;
    // After a match the search goes on past it, so matches never overlap: "aa" in "aaaa" is found
    // at 0 and 2. A candidate that whole-word rejects moves the search on by one position only.
    for (qsizetype at = text.indexOf(pattern, 0, cs); at >= 0; at = text.indexOf(pattern, at + 1, cs)) {
        const int ms = s + static_cast<int>(at);
        const int me = s + static_cast<int>(at + pattern.size());
        // The neighbours are read from the document, so characters outside [start, end) can also
        // reject a match.
        if (wholeWord && ((ms > 0 && isFindWordCharacter(d->doc->characterAt(ms - 1)))
                          || (me < length() && isFindWordCharacter(d->doc->characterAt(me)))))
            continue;
        matches.push_back({ms, me});
        at += pattern.size() - 1;
    }
    return matches;
}

int DocumentModel::replaceAll(const QString& what, const QString& with, int start, int end, FindOptions options)
{
    const QList<std::pair<int, int>> matches = findAll(what, start, end, options);
    if (matches.isEmpty())
        return 0;
    const QString replacement = findPattern(with, true);
    EditStep step(*d);
    // Replaces from the last match backwards, so the positions of the earlier matches stay valid.
    for (auto it = matches.crbegin(); it != matches.crend(); ++it)
        d->replace(it->first, it->second, [&](QTextCursor& c) { State::insertPlainText(c, replacement); },
                   State::WholeBookmarks::Stay);
    // The count of matches found, which is also the number replaced.
    return static_cast<int>(matches.size());
}

} // namespace word
