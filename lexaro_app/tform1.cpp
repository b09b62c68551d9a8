// TForm1: the form's construction and its four life-cycle handlers (create, show, close query, close).
#include "tform1.h"

#include "commandline.h"
#include "fielddatafile.h"
#include "filenames.h"
#include "filetypes.h"
#include "formsetup.h"
#include "globals.h"
#include "glyphs.h"
#include "imagelist.h"
#include "paletteopendialog.h"
#include "tformbindings.h"

#include "registry/registryerror.h"
#include "registry/winreg.h"
#include "vcl/alignlayout.h"
#include "vcl/application.h"
#include "vcl/currencyedit.h"
#include "vcl/errorbox.h"
#include "vcl/fontheight.h"
#include "vcl/formplacement.h"
#include "vcl/guard.h"
#include "vcl/leastsize.h"
#include "vcl/menubarescape.h"
#include "vcl/savedialog.h"
#include "vcl/singlelineedit.h"
#include "win/messagebox.h"
#include "win/shell.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>

#include <cmath>

namespace {

// The name as the folder lists it, after the argument's folder; the folder alone when there is no such file.
QString LongName(const QString& argument)
{
    const QFileInfo info(argument);
    return ExtractFilePath(argument) + (info.exists() ? info.fileName() : QString());
}

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    // The creation handler below already reaches the window through Form1.
    Form1 = this;
    setupUi(this);
    SetUpForm();
    m_bindings = std::make_unique<TFormBindings>(*this);
    vcl::guard([this] { FormCreate(this); });
}

TForm1::~TForm1()
{
    // A window closed by the user has saved its placement (or shown why it could not) already.
    if (!m_placementSaved)
        vcl::guard([this] { FormPlacement1->SaveFormPlacement(); });
    if (OpenDlg == m_openDlg.get())
        OpenDlg = nullptr;
    if (Form1 == this)
        Form1 = nullptr;
}

QStringList TForm1::UnresolvedBindings() const
{
    return m_unresolvedLinks + m_bindings->Unresolved();
}

void TForm1::SetUpForm()
{
    ImageList1 = new TImageList(this);
    ImageList1->setObjectName(QStringLiteral("ImageList1"));
    for (int i = 0; i < glyphs::GlyphCount; ++i)
        ImageList1->Add(glyphs::CommandGlyph(static_cast<glyphs::Glyph>(i)));
    ActionList1 = new QObject(this);
    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    const auto actions = findChildren<QAction*>();
    for (QAction* action : actions) {
        if (action->property("ActionList").isValid()) {
            action->setParent(ActionList1);
            addAction(action); // the window's shortcuts reach it
        }
    }
    XPMenu1 = new QObject(this);
    XPMenu1->setObjectName(QStringLiteral("XPMenu1"));

    vcl::ApplyFontHeights(this);
    formsetup::ApplyImageIndexes(this, *ImageList1);
    m_unresolvedLinks = formsetup::LinkActions(this);
    formsetup::StackLabelsBeneath(this);

    Image1->setPixmap(glyphs::PatternTile());
    SpeedBar1->CollectItems();
    SpeedItem3->setMenu(RxPopupMenu1);
    SpeedItem3->setPopupMode(QToolButton::InstantPopup);
    RxSplitter1->setControls(Panel1, ScrollBox1);
    RxLabel4->setAutoSize(false);
    RxLabel1->setAutoSize(false);
    ScrollBox1->verticalScrollBar()->setSingleStep(6);
    ScrollBox1Contents->setMinimumHeight(560);

    FormPlacement1 = new vcl::TFormPlacement(this);
    FormPlacement1->setObjectName(QStringLiteral("FormPlacement1"));
    FormPlacement1->IniFileName = QStringLiteral("Lexaro");
    FormPlacement1->UseRegistry = true;
    FormPlacement1->AddSpeedBar(SpeedBar1);

    SetUpFieldGrid();
    // The value editor holds one line, as every field value, and a key held with Alt types nothing there.
    vcl::KeepSingleLine(Edit4);
    SetUpDialogs();

    SetUpEnterKey();
    SetUpInputHold();

    InfoMenuBar = new QMenuBar(MainMenu1);
    InfoMenuBar->setObjectName(QStringLiteral("InfoMenuBar"));
    InfoMenuBar->addMenu(info1);
    MainMenu1->setCornerWidget(InfoMenuBar, Qt::TopRightCorner);
    // A menu closed by Escape leaves the focus, and an open in-place editor, as they were.
    vcl::ReturnFocusOnMenuEscape(MainMenu1);
    vcl::ReturnFocusOnMenuEscape(InfoMenuBar);

    vcl::TAlignLayout::ApplyTo(this);
    // The designed client area is 992 x 658 below the menu bar.
    resize(992, 658 + MainMenu1->sizeHint().height());
    if (layout() != nullptr)
        layout()->activate();
    KeepFieldSideWhole();
}

