/*
 * Describes a shape by an ordered list of pointers to points it does not own, together with codes,
 * a number and the holding applied subassembly. The outline and area are worked out from the
 * points on each call, so moving a point changes them without any update here. Drawing records
 * keep the point numbers in list order, and reading turns them back into pointers through the
 * owner, which must be set and hold its points beforehand.
 */
#include "RvRsCorridorShape.h"

#include <cmath>

#include "RvCrElementCodes.h"
#include "RvCrElementPoints.h"
#include "gegbl.h"
#include "gepoly2d.h"

RvRsCorridorShape::RvRsCorridorShape(AcDbObject* owner) : RvRsObject(owner) {}

RvRsCorridorShape::RvRsCorridorShape(const RvRsCorridorShape& other) : RvRsObject() { *this = other; }

RvRsCorridorShape::~RvRsCorridorShape() = default;

// The copy refers to the same point objects as its source, so moving one of them alters both
// shapes.
RvRsCorridorShape& RvRsCorridorShape::operator=(const RvRsCorridorShape& other) {
  if (&other == this) return *this;
  RvRsObject::operator=(other);
  mPoints = other.mPoints;
  mCodes = other.mCodes;
  mOwnerAppliedSubassembly = other.mOwnerAppliedSubassembly;
  mNumber = other.mNumber;
  return *this;
}

int RvRsCorridorShape::codesCount() const {
  assertReadEnabled();
  return mCodes.length();
}
CString RvRsCorridorShape::codeAt(int index) const {
  assertReadEnabled();
  return mCodes[index];
}
void RvRsCorridorShape::addCode(const CString& code) {
  assertWriteEnabled(true, true);
  mCodes.append(code);
}
void RvRsCorridorShape::addCode(const AcArray<CString>& codes) {
  assertWriteEnabled(true, true);
  rvcrcodes::append(mCodes, codes);
}
bool RvRsCorridorShape::codeContains(const CString& code) const {
  assertReadEnabled();
  return rvcrcodes::contains(mCodes, code);
}
void RvRsCorridorShape::removeAllCodes() {
  assertWriteEnabled(true, true);
  mCodes.removeAll();
}

// Returns the shape's own list, not a copy, so later edits to the shape show through the
// reference. Entries may be null.
const AcArray<RvRsCorridorPoint*>& RvRsCorridorShape::points() const {
  assertReadEnabled();
  return mPoints;
}
void RvRsCorridorShape::addPoint(RvRsCorridorPoint* point) {
  assertWriteEnabled(true, true);
  mPoints.append(point);
}
void RvRsCorridorShape::addPoint(const AcArray<RvRsCorridorPoint*>& points) {
  assertWriteEnabled(true, true);
  for (RvRsCorridorPoint* point : points) mPoints.append(point);
}
// Replaces an existing entry, so the index must lie within the list; it is not checked here as
// insertPointAt does.
void RvRsCorridorShape::setPointAt(int index, RvRsCorridorPoint* point) {
  assertWriteEnabled(true, true);
  mPoints[index] = point;
}
void RvRsCorridorShape::insertPointAt(int index, RvRsCorridorPoint* point) {
  assertWriteEnabled(true, true);
  // An index equal to the length appends; one beyond that, or a negative one, is ignored without
  // notice.
  if (index < 0 || index > mPoints.length()) return;
  mPoints.insertAt(index, point);
}
void RvRsCorridorShape::removeAllPoints() {
  assertWriteEnabled(true, true);
  mPoints.removeAll();
}

// Null entries are skipped, so the outline's indexes need not match those of points().
void RvRsCorridorShape::getPolyline(AcGePoint2dArray& outline) const {
  assertReadEnabled();
  outline.removeAll();
  for (const RvRsCorridorPoint* point : mPoints)
    if (point != nullptr) outline.append(point->asPoint2d());
  // An outline whose ends already coincide within tolerance is not closed twice, and a single
  // point stays single. Two distinct points A and B give A, B, A, which has zero area.
  if (!outline.isEmpty() && !outline.first().isEqualTo(outline.last(), AcGeContext::gTol))
    outline.append(outline.first());
}

void RvRsCorridorShape::getPolyline(AcGePolyline2d& outline) const {
  AcGePoint2dArray points;
  getPolyline(points);
  outline = AcGePolyline2d(points);
}

// For (0,0), (4,0), (4,0.5), (0,0.5) the terms are 0, 2, 2 and 0, so the area is 2. The absolute
// value makes the direction of the points irrelevant. No points give 0, and in an outline that
// crosses itself, loops running opposite ways cancel.
double RvRsCorridorShape::area() const {
  AcGePoint2dArray outline;
  getPolyline(outline);
  // The shoelace sum over the closed outline: its last vertex is the first again.
  double twice = 0.0;
  for (int i = 0; i + 1 < outline.length(); ++i)
    twice += outline[i].x * outline[i + 1].y - outline[i + 1].x * outline[i].y;
  return std::fabs(twice) * 0.5;
}

Adesk::Int32 RvRsCorridorShape::number() const {
  assertReadEnabled();
  return mNumber;
}
void RvRsCorridorShape::setNumber(Adesk::Int32 number) {
  assertWriteEnabled(true, true);
  mNumber = number;
}
RvRsAppliedSubassembly* RvRsCorridorShape::ownerAppliedSubassembly() const {
  assertReadEnabled();
  return mOwnerAppliedSubassembly;
}
void RvRsCorridorShape::setOwnerAppliedSubassembly(RvRsAppliedSubassembly* owner) {
  assertWriteEnabled(true, true);
  mOwnerAppliedSubassembly = owner;
}

Acad::ErrorStatus RvRsCorridorShape::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeInt32(mPoints.length());
  // Null entries are filed as -1 instead of being dropped, so the count above stays true and the
  // positions survive.
  for (const RvRsCorridorPoint* point : mPoints) filer->writeInt32(rvcrcodes::pointNumber(point));
  rvcrcodes::write(filer, mCodes);
  filer->writeInt32(mNumber);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsCorridorShape::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk) return es;
  // The counts are unsigned here: the list grows entry by entry, so a count beyond the record ends at
  // the first entry missing.
  Adesk::UInt32 n = 0;
  in.read(n);
  AcArray<RvRsCorridorPoint*> points;
  for (Adesk::UInt32 i = 0; in.ok() && i < n; ++i) {
    Adesk::Int32 number = 0;
    if (!in.read(number).ok()) break;
    // The number is read even without an owner, to reach the codes that follow; the point list
    // then ends up empty. With an owner, -1 appends a null entry and keeps its position.
    if (mOwnerAppliedSubassembly != nullptr)
      points.append(rvcrcodes::resolveFiledPoint(filer, mOwnerAppliedSubassembly, number, u"a shape's point"));
  }
  // The codes are read with this loop because rvcrcodes::read takes a signed count and refuses a
  // negative one.
  Adesk::UInt32 m = 0;
  in.read(m);
  AcArray<CString> codes;
  for (Adesk::UInt32 i = 0; in.ok() && i < m; ++i) {
    CString code;
    if (in.read(code).ok()) codes.append(code);
  }
  Adesk::Int32 number = 0;
  in.read(number);
  // The members are replaced together only past this check: a record that counts five points but
  // ends after three leaves the old points, codes and number in place.
  if (!in.ok()) return in.status();
  mPoints = points;
  mCodes = codes;
  mNumber = number;
  return Acad::eOk;
}
