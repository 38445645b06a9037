// The site-plan settings object: its values as constructed and as created by default, kinds outside the
// lists, copies, and its filing (every value through save and reopen, values matched by name, a newer
// class version refused).
#include <gtest/gtest.h>

#include "../SitePlanTestSupport.h"
#include "RvCvStyleManager.h"
#include "RvDbSettingsCivil.h"
#include "dbfiler.h"
#include "dbobjptr.h"
#include "rvtesttext.h"

namespace {

using namespace rvcvtest;

// Exercises a settings object in three ways: directly through its getters and setters, through
// single records written by recordBytes and read by readRecord, and through a whole drawing saved
// and reopened. The two kind lists drive the loops over layer names and styles, so a kind missing
// from them goes unchecked in those loops. expectSameSettings uses the lists to compare two
// objects value by value. The tests take their database from the fixture's db().
constexpr RvCv::ObjectType kSettingsObjectKinds[] = {
    RvCv::kObjectTableCommonPavement, RvCv::kObjectTableCommonArchitectural, RvCv::kObjectTableCommonLandscape};
constexpr RvCv::StyleType kSettingsStyleKinds[] = {
    RvCv::kStyleCommonTablePavement, RvCv::kStyleCommonTableArchitectural, RvCv::kStyleCommonTableLandscape};

// A settings record of another writer: some of the names, one the site plan does not know.
class RvCvTestPartialSettings : public RvDbSettings {
public:
  // The member initialisers below run before this body, so the registered addresses already hold
  // their values. Of the eight names the settings class registers, only two appear here; the
  // middle one is foreign to it.
  RvCvTestPartialSettings() {
    registerValue(u"LayerNameTableCommonLandscape", &layer);
    registerValue(u"SomeoneElsesValue", &other);
    registerValue(u"SavedSettingsVersion", &version);
  }
  // Files under the settings class's own current version number, so the reader has no version to
  // refuse and only the names differ.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    return writeNamedValuesAndVersion(filer, RvDbSettingsCivil::kCurrentVersionNumber);
  }
  CString layer = u"ЗЕЛЕНЬ";
  int other = 7;
  int version = 1;
};

using SettingsCivil = SitePlanDrawingTest;

// Style ids are compared directly, so both objects must refer to the same database; across two
// databases handles have to be compared instead.
void expectSameSettings(const RvDbSettingsCivil& actual, const RvDbSettingsCivil& expected) {
  EXPECT_EQ(actual.useStationFormatForDistance(), expected.useStationFormatForDistance());
  for (RvCv::ObjectType kind : kSettingsObjectKinds)
    EXPECT_EQ(actual.layerName(kind), expected.layerName(kind)) << kind;
  for (RvCv::StyleType kind : kSettingsStyleKinds) EXPECT_EQ(actual.styleId(kind), expected.styleId(kind)) << kind;
  EXPECT_EQ(actual.savedSettingsVersion(), expected.savedSettingsVersion());
}

TEST_F(SettingsCivil, ValuesAsConstructedAndAsCreatedByDefault) {
  RvDbSettingsCivil made(db());
  EXPECT_EQ(made.useStationFormatForDistance(), 0);
  for (RvCv::ObjectType kind : kSettingsObjectKinds) EXPECT_EQ(made.layerName(kind), CString());
  for (RvCv::StyleType kind : kSettingsStyleKinds) EXPECT_TRUE(made.styleId(kind).isNull());
  EXPECT_EQ(made.savedSettingsVersion(), 0);
  // The registrations in filing order.
  const char16_t* const names[] = {u"UseStationFormatForDistance",       u"LayerNameTableCommonPavement",
                                   u"LayerNameTableCommonArchitectural", u"LayerNameTableCommonLandscape",
                                   u"CommonTableStyleCommonPavement",    u"CommonTableStyleCommonArchitectural",
                                   u"CommonTableStyleCommonLandscape",   u"SavedSettingsVersion"};
  // Runs parallel to names: the flag and the version give 0, the three layer names 2, the three
  // styles 3.
  const int types[] = {0, 2, 2, 2, 3, 3, 3, 0};
  // Stops the test on a wrong count, since the loop below indexes up to 7.
  ASSERT_EQ(made.registeredCount(), 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(made.registeredName(i), CString(names[i]));
    EXPECT_EQ(made.registeredType(i), types[i]);
  }

  // Moves the flag off its constructed 0 first, so the 0 read afterwards shows that createDefault
  // resets it.
  made.setUseStationFormatForDistance(1);
  made.createDefault(db());
  EXPECT_EQ(made.useStationFormatForDistance(), 0);
  EXPECT_EQ(made.layerName(RvCv::kObjectTableCommonPavement),
            CString(u"A_ГЕНПЛАН_ВЕДОМОСТИ_ТРОТУАРЫ_ДОРОЖКИ_И_ПЛОЩАДКИ"));
  EXPECT_EQ(made.layerName(RvCv::kObjectTableCommonArchitectural),
            CString(u"A_ГЕНПЛАН_ВЕДОМОСТИ_МАЛЫЕ_АРХИТЕКТУРНЫЕ_ФОРМЫ"));
  EXPECT_EQ(made.layerName(RvCv::kObjectTableCommonLandscape), CString(u"A_ГЕНПЛАН_ВЕДОМОСТИ_ЭЛЕМЕНТЫ_ОЗЕЛЕНЕНИЯ"));
  for (RvCv::StyleType kind : kSettingsStyleKinds) {
    // Checked apart from the comparison below, because two null ids would compare equal.
    EXPECT_FALSE(made.styleId(kind).isNull()) << kind;
    EXPECT_EQ(made.styleId(kind), RvCvStyleManager::instance().styleStandard(kind, db())) << kind;
  }
  EXPECT_EQ(made.savedSettingsVersion(), 1);

  // Without the branch the styles stay null.
  openDocument(false);
  // A new object is needed here: made already holds style ids, which would hide whether
  // createDefault left the styles null.
  RvDbSettingsCivil bare(db());
  bare.createDefault(db());
  for (RvCv::StyleType kind : kSettingsStyleKinds) EXPECT_TRUE(bare.styleId(kind).isNull()) << kind;
}

