#include <gtest/gtest.h>

#include <vector>

#include "RvDbEntities.h"
#include "RvDbLine.h"
#include "RvDbPolyline.h"
#include "dbents.h"
#include "../KernelTestDrawing.h"
#include "girecord.h"
#include "rvobServices.h"

TEST(RvDbEntities, HoldsDrawsAndFilesItsEntities) {
  rvobInitKernelClasses();
  AcDbDatabase db;
  auto* list = new RvDbEntities();
  ASSERT_EQ(list->append(new AcDbCircle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 0.5)), Acad::eOk);
  ASSERT_EQ(list->append(new RvDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0))), Acad::eOk);
  EXPECT_EQ(list->append(nullptr), Acad::eNullObjectPointer);

  RvGiDisplayList drawn;
  RvGiRecordingContext ctx(drawn);
  ctx.draw(list);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].kind, RvGiPrimitive::kCircle);
  EXPECT_EQ(drawn[1].kind, RvGiPrimitive::kPolyline);

  const AcDbObjectId id = appendToModelSpace(db, list);
  std::vector<Adesk::UInt8> bytes;
  ASSERT_EQ(db.writeToBuffer(bytes), Acad::eOk);

  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
  AcDbObjectId backId;
  ASSERT_EQ(back.getAcDbObjectId(backId, false, id.handle()), Acad::eOk);
  RvDbEntities* read = nullptr;
  ASSERT_EQ(acdbOpenObject(read, backId, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(read->length(), 2);
  const AcDbCircle* circle = AcDbCircle::cast(read->at(0));
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->radius(), 0.5);
  EXPECT_EQ(circle->center().x, 1);
  const RvDbLine* line = RvDbLine::cast(read->at(1));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->endPoint().x, 2);
  EXPECT_EQ(read->at(2), nullptr);
  read->close();
}

TEST(RvDbPolyline, IsAHostPolylineOfTheKernelsClassAndKeepsItThroughAReload) {
  rvobInitKernelClasses();
  AcDbDatabase db;
  auto* pl = new RvDbPolyline();
  pl->addVertexAt(0, AcGePoint2d(0, 0), 0.5);
  pl->addVertexAt(1, AcGePoint2d(4, 0));
  EXPECT_TRUE(pl->isKindOf(AcDbPolyline::desc()));
  const AcDbObjectId id = appendToModelSpace(db, pl);
  std::vector<Adesk::UInt8> bytes;
  ASSERT_EQ(db.writeToBuffer(bytes), Acad::eOk);
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
  AcDbObjectId backId;
  ASSERT_EQ(back.getAcDbObjectId(backId, false, id.handle()), Acad::eOk);
  RvDbPolyline* read = nullptr;
  ASSERT_EQ(acdbOpenObject(read, backId, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(read->numVerts(), 2u);
  double bulge = 0;
  read->getBulgeAt(0, bulge);
  EXPECT_EQ(bulge, 0.5);
  read->close();
}
