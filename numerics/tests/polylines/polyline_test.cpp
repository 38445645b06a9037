// The serialisable polylines: kinds, point and bulge arrays, archives, conversions from and to the
// host's lightweight and 3D polylines.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "../containers/archive_bytes.h"
#include "RvGePolyline.h"
#include "dbents.h"
#include "dbfiler.h"
#include "dbpl.h"
#include "dbsymtb.h"

namespace {

const double kInf = std::numeric_limits<double>::infinity();
// NaN compares unequal to itself, so the tests below look for it with isnan or through the
// archived bytes, never with ==.
const double kPolylineNaN = std::numeric_limits<double>::quiet_NaN();

// Reads through GetPoint3dAt, so one helper serves the 2D kinds as well; for those z comes out as
// the elevation. The const_cast serves the accessor calls, and the loop changes nothing.
std::vector<AcGePoint3d> pointsOf(const RvGePolyline& polyline) {
  std::vector<AcGePoint3d> points;
  auto& p = const_cast<RvGePolyline&>(polyline);
  for (int i = 0; i < p.GetCount(); ++i) points.push_back(p.GetPoint3dAt(i).GetAcGePoint3d());
  return points;
}

// A host lightweight polyline at `elevation` through (x, y, bulge) vertices.
std::unique_ptr<AcDbPolyline> lightweight(const std::vector<AcGePoint3d>& xyBulge, double elevation, bool closed) {
  auto p = std::make_unique<AcDbPolyline>();
  for (unsigned i = 0; i < xyBulge.size(); ++i) {
    // The index equals the number of vertices already present, so each call appends. The z of the
    // input point is passed on as the bulge and has nothing to do with height, which comes from
    // `elevation` alone.
    p->addVertexAt(i, AcGePoint2d(xyBulge[i].x, xyBulge[i].y), xyBulge[i].z);
  }
  p->setElevation(elevation);
  p->setClosed(closed);
  return p;
}

// A vertex of the given type, made through the host's own filing (the vertex has no type setter).
AcDb3dPolylineVertex* vertexOfType(const AcGePoint3d& position, Adesk::Int16 type) {
  AcDb3dPolylineVertex source(position);
  AcDbBinaryDwgFiler out;
  // These checks are EXPECT and not ASSERT because a fatal assertion returns without a value,
  // which does not compile in a function that returns a pointer.
  EXPECT_EQ(source.dwgOutFields(&out), Acad::eOk);
  std::vector<Adesk::UInt8> bytes(out.data(), out.data() + out.size());
  // The Int16 is filed low byte first, so the code goes into the last byte but one and the high
  // byte is cleared. This holds for codes up to 255 and as long as the type stays the final item
  // filed.
  bytes[bytes.size() - 2] = static_cast<Adesk::UInt8>(type);  // the type is the last item, an Int16
  bytes[bytes.size() - 1] = 0;
  AcDbBinaryDwgFiler in(bytes.data(), bytes.size());
  // The vertex is returned as a plain new object; the callers pass it straight to appendVertex.
  auto* vertex = new AcDb3dPolylineVertex();
  EXPECT_EQ(vertex->dwgInFields(&in), Acad::eOk);
  return vertex;
}

TEST(RvGePolylineTest, KindCodes) {
  RvGePolyline base;
  RvGePolyline2d p2;
  RvGePolyline2dWithArc p2a;
  RvGePolyline3d p3;
  RvGePolyline3dWithArc p3a;
  EXPECT_EQ(p3.GetType(), 0);
  EXPECT_EQ(p2.GetType(), 1);
  // The base class has a code of its own, 2, in the middle of the range, so a switch on GetType
  // has to treat it as a kind without points: count 0, no entity, the origin for whatever index is
  // asked, and nothing written to an archive.
  EXPECT_EQ(base.GetType(), 2);
  EXPECT_EQ(p3a.GetType(), 3);
  EXPECT_EQ(p2a.GetType(), 4);
  EXPECT_EQ(base.GetCount(), 0);
  EXPECT_EQ(base.IsClosed(), 0);
  EXPECT_EQ(base.GetAcDbEntity(), nullptr);
  EXPECT_EQ(base.GetPoint3dAt(3) == RvGePoint3d(0, 0, 0), 1);
  EXPECT_TRUE(storeBytes(base).empty());
}

TEST(RvGePolylineTest, RegisteredByNameWithSchemaOne) {
  const char* names[] = {"RvGePolyline", "RvGePolyline2d", "RvGePolyline2dWithArc", "RvGePolyline3d",
                         "RvGePolyline3dWithArc"};
  for (const char* name : names) {
    // CreateObject finds the class by its name string among the registered runtime classes, the
    // way an archive does on loading. The unique_ptr takes over the object; it is deleted through
    // CObject, whose destructor is virtual.
    std::unique_ptr<CObject> made(CRuntimeClass::CreateObject(name));
    ASSERT_NE(made, nullptr) << name;
    EXPECT_STREQ(made->GetRuntimeClass()->m_lpszClassName, name);
    EXPECT_EQ(made->GetRuntimeClass()->m_wSchema, 1u);
  }
  EXPECT_TRUE(RUNTIME_CLASS(RvGePolyline2dWithArc)->IsDerivedFrom(RUNTIME_CLASS(RvGePolyline2d)));
  EXPECT_TRUE(RUNTIME_CLASS(RvGePolyline3dWithArc)->IsDerivedFrom(RUNTIME_CLASS(RvGePolyline3d)));
}

TEST(RvGePolyline2dTest, ArchiveBytesAndRoundTrip) {
  RvGePolyline2d p;
  p.SetElevation(2.5);
  // The closed flag is kept as the integer given, 5 here, and not reduced to 1. Archives carry
  // that same integer.
  p.SetClosed(5);
  EXPECT_EQ(p.Add(1, 2), 0);
  EXPECT_EQ(p.Add(RvGePoint2d(3, 4)), 1);
  // The layout is closed flag, elevation, count, then x and y per point: 4 + 8 + 4 + 2 * 16 = 48
  // bytes. Elevation is stored once and not per point.
  const Bytes expected = ByteBuilder().i32(5).f64(2.5).i32(2).f64(1).f64(2).f64(3).f64(4).bytes();
  EXPECT_EQ(storeBytes(p), expected);

  RvGePolyline2dWithArc back;
  // A point present before loading must be gone afterwards: the load replaces the contents and
  // does not append to them.
  back.Add(9, 9);
  ASSERT_TRUE(loadBytes(back, expected));
  EXPECT_EQ(back.IsClosed(), 5);
  EXPECT_EQ(back.GetElevation(), 2.5);
  ASSERT_EQ(back.GetCount(), 2);
  EXPECT_EQ(back[0] == RvGePoint2d(1, 2), 1);
  EXPECT_EQ(back.GetAt(1) == RvGePoint2d(3, 4), 1);
  EXPECT_EQ(back.GetPoint3dAt(1) == RvGePoint3d(3, 4, 2.5), 1);
  EXPECT_EQ(storeBytes(back), expected);  // same format as its base
}

TEST(RvGePolyline2dTest, NegativeCountLoadsEmptyAndLongCountEndsAtEndOfFile) {
  RvGePolyline2d p;
  p.Add(1, 1);
  ASSERT_TRUE(loadBytes(p, ByteBuilder().i32(0).f64(0).i32(-3).bytes()));
  EXPECT_EQ(p.GetCount(), 0);
  // A count far beyond the data: the load stops at the end of the archive with the points read so far.
  EXPECT_FALSE(loadBytes(p, ByteBuilder().i32(1).f64(0).i32(0x7FFFFFFF).f64(6).f64(7).bytes()));
  // One whole pair fits in the data, yet the count is 2: the entry whose read ran into the end is
  // kept too, so only the first point is checked. The claimed count of 0x7FFFFFFF does not become
  // the size of the array.
  ASSERT_EQ(p.GetCount(), 2);
  EXPECT_EQ(p[0] == RvGePoint2d(6, 7), 1);
}

TEST(RvGePolyline2dTest, EditingOperations) {
  RvGePolyline2d p(3);
  EXPECT_EQ(p.GetCount(), 3);
  EXPECT_EQ(RvGePolyline2d(-2).GetCount(), 0);
  for (int i = 0; i < 3; ++i) p.SetAt(i, RvGePoint2d(i, 10 * i));
  // With three points the valid indices are 0 to 2. Both -1 and 3 are ignored, leaving the count
  // at 3; removing index 1 then moves the third point (2, 20) down to index 1.
  p.RemoveAt(-1);
  p.RemoveAt(3);
  EXPECT_EQ(p.GetCount(), 3);
  p.RemoveAt(1);
  ASSERT_EQ(p.GetCount(), 2);
  EXPECT_EQ(p[1] == RvGePoint2d(2, 20), 1);
  p.RemoveFirst();
  EXPECT_EQ(p[0] == RvGePoint2d(2, 20), 1);
  p.RemoveLast();
  EXPECT_EQ(p.GetCount(), 0);
  // Removing the first or last point of an empty polyline does nothing, so callers need no check
  // of the count beforehand.
  p.RemoveFirst();
  p.RemoveLast();
  EXPECT_EQ(p.GetCount(), 0);
  p.SetSize(-1);
  EXPECT_EQ(p.GetCount(), 0);
  p.SetSize(4);
  EXPECT_EQ(p.GetCount(), 4);
  p.RemoveAll();
  EXPECT_EQ(p.GetCount(), 0);

  RvGePolyline2d a;
  a.Add(1, 1);
  a.SetClosed(1);
  a.SetElevation(3);
  RvGePolyline2d b(a);
  RvGePolyline2d c;
  c = a;
  for (const RvGePolyline2d* q : {&b, &c}) {
    EXPECT_EQ(q->IsClosed(), 1);
    EXPECT_EQ(q->GetElevation(), 3);
    ASSERT_EQ(q->GetCount(), 1);
    EXPECT_EQ((*q)[0] == RvGePoint2d(1, 1), 1);
  }
}

TEST(RvGePolyline2dTest, FromPointArrays) {
  RvGePolyline2d p;
  AcArray<AcGePoint3d> none;
  p.Add(5, 5);
  // An empty array still counts as a conversion: the old point goes, the elevation falls back to
  // 0, and the closed flag is taken from the argument.
  p.ConvertFromPoint3dArray(none, 1);
  EXPECT_EQ(p.GetCount(), 0);
  EXPECT_EQ(p.GetElevation(), 0);
  EXPECT_EQ(p.IsClosed(), 1);

  AcArray<AcGePoint3d> two;
  two.append(AcGePoint3d(1, 1, 7));
  two.append(AcGePoint3d(2, 2, 9));
  p.ConvertFromPoint3dArray(two, 0);
  // The elevation is the z of the first point, 7. The second point's z of 9 is lost, so both
  // points read back at height 7.
  EXPECT_EQ(p.GetElevation(), 7);
  EXPECT_EQ(pointsOf(p), (std::vector<AcGePoint3d>{{1, 1, 7}, {2, 2, 7}}));

  AcArray<AcGePoint2d> flat;
  flat.append(AcGePoint2d(3, 4));
  p.ConvertFromPoint2dArray(flat, -2, 6);
  EXPECT_EQ(pointsOf(p), (std::vector<AcGePoint3d>{{3, 4, -2}}));
  EXPECT_EQ(p.IsClosed(), 6);
}

TEST(RvGePolyline2dTest, FromAndToHostLightweightPolyline) {
  auto host = lightweight({{0, 0, 0.5}, {10, 0, 0}, {10, 5, -1}}, 4, true);
  RvGePolyline2d p;
  p.ConvertFromPolyline(host.get());
  EXPECT_EQ(pointsOf(p), (std::vector<AcGePoint3d>{{0, 0, 4}, {10, 0, 4}, {10, 5, 4}}));
  EXPECT_EQ(p.IsClosed(), 1);
  EXPECT_EQ(p.GetElevation(), 4);

  // The host knows closed as a plain yes or no, so 5 turns into true there. Coming from the host,
  // a closed polyline gives 1.
  p.SetClosed(5);
  std::unique_ptr<AcDbEntity> entity(p.GetAcDbEntity());
  auto* built = AcDbPolyline::cast(entity.get());
  ASSERT_NE(built, nullptr);
  // The entity belongs to no database, so the unique_ptr may delete it.
  EXPECT_TRUE(built->objectId().isNull());
  ASSERT_EQ(built->numVerts(), 3u);
  EXPECT_EQ(built->elevation(), 4);
  EXPECT_TRUE(built->isClosed());
  for (unsigned i = 0; i < 3; ++i) {
    AcGePoint2d at;
    built->getPointAt(i, at);
    EXPECT_EQ(at, AcGePoint2d(p[i].x, p[i].y));
    // Starting from 1 makes the check mean something: a 0 afterwards can only have been written by
    // getBulgeAt.
    double bulge = 1;
    built->getBulgeAt(i, bulge);
    EXPECT_EQ(bulge, 0);  // bulges are not taken
  }
  RvGePolyline2d empty;
  EXPECT_EQ(empty.GetAcDbPolyline(), nullptr);
  EXPECT_EQ(RvGePolyline2dWithArc().GetAcDbEntity(), nullptr);
}

TEST(RvGePolyline3dTest, ArchiveBytesAndNonFiniteZ) {
  RvGePolyline3d p;
  p.SetClosed(5);
  p.Add(1, 2, kInf);
  p.Add(RvGePoint3d(kPolylineNaN, 5, 6));
  // This layout has no elevation: flag, count, then three doubles per point, 4 + 4 + 48 = 56
  // bytes. Storing writes infinity and NaN as they are; the replacement of a non-finite z happens
  // on loading, and x is left alone.
  const Bytes expected = ByteBuilder().i32(5).i32(2).f64(1).f64(2).f64(kInf).f64(kPolylineNaN).f64(5).f64(6).bytes();
  EXPECT_EQ(storeBytes(p), expected);

  RvGePolyline3d back;
  ASSERT_TRUE(loadBytes(back, expected));
  EXPECT_EQ(back.IsClosed(), 5);
  ASSERT_EQ(back.GetCount(), 2);
  EXPECT_EQ(back[0] == RvGePoint3d(1, 2, 0), 1);  // a z that is not finite loads as 0
  EXPECT_TRUE(std::isnan(back[1].x));
  EXPECT_EQ(back[1].y, 5);
  EXPECT_EQ(back[1].z, 6);
}

TEST(RvGePolyline3dTest, EditingOperations) {
  RvGePolyline3d p(2);
  EXPECT_EQ(p.GetCount(), 2);
  p.SetAt(0, RvGePoint3d(1, 1, 1));
  p.SetAt(1, RvGePoint3d(2, 2, 2));
  EXPECT_EQ(p.Add(3, 3, 3), 2);
  p.RemoveAt(-1);
  p.RemoveAt(3);
  EXPECT_EQ(p.GetCount(), 3);
  p.RemoveAt(0);
  // Trace of the removals: three points, index 0 goes and (2, 2, 2) comes first; RemoveLast and
  // RemoveFirst empty the array, and the two calls after that find nothing to remove.
  EXPECT_EQ(p.GetAt(0) == RvGePoint3d(2, 2, 2), 1);
  p.RemoveLast();
  p.RemoveFirst();
  p.RemoveFirst();
  p.RemoveLast();
  EXPECT_EQ(p.GetCount(), 0);

  AcArray<AcGePoint3d> pts;
  pts.append(AcGePoint3d(1, 2, 3));
  pts.append(AcGePoint3d(4, 5, 6));
  p.ConvertFromPoint3dArray(pts, 2);
  EXPECT_EQ(pointsOf(p), (std::vector<AcGePoint3d>{{1, 2, 3}, {4, 5, 6}}));
  EXPECT_EQ(p.IsClosed(), 2);
  RvGePolyline3d copy;
  copy = p;
  EXPECT_EQ(pointsOf(copy), pointsOf(p));
  EXPECT_EQ(copy.IsClosed(), 2);
}

TEST(RvGePolyline3dTest, FromLightweightTakesElevationNotBulges) {
  auto host = lightweight({{0, 0, 1}, {10, 0, 0.5}, {10, 10, 0}}, 4, false);
  RvGePolyline3d p;
  p.Add(9, 9, 9);
  p.ConvertFromPolyline(host.get());
  EXPECT_EQ(pointsOf(p), (std::vector<AcGePoint3d>{{0, 0, 4}, {10, 0, 4}, {10, 10, 4}}));
  EXPECT_EQ(p.IsClosed(), 0);

  RvGePolyline3dWithArc a;
  a.ConvertFromPolyline(host.get());
  EXPECT_EQ(pointsOf(a), (std::vector<AcGePoint3d>{{0, 0, 4}, {10, 0, 4}, {10, 10, 4}}));
  // The arc kind keeps one bulge per point at the same index, so the host's 1, 0.5 and 0 arrive in
  // vertex order. The plain 3D kind passes over them.
  ASSERT_EQ(a.GetBulgeCount(), 3);
  EXPECT_EQ(a.GetBulgeAt(0), 1);
  EXPECT_EQ(a.GetBulgeAt(1), 0.5);
  EXPECT_EQ(a.GetBulgeAt(2), 0);
}

TEST(RvGePolyline3dTest, ToHostEntities) {
  RvGePolyline3d p;
  EXPECT_EQ(p.GetAcDb3dPolyline(), nullptr);
  EXPECT_EQ(p.GetAcDbPolyline(), nullptr);
  EXPECT_EQ(p.GetAcDbEntity(), nullptr);
  p.Add(1, 2, 3);
  p.Add(4, 5, 6);
  p.Add(7, 8, 9);
  p.SetClosed(5);

  std::unique_ptr<AcDbEntity> entity(p.GetAcDbEntity());
  auto* space = AcDb3dPolyline::cast(entity.get());
  ASSERT_NE(space, nullptr);
  EXPECT_TRUE(space->isClosed());
  AcGePoint3dArray got;
  space->getVertices(got);
  ASSERT_EQ(got.length(), 3);
  EXPECT_EQ(got[0], AcGePoint3d(1, 2, 3));
  EXPECT_EQ(got[2], AcGePoint3d(7, 8, 9));

  std::unique_ptr<AcDbPolyline> flat(p.GetAcDbPolyline());
  ASSERT_NE(flat, nullptr);
  EXPECT_EQ(flat->elevation(), 0);  // every z dropped
  EXPECT_TRUE(flat->isClosed());
  ASSERT_EQ(flat->numVerts(), 3u);
  AcGePoint3d at;
  // The flattened vertex has z 0 although the source point had 6, since the lightweight polyline
  // has one elevation for all its vertices.
  flat->getPointAt(1, at);
  EXPECT_EQ(at, AcGePoint3d(4, 5, 0));
  double startWidth = 0, endWidth = 0;
  flat->getWidthsAt(1, startWidth, endWidth);
  EXPECT_EQ(startWidth, endWidth);
}

TEST(RvGePolyline3dTest, FromHost3dPolylineKeepsOrDropsControlVertices) {
  AcDb3dPolyline host;
  host.appendVertex(vertexOfType(AcGePoint3d(0, 0, 0), AcDb::k3dSimpleVertex));
  host.appendVertex(vertexOfType(AcGePoint3d(1, 1, 1), AcDb::k3dControlVertex));
  host.appendVertex(vertexOfType(AcGePoint3d(2, 2, 2), AcDb::k3dFitVertex));
  host.setClosed(true);

  RvGePolyline3d plain;
  plain.ConvertFrom3dPolyline(&host);
  // The two kinds treat the control vertex (1, 1, 1) differently: the plain 3D polyline skips it,
  // while the arc kind below takes every vertex and gives each bulge 0.
  EXPECT_EQ(pointsOf(plain), (std::vector<AcGePoint3d>{{0, 0, 0}, {2, 2, 2}}));
  EXPECT_EQ(plain.IsClosed(), 1);

  RvGePolyline3dWithArc withArc;
  withArc.Add(5, 5, 5, 0.3);
  withArc.ConvertFrom3dPolyline(&host);
  EXPECT_EQ(pointsOf(withArc), (std::vector<AcGePoint3d>{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}));
  ASSERT_EQ(withArc.GetBulgeCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(withArc.GetBulgeAt(i), 0);
  EXPECT_EQ(withArc.IsClosed(), 1);
}

TEST(RvGePolyline3dTest, FromDatabaseResident3dPolyline) {
  AcGePoint3dArray pts;
  pts.append(AcGePoint3d(0, 0, 1));
  pts.append(AcGePoint3d(3, 4, 2));
  // Once appended, the polyline belongs to the database, so it is closed here and not deleted.
  auto* host = new AcDb3dPolyline(AcDb::k3dSimplePoly, pts);
  AcDbDatabase db;
  AcDbBlockTableRecord* ms = nullptr;
  ASSERT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  ASSERT_EQ(ms->appendAcDbEntity(id, host), Acad::eOk);
  // Both objects must be closed before the polyline is opened again: an object still open for
  // write cannot be opened for read.
  host->close();
  ms->close();

  AcDb3dPolyline* open = nullptr;
  ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForRead), Acad::eOk);
  RvGePolyline3d plain;
  plain.ConvertFrom3dPolyline(open);
  RvGePolyline3dWithArc withArc;
  withArc.ConvertFrom3dPolyline(open);
  // The conversions need the polyline open, and it must be closed again before the database goes
  // out of scope at the end of the test.
  open->close();
  const std::vector<AcGePoint3d> expected{{0, 0, 1}, {3, 4, 2}};
  EXPECT_EQ(pointsOf(plain), expected);
  EXPECT_EQ(pointsOf(withArc), expected);
  EXPECT_EQ(withArc.GetBulgeCount(), 2);
}

