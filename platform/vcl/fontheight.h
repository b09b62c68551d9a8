// Pixel font heights from the form files: the forms give font sizes in pixels ("FontHeight"), which a
// Qt Designer file cannot state itself.
#pragma once

class QObject;

namespace vcl {

// Every widget under `root` (itself included) with a "FontHeight" property gets a font of that many
// pixels; children that take their font from it follow.
void ApplyFontHeights(QObject* root);

} // namespace vcl
