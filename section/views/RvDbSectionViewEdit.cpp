// The editing of a section view: the grips of its grid and what moving them changes, its labels and
// intertrack dimensions as subentities with their grips, moves and deletion, object snaps on what the
// last draw recorded, intersections of its snap segments, extents and transformation.
#include <algorithm>
#include <memory>

#include "RvDbCrossSection.h"
#include "RvDbSectionView.h"
#include "RvDbSectionViewLabel.h"
#include "RvGiWorldDraw.h"
#include "RvKernelTypes.h"
#include "RvScGripCallbacks.h"
#include "dbents.h"
#include "dbgrip.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "geblok2d.h"
#include "gelnsg2d.h"
#include "geline2d.h"
#include "plan/RvGeIntersection.h"
#include "rvdbEntities.h"
#include "rvobServices.h"
#include "rvutModule.h"

namespace rvscviewedit {

using Record = RvDbSectionView::GripRecord;

constexpr Adesk::GsMarker kNoMarker = -2147483647 - 1;

// The grip kinds.
enum : int {
  kGripPosition = 0,
  kGripLowerLeft = 1,
  kGripLowerRight = 2,
  kGripUpperLeft = 4,
  kGripUpperRight = 5,
  kGripLabelPoint = 6,
  kGripLabelPointOther = 7,
  kGripGradeStart = 8,
  kGripGradeMiddle = 9,
  kGripGradeEnd = 10,
  kGripIntertrack = 11,
};

bool gripWorldDraw(AcDbGripData* grip, AcGiWorldDraw* draw, const AcDbObjectId& entity,
                   AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize) {
  const auto* record = grip != nullptr ? static_cast<const Record*>(grip->appData()) : nullptr;
  const int glyph = record != nullptr ? RvDbSectionView::gripGlyph(record->kind) : -1;
  if (glyph < 0) return true;
  return rvobGripWorldDraw(glyph, &grip->gripPoint(), draw, entity, static_cast<int>(type), imageGripPoint, gripSize,
                           &AcGeVector2d::kXAxis);
}

AcDbGripData* newGrip(const AcGePoint3d& point, Record* record) {
  return rvscgrip::make(point, record, &gripWorldDraw);
}

AcGePoint3d flat(const AcGePoint2d& point) { return AcGePoint3d(point.x, point.y, 0.0); }
AcGePoint2d plan(const AcGePoint3d& point) { return AcGePoint2d(point.x, point.y); }

}  // namespace rvscviewedit

using namespace rvscviewedit;

int RvDbSectionView::gripGlyph(int kind) {
  switch (kind) {
    case kGripPosition: return RvOb::kGripVertex;
    case kGripLowerLeft: return RvOb::kGripCornerLowerLeft;
    case kGripLowerRight: return RvOb::kGripCornerLowerRight;
    case 3: return RvOb::kGripSize;
    case kGripUpperLeft: return RvOb::kGripCornerUpperLeft;
    case kGripUpperRight: return RvOb::kGripCornerUpperRight;
    case kGripLabelPoint:
    case kGripGradeStart:
    case kGripGradeEnd: return RvOb::kGripMiddle;
    case kGripLabelPointOther:
    case kGripGradeMiddle: return RvOb::kGripArcMiddle;
    case kGripIntertrack: return RvOb::kGripNode;
    default: return -1;
  }
}

Acad::ErrorStatus RvDbSectionView::projectAccess() const {
  if (!hasProject()) return Acad::eOk;
  int state = 0;
  GUID current{};
  rvutGetProjectData(state, current);
  return state == 0 || !(current == projectGUID()) ? Acad::eNotImplementedYet : Acad::eOk;
}

// ---- grid grips ----

