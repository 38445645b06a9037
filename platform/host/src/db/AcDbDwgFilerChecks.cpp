// The checked reads of reals that every filer offers.
#include <cmath>

#include "dbfiler.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "rxclass.h"
#include "rxdict.h"

namespace {
// Refuses the values read when one fails `valid`, for a reader of a drawing file only; `read` is the
// read's own status. A refused read sticks as any failed read does.
template <class Valid>
Acad::ErrorStatus checkReals(AcDbDwgFiler& filer, Acad::ErrorStatus read, const double* values, int n, Valid valid) {
  // Values that all pass leave the read's own status, whatever the filer: the filer is asked only
  // about a value that fails.
  int i = 0;
  while (i < n && valid(values[i])) ++i;
  if (i == n || read != Acad::eOk || filer.filerType() != AcDb::kFileFiler) return read;
  filer.setFilerStatus(Acad::eInvalidInput);
  return Acad::eInvalidInput;
}

// The checks' tests, as objects of their own types so that the checks inline them.
constexpr auto isFiniteReal = [](double value) { return std::isfinite(value); };
constexpr auto isMeasureReal = [](double value) {
  return (std::isfinite(value) && std::fabs(value) <= kRvDbMaxMeasure) || value == kRvDbNoValue;
};

template <class Valid>
Acad::ErrorStatus readCheckedDouble(AcDbDwgFiler& filer, double* value, Valid valid) {
  if (!value) return Acad::eInvalidInput;
  double read = 0.0;
  const Acad::ErrorStatus es = checkReals(filer, filer.readDouble(&read), &read, 1, valid);
  if (es == Acad::eOk) *value = read;
  return es;
}
}  // namespace

bool rvdbIsMeasure(double value) { return isMeasureReal(value); }

Acad::ErrorStatus AcDbDwgFiler::readMeasure(double* value) { return readCheckedDouble(*this, value, isMeasureReal); }

Acad::ErrorStatus AcDbDwgFiler::readFinite(double* value) { return readCheckedDouble(*this, value, isFiniteReal); }

Acad::ErrorStatus AcDbDwgFiler::readMeasure(AcGePoint2d* value) {
  if (!value) return Acad::eInvalidInput;
  AcGePoint2d read;
  Acad::ErrorStatus es = readPoint2d(&read);
  const double both[2] = {read.x, read.y};
  es = checkReals(*this, es, both, 2, isMeasureReal);
  if (es == Acad::eOk) *value = read;
  return es;
}

Acad::ErrorStatus AcDbDwgFiler::readMeasure(AcGePoint3d* value) {
  if (!value) return Acad::eInvalidInput;
  AcGePoint3d read;
  Acad::ErrorStatus es = readPoint3d(&read);
  const double all[3] = {read.x, read.y, read.z};
  es = checkReals(*this, es, all, 3, isMeasureReal);
  if (es == Acad::eOk) *value = read;
  return es;
}

Acad::ErrorStatus AcDbDwgFiler::checkMeasure(double value) {
  return checkReals(*this, filerStatus(), &value, 1, isMeasureReal);
}

Acad::ErrorStatus AcDbDwgFiler::checkValue(bool valid) {
  const double any = 0.0;
  return checkReals(*this, filerStatus(), &any, 1, [valid](double) { return valid; });
}

Acad::ErrorStatus AcDbDwgFiler::readHardPointerIdOfKind(AcDbHardPointerId* id, AcRxClass* kind) {
  const Acad::ErrorStatus es = readHardPointerId(id);
  if (es == Acad::eOk && mNotes && kind && !id->isNull()) mNotes->kinds.push_back({*id, kind});
  return es;
}

Acad::ErrorStatus AcDbDwgFiler::readSoftPointerIdOfKind(AcDbSoftPointerId* id, AcRxClass* kind) {
  const Acad::ErrorStatus es = readSoftPointerId(id);
  if (es == Acad::eOk && mNotes && kind && !id->isNull()) mNotes->kinds.push_back({*id, kind});
  return es;
}

namespace {
// The class registered under the name; none for no name or a class not registered.
AcRxClass* registeredClass(const ACHAR* className) {
  AcRxDictionary* classes = className ? acrxClassDictionary : nullptr;
  return classes ? AcRxClass::cast(classes->at(className)) : nullptr;
}
}  // namespace

// The class is looked up only when the reads note kinds: a copy or undo filer reads as before.
Acad::ErrorStatus AcDbDwgFiler::readHardPointerIdOfKind(AcDbHardPointerId* id, const ACHAR* className) {
  return readHardPointerIdOfKind(id, mNotes ? registeredClass(className) : nullptr);
}

Acad::ErrorStatus AcDbDwgFiler::readSoftPointerIdOfKind(AcDbSoftPointerId* id, const ACHAR* className) {
  return readSoftPointerIdOfKind(id, mNotes ? registeredClass(className) : nullptr);
}

void AcDbDwgFiler::notePointerKind(const AcDbObjectId& id, AcRxClass* kind) {
  if (mNotes && kind && !id.isNull()) mNotes->kinds.push_back({id, kind});
}

Acad::ErrorStatus AcDbDwgFiler::readHardPointerIdOfUser(AcDbHardPointerId* id, AcRxClass* kind) {
  const Acad::ErrorStatus es = readHardPointerId(id);
  if (es == Acad::eOk && mNotes && !id->isNull()) mNotes->kinds.push_back({*id, kind, true});
  return es;
}

Acad::ErrorStatus AcDbDwgFiler::checkReadReals(Acad::ErrorStatus read, const double* values, int n) {
  if (read != Acad::eOk || !mNotes) return read;
  for (int i = 0; i < n; ++i) {
    const double value = values[i];
    // A value within any measure is finite (a NaN fails the comparison): the common case first.
    if (std::fabs(value) <= kRvDbMaxMeasure) continue;
    if (!std::isfinite(value)) {
      mNotes->refusedReal = true;
      setFilerStatus(Acad::eInvalidInput);
      return Acad::eInvalidInput;
    }
    const bool marker = value == kRvDbNoValue || value == kRvDbNotComputed || std::fabs(value) == mMeantMarker;
    if (std::fabs(value) <= kRvDbMaxMeasure || marker) continue;
    if (mNotes->largeReals++ == 0) mNotes->firstLargeReal = value;
  }
  return Acad::eOk;
}
