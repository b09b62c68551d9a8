// Message boxes: the scripted test form records and answers, the production form shows Hungarian buttons.
#include "qtprint.h"
#include "testapp.h"
#include "win/messagebox.h"
#include "win/messageboxscript.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

QApplication& app()
{
    return testApplication();
}

TEST(MessageBoxScript, RecordsEveryBoxAndPlaysBackAnswers)
{
    app();
    win::MessageBoxScript boxes;
    boxes.answer(win::IDNO).answer(win::IDYES);
    QWidget owner;
    EXPECT_EQ(win::MessageBoxA(&owner, QStringLiteral("Első ?"), QStringLiteral("Lexaro"), win::MB_YESNOCANCEL | win::MB_ICONQUESTION),
              win::IDNO);
    EXPECT_EQ(win::MessageBoxA(nullptr, QStringLiteral("Második"), QStringLiteral("Lexaro figyelmeztetés"), 0x34), win::IDYES);
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].owner, &owner);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("Első ?"));
    EXPECT_EQ(boxes.boxes()[0].flags, 0x23u);
    EXPECT_EQ(boxes.boxes()[1].owner, nullptr);
    EXPECT_EQ(boxes.boxes()[1].caption, QStringLiteral("Lexaro figyelmeztetés"));
    EXPECT_TRUE(boxes.problems().isEmpty());
}

TEST(MessageBoxScript, UnexpectedBoxIsReportedAndDismissed)
{
    struct Row {
        win::UINT flags;
        int dismissed;
    };
    for (const Row row : {Row{win::MB_OK, win::IDOK}, Row{win::MB_OKCANCEL, win::IDCANCEL}, Row{win::MB_YESNO, win::IDNO},
                          Row{win::MB_YESNOCANCEL, win::IDCANCEL}}) {
        win::MessageBoxScript boxes;
        EXPECT_EQ(win::MessageBoxA(nullptr, QStringLiteral("Hiba"), QStringLiteral("Hiba"), row.flags | win::MB_ICONSTOP),
                  row.dismissed);
        ASSERT_EQ(boxes.problems().size(), 1);
        EXPECT_TRUE(boxes.problems()[0].startsWith(QStringLiteral("unexpected message box"))) << boxes.problems()[0].toStdString();
    }
}

TEST(MessageBoxScript, AnswerThatIsNoButtonAndUnusedAnswersAreProblems)
{
    win::MessageBoxScript boxes;
    boxes.answer(win::IDYES).answer(win::IDOK);
    EXPECT_EQ(win::MessageBoxA(nullptr, QStringLiteral("x"), QStringLiteral("y"), win::MB_OK), win::IDOK);
    ASSERT_EQ(boxes.problems().size(), 2);
    EXPECT_TRUE(boxes.problems()[0].startsWith(QStringLiteral("answer 6 is no button")));
    EXPECT_EQ(boxes.problems()[1], QStringLiteral("1 scripted answer(s) never used"));
}

TEST(MessageBoxScript, ResponderSeesTheBoxAndScriptsNest)
{
    win::MessageBoxScript outer;
    {
        win::MessageBoxScript inner;
        inner.answerWith([](const win::BoxRequest& r) { return r.text == QStringLiteral("igen?") ? win::IDYES : win::IDNO; });
        EXPECT_EQ(win::MessageBoxA(nullptr, QStringLiteral("igen?"), QString(), win::MB_YESNO), win::IDYES);
    }
    outer.answer(win::IDOK);
    win::MessageBoxA(nullptr, QStringLiteral("kint"), QString(), win::MB_OK);
    EXPECT_EQ(outer.boxes().size(), 1u) << "the inner script took only its own box";
}

TEST(MessageBoxButtons, ByFlags)
{
    EXPECT_EQ(win::buttonsOf(0x10), (QList<int>{win::IDOK}));
    EXPECT_EQ(win::buttonsOf(0x21), (QList<int>{win::IDOK, win::IDCANCEL}));
    EXPECT_EQ(win::buttonsOf(0x23), (QList<int>{win::IDYES, win::IDNO, win::IDCANCEL}));
    EXPECT_EQ(win::buttonsOf(0x34), (QList<int>{win::IDYES, win::IDNO}));
}

// The production box: button texts in Hungarian, icon by flags, the pressed button as answer.
TEST(QtMessageBox, HungarianButtonsAndAnswer)
{
    app();
    QStringList texts;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString shownText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        icon = box->icon();
        shownText = box->text();
        for (QAbstractButton* b : box->buttons())
            texts << b->text();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QStringLiteral("Nem"))
                b->click();
    });
    const int answer = win::MessageBoxA(nullptr, QStringLiteral("Akarja előbb menteni ?\r\rIgen"), QStringLiteral("Lexaro"),
                                        win::MB_YESNOCANCEL | win::MB_ICONQUESTION);
    EXPECT_EQ(answer, win::IDNO);
    texts.sort();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Igen"), QStringLiteral("Mégse"), QStringLiteral("Nem")}));
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(shownText, QStringLiteral("Akarja előbb menteni ?\n\nIgen"));
}

