// The computed geological section drawn in a profile view: borehole columns laid out by the style's
// widths, boundary lines through the nodes, water clipped to the ground, aquifer borders split where a
// borehole lacks the aquifer, and the picture of a three-borehole section.
#include <algorithm>

#include "GeologySectionFixture.h"
#include "RvDbGeologyBorehole.h"
#include "RvDbGeologySectionStyle.h"
#include "RvDbProfileView.h"
#include "RvRsDisplayStyle.h"
#include "girecord.h"
#include "gisvg.h"

namespace {

using rvgotest::ComputedSectionTest;

class GeologySectionPictureTest : public ComputedSectionTest {
protected:
  void SetUp() override {
    ComputedSectionTest::SetUp();
    AcDbObjectPointer<RvDbProfileView> view(viewId, AcDb::kForWrite);
    view->setScale(1.0, 1.0, 1.0);
  }
  void draw(bool dragging = false, bool plot = false) {
    list.clear();
    AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForRead);
    ASSERT_EQ(section.openStatus(), Acad::eOk);
    RvGiRecordingOptions options;
    options.dragging = dragging;
    options.plotGeneration = plot;
    RvGiRecordingContext context(list, options);
    section->subWorldDraw(context.worldDraw());
  }
  // The drawing point of a section point in the view, with the section's top border given to it.
  AcGePoint3d drawn(const AcGePoint2d& p) {
    AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForRead);
    AcDbObjectPointer<RvDbProfileView> view(viewId, AcDb::kForRead);
    view->setGeologyTopProfile(section->tables().surfaceBorder);
    return view->transToAcadForGeology(p);
  }
  // Whether a closed 5-point outline spans the x range and the y range.
  bool hasOutline(double x0, double x1, double y0, double y1) const {
    for (const RvGiPrimitive& p : list.primitives()) {
      if (p.kind != RvGiPrimitive::kPolyline || p.points.size() != 5) continue;
      double lo = 1e300, hi = -1e300, bottom = 1e300, top = -1e300;
      for (const AcGePoint3d& q : p.points) {
        lo = std::min(lo, q.x);
        hi = std::max(hi, q.x);
        bottom = std::min(bottom, q.y);
        top = std::max(top, q.y);
      }
      if (std::fabs(lo - x0) < 1e-9 && std::fabs(hi - x1) < 1e-9 && std::fabs(bottom - y0) < 1e-9 &&
          std::fabs(top - y1) < 1e-9) {
        return true;
      }
    }
    return false;
  }
  void setComponent(RvDbGeologySectionStyle::Component component, bool visible) {
    AcDbObjectPointer<RvDbGeologySectionStyle> style(sectionStyleId, AcDb::kForWrite);
    style->display2d(component)->setVisible(visible);
  }
  RvGiDisplayList list;
};

// Default widths at horizontal scale 1: consistency 1 on the axis, the lithology columns 3 on each
// side of it; without the consistency column they meet at the axis.
TEST_F(GeologySectionPictureTest, ColumnsLaidOutByTheStyleWidths) {
  const AcDbObjectId a = borehole(u"1", 0, 100, {{e1, 2.0}, {e2, 3.0}});
  const AcDbObjectId b = borehole(u"2", 100, 100, {{e1, 2.0}, {e2, 3.0}});
  ASSERT_TRUE(compute({a, b}));
  draw();
  const AcGePoint3d top = drawn(AcGePoint2d(0, 100));
  const AcGePoint3d bottom = drawn(AcGePoint2d(0, 95));
  const double x0 = top.x;
  EXPECT_TRUE(hasOutline(x0 - 0.5, x0 + 0.5, bottom.y, top.y));
  EXPECT_TRUE(hasOutline(x0 - 3.5, x0 - 0.5, bottom.y, top.y));
  EXPECT_TRUE(hasOutline(x0 + 0.5, x0 + 3.5, bottom.y, top.y));
  setComponent(RvDbGeologySectionStyle::kBoreholeConsistencyElementColumn, false);
  draw();
  EXPECT_FALSE(hasOutline(x0 - 0.5, x0 + 0.5, bottom.y, top.y));
  EXPECT_TRUE(hasOutline(x0 - 3.0, x0, bottom.y, top.y));
  EXPECT_TRUE(hasOutline(x0, x0 + 3.0, bottom.y, top.y));
}

