// The design section entity: registration, copies, targets, the assembly it applies, its calculation
// at the sample line or at any station, boundaries, naming, erasure and filing.
#include "RvDbRedSection.h"

#include <cmath>
#include <memory>
#include <vector>

#include "RvCrRegistration.h"
#include "RvCrCalculationDigest.h"
#include "RvCrObjectManager.h"
#include "RvCrObjectsApp.h"
#include "RvDbAlignment.h"
#include "RvDbAssembly.h"
#include "RvDbCorridorCodeStyleSet.h"
#include "RvDbProfile.h"
#include "RvDbSampleLine.h"
#include "RvDbSubassembly.h"
#include "RvRsAppliedSubassembly.h"
#include "RvRsCorridorLink.h"
#include "RvRsCorridorPoint.h"
#include "RvRsCorridorShape.h"
#include "RvScExports.h"
#include "RvScFiling.h"
#include "RvScRegistration.h"
#include "RvStValueTypes.h"
#include "acutads.h"
#include "dbfiler.h"
#include "dbobjptr.h"
#include "geplane.h"
#include "rvcrExports.h"
#include "rvutNumbers.h"

namespace {

// Every proxy edit allowed.
constexpr int kRedProxyFlags = 3071;
// The version whose applied assembly carries its own version number.
constexpr Adesk::UInt32 kRedVersionAppliedVersioned = 4;
// From this version on the plane normal is filed.
constexpr Adesk::UInt32 kRedVersionPlaneNormal = 2;
// This version filed one Boolean after the plane normal, no longer used.
constexpr Adesk::UInt32 kRedVersionSpareFlag = 3;
// The elevation marker of a station without profile elevation (the profile gives -1e20 outside its PVIs).
constexpr double kRedNoElevation = 1e20;
// The corridor module's event type of a calculation failure.
constexpr int kRedFailureEvent = 2;
constexpr const ACHAR* kRedFailureCaption = u"Проектное сечение";
constexpr const ACHAR* kRedMissingProfileText = u"Не найден профиль для сечения";
// The keys of an assembly offset's own targets: the letter and the offset number.
constexpr const ACHAR* kRedOffsetKeyLetter = u"O";
constexpr const ACHAR* kRedElevationKeyLetter = u"E";

// Calculations at sample lines run in this process. The corridor's update is measured by it; the host
// runs every calculation on its main thread.
std::uint64_t gRedSectionCalculations = 0;

bool redHasNoElevation(double elevation) { return elevation == kRedNoElevation || elevation == -kRedNoElevation; }

bool redContainsNoCase(const AcArray<CString>& codes, const CString& code) {
  for (const CString& held : codes) {
    if (held.CompareNoCase(code) == 0) return true;
  }
  return false;
}

void redAppendNewCodes(const AcArray<CString>& from, AcArray<CString>& into) {
  for (const CString& code : from) {
    if (!redContainsNoCase(into, code)) into.append(code);
  }
}

// The elevation of the profile at the station; kRedNoElevation without a profile that opens.
double redProfileElevation(const AcDbObjectId& profileId, double station) {
  if (profileId.isNull()) return kRedNoElevation;
  AcDbObjectPointer<RvDbProfile> profile(profileId, AcDb::kForRead);
  if (profile.openStatus() != Acad::eOk) return kRedNoElevation;
  return profile->elevationAt(station);
}

// The plan point of the alignment at the station, the point as it was when the alignment gives none.
void redPlacePlanPoint(const RvDbAlignment* alignment, double station, AcGePoint3d& origin) {
  AcGePoint3d plan;
  if (alignment->getPointAtDist(station, plan) != Acad::eOk) return;
  origin.x = plan.x;
  origin.y = plan.y;
}

AcGeVector3d redReversedNormal(const RvDbAlignment* alignment, double station) {
  const AcGeVector2d direction = alignment->direction(station);
  return AcGeVector3d(-direction.x, -direction.y, -0.0);
}

}  // namespace

