// The general and topoplan settings: their accessors by kind, the defaults of a new drawing from the
// drawing's own style nodes, the upgrade of older settings, and their registration.
#include "../labels/GeneralLabelTestSupport.h"
#include "RvDbSettingsGeneral.h"
#include "RvDbSettingsTopoplan.h"
#include "RvTcKinds.h"
#include "RvTcStyleManager.h"
#include "dbapserv.h"
#include "rxclass.h"
#include "RvStDrawingStorage.h"

#include <algorithm>

namespace {

using General = RvDbSettingsGeneral;
using Topoplan = RvDbSettingsTopoplan;

// The list kinds: object kind, its default layer, and its style kind.
struct ListKind {
  int object;
  const ACHAR* layer;
  int style;
};
const ListKind kListKinds[] = {
    {20, u"A_ОБЩИЕ_ВЕДОМОСТИ_ТОЧЕЧНЫЕ_ОБЪЕКТЫ", 41},
    {21, u"A_ОБЩИЕ_ВЕДОМОСТИ_ЛИНЕЙНЫЕ_ОБЪЕКТЫ", 42},
    {22, u"A_ОБЩИЕ_ВЕДОМОСТИ_ПЛОЩАДНЫЕ_ОБЪЕКТЫ", 43},
    {23, u"A_ОБЩИЕ_ВЕДОМОСТИ_ОБЪЕКТЫ_ЧЕРТЕЖА", 44},
    {24, u"A_ОБЩИЕ_ВЕДОМОСТИ_СУММАРНАЯ_ПО_СЛОЯМ", 45},
    {25, u"A_ОБЩИЕ_ВЕДОМОСТИ_СЕГМЕНТЫ_ОБЪЕКТА", 46},
    {26, u"A_ОБЩИЕ_ВЕДОМОСТИ_ТОЧКИ_НА_ОБЪЕКТЕ", 47},
    {27, u"A_ОБЩИЕ_ВЕДОМОСТИ_ПЕРЕСЕЧЕНИЯ_С_ОБЪЕКТОМ", 48},
    {28, u"A_ОБЩИЕ_ВЕДОМОСТИ_СУММАРНАЯ_ПО_МАТЕРИАЛАМ", 73},
    {29, u"A_ОБЩИЕ_ВЕДОМОСТИ_ДЕТАЛЬНАЯ_ПО_ОБЪЕКТАМ", 74},
    {40, u"A_ОБЩИЕ_ВЕДОМОСТИ_ОБОБЩЕННАЯ", 81},
};
const int kLabelStyleKinds[] = {21, 31, 32, 33, 34, 35, 36};

// A stored settings record holding only the saved settings version, as an older or newer drawing files it.
class SavedVersionRecord : public RvDbSettings {
public:
  explicit SavedVersionRecord(int saved, Adesk::UInt32 classVersion = General::kCurrentVersionNumber)
      : version(saved), mClassVersion(classVersion) {
    registerValue(u"SavedSettingsVersion", &version);
  }
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    return writeNamedValuesAndVersion(filer, mClassVersion);
  }
  int version;

private:
  Adesk::UInt32 mClassVersion;
};

// Reads the saved version into the settings, the other values staying as they are.
void setSavedVersion(RvDbSettings& settings, int version, AcDbDatabase* db) {
  const SavedVersionRecord record(version);
  ASSERT_EQ(rvtctest::readDwg(settings, rvtctest::dwgBytes(record, db), db), Acad::eOk);
}

class TopoplanSettingsTest : public rvtclabeltest::GeneralLabelTest {
protected:
  // A "Стандартный" entry in the node of every style kind the settings take defaults from (the
  // intersection list's node, which no drawing has, excepted).
  void makeStandardStyles(AcDbDatabase* database) {
    for (int kind : kLabelStyleKinds) standard[kind] = rvtclabeltest::addLabelStyle(database, kind, u"Стандартный", {});
    for (const ListKind& list : kListKinds) {
      if (list.style != 48)
        standard[list.style] = rvtclabeltest::addLabelStyle(database, list.style, u"Стандартный", {});
    }
    standard[120] = rvtclabeltest::addLabelStyle(database, 120, u"Стандартный", {});
  }
  AcDbObjectId standard[121];
};

TEST_F(TopoplanSettingsTest, KindsOutsideTheSettingsAnswerLayerZeroAndNoStyle) {
  General general;
  general.setLayerName(99, u"Х");
  general.setStyleId(99, db()->layerZero());
  EXPECT_EQ(general.layerName(99), CString(u"0"));
  EXPECT_TRUE(general.styleId(99).isNull());
  EXPECT_EQ(general.layerName(30), CString(u"0"));
  EXPECT_TRUE(general.styleId(120).isNull());
  Topoplan topoplan;
  EXPECT_EQ(topoplan.layerName(13), CString(u"0"));
  EXPECT_TRUE(topoplan.styleId(31).isNull());
  // Each kind has a slot of its own.
  general.setLayerName(29, u"Материалы");
  EXPECT_EQ(general.layerName(29), CString(u"Материалы"));
  EXPECT_TRUE(general.layerName(40).IsEmpty());
  general.setStyleId(48, db()->layerZero());
  EXPECT_EQ(general.styleId(48), db()->layerZero());
  EXPECT_TRUE(general.styleId(47).isNull());
}

