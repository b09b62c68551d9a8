// TSpeedItem: hint, toggle and the link to an action.
#include "vcl/speeditem.h"

#include <QAction>

namespace vcl {

TSpeedItem::TSpeedItem(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setIconSize(QSize(16, 16));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void TSpeedItem::setHint(const QString& hint)
{
    m_hint = hint;
    // A hint of "Open|Opens a file" gives the tooltip "Open"; a hint without "|" is the whole
    // tooltip.
    setToolTip(hint.section(QLatin1Char('|'), 0, 0));
}

void TSpeedItem::setGroupIndex(int index)
{
    m_groupIndex = index;
    // A group index of 0 or below makes the item an ordinary, uncheckable button.
    setCheckable(index > 0);
}

void TSpeedItem::setAction(QAction* action)
{
    // Signals from the previous action to this item are cut, so its enabled and changed signals no
    // longer reach it.
    if (m_action != nullptr)
        disconnect(m_action, nullptr, this, nullptr);
    m_action = action;
    if (action == nullptr)
        return;
    // The item keeps its own enabled state until the action's changes.
    connect(action, &QAction::enabledChanged, this, &QWidget::setEnabled);
    connect(action, &QAction::changed, this, &TSpeedItem::followAction);
    connect(this, &QToolButton::clicked, action, [this] {
        // The action's enabled state is checked again, since the item may be enabled while the
        // action is not.
        if (m_action != nullptr && m_action->isEnabled())
            m_action->trigger();
    });
    // The glyph is taken at once rather than on the action's next change.
    followAction();
}

void TSpeedItem::followAction()
{
    if (m_action == nullptr)
        return;
    // An action without an icon leaves the item's glyph as it is.
    if (!m_action->icon().isNull())
        setIcon(m_action->icon());
}

} // namespace vcl
