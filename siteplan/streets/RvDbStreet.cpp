// The plan street: registration, construction and copies, the accessors of its names, colours, radii,
// joins and lists, and its vertex editing.
#include "RvDbStreet.h"

#include "RvCvRegistration.h"
#include "RvCvStreetChain.h"

RVST_DEFINE_MEMBERS(RvDbStreet, rvcvClass(u"RvDbStreet"))

namespace {

// {0D98D90C-4DF0-40B8-A325-668581D22B64}
constexpr CLSID kStreetClassId = {0x0D98D90C, 0x4DF0, 0x40B8, {0xA3, 0x25, 0x66, 0x85, 0x81, 0xD2, 0x2B, 0x64}};

// The name at |index|, the last one beyond the list; empty for no names.
CString streetNameAt(const CStringArray& names, int index) {
  if (names.IsEmpty()) return CString();
  const INT_PTR k = index == INT_MIN ? names.GetSize() : (index < 0 ? -index : index);
  return names[k >= names.GetSize() ? names.GetSize() - 1 : k];
}

void setStreetNameAt(CStringArray& names, int index, const CString& name) {
  const INT_PTR k = index == INT_MIN ? names.GetSize() : (index < 0 ? -index : index);
  if (k < names.GetSize()) names[k] = name;
}

// The first index of the name compared in lower case; the last index when none matches.
int streetIndexOfName(const CStringArray& names, const CString& name) {
  CString wanted = name;
  wanted.MakeLower();
  for (INT_PTR i = 0; i < names.GetSize(); ++i) {
    CString candidate = names[i];
    if (candidate.MakeLower() == wanted) return static_cast<int>(i);
  }
  return static_cast<int>(names.GetSize()) - 1;
}

int streetHasName(const CStringArray& names, const CString& name) {
  for (INT_PTR i = 0; i < names.GetSize(); ++i) {
    if (names[i].CompareNoCase(name) == 0) return 1;
  }
  return 0;
}

}  // namespace

RvDbStreet::RvDbStreet() = default;

RvDbStreet::RvDbStreet(const RvDbStreet& other) : RvDbStreet() { *this = other; }

RvDbStreet& RvDbStreet::operator=(const RvDbStreet& other) {
  assertWriteEnabled();
  if (this == &other) return *this;
  setLayer(other.layerId(), Adesk::kTrue, false);
  mOffsetNames.Copy(other.mOffsetNames);
  mOffsetCouplingNames.Copy(other.mOffsetCouplingNames);
  mCore.deleteVertices();
  for (const RvRsStreetVertex* vertex : other.mCore.vertices) {
    RvRsStreetVertex* copy = vertex->clone();
    copy->setOwnerDbObject(this);
    mCore.vertices.append(copy);
  }
  const auto& o = other.mCore;
  mCore.leftEndPoints = o.leftEndPoints;
  mCore.leftEndVertices = o.leftEndVertices;
  mCore.rightEndPoints = o.rightEndPoints;
  mCore.rightEndVertices = o.rightEndVertices;
  mCore.leftStartPoints = o.leftStartPoints;
  mCore.leftStartVertices = o.leftStartVertices;
  mCore.rightStartPoints = o.rightStartPoints;
  mCore.rightStartVertices = o.rightStartVertices;
  mCore.endJoin = o.endJoin;
  mCore.startJoin = o.startJoin;
  mCore.offsetColors = o.offsetColors;
  mCore.endContinuationStreetId = o.endContinuationStreetId;
  mCore.startContinuationStreetId = o.startContinuationStreetId;
  mCore.endContinued = o.endContinued;
  mCore.startContinued = o.startContinued;
  mCore.startContinuationPoint = o.startContinuationPoint;
  mCore.endContinuationPoint = o.endContinuationPoint;
  mLeftStartRadius = other.mLeftStartRadius;
  mRightStartRadius = other.mRightStartRadius;
  mLeftEndRadius = other.mLeftEndRadius;
  mRightEndRadius = other.mRightEndRadius;
  mCore.showVertex = o.showVertex;
  return *this;
}

// The grip records themselves are freed by the grip status.
RvDbStreet::~RvDbStreet() = default;

AcRxObject* RvDbStreet::clone() const { return new RvDbStreet(*this); }

