// Fuzz target of the registry file reader: any bytes either parse or raise RegistryError, and what
// parses is written and read back to the same tree.
#include "registry/regfile.h"
#include "registry/registryerror.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString name = QStringLiteral("fuzz.reg");
    registry::RegistryTree tree;
    try {
        tree = registry::parseRegistryFile(bytes, name);
    } catch (const registry::RegistryError&) {
        return 0;
    }
    QByteArray written;
    try {
        written = registry::writeRegistryFile(tree);
    } catch (const registry::RegistryError&) {
        // Only names that a file line cannot carry are refused; the reader never produces those.
        std::abort();
    }
    if (!(registry::parseRegistryFile(written, name) == tree))
        std::abort();
    return 0;
}
