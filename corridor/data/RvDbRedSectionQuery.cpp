// Queries of a design section on its computed elements: points by code and side, the placement of
// section coordinates in the drawing, the section line of a set of link codes written into a cross
// section or a polyline, coded points with the link chain cut to one side, the element nearest to a
// pick in a section view, the extents of the points and the surface names of the surface targets.
#include <cmath>

#include "RvCrRedViewFrame.h"
#include "RvDbAlignment.h"
#include "RvDbAssembly.h"
#include "RvDbCrossSection.h"
#include "RvDbEntities.h"
#include "RvDbRedSection.h"
#include "RvDbSampleLine.h"
#include "RvDbSectionView.h"
#include "RvRsCorridorLink.h"
#include "RvRsCorridorPoint.h"
#include "RvRsTarget.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbpl.h"
#include "gemat3d.h"
#include "rvcrRedSectionPoints.h"
#include "rvdbEntities.h"

namespace {

// Start values of the searches for a nearest element.
constexpr double kQueryFarAway = 1e20;
// Two end points of links closer than this (in section units) are one point of a side list.
constexpr double kQuerySamePoint = 1e-7;
// The two marker circles of a coded point in a section view.
constexpr double kQueryOuterCircle = 1.0;
constexpr double kQueryInnerCircle = 0.5;

// Merges a point into a side list ordered by `before` (a point goes before the first listed point it
// does not follow); a point at the same offset and elevation as that one is not added.
template <class Before>
void queryMergeBySide(AcArray<RvRsCorridorPoint*>& list, RvRsCorridorPoint* point, Before before) {
  int at = 0;
  while (at < list.length() && !before(point, list[at])) ++at;
  if (at < list.length() && list[at]->offset() == point->offset() && list[at]->elevation() == point->elevation())
    return;
  list.insertAt(at, point);
}

// The first section view of the sample line of the id, and whether the line opened and has views.
enum class QueryViews { kNoLine, kNoViews, kViews };
QueryViews querySectionViews(const AcDbObjectId& lineId, AcDbObjectIdArray& views) {
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
  if (line.openStatus() != Acad::eOk) return QueryViews::kNoLine;
  line->viewGetObjectIdArray(views, false);
  return views.isEmpty() ? QueryViews::kNoViews : QueryViews::kViews;
}

}  // namespace

void RvDbRedSection::getSortedPointsByPointCode(const CString& code, AcArray<RvRsCorridorPoint*>& left,
                                                AcArray<RvRsCorridorPoint*>& right) const {
  AcArray<CString> codes;
  codes.append(code);
  getSortedPointsByPointCodes(codes, left, right);
}

void RvDbRedSection::getSortedPointsByPointCodes(const AcArray<CString>& codes, AcArray<RvRsCorridorPoint*>& left,
                                                 AcArray<RvRsCorridorPoint*>& right) const {
  assertReadEnabled();
  AcArray<RvRsCorridorPoint*> found;
  appliedAssembly().getPointsWithCodes(codes, found);
  // Both lists run from the outer edge of the section towards the axis.
  for (RvRsCorridorPoint* point : found) {
    if (point->offset() < 0.0) {
      queryMergeBySide(left, point, [](const RvRsCorridorPoint* p, const RvRsCorridorPoint* listed) {
        return listed->offset() >= p->offset();
      });
    } else {
      queryMergeBySide(right, point, [](const RvRsCorridorPoint* p, const RvRsCorridorPoint* listed) {
        return listed->offset() <= p->offset();
      });
    }
  }
}

void RvDbRedSection::getSortedPointsByLinkCode(const CString& code, AcArray<RvRsCorridorPoint*>& left,
                                               AcArray<RvRsCorridorPoint*>& right) const {
  assertReadEnabled();
  AcArray<CString> codes;
  codes.append(code);
  AcArray<RvRsCorridorLink*> links;
  appliedAssembly().getLinksWithCodes(codes, links);
  const auto add = [&](RvRsCorridorPoint* point) {
    if (point == nullptr) return;
    AcArray<RvRsCorridorPoint*>& list = point->offset() < 0.0 ? left : right;
    for (const RvRsCorridorPoint* listed : list) {
      if (listed->asPoint2d().distanceTo(point->asPoint2d()) <= kQuerySamePoint) return;
    }
    list.append(point);
  };
  for (RvRsCorridorLink* link : links) {
    add(link->startPoint());
    add(link->endPoint());
  }
}

