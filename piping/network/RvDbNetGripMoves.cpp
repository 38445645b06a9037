// Moving the grips of a pipe network: by their index in the grip list (breaks, name inscriptions, the
// plan, the vertex objects' grips) with the stretches the next dragging draw shows, the elevation rule
// after a single vertex was dragged, and the moves through the grips' records.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "RvDbCase.h"
#include "RvDbNet.h"
#include "RvDbSegmentInfo.h"
#include "RvNtObjectsApp.h"
#include "rvbsServices.h"

namespace rvntgripmoves {

using GripPartPairs = std::vector<std::pair<int, int>>;

// Appends the stretch from a to b, both kept on the network's vertices.
void addGripPart(GripPartPairs& parts, int a, int b, int last) {
  const auto onNet = [last](int i) { return std::clamp(i, 0, std::max(0, last)); };
  parts.emplace_back(onNet(a), onNet(b));
}

// Pairs of neighbouring vertices at one point.
int gripCoincidentNeighbours(const AcDbPolyline& plan) {
  int pairs = 0;
  for (unsigned i = 0; i + 1 < plan.numVerts(); ++i) {
    AcGePoint2d a, b;
    plan.getPointAt(i, a);
    plan.getPointAt(i + 1, b);
    if (a.isEqualTo(b)) ++pairs;
  }
  return pairs;
}

// Puts the closing vertex of a closed network's plan on its first.
void closeGripPlan(AcDbPolyline& plan) {
  if (plan.numVerts() < 2) return;
  AcGePoint2d first;
  plan.getPointAt(0, first);
  plan.setPointAt(plan.numVerts() - 1, first);
}

bool finiteGripOffset(const AcGeVector3d& offset) {
  return std::isfinite(offset.x) && std::isfinite(offset.y) && std::isfinite(offset.z);
}

AcGePoint2d gripPlanPoint(const AcDbPolyline& plan, int index) {
  AcGePoint2d at;
  plan.getPointAt(static_cast<unsigned>(index), at);
  return at;
}

}  // namespace rvntgripmoves

using namespace rvntgripmoves;

Acad::ErrorStatus RvDbNet::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  // An offset that is no vector would put every moved point nowhere.
  if (!finiteGripOffset(offset)) return Acad::eInvalidInput;
  m_strCurrentNet = mUniqueName;
  if (const RvNtGripFixTypeGetFunc fixTypeOf = rvntGripFixTypeGetFunc()) {
    GripFixType type = kGripFixNone;
    if (fixTypeOf(m_strCurrentNet, &type) != 0) m_eGripFixType = type;
  }
  mDrawingState = false;
  GripPartPairs parts;
  const int last = numVerts() - 1;

  // The casings' grips come first, three to a casing in segment order.
  std::vector<std::pair<RvDbCase*, int>> casings;
  for (int k = 0; k < static_cast<int>(mSegments.size()); ++k)
    for (int c = 0; c < mSegments[static_cast<size_t>(k)]->numberCases(); ++c)
      casings.emplace_back(mSegments[static_cast<size_t>(k)]->getCase(c), k);
  const int casingGrips = 3 * static_cast<int>(casings.size());
  const int planGrips = planGripCount();
  const int inscriptionGrips = mInscriptions.length();
  const int vertexGrips = vertexGripCount();
  const int breaks = mBreakStarts.length();
  AcDbIntArray plan;
  std::vector<int> inscriptions, vertexGripIndices;
  for (int index : indices) {
    if (index < 0) continue;
    if (index < casingGrips) {
      const auto& [casing, segment] = casings[static_cast<size_t>(index / 3)];
      casing->moveGripPoint(index % 3, offset);
      addGripPart(parts, segment, segment + 1, last);
      continue;
    }
    index -= casingGrips;
    if (index < planGrips) {
      plan.append(index);
      continue;
    }
    if (index < planGrips + inscriptionGrips) {
      inscriptions.push_back(index - planGrips);
      continue;
    }
    const int rest = index - planGrips - inscriptionGrips;
    if (rest < vertexGrips) {
      vertexGripIndices.push_back(rest);
      continue;
    }
    // Breaks move at once: starts first, then ends.
    const int b = rest - vertexGrips;
    if (b >= 2 * breaks) continue;
    const bool atEnd = b >= breaks;
    const int which = atEnd ? b - breaks : b;
    double param = 0.0;
    if (!moveBreakGrip(which, atEnd, offset, param)) continue;
    (atEnd ? mBreakEnds : mBreakStarts)[which] = param;
    const int segment = static_cast<int>(param);
    addGripPart(parts, segment, segment + 1, last);
  }

  // Name inscriptions: each moved point projected back onto the network; one that cannot be leaves
  // them all where they are.
  AcGeDoubleArray movedInscriptions = mInscriptions;
  bool inscriptionsProjected = true;
  for (int i : inscriptions) {
    const double old = mInscriptions[i];
    AcGePoint3d at, closest;
    double param = 0.0;
    if (getPointAtParam(old, at) != Acad::eOk || getClosestPointTo(at + offset, closest) != Acad::eOk ||
        getParamAtPoint(closest, param) != Acad::eOk) {
      inscriptionsProjected = false;
    } else {
      movedInscriptions[i] = param;
    }
    addGripPart(parts, static_cast<int>(old), static_cast<int>(old) + 1, last);
  }

  if (!movePlanGrips(plan, offset, parts)) return Acad::eOk;

  if (!inscriptions.empty() && inscriptionsProjected && testInscription(movedInscriptions, 0))
    mInscriptions = movedInscriptions;

  // The vertex objects' grips, each handed the indices of its own grips.
  int first = 0;
  for (int i = 0; i < static_cast<int>(mVertices.size()); ++i) {
    RvDbVertex* v = mVertices[static_cast<size_t>(i)].get();
    AcGePoint3dArray own;
    v->getGripPoints(own, nullptr, nullptr, nullptr, nullptr);
    AcDbIntArray relative;
    for (int g : vertexGripIndices)
      if (g >= first && g < first + own.length()) relative.append(g - first);
    first += own.length();
    if (relative.isEmpty()) continue;
    v->moveGripPoint(relative, offset);
    addGripPart(parts, i - 1, i + 1, last);
  }

  setPartDrawing(parts);
  verifyCases();
  return Acad::eOk;
}

