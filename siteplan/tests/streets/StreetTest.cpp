// The plan street apart from its record: its identity, the names, colours, radii, joins and lists with
// indices outside them, the vertex chain's editing, copies, chord stations, moves outside a drawing and
// the listing of a street too short for areas.
#include <gtest/gtest.h>

#include <memory>
#include <cstring>
#include <sstream>

#include "../SitePlanTestSupport.h"
#include "RvRsStreetDocData.h"
#include "StreetTestSupport.h"
#include "acutads.h"
#include "gemat3d.h"
#include "guiddef.h"
#include "rvtesttext.h"

namespace {

using namespace rvcvstreettest;

class PlanStreet : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rvcvtest::registerSitePlanClasses(); }
};

CStringArray namesOf(std::initializer_list<const char16_t*> names) {
  CStringArray list;
  for (const char16_t* name : names) list.Add(name);
  return list;
}

// A street of the vertices given by their plan points, each with the widths.
std::unique_ptr<RvDbStreet> streetThrough(std::initializer_list<AcGePoint2d> points,
                                          std::initializer_list<double> widths = {0, 3.0, 2.0}) {
  auto street = std::make_unique<RvDbStreet>();
  for (const AcGePoint2d& p : points) EXPECT_EQ(street->appendVertex(vertexAt(p.x, p.y, widths)), 1);
  return street;
}

TEST_F(PlanStreet, ItsClassAndItsClassId) {
  RvDbStreet street;
  EXPECT_EQ(CString(RvDbStreet::className()), CString(u"RvDbStreet"));
  EXPECT_EQ(street.isA(), acrxFindClass(u"RvDbStreet"));
  EXPECT_EQ(RvDbStreet::cast(&street), &street);
  EXPECT_EQ(RvDbCurve::cast(&street), &street);
  RvDbStreet3D other;
  EXPECT_EQ(RvDbStreet::cast(&other), nullptr);
  CLSID id{};
  ASSERT_EQ(street.subGetClassID(&id), Acad::eOk);
  const CLSID expected = {0x0D98D90C, 0x4DF0, 0x40B8, {0xA3, 0x25, 0x66, 0x85, 0x81, 0xD2, 0x2B, 0x64}};
  EXPECT_EQ(std::memcmp(&id, &expected, sizeof id), 0);
  EXPECT_EQ(street.subGetClassID(nullptr), Acad::eInvalidInput);
  std::unique_ptr<AcRxObject> made(RvDbStreet::desc()->create());
  EXPECT_NE(RvDbStreet::cast(made.get()), nullptr);
}

TEST_F(PlanStreet, NamesAndCouplingsCompareWithoutRegardToCase) {
  RvDbStreet street;
  EXPECT_EQ(street.getNameOffset(0), CString());
  EXPECT_EQ(street.getIndexOffsetByName(u"Ось"), -1);
  street.setOffsetNames(namesOf({u"Ось", u"Проезд", u"Тротуар"}));
  EXPECT_EQ(street.getIndexOffsetByName(u"ПРОЕЗД"), 1);
  EXPECT_EQ(street.getIndexOffsetByName(u"Газон"), 2);
  EXPECT_EQ(street.hasName(u"тротуар"), 1);
  EXPECT_EQ(street.hasName(u"Газон"), 0);
  EXPECT_EQ(street.getNameOffset(7), CString(u"Тротуар"));
  EXPECT_EQ(street.getNameOffset(-1), CString(u"Проезд"));
  street.setNameOffsetAt(-2, u"Газон");
  street.setNameOffsetAt(3, u"Лишний");
  EXPECT_EQ(street.getNameOffset(2), CString(u"Газон"));
  street.removeNameOffsetAt(5);
  street.removeNameOffsetAt(-1);
  EXPECT_EQ(street.getNameOffset(9), CString(u"Газон"));
  street.removeNameOffsetAt(0);
  EXPECT_EQ(street.getNameOffset(0), CString(u"Проезд"));
  street.removeNameOffsetAll();
  EXPECT_EQ(street.getNameOffset(1), CString());

  street.setNameOffsetCoupling(namesOf({u"Ось", u"Проезд"}));
  EXPECT_EQ(street.getIndexNeedOffsetByName(u"проезд"), 1);
  EXPECT_EQ(street.getIndexNeedOffsetByName(u"Тротуар"), 1);
  EXPECT_EQ(street.hasNameCoupling(u"ОСЬ"), 1);
  street.setNameOffsetCouplingAt(1, u"Тротуар");
  EXPECT_EQ(street.getNameOffsetCoupling(-1), CString(u"Тротуар"));
}

