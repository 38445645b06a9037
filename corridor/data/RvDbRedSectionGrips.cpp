// Grip editing of a design section: the base grip that shifts the assembly, the grips of single corridor
// points once the section is edited by hand (combined mode), and the grips, grip drawing and dynamic
// dimensions that the subassembly kinds define for their own parameters.

#include "RvCrRedViewFrame.h"
#include "RvCrStyleManager.h"
#include "RvCrSubassembly.h"
#include "RvDbRedSection.h"
#include "RvDbSampleLine.h"
#include "RvDbSectionView.h"
#include "RvDbSettingsCorridor.h"
#include "RvDbSubassembly.h"
#include "RvRsAppliedSubassembly.h"
#include "RvRsCorridorPoint.h"
#include "acgi.h"
#include "dbapserv.h"
#include "dbdim.h"
#include "dbobjptr.h"
#include "rvcrExports.h"
#include "rvobServices.h"

namespace {

// The kind grips of design sections are computed and moved in the design-section mode of the kinds.
constexpr RvCrCalculatedState::CalculateMode kGripSubassemblyMode = RvCrCalculatedState::kModeCorridor;
// The base object library's glyph of the base and point grips.
constexpr int kGripGlyph = 2;
// The assembly offset whose shift the base grip moves.
constexpr int kGripBaseOffsetNumber = 0;

AcGePoint3d gripAt(const AcGePoint2d& point) { return AcGePoint3d(point.x, point.y, 0.0); }

// The corridor settings value "ShowRedSectionGripPoints" of the drawing; 0 when the settings do not open.
int gripShowKindGrips(AcDbDatabase* db) {
  // A section that is not in a database yet falls back to the working database. Zero makes
  // getSubassemblyGripPoints offer no kind grips.
  if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return 0;
  AcDbObjectPointer<RvDbSettingsCorridor> settings(rvcrStyleManager()->settings(db), AcDb::kForRead);
  return settings.openStatus() == Acad::eOk ? settings->showRedSectionGripPoints() : 0;
}

// The applied subassembly of a grip record: the combined one for the null id.
RvRsAppliedSubassembly* gripAppliedOf(const RvRsAppliedAssembly& applied, const AcDbObjectId& id) {
  return applied.appliedSubassembly(id);
}

}  // namespace

// The mode decides which grips appear: a calculated section gets the base grip and the grips of
// the kinds, a section edited by hand gets one grip for each point in each view. Cases without
// grips still return eOk.
Acad::ErrorStatus RvDbRedSection::subGetGripPoints(AcDbGripDataPtrArray& grips, double viewUnitSize, int gripSize,
                                                   const AcGeVector3d& viewDirection, int flags) const {
  assertReadEnabled();
  if (rvcrSubassembliesRegisteredCount() == 0) return Acad::eOk;
  const RvRsAppliedAssembly& applied = appliedAssembly();
  if (applied.isModeCalculated() != 0) {
    AcGePoint2d at = mInsertionPoint;
    AcGePoint2d shift;
    // The shift is kept in section units and must be scaled to the view. With the insertion point
    // at (100, 50), scales of 1 and 10 and a shift of (2, -1), the grip stands at (102, 40).
    // Without a shift it stands at the insertion point.
    if (applied.getAssemblyShiftOffsetElevation(kGripBaseOffsetNumber, shift))
      at.set(at.x + shift.x * mViewScaleHorizontal, at.y + shift.y * mViewScaleVertical);
    grips.append(grip_create(gripAt(at), new GripAppData(kGripBase)));
    return getSubassemblyGripPoints(grips, viewUnitSize, gripSize, viewDirection, flags);
  }
  AcDbObjectIdArray views;
  {
    // The inner block closes the sample line before the views are read.
    AcDbObjectPointer<RvDbSampleLine> line(sampleLineId(), AcDb::kForRead);
    if (line.openStatus() != Acad::eOk) return Acad::eOk;
    line->viewGetObjectIdArray(views, false);
  }
  AcArray<RvRsCorridorPoint*> points;
  applied.getPoints(points);
  for (const AcDbObjectId& viewId : views) {
    RvCrRedViewFrame frame;
    if (!frame.read(viewId, originPoint().z)) continue;
    for (const RvRsCorridorPoint* point : points) {
      // The record names the point by owner, view and number instead of holding a pointer, so that
      // subMoveGripPointsAt looks it up in the assembly as it stands at the time of the move.
      auto* record = new GripAppData(kGripPoint);
      const RvRsAppliedSubassembly* owner = point->ownerAppliedSubassembly();
      record->subassemblyId = owner != nullptr ? owner->idBaseSubassembly() : AcDbObjectId::kNull;
      record->sectionViewId = viewId;
      record->pointNumber = point->number();
      grips.append(grip_create(frame.toView(point->offset(), point->elevation(), 0.0), record));
    }
  }
  return Acad::eOk;
}

