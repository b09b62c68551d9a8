// The package of a document made in memory: the parts every word processor expects, with a few styles.
#pragma once

#include "package.h"

namespace word::docx {

class Skeleton {
public:
    // The main part's name in the skeleton.
    static QString documentPart();
    // A package with an empty body (an A4 section), styles, settings and their relationships.
    static Package package();
};

} // namespace word::docx
