// The material section: envelopes, joins, trims and elevations of surface polylines; shapes from the
// surface-section service and from cross sections; areas weighted by type; filing of the weights; the
// drawing inside section views.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "../EarthworkTestSupport.h"
#include "RvDbSampleLine.h"
#include "RvDbSectionView.h"
#include "RvDbVolumeMaterialSet.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "dbpl.h"
#include "girecord.h"
#include "gisvg.h"
#include "gepoly2d.h"
#include "gepoly3d.h"
#include "rvcrExports.h"

namespace {

using Section = RvDbVolumeMaterialSection;
using Shape = Section::Shape;
using ShapeList = Section::ShapeList;
using rvvltest::readRecord;
using rvvltest::recordBytes;

Shape polylineOf(std::initializer_list<AcGePoint2d> points) {
  Shape shape;
  for (const AcGePoint2d& p : points) shape.append(p);
  return shape;
}

void expectPoints(const Shape& shape, std::initializer_list<AcGePoint2d> points) {
  ASSERT_EQ(shape.length(), static_cast<int>(points.size()));
  int i = 0;
  for (const AcGePoint2d& p : points) {
    EXPECT_NEAR(shape[i].x, p.x, 1e-9) << i;
    EXPECT_NEAR(shape[i].y, p.y, 1e-9) << i;
    ++i;
  }
}

class EarthworkSectionGeometry : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rvvltest::registerClasses(); }
};

// Two overlapping polylines of one group: their upper envelope follows the higher one over the overlap,
// the lower envelope the lower one; polylines meeting end to start become one, a gap keeps two.
TEST_F(EarthworkSectionGeometry, EnvelopesOfOverlappingTouchingAndSeparatePolylines) {
  ShapeList overlapping;
  overlapping.append(polylineOf({{-10, 100}, {2, 100}}));
  overlapping.append(polylineOf({{-2, 101}, {10, 101}}));
  ShapeList upper, lower;
  Section::createSurfacePolyline(overlapping, upper, true);
  Section::createSurfacePolyline(overlapping, lower, false);
  ASSERT_EQ(upper.length(), 1);
  expectPoints(upper[0], {{-10, 100}, {-2, 100}, {-2, 101}, {2, 101}, {10, 101}});
  ASSERT_EQ(lower.length(), 1);
  expectPoints(lower[0], {{-10, 100}, {-2, 100}, {2, 100}, {2, 101}, {10, 101}});

  ShapeList touching, joined;
  touching.append(polylineOf({{-10, 100}, {0, 100}}));
  touching.append(polylineOf({{0, 100}, {10, 99}}));
  Section::createSurfacePolyline(touching, joined, true);
  ASSERT_EQ(joined.length(), 1);
  expectPoints(joined[0], {{-10, 100}, {0, 100}, {10, 99}});

  ShapeList apart, kept;
  apart.append(polylineOf({{-10, 100}, {-1, 100}}));
  apart.append(polylineOf({{1, 100}, {10, 100}}));
  Section::createSurfacePolyline(apart, kept, true);
  EXPECT_EQ(kept.length(), 2);
}

// Crossing once: one region each side, each closed and of the triangle's area.
TEST_F(EarthworkSectionGeometry, CrossingPolylinesGiveOneRegionEachSide) {
  ShapeList joined, below, above;
  EXPECT_TRUE(Section::joinSurfacePolyline(polylineOf({{-10, 101}, {10, 99}}), polylineOf({{-10, 100}, {10, 100}}),
                                           joined, true, &below, &above));
  ASSERT_EQ(below.length(), 1);
  ASSERT_EQ(above.length(), 1);
  expectPoints(below[0], {{0, 100}, {10, 100}, {10, 99}, {0, 100}});
  expectPoints(above[0], {{-10, 101}, {0, 100}, {-10, 100}, {-10, 101}});
  ASSERT_EQ(joined.length(), 1);
  expectPoints(joined[0], {{-10, 101}, {0, 100}, {10, 100}});
}

