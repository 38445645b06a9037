// The shape-file mark of text styles survives saving and reopening.
#include <gtest/gtest.h>

#include <string>

#include "dbmain.h"
#include "dbsymtb.h"
#include "rvtestfolder.h"

namespace {

TEST(TextStyleShapeFile, MarkIsSavedAndReloaded) {
  AcDbDatabase db;
  AcDbTextStyleTable* table = nullptr;
  ASSERT_EQ(db.getTextStyleTable(table, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId shapesId, fontId;
  auto* shapes = new AcDbTextStyleTableRecord();
  shapes->setName(u"SHAPES");
  shapes->setIsShapeFile(true);
  shapes->setFileName(u"ltypeshp.shx");
  ASSERT_EQ(table->add(shapesId, shapes), Acad::eOk);
  EXPECT_TRUE(shapes->isShapeFile());
  shapes->close();
  auto* font = new AcDbTextStyleTableRecord();
  font->setName(u"FONT");
  ASSERT_EQ(table->add(fontId, font), Acad::eOk);
  EXPECT_FALSE(font->isShapeFile());
  font->close();
  table->close();

  const rvtest::TestFolder folder("rv-shapefile-test");
  const std::u16string path = (folder / "rv_shapefile_test.dwg").u16string();
  ASSERT_EQ(db.saveAs(path.c_str()), Acad::eOk);
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readDwgFile(path.c_str()), Acad::eOk);
  AcDbTextStyleTable* backTable = nullptr;
  ASSERT_EQ(back.getTextStyleTable(backTable, AcDb::kForRead), Acad::eOk);
  AcDbTextStyleTableRecord* record = nullptr;
  ASSERT_EQ(backTable->getAt(u"SHAPES", record, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(record->isShapeFile());
  const ACHAR* file = nullptr;
  record->fileName(file);
  EXPECT_EQ(std::u16string(file), u"ltypeshp.shx");
  record->close();
  ASSERT_EQ(backTable->getAt(u"FONT", record, AcDb::kForRead), Acad::eOk);
  EXPECT_FALSE(record->isShapeFile());
  record->close();
  backTable->close();
}

}  // namespace