// Asks the kind of each updated subassembly for its grips, view by view, and wraps each answer in
// a record that the drawing, dimension and move functions read later. It checks the mode itself,
// so a hand-edited section gets no kind grips from it.
Acad::ErrorStatus RvDbRedSection::getSubassemblyGripPoints(AcDbGripDataPtrArray& grips, double viewUnitSize,
                                                           int gripSize, const AcGeVector3d& viewDirection,
                                                           int flags) const {
  if (gripShowKindGrips(database()) == 0) return Acad::eOk;
  const RvRsAppliedAssembly& applied = appliedAssembly();
  if (applied.isModeCalculated() == 0) return Acad::eOk;
  AcDbObjectIdArray views;
  {
    AcDbObjectPointer<RvDbSampleLine> line(sampleLineId(), AcDb::kForRead);
    if (line.openStatus() != Acad::eOk) return Acad::eOk;
    line->viewGetObjectIdArray(views, false);
  }
  AcDbObjectIdArray ids;
  applied.appliedSubassemblies(ids);
  for (const AcDbObjectId& id : ids) {
    const RvRsAppliedSubassembly* appliedSub = applied.appliedSubassembly(id);
    // The null id stands for the combined subassembly, which has no subassembly object to open and
    // so no kind to ask.
    if (appliedSub == nullptr || !appliedSub->isUpdated() || id.isNull()) continue;
    AcDbObjectPointer<RvDbSubassembly> subassembly(id, AcDb::kForRead);
    if (subassembly.openStatus() != Acad::eOk) continue;
    RvCrSubassembly* kind = subassembly->subassemblyBaseClass();
    if (kind == nullptr) continue;
    for (const AcDbObjectId& viewId : views) {
      RvCrRedViewFrame frame;
      // The scales are divisors here and again when the grip is moved, so a view without usable
      // scales gets no kind grips.
      if (!frame.read(viewId, originPoint().z) || !frame.hasUsableScales()) continue;
      // Each view asks the kind anew, so that a view holds only the grips asked for it.
      AcArray<RvCrSubassembly::GripData> kindGrips;
      // Kinds work in section units, so the view unit size is divided by the horizontal scale: 0.5
      // in a view of scale 2 becomes 0.25.
      if (kind->getGripPoints(*appliedSub, kindGrips, viewUnitSize / frame.horizontal, gripSize, viewDirection, flags,
                              kGripSubassemblyMode) != Acad::eOk)
        continue;
      for (const RvCrSubassembly::GripData& kindGrip : kindGrips) {
        auto* record = new GripAppData(kGripSubassembly);
        record->subassemblyId = id;
        record->sectionViewId = viewId;
        // The kind's own grip data is kept by value, since the array it came from ends with this
        // view. The same data is handed back to the kind when the grip is drawn, dimensioned or
        // moved.
        record->kindGripData = kindGrip;
        record->appliedSubassemblyId = appliedSub->idBaseSubassembly();
        grips.append(grip_create(frame.toView(kindGrip.point.x, kindGrip.point.y, 0.0), record));
      }
    }
  }
  return Acad::eOk;
}

// The data must be a GripAppData made with new: the section takes ownership of it here, while the
// grip keeps only a plain pointer. Passing one record to two grips would delete it twice.
AcDbGripData* RvDbRedSection::grip_create(const AcGePoint3d& point, void* data) const {
  auto* grip = new AcDbGripData(point, data);
  grip->setWorldDraw(grip_worldDraw);
  grip->setViewportDraw(grip_viewportDraw);
  grip->setHoverDimensionFunc(dim_gripDimensionFunc);
  grip->setHotGripDimensionFunc(dim_gripDimensionFunc);
  mGripRecords.append(std::unique_ptr<GripAppData>(static_cast<GripAppData*>(data)));
  return grip;
}

