// The word processor as the in-place document server of its classes: every browser shows its files in
// one shared application, each in a DocumentView.
#include "word/application.h"

#include "browser/inplaceserver.h"
#include "word/documentclasses.h"
#include "word/documentview.h"

#include <QPointer>

#include <exception>

namespace word {

namespace {

// The application that hosted documents live in, as Word serves all the documents hosted in place:
// only the documents and the programs' references keep it; with the last of them it quits.
std::shared_ptr<Application> hostApplication()
{
    static std::weak_ptr<Application> current;
    std::shared_ptr<Application> app = current.lock();
    if (!app || app->hasQuit()) {
        app = Application::create(false);
        current = app;
    }
    return app;
}

class HostedDocument : public browser::InPlaceDocument {
public:
    HostedDocument(const QString& path, QWidget* parent)
        : m_object(hostApplication()->openDocument(path)), m_view(new DocumentView(documentModelOf(m_object), parent))
    {
    }
    // The view goes first, then the document is closed, so that no object of it answers any more.
    ~HostedDocument() override
    {
        delete m_view.data();
        try {
            automation::Variant(m_object).call(QStringLiteral("Close"));
        } catch (const std::exception&) {
            // Closed already through its own objects.
        }
    }
    automation::DispatchPtr object() const override { return m_object; }
    QWidget* view() const override { return m_view; }
    bool isToolbarVisible() const override { return m_view && m_view->isToolbarVisible(); }
    void setToolbarVisible(bool visible) override
    {
        if (m_view)
            m_view->setToolbarVisible(visible);
    }

private:
    automation::DispatchPtr m_object;
    QPointer<DocumentView> m_view;
};

} // namespace

void registerDocumentServer()
{
    for (const auto& [documentClass, description] : DocumentClasses) {
        browser::RegisterInPlaceServer(QString::fromLatin1(documentClass), [](const QString& path, QWidget* parent) {
            return std::make_unique<HostedDocument>(path, parent);
        });
    }
    for (const auto& [extension, documentClass] : DocumentExtensions)
        browser::RegisterDefaultClass(QString::fromLatin1(extension), QString::fromLatin1(documentClass));
}

} // namespace word
