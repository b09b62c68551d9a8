// Modal message boxes (MessageBoxA with its flag and answer values) and the presenter behind them: a
// QMessageBox in production, a MessageBoxScript in tests.
#pragma once

#include "win/wintypes.h"

#include <QIcon>
#include <QList>
#include <QString>

class QWidget;

namespace win {

inline constexpr UINT MB_OK = 0x00;
inline constexpr UINT MB_OKCANCEL = 0x01;
inline constexpr UINT MB_YESNOCANCEL = 0x03;
inline constexpr UINT MB_YESNO = 0x04;
inline constexpr UINT MB_ICONSTOP = 0x10;
inline constexpr UINT MB_ICONERROR = 0x10;
inline constexpr UINT MB_ICONQUESTION = 0x20;
inline constexpr UINT MB_ICONEXCLAMATION = 0x30;
inline constexpr UINT MB_ICONWARNING = 0x30;
inline constexpr UINT MB_ICONINFORMATION = 0x40;
inline constexpr UINT MB_DEFBUTTON1 = 0x000;
inline constexpr UINT MB_DEFBUTTON2 = 0x100;
inline constexpr UINT MB_DEFBUTTON3 = 0x200;
inline constexpr UINT MB_TYPEMASK = 0x0F;
inline constexpr UINT MB_ICONMASK = 0xF0;
inline constexpr UINT MB_DEFMASK = 0xF00;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Which modal box is asked for.
enum class BoxKind { Message, About };

// One modal box as the program asks for it.
struct BoxRequest {
    BoxKind kind = BoxKind::Message;
    // The owning window; nullptr for none (then the box blocks every window of the program).
    QWidget* owner = nullptr;
    QString text;
    QString caption;
    UINT flags = 0;
    // The About box's icon; a null icon shows the application's.
    QIcon icon;
};

// Shows modal boxes and gives the button pressed.
class BoxPresenter {
public:
    virtual ~BoxPresenter() = default;
    // Runs the box and returns IDOK, IDCANCEL, IDYES or IDNO.
    virtual int present(const BoxRequest& request) = 0;
};

// Replaces the presenter (nullptr restores the QMessageBox one); returns the one replaced.
BoxPresenter* setBoxPresenter(BoxPresenter* presenter);
// The presenter in use.
BoxPresenter& boxPresenter();

// The modal message box: `text` ("\r" and "\n" break lines), `caption`, buttons, icon and default
// button from `flags`; returns the button pressed (IDOK, IDCANCEL, IDYES, IDNO).
int MessageBoxA(QWidget* owner, const QString& text, const QString& caption, UINT flags);

// The buttons a box of `flags` has, as the answers they give, in order.
QList<int> buttonsOf(UINT flags);
// The answer of a box closed without choosing (Cancel where there is one, else No, else OK).
int dismissAnswerOf(UINT flags);
// Whether Escape and the close button answer a box of `flags` (with dismissAnswerOf): a box with Cancel
// and a box with OK alone; a Yes/No box has neither, so only Igen or Nem answers it.
bool escapeAnswers(UINT flags);

} // namespace win
