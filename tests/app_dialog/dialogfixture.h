// The main window with its template dialog, a template folder and a documents folder of the test's
// own, and the template dialog's runs answered by a script.
#pragma once

#include "../app_mainwindow/mainwindowfixture.h"

#include "paletteopendialog.h"
#include "templatedialogscript.h"
#include "templatedialogwindow.h"
#include "templatefolder.h"

#include "vcl/checklistbox.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

class TemplateDialog : public MainWindow {
protected:
    void SetUp() override
    {
        MainWindow::SetUp();
        ASSERT_TRUE(root.isValid());
        for (const char* name : {"sablonok", "Dokumentumok", "Masik"})
            ASSERT_TRUE(QDir(root.path()).mkdir(QString::fromLatin1(name)));
        create();
        MyDocsPath = docs();
    }
    void TearDown() override
    {
        MainWindow::TearDown();
        EXPECT_TRUE(script.problems().isEmpty()) << script.problems().join('\n').toStdString();
    }
    QString templates() const { return root.filePath(QStringLiteral("sablonok")); }
    QString docs() const { return root.filePath(QStringLiteral("Dokumentumok")); }
    QString other() const { return root.filePath(QStringLiteral("Masik")); }

    // A list's entries, each followed by "+" when its check mark is set, joined by "|".
    static QString entries(const vcl::TRxCheckListBox& list)
    {
        QStringList out;
        for (int i = 0; i < list.Count(); ++i)
            out << list.item(i)->text() + (list.Checked(i) ? QStringLiteral("+") : QString());
        return out.join(QLatin1Char('|'));
    }
    static QString entries(const TemplateDialogShown& shown)
    {
        QStringList out;
        for (qsizetype i = 0; i < shown.entries.size(); ++i)
            out << shown.entries[i] + (shown.marks.value(i) ? QStringLiteral("+") : QString());
        return out.join(QLatin1Char('|'));
    }

    QTemporaryDir root;
    ScopedTemplateFolder templateFolder{root.filePath(QStringLiteral("sablonok"))};
    TemplateDialogScript script;
};

// Shows the window as the modal run does, lets it settle and hands it to `drive`; a window still open
// after that is cancelled.
class ShownRun : public TemplateDialogPresenter {
public:
    explicit ShownRun(std::function<void(TemplateDialogWindow&)> drive)
        : m_drive(std::move(drive)), m_previous(setTemplateDialogPresenter(this))
    {
    }
    ~ShownRun() override { setTemplateDialogPresenter(m_previous); }
    ShownRun(const ShownRun&) = delete;
    ShownRun& operator=(const ShownRun&) = delete;
    int run(TemplateDialogWindow& window) override
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
        m_drive(window);
        if (window.isVisible())
            window.reject();
        return window.result();
    }

private:
    std::function<void(TemplateDialogWindow&)> m_drive;
    TemplateDialogPresenter* m_previous;
};
