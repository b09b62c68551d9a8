// The spelling check: which runs of the text count as words, and the dialog over the Hungarian
// dictionary: the unknown word selected with its suggestions, skipping and replacing.
#include "dialogsupport.h"

#include "word/documentfile.h"
#include "word/documentmodel.h"
#include "word/spellchecker.h"
#include "word/spellingdialog.h"

#include <QListWidget>
#include <QTemporaryDir>

namespace {

using Range = std::pair<int, int>;

// The word breaker belongs to the shared Hungarian checker, so the splitting tests use the same
// word characters as the dictionary tests below.
const word::WordBreaker& hungarianWords()
{
    return word::SpellChecker::hungarian().words();
}

// Every word of `text` from `from` on, as nextUnknownWord reports them when no word is known.
QStringList wordsOf(const QString& text, int from = 0)
{
    QStringList words;
    // The predicate tells whether a word is known; answering false for every word makes
    // nextUnknownWord stop at each one.
    const auto unknown = [](const QString&) { return false; };
    // Each search resumes at the end of the word just found (the pair's second value), and the
    // loop ends when no word is left; the pair is a half-open start and end.
    for (auto w = word::SpellingDialog::nextUnknownWord(hungarianWords(), text, from, unknown); w;
         w = word::SpellingDialog::nextUnknownWord(hungarianWords(), text, w->second, unknown))
        words << text.mid(w->first, w->second - w->first);
    return words;
}

// Words are split by the dictionary's own word characters: numbers with their suffixes, abbreviations
// with their full stops and hyphenated words stay whole; quote marks and dashes around them do not.
TEST(SpellingWords, SplitByTheDictionarysWordCharacters)
{
    // from is where the search begins, and words is the runs expected from there, in order.
    struct Row { QString text; int from; QStringList words; };
    // Characters outside the dictionary's word set drop out: the comma after Péter, the asterisks
    // after the paragraph mark, the quote marks round x, the dash standing alone, and the
    // superscript and fraction signs, which leave only m of m².
    const Row rows[] = {
        {QStringLiteral("A vételár 25%-át a Vevő 2024-ben fizeti meg."), 0,
         {QStringLiteral("A"), QStringLiteral("vételár"), QStringLiteral("25%-át"), QStringLiteral("a"),
          QStringLiteral("Vevő"), QStringLiteral("2024-ben"), QStringLiteral("fizeti"), QStringLiteral("meg.")}},
        {QStringLiteral("a Kft.-t e-mailben (1.2. pont)"), 0,
         {QStringLiteral("a"), QStringLiteral("Kft.-t"), QStringLiteral("e-mailben"), QStringLiteral("1.2."),
          QStringLiteral("pont")}},
        {QStringLiteral("Kiss Péter, 1996. jan. 5."), 0,
         {QStringLiteral("Kiss"), QStringLiteral("Péter"), QStringLiteral("1996."), QStringLiteral("jan."),
          QStringLiteral("5.")}},
        {QStringLiteral("adás-vételi szerződés\r***"), 0, {QStringLiteral("adás-vételi"), QStringLiteral("szerződés")}},
        {QStringLiteral("-elő- 'x' d’Artagnan – 2024–2025"), 0,
         {QStringLiteral("-elő-"), QStringLiteral("x"), QStringLiteral("d’Artagnan"), QStringLiteral("2024–2025")}},
        {QStringLiteral("3.000.000,-Ft ...szerint"), 0,
         {QStringLiteral("3.000.000"), QStringLiteral("-Ft"), QStringLiteral("szerint")}},
        {QStringLiteral("szerződés alapján"), 3, {QStringLiteral("alapján")}},
        {QStringLiteral("A12b ok\t3M"), 0, {QStringLiteral("A12b"), QStringLiteral("ok"), QStringLiteral("3M")}},
        {QStringLiteral("65 m² alapterületű, ½ arányban"), 0,
         {QStringLiteral("65"), QStringLiteral("m"), QStringLiteral("alapterületű"), QStringLiteral("arányban")}},
    };
    // The row starting at 3 begins inside szerződés and expects only alapján: a search from the
    // middle of a word skips the rest of that word.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text.toStdString());
        EXPECT_EQ(wordsOf(r.text, r.from), r.words);
    }
}

