// The geological section records: number lists and their lookups through the owning section's record
// sets, the section line's vertex records, and their filing.
#include <memory>
#include <vector>

#include "GeologyTestSupport.h"
#include "RvDbGeologySection.h"
#include "RvGoModelLinks.h"
#include "RvRsGeologySectionRecords.h"
#include "dbobjptr.h"
#include "dbpl.h"

namespace {

using GeologyRecordsDrawingTest = rvgotest::GeologyDrawingTest;

// An owning section holding record sets of both draw modes, searched as the section searches them.
class RvGoTestSectionOwner : public AcDbObject, public RvGoSectionRecordSets {
public:
  // The three lookups differ only in the list they search. Records built with this owner reach
  // them when they turn a listed number into a record, such as node.borderFind(7) in the first
  // test.
  RvRsGeologySectionPoint* pointAtNumber(int number, RvGo::SectionDrawMode mode) const override {
    return find(points, number, mode);
  }
  RvRsGeologySectionBorder* borderAtNumber(int number, RvGo::SectionDrawMode mode) const override {
    return find(borders, number, mode);
  }
  RvRsGeologySectionStratum* stratumAtNumber(int number, RvGo::SectionDrawMode mode) const override {
    return find(strata, number, mode);
  }
  // The lists own their records, and each list mixes both draw modes. An index therefore reflects
  // the order of insertion and says nothing about a record's number or mode.
  std::vector<std::unique_ptr<RvRsGeologySectionPoint>> points;
  std::vector<std::unique_ptr<RvRsGeologySectionBorder>> borders;
  std::vector<std::unique_ptr<RvRsGeologySectionStratum>> strata;

private:
  template <class Record>
  static Record* find(const std::vector<std::unique_ptr<Record>>& set, int number, RvGo::SectionDrawMode mode) {
    // Number and mode must both match, because the same number may exist once in each mode. The
    // first match in insertion order wins.
    for (const auto& record : set) {
      if (record->number() == number && record->drawMode() == mode) return record.get();
    }
    // Null means that no record of this mode carries the number, even if some other record still
    // lists it.
    return nullptr;
  }
};

// A section line that counts its rebuilds and measures along the X axis from x = 10.
class RvGoTestLineOwner : public AcDbObject, public RvGoSampleLineLinks {
public:
  void setGeologyExtendedDataId(const AcDbObjectId&) override {}
  AcDbPolyline* planPolyline() const override { return nullptr; }
  AcDbObjectIdArray viewIds() const override { return {}; }
  void updateLine() override { ++rebuilds; }
  Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& distance) const override {
    // A point before x = 10 has no distance and leaves the output untouched. The vertex test uses
    // this to get a station without a value.
    if (point.x < 10.0) return Acad::eInvalidInput;
    distance = point.x - 10.0;
    return Acad::eOk;
  }
  // Grows over the whole test and is never reset, so the expected values are running totals.
  int rebuilds = 0;
};

// Files the source to bytes and reads them into a default-constructed record, so a field that was
// not filed shows up as its default. The check is EXPECT_EQ because ASSERT_EQ cannot be used in a
// function that returns a value; after a failed read the callers go on with whatever was read.
template <class Record>
Record readBack(const Record& source, AcDbDatabase& db) {
  Record read;
  EXPECT_EQ(rvgotest::readRecord(read, rvgotest::recordBytes(source, &db), &db), Acad::eOk);
  return read;
}

}  // namespace