TEST_F(EarthworkSectionGeometry, TrimAndElevation) {
  AcDbPolyline polyline;
  polyline.addVertexAt(0, AcGePoint2d(0, 0));
  polyline.addVertexAt(1, AcGePoint2d(10, 10));
  polyline.addVertexAt(2, AcGePoint2d(20, 0));
  EXPECT_NEAR(Section::elevationAt(&polyline, 5), 5, 1e-12);
  EXPECT_NEAR(Section::elevationAt(&polyline, 15), 5, 1e-12);
  EXPECT_EQ(Section::elevationAt(&polyline, 25), 1e20);
  EXPECT_EQ(Section::elevationAt(&polyline, -1), 1e20);
  AcDbPolyline* left = nullptr;
  AcDbPolyline* right = nullptr;
  Section::trimPolyAt(&polyline, 4, left, right);
  ASSERT_EQ(left->numVerts(), 2u);
  ASSERT_EQ(right->numVerts(), 3u);
  AcGePoint2d p;
  left->getPointAt(1, p);
  EXPECT_TRUE(p.isEqualTo(AcGePoint2d(4, 4)));
  right->getPointAt(0, p);
  EXPECT_TRUE(p.isEqualTo(AcGePoint2d(4, 4)));
  delete left;
  delete right;
  Section::trimPolyAt(&polyline, 30, left, right);
  EXPECT_EQ(left->numVerts(), 0u);
  EXPECT_EQ(right->numVerts(), 0u);
  delete left;
  delete right;
}

// The weights each criteria type takes; type 1 weighs its one list by the slope coefficient.
TEST_F(EarthworkSectionGeometry, AreasWeighByTheCoefficientOfTheType) {
  rvvltest::ShapedSection section;
  ShapeList first, second;
  first.append(rvvltest::closedShape({{0, 0}, {2, 0}, {2, 1}, {0, 1}}));  // 2
  second.append(rvvltest::closedShape({{0, 0}, {0, 3}, {1, 0}}));         // 1.5
  section.setShapes(first, second);
  const struct {
    RvVl::CriteriaType type;
    double first, second;
  } cases[] = {
      {RvVl::kCriteriaCut, 2 * 2.0, 1.5},
      {RvVl::kCriteriaSlope, 2 * 3.0, 1.5},
      {RvVl::kCriteriaAdditionalSlope, 2 * 5.0, 1.5},
      {RvVl::kCriteriaSurfaces, 2 * 2.0, 1.5 * 3.0},
      {RvVl::kCriteriaShapes, 2, 1.5},
  };
  for (const auto& c : cases) {
    section.setCalculated(c.type, 2.0, 3.0, 5.0);
    double a = 0, b = 0;
    section.getArea(a, b, true);
    EXPECT_NEAR(a, c.first, 1e-12) << c.type;
    EXPECT_NEAR(b, c.second, 1e-12) << c.type;
    section.getArea(a, b, false);
    EXPECT_NEAR(a, 2, 1e-12);
    EXPECT_NEAR(b, 1.5, 1e-12);
  }
}

