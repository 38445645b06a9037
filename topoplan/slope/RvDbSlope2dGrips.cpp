// The slope's grips (a square on every vertex, a round one in the middle of every arc, an arrow that
// moves each whole line), their drawing and moves, and object snaps on the crest and the toe.
#include <cmath>

#include "RvDbSlope2d.h"
#include "RvTcSlopeLines.h"
#include "aced.h"
#include "acedads.h"
#include "acgi.h"
#include "gearc3d.h"
#include "gemat3d.h"
#include "rvutArcs.h"

namespace {

// Builds the slope's grips, draws them, applies their moves and answers object snaps for the crest
// and toe lines. subGetGripPoints makes one record per grip, keeps it in mGripData and hands its
// raw pointer to the grip as application data. The drawing and tooltip callbacks and
// subMoveGripPointsAt find out from that record what a grip stands for, so the records must live
// until subGripStatus is told the grips are going. A move edits the crest or toe first and
// recomputes the hachure once, after the last grip.
constexpr Adesk::UInt16 kSlopeGripOutline = 8;
constexpr const ACHAR* kSlopeCrestCaption = u"Бровка";
constexpr const ACHAR* kSlopeToeCaption = u"Подошва";

// How a segment of a line counts for a vertex move: the vertex after the last one of an open line ends
// no segment and counts as a single point.
enum class SlopeGripSegment { kStraight, kArc, kPoint, kOther };

// The last-vertex test comes before the segment type is asked, and moveVertexGrip relies on it: on
// an open line of 4 vertices, index 3 gives kPoint, so the end vertex can move with no following
// arc to refit. The index must lie between 0 and numVerts() - 1.
SlopeGripSegment slopeGripSegment(const RvDb3dPolyline& line, int segment) {
  const AcDbPolyline& plan = *line.polyline();
  if (segment == line.numVerts() - 1 && !plan.isClosed()) return SlopeGripSegment::kPoint;
  switch (plan.segType(static_cast<unsigned int>(segment))) {
    case AcDbPolyline::kLine: return SlopeGripSegment::kStraight;
    case AcDbPolyline::kArc: return SlopeGripSegment::kArc;
    case AcDbPolyline::kPoint: return SlopeGripSegment::kPoint;
    default: return SlopeGripSegment::kOther;
  }
}

// Segment `segment` becomes the arc through its start, the point and its end.
void slopeGripRefit(RvDb3dPolyline& line, int segment, const AcGePoint3d& start, const AcGePoint3d& middle,
                    const AcGePoint3d& end) {
  // Only plan coordinates shape the arc; heights are ignored. The vertices are not touched here,
  // so a caller that moves an end must also set that vertex itself.
  double bulge = 0.0;
  rvutGetBulgeFrom3Point(AcGePoint2d(start.x, start.y), AcGePoint2d(middle.x, middle.y), AcGePoint2d(end.x, end.y),
                         bulge);
  line.setBulgeAt(segment, bulge);
}

// The plain mean of the vertices, not weighted by length, so closely spaced vertices pull it
// towards them. An empty line gives the origin instead of dividing by zero.
AcGePoint3d slopeGripCentroid(const RvDb3dPolyline& line) {
  AcGeVector3d sum;
  const int n = line.numVerts();
  for (int i = 0; i < n; ++i) sum += rvtcslope::vertexAt(line, i).asVector();
  return n > 0 ? AcGePoint3d::kOrigin + sum / n : AcGePoint3d::kOrigin;
}

// Bulges are left alone: a bulge depends only on an arc's shape, which a translation keeps.
void slopeGripTranslate(RvDb3dPolyline& line, const AcGeVector3d& offset) {
  for (int i = 0; i < line.numVerts(); ++i) line.setPointAt(i, rvtcslope::vertexAt(line, i) + offset);
}

Adesk::UInt16 slopeGripColor(AcDbGripOperations::DrawType type) {
  const ACHAR* name = type == AcDbGripOperations::kWarmGrip    ? u"GRIPCOLOR"
                      : type == AcDbGripOperations::kHoverGrip ? u"GRIPHOVER"
                                                               : u"GRIPHOT";
  // A variable that cannot be read, or is not a short, leads to colour 1.
  resbuf value{};
  if (acedGetVar(name, &value) == RTNORM && value.restype == RTSHORT)
    return static_cast<Adesk::UInt16>(value.resval.rint);
  return 1;
}

}  // namespace

