// The corridor code style set: which entry an element's codes select, what is drawn and labelled for it
// (the label context filled from the element, worked by hand), naming and renaming of entries, lookups
// out of range, copies, and the filing of the current and the oldest version.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../CorridorTestSupport.h"
#include "RvCrStyleManager.h"
#include "RvDbCorridorCodeStyleSet.h"
#include "RvDbCorridorLinkStyle.h"
#include "RvDbCorridorPointStyle.h"
#include "RvDbCorridorShapeStyle.h"
#include "RvDbLabelStyle.h"
#include "RvDbSectionView.h"
#include "RvDbSettingsCorridor.h"
#include "RvRsLabel.h"
#include "RvRsLabelEntityText.h"
#include "RvStLayoutBinding.h"
#include "dbobjptr.h"
#include "RvRsCorridorGenerator.h"
#include "RvRsCorridorLink.h"
#include "RvRsCorridorPoint.h"
#include "RvRsCorridorShape.h"
#include "afxdisp.h"
#include "dbents.h"
#include "girecord.h"

namespace {

using rvcrtest::CorridorDrawingTest;

double contextNumber(const RvRsCorridorGenerator::LayoutData& context, const ACHAR* name) {
  COleVariant value;
  RvRsCorridorGenerator::layout_FeatureGetValue(&context, name, value, nullptr);
  return value.dblVal;
}

AcArray<CString> codesOf(std::initializer_list<const ACHAR*> codes) {
  AcArray<CString> list;
  for (const ACHAR* code : codes) list.append(code);
  return list;
}

class CorridorCodeStyleSet : public CorridorDrawingTest {
protected:
  void SetUp() override {
    CorridorDrawingTest::SetUp();
    pointStyleA = add(new RvDbCorridorPointStyle);
    pointStyleB = add(new RvDbCorridorPointStyle);
    linkStyle = add(new RvDbCorridorLinkStyle);
    shapeStyle = add(new RvDbCorridorShapeStyle);
    pointLabel = add(RvCrStyleManager().createDefaultLabelStyle(RvCr::kStyleLabelPoint, u"Точка"));
    linkLabel = add(RvCrStyleManager().createDefaultLabelStyle(RvCr::kStyleLabelLink, u"Звено"));
    shapeLabel = add(RvCrStyleManager().createDefaultLabelStyle(RvCr::kStyleLabelShape, u"Фигура"));
  }
  void TearDown() override { CorridorDrawingTest::TearDown(); }
  AcDbObjectId add(AcDbObject* object) {
    AcDbObjectId id;
    EXPECT_EQ(db.addAcDbObject(id, object), Acad::eOk);
    object->close();
    return id;
  }
  RvRsCorridorCodeStyle* pointEntry(const ACHAR* code, const AcDbObjectId& style, bool visible,
                                    const AcDbObjectId& label = AcDbObjectId::kNull) {
    RvRsCorridorCodeStyle* entry = set.pointsAppend(code);
    entry->setObjectStyleId(style);
    entry->setVisibility(visible);
    entry->setLabelStyleId(label);
    return entry;
  }
  // The texts of the labels and the number of marker primitives drawn for a point with the codes.
  std::vector<std::u16string> drawPoint(std::initializer_list<const ACHAR*> codes, size_t* shapes = nullptr,
                                        RvDbSectionView* view = nullptr) {
    list.clear();
    RvRsCorridorPoint point;
    point.set(3.0, 1.0);
    for (const ACHAR* code : codes) point.addCode(code);
    set.drawSinglePoint(context.worldDraw(), &labelled, AcGePoint2d(0.0, 0.0), &point, view);
    std::vector<std::u16string> texts;
    size_t others = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      const RvGiPrimitive& p = list[i];
      if (p.kind == RvGiPrimitive::kText) {
        texts.push_back(p.text);
      } else {
        ++others;
      }
    }
    if (shapes != nullptr) *shapes = others;
    return texts;
  }

  RvDbCorridorCodeStyleSet set;
  // The label context of the last label the set drew, as the draw's own observer sees it.
  RvRsCorridorGenerator::LayoutData seen;
  const RvStDrawn<RvRsCorridorGenerator::LayoutData>::Observing watching{
      set.layout_data, [this](const RvRsCorridorGenerator::LayoutData& state) { seen = state; }};
  // The object the elements belong to (a subassembly or design section when drawn for real).
  AcDbLine labelled;
  RvGiDisplayList list;
  RvGiRecordingContext context{list};
  AcDbObjectId pointStyleA, pointStyleB, linkStyle, shapeStyle, pointLabel, linkLabel, shapeLabel;
};

