// The geological section computed from its boreholes (nodes, lines, polygons, strata, borders) and what
// it answers about itself: closest nodes and lines, elements at points, ranges, written-back positions.
#include <algorithm>
#include <cmath>
#include <utility>

#include "GeologySectionFixture.h"
#include "RvDb3dPolyline.h"
#include "RvDbGeologyExtendedData.h"
#include "RvDbGeologySectionStyle.h"
#include "RvDbTreeNode.h"
#include "RvStDrawingStorage.h"
#include "RvGoObjectManager.h"
#include "rvdbundo.h"
#include "rvmessagebox.h"
#include "rvobServices.h"

namespace {

using rvgotest::ComputedSectionTest;

class GeologySectionAnalysisTest : public ComputedSectionTest {
protected:
  AcDbObjectPointer<RvDbGeologySection> open(AcDb::OpenMode mode = AcDb::kForRead) {
    return AcDbObjectPointer<RvDbGeologySection>(sectionId, mode);
  }
  // The stratum of set 0 whose element is the one given; null when none.
  static const RvRsGeologySectionStratum* stratumOf(const RvDbGeologySection& section, const AcDbObjectId& element) {
    for (int i = 0; i < section.stratumCount(RvGo::kSectionDrawMode0); ++i) {
      const RvRsGeologySectionStratum* stratum = section.stratumAt(i, RvGo::kSectionDrawMode0);
      if (stratum->elementId() == element) return stratum;
    }
    return nullptr;
  }
  const RvRsGeologySectionBorder* onlyBorder(const RvDbGeologySection& section, const AcDbObjectId& element) {
    const RvRsGeologySectionStratum* stratum = stratumOf(section, element);
    if (stratum == nullptr || stratum->borderCount() != 1) return nullptr;
    return section.borderAtNumber(stratum->borderNumberAt(0), RvGo::kSectionDrawMode0);
  }
  // The distinct node positions of a border.
  static std::vector<AcGePoint2d> corners(const RvDbGeologySection& section, const RvRsGeologySectionBorder& border) {
    std::vector<AcGePoint2d> points;
    for (int i = 0; i < border.pointCount(); ++i) {
      const AcGePoint2d p = section.pointAtNumber(border.pointNumberAt(i), RvGo::kSectionDrawMode0)->position();
      bool known = false;
      for (const AcGePoint2d& q : points) known = known || q.isEqualTo(p);
      if (!known) points.push_back(p);
    }
    return points;
  }
};

// Two boreholes 100 apart with the same layers under flat ground: each element is one quadrilateral,
// 100 wide and as thick as its layer; the top border is the ground between the boreholes.
TEST_F(GeologySectionAnalysisTest, SameLayersGiveOneQuadrilateralPerElement) {
  const AcDbObjectId a = borehole(u"1", 0, 100, {{e1, 2.0}, {e2, 3.0}});
  const AcDbObjectId b = borehole(u"2", 100, 100, {{e1, 2.0}, {e2, 3.0}});
  ASSERT_TRUE(compute({a, b}));
  auto section = open();
  EXPECT_TRUE(section->isCorrect());
  EXPECT_EQ(section->stratumCount(RvGo::kSectionDrawMode0), 2);
  const struct {
    AcDbObjectId element;
    double area;
  } cases[] = {{e1, 200.0}, {e2, 300.0}};
  for (const auto& c : cases) {
    const RvRsGeologySectionBorder* border = onlyBorder(*section, c.element);
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(corners(*section, *border).size(), 4u);
    EXPECT_NEAR(std::fabs(borderArea(*section, *border)), c.area, 1e-9);
  }
  // Border numbers run 1, 2 in polygon order.
  EXPECT_EQ(section->borderAt(0, RvGo::kSectionDrawMode0)->number(), 1);
  EXPECT_EQ(section->borderAt(1, RvGo::kSectionDrawMode0)->number(), 2);
  const AcGePoint2dArray top = section->tables().surfaceBorder;
  ASSERT_EQ(top.length(), 2);
  EXPECT_TRUE(top[0].isEqualTo(AcGePoint2d(0, 100)));
  EXPECT_TRUE(top[1].isEqualTo(AcGePoint2d(100, 100)));
  // Every node stands at its number's position and the borehole nodes name their boreholes.
  for (int i = 0; i < section->pointCount(RvGo::kSectionDrawMode0); ++i) {
    const RvRsGeologySectionPoint* node = section->pointAt(i, RvGo::kSectionDrawMode0);
    EXPECT_EQ(node->number(), i);
    if (node->type() == RvRsGeologySectionPoint::kOnBorehole) {
      EXPECT_EQ(node->boreholeId(), node->station() < 50 ? a : b);
    }
  }
}

// An element the second borehole lacks ends in a wedge whose tip lies halfway between the boreholes.
TEST_F(GeologySectionAnalysisTest, AnElementOneBoreholeLacksEndsInAWedgeHalfway) {
  const AcDbObjectId a = borehole(u"1", 0, 100, {{e1, 2.0}, {e2, 3.0}});
  const AcDbObjectId b = borehole(u"2", 100, 100, {{e2, 5.0}});
  ASSERT_TRUE(compute({a, b}));
  auto section = open();
  const RvRsGeologySectionBorder* wedge = onlyBorder(*section, e1);
  ASSERT_NE(wedge, nullptr);
  const std::vector<AcGePoint2d> tips = corners(*section, *wedge);
  ASSERT_EQ(tips.size(), 3u);
  double farthest = 0.0;
  for (const AcGePoint2d& p : tips) farthest = std::max(farthest, p.x);
  EXPECT_NEAR(farthest, 50.0, 1e-9);
  // Base 2 at the first borehole, tip at 50: a triangle of area 50.
  EXPECT_NEAR(std::fabs(borderArea(*section, *wedge)), 50.0, 1e-9);
}

// The contact code of a borehole node gives its element numbers: 2003 the second above the third,
// 2000 the second above nothing.
TEST_F(GeologySectionAnalysisTest, ContactCodesGiveTheElementsAboveAndBelow) {
  const AcDbObjectId a = borehole(u"1", 0, 100, {{e1, 2.0}, {e2, 3.0}, {e3, 1.0}});
  const AcDbObjectId b = borehole(u"2", 100, 100, {{e1, 2.0}, {e2, 3.0}});
  ASSERT_TRUE(compute({a, b}));
  auto section = open();
  const auto& adjectives = section->tables().adjectives;
  bool saw2003 = false, saw2000 = false;
  for (int k = 0; k < adjectives.length(); ++k) {
    const RvRsGeologySectionPoint* node = section->pointAt(k, RvGo::kSectionDrawMode0);
    if (adjectives[k].contactElements == 2003) {
      saw2003 = true;
      EXPECT_EQ(node->topElementNumber(), 1);
      EXPECT_EQ(node->bottomElementNumber(), 2);
      EXPECT_EQ(node->boreholeId(), a);
    }
    if (adjectives[k].contactElements == 2000) {
      saw2000 = true;
      EXPECT_EQ(node->topElementNumber(), 1);
      EXPECT_EQ(node->bottomElementNumber(), -1);
      EXPECT_EQ(node->boreholeId(), b);
    }
  }
  EXPECT_TRUE(saw2003);
  EXPECT_TRUE(saw2000);
}

// A borehole without layers: the lithology message once, and the section keeps what it had.
TEST_F(GeologySectionAnalysisTest, ABoreholeWithoutLayersIsReportedOnceAndChangesNothing) {
  const AcDbObjectId a = borehole(u"1", 0, 100, {{e1, 2.0}, {e2, 3.0}});
  const AcDbObjectId b = borehole(u"2", 100, 100, {{e1, 2.0}, {e2, 3.0}});
  ASSERT_TRUE(compute({a, b}));
  const AcDbObjectId empty = borehole(u"3", 50, 100, {});
  {
    AcDbObjectPointer<RvDbGeologyExtendedData> data(dataId, AcDb::kForWrite);
    data->boreholeAppend(empty);
  }
  rvMessageBoxes::clearRecords();
  auto section = open(AcDb::kForWrite);
  const int nodes = section->pointCount(RvGo::kSectionDrawMode0);
  const AcGePoint2d first = section->pointAt(0, RvGo::kSectionDrawMode0)->position();
  EXPECT_FALSE(section->analysis(true));
  const auto shown = rvMessageBoxes::records();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, u"Не возможно произвести рассчет. В одной из выработок отсутствует литология.");
  EXPECT_EQ(shown[0].type & MB_ICONEXCLAMATION, static_cast<UINT>(MB_ICONEXCLAMATION));
  EXPECT_EQ(section->pointCount(RvGo::kSectionDrawMode0), nodes);
  EXPECT_TRUE(section->pointAt(0, RvGo::kSectionDrawMode0)->position().isEqualTo(first));
  EXPECT_TRUE(section->isCorrect());
}