Acad::ErrorStatus RvDbSlope2d::subGetGripPoints(AcDbGripDataPtrArray& grips, double, int, const AcGeVector3d&,
                                                int) const {
  assertReadEnabled();
  int number = 0;
  auto add = [&](const AcGePoint3d& point, Adesk::Int32 kind, Adesk::Int32 lineIndex, Adesk::Int32 index,
                 const ACHAR* tooltip, const AcGeVector3d& direction) {
    auto record = std::make_unique<GripData>();
    record->gripNumber = number++;
    record->vertexIndex = index;
    record->kind = kind;
    record->line = lineIndex;
    record->tooltip = tooltip;
    record->direction = direction;
    auto* grip = new AcDbGripData();
    grip->setGripPoint(point);
    // The grip borrows the record and mGripData owns it. Each record is allocated separately, so
    // its address stays valid while the list grows.
    grip->setAppData(record.get());
    // Vertex grips get no callback and keep the standard square.
    if (kind != GripData::kVertex) grip->setWorldDraw(&RvDbSlope2d::GripWorldDraw);
    if (kind == GripData::kCrestArrow || kind == GripData::kToeArrow) grip->setToolTipFunc(&RvDbSlope2d::GripToolTip);
    grips.append(grip);
    mGripData.push_back(std::move(record));
  };
  for (const bool up : {true, false}) {
    const RvDb3dPolyline& polyline = line(up);
    const Adesk::Int32 lineIndex = up ? 0 : 1;
    for (int i = 0; i < polyline.numVerts(); ++i) {
      add(rvtcslope::vertexAt(polyline, i), GripData::kVertex, lineIndex, i, u"", AcGeVector3d(0, 0, 0));
      // The last vertex is left out because an arc grip needs a vertex at i + 1; moveArcGrip
      // checks the same range.
      if (i + 1 < polyline.numVerts() && slopeGripSegment(polyline, i) == SlopeGripSegment::kArc)
        add(rvtcslope::arcMiddle(polyline, i), GripData::kArcMiddle, lineIndex, i, u"", AcGeVector3d(0, 0, 0));
    }
  }
  const AcGePoint3d crest = slopeGripCentroid(mCrest), toe = slopeGripCentroid(mToe);
  // Normalizing is skipped when both centroids coincide; the arrows then carry a zero direction.
  const AcGeVector3d down = (toe - crest).isZeroLength() ? AcGeVector3d(0, 0, 0) : (toe - crest).normal();
  add(crest, GripData::kCrestArrow, 0, 0, kSlopeCrestCaption, down);
  add(toe, GripData::kToeArrow, 1, 0, kSlopeToeCaption, -down);
  return Acad::eOk;
}

bool RvDbSlope2d::GripWorldDraw(AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId&,
                                AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize) {
  if (grip == nullptr || worldDraw == nullptr || grip->appData() == nullptr) return true;
  const auto* record = static_cast<const GripData*>(grip->appData());
  // A supplied image point wins over the stored one, so the shape follows the grip while it is
  // dragged.
  const AcGePoint3d at = imageGripPoint != nullptr ? *imageGripPoint : grip->gripPoint();
  AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
  // The traits are shared with whatever is drawn next, so colour and fill are saved here and put
  // back at the end.
  const Adesk::UInt16 colorKept = traits.color();
  const AcGiFillType fillKept = traits.fillType();
  const Adesk::UInt16 color = slopeGripColor(type);
  // The fill goes first and the outline second; the other way round the fill would cover the inner
  // half of the outline.
  auto paint = [&](auto&& shape) {
    traits.setColor(color);
    traits.setFillType(kAcGiFillAlways);
    shape();
    traits.setColor(kSlopeGripOutline);
    traits.setFillType(kAcGiFillNever);
    shape();
  };
  if (record->kind == GripData::kArcMiddle) {
    // The circle lies in the plane of the current UCS, so its normal is the UCS Z axis.
    AcGeMatrix3d ucs;
    acedGetCurrentUCS(ucs);
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    normal.transformBy(ucs);
    normal.normalize();
    paint([&] { worldDraw->geometry().circle(at, gripSize, normal); });
  } else if (record->kind == GripData::kCrestArrow || record->kind == GripData::kToeArrow) {
    // The tip points against the record's direction, so the crest arrow points away from the toe
    // and the toe arrow away from the crest. For a grip size of 10, m is about 14.1: the tip lies
    // 21.2 from the grip point, the base 7.1 on the other side, and the base is 28.3 wide.
    const double m = std::sqrt(2.0) * gripSize;
    const AcGeVector3d d = record->direction, q = d.perpVector();
    const AcGePoint3d base = at + d * (0.5 * m);
    const AcGePoint3d corners[3] = {base + q * m, base - d * (2.0 * m), base - q * m};
    paint([&] { worldDraw->geometry().polygon(3, corners); });
  }
  traits.setColor(colorKept);
  traits.setFillType(fillKept);
  return true;
}

