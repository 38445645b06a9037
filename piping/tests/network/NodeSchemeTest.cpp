// Node schemes: the block drawn at the vertex, scaled to the well and turned along the main way, its
// polylines at the network's line width and its texts left out (in the picture too), explode, the
// vertex drawing its scheme, and the scheme's record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../PipingTestSupport.h"
#include "RvDbNodeScheme.h"
#include "RvDbShaft.h"
#include "dbents.h"
#include "dbpl.h"
#include "dbsymtb.h"
#include "girecord.h"
#include "gisvg.h"
#include "rvobServices.h"

namespace {

using rvnttest::addVertices;
using rvnttest::readRecord;
using rvnttest::recordBytes;

class NodeScheme : public rvnttest::PipingDrawingTest {
protected:
  void SetUp() override {
    PipingDrawingTest::SetUp();
    ASSERT_EQ(rvobGetOutputScale(&db), 1.0);
    // 2 wide: a polyline from (-1, 0) to (1, 0), a cross line and a note within them.
    auto* wide = new AcDbPolyline;
    wide->addVertexAt(0, AcGePoint2d(-1, 0));
    wide->addVertexAt(1, AcGePoint2d(1, 0));
    addBlock(u"УЗЕЛ", {wide, new AcDbLine(AcGePoint3d(0, -0.5, 0), AcGePoint3d(0, 0.5, 0)),
                       new AcDbText(AcGePoint3d(0, 0.1, 0), u"Т", AcDbObjectId::kNull, 0.2, 0)});
    // No width: a vertical line only.
    addBlock(u"ВЕРТИКАЛЬ", {new AcDbLine(AcGePoint3d(0, -1, 0), AcGePoint3d(0, 1, 0))});
    addVertices(net, {{0, 0}, {10, 0}, {20, 0}});
    well = net.addShaft(1, RvDbVertex::kShaft);
    ASSERT_NE(well, nullptr);
    ASSERT_EQ(well->drawShaftDiameter(), 1.0);
    scheme = well->nodeScheme();
    scheme->setScheme(u"У1");
    scheme->setBlockName(u"УЗЕЛ");
    scheme->setVectorMainWay(AcGeVector2d(0, 2));
  }

  void addBlock(const CString& name, const std::vector<AcDbEntity*>& entities) {
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* block = new AcDbBlockTableRecord;
    block->setName(name);
    AcDbObjectId id;
    ASSERT_EQ(table->add(id, block), Acad::eOk);
    for (AcDbEntity* entity : entities) {
      ASSERT_EQ(block->appendAcDbEntity(entity), Acad::eOk);
      entity->close();
    }
    block->close();
    table->close();
  }

