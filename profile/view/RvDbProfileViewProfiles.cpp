// The profiles a view shows (each with its override record in the profile, and
// filled into the bands that have none), the dynamic station and elevation
// ranges, and the extremes over the profiles.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "RvDbAlignment.h"
#include "RvDbProfile.h"
#include "RvDbProfileEntity.h"
#include "RvDbProfileView.h"
#include "RvPfObjectsApp.h"
#include "RvPfViewStyleTree.h"
#include "RvRsProfileOverride.h"
#include "RvRsProfilePVI.h"
#include "dbobjptr.h"
#include "plan/RvRsAlignmentPlan.h"

namespace {
// The no-value marker of elevations.
constexpr double kPvNoElevation = -1e20;
constexpr double kPvDefaultStationEnd = 1000.0;
constexpr double kPvDefaultElevationEnd = 30.0;
constexpr double kPvRoundStep = 10.0;

// A range being gathered: taken whole while empty, widened afterwards.
struct PvElevationRange {
  double low = kPvNoElevation;
  double high = kPvNoElevation;
  bool empty() const { return low == kPvNoElevation && high == kPvNoElevation; }
  // Widens by one value pair; `exact` says whether no-value is told exactly or
  // within tolerance.
  void merge(double lo, double hi, bool exact) {
    if (empty()) {
      low = lo;
      high = hi;
      return;
    }
    const auto isNone = [exact](double v) {
      return exact ? v == kPvNoElevation : std::fabs(v - kPvNoElevation) <= AcGeContext::gTol.equalPoint();
    };
    if (!isNone(lo)) low = std::min(low, lo);
    if (!isNone(hi)) high = std::max(high, hi);
  }
};

double pvTruncatedTenth(double v) { return std::trunc(v / kPvRoundStep); }

// The rounded range: a step or two of ten beyond the values.
double pvRoundLow(double v) { return kPvRoundStep * (pvTruncatedTenth(v) - (v >= 0 ? 1 : 2)); }
double pvRoundHigh(double v) { return kPvRoundStep * (pvTruncatedTenth(v) + (v >= 0 ? 2 : 1)); }

double pvFirstStation(const RvDbProfile& profile) { return profile.pviCount() > 0 ? profile.pviAt(0)->station() : 0.0; }
double pvLastStation(const RvDbProfile& profile) {
  return profile.pviCount() > 0 ? profile.pviAt(profile.pviCount() - 1)->station() : 0.0;
}
}  // namespace

namespace {
// Whether the profile is open for write by someone else, erased or not (as while it unerases itself).
bool pvIsBusyProfile(const AcDbObjectId& profileId) {
  RvDbProfile* profile = nullptr;
  const Acad::ErrorStatus es = acdbOpenObject(profile, profileId, AcDb::kForRead, true);
  if (es == Acad::eOk) profile->close();
  return es == Acad::eWasOpenForWrite;
}
}  // namespace

bool RvDbProfileView::profileContains(const AcDbObjectId& profileId) const {
  assertReadEnabled();
  return mF.profileIds.contains(profileId);
}

RvDbProfile* RvDbProfileView::profileAt(int index, AcDb::OpenMode mode) const {
  const AcDbObjectId id = profileIdAt(index);
  RvDbProfile* profile = nullptr;
  if (id.isNull() || acdbOpenObject(profile, id, mode) != Acad::eOk) return nullptr;
  return profile;
}

bool RvDbProfileView::profileAppend(const AcDbObjectId& profileId) {
  assertWriteEnabled();
  if (mF.profileIds.contains(profileId)) return false;
  if (profileId.isNull()) return false;
  RvDbProfile* profile = nullptr;
  const Acad::ErrorStatus es = acdbOpenObject(profile, profileId, AcDb::kForWrite);
  // A profile unerasing itself is open already and keeps this view in its own list: it is listed
  // again. Any other profile that does not open is not listed, so that the list holds only profiles
  // that know this view.
  if (es != Acad::eOk) {
    if (pvIsBusyProfile(profileId)) mF.profileIds.append(profileId);
    return false;
  }
  mF.profileIds.append(profileId);
  auto* record = new RvRsProfileOverride(profile);
  record->setStyleId(rvpfview::standardProfileStyle(profile->database()));
  {
    RvPfReactorSwitchOff profileOff(RvPfReactorSwitchOff::kProfile);
    profile->viewAppend(objectId(), record);
    profile->close();
  }
  RvDbProfileViewBandSet& bands = bandSet();
  const auto fill = [&profileId](RvRsProfileViewBand* band) {
    if (band == nullptr) return;
    if (band->profile1().isNull()) band->setProfile1(profileId);
    if (band->type() == RvRsProfileViewBand::kBandProfileData && band->profile2().isNull())
      band->setProfile2(profileId);
  };
  for (int i = 0; i < bands.bandTopCount(); ++i) fill(bands.bandTopAt(i));
  for (int i = 0; i < bands.bandBottomCount(); ++i) fill(bands.bandBottomAt(i));
  return true;
}

