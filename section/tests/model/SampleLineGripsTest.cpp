// The grips of a sample line: station and width grips, their moves on the alignment, the polyline
// points, and the dynamic dimension through which a width is typed.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../SectionTestSupport.h"
#include "RvDbSampleLine.h"
#include "acutads.h"
#include "dbdim.h"
#include "dbdimdata.h"
#include "dbgrip.h"
#include "dbobjptr.h"

namespace {

// The straight alignment along X with a line at station 50 reaching 10 m to the left (north) and
// 20 m to the right: grips at (50, 0), (50, 10) and (50, -20).
class SampleLineGrips : public rvsctest::SectionDrawingTest {
protected:
  void SetUp() override {
    SectionDrawingTest::SetUp();
    rvsctest::addAlignmentWithRoot(db, rvsctest::straightPlan(), &rootId);
    lineId = rvsctest::addLine(db, rootId, 50.0, 1.5707963267948966, 10.0, 20.0, u"Линия");
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
    AcDbGripDataPtrArray grips;
    ASSERT_EQ(line->getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
    for (int i = 0; i < grips.length(); ++i) {
      records.push_back(*static_cast<const RvDbSampleLine::GripRecord*>(grips[i]->appData()));
      points.push_back(grips[i]->gripPoint());
      delete grips[i];
    }
  }
  Acad::ErrorStatus move(int grip, const AcGeVector3d& offset) {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
    AcDbVoidPtrArray data;
    data.append(&records[static_cast<size_t>(grip)]);
    return line->moveGripPointsAt(data, offset, 0);
  }
  AcGePoint2d start() {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
    return line->startPoint();
  }
  AcDbObjectId rootId, lineId;
  std::vector<RvDbSampleLine::GripRecord> records;
  std::vector<AcGePoint3d> points;
};

TEST_F(SampleLineGrips, TheGripsOfALineByWidths) {
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].kind, 0);
  EXPECT_EQ(records[1].kind, 2);
  EXPECT_EQ(records[2].kind, 3);
  EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(50, 0, 0)));
  EXPECT_TRUE(points[1].isEqualTo(AcGePoint3d(50, 10, 0)));
  EXPECT_TRUE(points[2].isEqualTo(AcGePoint3d(50, -20, 0)));
  EXPECT_TRUE(records[0].direction.isEqualTo(AcGeVector2d(1, 0)));
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
  EXPECT_EQ(line->gripRecordCount(), 3);
  line->gripStatus(AcDb::kGripsToBeDeleted);
  EXPECT_EQ(line->gripRecordCount(), 0);
}

TEST_F(SampleLineGrips, WidthAndStationMoves) {
  // The left grip dragged to the right of the alignment: nothing changes, status 1.
  EXPECT_EQ(move(1, AcGeVector3d(0, -15, 0)), Acad::eNotImplementedYet);
  EXPECT_TRUE(start().isEqualTo(AcGePoint2d(50, 10)));
  // Further out to the left, also off the line's own direction: the square foot counts.
  EXPECT_EQ(move(1, AcGeVector3d(3, 5, 0)), Acad::eOk);
  {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
    EXPECT_NEAR(line->leftWidth(), -15.0, 1e-9);
  }
  EXPECT_TRUE(start().isEqualTo(AcGePoint2d(50, 15)));
  // The right grip to the left side: refused.
  EXPECT_EQ(move(2, AcGeVector3d(0, 30, 0)), Acad::eNotImplementedYet);
  // The station grip along the alignment, and beyond its end.
  EXPECT_EQ(move(0, AcGeVector3d(10, 3, 0)), Acad::eOk);
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
  EXPECT_NEAR(line->station(), 60.0, 1e-9);
  line.close();
  EXPECT_EQ(move(0, AcGeVector3d(500, 0, 0)), Acad::eNotImplementedYet);
  AcDbObjectPointer<RvDbSampleLine> again(lineId, AcDb::kForRead);
  EXPECT_NEAR(again->station(), 60.0, 1e-9);
}

TEST_F(SampleLineGrips, TypingAWidthIntoItsDimension) {
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
  AcDbGripDataPtrArray grips;
  ASSERT_EQ(line->getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
  line.close();
  AcDbDimDataPtrArray dims;
  RvDbSampleLine::dim_gripDimensionFunc(grips[0], lineId, 2.0, dims);
  EXPECT_EQ(dims.length(), 0);
  RvDbSampleLine::dim_gripDimensionFunc(grips[1], lineId, 2.0, dims);
  ASSERT_EQ(dims.length(), 1);
  auto* dimension = AcDbAlignedDimension::cast(dims[0]->dimension());
  ASSERT_NE(dimension, nullptr);
  ACHAR* text = dimension->dimensionText();
  EXPECT_EQ(CString(text), CString(u"-10.00"));
  acutDelString(text);
  EXPECT_TRUE(dimension->xLine1Point().isEqualTo(AcGePoint3d(50, 0, 0)));
  EXPECT_TRUE(dimension->xLine2Point().isEqualTo(AcGePoint3d(50, 10, 0)));
  // u points up: the dimension line stands 0.2 x scale to the left of the grip, text along u.
  EXPECT_TRUE(dimension->dimLinePoint().isEqualTo(AcGePoint3d(49.6, 10, 0)) ||
              dimension->dimLinePoint().isEqualTo(AcGePoint3d(50.4, 10, 0)));
  EXPECT_TRUE(dims[0]->isDimEditable());
  EXPECT_TRUE(dims[0]->isDimFocal());
  ASSERT_EQ(line.open(lineId, AcDb::kForWrite), Acad::eOk);
  const AcGeVector3d offset(1, 2, 3);
  EXPECT_TRUE(RvDbSampleLine::dim_setDimValueFunc(dims[0], line.object(), 7.5, offset).isEqualTo(offset));
  EXPECT_NEAR(line->leftWidth(), -7.5, 1e-12);
  EXPECT_TRUE(line->startPoint().isEqualTo(AcGePoint2d(50, 7.5)));
  line->gripStatus(AcDb::kGripsToBeDeleted);
  for (int i = 0; i < grips.length(); ++i) delete grips[i];
  for (int i = 0; i < dims.length(); ++i) {
    delete dims[i]->dimension();
    delete dims[i];
  }
}

TEST_F(SampleLineGrips, PolylinePointsMove) {
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
  AcGePoint2dArray given;
  given.append(AcGePoint2d(40, 10));
  given.append(AcGePoint2d(40, -10));
  ASSERT_TRUE(line->setGeometryPolyline(given));
  line->updateLine();
  AcDbGripDataPtrArray grips;
  ASSERT_EQ(line->getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
  ASSERT_EQ(grips.length(), 2);
  auto* second = static_cast<RvDbSampleLine::GripRecord*>(grips[1]->appData());
  EXPECT_EQ(second->kind, 4);
  EXPECT_EQ(second->index, 1);
  AcDbVoidPtrArray data;
  data.append(second);
  EXPECT_EQ(line->moveGripPointsAt(data, AcGeVector3d(0, -5, 0), 0), Acad::eOk);
  EXPECT_TRUE(line->endPoint().isEqualTo(AcGePoint2d(40, -15)));
  for (int i = 0; i < grips.length(); ++i) delete grips[i];
}

}  // namespace
