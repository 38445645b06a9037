#pragma once
// A table document for the tables' tests: its items are rows of texts given by the test, published to
// the style's columns as the string values "A", "B" and "C" of the current item; a text "<нет>" stands
// for a missing value.
#include <vector>

#include "../PresentationTestObjects.h"
#include "RvDbTableData.h"
#include "RvDbTableStyle.h"
#include "RvStClassRegistration.h"
#include "RvStDrawingStorage.h"
#include "RvStValue.h"
#include "dbapserv.h"
#include "rvstValueFactory.h"

class RvTestTableData : public RvDbTableData {
public:
  ACRX_DECLARE_MEMBERS(RvTestTableData);
  RvTestTableData() = default;

  RvSt::DocumentType documentType() const override { return type; }
  int itemCount() const override { return static_cast<int>(items.size()); }
  bool startCreateTable(RvDbTableStyle*) const override {
    if (refuse) return false;
    updateFeatureEntityIdArrayBeforeStartCreate();
    ++starts;
    return true;
  }
  void finishCreateTable(RvDbTableStyle*) const override { ++finishes; }
  void connectToTableStyle(RvDbTableStyle* style) const override {
    RvStFeatureData& data = style->featureData();
    data.clearData();
    data.setFeatureGetValueFunc({&RvTestTableData::itemValue, *this});
    for (const ACHAR* name : {u"A", u"B", u"C"}) data.valueAppend(rvstDefaultValue(1, name), 1, 0, 0);
  }
  static int itemValue(const RvTestTableData& table, const CString& name, COleVariant& value, const RvStValue*) {
    const int item = table.currentItem();
    if (item < 0 || item >= static_cast<int>(table.items.size())) return 0;
    const int column = name == u"A" ? 0 : name == u"B" ? 1 : name == u"C" ? 2 : -1;
    const auto& row = table.items[item];
    if (column < 0 || column >= static_cast<int>(row.size()) || row[column] == u"<нет>") return 0;
    value = COleVariant(row[column]);
    return 1;
  }
  using RvDbTableData::currentObjectId;
  using RvDbTableData::setCurrentItem;

  std::vector<std::vector<CString>> items;
  RvSt::DocumentType type = RvSt::Common_Table_EntityPoint;
  bool refuse = false;
  mutable int starts = 0;
  mutable int finishes = 0;
};

#define RV_DEFINE_TABLE_TEST_CLASSES() \
  RVST_DEFINE_MEMBERS(RvTestTableData, rvstClass(u"RvDbTableData", u"RVTESTTABLEDATA", u"\"RvPresentationTests\"", 1))

// A drawing with its product storage, working while the test runs.
class TablesTest : public PresentationTest {
protected:
  static void SetUpTestSuite() {
    PresentationTest::SetUpTestSuite();
    RvTestTableData::rxInit();
    acrxBuildClassHierarchy();
  }
  void SetUp() override {
    previousWorking = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    rvstCheckDrawingStorage(&db);
  }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(previousWorking); }

  AcDbDatabase* previousWorking = nullptr;
};