void RvDbStreet::CopyFromStreet(RvDbStreet* source) {
  if (source == nullptr || source == this) return;
  assertWriteEnabled();
  mCore.deleteVertices();
  const AcArray<RvRsStreetVertex*>& from = source->mCore.vertices;
  const int own = from.length() - (source->mCore.endContinued ? 1 : 0);
  for (int i = 0; i < own; ++i) {
    RvRsStreetVertex* copy = from[i]->clone();
    if (appendVertex(copy) == 0) delete copy;
  }
  for (int i = 0; i < getWidthNum(); ++i) {
    if (mCore.offsetColors.length() <= i) mCore.offsetColors.setLogicalLength(i + 1);
    mCore.offsetColors[i] = source->getAcColorOffset(i);
  }
  mLeftStartRadius = source->mLeftStartRadius;
  mRightStartRadius = source->mRightStartRadius;
  mLeftEndRadius = source->mLeftEndRadius;
  mRightEndRadius = source->mRightEndRadius;
  mCore.startContinued = false;
  mCore.endContinued = false;
  mCore.showVertex = source->mCore.showVertex;
}

Acad::ErrorStatus RvDbStreet::subGetClassID(CLSID* classId) const {
  assertReadEnabled();
  if (classId == nullptr) return Acad::eInvalidInput;
  *classId = kStreetClassId;
  return Acad::eOk;
}

void RvDbStreet::ClearMemory() {
  mCore.deleteVertices();
  mCore.adjoiningStreetIds.removeAll();
  mCore.clearEndLists();
  mCore.offsetColors.removeAll();
  mOffsetNames.RemoveAll();
  mOffsetCouplingNames.RemoveAll();
}

// ---- names ----

CString RvDbStreet::getNameOffset(int index) const {
  assertReadEnabled();
  return streetNameAt(mOffsetNames, index);
}

void RvDbStreet::setNameOffsetAt(int index, const CString& name) {
  assertWriteEnabled();
  setStreetNameAt(mOffsetNames, index, name);
}

void RvDbStreet::setOffsetNames(const CStringArray& names) {
  assertWriteEnabled();
  mOffsetNames.Copy(names);
}

void RvDbStreet::removeNameOffsetAt(int index) {
  assertWriteEnabled();
  if (index >= 0 && index < mOffsetNames.GetSize()) mOffsetNames.RemoveAt(index);
}

void RvDbStreet::removeNameOffsetAll() {
  assertWriteEnabled();
  mOffsetNames.RemoveAll();
}

int RvDbStreet::getIndexOffsetByName(const CString& name) const {
  assertReadEnabled();
  return streetIndexOfName(mOffsetNames, name);
}

int RvDbStreet::hasName(const CString& name) const {
  assertReadEnabled();
  return streetHasName(mOffsetNames, name);
}

void RvDbStreet::setNameOffsetCoupling(const CStringArray& names) {
  assertWriteEnabled();
  mOffsetCouplingNames.Copy(names);
}

CString RvDbStreet::getNameOffsetCoupling(int index) const {
  assertReadEnabled();
  return streetNameAt(mOffsetCouplingNames, index);
}

void RvDbStreet::setNameOffsetCouplingAt(int index, const CString& name) {
  assertWriteEnabled();
  setStreetNameAt(mOffsetCouplingNames, index, name);
}

int RvDbStreet::getIndexNeedOffsetByName(const CString& name) const {
  assertReadEnabled();
  return streetIndexOfName(mOffsetCouplingNames, name);
}

int RvDbStreet::hasNameCoupling(const CString& name) const {
  assertReadEnabled();
  return streetHasName(mOffsetCouplingNames, name);
}

// ---- colours ----

int RvDbStreet::getColorIndexOffset(int index) const {
  assertReadEnabled();
  return mCore.offsetColors.isValid(index) ? mCore.offsetColors[index].colorIndex() : -1;
}

RvCmColor RvDbStreet::getAcColorOffset(int index) const {
  assertReadEnabled();
  if (index < 0 || mCore.offsetColors.isEmpty()) return RvCmColor();
  return mCore.offsetColors[std::min(index, mCore.offsetColors.length() - 1)];
}

RvCmColor RvDbStreet::getOffsetColorAt(int index) const {
  assertReadEnabled();
  return RvCvPlanChain::colorAt(mCore, index);
}