TEST(RvGePolyline3dWithArcTest, ArchiveBytesAndNonFiniteBulges) {
  RvGePolyline3dWithArc p;
  p.SetClosed(1);
  p.Add(RvGePoint3d(1, 2, 3), 0.5);
  p.Add(4, 5, 6, kPolylineNaN);
  p.SetArcDist(2);
  p.SetLineDist(3);
  // The 3D layout comes first and the arc data follows: arc distance, line distance, a second
  // count and the bulges, 4 + 4 + 48 + 16 + 4 + 16 = 92 bytes. The bulge count is stored
  // separately, so a file may disagree with the point count.
  const Bytes expected = ByteBuilder()
                             .i32(1)
                             .i32(2)
                             .f64(1)
                             .f64(2)
                             .f64(3)
                             .f64(4)
                             .f64(5)
                             .f64(6)
                             .f64(2)
                             .f64(3)
                             .i32(2)
                             .f64(0.5)
                             .f64(kPolylineNaN)
                             .bytes();
  EXPECT_EQ(storeBytes(p), expected);

  RvGePolyline3dWithArc back;
  ASSERT_TRUE(loadBytes(back, expected));
  EXPECT_EQ(pointsOf(back), (std::vector<AcGePoint3d>{{1, 2, 3}, {4, 5, 6}}));
  ASSERT_EQ(back.GetBulgeCount(), 2);
  EXPECT_EQ(back.GetBulgeAt(0), 0.5);
  EXPECT_EQ(back.GetBulgeAt(1), 0);  // a bulge that is not finite loads as 0
  EXPECT_EQ(back.GetArcDist(), 2);
  EXPECT_EQ(back.GetLineDist(), 3);
  EXPECT_EQ(back.IsClosed(), 1);
}

