// The design sections of the corridor data: the sample lines of its intervals, the sections placed at
// them on the corridor layer and linked both ways, a shared station taking the later interval, and the
// sections erased with an interval only where no remaining interval covers the line.
#include <gtest/gtest.h>

#include "CorridorDataTestSupport.h"
#include "RvDbRedSection.h"
#include "acutads.h"
#include "rvutSymbolTables.h"

namespace {

constexpr const char16_t* kCdsLayer = u"Коридор";

class CorridorDataSections : public rvcrdatatest::CorridorDataTest {
protected:
  void SetUp() override {
    CorridorDataTest::SetUp();
    alignmentId = addAlignment(rvcrdatatest::straightAlongX(100.0));
    for (double station : {10.0, 50.0, 90.0}) lines.append(addSampleLine(station));
    firstAssembly = addAssembly(u"Первая");
    addSubassembly(firstAssembly, u"Полоса", onOffset(0));
    secondAssembly = addAssembly(u"Вторая");
    addSubassembly(secondAssembly, u"Полоса", onOffset(0));
    AcDbObjectId layerId;
    ASSERT_EQ(rvdbAddLayer(kCdsLayer, layerId, 3, AcDb::kLnWtByLwDefault), Acad::eOk);
    dataId = addCorridorData(alignmentId);
    const AcDbObjectId profileId = addProfile(alignmentId, {{0.0, 100.0}, {100.0, 100.0}});
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
    ASSERT_EQ(data.openStatus(), Acad::eOk);
    data->setProfileId(profileId);
    ASSERT_EQ(data->setLayer(kCdsLayer), Acad::eOk);
    RvRsCorridorInterval* first = data->appendInterval();
    first->setStationEnd(50.0);
    first->setAssemblyId(firstAssembly);
    RvRsCorridorInterval* second = data->appendInterval();
    second->setAssemblyId(secondAssembly);
  }

  AcDbObjectId sectionOf(const AcDbObjectId& lineId) {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
    return line.openStatus() == Acad::eOk ? line->redSectionId() : AcDbObjectId::kNull;
  }
  void updateSections() {
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForRead);
    ASSERT_EQ(data.openStatus(), Acad::eOk);
    data->updateRedSections();
  }

  AcDbObjectId alignmentId, firstAssembly, secondAssembly, dataId;
  AcDbObjectIdArray lines;
};

TEST_F(CorridorDataSections, SampleLinesOfIntervalsComeOnceEach) {
  AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForRead);
  const struct {
    std::vector<int> indexes;
    std::vector<int> lines;
  } cases[] = {
      {{0}, {0, 1}}, {{1}, {1, 2}}, {{0, 1}, {0, 1, 2}}, {{}, {}}, {{5}, {}}, {{5, 1}, {1, 2}}, {{1, 0}, {1, 2}},
  };
  for (const auto& c : cases) {
    AcArray<int> indexes;
    for (int i : c.indexes) indexes.append(i);
    const AcDbObjectIdArray got = data->formatSampleLineIds(indexes);
    ASSERT_EQ(got.length(), static_cast<int>(c.lines.size())) << c.indexes.size();
    for (size_t k = 0; k < c.lines.size(); ++k) EXPECT_EQ(got[static_cast<int>(k)], lines[c.lines[k]]);
  }
  EXPECT_EQ(data->formatSampleLineIds(1), data->formatSampleLineIds(AcArray<int>{1}));
  // No sections yet: a null id per line.
  const AcDbObjectIdArray sections = data->formatRedSectionIds(AcArray<int>{0});
  ASSERT_EQ(sections.length(), 2);
  EXPECT_TRUE(sections[0].isNull());
}

TEST_F(CorridorDataSections, PlacesLinkedSectionsOnTheCorridorLayer) {
  updateSections();
  for (int k = 0; k < 3; ++k) {
    const AcDbObjectId sectionId = sectionOf(lines[k]);
    ASSERT_FALSE(sectionId.isNull()) << k;
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
    ASSERT_EQ(section.openStatus(), Acad::eOk);
    EXPECT_EQ(section->sampleLineId(), lines[k]);
    ACHAR* layer = section->layer();
    EXPECT_EQ(CString(layer), CString(kCdsLayer));
    acutDelString(layer);
    EXPECT_EQ(section->ownerId(), db->modelSpaceId());
    // The line at 50 lies in both intervals: the later one's assembly wins.
    EXPECT_EQ(section->assemblyId(), k == 0 ? firstAssembly : secondAssembly) << k;
    AcArray<RvRsTarget*> targets;
    section->getTargets(targets);
    EXPECT_EQ(targets.length(), 3) << k;  // the axis offset's two and the lane's
    EXPECT_EQ(section->appliedAssembly().appliedSubassembliesCount(), 1) << k;
  }
  // A second pass refreshes the same sections.
  const AcDbObjectId before = sectionOf(lines[1]);
  updateSections();
  EXPECT_EQ(sectionOf(lines[1]), before);
  AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForRead);
  const AcDbObjectIdArray sections = data->formatRedSectionIds(AcArray<int>{0, 1});
  ASSERT_EQ(sections.length(), 3);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(sections[k], sectionOf(lines[k]));
}