TEST(SpellingWords, KnownWordsAreSkipped)
{
    const QString text = QStringLiteral("Az eladó és a vevő");
    const auto known = [](const QString& w) { return w != QStringLiteral("vevő"); };
    // Traced: in "Az eladó és a vevő" every word before vevő is known, so the first unknown word
    // runs from index 14 up to, not including, 18.
    EXPECT_EQ(word::SpellingDialog::nextUnknownWord(hungarianWords(), text, 0, known), std::optional<Range>(Range{14, 18}));
}

// The dictionary judges the whole word, and what it offers in its place keeps a number whole and
// joined to its suffix, and the full stop after the word.
TEST(SpellingDictionary, WholeWordsAndSuggestionsThatFitTheirPlace)
{
    // Each row gives a whole word as the dialog would take it, whether the dictionary accepts it,
    // the suggestion expected first, and head, the prefix every suggestion must keep.
    word::SpellChecker& checker = word::SpellChecker::hungarian();
    struct Row { QString word; bool correct; QString firstSuggestion; QString head; };
    const Row rows[] = {
        {QStringLiteral("2024-ben"), true, {}, {}},
        {QStringLiteral("25%-os"), true, {}, {}},
        {QStringLiteral("e-mail"), true, {}, {}},
        {QStringLiteral("Kft.-t"), true, {}, {}},
        {QStringLiteral("1.2."), true, {}, {}},
        {QStringLiteral("-Ft"), true, {}, {}},
        {QStringLiteral("2024-bne"), false, QStringLiteral("2024-ben"), QStringLiteral("2024-")},
        {QStringLiteral("1.2.-bne"), false, QStringLiteral("1.2.-be"), QStringLiteral("1.2.-")},
        {QStringLiteral("25%-ös"), false, QStringLiteral("25%-os"), QStringLiteral("25%-")},
        {QStringLiteral("Kft.-bne"), false, QStringLiteral("Kft.-ben"), {}},
        {QStringLiteral("szerzödés."), false, QStringLiteral("szerződés."), {}},
        {QStringLiteral("-elö-"), false, QString(), {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.word.toStdString());
        EXPECT_EQ(checker.isCorrect(r.word), r.correct);
        if (r.correct)
            continue;
        const QStringList suggestions = checker.suggestions(r.word);
        // An empty firstSuggestion leaves the order of the suggestions unchecked, as for -elö-.
        if (!r.firstSuggestion.isEmpty())
            EXPECT_EQ(suggestions.value(0), r.firstSuggestion) << suggestions.join('|').toStdString();
        for (const QString& s : suggestions) {
            // With a head such as "2024-", each suggestion must keep the number and its hyphen and
            // offer the suffix joined to it, never a phrase split by a space.
            if (!r.head.isEmpty()) {
                EXPECT_TRUE(s.startsWith(r.head)) << s.toStdString();
                EXPECT_FALSE(s.contains(QLatin1Char(' '))) << s.toStdString();
            }
            // A word opening with a hyphen (among the rows checked here, only -elö-) must keep
            // both hyphens in each suggestion.
            if (r.word.startsWith(QLatin1Char('-')))
                EXPECT_TRUE(s.startsWith(QLatin1Char('-')) && s.endsWith(QLatin1Char('-'))) << s.toStdString();
            // A trailing full stop, as in szerzödés., must survive in every suggestion, so
            // replacing the word does not drop the sentence's end.
            if (r.word.endsWith(QLatin1Char('.')))
                EXPECT_TRUE(s.endsWith(QLatin1Char('.'))) << s.toStdString();
        }
    }
}

// Contract sentences through the dialog: the words it stops at, and the text after "Csere" (the
// default button, pressed with Return) at each of them.
TEST_F(DialogTest, CheckStopsAtWholeWordsAndCsereKeepsNumbersWithTheirSuffixes)
{
    struct Row { QString text; QStringList flagged; QString corrected; };
    // The clean row holds the constructions the other tests accept as correct, so the dialog must
    // stop nowhere and leave the text unchanged.
    const QString clean = QStringLiteral(
        "A 65 m² alapterületű lakás vételárának 25%-át a Vevő 2024-ben, az 1.2. pont szerint, e-mailben fizeti "
        "meg a Kft.-nek.");
    // In the quoted row the first stop is szerzödés without its quote marks, the second takes the
    // sentence's full stop with it, and both are corrected in place.
    const Row rows[] = {
        {clean, {}, clean},
        {QStringLiteral("A birtokba adás 2024-bne történik."), {QStringLiteral("2024-bne")},
         QStringLiteral("A birtokba adás 2024-ben történik.")},
        {QStringLiteral("A vételár 25%-ös része."), {QStringLiteral("25%-ös")}, QStringLiteral("A vételár 25%-os része.")},
        {QStringLiteral("Az 1.2.-bne írt határidő."), {QStringLiteral("1.2.-bne")},
         QStringLiteral("Az 1.2.-be írt határidő.")},
        {QStringLiteral("A 'szerzödés' tárgya a szerzödés."), {QStringLiteral("szerzödés"), QStringLiteral("szerzödés.")},
         QStringLiteral("A 'szerződés' tárgya a szerződés.")},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text.toStdString());
        open(r.text);
        QStringList flagged;
        QString finished;
        script.then([&](QDialog& d) {
            ASSERT_TRUE(showLive(d));
            auto* change = part<QPushButton>(d, "change");
            // Return presses Csere at each stop; the check is over once Csere is disabled, and the
            // cap of five ends the loop even if it never is.
            while (change->isEnabled() && flagged.size() < 5) {
                flagged << part<QLabel>(d, "unknownWord")->text();
                press(d, Qt::Key_Return);
            }
            // The status text is read before Escape closes the dialog, which must then be hidden.
            finished = status(d);
            press(d, Qt::Key_Escape);
            EXPECT_FALSE(d.isVisible());
        });
        // CheckGrammar on the document opens the spelling dialog, which the scripted handler above
        // drives to the end.
        hosted.document.call(QStringLiteral("CheckGrammar"));
        EXPECT_EQ(flagged, r.flagged);
        EXPECT_EQ(finished, QStringLiteral("A helyesírás-ellenőrzés befejeződött."));
        EXPECT_EQ(hosted.model->text(), r.corrected);
    }
}

