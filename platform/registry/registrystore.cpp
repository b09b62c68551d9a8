// The store the registry calls use: an installed one, else the file named by the environment.
#include "registry/registrystore.h"

#include "registry/fileregistrystore.h"
#include "win/folders.h"

#include <mutex>

namespace registry {

namespace {

std::mutex storeMutex;
std::shared_ptr<RegistryStore> installed;

} // namespace

QString defaultRegistryPath()
{
    const QString path = QString::fromLocal8Bit(qgetenv("LEXARO_REGISTRY"));
    return path.isEmpty() ? win::configFolder() + QStringLiteral("/registry.reg") : path;
}

RegistryStore& registryStore()
{
    std::lock_guard lock(storeMutex);
    if (installed)
        return *installed;
    // Keeps the file store of the last path alive for the caller; a new one only when the path changed.
    static std::shared_ptr<FileRegistryStore> byEnvironment;
    const QString path = defaultRegistryPath();
    if (!byEnvironment || byEnvironment->path() != path)
        byEnvironment = std::make_shared<FileRegistryStore>(path);
    return *byEnvironment;
}

std::shared_ptr<RegistryStore> setRegistryStore(std::shared_ptr<RegistryStore> store)
{
    std::lock_guard lock(storeMutex);
    std::swap(installed, store);
    return store;
}

} // namespace registry
