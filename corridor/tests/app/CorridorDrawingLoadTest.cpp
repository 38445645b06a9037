// The corridor module's drawing-load pass: assemblies registered by their trimmed names, corridor data
// of older drawings copied or refreshed, new corridor data for alignments without valid data, and the
// conversion of the older corridor data of those alignments (intervals from the design sections of the
// sample lines, surface and slope descriptions from the older description tree).
#include <gtest/gtest.h>

#include <vector>

#include "CorridorFrameSupport.h"
#include "RvCrDatabaseReactor.h"
#include "RvCrObjectsApp.h"
#include "RvDbAlignment.h"
#include "RvDbCorridorData.h"
#include "RvDbCorridorSurfaceDesc.h"
#include "RvDbRedSection.h"
#include "RvDbSampleLine.h"
#include "RvDbSections.h"
#include "RvDbTreeNode.h"
#include "RvRsCorridorInterval.h"
#include "RvRsCorridorSlopeDescription.h"
#include "RvRsCorridorSurfaceDescription.h"
#include "../../../section/app/RvScModuleState.h"
#include "acutads.h"
#include "dbdict.h"
#include "dbxrecrd.h"
#include "plan/RvRsAlignmentPlan.h"

namespace {

constexpr double kLoadAlignmentLength = rvcrframe::kAlignmentLength;

class CorridorDrawingLoad : public rvcrframe::FrameDocumentTest {
protected:
  void TearDown() override {
    db->removeReactor(rvcrApplication()->databaseReactor());
    FrameDocumentTest::TearDown();
  }

  void setDrawingVersion(int version) { rvcrtest::setDrawingVersion(*db, version); }
  void runPass() { ASSERT_EQ(rvcrApplication()->OnkLoadDwgMsg(), AcRx::kRetOK); }
  AcDbObjectId corridorDataOf(const AcDbObjectId& alignment) {
    AcDbObjectPointer<RvDbAlignment> opened(alignment, AcDb::kForRead);
    return opened.openStatus() == Acad::eOk ? opened->corridorDataId() : AcDbObjectId::kNull;
  }
  // Corridor data of the alignment made as an older drawing keeps it: in model space, linked both ways.
  AcDbObjectId addCorridorData(const AcDbObjectId& alignment) {
    auto* data = new RvDbCorridorData(alignment, 0);
    data->setCorridorStyleSet(rvcrStyleManager()->styleStandard(RvCr::kStyleSet, db));
    const AcDbObjectId id = rvcrtest::appendEntity(*db, data);
    AcDbObjectPointer<RvDbAlignment> opened(alignment, AcDb::kForWrite);
    opened->setCorridorDataId(id);
    return id;
  }
};

TEST_F(CorridorDrawingLoad, AssembliesAreRegisteredUnderTheirTrimmedNames) {
  const AcDbObjectId first = addAssembly(u"Дорога");
  const AcDbObjectId second = addAssembly(u"Улица");
  {
    AcDbObjectPointer<RvDbTreeNode> node(rvcrObjectManager()->root(RvCr::kObjectAssembly, db), AcDb::kForWrite);
    ASSERT_EQ(node.openStatus(), Acad::eOk);
    node->removeAll();
    AcDbObjectPointer<RvDbAssembly> renamed(second, AcDb::kForWrite);
    renamed->setNameWithoutCheck(u"  Дорога\t");
  }
  runPass();
  // Of two assemblies under one trimmed name the later one in the drawing holds the entry.
  EXPECT_EQ(registered(u"Дорога"), second);
  EXPECT_NE(registered(u"Дорога"), first);
  EXPECT_TRUE(registered(u"  Дорога\t").isNull());
}

TEST_F(CorridorDrawingLoad, AnAlignmentWithoutCorridorDataGetsThemWithTheStandardSet) {
  GUID project{};
  project.Data1 = 0x12345678;
  AcDbObjectId layer;
  {
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForWrite);
    alignment->setProjectGUID(project);
    layer = alignment->layerId();
  }
  rvscSetAlignmentRactorActive(false);
  runPass();
  // The pass sets the alignment reactor on, whatever it was before.
  EXPECT_TRUE(rvscIsAlignmentRactorActive());
  const AcDbObjectId dataId = corridorDataOf(alignmentId);
  ASSERT_FALSE(dataId.isNull());
  AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForRead);
  ASSERT_EQ(data.openStatus(), Acad::eOk);
  EXPECT_EQ(data->alignmentId(), alignmentId);
  EXPECT_FALSE(data->checkDrawingVersion());
  EXPECT_EQ(data->ownerId(), db->currentSpaceId());
  AcDbObjectId standard;
  {
    AcDbObjectPointer<RvDbTreeNode> sets(rvcrStyleManager()->styleRoot(RvCr::kStyleSet, db), AcDb::kForRead);
    ASSERT_EQ(sets.openStatus(), Acad::eOk);
    standard = sets->at(CString(u"Стандартный"));
  }
  EXPECT_FALSE(standard.isNull());
  EXPECT_EQ(data->corridorStyleSet(), standard);
  EXPECT_EQ(data->number(), 17);
  EXPECT_TRUE(data->hasProject());
  EXPECT_EQ(data->projectGUID().Data1, project.Data1);
  EXPECT_EQ(data->layerId(), layer);
  // Without kinds nothing is converted: no interval.
  rvcrUnregisterSubassemblyBaseClasses();
  EXPECT_EQ(data->intervalCount(), 0);
}

