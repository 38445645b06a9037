// The geology settings (defaults, lookups, upgrade, filing) and the exported geology functions (texts of
// values, names of the kinds and their sorted lists, switches and callbacks).
#include "GeologyTestSupport.h"

#include <climits>

#include "RvDbGeologyElementStyle.h"
#include "RvDbSettingsGeology.h"
#include "RvGoExports.h"
#include "RvGoStyleManager.h"
#include "RvGoTypes.h"
#include "dbobjptr.h"
#include "rvstValueFactory.h"

using rvgotest::GeologyDrawingTest;

TEST_F(GeologyDrawingTest, SettingsDefaultsOfANewDrawing) {
  // The branch returns the id of its settings and a map from style type to standard style, which
  // the checks below compare with.
  const rvgotest::GeologyBranch branch = rvgotest::addGeologyBranch(db);
  const RvGoStyleManager styles;
  EXPECT_EQ(styles.settings(&db), branch.settings);
  AcDbObjectPointer<RvDbSettingsGeology> settings(branch.settings, AcDb::kForRead);
  ASSERT_EQ(settings.openStatus(), Acad::eOk);
  EXPECT_EQ(settings->styleId(RvGo::kStyleElementObject), branch.standards.at(RvGo::kStyleElementObject));
  // The key 63 is the number of this style type. Renumbering the types would break the lookup and
  // would also change the keys that code elsewhere in these tests uses.
  EXPECT_EQ(settings->styleId(RvGo::kStyleSectionLabelBorehole), branch.standards.at(63));
  // These two types have no default style, so a caller has to expect a null id even from complete
  // settings.
  EXPECT_TRUE(settings->styleId(RvGo::kStyleClassGround).isNull());
  EXPECT_TRUE(settings->styleId(RvGo::kStyleClassifier).isNull());
  // Some kinds have no format of their own: 5 answers with the format of 3, and 12 with that of 2.
  EXPECT_EQ(settings->valueFormat(5), settings->valueFormat(3));
  EXPECT_EQ(settings->valueFormat(12), settings->valueFormat(2));
  EXPECT_EQ(settings->valueFormat(3), rvstDefaultValueFormatString(3));
  EXPECT_FALSE(settings->valueFormat(0).IsEmpty());
  // Kinds run from 0 to 12. A number on either side gives an empty string, not an error.
  EXPECT_EQ(settings->valueFormat(13), CString());
  EXPECT_EQ(settings->valueFormat(-1), CString());
  EXPECT_EQ(settings->layerName(RvGo::kObjectElement), CString(u"Т_ГЕОЛОГИЯ_ИГЭ"));
  EXPECT_EQ(settings->layerName(RvGo::kObjectViewLabel), CString(u"Т_ГЕОЛОГИЯ_ОКНО_РАЗРЕЗА_ПОДПИСИ"));
  // Object types without a layer also give an empty name, so a caller can't take it for a usable
  // layer.
  EXPECT_EQ(settings->layerName(RvGo::kObjectSite), CString());
  EXPECT_EQ(settings->layerName(RvGo::kObjectAquifer), CString());
  for (RvGo::ObjectType type :
       {RvGo::kObjectBorehole, RvGo::kObjectSampleLine, RvGo::kObjectSection, RvGo::kObjectSectionView})
    EXPECT_EQ(settings->showTooltip(type), 1);
  // Tooltips for new objects are a table apart from showTooltip: the borehole is 1 there and 0
  // here.
  EXPECT_EQ(settings->newObjectTooltip(RvGo::kObjectSection), 1);
  EXPECT_EQ(settings->newObjectTooltip(RvGo::kObjectBorehole), 0);
  // The count changes with each setting that is registered or dropped, and this number has to
  // follow.
  EXPECT_EQ(settings->registeredCount(), 50);
}

