#pragma once
// What the tests of the module frame, the database reactor and the slope drawing share: the assembly
// tests' document with the profile, design-section, corridor-data and older-description classes registered, a straight
// alignment (0,0)-(100,0) with its sections root, registered with the alignment module's object manager, and sample
// lines with design sections of given assemblies.
#include <gtest/gtest.h>

#include "../../fuzz/CorridorRedSectionFuzzRecords.h"
#include "../assembly/CorridorAssemblySupport.h"
#include "RvAgObjectManager.h"
#include "RvDbAlignment.h"
#include "RvDbCorridorData.h"
#include "RvDbCorridorSurfaceDesc.h"
#include "RvDbRedSection.h"
#include "RvDbSampleLine.h"
#include "RvDbSections.h"
#include "RvDbTreeNode.h"
#include "plan/RvRsAlignmentPlan.h"
#include "rvutModule.h"
#include "rvutNumbers.h"

namespace rvcrframe {

// The length of the fixture's alignments.
inline constexpr double kAlignmentLength = 100.0;

class FrameDocumentTest : public rvcrasm::AssemblyDocumentTest {
protected:
  static void SetUpTestSuite() {
    rvcrasm::AssemblyDocumentTest::SetUpTestSuite();
    rvcrredfuzz::registerRedSectionOnce();
    RvDbCorridorSurfaceDesc::rxInit();
    RvDbCorridorData::rxInit();
    acrxBuildClassHierarchy();
  }
  void SetUp() override {
    AssemblyDocumentTest::SetUp();
    // The alignment registry is kept per project: the test's own is current while it runs.
    rvutGetProjectData(mPreviousProjectState, mPreviousProject);
    rvutSetProjectData(1, kFrameProject);
    ASSERT_EQ(rvagObjectManager()->createDatabase(db), 1);
    alignmentId = addAlignment();
  }
  void TearDown() override {
    rvutSetProjectData(mPreviousProjectState, mPreviousProject);
    AssemblyDocumentTest::TearDown();
  }

  // A new alignment with its root (kept as the current root for the lines that follow), registered.
  AcDbObjectId addAlignment() {
    RvRsAlignmentPlan plan;
    AcGePoint2dArray points;
    points.append(AcGePoint2d(0, 0));
    points.append(AcGePoint2d(kAlignmentLength, 0));
    EXPECT_EQ(plan.append(AcGePolyline2d(points)), 1);
    auto* alignment = new RvDbAlignment;
    alignment->plan() = plan;
    alignment->setName(u"Трасса");
    alignment->setNumber(17);
    alignment->setHasProject(true);
    const AcDbObjectId id = rvcrtest::appendEntity(*db, alignment);
    auto* root = new RvDbSections;
    root->setAlignmentId(id);
    rootId = rvcrtest::appendEntity(*db, root);
    {
      AcDbObjectPointer<RvDbAlignment> opened(id, AcDb::kForWrite);
      EXPECT_EQ(opened.openStatus(), Acad::eOk);
      opened->setSectionsId(rootId);
    }
    AcDbObjectPointer<RvDbTreeNode> registry(rvagObjectManager()->root(RvAg::kObjectAlignment, db), AcDb::kForWrite);
    EXPECT_EQ(registry.openStatus(), Acad::eOk);
    if (registry.openStatus() == Acad::eOk) registry->setAtReference(rvutIntToStr(registry->count() + 1, 0), id);
    return id;
  }
  AcDbObjectId addSampleLine(double station) {
    auto* line = new RvDbSampleLine;
    line->setStation(station);
    line->setGeometryWidth(1.5707963267948966, 30.0, 30.0);
    line->setSectionsId(rootId);
    const AcDbObjectId id = rvcrtest::appendEntity(*db, line);
    AcDbObjectPointer<RvDbSampleLine> opened(id, AcDb::kForWrite);
    EXPECT_EQ(opened.openStatus(), Acad::eOk);
    EXPECT_TRUE(opened->updateReferences());
    return id;
  }
  // A design section at the line applying the assembly, linked both ways.
  AcDbObjectId addRedSection(const AcDbObjectId& line, const AcDbObjectId& assembly) {
    auto* section = new RvDbRedSection;
    section->setSampleLineId(line);
    section->setAssemblyId(assembly, true);
    const AcDbObjectId id = rvcrtest::appendEntity(*db, section);
    AcDbObjectPointer<RvDbSampleLine> opened(line, AcDb::kForWrite);
    EXPECT_EQ(opened.openStatus(), Acad::eOk);
    opened->setRedSectionId(id);
    return id;
  }
  AcDbObjectId registered(const CString& name) {
    AcDbObjectPointer<RvDbTreeNode> node(rvcrObjectManager()->root(RvCr::kObjectAssembly, db), AcDb::kForRead);
    return node.openStatus() == Acad::eOk ? node->at(name) : AcDbObjectId::kNull;
  }

  static constexpr GUID kFrameProject = {0x0c0f1d0a, 0x0124, 0x4c3e, {1, 2, 3, 4, 5, 6, 7, 8}};
  AcDbObjectId alignmentId, rootId;

private:
  int mPreviousProjectState = 0;
  GUID mPreviousProject{};
};

}  // namespace rvcrframe
