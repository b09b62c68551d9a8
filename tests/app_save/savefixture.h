// The main window with its progress window, a template family in a folder of its own, a documents
// folder that the saves go to, and the word processor's classes registered for the Office fix.
#pragma once

#include "../app_mainwindow/mainwindowfixture.h"
#include "../word/documentbuilder.h"

#include "paletteopendialog.h"
#include "tform2.h"

#include "word/application.h"
#include "word/documentfile.h"
#include "win/folders.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

class Saving : public MainWindow {
protected:
    void SetUp() override
    {
        MainWindow::SetUp();
        ASSERT_TRUE(family.isValid());
        ASSERT_TRUE(docs.isValid());
        for (const char* name : {"adasveteli.sab", "adasveteli-egyesel-egyesvev.dot", "adasveteli-egyesel-tobbesvev.dot",
                                 "adasveteli-tobbesel-egyesvev.dot", "adasveteli-tobbesel-tobbesvev.dot"}) {
            const QString file = QString::fromLatin1(name);
            ASSERT_TRUE(QFile::copy(QStringLiteral(LEXARO_SAMPLES "/") + file, family.filePath(file)));
        }
        word::registerAutomationClasses();
        QApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        closeWindow();
        MainWindow::TearDown();
    }
    // The main window and its progress window, as start-up creates them.
    TForm1& window()
    {
        TForm1& f = create();
        Form2 = new TForm2;
        return f;
    }
    // Closes the window of one row of a table, so that the next row starts afresh.
    void closeWindow()
    {
        form.reset();
        delete Form2;
        Form2 = nullptr;
        WordDocument.clear();
        WordApplication.clear();
    }
    // Opens `path` without the template dialog, as the callers that set the file do.
    static void openDirect(TForm1& f, const QString& path)
    {
        OpenDlg->FileName = path;
        f.button1Click(f.ce1);
    }
    QString stub() const { return family.filePath(QStringLiteral("adasveteli.sab")); }
    QString variant() const { return family.filePath(QStringLiteral("adasveteli-egyesel-egyesvev.dot")); }
    QString inDocs(const QString& name) const { return docs.filePath(name); }

    // Commits `value` for the field `field` through the editor panel, as the user does.
    static void fill(TForm1& f, const QString& field, const QString& value)
    {
        for (int r = 1; r < f.Mgrid1->RowCount(); ++r) {
            if (f.Mgrid1->Cells(1, r) == field) {
                f.Mgrid1->SetRow(r);
                f.Edit4->setText(value);
                f.enter1->click();
                return;
            }
        }
        ADD_FAILURE() << "no field " << field.toStdString();
    }
    // The grid content of field `field`.
    static QString content(const TForm1& f, const QString& field)
    {
        for (int r = 1; r < f.Mgrid1->RowCount(); ++r)
            if (f.Mgrid1->Cells(1, r) == field)
                return f.Mgrid1->Cells(2, r);
        return QStringLiteral("(none)");
    }
    // A document file built from markup ("{Name|text}" a bookmark, "§" a section break), optionally
    // holding a subdocument over its first `subdocumentLength` characters.
    static void writeDocument(const QString& path, const QString& markup, int subdocumentLength = 0)
    {
        word::DocumentModel model;
        buildDocument(model, markup);
        if (subdocumentLength > 0)
            model.addSubdocument(0, subdocumentLength);
        word::saveDocumentFile(model, path);
    }
    // The file as the word processor reads it.
    static std::unique_ptr<word::DocumentModel> readBack(const QString& path)
    {
        auto model = std::make_unique<word::DocumentModel>();
        word::loadDocumentFile(path, *model);
        return model;
    }
    static QString bookmarkText(const word::DocumentModel& model, const QString& name)
    {
        const std::optional<word::BookmarkInfo> b = model.bookmark(name);
        return b ? model.text().mid(b->start, b->end - b->start) : QStringLiteral("(none)");
    }
    static QByteArray bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
    static QString fullName() { return WordDocument.get(QStringLiteral("FullName")).toString(); }
    static int zoom()
    {
        return WordDocument.get(QStringLiteral("ActiveWindow")).get(QStringLiteral("View")).get(QStringLiteral("Zoom"))
            .get(QStringLiteral("Percentage")).toInt();
    }
    // The template the Office fix attaches.
    static QString normalTemplate() { return vcl::Application.ProgramFolder() + QStringLiteral("Normal2003.dot"); }

    QTemporaryDir family;
    QTemporaryDir docs;
    win::ScopedDocumentsFolder myDocs{docs.path()};
    // The word processors list themselves in the window table: a table of the test's own.
    win::ScopedRuntimeFolder runtime;
};