bool RvDbNet::moveBreakGrip(int index, bool atEnd, const AcGeVector3d& offset, double& param) {
  const double old = atEnd ? mBreakEnds[index] : mBreakStarts[index];
  const double other = atEnd ? mBreakStarts[index] : mBreakEnds[index];
  AcGePoint3d at, closest;
  if (getPointAtParam(old, at) != Acad::eOk || getClosestPointTo(at + offset, closest) != Acad::eOk ||
      getParamAtPoint(closest, param) != Acad::eOk)
    return false;
  // A break lies within one segment, its start before its end.
  if (std::trunc(param) != std::trunc(other)) return false;
  return atEnd ? param >= other : param <= other;
}

bool RvDbNet::movePlanGrips(const AcDbIntArray& grips, const AcGeVector3d& offset, GripPartPairs& parts) {
  if (grips.isEmpty()) return true;
  const int n = numVerts();
  const int last = n - 1;
  const bool lineMiddles = rvbsPlatformVersion() > 10;
  // The closing segment's middle of a closed network: the last plan grip there is.
  const auto closingMiddle = [&](int g) { return lineMiddles && 2 * n == g + 3; };
  const auto movesFirst = [&](int g) { return g == 0 || (lineMiddles && g == 1); };
  const auto closeAfter = [&](AcDbPolyline& plan) {
    for (int g : grips) {
      if (movesFirst(g)) {
        closeGripPlan(plan);
      } else if (closingMiddle(g) && plan.numVerts() > 1) {
        // Both ends of the closing segment follow its middle: the first vertex goes with the last.
        plan.setPointAt(0, gripPlanPoint(plan, last));
      }
    }
  };

  std::unique_ptr<AcDbPolyline> trial(AcDbPolyline::cast(mPolyline.clone()));
  if (trial == nullptr || trial->moveGripPointsAt(grips, offset) != Acad::eOk) return false;
  if (mClosed) closeAfter(*trial);
  if (gripCoincidentNeighbours(*trial) > gripCoincidentNeighbours(mPolyline)) return false;
  const std::unique_ptr<AcDbPolyline> before(AcDbPolyline::cast(mPolyline.clone()));
  if (before == nullptr || mPolyline.moveGripPointsAt(grips, offset) != Acad::eOk) return false;

  for (int g : grips) {
    // The vertex the grip lies at or after, counting the host's grips of each segment.
    int k = 0;
    for (int sum = 0; sum < g && k < last; ++k) sum += (bulgeAt(k) != 0.0 || lineMiddles) ? 2 : 1;
    addGripPart(parts, k == 0 ? 0 : k - (lineMiddles ? 2 : 1), k + 1, last);
    if (!mClosed) continue;
    if (movesFirst(g)) {
      closeGripPlan(mPolyline);
      addGripPart(parts, last, last - 1, last);
    } else if (closingMiddle(g)) {
      mPolyline.setPointAt(0, gripPlanPoint(mPolyline, last));
      addGripPart(parts, last, last - 1, last);
      addGripPart(parts, 0, 1, last);
    }
  }

  // The elevation rule follows a drag of a single grip that moved a single vertex; the closing vertex
  // of a closed network is its first one.
  std::vector<int> changed;
  for (int i = 0; i < n; ++i)
    if (!gripPlanPoint(mPolyline, i).isEqualTo(gripPlanPoint(*before, i))) changed.push_back(i);
  const bool closingPair = mClosed && changed.size() == 2 && changed.front() == 0 && changed.back() == last;
  const size_t vertices = closingPair ? 1 : changed.size();
  if (m_eGripFixType != kGripFixNone && grips.length() == 1 && vertices == 1)
    for (int k : changed) applyGripFixType(k);
  return true;
}

