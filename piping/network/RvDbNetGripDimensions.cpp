// The dynamic dimensions at a hovered or hot grip of a pipe network: the lengths and grades of the
// segments at a vertex with the pipe elevations there, a well's diameter, and their refresh while the
// grip is dragged. Each dimension shows its text alone at one point.
#include <memory>

#include "RvDbNet.h"
#include "RvDbSegmentInfo.h"
#include "RvDbShaft.h"
#include "dbdim.h"
#include "dbobjptr.h"
#include "rvobServices.h"
#include "rvutNumbers.h"

namespace rvntgripdims {

// An elevation dimension stands this far (at the output scale) from its vertex towards the neighbour.
constexpr double kGripElevationDimensionOffset = 5.0;
constexpr int kGripDimensionDecimals = 2;

CString gripDimNumber(double value) { return rvutDoubleToStr(value, kGripDimensionDecimals, true); }

// The ends of segment k at the elevations its record stores.
bool gripDimSegmentEnds(const RvDbNet& net, int k, AcGePoint3d& start, AcGePoint3d& end) {
  const RvDbSegmentInfo* record = net.segmentInfo(k);
  AcGePoint2d a, b;
  if (record == nullptr || !net.getPointAt(k, a) || !net.getPointAt(k + 1, b)) return false;
  start.set(a.x, a.y, record->zInStartOfSegment());
  end.set(b.x, b.y, record->zInEndOfSegment());
  return true;
}

AcGePoint3d gripDimMiddle(const AcGePoint3d& a, const AcGePoint3d& b) { return a + (b - a) * 0.5; }

// "Длина: " and the network's length between the segment's vertices, with "\n Уклон: " and the stored
// grade on a network drawn as pipe when asked for.
CString gripDimLengthText(const RvDbNet& net, int k, bool withGrade) {
  double from = 0.0, to = 0.0;
  net.getDistAtParam(k, from);
  net.getDistAtParam(k + 1, to);
  const CString length = gripDimNumber(to - from);
  if (!withGrade) return CString(u"Длина: ") + length;
  if (!net.isPipe()) return length;
  const RvDbSegmentInfo* record = net.segmentInfo(k);
  return CString(u"Длина: ") + length + u"\n Уклон: " + gripDimNumber(record != nullptr ? record->bias() : 0.0);
}

// The dimension shows its text alone: both extension lines and the dimension line at one point.
void placeGripDimension(AcDbAlignedDimension& dimension, const AcGePoint3d& at, double elevation, const CString& text) {
  dimension.setXLine1Point(at);
  dimension.setXLine2Point(at);
  dimension.setDimLinePoint(at);
  dimension.setElevation(elevation);
  dimension.setDimensionText(text);
}

AcDbAlignedDimension* gripAlignedDimension(AcDbDimData* data) {
  return data != nullptr ? AcDbAlignedDimension::cast(data->dimension()) : nullptr;
}

// The well at the vertex of the id and the middle between its first grip and the vertex.
const RvDbShaft* gripDimWellPoint(const RvDbNet& net, int vertexId, AcGePoint3d& at) {
  const auto* well = dynamic_cast<const RvDbShaft*>(net.vertexById(vertexId));
  if (well == nullptr) return nullptr;
  AcGePoint3dArray grips;
  well->getGripPoints(grips, nullptr, nullptr, nullptr, nullptr);
  if (grips.isEmpty()) return nullptr;
  at = gripDimMiddle(grips[0], well->coordinate3d());
  return well;
}

CString gripDimDiameterText(const RvDbShaft& well) {
  return CString(u"D=") + gripDimNumber(well.shaftDiameter() * 1000.0);
}

// Makes the dimensions of a grip for the host and lists them in its record.
class GripDimensionMaker {
public:
  GripDimensionMaker(const RvDbNet& net, RvNtGripInfo& info, AcDbDimDataPtrArray& out)
      : mNet(net), mInfo(info), mOut(out) {}

  void add(const AcGePoint3d& at, double elevation, const CString& text) {
    auto dimension = std::make_unique<AcDbAlignedDimension>(at, at, at);
    dimension->setDatabaseDefaults(mNet.database());
    dimension->setNormal(AcGeVector3d::kZAxis);
    dimension->setDynamicDimension(true);
    placeGripDimension(*dimension, at, elevation, text);
    auto* data = new AcDbDimData(dimension.release(), RvDbNet::dim_setDimValueFunc, AcDbDimData::kDimFocal, &mInfo);
    data->setOwnerId(mNet.objectId());
    mOut.append(data);
    mInfo.dimensions.append(data);
  }

  // The length of segment k at its middle; the middle's elevation is kept for the elevation dimensions.
  void addLength(int k) {
    AcGePoint3d start, end;
    if (!gripDimSegmentEnds(mNet, k, start, end)) return;
    const AcGePoint3d at = gripDimMiddle(start, end);
    mLastMiddleZ = at.z;
    add(at, at.z, gripDimLengthText(mNet, k, true));
  }