TEST(RvGePolyline3dWithArcTest, LoadedDistancesAreTakenAsRead) {
  RvGePolyline3dWithArc p;
  // Loading bypasses the limits of the setters. SetArcDist(-20000) would store 10000 and
  // SetLineDist(0.01) would store 0.1, but values from an archive stay as they are.
  ASSERT_TRUE(loadBytes(p, ByteBuilder().i32(0).i32(0).f64(-20000).f64(0.01).i32(0).bytes()));
  EXPECT_EQ(p.GetArcDist(), -20000);
  EXPECT_EQ(p.GetLineDist(), 0.01);
}

TEST(RvGePolyline3dWithArcTest, BulgesKeepPaceWithPointsWhenLoading) {
  struct Case {
    int bulges;
    std::vector<double> expected;
  };
  // With three points, missing bulges are filled with 0 and surplus ones are dropped: one stored
  // bulge gives 0.25, 0, 0, and five stored bulges still leave three.
  const Case cases[] = {{0, {0, 0, 0}}, {1, {0.25, 0, 0}}, {3, {0.25, 0.25, 0.25}}, {5, {0.25, 0.25, 0.25}}};
  for (const Case& c : cases) {
    ByteBuilder b;
    b.i32(0).i32(3);
    for (int i = 0; i < 3; ++i) b.f64(i).f64(i).f64(i);
    b.f64(5).f64(0).i32(c.bulges);
    for (int i = 0; i < c.bulges; ++i) b.f64(0.25);
    RvGePolyline3dWithArc p;
    ASSERT_TRUE(loadBytes(p, b.bytes())) << c.bulges;
    ASSERT_EQ(p.GetCount(), 3);
    ASSERT_EQ(p.GetBulgeCount(), 3) << c.bulges;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p.GetBulgeAt(i), c.expected[i]) << c.bulges << " " << i;
  }
}

