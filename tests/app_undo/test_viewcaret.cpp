// The document view reached by Tab from the value box after a commit: it shows its caret and the
// selected last copy, scrolled into view, and the letter typed next goes where the user sees it.
#include "undofixture.h"

#include <QScrollBar>
#include <QWheelEvent>

namespace {

class ViewCaret : public Editing {};

// Runs twice, each pass opening the document afresh: once with the view where the commit left it,
// once after the wheel has scrolled it back to the top.
TEST_F(ViewCaret, TabsFromTheValueBoxShowTheCaretAndSelectionInTheView)
{
    QString markup = QStringLiteral("Név: {Nev_1|***}.");
    // Eighty filler paragraphs put Nev_2, the last copy, far below Nev_1, so the view has to
    // scroll to show it.
    for (int i = 1; i <= 80; ++i)
        markup += QStringLiteral("\rBekezdés %1.").arg(i);
    markup += QStringLiteral("\rAláírás: {Nev_2|***}. Cím: {Cim_1|***}.");
    for (bool scrolledAway : {false, true}) {
        SCOPED_TRACE(scrolledAway ? "view scrolled to the top after the commit" : "view as the commit left it");
        TForm1& f = shownWithDocument(markup);
        word::DocumentEditor* v = view(f);
        commitInValueBox(f, rowOf(f, QStringLiteral("Nev")), QStringLiteral("Kiss Anna"));
        // The write-back leaves a non-empty selection once it is done.
        ASSERT_TRUE(QTest::qWaitFor([&] { return model().selectionStart() != model().selectionEnd(); }));
        const QString lastCopy = QStringLiteral("Kiss Anna");
        EXPECT_EQ(model().text().mid(model().selectionStart(), model().selectionEnd() - model().selectionStart()),
                  lastCopy) << "the last written copy stays selected";
        QTest::qWait(100); // the view follows the selection once it rests
        if (scrolledAway) {
            const QPoint at = v->viewport()->rect().center();
            // Twenty upward wheel notches of 120 each reach the top of the view, as the next
            // assertion checks.
            for (int i = 0; i < 20; ++i) {
                QWheelEvent wheel(at, v->viewport()->mapToGlobal(at), {}, QPoint(0, 120), Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(v->viewport(), &wheel);
            }
            ASSERT_EQ(v->verticalScrollBar()->value(), 0);
        }
        ASSERT_TRUE(f.Edit4->hasFocus());
        // Tabs from the value box stop as soon as the view has focus, allowing up to three other
        // widgets in between.
        for (int i = 0; i < 4 && !v->hasFocus(); ++i)
            QTest::keyClick(f.windowHandle(), Qt::Key_Tab);
        ASSERT_TRUE(v->hasFocus());

        // In the scrolled pass this holds only if reaching the view by Tab scrolls the caret back
        // into sight.
        const QRect caret = v->cursorRect();
        EXPECT_TRUE(v->viewport()->rect().contains(caret)) << "caret at " << caret.y();
        EXPECT_EQ(v->textCursor().selectedText(), lastCopy);
        // The letter replaces the selected "Kiss Anna" of Nev_2 only, so Nev_1 keeps "Kiss Anna",
        // as the saved file shows.
        QTest::keyClick(f.windowHandle(), 'z');
        EXPECT_TRUE(model().text().contains(QStringLiteral("Aláírás: z. Cím")));
        EXPECT_TRUE(v->viewport()->rect().contains(v->cursorRect()));
        const QString file = inDocs(QStringLiteral("latott.doc"));
        WordDocument.call(QStringLiteral("SaveAs"), {automation::Variant(file)});
        EXPECT_TRUE(readBack(file)->text().contains(QStringLiteral("Név: Kiss Anna.")));
        EXPECT_TRUE(readBack(file)->text().contains(QStringLiteral("Aláírás: z. Cím")));
        // Closed so that the next pass starts from a newly opened document.
        closeWindow();
    }
}

} // namespace
