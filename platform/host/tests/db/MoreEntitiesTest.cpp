#include <gtest/gtest.h>

#include <cmath>

#include "acutads.h"
#include "dbents.h"
#include "dbsymtb.h"
#include "rvdbtest.h"

namespace {
constexpr double kMoreEntitiesTol = 1e-9;
}  // namespace

TEST(AcDb3dPolyline, VerticesInAndOutOfTheDatabase) {
  AcGePoint3dArray pts;
  pts.append(AcGePoint3d(0, 0, 0));
  pts.append(AcGePoint3d(3, 4, 0));
  pts.append(AcGePoint3d(3, 4, 12));
  auto* pl = new AcDb3dPolyline(AcDb::k3dSimplePoly, pts);
  EXPECT_EQ(pl->numVerts(), 3);
  EXPECT_NEAR(pl->length(), 17, kMoreEntitiesTol);
  AcGePoint3d p;
  ASSERT_EQ(pl->getPointAtParam(1.5, p), Acad::eOk);
  EXPECT_NEAR(p.z, 6, kMoreEntitiesTol);

  AcDbDatabase db;
  AcDbObjectId id = rvdbtest::appendToModelSpace(db, pl);
  AcDb3dPolyline* open = nullptr;
  ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId vid;
  auto* added = new AcDb3dPolylineVertex(AcGePoint3d(3, 0, 12));
  ASSERT_EQ(open->appendVertex(vid, added), Acad::eOk);
  // appendVertex leaves the new vertex open for write; its caller closes it.
  AcDb3dPolylineVertex* v = nullptr;
  EXPECT_EQ(acdbOpenObject(v, vid, AcDb::kForRead), Acad::eWasOpenForWrite);
  added->close();
  open->close();

  ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForRead), Acad::eOk);
  AcDbObjectIterator* it = open->vertexIterator();
  std::vector<double> zs;
  for (; !it->done(); it->step()) {
    ASSERT_EQ(open->openVertex(v, it->objectId(), AcDb::kForRead), Acad::eOk);
    zs.push_back(v->position().z);
    EXPECT_EQ(v->ownerId(), id);
    v->close();
  }
  delete it;
  open->close();
  EXPECT_EQ(zs, (std::vector<double>{0, 0, 12, 12}));

  AcDbDatabase back(false, true);
  AcDbObjectId id2 = rvdbtest::reloaded(db, back, id);
  ASSERT_EQ(acdbOpenObject(open, id2, AcDb::kForRead), Acad::eOk);
  AcGePoint3dArray got;
  open->getVertices(got);
  ASSERT_EQ(got.length(), 4);
  EXPECT_EQ(got[2].z, 12);
  EXPECT_EQ(got[3].x, 3);
  EXPECT_NEAR(open->length(), 5 + 12 + 4, kMoreEntitiesTol);
  open->close();
}

TEST(AcDbEntities, PointFaceTextSaveAndReload) {
  AcDbDatabase db;
  AcDbObjectId pt = rvdbtest::appendToModelSpace(db, new AcDbPoint(AcGePoint3d(1, 2, 3)));
  auto* face = new AcDbFace(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(1, 1, 1), AcGePoint3d(0, 1, 1),
                            true, false, true, true);
  AcDbObjectId fc = rvdbtest::appendToModelSpace(db, face);
  auto* text = new AcDbText(AcGePoint3d(5, 6, 0), u"ПК 1+00", db.textstyle(), 2.5, 0.5);
  text->setHorizontalMode(AcDb::kTextCenter);
  text->setAlignmentPoint(AcGePoint3d(7, 6, 0));
  AcDbObjectId tx = rvdbtest::appendToModelSpace(db, text);
  auto* ray = new AcDbRay;
  ray->setBasePoint(AcGePoint3d(1, 1, 0));
  ray->setUnitDir(AcGeVector3d(0, 2, 0));
  AcDbObjectId ry = rvdbtest::appendToModelSpace(db, ray);

  AcDbDatabase back(false, true);
  std::vector<Adesk::UInt8> bytes;
  ASSERT_EQ(db.writeToBuffer(bytes), Acad::eOk);
  ASSERT_EQ(back.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
  auto in = [&](AcDbObjectId id) {
    AcDbObjectId out;
    back.getAcDbObjectId(out, false, id.handle());
    return out;
  };
  AcDbPoint* p = nullptr;
  ASSERT_EQ(acdbOpenObject(p, in(pt), AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(p->position().z, 3);
  p->close();
  AcDbFace* f = nullptr;
  ASSERT_EQ(acdbOpenObject(f, in(fc), AcDb::kForRead), Acad::eOk);
  AcGePoint3d corner;
  f->getVertexAt(2, corner);
  EXPECT_EQ(corner.z, 1);
  Adesk::Boolean vis = true;
  f->isEdgeVisibleAt(1, vis);
  EXPECT_FALSE(vis);
  EXPECT_EQ(f->getVertexAt(4, corner), Acad::eInvalidIndex);
  f->close();
  AcDbText* t = nullptr;
  ASSERT_EQ(acdbOpenObject(t, in(tx), AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(std::u16string(t->textStringConst()), u"ПК 1+00");
  EXPECT_EQ(t->height(), 2.5);
  EXPECT_EQ(t->rotation(), 0.5);
  EXPECT_EQ(t->horizontalMode(), AcDb::kTextCenter);
  EXPECT_EQ(t->alignmentPoint().x, 7);
  EXPECT_EQ(t->textStyle(), back.textstyle());
  t->close();
  AcDbRay* r = nullptr;
  ASSERT_EQ(acdbOpenObject(r, in(ry), AcDb::kForRead), Acad::eOk);
  EXPECT_NEAR(r->unitDir().y, 1, kMoreEntitiesTol);
  AcGePoint3d on;
  EXPECT_EQ(r->getPointAtParam(-1, on), Acad::eInvalidInput);
  ASSERT_EQ(r->getPointAtParam(3, on), Acad::eOk);
  EXPECT_NEAR(on.y, 4, kMoreEntitiesTol);
  r->close();
}

TEST(AcDbEntity, PropertiesNeedTheirRecords) {
  AcDbDatabase db;
  AcDbLayerTable* lt = nullptr;
  ASSERT_EQ(db.getLayerTable(lt, AcDb::kForWrite), Acad::eOk);
  auto* rec = new AcDbLayerTableRecord;
  rec->setName(u"Оси");
  AcDbObjectId layerId;
  lt->add(layerId, rec);
  rec->close();
  lt->close();
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  AcDbObjectId id = rvdbtest::appendToModelSpace(db, line);
  AcDbLine* l = nullptr;
  ASSERT_EQ(acdbOpenObject(l, id, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(l->setLayer(u"Оси"), Acad::eOk);
  EXPECT_EQ(l->layerId(), layerId);
  EXPECT_EQ(l->setLayer(u"нет такого"), Acad::eKeyNotFound);
  EXPECT_EQ(l->setLinetype(u"Continuous"), Acad::eOk);
  EXPECT_EQ(l->linetypeId(), db.continuousLinetype());
  EXPECT_EQ(l->setColorIndex(300), Acad::eInvalidInput);
  ACHAR* name = l->layer();
  EXPECT_EQ(std::u16string(name), u"Оси");
  acutDelString(name);
  auto* copy = new AcDbLine;
  copy->setPropertiesFrom(l);
  EXPECT_EQ(copy->layerId(), layerId);
  delete copy;
  l->close();
}
