// The rows of the objects-along and stakeout tables are translated with the coordinate reference of
// the table's own style, whatever reference the last build left in force.
#include "AlongTableTestSupport.h"
#include "RvDbTableStyle.h"
#include "dbsymtb.h"

namespace {
using namespace rvagalongtest;
constexpr double kReferenceTol = 1e-6;

class AlongTableReference : public AlongTableDrawing {
protected:
  void SetUp() override {
    AlongTableDrawing::SetUp();
    // "Ось": origin (10, 20), its X axis along world +Y, its Y axis along world -X.
    AcDbUCSTable* table = nullptr;
    ASSERT_EQ(db.getUCSTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbUCSTableRecord();
    record->setName(u"Ось");
    record->setOrigin(AcGePoint3d(10, 20, 0));
    record->setXAxis(AcGeVector3d(0, 1, 0));
    record->setYAxis(AcGeVector3d(-1, 0, 0));
    ASSERT_EQ(table->add(record), Acad::eOk);
    record->close();
    table->close();
    named.setCoordinateReference(RvSt::kCoordNamedUCS);
    named.setCoordinateUCSName(u"Ось");
    world.setCoordinateReference(RvSt::kCoordWorld);
  }
  // World (x, y) in the "Ось" reference, worked by hand: (y - 20, 10 - x).
  static AcGePoint2d inReference(double x, double y) { return AcGePoint2d(y - 20.0, 10.0 - x); }
  RvDbTableStyle named;
  RvDbTableStyle world;
};

TEST_F(AlongTableReference, StakeoutRowsUseTheirOwnStylesReference) {
  RvDbTableDataAlignmentEntity table;
  table.setAlignmentId(addPlanAlignment(rvagtest::cornerPlanR50()));
  struct Case {
    RvSt::CoordinateReferenceType left;  // the reference the previous build left
    RvDbTableStyle* style;
    AcGePoint2d start, end;
  };
  const Case cases[] = {{RvSt::kCoordWorld, &named, inReference(0, 0), inReference(150, 86.60254037844386)},
                        {RvSt::kCoordNamedUCS, &world, AcGePoint2d(0, 0), AcGePoint2d(150, 86.60254037844386)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.left));
    RvStFeatureData::coordinateReferenceInit(c.left, u"Ось");
    ASSERT_TRUE(table.startCreateTable(c.style));
    const AcArray<RvDbTableDataAlignmentEntity::TableItem>& rows = table.tableItems();
    ASSERT_EQ(rows.length(), 4);
    EXPECT_NEAR(rows[0].east, c.start.x, kReferenceTol);
    EXPECT_NEAR(rows[0].north, c.start.y, kReferenceTol);
    EXPECT_NEAR(rows[3].east, c.end.x, kReferenceTol);
    EXPECT_NEAR(rows[3].north, c.end.y, kReferenceTol);
    table.finishCreateTable(c.style);
  }
}

TEST_F(AlongTableReference, ObjectsAlongRowsUseTheirOwnStylesReference) {
  RvRsAlignmentPlan plan;
  rvagtest::setPolylinePlan(plan, {AcGePoint2d(0, 0), AcGePoint2d(100, 0)});
  RvDbTableDataAlignmentAlongPoint table;
  table.setAlignmentId(addPlanAlignment(plan));
  AcDbObjectIdArray ids;
  ids.append(addPoint(30, -5, 4.0));
  table.setSourceObjectIdArray(ids);
  RvStFeatureData::coordinateReferenceInit(RvSt::kCoordWorld, CString());
  ASSERT_TRUE(table.startCreateTable(&named));
  ASSERT_EQ(table.tableItems().length(), 1);
  const RvDbTableDataAlignmentAlongPoint::TableItem row = table.tableItems()[0];
  EXPECT_NEAR(row.x, inReference(30, -5).x, kReferenceTol);
  EXPECT_NEAR(row.y, inReference(30, -5).y, kReferenceTol);
  EXPECT_DOUBLE_EQ(row.z, 4.0);
  // The station and offset are measured in the drawing, not in the reference.
  EXPECT_NEAR(row.station, 30.0, kReferenceTol);
  EXPECT_NEAR(row.offset, 5.0, kReferenceTol);
  table.finishCreateTable(&named);
}
}  // namespace
