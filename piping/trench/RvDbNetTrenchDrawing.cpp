// The trench's plan: the outer outline of all its pits and stretches, its drawing by element, the
// subentities the host picks and deletes, and the snaps on the picked element's outline.
#include <cmath>
#include <memory>
#include <vector>

#include "RvDbNetTrench.h"
#include "RvNtTrenchPolylines.h"
#include "RvRsNetTrenchDitch.h"
#include "RvRsNetTrenchSegment.h"
#include "acgi.h"
#include "dbfiler.h"
#include "dbpl.h"
#include "dbsymtb.h"

namespace {

// The colour of a highlighted element.
constexpr Adesk::UInt16 kTrenchHighlightColorIndex = 1;
// The status of a subentity query that cannot name its space.
constexpr Acad::ErrorStatus kTrenchNoSpace = Acad::eInvalidInput;
// The search for the nearest plan piece starts from this distance.
constexpr double kTrenchFarDistance = 1e10;

// Entities the trench made for a while, deleted with the list.
struct TrenchTemporaries {
  std::vector<std::unique_ptr<AcDbPolyline>> list;
  AcDbPolyline* add(AcDbPolyline* polyline) {
    list.emplace_back(polyline);
    return polyline;
  }
};

bool isDrawingMeasure(const AcDbPolyline& piece) {
  for (unsigned int i = 0; i < piece.numVerts(); ++i) {
    AcGePoint2d point;
    piece.getPointAt(i, point);
    if (!rvdbIsMeasure(point.x) || !rvdbIsMeasure(point.y) || point.x == kRvDbNoValue || point.y == kRvDbNoValue)
      return false;
  }
  return true;
}

// Draws the polyline's vertices as one polyline with the colour and marker.
void drawTrenchOutline(AcGiWorldDraw* mode, const AcDbPolyline& outline, const AcCmEntityColor& color,
                       Adesk::GsMarker marker) {
  std::vector<AcGePoint3d> points;
  for (unsigned int i = 0; i < outline.numVerts(); ++i) {
    AcGePoint3d point;
    outline.getPointAt(i, point);
    points.push_back(point);
  }
  if (points.empty()) return;
  mode->subEntityTraits().setTrueColor(color);
  mode->subEntityTraits().setSelectionMarker(marker);
  mode->geometry().polyline(static_cast<Adesk::UInt32>(points.size()), points.data());
}

AcCmEntityColor trenchElementColor(bool highlighted, const RvCmColor& own) {
  if (!highlighted) return own.entityColor();
  AcCmEntityColor color;
  color.setColorIndex(kTrenchHighlightColorIndex);
  return color;
}

// The snaps of the one edge of the outline that starts at the vertex before the point nearest the pick.
Acad::ErrorStatus trenchEdgeSnaps(const AcDbPolyline& outline, AcDb::OsnapMode mode, const AcGePoint3d& pick,
                                  const AcGePoint3d& last, const AcGeMatrix3d& view, AcGePoint3dArray& snaps,
                                  AcDbIntArray& geomIds) {
  AcGePoint3d closest;
  double param = 0.0;
  if (outline.getClosestPointTo(pick, closest, false) != Acad::eOk ||
      outline.getParamAtPoint(closest, param) != Acad::eOk)
    param = 0.0;
  const auto marker = static_cast<Adesk::GsMarker>(std::trunc(param)) + 1;
  return outline.getOsnapPoints(mode, marker, pick, last, view, snaps, geomIds);
}

}  // namespace

void RvDbNetTrench::updateDrawingEntities() {
  assertWriteEnabled();
  if (!mNeedToUpdate) return;
  mNeedToUpdate = false;
  TrenchTemporaries outlines;
  std::vector<AcDbPolyline*> segmentOutlines, ditchOutlines;
  for (const auto& segment : mSegments) segmentOutlines.push_back(outlines.add(segment->upContour()));
  for (const auto& ditch : mDitches) ditchOutlines.push_back(outlines.add(ditch->upContour()));
  for (size_t j = 0; j < mSegments.size(); ++j) {
    RvRsNetTrenchSegment& segment = *mSegments[j];
    TrenchTemporaries pieces;
    if (segmentOutlines[j] != nullptr) rvnttrench::copyPolyline(*segmentOutlines[j], *pieces.add(new AcDbPolyline()));
    // Every piece is replaced by its parts outside each ditch and each other segment in turn.
    const auto cutBy = [&](const AcDbPolyline* outline) {
      if (outline == nullptr) return;
      TrenchTemporaries kept;
      for (const auto& piece : pieces.list) {
        AcArray<void*> parts;
        segment.getPolylinesPartsOutsidePolyline(outline, piece.get(), parts);
        for (void* part : parts) kept.add(static_cast<AcDbPolyline*>(part));
      }
      pieces.list = std::move(kept.list);
    };
    for (const AcDbPolyline* outline : ditchOutlines) cutBy(outline);
    for (size_t k = 0; k < mSegments.size(); ++k)
      if (k != j) cutBy(segmentOutlines[k]);
    // A piece that does not measure the drawing (outlines of damaged records) could not be read back.
    AcArray<void*> entities;
    for (auto& piece : pieces.list)
      if (isDrawingMeasure(*piece)) entities.append(piece.release());
    segment.setDrawingEntities(entities);
  }
}