// The strata are hatched only while the last polygon construction succeeded.
TEST_F(GeologySectionPictureTest, StrataHatchedOnlyWhenCorrect) {
  const AcDbObjectId a = borehole(u"1", 0, 100, {{e1, 2.0}, {e2, 3.0}});
  const AcDbObjectId b = borehole(u"2", 100, 100, {{e1, 2.0}, {e2, 3.0}});
  ASSERT_TRUE(compute({a, b}));
  draw();
  const size_t hatched = list.primitives().size();
  {
    AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForWrite);
    RvDbGeologySection::Tables tables = section->tables();
    tables.correct = false;
    section->setTables(tables);
  }
  draw();
  EXPECT_LT(list.primitives().size(), hatched);
  setComponent(RvDbGeologySectionStyle::kElementHatch, false);
  {
    AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForWrite);
    RvDbGeologySection::Tables tables = section->tables();
    tables.correct = true;
    section->setTables(tables);
  }
  const size_t unhatched = list.primitives().size();
  draw();
  EXPECT_EQ(list.primitives().size(), unhatched);
}

// On paper the strata's background pass is the paper's white, also where the style takes the colours
// from elements that have no element style: nothing is filled in a colour that hides the hatches.
TEST_F(GeologySectionPictureTest, TheStrataBackgroundIsThePapersColour) {
  const AcDbObjectId a = borehole(u"1", 0, 100, {{e1, 2.0}, {e2, 3.0}});
  const AcDbObjectId b = borehole(u"2", 100, 100, {{e1, 2.0}, {e2, 3.0}});
  ASSERT_TRUE(compute({a, b}));
  {
    AcDbObjectPointer<RvDbGeologySectionStyle> style(sectionStyleId, AcDb::kForRead);
    ASSERT_TRUE(style->useElementColor());
  }
  draw(false, true);
  int filled = 0;
  for (const RvGiPrimitive& p : list.primitives()) {
    if (p.nesting == 0 || p.traits.fillType != kAcGiFillAlways) continue;
    ++filled;
    EXPECT_TRUE(p.traits.hasTrueColor);
    EXPECT_EQ(p.traits.trueColor.red(), 255);
    EXPECT_EQ(p.traits.trueColor.green(), 255);
    EXPECT_EQ(p.traits.trueColor.blue(), 255);
  }
  EXPECT_GE(filled, 2);  // one for each stratum at least
}

// While dragged the section shows its boundary lines alone, one 2-point polyline each.
TEST_F(GeologySectionPictureTest, DraggedOnlyTheBoundaryLinesShow) {
  const AcDbObjectId a = borehole(u"1", 0, 100, {{e1, 2.0}, {e2, 3.0}});
  const AcDbObjectId b = borehole(u"2", 100, 100, {{e1, 2.0}, {e2, 3.0}});
  ASSERT_TRUE(compute({a, b}));
  int lines = 0;
  {
    AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForRead);
    lines = section->lineStarts(RvGo::kSectionDrawMode0).length();
  }
  draw(true);
  ASSERT_EQ(list.primitives().size(), static_cast<size_t>(lines));
  for (const RvGiPrimitive& p : list.primitives()) {
    EXPECT_EQ(p.kind, RvGiPrimitive::kPolyline);
    EXPECT_EQ(p.points.size(), 2u);
  }
}

// Probe signs beside the axis at their depth: a triangle for a disturbed sample, a square for an
// undisturbed one, a disc for water, nothing for an unknown kind; offsets and size are not scaled.
TEST_F(GeologySectionPictureTest, ProbeSignsByKind) {
  const AcDbObjectId a = borehole(u"1", 0, 100, {{e1, 2.0}, {e2, 3.0}});
  const AcDbObjectId b = borehole(u"2", 100, 100, {{e1, 2.0}, {e2, 3.0}});
  {
    AcDbObjectPointer<RvDbGeologyBorehole> borehole(a, AcDb::kForWrite);
    borehole->probeAppend(1.0, RvGo::kProbeDisturbed);
    borehole->probeAppend(2.0, RvGo::kProbeUndisturbed);
    borehole->probeAppend(3.0, RvGo::kProbeWater);
    borehole->probeAppend(4.0, static_cast<RvGo::ProbeType>(3));
  }
  ASSERT_TRUE(compute({a, b}));
  draw();
  const AcGePoint3d top = drawn(AcGePoint2d(0, 100));
  // Default offsets 0.5 and 0.5, size 1.
  auto signAt = [&](double depth) { return AcGePoint2d(top.x + 0.5, top.y - depth + 0.5); };
  int triangles = 0, squares = 0, discs = 0;
  for (const RvGiPrimitive& p : list.primitives()) {
    if (p.kind == RvGiPrimitive::kShell && p.points.size() == 3 &&
        p.points[0].isEqualTo(AcGePoint3d(signAt(1.0).x, signAt(1.0).y + 0.5, 0))) {
      ++triangles;
    }
    if (p.kind == RvGiPrimitive::kShell && p.points.size() == 4 &&
        p.points[0].isEqualTo(AcGePoint3d(signAt(2.0).x - 0.5, signAt(2.0).y - 0.5, 0)) &&
        p.points[2].isEqualTo(AcGePoint3d(signAt(2.0).x + 0.5, signAt(2.0).y + 0.5, 0))) {
      ++squares;
    }
    if (p.kind == RvGiPrimitive::kCircle && p.center.isEqualTo(AcGePoint3d(signAt(3.0).x, signAt(3.0).y, 0))) {
      EXPECT_NEAR(p.radius, 0.5, 1e-12);
      ++discs;
    }
    if (p.kind == RvGiPrimitive::kCircle) {
      EXPECT_FALSE(p.center.isEqualTo(AcGePoint3d(signAt(4.0).x, signAt(4.0).y, 0)));
    }
  }
  EXPECT_EQ(triangles, 1);
  EXPECT_EQ(squares, 1);
  EXPECT_EQ(discs, 1);
}

