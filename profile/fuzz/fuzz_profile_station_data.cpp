// libFuzzer target: any bytes as the filed record of a station data row, a station data record and a
// station data set. Readers must refuse or take them without crashing; what was taken is queried and
// filed again.
#include <cstddef>
#include <cstdint>

#include "RvPfObjectsApp.h"
#include "RvDbProfileStationDataSet.h"
#include "RvRsProfileStationData.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "rxboiler.h"

void rvPresentationInitClasses();

namespace {
class FuzzStationDataRow : public RvRsProfileStationDataValue {
public:
  using RvRsProfileStationDataValue::dwgInFields;
  using RvRsProfileStationDataValue::dwgOutFields;
};

class FuzzStationDataRecord : public RvRsProfileStationData {
public:
  using RvRsProfileStationData::dwgInFields;
  using RvRsProfileStationData::dwgOutFields;
};

template <class T>
bool readStationDataBytes(T& record, const uint8_t* data, size_t size, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
  return record.dwgInFields(&filer) == Acad::eOk;
}

template <class T>
void fileStationDataAgain(const T& record, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  record.dwgOutFields(&filer);
}

void queryStationDataRecord(const RvRsProfileStationData& record) {
  for (int r = 0; r < record.count(); ++r) {
    for (int c = 0; c < record.columnCount(); ++c) {
      (void)record.at(r)->valueForExpression(c);
      (void)record.at(r)->valueDisplay(c);
    }
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    rvPresentationInitClasses();
    rvProfileInitClasses();
    return true;
  }();
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(db);
  FuzzStationDataRow row;
  if (readStationDataBytes(row, data, size, db)) fileStationDataAgain(row, db);
  FuzzStationDataRecord record;
  if (readStationDataBytes(record, data, size, db)) {
    queryStationDataRecord(record);
    fileStationDataAgain(record, db);
  }
  RvDbProfileStationDataSet set;
  if (readStationDataBytes(set, data, size, db)) {
    for (int i = 0; i < set.count(); ++i) queryStationDataRecord(*set.at(i));
    fileStationDataAgain(set, db);
  }
  return 0;
}
