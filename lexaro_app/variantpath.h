// The template variant path: the ".dot" file that opening a template stub really opens.
#pragma once

#include "filenames.h"

#include <QString>

// For a ".sab" stub (extension compared without regard to case): the path without its extension, then
// "-tobbesel" for more than one seller or else "-egyesel", "-tobbesvev" for more than one buyer or else
// "-egyesvev", then ".dot". Any other file is opened as it is named.
QString TemplateVariantPath(const QString& name, int SellerCount, int BuyerCount);
