// The main window with a small document of the test's own opened in place, the word processor's real
// dialogs behind its dialog calls (driven through a DialogScript) and the browser's printing.
#pragma once

#include "../app_mainwindow/mainwindowfixture.h"
#include "../word/documentbuilder.h"

#include "paletteopendialog.h"
#include "tform2.h"

#include "browser/webbrowser.h"
#include "win/folders.h"
#include "word/application.h"
#include "word/dialogscript.h"
#include "word/documentfile.h"
#include "word/documentprinter.h"
#include "word/documentview.h"
#include "word/standarddialogs.h"

#include <QClipboard>
#include <QTemporaryDir>

class Commands : public MainWindow {
protected:
    void SetUp() override
    {
        MainWindow::SetUp();
        ASSERT_TRUE(dir.isValid());
        QApplication::clipboard()->clear();
        word::StandardDialogs::installAsWordDialogs();
        browser::SetBrowserPrintHandler([](browser::TWebBrowser& shown, int option) {
            if (const auto* view = qobject_cast<word::DocumentView*>(shown.View()))
                word::printDocument(view->model(), option != browser::OLECMDEXECOPT_DONTPROMPTUSER, &shown);
        });
    }
    void TearDown() override
    {
        MainWindow::TearDown();
        delete Form2;
        Form2 = nullptr;
        word::WordDialogs::install(nullptr);
        browser::SetBrowserPrintHandler({});
        EXPECT_TRUE(script.problems().isEmpty()) << script.problems().join('\n').toStdString();
    }
    // The main window and its progress window, as start-up creates them.
    TForm1& window()
    {
        TForm1& f = create();
        Form2 = new TForm2;
        return f;
    }
    // The main window showing a document built from `markup` ("{Name|text}" a bookmark).
    TForm1& opened(const QString& markup = QStringLiteral("Az {Elado_1|eladó} és a vevő.\rKiss Péter aláírja."))
    {
        const QString path = dir.filePath(QStringLiteral("szerzodes.doc"));
        word::DocumentModel model;
        buildDocument(model, markup);
        word::saveDocumentFile(model, path);
        TForm1& f = window();
        f.show();
        OpenDlg->FileName = path;
        f.button1Click(f.ce1);
        EXPECT_TRUE(WordDocument.isDispatch());
        return f;
    }
    // The model of the hosted document.
    static word::DocumentModel& model() { return *word::documentModelOf(WordDocument.toDispatch()); }
    static std::pair<int, int> selection() { return {model().selectionStart(), model().selectionEnd()}; }
    static int wordZoom()
    {
        return WordDocument.get(QStringLiteral("ActiveWindow")).get(QStringLiteral("View")).get(QStringLiteral("Zoom"))
            .get(QStringLiteral("Percentage")).toInt();
    }
    static void setWordZoom(int percent)
    {
        WordDocument.get(QStringLiteral("ActiveWindow")).get(QStringLiteral("View")).get(QStringLiteral("Zoom"))
            .put(QStringLiteral("Percentage"), percent);
    }

    QTemporaryDir dir;
    // The word processor hosting the document lists itself in the window table: a table of the test's own.
    win::ScopedRuntimeFolder runtime;
    word::DialogScript script;
};
