#pragma once
// What the tests of the corridor utilities and the surface descriptions share: an alignment along plan
// points with its sections root, sample lines across it by widths, and a profile of constant elevation
// on the alignment, all in the test's drawing.
#include <gtest/gtest.h>

#include <initializer_list>

#include "../CorridorTestSupport.h"
#include "../assembly/CorridorAssemblySupport.h"
#include "RvDbAlignment.h"
#include "RvDbRedSection.h"
#include "RvPfObjectsApp.h"
#include "RvDbProfile.h"
#include "RvDbSampleLine.h"
#include "RvDbSections.h"
#include "dbobjptr.h"

namespace rvcrutil {

// The alignment along the plan points (stations from 0 at the first) with a sections root naming it.
inline AcDbObjectId addAlignment(AcDbDatabase& db, std::initializer_list<AcGePoint2d> points) {
  auto* alignment = new RvDbAlignment;
  AcGePoint2dArray vertices;
  for (const AcGePoint2d& p : points) vertices.append(p);
  EXPECT_EQ(alignment->plan().append(AcGePolyline2d(vertices)), 1);
  const AcDbObjectId alignmentId = rvcrtest::appendEntity(db, alignment);
  auto* root = new RvDbSections;
  root->setAlignmentId(alignmentId);
  const AcDbObjectId rootId = rvcrtest::appendEntity(db, root);
  AcDbObjectPointer<RvDbAlignment> opened(alignmentId, AcDb::kForWrite);
  EXPECT_EQ(opened.openStatus(), Acad::eOk);
  if (opened.openStatus() == Acad::eOk) opened->setSectionsId(rootId);
  return alignmentId;
}

// A sample line square across the alignment at the station, reaching the widths to each side.
inline AcDbObjectId addSampleLine(AcDbDatabase& db, const AcDbObjectId& alignmentId, double station,
                                  double leftWidth = 10.0, double rightWidth = 10.0) {
  AcDbObjectId rootId;
  {
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForRead);
    EXPECT_EQ(alignment.openStatus(), Acad::eOk);
    if (alignment.openStatus() == Acad::eOk) rootId = alignment->sectionsId();
  }
  auto* line = new RvDbSampleLine;
  line->setStation(station);
  line->setGeometryWidth(1.5707963267948966, leftWidth, rightWidth);
  line->setSectionsId(rootId);
  const AcDbObjectId id = rvcrtest::appendEntity(db, line);
  AcDbObjectPointer<RvDbSampleLine> opened(id, AcDb::kForWrite);
  EXPECT_EQ(opened.openStatus(), Acad::eOk);
  if (opened.openStatus() == Acad::eOk) { EXPECT_TRUE(opened->updateReferences()); }
  return id;
}

// A profile of the alignment at one elevation from station 0 to 1000.
inline AcDbObjectId addFlatProfile(AcDbDatabase& db, const AcDbObjectId& alignmentId, double elevation) {
  auto* profile = new RvDbProfile;
  profile->setAlignmentId(alignmentId);
  EXPECT_NE(profile->pviAppend(0.0, elevation), nullptr);
  EXPECT_NE(profile->pviAppend(1000.0, elevation), nullptr);
  return rvcrtest::appendEntity(db, profile);
}

// A drawing with the lane and marker kinds, a straight alignment along +x from (0, 0) to (200, 0) with
// its sections root, a profile at elevation 100 and an assembly of one lane "Полоса" on offset 0.
class RedSectionDrawingTest : public rvcrasm::AssemblyDocumentTest {
protected:
  static constexpr double kProfileElevation = 100.0;
  void SetUp() override {
    rvProfileInitClasses();
    RvDbRedSection::rxInit();
    acrxBuildClassHierarchy();
    rvcrasm::AssemblyDocumentTest::SetUp();
    alignmentId = addAlignment(*db, {{0, 0}, {200, 0}});
    profileId = addFlatProfile(*db, alignmentId, kProfileElevation);
    assemblyId = addAssembly(u"Сборка");
    laneId = addSubassembly(assemblyId, u"Полоса", onOffset(0));
  }

  // A design section of the assembly at a new sample line of the station, calculated; its id.
  AcDbObjectId addRedSection(double station, double leftWidth = 10.0, double rightWidth = 10.0,
                             AcDbObjectId* lineOut = nullptr) {
    const AcDbObjectId lineId = addSampleLine(*db, alignmentId, station, leftWidth, rightWidth);
    auto* section = new RvDbRedSection;
    section->setSampleLineId(lineId);
    section->setProfileId(profileId);
    section->setAssemblyId(assemblyId, true);
    const AcDbObjectId id = rvcrtest::appendEntity(*db, section);
    {
      AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
      EXPECT_EQ(line.openStatus(), Acad::eOk);
      if (line.openStatus() == Acad::eOk) line->setRedSectionId(id);
    }
    AcDbObjectPointer<RvDbRedSection> opened(id, AcDb::kForWrite);
    EXPECT_EQ(opened.openStatus(), Acad::eOk);
    if (opened.openStatus() == Acad::eOk) opened->calculate();
    if (lineOut != nullptr) *lineOut = lineId;
    return id;
  }

  // The applied lane of an open design section.
  RvRsAppliedSubassembly* laneOf(RvDbRedSection* section) const {
    return section->appliedAssembly().appliedSubassembly(laneId);
  }

  AcDbObjectId alignmentId, profileId, assemblyId, laneId;
};

}  // namespace rvcrutil