// A borehole of the data object that the site does not list is left out alone: the boreholes after it
// still make the section.
TEST_F(GeologySectionAnalysisTest, ABoreholeTheSiteLacksIsLeftOutAlone) {
  const AcDbObjectId a = borehole(u"1", 0, 100, {{e1, 2.0}, {e2, 3.0}});
  const AcDbObjectId stray = borehole(u"2", 50, 100, {{e1, 2.0}, {e2, 3.0}});
  const AcDbObjectId c = borehole(u"3", 100, 100, {{e1, 2.0}, {e2, 3.0}});
  {
    AcDbObjectPointer<RvDbGeologySite> s(site, AcDb::kForWrite);
    s->boreholeRemove(stray);
  }
  ASSERT_TRUE(compute({a, stray, c}));
  auto section = open();
  bool onFirst = false, onLast = false;
  for (int i = 0; i < section->pointCount(RvGo::kSectionDrawMode0); ++i) {
    const AcDbObjectId id = section->pointAt(i, RvGo::kSectionDrawMode0)->boreholeId();
    EXPECT_NE(id, stray);
    onFirst = onFirst || id == a;
    onLast = onLast || id == c;
  }
  EXPECT_TRUE(onFirst);
  EXPECT_TRUE(onLast);
  EXPECT_NEAR(std::fabs(borderArea(*section, *onlyBorder(*section, e2))), 300.0, 1e-9);
}