TEST_F(PlanStreet, ColoursRadiiJoinsAndListsAnswerOutsideTheirLists) {
  RvDbStreet street;
  EXPECT_EQ(street.getColorIndexOffset(0), -1);
  EXPECT_EQ(street.getAcColorOffset(0).getRGBM(), RvCmColor().getRGBM());
  EXPECT_EQ(street.getOffsetColorAt(0).getRGBM(), RvCmColor().getRGBM());
  RvCmColor red;
  red.setColorIndex(1);
  street.addBorderColor(red);
  street.addBorderColor(trueColor(1, 2, 3));
  EXPECT_EQ(street.getColorIndexOffset(0), 1);
  EXPECT_EQ(street.getColorIndexOffset(2), -1);
  EXPECT_EQ(street.getColorIndexOffset(-1), -1);
  EXPECT_EQ(street.getAcColorOffset(5).blue(), 3);
  EXPECT_EQ(street.getAcColorOffset(-1).getRGBM(), RvCmColor().getRGBM());
  EXPECT_EQ(street.getBorderColor(1).green(), 2);
  street.setOffsetColorAt(0, trueColor(9, 9, 9));
  street.setOffsetColorAt(2, red);
  EXPECT_EQ(street.getOffsetColorAt(0).red(), 9);
  EXPECT_EQ(street.getOffsetColorAt(2).getRGBM(), RvCmColor().getRGBM());

  // Unset radii, directions and joins start at 0.
  EXPECT_EQ(street.getLeftStartRadius(), 0.0);
  EXPECT_EQ(street.getRightEndRadius(), 0.0);
  EXPECT_EQ(street.getStartDirection(), 0);
  EXPECT_EQ(street.getEndDirection(), 0);
  EXPECT_EQ(street.getStartJoin(), RvCv::kJoinFree);
  street.setLeftStartRadius(1.0);
  street.setRightStartRadius(2.0);
  street.setLeftEndRadius(3.0);
  street.setRightEndRadius(4.0);
  EXPECT_EQ(street.getLeftStartRadius() + street.getRightStartRadius(), 3.0);
  EXPECT_EQ(street.getLeftEndRadius() + street.getRightEndRadius(), 7.0);
  street.setStartJoin(RvCv::kJoinStreet);
  street.setEndJoin(RvCv::kJoinSelf);
  EXPECT_EQ(street.getStartJoin(), RvCv::kJoinStreet);
  EXPECT_EQ(street.getEndJoin(), RvCv::kJoinSelf);
  EXPECT_EQ(street.getShowVertex(), 1);
  street.setShowVertex(0);
  EXPECT_EQ(street.getShowVertex(), 0);
  street.setShowVertex(5);
  EXPECT_EQ(street.getShowVertex(), 1);
  for (int index : {-1, 0, 4}) {
    EXPECT_EQ(street.getLeftEndVertex(index), -1);
    EXPECT_EQ(street.getRightStartVertex(index), -1);
  }
  EXPECT_EQ(street.getVertexAt(0), nullptr);
  EXPECT_EQ(street.getWidthNum(), 0);
}

