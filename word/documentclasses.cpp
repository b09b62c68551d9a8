// The registry keys of the word processor's document classes, created where they are missing.
#include "word/documentclasses.h"

#include "word/application.h"

#include "registry/registrystore.h"

#include <exception>

namespace word {

namespace {

QString classesRootKey(const char* name)
{
    return registry::ClassesRootName + QLatin1Char('\\') + QLatin1String(name);
}

// Creates `key` with `defaultValue` when it is missing; true when it was.
bool addMissingKey(registry::RegistryTree& tree, const char* key, const char* defaultValue)
{
    const QString path = classesRootKey(key);
    if (tree.hasKey(path))
        return false;
    tree.setValue(path, QString(), registry::RegValue::string(QString::fromUtf8(defaultValue)));
    return true;
}

} // namespace

void registerDocumentClasses()
{
    try {
        // One change of the store, so that two programs starting at once add the keys once.
        registry::registryStore().update([](registry::RegistryTree& tree) {
            bool changed = false;
            for (const auto& [key, description] : DocumentClasses)
                changed = addMissingKey(tree, key, description) || changed;
            for (const auto& [extension, documentClass] : DocumentExtensions)
                changed = addMissingKey(tree, extension, documentClass) || changed;
            return changed;
        });
    } catch (const std::exception&) {
        // Left as it is; see word/application.h.
    }
}

} // namespace word
