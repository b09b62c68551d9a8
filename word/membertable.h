// An automation object whose members are listed from outside: the word processor's many small
// objects (Font, Zoom, Bookmark, ...) are each one MemberTable filled by a factory.
#pragma once

#include "automation/dispatch.h"

#include <memory>

namespace word {

class MemberTable : public automation::DispatchObject {
public:
    explicit MemberTable(QString typeName) : m_typeName(std::move(typeName)) {}
    QString typeName() const override { return m_typeName; }

    using DispatchObject::defineGetOrCall;
    using DispatchObject::defineMethod;
    using DispatchObject::defineProperty;

private:
    QString m_typeName;
};

inline std::shared_ptr<MemberTable> makeTable(const QString& typeName)
{
    return std::make_shared<MemberTable>(typeName);
}

} // namespace word
