// The in-place servers and the extensions' default classes, as registered in this process.
#include "browser/inplaceserver.h"

#include <QHash>

namespace browser {

namespace {

// Both tables are keyed by the lower-cased name, as the registry matches names.
QHash<QString, InPlaceServer>& servers()
{
    static QHash<QString, InPlaceServer> table;
    return table;
}

QHash<QString, QString>& defaultClasses()
{
    static QHash<QString, QString> table;
    return table;
}

} // namespace

void RegisterInPlaceServer(const QString& documentClass, InPlaceServer server)
{
    if (server)
        servers().insert(documentClass.toLower(), std::move(server));
    else
        servers().remove(documentClass.toLower());
}

InPlaceServer InPlaceServerOf(const QString& documentClass)
{
    return servers().value(documentClass.toLower());
}

void RegisterDefaultClass(const QString& extension, const QString& documentClass)
{
    if (documentClass.isEmpty())
        defaultClasses().remove(extension.toLower());
    else
        defaultClasses().insert(extension.toLower(), documentClass);
}

QString DefaultClassOf(const QString& extension)
{
    return defaultClasses().value(extension.toLower());
}

} // namespace browser
