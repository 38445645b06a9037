// The subassembly on its assembly's drawing: positioning and calculation in the assembly mode, drawing
// through the assembly's code style set with graphics markers, object snaps, extents and grip editing
// with dynamic dimensions.
#include <memory>

#include "RvCrStyleManager.h"
#include "RvDbAssembly.h"
#include "RvDbCorridorCodeStyleSet.h"
#include "RvDbSettingsCorridor.h"
#include "RvDbSubassembly.h"
#include "RvAgObjectsApp.h"
#include "RvRsCorridorLink.h"
#include "RvRsCorridorPoint.h"
#include "RvRsCorridorShape.h"
#include "acgi.h"
#include "dbdim.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "gemat3d.h"
#include "rvcrExports.h"
#include "rvdbEntities.h"
#include "rvobServices.h"

namespace {

// The dimension text of the position grip.
constexpr const ACHAR* kSubShiftFormat = u"Смещение: %s, Отметка: %s";

// The assembly is laid out in the plane z = 0, with offset as x and elevation as y: a corridor
// point at offset 3.5 and elevation -0.2 is snapped to and gripped at (3.5, -0.2, 0).
AcGePoint3d subAt3d(const AcGePoint2d& point) { return AcGePoint3d(point.x, point.y, 0.0); }

// The point of the base subassembly a link names, as an (offset, elevation); false when the base does
// not open or has no point of the number (the fallback point 10000 counts).
enum class RvCrBaseLookup { kFound, kNoPoint, kNotOpened };
// The point is written on kFound alone, so a value the caller has preset survives the other two
// answers. It is copied out because the base subassembly is closed when the pointer object leaves
// scope.
RvCrBaseLookup subBasePointOf(const RvDbSubassembly::BasePointLink& link, AcGePoint2d& point) {
  AcDbObjectPointer<RvDbSubassembly> base(link.idBaseSubassembly, AcDb::kForRead);
  if (base.openStatus() != Acad::eOk) return RvCrBaseLookup::kNotOpened;
  const RvRsCorridorPoint* found = base->pointByNumber(link.pointNumber);
  if (found == nullptr) return RvCrBaseLookup::kNoPoint;
  point = found->asPoint2d();
  return RvCrBaseLookup::kFound;
}

}  // namespace

CString RvDbSubassembly::shiftText(const AcGePoint2d& shift) {
  CString text;
  // Format takes variable arguments, so the CString results have to be cast to character pointers.
  // The temporaries live until the end of this statement, which keeps the pointers valid during
  // the call.
  text.Format(kSubShiftFormat, static_cast<const ACHAR*>(rvagDistanceToString(shift.x, true)),
              static_cast<const ACHAR*>(rvagDistanceToString(shift.y, true)));
  return text;
}

// Finds the base position, adds the link's shift, lets calculateCalcState run the kind and hands
// the results to mApplied. Without a known kind neither the position nor the elements change.
void RvDbSubassembly::calculate() {
  assertWriteEnabled();
  if (subassemblyBaseClass() == nullptr) return;
  AcGePoint2d base = AcGePoint2d::kOrigin;
  bool positioned = true;
  // A link to a base subassembly takes precedence over the assembly offset. With neither of them
  // base stays at the origin, and the position then equals the shift.
  if (!mLink.idBaseSubassembly.isNull()) {
    switch (subBasePointOf(mLink, base)) {
      // The base opens but lacks the point, so the old position and the old elements both stay. A
      // base that does not open is handled differently: the old position is kept, but the kind is
      // still calculated from it.
      case RvCrBaseLookup::kNoPoint: return;
      case RvCrBaseLookup::kNotOpened: positioned = false; break;
      case RvCrBaseLookup::kFound: break;
    }
  } else if (!mAssemblyId.isNull()) {
    AcDbObjectPointer<RvDbAssembly> assembly(mAssemblyId, AcDb::kForRead);
    if (assembly.openStatus() == Acad::eOk) {
      base = assembly->assemblyOffsetPosition(mLink.offsetNumber);
    } else {
      positioned = false;
    }
  }
  // With a base at (5, 1) and a shift of (2, -0.5) the position becomes (7, 0.5).
  if (positioned) mPosition = base + mLink.shift.asVector();
  RvCrCalculatedState state(objectId(), RvCrCalculatedState::kModeAssembly);
  calculateCalcState(state);
  // The elements go to mApplied first, and only then does the state forget them, without deleting
  // them. Cleared before the handover, the results would never reach mApplied.
  state.setAppliedSubassembly(mApplied.get());
  state.clearPointsShapesLinks();
  state.outputParameters().clear();
  mApplied->setBaseSubassemblyId(objectId());
}

