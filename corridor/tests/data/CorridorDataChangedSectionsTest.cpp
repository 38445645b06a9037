// The update of only the design sections whose inputs changed: a station's own parameter recomputes
// that station alone, an assembly or profile edit every station, no edit none; the sections it leaves
// and those it recomputes are those of a full rebuild, also of the drawing saved and read back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CorridorDataTestSupport.h"
#include "RvDbRedSection.h"
#include "RvRsAppliedSubassembly.h"
#include "RvRsCorridorPoint.h"
#include "gepoly2d.h"
#include "gepoly3d.h"
#include "rvcrExports.h"
#include "rvutSymbolTables.h"

namespace {

constexpr const char16_t* kCcsLayer = u"Коридор";
constexpr int kCcsStations = 20;
constexpr double kCcsSpacing = 10.0;
// The profile climbs 4 m over the 220 m of the alignment from 100 m.
constexpr double kCcsStartElevation = 100.0, kCcsLength = 220.0, kCcsRise = 4.0;
// The station whose lane width is edited, and the width given there.
constexpr int kCcsEdited = 6;
constexpr double kCcsEditedWidth = 5.0;

// What a full rebuild must reproduce of a design section: its targets as filed with the values found for
// them, its applied assembly (points, links, shapes, parameters) as filed, its origin and plane normal.
std::string ccsSnapshot(const RvDbRedSection& section) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, nullptr);
  AcArray<RvRsTarget*> targets;
  section.getTargets(targets);
  filer.writeUInt32(static_cast<Adesk::UInt32>(targets.length()));
  for (const RvRsTarget* target : targets) {
    target->dwgOutFields(&filer);
    // What the calculation found for it, which is not filed.
    double value = 0.0;
    filer.writeBool(target->getOffset(value));
    filer.writeDouble(value);
    AcGePolyline2d ground;
    filer.writeBool(target->getSurfacePoly(ground));
    for (int i = 0; i < ground.numFitPoints(); ++i) filer.writePoint2d(ground.fitPointAt(i));
  }
  section.appliedAssembly().dwgOutFields(&filer);
  filer.writePoint3d(section.originPoint());
  filer.writeVector3d(section.planeNormal());
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

// A level ground at the height, reached by name through the surface-section source while it lives.
struct CcsGroundByName {
  CcsGroundByName() {
    rvcrSetCorridorSurfaceSectionSource([this](const CString& name, AcGePolyline2d* plan, RvCrSurfaceSection& section) {
      return along(name, plan, section);
    });
  }
  ~CcsGroundByName() { rvcrSetCorridorSurfaceSectionSource(nullptr); }
  CcsGroundByName(const CcsGroundByName&) = delete;
  CcsGroundByName& operator=(const CcsGroundByName&) = delete;
  int along(const CString& name, AcGePolyline2d* plan, RvCrSurfaceSection& section) {
    ++calls;
    if (name != CString(u"Рельеф") || plan == nullptr || plan->numFitPoints() < 2) return 0;
    rvcrdatatest::appendLevelGroundAlong(*plan, height, section);
    return 1;
  }
  double height = 99.0;
  int calls = 0;
};

class CorridorDataChangedSections : public rvcrdatatest::CorridorDataTest {
protected:
  void SetUp() override {
    CorridorDataTest::SetUp();
    alignmentId = addAlignment(rvcrdatatest::straightAlongX(kCcsLength));
    for (int k = 1; k <= kCcsStations; ++k) lines.append(addSampleLine(k * kCcsSpacing));
    assemblyId = addAssembly(u"Дорога");
    laneId = addSubassembly(assemblyId, u"Полоса", onOffset(0));
    AcDbObjectId layerId;
    ASSERT_EQ(rvdbAddLayer(kCcsLayer, layerId, 3, AcDb::kLnWtByLwDefault), Acad::eOk);
    dataId = addCorridorData(alignmentId);
    profileId = addProfile(alignmentId, {{0.0, kCcsStartElevation}, {kCcsLength, kCcsStartElevation + kCcsRise}});
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
    ASSERT_EQ(data.openStatus(), Acad::eOk);
    data->setProfileId(profileId);
    ASSERT_EQ(data->setLayer(kCcsLayer), Acad::eOk);
    // Two intervals of one assembly sharing the line at 100.
    RvRsCorridorInterval* first = data->appendInterval();
    first->setStationEnd(100.0);
    first->setAssemblyId(assemblyId);
    data->appendInterval()->setAssemblyId(assemblyId);
  }

