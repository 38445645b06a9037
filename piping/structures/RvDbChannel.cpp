// The channel of a network segment: its walls in plan, cut at the structures and mitred with the
// neighbouring channels, the duct swept along the segment in 3D, and its record.
#include "RvDbChannel.h"

#include <algorithm>
#include <cmath>

#include "RvDb3dPolyline.h"
#include "RvDbNet.h"
#include "RvDbSegmentInfo.h"
#include "RvNtFiling.h"
#include "acgi.h"
#include "dbents.h"
#include "geline2d.h"
#include "gelnsg2d.h"
#include "rvobServices.h"

void RvDbChannel::copyFrom(const RvDbChannel* other) {
  if (other == nullptr) return;
  mOwnerSegment = other->mOwnerSegment;
  mWidth = other->mWidth;
  mHeight = other->mHeight;
  mThickness = other->mThickness;
}

Acad::ErrorStatus RvDbChannel::dwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeInt16(kCurrentVersion);
  filer->writeInt32(static_cast<Adesk::Int32>(mId));
  filer->writeDouble(mWidth);
  filer->writeDouble(mHeight);
  filer->writeDouble(mThickness);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbChannel::dwgInFields(AcDbDwgFiler* filer) {
  if (mOwnerSegment == nullptr) return filer->filerStatus();
  const RvDbNet* net = mOwnerSegment->ownerNet();
  if (net != nullptr && net->versionRvDbNet() < 6) {
    mVersion = 0;
  } else if (filer->readInt16(&mVersion) != Acad::eOk) {
    return rvntfile::failure(filer);
  }
  // A newer layout cannot be stepped over: the segment record around it could not be read on.
  if (mVersion > kCurrentVersion) return rvntfile::kNewerVersion;
  if (mVersion < 0) return filer->filerStatus();
  Adesk::Int32 id = 0;
  if (filer->readInt32(&id) == Acad::eOk) mId = static_cast<Adesk::UInt32>(id);
  filer->readMeasure(&mWidth);
  filer->readMeasure(&mHeight);
  filer->readMeasure(&mThickness);
  return filer->filerStatus();
}

namespace {

// The 3D form of the network with the map of the pieces of pipe.
struct ChannelCourse {
  RvDb3dPolyline form{1.0, 0.0};
  AcDbIntArray pieces;

