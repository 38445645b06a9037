#include "RvNtTrenchPreview.h"

#include <cmath>

#include "RvNtTrenchValues.h"
#include "dbents.h"
#include "rvutNumbers.h"

namespace rvnttrench {

namespace {

constexpr double kPreviewArrowAngle = kTrenchPi / 6.0;

// The open V of an arrow with its tip at the point, opening towards the inside of the span (`outwards`
// points from the span out through the tip).
void appendPreviewArrow(AcArray<void*>& entities, const AcGePoint3d& tip, const AcGeVector3d& outwards,
                        const AcGeVector3d& normal) {
  const AcGeVector3d u = outwards.normal(), v = normal.crossProduct(u).normal();
  const AcGeVector3d back = -kPreviewArrowLength * std::cos(kPreviewArrowAngle) * u;
  const AcGeVector3d side = kPreviewArrowLength * std::sin(kPreviewArrowAngle) * v;
  appendPreviewLine(entities, tip, tip + back + side);
  appendPreviewLine(entities, tip, tip + back - side);
}

}  // namespace

void appendPreviewLine(AcArray<void*>& entities, const AcGePoint3d& from, const AcGePoint3d& to) {
  entities.append(new AcDbLine(from, to));
}

void appendPreviewDimension(AcArray<void*>& entities, const PreviewDimension& dimension) {
  for (int k = 0; k < 2; ++k) appendPreviewLine(entities, dimension.extensionFrom[k], dimension.extensionTo[k]);
  appendPreviewLine(entities, dimension.lineFrom, dimension.lineTo);
  appendPreviewArrow(entities, dimension.first, dimension.first - dimension.second, dimension.normal);
  appendPreviewArrow(entities, dimension.second, dimension.second - dimension.first, dimension.normal);
  auto* text = new AcDbMText();
  text->setLocation(dimension.textAt);
  text->setNormal(dimension.normal);
  text->setDirection(dimension.direction);
  text->setTextHeight(kPreviewTextHeight);
  text->setAttachment(dimension.attachment);
  CString contents = rvutDoubleToStr(dimension.value, 2, true);
  contents += u"м";
  text->setContents(contents);
  entities.append(text);
}

}  // namespace rvnttrench
