// Value types of the grid: colours in the platform's $00BBGGRR form, grid options, cell drawing state, errors.
#pragma once

#include "win/platformerror.h"

#include <QColor>
#include <QFlags>
#include <QString>

namespace vcl {

// A colour as the platform stores it: $00BBGGRR; system colours have the top bit set (negative as integers).
using TColor = qint32;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
// System colours, resolved through the application palette.
inline constexpr TColor clWindow = static_cast<TColor>(0x80000005u);
inline constexpr TColor clWindowText = static_cast<TColor>(0x80000008u);
inline constexpr TColor clHighlight = static_cast<TColor>(0x8000000Du);
inline constexpr TColor clHighlightText = static_cast<TColor>(0x8000000Eu);
inline constexpr TColor clBtnFace = static_cast<TColor>(0x8000000Fu);
inline constexpr TColor clBtnShadow = static_cast<TColor>(0x80000010u);
inline constexpr TColor clBtnHighlight = static_cast<TColor>(0x80000014u);

// The Qt colour of a platform colour; a system colour takes its role from the application palette.
QColor ColorToQColor(TColor color);
// The platform colour of an opaque Qt colour.
TColor QColorToColor(const QColor& color);

// What a grid allows and shows; the names are the platform's.
enum TGridOption : unsigned {
    goFixedVertLine = 1u << 0,     // vertical lines between fixed cells
    goFixedHorzLine = 1u << 1,     // horizontal lines between fixed cells
    goVertLine = 1u << 2,          // vertical lines between the other cells
    goHorzLine = 1u << 3,          // horizontal lines between the other cells
    goDrawFocusSelected = 1u << 4, // the focused cell is filled like the rest of the selection
    goColSizing = 1u << 5,         // the user drags column borders in the fixed rows
    goEditing = 1u << 6,           // cells can be edited in place
    goRowSelect = 1u << 8,         // the whole current row is selected; no in-place editor is shown
    goAlwaysShowEditor = 1u << 9,  // the grid stays in edit mode while the current cell moves
    goThumbTracking = 1u << 10,    // the grid scrolls while the scroll bar's thumb is dragged
};
Q_DECLARE_FLAGS(TGridOptions, TGridOption)

// The state a cell is painted in.
enum TGridDrawStateFlag : unsigned {
    gdSelected = 1u << 0, // the cell is in the selection
    gdFocused = 1u << 1,  // the cell is the current cell
    gdFixed = 1u << 2,    // the cell is in a fixed row or column
};
Q_DECLARE_FLAGS(TGridDrawState, TGridDrawStateFlag)

// Which scroll bars a grid shows.
enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// Raised by a grid operation with an index or count out of its range; the message is for the user.
class EInvalidGridOperation : public win::PlatformError {
public:
    using win::PlatformError::PlatformError;
};

} // namespace vcl

Q_DECLARE_OPERATORS_FOR_FLAGS(vcl::TGridOptions)
Q_DECLARE_OPERATORS_FOR_FLAGS(vcl::TGridDrawState)
