#pragma once
// The filers of the grading objects' records: one list of filed fields, walked by four adapters, the DWG
// writer and reader and the DXF writer and reader, so that both records are written and read alike. The
// readers read into a copy of the object's parts; a failed item leaves the filer's status set (DWG) or
// stops the DXF reading with the filer's error set, and the caller then takes nothing. Counts are not
// trusted: lists grow item by item, so that a damaged count ends where the data ends.
//
// The fields both objects file in the same order (names, side, elevations, footprint, target, regions,
// slopes, tags, convex values, sampling; the eight lists of computed geometry) are walked here.
#include <cmath>
#include <memory>
#include <vector>

#include "RvDb3dPolyline.h"
#include "RvSfGradeTypes.h"
#include "acutads.h"
#include "dbcolor.h"
#include "dbcurve.h"
#include "dbfiler.h"
#include "dbsymtb.h"
#include "gedwgio.h"
#include "rvobDxfGroups.h"

namespace rvsfgradefiling {

// DXF groups: one code per kind of value; the record's order is fixed.
constexpr int kGradeDxfVersion = 90;
constexpr int kGradeDxfText = 1;
constexpr int kGradeDxfByte = 280;
constexpr int kGradeDxfInt = 90;
constexpr int kGradeDxfReal = 40;
constexpr int kGradeDxfFlag = 290;
constexpr int kGradeDxfId = 330;
constexpr int kGradeDxfLinetype = 340;
constexpr int kGradeDxfCount = 91;
constexpr int kGradeDxfPoint = 10;
constexpr int kGradeDxfEndPoint = 11;
constexpr int kGradeDxfBulge = 42;
// A colour: its packed value, its name and its colour book's name.
constexpr int kGradeDxfColor = 420;
constexpr int kGradeDxfColorName = 430;
constexpr int kGradeDxfColorBook = 431;

// The filer's status, or eDwgObjectImproperlyRead when a check refused what was read.
inline Acad::ErrorStatus gradeReadFailure(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = filer->filerStatus();
  return es != Acad::eOk ? es : Acad::eDwgObjectImproperlyRead;
}

inline bool gradePointMeasures(const AcGePoint3d& p) {
  return rvdbIsMeasure(p.x) && rvdbIsMeasure(p.y) && rvdbIsMeasure(p.z);
}

// Whether every vertex of the polyline is a measure of the drawing.
inline bool gradePolylineMeasures(const RvDb3dPolyline& polyline) {
  for (int i = 0; i < polyline.numVerts(); ++i) {
    AcGePoint3d p;
    double bulge = 0.0;
    polyline.getPointAt(i, p);
    polyline.getBulgeAt(i, bulge);
    if (!rvdbIsMeasure(p.x) || !rvdbIsMeasure(p.y) || !rvdbIsMeasure(p.z) || !std::isfinite(bulge)) return false;
  }
  return true;
}

// Writes the DWG record's items.
struct GradeDwgWriter {
  AcDbDwgFiler* f;
  void text(const CString& value) { f->writeString(value); }
  template <class E>
  void byte(const E& value) {
    f->writeUInt8(static_cast<Adesk::UInt8>(value));
  }
  template <class E>
  void int32(const E& value) {
    f->writeInt32(static_cast<Adesk::Int32>(value));
  }
  void measure(double value) { f->writeDouble(value); }
  void number(double value) { f->writeDouble(value); }
  void flag32(bool value) { f->writeInt32(value ? 1 : 0); }
  void flagBool(bool value) { f->writeBool(value); }
  void id(const AcDbObjectId& value) { f->writeSoftPointerId(AcDbSoftPointerId(value)); }
  void linetype(const AcDbObjectId& value) { id(value); }
  void colour(const AcCmColor& value) { value.dwgOut(f); }
  void polyline(const RvDb3dPolyline& value) { value.dwgOutFields(f); }
  void points(const AcGePoint3dArray& value) { AcGeDwgIO::outFields(f, value); }
  void tags(const AcGePoint3dArray& value) { AcGeDwgIO::outFields(f, value); }
  void ints(const AcGeIntArray& value) { AcGeDwgIO::outFields(f, value); }
  template <class T, class Visit>
  void records(const AcArray<T>& list, Visit visit) {
    f->writeInt32(list.length());
    for (const T& item : list) visit(*this, item);
  }
  template <class Geometry>
  void geometries(const std::vector<std::unique_ptr<Geometry>>& list) {
    f->writeInt32(static_cast<Adesk::Int32>(list.size()));
    for (const auto& item : list) AcGeDwgIO::outFields(f, *item);
  }
};

// Reads them into the copy the record is read into. A failed item leaves the filer's status set (it
// sticks); the caller answers the status at the end.
struct GradeDwgReader {
  AcDbDwgFiler* f;
  bool ok() const { return f->filerStatus() == Acad::eOk; }
  void text(CString& value) {
    ACHAR* buffer = nullptr;
    if (f->readString(&buffer) == Acad::eOk) value = buffer != nullptr ? buffer : u"";
    if (buffer != nullptr) acutDelString(buffer);
  }
  template <class E>
  void byte(E& value) {
    Adesk::UInt8 read = 0;
    if (f->readUInt8(&read) == Acad::eOk) value = static_cast<E>(read);
  }
  template <class E>
  void int32(E& value) {
    Adesk::Int32 read = 0;
    if (f->readInt32(&read) == Acad::eOk) value = static_cast<E>(read);
  }
  void measure(double& value) { f->readMeasure(&value); }
  void number(double& value) { f->readFinite(&value); }
  void flag32(bool& value) {
    Adesk::Int32 read = 0;
    if (f->readInt32(&read) == Acad::eOk) value = read != 0;
  }
  void flagBool(bool& value) {
    bool read = false;
    if (f->readBool(&read) == Acad::eOk) value = read;
  }
  // The footprint object and the contour object are curves.
  void id(AcDbObjectId& value) {
    AcDbSoftPointerId read;
    if (f->readSoftPointerIdOfKind(&read, AcDbCurve::desc()) == Acad::eOk) value = read;
  }
  void linetype(AcDbObjectId& value) {
    AcDbSoftPointerId read;
    if (f->readSoftPointerIdOfKind(&read, AcDbLinetypeTableRecord::desc()) == Acad::eOk) value = read;
  }
  // A colour the host does not know is refused (the colour's reader sets no status of its own then).
  void colour(AcCmColor& value) {
    if (!ok()) return;
    const Acad::ErrorStatus es = value.dwgIn(f);
    if (es != Acad::eOk && ok()) f->setFilerStatus(es);
  }
  void polyline(RvDb3dPolyline& value) {
    if (!ok()) return;
    const Acad::ErrorStatus es = value.dwgInFields(f);
    if (es != Acad::eOk && ok()) f->setFilerStatus(es);
    if (ok()) f->checkValue(gradePolylineMeasures(value));
  }
  void points(AcGePoint3dArray& value) {
    AcGeDwgIO::inFields(f, value);
    for (const AcGePoint3d& p : value)
      if (f->checkValue(gradePointMeasures(p)) != Acad::eOk) return;
  }
  // Slope tags hold slopes of 1e-200 and 1e200 beside their parameters.
  void tags(AcGePoint3dArray& value) {
    AcDbDwgFiler::LargeRealsMeant horizontalSlopes(f, RvSfGradeTypes::kHorizontalSlope);
    AcGeDwgIO::inFields(f, value);
    for (const AcGePoint3d& p : value)
      if (f->checkValue(rvdbIsMeasure(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) != Acad::eOk) return;
  }
  void ints(AcGeIntArray& value) { AcGeDwgIO::inFields(f, value); }
  // A list of records: grown record by record, so that a count beyond the record ends where its data
  // ends; a negative count is refused.
  template <class T, class Visit>
  void records(AcArray<T>& list, Visit visit) {
    Adesk::Int32 count = 0;
    if (f->readInt32(&count) != Acad::eOk || f->checkValue(count >= 0) != Acad::eOk) return;
    list.setLogicalLength(0);
    for (Adesk::Int32 i = 0; i < count && ok(); ++i) {
      T item;
      visit(*this, item);
      if (ok()) list.append(item);
    }
  }
  template <class Geometry>
  void geometries(std::vector<std::unique_ptr<Geometry>>& list) {
    Adesk::Int32 count = 0;
    if (f->readInt32(&count) != Acad::eOk || f->checkValue(count >= 0) != Acad::eOk) return;
    list.clear();
    for (Adesk::Int32 i = 0; i < count && ok(); ++i) {
      auto item = std::make_unique<Geometry>();
      AcGeDwgIO::inFields(f, *item);
      if (!ok() || f->checkValue(measures(*item)) != Acad::eOk) return;
      list.push_back(std::move(item));
    }
  }
  static bool measures(const AcGePolyline3d& polyline) {
    for (int i = 0; i < polyline.numFitPoints(); ++i)
      if (!gradePointMeasures(polyline.fitPointAt(i))) return false;
    return true;
  }
  static bool measures(const AcGeLineSeg3d& segment) {
    return gradePointMeasures(segment.startPoint()) && gradePointMeasures(segment.endPoint());
  }
};

// Writes the fields as DXF groups.
struct GradeDxfWriter {
  AcDbDxfFiler* f;
  void text(const CString& value) { f->writeString(AcDb::DxfCode(kGradeDxfText), value); }
  template <class E>
  void byte(const E& value) {
    f->writeInt16(AcDb::DxfCode(kGradeDxfByte), static_cast<Adesk::Int16>(static_cast<Adesk::UInt8>(value)));
  }
  template <class E>
  void int32(const E& value) {
    f->writeInt32(AcDb::DxfCode(kGradeDxfInt), static_cast<Adesk::Int32>(value));
  }
  void measure(double value) { f->writeDouble(AcDb::DxfCode(kGradeDxfReal), value); }
  void number(double value) { f->writeDouble(AcDb::DxfCode(kGradeDxfReal), value); }
  void flag32(bool value) { f->writeBool(AcDb::DxfCode(kGradeDxfFlag), value); }
  void flagBool(bool value) { f->writeBool(AcDb::DxfCode(kGradeDxfFlag), value); }
  void id(const AcDbObjectId& value) { f->writeObjectId(AcDb::DxfCode(kGradeDxfId), value); }
  void linetype(const AcDbObjectId& value) { f->writeObjectId(AcDb::DxfCode(kGradeDxfLinetype), value); }
  void colour(const AcCmColor& value) {
    f->writeInt32(AcDb::DxfCode(kGradeDxfColor), static_cast<Adesk::Int32>(value.getRGBM()));
    f->writeString(AcDb::DxfCode(kGradeDxfColorName), value.colorName());
    f->writeString(AcDb::DxfCode(kGradeDxfColorBook), value.bookName());
  }
  void count(size_t value) { f->writeInt32(AcDb::DxfCode(kGradeDxfCount), static_cast<Adesk::Int32>(value)); }
  void point(const AcGePoint3d& value, int code = kGradeDxfPoint) { f->writePoint3d(AcDb::DxfCode(code), value); }
  void polyline(const RvDb3dPolyline& value) {
    number(value.approximate());
    number(value.approximateArc());
    flagBool(value.isClosed());
    count(static_cast<size_t>(value.numVerts()));
    for (int i = 0; i < value.numVerts(); ++i) {
      AcGePoint3d p;
      double bulge = 0.0;
      value.getPointAt(i, p);
      value.getBulgeAt(i, bulge);
      point(p);
      f->writeDouble(AcDb::DxfCode(kGradeDxfBulge), bulge);
    }
  }
  void points(const AcGePoint3dArray& value) {
    count(static_cast<size_t>(value.length()));
    for (const AcGePoint3d& p : value) point(p);
  }
  void tags(const AcGePoint3dArray& value) { points(value); }
  void ints(const AcGeIntArray& value) {
    count(static_cast<size_t>(value.length()));
    for (int v : value) int32(v);
  }
  template <class T, class Visit>
  void records(const AcArray<T>& list, Visit visit) {
    count(static_cast<size_t>(list.length()));
    for (const T& item : list) visit(*this, item);
  }
  void geometries(const RvSfGradeTypes::PolylineList& list) {
    count(list.size());
    for (const auto& item : list) {
      count(static_cast<size_t>(item->numFitPoints()));
      for (int i = 0; i < item->numFitPoints(); ++i) point(item->fitPointAt(i));
    }
  }
  void geometries(const RvSfGradeTypes::SegmentList& list) {
    count(list.size());
    for (const auto& item : list) {
      point(item->startPoint());
      point(item->endPoint(), kGradeDxfEndPoint);
    }
  }
};

// Reads them; the first missing or damaged group stops the reading with the filer's error set.
struct GradeDxfReader {
  AcDbDxfFiler* f;
  bool good = true;
  bool ok() const { return good; }
  bool group(int code, resbuf& rb) {
    if (!good) return false;
    good = rvobReadDxfGroup(f, code, rb);
    return good;
  }
  void refuse(const ACHAR* what) {
    if (!good) return;
    f->setError(Acad::eInvalidDxfCode, u"\nError: %s", what);
    good = false;
  }
  void text(CString& value, int code = kGradeDxfText) {
    resbuf rb;
    if (group(code, rb)) value = rb.resval.rstring != nullptr ? rb.resval.rstring : u"";
  }
  template <class E>
  void byte(E& value) {
    resbuf rb;
    if (!group(kGradeDxfByte, rb)) return;
    if (rb.resval.rint < 0 || rb.resval.rint > 255) return refuse(u"invalid byte value");
    value = static_cast<E>(rb.resval.rint);
  }
  template <class E>
  void int32(E& value) {
    resbuf rb;
    if (group(kGradeDxfInt, rb)) value = static_cast<E>(rb.resval.rlong);
  }
  void real(double& value, bool isMeasure) {
    resbuf rb;
    if (!group(kGradeDxfReal, rb)) return;
    const double read = rb.resval.rreal;
    if (isMeasure ? !rvdbIsMeasure(read) : !std::isfinite(read)) return refuse(u"invalid real value");
    value = read;
  }
  void measure(double& value) { real(value, true); }
  void number(double& value) { real(value, false); }
  void flag(bool& value) {
    resbuf rb;
    if (group(kGradeDxfFlag, rb)) value = rb.resval.rint != 0;
  }
  void flag32(bool& value) { flag(value); }
  void flagBool(bool& value) { flag(value); }
  void idOf(int code, AcDbObjectId& value) {
    resbuf rb;
    if (!group(code, rb)) return;
    AcDbObjectId read;
    acdbGetObjectId(read, rb.resval.rlname);
    value = read;
  }
  void id(AcDbObjectId& value) { idOf(kGradeDxfId, value); }
  void linetype(AcDbObjectId& value) { idOf(kGradeDxfLinetype, value); }
  void colour(AcCmColor& value) {
    resbuf rb;
    if (!group(kGradeDxfColor, rb)) return;
    AcCmColor read;
    if (read.setRGBM(static_cast<Adesk::UInt32>(rb.resval.rlong)) != Acad::eOk) return refuse(u"invalid colour");
    CString name, book;
    text(name, kGradeDxfColorName);
    text(book, kGradeDxfColorBook);
    if (!good) return;
    read.setNames(name.GetString(), book.GetString());
    value = read;
  }
  bool count(Adesk::Int32& value) {
    resbuf rb;
    if (!group(kGradeDxfCount, rb)) return false;
    if (rb.resval.rlong < 0) {
      refuse(u"negative count");
      return false;
    }
    value = rb.resval.rlong;
    return true;
  }
  bool point(AcGePoint3d& value, bool isMeasure = true, int code = kGradeDxfPoint) {
    resbuf rb;
    if (!group(code, rb)) return false;
    const AcGePoint3d read(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
    const bool valid =
        isMeasure ? gradePointMeasures(read) : rvdbIsMeasure(read.x) && std::isfinite(read.y) && std::isfinite(read.z);
    if (!valid) {
      refuse(u"invalid point");
      return false;
    }
    value = read;
    return true;
  }
  void polyline(RvDb3dPolyline& value) {
    double approximate = 1.0, approximateArc = 0.0;
    bool closed = false;
    Adesk::Int32 count = 0;
    number(approximate);
    number(approximateArc);
    flagBool(closed);
    if (!this->count(count)) return;
    RvDb3dPolyline read(approximate, approximateArc);
    // Vertex by vertex, so that a damaged count ends where the groups end.
    for (Adesk::Int32 i = 0; i < count; ++i) {
      AcGePoint3d p;
      double bulge = 0.0;
      if (!point(p)) return;
      resbuf rb;
      if (!group(kGradeDxfBulge, rb)) return;
      bulge = rb.resval.rreal;
      if (!std::isfinite(bulge)) return refuse(u"invalid bulge");
      read.addVertexAt(read.numVerts(), p, bulge);
    }
    read.setClosed(closed);
    value.loadData(&read);
  }
  void pointList(AcGePoint3dArray& value, bool isMeasure) {
    Adesk::Int32 count = 0;
    if (!this->count(count)) return;
    AcGePoint3dArray read;
    for (Adesk::Int32 i = 0; i < count; ++i) {
      AcGePoint3d p;
      if (!point(p, isMeasure)) return;
      read.append(p);
    }
    value = read;
  }
  void points(AcGePoint3dArray& value) { pointList(value, true); }
  void tags(AcGePoint3dArray& value) { pointList(value, false); }
  void ints(AcGeIntArray& value) {
    Adesk::Int32 count = 0;
    if (!this->count(count)) return;
    AcGeIntArray read;
    for (Adesk::Int32 i = 0; i < count && good; ++i) {
      int v = 0;
      int32(v);
      if (good) read.append(v);
    }
    if (good) value = read;
  }
  template <class T, class Visit>
  void records(AcArray<T>& list, Visit visit) {
    Adesk::Int32 count = 0;
    if (!this->count(count)) return;
    AcArray<T> read(0, 8);
    for (Adesk::Int32 i = 0; i < count && good; ++i) {
      T item;
      visit(*this, item);
      if (good) read.append(item);
    }
    if (good) list = read;
  }
  void geometries(RvSfGradeTypes::PolylineList& list) {
    Adesk::Int32 count = 0;
    if (!this->count(count)) return;
    list.clear();
    for (Adesk::Int32 i = 0; i < count && good; ++i) {
      AcGePoint3dArray fit;
      pointList(fit, true);
      if (good) list.push_back(std::make_unique<AcGePolyline3d>(fit));
    }
  }
  void geometries(RvSfGradeTypes::SegmentList& list) {
    Adesk::Int32 count = 0;
    if (!this->count(count)) return;
    list.clear();
    for (Adesk::Int32 i = 0; i < count && good; ++i) {
      AcGePoint3d start, end;
      if (!point(start) || !point(end, true, kGradeDxfEndPoint)) return;
      list.push_back(std::make_unique<AcGeLineSeg3d>(start, end));
    }
  }
};

// The DXF record's start: the subclass marker and the version group (90).
inline void writeDxfVersion(AcDbDxfFiler* filer, const ACHAR* subclass, Adesk::UInt32 version) {
  filer->writeString(AcDb::kDxfSubclass, subclass);
  filer->writeInt32(AcDb::DxfCode(kGradeDxfVersion), static_cast<Adesk::Int32>(version));
}

// Reads the record's start. Without the marker eBadDxfSequence; without the version group the item is
// pushed back and eInvalidDxfCode set with "\nError: expected group code 90 (version #)"; a version above
// `current` eMakeMeProxy. Then `fieldsFollow` tells whether groups follow the version (earlier writers
// wrote the version alone): at the end of the object's data eOk and false; an item that cannot be read
// eInvalidResBuf.
inline Acad::ErrorStatus readDxfVersion(AcDbDxfFiler* filer, const ACHAR* subclass, Adesk::UInt32 current,
                                        Adesk::Int32& version, bool& fieldsFollow) {
  fieldsFollow = false;
  if (!filer->atSubclassData(subclass)) return Acad::eBadDxfSequence;
  resbuf rb;
  const Acad::ErrorStatus read = filer->readResBuf(&rb);
  if (read != Acad::eOk || rb.restype != kGradeDxfVersion) {
    if (read == Acad::eOk) filer->pushBackItem();
    return filer->setError(Acad::eInvalidDxfCode, u"\nError: expected group code %d (version #)", kGradeDxfVersion);
  }
  version = rb.resval.rlong;
  if (version > static_cast<Adesk::Int32>(current)) return Acad::eMakeMeProxy;
  if (filer->atEndOfObject()) return filer->filerStatus();
  if (filer->readResBuf(&rb) != Acad::eOk) return Acad::eInvalidResBuf;
  filer->pushBackItem();
  fieldsFollow = true;
  return Acad::eOk;
}

// The fields both grading objects file alike, for any of the adapters (S the settings, const for the
// writers; R the results).
template <class V, class Region>
void visitRegion(V& v, Region& r) {
  v.measure(r.startParam);
  v.measure(r.endParam);
  v.byte(r.gradeTarget);
  v.text(r.surfaceName);
  v.measure(r.elevation);
  v.byte(r.elevationType);
  v.measure(r.distance);
  v.byte(r.distanceType);
}

// Names, side, elevations, footprint, target, regions, slopes, tags, convex values and sampling.
template <class V, class S, class P>
void visitSettings(V& v, S& s, P& footprint) {
  v.text(s.name);
  v.text(s.description);
  v.byte(s.gradeSide);
  v.measure(s.baseElevation);
  v.measure(s.stepElevation);
  v.polyline(footprint);
  v.byte(s.coordType);
  v.byte(s.gradeTarget);
  v.text(s.targetSurfaceName);
  v.measure(s.targetElevation);
  v.byte(s.targetElevationType);
  v.measure(s.targetDistance);
  v.byte(s.targetDistanceType);
  v.records(s.targetRegions, [](auto& visitor, auto& region) { visitRegion(visitor, region); });
  v.measure(s.minimalRegionLength);
  v.byte(s.cutSlopeType);
  v.number(s.cutSlopeValue);
  v.byte(s.fillSlopeType);
  v.number(s.fillSlopeValue);
  v.tags(s.slopeTags);
  v.byte(s.convexType);
  v.ints(s.convexTypes);
  v.byte(s.accuracyType);
  v.measure(s.stepLine);
  v.measure(s.stepArc);
}

// The lists of computed geometry in their filed order; a record that has no boundaries list (`lists` 7)
// leaves it as it is.
template <class V, class R>
void visitResults(V& v, R& r, int lists = 8) {
  v.geometries(r.cutDaylights);
  v.geometries(r.fillDaylights);
  v.geometries(r.cutProjections);
  v.geometries(r.fillProjections);
  v.geometries(r.cutPolygons);
  v.geometries(r.fillPolygons);
  v.geometries(r.additionalPolylines);
  if (lists > 7) v.geometries(r.boundaries);
}

}  // namespace rvsfgradefiling
