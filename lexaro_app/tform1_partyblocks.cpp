// The expansion of the party blocks into every party slot.
#include "tform1.h"

void TForm1::InsertPartyBlocks() {}
