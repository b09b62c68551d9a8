// The registry store kept in a REGEDIT4 file: read whole, written whole through a temporary file and a
// rename under an flock on a lock file beside it; re-read under the lock before each change. What was
// read last is kept and handed out again until the file changes (another program may write it any
// time), so the many reads of a start read and parse the file once.
#pragma once

#include "registry/registrystore.h"
#include "win/lockedfile.h"

#include <QString>

#include <memory>
#include <mutex>

namespace registry {

class FileRegistryStore : public RegistryStore {
public:
    // The registry kept in `path`; a missing file is an empty registry.
    explicit FileRegistryStore(const QString& path);

    QString path() const { return m_file.path(); }
    RegistryTree load() const override;
    std::shared_ptr<const RegistryTree> snapshot() const override;
    // A malformed file is never overwritten: the change throws RegistryError and the file stays.
    void update(const std::function<bool(RegistryTree&)>& change) override;

private:
    RegistryTree parse(const std::optional<QByteArray>& bytes) const;
    // The tree kept for `stamp`, or nullptr; m_mutex held.
    std::shared_ptr<const RegistryTree> keptFor(const win::FileStamp& stamp) const;

    win::LockedFile m_file;
    mutable std::recursive_mutex m_mutex; // recursive: a change may read the registry
    // The file's state when it was last read or written, and its tree.
    mutable win::FileStamp m_keptStamp;
    mutable std::shared_ptr<const RegistryTree> m_kept;
};

} // namespace registry
