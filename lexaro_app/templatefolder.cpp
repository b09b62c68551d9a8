// The template folder beside the running program, or a test's own.
#include "templatefolder.h"

#include "commandline.h"

namespace {

std::optional<QString>& overrideFolder()
{
    static std::optional<QString> folder;
    return folder;
}

} // namespace

QString TemplateFolder()
{
    if (overrideFolder())
        return *overrideFolder();
    const QString program = ParamStr(0);
    // For "/a/b/lexaro" this gives "/a/b/sablonok"; a program path without '/' gives -1 + 1 = 0
    // characters, so just "sablonok".
    return program.left(program.lastIndexOf(QLatin1Char('/')) + 1) + QStringLiteral("sablonok");
}

// The previous override is kept, so nested scopes each restore the one before them when they end.
ScopedTemplateFolder::ScopedTemplateFolder(const QString& path) : m_previous(overrideFolder())
{
    overrideFolder() = path;
}

ScopedTemplateFolder::~ScopedTemplateFolder()
{
    overrideFolder() = m_previous;
}
