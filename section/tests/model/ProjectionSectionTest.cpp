// Projections of other objects onto a sample line and the line's set of them: their data, names, copies
// and records.
#include "../SectionTestSupport.h"
#include "dbobjptr.h"

namespace {

using rvsctest::SectionDrawingTest;

class ProjectionSection : public SectionDrawingTest {
protected:
  void SetUp() override {
    SectionDrawingTest::SetUp();
    AcDbObjectId root;
    rvsctest::addAlignmentWithRoot(db, rvsctest::straightPlan(), &root);
    lineId = rvsctest::addLine(db, root, 100.0);
    styleId = rvsctest::addGroup(db, u"Стиль");
  }
  // A projection with every field away from its default.
  RvRsProjectionSection* filled(const CString& name) {
    RvRsProjectionSource source;
    source.setName(u"Источник");
    source.setObjectType(static_cast<RvSt::ProjectionObjectType>(13));
    source.setElevationDelta(0.1);
    source.setSemanticMaterial(u"Сталь");
    source.setProjectionEntityId(styleId);
    auto* projection = new RvRsProjectionSection(&source);
    projection->setName(name);
    projection->setDescription(u"Описание");
    projection->setType(static_cast<RvSt::ProjectionType>(3));
    projection->setVisibility(false);
    projection->setStyleId(styleId);
    projection->setPointLabelStyleId(styleId);
    projection->setSegmentLabelStyleId(lineId);
    projection->appendPoint(AcGePoint2d(-4.5, 101.25));
    projection->appendPoint(AcGePoint2d(2.0, -1e20));
    return projection;
  }
  static void expectSame(const RvRsProjectionSection& a, const RvRsProjectionSection& b) {
    EXPECT_EQ(a.name(), b.name());
    EXPECT_EQ(a.description(), b.description());
    EXPECT_EQ(a.type(), b.type());
    EXPECT_EQ(a.visibility(), b.visibility());
    EXPECT_EQ(a.styleId(), b.styleId());
    EXPECT_EQ(a.pointLabelStyleId(), b.pointLabelStyleId());
    EXPECT_EQ(a.segmentLabelStyleId(), b.segmentLabelStyleId());
    ASSERT_EQ(a.pointCount(), b.pointCount());
    for (int i = 0; i < a.pointCount(); ++i) EXPECT_EQ(a.pointAt(i), b.pointAt(i));
    EXPECT_EQ(a.source().name(), b.source().name());
    EXPECT_EQ(a.source().objectType(), b.source().objectType());
    EXPECT_EQ(a.source().elevationDelta(), b.source().elevationDelta());
    EXPECT_EQ(a.source().semanticMaterial(), b.source().semanticMaterial());
    EXPECT_EQ(a.source().projectionEntityId(), b.source().projectionEntityId());
  }
  AcDbObjectId lineId, styleId;
};

TEST_F(ProjectionSection, ANewProjectionAndItsNames) {
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
  RvRsProjectionSectionSet& set = line->projectionSet();
  EXPECT_EQ(set.ownerDbObject(), line.object());
  auto* pipe = new RvRsProjectionSection;
  EXPECT_TRUE(pipe->visibility());
  EXPECT_EQ(pipe->pointCount(), 0);
  EXPECT_EQ(pipe->source().elevationType(), static_cast<RvSt::ProjectionElevationType>(1));
  EXPECT_TRUE(pipe->setName(u"Труба"));
  set.append(pipe);
  EXPECT_EQ(pipe->ownerSampleLine(), line.object());
  EXPECT_EQ(pipe->source().ownerDbObject(), line.object());
  auto* other = new RvRsProjectionSection(nullptr, line.object());
  EXPECT_FALSE(other->setName(u""));
  EXPECT_FALSE(other->setName(u"ТРУБА"));
  EXPECT_TRUE(other->setName(u"Труба (1)"));
  set.append(other);
  EXPECT_FALSE(pipe->setName(u"труба"));
  EXPECT_TRUE(set.contains(u"труба (1)"));
  EXPECT_FALSE(set.contains(u""));
  // A name held in another letter case with its candidate 1 taken: candidate 2.
  EXPECT_EQ(set.nextName(u"ТРУБА"), u"ТРУБА (2)");
  EXPECT_EQ(set.nextName(u"Кабель"), u"Кабель");
  EXPECT_EQ(set.at(2), nullptr);
  EXPECT_EQ(set.ownerView(), nullptr);
  set.removeAt(5);
  EXPECT_EQ(set.count(), 2);
  set.removeAt(0);
  EXPECT_EQ(set.at(0), other);
}

// A copy takes every field, the kind and the points too, and its source belongs to the copy's owner.
TEST_F(ProjectionSection, CopiesOfProjectionsAndSets) {
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
  line->projectionSet().append(filled(u"Труба"));
  const RvRsProjectionSection& original = *line->projectionSet().at(0);
  RvRsProjectionSection copy(original);
  EXPECT_EQ(copy.ownerDbObject(), nullptr);
  EXPECT_EQ(copy.source().ownerDbObject(), nullptr);
  expectSame(copy, original);
  RvDbSampleLine other;
  RvRsProjectionSectionSet set(&other);
  set = line->projectionSet();
  ASSERT_EQ(set.count(), 1);
  EXPECT_EQ(set.at(0)->ownerDbObject(), &other);
  EXPECT_EQ(set.at(0)->source().ownerDbObject(), &other);
  expectSame(*set.at(0), original);
  set = set;
  EXPECT_EQ(set.count(), 1);
}

TEST_F(ProjectionSection, TheSetsRecordKeepsEveryField) {
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
  line->projectionSet().append(filled(u"Труба"));
  line->projectionSet().append(new RvRsProjectionSection);
  const std::string bytes = rvsctest::recordBytes(line->projectionSet(), &db);
  RvDbSampleLine other;
  RvRsProjectionSectionSet read(&other);
  ASSERT_EQ(rvsctest::readRecord(read, bytes, &db), Acad::eOk);
  ASSERT_EQ(read.count(), 2);
  expectSame(*read.at(0), *line->projectionSet().at(0));
  EXPECT_EQ(read.at(1)->ownerDbObject(), &other);
  EXPECT_EQ(rvsctest::recordBytes(read, &db), bytes);
}

// A newer set or projection is refused, and a set whose projection does not read is left as it was.
TEST_F(ProjectionSection, NewerOrDamagedRecordsAreRefused) {
  RvRsProjectionSectionSet set;
  set.append(filled(u"Прежняя"));
  AcDbBinaryDwgFiler newerSet;
  newerSet.writeUInt32(2);
  EXPECT_EQ(rvsctest::readRecord(set, rvsctest::filedBytes(newerSet)), Acad::eMakeMeProxy);
  AcDbBinaryDwgFiler newerProjection;
  newerProjection.writeUInt32(1);
  newerProjection.writeInt32(1);
  newerProjection.writeUInt32(2);
  EXPECT_EQ(rvsctest::readRecord(set, rvsctest::filedBytes(newerProjection)), Acad::eMakeMeProxy);
  AcDbBinaryDwgFiler negative;
  negative.writeUInt32(1);
  negative.writeInt32(-1);
  EXPECT_NE(rvsctest::readRecord(set, rvsctest::filedBytes(negative)), Acad::eOk);
  ASSERT_EQ(set.count(), 1);
  EXPECT_EQ(set.at(0)->name(), u"Прежняя");
  EXPECT_EQ(set.at(0)->pointCount(), 2);
}

}  // namespace