// A polygon construction that cannot finish (here: no data object) keeps the strata and borders and
// leaves the section marked incorrect.
TEST_F(GeologySectionAnalysisTest, AFailedConstructionKeepsStrataAndBorders) {
  const AcDbObjectId a = borehole(u"1", 0, 100, {{e1, 2.0}, {e2, 3.0}});
  const AcDbObjectId b = borehole(u"2", 100, 100, {{e1, 2.0}, {e2, 3.0}});
  ASSERT_TRUE(compute({a, b}));
  auto section = open(AcDb::kForWrite);
  section->setGeologyExtendedDataId(AcDbObjectId::kNull);
  EXPECT_FALSE(section->createPolygon());
  EXPECT_FALSE(section->isCorrect());
  EXPECT_EQ(section->stratumCount(RvGo::kSectionDrawMode0), 2);
  EXPECT_EQ(section->borderCount(RvGo::kSectionDrawMode0), 2);
  EXPECT_FALSE(section->analysis(true));
}

// The element and its borders at a point of the section.
TEST_F(GeologySectionAnalysisTest, ElementAndBordersAtAPoint) {
  const AcDbObjectId a = borehole(u"1", 0, 100, {{e1, 2.0}, {e2, 3.0}});
  const AcDbObjectId b = borehole(u"2", 100, 100, {{e1, 2.0}, {e2, 3.0}});
  ASSERT_TRUE(compute({a, b}));
  auto section = open();
  EXPECT_EQ(section->getElementByPoint(AcGePoint2d(50, 99)), e1);
  EXPECT_EQ(section->getElementByPoint(AcGePoint2d(50, 96)), e2);
  EXPECT_TRUE(section->getElementByPoint(AcGePoint2d(50, 50)).isNull());
  AcDbVoidPtrArray polylines;
  ASSERT_TRUE(section->getClosestElementBoreder(50, 99, polylines, true));
  ASSERT_EQ(polylines.length(), 1);
  std::unique_ptr<RvDb3dPolyline> polyline(static_cast<RvDb3dPolyline*>(polylines[0]));
  EXPECT_GE(polyline->numVerts(), 4);
  // The element's fragment touches the borehole columns: refused without the flag.
  AcDbVoidPtrArray none;
  EXPECT_FALSE(section->getClosestElementBoreder(50, 99, none, false));
  EXPECT_EQ(none.length(), 0);
}

// ---- queries on hand-built nodes ----

class GeologySectionQueryTest : public rvgotest::GeologyDrawingTest {
protected:
  void addNode(RvDbGeologySection& section, const AcGePoint2d& at) {
    auto* node = new RvRsGeologySectionPoint(&section, RvGo::kSectionDrawMode0);
    node->setNumber(section.pointCount(RvGo::kSectionDrawMode0));
    node->setPosition(at);
    section.pointAppend(node, RvGo::kSectionDrawMode0);
  }
};

