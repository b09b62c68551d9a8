// The registry file in the REGEDIT4 format, Windows-1250 text: parsed whole into a tree and written whole
// from one. REG_SZ as "text", REG_DWORD as dword:, every other type kept as hex(n): bytes.
#pragma once

#include "registry/registrytree.h"

#include <QByteArray>
#include <QString>

namespace registry {

// The tree held by `bytes`; an empty file is an empty registry. A malformed file throws RegistryError
// naming `fileName` and the line.
RegistryTree parseRegistryFile(const QByteArray& bytes, const QString& fileName);
// The REGEDIT4 text of `tree` in Windows-1250, lines ended by CR LF.
QByteArray writeRegistryFile(const RegistryTree& tree);

} // namespace registry
