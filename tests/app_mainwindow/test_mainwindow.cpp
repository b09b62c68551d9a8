// The main window as created: bindings, enabled state, file types, the officefix setting, the speed-bar
// layout, and the close query.
#include "mainwindowfixture.h"

#include "automation/dispatch.h"
#include "registry/tregistry.h"
#include "registry/winreg.h"
#include "vcl/speedbar.h"

namespace {

// Binding names that fail to resolve are joined one per line into the failure message; Exit is
// triggered only after show(), so a hidden window afterwards shows that the action itself closed
// it.
TEST_F(MainWindow, EveryBindingResolvesAndExitCloses)
{
    TForm1& f = create();
    EXPECT_TRUE(f.UnresolvedBindings().isEmpty()) << f.UnresolvedBindings().join('\n').toStdString();
    f.show();
    f.Exit->trigger();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(MainWindow, EnabledStateAtStart)
{
    TForm1& f = create();
    // Components are a mix of actions and widgets, so each row keeps a plain QObject and the loop
    // picks the matching enabled check.
    struct Row { QObject* component; bool enabled; };
    const Row rows[] = {
        {f.Open, true}, {f.Save, false}, {f.Print, false}, {f.Exit, true},
        {f.SpeedItem6, true}, {f.SpeedItem7, false}, {f.SpeedItem1, false}, {f.SpeedItem2, false},
        {f.SpeedItem3, false}, {f.SpeedItem4, false}, {f.SpeedItem8, false}, {f.SpeedItem9, false},
        {f.SpeedItem10, false}, {f.SpeedItem11, false}, {f.SpeedItem12, false}, {f.SpeedItem13, false},
        {f.SpeedItem5, true}, {f.Edit1, false}, {f.spb1, false}, {f.Ments1, false}, {f.Nyomtats1, false},
        {f.Megnyits1, true}, {f.Kilps1, true}, {f.officefix, true}, {f.Word1, false}, {f.Mezadatok1, true},
        {f.Nzet1, true}, {f.info1, true}, {f.Mgrid1, true}, {f.Edit4, true}, {f.enter1, true}, {f.mc1, true},
        {f.BitBtn1, true}, {f.adat1, true}, {f.Back, true}, {f.Next, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.component->objectName().toStdString());
        // Anything that is not a QAction is checked through QWidget::isEnabled.
        if (auto* action = qobject_cast<QAction*>(r.component))
            EXPECT_EQ(action->isEnabled(), r.enabled);
        else
            EXPECT_EQ(qobject_cast<QWidget*>(r.component)->isEnabled(), r.enabled);
    }
    EXPECT_EQ(f.Print->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_EQ(f.Exit->shortcut(), QKeySequence(QStringLiteral("Alt+F4")));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tervora 1.4"));
    EXPECT_EQ(f.info1->title(), QStringLiteral("&Infó"));
    EXPECT_EQ(f.MainMenu1->cornerWidget(Qt::TopRightCorner), f.InfoMenuBar);
    EXPECT_EQ(SplitWidth, 548);
    EXPECT_EQ(f.Mgrid1->Cells(1, 0), QStringLiteral(" Mező neve:"));
    EXPECT_EQ(f.Mgrid1->Cells(2, 0), QStringLiteral(" Mező tartalma:"));
    EXPECT_EQ(f.SaveDialog1->Title, QStringLiteral("Szerződés mentése"));
    EXPECT_EQ(f.pcyl1->y(), f.centralWidget()->height() - 32);
}

TEST_F(MainWindow, FileTypesWithBothPathsQuoted)
{
    create();
    // The expected open command quotes both parts, as in "<exe path>" "%1", so paths with spaces
    // survive.
    const QString command = QLatin1Char('"') + vcl::Application.ExeName() + QStringLiteral("\" \"%1\"");
    struct Row { const char* key; QString value; };
    const Row rows[] = {
        {".sab", QStringLiteral("sab_auto_file")}, {"sab_auto_file", QStringLiteral("Lexaro sablon")},
        {"sab_auto_file\\shell\\open\\command", command}, {".mza", QStringLiteral("mza_auto_file")},
        {"mza_auto_file", QStringLiteral("Lexaro mező adat")}, {"mza_auto_file\\shell\\open\\command", command},
    };
    // OpenKey is called with false, so a missing key is not created: the ASSERT fails and the rest
    // of the test stops. ReadString(QString()) reads the key's unnamed value.
    registry::TRegistry reg;
    reg.RootKey = registry::HKEY_CLASSES_ROOT;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        ASSERT_TRUE(reg.OpenKey(QString::fromLatin1(r.key), false));
        EXPECT_EQ(reg.ReadString(QString()), r.value);
        reg.CloseKey();
    }
}

TEST_F(MainWindow, OfficeFixReadAtCreationWrittenAtClose)
{
    struct Row { const char* stored; bool checked; };
    // Only a stored "0" leaves the item unchecked; any other stored text, or none at all, starts
    // it checked.
    const Row rows[] = {{"0", false}, {"1", true}, {"7", true}, {"-2", true}, {nullptr, true}, {"igen", true},
                        {"", true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stored ? r.stored : "(missing)");
        // A new ScopedRegistryFile is made for each row and destroyed when the iteration ends.
        registry::ScopedRegistryFile fresh;
        if (r.stored != nullptr)
            registry::TRegIniFile(QStringLiteral("Lexaro"))
                .WriteString(QStringLiteral("setting"), QStringLiteral("officefix"), QString::fromUtf8(r.stored));
        TForm1& f = create();
        EXPECT_EQ(f.officefix->isChecked(), r.checked);
        f.show();
        // The stored value after close is the opposite of the starting check. For example, "7"
        // starts checked, the trigger unchecks it, and close writes "0".
        f.officefix->trigger(); // the check item flips itself
        f.close();
        EXPECT_EQ(registry::TRegIniFile(QStringLiteral("Lexaro"))
                      .ReadString(QStringLiteral("setting"), QStringLiteral("officefix"), QString()),
                  r.checked ? QStringLiteral("0") : QStringLiteral("1"));
        // The form is destroyed before the next row's create().
        form.reset();
    }
}

TEST_F(MainWindow, SpeedBarItemsStartInPlaceWhileTheBarKeepsItsSide)
{
    {
        TForm1& f = create();
        f.show();
        // Dropping the bar two pixels below the top edge, halfway across, should dock it to the
        // top, which the restart later checks through Align().
        f.SpeedBar1->DropAt(QPoint(f.centralWidget()->width() / 2, 2));
        f.close();
        form.reset();
    }
    // A raw open of the subkey proves the close wrote a real key, not only ini values; a result of
    // 0 is success.
    registry::HKEY key = 0;
    ASSERT_EQ(registry::RegOpenKeyExA(registry::HKEY_CURRENT_USER, "Lexaro\\TForm1SpeedBar1", 0,
                                      registry::KEY_READ, &key), 0);
    registry::RegCloseKey(key);
    registry::TRegIniFile ini(QStringLiteral("Lexaro"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("TForm1SpeedBar1"), QStringLiteral("Count"), QString()),
              QStringLiteral("13"));
    // A stored place of 400 for SpeedItem6 is written after the close. After the next create,
    // Count is gone and the item stands at its designed place, so stored item places are dropped
    // while the bar's side is kept.
    ini.WriteString(QStringLiteral("TForm1SpeedBar1"), QStringLiteral("Button1"), QStringLiteral("SpeedItem6,6,400"));

    TForm1& f = create();
    EXPECT_EQ(ini.ReadString(QStringLiteral("TForm1SpeedBar1"), QStringLiteral("Count"), QStringLiteral("gone")),
              QStringLiteral("gone"));
    f.show();
    EXPECT_EQ(f.SpeedBar1->Align(), QStringLiteral("alTop"));
    EXPECT_EQ(f.SpeedItem6->pos(), QPoint(20, 6)) << "the designed place, turned for the top edge";
}

// A Word document whose saved flag the test sets.
class FakeDocument : public automation::DispatchObject {
public:
    // The "saved" property ignores its arguments and always returns the flag captured here.
    explicit FakeDocument(bool saved)
    {
        defineProperty(QStringLiteral("saved"), [saved](const automation::Arguments&) { return automation::Variant(saved); });
    }
    QString typeName() const override { return QStringLiteral("Document"); }
};

TEST_F(MainWindow, CloseQueryAsksOnlyAboutUnsavedChanges)
{
    // The question's lines are separated by \r, as the form builds it.
    const QString question = QStringLiteral("Változtatásokat végzett a jelenlegi fájlon.\rKilépéskor a változtatások "
                                            "elvesznek.\r\rAkarja előbb menteni a jelenlegi fájlt ?");
    // Yes runs the Save command, which this document cannot serve: its error shows and the window
    // stays open (the saves themselves are the saving tests' part).
    struct Row { bool saved; int answer; bool closes; };
    // Answer 0 marks the saved case, where no box is expected at all.
    const Row rows[] = {{false, win::IDYES, false}, {false, win::IDNO, true}, {false, win::IDCANCEL, false},
                        {true, 0, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.saved << " " << r.answer);
        win::MessageBoxScript script;
        if (r.answer != 0)
            script.answer(r.answer);
        // After Yes, the failed save shows a second box, so a second answer is queued for it.
        if (r.answer == win::IDYES)
            script.answer(win::IDOK);
        TForm1& f = create();
        f.show();
        // The fake document is put in the global WordDocument after show() and before close(), so
        // the close query sees it.
        WordDocument = automation::Variant(std::make_shared<FakeDocument>(r.saved));
        f.close();
        EXPECT_EQ(f.isVisible(), !r.closes);
        EXPECT_EQ(WordDocument.isEmpty(), r.closes) << "closing releases the document";
        // The expected count is 0 boxes when saved, 2 after Yes (question, then error) and 1 after
        // No or Cancel.
        ASSERT_EQ(script.boxes().size(), r.answer == 0 ? 0u : r.answer == win::IDYES ? 2u : 1u);
        if (r.answer == win::IDYES) {
            EXPECT_EQ(script.boxes()[1].flags, 0x10u) << "the failed save's error box";
        }
        if (r.answer != 0) {
            EXPECT_EQ(script.boxes()[0].text, question);
            EXPECT_EQ(script.boxes()[0].caption, QStringLiteral("Lexaro"));
            EXPECT_EQ(script.boxes()[0].flags, 0x23u);
            // The question box must be owned by the form.
            EXPECT_EQ(script.boxes()[0].owner, &f);
        }
        EXPECT_TRUE(script.problems().isEmpty()) << script.problems().join('\n').toStdString();
        // WordDocument is global, so it is cleared here; otherwise a document the window kept open
        // would carry into the next row.
        WordDocument.clear();
        form.reset();
    }
}

} // namespace
