// The section settings object: its 57 keys in their order, its values after construction and after the
// defaults of the style branch, the default style of each style type, the upgrade of older generations,
// and its record through a saved drawing and hand-built streams.
#include <functional>
#include <map>
#include <variant>

#include "../SectionTestSupport.h"
#include "RvDbMarkerStyle.h"
#include "RvDbSettingsSection.h"
#include "dbobjptr.h"

namespace {

using rvsctest::SectionDrawingTest;

// The keys in their order of registration, with their type codes (0 int, 1 double, 2 string, 3 id).
const std::pair<const ACHAR*, int> kSettingsKeys[] = {
    {u"LineIbjectStyle", 3},
    {u"LineLabelStyleLine", 3},
    {u"SectionObjectStyleSurface", 3},
    {u"SectionLabelSet", 3},
    {u"SectionLabelStylePoint", 3},
    {u"SectionLabelStyleSurface", 3},
    {u"SectionLabelStyleOffset", 3},
    {u"ViewObjectStyle", 3},
    {u"ViewGroupPlotStyle", 3},
    {u"ViewLabelStyleOffsetElevation", 3},
    {u"ViewLabelStyleGrade", 3},
    {u"ViewLabelStyleAxe", 3},
    {u"ViewLabelStyleIntertracs", 3},
    {u"ViewLabelStyleProjection", 3},
    {u"ViewBandSet", 3},
    {u"ViewBandStyleSection", 3},
    {u"ViewBandStyleSegment", 3},
    {u"UpdateSectionOnRegenAll", 0},
    {u"UpdateSectionSurface", 0},
    {u"UpdateViewOnRegenAll", 0},
    {u"UpdateViewProjection", 0},
    {u"UpdateViewAlignment", 0},
    {u"AutoCreateSection", 0},
    {u"SampleLineNameContent", 2},
    {u"SectionViewNameContent", 2},
    {u"SampleGroupNameContent", 2},
    {u"SourceManual_NameContent", 2},
    {u"SourceManual_Layer", 2},
    {u"SourceManual_ShowTooltip", 0},
    {u"SourceRelief_NameContent", 2},
    {u"SourceRelief_Layer", 2},
    {u"SourceRelief_Style", 3},
    {u"SourceRelief_LabelSet", 3},
    {u"SourceRelief_ShowTooltip", 0},
    {u"SourceRelief_AddThisAlignPoint", 0},
    {u"SourceRelief_MarkPointType", 0},
    {u"SourceRelief_OutBorderMode", 0},
    {u"SourceRelief_OutBorderElevation", 1},
    {u"SourceRelief_CleanupByGrade", 0},
    {u"SourceRelief_CleanupByOffset", 0},
    {u"SourceRelief_CleanupGradeValue", 1},
    {u"SourceRelief_CleanupOffsetValue", 1},
    {u"SourceRelief_RoundElevation", 0},
    {u"SourceRelief_PrecitionElevation", 0},
    {u"SourceRelief_UpdateOnlyInterpolation", 0},
    {u"SourceRelief_AutoUpdate", 0},
    {u"SourceRedSection_NameContent", 2},
    {u"SourceRedSection_Layer", 2},
    {u"SourceRedSection_Style", 3},
    {u"SourceRedSection_LabelSet", 3},
    {u"SourceRedSection_ShowTooltip", 0},
    {u"SourceRedSection_AdditionalCondition", 0},
    {u"SourceRedSection_AutoUpdate", 0},
    {u"ViewLabelStyleOEOnSection", 3},
    {u"ViewMarkerStyleOE", 3},
    {u"ViewMarkerStyleOEOnSection", 3},
    {u"SectionSavedSettingsVersion", 0},
};

// The style types in the order of the first 17 keys.
constexpr RvSc::StyleType kStyleTypes[] = {
    RvSc::kStyleLineObject,          RvSc::kStyleLineLabelLine,
    RvSc::kStyleSectionObject,       RvSc::kStyleSectionLabelSet,
    RvSc::kStyleSectionLabelPoint,   RvSc::kStyleSectionLabelTangent,
    RvSc::kStyleSectionLabelOffset,  RvSc::kStyleViewObject,
    RvSc::kStyleViewGroupPlot,       RvSc::kStyleViewLabelOffsetElevation,
    RvSc::kStyleViewLabelGrade,      RvSc::kStyleViewLabelAlignment,
    RvSc::kStyleViewLabelIntertrack, RvSc::kStyleViewLabelProjection,
    RvSc::kStyleViewBandSet,         RvSc::kStyleViewBandSection,
    RvSc::kStyleViewBandSegment,
};

TEST(SettingsSection, TheKeysAreRegisteredLetterForLetterInTheirOrder) {
  RvDbSettingsSection settings;
  ASSERT_EQ(settings.registeredCount(), 57);
  for (int i = 0; i < 57; ++i) {
    EXPECT_EQ(settings.registeredName(i), CString(kSettingsKeys[i].first)) << i;
    EXPECT_EQ(settings.registeredType(i), kSettingsKeys[i].second) << i;
  }
}

// Constructed: no style, the name templates, empty strings, the switches and source values of the
// defaults, generation 0.
TEST(SettingsSection, AConstructedObjectHoldsTheDefaultNumbersAndTheNameTemplates) {
  const RvDbSettingsSection settings;
  for (RvSc::StyleType type : kStyleTypes) EXPECT_TRUE(settings.styleId(type).isNull());
  EXPECT_TRUE(settings.sourceRelief_Style().isNull());
  EXPECT_TRUE(settings.viewLabelStyleOEOnSection().isNull());
  EXPECT_TRUE(settings.sampleLineNameContent().Find(u"ПК - <[Пикет линии сечения(") == 0);
  EXPECT_GE(settings.sampleLineNameContent().Find(u"W9"), 0);
  EXPECT_TRUE(settings.sectionViewNameContent().Find(u"Окно сечения - <[Пикет линии сечения(") == 0);
  EXPECT_LT(settings.sectionViewNameContent().Find(u"W9"), 0);
  EXPECT_TRUE(settings.sampleGroupNameContent().Find(u"ГЛС - <[Следующий счетчик") == 0);
  EXPECT_EQ(settings.sourceManual_NameContent(), u"");
  EXPECT_EQ(settings.sourceRelief_Layer(), u"");
  EXPECT_EQ(settings.savedSettingsVersion(), 0);
  EXPECT_FALSE(settings.updateSectionOnUpdateDrawing());
  EXPECT_TRUE(settings.updateSectionSurface());
  EXPECT_FALSE(settings.updateViewOnRegenAll());
  EXPECT_TRUE(settings.updateViewProjection());
  EXPECT_TRUE(settings.updateViewAlignment());
  EXPECT_FALSE(settings.autoCreateSection());
  EXPECT_EQ(settings.sourceManual_ShowTooltip(), 1);
  EXPECT_EQ(settings.sourceRelief_OutBorderMode(), 2);
  EXPECT_EQ(settings.sourceRelief_CleanupGradeValue(), 0.1);
  EXPECT_EQ(settings.sourceRelief_CleanupOffsetValue(), 0.5);
  EXPECT_EQ(settings.sourceRelief_PrecitionElevation(), 2);
  EXPECT_EQ(settings.sourceRelief_AddThisAlignPoint(), 1);
  EXPECT_EQ(settings.sourceRedSection_ShowTooltip(), 1);
}

TEST(SettingsSection, StylesByTypeAndTheManualSourcesSharedSettings) {
  RvDbSettingsSection settings;
  AcDbDatabase db;
  const AcDbObjectId a = db.layerZero(), b = db.modelSpaceId();
  settings.setStyleId(RvSc::kStyleSectionObject, a);
  EXPECT_EQ(settings.sourceManual_Style(), a);
  settings.setSourceManual_LabelSet(b);
  EXPECT_EQ(settings.styleId(RvSc::kStyleSectionLabelSet), b);
  settings.setSourceManual_Style(b);
  EXPECT_EQ(settings.styleId(RvSc::kStyleSectionObject), b);
  EXPECT_TRUE(settings.styleId(RvSc::kStyleUnknown).isNull());
  EXPECT_TRUE(settings.styleId(RvSc::kSectionObjectStyles).isNull());
  // A code outside the table changes nothing.
  AcDbBinaryDwgFiler before(AcDb::kFileFiler, &db);
  settings.dwgOutFields(&before);
  settings.setStyleId(RvSc::kSectionObjectStyles, a);
  AcDbBinaryDwgFiler after(AcDb::kFileFiler, &db);
  settings.dwgOutFields(&after);
  EXPECT_EQ(rvsctest::filedBytes(before), rvsctest::filedBytes(after));
  settings.setUpdateViewAlignment(false);
  EXPECT_FALSE(settings.updateViewAlignment());
  settings.setUpdateViewAlignment(true);
  EXPECT_TRUE(settings.updateViewAlignment());
  RvDbSettingsSection copy(settings);
  EXPECT_EQ(copy.styleId(RvSc::kStyleSectionObject), b);
  EXPECT_EQ(copy.registeredCount(), 57);
}

class SettingsSectionInDrawing : public SectionDrawingTest {
protected:
  void SetUp() override {
    SectionDrawingTest::SetUp();
    branch = rvsctest::addStyleBranch(db, false);
  }
  AcDbObjectId standard(RvSc::StyleType type) const { return branch.standards.at(type); }
  rvsctest::StyleBranch branch;
};

TEST_F(SettingsSectionInDrawing, TheDefaultsTakeTheStandardsOfTheBranch) {
  RvDbSettingsSection settings(&db);
  settings.setSourceRelief_CleanupGradeValue(0.9);
  settings.setAutoCreateSection(true);
  settings.createDefault(&db);
  for (RvSc::StyleType type : kStyleTypes) EXPECT_EQ(settings.styleId(type), standard(type)) << type;
  EXPECT_FALSE(settings.autoCreateSection());
  EXPECT_EQ(settings.sourceManual_NameContent(), u"Сечение");
  EXPECT_EQ(settings.sourceManual_Layer(), u"Т_СЕЧЕНИЕ");
  EXPECT_EQ(settings.sourceRelief_NameContent(), u"<[Название поверхности рельефа(Cp)]>");
  EXPECT_EQ(settings.sourceRelief_Layer(), u"СЕЧЕНИЕ_ПО_РЕЛЬЕФУ");
  EXPECT_EQ(settings.sourceRelief_Style(), standard(RvSc::kStyleSectionObject));
  EXPECT_EQ(settings.sourceRelief_LabelSet(), standard(RvSc::kStyleSectionLabelSet));
  EXPECT_EQ(settings.sourceRelief_CleanupGradeValue(), 0.1);
  EXPECT_EQ(settings.sourceRedSection_NameContent(), u"Коридор");
  EXPECT_EQ(settings.sourceRedSection_Layer(), u"СЕЧЕНИЕ_ПО_КОРИДОРУ");
  EXPECT_EQ(settings.sourceRedSection_Style(), standard(RvSc::kStyleSectionObject));
  EXPECT_EQ(settings.sourceRedSection_LabelSet(), standard(RvSc::kStyleSectionLabelSet));
  EXPECT_EQ(settings.viewLabelStyleOEOnSection(), standard(RvSc::kStyleViewLabelOffsetElevation));
  EXPECT_TRUE(settings.viewMarkerStyleOE().isNull());
  EXPECT_TRUE(settings.viewMarkerStyleOEOnSection().isNull());
  EXPECT_EQ(settings.savedSettingsVersion(), 3);
  // A node without a standard gives the null id.
  AcDbDatabase bare;
  RvDbSettingsSection none;
  none.createDefault(&bare);
  EXPECT_TRUE(none.styleId(RvSc::kStyleLineObject).isNull());
  EXPECT_EQ(none.sourceManual_Layer(), u"Т_СЕЧЕНИЕ");
}

// A record of the settings base holding the items given, then the class version.
using SettingsItem = std::pair<const ACHAR*, std::variant<int, double, CString, AcDbObjectId>>;
std::string settingsRecord(AcDbDatabase& db, const std::vector<SettingsItem>& items, Adesk::UInt32 classVersion = 1) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
  RvDbSettingsSection().AcDbObject::dwgOutFields(&filer);
  filer.writeUInt32(RvDbSettings::kCurrentVersion);
  filer.writeInt32(static_cast<Adesk::Int32>(items.size()));
  for (const auto& [key, value] : items) {
    filer.writeString(key);
    filer.writeInt32(static_cast<Adesk::Int32>(value.index()));
    if (const int* integer = std::get_if<int>(&value)) filer.writeInt32(*integer);
    if (const double* real = std::get_if<double>(&value)) filer.writeDouble(*real);
    if (const CString* text = std::get_if<CString>(&value)) filer.writeString(*text);
    if (const AcDbObjectId* id = std::get_if<AcDbObjectId>(&value)) filer.writeHardPointerId(AcDbHardPointerId(*id));
  }
  filer.writeUInt32(classVersion);
  return rvsctest::filedBytes(filer);
}

