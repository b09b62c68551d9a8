// The word processor's document model: text and formats in a QTextDocument, with bookmarks, section
// breaks, subdocuments, settings, the window's selection, clipboard, undo and the saved flag on top.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>

#include <functional>
#include <memory>
#include <optional>

class QMimeData;
class QTextDocument;

namespace word {

class DocumentOrigin;
class EditStep;

// How the model's text is held, for everyone who reads or builds it through document():
// - Positions count one per character of the QTextDocument, exactly as QTextCursor counts them: every
//   paragraph mark (block end) is one position, so is every section break. The document's final
//   paragraph mark cannot be selected or removed: ranges lie within [0, length()]. Tables are
//   QTextTable frames and add the frame marks QTextDocument gives them.
// - A paragraph mark is a QTextDocument block break; text() shows it as "\r".
// - A tab is '\t'; a manual line break is QChar::LineSeparator; a page break is the page-break
//   policy QTextFormat::PageBreak_AlwaysBefore in the block format of the paragraph that follows it.
// - A section break is the character SectionBreakChar whose char format carries SectionBreakProperty;
//   the property's value belongs to the file layer (for instance the index of the section's kept
//   properties). The character is reserved for section breaks; the find code "^b" matches it.
// - Character formats are plain QTextCharFormat values: bold = fontWeight QFont::Bold, italic =
//   fontItalic, underline = fontUnderline, size = fontPointSize (0 = the document's default font
//   size), font name = the first entry of fontFamilies (none = the default font).
// - Properties from FileLayerProperty upward, on any format, belong to the file layer; the model
//   leaves them alone and keeps them where the text goes.
// - Something the model does not show as text (a picture, a column break) is the character
//   QChar::ObjectReplacementCharacter whose char format carries ObjectProperty; its value (the raw
//   run) belongs to the file layer. Text the model inserts never takes it, nor SectionBreakProperty.
inline constexpr QChar SectionBreakChar = QChar(0x000C);
inline constexpr int SectionBreakProperty = QTextFormat::UserProperty + 1;
inline constexpr int FileLayerProperty = QTextFormat::UserProperty + 0x1000;
inline constexpr int ObjectProperty = FileLayerProperty + 2;

// A bookmark as listed: its name as it was given and its range [start, end) in positions.
struct BookmarkInfo {
    QString name;
    int start = 0;
    int end = 0;
    bool operator==(const BookmarkInfo&) const = default;
};

// One subdocument: the range [start, end) of the text that it spans.
struct SubdocumentRange {
    int start = 0;
    int end = 0;
    bool operator==(const SubdocumentRange&) const = default;
};

// How find compares (Word's MatchCase and MatchWholeWord): letters in their case only; a text of letters
// and digits only where it stands as a word of its own.
struct FindOptions {
    bool matchCase = false;
    bool wholeWord = false;
};

// Document settings that the file layer reads and writes (the settings part of a package).
struct DocumentSettings {
    QString attachedTemplate;        // full path of the attached template; empty = none
    bool updateStylesOnOpen = false; // styles are taken from the attached template when opened
    bool operator==(const DocumentSettings&) const = default;
};

// What the document's window shows; the view follows it, the file layer does not write it.
struct ViewSettings {
    int zoomPercent = 100;   // 10 to 500
    bool rulers = true;      // a ruler above the text
    bool showAll = false;    // paragraph marks, spaces, tabs and section breaks drawn
    bool scrollBars = true;  // the application's scroll-bar option, mirrored into every document
    bool operator==(const ViewSettings&) const = default;
};

// The formatting state of a range for one on/off format.
enum class FormatState { Off, On, Mixed };

// One document. Every change made through its members is one undoable step (inside an undo record, a
// part of the record's one step) and clears the saved flag; so is every edit the user makes in a view on
// document(). Bookmark names are matched without regard to case; names beginning with "_" are hidden
// (kept, but not listed unless asked for).
// Failing calls throw automation::AutomationError with a message for the user.
class DocumentModel : public QObject {
    Q_OBJECT
public:
    explicit DocumentModel(QObject* parent = nullptr);
    ~DocumentModel() override;

