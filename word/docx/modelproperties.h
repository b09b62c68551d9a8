// The format properties under which the file layer keeps, inside the model's text, what the model does
// not show, so that it travels with the text it belongs to.
#pragma once

#include "word/documentmodel.h"

namespace word::docx {

// Block format: the raw paragraph properties (QByteArray).
inline constexpr int ParagraphPropertiesProperty = FileLayerProperty + 0;
// Character format: the raw run properties (QByteArray).
inline constexpr int RunPropertiesProperty = FileLayerProperty + 1;
// Character format of an object replacement character: the raw run it stands for (QByteArray); the
// model declares it (FileLayerProperty + 2), since the text it inserts must never take it.
using word::ObjectProperty;
// Table format: the raw table properties and grid (QByteArray).
inline constexpr int TablePropertiesProperty = FileLayerProperty + 3;
// Cell format of a row's first cell: the raw row properties (QByteArray).
inline constexpr int RowPropertiesProperty = FileLayerProperty + 4;
// Cell format: the raw cell properties (QByteArray).
inline constexpr int CellPropertiesProperty = FileLayerProperty + 5;
// Cell format: true for a cell the file had (a short row's filler cells are not written back).
inline constexpr int CellFromFileProperty = FileLayerProperty + 6;
// Block format: true for the empty block the text engine keeps before a table that opens its frame.
inline constexpr int SpacerProperty = FileLayerProperty + 7;
// Block format: the paragraph's space before and after in twentieths of a point (int), as the file
// gives them; the block's top margin shows their sum with the space after the paragraph above.
inline constexpr int SpaceBeforeProperty = FileLayerProperty + 8;
inline constexpr int SpaceAfterProperty = FileLayerProperty + 9;
// The wrappers (wrappers.h, encoded) an item stood in: on the character format of text and objects,
// the block format of a paragraph, the table format, the cell format of a row's first cell for the
// row's, and each cell format for the cell's own (QByteArray). Text typed inside a wrapper takes it
// with the rest of its format.
inline constexpr int WrappersProperty = FileLayerProperty + 20;
inline constexpr int BlockWrappersProperty = FileLayerProperty + 21;
inline constexpr int TableWrappersProperty = FileLayerProperty + 22;
inline constexpr int RowWrappersProperty = FileLayerProperty + 23;
inline constexpr int CellWrappersProperty = FileLayerProperty + 24;

// Subdocuments travel inside the file as hidden bookmarks of this name and a number, so a document is
// one self-contained file that any word processor opens with the whole text.
inline QString subdocumentBookmarkPrefix() { return QStringLiteral("_Aldokumentum"); }

} // namespace word::docx
