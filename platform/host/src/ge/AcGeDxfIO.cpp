#include "gedxfio.h"

#include "rvdxfgroups.h"

namespace {
constexpr int kDxfIOCountCode = AcDb::kDxfInt32;
constexpr int kDxfIOValueCode = AcDb::kDxfReal;
}  // namespace

Acad::ErrorStatus AcGeDxfIO::outFields(AcDbDxfFiler* filer, const AcGeDoubleArray& value) {
  if (filer == nullptr) return Acad::eInvalidInput;
  if (filer->writeInt32(AcDb::DxfCode(kDxfIOCountCode), value.length()) != Acad::eOk) return filer->filerStatus();
  for (const double v : value)
    if (filer->writeDouble(AcDb::DxfCode(kDxfIOValueCode), v) != Acad::eOk) break;
  return filer->filerStatus();
}

Acad::ErrorStatus AcGeDxfIO::inFields(AcDbDxfFiler* filer, AcGeDoubleArray& value) {
  if (filer == nullptr) return Acad::eInvalidInput;
  value.removeAll();
  Adesk::Int32 count = 0;
  if (!rvdbReadDxfInt(filer, kDxfIOCountCode, count)) return filer->filerStatus();
  if (count < 0) {
    filer->setFilerStatus(Acad::eDwgObjectImproperlyRead);
    return filer->filerStatus();
  }
  // Grown value by value: a damaged count ends at the first group that is not a value.
  for (Adesk::Int32 i = 0; i < count; ++i) {
    double v = 0.0;
    if (!rvdbReadDxfReal(filer, kDxfIOValueCode, v)) break;
    value.append(v);
  }
  return filer->filerStatus();
}
