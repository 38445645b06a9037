#include "RvDbBaseView.h"

#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbBaseView, rvstBaseClass(u"RvDbStyleEntity"))

namespace {
constexpr double kBaseViewNoElevation = -1e20;
}  // namespace

RvDbBaseView::RvDbBaseView() = default;

RvDbBaseView::RvDbBaseView(const RvDbBaseView& other) : RvDbStyleEntity(other) {}

RvDbBaseView::~RvDbBaseView() = default;

RvDbBaseView& RvDbBaseView::operator=(const RvDbBaseView& other) {
  RvDbStyleEntity::operator=(other);
  return *this;
}

AcGePoint2d RvDbBaseView::anchorOnAxes(RvSt::AnchorLocationType anchor,
                                       AcGePoint2d (*middle)(const AcGeLineSeg2d&)) const {
  switch (static_cast<int>(anchor)) {
    case 0:
    case 9: return acadBottomAxe().startPoint();
    case 1:
    case 7: return middle(acadDiagonal());
    case 2:
    case 5: return acadTopAxe().endPoint();
    case 3: return acadTopAxe().startPoint();
    case 4: return middle(acadTopAxe());
    case 6: return middle(acadLeftAxe());
    case 8: return middle(acadRightAxe());
    case 10: return middle(acadBottomAxe());
    case 11: return acadBottomAxe().endPoint();
    default: return AcGePoint2d(0.0, 0.0);
  }
}

// The vertical line through the station against the profile extended at both ends: the first
// segment, in vertex order, whose line the vertical crosses within it (the first segment reaching back
// without end, the last one forward) gives the elevation.
double RvDbBaseView::geologyTopProfileElevationAt(double station) const {
  const unsigned int count = mGeologyTopProfile.numVerts();
  if (count < 2) return kBaseViewNoElevation;
  for (unsigned int i = 0; i + 1 < count; ++i) {
    AcGePoint2d a, b;
    mGeologyTopProfile.getPointAt(i, a);
    mGeologyTopProfile.getPointAt(i + 1, b);
    const double dx = b.x - a.x;
    if (dx == 0.0) continue;  // a vertical piece meets the vertical line nowhere or everywhere
    const double u = (station - a.x) / dx;
    const bool first = i == 0;
    const bool last = i + 2 == count;
    if ((u < 0.0 && !first) || (u > 1.0 && !last)) continue;
    return a.y + u * (b.y - a.y);
  }
  return kBaseViewNoElevation;
}

void RvDbBaseView::setGeologyTopProfile(const AcArray<AcGePoint2d>& points) {
  mGeologyTopProfile.reset(false, 0);
  for (int i = 0; i < points.length(); ++i) mGeologyTopProfile.addVertexAt(static_cast<unsigned int>(i), points[i]);
}

void RvDbBaseView::clearGeologyTopProfile() {
  assertWriteEnabled();
  mGeologyTopProfile.reset(false, 0);
}

Acad::ErrorStatus RvDbBaseView::dwgInFields(AcDbDwgFiler* filer) { return RvDbStyleEntity::dwgInFields(filer); }

Acad::ErrorStatus RvDbBaseView::dwgOutFields(AcDbDwgFiler* filer) const { return RvDbStyleEntity::dwgOutFields(filer); }
