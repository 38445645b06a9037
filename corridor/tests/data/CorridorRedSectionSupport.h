#pragma once
// What the design-section tests share: a document with the corridor storage and the kinds of the
// assembly tests, a straight alignment (0,0)-(200,0) with its sections root, a sample line at station 50,
// a profile rising from 100 at station 0 to 120 at station 200 (105 at station 50), an assembly with one
// lane on offset 0, and a design section at the sample line that applies it. The corridor module's event
// callback records what it is told.
#include <gtest/gtest.h>

#include <vector>

#include "../../fuzz/CorridorRedSectionFuzzRecords.h"
#include "../assembly/CorridorAssemblySupport.h"
#include "RvAgObjectManager.h"
#include "RvDbAlignment.h"
#include "RvDbProfile.h"
#include "RvDbRedSection.h"
#include "RvDbSampleLine.h"
#include "RvDbSections.h"
#include "RvDbTreeNode.h"
#include "RvStFrameworkTypes.h"
#include "plan/RvRsAlignmentPlan.h"
#include "rvutModule.h"

namespace rvcrred {

// One call of the corridor module's event callback.
struct RaisedEvent {
  int type = 0;
  CString caption;
  CString first;
  CString second;
  bool withPoint = false;
  AcDbObjectId id;
};

inline std::vector<RaisedEvent>& raisedEvents() {
  static std::vector<RaisedEvent> events;
  return events;
}

inline void recordRaisedEvent(RvSt::EventType type, const CString& caption, const CString& first, const CString& second,
                              AcGePoint2d* point, const AcDbObjectId& id) {
  raisedEvents().push_back(RaisedEvent{static_cast<int>(type), caption, first, second, point != nullptr, id});
}

class RedSectionTest : public rvcrasm::AssemblyDocumentTest {
protected:
  static constexpr double kStation = 50.0;
  static constexpr double kElevationAtStation = 105.0;

  static void SetUpTestSuite() {
    rvcrasm::AssemblyDocumentTest::SetUpTestSuite();
    rvcrredfuzz::registerRedSectionOnce();
  }
  void SetUp() override {
    AssemblyDocumentTest::SetUp();
    raisedEvents().clear();
    rvcrSetRiseEventFunc(recordRaisedEvent);
    alignmentId = addAlignment();
    lineId = addSampleLine(kStation);
    profileId = addProfile({AcGePoint2d(0.0, 100.0), AcGePoint2d(200.0, 120.0)});
    assemblyId = addAssembly(u"Дорога");
    laneId = addSubassembly(assemblyId, u"Полоса", onOffset(0));
    sectionId = addRedSection(lineId, profileId);
  }
  void TearDown() override {
    rvcrSetRiseEventFunc(nullptr);
    if (mProjectSet) rvutSetProjectData(mPreviousState, mPreviousProject);
    AssemblyDocumentTest::TearDown();
  }

  // The alignment registered in a current project of its own, so that the drawing's design sections
  // are found through the sample lines of the project's alignments.
  void registerAlignmentInProject() {
    rvutGetProjectData(mPreviousState, mPreviousProject);
    mProjectSet = true;
    const GUID project{0x5EC7104A, 0x1111, 0x4222, {0x83, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99}};
    rvutSetProjectData(1, project);
    ASSERT_EQ(rvagObjectManager()->createDatabase(db), 1);
    AcDbObjectPointer<RvDbTreeNode> root(rvagObjectManager()->root(RvAg::kObjectAlignment, db), AcDb::kForWrite);
    ASSERT_EQ(root.openStatus(), Acad::eOk);
    root->setAtReference(u"1", alignmentId);
  }

  AcDbObjectId addAlignment() {
    RvRsAlignmentPlan plan;
    AcGePoint2dArray points;
    points.append(AcGePoint2d(0, 0));
    points.append(AcGePoint2d(200, 0));
    EXPECT_EQ(plan.append(AcGePolyline2d(points)), 1);
    return rvcrtest::appendAlignmentWithSections(*db, plan, rootId);
  }
  AcDbObjectId addSampleLine(double station) { return rvcrtest::appendSampleLine(*db, rootId, station, 30.0); }
  AcDbObjectId addProfile(const std::vector<AcGePoint2d>& pvis) {
    auto* profile = new RvDbProfile;
    for (const AcGePoint2d& p : pvis) EXPECT_NE(profile->pviAppend(p.x, p.y), nullptr);
    return rvcrtest::appendEntity(*db, profile);
  }
  // A design section at the line applying the assembly (its code style set taken over), linked both ways.
  AcDbObjectId addRedSection(const AcDbObjectId& line, const AcDbObjectId& profile) {
    auto* section = new RvDbRedSection;
    section->setSampleLineId(line);
    section->setProfileId(profile);
    section->setAssemblyId(assemblyId, true);
    const AcDbObjectId id = rvcrtest::appendEntity(*db, section);
    AcDbObjectPointer<RvDbSampleLine> opened(line, AcDb::kForWrite);
    EXPECT_EQ(opened.openStatus(), Acad::eOk);
    opened->setRedSectionId(id);
    return id;
  }

  AcDbObjectId alignmentId, rootId, lineId, profileId, assemblyId, laneId, sectionId;

private:
  bool mProjectSet = false;
  int mPreviousState = 0;
  GUID mPreviousProject{};
};

}  // namespace rvcrred
