// TSpeedItem: one button of a speed bar: glyph, hint, optional action link, toggle (Down) and drop-down menu.
#pragma once

#include <QPointer>
#include <QToolButton>

class QAction;

namespace vcl {

class TSpeedItem : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(QString Hint READ Hint WRITE setHint)
    Q_PROPERTY(int GroupIndex READ GroupIndex WRITE setGroupIndex)
    Q_PROPERTY(bool AllowAllUp READ AllowAllUp WRITE setAllowAllUp)
    Q_PROPERTY(bool Down READ Down WRITE setDown)
public:
    explicit TSpeedItem(QWidget* parent = nullptr);

    // The tooltip is the part before "|".
    QString Hint() const { return m_hint; }
    void setHint(const QString& hint);
    // A group index above 0 makes the item a toggle; with AllowAllUp it may be released again.
    int GroupIndex() const { return m_groupIndex; }
    void setGroupIndex(int index);
    bool AllowAllUp() const { return m_allowAllUp; }
    void setAllowAllUp(bool value) { m_allowAllUp = value; }
    bool Down() const { return isChecked(); }
    void setDown(bool value) { setChecked(value); }

    // Links the item to `action`: it takes the action's glyph, follows each later change of its enabled
    // state (keeping its own until then), and a click executes it.
    void setAction(QAction* action);
    QAction* Action() const { return m_action; }
    // The designed place on a vertical bar; a horizontal bar swaps the two.
    QPoint DesignPos() const { return m_designPos; }
    void setDesignPos(const QPoint& pos) { m_designPos = pos; }

private:
    void followAction();

    QString m_hint;
    int m_groupIndex = 0;
    bool m_allowAllUp = false;
    QPointer<QAction> m_action;
    QPoint m_designPos;
};

} // namespace vcl