const ACHAR* RvDbSlope2d::GripToolTip(AcDbGripData* grip) {
  if (grip == nullptr || grip->appData() == nullptr) return u"";
  return static_cast<const GripData*>(grip->appData())->tooltip;
}

// Both ends stay put and only the bulge changes. For an arc from (0,0) to (10,0) with its middle
// at (5,-5), bulge 1, an offset of (0,2.5) brings the middle to (5,-2.5) and the bulge to 0.5.
void RvDbSlope2d::moveArcGrip(RvDb3dPolyline& polyline, int segment, const AcGeVector3d& offset) {
  if (segment < 0 || segment + 1 >= polyline.numVerts() ||
      slopeGripSegment(polyline, segment) != SlopeGripSegment::kArc)
    return;
  slopeGripRefit(polyline, segment, rvtcslope::vertexAt(polyline, segment),
                 rvtcslope::arcMiddle(polyline, segment) + offset, rvtcslope::vertexAt(polyline, segment + 1));
}

void RvDbSlope2d::moveVertexGrip(RvDb3dPolyline& polyline, int k, const AcGeVector3d& offset) {
  const int n = polyline.numVerts();
  if (k < 0 || k >= n) return;
  const AcGePoint3d moved = rvtcslope::vertexAt(polyline, k) + offset;
  if (k == 0) {
    // Closure is judged by coinciding end points, not by the polyline's closed flag. In such a
    // line of 5 vertices, moving vertex 0 also moves vertex 4 and refits segments 3 and 0 where
    // they are arcs.
    const bool closed = n > 1 && rvtcslope::vertexAt(polyline, 0).isEqualTo(rvtcslope::vertexAt(polyline, n - 1));
    const bool firstArc = n > 1 && slopeGripSegment(polyline, 0) == SlopeGripSegment::kArc;
    const bool lastArc = closed && n > 2 && slopeGripSegment(polyline, n - 2) == SlopeGripSegment::kArc;
    // The arc middles must be read before any vertex is set, since they follow from the current
    // ends and bulge. Each neighbouring arc is then refitted through its old middle; `moved` only
    // fills in where there is no arc.
    const AcGePoint3d firstMiddle = firstArc ? rvtcslope::arcMiddle(polyline, 0) : moved;
    const AcGePoint3d lastMiddle = lastArc ? rvtcslope::arcMiddle(polyline, n - 2) : moved;
    polyline.setPointAt(0, moved);
    if (closed) {
      if (lastArc) slopeGripRefit(polyline, n - 2, rvtcslope::vertexAt(polyline, n - 2), lastMiddle, moved);
      polyline.setPointAt(n - 1, moved);
    }
    if (firstArc) slopeGripRefit(polyline, 0, moved, firstMiddle, rvtcslope::vertexAt(polyline, 1));
    return;
  }
  const SlopeGripSegment before = slopeGripSegment(polyline, k - 1), after = slopeGripSegment(polyline, k);
  const bool beforeKnown = before == SlopeGripSegment::kStraight || before == SlopeGripSegment::kArc;
  const bool afterKnown = after != SlopeGripSegment::kOther;
  // An unsuitable neighbouring segment refuses the whole move, before anything has changed.
  if (!beforeKnown || !afterKnown) return;
  const AcGePoint3d beforeMiddle = before == SlopeGripSegment::kArc ? rvtcslope::arcMiddle(polyline, k - 1) : moved;
  const AcGePoint3d afterMiddle = after == SlopeGripSegment::kArc ? rvtcslope::arcMiddle(polyline, k) : moved;
  polyline.setPointAt(k, moved);
  if (before == SlopeGripSegment::kArc)
    slopeGripRefit(polyline, k - 1, rvtcslope::vertexAt(polyline, k - 1), beforeMiddle, moved);
  if (after == SlopeGripSegment::kArc)
    slopeGripRefit(polyline, k, moved, afterMiddle, rvtcslope::vertexAt(polyline, k + 1));
}

