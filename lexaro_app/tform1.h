// TForm1: the main window: every component of its form, its life-cycle handlers and every handler its
// components are bound to, grouped by area of work (each area has its own tform1_<area>.cpp).
#pragma once

#include "ui_lexaro_form1.h"

#include "automation/variant.h"
#include "browser/webbrowser.h"
#include "vcl/formplacement.h"
#include "vcl/savedialog.h"

#include <QMainWindow>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>

class TImageList;
class TFormBindings;
class tpaletteopendialog;

// What the window does once it may close; the close handler leaves it as it comes.
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

class TForm1 : public QMainWindow, public Ui::TForm1 {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // --- non-visual components of the form
    TImageList* ImageList1 = nullptr;
    QObject* ActionList1 = nullptr;
    QObject* XPMenu1 = nullptr;
    vcl::TFormPlacement* FormPlacement1 = nullptr;
    vcl::TSaveDialog* SaveDialog1 = nullptr;
    vcl::TOpenDialog* OpenDialog2 = nullptr;
    vcl::TSaveDialog* SaveDialog2 = nullptr;
    // The menu bar in the main menu's right corner that holds "Infó".
    QMenuBar* InfoMenuBar = nullptr;

    // The bindings of the form's components that did not resolve (component or event missing); empty
    // when the form and the binding table agree.
    QStringList UnresolvedBindings() const;

    // --- life cycle (tform1.cpp)
    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    void FormCloseQuery(QObject* Sender, bool& CanClose);
    void FormClose(QObject* Sender, TCloseAction& Action);
    // Puts the "Infó" menu at the right end of the menu bar with the caption "&Infó".
    void RightJustifyInfoMenu();

    // --- opening a document (tform1_open.cpp)
    void button1Click(QObject* Sender);
    void WebBrowserDocumentComplete(QObject* Sender, const automation::Variant& pDisp, automation::Variant& URL);

    // --- field grid and write-back (tform1_fields.cpp)
    void Button3Click(QObject* Sender);
    void kitoltClick(QObject* Sender);
    void Mgrid1EditModeChange(QObject* Sender, bool Emode);

    // --- party blocks (tform1_partyblocks.cpp)
    void InsertPartyBlocks();

    // --- saving and the Office fix (tform1_save.cpp)
    void Button4Click(QObject* Sender);

    // --- field editor panel (tform1_editor.cpp)
    void Mgrid1Click(QObject* Sender);
    void Mgrid1KeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void Mgrid1MouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Mgrid1MouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Mgrid1SelectCell(QObject* Sender, int ACol, int ARow, bool& CanSelect);
    void Mgrid1Setting(int ARow, int Acol, int& Fcolor, bool& Bold, bool& Italic, bool& underline);
    void Mgrid1Resize(QObject* Sender);
    void Edit4KeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void BackClick(QObject* Sender);
    void NextClick(QObject* Sender);
    void mc1DblClick(QObject* Sender);
    void BitBtn1Click(QObject* Sender);

    // --- field-data files (tform1_fielddata.cpp)
    void adat1Click(QObject* Sender);
    void load1Click(QObject* Sender);
    void save2Click(QObject* Sender);
    void delClick(QObject* Sender);

    // --- commands forwarded to Word (tform1_commands.cpp)
    void Button2Click(QObject* Sender);
    void SpeedItem4Click(QObject* Sender);
    void Keress1Click(QObject* Sender);
    void Csere1Click(QObject* Sender);
    void Ugrs1Click(QObject* Sender);
    void Button5Click(QObject* Sender);
    void EditCopy1Execute(QObject* Sender);
    void EditCut1Execute(QObject* Sender);
    void EditPaste1Execute(QObject* Sender);
    void SpeedItem10Click(QObject* Sender);
    void SpeedItem8Click(QObject* Sender);
    void SpeedItem9Click(QObject* Sender);

