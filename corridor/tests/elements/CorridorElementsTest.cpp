// Corridor points, links and shapes: codes, coordinates, equality, the shape's outline and area, copies,
// and their filing inside their holder with the points resolved by number.
#include <cmath>

#include "../CorridorTestSupport.h"
#include "RvRsAppliedSubassembly.h"
#include "RvRsCorridorLink.h"
#include "RvRsCorridorPoint.h"
#include "RvRsCorridorShape.h"
#include "gepoly2d.h"

namespace {

using rvcrtest::readRecord;
using rvcrtest::recordBytes;

// Elements with the numbers that their makers give them.
struct NumberedPoint : RvRsCorridorPoint {
  // The three structs add no fields, so plain elements can read back what they file. A point's
  // number matters beyond the point itself: links and shapes file the numbers of their points, not
  // the coordinates.
  NumberedPoint(double offset, double elevation, Adesk::Int32 n) {
    set(offset, elevation);
    setNumber(n);
  }
};
struct NumberedLink : RvRsCorridorLink {
  // Either end may be null; the cases of missing ends depend on it.
  NumberedLink(RvRsCorridorPoint* start, RvRsCorridorPoint* end, Adesk::Int32 n) {
    setStartPoint(start);
    setEndPoint(end);
    setNumber(n);
  }
};
struct NumberedShape : RvRsCorridorShape {
  explicit NumberedShape(Adesk::Int32 n) { setNumber(n); }
};

AcArray<CString> codeList(std::initializer_list<const char16_t*> codes) {
  AcArray<CString> list;
  for (const char16_t* code : codes) list.append(code);
  return list;
}

TEST(CorridorPoint, CodesAreFoundWithoutLetterCaseButCompareWithIt) {
  RvRsCorridorPoint crown;
  crown.addCode(u"Crown");
  // A code is matched as a whole, so "Crow" does not find "Crown". The search ignores letter case,
  // whereas isEqualTo() compares the codes exactly.
  EXPECT_EQ(crown.hasCode(u"crown"), 1);
  EXPECT_EQ(crown.hasCode(u"Crow"), 0);
  RvRsCorridorPoint lower;
  lower.addCode(u"crown");
  EXPECT_FALSE(crown.isEqualTo(lower));

  RvRsCorridorPoint ab, ba;
  // The order of the codes is part of equality: A, B differs from B, A.
  ab.setCodes(codeList({u"A", u"B"}));
  ba.setCodes(codeList({u"B", u"A"}));
  EXPECT_FALSE(ab.isEqualTo(ba));
  RvRsCorridorPoint same(ab);
  EXPECT_TRUE(ab.isEqualTo(same));
  // The flag is kept as 0 or 1, so 7 reads back as 1. It takes part in the comparison too, which
  // is why the copy no longer equals its source.
  same.setUseToConnect(7);
  EXPECT_EQ(same.useToConnect(), 1);
  EXPECT_FALSE(ab.isEqualTo(same));

  RvRsCorridorPoint twice;
  // Adding a code twice stores it twice; a caller who wants distinct codes has to check with
  // hasCode() first.
  twice.addCode(u"ETW");
  twice.addCode(u"ETW");
  EXPECT_EQ(twice.codesCount(), 2);
  AcArray<CString> got;
  twice.getCodes(got);
  EXPECT_EQ(got.length(), 2);
  twice.removeAllCodes();
  EXPECT_EQ(twice.codesCount(), 0);
}

TEST(CorridorPoint, SettingAndMovingKeepTheStation) {
  RvRsCorridorPoint point;
  point.set(1.0, 2.0, 30.0);
  // The form with two arguments changes the offset and the elevation and leaves the station at 30.
  // The move then gives -3.5 + 0.5 = -3 and 0.25 - 1 = -0.75, and asPoint3d() puts the station
  // third.
  point.set(-3.5, 0.25);
  point.move(AcGeVector2d(0.5, -1.0));
  EXPECT_EQ(point.offset(), -3.0);
  EXPECT_EQ(point.elevation(), -0.75);
  EXPECT_EQ(point.station(), 30.0);
  rvcrtest::expectPoint(point.asPoint3d(), -3.0, -0.75, 30.0);
  EXPECT_EQ(point.asPoint2d(), AcGePoint2d(-3.0, -0.75));
}

// The trapezoid (0,0), (6,0), (4,3), (1,3): parallel sides 6 and 3, height 3, area (6 + 3) / 2 * 3.
TEST(CorridorShape, TrapezoidHasItsAreaInEitherOrientationAndAClosedOutline) {
  NumberedPoint p0(0, 0, 0), p1(6, 0, 1), p2(4, 3, 2), p3(1, 3, 3);
  RvRsCorridorShape forward;
  forward.addPoint(AcArray<RvRsCorridorPoint*>({&p0, &p1, &p2, &p3}));
  RvRsCorridorShape backward;
  // The reversed order turns the sign of the cross products: their sum is 18 + 9 = 27 forwards and
  // -27 backwards. Half of its absolute value, 13.5, is the area both ways.
  for (RvRsCorridorPoint* p : {&p3, &p2, &p1, &p0}) backward.addPoint(p);
  EXPECT_DOUBLE_EQ(forward.area(), 13.5);
  EXPECT_DOUBLE_EQ(backward.area(), 13.5);

  AcGePoint2dArray outline;
  forward.getPolyline(outline);
  // Four corners and the repeated first one make five points, with index 4 equal to index 0. The
  // form that fills an AcGePolyline2d closes the outline in the same way.
  ASSERT_EQ(outline.length(), 5);
  EXPECT_EQ(outline[1], AcGePoint2d(6, 0));
  EXPECT_EQ(outline[4], AcGePoint2d(0, 0));
  AcGePolyline2d host;
  forward.getPolyline(host);
  EXPECT_EQ(host.numFitPoints(), 5);
}

TEST(CorridorShape, OutlineRepeatsTheFirstPointOnlyWhenNeeded) {
  NumberedPoint a(0, 0, 1), b(2, 0, 2), c(2, 2, 3), nearA(1e-12, 0, 4);
  RvRsCorridorShape closed;
  // The last point is 1e-12 away from the first, near enough to count as the same place, so no
  // fifth point is added. The outline is a right triangle with two sides of 2 and the area 2.
  closed.addPoint(AcArray<RvRsCorridorPoint*>({&a, &b, &c, &nearA}));
  AcGePoint2dArray outline;
  closed.getPolyline(outline);
  EXPECT_EQ(outline.length(), 4);
  EXPECT_NEAR(closed.area(), 2.0, 1e-9);

  RvRsCorridorShape empty;
  // The outline still holds four points from the call above, so an empty result shows that
  // getPolyline() clears the list even for a shape without points.
  empty.getPolyline(outline);
  EXPECT_TRUE(outline.isEmpty());
  EXPECT_EQ(empty.area(), 0.0);

  // Entries left empty by a reading are skipped.
  RvRsCorridorShape holed;
  // The null entry stays in the shape's list but is left out of the outline: three points and the
  // closing one make 4, and the area is again 2.
  holed.addPoint(AcArray<RvRsCorridorPoint*>({&a, nullptr, &b, &c}));
  holed.getPolyline(outline);
  EXPECT_EQ(outline.length(), 4);
  EXPECT_NEAR(holed.area(), 2.0, 1e-9);

  RvRsCorridorShape line;
  // Two points enclose nothing, so the area is 0 and not an error.
  line.addPoint(AcArray<RvRsCorridorPoint*>({&a, &b}));
  EXPECT_EQ(line.area(), 0.0);
}

TEST(CorridorShape, InsertingKeepsToTheListsBounds) {
  NumberedPoint a(0, 0, 1), b(1, 0, 2), c(1, 1, 3);
  RvRsCorridorShape shape;
  shape.addPoint(&a);
  shape.insertPointAt(1, &c);   // at the count: appended
  shape.insertPointAt(1, &b);   // before c
  shape.insertPointAt(-1, &c);  // ignored
  shape.insertPointAt(4, &c);   // beyond the count: ignored
  // The steps give a, then a, c, then a, b, c; the two calls with an index out of range change
  // nothing.
  ASSERT_EQ(shape.points().length(), 3);
  EXPECT_EQ(shape.points()[1], &b);
  EXPECT_EQ(shape.points()[2], &c);
  // Setting replaces the entry without a look at the others, so c now stands at 0 and at 2: one
  // point may occur in a shape more than once.
  shape.setPointAt(0, &c);
  EXPECT_EQ(shape.points()[0], &c);
  shape.addCode(u"Pave");
  EXPECT_TRUE(shape.codeContains(u"PAVE"));
  EXPECT_FALSE(shape.codeContains(u"Pav"));
  // The shape drops its pointers and does not delete the points, which here are local variables.
  shape.removeAllPoints();
  EXPECT_TRUE(shape.points().isEmpty());
}

TEST(CorridorElements, CopiesReferToTheSamePoints) {
  NumberedPoint a(0, 0, 1), b(3, -0.1, 2);
  NumberedLink link(&a, &b, 5);
  link.addCode(u"Top");
  // A copy is shallow: it takes over the number and the codes but points to the same ends. Moving
  // such a point would move it for the link and its copy alike, and the point has to outlive both.
  RvRsCorridorLink copy(link);
  EXPECT_EQ(copy.startPoint(), &a);
  EXPECT_EQ(copy.endPoint(), &b);
  EXPECT_EQ(copy.number(), 5);
  EXPECT_EQ(copy.codeAt(0), CString(u"Top"));
  NumberedShape shape(2);
  shape.addPoint(AcArray<RvRsCorridorPoint*>({&a, &b}));
  RvRsCorridorShape shapeCopy;
  // Assignment follows the same rule as the copy constructor.
  shapeCopy = shape;
  EXPECT_EQ(shapeCopy.points()[1], &b);
  EXPECT_EQ(shapeCopy.number(), 2);
}

// The holder files its points, then its links and shapes; reading them back in that order, each into an
// element whose owner is the new holder, resolves the links' and shapes' point numbers.
std::string fileElements(const RvRsAppliedSubassembly& holder) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, nullptr);
  // The records follow one another without counts, so whoever reads them has to know how many of
  // each kind there are. Points come first because links and shapes look theirs up by number when
  // they are read.
  for (const RvRsCorridorPoint* p : holder.points()) EXPECT_EQ(p->dwgOutFields(&filer), Acad::eOk);
  for (const RvRsCorridorLink* l : holder.links()) EXPECT_EQ(l->dwgOutFields(&filer), Acad::eOk);
  for (const RvRsCorridorShape* s : holder.shapes()) EXPECT_EQ(s->dwgOutFields(&filer), Acad::eOk);
  // The bytes are copied into a string, since the filer and its buffer end with this function.
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

