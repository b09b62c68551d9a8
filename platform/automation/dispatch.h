// Dispatch objects: members found by name without regard to case, and a base class that keeps a table
// of properties and methods so that each automation object only lists what it offers.
#pragma once

#include "variant.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

namespace automation {

enum class InvokeKind { Get, Put, Call };

class Dispatch : public std::enable_shared_from_this<Dispatch> {
public:
    virtual ~Dispatch() = default;
    // The object's kind as named in error messages ("Document", "Selection", ...).
    virtual QString typeName() const = 0;
    // Get, put (value in `value`) or call one member.
    virtual Variant invoke(InvokeKind kind, const QString& member, const Arguments& args,
                           const Variant& value = Variant()) = 0;
};

// Member table keyed by lower-cased name; an unknown member is answered with an error that lists the
// members the object has.
class DispatchObject : public Dispatch {
public:
    using Getter = std::function<Variant(const Arguments&)>;
    using Setter = std::function<void(const Arguments&, const Variant&)>;
    using Method = std::function<Variant(const Arguments&)>;

    Variant invoke(InvokeKind kind, const QString& member, const Arguments& args,
                   const Variant& value = Variant()) override;

protected:
    void defineProperty(const QString& name, Getter getter, Setter setter = nullptr);
    void defineMethod(const QString& name, Method method);
    // A name that is both a method and a readable property in Word (Item, Range, ...).
    void defineGetOrCall(const QString& name, Getter getterAndMethod);

private:
    struct Member {
        QString name;
        Getter getter;
        Setter setter;
        Method method;
    };
    [[noreturn]] void unknownMember(const QString& member) const;

    QHash<QString, Member> m_members;
};

} // namespace automation