  explicit ChannelCourse(const RvDbNet& net) {
    AcDbIntArray vertices;
    net.get3dPolyline(form, &vertices, &pieces);
  }
  // The first piece of pipe of the segment: from the form vertex where the count of pieces reaches
  // segment + 1 to the next one.
  bool firstPiece(int segment, AcGePoint3d& a, AcGePoint3d& b) const {
    int count = 0;
    for (int k = 0; k < pieces.length(); ++k) {
      if (pieces[k] == 0 || ++count < segment + 1) continue;
      return k + 1 < form.numVerts() && form.getPointAt(k, a) == Acad::eOk && form.getPointAt(k + 1, b) == Acad::eOk;
    }
    return false;
  }
};

AcGePoint2d planOf(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }

// The unit normal to the left of a plan direction; zero for none.
AcGeVector2d leftNormal(const AcGeVector2d& along) {
  const double length = along.length();
  return length > 0.0 ? AcGeVector2d(-along.y / length, along.x / length) : AcGeVector2d(0.0, 0.0);
}

// A wall of the channel with whether its ends were cut by something they meet.
struct ChannelWall {
  AcGePoint2d start, end;
  bool startCut = false, endCut = false;
  double length() const { return start.distanceTo(end); }
};

// The wall's line laid out three times as long, cut where the structures at its ends meet it.
ChannelWall cutWall(const AcGePoint2d& a, const AcGePoint2d& b, RvDbVertex* first, RvDbVertex* last) {
  ChannelWall wall{a, b};
  const AcGePoint2d from = a - (b - a), to = b + (b - a);
  AcGePoint2dArray crossings;
  if (first != nullptr && first->getIntersectPoint(from, to, 0.0, crossings) && !crossings.isEmpty()) {
    const AcGePoint2d& near = crossings.first();
    const AcGePoint2d& far = crossings.last();
    wall.start = near.distanceTo(to) <= far.distanceTo(to) ? near : far;
    wall.startCut = true;
  }
  crossings.removeAll();
  if (last != nullptr && last->getIntersectPoint(from, to, 0.0, crossings) && !crossings.isEmpty()) {
    const AcGePoint2d& near = crossings.first();
    const AcGePoint2d& far = crossings.last();
    wall.end = near.distanceTo(from) <= far.distanceTo(from) ? near : far;
    wall.endCut = true;
  }
  return wall;
}

// The wall's start (atStart) or end moved to where it meets the neighbour's wall on its side.
void mitreWall(ChannelWall& wall, const AcGePoint2d& pieceStart, const AcGePoint2d& pieceEnd, bool atStart) {
  AcGePoint2d crossing;
  if (!AcGeLine2d(wall.start, wall.end).intersectWith(AcGeLine2d(pieceStart, pieceEnd), crossing)) return;
  const double fromStart = crossing.distanceTo(wall.start), fromEnd = crossing.distanceTo(wall.end);
  if (atStart) {
    if ((wall.length() > fromEnd || !wall.startCut) && fromStart < fromEnd &&
        crossing.distanceTo(pieceEnd) < crossing.distanceTo(pieceStart)) {
      wall.start = crossing;
      wall.startCut = true;
    }
  } else if ((wall.length() > fromStart || !wall.endCut) && fromEnd < fromStart &&
             crossing.distanceTo(pieceStart) < crossing.distanceTo(pieceEnd)) {
    wall.end = crossing;
    wall.endCut = true;
  }
}

// The wall's start or end moved to where a neighbour's axis crosses it.
void cutAtAxis(ChannelWall& wall, const AcGePoint2d& axisStart, const AcGePoint2d& axisEnd, bool atStart) {
  AcGePoint2d crossing;
  if (!AcGeLineSeg2d(wall.start, wall.end).intersectWith(AcGeLineSeg2d(axisStart, axisEnd), crossing)) return;
  if (atStart) {
    if (wall.length() > crossing.distanceTo(wall.end) || !wall.startCut) wall.start = crossing;
  } else if (wall.length() > crossing.distanceTo(wall.start) || !wall.endCut) {
    wall.end = crossing;
  }
}

}  // namespace

bool RvDbChannel::draw2d(AcGiWorldDraw* draw) {
  if (mOwnerSegment == nullptr) return false;
  const RvDbNet* net = mOwnerSegment->ownerNet();
  if (net == nullptr || draw == nullptr) return true;
  const int i = net->segmentIndex(mOwnerSegment);
  const ChannelCourse course(*net);
  AcGePoint3d a3, b3;
  if (i < 0 || !course.firstPiece(i, a3, b3)) return true;
  const double s = rvobGetOutputScale(nullptr);
  const int n = std::max(mOwnerSegment->pipeCount(), mOwnerSegment->cableCount());
  double h = s * net->getDrawChannelWidth();
  if (net->isUseNetWidthInChannel()) h += 0.5 * s * net->linetypeScale() * net->pipeLineWidth();
  if (net->isDrawMultiPipe()) h += (n - 1) * s * net->linetypeScale() * net->pipeLineWidth();
  const AcGePoint2d a = planOf(a3), b = planOf(b3);
  const AcGeVector2d u = leftNormal(b - a);
  RvDbVertex* first = net->vertex(i);
  RvDbVertex* last = net->vertex(i + 1);
  ChannelWall right = cutWall(a - h * u, b - h * u, first, last);
  ChannelWall left = cutWall(a + h * u, b + h * u, first, last);
  const int vertices = net->numVerts();
  const RvDbSegmentInfo* previous = i > 0 ? net->segmentInfo(i - 1) : nullptr;
  const RvDbSegmentInfo* next = i + 1 < net->numSegments() ? net->segmentInfo(i + 1) : nullptr;
  AcGePoint3d p3, q3;
  if (previous != nullptr && vertices > 2 && previous->isInChannel() && course.firstPiece(i - 1, p3, q3)) {
    const AcGeVector2d side = h * leftNormal(planOf(q3) - planOf(p3));
    mitreWall(left, planOf(p3) + side, planOf(q3) + side, true);
    mitreWall(right, planOf(p3) - side, planOf(q3) - side, true);
  }
  if (next != nullptr && vertices > 2 && i < vertices - 2 && next->isInChannel() && course.firstPiece(i + 1, p3, q3)) {
    const AcGeVector2d side = h * leftNormal(planOf(q3) - planOf(p3));
    mitreWall(left, planOf(p3) + side, planOf(q3) + side, false);
    mitreWall(right, planOf(p3) - side, planOf(q3) - side, false);
  }
  AcGePoint2d from, to;
  if (previous != nullptr && net->getPointAt(i - 1, from) && net->getPointAt(i, to)) {
    cutAtAxis(left, from, to, true);
    cutAtAxis(right, from, to, true);
  }
  if (next != nullptr && i + 2 < vertices && net->getPointAt(i + 1, from) && net->getPointAt(i + 2, to)) {
    cutAtAxis(left, from, to, false);
    cutAtAxis(right, from, to, false);
  }
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  const auto colour = static_cast<Adesk::UInt16>(net->colorIndex());
  traits.setColor(colour);
  for (const ChannelWall* wall : {&right, &left}) {
    AcDbLine line(AcGePoint3d(wall->start.x, wall->start.y, 0.0), AcGePoint3d(wall->end.x, wall->end.y, 0.0));
    line.setColorIndex(colour);
    line.setLayer(traits.layerId());
    draw->geometry().draw(&line);
  }
  return true;
}

