#pragma once
// Reading of the geology records on the section module's reading chain, with the parts only geology
// records hold: dates and colours by their own filing, 3D points, owned ids, soft ids and lists of reals.
// Each part changes its target only when it was read whole; a failure ends the chain with its status.
#include "RvScFiling.h"
#include "acarray.h"
#include "dbcolor.h"
#include "dbdate.h"
#include "dbidar.h"
#include "gepnt3d.h"

namespace rvgofile {

using rvscfile::NegativeCount;
using rvscfile::Reader;
using rvscfile::readVersion;
using rvscfile::viewTitle;
inline constexpr Acad::ErrorStatus kNewerVersion = rvscfile::kNewerVersion;

// A part filed by its own reader (a date, a colour): taken when that reader succeeds.
template <class Part>
Reader& part(Reader& in, Part& value) {
  if (!in.ok()) return in;
  Part read = value;
  const Acad::ErrorStatus es = read.dwgIn(in.filer());
  in.nested(es);
  if (es == Acad::eOk) value = read;
  return in;
}

inline Reader& date(Reader& in, AcDbDate& value) { return part(in, value); }
inline Reader& color(Reader& in, AcCmColor& value) { return part(in, value); }

// A position: finite coordinates within the drawing's range.
inline Reader& point(Reader& in, AcGePoint3d& value) {
  if (!in.ok()) return in;
  AcGePoint3d read;
  in.nested(in.filer()->readMeasure(&read));
  if (in.ok()) value = read;
  return in;
}

// An Int32 count (a negative one refused), then that many reals: measures or any finite values.
inline Reader& reals(Reader& in, AcArray<double>& values, bool measures) {
  Adesk::Int32 n = 0;
  in.count(n, NegativeCount::kRefused);
  AcArray<double> read;
  for (Adesk::Int32 i = 0; in.ok() && i < n; ++i) {
    double value = 0.0;
    if (measures) {
      in.measure(value);
    } else {
      in.finite(value);
    }
    if (in.ok()) read.append(value);
  }
  if (in.ok()) values = read;
  return in;
}

// An Int32 count (a negative one refused), then that many ids, each read by readId(id).
template <class ReadId>
Reader& idsOf(Reader& in, AcDbObjectIdArray& ids, ReadId&& readId) {
  Adesk::Int32 n = 0;
  in.count(n, NegativeCount::kRefused);
  AcDbObjectIdArray read;
  for (Adesk::Int32 i = 0; in.ok() && i < n; ++i) {
    AcDbObjectId id;
    readId(id);
    if (in.ok()) read.append(id);
  }
  if (in.ok()) ids = read;
  return in;
}

inline Reader& ownedIds(Reader& in, AcDbObjectIdArray& ids) {
  return idsOf(in, ids, [&in](AcDbObjectId& id) {
    AcDbHardOwnershipId read;
    in.nested(in.filer()->readItem(&read));
    if (in.ok()) id = read;
  });
}
// Soft pointer ids; with a class, of a list that keeps objects of that class only (the drawing's audit sets
// an id naming an object of another class to null and reports it).
inline Reader& softIds(Reader& in, AcDbObjectIdArray& ids, AcRxClass* kind = nullptr) {
  return idsOf(in, ids, [&in, kind](AcDbObjectId& id) { in.softId(id, kind); });
}
inline Reader& pointerIds(Reader& in, AcDbObjectIdArray& ids, AcRxClass* kind = nullptr) {
  return in.ids(ids, NegativeCount::kRefused, kind);
}

}  // namespace rvgofile
