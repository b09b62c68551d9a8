// tpaletteopendialog: construction of the party panel, the run, and the show, close, folder-change,
// type-change and counter handlers that keep the party list and the dialog's folder.
#include "paletteopendialog.h"

#include "globals.h"
#include "templatedialogrun.h"
#include "templatedialogwindow.h"
#include "templatefolder.h"
#include "tform1.h"

#include "vcl/checklistbox.h"
#include "vcl/guard.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include <stdexcept>

// Set by each constructor and cleared by the first DoShow after it; every later show copies
// globlist into lista1 instead of putting in the default entries.
bool FirstDialogShow = true;

namespace {

const QString TemplateTitle = QStringLiteral("Szerződés sablon megnyitása");
const QString DocumentTitle = QStringLiteral("Word állomány megnyitása");

// The party list between runs: the main window's hidden check-list.
vcl::TRxCheckListBox& globlist()
{
    if (Form1 == nullptr)
        throw std::runtime_error("A főablak nem létezik");
    return *Form1->globlist;
}

// `to` takes the entries of `from`, then each entry's check mark.
void CopyPartyList(const vcl::TRxCheckListBox& from, vcl::TRxCheckListBox& to)
{
    to.Clear();
    for (const QString& text : from.Items())
        to.Add(text);
    for (int i = 0; i < to.Count(); ++i)
        to.setChecked(i, from.Checked(i));
}

// Inserts `text` at `index`, with its check mark clear; the entries after it move with their marks.
void InsertEntry(vcl::TRxCheckListBox& list, int index, const QString& text)
{
    if (index < 0 || index > list.Count())
        throw std::out_of_range("list index out of bounds");
    // The entry is made by Add and then moved: takeItem takes the row just appended and insertItem
    // puts it at `index`. With [Eladó, Vevő] and index 1, Add gives [Eladó, Vevő, Eladó2] and the
    // move gives [Eladó, Eladó2, Vevő]; an index equal to the old Count leaves it last.
    list.Add(text);
    list.insertItem(index, list.takeItem(list.Count() - 1));
}

void DeleteEntry(vcl::TRxCheckListBox& list, int index)
{
    if (index < 0 || index >= list.Count())
        throw std::out_of_range("list index out of bounds");
    delete list.takeItem(index);
}

bool DirectoryExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

QLabel* Caption(QWidget* parent, const char* name, const QString& text, QRect bounds)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(bounds);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->adjustSize();
    return label;
}

QLineEdit* CounterBox(QWidget* parent, const char* name, QRect bounds)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(bounds);
    box->setReadOnly(true);
    box->setMaxLength(3);
    box->setText(QStringLiteral("0"));
    return box;
}

vcl::TUpDown* Counter(QWidget* parent, const char* name, int max, int min, QLineEdit* box, int position)
{
    auto* counter = new vcl::TUpDown(parent);
    counter->setObjectName(QString::fromLatin1(name));
    counter->SetMax(max);
    counter->SetMin(min);
    counter->SetAssociate(box);
    counter->SetPosition(position);
    return counter;
}

} // namespace

tpaletteopendialog::tpaletteopendialog(QWidget* owner) : vcl::TOpenDialog(owner), m_owner(owner)
{
    // One dialog serves the program's whole run; a new one starts from the default party list.
    FirstDialogShow = true;
    SetUpPanel();
    Updown3->setEnabled(false);
    edit3->setEnabled(false);
    // Adds ofNoChangeDir and clears ofEnableSizing; the window built from these options keeps a
    // fixed size.
    Options = (Options | vcl::ofNoChangeDir) & ~unsigned(vcl::ofEnableSizing);
    InitialDir = TemplateFolder();
    // Three description|mask pairs; filter 1, the *.sab templates, is the one DoShow and
    // DialogTypeChange show the party panel for. The closing "|" leaves an empty pair, which the
    // window's name filters skip.
    Filter = QStringLiteral("Lexaro sablonok (*.sab)|*.sab|Előzőleg Mentett Dokumentumok (*.dot)|*.dot|"
                            "Word dokumentumok (*.doc)|*.doc|");
}

tpaletteopendialog::~tpaletteopendialog()
{
    // The panel's children are deleted one by one before m_panel deletes the panel itself after
    // this body; a deleted child leaves its parent's list, so none is deleted twice.
    for (QWidget* component : std::initializer_list<QWidget*>{Updown1, Updown2, Updown3, edit1, edit2, edit3, Label1,
                                                             Label2, Label3, Labellist, lista1})
        delete component;
}

