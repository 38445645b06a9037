#pragma once
// What the style manager's sources share: a folder of the branch that is there but does not open is a
// damaged drawing, said on the command line as "!RvGoStyleManager@<line>: <status text>"; the lookup
// then answers the null id.
#include "acadstrc.h"
#include "afxstr.h"
#include "dbid.h"

void rvgoReportStyleFault(int line, Acad::ErrorStatus es);
// The entry of a folder under the key (letter case ignored); null for a null folder, a missing key or a
// folder that does not open (reported with the line).
AcDbObjectId rvgoEntryOf(const AcDbObjectId& node, const CString& key, int line);
