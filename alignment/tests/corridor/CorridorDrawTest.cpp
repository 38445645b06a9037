// The drawing of a corridor result: each string and surface takes the style of its code from its
// region's set (letter case ignored, the no-code entry otherwise), hidden entries and regions draw
// nothing, and a surface draws its triangles, hatch, slope strokes and outline.
#include <algorithm>
#include <memory>
#include <vector>

#include "../AlignmentTestSupport.h"
#include "RvDbCorridor.h"
#include "RvDbCorridorStylePolyline.h"
#include "RvDbCorridorStyleSet.h"
#include "RvDbCorridorStyleSurface.h"
#include "RvRsDisplayStyle.h"
#include "dbobjptr.h"
#include "girecord.h"
#include "gisvg.h"
#include "rvobServices.h"

namespace {

// Draws corridors into a display list of recorded primitives and checks their number, order,
// points and traits. A test first adds styles to the working drawing, then builds a corridor of
// one region through a callback that fills the style set and the geometry, and last records the
// drawing of the stored corridor. Because the list holds plain primitives, line weights serve as
// labels: the surface components and both kinds of stroke have different weights, so a primitive
// can be traced to the part that drew it. Selection markers tell strings from surfaces, and the
// nesting level tells the hatch from the rest.
constexpr Adesk::LongPtr kCorridorSurfaceMarker = 2147483647;

using rvagtest::corridorStrip;
using rvagtest::indexArray;
using rvagtest::polyline3d;

// Sets a component of both lists of a style.
void setComponent(RvDbObjectStyle& style, int index, bool visible, AcDb::LineWeight weight = AcDb::kLnWtByLayer) {
  // The 2D and 3D components get the same values, so the expected primitives do not depend on
  // which list the drawing code reads.
  for (RvRsDisplayStyle* component : {style.displayStyle2dAt(index), style.displayStyle3dAt(index)}) {
    component->setVisible(visible);
    component->setLineWeight(weight);
  }
}

// Stroke ends are calculated, such as 10 - 2 * 0.95 for 8.1, so points are compared within 1e-9
// and not bit by bit. The elevation is left out here and checked only by near3d.
bool near2d(const AcGePoint3d& p, double x, double y) { return std::abs(p.x - x) < 1e-9 && std::abs(p.y - y) < 1e-9; }
bool near3d(const AcGePoint3d& p, double x, double y, double z) { return near2d(p, x, y) && std::abs(p.z - z) < 1e-9; }

class CorridorDrawTest : public rvagtest::WorkingDrawingTest {
protected:
  // Lines, vertices and points share one weight, so a weight identifies the string style but not
  // the component. Tests that show more than lines have to tell them apart by count or by
  // geometry.
  AcDbObjectId addStringStyle(AcDb::LineWeight weight, bool lines = true, bool vertices = false, bool points = false) {
    auto* style = new RvDbCorridorStylePolyline();
    setComponent(*style, RvDbCorridorStylePolyline::kLine, lines, weight);
    setComponent(*style, RvDbCorridorStylePolyline::kVertex, vertices, weight);
    setComponent(*style, RvDbCorridorStylePolyline::kPoint, points, weight);
    return add(style);
  }
  // A surface style with every component shown and strokes of 95 % and 33 % with their own weights.
  AcDbObjectId addSurfaceStyle(bool fromStart = true) {
    auto* style = new RvDbCorridorStyleSurface();
    // Each component has a weight no other part of this style uses. The strokes are found under
    // the two stroke weights set below, not under the weight given to the slope component here.
    setComponent(*style, RvDbCorridorStyleSurface::kBorder, true, AcDb::kLnWt013);
    setComponent(*style, RvDbCorridorStyleSurface::kSurface, true, AcDb::kLnWt015);
    setComponent(*style, RvDbCorridorStyleSurface::kSlope, true, AcDb::kLnWt020);
    setComponent(*style, RvDbCorridorStyleSurface::kHatch, true, AcDb::kLnWt025);
    style->setSlopeFromStart(fromStart ? 1 : 0);
    style->setSlopeLongLengthByPercent(true);
    // A percentage is given as a fraction of the strip's width: across the strip 5 wide, 0.95 ends
    // a stroke at 4.75 and 0.33 ends one at 1.65.
    style->setSlopeLongPercent(0.95);
    style->setSlopeLongLineWeigth(AcDb::kLnWt050);
    style->setSlopeShortLengthByPercent(true);
    style->setSlopeShortPercent(0.33);
    style->setSlopeShortLineWeigth(AcDb::kLnWt018);
    return add(style);
  }
  AcDbObjectId add(AcDbObject* object) {
    AcDbObjectId id;
    // The database owns the object once it is added, and the object is still open for write. It
    // must be closed before drawn() or a smart pointer can open it by id, so callers get the id
    // and must not go on using the pointer.
    EXPECT_EQ(db.addAcDbObject(id, object), Acad::eOk);
    object->close();
    return id;
  }
  // A corridor of one region along x, 10 long; the region is handed to `fill` before the corridor is added.
  template <class Fill>
  AcDbObjectId addCorridor(Fill&& fill) {
    auto* corridor = new RvDbCorridor();
    auto* region = new RvRsCorridorRegion(corridor);
    // The plan sets the station range. With a length of 10 and a step of 1.5 the last stroke falls
    // on station 9, as the next would be at 10.5.
    rvagtest::setPolylinePlan(region->alignPlan(), {AcGePoint2d(0, 0), AcGePoint2d(10, 0)});
    fill(*region, *corridor);
    corridor->append(region);
    return add(corridor);
  }
  // A corridor of the strip under the no-code entry, styled by a surface style that shows only the slope
  // strokes, changed further by `change`.
  template <class Change>
  AcDbObjectId addSlopeStrip(Change&& change) {
    const AcDbObjectId style = addSurfaceStyle();
    {
      // The inner block closes the style at its end. Left open for write, it could not be opened
      // for reading when the corridor is drawn.
      AcDbObjectPointer<RvDbCorridorStyleSurface> surfaceStyle(style, AcDb::kForWrite);
      setComponent(*surfaceStyle, RvDbCorridorStyleSurface::kBorder, false);
      setComponent(*surfaceStyle, RvDbCorridorStyleSurface::kSurface, false);
      setComponent(*surfaceStyle, RvDbCorridorStyleSurface::kHatch, false);
      change(*surfaceStyle.object());
    }
    return addCorridor([&](RvRsCorridorRegion& region, RvDbCorridor& corridor) {
      // The set has no entry named X, so the strip can get its style only through the no-code
      // entry.
      region.styleSet().surfaceCodeNoCodes()->setObjectStyleId(style);
      region.surfaceAppend(corridorStrip(&corridor, u"X"));
    });
  }
  RvGiDisplayList drawn(const AcDbObjectId& id) {
    RvGiDisplayList list;
    // The context records into the list declared before it. The list is returned by value and
    // stays usable after the corridor is closed at the end of this method.
    RvGiRecordingContext context(list);
    AcDbObjectPointer<RvDbCorridor> corridor(id, AcDb::kForRead);
    EXPECT_EQ(corridor.openStatus(), Acad::eOk);
    EXPECT_TRUE(context.draw(corridor.object()));
    return list;
  }
  // A string of two segments at the height y.
  static RvRsCorridorPolyline* string(AcDbObject* owner, const CString& code, double y) {
    auto* polyline = new RvRsCorridorPolyline(owner);
    polyline->setName(code);
    // Both segments contain the point at x = 4, so a string has four fit points, two of them
    // equal. The second segment climbs from elevation 1 to 2, which lets a test tell its end from
    // the end of the first.
    AcGePolyline3d first = polyline3d({{0, y, 1}, {4, y, 1}});
    AcGePolyline3d second = polyline3d({{4, y, 1}, {10, y, 2}});
    AcArray<AcGePolyline3d*> segments;
    segments.append(&first);
    segments.append(&second);
    polyline->setSegments(segments);
    return polyline;
  }
};

// Only top-level primitives count, which keeps the nested hatch out of the result. The pointers
// lead into the list passed in, so a caller must hold that list in a variable for as long as it
// uses them.
std::vector<const RvGiPrimitive*> withWeight(const RvGiDisplayList& list, AcDb::LineWeight weight) {
  std::vector<const RvGiPrimitive*> found;
  for (const RvGiPrimitive& p : list.primitives())
    if (p.traits.lineWeight == weight && p.nesting == 0) found.push_back(&p);
  return found;
}

TEST_F(CorridorDrawTest, EachStringTakesTheStyleOfItsCodeAndAnUnknownCodeTheNoCodeStyle) {
  const AcDbObjectId road = addStringStyle(AcDb::kLnWt035);
  const AcDbObjectId edge = addStringStyle(AcDb::kLnWt070);
  const AcDbObjectId noCode = addStringStyle(AcDb::kLnWt013);
  const AcDbObjectId id = addCorridor([&](RvRsCorridorRegion& region, RvDbCorridor& corridor) {
    region.styleSet().polylineAppend(u"ROAD")->setObjectStyleId(road);
    region.styleSet().polylineAppend(u"EDGE")->setObjectStyleId(edge);
    region.styleSet().polylineCodeNoCodes()->setObjectStyleId(noCode);
    // The default entry has a style as well, yet the unknown code must not take it. If it did,
    // four lines would have the weight 0.70 and none 0.13, and both counts below would fail.
    region.styleSet().polylineCodeDefault()->setObjectStyleId(edge);
    region.polylineAppend(string(&corridor, u"road", 0.0));
    region.polylineAppend(string(&corridor, u"EDGE", 1.0));
    region.polylineAppend(string(&corridor, u"Ось", 2.0));
  });
  const RvGiDisplayList list = drawn(id);
  // Three strings of two segments give six primitives, one polyline for each segment.
  ASSERT_EQ(list.size(), 6u);
  const struct {
    AcDb::LineWeight weight;
    Adesk::LongPtr marker;
    double y;
  } expected[] = {{AcDb::kLnWt035, 1, 0.0}, {AcDb::kLnWt070, 2, 1.0}, {AcDb::kLnWt013, 3, 2.0}};
  // Markers count the strings of the region from 1 in the order they were appended, whichever
  // entry gave the style.
  for (const auto& e : expected) {
    SCOPED_TRACE(e.marker);
    const std::vector<const RvGiPrimitive*> lines = withWeight(list, e.weight);
    ASSERT_EQ(lines.size(), 2u);
    for (const RvGiPrimitive* line : lines) {
      EXPECT_EQ(line->kind, RvGiPrimitive::kPolyline);
      EXPECT_EQ(line->traits.selectionMarker, e.marker);
      ASSERT_EQ(line->points.size(), 2u);
      EXPECT_DOUBLE_EQ(line->points[0].y, e.y);
    }
    // The start of the first line and the end of the second show that the segments are drawn in
    // their stored order, with their elevations.
    EXPECT_TRUE(near3d(lines[0]->points[0], 0, e.y, 1));
    EXPECT_TRUE(near3d(lines[1]->points[1], 10, e.y, 2));
  }
  EXPECT_TRUE(rvgiWriteSvg(list, u"corridor-strings.svg"));
}

TEST_F(CorridorDrawTest, HiddenEntriesEntriesWithoutStyleAndHiddenRegionsDrawNothing) {
  const AcDbObjectId style = addStringStyle(AcDb::kLnWt035);
  const AcDbObjectId surfaceStyle = addSurfaceStyle();
  enum Case { kHiddenEntry, kNoStyle, kHiddenRegion, kWrongClass };
  for (Case c : {kHiddenEntry, kNoStyle, kHiddenRegion, kWrongClass}) {
    SCOPED_TRACE(int(c));
    const AcDbObjectId id = addCorridor([&](RvRsCorridorRegion& region, RvDbCorridor& corridor) {
      RvDbCorridorStyleSet& set = region.styleSet();
      // In the wrong-class case the two styles change places: the string entry points at a surface
      // style and the surface entry at a string style. In the other cases both ids fit, so just
      // one condition at a time keeps the geometry from being drawn.
      set.polylineAppend(u"A")->setObjectStyleId(c == kWrongClass ? surfaceStyle : style);
      set.surfaceAppend(u"T")->setObjectStyleId(c == kWrongClass ? style : surfaceStyle);
      if (c == kHiddenEntry) {
        set.polylineAt(0)->setVisibility(false);
        set.surfaceAt(0)->setVisibility(false);
      }
      if (c == kNoStyle) {
        // The entries exist and match the codes, but their style is null. They must not fall back
        // to another entry's style.
        set.polylineAt(0)->setObjectStyleId(AcDbObjectId::kNull);
        set.surfaceAt(0)->setObjectStyleId(AcDbObjectId::kNull);
      }
      region.setVisibility(c != kHiddenRegion);
      region.polylineAppend(string(&corridor, u"a", 0.0));
      region.surfaceAppend(corridorStrip(&corridor, u"t"));
    });
    // The total includes nested primitives, so not even a hatch may be left over.
    EXPECT_EQ(drawn(id).size(), 0u);
  }
}

TEST_F(CorridorDrawTest, VerticesAloneDrawCrossesAndDesignPointsAloneDrawNothing) {
  const AcDbObjectId crosses = addStringStyle(AcDb::kLnWt035, false, true, false);
  const AcDbObjectId points = addStringStyle(AcDb::kLnWt035, false, false, true);
  for (const AcDbObjectId& style : {crosses, points}) {
    const AcDbObjectId id = addCorridor([&](RvRsCorridorRegion& region, RvDbCorridor& corridor) {
      region.styleSet().polylineCodeNoCodes()->setObjectStyleId(style);
      region.polylineAppend(string(&corridor, u"A", 3.0));
    });
    const RvGiDisplayList list = drawn(id);
    if (style == points) {
      EXPECT_EQ(list.size(), 0u);
      continue;
    }
    // Two diagonals at each of the four fit points, each centred on its point.
    const AcGePoint3d fit[] = {{0, 3, 1}, {4, 3, 1}, {4, 3, 1}, {10, 3, 2}};
    // The shared point at x = 4 is marked once for each segment, which makes eight lines and not
    // six.
    ASSERT_EQ(list.size(), 8u);
    for (size_t i = 0; i < list.size(); ++i) {
      const RvGiPrimitive& p = list[i];
      ASSERT_EQ(p.points.size(), 2u);
      const AcGePoint3d middle = p.points[0] + (p.points[1] - p.points[0]) * 0.5;
      EXPECT_TRUE(middle.isEqualTo(fit[i / 2])) << i;
      EXPECT_GT(p.points[0].distanceTo(p.points[1]), 0.0);
    }
  }
}

// The strip drawn with output scale 1: shell, hatch, slope strokes every 1.5 from station 0 to 9,
// outline.
TEST_F(CorridorDrawTest, AStripDrawsItsTrianglesHatchSlopeStrokesAndOutline) {
  // Both values of the flag are expected to give the same primitives for this strip, with every
  // stroke starting on the edge at y = 0 and elevation 10.
  for (bool fromStart : {true, false}) {
    SCOPED_TRACE(fromStart);
    const AcDbObjectId style = addSurfaceStyle(fromStart);
    const AcDbObjectId id = addCorridor([&](RvRsCorridorRegion& region, RvDbCorridor& corridor) {
      region.styleSet().surfaceAppend(u"TOP")->setObjectStyleId(style);
      region.surfaceAppend(corridorStrip(&corridor, u"top"));
    });
    const RvGiDisplayList list = drawn(id);
    // The hatch draws itself as a drawable of its own, with its own traits.
    for (const RvGiPrimitive& p : list.primitives())
      if (p.nesting == 0) { EXPECT_EQ(p.traits.selectionMarker, kCorridorSurfaceMarker); }

    const std::vector<const RvGiPrimitive*> shells = withWeight(list, AcDb::kLnWt015);
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_EQ(shells[0]->kind, RvGiPrimitive::kShell);
    EXPECT_EQ(shells[0]->points.size(), 4u);
    // Each face is written as its vertex count followed by its indices, so this list holds the
    // triangles 0, 1, 3 and 0, 3, 2, which share the edge from 0 to 3.
    EXPECT_EQ(shells[0]->faceList, (std::vector<Adesk::Int32>{3, 0, 1, 3, 3, 0, 3, 2}));

    std::vector<const RvGiPrimitive*> hatch;
    for (const RvGiPrimitive& p : list.primitives())
      if (p.nesting == 1) hatch.push_back(&p);
    // A solid hatch: its filled area over the loop's corners.
    ASSERT_EQ(hatch.size(), 1u);
    EXPECT_EQ(hatch[0]->kind, RvGiPrimitive::kShell);
    EXPECT_EQ(hatch[0]->traits.fillType, kAcGiFillAlways);
    // The corners go round the strip: along y = 0, then back along y = 5. Taken in the order of
    // two parallel edges, the filled area would cross itself.
    const double loop[][2] = {{-1, 0}, {11, 0}, {11, 5}, {-1, 5}};
    ASSERT_GE(hatch[0]->points.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(near2d(hatch[0]->points[i], loop[i][0], loop[i][1])) << i;

    const std::vector<const RvGiPrimitive*> longs = withWeight(list, AcDb::kLnWt050);
    const std::vector<const RvGiPrimitive*> shorts = withWeight(list, AcDb::kLnWt018);
    // The strokes alternate, starting with a long one: long at 0, 3, 6 and 9, short at 1.5, 4.5
    // and 7.5.
    ASSERT_EQ(longs.size(), 4u);
    ASSERT_EQ(shorts.size(), 3u);
    for (size_t i = 0; i < longs.size(); ++i) {
      const double x = 3.0 * double(i);
      ASSERT_EQ(longs[i]->points.size(), 2u);
      EXPECT_TRUE(near3d(longs[i]->points[0], x, 0, 10)) << i;
      // The strip falls from 10 to 8 over its width of 5. A long stroke covers 95 % of that: 5 *
      // 0.95 = 4.75 across and 10 - 2 * 0.95 = 8.1 in elevation. A short one reaches 1.65 and 10 -
      // 0.66 = 9.34.
      EXPECT_TRUE(near3d(longs[i]->points[1], x, 4.75, 8.1)) << i;
    }
    for (size_t i = 0; i < shorts.size(); ++i) {
      const double x = 1.5 + 3.0 * double(i);
      ASSERT_EQ(shorts[i]->points.size(), 2u);
      EXPECT_TRUE(near3d(shorts[i]->points[0], x, 0, 10)) << i;
      EXPECT_TRUE(near3d(shorts[i]->points[1], x, 1.65, 9.34)) << i;
    }

    const std::vector<const RvGiPrimitive*> outline = withWeight(list, AcDb::kLnWt013);
    // The two long edges come first, then the two ends. The outline runs from -1 to 11, past both
    // ends of the region's plan, so the surface is not cut to the plan.
    ASSERT_EQ(outline.size(), 4u);
    EXPECT_TRUE(near3d(outline[0]->points.front(), -1, 0, 10) && near3d(outline[0]->points.back(), 11, 0, 10));
    EXPECT_TRUE(near3d(outline[1]->points.front(), -1, 5, 8) && near3d(outline[1]->points.back(), 11, 5, 8));
    EXPECT_TRUE(near3d(outline[2]->points.front(), -1, 0, 10) && near3d(outline[2]->points.back(), -1, 5, 8));
    EXPECT_TRUE(near3d(outline[3]->points.front(), 11, 0, 10) && near3d(outline[3]->points.back(), 11, 5, 8));
  }
}

TEST_F(CorridorDrawTest, EveryStrokeTakesItsOwnLinetypeAndWeightAlsoWhenGivenByDistance) {
  // Only the long stroke changes to a fixed distance. The short one stays a percentage, so both
  // ways of giving a length are used in one drawing.
  const RvGiDisplayList list = drawn(addSlopeStrip([](RvDbCorridorStyleSurface& style) {
    style.setSlopeLongLengthByPercent(false);
    style.setSlopeLongLength(2.0);
  }));
  ASSERT_EQ(list.size(), 7u);
  // A long stroke 2 long across a strip 5 wide ends at 40 % of the way: elevation 10 - 2 * 0.4.
  for (size_t i = 0; i < list.size(); ++i) {
    // With the other components hidden, the list holds just strokes in station order. The index
    // therefore gives both the kind and the station: i = 3 is a short stroke at 4.5, i = 6 a long
    // one at 9.
    const bool isLong = i % 2 == 0;
    EXPECT_EQ(list[i].traits.lineWeight, isLong ? AcDb::kLnWt050 : AcDb::kLnWt018) << i;
    const AcGePoint3d& end = list[i].points[1];
    EXPECT_TRUE(isLong ? near3d(end, 1.5 * double(i), 2.0, 9.2) : near3d(end, 1.5 * double(i), 1.65, 9.34)) << i;
  }
}

// Output scale 2 spaces the stations 3 apart: 0 and 6 long, 3 and 9 short.
TEST_F(CorridorDrawTest, StrokeStationsFollowTheOutputScaleOfTheDrawing) {
  ASSERT_TRUE(rvobSetOutputScale(2.0, &db));
  const RvGiDisplayList list = drawn(addSlopeStrip([](RvDbCorridorStyleSurface&) {}));
  // The strokes were placed while the list was being recorded, so the scale can go back now. This
  // happens before the assertions, as a failing ASSERT leaves the test at once.
  rvobSetOutputScale(1.0, &db);
  // Stations 0, 3, 6 and 9 fit on the plan of length 10, and 12 does not.
  ASSERT_EQ(list.size(), 4u);
  for (size_t i = 0; i < list.size(); ++i) {
    const double x = 3.0 * double(i);
    EXPECT_TRUE(near3d(list[i].points[0], x, 0, 10)) << i;
    EXPECT_TRUE(i % 2 == 0 ? near3d(list[i].points[1], x, 4.75, 8.1) : near3d(list[i].points[1], x, 1.65, 9.34)) << i;
  }
}

TEST_F(CorridorDrawTest, TrianglesWithIndicesOutsideTheVerticesAreLeftOut) {
  const AcDbObjectId style = addSurfaceStyle();
  const AcDbObjectId id = addCorridor([&](RvRsCorridorRegion& region, RvDbCorridor& corridor) {
    region.styleSet().surfaceCodeNoCodes()->setObjectStyleId(style);
    // Read column by column, the arrays below give 0-1-3, 1-9-2 and 0-3-2. The fourth column has
    // no second index and is no triangle. Vertices run from 0 to 3, so 9 rules out the middle one.
    RvRsCorridorSurface* surface = corridorStrip(&corridor, u"X");
    // Three triangles by the shortest array; the second indexes past the four vertices.
    surface->setFaceIndex(indexArray({0, 1, 0, 2}), indexArray({1, 9, 3}), indexArray({3, 2, 2, 1}));
    surface->setStartBoundary(AcGePolyline3d());
    region.surfaceAppend(surface);
  });
  const RvGiDisplayList list = drawn(id);
  // Without a start boundary only the triangles are drawn.
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].kind, RvGiPrimitive::kShell);
  // The triangles on both sides of the dropped one remain, with their vertex indices unchanged.
  EXPECT_EQ(list[0].faceList, (std::vector<Adesk::Int32>{3, 0, 1, 3, 3, 0, 3, 2}));
  AcDbObjectPointer<RvDbCorridor> corridor(id, AcDb::kForRead);
  AcGeIntArray first, second, third;
  corridor->at(0)->surfaceAt(0)->getFaceIndex(first, second, third);
  // The stored arrays keep their unequal lengths of 4 and 3. Triangles are left out while drawing,
  // and the surface's data is not changed.
  EXPECT_EQ(first.length(), 4);
  EXPECT_EQ(second.length(), 3);
}

