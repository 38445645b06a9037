// Every class of the kernel through two DXF files of a drawing: each object, its reals replaced by ones
// that take seventeen digits, files the same fields after the second file, every real the same
// double; a spiral's direction of 0.7071067811865475 stays what it is.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../KernelTestDrawing.h"
#include "RvDb3dPolyline.h"
#include "RvDbArc.h"
#include "RvDbBreak.h"
#include "RvDbEntities.h"
#include "RvDbLine.h"
#include "RvDbPoint.h"
#include "RvDbPolyline.h"
#include "RvDbSpiral.h"
#include "RvDbSwitch.h"
#include "rvdxftest.h"

namespace {
struct KernelDxfCase {
  const char* name;
  AcDbEntity* (*make)();
  bool fill;  // replace the reals by hard ones (the spiral keeps the values it is given)
};

const KernelDxfCase kKernelDxfCases[] = {
    {"line", [] { return static_cast<AcDbEntity*>(new RvDbLine(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6))); }, true},
    {"arc", [] { return static_cast<AcDbEntity*>(new RvDbArc(AcGePoint3d(1, 2, 0), 3, 0.1, 2.5)); }, true},
    {"point", [] { return static_cast<AcDbEntity*>(new RvDbPoint(AcGePoint3d(1, 2, 3))); }, true},
    {"break",
     [] { return static_cast<AcDbEntity*>(new RvDbBreak(AcGePoint3d(1, 2, 0), 0.5, 1.5, 2, AcGeVector3d::kZAxis)); },
     true},
    {"switch", [] { return static_cast<AcDbEntity*>(new RvDbSwitch(AcGePoint3d(1, 2, 0), true)); }, true},
    {"3d polyline",
     [] {
       auto* p = new RvDb3dPolyline(0.75, 0.4);
       p->addVertexAt(0, AcGePoint3d(0.1, -2.3, 101.125), 0.0);
       p->addVertexAt(1, AcGePoint3d(10.0 / 3, 0, 102.5), -0.41421356237309503);
       p->addVertexAt(2, AcGePoint3d(12, 7.7, 99.875), 1.0);
       return static_cast<AcDbEntity*>(p);
     },
     true},
    {"polyline",
     [] {
       auto* p = new RvDbPolyline;
       p->addVertexAt(0, AcGePoint2d(0, 0), 0.5);
       p->addVertexAt(1, AcGePoint2d(10, 0));
       return static_cast<AcDbEntity*>(p);
     },
     true},
    {"entities",
     [] {
       auto* e = new RvDbEntities;
       e->append(new RvDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
       return static_cast<AcDbEntity*>(e);
     },
     true},
    {"spiral at 45 degrees",
     [] {
       return static_cast<AcDbEntity*>(new RvDbSpiral(AcGePoint3d(0.1, 6e6 + 0.1, 0),
                                                      AcGeVector3d(0.7071067811865475, 0.7071067811865475, 0), 0,
                                                      1.0 / 3 * 1000, 80.1, std::sqrt(0.5), 10));
     },
     false},
    {"spiral",
     [] {
       return static_cast<AcDbEntity*>(
           new RvDbSpiral(AcGePoint3d(1.5, -2.25, 3), AcGeVector3d(0.6, 0.8, 0), 0, -250, 80, 1.5, 10));
     },
     true},
};
}  // namespace

TEST(KernelDxfFile, EveryKernelClassKeepsEveryFieldThroughTwoFiles) {
  AcDbDatabase db;
  AcDbObjectIdArray ids;
  std::vector<std::string> names;
  for (const KernelDxfCase& c : kKernelDxfCases) {
    const AcDbObjectId id = appendToModelSpace(db, c.make());
    ASSERT_FALSE(id.isNull()) << c.name;
    if (c.fill) rvdxftest::fillWithHardReals(id);
    ids.append(id);
    names.push_back(c.name);
  }
  // The spiral at 45 degrees holds its direction as a file gives it (its setter makes it unit by its
  // own rounding): 0.7071067811865475 in both coordinates.
  RvDbSpiral* spiral = nullptr;
  ASSERT_EQ(acdbOpenObject(spiral, ids[8], AcDb::kForRead), Acad::eOk);
  const AcGeVector3d given = spiral->startDirection();
  spiral->close();
  const double half = 0.7071067811865475;
  ASSERT_TRUE(rvdxftest::replacePointField(ids[8], AcGePoint3d(given.x, given.y, given.z), AcGePoint3d(half, half, 0)));
  std::unique_ptr<AcDbDatabase> back = rvdxftest::expectTwiceThroughDxf(db, ids, names);
  ASSERT_TRUE(back);
  AcDbObjectId spiralBack;
  back->getAcDbObjectId(spiralBack, false, ids[8].handle());
  ASSERT_EQ(acdbOpenObject(spiral, spiralBack, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(spiral->startDirection().x, half);
  EXPECT_EQ(spiral->startDirection().y, half);
  spiral->close();
}