void TForm1::KeepFieldSideWhole()
{
    const auto* fields = qobject_cast<const vcl::TAlignLayout*>(ScrollBox1Contents->layout());
    if (fields == nullptr)
        return;
    // Below its least height the field side scrolls; it has no horizontal scroll bar, so its width is
    // kept, with room for the vertical bar that shows when the window is low.
    const QSize whole = fields->WholeSize().expandedTo(ScrollBox1Contents->minimumSize());
    const int frame = 2 * ScrollBox1->frameWidth();
    const int bar = ScrollBox1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ScrollBox1);
    setMinimumSize(width() - (ScrollBox1->width() - frame) + whole.width() + bar,
                   height() - (ScrollBox1->height() - frame) + whole.height());
    vcl::KeepLeastSize(this);
}

void TForm1::SetUpFieldGrid()
{
    Mgrid1->SetColCount(3);
    Mgrid1->SetFixedCols(0);
    Mgrid1->SetRowCount(40);
    Mgrid1->SetFixedRows(1);
    Mgrid1->SetColWidths(0, 25);
    Mgrid1->SetColWidths(1, 159);
    Mgrid1->SetColWidths(2, 371);
    Mgrid1->SetOptions(vcl::goFixedVertLine | vcl::goFixedHorzLine | vcl::goVertLine | vcl::goHorzLine
                       | vcl::goColSizing | vcl::goRowSelect | vcl::goThumbTracking);
    Mgrid1->SetScrollBars(vcl::TScrollStyle::ssVertical);
    Mgrid1->SetColor(vcl::clSilver);
    Mgrid1->SetBorderColor(vcl::clSilver);
    Mgrid1->SetOddRowColor(vcl::clWhite);
    Mgrid1->SetEvenRowColor(vcl::clWhite);
}

void TForm1::SetUpDialogs()
{
    m_saveDialog1 = std::make_unique<vcl::TSaveDialog>(this);
    SaveDialog1 = m_saveDialog1.get();
    SaveDialog1->DefaultExt = QStringLiteral("doc");
    SaveDialog1->Filter = QStringLiteral("Word dokumentum sablon (*.dot)|*.dot");
    SaveDialog1->Options = vcl::ofOverwritePrompt | vcl::ofHideReadOnly | vcl::ofNoChangeDir;

    m_openDialog2 = std::make_unique<vcl::TOpenDialog>(this);
    OpenDialog2 = m_openDialog2.get();
    m_saveDialog2 = std::make_unique<vcl::TSaveDialog>(this);
    SaveDialog2 = m_saveDialog2.get();
    for (vcl::TOpenDialog* d : {OpenDialog2, static_cast<vcl::TOpenDialog*>(SaveDialog2)}) {
        d->DefaultExt = QStringLiteral("mza");
        d->Filter = QStringLiteral("Mezőadat fájlok (*.mza)|*.mza");
        d->Options = vcl::ofHideReadOnly | vcl::ofNoChangeDir;
        d->InitialDir = QStringLiteral("mezoadatok");
    }
    OpenDialog2->Title = QStringLiteral("Mező adatok betöltése");
    SaveDialog2->Title = QStringLiteral("Mező adatok mentése");
}

void TForm1::RightJustifyInfoMenu()
{
    // The menu stands in a menu bar of its own in the main menu's right corner.
    info1->setTitle(QStringLiteral("&Infó"));
    MainMenu1->setCornerWidget(InfoMenuBar, Qt::TopRightCorner);
    InfoMenuBar->show();
}

