#pragma once
// What the style manager's sources share: a folder of the branch that is there but does not open is a
// damaged drawing, traced as "!RvGoStyleManager@<line>: <status text>" on standard error; the lookup
// then answers the null id.
#include <span>

#include "RvGoTypes.h"
#include "acadstrc.h"
#include "afxstr.h"
#include "dbid.h"

void rvgoReportStyleFault(int line, Acad::ErrorStatus es);
// The entry of a folder under the key (letter case ignored); null for a null folder, a missing key or a
// folder that does not open (reported with the line).
AcDbObjectId rvgoEntryOf(const AcDbObjectId& node, const CString& key, int line);

// A folder of the branch: its type, key, the type of the folder that holds it, caption, sort flag, and
// the type text and help page of its entries (null for folders without entries of their own).
struct RvGoFolder {
  RvGo::StyleType type;
  const ACHAR* key;
  RvGo::StyleType parent;
  const ACHAR* caption;
  bool sorted;
  const ACHAR* typeText;
  const ACHAR* help;
};
// The folder of a style type (null for the root, the import folders and codes without a folder), and
// every folder in creation order.
const RvGoFolder* rvgoGeologyFolder(RvGo::StyleType type);
std::span<const RvGoFolder> rvgoGeologyFolders();
