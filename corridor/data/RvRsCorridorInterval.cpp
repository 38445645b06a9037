// A station interval of the corridor: copies, unique names, its assembly's targets, the stations of
// imaginary design sections and filing.
#include "RvRsCorridorInterval.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "RvDbAlignment.h"
#include "RvDbAssembly.h"
#include "RvDbCorridorData.h"
#include "RvDbProfile.h"
#include "RvRsProfilePVI.h"
#include "RvRsTarget.h"
#include "RvScFiling.h"
#include "dbfiler.h"
#include "dbobjptr.h"
#include "gegbl.h"
#include "plan/RvRsAlignmentPlan.h"
#include "plan/RvRsPlanEntity.h"
#include "rvutNumbers.h"

const CString RvRsCorridorInterval::kDefaultName = u"Интервал";

namespace {

// Adds start, start + step, ... below `end`; a step of 0 or less (or one too small to advance) adds none.
void ciAddSteppedStations(double start, double end, double step, AcArray<double>& stations) {
  // Written as a negated comparison so that a NaN step is turned away too, since NaN > 0.0 is
  // false. With start 0, end 50 and step 20 the loop below gives 0, 20 and 40; the end itself is
  // left out, even when a step lands on it.
  if (!(step > 0.0)) return;
  for (double station = start; station < end; station += step) {
    // At very large stations a small step is lost in rounding: 1e17 + 1.0 equals 1e17 as a double.
    // Without this test the loop would then never end and the array would grow until memory ran
    // out.
    if (station + step == station) return;
    stations.append(station);
  }
}

// Both bounds count as inside. A NaN station fails both comparisons and so lies outside.
bool ciInside(double station, double start, double end) { return start <= station && station <= end; }

}  // namespace

// The sample data gets its pointer back to this interval at once, because it reads the interval's
// bounds from it. Its owner object is passed on later by setOwnerDbObject.
RvRsCorridorInterval::RvRsCorridorInterval(double stationStart, double stationEnd, AcDbObject* owner)
    : RvRsObject(owner), mStationStart(stationStart), mStationEnd(stationEnd), mSampleData(this, nullptr) {}

RvRsCorridorInterval::RvRsCorridorInterval(const RvRsCorridorInterval& other)
    : RvRsObject(other), mSampleData(this, nullptr) {
  *this = other;
}

// Makes a deep copy: the targets are cloned, so the two intervals share none. The name is taken as
// it is, without the search for a free name that setName makes. The self-check is needed because
// deleteTargets would otherwise empty the very list that is about to be cloned.
RvRsCorridorInterval& RvRsCorridorInterval::operator=(const RvRsCorridorInterval& other) {
  if (&other == this) return *this;
  RvRsObject::operator=(other);
  mNumber = other.mNumber;
  mName = other.mName;
  mStationStart = other.mStationStart;
  mStationEnd = other.mStationEnd;
  mTransition = other.mTransition;
  mAssemblyId = other.mAssemblyId;
  mSampleData = other.mSampleData;
  // The sample data's own assignment copies neither owner nor parent, so both are set here to
  // match this interval and not the source.
  mSampleData.setOwnerDbObject(ownerDbObject());
  mSampleData.setParentInterval(this);
  // getTargetClones only appends, so the old targets must go first or they would stay in front of
  // the clones.
  deleteTargets();
  other.getTargetClones(mTargets.items(), ownerDbObject());
  return *this;
}

RvRsCorridorInterval::~RvRsCorridorInterval() = default;

void RvRsCorridorInterval::deleteTargets() { mTargets.clear(); }

// Passes the owner down to the sample data and the targets. A new member that keeps its own owner
// pointer must be added here as well.
void RvRsCorridorInterval::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  mSampleData.setOwnerDbObject(owner);
  mSampleData.setParentInterval(this);
  for (RvRsTarget* target : mTargets) target->setOwnerDbObject(owner);
}

// The cast gives null when the owner is not corridor data, so the callers test the result before
// using it.
RvDbCorridorData* RvRsCorridorInterval::corridorData() const { return RvDbCorridorData::cast(ownerDbObject()); }

Adesk::UInt32 RvRsCorridorInterval::number() const {
  assertReadEnabled();
  return mNumber;
}
void RvRsCorridorInterval::setNumber(Adesk::UInt32 number) {
  assertWriteEnabled();
  mNumber = number;
}
CString RvRsCorridorInterval::name() const {
  assertReadEnabled();
  return mName;
}