bool RvDbRedSection::getTransformMatrix(AcGeMatrix3d& matrix) const {
  assertReadEnabled();
  AcDbObjectPointer<RvDbSampleLine> line(sampleLineId(), AcDb::kForRead);
  if (line.openStatus() != Acad::eOk) return false;
  RvDbAlignment* alignment = line->alignment(AcDb::kForRead);
  if (alignment == nullptr) return false;
  const double station = line->station();
  const AcGeVector2d direction = alignment->direction(station);
  const AcGePoint2d right = alignment->plan().pointLocation(station, 1.0);
  alignment->close();
  line.close();
  // Offsets run across the alignment to the right, elevations upwards, the third axis along the
  // alignment.
  const AcGePoint3d origin = originPoint();
  const AcGeVector3d xAxis(right.x - origin.x, right.y - origin.y, 0.0);
  matrix.setCoordSystem(origin, xAxis, AcGeVector3d::kZAxis, AcGeVector3d(direction.x, direction.y, 0.0));
  return true;
}

void RvDbRedSection::getPoints3DByLinkCodes(const AcArray<CString>& codes, AcArray<AcGePoint3d>& points) {
  assertReadEnabled();
  AcArray<RvRsCorridorLink*> links;
  appliedAssembly().getLinksWithCodes(codes, links);
  const AcArray<AcGePoint2d> sorted = rvcrRedLinkEndsByOffset(links);
  AcGeMatrix3d matrix;
  if (!getTransformMatrix(matrix)) return;
  points.setLogicalLength(0);
  for (const AcGePoint2d& at : sorted) points.append(AcGePoint3d(at.x, at.y, 0.0).transformBy(matrix));
}

namespace {

// The section line of the link codes as (offset, relative elevation): the link ends by offset, or the
// link chain of the upper or lower envelope without repeated points.
AcArray<AcGePoint2d> querySectionLine(const RvDbRedSection& section, const AcArray<CString>& codes,
                                      RvCr::SurfaceCreateAdiitionalCondition condition) {
  if (condition != RvCr::kConditionUpper && condition != RvCr::kConditionLower) {
    AcArray<RvRsCorridorLink*> links;
    section.appliedAssembly().getLinksWithCodes(codes, links);
    return rvcrRedLinkEndsByOffset(links);
  }
  // The chain's copies and the points made for them are this function's.
  RvCrOwnedList<RvRsCorridorLink> chain;
  RvCrOwnedList<RvRsCorridorPoint> chainPoints;
  section.getSortedPointsByLinkCode2(codes, chain.items(), chainPoints.items(),
                                     condition == RvCr::kConditionUpper ? 1 : 0);
  AcArray<AcGePoint2d> line;
  const auto add = [&](const RvRsCorridorPoint* point) {
    if (!line.isEmpty() && line.last().isEqualTo(point->asPoint2d())) return;
    line.append(point->asPoint2d());
  };
  for (const RvRsCorridorLink* link : chain) {
    add(link->startPoint());
    add(link->endPoint());
  }
  return line;
}

}  // namespace

bool RvDbRedSection::transformToSurfaceByLinkCodes(RvDbCrossSection* section, const AcArray<CString>& codes,
                                                   RvCr::SurfaceCreateAdiitionalCondition condition,
                                                   bool removeExisting) {
  assertReadEnabled();
  if (section == nullptr) return true;
  const AcArray<AcGePoint2d> line = querySectionLine(*this, codes, condition);
  const double origin = originPoint().z;
  if (removeExisting) section->pointRemoveAll();
  for (const AcGePoint2d& at : line) section->pointAppend(at.x, origin + at.y);
  return true;
}

