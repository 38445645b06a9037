#include "RvAgPlanCalculation.h"

#include <cmath>
#include <memory>

#include "RvMtAlignment.h"
#include "plan/RvRsPlanEntityBreak.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "plan/RvRsPlanEntityTangent.h"

namespace rvagcalc {

using PIInfo = RvRsAlignmentPlan::PIInfo;
using Owned = std::unique_ptr<RvRsPlanEntity>;

bool samePoint(const AcGePoint2d& a, const AcGePoint2d& b) { return a.isEqualTo(b, AcGeContext::gTol); }
double directionOf(const AcGePoint2d& from, const AcGePoint2d& to) { return std::atan2(to.y - from.y, to.x - from.x); }

// Locks and numbers an element takes over from the old element it replaces (when of the same kind).
void carryTangent(RvRsPlanEntityTangent& target, const RvRsPlanEntity* from) {
  const auto* old = from ? from->asTangent() : nullptr;
  if (!old) return;
  target.setBlockDirection(old->blockDirection());
  target.setBlockLength(old->blockLength());
  target.setNumber(old->number());
}
void carryCurve(RvRsPlanEntityCurve& target, const RvRsPlanEntity* from) {
  const auto* old = from ? from->asCurve() : nullptr;
  if (!old) return;
  target.setAddToPrevPI(old->addToPrevPI());
  target.setBlockAngle(old->blockAngle());
  target.setBlockLength(old->blockLength());
  target.setBlockRadius(old->blockRadius());
  target.setNumber(old->number());
}
void carrySpiral(RvRsPlanEntitySpiral& target, const RvRsPlanEntity* from) {
  const auto* old = from ? from->asSpiral() : nullptr;
  if (!old) return;
  target.setAddToPrevPI(old->addToPrevPI());
  target.setBlockLength(old->blockLength());
  target.setNumber(old->number());
}

bool isTangent(const RvRsPlanEntity* e) { return e && e->type() == RvSt::kPlanEntityTangent; }

// The new plan while it is built; the old plan is only read.
class Builder {
public:
  Builder(const RvRsAlignmentPlan& old, const AcArray<PIInfo>& records, bool enable)
      : mOld(old), mRecords(records), mEnable(enable), mFresh(old) {
    mFresh.setOwnerDbObject(nullptr);
    mFresh.removeAll();
  }

  bool build() {
    const int n = mRecords.length();
    for (int d = 1; d + 1 < n; ++d)
      if (!record(d)) return false;
    return close(mRecords[n - 1]);
  }
  const RvRsAlignmentPlan& result() const { return mFresh; }

private:
  const RvRsPlanEntity* old(int index) const { return mOld.at(index); }
  AcGePoint2d currentEnd() const { return mFresh.count() > 0 ? mFresh.endPoint() : mRecords[0].piPoint; }

  AcGePoint2d nextPI(int d) const {
    for (int k = d + 1; k < mRecords.length(); ++k)
      if (mRecords[k].piType != RvSt::kPICurveJoint) return mRecords[k].piPoint;
    return mRecords[d].piPoint;
  }

  // Appends in order; false when one does not join (the plan under construction is then dropped).
  bool put(Owned element) {
    if (!element) return true;
    if (!mFresh.append(element.get())) return false;
    element.release();
    return true;
  }

  std::unique_ptr<RvRsPlanEntityTangent> tangent(const AcGePoint2d& from, const AcGePoint2d& to,
                                                 const RvRsPlanEntity* carryFrom) const {
    auto t = std::make_unique<RvRsPlanEntityTangent>(from, to);
    carryTangent(*t, carryFrom);
    return t;
  }

  bool record(int d) {
    const PIInfo& r = mRecords[d];
    if (r.hasCurveData) return transition(d);
    switch (r.piType) {
      case RvSt::kPITangents: return put(tangent(currentEnd(), r.piPoint, old(r.firstIndex)));
      case RvSt::kPIBreak: return breakRecord(d);
      case RvSt::kPIOtherGroup:
        if (r.firstIndex == r.lastIndex && old(r.firstIndex) && old(r.firstIndex)->asCurve() &&
            r.arcRadius != kRvPlanNoValue)
          return singleArc(d);
        return takeOver(d);
      default: return true;
    }
  }

  bool transition(int d) {
    const PIInfo& r = mRecords[d];
    const AcGePoint2d start = currentEnd();
    AcGeLineSeg2d in(start, r.piPoint), out(r.piPoint, nextPI(d));
    RvRsPlanEntitySpiral* inRaw = nullptr;
    RvRsPlanEntityCurve* arcRaw = nullptr;
    RvRsPlanEntitySpiral* outRaw = nullptr;
    if (!RvMtAlignment::filletVertex(in, out, r, inRaw, arcRaw, outRaw)) return false;
    std::unique_ptr<RvRsPlanEntitySpiral> inSpiral(inRaw), outSpiral(outRaw);
    std::unique_ptr<RvRsPlanEntityCurve> arc(arcRaw);
    // A transition record that yields no element cannot stand between two tangents.
    const RvRsPlanEntity* first = inSpiral ? static_cast<RvRsPlanEntity*>(inSpiral.get()) : arc.get();
    if (!first) return false;
    const AcGePoint2d fs = first->startPoint(0);
    std::unique_ptr<RvRsPlanEntityTangent> lead;
    if (samePoint(fs, start)) {
      if (r.firstIndex > 0 && !mEnable) return false;
    } else {
      lead = tangent(start, fs, r.firstIndex > 0 ? old(r.firstIndex - 1) : nullptr);
    }
    carryRun(r, inSpiral.get(), arc.get(), outSpiral.get());
    return put(std::move(lead)) && put(std::move(inSpiral)) && put(std::move(arc)) && put(std::move(outSpiral));
  }

