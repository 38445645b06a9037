#include "RvDbObjectStyle.h"

#include <cmath>
#include <utility>

#include "RvFilingChecks.h"
#include "RvMtMathematics.h"
#include "acedads.h"
#include "acgi.h"
#include "dbents.h"
#include "dbfiler.h"
#include "dbpl.h"
#include "geblok2d.h"
#include "rvdbEntities.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbObjectStyle, rvstBaseClass(u"RvDbStyleObject"))

namespace {
constexpr double kArrowPercentScale = 100.0;
constexpr double kDefaultPointShare = 0.025;  // PDSIZE 0: the arm is this share of VIEWSIZE
constexpr double kPointPercentShare = 200.0;  // negative PDSIZE: percent of VIEWSIZE, halved
constexpr double kQuarterTurn = 1.5707963267948966;
constexpr double kEighthTurn = 0.7853981633974483;

template <class Record>
using OwnedList = std::vector<std::unique_ptr<Record>>;

template <class Record>
Record* recordAt(const OwnedList<Record>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(index)].get();
}

template <class Record>
void copyList(OwnedList<Record>& target, const OwnedList<Record>& source, AcDbObject* owner) {
  target.clear();
  for (const auto& record : source) {
    auto copy = std::make_unique<Record>(*record);
    copy->setOwnerDbObject(owner);
    target.push_back(std::move(copy));
  }
}

template <class Record>
Acad::ErrorStatus writeList(AcDbDwgFiler* filer, const OwnedList<Record>& list) {
  filer->writeInt32(static_cast<Adesk::Int32>(list.size()));
  for (const auto& record : list) {
    const Acad::ErrorStatus es = record->dwgOutFields(filer);
    if (es != Acad::eOk) return es;
  }
  return filer->filerStatus();
}

// Reads a count and that many records into `list`; the first failing record's status.
template <class Record>
Acad::ErrorStatus readList(AcDbDwgFiler* filer, OwnedList<Record>& list, AcDbObject* owner) {
  Adesk::Int32 count = 0;
  const Acad::ErrorStatus es = rvfile::readCount(filer, count);
  if (es != Acad::eOk) return es;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    auto record = std::make_unique<Record>(owner);
    const Acad::ErrorStatus recordStatus = record->dwgInFields(filer);
    if (recordStatus != Acad::eOk) return recordStatus;
    list.push_back(std::move(record));
  }
  return Acad::eOk;
}

// Draws the segment, clipped by the bound when one is given.
void drawSegment(AcGiWorldDraw* worldDraw, AcGePoint3d start, AcGePoint3d end, const AcGeBoundBlock2d* clip) {
  if (clip && !RvMtMathematics::rvmtClipLine(*clip, start, end)) return;
  const AcGePoint3d points[2] = {start, end};
  worldDraw->geometry().polyline(2, points);
}

void drawCurveArrows(AcGiWorldDraw* worldDraw, const AcDbCurve& curve, const AcGeBoundBlock2d* clip, int count,
                     double lengthPercent, double widthPercent) {
  if (!worldDraw || count <= 0) return;
  double endParam = 0.0, length = 0.0;
  if (curve.getEndParam(endParam) != Acad::eOk || curve.getDistAtParam(endParam, length) != Acad::eOk) return;
  if (length == 0.0) return;
  const double arrowLength = length / kArrowPercentScale * lengthPercent;
  const double halfWidth = length / kArrowPercentScale * widthPercent;
  for (int i = 1; i <= count; ++i) {
    const double dist = length / (count + 1) * i + arrowLength / 2;
    AcGePoint3d tip;
    double param = 0.0;
    AcGeVector3d direction;
    if (curve.getPointAtDist(dist, tip) != Acad::eOk || curve.getParamAtDist(dist, param) != Acad::eOk ||
        curve.getFirstDeriv(param, direction) != Acad::eOk || direction.isZeroLength())
      continue;
    direction.normalize();
    const AcGePoint3d base = tip - arrowLength * direction;
    const AcGeVector3d side = AcGeVector3d(-direction.y, direction.x, 0.0).normal() * halfWidth;
    drawSegment(worldDraw, base + side, tip, clip);
    drawSegment(worldDraw, base - side, tip, clip);
    drawSegment(worldDraw, base + side, base - side, clip);
  }
}