TEST_F(SettingsCivil, KindsOutsideTheListsAreIgnored) {
  RvDbSettingsCivil settings(db());
  settings.createDefault(db());
  // Snapshot taken before the rejected calls, for the comparison after the loop.
  const RvDbSettingsCivil before(settings);
  // A valid id, so a null read back below means the call was ignored and not that a null was
  // stored.
  const AcDbObjectId some = RvCvStyleManager::instance().styleStandard(RvCv::kStyleCommonTablePavement, db());
  for (int kind : {-1, 19, 23, 40, 44}) {
    settings.setLayerName(RvCv::ObjectType(kind), u"Х");
    settings.setStyleId(RvCv::StyleType(kind), some);
    // An unknown kind answers layer "0", unlike a known kind that has no name yet, which answers
    // an empty string.
    EXPECT_EQ(settings.layerName(RvCv::ObjectType(kind)), CString(u"0")) << kind;
    EXPECT_TRUE(settings.styleId(RvCv::StyleType(kind)).isNull()) << kind;
  }
  // Catches a rejected kind that was written into the place of a known one.
  expectSameSettings(settings, before);
}

TEST_F(SettingsCivil, CopiesTakeEveryValueAndKeepTheirOwnRegistrations) {
  RvDbSettingsCivil source(db());
  source.createDefault(db());
  // These three values differ from the defaults, so a copy that merely held defaults would fail
  // the comparison.
  source.setUseStationFormatForDistance(1);
  source.setLayerName(RvCv::kObjectTableCommonLandscape, u"ЗЕЛЕНЬ");
  source.setStyleId(RvCv::kStyleCommonTablePavement, AcDbObjectId::kNull);
  const RvDbSettingsCivil copy(source);
  expectSameSettings(copy, source);
  RvDbSettingsCivil assigned(db());
  assigned = source;
  expectSameSettings(assigned, source);
  // Changes the source after copying, then files the copy. Filing goes through the registrations,
  // so if the copy's still pointed into the source, the record would hold this new name instead of
  // "ЗЕЛЕНЬ".
  source.setLayerName(RvCv::kObjectTableCommonLandscape, u"другой");
  RvDbSettingsCivil read(db());
  ASSERT_EQ(readRecord(read, recordBytes(copy, db()), db()), Acad::eOk);
  EXPECT_EQ(read.layerName(RvCv::kObjectTableCommonLandscape), CString(u"ЗЕЛЕНЬ"));
}

