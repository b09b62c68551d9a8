// Programs of other makers that some tests use as independent readers (LibreOffice's "soffice",
// poppler's "pdftotext"): such a test skips where the program is not installed, except under CI
// (CI=true), where every program of scripts/packages.txt is installed and a missing one is a failure.
#pragma once

#include <QStandardPaths>
#include <QString>

#include <gtest/gtest.h>

// The path of the program `name` on the PATH, or empty.
inline QString externalTool(const char* name)
{
    return QStandardPaths::findExecutable(QString::fromUtf8(name));
}

// Whether a missing program fails the test rather than skipping it.
inline bool externalToolRequired()
{
    return qgetenv("CI") == "true";
}

// The text of a test's skip or failure for want of `name`.
inline std::string missingToolText(const char* name)
{
    return std::string(name) + " is not installed (scripts/packages.txt lists it)";
}

// Declares `var` as the path of the program `name`; without it the test skips, or under CI fails.
#define REQUIRE_EXTERNAL_TOOL(var, name)                                                                     \
    const QString var = externalTool(name);                                                                  \
    do {                                                                                                     \
        if (var.isEmpty()) {                                                                                 \
            if (externalToolRequired())                                                                      \
                FAIL() << missingToolText(name);                                                             \
            GTEST_SKIP() << missingToolText(name);                                                           \
        }                                                                                                    \
    } while (false)

// For a check inside a longer test: true when `path` names the program; false (and, under CI, a failure
// of the test) when it is missing and the check is to be left out.
inline bool externalToolPresent(const QString& path, const char* name)
{
    if (path.isEmpty() && externalToolRequired())
        ADD_FAILURE() << missingToolText(name);
    return !path.isEmpty();
}