// An object read from a record of a saved generation (none: the key is missing) and upgraded: version 0
// gets the label defaults, the source defaults and the label style on sections; 2 only the last; 3
// nothing; 5 only the generation.
TEST_F(SettingsSectionInDrawing, UpgradesBySavedGeneration) {
  const struct {
    int saved;
    bool labels, sources, viewLabel;
  } cases[] = {{-1, true, true, true},
               {0, true, true, true},
               {2, false, false, true},
               {3, false, false, false},
               {5, false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    std::vector<SettingsItem> items;
    if (c.saved >= 0) items.push_back({u"SectionSavedSettingsVersion", c.saved});
    RvDbSettingsSection settings(&db);
    ASSERT_EQ(rvsctest::readRecord(settings, settingsRecord(db, items), &db), Acad::eOk);
    settings.upgradeDefault(&db);
    EXPECT_EQ(settings.savedSettingsVersion(), 3);
    for (RvSc::StyleType type :
         {RvSc::kStyleSectionLabelSet, RvSc::kStyleSectionLabelOffset, RvSc::kStyleViewLabelAlignment,
          RvSc::kStyleViewLabelIntertrack, RvSc::kStyleViewLabelProjection})
      EXPECT_EQ(settings.styleId(type), c.labels ? standard(type) : AcDbObjectId::kNull) << type;
    // Styles outside the label step and the manual source's shared style are never touched.
    EXPECT_TRUE(settings.styleId(RvSc::kStyleLineObject).isNull());
    EXPECT_TRUE(settings.sourceManual_Style().isNull());
    EXPECT_EQ(settings.sourceManual_Layer(), c.sources ? u"Т_СЕЧЕНИЕ" : u"");
    EXPECT_EQ(settings.sourceRelief_Style(), c.sources ? standard(RvSc::kStyleSectionObject) : AcDbObjectId::kNull);
    EXPECT_EQ(settings.sourceRedSection_NameContent(), c.sources ? u"Коридор" : u"");
    EXPECT_EQ(settings.viewLabelStyleOEOnSection(),
              c.viewLabel ? standard(RvSc::kStyleViewLabelOffsetElevation) : AcDbObjectId::kNull);
  }
}

// Stored values are taken by key: a switch stored as 7 reads as on, unknown keys are skipped, keys of
// another type are dropped; a class version 2 is refused with 301 and changes nothing.
TEST_F(SettingsSectionInDrawing, StoredValuesByKeyAndNewerClassVersions) {
  RvDbSettingsSection settings(&db);
  settings.setUpdateViewAlignment(false);
  const std::string record = settingsRecord(db, {{u"UpdateViewAlignment", 7},
                                                 {u"Незнакомый", 3},
                                                 {u"SourceManual_Layer", 4},
                                                 {u"SourceRelief_Layer", CString(u"Р")}});
  ASSERT_EQ(rvsctest::readRecord(settings, record, &db), Acad::eOk);
  EXPECT_TRUE(settings.updateViewAlignment());
  EXPECT_EQ(settings.sourceManual_Layer(), u"");
  EXPECT_EQ(settings.sourceRelief_Layer(), u"Р");
  RvDbSettingsSection newer(&db);
  EXPECT_EQ(rvsctest::readRecord(newer, settingsRecord(db, {{u"UpdateViewAlignment", 0}}, 2), &db), Acad::eMakeMeProxy);
  EXPECT_TRUE(newer.updateViewAlignment());
}

// Every one of the 57 values is given another value than a new object has; after saving and reopening
// the object files the same bytes as before, so every value came back.
TEST_F(SettingsSectionInDrawing, EveryValueSurvivesReopening) {
  // Another object of the class of a standard style (each value keeps one class), or for none a marker style.
  const auto another = [this](const AcDbObjectId& like) {
    AcDbObject* made = nullptr;
    if (like.isNull()) {
      made = new RvDbMarkerStyle;
    } else {
      AcDbObjectPointer<AcDbObject> standard(like, AcDb::kForRead);
      EXPECT_EQ(standard.openStatus(), Acad::eOk);
      made = AcDbObject::cast(standard->isA()->create());
    }
    AcDbObjectId id;
    EXPECT_EQ(db.addAcDbObject(id, made), Acad::eOk);
    made->close();
    return id;
  };
  auto* settings = new RvDbSettingsSection(&db);
  settings->createDefault(&db);
  std::map<RvSc::StyleType, AcDbObjectId> given;
  for (RvSc::StyleType type : kStyleTypes) {
    given[type] = another(branch.standards.at(type));
    settings->setStyleId(type, given[type]);
  }
  settings->setUpdateSectionOnUpdateDrawing(true);
  settings->setUpdateSectionSurface(false);
  settings->setUpdateViewOnRegenAll(true);
  settings->setUpdateViewProjection(false);
  settings->setUpdateViewAlignment(false);
  settings->setAutoCreateSection(true);
  settings->setSampleLineNameContent(u"Л");
  settings->setSectionViewNameContent(u"О");
  settings->setSampleGroupNameContent(u"Г");
  settings->setSourceManual_NameContent(u"Р1");
  settings->setSourceManual_Layer(u"С1");
  settings->setSourceManual_ShowTooltip(0);
  settings->setSourceRelief_NameContent(u"Р2");
  settings->setSourceRelief_Layer(u"С2");
  settings->setSourceRelief_Style(another(branch.standards.at(31)));
  settings->setSourceRelief_LabelSet(another(branch.standards.at(51)));
  settings->setSourceRelief_ShowTooltip(0);
  settings->setSourceRelief_AddThisAlignPoint(0);
  settings->setSourceRelief_MarkPointType(1);
  settings->setSourceRelief_OutBorderMode(1);
  settings->setSourceRelief_OutBorderElevation(12.5);
  settings->setSourceRelief_CleanupByGrade(1);
  settings->setSourceRelief_CleanupByOffset(1);
  settings->setSourceRelief_CleanupGradeValue(0.3);
  settings->setSourceRelief_CleanupOffsetValue(0.8);
  settings->setSourceRelief_RoundElevation(1);
  settings->setSourceRelief_PrecitionElevation(4);
  settings->setSourceRelief_UpdateOnlyInterpolation(1);
  settings->setSourceRelief_AutoUpdate(1);
  settings->setSourceRedSection_NameContent(u"Р3");
  settings->setSourceRedSection_Layer(u"С3");
  settings->setSourceRedSection_Style(another(branch.standards.at(31)));
  settings->setSourceRedSection_LabelSet(another(branch.standards.at(51)));
  settings->setSourceRedSection_ShowTooltip(0);
  settings->setSourceRedSection_AdditionalCondition(6);
  settings->setSourceRedSection_AutoUpdate(1);
  settings->setViewLabelStyleOEOnSection(another(branch.standards.at(82)));
  settings->setViewMarkerStyleOE(another(AcDbObjectId::kNull));
  settings->setViewMarkerStyleOEOnSection(another(AcDbObjectId::kNull));
  const std::string fresh = rvsctest::recordBytes(RvDbSettingsSection(&db), &db);
  const std::string filed = rvsctest::recordBytes(*settings, &db);
  AcDbObjectId id;
  ASSERT_EQ(db.addAcDbObject(id, settings), Acad::eOk);
  settings->close();
  AcDbDatabase back(false, true);
  const AcDbObjectId backId = rvsctest::saveAndReopen(db, back, id);
  AcDbObjectPointer<RvDbSettingsSection> read(backId, AcDb::kForRead);
  ASSERT_EQ(read.openStatus(), Acad::eOk);
  EXPECT_EQ(read->registeredCount(), 57);
  const std::string again = rvsctest::recordBytes(*read.object(), &back);
  // The owner handles of the two objects may differ; the value part is the tail after them.
  AcDbBinaryDwgFiler head(AcDb::kFileFiler, &db);
  RvDbSettingsSection().AcDbObject::dwgOutFields(&head);
  const size_t valuesAt = rvsctest::filedBytes(head).size();
  EXPECT_EQ(again.substr(valuesAt), filed.substr(valuesAt));
  EXPECT_NE(fresh.substr(valuesAt), filed.substr(valuesAt));
  EXPECT_EQ(read->styleId(RvSc::kStyleLineObject), rvsctest::sameIn(back, given.at(RvSc::kStyleLineObject)));
  EXPECT_EQ(read->sourceRelief_OutBorderElevation(), 12.5);
  EXPECT_EQ(read->sourceRedSection_AdditionalCondition(), 6);
  EXPECT_EQ(read->sampleGroupNameContent(), u"Г");
  EXPECT_EQ(read->savedSettingsVersion(), 3);
}

}  // namespace