RVST_DEFINE_MEMBERS(RvDbRedSection,
                    rvcrClass(u"RvDbStyleEntity", u"RVDBREDSECTION",
                              rvscRegistrationText(u"RvCrObjects", u"Object of RvDbRedSection", RvSc::kSeparatorLong),
                              kRedProxyFlags))

RvDbRedSection::RvDbRedSection() { mAppliedAssembly.setOwnerDbObject(this); }

RvDbRedSection::RvDbRedSection(const RvDbRedSection& other) : RvDbRedSection() { *this = other; }

RvDbRedSection& RvDbRedSection::operator=(const RvDbRedSection& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  RvDbStyleEntity::operator=(other);
  setPropertiesFrom(&other);
  mAssemblyId = other.mAssemblyId;
  mSampleLineId = other.mSampleLineId;
  mProfileId = other.mProfileId;
  mAppliedAssembly = other.mAppliedAssembly;
  mAppliedAssembly.setOwnerDbObject(this);
  mViewScaleHorizontal = other.mViewScaleHorizontal;
  mViewScaleVertical = other.mViewScaleVertical;
  mInsertionPoint = other.mInsertionPoint;
  mOriginPoint = other.mOriginPoint;
  mPlaneNormal = other.mPlaneNormal;
  mCodeStyleSet = other.mCodeStyleSet;
  mCalculatedFrom = 0;
  removeAllTargets();
  for (const RvRsTarget* target : other.mTargets)
    mTargets.append(std::make_unique<RvRsTarget>(*target))->setOwnerDbObject(this);
  return *this;
}

RvDbRedSection::~RvDbRedSection() = default;

AcRxObject* RvDbRedSection::clone() const { return new RvDbRedSection(*this); }

Acad::ErrorStatus RvDbRedSection::subGetClassID(CLSID* classId) const {
  if (classId == nullptr) return Acad::eInvalidInput;
  // {8641F3FE-2477-41AD-B403-868CE90723DD}
  *classId = CLSID{0x8641F3FE, 0x2477, 0x41AD, {0xB4, 0x03, 0x86, 0x8C, 0xE9, 0x07, 0x23, 0xDD}};
  return Acad::eOk;
}

// ---- fields ----

AcDbObjectId RvDbRedSection::sampleLineId() const {
  assertReadEnabled();
  return mSampleLineId;
}

void RvDbRedSection::setSampleLineId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mSampleLineId = id;
}

AcDbObjectId RvDbRedSection::assemblyId() const {
  assertReadEnabled();
  return mAssemblyId;
}

AcDbObjectId RvDbRedSection::profileId() const {
  assertReadEnabled();
  return mProfileId;
}

void RvDbRedSection::setProfileId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mProfileId = id;
}

AcDbObjectId RvDbRedSection::corridorStyleSet() const {
  assertReadEnabled();
  return mCodeStyleSet;
}

void RvDbRedSection::setCorridorStyleSet(const AcDbObjectId& id) {
  assertWriteEnabled();
  mCodeStyleSet = id;
}

RvRsAppliedAssembly& RvDbRedSection::appliedAssembly() {
  assertReadEnabled();
  return mAppliedAssembly;
}

const RvRsAppliedAssembly& RvDbRedSection::appliedAssembly() const {
  assertReadEnabled();
  return mAppliedAssembly;
}

AcGePoint3d RvDbRedSection::originPoint() const {
  assertReadEnabled();
  return mOriginPoint;
}

AcGePoint2d RvDbRedSection::insertionPoint() const {
  assertReadEnabled();
  return mInsertionPoint;
}

AcGeVector3d RvDbRedSection::planeNormal() const {
  assertReadEnabled();
  return mPlaneNormal;
}

AcGePoint2d RvDbRedSection::viewScales() const {
  assertReadEnabled();
  return AcGePoint2d(mViewScaleHorizontal, mViewScaleVertical);
}

int RvDbRedSection::isModeCalculated() const {
  assertReadEnabled();
  return mAppliedAssembly.isModeCalculated();
}

void RvDbRedSection::setModeCalculated(int calculated) {
  assertWriteEnabled();
  mAppliedAssembly.setModeCalculated(calculated);
}

