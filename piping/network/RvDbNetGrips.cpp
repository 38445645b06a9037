// The grips a pipe network offers the host: the grip list in its order, the records and callbacks the
// grips are published with, their glyphs, the object snaps that follow the drawing state, and the
// casing check after an edit.
#include <cmath>
#include <memory>

#include "RvDb3dPolyline.h"
#include "RvDbCase.h"
#include "RvDbNet.h"
#include "RvDbSegmentInfo.h"
#include "RvDbShaft.h"
#include "RvKernelTypes.h"
#include "RvNtObjectsApp.h"
#include "rvbsServices.h"
#include "rvobServices.h"

namespace rvntgrips {

// An arc piece of the 3D form has a bulge beyond this.
constexpr double kGripArcBulge = 1e-10;
// Casing distances are kept this far inside their segment.
constexpr double kCaseInset = 1e-10;
// The grip data flag that the vertex grips clear.
constexpr unsigned int kVertexGripClearedFlag = 0x800;

// The grip list's arrays; all but the points may be null.
struct GripListOut {
  AcGePoint3dArray& points;
  AcDbIntArray* kinds;
  AcGeVector2dArray* directions;
  AcDbIntArray* ownerKinds;
  AcDbIntArray* ownerIds;

  void append(const AcGePoint3d& point, int kind, const AcGeVector2d& direction, int ownerKind, int ownerId) const {
    points.append(point);
    if (kinds != nullptr) kinds->append(kind);
    if (directions != nullptr) directions->append(direction);
    if (ownerKinds != nullptr) ownerKinds->append(ownerKind);
    if (ownerIds != nullptr) ownerIds->append(ownerId);
  }
};

// Where the host's grips of the 3D form's plan polyline stand for its vertices and segment middles:
// each vertex, then the middle of the segment starting there when it has a length and is an arc, or a
// line on a host that gives line middles (-1: no grip).
struct HostGripIndex {
  std::vector<int> vertex;
  std::vector<int> middle;
};

HostGripIndex hostGripIndexOf(const AcDbPolyline& plan, bool lineMiddles) {
  HostGripIndex index;
  const int n = static_cast<int>(plan.numVerts());
  int at = 0;
  for (int j = 0; j < n; ++j) {
    index.vertex.push_back(at++);
    int middle = -1;
    if (j + 1 < n) {
      AcGePoint2d a, b;
      plan.getPointAt(j, a);
      plan.getPointAt(j + 1, b);
      double bulge = 0.0;
      plan.getBulgeAt(j, bulge);
      if (!a.isEqualTo(b) && (bulge != 0.0 || lineMiddles)) middle = at++;
    }
    index.middle.push_back(middle);
  }
  return index;
}

AcGeVector2d gripPlanVector(const AcGePoint3d& from, const AcGePoint2d& to) {
  return AcGeVector2d(to.x - from.x, to.y - from.y);
}

}  // namespace rvntgrips

using namespace rvntgrips;

RvDbNet::GripFixType RvDbNet::m_eGripFixType = RvDbNet::kGripFixNone;
CString RvDbNet::m_strCurrentNet;

