// A cross section among the objects it links: made from its source at a sample line, registered with
// the line and given an override per view, the overrides and what applies in a view, the black section
// of the same line, and the erasure from and back into the line's list.
#include "../SectionTestSupport.h"
#include "RvDbSectionStyleSection.h"
#include "RvScExports.h"
#include "RvScStyleManager.h"
#include "dbobjptr.h"
#include "geplane.h"

namespace {

using rvsctest::SectionDrawingTest;

class CrossSectionLinks : public SectionDrawingTest {
protected:
  void SetUp() override {
    SectionDrawingTest::SetUp();
    branch = rvsctest::addStyleBranch(db);
    rvsctest::addAlignmentWithRoot(db, rvsctest::straightPlan(), &rootId);
    lineId = rvsctest::addLine(db, rootId, 50.0);
    groundId = rvsctest::addSource(db, u"Земля", RvSc::kSourceReliefSurface, rootId);
    designId = rvsctest::addSource(db, u"Проект", RvSc::kSourceDesignSection, rootId);
  }
  AcDbObjectId addView(const CString& name) { return rvsctest::addView(db, lineId, name); }
  rvsctest::StyleBranch branch;
  AcDbObjectId rootId, lineId, groundId, designId;
};

// The source constructor takes the source's identity and display defaults and a copy of its label set;
// a manual source's sections are not dynamic.
TEST_F(CrossSectionLinks, ASectionOfASourceTakesItsDefaults) {
  const AcDbObjectId layer = rvsctest::lockedLayer(db, u"Сечения", false);
  {
    AcDbObjectPointer<RvDbCrossSectionSource> source(groundId, AcDb::kForWrite);
    source->setNumber(4);
    source->setSourceNumber(6);
    source->setSectionShowTooltip(false);
    source->setSectionStyle(branch.standards[31]);
    source->setSectionLabelSet(branch.standards[51]);
  }
  AcDbObjectPointer<RvDbCrossSectionSource> source(groundId, AcDb::kForRead);
  RvDbCrossSection section(source.object(), lineId, layer);
  EXPECT_EQ(section.name(), u"Земля");
  EXPECT_EQ(section.number(), 4);
  EXPECT_EQ(section.sourceNumber(), 6);
  EXPECT_EQ(section.sourceId(), groundId);
  EXPECT_EQ(section.sampleLineId(), lineId);
  EXPECT_EQ(section.layerId(), layer);
  EXPECT_FALSE(section.showTooltip());
  EXPECT_TRUE(section.isDinamicMode());
  EXPECT_EQ(section.styleId(), branch.standards[31]);
  EXPECT_EQ(section.sectionNumber(), -1);
  EXPECT_EQ(section.pointCount(), 0);
  EXPECT_EQ(section.overrideCount(), 0);
  ASSERT_EQ(section.labelSet().count(), 2);
  EXPECT_EQ(section.labelSet().at(0)->ownerDbObject(), &section);
  EXPECT_EQ(section.labelSet().at(0)->styleId(), branch.standards[52]);
  EXPECT_EQ(section.objectTypeName(), u"Сечение");
  EXPECT_EQ(section.sourceType(), RvSc::kSourceReliefSurface);
  source.close();
  const AcDbObjectId manual = rvsctest::addSource(db, u"Вручную", RvSc::kSourceManual, rootId);
  AcDbObjectPointer<RvDbCrossSectionSource> hand(manual, AcDb::kForRead);
  RvDbCrossSection drawn(hand.object(), lineId, layer);
  EXPECT_FALSE(drawn.isDinamicMode());
  EXPECT_EQ(drawn.labelSet().count(), 0);
}

// Registered, the section is listed in the line and has one override per view: drawn, with the default
// section style and the default labels. A view with a record keeps it.
TEST_F(CrossSectionLinks, UpdateReferencesGivesEveryViewAnOverride) {
  const AcDbObjectId first = addView(u"О1"), second = addView(u"О2");
  rvscSetLineRactorActive(false);
  const AcDbObjectId sectionId = rvsctest::addSection(db, groundId, lineId, {AcGePoint2d(0, 1)});
  EXPECT_FALSE(rvscIsLineRactorActive());
  rvscSetLineRactorActive(true);
  AcDbObjectPointer<RvDbCrossSection> section(sectionId, AcDb::kForWrite);
  ASSERT_EQ(section->overrideCount(), 2);
  const RvRsCrossSectionOverride* record = section->override(second);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->sourceObjectId(), second);
  EXPECT_TRUE(record->drawSection());
  EXPECT_FALSE(record->overrideStyle());
  EXPECT_EQ(record->styleId(), branch.standards[31]);
  ASSERT_EQ(record->labelSet().count(), 2);
  EXPECT_EQ(record->labelSet().at(1)->generatorType(), RvRsCrossSectionGenerator::kSegments);
  EXPECT_EQ(record->labelSet().at(1)->ownerDbObject(), section.object());
  EXPECT_EQ(section->overrideAppend(first), nullptr);
  auto* duplicate = new RvRsCrossSectionOverride(first);
  EXPECT_FALSE(section->overrideAppend(duplicate));
  delete duplicate;
  EXPECT_TRUE(section->updateReferences());
  EXPECT_EQ(section->overrideCount(), 2);
  section.close();
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
  EXPECT_EQ(line->sectionAtSource(groundId), sectionId);
}

