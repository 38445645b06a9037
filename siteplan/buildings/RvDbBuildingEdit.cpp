// How the building is edited: its grips with their tooltips and glyphs and what dragging them does, its
// snaps, extents, transformation, copies and explode, and the curve protocol answered by the working
// polygon (the wall line's centre line), whose offsets and pieces become new buildings.
#include <cmath>
#include <memory>

#include "RvDbBuilding.h"
#include "acgi.h"
#include "dbgrip.h"
#include "rvbsServices.h"
#include "rvgripedit.h"
#include "rvobServices.h"
#include "rvutSymbolTables.h"

namespace {

using EditWorkPoly = std::unique_ptr<AcDbPolyline>;

// The one status that the offset and split methods here give when they refuse a request, whatever
// the reason.
constexpr auto kBuildingRefused = static_cast<Acad::ErrorStatus>(1);
// Segment-middle grips come with hosts of a later generation than this.
constexpr int kSegmentGripsPlatform = 10;
// Line thickness set before a grip glyph is drawn, whatever its shape.
constexpr double kGripThickness = 3.0;
// Glyphs of the kernel's grip shapes.
constexpr int kGlyphSquare = 0;
constexpr int kGlyphArc = 1;
constexpr int kGlyphSegment = 11;

// Tooltip text for a grip record. A kind that is not listed gets the text of an opening.
const ACHAR* gripText(int kind) {
  switch (kind) {
    case RvDbBuilding::GripRecord::kVertex: return u"Вершина";
    // The first letter is the Latin capital C, as the product has always shown it.
    case RvDbBuilding::GripRecord::kArcMiddle: return u"Cередина дуги";
    case RvDbBuilding::GripRecord::kSegmentMiddle: return u"Середина сегмента";
    default: return u"Проем";
  }
}

// Frees curves that the host's offset and split calls left to the caller. Curves that are to live
// on must be copied out first.
void deleteEditCurves(AcDbVoidPtrArray& curves) {
  for (void* curve : curves) delete static_cast<AcRxObject*>(curve);
  curves.setLogicalLength(0);
}

AcGePoint3d atElevation(AcGePoint3d point, double elevation) {
  point.z = elevation;
  return point;
}

}  // namespace

// ---- Grips ----

