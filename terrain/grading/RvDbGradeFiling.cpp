// The records of the older grading object. DWG (version 2): the host entity's fields, the version, the
// settings the grading objects file alike, the display settings (colours, linetypes, visibility, grips),
// then the eight result lists; version 1 lacks the boundaries list. DXF: the version group, then the same
// fields as groups; a record of the version group alone, as earlier writers made, still reads. Every
// reader reads into a copy and takes it only when the whole record read, so a refused record leaves the
// object as it was.
#include "RvDbGrade.h"
#include "rvsfGradeFilers.h"

namespace {
constexpr const ACHAR* kOlderGradeDxfSubclass = u"RvDbGrade";
// The version without the boundaries list, and the lists it holds.
constexpr Adesk::UInt32 kOlderGradeFirstVersion = 1;
constexpr int kOlderGradeFirstVersionLists = 7;
constexpr int kOlderGradeLists = 8;
}  // namespace

struct RvSfOlderGradeFiling {
  // The footprint's colour and linetype, the four kinds of lines with their visibility, the three surfaces
  // (visibility and colour), the four grip flags.
  template <class V, class S>
  static void visitDisplay(V& v, S& s) {
    v.colour(s.footprint.color);
    v.linetype(s.footprint.linetype);
    for (auto* line : {&s.cutProjection, &s.fillProjection, &s.cutDaylight, &s.fillDaylight}) {
      v.flagBool(line->visible);
      v.colour(line->color);
      v.linetype(line->linetype);
    }
    for (auto* surface : {&s.footprintSurface, &s.cutSurface, &s.fillSurface}) {
      v.flagBool(surface->visible);
      v.colour(surface->color);
    }
    v.flagBool(s.gripFootprint);
    v.flagBool(s.gripTargetRegion);
    v.flagBool(s.gripSlopeTag);
    v.flagBool(s.gripSlopeValue);
  }

  template <class V, class G>
  static void visitRecord(V& v, G& g, int lists) {
    rvsfgradefiling::visitSettings(v, g.set, g.footprint);
    visitDisplay(v, g.set);
    rvsfgradefiling::visitResults(v, g.results, lists);
  }

  // The filed parts of an object to be written, as the visiting functions name them.
  struct Written {
    explicit Written(const RvDbGrade& g) : set(g.mSet), footprint(g.mFootprint), results(g.mResults) {}
    const RvDbGrade::Settings& set;
    const RvDb3dPolyline& footprint;
    const RvDbGrade::Results& results;
  };

  // What a record is read into before the object takes it.
  struct Staged {
    explicit Staged(const RvDbGrade& g) : set(g.mSet), footprint(g.mFootprint) {}
    RvDbGrade::Settings set;
    RvDb3dPolyline footprint;
    RvDbGrade::Results results;
  };

  static void take(RvDbGrade& g, Staged& staged) {
    g.mSet = staged.set;
    g.mFootprint.loadData(&staged.footprint);
    g.clearData();
    g.mResults = std::move(staged.results);
  }

  static Acad::ErrorStatus writeDwg(const RvDbGrade& g, AcDbDwgFiler* filer) {
    if (filer->writeUInt32(RvDbGrade::kCurrentVersion) != Acad::eOk) return filer->filerStatus();
    rvsfgradefiling::GradeDwgWriter out{filer};
    const Written parts(g);
    visitRecord(out, parts, kOlderGradeLists);
    return filer->filerStatus();
  }

  static Acad::ErrorStatus readDwg(RvDbGrade& g, AcDbDwgFiler* filer) {
    Adesk::UInt32 version = 0;
    if (filer->readUInt32(&version) != Acad::eOk) return rvsfgradefiling::gradeReadFailure(filer);
    if (version == 0 || version > RvDbGrade::kCurrentVersion) return Acad::eMakeMeProxy;
    Staged staged(g);
    rvsfgradefiling::GradeDwgReader in{filer};
    visitRecord(in, staged, version == kOlderGradeFirstVersion ? kOlderGradeFirstVersionLists : kOlderGradeLists);
    if (!in.ok()) return rvsfgradefiling::gradeReadFailure(filer);
    take(g, staged);
    return filer->filerStatus();
  }

  static Acad::ErrorStatus writeDxf(const RvDbGrade& g, AcDbDxfFiler* filer) {
    rvsfgradefiling::writeDxfVersion(filer, kOlderGradeDxfSubclass, RvDbGrade::kCurrentVersion);
    rvsfgradefiling::GradeDxfWriter out{filer};
    const Written parts(g);
    visitRecord(out, parts, kOlderGradeLists);
    return filer->filerStatus();
  }

  static Acad::ErrorStatus readDxf(RvDbGrade& g, AcDbDxfFiler* filer) {
    bool fieldsFollow = false;
    Adesk::Int32 version = 0;
    const Acad::ErrorStatus start = rvsfgradefiling::readDxfVersion(filer, kOlderGradeDxfSubclass,
                                                                    RvDbGrade::kCurrentVersion, version, fieldsFollow);
    if (start != Acad::eOk || !fieldsFollow) return start;
    Staged staged(g);
    rvsfgradefiling::GradeDxfReader in{filer};
    visitRecord(in, staged,
                version == static_cast<Adesk::Int32>(kOlderGradeFirstVersion) ? kOlderGradeFirstVersionLists
                                                                              : kOlderGradeLists);
    if (!in.ok()) return filer->filerStatus();
    take(g, staged);
    return filer->filerStatus();
  }
};

Acad::ErrorStatus RvDbGrade::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  return RvSfOlderGradeFiling::writeDwg(*this, filer);
}

Acad::ErrorStatus RvDbGrade::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  return RvSfOlderGradeFiling::readDwg(*this, filer);
}

Acad::ErrorStatus RvDbGrade::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  return RvSfOlderGradeFiling::writeDxf(*this, filer);
}

Acad::ErrorStatus RvDbGrade::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvDbEntity::dxfInFields(filer); es != Acad::eOk) return es;
  return RvSfOlderGradeFiling::readDxf(*this, filer);
}