TEST_F(CrossSectionLinks, WhatAppliesInAView) {
  const AcDbObjectId view = addView(u"О"), other = addView(u"Без");
  const AcDbObjectId sectionId = rvsctest::addSection(db, groundId, lineId);
  AcDbObjectPointer<RvDbCrossSection> section(sectionId, AcDb::kForWrite);
  section->overrideRemoveAt(other);
  EXPECT_EQ(section->overrideCount(), 1);
  section->overrideRemoveAt(other);
  EXPECT_TRUE(section->overrideDrawSection(other));
  EXPECT_EQ(section->overrideAt(1), nullptr);
  EXPECT_EQ(section->overrideAt(-1), nullptr);
  RvRsCrossSectionOverride* record = section->overrideAt(0);
  ASSERT_NE(record, nullptr);
  record->setDrawSection(false);
  EXPECT_FALSE(section->overrideDrawSection(view));
  // The section's own style until the record overrides it.
  section->setStyleId(branch.standards[15]);
  EXPECT_EQ(section->overrideStyleId(view), branch.standards[15]);
  record->setOverrideStyle(true);
  EXPECT_EQ(section->overrideStyleId(view), branch.standards[31]);
  RvDbSectionStyleSection* style = section->overrideStyle(view);
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->objectId(), branch.standards[31]);
  style->close();
  // Without a stored style the record gives the standard section style of its drawing.
  record->setStyleId(AcDbObjectId::kNull);
  EXPECT_EQ(record->styleId(), branch.standards[31]);
  EXPECT_EQ(RvRsCrossSectionOverride(view).styleId(), AcDbObjectId::kNull);
  EXPECT_EQ(&section->overrideLabelSet(view), &section->labelSet());
  record->setOverrideLabelSet(true);
  EXPECT_EQ(&section->overrideLabelSet(view), &record->labelSet());
  // The section's own style opens only as a section style.
  EXPECT_EQ(section->style(), nullptr);
  section->setStyleId(branch.standards[31]);
  RvDbSectionStyleSection* own = section->style();
  ASSERT_NE(own, nullptr);
  own->close();
  // A record's style that does not open as a section style gives the section's own.
  record->setStyleId(branch.standards[15]);
  RvDbSectionStyleSection* fallback = section->overrideStyle(view);
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->objectId(), branch.standards[31]);
  fallback->close();
  section->overrideRemoveAll();
  EXPECT_EQ(section->overrideCount(), 0);
}

// The black section is the section of the same line whose source the own source names (case ignored).
TEST_F(CrossSectionLinks, TheBlackSectionIsFoundByItsSourceName) {
  const AcDbObjectId ground = rvsctest::addSection(db, groundId, lineId, {AcGePoint2d(0, 1)});
  const AcDbObjectId design = rvsctest::addSection(db, designId, lineId, {AcGePoint2d(0, 2)});
  {
    AcDbObjectPointer<RvDbCrossSection> section(design, AcDb::kForRead);
    EXPECT_EQ(section->blackSection(AcDb::kForRead), nullptr);
  }
  {
    AcDbObjectPointer<RvDbCrossSectionSource> source(designId, AcDb::kForWrite);
    source->setBlackSourceName(u"ЗЕМЛЯ");
  }
  AcDbObjectPointer<RvDbCrossSection> section(design, AcDb::kForRead);
  RvDbCrossSection* black = section->blackSection(AcDb::kForRead);
  ASSERT_NE(black, nullptr);
  EXPECT_EQ(black->objectId(), ground);
  black->close();
  EXPECT_EQ(section->sampleLineNumber(), -1);
  EXPECT_DOUBLE_EQ(section->station(), 50.0);
  {
    AcDbObjectPointer<RvDbCrossSectionSource> source(designId, AcDb::kForWrite);
    source->setBlackSourceName(u"Нет такого");
  }
  EXPECT_EQ(section->blackSection(AcDb::kForRead), nullptr);
}

