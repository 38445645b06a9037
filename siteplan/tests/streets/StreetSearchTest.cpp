// The join searches of the plan street: which street an end meets among the registered streets, the join
// and end points recorded, the continuation through another street's end and its undoing, rings and
// self-joins, the messages about offsets that do not pair, and the list of adjoining streets.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../SitePlanTestSupport.h"
#include "RvCvStreetChain.h"
#include "RvRsStreetDocData.h"
#include "StreetTestSupport.h"
#include "acutads.h"
#include "dbobjptr.h"
#include "gemat3d.h"

namespace {

using namespace rvcvstreettest;

// What acutPrintf writes while it lives.
class SearchPrintCapture {
public:
  SearchPrintCapture() { acutSetPrintStream(&mOut); }
  ~SearchPrintCapture() { acutSetPrintStream(nullptr); }
  std::string text() const { return mOut.str(); }
  int count(const std::string& what) const {
    int n = 0;
    const std::string all = text();
    for (size_t at = all.find(what); at != std::string::npos; at = all.find(what, at + what.size())) ++n;
    return n;
  }

private:
  std::ostringstream mOut;
};

CStringArray searchNames(std::initializer_list<const ACHAR*> list) {
  CStringArray out;
  for (const ACHAR* name : list) out.Add(name);
  return out;
}

const RvCvStreetCore<AcGePoint2d>& coreOf(const RvDbStreet& street) { return RvCvPlanChain::coreOf(street); }

class StreetSearch : public rvcvtest::SitePlanDrawingTest {
protected:
  void SetUp() override {
    SitePlanDrawingTest::SetUp();
    EraseAll();
  }
  void TearDown() override {
    EraseAll();
    SitePlanDrawingTest::TearDown();
  }
  // A registered street through the points, bands 3 and 2 each side, offsets "Ось", "Проезд", "Тротуар"
  // coupled by the same names unless told, end and start radii 6 on the left and 8 on the right.
  AcDbObjectId street(std::initializer_list<AcGePoint2d> points, std::initializer_list<double> widths = {0, 3, 2},
                      std::initializer_list<const ACHAR*> couplings = {}) {
    auto* made = new RvDbStreet;
    for (const AcGePoint2d& p : points) EXPECT_EQ(made->appendVertex(vertexAt(p.x, p.y, widths)), 1);
    made->setOffsetNames(searchNames({u"Ось", u"Проезд", u"Тротуар"}));
    made->setNameOffsetCoupling(couplings.size() != 0 ? searchNames(couplings)
                                                      : searchNames({u"Ось", u"Проезд", u"Тротуар"}));
    made->setLeftEndRadius(6.0);
    made->setRightEndRadius(8.0);
    made->setLeftStartRadius(6.0);
    made->setRightStartRadius(8.0);
    const AcDbObjectId id = appendToModelSpace(db(), made);
    addAllStreetId(id);
    return id;
  }
  // Both searches of every offset index, as an edit runs them.
  static int searchEnd(const AcDbObjectId& id, int index) {
    AcDbObjectPointer<RvDbStreet> s(id, AcDb::kForWrite);
    return s->findIntersectionEnd(id, index);
  }
  static int searchStart(const AcDbObjectId& id, int index) {
    AcDbObjectPointer<RvDbStreet> s(id, AcDb::kForWrite);
    return s->findIntersectionStart(id, index);
  }
  static void searchAll(const AcDbObjectId& id) {
    AcDbObjectPointer<RvDbStreet> s(id, AcDb::kForWrite);
    for (int i = 1; i < s->getWidthNum(); ++i) {
      s->findIntersectionStart(id, i);
      s->findIntersectionEnd(id, i);
    }
  }
};

void expectPoint(const AcGePoint2d& actual, double x, double y) {
  EXPECT_NEAR(actual.x, x, 1e-9);
  EXPECT_NEAR(actual.y, y, 1e-9);
}

TEST_F(StreetSearch, TheListOfAdjoiningStreets) {
  const AcDbObjectId a = street({{0, 0}, {100, 0}});
  const AcDbObjectId b = street({{0, 50}, {100, 50}});
  AcDbObjectPointer<RvDbStreet> s(a, AcDb::kForWrite);
  EXPECT_EQ(s->findSoftPtrIdStreets(b), -1);
  EXPECT_EQ(s->appendSoftPtrIdStreets(b), 1);
  EXPECT_EQ(s->appendSoftPtrIdStreets(b), 1);
  EXPECT_EQ(s->appendSoftPtrIdStreets(a), 1);
  EXPECT_EQ(s->findSoftPtrIdStreets(a), 2);
  // Two equal neighbours both go; the others keep their order.
  s->removeSoftPtrIdStreets(b);
  ASSERT_EQ(coreOf(*s).adjoiningStreetIds.length(), 1);
  EXPECT_EQ(s->findSoftPtrIdStreets(a), 0);
  EXPECT_EQ(s->deleteSoftPtrIdStreets(-1), 0);
  EXPECT_EQ(s->deleteSoftPtrIdStreets(1), 0);
  // A bad index of removeIdAt changes nothing; the getters give the origin.
  s->removeIdAt(5);
  s->removeIdAt(-1);
  EXPECT_EQ(coreOf(*s).adjoiningStreetIds.length(), 1);
  EXPECT_EQ(s->deleteSoftPtrIdStreets(0), 1);
  EXPECT_EQ(s->findSoftPtrIdStreets(a), -1);
  for (int bad : {-1, 3, 100}) {
    EXPECT_TRUE(s->getLeftStart(bad).isEqualTo(AcGePoint2d::kOrigin));
    EXPECT_TRUE(s->getRightStart(bad).isEqualTo(AcGePoint2d::kOrigin));
    EXPECT_TRUE(s->getLeftEnd(bad).isEqualTo(AcGePoint2d::kOrigin));
    EXPECT_TRUE(s->getRightEnd(bad).isEqualTo(AcGePoint2d::kOrigin));
  }
}

// B comes down from (50, 50) onto the middle of A's axis (0, 0)-(100, 0). B runs towards -y, so its
// left lies at x > 50: its left lines turn through radius 6 (+2 for the inner offset) about (61, 11),
// its right ones through 8 (+2) about (37, 13), onto A's lines y = 3 and y = 5.
TEST_F(StreetSearch, AnEndOnTheMiddleOfAnotherStreetJoinsIt) {
  const AcDbObjectId a = street({{0, 0}, {100, 0}});
  const AcDbObjectId other = street({{0, -50}, {100, -50}});
  const AcDbObjectId b = street({{50, 50}, {50, 0}});
  {
    // B listed before: the search moves it to the end of A's list.
    AcDbObjectPointer<RvDbStreet> s(a, AcDb::kForWrite);
    s->appendSoftPtrIdStreets(b);
    s->appendSoftPtrIdStreets(other);
  }
  EXPECT_EQ(searchEnd(b, 1), 1);
  EXPECT_EQ(searchEnd(b, 2), 1);
  AcDbObjectPointer<RvDbStreet> s(b, AcDb::kForRead);
  EXPECT_EQ(s->getEndJoin(), RvCv::kJoinStreet);
  EXPECT_EQ(s->getEndId(), a);
  expectPoint(s->getLeftEnd(1), 61, 3);
  expectPoint(s->getRightEnd(1), 37, 3);
  expectPoint(s->getLeftEnd(2), 61, 5);
  expectPoint(s->getRightEnd(2), 37, 5);
  // The piece of A each line ends on (its one segment) and the side of A that B lies on.
  EXPECT_EQ(s->getLeftEndVertex(1), 1);
  EXPECT_EQ(s->getRightEndVertex(2), 1);
  EXPECT_EQ(s->getEndDirection(), 1);
  EXPECT_FALSE(coreOf(*s).endContinued);
  AcDbObjectPointer<RvDbStreet> joined(a, AcDb::kForRead);
  ASSERT_EQ(coreOf(*joined).adjoiningStreetIds.length(), 2);
  EXPECT_EQ(coreOf(*joined).adjoiningStreetIds[0], other);
  EXPECT_EQ(coreOf(*joined).adjoiningStreetIds[1], b);
}

// S starts on A's middle and runs up: the start points lie on A's lines, and S is listed in A once, in
// its place.
TEST_F(StreetSearch, AStartOnTheMiddleOfAnotherStreetJoinsIt) {
  const AcDbObjectId a = street({{0, 0}, {100, 0}});
  const AcDbObjectId other = street({{0, -50}, {100, -50}});
  const AcDbObjectId s = street({{50, 0}, {50, 50}});
  {
    AcDbObjectPointer<RvDbStreet> joined(a, AcDb::kForWrite);
    joined->appendSoftPtrIdStreets(s);
    joined->appendSoftPtrIdStreets(other);
  }
  EXPECT_EQ(searchStart(s, 1), 1);
  EXPECT_EQ(searchStart(s, 2), 1);
  AcDbObjectPointer<RvDbStreet> street(s, AcDb::kForRead);
  EXPECT_EQ(street->getStartJoin(), RvCv::kJoinStreet);
  EXPECT_EQ(street->getStartId(), a);
  // S runs towards +y: its left lies at x < 50 and turns through 6 (+2 inner) about (39, 11), its right
  // through 8 (+2) about (63, 13). Seen from the start the sides swap: the left start point is the one
  // walked on the right.
  for (int k : {1, 2}) {
    SCOPED_TRACE(k);
    const double y = k == 1 ? 3.0 : 5.0;
    expectPoint(street->getLeftStart(k), 63, y);
    expectPoint(street->getRightStart(k), 39, y);
  }
  AcDbObjectPointer<RvDbStreet> joined(a, AcDb::kForRead);
  ASSERT_EQ(coreOf(*joined).adjoiningStreetIds.length(), 2);
  EXPECT_EQ(coreOf(*joined).adjoiningStreetIds[0], s);
}

// B (200, 0)-(250, 0) ends on the start of C (250, 0)-(250, 60)-(300, 60), whose single band is 3 wide:
// the copy of C's vertex 1 gets B's three offsets, its extra band the distance of C's last offset.
TEST_F(StreetSearch, AnEndOnAnotherStreetsStartContinuesThroughIt) {
  const AcDbObjectId b = street({{200, 0}, {250, 0}});
  const AcDbObjectId c = street({{250, 0}, {250, 60}, {300, 60}}, {0, 3});
  EXPECT_EQ(searchEnd(b, 1), 1);
  {
    AcDbObjectPointer<RvDbStreet> s(b, AcDb::kForRead);
    const RvCvStreetCore<AcGePoint2d>& core = coreOf(*s);
    EXPECT_TRUE(core.endContinued);
    ASSERT_EQ(core.vertices.length(), 3);
    EXPECT_TRUE(core.vertices[2]->getVertex().isEqualTo(AcGePoint3d(250, 60, 0)));
    ASSERT_EQ(core.vertices[2]->WidthNum(), 3);
    EXPECT_DOUBLE_EQ(core.vertices[2]->getWidthRelative(2, 1), 3.0);
    EXPECT_EQ(s->getEndJoin(), RvCv::kJoinStreet);
    EXPECT_EQ(s->numVerts(), 2);
    AcDbObjectPointer<RvDbStreet> met(c, AcDb::kForRead);
    EXPECT_EQ(AcDbObjectId(coreOf(*met).startContinuationStreetId), b);
    // Where B's axis ends: its sharp corner at C's start.
    EXPECT_TRUE(coreOf(*met).startContinuationPoint.isEqualTo(AcGePoint3d(250, 0, 0)));
    EXPECT_TRUE(coreOf(*met).endContinuationStreetId.isNull());
  }
  // A repeated search makes the continuation anew, with one copy.
  EXPECT_EQ(searchEnd(b, 1), 1);
  {
    AcDbObjectPointer<RvDbStreet> s(b, AcDb::kForRead);
    EXPECT_EQ(coreOf(*s).vertices.length(), 3);
  }
  // With C no longer registered the search takes the copy and the id away and finds nothing.
  eraseAllStreetIdAt(c);
  EXPECT_EQ(searchEnd(b, 1), 1);
  AcDbObjectPointer<RvDbStreet> s(b, AcDb::kForRead);
  EXPECT_FALSE(coreOf(*s).endContinued);
  EXPECT_EQ(coreOf(*s).vertices.length(), 2);
  EXPECT_EQ(s->getEndJoin(), RvCv::kJoinFree);
  EXPECT_TRUE(s->getEndId().isNull());
  AcDbObjectPointer<RvDbStreet> met(c, AcDb::kForRead);
  EXPECT_TRUE(coreOf(*met).startContinuationStreetId.isNull());
}

// C (250, 0)-(250, 60)-(300, 60) ends on the end of D (350, 60)-(300, 60): the copy is D's vertex before
// its end, and D's end continuation names C.
TEST_F(StreetSearch, AnEndOnAnotherStreetsEndContinuesThroughIt) {
  const AcDbObjectId c = street({{250, 0}, {250, 60}, {300, 60}});
  const AcDbObjectId d = street({{350, 100}, {350, 60}, {300, 60}});
  EXPECT_EQ(searchEnd(c, 1), 1);
  AcDbObjectPointer<RvDbStreet> s(c, AcDb::kForRead);
  ASSERT_TRUE(coreOf(*s).endContinued);
  EXPECT_TRUE(coreOf(*s).vertices.last()->getVertex().isEqualTo(AcGePoint3d(350, 60, 0)));
  EXPECT_EQ(s->getEndId(), d);
  AcDbObjectPointer<RvDbStreet> met(d, AcDb::kForRead);
  EXPECT_EQ(AcDbObjectId(coreOf(*met).endContinuationStreetId), c);
  EXPECT_TRUE(coreOf(*met).startContinuationStreetId.isNull());
}

// A street whose start is joined elsewhere cannot be continued: the candidate is dropped and nothing of
// the search stays in it.
TEST_F(StreetSearch, ADroppedCandidateLeavesTheOtherStreetClean) {
  const AcDbObjectId b = street({{200, 0}, {250, 0}});
  const AcDbObjectId c = street({{250, 0}, {250, 60}, {300, 60}});
  {
    AcDbObjectPointer<RvDbStreet> met(c, AcDb::kForWrite);
    met->setStartJoin(RvCv::kJoinStreet);
  }
  EXPECT_EQ(searchEnd(b, 1), 1);
  AcDbObjectPointer<RvDbStreet> s(b, AcDb::kForRead);
  EXPECT_FALSE(coreOf(*s).endContinued);
  EXPECT_EQ(coreOf(*s).vertices.length(), 2);
  EXPECT_EQ(s->getEndJoin(), RvCv::kJoinFree);
  AcDbObjectPointer<RvDbStreet> met(c, AcDb::kForRead);
  EXPECT_TRUE(coreOf(*met).startContinuationStreetId.isNull());
  EXPECT_TRUE(coreOf(*met).adjoiningStreetIds.isEmpty());
}

// A closed ring: its end search appends a copy of vertex 1 and names itself as its start's continuation;
// its start search leaves the start free.
TEST_F(StreetSearch, ARingContinuesThroughItsOwnStart) {
  const AcDbObjectId r = street({{0, 200}, {100, 200}, {100, 300}, {0, 300}, {0, 200}});
  EXPECT_EQ(searchStart(r, 1), 1);
  EXPECT_EQ(searchEnd(r, 1), 1);
  AcDbObjectPointer<RvDbStreet> s(r, AcDb::kForRead);
  const RvCvStreetCore<AcGePoint2d>& core = coreOf(*s);
  EXPECT_EQ(s->getStartJoin(), RvCv::kJoinFree);
  EXPECT_EQ(s->getEndJoin(), RvCv::kJoinSelf);
  EXPECT_TRUE(core.endContinued);
  ASSERT_EQ(core.vertices.length(), 6);
  EXPECT_TRUE(core.vertices[5]->getVertex().isEqualTo(AcGePoint3d(100, 200, 0)));
  EXPECT_EQ(AcDbObjectId(core.startContinuationStreetId), r);
  EXPECT_EQ(s->findSoftPtrIdStreets(r), 0);
}

// A street that ends on its own first segment joins itself and lists itself once; coupling names that
// name an offset of another index are reported.
TEST_F(StreetSearch, AnEndOnTheStreetsOwnEarlierSegmentJoinsItself) {
  const AcDbObjectId l =
      street({{0, 400}, {100, 400}, {100, 450}, {50, 450}, {50, 400}}, {0, 3, 2}, {u"Ось", u"Проезд", u"Проезд"});
  SearchPrintCapture printed;
  EXPECT_EQ(searchEnd(l, 1), 1);
  EXPECT_EQ(searchEnd(l, 1), 1);
  AcDbObjectPointer<RvDbStreet> s(l, AcDb::kForRead);
  EXPECT_EQ(s->getEndJoin(), RvCv::kJoinSelf);
  EXPECT_EQ(s->getEndId(), l);
  EXPECT_EQ(coreOf(*s).adjoiningStreetIds.length(), 1);
  EXPECT_EQ(printed.count("Сопряжение различных смещений одного проеда. Проверьте правильность задания имен смещений!"),
            2);
}

TEST_F(StreetSearch, AnOffsetTheStreetMetLacksIsReportedOncePerSearch) {
  street({{0, 0}, {100, 0}});
  const AcDbObjectId b = street({{50, 50}, {50, 0}}, {0, 3, 2}, {u"Ось", u"Проезд", u"Газон"});
  SearchPrintCapture printed;
  EXPECT_EQ(searchEnd(b, 1), 1);
  EXPECT_EQ(printed.count("\nСмещения \"Газон\" на примыкающем проезде нет"), 1);
  EXPECT_EQ(searchEnd(b, 2), 1);
  EXPECT_EQ(printed.count("Газон"), 2);
}

// Offset index 2 alone does not make a join that index 1 did not find.
TEST_F(StreetSearch, IndexTwoWithoutAJoinAtIndexOneStaysFree) {
  street({{0, 0}, {100, 0}});
  const AcDbObjectId b = street({{50, 50}, {50, 0}});
  EXPECT_EQ(searchEnd(b, 2), 1);
  EXPECT_EQ(searchStart(b, 2), 1);
  AcDbObjectPointer<RvDbStreet> s(b, AcDb::kForRead);
  EXPECT_EQ(s->getEndJoin(), RvCv::kJoinFree);
  expectPoint(s->getLeftEnd(2), 55, 0);
  expectPoint(s->getRightEnd(2), 45, 0);
}

TEST_F(StreetSearch, AStreetOfOneVertexOrABadIndexSearchesNothing) {
  auto* single = new RvDbStreet;
  single->appendVertex(vertexAt(0, 0, {0, 3}));
  const AcDbObjectId id = appendToModelSpace(db(), single);
  EXPECT_EQ(searchEnd(id, 1), 0);
  EXPECT_EQ(searchStart(id, 1), 0);
  const AcDbObjectId b = street({{50, 50}, {50, 0}});
  EXPECT_EQ(searchEnd(b, 3), 0);
  EXPECT_EQ(searchStart(b, -1), 0);
}

// Moving B along A keeps it joined and queues A; moving A queues B; removing B's first vertex keeps the
// join, removing its last frees its end.
TEST_F(StreetSearch, EditsSearchTheJoinsAgain) {
  const AcDbObjectId a = street({{0, 0}, {100, 0}});
  const AcDbObjectId b = street({{50, 100}, {50, 80}, {50, 50}, {50, 0}});
  searchAll(b);
  eraseStreetIdsToUpdateAll();
  {
    AcDbObjectPointer<RvDbStreet> s(b, AcDb::kForWrite);
    ASSERT_EQ(s->transformBy(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0))), Acad::eOk);
    EXPECT_EQ(s->getEndJoin(), RvCv::kJoinStreet);
    expectPoint(s->getLeftEnd(2), 71, 5);
  }
  bool queued = false;
  for (int i = 0; i < getStreetIdsToUpdateNum(); ++i) queued = queued || getStreetIdsToUpdateAt(i) == a;
  EXPECT_TRUE(queued);
  {
    AcDbObjectPointer<RvDbStreet> joined(a, AcDb::kForRead);
    EXPECT_EQ(joined->findSoftPtrIdStreets(b), 0);
    EXPECT_EQ(coreOf(*joined).adjoiningStreetIds.length(), 1);
  }
  // Moving A queues B, which joins it, for its own search again; A's list waits for B's.
  eraseStreetIdsToUpdateAll();
  {
    AcDbObjectPointer<RvDbStreet> joined(a, AcDb::kForWrite);
    ASSERT_EQ(joined->transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 0, 0))), Acad::eOk);
    EXPECT_TRUE(coreOf(*joined).adjoiningStreetIds.isEmpty());
  }
  queued = false;
  for (int i = 0; i < getStreetIdsToUpdateNum(); ++i) queued = queued || getStreetIdsToUpdateAt(i) == b;
  EXPECT_TRUE(queued);
  searchAll(b);
  {
    AcDbObjectPointer<RvDbStreet> joined(a, AcDb::kForRead);
    EXPECT_EQ(joined->findSoftPtrIdStreets(b), 0);
  }
  AcDbObjectPointer<RvDbStreet> s(b, AcDb::kForWrite);
  s->removeFirstVertex();
  EXPECT_EQ(s->getEndJoin(), RvCv::kJoinStreet);
  s->removeLastVertex();
  EXPECT_EQ(s->getEndJoin(), RvCv::kJoinFree);
}