TEST_F(GeologyDrawingTest, SettingsSettersIgnoreKeysOutsideTheirTables) {
  RvDbSettingsGeology settings;
  // Every tooltip switch starts on.
  for (RvGo::ObjectType type :
       {RvGo::kObjectBorehole, RvGo::kObjectSampleLine, RvGo::kObjectSection, RvGo::kObjectSectionView})
    EXPECT_EQ(settings.showTooltip(type), 1);
  // The id of a site serves as an id that is not null. The style setter stores it for the borehole
  // type below, so it does not check the class of the object.
  const AcDbObjectId some = rvgotest::addSite(db);
  // The setter returns nothing, so a key outside the table shows only in the getter, which still
  // gives a null id.
  settings.setStyleId(RvGo::kStyleClassifier, some);
  EXPECT_TRUE(settings.styleId(RvGo::kStyleClassifier).isNull());
  settings.setStyleId(RvGo::kStyleBoreholeObject, some);
  EXPECT_EQ(settings.styleId(RvGo::kStyleBoreholeObject), some);
  settings.setLayerName(RvGo::kObjectSite, u"Слой");
  EXPECT_EQ(settings.layerName(RvGo::kObjectSite), CString());
  settings.setValueFormat(13, u"P3");
  EXPECT_EQ(settings.valueFormat(13), CString());
  // Elements have no tooltip switch: the 5 is dropped and the getter gives 0. For a type with a
  // switch, 0 means turned off, so the two cases look the same to a caller.
  settings.setShowTooltip(RvGo::kObjectElement, 5);
  EXPECT_EQ(settings.showTooltip(RvGo::kObjectElement), 0);
  settings.setShowTooltip(RvGo::kObjectBorehole, 0);
  EXPECT_EQ(settings.showTooltip(RvGo::kObjectBorehole), 0);
}

TEST_F(GeologyDrawingTest, SettingsFileEveryValue) {
  // The branch comes first because createDefault takes its standard styles for the settings, as
  // the last check of the test shows.
  const rvgotest::GeologyBranch branch = rvgotest::addGeologyBranch(db);
  RvDbSettingsGeology source;
  source.createDefault(&db);
  source.setShowTooltip(RvGo::kObjectSection, 0);
  source.setNewObjectTooltip(RvGo::kObjectSectionView, 0);
  source.setValueFormat(4, u"P1");
  source.setLayerName(RvGo::kObjectBorehole, u"Мой слой");
  RvDbSettingsGeology back;
  // Writing and reading use the same drawing, so the style ids can be compared directly.
  ASSERT_EQ(rvgotest::readRecord(back, rvgotest::recordBytes(source, &db), &db), Acad::eOk);
  EXPECT_EQ(back.showTooltip(RvGo::kObjectSection), 0);
  EXPECT_EQ(back.showTooltip(RvGo::kObjectBorehole), 1);
  EXPECT_EQ(back.newObjectTooltip(RvGo::kObjectSectionView), 0);
  for (int kind = 0; kind <= 12; ++kind) EXPECT_EQ(back.valueFormat(kind), source.valueFormat(kind)) << kind;
  // The loop also passes types without a slot, where both sides give a null id. It thus needs no
  // list of the valid types, but a type above 80 would not be covered.
  for (int type = 0; type <= 80; ++type) {
    const auto styleType = static_cast<RvGo::StyleType>(type);
    EXPECT_EQ(back.styleId(styleType), source.styleId(styleType)) << type;
  }
  for (int type = 0; type <= 9; ++type) {
    const auto objectType = static_cast<RvGo::ObjectType>(type);
    EXPECT_EQ(back.layerName(objectType), source.layerName(objectType)) << type;
  }
  const RvDbSettingsGeology copy(source);
  EXPECT_EQ(copy.layerName(RvGo::kObjectBorehole), CString(u"Мой слой"));
  EXPECT_EQ(copy.styleId(RvGo::kStyleElementObject), branch.standards.at(RvGo::kStyleElementObject));
}

namespace {

// A settings record of the class version that holds only the integer format.
std::string olderSettingsRecord(Adesk::UInt32 classVersion) {
  RvDbSettingsGeology blank;
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler);
  // The fields have to follow in the order the reader takes them: base object, version of the
  // general settings, the entries, and last the version of the geology class.
  blank.AcDbObject::dwgOutFields(&filer);
  filer.writeUInt32(RvDbSettings::kCurrentVersion);
  // One entry follows, made of a name, the kind of its value and the value. Another entry would
  // need its own three writes and a higher number here.
  filer.writeInt32(1);
  filer.writeString(u"FormatInteger");
  filer.writeInt32(RvDbSettings::kString);
  filer.writeString(u"P3");
  filer.writeUInt32(classVersion);
  // The bytes may contain zeros, so the string is built with an explicit length; without it the
  // copy would end at the first zero.
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

}  // namespace