    // --- zoom, views and window commands (tform1_view.cpp)
    void spe1Change(QObject* Sender);
    void spb1TopClick(QObject* Sender);
    void spb1BottomClick(QObject* Sender);
    void N2001Click(QObject* Sender);
    void N1501Click(QObject* Sender);
    void N1001Click(QObject* Sender);
    void N751Click(QObject* Sender);
    void N501Click(QObject* Sender);
    void Dokumentum1Click(QObject* Sender);
    void Bevitelimezk1Click(QObject* Sender);
    void Osztott1Click(QObject* Sender);
    void SpeedItem5Click(QObject* Sender);
    void SpeedBar1PosChanged(QObject* Sender);
    void RxSplitter1PosChanged(QObject* Sender);
    void ScrollBox1Click(QObject* Sender);
    void ScrollBox1MouseWheel(QObject* Sender, Qt::KeyboardModifiers Shift, int WheelDelta, QPoint MousePos,
                              bool& Handled);
    void ExitExecute(QObject* Sender);
    void Nvjegy1Click(QObject* Sender);
    void officefixClick(QObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetUpForm();
    void SetUpFieldGrid();
    void SetUpDialogs();
    // The window's least size: every control of the field side whole beside the document panel, the
    // speed bar and the splitter, all of them in view at once.
    void KeepFieldSideWhole();

    // --- life-cycle helpers (tform1.cpp)
    // Runs one step of creation or closing: an error ends that step only and shows the standard error
    // box, each text once while the window is created and shown, and once while it closes.
    void RunStep(const std::function<void()>& step);
    // The speed bar's stored "Count" removed, so that its items stand in their designed places.
    void ForgetSpeedBarCount();
    // The Save command for the close question; true only when Word wrote the file.
    bool SaveBeforeClosing();

    // --- opening helpers (tform1_open.cpp)
    // The first open's extra steps: the clock goes, Word's two display options are kept, the document
    // commands are enabled.
    void PrepareFirstOpen();
    // Every open's view: the show-all mirror, rulers hidden, scroll bars shown, zoom from Edit1,
    // subdocuments expanded, the "Infó" menu at the right end.
    void PrepareWordView();

    // --- saving helpers (tform1_save.cpp)
    // A document made from a template stub: saved under a name chosen in SaveDialog1 as one subdocument
    // without section breaks, Office-fixed when officefix is ticked, then opened again from the new file.
    void SaveTemplateDocument();
    // Any other document: over its own file when it holds subdocuments, else under a chosen name.
    void SaveOtherDocument();
    // The hosted document and its browser released, then the ".doc" files of the saved file's folder
    // fixed in a separate Word, which WordApplication keeps after it quits.
    void RunOfficeFix();

    // --- field side helpers (tform1_fields.cpp, tform1_editor.cpp, tform1_fielddata.cpp)
    // Sets the field grid's row count, keeping row 0 the fixed header wherever there are two rows or more.
    void SetFieldRowCount(int count);
    // Steps 5 on of the field listing over the `count` bookmarks of `list`.
    void ListFields(const automation::Variant& list, int count, const QString& keptContent);
    // The caret to the start of the document: the first character selected, then one step left.
    void CaretToDocumentStart();
    // The write-back loop of one committed value, with the window's messages processed before each pass.
    void WriteBack(const QString& fieldName, const QString& value);
    // The ENTER commit: Edit4's text into the current row, the next row shown, the row written back.
    void CommitEdit4();
    // The commit at the end of in-place editing: the row the editor was opened on, written back.
    void CommitEditedRow();
    // Runs `step` (a commit, or the start of in-place editing) at once, or, while a commit is under way,
    // after it and after every step held before, in the order they came.
    void InCommitOrder(std::function<void()> step);
    // While a commit runs: keeps the user's click, key or wheel turn `event` for `target` in the line of
    // held steps and answers true.
    bool HoldWhileCommitting(QObject* target, const QEvent* event);
    // Offers every input of the window's controls to HoldWhileCommitting.
    void SetUpInputHold();
    // Ends in-place editing with its commit, as leaving the cell would: a save or a close must not lose
    // the value typed in place.
    void CommitOpenEdit();
    // Ends in-place editing without a commit: the listing, loading and clearing change rows and cells
    // that must not reach the document.
    void EndEditingWithoutCommit();
    bool m_committing = false;
    std::deque<std::function<void()>> m_heldSteps;
    bool m_editEndsWithoutCommit = false;
    // The Enter key as the form's default button: Return and Enter press ENTER from Edit4, from ENTER
    // itself, from the grid outside in-place editing, from the calendar outside its year box and from
    // the window outside the field side; the other controls of the field side and a menu bar in its
    // keyboard mode take the key themselves.
    void SetUpEnterKey();
    bool ReturnPressesEnter(const QWidget* focus) const;
    // Shows row `ARow` in the editor panel: its content in Edit4, its number and field name in the labels.
    void ShowFieldRow(int ARow);
    // Gives the content column the rest of the grid's width.
    void FitContentColumn();
    // The content column filled from field-data lines, with the header text restored in row 0.
    void FillContentColumn(const QStringList& lines);
    // After a field-data load: row 1 current and its content in Edit4, which takes the focus.
    void ShowFirstLoadedRow();
    // The grid row on which the in-place editor was last opened.
    int EditRow = 1;

    // --- zoom and view helpers (tform1_view.cpp)
    // Edit1 shows `percent`; its change sends the zoom to Word.
    void SetZoomPreset(const QString& percent);
    // The width of Panel1 in the document view: the client width less the margin of the speed bar's edge.
    int DocumentViewWidth() const;
    void SetDocumentPanelWidth(int width);

    // The hosted document's browser, from an open to the next open, the Office fix or the close; a child
    // of Panel1, freed explicitly.
    browser::TWebBrowser* WebBrowser = nullptr;
    std::unique_ptr<TFormBindings> m_bindings;
    QStringList m_unresolvedLinks;
    std::unique_ptr<tpaletteopendialog> m_openDlg;
    std::unique_ptr<vcl::TSaveDialog> m_saveDialog1;
    std::unique_ptr<vcl::TOpenDialog> m_openDialog2;
    std::unique_ptr<vcl::TSaveDialog> m_saveDialog2;
    bool m_placementRestored = false;
    bool m_placementSaved = false;
    // The error texts already shown in the present phase (creation and show, or closing).
    QStringList m_shownErrors;
    // Set once Word has written the file in the present run of the Save command.
    bool m_documentWritten = false;
};
