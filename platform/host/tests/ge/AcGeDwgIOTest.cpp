#include <gtest/gtest.h>

#include <cmath>

#include "dbfiler.h"
#include "gearc2d.h"
#include "gearc3d.h"
#include "gedwgio.h"
#include "geline2d.h"
#include "gelnsg2d.h"
#include "gelnsg3d.h"
#include "gemat3d.h"
#include "geplane.h"
#include "gepoly2d.h"
#include "gepoly3d.h"
#include "geray3d.h"
#include "gescl3d.h"

namespace ge_dwg_io_test {
constexpr double kDwgIOPi = 3.14159265358979323846;
const AcGeTol kExact(0.0, 0.0);

TEST(AcGeDwgIO, EveryValueRoundTripsExactly) {
  AcGePoint2dArray pts2;
  pts2.append(AcGePoint2d(1, 2));
  pts2.append(AcGePoint2d(-3, 4.5));
  AcGePoint3dArray pts3;
  pts3.append(AcGePoint3d(1, 2, 3));
  AcGeIntArray ints;
  ints.append(-7);
  ints.append(2147483647);
  ints.append(0);
  AcGeDoubleArray dbls;
  dbls.append(0.1);
  dbls.append(-1e300);
  AcGeVector3dArray vecs;
  vecs.append(AcGeVector3d(0, 0, 1));
  const AcGeMatrix3d mat = AcGeMatrix3d::rotation(0.3, AcGeVector3d(1, 2, 3), AcGePoint3d(4, 5, 6));
  AcGeLineSeg3d seg(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  seg.setInterval(AcGeInterval(0.25, 2.0));
  const AcGeCircArc2d arc2(AcGePoint2d(1, 1), 2.0, 0.5, 2.5, AcGeVector2d(0, 1), true);
  const AcGeCircArc3d arc3(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 0), AcGeVector3d(1, 0, 0), 4.0, 0.1, 1.1);
  const AcGePolyline2d poly2(pts2);
  const AcGePolyline3d poly3(pts3);
  const AcGePlane plane(AcGePoint3d(1, 1, 1), AcGeVector3d(0, 0, 1));
  const AcGeRay3d ray(AcGePoint3d(1, 0, 0), AcGeVector3d(0, 2, 0));

  AcDbBinaryDwgFiler w;
  EXPECT_EQ(AcGeDwgIO::outFields(&w, AcGePoint2d(7, 8)), Acad::eOk);
  AcGeDwgIO::outFields(&w, pts2);
  AcGeDwgIO::outFields(&w, pts3);
  AcGeDwgIO::outFields(&w, ints);
  AcGeDwgIO::outFields(&w, dbls);
  AcGeDwgIO::outFields(&w, vecs);
  AcGeDwgIO::outFields(&w, mat);
  AcGeDwgIO::outFields(&w, AcGeScale3d(1, 2, 3));
  AcGeDwgIO::outFields(&w, seg);
  AcGeDwgIO::outFields(&w, arc2);
  AcGeDwgIO::outFields(&w, arc3);
  AcGeDwgIO::outFields(&w, poly2);
  AcGeDwgIO::outFields(&w, poly3);
  AcGeDwgIO::outFields(&w, plane);
  AcGeDwgIO::outFields(&w, ray);
  AcGeDwgIO::outFields(&w, AcGeInterval(true, 3.0));
  ASSERT_EQ(w.filerStatus(), Acad::eOk);

  AcDbBinaryDwgFiler r(w.data(), w.size());
  AcGePoint2d p;
  AcGePoint2dArray rp2;
  rp2.append(AcGePoint2d(99, 99));  // reading replaces what the array held
  AcGePoint3dArray rp3;
  AcGeIntArray ri;
  AcGeDoubleArray rd;
  AcGeVector3dArray rv;
  AcGeMatrix3d rm;
  AcGeScale3d rs;
  AcGeLineSeg3d rseg;
  AcGeCircArc2d rarc2;
  AcGeCircArc3d rarc3;
  AcGePolyline2d rpoly2;
  AcGePolyline3d rpoly3;
  AcGePlane rplane;
  AcGeRay3d rray;
  AcGeInterval rint;
  EXPECT_EQ(AcGeDwgIO::inFields(&r, p), Acad::eOk);
  AcGeDwgIO::inFields(&r, rp2);
  AcGeDwgIO::inFields(&r, rp3);
  AcGeDwgIO::inFields(&r, ri);
  AcGeDwgIO::inFields(&r, rd);
  AcGeDwgIO::inFields(&r, rv);
  AcGeDwgIO::inFields(&r, rm);
  AcGeDwgIO::inFields(&r, rs);
  AcGeDwgIO::inFields(&r, rseg);
  AcGeDwgIO::inFields(&r, rarc2);
  AcGeDwgIO::inFields(&r, rarc3);
  AcGeDwgIO::inFields(&r, rpoly2);
  AcGeDwgIO::inFields(&r, rpoly3);
  AcGeDwgIO::inFields(&r, rplane);
  AcGeDwgIO::inFields(&r, rray);
  EXPECT_EQ(AcGeDwgIO::inFields(&r, rint), Acad::eOk);
  EXPECT_TRUE(r.atEnd());

  EXPECT_TRUE(p.isEqualTo(AcGePoint2d(7, 8), kExact));
  ASSERT_EQ(rp2.length(), 2);
  EXPECT_TRUE(rp2[1].isEqualTo(AcGePoint2d(-3, 4.5), kExact));
  ASSERT_EQ(rp3.length(), 1);
  EXPECT_TRUE(rp3[0].isEqualTo(AcGePoint3d(1, 2, 3), kExact));
  EXPECT_TRUE(ri == ints);
  ASSERT_EQ(rd.length(), 2);
  EXPECT_EQ(rd[0], 0.1);
  EXPECT_EQ(rd[1], -1e300);
  ASSERT_EQ(rv.length(), 1);
  EXPECT_TRUE(rm.isEqualTo(mat, kExact));
  EXPECT_TRUE(rs.isEqualTo(AcGeScale3d(1, 2, 3), kExact));
  EXPECT_TRUE(rseg.startPoint().isEqualTo(AcGePoint3d(2.5, 0, 0), kExact));
  EXPECT_TRUE(rseg.endPoint().isEqualTo(AcGePoint3d(20, 0, 0), kExact));
  EXPECT_TRUE(rarc2.center().isEqualTo(arc2.center(), kExact));
  EXPECT_EQ(rarc2.radius(), 2.0);
  EXPECT_EQ(rarc2.startAng(), 0.5);
  EXPECT_EQ(rarc2.endAng(), 2.5);
  EXPECT_TRUE(rarc2.isClockWise());
  EXPECT_TRUE(rarc2.refVec().isEqualTo(AcGeVector2d(0, 1), kExact));
  EXPECT_TRUE(rarc3.normal().isEqualTo(AcGeVector3d(0, 1, 0), kExact));
  EXPECT_EQ(rarc3.radius(), 4.0);
  EXPECT_EQ(rarc3.endAng(), 1.1);
  EXPECT_EQ(rpoly2.numFitPoints(), 2);
  EXPECT_TRUE(rpoly2.fitPointAt(0).isEqualTo(AcGePoint2d(1, 2), kExact));
  EXPECT_EQ(rpoly3.numFitPoints(), 1);
  EXPECT_TRUE(rplane.pointOnPlane().isEqualTo(AcGePoint3d(1, 1, 1), kExact));
  EXPECT_TRUE(rplane.normal().isEqualTo(AcGeVector3d(0, 0, 1)));
  EXPECT_TRUE(rray.pointOnLine().isEqualTo(AcGePoint3d(1, 0, 0), kExact));
  EXPECT_TRUE(rray.evalPoint(1.0).isEqualTo(AcGePoint3d(1, 2, 0), kExact));
  EXPECT_TRUE(rint.isBoundedBelow());
  EXPECT_FALSE(rint.isBoundedAbove());
  EXPECT_EQ(rint.lowerBound(), 3.0);
}

TEST(AcGeDwgIO, ArraysAreACountFollowedByTheElements) {
  AcGeIntArray ints;
  ints.append(5);
  ints.append(-6);
  AcDbBinaryDwgFiler w;
  AcGeDwgIO::outFields(&w, ints);
  AcDbBinaryDwgFiler r(w.data(), w.size());
  Adesk::Int32 n = 0, a = 0, b = 0;
  r.readInt32(&n);
  r.readInt32(&a);
  r.readInt32(&b);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(a, 5);
  EXPECT_EQ(b, -6);
  EXPECT_TRUE(r.atEnd());
}

TEST(AcGeDwgIO, DamagedDataIsRefusedWithoutACrash) {
  // A negative count.
  AcDbBinaryDwgFiler w;
  w.writeInt32(-3);
  AcDbBinaryDwgFiler r(w.data(), w.size());
  AcGePoint3dArray pts;
  pts.append(AcGePoint3d(1, 1, 1));
  EXPECT_EQ(AcGeDwgIO::inFields(&r, pts), Acad::eDwgObjectImproperlyRead);
  EXPECT_EQ(pts.length(), 0);
  // A count far beyond the data: the reading stops at the end, with the filer's error.
  AcDbBinaryDwgFiler w2;
  w2.writeInt32(2000000000);
  w2.writePoint2d(AcGePoint2d(1, 2));
  AcDbBinaryDwgFiler r2(w2.data(), w2.size());
  AcGePoint2dArray pts2;
  EXPECT_NE(AcGeDwgIO::inFields(&r2, pts2), Acad::eOk);
  EXPECT_EQ(pts2.length(), 1);
  // A truncated arc leaves the arc as it was.
  AcDbBinaryDwgFiler w3;
  w3.writePoint2d(AcGePoint2d(5, 5));
  AcDbBinaryDwgFiler r3(w3.data(), w3.size());
  AcGeCircArc2d arc(AcGePoint2d(0, 0), 1.0);
  EXPECT_NE(AcGeDwgIO::inFields(&r3, arc), Acad::eOk);
  EXPECT_TRUE(arc.center().isEqualTo(AcGePoint2d(0, 0)));
  AcGePoint2d p;
  EXPECT_EQ(AcGeDwgIO::inFields(nullptr, p), Acad::eInvalidInput);
  EXPECT_EQ(AcGeDwgIO::outFields(nullptr, p), Acad::eInvalidInput);
}
}  // namespace ge_dwg_io_test