  // The new transition takes the properties of the old run's elements.
  void carryRun(const PIInfo& r, RvRsPlanEntitySpiral* inSpiral, RvRsPlanEntityCurve* arc,
                RvRsPlanEntitySpiral* outSpiral) const {
    auto carryInto = [&](const RvRsPlanEntity* from, RvRsPlanEntitySpiral* spiral) {
      if (!from) return;
      if (from->asSpiral()) {
        if (spiral) carrySpiral(*spiral, from);
      } else if (from->asCurve() && arc) {
        carryCurve(*arc, from);
      }
    };
    carryInto(old(r.firstIndex), inSpiral);
    if (r.firstIndex < r.lastIndex) carryInto(old(r.firstIndex + 1), outSpiral);
    if (r.lastIndex - r.firstIndex == 2 && old(r.lastIndex) && old(r.lastIndex)->asSpiral() && outSpiral)
      carrySpiral(*outSpiral, old(r.lastIndex));
  }

  bool breakRecord(int d) {
    const PIInfo& r = mRecords[d];
    const AcGePoint2d before = currentEnd();
    const AcGePoint2d after = mRecords[d + 1].piPoint;
    auto mark =
        std::make_unique<RvRsPlanEntityBreak>(r.piPoint, directionOf(before, r.piPoint), directionOf(r.piPoint, after));
    if (const RvRsPlanEntity* oldBreak = old(r.firstIndex + 1)) mark->setNumber(oldBreak->number());
    return put(tangent(before, r.piPoint, old(r.firstIndex))) && put(std::move(mark));
  }

  bool singleArc(int d) {
    const PIInfo& r = mRecords[d];
    const AcGePoint2d start = currentEnd();
    AcGeLineSeg2d in(start, r.piPoint), out(r.piPoint, nextPI(d));
    RvRsPlanEntitySpiral* inRaw = nullptr;
    RvRsPlanEntityCurve* arcRaw = nullptr;
    RvRsPlanEntitySpiral* outRaw = nullptr;
    const int ok = RvMtAlignment::filletVertex(in, out, r, inRaw, arcRaw, outRaw);
    std::unique_ptr<RvRsPlanEntitySpiral> inSpiral(inRaw), outSpiral(outRaw);
    std::unique_ptr<RvRsPlanEntityCurve> arc(arcRaw);
    if (!ok || !arc) return false;
    const RvRsPlanEntity* before = r.firstIndex >= 1 ? old(r.firstIndex - 1) : nullptr;
    std::unique_ptr<RvRsPlanEntityTangent> lead;
    if (samePoint(arc->startPoint(0), start)) {
      if (r.firstIndex >= 1 && isTangent(before) && !mEnable) return false;
    } else {
      if (!mEnable && !isTangent(before)) return false;
      lead = tangent(start, arc->startPoint(0), before);
    }
    carryCurve(*arc, old(r.firstIndex));
    return put(std::move(lead)) && put(std::move(arc));
  }

  bool takeOver(int d) {
    const PIInfo& r = mRecords[d];
    int first = r.firstIndex;
    const RvRsPlanEntity* head = old(first);
    if (!head) return false;
    if (r.splitHalf && !samePoint(head->startPoint(0), r.fromPoint)) {
      if (r.firstIndex == r.lastIndex) return true;
      first = r.firstIndex + 1;
    }
    const RvRsPlanEntity* firstElement = old(first);
    if (!firstElement) return false;
    if (first > 0) {
      const RvRsPlanEntity* before = old(first - 1);
      const AcGePoint2d cs = firstElement->startPoint(0);
      if (isTangent(before)) {
        if (samePoint(cs, currentEnd()) && !mEnable) return false;
        if (!put(tangent(currentEnd(), cs, before))) return false;
      } else if (mRecords[d - 1].piType == RvSt::kPICurveJoint && !samePoint(currentEnd(), cs)) {
        if (!put(tangent(currentEnd(), cs, nullptr))) return false;
      }
    }
    for (int k = first; k <= r.lastIndex; ++k) {
      const RvRsPlanEntity* element = old(k);
      if (!element) return false;
      Owned copy(element->clone());
      if (!copy) return false;
      copy->setNumber(element->number());
      if (!put(std::move(copy))) return false;
    }
    return true;
  }

  bool close(const PIInfo& e) {
    const AcGePoint2d end = currentEnd();
    const RvRsPlanEntity* oldLast = mOld.last();
    if (samePoint(end, e.piPoint)) {
      const RvRsPlanEntity* last = mFresh.last();
      if (!last || last->type() != RvSt::kPlanEntityBreak) return true;
    } else if (!isTangent(old(e.lastIndex)) && !mEnable) {
      return false;
    }
    return put(tangent(end, e.piPoint, oldLast));
  }

  const RvRsAlignmentPlan& mOld;
  const AcArray<PIInfo>& mRecords;
  bool mEnable;
  RvRsAlignmentPlan mFresh;
};

}  // namespace rvagcalc

int rvagCalculatePlan(RvRsAlignmentPlan& plan, const AcArray<RvRsAlignmentPlan::PIInfo>& records,
                      bool enableEntCountChanging) {
  if (records.length() < 2) return 0;
  rvagcalc::Builder builder(plan, records, enableEntCountChanging);
  if (!builder.build()) return 0;
  plan = builder.result();
  return 1;
}
