#pragma once
// Reading helpers of the piping module's records. A failed read leaves the value as it was and the
// filer's status set (it sticks), so a reader reads its fields in order and answers the filer's status
// at its end; a record of a newer version than its reader knows is refused with 301 (eMakeMeProxy).
#include <cmath>

#include "acarray.h"
#include "acutads.h"
#include "afxstr.h"
#include "dbfiler.h"

namespace rvntfile {

// The status that refuses a record of a newer version.
inline constexpr Acad::ErrorStatus kNewerVersion = Acad::eMakeMeProxy;

// The status of a reader that stopped: the filer's, or the read error when the filer reports none.
inline Acad::ErrorStatus failure(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = filer->filerStatus();
  return es != Acad::eOk ? es : Acad::eDwgObjectImproperlyRead;
}

// A filer string into the text; the filer's buffer is always freed.
inline void readText(AcDbDwgFiler* filer, CString& text) {
  ACHAR* buffer = nullptr;
  if (filer->readString(&buffer) == Acad::eOk) text = buffer != nullptr ? buffer : u"";
  if (buffer != nullptr) acutDelBuffer(buffer);
}

// A Boolean item into a bool member.
inline void readFlag(AcDbDwgFiler* filer, bool& value) {
  Adesk::Boolean read = false;
  if (filer->readBoolean(&read) == Acad::eOk) value = read;
}

// Whether both coordinates of a direction are finite numbers: a record holding another is damaged.
template <class Vector>
bool isFiniteValue(const Vector& v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

// Whether every coordinate of the values can measure a drawing (rvdbIsMeasure): places and bulges
// beyond it are damage, and the drawing of the network could not compute with them.
inline bool isMeasureValue(double value) { return rvdbIsMeasure(value); }
template <class Point>
bool isMeasureValue(const Point& point) {
  return rvdbIsMeasure(point.x) && rvdbIsMeasure(point.y);
}
// A bulge so small that the radius of its arc is beyond what the geometry can compute with (a
// denormal from a damaged file) is a straight segment: the arc lies closer to its chord than anything
// a drawing measures.
inline constexpr double kLeastArcBulge = 1e-100;
inline double straightenedBulge(double bulge) { return std::fabs(bulge) < kLeastArcBulge ? 0.0 : bulge; }

template <class T>
bool allMeasures(const AcArray<T>& values) {
  for (const T& value : values)
    if (!isMeasureValue(value)) return false;
  return true;
}

}  // namespace rvntfile
