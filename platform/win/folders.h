// The per-user folders of the platform layer: the configuration folder (registry file) and the runtime
// folder (named mutexes, window table), with a scoped override that gives a test its own runtime folder.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace win {

// $XDG_CONFIG_HOME/lexaro, default ~/.config/lexaro.
QString configFolder();
// $XDG_RUNTIME_DIR/lexaro when $XDG_RUNTIME_DIR is set, else the configuration folder; the override of
// a live ScopedRuntimeFolder wins.
QString runtimeFolder();

// For the scope of a test: mutexes and the window table live in a fresh temporary folder, so test
// programs running side by side never see each other's windows or mutexes.
class ScopedRuntimeFolder {
public:
    ScopedRuntimeFolder();
    ~ScopedRuntimeFolder();
    ScopedRuntimeFolder(const ScopedRuntimeFolder&) = delete;
    ScopedRuntimeFolder& operator=(const ScopedRuntimeFolder&) = delete;

    // The folder in use while this object lives.
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

} // namespace win