// Stores the name and, if another interval has it, adds a number in brackets. The suffix is always
// built from the name passed in, so suffixes don't pile up: if "A" and "A (1)" are taken, the
// result is "A (2)" and not "A (1) (2)".
void RvRsCorridorInterval::setName(const CString& name) {
  assertWriteEnabled();
  mName = name;
  const RvDbCorridorData* owner = corridorData();
  // Without corridor data there are no neighbours to compare with, so the name stays as given.
  if (owner == nullptr) return;
  int counter = 1;
  // Every renaming restarts the scan, so the name ends unique among the other intervals.
  for (int i = 0; i < owner->intervalCount();) {
    const RvRsCorridorInterval* other = owner->intervalAt(i);
    // An entry with the same number is passed over just like this interval itself, so the number
    // should be set before the name.
    if (other == this || other->mNumber == mNumber || other->mName != mName) {
      ++i;
      continue;
    }
    mName = name + u" (" + rvutIntToStr(counter++, 0) + u")";
    i = 0;
  }
}

AcDbObjectId RvRsCorridorInterval::assemblyId() const {
  assertReadEnabled();
  return mAssemblyId;
}

// Starts the target list afresh from the new assembly, so whatever was set on the old targets is
// lost, even if the id is the same as before. Use updateTargetData to keep them. If the assembly
// can't be opened, the id is still stored and the list stays empty.
void RvRsCorridorInterval::setAssemblyId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mAssemblyId = id;
  deleteTargets();
  AcDbObjectPointer<RvDbAssembly> assembly(id, AcDb::kForRead);
  if (assembly.openStatus() != Acad::eOk) return;
  AcArray<RvRsTarget*> targets;
  assembly->getAllTargets(targets, ownerDbObject());
  for (RvRsTarget* target : targets) mTargets.adopt(target)->setOwnerDbObject(ownerDbObject());
}

double RvRsCorridorInterval::stationStart() const {
  assertReadEnabled();
  return mStationStart;
}
// Changes the bound alone. Additional stations that no longer fit stay in the sample data until
// removeOutsideAdditionalStations is called there.
void RvRsCorridorInterval::setStationStart(double station) {
  assertWriteEnabled();
  mStationStart = station;
}
double RvRsCorridorInterval::stationEnd() const {
  assertReadEnabled();
  return mStationEnd;
}
void RvRsCorridorInterval::setStationEnd(double station) {
  assertWriteEnabled();
  mStationEnd = station;
}
bool RvRsCorridorInterval::isTransition() const {
  assertReadEnabled();
  return mTransition;
}
void RvRsCorridorInterval::setIsTransition(bool transition) {
  assertWriteEnabled();
  mTransition = transition;
}

const AcArray<RvRsTarget*>& RvRsCorridorInterval::targets() const {
  assertReadEnabled();
  return mTargets.items();
}
// Returns the live list and not a copy, so this overload asks for write access even if the caller
// only reads.
AcArray<RvRsTarget*>& RvRsCorridorInterval::targets() {
  assertWriteEnabled();
  return mTargets.items();
}

// Appends new copies and leaves what is already in the list. The copies belong to the caller from
// then on, who must store or delete them.
void RvRsCorridorInterval::getTargetClones(AcArray<RvRsTarget*>& clones, AcDbObject* owner) const {
  for (const RvRsTarget* target : mTargets) {
    auto* copy = new RvRsTarget(*target);
    copy->setOwnerDbObject(owner);
    clones.append(copy);
  }
}

const RvRsCorridorIntervalSampleData& RvRsCorridorInterval::intervalSampleData() const { return mSampleData; }
RvRsCorridorIntervalSampleData& RvRsCorridorInterval::intervalSampleData() { return mSampleData; }

// ---- stations of imaginary design sections ----

void RvRsCorridorInterval::getStationsForImaginaryRedSectionsByAligPlan(AcArray<double>& stations) const {
  const RvDbCorridorData* owner = corridorData();
  if (owner == nullptr) return;
  AcDbObjectPointer<RvDbAlignment> alignment(owner->alignmentId(), AcDb::kForRead);
  if (alignment.openStatus() != Acad::eOk) return;
  const double start = mStationStart, end = mStationEnd;
  const double tol = AcGeContext::gTol.equalPoint();
  const RvRsAlignmentPlan& plan = alignment->plan();
  for (int i = 0; i < plan.count(); ++i) {
    const RvRsPlanEntity* element = plan.at(i);
    if (element == nullptr) continue;
    const double elementStart = element->startStation();
    const double elementEnd = element->endStation();
    // Stopping here relies on the plan elements being in ascending station order. The tolerance
    // keeps an element whose start was pushed just past the interval's end by rounding; its start
    // may then still be added as a geometry point.
    if (elementStart > end + tol) break;
    if (elementEnd < start) continue;
    // Steps are counted from the element's own start, or from the interval's start if the element
    // begins before it.
    const double a = std::max(start, elementStart);
    const double b = std::min(end, elementEnd);
    // Stays 0 for other element types, which then get no stepped stations but can still give their
    // end points.
    double step = 0.0;
    switch (element->type()) {
      case RvSt::kPlanEntityTangent: step = mSampleData.tangentStep(); break;
      case RvSt::kPlanEntityCurve: step = mSampleData.curveStep(); break;
      case RvSt::kPlanEntitySpiral: step = mSampleData.spiralStep(); break;
      default: break;
    }
    ciAddSteppedStations(a, b, step, stations);
    if (!mSampleData.usePlanGeomPoints()) continue;
    if (elementStart >= start) stations.append(elementStart);
    if (elementEnd <= end) stations.append(elementEnd);
  }
}

