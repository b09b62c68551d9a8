// THeldInput: one click, key or wheel turn of the user kept while a handler is busy, sent on afterwards.
#pragma once

#include <QEvent>
#include <QPointer>

#include <memory>

namespace vcl {

// The user's own input: what may move a current cell, switch an edit mode or change a value.
bool IsUserInput(QEvent::Type type);

class THeldInput {
public:
    // A copy of `event`, meant for `target`.
    THeldInput(QObject* target, const QEvent* event);

    // Sends the copy on as though it came only now: a key to the control that has the focus now (the
    // editor that a click before it opened, say), through the window's shortcuts as a key from the
    // keyboard goes; a mouse press gives the focus to the control under it first, as a real press does.
    void Replay() const;

private:
    QPointer<QObject> m_target;
    std::unique_ptr<QEvent> m_event;
};

} // namespace vcl
