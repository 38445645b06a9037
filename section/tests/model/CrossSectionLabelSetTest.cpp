// The label set of cross sections: the rule that ties a minor-offset generator to its major one, the
// order by kind, the default set from the style branch, owners of embedded sets and copies, and the
// records of sets and generators.
#include <memory>

#include "../SectionTestSupport.h"
#include "dbapserv.h"
#include "dbobjptr.h"

namespace {

using Kind = RvRsCrossSectionGenerator::GeneratorType;
using rvsctest::SectionDrawingTest;

std::vector<int> kindsOf(const RvDbCrossSectionLabelSet& set) {
  std::vector<int> kinds;
  for (int i = 0; i < set.count(); ++i) kinds.push_back(set.at(i)->generatorType());
  return kinds;
}

// Kinds 0, 1, 1: both minor generators belong to the major one; 2, 1: the minor one is refused and left
// to the caller; a minor one first is refused too.
TEST(CrossSectionLabelSet, MinorOffsetGeneratorsBelongToTheMajorOneBeforeThem) {
  RvDbCrossSectionLabelSet set;
  RvRsCrossSectionGenerator* major = set.append(RvRsCrossSectionGenerator::kOffsetMajor, AcDbObjectId::kNull);
  RvRsCrossSectionGenerator* first = set.append(RvRsCrossSectionGenerator::kOffsetMinor, AcDbObjectId::kNull);
  RvRsCrossSectionGenerator* second = set.append(RvRsCrossSectionGenerator::kOffsetMinor, AcDbObjectId::kNull);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->majorGenerator(), major);
  EXPECT_EQ(second->majorGenerator(), major);
  EXPECT_EQ(major->majorGenerator(), nullptr);
  EXPECT_EQ(first->ownerDbObject(), &set);

  RvDbCrossSectionLabelSet other;
  other.append(RvRsCrossSectionGenerator::kBreakPoints, AcDbObjectId::kNull);
  EXPECT_EQ(other.append(RvRsCrossSectionGenerator::kOffsetMinor, AcDbObjectId::kNull), nullptr);
  auto minor = std::make_unique<RvRsCrossSectionGenerator>();
  minor->setGeneratorType(RvRsCrossSectionGenerator::kOffsetMinor);
  EXPECT_FALSE(other.append(minor.get()));
  EXPECT_EQ(minor->ownerDbObject(), nullptr);
  EXPECT_EQ(kindsOf(other), (std::vector<int>{2}));
  RvDbCrossSectionLabelSet empty;
  EXPECT_FALSE(empty.append(minor.get()));
  EXPECT_EQ(empty.count(), 0);
}

// Inserted, a minor generator is linked as when appended, or taken unlinked without a major one.
TEST(CrossSectionLabelSet, InsertedGeneratorsAreTakenLinkedOrUnlinked) {
  RvDbCrossSectionLabelSet set;
  set.append(RvRsCrossSectionGenerator::kSegments, AcDbObjectId::kNull);
  RvRsCrossSectionGenerator* major = set.append(RvRsCrossSectionGenerator::kOffsetMajor, AcDbObjectId::kNull);
  auto* linked = new RvRsCrossSectionGenerator;
  linked->setGeneratorType(RvRsCrossSectionGenerator::kOffsetMinor);
  ASSERT_TRUE(set.insertAt(2, linked));
  EXPECT_EQ(linked->majorGenerator(), major);
  auto* unlinked = new RvRsCrossSectionGenerator;
  unlinked->setGeneratorType(RvRsCrossSectionGenerator::kOffsetMinor);
  ASSERT_TRUE(set.insertAt(0, unlinked));
  EXPECT_EQ(unlinked->majorGenerator(), nullptr);
  EXPECT_EQ(unlinked->ownerDbObject(), &set);
  auto outside = std::make_unique<RvRsCrossSectionGenerator>();
  EXPECT_FALSE(set.insertAt(9, outside.get()));
  EXPECT_EQ(kindsOf(set), (std::vector<int>{1, 3, 0, 1}));
  // No minor generator keeps a link to a removed major one.
  set.removeAt(2);
  EXPECT_EQ(linked->majorGenerator(), nullptr);
  set.removeAt(7);
  EXPECT_EQ(set.count(), 3);
  EXPECT_EQ(set.at(3), nullptr);
}

TEST(CrossSectionLabelSet, SortOrdersByKind) {
  RvDbCrossSectionLabelSet set;
  for (Kind kind : {RvRsCrossSectionGenerator::kSegments, RvRsCrossSectionGenerator::kOffsetMajor,
                    RvRsCrossSectionGenerator::kBreakPoints})
    ASSERT_NE(set.append(kind, AcDbObjectId::kNull), nullptr);
  // A minor generator after the break points is only taken by insertion.
  auto* minor = new RvRsCrossSectionGenerator;
  minor->setGeneratorType(RvRsCrossSectionGenerator::kOffsetMinor);
  ASSERT_TRUE(set.insertAt(3, minor));
  ASSERT_EQ(kindsOf(set), (std::vector<int>{3, 0, 2, 1}));
  set.sort();
  EXPECT_EQ(kindsOf(set), (std::vector<int>{0, 1, 2, 3}));
}

