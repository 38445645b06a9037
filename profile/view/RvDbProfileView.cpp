#include "RvDbProfileView.h"

#include "RvDbAlignment.h"
#include "RvDbProfile.h"
#include "RvPfViewStyleTree.h"
#include "RvRsProfileOverride.h"

#include <cmath>

#include "RvDbProfileViewStyle.h"
#include "RvPfFiling.h"
#include "dbfiler.h"
#include "gedwgio.h"
#include "gegbl.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbProfileView,
                    rvstClass(u"RvDbBaseView", u"RVDBPROFILEVIEW", u"\"RvProfile|Product Desc: Окно профиля\""))

namespace {
constexpr double kNoValue = -1e20;
constexpr const ACHAR* kViewTypeName = u"Окно профиля";
// The class of the view's own geology section style, of the geology module, which uses this one.
constexpr const ACHAR* kGeologySectionStyleClass = u"RvDbGeologySectionStyle";

bool nearlyEqual(double a, double b) { return std::fabs(a - b) <= AcGeContext::gTol.equalPoint(); }
bool isNoValuePoint(const AcGePoint2d& p) { return p.x == kNoValue && p.y == kNoValue; }

// The direction of a view style and its negate-offset flag; false when it does not open.
bool styleReversed(const AcDbObjectId& styleId, bool* useNegateOffset) {
  RvDbProfileViewStyle* style = nullptr;
  if (styleId.isNull() || acdbOpenObject(style, styleId, AcDb::kForRead) != Acad::eOk) return false;
  const bool reversed = style->isGraphReversed();
  if (useNegateOffset != nullptr) *useNegateOffset = style->useNegateOffset();
  style->close();
  return reversed;
}

// The parts of a view, deleted when the list goes.
class ViewParts {
public:
  explicit ViewParts(const RvDbProfileView& view) { view.getFaultViews(mViews); }
  ~ViewParts() {
    for (int i = 0; i < mViews.length(); ++i) delete static_cast<RvDbProfileView*>(mViews[i]);
  }
  ViewParts(const ViewParts&) = delete;
  ViewParts& operator=(const ViewParts&) = delete;
  int count() const { return mViews.length(); }
  const RvDbProfileView* at(int index) const { return static_cast<const RvDbProfileView*>(mViews[index]); }

private:
  AcArray<void*> mViews;
};

void writeIds(AcDbDwgFiler* filer, const AcDbObjectIdArray& ids, bool soft) {
  filer->writeInt32(ids.length());
  for (int i = 0; i < ids.length(); ++i) {
    if (soft) {
      filer->writeSoftPointerId(AcDbSoftPointerId(ids[i]));
    } else {
      filer->writeHardPointerId(AcDbHardPointerId(ids[i]));
    }
  }
}
}  // namespace

RvDbProfileView::RvDbProfileView() = default;

RvDbProfileView::RvDbProfileView(const RvDbProfileView& other) : RvDbStationElevationView() { *this = other; }

RvDbProfileView::~RvDbProfileView() = default;

RvDbProfileView& RvDbProfileView::operator=(const RvDbProfileView& other) {
  if (this == &other) return *this;
  assignFields(other, &Fields::segmentStartPoints, &Fields::segmentEndPoints);
  mLabelSet->removeAll();
  for (int i = 0; i < other.mLabelSet->count(); ++i) mLabelSet->append(other.mLabelSet->at(i));
  takeOwnership();
  return *this;
}

AcRxObject* RvDbProfileView::clone() const { return new RvDbProfileView(*this); }

// Frame.

double RvDbProfileView::leftStation() const { return isGraphReversed() ? endStation() : startStation(); }

double RvDbProfileView::rightStation() const { return isGraphReversed() ? startStation() : endStation(); }

double RvDbProfileView::scaleGround() const {
  assertReadEnabled();
  return mF.scaleGround;
}

void RvDbProfileView::setScaleHorizontal(double scale) {
  assertWriteEnabled();
  mF.scaleHorizontal = scale;
}

void RvDbProfileView::setScaleVertical(double scale) {
  assertWriteEnabled();
  mF.scaleVertical = scale;
}

