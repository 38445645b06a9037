// How both streets draw, read from the record of what they drew and from their pictures: selection
// markers, the construction and the normal display of the axis, the polyline primitive, continued ends,
// the linetype "CENTER" in the street's own drawing, and the corner arcs of a plan and a 3D street.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "../SitePlanTestSupport.h"
#include "RvDb3dPolyline.h"
#include "StreetTestSupport.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "gisvg.h"
#include "rvtestsvg.h"

namespace {

using namespace rvcvstreettest;

class StreetDraw : public rvcvtest::SitePlanDrawingTest {};

// A plan street that exposes its drawing primitives.
class StreetWithPrimitives : public RvDbStreet {
public:
  using RvDbStreet::localDrawPline;
};

RvCmColor indexColour(Adesk::UInt16 index) {
  RvCmColor colour;
  colour.setColorIndex(index);
  return colour;
}

// The left turn of 90 degrees at (50, 0), corner radius 5, left bands 3 and 2, right 3 and 3: corner arcs
// about (40, 10) of radii 5 and 7 (left), 13 and 16 (right), the axis 10.
std::unique_ptr<RvDbStreet> drawnTurn() {
  auto street = std::make_unique<RvDbStreet>();
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(50, 0), AcGePoint2d(50, 50)})
    EXPECT_EQ(street->appendVertex(cornerAt(p.x, p.y, 5.0, RvRsStreetVertex::kJoinArc, {0, 3, 2}, {0, 3, 3})), 1);
  for (Adesk::UInt16 index : {1, 2, 3}) street->addBorderColor(indexColour(index));
  return street;
}

const AcGePoint2d kTurnCentre(40, 10);

// A new 3D street from (0, 0) to (length, 0) whose catalogue holds the one section of both vertices.
RvDbStreet3D* straightStreet3D(const Section& only, double length) {
  auto* street = new RvDbStreet3D;
  RvRsStreetSection catalogue;
  catalogue.appendSection(only);
  street->setSection(catalogue);
  for (double x : {0.0, length}) {
    auto* vertex = new RvRsStreetVertex(street);
    vertex->setVertex(AcGePoint3d(x, 0, 0));
    vertex->setSectionIndex(0);
    if (street->appendVertex(vertex) == 0) delete vertex;
  }
  return street;
}

// The record's primitives drawn with a selection marker.
std::vector<const RvGiPrimitive*> marked(const RvGiDisplayList& list, Adesk::LongPtr marker) {
  std::vector<const RvGiPrimitive*> found;
  for (const RvGiPrimitive& prim : list.primitives())
    if (prim.traits.selectionMarker == marker) found.push_back(&prim);
  return found;
}

// Three offset indices: marker 1 the axis, 2 and 3 the left offsets, 4 and 5 the right ones.
TEST_F(StreetDraw, SelectionMarkersNameTheAxisAndEachOffsetLine) {
  const auto street = drawnTurn();
  bool drawn = false;
  const RvGiDisplayList list = drawnBy(*street, &drawn);
  EXPECT_TRUE(drawn);
  std::set<Adesk::LongPtr> markers;
  for (const RvGiPrimitive& prim : list.primitives()) markers.insert(prim.traits.selectionMarker);
  EXPECT_EQ(markers, (std::set<Adesk::LongPtr>{1, 2, 3, 4, 5}));
  // The first piece of each line starts at its offset of vertex 0.
  const struct {
    Adesk::LongPtr marker;
    double y;
  } starts[] = {{1, 0}, {2, 3}, {3, 5}, {4, -3}, {5, -6}};
  for (const auto& s : starts) {
    SCOPED_TRACE(s.marker);
    const auto pieces = marked(list, s.marker);
    ASSERT_FALSE(pieces.empty());
    ASSERT_EQ(pieces.front()->kind, RvGiPrimitive::kPolyline);
    EXPECT_TRUE(pieces.front()->points.front().isEqualTo(AcGePoint3d(0, s.y, 0)));
  }
  // Each offset line: a straight piece, its corner arc, the last straight piece; in its colour.
  const auto left2 = marked(list, 3);
  ASSERT_EQ(left2.size(), 3u);
  EXPECT_EQ(left2[1]->kind, RvGiPrimitive::kArc);
  EXPECT_NEAR(left2[1]->radius, 5.0, 1e-9);
  EXPECT_EQ(left2[1]->traits.trueColor.colorIndex(), 3);
}

