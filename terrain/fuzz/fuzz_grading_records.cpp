// libFuzzer target: any bytes as the filed record of a grading object (any stored version), of its display
// style, or the grading object's DXF record as UTF-8 text, by the first byte ('g', 's', 'x'; any other
// byte tries them all on the rest). The readers must refuse or take them without crashing; what they take
// must answer its queries and file itself again.
#include <cstddef>
#include <cstdint>

#include <memory>
#include <sstream>
#include <string>

#include "RvDbGradeNew.h"
#include "RvPresentationApp.h"
#include "RvSfRegistration.h"
#include "acutads.h"
#include "dbfiler.h"
#include "rvtext.h"

namespace {
bool registerOnce() {
  rvPresentationInitClasses();
  rvTerrainInitClasses();
  return true;
}

void fileAgain(const AcDbObject& record, AcDbDatabase* db) {
  AcDbBinaryDwgFiler again(AcDb::kFileFiler, db);
  record.dwgOutFields(&again);
}

// The queries of a grading object taken from the bytes: its list, its records, its sides and copies.
void askGrade(RvDbGradeNew& grade, AcDbDatabase* db) {
  std::ostringstream out;
  acutSetPrintStream(&out);
  grade.list();
  acutSetPrintStream(nullptr);
  grade.updateCornerType();
  grade.resetInternalArrays();
  const AcGePoint3d probe(1.0, 1.0, 0.0);
  grade.isPointInside(probe);
  grade.getSideByPoint(probe);
  AcGePoint3d hit;
  grade.getContourProjectionByDirect(probe, AcGeVector3d(1.0, 0.0, 0.0), hit);
  const std::unique_ptr<AcRxObject> copy(grade.clone());
  fileAgain(grade, db);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = registerOnce();
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  if (size == 0) return 0;
  const char kind = static_cast<char>(data[0]);
  const uint8_t* body = data + 1;
  const size_t length = size - 1;
  const bool every = kind != 'g' && kind != 's' && kind != 'x';
  if (kind == 'g' || every) {
    AcDbBinaryDwgFiler filer(body, length, AcDb::kFileFiler, db);
    RvDbGradeNew grade;
    if (grade.dwgInFields(&filer) == Acad::eOk) askGrade(grade, db);
  }
  if (kind == 's' || every) {
    AcDbBinaryDwgFiler filer(body, length, AcDb::kFileFiler, db);
    RvDbGradeNewStyle style;
    if (style.dwgInFields(&filer) == Acad::eOk) {
      style.displayFootprint(nullptr);
      fileAgain(style, db);
    }
  }
  if (kind == 'x' || every) {
    const std::u16string text = rv::fromUtf8(std::string(reinterpret_cast<const char*>(body), length));
    AcDbDxfFiler filer(text.c_str(), db);
    RvDbGradeNew grade;
    if (grade.dxfInFields(&filer) == Acad::eOk) askGrade(grade, db);
  }
  return 0;
}