void TForm1::RunStep(const std::function<void()>& step)
{
    try {
        step();
    } catch (...) {
        // A store that cannot be read fails every step that reads it, with the same text each time.
        const QString message = vcl::errorMessage(std::current_exception());
        if (m_shownErrors.contains(message))
            return;
        m_shownErrors << message;
        try {
            vcl::ShowErrorBox(message);
        } catch (...) {
        }
    }
}

void TForm1::FormCreate(QObject* Sender)
{
    Q_UNUSED(Sender);
    // Each step that reaches outside the window runs on its own: one that fails (a settings store that
    // cannot be read, say) shows its error and leaves the others to run, so that every command of the
    // window works or gives its own error box.
    // Qt's own cursors already serve the hand, drag, split, no-drop and wait shapes.
    QFont menuFont(QStringLiteral("Tahoma"));
    menuFont.setPixelSize(static_cast<int>(std::nearbyint(11.0 * logicalDpiY() / 96.0)));
    MainMenu1->setFont(menuFont);
    InfoMenuBar->setFont(menuFont);
    for (QMenu* menu : findChildren<QMenu*>())
        menu->setFont(menuFont);
    // The month calendar is drawn by Qt itself, without a platform theme to switch off.
    setWindowTitle(QStringLiteral("Tervora 1.4"));
    pcyl1->move(pcyl1->x(), centralWidget()->height() - 32);
    try {
        RegisterFileTypes();
    } catch (...) {
        // Without rights under HKEY_CLASSES_ROOT the file types stay as they were.
    }
    // The check mark keeps its designed default, on, when the setting cannot be read.
    RunStep([this] { officefix->setChecked(ReadOfficeFix(vcl::Application.Title)); });
    mc1->setDate(QDateTime::currentDateTime());
    vcl::ThousandSeparator = QStringLiteral(".");
    RightJustifyInfoMenu();
    RunStep([this] {
        m_openDlg = std::make_unique<tpaletteopendialog>(this);
        OpenDlg = m_openDlg.get();
    });
    SaveDialog1->Title = QStringLiteral("Szerződés mentése");
    RunStep([this] {
        char path[win::MAX_PATH] = {};
        win::SHGetFolderPathA(nullptr, win::CSIDL_PERSONAL, 0, 0, path);
        MyDocsPath = QString::fromUtf8(path);
    });
    SaveDialog1->InitialDir = MyDocsPath;
    SplitWidth = Panel1->width();
    pcyl1->setForeColor(QColor(0xB0, 0xB0, 0xB0));
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, QColor(202, 200, 206));
    setPalette(windowPalette);
    Panel1->setPalette(windowPalette);
    Edit4->setFrame(false);
    const QPixmap pattern = Image1->pixmap();
    QPalette patterned = ScrollBox1Contents->palette();
    patterned.setBrush(QPalette::Window, QBrush(pattern));
    ScrollBox1Contents->setPalette(patterned);
    ScrollBox1Contents->setAutoFillBackground(true);
    ScrollBox1->viewport()->setPalette(patterned);
    Mgrid1->SetBorderPattern(pattern);
    Mgrid1->SetCells(1, 0, QStringLiteral(" Mező neve:"));
    Mgrid1->SetCells(2, 0, QStringLiteral(" Mező tartalma:"));
    Mgrid1->OnEditModeChange = [this](vcl::TStringGrid* grid, bool Emode) {
        vcl::guard([&] { Mgrid1EditModeChange(grid, Emode); });
    };
    SpeedBar1->setWallpaper(pattern);
    RunStep([this] { ForgetSpeedBarCount(); });
}

void TForm1::ForgetSpeedBarCount()
{
    const QByteArray barKey = (FormPlacement1->IniFileName + QLatin1Char('\\')
                               + FormPlacement1->BarSection(SpeedBar1)).toUtf8();
    registry::HKEY key = 0;
    if (registry::RegOpenKeyExA(registry::HKEY_CURRENT_USER, barKey.constData(), 0, registry::KEY_WRITE, &key)
        == win::ERROR_SUCCESS) {
        try {
            registry::RegDeleteValueA(key, "Count");
        } catch (const registry::RegistryError&) {
            // Like its result, a store that cannot be written is not looked at: the value stays.
        }
        registry::RegCloseKey(key);
    }
}