  RvDbNet net;
  RvDbShaft* well = nullptr;
  RvDbNodeScheme* scheme = nullptr;
};

const RvGiPrimitive* widestPolyline(const RvGiDisplayList& list) {
  const RvGiPrimitive* widest = nullptr;
  for (const RvGiPrimitive& prim : list.primitives())
    if (prim.kind == RvGiPrimitive::kPolyline && (widest == nullptr || prim.width > widest->width)) widest = &prim;
  return widest;
}

bool anyText(const RvGiDisplayList& list) {
  for (const RvGiPrimitive& prim : list.primitives())
    if (prim.kind == RvGiPrimitive::kText) return true;
  return false;
}

// The stroke widths the picture gives its shapes, in the order drawn.
std::vector<double> strokeWidths(const std::string& svg) {
  std::vector<double> widths;
  const std::string key = "stroke-width=\"";
  for (size_t at = svg.find(key); at != std::string::npos; at = svg.find(key, at + 1))
    widths.push_back(std::stod(svg.substr(at + key.size())));
  return widths;
}

// A block 2 wide at a well drawn 1 wide is drawn at half its size, turned by the main way (90 degrees),
// its polyline at the network's line width, its note left out.
TEST_F(NodeScheme, TheBlockIsScaledToTheWellAndTurnedAlongTheMainWay) {
  EXPECT_DOUBLE_EQ(scheme->blockScale(), 0.5);
  net.setPipeLineWidth(0.4);
  net.setLinetypeScale(2.5);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  ASSERT_TRUE(scheme->draw2d(context.worldDraw()));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_FALSE(anyText(list));
  const RvGiPrimitive* wide = widestPolyline(list);
  ASSERT_NE(wide, nullptr);
  EXPECT_DOUBLE_EQ(wide->width, 0.4 * 2.5);
  ASSERT_EQ(wide->points.size(), 2u);
  EXPECT_NEAR(wide->points[0].x, 10.0, 1e-12);
  EXPECT_NEAR(wide->points[0].y, -0.5, 1e-12);
  EXPECT_NEAR(wide->points[1].y, 0.5, 1e-12);
  AcGePoint3d low, high;
  ASSERT_TRUE(list.extents(low, high));
  EXPECT_NEAR(low.x, 9.75, 1e-12);
  EXPECT_NEAR(high.x, 10.25, 1e-12);
  // The picture shows no note and draws the polyline wider than the line.
  const std::string svg = rvgiToSvg(list);
  EXPECT_EQ(svg.find("<text"), std::string::npos);
  const std::vector<double> widths = strokeWidths(svg);
  ASSERT_EQ(widths.size(), 2u);
  EXPECT_GT(widths[0], 5.0 * widths[1]);
}

TEST_F(NodeScheme, BlocksWithoutWidthAndVerticesOtherThanWellsAreNotScaled) {
  scheme->setBlockName(u"ВЕРТИКАЛЬ");
  EXPECT_EQ(scheme->blockScale(), 1.0);
  scheme->setBlockName(u"УЗЕЛ");
  well->setDrawShaftDiameter(3.0);
  EXPECT_DOUBLE_EQ(scheme->blockScale(), 1.5);
  RvDbNodeScheme plain(&net, net.vertex(0));
  plain.setScheme(u"У");
  plain.setBlockName(u"УЗЕЛ");
  EXPECT_EQ(plain.blockScale(), 1.0);
  // Without its block nothing is drawn.
  scheme->setBlockName(u"НЕТ ТАКОГО");
  EXPECT_EQ(scheme->blockScale(), 1.0);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  EXPECT_FALSE(scheme->draw2d(context.worldDraw()));
  EXPECT_EQ(list.size(), 0u);
}

// A scheme without text is not drawn while the network shows schemes; explode draws it all the same
// when they are hidden. There is no 3D drawing.
TEST_F(NodeScheme, ExplodeAndTheSchemeText) {
  scheme->setScheme(u"");
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  EXPECT_FALSE(scheme->draw2d(context.worldDraw()));
  EXPECT_EQ(list.size(), 0u);
  net.setViewNodeScheme(false);
  rvnttest::OwnedEntities plan;
  EXPECT_EQ(scheme->explode(plan.list, 1), Acad::eOk);
  ASSERT_EQ(plan.list.length(), 2);
  auto* wide = AcDbPolyline::cast(plan.at(0));
  ASSERT_NE(wide, nullptr);
  double width = 0;
  wide->getConstantWidth(width);
  EXPECT_DOUBLE_EQ(width, net.pipeLineWidth());
  rvnttest::OwnedEntities space;
  EXPECT_EQ(scheme->explode(space.list, 0), Acad::eOk);
  EXPECT_EQ(space.list.length(), 0);
  EXPECT_FALSE(scheme->draw3d(context.worldDraw()));
}

// The vertex draws its scheme in plan when it is defined and the network shows schemes; the kind of
// regeneration chooses the drawing. The well draws its own circle (its cylinder in 3D) before the
// scheme's two lines.
TEST_F(NodeScheme, TheVertexDrawsItsScheme) {
  const struct {
    bool view;
    AcGiRegenType regen;
    size_t drawn;
  } cases[] = {{true, kAcGiStandardDisplay, 3},
               {false, kAcGiStandardDisplay, 1},
               {true, kAcGiForExplode, 3},
               {true, kAcGiHideOrShadeCommand, 1},
               {true, kAcGiRenderCommand, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.regen);
    net.setViewNodeScheme(c.view);
    RvGiDisplayList list;
    RvGiRecordingOptions options;
    options.regenType = c.regen;
    RvGiRecordingContext context(list, options);
    EXPECT_TRUE(well->worldDraw(context.worldDraw()));
    EXPECT_EQ(list.size(), c.drawn);
    RvGiDisplayList own;
    RvGiRecordingContext ownContext(own, options);
    EXPECT_TRUE(scheme->worldDraw(ownContext.worldDraw()));
    EXPECT_EQ(own.size(), c.regen == kAcGiStandardDisplay || c.regen == kAcGiForExplode ? 2u : 0u);
  }
}

TEST_F(NodeScheme, TheRecordReadsBackItsFields) {
  scheme->setOffset(1.5, -2.0);
  const std::string bytes = recordBytes(*scheme);
  RvDbNodeScheme read(&net);
  ASSERT_EQ(readRecord(read, bytes), Acad::eOk);
  EXPECT_EQ(read.versionRvDbNodeScheme(), 1);
  EXPECT_EQ(read.scheme(), u"У1");
  EXPECT_EQ(read.blockName(), u"УЗЕЛ");
  EXPECT_EQ(read.vectorMainWay(), AcGeVector2d(0, 2));
  EXPECT_EQ(read.offsetVector(), AcGeVector2d(1.5, -2.0));
  EXPECT_EQ(read.ownerNode(), nullptr);
  // Only version 1 was ever written: another is refused and the scheme stays as it was.
  for (Adesk::Int16 version : {0, 2, -1}) {
    AcDbBinaryDwgFiler f;
    f.writeInt16(version);
    f.writeString(u"Другая");
    RvDbNodeScheme other(&net);
    other.setScheme(u"Прежняя");
    EXPECT_EQ(readRecord(other, rvnttest::filedBytes(f)), Acad::eMakeMeProxy) << version;
    EXPECT_EQ(other.scheme(), u"Прежняя");
    EXPECT_EQ(other.versionRvDbNodeScheme(), 1);
  }
}

}  // namespace