void RvDbProfileView::setScaleGround(double scale) {
  assertWriteEnabled();
  mF.scaleGround = scale;
}

void RvDbProfileView::setScale(double horizontal, double vertical, double ground) {
  assertWriteEnabled();
  mF.scaleHorizontal = horizontal;
  mF.scaleVertical = vertical;
  mF.scaleGround = ground;
}

AcDbObjectId RvDbProfileView::styleId() const {
  if (mIsPart) return mPartStyleId;
  return RvDbBaseView::styleId();
}

AcDbObjectId RvDbProfileView::effectiveStyleId() const {
  if (mF.useFaults && !mF.faultStyleIds.isEmpty()) return mF.faultStyleIds[0];
  return styleId();
}

bool RvDbProfileView::isGraphReversed(bool* useNegateOffset) const {
  assertReadEnabled();
  return styleReversed(effectiveStyleId(), useNegateOffset);
}

bool RvDbProfileView::containsStEl(const AcGePoint2d& stationElevation) const {
  assertReadEnabled();
  if (mF.useFaults && !mF.faults.isEmpty()) {
    const ViewParts parts(*this);
    for (int i = 0; i < parts.count(); ++i) {
      if (parts.at(i)->bound().contains(stationElevation)) return true;
    }
    return false;
  }
  return bound().contains(stationElevation);
}

// Transforms.

AcGePoint3d RvDbProfileView::plainToAcad(double station, double elevation, bool reversed) const {
  const double along = (station - mF.startStation) * mF.scaleHorizontal;
  const double x = reversed ? mF.position.x - along : mF.position.x + along;
  const double y = mF.position.y + (elevation - mF.startElevation) * mF.scaleVertical;
  return AcGePoint3d(x, y, 0.0);
}

AcGePoint2d RvDbProfileView::plainToStEl(const AcGePoint3d& point, bool reversed) const {
  const double along = reversed ? mF.position.x - point.x : point.x - mF.position.x;
  return AcGePoint2d(along / mF.scaleHorizontal + mF.startStation,
                     (point.y - mF.position.y) / mF.scaleVertical + mF.startElevation);
}

AcGePoint3d RvDbProfileView::transToAcad(double station, double elevation, bool useFaults) const {
  assertReadEnabled();
  if (!useFaults || !mF.useFaults) return plainToAcad(station, elevation, isGraphReversed());
  const ViewParts parts(*this);
  if (parts.count() == 0) return plainToAcad(station, elevation, isGraphReversed());
  const RvDbProfileView* part = parts.at(parts.count() - 1);
  for (int i = 0; i < parts.count(); ++i) {
    const double end = parts.at(i)->mF.endStation;
    if (end > station && !nearlyEqual(end, station)) {
      part = parts.at(i);
      break;
    }
  }
  return part->plainToAcad(station, elevation, part->isGraphReversed());
}

AcGePoint3d RvDbProfileView::transToAcad(const AcGePoint2d& stationElevation, bool useFaults) const {
  return transToAcad(stationElevation.x, stationElevation.y, useFaults);
}

AcGePoint2d RvDbProfileView::transToStEl(const AcGePoint3d& point, bool useFaults) const {
  assertReadEnabled();
  const bool reversed = isGraphReversed();
  if (!useFaults || !mF.useFaults) return plainToStEl(point, reversed);
  const ViewParts parts(*this);
  if (parts.count() == 0) return plainToStEl(point, reversed);
  const RvDbProfileView* part = parts.at(parts.count() - 1);
  for (int i = 0; i + 1 < parts.count(); ++i) {
    const double edge =
        reversed ? parts.at(i)->acadLeftAxe().startPoint().x : parts.at(i)->acadRightAxe().startPoint().x;
    if (nearlyEqual(point.x, edge)) continue;
    if (reversed ? point.x > edge : point.x < edge) {
      part = parts.at(i);
      break;
    }
  }
  return part->plainToStEl(point, part->isGraphReversed());
}

AcGePoint2d RvDbProfileView::transToView(const AcGePoint3d& point) const { return transToStEl(point, false); }