Acad::ErrorStatus RvDbSectionView::subGetGripPoints(AcDbGripDataPtrArray& grips, double, int, const AcGeVector3d&,
                                                    int) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = projectAccess(); es != Acad::eOk) return es;
  const struct {
    int kind;
    int anchor;
  } order[] = {
      {kGripPosition, -1}, {kGripLowerLeft, 9}, {kGripUpperLeft, 3}, {kGripLowerRight, 11}, {kGripUpperRight, 5}};
  for (const auto& item : order) {
    auto record = std::make_unique<Record>();
    record->kind = item.kind;
    const AcGePoint3d at =
        item.anchor < 0 ? mPosition : flat(acadLocationPoint(static_cast<RvSt::AnchorLocationType>(item.anchor)));
    record->point = at;
    grips.append(newGrip(at, record.get()));
    mGridGrips.push_back(std::move(record));
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbSectionView::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                       int) {
  assertWriteEnabled();
  const AcGeVector2d shift(offset.x, offset.y);
  for (int i = 0; i < gripAppData.length(); ++i) {
    const auto* record = static_cast<const Record*>(gripAppData[i]);
    if (record == nullptr) continue;
    // Each corner from the current state: earlier grips of this call are seen.
    const auto corner = [&](int anchor) {
      const AcGePoint2d at = acadLocationPoint(static_cast<RvSt::AnchorLocationType>(anchor)) + shift;
      return transToOfEl(flat(at));
    };
    switch (record->kind) {
      case kGripPosition: mPosition += offset; break;
      case kGripLowerLeft: {
        const AcGePoint2d p = corner(9);
        if (p.x <= 0.0) mLeftOffset = p.x;
        mOffsetDynamic = false;
        break;
      }
      case kGripLowerRight: {
        const AcGePoint2d p = corner(11);
        if (p.x >= 0.0) mRightOffset = p.x;
        mOffsetDynamic = false;
        break;
      }
      case kGripUpperLeft:
      case kGripUpperRight: {
        const bool left = record->kind == kGripUpperLeft;
        const AcGePoint2d p = corner(left ? 3 : 5);
        if (left ? p.x <= 0.0 : p.x >= 0.0) (left ? mLeftOffset : mRightOffset) = p.x;
        if (p.y >= mDatumElevation) mMaximumElevation = p.y;
        mOffsetDynamic = false;
        mElevationDynamic = false;
        break;
      }
      default: break;
    }
  }
  return Acad::eOk;
}

void RvDbSectionView::subGripStatus(AcDb::GripStat status) {
  if (status == AcDb::kGripsToBeDeleted) mGridGrips.clear();
}

// ---- subentities ----

Acad::ErrorStatus RvDbSectionView::subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                                                               const AcGePoint3d&, const AcGeMatrix3d&, int& numPaths,
                                                               AcDbFullSubentPath*& subentPaths, int numInserts,
                                                               AcDbObjectId* entAndInsertStack) const {
  assertReadEnabled();
  numPaths = 0;
  subentPaths = nullptr;
  // A view picked directly stands in model or paper space; one outside a database, or whose drawing
  // has no block table, has no such place.
  if (numInserts == 0 && entAndInsertStack == nullptr) {
    AcDbDatabase* db = database();
    if (db == nullptr) return Acad::eInvalidInput;
    AcDbBlockTable* table = nullptr;
    if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk || table == nullptr) return Acad::eInvalidInput;
    table->close();
    if (!ownerId().isNull() && ownerId() != db->modelSpaceId() && ownerId() != db->paperSpaceId())
      return Acad::eInvalidInput;
  }
  if (type != AcDb::kClassSubentType) return Acad::eWrongSubentityType;
  if (gsMark >= 0 || gsMark == kNoMarker) return Acad::eInvalidIndex;
  subentPaths = new AcDbFullSubentPath[1];
  subentPaths[0] = AcDbFullSubentPath(objectId(), AcDbSubentId(RvDbSectionView::desc(), gsMark));
  numPaths = 1;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbSectionView::subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                               AcArray<Adesk::GsMarker>& markers) const {
  if (path.subentId().type() != AcDb::kClassSubentType) return Acad::eWrongSubentityType;
  markers.append(path.subentId().index());
  return Acad::eOk;
}