TEST_F(DialogTest, ChangeTakesTheFirstSuggestionAndTheCheckEnds)
{
    // The misspelled word is exactly the span of bookmark Targy_1, so the replacement must keep
    // the bookmark over the new text.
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
        // The selection is read while the dialog is still open, before Csere replaces the word.
        selected = selection();
        click(d, "change");
        finished = status(d);
        changeEnabled = part<QPushButton>(d, "change")->isEnabled();
    });
    hosted.document.call(QStringLiteral("CheckGrammar"));
    // Only one dialog is shown during the whole check, with the title below.
    EXPECT_EQ(script.titles(), QStringList{QStringLiteral("Helyesírás és nyelvtan")});
    EXPECT_EQ(unknown, QStringLiteral("szerzödés"));
    // Traced: "A " takes indices 0 and 1, so the nine letters of szerzödés run from 2 to 11, end
    // excluded; the bookmark markup adds nothing to the text.
    EXPECT_EQ(selected, (Range{2, 11}));
    EXPECT_TRUE(suggestions.contains(QStringLiteral("szerződés"))) << suggestions.join(',').toStdString();
    // The replacement field starts out holding the first suggestion, which is what Csere writes
    // into the text.
    EXPECT_EQ(changeTo, suggestions.value(0));
    EXPECT_EQ(finished, QStringLiteral("A helyesírás-ellenőrzés befejeződött."));
    EXPECT_FALSE(changeEnabled);
    EXPECT_EQ(hosted.model->text(), QStringLiteral("A ") + suggestions.value(0) + QStringLiteral(" tárgya."));
    const auto mark = hosted.model->bookmark(QStringLiteral("Targy_1"));
    ASSERT_TRUE(mark.has_value()) << "the bookmark over the word stays";
    EXPECT_EQ(hosted.model->text(mark->start, mark->end), suggestions.value(0));
}

// "name=text" for each listed bookmark of `model`, in document order.
QStringList coverage(const word::DocumentModel& model)
{
    QStringList out;
    // The order follows model.bookmarks(), so the expected lists are compared in that order.
    for (const word::BookmarkInfo& b : model.bookmarks())
        out << b.name + QLatin1Char('=') + model.text(b.start, b.end);
    return out;
}

