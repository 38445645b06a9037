// The link chain of a design section: links of a code reduced to one chain from left to right along
// the upper or the lower envelope, on private copies, and the coded points beside it cut to one side.
#include <vector>

#include "RedSectionDrawSupport.h"
#include "dbobjptr.h"
#include "rvobServices.h"

namespace {

using rvcrdraw::RedDrawingTest;
using rvcrdraw::TableLink;
using rvcrdraw::TablePoint;

struct ChainSegment {
  AcGePoint2d start, end;
};

class RedSectionLinkChain : public RedDrawingTest {
protected:
  void SetUp() override {
    RedDrawingTest::SetUp();
    tolerance = rvobSettingsDrawing(db).tolerance;
  }
  // The design section built with the table, then its chain of the code "Верх".
  std::vector<ChainSegment> chainOf(std::vector<TablePoint> points, std::vector<TableLink> links, int upper) {
    table->points = std::move(points);
    table->links = std::move(links);
    if (sectionId.isNull()) {
      build();
    } else {
      recalculate();
    }
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
    EXPECT_EQ(section.openStatus(), Acad::eOk);
    AcArray<CString> codes;
    codes.append(u"Верх");
    AcArray<RvRsCorridorLink*> chain;
    AcArray<RvRsCorridorPoint*> chainPoints;
    section->getSortedPointsByLinkCode2(codes, chain, chainPoints, upper);
    // Every point the chain refers to is one of its own, none of the section's.
    AcArray<RvRsCorridorPoint*> own;
    section->appliedAssembly().getPoints(own);
    std::vector<ChainSegment> segments;
    for (const RvRsCorridorLink* link : chain) {
      EXPECT_GE(chainPoints.find(link->startPoint()), 0);
      EXPECT_GE(chainPoints.find(link->endPoint()), 0);
      EXPECT_LT(own.find(link->startPoint()), 0);
      segments.push_back({link->startPoint()->asPoint2d(), link->endPoint()->asPoint2d()});
    }
    sharedEnds = 0;
    for (int i = 1; i < chain.length(); ++i) sharedEnds += chain[i - 1]->endPoint() == chain[i]->startPoint() ? 1 : 0;
    for (RvRsCorridorLink* link : chain) delete link;
    for (RvRsCorridorPoint* point : chainPoints) delete point;
    return segments;
  }
  void expectChain(const std::vector<ChainSegment>& got, const std::vector<ChainSegment>& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].start.x, expected[i].start.x, 1e-12) << i;
      EXPECT_NEAR(got[i].start.y, expected[i].start.y, 1e-12) << i;
      EXPECT_NEAR(got[i].end.x, expected[i].end.x, 1e-12) << i;
      EXPECT_NEAR(got[i].end.y, expected[i].end.y, 1e-12) << i;
    }
  }
  double tolerance = 0.0;
  int sharedEnds = 0;
};

TEST_F(RedSectionLinkChain, LinksMeetingAtAPointShareItsCopy) {
  const auto chain = chainOf({{1, 4, 0, nullptr}, {2, 0, 1, nullptr}, {3, -3, 0, nullptr}},
                             {{1, 1, 2, u"Верх"}, {2, 2, 3, u"Верх"}}, 1);
  // Drawn right to left, the chain runs left to right.
  expectChain(chain, {{{-3, 0}, {0, 1}}, {{0, 1}, {4, 0}}});
  EXPECT_EQ(sharedEnds, 1);
}

TEST_F(RedSectionLinkChain, CollinearLinksFromOnePoint) {
  struct Case {
    double secondLength;
    std::vector<ChainSegment> expected;
  };
  const Case cases[] = {{5.0, {{{0, 0}, {5, 0}}}}, {8.0, {{{0, 0}, {5, 0}}, {{5, 0}, {8, 0}}}}};
  for (const Case& c : cases) {
    for (int upper : {1, 0}) {
      const auto chain = chainOf({{1, 0, 0, nullptr}, {2, 5, 0, nullptr}, {3, c.secondLength, 0, nullptr}},
                                 {{1, 1, 2, u"Верх"}, {2, 1, 3, u"Верх"}}, upper);
      expectChain(chain, c.expected);
    }
  }
}

