// The shared host application.
#include "browser/hostapplication.h"

#include "word/application.h"

namespace browser {

std::shared_ptr<word::Application> HostApplication()
{
    // Only the documents and the program's references keep it: with the last of them it quits.
    static std::weak_ptr<word::Application> current;
    std::shared_ptr<word::Application> app = current.lock();
    if (!app || app->hasQuit()) {
        app = word::Application::create(false);
        current = app;
    }
    return app;
}

} // namespace browser