Acad::ErrorStatus RvDbBuilding::subGetGripPoints(AcDbGripDataPtrArray& grips, double /*curViewUnitSize*/,
                                                 int /*gripSize*/, const AcGeVector3d& /*curViewDir*/,
                                                 int /*bitflags*/) const {
  // Makes one grip with an attached record for each handle, first along the outline and then for
  // the openings. The records carry what the static tooltip and glyph callbacks need, because
  // those get no building to ask.
  assertReadEnabled();
  const EditWorkPoly work(GetWorkPoly());
  grips.setLogicalLength(0);
  // The id later comes back as an index into the outline's own grip points followed by the
  // openings, see subMoveGripPointsAt. The grips must therefore be created in that order.
  int nextId = 0;
  const auto addGrip = [&](int kind, int index, const AcGePoint3d& at, const AcGeVector2d& direction) {
    // The building owns the record through mGripRecords and the grip merely points to it. It has
    // to stay alive until subGripStatus reports that the grips are to be deleted.
    auto* record = new GripRecord;
    record->kind = kind;
    record->id = nextId++;
    record->index = index;
    record->direction = direction;
    record->text = gripText(kind);
    auto* grip = new AcDbGripData(atElevation(at, mHouseElevation), record);
    grip->setToolTipFunc(grip_toolTipFunc);
    grip->setWorldDraw(grip_worldDraw);
    grips.append(grip);
    mGripRecords.append(record);
  };
  // Vertex and middle grips sit on the outline that the user edits, while the openings further
  // down are placed on the working polygon.
  const unsigned int n = mOutline.numVerts();
  const bool closed = mOutline.isClosed();
  const bool segmentGrips = rvbsPlatformVersion() > kSegmentGripsPlatform;
  for (unsigned int k = 0; k < n; ++k) {
    AcGePoint3d vertex, middle;
    mOutline.getPointAtParam(k, vertex);
    const AcDbPolyline::SegType kind = mOutline.segType(k);
    if (kind == AcDbPolyline::kArc) {
      // The start vertex of an arc carries no segment number, except at the last vertex. With 4
      // vertices that one gets 3 in a closed outline and 2, the segment before it, in an open one.
      const int index = k + 1 == n ? (closed ? static_cast<int>(k) : static_cast<int>(k) - 1) : -1;
      addGrip(GripRecord::kVertex, index, vertex, AcGeVector2d(0.0, 0.0));
      // A segment spans one unit of parameter, so adding a half gives its middle, also on an arc.
      mOutline.getPointAtParam(k + 0.5, middle);
      addGrip(GripRecord::kArcMiddle, static_cast<int>(k), middle, AcGeVector2d(0.0, 0.0));
    } else if (kind == AcDbPolyline::kLine) {
      addGrip(GripRecord::kVertex, static_cast<int>(k), vertex, AcGeVector2d(0.0, 0.0));
      // The last vertex of an open outline starts no segment and so has no middle to offer.
      if (segmentGrips && (k + 1 < n || closed)) {
        AcGePoint3d next;
        mOutline.getPointAt(k + 1 < n ? k + 1 : 0, next);
        mOutline.getPointAtParam(k + 0.5, middle);
        // The segment's direction goes into the record so that grip_worldDraw can turn the glyph
        // along the wall.
        addGrip(GripRecord::kSegmentMiddle, static_cast<int>(k), middle,
                AcGeVector2d(next.x - vertex.x, next.y - vertex.y));
      }
    } else {
      // A segment that is neither a line nor an arc, such as one of zero length, still gets a grip
      // at its vertex.
      addGrip(GripRecord::kVertex, static_cast<int>(k), vertex, AcGeVector2d(0.0, 0.0));
    }
  }
  for (const Aperture& opening : mApertures) {
    AcGePoint3d nearest, a, b;
    double d = 0.0, bulge = 0.0;
    if (work->getClosestPointTo(opening.insertPoint, nearest) != Acad::eOk) continue;
    const int segment = std::isfinite(opening.param) ? static_cast<int>(std::floor(opening.param)) : 0;
    // One drawing unit beside the wall, on the side away from an arc's centre.
    if (work->getDistAtParam(opening.param, d) == Acad::eOk &&
        work->getPointAtDist(d - opening.width / 2, a) == Acad::eOk &&
        work->getPointAtDist(d + opening.width / 2, b) == Acad::eOk) {
      AcGeVector3d along = b - a;
      along.z = 0.0;
      if (!along.isZeroLength()) {
        // Left of the wall's direction by default. A positive bulge turns anticlockwise and has
        // its centre on the left, so the side is flipped. For a wall running along +X at y = 0 the
        // grip lands at y = 1, or at y = -1 with a positive bulge.
        AcGeVector3d side(-along.y, along.x, 0.0);
        side.normalize();
        if (segment >= 0 && mOutline.getBulgeAt(static_cast<unsigned int>(segment), bulge) == Acad::eOk && bulge > 0.0)
          side = -side;
        nearest += side;
      }
    }
    addGrip(GripRecord::kOpening, segment, nearest, AcGeVector2d(0.0, 0.0));
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbBuilding::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                                 AcDbIntArray& geomIds) const {
  assertReadEnabled();
  AcGePoint3dArray outlinePoints;
  // The outline's points go into an array of their own so that they can be raised to the house
  // elevation before they are passed on. The opening points have to follow them, because moving a
  // grip tells the two apart by index.
  mOutline.getGripPoints(outlinePoints, osnapModes, geomIds);
  for (const AcGePoint3d& p : outlinePoints) gripPoints.append(atElevation(p, mHouseElevation));
  const EditWorkPoly work(GetWorkPoly());
  for (const Aperture& opening : mApertures) {
    AcGePoint3d nearest;
    if (work->getClosestPointTo(opening.insertPoint, nearest) == Acad::eOk)
      gripPoints.append(atElevation(nearest, mHouseElevation));
  }
  return Acad::eOk;
}

const ACHAR* RvDbBuilding::grip_toolTipFunc(AcDbGripData* grip) {
  const auto* record = grip != nullptr ? static_cast<const GripRecord*>(grip->appData()) : nullptr;
  // A grip without a record still answers with a valid string and not with a null pointer.
  return record != nullptr ? static_cast<const ACHAR*>(record->text) : u"";
}

bool RvDbBuilding::grip_worldDraw(AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entityId,
                                  AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize) {
  const auto* record = grip != nullptr ? static_cast<const GripRecord*>(grip->appData()) : nullptr;
  if (record == nullptr || worldDraw == nullptr) return true;
  AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
  traits.setFillType(kAcGiFillAlways);
  traits.setThickness(kGripThickness);
  // The colour follows the state in which the grip is being drawn, which the draw type tells.
  traits.setColor(rvGripColorIndex(type));
  // Glyphs without a direction of their own are drawn along X; the segment glyph uses the
  // direction kept in its record.
  const AcGeVector2d xAxis(1.0, 0.0);
  switch (record->kind) {
    case GripRecord::kVertex:
    case GripRecord::kOpening:
      rvobGripWorldDraw(kGlyphSquare, grip, worldDraw, entityId, type, imageGripPoint, gripSize, xAxis);
      break;
    case GripRecord::kArcMiddle:
      rvobGripWorldDraw(kGlyphArc, grip, worldDraw, entityId, type, imageGripPoint, gripSize, xAxis);
      break;
    case GripRecord::kSegmentMiddle:
      rvobGripWorldDraw(kGlyphSegment, grip, worldDraw, entityId, type, imageGripPoint, gripSize, record->direction);
      break;
    default: break;
  }
  return true;
}

void RvDbBuilding::subGripStatus(AcDb::GripStat status) {
  // The other states leave the records alone, since the grips on screen still point to them.
  if (status != AcDb::kGripsToBeDeleted) return;
  for (GripRecord* record : mGripRecords) delete record;
  mGripRecords.setLogicalLength(0);
}

// Splits the indices by the number of grip points the outline has now. With 4 of them, 0 to 3 move
// the outline and 5 moves the opening numbered 1. Negative indices are ignored.
Acad::ErrorStatus RvDbBuilding::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  AcGePoint3dArray points;
  AcDbIntArray modes, ids;
  mOutline.getGripPoints(points, modes, ids);
  const int n = points.length();
  AcDbIntArray outlineGrips, openingGrips;
  for (int index : indices) {
    if (index < 0) continue;
    if (index < n) outlineGrips.append(index);
    else openingGrips.append(index - n);
  }
  if (!outlineGrips.isEmpty()) {
    // An outline change that would make an opening invalid is refused: the outline stays as it was.
    AcDbPolyline before;
    before.copyFrom(&mOutline);
    // The outline's grips are moved in one call, so the openings are tested against the finished
    // shape and not against a half-moved one.
    mOutline.moveGripPointsAt(outlineGrips, offset);
    if (TestAppertureAfterMove() == 0) mOutline.copyFrom(&before);
  }
  // Openings come after the outline, so they are moved along the wall as it stands once the
  // outline change has been accepted or undone.
  for (int opening : openingGrips) MoveAperture(opening, offset);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbBuilding::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                    int /*bitflags*/) {
  AcDbIntArray indices;
  // The records are translated into plain indices so that both overloads share one path. Entries
  // without a record are passed over.
  for (void* data : gripAppData)
    if (const auto* record = static_cast<const GripRecord*>(data)) indices.append(record->id);
  return subMoveGripPointsAt(indices, offset);
}