TEST(CrossSectionLabelSet, GeneratorNamesByKind) {
  RvRsCrossSectionGenerator generator;
  EXPECT_EQ(generator.generatorType(), RvRsCrossSectionGenerator::kBreakPoints);
  const struct {
    int kind;
    const ACHAR* name;
  } names[] = {{0, u"Главные смещения"},
               {1, u"     Вспомогательные смещения"},
               {2, u"Точки перелома сечения"},
               {3, u"Прямые"},
               {7, u""}};
  for (const auto& c : names) {
    generator.setGeneratorType(static_cast<Kind>(c.kind));
    EXPECT_EQ(generator.generatorName(), CString(c.name)) << c.kind;
  }
}

// Copies hold copies of every generator and minor generator, owned by the copy's owner object.
TEST(CrossSectionLabelSet, CopiesOwnTheirGenerators) {
  RvDbCrossSectionLabelSet set;
  RvRsCrossSectionGenerator* major = set.append(RvRsCrossSectionGenerator::kOffsetMajor, AcDbObjectId::kNull);
  major->setStep(20.0);
  auto* nested = new RvRsCrossSectionGenerator;
  nested->setStep(5.0);
  major->minorAppend(nested);
  EXPECT_EQ(nested->majorGenerator(), major);
  set.append(RvRsCrossSectionGenerator::kOffsetMinor, AcDbObjectId::kNull);
  RvDbCrossSection holder;
  RvDbCrossSectionLabelSet copy;
  copy.setOwnerDbObject(&holder);
  copy = set;
  ASSERT_EQ(copy.count(), 2);
  EXPECT_EQ(copy.ownerDbObject(), &holder);
  RvRsCrossSectionGenerator* copied = copy.at(0);
  EXPECT_NE(copied, major);
  EXPECT_EQ(copied->step(), 20.0);
  ASSERT_EQ(copied->minorCount(), 1);
  EXPECT_EQ(copied->minorAt(0)->step(), 5.0);
  EXPECT_EQ(copied->minorAt(0)->ownerDbObject(), &holder);
  EXPECT_EQ(copied->minorAt(0)->majorGenerator(), copied);
  EXPECT_EQ(copy.at(1)->majorGenerator(), copied);
  EXPECT_EQ(copy.at(1)->ownerDbObject(), &holder);
  EXPECT_EQ(copied->minorAt(1), nullptr);
  copied->minorRemoveAt(0);
  EXPECT_EQ(copied->minorCount(), 0);
}

TEST(CrossSectionLabelSet, OverrideLabelsAreKeptByKey) {
  RvRsCrossSectionGenerator generator;
  RvRsProfileLabel label;
  label.setIsFlip(true);
  generator.setOverrideLabel(3, label);
  ASSERT_NE(generator.overrideLabel(3), nullptr);
  EXPECT_TRUE(generator.overrideLabel(3)->isFlip());
  EXPECT_EQ(generator.overrideLabel(4), nullptr);
  RvRsCrossSectionGenerator copy(generator);
  EXPECT_EQ(copy.overrideLabel(3), nullptr);
  generator.removeAll();
  EXPECT_EQ(generator.overrideLabel(3), nullptr);
}

class CrossSectionLabelSetDefaults : public SectionDrawingTest {};

// The default set appends a break-point and a segment generator with the standard styles of nodes 52
// and 53, both without limits.
TEST_F(CrossSectionLabelSetDefaults, TheDefaultSetTakesTheStandardPointAndSegmentStyles) {
  const rvsctest::StyleBranch branch = rvsctest::addStyleBranch(db, false);
  RvDbCrossSectionLabelSet set;
  set.append(RvRsCrossSectionGenerator::kOffsetMajor, AcDbObjectId::kNull);
  set.createDefault();
  ASSERT_EQ(kindsOf(set), (std::vector<int>{0, 2, 3}));
  for (int i = 1; i < 3; ++i) {
    const RvRsCrossSectionGenerator* generator = set.at(i);
    EXPECT_EQ(generator->styleId(), branch.standards.at(i == 1 ? 52 : 53));
    EXPECT_TRUE(generator->useStart());
    EXPECT_TRUE(generator->useEnd());
    EXPECT_EQ(generator->start(), 0.0);
    EXPECT_EQ(generator->end(), 0.0);
    EXPECT_EQ(generator->ownerDbObject(), &set);
  }
  // A drawing without the branch gives generators without style.
  AcDbDatabase bare;
  acdbHostApplicationServices()->setWorkingDatabase(&bare);
  RvDbCrossSectionLabelSet plain;
  plain.createDefault();
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  ASSERT_EQ(plain.count(), 2);
  EXPECT_TRUE(plain.at(0)->styleId().isNull());
}

