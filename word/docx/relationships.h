// The relationships of one package part (a ".rels" part): ids, types, targets and external targets.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace word::docx {

class Relationships {
public:
    struct Relationship {
        QString id;
        QString type;
        QString target;
        bool external = false;
    };

    // Relationship types the file layer follows.
    static QString officeDocumentType();
    static QString settingsType();
    static QString stylesType();
    static QString attachedTemplateType();

    // Reads a ".rels" part; an empty `bytes` gives no relationships. Throws FileError on bad XML.
    static Relationships parse(const QByteArray& bytes, const QString& partName, const QString& fileName);
    // The XML of the part.
    QByteArray toXml() const;

    // The first relationship of `type`, or null.
    const Relationship* byType(const QString& type) const;
    // The relationship of `id`, or null.
    const Relationship* byId(const QString& id) const;
    // Adds a relationship under a fresh id and gives the id.
    QString add(const QString& type, const QString& target, bool external);
    // Removes the relationship of `id`, if any.
    void remove(const QString& id);

    // The part name that `target` names from the part `sourcePart` (a relative target is resolved
    // against the source's folder; "/x" is from the package root).
    static QString resolve(const QString& sourcePart, const QString& target);
    // The name of the ".rels" part that belongs to `partName` ("" for the package itself).
    static QString relsPartOf(const QString& partName);

private:
    std::vector<Relationship> m_items;
};

} // namespace word::docx
