// The 3D street: registration, its catalogue and number of offsets, the widths the join searches add,
// elevations on 3D lines, the accessors it shares with the plan street, its vertex editing and clone.
#include "RvDbStreet3D.h"

#include <algorithm>
#include <cmath>

#include "RvCvRegistration.h"
#include "RvCvStreetChain.h"
#include "gegbl.h"

RVST_DEFINE_MEMBERS(RvDbStreet3D, rvcvClass(u"RvDbStreet3D"))

RvDbStreet3D::RvDbStreet3D() = default;

RvDbStreet3D::~RvDbStreet3D() = default;

AcRxObject* RvDbStreet3D::clone() const {
  assertReadEnabled();
  auto* copy = new RvDbStreet3D();
  copy->setLayer(layerId(), Adesk::kTrue, false);
  copy->mSection = mSection;
  copy->mSection.setOwnerDbObject(nullptr);
  RvCvStreetCore<AcGePoint3d>& c = copy->mCore;
  c.setEndListLength(mCore.leftEndPoints.length());
  // The copy's vertices take their sections from the copy's catalogue.
  for (const RvRsStreetVertex* vertex : mCore.vertices) {
    RvRsStreetVertex* made = vertex->clone();
    made->setOwnerDbObject(copy);
    c.vertices.append(made);
  }
  for (int j = 1; j < getWidthNum(); ++j) {
    if (j < mCore.leftEndPoints.length() && j < c.leftEndPoints.length())
      c.leftEndPoints[j].set(mCore.leftEndPoints[j].x, mCore.leftEndPoints[j].y, 0.0);
    if (j < mCore.rightEndPoints.length() && j < c.rightEndPoints.length())
      c.rightEndPoints[j].set(mCore.rightEndPoints[j].x, mCore.rightEndPoints[j].y, 0.0);
  }
  c.endContinuationStreetId = mCore.endContinuationStreetId;
  c.startContinuationStreetId = mCore.startContinuationStreetId;
  c.endContinued = mCore.endContinued;
  c.startContinued = mCore.startContinued;
  c.startContinuationPoint = mCore.startContinuationPoint;
  c.endContinuationPoint = mCore.endContinuationPoint;
  return copy;
}

void RvDbStreet3D::ClearMemory() {
  mCore.deleteVertices();
  mCore.adjoiningStreetIds.removeAll();
  mCore.clearEndLists();
  mCore.offsetColors.removeAll();
}

int RvDbStreet3D::getWidthNum() const {
  assertReadEnabled();
  if (mCore.vertices.isEmpty() || mCore.vertices[0] == nullptr) return 0;
  const int sections = mSection.numSections();
  if (sections == 0) return mAddedWidthCount;
  INT_PTR widest = 0;
  for (int i = 0; i < sections; ++i) {
    const RvRsStreetSection::COneSection& section = mSection.section(i);
    widest = std::max({widest, section.leftBands.GetSize(), section.rightBands.GetSize()});
  }
  return mAddedWidthCount + 1 + static_cast<int>(widest);
}

RvRsStreetSection RvDbStreet3D::getSection() const {
  assertReadEnabled();
  return mSection;
}

void RvDbStreet3D::setSection(RvRsStreetSection section) {
  assertWriteEnabled();
  mSection = section;
  // The street's catalogue answers to no other object.
  mSection.setOwnerDbObject(nullptr);
}

void RvDbStreet3D::AddWidth(int n) {
  for (int i = 0; i < n; ++i) {
    mCore.repeatLastEndEntries();
    ++mAddedWidthCount;
  }
}

void RvDbStreet3D::ClearAddedWidth() {
  for (int i = 0; i < mAddedWidthCount; ++i) mCore.dropLastEndEntries();
  mAddedWidthCount = 0;
}

int RvDbStreet3D::addedWidthCount() const { return mAddedWidthCount; }

