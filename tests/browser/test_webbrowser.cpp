// The browser control: the in-place servers it finds by their registration, which files it hosts by the
// registry's class state, its placement in a parent, the document-complete event, the tool-bar and print
// commands, and the one word application the word processor's server uses.
#include "browser/hostingpolicy.h"
#include "browser/inplaceserver.h"
#include "browser/webbrowser.h"

#include "registry/registryaccess.h"
#include "registry/scopedregistryfile.h"
#include "vcl/alignlayout.h"
#include "win/folders.h"
#include "word/application.h"
#include "word/documentmodel.h"
#include "word/documentview.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// One QApplication is created on first use and shared by the fixture and the HostingPolicy test.
// argc and argv are static because QApplication keeps referring to them for as long as it lives.
QApplication& testApp()
{
    static int argc = 1;
    static char name[] = "test_browser";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own statics may go first at exit.
    static auto* instance = new QApplication(argc, argv);
    return *instance;
}

// Tests copy this template under the file name each case needs, so the extension decides the
// class, instead of navigating to the sample itself.
const QString Sample = QStringLiteral(LEXARO_SAMPLES "/adasveteli-egyesel-egyesvev.dot");
// Keys given to setValue are relative to this root, so a row's preset of ".dot" is written under
// the class root.
const QString Root = QStringLiteral("HKEY_CLASSES_ROOT\\");

class Browser : public ::testing::Test {
protected:
    void SetUp() override
    {
        testApp();
        ASSERT_TRUE(dir.isValid());
        // Runs before each test so that the document server is registered before any navigation.
        word::registerDocumentServer();
    }
    // A copy of the sample template under `name` in the test's folder.
    QString sample(const QString& name)
    {
        // The copy uses EXPECT rather than ASSERT because gtest's ASSERT macros can only be used
        // in functions returning void.
        const QString path = dir.filePath(name);
        EXPECT_TRUE(QFile::copy(Sample, path));
        return path;
    }
    void setValue(const QString& key, const QString& name, const registry::RegValue& value)
    {
        // The key is joined to Root, so callers pass only the class or extension name.
        registry::access::setValue(Root + key, name, value);
    }

    // The host application lists itself in the window table: a table of the test's own.
    win::ScopedRuntimeFolder runtime;
    registry::ScopedRegistryFile registryFile;
    QTemporaryDir dir;
};

// In each row the registry decides hosting. BrowserFlags 8 on the file's class blocks it and 0
// allows it, while flags on another class have no effect. A default value on the extension key
// picks the class, so .dot mapped to Word.Document.8 with flags 8 is not hosted. An extension key
// naming txtfile, a text "0" for the flags, a .docx file or a file with no extension all give no
// view.
TEST_F(Browser, HostsWordFilesByTheirClassAndBrowserFlags)
{
    struct Preset { QString key; QString name; registry::RegValue value; };
    struct Row {
        const char* what;
        QString file;
        std::vector<Preset> presets;
        bool hosted;
    };
    const auto dword = registry::RegValue::dword;
    const auto text = registry::RegValue::string;
    const Row rows[] = {
        {"template, nothing registered", "a.dot", {}, true},
        {"document, nothing registered", "a.doc", {}, true},
        {"extension in upper case", "A.DOT", {}, true},
        {"template flags 8", "a.dot", {{"Word.Template.8", "BrowserFlags", dword(8)}}, false},
        {"template flags 0", "a.dot", {{"Word.Template.8", "BrowserFlags", dword(0)}}, true},
        {"other class's flags", "a.doc", {{"Word.Template.8", "BrowserFlags", dword(8)}}, true},
        {"document flags 8", "a.doc", {{"Word.Document.8", "BrowserFlags", dword(8)}}, false},
        {"class from the extension key",
         "a.dot",
         {{".dot", "", text("Word.Document.8")}, {"Word.Document.8", "BrowserFlags", dword(8)}},
         false},
        {"extension key names Word.Template.6",
         "a.doc",
         {{".doc", "", text("Word.Template.6")}, {"Word.Document.8", "BrowserFlags", dword(8)}},
         true},
        {"extension key names no Word class", "a.dot", {{".dot", "", text("txtfile")}}, false},
        {"flags as text", "a.dot", {{"Word.Template.8", "BrowserFlags", text("0")}}, false},
        {"no class for the extension", "a.docx", {}, false},
        {"no extension", "sablon", {}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Each row opens its own registry scope, so the presets it writes are set up inside that
        // scope.
        registry::ScopedRegistryFile own;
        for (const Preset& p : r.presets)
            setValue(p.key, p.name, p.value);
        const QString path = dir.filePath(r.file);
        // QFile::copy does not overwrite an existing file, and several rows reuse a.dot and a.doc,
        // so the old copy is removed first.
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(Sample, path));
        browser::TWebBrowser b;
        b.Navigate(path);
        EXPECT_EQ(b.View() != nullptr, r.hosted);
        if (r.hosted) {
            const automation::Variant document = b.Document();
            EXPECT_EQ(document.get(QStringLiteral("FullName")).toString(), path);
            EXPECT_TRUE(document.get(QStringLiteral("Application")).isDispatch());
            auto* view = qobject_cast<word::DocumentView*>(b.View());
            ASSERT_NE(view, nullptr);
            // The hosted view and the document's automation object are checked to share one model
            // instance.
            EXPECT_EQ(&view->model(), word::documentModelOf(document.toDispatch()).get());
        } else {
            // When nothing is hosted, Document() throws instead of returning an empty Variant.
            EXPECT_THROW(b.Document(), automation::AutomationError);
        }
    }
}

