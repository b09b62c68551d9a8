// The main window shown and active, with a document of the word processor hosted as WordDocument.
#pragma once

#include "../app_mainwindow/mainwindowfixture.h"
#include "../word/documentbuilder.h"

#include "word/application.h"
#include "word/documentfile.h"

#include <QCalendarWidget>
#include <QTableView>
#include <QTest>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

class FieldSide : public MainWindow {
protected:
    // The window shown and active, so that focus moves as the user sees it.
    TForm1& shown()
    {
        TForm1& f = create();
        f.show();
        QApplication::setActiveWindow(&f);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        return f;
    }
    // A document built from markup ("{Name|text}" a bookmark over text) becomes WordDocument.
    word::DocumentModel& host(const QString& markup)
    {
        if (!application)
            application = word::Application::create(false);
        model = std::make_shared<word::DocumentModel>();
        buildDocument(*model, markup);
        WordDocument = automation::Variant(application->addDocument(model));
        return *model;
    }
    // The text of bookmark `name` as the document gives it.
    QString bookmarkText(const QString& name) const
    {
        const std::optional<word::BookmarkInfo> b = model->bookmark(name);
        return b ? model->text().mid(b->start, b->end - b->start) : QStringLiteral("(none)");
    }
    // The document saved by Word's SaveAs to `path` and read back: the text of each bookmark named.
    static QStringList savedBookmarkTexts(const QString& path, const QStringList& names)
    {
        WordDocument.call(QStringLiteral("SaveAs"), {automation::Variant(path)});
        word::DocumentModel saved;
        word::loadDocumentFile(path, saved);
        QStringList texts;
        for (const QString& name : names) {
            const std::optional<word::BookmarkInfo> b = saved.bookmark(name);
            texts << (b ? saved.text().mid(b->start, b->end - b->start) : QStringLiteral("(none)"));
        }
        return texts;
    }
    // Column `col` of rows 1 to RowCount - 1.
    QStringList column(const TForm1& f, int col) const
    {
        QStringList out;
        for (int r = 1; r < f.Mgrid1->RowCount(); ++r)
            out << f.Mgrid1->Cells(col, r);
        return out;
    }
    // A click on the day `day` of the month the calendar shows.
    static void clickDay(QCalendarWidget* calendar, int day)
    {
        auto* days = calendar->findChild<QTableView*>();
        ASSERT_NE(days, nullptr);
        QModelIndex cell;
        for (int r = 1; r < days->model()->rowCount() && !cell.isValid(); ++r)
            for (int c = 1; c < days->model()->columnCount(); ++c)
                if (days->model()->index(r, c).data().toInt() == day)
                    cell = days->model()->index(r, c);
        ASSERT_TRUE(cell.isValid());
        QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(cell).center());
    }
    // Types `text` into the focused widget, Hungarian letters included.
    static void type(QWidget* w, const QString& text)
    {
        for (QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }

    std::shared_ptr<word::Application> application;
    std::shared_ptr<word::DocumentModel> model;
};
