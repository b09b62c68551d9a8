// A field's text dragged out of the view onto the value box goes as with Delete: Undo puts it back
// inside its bookmark, so the next commit replaces it and the saved file holds the field over the new
// value alone. The drag is made with the real pointer of the X display (xdotool), as a user makes it.
#include "undofixture.h"

#include <QProcess>
#include <QTextBlock>

namespace {

// The point of `local` inside `w` on the screen, as xdotool's arguments.
QStringList screenPoint(const QWidget* w, QPoint local)
{
    const QPoint p = w->mapToGlobal(local);
    return {QString::number(p.x()), QString::number(p.y())};
}

// Presses the left button at `from`, moves in small steps to `to` and releases it there.
bool dragWithThePointer(const QWidget* source, QPoint from, const QWidget* target, QPoint to)
{
    const QStringList start = screenPoint(source, from);
    const QStringList started = screenPoint(source, from + QPoint(24, 0));
    const QStringList end = screenPoint(target, to);
    const QStringList near = screenPoint(target, to + QPoint(3, 0));
    QStringList args{QStringLiteral("mousemove")};
    args << start << QStringLiteral("sleep") << QStringLiteral("0.2") << QStringLiteral("mousedown") << QStringLiteral("1")
         << QStringLiteral("sleep") << QStringLiteral("0.2") << QStringLiteral("mousemove") << started
         << QStringLiteral("sleep") << QStringLiteral("0.3") << QStringLiteral("mousemove") << end
         << QStringLiteral("sleep") << QStringLiteral("0.3") << QStringLiteral("mousemove") << near
         << QStringLiteral("sleep") << QStringLiteral("0.3") << QStringLiteral("mouseup") << QStringLiteral("1");
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), args);
    if (!xdotool.waitForStarted())
        return false;
    // The drag runs in Qt's event loop while xdotool moves the pointer.
    return QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 20000)
        && xdotool.exitCode() == 0;
}

class DragOut : public Editing {
protected:
    // The sample contract at 150 %, "65" committed for Alapterulet: the write-back leaves its last copy
    // selected, in the table. Gives the point on that selection from which the user drags it.
    QPoint committedAndSelected(TForm1& f)
    {
        f.N1501->trigger();
        row = rowOf(f, QStringLiteral("Alapterulet"));
        commitInValueBox(f, row, QStringLiteral("65"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return model().text().count(QStringLiteral("65 m²")) == 2; }));
        word::DocumentEditor* v = view(f);
        copy2 = model().bookmark(QStringLiteral("Alapterulet_2")).value_or(word::BookmarkInfo{});
        EXPECT_EQ(std::pair(model().selectionStart(), model().selectionEnd()), std::pair(copy2.start, copy2.end));
        v->ensureCursorVisible();
        return (at(v, copy2.start) + at(v, copy2.end)) / 2;
    }
    // Where position `p` of the text stands in the view.
    static QPoint at(word::DocumentEditor* v, int p)
    {
        QTextCursor c(v->document());
        c.setPosition(p);
        return v->cursorRect(c).center();
    }
    // After Undo: "72" committed and saved, the file holds the field's two copies over "72" alone.
    void commit72AndCheckTheSavedFile(TForm1& f)
    {
        commitInValueBox(f, row, QStringLiteral("72"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return model().text().count(QStringLiteral("72 m²")) == 2; }));
        const auto saved = save(f, QStringLiteral("szerzodes.doc"));
        for (const char* copy : {"Alapterulet_1", "Alapterulet_2"}) {
            const std::optional<word::BookmarkInfo> b = saved->bookmark(QString::fromLatin1(copy));
            ASSERT_TRUE(b) << copy;
            EXPECT_EQ(saved->text(b->start, b->end + 3), QStringLiteral("72 m²")) << copy;
        }
        EXPECT_FALSE(saved->text().contains(QStringLiteral("65"))) << saved->text().toStdString();
    }
    void expectBackInsideItsBookmark()
    {
        EXPECT_EQ(model().text().count(QStringLiteral("65 m²")), 2);
        const std::optional<word::BookmarkInfo> back = model().bookmark(QStringLiteral("Alapterulet_2"));
        ASSERT_TRUE(back);
        EXPECT_EQ(std::pair(back->start, back->end), std::pair(copy2.start, copy2.end));
        EXPECT_EQ(model().text(back->start, back->end), QStringLiteral("65")) << "inside its bookmark again";
    }

    int row = 1;
    word::BookmarkInfo copy2;
};

TEST_F(DragOut, FieldTextDraggedOntoTheValueBoxComesBackInsideItsFieldWithUndo)
{
    TForm1& f = shownWith(variant());
    const QPoint onSelection = committedAndSelected(f);
    const QString boxBefore = f.Edit4->text();
    ASSERT_TRUE(dragWithThePointer(view(f)->viewport(), onSelection, f.Edit4, f.Edit4->rect().center()));

    ASSERT_TRUE(QTest::qWaitFor([&] { return f.Edit4->text().size() == boxBefore.size() + 2; }))
        << f.Edit4->text().toStdString();
    EXPECT_TRUE(f.Edit4->text().contains(QStringLiteral("65")));
    EXPECT_EQ(model().text().count(QStringLiteral("65 m²")), 1) << "moved out of the table";

    keyInView(f, Qt::Key_Z, Qt::ControlModifier);
    expectBackInsideItsBookmark();
    commit72AndCheckTheSavedFile(f);
}

// Dropped inside the view the text moves with its bookmark, and Undo takes it back to its place.
TEST_F(DragOut, FieldTextDraggedInsideTheViewMovesWithItsBookmarkAndComesBackWithUndo)
{
    TForm1& f = shownWith(variant());
    const QPoint onSelection = committedAndSelected(f);
    word::DocumentEditor* v = view(f);
    const int cellEnd = v->document()->findBlock(copy2.end).position() + v->document()->findBlock(copy2.end).length() - 1;
    ASSERT_EQ(model().text(copy2.end, cellEnd), QStringLiteral(" m²"));
    ASSERT_TRUE(dragWithThePointer(v->viewport(), onSelection, v->viewport(), at(v, cellEnd) + QPoint(2, 0)));

    ASSERT_TRUE(QTest::qWaitFor([&] { return model().text().count(QStringLiteral(" m²65")) == 1; }));
    const std::optional<word::BookmarkInfo> moved = model().bookmark(QStringLiteral("Alapterulet_2"));
    ASSERT_TRUE(moved);
    EXPECT_EQ(model().text(moved->start - 3, moved->end), QStringLiteral(" m²65")) << "the bookmark went with its text";

    keyInView(f, Qt::Key_Z, Qt::ControlModifier);
    expectBackInsideItsBookmark();
    commit72AndCheckTheSavedFile(f);
}

} // namespace