// Exploded, the section becomes the plain entities of its drawing in every view that shows it.
TEST_F(GeologySectionPictureTest, ExplodedIntoPlainEntities) {
  const AcDbObjectId a = borehole(u"1", 0, 100, {{e1, 2.0}, {e2, 3.0}});
  const AcDbObjectId b = borehole(u"2", 100, 100, {{e1, 2.0}, {e2, 3.0}});
  ASSERT_TRUE(compute({a, b}));
  draw();
  AcDbVoidPtrArray entities;
  {
    AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForRead);
    ASSERT_EQ(section->explode(entities), Acad::eOk);
  }
  EXPECT_GT(entities.length(), 10);
  for (void* entity : entities) delete static_cast<AcDbEntity*>(entity);
}

// With every column hidden a borehole is one line from its mouth to its bottom.
TEST_F(GeologySectionPictureTest, WithoutColumnsABoreholeIsALine) {
  const AcDbObjectId a = borehole(u"1", 0, 100, {{e1, 2.0}, {e2, 3.0}});
  const AcDbObjectId b = borehole(u"2", 100, 100, {{e1, 2.0}, {e2, 3.0}});
  ASSERT_TRUE(compute({a, b}));
  for (auto c :
       {RvDbGeologySectionStyle::kBoreholeConsistencyElementColumn, RvDbGeologySectionStyle::kBoreholeLeftElementColumn,
        RvDbGeologySectionStyle::kBoreholeRightElementColumn}) {
    setComponent(c, false);
  }
  draw();
  const AcGePoint3d top = drawn(AcGePoint2d(100, 100));
  const AcGePoint3d bottom = drawn(AcGePoint2d(100, 95));
  const bool found = std::any_of(list.primitives().begin(), list.primitives().end(), [&](const RvGiPrimitive& p) {
    return p.points.size() == 2 && p.points[0].isEqualTo(top) && p.points[1].isEqualTo(bottom);
  });
  EXPECT_TRUE(found);
  EXPECT_FALSE(hasOutline(top.x - 0.5, top.x + 0.5, bottom.y, top.y));
}

// Water against the ground (flat at 100): a water line crossing it twice goes water, ground, water; one
// wholly below stays; one wholly above becomes the ground; one that starts above follows the ground
// until it dips under it.
TEST(GeologySectionWater, TheLowerOfWaterAndGroundIsKept) {
  auto points = [](std::initializer_list<AcGePoint2d> list) {
    AcGePoint2dArray a;
    for (const AcGePoint2d& p : list) a.append(p);
    return a;
  };
  const AcGePoint2dArray ground = points({{0, 100}, {100, 100}});
  const struct {
    const char* what;
    AcGePoint2dArray water, expected;
  } cases[] = {
      {"crossing twice", points({{0, 99}, {50, 101}, {100, 99}}), points({{0, 99}, {25, 100}, {75, 100}, {100, 99}})},
      {"below", points({{0, 95}, {100, 96}}), points({{0, 95}, {100, 96}})},
      {"above", points({{0, 105}, {100, 106}}), points({{0, 100}, {100, 100}})},
      {"starting above", points({{0, 101}, {50, 99}, {100, 101}}),
       points({{0, 100}, {25, 100}, {50, 99}, {75, 100}, {100, 100}})},
  };
  for (const auto& c : cases) {
    AcGePoint2dArray result;
    EXPECT_EQ(RvDbGeologySection::setAuqiferByProfile(c.water, ground, result), 1) << c.what;
    ASSERT_EQ(result.length(), c.expected.length()) << c.what;
    for (int i = 0; i < result.length(); ++i) {
      EXPECT_NEAR(result[i].x, c.expected[i].x, 1e-9) << c.what << ' ' << i;
      EXPECT_NEAR(result[i].y, c.expected[i].y, 1e-9) << c.what << ' ' << i;
    }
  }
  AcGePoint2dArray untouched;
  untouched.append(AcGePoint2d(1, 1));
  EXPECT_EQ(RvDbGeologySection::setAuqiferByProfile(AcGePoint2dArray(), ground, untouched), 0);
  EXPECT_EQ(RvDbGeologySection::setAuqiferByProfile(ground, AcGePoint2dArray(), untouched), 0);
  EXPECT_EQ(untouched.length(), 1);
}

