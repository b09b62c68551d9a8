// The registry's contents: keys under HKEY_CLASSES_ROOT and HKEY_CURRENT_USER, each with a default and
// named values. Key and value names are matched without regard to case and keep their first spelling.
#pragma once

#include "registry/regvalue.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <map>
#include <utility>
#include <vector>

namespace registry {

// The two roots, by their names in registry files.
inline const QString ClassesRootName = QStringLiteral("HKEY_CLASSES_ROOT");
inline const QString CurrentUserName = QStringLiteral("HKEY_CURRENT_USER");

class RegistryTree {
public:
    // One key: its full path as first spelled ("HKEY_CURRENT_USER\Lexaro") and its values in the order
    // they were set; the default value has the empty name.
    struct Key {
        QString path;
        std::vector<std::pair<QString, RegValue>> values;
        // Each value's place in `values` by its case-folded name, so a key of many values is searched
        // in constant time.
        QHash<QString, std::size_t> places;
    };

    // Whether `path` (root name, "\", subkeys) exists; the two roots always exist.
    bool hasKey(const QString& path) const;
    // Creates `path` and every key above it; true when `path` was new.
    bool createKey(const QString& path);
    // The value `name` of key `path`, or nullptr.
    const RegValue* value(const QString& path, const QString& name) const;
    // Sets a value, creating the key (and those above it) when missing.
    void setValue(const QString& path, const QString& name, const RegValue& value);
    // Removes a value; false when it was not there.
    bool deleteValue(const QString& path, const QString& name);

    // Every key, parents before their subkeys.
    std::vector<const Key*> keys() const;
    bool isEmpty() const { return m_keys.empty(); }

    // "HKEY_CURRENT_USER\\lexaro\\" style normal form used as the lookup key; empty for a path whose root
    // is not one of the two or that has an empty part.
    static QString normalPath(const QString& path);
    // Whether `root` names one of the two roots (without regard to case), as written in files.
    static QString canonicalRoot(const QString& root);

    friend bool operator==(const RegistryTree& a, const RegistryTree& b);

private:
    Key* find(const QString& path);
    const Key* find(const QString& path) const;

    std::map<QString, Key> m_keys; // by lower-cased path
};

} // namespace registry