TEST(RvGePolyline3dWithArcTest, BulgesKeepPaceWithPointsWhenEditing) {
  RvGePolyline3dWithArc p(2);
  EXPECT_EQ(p.GetBulgeCount(), 2);
  EXPECT_EQ(RvGePolyline3dWithArc(-1).GetBulgeCount(), 0);
  p.SetAt(0, RvGePoint3d(0, 0, 0), 0.1);
  p.SetAt(1, RvGePoint3d(1, 0, 0), 0.2);
  // The point-only forms inherited from the 3D polyline append bulge 0, also through the base.
  RvGePolyline3d& base = p;
  // The call through the base reference must reach the arc kind's own version. If it stopped in
  // the base, the points would grow to three while the bulges stayed at two.
  EXPECT_EQ(base.Add(2, 0, 0), 2);
  EXPECT_EQ(base.Add(RvGePoint3d(3, 0, 0)), 3);
  ASSERT_EQ(p.GetBulgeCount(), 4);
  EXPECT_EQ(p.GetBulgeAt(3), 0);
  p.SetPointAt(3, RvGePoint3d(3, 3, 3));
  EXPECT_EQ(p.GetBulgeAt(3), 0);
  p.SetBulgeAt(3, -0.5);
  EXPECT_EQ(p.GetBulgeAt(3), -0.5);

  // The bulges are 0.1, 0.2, 0 and -0.5 at this point. Removing index 1 leaves 0.1, 0, -0.5;
  // RemoveFirst leaves 0, -0.5; RemoveLast leaves 0. Each removal has to take point and bulge
  // together.
  base.RemoveAt(1);
  EXPECT_EQ(p.GetCount(), 3);
  EXPECT_EQ(p.GetBulgeCount(), 3);
  EXPECT_EQ(p.GetBulgeAt(1), 0);
  base.RemoveFirst();
  EXPECT_EQ(p.GetBulgeAt(0), 0);
  base.RemoveLast();
  EXPECT_EQ(p.GetCount(), 1);
  EXPECT_EQ(p.GetBulgeCount(), 1);
  base.SetSize(4);
  EXPECT_EQ(p.GetBulgeCount(), 4);
  base.SetSize(-1);
  EXPECT_EQ(p.GetBulgeCount(), 0);
  p.Add(1, 1, 1, 0.7);
  base.RemoveAll();
  EXPECT_EQ(p.GetCount(), 0);
  EXPECT_EQ(p.GetBulgeCount(), 0);

  AcArray<AcGePoint3d> pts;
  pts.append(AcGePoint3d(1, 2, 3));
  base.ConvertFromPoint3dArray(pts, 3);
  EXPECT_EQ(p.GetBulgeCount(), 1);
  EXPECT_EQ(p.GetBulgeAt(0), 0);
  EXPECT_EQ(p.IsClosed(), 3);
}