double RvDbStreet3D::localGetElevation(const AcDbLine& line, const AcGePoint2d& point) {
  const AcGePoint3d start = line.startPoint(), end = line.endPoint();
  if (start.z == end.z) {
    // The vertical through the point has no length: the line's own level where the point lies on it.
    const AcGeVector2d along(end.x - start.x, end.y - start.y);
    const AcGeVector2d to(point.x - start.x, point.y - start.y);
    const double length = along.length();
    const double off = length > 0.0 ? std::abs(along.x * to.y - along.y * to.x) / length : to.length();
    return off <= AcGeContext::gTol.equalPoint() ? start.z : 0.0;
  }
  AcDbLine vertical(AcGePoint3d(point.x, point.y, start.z), AcGePoint3d(point.x, point.y, end.z));
  AcGePoint3dArray points;
  if (line.intersectWith(&vertical, AcDb::kExtendBoth, points) != Acad::eOk || points.isEmpty()) return 0.0;
  return points[0].z;
}

AcGePoint2d RvDbStreet3D::asPoint2d(const AcGePoint3d& point) { return AcGePoint2d(point.x, point.y); }

AcGeLineSeg2d RvDbStreet3D::asLine2d(const AcGeLineSeg3d& line) {
  return AcGeLineSeg2d(asPoint2d(line.startPoint()), asPoint2d(line.endPoint()));
}

// ---- as the plan street ----

RvDbStreet3D::JoinCondition RvDbStreet3D::getStartJoin() const {
  assertReadEnabled();
  return static_cast<JoinCondition>(mCore.startJoin);
}

RvDbStreet3D::JoinCondition RvDbStreet3D::getEndJoin() const {
  assertReadEnabled();
  return static_cast<JoinCondition>(mCore.endJoin);
}

void RvDbStreet3D::setStartJoin(JoinCondition join) {
  assertWriteEnabled();
  mCore.startJoin = join;
}

void RvDbStreet3D::setEndJoin(JoinCondition join) {
  assertWriteEnabled();
  mCore.endJoin = join;
}

AcDbSoftPointerId RvDbStreet3D::getStartId() const { return mCore.startStreetId; }
AcDbSoftPointerId RvDbStreet3D::getEndId() const { return mCore.endStreetId; }
void RvDbStreet3D::setStartId(const AcDbSoftPointerId& id) {
  assertWriteEnabled();
  mCore.startStreetId = id;
}
void RvDbStreet3D::setEndId(const AcDbSoftPointerId& id) {
  assertWriteEnabled();
  mCore.endStreetId = id;
}
int RvDbStreet3D::getLeftEndVertex(int index) const { return RvCv3DChain::endVertexAt(mCore.leftEndVertices, index); }
int RvDbStreet3D::getRightEndVertex(int index) const { return RvCv3DChain::endVertexAt(mCore.rightEndVertices, index); }
int RvDbStreet3D::getLeftStartVertex(int index) const {
  return RvCv3DChain::endVertexAt(mCore.leftStartVertices, index);
}
int RvDbStreet3D::getRightStartVertex(int index) const {
  return RvCv3DChain::endVertexAt(mCore.rightStartVertices, index);
}
int RvDbStreet3D::getStartDirection() const { return mCore.startDirection; }
int RvDbStreet3D::getEndDirection() const { return mCore.endDirection; }

int RvDbStreet3D::getShowVertex() const {
  assertReadEnabled();
  return mCore.showVertex ? 1 : 0;
}

void RvDbStreet3D::setShowVertex(int show) {
  assertWriteEnabled();
  mCore.showVertex = show != 0;
}

RvCmColor RvDbStreet3D::getOffsetColorAt(int index) const {
  assertReadEnabled();
  return RvCv3DChain::colorAt(mCore, index);
}

void RvDbStreet3D::setOffsetColorAt(int index, RvCmColor color) {
  assertWriteEnabled();
  if (mCore.offsetColors.isValid(index)) mCore.offsetColors[index] = color;
}

void RvDbStreet3D::addBorderColor(RvCmColor color) { mCore.offsetColors.append(color); }

