// Host tables of the objects-along and stakeout tables: built in a drawing, drawn, saved, reopened and
// rebuilt with the same texts.
#include <string>

#include "AlongTableTestSupport.h"
#include "RvDbTableStyle.h"
#include "dbapserv.h"
#include "girecord.h"
#include "gisvg.h"

namespace {
using namespace rvagalongtest;

// Each helper opens the table document by id and closes it before returning, so the next open, or
// the save in between, never meets an object still held for write.
class AlongTableHostBuild : public AlongTableDrawing {
protected:
  // Builds the table document's host tables; false when the build fails.
  static bool buildHost(const AcDbObjectId& id) {
    RvDbTableData* table = nullptr;
    if (acdbOpenObject(table, id, AcDb::kForWrite) != Acad::eOk) return false;
    const bool rebuild = true;
    const bool built = table->createAcadTable(rebuild);
    table->close();
    return built;
  }
  // An open that fails gives an empty array, so callers check the length before they index it.
  static AcDbObjectIdArray hostTablesOf(const AcDbObjectId& id) {
    RvDbTableData* table = nullptr;
    if (acdbOpenObject(table, id, AcDb::kForRead) != Acad::eOk) return {};
    const AcDbObjectIdArray ids = table->acadTableIdArray();
    table->close();
    return ids;
  }
  // Compares whole cells, so a search for "1" is not met by a cell holding "10".
  static bool hasCell(const Cells& cells, const std::u16string& text) {
    for (const auto& row : cells)
      for (const auto& cell : row)
        if (cell == text) return true;
    return false;
  }
  // Builds, saves and reopens the drawing, rebuilds there and expects the same texts; the texts.
  Cells buildReopenRebuild(const AcDbObjectId& id) {
    EXPECT_TRUE(buildHost(id));
    const AcDbObjectIdArray hosts = hostTablesOf(id);
    EXPECT_EQ(hosts.length(), 1);
    // The ASSERT macros return void and cannot be used in a method that returns Cells, so this
    // check keeps hosts[0] from being read when the length is wrong. The empty result then fails
    // the text searches of the test.
    if (hosts.length() != 1) return {};
    const Cells first = hostCells(hosts[0]);
    AcDbDatabase back(false, true);
    const AcDbObjectId backId = rvagtest::saveAndReopen(db, back, id);
    EXPECT_FALSE(backId.isNull());
    // Read before any rebuild, so this comparison covers what the file itself carried.
    const AcDbObjectIdArray backHosts = hostTablesOf(backId);
    EXPECT_EQ(backHosts.length(), 1);
    if (backHosts.length() == 1) { EXPECT_EQ(hostCells(backHosts[0]), first); }
    // The rebuild runs with the reopened drawing as the working one. It has to be set back to db
    // before this method ends, because `back` is destroyed here and the host services would keep a
    // pointer to it.
    acdbHostApplicationServices()->setWorkingDatabase(&back);
    EXPECT_TRUE(buildHost(backId));
    const AcDbObjectIdArray rebuilt = hostTablesOf(backId);
    EXPECT_EQ(rebuilt.length(), 1);
    if (rebuilt.length() == 1) { EXPECT_EQ(hostCells(rebuilt[0]), first); }
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    return first;
  }
};

TEST_F(AlongTableHostBuild, StakeoutTableBuildsSavesAndRebuildsUnchanged) {
  auto* table = new RvDbTableDataAlignmentEntity();
  table->setAlignmentId(addPlanAlignment(rvagtest::cornerPlanR50()));
  table->setStyleId(addTableStyle(&RvDbTableDataAlignmentEntity::makeDefaultTableStyle));
  const AcDbObjectId id = addTable(table);
  const Cells cells = buildReopenRebuild(id);
  // The corner has four points: the start, both ends of the curve and the end. Hence the four
  // designations and the numbers 1 and 4.
  for (const char16_t* text : {u"Тип точки", u"Вид участка", u"НП", u"КП (НКК)", u"ККК (НП)", u"КП", u"Прямая",
                               u"Круговая кривая", u"1", u"4"})
    EXPECT_TRUE(hasCell(cells, text));
  RvGiDisplayList list;
  ASSERT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk);
  const std::string svg = rvgiToSvg(list);
  EXPECT_NE(svg.find(">Разбивочная ведомость<"), std::string::npos);
}

TEST_F(AlongTableHostBuild, ObjectsAlongTableBuildsSavesAndRebuildsUnchanged) {
  RvRsAlignmentPlan plan;
  rvagtest::setPolylinePlan(plan, {AcGePoint2d(0, 0), AcGePoint2d(100, 0)});
  auto* table = new RvDbTableDataAlignmentAlongPoint();
  table->setAlignmentId(addPlanAlignment(plan));
  AcDbObjectIdArray ids;
  // The axis runs along X from 0, so x is the station and y the offset, positive to the left. The
  // points go in out of station order: 60, 30, 70.
  ids.append(addPoint(60, 8));
  ids.append(addPoint(30, -5));
  ids.append(addPoint(70, 10.5));
  table->setSourceObjectIdArray(ids);
  table->setStyleId(addTableStyle(&RvDbTableDataAlignmentAlongPoint::makeDefaultTableStyle));
  const AcDbObjectId id = addTable(table);
  const Cells cells = buildReopenRebuild(id);
  for (const char16_t* text : {u"Общие", u"Пикетаж", u"вправо", u"влево", u"1", u"2"})
    EXPECT_TRUE(hasCell(cells, text));
  // Three points go in, but only two numbers are expected. The point at 10.5 lies farther from the
  // axis than those at 8 and 5.
  EXPECT_FALSE(hasCell(cells, u"3"));
}
}  // namespace
