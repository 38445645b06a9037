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
#include "rvsfGradeFilers.h"

namespace {

using Grade = RvDbGradeNew;
using rvsfgradefiling::GradeDwgReader;
using rvsfgradefiling::GradeDwgWriter;
using rvsfgradefiling::GradeDxfReader;
using rvsfgradefiling::GradeDxfWriter;
using rvsfgradefiling::gradeReadFailure;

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
// The style's record in its DWG form.
constexpr int kGradeDxfStyleBytes = 92;

// A surface's index arrays are parallel and name its points.
bool gradeSurfaceConsistent(const Grade::GradeSurface& s) {
  const int faces = s.first.length();
  if (s.second.length() != faces || s.third.length() != faces) return false;
  const int points = s.points.length();
  for (const AcGeIntArray* list : {&s.first, &s.second, &s.third})
    for (int index : *list)
      if (index < 0 || index >= points) return false;
  for (const AcGePoint3d& p : s.points)
    if (!rvsfgradefiling::gradePointMeasures(p)) return false;
  return true;
}

// The display settings of the first versions, which the style replaced: read and dropped.
void skipGradeLegacyBlock(GradeDwgReader& in) {
  AcDbDwgFiler* f = in.f;
  const auto colour = [&] {
    AcCmColor read;
    if (in.ok()) read.dwgIn(f);
  };
  const auto flag = [f] {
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

}  // namespace

// The filed fields in record order, by section, for any of the adapters; S, P and R are the settings, a
// polyline and the results, const for the writers.
struct RvSfGradeFiling {
  template <class V, class Corner>
  static void visitCorner(V& v, Corner& c) {
    v.int32(c.cornerType);
    v.int32(c.reserved);
    v.int32(c.solvingType);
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
    rvsfgradefiling::visitSettings(v, g.set, g.footprint);
    rvsfgradefiling::visitResults(v, g.results);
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
    rvsfgradefiling::visitSettings(in, staged.set, staged.footprint);
    if (version <= kGradeLastLegacy) skipGradeLegacyBlock(in);
    rvsfgradefiling::visitResults(in, staged.results);
    if (version >= kGradeFirstHeights) visitHeights(in, staged.set);
    if (version >= kGradeFirstShading) visitShading(in, staged.set);
    if (version >= kGradeFirstStyle) {
      visitContour(in, staged.set, staged.contour);
      if (!in.ok()) return gradeReadFailure(filer);
      // Records of versions 4 and 5 hold the style as the host's whole-object record.
      const Acad::ErrorStatus es =
          version == Grade::kCurrentVersion ? staged.style.dwgInFields(filer) : staged.style.dwgIn(filer);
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
    rvsfgradefiling::writeDxfVersion(filer, kGradeDxfSubclass, Grade::kCurrentVersion);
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
    bool fieldsFollow = false;
    Adesk::Int32 version = 0;
    const Acad::ErrorStatus start =
        rvsfgradefiling::readDxfVersion(filer, kGradeDxfSubclass, Grade::kCurrentVersion, version, fieldsFollow);
    if (start != Acad::eOk || !fieldsFollow) return start;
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