// The weights are filed since version 2 and copied; a version 1 record weighs by 1.0.
TEST_F(EarthworkSectionGeometry, WeightsAreFiledAndCopied) {
  rvvltest::ShapedSection section;
  ShapeList first;
  first.append(rvvltest::closedShape({{0, 100}, {10, 100}, {10, 99}}));
  section.setShapes(first, ShapeList());
  section.setCalculated(RvVl::kCriteriaCut, 1.3, 0.7, 0.9);
  section.setNames(u"Грунт", u"Насыпь");
  const std::string bytes = recordBytes(static_cast<const Section&>(section));
  Section back;
  ASSERT_EQ(readRecord(back, bytes), Acad::eOk);
  EXPECT_EQ(back.coeffCut(), 1.3);
  EXPECT_EQ(back.coeffSlope(), 0.7);
  EXPECT_EQ(back.coeffAdditionalSlope(), 0.9);
  EXPECT_EQ(back.materialName(), u"Грунт");
  EXPECT_EQ(back.materialSetName(), u"Насыпь");
  EXPECT_EQ(back.typeCriteria(), RvVl::kCriteriaCut);
  ASSERT_EQ(back.firstShapes().length(), 1);
  EXPECT_EQ(back.firstShapes()[0].length(), 4);
  double a = 0, b = 0;
  back.getArea(a, b, true);
  EXPECT_NEAR(a, 6.5, 1e-9);
  Section copy(section);
  EXPECT_EQ(copy.coeffCut(), 1.3);

  // The same record as version 1 wrote it: without the three weights at its end.
  AcDbBinaryDwgFiler weights(AcDb::kFileFiler, nullptr);
  for (int i = 0; i < 3; ++i) weights.writeDouble(1.0);
  const std::string body = bytes.substr(0, bytes.size() - weights.size());
  Section base;
  const std::string baseBytes = recordBytes(base);
  // The version field follows the styled-entity part, the same length in both records.
  AcDbBinaryDwgFiler tail(AcDb::kFileFiler, nullptr);
  tail.writeUInt32(2);
  tail.writeHardPointerId(AcDbObjectId::kNull);
  tail.writeHardPointerId(AcDbObjectId::kNull);
  tail.writeInt32(0);
  tail.writeInt32(0);
  tail.writeString(u"");
  tail.writeString(u"");
  tail.writeUInt32(0);
  for (int i = 0; i < 3; ++i) tail.writeDouble(1.0);
  const size_t versionAt = baseBytes.size() - tail.size();
  AcDbBinaryDwgFiler one(AcDb::kFileFiler, nullptr);
  one.writeUInt32(1);
  std::string older = body;
  older.replace(versionAt, one.size(), reinterpret_cast<const char*>(one.data()), one.size());
  Section old;
  ASSERT_EQ(readRecord(old, older), Acad::eOk);
  old.getArea(a, b, true);
  EXPECT_NEAR(a, 5.0, 1e-9);
  AcDbBinaryDwgFiler three(AcDb::kFileFiler, nullptr);
  three.writeUInt32(3);
  std::string newer = bytes;
  newer.replace(versionAt, three.size(), reinterpret_cast<const char*>(three.data()), three.size());
  EXPECT_EQ(readRecord(old, newer), Acad::eMakeMeProxy);
}

class EarthworkSectionDrawing : public rvvltest::EarthworkLineTest {
protected:
  // A material of the type with one criterion of the items, in a list, calculated by a new section at
  // the line (not in the drawing).
  std::unique_ptr<Section> calculated(RvVl::CriteriaType type,
                                      std::initializer_list<RvRsVolumeMaterialCriteria::Data> items) {
    set.materialRemoveAll();
    set.setName(u"Насыпь");
    RvRsVolumeMaterial* material = set.materialAppend(u"Грунт");
    material->setType(type);
    RvRsVolumeMaterialCriteria* criteria = material->addCriteria(u"К");
    for (const auto& item : items) criteria->addData(item);
    auto section = std::make_unique<rvvltest::ShapedSection>();
    section->setLine(lineId);
    section->calculate(material);
    return section;
  }
  RvDbVolumeMaterialSet set;
};

// Surfaces as planes over the plan: "EG" rising to the left, z = 100 + 0.05 y, "FG" level at 100.
double surfaceElevation(const CString& name, const AcGePoint2d& p) {
  return name == u"EG" ? 100.0 + 0.05 * p.y : 100.0;
}

int gSurfaceCalls = 0;