TEST_F(CorridorDataSections, AnotherAssemblyIsAppliedToTheSameSection) {
  updateSections();
  const AcDbObjectId before = sectionOf(lines[0]);
  {
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
    data->intervalAt(0)->setAssemblyId(secondAssembly);
  }
  updateSections();
  ASSERT_EQ(sectionOf(lines[0]), before);
  AcDbObjectPointer<RvDbRedSection> section(before, AcDb::kForRead);
  ASSERT_EQ(section.openStatus(), Acad::eOk);
  EXPECT_EQ(section->assemblyId(), secondAssembly);
  EXPECT_EQ(section->appliedAssembly().appliedSubassembliesCount(), 1);
  AcArray<RvRsTarget*> targets;
  section->getTargets(targets);
  EXPECT_EQ(targets.length(), 3);
}

// A line whose section does not open as a design section gets a new one.
TEST_F(CorridorDataSections, ASectionThatDoesNotOpenIsReplacedByANewOne) {
  const AcDbObjectId stranger = rvcrtest::appendLine(*db);
  {
    AcDbObjectPointer<RvDbSampleLine> line(lines[2], AcDb::kForWrite);
    ASSERT_EQ(line.openStatus(), Acad::eOk);
    line->setRedSectionId(stranger);
  }
  updateSections();
  const AcDbObjectId sectionId = sectionOf(lines[2]);
  ASSERT_NE(sectionId, stranger);
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
  ASSERT_EQ(section.openStatus(), Acad::eOk);
  EXPECT_EQ(section->sampleLineId(), lines[2]);
  AcDbObjectPointer<AcDbLine> kept(stranger, AcDb::kForRead);
  EXPECT_EQ(kept.openStatus(), Acad::eOk);
}

TEST_F(CorridorDataSections, TheAlignmentOpensInTheMode) {
  AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForRead);
  RvDbAlignment* alignment = data->alignment(AcDb::kForRead);
  ASSERT_NE(alignment, nullptr);
  EXPECT_EQ(alignment->objectId(), alignmentId);
  alignment->close();
  RvDbCorridorData lonely(AcDbObjectId::kNull, 0);
  EXPECT_EQ(lonely.alignment(AcDb::kForRead), nullptr);
}

TEST_F(CorridorDataSections, RemovingAnIntervalKeepsTheSectionsOfLinesStillCovered) {
  updateSections();
  const AcDbObjectId atTen = sectionOf(lines[0]);
  const AcDbObjectId atFifty = sectionOf(lines[1]);
  {
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
    data->removeIntervalAt(0);
    ASSERT_EQ(data->intervalCount(), 1);
  }
  AcDbObjectPointer<RvDbRedSection> erased(atTen, AcDb::kForRead, true);
  ASSERT_EQ(erased.openStatus(), Acad::eOk);
  EXPECT_TRUE(erased->isErased());
  AcDbObjectPointer<RvDbRedSection> kept(atFifty, AcDb::kForRead);
  ASSERT_EQ(kept.openStatus(), Acad::eOk);
  EXPECT_EQ(kept->assemblyId(), secondAssembly);
  // The sample lines stay.
  AcDbObjectPointer<RvDbSampleLine> line(lines[0], AcDb::kForRead);
  EXPECT_EQ(line.openStatus(), Acad::eOk);
}

TEST_F(CorridorDataSections, LinesOutsideEveryIntervalKeepWhatTheyHad) {
  {
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
    data->intervalAt(1)->setStationEnd(80.0);
  }
  updateSections();
  EXPECT_TRUE(sectionOf(lines[2]).isNull());
  EXPECT_FALSE(sectionOf(lines[0]).isNull());
}

TEST_F(CorridorDataSections, WithoutIntervalsNothingIsPlaced) {
  {
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
    data->removeIntervalAt(1);
    data->removeIntervalAt(0);
  }
  updateSections();
  for (const AcDbObjectId& line : lines) EXPECT_TRUE(sectionOf(line).isNull());
}

}  // namespace
