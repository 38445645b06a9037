// Placing the design sections of the corridor at the sample lines of its intervals.
#include "RvDbCorridorData.h"

void RvDbCorridorData::updateRedSections() { assertReadEnabled(); }