AcGePoint3d RvDbProfileView::transToAcadForGeology(double station, double elevation) const {
  assertReadEnabled();
  const double top = geologyTopProfileElevationAt(station);
  if (top == kNoValue) return AcGePoint3d::kOrigin;
  const bool reversed = isGraphReversed();
  const AcGePoint3d onTop = plainToAcad(station, top, reversed);
  if (onTop.y == kNoValue) return AcGePoint3d::kOrigin;
  return AcGePoint3d(onTop.x, (elevation - top) * mF.scaleGround + onTop.y - mF.groundOffset, 0.0);
}

AcGePoint3d RvDbProfileView::transToAcadForGeology(const AcGePoint2d& stationElevation) const {
  return transToAcadForGeology(stationElevation.x, stationElevation.y);
}

AcGePoint2d RvDbProfileView::transToViewForGeology(const AcGePoint3d& point) const {
  assertReadEnabled();
  const bool reversed = isGraphReversed();
  const double station = plainToStEl(point, reversed).x;
  const double top = geologyTopProfileElevationAt(station);
  if (top == kNoValue) return AcGePoint2d(kNoValue, kNoValue);
  const double topY = plainToAcad(station, top, reversed).y;
  if (topY == kNoValue) return AcGePoint2d(kNoValue, kNoValue);
  return AcGePoint2d(station, (mF.groundOffset + point.y - topY) / mF.scaleGround + top);
}

double RvDbProfileView::groundOffset() const {
  assertReadEnabled();
  return mF.groundOffset;
}

void RvDbProfileView::setGroundOffset(double offset) {
  assertWriteEnabled();
  mF.groundOffset = offset;
}

// Faults.

AcDbObjectId RvDbProfileView::faultStyleIdAt(int index) const {
  assertReadEnabled();
  if (index < 0 || index >= mF.faultStyleIds.length()) return AcDbObjectId::kNull;
  return mF.faultStyleIds[index];
}

int RvDbProfileView::faultNew(double station, double elevation, const AcDbObjectId& styleId,
                              const AcDbObjectId& otherStyleId) {
  assertWriteEnabled();
  AcDbObjectId keep = otherStyleId;
  if (mF.faults.length() > 1) keep = mF.faultStyleIds.last();
  if (keep.isNull()) keep = styleId;
  const AcGePoint2d point(station, elevation);
  for (int k = 1; k < mF.faults.length(); ++k) {
    if (nearlyEqual(mF.faults[k].x, station)) return -1;
    if (mF.faults[k].x > station) {
      mF.faults.insertAt(k, point);
      mF.faultStyleIds.insertAt(k, styleId);
      return k;
    }
  }
  if (mF.faults.isEmpty()) {
    mF.faults.append(AcGePoint2d(kNoValue, kNoValue));
    mF.faultStyleIds.append(styleId);
  }
  if (mF.faults.length() > 1) mF.faultStyleIds.last() = styleId;
  mF.faultStyleIds.append(keep);
  mF.faults.append(point);
  return mF.faults.length() - 1;
}

int RvDbProfileView::defaultFaultNew(const AcDbObjectId& styleId) {
  assertWriteEnabled();
  if (!mF.faults.isEmpty()) return 0;
  mF.faults.append(AcGePoint2d(kNoValue, kNoValue));
  mF.faultStyleIds.append(styleId);
  return 1;
}

int RvDbProfileView::setFaultStation(int index, double station) {
  assertWriteEnabled();
  if (index < 1 || index >= mF.faults.length()) return -1;
  const AcGePoint2d moved(station, mF.faults[index].y);
  for (int i = 1; i < mF.faults.length(); ++i) {
    if (nearlyEqual(mF.faults[i].x, station)) return -1;
    if (mF.faults[i].x > station) {
      const int target = index < i ? i - 1 : i;
      mF.faults.removeAt(index);
      mF.faults.insertAt(target, moved);
      return target;
    }
  }
  mF.faults.removeAt(index);
  mF.faults.append(moved);
  return mF.faults.length() - 1;
}