// Nodes and strata list a border once; borders list nodes and strata with repeats. Finding a number goes
// to the owner's record of that number in the record's own draw mode.
TEST(GeologySectionRecords, NumberListsAndLookups) {
  RvGoTestSectionOwner section;
  // Both modes get the same numbers, so a lookup that ignored the mode would return the wrong
  // border. Indices 0 to 2 hold 3, 5, 7 of mode 0 and indices 3 to 5 hold them again for mode 1.
  for (int mode : {0, 1}) {
    for (int number : {3, 5, 7}) {
      auto border = std::make_unique<RvRsGeologySectionBorder>(&section, static_cast<RvGo::SectionDrawMode>(mode));
      border->setNumber(number);
      section.borders.push_back(std::move(border));
    }
  }
  RvRsGeologySectionPoint node(&section, RvGo::kSectionDrawMode1);
  node.borderAppend(3);
  node.borderAppend(7);
  // The second 3 is dropped, which leaves {3, 7}.
  node.borderAppend(3);
  EXPECT_EQ(node.borderNumbers(), (AcGeIntArray{3, 7}));
  ASSERT_NE(node.borderFind(7), nullptr);
  // The node is in mode 1, so 7 is the third border of the second group: index 3 + 2 = 5.
  EXPECT_EQ(node.borderFind(7), section.borders[5].get());
  // The owner does have a border 5, but the node does not list it. The node's own list decides
  // before the owner's records count.
  EXPECT_EQ(node.borderFind(5), nullptr);
  EXPECT_EQ(node.borderAt(0), section.borders[3].get());
  // One index below the range and one equal to the count: reading gives null or -1, and removing
  // leaves the list as it was.
  for (int index : {-1, 2}) {
    EXPECT_EQ(node.borderAt(index), nullptr);
    EXPECT_EQ(node.borderNumberAt(index), -1);
    node.borderRemoveAt(index);
  }
  EXPECT_EQ(node.borderCount(), 2);
  RvRsGeologySectionPoint orphan;
  orphan.borderAppend(3);
  // The number is listed, but without an owning section there is nowhere to look the record up.
  EXPECT_EQ(orphan.borderFind(3), nullptr);

  RvRsGeologySectionBorder border(&section, RvGo::kSectionDrawMode0);
  RvRsGeologySectionPoint p4(&section);
  p4.setNumber(4);
  for (int number : {1, 4, 2, 4}) border.pointAppend(number);
  border.stratumAppend(2);
  border.stratumAppend(9);
  border.stratumAppend(2);
  // Removal by record takes out each occurrence of its number: {1, 4, 2, 4} becomes {1, 2}.
  border.pointRemove(&p4);
  EXPECT_EQ(border.pointNumbers(), (AcGeIntArray{1, 2}));
  // Unlike the node removal above, this drops the first occurrence alone: {2, 9, 2} becomes {9,
  // 2}.
  border.stratumRemove(2);
  EXPECT_EQ(border.stratumNumbers(), (AcGeIntArray{9, 2}));
  EXPECT_TRUE(border.stratumContains(9));
  // Being listed is not the same as being found: 9 is in the list, but the owner holds no such
  // stratum yet. The same call succeeds once the record is added below, so the result is looked up
  // at each call.
  EXPECT_EQ(border.stratumFind(9), nullptr);
  auto stratum = std::make_unique<RvRsGeologySectionStratum>(&section, RvGo::kSectionDrawMode0);
  stratum->setNumber(9);
  section.strata.push_back(std::move(stratum));
  EXPECT_EQ(border.stratumFind(9), section.strata[0].get());
  // This border was never numbered, so both this append and the next pass the default -1. One
  // removal of -1 is then enough to leave {5}.
  section.strata[0]->borderAppend(&border);
  section.strata[0]->borderAppend(border.number());
  section.strata[0]->borderAppend(5);
  section.strata[0]->borderRemove(-1);
  EXPECT_EQ(section.strata[0]->borderNumbers(), AcGeIntArray{5});
  // The stratum is in mode 0, where border 5 sits at index 1.
  EXPECT_EQ(section.strata[0]->borderAt(0), section.borders[1].get());
}

