// A drawing of a grading object with every field away from its default and its footprint object, damaged
// one byte at a time behind its checksum: each change is refused, opened with a report of the damage, or
// opened as the same drawing with a picture of numbers.
#include "../TerrainTestSupport.h"
#include "dbpl.h"
#include "rvdwgchanges.h"

namespace {

class GradingDrawingDamage : public rvsftest::TerrainDrawingTest {};

TEST_F(GradingDrawingDamage, EveryByteChangedIsRefusedOrReportedOrChangesAValueOnly) {
  auto* plan = new AcDbPolyline;
  plan->addVertexAt(0, AcGePoint2d(0, 0), 0.0);
  plan->addVertexAt(1, AcGePoint2d(10, 0), 0.0);
  plan->addVertexAt(2, AcGePoint2d(10, 10), 0.0);
  const AcDbObjectId footprintId = rvsftest::appendEntity(db, plan);
  auto* grade = new RvDbGradeNew;
  rvsftest::fillGrade(*grade, footprintId, AcDbObjectId::kNull);
  ASSERT_FALSE(rvsftest::appendEntity(db, grade).isNull());
  const std::string file = rvdwg::fileOf(db);
  rvdamage::writeSeed("terrain_drawing", "grading.dwg", file);
  // The grading object comes last: the host's objects before it are tried by the host's tests.
  rvdwg::expectNoSilentChangeFrom(file, u"RvDbGradeNew", 3);
}

}  // namespace
