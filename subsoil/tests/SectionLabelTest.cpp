// Labels of the geological section: the generator's values and places for probes, aquifers, borehole
// heads and element columns, the callbacks outside a generation, and the point labels of the label set
// (drawn inside the view only, marked by index, kept through saving and copying).
#include <cstdlib>

#include "GeologySectionFixture.h"
#include "RvDbGeologyBorehole.h"
#include "RvDbGeologySectionStyle.h"
#include "RvDbLabelStyle.h"
#include "RvDbProfileView.h"
#include "RvRsDisplayStyle.h"
#include "RvRsGeologySectionGenerator.h"
#include "RvRsGeologySectionLabelSet.h"
#include "RvRsLabelEntity.h"
#include "RvRsLabelEntityText.h"
#include "afxdisp.h"
#include "girecord.h"
#include "windows.h"

namespace {

using rvgotest::ComputedSectionTest;
using Generator = RvRsGeologySectionGenerator;

class GeologySectionLabelTest : public ComputedSectionTest {
protected:
  void SetUp() override {
    ComputedSectionTest::SetUp();
    {
      AcDbObjectPointer<RvDbProfileView> view(viewId, AcDb::kForWrite);
      view->setScale(1.0, 1.0, 1.0);
    }
    a = borehole(u"С-1", 0, 101, {{e1, 2.0}, {e2, 3.0}});
    b = borehole(u"С-2", 100, 100, {{e1, 2.0}, {e2, 3.0}});
  }
  // A label style of one text of the contents, centred on the anchor of the code.
  AcDbObjectId labelStyle(const CString& contents, unsigned anchor) {
    auto* style = new RvDbLabelStyle;
    auto* text = new RvRsLabelEntityText(nullptr);
    style->layout().append(text);
    text->contents() = contents;
    text->height() = 0.5;
    text->setAnchorEntity(kRvLabelObjectAnchor);
    text->anchorPoint() = anchor;
    style->layout().useScale() = false;
    style->layout().planReadableText() = false;
    AcDbObjectId id;
    db.addAcDbObject(id, style);
    style->close();
    return id;
  }
  // The texts drawn by a generator of the kind in the style.
  void generate(Generator::GeneratorType kind, const AcDbObjectId& style) {
    list.clear();
    AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForRead);
    AcDbObjectPointer<RvDbProfileView> view(viewId, AcDb::kForRead);
    view->setGeologyTopProfile(section->tables().surfaceBorder);
    RvGiRecordingContext context(list);
    Generator generator;
    generator.setGeneratorType(kind, style);
    generator.generateLabels(context.worldDraw(), section.object(), view.object());
  }
  std::vector<const RvGiPrimitive*> texts() const {
    std::vector<const RvGiPrimitive*> found;
    for (const RvGiPrimitive& p : list.primitives()) {
      if (p.kind == RvGiPrimitive::kText) found.push_back(&p);
    }
    return found;
  }
  static double number(const RvGiPrimitive& text) {
    std::string s;
    for (char16_t c : text.text) s += c == u',' ? '.' : static_cast<char>(c);
    return std::atof(s.c_str());
  }
  static AcGePoint2d centre(const RvGiPrimitive& text) {
    const std::vector<AcGePoint3d> box = text.outline(0.01);
    return AcGePoint2d((box[0].x + box[1].x) / 2, (box[0].y + box[1].y) / 2);
  }
  AcGePoint3d drawn(double station, double elevation) {
    AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForRead);
    AcDbObjectPointer<RvDbProfileView> view(viewId, AcDb::kForRead);
    view->setGeologyTopProfile(section->tables().surfaceBorder);
    return view->transToAcadForGeology(station, elevation);
  }
  RvGiDisplayList list;
  AcDbObjectId a, b;
};

// A probe at depth 1.5 of a borehole whose head lies at 100 in the section (its own mouth at 101):
// absolute 98.5, relative -1.5, at the probe's depth on the axis.
TEST_F(GeologySectionLabelTest, ProbeValuesAndPlace) {
  {
    AcDbObjectPointer<RvDbGeologyBorehole> borehole(a, AcDb::kForWrite);
    borehole->probeAppend(1.5, RvGo::kProbeDisturbed);
  }
  ASSERT_TRUE(compute({a, b}));
  generate(Generator::kProbe, labelStyle(u"<[Абсолютная отметка пробы]>", Generator::kLocationProbe));
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_NEAR(number(*texts()[0]), 98.5, 1e-6);
  const AcGePoint3d at = drawn(0, 98.5);
  EXPECT_NEAR(centre(*texts()[0]).x, at.x, 0.05);
  EXPECT_NEAR(centre(*texts()[0]).y, at.y, 0.05);
  generate(Generator::kProbe, labelStyle(u"<[Относительная отметка пробы]>", Generator::kLocationProbe));
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_NEAR(number(*texts()[0]), -1.5, 1e-6);
}

