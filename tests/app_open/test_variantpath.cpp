// The template variant path: a stub names one of its four variants by the counts, other files stay.
#include "variantpath.h"

#include <gtest/gtest.h>

namespace {

// Each row traces one case: a name ending in .sab, in any letter case, loses that extension and
// gets -egyesel or -tobbesel from the seller count, -egyesvev or -tobbesvev from the buyer count,
// then .dot. The rows show 0 and 1 picking the first form and 2, 3 and 5 the second. Only a final
// .sab counts: a.b.sab keeps a.b, while x.sab.doc and a .sab folder stay as given.
TEST(TemplateVariantPath, StubsGetTheSuffixesOfTheCountsOtherFilesStay)
{
    struct Row { const char* name; int sellers; int buyers; const char* path; };
    const Row rows[] = {
        {"/d/x.SAB", 1, 1, "/d/x-egyesel-egyesvev.dot"},
        {"/d/Adasveteli.Sab", 1, 2, "/d/Adasveteli-egyesel-tobbesvev.dot"},
        {"/d/base.sab", 2, 1, "/d/base-tobbesel-egyesvev.dot"},
        {"/d/base.sab", 2, 2, "/d/base-tobbesel-tobbesvev.dot"},
        {"/d/base.sab", 0, 0, "/d/base-egyesel-egyesvev.dot"},
        {"/d/base.sab", 5, 3, "/d/base-tobbesel-tobbesvev.dot"},
        {"/d/a.b.sab", 1, 1, "/d/a.b-egyesel-egyesvev.dot"},
        {"/d/x.dot", 2, 2, "/d/x.dot"},
        {"/d/x.doc", 2, 2, "/d/x.doc"},
        {"/d/x", 2, 2, "/d/x"},
        {"/d.sab/x", 1, 1, "/d.sab/x"},
        {"/d/x.sab.doc", 1, 1, "/d/x.sab.doc"},
        {"", 1, 1, ""},
    };
    for (const Row& r : rows) {
        // The trace names the input, so a failing row can be told apart.
        SCOPED_TRACE(r.name);
        EXPECT_EQ(TemplateVariantPath(QString::fromUtf8(r.name), r.sellers, r.buyers), QString::fromUtf8(r.path));
    }
}

TEST(TemplateVariantPath, FileNameParts)
{
    EXPECT_EQ(ExtractFileExt(QStringLiteral("/d/x.SAB")), QStringLiteral(".SAB"));
    // A dot in the folder part is no extension, so the result is empty.
    EXPECT_EQ(ExtractFileExt(QStringLiteral("/d.x/y")), QString());
    EXPECT_EQ(ExtractFileName(QStringLiteral("/d/adasveteli.sab")), QStringLiteral("adasveteli.sab"));
    // With no slash, the whole string is the file name.
    EXPECT_EQ(ExtractFileName(QStringLiteral("nev.doc")), QStringLiteral("nev.doc"));
}

} // namespace
