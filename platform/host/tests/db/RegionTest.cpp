// Regions: made from closed curves and from a hatch's boundary, with holes by subtraction; their area
// and perimeter against closed formulas, filing by save and reload, damaged records and drawing.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "dbelipse.h"
#include "dbents.h"
#include "dbfiler.h"
#include "dbhatch.h"
#include "dbpl.h"
#include "dbregion.h"
#include "dbsymtb.h"
#include "girecord.h"
#include "rvdamage.h"

namespace {
constexpr double kRegionPi = std::numbers::pi;

using RegionCurves = std::vector<std::unique_ptr<AcDbEntity>>;

// The regions the curves make (owned), with the status.
struct RegionsMade {
  Acad::ErrorStatus status = Acad::eOk;
  std::vector<std::unique_ptr<AcDbRegion>> regions;
};

RegionsMade regionsFrom(const RegionCurves& curves) {
  AcDbVoidPtrArray segments, made;
  for (const auto& curve : curves) segments.append(curve.get());
  RegionsMade result;
  result.status = AcDbRegion::createFromCurves(segments, made);
  for (int i = 0; i < made.length(); ++i) result.regions.emplace_back(static_cast<AcDbRegion*>(made[i]));
  return result;
}

std::unique_ptr<AcDbEntity> regionLine(double x0, double y0, double x1, double y1, double z = 0) {
  return std::make_unique<AcDbLine>(AcGePoint3d(x0, y0, z), AcGePoint3d(x1, y1, z));
}

// The four sides of a w x h rectangle at (x, y), given out of order and one of them turned round.
RegionCurves regionRectangleSides(double x, double y, double w, double h) {
  RegionCurves sides;
  sides.push_back(regionLine(x, y, x + w, y));
  sides.push_back(regionLine(x, y + h, x + w, y + h));  // turned round: runs left to right
  sides.push_back(regionLine(x + w, y, x + w, y + h));
  sides.push_back(regionLine(x, y + h, x, y));
  return sides;
}

std::unique_ptr<AcDbRegion> regionOf(RegionCurves curves) {
  RegionsMade made = regionsFrom(curves);
  EXPECT_EQ(made.status, Acad::eOk);
  EXPECT_EQ(made.regions.size(), 1u);
  return made.regions.empty() ? nullptr : std::move(made.regions.front());
}

std::unique_ptr<AcDbRegion> regionCircle(double x, double y, double r) {
  RegionCurves curves;
  curves.push_back(std::make_unique<AcDbCircle>(AcGePoint3d(x, y, 0), AcGeVector3d::kZAxis, r));
  return regionOf(std::move(curves));
}

// A 10 x 8 rectangle with a hole of radius 2 about (5, 4).
std::unique_ptr<AcDbRegion> regionWithHole() {
  auto region = regionOf(regionRectangleSides(0, 0, 10, 8));
  auto hole = regionCircle(5, 4, 2);
  EXPECT_EQ(region->booleanOper(AcDb::kBoolSubtract, hole.get()), Acad::eOk);
  EXPECT_TRUE(hole->isNull());
  return region;
}

double regionArea(const AcDbRegion& region) {
  double value = -1;
  EXPECT_EQ(region.getArea(value), Acad::eOk);
  return value;
}

double regionPerimeter(const AcDbRegion& region) {
  double value = -1;
  EXPECT_EQ(region.getPerimeter(value), Acad::eOk);
  return value;
}

std::string regionBytes(const AcDbRegion& region, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  EXPECT_EQ(region.dwgOutFields(&filer), Acad::eOk);
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

Acad::ErrorStatus regionRead(AcDbRegion& region, const std::string& bytes, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size(), AcDb::kFileFiler, db);
  return region.dwgInFields(&filer);
}

}  // namespace