// Walks all PVIs without assuming an order, and appends unsorted, possibly repeated stations like
// the plan method.
void RvRsCorridorInterval::getStationsForImaginaryRedSectionsByAligProfile(AcArray<double>& stations) const {
  const RvDbCorridorData* owner = corridorData();
  if (owner == nullptr) return;
  AcDbObjectPointer<RvDbProfile> profile(owner->profileId(), AcDb::kForRead);
  if (profile.openStatus() != Acad::eOk) return;
  const double start = mStationStart, end = mStationEnd;
  const double step = mSampleData.vericalCurveStep();
  for (int i = 0; i < profile->pviCount(); ++i) {
    const RvRsProfilePVI* pvi = profile->pviAt(i);
    if (pvi == nullptr) continue;
    const bool curve = pvi->curveType() != RvRsProfilePVI::kCurveNone;
    if (curve) {
      const double cs = pvi->curveStartStation();
      const double ce = pvi->curveEndStation();
      if (cs != -1.0) {
        AcArray<double> stepped;
        // Clips the curve to the interval. A curve 80 to 140 in an interval 0 to 100 with step 20
        // gives just 80, as the clipped end 100 is left out. A curve wholly outside gives a start
        // beyond the end, and so nothing.
        ciAddSteppedStations(std::max(start, cs), std::min(end, ce), step, stepped);
        for (double c : stepped) {
          if (ciInside(c, start, end)) stations.append(c);
        }
      }
      if (mSampleData.useProfileGeomPoints()) {
        if (ciInside(cs, start, end)) stations.append(cs);
        if (ciInside(ce, start, end)) stations.append(ce);
      }
    }
    // Stands outside the curve branch, so a PVI without a curve gives its station as well.
    if (mSampleData.usePVIPoints() && ciInside(pvi->station(), start, end)) stations.append(pvi->station());
  }
}

// Unlike the plan and profile methods, this one sorts its finds and drops repeats among them
// before appending. Stations that the caller's array already holds are not compared. Finds of 12,
// NaN, 5, 12 and 130 in an interval 0 to 100 add 5 and 12.
void RvRsCorridorInterval::getStationsForImaginaryRedSectionsByTarget(AcArray<double>& stations) const {
  const bool horizontal = mSampleData.useHorisontalTargetGeomPoints();
  const bool vertical = mSampleData.useVerticalTargetGeomPoints();
  if (!horizontal && !vertical) return;
  const RvDbCorridorData* owner = corridorData();
  if (owner == nullptr) return;
  AcDbObjectPointer<RvDbAlignment> alignment(owner->alignmentId(), AcDb::kForRead);
  if (alignment.openStatus() != Acad::eOk) return;
  AcArray<double> found;
  for (const RvRsTarget* target : mTargets) {
    if (target->objectIdCount() < 1) continue;
    const RvRsTarget::TargetType type = target->type();
    // The assembly variants are folded into the plain offset and elevation kinds, the two that are
    // passed to getTargetGeometryPoints. Targets whose switch is off keep kNoTarget and are
    // skipped.
    RvRsTarget::TargetType kind = RvRsTarget::kNoTarget;
    if ((type == RvRsTarget::kOffsetTarget || type == RvRsTarget::kAssemblyOffsetTarget) && horizontal) {
      kind = RvRsTarget::kOffsetTarget;
    } else if ((type == RvRsTarget::kElevationTarget || type == RvRsTarget::kAssemblyElevationTarget) && vertical) {
      kind = RvRsTarget::kElevationTarget;
    }
    if (kind == RvRsTarget::kNoTarget) continue;
    for (int i = 0; i < target->objectIdCount(); ++i) {
      RvRsTarget::getTargetGeometryPoints(kind, alignment->plan(), target->objectIdAt(i), found);
    }
  }
  std::vector<double> sorted;
  for (double station : found) {
    // NaN must go before the sort: it breaks the ordering that std::sort requires, and the
    // behaviour would be undefined.
    if (std::isfinite(station)) sorted.push_back(station);
  }
  std::sort(sorted.begin(), sorted.end());
  // Needed because 0.0 is a valid station: without the flag, a first station at 0 would equal the
  // starting value of previous and be dropped.
  bool first = true;
  double previous = 0.0;
  for (double station : sorted) {
    if (station < mStationStart || station > mStationEnd) continue;
    if (!first && station == previous) continue;
    stations.append(station);
    previous = station;
    first = false;
  }
}