TEST_F(RedSectionLinkChain, AHigherLinkInsideALowerOneCutsItForTheUpperEnvelope) {
  const std::vector<TablePoint> points = {
      {1, 0, 0, nullptr}, {2, 10, 0, nullptr}, {3, 3, 1, nullptr}, {4, 6, 1, nullptr}};
  const std::vector<TableLink> links = {{1, 1, 2, u"Верх"}, {2, 3, 4, u"Верх"}};
  // P ends at N's start and its remainder runs on from N's end; at both steps the lower end then backs
  // off by the tolerance along its own link.
  const double t = tolerance;
  expectChain(chainOf(points, links, 1), {{{0, 0}, {3 - t, 0}}, {{3, 1}, {6, 1}}, {{6 + t, 0}, {10, 0}}});
  // The lower envelope keeps the lower link and hides the higher one under it.
  expectChain(chainOf(points, links, 0), {{{0, 0}, {10, 0}}});
}

TEST_F(RedSectionLinkChain, AKerbBecomesAStepBackedOffByTheTolerance) {
  const std::vector<TablePoint> points = {
      {1, 0, 0, nullptr}, {2, 2, 0, nullptr}, {3, 2, 0.15, nullptr}, {4, 4, 0.15, nullptr}};
  const std::vector<TableLink> links = {{1, 1, 2, u"Верх"}, {2, 2, 3, u"Верх"}, {3, 3, 4, u"Верх"}};
  const double t = tolerance;
  // Upper: the lower end of the step moves back along its link.
  expectChain(chainOf(points, links, 1), {{{0, 0}, {2 - t, 0}}, {{2, 0.15}, {4, 0.15}}});
  // Lower: the higher end moves forward along its link.
  expectChain(chainOf(points, links, 0), {{{0, 0}, {2, 0}}, {{2 + t, 0.15}, {4, 0.15}}});
}

TEST_F(RedSectionLinkChain, CrossingLinksAreTrimmedSoThatTheyNoLongerOverlap) {
  // A falling link and a rising one starting under it: the rising one gives way up to the falling
  // one's end.
  const auto chain = chainOf({{1, 0, 2, nullptr}, {2, 4, 0, nullptr}, {3, 1, 0.5, nullptr}, {4, 5, 2.5, nullptr}},
                             {{1, 1, 2, u"Верх"}, {2, 3, 4, u"Верх"}}, 1);
  ASSERT_FALSE(chain.empty());
  // Left to right, no overlap: every link starts where the one before it ends or further right.
  for (size_t i = 1; i < chain.size(); ++i) EXPECT_GE(chain[i].start.x, chain[i - 1].end.x - 1e-12);
  EXPECT_NEAR(chain.front().start.x, 0.0, 1e-12);
  EXPECT_NEAR(chain.front().start.y, 2.0, 1e-12);
  EXPECT_NEAR(chain.back().end.x, 5.0, 1e-12);
  EXPECT_NEAR(chain.back().end.y, 2.5, 1e-12);
}

TEST_F(RedSectionLinkChain, ATangleOfOverlappingLinksEndsLeftToRight) {
  // Forty links criss-crossing over the same stretch, from a fixed pseudo-random sequence.
  std::vector<TablePoint> points;
  std::vector<TableLink> links;
  unsigned int state = 12345u;
  const auto next = [&] {
    state = state * 1103515245u + 12345u;
    return static_cast<double>((state >> 8) % 1000) / 100.0;
  };
  for (int i = 0; i < 40; ++i) {
    points.push_back({2 * i + 1, next(), next() - 5.0, nullptr});
    points.push_back({2 * i + 2, next(), next() - 5.0, nullptr});
    links.push_back({i + 1, 2 * i + 1, 2 * i + 2, u"Верх"});
  }
  for (int upper : {1, 0}) {
    const auto chain = chainOf(points, links, upper);
    ASSERT_FALSE(chain.empty()) << upper;
    for (const ChainSegment& link : chain) EXPECT_LE(link.start.x, link.end.x) << upper;
  }
}

