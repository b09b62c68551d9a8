// The write-back loop: one existence query per copy number, each existing copy selected, replaced and
// bookmarked again, the whole commit one undo step.
#include "writeback.h"

#include "copynumber.h"

#include "vcl/progresscyl.h"

using automation::Variant;

namespace {

// Word's custom undo record around one commit: Undo then takes every copy's text and bookmark back in
// one step, never a copy's bookmark without its text. A word processor without custom records (Word
// before 2010) writes the commit all the same, as several steps.
class OneUndoStep {
public:
    explicit OneUndoStep(const Variant& document)
    {
        try {
            const Variant record = document.get(QStringLiteral("Application")).get(QStringLiteral("UndoRecord"));
            record.call(QStringLiteral("StartCustomRecord"));
            m_record = record;
        } catch (const automation::AutomationError&) {
        }
    }
    ~OneUndoStep()
    {
        try {
            if (m_record.isDispatch())
                m_record.call(QStringLiteral("EndCustomRecord"));
        } catch (const automation::AutomationError&) {
        }
    }
    OneUndoStep(const OneUndoStep&) = delete;
    OneUndoStep& operator=(const OneUndoStep&) = delete;

private:
    Variant m_record;
};

} // namespace

void WriteBackCopies(const Variant& document, const QString& fieldName, const QString& value, int maxCopyIndex,
                     vcl::TProgressCyl& bar, const std::function<void()>& eachPass)
{
    bar.setPosition(0);
    bar.setMax(maxCopyIndex);
    const Variant bookmarks = document.get(QStringLiteral("Bookmarks"));
    const Variant selection = document.get(QStringLiteral("ActiveWindow")).get(QStringLiteral("Selection"));
    const Variant text = value.isEmpty() ? Variant(QStringLiteral(" ")) : Variant(value);
    const OneUndoStep step(document);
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