TEST_F(CorridorDrawingLoad, DataOfAnErasedOrForeignIdAreReplaced) {
  const AcDbObjectId erased = addCorridorData(alignmentId);
  {
    AcDbObjectPointer<RvDbCorridorData> data(erased, AcDb::kForWrite);
    ASSERT_EQ(data->erase(), Acad::eOk);
  }
  const AcDbObjectId otherAlignment = addAlignment();
  const AcDbObjectId line = rvcrtest::appendLine(*db);
  {
    AcDbObjectPointer<RvDbAlignment> alignment(otherAlignment, AcDb::kForWrite);
    alignment->setCorridorDataId(line);
  }
  runPass();
  for (const AcDbObjectId& id : {alignmentId, otherAlignment}) {
    const AcDbObjectId dataId = corridorDataOf(id);
    EXPECT_NE(dataId, erased);
    EXPECT_NE(dataId, line);
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForRead);
    ASSERT_EQ(data.openStatus(), Acad::eOk);
    EXPECT_EQ(data->alignmentId(), id);
  }
}

TEST_F(CorridorDrawingLoad, DataOfVersion30AreReplacedByCopiesAndFrom31Kept) {
  const struct {
    int version;
    bool replaced;
  } cases[] = {{30, true}, {-1, true}, {31, false}, {44, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    const AcDbObjectId alignment = addAlignment();
    {
      AcDbObjectPointer<RvDbAlignment> opened(alignment, AcDb::kForWrite);
      opened->setNumber(c.version + 100);
    }
    const AcDbObjectId old = addCorridorData(alignment);
    {
      // Data read from a drawing keep the drawing-version check on.
      AcDbObjectPointer<RvDbCorridorData> data(old, AcDb::kForWrite);
      data->setNumber(1);
    }
    if (c.version == -1) {
      AcDbDictionary* nod = nullptr;
      ASSERT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForRead), Acad::eOk);
      AcDbObjectId productId;
      nod->getAt(u"VESTREL", productId);
      nod->close();
      AcDbObjectPointer<AcDbDictionary> product(productId, AcDb::kForWrite);
      ASSERT_EQ(product.openStatus(), Acad::eOk);
      AcDbObjectId recordId;
      ASSERT_EQ(product->getAt(u"DRAWING_VERSION", recordId), Acad::eOk);
      // A record without an integer value reads as no version: -1, which this build still accepts.
      AcDbObjectPointer<AcDbXrecord> record(recordId, AcDb::kForWrite);
      resbuf* chain = acutBuildList(AcDb::kDxfText, u"?", 0);
      record->setFromRbChain(*chain);
      acutRelRb(chain);
    } else {
      setDrawingVersion(c.version);
    }
    runPass();
    const AcDbObjectId now = corridorDataOf(alignment);
    AcDbObjectPointer<RvDbCorridorData> data(now, AcDb::kForRead);
    ASSERT_EQ(data.openStatus(), Acad::eOk);
    EXPECT_EQ(now != old, c.replaced);
    EXPECT_FALSE(data->checkDrawingVersion());
    // Project data and layer come from the alignment in either case.
    EXPECT_EQ(data->number(), c.version + 100);
    EXPECT_EQ(data->corridorStyleSet(), rvcrStyleManager()->styleStandard(RvCr::kStyleSet, db));
    if (c.replaced) {
      AcDbObjectPointer<RvDbCorridorData> gone(old, AcDb::kForRead, true);
      ASSERT_EQ(gone.openStatus(), Acad::eOk);
      EXPECT_TRUE(gone->isErased());
    }
    db->removeReactor(rvcrApplication()->databaseReactor());
  }
}

