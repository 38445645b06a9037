#pragma once
// Lookups the profile labels need from other parts of the module.
#include "afxstr.h"
#include "dbid.h"

class AcDbDatabase;

namespace rvpflabel {

// Style types of the label style folders the labels look up.
inline constexpr int kStyleLabelPVI = 33;
inline constexpr int kStyleLabelTangent = 34;

// RvPfStyleManager::styleRoot of a label style type 32-38: the tree node below the profile branch
// ("Alignments_Root" / "Profile" / "Profile_Label_Styles" / the type's key); null when a node on the way
// is missing or the type has no label folder.
AcDbObjectId labelStyleRoot(int styleType, AcDbDatabase* db);

}  // namespace rvpflabel