TEST(AcDbRegion, ClosedCurvesMakeRegionsOfTheirAreaAndPerimeter) {
  struct Case {
    const char* what;
    RegionCurves (*curves)();
    double area, perimeter;
  } cases[] = {
      {"rectangle of lines", [] { return regionRectangleSides(1, 2, 4, 3); }, 12, 14},
      {"circle",
       [] {
         RegionCurves c;
         c.push_back(std::make_unique<AcDbCircle>(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, 2));
         return c;
       },
       4 * kRegionPi, 4 * kRegionPi},
      {"half disk of an arc and a line",
       [] {
         RegionCurves c;
         c.push_back(std::make_unique<AcDbArc>(AcGePoint3d(0, 0, 0), 1.0, 0.0, kRegionPi));
         c.push_back(regionLine(-1, 0, 1, 0));
         return c;
       },
       kRegionPi / 2, kRegionPi + 2},
      {"closed polyline with a half-circle side",
       [] {
         auto pl = std::make_unique<AcDbPolyline>();
         pl->addVertexAt(0, AcGePoint2d(0, 0));
         pl->addVertexAt(1, AcGePoint2d(2, 0), 1.0);  // the side to (2, 2) bulges out to the right
         pl->addVertexAt(2, AcGePoint2d(2, 2));
         pl->addVertexAt(3, AcGePoint2d(0, 2));
         pl->setClosed(true);
         RegionCurves c;
         c.push_back(std::move(pl));
         return c;
       },
       4 + kRegionPi / 2, 6 + kRegionPi},
      {"square in the plane x = 7",
       [] {
         RegionCurves c;
         c.push_back(std::make_unique<AcDbLine>(AcGePoint3d(7, 0, 0), AcGePoint3d(7, 3, 0)));
         c.push_back(std::make_unique<AcDbLine>(AcGePoint3d(7, 3, 0), AcGePoint3d(7, 3, 3)));
         c.push_back(std::make_unique<AcDbLine>(AcGePoint3d(7, 3, 3), AcGePoint3d(7, 0, 3)));
         c.push_back(std::make_unique<AcDbLine>(AcGePoint3d(7, 0, 3), AcGePoint3d(7, 0, 0)));
         return c;
       },
       9, 12},
      {"circle in a tilted plane",
       [] {
         RegionCurves c;
         c.push_back(std::make_unique<AcDbCircle>(AcGePoint3d(1, 2, 3), AcGeVector3d(1, 1, 0).normal(), 1.5));
         return c;
       },
       1.5 * 1.5 * kRegionPi, 3 * kRegionPi},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto region = regionOf(c.curves());
    ASSERT_NE(region, nullptr);
    EXPECT_NEAR(regionArea(*region), c.area, 1e-9);
    EXPECT_NEAR(regionPerimeter(*region), c.perimeter, 1e-9);
    EXPECT_EQ(region->rvNumLoops(), 1);
  }
}

TEST(AcDbRegion, EachClosedLoopIsARegionAndCurvesThatCloseNoneAreRefused) {
  RegionCurves two = regionRectangleSides(0, 0, 1, 1);
  for (auto& side : regionRectangleSides(5, 5, 2, 2)) two.push_back(std::move(side));
  RegionsMade made = regionsFrom(two);
  ASSERT_EQ(made.status, Acad::eOk);
  ASSERT_EQ(made.regions.size(), 2u);
  EXPECT_NEAR(regionArea(*made.regions[0]) + regionArea(*made.regions[1]), 1 + 4, 1e-12);

  RegionCurves open = regionRectangleSides(0, 0, 1, 1);
  open.pop_back();
  RegionCurves lifted = regionRectangleSides(0, 0, 1, 1);
  lifted[0] = regionLine(0, 0, 1, 0, 0.5);
  RegionCurves ellipse;
  ellipse.push_back(
      std::make_unique<AcDbEllipse>(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(2, 0, 0), 0.5));
  RegionCurves point;
  point.push_back(std::make_unique<AcDbPoint>(AcGePoint3d(0, 0, 0)));
  struct Case {
    const char* what;
    const RegionCurves& curves;
    Acad::ErrorStatus status;
  } cases[] = {
      {"nothing", RegionCurves(), Acad::eInvalidInput},
      {"an open chain", open, Acad::eInvalidInput},
      {"a side out of the plane", lifted, Acad::eInvalidInput},
      {"an ellipse", ellipse, Acad::eNotImplementedYet},
      {"no curve", point, Acad::eNotAnEntity},
  };
  for (const Case& c : cases) {
    RegionsMade refused = regionsFrom(c.curves);
    EXPECT_EQ(refused.status, c.status) << c.what;
    EXPECT_TRUE(refused.regions.empty()) << c.what;
  }
}