TEST_F(GeologyDrawingTest, UpgradeFillsWhatOlderSettingsLack) {
  const rvgotest::GeologyBranch branch = rvgotest::addGeologyBranch(db, false);
  RvDbSettingsGeology settings;
  // A record of class version 1 is read without an error. What it does not hold stays empty, a
  // null style id or an empty layer name, until upgradeDefault is called.
  ASSERT_EQ(rvgotest::readRecord(settings, olderSettingsRecord(1)), Acad::eOk);
  EXPECT_EQ(settings.valueFormat(0), CString(u"P3"));
  EXPECT_TRUE(settings.styleId(RvGo::kStyleSectionLabelBorehole).isNull());
  EXPECT_EQ(settings.layerName(RvGo::kObjectViewLabel), CString());
  settings.upgradeDefault(&db);
  EXPECT_EQ(settings.styleId(RvGo::kStyleSectionLabelBorehole), branch.standards.at(63));
  EXPECT_EQ(settings.layerName(RvGo::kObjectViewLabel), CString(u"Т_ГЕОЛОГИЯ_ОКНО_РАЗРЕЗА_ПОДПИСИ"));
  // Nothing else is filled.
  EXPECT_TRUE(settings.styleId(RvGo::kStyleElementObject).isNull());
  // A layer the user chose stays.
  settings.setLayerName(RvGo::kObjectViewLabel, u"Подписи");
  settings.upgradeDefault(&db);
  EXPECT_EQ(settings.layerName(RvGo::kObjectViewLabel), CString(u"Подписи"));
  RvDbSettingsGeology newer;
  // The entries stand ahead of the class version in the record, yet after the refusal of version 3
  // the format is empty and not P3: nothing read before the refusal may show in the settings.
  EXPECT_EQ(rvgotest::readRecord(newer, olderSettingsRecord(3)), Acad::eMakeMeProxy);
  EXPECT_EQ(newer.valueFormat(0), CString());
}

TEST_F(GeologyDrawingTest, ValueTextsUseTheGeologyFormats) {
  // Without geology settings the kinds' default formats apply.
  EXPECT_EQ(rvgoIntegerToString(INT_MIN), CString(u"."));
  // A distance of -1e20 and an integer of INT_MIN stand for no value and are written as a dot,
  // with geology settings or without them.
  EXPECT_EQ(rvgoDistanceToString(-1e20, 1), CString(u"."));
  EXPECT_EQ(rvgoDistanceToString(2.5, 0), RvStValueDistance().valueString(2.5));
  const rvgotest::GeologyBranch branch = rvgotest::addGeologyBranch(db);
  EXPECT_EQ(rvgoIntegerToString(INT_MIN), CString(u"."));
  EXPECT_EQ(rvgoDistanceToString(-1e20, 1), CString(u"."));
  {
    // The block closes the settings before the text functions below have to read them; an object
    // open for writing can't be opened for reading.
    AcDbObjectPointer<RvDbSettingsGeology> settings(branch.settings, AcDb::kForWrite);
    // The format string comes from a value object with precision 3, so the test does not depend on
    // how that string is written. Format 3 is the one used for distances: 2.5 then becomes 2.500.
    RvStValueDistance threeDecimals;
    threeDecimals.setPrecision(static_cast<RvSt::PrecisionType>(3));
    settings->setValueFormat(3, threeDecimals.formatString());
  }
  EXPECT_EQ(rvgoDistanceToString(2.5, 0), CString(u"2.500"));
  EXPECT_EQ(rvgoSettingsValueDistance(&db).precision(), 3);
  double value = 0.0;
  // The result tells whether the text was understood, and the number comes back through the
  // reference. The 12.25 is kept whole.
  EXPECT_NE(rvgoStringToDistance(u"12.25", value), 0);
  EXPECT_EQ(value, 12.25);
  // A lone dot counts as valid input and gives the mark for no value, so the text of an undefined
  // distance reads back as undefined. A caller has to test for -1e20 even after success.
  EXPECT_NE(rvgoStringToDistance(u".", value), 0);
  EXPECT_EQ(value, -1e20);
  int integer = 0;
  EXPECT_NE(rvgoStringToInteger(u"42", integer), 0);
  EXPECT_EQ(integer, 42);
  // The station value object is not used.
  const RvStValueStation other;
  EXPECT_EQ(rvgoStationToString(1234.5, 0, nullptr), rvgoStationToString(1234.5, 0, &other));
}

