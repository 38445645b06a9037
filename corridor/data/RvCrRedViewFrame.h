#pragma once
// RvCrRedViewFrame: where a design section stands in one section view of its sample line. A section
// point (offset o, elevation e relative to the section's origin) lies in the view at
// (p.x + o * hs, p.y + (origin elevation - datum) * vs + e * vs), p being the view's position and hs, vs
// its horizontal and vertical scales.
#include <cmath>

#include "RvDbSectionView.h"
#include "dbobjptr.h"
#include "gepnt2d.h"
#include "gepnt3d.h"

struct RvCrRedViewFrame {
  AcDbObjectId viewId;
  double horizontal = 0.0;
  double vertical = 0.0;
  double datum = 0.0;
  AcGePoint3d position;
  double originElevation = 0.0;

  RvCrRedViewFrame() = default;
  RvCrRedViewFrame(const RvDbSectionView& view, double sectionOriginElevation)
      : viewId(view.objectId()),
        horizontal(view.scaleHorizontal()),
        vertical(view.scaleVertical()),
        datum(view.datumElevation()),
        position(view.position()),
        originElevation(sectionOriginElevation) {}

  // The view of the id opened for read for its scales, datum and position; false when it does not open.
  bool read(const AcDbObjectId& id, double sectionOriginElevation) {
    AcDbObjectPointer<RvDbSectionView> view(id, AcDb::kForRead);
    if (view.openStatus() != Acad::eOk) return false;
    *this = RvCrRedViewFrame(*view, sectionOriginElevation);
    return true;
  }

  // Scales that a drawing in the view can be scaled by and scaled back: positive and finite.
  bool hasUsableScales() const {
    return std::isfinite(horizontal) && std::isfinite(vertical) && horizontal > 0.0 && vertical > 0.0;
  }

  // The drawing point of the section origin in the view.
  AcGePoint2d insertionPoint() const {
    return AcGePoint2d(position.x, (originElevation - datum) * vertical + position.y);
  }

  AcGePoint2d toView(double offset, double elevation) const {
    const AcGePoint2d origin = insertionPoint();
    return AcGePoint2d(origin.x + offset * horizontal, origin.y + elevation * vertical);
  }
  AcGePoint3d toView(double offset, double elevation, double z) const {
    const AcGePoint2d at = toView(offset, elevation);
    return AcGePoint3d(at.x, at.y, z);
  }
};
