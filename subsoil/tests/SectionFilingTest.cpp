// The geological section's filing: every record and table saved and read back, the adjectives' filed
// order, hand-built streams of the older versions and a newer version refused.
#include "GeologyTestSupport.h"
#include "RvDbGeologyExtendedData.h"
#include "RvDbGeologySection.h"
#include "gedwgio.h"

namespace {

using GeologySectionFilingTest = rvgotest::GeologyDrawingTest;

// A section with a node, a border and a stratum in each set and every table filled.
void fillSection(RvDbGeologySection& section, const AcDbObjectId& data) {
  // Both draw modes get the same small graph, linked by record number and not by position: the
  // border numbered 1 sits at index 0, and node, border and stratum name one another through 1 and
  // 2. The x of the node, 10 or 11, tells the two sets apart after reading.
  for (int mode : {0, 1}) {
    const auto m = static_cast<RvGo::SectionDrawMode>(mode);
    auto* node = new RvRsGeologySectionPoint(nullptr, m);
    node->setNumber(mode);
    node->setPosition(AcGePoint2d(10.0 + mode, 100.0));
    node->borderAppend(1);
    section.pointAppend(node, m);
    auto* border = new RvRsGeologySectionBorder(nullptr, m);
    border->setNumber(1);
    border->pointAppend(mode);
    border->stratumAppend(2);
    section.borderAppend(border, m);
    auto* stratum = new RvRsGeologySectionStratum(nullptr, m);
    stratum->setNumber(2);
    stratum->borderAppend(1);
    section.stratumAppend(stratum, m);
    // A line start may carry a sign, so one of each sign is stored; both ends name position 1, the
    // single node of the set.
    section.setLines(AcGeIntArray{1, -1}, AcGeIntArray{1, 1}, m);
  }
  RvDbGeologySection::Tables t;
  t.correct = true;
  // Five different values, so that a reader which swaps two members of the record is caught.
  t.adjectives.append(DescriptiveAdjectives{10, 20, 30, 40, 50});
  t.contents.append(ContentsList{1, 2, 3});
  t.contentPoints.append(AcGePoint2d(1, 2));
  t.nodeCodes = AcGeIntArray{4, 5};
  // Must differ from 1, the value a new section has, or a version 1 stream that leaves the member
  // alone could not be told from one that reads it.
  t.autoCorrelationMode = 3;
  t.fragmentDescription = AcGeIntArray{6};
  t.surfaceBorder.append(AcGePoint2d(0, 100));
  // The no-value marker stands as a coordinate here, so filing has to bring it back like an
  // ordinary point.
  t.bottomBorder.append(AcGePoint2d(kRvGoNoValue, kRvGoNoValue));
  AcGePoint2dArray fit;
  fit.append(AcGePoint2d(0, 95));
  fit.append(AcGePoint2d(50, 96));
  t.aquiferBorders.append(AcGePolyline2d(fit));
  t.correlationElements = AcGeIntArray{7};
  t.polygonNodes = AcGeIntArray{1, 2, 3};
  t.polygons.append(ContentsList{2, 1, 3});
  t.polygonPointsA.append(AcGePoint2d(3, 4));
  t.polygonPointsB.append(AcGePoint2d(5, 6));
  t.polygonCodes = AcGeIntArray{8};
  t.profileNodes = AcGeIntArray{9, 10};
  section.setTables(t);
  section.setGeologyExtendedDataId(data);
  auto* label = new RvRsGeologySectionLabel;
  label->setPositionSE(AcGePoint2d(12, 99));
  section.labelSet()->labelAppend(label);
}

// Here a is the source and b what was read. Each branch covers the tables that entered the stream
// with that version, so at version 3 the polygon tables are not compared. A failed ASSERT leaves
// this helper only; the calling test runs on.
void expectSameTables(const RvDbGeologySection::Tables& a, const RvDbGeologySection::Tables& b, int version) {
  EXPECT_EQ(a.correct, b.correct);
  ASSERT_EQ(a.adjectives.length(), b.adjectives.length());
  EXPECT_EQ(a.adjectives[0].tagA, b.adjectives[0].tagA);
  EXPECT_EQ(a.adjectives[0].contactElements, b.adjectives[0].contactElements);
  EXPECT_EQ(a.adjectives[0].tagC, b.adjectives[0].tagC);
  EXPECT_EQ(a.contents[0].last, b.contents[0].last);
  EXPECT_EQ(a.contentPoints, b.contentPoints);
  EXPECT_EQ(a.nodeCodes, b.nodeCodes);
  if (version >= 2) {
    EXPECT_EQ(a.autoCorrelationMode, b.autoCorrelationMode);
    EXPECT_EQ(a.fragmentDescription, b.fragmentDescription);
  }
  if (version >= 3) {
    EXPECT_EQ(a.surfaceBorder, b.surfaceBorder);
    EXPECT_EQ(a.bottomBorder, b.bottomBorder);
    ASSERT_EQ(b.aquiferBorders.length(), 1);
  }
  if (version >= 4) {
    EXPECT_EQ(a.polygonNodes, b.polygonNodes);
    EXPECT_EQ(a.polygons[0].key, b.polygons[0].key);
    EXPECT_EQ(a.correlationElements, b.correlationElements);
  }
  if (version >= 5) {
    EXPECT_EQ(a.polygonPointsA, b.polygonPointsA);
    EXPECT_EQ(a.polygonPointsB, b.polygonPointsB);
    EXPECT_EQ(a.polygonCodes, b.polygonCodes);
  }
  // There is no branch for version 6 because its addition is an object id, which is not one of the
  // tables.
  if (version >= 7) { EXPECT_EQ(a.profileNodes, b.profileNodes); }
}

}  // namespace