TEST_F(CorridorCodeStyleSet, CodesSelectTheirEntry) {
  set.pointCodeDefault()->setDescription(u"по умолчанию");
  RvRsCorridorCodeStyle* a = pointEntry(u"A", pointStyleA, false);
  RvRsCorridorCodeStyle* b = pointEntry(u"B", pointStyleB, true);
  struct Case {
    std::initializer_list<const ACHAR*> codes;
    const RvRsCorridorCodeStyle* expected;
  };
  const Case cases[] = {
      {{}, set.pointCodeNoCodes()},            // no codes: the no-code entry
      {{u"X"}, set.pointCodeDefault()},        // an unknown code: the default entry
      {{u"A"}, a},                             // a single code takes its entry even when invisible
      {{u"A", u"B"}, b},                       // the first visible entry
      {{u"a", u"X"}, set.pointCodeDefault()},  // A invisible, X unknown: the default entry
      {{u"X", u"A"}, a},                       // none visible: the last code's entry (not drawn)
      {{u"b"}, b},                             // letter case is ignored
  };
  for (const Case& c : cases) {
    const AcArray<CString> codes = codesOf(c.codes);
    EXPECT_EQ(set.selectPoint(codes), c.expected) << codes.length();
  }
  EXPECT_EQ(set.selectLink(codesOf({u"A"})), set.linkCodeDefault());
  EXPECT_EQ(set.selectShape(codesOf({})), set.shapeCodeNoCodes());
}

TEST_F(CorridorCodeStyleSet, PointsDrawnWithTheSelectedStyleAndOneLabelPerCode) {
  // (A invisible, B visible): B's style draws the marker and B's label alone is drawn.
  pointEntry(u"A", pointStyleA, false, pointLabel);
  pointEntry(u"B", pointStyleB, true, pointLabel);
  size_t marker = 0;
  std::vector<std::u16string> texts = drawPoint({u"A", u"B"}, &marker);
  EXPECT_GT(marker, 0u);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], u"B");
  // (A, B) both visible with label styles: A draws, two labels.
  set.pointAt(0)->setVisibility(true);
  texts = drawPoint({u"A", u"B"}, &marker);
  EXPECT_GT(marker, 0u);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], u"A");
  EXPECT_EQ(texts[1], u"B");
  // (A none, B invisible): nothing at all.
  set.pointRemoveAt(0);
  set.pointAt(0)->setVisibility(false);
  texts = drawPoint({u"A", u"B"}, &marker);
  EXPECT_EQ(marker, 0u);
  EXPECT_TRUE(texts.empty());
  // A point without codes is labelled through the no-code entry with its own code.
  set.pointCodeNoCodes()->setLabelStyleId(pointLabel);
  texts = drawPoint({});
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], u"<БЕЗ КОДА>");
  EXPECT_TRUE(seen.allCodes.IsEmpty());
  // In a 3D view the marker is drawn, no label.
  RvGiDisplayList shaded;
  RvGiRecordingOptions options;
  options.regenType = kAcGiHideOrShadeCommand;
  RvGiRecordingContext render(shaded, options);
  RvRsCorridorPoint point;
  point.set(1.0, 1.0);
  set.pointCodeNoCodes()->setObjectStyleId(pointStyleA);
  set.drawSinglePoint(render.worldDraw(), &labelled, AcGePoint2d(0.0, 0.0), &point, nullptr);
  EXPECT_GT(shaded.size(), 0u);
  for (size_t i = 0; i < shaded.size(); ++i) EXPECT_NE(shaded[i].kind, RvGiPrimitive::kText);
}

