// Where the registry lives: a small interface (read the whole tree, change it as one step) with the
// file store as its production form, and the store that the registry calls use.
#pragma once

#include "registry/registrytree.h"

#include <functional>
#include <memory>

namespace registry {

class RegistryStore {
public:
    virtual ~RegistryStore() = default;
    // The whole registry as it stands now.
    virtual RegistryTree load() const = 0;
    // The same, shared rather than copied, for the many reads of a start; a store that keeps what it
    // read hands that out as long as it holds.
    virtual std::shared_ptr<const RegistryTree> snapshot() const { return std::make_shared<const RegistryTree>(load()); }
    // Applies `change` to the registry as it stands now; when `change` returns true the result is kept.
    // Two programs changing the registry at once never lose each other's values.
    virtual void update(const std::function<bool(RegistryTree&)>& change) = 0;
};

// The store that every registry call uses: the one installed by setRegistryStore(), else the file store
// at defaultRegistryPath() (looked up afresh at each call, so $LEXARO_REGISTRY may change).
RegistryStore& registryStore();
// Installs `store` for every registry call (nullptr: back to the default file); returns the previous one.
std::shared_ptr<RegistryStore> setRegistryStore(std::shared_ptr<RegistryStore> store);
// $LEXARO_REGISTRY when set, else lexaro/registry.reg under $XDG_CONFIG_HOME (default ~/.config).
QString defaultRegistryPath();

} // namespace registry
