// What the automation objects of one document share: the model, whether the document is still open,
// the application it belongs to, and the settings that outlive a single object (find, command bars).
#pragma once

#include "automation/dispatch.h"
#include "word/documentmodel.h"

#include <QHash>

#include <functional>
#include <memory>

namespace word {

class Application;

// The find settings of a window's selection; they persist from one fetch of Find to the next.
struct FindSettings {
    QString text;
    QString replacement;
    bool forward = true;
    int wrap = 0; // 0 = stop at the end, 1 = go on from the other end, 2 = ask (taken as stop)
    bool matchCase = false;      // shared with the find and replace dialogs' check boxes
    bool matchWholeWord = false;
    FindOptions options() const { return {matchCase, matchWholeWord}; }
};

struct DocumentContext {
    std::shared_ptr<DocumentModel> document;
    std::weak_ptr<Application> application;
    bool open = true;
    FindSettings find;
    QHash<QString, bool> commandBars; // keyed by lower-cased name

    // The model; an error once the document has been closed.
    DocumentModel& model() const;
};

using ContextPtr = std::shared_ptr<DocumentContext>;
// The [start, end) range an object stands for, read at each call.
using Span = std::function<std::pair<int, int>()>;

// Factories of the automation objects, one per kind; each object reads the model live.
automation::DispatchPtr makeDocumentObject(const std::shared_ptr<Application>& application, const ContextPtr& context);
automation::DispatchPtr makeWindow(const ContextPtr& context);
automation::DispatchPtr makeSelection(const ContextPtr& context);
automation::DispatchPtr makeRange(const ContextPtr& context, int start, int end);
automation::DispatchPtr makeFont(const ContextPtr& context, Span span);
automation::DispatchPtr makeFind(const ContextPtr& context);
automation::DispatchPtr makeDocumentBookmarks(const ContextPtr& context);
automation::DispatchPtr makeSelectionBookmarks(const ContextPtr& context);
automation::DispatchPtr makeBookmark(const ContextPtr& context, const QString& name);
automation::DispatchPtr makeCharacters(const ContextPtr& context);
automation::DispatchPtr makeSubdocuments(const ContextPtr& context);

// Errors shared by the objects.
[[noreturn]] void missingItem(const QString& what);
// The [start, end) of a Range or Selection object given as an argument.
std::pair<int, int> spanOf(const automation::Variant& rangeObject);
// A Word Boolean for a C++ one.
inline automation::Variant wordBool(bool value)
{
    return automation::Variant(value);
}

} // namespace word
