// What the corridor styles and settings do with a design section: the assembly's title in a section
// view, the code style set drawing all its elements, and the tooltip of a drawn element.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "CorridorRedSectionSupport.h"
#include "RvDbCorridorAssemblyStyle.h"
#include "RvDbCorridorCodeStyleSet.h"
#include "RvDbSectionView.h"
#include "RvDbSettingsCorridor.h"
#include "RvRsAppliedSubassembly.h"
#include "RvGiWorldDraw.h"
#include "RvStFeatureData.h"
#include "afxdisp.h"
#include "dbents.h"
#include "girecord.h"

namespace {

using rvcrred::RedSectionTest;

constexpr double kStyleTol = 1e-9;

class RedSectionStyles : public RedSectionTest {
protected:
  void SetUp() override {
    RedSectionTest::SetUp();
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
    section->calculate();
  }
  // A section view of the scales (not in the drawing).
  static std::unique_ptr<RvDbSectionView> scaledView(double horizontal, double vertical) {
    auto view = std::make_unique<RvDbSectionView>();
    EXPECT_TRUE(view->setScaleHorizontal(horizontal));
    EXPECT_TRUE(view->setScaleVertical(vertical));
    return view;
  }
  // A title of the assembly's name at anchor type 0, offset by (1, 0.5), shown on design sections.
  static void makeTitled(RvDbCorridorAssemblyStyle& style) {
    style.setTitleContent(u"<[Название констуркции(CP)]>");
    style.setTitleOffsetX(1.0);
    style.setTitleOffsetY(0.5);
    style.setTitleLocation(static_cast<RvSt::AnchorLocationType>(0));
    style.setTitleUseForRedSection(true);
  }
  RvGiDisplayList list;
  RvGiRecordingContext context{list};
};

TEST_F(RedSectionStyles, TheTitleFollowsTheViewScalesAndOnlyWhenAskedFor) {
  RvDbCorridorAssemblyStyle style;
  makeTitled(style);
  AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForRead);
  // A section without points anchors its title at (0, 0).
  RvDbRedSection empty;
  const std::unique_ptr<RvDbSectionView> view = scaledView(2.0, 5.0);
  style.setTitleUseForRedSection(false);
  style.drawTitleInRedSetion(context.worldDraw(), assembly.object(), &empty, view.get());
  EXPECT_EQ(list.size(), 0u);
  style.setTitleUseForRedSection(true);
  style.drawTitleInRedSetion(context.worldDraw(), assembly.object(), &empty, view.get());
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].kind, RvGiPrimitive::kText);
  EXPECT_EQ(list[0].text, u"Дорога");
  EXPECT_NEAR(list[0].height, style.titleTextHeight() * 5.0, kStyleTol);
  // Without a view the factors are 1.
  list.clear();
  style.drawTitleInRedSetion(context.worldDraw(), assembly.object(), &empty, nullptr);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_NEAR(list[0].height, style.titleTextHeight(), kStyleTol);
  // The title values belong to that title only: a title data set filled outside a title answers none.
  RvStFeatureData data;
  style.connectToTitleData(data);
  COleVariant value(u"старое");
  EXPECT_EQ(data.featureGetValueFunc()(u"Название констуркции", value, nullptr), 1);
  EXPECT_EQ(CString(value.bstrVal), CString(u"старое"));
}

TEST_F(RedSectionStyles, TheTitleStandsAtTheAnchorPlusTheScaledOffsets) {
  RvDbCorridorAssemblyStyle style;
  makeTitled(style);
  AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForRead);
  RvDbRedSection empty;
  const std::unique_ptr<RvDbSectionView> view = scaledView(2.0, 5.0);
  RvGiWorldDraw capture;
  style.drawTitleInRedSetion(&capture, assembly.object(), &empty, view.get());
  AcArray<void*> entities;
  capture.entityArray(entities);
  ASSERT_EQ(entities.length(), 1);
  std::unique_ptr<AcDbEntity> entity(static_cast<AcDbEntity*>(entities[0]));
  auto* text = AcDbText::cast(entity.get());
  ASSERT_NE(text, nullptr);
  // Bottom centre over (0 + 1 x 2, 0 + 0.5 x 5).
  AcDbExtents box;
  ASSERT_EQ(text->getGeomExtents(box), Acad::eOk);
  EXPECT_NEAR((box.minPoint().x + box.maxPoint().x) / 2, 2.0, 1e-6);
  EXPECT_NEAR(box.minPoint().y, 2.5, 1e-6);
}