    // --- Text ---
    // The text engine's document; the file layer builds and reads the text through it.
    QTextDocument* document() const;
    // Number of positions before the final paragraph mark (QTextDocument::characterCount() - 1).
    int length() const;
    // Text of [start, end) with "\r" for paragraph marks (clamped to the document).
    QString text(int start, int end) const;
    // The whole text, as text(0, length()).
    QString text() const;
    // Replaces [start, end) by `text` ("\r" or "\n" start a new paragraph, "\v" is a line break):
    // bookmarks lying wholly inside a non-empty replaced range go, enclosing ones grow or shrink, the
    // ones only touching it keep their own text. Text that replaces a range takes the whole format of
    // the range's first character, as in Word; inserted text that of the character before it.
    void replaceText(int start, int end, const QString& text);
    // Replaces [start, end) by `text` as a correction: the beginning and the end the old and the new
    // text share stay where they are and only the differing middle is replaced. No bookmark goes: one
    // that holds part of the old text's inside spans the whole corrected text (a start inside the word
    // goes to its start, an end inside it to its end), so no part of the new word stays outside a
    // field it met; the others keep their own text. One undoable step.
    void correctText(int start, int end, const QString& text);
    // Inserts a section break at `position`, carrying `value` as its SectionBreakProperty.
    void insertSectionBreak(int position, const QVariant& value = QVariant(true));
    // Empties the document: no text, bookmarks, subdocuments, settings, origin or undo; saved.
    void clear();
    // Takes over everything `source` holds (text, bookmarks, subdocuments, settings, origin, file path)
    // and leaves `source` empty; the undo list is emptied and the document reads as saved. The file
    // layer reads into a fresh model and hands it over only when the whole file was read. document()
    // is another QTextDocument afterwards (contentReplaced tells the views).
    void takeContentFrom(DocumentModel& source);

    // --- Character formats of [start, end); an empty range reports the format at that position ---
    FormatState bold(int start, int end) const;
    FormatState italic(int start, int end) const;
    FormatState underline(int start, int end) const;
    // The size in points, single precision, or nothing when the range mixes sizes.
    std::optional<float> fontSize(int start, int end) const;
    // The font name, or nothing when the range mixes fonts.
    std::optional<QString> fontName(int start, int end) const;
    void setBold(int start, int end, bool on);
    void setItalic(int start, int end, bool on);
    void setUnderline(int start, int end, bool on);
    void setFontSize(int start, int end, float points);
    void setFontName(int start, int end, const QString& name);
    // A format set over an empty range at the caret waits there for the text typed next (the readers
    // above report it at the caret); this is it, or an empty format when none waits.
    QTextCharFormat typingFormat() const;

    // --- Bookmarks ---
    bool hasBookmark(const QString& name) const;
    // The bookmark of that name, hidden ones included.
    std::optional<BookmarkInfo> bookmark(const QString& name) const;
    // All bookmarks in document order: by start, and of those starting at one position the enclosing
    // (longer) one first.
    QList<BookmarkInfo> bookmarks(bool includeHidden = false) const;
    // The bookmarks lying wholly inside [start, end), in document order.
    QList<BookmarkInfo> bookmarksInRange(int start, int end, bool includeHidden = false) const;
    // Adds a bookmark over [start, end), replacing one of the same name; does not touch the selection.
    // Throws for a name Word would refuse (empty, longer than 40 characters, not starting with a
    // letter or "_", holding characters other than letters, digits and "_").
    void addBookmark(const QString& name, int start, int end);
    // Removes the bookmark; its text stays. Throws when there is none of that name.
    void removeBookmark(const QString& name);
    // Whether Word would accept `name` as a bookmark name.
    static bool isValidBookmarkName(const QString& name);

    // --- The window's selection ---
    int selectionStart() const;
    int selectionEnd() const;
    // Selects [start, end) (clamped); emits selectionChanged.
    void setSelection(int start, int end);
    // Replaces the selected text and selects exactly the new text.
    void setSelectedText(const QString& text);

