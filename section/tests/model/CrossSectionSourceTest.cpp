// Section sources: their defaults, the defaults of each kind from the section settings, the takeover of
// an older section's surface entry, their registration in the root, the walk over their sections, the
// erasure cascade with its refusal on locked layers, and their records.
#include "../SectionTestSupport.h"
#include "RvDbCrossSectionLabelSet.h"
#include "RvDbSectionStyleSection.h"
#include "RvDbSettingsSection.h"
#include "RvRsSectionSurface.h"
#include "RvScExports.h"
#include "dbobjptr.h"

namespace {

using rvsctest::SectionDrawingTest;

TEST(CrossSectionSource, ANewSourceHasItsDefaults) {
  RvDbCrossSectionSource source;
  EXPECT_EQ(source.name(), u"Сечение");
  EXPECT_EQ(source.sourceNumber(), -1);
  EXPECT_EQ(source.sourceType(), RvSc::kSourceManual);
  EXPECT_TRUE(source.sectionsId().isNull());
  EXPECT_TRUE(source.linkCodes().isEmpty());
  EXPECT_TRUE(source.isAddThisAlignPoint());
  EXPECT_TRUE(source.isMarkPointType());
  EXPECT_EQ(source.precitionElevation(), 2);
  EXPECT_EQ(source.cleanupGradeValue(), 0.1);
  EXPECT_EQ(source.cleanupOffsetValue(), 0.5);
  EXPECT_FALSE(source.autoUpdate());
  EXPECT_FALSE(source.sectionShowTooltip());
  EXPECT_EQ(source.outBorderMode(), 0);
  EXPECT_EQ(source.objectTypeName(), u"Источник сечения");
  // The mode and the precision are kept in 8 bits.
  source.setOutBorderMode(0x102, 3.5);
  EXPECT_EQ(source.outBorderMode(), 2);
  EXPECT_EQ(source.outBorderElevation(), 3.5);
  source.setRoundElevation(true, static_cast<RvSt::PrecisionType>(0x104));
  EXPECT_EQ(source.precitionElevation(), 4);
  EXPECT_TRUE(source.isRoundElevation());
}

// The entry's values become the source's; style, label set, layer, tooltip, clean-up and black source
// stay.
TEST(CrossSectionSource, AnOlderSurfaceEntryIsTakenOver) {
  RvRsSectionSurface surface;
  surface.setName(u"Рельеф");
  surface.setCreatedObjectType(RvSc::kSourceReliefSurface);
  surface.setAutoUpdate(true);
  surface.setUpdateOnlyInterpolation(false);
  surface.setReliefSurfaceName(u"Поверхность");
  surface.setIsAddThisAlignPoint(false);
  surface.setIsMarkPointType(false);
  surface.setOutBorderMode(1, -2.0);
  surface.setRoundElevation(true, 3);
  surface.setLinkCodes(AcArray<CString>{u"Верх", u"Низ"});
  RvDbCrossSectionSource source;
  source.setSectionLayer(u"Слой");
  source.setCleanupGradeValue(0.3);
  source.setBlackSourceName(u"Земля");
  source.setCorridorSurfaceAdditionalCondition(5);
  source.setFromOldSurface(&surface);
  EXPECT_EQ(source.name(), u"Рельеф");
  EXPECT_EQ(source.sourceType(), RvSc::kSourceReliefSurface);
  EXPECT_TRUE(source.autoUpdate());
  EXPECT_FALSE(source.updateOnlyInterpolation());
  EXPECT_EQ(source.reliefSurfaceName(), u"Поверхность");
  EXPECT_FALSE(source.isAddThisAlignPoint());
  EXPECT_FALSE(source.isMarkPointType());
  EXPECT_EQ(source.outBorderMode(), 1);
  EXPECT_EQ(source.outBorderElevation(), -2.0);
  EXPECT_TRUE(source.isRoundElevation());
  EXPECT_EQ(source.precitionElevation(), 3);
  AcArray<CString> codes;
  source.getLinkCodeArray(codes);
  EXPECT_EQ(codes, (AcArray<CString>{u"Верх", u"Низ"}));
  EXPECT_EQ(source.corridorSurfaceAdditionalCondition(), 0);
  EXPECT_EQ(source.sectionLayer(), u"Слой");
  EXPECT_EQ(source.cleanupGradeValue(), 0.3);
  EXPECT_EQ(source.blackSourceName(), u"Земля");
}

class CrossSectionSourceInDrawing : public SectionDrawingTest {
protected:
  void SetUp() override {
    SectionDrawingTest::SetUp();
    branch = rvsctest::addStyleBranch(db);
    rvsctest::addAlignmentWithRoot(db, rvsctest::straightPlan(), &rootId);
    // Values of the settings that differ from the source's own defaults, to see which are taken: the
    // styles and label sets other objects of their classes than the standard ones.
    const auto added = [this](AcDbObject* object) {
      AcDbObjectId id;
      EXPECT_EQ(db.addAcDbObject(id, object), Acad::eOk);
      object->close();
      return id;
    };
    reliefStyle = added(new RvDbSectionStyleSection);
    reliefLabels = added(new RvDbCrossSectionLabelSet);
    designStyle = added(new RvDbSectionStyleSection);
    designLabels = added(new RvDbCrossSectionLabelSet);
    AcDbObjectPointer<RvDbSettingsSection> settings(branch.settings, AcDb::kForWrite);
    settings->setSourceManual_ShowTooltip(0);
    settings->setSourceRelief_Style(reliefStyle);
    settings->setSourceRelief_LabelSet(reliefLabels);
    settings->setSourceRelief_AutoUpdate(1);
    settings->setSourceRedSection_Style(designStyle);
    settings->setSourceRedSection_LabelSet(designLabels);
    settings->setSourceRedSection_ShowTooltip(0);
    settings->setSourceRedSection_AutoUpdate(1);
    settings->setSourceRedSection_AdditionalCondition(9);
    settings->setSourceRelief_AddThisAlignPoint(0);
    settings->setSourceRelief_MarkPointType(1);
    settings->setSourceRelief_OutBorderMode(0x103);
    settings->setSourceRelief_OutBorderElevation(7.5);
    settings->setSourceRelief_CleanupByGrade(1);
    settings->setSourceRelief_CleanupByOffset(1);
    settings->setSourceRelief_CleanupGradeValue(0.25);
    settings->setSourceRelief_CleanupOffsetValue(0.75);
    settings->setSourceRelief_RoundElevation(1);
    settings->setSourceRelief_PrecitionElevation(3);
    settings->setSourceRelief_UpdateOnlyInterpolation(1);
  }
  rvsctest::StyleBranch branch;
  AcDbObjectId rootId;
  AcDbObjectId reliefStyle, reliefLabels, designStyle, designLabels;
};

// Each kind takes its layer, style, label set, tooltip and update switch; every kind the computation's
// values of the relief settings and the corridor's condition; an unknown kind only those.
TEST_F(CrossSectionSourceInDrawing, EachKindTakesItsDefaultsFromTheSettings) {
  const struct {
    int kind;
    const ACHAR* layer;
    AcDbObjectId style, labelSet;
    bool tooltip, autoUpdate;
  } kinds[] = {
      {0, u"Т_СЕЧЕНИЕ", branch.standards[31], branch.standards[51], false, false},
      {1, u"СЕЧЕНИЕ_ПО_РЕЛЬЕФУ", reliefStyle, reliefLabels, true, true},
      {2, u"СЕЧЕНИЕ_ПО_КОРИДОРУ", designStyle, designLabels, false, true},
      {5, u"Свой", AcDbObjectId::kNull, AcDbObjectId::kNull, false, true},
  };
  for (const auto& c : kinds) {
    SCOPED_TRACE(c.kind);
    RvDbCrossSectionSource source;
    source.setName(u"Имя");
    source.setSectionLayer(u"Свой");
    source.setAutoUpdate(true);
    source.createDefault(static_cast<RvSc::SectionSourceType>(c.kind));
    EXPECT_EQ(source.sourceType(), c.kind);
    EXPECT_EQ(source.name(), u"Имя");
    EXPECT_EQ(source.sectionLayer(), c.layer);
    EXPECT_EQ(source.sectionStyle(), c.style);
    EXPECT_EQ(source.sectionLabelSet(), c.labelSet);
    EXPECT_EQ(source.sectionShowTooltip(), c.tooltip);
    EXPECT_EQ(source.autoUpdate(), c.autoUpdate);
    EXPECT_FALSE(source.isAddThisAlignPoint());
    EXPECT_TRUE(source.isMarkPointType());
    EXPECT_EQ(source.outBorderMode(), 3);
    EXPECT_EQ(source.outBorderElevation(), 7.5);
    EXPECT_TRUE(source.isCleanupByGrade());
    EXPECT_TRUE(source.isCleanupByOffset());
    EXPECT_EQ(source.cleanupGradeValue(), 0.25);
    EXPECT_EQ(source.cleanupOffsetValue(), 0.75);
    EXPECT_TRUE(source.isRoundElevation());
    EXPECT_EQ(source.precitionElevation(), 3);
    EXPECT_TRUE(source.updateOnlyInterpolation());
    EXPECT_EQ(source.corridorSurfaceAdditionalCondition(), 9);
  }
  // Without a settings object only the kind changes.
  AcDbDatabase bare;
  acdbHostApplicationServices()->setWorkingDatabase(&bare);
  RvDbCrossSectionSource source;
  source.createDefault(RvSc::kSourceDesignSection);
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  EXPECT_EQ(source.sourceType(), RvSc::kSourceDesignSection);
  EXPECT_EQ(source.sectionLayer(), u"");
  EXPECT_TRUE(source.isAddThisAlignPoint());
}

// Registered in its root (once); a root that does not open answers false.
TEST_F(CrossSectionSourceInDrawing, UpdateReferencesListsTheSourceInItsRoot) {
  const AcDbObjectId sourceId = rvsctest::addSource(db, u"Земля", RvSc::kSourceReliefSurface);
  AcDbObjectPointer<RvDbCrossSectionSource> source(sourceId, AcDb::kForWrite);
  EXPECT_FALSE(source->updateReferences());
  source->setSectionsId(rootId);
  EXPECT_TRUE(source->updateReferences());
  EXPECT_TRUE(source->updateReferences());
  {
    AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForWrite);
    EXPECT_EQ(root->sourceCount(), 1);
    EXPECT_TRUE(source->updateReferences(root.object()));
    EXPECT_EQ(root->sourceCount(), 1);
  }
  RvDbSections* opened = source->sections(AcDb::kForRead);
  ASSERT_NE(opened, nullptr);
  opened->close();
  source->setSectionsId(rvsctest::addGroup(db, u"Не корень"));
  EXPECT_EQ(source->sections(AcDb::kForRead), nullptr);
  EXPECT_FALSE(source->updateReferences());
}