void RvDbNet::applyGripFixType(int k) {
  const int segments = numSegments();
  RvDbSegmentInfo* in = k >= 1 && k - 1 < segments ? mSegments[static_cast<size_t>(k - 1)].get() : nullptr;
  RvDbSegmentInfo* out = k >= 0 && k < segments ? mSegments[static_cast<size_t>(k)].get() : nullptr;
  // The fall along a segment per unit of plan length by its stored grade, and its plan length now.
  const auto fall = [&](const RvDbSegmentInfo* record) {
    return std::tan(mDirection ? record->bias() : -record->bias());
  };
  const auto planLength = [&](int segment) {
    return gripPlanPoint(mPolyline, segment).distanceTo(gripPlanPoint(mPolyline, segment + 1));
  };
  switch (m_eGripFixType) {
    case kGripFixAllGrades:
    case kGripFixEnteringGrade: {
      double d = 0.0;
      if (in != nullptr) {
        const double end = in->zInStartOfSegment() - fall(in) * planLength(k - 1);
        d = end - in->zInEndOfSegment();
        in->setZInEndOfSegment(end);
      }
      if (out == nullptr) break;
      out->setZInStartOfSegment(out->zInStartOfSegment() + d);
      if (m_eGripFixType != kGripFixAllGrades) break;
      const double end = out->zInStartOfSegment() - fall(out) * planLength(k);
      const double e = end - out->zInEndOfSegment();
      out->setZInEndOfSegment(end);
      for (int j = k + 1; j < segments; ++j) {
        RvDbSegmentInfo* later = mSegments[static_cast<size_t>(j)].get();
        later->setZInStartOfSegment(later->zInStartOfSegment() + e);
        later->setZInEndOfSegment(later->zInEndOfSegment() + e);
      }
      break;
    }
    case kGripFixLeavingGrade: {
      if (out == nullptr) break;
      const double start = fall(out) * planLength(k) + out->zInEndOfSegment();
      const double d = start - out->zInStartOfSegment();
      out->setZInStartOfSegment(start);
      if (in != nullptr) in->setZInEndOfSegment(in->zInEndOfSegment() + d);
      break;
    }
    case kGripFixGroundDepth: {
      const RvNtElevationAtPointFunc groundAt = rvntElevationAtPoint();
      RvDbVertex* v = vertex(k);
      const AcGePoint2d at = gripPlanPoint(mPolyline, k);
      double ground = 0.0;
      if (groundAt == nullptr || v == nullptr || groundAt(&at, &ground, 1) == 0) break;
      const double d = ground - v->zRedTop();
      if (in != nullptr) in->setZInEndOfSegment(in->zInEndOfSegment() + d);
      if (out != nullptr) out->setZInStartOfSegment(out->zInStartOfSegment() + d);
      // The vertex now stands on the ground found, so that the next drag measures the depth from it
      // and the shifts do not add up; no grade is kept, so the grades follow the elevations.
      v->setZRedTop(ground);
      gradeFromElevations(k - 1);
      gradeFromElevations(k);
      break;
    }
    default: break;
  }
}

Acad::ErrorStatus RvDbNet::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset, int) {
  assertWriteEnabled();
  std::vector<const RvNtGripInfo*> records;
  AcDbIntArray indices;
  for (void* data : gripAppData) {
    const auto* info = static_cast<const RvNtGripInfo*>(data);
    if (info == nullptr) continue;
    records.push_back(info);
    indices.append(info->gripIndex);
  }
  if (const Acad::ErrorStatus es = subMoveGripPointsAt(indices, offset); es != Acad::eOk) return es;
  if (records.empty() || records.front()->dimensions.isEmpty()) return Acad::eOk;
  for (const RvNtGripInfo* info : records) refreshGripDimensions(*info);
  return Acad::eOk;
}
