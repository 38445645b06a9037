// Contour shading: symbols placed where they do not touch the contour, centred on the points, scaled to
// the requested size (reduced when larger), refused when larger than the contour, marked with the
// contour's handle.
#include <gtest/gtest.h>

#include <memory>

#include "acdocman.h"
#include "acutads.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "dbents.h"
#include "dbpl.h"
#include "dbsymtb.h"
#include "rvutShading.h"

namespace {

std::unique_ptr<AcDbPolyline> square(double x0, double y0, double side) {
  auto pl = std::make_unique<AcDbPolyline>();
  for (const AcGePoint2d& p :
       {AcGePoint2d(x0, y0), AcGePoint2d(x0 + side, y0), AcGePoint2d(x0 + side, y0 + side), AcGePoint2d(x0, y0 + side)})
    pl->addVertexAt(pl->numVerts(), p);
  pl->setClosed(true);
  return pl;
}

class Shading : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk);
    db = acdbHostApplicationServices()->workingDatabase();
    // The symbol: a 2 by 2 square from its insertion point.
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(db->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbBlockTableRecord();
    record->setName(u"SYM");
    ASSERT_EQ(table->add(block, record), Acad::eOk);
    table->close();
    AcDbPolyline* shape = square(0, 0, 2).release();
    ASSERT_EQ(record->appendAcDbEntity(shape), Acad::eOk);
    shape->close();
    record->close();
    // The contour: a 10 by 10 square in model space.
    AcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* pl = square(0, 0, 10).release();
    ASSERT_EQ(ms->appendAcDbEntity(contourId, pl), Acad::eOk);
    pl->close();
    ms->close();
  }
  void TearDown() override { acDocManager->closeDocument(doc); }

  AcGePoint3dArray points(std::initializer_list<AcGePoint3d> list) {
    AcGePoint3dArray a;
    for (const AcGePoint3d& p : list) a.append(p);
    return a;
  }

  AcApDocument* doc = nullptr;
  AcDbDatabase* db = nullptr;
  AcDbObjectId block, contourId;
};

TEST_F(Shading, SymbolsThatMissTheContourArePlacedCentredOnThePoints) {
  AcDbObjectPointer<AcDbPolyline> contour(contourId, AcDb::kForRead);
  AcDbObjectIdArray ids;
  rvutShadeContour(contour.object(), u"0", block, points({{5, 5, 0}, {0, 5, 0}, {20, 20, 0}}), 0, 0, true, false, true,
                   0, false, u"1", ids);
  ASSERT_EQ(ids.length(), 2);  // the one on the edge touches it
  AcDbObjectPointer<AcDbBlockReference> first(ids[0], AcDb::kForRead);
  EXPECT_TRUE(first->position().isEqualTo(AcGePoint3d(4, 4, 0)));
  EXPECT_EQ(first->colorIndex(), 1);
  resbuf* data = first->xData(u"RVUT_SHADE");
  ASSERT_NE(data, nullptr);
  ASSERT_NE(data->rbnext, nullptr);
  ACHAR handle[32] = {0};
  contourId.handle().getIntoAsciiBuffer(handle, 32);
  EXPECT_EQ(std::u16string(data->rbnext->resval.rstring), std::u16string(handle));
  acutRelRb(data);
}

TEST_F(Shading, SymbolsAreScaledToTheRequestedSize) {
  AcDbObjectPointer<AcDbPolyline> contour(contourId, AcDb::kForRead);
  struct Case {
    double sizeX, sizeY, sx, sy;
  };
  // A 2 by 2 symbol asked 1 by 4: reduced to half in X, doubled in Y.
  for (const Case& c : {Case{1, 4, 0.5, 2}, Case{4, 1, 2, 0.5}}) {
    AcDbObjectIdArray ids;
    rvutShadeContour(contour.object(), u"0", block, points({{5, 5, 0}}), c.sizeX, c.sizeY, false, true, false, 0, false,
                     u"", ids);
    ASSERT_EQ(ids.length(), 1);
    AcDbObjectPointer<AcDbBlockReference> ref(ids[0], AcDb::kForRead);
    EXPECT_DOUBLE_EQ(ref->scaleFactors().sx, c.sx);
    EXPECT_DOUBLE_EQ(ref->scaleFactors().sy, c.sy);
    EXPECT_EQ(ref->xData(u"RVUT_SHADE"), nullptr);
  }
}

TEST_F(Shading, NothingWhenTheSymbolIsLargerThanTheContour) {
  auto tiny = square(0, 0, 1);
  AcDbObjectIdArray ids;
  ids.append(AcDbObjectId::kNull);
  rvutShadeContour(tiny.get(), u"0", block, points({{0.5, 0.5, 0}}), 0, 0, true, false, false, 0, false, u"", ids);
  EXPECT_EQ(ids.length(), 1);
}

}  // namespace