bool RvDbRedSection::drawTransformationToSurfaceByLinkCodes(const AcArray<CString>& codes, AcDbPolyline* polyline,
                                                            RvCr::SurfaceCreateAdiitionalCondition condition) {
  assertReadEnabled();
  AcDbObjectIdArray views;
  if (querySectionViews(sampleLineId(), views) != QueryViews::kViews) return false;
  {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId(), AcDb::kForRead);
    if (assembly.openStatus() != Acad::eOk) return true;
  }
  RvCrRedViewFrame frame;
  if (polyline == nullptr || !frame.read(views[0], originPoint().z)) return true;
  const AcArray<AcGePoint2d> line = querySectionLine(*this, codes, condition);
  polyline->reset(false, 0);
  for (const AcGePoint2d& at : line) polyline->addVertexAt(polyline->numVerts(), frame.toView(at.x, at.y));
  return true;
}

bool RvDbRedSection::drawTransformationToSurfaceByPointCodes(const AcArray<CString>& codes, RvDbEntities* entities) {
  assertReadEnabled();
  AcArray<RvRsCorridorPoint*> found;
  appliedAssembly().getPointsWithCodes(codes, found);
  AcArray<AcGePoint2d> sorted;
  for (const RvRsCorridorPoint* point : found) {
    int at = 0;
    while (at < sorted.length() && sorted[at].x < point->offset()) ++at;
    if (at < sorted.length() && sorted[at].x == point->offset() && sorted[at].y == point->elevation()) continue;
    sorted.insertAt(at, point->asPoint2d());
  }
  AcDbObjectIdArray views;
  if (querySectionViews(sampleLineId(), views) != QueryViews::kViews) return false;
  if (entities != nullptr) entities->clear();
  {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId(), AcDb::kForRead);
    if (assembly.openStatus() != Acad::eOk) return true;
  }
  RvCrRedViewFrame frame;
  if (entities == nullptr || !frame.read(views[0], originPoint().z)) return true;
  for (const AcGePoint2d& at : sorted) {
    const AcGePoint3d centre = frame.toView(at.x, at.y, 0.0);
    entities->append(new AcDbCircle(centre, AcGeVector3d::kZAxis, kQueryOuterCircle));
    entities->append(new AcDbCircle(centre, AcGeVector3d::kZAxis, kQueryInnerCircle));
  }
  return true;
}

void RvDbRedSection::getSortedPointsByPointAndLinkCodes(const AcArray<CString>& pointCodes,
                                                        const AcArray<CString>& linkCodes,
                                                        AcArray<RvRsCorridorPoint*>& points,
                                                        AcArray<RvRsCorridorLink*>& links,
                                                        AcArray<RvRsCorridorPoint*>& newPoints, int upper,
                                                        RvCrSelectedCode::SideType side) const {
  assertReadEnabled();
  getSortedPointsByLinkCode2(linkCodes, links, newPoints, upper);
  AcArray<RvRsCorridorPoint*> coded;
  appliedAssembly().getPointsWithCodes(pointCodes, coded);
  for (const RvRsCorridorPoint* point : coded) {
    const RvRsCorridorLink* span = nullptr;
    for (const RvRsCorridorLink* link : links) {
      if (link->endPoint()->offset() >= point->offset()) {
        span = link;
        break;
      }
    }
    // A point within the chain's span is the chain's business.
    if (span != nullptr && point->offset() >= span->startPoint()->offset()) continue;
    auto* copy = new RvRsCorridorPoint(*point);
    copy->setOwnerDbObject(nullptr);
    copy->setOwnerAppliedSubassembly(nullptr);
    int at = 0;
    while (at < points.length() && points[at]->offset() < copy->offset()) ++at;
    points.insertAt(at, copy);
    newPoints.append(copy);
  }
  if (side == RvCrSelectedCode::kLeftSide) {
    while (!links.isEmpty() && links.last()->startPoint()->offset() > 0.0) {
      delete links.last();
      links.removeLast();
    }
    while (!points.isEmpty() && points.last()->offset() > 0.0) points.removeLast();
  } else if (side == RvCrSelectedCode::kRightSide) {
    while (!links.isEmpty() && links.first()->endPoint()->offset() < 0.0) {
      delete links.first();
      links.removeFirst();
    }
    while (!points.isEmpty() && points.first()->offset() < 0.0) points.removeFirst();
  }
}

