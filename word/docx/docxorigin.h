// What a read document file keeps beside the model: the package with every part as read, and the
// settings as they were, so a save rewrites only what changed.
#pragma once

#include "package.h"
#include "stylesheet.h"
#include "wrappers.h"

#include "word/documentfile.h"
#include "word/documentmodel.h"

#include <QHash>
#include <QTextCursor>

#include <memory>
#include <vector>

namespace word::docx {

// A bookmark the model does not take (a name Word refuses: empty, too long, a blank or another sign in
// it): it is neither listed nor found by name, but its ends are held by text cursors on the model's text,
// so that it moves with every edit, and a save writes it back under its own name.
struct UnlistedBookmark {
    QString name;
    QTextCursor start;
    QTextCursor end;
};

// An element of the file that takes no position of the text (a deletion, a comment range, a field
// without a result...), held by a text cursor at its place so that it moves with every edit and
// survives the deletion of the text around it.
struct KeptElement {
    QTextCursor at;
    QByteArray raw;        // the element as read
    WrapperChain wrappers; // the inline wrappers it stood in
};

// What the file layer holds beside the model's text.
struct BesideText {
    std::vector<KeptElement> elements; // in the order of the file
    // The inline wrappers each bookmark's start and end stood in, by the name folded to one case, so a
    // save puts the marks back inside or outside a hyperlink or a field as they were.
    QHash<QString, WrapperChain> markStarts;
    QHash<QString, WrapperChain> markEnds;
};

class DocxOrigin : public DocumentOrigin {
public:
    Package package;            // every part as read; document.xml still as in the file
    QString documentPart;       // the main part's name, e.g. "word/document.xml"
    DocumentSettings settings;  // the attached template and style linking as read
    std::shared_ptr<const StyleSheet> styles = std::make_shared<StyleSheet>(); // the styles part, for display
    std::vector<UnlistedBookmark> unlistedBookmarks; // on the model's text, in the order of the file
    BesideText beside;

    // The body's final w:sectPr, as the main part still holds it.
    PageSetup lastPage() const override;
};

} // namespace word::docx