Acad::ErrorStatus RvDbSlope2d::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                   int) {
  assertWriteEnabled();
  // Grips are applied in list order, each working on the line as the earlier ones left it.
  for (int i = 0; i < gripAppData.length(); ++i) {
    const auto* record = static_cast<const GripData*>(gripAppData[i]);
    if (record == nullptr) continue;
    RvDb3dPolyline& polyline = line(record->line == 0);
    switch (record->kind) {
      case GripData::kCrestArrow: slopeGripTranslate(mCrest, offset); break;
      case GripData::kToeArrow: slopeGripTranslate(mToe, offset); break;
      case GripData::kArcMiddle: moveArcGrip(polyline, record->vertexIndex, offset); break;
      case GripData::kVertex: moveVertexGrip(polyline, record->vertexIndex, offset); break;
      default: break;
    }
  }
  // An object with no id and no pending recalculation keeps its earlier hachure, which spares the
  // full computation.
  if (mRecalcPending != 0 || !objectId().isNull()) {
    calculateModelShade();
    mRecalcPending = 0;
  }
  return Acad::eOk;
}

void RvDbSlope2d::subGripStatus(AcDb::GripStat status) {
  // Clearing at any other status would leave live grips pointing at freed records.
  if (status == AcDb::kGripsToBeDeleted) mGripData.clear();
}

Acad::ErrorStatus RvDbSlope2d::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                 const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                 const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                 AcDbIntArray& geomIds) const {
  assertReadEnabled();
  // The crest as it is drawn, so that the markers of its pieces name its segments.
  const AcDbPolyline& crest = mResult->weededCrest->numVerts() > 0 ? *mResult->weededCrest : *mCrest.polyline();
  const AcDbPolyline& toe = *mToe.polyline();
  const Adesk::GsMarker c = mCrest.numVerts(), t = mToe.numVerts();
  const AcDbPolyline* chosen = &crest;
  Adesk::GsMarker marker = gsSelectionMark;
  // Markers count from 1 through the crest's segments and on through the toe's. With 4 crest and 3
  // toe vertices, 1 to 3 are crest, 4 and 5 become toe segments 1 and 2, and from 6 on the line
  // nearer the pick is chosen.
  if (gsSelectionMark >= c && gsSelectionMark <= c + t - 2) {
    chosen = &toe;
    marker = gsSelectionMark - c + 1;
  } else if (gsSelectionMark >= c) {
    const AcGePoint3d pick(pickPoint.x, pickPoint.y, 0.0);
    AcGePoint3d onCrest, onToe;
    const bool crestMet = crest.getClosestPointTo(pick, onCrest) == Acad::eOk;
    const bool toeMet = toe.getClosestPointTo(pick, onToe) == Acad::eOk;
    // A tie, or a failed crest query, goes to the toe.
    const bool crestNearer = crestMet && (!toeMet || pick.distanceTo(onCrest) < pick.distanceTo(onToe));
    chosen = crestNearer ? &crest : &toe;
    double param = 0.0;
    chosen->getParamAtPoint(crestNearer ? onCrest : onToe, param);
    // Parameters count segments from 0 and markers from 1: a parameter of 2.6 gives marker 3.
    marker = static_cast<Adesk::GsMarker>(std::floor(param)) + 1;
  }
  return chosen->getOsnapPoints(osnapMode, marker, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
}
