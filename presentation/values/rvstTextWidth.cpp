// The drawn width of a text, measured on a temporary multiline text.
#include <cmath>

#include "dbmain.h"
#include "dbmtext.h"
#include "rvstDraw.h"

// Measures the extent along the world X axis in both cases, so a vertical text yields its size
// across the writing direction.
double rvstTextWidth(const CString& text, double height, const AcDbObjectId& textStyle, bool vertical) {
  if (text.IsEmpty()) return 0.0;
  AcDbMText mtext;
  mtext.setTextStyle(textStyle);
  mtext.setTextHeight(height);
  mtext.setLocation(AcGePoint3d::kOrigin);
  mtext.setDirection(vertical ? AcGeVector3d::kYAxis : AcGeVector3d::kXAxis);
  mtext.setAttachment(AcDbMText::kBottomLeft);
  mtext.setContents(text.GetString());
  AcDbExtents extents;
  // Text whose extents cannot be computed counts as having no width.
  if (mtext.getGeomExtents(extents) != Acad::eOk) return 0.0;
  return std::fabs(extents.maxPoint().x - extents.minPoint().x);
}