TEST_F(CorridorDrawTest, StringsOfARegionAreMarkedInOrderAndEverySurfaceWithTheOneMarker) {
  const AcDbObjectId stringStyle = addStringStyle(AcDb::kLnWt035, true, true);
  const AcDbObjectId surfaceStyle = addSurfaceStyle();
  const AcDbObjectId id = addCorridor([&](RvRsCorridorRegion& region, RvDbCorridor& corridor) {
    region.styleSet().polylineCodeNoCodes()->setObjectStyleId(stringStyle);
    region.styleSet().surfaceCodeNoCodes()->setObjectStyleId(surfaceStyle);
    region.surfaceAppend(corridorStrip(&corridor, u"S1"));
    // The strings are appended between the two surfaces and still get the markers 1, 2 and 3, so
    // surfaces take no number from the strings' sequence.
    for (int i = 0; i < 3; ++i) region.polylineAppend(string(&corridor, u"A", -2.0 - double(i)));
    region.surfaceAppend(corridorStrip(&corridor, u"S2"));
  });
  const RvGiDisplayList list = drawn(id);
  std::vector<Adesk::LongPtr> stringMarkers;
  size_t surfacePrimitives = 0;
  for (const RvGiPrimitive& p : list.primitives()) {
    // The hatch sets its own traits, so its marker cannot be relied on. It is counted as part of a
    // surface by its nesting level.
    if (p.nesting != 0 || p.traits.selectionMarker == kCorridorSurfaceMarker) {
      ++surfacePrimitives;
      continue;
    }
    stringMarkers.push_back(p.traits.selectionMarker);
  }
  // Per string: two crosses of two lines at each of four fit points and two lines.
  std::vector<Adesk::LongPtr> expected;
  // Eight cross lines and two segment lines make ten equal markers for each string, and the
  // primitives of one string must follow one another without a break.
  for (Adesk::LongPtr marker : {1, 2, 3}) expected.insert(expected.end(), 10, marker);
  EXPECT_EQ(stringMarkers, expected);
  // Per strip: shell, hatch, seven strokes, four outline lines.
  EXPECT_EQ(surfacePrimitives, 2u * 13u);
  EXPECT_TRUE(rvgiWriteSvg(list, u"corridor-strip.svg"));
}

}  // namespace