  // How many design sections the update calculated.
  std::uint64_t update(bool changedOnly) { return rvcrdatatest::countedRedSectionUpdate(dataId, changedOnly); }

  AcDbObjectId sectionOf(const AcDbObjectId& lineId) {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
    return line.openStatus() == Acad::eOk ? line->redSectionId() : AcDbObjectId::kNull;
  }

  std::vector<std::string> snapshots(const AcDbObjectIdArray& of) {
    std::vector<std::string> result;
    for (const AcDbObjectId& lineId : of) {
      AcDbObjectPointer<RvDbRedSection> section(sectionOf(lineId), AcDb::kForRead);
      EXPECT_EQ(section.openStatus(), Acad::eOk);
      result.push_back(section.openStatus() == Acad::eOk ? ccsSnapshot(*section.object()) : std::string());
    }
    return result;
  }

  // The lane's width at the station, changed there only.
  void editWidthAt(int station, double width) {
    AcDbObjectPointer<RvDbRedSection> section(sectionOf(lines[station]), AcDb::kForWrite);
    ASSERT_EQ(section.openStatus(), Acad::eOk);
    RvRsAppliedSubassembly* applied = section->appliedAssembly().appliedSubassembly(laneId);
    ASSERT_NE(applied, nullptr);
    rvcrasm::setLaneWidth(*applied, width);
  }

  // The lane's edge point (number 2) of the section at the line.
  AcGePoint2d edgeAt(const AcDbObjectId& lineId) {
    AcDbObjectPointer<RvDbRedSection> section(sectionOf(lineId), AcDb::kForRead);
    EXPECT_EQ(section.openStatus(), Acad::eOk);
    if (section.openStatus() != Acad::eOk) return AcGePoint2d();
    const RvRsAppliedSubassembly* applied = section->appliedAssembly().appliedSubassembly(laneId);
    const RvRsCorridorPoint* edge = applied != nullptr ? applied->pointByNumber(2) : nullptr;
    EXPECT_NE(edge, nullptr);
    return edge != nullptr ? edge->asPoint2d() : AcGePoint2d();
  }

  AcDbObjectId alignmentId, assemblyId, laneId, dataId, profileId;
  AcDbObjectIdArray lines;
};

TEST_F(CorridorDataChangedSections, TheFirstUpdateCalculatesEverySectionAndASecondNone) {
  // The full update treats the shared line for both intervals; the other treats it once.
  EXPECT_EQ(update(true), static_cast<std::uint64_t>(kCcsStations));
  EXPECT_EQ(update(true), 0u);
  EXPECT_EQ(update(false), static_cast<std::uint64_t>(kCcsStations + 1));
  EXPECT_EQ(update(true), 0u);
  // Drawing a section changes nothing that its calculation reads.
  for (const AcDbObjectId& lineId : lines) {
    AcDbObjectPointer<RvDbRedSection> section(sectionOf(lineId), AcDb::kForWrite);
    ASSERT_EQ(section.openStatus(), Acad::eOk);
    section->recordGraphicsModified(true);
  }
  EXPECT_EQ(update(true), 0u);
}

TEST_F(CorridorDataChangedSections, OneStationsParameterRecomputesThatStationAsAFullRebuildWould) {
  update(false);
  editWidthAt(kCcsEdited, kCcsEditedWidth);
  EXPECT_EQ(update(true), 1u);
  // The lane of the edited station reaches the new width down its slope, the others keep theirs.
  for (int k = 0; k < kCcsStations; ++k) {
    const double width = k == kCcsEdited ? kCcsEditedWidth : rvcrasm::LaneKind::kWidth;
    const AcGePoint2d edge = edgeAt(lines[k]);
    EXPECT_DOUBLE_EQ(edge.x, width) << k;
    EXPECT_DOUBLE_EQ(edge.y, width * rvcrasm::LaneKind::kSlope) << k;
  }
  const std::vector<std::string> limited = snapshots(lines);
  EXPECT_EQ(update(false), static_cast<std::uint64_t>(kCcsStations + 1));
  EXPECT_EQ(snapshots(lines), limited);
  // The edit at the shared station is kept through both intervals.
  editWidthAt(9, kCcsEditedWidth);
  EXPECT_EQ(update(true), 1u);
  EXPECT_DOUBLE_EQ(edgeAt(lines[9]).x, kCcsEditedWidth);
}

