// World-draw helpers: solid hatches as one even-odd polygon, entities whole into the recording context of
// the base object module and as primitives elsewhere, and by-layer and by-block resolution.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RvGiWorldDraw.h"
#include "dbents.h"
#include "dbhatch.h"
#include "dbmtext.h"
#include "dbpl.h"
#include "dbsymtb.h"
#include "girecord.h"
#include "rvstDraw.h"

namespace {
// Even-odd test of a closed point list (the last point joins the first).
bool insideEvenOdd(const std::vector<AcGePoint3d>& poly, double x, double y) {
  bool inside = false;
  // j trails i by one and starts at the last point, which adds the closing edge without a repeated
  // first point. For an empty list the start value of j wraps around, but the loop body does not
  // run.
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const AcGePoint3d& a = poly[i];
    const AcGePoint3d& b = poly[j];
    // An edge counts when its ends lie on different sides of y. Horizontal edges fail that
    // comparison first, so the division cannot have a zero divisor, and a vertex exactly at height
    // y is not counted twice for edges passing through it.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

void appendSquare(AcDbHatch& hatch, double lo, double hi) {
  AcGePoint2dArray points;
  points.append(AcGePoint2d(lo, lo));
  points.append(AcGePoint2d(hi, lo));
  points.append(AcGePoint2d(hi, hi));
  points.append(AcGePoint2d(lo, hi));
  AcGeDoubleArray bulges;
  // One bulge goes with each vertex and describes the edge leaving it; zero keeps the four sides
  // straight.
  for (int i = 0; i < 4; ++i) bulges.append(0.0);
  hatch.appendLoop(AcDbHatch::kPolyline, points, bulges);
}
}  // namespace

TEST(WorldDraw, SolidHatchWithIslandsIsOneEvenOddPolygon) {
  AcDbHatch hatch;
  hatch.setPattern(AcDbHatch::kPreDefined, u"SOLID");
  hatch.setElevation(2.0);
  appendSquare(hatch, 0.0, 10.0);
  appendSquare(hatch, 3.0, 7.0);  // an island
  appendSquare(hatch, 4.0, 6.0);  // an island in the island: filled again
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  rvstDrawHatch(ctx.worldDraw(), &hatch);
  // Three loops must arrive as one primitive. Drawn as separate filled polygons, the island would
  // be painted over instead of left open.
  ASSERT_EQ(list.size(), 1u);
  const RvGiPrimitive& polygon = list[0];
  EXPECT_EQ(polygon.kind, RvGiPrimitive::kPolygon);
  EXPECT_EQ(polygon.traits.fillType, kAcGiFillAlways);
  // The samples sit inside one, two, three and no squares, so odd counts are filled and even ones
  // are not. They also lie off the line x = y through the squares' first corners, where edges
  // joining the loops could run.
  EXPECT_TRUE(insideEvenOdd(polygon.points, 1.0, 1.5));   // between the outer loop and the island
  EXPECT_FALSE(insideEvenOdd(polygon.points, 3.5, 5.2));  // in the island
  EXPECT_TRUE(insideEvenOdd(polygon.points, 5.2, 5.1));   // in the island's island
  EXPECT_FALSE(insideEvenOdd(polygon.points, 11.0, 5.0));
  for (const AcGePoint3d& p : polygon.points) EXPECT_EQ(p.z, 2.0);
  // The helper has to put the fill type back after drawing, or whatever is drawn next with the
  // same traits would come out filled.
  AcGiSubEntityTraits& traits = ctx.worldDraw()->subEntityTraits();
  EXPECT_EQ(traits.fillType(), kAcGiFillNever);
}

TEST(WorldDraw, SolidHatchSamplesBulgedEdges) {
  AcDbHatch hatch;
  // The pattern name is in lower case here and in capitals in the test above; both spellings have
  // to be drawn as a solid fill.
  hatch.setPattern(AcDbHatch::kPreDefined, u"solid");
  AcGePoint2dArray points;
  points.append(AcGePoint2d(-1, 0));
  points.append(AcGePoint2d(1, 0));
  AcGeDoubleArray bulges;
  bulges.append(1.0);  // the upper half of the unit circle, counter-clockwise ...
  bulges.append(1.0);  // ... and the lower half
  hatch.appendLoop(AcDbHatch::kPolyline, points, bulges);
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  rvstDrawHatch(ctx.worldDraw(), &hatch);
  ASSERT_EQ(list.size(), 1u);
  const std::vector<AcGePoint3d>& pts = list[0].points;
  // Two vertices alone enclose no area, so the arcs between them must be sampled. The points must
  // also lie on the unit circle, not merely near the chord.
  EXPECT_GT(pts.size(), 10u);
  for (const AcGePoint3d& p : pts) EXPECT_NEAR(std::hypot(p.x, p.y), 1.0, 1e-9);
  // One sample on each side of the chord shows that both half circles were followed and not one of
  // them twice.
  EXPECT_TRUE(insideEvenOdd(pts, 0.0, 0.5));
  EXPECT_TRUE(insideEvenOdd(pts, 0.0, -0.5));
}

TEST(WorldDraw, MTextIntoTheCapturingContextAndAsLinesElsewhere) {
  AcDbMText text;
  // The doubled backslash puts the MText paragraph code \P into the contents, which splits the
  // text into two lines.
  text.setContents(u"Первая\\PВторая");
  text.setTextHeight(2.0);
  text.setLocation(AcGePoint3d(1, 2, 0));
  RvGiWorldDraw capture;
  rvstDrawMText(&capture, &text);
  AcArray<void*> entities;
  capture.entityArray(entities);
  // The capturing context keeps what the text draws of itself: one text entity per line.
  ASSERT_EQ(entities.length(), 2);
  EXPECT_NE(AcDbText::cast(static_cast<AcDbEntity*>(entities[0])), nullptr);
  // The captured entities are not in a database and belong to the caller. They come back as void
  // pointers and must be cast before delete, so that the virtual destructor runs.
  for (void* e : entities) delete static_cast<AcDbEntity*>(e);

  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  rvstDrawMText(ctx.worldDraw(), &text);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].kind, RvGiPrimitive::kText);
  EXPECT_EQ(list[0].text, std::u16string(u"Первая"));
  EXPECT_EQ(list[1].text, std::u16string(u"Вторая"));
}