    // --- Edits a user makes in a view through the text engine ---
    // Runs `edit`, an edit of the text engine that may remove text inside [start, end] (start > end:
    // it only inserts). Bookmarks follow the rules of replaceText, and its undo step puts back every
    // bookmark the edit met. Pure insertions need no call: the bookmarks follow them by themselves.
    void userEdit(int start, int end, const std::function<void()>& edit);
    // As userEdit for `edit`, text typed over the selection [start, end): a bookmark whose whole text
    // that is stays, over the new text, and the text typed on right after it (userType) joins it, one
    // undoable step with it, until the caret or the text changes otherwise.
    void userReplace(int start, int end, const std::function<void()>& edit);
    // Runs `edit`, text typed at the caret, which continues the text typed over a bookmark's whole
    // text when the caret stands at its end (userReplace); otherwise it is a plain insertion.
    void userType(const std::function<void()>& edit);
    // Moves [start, end) to `to` (a position of the text as it is now) as one undoable step, with the
    // bookmarks lying inside it; the moved text ends up selected. Nothing happens for a `to` inside it.
    void moveText(int start, int end, int to);
    // The range of this document that `source` is a copy of, while the document is unchanged since the
    // copy was made; nothing otherwise.
    std::optional<std::pair<int, int>> copiedRange(const QMimeData* source) const;

    // --- Clipboard (the system clipboard, QGuiApplication::clipboard()) ---
    // Plain text, rich text and the bookmarks lying inside [start, end).
    QMimeData* createMimeData(int start, int end) const;
    // Replaces the selection by what `source` holds, under the bookmark rules of replaceText; bookmarks
    // a copy of this program carried come back inside the pasted text, except where the document
    // already holds one of that name. The selection ends up collapsed after the pasted text.
    void insertMimeData(const QMimeData* source);
    // As insertMimeData, for a paste the user makes in a view: a bookmark whose whole text the
    // selection is stays, over the pasted text.
    void userPaste(const QMimeData* source);
    void copy() const;
    // Copies, then removes the selection together with the bookmarks inside it.
    void cut();
    void paste();

    // --- Find and replace over [start, end) with Word's find codes (^p, ^t, ^b, ^l, ^^) ---
    // Positions of the matches, as [start, end) pairs in document order.
    QList<std::pair<int, int>> findAll(const QString& what, int start, int end, FindOptions options = {}) const;
    // Replaces every match inside [start, end) in one undoable step; gives the number replaced. A
    // bookmark whose whole text a match is stays, over the replacement (empty when that is); ones
    // holding a match grow or shrink with it.
    int replaceAll(const QString& what, const QString& with, int start, int end, FindOptions options = {});

    // --- Undo ---
    void undo();
    bool isUndoAvailable() const;
    void clearUndo();
    // Every change from here to the matching endUndoRecord is one undoable step, whatever else runs in
    // between (Word's custom undo record); records nest, the outermost one counts.
    void beginUndoRecord();
    void endUndoRecord();
    bool isRecordingUndo() const;

    // --- Saved flag: false after any change ---
    bool isSaved() const;
    void setSaved(bool saved);
    // A number that grows with every change of text, formats or bookmarks, undo included.
    quint64 revision() const;

    // --- Settings, origin and file ---
    DocumentSettings settings() const;
    void setSettings(const DocumentSettings& settings);
    // What the file layer keeps from the file it read; null for a document made in memory.
    std::shared_ptr<DocumentOrigin> origin() const;
    void setOrigin(std::shared_ptr<DocumentOrigin> origin);
    // The file the document was read from or last saved to; empty for a new document.
    QString filePath() const;
    void setFilePath(const QString& path);

    // --- Subdocuments ---
    QList<SubdocumentRange> subdocuments() const;
    // Makes [start, end) one subdocument; throws when the range is empty or meets an existing one.
    void addSubdocument(int start, int end);
    bool subdocumentsExpanded() const;
    void setSubdocumentsExpanded(bool expanded);

    // --- Window ---
    ViewSettings viewSettings() const;
    // Throws for a zoom outside 10 to 500.
    void setViewSettings(const ViewSettings& settings);

signals:
    // The selection moved or changed its extent.
    void selectionChanged();
    // The saved flag changed.
    void savedChanged(bool saved);
    // The view settings changed.
    void viewSettingsChanged();
    // takeContentFrom or clear replaced the whole content.
    void contentReplaced();
    // A format now waits at the caret for the text typed next (typingFormat()).
    void typingFormatChanged();

private:
    // Kept behind a pointer so that the file layer, built against this header, is untouched when the
    // bookmark structures change, and so that takeContentFrom can hand the whole state over.
    struct State;
    std::unique_ptr<State> d;
    friend class EditStep; // the model's one undoable step (documentmodelstate.h)
};

} // namespace word