// Element column labels sit in the middle of the columns: 2.0 off the axis with the default widths at
// scale 1, 1.5 without the consistency column; at the middle height of the layer.
TEST_F(GeologySectionLabelTest, ColumnLabelsSitInTheMiddleOfTheColumns) {
  ASSERT_TRUE(compute({a, b}));
  const AcDbObjectId style = labelStyle(u"<[Номер ИГЭ]>", Generator::kLocationElement);
  const AcGePoint3d axisTop = drawn(0, 100);
  const AcGePoint3d layerMiddle = drawn(0, 99);
  const struct {
    bool consistency;
    Generator::GeneratorType kind;
    double offset;
  } cases[] = {{true, Generator::kElementLeft, -2.0},
               {true, Generator::kElementRight, 2.0},
               {false, Generator::kElementLeft, -1.5},
               {false, Generator::kElementRight, 1.5}};
  for (const auto& c : cases) {
    {
      AcDbObjectPointer<RvDbGeologySectionStyle> s(sectionStyleId, AcDb::kForWrite);
      s->display2d(RvDbGeologySectionStyle::kBoreholeConsistencyElementColumn)->setVisible(c.consistency);
    }
    generate(c.kind, style);
    ASSERT_EQ(texts().size(), 4u);  // two layers of two boreholes
    EXPECT_EQ(texts()[0]->text, u"1");
    EXPECT_NEAR(centre(*texts()[0]).x, axisTop.x + c.offset, 0.05) << c.offset;
    EXPECT_NEAR(centre(*texts()[0]).y, layerMiddle.y, 0.05);
  }
  {
    AcDbObjectPointer<RvDbGeologySectionStyle> s(sectionStyleId, AcDb::kForWrite);
    s->display2d(RvDbGeologySectionStyle::kBoreholeRightElementColumn)->setVisible(false);
  }
  generate(Generator::kElementRight, style);
  EXPECT_TRUE(texts().empty());
}

// An aquifer detected on 5 March 2021 gives 05.03.2021; the borehole's start date follows the user's
// short date pattern.
TEST_F(GeologySectionLabelTest, DatesOfAquifersAndBoreholes) {
  const AcDbObjectId aquifer = rvgotest::addAquifer(db, site, u"Горизонт I");
  {
    AcDbObjectPointer<RvDbGeologyBorehole> borehole(a, AcDb::kForWrite);
    borehole->aquiferAppend(aquifer, 1.0);
    AcDbDate date;
    date.setDate(3, 5, 2021);
    borehole->aquiferAt(0)->setDetectionDate(date);
    date.setDate(12, 18, 2026);
    borehole->setStartDate(date);
  }
  ASSERT_TRUE(compute({a, b}));
  generate(Generator::kAquifer, labelStyle(u"<[Дата определения]>", Generator::kLocationAquifer));
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0]->text, u"05.03.2021");

  const AcDbObjectId start = labelStyle(u"<[Дата начала работ]>", Generator::kLocationBorehole);
  generate(Generator::kBorehole, start);
  ASSERT_EQ(texts().size(), 2u);
  EXPECT_EQ(texts()[0]->text, u"18.12.2026");
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Control Panel\\International", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &key, nullptr),
            ERROR_SUCCESS);
  const std::u16string picture = u"yyyy-MM-dd";
  RegSetValueExW(key, u"sShortDate", 0, REG_SZ, reinterpret_cast<const BYTE*>(picture.c_str()),
                 static_cast<DWORD>((picture.size() + 1) * sizeof(char16_t)));
  generate(Generator::kBorehole, start);
  RegDeleteValueW(key, u"sShortDate");
  RegCloseKey(key);
  ASSERT_EQ(texts().size(), 2u);
  EXPECT_EQ(texts()[0]->text, u"2026-12-18");
}