// The surface section along the swath: its ends and eight points between, as a 3D polyline of plan
// points raised to the surface and a 2D polyline of (distance along the swath, elevation).
int planeSurfaceSection(const CString& name, AcGePolyline2d* swath, AcArray<void*>& spatial, AcArray<void*>& plan) {
  ++gSurfaceCalls;
  if (name != u"EG" && name != u"FG") return 0;
  const AcGePoint2d start = swath->fitPointAt(0);
  const AcGePoint2d end = swath->fitPointAt(swath->numFitPoints() - 1);
  AcGePoint3dArray points3;
  AcGePoint2dArray points2;
  for (int i = 0; i <= 9; ++i) {
    const AcGePoint2d p = start + (end - start) * (i / 9.0);
    const double z = surfaceElevation(name, p);
    points3.append(AcGePoint3d(p.x, p.y, z));
    points2.append(AcGePoint2d(start.distanceTo(p), z));
  }
  spatial.append(new AcGePolyline3d(points3));
  plan.append(new AcGePolyline2d(points2));
  return 1;
}

// The ground rises to the left (the swath's start): below the level design right of the axis, a
// triangle of 10 x 0.5 / 2.
TEST_F(EarthworkSectionDrawing, SurfacesFromTheSurfaceSectionService) {
  rvcrSetCorridorGetSurfaceSectionFunc(planeSurfaceSection);
  gSurfaceCalls = 0;
  const auto section = calculated(RvVl::kCriteriaCut, {{u"EG", RvRsVolumeMaterialCriteria::kDataSurface, 0},
                                                       {u"FG", RvRsVolumeMaterialCriteria::kDataSurface, 1}});
  EXPECT_EQ(gSurfaceCalls, 2);
  ASSERT_EQ(section->firstShapes().length(), 1);
  EXPECT_EQ(section->secondShapes().length(), 0);
  double a = 0, b = 0;
  section->getArea(a, b, false);
  EXPECT_NEAR(a, 2.5, 1e-9);
  // Right of the axis: the swath runs from the left end, offsets growing to the right.
  double low = 1e9, high = -1e9, bottom = 1e9, top = -1e9;
  for (const AcGePoint2d& p : section->firstShapes()[0]) {
    low = std::min(low, p.x);
    high = std::max(high, p.x);
    bottom = std::min(bottom, p.y);
    top = std::max(top, p.y);
  }
  EXPECT_NEAR(low, 0, 1e-9);
  EXPECT_NEAR(high, 10, 1e-9);
  EXPECT_NEAR(bottom, 99.5, 1e-9);
  EXPECT_NEAR(top, 100, 1e-9);
  // Both in one group, or a surface the service does not know: nothing.
  EXPECT_EQ(calculated(RvVl::kCriteriaCut, {{u"EG", RvRsVolumeMaterialCriteria::kDataSurface, 0},
                                            {u"FG", RvRsVolumeMaterialCriteria::kDataSurface, 0}})
                ->firstShapes()
                .length(),
            0);
  EXPECT_EQ(calculated(RvVl::kCriteriaCut, {{u"EG", RvRsVolumeMaterialCriteria::kDataSurface, 0},
                                            {u"XX", RvRsVolumeMaterialCriteria::kDataSurface, 1}})
                ->firstShapes()
                .length(),
            0);
  rvcrSetCorridorGetSurfaceSectionFunc(nullptr);
  EXPECT_EQ(calculated(RvVl::kCriteriaCut, {{u"EG", RvRsVolumeMaterialCriteria::kDataSurface, 0},
                                            {u"FG", RvRsVolumeMaterialCriteria::kDataSurface, 1}})
                ->firstShapes()
                .length(),
            0);
}

TEST_F(EarthworkSectionDrawing, ShortCrossSectionsAndDesignShapesWithoutDesignSectionGiveNothing) {
  const AcDbObjectId single = addLine(120.0);
  addSection(groundId, single, {{0, 100}});
  addSection(designId, single, {{-10, 90}, {10, 90}});
  auto section = std::make_unique<rvvltest::ShapedSection>();
  section->setLine(single);
  RvRsVolumeMaterial* material = set.materialAppend(u"Грунт");
  RvRsVolumeMaterialCriteria* criteria = material->addCriteria(u"К");
  criteria->addData({u"Земля", RvRsVolumeMaterialCriteria::kDataCrossSection, 0});
  criteria->addData({u"Проект", RvRsVolumeMaterialCriteria::kDataCrossSection, 1});
  section->calculate(material);
  EXPECT_EQ(section->firstShapes().length(), 0);
  // The design section's shapes by code: the line has no design section.
  const auto shapes = calculated(RvVl::kCriteriaShapes, {{u"ASPH", RvRsVolumeMaterialCriteria::kDataShapeCode, 0}});
  EXPECT_EQ(shapes->firstShapes().length(), 0);
  EXPECT_EQ(shapes->secondShapes().length(), 0);
  EXPECT_EQ(shapes->typeCriteria(), RvVl::kCriteriaShapes);
}