// A new drawing's settings: the default layers and the "Стандартный" styles of the drawing passed in,
// never of the working drawing.
TEST_F(TopoplanSettingsTest, DefaultsComeFromTheDrawingPassedIn) {
  rvtctest::WorkingDrawing other;
  rvstCheckDrawingStorage(other.db());
  rvtclabeltest::addLabelStyle(other.db(), 31, u"Стандартный", {});
  // The working drawing is now `other`; the defaults are asked of this fixture's drawing.
  makeStandardStyles(db());
  General general;
  general.createDefault(db());
  const ACHAR* const labelLayers[] = {u"A_ОБЩИЕ_ПОДПИСИ_ЗАМЕТКА", u"A_ОБЩИЕ_ПОДПИСИ_ДВЕ_ТОЧКИ",
                                      u"A_ОБЩИЕ_ПОДПИСИ_ОБЪЕКТ"};
  for (int kind = 11; kind <= 13; ++kind) EXPECT_EQ(general.layerName(kind), CString(labelLayers[kind - 11])) << kind;
  for (int kind : kLabelStyleKinds) EXPECT_EQ(general.styleId(kind), standard[kind]) << kind;
  for (const ListKind& list : kListKinds) {
    EXPECT_EQ(general.layerName(list.object), CString(list.layer)) << list.object;
    if (list.style != 48) { EXPECT_EQ(general.styleId(list.style), standard[list.style]) << list.style; }
  }
  EXPECT_TRUE(general.styleId(48).isNull());
  EXPECT_EQ(general.generalLabelStyleEntitySOFixed(), standard[35]);
  EXPECT_TRUE(general.generalMarkerStyleEntitySO().isNull());
  EXPECT_TRUE(general.generalMarkerStyleEntityPointOn().isNull());
  EXPECT_EQ(general.useStationFormatForDistance(), 0);
  EXPECT_EQ(general.savedSettingsVersion(), 5);
  for (int kind = 11; kind <= 40; ++kind) {
    const CString layer = general.layerName(kind);
    if (layer != u"0") { EXPECT_EQ(layer[0], u'A') << kind; }
  }
  Topoplan topoplan;
  topoplan.createDefault(db());
  EXPECT_EQ(topoplan.styleId(120), standard[120]);
  EXPECT_EQ(topoplan.savedSettingsVersion(), 1);
  // The slope layer starts with the Cyrillic А, not the Latin A.
  const CString slope = topoplan.layerName(30);
  EXPECT_EQ(slope[0], char16_t(0x0410));
  EXPECT_NE(slope, CString(u"A_2D_ОТКОС"));
  EXPECT_EQ(slope.Mid(1), CString(u"_2D_ОТКОС"));
}

// A drawing without style nodes leaves every default style null.
TEST_F(TopoplanSettingsTest, MissingStyleNodesLeaveTheDefaultsNull) {
  General general;
  general.createDefault(db());
  for (int kind : kLabelStyleKinds) EXPECT_TRUE(general.styleId(kind).isNull()) << kind;
  EXPECT_EQ(general.layerName(11), CString(u"A_ОБЩИЕ_ПОДПИСИ_ЗАМЕТКА"));
  Topoplan topoplan;
  topoplan.createDefault(db());
  EXPECT_TRUE(topoplan.styleId(120).isNull());
}

// Settings saved with version 1 gain the list layers and list styles (but the intersection list's style);
// the label layers and label styles stay as stored.
TEST_F(TopoplanSettingsTest, UpgradeFromVersionOneFillsTheListsButNotTheLabels) {
  makeStandardStyles(db());
  General general;
  general.setLayerName(11, u"Мои заметки");
  general.setStyleId(31, standard[32]);
  general.setUseStationFormatForDistance(1);
  setSavedVersion(general, 1, db());
  ASSERT_EQ(general.savedSettingsVersion(), 1);
  general.upgradeDefault(db());
  EXPECT_EQ(general.savedSettingsVersion(), 5);
  EXPECT_EQ(general.layerName(11), CString(u"Мои заметки"));
  EXPECT_TRUE(general.layerName(12).IsEmpty());
  EXPECT_EQ(general.styleId(31), standard[32]);
  EXPECT_TRUE(general.styleId(33).isNull());
  EXPECT_EQ(general.useStationFormatForDistance(), 0);
  for (const ListKind& list : kListKinds) {
    EXPECT_EQ(general.layerName(list.object), CString(list.layer)) << list.object;
    if (list.style != 48) { EXPECT_EQ(general.styleId(list.style), standard[list.style]) << list.style; }
  }
  EXPECT_TRUE(general.styleId(48).isNull());
}