// ---- Snaps, extents, transformation ----

Acad::ErrorStatus RvDbBuilding::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker /*gsSelectionMark*/,
                                                  const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                  const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                  AcDbIntArray& geomIds) const {
  assertReadEnabled();
  const EditWorkPoly work(GetWorkPoly());
  // The polyline expects the number of the segment, counted from 1, as its marker. A nearest point
  // at parameter 2.4 lies on segment 2 and gives marker 3. When no parameter can be found, the
  // first segment is named.
  const auto markerNear = [&pickPoint](const AcDbCurve& curve) -> Adesk::GsMarker {
    AcGePoint3d nearest;
    double t = 0.0;
    if (curve.getClosestPointTo(pickPoint, nearest) != Acad::eOk || curve.getParamAtPoint(nearest, t) != Acad::eOk ||
        !std::isfinite(t))
      return 1;
    return static_cast<Adesk::GsMarker>(std::floor(t)) + 1;
  };
  // The marker found on the working polygon also serves the outline and the blind-area line, which
  // are offsets of one another and are taken to number their segments alike.
  const Adesk::GsMarker wallMarker = markerNear(*work);
  mOutline.getOsnapPoints(osnapMode, wallMarker, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
  const Acad::ErrorStatus es =
      mOtmostkaOutline.getOsnapPoints(osnapMode, wallMarker, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
  // A porch is a separate polyline with segments of its own, so its marker is worked out afresh.
  for (const AcDbPolyline* porch : mPorchOutlines)
    porch->getOsnapPoints(osnapMode, markerNear(*porch), pickPoint, lastPoint, viewXform, snapPoints, geomIds);
  return es;
}

Acad::ErrorStatus RvDbBuilding::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  AcDbExtents wall;
  if (const Acad::ErrorStatus es = mOutline.getGeomExtents(wall); es != Acad::eOk) return es;
  extents = wall;
  // A blind area not drawn yet (a new building) has no line: the outline's box answers.
  if (!mShowOtmostka || mOtmostkaOutline.numVerts() == 0) return Acad::eOk;
  AcDbExtents blind;
  if (const Acad::ErrorStatus es = mOtmostkaOutline.getGeomExtents(blind); es != Acad::eOk) return es;
  // The blind area's box replaces the wall's when its lower left corner lies further out on both
  // axes. With the wall starting at (0, 0), a blind area from (-1, -1) answers for the building,
  // and one inside from (1, 1) does not.
  if (blind.minPoint().x < wall.minPoint().x && blind.minPoint().y < wall.minPoint().y) extents = blind;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbBuilding::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  // The insertion points are moved together with the outline. The parameters stay, because they
  // say where on the wall an opening sits and not where it lies in the drawing.
  for (Aperture& opening : mApertures) opening.insertPoint.transformBy(xform);
  return mOutline.transformBy(xform);
}

// ---- Copies and explode ----

AcRxObject* RvDbBuilding::clone() const {
  assertReadEnabled();
  // The base class makes the object and the building's own data is then carried over by hand. A
  // field added to the class has to be added here too if copies are to keep it.
  AcRxObject* made = RvDbCurve::clone();
  auto* copy = RvDbBuilding::cast(made);
  if (copy == nullptr) return made;
  copy->mApertures = mApertures;
  copy->mPorchColorTexts.Copy(mPorchColorTexts);
  copy->mRiskColorTexts.Copy(mRiskColorTexts);
  // The copy's list is emptied before the clones go in, so it ends up with exactly the source's
  // pieces, and in the same order, on which the last-piece mode of subExplode depends.
  copy->deleteDrawnPieces();
  for (const AcDbEntity* piece : mDrawnPieces) {
    if (auto* kept = AcDbEntity::cast(piece->clone())) copy->mDrawnPieces.append(kept);
  }
  copy->mHouseWidth = mHouseWidth;
  copy->mHouseColor = mHouseColor;
  // The qualified call runs the base entity's version and bypasses an override further down the
  // class hierarchy.
  copy->AcDbEntity::setColor(mHouseColor, Adesk::kTrue);
  copy->setHouseType(mHouseType);
  copy->mHouseElevation = mHouseElevation;
  copy->mJustLine = mJustLine;
  copy->mBuildingLinetypeId = mBuildingLinetypeId;
  copy->mOtmostkaColor = mOtmostkaColor;
  copy->mOtmostkaType = mOtmostkaType;
  copy->mShowOtmostka = mShowOtmostka;
  copy->mOtmostkaWidth = mOtmostkaWidth;
  copy->mOtmostkaOutline.copyFrom(&mOtmostkaOutline);
  copyPorchOutlinesInto(*copy);
  copy->mVis3d = mVis3d;
  copy->mFloorHeight = mFloorHeight;
  copy->mFloorNum = mFloorNum;
  copy->mDrawRoof = mDrawRoof;
  copy->mRoofColor = mRoofColor;
  copy->mOutline.copyFrom(&mOutline);
  return copy;
}

void RvDbBuilding::copyPorchOutlinesInto(RvDbBuilding& target) const {
  // The target must be a different building: given itself, it would delete the very outlines it is
  // about to copy. The new polylines belong to the target.
  for (AcDbPolyline* porch : target.mPorchOutlines) delete porch;
  target.mPorchOutlines.setLogicalLength(0);
  for (const AcDbPolyline* porch : mPorchOutlines) {
    auto* kept = new AcDbPolyline;
    kept->copyFrom(porch);
    target.mPorchOutlines.append(kept);
  }
}

Acad::ErrorStatus RvDbBuilding::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  // After getPlane has been called, the next explode yields a clone of the last drawn piece alone.
  // The flag is lowered at once, so the explode after that is a full one again.
  if (mExplodeLastOnly && !mDrawnPieces.isEmpty()) {
    entitySet.append(mDrawnPieces.last()->clone());
    mExplodeLastOnly = false;
    return Acad::eOk;
  }
  entitySet.setLogicalLength(0);
  // The pieces themselves are handed over, not copies, and the caller owns them from here on. The
  // list must therefore be emptied, or the next drawing would delete them again. Until that
  // drawing a further explode finds nothing.
  for (AcDbEntity* piece : mDrawnPieces) entitySet.append(piece);
  mDrawnPieces.setLogicalLength(0);
  return Acad::eOk;
}

