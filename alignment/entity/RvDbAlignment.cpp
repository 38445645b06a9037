// The alignment entity: members with their defaults, copying, the fixed curve answers and the filing
// of the current record with every older one the reader accepts.
#include "RvDbAlignment.h"

#include <algorithm>
#include <limits>

#include "RvAgFiling.h"
#include "RvAgPlanCalculation.h"
#include "RvAgRegistration.h"
#include "RvDbAlignmentErrorStyle.h"
#include "RvDbAlignmentStyle.h"
#include "dbfiler.h"
#include "gegbl.h"

namespace {
// The registration of the class: drawing version 33, maintenance release 174.
// The status of a projection along any direction other than the view's.
constexpr auto kNotOrthogonalProjection = static_cast<Acad::ErrorStatus>(551);
// {859A2C57-D30D-4149-B58C-5264E8C995B2}
constexpr GUID kAlignmentClassId = {0x859A2C57, 0xD30D, 0x4149, {0xB5, 0x8C, 0x52, 0x64, 0xE8, 0xC9, 0x95, 0xB2}};

// Stored versions that added fields.
constexpr Adesk::UInt32 kVersionStartNumber = 2;
constexpr Adesk::UInt32 kVersionTooltipProfiles = 3;
constexpr Adesk::UInt32 kVersionStationIndex = 4;
constexpr Adesk::UInt32 kVersionChecks = 5;
constexpr Adesk::UInt32 kVersionGeology = 6;
constexpr Adesk::UInt32 kVersionDescTree = 7;
constexpr Adesk::UInt32 kVersionNegativeSymbol = 8;
constexpr Adesk::UInt32 kVersionCurrentProfile = 9;
constexpr Adesk::UInt32 kVersionSuperElevation = 10;
constexpr Adesk::UInt32 kVersionDescriptions = 11;
// Written by no version of the system; refused.
constexpr Adesk::UInt32 kVersionWithoutFields = 12;
// The first version without the unused id list and the description tree.
constexpr Adesk::UInt32 kVersionSections = 13;

void writeIds(AcDbDwgFiler* filer, const AcDbObjectIdArray& ids) {
  filer->writeInt32(Adesk::Int32(ids.length()));
  for (int i = 0; i < ids.length(); ++i) filer->writeHardPointerId(ids.at(i));
}

// The ids of a list of objects of the class registered under `className` (none: of any class).
Acad::ErrorStatus readIds(AcDbDwgFiler* filer, AcDbObjectIdArray* ids, const ACHAR* className) {
  Adesk::Int32 count = 0;
  if (const Acad::ErrorStatus es = rvagfile::readCount(filer, count); es != Acad::eOk) return es;
  AcDbObjectIdArray read;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    AcDbHardPointerId id;
    if (filer->readHardPointerIdOfKind(&id, className) != Acad::eOk) return rvagfile::failure(filer);
    read.append(id);
  }
  if (ids != nullptr) *ids = read;
  return Acad::eOk;
}

template <class IdType>
Acad::ErrorStatus readId(AcDbDwgFiler* filer, Acad::ErrorStatus (AcDbDwgFiler::*read)(IdType*), AcDbObjectId& id) {
  IdType value;
  if ((filer->*read)(&value) != Acad::eOk) return rvagfile::failure(filer);
  id = value;
  return Acad::eOk;
}

// The registered names of the classes of the modules that use this one, whose objects the
// alignment's record names: their headers are not ours to include.
constexpr const ACHAR* kProfileClass = u"RvDbProfile";
constexpr const ACHAR* kProfileViewClass = u"RvDbProfileView";
constexpr const ACHAR* kGeologyDataClass = u"RvDbGeologyExtendedData";
constexpr const ACHAR* kSectionsClass = u"RvDbSections";
constexpr const ACHAR* kCorridorDataClass = u"RvDbCorridorData";

// Stations and lengths: a value that cannot be one is refused.
Acad::ErrorStatus readMeasure(AcDbDwgFiler* filer, double& value) {
  return rvagfile::checked(filer, filer->readMeasure(&value));
}
}  // namespace