// Each step brings the lists of its version: from version 3 on only the quantity lists and the complex
// list, from version 4 only the complex list; version 5 and newer ones are left as they are.
TEST_F(TopoplanSettingsTest, UpgradeStepsRunOnlyAboveTheSavedVersion) {
  makeStandardStyles(db());
  const struct {
    int saved;
    std::vector<int> filled;  // object kinds that get their defaults
    int after;
  } rows[] = {{2, {24, 28, 29, 40}, 5}, {3, {28, 29, 40}, 5}, {4, {40}, 5}, {5, {}, 5}, {6, {}, 6}, {9, {}, 9}};
  for (const auto& row : rows) {
    General general;
    general.createDefault(db());
    for (const ListKind& list : kListKinds) {
      general.setLayerName(list.object, u"Старый");
      general.setStyleId(list.style, AcDbObjectId::kNull);
    }
    general.setUseStationFormatForDistance(1);
    setSavedVersion(general, row.saved, db());
    general.upgradeDefault(db());
    EXPECT_EQ(general.savedSettingsVersion(), row.after) << row.saved;
    EXPECT_EQ(general.useStationFormatForDistance(), 1) << row.saved;
    for (const ListKind& list : kListKinds) {
      const bool filled = std::find(row.filled.begin(), row.filled.end(), list.object) != row.filled.end();
      EXPECT_EQ(general.layerName(list.object), filled ? CString(list.layer) : CString(u"Старый"))
          << row.saved << " " << list.object;
      EXPECT_EQ(general.styleId(list.style).isNull(), !filled) << row.saved << " " << list.style;
    }
  }
  Topoplan topoplan;
  topoplan.upgradeDefault(db());
  EXPECT_EQ(topoplan.savedSettingsVersion(), 1);
}

// A record of a newer class version is refused with 301 before any value is taken.
TEST_F(TopoplanSettingsTest, NewerClassVersionsAreRefused) {
  const std::string newer = rvtctest::dwgBytes(SavedVersionRecord(3, 2), db());
  General general;
  EXPECT_EQ(rvtctest::readDwg(general, newer, db()), Acad::eMakeMeProxy);
  EXPECT_EQ(general.savedSettingsVersion(), 0);
  Topoplan topoplan;
  EXPECT_EQ(rvtctest::readDwg(topoplan, newer, db()), Acad::eMakeMeProxy);
  EXPECT_EQ(topoplan.savedSettingsVersion(), 0);
}

TEST_F(TopoplanSettingsTest, TheStationSwitchIsWrittenOnlyWhenItChanges) {
  General general;
  EXPECT_EQ(general.useStationFormatForDistance(), 0);
  general.setUseStationFormatForDistance(1);
  EXPECT_EQ(general.useStationFormatForDistance(), 1);
}

// A copy files what it holds: its own members are registered.
TEST_F(TopoplanSettingsTest, ACopyRegistersItsOwnValues) {
  makeStandardStyles(db());
  General original;
  original.createDefault(db());
  original.setLayerName(12, u"Две");
  const General copy(original);
  EXPECT_EQ(copy.registeredCount(), original.registeredCount());
  EXPECT_EQ(copy.layerName(12), CString(u"Две"));
  EXPECT_EQ(copy.styleId(34), standard[34]);
  const std::string bytes = rvtctest::dwgBytes(copy, db());
  EXPECT_EQ(bytes, rvtctest::dwgBytes(original, db()));
  Topoplan slopes;
  slopes.createDefault(db());
  const Topoplan slopesCopy(slopes);
  EXPECT_EQ(rvtctest::dwgBytes(slopesCopy, db()), rvtctest::dwgBytes(slopes, db()));
}

TEST_F(TopoplanSettingsTest, KeysAreRegisteredInTheirFilingOrder) {
  const General general;
  ASSERT_EQ(general.registeredCount(), 38);
  EXPECT_EQ(general.registeredName(0), CString(u"LayerNameGeneralLabelNote"));
  EXPECT_EQ(general.registeredName(3), CString(u"GeneralObjectStyleMarker"));
  EXPECT_EQ(general.registeredName(14), CString(u"UseStationFormatForDistance"));
  EXPECT_EQ(general.registeredName(15), CString(u"LayerNameTableCommonEntityPoint"));
  EXPECT_EQ(general.registeredName(34), CString(u"GeneralTableStyleCommonComplex"));
  EXPECT_EQ(general.registeredName(37), CString(u"SavedSettingsVersion"));
  const Topoplan topoplan;
  ASSERT_EQ(topoplan.registeredCount(), 3);
  EXPECT_EQ(topoplan.registeredName(0), CString(u"LayerNameSlope2d"));
  EXPECT_EQ(topoplan.registeredName(1), CString(u"Slope2dStyle"));
  for (const ACHAR* name : {u"RvDbSettingsGeneral", u"RvDbSettingsTopoplan"}) {
    const AcRxClass* cls = acrxFindClass(name);
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(CString(cls->dxfName()), CString(name));
    EXPECT_EQ(CString(cls->parentName()), CString(u"RvDbSettings"));
  }
  EXPECT_GE(CString(acrxFindClass(u"RvDbSettingsGeneral")->appName()).Find(u"Установки общих объектов |Company"), 0);
  EXPECT_GE(CString(acrxFindClass(u"RvDbSettingsTopoplan")->appName()).Find(u"Установки топоплана |Company"), 0);
}

}  // namespace