// A static callback that knows the section only by its id. Base and point grips use the common
// glyph, while a subassembly grip is drawn by its kind.
bool RvDbRedSection::grip_worldDraw(AcDbGripData* grip, AcGiWorldDraw* draw, const AcDbObjectId& entityId,
                                    AcDbGripOperations::DrawType drawType, AcGePoint3d* imageGripPoint,
                                    double gripSize) {
  const auto* record = grip != nullptr ? static_cast<const GripAppData*>(grip->appData()) : nullptr;
  if (record == nullptr) return true;
  if (record->kind == kGripBase || record->kind == kGripPoint)
    return rvobGripWorldDraw(kGripGlyph, grip, draw, entityId, drawType, imageGripPoint, gripSize,
                             AcGeVector2d::kXAxis);
  if (record->kind != kGripSubassembly || draw == nullptr) return true;
  AcDbObjectPointer<RvDbSubassembly> subassembly(record->subassemblyId, AcDb::kForRead);
  if (subassembly.openStatus() != Acad::eOk) return true;
  // Moves the drawing origin to the grip, so that the kind's drawing is placed relative to it. The
  // checks that follow do not return early, because the pop below has to run on every path.
  draw->geometry().pushModelTransform(AcGeMatrix3d::translation(grip->gripPoint().asVector()));
  if (!record->appliedSubassemblyId.isNull()) {
    AcDbObjectPointer<RvDbRedSection> section(entityId, AcDb::kForRead);
    RvCrSubassembly* kind = subassembly->subassemblyBaseClass();
    const RvRsAppliedSubassembly* appliedSub =
        section.openStatus() == Acad::eOk ? gripAppliedOf(section->appliedAssembly(), record->appliedSubassemblyId)
                                          : nullptr;
    if (kind != nullptr && appliedSub != nullptr)
      kind->grip_worldDraw(*appliedSub, record->kindGripData, draw, entityId, drawType, imageGripPoint, gripSize,
                           kGripSubassemblyMode);
  }
  draw->geometry().popModelTransform();
  return true;
}

void RvDbRedSection::grip_viewportDraw(AcDbGripData*, AcGiViewportDraw*, const AcDbObjectId&,
                                       AcDbGripOperations::DrawType, AcGePoint3d*, int) {}

// Serves both hover and hot grips. Base and point grips get no dimension.
void RvDbRedSection::dim_gripDimensionFunc(AcDbGripData* grip, const AcDbObjectId& entityId, double dimScale,
                                           AcDbDimDataPtrArray& dimData) {
  auto* record = grip != nullptr ? static_cast<GripAppData*>(grip->appData()) : nullptr;
  if (record == nullptr || record->kind != kGripSubassembly) return;
  RvCrSubassembly* kind = nullptr;
  {
    // The subassembly is closed again at the end of this block while the kind is used further on,
    // so the kind must not depend on the subassembly being open.
    AcDbObjectPointer<RvDbSubassembly> subassembly(record->subassemblyId, AcDb::kForRead);
    if (subassembly.openStatus() != Acad::eOk) return;
    kind = subassembly->subassemblyBaseClass();
  }
  if (kind == nullptr) return;
  AcDbObjectPointer<RvDbRedSection> section(entityId, AcDb::kForRead);
  if (section.openStatus() != Acad::eOk) return;
  RvRsAppliedSubassembly* appliedSub = gripAppliedOf(section->appliedAssembly(), record->appliedSubassemblyId);
  if (appliedSub == nullptr) return;
  // The record travels along as application data so that dim_setDimValueFunc can find it again in
  // the dimension data. The returned dimension is kept in the record, and subMoveGripPointsAt
  // updates its text.
  record->dimension = kind->dim_gripDimensionFunc(appliedSub, &record->kindGripData, entityId, dimData,
                                                  dim_setDimValueFunc, dimScale, record, kGripSubassemblyMode);
}

// Called when a value is typed into a grip dimension. The kind applies the value to its parameter,
// and the offset is returned unchanged.
AcGeVector3d RvDbRedSection::dim_setDimValueFunc(AcDbDimData* dimData, AcDbEntity* entity, double value,
                                                 const AcGeVector3d& offset) {
  auto* section = RvDbRedSection::cast(entity);
  auto* record = dimData != nullptr ? static_cast<GripAppData*>(dimData->appData()) : nullptr;
  if (section == nullptr || record == nullptr || record->kind != kGripSubassembly) return offset;
  RvCrSubassembly* kind = nullptr;
  {
    AcDbObjectPointer<RvDbSubassembly> subassembly(record->subassemblyId, AcDb::kForRead);
    if (subassembly.openStatus() == Acad::eOk) kind = subassembly->subassemblyBaseClass();
  }
  RvRsAppliedSubassembly* appliedSub = gripAppliedOf(section->appliedAssembly(), record->appliedSubassemblyId);
  if (kind != nullptr && appliedSub != nullptr)
    kind->dim_setDimValueFunc(appliedSub, &record->kindGripData, value, offset, kGripSubassemblyMode);
  // The points follow from the parameters, so the section is calculated again to show the new
  // value.
  section->calculate();
  return offset;
}

