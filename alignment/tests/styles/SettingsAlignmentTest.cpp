// The alignment settings object: the values a new object starts with, the per-kind accessors and their
// ranges, the defaults taken from a drawing's style branch, the upgrade of settings saved by older
// versions, filing by key with the class version, damaged records and the class registration.
#include <memory>

#include "../AlignmentTestSupport.h"
#include "RvDbSettingsAlignment.h"
#include "dbfiler.h"
#include "rvdamage.h"

namespace {

using rvagtest::readRecord;
using rvagtest::recordBytes;

// A settings record as an older or newer module files it: only the values it registers, then the
// class version given.
class RvAgHandSettingsRecord : public RvDbSettings {
public:
  // The value lives in its own heap block because registerValue is given its address. When mInts
  // grows it moves only the pointers, so addresses registered earlier stay good; a plain vector of
  // int would move the numbers themselves.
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
  // The index counts the integers alone, in the order they were added, so texts and ids added in
  // between do not shift it. There is no range check.
  int intValue(int index) const { return *mInts[index]; }
  // The named values go first and the class version last, the order in which the settings object
  // is read back. The write status is checked with EXPECT because a fatal ASSERT needs a function
  // that returns void, and this one returns the bytes.
  std::string bytes(AcDbDatabase* db, Adesk::UInt32 classVersion) const {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
    EXPECT_EQ(writeNamedValues(&filer), Acad::eOk);
    filer.writeUInt32(classVersion);
    return rvagtest::filedBytes(filer);
  }
  // Reading fills the registered values in place, so a caller looks at the result through
  // intValue. A key that the bytes do not hold leaves the value given to add.
  Acad::ErrorStatus read(const std::string& bytes, AcDbDatabase* db) { return readRecord(*this, bytes, db); }

private:
  // These vectors own what the base class knows by address, so entries must not be removed while
  // the record is in use.
  std::vector<std::unique_ptr<int>> mInts;
  std::vector<std::unique_ptr<CString>> mTexts;
  std::vector<std::unique_ptr<AcDbObjectId>> mIds;
};

class AlignmentSettingsTest : public rvagtest::WorkingDrawingTest {};

// The position is the object kind, 0 to 6, so the order matters: entry 1 is the layer of kind 1.
const ACHAR* const kObjectLayerDefaults[] = {u"Т_ТРАССА",  u"Т_ПРОФИЛЬ",      u"Т_ОКНО_ПРОФИЛЯ", u"Т_ЛИНИЯ_СЕЧЕНИЯ",
                                             u"Т_СЕЧЕНИЕ", u"Т_ОКНО_СЕЧЕНИЯ", u"Т_КОРИДОР"};
// Entry i belongs to layer kind 10 + i, which gives kinds 10 to 12. Kinds 7 to 9 lie between the
// groups and have no layer.
const ACHAR* const kLabelLayerDefaults[] = {u"Т_ТРАССА_ПОДПИСИ", u"Т_ОКНО_ПРОФИЛЯ_ПОДПИСИ", u"Т_ОКНО_СЕЧЕНИЯ_ПОДПИСИ"};
// Entry i belongs to layer kind 13 + i, so the second entry is the default of kind 14 and the last
// one that of kind 19.
const ACHAR* const kTableLayerDefaults[] = {u"Т_ВЕДОМОСТИ_РАЗБИВОЧНАЯ",      u"Т_ВЕДОМОСТИ_УГЛЫ_ПОВОРОТА",
                                            u"Т_ВЕДОМОСТИ_ЭЛЕМЕНТЫ_ПЛАНА",   u"Т_ВЕДОМОСТИ_ОБЪЕКТЫ_ВДОЛЬ_ТРАССЫ",
                                            u"Т_ВЕДОМОСТИ_ОТМЕТКИ_ПРОФИЛЯ",  u"Т_ВЕДОМОСТИ_ЭЛЕМЕНТЫ_ПРОФИЛЯ",
                                            u"Т_ВЕДОМОСТИ_ПИКЕТАЖНЫЕ_ДАННЫЕ"};
// The position is the point type passed to alignmentTablePointTypeCaption: type 1 is ВУ and type
// 9, the last, is ТК.
const ACHAR* const kPointCaptions[] = {u"НТ", u"ВУ", u"КТ", u"НП", u"КП", u"НКК", u"ККК", u"НПК", u"КПК", u"ТК"};
const ACHAR* const kEntityCaptions[] = {u"Прямая", u"Круговая кривая", u"Переходная кривая"};
// The style kinds that createDefault fills from the drawing's branch. Kinds 71 to 73 hold styles
// too but are not listed, because createDefault leaves the corridor styles alone.
const int kDefaultStyleKinds[] = {20, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 51, 52, 53, 54, 60};

// The values every object has after createDefault, whatever the drawing.
void expectDrawingFreeDefaults(const RvDbSettingsAlignment& s) {
  // The kind is streamed into each check, so a failure names the kind and not only the two values.
  for (int kind = 0; kind < 7; ++kind) {
    EXPECT_EQ(s.showTooltip(kind), 1) << kind;
    EXPECT_EQ(s.newObjectTooltip(kind), 1) << kind;
    EXPECT_EQ(s.layerName(kind), CString(kObjectLayerDefaults[kind])) << kind;
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(s.layerName(10 + i), CString(kLabelLayerDefaults[i])) << i;
  for (int i = 0; i < 7; ++i) EXPECT_EQ(s.layerName(13 + i), CString(kTableLayerDefaults[i])) << i;
  for (int i = 0; i < 10; ++i) EXPECT_EQ(s.alignmentTablePointTypeCaption(i), CString(kPointCaptions[i])) << i;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(s.alignmentTableEntityTypeCaption(i), CString(kEntityCaptions[i])) << i;
  EXPECT_EQ(s.useCurrentAlignment(), 0);
  EXPECT_TRUE(s.currentAlignment().isNull());
  EXPECT_EQ(s.useCurrentProfile(), 0);
  EXPECT_EQ(s.checkErrorAlignment(), 0);
  EXPECT_EQ(s.useFullLength(), 0);
  EXPECT_EQ(s.useFullLengthExcludeLast(), 0);
  EXPECT_EQ(s.useStationSnap(), 0);
  EXPECT_EQ(s.stationSnapStep(), 1.0);
  EXPECT_EQ(s.useOffsetSnap(), 0);
  EXPECT_EQ(s.offsetSnapStep(), 1.0);
  EXPECT_EQ(s.negativeSymbol(), CString(u"-"));
  // The two marker ids are null even when the drawing has a style branch, so they can be checked
  // here. The SO label style ids depend on the branch, and the tests that build one check them.
  EXPECT_TRUE(s.alignmentMarkerStyleSO().isNull());
  EXPECT_TRUE(s.alignmentMarkerStyleSOFixed().isNull());
}

// Version 0 marks an object that has had neither createDefault nor upgradeDefault; both of them
// leave version 2. No drawing is passed here, so the style ids can only be null.
TEST_F(AlignmentSettingsTest, ANewObjectStartsFromTheDefaultsWithNoStylesAndSavedVersionZero) {
  RvDbSettingsAlignment settings;
  expectDrawingFreeDefaults(settings);
  for (int kind : kDefaultStyleKinds) EXPECT_TRUE(settings.styleId(kind).isNull()) << kind;
  EXPECT_EQ(settings.savedSettingsVersion(), 0);
}

// The position of a value is part of what is tested, so a new value added in the middle shifts the
// later rows and changes the count of 82.
TEST_F(AlignmentSettingsTest, EightyTwoValuesAreRegisteredInTheirOrder) {
  RvDbSettingsAlignment settings;
  ASSERT_EQ(settings.registeredCount(), 82);
  // The rows are samples, placed mainly where a group of values begins. ShowTooltipAlignment at 0
  // and NewObjectTooltipAlignment at 7 leave seven places for the seven object kinds, and index 81
  // is the last of the 82.
  struct Row {
    int index;
    const ACHAR* key;
    int type;
  };
  const Row rows[] = {
      {0, u"ShowTooltipAlignment", RvDbSettings::kInteger},
      {7, u"NewObjectTooltipAlignment", RvDbSettings::kInteger},
      {14, u"UseCurrentAlignment", RvDbSettings::kInteger},
      {15, u"CurrentAlignment", RvDbSettings::kObjectId},
      {19, u"UseFullLengthExcludeLength", RvDbSettings::kInteger},
      {20, u"NegativeValue", RvDbSettings::kString},
      {21, u"LayerNameAlignment", RvDbSettings::kString},
      {28, u"LayerNameLabelAlignment", RvDbSettings::kString},
      {31, u"AlignmentObjectStyle", RvDbSettings::kObjectId},
      {32, u"AlignmentLabelSet", RvDbSettings::kObjectId},
      {44, u"AlignmentLabelStyleBreak", RvDbSettings::kObjectId},
      {45, u"AlignmentErrorStyle", RvDbSettings::kObjectId},
      {50, u"LayerNameTableAlignmentEntity", RvDbSettings::kString},
      {57, u"AlignmentTableStyleEntity", RvDbSettings::kObjectId},
      {61, u"AlignmentTablePointStart", RvDbSettings::kString},
      {71, u"AlignmentTableEntityTangent", RvDbSettings::kString},
      {74, u"CorridorStyleSet", RvDbSettings::kObjectId},
      {77, u"UseStationSnap", RvDbSettings::kInteger},
      {78, u"StationSnapStep", RvDbSettings::kReal},
      {81, u"SavedSettingsVersion", RvDbSettings::kInteger},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(settings.registeredName(row.index), CString(row.key)) << row.index;
    EXPECT_EQ(settings.registeredType(row.index), row.type) << row.index;
  }
}

// An unknown kind is not an error: getters answer 0 or an empty text and setters do nothing.
// Callers may therefore pass a kind without checking it first, but get no sign that a value was
// dropped.
TEST_F(AlignmentSettingsTest, PerKindAccessorsAnswerNothingOutsideTheirKinds) {
  RvDbSettingsAlignment settings;
  // Kinds 10 and 20 are valid elsewhere, as a label layer and as a style, yet have no tooltip.
  // They show that each accessor keeps its own range.
  for (int kind : {-1, 7, 8, 9, 10, 20}) {
    EXPECT_EQ(settings.showTooltip(kind), 0) << kind;
    EXPECT_EQ(settings.newObjectTooltip(kind), 0) << kind;
    // Writing 1 and reading 0 proves that the setter dropped the value, since the getter's answer
    // for such a kind is the same before and after.
    settings.setShowTooltip(kind, 1);
    EXPECT_EQ(settings.showTooltip(kind), 0) << kind;
  }
  // Kind 10 is left out of this list because it does have a layer, the first of the label layers.
  for (int kind : {-1, 7, 8, 9, 20}) {
    settings.setLayerName(kind, u"ЛИШНИЙ");
    EXPECT_EQ(settings.layerName(kind), CString()) << kind;
  }
  for (int kind : {0, 1, 10, 30, 44, 50, 55, 59, 61, 70, 74}) {
    settings.setStyleId(kind, settings.objectId());
    EXPECT_TRUE(settings.styleId(kind).isNull()) << kind;
  }
  EXPECT_EQ(settings.alignmentTablePointTypeCaption(10), CString());
  EXPECT_EQ(settings.alignmentTablePointTypeCaption(-1), CString());
  // Entity captions exist for 0 to 2 only, so 4 is out of range both for the getter and for the
  // setter that follows.
  EXPECT_EQ(settings.alignmentTableEntityTypeCaption(4), CString());
  settings.setAlignmentTableEntityTypeCaption(4, u"Излом");
  EXPECT_EQ(settings.alignmentTableEntityTypeCaption(4), CString());
}

TEST_F(AlignmentSettingsTest, PerKindSettersReachEachKindOnItsOwn) {
  RvDbSettingsAlignment settings;
  for (int kind = 0; kind < 7; ++kind) {
    // The order of these steps matters: the new object flag must still be 1 after the tooltip flag
    // was cleared, and only then is it cleared itself. Clearing both first would hide two kinds
    // sharing one member.
    settings.setShowTooltip(kind, 0);
    EXPECT_EQ(settings.showTooltip(kind), 0);
    EXPECT_EQ(settings.newObjectTooltip(kind), 1);
    settings.setNewObjectTooltip(kind, 0);
  }
  // The first and last kind of each layer group: objects 0 to 6, labels 10 to 12 and tables 13 to
  // 19.
  for (int kind : {0, 6, 10, 12, 13, 19}) {
    // Each kind gets its own letter, counted from А: kind 6 gives СЛОЙ_Ж and kind 19 gives СЛОЙ_У.
    // The cast is needed because adding an int to a char16_t gives an int.
    const CString name = CString(u"СЛОЙ_") + CString(char16_t(u'А' + kind));
    settings.setLayerName(kind, name);
    EXPECT_EQ(settings.layerName(kind), name) << kind;
  }
  // Kind 1 was not written in the loop, so it must still have its default although its neighbour 0
  // was changed.
  EXPECT_EQ(settings.layerName(1), CString(u"Т_ПРОФИЛЬ"));
  // A real object of the drawing is used so that the id is not null and differs from what a new
  // object holds.
  AcDbObjectId any = rvagtest::addLinked(db, u"стиль");
  for (int kind : {20, 31, 43, 51, 54, 60, 71, 73}) {
    settings.setStyleId(kind, any);
    EXPECT_EQ(settings.styleId(kind), any) << kind;
  }
  // Neither value was set above: 32 is the neighbour of 31, and the SO id is a member of its own
  // that no kind in the list reaches.
  EXPECT_TRUE(settings.styleId(32).isNull());
  EXPECT_TRUE(settings.alignmentLabelStyleSOFixed().isNull());
}

TEST_F(AlignmentSettingsTest, CreateDefaultTakesTheStandardStylesOfTheBranch) {
  const rvagtest::StyleBranch branch = rvagtest::buildStyleBranch(db, false);
  RvDbSettingsAlignment settings;
  const AcDbObjectId corridorSet = rvagtest::addLinked(db, u"набор коридора");
  // The object is changed before createDefault, so the checks after it show which values are
  // reset, such as tooltip 3 and the negative symbol, and which are kept, such as the corridor
  // set. On a fresh object the two would look alike.
  settings.setStyleId(71, corridorSet);
  settings.setShowTooltip(3, 0);
  settings.setNegativeSymbol(u"минус");
  settings.createDefault(&db);
  expectDrawingFreeDefaults(settings);
  for (int kind : kDefaultStyleKinds) EXPECT_EQ(settings.styleId(kind), branch.standard.at(kind)) << kind;
  // Both SO ids take the standard style of kind 38, the same one that styleId(38) holds.
  EXPECT_EQ(settings.alignmentLabelStyleSOFixed(), branch.standard.at(38));
  EXPECT_EQ(settings.alignmentLabelStyleSOSwitch(), branch.standard.at(38));
  EXPECT_EQ(settings.styleId(71), corridorSet);  // corridor styles are left as they are
  EXPECT_TRUE(settings.styleId(72).isNull());
  EXPECT_EQ(settings.layerName(0), CString(u"Т_ТРАССА"));
  EXPECT_EQ(settings.layerName(13), CString(u"Т_ВЕДОМОСТИ_РАЗБИВОЧНАЯ"));
  EXPECT_EQ(settings.layerName(8), CString());
  EXPECT_EQ(settings.alignmentTablePointTypeCaption(9), CString(u"ТК"));
  // A new object starts at 0 and createDefault raises it to 2, so a later upgradeDefault does not
  // treat these settings as old.
  EXPECT_EQ(settings.savedSettingsVersion(), 2);
}

// An absent branch is not a failure: the names and flags still get their defaults, the styles stay
// null and the version is raised to 2 all the same.
TEST_F(AlignmentSettingsTest, CreateDefaultWithoutABranchGivesNullStyles) {
  RvDbSettingsAlignment settings;
  settings.createDefault(&db);
  expectDrawingFreeDefaults(settings);
  for (int kind : kDefaultStyleKinds) EXPECT_TRUE(settings.styleId(kind).isNull()) << kind;
  EXPECT_EQ(settings.savedSettingsVersion(), 2);
}

// A record saved with the given settings version, an empty profile view label layer, own values where
// the upgrade must keep them and old ones where it replaces them.
std::string savedRecord(AcDbDatabase& db, int savedVersion, const AcDbObjectId& own) {
  RvAgHandSettingsRecord record;
  // This version is an ordinary named value and steers upgradeDefault. It is separate from the
  // class version 1 which bytes() appends and which decides whether the record can be read at all.
  record.add(u"SavedSettingsVersion", savedVersion);
  record.add(u"LayerNameAlignment", u"Т_СВОЙ");
  record.add(u"LayerNameLabelAlignment", u"ПОДПИСИ_СВОИ");
  record.add(u"LayerNameLabelProfileView", u"");
  record.add(u"LayerNameLabelSectionView", u"");
  record.add(u"ShowTooltipProfile", 0);
  // The same id fills kept and replaced styles alike, so the test tells them apart by comparing
  // with this one id.
  record.add(u"AlignmentLabelStyleSOFixed", own);
  record.add(u"AlignmentLabelStyleSOSwitch", own);
  record.add(u"AlignmentMarkerStyleSO", own);
  record.add(u"AlignmentLabelStyleStation", own);
  record.add(u"LayerNameTableAlignmentPI", u"СТАРЫЕ_УГЛЫ");
  record.add(u"AlignmentTablePointPI", u"В");
  record.add(u"AlignmentTableStylePI", own);
  return record.bytes(&db, 1);
}

// What the upgrade is expected to do for one saved version. A false flag means that the value from
// the record stays, even when it is an empty layer name.
struct UpgradeRow {
  int savedVersion;
  bool soStylesReplaced;
  bool tablesReplaced;
  bool labelLayersFilled;
};

// A fixture of its own, since a parameterised test needs WithParamInterface and its cases should
// not be mixed with the plain tests.
class AlignmentSettingsUpgrade : public rvagtest::WorkingDrawingTest,
                                 public ::testing::WithParamInterface<UpgradeRow> {};

TEST_P(AlignmentSettingsUpgrade, AddsOnlyTheDefaultsNewerThanTheSavedVersion) {
  const UpgradeRow row = GetParam();
  // The branch must stand before the upgrade, which takes its standard styles from it. The own
  // style is a separate object, so a replaced id cannot be mistaken for a kept one.
  const rvagtest::StyleBranch branch = rvagtest::buildStyleBranch(db, false);
  const AcDbObjectId own = rvagtest::addLinked(db, u"свой стиль");
  RvDbSettingsAlignment settings;
  // The record is read first because the upgrade starts from the saved version it brings. ASSERT
  // stops the test here, as the checks below mean nothing on an unread object.
  ASSERT_EQ(readRecord(settings, savedRecord(db, row.savedVersion, own), &db), Acad::eOk);
  settings.upgradeDefault(&db);

  EXPECT_EQ(settings.savedSettingsVersion(), 2);
  // Values the drawing holds stay.
  EXPECT_EQ(settings.layerName(0), CString(u"Т_СВОЙ"));
  EXPECT_EQ(settings.layerName(10), CString(u"ПОДПИСИ_СВОИ"));
  EXPECT_EQ(settings.showTooltip(1), 0);
  EXPECT_EQ(settings.styleId(32), own);
  // Empty label layers get their defaults from any older version.
  EXPECT_EQ(settings.layerName(11), row.labelLayersFilled ? CString(u"Т_ОКНО_ПРОФИЛЯ_ПОДПИСИ") : CString());
  EXPECT_EQ(settings.layerName(12), row.labelLayersFilled ? CString(u"Т_ОКНО_СЕЧЕНИЯ_ПОДПИСИ") : CString());
  const AcDbObjectId so = row.soStylesReplaced ? branch.standard.at(38) : own;
  EXPECT_EQ(settings.alignmentLabelStyleSOFixed(), so);
  EXPECT_EQ(settings.alignmentLabelStyleSOSwitch(), so);
  // The marker is cleared to null when replaced, unlike the label styles, which get the standard
  // style of kind 38.
  EXPECT_EQ(settings.alignmentMarkerStyleSO(), row.soStylesReplaced ? AcDbObjectId() : own);
  EXPECT_EQ(settings.layerName(14),
            row.tablesReplaced ? CString(u"Т_ВЕДОМОСТИ_УГЛЫ_ПОВОРОТА") : CString(u"СТАРЫЕ_УГЛЫ"));
  EXPECT_EQ(settings.alignmentTablePointTypeCaption(1), row.tablesReplaced ? CString(u"ВУ") : CString(u"В"));
  EXPECT_EQ(settings.styleId(52), row.tablesReplaced ? branch.standard.at(52) : own);
}

// Version 0 gets both steps. Version 1 keeps its SO styles but gets new table defaults, so those
// came with version 2. Version 2 is current, and even its empty label layers stay empty.
INSTANTIATE_TEST_SUITE_P(SavedVersions, AlignmentSettingsUpgrade,
                         ::testing::Values(UpgradeRow{0, true, true, true}, UpgradeRow{1, false, true, true},
                                           UpgradeRow{2, false, false, false}));

// Every value changed from its default, so that a lost value shows.
void setEverySettingsValue(RvDbSettingsAlignment& s, AcDbDatabase& db) {
  AcDbObjectId ids[6];
  for (int i = 0; i < 6; ++i) ids[i] = rvagtest::addLinked(db, CString(u"объект ") + CString(char16_t(u'0' + i)));
  for (int kind = 0; kind < 7; ++kind) {
    // The two flags of one kind always differ, so a mix-up between them shows: kind 2 gets 0 and
    // 1, kind 3 gets 1 and 0.
    s.setShowTooltip(kind, kind % 2);
    s.setNewObjectTooltip(kind, (kind + 1) % 2);
  }
  for (int kind : {0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19})
    s.setLayerName(kind, CString(u"Слой ") + CString(char16_t(u'а' + kind)));
  int n = 0;
  // Six ids are dealt out in turn, so neighbours in the list never share one: kind 20 gets ids[0],
  // 31 gets ids[1] and 36, the seventh, gets ids[0] again.
  for (int kind : {20, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 51, 52, 53, 54, 60, 71, 72, 73})
    s.setStyleId(kind, ids[n++ % 6]);
  for (int i = 0; i < 10; ++i) s.setAlignmentTablePointTypeCaption(i, CString(u"Т") + CString(char16_t(u'0' + i)));
  for (int i = 0; i < 3; ++i) s.setAlignmentTableEntityTypeCaption(i, CString(u"Э") + CString(char16_t(u'0' + i)));
  s.setUseCurrentAlignment(1);
  s.setCurrentAlignment(ids[1]);
  s.setUseCurrentProfile(1);
  s.setCheckErrorAlignment(1);
  s.setUseFullLength(1);
  s.setUseFullLengthExcludeLast(1);
  s.setUseStationSnap(1);
  // The two steps differ from each other and from the default 1.0. Both 20.0 and 0.5 are exact in
  // binary, so they can be compared with plain equality after filing.
  s.setStationSnapStep(20.0);
  s.setUseOffsetSnap(1);
  s.setOffsetSnapStep(0.5);
  s.setNegativeSymbol(u"минус");
  s.setAlignmentLabelStyleSOFixed(ids[2]);
  s.setAlignmentLabelStyleSOSwitch(ids[3]);
  s.setAlignmentMarkerStyleSO(ids[4]);
  s.setAlignmentMarkerStyleSOFixed(ids[5]);
}

void expectSameSettings(const RvDbSettingsAlignment& a, const RvDbSettingsAlignment& b) {
  // The loop runs across the gaps as well. For a kind without a value both sides answer 0 or an
  // empty text, so one range serves the three accessors.
  for (int kind = 0; kind < 20; ++kind) {
    EXPECT_EQ(a.showTooltip(kind), b.showTooltip(kind)) << kind;
    EXPECT_EQ(a.newObjectTooltip(kind), b.newObjectTooltip(kind)) << kind;
    EXPECT_EQ(a.layerName(kind), b.layerName(kind)) << kind;
  }
  for (int kind = 0; kind < 80; ++kind) EXPECT_EQ(a.styleId(kind), b.styleId(kind)) << kind;
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.alignmentTablePointTypeCaption(i), b.alignmentTablePointTypeCaption(i));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(a.alignmentTableEntityTypeCaption(i), b.alignmentTableEntityTypeCaption(i));
  EXPECT_EQ(a.useCurrentAlignment(), b.useCurrentAlignment());
  EXPECT_EQ(a.currentAlignment(), b.currentAlignment());
  EXPECT_EQ(a.useCurrentProfile(), b.useCurrentProfile());
  EXPECT_EQ(a.checkErrorAlignment(), b.checkErrorAlignment());
  EXPECT_EQ(a.useFullLength(), b.useFullLength());
  EXPECT_EQ(a.useFullLengthExcludeLast(), b.useFullLengthExcludeLast());
  EXPECT_EQ(a.useStationSnap(), b.useStationSnap());
  EXPECT_EQ(a.stationSnapStep(), b.stationSnapStep());
  EXPECT_EQ(a.useOffsetSnap(), b.useOffsetSnap());
  EXPECT_EQ(a.offsetSnapStep(), b.offsetSnapStep());
  EXPECT_EQ(a.negativeSymbol(), b.negativeSymbol());
  EXPECT_EQ(a.alignmentLabelStyleSOFixed(), b.alignmentLabelStyleSOFixed());
  EXPECT_EQ(a.alignmentLabelStyleSOSwitch(), b.alignmentLabelStyleSOSwitch());
  EXPECT_EQ(a.alignmentMarkerStyleSO(), b.alignmentMarkerStyleSO());
  EXPECT_EQ(a.alignmentMarkerStyleSOFixed(), b.alignmentMarkerStyleSOFixed());
  EXPECT_EQ(a.savedSettingsVersion(), b.savedSettingsVersion());
}

TEST_F(AlignmentSettingsTest, SaveAndReloadKeepEveryValue) {
  RvDbSettingsAlignment source;
  // createDefault is called for the saved version: setEverySettingsValue does not touch it, and 2
  // differs from the 0 of the object that reads the record.
  source.createDefault(&db);
  setEverySettingsValue(source, db);
  RvDbSettingsAlignment read;
  ASSERT_EQ(readRecord(read, recordBytes(source, &db), &db), Acad::eOk);
  expectSameSettings(source, read);
  // Compared with literals as well, so the test does not rest only on two objects being equal to
  // each other.
  EXPECT_EQ(read.stationSnapStep(), 20.0);
  EXPECT_EQ(read.negativeSymbol(), CString(u"минус"));
}

TEST_F(AlignmentSettingsTest, TheFullLengthExclusionTravelsUnderItsStoredKey) {
  RvDbSettingsAlignment source;
  source.setUseFullLengthExcludeLast(1);
  RvAgHandSettingsRecord probe;
  probe.add(u"UseFullLengthExcludeLength", 0);
  // The 7 is a marker: it survives only if the record has nothing under this key. The other value
  // starts at 0 and must become 1.
  probe.add(u"UseFullLengthExcludeLast", 7);
  std::string bytes = recordBytes(source, &db);
  // The probe knows no class version: it reads the named part and leaves the version behind.
  ASSERT_EQ(probe.read(bytes, &db), Acad::eOk);
  EXPECT_EQ(probe.intValue(0), 1);
  EXPECT_EQ(probe.intValue(1), 7);  // no value under the member's own name

  // The opposite direction: a record that holds just the stored key must reach the member behind
  // useFullLengthExcludeLast.
  RvAgHandSettingsRecord old;
  old.add(u"UseFullLengthExcludeLength", 1);
  RvDbSettingsAlignment read;
  ASSERT_EQ(readRecord(read, old.bytes(&db, 1), &db), Acad::eOk);
  EXPECT_EQ(read.useFullLengthExcludeLast(), 1);
}

TEST_F(AlignmentSettingsTest, ANewerClassVersionIsRefusedAndChangesNothing) {
  RvAgHandSettingsRecord newer;
  newer.add(u"LayerNameAlignment", u"ИЗ_БУДУЩЕГО");
  newer.add(u"SomethingUnknown", 5);
  RvDbSettingsAlignment read;
  // Class version 2 is above the version 1 the object knows. The version stands after the named
  // values in the bytes, yet the layer name must not have been taken over when the read is
  // refused.
  EXPECT_EQ(readRecord(read, newer.bytes(&db, 2), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(read.layerName(0), CString(u"Т_ТРАССА"));
  // The same values with class version 1 are accepted by the same object, which shows that the
  // version alone caused the refusal and that the object is still usable after it.
  ASSERT_EQ(readRecord(read, newer.bytes(&db, 1), &db), Acad::eOk);
  EXPECT_EQ(read.layerName(0), CString(u"ИЗ_БУДУЩЕГО"));  // unknown keys are skipped
  EXPECT_EQ(read.layerName(1), CString(u"Т_ПРОФИЛЬ"));    // missing keys keep their value
}

TEST_F(AlignmentSettingsTest, CopiesTakeEveryValueAndKeepTheirOwnRegistrations) {
  RvDbSettingsAlignment source;
  setEverySettingsValue(source, db);
  RvDbSettingsAlignment copy(source);
  expectSameSettings(source, copy);
  // Made first and assigned afterwards, so that operator= runs; writing it in one statement would
  // call the copy constructor again.
  RvDbSettingsAlignment assigned;
  assigned = source;
  expectSameSettings(source, assigned);
  // The copy files its own members: changing the source afterwards does not reach the copy's record.
  source.setNegativeSymbol(u"другой");
  RvDbSettingsAlignment read;
  ASSERT_EQ(readRecord(read, recordBytes(copy, &db), &db), Acad::eOk);
  EXPECT_EQ(read.negativeSymbol(), CString(u"минус"));
}

TEST_F(AlignmentSettingsTest, DamagedRecordsNeverCrashAndATruncatedOneChangesNothing) {
  RvDbSettingsAlignment source;
  setEverySettingsValue(source, db);
  const std::string valid = recordBytes(source, &db);
  // One record takes every prefix: each is refused and leaves it as it was made.
  RvDbSettingsAlignment read;
  // The filed bytes of the untouched object serve as a full picture of it. Compared again after
  // the loop, they catch a change in any filed value, while the two checks inside show at which
  // prefix it happened.
  const std::string made = recordBytes(read, &db);
  rvdamage::forEachPrefix(valid, [&](const std::string& bytes) {
    EXPECT_NE(readRecord(read, bytes, &db), Acad::eOk);
    EXPECT_EQ(read.negativeSymbol(), CString(u"-"));
    EXPECT_EQ(read.layerName(0), CString(u"Т_ТРАССА"));
  });
  EXPECT_EQ(recordBytes(read, &db), made);
  // Changed bytes go into the same record while they are refused; one that took its bytes is replaced
  // by a new record, so every read starts from a record as it was made.
  auto changedRead = std::make_unique<RvDbSettingsAlignment>();
  rvdamage::forEachByteChange(
      valid,
      [&](const std::string& bytes) {
        // A changed byte may still give a readable record, for example another letter in a text,
        // so neither outcome is counted as a failure.
        const bool taken = readRecord(*changedRead, bytes, &db) == Acad::eOk;
        // The layer names are read after a refused record too, so a text left in a bad state would
        // be touched here.
        for (int kind = 0; kind < 7; ++kind) changedRead->layerName(kind);
        if (taken) changedRead = std::make_unique<RvDbSettingsAlignment>();
      },
      7);
  rvdamage::writeSeed("alignment_settings_records", "alignment_settings", valid);
}

TEST_F(AlignmentSettingsTest, RegisteredUnderItsDxfNameWithItsCaption) {
  AcRxClass* cls = RvDbSettingsAlignment::desc();
  ASSERT_NE(cls, nullptr);
  EXPECT_EQ(std::u16string(cls->dxfName()), u"RVDBSETTINGSALIGNMENT");
  EXPECT_EQ(cls->myParent(), RvDbSettings::desc());
  // Only this part of the application name is searched for, together with its closing space and
  // tab; the rest of the text is not fixed by the test.
  EXPECT_NE(std::u16string(cls->appName()).find(u"Product Desc:     Установки трассы \t"), std::u16string::npos);
  // The object is made through its class entry and not by its constructor, and the unique_ptr
  // takes ownership of it.
  std::unique_ptr<AcRxObject> made(cls->create());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(static_cast<RvDbSettingsAlignment*>(made.get())->registeredCount(), 82);
}

}  // namespace