TEST(RvGePolyline3dWithArcTest, DistanceLimits) {
  struct Case {
    double given;
    double stored;
  };
  // The sign is dropped first and the magnitude is then held between 0.1 and 10000, with 0 let
  // through unchanged: -0.05 becomes 0.05 and then 0.1, while -3 becomes 3.
  const Case cases[] = {{-0.05, 0.1}, {0, 0}, {-20000, 10000}, {7, 7}, {0.1, 0.1}, {10000, 10000}, {-3, 3}};
  for (const Case& c : cases) {
    RvGePolyline3dWithArc p;
    p.SetArcDist(c.given);
    p.SetLineDist(c.given);
    EXPECT_EQ(p.GetArcDist(), c.stored) << c.given;
    EXPECT_EQ(p.GetLineDist(), c.stored) << c.given;
  }
  RvGePolyline3dWithArc p;
  EXPECT_EQ(p.GetArcDist(), 5.0);
  EXPECT_EQ(p.GetLineDist(), 0);
  // NaN is not caught by the limits and is stored as given.
  p.SetArcDist(kPolylineNaN);
  EXPECT_TRUE(std::isnan(p.GetArcDist()));
}

TEST(RvGePolyline3dWithArcTest, CopiesEverything) {
  RvGePolyline3dWithArc a;
  a.Add(1, 2, 3, 0.4);
  a.SetClosed(7);
  // The two distances differ from each other and from the defaults 5 and 0, so a copy that left
  // one out or swapped them would show.
  a.SetArcDist(20);
  a.SetLineDist(30);
  RvGePolyline3dWithArc b(a);
  RvGePolyline3dWithArc c;
  c = a;
  for (const RvGePolyline3dWithArc* q : {&b, &c}) {
    EXPECT_EQ(pointsOf(*q), pointsOf(a));
    EXPECT_EQ(q->GetBulgeAt(0), 0.4);
    EXPECT_EQ(q->IsClosed(), 7);
    EXPECT_EQ(q->GetArcDist(), 20);
    EXPECT_EQ(q->GetLineDist(), 30);
  }
}

