#include "RvDbProfileEntityCurve.h"

#include <algorithm>

#include "RvDbProfileEntityCurveCircular.h"
#include "RvDbProfileView.h"
#include "RvPfFiling.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbProfileEntityCurve, rvstClass(u"RvDbStyleCurve", u"RVDBPROFILEENTITYCURVE",
                                                      u"\"RvProfile|Product Desc: Примитив профиля - Кривая\"", 3071))

const Adesk::UInt32 RvDbProfileEntityCurve::kLastVersionNumberOfPreviousObject = 1;

RvDbProfileEntityCurve::RvDbProfileEntityCurve() = default;
RvDbProfileEntityCurve::~RvDbProfileEntityCurve() = default;

Acad::ErrorStatus RvDbProfileEntityCurve::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbStyleCurve::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if ((es = filer->readUInt32(&version)) != Acad::eOk) return es;
  if (version > kLastVersionNumberOfPreviousObject) return Acad::eMakeMeProxy;
  AcGePoint2d start;
  AcGePoint2d end;
  AcGePoint2d center;
  bool clockwise = false;
  bool arrow = false;
  bool block[kBlockCount] = {};
  Adesk::Int32 count = 0;
  AcDbObjectId view;
  rvpffile::FieldReader read(filer);
  read.point2d(start);
  read.point2d(end);
  read.point2d(center);
  read.flag(clockwise);
  read.flag(arrow);
  for (bool& fixed : block) read.flag(fixed);
  read.int32(count);
  read.hardId(view, RvDbProfileView::desc());
  if (!read.ok()) return rvpffile::readFailure(filer);
  mStart = start;
  mEnd = end;
  mCenter = center;
  mClockWise = clockwise;
  mArrowVisible = arrow;
  std::copy(std::begin(block), std::end(block), std::begin(mBlock));
  mSegmentCount = count;
  mOwnerView = view;
  return filer->filerStatus();
}

// A curve saved before its conversion writes its record back in the layout it was read in, so that
// nothing of it is lost.
Acad::ErrorStatus RvDbProfileEntityCurve::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbStyleCurve::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = filer->writeUInt32(kLastVersionNumberOfPreviousObject)) != Acad::eOk) return es;
  filer->writePoint2d(mStart);
  filer->writePoint2d(mEnd);
  filer->writePoint2d(mCenter);
  filer->writeBool(mClockWise);
  filer->writeBool(mArrowVisible);
  for (const bool fixed : mBlock) filer->writeBool(fixed);
  filer->writeInt32(mSegmentCount);
  filer->writeHardPointerId(AcDbHardPointerId(mOwnerView));
  return filer->filerStatus();
}

RvDbProfileEntityCurveCircular* RvDbProfileEntityCurve::convertToEntityCurve() const {
  assertReadEnabled();
  auto* circular = new RvDbProfileEntityCurveCircular();
  circular->set(mStart, mCenter, mEnd, mClockWise);
  circular->setArrowVisible(mArrowVisible);
  for (int type = 0; type < kBlockCount; ++type) circular->setBlockFlag(type, mBlock[type]);
  circular->setSegmentCount(mSegmentCount);
  circular->setOwnerView(mOwnerView);
  return circular;
}
