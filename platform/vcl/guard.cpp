// The handler guard.
#include "vcl/guard.h"

#include "vcl/errorbox.h"

namespace vcl {

bool guard(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (...) {
        const QString message = errorMessage(std::current_exception());
        // Showing the box must not let a second error out either (a presenter that fails, say).
        try {
            ShowErrorBox(message);
        } catch (...) {
        }
        return false;
    }
}

} // namespace vcl