Acad::ErrorStatus RvDbSectionView::subGetGripPointsAtSubentPath(const AcDbFullSubentPath& path,
                                                                AcDbGripDataPtrArray& grips, double, int,
                                                                const AcGeVector3d&, int) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = projectAccess(); es != Acad::eOk) return es;
  const Adesk::GsMarker index = path.subentId().index();
  if (index >= 0 || index == kNoMarker) return Acad::eNotImplementedYet;
  const int k = static_cast<int>(-index - 1);
  const int labels = mLabelSet.count();
  if (k >= labels + mIntertrackSet.count()) return Acad::eNotImplementedYet;
  const auto give = [&](int kind, int item, const AcGePoint3d& at) {
    auto record = std::make_unique<Record>();
    record->kind = kind;
    record->index = item;
    record->point = at;
    record->path = path;
    grips.append(newGrip(at, record.get()));
    mSubentGrips.push_back(std::move(record));
  };
  if (k < labels) {
    AcDbObjectPointer<RvDbSectionViewLabel> label(mLabelSet.at(k), AcDb::kForRead);
    if (label.openStatus() != Acad::eOk) return label.openStatus();
    const RvStPlacement& place = label->placement();
    if (label->type() == RvDbSectionViewLabel::kTypeOffsetElevation) {
      give(kGripLabelPoint, k, transToAcad(place.offset(), place.elevation()));
    } else if (label->type() == RvDbSectionViewLabel::kTypeGrade) {
      give(kGripGradeStart, k, transToAcad(label->startOE()));
      give(kGripGradeMiddle, k, transToAcad(label->middleOE()));
      give(kGripGradeEnd, k, transToAcad(label->endOE()));
    }
    return Acad::eOk;
  }
  const RvRsSectionViewIntertrack* dimension = mIntertrackSet.at(k - labels);
  if (dimension == nullptr) return Acad::eOk;
  const AcGePoint2dArray middles = dimension->dimensionPointMidArray();
  for (int i = 0; i < middles.length(); ++i) give(kGripIntertrack, k - labels, transToAcad(middles[i]));
  return Acad::eOk;
}

Acad::ErrorStatus RvDbSectionView::subMoveGripPointsAtSubentPaths(const AcDbFullSubentPathArray& paths,
                                                                  const AcDbVoidPtrArray& gripAppData,
                                                                  const AcGeVector3d& offset, int) {
  assertWriteEnabled();
  // The drag draw reads which subentities move.
  for (int i = 0; i < paths.length(); ++i) gsMarkerAppend(static_cast<int>(paths[i].subentId().index()));
  const AcGeBoundBlock2d grid = bound();
  const auto moved = [&](const AcGePoint2d& offsetElevation) {
    return transToOfEl(transToAcad(offsetElevation) + offset);
  };
  std::vector<std::pair<int, int>> done;
  for (int i = 0; i < gripAppData.length(); ++i) {
    const auto* record = static_cast<const Record*>(gripAppData[i]);
    if (record == nullptr) continue;
    const std::pair<int, int> key(record->kind, record->index);
    if (std::find(done.begin(), done.end(), key) != done.end()) continue;
    done.push_back(key);
    if (record->kind == kGripIntertrack) {
      RvRsSectionViewIntertrack* dimension = mIntertrackSet.at(record->index);
      if (dimension == nullptr) continue;
      const AcGePoint2d p = transToOfEl(record->point + offset);
      if (grid.contains(p)) dimension->setDimensionElevation(p.y);
      continue;
    }
    if (record->kind < kGripLabelPoint || record->kind > kGripGradeEnd) continue;
    AcDbObjectPointer<RvDbSectionViewLabel> label(mLabelSet.at(record->index), AcDb::kForWrite);
    if (label.openStatus() != Acad::eOk) continue;
    RvStPlacement& place = label->placement();
    switch (record->kind) {
      case kGripLabelPoint:
      case kGripLabelPointOther: {
        const AcGePoint2d p = moved(AcGePoint2d(place.offset(), place.elevation()));
        if (grid.contains(p)) {
          place.setOffset(p.x);
          place.setElevation(p.y);
        }
        break;
      }
      case kGripGradeStart:
      case kGripGradeEnd: {
        const bool start = record->kind == kGripGradeStart;
        const AcGePoint2d p = moved(start ? place.startPoint() : place.endPoint());
        if (!grid.contains(p)) break;
        if (start) {
          place.setStartPoint(p);
        } else {
          place.setEndPoint(p);
        }
        if (place.startPoint().x > place.endPoint().x) label->swap();
        break;
      }
      case kGripGradeMiddle: {
        const AcGePoint2d a = moved(place.startPoint());
        const AcGePoint2d b = moved(place.endPoint());
        if (grid.contains(a) && grid.contains(b)) {
          place.setStartPoint(a);
          place.setEndPoint(b);
        }
        break;
      }
      default: break;
    }
  }
  return Acad::eOk;
}

