// The profile settings object: the values a new object starts with, the style slots by type, the
// captions, the defaults from a drawing's branch, the upgrade of older contents, filing by name with the
// class version, records of older and newer releases built by hand and damaged records.
#include <memory>
#include <string>
#include <vector>

#include "../ProfileViewTestObjects.h"
#include "RvAgStyleManager.h"
#include "RvDbSettingsProfile.h"
#include "RvStDrawingStorage.h"
#include "dbfiler.h"
#include "rvdamage.h"

namespace rvpfstyletest {
// Defined in ProfileStyleBranchTest.cpp, so this suite links only together with that file, and a
// change of the signature there must be repeated here.
void registerStyleBranchClasses();
}

namespace {

using rvpfviewtest::readRecord;
using rvpfviewtest::recordBytes;

// A settings record as another release files it: only the values given, then the class version.
class RvPfHandSettingsRecord : public RvDbSettings {
public:
  // Each value gets a heap allocation of its own because registerValue is handed its address: the
  // vector may reallocate as it grows, but the pointed-to value stays where it is until the record
  // is destroyed.
  void add(const ACHAR* key, int value) {
    mInts.push_back(std::make_unique<int>(value));
    registerValue(key, mInts.back().get());
  }
  void add(const ACHAR* key, const ACHAR* value) {
    mTexts.push_back(std::make_unique<CString>(value));
    registerValue(key, mTexts.back().get());
  }
  void add(const ACHAR* key, const AcDbObjectId& value) {
    mIds.push_back(std::make_unique<AcDbObjectId>(value));
    registerValue(key, mIds.back().get());
  }
  // Files the values in the order in which they were added. EXPECT is used because an ASSERT
  // cannot leave a function that returns a value. The string is built from pointer and length, so
  // zero bytes inside the record are kept.
  std::string bytes(AcDbDatabase* db, Adesk::UInt32 classVersion) const {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
    EXPECT_EQ(writeNamedValues(&filer), Acad::eOk);
    // The class version goes after the named values. The tests pass 1 for a record that must be
    // read and 2 for one that must be refused.
    filer.writeUInt32(classVersion);
    return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
  }

private:
  std::vector<std::unique_ptr<int>> mInts;
  std::vector<std::unique_ptr<CString>> mTexts;
  std::vector<std::unique_ptr<AcDbObjectId>> mIds;
};

// The 22 types that own a slot in the settings. They fill the registered indexes 0 to 21, which is
// why ViewLabelStyleSEOnProfile is expected at index 22.
const int kProfileSettingsStyleTypes[] = {20, 31, 32, 33, 34, 35, 36, 37, 38, 41, 42,
                                          43, 50, 70, 81, 82, 91, 92, 93, 94, 95, 96};
// In the order of the caption index: 0 is the tangent and 3 the asymmetric curve, matching the
// registered values 32 to 35.
const ACHAR* const kProfileSettingsCaptions[] = {u"Прямая", u"Круговая кривая", u"Параболическая кривая",
                                                 u"Асимметричная парабола"};

class ProfileSettingsTest : public rvpfviewtest::ViewDrawingTest {
protected:
  static void SetUpTestSuite() { rvpfstyletest::registerStyleBranchClasses(); }
  // The order matters: the profile manager puts its nodes below the module root that the
  // alignments' manager creates, and its createDatabase answers 0 without that root.
  void buildBranch() {
    rvstCheckDrawingStorage(&db);
    ASSERT_EQ(RvAgStyleManager().createDatabase(&db), 1);
    ASSERT_EQ(RvPfStyleManager().createDatabase(&db), 1);
  }
  AcDbObjectId standard(int type) { return RvPfStyleManager().styleStandard(static_cast<RvPf::StyleType>(type), &db); }
};

// Every value of two settings objects.
void expectSameProfileSettings(const RvDbSettingsProfile& a, const RvDbSettingsProfile& b) {
  // The 22 slots and the 15 values compared below make up the 37 registered values. A value added
  // to the settings needs a line here as well, otherwise the save, copy and damage tests do not
  // notice its loss.
  for (int type : kProfileSettingsStyleTypes) {
    EXPECT_EQ(a.styleId(static_cast<RvPf::StyleType>(type)), b.styleId(static_cast<RvPf::StyleType>(type))) << type;
  }
  EXPECT_EQ(a.viewLabelStyleSEOnProfile(), b.viewLabelStyleSEOnProfile());
  EXPECT_EQ(a.viewMarkerStyleSE(), b.viewMarkerStyleSE());
  EXPECT_EQ(a.viewMarkerStyleSEOnProfile(), b.viewMarkerStyleSEOnProfile());
  EXPECT_EQ(a.useStationSnap(), b.useStationSnap());
  EXPECT_EQ(a.stationSnapStep(), b.stationSnapStep());
  EXPECT_EQ(a.useElevationSnap(), b.useElevationSnap());
  EXPECT_EQ(a.elevationSnapStep(), b.elevationSnapStep());
  EXPECT_EQ(a.startFaultStyleId(), b.startFaultStyleId());
  EXPECT_EQ(a.midFaultStyleId(), b.midFaultStyleId());
  EXPECT_EQ(a.endFaultStyleId(), b.endFaultStyleId());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(a.profileEntityTypeCaption(i), b.profileEntityTypeCaption(i)) << i;
  EXPECT_EQ(a.savedSettingsVersion(), b.savedSettingsVersion());
}

TEST_F(ProfileSettingsTest, ANewObjectIsEmptyWithStepsOfOneAndRegistersThirtySevenValuesInOrder) {
  RvDbSettingsProfile settings(&db);
  for (int type : kProfileSettingsStyleTypes)
    EXPECT_TRUE(settings.styleId(static_cast<RvPf::StyleType>(type)).isNull());
  EXPECT_EQ(settings.stationSnapStep(), 1.0);
  EXPECT_EQ(settings.elevationSnapStep(), 1.0);
  EXPECT_EQ(settings.useStationSnap(), 0);
  EXPECT_EQ(settings.profileEntityTypeCaption(0), CString());
  EXPECT_EQ(settings.savedSettingsVersion(), 0);
  ASSERT_EQ(settings.registeredCount(), 37);
  struct Row {
    int index;
    const ACHAR* key;
    int type;
  };
  // Samples from each group, chosen at the edges: slots 0 to 21, the three station-elevation ids
  // from 22, the four snap values from 25, the three fault styles from 29, the captions from 32
  // and the saved version at 36. Inserting a value in the middle shifts the later rows.
  const Row rows[] = {
      {0, u"ProfileObjectStyle", RvDbSettings::kObjectId},
      {9, u"ProfileStationDataSet", RvDbSettings::kObjectId},
      {10, u"ProfileTableStyleElevation", RvDbSettings::kObjectId},
      {11, u"ProfileTableStyleEntity", RvDbSettings::kObjectId},
      {21, u"ViewBandStyleError", RvDbSettings::kObjectId},
      {22, u"ViewLabelStyleSEOnProfile", RvDbSettings::kObjectId},
      {25, u"UseStationSnap", RvDbSettings::kInteger},
      {26, u"StationSnapStep", RvDbSettings::kReal},
      {29, u"ViewStartFaultStyle", RvDbSettings::kObjectId},
      {32, u"ProfileEntityTangent", RvDbSettings::kString},
      {35, u"ProfileEntityCurveAsymmetric", RvDbSettings::kString},
      {36, u"ProfileSavedSettingsVersion", RvDbSettings::kInteger},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(settings.registeredName(row.index), CString(row.key)) << row.index;
    EXPECT_EQ(settings.registeredType(row.index), row.type) << row.index;
  }
}

TEST_F(ProfileSettingsTest, StyleSlotsAndCaptionsAnswerOnlyTheirOwnTypes) {
  RvDbSettingsProfile settings(&db);
  // This pair is easy to swap: the entity table is type 41 and the elevation table 42, while the
  // registered order is elevation at 10 and entity at 11. Two different ids show a mix-up.
  settings.setStyleId(RvPf::kStyleTableEntity, idA());
  settings.setStyleId(RvPf::kStyleTableElevation, idB());
  EXPECT_EQ(settings.styleId(RvPf::kStyleTableEntity), idA());
  EXPECT_EQ(settings.styleId(RvPf::kStyleTableElevation), idB());
  // Numbers outside the slots: below the first, in the gaps and one past the last type, 96.
  // Setting them is ignored without an error, and reading them gives a null id.
  for (int type : {0, 10, 40, 90, 97}) {
    settings.setStyleId(static_cast<RvPf::StyleType>(type), idC());
    EXPECT_TRUE(settings.styleId(static_cast<RvPf::StyleType>(type)).isNull()) << type;
  }
  settings.setProfileEntityTypeCaption(0, u"Тангенс");
  EXPECT_EQ(settings.profileEntityTypeCaption(0), CString(u"Тангенс"));
  EXPECT_EQ(settings.profileEntityTypeCaption(1), CString());
  // The valid indexes are 0 to 3, so 4 is the first one outside. The text is dropped, and reading
  // at 4 or at -1 gives an empty string.
  settings.setProfileEntityTypeCaption(4, u"Лишний");
  EXPECT_EQ(settings.profileEntityTypeCaption(4), CString());
  EXPECT_EQ(settings.profileEntityTypeCaption(-1), CString());
}

TEST_F(ProfileSettingsTest, CreateDefaultFillsEveryValueFromTheBranch) {
  buildBranch();
  RvDbSettingsProfile settings(&db);
  settings.createDefault(&db);
  for (int type : kProfileSettingsStyleTypes) {
    EXPECT_EQ(settings.styleId(static_cast<RvPf::StyleType>(type)), standard(type)) << type;
  }
  // The loop above would also pass if both sides were null, so one slot is checked to hold a real
  // id.
  EXPECT_FALSE(settings.styleId(RvPf::kStyleView).isNull());
  // The three fault styles have no type of their own and take the standard style that also fills
  // slot 70. In the same way the label on the profile takes the one of type 81, while the marker
  // stays null.
  EXPECT_EQ(settings.startFaultStyleId(), standard(70));
  EXPECT_EQ(settings.midFaultStyleId(), standard(70));
  EXPECT_EQ(settings.endFaultStyleId(), standard(70));
  EXPECT_EQ(settings.viewLabelStyleSEOnProfile(), standard(81));
  EXPECT_TRUE(settings.viewMarkerStyleSE().isNull());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(settings.profileEntityTypeCaption(i), CString(kProfileSettingsCaptions[i]));
  EXPECT_EQ(settings.savedSettingsVersion(), 3);
}

TEST_F(ProfileSettingsTest, SaveAndReloadKeepsEveryValue) {
  RvDbSettingsProfile settings(&db);
  for (int type : kProfileSettingsStyleTypes) {
    // Neighbouring types mostly get different ids, for example idB for 41 and idA for 42, so a
    // value filed under its neighbour's key shows.
    settings.setStyleId(static_cast<RvPf::StyleType>(type), type % 2 == 0 ? idA() : idB());
  }
  settings.setViewLabelStyleSEOnProfile(idC());
  settings.setViewMarkerStyleSE(idA());
  settings.setViewMarkerStyleSEOnProfile(idB());
  settings.setUseStationSnap(1);
  // Both steps differ from the 1.0 of a new object; a step that was not filed would otherwise read
  // back as the right value.
  settings.setStationSnapStep(2.5);
  settings.setUseElevationSnap(1);
  settings.setElevationSnapStep(0.125);
  settings.setStartFaultStyleId(idA());
  settings.setMidFaultStyleId(idB());
  settings.setEndFaultStyleId(idC());
  for (int i = 0; i < 4; ++i)
    settings.setProfileEntityTypeCaption(i, CString(u"Подпись ") + CString(kProfileSettingsCaptions[i]));
  RvDbSettingsProfile back(&db);
  ASSERT_EQ(readRecord(back, recordBytes(settings, &db), &db), Acad::eOk);
  expectSameProfileSettings(settings, back);
  RvDbSettingsProfile copy(settings);
  expectSameProfileSettings(settings, copy);
}

TEST_F(ProfileSettingsTest, OlderRecordsBuiltByHandReadAndUpgradeByTheirSavedVersion) {
  buildBranch();
  struct Row {
    int saved;
    bool faultsRefilled;
    bool seLabelRefilled;
  };
  // The upgrade runs by thresholds: below 1 the fault styles are refilled, below 2 the
  // station-elevation label and marker, below 3 the table slots and captions. A record saved at 1
  // therefore keeps its idA fault style but loses its idB label.
  const Row rows[] = {{0, true, true}, {1, false, true}, {2, false, false}};
  for (const Row& row : rows) {
    RvPfHandSettingsRecord older;
    older.add(u"ViewStartFaultStyle", idA());
    older.add(u"ViewLabelStyleSEOnProfile", idB());
    older.add(u"ViewMarkerStyleSE", idC());
    older.add(u"ProfileTableStyleEntity", idC());
    older.add(u"ProfileEntityTangent", u"Старая");
    older.add(u"StationSnapStep", 1);  // stored under another type: not applied
    // A key that the settings do not register is skipped, and the read still succeeds.
    older.add(u"UnknownLaterValue", 7);
    older.add(u"ProfileSavedSettingsVersion", row.saved);
    RvDbSettingsProfile settings(&db);
    ASSERT_EQ(readRecord(settings, older.bytes(&db, 1), &db), Acad::eOk) << row.saved;
    EXPECT_EQ(settings.startFaultStyleId(), idA());
    EXPECT_EQ(settings.profileEntityTypeCaption(0), CString(u"Старая"));
    EXPECT_EQ(settings.stationSnapStep(), 1.0);
    settings.upgradeDefault(&db);
    EXPECT_EQ(settings.startFaultStyleId(), row.faultsRefilled ? standard(70) : idA()) << row.saved;
    EXPECT_EQ(settings.viewLabelStyleSEOnProfile(), row.seLabelRefilled ? standard(81) : idB()) << row.saved;
    // Refilling means the value createDefault gives, and for this marker that is null, so the
    // stored idC is cleared.
    EXPECT_EQ(settings.viewMarkerStyleSE(), row.seLabelRefilled ? AcDbObjectId::kNull : idC()) << row.saved;
    EXPECT_EQ(settings.styleId(RvPf::kStyleTableEntity), standard(41)) << row.saved;
    EXPECT_EQ(settings.profileEntityTypeCaption(0), CString(u"Прямая")) << row.saved;
    EXPECT_EQ(settings.savedSettingsVersion(), 3) << row.saved;
  }
}

TEST_F(ProfileSettingsTest, ANewerSavedVersionIsKeptAndANewerClassVersionRefused) {
  buildBranch();
  RvPfHandSettingsRecord newer;
  newer.add(u"ProfileTableStyleEntity", idC());
  // 5 lies above the current 3, so upgradeDefault must neither refill the table slot nor lower the
  // number.
  newer.add(u"ProfileSavedSettingsVersion", 5);
  RvDbSettingsProfile settings(&db);
  ASSERT_EQ(readRecord(settings, newer.bytes(&db, 1), &db), Acad::eOk);
  settings.upgradeDefault(&db);
  EXPECT_EQ(settings.savedSettingsVersion(), 5);
  EXPECT_EQ(settings.styleId(RvPf::kStyleTableEntity), idC());
  RvDbSettingsProfile refused(&db);
  // The same values under class version 2 are refused as a whole. The version stands at the end of
  // the record, yet the slot stays null, so nothing read before it may reach the object.
  EXPECT_EQ(readRecord(refused, newer.bytes(&db, 2), &db), Acad::eMakeMeProxy);
  EXPECT_TRUE(refused.styleId(RvPf::kStyleTableEntity).isNull());
}

TEST_F(ProfileSettingsTest, DamagedRecordsAreRefusedAndChangeNothing) {
  RvDbSettingsProfile settings(&db);
  settings.setStyleId(RvPf::kStyleBandSD, idA());
  settings.setProfileEntityTypeCaption(2, u"Парабола");
  settings.setElevationSnapStep(0.5);
  settings.setUseStationSnap(1);
  const std::string valid = recordBytes(settings, &db);
  rvdamage::writeSeed("profile_settings", "settings", valid);
  const RvDbSettingsProfile untouched(&db);
  // One record takes every prefix: each is refused and changes nothing.
  RvDbSettingsProfile back(&db);
  rvdamage::forEachPrefix(valid, [&](const std::string& prefix) {
    EXPECT_NE(readRecord(back, prefix, &db), Acad::eOk) << prefix.size();
    expectSameProfileSettings(back, untouched);
  });
  rvpfviewtest::DamageScratch<RvDbSettingsProfile> scratch(
      [this] { return std::make_unique<RvDbSettingsProfile>(&db); });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    // A changed byte may still leave a readable record, so no particular answer is expected.
    // Records that are taken must survive filing and upgrading, here in a drawing for which
    // buildBranch was not called.
    if (scratch.read(changed, &db) != Acad::eOk) return;
    // Whatever was taken files again and upgrades.
    (void)recordBytes(scratch.record(), &db);
    scratch.record().upgradeDefault(&db);
  });
}

}  // namespace
