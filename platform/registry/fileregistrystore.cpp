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

std::shared_ptr<const RegistryTree> FileRegistryStore::keptFor(const win::FileStamp& stamp) const
{
    return m_kept && stamp == m_keptStamp ? m_kept : nullptr;
}

RegistryTree FileRegistryStore::load() const
{
    return *snapshot();
}

std::shared_ptr<const RegistryTree> FileRegistryStore::snapshot() const
{
    std::lock_guard lock(m_mutex);
    if (auto kept = keptFor(m_file.stamp()))
        return kept;
    try {
        win::FileStamp stamp;
        const std::optional<QByteArray> bytes = m_file.read(&stamp);
        m_kept = std::make_shared<const RegistryTree>(parse(bytes));
        m_keptStamp = stamp;
        return m_kept;
    } catch (const win::FileAccessError& e) {
        throw RegistryError(e.message());
    }
}

void FileRegistryStore::update(const std::function<bool(RegistryTree&)>& change)
{
    std::lock_guard lock(m_mutex);
    try {
        std::shared_ptr<const RegistryTree> written;
        const win::FileStamp after = m_file.update([&](const std::optional<QByteArray>& bytes) -> std::optional<QByteArray> {
            // Under the lock the file is what it was when its stamp was taken.
            const std::shared_ptr<const RegistryTree> kept = keptFor(m_file.stamp());
            RegistryTree tree = kept ? *kept : parse(bytes);
            if (!change(tree))
                return std::nullopt;
            QByteArray next = writeRegistryFile(tree);
            written = std::make_shared<const RegistryTree>(std::move(tree));
            return next;
        });
        // What was written is the file's tree now; a change that wrote nothing leaves the kept one.
        if (written) {
            m_kept = written;
            m_keptStamp = after;
        }
    } catch (const win::FileAccessError& e) {
        throw RegistryError(e.message());
    }
}

} // namespace registry
