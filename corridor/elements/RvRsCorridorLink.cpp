/*
 * Keeps a link as two pointers to points it does not own, plus codes, a number and a pointer to
 * the applied subassembly that holds it. In a drawing record the end points are filed by number,
 * so reading depends on the owner being set and already holding its points. The accessors assert
 * read or write access before touching the members, and a failed read leaves the link's own fields
 * as they were.
 */
#include "RvRsCorridorLink.h"

#include "RvCrElementCodes.h"
#include "RvCrElementPoints.h"

RvRsCorridorLink::RvRsCorridorLink(AcDbObject* owner) : RvRsObject(owner) {}

RvRsCorridorLink::RvRsCorridorLink(const RvRsCorridorLink& other) : RvRsObject() { *this = other; }

RvRsCorridorLink::~RvRsCorridorLink() = default;

// Copies the pointers, not the points: the copy shares both end points and the owner with its
// source, so a link copied for another subassembly needs all three set again.
RvRsCorridorLink& RvRsCorridorLink::operator=(const RvRsCorridorLink& other) {
  if (&other == this) return *this;
  RvRsObject::operator=(other);
  mStartPoint = other.mStartPoint;
  mEndPoint = other.mEndPoint;
  mCodes = other.mCodes;
  mOwnerAppliedSubassembly = other.mOwnerAppliedSubassembly;
  mNumber = other.mNumber;
  return *this;
}

int RvRsCorridorLink::codesCount() const {
  assertReadEnabled();
  return mCodes.length();
}
CString RvRsCorridorLink::codeAt(int index) const {
  assertReadEnabled();
  return mCodes[index];
}
void RvRsCorridorLink::getCodes(AcArray<CString>& codes) const {
  assertReadEnabled();
  codes = mCodes;
}
void RvRsCorridorLink::addCode(const CString& code) {
  assertWriteEnabled(true, true);
  mCodes.append(code);
}
void RvRsCorridorLink::addCode(const AcArray<CString>& codes) {
  assertWriteEnabled(true, true);
  rvcrcodes::append(mCodes, codes);
}
void RvRsCorridorLink::setCodes(const AcArray<CString>& codes) {
  assertWriteEnabled(true, true);
  mCodes = codes;
}
// Letter case is ignored, so a link coded "Top" answers 1 for "TOP".
int RvRsCorridorLink::hasCode(const CString& code) const {
  assertReadEnabled();
  return rvcrcodes::contains(mCodes, code) ? 1 : 0;
}
void RvRsCorridorLink::removeAllCodes() {
  assertWriteEnabled(true, true);
  mCodes.removeAll();
}

RvRsCorridorPoint* RvRsCorridorLink::startPoint() const {
  assertReadEnabled();
  return mStartPoint;
}
void RvRsCorridorLink::setStartPoint(RvRsCorridorPoint* point) {
  assertWriteEnabled(true, true);
  mStartPoint = point;
}
RvRsCorridorPoint* RvRsCorridorLink::endPoint() const {
  assertReadEnabled();
  return mEndPoint;
}
void RvRsCorridorLink::setEndPoint(RvRsCorridorPoint* point) {
  assertWriteEnabled(true, true);
  mEndPoint = point;
}

Adesk::Int32 RvRsCorridorLink::number() const {
  assertReadEnabled();
  return mNumber;
}
void RvRsCorridorLink::setNumber(Adesk::Int32 number) {
  assertWriteEnabled(true, true);
  mNumber = number;
}
RvRsAppliedSubassembly* RvRsCorridorLink::ownerAppliedSubassembly() const {
  assertReadEnabled();
  return mOwnerAppliedSubassembly;
}
void RvRsCorridorLink::setOwnerAppliedSubassembly(RvRsAppliedSubassembly* owner) {
  assertWriteEnabled(true, true);
  mOwnerAppliedSubassembly = owner;
}

Acad::ErrorStatus RvRsCorridorLink::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kCurrentVersionNumber);
  // A missing end is filed as -1: a link from point 1 to no point files 1, -1, then its codes and
  // its own number. dwgInFields relies on this order.
  filer->writeInt32(rvcrcodes::pointNumber(mStartPoint));
  filer->writeInt32(rvcrcodes::pointNumber(mEndPoint));
  rvcrcodes::write(filer, mCodes);
  filer->writeInt32(mNumber);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsCorridorLink::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk) return es;
  // Everything is read into locals first, and the one in.ok() check below decides whether any of
  // it reaches the members.
  Adesk::Int32 start = 0, end = 0, number = 0;
  AcArray<CString> codes;
  in.read(start).read(end);
  rvcrcodes::read(in, codes).read(number);
  if (!in.ok()) return in.status();
  // With no owner set, both ends become null whatever numbers were read, and no audit message is
  // given.
  mStartPoint = rvcrcodes::resolveFiledPoint(filer, mOwnerAppliedSubassembly, start, u"a link's start point");
  mEndPoint = rvcrcodes::resolveFiledPoint(filer, mOwnerAppliedSubassembly, end, u"a link's end point");
  mCodes = codes;
  mNumber = number;
  return Acad::eOk;
}
