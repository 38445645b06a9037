// The geology section view: construction and copying, range, scales, faults and their sub-views,
// transforms and frame geometry, references and filing.
#include "RvDbGeologySectionView.h"

#include <cmath>

#include "RvDbGeologySampleLine.h"
#include "RvDbGeologySection.h"
#include "RvDbGeologySectionStyle.h"
#include "RvGoFiling.h"
#include "RvGoRegistration.h"
#include "RvGoTypes.h"
#include "dbfiler.h"
#include "gedwgio.h"
#include "gegbl.h"

RVST_DEFINE_MEMBERS(RvDbGeologySectionView,
                    rvgoClass(u"RvDbBaseView", u"RVDBGEOLOGYSECTIONVIEW", u"Окно разреза", true))

namespace {
constexpr double kGsvNoValue = -1e20;
constexpr const ACHAR* kGsvTypeName = u"Окно разреза";

bool gsvUsableScale(double scale) { return scale > 0.0 && std::isfinite(scale); }
}  // namespace

RvDbGeologySectionView::RvDbGeologySectionView() = default;

RvDbGeologySectionView::RvDbGeologySectionView(const RvDbGeologySectionView& other) : RvDbStationElevationView() {
  *this = other;
}

RvDbGeologySectionView::~RvDbGeologySectionView() = default;

RvDbGeologySectionView& RvDbGeologySectionView::operator=(const RvDbGeologySectionView& other) {
  if (this == &other) return *this;
  assignFields(other, &Fields::snapStarts, &Fields::snapEnds);
  *mLabelSet = *other.mLabelSet;
  takeOwnership();
  return *this;
}

AcRxObject* RvDbGeologySectionView::clone() const { return new RvDbGeologySectionView(*this); }

CString RvDbGeologySectionView::objectTypeName() const { return CString(kGsvTypeName); }

void RvDbGeologySectionView::setName(const CString& name) {
  if (name == RvDbStyleEntity::name()) return;
  RvDbStyleEntity::setName(name);
}

Acad::ErrorStatus RvDbGeologySectionView::subGetClassID(CLSID* classId) const {
  if (classId == nullptr) return Acad::eNullObjectPointer;
  // {2415FDF9-51A2-43DB-8C71-955EB1C93711}
  *classId = CLSID{0x2415FDF9, 0x51A2, 0x43DB, {0x8C, 0x71, 0x95, 0x5E, 0xB1, 0xC9, 0x37, 0x11}};
  return Acad::eOk;
}

RvSt::ViewType RvDbGeologySectionView::type() const { return static_cast<RvSt::ViewType>(2); }

// Range.

bool RvDbGeologySectionView::updateStationDynamic() const {
  assertReadEnabled();
  return std::isnan(mF.startStation) || std::isnan(mF.endStation);
}
bool RvDbGeologySectionView::updateElevationDynamic() const {
  assertReadEnabled();
  return std::isnan(mF.startElevation) || std::isnan(mF.endElevation);
}

// Scales.

double RvDbGeologySectionView::scaleGround() const { return scaleVertical(); }
bool RvDbGeologySectionView::setScale(double horizontal, double vertical) {
  if (!gsvUsableScale(horizontal) || !gsvUsableScale(vertical)) return false;
  assertWriteEnabled();
  mF.scaleHorizontal = horizontal;
  mF.scaleVertical = vertical;
  return true;
}
bool RvDbGeologySectionView::setScaleHorizontal(double scale) {
  if (!gsvUsableScale(scale)) return false;
  assertWriteEnabled();
  mF.scaleHorizontal = scale;
  return true;
}
bool RvDbGeologySectionView::setScaleVertical(double scale) {
  if (!gsvUsableScale(scale)) return false;
  assertWriteEnabled();
  mF.scaleVertical = scale;
  return true;
}

// Faults.

void RvDbGeologySectionView::faultDelete(int index) {
  assertWriteEnabled();
  if (index >= 0 && index < mF.faults.length()) mF.faults.removeAt(index);
}
int RvDbGeologySectionView::faultNew(double station, double elevation) {
  assertWriteEnabled();
  for (int i = 0; i < mF.faults.length(); ++i) {
    if (mF.faults[i].x == station) return -1;
    if (mF.faults[i].x > station) {
      mF.faults.insertAt(i, AcGePoint2d(station, elevation));
      return i;
    }
  }
  mF.faults.append(AcGePoint2d(station, elevation));
  return mF.faults.length() - 1;
}