bool RvDbProfileView::setFaultElevation(int index, double elevation) {
  assertWriteEnabled();
  if (index < 0 || index >= mF.faults.length()) return false;
  mF.faults[index].y = elevation;
  return true;
}

bool RvDbProfileView::setFaultStyleId(int index, const AcDbObjectId& styleId) {
  assertWriteEnabled();
  if (index < 0 || index >= mF.faultStyleIds.length()) return false;
  mF.faultStyleIds[index] = styleId;
  return true;
}

bool RvDbProfileView::faultDelete(int index) {
  assertWriteEnabled();
  if (index < 1 || index >= mF.faults.length()) return false;
  const int last = mF.faults.length() - 1;
  if (mF.faults.length() > 2 && index == last) mF.faultStyleIds[index - 1] = mF.faultStyleIds[index];
  mF.faults.removeAt(index);
  mF.faultStyleIds.removeAt(index);
  return true;
}

int RvDbProfileView::getFaultViews(AcArray<void*>& views) const {
  assertReadEnabled();
  if (mF.faults.isEmpty()) return 1;
  const double height = mF.endElevation - mF.startElevation;
  AcGePoint2dArray breaks;
  AcGePoint2d previous(kNoValue, kNoValue);
  int before = -1;
  for (int k = 0; k < mF.faults.length(); ++k) {
    const AcGePoint2d& fault = mF.faults[k];
    const bool inside = (fault.x >= mF.startStation || nearlyEqual(fault.x, mF.startStation)) &&
                        (fault.x <= mF.endStation || nearlyEqual(fault.x, mF.endStation));
    if (inside) {
      breaks.append(fault);
    } else if (fault.x < mF.startStation) {
      previous = fault;
      ++before;
    }
  }
  if (breaks.isEmpty() || !nearlyEqual(breaks[0].x, mF.startStation)) {
    const double datum = isNoValuePoint(previous) ? mF.startElevation : previous.y;
    breaks.insertAt(0, AcGePoint2d(mF.startStation, datum));
  }
  if (!nearlyEqual(breaks.last().x, mF.endStation)) breaks.append(AcGePoint2d(mF.endStation, breaks.last().y + height));
  const bool viewReversed = styleReversed(effectiveStyleId(), nullptr);
  for (int i = 0; i + 1 < breaks.length(); ++i) {
    auto* part = new RvDbProfileView(*this);
    part->mF.startStation = breaks[i].x;
    part->mF.startElevation = breaks[i].y;
    part->mF.endStation = breaks[i + 1].x;
    part->mF.endElevation = breaks[i].y + height;
    const int styleIndex = before + i;
    part->mIsPart = true;
    part->mPartStyleId = styleIndex >= 0 && styleIndex < mF.faultStyleIds.length() ? mF.faultStyleIds[styleIndex]
                                                                                   : RvDbBaseView::styleId();
    part->mF.useFaults = false;
    const bool partReversed = styleReversed(part->mPartStyleId, nullptr);
    const double anchor = partReversed == viewReversed ? part->mF.startStation : part->mF.endStation;
    part->mF.position = plainToAcad(anchor, mF.startElevation, viewReversed);
    views.append(part);
  }
  return 1;
}

// Wipeouts.

int RvDbProfileView::wipeoutCount() const {
  assertReadEnabled();
  return mF.wipeouts.length();
}

int RvDbProfileView::wipeoutNew(double first, double second) {
  assertWriteEnabled();
  mF.wipeouts.append(AcGePoint2d(first, second));
  return mF.wipeouts.length() - 1;
}

AcGePoint2d RvDbProfileView::wipeoutAt(int index) const {
  assertReadEnabled();
  if (index < 0 || index >= mF.wipeouts.length()) return AcGePoint2d(kNoValue, kNoValue);
  return mF.wipeouts[index];
}

bool RvDbProfileView::wipeoutDelete(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= mF.wipeouts.length()) return false;
  mF.wipeouts.removeAt(index);
  return true;
}

// Segment entities and alignment.

int RvDbProfileView::entityCount() const {
  assertReadEnabled();
  return mF.entityIds.length();
}

