/*
 * Exercises the recording of AcGi drawing calls into a display list, then checks the recorded
 * primitives against values worked out by hand. Most tests build a list, construct a context over
 * it, and either pass a drawable to ctx.draw() or call the geometry of ctx.worldDraw() directly.
 * The context writes into the caller's list, so primitives are read from the list afterwards, in
 * drawing order. Traits, model transforms and clip boundaries are state that a primitive captures
 * at the moment it is drawn, and many expectations hinge on that. The closing test fills a list by
 * hand, without a context.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "geplane.h"
#include "girecord.h"
#include "rvtestfont.h"

namespace {
constexpr double kRecordingPi = 3.14159265358979323846;
// Tighter than the library's default tolerance. It still leaves room for rounding from sines and
// cosines, since the coordinates compared with it stay below about 12.
const AcGeTol kFine(1e-12, 1e-12);

// A drawable whose drawing is a function, so that each test states what it draws.
class TestDrawable : public AcGiDrawable {
public:
  // Returning true reports the world draw as complete. A test that wants its viewport function
  // called must return false here.
  std::function<bool(AcGiWorldDraw*)> world = [](AcGiWorldDraw*) { return true; };
  std::function<void(AcGiViewportDraw*)> viewport = [](AcGiViewportDraw*) {};

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override { return world(wd); }
  void subViewportDraw(AcGiViewportDraw* vd) override { viewport(vd); }
};

TEST(RvGiRecording, PrimitivesCarryTheTraitsCurrentWhenDrawn) {
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  TestDrawable d;
  d.world = [](AcGiWorldDraw* wd) {
    const AcGePoint3d pts[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)};
    wd->subEntityTraits().setColor(1);
    wd->subEntityTraits().setLineWeight(AcDb::kLnWt050);
    wd->subEntityTraits().setSelectionMarker(7);
    wd->geometry().polyline(2, pts);
    // Only some traits change from here on. The line weight is left alone, so the circle can show
    // that it carries over.
    wd->subEntityTraits().setTrueColor(AcCmEntityColor(10, 20, 30));
    wd->subEntityTraits().setFillType(kAcGiFillAlways);
    wd->subEntityTraits().setLineTypeScale(2.5);
    wd->geometry().circle(AcGePoint3d(5, 5, 0), 2.0, AcGeVector3d::kZAxis);
    return true;
  };
  EXPECT_TRUE(ctx.draw(&d));
  ASSERT_EQ(list.size(), 2u);
  const RvGiPrimitive& line = list[0];
  EXPECT_EQ(line.kind, RvGiPrimitive::kPolyline);
  EXPECT_EQ(line.traits.colorIndex, 1);
  // The true colour was set after the polyline was drawn. It must not reach back, so a primitive
  // needs its own copy of the traits and not a reference to the current ones.
  EXPECT_FALSE(line.traits.hasTrueColor);
  EXPECT_EQ(line.traits.lineWeight, AcDb::kLnWt050);
  EXPECT_EQ(line.traits.selectionMarker, 7);
  // The fill type was changed only after this polyline, so the starting value shows here.
  EXPECT_EQ(line.traits.fillType, kAcGiFillNever);
  ASSERT_EQ(line.points.size(), 2u);
  EXPECT_TRUE(line.points[1].isEqualTo(AcGePoint3d(10, 0, 0)));
  const RvGiPrimitive& circle = list[1];
  EXPECT_EQ(circle.kind, RvGiPrimitive::kCircle);
  EXPECT_TRUE(circle.traits.hasTrueColor);
  EXPECT_EQ(circle.traits.trueColor.red(), 10);
  EXPECT_EQ(circle.traits.trueColor.blue(), 30);
  EXPECT_EQ(circle.traits.fillType, kAcGiFillAlways);
  EXPECT_DOUBLE_EQ(circle.traits.lineTypeScale, 2.5);
  EXPECT_EQ(circle.traits.lineWeight, AcDb::kLnWt050);  // unchanged traits carry on
  EXPECT_DOUBLE_EQ(circle.radius, 2.0);
}

TEST(RvGiRecording, ModelTransformsStackAndApplyToPoints) {
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  TestDrawable d;
  d.world = [](AcGiWorldDraw* wd) {
    AcGiWorldGeometry& g = wd->geometry();
    const AcGePoint3d pts[2] = {AcGePoint3d(1, 0, 0), AcGePoint3d(2, 0, 0)};
    // The transform pushed last acts first on a point. With the move pushed before the rotation,
    // (1,0) turns to (0,1) and then moves to (10,1). Pushed the other way round, it would move to
    // (11,0) and turn to (0,11).
    g.pushModelTransform(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)));
    g.pushModelTransform(AcGeMatrix3d::rotation(kRecordingPi / 2, AcGeVector3d::kZAxis));
    g.polyline(2, pts);  // rotated first, then moved: (10,1), (10,2)
    AcGeMatrix3d m;
    // Returns the product of the whole stack, not just the matrix pushed last, so it must map a
    // point exactly as the polyline's points were mapped.
    g.getModelToWorldTransform(m);
    EXPECT_TRUE((m * AcGePoint3d(1, 0, 0)).isEqualTo(AcGePoint3d(10, 1, 0), kFine));
    g.popModelTransform();
    g.polyline(2, pts);  // moved only: (11,0), (12,0)
    g.popModelTransform();
    g.polyline(2, pts);
    EXPECT_FALSE(g.popModelTransform());  // nothing left to pop
    return true;
  };
  ctx.draw(&d);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_TRUE(list[0].points[0].isEqualTo(AcGePoint3d(10, 1, 0), kFine));
  EXPECT_TRUE(list[0].points[1].isEqualTo(AcGePoint3d(10, 2, 0), kFine));
  EXPECT_TRUE(list[1].points[0].isEqualTo(AcGePoint3d(11, 0, 0), kFine));
  EXPECT_TRUE(list[2].points[1].isEqualTo(AcGePoint3d(2, 0, 0), kFine));
  // The primitive also keeps the matrix it was drawn under, here the move alone because the
  // rotation was already popped. Its points are in world coordinates already, so this matrix must
  // not be applied to them again.
  EXPECT_TRUE(list[1].modelToWorld.isEqualTo(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0))));
  EXPECT_EQ(ctx.transformDepth(), 0u);
}

TEST(RvGiRecording, ArcsAndCirclesFollowScalingAndMirroring) {
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  AcGiWorldGeometry& g = ctx.worldDraw()->geometry();
  // Doubling about the origin moves the centre from (1,0) to (2,0) and the radius from 1 to 2. The
  // arc's start goes from (2,0) to (4,0) and its end from (1,1) to (2,2).
  g.pushModelTransform(AcGeMatrix3d::scaling(2.0, AcGePoint3d(0, 0, 0)));
  g.circularArc(AcGePoint3d(1, 0, 0), 1.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, kRecordingPi / 2);
  g.popModelTransform();
  // Mirrored in the Y axis: the counter-clockwise quarter from +X to +Y becomes the quarter from -X to +Y.
  g.pushModelTransform(AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis)));
  // The start (1,0) mirrors to (-1,0) and the end (0,1) stays. Mirroring the centre and start
  // alone is not enough: a counter-clockwise quarter from (-1,0) would end at (0,-1), so the sense
  // of the sweep has to flip too.
  g.circularArc(AcGePoint3d(0, 0, 0), 1.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, kRecordingPi / 2);
  g.popModelTransform();
  ASSERT_EQ(list.size(), 2u);
  const RvGiPrimitive& scaled = list[0];
  EXPECT_TRUE(scaled.center.isEqualTo(AcGePoint3d(2, 0, 0), kFine));
  EXPECT_NEAR(scaled.radius, 2.0, 1e-12);
  const std::vector<AcGePoint3d> a = scaled.outline(1e-3);
  EXPECT_TRUE(a.front().isEqualTo(AcGePoint3d(4, 0, 0), kFine));
  EXPECT_TRUE(a.back().isEqualTo(AcGePoint3d(2, 2, 0), kFine));
  const std::vector<AcGePoint3d> m = list[1].outline(1e-3);
  EXPECT_TRUE(m.front().isEqualTo(AcGePoint3d(-1, 0, 0), kFine));
  EXPECT_TRUE(m.back().isEqualTo(AcGePoint3d(0, 1, 0), kFine));
  // Every tessellation point lies on the circle, and the chords stay within the deviation.
  for (const AcGePoint3d& p : a) EXPECT_NEAR(p.distanceTo(AcGePoint3d(2, 0, 0)), 2.0, 1e-12);
  // Sagitta of the first chord c on a circle of radius r: r - sqrt(r² - (c/2)²), with r = 2. A
  // deviation of 0.001 allows a chord of about 0.126.
  const double step = a[0].distanceTo(a[1]);
  const double sagitta = 2.0 - std::sqrt(4.0 - step * step / 4.0);
  EXPECT_LE(sagitta, 1e-3);
}

TEST(RvGiRecording, ThreePointFormsAndClockwiseSweep) {
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  AcGiWorldGeometry& g = ctx.worldDraw()->geometry();
  // The circle through these points has centre (1,0) and radius 1, as each of them is one unit
  // from there.
  g.circle(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(2, 0, 0));
  g.circularArc(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(2, 0, 0), kAcGiArcChord);
  g.circle(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0));  // collinear: nothing
  // A negative sweep runs clockwise about the normal: a quarter turn from (1,0) ends at (0,-1).
  g.circularArc(AcGePoint3d(0, 0, 0), 1.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, -kRecordingPi / 2);
  // Four calls leave three primitives. The collinear circle adds no placeholder, so the clockwise
  // arc is at index 2.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_TRUE(list[0].center.isEqualTo(AcGePoint3d(1, 0, 0), kFine));
  EXPECT_NEAR(list[0].radius, 1.0, 1e-12);
  const std::vector<AcGePoint3d> arc = list[1].outline(1e-4);
  EXPECT_TRUE(arc.front().isEqualTo(AcGePoint3d(0, 0, 0), kFine));
  // The chord closes the arc: after the end point comes the start again.
  EXPECT_TRUE(arc[arc.size() - 2].isEqualTo(AcGePoint3d(2, 0, 0), kFine));
  EXPECT_TRUE(arc.back().isEqualTo(AcGePoint3d(0, 0, 0), kFine));
  const std::vector<AcGePoint3d> cw = list[2].outline(1e-4);
  EXPECT_TRUE(cw.back().isEqualTo(AcGePoint3d(0, -1, 0), kFine));
}

TEST(RvGiRecording, TextWithStyleTakesItsSizeAndNestedDrawablesKeepTheCallersTraits) {
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  TestDrawable inner;
  inner.world = [](AcGiWorldDraw* wd) {
    // The outer drawable has set colour 5 by now, so reading 256 (ByLayer) shows that its traits
    // are not inherited.
    EXPECT_EQ(wd->subEntityTraits().color(), 256);  // a drawable starts from the default traits
    wd->subEntityTraits().setColor(3);
    AcGiTextStyle style;
    style.setTextSize(2.5);
    style.setXScale(0.8);
    // A length of -1 takes the string up to its terminator. No height is passed here: height and
    // width factor have to come from the style.
    wd->geometry().text(AcGePoint3d(1, 2, 0), AcGeVector3d::kZAxis, AcGeVector3d(0, 1, 0), u"Пикет 10", -1, false,
                        style);
    return true;
  };
  TestDrawable outer;
  outer.world = [&inner](AcGiWorldDraw* wd) {
    wd->subEntityTraits().setColor(5);
    wd->geometry().pushModelTransform(AcGeMatrix3d::translation(AcGeVector3d(100, 0, 0)));
    // The pushed translation stays in force for the nested drawable, unlike the traits: its text
    // at (1,2) is recorded at (101,2).
    wd->geometry().draw(&inner);
    const AcGePoint3d pts[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)};
    wd->geometry().polyline(2, pts);
    wd->geometry().popModelTransform();
    return true;
  };
  ctx.draw(&outer);
  ASSERT_EQ(list.size(), 2u);
  const RvGiPrimitive& text = list[0];
  EXPECT_EQ(text.kind, RvGiPrimitive::kText);
  EXPECT_EQ(text.text, u"Пикет 10");
  EXPECT_DOUBLE_EQ(text.height, 2.5);
  EXPECT_DOUBLE_EQ(text.widthFactor, 0.8);
  EXPECT_TRUE(text.position.isEqualTo(AcGePoint3d(101, 2, 0)));
  // A direction is turned by a transform but not moved, so the translation by 100 leaves it as it
  // was given.
  EXPECT_TRUE(text.direction.isEqualTo(AcGeVector3d(0, 1, 0)));
  EXPECT_EQ(text.traits.colorIndex, 3);
  EXPECT_EQ(text.nesting, 1);
  // The style object was local to the inner function and is gone by now, so the primitive must
  // hold one that outlives the call.
  ASSERT_NE(text.style, nullptr);
  EXPECT_DOUBLE_EQ(text.style->textSize(), 2.5);
  EXPECT_EQ(list[1].traits.colorIndex, 5);  // the caller's colour is back after the nested drawable
  EXPECT_EQ(list[1].nesting, 0);
  EXPECT_TRUE(list[1].points[0].isEqualTo(AcGePoint3d(100, 0, 0)));
}

TEST(RvGiRecording, ViewportDrawFollowsAnIncompleteWorldDraw) {
  RvGiDisplayList list;
  RvGiRecordingOptions options;
  options.pixelsPerUnit = 4.0;
  options.regenType = kAcGiForExplode;
  RvGiRecordingContext ctx(list, options);
  TestDrawable d;
  int viewportCalls = 0;
  d.world = [](AcGiWorldDraw* wd) {
    EXPECT_EQ(wd->regenType(), kAcGiForExplode);
    // False says that the world draw was not enough, which makes the context go on to the viewport
    // draw.
    return false;
  };
  d.viewport = [&viewportCalls](AcGiViewportDraw* vd) {
    ++viewportCalls;
    AcGePoint2d area;
    vd->viewport().getNumPixelsInUnitSquare(AcGePoint3d::kOrigin, area);
    EXPECT_DOUBLE_EQ(area.x, 4.0);
    const AcGePoint3d dc[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(8, 4, 0)};
    // These coordinates are display pixels. The recorder turns them into drawing units with
    // pixelsPerUnit.
    vd->geometry().polylineDc(2, dc);
  };
  // The result is that of the world draw, so it stays false although the viewport draw added a
  // primitive.
  EXPECT_FALSE(ctx.draw(&d));
  EXPECT_EQ(viewportCalls, 1);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_TRUE(list[0].fromViewportDraw);
  // The space tells that the point came in as display coordinates, even though the stored values
  // are already in units.
  EXPECT_EQ(list[0].space, RvGiPrimitive::kDisplay);
  EXPECT_TRUE(list[0].points[1].isEqualTo(AcGePoint3d(2, 1, 0)));  // 8 and 4 pixels at 4 pixels a unit
}

TEST(RvGiRecording, ContextAnswersOptionsAndAbort) {
  RvGiDisplayList list;
  RvGiRecordingOptions options;
  options.plotGeneration = true;
  options.dragging = true;
  options.deviation = 0.5;
  RvGiRecordingContext ctx(list, options);
  AcGiWorldDraw* wd = ctx.worldDraw();
  EXPECT_TRUE(wd->context()->isPlotGeneration());
  EXPECT_EQ(wd->context()->database(), nullptr);
  EXPECT_TRUE(wd->isDragging());
  EXPECT_DOUBLE_EQ(wd->deviation(kAcGiMaxDevForCircle, AcGePoint3d::kOrigin), 0.5);
  // The cast to the base class lets both pointers be compared as the same type: the raw geometry
  // must be the very object that geometry() returns.
  EXPECT_EQ(wd->rawGeometry(), static_cast<AcGiGeometry*>(&wd->geometry()));
  const AcGePoint3d pts[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)};
  // Geometry calls return false to carry on and true to stop, the reverse of a success flag.
  EXPECT_FALSE(wd->geometry().polyline(2, pts));
  ctx.setAbort(true);
  EXPECT_TRUE(wd->regenAbort());
  EXPECT_TRUE(wd->geometry().polyline(2, pts));  // the drawable is told to stop
}

TEST(RvGiRecording, BadInputDrawsNothing) {
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  AcGiWorldGeometry& g = ctx.worldDraw()->geometry();
  const AcGePoint3d pts[3] = {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0)};
  g.polyline(0, pts);
  g.polyline(2, nullptr);
  // A face list holds a vertex count followed by that many indices. With three vertices the valid
  // indices are 0 to 2.
  const Adesk::Int32 badFaces[] = {3, 0, 1, 5};  // vertex 5 does not exist
  g.shell(3, pts, 4, badFaces);
  // The count asks for four indices but only two follow. The length passed to shell() is the only
  // limit, so it must be checked before the indices are read.
  const Adesk::Int32 shortFaces[] = {4, 0, 1};  // a count beyond the end of the list
  g.shell(3, pts, 3, shortFaces);
  g.text(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1.0, 1.0, 0.0, nullptr);
  // A zero normal defines no plane for the circle to lie in.
  g.circle(AcGePoint3d::kOrigin, 1.0, AcGeVector3d(0, 0, 0));
  g.draw(nullptr);
  EXPECT_EQ(list.size(), 0u);
  // The same vertices with a well-formed list are recorded, which shows that the shells above were
  // dropped for their faces and not for their points.
  const Adesk::Int32 faces[] = {3, 0, 1, 2};
  g.shell(3, pts, 4, faces);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].faceList.size(), 4u);
}

TEST(RvGiDisplayList, ExtentsCoverCirclesAndText) {
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  AcGiWorldGeometry& g = ctx.worldDraw()->geometry();
  g.circle(AcGePoint3d(0, 0, 0), 1.0, AcGeVector3d::kZAxis);
  // Height 2, width factor 1 and no slant. The text starts at (5,5) and rises to y = 7, while the
  // circle sets the low corner at (-1,-1).
  g.text(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 2.0, 1.0, 0.0, u"AB");
  AcGePoint3d lo, hi;
  ASSERT_TRUE(list.extents(lo, hi));
  EXPECT_NEAR(lo.x, -1.0, 1e-6);
  EXPECT_NEAR(lo.y, -1.0, 1e-6);
  // As wide as the font's advances of "AB" at capital height 2, 2 high.
  EXPECT_NEAR(hi.x, 5.0 + rvTestFontWidth(u"AB", 2.0), 1e-9);
  EXPECT_NEAR(hi.y, 7.0, 1e-9);
}
}  // namespace

namespace {
// A drawable with properties of its own, as an entity has: they reach the traits before it draws.
class ColouredDrawable : public AcGiDrawable {
public:
  bool invisible = false;

protected:
  // Called before subWorldDraw(), which sets no traits itself, so the polyline can only get its
  // colour and weight from here.
  Adesk::UInt32 subSetAttributes(AcGiDrawableTraits* traits) override {
    traits->setColor(4);
    traits->setLineWeight(AcDb::kLnWt030);
    // The traits are set in both cases. It is the returned flag alone that keeps an invisible
    // drawable from being drawn.
    return invisible ? kDrawableIsInvisible : kDrawableIsAnEntity;
  }
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override {
    const AcGePoint3d pts[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)};
    wd->geometry().polyline(2, pts);
    return true;
  }
};

TEST(RvGiRecording, DrawableAttributesSetTheStartingTraits) {
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  ColouredDrawable d;
  ctx.draw(&d);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].traits.colorIndex, 4);
  EXPECT_EQ(list[0].traits.lineWeight, AcDb::kLnWt030);
  d.invisible = true;
  ctx.draw(&d);
  // The count stays at 1 because the second draw adds nothing. Drawing does not clear the list, so
  // the first polyline is still there.
  EXPECT_EQ(list.size(), 1u);
}
}  // namespace

#include "dbpl.h"

namespace {
TEST(RvGiRecording, LightweightPolylinesAreTessellatedWithTheirWidth) {
  AcDbPolyline pl;
  pl.addVertexAt(0, AcGePoint2d(0, 0));
  // The bulge is the tangent of a quarter of the arc's angle, and belongs to the segment that
  // leaves the vertex. For a half circle that is tan(45°) = 1, and a positive value runs
  // counter-clockwise.
  pl.addVertexAt(1, AcGePoint2d(10, 0), 1.0);  // half circle about (10, 5), counter-clockwise
  pl.addVertexAt(2, AcGePoint2d(10, 10));
  pl.setConstantWidth(0.5);
  RvGiDisplayList list;
  RvGiRecordingOptions options;
  options.deviation = 0.001;
  RvGiRecordingContext ctx(list, options);
  ctx.worldDraw()->geometry().pline(pl);
  // Records one segment starting at vertex 1, which is the arc alone, so its first point is
  // (10,0).
  ctx.worldDraw()->geometry().pline(pl, 1, 1);
  ASSERT_EQ(list.size(), 2u);
  const RvGiPrimitive& all = list[0];
  EXPECT_EQ(all.kind, RvGiPrimitive::kPolyline);
  EXPECT_DOUBLE_EQ(all.width, 0.5);
  ASSERT_GE(all.points.size(), 4u);
  EXPECT_TRUE(all.points.front().isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(all.points[1].isEqualTo(AcGePoint3d(10, 0, 0)));
  EXPECT_TRUE(all.points.back().isEqualTo(AcGePoint3d(10, 10, 0), AcGeTol(1e-9, 1e-9)));
  double maxX = 0.0;
  for (size_t i = 1; i < all.points.size(); ++i) {
    maxX = std::max(maxX, all.points[i].x);
    if (i >= 2) { EXPECT_NEAR(all.points[i].distanceTo(AcGePoint3d(10, 5, 0)), 5.0, 1e-9); }
  }
  // The tolerance equals the deviation, because a tessellation point need not fall exactly on the
  // rightmost point of the arc. With the chords held to 0.001, the nearest point misses x = 15 by
  // no more than that.
  EXPECT_NEAR(maxX, 15.0, 0.001);  // the arc bulges to the right of its upward chord
  EXPECT_TRUE(list[1].points.front().isEqualTo(AcGePoint3d(10, 0, 0)));
}

// An arc of a polyline is recorded within the deviation, but in 4096 pieces at the most: a half circle
// of radius 1e12 (a damaged drawing's) costs no more than one the deviation allows so many pieces, and
// its points still lie on its circle.
TEST(RvGiRecording, HugeArcsOfPolylinesHaveAFewThousandPieces) {
  for (double radius : {10.0, 1e12}) {
    SCOPED_TRACE(radius);
    AcDbPolyline pl;
    // Bulge 1 between (-r,0) and (r,0) gives a half circle of radius r centred on the origin.
    pl.addVertexAt(0, AcGePoint2d(-radius, 0), 1.0);
    pl.addVertexAt(1, AcGePoint2d(radius, 0));
    RvGiDisplayList list;
    RvGiRecordingContext ctx(list);
    ctx.worldDraw()->geometry().pline(pl);
    ASSERT_EQ(list.size(), 1u);
    const std::vector<AcGePoint3d>& points = list[0].points;
    // 4096 pieces have 4097 end points. For radius 1e12 a deviation of 0.01 would otherwise ask
    // for about eleven million pieces.
    EXPECT_LE(points.size(), 4097u);
    // The error is measured relative to the radius. Near 1e12 neighbouring doubles are about
    // 0.0001 apart, so an absolute tolerance of 1e-12 could not be met.
    for (const AcGePoint3d& p : points) EXPECT_NEAR(p.distanceTo(AcGePoint3d::kOrigin) / radius, 1.0, 1e-12);
    // Radius 10 at the deviation 0.01: pieces of the angle 2 acos(1 - 0.01 / 10), as many as it takes.
    const double step = 2.0 * std::acos(0.999);
    // The step is about 0.0894 radians, and pi / 0.0894 is about 35.1, so 36 pieces and 37 points.
    // The exact comparison is sound since radius comes straight from the literal in the loop.
    if (radius == 10.0) { EXPECT_EQ(points.size(), static_cast<size_t>(std::ceil(kRecordingPi / step)) + 1); }
  }
}

// Drawn as an entity, a polyline with width is one wide polyline; one without width its plain lines.
TEST(RvGiRecording, APolylineWithWidthDrawsWide) {
  AcDbPolyline pl;
  pl.addVertexAt(0, AcGePoint2d(0, 0), 0.0, 0.4, 0.4);
  pl.addVertexAt(1, AcGePoint2d(10, 0), 0.0, 0.4, 0.4);
  // The polyline is open, so no segment leaves the last vertex and its missing widths do not
  // matter.
  pl.addVertexAt(2, AcGePoint2d(10, 10));
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  ctx.draw(&pl);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].kind, RvGiPrimitive::kPolyline);
  EXPECT_DOUBLE_EQ(list[0].width, 0.4);
  EXPECT_EQ(list[0].points.size(), 3u);
  pl.setWidthsAt(0, 0.0, 0.0);
  pl.setWidthsAt(1, 0.0, 0.0);
  // Without this the wide polyline of the first draw would still be list[0].
  list.clear();
  ctx.draw(&pl);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].width, 0.0);
}

// A polyline whose width changes, an arrow (a shaft 0.2 wide, a head from 1 wide to a point, a tail of no
// width), is drawn segment by segment as it is: the shaft a filled rectangle, the head a filled wedge whose
// two points at its tip are one, the tail a line.
TEST(RvGiRecording, APolylineOfChangingWidthDrawsEachSegmentTapered) {
  // Each row describes the segment that leaves its vertex: tail, shaft, head. The last row only
  // ends the head, and its widths are not used.
  const struct {
    double x, startWidth, endWidth;
  } vertices[] = {{-2, 0.0, 0.0}, {0, 0.2, 0.2}, {10, 1.0, 0.0}, {14, 0.0, 0.0}};
  AcDbPolyline pl;
  for (const auto& [x, startWidth, endWidth] : vertices)
    pl.addVertexAt(pl.numVerts(), AcGePoint2d(x, 0), 0.0, startWidth, endWidth);
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  ctx.draw(&pl);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].kind, RvGiPrimitive::kPolyline);
  ASSERT_EQ(list[0].points.size(), 2u);
  EXPECT_TRUE(list[0].points[0].isEqualTo(AcGePoint3d(-2, 0, 0)));
  EXPECT_TRUE(list[0].points[1].isEqualTo(AcGePoint3d(0, 0, 0)));
  // Corners run along the left side from start to end and come back along the right side. Each
  // lies half the width from the axis: 0.1 for the shaft, and 0.5 narrowing to 0 for the head.
  const struct {
    std::vector<AcGePoint3d> corners;
  } quads[] = {{{AcGePoint3d(0, 0.1, 0), AcGePoint3d(10, 0.1, 0), AcGePoint3d(10, -0.1, 0), AcGePoint3d(0, -0.1, 0)}},
               {{AcGePoint3d(10, 0.5, 0), AcGePoint3d(14, 0, 0), AcGePoint3d(14, 0, 0), AcGePoint3d(10, -0.5, 0)}}};
  for (size_t k = 0; k < 2; ++k) {
    // The tail is list[0], so the filled pieces begin one place later.
    const RvGiPrimitive& quad = list[k + 1];
    EXPECT_EQ(quad.kind, RvGiPrimitive::kPolygon) << k;
    EXPECT_EQ(quad.traits.fillType, kAcGiFillAlways) << k;
    ASSERT_EQ(quad.points.size(), 4u) << k;
    for (size_t i = 0; i < 4; ++i)
      EXPECT_TRUE(quad.points[i].isEqualTo(quads[k].corners[i], AcGeTol(1e-12, 1e-12))) << k << " " << i;
  }
}
}  // namespace

TEST(RvGiRecording, PushedClipBoundariesAreRecordedAndCopied) {
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  TestDrawable d;
  d.world = [](AcGiWorldDraw* wd) {
    const AcGePoint3d pts[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)};
    wd->geometry().polyline(2, pts);
    {
      // The boundary lives only inside this block: the recording keeps its own copy.
      AcGiClipBoundary outer;
      outer.m_aptPoints.append(AcGePoint2d(0, 0));
      outer.m_aptPoints.append(AcGePoint2d(5, 0));
      outer.m_aptPoints.append(AcGePoint2d(5, 5));
      outer.m_bDrawBoundary = true;
      // The boundary is destroyed at the end of this block, while two later polylines still record
      // it. Keeping the pointer would leave it dangling.
      wd->geometry().pushClipBoundary(&outer);
    }
    wd->geometry().polyline(2, pts);
    AcGiClipBoundary inner;
    inner.m_aptPoints.append(AcGePoint2d(1, 1));
    inner.m_aptPoints.append(AcGePoint2d(2, 1));
    inner.m_aptPoints.append(AcGePoint2d(2, 2));
    wd->geometry().pushClipBoundary(&inner);
    wd->geometry().polyline(2, pts);
    wd->geometry().popClipBoundary();
    wd->geometry().popClipBoundary();
    // A null boundary still counts as a push and needs its own pop.
    wd->geometry().pushClipBoundary(nullptr);
    wd->geometry().popClipBoundary();
    wd->geometry().polyline(2, pts);
    return true;
  };
  ctx.draw(&d);
  ASSERT_EQ(list.size(), 4u);
  // Boundaries in force for each polyline in drawing order: before the pushes, inside the outer
  // one, inside both, and after everything was popped.
  const size_t inForce[4] = {0, 1, 2, 0};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(list[i].clips.size(), inForce[i]) << i;
  ASSERT_EQ(list[2].clips.size(), 2u);
  EXPECT_EQ(list[2].clips[0].m_aptPoints.length(), 3);
  // Boundaries are listed from the outermost inwards, so the outer one is at index 0 and the inner
  // at 1.
  EXPECT_TRUE(list[2].clips[0].m_aptPoints[1].isEqualTo(AcGePoint2d(5, 0)));
  EXPECT_TRUE(list[2].clips[0].m_bDrawBoundary);
  EXPECT_TRUE(list[2].clips[1].m_aptPoints[0].isEqualTo(AcGePoint2d(1, 1)));
  EXPECT_FALSE(list[2].clips[1].m_bDrawBoundary);
  // Popping does not remove entries here: the list remembers each push in order, namely outer,
  // inner and the null one.
  ASSERT_EQ(list.pushedClips().size(), 3u);
  EXPECT_TRUE(list.pushedClips()[1].m_aptPoints[2].isEqualTo(AcGePoint2d(2, 2)));
  // The null boundary is recorded as one without points.
  EXPECT_TRUE(list.pushedClips()[2].m_aptPoints.isEmpty());
  list.clear();
  EXPECT_TRUE(list.pushedClips().empty());
}

// A large drawing's list grows past tens of megabytes (onto blocks of its own): every primitive added
// stays, in the order added, with its points and its text.
TEST(RvGiRecording, AListGrownPastTensOfMegabytesKeepsEveryPrimitiveInOrder) {
  constexpr int kCount = 70000;  // about 40 MB of primitives
  RvGiDisplayList list;
  for (int i = 0; i < kCount; ++i) {
    // Each value follows from i, so the second loop can work it out again without a stored copy.
    // For i = 7 that is a circle of radius 7 with two points and a text of two letters.
    RvGiPrimitive p;
    p.kind = i % 2 ? RvGiPrimitive::kCircle : RvGiPrimitive::kText;
    p.radius = double(i);
    p.points.assign(size_t(i % 3 + 1), AcGePoint3d(double(i), -double(i), 0.5));
    // The length runs from 0 to 4, so empty texts have to survive the growth as well.
    p.text = std::u16string(size_t(i % 5), u'ж');
    list.add(std::move(p));
  }
  ASSERT_EQ(list.size(), size_t(kCount));
  for (int i = 0; i < kCount; ++i) {
    const RvGiPrimitive& p = list[size_t(i)];
    // ASSERT stops at the first mismatch, where EXPECT could report tens of thousands.
    ASSERT_EQ(p.kind, i % 2 ? RvGiPrimitive::kCircle : RvGiPrimitive::kText) << i;
    // Whole numbers up to 70000 are exact in a double, so equality needs no tolerance.
    ASSERT_EQ(p.radius, double(i)) << i;
    ASSERT_EQ(p.points.size(), size_t(i % 3 + 1)) << i;
    ASSERT_EQ(p.points.back().x, double(i)) << i;
    ASSERT_EQ(p.points.back().y, -double(i)) << i;
    ASSERT_EQ(p.text, std::u16string(size_t(i % 5), u'ж')) << i;
  }
}
