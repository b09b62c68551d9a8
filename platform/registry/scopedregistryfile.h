// A test's own registry: every registry call works on a fresh file in a temporary folder for the scope.
#pragma once

#include "registry/fileregistrystore.h"

#include <QTemporaryDir>

#include <memory>

namespace registry {

// For the scope of a test: every registry call works on a fresh registry file of its own, in a
// temporary folder, so tests running side by side never share values.
class ScopedRegistryFile {
public:
    ScopedRegistryFile();
    ~ScopedRegistryFile();
    ScopedRegistryFile(const ScopedRegistryFile&) = delete;
    ScopedRegistryFile& operator=(const ScopedRegistryFile&) = delete;

    // The file in use ("registry.reg" in the temporary folder; it exists once something is written).
    QString path() const;
    // The store in use, to read or preset values directly.
    FileRegistryStore& store() { return *m_store; }

private:
    QTemporaryDir m_dir;
    std::shared_ptr<FileRegistryStore> m_store;
    std::shared_ptr<RegistryStore> m_previous;
};

} // namespace registry
