// Message boxes: the scripted test form records and answers, the production form shows Hungarian buttons.
#include "qtprint.h"
#include "testapp.h"
#include "win/messagebox.h"
#include "win/messageboxscript.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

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

TEST(QtMessageBox, EscapeGivesCancelOrDismissAnswer)
{
    app();
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(win::MessageBoxA(nullptr, QStringLiteral("x"), QStringLiteral("y"), win::MB_OKCANCEL), win::IDCANCEL);
}

} // namespace