// Objects that do not open: the own name, kind 0, -1 and -1e20.
TEST_F(CrossSectionLinks, UnlinkedSectionsGiveNeutralAnswers) {
  RvDbCrossSection section;
  section.setName(u"Сам");
  EXPECT_EQ(section.name(), u"Сам");
  EXPECT_EQ(section.sourceType(), RvSc::kSourceManual);
  EXPECT_EQ(section.sampleLineNumber(), -1);
  EXPECT_EQ(section.station(), -1e20);
  EXPECT_EQ(section.sampleLine(AcDb::kForRead), nullptr);
  EXPECT_EQ(section.source(AcDb::kForRead), nullptr);
  EXPECT_EQ(section.blackSection(AcDb::kForRead), nullptr);
  EXPECT_FALSE(section.updateReferences());
  EXPECT_TRUE(section.isDinamicMode());
  EXPECT_TRUE(section.showTooltip());
  EXPECT_TRUE(section.isPlanar());
  AcGePlane plane;
  AcDb::Planarity planarity;
  EXPECT_EQ(section.getPlane(plane, planarity), Acad::eNotApplicable);
  CLSID id{};
  ASSERT_EQ(section.subGetClassID(&id), Acad::eOk);
  EXPECT_EQ(id.Data1, 0x3D10B1E0u);
  EXPECT_FALSE(RvDbCrossSection::eraseEnable());
  RvDbCrossSection::setEraseEnable(true);
  EXPECT_TRUE(RvDbCrossSection::eraseEnable());
  RvDbCrossSection::resetEraseEnable();
  EXPECT_FALSE(RvDbCrossSection::eraseEnable());
}

// Erased directly, the section leaves its line's list; unerased, it is listed again (once).
TEST_F(CrossSectionLinks, ADirectEraseAndUneraseKeepTheLineListTrue) {
  const AcDbObjectId sectionId = rvsctest::addSection(db, groundId, lineId);
  auto listed = [&] {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
    return line->sectionCount();
  };
  {
    AcDbObjectPointer<RvDbCrossSection> section(sectionId, AcDb::kForWrite);
    ASSERT_EQ(section->erase(), Acad::eOk);
  }
  EXPECT_EQ(listed(), 0);
  EXPECT_TRUE(rvscIsLineRactorActive());
  {
    AcDbObjectPointer<RvDbCrossSection> section(sectionId, AcDb::kForWrite, true);
    ASSERT_EQ(section->erase(false), Acad::eOk);
  }
  EXPECT_EQ(listed(), 1);
  // Erased with its line, it keeps its place.
  {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
    ASSERT_EQ(line->erase(), Acad::eOk);
  }
  EXPECT_TRUE(rvsctest::isErased(sectionId));
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead, true);
  EXPECT_EQ(line->sectionAt(0), sectionId);
}

// A copy holds copies of the points and overrides, owned by the copy, in the same order.
TEST_F(CrossSectionLinks, ACopyOwnsCopiesOfItsRecords) {
  addView(u"О");
  const AcDbObjectId sectionId = rvsctest::addSection(db, groundId, lineId, {AcGePoint2d(5, 1), AcGePoint2d(5, 2)});
  AcDbObjectPointer<RvDbCrossSection> section(sectionId, AcDb::kForWrite);
  section->pointAt(0)->setCode(u"К");
  section->setSectionNumber(3);
  std::unique_ptr<RvDbCrossSection> copy(static_cast<RvDbCrossSection*>(section->clone()));
  ASSERT_EQ(copy->pointCount(), 2);
  EXPECT_EQ(copy->pointAt(0)->code(), u"К");
  EXPECT_EQ(copy->pointAt(1)->elevation(), 2.0);
  EXPECT_EQ(copy->pointAt(0)->ownerDbObject(), copy.get());
  ASSERT_EQ(copy->overrideCount(), 1);
  EXPECT_EQ(copy->overrideAt(0)->ownerDbObject(), copy.get());
  EXPECT_EQ(copy->overrideAt(0)->labelSet().at(0)->ownerDbObject(), copy.get());
  EXPECT_EQ(copy->labelSet().ownerDbObject(), copy.get());
  EXPECT_EQ(copy->sectionNumber(), 3);
  EXPECT_EQ(copy->sampleLineId(), lineId);
  EXPECT_EQ(copy->sourceId(), groundId);
}

}  // namespace