// Csere changes only what the correction changes: the full stops after the word stay, every bookmark
// around the word spans the corrected text, and one that met the word's inside holds all of the new
// word, never a part of it; so in the document and in its saved file. One Undo gives the old text and
// its bookmarks back.
TEST_F(DialogTest, CsereKeepsEveryBookmarkAroundOrInsideTheWord)
{
    struct Row { QString markup; QString flagged; QString corrected; QStringList coverage; };
    // The flagged word includes a full stop only where the stop directly follows the word; the
    // corrected text still has just one.
    const QString dotted = QStringLiteral("szazezer.");
    // Traced rows: Mondat_1, ending at szaz, grows to the end of százezer but not past the stop;
    // Betu_1, over the single a, grows to the whole corrected word; Ar_1, over ezer in the last
    // row, also grows to cover százezer.
    const Row rows[] = {
        {QStringLiteral("A vételár {Ar_1|szazezer}."), dotted, QStringLiteral("A vételár százezer."), {"Ar_1=százezer"}},
        {QStringLiteral("A vételár {Ar_1|szazezer} forint."), QStringLiteral("szazezer"),
         QStringLiteral("A vételár százezer forint."), {"Ar_1=százezer"}},
        {QStringLiteral("A vételár {Mondat_1|{Ar_1|szazezer}.}"), dotted, QStringLiteral("A vételár százezer."),
         {"Mondat_1=százezer.", "Ar_1=százezer"}},
        {QStringLiteral("{Mondat_1|A vételár szaz}ezer."), dotted, QStringLiteral("A vételár százezer."),
         {"Mondat_1=A vételár százezer"}},
        {QStringLiteral("A vételár sz{Betu_1|a}zezer."), dotted, QStringLiteral("A vételár százezer."), {"Betu_1=százezer"}},
        {QStringLiteral("A vételár szaz{Ar_1|ezer} forint."), QStringLiteral("szazezer"),
         QStringLiteral("A vételár százezer forint."), {"Ar_1=százezer"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.markup.toStdString());
        open(r.markup);
        // The text and bookmarks from before the check are kept to compare with what Undo
        // restores.
        const QString original = hosted.model->text();
        const QStringList before = coverage(*hosted.model);
        QString flagged;
        script.then([&](QDialog& d) {
            ASSERT_TRUE(showLive(d));
            flagged = part<QLabel>(d, "unknownWord")->text();
            press(d, Qt::Key_Return);
            press(d, Qt::Key_Escape);
        });
        hosted.document.call(QStringLiteral("CheckGrammar"));
        EXPECT_EQ(flagged, r.flagged);
        EXPECT_EQ(hosted.model->text(), r.corrected);
        EXPECT_EQ(coverage(*hosted.model), r.coverage);

        // Saving and then loading into a fresh model checks that the bookmark spans reach the file
        // as corrected, not only the model in memory.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("javitott.doc"));
        hosted.document.call(QStringLiteral("SaveAs"), {automation::Variant(path)});
        word::DocumentModel saved;
        word::loadDocumentFile(path, saved);
        EXPECT_EQ(coverage(saved), r.coverage);

        // A single Undo must reverse the whole replacement, text and bookmark spans together.
        hosted.document.call(QStringLiteral("Undo"));
        EXPECT_EQ(hosted.model->text(), original);
        EXPECT_EQ(coverage(*hosted.model), before);
    }
}

// Traced: in "szerzödés és szerzödés." the first word is 0 to 9; the second starts at 13 and,
// ending the sentence, takes its full stop, so it is 13 to 23.
TEST_F(DialogTest, SkippingOnceMovesToTheNextPlaceSkippingAllEndsTheCheck)
{
    struct Row { const char* button; QList<Range> selections; };
    // Ignoring once leaves the same spelling to be found again at its second place; ignoring all
    // covers both, so the check ends after the first stop.
    const Row rows[] = {
        {"ignoreOnce", {{0, 9}, {13, 23}}},
        {"ignoreAll", {{0, 9}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button);
        open(QStringLiteral("szerzödés és szerzödés."));
        QList<Range> selections;
        QString last;
        script.then([&](QDialog& d) {
            // Ignore-once becoming disabled marks the end of the check; the cap of five ends the
            // loop regardless.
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
        // Skipping never edits the text, so both misspellings remain.
        EXPECT_EQ(hosted.model->text(), QStringLiteral("szerzödés és szerzödés."));
    }
}

} // namespace