int RvDbRedSection::getMarkerData(int marker, GsMarkerData& data) const {
  assertReadEnabled();
  const auto found = mMarkers.find(marker);
  if (found == mMarkers.end()) return 0;
  data = found->second;
  return 1;
}

AcDbObjectId RvDbRedSection::idSubassemblyByMarkerIndex(int marker) const {
  assertReadEnabled();
  const auto found = mMarkers.find(marker);
  return found == mMarkers.end() ? AcDbObjectId() : found->second.subassemblyId;
}

// ---- targets ----

void RvDbRedSection::removeAllTargets() { mTargets.clear(); }

void RvDbRedSection::deleteTargetAt(int index) { mTargets.erase(index); }

void RvDbRedSection::adoptTargets() {
  for (RvRsTarget* target : mTargets) target->setOwnerDbObject(this);
}

void RvDbRedSection::setTargets(const AcArray<RvRsTarget*>& targets, bool copy) {
  assertWriteEnabled();
  removeAllTargets();
  addTargets(targets, copy);
}

void RvDbRedSection::addTargets(const AcArray<RvRsTarget*>& targets, bool copy) {
  assertWriteEnabled();
  if (&targets == &mTargets.items()) {
    adoptTargets();
    return;
  }
  for (RvRsTarget* target : targets) {
    if (target == nullptr) continue;
    if (copy) {
      mTargets.append(std::make_unique<RvRsTarget>(*target));
    } else {
      mTargets.adopt(target);
    }
  }
  adoptTargets();
}

void RvDbRedSection::addTarget(RvRsTarget* target, bool copy) {
  assertWriteEnabled();
  if (target == nullptr) return;
  std::unique_ptr<RvRsTarget> added(copy ? new RvRsTarget(*target) : target);
  added->setOwnerDbObject(this);
  const CString name = added->name();
  for (int i = 0; i < mTargets.length(); ++i) {
    if (mTargets[i] == added.get()) {
      // Already held: it stays where it is.
      static_cast<void>(added.release());
      return;
    }
    if (mTargets[i]->name() != name) continue;
    mTargets.replaceAt(i, std::move(added));
    return;
  }
  mTargets.append(std::move(added));
}

void RvDbRedSection::getTargets(AcArray<RvRsTarget*>& targets) const {
  assertReadEnabled();
  if (&targets == &mTargets.items()) return;
  targets = mTargets.items();
}

void RvDbRedSection::getTargets(AcArray<RvRsTarget*>& targets, const AcDbObjectId& subassemblyId) const {
  assertReadEnabled();
  if (&targets == &mTargets.items()) return;
  for (RvRsTarget* target : mTargets) {
    if (target->subassemblyId() == subassemblyId) targets.append(target);
  }
}

AcArray<RvRsTarget*> RvDbRedSection::getTargets() const {
  assertReadEnabled();
  AcArray<RvRsTarget*> copies;
  for (const RvRsTarget* target : mTargets) {
    auto* copy = new RvRsTarget(*target);
    copy->setOwnerDbObject(nullptr);
    copies.append(copy);
  }
  return copies;
}

AcArray<RvRsTarget*> RvDbRedSection::getTargets(const AcDbObjectId& subassemblyId) const {
  assertReadEnabled();
  AcArray<RvRsTarget*> copies;
  for (const RvRsTarget* target : mTargets) {
    if (target->subassemblyId() != subassemblyId) continue;
    auto* copy = new RvRsTarget(*target);
    copy->setOwnerDbObject(nullptr);
    copies.append(copy);
  }
  AcDbObjectPointer<RvDbSubassembly> subassembly(subassemblyId, AcDb::kForRead);
  if (subassembly.openStatus() != Acad::eOk) return copies;
  const RvRsAppliedSubassembly* own = subassembly->appliedSubassembly();
  if (own == nullptr) return copies;
  for (RvRsTarget* copy : copies) {
    CString description;
    if (own->getChangedTargetDescription(copy->name(), description)) copy->setDescription(description);
  }
  return copies;
}

