// The lines of the corridor surface: longitudinal lines joining the same links of consecutive sections
// (a shared link end carried by one line), joins by code between different subassemblies, never across
// a "side" mismatch, lines from the first implicit station, and one cross line per section.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CorridorSurfaceDescriptionSupport.h"
#include "RvRsAppliedSubassembly.h"
#include "RvRsParamValue.h"

namespace rvcrdesc {

class CharacteristicLinesTest : public SurfaceDescriptionTest {
protected:
  using Lines = std::vector<std::unique_ptr<AcArray<AcGePoint3d>>>;

  void SetUp() override {
    SurfaceDescriptionTest::SetUp();
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
    ASSERT_EQ(data.openStatus(), Acad::eOk);
    data->surfaceDescriptionAt(descriptionIndex)->appendCode(RvCrSelectedCode(u"Верх", RvCrSelectedCode::kLinkCode));
  }
  void setUseCodes(bool use) {
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
    data->surfaceDescriptionAt(descriptionIndex)->setUseDifferentTypeLinks(use ? 1 : 0);
  }
  // A section at the station applying another assembly.
  AcDbObjectId addSectionOf(double station, const AcDbObjectId& assembly) {
    const AcDbObjectId kept = assemblyId;
    assemblyId = assembly;
    const AcDbObjectId id = addRedSection(station);
    assemblyId = kept;
    return id;
  }
  // Every applied subassembly of the section gets the "side" value.
  void setSide(const AcDbObjectId& sectionId, bool side) {
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
    ASSERT_EQ(section.openStatus(), Acad::eOk);
    AcDbObjectIdArray ids;
    section->appliedAssembly().appliedSubassemblies(ids);
    for (const AcDbObjectId& id : ids) {
      RvRsParamValue value;
      value.setKey(u"side");
      value.setValueBoolean(side);
      section->appliedAssembly().appliedSubassembly(id)->addParamChanged(&value, 1);
    }
  }
  Lines take(AcArray<AcArray<AcGePoint3d>*>& raw) {
    Lines owned;
    for (AcArray<AcGePoint3d>* line : raw) owned.emplace_back(line);
    return owned;
  }
  Lines longitudinal() {
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForRead);
    AcArray<AcArray<AcGePoint3d>*> raw;
    data->surfaceDescriptionAt(descriptionIndex)->createCharacteristicLines(raw);
    return take(raw);
  }
  Lines cross() {
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForRead);
    AcArray<AcArray<AcGePoint3d>*> raw;
    data->surfaceDescriptionAt(descriptionIndex)->createLinesByLinkCodes(raw);
    return take(raw);
  }
  // The line runs through the stations at the offset: y = -offset along +x, z by the crown's grade.
  static void expectAlong(const AcArray<AcGePoint3d>& line, std::initializer_list<double> stations, double offset) {
    ASSERT_EQ(line.length(), static_cast<int>(stations.size()));
    int i = 0;
    for (double station : stations) {
      rvcrtest::expectPoint(line[i++], station, -offset, kProfileElevation + std::fabs(offset) * CrownKind::kGrade);
    }
  }
};

TEST_F(CharacteristicLinesTest, SameLinksJoinedAndASharedEndCarriedOnce) {
  for (double station : {0.0, 10.0, 20.0}) addRedSection(station);
  cover(addInterval(0, 20), false);
  const Lines lines = longitudinal();
  // The chain left edge - axis - right edge: the first link's start and end lines, the second link's
  // start line (the axis, carried by the first link's end line after one point) and its end line.
  ASSERT_EQ(lines.size(), 4u);
  expectAlong(*lines[0], {0, 10, 20}, -3.5);
  expectAlong(*lines[1], {0, 10, 20}, 0);
  expectAlong(*lines[2], {0}, 0);
  expectAlong(*lines[3], {0, 10, 20}, 3.5);
}