void RvDbSectionView::subSubentGripStatus(AcDb::GripStat status, const AcDbFullSubentPath& path) {
  if (status != AcDb::kGripsToBeDeleted) return;
  const bool all = path.objectIds().isEmpty() && path.subentId().index() == 0;
  for (size_t i = 0; i < mSubentGrips.size();) {
    if (all || mSubentGrips[i]->path == path) {
      // The last record takes the removed one's place.
      mSubentGrips[i] = std::move(mSubentGrips.back());
      mSubentGrips.pop_back();
    } else {
      ++i;
    }
  }
}

Acad::ErrorStatus RvDbSectionView::subDeleteSubentPaths(const AcDbFullSubentPathArray& paths) {
  assertWriteEnabled();
  std::vector<int> found;
  for (int i = 0; i < paths.length(); ++i) {
    const Adesk::GsMarker index = paths[i].subentId().index();
    if (index < 0 && index != kNoMarker) found.push_back(static_cast<int>(-index - 1));
  }
  std::sort(found.begin(), found.end());
  const int labels = mLabelSet.count();
  std::vector<int> labelIndexes, intertrackIndexes;
  for (const int k : found) (k < labels ? labelIndexes : intertrackIndexes).push_back(k < labels ? k : k - labels);
  // From the highest index down, so that no removal shifts an entry still to go.
  for (auto it = intertrackIndexes.rbegin(); it != intertrackIndexes.rend(); ++it) mIntertrackSet.removeAt(*it);
  for (auto it = labelIndexes.rbegin(); it != labelIndexes.rend(); ++it) {
    const AcDbObjectId id = mLabelSet.at(*it);
    if (id.isNull()) continue;
    const int before = mLabelSet.count();
    rvdbEraseEntity(id);
    // The label cannot open this view while it is being edited: its id leaves the list here.
    if (mLabelSet.count() == before) mLabelSet.remove(id);
  }
  return Acad::eOk;
}

// ---- snaps and intersections ----

