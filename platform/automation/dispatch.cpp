// Member table of the automation objects.
#include "dispatch.h"

#include <QStringList>

#include <algorithm>

namespace automation {

// Defines or redefines a readable property: a name redefined here gets this getter and setter but
// keeps any method already defined under it, and the spelling given becomes the one that error
// messages show.
void DispatchObject::defineProperty(const QString& name, Getter getter, Setter setter)
{
    // The key is the lower-cased name, so "Range" and "range" land on one entry.
    Member& m = m_members[name.toLower()];
    m.name = name;
    m.getter = std::move(getter);
    m.setter = std::move(setter);
}

void DispatchObject::defineMethod(const QString& name, Method method)
{
    // Only the method is set; a getter or setter defined earlier under this name stays, so Get and
    // Call may each find a different callable.
    Member& m = m_members[name.toLower()];
    m.name = name;
    m.method = std::move(method);
}

void DispatchObject::defineGetOrCall(const QString& name, Getter getterAndMethod)
{
    Member& m = m_members[name.toLower()];
    m.name = name;
    // Copied, not moved, because the same callable must also serve as the method on the next line.
    m.getter = getterAndMethod;
    m.method = std::move(getterAndMethod);
}

Variant DispatchObject::invoke(InvokeKind kind, const QString& member, const Arguments& args, const Variant& value)
{
    const auto it = m_members.constFind(member.toLower());
    // unknownMember never returns, so the dereference below only runs on an entry that was found.
    if (it == m_members.constEnd())
        unknownMember(member);
    const Member& m = *it;
    switch (kind) {
    // Get tries the getter first and Call tries the method first, each falling back to the other;
    // an entry with neither reaches the error after the switch.
    case InvokeKind::Get:
        // Late binding reads a method without arguments as a call, as Word's type library allows.
        if (m.getter)
            return m.getter(args);
        if (m.method)
            return m.method(args);
        break;
    case InvokeKind::Call:
        if (m.method)
            return m.method(args);
        if (m.getter)
            return m.getter(args);
        break;
    case InvokeKind::Put:
        if (m.setter) {
            m.setter(args, value);
            return Variant();
        }
        throw AutomationError(QStringLiteral("A(z) %1.%2 tulajdonság csak olvasható").arg(typeName(), m.name));
    }
    throw AutomationError(QStringLiteral("A(z) %1.%2 tag így nem hívható").arg(typeName(), m.name));
}

void DispatchObject::unknownMember(const QString& member) const
{
    // QHash order is arbitrary, so the names are sorted without regard to case, giving the same
    // list each time, e.g. "Add, close, Range".
    QStringList names;
    for (const Member& m : m_members)
        names << m.name;
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    throw AutomationError(QStringLiteral("A(z) %1 objektumnak nincs \"%2\" nevű tagja (ismert tagok: %3)")
                              .arg(typeName(), member, names.join(QStringLiteral(", "))));
}

} // namespace automation