bool RvDbProfileView::profileRemove(const AcDbObjectId& profileId) {
  assertReadEnabled();
  int index = -1;
  if (!mF.profileIds.find(profileId, index)) return false;
  return profileRemoveAt(index);
}

bool RvDbProfileView::profileRemoveAt(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= mF.profileIds.length()) return false;
  const AcDbObjectId profileId = mF.profileIds[index];
  mF.profileIds.removeAt(index);
  // The profile is told as well, so that its view list never names a view that
  // does not show it.
  AcDbObjectPointer<RvDbProfile> profile(profileId, AcDb::kForWrite, true);
  if (profile.openStatus() != Acad::eOk) return false;
  profile->viewRemove(objectId());
  return true;
}

namespace {
void pvTouchProfiles(const RvDbProfileView& view) {
  for (int i = 0; i < view.profileCount(); ++i) {
    RvDbProfile* profile = view.profileAt(i, AcDb::kForWrite);
    if (profile == nullptr) continue;
    profile->recordGraphicsModified(true);
    profile->close();
  }
}
}  // namespace

bool RvDbProfileView::updateStationDynamic() {
  assertWriteEnabled();
  const double oldStart = mF.startStation;
  const double oldEnd = mF.endStation;
  double start = 0.0;
  double end = kPvDefaultStationEnd;
  if (RvDbAlignment* align = alignment()) {
    const RvRsAlignmentPlan& plan = align->plan();
    if (plan.length() != 0.0) {
      start = plan.startStation();
      end = plan.endStation();
    } else if (profileCount() > 0) {
      start = DBL_MAX;
      end = -DBL_MAX;
      for (int i = 0; i < profileCount(); ++i) {
        RvDbProfile* profile = profileAt(i, AcDb::kForRead);
        if (profile == nullptr) continue;
        start = std::min(start, pvFirstStation(*profile));
        end = std::max(end, pvLastStation(*profile));
        profile->close();
      }
      // No profile opened: the default range rather than an inverted infinite
      // one.
      if (start > end) {
        start = 0.0;
        end = kPvDefaultStationEnd;
      }
    }
    align->close();
  }
  mF.startStation = start;
  mF.endStation = end;
  if (start == oldStart && end == oldEnd) return false;
  pvTouchProfiles(*this);
  return true;
}

bool RvDbProfileView::updateElevationDynamic() {
  assertWriteEnabled();
  const double oldStart = mF.startElevation;
  const double oldEnd = mF.endElevation;
  PvElevationRange range;
  for (int i = 0; i < profileCount(); ++i) {
    RvDbProfile* profile = profileAt(i, AcDb::kForRead);
    if (profile == nullptr) continue;
    if (profile->pviCount() > 0) range.merge(profile->minElevation(), profile->maxElevation(), false);
    profile->close();
  }
  for (int i = 0; i < mF.entityIds.length(); ++i) {
    AcDbObjectPointer<RvDbProfileEntity> entity(mF.entityIds[i], AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk) continue;
    range.merge(entity->minElevation(), entity->maxElevation(), true);
  }
  if (RvDbAlignment* align = alignment()) {
    const RvPfObjectsApp* app = rvpfObjectsApp();
    AcGePoint2d lower;
    AcGePoint2d upper;
    if (app != nullptr && app->geologySectionBorderFunc != nullptr &&
        app->geologySectionBorderFunc(align->geologyExtendedDataId(), lower, upper) != 0)
      range.merge(lower.y, upper.y, true);
    align->close();
  }
  if (range.low == kPvNoElevation || range.high == kPvNoElevation) {
    mF.startElevation = 0.0;
    mF.endElevation = kPvDefaultElevationEnd;
  } else {
    mF.startElevation = pvRoundLow(range.low);
    mF.endElevation = pvRoundHigh(range.high);
  }
  if (mF.startElevation == oldStart && mF.endElevation == oldEnd) return false;
  pvTouchProfiles(*this);
  return true;
}

namespace {
// Folds one value of every shown profile that opens into a start of 0.
template <class Value, class Fold>
double pvFoldProfiles(const RvDbProfileView& view, Value value, Fold fold) {
  double result = 0.0;
  for (int i = 0; i < view.profileCount(); ++i) {
    RvDbProfile* profile = view.profileAt(i, AcDb::kForRead);
    if (profile == nullptr) continue;
    result = fold(result, value(*profile));
    profile->close();
  }
  return result;
}
double pvLower(double a, double b) { return std::min(a, b); }
double pvHigher(double a, double b) { return std::max(a, b); }
double pvMinElevationOf(const RvDbProfile& profile) { return profile.minElevation(); }
double pvMaxElevationOf(const RvDbProfile& profile) { return profile.maxElevation(); }
}  // namespace

double RvDbProfileView::minStation() const { return pvFoldProfiles(*this, pvFirstStation, pvLower); }
double RvDbProfileView::maxStation() const { return pvFoldProfiles(*this, pvLastStation, pvHigher); }
double RvDbProfileView::minElevation() const { return pvFoldProfiles(*this, pvMinElevationOf, pvLower); }
double RvDbProfileView::maxElevation() const { return pvFoldProfiles(*this, pvMaxElevationOf, pvHigher); }
