#include "RvDbProfile.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "RvDbObjectStyle.h"
#include "RvDbProfileLabelSet.h"
#include "RvDbProfileStationDataSet.h"
#include "RvDbProfileView.h"
#include "RvRsProfileOverride.h"
#include "RvRsProfilePVI.h"
#include "dbobjptr.h"
#include "rvbsServices.h"
#include "rvstValueFactory.h"
#include "RvStClassRegistration.h"

// The registration text carries real tab characters between its parts.
RVST_DEFINE_MEMBERS(RvDbProfile,
                    rvstClass(u"RvDbStyleEntity", u"RVDBPROFILE",
                              u"\"RvProfile\t\t\t\t\t\t|Product Desc:     Профиль\t\t\t\t\t\t"
                              u"|Company:          ВЕСТРА\t\t\t\t\t\t|WEB Address:      https://vestra.example\""))

namespace {
// Start values of the extreme-elevation searches.
constexpr double kRvpfLowestStart = 1e10;
constexpr double kRvpfHighestStart = -1e10;
// Kind 0 of the presentation module's default values: an integer value.
constexpr int kRvpfCounterValueKind = 0;

// Built once: the field code of the counter value does not change while the module is loaded.
const CString& rvpfMidPVIDescriptionDefault() {
  static const CString text =
      CString(u"ВУ") + rvstDefaultValueFormatString(kRvpfCounterValueKind, u"Следующий счетчик");
  return text;
}
}  // namespace

RvDbProfile::RvDbProfile()
    : mMarkerFactory(nullptr),
      mLabelSet(std::make_unique<RvDbProfileLabelSet>()),
      mStationDataSet(std::make_unique<RvDbProfileStationDataSet>()) {
  mLabelSet->setOwnerDbObject(this);
  mStationDataSet->setOwnerDbObject(this);
  mF.startPVIDescription = u"НП";
  mF.endPVIDescription = u"КП";
  mF.midPVIDescription = rvpfMidPVIDescriptionDefault();
}

RvDbProfile::RvDbProfile(const RvDbProfile& other) : RvDbProfile() { *this = other; }

RvDbProfile::~RvDbProfile() {
  mStationDataSet.reset();
  mLabelSet.reset();
  pviRemoveAll();
  mOverrides.clear();
}

RvDbProfile& RvDbProfile::operator=(const RvDbProfile& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  setPropertiesFrom(&other);
  RvDbStyleEntity::operator=(other);
  mF = other.mF;
  mMarkerFactory = other.mMarkerFactory;
  pviRemoveAll();
  for (const auto& pvi : other.mPVIs) pviAppend(new RvRsProfilePVI(*pvi));
  mOverrides.clear();
  for (const auto& record : other.mOverrides) {
    auto copy = std::make_unique<RvRsProfileOverride>(*record);
    copy->setOwnerDbObject(this);
    mOverrides.push_back(std::move(copy));
  }
  *mLabelSet = *other.mLabelSet;
  *mStationDataSet = *other.mStationDataSet;
  return *this;
}

AcRxObject* RvDbProfile::clone() const { return new RvDbProfile(*this); }

CString RvDbProfile::objectTypeName() const { return u"Профиль"; }

void RvDbProfile::setName(const CString& name) {
  if (name == this->name()) return;
  assertWriteEnabled();
  RvDbStyleEntity::setName(name);
}

// ---- PVI chain ----

int RvDbProfile::pviCount() const {
  assertReadEnabled();
  return static_cast<int>(mPVIs.size());
}

RvRsProfilePVI* RvDbProfile::pviAt(int index) const {
  assertReadEnabled();
  // Null outside the list, so that pviFirst and pviLast of a profile without PVIs are safe.
  if (index < 0 || index >= pviCount()) return nullptr;
  return mPVIs[static_cast<size_t>(index)].get();
}

RvRsProfilePVI* RvDbProfile::pviFirst() const { return pviAt(0); }

RvRsProfilePVI* RvDbProfile::pviLast() const { return pviAt(pviCount() - 1); }

RvRsProfilePVI* RvDbProfile::pviAt(double station) const {
  assertReadEnabled();
  for (const auto& pvi : mPVIs)
    if (isEqual(pvi->station(), station, AcGeContext::gTol)) return pvi.get();
  return nullptr;
}

bool RvDbProfile::pviContains(double station) const { return pviAt(station) != nullptr; }