TEST_F(Browser, MissingOrUnreadableFileGivesNoDocument)
{
    // The first file exists but holds plain text. Together with a path that does not exist, it
    // checks that a failed load leaves no view and an error that names the path.
    const QString broken = dir.filePath(QStringLiteral("rossz.dot"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("nem dokumentum");
    file.close();
    for (const QString& path : {dir.filePath(QStringLiteral("nincs.dot")), broken}) {
        SCOPED_TRACE(path.toStdString());
        browser::TWebBrowser b;
        b.Navigate(path);
        EXPECT_EQ(b.View(), nullptr);
        try {
            b.Document();
            ADD_FAILURE() << "a document";
        } catch (const automation::AutomationError& e) {
            EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
        }
    }
}

TEST_F(Browser, BeforeAnyNavigationThereIsNoDocumentAndNoCommand)
{
    browser::TWebBrowser b;
    EXPECT_THROW(b.Document(), automation::AutomationError);
    // Before navigation, QueryStatusWB reports no flags at all, and ExecWB throws for both
    // commands.
    EXPECT_EQ(b.QueryStatusWB(browser::OLECMDID_HIDETOOLBARS), 0);
    EXPECT_EQ(b.QueryStatusWB(browser::OLECMDID_PRINT), 0);
    EXPECT_THROW(b.ExecWB(browser::OLECMDID_HIDETOOLBARS, browser::OLECMDEXECOPT_DODEFAULT),
                 automation::AutomationError);
    EXPECT_THROW(b.ExecWB(browser::OLECMDID_PRINT, browser::OLECMDEXECOPT_PROMPTUSER), automation::AutomationError);
}

TEST_F(Browser, FillsItsParentThroughTheAlignLayout)
{
    QWidget panel;
    panel.resize(548, 658);
    auto* other = new QWidget(&panel);
    other->setGeometry(10, 10, 50, 50);
    // The panel already holds an anchored child when the browser joins it. After the browser is
    // deleted, the layout's count of 1 shows that its item went with it.
    other->setProperty("Anchors", QStringLiteral("akLeft,akTop"));
    vcl::TAlignLayout::ApplyTo(&panel);
    panel.show();

    auto* b = new browser::TWebBrowser;
    // The browser starts without a parent. SetParent and alClient then place it in the panel's
    // contents rect, and that is rechecked after the panel grows from 548x658 to 600x700.
    EXPECT_EQ(b->parentWidget(), nullptr);
    b->SetParent(&panel);
    b->SetAlign(QStringLiteral("alClient"));
    b->Navigate(sample(QStringLiteral("a.dot")));
    // Calling activate() makes the layout apply geometry now, instead of on a later pass of the
    // event loop.
    panel.layout()->activate();
    EXPECT_EQ(b->parentWidget(), &panel);
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->geometry(), panel.contentsRect());
    ASSERT_NE(b->View(), nullptr);
    EXPECT_TRUE(b->View()->isVisible());
    panel.resize(600, 700);
    panel.layout()->activate();
    EXPECT_EQ(b->geometry(), panel.contentsRect());
    delete b;
    EXPECT_EQ(panel.layout()->count(), 1);
}

TEST_F(Browser, DocumentCompleteComesThroughTheEventLoopAfterEveryNavigation)
{
    browser::TWebBrowser b;
    QStringList urls;
    bool documentThen = false;
    // The handler records the URL and whether a view already exists when the event arrives.
    b.OnDocumentComplete = [&](QObject* sender, const automation::Variant&, automation::Variant& URL) {
        EXPECT_EQ(sender, &b);
        urls << URL.toString();
        documentThen = b.View() != nullptr;
    };
    const QString path = sample(QStringLiteral("a.dot"));
    const QString missing = dir.filePath(QStringLiteral("nincs.dot"));
    b.Navigate(path);
    // The event is queued rather than raised inside Navigate. qWaitFor then runs the event loop
    // until it arrives or the wait times out.
    EXPECT_TRUE(urls.isEmpty()) << "raised inside Navigate";
    EXPECT_TRUE(QTest::qWaitFor([&] { return urls.size() == 1; }));
    EXPECT_TRUE(documentThen);
    // A navigation to a missing file still raises the event, with the missing path as its URL.
    b.Navigate(missing);
    EXPECT_TRUE(QTest::qWaitFor([&] { return urls == QStringList({path, missing}); }));
    EXPECT_EQ(urls, QStringList({path, missing}));

    // A browser freed before its event would come raises nothing.
    int late = 0;
    // This browser is deleted before the event loop runs, and then 20 ms of events are processed.
    // The count stays 0, so no queued event reaches a freed browser.
    auto* gone = new browser::TWebBrowser;
    gone->OnDocumentComplete = [&](QObject*, const automation::Variant&, automation::Variant&) { ++late; };
    gone->Navigate(path);
    delete gone;
    QTest::qWait(20);
    EXPECT_EQ(late, 0);
}

TEST_F(Browser, HideToolbarsTogglesTheHostedToolBarAndIsLatchedWhileHidden)
{
    browser::TWebBrowser b;
    b.Navigate(sample(QStringLiteral("a.dot")));
    ASSERT_NE(b.View(), nullptr);
    const int enabled = browser::OLECMDF_SUPPORTED | browser::OLECMDF_ENABLED;
    EXPECT_EQ(b.QueryStatusWB(browser::OLECMDID_HIDETOOLBARS), enabled);
    const auto* view = qobject_cast<word::DocumentView*>(b.View());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isToolbarVisible());
    // The out value starts at 5, so the empty check afterwards shows that ExecWB overwrote it.
    automation::Variant out(5);
    b.ExecWB(browser::OLECMDID_HIDETOOLBARS, browser::OLECMDEXECOPT_DODEFAULT, automation::Variant(), &out);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_FALSE(view->isToolbarVisible());
    // While the tool bar is hidden, its status adds LATCHED. A second ExecWB shows the tool bar
    // again.
    EXPECT_EQ(b.QueryStatusWB(browser::OLECMDID_HIDETOOLBARS), enabled | browser::OLECMDF_LATCHED);
    b.ExecWB(browser::OLECMDID_HIDETOOLBARS, browser::OLECMDEXECOPT_DODEFAULT);
    EXPECT_TRUE(view->isToolbarVisible());
    EXPECT_EQ(b.QueryStatusWB(browser::OLECMDID_PRINT), enabled);
    // Command 17 is not handled, so its status is 0.
    EXPECT_EQ(b.QueryStatusWB(17), 0) << "a command the browser does not know";
}

