// Which files the browser shows in place: a file's class from the registry, and whether that class is
// one of the word processor's whose registry state lets a browser host it.
#pragma once

#include <QString>

namespace browser {

// The class of a file by its extension: the default value of HKEY_CLASSES_ROOT\<ext> when it is set,
// else "Word.Document.8" for ".doc" and "Word.Template.8" for ".dot"; empty for any other file.
QString DocumentClassOf(const QString& path);

// Whether the word processor's document or template class `documentClass` opens in place: a
// "Word.Document.*" or "Word.Template.*" class whose key has no "BrowserFlags" value, or one of 0.
bool HostsInPlace(const QString& documentClass);

} // namespace browser
