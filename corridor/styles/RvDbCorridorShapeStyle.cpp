#include "RvDbCorridorShapeStyle.h"

#include "RvCrComponents.h"
#include "RvCrRegistration.h"
#include "RvCrViewScale.h"
#include "RvDbSettingsCorridor.h"
#include "RvScFiling.h"
#include "RvStObjectCopies.h"
#include "acgi.h"
#include "dbhatch.h"
#include "gept2dar.h"
#include "rvstDraw.h"

// The DXF name is the class name in mixed case, as drawings of the product hold it.
RVST_DEFINE_MEMBERS(RvDbCorridorShapeStyle,
                    rvcrClass(u"RvDbObjectStyle", u"RvDbCorridorShapeStyle", rvcrRegistrationText(u"Стиль фигуры")))

namespace {
const RvCrComponentRow kShapeStyleRows[] = {{u"Граница фигуры", -1, true}, {u"Площадь фигуры", -1, false}};
const ACHAR* const kShapeStyleHatches[] = {u"Площадь фигуры"};
}  // namespace

RvDbCorridorShapeStyle::RvDbCorridorShapeStyle() {
  rvcrCompleteDisplays(mDisplayStyles2d, kShapeStyleRows, this);
  rvcrCompleteDisplays(mDisplayStyles3d, kShapeStyleRows, this);
  rvcrCompleteHatches(mDisplayHatchStyles2d, kShapeStyleHatches, this);
  rvcrCompleteHatches(mDisplayHatchStyles3d, kShapeStyleHatches, this);
}

RvDbCorridorShapeStyle::RvDbCorridorShapeStyle(const RvDbCorridorShapeStyle& other) : RvDbObjectStyle() {
  *this = other;
}

RvDbCorridorShapeStyle::~RvDbCorridorShapeStyle() = default;

RvDbCorridorShapeStyle& RvDbCorridorShapeStyle::operator=(const RvDbCorridorShapeStyle& other) {
  assertWriteEnabled();
  if (&other != this) RvDbObjectStyle::operator=(other);
  return *this;
}

AcRxObject* RvDbCorridorShapeStyle::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbCorridorShapeStyle::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }

RvRsDisplayStyle* RvDbCorridorShapeStyle::displayBorder(AcGiWorldDraw* worldDraw) const {
  return isView2D(worldDraw) ? displayStyle2dAt(0) : displayStyle3dAt(0);
}
RvRsDisplayStyle* RvDbCorridorShapeStyle::displayArea(AcGiWorldDraw* worldDraw) const {
  return isView2D(worldDraw) ? displayStyle2dAt(1) : displayStyle3dAt(1);
}
RvRsDisplayHatchStyle* RvDbCorridorShapeStyle::displayHatchArea(AcGiWorldDraw* worldDraw) const {
  return isView2D(worldDraw) ? displayHatchStyle2dAt(0) : displayHatchStyle3dAt(0);
}

void RvDbCorridorShapeStyle::drawShape(AcGiWorldDraw* worldDraw, AcDbEntity* reference,
                                       const AcArray<AcGePoint3d>& points, RvDbSectionView* view,
                                       RvDbSettingsCorridor* settings) const {
  assertReadEnabled();
  if (worldDraw == nullptr || points.isEmpty()) return;
  AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
  const bool scaled = view != nullptr && settings != nullptr;
  const double lineFactor =
      traits.lineTypeScale() * (scaled ? rvcrViewScaleFactor(view, settings->scaleTypeLine()) : 1.0);
  const double hatchFactor = scaled ? rvcrViewScaleFactor(view, settings->scaleTypeHatch()) : 1.0;

  RvRsDisplayStyle* border = displayBorder(worldDraw);
  if (border != nullptr && border->visibleForDraw(reference)) {
    border->setSubEntityTraits(traits, reference);
    traits.setLineTypeScale(lineFactor);
    worldDraw->geometry().polyline(static_cast<Adesk::UInt32>(points.length()), points.asArrayPtr());
  }

  RvRsDisplayStyle* area = displayArea(worldDraw);
  RvRsDisplayHatchStyle* pattern = displayHatchArea(worldDraw);
  if (area == nullptr || pattern == nullptr || !area->visibleForDraw(reference)) return;
  AcGePoint2dArray loop;
  AcGeDoubleArray bulges;
  for (const AcGePoint3d& point : points) {
    loop.append(AcGePoint2d(point.x, point.y));
    bulges.append(0.0);
  }
  AcDbHatch hatch;
  hatch.setHatchObjectType(AcDbHatch::kHatchObject);
  hatch.appendLoop(AcDbHatch::kPolyline, loop, bulges);
  hatch.setPatternAngle(pattern->angle());
  hatch.setPatternScale(pattern->scale() * hatchFactor);
  const Adesk::Int32 type = pattern->type();
  const auto patternType = type >= AcDbHatch::kUserDefined && type <= AcDbHatch::kCustomDefined
                               ? static_cast<AcDbHatch::HatchPatternType>(type)
                               : AcDbHatch::kPreDefined;
  hatch.setPattern(patternType, pattern->hatchName().GetString());
  hatch.setAssociative(false);
  hatch.setElevation(0.0);
  hatch.evaluateHatch();
  area->setSubEntityTraits(traits, reference);
  rvstDrawHatch(worldDraw, &hatch);
}

Acad::ErrorStatus RvDbCorridorShapeStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbCorridorShapeStyle::dwgInFields(AcDbDwgFiler* filer) {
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
  rvcrCompleteDisplays(mDisplayStyles2d, kShapeStyleRows, this);
  rvcrCompleteDisplays(mDisplayStyles3d, kShapeStyleRows, this);
  rvcrCompleteHatches(mDisplayHatchStyles2d, kShapeStyleHatches, this);
  rvcrCompleteHatches(mDisplayHatchStyles3d, kShapeStyleHatches, this);
  return filer->filerStatus();
}
