// A settings store that the reader refuses: the start shows its box once, and then the contract opens
// from the template dialog, fills and saves on the defaults, while the damaged file keeps its bytes.
#include "savefixture.h"

#include "templatedialogscript.h"

#include "registry/regfile.h"
#include "registry/registryerror.h"

#include <QTest>

namespace {

using automation::Variant;

TEST_F(Saving, DamagedSettingsStoreStillOpensFillsAndSavesTheContract)
{
    const QByteArray damaged("ez nem registry fájl\r\n");
    {
        QFile store(registryFile.path());
        ASSERT_TRUE(store.open(QIODevice::WriteOnly));
        store.write(damaged);
    }
    QString refusal;
    try {
        registry::parseRegistryFile(damaged, registryFile.path());
    } catch (const registry::RegistryError& e) {
        refusal = e.message();
    }
    ASSERT_TRUE(refusal.startsWith(QStringLiteral("A(z) „%1” registry fájl 1. sora hibás").arg(registryFile.path())))
        << refusal.toStdString();

    win::MessageBoxScript own;
    vcl::FileDialogScript ownDialogs;
    own.answer(win::IDOK);
    TForm1& f = window();
    f.officefix->setChecked(false);
    f.show();
    ASSERT_EQ(own.boxes().size(), 1u);
    EXPECT_EQ(own.boxes()[0].text, refusal);
    EXPECT_EQ(own.boxes()[0].caption, QStringLiteral("Lexaro"));
    EXPECT_EQ(own.boxes()[0].flags, 0x10u);

    TemplateDialogScript dialog;
    dialog.choose(stub());
    QTest::mouseClick(f.SpeedItem6, Qt::LeftButton);
    ASSERT_TRUE(WordDocument.isDispatch()) << "the contract did not open";
    EXPECT_EQ(own.boxes().size(), 1u) << own.boxes().back().text.toStdString();
    fill(f, QStringLiteral("Cim"), QStringLiteral("Budapest, Fő utca 1."));

    const QString target = inDocs(QStringLiteral("szerzodes.dot"));
    ownDialogs.choose(target);
    own.answer(win::IDOK);
    QTest::mouseClick(f.SpeedItem7, Qt::LeftButton);
    ASSERT_EQ(own.boxes().size(), 2u);
    EXPECT_EQ(own.boxes()[1].text, QStringLiteral("A mentés sikeresen megtörtént"));
    const auto saved = readBack(target);
    EXPECT_EQ(bookmarkText(*saved, QStringLiteral("Cim_1")), QStringLiteral("Budapest, Fő utca 1."));
    EXPECT_EQ(DocumentPath, target) << "the saved contract is shown";

    // Closing cannot keep the setting: it says so, and the damaged file is still as it was.
    own.answer(win::IDOK);
    f.close();
    EXPECT_FALSE(f.isVisible());
    ASSERT_EQ(own.boxes().size(), 3u);
    EXPECT_EQ(own.boxes()[2].text, refusal);
    EXPECT_EQ(bytes(registryFile.path()), damaged);
    EXPECT_TRUE(own.problems().isEmpty()) << own.problems().join('\n').toStdString();
    EXPECT_TRUE(ownDialogs.problems().isEmpty()) << ownDialogs.problems().join('\n').toStdString();
    EXPECT_TRUE(dialog.problems().isEmpty()) << dialog.problems().join('\n').toStdString();
}

} // namespace