double hostReal(const ACHAR* name) {
  resbuf value{};
  if (acedGetVar(name, &value) != RTNORM || value.restype != RTREAL) return 0.0;
  return value.resval.rreal;
}

double crossArm(double size) {
  if (size > 0.0) return size;
  const double viewSize = hostReal(u"VIEWSIZE");
  if (size < 0.0) return std::fabs(size * 0.5) * viewSize;
  const double pointSize = hostReal(u"PDSIZE");
  if (pointSize > 0.0) return pointSize;
  if (pointSize == 0.0) return kDefaultPointShare * viewSize;
  return std::fabs(pointSize / kPointPercentShare) * viewSize;
}
}  // namespace

RvDbObjectStyle::RvDbObjectStyle() = default;

RvDbObjectStyle::RvDbObjectStyle(const RvDbObjectStyle& other) : RvDbStyleObject() { *this = other; }

RvDbObjectStyle::~RvDbObjectStyle() = default;

RvDbObjectStyle& RvDbObjectStyle::operator=(const RvDbObjectStyle& other) {
  if (&other == this) return *this;
  RvDbStyleObject::operator=(other);
  copyList(mDisplayStyles2d, other.mDisplayStyles2d, this);
  copyList(mDisplayStyles3d, other.mDisplayStyles3d, this);
  copyList(mDisplayHatchStyles2d, other.mDisplayHatchStyles2d, this);
  copyList(mDisplayHatchStyles3d, other.mDisplayHatchStyles3d, this);
  return *this;
}

RvDbObjectStyle::FiledState RvDbObjectStyle::filedState() {
  FiledState state{filedFields(), {}, {}, {}, {}};
  copyList(state.displayStyles2d, mDisplayStyles2d, this);
  copyList(state.displayStyles3d, mDisplayStyles3d, this);
  copyList(state.displayHatchStyles2d, mDisplayHatchStyles2d, this);
  copyList(state.displayHatchStyles3d, mDisplayHatchStyles3d, this);
  return state;
}

void RvDbObjectStyle::restoreFiledState(FiledState state) {
  restoreFiledFields(std::move(state.object));
  mDisplayStyles2d = std::move(state.displayStyles2d);
  mDisplayStyles3d = std::move(state.displayStyles3d);
  mDisplayHatchStyles2d = std::move(state.displayHatchStyles2d);
  mDisplayHatchStyles3d = std::move(state.displayHatchStyles3d);
}

void RvDbObjectStyle::deleteDisplayStyles() {
  mDisplayStyles2d.clear();
  mDisplayStyles3d.clear();
}

void RvDbObjectStyle::deleteDisplayHatchStyles() {
  mDisplayHatchStyles2d.clear();
  mDisplayHatchStyles3d.clear();
}

int RvDbObjectStyle::displayStyle2dCount() const {
  assertReadEnabled();
  return static_cast<int>(mDisplayStyles2d.size());
}
int RvDbObjectStyle::displayStyle3dCount() const {
  assertReadEnabled();
  return static_cast<int>(mDisplayStyles3d.size());
}
int RvDbObjectStyle::displayHatchStyle2dCount() const {
  assertReadEnabled();
  return static_cast<int>(mDisplayHatchStyles2d.size());
}
int RvDbObjectStyle::displayHatchStyle3dCount() const {
  assertReadEnabled();
  return static_cast<int>(mDisplayHatchStyles3d.size());
}
RvRsDisplayStyle* RvDbObjectStyle::displayStyle2dAt(int index) const {
  assertReadEnabled();
  return recordAt(mDisplayStyles2d, index);
}
RvRsDisplayStyle* RvDbObjectStyle::displayStyle3dAt(int index) const {
  assertReadEnabled();
  return recordAt(mDisplayStyles3d, index);
}
RvRsDisplayHatchStyle* RvDbObjectStyle::displayHatchStyle2dAt(int index) const {
  assertReadEnabled();
  return recordAt(mDisplayHatchStyles2d, index);
}
RvRsDisplayHatchStyle* RvDbObjectStyle::displayHatchStyle3dAt(int index) const {
  assertReadEnabled();
  return recordAt(mDisplayHatchStyles3d, index);
}