TEST_F(GeologySectionFilingTest, SaveAndReopenEveryField) {
  // The section's geology data is a geology data object, as the field keeps.
  AcDbObjectId data;
  auto* extended = new RvDbGeologyExtendedData;
  ASSERT_EQ(db.addAcDbObject(data, extended), Acad::eOk);
  extended->close();
  AcDbObjectId sectionId;
  auto* section = new RvDbGeologySection;
  fillSection(*section, data);
  ASSERT_EQ(db.addAcDbObject(sectionId, section), Acad::eOk);
  // The section has to be closed before it can be opened for reading below; the database owns it
  // from the moment it was added.
  section->close();
  // Built without the default drawing, as a database that a file is read into must be.
  AcDbDatabase back(false, true);
  ASSERT_TRUE(rvgotest::saveAndReopen(db, back));
  AcDbObjectPointer<RvDbGeologySection> a(sectionId, AcDb::kForRead);
  // Object ids belong to one database, so the id from db has to be mapped to its counterpart in
  // back before opening.
  AcDbObjectPointer<RvDbGeologySection> b(rvgotest::sameIn(back, sectionId), AcDb::kForRead);
  ASSERT_EQ(b.openStatus(), Acad::eOk);
  expectSameTables(a->tables(), b->tables(), 7);
  EXPECT_EQ(b->geologyExtendedDataId(), rvgotest::sameIn(back, data));
  for (int mode : {0, 1}) {
    const auto m = static_cast<RvGo::SectionDrawMode>(mode);
    ASSERT_EQ(b->pointCount(m), 1);
    EXPECT_EQ(b->pointAt(0, m)->position(), AcGePoint2d(10.0 + mode, 100.0));
    EXPECT_EQ(b->pointAt(0, m)->drawMode(), m);
    // The pointers are compared, not the contents: looking up number 1 must give the very border
    // the section holds at index 0, which shows that the links between records work again after
    // reading.
    EXPECT_EQ(b->pointAt(0, m)->borderFind(1), b->borderAt(0, m));
    EXPECT_EQ(b->borderAt(0, m)->stratumFind(2), b->stratumAt(0, m));
    EXPECT_EQ(b->lineStarts(m), (AcGeIntArray{1, -1}));
    EXPECT_EQ(b->lineEnds(m), (AcGeIntArray{1, 1}));
  }
  ASSERT_EQ(b->labelSet()->labelCount(), 1);
  EXPECT_EQ(b->labelSet()->labelAt(0)->positionSE(), AcGePoint2d(12, 99));
  // fillSection sets only the position of the label, so this type comes without the caller having
  // asked for it.
  EXPECT_EQ(b->labelSet()->labelAt(0)->type(), RvGo::kStyleSectionViewLabelPoint);
}