// Outside a generation the callbacks answer nothing; a kind above 6 draws nothing; a name the kind does
// not publish is no value.
TEST_F(GeologySectionLabelTest, CallbacksAnswerOnlyWhileGenerating) {
  ASSERT_TRUE(compute({a, b}));
  COleVariant value;
  EXPECT_EQ(Generator::layout_FeatureGetValue(nullptr, u"Название", value, nullptr), 0);
  AcGePoint2d point(1, 2);
  EXPECT_EQ(Generator::layout_FeatureGetLocation(nullptr, Generator::kLocationBorehole, point, nullptr), 0);
  EXPECT_EQ(RvRsGeologySectionLabelSet::layout_FeatureGetValue(nullptr, u"Номер ИГЭ", value, nullptr), 0);
  EXPECT_EQ(RvRsGeologySectionLabelSet::layout_FeatureGetLocation(nullptr, 90, point, nullptr), 0);
  const RvRsGeologySectionLabelSet::LayoutData noLabel;
  EXPECT_EQ(RvRsGeologySectionLabelSet::layout_FeatureGetValue(&noLabel, u"Номер ИГЭ", value, nullptr), 0);
  generate(static_cast<Generator::GeneratorType>(7), labelStyle(u"<[Название]>", Generator::kLocationBorehole));
  EXPECT_TRUE(texts().empty());
  // A probe label asking for a borehole value shows no number.
  {
    AcDbObjectPointer<RvDbGeologyBorehole> borehole(a, AcDb::kForWrite);
    borehole->probeAppend(1.0, RvGo::kProbeWater);
  }
  generate(Generator::kProbe, labelStyle(u"<[Название]>", Generator::kLocationProbe));
  for (const RvGiPrimitive* text : texts()) EXPECT_NE(text->text, u"С-1");
  generate(Generator::kBorehole, labelStyle(u"<[Название]>", Generator::kLocationBorehole));
  ASSERT_EQ(texts().size(), 2u);
  EXPECT_EQ(texts()[0]->text, u"С-1");
  EXPECT_EQ(texts()[1]->text, u"С-2");
}

// A generation connects its label style, binds it for the draw and leaves it disconnected: none of the
// callbacks it installed is left in the style afterwards, for every kind that draws labels.
TEST_F(GeologySectionLabelTest, AGenerationLeavesNoCallbackInItsStyle) {
  ASSERT_TRUE(compute({a, b}));
  {
    AcDbObjectPointer<RvDbGeologyBorehole> borehole(a, AcDb::kForWrite);
    borehole->probeAppend(1.0, RvGo::kProbeWater);
  }
  struct Case {
    Generator::GeneratorType kind;
    unsigned anchor;
  };
  for (const Case& c :
       {Case{Generator::kBorehole, Generator::kLocationBorehole}, Case{Generator::kProbe, Generator::kLocationProbe}}) {
    const AcDbObjectId styleId = labelStyle(u"<[Название]>", c.anchor);
    generate(c.kind, styleId);
    if (c.kind == Generator::kBorehole) { EXPECT_EQ(texts().size(), 2u); }
    AcDbObjectPointer<RvDbLabelStyle> style(styleId, AcDb::kForRead);
    ASSERT_EQ(style.openStatus(), Acad::eOk);
    const RvStFeatureData& data = style->featureData();
    EXPECT_FALSE(data.featureGetValueFunc()) << c.kind;
    EXPECT_FALSE(data.featureGetLocationFunc()) << c.kind;
    EXPECT_FALSE(data.featureGetDirectionFunc()) << c.kind;
  }
}

