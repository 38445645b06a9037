#pragma once
// The style folder of one kind of alignment label in a drawing.
#include "RvAgStyleTypes.h"
#include "dbid.h"

class AcDbDatabase;

// The folder node of a label kind (31-43) under the drawing's styles root ("Alignments_Root",
// "Alignment", "Alignment_Label_Styles", then the kind's folder); null when any step is missing or
// the kind has no label folder.
AcDbObjectId rvagLabelStyleRoot(RvAg::StyleType kind, AcDbDatabase* db);
