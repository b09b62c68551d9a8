// The registry kept in a REGEDIT4 file through the locked read-whole / write-whole file.
#include "registry/fileregistrystore.h"

#include "registry/regfile.h"
#include "registry/registryerror.h"

namespace registry {

FileRegistryStore::FileRegistryStore(const QString& path) : m_file(path)
{
}

RegistryTree FileRegistryStore::parse(const std::optional<QByteArray>& bytes) const
{
    return bytes ? parseRegistryFile(*bytes, m_file.path()) : RegistryTree();
}

RegistryTree FileRegistryStore::load() const
{
    try {
        return parse(m_file.read());
    } catch (const win::FileAccessError& e) {
        throw RegistryError(e.message());
    }
}

void FileRegistryStore::update(const std::function<bool(RegistryTree&)>& change)
{
    try {
        m_file.update([&](const std::optional<QByteArray>& bytes) -> std::optional<QByteArray> {
            RegistryTree tree = parse(bytes);
            if (!change(tree))
                return std::nullopt;
            return writeRegistryFile(tree);
        });
    } catch (const win::FileAccessError& e) {
        throw RegistryError(e.message());
    }
}

} // namespace registry