TEST_F(CorridorDataChangedSections, AnAssemblyOrProfileEditRecomputesEveryStation) {
  update(false);
  {
    AcDbObjectPointer<RvDbSubassembly> lane(laneId, AcDb::kForWrite);
    ASSERT_EQ(lane.openStatus(), Acad::eOk);
    lane->setBasePointLink(onOffset(0, AcGePoint2d(1.0, 0.0)));
  }
  EXPECT_EQ(update(true), static_cast<std::uint64_t>(kCcsStations));
  EXPECT_DOUBLE_EQ(edgeAt(lines[0]).x, 1.0 + rvcrasm::LaneKind::kWidth);
  {
    AcDbObjectPointer<RvDbProfile> profile(profileId, AcDb::kForWrite);
    ASSERT_EQ(profile.openStatus(), Acad::eOk);
    ASSERT_NE(profile->pviInsert(kCcsLength / 2.0, kCcsStartElevation), nullptr);
  }
  EXPECT_EQ(update(true), static_cast<std::uint64_t>(kCcsStations));
  // Level to 110, then climbing the 4 m over the remaining 110 m.
  const struct {
    int line;
    double elevation;
  } origins[] = {{4, kCcsStartElevation}, {19, kCcsStartElevation + kCcsRise * 90.0 / 110.0}};
  for (const auto& o : origins) {
    AcDbObjectPointer<RvDbRedSection> section(sectionOf(lines[o.line]), AcDb::kForRead);
    ASSERT_EQ(section.openStatus(), Acad::eOk);
    EXPECT_NEAR(section->originPoint().z, o.elevation, 1e-9) << o.line;
  }
  const std::vector<std::string> limited = snapshots(lines);
  update(false);
  EXPECT_EQ(snapshots(lines), limited);
  // Another assembly for the second interval recomputes its stations only.
  const AcDbObjectId other = addAssembly(u"Другая");
  addSubassembly(other, u"Полоса", onOffset(0));
  {
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
    data->intervalAt(1)->setAssemblyId(other);
  }
  EXPECT_EQ(update(true), static_cast<std::uint64_t>(kCcsStations - 9));
  EXPECT_EQ(update(true), 0u);
}

TEST_F(CorridorDataChangedSections, ADrawingReadBackRecomputesEveryStationToTheSameSections) {
  update(false);
  editWidthAt(kCcsEdited, kCcsEditedWidth);
  EXPECT_EQ(update(true), 1u);
  const std::vector<std::string> limited = snapshots(lines);
  AcDbDatabase back(false, true);
  const AcDbObjectId backDataId = saveAndReopen(back, dataId);
  ASSERT_FALSE(backDataId.isNull());
  AcDbObjectIdArray backLines;
  for (const AcDbObjectId& lineId : lines) {
    AcDbObjectId backLine;
    ASSERT_EQ(back.getAcDbObjectId(backLine, false, lineId.handle()), Acad::eOk);
    backLines.append(backLine);
  }
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(&back);
  std::uint64_t recomputed = 0;
  {
    AcDbObjectPointer<RvDbCorridorData> data(backDataId, AcDb::kForRead);
    ASSERT_EQ(data.openStatus(), Acad::eOk);
    const std::uint64_t before = RvDbRedSection::calculationCount();
    data->updateChangedRedSections();
    recomputed = RvDbRedSection::calculationCount() - before;
  }
  const std::vector<std::string> reread = snapshots(backLines);
  acdbHostApplicationServices()->setWorkingDatabase(working);
  // Nothing of a last calculation is filed.
  EXPECT_EQ(recomputed, static_cast<std::uint64_t>(kCcsStations));
  EXPECT_EQ(reread, limited);
}

