// Zoom, the three views, the speed bar's zoom controls, the splitter, Exit, the About box and the Office-fix switch.
#include "tform1.h"

#include "globals.h"

#include "win/shell.h"

#include <algorithm>

namespace {

using automation::Variant;

// Zoom limits and step of the spin button.
constexpr int ZoomMin = 40;
constexpr int ZoomMax = 200;
constexpr int ZoomStep = 10;

} // namespace

void TForm1::spe1Change(QObject* Sender)
{
    Q_UNUSED(Sender);
    try {
        const int percent = Variant(Edit1->text()).toInt();
        WordDocument.get(QStringLiteral("ActiveWindow"))
            .get(QStringLiteral("View"))
            .get(QStringLiteral("Zoom"))
            .put(QStringLiteral("Percentage"), percent);
    } catch (...) {
        // No document yet, or a zoom Word refuses: the view stays as it is.
    }
}

void TForm1::spb1TopClick(QObject* Sender)
{
    Q_UNUSED(Sender);
    const int percent = Variant(Edit1->text()).toInt();
    Edit1->setText(QString::number(std::min(ZoomMax, percent + ZoomStep)));
}

void TForm1::spb1BottomClick(QObject* Sender)
{
    Q_UNUSED(Sender);
    const int percent = Variant(Edit1->text()).toInt();
    Edit1->setText(QString::number(std::max(ZoomMin, percent - ZoomStep)));
}

void TForm1::SetZoomPreset(const QString& percent)
{
    // Setting the text already shown is no change, so Word is not asked again.
    try {
        Edit1->setText(percent);
    } catch (...) {
        // The zoom presets never report a failure.
    }
}

void TForm1::N2001Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    SetZoomPreset(QStringLiteral("200"));
}

void TForm1::N1501Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    SetZoomPreset(QStringLiteral("150"));
}

void TForm1::N1001Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    SetZoomPreset(QStringLiteral("100"));
}

void TForm1::N751Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    SetZoomPreset(QStringLiteral("80"));
}

void TForm1::N501Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    SetZoomPreset(QStringLiteral("50"));
}

int TForm1::DocumentViewWidth() const
{
    // What stays beside the document: the splitter, the speed bar when it stands at a side, and one
    // pixel of the field side.
    const int margin = SpeedBar1->IsHorizontal() ? 4 : 40;
    return centralWidget()->width() - margin;
}

void TForm1::SetDocumentPanelWidth(int width)
{
    Panel1->resize(width, Panel1->height());
}

void TForm1::Dokumentum1Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    SetDocumentPanelWidth(DocumentViewWidth());
}

void TForm1::Bevitelimezk1Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    SetDocumentPanelWidth(0);
}

void TForm1::Osztott1Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    SetDocumentPanelWidth(SplitWidth);
}

void TForm1::SpeedItem5Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    const int width = Panel1->width();
    if (width == 0)
        SetDocumentPanelWidth(SplitWidth);
    else if (width == SplitWidth)
        SetDocumentPanelWidth(DocumentViewWidth());
    else
        SetDocumentPanelWidth(0);
}

void TForm1::SpeedBar1PosChanged(QObject* Sender)
{
    Q_UNUSED(Sender);
    if (SpeedBar1->IsHorizontal()) {
        Edit1->move(143, 8);
        spb1->move(172, 6);
    } else {
        Edit1->move(4, 150);
        spb1->move(6, 172);
    }
}

void TForm1::RxSplitter1PosChanged(QObject* Sender)
{
    Q_UNUSED(Sender);
    SplitWidth = Panel1->width();
}

void TForm1::ScrollBox1Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    ScrollBox1->setFocus();
}

void TForm1::Nvjegy1Click(QObject* Sender)
{
    Q_UNUSED(Sender);
    // On the NT family the shell shows the part before "#" as the title and the part after it first.
    const bool ntFamily = (win::GetVersion() & 0x80000000u) == 0;
    win::ShellAboutA(this, ntFamily ? QStringLiteral("Tervora 1.4# ") : QStringLiteral("Tervora 1.4"),
                     QStringLiteral("Szerződések összeállítása Word sablonokból"), windowIcon());
}

void TForm1::ScrollBox1MouseWheel(QObject* Sender, Qt::KeyboardModifiers Shift, int WheelDelta, QPoint MousePos,
                                  bool& Handled)
{
    Q_UNUSED(Sender);
    Q_UNUSED(Shift);
    Q_UNUSED(WheelDelta);
    Q_UNUSED(MousePos);
    // The field side scrolls as the scroll box itself does.
    Handled = false;
}

void TForm1::ExitExecute(QObject* Sender)
{
    Q_UNUSED(Sender);
    close();
}

void TForm1::officefixClick(QObject* Sender)
{
    Q_UNUSED(Sender);
    // The item is a check item: choosing it has flipped its check mark already.
}
