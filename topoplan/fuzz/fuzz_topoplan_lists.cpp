// libFuzzer target: any bytes as the drawing record of one of the topoplan module's general lists, chosen
// by the first byte (its remainder by 10: 0 the point list, 1 the line list, 2 the area list, 3 the
// drawing-object list, 4 the summary by layers, 5 the generalised list, 6 the list of points on a curve,
// 7 the list of a curve's segments, 8 the detailed and 9 the summary material list). The readers must refuse or take
// the rest without crashing; what was taken is filed again, counted and built against an empty drawing, and asked for
// values.
#include <cstddef>
#include <cstdint>

#include "RvDbTableDataCommonComplex.h"
#include "RvDbTableDataCommonEntityArea.h"
#include "RvDbTableDataCommonEntityLine.h"
#include "RvDbTableDataCommonEntityPoint.h"
#include "RvDbTableDataCommonEntitySummary.h"
#include "RvDbTableDataCommonLayerSummary.h"
#include "RvDbTableDataCurveEntityPointOn.h"
#include "RvDbTableDataCurveEntitySegment.h"
#include "RvDbTableDataQuantityDetailed.h"
#include "RvDbTableDataQuantitySummary.h"
#include "RvTopoplanApp.h"
#include "afxdisp.h"
#include "dbapserv.h"
#include "dbfiler.h"

void rvPresentationInitClasses();

namespace {

AcDbDatabase* listFuzzDrawing() {
  static bool registered = (rvPresentationInitClasses(), rvTopoplanInitClasses(), true);
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(db);
  return db;
}

const ACHAR* const kListFuzzNames[] = {u"Номер строки",          u"Тип объекта",     u"Координата - X", u"Длина 3D",
                                       u"Количество вершин",     u"Периметр",        u"Id в чертеже",   u"Имя чертежа",
                                       u"Локализация",           u"Суммарная длина", u"Радиус",         u"Название",
                                       u"Доля от общей площади", u"Объем",           u"Примечание",     u"Нет такого"};

// The material lists answer through their style's feature data.
template <class List>
void askValues() {
  RvStFeatureData data;
  List::connectToTableStyleData(data);
  for (const ACHAR* name : kListFuzzNames) {
    COleVariant value;
    data.featureGetValueFunc()(name, value, nullptr);
  }
}
// The other lists answer for the list they are given, and for none.
template <class List>
void askValues(const List& list) {
  for (const List* asked : {&list, static_cast<const List*>(nullptr)})
    for (const ACHAR* name : kListFuzzNames) {
      COleVariant value;
      List::layout_FeatureGetValue(asked, name, value, nullptr);
    }
}

template <class List, bool kMaterials = false>
void fuzzList(const uint8_t* data, size_t size, AcDbDatabase* db) {
  List list;
  AcDbBinaryDwgFiler in(data, size, AcDb::kFileFiler, db);
  if (list.dwgInFields(&in) != Acad::eOk) return;
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  list.dwgOutFields(&out);
  list.name();
  list.documentType();
  list.approximateItemCount();
  list.startCreateTable(nullptr);
  if constexpr (kMaterials) {
    askValues<List>();
  } else {
    askValues(list);
  }
  list.finishCreateTable(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  AcDbDatabase* db = listFuzzDrawing();
  switch (data[0] % 10) {
    case 0: fuzzList<RvDbTableDataCommonEntityPoint>(data + 1, size - 1, db); break;
    case 1: fuzzList<RvDbTableDataCommonEntityLine>(data + 1, size - 1, db); break;
    case 2: fuzzList<RvDbTableDataCommonEntityArea>(data + 1, size - 1, db); break;
    case 3: fuzzList<RvDbTableDataCommonEntitySummary>(data + 1, size - 1, db); break;
    case 4: fuzzList<RvDbTableDataCommonLayerSummary>(data + 1, size - 1, db); break;
    case 5: fuzzList<RvDbTableDataCommonComplex>(data + 1, size - 1, db); break;
    case 6: fuzzList<RvDbTableDataCurveEntityPointOn>(data + 1, size - 1, db); break;
    case 7: fuzzList<RvDbTableDataCurveEntitySegment>(data + 1, size - 1, db); break;
    case 8: fuzzList<RvDbTableDataQuantityDetailed, true>(data + 1, size - 1, db); break;
    default: fuzzList<RvDbTableDataQuantitySummary, true>(data + 1, size - 1, db); break;
  }
  return 0;
}
