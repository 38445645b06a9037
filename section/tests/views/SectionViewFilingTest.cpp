// The record of a section view: a view with bands, labels, marks, intertracks and projections saved and
// reopened keeps every field; hand-built records of versions 1 and 2 read as their versions hold, an
// older label list as label records; newer records of the view and of every set are refused.
#include <gtest/gtest.h>

#include "RvDbSectionViewGroup.h"
#include "RvDbSectionViewLabel.h"
#include "RvStFeatureData.h"
#include "RvStLayoutBinding.h"
#include "afxdisp.h"
#include "SectionViewTestSupport.h"
#include "dbobjptr.h"
#include "gedwgio.h"

namespace {

using rvsctest::readRecord;
using rvsctest::recordBytes;

class SectionViewFiling : public rvscviewtest::ViewDrawingTest {
protected:
  void SetUp() override {
    ViewDrawingTest::SetUp();
    sectionId = addSection({AcGePoint2d(-10, 101), AcGePoint2d(20, 103)});
    viewId = addView(AcGePoint3d(500, -300, 0), u"Окно 1");
    labelId = rvsctest::appendEntity(db, new RvDbSectionViewLabel());
    groupId = rvsctest::appendEntity(db, new RvDbSectionViewGroup);
    styleId = addViewStyle();
  }
  // Every field of the view away from its default, and an item in every set.
  void fill(RvDbSectionView& view) {
    ASSERT_TRUE(view.setScale(5, 2.5));
    ASSERT_TRUE(view.setOffsetElevation(-12, 18, 95, 125));
    view.setOffsetDynamic(false);
    view.setElevationDynamic(true);
    view.setClipSection(sectionId);
    view.setShowTooltip(false);
    view.setSectionViewGroupId(groupId);
    view.setShowGeology(true);
    view.setOverloadStyle(true);
    view.setSectionStyleId(branch.standards[RvSc::kStyleSectionObject]);
    view.setGroundOffset(2.25);
    view.setStyleId(styleId);
    view.labelSet().append(labelId);
    auto* band = new RvRsSectionViewBand(RvRsSectionViewBand::kBandSectionSegment);
    band->setGap(3.0);
    band->setSectionCode1(u"Земля");
    band->setDescription(u"Уклоны");
    band->setWeeding(0.5);
    band->setVisibility(false);
    band->setStyle(styleId);
    band->styleSelector().append(-1.0, 1.0, styleId);
    view.bandSet().bandBottomAppend(band);
    view.bandSet().bandTopAppend(new RvRsSectionViewBand(RvRsSectionViewBand::kBandSectionData));
    view.bandSet().setBlockName(u"Штамп");
    view.bandSet().setInsertBlock(true);
    for (int i = 0; i < 2; ++i) {
      auto* mark = new RvRsSectionViewAlignment(-4.0 + 8 * i, 100.5 + i);
      mark->setName(u"Трасса 2");
      mark->setDescription(u"Путь");
      mark->setProfileName(u"Проект");
      mark->setProfileOtherName(u"Земля");
      mark->setProfileOtherElevation(99.0);
      mark->setVisibility(i == 0);
      mark->setAlignmentEntityId(alignmentId);
      mark->setUseIntertrack(true);
      mark->setIntertrackNumber(1);
      mark->setAlignmentType(static_cast<RvSc::AlignmentType>(3));
      view.alignmentSet().append(mark);
    }
    auto* dimension = new RvRsSectionViewIntertrack;
    view.intertrackSet().append(dimension);
    dimension->setName(u"Междупутье");
    dimension->setDescription(u"Между путями");
    dimension->setDimensionType(RvSc::kDimensionAboveDatum);
    dimension->setDimensionValue(1.5);
    dimension->append(2, false);
    dimension->append(1, false);
    auto* projection = new RvRsSectionViewProjection(3.5, 102.25);
    projection->setName(u"Колодец");
    projection->setSemanticMaterial(u"Бетон");
    projection->setSemanticDiameter(1.0);
    projection->setSemanticCount(2);
    projection->setSemanticNote(u"Примечание");
    projection->setElevationType(static_cast<RvSt::ProjectionElevationType>(2));
    projection->setElevationDelta(0.1);
    projection->setElevationSurface(u"Земля");
    view.projectionSet().append(projection);
  }
  AcDbObjectId sectionId, viewId, labelId, groupId, styleId;
};

TEST_F(SectionViewFiling, AViewWithEverySetSurvivesReopening) {
  {
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
    fill(*view.object());
  }
  AcDbDatabase back(false, true);
  const AcDbObjectId backId = rvsctest::saveAndReopen(db, back, viewId);
  AcDbObjectPointer<RvDbSectionView> view(backId, AcDb::kForRead);
  ASSERT_EQ(view.openStatus(), Acad::eOk);
  const auto same = [&](const AcDbObjectId& id) { return rvsctest::sameIn(back, id); };
  EXPECT_EQ(view->name(), u"Окно 1");
  EXPECT_EQ(view->position(), AcGePoint3d(500, -300, 0));
  EXPECT_EQ(view->leftOffset(), -12.0);
  EXPECT_EQ(view->rightOffset(), 18.0);
  EXPECT_EQ(view->datumElevation(), 95.0);
  EXPECT_EQ(view->maximumElevation(), 125.0);
  EXPECT_FALSE(view->isOffsetDynamic());
  EXPECT_TRUE(view->isElevationDynamic());
  EXPECT_EQ(view->scaleHorizontal(), 5.0);
  EXPECT_EQ(view->scaleVertical(), 2.5);
  EXPECT_EQ(view->clipSection(), same(sectionId));
  EXPECT_FALSE(view->showTooltip());
  EXPECT_EQ(view->sectionViewGroupId(), same(groupId));
  EXPECT_EQ(view->sampleLineId(), same(lineId));
  EXPECT_TRUE(view->showGeology());
  EXPECT_TRUE(view->overloadStyle());
  EXPECT_EQ(view->sectionStyleId(), same(branch.standards[RvSc::kStyleSectionObject]));
  EXPECT_EQ(view->groundOffset(), 2.25);
  EXPECT_EQ(view->styleId(), same(styleId));
  EXPECT_EQ(view->labelSet().getLabelsArray(), (AcDbObjectIdArray{same(labelId)}));
  // Bands.
  RvDbSectionViewBandSet& bands = view->bandSet();
  EXPECT_EQ(bands.blockName(), u"Штамп");
  EXPECT_TRUE(bands.insertBlock());
  ASSERT_EQ(bands.bandTopCount(), 1);
  ASSERT_EQ(bands.bandBottomCount(), 1);
  const RvRsSectionViewBand* band = bands.bandBottomAt(0);
  EXPECT_EQ(band->type(), RvRsSectionViewBand::kBandSectionSegment);
  EXPECT_EQ(band->location(), RvRsSectionViewBand::kBandBottom);
  EXPECT_EQ(band->gap(), 3.0);
  EXPECT_EQ(band->sectionCode1(), u"Земля");
  EXPECT_EQ(band->description(), u"Уклоны");
  EXPECT_EQ(band->weeding(), 0.5);
  EXPECT_FALSE(band->visibility());
  EXPECT_EQ(band->style(), same(styleId));
  ASSERT_EQ(band->styleSelector().count(), 1);
  EXPECT_EQ(band->styleSelector().at(0).upper, 1.0);
  EXPECT_EQ(band->ownerSectionView(), view.object());
  EXPECT_EQ(bands.bandTopAt(0)->type(), RvRsSectionViewBand::kBandSectionData);
  // Marks.
  RvRsSectionViewAlignmentSet& marks = view->alignmentSet();
  ASSERT_EQ(marks.count(), 2);
  EXPECT_EQ(marks.nextNumber(), 3);
  const RvRsSectionViewAlignment* mark = marks.at(1);
  EXPECT_EQ(mark->number(), 2);
  EXPECT_EQ(mark->name(), u"Трасса 2");
  EXPECT_EQ(mark->description(), u"Путь");
  EXPECT_EQ(mark->profileName(), u"Проект");
  EXPECT_EQ(mark->profileOtherName(), u"Земля");
  EXPECT_EQ(mark->position(), AcGePoint2d(4.0, 101.5));
  EXPECT_EQ(mark->profileOtherElevation(), 99.0);
  EXPECT_FALSE(mark->visibility());
  EXPECT_EQ(mark->alignmentEntityId(), same(alignmentId));
  EXPECT_TRUE(mark->useIntertrack());
  EXPECT_EQ(mark->intertrackNumber(), 1);
  EXPECT_EQ(static_cast<int>(mark->alignmentType()), 3);
  EXPECT_EQ(mark->ownerSectionView(), view.object());
  // Intertracks.
  ASSERT_EQ(view->intertrackSet().count(), 1);
  const RvRsSectionViewIntertrack* dimension = view->intertrackSet().at(0);
  EXPECT_EQ(dimension->number(), 1);
  EXPECT_EQ(dimension->name(), u"Междупутье");
  EXPECT_EQ(dimension->description(), u"Между путями");
  EXPECT_EQ(dimension->dimensionType(), RvSc::kDimensionAboveDatum);
  EXPECT_EQ(dimension->dimensionValue(), 1.5);
  ASSERT_EQ(dimension->count(), 2);
  EXPECT_EQ(dimension->numberAt(0), 2);
  EXPECT_EQ(dimension->at(1), marks.at(0));
  EXPECT_EQ(view->intertrackSet().nextNumber(), 2);
  // Projections.
  ASSERT_EQ(view->projectionSet().count(), 1);
  const RvRsSectionViewProjection* projection = view->projectionSet().at(0);
  EXPECT_EQ(projection->name(), u"Колодец");
  EXPECT_EQ(projection->position(), AcGePoint2d(3.5, 102.25));
  EXPECT_EQ(projection->semanticMaterial(), u"Бетон");
  EXPECT_EQ(projection->semanticDiameter(), 1.0);
  EXPECT_EQ(projection->semanticCount(), 2);
  EXPECT_EQ(projection->semanticNote(), u"Примечание");
  EXPECT_EQ(static_cast<int>(projection->elevationType()), 2);
  EXPECT_EQ(projection->elevationDelta(), 0.1);
  EXPECT_EQ(projection->elevationSurface(), u"Земля");
  EXPECT_EQ(projection->ownerSectionView(), view.object());
  // The section's override record names the view it belongs to.
  AcDbObjectPointer<RvDbCrossSection> section(same(sectionId), AcDb::kForRead);
  EXPECT_TRUE(section->isOverrideContains(backId));
}

// The fields of a record up to the section style set, as every version holds them.
void scWriteViewHead(AcDbDwgFiler* filer, const RvDbSectionView& view, Adesk::UInt32 version,
                     double scaleHorizontal = 4.0) {
  view.RvDbBaseView::dwgOutFields(filer);
  filer->writeUInt32(version);
  filer->writePoint3d(AcGePoint3d(1, 2, 3));
  for (const double value : {-8.0, 9.0, 40.0, 60.0}) filer->writeDouble(value);
  filer->writeBool(false);
  filer->writeBool(true);
  filer->writeDouble(scaleHorizontal);
  filer->writeDouble(8.0);
  filer->writeString(u"Поверхность");
  filer->writeBool(true);
  view.sectionStyleSet().dwgOutFields(filer);
}

// Versions 1 and 2: the tooltip flag and a dropped integer stand where version 3 has the clip section,
// the flag and the group; version 1 ends after the label list, version 2 after the projections.
TEST_F(SectionViewFiling, OlderRecordsReadAsTheirVersionsHoldThem) {
  RvDbSectionView source;
  source.alignmentSet().append(new RvRsSectionViewAlignment(1.0, 2.0));
  for (const Adesk::UInt32 version : {1u, 2u}) {
    SCOPED_TRACE(version);
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    scWriteViewHead(&filer, source, version);
    filer.writeBool(false);
    filer.writeInt32(77);
    filer.writeHardPointerId(AcDbHardPointerId(lineId));
    AcGeDwgIO::outFields(&filer, AcGePoint2dArray{AcGePoint2d(1, 1)});
    AcGeDwgIO::outFields(&filer, AcGePoint2dArray{AcGePoint2d(2, 2)});
    source.bandSet().dwgOutFields(&filer);
    // A label list of version 1: one label record.
    filer.writeUInt32(1);
    filer.writeInt32(1);
    RvRsSectionViewLabel record;
    record.setType(RvSc::kStyleViewLabelGrade);
    record.setEndOE(AcGePoint2d(5, 6));
    record.dwgOutFields(&filer);
    if (version == 2) {
      source.alignmentSet().dwgOutFields(&filer);
      source.intertrackSet().dwgOutFields(&filer);
      source.projectionSet().dwgOutFields(&filer);
    }
    RvDbSectionView read;
    read.setSectionViewGroupId(groupId);
    read.setGroundOffset(5.0);
    ASSERT_EQ(readRecord(read, rvsctest::filedBytes(filer), &db), Acad::eOk);
    EXPECT_EQ(read.position(), AcGePoint3d(1, 2, 3));
    EXPECT_EQ(read.leftOffset(), -8.0);
    EXPECT_EQ(read.maximumElevation(), 60.0);
    EXPECT_FALSE(read.isOffsetDynamic());
    EXPECT_TRUE(read.isElevationDynamic());
    EXPECT_EQ(read.scaleVertical(), 8.0);
    EXPECT_EQ(read.clipSurface(), u"Поверхность");
    EXPECT_TRUE(read.overrideStyleSet());
    EXPECT_FALSE(read.showTooltip());
    EXPECT_EQ(read.sampleLineId(), lineId);
    ASSERT_EQ(read.snapSegmentStarts().length(), 1);
    EXPECT_EQ(read.snapSegmentEnds()[0], AcGePoint2d(2, 2));
    // What the version does not hold has its default: no group, no clip section, no geology shift.
    EXPECT_EQ(read.sectionViewGroupId(), AcDbObjectId::kNull);
    EXPECT_EQ(read.clipSection(), AcDbObjectId::kNull);
    EXPECT_EQ(read.groundOffset(), 0.0);
    EXPECT_EQ(read.alignmentSet().count(), version == 2 ? 1 : 0);
    EXPECT_EQ(read.intertrackSet().count(), 0);
    // The older label list holds records, no ids; the records answer to the view.
    EXPECT_EQ(read.labelSet().count(), 0);
    ASSERT_EQ(read.labelSet().countOld(), 1);
    EXPECT_EQ(read.labelSet().atOld(0)->type(), RvSc::kStyleViewLabelGrade);
    EXPECT_EQ(read.labelSet().atOld(0)->endOE(), AcGePoint2d(5, 6));
    EXPECT_EQ(read.labelSet().atOld(0)->ownerDbObject(), &read);
  }
}

// A scale of 0 read from a file is kept, but nothing divides by it: the offset of a drawing point and
// the scale's ratio in the title have no value.
TEST_F(SectionViewFiling, AZeroScaleFromAFileGivesNoValues) {
  RvDbSectionView source;
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
  scWriteViewHead(&filer, source, 1, 0.0);
  filer.writeBool(true);
  filer.writeInt32(0);
  filer.writeHardPointerId(AcDbHardPointerId(lineId));
  AcGeDwgIO::outFields(&filer, AcGePoint2dArray());
  AcGeDwgIO::outFields(&filer, AcGePoint2dArray());
  source.bandSet().dwgOutFields(&filer);
  source.labelSet().dwgOutFields(&filer);
  RvDbSectionView read;
  ASSERT_EQ(readRecord(read, rvsctest::filedBytes(filer), &db), Acad::eOk);
  EXPECT_EQ(read.scaleHorizontal(), 0.0);
  const AcGePoint2d back = read.transToOfEl(AcGePoint3d(10, 10, 0));
  EXPECT_EQ(back.x, -1e20);
  EXPECT_NEAR(back.y, 40 + (10 - 2) / 8.0, 1e-12);
  RvDbSectionViewStyle style;
  style.layout_data->view = &read;
  RvStFeatureData data;
  style.connectToTitleData(data);
  // As the style's draw binds them to its draw state.
  const RvStLayoutBinding bound(data, *style.layout_data);
  COleVariant value;
  EXPECT_EQ(data.getValue(u"Масштаб горизонтальный", value, nullptr), 0);
  EXPECT_NE(data.getValue(u"Масштаб вертикальный", value, nullptr), 0);
  EXPECT_EQ(value.lVal, 125);
}

// A record newer than its reader knows is refused with 301 and changes nothing.
TEST_F(SectionViewFiling, NewerRecordsAreRefused) {
  RvDbSectionView view;
  const auto newer = [&](const auto& write) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    write(&filer);
    return rvsctest::filedBytes(filer);
  };
  const std::string viewBytes = newer([&](AcDbDwgFiler* filer) {
    view.RvDbBaseView::dwgOutFields(filer);
    filer->writeUInt32(RvDbSectionView::kCurrentVersionNumber + 1);
  });
  RvDbSectionView read;
  ASSERT_TRUE(read.setScale(3, 3));
  EXPECT_EQ(readRecord(read, viewBytes, &db), Acad::eMakeMeProxy);
  EXPECT_EQ(static_cast<int>(Acad::eMakeMeProxy), 301);
  EXPECT_EQ(read.scaleHorizontal(), 3.0);
  const auto version = [&](Adesk::UInt32 v) { return newer([&](AcDbDwgFiler* filer) { filer->writeUInt32(v); }); };
  RvRsSectionViewLabelSet labels;
  EXPECT_EQ(readRecord(labels, version(3), &db), Acad::eMakeMeProxy);
  RvRsSectionViewAlignmentSet marks;
  EXPECT_EQ(readRecord(marks, version(2), &db), Acad::eMakeMeProxy);
  RvRsSectionViewAlignment mark;
  EXPECT_EQ(readRecord(mark, version(2), &db), Acad::eMakeMeProxy);
  RvRsSectionViewIntertrackSet dimensions;
  EXPECT_EQ(readRecord(dimensions, version(2), &db), Acad::eMakeMeProxy);
  RvRsSectionViewIntertrack dimension;
  EXPECT_EQ(readRecord(dimension, version(2), &db), Acad::eMakeMeProxy);
  RvRsSectionViewProjectionSet projections;
  EXPECT_EQ(readRecord(projections, version(2), &db), Acad::eMakeMeProxy);
  RvRsSectionViewProjection projection;
  EXPECT_EQ(readRecord(projection, version(3), &db), Acad::eMakeMeProxy);
  RvRsSectionViewBand band;
  EXPECT_EQ(readRecord(band, version(3), &db), Acad::eMakeMeProxy);
  RvDbSectionViewBandSet bands;
  const std::string bandBytes = newer([&](AcDbDwgFiler* filer) {
    bands.RvDbLabelSet::dwgOutFields(filer);
    filer->writeUInt32(2);
  });
  EXPECT_EQ(readRecord(bands, bandBytes, &db), Acad::eMakeMeProxy);
}

