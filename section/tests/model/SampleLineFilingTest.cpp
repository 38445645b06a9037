// The records of roots and sample lines: a drawing saved and reopened keeps every field of both, with the
// line's sample points, links and projections; older sample-line records built by hand read as their
// versions lay them out; newer records are refused.
#include <functional>

#include "../SectionTestSupport.h"
#include "RvDbLabelStyle.h"
#include "RvDbSampleGroup.h"
#include "dbobjptr.h"
#include "gedwgio.h"

namespace {

using rvsctest::SectionDrawingTest;

class SampleLineFiling : public SectionDrawingTest {
protected:
  void SetUp() override {
    SectionDrawingTest::SetUp();
    rvsctest::addAlignmentWithRoot(db, rvsctest::straightPlan(), &rootId);
    for (AcDbObjectId* id : {&a, &b, &c, &d, &e}) *id = rvsctest::addGroup(db, u"Объект");
  }
  // A hand-built record of the version: the styled fields of a new line, the version, then `fields`.
  std::string handRecord(Adesk::UInt32 version, const std::function<void(AcDbBinaryDwgFiler&)>& fields) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    RvDbSampleLine base;
    base.RvDbStyleEntity::dwgOutFields(&filer);
    filer.writeUInt32(version);
    fields(filer);
    return rvsctest::filedBytes(filer);
  }
  // Items 3 to 7 of the record: number 4, valid, by station, station 25, crossing (25, 0).
  static void writePlace(AcDbBinaryDwgFiler& f) {
    f.writeInt32(4);
    f.writeBool(true);
    f.writeUInt8(0);
    f.writeDouble(25.0);
    f.writePoint2d(AcGePoint2d(25, 0));
  }
  // Items 10 to 15: by widths at angle 1.25, widths -7 and 9, no given polyline, vertices (25,7)-(25,-9).
  static void writeShape(AcDbBinaryDwgFiler& f) {
    f.writeUInt8(1);
    f.writeDouble(1.25);
    f.writeDouble(-7.0);
    f.writeDouble(9.0);
    AcGeDwgIO::outFields(&f, AcGePoint2dArray());
    AcGeDwgIO::outFields(&f, AcGePoint2dArray{AcGePoint2d(25, 7), AcGePoint2d(25, -9)});
  }
  // Item 17: one sample point numbered 8 at offset 2.
  static void writePoints(AcDbBinaryDwgFiler& f) {
    f.writeInt32(1);
    RvRsSamplePoint point;
    point.setNumber(8);
    point.setOffset(2.0);
    point.dwgOutFields(&f);
  }
  static void writeIds(AcDbBinaryDwgFiler& f, const AcDbObjectIdArray& ids) {
    f.writeInt32(ids.length());
    for (const AcDbObjectId& id : ids) f.writeHardPointerId(AcDbHardPointerId(id));
  }
  // A line with a dynamic name, a root and a section, to see what an older record keeps.
  void prepare(RvDbSampleLine& line) {
    line.setIsDynamicName(true);
    line.setNameContent(u"Шаблон");
    line.setSectionsId(rootId);
    line.sectionAppend(e);
    line.setGeologyExtendedDataId(e);
  }
  static void expectPlaceAndShape(const RvDbSampleLine& line) {
    EXPECT_EQ(line.sampleLineNumber(), 4);
    EXPECT_TRUE(line.isValid());
    EXPECT_EQ(line.station(), 25.0);
    EXPECT_EQ(line.coordinate(), AcGePoint2d(25, 0));
    EXPECT_EQ(line.crossAngle(), 1.25);
    EXPECT_EQ(line.leftWidth(), -7.0);
    EXPECT_EQ(line.rightWidth(), 9.0);
    EXPECT_EQ(line.startPoint(), AcGePoint2d(25, 7));
    ASSERT_EQ(line.countSamplePoint(), 1);
    EXPECT_EQ(line.samplePointAt(0)->number(), 8);
    EXPECT_EQ(line.samplePointAt(0)->ownerDbObject(), &line);
    AcGePoint3d start;
    ASSERT_EQ(line.getStartPoint(start), Acad::eOk);
    EXPECT_EQ(start, AcGePoint3d(25, 7, 0));
  }
  AcDbObjectId rootId, a, b, c, d, e;
};