class CorridorLegacyConversion : public CorridorDrawingLoad {
protected:
  // Sample lines at the stations with design sections of the assemblies (null: no design section).
  void addLines(const std::vector<std::pair<double, AcDbObjectId>>& lines) {
    for (const auto& [station, assembly] : lines) {
      const AcDbObjectId line = addSampleLine(station);
      if (!assembly.isNull()) addRedSection(line, assembly);
    }
  }
  struct ExpectedInterval {
    double start;
    double end;
    AcDbObjectId assembly;
  };
  void expectIntervals(const std::vector<ExpectedInterval>& expected) {
    AcDbObjectPointer<RvDbCorridorData> opened(corridorDataOf(alignmentId), AcDb::kForRead);
    const RvDbCorridorData* data = opened.object();
    ASSERT_EQ(opened.openStatus(), Acad::eOk);
    ASSERT_EQ(data->intervalCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < data->intervalCount(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(data->intervalAt(i)->stationStart(), expected[i].start, 1e-9);
      EXPECT_NEAR(data->intervalAt(i)->stationEnd(), expected[i].end, 1e-9);
      EXPECT_EQ(data->intervalAt(i)->assemblyId(), expected[i].assembly);
    }
  }
  // An older description in the alignment's description tree (inside a folder when one is given).
  AcDbObjectId addOldDescription(RvDbCorridorSurfaceDesc* old, const CString& name, const AcDbObjectId& folder) {
    AcDbObjectId treeId = folder;
    if (treeId.isNull()) {
      AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForWrite);
      alignment->createCorridorSurfaceDescTreeRoot(db);
      treeId = alignment->idCorridorSurfaceDescTree();
    }
    old->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(db->addAcDbObject(id, old), Acad::eOk);
    old->close();
    AcDbObjectPointer<RvDbTreeNode> node(treeId, AcDb::kForWrite);
    EXPECT_EQ(node.openStatus(), Acad::eOk);
    node->setAt(name, id, true);
    return id;
  }
  AcDbObjectId addFolder(const CString& name) {
    AcDbObjectId treeId;
    {
      AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForWrite);
      alignment->createCorridorSurfaceDescTreeRoot(db);
      treeId = alignment->idCorridorSurfaceDescTree();
    }
    auto* folder = new RvDbTreeNode(u"RvDbTreeNode", 0);
    AcDbObjectId id;
    EXPECT_EQ(db->addAcDbObject(id, folder), Acad::eOk);
    folder->close();
    AcDbObjectPointer<RvDbTreeNode> node(treeId, AcDb::kForWrite);
    node->setAt(name, id, true);
    return id;
  }
  static bool isErased(const AcDbObjectId& id) {
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead, true);
    return object.openStatus() == Acad::eOk && object->isErased();
  }
};

// Each change of assembly ends the open interval at that line and starts the next there, so every line
// stays with the assembly of its design section.
TEST_F(CorridorLegacyConversion, IntervalsFollowTheAssembliesOfTheDesignSections) {
  const AcDbObjectId a = addAssembly(u"А");
  const AcDbObjectId b = addAssembly(u"Б");
  addSubassembly(a, u"Полоса", onOffset(0));
  addLines({{0, a}, {20, a}, {40, b}, {60, b}, {80, a}});
  runPass();
  expectIntervals({{0, 40, a}, {40, 80, b}, {80, kLoadAlignmentLength, a}});
}

TEST_F(CorridorLegacyConversion, LinesWithoutAssemblyExtendTheOpenInterval) {
  const AcDbObjectId a = addAssembly(u"А");
  const AcDbObjectId b = addAssembly(u"Б");
  addLines({{10, AcDbObjectId::kNull},
            {20, a},
            {35, AcDbObjectId::kNull},
            {50, a},
            {70, AcDbObjectId::kNull},
            {90, b},
            {95, AcDbObjectId::kNull}});
  runPass();
  expectIntervals({{20, 90, a}, {90, 95, b}});
}