// Handles each dragged grip by its kind of record and recalculates at most once, after the loop. A
// grip whose view, subassembly or point is not found is skipped, and the others still move.
Acad::ErrorStatus RvDbRedSection::subMoveGripPointsAt(const AcDbVoidPtrArray& appData, const AcGeVector3d& offset,
                                                      int flags) {
  assertWriteEnabled();
  // A drag of no length must not trigger a calculation.
  if (offset.length() == 0.0) return Acad::eOk;
  RvRsAppliedAssembly& applied = appliedAssembly();
  bool changed = false;
  for (void* item : appData) {
    auto* record = static_cast<GripAppData*>(item);
    if (record == nullptr) continue;
    if (record->kind == kGripBase) {
      // A design section not yet drawn in a view has no scales to bring the drag back to the section.
      const RvCrRedViewFrame scales = [&] {
        RvCrRedViewFrame frame;
        frame.horizontal = mViewScaleHorizontal;
        frame.vertical = mViewScaleVertical;
        return frame;
      }();
      if (!scales.hasUsableScales()) continue;
      AcGePoint2d shift = AcGePoint2d::kOrigin;
      applied.getAssemblyShiftOffsetElevation(kGripBaseOffsetNumber, shift);
      // The drag comes in drawing units and is divided by the scales, the reverse of the placing
      // in subGetGripPoints. With scales of 2 and 10 a drag of (4, 5) adds 2 to the offset shift
      // and 0.5 to the elevation shift.
      shift.set(shift.x + offset.x / mViewScaleHorizontal, shift.y + offset.y / mViewScaleVertical);
      applied.setAssemblyShiftOffsetElevation(kGripBaseOffsetNumber, shift);
      changed = true;
      continue;
    }
    RvCrRedViewFrame frame;
    // Point and kind grips are converted with the view in which they were picked, not with the
    // members left by the last drawing, because the views may have different scales.
    if (!frame.read(record->sectionViewId, originPoint().z) || !frame.hasUsableScales()) continue;
    if (record->kind == kGripPoint) {
      RvRsAppliedSubassembly* appliedSub = gripAppliedOf(applied, record->subassemblyId);
      RvRsCorridorPoint* point = appliedSub != nullptr ? appliedSub->pointByNumber(record->pointNumber) : nullptr;
      if (point == nullptr) continue;
      point->set(point->offset() + offset.x / frame.horizontal, point->elevation() + offset.y / frame.vertical);
      // A point moved by hand keeps the section out of calculated mode. The changed flag is not
      // set, so moving points alone runs no calculation.
      applied.setModeCalculated(0);
      continue;
    }
    if (record->kind != kGripSubassembly) continue;
    // The kind receives the drag in section units, with no part along the station.
    const AcGeVector3d delta(offset.x / frame.horizontal, offset.y / frame.vertical, 0.0);
    RvCrSubassembly* kind = nullptr;
    {
      AcDbObjectPointer<RvDbSubassembly> subassembly(record->subassemblyId, AcDb::kForRead);
      if (subassembly.openStatus() != Acad::eOk) continue;
      kind = subassembly->subassemblyBaseClass();
    }
    RvRsAppliedSubassembly* appliedSub = gripAppliedOf(applied, record->appliedSubassemblyId);
    if (kind == nullptr || appliedSub == nullptr) continue;
    if (kind->moveGripPointAt(*appliedSub, record->kindGripData, delta, flags, kGripSubassemblyMode) == Acad::eOk)
      changed = true;
    // The dimension exists only after dim_gripDimensionFunc has made one. Its text is refreshed
    // after the move, so that it can show the moved value.
    if (record->dimension != nullptr)
      kind->dim_changeText(appliedSub, &record->kindGripData, record->dimension, kGripSubassemblyMode);
  }
  // Waits until all grips are applied, so that several grips dragged together cost one
  // calculation.
  if (changed) calculate();
  return Acad::eOk;
}

void RvDbRedSection::subGripStatus(AcDb::GripStat status) {
  if (status != AcDb::kGripsToBeDeleted) return;
  // The grips hold plain pointers to these records, so they may be freed only when AutoCAD gives
  // up the grips; other status calls must leave them alone.
  mGripRecords.clear();
}
