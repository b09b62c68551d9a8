// The framework's standard error box for an error that escapes a handler.
#pragma once

#include <QString>

#include <exception>

namespace vcl {

// The message of an error caught as `error`: an automation or platform error's own message, the
// UTF-8 text of any other std::exception, a generic Hungarian text for anything else.
QString errorMessage(std::exception_ptr error);
// Shows `message` with a full stop added (unless it ends in one), the application title as caption,
// the stop icon and OK, through MessageBoxA with no owner.
void ShowErrorBox(const QString& message);

} // namespace vcl