Acad::ErrorStatus RvDbNet::getGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes, AcDbIntArray& geomIds,
                                         AcDbIntArray* gripKinds, AcGeVector2dArray* directions,
                                         AcDbIntArray* ownerKinds, AcDbIntArray* ownerIds) const {
  assertReadEnabled();
  const GripListOut out{points, gripKinds, directions, ownerKinds, ownerIds};
  // The casings' grips come first: start, end and middle of each, segment by segment.
  for (const auto& record : mSegments)
    for (int c = 0; c < record->numberCases(); ++c)
      record->getCase(c)->getGripPoints(points, gripKinds, directions, ownerKinds, ownerIds);

  // Plan grips, from the host's grips of the 3D form's plan polyline at the form's elevations.
  RvDb3dPolyline form(1.0, 0.0);
  AcDbIntArray marks;
  get3dPolyline(form, &marks);
  AcGePoint3dArray host;
  if (const Acad::ErrorStatus es = form.polyline()->getGripPoints(host, osnapModes, geomIds); es != Acad::eOk)
    return es;
  for (AcGePoint3d& p : host) p.z = form.elevationAtPoint(p);
  const bool lineMiddles = rvbsPlatformVersion() > 10;
  const HostGripIndex index = hostGripIndexOf(*form.polyline(), lineMiddles);
  const int formVerts = form.numVerts();
  const auto hostPoint = [&](int grip) { return grip >= 0 && grip < host.length() ? host[grip] : AcGePoint3d(); };
  int k = -1;  // the network vertex at or before the form's vertex j
  for (int j = 0; j < formVerts; ++j) {
    const bool networkVertex = j < marks.length() && marks[j] == 1;
    const bool last = j == formVerts - 1;
    if (networkVertex) ++k;
    const RvDbVertex* v = networkVertex ? vertex(k) : nullptr;
    // The closing vertex of a closed network has no grip of its own: the first vertex's stands for it.
    if (v != nullptr && !(mClosed && last)) {
      AcGePoint3d at = hostPoint(index.vertex[j]);
      if (const auto* well = dynamic_cast<const RvDbShaft*>(v); well != nullptr && v->isKindOf(RvDbVertex::kShaft))
        at.z = well->zBottom();
      out.append(at, RvOb::kGripVertex, AcGeVector2d::kXAxis, kGripOwnerVertex, v->id());
    }
    if (last) continue;
    double bulge = 0.0;
    form.getBulgeAt(j, bulge);
    if (std::fabs(bulge) > kGripArcBulge) {
      if (index.middle[j] >= 0)
        out.append(hostPoint(index.middle[j]), RvOb::kGripArcMiddle, AcGeVector2d::kXAxis, kGripOwnerNetwork, 0);
      continue;
    }
    // The straight middle after a network vertex, when its network segment is straight: an arc segment
    // has its one middle on its arc piece, whatever pieces inside structures come before it.
    if (!lineMiddles || v == nullptr || bulgeAt(k) != 0.0) continue;
    int m = j;
    // A chamber's pipe leaves its outline at the next point of the form: the piece from there is the
    // segment's.
    if (v->isKindOf(RvDbVertex::kChamber) && j + 2 < formVerts && marks[j + 1] == 0) m = j + 1;
    if (index.middle[m] < 0) continue;
    AcGeVector3d derivative;
    form.getFirstDeriv(m + 0.5, derivative);
    out.append(hostPoint(index.middle[m]), RvOb::kGripLineMiddle, AcGeVector2d(derivative.x, derivative.y),
               kGripOwnerNetwork, 0);
  }

  // Name inscriptions, turned towards the start vertex of their segment.
  const auto onNetwork = [&](double param) {
    AcGePoint3d at;
    getPointAtParam(param, at);
    double z = 0.0;
    if (getZInParam(param, z)) at.z = z;
    return at;
  };
  const auto planVertex = [&](int index) {
    AcGePoint2d at;
    getPointAt(index, at);
    return at;
  };
  for (double t : mInscriptions) {
    const AcGePoint3d at = onNetwork(t);
    out.append(at, RvOb::kGripMiddle, gripPlanVector(at, planVertex(static_cast<int>(t))), kGripOwnerNetwork, 0);
  }
  for (const auto& v : mVertices) v->getGripPoints(points, gripKinds, directions, ownerKinds, ownerIds);
  // Break starts turned towards their segment's start, then break ends towards its end.
  for (double from : mBreakStarts) {
    const AcGePoint3d at = onNetwork(from);
    out.append(at, RvOb::kGripEnd, gripPlanVector(at, planVertex(static_cast<int>(from))), kGripOwnerNetwork, 0);
  }
  for (int b = 0; b < mBreakEnds.length(); ++b) {
    const AcGePoint3d at = onNetwork(mBreakEnds[b]);
    const int end = static_cast<int>(mBreakStarts[b]) + 1;
    out.append(at, RvOb::kGripEnd, gripPlanVector(at, planVertex(end)), kGripOwnerNetwork, 0);
  }
  return Acad::eOk;
}

int RvDbNet::planGripCount() const {
  AcGePoint3dArray points;
  AcDbIntArray modes, ids;
  mPolyline.getGripPoints(points, modes, ids);
  const int count = points.length();
  return mClosed && count > 0 ? count - 1 : count;
}

int RvDbNet::vertexGripCount() const {
  AcGePoint3dArray points;
  for (const auto& v : mVertices) v->getGripPoints(points, nullptr, nullptr, nullptr, nullptr);
  return points.length();
}

