// Grips, grip moves, object snaps, the list report, transforms and extents of the standard entities,
// each against geometry worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "acutads.h"
#include "dbents.h"
#include "dbmtext.h"
#include "dbpl.h"

namespace grip_osnap_list_test {
constexpr double kGripOsnapListTol = 1e-9;
constexpr double kGripOsnapListPi = 3.14159265358979323846;
const double kR2 = std::sqrt(2.0);

using Pt = AcGePoint3d;
using Make = std::function<AcDbEntity*()>;

AcDbEntity* line() { return new AcDbLine(Pt(0, 0, 0), Pt(10, 0, 0)); }
// Quarter arc about (1, 2) of radius 2 from 0 to 90 degrees.
AcDbEntity* quarterArc() { return new AcDbArc(Pt(1, 2, 0), 2, 0, kGripOsnapListPi / 2); }
AcDbEntity* circle() { return new AcDbCircle(Pt(1, 1, 0), AcGeVector3d::kZAxis, 3); }
AcDbEntity* point() { return new AcDbPoint(Pt(2, 3, 4)); }
AcDbPolyline* lwPoly(bool closed = false) {
  auto* pl = new AcDbPolyline();
  pl->addVertexAt(0, AcGePoint2d(0, 0));
  pl->addVertexAt(1, AcGePoint2d(4, 0));
  pl->addVertexAt(2, AcGePoint2d(4, 3));
  pl->setClosed(closed);
  return pl;
}
AcDbEntity* poly2d() {
  AcGePoint3dArray pts;
  pts.append(Pt(0, 0, 0));
  pts.append(Pt(4, 0, 0));
  pts.append(Pt(4, 3, 0));
  return new AcDb2dPolyline(AcDb::k2dSimplePoly, pts, 2.0);
}
AcDbEntity* poly3d() {
  AcGePoint3dArray pts;
  pts.append(Pt(0, 0, 0));
  pts.append(Pt(3, 4, 0));
  pts.append(Pt(3, 4, 12));
  return new AcDb3dPolyline(AcDb::k3dSimplePoly, pts);
}
AcDbEntity* text() { return new AcDbText(Pt(1, 2, 0), u"Ось", AcDbObjectId::kNull, 2.5, 0); }
AcDbEntity* centredText() {
  auto* t = new AcDbText(Pt(1, 2, 0), u"abc", AcDbObjectId::kNull, 2.5, 0);
  t->setHorizontalMode(AcDb::kTextCenter);
  t->setAlignmentPoint(Pt(5, 5, 0));
  return t;
}
AcDbEntity* mtext() {
  auto* t = new AcDbMText();
  t->setLocation(Pt(7, 8, 0));
  t->setContents(u"Hello");
  return t;
}
AcDbEntity* blockRef() {
  auto* br = new AcDbBlockReference(Pt(3, 3, 0), AcDbObjectId::kNull);
  br->setScaleFactors(AcGeScale3d(2, 2, 2));
  return br;
}
AcDbEntity* face() { return new AcDbFace(Pt(0, 0, 0), Pt(1, 0, 0), Pt(0, 1, 0)); }
AcDbEntity* ray() {
  auto* r = new AcDbRay();
  r->setBasePoint(Pt(1, 1, 0));
  r->setUnitDir(AcGeVector3d(1, 0, 0));
  return r;
}
AcDbEntity* xline() {
  auto* r = new AcDbXline();
  r->setBasePoint(Pt(0, 0, 0));
  r->setUnitDir(AcGeVector3d(0, 1, 0));
  return r;
}

::testing::AssertionResult samePoints(const AcGePoint3dArray& got, const std::vector<Pt>& want) {
  std::string text;
  for (int i = 0; i < got.length(); ++i)
    text += " (" + std::to_string(got[i].x) + "," + std::to_string(got[i].y) + "," + std::to_string(got[i].z) + ")";
  if (got.length() != int(want.size()))
    return ::testing::AssertionFailure() << "got " << got.length() << " points:" << text << ", want " << want.size();
  for (const Pt& w : want) {
    bool found = false;
    for (int i = 0; i < got.length() && !found; ++i) found = got[i].distanceTo(w) < 1e-7;
    if (!found)
      return ::testing::AssertionFailure() << "missing (" << w.x << "," << w.y << "," << w.z << ") in" << text;
  }
  return ::testing::AssertionSuccess();
}

// --- grips ----------------------------------------------------------------------------------

struct GripCase {
  const char* name;
  Make make;
  std::vector<Pt> grips;
};

TEST(EntityGrips, EachKindOffersItsDocumentedGrips) {
  const GripCase cases[] = {
      {"line: ends and middle", line, {Pt(0, 0, 0), Pt(5, 0, 0), Pt(10, 0, 0)}},
      {"arc: ends, middle, centre", quarterArc, {Pt(3, 2, 0), Pt(1 + kR2, 2 + kR2, 0), Pt(1, 4, 0), Pt(1, 2, 0)}},
      {"circle: centre and quadrants", circle, {Pt(1, 1, 0), Pt(4, 1, 0), Pt(1, 4, 0), Pt(-2, 1, 0), Pt(1, -2, 0)}},
      {"point", point, {Pt(2, 3, 4)}},
      {"polyline: vertices and segment middles",
       [] { return lwPoly(); },
       {Pt(0, 0, 0), Pt(2, 0, 0), Pt(4, 0, 0), Pt(4, 1.5, 0), Pt(4, 3, 0)}},
      {"2d polyline: vertices and middles at the elevation",
       poly2d,
       {Pt(0, 0, 2), Pt(2, 0, 2), Pt(4, 0, 2), Pt(4, 1.5, 2), Pt(4, 3, 2)}},
      {"3d polyline: vertices", poly3d, {Pt(0, 0, 0), Pt(3, 4, 0), Pt(3, 4, 12)}},
      {"text: position", text, {Pt(1, 2, 0)}},
      {"centred text: alignment point", centredText, {Pt(5, 5, 0)}},
      {"mtext: location", mtext, {Pt(7, 8, 0)}},
      {"block reference: insertion point", blockRef, {Pt(3, 3, 0)}},
      {"face: corners", face, {Pt(0, 0, 0), Pt(1, 0, 0), Pt(0, 1, 0), Pt(0, 1, 0)}},
      {"ray: base and a unit along", ray, {Pt(1, 1, 0), Pt(2, 1, 0)}},
      {"xline: base and a unit either way", xline, {Pt(0, 0, 0), Pt(0, 1, 0), Pt(0, -1, 0)}},
  };
  for (const GripCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcDbEntity> ent(c.make());
    AcGePoint3dArray grips;
    AcDbIntArray modes, ids;
    ASSERT_EQ(ent->getGripPoints(grips, modes, ids), Acad::eOk);
    EXPECT_TRUE(samePoints(grips, c.grips));
  }
}

struct GripMoveCase {
  const char* name;
  Make make;
  std::vector<int> indices;
  AcGeVector3d offset;
  std::vector<Pt> gripsAfter;  // the grips read back after the move
};

TEST(EntityGrips, MovingGripsReshapesAsDocumented) {
  // Arc of radius 1 about the origin over the upper half: lifting its middle grip (0, 1) to (0, 2)
  // gives the circle through (1, 0), (0, 2), (-1, 0): centre (0, 3/4), radius 5/4, same ends.
  auto halfArc = [] { return new AcDbArc(Pt(0, 0, 0), 1, 0, kGripOsnapListPi); };
  // Quarter arc of radius 1: its start (1, 0) moved to (0, -1) keeps the unit circle, now from
  // 270 to 90 degrees; its middle is then (1, 0).
  auto unitQuarter = [] { return new AcDbArc(Pt(0, 0, 0), 1, 0, kGripOsnapListPi / 2); };
  auto circle4 = [] { return new AcDbCircle(Pt(0, 0, 0), AcGeVector3d::kZAxis, 4); };
  const GripMoveCase cases[] = {
      {"line start", line, {0}, {0, 5, 0}, {Pt(0, 5, 0), Pt(5, 2.5, 0), Pt(10, 0, 0)}},
      {"line middle moves the line", line, {1}, {1, 1, 0}, {Pt(1, 1, 0), Pt(6, 1, 0), Pt(11, 1, 0)}},
      {"arc middle lifted", halfArc, {1}, {0, 1, 0}, {Pt(1, 0, 0), Pt(0, 2, 0), Pt(-1, 0, 0), Pt(0, 0.75, 0)}},
      {"arc start moved round", unitQuarter, {0}, {-1, -1, 0}, {Pt(0, -1, 0), Pt(1, 0, 0), Pt(0, 1, 0), Pt(0, 0, 0)}},
      {"arc centre moves the arc",
       quarterArc,
       {3},
       {1, 1, 0},
       {Pt(4, 3, 0), Pt(2 + kR2, 3 + kR2, 0), Pt(2, 5, 0), Pt(2, 3, 0)}},
      {"circle centre", circle4, {0}, {2, 0, 0}, {Pt(2, 0, 0), Pt(6, 0, 0), Pt(2, 4, 0), Pt(-2, 0, 0), Pt(2, -4, 0)}},
      // Quadrant (0, 4) dragged to (3, 4): radius 5.
      {"circle quadrant", circle4, {2}, {3, 0, 0}, {Pt(0, 0, 0), Pt(5, 0, 0), Pt(0, 5, 0), Pt(-5, 0, 0), Pt(0, -5, 0)}},
      {"point", point, {0}, {1, 2, 3}, {Pt(3, 5, 7)}},
      {"polyline vertex",
       [] { return lwPoly(); },
       {2},
       {0, 1, 0},
       {Pt(0, 0, 0), Pt(2, 0.5, 0), Pt(4, 1, 0), Pt(4, 2, 0), Pt(4, 3, 0)}},
      {"2d polyline vertex",
       poly2d,
       {4},
       {1, 1, 0},
       {Pt(0, 0, 2), Pt(2, 0, 2), Pt(4, 0, 2), Pt(4.5, 2, 2), Pt(5, 4, 2)}},
      {"3d polyline vertex", poly3d, {2}, {0, 0, -2}, {Pt(0, 0, 0), Pt(3, 4, 0), Pt(3, 4, 10)}},
      {"text", text, {0}, {1, 1, 0}, {Pt(2, 3, 0)}},
      {"centred text", centredText, {0}, {-5, 0, 0}, {Pt(0, 5, 0)}},
      {"mtext", mtext, {0}, {0, -8, 0}, {Pt(7, 0, 0)}},
      {"block reference", blockRef, {0}, {1, 0, 0}, {Pt(4, 3, 0)}},
      {"face corner",
       face,
       {2},
       {1, 0, 0},
       {Pt(0, 0, 0), Pt(1, 0, 0), Pt(1, 1, 0), Pt(0, 0, 0) + AcGeVector3d(0, 1, 0)}},
      {"ray base moves the ray", ray, {0}, {0, 1, 0}, {Pt(1, 2, 0), Pt(2, 2, 0)}},
      // The grip (2, 1) dragged to (1, 2): the ray turns to point up.
      {"ray turned", ray, {1}, {-1, 1, 0}, {Pt(1, 1, 0), Pt(1, 2, 0)}},
      // The backward grip (0, -1) dragged to (1, 0): the xline now runs along -x and +x.
      {"xline turned by its back grip", xline, {2}, {1, 1, 0}, {Pt(0, 0, 0), Pt(-1, 0, 0), Pt(1, 0, 0)}},
  };
  for (const GripMoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcDbEntity> ent(c.make());
    AcDbIntArray indices;
    for (int i : c.indices) indices.append(i);
    ASSERT_EQ(ent->moveGripPointsAt(indices, c.offset), Acad::eOk);
    AcGePoint3dArray grips;
    AcDbIntArray modes, ids;
    ASSERT_EQ(ent->getGripPoints(grips, modes, ids), Acad::eOk);
    EXPECT_TRUE(samePoints(grips, c.gripsAfter));
  }
}

TEST(EntityGrips, ArcReshapeKeepsItsGeometryConsistent) {
  AcDbArc arc(Pt(0, 0, 0), 1, 0, kGripOsnapListPi);
  AcDbIntArray indices;
  indices.append(1);
  ASSERT_EQ(arc.moveGripPointsAt(indices, AcGeVector3d(0, 1, 0)), Acad::eOk);
  EXPECT_NEAR(arc.radius(), 1.25, kGripOsnapListTol);
  EXPECT_TRUE(arc.center().isEqualTo(Pt(0, 0.75, 0)));
  AcGePoint3d s, e;
  arc.getStartPoint(s);
  arc.getEndPoint(e);
  EXPECT_TRUE(s.isEqualTo(Pt(1, 0, 0)));
  EXPECT_TRUE(e.isEqualTo(Pt(-1, 0, 0)));
}

TEST(EntityGrips, DegenerateMovesAreRefusedAndChangeNothing) {
  // The middle of a half arc pulled onto the chord: the three grips fall in a line.
  AcDbArc arc(Pt(0, 0, 0), 1, 0, kGripOsnapListPi);
  AcDbIntArray mid;
  mid.append(1);
  EXPECT_EQ(arc.moveGripPointsAt(mid, AcGeVector3d(0, -1, 0)), Acad::eInvalidInput);
  EXPECT_NEAR(arc.radius(), 1, kGripOsnapListTol);
  EXPECT_NEAR(arc.endAngle(), kGripOsnapListPi, kGripOsnapListTol);
  // A quadrant dragged onto the centre.
  AcDbCircle c(Pt(0, 0, 0), AcGeVector3d::kZAxis, 2);
  AcDbIntArray quad;
  quad.append(1);
  EXPECT_EQ(c.moveGripPointsAt(quad, AcGeVector3d(-2, 0, 0)), Acad::eInvalidInput);
  EXPECT_NEAR(c.radius(), 2, kGripOsnapListTol);
  // A ray's direction grip dragged onto its base.
  std::unique_ptr<AcDbEntity> r(ray());
  AcDbIntArray dir;
  dir.append(1);
  EXPECT_EQ(r->moveGripPointsAt(dir, AcGeVector3d(-1, 0, 0)), Acad::eInvalidInput);
  EXPECT_TRUE(AcDbRay::cast(r.get())->unitDir().isEqualTo(AcGeVector3d(1, 0, 0)));
}

// --- object snaps -----------------------------------------------------------------------------

struct OsnapCase {
  const char* name;
  Make make;
  AcDb::OsnapMode mode;
  Pt pick, last;
  std::vector<Pt> snaps;
};

TEST(EntityOsnap, CommonModesGiveTheHandWorkedPoints) {
  using AcDb::kOsModeCen, AcDb::kOsModeEnd, AcDb::kOsModeIns, AcDb::kOsModeMid, AcDb::kOsModeNear, AcDb::kOsModeNode,
      AcDb::kOsModePerp, AcDb::kOsModeQuad;
  const Pt o(0, 0, 0);
  auto circle5 = [] { return new AcDbCircle(Pt(0, 0, 0), AcGeVector3d::kZAxis, 5); };
  auto topArc = [] { return new AcDbArc(Pt(0, 0, 0), 1, kGripOsnapListPi / 4, 3 * kGripOsnapListPi / 4); };
  // A half circle bulging below the chord (0, 0)-(2, 0): bulge 1 turns counter-clockwise.
  auto bulged = [] {
    auto* pl = new AcDbPolyline();
    pl->addVertexAt(0, AcGePoint2d(0, 0), 1);
    pl->addVertexAt(1, AcGePoint2d(2, 0));
    return pl;
  };
  const OsnapCase cases[] = {
      {"line end", line, kOsModeEnd, o, o, {Pt(0, 0, 0), Pt(10, 0, 0)}},
      {"line mid", line, kOsModeMid, o, o, {Pt(5, 0, 0)}},
      {"line near", line, kOsModeNear, Pt(3, 4, 0), o, {Pt(3, 0, 0)}},
      {"line perpendicular", line, kOsModePerp, o, Pt(7, -2, 0), {Pt(7, 0, 0)}},
      {"line perpendicular off its ends", line, kOsModePerp, o, Pt(12, 3, 0), {}},
      {"line has no centre", line, kOsModeCen, o, o, {}},
      {"arc end", quarterArc, kOsModeEnd, o, o, {Pt(3, 2, 0), Pt(1, 4, 0)}},
      {"arc mid", quarterArc, kOsModeMid, o, o, {Pt(1 + kR2, 2 + kR2, 0)}},
      {"arc centre", quarterArc, kOsModeCen, o, o, {Pt(1, 2, 0)}},
      {"arc quadrants on the sweep", quarterArc, kOsModeQuad, o, o, {Pt(3, 2, 0), Pt(1, 4, 0)}},
      {"arc quadrant inside only", topArc, kOsModeQuad, o, o, {Pt(0, 1, 0)}},
      {"arc near", quarterArc, kOsModeNear, Pt(4, 5, 0), o, {Pt(1 + kR2, 2 + kR2, 0)}},
      {"arc perpendicular", quarterArc, kOsModePerp, o, Pt(-1, 2, 0), {Pt(3, 2, 0)}},
      {"circle has no end", circle5, kOsModeEnd, o, o, {}},
      {"circle has no mid", circle5, kOsModeMid, o, o, {}},
      {"circle centre", circle5, kOsModeCen, o, o, {Pt(0, 0, 0)}},
      {"circle quadrants", circle5, kOsModeQuad, o, o, {Pt(5, 0, 0), Pt(0, 5, 0), Pt(-5, 0, 0), Pt(0, -5, 0)}},
      {"circle near", circle5, kOsModeNear, Pt(6, 8, 0), o, {Pt(3, 4, 0)}},
      {"circle perpendicular", circle5, kOsModePerp, o, Pt(0, 10, 0), {Pt(0, 5, 0), Pt(0, -5, 0)}},
      {"polyline ends", [] { return lwPoly(); }, kOsModeEnd, o, o, {Pt(0, 0, 0), Pt(4, 0, 0), Pt(4, 3, 0)}},
      {"closed polyline ends once",
       [] { return lwPoly(true); },
       kOsModeEnd,
       o,
       o,
       {Pt(0, 0, 0), Pt(4, 0, 0), Pt(4, 3, 0)}},
      {"polyline segment mids", [] { return lwPoly(); }, kOsModeMid, o, o, {Pt(2, 0, 0), Pt(4, 1.5, 0)}},
      {"closed polyline segment mids",
       [] { return lwPoly(true); },
       kOsModeMid,
       o,
       o,
       {Pt(2, 0, 0), Pt(4, 1.5, 0), Pt(2, 1.5, 0)}},
      {"polyline perpendicular", [] { return lwPoly(); }, kOsModePerp, o, Pt(2, -5, 0), {Pt(2, 0, 0)}},
      {"polyline near", [] { return lwPoly(); }, kOsModeNear, Pt(5, 1, 0), o, {Pt(4, 1, 0)}},
      {"bulge centre", bulged, kOsModeCen, o, o, {Pt(1, 0, 0)}},
      {"bulge mid", bulged, kOsModeMid, o, o, {Pt(1, -1, 0)}},
      {"2d polyline ends at the elevation", poly2d, kOsModeEnd, o, o, {Pt(0, 0, 2), Pt(4, 0, 2), Pt(4, 3, 2)}},
      {"3d polyline mids", poly3d, kOsModeMid, o, o, {Pt(1.5, 2, 0), Pt(3, 4, 6)}},
      {"point node", point, kOsModeNode, o, o, {Pt(2, 3, 4)}},
      {"point has no end", point, kOsModeEnd, o, o, {}},
      {"text insertion", text, kOsModeIns, o, o, {Pt(1, 2, 0)}},
      {"centred text insertion", centredText, kOsModeIns, o, o, {Pt(5, 5, 0)}},
      {"mtext insertion", mtext, kOsModeIns, o, o, {Pt(7, 8, 0)}},
      {"block insertion", blockRef, kOsModeIns, o, o, {Pt(3, 3, 0)}},
      {"triangle face ends", face, kOsModeEnd, o, o, {Pt(0, 0, 0), Pt(1, 0, 0), Pt(0, 1, 0)}},
      {"triangle face mids", face, kOsModeMid, o, o, {Pt(0.5, 0, 0), Pt(0.5, 0.5, 0), Pt(0, 0.5, 0)}},
      {"face near", face, kOsModeNear, Pt(0.5, -1, 0), o, {Pt(0.5, 0, 0)}},
      {"ray end is its base", ray, kOsModeEnd, o, o, {Pt(1, 1, 0)}},
      {"ray near", ray, kOsModeNear, Pt(5, 3, 0), o, {Pt(5, 1, 0)}},
      {"ray near behind its base", ray, kOsModeNear, Pt(-3, 0, 0), o, {Pt(1, 1, 0)}},
      {"ray perpendicular behind its base", ray, kOsModePerp, o, Pt(-3, 0, 0), {}},
      {"xline has no end", xline, kOsModeEnd, o, o, {}},
      {"xline perpendicular", xline, kOsModePerp, o, Pt(3, -5, 0), {Pt(0, -5, 0)}},
  };
  for (const OsnapCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcDbEntity> ent(c.make());
    AcGePoint3dArray snaps;
    AcDbIntArray ids;
    ASSERT_EQ(ent->getOsnapPoints(c.mode, 0, c.pick, c.last, AcGeMatrix3d(), snaps, ids), Acad::eOk);
    EXPECT_TRUE(samePoints(snaps, c.snaps));
  }
}

// --- list -------------------------------------------------------------------------------------

struct ListCase {
  const char* name;
  Make make;
  std::vector<std::string> lines;  // each must appear in the report
};

TEST(EntityList, ReportsTheGeometryThroughThePrintStream) {
  const ListCase cases[] = {
      {"line",
       line,
       {"AcDbLine", "from point, X=0.0000  Y=0.0000  Z=0.0000", "to point, X=10.0000  Y=0.0000  Z=0.0000",
        "Length = 10.0000"}},
      // Quarter of a circle of radius 2: length pi.
      {"arc",
       quarterArc,
       {"AcDbArc", "center point, X=1.0000  Y=2.0000", "radius = 2.0000", "start angle = 0.0000", "end angle = 90.0000",
        "length = 3.1416"}},
      // Radius 3: circumference 6 pi, area 9 pi.
      {"circle", circle, {"AcDbCircle", "radius = 3.0000", "circumference = 18.8496", "area = 28.2743"}},
      {"point", point, {"AcDbPoint", "at point, X=2.0000  Y=3.0000  Z=4.0000"}},
      {"polyline",
       [] { return lwPoly(); },
       {"AcDbPolyline", "Open", "at point X=4.0000  Y=3.0000  Z=0.0000", "length = 7.0000"}},
      {"closed polyline: 3 + 4 + 5", [] { return lwPoly(true); }, {"Closed", "length = 12.0000"}},
      {"2d polyline",
       poly2d,
       {"AcDb2dPolyline", "elevation = 2.0000", "VERTEX at point X=4.0000  Y=3.0000  Z=2.0000", "length = 7.0000"}},
      {"3d polyline", poly3d, {"AcDb3dPolyline", "VERTEX at point X=3.0000  Y=4.0000  Z=12.0000", "length = 17.0000"}},
      {"text in Cyrillic", text, {"AcDbText", "Text: \"Ось\"", "start point, X=1.0000  Y=2.0000", "height = 2.5000"}},
      {"centred text", centredText, {"alignment point, X=5.0000  Y=5.0000"}},
      {"mtext", mtext, {"AcDbMText", "Location: X=7.0000  Y=8.0000", "Contents: \"Hello\""}},
      {"block reference", blockRef, {"AcDbBlockReference", "at point, X=3.0000  Y=3.0000", "X scale factor = 2.0000"}},
      {"face", face, {"AcDbFace", "third point, X=0.0000  Y=1.0000  Z=0.0000"}},
      {"ray", ray, {"AcDbRay", "basepoint, X=1.0000  Y=1.0000", "unit direction, X=1.0000  Y=0.0000"}},
      {"xline", xline, {"AcDbXline", "unit direction, X=0.0000  Y=1.0000"}},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcDbEntity> ent(c.make());
    std::ostringstream out;
    acutSetPrintStream(&out);
    ent->list();
    acutSetPrintStream(nullptr);
    for (const std::string& l : c.lines) EXPECT_NE(out.str().find(l), std::string::npos) << l << " in:\n" << out.str();
  }
}

// --- transforms and extents -------------------------------------------------------------------

struct ExtentsCase {
  const char* name;
  Make make;
  bool hasExtents;
  Pt min, max;  // before the move; ignored when not hand-worked (texts)
  bool handWorked;
};

TEST(EntityExtents, ExtentsAreHandWorkedAndFollowATranslation) {
  const AcGeVector3d shift(10, 20, 30);
  const ExtentsCase cases[] = {
      {"line", line, true, Pt(0, 0, 0), Pt(10, 0, 0), true},
      {"arc", quarterArc, true, Pt(1, 2, 0), Pt(3, 4, 0), true},
      {"circle", circle, true, Pt(-2, -2, 0), Pt(4, 4, 0), true},
      {"point", point, true, Pt(2, 3, 4), Pt(2, 3, 4), true},
      {"polyline", [] { return lwPoly(); }, true, Pt(0, 0, 0), Pt(4, 3, 0), true},
      {"2d polyline", poly2d, true, Pt(0, 0, 2), Pt(4, 3, 2), true},
      {"3d polyline", poly3d, true, Pt(0, 0, 0), Pt(3, 4, 12), true},
      {"face", face, true, Pt(0, 0, 0), Pt(1, 1, 0), true},
      {"text", text, true, Pt(), Pt(), false},
      {"mtext", mtext, true, Pt(), Pt(), false},
      {"ray: endless", ray, false, Pt(), Pt(), false},
      {"xline: endless", xline, false, Pt(), Pt(), false},
  };
  for (const ExtentsCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<AcDbEntity> ent(c.make());
    AcDbExtents before, after;
    Acad::ErrorStatus es = ent->getGeomExtents(before);
    ASSERT_EQ(ent->transformBy(AcGeMatrix3d::translation(shift)), Acad::eOk);
    if (!c.hasExtents) {
      EXPECT_EQ(es, Acad::eInvalidExtents);
      continue;
    }
    ASSERT_EQ(es, Acad::eOk);
    ASSERT_EQ(ent->getGeomExtents(after), Acad::eOk);
    if (c.handWorked) {
      EXPECT_TRUE(before.minPoint().isEqualTo(c.min));
      EXPECT_TRUE(before.maxPoint().isEqualTo(c.max));
    }
    EXPECT_TRUE(after.minPoint().isEqualTo(before.minPoint() + shift));
    EXPECT_TRUE(after.maxPoint().isEqualTo(before.maxPoint() + shift));
  }
}

TEST(AcDb2dPolyline, TransformTurnsTheVerticesInTheirPlane) {
  std::unique_ptr<AcDbEntity> pl(poly2d());
  // A quarter turn about z: (x, y) -> (-y, x); the elevation stays.
  ASSERT_EQ(pl->transformBy(AcGeMatrix3d::rotation(kGripOsnapListPi / 2, AcGeVector3d::kZAxis)), Acad::eOk);
  AcGePoint3dArray grips;
  pl->getStretchPoints(grips);
  EXPECT_TRUE(samePoints(grips, {Pt(0, 0, 2), Pt(0, 4, 2), Pt(-3, 4, 2)}));
  EXPECT_NEAR(AcDb2dPolyline::cast(pl.get())->elevation(), 2, kGripOsnapListTol);
}

TEST(AcDb2dPolyline, MirrorReversesTheBulges) {
  // A half circle bulging below the chord (0, 0)-(2, 0); mirrored in the plane x = 0 it runs from
  // (0, 0) to (-2, 0) and still bulges below, through (-1, -1).
  AcGePoint3dArray pts;
  pts.append(Pt(0, 0, 0));
  pts.append(Pt(2, 0, 0));
  AcGeDoubleArray bulges;
  bulges.append(1);
  bulges.append(0);
  AcDb2dPolyline pl(AcDb::k2dSimplePoly, pts, 0, false, 0, 0, &bulges);
  AcGePoint3d mid;
  ASSERT_EQ(pl.getPointAtParam(0.5, mid), Acad::eOk);
  EXPECT_TRUE(mid.isEqualTo(Pt(1, -1, 0)));
  AcGeMatrix3d mirror;
  mirror.setToScaling(1);
  mirror.entry[0][0] = -1;
  ASSERT_EQ(pl.transformBy(mirror), Acad::eOk);
  ASSERT_EQ(pl.getPointAtParam(0.5, mid), Acad::eOk);
  EXPECT_TRUE(mid.isEqualTo(Pt(-1, -1, 0)));
  AcGePoint3d end;
  pl.getEndPoint(end);
  EXPECT_TRUE(end.isEqualTo(Pt(-2, 0, 0)));
}

}  // namespace grip_osnap_list_test