void tpaletteopendialog::SetUpPanel()
{
    // The panel has no parent while no dialog runs; m_panel owns it and Panel1 is only its
    // address. DoShow replaces this geometry.
    m_panel = std::make_unique<QFrame>();
    Panel1 = m_panel.get();
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(204, 5, 169, 200);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setAutoFillBackground(true);
    lista1 = new vcl::TRxCheckListBox(Panel1);
    lista1->setObjectName(QStringLiteral("lista1"));
    lista1->setGeometry(88, 20, 120, 213);

    Labellist = Caption(Panel1, "Labellist", QStringLiteral("Jogi személyek:"), QRect(90, 5, 80, 20));
    Label1 = Caption(Panel1, "Label1", QStringLiteral("Eladók:"), QRect(6, 5, 80, 20));
    Label2 = Caption(Panel1, "Label2", QStringLiteral("Vevők:"), QRect(6, 50, 80, 20));
    Label3 = Caption(Panel1, "Label3", QStringLiteral("H.élvezők:"), QRect(6, 95, 100, 20));

    edit1 = CounterBox(Panel1, "edit1", QRect(6, 20, 50, 20));
    edit2 = CounterBox(Panel1, "edit2", QRect(6, 65, 50, 20));
    edit3 = CounterBox(Panel1, "edit3", QRect(6, 110, 50, 20));

    // The handler comes after the position, so building the counters adds no party.
    Updown1 = Counter(Panel1, "Updown1", 2, 1, edit1, 1);
    Updown2 = Counter(Panel1, "Updown2", 2, 1, edit2, 1);
    Updown3 = Counter(Panel1, "Updown3", 5, 0, edit3, 0);
    for (vcl::TUpDown* counter : {Updown1, Updown2, Updown3})
        counter->OnChangingEx = [this](QObject* Sender, bool& AllowChange, short NewValue, vcl::TUpdownDirection Direction) {
            vcl::guard([&] { UpDownChangingEx(Sender, AllowChange, NewValue, Direction); });
        };
}

bool tpaletteopendialog::Execute()
{
    const bool r = RunDialog();
    // Read after the run, whichever way it ended, so after a cancel the counts are the positions
    // the user left.
    SellerCount = Updown1->Position();
    BuyerCount = Updown2->Position();
    UsufructCount = Updown3->Position();
    return r;
}

bool tpaletteopendialog::RunDialog()
{
    // Kept so a cancel undoes filter changes made while the dialog was open, since OnTypeChange
    // writes FilterIndex at once.
    const int startFilter = FilterIndex;
    const vcl::FileDialogRequest request{vcl::FileDialogKind::Open, m_owner, Title, Filter, FilterIndex,
                                         DefaultExt, InitialDir, FileName, Options};
    TemplateDialogWindow window(request);
    // The panel outlives every window it is shown in.
    struct Detach {
        tpaletteopendialog& dialog;
        // Declared after `window`, so it is destroyed first on every exit, an exception included:
        // the panel is taken back before the window's destruction would delete it as a child.
        ~Detach()
        {
            dialog.Panel1->hide();
            dialog.Panel1->setParent(nullptr);
            dialog.m_window = nullptr;
        }
    } detach{*this};
    m_window = &window;
    window.OnInitDone = [this] { DoShow(); };
    // FilterIndex is written before DialogTypeChange, which reads it; a signal with the filter
    // already current is ignored.
    window.OnTypeChange = [this] {
        const int selected = m_window->SelectedFilterIndex();
        if (selected == FilterIndex)
            return;
        FilterIndex = selected;
        DialogTypeChange(m_window);
    };
    window.OnFolderChange = [this] { DialogFolderChange(m_window); };
    const int result = RunTemplateDialog(window, request);
    vcl::guard([&window, this] { DialogClose(&window); });
    if (result != QDialog::Accepted) {
        FilterIndex = startFilter;
        return false;
    }
    FileName = window.ChosenFileName();
    FilterIndex = window.ChosenFilterIndex();
    return true;
}