// ---- Curve protocol ----

#define RV_BUILDING_WORK_QUERY(signature, call)     \
  Acad::ErrorStatus RvDbBuilding::signature const { \
    assertReadEnabled();                            \
    const EditWorkPoly work(GetWorkPoly());         \
    return work->call;                              \
  }

// These queries answer from a working polygon built for the call and released at its end.
// Parameters and distances thus refer to the wall's centre line, the same curve on which the
// openings' parameters are measured, and not to the stored outline.
RV_BUILDING_WORK_QUERY(getStartParam(double& param), getStartParam(param))
RV_BUILDING_WORK_QUERY(getEndParam(double& param), getEndParam(param))
RV_BUILDING_WORK_QUERY(getStartPoint(AcGePoint3d& point), getStartPoint(point))
RV_BUILDING_WORK_QUERY(getEndPoint(AcGePoint3d& point), getEndPoint(point))
RV_BUILDING_WORK_QUERY(getPointAtParam(double param, AcGePoint3d& point), getPointAtParam(param, point))
RV_BUILDING_WORK_QUERY(getParamAtPoint(const AcGePoint3d& point, double& param), getParamAtPoint(point, param))
RV_BUILDING_WORK_QUERY(getDistAtParam(double param, double& dist), getDistAtParam(param, dist))
RV_BUILDING_WORK_QUERY(getParamAtDist(double dist, double& param), getParamAtDist(dist, param))
RV_BUILDING_WORK_QUERY(getDistAtPoint(const AcGePoint3d& point, double& dist), getDistAtPoint(point, dist))
RV_BUILDING_WORK_QUERY(getPointAtDist(double dist, AcGePoint3d& point), getPointAtDist(dist, point))
RV_BUILDING_WORK_QUERY(getFirstDeriv(double param, AcGeVector3d& firstDeriv), getFirstDeriv(param, firstDeriv))
RV_BUILDING_WORK_QUERY(getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv),
                       getFirstDeriv(point, firstDeriv))