AcDbObjectId RvDbProfileView::entityIdAt(int index) const {
  assertReadEnabled();
  if (index < 0 || index >= mF.entityIds.length()) return AcDbObjectId::kNull;
  return mF.entityIds[index];
}

bool RvDbProfileView::entityAppend(const AcDbObjectId& id) {
  assertWriteEnabled();
  if (mF.entityIds.contains(id)) return false;
  mF.entityIds.append(id);
  return true;
}

int RvDbProfileView::profileCount() const {
  assertReadEnabled();
  return mF.profileIds.length();
}

AcDbObjectId RvDbProfileView::profileIdAt(int index) const {
  assertReadEnabled();
  if (index < 0 || index >= mF.profileIds.length()) return AcDbObjectId::kNull;
  return mF.profileIds[index];
}

bool RvDbProfileView::entityRemove(const AcDbObjectId& id) {
  assertWriteEnabled();
  int index = -1;
  if (!mF.entityIds.find(id, index)) return false;
  mF.entityIds.removeAt(index);
  return true;
}

bool RvDbProfileView::entityRemoveAt(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= mF.entityIds.length()) return false;
  mF.entityIds.removeAt(index);
  return true;
}

AcDbObjectId RvDbProfileView::alignmentId() const {
  assertReadEnabled();
  return mF.alignmentId;
}

AcDbObjectId RvDbProfileView::planEntityId() const { return alignmentId(); }

void RvDbProfileView::setAlignmentId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mF.alignmentId = id;
}

RvDbAlignment* RvDbProfileView::alignment() const { return rvpffile::openAlignmentForRead(alignmentId()); }

// Bounds, axes and anchors, all on the continuous frame.

AcGeBoundBlock2d RvDbProfileView::acadBoundFull() const { return acadBound(); }

AcGePoint2d RvDbProfileView::axisMiddle(const AcGeLineSeg2d& axis) {
  return AcGePoint2d((axis.startPoint().x + axis.endPoint().x) / 2, (axis.startPoint().y + axis.endPoint().y) / 2);
}

// Flags of the view's own.

bool RvDbProfileView::showTooltipCurveDistance() const {
  assertReadEnabled();
  return mF.showTooltipCurveDistance;
}

void RvDbProfileView::setShowTooltipCurveDistance(bool show) {
  assertWriteEnabled();
  mF.showTooltipCurveDistance = show;
}

int RvDbProfileView::clipProfile() const {
  assertReadEnabled();
  return mF.clipProfile;
}

void RvDbProfileView::setClipProfile(int index) {
  assertWriteEnabled();
  mF.clipProfile = index;
}

bool RvDbProfileView::showGeology() const {
  assertReadEnabled();
  return mF.showGeology;
}

void RvDbProfileView::setShowGeology(bool show) {
  assertWriteEnabled();
  mF.showGeology = show;
}

RvSt::ViewType RvDbProfileView::type() const { return RvSt::kViewProfile; }

CString RvDbProfileView::objectTypeName() const { return CString(kViewTypeName); }

void RvDbProfileView::setName(const CString& name) {
  if (name == this->name()) return;
  RvDbBaseView::setName(name);
}

// Filing.