int RvDbGeologySectionView::getFaultViews(AcArray<void*>& views) const {
  assertReadEnabled();
  AcGePoint2dArray points;
  for (const AcGePoint2d& fault : mF.faults) {
    if (isStationValid(fault.x)) points.append(fault);
  }
  if (points.isEmpty()) {
    views.append(clone());
    return 1;
  }
  if (points.first().x != mF.startStation) points.insertAt(0, AcGePoint2d(mF.startStation, mF.startElevation));
  if (points.last().x != mF.endStation) points.append(AcGePoint2d(mF.endStation, mF.endElevation));
  const double span = mF.endElevation - mF.startElevation;
  for (int j = 0; j + 1 < points.length(); ++j) {
    auto* part = new RvDbGeologySectionView(*this);
    part->mF.startStation = points[j].x;
    part->mF.startElevation = points[j].y;
    part->mF.endStation = points[j + 1].x;
    part->mF.endElevation = points[j].y + span;
    part->mF.position = transToAcadForGeology(points[j].x, mF.startElevation);
    views.append(part);
  }
  return 1;
}

// Wipeouts.

int RvDbGeologySectionView::wipeoutCount() const {
  assertReadEnabled();
  return mF.wipeouts.length();
}
AcGePoint2d RvDbGeologySectionView::wipeoutAt(int index) const {
  assertReadEnabled();
  return index >= 0 && index < mF.wipeouts.length() ? mF.wipeouts[index] : AcGePoint2d(kGsvNoValue, kGsvNoValue);
}
void RvDbGeologySectionView::wipeoutDelete(int index) {
  assertWriteEnabled();
  if (index >= 0 && index < mF.wipeouts.length()) mF.wipeouts.removeAt(index);
}
int RvDbGeologySectionView::wipeoutNew(double first, double second) {
  assertWriteEnabled();
  mF.wipeouts.append(AcGePoint2d(first, second));
  return mF.wipeouts.length() - 1;
}

// References and flags.

AcDbObjectId RvDbGeologySectionView::sampleLineId() const {
  assertReadEnabled();
  return mF.sampleLineId;
}
void RvDbGeologySectionView::setSampleLineId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mF.sampleLineId = id;
}
AcDbObjectId RvDbGeologySectionView::planEntityId() const { return sampleLineId(); }
AcDbObjectId RvDbGeologySectionView::sectionId() const {
  assertReadEnabled();
  return mF.sectionId;
}
void RvDbGeologySectionView::setSectionId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mF.sectionId = id;
}
Adesk::Int32 RvDbGeologySectionView::sectionDarwMode() const {
  assertReadEnabled();
  return mF.sectionDrawMode;
}
void RvDbGeologySectionView::setSectionDrawMode(Adesk::Int32 mode) {
  assertWriteEnabled();
  mF.sectionDrawMode = mode;
}

RvDbGeologySampleLine* RvDbGeologySectionView::sampleLine() const {
  RvDbGeologySampleLine* line = nullptr;
  if (sampleLineId().isNull() || acdbOpenObject(line, sampleLineId(), AcDb::kForRead) != Acad::eOk) return nullptr;
  return line;
}

void RvDbGeologySectionView::updateReferences() {
  RvDbGeologySampleLine* line = nullptr;
  if (sampleLineId().isNull() || acdbOpenObject(line, sampleLineId(), AcDb::kForWrite) != Acad::eOk) return;
  line->viewAppend(objectId());
  line->close();
}

// Transforms and frame.

AcGePoint3d RvDbGeologySectionView::transToAcadForGeology(double station, double elevation) const {
  assertReadEnabled();
  return AcGePoint3d((station - mF.startStation) * mF.scaleHorizontal + mF.position.x,
                     (elevation - mF.startElevation) * mF.scaleVertical + mF.position.y, 0.0);
}
AcGePoint3d RvDbGeologySectionView::transToAcadForGeology(const AcGePoint2d& point) const {
  return transToAcadForGeology(point.x, point.y);
}
AcGePoint2d RvDbGeologySectionView::transToViewForGeology(const AcGePoint3d& point) const {
  assertReadEnabled();
  // A stored scale of 0 (an old or damaged record) has no inverse.
  if (mF.scaleHorizontal == 0.0 || mF.scaleVertical == 0.0) return AcGePoint2d(kGsvNoValue, kGsvNoValue);
  return AcGePoint2d((point.x - mF.position.x) / mF.scaleHorizontal + mF.startStation,
                     (point.y - mF.position.y) / mF.scaleVertical + mF.startElevation);
}
AcGePoint3d RvDbGeologySectionView::transToAcad(double station, double elevation, bool) const {
  return transToAcadForGeology(station, elevation);
}
AcGePoint3d RvDbGeologySectionView::transToAcad(const AcGePoint2d& point, bool) const {
  return transToAcadForGeology(point);
}
AcGePoint2d RvDbGeologySectionView::transToView(const AcGePoint3d& point) const { return transToViewForGeology(point); }