TEST_F(SampleLineFiling, RootsAndLinesSurviveReopeningFieldByField) {
  const AcDbObjectId lineId = rvsctest::addLine(db, rootId, 60.0, 1.0, 8.0, 12.0, u"Линия");
  // The line keeps objects of the classes its fields keep: a cross section, a view and a label style (the
  // design section, material sections and geology data are of modules built on this one, not loaded here).
  const AcDbObjectId source = rvsctest::addSource(db, u"Земля", RvSc::kSourceReliefSurface, rootId);
  const AcDbObjectId section = rvsctest::addSection(db, source, lineId);
  const AcDbObjectId view = rvsctest::addView(db, lineId);
  AcDbObjectId labelStyle;
  auto* style = new RvDbLabelStyle;
  ASSERT_EQ(db.addAcDbObject(labelStyle, style), Acad::eOk);
  style->close();
  {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
    line->setSampleLineNumber(11);
    line->setIsDynamicName(true);
    line->setNameContent(u"ПК <[Пикет линии сечения]>");
    line->setLabelStyleId(labelStyle);
    line->setRedSectionId(b);
    line->volumeSectionAppend(c);
    line->setGeologyExtendedDataId(d);
    line->setGeometryPolyline(AcGePoint2dArray{AcGePoint2d(1, 2), AcGePoint2d(3, 4)});
    line->setGeometryWidth(1.0, 8.0, 12.0);
    RvRsSamplePoint* point = line->samplePointAppend(AcGePoint2d(61, 3), 99.5);
    point->setName(u"Бровка");
    point->setStationName(u"ПК0+60");
    point->setDescription(u"Описание");
    point->setCode(u"Б");
    point->setAdditionalCodes(AcArray<CString>{u"К"});
    auto* projection = new RvRsProjectionSection;
    projection->setName(u"Кабель");
    projection->appendPoint(AcGePoint2d(-2, 98));
    projection->source().setElevationDelta(0.25);
    line->projectionSet().append(projection);
  }
  // The root lists objects of the classes its lists keep: a sample group and the section source.
  const AcDbObjectId group = rvsctest::appendEntity(db, new RvDbSampleGroup);
  {
    AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForWrite);
    root->groupAppend(group, true);
    root->sourceAppend(source);
  }
  AcDbDatabase back(false, true);
  const AcDbObjectId backLine = rvsctest::saveAndReopen(db, back, lineId);
  ASSERT_FALSE(backLine.isNull());
  AcDbObjectPointer<RvDbSampleLine> was(lineId, AcDb::kForRead);
  AcDbObjectPointer<RvDbSampleLine> now(backLine, AcDb::kForRead);
  ASSERT_EQ(now.openStatus(), Acad::eOk);
  auto same = [&](const AcDbObjectId& first) { return rvsctest::sameIn(back, first); };
  EXPECT_EQ(now->name(), was->name());
  EXPECT_EQ(now->sampleLineNumber(), 11);
  EXPECT_EQ(now->isValid(), was->isValid());
  EXPECT_EQ(now->type(), was->type());
  EXPECT_EQ(now->station(), 60.0);
  EXPECT_EQ(now->coordinate(), was->coordinate());
  EXPECT_TRUE(now->isDynamicName());
  EXPECT_EQ(now->nameContent(), was->nameContent());
  EXPECT_EQ(now->geometryType(), RvSc::kGeometryByWidths);
  EXPECT_EQ(now->crossAngle(), 1.0);
  EXPECT_EQ(now->leftWidth(), -8.0);
  EXPECT_EQ(now->rightWidth(), 12.0);
  std::unique_ptr<AcDbPolyline> given(now->polyline());
  EXPECT_EQ(given->numVerts(), 2u);
  AcGePoint2dArray wasVertices, nowVertices;
  was->getSampleLineForSection(wasVertices);
  now->getSampleLineForSection(nowVertices);
  EXPECT_EQ(nowVertices, wasVertices);
  EXPECT_EQ(now->lastNumber(), was->lastNumber());
  EXPECT_EQ(now->labelStyleId(), same(labelStyle));
  EXPECT_EQ(now->redSectionId(), same(b));
  EXPECT_EQ(now->volumeSectionAt(0), same(c));
  EXPECT_EQ(now->geologyExtendedDataId(), same(d));
  EXPECT_EQ(now->sectionAt(0), same(section));
  EXPECT_EQ(now->viewAt(0), same(view));
  EXPECT_EQ(now->sectionsId(), same(rootId));
  ASSERT_EQ(now->countSamplePoint(), 1);
  const RvRsSamplePoint& p = *now->samplePointAt(0);
  const RvRsSamplePoint& q = *was->samplePointAt(0);
  EXPECT_EQ(p.name(), u"Бровка");
  EXPECT_EQ(p.stationName(), q.stationName());
  EXPECT_EQ(p.description(), q.description());
  EXPECT_EQ(p.code(), q.code());
  EXPECT_TRUE(p.isCodeExist(u"К"));
  EXPECT_EQ(p.type(), RvSc::kPointByCoordinate);
  EXPECT_EQ(p.number(), q.number());
  EXPECT_EQ(p.isValid(), q.isValid());
  EXPECT_EQ(p.coordinate(), q.coordinate());
  EXPECT_EQ(p.offset(), q.offset());
  EXPECT_EQ(p.elevation(), 99.5);
  ASSERT_EQ(now->projectionSet().count(), 1);
  const RvRsProjectionSection& projection = *now->projectionSet().at(0);
  EXPECT_EQ(projection.name(), u"Кабель");
  EXPECT_EQ(projection.pointAt(0), AcGePoint2d(-2, 98));
  EXPECT_EQ(projection.source().elevationDelta(), 0.25);
  EXPECT_EQ(projection.ownerDbObject(), now.object());

  AcDbObjectPointer<RvDbSections> root(same(rootId), AcDb::kForRead);
  ASSERT_EQ(root.openStatus(), Acad::eOk);
  AcDbObjectPointer<RvDbSections> wasRoot(rootId, AcDb::kForRead);
  EXPECT_EQ(root->alignmentId(), same(wasRoot->alignmentId()));
  EXPECT_EQ(root->lineCount(), 1);
  EXPECT_EQ(root->lineAt(0), backLine);
  EXPECT_EQ(root->groupAt(0), same(group));
  EXPECT_EQ(root->sourceAt(0), same(source));
  EXPECT_EQ(root->groupNextCounter(), 2);
}