// View ranges: bottoms and tops widened to multiples of 5.
TEST_F(GeologySectionQueryTest, ViewRangeWidensToMultiplesOfFive) {
  const struct {
    double bottom, top, viewBottom, viewTop;
  } cases[] = {{12.3, 12.3, 5.0, 20.0}, {-12.3, 10.0, -20.0, 20.0}, {10.0, 10.0, 5.0, 20.0}, {-3.0, -1.0, -10.0, 10.0}};
  for (const auto& c : cases) {
    RvDbGeologySection section;
    addNode(section, AcGePoint2d(0, c.top));
    RvDbGeologySection::Tables tables;
    tables.surfaceBorder.append(AcGePoint2d(0, c.top));
    tables.bottomBorder.append(AcGePoint2d(0, c.bottom + 1));
    tables.bottomBorder.append(AcGePoint2d(kRvGoNoValue, kRvGoNoValue));
    tables.bottomBorder.append(AcGePoint2d(5, c.bottom));
    section.setTables(tables);
    double start = 0, end = 0, bottom = 0, top = 0;
    section.getBoundaries(start, end, bottom, top);
    EXPECT_EQ(start, -30.0);
    EXPECT_EQ(end, 30.0);
    EXPECT_DOUBLE_EQ(bottom, c.bottom);
    section.getBoundariesView(start, end, bottom, top);
    EXPECT_DOUBLE_EQ(bottom, c.viewBottom) << c.bottom;
    EXPECT_DOUBLE_EQ(top, c.viewTop) << c.top;
  }
  RvDbGeologySection empty;
  double start = 0, end = 0, bottom = 1, top = 1;
  empty.getBoundariesView(start, end, bottom, top);
  EXPECT_EQ(bottom, 0.0);
  EXPECT_EQ(top, 20.0);
}

// Written-back positions: the described nodes stay, later ones follow the list, too few are refused.
TEST_F(GeologySectionQueryTest, SyncPointKeepsTheDescribedNodes) {
  RvDbGeologySection section;
  for (int i = 0; i < 4; ++i) {
    addNode(section, AcGePoint2d(i, i));
    section.pointAt(i, RvGo::kSectionDrawMode0)->borderAppend(1);
  }
  RvDbGeologySection::Tables tables;
  tables.adjectives.setLogicalLength(2);
  section.setTables(tables);
  auto* border = new RvRsGeologySectionBorder(&section, RvGo::kSectionDrawMode0);
  border->setNumber(1);
  for (int i = 0; i < 4; ++i) border->pointAppend(i);
  section.borderAppend(border, RvGo::kSectionDrawMode0);

  AcGePoint2dArray one;
  one.append(AcGePoint2d(9, 9));
  EXPECT_FALSE(section.syncPoint(one));
  EXPECT_EQ(section.pointCount(RvGo::kSectionDrawMode0), 4);

  AcGePoint2dArray two;
  two.append(AcGePoint2d(7, 7));
  two.append(AcGePoint2d(8, 8));
  ASSERT_TRUE(section.syncPoint(two));
  EXPECT_EQ(section.pointCount(RvGo::kSectionDrawMode0), 2);
  EXPECT_TRUE(section.pointAt(1, RvGo::kSectionDrawMode0)->position().isEqualTo(AcGePoint2d(1, 1)));
  EXPECT_EQ(border->pointCount(), 2);

  AcGePoint2dArray three = two;
  three.append(AcGePoint2d(5, 6));
  ASSERT_TRUE(section.syncPoint(three));
  const RvRsGeologySectionPoint* added = section.pointAt(2, RvGo::kSectionDrawMode0);
  EXPECT_EQ(added->number(), 2);
  EXPECT_EQ(added->type(), RvRsGeologySectionPoint::kFree);
  EXPECT_TRUE(added->position().isEqualTo(AcGePoint2d(5, 6)));
}

// The closest node lies strictly within the distance, except a single node, which is the answer however
// far it lies; 0 means 1e10.
TEST_F(GeologySectionQueryTest, ClosestNodeHonoursTheDistance) {
  RvDbGeologySection section;
  EXPECT_EQ(section.findClosestNode(0, 0, 1.0), nullptr);
  addNode(section, AcGePoint2d(100, 0));
  EXPECT_EQ(section.findClosestNode(0, 0, 1.0), section.pointAt(0, RvGo::kSectionDrawMode0));
  EXPECT_EQ(section.findClosestNode(0, 0, 0.0), section.pointAt(0, RvGo::kSectionDrawMode0));
  EXPECT_EQ(section.findClosestNode(1e12, 0, 0.0), section.pointAt(0, RvGo::kSectionDrawMode0));
  addNode(section, AcGePoint2d(1, 0));
  EXPECT_EQ(section.findClosestNode(0, 0, 2.0), section.pointAt(1, RvGo::kSectionDrawMode0));
  EXPECT_EQ(section.findClosestNode(0, 0, 1.0), nullptr);
}