// A vertex on a borehole takes the borehole's position, none once it is erased; moving a free vertex
// rebuilds its line, moving a fixed one does not; the station is the line's distance.
TEST_F(GeologyRecordsDrawingTest, SamplePointPositionAndRebuilds) {
  const AcDbObjectId site = rvgotest::addSite(db);
  const AcDbObjectId borehole = rvgotest::addBorehole(db, site, u"1", AcGePoint3d(30, 4, 120));
  RvGoTestLineOwner line;
  RvRsGeologySamplePoint point(&line);
  EXPECT_EQ(point.type(), RvGo::kSamplePointFree);
  point.setCoordinate(AcGePoint2d(15, 2));
  point.setElevation(99);
  // Two setters but one rebuild: the move in plan counts, the change of elevation does not.
  EXPECT_EQ(line.rebuilds, 1);
  EXPECT_EQ(point.position(), AcGePoint3d(15, 2, 99));
  // The test line measures from x = 10, so x = 15 gives 5.
  EXPECT_EQ(point.station(), 5.0);
  point.setType(RvGo::kSamplePointFreeFixed);
  // x = 5 lies before the start of the line, so the distance query fails and the station becomes
  // kRvGoNoValue.
  point.setCoordinate(AcGePoint2d(5, 2));
  EXPECT_EQ(line.rebuilds, 1);
  EXPECT_EQ(point.station(), kRvGoNoValue);
  point.setType(RvGo::kSamplePointBorehole);
  point.setBoreholeId(borehole);
  // Changing the type and the borehole together adds a single rebuild. From here the stored
  // coordinate (5, 2) is ignored in favour of the borehole's x = 30, hence the station 30 - 10 =
  // 20.
  EXPECT_EQ(line.rebuilds, 2);
  EXPECT_EQ(point.position(), AcGePoint3d(30, 4, 120));
  EXPECT_EQ(point.station(), 20.0);
  {
    // The inner scope closes the borehole before the vertex is asked for its position again.
    AcDbObjectPointer<RvDbGeologyBorehole> b(borehole, AcDb::kForWrite);
    ASSERT_EQ(b->erase(), Acad::eOk);
  }
  EXPECT_EQ(point.position(), AcGePoint3d(kRvGoNoValue, kRvGoNoValue, 0));
  // A type outside the enumeration gives the same missing position as an erased borehole: no value
  // in x and y, but 0 in z.
  point.setType(static_cast<RvGo::SamplePointType>(7));
  EXPECT_EQ(point.position(), AcGePoint3d(kRvGoNoValue, kRvGoNoValue, 0));
  RvRsGeologySamplePoint alone;
  EXPECT_EQ(alone.station(), kRvGoNoValue);
  // A copy takes the four fields and not the owner.
  RvRsGeologySamplePoint copy(point);
  EXPECT_EQ(copy.ownerSampleLine(), nullptr);
  EXPECT_EQ(copy.boreholeId(), borehole);
}

