#pragma once
// What the grip tests of the pipe network share: a fixture that gives the host release, the grip
// editing statics and the module's hooks back after each test, the grip list read into arrays, and
// networks with their stored elevations and grades.
#include <initializer_list>
#include <utility>

#include "../PipingTestSupport.h"
#include "RvDbSegmentInfo.h"
#include "RvNtObjectsApp.h"
#include "dbapserv.h"

namespace netgriptest {

class NetworkGripTest : public rvnttest::PipingDrawingTest {
protected:
  void TearDown() override {
    rvSetHostVersionString(nullptr);
    RvDbNet::m_eGripFixType = RvDbNet::kGripFixNone;
    RvDbNet::m_strCurrentNet.Empty();
    rvntSetRtClkHandler(nullptr);
    rvntSetElevationAtPointPtr(nullptr);
    rvntSetGripFixTypeGetFunc(nullptr);
    rvnttest::PipingDrawingTest::TearDown();
  }
};

// The grip list of a network, every array filled.
struct GripList {
  AcGePoint3dArray points;
  AcDbIntArray osnapModes, geomIds, kinds, ownerKinds, ownerIds;
  AcGeVector2dArray directions;
  Acad::ErrorStatus status = Acad::eOk;

  explicit GripList(const RvDbNet& net) {
    status = net.getGripPoints(points, osnapModes, geomIds, &kinds, &directions, &ownerKinds, &ownerIds);
  }
  int size() const { return points.length(); }
};

// Stored start and end elevations of the segments in order.
inline void setElevations(RvDbNet& net, std::initializer_list<std::pair<double, double>> elevations) {
  int k = 0;
  for (const auto& [start, end] : elevations) {
    net.segmentInfo(k)->setZInStartOfSegment(start);
    net.segmentInfo(k++)->setZInEndOfSegment(end);
  }
}

inline void setGrades(RvDbNet& net, double grade) {
  for (int k = 0; k < net.numSegments(); ++k) net.segmentInfo(k)->setBias(grade);
}

// The plan point of vertex k.
inline AcGePoint2d planAt(const RvDbNet& net, int k) {
  AcGePoint2d at;
  net.getPointAt(k, at);
  return at;
}

// Moves the grips at the indices of the network by the offset, as the host does on release.
inline Acad::ErrorStatus moveGrips(RvDbNet& net, std::initializer_list<int> grips, const AcGeVector3d& offset) {
  AcDbIntArray indices;
  for (int g : grips) indices.append(g);
  return net.moveGripPointsAt(indices, offset);
}

}  // namespace netgriptest
