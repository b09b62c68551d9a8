// Builds test documents from a small markup: "{Name|text}" is a bookmark over text (nesting allowed),
// "§" a section break, "\r" a paragraph mark.
#pragma once

#include "word/documentmodel.h"

#include <QString>

#include <utility>
#include <vector>

// Reads the markup in one pass, then writes the text, turns each recorded "§" into a section break
// and adds the bookmarks; clearing undo and marking the model saved keep the build itself out of
// the history.
inline void buildDocument(word::DocumentModel& model, const QString& markup)
{
    QString text;
    std::vector<std::pair<QString, int>> open;
    std::vector<word::BookmarkInfo> marks;
    std::vector<int> breaks;
    for (qsizetype i = 0; i < markup.size(); ++i) {
        const QChar c = markup[i];
        if (c == QLatin1Char('{')) {
            const qsizetype bar = markup.indexOf(QLatin1Char('|'), i);
            // Positions count only plain text, so in "a{A|bcd}" bookmark A opens at 1.
            open.emplace_back(markup.mid(i + 1, bar - i - 1), static_cast<int>(text.size()));
            i = bar;
        } else if (c == QLatin1Char('}')) {
            // The innermost open bookmark closes here, so A above ends at 4.
            marks.push_back({open.back().first, open.back().second, static_cast<int>(text.size())});
            open.pop_back();
        } else {
            if (c == QChar(0x00A7))
                breaks.push_back(static_cast<int>(text.size()));
            text += c;
        }
    }
    model.replaceText(0, model.length(), text);
    // Going from the last break back means each edit leaves the positions still to be handled
    // unmoved.
    for (auto it = breaks.rbegin(); it != breaks.rend(); ++it) {
        model.replaceText(*it, *it + 1, QString());
        model.insertSectionBreak(*it);
    }
    for (const word::BookmarkInfo& b : marks)
        model.addBookmark(b.name, b.start, b.end);
    model.clearUndo();
    model.setSaved(true);
}
