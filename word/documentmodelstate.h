// The inside of DocumentModel, shared by the files that implement it by area (text and bookmarks,
// clipboard, find); not for use outside the model.
#pragma once

#include "word/bookmarktable.h"
#include "word/documentmodel.h"

#include <QTextCursor>
#include <QTextDocument>

#include <functional>
#include <vector>

namespace word {

struct DocumentModel::State {
    // One bookmark change of an undo step: `before` is put back by undo, `after` by redo (nothing =
    // no bookmark of that name).
    struct Change {
        QString name;
        std::optional<std::pair<int, int>> before;
        std::optional<std::pair<int, int>> after;
        bool onUndo = true;
        bool onRedo = true;
    };
    struct Subdocument {
        QTextCursor start;
        QTextCursor end;
    };
    using Inserter = std::function<void(QTextCursor&)>;
    // What becomes of a bookmark whose whole text a replacement replaces: Word's rule for its
    // automation calls, which the write-back relies on, takes it away; a find and replace and the
    // user's own edits keep it over the new text.
    enum class WholeBookmarks { Go, Stay };
    // The bookmarks a user's edit in a view met, as they were before it: undo puts them back, redo
    // removes again those that went with their text. `replaced` is the range typed over (userReplace).
    struct UserStep {
        std::vector<BookmarkInfo> before;
        std::vector<QString> removed;
        std::optional<std::pair<int, int>> replaced;
        std::vector<QString> kept; // those whose whole text `replaced` was, over the new text

    };
    // Text typed over the whole text of `names`, which now span [start, at): what is typed on at `at`
    // joins them (userType).
    struct TypedOver {
        std::vector<QString> names;
        int start = 0;
        int at = -1;
    };

    explicit State(DocumentModel* model);
    ~State();

    void attach(QTextDocument* document);
    void changed();
    // The model replaced [position, position + removed) by `added` characters: the bookmarks move now,
    // and the text engine's report of the change is not applied again.
    void textReplaced(int position, int removed, int added);
    // The text engine reports a change it made on its own (a user's edit in a view, undo, redo).
    void engineChanged(int position, int removed, int added);
    // Text typed over a bookmark's whole text is typed on only while its end is where the caret
    // left it: a Backspace there moves it, any other change ends it.
    void followTypedOver(int position, int removed, int added, bool byUser);
    // Turns the bookmark ranges held on text cursors into plain positions once every change of the
    // text engine is reported.
    void settleBookmarks();
    // Appends one undo item that replays `changes`; inside an edit block it joins that step.
    void record(std::vector<Change> changes);
    void record(std::function<void()> undo, std::function<void()> redo);
    void applyBookmark(const QString& name, const std::optional<std::pair<int, int>>& range);

    std::pair<int, int> clamp(int start, int end) const;
    // Replaces [start, end) by what `insert` puts at the cursor, with the bookmark rules of
    // replaceText (`whole` says what becomes of the bookmarks the range is the whole text of); gives
    // the length of the new text. The cursor carries the format of the range's first character.
    int replace(int start, int end, const Inserter& insert, WholeBookmarks whole = WholeBookmarks::Go);
    // Replaces the selection by what `source` holds (insertMimeData, userPaste).
    void insertMimeData(const QMimeData* source, WholeBookmarks whole);
    // Runs a user's edit in a view under the bookmark rules (userEdit, userReplace).
    void userEdit(int start, int end, const std::function<void()>& edit, bool replaces);
    void mergeFormat(int start, int end, const QTextCharFormat& format);
    void setBookmark(const QString& name, int start, int end);
    void removeBookmark(const QString& name);
    // A plain character format for text inserted at the cursor: its format without what makes a
    // character a section break or an object.
    static QTextCharFormat insertionFormat(const QTextCursor& cursor);
    // The format of the character at `position`, as text put in its place takes it (insertionFormat).
    QTextCharFormat formatAt(int position) const;
    static void insertPlainText(QTextCursor& cursor, const QString& text);
    // The format set with only a caret at [s, e), waiting for the next typed text; null when none.
    const QTextCharFormat* typingFormatAt(int s, int e) const;

    DocumentModel* q;
    QTextDocument* doc = nullptr;
    BookmarkTable bookmarks;
    // The model moved the bookmarks itself for the text changes not yet reported by the text engine.
    bool ownTextChange = false;
    // The text engine reports its changes to the model (the document has a layout).
    bool reported = false;
    QTextCursor selection;
    // Set while a user's edit in a view runs that may remove text beside bookmarks; filled from the
    // text engine's report of it.
    std::shared_ptr<UserStep> userStep;
    // Set while a user's text typed on at typedOver.at runs (userType): its report keeps typedOver.
    bool typingOn = false;
    TypedOver typedOver;
    // A format set with only a caret, for the text typed next at typingAt (-1 = none).
    QTextCharFormat typingFormat;
    int typingAt = -1;
    std::vector<Subdocument> subdocuments;
    bool subdocumentsExpanded = false;
    DocumentSettings settings;
    ViewSettings view;
    std::shared_ptr<DocumentOrigin> origin;
    QString path;
    bool saved = true;
    quint64 revision = 0;
    // The model's own edit steps open now (EditStep nests).
    int openSteps = 0;
    // Depth of the undo records open (beginUndoRecord nests) and whether the record holds a step yet,
    // which the next step then joins.
    int recordDepth = 0;
    bool recordJoins = false;
    // Tells this model's copies from those of the other models of the process.
    const quint64 serial;
};

// One undoable step over the document: text edits and undo items inside it are undone together. Inside
// an undo record the outermost step joins the step the record already holds.
class EditStep {
public:
    explicit EditStep(DocumentModel::State& state);
    ~EditStep();
    EditStep(const EditStep&) = delete;
    EditStep& operator=(const EditStep&) = delete;

private:
    DocumentModel::State& m_state;
    QTextCursor m_cursor;
};

} // namespace word
