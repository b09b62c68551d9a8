// The spelling check: which runs of the text count as words, and the dialog over the Hungarian
// dictionary: the unknown word selected with its suggestions, skipping and replacing.
#include "dialogsupport.h"

#include "word/documentmodel.h"
#include "word/spellingdialog.h"

#include <QListWidget>

namespace {

using Range = std::pair<int, int>;

// Every word of `text` from `from` on, as nextUnknownWord reports them when no word is known.
QStringList wordsOf(const QString& text, int from = 0)
{
    QStringList words;
    const auto unknown = [](const QString&) { return false; };
    for (auto w = word::SpellingDialog::nextUnknownWord(text, from, unknown); w;
         w = word::SpellingDialog::nextUnknownWord(text, w->second, unknown))
        words << text.mid(w->first, w->second - w->first);
    return words;
}

TEST(SpellingWords, RunsOfLettersWithHyphensAndApostrophesInside)
{
    struct Row { QString text; int from; QStringList words; };
    const Row rows[] = {
        {QStringLiteral("Kiss Péter, 1996. jan. 5."), 0, {QStringLiteral("Kiss"), QStringLiteral("Péter"), QStringLiteral("jan")}},
        {QStringLiteral("adás-vételi szerződés\r***"), 0, {QStringLiteral("adás-vételi"), QStringLiteral("szerződés")}},
        {QStringLiteral("-elő- 'x' d’Artagnan"), 0, {QStringLiteral("elő"), QStringLiteral("x"), QStringLiteral("d’Artagnan")}},
        {QStringLiteral("szerződés alapján"), 3, {QStringLiteral("alapján")}},
        {QStringLiteral("A12b ok\t3M"), 0, {QStringLiteral("ok")}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text.toStdString());
        EXPECT_EQ(wordsOf(r.text, r.from), r.words);
    }
}

TEST(SpellingWords, KnownWordsAreSkipped)
{
    const QString text = QStringLiteral("Az eladó és a vevő");
    const auto known = [](const QString& w) { return w != QStringLiteral("vevő"); };
    EXPECT_EQ(word::SpellingDialog::nextUnknownWord(text, 0, known), std::optional<Range>(Range{14, 18}));
}

TEST_F(DialogTest, ChangeTakesTheFirstSuggestionAndTheCheckEnds)
{
    open(QStringLiteral("A {Targy_1|szerzödés} tárgya."));
    QString unknown, changeTo, finished;
    QStringList suggestions;
    Range selected;
    bool changeEnabled = true;
    script.then([&](QDialog& d) {
        unknown = part<QLabel>(d, "unknownWord")->text();
        changeTo = part<QLineEdit>(d, "changeTo")->text();
        auto* list = part<QListWidget>(d, "suggestions");
        for (int i = 0; i < list->count(); ++i)
            suggestions << list->item(i)->text();
        selected = selection();
        click(d, "change");
        finished = status(d);
        changeEnabled = part<QPushButton>(d, "change")->isEnabled();
    });
    hosted.document.call(QStringLiteral("CheckGrammar"));
    EXPECT_EQ(script.titles(), QStringList{QStringLiteral("Helyesírás és nyelvtan")});
    EXPECT_EQ(unknown, QStringLiteral("szerzödés"));
    EXPECT_EQ(selected, (Range{2, 11}));
    EXPECT_TRUE(suggestions.contains(QStringLiteral("szerződés"))) << suggestions.join(',').toStdString();
    EXPECT_EQ(changeTo, suggestions.value(0));
    EXPECT_EQ(finished, QStringLiteral("A helyesírás-ellenőrzés befejeződött."));
    EXPECT_FALSE(changeEnabled);
    EXPECT_EQ(hosted.model->text(), QStringLiteral("A ") + suggestions.value(0) + QStringLiteral(" tárgya."));
    const auto mark = hosted.model->bookmark(QStringLiteral("Targy_1"));
    ASSERT_TRUE(mark.has_value()) << "the bookmark over the word stays";
    EXPECT_EQ(hosted.model->text(mark->start, mark->end), suggestions.value(0));
}

TEST_F(DialogTest, SkippingOnceMovesToTheNextPlaceSkippingAllEndsTheCheck)
{
    struct Row { const char* button; QList<Range> selections; };
    const Row rows[] = {
        {"ignoreOnce", {{0, 9}, {13, 22}}},
        {"ignoreAll", {{0, 9}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button);
        open(QStringLiteral("szerzödés és szerzödés"));
        QList<Range> selections;
        QString last;
        script.then([&](QDialog& d) {
            while (part<QPushButton>(d, "ignoreOnce")->isEnabled() && selections.size() < 5) {
                selections << selection();
                click(d, r.button);
            }
            last = status(d);
            click(d, "close");
        });
        hosted.document.call(QStringLiteral("CheckGrammar"));
        EXPECT_EQ(selections, r.selections);
        EXPECT_EQ(last, QStringLiteral("A helyesírás-ellenőrzés befejeződött."));
        EXPECT_EQ(hosted.model->text(), QStringLiteral("szerzödés és szerzödés"));
    }
}

} // namespace