TEST_F(CorridorDataChangedSections, ACombinedSectionIsTreatedAgainAsAFullRebuildWould) {
  update(false);
  const AcDbObjectId combinedId = sectionOf(lines[3]);
  {
    AcDbObjectPointer<RvDbRedSection> section(combinedId, AcDb::kForWrite);
    ASSERT_EQ(section.openStatus(), Acad::eOk);
    section->setModeCalculated(0);
  }
  // The combined section is refreshed but not calculated; the others are left.
  EXPECT_EQ(update(true), 0u);
  const std::vector<std::string> limited = snapshots(lines);
  EXPECT_EQ(update(false), static_cast<std::uint64_t>(kCcsStations));
  EXPECT_EQ(snapshots(lines), limited);
  {
    AcDbObjectPointer<RvDbRedSection> section(combinedId, AcDb::kForWrite);
    section->setModeCalculated(1);
  }
  EXPECT_EQ(update(true), 1u);
  EXPECT_EQ(update(true), 0u);
}

// The target of the lane's width in the first interval, bound to the object.
TEST_F(CorridorDataChangedSections, TargetObjectsAndGroundsByNameAreFollowed) {
  const AcDbObjectId edgeLine =
      rvcrtest::appendEntity(*db, new AcDbLine(AcGePoint3d(0, 4, 0), AcGePoint3d(kCcsLength, 4, 0)));
  {
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
    ASSERT_EQ(data.openStatus(), Acad::eOk);
    bool bound = false;
    for (RvRsTarget* target : data->intervalAt(0)->targets()) {
      if (target->name() != CString(u"Кромка")) continue;
      target->addObjectId(edgeLine);
      bound = true;
    }
    ASSERT_TRUE(bound);
  }
  update(false);
  EXPECT_EQ(update(true), 0u);
  {
    AcDbObjectPointer<AcDbLine> line(edgeLine, AcDb::kForWrite);
    ASSERT_EQ(line.openStatus(), Acad::eOk);
    line->setStartPoint(AcGePoint3d(0, 5, 0));
    line->setEndPoint(AcGePoint3d(kCcsLength, 5, 0));
  }
  // The lines of the first interval but the shared one, which the second treats last.
  EXPECT_EQ(update(true), 9u);
  {
    AcDbObjectPointer<RvDbRedSection> section(sectionOf(lines[0]), AcDb::kForRead);
    ASSERT_EQ(section.openStatus(), Acad::eOk);
    AcArray<RvRsTarget*> targets;
    section->getTargets(targets);
    double offset = 0.0;
    bool found = false;
    for (const RvRsTarget* target : targets) {
      if (target->name() == CString(u"Кромка")) found = target->getOffset(offset);
    }
    ASSERT_TRUE(found);
    EXPECT_DOUBLE_EQ(std::abs(offset), 5.0);
  }
  EXPECT_EQ(update(true), 0u);

  CcsGroundByName ground;
  {
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
    auto* target = new RvRsTarget(u"Земля", u"Поверхность земли", RvRsTarget::kSurfaceTarget, u"Ground");
    AcArray<RvTargetSurface> surfaces;
    RvTargetSurface byName;
    byName.name = u"Рельеф";
    byName.fromSurface = 1;
    surfaces.append(byName);
    target->setSurfaceNamesArray(surfaces);
    target->setOwnerDbObject(data.object());
    data->intervalAt(1)->targets().append(target);
  }
  // The second interval's lines: 100 to 200.
  const std::uint64_t secondLines = kCcsStations - 9;
  EXPECT_EQ(update(true), secondLines);
  EXPECT_EQ(update(true), 0u);
  ground.height = 98.0;
  ground.calls = 0;
  EXPECT_EQ(update(true), secondLines);
  // Once along each line: the section calculated there takes the answer its comparison got.
  EXPECT_EQ(ground.calls, static_cast<int>(secondLines));
  EXPECT_EQ(update(true), 0u);
  // The ground the last section's target holds is the new one, as the rebuild gives it.
  const std::vector<std::string> limited = snapshots(lines);
  update(false);
  EXPECT_EQ(snapshots(lines), limited);
}

}  // namespace