bool RvDbObjectStyle::isView2D(AcGiWorldDraw* worldDraw) { return rvutIsPlanView(worldDraw); }

void RvDbObjectStyle::worldDrawArrow(AcGiWorldDraw* worldDraw, const AcDbLine& line, const AcGeBoundBlock2d* clip,
                                     int count, double lengthPercent, double widthPercent) {
  drawCurveArrows(worldDraw, line, clip, count, lengthPercent, widthPercent);
}

void RvDbObjectStyle::worldDrawArrow(AcGiWorldDraw* worldDraw, const AcDbPolyline& polyline,
                                     const AcGeBoundBlock2d* clip, int count, double lengthPercent,
                                     double widthPercent) {
  drawCurveArrows(worldDraw, polyline, clip, count, lengthPercent, widthPercent);
}

void RvDbObjectStyle::worldDrawCross(AcGiWorldDraw* worldDraw, const AcGePoint3d& point, const AcGeBoundBlock2d* clip,
                                     double size) {
  if (!worldDraw) return;
  const double arm = crossArm(size);
  AcGeVector3d offset = AcGeVector3d(arm, 0.0, 0.0).rotateBy(kEighthTurn, AcGeVector3d::kZAxis);
  const AcGePoint3d centre = clip ? AcGePoint3d(point.x, point.y, 0.0) : point;
  for (int diagonal = 0; diagonal < 2; ++diagonal) {
    drawSegment(worldDraw, centre + offset, centre - offset, clip);
    offset.rotateBy(kQuarterTurn, AcGeVector3d::kZAxis);
  }
}

Acad::ErrorStatus RvDbObjectStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbStyleObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  if ((es = writeList(filer, mDisplayStyles2d)) != Acad::eOk) return es;
  if ((es = writeList(filer, mDisplayStyles3d)) != Acad::eOk) return es;
  if ((es = writeList(filer, mDisplayHatchStyles2d)) != Acad::eOk) return es;
  if ((es = writeList(filer, mDisplayHatchStyles3d)) != Acad::eOk) return es;
  return filer->filerStatus();
}

// The lists are read aside and take the place of the style's only when every record read; a damaged
// record stops the reading with its status and leaves the components as they were.
Acad::ErrorStatus RvDbObjectStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbStyleObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version == 0) return filer->filerStatus();
  OwnedList<RvRsDisplayStyle> styles2d, styles3d;
  OwnedList<RvRsDisplayHatchStyle> hatches2d, hatches3d;
  if ((es = readList(filer, styles2d, this)) != Acad::eOk) return es;
  if ((es = readList(filer, styles3d, this)) != Acad::eOk) return es;
  if (version >= 2) {
    if ((es = readList(filer, hatches2d, this)) != Acad::eOk) return es;
    if ((es = readList(filer, hatches3d, this)) != Acad::eOk) return es;
  }
  mDisplayStyles2d = std::move(styles2d);
  mDisplayStyles3d = std::move(styles3d);
  if (version >= 2) {
    mDisplayHatchStyles2d = std::move(hatches2d);
    mDisplayHatchStyles3d = std::move(hatches3d);
  }
  return filer->filerStatus();
}
