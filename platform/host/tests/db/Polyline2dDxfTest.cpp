#include <gtest/gtest.h>

#include <cmath>

#include "acutads.h"
#include "dbents.h"
#include "dbsymtb.h"

namespace polyline2d_dxf_test {
constexpr double kPolyline2dDxfTol = 1e-9;
}
using polyline2d_dxf_test::kPolyline2dDxfTol;

TEST(AcDb2dPolyline, BulgedVerticesInTheDatabase) {
  AcGePoint3dArray pts;
  pts.append(AcGePoint3d(0, 0, 0));
  pts.append(AcGePoint3d(4, 0, 0));
  pts.append(AcGePoint3d(4, 3, 0));
  AcGeDoubleArray bulges;
  bulges.append(-1.0);  // a clockwise half circle: from (0,0) over (2,2) to (4,0)
  bulges.append(0.0);
  bulges.append(0.0);
  AcDbDatabase db;
  auto* pl = new AcDb2dPolyline(AcDb::k2dSimplePoly, pts, 7.5, false, 0, 0, &bulges);
  AcGePoint3d mid;
  ASSERT_EQ(pl->getPointAtParam(0.5, mid), Acad::eOk);
  EXPECT_NEAR(mid.x, 2, kPolyline2dDxfTol);
  EXPECT_NEAR(mid.y, 2, kPolyline2dDxfTol);
  EXPECT_NEAR(mid.z, 7.5, kPolyline2dDxfTol);
  AcDbBlockTableRecord* ms = nullptr;
  ASSERT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  ASSERT_EQ(ms->appendAcDbEntity(id, pl), Acad::eOk);
  pl->close();
  ms->close();

  std::vector<Adesk::UInt8> bytes;
  ASSERT_EQ(db.writeToBuffer(bytes), Acad::eOk);
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
  AcDbObjectId id2;
  back.getAcDbObjectId(id2, false, id.handle());
  AcDb2dPolyline* p2 = nullptr;
  ASSERT_EQ(acdbOpenObject(p2, id2, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(p2->elevation(), 7.5);
  EXPECT_NEAR(p2->length(), 2 * 3.14159265358979323846 + 3, kPolyline2dDxfTol);
  AcDbObjectIterator* it = p2->vertexIterator();
  std::vector<double> got;
  for (; !it->done(); it->step()) {
    AcDb2dVertex* v = nullptr;
    ASSERT_EQ(p2->openVertex(v, it->objectId(), AcDb::kForRead), Acad::eOk);
    got.push_back(v->bulge());
    v->close();
  }
  delete it;
  EXPECT_EQ(got, (std::vector<double>{-1, 0, 0}));
  p2->close();
}

TEST(AcDbDxfFiler, GroupsRoundTripAndPushBack) {
  AcDbDxfFiler out;
  out.writeString(AcDb::kDxfSubclass, u"RvDbThing");
  out.writeInt16(AcDb::kDxfInt16, 44);
  out.writeDouble(AcDb::kDxfReal, 2.5);
  out.writePoint3d(AcDb::kDxfXCoord, AcGePoint3d(1, -2, 3.25));
  out.writeString(AcDb::kDxfText, u"Трасса");
  AcDbDxfFiler in(out.text());
  EXPECT_FALSE(in.atSubclassData(u"Other"));
  EXPECT_TRUE(in.atSubclassData(u"RvDbThing"));
  resbuf rb;
  ASSERT_EQ(in.readResBuf(&rb), Acad::eOk);
  EXPECT_EQ(rb.restype, 70);
  EXPECT_EQ(rb.resval.rint, 44);
  ASSERT_EQ(in.pushBackItem(), Acad::eOk);
  ASSERT_EQ(in.readResBuf(&rb), Acad::eOk);
  EXPECT_EQ(rb.resval.rint, 44);
  ASSERT_EQ(in.readResBuf(&rb), Acad::eOk);
  EXPECT_EQ(rb.resval.rreal, 2.5);
  ASSERT_EQ(in.readResBuf(&rb), Acad::eOk);
  EXPECT_EQ(rb.restype, 10);
  EXPECT_EQ(rb.resval.rpoint[1], -2);
  EXPECT_EQ(rb.resval.rpoint[2], 3.25);
  ASSERT_EQ(in.readResBuf(&rb), Acad::eOk);
  EXPECT_EQ(std::u16string(rb.resval.rstring), u"Трасса");
  EXPECT_TRUE(in.atEOF());
  EXPECT_EQ(in.readResBuf(&rb), Acad::eEndOfFile);
  in.setError(Acad::eInvalidDxfCode, u"\nError: expected group code %d (version #)", 70);
  EXPECT_EQ(in.filerStatus(), Acad::eInvalidDxfCode);
  EXPECT_EQ(std::u16string(in.errorMessage()), u"\nError: expected group code 70 (version #)");
}

TEST(AcDbDxfFiler, MalformedTextIsRefused) {
  AcDbDxfFiler in(u"70\nabc\n");
  resbuf rb;
  EXPECT_EQ(in.readResBuf(&rb), Acad::eInvalidDxfCode);
  AcDbDxfFiler odd(u"x\n1\n");
  EXPECT_EQ(odd.filerStatus(), Acad::eInvalidDxfCode);
}

TEST(AcDbDxfFiler, EntityPropertiesRoundTrip) {
  AcDbDatabase db;
  AcDbLayerTable* lt = nullptr;
  ASSERT_EQ(db.getLayerTable(lt, AcDb::kForWrite), Acad::eOk);
  auto* rec = new AcDbLayerTableRecord;
  rec->setName(u"Оси");
  AcDbObjectId layerId;
  lt->add(layerId, rec);
  rec->close();
  lt->close();
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
  line.setDatabaseDefaults(&db);
  line.setLayer(layerId);
  line.setColorIndex(5);
  line.setLineWeight(AcDb::kLnWt030);
  line.setLinetype(db.continuousLinetype());
  AcDbDxfFiler out(&db);
  ASSERT_EQ(line.dxfOutFields(&out), Acad::eOk);
  out.writeString(AcDb::kDxfSubclass, u"AcDbLine");

  AcDbLine back;
  back.setIntendedDatabase(&db);
  AcDbDxfFiler in(out.text(), &db);
  ASSERT_EQ(back.dxfInFields(&in), Acad::eOk);
  EXPECT_EQ(back.layerId(), layerId);
  EXPECT_EQ(back.colorIndex(), 5);
  EXPECT_EQ(back.lineWeight(), AcDb::kLnWt030);
  EXPECT_EQ(back.linetypeId(), db.continuousLinetype());
  EXPECT_TRUE(in.atSubclassData(u"AcDbLine"));

  AcDbDxfFiler wrong(u"100\nAcDbCurve\n", &db);
  AcDbLine other;
  EXPECT_EQ(other.dxfInFields(&wrong), Acad::eBadDxfSequence);
}
