// The paragraph and character styles of a document's styles part, resolved through their basedOn
// chains over the document defaults, as far as the model shows them: alignment, indents, spacing before
// and after a paragraph, and bold, italic, underline, capitals, size and font of its runs.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QString>

#include <pugixml.hpp>

#include <memory>
#include <vector>

namespace word::docx {

enum class Alignment { Left, Center, Right, Justify };

// A run's character formats as shown; size 0 and an empty font stand for the model's default font.
struct RunLook {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool caps = false;
    double size = 0;
    QString font;
    bool doubleUnderline = false; // the underline is drawn twice (w:u double)
    bool operator==(const RunLook&) const = default;
};

// A paragraph's formats as shown, lengths in twentieths of a point; firstLine < 0 is a hanging indent.
struct ParagraphLook {
    Alignment alignment = Alignment::Left;
    int left = 0;
    int right = 0;
    int firstLine = 0;
    int before = 0;
    int after = 0;
    bool operator==(const ParagraphLook&) const = default;
};

class StyleSheet {
public:
    // No styles: every paragraph and run shows its own properties alone.
    StyleSheet() = default;
    // The styles of a styles part's XML; a part that cannot be read gives no styles, as Word falls back
    // to its defaults.
    static StyleSheet parse(const QByteArray& stylesXml);

    // Sets in `look` what the children of a w:pPr say; what they leave out stays.
    static void applyParagraph(pugi::xml_node pPr, ParagraphLook& look);
    // Sets in `look` what the children of a w:rPr say; what they leave out stays.
    static void applyRun(pugi::xml_node rPr, RunLook& look);

    // The look of a paragraph of these raw w:pPr children: document defaults, then its style's chain,
    // then its own properties.
    ParagraphLook paragraph(const QByteArray& paragraphProperties) const;
    // A run's looks: `base` what a run of the paragraph shows before its own properties, `shown` with
    // them over it, `own` its properties alone.
    struct Looks {
        RunLook base;
        RunLook shown;
        RunLook own;
    };
    Looks runLooks(const QByteArray& paragraphProperties, const QByteArray& runProperties) const;
    // What a run of such a paragraph shows before its own properties: the paragraph style's character
    // formats and then those of the character style its raw w:rPr children name.
    RunLook baseRun(const QByteArray& paragraphProperties, const QByteArray& runProperties) const;
    // What the run shows: baseRun with its own properties over it.
    RunLook run(const QByteArray& paragraphProperties, const QByteArray& runProperties) const;

private:
    struct Style {
        QString basedOn;
        pugi::xml_node pPr;
        pugi::xml_node rPr;
    };
    // The style elements of `id`'s chain, the root first; unknown ids and loops end the chain.
    static std::vector<const Style*> chain(const QHash<QString, Style>& styles, const QString& id);
    QString paragraphStyleOf(pugi::xml_node pPr) const;

    std::shared_ptr<pugi::xml_document> m_xml; // holds the nodes below
    pugi::xml_node m_defaultPPr;
    pugi::xml_node m_defaultRPr;
    QString m_defaultParagraphStyle;
    QHash<QString, Style> m_paragraphStyles;
    QHash<QString, Style> m_characterStyles;
    // Looks already worked out, by the raw properties they came from: documents repeat a few of them.
    mutable QHash<QByteArray, ParagraphLook> m_paragraphs;
    mutable QHash<QPair<QByteArray, QByteArray>, Looks> m_runs;
};

} // namespace word::docx
