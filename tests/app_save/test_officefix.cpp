// The Office fix pass on its own: which entries of a folder it visits, what it writes into them, and
// that whatever it cannot rewrite stays byte for byte as it was.
#include "readonlyfolder.h"
#include "savefixture.h"

#include "officefix.h"

#include "automation/oleobject.h"

namespace {

using automation::Variant;

enum class Entry { Document, NotADocument, Folder };

struct FolderEntry {
    const char* name;
    Entry kind;
    // What the pass does to it.
    enum { Fixed, Untouched, NamedUnchanged } outcome;
};

// One folder of every kind of entry the search may meet.
TEST_F(Saving, FixVisitsEveryDocFileOfTheFolderAndLeavesTheRestAlone)
{
    const FolderEntry entries[] = {
        {"masik.doc", Entry::Document, FolderEntry::Fixed},
        {"NAGY.DOC", Entry::Document, FolderEntry::Fixed},
        {".rejtett.doc", Entry::Document, FolderEntry::Fixed},
        {"szerzodes.dot", Entry::Document, FolderEntry::Untouched},
        {"uj.docx", Entry::Document, FolderEntry::Untouched},
        {"doc", Entry::Document, FolderEntry::Untouched},
        {"jegyzet.doc", Entry::NotADocument, FolderEntry::NamedUnchanged},
        {"ures.doc", Entry::NotADocument, FolderEntry::NamedUnchanged},
        {"mappa.doc", Entry::Folder, FolderEntry::Untouched},
    };
    QStringList named;
    for (const FolderEntry& e : entries) {
        const QString path = inDocs(QString::fromLatin1(e.name));
        if (e.kind == Entry::Folder) {
            ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/belso.doc")));
        } else if (e.kind == Entry::Document) {
            writeDocument(path, QStringLiteral("Szöveg {Nev_1|Kiss Péter}"));
        } else {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(e.name == QByteArray("ures.doc") ? QByteArray() : QByteArray("PK\x03\x04 csonka"));
        }
        if (e.outcome == FolderEntry::NamedUnchanged)
            named << QString::fromLatin1(e.name);
    }
    std::map<QString, QByteArray> before;
    for (const FolderEntry& e : entries)
        before[QString::fromLatin1(e.name)] = bytes(inDocs(QString::fromLatin1(e.name)));

    const Variant word = automation::CreateOleObject(QStringLiteral("word.application"));
    const QStringList unchanged = officefix::FixFolder(word, docs.path(), normalTemplate());

    named.sort(Qt::CaseInsensitive);
    EXPECT_EQ(unchanged, named);
    for (const FolderEntry& e : entries) {
        SCOPED_TRACE(e.name);
        const QString path = inDocs(QString::fromLatin1(e.name));
        if (e.outcome == FolderEntry::Fixed) {
            const auto fixed = readBack(path);
            EXPECT_EQ(fixed->settings(), (word::DocumentSettings{normalTemplate(), true}));
            EXPECT_EQ(fixed->text(), QStringLiteral("Szöveg Kiss Péter"));
            EXPECT_EQ(bookmarkText(*fixed, QStringLiteral("Nev_1")), QStringLiteral("Kiss Péter"));
        } else if (e.kind == Entry::Folder) {
            EXPECT_TRUE(QFileInfo(path + QStringLiteral("/belso.doc")).isDir());
        } else {
            EXPECT_EQ(bytes(path), before[QString::fromLatin1(e.name)]);
        }
    }
    // Word has quit, with no document left open.
    EXPECT_THROW(word.get(QStringLiteral("Documents")), automation::AutomationError);
}

// The folder is no pattern: a name with wildcard characters searches that folder only.
TEST_F(Saving, FolderNamedWithWildcardsIsSearchedAsNamed)
{
    for (const char* folder : {"a*b", "a[x]b", "a?b"}) {
        SCOPED_TRACE(folder);
        const QString chosen = inDocs(QString::fromLatin1(folder));
        ASSERT_TRUE(QDir().mkpath(chosen));
        for (const char* sibling : {"axb", "aab"}) {
            ASSERT_TRUE(QDir().mkpath(inDocs(QString::fromLatin1(sibling))));
            writeDocument(inDocs(QString::fromLatin1(sibling) + QStringLiteral("/idegen.doc")), QStringLiteral("x"));
        }
        writeDocument(chosen + QStringLiteral("/sajat.doc"), QStringLiteral("x"));
        EXPECT_EQ(officefix::DocEntries(chosen), QStringList{QStringLiteral("sajat.doc")});
    }
}

// A document whose save fails is closed unsaved, so the next file's calls do not reach it.
TEST_F(Saving, DocumentThatCannotBeSavedIsClosedAndNamed)
{
    // A writable document in a folder that may only be read opens, but the temporary file beside it
    // cannot be made.
    ASSERT_TRUE(QDir().mkpath(inDocs(QStringLiteral("zart"))));
    const QString locked = inDocs(QStringLiteral("zart/rovid.doc"));
    writeDocument(locked, QStringLiteral("Régi"));
    const QByteArray before = bytes(locked);
    const ReadOnlyFolder readOnly(inDocs(QStringLiteral("zart")));
    if (!readOnly.effective())
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    const Variant word = automation::CreateOleObject(QStringLiteral("word.application"));
    EXPECT_FALSE(officefix::FixDocument(word, locked, normalTemplate()));
    EXPECT_EQ(bytes(locked), before);
    EXPECT_EQ(word.get(QStringLiteral("Documents")).get(QStringLiteral("Count")).toInt(), 0);
}

} // namespace
