#pragma once
// What the tests of the corridor data share: a document with the corridor storage, styles and the lane
// kind (from the assembly tests) in which the corridor data, profile and section classes are
// registered; alignments of a tangent-and-curve or a straight plan with their sections roots, sample
// lines, design profiles and a corridor data recorded on its alignment; design sections registered; the drawing's
// recorded version set; and the drawing saved and read back.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../fuzz/CorridorRedSectionFuzzRecords.h"
#include "../assembly/CorridorAssemblySupport.h"
#include "RvCrObjectsApp.h"
#include "RvDbAlignment.h"
#include "RvDbCorridorData.h"
#include "RvDbProfile.h"
#include "RvDbRedSection.h"
#include "RvDbSampleLine.h"
#include "RvDbSections.h"
#include "RvPfObjectsApp.h"
#include "RvRsProfilePVI.h"
#include "RvRsTarget.h"
#include "acutads.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbxrecrd.h"
#include "gepoly2d.h"
#include "gepoly3d.h"
#include "plan/RvRsAlignmentPlan.h"

namespace rvcrdatatest {

// A level ground along the plan line, in the form the surface-section service answers: the line's two
// ends at the elevation, and (distance along, elevation) at both ends.
inline void appendLevelGroundAlong(const AcGePolyline2d& plan, double elevation, RvCrSurfaceSection& section) {
  const AcGePoint2d from = plan.fitPointAt(0), to = plan.fitPointAt(plan.numFitPoints() - 1);
  AcGePoint3dArray points;
  points.append(AcGePoint3d(from.x, from.y, elevation));
  points.append(AcGePoint3d(to.x, to.y, elevation));
  AcGePoint2dArray distances;
  distances.append(AcGePoint2d(0.0, elevation));
  distances.append(AcGePoint2d(from.distanceTo(to), elevation));
  section.spatial.push_back(std::make_unique<AcGePolyline3d>(points));
  section.along.push_back(std::make_unique<AcGePolyline2d>(distances));
}

// Updates the design sections of the corridor data, every one or only the changed ones; how many
// design sections the update calculated.
inline std::uint64_t countedRedSectionUpdate(const AcDbObjectId& dataId, bool changedOnly) {
  AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForRead);
  EXPECT_EQ(data.openStatus(), Acad::eOk);
  const std::uint64_t before = RvDbRedSection::calculationCount();
  if (changedOnly) {
    data->updateChangedRedSections();
  } else {
    data->updateRedSections();
  }
  return RvDbRedSection::calculationCount() - before;
}

// The tangent (0,0)-(50,0), then a curve of radius 70 turning left through one radian: stations 0-50
// tangent, 50-120 curve.
inline RvRsAlignmentPlan tangentCurvePlan() {
  RvRsAlignmentPlan plan;
  AcDbPolyline polyline;
  const double radius = 70.0, angle = 1.0;
  polyline.addVertexAt(0, AcGePoint2d(0, 0));
  polyline.addVertexAt(1, AcGePoint2d(50, 0), std::tan(angle / 4.0));
  polyline.addVertexAt(2, AcGePoint2d(50 + radius * std::sin(angle), radius - radius * std::cos(angle)));
  EXPECT_EQ(plan.append(&polyline), 1);
  return plan;
}

// The straight alignment (0,0)-(length,0) along +x.
inline RvRsAlignmentPlan straightAlongX(double length) {
  RvRsAlignmentPlan plan;
  AcGePoint2dArray points;
  points.append(AcGePoint2d(0, 0));
  points.append(AcGePoint2d(length, 0));
  EXPECT_EQ(plan.append(AcGePolyline2d(points)), 1);
  return plan;
}

// The filed record of a surface or slope description (its version, name and description, then two empty
// interval lists) with the lists filled by (number, implicit-station flag) pairs: the descriptions take
// their intervals only through their work on the corridor.
inline std::string withIntervalLists(const std::string& bytes, const CString& name, const CString& description,
                                     const std::vector<std::pair<int, int>>& list) {
  AcDbBinaryDwgFiler head(AcDb::kFileFiler, nullptr), lists(AcDb::kFileFiler, nullptr), none(AcDb::kFileFiler, nullptr);
  head.writeUInt32(1);
  head.writeString(name);
  head.writeString(description);
  lists.writeUInt32(static_cast<Adesk::UInt32>(list.size()));
  for (const auto& entry : list) lists.writeUInt32(static_cast<Adesk::UInt32>(entry.first));
  lists.writeUInt32(static_cast<Adesk::UInt32>(list.size()));
  for (const auto& entry : list) lists.writeUInt32(static_cast<Adesk::UInt32>(entry.second));
  none.writeUInt32(0);
  none.writeUInt32(0);
  std::string result = bytes;
  result.replace(head.size(), none.size(), reinterpret_cast<const char*>(lists.data()), lists.size());
  return result;
}

class CorridorDataTest : public rvcrasm::AssemblyDocumentTest {
protected:
  static void SetUpTestSuite() {
    rvcrredfuzz::registerRedSectionOnce();
    RvDbCorridorData::rxInit();
    acrxBuildClassHierarchy();
  }

  // An alignment of the plan with its sections root; the root's id in `sectionsRoot`.
  AcDbObjectId addAlignment(const RvRsAlignmentPlan& plan) {
    return rvcrtest::appendAlignmentWithSections(*db, plan, sectionsRoot);
  }

  // A sample line across the alignment at the station, registered with its root; its id.
  AcDbObjectId addSampleLine(double station) { return rvcrtest::appendSampleLine(*db, sectionsRoot, station, 20.0); }

  // A design profile of the (station, elevation) PVIs.
  AcDbObjectId addProfile(const AcDbObjectId& alignmentId, const std::vector<AcGePoint2d>& pvis) {
    auto* profile = new RvDbProfile;
    profile->setAlignmentId(alignmentId);
    for (const AcGePoint2d& p : pvis) EXPECT_NE(profile->pviAppend(p.x, p.y), nullptr);
    return rvcrtest::appendEntity(*db, profile);
  }

  // A corridor data of the module (flag clear) on the alignment's layer, recorded on the alignment.
  AcDbObjectId addCorridorData(const AcDbObjectId& alignmentId) {
    auto* data = new RvDbCorridorData(alignmentId, 0);
    const AcDbObjectId id = rvcrtest::appendEntity(*db, data);
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForWrite);
    EXPECT_EQ(alignment.openStatus(), Acad::eOk);
    alignment->setCorridorDataId(id);
    return id;
  }

  // Sets the drawing version that the product dictionary records.
  void setDrawingVersion(int version) { rvcrtest::setDrawingVersion(*db, version); }

  // Saves the drawing to bytes and reads them into `back`; the id there of the object with the handle
  // of `id`, null when that fails.
  AcDbObjectId saveAndReopen(AcDbDatabase& back, const AcDbObjectId& id) {
    std::vector<Adesk::UInt8> file;
    if (db->writeToBuffer(file) != Acad::eOk || back.readFromBuffer(file.data(), file.size()) != Acad::eOk)
      return AcDbObjectId::kNull;
    AcDbObjectId backId;
    if (back.getAcDbObjectId(backId, false, id.handle()) != Acad::eOk) return AcDbObjectId::kNull;
    return backId;
  }

  AcDbObjectId sectionsRoot;
};

}  // namespace rvcrdatatest