// The construction display: straight axis pieces in colour 5, corner arcs in 11, their tangent lines in
// 8, all "Continuous" at weight 0 and scale 1. The normal display: the axis colour, the vertex's axis
// weight and linetype, its linetype scale on the pieces that end at a vertex and 1.0 at a corner arc.
TEST_F(StreetDraw, TheAxisInTheConstructionAndInTheNormalDisplay) {
  const auto street = drawnTurn();
  const AcDbObjectId continuous = [this] {
    AcDbLinetypeTable* table = nullptr;
    AcDbObjectId id;
    db()->getLinetypeTable(table, AcDb::kForRead);
    table->getAt(u"Continuous", id);
    table->close();
    return id;
  }();
  ASSERT_FALSE(continuous.isNull());
  const auto axisOf = [](const RvGiDisplayList& list) { return marked(list, 1); };
  RvGiDisplayList list = drawnBy(*street);
  auto axis = axisOf(list);
  ASSERT_EQ(axis.size(), 5u);
  const Adesk::UInt16 colours[] = {5, 11, 8, 8, 5};
  for (size_t i = 0; i < axis.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(axis[i]->traits.colorIndex, colours[i]);
    EXPECT_EQ(axis[i]->traits.lineWeight, AcDb::kLnWt000);
    EXPECT_EQ(axis[i]->traits.lineTypeId, continuous);
    EXPECT_EQ(axis[i]->traits.lineTypeScale, 1.0);
  }
  EXPECT_NEAR(axis[1]->radius, 10.0, 1e-9);
  EXPECT_NEAR(axis[1]->center.distanceTo(AcGePoint3d(40, 10, 0)), 0.0, 1e-6);
  EXPECT_TRUE(axis[2]->points[1].isEqualTo(AcGePoint3d(50, 0, 0)));
  EXPECT_TRUE(axis[3]->points[0].isEqualTo(AcGePoint3d(50, 0, 0)));

  // The normal display with the axis properties of the vertices (vertex 2 with a linetype of its own).
  AcDbObjectId dashed;
  ASSERT_EQ(db()->loadLineTypeFile(u"DASHED", u"acadiso.lin"), Acad::eOk);
  {
    AcDbLinetypeTable* table = nullptr;
    db()->getLinetypeTable(table, AcDb::kForRead);
    table->getAt(u"DASHED", dashed);
    table->close();
  }
  street->setShowVertex(0);
  for (int i = 1; i < 3; ++i) {
    RvRsStreetVertex* vertex = street->getVertexAt(i);
    vertex->appendThickness(i == 1 ? 30 : 40);
    vertex->appendScale(i == 1 ? 2.5 : 4.0);
    vertex->appendLineType(i == 1 ? AcDbObjectId::kNull : dashed);
  }
  list = drawnBy(*street);
  axis = axisOf(list);
  ASSERT_EQ(axis.size(), 3u);
  const struct {
    AcDb::LineWeight weight;
    AcDbObjectId lineType;
    double scale;
  } expected[] = {{AcDb::kLnWt030, continuous, 1.0}, {AcDb::kLnWt030, continuous, 1.0}, {AcDb::kLnWt040, dashed, 4.0}};
  for (size_t i = 0; i < axis.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(axis[i]->traits.hasTrueColor);
    EXPECT_EQ(axis[i]->traits.trueColor.colorIndex(), 1);
    EXPECT_EQ(axis[i]->traits.lineWeight, expected[i].weight);
    EXPECT_EQ(axis[i]->traits.lineTypeId, expected[i].lineType);
    EXPECT_EQ(axis[i]->traits.lineTypeScale, expected[i].scale);
  }
  // The offsets of a vertex without linetype or scale entries: "Continuous" at scale 1.
  for (const RvGiPrimitive* piece : marked(list, 2)) {
    EXPECT_EQ(piece->traits.lineTypeId, continuous);
    EXPECT_EQ(piece->traits.lineTypeScale, 1.0);
  }
}

