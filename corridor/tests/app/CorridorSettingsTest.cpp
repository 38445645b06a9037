// The corridor settings: the 42 keys filed in registration order and read back, the values a new
// object starts with, the typed accessors' mappings and refusals, and the class version.
#include <gtest/gtest.h>

#include "../CorridorTestSupport.h"
#include "RvDbSettingsCorridor.h"
#include "RvStFeatureData.h"
#include "RvStValue.h"
#include "afxdisp.h"

namespace {

// The position in this table is the registration index that the first test compares, so a key
// added, dropped or moved in the class needs the same change here. The names are compared letter
// for letter in the spelling the class registers, and respelling one here alone fails the test.
const char16_t* const kKeys[] = {u"ShowSubassemblyTooltip",
                                 u"ShowRedSectionTooltip",
                                 u"SubassemblyTooltopContent",
                                 u"RedSectionTooltopContent",
                                 u"UpdateAutomatically",
                                 u"AssemblyStyle",
                                 u"AssemblyStyleSet",
                                 u"FormatInteger",
                                 u"FormatString",
                                 u"FormatDouble",
                                 u"FormatDistance",
                                 u"FormatCoordinate",
                                 u"FormatElevation",
                                 u"FormatAngle",
                                 u"FormatDirection",
                                 u"FormatArea",
                                 u"FormatGrade_Truncated",
                                 u"FormatSlope_Truncated",
                                 u"FormatStation",
                                 u"LayerAssembly",
                                 u"LayerRedSection",
                                 u"DeleteRealSurfaceWithSufrfaceDescription",
                                 u"DeleteRealSurfaceWithSufrfaceDescriptionEdit",
                                 u"NumMaxSubassemblyStrings",
                                 u"NumMaxRedSectionStrings",
                                 u"ShowSubassemblyGripPoints",
                                 u"ShowRedSectionGripPoints",
                                 u"HatchScaleType",
                                 u"LineScaleType",
                                 u"LabelScaleType",
                                 u"SurfacePrefix",
                                 u"SurfaceSeparator",
                                 u"TargetOffsetMaxDistanceLeft",
                                 u"TargetOffsetMaxDistanceRight",
                                 u"SubassemblyNameContent",
                                 u"SurfaceExtrapolateType",
                                 u"TransientCorridorBorderShowType",
                                 u"TransientCorridorBorderColor",
                                 u"TransientCorridorBorderWeight",
                                 u"TransientSampleLineShow",
                                 u"TransientSampleLineColor",
                                 u"TransientSampleLineWeight"};

using CorridorSettings = rvcrtest::CorridorDrawingTest;

// Values set through the typed setters go into a record, the record is read into a second object,
// and that object is filed again. Equal bytes cover everything that is filed, and the getters
// after that sample what the bytes alone can't show, such as a setter that stores something other
// than its argument.
TEST_F(CorridorSettings, FortyTwoKeysFileInOrderAndReadBack) {
  RvDbSettingsCorridor settings;
  // Stops the test before the loop when the count differs from kValueCount. The loop indexes kKeys
  // with the registered count, so kKeys must hold as many entries as kValueCount or the loop reads
  // past its end.
  ASSERT_EQ(settings.registeredCount(), RvDbSettingsCorridor::kValueCount);
  for (int i = 0; i < settings.registeredCount(); ++i) EXPECT_EQ(settings.registeredName(i), CString(kKeys[i])) << i;
  // Gives a defined start to what the setters below leave alone: the two style ids keep whatever
  // createDefault put there.
  settings.createDefault(&db);
  // Every value away from its default.
  settings.setShowSubassemblyTooltip(0);
  settings.setShowRedSectionTooltip(0);
  settings.setSubassemblyTooltipContent(u"<[Слой]>");
  settings.setRedSectionTooltipContent(u"<[Описание]>");
  settings.setUpdateAutomatically(0);
  // These are the twelve kinds that have a format key; 9, 12 and 14 are left out because the
  // setter ignores them. Each kind gets its own text, f0 to f13, so two formats exchanged in
  // reading would change the bytes of the second record.
  for (int kind : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 13})
    settings.setValueFormat(static_cast<RvSt::ValueType>(kind), CString(u"f") + CString(std::to_string(kind).c_str()));
  // Assembly and subassembly share one layer setting, so this value is read back below under
  // kObjectSubassembly.
  settings.setLayerName(RvCr::kObjectAssembly, u"А");
  settings.setLayerName(RvCr::kObjectRedSection, u"С");
  settings.setSubassemblyNameContent(u"<[Направление]>");
  settings.setDeleteRealSurfaceWithSufrfaceDescription(0);
  settings.setDeleteRealSurfaceWithSufrfaceDescriptionEdit(0);
  // The sign is dropped when the number is stored: -3 is held, filed and read back as 3.
  settings.setNumMaxSubassemblyStrings(-3);
  settings.setNumMaxRedSectionStrings(7);
  settings.setShowSubassemblyGripPoints(0);
  settings.setShowRedSectionGripPoints(0);
  settings.setScaleTypeHatch(1);
  settings.setScaleTypeLine(2);
  settings.setScaleTypeLabel(1);
  settings.setSurfaceNamePrefix(u"_П");
  settings.setSurfaceNameSeparator(u"-");
  settings.setTargetOffsetMaxDistanceLeft(12.5);
  settings.setTargetOffsetMaxDistanceRight(25.0);
  // The setter answers 1 for an accepted value. 0 and 2 are accepted, and 0 is used here because a
  // new object already holds 2.
  EXPECT_EQ(settings.setSurfaceCalculationExtrapolateType(0), 1);
  settings.setTransientCorridorBorerShowType(3);
  settings.setTransientCorridorBorderColor(4);
  settings.setTransientCorridorBorderWeight(30);
  settings.setTransientSampleLineShow(0);
  settings.setTransientSampleLineColor(6);
  settings.setTransientSampleLineWeight(35);
  const std::string bytes = rvcrtest::recordBytes(settings, &db);
  RvDbSettingsCorridor back;
  ASSERT_EQ(rvcrtest::readRecord(back, bytes, &db), Acad::eOk);
  // Filing the read object again compares all filed values at once, including those with no getter
  // check below.
  EXPECT_EQ(rvcrtest::recordBytes(back, &db), bytes);
  EXPECT_EQ(back.numMaxSubassemblyStrings(), 3);
  EXPECT_EQ(back.surfaceCalculationExtrapolateType(), 0);
  EXPECT_EQ(back.valueFormat(static_cast<RvSt::ValueType>(13)), CString(u"f13"));
  EXPECT_EQ(back.layerName(RvCr::kObjectSubassembly), CString(u"А"));
  EXPECT_EQ(back.transientSampleLineWeight(), 35);
  EXPECT_DOUBLE_EQ(back.targetOffsetMaxDistanceLeft(), 12.5);
  EXPECT_EQ(back.scaleTypeLine(), 2);
  EXPECT_EQ(back.version(), RvDbSettingsCorridor::kCurrentVersionNumber);
  // A newer class version is refused before any value is taken.
  RvDbSettingsCorridor fresh;
  const std::string newer =
      rvcrtest::withVersion(bytes, RvDbSettingsCorridor::kCurrentVersionNumber, 8, bytes.size() - 4);
  // The record with the raised version holds 7 for the red section strings while a new object
  // holds 2. The 2 found afterwards shows that the refusal came before that value was stored.
  EXPECT_EQ(rvcrtest::readRecord(fresh, newer, &db), Acad::eMakeMeProxy);
  EXPECT_EQ(fresh.numMaxRedSectionStrings(), 2);
}

