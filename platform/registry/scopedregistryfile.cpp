// A test's own registry file in a temporary folder.
#include "registry/scopedregistryfile.h"

namespace registry {

ScopedRegistryFile::ScopedRegistryFile()
    : m_store(std::make_shared<FileRegistryStore>(m_dir.filePath(QStringLiteral("registry.reg"))))
    , m_previous(setRegistryStore(m_store))
{
}

ScopedRegistryFile::~ScopedRegistryFile()
{
    setRegistryStore(m_previous);
}

QString ScopedRegistryFile::path() const
{
    return m_store->path();
}

} // namespace registry