TEST_F(CharacteristicLinesTest, SamePointsJoinedSectionToSection) {
  const AcDbObjectId other = addAssembly(u"Другая");
  addSubassembly(other, u"Корона Б", onOffset(0), u"Crown");
  for (double station : {0.0, 10.0}) addRedSection(station);
  addSectionOf(20, other);
  cover(addInterval(0, 20), false);
  {
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
    RvRsCorridorSurfaceDescription* d = data->surfaceDescriptionAt(descriptionIndex);
    d->removeAllCodes();
    d->appendCode(RvCrSelectedCode(u"кромка", RvCrSelectedCode::kPointCode));
  }
  // The two edge points by identity from 0 to 10; at 20 another subassembly, joined by their code.
  Lines lines = longitudinal();
  ASSERT_EQ(lines.size(), 2u);
  expectAlong(*lines[0], {0, 10, 20}, -3.5);
  expectAlong(*lines[1], {0, 10, 20}, 3.5);
  setUseCodes(false);
  lines = longitudinal();
  ASSERT_EQ(lines.size(), 4u);
  expectAlong(*lines[0], {0, 10}, -3.5);
  expectAlong(*lines[2], {20}, -3.5);
}

TEST_F(CharacteristicLinesTest, FewerThanTwoSectionsLeaveTheOutputAlone) {
  addRedSection(0);
  cover(addInterval(0, 20), false);
  AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForRead);
  AcArray<AcArray<AcGePoint3d>*> raw;
  AcArray<AcGePoint3d> mine;
  raw.append(&mine);
  data->surfaceDescriptionAt(descriptionIndex)->createCharacteristicLines(raw);
  ASSERT_EQ(raw.length(), 1);
  EXPECT_EQ(raw[0], &mine);
}

TEST_F(CharacteristicLinesTest, DifferentSubassembliesJoinByCodeOnlyWhenAllowed) {
  const AcDbObjectId other = addAssembly(u"Другая");
  addSubassembly(other, u"Корона Б", onOffset(0), u"Crown");
  addRedSection(0);
  addSectionOf(10, other);
  cover(addInterval(0, 20), false);
  // By code: the links across the axis continue the ones across it before.
  Lines lines = longitudinal();
  ASSERT_EQ(lines.size(), 4u);
  expectAlong(*lines[0], {0, 10}, -3.5);
  expectAlong(*lines[3], {0, 10}, 3.5);
  // Without joins by code every link of the second section starts two lines of one point.
  setUseCodes(false);
  lines = longitudinal();
  ASSERT_EQ(lines.size(), 8u);
  for (const auto& line : lines) EXPECT_EQ(line->length(), 1);
  expectAlong(*lines[4], {10}, -3.5);
}

TEST_F(CharacteristicLinesTest, SideMismatchIsNeverJoined) {
  const AcDbObjectId a = addRedSection(0), b = addRedSection(10);
  cover(addInterval(0, 20), false);
  setSide(a, true);
  setSide(b, false);
  Lines lines = longitudinal();
  ASSERT_EQ(lines.size(), 8u);
  for (const auto& line : lines) EXPECT_EQ(line->length(), 1);
  setSide(b, true);
  lines = longitudinal();
  ASSERT_EQ(lines.size(), 4u);
  expectAlong(*lines[0], {0, 10}, -3.5);
}

TEST_F(CharacteristicLinesTest, LinesStartAtTheFirstImplicitStation) {
  addRedSection(10);
  addRedSection(20);
  cover(addInterval(0, 20, {4}), true);
  const Lines lines = longitudinal();
  ASSERT_EQ(lines.size(), 4u);
  expectAlong(*lines[0], {0, 4, 10, 20}, -3.5);
  expectAlong(*lines[3], {0, 4, 10, 20}, 3.5);
}

TEST_F(CharacteristicLinesTest, SectionAtAnIntervalSwitchIsNotPassedOver) {
  addRedSection(0);
  addWideSection(10, 5.0);
  addRedSection(20);
  const int a = addInterval(0, 10), b = addInterval(10, 20, {15});
  cover(a, true);
  cover(b, true);
  const Lines lines = longitudinal();
  ASSERT_EQ(lines.size(), 4u);
  ASSERT_EQ(lines[3]->length(), 4);
  const double z5 = kProfileElevation + 5.0 * CrownKind::kGrade;
  rvcrtest::expectPoint((*lines[3])[1], 10, -5, z5);
  rvcrtest::expectPoint((*lines[3])[2], 15, -5, z5);
}