class CrossSectionSourceSections : public CrossSectionSourceInDrawing {
protected:
  void SetUp() override {
    CrossSectionSourceInDrawing::SetUp();
    sourceId = rvsctest::addSource(db, u"Земля", RvSc::kSourceReliefSurface, rootId);
    otherId = rvsctest::addSource(db, u"Проект", RvSc::kSourceDesignSection, rootId);
    // Lines at stations 80, 20 and 50; the one at 50 has no section of the source.
    for (double station : {80.0, 20.0, 50.0}) lines.append(rvsctest::addLine(db, rootId, station));
    sections.append(rvsctest::addSection(db, sourceId, lines[0], {AcGePoint2d(0, 1)}));
    sections.append(rvsctest::addSection(db, sourceId, lines[1], {AcGePoint2d(0, 2)}));
    other = rvsctest::addSection(db, otherId, lines[2], {AcGePoint2d(0, 3)});
  }
  AcDbObjectId sourceId, otherId, other;
  AcDbObjectIdArray lines, sections;
};

TEST_F(CrossSectionSourceSections, TheSectionsOfTheSourceOnTheRootsLines) {
  AcDbObjectPointer<RvDbCrossSectionSource> source(sourceId, AcDb::kForRead);
  AcDbObjectIdArray ids{other};
  ASSERT_TRUE(source->getSectionObjectIdArray(ids, true));
  EXPECT_EQ(ids, (AcDbObjectIdArray{sections[1], sections[0]}));
  source.close();
  const AcDbObjectId lonely = rvsctest::addSource(db, u"Пусто", RvSc::kSourceManual, rootId);
  AcDbObjectPointer<RvDbCrossSectionSource> empty(lonely, AcDb::kForRead);
  EXPECT_FALSE(empty->getSectionObjectIdArray(ids, false));
  EXPECT_TRUE(ids.isEmpty());
}