AcGeBoundBlock2d RvDbGeologySectionView::acadBoundFull() const {
  AcGeBoundBlock2d box = acadBound();
  AcGePoint2d low = box.minPoint(), high = box.maxPoint();
  if (const RvRsGeologySectionViewBand* top = mBandSet->bandTopLast()) high.y = top->acadBound().maxPoint().y;
  if (const RvRsGeologySectionViewBand* bottom = mBandSet->bandBottomLast()) low.y = bottom->bottom();
  return AcGeBoundBlock2d(low, high);
}
AcGePoint2d RvDbGeologySectionView::axisMiddle(const AcGeLineSeg2d& axis) {
  return axis.startPoint() + (axis.endPoint() - axis.startPoint()) * 0.5;
}

bool RvDbGeologySectionView::containsStEl(const AcGePoint2d& point) const {
  assertReadEnabled();
  return point.x >= mF.startStation && point.x <= mF.endStation && point.y >= mF.startElevation &&
         point.y <= mF.endElevation;
}

Acad::ErrorStatus RvDbGeologySectionView::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  mF.position.transformBy(xform);
  return Acad::eOk;
}

// Filing.

Acad::ErrorStatus RvDbGeologySectionView::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbBaseView::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeHardPointerId(AcDbHardPointerId(mF.sampleLineId));
  filer->writeSoftPointerId(AcDbSoftPointerId(mF.sectionId));
  filer->writeBool(mF.showTooltip);
  filer->writeBool(mF.clipLabels);
  filer->writeBool(mF.autoUpdate);
  filer->writeBool(mF.useFaults);
  AcGeDwgIO::outFields(filer, mF.faults);
  filer->writeBool(mF.useWipeoutInView);
  filer->writeBool(mF.useWipeoutInBand);
  AcGeDwgIO::outFields(filer, mF.wipeouts);
  filer->writePoint3d(mF.position);
  filer->writeDouble(mF.startStation);
  filer->writeDouble(mF.startElevation);
  filer->writeDouble(mF.endStation);
  filer->writeDouble(mF.endElevation);
  filer->writeDouble(mF.scaleHorizontal);
  filer->writeDouble(mF.scaleVertical);
  filer->writeBool(mF.stationDynamic);
  filer->writeBool(mF.elevationDynamic);
  filer->writeInt32(mF.sectionDrawMode);
  AcGeDwgIO::outFields(filer, mF.snapStarts);
  AcGeDwgIO::outFields(filer, mF.snapEnds);
  if (mBandSet->dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  if (mLabelSet->dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->writeBool(mF.overloadStyle);
  filer->writeSoftPointerId(AcDbSoftPointerId(mF.sectionStyleId));
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGeologySectionView::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbBaseView::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if ((es = rvgofile::readVersion(in, kCurrentVersionNumber, version)) != Acad::eOk || version == 0) return es;
  Fields read;
  in.read(read.sampleLineId, RvDbGeologySampleLine::desc()).softId(read.sectionId, RvDbGeologySection::desc());
  in.read(read.showTooltip).read(read.clipLabels).read(read.autoUpdate).read(read.useFaults).points(read.faults);
  in.read(read.useWipeoutInView).read(read.useWipeoutInBand).points(read.wipeouts);
  in.measure(read.position).measure(read.startStation).measure(read.startElevation).measure(read.endStation);
  in.measure(read.endElevation).measure(read.scaleHorizontal).measure(read.scaleVertical);
  in.read(read.stationDynamic).read(read.elevationDynamic).read(read.sectionDrawMode);
  in.points(read.snapStarts).points(read.snapEnds);
  if (in.ok() && read.snapStarts.length() != read.snapEnds.length()) in.refuse();
  // The sets read aside, so that a refused record leaves the view's own sets as they were.
  RvDbGeologySectionViewBandSet bands;
  bands.setOwnerDbObject(this);
  if (in.ok()) in.nested(bands.dwgInFields(filer));
  RvRsGeologySectionViewLabelSet labels(this);
  if (in.ok()) in.nested(labels.dwgInFields(filer));
  in.read(read.overloadStyle).softId(read.sectionStyleId, RvDbGeologySectionStyle::desc());
  if (!in.ok()) return in.status();
  mF = read;
  *mBandSet = bands;
  mLabelSet->removeAll();
  for (int i = 0; i < labels.count(); ++i) mLabelSet->append(labels.at(i));
  while (labels.countOld() > 0) {
    mLabelSet->append(new RvRsGeologySectionViewLabel(*labels.atOld(0)));
    labels.removeAtOld(0);
  }
  takeOwnership();
  return Acad::eOk;
}
