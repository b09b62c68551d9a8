// The program's command line as the framework gives it: ParamStr(0) the running program, ParamStr(1) on
// the arguments with enclosing quotes removed; tests put their own arguments in place.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Argument `index`; 0 is the running program's full path; empty beyond the last argument.
QString ParamStr(int index);

// For its scope, ParamStr(1) onward give `arguments`.
class ScopedCommandLine {
public:
    explicit ScopedCommandLine(const QStringList& arguments);
    ~ScopedCommandLine();
    ScopedCommandLine(const ScopedCommandLine&) = delete;
    ScopedCommandLine& operator=(const ScopedCommandLine&) = delete;

private:
    std::optional<QStringList> m_previous;
};
