// Cologrid: TMgrid's defaults, colour and pattern properties and its own cell painting.
#include "cologrid.h"

#include <QPainter>

using namespace vcl;

TMgrid::TMgrid(QWidget* parent) : TStringGrid(parent)
{
    InitDefaults();
}

TMgrid::~TMgrid()
{
    FreePatterns();
}

void TMgrid::InitDefaults()
{
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(10);
    setFont(arial);
    m_borderPattern = QPixmap();
    m_oddRowPattern = QPixmap();
    m_evenRowPattern = QPixmap();
    m_borderColor = clSilver;
    m_oddRowColor = clAqua;
    m_evenRowColor = clLime;
    Refresh();
}

void TMgrid::FreePatterns()
{
    m_borderPattern = QPixmap();
    m_oddRowPattern = QPixmap();
    m_evenRowPattern = QPixmap();
}

QPixmap TMgrid::OwnCopy(const QPixmap& value)
{
    // A deep copy: whatever the caller does with its bitmap afterwards never reaches the grid.
    return value.isNull() ? QPixmap() : value.copy();
}

void TMgrid::SetBorderColor(TColor value)
{
    m_borderColor = value;
    Refresh();
}

void TMgrid::SetOddRowColor(TColor value)
{
    m_oddRowColor = value;
    Refresh();
}

void TMgrid::SetEvenRowColor(TColor value)
{
    m_evenRowColor = value;
    Refresh();
}

void TMgrid::SetBorderPattern(const QPixmap& value)
{
    m_borderPattern = OwnCopy(value);
    Refresh();
}

void TMgrid::SetOddRowPattern(const QPixmap& value)
{
    m_oddRowPattern = OwnCopy(value);
    Refresh();
}

void TMgrid::SetEvenRowPattern(const QPixmap& value)
{
    m_evenRowPattern = OwnCopy(value);
    Refresh();
}

void TMgrid::DrawCell(QPainter& canvas, int ACol, int ARow, const QRect& ARect, TGridDrawState AState)
{
    // Font colour and brush are put back at the end, so no cell's fill reaches the next cell.
    const QPen preparedPen = canvas.pen();
    const QBrush preparedBrush = canvas.brush();

    // A pattern that is not empty wins over the colour; rows count from 0 with the fixed rows included.
    const bool fixed = ACol < FixedCols() || ARow < FixedRows();
    const bool odd = ARow % 2 == 1;
    const QPixmap& pattern = fixed ? m_borderPattern : odd ? m_oddRowPattern : m_evenRowPattern;
    const TColor color = fixed ? m_borderColor : odd ? m_oddRowColor : m_evenRowColor;
    canvas.setBrush(pattern.isNull() ? QBrush(ColorToQColor(color)) : QBrush(pattern));
    if (fixed)
        canvas.setPen(ColorToQColor(clBlack));
    canvas.fillRect(ARect, canvas.brush());

    QFont font = canvas.font();
    bool Bold = font.bold();
    bool Italic = font.italic();
    bool underline = font.underline();
    int Fcolor = -1;
    if (OnSetting) {
        OnSetting(ARow, ACol, Fcolor, Bold, Italic, underline);
        if (Fcolor >= 0)
            canvas.setPen(ColorToQColor(Fcolor));
        // The style is built from the three flags alone, so a strike-out of the grid font never survives.
        font.setBold(Bold);
        font.setItalic(Italic);
        font.setUnderline(underline);
        font.setStrikeOut(false);
        canvas.setFont(font);
    }
    // The text is not clipped to its cell and gets no background of its own.
    canvas.drawText(QPoint(ARect.left() + 2, ARect.top() + 2 + canvas.fontMetrics().ascent()), Cells(ACol, ARow));

    canvas.setPen(preparedPen);
    canvas.setBrush(preparedBrush);
    if (AState & gdSelected) {
        const QPainter::CompositionMode mode = canvas.compositionMode();
        canvas.setCompositionMode(QPainter::RasterOp_NotDestination);
        canvas.fillRect(ARect, Qt::black);
        canvas.setCompositionMode(mode);
    }
}
