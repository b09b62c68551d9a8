// Long generated contracts for the benchmarks of the document view: a contract of a given size in MB
// (its main part's), opened in a shown document view as the main window shows it.
#pragma once

#include "word/application.h"
#include "word/docx/docxfile.h"
#include "word/documentmodel.h"
#include "word/documentview.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using automation::Variant;

// The speed bar's zoom when the main window starts.
constexpr int SpeedBarZoom = 70;
constexpr int Megabyte = 1 << 20;

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

word::docx::Inline run(const QString& text, bool bold = false)
{
    word::docx::Inline i;
    i.text = text;
    i.format.bold = bold;
    return i;
}

// A contract whose main part holds about `megabytes` MB: paragraphs of some 250 characters in three
// runs, about 400 bytes of XML each, a heading every 40 paragraphs.
QByteArray contract(int megabytes)
{
    const QString clause = QStringLiteral("A felek megállapodnak abban, hogy a jelen szerződésben foglalt kötelezettségeiket "
                                          "határidőben és a jóhiszeműség elvének megfelelően teljesítik; ");
    const QString tail = QStringLiteral("az eladó szavatol azért, hogy az ingatlan per-, teher- és igénymentes.");
    word::docx::DocxFile file;
    const qint64 paragraphs = qint64(megabytes) * Megabyte / 420;
    for (qint64 p = 0; p < paragraphs; ++p) {
        word::docx::Paragraph para;
        if (p % 40 == 0) {
            para.properties = R"(<w:pStyle w:val="Heading1"/>)";
            para.content.push_back(run(QStringLiteral("%1. Fejezet").arg(p / 40 + 1), true));
        } else {
            para.content.push_back(run(clause));
            para.content.push_back(run(QStringLiteral("%1.").arg(p), true));
            para.content.push_back(run(tail));
        }
        file.body.blocks.push_back(word::docx::Block{para});
    }
    return file.write(QStringLiteral("szerzodes.doc"));
}

// A generated contract opened in a shown document view at the speed bar's zoom, as the main window has
// it after an open; the view is about as wide as the main window's document panel, where a long
// contract at 100 % is taller than the text engine can lay out in reasonable time.
struct OpenContract {
    explicit OpenContract(int megabytes)
    {
        ensureApplication();
        path = dir.filePath(QStringLiteral("szerzodes.doc"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(contract(megabytes));
        f.close();
        app = word::Application::create(false);
        document = Variant(app->openDocument(path));
        view = std::make_unique<word::DocumentView>(word::documentModelOf(document.toDispatch()));
        view->resize(400, 640);
        view->show();
        setZoom(SpeedBarZoom);
        settle();
    }
    void setZoom(int percent)
    {
        document.get(QStringLiteral("ActiveWindow")).get(QStringLiteral("View")).get(QStringLiteral("Zoom")).put(
            QStringLiteral("Percentage"), percent);
    }
    // Whatever layout the view still owes is done.
    void settle()
    {
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(view->model().document()->documentLayout()->documentSize());
    }

    QTemporaryDir dir;
    QString path;
    std::shared_ptr<word::Application> app;
    Variant document;
    std::unique_ptr<word::DocumentView> view;
};

// One contract at a time: the big ones take hundreds of megabytes. main drops the last one while Qt
// still stands; a view destroyed among the exit handlers would outlive Qt's own statics.
std::unique_ptr<OpenContract> current;

OpenContract& openContract(int megabytes)
{
    static int currentSize = 0;
    if (currentSize != megabytes) {
        current.reset();
        current = std::make_unique<OpenContract>(megabytes);
        currentSize = megabytes;
    }
    return *current;
}

} // namespace