void tpaletteopendialog::DoShow()
{
    const QRect R = m_window->Handle()->rect();
    const QRect S = m_window->GetStaticRect();
    // One pixel left of the standard controls' right edge, up to the child dialog's right and bottom.
    const int left = S.x() + S.width() - 1;
    Panel1->setParent(m_window->Handle());
    // Example: with S at x 0 and 560 wide and R at x 0 and 760 wide, left is 559 and the panel is
    // 201 wide, as tall as R.
    Panel1->setGeometry(left, R.top(), R.x() + R.width() - left, R.height());
    // Only the first show after construction gets the two default entries, with Eladó checked;
    // later shows restore the list DialogClose saved.
    if (FirstDialogShow) {
        lista1->setFont(QFont(QStringLiteral("Arial"), 9));
        lista1->Add(QStringLiteral("Eladó"));
        lista1->Add(QStringLiteral("Vevő"));
        lista1->setChecked(0, true);
        FirstDialogShow = false;
    } else {
        CopyPartyList(globlist(), *lista1);
    }
    if (FilterIndex == 1) {
        m_window->setWindowTitle(TemplateTitle);
        Panel1->show();
    } else {
        m_window->setWindowTitle(DocumentTitle);
        Panel1->hide();
    }
    // The folder bookkeeping starts again under the shown filter. InitDone raises a folder change
    // right after this show, so the count is already 1 when the user first sees the window.
    FolderChangeCount = 0;
    FolderFilterIndex = FilterIndex;
    PrevFilterIndex = FilterIndex;
}

void tpaletteopendialog::UpDownChangingEx(QObject* Sender, bool& AllowChange, short NewValue,
                                          vcl::TUpdownDirection Direction)
{
    Q_UNUSED(AllowChange);
    const QString suffix = NewValue == 1 ? QString() : QString::number(NewValue);
    const int s = Updown1->Position();
    const int b = Updown2->Position();
    // The list holds sellers, then buyers, then usufructuaries; the offset is the number of
    // entries before the sender's kind. It is taken only from the other counters, so whether the
    // sender's own position has moved yet does not matter.
    int offset = s + b;
    QString base = QStringLiteral("Hasz.élvező");
    if (Sender == Updown1) {
        offset = 0;
        base = QStringLiteral("Eladó");
    } else if (Sender == Updown2) {
        offset = s;
        base = QStringLiteral("Vevő");
    }
    // Worked: sellers and buyers at 1, the buyer counter up to 2: offset 1, "Vevő2" inserted at 1
    // + 2 - 1 = 2, giving [Eladó, Vevő, Vevő2]; down back to 1 deletes index 1 + 1 = 2, the same
    // entry.
    if (Direction == vcl::TUpdownDirection::updUp)
        InsertEntry(*lista1, offset + NewValue - 1, base + suffix);
    else if (Direction == vcl::TUpdownDirection::updDown)
        DeleteEntry(*lista1, offset + NewValue);
}

void tpaletteopendialog::DialogClose(QObject* Sender)
{
    Q_UNUSED(Sender);
    // Copied, so globlist keeps the party list after this window is gone; the next DoShow copies
    // it back.
    CopyPartyList(*lista1, globlist());
}

void tpaletteopendialog::DialogFolderChange(QObject* Sender)
{
    Q_UNUSED(Sender);
    // A change under the filter of the previous change is counted; one right after a filter change
    // only takes the new filter as its reference.
    if (FilterIndex == FolderFilterIndex)
        ++FolderChangeCount;
    FolderFilterIndex = FilterIndex;
}

void tpaletteopendialog::DialogTypeChange(QObject* Sender)
{
    Q_UNUSED(Sender);
    // Leaving filter 1 goes back to MyDocsPath unless the user moved since the show: show (count
    // 1), one folder change (count 2), then a switch to *.doc keeps the folder. A switch between
    // two other filters changes only PrevFilterIndex.
    if (FilterIndex != 1 && PrevFilterIndex == 1) {
        m_window->setWindowTitle(DocumentTitle);
        Panel1->hide();
        if (FolderChangeCount < 2 && DirectoryExists(MyDocsPath))
            MoveToFolder(MyDocsPath);
    } else if (FilterIndex == 1) {
        const QString D = TemplateFolder();
        m_window->setWindowTitle(TemplateTitle);
        Panel1->show();
        if (DirectoryExists(D)) {
            MoveToFolder(D);
            FolderChangeCount = 1;
        }
    }
    PrevFilterIndex = FilterIndex;
}

void tpaletteopendialog::MoveToFolder(const QString& folder)
{
    // Command opens the text as a folder only when it names an existing one, otherwise it invokes
    // the view's accept; both callers check DirectoryExists first. The box is emptied so the
    // folder name is not left as the file name.
    m_window->SetControlText(TemplateDialogWindow::edt1, folder);
    m_window->Command(TemplateDialogWindow::IDOK);
    m_window->SetControlText(TemplateDialogWindow::edt1, QString());
}
