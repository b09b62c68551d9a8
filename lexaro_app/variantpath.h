// The template variant path: the ".dot" file that opening a template stub really opens, and the
// file-name parts the rule is made of.
#pragma once

#include <QString>

// The extension from the last "." after the last path separator, the dot included; empty without one.
QString ExtractFileExt(const QString& path);
// The part of a path after its last separator.
QString ExtractFileName(const QString& path);

// For a ".sab" stub (extension compared without regard to case): the path without its extension, then
// "-tobbesel" for more than one seller or else "-egyesel", "-tobbesvev" for more than one buyer or else
// "-egyesvev", then ".dot". Any other file is opened as it is named.
QString TemplateVariantPath(const QString& name, int SellerCount, int BuyerCount);
