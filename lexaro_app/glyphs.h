// The program's own pictures: the pattern tile and the command glyphs, drawn in code.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace glyphs {

// Indexes of the command glyphs, in the order of the main window's image list.
enum Glyph {
    Print = 0, ShowAll = 1, Spelling = 2, Find = 3, FindMenu = 4, Open = 5, Save = 6,
    Bold = 7, Italic = 8, ViewSwitch = 9, Copy = 10, Cut = 11, Paste = 12, Undo = 13, GlyphCount = 14
};

// The 64 x 64 background tile: a fine light grey texture with a violet tinge, the same on every call.
QPixmap PatternTile();
// The 16 x 16 glyph of one command.
QIcon CommandGlyph(Glyph glyph);

} // namespace glyphs