TEST(GeologyExports, KindNamesAndSortedLists) {
  EXPECT_EQ(rvgoBoreholeTypeString(0), CString(u"Дудка"));
  EXPECT_EQ(rvgoBoreholeTypeString(37), CString(u"Точка опытной цементации"));
  // Codes outside the table, such as -1 and 255, get the name for unknown, so the functions can be
  // called with any stored number.
  EXPECT_EQ(rvgoBoreholeTypeString(-1), CString(u"Неизвестно"));
  EXPECT_EQ(rvgoBoreholeTypeString(255), CString(u"Неизвестно"));
  EXPECT_EQ(rvgoProbeTypeString(3), CString(u"Неизвестно"));
  EXPECT_EQ(rvgoConsistencyTypeString(6), CString(u"Текучая (насыщенная водой)"));

  AcArray<CString> names;
  AcArray<int> codes;
  // The old entry has to be gone afterwards: the list has 8 names, not 9, so this function empties
  // it first.
  names.append(u"прежнее");
  rvgoGetConsistencyTypeNameSorted(names, codes);
  // The codes stand in the order of their names, which is why they look mixed. The unknown kind,
  // -1, is sorted in among the others. Renaming a kind can move its code in this table.
  const int consistencyOrder[] = {4, -1, 3, 1, 0, 6, 5, 2};
  ASSERT_EQ(codes.length(), 8);
  ASSERT_EQ(names.length(), 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(codes[i], consistencyOrder[i]) << i;
    EXPECT_EQ(names[i], rvgoConsistencyTypeString(codes[i])) << i;
  }
  // Both arrays are emptied together, since a name and its code belong to the same index.
  names.setLogicalLength(0);
  codes.setLogicalLength(0);
  rvgoGetProbeTypeNameSorted(names, codes);
  // The list of probe types has only the codes 0 to 2; unlike the consistency list it offers no
  // entry for the unknown kind.
  ASSERT_EQ(codes.length(), 3);
  EXPECT_EQ(codes[0], 2);
  EXPECT_EQ(codes[1], 0);
  EXPECT_EQ(codes[2], 1);
  names.setLogicalLength(0);
  codes.setLogicalLength(0);
  rvgoGetBoreholeTypeNameSorted(names, codes);
  // The 39 names fit the codes 0 to 37 and one entry for the unknown kind.
  ASSERT_EQ(names.length(), 39);
  // The order ignores case, and equal neighbours are allowed.
  for (int i = 0; i + 1 < names.length(); ++i) EXPECT_LE(names[i].CompareNoCase(names[i + 1]), 0) << i;
}

namespace {
// The two stubs are never called; the test only compares their addresses with what the slots
// return.
int rvgoTestProfile(const AcDbObjectId&, const CString&, AcGePoint2dArray&) { return 1; }
void rvgoTestForm(const AcDbObjectId&) {}
}  // namespace

TEST(GeologyExports, SwitchesAndCallbackSlots) {
  rvgoSetRactorActive(0);
  EXPECT_EQ(rvgoIsRactorActive(), 0);
  // Any value other than 0 is stored as 1, so 5 reads back as 1. This also leaves the switch on
  // for the tests that run after this one in the same process.
  rvgoSetRactorActive(5);
  EXPECT_EQ(rvgoIsRactorActive(), 1);
  rvgoSetSectionRactorActive(0);
  EXPECT_EQ(rvgoIsSectionRactorActive(), 0);
  // The section switch is apart from the general one and is turned on again here, because its
  // state outlives the test.
  rvgoSetSectionRactorActive(1);
  rvgoSetGeologyGetSampleLineProfileBySurfaceFunc(rvgoTestProfile);
  rvgoSetGeologyUpdateBoreholeFormFunc(rvgoTestForm);
  rvgoSetGeologyUpdateProfileListSampleLineForm(rvgoTestForm);
  EXPECT_EQ(rvgoGeologyGetSampleLineProfileBySurfaceFunc(), &rvgoTestProfile);
  EXPECT_EQ(rvgoGeologyUpdateBoreholeFormFunc(), &rvgoTestForm);
  EXPECT_EQ(rvgoGeologyUpdateProfileListSampleLineForm(), &rvgoTestForm);
  // The slots outlive the test too. Setting them to null removes the stubs, so later code finds no
  // callback, which callers have to allow for.
  rvgoSetGeologyGetSampleLineProfileBySurfaceFunc(nullptr);
  rvgoSetGeologyUpdateBoreholeFormFunc(nullptr);
  rvgoSetGeologyUpdateProfileListSampleLineForm(nullptr);
  EXPECT_EQ(rvgoGeologyGetSampleLineProfileBySurfaceFunc(), nullptr);
  EXPECT_EQ(rvgoGeologyUpdateBoreholeFormFunc(), nullptr);
  EXPECT_EQ(rvgoGeologyUpdateProfileListSampleLineForm(), nullptr);
  EXPECT_NE(rvgoStyleManager(), nullptr);
  // Both calls have to return the same object, so the manager is shared and must not be deleted by
  // a caller.
  EXPECT_EQ(rvgoStyleManager(), rvgoStyleManager());
}