// Erased directly, the source leaves the root and erases its section on every line (with the section
// switch off); unerased, it is listed again and its sections come back.
TEST_F(CrossSectionSourceSections, ErasingASourceErasesItsSectionsAndUnerasingRestoresThem) {
  rvscSetSectionRactorActive(true);
  {
    AcDbObjectPointer<RvDbCrossSectionSource> source(sourceId, AcDb::kForWrite);
    ASSERT_EQ(source->erase(), Acad::eOk);
  }
  EXPECT_TRUE(rvscIsSectionRactorActive());
  for (const AcDbObjectId& id : sections) EXPECT_TRUE(rvsctest::isErased(id));
  EXPECT_FALSE(rvsctest::isErased(other));
  {
    AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForRead);
    EXPECT_EQ(root->sourceCount(), 1);
  }
  {
    AcDbObjectPointer<RvDbCrossSectionSource> source(sourceId, AcDb::kForWrite, true);
    ASSERT_EQ(source->erase(false), Acad::eOk);
  }
  for (const AcDbObjectId& id : sections) EXPECT_FALSE(rvsctest::isErased(id));
  AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForRead);
  EXPECT_EQ(root->sourceCount(), 2);
  EXPECT_EQ(root->sourceAt(1), sourceId);
  AcDbObjectPointer<RvDbSampleLine> line(lines[0], AcDb::kForRead);
  EXPECT_EQ(line->sectionAtSource(sourceId), sections[0]);
}