// Point labels inside the view's station-elevation range are drawn, each marked -1 - index and naming
// the element at its place; they survive saving and reopening and a copy of the section.
TEST_F(GeologySectionLabelTest, PointLabelsDrawnInsideKeptThroughSavingAndCopying) {
  ASSERT_TRUE(compute({a, b}));
  const AcDbObjectId style = labelStyle(u"<[Номер ИГЭ]>", RvRsGeologySectionLabelSet::kLocationElement);
  const AcGePoint2d places[] = {{20, 99}, {500, 99}, {60, 97}};
  {
    AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForWrite);
    for (const AcGePoint2d& at : places) {
      auto* label = new RvRsGeologySectionLabel;
      label->setStyleId(style);
      label->setPositionSE(at);
      label->setPositionSEoffset(AcGePoint2d(at.x + 1, at.y + 1));
      label->setType(static_cast<RvGo::StyleType>(64));
      label->setIsPinned(at.x > 100);
      label->setOffset(AcGeVector2d(0, 0));
      section->labelSet()->labelAppend(label);
    }
  }
  list.clear();
  {
    AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForRead);
    AcDbObjectPointer<RvDbProfileView> view(viewId, AcDb::kForRead);
    view->setGeologyTopProfile(section->tables().surfaceBorder);
    RvGiRecordingContext context(list);
    section->labelSet()->generateLabels(context.worldDraw(), section.object(), view.object(), nullptr);
  }
  ASSERT_EQ(texts().size(), 2u);
  EXPECT_EQ(texts()[0]->text, u"1");
  EXPECT_EQ(texts()[0]->traits.selectionMarker, -1);
  EXPECT_EQ(texts()[1]->text, u"2");
  EXPECT_EQ(texts()[1]->traits.selectionMarker, -3);
  const AcGePoint3d first = drawn(20, 99);
  EXPECT_NEAR(centre(*texts()[0]).x, first.x, 0.05);

  AcDbDatabase back(false, true);
  ASSERT_TRUE(rvgotest::saveAndReopen(db, back));
  AcDbObjectPointer<RvDbGeologySection> reopened(rvgotest::sameIn(back, sectionId), AcDb::kForRead);
  ASSERT_EQ(reopened.openStatus(), Acad::eOk);
  const RvRsGeologySectionLabelSet* set = reopened->labelSet();
  ASSERT_EQ(set->labelCount(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(set->labelAt(i)->type(), RvGo::kStyleSectionViewLabelPoint);
    EXPECT_TRUE(set->labelAt(i)->positionSE().isEqualTo(places[i]));
    EXPECT_TRUE(set->labelAt(i)->positionSEoffset().isEqualTo(AcGePoint2d(places[i].x + 1, places[i].y + 1)));
    EXPECT_EQ(set->labelAt(i)->styleId(), rvgotest::sameIn(back, style));
    EXPECT_TRUE(set->labelAt(i)->visibility());
    EXPECT_EQ(set->labelAt(i)->isPinned(), places[i].x > 100);
    EXPECT_EQ(set->labelAt(i)->ownerDbObject(), reopened.object());
  }
  std::unique_ptr<RvDbGeologySection> copy(static_cast<RvDbGeologySection*>(reopened->clone()));
  ASSERT_EQ(copy->labelSet()->labelCount(), 3);
  EXPECT_EQ(copy->labelSet()->labelAt(2)->ownerDbObject(), copy.get());
  EXPECT_TRUE(copy->labelSet()->labelAt(2)->positionSE().isEqualTo(places[2]));
  RvRsGeologySectionLabelSet copied(*set);
  EXPECT_EQ(copied.labelCount(), 3);
}

// The generator's record: kind and label style reopened, a newer version refused with 301.
TEST_F(GeologySectionLabelTest, GeneratorRecordFiling) {
  const AcDbObjectId style = labelStyle(u"x", 80);
  Generator source;
  source.setGeneratorType(Generator::kElementBottom, style);
  const std::string bytes = rvgotest::recordBytes(source, &db);
  Generator read;
  ASSERT_EQ(rvgotest::readRecord(read, bytes, &db), Acad::eOk);
  EXPECT_EQ(read.generatorType(), Generator::kElementBottom);
  EXPECT_EQ(read.labelStyle(), style);
  AcDbBinaryDwgFiler newer(AcDb::kFileFiler, &db);
  newer.writeUInt32(Generator::kCurrentVersionNumber + 1);
  newer.writeUInt8(Generator::kProbe);
  newer.writeHardPointerId(AcDbHardPointerId(style));
  Generator refused;
  EXPECT_EQ(static_cast<int>(rvgotest::readRecord(
                refused, std::string(reinterpret_cast<const char*>(newer.data()), newer.size()), &db)),
            301);
  EXPECT_EQ(refused.generatorType(), Generator::kBorehole);
}

// A label or a label set of a newer version is refused with 301 and the set keeps its labels.
TEST_F(GeologySectionLabelTest, NewerLabelsAndSetsAreRefused) {
  RvRsGeologySectionLabel label;
  AcDbBinaryDwgFiler newerLabel(AcDb::kFileFiler, &db);
  static_cast<const RvRsLabel&>(label).RvRsLabel::dwgOutFields(&newerLabel);
  newerLabel.writeUInt32(RvRsGeologySectionLabel::kCurrentVersionNumber + 1);
  RvRsGeologySectionLabel refused;
  EXPECT_EQ(static_cast<int>(rvgotest::readRecord(
                refused, std::string(reinterpret_cast<const char*>(newerLabel.data()), newerLabel.size()), &db)),
            301);
  RvRsGeologySectionLabelSet set;
  set.labelAppend(new RvRsGeologySectionLabel);
  AcDbBinaryDwgFiler newerSet(AcDb::kFileFiler, &db);
  newerSet.writeUInt32(RvRsGeologySectionLabelSet::kCurrentVersionNumber + 1);
  newerSet.writeInt32(0);
  EXPECT_EQ(static_cast<int>(rvgotest::readRecord(
                set, std::string(reinterpret_cast<const char*>(newerSet.data()), newerSet.size()), &db)),
            301);
  EXPECT_EQ(set.labelCount(), 1);
}

}  // namespace
