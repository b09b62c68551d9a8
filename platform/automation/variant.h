// Variant: the late-bound value that automation calls take and give (empty, Boolean, integer, single,
// double, string, dispatch), with the conversions the programs use.
#pragma once

#include <QString>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace automation {

class Dispatch;
using DispatchPtr = std::shared_ptr<Dispatch>;

// Raised by every failing automation call; the message is written for the user.
class AutomationError : public std::runtime_error {
public:
    explicit AutomationError(const QString& message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

enum class VarType { Empty, Boolean, Integer, Single, Double, String, Dispatch };

class Arguments;

class Variant {
public:
    Variant() = default;
    Variant(bool value);
    Variant(int value);
    Variant(float value);
    Variant(double value);
    Variant(const QString& value);
    Variant(const char* value);
    Variant(DispatchPtr value);

    VarType type() const { return m_type; }
    bool isEmpty() const { return m_type == VarType::Empty; }
    bool isDispatch() const { return m_type == VarType::Dispatch && m_dispatch != nullptr; }
    void clear() { *this = Variant(); }

    // Word's Boolean: True is -1, False is 0; any non-zero number reads as True.
    bool toBool() const;
    // As the framework's StrToInt for text: an error for text that is no integer.
    int toInt() const;
    float toSingle() const;
    double toDouble() const;
    QString toString() const;
    DispatchPtr toDispatch() const;

    // Late-bound calls on the dispatch object held; members are matched without regard to case.
    Variant get(const QString& member) const;
    Variant get(const QString& member, const Arguments& args) const;
    void put(const QString& member, const Variant& value) const;
    void put(const QString& member, const Arguments& args, const Variant& value) const;
    Variant call(const QString& member) const;
    Variant call(const QString& member, const Arguments& args) const;

    friend bool operator==(const Variant& a, const Variant& b);

private:
    const Dispatch& target(const QString& member) const;

    VarType m_type = VarType::Empty;
    bool m_bool = false;
    int m_int = 0;
    double m_double = 0.0; // holds singles too, already rounded to single precision
    QString m_string;
    DispatchPtr m_dispatch;
};

// The framework's "not" on a variant: a Boolean inverted, an integer complemented bit by bit,
// anything else an error.
Variant Not(const Variant& value);

// Word's Boolean values as passed in automation calls.
inline constexpr int WordTrue = -1;
inline constexpr int WordFalse = 0;

// Arguments of one call: positional ones in order, named ones (Filename:=, Range:=, Replace:=) by name.
class Arguments {
public:
    Arguments() = default;
    Arguments(std::initializer_list<Variant> positional) : m_positional(positional) {}

    Arguments& named(const QString& name, const Variant& value);
    Arguments& add(const Variant& value);

    int positionalCount() const { return static_cast<int>(m_positional.size()); }
    const std::vector<Variant>& positional() const { return m_positional; }
    const std::vector<std::pair<QString, Variant>>& namedArguments() const { return m_named; }

    // The argument given by name (case-insensitive) or else at the position; empty when neither.
    Variant value(int position, const QString& name = QString()) const;
    bool has(int position, const QString& name = QString()) const;

private:
    std::vector<Variant> m_positional;
    std::vector<std::pair<QString, Variant>> m_named;
};

} // namespace automation