  // The elevation at a vertex, shown a little way towards its neighbour.
  void addElevation(const AcGePoint3d& vertex, const AcGePoint3d& toward, double elevation) {
    AcGeVector3d along = toward - vertex;
    if (!along.isZeroLength()) along.normalize();
    const AcGePoint3d at = vertex + along * (kGripElevationDimensionOffset * rvobGetOutputScale(nullptr));
    add(at, mLastMiddleZ, CString(u"Отметка: ") + gripDimNumber(elevation));
  }

private:
  const RvDbNet& mNet;
  RvNtGripInfo& mInfo;
  AcDbDimDataPtrArray& mOut;
  double mLastMiddleZ = 0.0;
};

// The lengths at vertex k, then the elevations of the segments there.
void gripVertexDimensions(const RvDbNet& net, int k, GripDimensionMaker& make) {
  const int last = net.numVerts() - 1;
  if (last < 1 || k < 0 || k > last) return;
  AcGePoint3d start, end;
  if (k == 0) {
    make.addLength(0);
    if (gripDimSegmentEnds(net, 0, start, end)) make.addElevation(start, end, start.z);
    return;
  }
  if (k == last) {
    make.addLength(last - 1);
    if (gripDimSegmentEnds(net, last - 1, start, end)) make.addElevation(end, start, end.z);
    return;
  }
  make.addLength(k);
  make.addLength(k - 1);
  if (gripDimSegmentEnds(net, k, start, end)) make.addElevation(start, end, start.z);
  if (gripDimSegmentEnds(net, k - 1, start, end)) make.addElevation(end, start, end.z);
}

// Dimension i of the record: segment k's length at its middle (no grade line).
void showGripSegment(const RvDbNet& net, const RvNtGripInfo& info, int i, int k) {
  AcDbAlignedDimension* dimension = i < info.dimensions.length() ? gripAlignedDimension(info.dimensions[i]) : nullptr;
  AcGePoint3d start, end;
  if (dimension == nullptr || !gripDimSegmentEnds(net, k, start, end)) return;
  const AcGePoint3d at = gripDimMiddle(start, end);
  placeGripDimension(*dimension, at, at.z, gripDimLengthText(net, k, false));
}

void hideGripDimension(const RvNtGripInfo& info, int i) {
  if (i < info.dimensions.length() && info.dimensions[i] != nullptr) info.dimensions[i]->setDimInvisible(true);
}

}  // namespace rvntgripdims

using namespace rvntgripdims;

void RvDbNet::dim_gripDimensionFunc(AcDbGripData* grip, const AcDbObjectId& entityId, double,
                                    AcDbDimDataPtrArray& dimData) {
  auto* info = grip != nullptr ? static_cast<RvNtGripInfo*>(grip->appData()) : nullptr;
  if (info == nullptr) return;
  info->dimensions.removeAll();
  AcDbObjectPointer<RvDbNet> net(entityId, AcDb::kForRead);
  if (net.openStatus() != Acad::eOk) return;
  GripDimensionMaker make(*net, *info, dimData);
  if (info->ownerKind == kGripOwnerVertex) {
    int k = -1;
    if (net->getVertexIndex(info->ownerId, k)) gripVertexDimensions(*net, k, make);
    return;
  }
  if (info->ownerKind == kGripOwnerStructure) {
    AcGePoint3d at;
    if (const RvDbShaft* well = gripDimWellPoint(*net, info->ownerId, at))
      make.add(at, at.z, gripDimDiameterText(*well));
  }
}

AcGeVector3d RvDbNet::dim_setDimValueFunc(AcDbDimData*, AcDbEntity*, double, const AcGeVector3d& offset) {
  return offset;
}

void RvDbNet::refreshGripDimensions(const RvNtGripInfo& info) const {
  const int last = numVerts() - 1;
  if (info.ownerKind == kGripOwnerVertex) {
    int k = -1;
    if (!getVertexIndex(info.ownerId, k) || last < 1) return;
    if (k == 0 || k == last) {
      showGripSegment(*this, info, 0, k == 0 ? 0 : last - 1);
      hideGripDimension(info, 1);
      return;
    }
    showGripSegment(*this, info, 0, k);
    showGripSegment(*this, info, 1, k - 1);
    hideGripDimension(info, 2);
    hideGripDimension(info, 3);
    return;
  }
  if (info.ownerKind == kGripOwnerStructure) {
    AcGePoint3d at;
    const RvDbShaft* well = gripDimWellPoint(*this, info.ownerId, at);
    AcDbAlignedDimension* dimension = info.dimensions.isEmpty() ? nullptr : gripAlignedDimension(info.dimensions[0]);
    if (well != nullptr && dimension != nullptr) placeGripDimension(*dimension, at, at.z, gripDimDiameterText(*well));
  }
}
