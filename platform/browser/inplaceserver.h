// The registration point of in-place document servers: the program that serves a document class
// registers itself, and a browser that is to show a file of that class in place asks it to.
#pragma once

#include "automation/dispatch.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace browser {

// A document a server shows in place: its automation object and its view inside the browser. Dropping
// it closes the document and removes its view.
class InPlaceDocument {
public:
    virtual ~InPlaceDocument() = default;
    // The document's automation object, as the browser's Document gives it.
    virtual automation::DispatchPtr object() const = 0;
    // The view shown in the browser.
    virtual QWidget* view() const = 0;
    // The server's own tool bar in the view.
    virtual bool isToolbarVisible() const = 0;
    virtual void setToolbarVisible(bool visible) = 0;
};

// Opens the file at `path` in place, its view a child of `parent`; throws automation::AutomationError
// (or another std::exception) when the file cannot be shown.
using InPlaceServer = std::function<std::unique_ptr<InPlaceDocument>(const QString& path, QWidget* parent)>;

// Makes `server` the in-place server of `documentClass` (matched without regard to case); an empty
// server removes the registration.
void RegisterInPlaceServer(const QString& documentClass, InPlaceServer server);
// The server of `documentClass`; empty when none is registered.
InPlaceServer InPlaceServerOf(const QString& documentClass);

// Names `documentClass` as the class of files with `extension` (".doc") while the registry names none.
void RegisterDefaultClass(const QString& extension, const QString& documentClass);
// The class registered for `extension` by RegisterDefaultClass; empty when none.
QString DefaultClassOf(const QString& extension);

} // namespace browser