RvCmColor RvDbStreet::getBorderColor(int index) const { return RvCvPlanChain::colorAt(mCore, index); }

void RvDbStreet::setOffsetColorAt(int index, RvCmColor color) {
  assertWriteEnabled();
  if (mCore.offsetColors.isValid(index)) mCore.offsetColors[index] = color;
}

void RvDbStreet::addBorderColor(RvCmColor color) { mCore.offsetColors.append(color); }

// ---- radii ----

double RvDbStreet::getLeftStartRadius() const {
  assertReadEnabled();
  return mLeftStartRadius;
}

void RvDbStreet::setLeftStartRadius(double radius) {
  assertWriteEnabled();
  mLeftStartRadius = radius;
}

double RvDbStreet::getRightStartRadius() const {
  assertReadEnabled();
  return mRightStartRadius;
}

void RvDbStreet::setRightStartRadius(double radius) {
  assertWriteEnabled();
  mRightStartRadius = radius;
}

double RvDbStreet::getLeftEndRadius() const {
  assertReadEnabled();
  return mLeftEndRadius;
}

void RvDbStreet::setLeftEndRadius(double radius) {
  assertWriteEnabled();
  mLeftEndRadius = radius;
}

double RvDbStreet::getRightEndRadius() const {
  assertReadEnabled();
  return mRightEndRadius;
}

void RvDbStreet::setRightEndRadius(double radius) {
  assertWriteEnabled();
  mRightEndRadius = radius;
}

// ---- joins and lists ----

AcDbSoftPointerId RvDbStreet::getStartId() const {
  assertReadEnabled();
  return mCore.startStreetId;
}

AcDbSoftPointerId RvDbStreet::getEndId() const {
  assertReadEnabled();
  return mCore.endStreetId;
}

void RvDbStreet::setStartId(const AcDbSoftPointerId& id) {
  assertWriteEnabled();
  mCore.startStreetId = id;
}

void RvDbStreet::setEndId(const AcDbSoftPointerId& id) {
  assertWriteEnabled();
  mCore.endStreetId = id;
}

RvDbStreet::JoinCondition RvDbStreet::getStartJoin() const {
  assertReadEnabled();
  return static_cast<JoinCondition>(mCore.startJoin);
}

RvDbStreet::JoinCondition RvDbStreet::getEndJoin() const {
  assertReadEnabled();
  return static_cast<JoinCondition>(mCore.endJoin);
}

void RvDbStreet::setStartJoin(JoinCondition join) {
  assertWriteEnabled();
  mCore.startJoin = join;
}

void RvDbStreet::setEndJoin(JoinCondition join) {
  assertWriteEnabled();
  mCore.endJoin = join;
}

int RvDbStreet::getLeftEndVertex(int index) const { return RvCvPlanChain::endVertexAt(mCore.leftEndVertices, index); }
int RvDbStreet::getRightEndVertex(int index) const { return RvCvPlanChain::endVertexAt(mCore.rightEndVertices, index); }
int RvDbStreet::getLeftStartVertex(int index) const {
  return RvCvPlanChain::endVertexAt(mCore.leftStartVertices, index);
}
int RvDbStreet::getRightStartVertex(int index) const {
  return RvCvPlanChain::endVertexAt(mCore.rightStartVertices, index);
}
int RvDbStreet::getStartDirection() const { return mCore.startDirection; }
int RvDbStreet::getEndDirection() const { return mCore.endDirection; }

int RvDbStreet::getShowVertex() const {
  assertReadEnabled();
  return mCore.showVertex ? 1 : 0;
}

void RvDbStreet::setShowVertex(int show) {
  assertWriteEnabled();
  mCore.showVertex = show != 0;
}

int RvDbStreet::getWidthNum() const {
  assertReadEnabled();
  if (mCore.vertices.isEmpty() || mCore.vertices[0] == nullptr) return 0;
  return mCore.vertices[0]->WidthNum();
}

RvRsStreetVertex* RvDbStreet::getVertexAt(int index) const {
  assertReadEnabled();
  return RvCvPlanChain::vertexAt(mCore, index);
}

int RvDbStreet::numVerts() const {
  assertReadEnabled();
  return RvCvPlanChain::numVerts(mCore);
}

