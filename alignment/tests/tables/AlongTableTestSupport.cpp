/*
 * Puts the objects of a table test into a drawing and turns what a build wrote into plain values
 * that compare directly. The fixture registers the table classes once per suite and makes a style
 * branch for each test. On teardown it ends open builds and clears the coordinate reference before
 * the base class takes the drawing down. The add methods give new objects to the drawing and
 * return them closed, so a test goes on with the id, not the pointer.
 */
#include "AlongTableTestSupport.h"

#include "RvDbTableStyle.h"
#include "afxdisp.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbsymtb.h"
#include "dbtable.h"

namespace rvagalongtest {

Cells hostCells(const AcDbObjectId& tableId) {
  Cells out;
  AcDbTable* table = nullptr;
  if (acdbOpenObject(table, tableId, AcDb::kForRead) != Acad::eOk) return out;
  out.resize(table->numRows());
  for (int r = 0; r < table->numRows(); ++r) {
    for (int c = 0; c < table->numColumns(); ++c) {
      // textString hands over an allocated string, so it is copied first and then freed. A null
      // becomes an empty text, which keeps every row at the full column count.
      ACHAR* text = table->textString(r, c);
      out[r].push_back(text != nullptr ? text : u"");
      acutDelString(text);
    }
  }
  table->close();
  return out;
}

bool valueOf(const RvStFeatureData::ValueCallback& get, const CString& name, COleVariant& value) {
  value = COleVariant();
  return get(name, value, nullptr) == 1 && value.vt != VT_EMPTY;
}

double numberOf(const COleVariant& value) {
  if (value.vt == VT_R8) return value.dblVal;
  if (value.vt == VT_I4) return value.lVal;
  // A variant of another type gives a number no test value comes near, so it cannot pass for a
  // real 0.
  return -1e20;
}

std::u16string textOf(const COleVariant& value) {
  return value.vt == VT_BSTR && value.bstrVal != nullptr ? std::u16string(value.bstrVal) : std::u16string();
}

void AlongTableDrawing::SetUpTestSuite() {
  rvagtest::WorkingDrawingTest::SetUpTestSuite();
  RvDbTableDataAlignmentAlongPoint::rxInit();
  RvDbTableDataAlignmentEntity::rxInit();
  // Classes registered at run time join the class tree only with this call, so it follows both
  // rxInit calls.
  acrxBuildClassHierarchy();
}

void AlongTableDrawing::SetUp() {
  rvagtest::WorkingDrawingTest::SetUp();
  branch = rvagtest::buildStyleBranch(db, true);
}

void AlongTableDrawing::TearDown() {
  // A build a failed test left open ends here, before its drawing goes.
  RvDbTableDataAlignmentAlongPoint().finishCreateTable(nullptr);
  RvDbTableDataAlignmentEntity().finishCreateTable(nullptr);
  RvStFeatureData::coordinateReferenceClear();
  rvagtest::WorkingDrawingTest::TearDown();
}

namespace {
AcDbObjectId appendToModel(AcDbDatabase& db, AcDbEntity* entity) {
  AcDbBlockTable* table = nullptr;
  AcDbBlockTableRecord* model = nullptr;
  EXPECT_EQ(db.getBlockTable(table, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(table->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite), Acad::eOk);
  table->close();
  AcDbObjectId id;
  // From here the drawing owns the entity. It must be closed, not deleted.
  EXPECT_EQ(model->appendAcDbEntity(id, entity), Acad::eOk);
  model->close();
  entity->close();
  return id;
}
}  // namespace

AcDbObjectId AlongTableDrawing::addPlanAlignment(const RvRsAlignmentPlan& plan) {
  auto* alignment = new RvDbAlignment();
  alignment->plan() = plan;
  return appendToModel(db, alignment);
}

AcDbObjectId AlongTableDrawing::addPoint(double x, double y, double z) {
  return appendToModel(db, new AcDbPoint(AcGePoint3d(x, y, z)));
}

AcDbObjectId AlongTableDrawing::addTableStyle(void (*fill)(RvDbTableStyle*)) {
  AcDbObjectId hostStyle;
  EXPECT_EQ(rvdbStandardTableStyle(&db, hostStyle), Acad::eOk);
  auto* style = new RvDbTableStyle();
  fill(style);
  style->setAcadTableStyle(hostStyle);
  AcDbObjectId id;
  EXPECT_EQ(db.addAcDbObject(id, style), Acad::eOk);
  style->close();
  return id;
}

AcDbObjectId AlongTableDrawing::addTable(RvDbTableData* table) { return appendToModel(db, table); }

}  // namespace rvagalongtest