TEST(RvGePolyline3dWithArcTest, ToHostEntities) {
  RvGePolyline3dWithArc p;
  EXPECT_EQ(p.GetAcDbPolyline(), nullptr);
  EXPECT_EQ(p.GetAcDbEntity(), nullptr);
  p.Add(0, 0, 5, 1);
  p.Add(10, 0, 6, -0.5);
  std::unique_ptr<AcDbPolyline> flat(p.GetAcDbPolyline());
  ASSERT_NE(flat, nullptr);
  EXPECT_FALSE(flat->isClosed());
  // The two exports keep different halves of the data: the lightweight polyline has the bulges but
  // elevation 0, and the 3D polyline further down keeps each z, such as 6 for the second point.
  EXPECT_EQ(flat->elevation(), 0);
  double bulge = 0;
  flat->getBulgeAt(0, bulge);
  EXPECT_EQ(bulge, 1);
  flat->getBulgeAt(1, bulge);
  EXPECT_EQ(bulge, -0.5);
  std::unique_ptr<AcDbEntity> entity(p.GetAcDbEntity());
  auto* space = AcDb3dPolyline::cast(entity.get());
  ASSERT_NE(space, nullptr);
  AcGePoint3dArray got;
  space->getVertices(got);
  ASSERT_EQ(got.length(), 2);
  EXPECT_EQ(got[1], AcGePoint3d(10, 0, 6));
}

}  // namespace
