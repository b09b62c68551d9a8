// The handler guard: every event binding runs its handler through guard(), which catches whatever the
// handler lets out and shows it in the standard error box, so no exception reaches Qt's event loop.
#pragma once

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <utility>

namespace vcl {

// Runs `handler`; an error it lets out (of any kind) ends it there and is shown in the standard error
// box. Returns false when the handler failed.
bool guard(const std::function<void()>& handler);

// Connects `signal` of `sender` to `handler` (called with the signal's arguments, or fewer) through the
// guard; the connection lives as long as both `sender` and `context`:
//     vcl::bind(ui->enter1, &QPushButton::clicked, this, [this] { kitoltClick(ui->enter1); });
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection bind(Sender* sender, Signal signal, const QObject* context, Handler handler)
{
    return QObject::connect(sender, signal, context, [handler = std::move(handler)](auto&&... args) {
        guard([&] {
            if constexpr (std::is_invocable_v<Handler&, decltype(args)...>)
                handler(std::forward<decltype(args)>(args)...);
            else
                handler();
        });
    });
}

} // namespace vcl