#define RVAG_RETURN_IF_FAILED(expr)                                         \
  do {                                                                      \
    if (const Acad::ErrorStatus es_ = (expr); es_ != Acad::eOk) return es_; \
  } while (false)

RVST_DEFINE_MEMBERS(RvDbAlignment, rvagClass(u"RvDbStyleCurve", u"RVDBALIGNMENT", u"Трасса", RvAg::kSeparatorTabs))

RvDbAlignment::RvDbAlignment() : mStationAlignmentPlan(this), mPlan(this), mSuperElevation(this) { setOwners(); }

RvDbAlignment::RvDbAlignment(const RvDbAlignment& other) : RvDbAlignment() { *this = other; }

RvDbAlignment::~RvDbAlignment() { projectionSourceSetRemoveAll(); }

void RvDbAlignment::setOwners() {
  mStationAlignmentPlan.setOwnerDbObject(this);
  mPlan.setOwnerDbObject(this);
  mLabelSet.setOwnerDbObject(this);
  mSuperElevation.setOwnerDbObject(this);
  mSuperElevation.setAlignment(this);
}

RvDbAlignment& RvDbAlignment::operator=(const RvDbAlignment& other) {
  assertWriteEnabled();
  if (this == &other) return *this;
  RvDbStyleCurve::operator=(other);
  assignMembers(other);
  return *this;
}

void RvDbAlignment::assignMembers(const RvDbAlignment& other) {
  mIsCompound = other.mIsCompound;
  mStartNumberPI = other.mStartNumberPI;
  mStartInternalStation = other.mStartInternalStation;
  mStationOrder = other.mStationOrder;
  mUseEquations = other.mUseEquations;
  mUseStationIndex = other.mUseStationIndex;
  mStationIndex = other.mStationIndex;
  mNegativeSymbol = other.mNegativeSymbol;
  mUseStationAlignment = other.mUseStationAlignment;
  mStationAlignmentPlan = other.mStationAlignmentPlan;
  mStationAlignmentEquations = other.mStationAlignmentEquations;
  mStationAlignmentUseStationIndex = other.mStationAlignmentUseStationIndex;
  mStationAlignmentStationIndex = other.mStationAlignmentStationIndex;
  mPlan = other.mPlan;
  mEquations = other.mEquations;
  mLabelSet = other.mLabelSet;
  mProfiles = other.mProfiles;
  mViews = other.mViews;
  mShowTooltip = other.mShowTooltip;
  mShowTooltipProfile1 = other.mShowTooltipProfile1;
  mTooltipProfile1 = other.mTooltipProfile1;
  mShowTooltipProfile2 = other.mShowTooltipProfile2;
  mTooltipProfile2 = other.mTooltipProfile2;
  mShowTooltipProfileDifference = other.mShowTooltipProfileDifference;
  mCheckError = other.mCheckError;
  mErrorStyleId = other.mErrorStyleId;
  mErrorProfileId = other.mErrorProfileId;
  mSurveyObjectId = other.mSurveyObjectId;
  mDescriptions = other.mDescriptions;
  mGeologyExtendedDataId = other.mGeologyExtendedDataId;
  mCurrentProfile = other.mCurrentProfile;
  mSuperElevation = other.mSuperElevation;
  mMaterialDataId = other.mMaterialDataId;
  mCoordinates = other.mCoordinates;
  mDescriptionPIStart = other.mDescriptionPIStart;
  mDescriptionPIEnd = other.mDescriptionPIEnd;
  mDescriptionPIFormatString = other.mDescriptionPIFormatString;
  mSkipPIRedefinedDescIndexing = other.mSkipPIRedefinedDescIndexing;
  mSectionsId = other.mSectionsId;
  projectionSourceSetRemoveAll();
  for (int i = 0; i < other.mProjectionSets.length(); ++i) {
    auto* copy = new RvRsProjectionSourceSet(*other.mProjectionSets.at(i));
    copy->setOwnerDbObject(this);
    mProjectionSets.append(copy);
  }
  mCorridorDataId = other.mCorridorDataId;
  mIdCorridorSurfaceDescTree = other.mIdCorridorSurfaceDescTree;
  mErrorGsMarkers = other.mErrorGsMarkers;
  mErrorStrings = other.mErrorStrings;
  mErrorBorder = other.mErrorBorder;
  setOwners();
}