TEST_F(Browser, PrintGoesToTheReplaceablePrintHandler)
{
    browser::TWebBrowser b;
    b.Navigate(sample(QStringLiteral("a.dot")));
    b.ExecWB(browser::OLECMDID_PRINT, browser::OLECMDEXECOPT_PROMPTUSER); // no handler: nothing happens
    std::vector<std::pair<browser::TWebBrowser*, int>> printed;
    // SetBrowserPrintHandler hands back the handler it replaces. The old handler is put back
    // before the ASSERT, so a failing check cannot leave this test's handler installed.
    const auto previous = browser::SetBrowserPrintHandler(
        [&](browser::TWebBrowser& which, int option) { printed.emplace_back(&which, option); });
    b.ExecWB(browser::OLECMDID_PRINT, browser::OLECMDEXECOPT_PROMPTUSER);
    browser::SetBrowserPrintHandler(previous);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].first, &b);
    EXPECT_EQ(printed[0].second, browser::OLECMDEXECOPT_PROMPTUSER);
}

TEST_F(Browser, BrowsersShareOneApplicationAndTakeTheirDocumentAlong)
{
    const QString first = sample(QStringLiteral("a.dot"));
    const QString second = sample(QStringLiteral("b.doc"));
    // Two browsers are used in turn. The second one reuses the first one's application, and
    // Documents.Count of 1 shows that only the live browser's document remains.
    auto* one = new browser::TWebBrowser;
    one->Navigate(first);
    const automation::Variant oldDocument = one->Document();
    const automation::Variant app = oldDocument.get(QStringLiteral("Application"));
    delete one;
    EXPECT_THROW(oldDocument.get(QStringLiteral("Saved")), automation::AutomationError)
        << "the document went with its browser";

    browser::TWebBrowser two;
    two.Navigate(second);
    EXPECT_EQ(two.Document().get(QStringLiteral("Application")).toDispatch(), app.toDispatch());
    EXPECT_EQ(app.get(QStringLiteral("Documents")).get(QStringLiteral("Count")).toInt(), 1);
    const automation::Variant secondDocument = two.Document();
    // Navigating to a new file closes the previous document, so the old Variant throws from then
    // on.
    two.Navigate(first);
    EXPECT_THROW(secondDocument.get(QStringLiteral("Saved")), automation::AutomationError)
        << "a new navigation closes the page before";
    EXPECT_EQ(two.Document().get(QStringLiteral("FullName")).toString(), first);
}