// Every value through a drawing file: the drawing's own settings changed in each value, saved, reopened.
TEST_F(SettingsCivil, EveryValueComesBackThroughSaveAndReopen) {
  const AcDbObjectId settingsId = RvCvStyleManager::instance().settings(db());
  // A second landscape style, distinct from the standard one, so a reopened drawing that fell back
  // to the default would be noticed.
  const AcDbObjectId other =
      RvCvStyleManager::instance().createDefault(RvCv::kStyleCommonTableLandscape, u"Второй", db());
  {
    // The pointer closes the object at the end of this block, so the changes are complete before
    // the drawing is saved.
    AcDbObjectPointer<RvDbSettingsCivil> settings(settingsId, AcDb::kForWrite);
    ASSERT_EQ(settings.openStatus(), Acad::eOk);
    settings->setUseStationFormatForDistance(1);
    settings->setLayerName(RvCv::kObjectTableCommonPavement, u"ДОРОЖКИ");
    // An empty name must come back empty and not be replaced by the default layer name.
    settings->setLayerName(RvCv::kObjectTableCommonArchitectural, u"");
    settings->setLayerName(RvCv::kObjectTableCommonLandscape, u"ЗЕЛЕНЬ");
    settings->setStyleId(RvCv::kStyleCommonTablePavement, AcDbObjectId::kNull);
    settings->setStyleId(RvCv::kStyleCommonTableLandscape, other);
  }
  AcApDocument* reopened = saveAndReopen(db(), "settings");
  ASSERT_NE(reopened, nullptr);
  AcDbDatabase* back = reopened->database();
  AcDbObjectPointer<RvDbSettingsCivil> read(RvCvStyleManager::instance().settings(back), AcDb::kForRead);
  ASSERT_EQ(read.openStatus(), Acad::eOk);
  EXPECT_EQ(read->useStationFormatForDistance(), 1);
  EXPECT_EQ(read->layerName(RvCv::kObjectTableCommonPavement), CString(u"ДОРОЖКИ"));
  EXPECT_EQ(read->layerName(RvCv::kObjectTableCommonArchitectural), CString());
  EXPECT_EQ(read->layerName(RvCv::kObjectTableCommonLandscape), CString(u"ЗЕЛЕНЬ"));
  EXPECT_TRUE(read->styleId(RvCv::kStyleCommonTablePavement).isNull());
  // An object id is valid only within its open database, while a handle is stored in the drawing.
  // The style left unchanged is therefore matched to the old database by handle and to the
  // reopened one by id.
  EXPECT_EQ(read->styleId(RvCv::kStyleCommonTableArchitectural).handle(),
            RvCvStyleManager::instance().styleStandard(RvCv::kStyleCommonTableArchitectural, db()).handle());
  EXPECT_EQ(read->styleId(RvCv::kStyleCommonTableArchitectural),
            RvCvStyleManager::instance().styleStandard(RvCv::kStyleCommonTableArchitectural, back));
  EXPECT_EQ(read->styleId(RvCv::kStyleCommonTableLandscape).handle(), other.handle());
  EXPECT_EQ(read->savedSettingsVersion(), 1);
  // Closed before its document, since the object belongs to that document's database and must not
  // be released after it.
  read.close();
  acDocManager->closeDocument(reopened);
  // Makes the fixture's document current again after the reopened one is gone.
  acDocManager->setCurDocument(document);
}

// Values are matched by name: a name the record lacks keeps its constructed value, a name the class does
// not know is passed over.
TEST_F(SettingsCivil, ARecordOfOtherNamesIsReadByName) {
  const RvCvTestPartialSettings partial;
  RvDbSettingsCivil read(db());
  ASSERT_EQ(readRecord(read, recordBytes(partial, db()), db()), Acad::eOk);
  // The record has no such name, so the constructed 0 stays; likewise the pavement layer below
  // stays empty, as reading does not fill in defaults.
  EXPECT_EQ(read.useStationFormatForDistance(), 0);
  EXPECT_EQ(read.layerName(RvCv::kObjectTableCommonLandscape), CString(u"ЗЕЛЕНЬ"));
  EXPECT_EQ(read.layerName(RvCv::kObjectTableCommonPavement), CString());
  // Comes from the record, since a constructed object holds 0.
  EXPECT_EQ(read.savedSettingsVersion(), 1);
}

// Versions 0 and 1 read alike; 2 is refused with 301 and changes nothing.
TEST_F(SettingsCivil, ANewerClassVersionIsRefused) {
  RvDbSettingsCivil source(db());
  source.createDefault(db());
  // With the flag at 1 and the defaults filled in, the source differs from a constructed object,
  // so a partial read of the refused record would show.
  source.setUseStationFormatForDistance(1);
  const std::string bytes = recordBytes(source, db());
  // The same bytes are reused with only the version replaced, so any difference in the result
  // comes from the version.
  for (Adesk::UInt32 version : {0u, 1u}) {
    RvDbSettingsCivil read(db());
    ASSERT_EQ(readRecord(read, withLastVersion(bytes, version), db()), Acad::eOk) << version;
    expectSameSettings(read, source);
  }
  RvDbSettingsCivil refused(db());
  EXPECT_EQ(readRecord(refused, withLastVersion(bytes, 2), db()), Acad::eMakeMeProxy);
  // Pins the numeric value of the status as well as its name.
  EXPECT_EQ(static_cast<int>(Acad::eMakeMeProxy), 301);
  expectSameSettings(refused, RvDbSettingsCivil(db()));
}

}  // namespace