void readElements(RvRsAppliedSubassembly& holder, const std::string& bytes, int points, int links, int shapes) {
  AcDbBinaryDwgFiler filer(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size(), AcDb::kFileFiler,
                           nullptr);
  // The owner is set before reading, because the element finds its points through it. The element
  // joins the holder afterwards, which makes a point available to the links and shapes read later.
  auto take = [&](auto* element) {
    element->setOwnerAppliedSubassembly(&holder);
    // ASSERT_EQ leaves just the lambda here: an element that fails to read is not added, and the
    // loops below go on to the next one.
    ASSERT_EQ(element->dwgInFields(&filer), Acad::eOk);
    holder.addPoint(element, 1);
  };
  auto takeLink = [&](RvRsCorridorLink* element) {
    element->setOwnerAppliedSubassembly(&holder);
    ASSERT_EQ(element->dwgInFields(&filer), Acad::eOk);
    holder.addLink(element, 1);
  };
  auto takeShape = [&](RvRsCorridorShape* element) {
    element->setOwnerAppliedSubassembly(&holder);
    ASSERT_EQ(element->dwgInFields(&filer), Acad::eOk);
    holder.addShape(element, 1);
  };
  // The loops must run in the order of fileElements(), and the counts must match what was filed,
  // as the bytes themselves give no hint where one kind ends.
  for (int i = 0; i < points; ++i) take(new RvRsCorridorPoint);
  for (int i = 0; i < links; ++i) takeLink(new RvRsCorridorLink);
  for (int i = 0; i < shapes; ++i) takeShape(new RvRsCorridorShape);
  EXPECT_EQ(filer.filerStatus(), Acad::eOk);
}