void RvDbRedSection::reloadTargets() {
  assertWriteEnabled();
  AcArray<RvRsTarget*> fresh;
  {
    AcDbObjectPointer<RvDbAssembly> assembly(mAssemblyId, AcDb::kForRead);
    if (assembly.openStatus() != Acad::eOk) {
      removeAllTargets();
      return;
    }
    assembly->getAllTargets(fresh, this);
  }
  for (RvRsTarget* target : fresh) {
    for (int i = 0; i < mTargets.length(); ++i) {
      RvRsTarget* held = mTargets[i];
      if (held->subassemblyId() != target->subassemblyId() || held->key() != target->key()) continue;
      *target = *held;
      deleteTargetAt(i);
      break;
    }
  }
  removeAllTargets();
  for (RvRsTarget* target : fresh) mTargets.adopt(target);
  adoptTargets();
}

// ---- assembly ----

void RvDbRedSection::setAssemblyId(const AcDbObjectId& id, bool takeStyleSet) {
  assertWriteEnabled();
  removeAllTargets();
  mAssemblyId = id;
  AcDbObjectPointer<RvDbAssembly> assembly(id, AcDb::kForRead);
  if (assembly.openStatus() != Acad::eOk) return;
  AcArray<RvRsTarget*> targets;
  assembly->getAllTargets(targets, this);
  for (RvRsTarget* target : targets) mTargets.adopt(target);
  adoptTargets();
  if (takeStyleSet) mCodeStyleSet = assembly->corridorStyleSet();
  mAppliedAssembly.clearAssemblyShiftOffsetElevation();
  for (int i = 0; i < assembly->offsetsCount(); ++i) {
    const RvRsAssemblyOffset* offset = assembly->offsetAt(i);
    mAppliedAssembly.setAssemblyShiftOffsetElevation(offset->assemblyOffsetNumber(), offset->offsetElevation());
  }
}

void RvDbRedSection::removeSubassembly(const AcDbObjectId& subassemblyId) {
  assertWriteEnabled();
  mAppliedAssembly.removeAppliedSubassembly(subassemblyId);
  for (int i = mTargets.length() - 1; i >= 0; --i) {
    if (mTargets[i]->subassemblyId() == subassemblyId) deleteTargetAt(i);
  }
}

void RvDbRedSection::removeAssemblyOffset(int number) {
  assertWriteEnabled();
  const CString offsetKey = CString(kRedOffsetKeyLetter) + rvutIntToStr(number, 0);
  const CString elevationKey = CString(kRedElevationKeyLetter) + rvutIntToStr(number, 0);
  mAppliedAssembly.removeAssemblyShiftOffsetElevation(number);
  for (int i = mTargets.length() - 1; i >= 0; --i) {
    const RvRsTarget* target = mTargets[i];
    if (!target->subassemblyId().isNull()) continue;
    const CString key = target->key();
    if (key.CompareNoCase(offsetKey) == 0 || key.CompareNoCase(elevationKey) == 0) deleteTargetAt(i);
  }
}

void RvDbRedSection::getCodes(AcArray<CString>& points, AcArray<CString>& links, AcArray<CString>& shapes) const {
  assertReadEnabled();
  AcArray<RvRsCorridorPoint*> pointList;
  mAppliedAssembly.getPoints(pointList);
  for (const RvRsCorridorPoint* point : pointList) {
    AcArray<CString> codes;
    point->getCodes(codes);
    redAppendNewCodes(codes, points);
  }
  AcArray<RvRsCorridorLink*> linkList;
  mAppliedAssembly.getLinks(linkList);
  for (const RvRsCorridorLink* link : linkList) {
    AcArray<CString> codes;
    link->getCodes(codes);
    redAppendNewCodes(codes, links);
  }
  AcArray<RvRsCorridorShape*> shapeList;
  mAppliedAssembly.getShapes(shapeList);
  for (const RvRsCorridorShape* shape : shapeList) {
    AcArray<CString> codes;
    for (int i = 0; i < shape->codesCount(); ++i) codes.append(shape->codeAt(i));
    redAppendNewCodes(codes, shapes);
  }
}