TEST(AcDbRegion, ASubtractedRegionInsideMakesAHole) {
  auto region = regionWithHole();
  EXPECT_NEAR(regionArea(*region), 80 - 4 * kRegionPi, 1e-9);
  EXPECT_NEAR(regionPerimeter(*region), 36 + 4 * kRegionPi, 1e-9);
  EXPECT_EQ(region->rvNumLoops(), 2);
  // Subtracted from a larger square, the hole becomes an island of area again.
  auto outer = regionOf(regionRectangleSides(-10, -10, 40, 40));
  ASSERT_EQ(outer->booleanOper(AcDb::kBoolSubtract, region.get()), Acad::eOk);
  EXPECT_NEAR(regionArea(*outer), 1600 - (80 - 4 * kRegionPi), 1e-9);
  EXPECT_TRUE(region->isNull());
}

TEST(AcDbRegion, OtherBooleanCasesChangeAsTheHostDoesOrAreRefused) {
  struct Case {
    const char* what;
    AcDb::BoolOperType operation;
    double x, y, r;
    Acad::ErrorStatus status;
    double area;
  } cases[] = {
      {"subtracting a region outside", AcDb::kBoolSubtract, 20, 20, 1, Acad::eOk, 80},
      {"uniting with a region outside", AcDb::kBoolUnite, 20, 20, 1, Acad::eOk, 80 + kRegionPi},
      {"uniting with a region inside", AcDb::kBoolUnite, 2, 2, 1, Acad::eOk, 80},
      {"subtracting an overlapping region", AcDb::kBoolSubtract, 10, 4, 1, Acad::eNotImplementedYet, 80},
      {"intersecting", AcDb::kBoolIntersect, 2, 2, 1, Acad::eNotImplementedYet, 80},
  };
  for (const Case& c : cases) {
    auto region = regionOf(regionRectangleSides(0, 0, 10, 8));
    auto other = regionCircle(c.x, c.y, c.r);
    EXPECT_EQ(region->booleanOper(c.operation, other.get()), c.status) << c.what;
    EXPECT_NEAR(regionArea(*region), c.area, 1e-9) << c.what;
    EXPECT_EQ(other->isNull(), c.status == Acad::eOk) << c.what;
  }
  auto region = regionOf(regionRectangleSides(0, 0, 10, 8));
  EXPECT_EQ(region->booleanOper(AcDb::kBoolSubtract, nullptr), Acad::eInvalidInput);
  EXPECT_EQ(region->booleanOper(AcDb::kBoolSubtract, region.get()), Acad::eInvalidInput);
}

TEST(AcDbRegion, AHatchYieldsTheRegionOfItsLoops) {
  AcDbHatch hatch;
  AcGePoint2dArray rectangle;
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(4, 0), AcGePoint2d(4, 3), AcGePoint2d(0, 3)})
    rectangle.append(p);
  AcDbRegion* region = nullptr;
  EXPECT_EQ(hatch.getRegionArea(region), Acad::eInvalidInput);
  EXPECT_EQ(region, nullptr);
  ASSERT_EQ(hatch.appendLoop(AcDbHatch::kExternal, rectangle, AcGeDoubleArray()), Acad::eOk);
  AcGePoint2dArray circle;
  circle.append(AcGePoint2d(2.5, 1.5));
  circle.append(AcGePoint2d(1.5, 1.5));
  AcGeDoubleArray halves;
  halves.append(1.0);
  halves.append(1.0);
  ASSERT_EQ(hatch.appendLoop(AcDbHatch::kDefault, circle, halves), Acad::eOk);
  ASSERT_EQ(hatch.getRegionArea(region), Acad::eOk);
  std::unique_ptr<AcDbRegion> owned(region);
  EXPECT_NEAR(regionArea(*owned), 12 - kRegionPi * 0.25, 1e-9);
  EXPECT_NEAR(regionPerimeter(*owned), 14 + kRegionPi, 1e-9);
}