// The kind starts from mPosition, which is why calculate() settles the position before it calls
// this. The state passed in is replaced as a whole, so nothing left from an earlier use reaches
// the kind.
void RvDbSubassembly::calculateCalcState(RvCrCalculatedState& state) const {
  assertReadEnabled();
  RvCrSubassembly* kind = subassemblyBaseClass();
  if (kind == nullptr) return;
  state = RvCrCalculatedState(objectId(), RvCrCalculatedState::kModeAssembly);
  RvCrCalculatedState::ParamMap params;
  mApplied->getParamsChanged(params, 1, 0);
  state.setInputParameters(params);
  state.setSubassemblyBasePoint(mPosition);
  // An assembly that does not open only means that no marker points are set; the kind is
  // calculated all the same. The assembly is closed before that, so it is not held open while the
  // kind runs.
  AcDbObjectPointer<RvDbAssembly> assembly(mAssemblyId, AcDb::kForRead);
  if (assembly.openStatus() == Acad::eOk) {
    AcArray<RvCrMarkerPoint> markers;
    assembly->getMarkerPoints(markers);
    state.setMarkerPoints(markers);
  }
  assembly.close();
  kind->calculate(state);
}

Adesk::Boolean RvDbSubassembly::subWorldDraw(AcGiWorldDraw* draw) {
  assertReadEnabled();
  // Dropped before the early returns, so that getMarkerData cannot answer with element indices of
  // a previous drawing when nothing is drawn this time.
  mMarkers.clear();
  if (draw == nullptr || !rvutIsPlanView(draw)) return true;
  AcDbObjectPointer<RvDbAssembly> assembly(mAssemblyId, AcDb::kForRead);
  if (assembly.openStatus() != Acad::eOk) return true;
  // Carries out the recalculation that subTransformBy put off. It waits while a drag is going on,
  // and the flag stays set until a plan view drawing outside a drag has done the work.
  if (mRecalculate && !draw->isDragging()) {
    assembly->recalcAllSubassemblies(0);
    mRecalculate = false;
  }
  AcDbObjectPointer<RvDbCorridorCodeStyleSet> styleSet(assembly->corridorStyleSet(), AcDb::kForRead);
  if (styleSet.openStatus() != Acad::eOk) return true;
  drawAll(styleSet.object(), draw, draw->isDragging() ? 1 : 0);
  return true;
}

// Numbers what it draws from 0 upwards, across all element types. Two shapes, three links and four
// points get the markers 0-1, 2-4 and 5-8; during a drag, without shapes, the same links get 0-2
// and the points 3-6. The map is not emptied here: subWorldDraw does that beforehand.
void RvDbSubassembly::drawAll(RvDbCorridorCodeStyleSet* styleSet, AcGiWorldDraw* draw, int dragging) {
  if (styleSet == nullptr || draw == nullptr) return;
  AcGePoint2d base = AcGePoint2d::kOrigin;
  {
    AcDbObjectPointer<RvDbAssembly> assembly(mAssemblyId, AcDb::kForRead);
    if (assembly.openStatus() == Acad::eOk) base = assembly->position();
  }
  Adesk::Int32 marker = 0;
  // Has to run right before the draw call of its element, since a selection marker set in the
  // traits applies to the geometry that follows it. The index recorded is the element's place in
  // its own list in mApplied, not its number.
  const auto mark = [&](RvCr::SubassemblyElementType type, int index) {
    draw->subEntityTraits().setSelectionMarker(marker);
    mMarkers[marker] = GsMarkerData{marker, type, index};
    ++marker;
  };
  const AcArray<RvRsCorridorLink*>& links = mApplied->links();
  const AcArray<RvRsCorridorPoint*>& points = mApplied->points();
  // A drag redraws often, so it takes the simple forms of links and points and leaves the shapes
  // out.
  if (dragging != 0) {
    for (int i = 0; i < links.length(); ++i) {
      mark(RvCr::kElementLink, i);
      styleSet->drawSimpleLink(draw, this, links[i]);
    }
    for (int i = 0; i < points.length(); ++i) {
      mark(RvCr::kElementPoint, i);
      styleSet->drawSimplePoint(draw, this, points[i]);
    }
    return;
  }
  const AcArray<RvRsCorridorShape*>& shapes = mApplied->shapes();
  for (int i = 0; i < shapes.length(); ++i) {
    mark(RvCr::kElementShape, i);
    styleSet->drawSingleShape(draw, this, base, shapes[i], nullptr);
  }
  for (int i = 0; i < links.length(); ++i) {
    mark(RvCr::kElementLink, i);
    styleSet->drawSingleLink(draw, this, base, links[i], nullptr);
  }
  for (int i = 0; i < points.length(); ++i) {
    mark(RvCr::kElementPoint, i);
    styleSet->drawSinglePoint(draw, this, base, points[i], nullptr);
  }
}