// Every field of every record is filed and read back; a version-0 record keeps its defaults, a newer
// one is refused with 301 and changes nothing.
TEST_F(GeologyRecordsDrawingTest, SectionRecordsFiling) {
  const AcDbObjectId site = rvgotest::addSite(db);
  const AcDbObjectId borehole = rvgotest::addBorehole(db, site, u"1", AcGePoint3d(30, 4, 120));
  RvRsGeologySamplePoint sample;
  sample.setType(RvGo::kSamplePointBorehole);
  sample.setBoreholeId(borehole);
  sample.setCoordinate(AcGePoint2d(1, 2));
  sample.setElevation(3);
  const RvRsGeologySamplePoint sampleBack = readBack(sample, db);
  EXPECT_EQ(sampleBack.type(), RvGo::kSamplePointBorehole);
  EXPECT_EQ(sampleBack.boreholeId(), borehole);
  EXPECT_EQ(sampleBack.coordinate(), AcGePoint2d(1, 2));
  EXPECT_EQ(sampleBack.elevation(), 3.0);

  RvRsGeologySectionPoint node(nullptr, RvGo::kSectionDrawMode1);
  node.setNumber(4);
  node.setType(RvRsGeologySectionPoint::kOnBorehole);
  node.setPosition(AcGePoint2d(12.5, 101.25));
  node.setBoreholeId(borehole);
  node.setTopElementNumber(2);
  node.setBottomElementNumber(3);
  node.borderAppend(1);
  node.borderAppend(6);
  const RvRsGeologySectionPoint nodeBack = readBack(node, db);
  EXPECT_EQ(nodeBack.number(), 4);
  EXPECT_EQ(nodeBack.type(), RvRsGeologySectionPoint::kOnBorehole);
  EXPECT_EQ(nodeBack.position(), AcGePoint2d(12.5, 101.25));
  EXPECT_EQ(nodeBack.boreholeId(), borehole);
  EXPECT_EQ(nodeBack.topElementNumber(), 2);
  EXPECT_EQ(nodeBack.bottomElementNumber(), 3);
  EXPECT_EQ(nodeBack.borderNumbers(), (AcGeIntArray{1, 6}));
  EXPECT_EQ(nodeBack.drawMode(), RvGo::kSectionDrawMode1);

  RvRsGeologySectionBorder border(nullptr, RvGo::kSectionDrawMode1);
  border.setNumber(2);
  // The repeated 1 has to survive filing, since a border's node list may hold a number more than
  // once.
  for (int number : {0, 1, 1, 5}) border.pointAppend(number);
  border.stratumAppend(3);
  const RvRsGeologySectionBorder borderBack = readBack(border, db);
  EXPECT_EQ(borderBack.number(), 2);
  EXPECT_EQ(borderBack.pointNumbers(), (AcGeIntArray{0, 1, 1, 5}));
  EXPECT_EQ(borderBack.stratumNumbers(), AcGeIntArray{3});
  EXPECT_EQ(borderBack.drawMode(), RvGo::kSectionDrawMode1);

  RvRsGeologySectionStratum stratum(nullptr, RvGo::kSectionDrawMode1);
  stratum.setNumber(1);
  // The site's id serves as the element id here, because filing is checked by comparing ids and
  // not by opening the element.
  stratum.setElementId(site);
  stratum.borderAppend(2);
  const RvRsGeologySectionStratum stratumBack = readBack(stratum, db);
  EXPECT_EQ(stratumBack.number(), 1);
  EXPECT_EQ(stratumBack.elementId(), site);
  EXPECT_EQ(stratumBack.borderNumbers(), AcGeIntArray{2});
  EXPECT_EQ(stratumBack.drawMode(), RvGo::kSectionDrawMode1);

  // The data holds the version number and nothing else, so version 0 must be accepted without
  // reading any field after it.
  for (Adesk::UInt32 version : {0u, 2u}) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler);
    filer.writeUInt32(version);
    const std::string bytes(reinterpret_cast<const char*>(filer.data()), filer.size());
    const Acad::ErrorStatus expected = version == 0 ? Acad::eOk : Acad::eMakeMeProxy;
    RvRsGeologySamplePoint s;
    RvRsGeologySectionPoint p;
    RvRsGeologySectionBorder b;
    RvRsGeologySectionStratum t;
    EXPECT_EQ(rvgotest::readRecord(s, bytes), expected);
    EXPECT_EQ(rvgotest::readRecord(p, bytes), expected);
    EXPECT_EQ(rvgotest::readRecord(b, bytes), expected);
    EXPECT_EQ(rvgotest::readRecord(t, bytes), expected);
    EXPECT_EQ(static_cast<int>(Acad::eMakeMeProxy), 301);
    // These checks run for both versions: an accepted version 0 and a refused version 2 both leave
    // the defaults in place.
    EXPECT_EQ(s.type(), RvGo::kSamplePointFree);
    EXPECT_EQ(p.number(), -1);
    EXPECT_EQ(b.number(), -1);
    EXPECT_EQ(t.number(), -1);
  }
}