// ---- the 3D street ----

const RvCvStreetCore<AcGePoint3d>& coreOf3D(const RvDbStreet3D& street) { return RvCv3DChain::coreOf(street); }

class Street3DSearch : public StreetSearch {
protected:
  AcDbObjectId street3D(std::initializer_list<AcGePoint2d> points, const CString& name,
                        std::initializer_list<double> bands) {
    return registeredLevelStreet3D(db(), points, name, bands);
  }
  static int search3D(const AcDbObjectId& id, int index, bool atEnd) {
    AcDbObjectPointer<RvDbStreet3D> s(id, AcDb::kForWrite);
    return atEnd ? s->findIntersectionEnd(id, index) : s->findIntersectionStart(id, index);
  }
};

// The 3D T: B (one band of 3) ends on A (bands 3 and 2) in sharp corners on A's line y = 3; B's end lists
// grow by the offset A has more, until the next start search at index 1 takes them away.
TEST_F(Street3DSearch, AnEndOnAnotherStreetJoinsItWithAddedWidths) {
  const AcDbObjectId a = street3D({{0, 0}, {100, 0}}, u"Широкий", {3, 2});
  const AcDbObjectId b = street3D({{50, 50}, {50, 0}}, u"Узкий", {3});
  int lists = 0;
  {
    AcDbObjectPointer<RvDbStreet3D> s(b, AcDb::kForRead);
    lists = coreOf3D(*s).leftEndPoints.length();
  }
  EXPECT_EQ(search3D(b, 1, true), 1);
  {
    AcDbObjectPointer<RvDbStreet3D> s(b, AcDb::kForRead);
    EXPECT_EQ(s->getEndJoin(), RvCv::kJoinStreet);
    EXPECT_EQ(s->getEndId(), a);
    EXPECT_TRUE(s->getLeftEnd(1).isEqualTo(AcGePoint3d(53, 3, 0)));
    EXPECT_TRUE(s->getRightEnd(1).isEqualTo(AcGePoint3d(47, 3, 0)));
    EXPECT_EQ(s->addedWidthCount(), 1);
    EXPECT_EQ(coreOf3D(*s).leftEndPoints.length(), lists + 1);
    AcDbObjectPointer<RvDbStreet3D> joined(a, AcDb::kForRead);
    EXPECT_EQ(joined->findSoftPtrIdStreets(b), 0);
  }
  EXPECT_EQ(search3D(b, 1, false), 1);
  AcDbObjectPointer<RvDbStreet3D> s(b, AcDb::kForRead);
  EXPECT_EQ(s->addedWidthCount(), 0);
  EXPECT_EQ(coreOf3D(*s).leftEndPoints.length(), lists);
}

