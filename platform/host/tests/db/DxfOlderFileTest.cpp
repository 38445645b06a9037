// DXF files this system wrote are read by every later version of it: the demonstration's drawing as
// the build of 30 December 2026 wrote it (data/demo-written-2026-12-30.dxf), whose tables are in the
// table entity's form of then (its fields only, as the drawing file holds them), opens with its six
// tables as tables, of the sizes and titles the file holds, and none of them kept as a proxy.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "acutads.h"
#include "dbtable.h"
#include "rvdamage.h"
#include "rvdbaudit.h"
#include "rvtext.h"

namespace dxfolder_test {

TEST(DxfOlderFile, TablesOfTheDemonstrationWrittenBeforeAreReadAsTables) {
  const std::string text = rvdamage::fileBytes(std::string(RV_TEST_DATA_DIR) + "/demo-written-2026-12-30.dxf");
  ASSERT_FALSE(text.empty());
  AcDbDatabase db(false, true);
  std::u16string message;
  ASSERT_EQ(db.dxfInFromText(text.data(), text.size(), &message), Acad::eOk) << rv::toUtf8(message);
  // The modules' objects are proxies here (no module is loaded); the tables are the host's own.
  for (const RvDbOpenReport::Proxies& p : rvdbOpenReport(&db).proxies)
    EXPECT_NE(rv::toUtf8(p.className), "AcDbTable") << p.count << " tables kept as proxies";
  using Table = std::tuple<int, int, std::string>;  // rows, columns, the title
  std::vector<Table> tables;
  for (const AcDbObjectId& id : db.objectIds()) {
    AcDbTable* table = nullptr;
    if (acdbOpenObject(table, id, AcDb::kForRead) != Acad::eOk) continue;
    ACHAR* title = table->textString(0, 0);
    tables.emplace_back(table->numRows(), table->numColumns(), rv::toUtf8(title ? title : u""));
    acutDelString(title);
    table->close();
  }
  // As the file holds them: each table's rows and columns (its groups 90 after the first) and the
  // text of its first cell.
  std::vector<Table> expected = {
      {11, 13, "Углы поворота"},
      {10, 6, "Элементы плана"},
      {11, 8, "Таблица элементов сети"},
      {4, 5, "Ведомость тротуаров, дорожек и площадок"},
      {10, 5, "Суммарная ведомость по слоям"},
      {3, 13, "Суммарная ведомость объемов материалов"},
  };
  std::sort(tables.begin(), tables.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(tables, expected);
}

}  // namespace dxfolder_test
