// TForm1: the window's set-up and the button's run.
#include "tform1.h"

#include "classkeys.h"

#include "automation/oleobject.h"
#include "vcl/alignlayout.h"
#include "vcl/fontheight.h"
#include "vcl/formplacement.h"
#include "vcl/application.h"
#include "vcl/guard.h"
#include "win/messagebox.h"

#include <QShowEvent>

TForm1* Form1 = nullptr;

namespace {

const QString WordMissingText = QStringLiteral(
    "Ezen a munkaállomáson nincs az MS Word megfelelően telepítve. Futtassa a programot a Word telepítése után.");
const QString RegistryErrorText = QStringLiteral("Hiba történt a registry elérésekor");

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setupUi(this);
    vcl::ApplyFontHeights(this);
    vcl::TAlignLayout::ApplyTo(this);
    setFixedSize(386, 241);
    vcl::bind(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });
}

// The whole window, its frame included, is centred; before the first show the window manager is asked
// which frame it will draw.
void TForm1::CenterOnScreen()
{
    vcl::CentreOnScreen(this);
}

void TForm1::showEvent(QShowEvent* event)
{
    if (!m_centred && !event->spontaneous()) {
        m_centred = true;
        CenterOnScreen();
    }
    QWidget::showEvent(event);
}

void TForm1::Fail(const QString& text)
{
    vcl::Application.MessageBox(text, QStringLiteral("Hiba"), win::MB_OK | win::MB_ICONSTOP);
    close();
}

void TForm1::Button1Click(QObject* /*Sender*/)
{
    try {
        // Created only to see that it can be; released at once without a call on it.
        automation::CreateOleObject(QStringLiteral("word.document.8"));
    } catch (...) {
        Fail(WordMissingText);
        return;
    }
    EditFlagsValue = SafeEditFlags;
    try {
        WriteClassKeys();
        ReadBackDocumentKey();
    } catch (...) {
        Fail(RegistryErrorText);
        return;
    }
    Label2->setText(BrowserFlagsRead == 0 ? QStringLiteral("BrowserFlags: OK") : QStringLiteral("BrowserFlags: Hiba!"));
    Label3->setText(EditFlagsRead == 0x10000 ? QStringLiteral("EditFlags: OK") : QStringLiteral("EditFlags: Hiba!"));
    GroupBox1->show();
}