// ---- calculation ----

namespace {

// Tells the corridor module's event callback that no profile elevation exists at the station.
void redRaiseMissingProfile(const CString& sectionName, double station, RvDbAlignment* alignment) {
  RvCrObjectsApp::RiseEventFunc rise = rvcrApplication()->riseEventFunc();
  if (rise == nullptr) return;
  const CString message = CString(kRedMissingProfileText) + sectionName + u" на " + u"ПК " +
                          rvdbStationToString(station, alignment, true, nullptr);
  rise(static_cast<RvSt::EventType>(kRedFailureEvent), kRedFailureCaption, message, message, nullptr, AcDbObjectId());
}

// The applied assembly takes over the assembly's offset positions, all but the first one's (which
// follows the base grip).
void redRefreshShifts(RvRsAppliedAssembly& applied, const RvDbAssembly* assembly) {
  for (int i = 1; i < assembly->offsetsCount(); ++i) {
    const RvRsAssemblyOffset* offset = assembly->offsetAt(i);
    applied.setAssemblyShiftOffsetElevation(offset->assemblyOffsetNumber(), offset->offsetElevation());
  }
}

// Closes the assembly and the subassemblies the calculation opened. The applied assembly forgets the
// assembly, which its later queries would otherwise read closed.
void redLetAssemblyGo(RvRsAppliedAssembly& applied, RvDbAssembly* assembly) {
  assembly->close();
  applied.closeSubassemblies();
  applied.setDbAssembly(nullptr);
}

}  // namespace

bool RvDbRedSection::placeAt(RvDbAlignment* alignment, double station) {
  redPlacePlanPoint(alignment, station, mOriginPoint);
  const AcGeVector3d normal = redReversedNormal(alignment, station);
  mOriginPoint.z = redProfileElevation(mProfileId, station);
  if (redHasNoElevation(mOriginPoint.z)) {
    mAppliedAssembly.clearElements();
    redRaiseMissingProfile(name(), station, alignment);
    alignment->close();
    return false;
  }
  mPlaneNormal = normal;
  alignment->close();
  return true;
}

bool RvDbRedSection::placeAtSampleLine(double& station, AcDbObjectId& alignmentId) {
  RvDbAlignment* alignment = nullptr;
  {
    AcDbObjectPointer<RvDbSampleLine> line(mSampleLineId, AcDb::kForRead);
    if (line.openStatus() != Acad::eOk) return false;
    alignment = line->alignment(AcDb::kForRead);
    if (alignment == nullptr) return false;
    station = line->station();
    alignmentId = line->alignmentId();
  }
  return placeAt(alignment, station);
}

void RvDbRedSection::calculateTargets(bool withSurfaces, const AcDbObjectId& lineId) {
  const AcGePlane plane(mOriginPoint, mPlaneNormal);
  for (RvRsTarget* target : mTargets) {
    if (!withSurfaces && target->type() == RvRsTarget::kSurfaceTarget) continue;
    target->setSampleLineId(lineId);
    target->calculate(mOriginPoint, plane);
  }
}

namespace {

// The applied assembly at the station of the alignment, with the assembly and its subassemblies open.
void redHandOver(RvRsAppliedAssembly& applied, double station, const AcDbObjectId& alignmentId,
                 RvDbAssembly* assembly) {
  applied.setStation(station);
  applied.setAlignmentId(alignmentId);
  applied.setDbAssembly(assembly);
  applied.openSubassemblies();
}

}  // namespace

