// The corridor object manager and surfaces: an older surface description object added to the drawing
// (an id without a dictionary entry, kept through saving; refused and left to the caller when the
// module's dictionary is missing or busy), and the name of the surface made from a corridor surface
// description with its fallbacks to the description's name.
#include <gtest/gtest.h>

#include "../data/CorridorDataTestSupport.h"
#include "RvDbCorridorSurfaceDesc.h"
#include "RvDbSettingsCorridor.h"
#include "dbdict.h"

namespace {

class CorridorObjectManagerSurfaces : public rvcrdatatest::CorridorDataTest {
protected:
  static void SetUpTestSuite() {
    CorridorDataTest::SetUpTestSuite();
    RvDbCorridorSurfaceDesc::rxInit();
    acrxBuildClassHierarchy();
  }

  // The number of entries of the module's dictionary.
  int omsModuleEntries() {
    AcDbObjectPointer<AcDbDictionary> module(manager.root(db), AcDb::kForRead);
    EXPECT_EQ(module.openStatus(), Acad::eOk);
    return module.openStatus() == Acad::eOk ? static_cast<int>(module->numEntries()) : -1;
  }

  RvCrObjectManager& manager = *rvcrObjectManager();
};

TEST_F(CorridorObjectManagerSurfaces, AnOlderDescriptionIsAddedWithoutAnEntryAndKeptThroughSaving) {
  const AcDbObjectId alignmentId = addAlignment(rvcrdatatest::straightAlongX(100.0));
  const int entries = omsModuleEntries();
  auto* description = new RvDbCorridorSurfaceDesc(alignmentId);
  description->setName(u"Верх старый");
  description->setBoundaryType(0);
  const AcDbObjectId id = manager.rvdbAppendSurfaceDescription(description, db);
  ASSERT_FALSE(id.isNull());
  EXPECT_EQ(omsModuleEntries(), entries);
  {
    // Closed by the call: it opens for write.
    AcDbObjectPointer<RvDbCorridorSurfaceDesc> added(id, AcDb::kForWrite);
    ASSERT_EQ(added.openStatus(), Acad::eOk);
    EXPECT_EQ(added.object(), description);
  }
  AcDbDatabase back;
  const AcDbObjectId backId = saveAndReopen(back, id);
  AcDbObjectPointer<RvDbCorridorSurfaceDesc> read(backId, AcDb::kForRead);
  ASSERT_EQ(read.openStatus(), Acad::eOk);
  EXPECT_EQ(read->name(), CString(u"Верх старый"));
  EXPECT_EQ(read->boundaryType(), 0);
  EXPECT_EQ(read->alignmentId().handle(), alignmentId.handle());
}

TEST_F(CorridorObjectManagerSurfaces, AnOlderDescriptionRefusedStaysTheCallers) {
  auto* description = new RvDbCorridorSurfaceDesc;
  EXPECT_TRUE(manager.rvdbAppendSurfaceDescription(nullptr, db).isNull());
  {
    // The module's dictionary held open elsewhere does not open for write.
    AcDbObjectPointer<AcDbDictionary> held(manager.root(db), AcDb::kForRead);
    ASSERT_EQ(held.openStatus(), Acad::eOk);
    EXPECT_TRUE(manager.rvdbAppendSurfaceDescription(description, db).isNull());
  }
  EXPECT_FALSE(description->isDatabaseResident());
  // A drawing without the module's storage.
  AcDbDatabase bare;
  EXPECT_TRUE(manager.rvdbAppendSurfaceDescription(description, &bare).isNull());
  EXPECT_FALSE(description->isDatabaseResident());
  EXPECT_TRUE(description->objectId().isNull());
  delete description;
}

TEST_F(CorridorObjectManagerSurfaces, SurfaceNamesAndTheirFallbacks) {
  const AcDbObjectId alignmentId = addAlignment(rvcrdatatest::straightAlongX(100.0));
  const AcDbObjectId dataId = addCorridorData(alignmentId);
  const auto nameWith = [&](const AcDbObjectId& alignment) {
    AcDbObjectPointer<RvDbCorridorData> data(dataId, AcDb::kForWrite);
    EXPECT_EQ(data.openStatus(), Acad::eOk);
    data->setAlignmentId(alignment);
    RvRsCorridorSurfaceDescription* description = data->surfaceDescriptionAt(data->createSurfaceDescription());
    description->setNameNoCheck(u"Верх");
    const CString name = manager.formatSurfaceName(description);
    data->removeSurfaceDescription(data->surfaceDescriptionsCount() - 1);
    return name;
  };
  // The default settings.
  EXPECT_EQ(nameWith(alignmentId), CString(u"_CRD_Трасса_Верх"));
  {
    RvDbSettingsCorridor* settings = rvcrOpenCorridorSettings(AcDb::kForWrite);
    ASSERT_NE(settings, nullptr);
    settings->setSurfaceNamePrefix(u"Пов");
    settings->setSurfaceNameSeparator(u" - ");
    settings->close();
  }
  EXPECT_EQ(nameWith(alignmentId), CString(u"Пов - Трасса - Верх"));
  // An alignment that does not open: the description's name.
  EXPECT_EQ(nameWith(AcDbObjectId::kNull), CString(u"Верх"));
  EXPECT_EQ(nameWith(rvcrtest::appendLine(*db)), CString(u"Верх"));
  {
    AcDbObjectPointer<RvDbAlignment> held(alignmentId, AcDb::kForWrite);
    ASSERT_EQ(held.openStatus(), Acad::eOk);
    EXPECT_EQ(nameWith(alignmentId), CString(u"Верх"));
  }
  // Settings that do not open: the description's name.
  {
    RvDbSettingsCorridor* settings = rvcrOpenCorridorSettings(AcDb::kForWrite);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(nameWith(alignmentId), CString(u"Верх"));
    settings->close();
  }
  // A description of no corridor data, and none at all.
  RvRsCorridorSurfaceDescription loose;
  loose.setNameNoCheck(u"Низ");
  EXPECT_EQ(manager.formatSurfaceName(&loose), CString(u"Низ"));
  EXPECT_TRUE(manager.formatSurfaceName(nullptr).IsEmpty());
}

}  // namespace