// ---- targets ----

void RvRsCorridorInterval::updateTargetData() {
  assertWriteEnabled();
  AcDbObjectPointer<RvDbAssembly> assembly(mAssemblyId, AcDb::kForRead);
  if (assembly.openStatus() != Acad::eOk) return;
  AcArray<RvRsTarget*> fresh;
  assembly->getAllTargets(fresh, ownerDbObject());
  // Marks old targets by index, so mTargets must not change until the erase loop has run. That is
  // why new targets wait in added.
  std::vector<bool> kept(static_cast<size_t>(mTargets.length()), false);
  AcArray<RvRsTarget*> added;
  for (RvRsTarget* made : fresh) {
    // Frees the fresh object when an old one matches; release hands it on when none does.
    std::unique_ptr<RvRsTarget> candidate(made);
    int match = -1;
    for (int i = 0; i < mTargets.length() && match < 0; ++i) {
      if (mTargets[i]->subassemblyId() == candidate->subassemblyId() && mTargets[i]->key() == candidate->key()) {
        match = i;
      }
    }
    if (match < 0) {
      added.append(candidate.release());
      continue;
    }
    kept[static_cast<size_t>(match)] = true;
  }
  // Goes backwards so that an erase moves only entries already checked, and the indexes in kept
  // stay right.
  for (int i = mTargets.length() - 1; i >= 0; --i) {
    if (!kept[static_cast<size_t>(i)]) mTargets.erase(i);
  }
  for (RvRsTarget* target : added) mTargets.adopt(target)->setOwnerDbObject(ownerDbObject());
}

// ---- filing ----

Acad::ErrorStatus RvRsCorridorInterval::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeUInt32(mNumber);
  filer->writeString(mName);
  filer->writeDouble(mStationStart);
  filer->writeDouble(mStationEnd);
  filer->writeBool(mTransition);
  filer->writeHardPointerId(mAssemblyId);
  filer->writeUInt32(static_cast<Adesk::UInt32>(mTargets.length()));
  for (const RvRsTarget* target : mTargets) {
    const Acad::ErrorStatus es = target->dwgOutFields(filer);
    if (es != Acad::eOk) return es;
  }
  const Acad::ErrorStatus es = mSampleData.dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  return filer->filerStatus();
}

// Reads everything into locals and changes the members only once the whole record has been read,
// so a failed read leaves the interval as it was.
Acad::ErrorStatus RvRsCorridorInterval::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 number = 0;
  CString name;
  double start = 0.0, end = 0.0;
  bool transition = false;
  AcDbObjectId assembly;
  Adesk::Int32 count = 0;
  in.read(number).read(name).measure(start).measure(end).read(transition).read(assembly);
  in.count(count, rvscfile::NegativeCount::kRefused);
  std::vector<std::unique_ptr<RvRsTarget>> targets;
  // Testing the reader on each pass ends the loop at the first failure, so a damaged, huge count
  // does not go on creating targets.
  for (Adesk::Int32 i = 0; in.ok() && i < count; ++i) {
    auto target = std::make_unique<RvRsTarget>();
    target->setOwnerDbObject(ownerDbObject());
    in.nested(target->dwgInFields(filer));
    targets.push_back(std::move(target));
  }
  RvRsCorridorIntervalSampleData sampleData(this, ownerDbObject());
  if (in.ok()) in.nested(sampleData.dwgInFields(filer));
  if (!in.ok()) return in.status();
  mNumber = number;
  // Stored directly and not through setName, so a filed name comes back unchanged whatever the
  // other intervals are called.
  mName = name;
  mStationStart = start;
  mStationEnd = end;
  mTransition = transition;
  mAssemblyId = assembly;
  // Copies the values only; mSampleData keeps its own parent and owner.
  mSampleData = sampleData;
  deleteTargets();
  for (auto& target : targets) mTargets.append(std::move(target));
  return Acad::eOk;
}