void RvDbRedSection::getInformationOfClosestElementTo(AcGiViewportDraw*, const AcGePoint3d& pt,
                                                      RvCr::SubassemblyElementType& type, CString& codes,
                                                      CString& subassemblyName, CString& libraryItemName,
                                                      CString& kindName) {
  assertReadEnabled();
  AcDbObjectIdArray views;
  {
    AcDbObjectPointer<RvDbSampleLine> line(sampleLineId(), AcDb::kForRead);
    if (line.openStatus() != Acad::eOk) return;
    line->viewGetObjectIdArray(views, false);
  }
  if (!rvutIsPlanView(nullptr)) return;
  double best = kQueryFarAway;
  for (const AcDbObjectId& viewId : views) {
    RvCrRedViewFrame frame;
    if (!frame.read(viewId, originPoint().z)) continue;
    // A view whose scales cannot be divided by shows nothing of the section to pick.
    if (!frame.hasUsableScales()) continue;
    // The pick is compared with a copy scaled into the view: the stored points never move.
    RvRsAppliedAssembly scaled(appliedAssembly());
    scaled.transformBy(AcGeMatrix3d::kIdentity, frame.vertical, frame.horizontal);
    mViewScaleHorizontal = frame.horizontal;
    mViewScaleVertical = frame.vertical;
    const AcGePoint2d origin = frame.insertionPoint();
    const AcGePoint2d local(pt.x - origin.x, pt.y - origin.y);
    RvCr::SubassemblyElementType viewType = RvCr::kElementPoint;
    CString viewCodes, viewName, viewLibrary, viewKind;
    double viewBest = kQueryFarAway;
    scaled.getInformationOfClosestElementTo(local, viewType, viewCodes, viewBest, viewName, viewLibrary, viewKind);
    if (!(viewBest < best)) continue;
    best = viewBest;
    type = viewType;
    codes = viewCodes;
    subassemblyName = viewName;
    libraryItemName = viewLibrary;
    kindName = viewKind;
  }
}

void RvDbRedSection::getMinMaxElevations(double& lowest, double& highest) const {
  assertReadEnabled();
  AcArray<RvRsCorridorPoint*> points;
  appliedAssembly().getPoints(points);
  lowest = highest = 0.0;
  if (points.isEmpty()) return;
  lowest = highest = points[0]->elevation();
  for (const RvRsCorridorPoint* point : points) {
    lowest = std::min(lowest, point->elevation());
    highest = std::max(highest, point->elevation());
  }
  lowest += originPoint().z;
  highest += originPoint().z;
}

int RvDbRedSection::getMinMax2DPoints(AcGePoint2d& minPoint, AcGePoint2d& maxPoint) const {
  assertReadEnabled();
  return rvcrRedPointExtents(appliedAssembly(), minPoint, maxPoint);
}

void RvDbRedSection::getSurfaceTargetNames(AcArray<RvTargetSurface>& names) const {
  assertReadEnabled();
  names.setLogicalLength(0);
  AcArray<RvRsTarget*> targets;
  getTargets(targets);
  for (const RvRsTarget* target : targets) {
    if (target == nullptr || target->type() != RvRsTarget::kSurfaceTarget) continue;
    AcArray<RvTargetSurface> surfaces;
    target->getSurfaceNamesArray(surfaces);
    for (const RvTargetSurface& surface : surfaces) {
      bool held = false;
      for (const RvTargetSurface& listed : names) {
        if (listed.fromSurface == surface.fromSurface && listed.name.CompareNoCase(surface.name) == 0) {
          held = true;
          break;
        }
      }
      if (!held) names.append(surface);
    }
  }
}