RvRsStreetVertex* RvDbStreet3D::getVertexAt(int index) const { return RvCv3DChain::vertexAt(mCore, index); }

int RvDbStreet3D::numVerts() const {
  assertReadEnabled();
  return RvCv3DChain::numVerts(mCore);
}

int RvDbStreet3D::calcStreet(int vertexIndex, AcGePoint3d& point, int offsetIndex, int side, AcGiWorldDraw* worldDraw,
                             AcGeLineSeg3d* line, AcGeCircArc3d* arc) const {
  return localCalcStreet(vertexIndex, point, offsetIndex, side, worldDraw, line, arc);
}

int RvDbStreet3D::addVertexAt(int index, RvRsStreetVertex* vertex) {
  return RvCv3DChain::addVertexAt(*this, index, vertex);
}
int RvDbStreet3D::addVertexStart(RvRsStreetVertex* vertex) { return RvCv3DChain::addVertexStart(*this, vertex); }
int RvDbStreet3D::appendVertex(RvRsStreetVertex* vertex) { return RvCv3DChain::appendVertex(*this, vertex); }
int RvDbStreet3D::setVertexAt(int index, RvRsStreetVertex* vertex) {
  return RvCv3DChain::setVertexAt(*this, index, vertex);
}
int RvDbStreet3D::removeVertexAt(int index) { return RvCv3DChain::removeVertexAt(*this, index); }
void RvDbStreet3D::removeFirstVertex() { RvCv3DChain::removeEndVertex(*this, true); }
void RvDbStreet3D::removeLastVertex() { RvCv3DChain::removeEndVertex(*this, false); }

Acad::ErrorStatus RvDbStreet3D::subTransformBy(const AcGeMatrix3d& xform) {
  return RvCv3DChain::transformBy(*this, xform);
}

void RvDbStreet3D::redrawAdjoiningStreets() { RvCv3DChain::redrawAdjoiningStreets(*this); }

void RvDbStreet3D::redrawVerges() { RvCv3DChain::redrawVerges(*this); }

double RvDbStreet3D::getClosestPLineTo(const AcGePoint3d& point, AcDbPolyline*& line) const {
  return RvCv3DChain::closestLine(*this, point, line);
}

void RvDbStreet3D::dragStatus(const AcDb::DragStat status) { RvDbCurve::dragStatus(status); }

void RvDbStreet3D::subViewportDraw(AcGiViewportDraw* viewportDraw) { RvDbCurve::subViewportDraw(viewportDraw); }

// ---- the adjoining streets and the end points of the offsets ----

int RvDbStreet3D::appendSoftPtrIdStreets(const AcDbSoftPointerId& id) {
  return RvCv3DChain::appendAdjoining(*this, id);
}
int RvDbStreet3D::findSoftPtrIdStreets(const AcDbSoftPointerId& id) const {
  return RvCv3DChain::findAdjoining(*this, id);
}
void RvDbStreet3D::removeSoftPtrIdStreets(const AcDbSoftPointerId& id) { RvCv3DChain::removeAdjoining(*this, id); }
int RvDbStreet3D::deleteSoftPtrIdStreets(int index) { return RvCv3DChain::deleteAdjoiningAt(*this, index); }
void RvDbStreet3D::removeIdAt(int index) { RvCv3DChain::deleteAdjoiningAt(*this, index); }
AcGePoint3d RvDbStreet3D::getLeftStart(int index) const {
  return RvCv3DChain::endPointAt(mCore.leftStartPoints, index);
}
AcGePoint3d RvDbStreet3D::getRightStart(int index) const {
  return RvCv3DChain::endPointAt(mCore.rightStartPoints, index);
}
AcGePoint3d RvDbStreet3D::getLeftEnd(int index) const { return RvCv3DChain::endPointAt(mCore.leftEndPoints, index); }
AcGePoint3d RvDbStreet3D::getRightEnd(int index) const { return RvCv3DChain::endPointAt(mCore.rightEndPoints, index); }
