// MessageBoxA and its production presenter, a QMessageBox with Hungarian button texts.
#include "win/messagebox.h"

#include <QMessageBox>
#include <QPushButton>

#include <map>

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

class QtBoxPresenter : public BoxPresenter {
public:
    int present(const BoxRequest& request) override
    {
        if (request.kind == BoxKind::About)
            return presentAbout(request);
        QMessageBox box(iconOf(request.flags), request.caption, displayText(request.text), QMessageBox::NoButton,
                        request.owner);
        const QList<int> ids = buttonsOf(request.flags);
        std::map<QAbstractButton*, int> answers;
        for (int id : ids)
            answers[box.addButton(buttonText(id), roleOf(id))] = id;
        const int defaultIndex = static_cast<int>((request.flags & MB_DEFMASK) >> 8);
        const auto& buttons = box.buttons();
        if (defaultIndex < buttons.size())
            box.setDefaultButton(qobject_cast<QPushButton*>(buttons.at(defaultIndex)));
        box.exec();
        const auto it = answers.find(box.clickedButton());
        return it == answers.end() ? dismissAnswerOf(request.flags) : it->second;
    }

private:
    static int presentAbout(const BoxRequest& request)
    {
        const qsizetype hash = request.caption.indexOf(QLatin1Char('#'));
        const QString title = hash < 0 ? request.caption : request.caption.left(hash);
        const QString firstLine = hash < 0 ? QString() : request.caption.mid(hash + 1).trimmed();
        QString text = firstLine.isEmpty() ? request.text : firstLine + QLatin1Char('\n') + request.text;
        QMessageBox::about(request.owner, title, displayText(text));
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

int MessageBoxA(QWidget* owner, const QString& text, const QString& caption, UINT flags)
{
    return boxPresenter().present(BoxRequest{BoxKind::Message, owner, text, caption, flags});
}

} // namespace win
