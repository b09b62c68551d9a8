// The package's "[Content_Types].xml": the content type of every part, by override or by extension.
#pragma once

#include <QByteArray>
#include <QString>

namespace word::docx {

class ContentTypes {
public:
    // The content type of the main settings part.
    static QString settingsType();
    // `bytes` with an override for `partName` added when neither an override nor a default covers it.
    static QByteArray withOverride(const QByteArray& bytes, const QString& partName, const QString& type,
                                   const QString& fileName);
};

} // namespace word::docx