// A section that asks its own erase while the host reads its earlier state back during an undo.
class GoUndoErasingSection : public RvDbGeologySection {
public:
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    const Acad::ErrorStatus es = RvDbGeologySection::dwgInFields(filer);
    if (filer->filerType() == AcDb::kUndoFiler && isUndoing()) {
      undoingSeen = true;
      eraseDuringUndo = subErase(true);
    }
    return es;
  }
  bool undoingSeen = false;
  Acad::ErrorStatus eraseDuringUndo = Acad::eInvalidInput;
};

// Erasing asks the erase switch (or a parent for erase) first: refused outside an undo with status 1, and
// during an undo answered eOk whether erasing is allowed (the styled erase then runs, itself leaving an
// undo alone) or not.
TEST_F(GeologySectionQueryTest, EraseAsksTheSwitchBeforeTheUndo) {
  const bool was = rvobIsEraseEnabled();
  for (const bool enabled : {false, true}) {
    SCOPED_TRACE(enabled);
    rvobSetEraseEnabled(enabled);
    auto* made = new GoUndoErasingSection;
    AcDbObjectId id;
    ASSERT_EQ(db.addAcDbObject(id, made), Acad::eOk);
    made->close();
    AcDbObject* opened = nullptr;
    ASSERT_EQ(acdbOpenObject(opened, id, AcDb::kForWrite), Acad::eOk);
    auto* section = static_cast<GoUndoErasingSection*>(opened);
    EXPECT_EQ(static_cast<int>(section->subErase(true)), enabled ? 0 : 1);
    section->setAutoCorrelationMode(1);
    ASSERT_EQ(rvdbUndoWriteOpen(section), Acad::eOk);
    ASSERT_EQ(acdbOpenObject(opened, id, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(section->undoingSeen);
    EXPECT_EQ(section->eraseDuringUndo, Acad::eOk);
    EXPECT_FALSE(section->isErased());
    section->close();
  }
  rvobSetEraseEnabled(was);
}

// Boundary lines: the closest within the distance, those at a node appended without emptying the list.
TEST_F(GeologySectionQueryTest, BoundaryLinesNearAPointAndAtANode) {
  RvDbGeologySection section;
  addNode(section, AcGePoint2d(0, 0));
  addNode(section, AcGePoint2d(10, 0));
  addNode(section, AcGePoint2d(10, 10));
  AcGeIntArray starts, ends;
  starts.append(-1);
  ends.append(2);
  starts.append(2);
  ends.append(3);
  section.setLines(starts, ends, RvGo::kSectionDrawMode0);
  int index = -1;
  AcGePoint2d closest;
  ASSERT_TRUE(section.findClosestBoundaryLine(9, 5, index, closest, nullptr, 5.0));
  EXPECT_EQ(index, 1);
  EXPECT_TRUE(closest.isEqualTo(AcGePoint2d(10, 5)));
  EXPECT_FALSE(section.findClosestPoint(5, 8, closest, 2.0));
  ASSERT_TRUE(section.findClosestPoint(5, 1, closest, 2.0));
  EXPECT_TRUE(closest.isEqualTo(AcGePoint2d(5, 0)));
  AcGeIntArray lines;
  EXPECT_EQ(section.boundaryLineByNode(AcGePoint2d(10, 0), lines), 1);
  section.boundaryLineByNode(AcGePoint2d(10, 0), lines);
  ASSERT_EQ(lines.length(), 4);
  EXPECT_EQ(lines[0], 0);
  EXPECT_EQ(lines[1], 1);
  EXPECT_EQ(lines[3], 1);
}

// A change of the section style reaches the sections of that style through the object manager: they
// are extended by its widths beyond the outer boreholes; a section of another style is left as it is.
TEST_F(GeologySectionAnalysisTest, TheStyleUpdateExtendsTheSectionsOfThatStyle) {
  const AcDbObjectId a = borehole(u"1", 0, 100, {{e1, 2.0}, {e2, 3.0}});
  const AcDbObjectId b = borehole(u"2", 100, 100, {{e1, 2.0}, {e2, 3.0}});
  ASSERT_TRUE(compute({a, b}));
  {
    AcDbObjectPointer<RvDbGeologySectionStyle> style(sectionStyleId, AcDb::kForWrite);
    style->setExtrapolateLeftSide(true);
    style->setExtrapolateRightSide(true);
    style->setSectionLeftSideWidth(10.0);
    style->setSectionRightSideWidth(20.0);
  }
  const auto stations = [&] {
    auto section = open();
    double low = 1e300, high = -1e300;
    for (int i = 0; i < section->pointCount(RvGo::kSectionDrawMode0); ++i) {
      low = std::min(low, section->pointAt(i, RvGo::kSectionDrawMode0)->position().x);
      high = std::max(high, section->pointAt(i, RvGo::kSectionDrawMode0)->position().x);
    }
    return std::make_pair(low, high);
  };
  // The object manager finds sections through the sites entered under the geology root.
  const RvGoObjectManager objects;
  rvstCheckDrawingStorage(&db);
  ASSERT_NE(objects.createDatabase(&db), 0);
  {
    AcDbObjectPointer<RvDbTreeNode> root(objects.root(&db), AcDb::kForWrite);
    ASSERT_EQ(root.openStatus(), Acad::eOk);
    root->setAtReference(u"Площадка", site);
  }
  const auto before = stations();
  objects.updateSections(AcDbObjectId::kNull, &db);
  EXPECT_EQ(stations(), before);
  objects.updateSections(sectionStyleId, &db);
  const auto after = stations();
  EXPECT_NEAR(after.first, -10.0, 1e-9);
  EXPECT_NEAR(after.second, 120.0, 1e-9);
  auto section = open();
  EXPECT_TRUE(section->isCorrect());
}

// Extrapolation answers true even when the numerics refuse (too few nodes), and then leaves the nodes
// where they are.
TEST_F(GeologySectionQueryTest, ExtrapolationAnswersTrueAlsoWhenTheNumericsRefuse) {
  RvDbGeologySection section;
  EXPECT_TRUE(section.updateSectionByStyle());
  EXPECT_EQ(section.pointCount(RvGo::kSectionDrawMode0), 0);
  addNode(section, AcGePoint2d(3, 4));
  EXPECT_TRUE(section.updateSectionByStyle());
  ASSERT_EQ(section.pointCount(RvGo::kSectionDrawMode0), 1);
  EXPECT_TRUE(section.pointAt(0, RvGo::kSectionDrawMode0)->position().isEqualTo(AcGePoint2d(3, 4)));
}

// The correlation list, the data link and the class identity.
TEST_F(GeologySectionQueryTest, CorrelationListDataLinkAndIdentity) {
  RvDbGeologySection section;
  section.correlationElementAppend(3);
  section.correlationElementAppend(5);
  section.correlationElementRemoveAt(0);
  section.correlationElementRemoveAt(9);
  ASSERT_EQ(section.correlationElementCount(), 1);
  EXPECT_EQ(section.correlationElementAt(0), 5);
  section.correlationElementRemoveAll();
  EXPECT_EQ(section.correlationElementCount(), 0);
  section.setAutoCorrelationMode(0);
  EXPECT_EQ(section.autoCorrelationMode(), 0);
  EXPECT_TRUE(section.analysisAlternative());
  CLSID id{};
  ASSERT_EQ(section.subGetClassID(&id), Acad::eOk);
  EXPECT_EQ(id.Data1, 0x32D06C5Fu);
  EXPECT_EQ(id.Data4[7], 0x43);
  EXPECT_EQ(section.subGetClassID(nullptr), Acad::eInvalidInput);
  EXPECT_EQ(section.extendedData(), nullptr);
  EXPECT_EQ(section.style(), nullptr);
  AcGePoint2dArray border;
  border.append(AcGePoint2d(1, 1));
  EXPECT_EQ(section.getSectionSurfaceBorder(border), 1);
  EXPECT_EQ(border.length(), 1);
}

TEST_F(ComputedSectionTest, LinkingTheDataNamesTheSectionInIt) {
  AcDbObjectPointer<RvDbGeologyExtendedData> data(dataId, AcDb::kForRead);
  EXPECT_EQ(data->sectionId(), sectionId);
}

}  // namespace
