// MessageBoxA and its production presenter, a QMessageBox with Hungarian button texts in Windows' order.
#include "win/messagebox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>

#include <vector>

namespace win {

namespace {

// Windows breaks lines at CR LF, at a lone CR and at a lone LF.
QString displayText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QMessageBox::Icon iconOf(UINT flags)
{
    switch (flags & MB_ICONMASK) {
    case MB_ICONSTOP:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QString buttonText(int id)
{
    switch (id) {
    case IDYES:
        return QStringLiteral("Igen");
    case IDNO:
        return QStringLiteral("Nem");
    case IDCANCEL:
        return QStringLiteral("Mégse");
    default:
        return QStringLiteral("OK");
    }
}

QMessageBox::ButtonRole roleOf(int id)
{
    switch (id) {
    case IDYES:
        return QMessageBox::YesRole;
    case IDNO:
        return QMessageBox::NoRole;
    case IDCANCEL:
        return QMessageBox::RejectRole;
    default:
        return QMessageBox::AcceptRole;
    }
}

// Lays a button box out in Windows' order (Igen, Nem, Mégse; OK, Mégse) whatever the desktop's own
// order is; everything else is the application's style.
class WindowsButtonOrder : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonLayout)
            return QDialogButtonBox::WinLayout;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// One for the program's run, freed with the application.
QStyle* windowsButtonOrder()
{
    static QPointer<QStyle> style;
    if (style == nullptr) {
        style = new WindowsButtonOrder;
        style->setParent(qApp);
    }
    return style;
}

// A box that Escape and the close button cannot answer: a Yes/No box, as in Windows, where it has no
// Cancel. QMessageBox would take Nem for Escape and for the close button, discarding what the question
// was about; here both are ignored, and the frame offers no close button where the window manager
// follows the hint.
class NoEscapeMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    void refuseEscape()
    {
        m_refuseEscape = true;
        setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) & ~Qt::WindowCloseButtonHint);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (m_refuseEscape && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (m_refuseEscape) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    bool m_refuseEscape = false;
};

// The program's icon as the shell's About box shows it.
constexpr QSize AboutIconSize(48, 48);

class QtBoxPresenter : public BoxPresenter {
public:
    int present(const BoxRequest& request) override
    {
        if (request.kind == BoxKind::About)
            return presentAbout(request);
        NoEscapeMessageBox box(iconOf(request.flags), request.caption, displayText(request.text), QMessageBox::NoButton,
                               request.owner);
        if (auto* buttonBox = box.findChild<QDialogButtonBox*>())
            buttonBox->setStyle(windowsButtonOrder());
        // The buttons as Windows counts them for the default: box.buttons() would give them by role.
        const QList<int> ids = buttonsOf(request.flags);
        std::vector<QPushButton*> buttons;
        for (int id : ids)
            buttons.push_back(box.addButton(buttonText(id), roleOf(id)));
        // A default beyond the last button falls back to the first, as in Windows.
        const auto defaultIndex = static_cast<size_t>((request.flags & MB_DEFMASK) >> 8);
        box.setDefaultButton(buttons.at(defaultIndex < buttons.size() ? defaultIndex : 0));
        // Escape and the close button give the answer of a box closed without choosing, or nothing.
        if (escapeAnswers(request.flags))
            box.setEscapeButton(buttons.at(static_cast<size_t>(ids.indexOf(dismissAnswerOf(request.flags)))));
        else
            box.refuseEscape();
        box.exec();
        for (size_t i = 0; i < buttons.size(); ++i)
            if (box.clickedButton() == buttons[i])
                return ids.at(static_cast<qsizetype>(i));
        return dismissAnswerOf(request.flags);
    }

private:
    static int presentAbout(const BoxRequest& request)
    {
        const qsizetype hash = request.caption.indexOf(QLatin1Char('#'));
        const QString title = hash < 0 ? request.caption : request.caption.left(hash);
        const QString firstLine = hash < 0 ? QString() : request.caption.mid(hash + 1).trimmed();
        QString text = firstLine.isEmpty() ? request.text : firstLine + QLatin1Char('\n') + request.text;
        QMessageBox box(QMessageBox::NoIcon, title, displayText(text), QMessageBox::NoButton, request.owner);
        const QIcon icon = request.icon.isNull() ? QApplication::windowIcon() : request.icon;
        if (!icon.isNull())
            box.setIconPixmap(icon.pixmap(AboutIconSize));
        box.addButton(buttonText(IDOK), QMessageBox::AcceptRole);
        box.exec();
        return IDOK;
    }
};

QtBoxPresenter productionPresenter;
BoxPresenter* currentPresenter = nullptr;

} // namespace

BoxPresenter* setBoxPresenter(BoxPresenter* presenter)
{
    BoxPresenter* previous = currentPresenter;
    currentPresenter = presenter;
    return previous;
}

BoxPresenter& boxPresenter()
{
    return currentPresenter ? *currentPresenter : productionPresenter;
}

QList<int> buttonsOf(UINT flags)
{
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    default:
        return {IDOK};
    }
}

int dismissAnswerOf(UINT flags)
{
    const QList<int> ids = buttonsOf(flags);
    if (ids.contains(IDCANCEL))
        return IDCANCEL;
    if (ids.contains(IDNO))
        return IDNO;
    return IDOK;
}

bool escapeAnswers(UINT flags)
{
    const QList<int> ids = buttonsOf(flags);
    return ids.contains(IDCANCEL) || ids == QList<int>{IDOK};
}

int MessageBoxA(QWidget* owner, const QString& text, const QString& caption, UINT flags)
{
    return boxPresenter().present(BoxRequest{BoxKind::Message, owner, text, caption, flags, QIcon()});
}

} // namespace win
