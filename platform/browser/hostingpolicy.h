// Which files the browser shows in place: a file's class from the registry, and whether that class has
// an in-place server whose registry state lets a browser host it. A registry that cannot be read holds
// no values here, so every class takes its defaults.
#pragma once

#include <QString>

namespace browser {

// The class of a file by its extension: the default value of HKEY_CLASSES_ROOT\<ext> when it is set,
// else the class a server registered for the extension (RegisterDefaultClass); empty for any other file.
QString DocumentClassOf(const QString& path);

// Whether `documentClass` opens in place: an in-place server is registered for it and its key has no
// "BrowserFlags" value, or one of 0.
bool HostsInPlace(const QString& documentClass);

} // namespace browser
