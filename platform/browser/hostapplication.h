// The word processor application that every browser shows its documents in, as Word serves all the
// documents hosted in place: it lives while a hosted document or a reference to it lives.
#pragma once

#include <memory>

namespace word {
class Application;
}

namespace browser {

// The living host application, or a new hidden one when there is none (or it has quit).
std::shared_ptr<word::Application> HostApplication();

} // namespace browser