// A right turn takes the right side's width into the axis radius, a left turn the left side's.
TEST_F(StreetDraw, TheAxisRadiusAddsTheInnerSideOfTheTurn) {
  for (int turn : {1, -1}) {
    SCOPED_TRACE(turn);
    RvDbStreet street;
    for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(50, 0), AcGePoint2d(50, 50.0 * turn)})
      ASSERT_EQ(street.appendVertex(cornerAt(p.x, p.y, 5.0, RvRsStreetVertex::kJoinArc, {0, 3, 2}, {0, 3, 3})), 1);
    const RvGiDisplayList list = drawnBy(street);
    const auto arcs = primitivesOf(list, RvGiPrimitive::kArc);
    const RvGiPrimitive* axisArc = nullptr;
    for (const RvGiPrimitive* arc : arcs)
      if (arc->traits.selectionMarker == 1) axisArc = arc;
    ASSERT_NE(axisArc, nullptr);
    EXPECT_NEAR(axisArc->radius, turn > 0 ? 10.0 : 11.0, 1e-9);
  }
}

// A vertex whose stored line weight is a number that is no line weight (a damaged record keeps it as
// read) draws that line at weight 0, and one whose linetype scale is no positive number (an older
// record's 0) at scale 1.0; its other lines keep their weights and scales.
TEST_F(StreetDraw, NoLineWeightDrawsAtWeightZeroAndNoPositiveScaleAtOne) {
  RvDbStreet street;
  for (double x : {0.0, 20.0}) {
    RvRsStreetVertex* vertex = vertexAt(x, 0, {0, 3});
    vertex->appendThickness(54);
    vertex->appendThickness(-83886028);
    vertex->appendLineType(AcDbObjectId::kNull);
    vertex->appendLineType(AcDbObjectId::kNull);
    vertex->appendScale(2.5);
    vertex->appendScale(0.0);
    ASSERT_EQ(street.appendVertex(vertex), 1);
  }
  street.getVertexAt(1)->setThicknessAt(0, 35);
  street.setShowVertex(0);
  RvGiDisplayList list = drawnBy(street);
  auto axis = marked(list, 1), left = marked(list, 2);
  ASSERT_EQ(axis.size(), 1u);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(axis[0]->traits.lineWeight, AcDb::kLnWt035);
  EXPECT_EQ(axis[0]->traits.lineTypeScale, 2.5);
  EXPECT_EQ(left[0]->traits.lineWeight, AcDb::kLnWt000);
  EXPECT_EQ(left[0]->traits.lineTypeScale, 1.0);
  street.getVertexAt(1)->setScaleAt(0, -3.0);
  list = drawnBy(street);
  axis = marked(list, 1);
  ASSERT_EQ(axis.size(), 1u);
  EXPECT_EQ(axis[0]->traits.lineTypeScale, 1.0);
}