TEST_F(CorridorLegacyConversion, TheIntervalTakesTheTargetSettingsOfItsFirstDesignSection) {
  const AcDbObjectId a = addAssembly(u"А");
  const AcDbObjectId lane = addSubassembly(a, u"Полоса", onOffset(0));
  const AcDbObjectId line = addSampleLine(10);
  const AcDbObjectId section = addRedSection(line, a);
  {
    AcDbObjectPointer<RvDbRedSection> opened(section, AcDb::kForWrite);
    AcArray<RvRsTarget*> targets;
    opened->getTargets(targets, lane);
    ASSERT_EQ(targets.length(), 1);
    targets[0]->setDescription(u"Своя кромка");
  }
  addSampleLine(30);
  runPass();
  AcDbObjectPointer<RvDbCorridorData> opened(corridorDataOf(alignmentId), AcDb::kForRead);
  const RvDbCorridorData* data = opened.object();
  ASSERT_EQ(data->intervalCount(), 1);
  // The lane's target takes the design section's settings; the offset targets keep their own keys.
  const AcArray<RvRsTarget*>& targets = data->intervalAt(0)->targets();
  std::vector<CString> keys;
  int lanes = 0;
  for (const RvRsTarget* t : targets) {
    keys.push_back(t->key());
    // Every target keeps the corridor data as its owner.
    EXPECT_EQ(t->ownerDbObject(), opened.object());
    if (t->subassemblyId() != lane) continue;
    ++lanes;
    EXPECT_EQ(t->description(), CString(u"Своя кромка"));
  }
  EXPECT_EQ(lanes, 1);
  std::vector<CString> before;
  {
    AcDbObjectPointer<RvDbAssembly> assembly(a, AcDb::kForRead);
    AcArray<RvRsTarget*> defaults;
    assembly->getAllTargets(defaults, nullptr);
    for (RvRsTarget* t : defaults) {
      before.push_back(t->key());
      delete t;
    }
  }
  EXPECT_EQ(keys, before);
}

TEST_F(CorridorLegacyConversion, TheOldDescriptionTreeIsConvertedAndErased) {
  const AcDbObjectId a = addAssembly(u"А");
  addLines({{0, a}, {50, a}});
  auto* surface = new RvDbCorridorSurfaceDesc(alignmentId);
  surface->appendCode(RvCrSelectedCode(u"Верх"));
  surface->appendCode(RvCrSelectedCode(u"Кромка", RvCrSelectedCode::kLinkCode));
  surface->setDescription(u"Покрытие");
  surface->setBoundaryType(0);
  surface->setLinkPriority(1);
  surface->setUseDifferentTypeLinks(false);
  const AcDbObjectId folder = addFolder(u"Папка");
  const AcDbObjectId surfaceId = addOldDescription(surface, u"Верх", folder);
  auto* slope = new RvDbCorridorSurfaceDesc(alignmentId);
  slope->setSlope(true);
  slope->setSlopeLines({1, 1, 2}, {0, 2, 5});
  AcArray<CString> minCodes, maxCodes;
  minCodes.append(u"Бровка");
  maxCodes.append(u"Подошва");
  slope->setSlopeCodes(minCodes, maxCodes);
  slope->appendStationSet(RvCrAdditionalStationSet(0, 10));
  const AcDbObjectId slopeId = addOldDescription(slope, u"Откос", AcDbObjectId::kNull);
  AcDbObjectId treeId;
  {
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForRead);
    treeId = alignment->idCorridorSurfaceDescTree();
  }
  runPass();
  AcDbObjectPointer<RvDbCorridorData> opened(corridorDataOf(alignmentId), AcDb::kForRead);
  const RvDbCorridorData* data = opened.object();
  ASSERT_EQ(opened.openStatus(), Acad::eOk);
  ASSERT_EQ(data->surfaceDescriptionsCount(), 1);
  const RvRsCorridorSurfaceDescription* converted = data->surfaceDescriptionAt(0);
  EXPECT_EQ(converted->name(), CString(u"Верх"));
  EXPECT_EQ(converted->description(), CString(u"Покрытие"));
  EXPECT_EQ(converted->boundaryType(), 0);
  EXPECT_EQ(converted->priorityLink(), 1);
  EXPECT_EQ(converted->useDifferentTypeLinks(), 0);
  ASSERT_EQ(converted->numCodes(), 2);
  EXPECT_EQ(converted->getCodeAt(0)->code(), CString(u"Верх"));
  EXPECT_EQ(converted->getCodeAt(1)->code(), CString(u"Кромка"));
  EXPECT_TRUE(converted->getCodeAt(1)->isLinkCode());
  // Every interval, without implicit stations: the older object had no station set.
  ASSERT_EQ(converted->intervalCount(), 1);
  EXPECT_FALSE(converted->useImplicitStationsAt(0));
  ASSERT_EQ(data->slopeDescriptionsCount(), 1);
  const RvRsCorridorSlopeDescription* slopeEntry = data->slopeDescriptionAt(0);
  EXPECT_EQ(slopeEntry->name(), CString(u"Откос"));
  EXPECT_EQ(slopeEntry->slopeDirectionTypeMin(), 1);
  EXPECT_EQ(slopeEntry->slopeCalculateDirectionMin(), 1);
  EXPECT_EQ(slopeEntry->slopeLineNumberMin(), 2);
  EXPECT_EQ(slopeEntry->slopeDirectionTypeMax(), 0);
  EXPECT_EQ(slopeEntry->slopeCalculateDirectionMax(), 2);
  EXPECT_EQ(slopeEntry->slopeLineNumberMax(), 5);
  // The older codes pick the slope's points.
  ASSERT_EQ(slopeEntry->numSlopeCodesMin(), 1);
  EXPECT_EQ(slopeEntry->slopeCodeMinAt(0), CString(u"Бровка"));
  ASSERT_EQ(slopeEntry->numSlopeCodesMax(), 1);
  EXPECT_EQ(slopeEntry->slopeCodeMaxAt(0), CString(u"Подошва"));
  // Every interval, with implicit stations since the older object had a station set.
  ASSERT_EQ(data->intervalCount(), 1);
  ASSERT_EQ(slopeEntry->intervalCount(), 1);
  EXPECT_EQ(slopeEntry->intervalNumberAt(0), static_cast<int>(data->intervalAt(0)->number()));
  EXPECT_TRUE(slopeEntry->useImplicitStationsAt(0));
  // The old objects and the tree are erased; the folder is emptied but stays.
  EXPECT_TRUE(isErased(surfaceId));
  EXPECT_TRUE(isErased(slopeId));
  EXPECT_TRUE(isErased(treeId));
  AcDbObjectPointer<RvDbTreeNode> emptied(folder, AcDb::kForRead, true);
  ASSERT_EQ(emptied.openStatus(), Acad::eOk);
  EXPECT_EQ(emptied->count(), 0);
}

