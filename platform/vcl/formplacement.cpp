// TFormPlacement: the window's rectangle and state, and each speed bar's values, as registry strings.
#include "vcl/formplacement.h"

#include "vcl/framemargins.h"
#include "vcl/normalplacement.h"
#include "vcl/speedbar.h"

#include "registry/treginifile.h"

#include <algorithm>

#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace vcl {

namespace {

const QString kState = QStringLiteral("WindowState");
const QString kLeft = QStringLiteral("Left");
const QString kTop = QStringLiteral("Top");
const QString kWidth = QStringLiteral("Width");
const QString kHeight = QStringLiteral("Height");

} // namespace

void CentreOnScreen(QWidget* form)
{
    const QScreen* screen = form->screen();
    if (screen == nullptr)
        return;
    // The frame's size is known only for a native window: before its first show the window manager
    // is asked for it.
    form->winId();
    const QRect area = screen->geometry();
    PlaceFrame(form, [form, area](const QMargins& margins) {
        const QSize frame = form->size().grownBy(margins);
        return QPoint(area.left() + std::max(0, (area.width() - frame.width()) / 2),
                      area.top() + std::max(0, (area.height() - frame.height()) / 2));
    });
}

TFormPlacement::TFormPlacement(QWidget* form) : QObject(form), m_form(form), m_normal(new TNormalPlacement(form))
{
}

void TFormPlacement::AddSpeedBar(TSpeedBar* bar)
{
    m_bars.append(bar);
}

QString TFormPlacement::FormSection() const
{
    return m_form != nullptr ? QString::fromLatin1(m_form->metaObject()->className()) : QString();
}

QString TFormPlacement::BarSection(const TSpeedBar* bar) const
{
    return FormSection() + bar->objectName();
}

void TFormPlacement::RestoreFormPlacement()
{
    if (m_form == nullptr || !UseRegistry)
        return;
    registry::TRegIniFile ini(IniFileName);
    const QString section = FormSection();
    const int width = ini.ReadInteger(section, kWidth, -1);
    const int height = ini.ReadInteger(section, kHeight, -1);
    if (width > 0 && height > 0) {
        m_form->resize(width, height);
        const QPoint frame(ini.ReadInteger(section, kLeft, m_form->x()), ini.ReadInteger(section, kTop, m_form->y()));
        MoveFrameTo(m_form, frame);
        // What the user last saw in the normal state, also when the window comes back maximised.
        m_normal->Seed(QRect(frame, m_form->size()));
    } else if (m_form->property("Position").toString() == QLatin1String("poScreenCenter")) {
        CentreOnScreen(m_form);
    }
    // Maximised once the window manager has framed the window in its normal placement: some (icewm)
    // give a window mapped maximised its maximised rectangle back as the normal one.
    const int state = ini.ReadInteger(section, kState, 0);
    if (state == 2) {
        QPointer<QWidget> form = m_form;
        WhenFramed(m_form, [form](const QMargins&) {
            if (form != nullptr)
                form->setWindowState(form->windowState() | Qt::WindowMaximized);
        });
    }

    for (const QPointer<TSpeedBar>& bar : std::as_const(m_bars)) {
        if (bar == nullptr)
            continue;
        const QString barSection = BarSection(bar);
        QStringList names{QStringLiteral("Position"), QStringLiteral("Width"), QStringLiteral("Version"),
                          QStringLiteral("PixelsPerInch"), QStringLiteral("BtnWidth"), QStringLiteral("BtnHeight"),
                          QStringLiteral("Count")};
        for (int i = 1; i <= bar->Items().size(); ++i)
            names << QStringLiteral("Button%1").arg(i);
        QMap<QString, QVariant> values;
        for (const QString& name : std::as_const(names)) {
            const QString text = ini.ReadString(barSection, name, QString());
            if (!text.isEmpty())
                values.insert(name, text);
        }
        bar->RestoreLayout(values);
    }
}

void TFormPlacement::SaveFormPlacement()
{
    if (m_form == nullptr || !UseRegistry)
        return;
    registry::TRegIniFile ini(IniFileName);
    const QString section = FormSection();
    const Qt::WindowStates states = m_form->windowState();
    const int state = states.testFlag(Qt::WindowMaximized) ? 2 : states.testFlag(Qt::WindowMinimized) ? 1 : 0;
    ini.WriteInteger(section, kState, state);
    // A maximised or minimised window keeps the rectangle it comes back to. Left and Top are those of the
    // frame, where the restore puts the frame back; Width and Height those of the client area.
    QRect r = state != 0 ? m_normal->Normal() : QRect();
    if (!r.isValid()) {
        const QRect client = state != 0 ? m_form->normalGeometry() : m_form->geometry();
        const QMargins frame = FrameMargins(m_form);
        r = QRect(client.topLeft() - QPoint(frame.left(), frame.top()), client.size());
    }
    ini.WriteInteger(section, kLeft, r.x());
    ini.WriteInteger(section, kTop, r.y());
    ini.WriteInteger(section, kWidth, r.width());
    ini.WriteInteger(section, kHeight, r.height());
    for (const QPointer<TSpeedBar>& bar : std::as_const(m_bars)) {
        if (bar == nullptr)
            continue;
        const QMap<QString, QVariant> values = bar->SaveLayout();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            ini.WriteString(BarSection(bar), it.key(), it.value().toString());
    }
}

} // namespace vcl