TEST_F(CorridorCodeStyleSet, LabelContextOfPointsLinksAndShapesWorkedByHand) {
  const RvRsCorridorGenerator::LayoutData& c = seen;
  set.pointCodeDefault()->setLabelStyleId(pointLabel);
  set.pointCodeDefault()->setDescription(u"Прочие");
  // A point 3 units right of the base in a view of horizontal scale 2.
  RvDbSectionView view;
  ASSERT_TRUE(view.setScale(2.0, 4.0));
  ASSERT_TRUE(view.setDatumElevation(-10.0));
  ASSERT_TRUE(view.setMaximumElevation(20.0));
  std::vector<std::u16string> texts = drawPoint({u"X"}, nullptr, &view);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], u"<ПО УМОЛЧАНИЮ>");
  EXPECT_EQ(c.description, CString(u"Прочие"));
  EXPECT_DOUBLE_EQ(c.pointOffset, 1.5);
  EXPECT_EQ(c.pointSide, CString(u"Право"));
  EXPECT_DOUBLE_EQ(c.pointRelativeElevation, 0.25);
  EXPECT_EQ(c.viewEdgesKnown, 1);
  EXPECT_DOUBLE_EQ(c.viewBottom, -10.0);
  EXPECT_DOUBLE_EQ(c.viewTop, 20.0);
  EXPECT_EQ(c.allCodes, CString(u"X"));
  // The same point without a view: real units as drawn, and the view edges unknown again.
  drawPoint({u"X"});
  EXPECT_DOUBLE_EQ(c.pointOffset, 3.0);
  EXPECT_EQ(c.viewEdgesKnown, 0);
  EXPECT_DOUBLE_EQ(c.viewTop, 1.0);
  // A view of scale 0 is taken as none.
  RvDbSectionView flat;
  flat.setScaleHorizontal(0.0);
  drawPoint({u"X"}, nullptr, &flat);
  EXPECT_TRUE(std::isfinite(c.pointOffset));

  // A link from (-2, 0.1) to (1, -0.2), labelled through its coded entry.
  RvRsCorridorPoint s, e;
  s.set(-2.0, 0.1);
  e.set(1.0, -0.2);
  RvRsCorridorLink link;
  link.setStartPoint(&s);
  link.setEndPoint(&e);
  link.addCode(u"Top");
  link.addCode(u"Pave");
  RvRsCorridorCodeStyle* top = set.linksAppend(u"top");
  top->setObjectStyleId(linkStyle);
  top->setLabelStyleId(linkLabel);
  top->setDescription(u"Верх");
  list.clear();
  set.drawSingleLink(context.worldDraw(), &labelled, AcGePoint2d(0.0, 0.0), &link, nullptr);
  size_t labels = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const RvGiPrimitive& p = list[i];
    if (p.kind != RvGiPrimitive::kText) continue;
    ++labels;
    // Anchored mid-link, (-0.5, -0.05), and turned along the link: the text's insertion lies on the
    // link's line (shifted along it by the text's attachment).
    EXPECT_NEAR((p.position.x + 0.5) * -0.3 - (p.position.y + 0.05) * 3.0, 0.0, 1e-9);
    EXPECT_LT(std::hypot(p.position.x + 0.5, p.position.y + 0.05), 1.0);
    EXPECT_NEAR(p.direction.x * -0.3 - p.direction.y * 3.0, 0.0, 1e-9);
    EXPECT_EQ(p.text, u"top");
  }
  EXPECT_EQ(labels, 1u);
  EXPECT_EQ(c.allCodes, CString(u"Top, Pave"));
  EXPECT_EQ(c.description, CString(u"Верх"));
  EXPECT_DOUBLE_EQ(contextNumber(c, u"Длина звена"), 3.0);
  EXPECT_NEAR(contextNumber(c, u"Длина откоса звена"), 3.014963, 1e-6);
  EXPECT_NEAR(contextNumber(c, u"Уклон"), -0.1, 1e-12);
  EXPECT_NEAR(contextNumber(c, u"Изменение отметки звена"), -0.3, 1e-12);
  EXPECT_DOUBLE_EQ(c.viewBottom, -0.2);
  EXPECT_DOUBLE_EQ(c.viewTop, 0.1);
  // A link without an end point draws nothing.
  link.setEndPoint(nullptr);
  list.clear();
  set.drawSingleLink(context.worldDraw(), &labelled, AcGePoint2d(0.0, 0.0), &link, nullptr);
  EXPECT_EQ(list.size(), 0u);

  // A unit square shape: centre (0.5, 0.5), area 1.
  RvRsCorridorPoint q[4];
  const double xy[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  RvRsCorridorShape shape;
  for (int i = 0; i < 4; ++i) {
    q[i].set(xy[i][0], xy[i][1]);
    shape.addPoint(&q[i]);
  }
  set.shapeCodeNoCodes()->setObjectStyleId(shapeStyle);
  set.shapeCodeNoCodes()->setLabelStyleId(shapeLabel);
  list.clear();
  set.drawSingleShape(context.worldDraw(), &labelled, AcGePoint2d(-1.0, 0.0), &shape, nullptr);
  EXPECT_DOUBLE_EQ(c.shapeArea, 1.0);
  EXPECT_DOUBLE_EQ(c.startLocation.x, 0.5);
  EXPECT_DOUBLE_EQ(c.startLocation.y, 0.5);
  EXPECT_DOUBLE_EQ(c.pointOffset, 1.5);
  size_t border = 0;
  for (size_t i = 0; i < list.size(); ++i) border += list[i].kind == RvGiPrimitive::kPolyline ? 1 : 0;
  EXPECT_GE(border, 1u);
}