void RvDbRedSection::calculate() {
  assertWriteEnabled();
  mCalculatedFrom = 0;
  mCalculationComplete = false;
  if (!mAppliedAssembly.isModeCalculated()) return;
  ++gRedSectionCalculations;
  double station = 0.0;
  AcDbObjectId alignmentId;
  if (!placeAtSampleLine(station, alignmentId)) return;
  RvDbAssembly* assembly = nullptr;
  if (acdbOpenObject(assembly, mAssemblyId, AcDb::kForRead) != Acad::eOk) return;
  calculateTargets(true, mSampleLineId);
  redHandOver(mAppliedAssembly, station, alignmentId, assembly);
  mAppliedAssembly.calculate(mTargets.items(), mAppliedAssembly.isCreated() ? 0 : 1, 0, AcDbObjectId(), nullptr);
  redLetAssemblyGo(mAppliedAssembly, assembly);
  mCalculationComplete = true;
}

// A calculation that stopped early (no sample line, alignment, profile elevation or assembly) is not
// remembered: the next update calculates the section again, and raises its message again.
void RvDbRedSection::calculateFrom(std::uint64_t inputs) {
  calculate();
  if (!mCalculationComplete || inputs == 0) return;
  RvCrCalculationDigest digest;
  digest.addUInt64(inputs);
  digest.addUInt64(calculationStateDigest());
  mCalculatedFrom = digest.value();
}

bool RvDbRedSection::isCalculatedFrom(std::uint64_t inputs) const {
  assertReadEnabled();
  if (mCalculatedFrom == 0 || inputs == 0) return false;
  RvCrCalculationDigest digest;
  digest.addUInt64(inputs);
  digest.addUInt64(calculationStateDigest());
  return digest.value() == mCalculatedFrom;
}

std::uint64_t RvDbRedSection::calculationCount() { return gRedSectionCalculations; }

std::uint64_t RvDbRedSection::calculationStateDigest() const {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, database());
  filer.writeHardPointerId(mAssemblyId);
  filer.writeHardPointerId(mSampleLineId);
  filer.writeHardPointerId(mProfileId);
  filer.writeHardPointerId(mCodeStyleSet);
  filer.writeUInt32(static_cast<Adesk::UInt32>(mTargets.length()));
  for (const RvRsTarget* target : mTargets) target->dwgOutFields(&filer);
  mAppliedAssembly.dwgOutFields(&filer);
  filer.writePoint3d(mOriginPoint);
  filer.writeVector3d(mPlaneNormal);
  ACHAR* ownLayer = layer();  // the host's copy, freed here
  filer.writeString(ownLayer);
  acutDelString(ownLayer);
  RvCrCalculationDigest digest;
  digest.addFiled(filer);
  return digest.value();
}

void RvDbRedSection::calculateAsImaginaryRS(AcDbObjectId alignmentId, double station) {
  assertWriteEnabled();
  mCalculatedFrom = 0;
  if (!mAppliedAssembly.isModeCalculated()) return;
  RvDbAlignment* alignment = nullptr;
  if (acdbOpenObject(alignment, alignmentId, AcDb::kForRead) != Acad::eOk) return;
  if (!placeAt(alignment, station)) return;
  RvDbAssembly* assembly = nullptr;
  if (acdbOpenObject(assembly, mAssemblyId, AcDb::kForRead) != Acad::eOk) return;
  redRefreshShifts(mAppliedAssembly, assembly);
  calculateTargets(false, AcDbObjectId());
  redHandOver(mAppliedAssembly, station, alignmentId, assembly);
  mAppliedAssembly.calculate(mTargets.items(), 0, 0, AcDbObjectId(), nullptr);
  redLetAssemblyGo(mAppliedAssembly, assembly);
}

double RvDbRedSection::distanceToSurface(AcDbObjectId subassemblyId) {
  assertWriteEnabled();
  // The targets' values it leaves are not filed, so the state digest cannot see them.
  mCalculatedFrom = 0;
  if (!mAppliedAssembly.isModeCalculated()) return kNoValue;
  double station = 0.0;
  AcDbObjectId alignmentId;
  if (!placeAtSampleLine(station, alignmentId)) return kNoValue;
  RvDbAssembly* assembly = nullptr;
  if (acdbOpenObject(assembly, mAssemblyId, AcDb::kForRead) != Acad::eOk) return kNoValue;
  redRefreshShifts(mAppliedAssembly, assembly);
  calculateTargets(true, mSampleLineId);
  redHandOver(mAppliedAssembly, station, alignmentId, assembly);
  const double distance = mAppliedAssembly.distanceToSurface(mTargets.items(), subassemblyId);
  redLetAssemblyGo(mAppliedAssembly, assembly);
  return distance;
}

