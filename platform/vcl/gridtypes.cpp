// Colour conversion between the platform's $00BBGGRR values and Qt.
#include "vcl/gridtypes.h"

#include <QApplication>
#include <QPalette>

namespace vcl {

namespace {

// Picks the palette role for the low byte of a system colour; any byte not listed, including 0,
// falls back to Window.
QPalette::ColorRole SystemColorRole(int index)
{
    switch (index) {
    case 0x05: return QPalette::Base;
    case 0x08: return QPalette::Text;
    case 0x0D: return QPalette::Highlight;
    case 0x0E: return QPalette::HighlightedText;
    case 0x0F: return QPalette::Button;
    case 0x10: return QPalette::Dark;
    case 0x14: return QPalette::Light;
    default: return QPalette::Window;
    }
}

} // namespace

QColor ColorToQColor(TColor color)
{
    // A negative value has the top bit set, and only its low byte picks the role: clBtnFace gives
    // 0x0F, hence Button.
    if (color < 0)
        return QApplication::palette().color(SystemColorRole(color & 0xFF));
    // Red sits in the low byte, so clNavy 0x800000 gives (0, 0, 0x80).
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColor QColorToColor(const QColor& color)
{
    // Alpha is dropped, and blue shifted by 16 stays below the top bit, so the result is never a
    // system colour.
    return static_cast<TColor>(color.red() | (color.green() << 8) | (color.blue() << 16));
}

} // namespace vcl
