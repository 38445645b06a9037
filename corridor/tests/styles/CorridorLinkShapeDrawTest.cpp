// Links and shapes drawn by their styles: the line type scale and the hatch pattern scale follow the
// corridor settings' scale types and the section view's scales; a new shape style draws its border only.
#include <algorithm>
#include <cmath>
#include <vector>

#include "../CorridorTestSupport.h"
#include "RvDbCorridorLinkStyle.h"
#include "RvDbCorridorShapeStyle.h"
#include "RvDbSectionView.h"
#include "RvDbSettingsCorridor.h"
#include "girecord.h"

namespace {

using rvcrtest::CorridorDrawingTest;
using rvcrtest::expectPoint;

class CorridorLinkShapeDraw : public CorridorDrawingTest {
protected:
  RvGiDisplayList list;
  RvGiRecordingContext context{list};
  RvDbSectionView view;
  RvDbSettingsCorridor settings;
};

TEST_F(CorridorLinkShapeDraw, LinkLineTypeScaleFollowsTheLineScaleType) {
  ASSERT_TRUE(view.setScale(2.0, 4.0));
  RvDbCorridorLinkStyle style;
  AcGiWorldDraw* draw = context.worldDraw();
  struct Case {
    int scaleType;
    bool withView, withSettings;
    double expected;
  };
  const Case cases[] = {{RvCr::kScaleVertical, true, true, 1.5 * 4}, {RvCr::kScaleHorizontal, true, true, 1.5 * 2},
                        {RvCr::kScaleNone, true, true, 1.5},         {5, true, true, 1.5},
                        {RvCr::kScaleVertical, false, true, 1.5},    {RvCr::kScaleVertical, true, false, 1.5}};
  for (const Case& c : cases) {
    list.clear();
    settings.setScaleTypeLine(c.scaleType);
    draw->subEntityTraits().setLineTypeScale(1.5);
    style.drawLink(draw, AcGePoint3d(-2, 0.1, 0), AcGePoint3d(1, -0.2, 0), c.withView ? &view : nullptr,
                   c.withSettings ? &settings : nullptr);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_DOUBLE_EQ(list[0].traits.lineTypeScale, c.expected) << c.scaleType;
    expectPoint(list[0].points[0], -2, 0.1);
    expectPoint(list[0].points[1], 1, -0.2);
  }
  ASSERT_NE(style.display2dView3d(), nullptr);
  EXPECT_EQ(style.display2dView3d()->name(), CString(u"Звено"));
  EXPECT_EQ(style.display3dView3d()->name(), CString(u"Звено"));
}

AcArray<AcGePoint3d> squareOutline(double side) {
  return AcArray<AcGePoint3d>({AcGePoint3d(0, 0, 0), AcGePoint3d(side, 0, 0), AcGePoint3d(side, side, 0),
                               AcGePoint3d(0, side, 0), AcGePoint3d(0, 0, 0)});
}

TEST_F(CorridorLinkShapeDraw, NewShapeStyleDrawsItsBorderOnly) {
  RvDbCorridorShapeStyle style;
  context.worldDraw()->subEntityTraits().setLineTypeScale(2.0);
  style.drawShape(context.worldDraw(), nullptr, squareOutline(10), &view, nullptr);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].points.size(), 5u);
  EXPECT_DOUBLE_EQ(list[0].traits.lineTypeScale, 2.0);
  EXPECT_EQ(style.displayArea(context.worldDraw())->name(), CString(u"Площадь фигуры"));
  EXPECT_FALSE(style.displayArea(context.worldDraw())->visible());
  EXPECT_EQ(style.displayHatchArea(context.worldDraw())->name(), CString(u"Площадь фигуры"));
}

// The spacing of parallel hatch lines across their direction (45 degrees for ANSI31).
double hatchLineSpacing(const RvGiDisplayList& list) {
  std::vector<double> across;
  for (const RvGiPrimitive& prim : list.primitives()) {
    if (prim.points.size() != 2 || prim.kind != RvGiPrimitive::kPolyline) continue;
    const AcGeVector3d along = prim.points[1] - prim.points[0];
    if (std::fabs(std::fabs(along.x) - std::fabs(along.y)) > 1e-9 * along.length()) continue;
    across.push_back((prim.points[0].y - prim.points[0].x) / std::sqrt(2.0));
  }
  std::sort(across.begin(), across.end());
  double spacing = 0.0;
  for (size_t i = 1; i < across.size(); ++i) {
    if (across[i] - across[i - 1] > 1e-9) {
      spacing = across[i] - across[i - 1];
      break;
    }
  }
  return spacing;
}

// ANSI31 lines lie 3.175 apart at scale 1: the pattern scale is the spacing over 3.175.
TEST_F(CorridorLinkShapeDraw, HatchPatternScaleFollowsTheHatchScaleType) {
  RvDbCorridorShapeStyle style;
  style.displayStyle2dAt(1)->setVisible(true);
  style.displayStyle3dAt(1)->setVisible(true);
  for (int i = 0; i < 2; ++i) {
    RvRsDisplayHatchStyle* hatch = i == 0 ? style.displayHatchStyle2dAt(0) : style.displayHatchStyle3dAt(0);
    hatch->setHatchName(u"ANSI31");
  }
  ASSERT_TRUE(view.setScale(2.5, 10.0));
  struct Case {
    int scaleType;
    bool withSettings;
    double patternScale;
  };
  const Case cases[] = {{RvCr::kScaleHorizontal, true, 2.5},
                        {RvCr::kScaleVertical, true, 10.0},
                        {RvCr::kScaleNone, true, 1.0},
                        {RvCr::kScaleHorizontal, false, 1.0}};
  for (const Case& c : cases) {
    list.clear();
    settings.setScaleTypeHatch(c.scaleType);
    style.drawShape(context.worldDraw(), nullptr, squareOutline(60), &view, c.withSettings ? &settings : nullptr);
    ASSERT_GT(list.size(), 2u) << c.scaleType;
    EXPECT_NEAR(hatchLineSpacing(list), 3.175 * c.patternScale, 1e-6) << c.scaleType;
  }
}

}  // namespace
