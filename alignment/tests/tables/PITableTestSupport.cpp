/*
 * Builds plans of known geometry for the table tests and carries a table document from its style
 * to the texts of its host tables. A test makes a style with addTableStyle, hands it with a new
 * table to appendTable, builds with buildHostTables and reads back with hostCells. The steps pass
 * object ids, and each one opens what it needs and closes it before it returns. The last check
 * repeats the read and the build in a second database, which is the working one meanwhile.
 */
#include "PITableTestSupport.h"

#include <cmath>

#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "plan/RvRsPlanEntityTangent.h"

namespace rvagpitest {
namespace {
// Appends a left-turning arc of the radius and sweep continuing the chain's end.
void appendLeftArc(RvRsAlignmentPlan& plan, double radius, double sweep) {
  const AcGePoint2d s = plan.endPoint();
  const double dir = plan.endDirection();
  // The centre lies one radius along the left normal (-sin, cos): from (0, 0) with direction 0 and
  // radius 200 it is (0, 200).
  const AcGePoint2d centre(s.x - radius * std::sin(dir), s.y + radius * std::cos(dir));
  const double a0 = std::atan2(s.y - centre.y, s.x - centre.x) + sweep;
  plan.append(new RvRsPlanEntityCurve(
      s, centre, AcGePoint2d(centre.x + radius * std::cos(a0), centre.y + radius * std::sin(a0)), 0));
}
}  // namespace

RvRsAlignmentPlan compoundRunPlan() {
  RvRsAlignmentPlan plan;
  plan.append(new RvRsPlanEntityTangent(-100, 0, 0, 0));
  // Each spiral here takes its start radius negative and its end radius positive; 1e20 makes the
  // end at a tangent practically straight.
  plan.append(new RvRsPlanEntitySpiral(AcGePoint2d(0, 0), -1e20, 0.0, 200, 40, 0));
  appendLeftArc(plan, 200, 0.3);
  plan.append(new RvRsPlanEntitySpiral(plan.endPoint(), -200, plan.endDirection(), 100, 30, 0));
  appendLeftArc(plan, 100, 0.4);
  plan.append(new RvRsPlanEntitySpiral(plan.endPoint(), -100, plan.endDirection(), 1e20, 40, 0));
  // Read before the append, since the tangent must continue the last spiral. For clothoids the run
  // has turned by 0.1 + 0.3 + 0.225 + 0.4 + 0.2 = 1.225 rad here.
  const AcGePoint2d e = plan.endPoint();
  const double dir = plan.endDirection();
  plan.append(new RvRsPlanEntityTangent(e.x, e.y, e.x + 100 * std::cos(dir), e.y + 100 * std::sin(dir)));
  return plan;
}

RvRsAlignmentPlan::PIInfo piRecordOf(int firstIndex, int lastIndex, RvSt::PIType kind) {
  RvRsAlignmentPlan::PIInfo record;
  record.firstIndex = firstIndex;
  record.lastIndex = lastIndex;
  record.piType = kind;
  return record;
}

}  // namespace rvagpitest

#include "RvDbTableData.h"
#include "RvDbTableDataAlignmentPI.h"
#include "RvDbTableDataAlignmentSegment.h"
#include "RvDbTableStyle.h"
#include "acutads.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "dbtable.h"

namespace rvagpitest {

void PITableTest::SetUpTestSuite() {
  rvagtest::registerClasses();
  RvDbTableDataAlignmentPI::rxInit();
  RvDbTableDataAlignmentSegment::rxInit();
  // The hierarchy is built after the rxInit calls, as ObjectARX requires for new classes.
  acrxBuildClassHierarchy();
}

void PITableTest::SetUp() {
  StyledAlignmentTest::SetUp();
  rvagtest::buildStyleBranch(db, true);
}

AcDbObjectId PITableTest::addTableStyle(void (*make)(RvDbTableStyle*)) {
  AcDbObjectId hostStyle;
  EXPECT_EQ(rvdbStandardTableStyle(&db, hostStyle), Acad::eOk);
  auto* style = new RvDbTableStyle();
  make(style);
  // Set after make has run, so this host style stands whatever make chose.
  style->setAcadTableStyle(hostStyle);
  AcDbObjectId id;
  EXPECT_EQ(db.addAcDbObject(id, style), Acad::eOk);
  style->close();
  return id;
}

AcDbObjectId PITableTest::appendTable(RvDbTableData* table, const AcDbObjectId& style) {
  table->setStyleId(style);
  AcDbBlockTable* blocks = nullptr;
  AcDbBlockTableRecord* model = nullptr;
  EXPECT_EQ(db.getBlockTable(blocks, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite), Acad::eOk);
  blocks->close();
  AcDbObjectId id;
  EXPECT_EQ(model->appendAcDbEntity(id, table), Acad::eOk);
  model->close();
  // The database owns the table from the append on; the caller keeps the id, not the pointer.
  table->close();
  return id;
}

bool PITableTest::buildHostTables(const AcDbObjectId& table) {
  AcDbObjectPointer<RvDbTableData> document(table, AcDb::kForWrite);
  if (document.openStatus() != Acad::eOk) return false;
  const bool rebuild = true;
  return document->createAcadTable(rebuild);
}

std::vector<std::vector<std::u16string>> PITableTest::hostCells(const AcDbObjectId& table) {
  AcDbObjectIdArray hosts;
  {
    AcDbObjectPointer<RvDbTableData> document(table, AcDb::kForRead);
    if (document.openStatus() == Acad::eOk) hosts = document->acadTableIdArray();
  }
  std::vector<std::vector<std::u16string>> all;
  for (const AcDbObjectId& host : hosts) {
    const auto cells = hostTableCells(host);
    // Rows of several host tables are joined in the order of their ids.
    all.insert(all.end(), cells.begin(), cells.end());
  }
  return all;
}

void PITableTest::expectReopenedAndRebuiltUnchanged(const AcDbObjectId& table) {
  const auto cells = hostCells(table);
  AcDbDatabase back(false, true);
  const AcDbObjectId reopened = rvagtest::saveAndReopen(db, back, table);
  ASSERT_FALSE(reopened.isNull());
  AcDbDatabase* previous = acdbHostApplicationServices()->workingDatabase();
  // Only EXPECT is used until the restore: an ASSERT would return with the working database still
  // pointing at back, which dies with this function.
  acdbHostApplicationServices()->setWorkingDatabase(&back);
  EXPECT_EQ(hostCells(reopened), cells);
  EXPECT_TRUE(buildHostTables(reopened));
  EXPECT_EQ(hostCells(reopened), cells);
  acdbHostApplicationServices()->setWorkingDatabase(previous);
}

std::vector<std::vector<std::u16string>> hostTableCells(const AcDbObjectId& hostTable) {
  AcDbObjectPointer<AcDbTable> table(hostTable, AcDb::kForRead);
  std::vector<std::vector<std::u16string>> out;
  if (table.openStatus() != Acad::eOk) return out;
  for (int r = 0; r < int(table->numRows()); ++r) {
    out.emplace_back();
    for (int c = 0; c < int(table->numColumns()); ++c) {
      ACHAR* text = table->textString(r, c);
      // A null text becomes an empty cell, so column indices stay true.
      out.back().push_back(text ? text : u"");
      acutDelString(text);
    }
  }
  return out;
}

}  // namespace rvagpitest