bool RvDbChannel::draw3d(AcGiWorldDraw* draw) {
  if (mOwnerSegment == nullptr) return false;
  const RvDbNet* net = mOwnerSegment->ownerNet();
  if (net == nullptr || draw == nullptr) return true;
  const int i = net->segmentIndex(mOwnerSegment);
  const ChannelCourse course(*net);
  AcGePoint3d a, b;
  if (i < 0 || !course.firstPiece(i, a, b)) return true;
  AcGePoint2dArray crossings;
  if (RvDbVertex* first = net->vertex(i);
      first != nullptr && first->getIntersectPoint(planOf(a), planOf(b), 0.0, crossings) && !crossings.isEmpty()) {
    a.set(crossings.first().x, crossings.first().y, 0.0);
  }
  crossings.removeAll();
  if (RvDbVertex* last = net->vertex(i + 1);
      last != nullptr && last->getIntersectPoint(planOf(b), planOf(a), 0.0, crossings) && !crossings.isEmpty()) {
    b.set(crossings.first().x, crossings.first().y, 0.0);
  }
  a.z = mOwnerSegment->zInStartOfSegment();
  b.z = mOwnerSegment->zInEndOfSegment();
  const AcGeVector3d axis = b - a;
  const double s = rvobGetOutputScale(nullptr);
  const int n = std::max(mOwnerSegment->pipeCount(), mOwnerSegment->cableCount());
  const bool pipe = net->isPipe();
  double w = 0.5 * s;
  if (net->isDrawMultiPipe()) w += (n - 1) * (pipe ? s * mOwnerSegment->pipeDiam() : 0.1);
  const double height = pipe ? s * mOwnerSegment->pipeDiam() : 0.2;
  const AcGeVector2d planU = leftNormal(AcGeVector2d(axis.x, axis.y));
  const AcGeVector3d u(planU.x, planU.y, 0.0), up(0.0, 0.0, height);
  AcGePoint3d section[5];
  section[0] = a - w * u;
  section[1] = section[0] + up;
  section[2] = section[1] + 2.0 * w * u;
  section[3] = section[2] - up;
  section[4] = section[3] - 2.0 * w * u;
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  traits.setColor(static_cast<Adesk::UInt16>(net->colorIndex()));
  const double length = axis.length();
  traits.setThickness(length);
  // Each edge of the cross-section extruded along the axis is a face of the duct.
  for (int k = 0; k < 4; ++k) {
    AcDbLine edge(section[k], section[k + 1]);
    edge.setNormal(axis.normal());
    edge.setThickness(length);
    edge.setColorIndex(static_cast<Adesk::UInt16>(net->colorIndex()));
    edge.worldDraw(draw);
  }
  traits.setThickness(0.0);
  return true;
}
