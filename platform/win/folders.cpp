// The per-user configuration and runtime folders.
#include "win/folders.h"

#include <QDir>

#include <mutex>

namespace win {

namespace {

// Guards runtimeOverride, which ScopedRuntimeFolder sets and runtimeFolder reads, possibly from
// different threads.
std::mutex overrideMutex;
// An empty value means no override is active.
QString runtimeOverride;

QString fromEnvironment(const char* name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

} // namespace

QString configFolder()
{
    QString base = fromEnvironment("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/lexaro");
}

QString runtimeFolder()
{
    {
        std::lock_guard lock(overrideMutex);
        if (!runtimeOverride.isEmpty())
            return runtimeOverride;
    }
    const QString base = fromEnvironment("XDG_RUNTIME_DIR");
    // The variable is used only when it names a folder that exists; otherwise the runtime folder
    // falls back to the configuration folder.
    if (!base.isEmpty() && QDir(base).exists())
        return base + QStringLiteral("/lexaro");
    return configFolder();
}

ScopedRuntimeFolder::ScopedRuntimeFolder()
{
    std::lock_guard lock(overrideMutex);
    // Saving the previous value lets nested scopes restore the outer override when they are
    // destroyed.
    m_previous = runtimeOverride;
    runtimeOverride = m_dir.path();
}

ScopedRuntimeFolder::~ScopedRuntimeFolder()
{
    std::lock_guard lock(overrideMutex);
    runtimeOverride = m_previous;
}

} // namespace win
