// Cologrid: TMgrid, the field grid that paints every cell itself: fixed cells with the border pattern or
// colour, the other rows alternating odd and even fills, the text style chosen per cell through OnSetting,
// and the selected cells inverted.
#pragma once

#include "vcl/stringgrid.h"

#include <QPixmap>

#include <functional>

// Asked once per painted cell. Row before column. Fcolor comes in as -1 and goes out as a text colour
// ($00BBGGRR) or a negative value that keeps the prepared colour; the flags come in as the prepared font's
// style and go out as the style wanted.
using TSettingEvent = std::function<void(int ARow, int Acol, int& Fcolor, bool& Bold, bool& Italic, bool& underline)>;

class TMgrid : public vcl::TStringGrid {
public:
    // The string grid with Arial 10, fixed cells clSilver, odd rows clAqua and even rows clLime.
    explicit TMgrid(QWidget* parent = nullptr);
    ~TMgrid() override;

    // Asked for the text colour and style of each painted cell; unassigned by default.
    TSettingEvent OnSetting;

    vcl::TColor BorderColor() const { return m_borderColor; }
    // Fill of fixed cells while BorderPattern is empty; repaints the grid.
    void SetBorderColor(vcl::TColor value);
    vcl::TColor OddRowColor() const { return m_oddRowColor; }
    // Fill of odd rows (row 1 is the first odd row) while OddRowPattern is empty; repaints the grid.
    void SetOddRowColor(vcl::TColor value);
    vcl::TColor EvenRowColor() const { return m_evenRowColor; }
    // Fill of even rows while EvenRowPattern is empty; repaints the grid.
    void SetEvenRowColor(vcl::TColor value);

    const QPixmap& BorderPattern() const { return m_borderPattern; }
    // The grid keeps its own copy of the bitmap; an empty (null) bitmap brings BorderColor back.
    void SetBorderPattern(const QPixmap& value);
    const QPixmap& OddRowPattern() const { return m_oddRowPattern; }
    // The grid keeps its own copy; an empty bitmap brings OddRowColor back.
    void SetOddRowPattern(const QPixmap& value);
    const QPixmap& EvenRowPattern() const { return m_evenRowPattern; }
    // The grid keeps its own copy; an empty bitmap brings EvenRowColor back.
    void SetEvenRowPattern(const QPixmap& value);

protected:
    // Paints the whole cell itself; the string grid's text output and OnDrawCell do not run.
    void DrawCell(QPainter& canvas, int ACol, int ARow, const QRect& ARect, vcl::TGridDrawState AState) override;

private:
    void InitDefaults();
    void FreePatterns();
    static QPixmap OwnCopy(const QPixmap& value);

    vcl::TColor m_borderColor = vcl::clSilver;
    vcl::TColor m_oddRowColor = vcl::clAqua;
    vcl::TColor m_evenRowColor = vcl::clLime;
    QPixmap m_borderPattern;
    QPixmap m_oddRowPattern;
    QPixmap m_evenRowPattern;
};