double RvDbRedSection::distanceToSurface(AcDbObjectId subassemblyId, AcDbObjectId alignmentId, double station) {
  assertWriteEnabled();
  mCalculatedFrom = 0;
  if (!mAppliedAssembly.isModeCalculated()) return kNoValue;
  RvDbAlignment* alignment = nullptr;
  if (acdbOpenObject(alignment, alignmentId, AcDb::kForRead) != Acad::eOk) return kNoValue;
  AcGePoint3d plan;
  if (alignment->getPointAtDist(station, plan) == Acad::eOk) mOriginPoint = AcGePoint3d(plan.x, plan.y, 0.0);
  bool profileMisses = false;
  if (!mProfileId.isNull()) {
    AcDbObjectPointer<RvDbProfile> profile(mProfileId, AcDb::kForRead);
    if (profile.openStatus() == Acad::eOk) {
      mOriginPoint.z = profile->elevationAt(station);
      profileMisses = redHasNoElevation(mOriginPoint.z);
    }
  }
  // A profile that misses the station has no elevation to compute at: the same answer and message as
  // the calculation at the sample line, rather than a distance measured from -1e20.
  if (profileMisses) {
    redRaiseMissingProfile(name(), station, alignment);
    alignment->close();
    return kNoValue;
  }
  mPlaneNormal = redReversedNormal(alignment, station);
  alignment->close();

  RvDbAssembly* assembly = nullptr;
  if (acdbOpenObject(assembly, mAssemblyId, AcDb::kForRead) != Acad::eOk) return kNoValue;
  redRefreshShifts(mAppliedAssembly, assembly);
  calculateTargets(false, AcDbObjectId());
  redHandOver(mAppliedAssembly, station, alignmentId, assembly);
  const double distance = mAppliedAssembly.distanceToSurface(mTargets.items(), subassemblyId);
  redLetAssemblyGo(mAppliedAssembly, assembly);
  return distance;
}

void RvDbRedSection::getBoundaries(AcGePoint2d& leftTop, AcGePoint2d& rightBottom) const {
  assertReadEnabled();
  AcArray<RvRsCorridorPoint*> points;
  mAppliedAssembly.getPoints(points);
  if (points.isEmpty()) return;
  const double base = mOriginPoint.z;
  leftTop = AcGePoint2d(points.first()->offset(), points.first()->elevation() + base);
  rightBottom = leftTop;
  for (const RvRsCorridorPoint* point : points) {
    const double elevation = point->elevation() + base;
    leftTop.x = std::min(leftTop.x, point->offset());
    leftTop.y = std::max(leftTop.y, elevation);
    rightBottom.x = std::max(rightBottom.x, point->offset());
    rightBottom.y = std::min(rightBottom.y, elevation);
  }
}

void RvDbRedSection::setName(const CString& name) {
  assertWriteEnabled();
  CString unique = name;
  if (!objectId().isNull() && rvcrObjectManager()->isObjectExist(RvCr::kObjectRedSection, unique, 1)) return;
  RvDbStyleEntity::setName(unique);
}

// ---- erasure ----

Acad::ErrorStatus RvDbRedSection::subErase(Adesk::Boolean erasing) {
  if (isUndoing()) return Acad::eOk;
  if (const Acad::ErrorStatus es = RvDbStyleEntity::subErase(erasing); es != Acad::eOk) return es;
  if (isParentForEraseSet() && idParenForErase() == mSampleLineId) return Acad::eOk;
  // The sample line's change would otherwise come back to its design section; the switch is left on
  // afterwards, as the sections module expects it.
  rvscSetLineRactorActive(false);
  AcDbObjectPointer<RvDbSampleLine> line(mSampleLineId, AcDb::kForWrite);
  if (line.openStatus() == Acad::eOk) {
    line->setRedSectionId(AcDbObjectId());
    line->close();
  }
  rvscSetLineRactorActive(true);
  return Acad::eOk;
}

