// The main window shown and active over a document it opened, the word processor's real dialogs behind
// its dialog calls (driven through a DialogScript), and the gestures of committing a row, of keys in
// the document view and of the Save command.
#pragma once

#include "../app_save/savefixture.h"
#include "../word/wordtestsupport.h"

#include "word/dialogscript.h"
#include "word/documenteditor.h"
#include "word/standarddialogs.h"

#include <QTest>

class Editing : public Saving {
protected:
    void SetUp() override
    {
        Saving::SetUp();
        word::StandardDialogs::installAsWordDialogs();
    }
    void TearDown() override
    {
        Saving::TearDown();
        word::WordDialogs::install(nullptr);
        EXPECT_TRUE(script.problems().isEmpty()) << script.problems().join('\n').toStdString();
    }
    // The main window, shown and active, with `path` opened in it.
    TForm1& shownWith(const QString& path)
    {
        TForm1& f = window();
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        openDirect(f, path);
        // The progress window of the open had the activation meanwhile.
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        return f;
    }
    // A document of the test's own ("{Name|text}" a bookmark) written as a file and opened.
    TForm1& shownWithDocument(const QString& markup)
    {
        const QString path = family.filePath(QStringLiteral("szerzodes.doc"));
        writeDocument(path, markup);
        return shownWith(path);
    }
    static int rowOf(const TForm1& f, const QString& field)
    {
        for (int r = 1; r < f.Mgrid1->RowCount(); ++r)
            if (f.Mgrid1->Cells(1, r) == field)
                return r;
        ADD_FAILURE() << "no field " << field.toStdString();
        return 1;
    }
    static word::DocumentEditor* view(const TForm1& f) { return f.findChild<word::DocumentEditor*>(); }
    static word::DocumentModel& model() { return *word::documentModelOf(WordDocument.toDispatch()); }
    // Types `text` where the keyboard focus is, Hungarian letters included.
    static void type(QWidget* w, const QString& text)
    {
        for (QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    // Types `value` over the value box's text for `row` and commits it with Return, or with a click on
    // ENTER when `button`.
    static void commitInValueBox(TForm1& f, int row, const QString& value, bool button = false)
    {
        f.Mgrid1->SetRow(row);
        QTest::mouseClick(f.Edit4, Qt::LeftButton);
        QTest::keyClick(f.Edit4, Qt::Key_A, Qt::ControlModifier);
        type(f.Edit4, value);
        if (button)
            QTest::mouseClick(f.enter1, Qt::LeftButton);
        else
            QTest::keyClick(f.Edit4, Qt::Key_Return);
    }
    // A click in the middle of the document view, which takes the keyboard there, then `key`.
    static void keyInView(const TForm1& f, Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        word::DocumentEditor* v = view(f);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->viewport()->rect().center());
        QTest::keyClick(v, key, modifiers);
    }
    // Saves through the Save command as `name` in the documents folder; the file as read back.
    std::unique_ptr<word::DocumentModel> save(TForm1& f, const QString& name)
    {
        dialogs.choose(inDocs(name));
        boxes.answer(win::IDOK);
        f.Save->trigger();
        return readBack(inDocs(name));
    }
    // "name=text" for each listed bookmark of `m`, in document order.
    static QStringList coverage(const word::DocumentModel& m)
    {
        QStringList out;
        for (const word::BookmarkInfo& b : m.bookmarks())
            out << b.name + QLatin1Char('=') + m.text(b.start, b.end);
        return out;
    }

    word::DialogScript script;
};
