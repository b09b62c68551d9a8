// The package layer: the zip parts of a document file, read under size limits and written back as kept.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace word::docx {

class Package {
public:
    // No part may unpack to more than this, nor all parts together to more than MaxTotalSize.
    static constexpr qint64 MaxPartSize = qint64(64) << 20;
    static constexpr qint64 MaxTotalSize = qint64(256) << 20;
    // A package of more parts than this is refused.
    static constexpr int MaxParts = 10000;

    // Reads every part of the zip held in `bytes`; throws FileError naming `fileName`.
    static Package fromZip(const QByteArray& bytes, const QString& fileName);
    // The zip of every part, "[Content_Types].xml" first, the others in the order read or added;
    // empty when the zip could not be built.
    QByteArray toZip() const;

    // Part names are matched without regard to case, as the package format wants.
    bool contains(const QString& name) const;
    // The bytes of the part, empty when there is none.
    QByteArray part(const QString& name) const;
    // Replaces the part's bytes, or adds the part at the end.
    void setPart(const QString& name, const QByteArray& bytes);
    // The part names in their order.
    QStringList partNames() const;

private:
    int indexOf(const QString& name) const;

    std::vector<std::pair<QString, QByteArray>> m_parts;
};

} // namespace word::docx