// The adjectives (10, 20, 30, 40, 50) are filed 10, 30, 20, 50, 40.
TEST_F(GeologySectionFilingTest, AdjectivesFiledOrder) {
  RvDbGeologySection empty;
  RvDbGeologySection::Tables t;
  t.adjectives.append(DescriptiveAdjectives{10, 20, 30, 40, 50});
  RvDbGeologySection section;
  section.setTables(t);
  // The two records differ in the adjectives alone, so the difference in their sizes is due to
  // that table.
  const std::string without = rvgotest::recordBytes(empty, &db);
  const std::string with = rvgotest::recordBytes(section, &db);
  AcDbBinaryDwgFiler expected(AcDb::kFileFiler, &db);
  // The count is part of the searched run, which ties the five values to the place right behind
  // it.
  expected.writeInt32(1);
  for (Adesk::Int32 v : {10, 30, 20, 50, 40}) expected.writeInt32(v);
  const std::string run(reinterpret_cast<const char*>(expected.data()), expected.size());
  EXPECT_NE(with.find(run), std::string::npos);
  AcDbBinaryDwgFiler count(AcDb::kFileFiler, &db);
  count.writeInt32(0);
  // The empty table is filed as a bare count of 0. The filled one has its count of 1 in that place
  // and five integers more, so the growth is the run less one count, whatever an integer takes in
  // the stream.
  EXPECT_EQ(with.size(), without.size() + run.size() - count.size());
}

// Hand-built streams of versions 1 to 6 (the lead id of 1 to 5 dropped); members a version does not
// store keep their values; a newer version reads nothing.
TEST_F(GeologySectionFilingTest, OlderVersionsAndNewer) {
  RvDbGeologySection source;
  fillSection(source, AcDbObjectId::kNull);
  const RvDbGeologySection::Tables& t = source.tables();
  // Version 7 is the newest one read. The stream for 8 has the same layout as 7 and differs in the
  // version number only, so nothing but that number can cause the refusal.
  for (Adesk::UInt32 version = 1; version <= 8; ++version) {
    AcDbBinaryDwgFiler f(AcDb::kFileFiler, &db);
    // The qualified call writes the base class part alone; a virtual call would run the section's
    // own filing and put its current version into the stream.
    source.RvDbStyleEntity::dwgOutFields(&f);
    f.writeUInt32(version);
    if (version <= 5) f.writeHardPointerId(AcDbHardPointerId(AcDbObjectId::kNull));
    for (int mode : {0, 1}) {
      const auto m = static_cast<RvGo::SectionDrawMode>(mode);
      f.writeInt32(1);
      source.pointAt(0, m)->dwgOutFields(&f);
      // Strata are filed ahead of borders, unlike the order in which fillSection appends them.
      // Each kind has its own count in front, and the reader depends on this sequence.
      f.writeInt32(1);
      source.stratumAt(0, m)->dwgOutFields(&f);
      f.writeInt32(1);
      source.borderAt(0, m)->dwgOutFields(&f);
      AcGeDwgIO::outFields(&f, source.lineStarts(m));
      AcGeDwgIO::outFields(&f, source.lineEnds(m));
    }
    f.writeBool(t.correct);
    source.labelSet()->dwgOutFields(&f);
    f.writeInt32(1);
    for (Adesk::Int32 v : {10, 30, 20, 50, 40}) f.writeInt32(v);
    f.writeInt32(1);
    for (Adesk::Int32 v : {1, 2, 3}) f.writeInt32(v);
    AcGeDwgIO::outFields(&f, t.contentPoints);
    AcGeDwgIO::outFields(&f, t.nodeCodes);
    // The blocks add up: a version 4 stream holds those of 2, 3 and 4, in this order.
    if (version >= 2) {
      f.writeInt32(t.autoCorrelationMode);
      AcGeDwgIO::outFields(&f, t.fragmentDescription);
    }
    if (version >= 3) {
      AcGeDwgIO::outFields(&f, t.surfaceBorder);
      AcGeDwgIO::outFields(&f, t.bottomBorder);
      f.writeInt32(1);
      AcGeDwgIO::outFields(&f, t.aquiferBorders[0]);
    }
    if (version >= 4) {
      AcGeDwgIO::outFields(&f, t.correlationElements);
      AcGeDwgIO::outFields(&f, t.polygonNodes);
      f.writeInt32(1);
      for (Adesk::Int32 v : {2, 1, 3}) f.writeInt32(v);
    }
    if (version >= 5) {
      AcGeDwgIO::outFields(&f, t.polygonPointsA);
      AcGeDwgIO::outFields(&f, t.polygonPointsB);
      AcGeDwgIO::outFields(&f, t.polygonCodes);
    }
    if (version >= 6) f.writeHardPointerId(AcDbHardPointerId(AcDbObjectId::kNull));
    if (version >= 7) AcGeDwgIO::outFields(&f, t.profileNodes);
    // A new section for each version, so that members the stream lacks show their initial values
    // and not those of the previous pass.
    RvDbGeologySection read;
    // The length is passed explicitly because the binary stream can contain zero bytes, which
    // would otherwise end the string early.
    const Acad::ErrorStatus es =
        rvgotest::readRecord(read, std::string(reinterpret_cast<const char*>(f.data()), f.size()), &db);
    if (version == 8) {
      EXPECT_EQ(static_cast<int>(es), 301);
      EXPECT_EQ(read.pointCount(RvGo::kSectionDrawMode0), 0);
      continue;
    }
    ASSERT_EQ(es, Acad::eOk) << version;
    expectSameTables(t, read.tables(), static_cast<int>(version));
    // Not compared in expectSameTables. The value 40 is filed last but stands fourth in the
    // record, so the reader must undo the filed order.
    EXPECT_EQ(read.tables().adjectives[0].tagB, 40) << version;
    EXPECT_EQ(read.pointCount(RvGo::kSectionDrawMode1), 1) << version;
    if (version < 2) { EXPECT_EQ(read.tables().autoCorrelationMode, 1); }
    if (version < 7) { EXPECT_TRUE(read.tables().profileNodes.isEmpty()); }
  }
}