Acad::ErrorStatus RvDbProfileView::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbBaseView::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeHardPointerId(AcDbHardPointerId(mF.alignmentId));
  filer->writeBool(mF.showTooltip);
  filer->writeBool(mF.clipLabels);
  filer->writeBool(mF.autoUpdate);
  filer->writeInt32(mF.clipProfile);
  filer->writeBool(mF.useFaults);
  AcGeDwgIO::outFields(filer, mF.faults);
  filer->writeBool(mF.useWipeoutInView);
  filer->writeBool(mF.useWipeoutInBand);
  AcGeDwgIO::outFields(filer, mF.wipeouts);
  filer->writePoint3d(mF.position);
  for (double v : {mF.startStation, mF.startElevation, mF.endStation, mF.endElevation, mF.scaleHorizontal,
                   mF.scaleVertical, mF.scaleGround}) {
    filer->writeDouble(v);
  }
  filer->writeBool(mF.stationDynamic);
  filer->writeBool(mF.elevationDynamic);
  filer->writeSoftPointerId(AcDbSoftPointerId(mF.legacyLinkId));
  filer->writeBool(mF.showTooltipCurveDistance);
  writeIds(filer, mF.profileIds, true);
  writeIds(filer, mF.entityIds, false);
  AcGeDwgIO::outFields(filer, mF.segmentStartPoints);
  AcGeDwgIO::outFields(filer, mF.segmentEndPoints);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  es = mBandSet->dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  es = mLabelSet->dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeBool(mF.showGeology);
  filer->writeBool(mF.overloadStyle);
  filer->writeHardPointerId(AcDbHardPointerId(mF.sectionStyleId));
  filer->writeDouble(mF.groundOffset);
  writeIds(filer, mF.faultStyleIds, false);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbProfileView::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbBaseView::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvpffile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version == 0) return filer->filerStatus();
  // The fields, the band set and the label set are read aside and taken over together, so that a
  // damaged record leaves the view as it was.
  Fields fields = mF;
  RvDbProfileViewBandSet bands;
  RvRsProfileViewLabelSet labels;
  bands = *mBandSet;
  es = readFields(filer, version, fields);
  if (es != Acad::eOk) return es;
  es = bands.dwgInFields(filer);
  if (es != Acad::eOk) return es;
  es = labels.dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvpffile::FieldReader read(filer);
  if (version >= 6) {
    read.flag(fields.showGeology);
    read.flag(fields.overloadStyle);
    read.hardId(fields.sectionStyleId, kGeologySectionStyleClass);
  }
  if (version >= 7) read.measure(fields.groundOffset);
  if (version >= 8) read.ids(fields.faultStyleIds, false, RvDbProfileViewStyle::desc());
  if (!read.ok()) return rvpffile::readFailure(filer);
  if (version < 8) {
    fields.faultStyleIds.removeAll();
    if (!fields.faults.isEmpty()) {
      fields.faults.insertAt(0, AcGePoint2d(kNoValue, kNoValue));
      for (int i = 0; i < fields.faults.length(); ++i) fields.faultStyleIds.append(RvDbBaseView::styleId());
    }
  }
  // Every fault needs its style: lists of different lengths come only from a damaged drawing.
  if (fields.faults.length() != fields.faultStyleIds.length()) return Acad::eDwgObjectImproperlyRead;
  if (fields.faults.isEmpty()) fields.useFaults = false;
  mF = fields;
  *mBandSet = bands;
  mLabelSet->removeAll();
  for (int i = 0; i < labels.count(); ++i) mLabelSet->append(labels.at(i));
  takeOwnership();
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbProfileView::readFields(AcDbDwgFiler* filer, Adesk::UInt32 version, Fields& f) {
  rvpffile::FieldReader read(filer);
  if (version >= 2) read.hardId(f.alignmentId, RvDbAlignment::desc());
  read.flag(f.showTooltip);
  read.flag(f.clipLabels);
  read.flag(f.autoUpdate);
  read.int32(f.clipProfile);
  read.flag(f.useFaults);
  read.points2d(f.faults);
  if (version >= 3) {
    read.flag(f.useWipeoutInView);
    read.flag(f.useWipeoutInBand);
    read.points2d(f.wipeouts);
  }
  read.point3d(f.position);
  for (double* v : {&f.startStation, &f.startElevation, &f.endStation, &f.endElevation}) read.measure(*v);
  for (double* v : {&f.scaleHorizontal, &f.scaleVertical, &f.scaleGround}) read.real(*v);
  if (version >= 2) {
    read.flag(f.stationDynamic);
    read.flag(f.elevationDynamic);
  }
  read.softId(f.legacyLinkId);
  if (version >= 4) read.flag(f.showTooltipCurveDistance);
  read.ids(f.profileIds, version >= 2, RvDbProfile::desc());
  if (version >= 5) read.ids(f.entityIds, false);
  read.points2d(f.segmentStartPoints);
  read.points2d(f.segmentEndPoints);
  return read.ok() ? Acad::eOk : rvpffile::readFailure(filer);
}