// Two objects are needed because construction and createDefault do not give the same. The switches
// and numbers are already right after construction, while the surface prefix is empty until
// createDefault sets it to _CRD.
TEST_F(CorridorSettings, NewObjectStartsFromTheDefaults) {
  RvDbSettingsCorridor fresh;
  RvDbSettingsCorridor defaults;
  defaults.createDefault(&db);
  // The switches and numbers a new object holds are those createDefault gives.
  EXPECT_EQ(fresh.showSubassemblyTooltip(), 1);
  EXPECT_EQ(fresh.updateAutomatically(), 1);
  EXPECT_EQ(fresh.numMaxSubassemblyStrings(), 2);
  EXPECT_EQ(fresh.showRedSectionGripPoints(), 1);
  EXPECT_EQ(fresh.deleteRealSurfaceWithSufrfaceDescriptionEdit(), 1);
  EXPECT_EQ(fresh.scaleTypeLabel(), 0);
  EXPECT_EQ(fresh.surfaceCalculationExtrapolateType(), 2);
  EXPECT_EQ(fresh.transientSampleLineColor(), 5);
  EXPECT_TRUE(fresh.surfaceNamePrefix().IsEmpty());
  EXPECT_EQ(defaults.surfaceNamePrefix(), CString(u"_CRD"));
  EXPECT_EQ(defaults.surfaceNameSeparator(), CString(u"_"));
  EXPECT_EQ(defaults.layerName(RvCr::kObjectAssembly), CString(u"Т_КОРИДОРЫ_КОНСТРУКЦИИ"));
  EXPECT_EQ(defaults.subassemblyNameContent(), CString(u"<[Название элемента в библиотеке(Cp)]>(<[Направление(Cp)]>)"));
  const CString tooltip = defaults.subassemblyTooltipContent();
  EXPECT_EQ(tooltip, defaults.redSectionTooltipContent());
  // Find gives -1 when the text is absent. The line breaks at both ends of the sought text also
  // require the type to stand on a line of its own.
  EXPECT_NE(tooltip.Find(u"\r\nТип:  <[Название элемента в библиотеке]>\r\n"), -1);
  EXPECT_NE(tooltip.Find(u"<[Тип объекта элемента конструкции]>: <[Коды объекта]>"), -1);
  // The defaults are compared with each other and not with fixed texts, so the format strings may
  // change as long as elevation follows distance and grade stays different from kind 13.
  EXPECT_EQ(defaults.valueFormat(RvSt::kValueElevation), defaults.valueFormat(RvSt::kValueDistance));
  EXPECT_FALSE(defaults.valueFormat(RvSt::kValueGrade).IsEmpty());
  EXPECT_NE(defaults.valueFormat(RvSt::kValueGrade), defaults.valueFormat(static_cast<RvSt::ValueType>(13)));
  // Without a style tree the default styles are null.
  EXPECT_TRUE(defaults.styleId(RvCr::kStyleAssembly).isNull());
  // A copy holds every value and registers its own members.
  const RvDbSettingsCorridor copy(defaults);
  EXPECT_EQ(rvcrtest::recordBytes(copy, &db), rvcrtest::recordBytes(defaults, &db));
}

