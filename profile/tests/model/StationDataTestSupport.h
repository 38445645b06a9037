#pragma once
// Shared pieces of the station data tests: the set's class registered beside the view classes, rows
// and records whose filing the tests reach, filled rows, records and sets, and comparisons of every
// field.
#include "../ProfileViewTestObjects.h"
#include "RvDbProfileStationDataSet.h"
#include "RvRsProfileStationData.h"

namespace rvpfsdtest {

// Registers the view classes, the profile and the station data set once.
void registerStationDataClasses();

// A row and a record whose filing is reachable from the tests.
class StationDataTestRow : public RvRsProfileStationDataValue {
public:
  StationDataTestRow();
  using RvRsProfileStationDataValue::operator=;
  using RvRsProfileStationDataValue::dwgInFields;
  using RvRsProfileStationDataValue::dwgOutFields;
};

class StationDataTestRecord : public RvRsProfileStationData {
public:
  StationDataTestRecord();
  using RvRsProfileStationData::dwgInFields;
  using RvRsProfileStationData::dwgOutFields;
};

// An object that stands for the owner of an embedded set (a profile): not in a drawing.
class StationDataTestOwner : public AcDbObject {
public:
  StationDataTestOwner();
};

// A drawing that is the working drawing, with the classes registered.
class StationDataDrawingTest : public rvpfviewtest::ViewDrawingTest {
protected:
  static void SetUpTestSuite() { registerStationDataClasses(); }
};

// A range record "Уклоны" with an integer, a text and a distance column, every flag and default set
// away from its construction value, and two rows with stations, references and values.
void fillStationDataRecord(RvRsProfileStationData& record);
// A row with every field away from its construction value, sized for `columns` columns.
void fillStationDataRow(RvRsProfileStationDataValue& row, int columns);
// A set with the filled record and a second single-station record "Отметки" with one row.
void fillStationDataSet(RvDbProfileStationDataSet& set);

// Every field compared, the value arrays included.
void expectSameStationDataRow(const RvRsProfileStationDataValue& a, const RvRsProfileStationDataValue& b);
// Every field, every column and every row compared.
void expectSameStationDataRecord(const RvRsProfileStationData& a, const RvRsProfileStationData& b);
// The styled fields and every record compared.
void expectSameStationDataSet(const RvDbProfileStationDataSet& a, const RvDbProfileStationDataSet& b);

}  // namespace rvpfsdtest
