// The entity decorator over area objects: hatches and regions give their code, area and perimeter
// (a hatch's perimeter is that of the region it yields), a rectangle, a circle and a region with a hole
// against their closed formulas.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "../PresentationTestObjects.h"
#include "RvDbCurveDecorator.h"
#include "RvDbEntityDecorator.h"
#include "dbents.h"
#include "dbhatch.h"
#include "dbregion.h"

namespace {
constexpr double kAreaDecoratorPi = std::numbers::pi;

class AreaDecoratorTest : public PresentationTest {
protected:
  // Static functions are hidden, not overridden, so the base set-up has to be called by name.
  // Classes registered by rxInit() join the runtime class tree only when acrxBuildClassHierarchy()
  // runs, so that call stays last.
  static void SetUpTestSuite() {
    PresentationTest::SetUpTestSuite();
    RvDbCurveDecorator::rxInit();
    RvDbEntityDecorator::rxInit();
    acrxBuildClassHierarchy();
  }
};

AcGePoint2dArray areaDecoratorPoints(std::initializer_list<AcGePoint2d> points) {
  AcGePoint2dArray out;
  for (const AcGePoint2d& p : points) out.append(p);
  return out;
}

// A circle of radius r about (x, y) as two half circles.
void appendAreaDecoratorCircle(AcDbHatch& hatch, double x, double y, double r) {
  // A bulge is the tangent of a quarter of the arc's angle: tan(180° / 4) = 1 gives a half circle.
  // The second bulge belongs to the closing segment back to the first vertex. For (5, 5) and r = 2
  // the vertices are (7, 5) and (3, 5).
  AcGeDoubleArray halves;
  halves.append(1.0);
  halves.append(1.0);
  ASSERT_EQ(hatch.appendLoop(AcDbHatch::kDefault, areaDecoratorPoints({AcGePoint2d(x + r, y), AcGePoint2d(x - r, y)}),
                             halves),
            Acad::eOk);
}

void appendAreaDecoratorRectangle(AcDbHatch& hatch, double w, double h) {
  // The empty bulge array leaves all four edges straight; the closing edge needs no repeated
  // corner.
  ASSERT_EQ(hatch.appendLoop(
                AcDbHatch::kExternal,
                areaDecoratorPoints({AcGePoint2d(0, 0), AcGePoint2d(w, 0), AcGePoint2d(w, h), AcGePoint2d(0, h)}),
                AcGeDoubleArray()),
            Acad::eOk);
}

}  // namespace

TEST_F(AreaDecoratorTest, HatchesGiveTheAreaAndPerimeterOfTheirRegion) {
  AcDbHatch rectangle, circle, holed, empty;
  appendAreaDecoratorRectangle(rectangle, 4, 3);
  appendAreaDecoratorCircle(circle, 5, 5, 2);
  appendAreaDecoratorRectangle(holed, 10, 8);
  appendAreaDecoratorCircle(holed, 5, 4, 2);
  ASSERT_EQ(rectangle.setPattern(AcDbHatch::kPreDefined, u"ANSI31"), Acad::eOk);
  // The hatch is held by reference, so each row measures the object filled above. With the hole,
  // 10 * 8 loses 4 pi of area, while the perimeter 2 * (10 + 8) gains the hole's 4 pi. Without a
  // loop the area is a true 0 but the perimeter has no value.
  struct Case {
    const char* what;
    AcDbHatch& hatch;
    double area, perimeter;
  } cases[] = {
      {"rectangle", rectangle, 12, 14},
      {"circle", circle, 4 * kAreaDecoratorPi, 4 * kAreaDecoratorPi},
      {"rectangle with a hole", holed, 80 - 4 * kAreaDecoratorPi, 36 + 4 * kAreaDecoratorPi},
      {"no loop", empty, 0, RvDbEntityDecorator::kNoValue},
  };
  for (const Case& c : cases) {
    RvDbEntityDecorator decorator(&c.hatch);
    EXPECT_EQ(static_cast<int>(decorator.entityType()), 300) << c.what;
    EXPECT_NEAR(decorator.area(), c.area, 1e-9) << c.what;
    EXPECT_NEAR(decorator.perimeter(), c.perimeter, 1e-9) << c.what;
  }
  EXPECT_EQ(RvDbEntityDecorator(&rectangle).hatchName(), CString(u"ANSI31"));
}

TEST_F(AreaDecoratorTest, RegionsGiveTheirCodeAreaAndPerimeter) {
  AcDbLine sides[] = {
      AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)), AcDbLine(AcGePoint3d(10, 0, 0), AcGePoint3d(10, 8, 0)),
      AcDbLine(AcGePoint3d(10, 8, 0), AcGePoint3d(0, 8, 0)), AcDbLine(AcGePoint3d(0, 8, 0), AcGePoint3d(0, 0, 0))};
  AcDbCircle hole(AcGePoint3d(5, 4, 0), AcGeVector3d::kZAxis, 2);
  // Both createFromCurves() calls add to the same array, so the rectangle ends up at index 0 and
  // the disk at index 1.
  AcDbVoidPtrArray outline, made;
  for (AcDbLine& side : sides) outline.append(&side);
  ASSERT_EQ(AcDbRegion::createFromCurves(outline, made), Acad::eOk);
  AcDbVoidPtrArray circle;
  circle.append(&hole);
  ASSERT_EQ(AcDbRegion::createFromCurves(circle, made), Acad::eOk);
  ASSERT_EQ(made.length(), 2);
  // The new regions are in no database and belong to the caller, hence the owning pointers.
  std::unique_ptr<AcDbRegion> region(static_cast<AcDbRegion*>(made[0]));
  std::unique_ptr<AcDbRegion> disk(static_cast<AcDbRegion*>(made[1]));
  {
    // The disk is measured in a scope of its own, before the subtraction below uses it up as an
    // operand.
    RvDbEntityDecorator decorator(disk.get());
    EXPECT_EQ(static_cast<int>(decorator.entityType()), 301);
    EXPECT_EQ(decorator.entityTypeString(), CString(u"Регион"));
    EXPECT_EQ(decorator.entityLocalizationTypeString(), CString(u"Площадной"));
    EXPECT_NEAR(decorator.area(), 4 * kAreaDecoratorPi, 1e-9);
    EXPECT_NEAR(decorator.perimeter(), 4 * kAreaDecoratorPi, 1e-9);
    EXPECT_EQ(decorator.length(), RvDbEntityDecorator::kNoValue) << "a region is no curve";
  }
  // The subtraction changes region in place, so its decorator is made afterwards: area about
  // 67.43, perimeter about 48.57.
  ASSERT_EQ(region->booleanOper(AcDb::kBoolSubtract, disk.get()), Acad::eOk);
  RvDbEntityDecorator decorator(region.get());
  EXPECT_NEAR(decorator.area(), 80 - 4 * kAreaDecoratorPi, 1e-9);
  EXPECT_NEAR(decorator.perimeter(), 36 + 4 * kAreaDecoratorPi, 1e-9);
}
