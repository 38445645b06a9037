#pragma once
// The dimensions of the trench records' 3D previews: extension lines, a dimension line with an open
// arrow at each measured end and the value with two decimals and "м".
#include "acarray.h"
#include "dbmtext.h"
#include "gepnt3d.h"
#include "gevec3d.h"

namespace rvnttrench {

// Text height, arrow strokes, and how far the dimension line and the ends of the extension lines lie
// from what is measured.
inline constexpr double kPreviewTextHeight = 0.1;
inline constexpr double kPreviewArrowLength = 0.05;
inline constexpr double kPreviewDimensionOffset = 0.5;
inline constexpr double kPreviewExtensionOffset = 0.6;

// One dimension: what it measures from `first` to `second` on the dimension line (which runs from
// lineFrom to lineTo), its extension lines, the normal of its plane and its text.
struct PreviewDimension {
  AcGePoint3d extensionFrom[2];
  AcGePoint3d extensionTo[2];
  AcGePoint3d lineFrom;
  AcGePoint3d lineTo;
  AcGePoint3d first;
  AcGePoint3d second;
  double value = 0.0;
  AcGePoint3d textAt;
  AcGeVector3d normal;
  AcGeVector3d direction;
  AcDbMText::AttachmentPoint attachment = AcDbMText::kTopLeft;
};

void appendPreviewLine(AcArray<void*>& entities, const AcGePoint3d& from, const AcGePoint3d& to);
// The two extension lines, the dimension line, the two strokes of the arrow at `first`, the two at
// `second` (each 30 degrees off the line, pointing back into the dimension) and the text.
void appendPreviewDimension(AcArray<void*>& entities, const PreviewDimension& dimension);

}  // namespace rvnttrench
