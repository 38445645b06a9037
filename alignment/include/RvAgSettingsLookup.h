#pragma once
// Where the alignment module keeps its settings object and style folders in a drawing's style tree:
// styles root -> "Alignments_Root" -> "Alignment" -> the folders and the entry "Alignment_Settings".
#include "dbid.h"

class AcDbDatabase;

namespace RvAg {
inline constexpr const ACHAR* kTreeKeyModuleRoot = u"Alignments_Root";
inline constexpr const ACHAR* kTreeKeyAlignmentRoot = u"Alignment";
inline constexpr const ACHAR* kTreeKeySettings = u"Alignment_Settings";
// The name of every default style.
inline constexpr const ACHAR* kStandardStyleName = u"Стандартный";
}  // namespace RvAg

// The settings object of the drawing; null when a step of the way is missing.
AcDbObjectId rvagSettingsId(AcDbDatabase* database);
// The folder of a style kind (20, 31 .. 43, 51 .. 54, 60, 71 .. 73); null for other kinds or when a
// step of the way is missing.
AcDbObjectId rvagStyleFolderId(int styleKind, AcDbDatabase* database);