RvRsProfilePVI* RvDbProfile::pviFindClosest(double station, double elevation) const {
  assertReadEnabled();
  RvRsProfilePVI* closest = nullptr;
  double best = 0.0;
  for (const auto& pvi : mPVIs) {
    const double distance = std::hypot(pvi->station() - station, pvi->elevation() - elevation);
    if (closest != nullptr && distance >= best) continue;
    closest = pvi.get();
    best = distance;
  }
  return closest;
}

void RvDbProfile::takePVI(RvRsProfilePVI* pvi) {
  pvi->setOwnerDbObject(this);
  pvi->setNumber(mNextPVINumber++);
}

void RvDbProfile::linkChain() {
  pviChainChanged();
  for (size_t i = 0; i < mPVIs.size(); ++i) {
    mPVIs[i]->setPrevPVI(i == 0 ? nullptr : mPVIs[i - 1].get());
    mPVIs[i]->setNextPVI(i + 1 < mPVIs.size() ? mPVIs[i + 1].get() : nullptr);
  }
}

bool RvDbProfile::pviAppend(RvRsProfilePVI* pvi) {
  assertWriteEnabled();
  if (pvi == nullptr) return false;
  if (!mPVIs.empty() && !(mPVIs.back()->station() < pvi->station())) return false;
  takePVI(pvi);
  mPVIs.emplace_back(pvi);
  linkChain();
  return true;
}

RvRsProfilePVI* RvDbProfile::pviAppend(double station, double elevation) {
  assertWriteEnabled();
  if (!mPVIs.empty() && !(mPVIs.back()->station() < station)) return nullptr;
  auto* pvi = new RvRsProfilePVI(station, elevation);
  pviAppend(pvi);
  return pvi;
}

namespace {
using RvpfPVIList = std::vector<std::unique_ptr<RvRsProfilePVI>>;

RvpfPVIList rvpfCopyPVIs(const RvpfPVIList& source) {
  RvpfPVIList copies;
  copies.reserve(source.size());
  for (const auto& pvi : source) copies.push_back(std::make_unique<RvRsProfilePVI>(*pvi));
  return copies;
}
}  // namespace

RvRsProfilePVI* RvDbProfile::pviInsertAt(int index, double station, double elevation) {
  assertWriteEnabled();
  if (index < 0 || index > static_cast<int>(mPVIs.size())) return nullptr;
  RvpfPVIList kept = rvpfCopyPVIs(mPVIs);
  auto* pvi = new RvRsProfilePVI(station, elevation);
  takePVI(pvi);
  mPVIs.emplace(mPVIs.begin() + index, pvi);
  linkChain();
  if (!calculate()) {
    restorePVIs(std::move(kept));
    return nullptr;
  }
  mStationDataSet->pviInserted(index);
  return pvi;
}

RvRsProfilePVI* RvDbProfile::pviInsert(double station, double elevation) {
  assertWriteEnabled();
  if (pviContains(station)) return nullptr;
  const int count = static_cast<int>(mPVIs.size());
  int position = 0;
  if (count > 0 && station > mPVIs.back()->station()) position = count;
  for (int i = 1; i < count && position == 0; ++i)
    if (mPVIs[i - 1]->station() < station && station < mPVIs[i]->station()) position = i;
  return pviInsertAt(position, station, elevation);
}

void RvDbProfile::pviRemoveAt(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= static_cast<int>(mPVIs.size())) return;
  RvpfPVIList kept = rvpfCopyPVIs(mPVIs);
  const double station = mPVIs[static_cast<size_t>(index)]->station();
  mPVIs.erase(mPVIs.begin() + index);
  linkChain();
  if (!mPVIs.empty()) {
    mPVIs.front()->setCurve(RvRsProfilePVI::kCurveNone, 0, 0.0, 0.0, 0.0);
    mPVIs.back()->setCurve(RvRsProfilePVI::kCurveNone, 0, 0.0, 0.0, 0.0);
  }
  if (!calculate()) {
    restorePVIs(std::move(kept));
    return;
  }
  mStationDataSet->pviRemoved(index, station);
}

void RvDbProfile::pviRemoveAll() {
  pviChainChanged();
  mPVIs.clear();
  mNextPVINumber = 1;
}