TEST_F(RedSectionStyles, DrawingAllElementsOfASectionAndOfASubassembly) {
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
  AcDbObjectPointer<RvDbCorridorCodeStyleSet> styleSet(section->corridorStyleSet(), AcDb::kForRead);
  ASSERT_EQ(styleSet.openStatus(), Acad::eOk);
  // Plainly: the lane's two links as lines, then its four points.
  styleSet->drawAll(context.worldDraw(), section.object(), nullptr, 1);
  std::vector<std::pair<AcGePoint3d, AcGePoint3d>> lines;
  for (size_t i = 0; i < list.size(); ++i) {
    const RvGiPrimitive& prim = list[i];
    if (prim.kind == RvGiPrimitive::kPolyline && prim.points.size() == 2 &&
        prim.points[0].distanceTo(prim.points[1]) > kStyleTol)
      lines.emplace_back(prim.points[0], prim.points[1]);
  }
  // The top link 1-2 and the bottom link 4-3 of the lane, in section coordinates.
  const double w = rvcrasm::LaneKind::kWidth, g = rvcrasm::LaneKind::kSlope, d = rvcrasm::LaneKind::kDepth;
  ASSERT_EQ(lines.size(), 2u);
  rvcrtest::expectPoint(lines[0].first, 0.0, 0.0);
  rvcrtest::expectPoint(lines[0].second, w, w * g);
  rvcrtest::expectPoint(lines[1].first, 0.0, -d);
  rvcrtest::expectPoint(lines[1].second, w, w * g - d);
  const size_t simple = list.size();
  EXPECT_GT(simple, 2u);
  // With styles the shape is drawn too: more than the plain drawing.
  list.clear();
  styleSet->drawAll(context.worldDraw(), section.object(), nullptr, 0);
  const size_t styled = list.size();
  EXPECT_GT(styled, 0u);
  // The subassembly's own drawing takes the same elements of its applied subassembly.
  AcDbObjectPointer<RvDbSubassembly> lane(laneId, AcDb::kForRead);
  list.clear();
  styleSet->drawAll(context.worldDraw(), lane.object(), 1);
  EXPECT_EQ(list.size(), simple);
  list.clear();
  styleSet->drawAll(context.worldDraw(), lane.object(), 0);
  EXPECT_EQ(list.size(), styled);
  // Nothing to draw with.
  list.clear();
  styleSet->drawAll(context.worldDraw(), static_cast<RvDbRedSection*>(nullptr), nullptr, 0);
  styleSet->drawAll(context.worldDraw(), static_cast<RvDbSubassembly*>(nullptr), 0);
  EXPECT_EQ(list.size(), 0u);
}

TEST_F(RedSectionStyles, TheTooltipOfADrawnElementNamesItsSubassemblyAndCodes) {
  {
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
    section->setDescription(u"Сечение ПК 0+50");
  }
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
  ASSERT_TRUE(section->worldDraw(context.worldDraw()));
  RvDbSettingsCorridor* settings = rvcrOpenCorridorSettings(AcDb::kForWrite);
  ASSERT_NE(settings, nullptr);
  settings->setRedSectionTooltipContent(
      u"<[Имя элемента конструкции(CP)]>|<[Тип объекта элемента конструкции(CP)]>|<[Коды объекта(CP)]>|"
      u"<[Описание(CP)]>");
  // The first marker of the drawing in the section plane is 2: the lane's shape, then its links and points.
  int pointMarker = 0, linkMarker = 0;
  for (int marker = 2; marker < 20; ++marker) {
    RvDbRedSection::GsMarkerData data;
    if (section->getMarkerData(marker, data) == 0) continue;
    if (data.elementType == RvCr::kElementPoint && pointMarker == 0 && data.elementNumber == 2) pointMarker = marker;
    if (data.elementType == RvCr::kElementLink && linkMarker == 0) linkMarker = marker;
  }
  ASSERT_NE(pointMarker, 0);
  ASSERT_NE(linkMarker, 0);
  EXPECT_EQ(settings->formatRedSectionTooltip(section.object(), pointMarker),
            CString(u"Полоса|Точка|Кромка|Сечение ПК 0+50"));
  EXPECT_EQ(settings->formatRedSectionTooltip(section.object(), linkMarker),
            CString(u"Полоса|Звено|Верх|Сечение ПК 0+50"));
  EXPECT_EQ(settings->formatRedSectionTooltip(section.object(), 999), CString());
  EXPECT_EQ(settings->formatRedSectionTooltip(nullptr, pointMarker), CString());
  settings->close();
}

TEST_F(RedSectionStyles, TheTooltipOfAnEditedSectionHasNoSubassembly) {
  {
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
    section->setModeCalculated(0);
  }
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
  ASSERT_TRUE(section->worldDraw(context.worldDraw()));
  RvDbSettingsCorridor* settings = rvcrOpenCorridorSettings(AcDb::kForWrite);
  ASSERT_NE(settings, nullptr);
  settings->setRedSectionTooltipContent(u"<[Имя элемента конструкции(CP)]>|<[Коды объекта(CP)]>");
  int pointMarker = 0;
  const RvRsAppliedSubassembly* combined = section->appliedAssembly().appliedSubassembly(AcDbObjectId());
  for (int marker = 2; marker < 20 && pointMarker == 0; ++marker) {
    RvDbRedSection::GsMarkerData data;
    if (section->getMarkerData(marker, data) == 0 || data.elementType != RvCr::kElementPoint) continue;
    EXPECT_TRUE(data.subassemblyId.isNull());
    const RvRsCorridorPoint* point = combined->pointByNumber(data.elementNumber);
    if (point != nullptr && point->codesCount() == 0) pointMarker = marker;
  }
  ASSERT_NE(pointMarker, 0);
  EXPECT_EQ(settings->formatRedSectionTooltip(section.object(), pointMarker), CString(u"<Нет>|<Без кода>"));
  settings->close();
}

}  // namespace
