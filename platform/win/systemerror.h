// The system's own reasons for a failed file operation, as the messages of both programs give them: in
// Hungarian for the common ones, any other as the system words it.
#pragma once

#include <QString>

namespace win {

// The reason for the error number `code` (an errno value).
QString systemErrorText(int code);
// The reason a Qt file class gave in its errorString(): the system's text of an errno value, or one of
// Qt's own texts for files; a text it does not know comes back as it is.
QString systemErrorText(const QString& reason);

} // namespace win