void RvDbProfile::restorePVIs(std::vector<std::unique_ptr<RvRsProfilePVI>> pvis) {
  mPVIs = std::move(pvis);
  for (const auto& pvi : mPVIs) pvi->setOwnerDbObject(this);
  linkChain();
}

void RvDbProfile::loadPVIs(const RvDbProfile* other) {
  assertWriteEnabled();
  if (other == nullptr || other == this) return;
  const Adesk::UInt32 next = mNextPVINumber;
  pviRemoveAll();
  mNextPVINumber = next;
  restorePVIs(rvpfCopyPVIs(other->mPVIs));
}

Adesk::UInt32 RvDbProfile::nextPVINumber() const {
  assertReadEnabled();
  return mNextPVINumber;
}

void RvDbProfile::setNextPVINumber(Adesk::UInt32 number) {
  assertWriteEnabled();
  mNextPVINumber = number;
}

// ---- views and override records ----

int RvDbProfile::viewCount() const {
  assertReadEnabled();
  return static_cast<int>(mF.viewIds.length());
}

AcDbObjectId RvDbProfile::viewIdAt(int index) const {
  assertReadEnabled();
  return mF.viewIds[index];
}

RvDbProfileView* RvDbProfile::viewAt(int index, AcDb::OpenMode mode) const {
  if (index < 0 || index >= viewCount()) return nullptr;
  const AcDbObjectId id = mF.viewIds[index];
  if (id.isNull()) return nullptr;
  RvDbProfileView* view = nullptr;
  if (acdbOpenObject(view, id, mode) != Acad::eOk) return nullptr;
  return view;
}

RvRsProfileOverride* RvDbProfile::overrideAt(int index) const {
  assertReadEnabled();
  return mOverrides[static_cast<size_t>(index)].get();
}

RvRsProfileOverride* RvDbProfile::override(const AcDbObjectId& viewId) const {
  assertReadEnabled();
  int index = -1;
  if (!mF.viewIds.find(viewId, index)) return nullptr;
  if (index < 0 || index >= static_cast<int>(mOverrides.size())) return nullptr;
  return mOverrides[static_cast<size_t>(index)].get();
}

void RvDbProfile::overrideRemoveAll() { mOverrides.clear(); }

void RvDbProfile::viewAppend(const AcDbObjectId& viewId, RvRsProfileOverride* record) {
  assertWriteEnabled();
  std::unique_ptr<RvRsProfileOverride> owned(record != nullptr ? record : new RvRsProfileOverride(this));
  owned->setOwnerDbObject(this);
  mF.viewIds.append(viewId);
  mOverrides.push_back(std::move(owned));
}

void RvDbProfile::viewRemove(const AcDbObjectId& viewId) {
  assertWriteEnabled();
  int index = -1;
  if (!mF.viewIds.find(viewId, index)) return;
  mF.viewIds.removeAt(index);
  if (index < static_cast<int>(mOverrides.size())) mOverrides.erase(mOverrides.begin() + index);
}

void RvDbProfile::viewRemoveAll() {
  assertWriteEnabled();
  mOverrides.clear();
  mF.viewIds.removeAll();
}

// ---- stations and elevations ----

double RvDbProfile::startStation() const { return pviCount() > 0 ? mPVIs.front()->station() : 0.0; }
double RvDbProfile::startElevation() const { return pviCount() > 0 ? mPVIs.front()->elevation() : 0.0; }
double RvDbProfile::endStation() const { return pviCount() > 0 ? mPVIs.back()->station() : 0.0; }
double RvDbProfile::endElevation() const { return pviCount() > 0 ? mPVIs.back()->elevation() : 0.0; }

double RvDbProfile::extremeElevation(bool lowest) const {
  if (pviCount() < 2) return RvPf::kNoValue;
  double m = lowest ? kRvpfLowestStart : kRvpfHighestStart;
  const auto take = [&m, lowest](double elevation) { m = lowest ? std::min(m, elevation) : std::max(m, elevation); };
  for (size_t i = 1; i < mPVIs.size(); ++i) {
    const RvRsProfilePVI& before = *mPVIs[i - 1];
    const RvRsProfilePVI& pvi = *mPVIs[i];
    const bool pviCurved = pvi.curveType() != RvRsProfilePVI::kCurveNone;
    if (before.curveType() == RvRsProfilePVI::kCurveNone || !pviCurved) {
      take(before.curveEndPoint().y);
      take(pvi.curveStartPoint().y);
    }
    if (!pviCurved) continue;
    take(pvi.curveStartPoint().y);
    take(pvi.curveEndPoint().y);
    // Only an extremum that lies on the curve counts.
    if (pvi.curveIsExtremumPointExist()) take(pvi.curveExtremumPoint().y);
  }
  return m;
}

