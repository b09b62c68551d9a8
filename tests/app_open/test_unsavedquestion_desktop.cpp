// The question about unsaved changes before an open, on a real desktop (Xvfb with a window manager):
// the real message box, answered by real keys, window-manager requests and mouse clicks.
#include "../app_mainwindow/mainwindowfixture.h"

#include "paletteopendialog.h"
#include "templatedialogscript.h"
#include "tform2.h"

#include "win/folders.h"

#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QString UnsavedQuestion = QStringLiteral(
    "Változtatásokat végzett a jelenlegi fájlon.\nÚj fájl megnyitásakor a változtatások elvesznek.\n\n"
    "Akarja előbb menteni a jelenlegi fájlt ?");

// Runs an X tool on the test's display; its output.
QString x11(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(10000))
        return QStringLiteral("(%1 did not finish)").arg(program);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// A key pressed on the X keyboard: it goes to the window the window manager has focused.
void pressKey(const char* key)
{
    x11(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(key)});
    QTest::qWait(300);
}

class UnsavedQuestionOnTheDesktop : public MainWindow {
protected:
    void SetUp() override
    {
        MainWindow::SetUp();
        ASSERT_TRUE(dir.isValid());
        const QString file = QStringLiteral("adasveteli-egyesel-egyesvev.dot");
        ASSERT_TRUE(QFile::copy(QStringLiteral(LEXARO_SAMPLES "/") + file, dir.filePath(file)));
        variant = dir.filePath(file);
    }
    void TearDown() override
    {
        MainWindow::TearDown();
        delete Form2;
        Form2 = nullptr;
    }

    // The word processor lists itself in the window table: a table of the test's own.
    win::ScopedRuntimeFolder runtime;
    QTemporaryDir dir;
    QString variant;
};

// Escape and the window manager's close (Alt+F4) leave the Yes/No question open, so the changes are not
// discarded on the way to the template dialog; Nem then goes on to the template dialog.
TEST_F(UnsavedQuestionOnTheDesktop, EscapeAndCloseLeaveTheQuestionOpenUntilNem)
{
    // The window manager closes an ordinary window on Alt+F4: the same keys reach the box below.
    {
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        pressKey("alt+F4");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !other.isVisible(); })) << "Alt+F4 closes no window here";
    }

    TForm1& f = create();
    Form2 = new TForm2;
    OpenDlg->FileName = variant;
    f.button1Click(f.ce1);
    ASSERT_TRUE(WordDocument.isDispatch());
    WordDocument.put(QStringLiteral("saved"), false);
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));

    TemplateDialogScript templateDialog;
    templateDialog.cancel();
    // The real box, not the scripted one of the fixture.
    win::BoxPresenter* scripted = win::setBoxPresenter(nullptr);
    QString shownText;
    QString captionShown;
    bool openAfterEscape = false;
    bool openAfterClose = false;
    std::size_t dialogsWhileAsking = 0;
    QTimer::singleShot(0, [&] {
        QMessageBox* box = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            return box != nullptr && box->isActiveWindow();
        }));
        shownText = box->text();
        captionShown = box->windowTitle();
        // Once the box has gone, further keys would reach the main window.
        pressKey("Escape");
        openAfterEscape = box->isVisible();
        if (!openAfterEscape)
            return;
        pressKey("alt+F4");
        openAfterClose = box->isVisible();
        if (!openAfterClose)
            return;
        dialogsWhileAsking = templateDialog.shown().size();
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == QStringLiteral("Nem")) {
                const QPoint at = button->mapToGlobal(button->rect().center());
                x11(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                                                QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
            }
        }
        // A box still open here would hang the test: no answer came through.
        QTimer::singleShot(5000, box, [box] { box->done(0); });
    });
    QTest::mouseClick(f.SpeedItem6, Qt::LeftButton);
    win::setBoxPresenter(scripted);

    EXPECT_EQ(shownText, UnsavedQuestion);
    EXPECT_EQ(captionShown, QStringLiteral("Lexaro"));
    EXPECT_TRUE(openAfterEscape) << "Escape answered the question";
    EXPECT_TRUE(openAfterClose) << "the window manager's close answered the question";
    EXPECT_EQ(dialogsWhileAsking, 0u) << "the template dialog came while the question was open";
    ASSERT_EQ(templateDialog.shown().size(), 1u) << "Nem did not go on to the template dialog";
    EXPECT_EQ(templateDialog.shown()[0].title, QStringLiteral("Szerződés sablon megnyitása"));
    EXPECT_TRUE(templateDialog.problems().isEmpty()) << templateDialog.problems().join('\n').toStdString();
    EXPECT_FALSE(WordDocument.get(QStringLiteral("saved")).toBool()) << "the changes are still there";
}

} // namespace
