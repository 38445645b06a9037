// Text justification: the placement of a single-line text by its horizontal and vertical modes.
#include <cmath>

#include "DbTextPlacement.h"
#include "dbents.h"
#include "gemat3d.h"
#include "rvgifont.h"

RvDbTextPlacement rvdbPlaceText(AcDb::TextHorzMode horizontal, AcDb::TextVertMode vertical, const AcGePoint3d& position,
                                const AcGePoint3d& alignment, const AcGeVector3d& normal, double rotation,
                                double height, double widthFactor, double advance) {
  RvDbTextPlacement out{position, rotation, height, widthFactor};
  const double n = advance;
  if (horizontal == AcDb::kTextAlign || horizontal == AcDb::kTextFit) {
    // Both points lie on the baseline; the text spans them.
    const AcGeVector3d span = (alignment - position).transformBy(AcGeMatrix3d::worldToPlane(normal));
    const double length = std::hypot(span.x, span.y);
    if (length == 0 || n == 0) return out;
    out.rotation = std::atan2(span.y, span.x);
    if (horizontal == AcDb::kTextAlign && widthFactor > 0) out.height = length / (widthFactor * n);
    if (horizontal == AcDb::kTextFit && height > 0) out.widthFactor = length / (height * n);
    return out;
  }
  if (horizontal == AcDb::kTextLeft && vertical == AcDb::kTextBase) return out;
  const double width = height * widthFactor * n;
  double along = 0, above = 0;
  if (horizontal == AcDb::kTextCenter || horizontal == AcDb::kTextMid) along = width / 2;
  if (horizontal == AcDb::kTextRight) along = width;
  if (vertical == AcDb::kTextVertMid) above = height / 2;
  if (vertical == AcDb::kTextTop) above = height;
  if (horizontal == AcDb::kTextMid) above = height / 2;  // the middle of the box both ways
  const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(normal);
  AcGeVector3d dir = AcGeVector3d(std::cos(rotation), std::sin(rotation), 0).transformBy(toWorld);
  const AcGeVector3d up = normal.normal().crossProduct(dir);
  out.position = alignment - dir * along - up * above;
  return out;
}

Acad::ErrorStatus AcDbText::adjustAlignment(const AcDbDatabase*) {
  assertWriteEnabled();
  const RvDbTextPlacement placed = rvdbPlaceText(horizontalMode(), verticalMode(), mPosition, mAlignment, mNormal,
                                                 mRotation, mHeight, mWidth, rvgiTextAdvance(rvgiShownText(mText)));
  mPosition = placed.position;
  mRotation = placed.rotation;
  mHeight = placed.height;
  mWidth = placed.widthFactor;
  return Acad::eOk;
}