TEST(CorridorElements, RoundTripInTheirHolderWithPointsResolvedByNumber) {
  RvRsAppliedSubassembly holder;
  auto* crown = new NumberedPoint(0, 10, 1);
  crown->setStation(120.5);
  crown->setCodes(codeList({u"Crown", u"ETW"}));
  crown->setUseToConnect(1);
  auto* edge = new NumberedPoint(3.5, 9.93, 2);
  edge->addCode(u"ETW");
  // This point has no codes, so the round trip also covers an empty list of codes.
  auto* toe = new NumberedPoint(7.5, 8.0, 3);
  for (RvRsCorridorPoint* p : {static_cast<RvRsCorridorPoint*>(crown), static_cast<RvRsCorridorPoint*>(edge),
                               static_cast<RvRsCorridorPoint*>(toe)})
    holder.addPoint(p, 1);
  // Links have numbers of their own, 7 and 8 here, apart from the point numbers 1 to 3.
  auto* top = new NumberedLink(crown, edge, 7);
  top->setCodes(codeList({u"Top", u"Pave"}));
  holder.addLink(top, 1);
  holder.addLink(new NumberedLink(edge, toe, 8), 1);
  auto* pave = new NumberedShape(0);
  pave->addPoint(AcArray<RvRsCorridorPoint*>({crown, edge, toe}));
  pave->addCode(u"Pave1");
  holder.addShape(pave, 1);

  RvRsAppliedSubassembly back;
  readElements(back, fileElements(holder), 3, 2, 1);
  ASSERT_EQ(back.points().length(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(back.points()[i]->isEqualTo(*holder.points()[i])) << i;
  EXPECT_EQ(back.points()[0]->ownerAppliedSubassembly(), &back);
  ASSERT_EQ(back.links().length(), 2);
  const RvRsCorridorLink* link = back.links()[0];
  // The ends are compared as pointers: the links must refer to the points of the new holder, not
  // to those of the one that was filed.
  EXPECT_EQ(link->startPoint(), back.points()[0]);
  EXPECT_EQ(link->endPoint(), back.points()[1]);
  EXPECT_EQ(link->number(), 7);
  ASSERT_EQ(link->codesCount(), 2);
  EXPECT_EQ(link->codeAt(1), CString(u"Pave"));
  EXPECT_EQ(back.links()[1]->endPoint(), back.points()[2]);
  EXPECT_EQ(back.linkByNumber(8), back.links()[1]);
  ASSERT_EQ(back.shapes().length(), 1);
  const RvRsCorridorShape* shape = back.shapes()[0];
  ASSERT_EQ(shape->points().length(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(shape->points()[i], back.points()[i]);
  EXPECT_EQ(shape->codeAt(0), CString(u"Pave1"));
  // The area is worked out from the resolved points. For (0, 10), (3.5, 9.93) and (7.5, 8) it is
  // |3.5 * -2 - 7.5 * -0.07| / 2 = 3.2375.
  EXPECT_DOUBLE_EQ(shape->area(), holder.shapes()[0]->area());
}

// A missing end is filed as -1, which reads back as no point even beside a point numbered 10000 (that
// point stands in only for numbers that no point bears).
TEST(CorridorElements, MissingEndsReadBackAsNoPoint) {
  RvRsAppliedSubassembly holder;
  holder.addPoint(new NumberedPoint(1, 1, 10000), 1);
  holder.addLink(new NumberedLink(nullptr, nullptr, 3), 1);
  auto* shape = new NumberedShape(0);
  // The second entry is null on purpose, next to a point that does resolve.
  shape->addPoint(AcArray<RvRsCorridorPoint*>({holder.points()[0], nullptr}));
  holder.addShape(shape, 1);
  const std::string bytes = fileElements(holder);

  RvRsAppliedSubassembly back;
  readElements(back, bytes, 1, 1, 1);
  EXPECT_EQ(back.links()[0]->startPoint(), nullptr);
  EXPECT_EQ(back.links()[0]->endPoint(), nullptr);
  // A null entry is filed and read back in its place, so the list keeps its length and the
  // positions of the other points.
  ASSERT_EQ(back.shapes()[0]->points().length(), 2);
  EXPECT_EQ(back.shapes()[0]->points()[0], back.points()[0]);
  EXPECT_EQ(back.shapes()[0]->points()[1], nullptr);
}

TEST(CorridorElements, UnknownNumbersTakeThePointNumbered10000AndNoOwnerKeepsNothing) {
  RvRsAppliedSubassembly source;
  source.addPoint(new NumberedPoint(0, 0, 4), 1);
  source.addPoint(new NumberedPoint(1, 0, 5), 1);
  // The link files the numbers 4 and 5. What it refers to after reading depends on the holder it
  // is read into, not on the points it had here.
  source.addLink(new NumberedLink(source.points()[0], source.points()[1], 1), 1);
  const std::string linkBytes = recordBytes(*source.links()[0]);

  RvRsAppliedSubassembly other;
  other.addPoint(new NumberedPoint(2, 0, 5), 1);
  other.addPoint(new NumberedPoint(9, 9, 10000), 1);
  RvRsCorridorLink link;
  link.setOwnerAppliedSubassembly(&other);
  ASSERT_EQ(readRecord(link, linkBytes), Acad::eOk);
  // No point of this holder bears the number 4, so the start becomes the one numbered 10000 at (9,
  // 9). The end resolves to this holder's own point 5 at (2, 0), although point 5 of the source
  // lay at (1, 0).
  EXPECT_EQ(link.startPoint(), other.points()[1]);  // 4 is not there
  EXPECT_EQ(link.endPoint(), other.points()[0]);

  RvRsCorridorLink ownerless;
  // Without an owner there is nowhere to look up the numbers. The record still reads without an
  // error, but the ends stay null.
  ASSERT_EQ(readRecord(ownerless, linkBytes), Acad::eOk);
  EXPECT_EQ(ownerless.startPoint(), nullptr);
  NumberedShape shape(1);
  shape.addPoint(AcArray<RvRsCorridorPoint*>(source.points()));
  RvRsCorridorShape shapeBack;
  ASSERT_EQ(readRecord(shapeBack, recordBytes(shape)), Acad::eOk);
  // A shape without an owner ends up with an empty list instead of null entries, while its number
  // is read as usual. A caller has to set the owner before reading to get the points.
  EXPECT_TRUE(shapeBack.points().isEmpty());
  EXPECT_EQ(shapeBack.number(), 1);
}

TEST(CorridorElements, NewerVersionsAreRefusedWithoutChange) {
  NumberedPoint point(1, 2, 3);
  NumberedLink link(nullptr, nullptr, 4);
  NumberedShape shape(5);
  std::string bytes[] = {recordBytes(point), recordBytes(link), recordBytes(shape)};
  // Each record now claims a newer version than the elements know, in the order point, link,
  // shape.
  for (std::string& b : bytes) b = rvcrtest::withVersion(b, 0, 1);
  RvRsCorridorPoint pointBack;
  RvRsCorridorLink linkBack;
  RvRsCorridorShape shapeBack;
  // The refusal comes before the fields are taken over: the records carry the numbers 3, 4 and 5,
  // yet the elements still have the 0 they were made with.
  EXPECT_EQ(readRecord(pointBack, bytes[0]), Acad::eMakeMeProxy);
  EXPECT_EQ(readRecord(linkBack, bytes[1]), Acad::eMakeMeProxy);
  EXPECT_EQ(readRecord(shapeBack, bytes[2]), Acad::eMakeMeProxy);
  EXPECT_EQ(static_cast<int>(Acad::eMakeMeProxy), 301);
  EXPECT_EQ(pointBack.number(), 0);
  EXPECT_EQ(linkBack.number(), 0);
  EXPECT_EQ(shapeBack.number(), 0);
}

}  // namespace
