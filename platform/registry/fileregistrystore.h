// The registry store kept in a REGEDIT4 file: read whole, written whole through a temporary file and a
// rename under an flock on a lock file beside it; re-read under the lock before each change.
#pragma once

#include "registry/registrystore.h"
#include "win/lockedfile.h"

#include <QString>

namespace registry {

class FileRegistryStore : public RegistryStore {
public:
    // The registry kept in `path`; a missing file is an empty registry.
    explicit FileRegistryStore(const QString& path);

    QString path() const { return m_file.path(); }
    RegistryTree load() const override;
    // A malformed file is never overwritten: the change throws RegistryError and the file stays.
    void update(const std::function<bool(RegistryTree&)>& change) override;

private:
    RegistryTree parse(const std::optional<QByteArray>& bytes) const;

    win::LockedFile m_file;
};

} // namespace registry