TEST_F(CharacteristicLinesTest, SectionNotCalculatedGetsNoImaginarySectionsBeforeIt) {
  addRedSection(0);
  const AcDbObjectId combined = addRedSection(10);
  addRedSection(20);
  cover(addInterval(0, 20, {5, 15}), true);
  {
    AcDbObjectPointer<RvDbRedSection> section(combined, AcDb::kForWrite);
    section->setModeCalculated(0);
  }
  // None at 5, before the section; none at 15 either, which would copy it (and stay at its station).
  const int before = crown->calculations;
  const Lines lines = longitudinal();
  EXPECT_EQ(crown->calculations, before);
  ASSERT_EQ(lines.size(), 4u);
  expectAlong(*lines[0], {0, 10, 20}, -3.5);
  expectAlong(*lines[3], {0, 10, 20}, 3.5);
}

TEST_F(CharacteristicLinesTest, SectionWithoutItsSampleLineIsPassedOver) {
  addRedSection(0);
  const AcDbObjectId lost = addRedSection(10);
  addRedSection(20);
  cover(addInterval(0, 20), false);
  {
    AcDbObjectPointer<RvDbRedSection> section(lost, AcDb::kForWrite);
    section->setSampleLineId(rvcrtest::appendLine(*db));  // no sample line behind the id
  }
  Lines lines = longitudinal();
  ASSERT_EQ(lines.size(), 4u);
  expectAlong(*lines[0], {0, 20}, -3.5);
  lines = cross();
  ASSERT_EQ(lines.size(), 2u);
  rvcrtest::expectPoint((*lines[1])[0], 20, 3.5, kEdgeElevation);
}

TEST_F(CharacteristicLinesTest, OneCrossLinePerSectionAppended) {
  for (double station : {0.0, 10.0}) addRedSection(station);
  cover(addInterval(0, 20), false);
  AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForRead);
  AcArray<AcArray<AcGePoint3d>*> raw;
  AcArray<AcGePoint3d> mine;
  raw.append(&mine);
  data->surfaceDescriptionAt(descriptionIndex)->createLinesByLinkCodes(raw);
  ASSERT_EQ(raw.length(), 3);
  EXPECT_EQ(raw[0], &mine);
  Lines lines;
  for (int i = 1; i < raw.length(); ++i) lines.emplace_back(raw[i]);
  // Each link's start and end, the shared axis twice.
  for (int i = 0; i < 2; ++i) {
    const double x = 10.0 * i;
    ASSERT_EQ(lines[size_t(i)]->length(), 4);
    rvcrtest::expectPoint((*lines[size_t(i)])[0], x, 3.5, kEdgeElevation);
    rvcrtest::expectPoint((*lines[size_t(i)])[1], x, 0, kProfileElevation);
    rvcrtest::expectPoint((*lines[size_t(i)])[2], x, 0, kProfileElevation);
    rvcrtest::expectPoint((*lines[size_t(i)])[3], x, -3.5, kEdgeElevation);
  }
}

TEST_F(CharacteristicLinesTest, CrossLineOfAnEmptyChainIsEmpty) {
  for (double station : {0.0, 10.0}) addRedSection(station);
  cover(addInterval(0, 20), false);
  {
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
    RvRsCorridorSurfaceDescription* d = data->surfaceDescriptionAt(descriptionIndex);
    d->removeAllCodes();
    d->appendCode(RvCrSelectedCode(u"Нет такого", RvCrSelectedCode::kLinkCode));
  }
  const Lines lines = cross();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0]->isEmpty());
  EXPECT_TRUE(lines[1]->isEmpty());
}

}  // namespace rvcrdesc