Acad::ErrorStatus RvDbNet::subGetGripPoints(AcDbGripDataPtrArray& grips, double, int, const AcGeVector3d&, int) const {
  assertReadEnabled();
  if (mBlocked) return Acad::eOnLockedLayer;
  AcGePoint3dArray points;
  AcDbIntArray osnapModes, geomIds, kinds, ownerKinds, ownerIds;
  AcGeVector2dArray directions;
  if (const Acad::ErrorStatus es =
          getGripPoints(points, osnapModes, geomIds, &kinds, &directions, &ownerKinds, &ownerIds);
      es != Acad::eOk)
    return es;
  for (int i = 0; i < points.length(); ++i) {
    auto info = std::make_unique<RvNtGripInfo>();
    info->gripKind = kinds[i];
    info->direction = directions[i];
    info->gripIndex = i;
    info->ownerKind = ownerKinds[i];
    info->ownerId = ownerIds[i];
    auto* data = new AcDbGripData(points[i], info.get(), nullptr, nullptr, grip_worldDraw, nullptr, nullptr, nullptr,
                                  dim_gripDimensionFunc, dim_gripDimensionFunc);
    if (info->ownerKind == kGripOwnerVertex) {
      data->setRtClk(rvntRtClkHandler());
      data->setBitFlags(data->bitFlags() & ~kVertexGripClearedFlag);
      int index = -1;
      if (getVertexIndex(info->ownerId, index)) info->vertexIndex = index;
    }
    grips.append(data);
    mGripInfos.push_back(std::move(info));
  }
  return Acad::eOk;
}

void RvDbNet::subGripStatus(AcDb::GripStat status) {
  // The host deletes the grip data and the dimensions itself; the records forget dimensions it drops,
  // so that no later move refreshes one that is gone.
  if (status == AcDb::kGripsToBeDeleted) mGripInfos.clear();
  if (status == AcDb::kDimDataToBeDeleted)
    for (const auto& info : mGripInfos) info->dimensions.removeAll();
}

bool RvDbNet::grip_worldDraw(AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entityId,
                             AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize) {
  const auto* info = grip != nullptr ? static_cast<const RvNtGripInfo*>(grip->appData()) : nullptr;
  if (info == nullptr) return false;
  return rvobGripWorldDraw(info->gripKind, grip, worldDraw, entityId, static_cast<int>(type), imageGripPoint, gripSize,
                           &info->direction);
}

Acad::ErrorStatus RvDbNet::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d& pickPoint,
                                             const AcGePoint3d& lastPoint, const AcGeMatrix3d& viewXform,
                                             AcGePoint3dArray& snapPoints, AcDbIntArray& geomIds) const {
  assertReadEnabled();
  // While a grip edit has the network's drawing out of date, it offers no points to snap to.
  if (!mDrawingState) return Acad::eOk;
  RvDb3dPolyline form(1.0, 0.0);
  get3dPolyline(form);
  AcGePoint3d closest;
  double param = 0.0;
  if (const Acad::ErrorStatus es = form.getClosestPointTo(pickPoint, closest); es != Acad::eOk) return es;
  if (const Acad::ErrorStatus es = form.getParamAtPoint(closest, param); es != Acad::eOk) return es;
  const auto marker = static_cast<Adesk::GsMarker>(std::trunc(param)) + 1;
  return form.getOsnapPoints(osnapMode, marker, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
}

void RvDbNet::verifyCases() {
  assertWriteEnabled();
  for (int i = 0; i < numSegments(); ++i) {
    RvDbSegmentInfo* record = mSegments[static_cast<size_t>(i)].get();
    // Casings are placed by plan distances from the segment's start vertex: the segment's plan length
    // (along its arc) bounds them, not its length in space.
    double from = 0.0, to = 0.0;
    if (record->numberCases() == 0 || mPolyline.getDistAtParam(i, from) != Acad::eOk ||
        mPolyline.getDistAtParam(i + 1, to) != Acad::eOk)
      continue;
    const double length = to - from;
    for (int c = 0; c < record->numberCases(); ++c) {
      RvDbCase* casing = record->getCase(c);
      if (casing->startDist() > length) casing->setStartDist(kCaseInset);
      if (casing->endDist() > length) casing->setEndDist(length - kCaseInset);
    }
  }
}

int RvDbNet::getActiveGripBounds(AcDbIntArray) const { return 1; }
