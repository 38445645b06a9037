/*
 * Prepares the drawing, styles and tables the profile table tests work on, and reads back the
 * texts a build leaves in the host tables. SetUp creates the style branches, and the add methods
 * put objects into that drawing and return their ids. buildReopenRebuild chains the local helpers
 * into one run: build, read the cells, save to a buffer, reopen, compare, rebuild and compare
 * again. It makes the reopened drawing the working one for the rebuild and puts the first one back
 * before it returns.
 */
#include "ProfileTableTestSupport.h"

#include <vector>

#include "RvAgStyleManager.h"
#include "RvDbTableStyle.h"
#include "RvPfStyleManager.h"
#include "RvStDrawingStorage.h"
#include "dbapserv.h"
#include "dbtable.h"
#include "rvstTree.h"

namespace rvpftabletest {

bool profileTableValue(const RvStFeatureData::ValueCallback& get, const CString& name, COleVariant& value,
                       const RvStValue* format) {
  // Clearing first keeps a value left by an earlier call from passing the VT_EMPTY test when the
  // callback sets nothing.
  value = COleVariant();
  return get(name, value, format) == 1 && value.vt != VT_EMPTY;
}

double profileTableNumber(const COleVariant& value) {
  if (value.vt == VT_R8) return value.dblVal;
  if (value.vt == VT_I4) return value.lVal;
  // Other types, such as VT_BSTR or VT_EMPTY, give -1e20, so a missing number is not mistaken for
  // a real 0.
  return -1e20;
}

std::u16string profileTableText(const COleVariant& value) {
  return value.vt == VT_BSTR && value.bstrVal != nullptr ? std::u16string(value.bstrVal) : std::u16string();
}

Cells profileTableHostCells(const AcDbObjectId& tableId) {
  Cells out;
  AcDbTable* table = nullptr;
  if (acdbOpenObject(table, tableId, AcDb::kForRead) != Acad::eOk) return out;
  out.resize(table->numRows());
  for (int r = 0; r < table->numRows(); ++r) {
    for (int c = 0; c < table->numColumns(); ++c) {
      ACHAR* text = table->textString(r, c);
      out[r].push_back(text != nullptr ? text : u"");
      // push_back has already copied the text into its own string, so the buffer from textString
      // can be freed here.
      acutDelString(text);
    }
  }
  table->close();
  return out;
}

bool profileTableHasCell(const Cells& cells, const std::u16string& text) {
  for (const auto& row : cells)
    for (const auto& cell : row)
      if (cell == text) return true;
  return false;
}

void ProfileTableDrawing::SetUp() {
  ViewDrawingTest::SetUp();
  rvstCheckDrawingStorage(&db);
  ASSERT_EQ(RvAgStyleManager().createDatabase(&db), 1);
  ASSERT_EQ(RvPfStyleManager().createDatabase(&db), 1);
}

AcDbObjectId ProfileTableDrawing::addProfileOf(const AcDbObjectId& alignmentId, std::initializer_list<AcGePoint2d> pvis,
                                               const std::function<void(RvDbProfile&)>& adjust) {
  auto* profile = new RvDbProfile();
  profile->setAlignmentId(alignmentId);
  for (const AcGePoint2d& p : pvis) EXPECT_NE(profile->pviAppend(p.x, p.y), nullptr);
  // The PVIs are in place when adjust runs, so it can change them while the profile is still
  // outside the drawing.
  if (adjust) adjust(*profile);
  return appendEntityTo(profile);
}

AcDbObjectId ProfileTableDrawing::addTableStyle(void (*fill)(RvDbTableStyle*)) {
  AcDbObjectId hostStyle;
  EXPECT_EQ(rvdbStandardTableStyle(&db, hostStyle), Acad::eOk);
  auto* style = new RvDbTableStyle();
  fill(style);
  // Set after fill, so the drawing's standard host style replaces any host style that fill chose.
  style->setAcadTableStyle(hostStyle);
  AcDbObjectId id;
  EXPECT_EQ(db.addAcDbObject(id, style), Acad::eOk);
  style->close();
  return id;
}

AcDbObjectId ProfileTableDrawing::addTable(RvDbTableData* table) { return appendEntityTo(table); }

namespace {
bool profileTableBuildHost(const AcDbObjectId& id) {
  RvDbTableData* table = nullptr;
  if (acdbOpenObject(table, id, AcDb::kForWrite) != Acad::eOk) return false;
  const bool built = table->createAcadTable(true);
  table->close();
  return built;
}

AcDbObjectIdArray profileTableHostsOf(const AcDbObjectId& id) {
  RvDbTableData* table = nullptr;
  if (acdbOpenObject(table, id, AcDb::kForRead) != Acad::eOk) return {};
  const AcDbObjectIdArray ids = table->acadTableIdArray();
  table->close();
  return ids;
}

AcDbObjectId profileTableSaveAndReopen(AcDbDatabase& db, AcDbDatabase& back, const AcDbObjectId& id) {
  std::vector<Adesk::UInt8> file;
  AcDbObjectId backId;
  // A handle survives saving while an object id belongs to one open database, so the handle is
  // what finds the table again. The false argument means an unknown handle is an error and no new
  // id is made for it.
  if (db.writeToBuffer(file) != Acad::eOk || back.readFromBuffer(file.data(), file.size()) != Acad::eOk ||
      back.getAcDbObjectId(backId, false, id.handle()) != Acad::eOk)
    return AcDbObjectId::kNull;
  return backId;
}
}  // namespace

Cells ProfileTableDrawing::buildReopenRebuild(const AcDbObjectId& id) {
  EXPECT_TRUE(profileTableBuildHost(id));
  const AcDbObjectIdArray hosts = profileTableHostsOf(id);
  EXPECT_EQ(hosts.length(), 1);
  // Without exactly one host there is nothing to compare, and hosts[0] could be out of range.
  if (hosts.length() != 1) return {};
  const Cells first = profileTableHostCells(hosts[0]);
  AcDbDatabase back(false, true);
  const AcDbObjectId backId = profileTableSaveAndReopen(db, back, id);
  EXPECT_FALSE(backId.isNull());
  const AcDbObjectIdArray backHosts = profileTableHostsOf(backId);
  EXPECT_EQ(backHosts.length(), 1);
  if (backHosts.length() == 1) { EXPECT_EQ(profileTableHostCells(backHosts[0]), first); }
  acdbHostApplicationServices()->setWorkingDatabase(&back);
  EXPECT_TRUE(profileTableBuildHost(backId));
  const AcDbObjectIdArray rebuilt = profileTableHostsOf(backId);
  EXPECT_EQ(rebuilt.length(), 1);
  if (rebuilt.length() == 1) { EXPECT_EQ(profileTableHostCells(rebuilt[0]), first); }
  // back is a local and is destroyed on return, so the working drawing must be db again before
  // that.
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  return first;
}

}  // namespace rvpftabletest
