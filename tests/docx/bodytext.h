// A short text picture of the file layer's body form, so tests compare whole bodies in one string:
// paragraphs end in "¶", "<N>" and "</N>" are bookmark N's start and end, "→" a tab, "↵" a line
// break, "{page}" a page break, "{obj}" a kept object, "{kept}" a kept element that takes no position, "§" a section end, tables "[row|row]" with
// cells split by "‖"; a run's format stands before its text as "(b,i,u,12,Arial)".
#pragma once

#include "qtprint.h"

#include "word/docx/body.h"

#include <QString>
#include <QStringList>

namespace lexaro_test {

inline QString formatText(const word::docx::RunFormat& f)
{
    QStringList parts;
    if (f.bold) parts << QStringLiteral("b");
    if (f.italic) parts << QStringLiteral("i");
    if (f.underline) parts << QStringLiteral("u");
    if (f.size > 0) parts << QString::number(f.size);
    if (!f.font.isEmpty()) parts << f.font;
    return parts.isEmpty() ? QString() : QStringLiteral("(") + parts.join(u',') + QStringLiteral(")");
}

QString bodyText(const std::vector<word::docx::Block>& blocks);

inline QString paragraphText(const word::docx::Paragraph& p)
{
    using K = word::docx::Inline::Kind;
    QString s;
    for (const auto& i : p.content) {
        switch (i.kind) {
        case K::Text: s += formatText(i.format) + i.text; break;
        case K::Tab: s += QStringLiteral("→"); break;
        case K::LineBreak: s += QStringLiteral("↵"); break;
        case K::PageBreak: s += QStringLiteral("{page}"); break;
        case K::ColumnBreak: s += QStringLiteral("{column}"); break;
        case K::Object: s += QStringLiteral("{obj}"); break;
        case K::BookmarkStart: s += QStringLiteral("<") + i.name + QStringLiteral(">"); break;
        case K::BookmarkEnd: s += QStringLiteral("</") + i.name + QStringLiteral(">"); break;
        case K::Kept: s += QStringLiteral("{kept}"); break;
        }
    }
    if (!p.sectionProperties.isEmpty())
        s += QStringLiteral("§");
    return s + QStringLiteral("¶");
}

inline QString bodyText(const std::vector<word::docx::Block>& blocks)
{
    QString s;
    for (const auto& b : blocks) {
        if (const auto* p = std::get_if<word::docx::Paragraph>(&b.item)) {
            s += paragraphText(*p);
            continue;
        }
        QStringList rows;
        for (const auto& row : std::get<word::docx::Table>(b.item).rows) {
            QStringList cells;
            for (const auto& cell : row.cells)
                cells << bodyText(cell.blocks);
            rows << cells.join(QStringLiteral("‖"));
        }
        s += QStringLiteral("[") + rows.join(u'|') + QStringLiteral("]");
    }
    return s;
}

} // namespace lexaro_test