int RvDbStreet::calcStreet(int vertexIndex, AcGePoint3d& point, int offsetIndex, int side, AcGiWorldDraw* worldDraw,
                           AcGeLineSeg2d* line, AcGeCircArc2d* arc) const {
  return localCalcStreet(vertexIndex, point, offsetIndex, side, worldDraw, line, arc);
}

// ---- vertex editing ----

int RvDbStreet::addVertexAt(int index, RvRsStreetVertex* vertex) {
  return RvCvPlanChain::addVertexAt(*this, index, vertex);
}
int RvDbStreet::addVertexStart(RvRsStreetVertex* vertex) { return RvCvPlanChain::addVertexStart(*this, vertex); }
int RvDbStreet::appendVertex(RvRsStreetVertex* vertex) { return RvCvPlanChain::appendVertex(*this, vertex); }
int RvDbStreet::setVertexAt(int index, RvRsStreetVertex* vertex) {
  return RvCvPlanChain::setVertexAt(*this, index, vertex);
}
int RvDbStreet::removeVertexAt(int index) { return RvCvPlanChain::removeVertexAt(*this, index); }
void RvDbStreet::removeFirstVertex() { RvCvPlanChain::removeEndVertex(*this, true); }
void RvDbStreet::removeLastVertex() { RvCvPlanChain::removeEndVertex(*this, false); }

int RvDbStreet::addVertexAtStation(RvRsStreetVertex* vertex, double station) {
  if (vertex == nullptr) return 0;
  const int before = vertexIndexAtAtStation(station);
  const AcGePoint2d point = pointAtStation(station);
  vertex->setVertex(AcGePoint3d(point.x, point.y, 0.0));
  return addVertexAt(before + 1, vertex);
}

Acad::ErrorStatus RvDbStreet::subTransformBy(const AcGeMatrix3d& xform) {
  return RvCvPlanChain::transformBy(*this, xform);
}

void RvDbStreet::redrawAdjoiningStreets() { RvCvPlanChain::redrawAdjoiningStreets(*this); }

void RvDbStreet::updateAdjoiningStreets() {
  for (const AcDbSoftPointerId& id : mCore.adjoiningStreetIds) RvCvPlanChain::regenerate(id);
}

void RvDbStreet::redrawVerges() { RvCvPlanChain::redrawVerges(*this); }

double RvDbStreet::getClosestPLineTo(const AcGePoint3d& point, AcDbPolyline*& line) const {
  return RvCvPlanChain::closestLine(*this, point, line);
}

void RvDbStreet::dragStatus(const AcDb::DragStat status) { RvDbCurve::dragStatus(status); }

void RvDbStreet::subViewportDraw(AcGiViewportDraw* viewportDraw) { RvDbCurve::subViewportDraw(viewportDraw); }

// ---- the adjoining streets and the end points of the offsets ----

int RvDbStreet::appendSoftPtrIdStreets(const AcDbSoftPointerId& id) {
  return RvCvPlanChain::appendAdjoining(*this, id);
}
int RvDbStreet::findSoftPtrIdStreets(const AcDbSoftPointerId& id) const {
  return RvCvPlanChain::findAdjoining(*this, id);
}
void RvDbStreet::removeSoftPtrIdStreets(const AcDbSoftPointerId& id) { RvCvPlanChain::removeAdjoining(*this, id); }
int RvDbStreet::deleteSoftPtrIdStreets(int index) { return RvCvPlanChain::deleteAdjoiningAt(*this, index); }
void RvDbStreet::removeIdAt(int index) { RvCvPlanChain::deleteAdjoiningAt(*this, index); }
AcGePoint2d RvDbStreet::getLeftStart(int index) const {
  return RvCvPlanChain::endPointAt(mCore.leftStartPoints, index);
}
AcGePoint2d RvDbStreet::getRightStart(int index) const {
  return RvCvPlanChain::endPointAt(mCore.rightStartPoints, index);
}
AcGePoint2d RvDbStreet::getLeftEnd(int index) const { return RvCvPlanChain::endPointAt(mCore.leftEndPoints, index); }
AcGePoint2d RvDbStreet::getRightEnd(int index) const { return RvCvPlanChain::endPointAt(mCore.rightEndPoints, index); }