// Two sets drawing one after the other: each set's draw holds the context of its own label, a point 3
// right of its base for the first, 5 left for the second, and neither keeps it after its draw.
TEST_F(CorridorCodeStyleSet, EachSetsDrawHoldsTheLabelContextOfItsOwnElementOnly) {
  set.pointCodeDefault()->setLabelStyleId(pointLabel);
  set.pointCodeDefault()->setDescription(u"Прочие");
  ASSERT_EQ(drawPoint({u"X"}).size(), 1u);
  RvDbCorridorCodeStyleSet other;
  other.pointCodeDefault()->setLabelStyleId(pointLabel);
  other.pointCodeDefault()->setDescription(u"Другие");
  RvRsCorridorPoint left;
  left.set(-5.0, 2.0);
  left.addCode(u"Y");
  RvRsCorridorGenerator::LayoutData otherSeen;
  {
    const RvStDrawn<RvRsCorridorGenerator::LayoutData>::Observing watchingOther(
        other.layout_data, [&otherSeen](const RvRsCorridorGenerator::LayoutData& state) { otherSeen = state; });
    other.drawSinglePoint(context.worldDraw(), &labelled, AcGePoint2d(0.0, 0.0), &left, nullptr);
  }
  EXPECT_EQ(otherSeen.allCodes, CString(u"Y"));
  EXPECT_EQ(otherSeen.description, CString(u"Другие"));
  EXPECT_DOUBLE_EQ(otherSeen.pointOffset, 5.0);
  EXPECT_EQ(otherSeen.pointSide, CString(u"Лево"));
  EXPECT_EQ(seen.allCodes, CString(u"X"));
  EXPECT_EQ(seen.description, CString(u"Прочие"));
  EXPECT_DOUBLE_EQ(seen.pointOffset, 3.0);
  EXPECT_EQ(seen.pointSide, CString(u"Право"));
  for (const RvDbCorridorCodeStyleSet* drawn : {&set, &other}) {
    EXPECT_TRUE(drawn->layout_data.atRest());
    EXPECT_TRUE(drawn->layout_data.current().allCodes.IsEmpty());
  }
}

TEST_F(CorridorCodeStyleSet, LabelTextsScaledByTheLabelScaleTypeOnACopy) {
  RvDbSectionView view;
  ASSERT_TRUE(view.setScale(2.0, 4.0));
  RvDbSettingsCorridor settings;
  AcDbObjectPointer<RvDbLabelStyle> style(pointLabel, AcDb::kForRead);
  ASSERT_EQ(style.openStatus(), Acad::eOk);
  RvRsCorridorGenerator::connectToLabelStylePoint(style.object());
  const RvStLayoutBinding bound(style->layout(), *set.layout_data);
  set.layout_data->currentCode = u"ETW";
  struct Case {
    int type;
    bool withView, withSettings;
    double height;
  };
  for (const Case& c : {Case{RvCr::kScaleHorizontal, true, true, 0.4}, Case{RvCr::kScaleVertical, true, true, 0.8},
                        Case{RvCr::kScaleNone, true, true, 0.2}, Case{RvCr::kScaleVertical, false, true, 0.2},
                        Case{RvCr::kScaleVertical, true, false, 0.2}}) {
    settings.setScaleTypeLabel(c.type);
    list.clear();
    RvRsLabel label;
    set.drawLabel(label, context.worldDraw(), style.object(), &labelled, c.withView ? &view : nullptr,
                  c.withSettings ? &settings : nullptr);
    ASSERT_EQ(list.size(), 1u) << c.type;
    EXPECT_NEAR(list[0].height, c.height, 1e-9) << c.type;
  }
  // The stored style keeps its height.
  EXPECT_DOUBLE_EQ(style->layout().at(0)->asText()->height().value(), 0.2);
  style->disconnectFeatureData();
}

