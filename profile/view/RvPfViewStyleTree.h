#pragma once
// The profile view's branch of a drawing's style tree, as far as the view and its bands look styles up:
// the folders of the view styles, view label styles and band styles, and their standard entries. The
// branch hangs under the alignments' module root of the drawing's styles root; nothing is created here.
#include "dbid.h"

class AcDbDatabase;

namespace rvpfview {

// Style types of the view branch.
enum ViewStyleType : int {
  kStyleViewRoot = 60,
  kStyleViewObject = 70,
  kStyleViewLabels = 80,
  kStyleViewLabelStationElevation = 81,
  kStyleViewLabelDepth = 82,
  kStyleViewBands = 90,
  kStyleViewBandSet = 91,
  kStyleViewBandProfile = 92,
  kStyleViewBandVG = 93,
  kStyleViewBandHG = 94,
  kStyleViewBandSD = 95,
  kStyleViewBandError = 96,
};

// The tree node of the type; null when a node on the way is missing or cannot be opened, or the type
// is not one of the view branch.
AcDbObjectId styleFolder(int styleType, AcDbDatabase* db);
// The entry "Стандартный" of the type's node (letter case ignored); null when missing.
AcDbObjectId standardStyle(int styleType, AcDbDatabase* db);
// The entry "Стандартный" of the profile object styles beside the view branch; null when missing.
AcDbObjectId standardProfileStyle(AcDbDatabase* db);

}  // namespace rvpfview
