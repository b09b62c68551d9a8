// The write-back loop: one existence query per copy number, each existing copy selected, replaced and
// bookmarked again.
#include "writeback.h"

#include "copynumber.h"

#include "vcl/progresscyl.h"

using automation::Variant;

void WriteBackCopies(const Variant& document, const QString& fieldName, const QString& value, int maxCopyIndex,
                     vcl::TProgressCyl& bar, const std::function<void()>& eachPass)
{
    bar.setPosition(0);
    bar.setMax(maxCopyIndex);
    const Variant bookmarks = document.get(QStringLiteral("Bookmarks"));
    const Variant selection = document.get(QStringLiteral("ActiveWindow")).get(QStringLiteral("Selection"));
    const Variant text = value.isEmpty() ? Variant(QStringLiteral(" ")) : Variant(value);
    for (int k = 1; k <= maxCopyIndex; ++k) {
        bar.setShowText(true);
        // Another commit may run here; each pass selects its own bookmark again right before writing.
        eachPass();
        bar.setPosition(k);
        const Variant name(CopyName(fieldName, k));
        if (bookmarks.call(QStringLiteral("Exists"), {name}).toBool()) {
            bookmarks.get(QStringLiteral("Item"), {name}).call(QStringLiteral("Select"));
            selection.put(QStringLiteral("Text"), text);
            bookmarks.call(QStringLiteral("add"), {name});
        }
    }
    bar.setShowText(false);
    bar.setPosition(0);
}
