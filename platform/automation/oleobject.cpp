// The table of in-process automation classes behind CreateOleObject.
#include "oleobject.h"

#include "dispatch.h"

#include <QHash>

namespace automation {

namespace {

QHash<QString, ClassFactory>& classes()
{
    // A function-local static is built on first use, so a registration made from any other
    // translation unit's start-up finds the table ready.
    static QHash<QString, ClassFactory> table;
    return table;
}

} // namespace

void RegisterOleClass(const QString& progId, ClassFactory factory)
{
    // The key is lower-cased, so "Word.Document.8" and "word.document.8" are one class, and a
    // second registration of either replaces the first.
    classes().insert(progId.toLower(), std::move(factory));
}

void UnregisterOleClass(const QString& progId)
{
    classes().remove(progId.toLower());
}

bool IsOleClassRegistered(const QString& progId)
{
    return classes().contains(progId.toLower());
}

Variant CreateOleObject(const QString& progId)
{
    const auto it = classes().constFind(progId.toLower());
    // An entry holding an empty factory counts as unregistered.
    if (it == classes().constEnd() || !*it)
        throw AutomationError(QStringLiteral("Érvénytelen osztály karakterlánc: %1").arg(progId));
    DispatchPtr object = (*it)();
    // A factory that returns null is its own error instead of an Empty Variant.
    if (!object)
        throw AutomationError(QStringLiteral("A(z) %1 objektum nem hozható létre").arg(progId));
    return Variant(std::move(object));
}

} // namespace automation