// An aquifer met in the first and the last of three boreholes gives two borders, one in the first two
// a single one from the first to the second.
TEST_F(GeologySectionPictureTest, ABoreholeWithoutTheAquiferSplitsItsBorder) {
  const AcDbObjectId a = borehole(u"1", 0, 100, {{e1, 2.0}, {e2, 3.0}});
  const AcDbObjectId b = borehole(u"2", 50, 100, {{e1, 2.0}, {e2, 3.0}});
  const AcDbObjectId c = borehole(u"3", 100, 100, {{e1, 2.0}, {e2, 3.0}});
  const AcDbObjectId aquifer = rvgotest::addAquifer(db, site, u"Горизонт I");
  auto meet = [&](const AcDbObjectId& id, double depth) {
    AcDbObjectPointer<RvDbGeologyBorehole> borehole(id, AcDb::kForWrite);
    borehole->aquiferAppend(aquifer, depth);
  };
  meet(a, 1.0);
  meet(c, 1.5);
  ASSERT_TRUE(compute({a, b, c}));
  {
    AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForRead);
    const auto& borders = section->tables().aquiferBorders;
    ASSERT_EQ(borders.length(), 2);
    EXPECT_TRUE(borders[0].fitPointAt(0).isEqualTo(AcGePoint2d(0, 99)));
    EXPECT_TRUE(borders[1].fitPointAt(0).isEqualTo(AcGePoint2d(100, 98.5)));
  }
  meet(b, 2.0);
  AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForWrite);
  ASSERT_TRUE(section->createAquiferBorder());
  const auto& borders = section->tables().aquiferBorders;
  ASSERT_EQ(borders.length(), 1);
  ASSERT_EQ(borders[0].numFitPoints(), 3);
  EXPECT_TRUE(borders[0].fitPointAt(1).isEqualTo(AcGePoint2d(50, 98)));
  section->setGeologyExtendedDataId(AcDbObjectId::kNull);
  EXPECT_FALSE(section->createAquiferBorder());
  EXPECT_EQ(section->tables().aquiferBorders.length(), 0);
}

// The picture of a section of three boreholes in a profile view: every boundary line runs between the
// drawing points of its two nodes.
TEST_F(GeologySectionPictureTest, PictureOfAThreeBoreholeSection) {
  const AcDbObjectId a = borehole(u"1", 0, 100, {{e1, 2.0}, {e2, 3.0}});
  const AcDbObjectId b = borehole(u"2", 50, 100, {{e1, 1.0}, {e3, 1.0}, {e2, 3.0}});
  const AcDbObjectId c = borehole(u"3", 100, 100, {{e1, 2.0}, {e2, 4.0}});
  ASSERT_TRUE(compute({a, b, c}));
  draw();
  RvGiSvgOptions options;
  options.pixelsPerUnit = 4.0;
  rvgotest::PictureFrame frame{{}, {}, options.pixelsPerUnit, options.margin};
  ASSERT_TRUE(list.extents(frame.lo, frame.hi));
  const std::string svg = rvgiToSvg(list, options);
  AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForRead);
  const AcGeIntArray starts = section->lineStarts(RvGo::kSectionDrawMode0);
  const AcGeIntArray ends = section->lineEnds(RvGo::kSectionDrawMode0);
  ASSERT_GT(starts.length(), 6);
  section.close();
  for (int i = 0; i < starts.length(); ++i) {
    AcGePoint2d p, q;
    {
      AcDbObjectPointer<RvDbGeologySection> s(sectionId, AcDb::kForRead);
      p = s->pointAt(std::abs(starts[i]) - 1, RvGo::kSectionDrawMode0)->position();
      q = s->pointAt(ends[i] - 1, RvGo::kSectionDrawMode0)->position();
    }
    const AcGePoint3d from = drawn(p), to = drawn(q);
    const std::string piece = "points=\"" + frame.at(from.x, from.y) + ' ' + frame.at(to.x, to.y) + '"';
    EXPECT_NE(svg.find(piece), std::string::npos) << "line " << i << ": " << piece;
  }
  EXPECT_NE(svg.find("<clipPath"), std::string::npos);
}

}  // namespace