// A set written and read back has the same generators in the same order with the same minor ones; kind
// 7 is kept like the others; a stored minor generator linked again on reading.
TEST_F(CrossSectionLabelSetDefaults, ASetFilesAndReadsBackItsGenerators) {
  const AcDbObjectId style = rvsctest::addStyleBranch(db, false).standards.at(55);
  RvDbCrossSectionLabelSet set;
  RvRsCrossSectionGenerator* major = set.append(RvRsCrossSectionGenerator::kOffsetMajor, style);
  major->setDimensionType(RvRsCrossSectionGenerator::kDimensionBelow);
  major->setDimensionValue(2.5);
  major->setStationDataName(u"Данные");
  major->setName(u"Главные");
  major->setUseEnd(false);
  auto* nested = new RvRsCrossSectionGenerator;
  nested->setGeneratorType(RvRsCrossSectionGenerator::kOffsetMinor);
  nested->setStep(2.0);
  major->minorAppend(nested);
  set.append(RvRsCrossSectionGenerator::kOffsetMinor, AcDbObjectId::kNull)->setStep(1.0);
  set.append(static_cast<Kind>(7), AcDbObjectId::kNull);
  const std::string bytes = rvsctest::recordBytes(set, &db);
  RvDbCrossSectionLabelSet back;
  ASSERT_EQ(rvsctest::readRecord(back, bytes, &db), Acad::eOk);
  ASSERT_EQ(kindsOf(back), (std::vector<int>{0, 1, 7}));
  const RvRsCrossSectionGenerator* read = back.at(0);
  EXPECT_EQ(read->styleId(), style);
  EXPECT_EQ(read->dimensionType(), RvRsCrossSectionGenerator::kDimensionBelow);
  EXPECT_EQ(read->dimensionValue(), 2.5);
  EXPECT_EQ(read->stationDataName(), u"Данные");
  EXPECT_EQ(read->name(), u"Главные");
  EXPECT_FALSE(read->useEnd());
  ASSERT_EQ(read->minorCount(), 1);
  EXPECT_EQ(read->minorAt(0)->step(), 2.0);
  EXPECT_EQ(read->minorAt(0)->majorGenerator(), read);
  EXPECT_EQ(back.at(1)->majorGenerator(), read);
  EXPECT_EQ(back.at(1)->step(), 1.0);
  EXPECT_EQ(rvsctest::recordBytes(back, &db), bytes);
}

// A generator tied to a section answers its id while the section opens.
TEST_F(CrossSectionLabelSetDefaults, TheTiedSectionIsAnsweredWhileItOpens) {
  auto* section = new RvDbCrossSection;
  const AcDbObjectId id = rvsctest::appendEntity(db, section);
  RvRsCrossSectionGenerator generator;
  generator.setSection(id);
  EXPECT_EQ(generator.section(), id);
  generator.setSection(rvsctest::addGroup(db, u"Не сечение"));
  EXPECT_TRUE(generator.section().isNull());
}

// Hand-built records: a minor generator stored after a break-point generator is not taken; newer set
// and generator versions are refused with 301.
TEST_F(CrossSectionLabelSetDefaults, StoredMinorsWithoutAMajorAndNewerVersions) {
  RvDbCrossSectionLabelSet stored;
  stored.append(RvRsCrossSectionGenerator::kBreakPoints, AcDbObjectId::kNull);
  auto* minor = new RvRsCrossSectionGenerator;
  minor->setGeneratorType(RvRsCrossSectionGenerator::kOffsetMinor);
  // Inserted at the end without a major generator before it, as an older writer could leave it.
  ASSERT_TRUE(stored.insertAt(1, minor));
  RvDbCrossSectionLabelSet back;
  ASSERT_EQ(rvsctest::readRecord(back, rvsctest::recordBytes(stored, &db), &db), Acad::eOk);
  EXPECT_EQ(kindsOf(back), (std::vector<int>{2}));

  AcDbBinaryDwgFiler newerSet(AcDb::kFileFiler, &db);
  RvDbLabelSet().RvDbLabelSet::dwgOutFields(&newerSet);
  newerSet.writeUInt32(RvDbCrossSectionLabelSet::kCurrentVersionNumber + 1);
  EXPECT_EQ(rvsctest::readRecord(back, rvsctest::filedBytes(newerSet), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(back.count(), 1);
  AcDbBinaryDwgFiler newerGenerator(AcDb::kFileFiler, &db);
  RvRsLabelGenerator().dwgOutFields(&newerGenerator);
  newerGenerator.writeUInt32(RvRsCrossSectionGenerator::kCurrentVersionNumber + 1);
  RvRsCrossSectionGenerator generator;
  EXPECT_EQ(rvsctest::readRecord(generator, rvsctest::filedBytes(newerGenerator), &db), Acad::eMakeMeProxy);
}

}  // namespace