// A section on a locked layer refuses the erasure with 87 and nothing changes.
TEST_F(CrossSectionSourceSections, ASectionOnALockedLayerRefusesTheErasure) {
  const AcDbObjectId layer = rvsctest::lockedLayer(db, u"Заперт");
  {
    AcDbObjectPointer<RvDbCrossSection> section(sections[1], AcDb::kForWrite);
    ASSERT_EQ(section->setLayer(layer), Acad::eOk);
  }
  AcDbObjectPointer<RvDbCrossSectionSource> source(sourceId, AcDb::kForWrite);
  EXPECT_TRUE(source->isChildObjectsOnLockedLayer());
  EXPECT_EQ(source->erase(), Acad::eOnLockedLayer);
  EXPECT_FALSE(source->isErased());
  source.close();
  for (const AcDbObjectId& id : sections) EXPECT_FALSE(rvsctest::isErased(id));
  AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForRead);
  EXPECT_EQ(root->sourceCount(), 2);
}

TEST_F(CrossSectionSourceSections, ProjectMembershipIsPassedToTheSections) {
  {
    AcDbObjectPointer<RvDbCrossSectionSource> source(sourceId, AcDb::kForWrite);
    source->setErasedFromProject(true, false);
  }
  auto fromProject = [](const AcDbObjectId& id) {
    AcDbObjectPointer<RvDbStyleEntity> entity(id, AcDb::kForRead);
    return entity->isErasedFromProject();
  };
  EXPECT_TRUE(fromProject(sourceId));
  EXPECT_FALSE(fromProject(sections[0]));
  {
    AcDbObjectPointer<RvDbCrossSectionSource> source(sourceId, AcDb::kForWrite);
    source->setErasedFromProject(true, true);
  }
  for (const AcDbObjectId& id : sections) EXPECT_TRUE(fromProject(id));
  EXPECT_FALSE(fromProject(other));
}

// Saved and reopened, every field is back; the name is filed by the base and in the source's block.
TEST_F(CrossSectionSourceSections, ASourceSurvivesReopening) {
  {
    AcDbObjectPointer<RvDbCrossSectionSource> source(sourceId, AcDb::kForWrite);
    source->setSourceNumber(12);
    source->setAutoUpdate(true);
    source->setReliefSurfaceName(u"Рельеф");
    source->setUpdateOnlyInterpolation(true);
    source->setIsAddThisAlignPoint(false);
    source->setIsMarkPointType(false);
    source->setOutBorderMode(2, -4.25);
    source->setRoundElevation(true, static_cast<RvSt::PrecisionType>(1));
    source->setLinkCodeArray(AcArray<CString>{u"А", u"Б"});
    source->setCorridorSurfaceAdditionalCondition(3);
    source->setSectionStyle(branch.standards[31]);
    source->setSectionLabelSet(branch.standards[51]);
    source->setSectionLayer(u"Сечения");
    source->setIsCleanupByGrade(true);
    source->setIsCleanupByOffset(true);
    source->setCleanupGradeValue(0.2);
    source->setCleanupOffsetValue(0.7);
    source->setBlackSourceName(u"Проект");
    source->setSectionShowTooltip(true);
  }
  AcDbDatabase back(false, true);
  const AcDbObjectId backId = rvsctest::saveAndReopen(db, back, sourceId);
  AcDbObjectPointer<RvDbCrossSectionSource> source(backId, AcDb::kForRead);
  ASSERT_EQ(source.openStatus(), Acad::eOk);
  EXPECT_EQ(source->name(), u"Земля");
  EXPECT_EQ(source->sectionsId(), rvsctest::sameIn(back, rootId));
  EXPECT_EQ(source->sourceNumber(), 12);
  EXPECT_EQ(source->sourceType(), RvSc::kSourceReliefSurface);
  EXPECT_TRUE(source->autoUpdate());
  EXPECT_EQ(source->reliefSurfaceName(), u"Рельеф");
  EXPECT_TRUE(source->updateOnlyInterpolation());
  EXPECT_FALSE(source->isAddThisAlignPoint());
  EXPECT_FALSE(source->isMarkPointType());
  EXPECT_EQ(source->outBorderMode(), 2);
  EXPECT_EQ(source->outBorderElevation(), -4.25);
  EXPECT_TRUE(source->isRoundElevation());
  EXPECT_EQ(source->precitionElevation(), 1);
  EXPECT_EQ(source->linkCodes(), (AcArray<CString>{u"А", u"Б"}));
  EXPECT_EQ(source->corridorSurfaceAdditionalCondition(), 3);
  EXPECT_EQ(source->sectionStyle(), rvsctest::sameIn(back, branch.standards[31]));
  EXPECT_EQ(source->sectionLabelSet(), rvsctest::sameIn(back, branch.standards[51]));
  EXPECT_EQ(source->sectionLayer(), u"Сечения");
  EXPECT_TRUE(source->isCleanupByGrade());
  EXPECT_TRUE(source->isCleanupByOffset());
  EXPECT_EQ(source->cleanupGradeValue(), 0.2);
  EXPECT_EQ(source->cleanupOffsetValue(), 0.7);
  EXPECT_EQ(source->blackSourceName(), u"Проект");
  EXPECT_TRUE(source->sectionShowTooltip());
}