// ---- identity ----

CString RvDbAlignment::objectTypeName() const { return u"Трасса"; }
CString RvDbAlignment::typeString() const { return u"Трасса"; }
RvSt::EntityType RvDbAlignment::entityType() const { return static_cast<RvSt::EntityType>(kEntityTypeAlignment); }

Acad::ErrorStatus RvDbAlignment::subGetClassID(CLSID* classId) const {
  assertReadEnabled();
  if (classId == nullptr) return Acad::eInvalidInput;
  *classId = kAlignmentClassId;
  return Acad::eOk;
}

// ---- scalar members ----

bool RvDbAlignment::isCompound() const {
  assertReadEnabled();
  return mIsCompound;
}
void RvDbAlignment::setIsCompound(bool on) {
  assertWriteEnabled();
  mIsCompound = on;
}
int RvDbAlignment::startNumberPI() const {
  assertReadEnabled();
  return mStartNumberPI;
}
void RvDbAlignment::setStartNumberPI(int number) {
  assertWriteEnabled();
  mStartNumberPI = number;
}
int RvDbAlignment::numberPI(int index) const {
  assertReadEnabled();
  const long long number = static_cast<long long>(mStartNumberPI) + index;
  return static_cast<int>(
      std::clamp<long long>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
double RvDbAlignment::startInternalStation() const {
  assertReadEnabled();
  return mStartInternalStation;
}
void RvDbAlignment::setStartInternalStation(double station) {
  assertWriteEnabled();
  mStartInternalStation = station;
}
RvSt::StationOrderType RvDbAlignment::stationOrder() const {
  assertReadEnabled();
  return mStationOrder;
}
void RvDbAlignment::setStationOrder(RvSt::StationOrderType order) {
  assertWriteEnabled();
  mStationOrder = order;
}
bool RvDbAlignment::useEquations() const {
  assertReadEnabled();
  return mUseEquations;
}
void RvDbAlignment::setUseEquations(bool on) {
  assertWriteEnabled();
  mUseEquations = on;
}
bool RvDbAlignment::useStationIndex() const {
  assertReadEnabled();
  return mUseStationIndex;
}
void RvDbAlignment::setUseStationIndex(bool on) {
  assertWriteEnabled();
  mUseStationIndex = on;
}
double RvDbAlignment::stationIndex() const {
  assertReadEnabled();
  return mStationIndex;
}
void RvDbAlignment::setStationIndex(double index) {
  assertWriteEnabled();
  mStationIndex = index;
}
CString RvDbAlignment::negativeSymbol() const {
  assertReadEnabled();
  return mNegativeSymbol;
}
void RvDbAlignment::setNegativeSymbol(const CString& symbol) {
  assertWriteEnabled();
  mNegativeSymbol = symbol;
}
bool RvDbAlignment::useStationAlignment() const {
  assertReadEnabled();
  return mUseStationAlignment;
}
void RvDbAlignment::setUseStationAlignment(bool on) {
  assertWriteEnabled();
  mUseStationAlignment = on;
}
bool RvDbAlignment::stationAlignmentUseStationIndex() const {
  assertReadEnabled();
  return mStationAlignmentUseStationIndex;
}
void RvDbAlignment::setStationAlignmentUseStationIndex(bool on) {
  assertWriteEnabled();
  mStationAlignmentUseStationIndex = on;
}
double RvDbAlignment::stationAlignmentStationIndex() const {
  assertReadEnabled();
  return mStationAlignmentStationIndex;
}
void RvDbAlignment::setStationAlignmentStationIndex(double index) {
  assertWriteEnabled();
  mStationAlignmentStationIndex = index;
}

// ---- plans and equations ----

RvRsAlignmentPlan& RvDbAlignment::plan() {
  assertReadEnabled();
  return mPlan;
}
const RvRsAlignmentPlan& RvDbAlignment::plan() const {
  assertReadEnabled();
  return mPlan;
}
RvRsAlignmentPlan& RvDbAlignment::stationAlignmentPlan() {
  assertReadEnabled();
  return mStationAlignmentPlan;
}
const RvRsAlignmentPlan& RvDbAlignment::stationAlignmentPlan() const {
  assertReadEnabled();
  return mStationAlignmentPlan;
}
RvStStationEquations& RvDbAlignment::stationAlignmentEquations() {
  assertReadEnabled();
  return mStationAlignmentEquations;
}
const RvStStationEquations& RvDbAlignment::stationAlignmentEquations() const {
  assertReadEnabled();
  return mStationAlignmentEquations;
}

RvStStationEquations& RvDbAlignment::equations() {
  assertReadEnabled();
  mEquations.set(mStartInternalStation, mStationOrder, mPlan.length(), mUseEquations ? 1 : 0);
  return mEquations;
}

const RvStStationEquations& RvDbAlignment::equations() const {
  assertReadEnabled();
  mEquations.set(mStartInternalStation, mStationOrder, mPlan.length(), mUseEquations ? 1 : 0);
  return mEquations;
}

RvRsSuperElevation& RvDbAlignment::superElevation() {
  assertReadEnabled();
  return mSuperElevation;
}
const RvRsSuperElevation& RvDbAlignment::superElevation() const {
  assertReadEnabled();
  return mSuperElevation;
}
RvDbAlignmentLabelSet& RvDbAlignment::labelSet() {
  assertReadEnabled();
  return mLabelSet;
}
const RvDbAlignmentLabelSet& RvDbAlignment::labelSet() const {
  assertReadEnabled();
  return mLabelSet;
}

// ---- fixed curve answers ----

Adesk::Boolean RvDbAlignment::isClosed() const {
  assertReadEnabled();
  return false;
}
Adesk::Boolean RvDbAlignment::isPeriodic() const {
  assertReadEnabled();
  return false;
}
Adesk::Boolean RvDbAlignment::isPlanar() const {
  assertReadEnabled();
  return true;
}

Acad::ErrorStatus RvDbAlignment::getSecondDeriv(double, AcGeVector3d&) const {
  assertReadEnabled();
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus RvDbAlignment::getSecondDeriv(const AcGePoint3d&, AcGeVector3d&) const {
  assertReadEnabled();
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus RvDbAlignment::getClosestPointTo(const AcGePoint3d& givenPoint, const AcGeVector3d& direction,
                                                   AcGePoint3d& pointOnCurve, Adesk::Boolean extend) const {
  assertReadEnabled();
  if (!direction.isEqualTo(AcGeVector3d::kZAxis, AcGeContext::gTol)) return kNotOrthogonalProjection;
  return getClosestPointTo(givenPoint, pointOnCurve, extend);
}

Acad::ErrorStatus RvDbAlignment::getOrthoProjectedCurve(const AcGePlane&, AcDbCurve*&) const {
  assertReadEnabled();
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus RvDbAlignment::getProjectedCurve(const AcGePlane&, const AcGeVector3d&, AcDbCurve*& projCrv) const {
  assertReadEnabled();
  projCrv = static_cast<AcDbCurve*>(clone());
  return Acad::eOk;
}

Acad::ErrorStatus RvDbAlignment::getOffsetCurvesGivenPlaneNormal(const AcGeVector3d&, double, AcDbVoidPtrArray&) const {
  assertReadEnabled();
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus RvDbAlignment::getSpline(AcDbSpline*&) const {
  assertReadEnabled();
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus RvDbAlignment::extend(double) {
  assertWriteEnabled();
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus RvDbAlignment::extend(Adesk::Boolean, const AcGePoint3d&) {
  assertWriteEnabled();
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus RvDbAlignment::getArea(double&) const {
  assertReadEnabled();
  return Acad::eNotImplementedYet;
}

// ---- filing ----

Acad::ErrorStatus RvDbAlignment::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  RVAG_RETURN_IF_FAILED(RvDbStyleCurve::dwgOutFields(filer));
  RVAG_RETURN_IF_FAILED(filer->writeUInt32(kCurrentVersionNumber));
  filer->writeBool(mIsCompound);
  filer->writeInt32(mStartNumberPI);
  filer->writeDouble(mStartInternalStation);
  filer->writeUInt8(Adesk::UInt8(mStationOrder));
  filer->writeBool(mUseEquations);
  filer->writeBool(mUseStationIndex);
  filer->writeDouble(mStationIndex);
  filer->writeString(mNegativeSymbol);
  filer->writeBool(mUseStationAlignment);
  RVAG_RETURN_IF_FAILED(mStationAlignmentPlan.dwgOutFields(filer));
  RVAG_RETURN_IF_FAILED(mStationAlignmentEquations.dwgOutFields(filer));
  filer->writeBool(mStationAlignmentUseStationIndex);
  filer->writeDouble(mStationAlignmentStationIndex);
  RVAG_RETURN_IF_FAILED(mPlan.dwgOutFields(filer));
  RVAG_RETURN_IF_FAILED(mEquations.dwgOutFields(filer));
  RVAG_RETURN_IF_FAILED(mLabelSet.dwgOutFields(filer));
  writeIds(filer, mProfiles);
  writeIds(filer, mViews);
  filer->writeBool(mShowTooltip);
  filer->writeBool(mShowTooltipProfile1);
  filer->writeSoftPointerId(mTooltipProfile1);
  filer->writeBool(mShowTooltipProfile2);
  filer->writeSoftPointerId(mTooltipProfile2);
  filer->writeBool(mShowTooltipProfileDifference);
  filer->writeBool(mCheckError);
  filer->writeHardPointerId(mErrorStyleId);
  filer->writeSoftPointerId(mErrorProfileId);
  filer->writeHardPointerId(mSurveyObjectId);
  filer->writeInt32(Adesk::Int32(mDescriptions.length()));
  for (int i = 0; i < mDescriptions.length(); ++i) filer->writeString(mDescriptions.at(i));
  filer->writeSoftPointerId(mGeologyExtendedDataId);
  filer->writeSoftPointerId(mCurrentProfile);
  mSuperElevation.dwgOutFields(filer);
  filer->writeHardOwnershipId(mMaterialDataId);
  filer->writeInt32(Adesk::Int32(mCoordinates.length()));
  for (int i = 0; i < mCoordinates.length(); ++i) filer->writePoint2d(mCoordinates.at(i));
  filer->writeString(mDescriptionPIStart);
  filer->writeString(mDescriptionPIEnd);
  filer->writeString(mDescriptionPIFormatString);
  filer->writeBool(mSkipPIRedefinedDescIndexing);
  filer->writeHardPointerId(mSectionsId);
  filer->writeInt32(Adesk::Int32(mProjectionSets.length()));
  for (int i = 0; i < mProjectionSets.length(); ++i) mProjectionSets.at(i)->dwgOutFields(filer);
  filer->writeHardPointerId(mCorridorDataId);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbAlignment::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  RVAG_RETURN_IF_FAILED(RvDbStyleCurve::dwgInFields(filer));
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvagfile::failure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  // No writer stores versions 0 and 12: they hold no alignment, and reading nothing would pass a
  // damaged record as a default alignment.
  if (version == 0 || version == kVersionWithoutFields) return Acad::eDwgObjectImproperlyRead;
  projectionSourceSetRemoveAll();
  RVAG_RETURN_IF_FAILED(readVersionFields(filer, version));
  // The PI records come from the plan alone and decide nothing of the read: a try of the record is
  // spared them.
  if (!triesRecord()) updateInfoPI(false);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbAlignment::readVersionFields(AcDbDwgFiler* filer, Adesk::UInt32 version) {
  RVAG_RETURN_IF_FAILED(readStationFields(filer, version));
  RVAG_RETURN_IF_FAILED(mLabelSet.dwgInFields(filer));
  RVAG_RETURN_IF_FAILED(readLinkFields(filer, version));
  return readLaterFields(filer, version);
}

Acad::ErrorStatus RvDbAlignment::readStationFields(AcDbDwgFiler* filer, Adesk::UInt32 version) {
  RVAG_RETURN_IF_FAILED(rvagfile::readFlag(filer, mIsCompound));
  if (version >= kVersionStartNumber) {
    RVAG_RETURN_IF_FAILED(rvagfile::checked(filer, filer->readInt32(&mStartNumberPI)));
  }
  RVAG_RETURN_IF_FAILED(readMeasure(filer, mStartInternalStation));
  Adesk::UInt8 order = 0;
  RVAG_RETURN_IF_FAILED(rvagfile::checked(filer, filer->readUInt8(&order)));
  // Any other byte is a damaged record: the order has two values.
  if (order > RvSt::kStationOrderDecreasing) return Acad::eDwgObjectImproperlyRead;
  mStationOrder = static_cast<RvSt::StationOrderType>(order);
  RVAG_RETURN_IF_FAILED(rvagfile::readFlag(filer, mUseEquations));
  if (version >= kVersionStationIndex) {
    RVAG_RETURN_IF_FAILED(rvagfile::readFlag(filer, mUseStationIndex));
    RVAG_RETURN_IF_FAILED(readMeasure(filer, mStationIndex));
  }
  if (version >= kVersionNegativeSymbol) RVAG_RETURN_IF_FAILED(rvagfile::readText(filer, mNegativeSymbol));
  RVAG_RETURN_IF_FAILED(rvagfile::readFlag(filer, mUseStationAlignment));
  RVAG_RETURN_IF_FAILED(mStationAlignmentPlan.dwgInFields(filer));
  RVAG_RETURN_IF_FAILED(mStationAlignmentEquations.dwgInFields(filer));
  if (version >= kVersionStationIndex) {
    RVAG_RETURN_IF_FAILED(rvagfile::readFlag(filer, mStationAlignmentUseStationIndex));
    RVAG_RETURN_IF_FAILED(readMeasure(filer, mStationAlignmentStationIndex));
  }
  RVAG_RETURN_IF_FAILED(mPlan.dwgInFields(filer));
  return mEquations.dwgInFields(filer);
}

Acad::ErrorStatus RvDbAlignment::readLinkFields(AcDbDwgFiler* filer, Adesk::UInt32 version) {
  RVAG_RETURN_IF_FAILED(readIds(filer, &mProfiles, kProfileClass));
  RVAG_RETURN_IF_FAILED(readIds(filer, &mViews, kProfileViewClass));
  // Older records keep a third id list that nothing uses any more.
  if (version < kVersionSections) RVAG_RETURN_IF_FAILED(readIds(filer, nullptr, nullptr));
  RVAG_RETURN_IF_FAILED(rvagfile::readFlag(filer, mShowTooltip));
  if (version >= kVersionTooltipProfiles) {
    RVAG_RETURN_IF_FAILED(rvagfile::readFlag(filer, mShowTooltipProfile1));
    RVAG_RETURN_IF_FAILED(rvagfile::readSoftId(filer, mTooltipProfile1, kProfileClass));
    RVAG_RETURN_IF_FAILED(rvagfile::readFlag(filer, mShowTooltipProfile2));
    RVAG_RETURN_IF_FAILED(rvagfile::readSoftId(filer, mTooltipProfile2, kProfileClass));
    RVAG_RETURN_IF_FAILED(rvagfile::readFlag(filer, mShowTooltipProfileDifference));
  }
  if (version < kVersionChecks) return Acad::eOk;
  RVAG_RETURN_IF_FAILED(rvagfile::readFlag(filer, mCheckError));
  RVAG_RETURN_IF_FAILED(rvagfile::readHardId(filer, mErrorStyleId, RvDbAlignmentErrorStyle::desc()));
  RVAG_RETURN_IF_FAILED(rvagfile::readSoftId(filer, mErrorProfileId, kProfileClass));
  RVAG_RETURN_IF_FAILED(rvagfile::readHardId(filer, mSurveyObjectId));
  Adesk::Int32 count = 0;
  RVAG_RETURN_IF_FAILED(rvagfile::readCount(filer, count));
  AcArray<CString> texts;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    CString text;
    RVAG_RETURN_IF_FAILED(rvagfile::readText(filer, text));
    texts.append(text);
  }
  mDescriptions = texts;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbAlignment::readLaterFields(AcDbDwgFiler* filer, Adesk::UInt32 version) {
  if (version >= kVersionGeology) {
    RVAG_RETURN_IF_FAILED(rvagfile::readSoftId(filer, mGeologyExtendedDataId, kGeologyDataClass));
  }
  if (version >= kVersionDescTree && version < kVersionSections) {
    RVAG_RETURN_IF_FAILED(readId(filer, &AcDbDwgFiler::readSoftOwnershipId, mIdCorridorSurfaceDescTree));
  }
  if (version >= kVersionCurrentProfile) {
    RVAG_RETURN_IF_FAILED(rvagfile::readSoftId(filer, mCurrentProfile, kProfileClass));
  }
  if (version >= kVersionSuperElevation) {
    RVAG_RETURN_IF_FAILED(mSuperElevation.dwgInFields(filer));
    mSuperElevation.setOwnerDbObject(this);
    mSuperElevation.setAlignment(this);
  }
  if (version < kVersionDescriptions) return Acad::eOk;
  RVAG_RETURN_IF_FAILED(readId(filer, &AcDbDwgFiler::readHardOwnershipId, mMaterialDataId));
  Adesk::Int32 count = 0;
  RVAG_RETURN_IF_FAILED(rvagfile::readCount(filer, count));
  AcArray<AcGePoint2d> points;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    AcGePoint2d point;
    RVAG_RETURN_IF_FAILED(rvagfile::checked(filer, filer->readMeasure(&point)));
    points.append(point);
  }
  mCoordinates = points;
  RVAG_RETURN_IF_FAILED(rvagfile::readText(filer, mDescriptionPIStart));
  RVAG_RETURN_IF_FAILED(rvagfile::readText(filer, mDescriptionPIEnd));
  RVAG_RETURN_IF_FAILED(rvagfile::readText(filer, mDescriptionPIFormatString));
  RVAG_RETURN_IF_FAILED(rvagfile::readFlag(filer, mSkipPIRedefinedDescIndexing));
  if (version < kVersionSections) return Acad::eOk;
  RVAG_RETURN_IF_FAILED(rvagfile::readHardId(filer, mSectionsId, kSectionsClass));
  RVAG_RETURN_IF_FAILED(readProjectionSets(filer));
  return rvagfile::readHardId(filer, mCorridorDataId, kCorridorDataClass);
}

Acad::ErrorStatus RvDbAlignment::readProjectionSets(AcDbDwgFiler* filer) {
  Adesk::Int32 count = 0;
  RVAG_RETURN_IF_FAILED(rvagfile::readCount(filer, count));
  for (Adesk::Int32 i = 0; i < count; ++i) {
    auto set = std::make_unique<RvRsProjectionSourceSet>(this);
    RVAG_RETURN_IF_FAILED(set->dwgInFields(filer));
    mProjectionSets.append(set.release());
  }
  return Acad::eOk;
}

#undef RVAG_RETURN_IF_FAILED

int RvDbAlignment::calculatePlan(const AcArray<RvRsAlignmentPlan::PIInfo>& records) {
  assertWriteEnabled();
  bool enableEntCountChanging = true;
  RvDbAlignmentStyle* style = nullptr;
  if (acdbOpenObject(style, styleId(), AcDb::kForRead) == Acad::eOk && style != nullptr) {
    enableEntCountChanging = style->enableEntCountChanging();
    style->close();
  }
  return rvagCalculatePlan(mPlan, records, enableEntCountChanging);
}
