// ParamStr over the application's arguments, or over a test's.
#include "commandline.h"

#include "vcl/application.h"

#include <QCoreApplication>

namespace {

// Function-local static holding the test override; an empty optional means ParamStr reads the real
// application arguments.
std::optional<QStringList>& overrideArguments()
{
    static std::optional<QStringList> arguments;
    return arguments;
}

// Strips exactly one pair of enclosing quotes, so `"a b"` gives `a b`; a lone `"` stays because of
// the size check.
QString unquoted(const QString& text)
{
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        return text.mid(1, text.size() - 2);
    return text;
}

} // namespace

QString ParamStr(int index)
{
    if (index == 0)
        return vcl::Application.ExeName();
    // mid(1) drops the program's own entry from the real list; an override list holds only
    // arguments, so index 1 maps to position 0 in both.
    const QStringList arguments = overrideArguments() ? *overrideArguments() : QCoreApplication::arguments().mid(1);
    // value() gives an empty string for negative or past-the-end positions.
    return unquoted(arguments.value(index - 1));
}

// Keeps the outer override so nested scopes restore it on destruction.
ScopedCommandLine::ScopedCommandLine(const QStringList& arguments) : m_previous(overrideArguments())
{
    overrideArguments() = arguments;
}

ScopedCommandLine::~ScopedCommandLine()
{
    overrideArguments() = m_previous;
}