// The section's record sets: removing a node takes every occurrence of its number out of its borders,
// removing a border the first occurrence of its number out of its nodes and strata; mode 2 selects
// nothing; a copy owns copies of both sets.
TEST(GeologySectionRecordSets, RemovalsKeepTheNumbersConsistent) {
  RvDbGeologySection section;
  const auto mode0 = RvGo::kSectionDrawMode0;
  for (int number : {0, 1}) {
    // Built without an owner: appending hands the node to the section, which becomes its owner, as
    // the lookup through pointAt below relies on.
    auto* node = new RvRsGeologySectionPoint(nullptr, mode0);
    node->setNumber(number);
    node->borderAppend(1);
    section.pointAppend(node, mode0);
  }
  auto* border = new RvRsGeologySectionBorder(nullptr, mode0);
  border->setNumber(1);
  for (int number : {0, 1, 0, 1}) border->pointAppend(number);
  border->stratumAppend(5);
  section.borderAppend(border, mode0);
  auto* stratum = new RvRsGeologySectionStratum(nullptr, mode0);
  stratum->setNumber(5);
  stratum->borderAppend(1);
  // No border 2 exists in the section. The number is there to show that removing border 1 leaves
  // the other entries alone.
  stratum->borderAppend(2);
  section.stratumAppend(stratum, mode0);
  EXPECT_EQ(border->ownerSection(), &section);
  EXPECT_EQ(section.pointAt(0, mode0)->borderFind(1), border);

  // Copied before the removals, so that the checks further down can show that the two sections
  // share no records.
  RvDbGeologySection copy(section);
  ASSERT_EQ(copy.borderCount(mode0), 1);
  EXPECT_NE(copy.borderAt(0, mode0), border);
  EXPECT_EQ(copy.borderAt(0, mode0)->ownerSection(), &copy);
  EXPECT_EQ(copy.borderAt(0, mode0)->pointNumbers(), (AcGeIntArray{0, 1, 0, 1}));

  // The argument is an index, not a number. Node 0 goes, its number leaves the border's {0, 1, 0,
  // 1}, and node 1 moves down to index 0, where the later checks read it.
  section.pointRemoveAt(0, mode0);
  EXPECT_EQ(border->pointNumbers(), (AcGeIntArray{1, 1}));
  EXPECT_EQ(section.pointCount(mode0), 1);
  // The section owned this border, so the raw pointer must not be used after this line.
  section.borderRemoveAt(0, mode0);
  EXPECT_EQ(section.borderCount(mode0), 0);
  EXPECT_FALSE(section.pointAt(0, mode0)->borderContains(1));
  EXPECT_EQ(section.stratumAt(0, mode0)->borderNumbers(), AcGeIntArray{2});
  // The copy is untouched.
  EXPECT_EQ(copy.pointCount(mode0), 2);
  EXPECT_EQ(copy.stratumAtNumber(5, mode0)->borderNumbers(), (AcGeIntArray{1, 2}));

  const auto mode2 = static_cast<RvGo::SectionDrawMode>(2);
  auto* stray = new RvRsGeologySectionPoint;
  section.pointAppend(stray, mode2);
  delete stray;  // refused: the caller still owns it
  EXPECT_EQ(section.pointCount(mode2), 0);
  EXPECT_EQ(section.pointAt(0, mode2), nullptr);
  EXPECT_EQ(section.pointAtNumber(1, mode2), nullptr);
  // Removals in an unknown mode must not fall back to another mode's sets: the node and the
  // stratum of mode 0 are both still counted below.
  section.pointRemoveAt(0, mode2);
  section.stratumRemoveAll(mode2);
  EXPECT_EQ(section.pointCount(mode0), 1);
  EXPECT_EQ(section.stratumCount(mode0), 1);
  section.stratumRemoveAt(0, mode0);
  EXPECT_EQ(section.stratumCount(mode0), 0);
  EXPECT_EQ(section.pointCount(RvGo::kSectionDrawMode1), 0);
}