double RvDbProfile::minElevation() const { return extremeElevation(true); }
double RvDbProfile::maxElevation() const { return extremeElevation(false); }

double RvDbProfile::elevationAt(double station) const {
  assertReadEnabled();
  double elevation = 0.0;
  double grade = 0.0;
  return firstPVIDataAt(station, elevation, grade, nullptr) ? elevation : RvPf::kNoValue;
}

void RvDbProfile::pviChainChanged() const { mPVISpanBounds.current = false; }

Acad::ErrorStatus RvDbProfile::subOpen(AcDb::OpenMode mode) {
  if (mode == AcDb::kForWrite) pviChainChanged();
  return RvDbStyleEntity::subOpen(mode);
}

const RvDbProfile::PVISpanBounds* RvDbProfile::pviSpanBounds() const {
  if (!isDatabaseResident() || isWriteEnabled()) return nullptr;
  PVISpanBounds& bounds = mPVISpanBounds;
  const double tolerance = AcGeContext::gTol.equalPoint();
  const size_t count = mPVIs.size();
  if (bounds.current && bounds.tolerance == tolerance && bounds.highestEndUpTo.size() == count) return &bounds;
  bounds.highestEndUpTo.resize(count);
  bounds.lowestStartFrom.resize(count);
  // A bound that is not a number compares false, as in getDataAt: it keeps every station in reach.
  double highest = -std::numeric_limits<double>::infinity();
  for (size_t i = 0; i < count; ++i) {
    double low = 0.0;
    double high = 0.0;
    mPVIs[i]->getDataSpan(low, high);
    highest = std::isnan(high) ? std::numeric_limits<double>::infinity() : std::max(highest, high);
    bounds.highestEndUpTo[i] = highest;
    bounds.lowestStartFrom[i] = low;
  }
  double lowest = std::numeric_limits<double>::infinity();
  for (size_t i = count; i-- > 0;) {
    const double low = bounds.lowestStartFrom[i];
    lowest = std::isnan(low) ? -std::numeric_limits<double>::infinity() : std::min(lowest, low);
    bounds.lowestStartFrom[i] = lowest;
  }
  bounds.tolerance = tolerance;
  bounds.current = true;
  return &bounds;
}

bool RvDbProfile::firstPVIDataAt(double station, double& elevation, double& grade, double* radius) const {
  const PVISpanBounds* bounds = pviSpanBounds();
  size_t i = 0;
  if (bounds != nullptr) {
    // The PVIs before the first whose highest end so far reaches the station all end below it.
    const std::vector<double>& ends = bounds->highestEndUpTo;
    i = static_cast<size_t>(
        std::partition_point(ends.begin(), ends.end(), [station](double end) { return station > end; }) - ends.begin());
  }
  for (; i < mPVIs.size(); ++i) {
    // Every PVI from here on starts above the station.
    if (bounds != nullptr && station < bounds->lowestStartFrom[i]) return false;
    if (mPVIs[i]->getDataAt(station, elevation, grade, radius)) return true;
  }
  return false;
}

// ---- owned parts ----

RvDbProfileLabelSet& RvDbProfile::labelSet() { return *mLabelSet; }
const RvDbProfileLabelSet& RvDbProfile::labelSet() const { return *mLabelSet; }
RvDbProfileStationDataSet& RvDbProfile::stationDataSet() { return *mStationDataSet; }
const RvDbProfileStationDataSet& RvDbProfile::stationDataSet() const { return *mStationDataSet; }
RvRsLabelMarkerFactory& RvDbProfile::markerFactory() { return mMarkerFactory; }

bool RvDbProfile::isRecalculated() const {
  assertReadEnabled();
  return mIsRecalculated;
}

void RvDbProfile::setRecalcualted(bool recalculated) { mIsRecalculated = recalculated; }

RvDbObjectStyle* RvDbProfile::style() const {
  RvDbObjectStyle* style = nullptr;
  if (acdbOpenObject(style, styleId(), AcDb::kForRead) != Acad::eOk) return nullptr;
  return style;
}