void TForm1::FormShow(QObject* Sender)
{
    Q_UNUSED(Sender);
    Bevel1->resize(mc1->width() + 4, mc1->height() + 4);
    const QString fieldDataFolder = ExtractFilePath(ParamStr(0)) + QStringLiteral("mezoadatok");
    OpenDialog2->InitialDir = fieldDataFolder;
    SaveDialog2->InitialDir = fieldDataFolder;
    const QString argument = ParamStr(1);
    if (argument.isEmpty())
        return;
    const QString longName = LongName(argument);
    const QString ext = ExtractFileExt(argument).toLower();
    if (ext == QLatin1String(".mza")) {
        const QStringList lines = fielddata::ReadLines(argument);
        Mgrid1->SetRowCount(static_cast<int>(lines.size()));
        OpenDialog2->FileName = longName;
        SaveDialog2->FileName = longName;
        FillContentColumn(lines);
        ShowFirstLoadedRow();
    } else if (ext == QLatin1String(".sab")) {
        OpenDlg->FileName = longName;
        button1Click(this);
    } else {
        OpenDlg->FileName = longName;
        button1Click(ce1);
    }
}

void TForm1::FormCloseQuery(QObject* Sender, bool& CanClose)
{
    Q_UNUSED(Sender);
    try {
        // The value still open in a grid cell is a change of the document like any other.
        CommitOpenEdit();
        if (WordDocument.isDispatch() && !WordDocument.get(QStringLiteral("saved")).toBool()) {
            const int answer = win::MessageBoxA(
                this,
                QStringLiteral("Változtatásokat végzett a jelenlegi fájlon.\rKilépéskor a változtatások "
                               "elvesznek.\r\rAkarja előbb menteni a jelenlegi fájlt ?"),
                QStringLiteral("Lexaro"), win::MB_YESNOCANCEL | win::MB_ICONQUESTION);
            if (answer == win::IDYES)
                CanClose = SaveBeforeClosing();
            else if (answer == win::IDCANCEL)
                CanClose = false;
        }
    } catch (...) {
        // Word may have gone away: the window closes all the same.
    }
}

bool TForm1::SaveBeforeClosing()
{
    // The window closes only over a written file: after a cancelled save dialog, a refused overwrite
    // or a failed save (whose error box shows) it stays open with the contract, which closing would lose.
    vcl::guard([this] { Button4Click(this); });
    return m_documentWritten;
}

void TForm1::FormClose(QObject* Sender, TCloseAction& Action)
{
    Q_UNUSED(Sender);
    Q_UNUSED(Action);
    // A setting that cannot be written is reported, and the program ends all the same: a window that
    // cannot close over a broken settings store could never be closed at all.
    RunStep([this] { WriteOfficeFix(vcl::Application.Title, officefix->isChecked()); });
    if (WordDocument.isDispatch() && WordApplication.isDispatch()) {
        try {
            WordDocument.get(QStringLiteral("ActiveWindow")).put(QStringLiteral("DisplayRulers"), SavedRulers);
            WordApplication.put(QStringLiteral("displayscrollbars"), SavedScrollBars);
        } catch (...) {
            // Word's options stay as they are when Word no longer answers.
        }
    }
    WordDocument.clear();
    WordApplication.clear();
    delete WebBrowser;
    WebBrowser = nullptr;
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    if (!m_placementRestored) {
        m_placementRestored = true;
        RunStep([this] { FormPlacement1->RestoreFormPlacement(); });
    }
    vcl::guard([this] { FormShow(this); });
}

void TForm1::closeEvent(QCloseEvent* event)
{
    bool CanClose = true;
    vcl::guard([&] { FormCloseQuery(this, CanClose); });
    if (!CanClose) {
        event->ignore();
        return;
    }
    m_shownErrors.clear();
    RunStep([this] { FormPlacement1->SaveFormPlacement(); });
    TCloseAction Action = TCloseAction::caFree;
    vcl::guard([&] { FormClose(this, Action); });
    if (Action == TCloseAction::caNone) {
        event->ignore();
        return;
    }
    m_placementSaved = true;
    event->accept();
}
