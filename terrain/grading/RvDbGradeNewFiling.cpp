// The records of the grading object. One list of the filed fields, in the order of the current DWG record,
// is walked by four adapters: the DWG writer and reader and the DXF writer and reader. The DWG reader
// takes every stored version (1 to 6): the first three carry a legacy display block, which is skipped,
// and lack the later sections, which keep their values. The DXF record is the version group followed by
// the same fields as groups (ids as handle groups); a record of the version group alone, as earlier
// writers made, still reads. Every reader reads into a copy and takes it only when the whole record read,
// so a refused record leaves the object as it was.
#include <algorithm>
#include <vector>

#include "RvDbGradeNew.h"
#include "acutads.h"
#include "dbcolor.h"
#include "dbcurve.h"
#include "dbfiler.h"
#include "gedwgio.h"
#include "rvobDxfGroups.h"

namespace {

using Grade = RvDbGradeNew;

constexpr const ACHAR* kGradeDxfSubclass = u"RvDbGradeNew";
// The stored versions that hold each later section.
constexpr Adesk::UInt32 kGradeFirstHeights = 2;
constexpr Adesk::UInt32 kGradeFirstShading = 3;
constexpr Adesk::UInt32 kGradeLastLegacy = 3;
constexpr Adesk::UInt32 kGradeFirstStyle = 4;
// The legacy display block of the first versions: five colour, id and flag triples, three colour and
// flag pairs, three flags.
constexpr int kGradeLegacyTriples = 5;
constexpr int kGradeLegacyPairs = 3;
constexpr int kGradeLegacyFlags = 3;

// DXF groups: one code per kind of value; the record's order is fixed.
constexpr int kGradeDxfVersion = 90;
constexpr int kGradeDxfText = 1;
constexpr int kGradeDxfByte = 280;
constexpr int kGradeDxfInt = 90;
constexpr int kGradeDxfReal = 40;
constexpr int kGradeDxfFlag = 290;
constexpr int kGradeDxfId = 330;
constexpr int kGradeDxfCount = 91;
constexpr int kGradeDxfPoint = 10;
constexpr int kGradeDxfEndPoint = 11;
constexpr int kGradeDxfBulge = 42;
constexpr int kGradeDxfStyleBytes = 92;

Acad::ErrorStatus gradeReadFailure(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = filer->filerStatus();
  return es != Acad::eOk ? es : Acad::eDwgObjectImproperlyRead;
}

// Whether every vertex of the polyline is a measure of the drawing.
bool gradePolylineMeasures(const RvDb3dPolyline& polyline) {
  for (int i = 0; i < polyline.numVerts(); ++i) {
    AcGePoint3d p;
    double bulge = 0.0;
    polyline.getPointAt(i, p);
    polyline.getBulgeAt(i, bulge);
    if (!rvdbIsMeasure(p.x) || !rvdbIsMeasure(p.y) || !rvdbIsMeasure(p.z) || !std::isfinite(bulge)) return false;
  }
  return true;
}

bool gradePointMeasures(const AcGePoint3d& p) { return rvdbIsMeasure(p.x) && rvdbIsMeasure(p.y) && rvdbIsMeasure(p.z); }

// A surface's index arrays are parallel and name its points.
bool gradeSurfaceConsistent(const Grade::GradeSurface& s) {
  const int faces = s.first.length();
  if (s.second.length() != faces || s.third.length() != faces) return false;
  const int points = s.points.length();
  for (const AcGeIntArray* list : {&s.first, &s.second, &s.third})
    for (int index : *list)
      if (index < 0 || index >= points) return false;
  for (const AcGePoint3d& p : s.points)
    if (!gradePointMeasures(p)) return false;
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
    AcGeDwgIO::inFields(f, value);
    for (const AcGePoint3d& p : value)
      if (f->checkValue(rvdbIsMeasure(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) != Acad::eOk) return;
  }
  void ints(AcGeIntArray& value) { AcGeDwgIO::inFields(f, value); }
  // A list of records: grown record by record, so that a count beyond the record ends where its data
  // ends; a negative count is an empty list.
  template <class T, class Visit>
  void records(AcArray<T>& list, Visit visit) {
    Adesk::Int32 count = 0;
    if (f->readInt32(&count) != Acad::eOk) return;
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
    if (f->readInt32(&count) != Acad::eOk) return;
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
  // The display settings of the first versions, which the style replaced.
  void skipLegacyBlock() {
    const auto colour = [this] {
      AcCmColor read;
      if (ok()) read.dwgIn(f);
    };
    const auto flag = [this] {
      bool read = false;
      f->readBool(&read);
    };
    for (int i = 0; i < kGradeLegacyTriples; ++i) {
      colour();
      AcDbSoftPointerId read;
      f->readSoftPointerId(&read);
      flag();
    }
    for (int i = 0; i < kGradeLegacyPairs; ++i) {
      colour();
      flag();
    }
    for (int i = 0; i < kGradeLegacyFlags; ++i) flag();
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
  void geometries(const Grade::PolylineList& list) {
    count(list.size());
    for (const auto& item : list) {
      count(static_cast<size_t>(item->numFitPoints()));
      for (int i = 0; i < item->numFitPoints(); ++i) point(item->fitPointAt(i));
    }
  }
  void geometries(const Grade::SegmentList& list) {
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
  void text(CString& value) {
    resbuf rb;
    if (group(kGradeDxfText, rb)) value = rb.resval.rstring != nullptr ? rb.resval.rstring : u"";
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
  void id(AcDbObjectId& value) {
    resbuf rb;
    if (!group(kGradeDxfId, rb)) return;
    AcDbObjectId read;
    acdbGetObjectId(read, rb.resval.rlname);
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
    const bool valid = isMeasure ? gradePointMeasures(read)
                                 : rvdbIsMeasure(read.x) && std::isfinite(read.y) && std::isfinite(read.z);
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
  void geometries(Grade::PolylineList& list) {
    Adesk::Int32 count = 0;
    if (!this->count(count)) return;
    list.clear();
    for (Adesk::Int32 i = 0; i < count && good; ++i) {
      AcGePoint3dArray fit;
      pointList(fit, true);
      if (good) list.push_back(std::make_unique<AcGePolyline3d>(fit));
    }
  }
  void geometries(Grade::SegmentList& list) {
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

}  // namespace

// The filed fields in record order, by section, for any of the adapters; S, P and R are the settings, a
// polyline and the results, const for the writers.
struct RvSfGradeFiling {
  template <class V, class Region>
  static void visitRegion(V& v, Region& r) {
    v.measure(r.startParam);
    v.measure(r.endParam);
    v.byte(r.gradeTarget);
    v.text(r.surfaceName);
    v.measure(r.elevation);
    v.byte(r.elevationType);
    v.measure(r.distance);
    v.byte(r.distanceType);
  }

  template <class V, class Corner>
  static void visitCorner(V& v, Corner& c) {
    v.int32(c.cornerType);
    v.int32(c.reserved);
    v.int32(c.solvingType);
  }

  // Names, side, elevations, footprint, target, regions, slopes, tags, convex values and sampling.
  template <class V, class S, class P>
  static void visitSettings(V& v, S& s, P& footprint) {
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

  template <class V, class R>
  static void visitResults(V& v, R& r) {
    v.geometries(r.cutDaylights);
    v.geometries(r.fillDaylights);
    v.geometries(r.cutProjections);
    v.geometries(r.fillProjections);
    v.geometries(r.cutPolygons);
    v.geometries(r.fillPolygons);
    v.geometries(r.reservedPolylines);
    v.geometries(r.boundaries);
  }

  template <class V, class S>
  static void visitHeights(V& v, S& s) {
    v.measure(s.cutDeltaElevation);
    v.measure(s.fillDeltaElevation);
  }

  // The short flag is filed before the long one.
  template <class V, class S>
  static void visitShading(V& v, S& s) {
    v.measure(s.slopeLongLength);
    v.number(s.slopeLongPercent);
    v.measure(s.slopeShortLength);
    v.number(s.slopeShortPercent);
    v.flag32(s.slopeShortLengthByPercent);
    v.flag32(s.slopeLongLengthByPercent);
    v.int32(s.reservedValue);
    v.measure(s.slopeShadingStep);
  }

  template <class V, class S, class P>
  static void visitContour(V& v, S& s, P& contour) {
    v.id(s.contourId);
    v.polyline(contour);
    v.text(s.contourSurfaceName);
    v.int32(s.contourOutMode);
    v.int32(s.contourOutGradeType);
    v.int32(s.contourOutElevationType);
    v.id(s.footprintObjectId);
    v.flagBool(s.updateFromObject);
    v.measure(s.footprintStartParam);
    v.measure(s.footprintEndParam);
    v.records(s.corners, [](auto& visitor, auto& corner) { visitCorner(visitor, corner); });
  }

  // The sections of the current record before the style.
  template <class V, class G>
  static void visitBeforeStyle(V& v, G& g) {
    visitSettings(v, g.set, g.footprint);
    visitResults(v, g.results);
    visitHeights(v, g.set);
    visitShading(v, g.set);
    visitContour(v, g.set, g.contour);
  }

  template <class V, class Surface>
  static void visitSurface(V& v, Surface& s) {
    v.points(s.points);
    v.ints(s.first);
    v.ints(s.second);
    v.ints(s.third);
  }

  template <class V, class R>
  static void visitSurfaces(V& v, R& r) {
    visitSurface(v, r.footprintSurface);
    visitSurface(v, r.fillSurface);
    visitSurface(v, r.cutSurface);
  }

  // The filed parts of an object to be written, as the visiting functions name them.
  struct Written {
    explicit Written(const Grade& g) : set(g.mSet), footprint(g.mFootprint), contour(g.mContour), results(g.mResults) {}
    const Grade::Settings& set;
    const RvDb3dPolyline& footprint;
    const RvDb3dPolyline& contour;
    const Grade::Results& results;
  };

  // What a record is read into before the object takes it: copies of the object's filed parts.
  struct Staged {
    explicit Staged(const Grade& g) : set(g.mSet), footprint(g.mFootprint), contour(g.mContour), style(g.mStyle) {}
    Grade::Settings set;
    RvDb3dPolyline footprint;
    RvDb3dPolyline contour;
    RvDbGradeNewStyle style;
    Grade::Results results;
  };

  static bool surfacesConsistent(const Grade::Results& r) {
    return gradeSurfaceConsistent(r.footprintSurface) && gradeSurfaceConsistent(r.fillSurface) &&
           gradeSurfaceConsistent(r.cutSurface);
  }

  static void take(Grade& g, Staged& staged) {
    g.mSet = staged.set;
    g.mFootprint.loadData(&staged.footprint);
    g.mContour.loadData(&staged.contour);
    g.mStyle = staged.style;
    g.clearData();
    g.mResults = std::move(staged.results);
  }

  static Acad::ErrorStatus writeDwg(const Grade& g, AcDbDwgFiler* filer) {
    filer->writeUInt32(Grade::kCurrentVersion);
    GradeDwgWriter out{filer};
    const Written parts(g);
    visitBeforeStyle(out, parts);
    if (const Acad::ErrorStatus es = g.mStyle.dwgOutFields(filer); es != Acad::eOk) return es;
    visitSurfaces(out, g.mResults);
    return filer->filerStatus();
  }

  static Acad::ErrorStatus readDwg(Grade& g, AcDbDwgFiler* filer) {
    Adesk::UInt32 version = 0;
    if (filer->readUInt32(&version) != Acad::eOk) return gradeReadFailure(filer);
    if (version == 0 || version > Grade::kCurrentVersion) return Acad::eMakeMeProxy;
    Staged staged(g);
    GradeDwgReader in{filer};
    visitSettings(in, staged.set, staged.footprint);
    if (version <= kGradeLastLegacy) in.skipLegacyBlock();
    visitResults(in, staged.results);
    if (version >= kGradeFirstHeights) visitHeights(in, staged.set);
    if (version >= kGradeFirstShading) visitShading(in, staged.set);
    if (version >= kGradeFirstStyle) {
      visitContour(in, staged.set, staged.contour);
      if (!in.ok()) return gradeReadFailure(filer);
      // Records of versions 4 and 5 hold the style as the host's whole-object record.
      const Acad::ErrorStatus es = version == Grade::kCurrentVersion ? staged.style.dwgInFields(filer)
                                                                     : staged.style.dwgIn(filer);
      if (es != Acad::eOk) return es;
      visitSurfaces(in, staged.results);
    }
    if (!in.ok()) return gradeReadFailure(filer);
    if (!surfacesConsistent(staged.results)) return Acad::eDwgObjectImproperlyRead;
    take(g, staged);
    if (version <= kGradeLastLegacy) g.updateCornerType();
    return filer->filerStatus();
  }

  static Acad::ErrorStatus writeDxf(const Grade& g, AcDbDxfFiler* filer) {
    filer->writeString(AcDb::kDxfSubclass, kGradeDxfSubclass);
    filer->writeInt32(AcDb::DxfCode(kGradeDxfVersion), static_cast<Adesk::Int32>(Grade::kCurrentVersion));
    GradeDxfWriter out{filer};
    const Written parts(g);
    visitBeforeStyle(out, parts);
    AcDbBinaryDwgFiler style(filer->filerType(), filer->database());
    if (const Acad::ErrorStatus es = g.mStyle.dwgOutFields(&style); es != Acad::eOk) return es;
    rvobDxfOutBytes(filer, kGradeDxfStyleBytes, style.data(), style.size());
    visitSurfaces(out, g.mResults);
    return filer->filerStatus();
  }

  static Acad::ErrorStatus readDxf(Grade& g, AcDbDxfFiler* filer) {
    if (!filer->atSubclassData(kGradeDxfSubclass)) return Acad::eBadDxfSequence;
    resbuf rb;
    const Acad::ErrorStatus read = filer->readResBuf(&rb);
    if (read != Acad::eOk || rb.restype != kGradeDxfVersion) {
      if (read == Acad::eOk) filer->pushBackItem();
      return filer->setError(Acad::eInvalidDxfCode, u"\nError: expected group code %d (version #)", kGradeDxfVersion);
    }
    if (rb.resval.rlong > static_cast<Adesk::Int32>(Grade::kCurrentVersion)) return Acad::eMakeMeProxy;
    // Records of earlier writers end with the version.
    if (filer->atEndOfObject()) return filer->filerStatus();
    if (filer->readResBuf(&rb) != Acad::eOk) return Acad::eInvalidResBuf;
    filer->pushBackItem();
    Staged staged(g);
    GradeDxfReader in{filer};
    visitBeforeStyle(in, staged);
    std::vector<Adesk::UInt8> bytes;
    if (!in.ok() || !rvobDxfInBytes(filer, kGradeDxfStyleBytes, bytes)) return filer->filerStatus();
    AcDbBinaryDwgFiler style(bytes.data(), bytes.size(), filer->filerType(), filer->database());
    if (const Acad::ErrorStatus es = staged.style.dwgInFields(&style); es != Acad::eOk) return es;
    if (!style.atEnd()) return Acad::eDwgObjectImproperlyRead;
    visitSurfaces(in, staged.results);
    if (!in.ok()) return filer->filerStatus();
    if (!surfacesConsistent(staged.results)) {
      return filer->setError(Acad::eInvalidDxfCode, u"\nError: %s", u"surface indexes outside its points");
    }
    take(g, staged);
    return filer->filerStatus();
  }
};

Acad::ErrorStatus RvDbGradeNew::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  return RvSfGradeFiling::writeDwg(*this, filer);
}

Acad::ErrorStatus RvDbGradeNew::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  return RvSfGradeFiling::readDwg(*this, filer);
}

Acad::ErrorStatus RvDbGradeNew::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  return RvSfGradeFiling::writeDxf(*this, filer);
}

Acad::ErrorStatus RvDbGradeNew::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvDbEntity::dxfInFields(filer); es != Acad::eOk) return es;
  return RvSfGradeFiling::readDxf(*this, filer);
}
