// The write-back of a committed field value into every bookmark copy of its field.
#pragma once

#include "automation/variant.h"

#include <QString>

#include <functional>

namespace vcl {
class TProgressCyl;
}

// Writes `value` (one blank when it is empty) into the copies 1 to `maxCopyIndex` of field `fieldName` that
// `document` holds, bookmarking each new text under its copy name again; `bar` shows the pass under way and
// `eachPass` runs before every pass (the window's message processing). The bookmark collection and the
// selection are fetched once; the first error ends the loop and passes on, leaving the bar as it stands.
// Inside Word's custom undo record, so that a single Undo takes back every copy it wrote.
void WriteBackCopies(const automation::Variant& document, const QString& fieldName, const QString& value,
                     int maxCopyIndex, vcl::TProgressCyl& bar, const std::function<void()>& eachPass);