// ---- filing ----

Acad::ErrorStatus RvDbRedSection::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbStyleEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeHardPointerId(mAssemblyId);
  filer->writeHardPointerId(mSampleLineId);
  filer->writeHardPointerId(mProfileId);
  filer->writeHardPointerId(mCodeStyleSet);
  filer->writeUInt32(static_cast<Adesk::UInt32>(mTargets.length()));
  for (const RvRsTarget* target : mTargets) {
    if ((es = target->dwgOutFields(filer)) != Acad::eOk) return es;
  }
  if ((es = mAppliedAssembly.dwgOutFields(filer)) != Acad::eOk) return es;
  filer->writePoint2d(AcGePoint2d(mViewScaleHorizontal, mViewScaleVertical));
  filer->writePoint2d(mInsertionPoint);
  filer->writePoint3d(mOriginPoint);
  filer->writeVector3d(mPlaneNormal);
  return filer->filerStatus();
}

namespace {

// Placement values: finite. The origin may hold the no-elevation marker a failed calculation leaves, and
// the insertion point a position derived from it, so no range is asked of them.
bool redFinite(double x, double y, double z = 0.0) { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

}  // namespace

Acad::ErrorStatus RvDbRedSection::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbStyleEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if ((es = rvscfile::readVersion(in, kCurrentVersionNumber, version)) != Acad::eOk) return es;
  AcDbObjectId assemblyId, sampleLineId, profileId, styleSetId;
  Adesk::UInt32 count = 0;
  in.read(assemblyId, RvDbAssembly::desc()).read(sampleLineId, RvDbSampleLine::desc());
  in.read(profileId, RvDbProfile::desc()).read(styleSetId, RvDbCorridorCodeStyleSet::desc()).read(count);
  std::vector<std::unique_ptr<RvRsTarget>> targets;
  for (Adesk::UInt32 i = 0; in.ok() && i < count; ++i) {
    auto target = std::make_unique<RvRsTarget>();
    target->setOwnerDbObject(this);
    in.nested(target->dwgInFields(filer));
    targets.push_back(std::move(target));
  }
  RvRsAppliedAssembly applied;
  if (in.ok()) {
    in.nested(version >= kRedVersionAppliedVersioned ? applied.dwgInFields(filer)
                                                     : applied.dwgInFieldsNoVersion(filer));
  }
  AcGePoint2d scales, insertion;
  AcGePoint3d origin;
  AcGeVector3d normal = mPlaneNormal;
  if (in.ok()) in.nested(filer->readPoint2d(&scales)).nested(filer->checkValue(redFinite(scales.x, scales.y)));
  if (in.ok()) {
    in.nested(filer->readPoint2d(&insertion)).nested(filer->checkValue(redFinite(insertion.x, insertion.y)));
  }
  if (in.ok())
    in.nested(filer->readPoint3d(&origin)).nested(filer->checkValue(redFinite(origin.x, origin.y, origin.z)));
  if (version >= kRedVersionPlaneNormal && in.ok()) {
    in.nested(filer->readVector3d(&normal)).nested(filer->checkValue(redFinite(normal.x, normal.y, normal.z)));
  }
  if (version == kRedVersionSpareFlag) {
    bool spare = false;
    in.flag(spare);
  }
  if (!in.ok()) return in.status();

  mAssemblyId = assemblyId;
  mSampleLineId = sampleLineId;
  mProfileId = profileId;
  mCodeStyleSet = styleSetId;
  removeAllTargets();
  for (auto& target : targets) mTargets.append(std::move(target));
  adoptTargets();
  mAppliedAssembly = applied;
  mAppliedAssembly.setOwnerDbObject(this);
  mViewScaleHorizontal = scales.x;
  mViewScaleVertical = scales.y;
  mInsertionPoint = insertion;
  mOriginPoint = origin;
  mPlaneNormal = normal;
  mCalculatedFrom = 0;
  return Acad::eOk;
}