TEST(AcDbRegion, SaveAndReloadKeepEveryField) {
  AcDbDatabase db;
  std::vector<std::unique_ptr<AcDbRegion>> regions;
  regions.push_back(regionWithHole());
  regions.push_back(regionOf(regionRectangleSides(0, 0, 1, 1)));
  regions.back()->setColorIndex(3);
  for (const auto& region : regions) {
    const std::string bytes = regionBytes(*region, &db);
    AcDbRegion back;
    ASSERT_EQ(regionRead(back, bytes, &db), Acad::eOk);
    EXPECT_EQ(regionBytes(back, &db), bytes);
    EXPECT_EQ(back.rvNumLoops(), region->rvNumLoops());
    EXPECT_EQ(back.normal(), region->normal());
    EXPECT_EQ(back.colorIndex(), region->colorIndex());
    EXPECT_DOUBLE_EQ(regionArea(back), regionArea(*region));
    EXPECT_DOUBLE_EQ(regionPerimeter(back), regionPerimeter(*region));
  }
}

TEST(AcDbRegion, ADrawingKeepsItsRegionAndDrawsItsLoops) {
  std::vector<Adesk::UInt8> file;
  {
    AcDbDatabase db;
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbRegion* region = regionWithHole().release();
    ASSERT_EQ(space->appendAcDbEntity(region), Acad::eOk);
    region->close();
    space->close();
    ASSERT_EQ(db.writeToBuffer(file), Acad::eOk);
  }
  AcDbDatabase db(false, true);
  ASSERT_EQ(db.readFromBuffer(file.data(), file.size()), Acad::eOk);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
  const auto ids = space->entityIds();
  space->close();
  ASSERT_EQ(ids.size(), 1u);
  AcDbRegion* region = nullptr;
  ASSERT_EQ(acdbOpenObject(region, ids[0], AcDb::kForRead), Acad::eOk);
  EXPECT_NEAR(regionArea(*region), 80 - 4 * kRegionPi, 1e-9);
  AcDbExtents extents;
  EXPECT_EQ(region->getGeomExtents(extents), Acad::eOk);
  region->close();
  EXPECT_TRUE(extents.minPoint().isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(extents.maxPoint().isEqualTo(AcGePoint3d(10, 8, 0)));
  RvGiDisplayList list;
  ASSERT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk);
  EXPECT_FALSE(list.primitives().empty());
}

TEST(AcDbRegion, DamagedRecordsAreRefusedAndLeaveTheRegionAsItWas) {
  AcDbDatabase db;
  const std::string valid = regionBytes(*regionWithHole(), &db);
  auto kept = regionOf(regionRectangleSides(0, 0, 1, 1));
  const std::string before = regionBytes(*kept, &db);
  rvdamage::forEachPrefix(valid, [&](const std::string& prefix) {
    EXPECT_NE(regionRead(*kept, prefix, &db), Acad::eOk) << prefix.size();
    EXPECT_EQ(regionBytes(*kept, &db), before) << prefix.size();
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    AcDbRegion region;
    if (regionRead(region, changed, &db) != Acad::eOk) {
      EXPECT_TRUE(region.isNull());
      return;
    }
    double value = 0;
    region.getArea(value);
    region.getPerimeter(value);
    AcDbExtents extents;
    region.getGeomExtents(extents);
  });
}
