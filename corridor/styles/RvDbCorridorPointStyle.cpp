#include "RvDbCorridorPointStyle.h"

#include "RvCrComponents.h"
#include "RvCrRegistration.h"
#include "RvScFiling.h"
#include "RvStObjectCopies.h"

RVST_DEFINE_MEMBERS(RvDbCorridorPointStyle,
                    rvcrClass(u"RvDbObjectStyle", u"RVDBCORRIDORPOINTSTYLE", rvcrRegistrationText(u"Стиль точки")))

namespace {
const RvCrComponentRow kPointStyleRows[] = {{u"Точка", -1, true}};

RvCrMarkerStyle::MarkerSettings pointStyleMarker() {
  RvCrMarkerStyle::MarkerSettings marker;
  marker.type = RvCr::kMarkerDot;
  marker.additional = RvCr::kAdditionalCircle;
  marker.sizeType = RvCr::kSizeOutputScale;
  marker.size = 0.02;
  marker.form = RvCr::kFormDrawn;
  return marker;
}
}  // namespace

RvDbCorridorPointStyle::RvDbCorridorPointStyle() : RvCrMarkerStyle(pointStyleMarker()) {
  rvcrCompleteDisplays(mDisplayStyles2d, kPointStyleRows, this);
  rvcrCompleteDisplays(mDisplayStyles3d, kPointStyleRows, this);
}

RvDbCorridorPointStyle::RvDbCorridorPointStyle(const RvDbCorridorPointStyle& other)
    : RvCrMarkerStyle(pointStyleMarker()) {
  *this = other;
}

RvDbCorridorPointStyle::~RvDbCorridorPointStyle() = default;

RvDbCorridorPointStyle& RvDbCorridorPointStyle::operator=(const RvDbCorridorPointStyle& other) {
  RvCrMarkerStyle::operator=(other);
  return *this;
}

AcRxObject* RvDbCorridorPointStyle::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbCorridorPointStyle::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }

RvRsDisplayStyle* RvDbCorridorPointStyle::display2dMarker() const { return displayStyle2dAt(0); }
RvRsDisplayStyle* RvDbCorridorPointStyle::display2dView3d() const { return displayStyle2dAt(0); }
RvRsDisplayStyle* RvDbCorridorPointStyle::display3dMarker() const { return displayStyle3dAt(0); }
RvRsDisplayStyle* RvDbCorridorPointStyle::display3dView3d() const { return displayStyle3dAt(0); }
RvRsDisplayStyle* RvDbCorridorPointStyle::displayMarker(AcGiWorldDraw* worldDraw) const {
  return isView2D(worldDraw) ? display2dMarker() : display3dMarker();
}
RvRsDisplayStyle* RvDbCorridorPointStyle::displayView3d(AcGiWorldDraw* worldDraw) const {
  return isView2D(worldDraw) ? display2dView3d() : display3dView3d();
}

bool RvDbCorridorPointStyle::drawPoint(AcGiWorldDraw* worldDraw, const AcGePoint3d& point) const {
  assertReadEnabled();
  return drawMarker(point, mMarker.rotation, worldDraw);
}

Acad::ErrorStatus RvDbCorridorPointStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  writeMarker(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbCorridorPointStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  FiledState kept = filedState();
  const auto refuse = [&](Acad::ErrorStatus es) {
    restoreFiledState(std::move(kept));
    return es;
  };
  if (const Acad::ErrorStatus es = RvDbObjectStyle::dwgInFields(filer); es != Acad::eOk) return refuse(es);
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return refuse(es);
  MarkerSettings marker = mMarker;
  readMarker(in, marker);
  if (!in.ok()) return refuse(in.status());
  rvcrCompleteDisplays(mDisplayStyles2d, kPointStyleRows, this);
  rvcrCompleteDisplays(mDisplayStyles3d, kPointStyleRows, this);
  mMarker = marker;
  return filer->filerStatus();
}