TEST(HostingPolicy, ClassOfAFile)
{
    testApp();
    word::registerDocumentServer();
    registry::ScopedRegistryFile own;
    // Mapping .rtf to Word.RTF.8 gives that class a name, but HostsInPlace is still false for it.
    // The rows also show that the extension match ignores case, that ".dot" in a folder name does
    // not count and that .txt has no class.
    registry::access::setValue(Root + QStringLiteral(".rtf"), QString(), registry::RegValue::string("Word.RTF.8"));
    struct Row { const char* path; const char* documentClass; };
    const Row rows[] = {
        {"/d/a.dot", "Word.Template.8"}, {"/d/a.Doc", "Word.Document.8"}, {"/d/a.rtf", "Word.RTF.8"},
        {"/d.dot/a", ""},                {"/d/a.txt", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.path);
        EXPECT_EQ(browser::DocumentClassOf(QString::fromUtf8(r.path)), QString::fromUtf8(r.documentClass));
    }
    EXPECT_FALSE(browser::HostsInPlace(QStringLiteral("Word.RTF.8")));
    // The class name is matched without regard to case.
    EXPECT_TRUE(browser::HostsInPlace(QStringLiteral("word.document.6")));
}

// A minimal dispatch object, handed out as the fake document's automation object.
class FakeObject : public automation::DispatchObject {
public:
    QString typeName() const override { return QStringLiteral("Teszt"); }
};