TEST_F(CorridorCodeStyleSet, SimpleFormsDrawWithoutLabels) {
  // Elements without codes: the no-code entries.
  set.linkCodeNoCodes()->setObjectStyleId(linkStyle);
  set.linkCodeNoCodes()->setLabelStyleId(linkLabel);
  set.pointCodeNoCodes()->setObjectStyleId(pointStyleA);
  set.pointCodeNoCodes()->setLabelStyleId(pointLabel);
  RvRsCorridorPoint s, e;
  s.set(-2.0, 0.1);
  e.set(1.0, -0.2);
  RvRsCorridorLink link;
  link.setStartPoint(&s);
  link.setEndPoint(&e);
  set.drawSimpleLink(context.worldDraw(), &labelled, &link);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].kind, RvGiPrimitive::kPolyline);
  rvcrtest::expectPoint(list[0].points[0], -2.0, 0.1);
  rvcrtest::expectPoint(list[0].points[1], 1.0, -0.2);
  list.clear();
  set.drawSimplePoint(context.worldDraw(), &labelled, &s);
  EXPECT_GT(list.size(), 0u);
  for (size_t i = 0; i < list.size(); ++i) EXPECT_NE(list[i].kind, RvGiPrimitive::kText);
  // An invisible entry draws nothing.
  set.linkCodeNoCodes()->setVisibility(false);
  list.clear();
  set.drawSimpleLink(context.worldDraw(), &labelled, &link);
  EXPECT_EQ(list.size(), 0u);
}

TEST_F(CorridorCodeStyleSet, NamingRenamingAndOutOfRange) {
  set.pointCodeDefault()->setObjectStyleId(pointStyleA);
  set.pointsAppend(u"a");
  RvRsCorridorCodeStyle* second = set.pointsAppend(u"A");
  EXPECT_EQ(second->code(), CString(u"A (1)"));
  EXPECT_EQ(second->objectStyleId(), pointStyleA);
  EXPECT_TRUE(second->visibility());
  EXPECT_EQ(second->ownerStyleSet(), &set);
  EXPECT_EQ(set.pointsNext(u"A"), CString(u"A (2)"));
  EXPECT_EQ(set.pointsNext(u"B"), CString(u"B"));
  EXPECT_TRUE(set.pointsContains(u"a (1)"));
  // Rename: a code held by another entry is refused; the same code is no change; a change of letter
  // case only is reported done.
  EXPECT_FALSE(set.pointsRename(1, u"A"));
  EXPECT_FALSE(set.pointsRename(1, u"A (1)"));
  EXPECT_TRUE(set.pointsRename(1, u"a (1)"));
  EXPECT_TRUE(set.pointsRename(1, u"Кромка"));
  EXPECT_EQ(set.pointAt(1)->code(), CString(u"Кромка"));
  // Out of range: null and false, the list unchanged.
  EXPECT_EQ(set.pointAt(2), nullptr);
  EXPECT_EQ(set.pointAt(-1), nullptr);
  EXPECT_FALSE(set.pointRemoveAt(5));
  EXPECT_FALSE(set.pointsRename(7, u"Z"));
  EXPECT_FALSE(set.pointRemove(u"Z"));
  EXPECT_TRUE(set.pointRemove(u"КРОМКА"));
  EXPECT_EQ(set.pointsCount(), 1);
  set.pointsRemoveAll();
  EXPECT_EQ(set.pointsCount(), 0);
  EXPECT_EQ(set.pointCodeDefault()->code(), CString(u"<ПО УМОЛЧАНИЮ>"));
  EXPECT_EQ(set.linkCodeNoCodes()->code(), CString(u"<БЕЗ КОДА>"));
}