RV_BUILDING_WORK_QUERY(getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                         Adesk::Boolean extend),
                       getClosestPointTo(givenPoint, pointOnCurve, extend))
RV_BUILDING_WORK_QUERY(getClosestPointTo(const AcGePoint3d& givenPoint, const AcGeVector3d& direction,
                                         AcGePoint3d& pointOnCurve, Adesk::Boolean extend),
                       getClosestPointTo(givenPoint, direction, pointOnCurve, extend))
RV_BUILDING_WORK_QUERY(getArea(double& area), getArea(area))
RV_BUILDING_WORK_QUERY(subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, AcGePoint3dArray& points,
                                        Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker),
                       intersectWith(pEnt, intType, points, thisGsMarker, otherGsMarker))
RV_BUILDING_WORK_QUERY(subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, const AcGePlane& projPlane,
                                        AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                        Adesk::GsMarker otherGsMarker),
                       intersectWith(pEnt, intType, projPlane, points, thisGsMarker, otherGsMarker))

#undef RV_BUILDING_WORK_QUERY

Acad::ErrorStatus RvDbBuilding::getPlane(AcGePlane& plane, AcDb::Planarity& type) const {
  assertReadEnabled();
  const EditWorkPoly work(GetWorkPoly());
  // Being asked for the plane also arms the last-piece mode of subExplode, so this query has a
  // side effect although it is const.
  mExplodeLastOnly = true;
  return work->getPlane(plane, type);
}

// ---- Offsets and splits ----

RvDbBuilding* RvDbBuilding::newBuildingAlong(const AcDbCurve& workCurve) const {
  // Makes a building with this one's settings but no openings, which the callers add. The result
  // belongs to the caller. Null is returned if the curve is not a polyline or cannot be set back.
  const AcDbPolyline* along = AcDbPolyline::cast(&workCurve);
  if (along == nullptr) return nullptr;
  // The outline whose working polygon is the curve: the curve set back by the wall's justification.
  AcDbPolyline outline;
  outline.copyFrom(along);
  // With justification 1 or a zero wall width the outline is the centre line already, and the
  // curve is used as it is.
  if (mJustLine != 1 && mHouseWidth != 0.0) {
    const double half = rvobGetOutputScale(rvdbGetDb()) * mHouseWidth * 0.5;
    AcDbVoidPtrArray back;
    // For scale 1 and a wall 0.4 wide the curve is shifted by 0.2 for justification 0 and by -0.2
    // otherwise. Without this step the new building's own working polygon would be half a wall
    // away from the curve requested.
    const bool ok = along->getOffsetCurves(mJustLine == 0 ? half : -half, back) == Acad::eOk && !back.isEmpty();
    const AcDbPolyline* first = ok ? AcDbPolyline::cast(static_cast<AcRxObject*>(back[0])) : nullptr;
    if (first != nullptr) outline.copyFrom(first);
    deleteEditCurves(back);
    if (first == nullptr) return nullptr;
  }
  // The smart pointer holds the building while its settings are made and gives it up at the
  // return.
  auto building = std::make_unique<RvDbBuilding>();
  building->setLinetypeScale(linetypeScale());
  building->setPolyline(outline);
  building->setHouseWidth(mHouseWidth);
  building->setHouseColor(mHouseColor);
  building->setHouseType(mHouseType);
  building->setHouseElevation(mHouseElevation);
  building->setJustLine(mJustLine);
  building->setOtmostkaColor(mOtmostkaColor);
  building->setOtmostkaType(mOtmostkaType);
  building->setShowOtmostka(mShowOtmostka ? 1 : 0);
  building->setOtmostkaWidth(mOtmostkaWidth);
  // These are still the source's porches. The new building replaces them with its own when it is
  // first drawn.
  copyPorchOutlinesInto(*building);
  building->set3dVis(mVis3d ? 1 : 0);
  building->setFloorHeight(mFloorHeight);
  building->setFloorNum(mFloorNum);
  building->setDrawRoof(mDrawRoof ? 1 : 0);
  building->setRoofColor(mRoofColor);
  return building.release();
}