// The first vertex sizes the end and start lists by its number of offsets; each vertex taken in is the
// street's, and a change of the chain frees the joins it concerns.
TEST_F(PlanStreet, EditingTheVertexChain) {
  RvDbStreet street;
  EXPECT_EQ(street.appendVertex(nullptr), 0);
  EXPECT_EQ(street.addVertexAt(0, nullptr), 0);
  RvRsStreetVertex* first = vertexAt(0, 0, {0, 3.0, 2.0});
  ASSERT_EQ(street.appendVertex(first), 1);
  EXPECT_EQ(first->ownerDbObject(), &street);
  EXPECT_EQ(street.getWidthNum(), 3);
  EXPECT_EQ(street.getLeftEndVertex(2), 0);
  EXPECT_EQ(street.getRightStartVertex(7), 0);

  street.setStartJoin(RvCv::kJoinStreet);
  street.setEndJoin(RvCv::kJoinStreet);
  RvRsStreetVertex* last = vertexAt(20, 0, {0, 3.0, 2.0});
  // A start joined to a street that cannot be opened: the start's offset pieces cannot be computed, and
  // the refused append leaves both joins.
  EXPECT_EQ(street.appendVertex(last), 0);
  EXPECT_EQ(street.getStartJoin(), RvCv::kJoinStreet);
  EXPECT_EQ(street.getEndJoin(), RvCv::kJoinStreet);
  street.setStartJoin(RvCv::kJoinFree);
  ASSERT_EQ(street.appendVertex(last), 1);
  EXPECT_EQ(street.getEndJoin(), RvCv::kJoinFree);
  RvRsStreetVertex* start = vertexAt(-10, 0, {0, 3.0, 2.0});
  // The start region of a short street reaches its end: joined to a street that cannot be opened, the
  // end's offset pieces cannot be computed.
  street.setStartJoin(RvCv::kJoinSelf);
  street.setEndJoin(RvCv::kJoinStreet);
  EXPECT_EQ(street.addVertexStart(start), 0);
  EXPECT_EQ(street.numVerts(), 2);
  EXPECT_EQ(street.getStartJoin(), RvCv::kJoinSelf);
  street.setEndJoin(RvCv::kJoinFree);
  ASSERT_EQ(street.addVertexStart(start), 1);
  EXPECT_EQ(start->ownerDbObject(), &street);
  EXPECT_EQ(street.getStartJoin(), RvCv::kJoinFree);
  RvRsStreetVertex* middle = vertexAt(10, 5, {0, 3.0, 2.0});
  EXPECT_EQ(street.addVertexAt(5, middle), 0);
  ASSERT_EQ(street.addVertexAt(2, middle), 1);
  EXPECT_EQ(street.getEndJoin(), RvCv::kJoinFree);
  ASSERT_EQ(street.numVerts(), 4);
  const double xs[] = {-10, 0, 10, 20};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(street.getVertexAt(i)->getVertex().x, xs[i]) << i;
  EXPECT_EQ(street.getVertexAt(-2), middle);
  EXPECT_EQ(street.getVertexAt(4), nullptr);

  // The replaced vertex stays the caller's, and the new one keeps its owner.
  std::unique_ptr<RvRsStreetVertex> replaced(street.getVertexAt(1));
  RvRsStreetVertex* put = vertexAt(1, 1, {0, 3.0, 2.0});
  EXPECT_EQ(street.setVertexAt(9, put), 0);
  ASSERT_EQ(street.setVertexAt(1, put), 1);
  EXPECT_EQ(street.getVertexAt(1), put);
  EXPECT_EQ(put->ownerDbObject(), nullptr);

  street.setStartJoin(RvCv::kJoinSelf);
  EXPECT_EQ(street.removeVertexAt(7), 0);
  ASSERT_EQ(street.removeVertexAt(2), 1);
  EXPECT_EQ(street.getStartJoin(), RvCv::kJoinFree);
  ASSERT_EQ(street.numVerts(), 3);
  EXPECT_EQ(street.getVertexAt(2)->getVertex().x, 20);
  street.removeFirstVertex();
  EXPECT_EQ(street.getVertexAt(0), put);
  street.removeLastVertex();
  EXPECT_EQ(street.numVerts(), 1);
  EXPECT_EQ(street.removeVertexAt(0), 0);
  street.removeLastVertex();
  EXPECT_EQ(street.numVerts(), 0);
  street.removeLastVertex();
}

// A street read with an extra end vertex counts it in its vertices but not in numVerts.
TEST_F(PlanStreet, AnExtraEndVertexIsNotAnOwnVertex) {
  RvDbStreet entity;
  StreetFields fields = filledStreetFields();
  fields.vertices.push_back(fields.vertices.back());
  fields.vertices.push_back(fields.vertices.back());
  RvDbStreet street;
  ASSERT_EQ(rvcvtest::readRecord(street, planStreetRecord(entity, 4, fields, nullptr), nullptr), Acad::eOk);
  EXPECT_NE(street.getVertexAt(4), nullptr);
  EXPECT_EQ(street.numVerts(), 4);
}

// What assignment copies and what it leaves: the target keeps its own joined streets' ids, adjoining
// streets, directions and current join street, and takes everything else the source has.
using PlanStreetCopies = rvcvtest::SitePlanDrawingTest;