TEST(WorldDraw, PolylineAsOnePrimitiveOrAsPieces) {
  AcDbPolyline pline;
  pline.addVertexAt(0, AcGePoint2d(0, 0));
  // The bulge belongs to the segment that starts at this vertex: (0, 0) to (4, 0) is straight and
  // (4, 0) to (8, 0) is a semicircle.
  pline.addVertexAt(1, AcGePoint2d(4, 0), 1.0);
  pline.addVertexAt(2, AcGePoint2d(8, 0));
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  rvstDrawPolyline(ctx.worldDraw(), &pline);
  EXPECT_EQ(list.size(), 2u);  // a line and an arc drawing themselves
  RvGiWorldDraw capture;
  rvstDrawPolyline(&capture, &pline);
  AcArray<void*> entities;
  capture.entityArray(entities);
  // The capturing context receives the polyline whole, as one entity, where the recording context
  // above got its two segments.
  ASSERT_EQ(entities.length(), 1);
  EXPECT_TRUE(AcDbPolyline::cast(static_cast<AcDbEntity*>(entities[0])) != nullptr);
  for (void* e : entities) delete static_cast<AcDbEntity*>(e);
}

TEST(WorldDraw, LogicalPropertiesResolve) {
  AcDbLayerTableRecord layer;
  layer.setLineWeight(AcDb::kLnWt050);
  AcCmColor red;
  red.setColorIndex(1);
  layer.setColor(red);
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  line.setLineWeight(AcDb::kLnWt025);
  // By-layer takes the weight of the layer, 0.50, and by-block takes that of the entity, 0.25. The
  // two differ so that a mixed-up source shows. Any other value, even the default marker, comes
  // back unchanged.
  EXPECT_EQ(rvstConvertLogicalToRealLineweight(AcDb::kLnWtByLayer, &layer, &line), AcDb::kLnWt050);
  EXPECT_EQ(rvstConvertLogicalToRealLineweight(AcDb::kLnWtByBlock, &layer, &line), AcDb::kLnWt025);
  EXPECT_EQ(rvstConvertLogicalToRealLineweight(AcDb::kLnWtByLwDefault, &layer, &line), AcDb::kLnWtByLwDefault);
  AcCmColor byLayer;
  byLayer.setColorMethod(AcCmEntityColor::kByLayer);
  EXPECT_EQ(rvstConvertLogicalToRealColor(byLayer, &layer, &line).colorIndex(), 1);
  AcCmColor green;
  green.setColorIndex(3);
  // The line needs a colour of its own before the by-block lookup, which reads the entity and not
  // the layer; red there would mean that the layer was asked.
  line.setColor(green);
  AcCmColor byBlock;
  byBlock.setColorMethod(AcCmEntityColor::kByBlock);
  EXPECT_EQ(rvstConvertLogicalToRealColor(byBlock, &layer, &line).colorIndex(), 3);
  EXPECT_EQ(rvstConvertLogicalToRealColor(green, &layer, &line).colorIndex(), 3);
}