// A section view of the line at (300, 50); the section's shapes are drawn at the view's points of their
// corners, and nothing in a 3D view.
TEST_F(EarthworkSectionDrawing, PictureInTheSectionView) {
  auto* view = new RvDbSectionView;
  view->setPosition(AcGePoint3d(300, 50, 0));
  view->setSampleLineId(lineId);
  const AcDbObjectId viewId = rvvltest::appendEntity(*db, view);
  {
    AcDbObjectPointer<RvDbSectionView> opened(viewId, AcDb::kForWrite);
    ASSERT_EQ(opened.openStatus(), Acad::eOk);
    EXPECT_TRUE(opened->updateReferences());
  }
  addComputation(RvVl::kCriteriaCut);
  const AcDbObjectIdArray sections = sectionsOfLine(lineId);
  ASSERT_EQ(sections.length(), 1);
  std::vector<AcGePoint3d> corners;
  {
    AcDbObjectPointer<RvDbSectionView> opened(viewId, AcDb::kForRead);
    ASSERT_EQ(opened.openStatus(), Acad::eOk);
    for (const AcGePoint2d& p : {AcGePoint2d(0, 100), AcGePoint2d(10, 100), AcGePoint2d(10, 99)})
      corners.push_back(opened->transToAcad(p.x, p.y));
  }
  RvGiDisplayList list;
  {
    AcDbObjectPointer<RvDbVolumeMaterialSection> section(sections[0], AcDb::kForRead);
    ASSERT_EQ(section.openStatus(), Acad::eOk);
    RvGiRecordingContext context(list);
    EXPECT_TRUE(context.draw(section.object()));
  }
  RvGiSvgOptions options;
  options.pixelsPerUnit = 1.0;
  const std::string svg = rvgiToSvg(list, options);
  // A stroke through the three corners and back, in picture coordinates (y downwards).
  const std::regex polyline("<polyline points=\"([^\"]*)\"");
  bool found = false;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polyline); it != std::sregex_iterator(); ++it) {
    std::vector<std::pair<double, double>> points;
    const std::string text = (*it)[1];
    const std::regex pair("(-?[0-9.]+),(-?[0-9.]+)");
    for (auto p = std::sregex_iterator(text.begin(), text.end(), pair); p != std::sregex_iterator(); ++p)
      points.emplace_back(std::stod((*p)[1]), std::stod((*p)[2]));
    if (points.size() != 4) continue;
    bool same = true;
    for (size_t i = 0; i < 4; ++i) {
      const AcGePoint3d& corner = corners[i % 3];
      same = same && std::fabs((points[i].first - points[0].first) - (corner.x - corners[0].x)) < 2e-3 &&
             std::fabs((points[i].second - points[0].second) + (corner.y - corners[0].y)) < 2e-3;
    }
    found = found || same;
  }
  EXPECT_TRUE(found) << svg;

  RvGiDisplayList shaded;
  RvGiRecordingOptions threeD;
  threeD.regenType = kAcGiHideOrShadeCommand;
  AcDbObjectPointer<RvDbVolumeMaterialSection> section(sections[0], AcDb::kForRead);
  RvGiRecordingContext context(shaded, threeD);
  EXPECT_TRUE(context.draw(section.object()));
  EXPECT_EQ(shaded.size(), 0u);
}

}  // namespace
