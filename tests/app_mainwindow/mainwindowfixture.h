// A fresh main window per test, with its own registry, no documents folder, scripted message boxes and
// scripted file dialogs.
#pragma once

#include "globals.h"
#include "tform1.h"

#include "registry/scopedregistryfile.h"
#include "registry/treginifile.h"
#include "vcl/application.h"
#include "vcl/filedialogscript.h"
#include "win/messageboxscript.h"
#include "win/shell.h"
#include "word/application.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

inline QApplication& testApp()
{
    static int argc = 1;
    static char name[] = "test_app_mainwindow";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own statics may go first at exit.
    static auto* instance = new QApplication(argc, argv);
    return *instance;
}

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        testApp();
        ResetGlobals();
        // As at program start: the browser finds the word processor as the server of its documents.
        word::registerDocumentServer();
        vcl::Application.Title = QStringLiteral("Lexaro");
    }
    void TearDown() override
    {
        form.reset();
        WordDocument.clear();
        WordApplication.clear();
        EXPECT_TRUE(boxes.problems().isEmpty()) << boxes.problems().join('\n').toStdString();
        EXPECT_TRUE(dialogs.problems().isEmpty()) << dialogs.problems().join('\n').toStdString();
    }
    TForm1& create()
    {
        form = std::make_unique<TForm1>();
        return *form;
    }
    // One run of the window in which the user switches the Office fix off: the store then holds the
    // setting, the window's placement and the speed bar's layout.
    void runOnceWithOfficeFixOff()
    {
        TForm1& f = create();
        f.show();
        f.officefix->trigger();
        f.close();
        form.reset();
    }

    registry::ScopedRegistryFile registryFile;
    win::ScopedDocumentsFolder documents{QString()};
    win::MessageBoxScript boxes;
    // No real file dialog ever opens in a test.
    vcl::FileDialogScript dialogs;
    std::unique_ptr<TForm1> form;
};