Adesk::Boolean RvDbNetTrench::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  if (mode == nullptr) return true;
  if (mode->context() != nullptr && mode->context()->isPlotGeneration() && !mDrawOnPlot) return true;
  const auto ditches = static_cast<Adesk::GsMarker>(mDitches.size());
  for (size_t i = 0; i < mDitches.size(); ++i) {
    const RvRsNetTrenchDitch& ditch = *mDitches[i];
    const std::unique_ptr<AcDbPolyline> outline(ditch.upContour());
    const auto marker = static_cast<Adesk::GsMarker>(i) + 1;
    drawTrenchOutline(mode, *outline, trenchElementColor(isMarkerHighlighted(marker), ditch.color()), marker);
  }
  for (size_t j = 0; j < mSegments.size(); ++j) {
    const RvRsNetTrenchSegment& segment = *mSegments[j];
    const auto marker = ditches + static_cast<Adesk::GsMarker>(j) + 1;
    const AcCmEntityColor color = trenchElementColor(isMarkerHighlighted(marker), segment.color());
    AcArray<void*> entities;
    segment.getDrawingEntities(entities);
    for (void* entity : entities)
      if (const AcDbPolyline* piece = AcDbPolyline::cast(static_cast<AcDbEntity*>(entity)))
        drawTrenchOutline(mode, *piece, color, marker);
  }
  return true;
}

Acad::ErrorStatus RvDbNetTrench::subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                                                             const AcGePoint3d&, const AcGeMatrix3d&, int& numPaths,
                                                             AcDbFullSubentPath*& subentPaths, int numInserts,
                                                             AcDbObjectId* entAndInsertStack) const {
  assertReadEnabled();
  numPaths = 0;
  subentPaths = nullptr;
  // A trench picked directly must stand in model or paper space.
  if (numInserts == 0 && entAndInsertStack == nullptr && !ownerId().isNull()) {
    AcDbDatabase* db = database();
    if (db == nullptr) return kTrenchNoSpace;
    const AcDbObjectId modelSpace = db->modelSpaceId(), paperSpace = db->paperSpaceId();
    if (modelSpace.isNull() || paperSpace.isNull()) return kTrenchNoSpace;
    if (ownerId() != modelSpace && ownerId() != paperSpace) return kTrenchNoSpace;
  }
  if (type != AcDb::kClassSubentType) return Acad::eWrongSubentityType;
  subentPaths = new AcDbFullSubentPath[1];
  subentPaths[0] = AcDbFullSubentPath(objectId(), AcDbSubentId(isA(), gsMark));
  numPaths = 1;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbNetTrench::subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                             AcArray<Adesk::GsMarker>& markers) const {
  assertReadEnabled();
  if (path.subentId().type() != AcDb::kClassSubentType) return Acad::eWrongSubentityType;
  markers.append(path.subentId().index());
  return Acad::eOk;
}

Acad::ErrorStatus RvDbNetTrench::subDeleteSubentPaths(const AcDbFullSubentPathArray& paths) {
  assertWriteEnabled();
  const auto ditches = static_cast<Adesk::GsMarker>(mDitches.size());
  const auto segments = static_cast<Adesk::GsMarker>(mSegments.size());
  AcArray<int> ditchNumbers, segmentNumbers;
  for (const AcDbFullSubentPath& path : paths) {
    const Adesk::GsMarker marker = path.subentId().index();
    if (marker >= 1 && marker <= ditches) {
      ditchNumbers.append(mDitches[static_cast<size_t>(marker - 1)]->number());
    } else if (marker > ditches && marker <= ditches + segments) {
      segmentNumbers.append(mSegments[static_cast<size_t>(marker - ditches - 1)]->number());
    }
  }
  for (int number : ditchNumbers) removeDitchByNumber(number);
  for (int number : segmentNumbers) removeSegmentByNumber(number);
  updateDrawingEntities();
  return Acad::eOk;
}

Acad::ErrorStatus RvDbNetTrench::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                   const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                   const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                   AcDbIntArray& geomIds) const {
  assertReadEnabled();
  const auto ditches = static_cast<Adesk::GsMarker>(mDitches.size());
  const auto segments = static_cast<Adesk::GsMarker>(mSegments.size());
  if (gsSelectionMark >= 1 && gsSelectionMark <= ditches) {
    const std::unique_ptr<AcDbPolyline> outline(mDitches[static_cast<size_t>(gsSelectionMark - 1)]->upContour());
    return trenchEdgeSnaps(*outline, osnapMode, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
  }
  if (gsSelectionMark <= ditches || gsSelectionMark > ditches + segments) return Acad::eOk;
  AcArray<void*> entities;
  mSegments[static_cast<size_t>(gsSelectionMark - ditches - 1)]->getDrawingEntities(entities);
  const AcDbPolyline* nearest = nullptr;
  double best = kTrenchFarDistance;
  for (void* entity : entities) {
    const AcDbPolyline* piece = AcDbPolyline::cast(static_cast<AcDbEntity*>(entity));
    AcGePoint3d closest;
    if (piece == nullptr || piece->getClosestPointTo(pickPoint, closest, false) != Acad::eOk) continue;
    const double distance = closest.distanceTo(pickPoint);
    if (distance < best) {
      best = distance;
      nearest = piece;
    }
  }
  if (nearest == nullptr) return Acad::eOk;
  return trenchEdgeSnaps(*nearest, osnapMode, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
}