// Turns the marker of a picked piece of geometry back into element type and index. When the marker
// is not known it returns 0 and leaves data as it was.
int RvDbSubassembly::getMarkerData(int marker, GsMarkerData& data) const {
  assertReadEnabled();
  const auto found = mMarkers.find(marker);
  if (found == mMarkers.end()) return 0;
  data = found->second;
  return 1;
}

// Builds a temporary line in the plane z = 0 for each link and lets that line answer for the
// requested snap mode, so the snap rules are those of AcDbLine. Links that lack an end point are
// skipped.
Acad::ErrorStatus RvDbSubassembly::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker,
                                                     const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                     const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                     AcDbIntArray& geomIds) const {
  assertReadEnabled();
  snapPoints.setLogicalLength(0);
  for (const RvRsCorridorLink* link : mApplied->links()) {
    if (link->startPoint() == nullptr || link->endPoint() == nullptr) continue;
    AcDbLine line(subAt3d(link->startPoint()->asPoint2d()), subAt3d(link->endPoint()->asPoint2d()));
    AcGePoint3dArray linePoints;
    line.getOsnapPoints(mode, marker, pickPoint, lastPoint, viewXform, linePoints, geomIds);
    snapPoints.append(linePoints);
  }
  // Points are offered on their own as well, because a point need not be the end of a link.
  if (mode == AcDb::kOsModeEnd || mode == AcDb::kOsModeNode || mode == AcDb::kOsModeNear) {
    for (const RvRsCorridorPoint* point : mApplied->points()) snapPoints.append(subAt3d(point->asPoint2d()));
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbSubassembly::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  extents = AcDbExtents();
  for (const RvRsCorridorPoint* point : mApplied->points()) extents.addPoint(subAt3d(point->asPoint2d()));
  return Acad::eOk;
}

Acad::ErrorStatus RvDbSubassembly::subTransformBy(const AcGeMatrix3d&) {
  assertWriteEnabled();
  // The position follows the link, not the matrix: the whole assembly is recalculated when next drawn.
  calculate();
  // calculate() has brought only this subassembly up to date. The flag makes the next drawing
  // recalculate the whole assembly, and with it the subassemblies that are placed from this one.
  mRecalculate = true;
  return Acad::eOk;
}

// The position before the shift is added: the same choice of base as in calculate(), but with
// mPosition as the answer whenever the base cannot be found. With a shift of zero this grip lies
// on the position grip.
AcGePoint2d RvDbSubassembly::gripBasePoint() const {
  if (!mLink.idBaseSubassembly.isNull()) {
    AcGePoint2d base;
    return subBasePointOf(mLink, base) == RvCrBaseLookup::kFound ? base : mPosition;
  }
  if (mAssemblyId.isNull()) return mPosition;
  AcDbObjectPointer<RvDbAssembly> assembly(mAssemblyId, AcDb::kForRead);
  return assembly.openStatus() == Acad::eOk ? assembly->assemblyOffsetPosition(mLink.offsetNumber) : mPosition;
}

// Takes over the record: mGripRecords owns it, while the grip carries a plain pointer to it as its
// application data. The record must therefore outlive the grip, and clearGripRecords is what ends
// it.
AcDbGripData* RvDbSubassembly::grip_create(const AcGePoint3d& point, GripAppData* record) const {
  auto* grip = new AcDbGripData(point, record);
  grip->setWorldDraw(grip_worldDraw);
  grip->setViewportDraw(grip_viewportDraw);
  grip->setHoverDimensionFunc(dim_gripDimensionFunc);
  grip->setHotGripDimensionFunc(dim_gripDimensionFunc);
  mGripRecords.append(std::unique_ptr<GripAppData>(record));
  return grip;
}

Acad::ErrorStatus RvDbSubassembly::subGetGripPoints(AcDbGripDataPtrArray& grips, double viewUnitSize, int gripSize,
                                                    const AcGeVector3d& viewDirection, int flags) const {
  assertReadEnabled();
  RvCrSubassembly* kind = subassemblyBaseClass();
  // Each grip gets its own record. The link is copied into it, so the dimension text made later
  // from record->link shows the shift as it was when the grips were requested.
  const auto record = [&](GripKind type) {
    auto* data = new GripAppData;
    data->type = type;
    data->kind = kind;
    data->link = mLink;
    return data;
  };
  grips.append(grip_create(subAt3d(mPosition), record(kGripPosition)));
  grips.append(grip_create(subAt3d(gripBasePoint()), record(kGripBasePoint)));
  // The position and base point grips are already in the list at this stage. Missing settings, an
  // unknown kind or a kind that fails therefore cost only the kind's own grips, and the answer is
  // still eOk.
  RvDbSettingsCorridor* settings = rvcrOpenCorridorSettings(AcDb::kForRead);
  if (settings == nullptr) return Acad::eOk;
  const int showKindGrips = settings->showSubassemblyGripPoints();
  settings->close();
  if (showKindGrips == 0 || kind == nullptr) return Acad::eOk;
  AcArray<RvCrSubassembly::GripData> kindGrips;
  if (kind->getGripPoints(*mApplied, kindGrips, viewUnitSize, gripSize, viewDirection, flags,
                          RvCrCalculatedState::kModeAssembly) != Acad::eOk)
    return Acad::eOk;
  for (const RvCrSubassembly::GripData& kindGrip : kindGrips) {
    GripAppData* data = record(kGripKind);
    data->grip = kindGrip;
    // The drawing and dimension callbacks are static, so they need this id to open the subassembly
    // whose parameters the kind works on.
    data->subassemblyId = objectId();
    grips.append(grip_create(subAt3d(kindGrip.point), data));
  }
  return Acad::eOk;
}

bool RvDbSubassembly::grip_worldDraw(AcDbGripData* grip, AcGiWorldDraw* draw, const AcDbObjectId& entityId,
                                     AcDbGripOperations::DrawType drawType, AcGePoint3d* imageGripPoint,
                                     double gripSize) {
  const auto* record = grip != nullptr ? static_cast<GripAppData*>(grip->appData()) : nullptr;
  if (record == nullptr) return true;
  if (record->type == kGripBasePoint || record->type == kGripPosition) {
    const int glyph = record->type == kGripBasePoint ? RvOb::kGripNode : RvOb::kGripVertex;
    return rvobGripWorldDraw(glyph, grip, draw, entityId, drawType, imageGripPoint, gripSize, AcGeVector2d::kXAxis);
  }
  if (record->type != kGripKind || record->kind == nullptr || draw == nullptr) return true;
  // The kind draws around the origin, and this transform carries the result to the grip. Each push
  // needs its pop, so a subassembly that does not open must not lead to a return before the pop
  // below.
  draw->geometry().pushModelTransform(AcGeMatrix3d::translation(grip->gripPoint().asVector()));
  AcDbObjectPointer<RvDbSubassembly> subassembly(record->subassemblyId, AcDb::kForRead);
  if (subassembly.openStatus() == Acad::eOk) {
    // Works on a copy, since the record has to keep the real grip point for later moves; only the
    // copy is set to the origin.
    RvCrSubassembly::GripData local = record->grip;
    local.point = AcGePoint2d::kOrigin;
    record->kind->grip_worldDraw(*subassembly->appliedSubassembly(), local, draw, entityId, drawType, imageGripPoint,
                                 gripSize, RvCrCalculatedState::kModeAssembly);
  }
  subassembly.close();
  draw->geometry().popModelTransform();
  return true;
}

void RvDbSubassembly::grip_viewportDraw(AcDbGripData*, AcGiViewportDraw*, const AcDbObjectId&,
                                        AcDbGripOperations::DrawType, AcGePoint3d*, int) {}

const ACHAR* RvDbSubassembly::grip_toolTipFunc(AcDbGripData*) { return u""; }

// Serves both hovering and dragging, as grip_create registers it for the two. It leaves the
// dimension's pointer in the record, through which subMoveGripPointsAt rewrites the text while the
// grip moves.
void RvDbSubassembly::dim_gripDimensionFunc(AcDbGripData* grip, const AcDbObjectId& entityId, double viewUnitSize,
                                            AcDbDimDataPtrArray& dimData) {
  auto* record = grip != nullptr ? static_cast<GripAppData*>(grip->appData()) : nullptr;
  if (record == nullptr) return;
  if (record->type == kGripPosition) {
    auto dimension = std::make_unique<AcDbAlignedDimension>();
    dimension->setDatabaseDefaults();
    dimension->setNormal(AcGeVector3d::kZAxis);
    dimension->setElevation(0.0);
    dimension->setDynamicDimension(true);
    dimension->setDimensionText(shiftText(record->link.shift));
    auto* data = new AcDbDimData(dimension.get(), dim_setDimValueFunc,
                                 AcDbDimData::kDimEditable | AcDbDimData::kDimFocal, record);
    data->setOwnerId(entityId);
    dimData.append(data);
    // Until here the unique pointer would delete the dimension if a step threw. From now on the
    // record merely refers to it and does not delete it here.
    record->dimension = dimension.release();
    return;
  }
  if (record->type != kGripKind || record->kind == nullptr) return;
  AcDbObjectPointer<RvDbSubassembly> subassembly(record->subassemblyId, AcDb::kForRead);
  if (subassembly.openStatus() != Acad::eOk) return;
  record->dimension = record->kind->dim_gripDimensionFunc(subassembly->appliedSubassembly(), &record->grip, entityId,
                                                          dimData, dim_setDimValueFunc, viewUnitSize, record,
                                                          RvCrCalculatedState::kModeAssembly);
}

AcGeVector3d RvDbSubassembly::dim_setDimValueFunc(AcDbDimData* dimData, AcDbEntity* entity, double value,
                                                  const AcGeVector3d& offset) {
  auto* subassembly = RvDbSubassembly::cast(entity);
  auto* record = dimData != nullptr ? static_cast<GripAppData*>(dimData->appData()) : nullptr;
  if (subassembly == nullptr || record == nullptr || record->type != kGripKind || record->kind == nullptr)
    return offset;
  // A value typed into the dimension of a kind's grip goes to the kind, which works on the applied
  // subassembly; the recalculation then brings the elements into line with it. The offset is
  // returned unchanged.
  record->kind->dim_setDimValueFunc(subassembly->appliedSubassembly(), &record->grip, value, offset,
                                    RvCrCalculatedState::kModeAssembly);
  subassembly->calculate();
  subassembly->setGripPointModified(true);
  return offset;
}

// Applies the offset to each record it is given and recalculates once at the end, not once per
// grip. An offset of zero length is dropped early and does not mark the grips as modified.
Acad::ErrorStatus RvDbSubassembly::subMoveGripPointsAt(const AcDbVoidPtrArray& appData, const AcGeVector3d& offset,
                                                       int flags) {
  assertWriteEnabled();
  if (offset.length() == 0.0) return Acad::eOk;
  bool moved = false;
  for (void* item : appData) {
    auto* record = static_cast<GripAppData*>(item);
    if (record == nullptr) continue;
    if (record->type == kGripPosition) {
      // Moving the position grip changes the shift, not mPosition, which calculate() derives again
      // from it. A shift of (1, 0) dragged by (0.5, -0.2, 0) becomes (1.5, -0.2); the z part is
      // ignored.
      mLink.shift += AcGeVector2d(offset.x, offset.y);
      moved = true;
      if (record->dimension != nullptr) record->dimension->setDimensionText(shiftText(mLink.shift));
      continue;
    }
    RvCrSubassembly* kind = subassemblyBaseClass();
    if (record->type != kGripKind || kind == nullptr) continue;
    if (kind->moveGripPointAt(*mApplied, record->grip, offset, flags, RvCrCalculatedState::kModeAssembly) == Acad::eOk)
      moved = true;
    if (record->dimension != nullptr)
      kind->dim_changeText(mApplied.get(), &record->grip, record->dimension, RvCrCalculatedState::kModeAssembly);
  }
  if (moved) calculate();
  // An object that is not in a database, such as a temporary copy made for dragging, has a null id
  // and is not marked.
  if (!objectId().isNull()) mGripModified = true;
  return Acad::eOk;
}

void RvDbSubassembly::clearGripRecords() const { mGripRecords.clear(); }

// The grips hold plain pointers to the records, so these are freed only on the notice that the
// grips are being deleted, not on other status changes.
void RvDbSubassembly::subGripStatus(AcDb::GripStat status) {
  if (status == AcDb::kGripsToBeDeleted) clearGripRecords();
}