// Older records: version 1 stops after the layer and leaves the clean-up, black source and tooltip as
// they were; version 3 stops before the tooltip; version 5 is refused with 301.
TEST_F(CrossSectionSourceSections, OlderRecordsReadTheirFieldsAndNewerOnesAreRefused) {
  RvDbCrossSectionSource written;
  written.setName(u"Старый");
  written.setCleanupGradeValue(0.9);
  written.setBlackSourceName(u"Чёрный");
  written.setSectionShowTooltip(true);
  written.setSectionLayer(u"Слой");
  const std::string current = rvsctest::recordBytes(written, &db);
  // The version is the first item after the styled fields.
  AcDbBinaryDwgFiler base(AcDb::kFileFiler, &db);
  written.RvDbStyleEntity::dwgOutFields(&base);
  const size_t versionAt = rvsctest::filedBytes(base).size();
  auto asVersion = [&](Adesk::UInt32 version, size_t cut) {
    std::string bytes = current.substr(0, current.size() - cut);
    // The item's tag byte, then the value.
    bytes.replace(versionAt + 1, 4, std::string(reinterpret_cast<const char*>(&version), 4));
    return bytes;
  };
  // The tail of a version-4 record: the clean-up (two Bools and two Doubles), the black name and the
  // tooltip, each cut off for the versions without them.
  AcDbBinaryDwgFiler tail(AcDb::kFileFiler, &db);
  tail.writeString(u"Чёрный");
  tail.writeBool(true);
  const size_t blackBytes = rvsctest::filedBytes(tail).size();
  AcDbBinaryDwgFiler cleanup(AcDb::kFileFiler, &db);
  cleanup.writeBool(false);
  cleanup.writeBool(false);
  cleanup.writeDouble(0.9);
  cleanup.writeDouble(0.5);
  const size_t cleanupBytes = rvsctest::filedBytes(cleanup).size();

  RvDbCrossSectionSource v1;
  ASSERT_EQ(rvsctest::readRecord(v1, asVersion(1, blackBytes + cleanupBytes), &db), Acad::eOk);
  EXPECT_EQ(v1.name(), u"Старый");
  EXPECT_EQ(v1.sectionLayer(), u"Слой");
  EXPECT_EQ(v1.cleanupGradeValue(), 0.1);
  EXPECT_EQ(v1.cleanupOffsetValue(), 0.5);
  EXPECT_EQ(v1.blackSourceName(), u"");
  EXPECT_FALSE(v1.sectionShowTooltip());
  RvDbCrossSectionSource v3;
  AcDbBinaryDwgFiler tooltip(AcDb::kFileFiler, &db);
  tooltip.writeBool(true);
  ASSERT_EQ(rvsctest::readRecord(v3, asVersion(3, rvsctest::filedBytes(tooltip).size()), &db), Acad::eOk);
  EXPECT_EQ(v3.blackSourceName(), u"Чёрный");
  EXPECT_EQ(v3.cleanupGradeValue(), 0.9);
  EXPECT_FALSE(v3.sectionShowTooltip());
  RvDbCrossSectionSource v5;
  v5.setSectionLayer(u"Прежний");
  EXPECT_EQ(rvsctest::readRecord(v5, asVersion(5, 0), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(v5.sectionLayer(), u"Прежний");
}

}  // namespace
