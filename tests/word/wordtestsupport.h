// Shared set-up of the word processor tests: one application object per process for widgets and the
// clipboard, and documents hosted in an automation application.
#pragma once

#include "documentbuilder.h"
#include "word/application.h"

#include <QApplication>

#include <gtest/gtest.h>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void ensureQtApplication()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "test_word";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv); // lives to the end of the process
    }
}

struct HostedDocument {
    std::shared_ptr<word::Application> application;
    automation::Variant document;
    std::shared_ptr<word::DocumentModel> model;
};

inline HostedDocument hostDocument(const QString& markup)
{
    ensureQtApplication();
    HostedDocument h;
    h.application = word::Application::create(false);
    h.model = std::make_shared<word::DocumentModel>();
    buildDocument(*h.model, markup);
    h.document = automation::Variant(h.application->addDocument(h.model));
    return h;
}

// The automation error message of `call`, or "(no error)".
template<typename Call>
QString errorOf(Call call)
{
    try {
        call();
    } catch (const automation::AutomationError& e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

inline QStringList bookmarkNames(const word::DocumentModel& model)
{
    QStringList names;
    for (const word::BookmarkInfo& b : model.bookmarks())
        names << b.name;
    return names;
}