TEST_F(CorridorSettings, TypedAccessorsMapAndRefuse) {
  RvDbSettingsCorridor settings;
  settings.setNumMaxRedSectionStrings(-3);
  EXPECT_EQ(settings.numMaxRedSectionStrings(), 3);
  // 1 is refused with the answer 0 and the value stays at the constructor's 2. The two calls after
  // it show that the neighbours 0 and 2 are accepted.
  EXPECT_EQ(settings.setSurfaceCalculationExtrapolateType(1), 0);
  EXPECT_EQ(settings.surfaceCalculationExtrapolateType(), 2);
  EXPECT_EQ(settings.setSurfaceCalculationExtrapolateType(0), 1);
  EXPECT_EQ(settings.setSurfaceCalculationExtrapolateType(2), 1);
  // Volumes and kinds without a setting have no format; the setter ignores them.
  for (int kind : {9, 12, 14}) {
    settings.setValueFormat(static_cast<RvSt::ValueType>(kind), u"x");
    EXPECT_TRUE(settings.valueFormat(static_cast<RvSt::ValueType>(kind)).IsEmpty()) << kind;
  }
  // Written under the subassembly kind and read under the assembly kind, the opposite direction to
  // the first test, since both kinds lead to the same setting.
  settings.setLayerName(RvCr::kObjectSubassembly, u"Конструкции");
  EXPECT_EQ(settings.layerName(RvCr::kObjectAssembly), CString(u"Конструкции"));
  // This object kind has no layer setting: the setter drops the text without an error and the
  // getter answers with an empty one.
  settings.setLayerName(RvCr::kObjectVolumeMaterialSection, u"Другое");
  EXPECT_TRUE(settings.layerName(RvCr::kObjectVolumeMaterialSection).IsEmpty());
  EXPECT_TRUE(settings.styleId(RvCr::kStyleObjectPoint).isNull());
}

TEST_F(CorridorSettings, TemplateFieldsAnswerTheirCurrentValues) {
  RvDbSettingsCorridor settings;
  RvStFeatureData name, tooltip;
  settings.connectToViewNameData(name);
  settings.connectToSubassemblyTooltipData(tooltip);
  // Stops before valueAt(3) if there are fewer values; index 3 is the last of the four, so the
  // counter must stay at the end of the list.
  ASSERT_EQ(name.valueCount(), 4);
  EXPECT_EQ(name.valueAt(3)->name(), CString(u"Следующий счетчик"));
  ASSERT_EQ(tooltip.valueCount(), 8);
  EXPECT_EQ(tooltip.valueAt(7)->name(), CString(u"Набор стилей кодов"));
  // template_fields is static and therefore shared with whatever else runs in this process. The
  // asserts that can end the test early stand before this line, so the reset at the end is reached
  // once the fields have been changed.
  RvDbSettingsCorridor::template_fields.layer = u"Т_КОРИДОРЫ";
  RvDbSettingsCorridor::template_fields.counter = 3;
  COleVariant value;
  EXPECT_EQ(RvDbSettingsCorridor::layout_FeatureGetValue(u"Слой", value, nullptr), 1);
  EXPECT_EQ(CString(value.bstrVal), CString(u"Т_КОРИДОРЫ"));
  EXPECT_EQ(RvDbSettingsCorridor::layout_FeatureGetValue(u"Следующий счетчик", value, nullptr), 1);
  // The same variant held a string before. The counter arrives as a number, so it is read from
  // lVal and not from bstrVal.
  EXPECT_EQ(value.lVal, 3);
  COleVariant untouched(CString(u"x"));
  // Letter case counts, so this name matches no field. The answer is still 1 and the variant keeps
  // its old content, which means a caller can't tell an unknown name by the return value.
  EXPECT_EQ(RvDbSettingsCorridor::layout_FeatureGetValue(u"слой", untouched, nullptr), 1);
  EXPECT_EQ(CString(untouched.bstrVal), CString(u"x"));
  // Puts the shared fields back to their initial values so that later tests do not see the layer
  // and counter set here.
  RvDbSettingsCorridor::template_fields = RvDbSettingsCorridor::TemplateFields();
}

}  // namespace