// The production box's button with `text`, or nullptr.
QAbstractButton* buttonOf(QMessageBox* box, const QString& text)
{
    for (QAbstractButton* b : box->buttons())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Escape and the close button answer a box with Cancel as Mégse and an OK box as OK; a Yes/No box has
// no close button and ignores both, so it stays open until Igen or Nem is pressed.
TEST(QtMessageBox, EscapeAndCloseButtonAnswerOnlyBoxesWithCancelOrOkAlone)
{
    app();
    struct Row {
        win::UINT flags;
        // The answer Escape (or the close button) gives; 0: the box stays open.
        int dismissed;
        // The button then pressed on a box that stayed open.
        const char* pressed;
        int answer;
    };
    const Row rows[] = {
        {0x10, win::IDOK, nullptr, win::IDOK},              // the standard error box
        {0x40, win::IDOK, nullptr, win::IDOK},
        {0x01, win::IDCANCEL, nullptr, win::IDCANCEL},
        {0x131, win::IDCANCEL, nullptr, win::IDCANCEL},     // Cancel answers also where OK is not the default
        {0x23, win::IDCANCEL, nullptr, win::IDCANCEL},      // the close question
        {0x123, win::IDCANCEL, nullptr, win::IDCANCEL},
        {0x24, 0, "Igen", win::IDYES},                      // the open question
        {0x24, 0, "Nem", win::IDNO},
        {0x34, 0, "Nem", win::IDNO},                        // the start-up warnings
        {0x134, 0, "Igen", win::IDYES},
        {0x04, 0, "Nem", win::IDNO},
    };
    for (const char* gesture : {"Escape", "close button"}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << gesture << ", flags 0x" << std::hex << row.flags);
            bool stayedOpen = false;
            bool closeButton = false;
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                closeButton = box->windowFlags().testFlag(Qt::WindowCloseButtonHint);
                if (QByteArray(gesture) == "Escape")
                    QTest::keyClick(box, Qt::Key_Escape);
                else
                    box->close();
                QApplication::processEvents();
                stayedOpen = box->isVisible();
                if (stayedOpen && row.pressed != nullptr) {
                    QAbstractButton* button = buttonOf(box, QString::fromUtf8(row.pressed));
                    ASSERT_NE(button, nullptr);
                    QTest::mouseClick(button, Qt::LeftButton);
                }
                // Never leave a box open behind a failed expectation.
                if (box->isVisible())
                    box->done(0);
            });
            const int answer = win::MessageBoxA(nullptr, QStringLiteral("Kérdés ?"), QStringLiteral("Lexaro"), row.flags);
            EXPECT_EQ(stayedOpen, row.dismissed == 0);
            EXPECT_EQ(closeButton, row.dismissed != 0);
            EXPECT_EQ(answer, row.dismissed != 0 ? row.dismissed : row.answer);
        }
    }
}

// What the production box showed: its buttons from left to right and its default button.
struct ShownButtons {
    QStringList order;
    QString defaultButton;
};

// Shows a box of `flags`, notes its buttons and answers it with the Return key, as a user confirming
// the highlighted button does.
int presentAndPressReturn(win::UINT flags, ShownButtons& shown)
{
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QList<QAbstractButton*> buttons = box->buttons();
        std::sort(buttons.begin(), buttons.end(), [box](QAbstractButton* a, QAbstractButton* b) {
            return a->mapTo(box, QPoint()).x() < b->mapTo(box, QPoint()).x();
        });
        for (QAbstractButton* b : buttons)
            shown.order << b->text();
        if (box->defaultButton() != nullptr)
            shown.defaultButton = box->defaultButton()->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    return win::MessageBoxA(nullptr, QStringLiteral("Kérdés ?"), QStringLiteral("Lexaro"), flags);
}

// A desktop whose dialogs put the buttons in another order than Windows does.
class DesktopButtonLayout : public QProxyStyle {
public:
    explicit DesktopButtonLayout(int layout) : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), m_layout(layout) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* data) const override
    {
        return hint == SH_DialogButtonLayout ? m_layout : QProxyStyle::styleHint(hint, option, widget, data);
    }

private:
    int m_layout;
};

struct ButtonRow {
    win::UINT flags;
    QStringList order;
    const char* defaultButton;
    int answer;
};

// The buttons stand in Windows' order and the default is the one the flags count in that order, on
// this platform and on desktops that order dialog buttons otherwise; Return presses the default.
TEST(QtMessageBox, ButtonOrderAndDefaultByFlags)
{
    app();
    const QStringList yesNoCancel{"Igen", "Nem", "Mégse"};
    const QStringList yesNo{"Igen", "Nem"};
    const QStringList okCancel{"OK", "Mégse"};
    const ButtonRow rows[] = {
        {0x23, yesNoCancel, "Igen", win::IDYES},          // the close question
        {0x123, yesNoCancel, "Nem", win::IDNO},
        {0x223, yesNoCancel, "Mégse", win::IDCANCEL},
        {0x34, yesNo, "Igen", win::IDYES},                // the start-up warnings
        {0x134, yesNo, "Nem", win::IDNO},
        {0x01, okCancel, "OK", win::IDOK},
        {0x131, okCancel, "Mégse", win::IDCANCEL},
        {0x10, {"OK"}, "OK", win::IDOK},
        {0x210, {"OK"}, "OK", win::IDOK},                 // a default beyond the buttons: the first
        {0x324, yesNo, "Igen", win::IDYES},
    };
    for (int layout : {-1, int(QDialogButtonBox::MacLayout), int(QDialogButtonBox::KdeLayout), int(QDialogButtonBox::GnomeLayout)}) {
        if (layout >= 0)
            QApplication::setStyle(new DesktopButtonLayout(layout));
        for (const ButtonRow& row : rows) {
            SCOPED_TRACE(testing::Message() << "layout " << layout << ", flags 0x" << std::hex << row.flags);
            ShownButtons shown;
            EXPECT_EQ(presentAndPressReturn(row.flags, shown), row.answer);
            EXPECT_EQ(shown.order, row.order);
            EXPECT_EQ(shown.defaultButton, QString::fromUtf8(row.defaultButton));
        }
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

} // namespace