TEST_F(PlanStreetCopies, AssignmentCloneAndCopyFromStreet) {
  RvDbStreet entity;
  StreetFields sourceFields = filledStreetFields();
  giveStreetIds(sourceFields, db());
  StreetFields targetFields;
  giveStreetIds(targetFields, db());
  targetFields.startDirection = 1;
  targetFields.endDirection = -1;
  targetFields.startJoin = 0;
  RvDbStreet source, target;
  ASSERT_EQ(rvcvtest::readRecord(source, planStreetRecord(entity, 4, sourceFields, db()), db()), Acad::eOk);
  ASSERT_EQ(rvcvtest::readRecord(target, planStreetRecord(entity, 4, targetFields, db()), db()), Acad::eOk);
  target = source;
  StreetFields expected = sourceFields;
  expected.startStreetId = targetFields.startStreetId;
  expected.endStreetId = targetFields.endStreetId;
  expected.adjoining = targetFields.adjoining;
  expected.startDirection = targetFields.startDirection;
  expected.endDirection = targetFields.endDirection;
  expected.currentJoinStreetId = targetFields.currentJoinStreetId;
  EXPECT_EQ(rvcvtest::recordBytes(target, db()), planStreetRecord(entity, 4, expected, db()));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(target.getVertexAt(i)->ownerDbObject(), &target);
  EXPECT_NE(target.getVertexAt(0), source.getVertexAt(0));

  // A clone is a new street assigned the source: none of those fields.
  const std::unique_ptr<RvDbStreet> copy(static_cast<RvDbStreet*>(source.clone()));
  StreetFields cloned = sourceFields;
  cloned.startStreetId = cloned.endStreetId = cloned.currentJoinStreetId = AcDbObjectId::kNull;
  cloned.adjoining.clear();
  cloned.startDirection = cloned.endDirection = 0;
  EXPECT_EQ(rvcvtest::recordBytes(*copy, db()), planStreetRecord(entity, 4, cloned, db()));

  // CopyFromStreet: the source's own vertices, its colours of the copy's offsets, radii and display; no
  // names, couplings, joins or continuation.
  RvDbStreet into;
  into.appendVertex(vertexAt(100, 100, {0, 1.0}));
  into.CopyFromStreet(&source);
  EXPECT_EQ(into.numVerts(), 2);
  EXPECT_EQ(into.getVertexAt(1)->getVertex(), source.getVertexAt(1)->getVertex());
  EXPECT_EQ(into.getVertexAt(0)->ownerDbObject(), &into);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(into.getOffsetColorAt(i).getRGBM(), source.getOffsetColorAt(i).getRGBM()) << i;
  EXPECT_EQ(into.getRightEndRadius(), 12.0);
  EXPECT_EQ(into.getShowVertex(), 0);
  EXPECT_EQ(into.getNameOffset(1), CString());
  EXPECT_EQ(into.getStartJoin(), RvCv::kJoinFree);
  EXPECT_EQ(into.getEndJoin(), RvCv::kJoinFree);
}

// Chords, not arcs: the vertex before a station counts the straight distances between the vertices.
TEST_F(PlanStreet, TheVertexBeforeAStationAlongTheChords) {
  const auto street = streetThrough({{0, 0}, {10, 0}, {10, 10}, {20, 10}});
  const struct {
    double station;
    int vertex;
  } cases[] = {{5, 0}, {10, 0}, {12, 1}, {25, 2}, {30, 2}, {30.5, 0}, {-1, 0}};
  for (const auto& c : cases) EXPECT_EQ(street->vertexIndexAtAtStation(c.station), c.vertex) << c.station;
  const auto single = streetThrough({{0, 0}});
  EXPECT_EQ(single->vertexIndexAtAtStation(0.0), 0);
}

// Outside a drawing a move only moves the vertices (kept in plan) and frees both joins: nothing is
// searched or queued.
TEST_F(PlanStreet, AMoveOutsideADrawingMovesTheVerticesAndFreesTheJoins) {
  const auto street = streetThrough({{0, 0}, {10, 0}});
  street->setStartJoin(RvCv::kJoinStreet);
  street->setEndJoin(RvCv::kJoinSelf);
  const int queued = getStreetIdsToUpdateNum();
  const AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(5, 6, 7)) *
                            AcGeMatrix3d::rotation(1.5707963267948966, AcGeVector3d::kZAxis);
  ASSERT_EQ(street->transformBy(move), Acad::eOk);
  EXPECT_TRUE(street->getVertexAt(0)->getVertex().isEqualTo(AcGePoint3d(5, 6, 0)));
  EXPECT_TRUE(street->getVertexAt(1)->getVertex().isEqualTo(AcGePoint3d(5, 16, 0)));
  EXPECT_EQ(street->getStartJoin(), RvCv::kJoinFree);
  EXPECT_EQ(street->getEndJoin(), RvCv::kJoinFree);
  EXPECT_EQ(getStreetIdsToUpdateNum(), queued);
}

// Areas are of the band edges only, and a street of one own vertex lists only the host's lines.
TEST_F(PlanStreet, AreasOfNoOffsetAndTheListingOfAShortStreet) {
  const auto street = streetThrough({{0, 0}, {10, 0}});
  EXPECT_EQ(street->area(0), 0.0);
  EXPECT_EQ(street->area(3), 0.0);
  EXPECT_EQ(street->area(-1), 0.0);
  const auto single = streetThrough({{0, 0}});
  EXPECT_EQ(single->area(1), 0.0);
  std::ostringstream listed, host;
  acutSetPrintStream(&listed);
  single->list();
  acutSetPrintStream(&host);
  RvDbStreet plain;
  plain.list();
  acutSetPrintStream(nullptr);
  EXPECT_EQ(listed.str(), host.str());
  EXPECT_EQ(listed.str().find("Площадь"), std::string::npos);
}

}  // namespace