// A server of the test's own: what the browser asked of it and what it hands out.
class FakeServer {
public:
    // Each fake document owns a label as its view. Its destructor deletes the label and counts one
    // close, so the test can see when the browser discards a page.
    class Document : public browser::InPlaceDocument {
    public:
        // The label is given the parent widget the browser passes in, and it is also deleted in
        // the destructor. Qt removes a deleted widget from its parent, so the parent does not
        // delete it a second time.
        Document(FakeServer& server, QWidget* parent) : m_server(server), m_view(new QLabel(QStringLiteral("teszt"), parent))
        {
        }
        ~Document() override
        {
            delete m_view;
            ++m_server.closed;
        }
        // The server's one shared object is returned, so Document() compares equal to fake.object.
        automation::DispatchPtr object() const override { return m_server.object; }
        QWidget* view() const override { return m_view; }
        bool isToolbarVisible() const override { return m_toolbar; }
        void setToolbarVisible(bool visible) override { m_toolbar = visible; }

    private:
        FakeServer& m_server;
        QLabel* m_view;
        bool m_toolbar = true;
    };

    // The factory captures this, so fake must outlive its registration. The end of the test clears
    // the registration by passing an empty server.
    browser::InPlaceServer server()
    {
        return [this](const QString& path, QWidget* parent) {
            opened << path;
            return std::make_unique<Document>(*this, parent);
        };
    }

    QStringList opened;
    int closed = 0;
    automation::DispatchPtr object = std::make_shared<FakeObject>();
};

// The browser knows no document class of its own: it hosts what a registered server serves, a
// class named by the registry or, failing that, by the server's registration for the extension.
TEST_F(Browser, FindsTheServerOfAClassThroughItsRegistration)
{
    FakeServer fake;
    const QString path = dir.filePath(QStringLiteral("a.tst"));
    {
        browser::TWebBrowser b;
        b.Navigate(path);
        EXPECT_EQ(b.View(), nullptr) << "no class and no server yet";
    }
    // The extension is registered as ".TST" but matched for "a.tst". A class with no server is
    // still not hostable.
    browser::RegisterDefaultClass(QStringLiteral(".TST"), QStringLiteral("Teszt.Dokumentum.1"));
    EXPECT_EQ(browser::DocumentClassOf(path), QStringLiteral("Teszt.Dokumentum.1"));
    EXPECT_FALSE(browser::HostsInPlace(QStringLiteral("Teszt.Dokumentum.1"))) << "a class without a server";
    browser::RegisterInPlaceServer(QStringLiteral("teszt.dokumentum.1"), fake.server());
    {
        browser::TWebBrowser b;
        b.Navigate(path);
        EXPECT_EQ(fake.opened, QStringList{path});
        ASSERT_NE(qobject_cast<QLabel*>(b.View()), nullptr);
        // The server's view is placed inside the browser widget.
        EXPECT_EQ(b.View()->parentWidget(), &b);
        EXPECT_EQ(b.Document().toDispatch(), fake.object);
        b.ExecWB(browser::OLECMDID_HIDETOOLBARS, browser::OLECMDEXECOPT_DODEFAULT);
        EXPECT_EQ(b.QueryStatusWB(browser::OLECMDID_HIDETOOLBARS),
                  browser::OLECMDF_SUPPORTED | browser::OLECMDF_ENABLED | browser::OLECMDF_LATCHED);
        // After flags 8 are set for the class, the next navigation closes the old page and shows
        // no view, and the server is not asked to open the file again.
        setValue(QStringLiteral("Teszt.Dokumentum.1"), QStringLiteral("BrowserFlags"), registry::RegValue::dword(8));
        b.Navigate(path);
        EXPECT_EQ(fake.closed, 1) << "the page before is closed";
        EXPECT_EQ(fake.opened.size(), 1) << "the registry's state holds for registered servers too";
        EXPECT_EQ(b.View(), nullptr);
    }
    // Clearing the server and the extension's class leaves no class for the file, for the tests
    // that follow.
    browser::RegisterInPlaceServer(QStringLiteral("Teszt.Dokumentum.1"), {});
    browser::RegisterDefaultClass(QStringLiteral(".tst"), QString());
    EXPECT_EQ(browser::DocumentClassOf(path), QString());
}

} // namespace