// B (200, 0)-(250, 0) ends on the start of C (250, 0)-(250, 60)-(300, 60): the copy of C's vertex 1 takes
// B's section, B's last vertex a copy of C's section appended to B's catalogue; the next start search
// at index 1 undoes all of it.
TEST_F(Street3DSearch, AContinuationBringsTheOtherStreetsSectionAndIsUndone) {
  const AcDbObjectId b = street3D({{200, 0}, {250, 0}}, u"Узкий", {3});
  const AcDbObjectId c = street3D({{250, 0}, {250, 60}, {300, 60}}, u"Широкий", {4});
  EXPECT_EQ(search3D(b, 1, true), 1);
  {
    AcDbObjectPointer<RvDbStreet3D> s(b, AcDb::kForRead);
    const RvCvStreetCore<AcGePoint3d>& core = coreOf3D(*s);
    ASSERT_TRUE(core.endContinued);
    ASSERT_EQ(core.vertices.length(), 3);
    EXPECT_TRUE(core.vertices[2]->getVertex().isEqualTo(AcGePoint3d(250, 60, 0)));
    EXPECT_EQ(core.vertices[2]->getSectionIndex(), 0);
    EXPECT_EQ(core.vertices[1]->getSectionIndex(), 1);
    ASSERT_EQ(s->catalogue().numSections(), 2);
    EXPECT_EQ(s->catalogue().section(1).name, CString(u"Широкий"));
    EXPECT_EQ(core.vertices[2]->street3d(), s.object());
    AcDbObjectPointer<RvDbStreet3D> met(c, AcDb::kForRead);
    EXPECT_EQ(AcDbObjectId(coreOf3D(*met).startContinuationStreetId), b);
    EXPECT_TRUE(coreOf3D(*met).startContinuationPoint.isEqualTo(AcGePoint3d(250, 0, 0)));
  }
  eraseAllStreetIdAt(c);
  EXPECT_EQ(search3D(b, 1, false), 1);
  AcDbObjectPointer<RvDbStreet3D> s(b, AcDb::kForRead);
  const RvCvStreetCore<AcGePoint3d>& core = coreOf3D(*s);
  EXPECT_FALSE(core.endContinued);
  EXPECT_EQ(core.vertices.length(), 2);
  EXPECT_EQ(core.vertices[1]->getSectionIndex(), 0);
  EXPECT_EQ(s->catalogue().numSections(), 1);
  AcDbObjectPointer<RvDbStreet3D> met(c, AcDb::kForRead);
  EXPECT_TRUE(coreOf3D(*met).startContinuationStreetId.isNull());
}

// A plan street among the registered ones is passed over by the 3D search.
TEST_F(Street3DSearch, APlanStreetIsPassedOver) {
  street({{0, 0}, {100, 0}});
  const AcDbObjectId b = street3D({{50, 50}, {50, 0}}, u"Узкий", {3});
  EXPECT_EQ(search3D(b, 1, true), 1);
  EXPECT_EQ(search3D(b, 1, false), 1);
  AcDbObjectPointer<RvDbStreet3D> s(b, AcDb::kForRead);
  EXPECT_EQ(s->getEndJoin(), RvCv::kJoinFree);
}

}  // namespace