// Three vertices in line with the middle one marked as a corner arc: the axis runs straight through it
// (no corner to round, as where it turns back), so the street draws and its axis polyline keeps the
// corner's two vertices, both at the vertex, with no bulge.
TEST_F(StreetDraw, AnArcVertexWhereTheAxisRunsStraightOn) {
  RvDbStreet street;
  for (double x : {0.0, 20.0, 40.0})
    ASSERT_EQ(street.appendVertex(cornerAt(x, 0, 5.0, RvRsStreetVertex::kJoinArc, {0, 3, 2})), 1);
  bool drawn = false;
  const RvGiDisplayList list = drawnBy(street, &drawn);
  EXPECT_TRUE(drawn);
  EXPECT_TRUE(primitivesOf(list, RvGiPrimitive::kArc).empty());
  const auto axis = marked(list, 1);
  ASSERT_FALSE(axis.empty());
  EXPECT_TRUE(axis.front()->points.front().isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(axis.back()->points.back().isEqualTo(AcGePoint3d(40, 0, 0)));
  AcDbPolyline* built = nullptr;
  ASSERT_EQ(street.CreateAxesPoly(built), 1);
  const std::unique_ptr<AcDbPolyline> line(built);
  ASSERT_EQ(line->numVerts(), 4u);
  for (unsigned int j : {1u, 2u}) {
    AcGePoint2d point;
    double bulge = 1.0;
    line->getPointAt(j, point);
    line->getBulgeAt(j, bulge);
    EXPECT_TRUE(point.isEqualTo(AcGePoint2d(20, 0))) << j;
    EXPECT_EQ(bulge, 0.0) << j;
  }
}

// The polyline primitive: a bulge of 1 from (0, 0) to (2, 0) is the half circle through (1, -1); any
// bulge on a chord of length draws its arc; a chord of no length draws nothing. The traits' linetype,
// weight and scale are put back.
TEST_F(StreetDraw, ThePolylinePrimitiveDrawsEachSegment) {
  AcDbPolyline polyline;
  polyline.addVertexAt(0, AcGePoint2d(0, 0), 1.0);
  polyline.addVertexAt(1, AcGePoint2d(2, 0), 20000.0);
  polyline.addVertexAt(2, AcGePoint2d(4, 0), -0.5);
  polyline.addVertexAt(3, AcGePoint2d(4, 0), 0.0);
  polyline.addVertexAt(4, AcGePoint2d(4, 5), 0.0);
  StreetWithPrimitives street;
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  AcGiWorldDraw* worldDraw = context.worldDraw();
  worldDraw->subEntityTraits().setLineTypeScale(7.0);
  worldDraw->subEntityTraits().setLineWeight(AcDb::kLnWt050);
  street.localDrawPline(&polyline, worldDraw, AcDb::kLnWt018, AcDbObjectId::kNull, 3.0);
  ASSERT_EQ(list.size(), 3u);
  const RvGiPrimitive& half = list[0];
  ASSERT_EQ(half.kind, RvGiPrimitive::kArc);
  EXPECT_NEAR(half.radius, 1.0, 1e-12);
  EXPECT_TRUE(half.center.isEqualTo(AcGePoint3d(1, 0, 0)));
  bool passes = false;
  for (const AcGePoint3d& p : half.outline(1e-4)) passes = passes || p.distanceTo(AcGePoint3d(1, -1, 0)) < 1e-3;
  EXPECT_TRUE(passes);
  EXPECT_EQ(half.traits.lineWeight, AcDb::kLnWt018);
  EXPECT_EQ(half.traits.lineTypeScale, 3.0);
  // Nearly a whole circle over the chord from (2, 0) to (4, 0), its middle 20000 below the chord.
  EXPECT_EQ(list[1].kind, RvGiPrimitive::kArc);
  EXPECT_GT(list[1].sweepAngle, 6.28);
  EXPECT_EQ(list[2].kind, RvGiPrimitive::kPolyline);
  EXPECT_TRUE(list[2].points[1].isEqualTo(AcGePoint3d(4, 5, 0)));
  EXPECT_EQ(worldDraw->subEntityTraits().lineTypeScale(), 7.0);
  EXPECT_EQ(worldDraw->subEntityTraits().lineWeight(), AcDb::kLnWt050);
  street.localDrawPline(nullptr, worldDraw, AcDb::kLnWt018, AcDbObjectId::kNull, 3.0);
  EXPECT_EQ(list.size(), 3u);
}

// An extra first vertex hides the axis piece that ends at vertex 1, in both displays; the offset lines
// are drawn still. An end continuation ends the last axis piece at its point.
TEST_F(StreetDraw, ContinuedEndsOfTheAxis) {
  StreetFields fields = freeStreetFields({{0, 0}, {50, 0}, {50, 50}}, {0, 3, 2}, 5.0, 1);
  fields.startContinued = true;
  fields.endContinuationStreetId = appendToModelSpace(db(), new RvDbStreet);
  fields.endContinuationPoint = AcGePoint3d(50, 60, 0);
  for (bool construction : {true, false}) {
    SCOPED_TRACE(construction);
    fields.showVertex = construction;
    RvDbStreet street;
    readStreet(street, fields, db());
    const RvGiDisplayList list = drawnBy(street);
    const auto axis = marked(list, 1);
    ASSERT_EQ(axis.size(), construction ? 4u : 2u);
    EXPECT_EQ(axis.front()->kind, RvGiPrimitive::kArc);
    EXPECT_TRUE(axis.back()->points.front().isEqualTo(AcGePoint3d(50, 10, 0)));
    EXPECT_TRUE(axis.back()->points.back().isEqualTo(AcGePoint3d(50, 60, 0)));
    // The offset line's first segment runs inside the street met at the start and is not drawn: the
    // corner arc and the second segment are.
    EXPECT_EQ(marked(list, 2).size(), 2u);
  }
}

// What cannot be drawn: a plan street without vertices fails, with one draws nothing and succeeds; a 3D
// street of one vertex fails; a street whose offset line fails ends there with what it drew.
TEST_F(StreetDraw, StreetsThatCannotBeDrawn) {
  bool drawn = true;
  RvDbStreet empty;
  EXPECT_EQ(drawnBy(empty, &drawn).size(), 0u);
  EXPECT_FALSE(drawn);
  RvDbStreet single;
  ASSERT_EQ(single.appendVertex(vertexAt(0, 0, {0, 3})), 1);
  EXPECT_EQ(drawnBy(single, &drawn).size(), 0u);
  EXPECT_TRUE(drawn);
  RvDbStreet3D single3D;
  auto* vertex = new RvRsStreetVertex(&single3D);
  ASSERT_EQ(single3D.appendVertex(vertex), 1);
  drawnBy(single3D, &drawn);
  EXPECT_FALSE(drawn);

  RvDbStreet uTurn;
  readStreet(uTurn, freeStreetFields({{0, 0}, {10, 0}, {20, 0}, {10, 0}}, {0, 3.0}));
  const RvGiDisplayList list = drawnBy(uTurn, &drawn);
  EXPECT_FALSE(drawn);
  // The offsets of vertex 1 and its axis piece, then the first offset of vertex 2 fails.
  EXPECT_EQ(marked(list, 1).size(), 1u);
  EXPECT_EQ(marked(list, 2).size(), 1u);
}

// "CENTER" comes into the street's own drawing when it lacks it, once, and the working drawing is left
// alone.
TEST_F(StreetDraw, TheCenterLinetypeIsLoadedIntoTheStreetsOwnDrawingOnce) {
  const auto linetypes = [](AcDbDatabase* database) {
    int count = 0;
    AcDbLinetypeTable* table = nullptr;
    if (database->getLinetypeTable(table, AcDb::kForRead) != Acad::eOk) return -1;
    AcDbLinetypeTableIterator* it = nullptr;
    table->newIterator(it);
    for (; !it->done(); it->step()) ++count;
    delete it;
    table->close();
    return count;
  };
  const auto hasCenter = [](AcDbDatabase* database) {
    AcDbLinetypeTable* table = nullptr;
    database->getLinetypeTable(table, AcDb::kForRead);
    const bool has = table->has(u"CENTER");
    table->close();
    return has;
  };
  AcDbDatabase other(true, true);
  const int working = linetypes(db());
  ASSERT_FALSE(hasCenter(&other));
  auto* street3d = straightStreet3D(section(u"A", {band(0.0, 3.0, 1, u"", u"", trueColor(1, 1, 1))}, {}), 10.0);
  ASSERT_EQ(street3d->numVerts(), 2);
  const AcDbObjectId id = appendToModelSpace(&other, street3d);
  for (int pass = 0; pass < 2; ++pass) {
    AcDbObjectPointer<RvDbStreet3D> open(id, AcDb::kForRead);
    ASSERT_EQ(open.openStatus(), Acad::eOk);
    drawnBy(*open.object());
  }
  EXPECT_TRUE(hasCenter(&other));
  const int afterTwo = linetypes(&other);
  {
    AcDbObjectPointer<RvDbStreet3D> open(id, AcDb::kForRead);
    drawnBy(*open.object());
  }
  EXPECT_EQ(linetypes(&other), afterTwo);
  EXPECT_EQ(linetypes(db()), working);
  EXPECT_FALSE(hasCenter(db()));
}

// Exploded, the plan street gives what it draws as host entities: its straight pieces as polylines and
// its corner arcs as arcs (the axis 10, the offsets 5, 7, 13 and 16 about one centre); the 3D street
// gives its axis and each offset line as a 3D polyline, the offsets at their cross fall.
TEST_F(StreetDraw, ExplodedStreetsGiveWhatTheyDraw) {
  const auto street = drawnTurn();
  street->setShowVertex(0);
  const RvGiDisplayList list = drawnBy(*street);
  AcDbVoidPtrArray entities;
  ASSERT_EQ(street->explode(entities), Acad::eOk);
  EXPECT_EQ(entities.length(), static_cast<int>(list.size()));
  std::multiset<long> radii;
  for (void* made : entities) {
    std::unique_ptr<AcDbEntity> entity(static_cast<AcDbEntity*>(made));
    if (const AcDbArc* arc = AcDbArc::cast(entity.get())) {
      radii.insert(std::lround(arc->radius() * 1000.0));
      EXPECT_NEAR(AcGePoint2d(arc->center().x, arc->center().y).distanceTo(kTurnCentre), 0.0, 1e-6);
    } else {
      EXPECT_TRUE(entity->isKindOf(AcDbPolyline::desc()));
    }
  }
  EXPECT_EQ(radii, (std::multiset<long>{5000, 7000, 10000, 13000, 16000}));

  const Band lane = band(0.02, 3.5, 1, u"", u"", trueColor(90, 90, 90));
  auto* street3d = straightStreet3D(section(u"A", {lane}, {lane}), 30.0);
  ASSERT_EQ(street3d->numVerts(), 2);
  entities.setLogicalLength(0);
  ASSERT_EQ(street3d->explode(entities), Acad::eOk);
  delete street3d;
  ASSERT_EQ(entities.length(), 3);
  const double fall = -std::tan(0.02) * 3.5;
  const double elevations[] = {0.0, fall, fall};
  for (int i = 0; i < 3; ++i) {
    std::unique_ptr<AcDbEntity> entity(static_cast<AcDbEntity*>(entities[i]));
    const auto* line = RvDb3dPolyline::cast(entity.get());
    ASSERT_NE(line, nullptr) << i;
    ASSERT_EQ(line->numVerts(), 2) << i;
    for (int j = 0; j < 2; ++j) EXPECT_NEAR(line->elevationAt(j), elevations[i], 1e-12) << i;
  }
}

// ---- pictures ----

// The polylines of an SVG picture of the display list at `scale` pixels a unit, in drawing coordinates.
std::vector<std::vector<AcGePoint2d>> pictureLines(const RvGiDisplayList& list, const std::string& svg, double scale,
                                                   double margin) {
  AcGePoint3d lo, hi;
  EXPECT_TRUE(list.extents(lo, hi));
  std::vector<std::vector<AcGePoint2d>> lines;
  const std::regex polyline(R"re(<polyline points="([^"]*)")re");
  const std::regex pair(R"re(([-0-9.e]+),([-0-9.e]+))re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polyline); it != std::sregex_iterator(); ++it) {
    const std::string points = (*it)[1];
    std::vector<AcGePoint2d> line;
    for (auto p = std::sregex_iterator(points.begin(), points.end(), pair); p != std::sregex_iterator(); ++p)
      line.emplace_back((std::stod((*p)[1]) - margin) / scale + lo.x, hi.y - (std::stod((*p)[2]) - margin) / scale);
    lines.push_back(line);
  }
  // The picture's true arcs, each as its ends and its middle.
  for (const RvTestSvgArc& a : rvTestSvgArcs(svg)) {
    std::vector<AcGePoint2d> line;
    for (const auto& [x, y] : a.points) line.emplace_back((x - margin) / scale + lo.x, hi.y - (y - margin) / scale);
    lines.push_back(line);
  }
  return lines;
}

// The number of the picture's lines of more than two points that all lie on the circle.
int arcsOnCircle(const std::vector<std::vector<AcGePoint2d>>& lines, const AcGePoint2d& centre, double radius) {
  int count = 0;
  for (const auto& line : lines) {
    if (line.size() < 3) continue;
    bool on = true;
    for (const AcGePoint2d& p : line) on = on && std::abs(p.distanceTo(centre) - radius) < 2e-3;
    count += on ? 1 : 0;
  }
  return count;
}

std::string streetPicture(const RvGiDisplayList& list, const char16_t* file) {
  RvGiSvgOptions options;
  options.pixelsPerUnit = 10.0;
  EXPECT_TRUE(rvgiWriteSvg(list, file, options));
  return rvgiToSvg(list, options);
}

// The three-vertex street in both displays: its corner arcs in the picture have the radii of the corner
// about one centre, the tangent lines only in the construction display.
TEST_F(StreetDraw, PicturesOfAPlanStreetInBothDisplays) {
  const auto street = drawnTurn();
  for (bool construction : {true, false}) {
    SCOPED_TRACE(construction);
    street->setShowVertex(construction ? 1 : 0);
    const RvGiDisplayList list = drawnBy(*street);
    const std::string svg = streetPicture(list, construction ? u"street-construction.svg" : u"street-plan.svg");
    const auto lines = pictureLines(list, svg, 10.0, RvGiSvgOptions().margin);
    for (double radius : {5.0, 7.0, 10.0, 13.0, 16.0}) EXPECT_EQ(arcsOnCircle(lines, kTurnCentre, radius), 1) << radius;
    // Axis: straight, arc, straight (and in construction display the two tangent lines); two offsets a
    // side, each straight, arc, straight.
    EXPECT_EQ(lines.size(), construction ? 17u : 15u);
  }
}

// A 3D street in a drawing with a section of two bands a side (3.5 at a fall of 0.02, 5.0 at 0.015) and
// a left turn of radius 6 at (50, 0): the inner arcs 6 and 7.5, the outer 14.5 and 16, the axis 11, all
// about one centre; each offset line lies at its cross fall.
TEST_F(StreetDraw, PictureOfA3DStreet) {
  auto* street = new RvDbStreet3D;
  street->setSection([] {
    RvRsStreetSection catalogue;
    const Band carriageway = band(0.02, 3.5, 1, u"", u"", trueColor(90, 90, 90));
    const Band pavement = band(0.015, 5.0, 2, u"", u"", trueColor(200, 120, 40));
    catalogue.appendSection(section(u"Улица", {carriageway, pavement}, {carriageway, pavement}));
    return catalogue;
  }());
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(50, 0), AcGePoint2d(80, 40)}) {
    auto* vertex = new RvRsStreetVertex(street);
    vertex->setVertex(AcGePoint3d(p.x, p.y, 0));
    vertex->setSectionIndex(0);
    vertex->setRadius(6.0);
    vertex->setJoinType(RvRsStreetVertex::kJoinArc);
    ASSERT_EQ(street->appendVertex(vertex), 1);
  }
  street->setShowVertex(0);
  // Not yet in a drawing, it draws its axis only.
  EXPECT_EQ(primitivesOf(drawnBy(*street), RvGiPrimitive::kArc).size(), 1u);
  const AcDbObjectId id = appendToModelSpace(db(), street);
  AcDbObjectPointer<RvDbStreet3D> open(id, AcDb::kForRead);
  ASSERT_EQ(open.openStatus(), Acad::eOk);
  bool drawn = false;
  const RvGiDisplayList list = drawnBy(*open.object(), &drawn);
  EXPECT_TRUE(drawn);
  // The centre lies 11 off both axis lines on the left: (50 - 11 tan(26.565 deg), 11) = (44.5, 11).
  const AcGePoint2d centre(44.5, 11.0);
  const std::string svg = streetPicture(list, u"street-3d.svg");
  const auto lines = pictureLines(list, svg, 10.0, RvGiSvgOptions().margin);
  for (double radius : {6.0, 7.5, 11.0, 14.5, 16.0}) EXPECT_EQ(arcsOnCircle(lines, centre, radius), 1) << radius;
  // The arcs of the carriageway's edge at its fall, the axis "CENTER" at elevation 0.
  for (const RvGiPrimitive* arc : primitivesOf(list, RvGiPrimitive::kArc)) {
    const double r = arc->radius;
    const double z = std::abs(r - 7.5) < 1e-6 || std::abs(r - 14.5) < 1e-6 ? -std::tan(0.02) * 3.5
                     : std::abs(r - 11.0) < 1e-6                           ? 0.0
                                                                           : -std::tan(0.015) * 5.0;
    EXPECT_NEAR(arc->center.z, z, 1e-9) << r;
  }
  AcDbObjectId center;
  {
    AcDbLinetypeTable* table = nullptr;
    db()->getLinetypeTable(table, AcDb::kForRead);
    table->getAt(u"CENTER", center);
    table->close();
  }
  const auto arcs = primitivesOf(list, RvGiPrimitive::kArc);
  ASSERT_EQ(arcs.size(), 5u);
  EXPECT_EQ(arcs.back()->traits.lineTypeId, center);
}

}  // namespace