TEST_F(CorridorCodeStyleSet, FilingCopiesAndTheOldestVersion) {
  set.setName(u"Набор");
  set.pointCodeDefault()->setObjectStyleId(pointStyleA);
  pointEntry(u"A", pointStyleB, false, pointLabel)->setDescription(u"Ось");
  set.linksAppend(u"Top")->setObjectStyleId(linkStyle);
  set.shapesAppend(u"Pave")->setLabelStyleId(shapeLabel);
  set.shapeCodeNoCodes()->setVisibility(false);
  const std::string bytes = rvcrtest::recordBytes(set, &db);
  RvDbCorridorCodeStyleSet back;
  ASSERT_EQ(rvcrtest::readRecord(back, bytes, &db), Acad::eOk);
  EXPECT_EQ(rvcrtest::recordBytes(back, &db), bytes);
  EXPECT_EQ(back.name(), CString(u"Набор"));
  ASSERT_EQ(back.pointsCount(), 1);
  EXPECT_EQ(back.pointAt(0)->description(), CString(u"Ось"));
  EXPECT_FALSE(back.pointAt(0)->visibility());
  EXPECT_EQ(back.pointAt(0)->labelStyleId(), pointLabel);
  EXPECT_EQ(back.pointAt(0)->ownerStyleSet(), &back);
  EXPECT_EQ(back.pointCodeDefault()->objectStyleId(), pointStyleA);
  EXPECT_FALSE(back.shapeCodeNoCodes()->visibility());
  EXPECT_EQ(back.linkAt(0)->code(), CString(u"Top"));
  // Copies: a clone, an assignment, copyFrom; assigning a set to itself changes nothing.
  std::unique_ptr<AcRxObject> clone(set.clone());
  EXPECT_EQ(rvcrtest::recordBytes(*static_cast<RvDbCorridorCodeStyleSet*>(clone.get()), &db), bytes);
  RvDbCorridorCodeStyleSet copied;
  EXPECT_EQ(copied.copyFrom(&set), Acad::eOk);
  EXPECT_EQ(rvcrtest::recordBytes(copied, &db), bytes);
  EXPECT_EQ(copied.pointAt(0)->ownerStyleSet(), &copied);
  EXPECT_EQ(copied.copyFrom(nullptr), Acad::eNullObjectPointer);
  RvDbCorridorPointStyle foreign;
  EXPECT_EQ(copied.copyFrom(&foreign), Acad::eNotThatKindOfClass);
  RvDbCorridorCodeStyleSet& same = copied;
  copied = same;
  EXPECT_EQ(rvcrtest::recordBytes(copied, &db), bytes);
  // A set whose owner object is another object: its entries assert through that object.
  RvDbCorridorPointStyle owner;
  copied.setOwnerDbObject(&owner);
  EXPECT_EQ(copied.ownerDbObject(), &owner);
  EXPECT_EQ(copied.pointAt(0)->ownerDbObject(), &owner);
  EXPECT_EQ(copied.pointsAppend(u"B")->ownerDbObject(), &owner);
  copied.setOwnerDbObject(nullptr);
  EXPECT_EQ(copied.pointAt(1)->ownerDbObject(), &copied);

  // Version 0 holds no entries: the lists are empty, the built-in entries keep their values.
  RvDbCorridorCodeStyleSet empty;
  AcDbBinaryDwgFiler baseFiler(AcDb::kFileFiler, &db);
  ASSERT_EQ(empty.RvDbLabelSet::dwgOutFields(&baseFiler), Acad::eOk);
  const std::string base(reinterpret_cast<const char*>(baseFiler.data()), baseFiler.size());
  AcDbBinaryDwgFiler v0(AcDb::kFileFiler, &db);
  v0.writeUInt32(0);
  const std::string oldest = base + std::string(reinterpret_cast<const char*>(v0.data()), v0.size());
  ASSERT_EQ(rvcrtest::readRecord(back, oldest, &db), Acad::eOk);
  EXPECT_EQ(back.pointsCount(), 0);
  EXPECT_EQ(back.linksCount(), 0);
  EXPECT_EQ(back.shapesCount(), 0);
  EXPECT_EQ(back.pointCodeDefault()->objectStyleId(), pointStyleA);
  // A newer version is refused and leaves the set as it was.
  AcDbBinaryDwgFiler v2(AcDb::kFileFiler, &db);
  v2.writeUInt32(2);
  RvDbCorridorCodeStyleSet kept;
  ASSERT_EQ(rvcrtest::readRecord(kept, bytes, &db), Acad::eOk);
  EXPECT_EQ(rvcrtest::readRecord(kept, base + std::string(reinterpret_cast<const char*>(v2.data()), v2.size()), &db),
            Acad::eMakeMeProxy);
  EXPECT_EQ(rvcrtest::recordBytes(kept, &db), bytes);
}

}  // namespace
