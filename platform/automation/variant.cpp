// Variant conversions and the late-bound call helpers.
#include "variant.h"

#include "dispatch.h"

#include <cmath>
#include <limits>

namespace automation {

// message() hands back the QString as given, while what() gets a std::string copy.
AutomationError::AutomationError(const QString& message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

Variant::Variant(bool value) : m_type(VarType::Boolean), m_bool(value) {}
Variant::Variant(int value) : m_type(VarType::Integer), m_int(value) {}
Variant::Variant(float value) : m_type(VarType::Single), m_double(value) {}
Variant::Variant(double value) : m_type(VarType::Double), m_double(value) {}
Variant::Variant(const QString& value) : m_type(VarType::String), m_string(value) {}
Variant::Variant(const char* value) : m_type(VarType::String), m_string(QString::fromUtf8(value)) {}
// A null pointer makes an Empty Variant, so a Variant built here with type Dispatch always holds
// an object.
Variant::Variant(DispatchPtr value)
    : m_type(value ? VarType::Dispatch : VarType::Empty), m_dispatch(std::move(value))
{
}

namespace {

int textToInt(const QString& text)
{
    bool ok = false;
    // The trimmed text is parsed, but text with space around it is then refused: " 12" fails
    // because its trimmed form differs, while "12" gives 12.
    const int value = text.trimmed().toInt(&ok);
    if (!ok || text.trimmed() != text)
        throw AutomationError(QStringLiteral("'%1' nem érvényes egész szám").arg(text));
    return value;
}

double textToDouble(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        throw AutomationError(QStringLiteral("'%1' nem érvényes lebegőpontos érték").arg(text));
    return value;
}

[[noreturn]] void cannotConvert(const char* what)
{
    throw AutomationError(QStringLiteral("Egy objektum nem alakítható át %1 értékké").arg(QString::fromUtf8(what)));
}

int roundToInt(double value)
{
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
    const double r = std::nearbyint(value); // banker's rounding, as the framework converts
    // The negated test also rejects NaN, since every comparison with NaN is false.
    if (!(r >= std::numeric_limits<int>::min() && r <= std::numeric_limits<int>::max()))
        throw AutomationError(QStringLiteral("Az érték kívül esik az egész számok tartományán"));
    return static_cast<int>(r);
}

} // namespace

bool Variant::toBool() const
{
    switch (m_type) {
    case VarType::Empty: return false;
    case VarType::Boolean: return m_bool;
    case VarType::Integer: return m_int != 0;
    case VarType::Single:
    case VarType::Double: return m_double != 0.0;
    case VarType::String: {
        // The words are tried first, ignoring case and surrounding space; other text must be a
        // number: "0" gives false, "0.5" gives true, "yes" throws.
        const QString t = m_string.trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        return textToDouble(t) != 0.0;
    }
    case VarType::Dispatch: cannotConvert("logikai");
    }
    return false;
}

int Variant::toInt() const
{
    switch (m_type) {
    case VarType::Empty: return 0;
    case VarType::Boolean: return m_bool ? WordTrue : WordFalse;
    case VarType::Integer: return m_int;
    case VarType::Single:
    case VarType::Double: return roundToInt(m_double);
    case VarType::String: return textToInt(m_string);
    case VarType::Dispatch: cannotConvert("egész");
    }
    return 0;
}

float Variant::toSingle() const
{
    return static_cast<float>(toDouble());
}

double Variant::toDouble() const
{
    switch (m_type) {
    case VarType::Empty: return 0.0;
    case VarType::Boolean: return m_bool ? WordTrue : WordFalse;
    case VarType::Integer: return m_int;
    case VarType::Single:
    case VarType::Double: return m_double;
    case VarType::String: return textToDouble(m_string);
    case VarType::Dispatch: cannotConvert("lebegőpontos");
    }
    return 0.0;
}

QString Variant::toString() const
{
    switch (m_type) {
    case VarType::Empty: return QString();
    case VarType::Boolean: return m_bool ? QStringLiteral("True") : QStringLiteral("False");
    case VarType::Integer: return QString::number(m_int);
    // The stored double is narrowed back to float and printed with six significant digits, so 0.1f
    // reads "0.1" instead of its longer double expansion; doubles get 15 digits.
    case VarType::Single: return QString::number(static_cast<float>(m_double));
    case VarType::Double: return QString::number(m_double, 'g', 15);
    case VarType::String: return m_string;
    case VarType::Dispatch: cannotConvert("szöveg");
    }
    return QString();
}

DispatchPtr Variant::toDispatch() const
{
    // An Empty or any other non-object value throws here instead of returning a null pointer.
    if (m_type != VarType::Dispatch)
        throw AutomationError(QStringLiteral("Az érték nem automatizálási objektum"));
    return m_dispatch;
}

const Dispatch& Variant::target(const QString& member) const
{
    // isDispatch also checks the pointer; the get, put and call overloads below call this only for
    // the check and ignore its result.
    if (!isDispatch())
        throw AutomationError(QStringLiteral("Nincs objektum, amelyen a(z) \"%1\" tag hívható").arg(member));
    return *m_dispatch;
}

Variant Variant::get(const QString& member) const
{
    return get(member, Arguments());
}

Variant Variant::get(const QString& member, const Arguments& args) const
{
    target(member);
    return m_dispatch->invoke(InvokeKind::Get, member, args);
}

void Variant::put(const QString& member, const Variant& value) const
{
    put(member, Arguments(), value);
}

void Variant::put(const QString& member, const Arguments& args, const Variant& value) const
{
    target(member);
    m_dispatch->invoke(InvokeKind::Put, member, args, value);
}

Variant Variant::call(const QString& member) const
{
    return call(member, Arguments());
}

Variant Variant::call(const QString& member, const Arguments& args) const
{
    target(member);
    return m_dispatch->invoke(InvokeKind::Call, member, args);
}

bool operator==(const Variant& a, const Variant& b)
{
    // Types must match before values are compared: Variant(1) == Variant(1.0) is false, and so is
    // a Single against a Double of the same value.
    if (a.m_type != b.m_type)
        return false;
    switch (a.m_type) {
    case VarType::Empty: return true;
    case VarType::Boolean: return a.m_bool == b.m_bool;
    case VarType::Integer: return a.m_int == b.m_int;
    case VarType::Single:
    case VarType::Double: return a.m_double == b.m_double;
    case VarType::String: return a.m_string == b.m_string;
    // Objects compare by identity: two Variants are equal only when they share one dispatch
    // pointer.
    case VarType::Dispatch: return a.m_dispatch == b.m_dispatch;
    }
    return false;
}

Variant Not(const Variant& value)
{
    switch (value.type()) {
    case VarType::Boolean: return Variant(!value.toBool());
    // Bitwise complement: Not(Variant(0)) gives -1 (WordTrue) and Not(Variant(-1)) gives 0, but
    // Not(Variant(1)) gives -2.
    case VarType::Integer: return Variant(~value.toInt());
    default: throw AutomationError(QStringLiteral("Érvénytelen művelet a változón"));
    }
}

Arguments& Arguments::named(const QString& name, const Variant& value)
{
    // Named arguments keep their order and duplicates are allowed; value() and has() use the first
    // match.
    m_named.emplace_back(name, value);
    return *this;
}

Arguments& Arguments::add(const Variant& value)
{
    m_positional.push_back(value);
    return *this;
}

Variant Arguments::value(int position, const QString& name) const
{
    // A name is checked before the position: value(0, "Filename") with positional "a.doc" and
    // Filename:="b.doc" gives "b.doc". An empty name skips the named search.
    if (!name.isEmpty()) {
        for (const auto& [n, v] : m_named)
            if (n.compare(name, Qt::CaseInsensitive) == 0)
                return v;
    }
    if (position >= 0 && position < positionalCount())
        return m_positional[static_cast<size_t>(position)];
    return Variant();
}

bool Arguments::has(int position, const QString& name) const
{
    if (!name.isEmpty()) {
        for (const auto& named : m_named)
            if (named.first.compare(name, Qt::CaseInsensitive) == 0)
                return true;
    }
    // True exactly when value() would find an argument, though the argument found may itself be
    // Empty.
    return position >= 0 && position < positionalCount();
}

} // namespace automation