Acad::ErrorStatus RvDbSectionView::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                     const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                     const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                                     AcDbIntArray&) const {
  assertReadEnabled();
  if (gsSelectionMark == 0) return Acad::eNotImplementedYet;
  if (osnapMode == AcDb::kOsModeIns) {
    for (int i = 0; i < mProjectionSet.count(); ++i) {
      const RvRsSectionViewProjection* projection = mProjectionSet.at(i);
      if (projection == nullptr || projection->offset() == RvSc::kNoValue || projection->elevation() == RvSc::kNoValue)
        continue;
      snapPoints.append(transToAcad(projection->offset(), projection->elevation()));
    }
    for (int i = 0; i < mAlignmentSet.count(); ++i) {
      const RvRsSectionViewAlignment* mark = mAlignmentSet.at(i);
      if (mark == nullptr || mark->offset() == RvSc::kNoValue || mark->elevation() == RvSc::kNoValue) continue;
      snapPoints.append(transToAcad(mark->offset(), mark->elevation()));
    }
  }
  if (gsSelectionMark == kNoMarker) return Acad::eOk;
  if (gsSelectionMark < 0) {
    const int k = static_cast<int>(-gsSelectionMark - 1);
    const int labels = mLabelSet.count();
    if (k < labels) {
      AcDbObjectPointer<RvDbSectionViewLabel> label(mLabelSet.at(k), AcDb::kForRead);
      if (label.openStatus() != Acad::eOk) return label.openStatus();
      const RvStPlacement& place = label->placement();
      if (label->type() == RvDbSectionViewLabel::kTypeOffsetElevation) {
        if (osnapMode != AcDb::kOsModeIns) return Acad::eNotImplementedYet;
        snapPoints.append(transToAcad(place.offset(), place.elevation()));
      } else if (label->type() == RvDbSectionViewLabel::kTypeGrade) {
        if (osnapMode == AcDb::kOsModeEnd) {
          snapPoints.append(transToAcad(label->startOE()));
          snapPoints.append(transToAcad(label->endOE()));
        } else if (osnapMode == AcDb::kOsModeMid) {
          snapPoints.append(transToAcad(label->middleOE()));
        } else {
          return Acad::eNotImplementedYet;
        }
      }
      return Acad::eOk;
    }
    const RvRsSectionViewIntertrack* dimension = mIntertrackSet.at(k - labels);
    if (dimension == nullptr) return Acad::eOk;
    AcGePoint2dArray points;
    if (osnapMode == AcDb::kOsModeEnd) points = dimension->dimensionPointEndArray();
    if (osnapMode == AcDb::kOsModeMid) points = dimension->dimensionPointMidArray();
    for (int i = 0; i < points.length(); ++i) snapPoints.append(transToAcad(points[i]));
    return Acad::eOk;
  }
  const int segment = static_cast<int>(gsSelectionMark - 1);
  if (segment >= mSnapStarts.length() || segment >= mSnapEnds.length()) return Acad::eOk;
  const AcGePoint2d s = mSnapStarts[segment], e = mSnapEnds[segment];
  switch (osnapMode) {
    case AcDb::kOsModeEnd:
      snapPoints.append(flat(s));
      snapPoints.append(flat(e));
      return Acad::eOk;
    case AcDb::kOsModeMid: snapPoints.append(flat(AcGeLineSeg2d(s, e).midPoint())); return Acad::eOk;
    case AcDb::kOsModeIns: snapPoints.append(mPosition); return Acad::eOk;
    case AcDb::kOsModePerp:
      // The foot on the infinite line through the segment, also from a point on that line.
      if (!s.isEqualTo(e)) snapPoints.append(flat(AcGeLine2d(s, e).closestPointTo(plan(lastPoint))));
      return Acad::eOk;
    case AcDb::kOsModeNear:
      snapPoints.append(flat(AcGeLineSeg2d(s, e).closestPointTo(plan(pickPoint))));
      return Acad::eOk;
    default: return Acad::eNotImplementedYet;
  }
}

