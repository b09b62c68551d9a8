// The base of the platform layer's errors.
#include "win/platformerror.h"

namespace win {

PlatformError::PlatformError(const QString& message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

} // namespace win
