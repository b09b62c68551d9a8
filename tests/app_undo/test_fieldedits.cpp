// The fields of a contract outlive the user's own edits of its text: Dokumentum > Csere, one match at a
// time or all of them, and typing or pasting over a field's text in the view keep each field over its
// new text, so the next commit from the grid fills it and the saved file lists it; a committed value
// takes the format of the field's own first character. The contract is LibreOffice's: data/mezok.docx
// is its conversion of data/mezok.fodt, the document part indented with xmllint --format.
#include "undofixture.h"

#include "../word_dialogs/dialogsupport.h"

#include "word/docx/package.h"

#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QMenuBar>

namespace {

class FieldEdits : public Editing {
protected:
    // The window with the LibreOffice contract opened in it, as the copy "szerzodes.doc".
    TForm1& shownWithContract()
    {
        const QString path = family.filePath(QStringLiteral("szerzodes.doc"));
        EXPECT_TRUE(QFile::copy(QStringLiteral(FIELD_EDITS_DATA "/mezok.docx"), path));
        return shownWith(path);
    }
    // A click on the menu's title in the menu bar, then on its item `item`.
    static void chooseFromMenu(TForm1& f, QMenu* menu, QAction* item)
    {
        QTest::mouseClick(f.MainMenu1, Qt::LeftButton, {}, f.MainMenu1->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        // Without a window manager nobody gives the activation back once the dialog it opened closes.
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    }
    // Clicks into the line edit `name` of the dialog and types `text` there.
    static void typeInto(QDialog& d, const char* name, const char* text)
    {
        QLineEdit* edit = part<QLineEdit>(d, name);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
    }
    // Commits `value` for `field` in the value box and waits for the write-back to reach the document.
    void commit(TForm1& f, const QString& field, const QString& value)
    {
        commitInValueBox(f, rowOf(f, field), value);
        ASSERT_TRUE(QTest::qWaitFor([&] { return model().text().contains(value); })) << value.toStdString();
    }
    // Keys in the view, after a click that gives it the keyboard.
    static void keysInView(TForm1& f, std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys)
    {
        word::DocumentEditor* v = view(f);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->viewport()->rect().center());
        for (const auto& [key, modifiers] : keys)
            QTest::keyClick(v, key, modifiers);
    }
    // The saved file opened again in the window: the grid's field names and contents.
    QStringList reopened(TForm1& f, const QString& name)
    {
        openDirect(f, inDocs(name));
        QStringList out;
        for (int r = 1; r < f.Mgrid1->RowCount(); ++r)
            out << f.Mgrid1->Cells(1, r) + QLatin1Char('=') + f.Mgrid1->Cells(2, r);
        return out;
    }
};

// What a committed value looks like: the format of the field's first character, whatever stands
// before the field.
struct Look {
    const char* field;
    const char* value;
    word::FormatState bold;
    word::FormatState italic;
    word::FormatState underline;
    float size;
};

using enum word::FormatState;
const Look Looks[] = {
    {"Ar_1", "12 500 000", Off, Off, Off, 12.0f},     // normal, after a bold "Vételár: "
    {"Nev_1", "Kiss Péter", On, Off, Off, 12.0f},     // bold, at the paragraph's start
    {"Nev_2", "Kiss Péter", On, Off, Off, 12.0f},     // bold, after normal text
    {"Cim_1", "Pécs, Fő tér 1.", Off, On, Off, 16.0f}, // 16 pt italic in red
    {"Kelt_1", "Győr, 2024.", On, Off, Off, 12.0f},   // bold, after an underlined "Kelt: "
    {"Megj_1", "lásd 4. pont", Off, Off, Off, 12.0f}, // normal
};

void expectLooks(const word::DocumentModel& m, const char* where)
{
    for (const Look& l : Looks) {
        SCOPED_TRACE(testing::Message() << where << ", " << l.field);
        const std::optional<word::BookmarkInfo> b = m.bookmark(QString::fromLatin1(l.field));
        ASSERT_TRUE(b.has_value());
        EXPECT_EQ(m.text(b->start, b->end), QString::fromUtf8(l.value));
        EXPECT_EQ(m.bold(b->start, b->end), l.bold);
        EXPECT_EQ(m.italic(b->start, b->end), l.italic);
        EXPECT_EQ(m.underline(b->start, b->end), l.underline);
        EXPECT_EQ(m.fontSize(b->start, b->end), l.size);
    }
}

// The run of the saved document part that holds `text`.
QByteArray savedRun(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(unreadable)";
    const QByteArray xml = word::docx::Package::fromZip(file.readAll(), path).part(QStringLiteral("word/document.xml"));
    const qsizetype at = xml.indexOf(">" + text.toUtf8() + "</w:t>");
    const qsizetype start = xml.lastIndexOf("<w:r>", at);
    return at < 0 || start < 0 ? QByteArray("(no run)") : xml.mid(start, xml.indexOf("</w:r>", at) + 6 - start);
}

const QStringList Replaced{"Ar_1=___", "Nev_1=___", "Nev_2=___", "Cim_1=___", "Kelt_1=___", "Megj_1=lásd ___ pont"};
const QStringList Listed{"Ar=12 500 000", "Nev=Kiss Péter", "Cim=Pécs, Fő tér 1.", "Kelt=Győr, 2024.", "Megj=lásd 4. pont"};

struct ReplaceRoad {
    const char* name;
    const char* button;
    int clicks;         // the first click of Csere finds the first match
    const char* status; // the dialog's last word
};

void PrintTo(const ReplaceRoad& r, std::ostream* os)
{
    *os << r.name;
}

class ReplaceKeepsFields : public FieldEdits, public ::testing::WithParamInterface<ReplaceRoad> {};

TEST_P(ReplaceKeepsFields, TheNextCommitFillsThemInTheirOwnFormatAndTheSavedFileKeepsThem)
{
    const ReplaceRoad& r = GetParam();
    TForm1& f = shownWithContract();
    QString status;
    script.then([&](QDialog& d) {
        ASSERT_TRUE(showLive(d));
        typeInto(d, "findWhat", "***");
        typeInto(d, "replaceWith", "___");
        for (int i = 0; i < r.clicks; ++i)
            clickWithMouse(d, r.button);
        status = ::status(d);
        clickWithMouse(d, "close");
    });
    chooseFromMenu(f, f.Word1, f.Csere2);
    EXPECT_EQ(script.titles(), QStringList{QStringLiteral("Csere")});
    EXPECT_EQ(status, QString::fromUtf8(r.status));
    EXPECT_EQ(coverage(model()), Replaced);

    for (const Look& l : Looks)
        if (l.field != std::string("Nev_2"))
            commit(f, QString::fromLatin1(l.field).chopped(2), QString::fromUtf8(l.value));
    expectLooks(model(), "committed");

    const auto saved = save(f, QStringLiteral("kitoltve.doc"));
    expectLooks(*saved, "saved");
    // The red of the field, which the model keeps among the run's own properties, stays with the value.
    EXPECT_TRUE(savedRun(inDocs(QStringLiteral("kitoltve.doc")), QStringLiteral("Pécs, Fő tér 1.")).contains("<w:color w:val=\"C00000\"/>"));
    EXPECT_EQ(reopened(f, QStringLiteral("kitoltve.doc")), Listed);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ReplaceKeepsFields,
                         ::testing::Values(ReplaceRoad{"Az összes cseréje", "replaceAll", 1, "6 helyen történt csere."},
                                           ReplaceRoad{"Csere, match by match", "replace", 7, "A keresett szöveg nem található."}),
                         [](const auto& info) { return std::string(info.param.button); });

// Typed over in the view, or pasted over, a field stays a field: the commit from the grid writes into
// it, with its other copies, and the saved contract lists every field again.
TEST_F(FieldEdits, TypingOrPastingOverAFieldInTheViewKeepsIt)
{
    TForm1& f = shownWithContract();
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    // "Aláíró: ***", the third paragraph: its field selected from the end.
    keysInView(f, {{Qt::Key_Home, Qt::ControlModifier}, {Qt::Key_Down, none}, {Qt::Key_Down, none}, {Qt::Key_End, none},
                   {Qt::Key_Left, shift}, {Qt::Key_Left, shift}, {Qt::Key_Left, shift}});
    type(view(f), QStringLiteral("Dr. Kiss Éva"));
    // "Ingatlan: ***" below it, pasted over from another program's copy.
    QGuiApplication::clipboard()->setText(QStringLiteral("Győr, Fő tér 2."));
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Down, none}, {Qt::Key_End, none}, {Qt::Key_Left, shift},
                                         {Qt::Key_Left, shift}, {Qt::Key_Left, shift}, {Qt::Key_V, Qt::ControlModifier}})
        QTest::keyClick(view(f), key, modifiers);
    EXPECT_EQ(coverage(model()), (QStringList{"Ar_1=***", "Nev_1=***", "Nev_2=Dr. Kiss Éva", "Cim_1=Győr, Fő tér 2.",
                                              "Kelt_1=***", "Megj_1=lásd *** pont"}));

    commit(f, QStringLiteral("Nev"), QStringLiteral("Nagy Éva"));
    commit(f, QStringLiteral("Cim"), QStringLiteral("Pécs"));
    EXPECT_EQ(model().text().count(QStringLiteral("Nagy Éva")), 2);
    EXPECT_FALSE(model().text().contains(QStringLiteral("Kiss")));
    const auto saved = save(f, QStringLiteral("kitoltve.doc"));
    EXPECT_EQ(coverage(*saved), (QStringList{"Ar_1=***", "Nev_1=Nagy Éva", "Nev_2=Nagy Éva", "Cim_1=Pécs", "Kelt_1=***",
                                             "Megj_1=lásd *** pont"}));
    EXPECT_EQ(reopened(f, QStringLiteral("kitoltve.doc")),
              (QStringList{"Ar=***", "Nev=Nagy Éva", "Cim=Pécs", "Kelt=***", "Megj=lásd *** pont"}));
}

} // namespace