void RvDbBuilding::copyApertureInto(RvDbBuilding& target, int i) const {
  // The opening and its two colour texts live in parallel arrays matched by index. A missing text
  // is filled with an empty one, so that the three additions stay in step.
  target.mApertures.append(mApertures[i]);
  target.mPorchColorTexts.Add(i < mPorchColorTexts.GetSize() ? mPorchColorTexts[i] : CString());
  target.mRiskColorTexts.Add(i < mRiskColorTexts.GetSize() ? mRiskColorTexts[i] : CString());
}

Acad::ErrorStatus RvDbBuilding::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  assertReadEnabled();
  // An offset of zero would lay a second building exactly over this one.
  if (offsetDist == 0.0) return kBuildingRefused;
  const EditWorkPoly work(GetWorkPoly());
  AcDbVoidPtrArray curves;
  // An offset that falls apart into several curves is refused as a whole, because the openings
  // could not be assigned to one of them by parameter.
  if (work->getOffsetCurves(offsetDist, curves) != Acad::eOk || curves.length() != 1) {
    deleteEditCurves(curves);
    return kBuildingRefused;
  }
  return appendOffsetBuilding(curves, offsetCurves);
}

// Takes over the host's curves and frees them on success and on failure. The building has to be
// made first, since it reads the first curve. The array must hold at least one entry.
Acad::ErrorStatus RvDbBuilding::appendOffsetBuilding(AcDbVoidPtrArray& hostCurves, AcDbVoidPtrArray& out) const {
  const auto* curve = AcDbCurve::cast(static_cast<AcRxObject*>(hostCurves[0]));
  RvDbBuilding* building = curve != nullptr ? newBuildingAlong(*curve) : nullptr;
  deleteEditCurves(hostCurves);
  if (building == nullptr) return kBuildingRefused;
  for (int i = 0; i < mApertures.length(); ++i) copyApertureInto(*building, i);
  const EditWorkPoly moved(building->GetWorkPoly());
  // The parameters are kept and the points found anew on the moved wall. An opening at 2.5 stays
  // halfway along segment 2, however long that segment has become.
  for (Aperture& opening : building->mApertures) moved->getPointAtParam(opening.param, opening.insertPoint);
  out.append(building);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbBuilding::getOffsetCurvesGivenPlaneNormal(const AcGeVector3d& normal, double offsetDist,
                                                                AcDbVoidPtrArray& offsetCurves) const {
  assertReadEnabled();
  if (offsetDist == 0.0) return kBuildingRefused;
  const EditWorkPoly work(GetWorkPoly());
  AcDbVoidPtrArray curves;
  // Unlike getOffsetCurves, this one accepts several curves.
  if (work->getOffsetCurvesGivenPlaneNormal(normal, offsetDist, curves) != Acad::eOk || curves.isEmpty()) {
    deleteEditCurves(curves);
    return kBuildingRefused;
  }
  // The first curve serves; the others are dropped.
  return appendOffsetBuilding(curves, offsetCurves);
}

namespace {

// Buildings along the pieces, each with the openings strictly inside its piece, every opening at the
// parameter of its old point on the new building's working polygon.
struct RvCvBuildingSplit {
  // The splitting itself comes in as a callable. The two function pointers take lambdas written
  // inside a member of the building, which may use its non-public members where this helper may
  // not.
  template <class Split>
  static Acad::ErrorStatus run(const RvDbBuilding& building, const AcDbPolyline& work, Split&& split,
                               AcDbVoidPtrArray& out, RvDbBuilding* (*along)(const RvDbBuilding&, const AcDbCurve&),
                               void (*take)(const RvDbBuilding&, RvDbBuilding&, int, const AcGePoint3d&)) {
    AcDbVoidPtrArray pieces;
    if (split(pieces) != Acad::eOk || pieces.isEmpty()) {
      deleteEditCurves(pieces);
      return kBuildingRefused;
    }
    double endParam = 0.0;
    // Needed below for a closed polygon, where the start point stands for both the first and the
    // last parameter.
    work.getEndParam(endParam);
    for (void* item : pieces) {
      const auto* piece = AcDbCurve::cast(static_cast<AcRxObject*>(item));
      RvDbBuilding* made = piece != nullptr ? along(building, *piece) : nullptr;
      // A piece from which no building can be made is left out, and the remaining ones are still
      // turned into buildings.
      if (made == nullptr) continue;
      AcGePoint3d start, end;
      double a = 0.0, b = 0.0;
      piece->getStartPoint(start);
      piece->getEndPoint(end);
      work.getParamAtPoint(start, a);
      // On a closed square the piece from vertex 3 back to the start reads a = 3 and b = 0.
      // Raising b to the end parameter 4 lets an opening at 3.5 be found in it.
      work.getParamAtPoint(end, b);
      // The last piece of a closed polygon ends at its start point, whose parameter is the end's.
      if (work.isClosed() && b <= a) b = endParam;
      for (int i = 0; i < building.apertureCount(); ++i) {
        const double t = building.apertureParam(i);
        AcGePoint3d at;
        // Both comparisons are strict, so an opening whose point lies exactly on a cut goes to
        // neither side. For a piece from 1 to 2, an opening at 1.4 is taken and one at 2.0 is not.
        // The point is tested, not the opening's full width.
        if (a < t && t < b && work.getPointAtParam(t, at) == Acad::eOk) take(building, *made, i, at);
      }
      out.append(made);
    }
    // The new buildings hold copies of the outline, so the host's pieces can go, including those
    // that gave no building.
    deleteEditCurves(pieces);
    return Acad::eOk;
  }
};

}  // namespace

Acad::ErrorStatus RvDbBuilding::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const {
  assertReadEnabled();
  const EditWorkPoly work(GetWorkPoly());
  return RvCvBuildingSplit::run(
      *this, *work, [&](AcDbVoidPtrArray& pieces) { return work->getSplitCurves(params, pieces); }, curveSegments,
      [](const RvDbBuilding& self, const AcDbCurve& piece) { return self.newBuildingAlong(piece); },
      [](const RvDbBuilding& self, RvDbBuilding& made, int i, const AcGePoint3d& at) {
        // The opening is copied with its old parameter first and then corrected, because the new
        // building counts its parameters from its own start.
        self.copyApertureInto(made, i);
        const EditWorkPoly own(made.GetWorkPoly());
        Aperture& copy = made.mApertures.last();
        AcGePoint3d nearest;
        double t = 0.0;
        // The old point is looked up on the new wall. An opening at 2.5 on a wall cut at vertex 2
        // gets parameter 0.5 on the second piece.
        if (own->getClosestPointTo(at, nearest) == Acad::eOk && own->getParamAtPoint(nearest, t) == Acad::eOk) {
          copy.param = t;
          copy.insertPoint = nearest;
        }
      });
}

Acad::ErrorStatus RvDbBuilding::getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const {
  assertReadEnabled();
  const EditWorkPoly work(GetWorkPoly());
  AcGeDoubleArray params;
  for (const AcGePoint3d& point : points) {
    double t = 0.0;
    // One point off the wall refuses the whole split, before a single building has been made.
    if (work->getParamAtPoint(point, t) != Acad::eOk) return kBuildingRefused;
    params.append(t);
  }
  return getSplitCurves(params, curveSegments);
}

// ---- The offset outline built segment by segment ----

int RvDbBuilding::GetOffsetHousePolyline(const AcDbPolyline& polyline, double distance,
                                         AcDbVoidPtrArray& curves) const {
  // Each segment is offset on its own and joined to the one before where the two meet. The answer
  // is 1 with one polyline that the caller owns, or 0 with an empty array.
  curves.setLogicalLength(0);
  AcDbPolyline s;
  // The work is done on a copy, because a closed polyline gets an extra vertex below and the input
  // must not change.
  s.copyFrom(&polyline);
  if (s.numVerts() < 2) return 0;
  if (s.isClosed()) {
    AcGePoint2d first;
    s.getPointAt(0, first);
    // Repeating the first vertex turns the closing segment into an ordinary one: a square of 4
    // vertices becomes 5, and the loop runs over 4 segments.
    s.addVertexAt(s.numVerts(), first, 0.0);
  }
  // The offset of the segment from vertex j to j + 1 with the bulge of vertex j; null when there is none.
  const auto offsetSegment = [&s, distance](unsigned int j) -> std::unique_ptr<AcDbPolyline> {
    AcGePoint2d a, b;
    double bulge = 0.0;
    s.getPointAt(j, a);
    s.getPointAt(j + 1, b);
    s.getBulgeAt(j, bulge);
    AcDbPolyline piece;
    piece.addVertexAt(0, a, bulge);
    piece.addVertexAt(1, b, 0.0);
    AcDbVoidPtrArray offsets;
    std::unique_ptr<AcDbPolyline> result;
    if (piece.getOffsetCurves(distance, offsets) == Acad::eOk && !offsets.isEmpty()) {
      // A segment may offset to nothing, for example an arc whose radius is smaller than the
      // distance. The result then stays null and the caller gives up.
      if (const auto* made = AcDbPolyline::cast(static_cast<AcRxObject*>(offsets[0]));
          made != nullptr && made->numVerts() >= 2) {
        result = std::make_unique<AcDbPolyline>();
        result->copyFrom(made);
      }
    }
    deleteEditCurves(offsets);
    return result;
  };
  // The last (or first) segment of the result as a polyline of its own.
  const auto resultSegment = [](const AcDbPolyline& result, unsigned int j) {
    AcGePoint2d a, b;
    double bulge = 0.0;
    result.getPointAt(j, a);
    result.getPointAt(j + 1, b);
    result.getBulgeAt(j, bulge);
    auto piece = std::make_unique<AcDbPolyline>();
    piece->addVertexAt(0, a, bulge);
    piece->addVertexAt(1, b, 0.0);
    return piece;
  };
  // Of the crossings (the fallback when none), the one nearest the reference point.
  const auto nearestCrossing = [](const AcGePoint3dArray& crossings, const AcGePoint3d& fallback,
                                  const AcGePoint3d& reference) {
    // Two segments in one straight line have no single crossing. Their offsets already meet end to
    // start, so the fallback point is the right joint.
    if (crossings.isEmpty()) return fallback;
    double best = 1e12;
    AcGePoint3d chosen = fallback;
    for (const AcGePoint3d& p : crossings) {
      // Two arcs, or an arc and a line, can cross twice. The crossing closest to the old corner is
      // the one that keeps the shape.
      const double d = p.distanceTo(reference);
      if (d < best) {
        best = d;
        chosen = p;
      }
    }
    return chosen;
  };
  auto result = std::make_unique<AcDbPolyline>();
  const unsigned int n = s.numVerts();
  for (unsigned int j = 0; j + 1 < n; ++j) {
    const std::unique_ptr<AcDbPolyline> piece = offsetSegment(j);
    if (!piece) return 0;
    AcGePoint2d p0, p1;
    double b0 = 0.0, b1 = 0.0;
    piece->getPointAt(0, p0);
    piece->getPointAt(1, p1);
    piece->getBulgeAt(0, b0);
    piece->getBulgeAt(1, b1);
    if (j == 0) {
      // The first segment enters whole. Its start is corrected after the loop if the outline is
      // closed.
      result->addVertexAt(0, p0, b0);
      result->addVertexAt(1, p1, b1);
      continue;
    }
    const unsigned int last = result->numVerts() - 1;
    const auto previous = resultSegment(*result, last - 1);
    AcGePoint3dArray crossings;
    // Both segments may be extended, because on the outer side of a corner the offsets do not
    // reach each other. Shifted 1 outwards, the lines from (0, -1) to (10, -1) and from (11, 0) to
    // (11, 10) meet at (11, -1).
    if (previous->intersectWith(piece.get(), AcDb::kExtendBoth, crossings) != Acad::eOk) return 0;
    AcGePoint3d lastVertex, firstOfPiece;
    result->getPointAt(last, lastVertex);
    piece->getPointAt(0, firstOfPiece);
    const AcGePoint3d joint = nearestCrossing(crossings, firstOfPiece, lastVertex);
    // The provisional end of the previous segment moves to the joint and the new segment's end is
    // appended. Shifted 1 inwards, the corner at (10, 0) has (10, 1) replaced by (9, 1), followed
    // by (9, 10).
    result->setPointAt(last, AcGePoint2d(joint.x, joint.y));
    // The joint now starts the new segment, so it takes over that segment's bulge.
    result->setBulgeAt(last, b0);
    result->addVertexAt(last + 1, p1, b1);
  }
  if (s.isClosed()) {
    // Counted with the repeated vertex, n - 2 is the segment that leads back to the start: segment
    // 3 for a square with n = 5.
    const std::unique_ptr<AcDbPolyline> closing = offsetSegment(n - 2);
    if (!closing) return 0;
    const auto firstSegment = resultSegment(*result, 0);
    AcGePoint3dArray crossings;
    if (closing->intersectWith(firstSegment.get(), AcDb::kExtendBoth, crossings) != Acad::eOk) return 0;
    AcGePoint3d firstVertex;
    result->getPointAt(0, firstVertex);
    // The start vertex is moved to where the closing segment meets the first one, the corner that
    // the loop could not treat because the last segment did not exist yet.
    const AcGePoint3d joint = nearestCrossing(crossings, firstVertex, firstVertex);
    result->setPointAt(0, AcGePoint2d(joint.x, joint.y));
    // The last vertex is the unjoined end of the closing segment. It must go before the polyline
    // is closed, or a short extra edge would remain at the start: 5 vertices become 4.
    result->removeVertexAt(result->numVerts() - 1);
    result->setClosed(Adesk::kTrue);
  }
  curves.append(result.release());
  return 1;
}