// The computed set's boundary lines are pairs of its nodes (one node here): a start of either sign and an
// end at position 1 read back; an end or a start beyond the node or before it, and unequal lists, are
// damage no value mends, refused with the section unchanged.
TEST_F(GeologySectionFilingTest, BoundaryLinesNamingNoNodeAreRefused) {
  struct Case {
    AcGeIntArray starts, ends;
    bool read;
  };
  // With one node, a start must be 1 or -1 and an end exactly 1. Thus -2 fails by its size, 0
  // because positions count from 1, and -1 as an end because only starts may have a sign.
  const Case cases[] = {
      {AcGeIntArray{1, -1}, AcGeIntArray{1, 1}, true}, {AcGeIntArray{1}, AcGeIntArray{2}, false},
      {AcGeIntArray{-2}, AcGeIntArray{1}, false},      {AcGeIntArray{1}, AcGeIntArray{0}, false},
      {AcGeIntArray{0}, AcGeIntArray{1}, false},       {AcGeIntArray{1}, AcGeIntArray{-1}, false},
      {AcGeIntArray{1, 1}, AcGeIntArray{1}, false},
  };
  RvDbGeologySection source;
  fillSection(source, AcDbObjectId::kNull);
  for (const Case& c : cases) {
    // Only the first set is changed; the second keeps the valid lines from fillSection, so a
    // refusal can come only from the case at hand.
    source.setLines(c.starts, c.ends, RvGo::kSectionDrawMode0);
    AcDbBinaryDwgFiler f(AcDb::kFileFiler, &db);
    // Writing accepts even the damaged lists; they are checked when the record is read.
    ASSERT_EQ(source.dwgOutFields(&f), Acad::eOk);
    RvDbGeologySection read;
    const Acad::ErrorStatus es =
        rvgotest::readRecord(read, std::string(reinterpret_cast<const char*>(f.data()), f.size()), &db);
    EXPECT_EQ(es == Acad::eOk, c.read) << c.starts.length() << " " << c.ends.length();
    if (c.read) {
      EXPECT_EQ(read.lineEnds(RvGo::kSectionDrawMode0), c.ends);
    } else {
      // The nodes precede the lines in the stream, so a count of 0 shows that records already read
      // were not left in the section.
      EXPECT_EQ(read.pointCount(RvGo::kSectionDrawMode0), 0);
    }
  }
}