// A version-1 band has no style selector: the one it has stays; a version-1 projection has no names
// of its object; duplicate names read into one set are made unique.
TEST_F(SectionViewFiling, OlderRecordsOfTheSets) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
  filer.writeUInt32(1);
  filer.writeUInt8(1);
  filer.writeUInt8(RvRsSectionViewBand::kBandSectionSegment);
  filer.writeBool(true);
  filer.writeHardPointerId(AcDbHardPointerId());
  filer.writeString(u"Полоса");
  filer.writeDouble(2.0);
  filer.writeString(u"А");
  filer.writeString(u"Б");
  filer.writeDouble(0.25);
  RvRsSectionViewBand band;
  band.styleSelector().append(0, 1, AcDbObjectId::kNull);
  ASSERT_EQ(readRecord(band, rvsctest::filedBytes(filer), &db), Acad::eOk);
  EXPECT_EQ(band.type(), RvRsSectionViewBand::kBandSectionSegment);
  EXPECT_EQ(band.sectionCode2(), u"Б");
  EXPECT_EQ(band.weeding(), 0.25);
  EXPECT_EQ(band.styleSelector().count(), 1);

  AcDbBinaryDwgFiler projectionFiler(AcDb::kFileFiler, &db);
  projectionFiler.writeUInt32(1);
  projectionFiler.writeString(u"Опора");
  projectionFiler.writeString(u"Описание");
  projectionFiler.writeDouble(1.0);
  projectionFiler.writeDouble(2.0);
  projectionFiler.writeBool(false);
  projectionFiler.writeHardPointerId(AcDbHardPointerId());
  projectionFiler.writeInt32(RvSt::kProjectionNet);
  projectionFiler.writeString(u"Сталь");
  projectionFiler.writeDouble(0.5);
  projectionFiler.writeInt32(3);
  projectionFiler.writeString(u"");
  projectionFiler.writeInt32(0);
  projectionFiler.writeDouble(0.2);
  projectionFiler.writeString(u"Рельеф");
  projectionFiler.writeSoftPointerId(AcDbSoftPointerId(lineId));
  RvRsSectionViewProjection projection;
  ASSERT_EQ(readRecord(projection, rvsctest::filedBytes(projectionFiler), &db), Acad::eOk);
  EXPECT_EQ(projection.name(), u"Опора");
  EXPECT_EQ(projection.objectType(), RvSt::kProjectionNet);
  EXPECT_EQ(projection.semanticCount(), 3);
  EXPECT_EQ(projection.elevationSurface(), u"Рельеф");
  EXPECT_EQ(projection.projectionEntityId(), lineId);
  EXPECT_EQ(projection.objectName(), u"");
  EXPECT_EQ(projection.objectLayerName(), u"");
  EXPECT_FALSE(projection.visibility());

  RvRsSectionViewProjectionSet set;
  AcDbBinaryDwgFiler twice(AcDb::kFileFiler, &db);
  twice.writeUInt32(1);
  twice.writeInt32(2);
  projection.dwgOutFields(&twice);
  projection.dwgOutFields(&twice);
  ASSERT_EQ(readRecord(set, rvsctest::filedBytes(twice), &db), Acad::eOk);
  ASSERT_EQ(set.count(), 2);
  EXPECT_EQ(set.at(0)->name(), u"Опора");
  EXPECT_EQ(set.at(1)->name(), u"Опора (1)");
}

}  // namespace
