// The copy number of a bookmark name: which place of its field a bookmark marks.
#pragma once

#include <QString>

// The copy number of bookmark `name`: its last character when the one before it is "_", else its last two
// characters (the only one of a one-character name), read as a decimal integer; 0 when that tail is no number.
int CopyNumber(const QString& name);

// The bookmark name of copy `copy` of field `fieldName`: the name, "_" and the number in decimal.
QString CopyName(const QString& fieldName, int copy);
