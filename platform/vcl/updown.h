// TUpDown: the up-down counter with its associated box; every step is offered to OnChangingEx first.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QLineEdit;
class QToolButton;

namespace vcl {

// Which way a step goes; updNone for a step that would leave Min..Max.
enum class TUpdownDirection { updNone, updUp, updDown };

class TUpDown : public QWidget {
    Q_OBJECT
public:
    // Sender, AllowChange (true on entry; false keeps the position), NewValue, Direction.
    using TUDChangingEventEx = std::function<void(QObject*, bool&, short, TUpdownDirection)>;

    explicit TUpDown(QWidget* parent = nullptr);

    int Min() const { return m_min; }
    void SetMin(int value) { m_min = value; }
    int Max() const { return m_max; }
    void SetMax(int value) { m_max = value; }
    short Position() const { return m_position; }
    // Sets the position from code (kept within Min..Max); raises OnChangingEx as a step there does.
    void SetPosition(int value);
    // The box that shows the position; the arrows attach to its right edge, which they take from its
    // width, and its Up and Down keys step the counter.
    QLineEdit* Associate() const { return m_associate; }
    void SetAssociate(QLineEdit* box);

    // One step of `delta`, as a click on an arrow or an arrow key in the box makes it.
    void Step(int delta);
    // The two arrows.
    QToolButton* UpButton() const { return m_up; }
    QToolButton* DownButton() const { return m_down; }

    // Raised before every change of position; see TUDChangingEventEx.
    TUDChangingEventEx OnChangingEx;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Change(int value, TUpdownDirection direction);
    void ShowPosition();

    int m_min = 0;
    int m_max = 100;
    short m_position = 0;
    QPointer<QLineEdit> m_associate;
    QToolButton* m_up;
    QToolButton* m_down;
};

} // namespace vcl
