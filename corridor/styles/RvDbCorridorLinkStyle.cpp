#include "RvDbCorridorLinkStyle.h"

#include "RvCrComponents.h"
#include "RvCrRegistration.h"
#include "RvCrViewScale.h"
#include "RvDbSettingsCorridor.h"
#include "RvScFiling.h"
#include "RvStObjectCopies.h"
#include "acgi.h"

RVST_DEFINE_MEMBERS(RvDbCorridorLinkStyle,
                    rvcrClass(u"RvDbObjectStyle", u"RVDBCORRIDORLINKSTYLE", rvcrRegistrationText(u"Стиль звена")))

namespace {
const RvCrComponentRow kLinkStyleRows[] = {{u"Звено", -1, true}};
}  // namespace

RvDbCorridorLinkStyle::RvDbCorridorLinkStyle() {
  rvcrCompleteDisplays(mDisplayStyles2d, kLinkStyleRows, this);
  rvcrCompleteDisplays(mDisplayStyles3d, kLinkStyleRows, this);
}

RvDbCorridorLinkStyle::RvDbCorridorLinkStyle(const RvDbCorridorLinkStyle& other) : RvDbObjectStyle() { *this = other; }

RvDbCorridorLinkStyle::~RvDbCorridorLinkStyle() = default;

RvDbCorridorLinkStyle& RvDbCorridorLinkStyle::operator=(const RvDbCorridorLinkStyle& other) {
  assertWriteEnabled();
  if (&other != this) RvDbObjectStyle::operator=(other);
  return *this;
}

AcRxObject* RvDbCorridorLinkStyle::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbCorridorLinkStyle::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }

RvRsDisplayStyle* RvDbCorridorLinkStyle::display2dView3d() const { return displayStyle2dAt(0); }
RvRsDisplayStyle* RvDbCorridorLinkStyle::display3dView3d() const { return displayStyle3dAt(0); }
RvRsDisplayStyle* RvDbCorridorLinkStyle::displayView3d(AcGiWorldDraw* worldDraw) const {
  return isView2D(worldDraw) ? display2dView3d() : display3dView3d();
}

void RvDbCorridorLinkStyle::drawLink(AcGiWorldDraw* worldDraw, const AcGePoint3d& start, const AcGePoint3d& end,
                                     RvDbSectionView* view, RvDbSettingsCorridor* settings) const {
  if (worldDraw == nullptr) return;
  if (view != nullptr && settings != nullptr) {
    AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
    traits.setLineTypeScale(traits.lineTypeScale() * rvcrViewScaleFactor(view, settings->scaleTypeLine()));
  }
  const AcGePoint3d ends[2] = {start, end};
  worldDraw->geometry().polyline(2, ends);
}

Acad::ErrorStatus RvDbCorridorLinkStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbCorridorLinkStyle::dwgInFields(AcDbDwgFiler* filer) {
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
  rvcrCompleteDisplays(mDisplayStyles2d, kLinkStyleRows, this);
  rvcrCompleteDisplays(mDisplayStyles3d, kLinkStyleRows, this);
  return filer->filerStatus();
}