TEST_F(CorridorLegacyConversion, WithoutKindsNothingIsConverted) {
  const AcDbObjectId a = addAssembly(u"А");
  addLines({{0, a}, {50, a}});
  const AcDbObjectId oldId = addOldDescription(new RvDbCorridorSurfaceDesc(alignmentId), u"Верх", AcDbObjectId::kNull);
  rvcrUnregisterSubassemblyBaseClasses();
  runPass();
  AcDbObjectPointer<RvDbCorridorData> opened(corridorDataOf(alignmentId), AcDb::kForRead);
  const RvDbCorridorData* data = opened.object();
  ASSERT_EQ(opened.openStatus(), Acad::eOk);
  EXPECT_EQ(data->intervalCount(), 0);
  EXPECT_EQ(data->surfaceDescriptionsCount(), 0);
  EXPECT_FALSE(isErased(oldId));
}

// An alignment whose corridor data are valid is never converted.
TEST_F(CorridorLegacyConversion, ValidCorridorDataAreLeftAlone) {
  const AcDbObjectId a = addAssembly(u"А");
  addLines({{0, a}, {50, a}});
  const AcDbObjectId dataId = addCorridorData(alignmentId);
  runPass();
  EXPECT_EQ(corridorDataOf(alignmentId), dataId);
  AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForRead);
  EXPECT_EQ(data->intervalCount(), 0);
}

// A drawing this build does not handle gets no step of the pass.
TEST_F(CorridorDrawingLoad, ARejectedDrawingIsLeftAlone) {
  setDrawingVersion(45);
  runPass();
  EXPECT_TRUE(corridorDataOf(alignmentId).isNull());
  // No reactor either: an appended assembly is not registered.
  auto* assembly = new RvDbAssembly;
  assembly->setNameWithoutCheck(u"Новая");
  const AcDbObjectId id = rvcrtest::appendEntity(*db, assembly);
  EXPECT_NE(registered(u"Новая"), id);
}

}  // namespace
