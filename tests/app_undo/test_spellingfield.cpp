// A spelling correction of a field's text keeps the field: after Csere on the misspelt value, whatever
// stands behind it, the bookmark spans the corrected text, so the next commit fills it again and the
// saved file lists it.
#include "undofixture.h"

#include "../word_dialogs/dialogsupport.h"

#include <QListWidget>

namespace {

struct SpellingRow {
    const char* name;
    const char* markup;       // the document; the field ArBetuvel holds "***" until committed
    const char* flagged;      // the word the check stops at once "szazezer" is committed
    const char* offered;      // what "Csere erre:" holds for it
    const char* corrected;    // the document after Csere
    const char* recommitted;  // the document after "kétszázezer" is committed
};

void PrintTo(const SpellingRow& r, std::ostream* os)
{
    *os << r.name;
}

class SpellingField : public Editing, public ::testing::WithParamInterface<SpellingRow> {};

TEST_P(SpellingField, CsereKeepsTheFieldOverTheCorrectedValue)
{
    const SpellingRow& r = GetParam();
    TForm1& f = shownWithDocument(QString::fromUtf8(r.markup));
    const int row = rowOf(f, QStringLiteral("ArBetuvel"));
    commitInValueBox(f, row, QStringLiteral("szazezer"));

    QString flagged;
    QString offered;
    QString finished;
    script.then([&](QDialog& d) {
        ASSERT_TRUE(showLive(d));
        flagged = part<QLabel>(d, "unknownWord")->text();
        offered = part<QLineEdit>(d, "changeTo")->text();
        QTest::mouseClick(part<QPushButton>(d, "change"), Qt::LeftButton);
        finished = status(d);
        QTest::mouseClick(part<QPushButton>(d, "close"), Qt::LeftButton);
    });
    QTest::mouseClick(f.SpeedItem2, Qt::LeftButton);
    EXPECT_EQ(script.titles(), QStringList{QStringLiteral("Helyesírás és nyelvtan")});
    EXPECT_EQ(flagged, QString::fromUtf8(r.flagged));
    EXPECT_EQ(offered, QString::fromUtf8(r.offered));
    EXPECT_EQ(finished, QStringLiteral("A helyesírás-ellenőrzés befejeződött."));
    EXPECT_EQ(model().text(), QString::fromUtf8(r.corrected));
    EXPECT_EQ(coverage(model()), (QStringList{"Ar_1=***", "ArBetuvel_1=százezer"}));

    commitInValueBox(f, row, QStringLiteral("kétszázezer"));
    EXPECT_EQ(f.Mgrid1->Cells(2, row), QStringLiteral("kétszázezer"));
    const auto saved = save(f, QStringLiteral("kijavitva.doc"));
    EXPECT_EQ(saved->text(), QString::fromUtf8(r.recommitted));
    EXPECT_EQ(coverage(*saved), (QStringList{"Ar_1=***", "ArBetuvel_1=kétszázezer"}));
}

INSTANTIATE_TEST_SUITE_P(
    Places, SpellingField,
    ::testing::Values(SpellingRow{"before a full stop", "A vételár {Ar_1|***} forint, azaz {ArBetuvel_1|***}.",
                                  "szazezer.", "százezer.", "A vételár *** forint, azaz százezer.",
                                  "A vételár *** forint, azaz kétszázezer."},
                      SpellingRow{"before a comma", "A vételár {Ar_1|***} forint, azaz {ArBetuvel_1|***}, egyben.",
                                  "szazezer", "százezer", "A vételár *** forint, azaz százezer, egyben.",
                                  "A vételár *** forint, azaz kétszázezer, egyben."}),
    [](const auto& info) { return std::string("place") + std::to_string(info.index); });

// A word the check flags that runs from the text before a field into it: Csere puts the whole
// corrected word into the field, so the next commit replaces all of it and leaves nothing of it before
// the value, in the document and in the saved file.
TEST_F(Editing, CsereOfAWordRunningIntoAFieldPutsAllOfItIntoTheField)
{
    TForm1& f = shownWithDocument(QStringLiteral("A vételár véte{Ar_1|***}, azaz {Nev_1|***} úr fizeti."));
    const int row = rowOf(f, QStringLiteral("Ar"));
    commitInValueBox(f, row, QStringLiteral("QQ40"));
    ASSERT_EQ(model().text(), QStringLiteral("A vételár véteQQ40, azaz *** úr fizeti."));

    QString flagged;
    QString offered;
    script.then([&](QDialog& d) {
        ASSERT_TRUE(showLive(d));
        flagged = part<QLabel>(d, "unknownWord")->text();
        offered = part<QLineEdit>(d, "changeTo")->text();
        QTest::mouseClick(part<QPushButton>(d, "change"), Qt::LeftButton);
        QTest::mouseClick(part<QPushButton>(d, "close"), Qt::LeftButton);
    });
    QTest::mouseClick(f.SpeedItem2, Qt::LeftButton);
    EXPECT_EQ(flagged, QStringLiteral("véteQQ40"));
    EXPECT_EQ(offered, QStringLiteral("vérvétel"));
    EXPECT_EQ(model().text(), QStringLiteral("A vételár vérvétel, azaz *** úr fizeti."));
    EXPECT_EQ(coverage(model()), (QStringList{"Ar_1=vérvétel", "Nev_1=***"}));

    commitInValueBox(f, row, QStringLiteral("50 000 000 Ft"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model().text().contains(QStringLiteral("50 000 000 Ft")); }));
    EXPECT_EQ(model().text(), QStringLiteral("A vételár 50 000 000 Ft, azaz *** úr fizeti."));
    const auto saved = save(f, QStringLiteral("kijavitva.doc"));
    EXPECT_EQ(saved->text(), QStringLiteral("A vételár 50 000 000 Ft, azaz *** úr fizeti."));
    EXPECT_EQ(coverage(*saved), (QStringList{"Ar_1=50 000 000 Ft", "Nev_1=***"}));
}

} // namespace