TEST_F(SampleLineFiling, RootRecordsOfOtherVersions) {
  AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForWrite);
  root->lineAppend(a);
  const AcDbObjectId alignment = root->alignmentId();
  auto record = [&](Adesk::UInt32 version, Adesk::Int32 count) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    RvDbSections base;
    base.RvDbStyleEntity::dwgOutFields(&filer);
    filer.writeUInt32(version);
    filer.writeHardPointerId(AcDbHardPointerId());
    filer.writeInt32(count);
    return rvsctest::filedBytes(filer);
  };
  // Version 0 reads nothing more; a newer one is refused; a negative count is damage.
  EXPECT_EQ(rvsctest::readRecord(*root.object(), record(0, 0), &db), Acad::eOk);
  EXPECT_EQ(rvsctest::readRecord(*root.object(), record(2, 0), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(rvsctest::readRecord(*root.object(), record(1, -1), &db), Acad::eDwgObjectImproperlyRead);
  // A count larger than the record: the filer's error at the first missing id.
  EXPECT_NE(rvsctest::readRecord(*root.object(), record(1, 1000000), &db), Acad::eOk);
  EXPECT_EQ(root->alignmentId(), alignment);
  EXPECT_EQ(root->lineAt(0), a);
}

// Version 1: a dropped id, the next point number from a Bool, one cross section joining the list, the
// views and the label style; the dynamic name, the root and the geology data keep their values.
TEST_F(SampleLineFiling, AVersionOneLine) {
  const std::string bytes = handRecord(1, [&](AcDbBinaryDwgFiler& f) {
    f.writeHardPointerId(AcDbHardPointerId(a));
    writePlace(f);
    writeShape(f);
    f.writeBool(true);
    writePoints(f);
    f.writeHardPointerId(AcDbHardPointerId(b));
    writeIds(f, {c});
    f.writeHardPointerId(AcDbHardPointerId(d));
  });
  RvDbSampleLine line;
  prepare(line);
  ASSERT_EQ(rvsctest::readRecord(line, bytes, &db), Acad::eOk);
  expectPlaceAndShape(line);
  EXPECT_EQ(line.lastNumber(), 1);
  EXPECT_EQ(line.sectionCount(), 2);
  EXPECT_EQ(line.sectionAt(1), b);
  EXPECT_EQ(line.viewAt(0), c);
  EXPECT_EQ(line.labelStyleId(), d);
  EXPECT_TRUE(line.isDynamicName());
  EXPECT_EQ(line.nameContent(), u"Шаблон");
  EXPECT_EQ(line.sectionsId(), rootId);
  EXPECT_EQ(line.geologyExtendedDataId(), e);
  EXPECT_TRUE(line.redSectionId().isNull());
}

// Versions 2 to 4 add the design section, a next point number of 32 bits and the material sections.
TEST_F(SampleLineFiling, VersionsTwoToFour) {
  for (Adesk::UInt32 version : {2u, 3u, 4u}) {
    SCOPED_TRACE(version);
    const std::string bytes = handRecord(version, [&](AcDbBinaryDwgFiler& f) {
      f.writeHardPointerId(AcDbHardPointerId());
      writePlace(f);
      writeShape(f);
      if (version >= 3) {
        f.writeInt32(17);
      } else {
        f.writeBool(false);
      }
      writePoints(f);
      f.writeHardPointerId(AcDbHardPointerId());
      writeIds(f, {});
      f.writeHardPointerId(AcDbHardPointerId());
      f.writeHardPointerId(AcDbHardPointerId(b));
      if (version >= 4) writeIds(f, {c, d});
    });
    RvDbSampleLine line;
    prepare(line);
    ASSERT_EQ(rvsctest::readRecord(line, bytes, &db), Acad::eOk);
    expectPlaceAndShape(line);
    EXPECT_EQ(line.lastNumber(), version >= 3 ? 17 : 0);
    EXPECT_EQ(line.redSectionId(), b);
    EXPECT_EQ(line.volumeSectionCount(), version >= 4 ? 2 : 0);
    EXPECT_EQ(line.sectionCount(), 1);
    EXPECT_EQ(line.nameContent(), u"Шаблон");
    EXPECT_EQ(line.sectionsId(), rootId);
  }
}

// Version 5 has every field but the dynamic name, which keeps its values.
TEST_F(SampleLineFiling, AVersionFiveLineReadsExactlyItsFields) {
  const std::string bytes = handRecord(5, [&](AcDbBinaryDwgFiler& f) {
    writePlace(f);
    writeShape(f);
    f.writeInt32(3);
    writePoints(f);
    writeIds(f, {a});
    f.writeHardPointerId(AcDbHardPointerId(b));
    f.writeHardPointerId(AcDbHardPointerId(c));
    writeIds(f, {d});
    f.writeHardPointerId(AcDbHardPointerId(e));
    f.writeHardPointerId(AcDbHardPointerId(a));
    writeIds(f, {b, c});
    RvRsProjectionSectionSet set;
    set.append(new RvRsProjectionSection);
    set.dwgOutFields(&f);
  });
  RvDbSampleLine line;
  prepare(line);
  ASSERT_EQ(rvsctest::readRecord(line, bytes, &db), Acad::eOk);
  expectPlaceAndShape(line);
  EXPECT_EQ(line.lastNumber(), 3);
  EXPECT_EQ(line.viewAt(0), a);
  EXPECT_EQ(line.labelStyleId(), b);
  EXPECT_EQ(line.redSectionId(), c);
  EXPECT_EQ(line.volumeSectionAt(0), d);
  EXPECT_EQ(line.geologyExtendedDataId(), e);
  EXPECT_EQ(line.sectionsId(), a);
  EXPECT_EQ(line.sectionCount(), 2);
  EXPECT_EQ(line.projectionSet().count(), 1);
  EXPECT_TRUE(line.isDynamicName());
  EXPECT_EQ(line.nameContent(), u"Шаблон");
}

TEST_F(SampleLineFiling, ANewerLineIsRefusedAndAVersionZeroReadsNothingMore) {
  RvDbSampleLine line;
  prepare(line);
  EXPECT_EQ(rvsctest::readRecord(line, handRecord(7, [](AcDbBinaryDwgFiler&) {}), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(rvsctest::readRecord(line, handRecord(0, [](AcDbBinaryDwgFiler& f) { f.writeInt32(5); }), &db), Acad::eOk);
  EXPECT_EQ(line.sampleLineNumber(), -1);
  EXPECT_EQ(line.nameContent(), u"Шаблон");
  EXPECT_EQ(line.sectionAt(0), e);
}

}  // namespace
