// The registry's error: a registry file that cannot be read, parsed or written, or a value it cannot hold.
#pragma once

#include "win/platformerror.h"

namespace registry {

// The message names the file and, for a malformed file, the line.
class RegistryError : public win::PlatformError {
public:
    using win::PlatformError::PlatformError;
};

} // namespace registry