TEST_F(RedSectionLinkChain, NoLinkOfTheCodeGivesAnEmptyChain) {
  const auto chain = chainOf({{1, 0, 0, nullptr}, {2, 1, 0, nullptr}}, {{1, 1, 2, u"Низ"}}, 1);
  EXPECT_TRUE(chain.empty());
}

TEST_F(RedSectionLinkChain, PointsBesideTheChainAreCutToASide) {
  table->points = {{1, -2, 0, nullptr}, {2, 2, 0, nullptr}, {3, -5, -1, u"Край"}, {4, 0, 0, u"Край"},
                   {5, 6, -1, u"Край"}, {6, 0, 0, nullptr}, {7, 3, 0, nullptr}};
  table->links = {{1, 1, 6, u"Верх"}, {2, 6, 2, u"Верх"}, {3, 2, 7, u"Верх"}};
  build();
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
  struct Case {
    RvCrSelectedCode::SideType side;
    std::vector<double> points;  // offsets of the points kept
    std::vector<double> starts;  // start offsets of the chain links kept (a link ending at 0 is kept
                                 // on the right, one starting at 0 on the left)
  };
  const Case cases[] = {{RvCrSelectedCode::kBothSides, {-5, 6}, {-2, 0, 2}},
                        {RvCrSelectedCode::kLeftSide, {-5}, {-2, 0}},
                        {RvCrSelectedCode::kRightSide, {6}, {-2, 0, 2}}};
  for (const Case& c : cases) {
    AcArray<RvRsCorridorPoint*> points, newPoints;
    AcArray<RvRsCorridorLink*> links;
    AcArray<CString> pointCodes, linkCodes;
    pointCodes.append(u"Край");
    linkCodes.append(u"Верх");
    section->getSortedPointsByPointAndLinkCodes(pointCodes, linkCodes, points, links, newPoints, 1, c.side);
    std::vector<double> kept, starts;
    for (const RvRsCorridorPoint* p : points) {
      kept.push_back(p->offset());
      // Every point listed is one of the new points the caller owns.
      EXPECT_GE(newPoints.find(const_cast<RvRsCorridorPoint*>(p)), 0);
    }
    for (const RvRsCorridorLink* l : links) starts.push_back(l->startPoint()->offset());
    EXPECT_EQ(kept, c.points) << static_cast<int>(c.side);
    EXPECT_EQ(starts, c.starts) << static_cast<int>(c.side);
    for (RvRsCorridorLink* l : links) delete l;
    for (RvRsCorridorPoint* p : newPoints) delete p;
  }
}

// The design section's protected steps, reached for a test.
class RedChainProbe : public RvDbRedSection {
public:
  using RvDbRedSection::isPointUnique;
};

TEST_F(RedSectionLinkChain, UniquenessCountsTheEndsThatAreThePoint) {
  table->points = {{1, 0, 0, nullptr}, {2, 1, 0, nullptr}, {3, 2, 0, nullptr}};
  table->links = {{1, 1, 2, u"Верх"}, {2, 2, 3, u"Верх"}};
  build();
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
  AcArray<RvRsCorridorLink*> links;
  section->appliedAssembly().getLinks(links);
  ASSERT_EQ(links.length(), 2);
  const RedChainProbe probe;
  EXPECT_EQ(probe.isPointUnique(links[0]->startPoint(), links), 1);
  EXPECT_EQ(probe.isPointUnique(links[0]->endPoint(), links), 0);
  RvRsCorridorPoint stranger;
  EXPECT_EQ(probe.isPointUnique(&stranger, links), 1);
}

}  // namespace