Acad::ErrorStatus RvDbSectionView::intersect(const AcDbEntity* entity, AcDb::Intersect intType, const AcGePlane* plane,
                                             AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                             Adesk::GsMarker otherGsMarker) const {
  assertReadEnabled();
  if (entity == nullptr) return Acad::eNullEntityPointer;
  if (thisGsMarker <= 0 || thisGsMarker > mSnapStarts.length() || thisGsMarker > mSnapEnds.length())
    return Acad::eNotImplementedYet;
  const int picked = static_cast<int>(thisGsMarker - 1);
  AcGePoint3dArray chain;
  chain.append(flat(mSnapStarts[picked]));
  chain.append(flat(mSnapEnds[picked]));
  if (const auto* line = AcDbLine::cast(entity)) return RvGeIntersection::intLine(chain, line, intType, plane, points);
  if (const auto* arc = AcDbArc::cast(entity)) return RvGeIntersection::intArc(chain, arc, intType, plane, points);
  if (const auto* circle = AcDbCircle::cast(entity))
    return RvGeIntersection::intCircle(chain, circle, intType, plane, points);
  if (auto* polyline = AcDb2dPolyline::cast(const_cast<AcDbEntity*>(entity)))
    return RvGeIntersection::intPline(chain, polyline, intType, plane, points);
  if (auto* polyline = AcDb3dPolyline::cast(const_cast<AcDbEntity*>(entity)))
    return RvGeIntersection::intPline(chain, polyline, intType, plane, points);
  if (const auto* section = RvDbCrossSection::cast(entity))
    return section->intersectWith(this, intType, points, otherGsMarker, thisGsMarker);
  // Any other entity: the picked segment against every other segment of the last draw.
  const AcGeLineSeg2d mine(mSnapStarts[picked], mSnapEnds[picked]);
  for (int i = 0; i < mSnapStarts.length() && i < mSnapEnds.length(); ++i) {
    if (i == picked) continue;
    AcGePoint2d at;
    if (mine.intersectWith(AcGeLineSeg2d(mSnapStarts[i], mSnapEnds[i]), at)) points.append(flat(at));
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbSectionView::subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType,
                                                    AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                                    Adesk::GsMarker otherGsMarker) const {
  return intersect(entity, intType, nullptr, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus RvDbSectionView::subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType,
                                                    const AcGePlane& projPlane, AcGePoint3dArray& points,
                                                    Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const {
  return intersect(entity, intType, &projPlane, points, thisGsMarker, otherGsMarker);
}

// ---- extents and transformation ----

Acad::ErrorStatus RvDbSectionView::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = projectAccess(); es != Acad::eOk) return es;
  const AcGeLineSeg2d diagonal = acadDiagonal();
  extents.addPoint(flat(diagonal.startPoint()));
  extents.addPoint(flat(diagonal.endPoint()));
  return Acad::eOk;
}

Acad::ErrorStatus RvDbSectionView::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  mPosition.transformBy(xform);
  return Acad::eOk;
}

// ---- exported annotation ----

bool RvDbSectionView::modelLabels(AcArray<void*>& entities, int hide) {
  assertWriteEnabled();
  {
    RvGiWorldDraw collector(this);
    for (int i = 0; i < mLabelSet.count(); ++i) {
      AcDbObjectPointer<RvDbSectionViewLabel> label(mLabelSet.at(i), AcDb::kForWrite);
      if (label.openStatus() != Acad::eOk) continue;
      label->generateInView(&collector, this);
      if (hide != 0) label->setVisibility(AcDb::kInvisible);
    }
    mLabelSet.layout_data.view = this;
    mAlignmentSet.generateAlignments(&collector);
    mIntertrackSet.generateIntertracks(&collector, nullptr);
    collector.entityArray(entities);
  }
  // Each band into a context of its own, numbering its lines afresh.
  for (const unsigned short location : {1, 0}) {
    for (int i = 0; i < mBandSet.count(location); ++i) {
      RvRsSectionViewBand* band = mBandSet.at(i, location);
      if (band == nullptr) continue;
      RvGiWorldDraw collector(this);
      int marker = 1;
      AcArray<AcGePoint2d> starts, ends;
      band->worldDraw(&collector, marker, starts, ends);
      collector.entityArray(entities);
    }
  }
  if (hide == 0) return true;
  for (int i = 0; i < mAlignmentSet.count(); ++i) {
    if (RvRsSectionViewAlignment* mark = mAlignmentSet.at(i)) mark->setVisibility(false);
  }
  for (int i = 0; i < mIntertrackSet.count(); ++i) {
    if (RvRsSectionViewIntertrack* dimension = mIntertrackSet.at(i)) dimension->setVisibility(false);
  }
  for (const unsigned short location : {0, 1}) {
    for (int i = 0; i < mBandSet.count(location); ++i) {
      if (RvRsSectionViewBand* band = mBandSet.at(i, location)) band->setVisibility(false);
    }
  }
  return true;
}
