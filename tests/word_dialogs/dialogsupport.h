// Shared helpers of the dialog tests: a hosted document with the real dialogs installed, and the
// widgets of a live dialog by their names.
#pragma once

#include "../word/wordtestsupport.h"

#include "word/dialogscript.h"
#include "word/standarddialogs.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The named child of a live dialog; fails the test when it is missing.
template <typename Widget>
Widget* part(QDialog& dialog, const char* name)
{
    auto* w = dialog.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

inline void click(QDialog& dialog, const char* name)
{
    if (auto* b = part<QPushButton>(dialog, name))
        b->click();
}

inline void type(QDialog& dialog, const char* name, const QString& text)
{
    if (auto* e = part<QLineEdit>(dialog, name))
        e->setText(text);
}

inline QString status(QDialog& dialog)
{
    auto* label = part<QLabel>(dialog, "status");
    return label ? label->text() : QString();
}

// The dialog on the screen and active, as its modal run shows it to the user, for the tests that drive
// it with the mouse and the keyboard.
inline bool showLive(QDialog& dialog)
{
    dialog.show();
    dialog.activateWindow();
    return QTest::qWaitForWindowActive(&dialog);
}

// A key pressed where the keyboard focus is in `dialog` (the dialog itself when nothing has it).
inline void press(QDialog& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
    QTest::keyClick(target, key, modifiers);
}

// The named button clicked with the mouse.
inline void clickWithMouse(QDialog& dialog, const char* name)
{
    if (auto* b = part<QPushButton>(dialog, name))
        QTest::mouseClick(b, Qt::LeftButton);
}

// A document in an automation application, with the real dialogs behind its dialog calls.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override { word::StandardDialogs::installAsWordDialogs(); }
    void TearDown() override
    {
        word::WordDialogs::install(nullptr);
        EXPECT_TRUE(script.problems().isEmpty()) << script.problems().join('\n').toStdString();
    }
    void open(const QString& markup) { hosted = hostDocument(markup); }
    // Shows Word's dialog `number` through the application's Dialogs collection.
    void showDialog(int number)
    {
        automation::Variant(automation::DispatchPtr(hosted.application))
            .get(QStringLiteral("Dialogs"))
            .get(QStringLiteral("Item"), automation::Arguments{automation::Variant(number)})
            .call(QStringLiteral("Show"));
    }
    std::pair<int, int> selection() const { return {hosted.model->selectionStart(), hosted.model->selectionEnd()}; }

    HostedDocument hosted;
    word::DialogScript script;
};
