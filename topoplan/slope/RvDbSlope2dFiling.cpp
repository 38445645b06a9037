// The slope's filing (records of versions 1 to 10), the correction of what old records hold, the
// effective lineweights and the listing.
#include <cmath>

#include "RvDbSlope2d.h"
#include "RvDbSlope2dStyle.h"
#include "RvTcSlopeFiling.h"
#include "RvTcSlopeLines.h"
#include "acedads.h"
#include "acutads.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbfiler.h"
#include "dbsymtb.h"
#include "rvdbaudit.h"
#include "gearc3d.h"
#include "gedwgio.h"

namespace {

// Versions whose records changed what follows.
constexpr Adesk::UInt32 kSlopeFullLinesVersion = 3;   // kernel polylines instead of lightweight ones
constexpr Adesk::UInt32 kSlopeSegmentsVersion = 4;    // hachures as point pairs, regions kept
constexpr Adesk::UInt32 kSlopeIntWeightsVersion = 5;  // lineweights as integers
constexpr Adesk::UInt32 kSlopeSettingsVersion = 6;    // the settings block
constexpr Adesk::UInt32 kSlopeFillVersion = 7;
constexpr Adesk::UInt32 kSlopeWeedVersion = 8;
constexpr Adesk::UInt32 kSlopeResultVersion = 9;  // the result as computed, no recomputation
constexpr Adesk::UInt32 kSlopeStyleVersion = 10;
constexpr const ACHAR* kSlopeDotLinetype = u"slope2d_dot";
constexpr int kSlopeDefaultLineWeight = AcDb::kLnWt025;

using SlopeSegments = std::vector<AcGeLineSeg3d>;
using SlopeRegions = std::vector<std::unique_ptr<AcDbPolyline>>;

bool slopeFilerOk(AcDbDwgFiler* filer) { return filer->filerStatus() == Acad::eOk; }

Acad::ErrorStatus slopeReadFailure(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = filer->filerStatus();
  return es != Acad::eOk ? es : Acad::eDwgObjectImproperlyRead;
}

void slopeReadLightweight(AcDbDwgFiler* filer, RvDb3dPolyline& line) {
  AcDbPolyline plan;
  if (plan.dwgInFields(filer) == Acad::eOk) line.setPolyline(&plan);
}

void slopeReadSegments(AcDbDwgFiler* filer, SlopeSegments& segments) {
  Adesk::UInt32 count = 0;
  filer->readUInt32(&count);
  // A damaged count ends at the first pair the record does not hold.
  for (Adesk::UInt32 i = 0; i < count && slopeFilerOk(filer); ++i) {
    AcGePoint3d start, end;
    filer->readMeasure(&start);
    filer->readMeasure(&end);
    if (slopeFilerOk(filer)) segments.emplace_back(start, end);
  }
}

void slopeReadDots(AcDbDwgFiler* filer, AcGePoint3dArray& dots) {
  AcGeDwgIO::inFields(filer, dots);
  for (int i = 0; i < dots.length() && slopeFilerOk(filer); ++i) {
    filer->checkMeasure(dots[i].x);
    filer->checkMeasure(dots[i].y);
    filer->checkMeasure(dots[i].z);
  }
}

void slopeReadRegions(AcDbDwgFiler* filer, SlopeRegions& regions) {
  Adesk::UInt32 count = 0;
  filer->readUInt32(&count);
  for (Adesk::UInt32 i = 0; i < count && slopeFilerOk(filer); ++i) {
    auto region = std::make_unique<AcDbPolyline>();
    if (region->dwgInFields(filer) != Acad::eOk) return;
    regions.push_back(std::move(region));
  }
}

// An entity of the host read for its geometry only.
template <class Entity>
bool slopeReadEntity(AcDbDwgFiler* filer, Entity& entity) {
  return entity.dwgInFields(filer) == Acad::eOk && slopeFilerOk(filer);
}

// Entities of a kind the slope no longer keeps.
template <class Entity>
void slopeSkipEntities(AcDbDwgFiler* filer) {
  Adesk::UInt32 count = 0;
  filer->readUInt32(&count);
  for (Adesk::UInt32 i = 0; i < count && slopeFilerOk(filer); ++i) {
    Entity skipped;
    if (!slopeReadEntity(filer, skipped)) return;
  }
}

// The packed codes of versions 4 and 5: the slope type in bits 0-7, the build method in bits 16-23.
void slopeReadPackedCodes(AcDbDwgFiler* filer, RvTcSlopeSettings& settings, bool withMethod) {
  Adesk::UInt32 packed = 0;
  filer->readUInt32(&packed);
  settings.slopeType = static_cast<Adesk::UInt8>(packed & 0xFF);
  if (withMethod) settings.buildMethod = static_cast<Adesk::UInt8>((packed >> 16) & 0xFF);
}

AcDb::LineWeight slopeLwDefault() {
  resbuf value{};
  if (acedGetVar(u"LWDEFAULT", &value) == RTNORM && value.restype == RTSHORT && rvdbIsLineWeight(value.resval.rint))
    return static_cast<AcDb::LineWeight>(value.resval.rint);
  return static_cast<AcDb::LineWeight>(kSlopeDefaultLineWeight);
}

CString slopeNumberFormat() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  CString format;
  format.Format(u"%%.%df", db != nullptr ? static_cast<int>(db->luprec()) : 4);
  return format;
}

CString slopeNumber(const CString& format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

CString slopeLineWeightText(AcDb::LineWeight weight) {
  switch (weight) {
    case AcDb::kLnWtByLayer: return u"BYLAYER";
    case AcDb::kLnWtByBlock: return u"BYBLOCK";
    case AcDb::kLnWtByLwDefault: return u"Default";
    default: break;
  }
  CString text;
  text.Format(u"%.2f", static_cast<int>(weight) / 100.0);
  return text;
}

CString slopeLinetypeName(const AcDbObjectId& id) {
  AcDbLinetypeTableRecord* record = nullptr;
  if (acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk) return CString();
  const ACHAR* name = nullptr;
  CString text;
  if (record->getName(name) == Acad::eOk && name != nullptr) text = name;
  record->close();
  return text;
}

void slopeListValue(const ACHAR* caption, const CString& value) {
  acutPrintf(u"\n%32s %s", caption, static_cast<const ACHAR*>(value));
}

CString slopeLengthText(const CString& format, double length, int method) {
  if (length > 0.0) return slopeNumber(format, length);
  return slopeNumber(format, std::fabs(length)) + u"% " + rvtcPercentMethodCaption(method);
}

// World to user coordinates: a point, or (displacement) a direction.
AcGePoint3d slopeToUser(const AcGePoint3d& point, bool displacement) {
  resbuf world{}, user{};
  world.restype = user.restype = RTSHORT;
  world.resval.rint = 0;
  user.resval.rint = 1;
  ads_point in = {point.x, point.y, point.z}, out = {point.x, point.y, point.z};
  acedTrans(in, &world, &user, displacement ? 1 : 0, out);
  return AcGePoint3d(out[0], out[1], out[2]);
}

void slopeListPoint(const ACHAR* caption, const CString& format, const AcGePoint3d& world) {
  const AcGePoint3d user = slopeToUser(world, false);
  acutPrintf(u"\n%16s  X= %s  Y= %s  Z= %s", caption, static_cast<const ACHAR*>(slopeNumber(format, user.x)),
             static_cast<const ACHAR*>(slopeNumber(format, user.y)),
             static_cast<const ACHAR*>(slopeNumber(format, user.z)));
}

void slopeListNumber(const ACHAR* caption, const CString& text) {
  acutPrintf(u"\n%16s  %s", caption, static_cast<const ACHAR*>(text));
}

double slopeDirectionDegrees(const AcGeVector3d& world) {
  const AcGePoint3d user = slopeToUser(AcGePoint3d::kOrigin + world, true);
  return std::atan2(user.y, user.x) * 180.0 / 3.141592653589793;
}

}  // namespace

struct RvDbSlope2d::Filed {
  AcDbObjectId styleId;
  RvDb3dPolyline crest;
  RvDb3dPolyline toe;
  RvTcSlopeSettings settings;
  Result result;
};

// ---- lineweights ----

AcDb::LineWeight RvDbSlope2d::getLineWeightValue(int value) const {
  AcDb::LineWeight weight = rvtcslopefile::nearestLineWeight(value);
  if (weight == AcDb::kLnWtByBlock) {
    AcDbDatabase* db = drawing();
    weight = db != nullptr ? db->celweight() : AcDb::kLnWtByLwDefault;
  }
  // ByLayer, given or the current one for new entities, is the slope's layer's.
  if (weight == AcDb::kLnWtByLayer) {
    AcDbLayerTableRecord* layer = nullptr;
    if (acdbOpenObject(layer, layerId(), AcDb::kForRead) == Acad::eOk) {
      weight = layer->lineWeight();
      layer->close();
    } else {
      weight = AcDb::kLnWtByLwDefault;
    }
  }
  if (weight == AcDb::kLnWtByLwDefault || weight == AcDb::kLnWtByBlock || weight == AcDb::kLnWtByLayer)
    weight = slopeLwDefault();
  return weight;
}

// ---- writing ----

Acad::ErrorStatus RvDbSlope2d::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeHardPointerId(AcDbHardPointerId(mStyleId));
  mCrest.dwgOutFields(filer);
  mToe.dwgOutFields(filer);
  if (mStyleId.isNull()) mSettings.write(filer);
  filer->writeInt32(mResult->shadeValid);
  filer->writeInt32(mResult->shadeCrossing);
  mResult->weededCrest->dwgOutFields(filer);
  for (const SlopeSegments* segments : {&mResult->longHachures, &mResult->shortHachures}) {
    filer->writeUInt32(static_cast<Adesk::UInt32>(segments->size()));
    for (const AcGeLineSeg3d& segment : *segments) {
      filer->writePoint3d(segment.startPoint());
      filer->writePoint3d(segment.endPoint());
    }
  }
  AcGeDwgIO::outFields(filer, mResult->dots);
  filer->writeUInt32(static_cast<Adesk::UInt32>(mResult->fillRegions.size()));
  for (const auto& region : mResult->fillRegions) region->dwgOutFields(filer);
  return filer->filerStatus();
}

// ---- reading ----

Acad::ErrorStatus RvDbSlope2d::readRecord(AcDbDwgFiler* filer, Adesk::UInt32 version, Filed& filed) const {
  RvTcSlopeSettings& settings = filed.settings;
  Result& result = filed.result;
  // Lineweights in millimetres, each turned into the lineweight it stands for, in the order given.
  auto readMillimetres = [&](std::initializer_list<AcDb::LineWeight*> weights) {
    for (AcDb::LineWeight* weight : weights) {
      double millimetres = 0.0;
      filer->readFinite(&millimetres);
      const double hundredths = std::trunc(std::fmax(-1e6, std::fmin(1e6, millimetres * 100.0)));
      *weight = getLineWeightValue(static_cast<int>(hundredths));
    }
  };
  auto readIntWeights = [&] {
    for (AcDb::LineWeight* weight :
         {&settings.lineWeightUp, &settings.lineWeightDown, &settings.lineWeightLong, &settings.lineWeightShort})
      *weight = rvtcslopefile::readLineWeight(filer);
  };
  if (version == kSlopeStyleVersion) {
    AcDbHardPointerId style;
    filer->readHardPointerIdOfKind(&style, RvDbSlope2dStyle::desc());
    filed.styleId = style;
  }
  if (version >= kSlopeFullLinesVersion) {
    filed.crest.dwgInFields(filer);
    filed.toe.dwgInFields(filer);
  } else if (version == 1) {
    slopeReadLightweight(filer, filed.toe);
    slopeReadLightweight(filer, filed.crest);
  } else {
    slopeReadLightweight(filer, filed.crest);
    slopeReadLightweight(filer, filed.toe);
  }
  if (!slopeFilerOk(filer)) return slopeReadFailure(filer);

  if (version == 1) {
    Adesk::Int16 type = 0, ignored = 0;
    filer->readFinite(&settings.stepShading);
    filer->readFinite(&settings.lengthShort);
    filer->readInt16(&type);
    filer->readInt16(&ignored);
    settings.slopeType = static_cast<Adesk::UInt8>(type & 0xFF);
  } else if (version == 2) {
    Adesk::Int32 type = 0, ignored = 0;
    filer->readInt32(&type);
    filer->readInt32(&ignored);
    filer->readFinite(&settings.lengthShort);
    filer->readFinite(&settings.stepShading);
    settings.slopeType = static_cast<Adesk::UInt8>(type & 0xFF);
    readMillimetres(
        {&settings.lineWeightShort, &settings.lineWeightLong, &settings.lineWeightUp, &settings.lineWeightDown});
  } else if (version < kSlopeIntWeightsVersion) {
    readMillimetres(
        {&settings.lineWeightUp, &settings.lineWeightDown, &settings.lineWeightLong, &settings.lineWeightShort});
    filer->readFinite(&settings.lengthShort);
    filer->readFinite(&settings.stepShading);
    slopeReadPackedCodes(filer, settings, version == kSlopeSegmentsVersion);
    bool ignored = false;
    filer->readBool(&ignored);
  } else if (version == kSlopeIntWeightsVersion) {
    slopeReadPackedCodes(filer, settings, true);
    filer->readFinite(&settings.lengthShort);
    filer->readFinite(&settings.stepShading);
    readIntWeights();
  } else if (version < kSlopeStyleVersion || filed.styleId.isNull()) {
    settings.read(filer, version >= kSlopeFillVersion, version >= kSlopeWeedVersion);
  }
  if (!slopeFilerOk(filer)) return slopeReadFailure(filer);

  if (version == kSlopeFullLinesVersion) {
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    for (Adesk::UInt32 i = 0; i < count && slopeFilerOk(filer); ++i) {
      AcDbLine hachure;
      if (slopeReadEntity(filer, hachure)) result.longHachures.emplace_back(hachure.startPoint(), hachure.endPoint());
    }
    filer->readUInt32(&count);
    for (Adesk::UInt32 i = 0; i < count && slopeFilerOk(filer); i += 2) {
      AcDbLine hachure;
      AcDbPoint dot;
      if (!slopeReadEntity(filer, hachure) || !slopeReadEntity(filer, dot)) break;
      result.shortHachures.emplace_back(hachure.startPoint(), hachure.endPoint());
      result.dots.append(dot.position());
    }
    slopeSkipEntities<AcDbLine>(filer);
    slopeSkipEntities<AcDbFace>(filer);
    return filer->filerStatus();
  }
  if (version < kSlopeSegmentsVersion) return filer->filerStatus();

  if (version >= kSlopeResultVersion) {
    filer->readInt32(&result.shadeValid);
    filer->readInt32(&result.shadeCrossing);
    result.weededCrest->dwgInFields(filer);
  }
  slopeReadSegments(filer, result.longHachures);
  slopeReadSegments(filer, result.shortHachures);
  slopeReadDots(filer, result.dots);
  if (version < kSlopeResultVersion) {
    AcGePoint3dArray ignored;
    AcGeDwgIO::inFields(filer, ignored);
  }
  slopeReadRegions(filer, result.fillRegions);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbSlope2d::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  // The host entity's part as it is, given back when the rest of the record is refused.
  AcDbBinaryDwgFiler kept(filer->filerType(), filer->database());
  RvDbEntity::dwgOutFields(&kept);
  const auto refuse = [&](Acad::ErrorStatus es) {
    kept.rewind();
    RvDbEntity::dwgInFields(&kept);
    return es;
  };
  Acad::ErrorStatus es = RvDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return refuse(es);
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return refuse(slopeReadFailure(filer));
  if (version > kCurrentVersionNumber) return refuse(Acad::eMakeMeProxy);
  AcDbDatabase* db = filer->database() != nullptr ? filer->database() : drawing();
  // Settings a record does not carry keep the values of a new slope.
  Filed filed;
  filed.settings = RvTcSlopeSettings::slopeDefaults(db);
  if (version == 0) {
    reset();
    return Acad::eMakeMeProxy;
  }
  es = readRecord(filer, version, filed);
  if (es != Acad::eOk) return refuse(es);
  // Flags filed as integers are 0 or 1: another is taken as 1, as the correction and the drawing take
  // it, and a drawing file's audit says so.
  rvdbMendCode(filer, u"a slope's background fill", filed.settings.backgroundFill, 0, 1, Adesk::Int32(1), u"1");
  rvdbMendCode(filer, u"a slope's hachures' valid flag", filed.result.shadeValid, 0, 1, Adesk::Int32(1), u"1");
  rvdbMendCode(filer, u"a slope's crossing flag", filed.result.shadeCrossing, 0, 1, Adesk::Int32(1), u"1");
  if (version == kSlopeIntWeightsVersion) {
    AcDbLinetypeTable* table = nullptr;
    AcDbObjectId dotted;
    if (db != nullptr && db->getLinetypeTable(table, AcDb::kForRead) == Acad::eOk) {
      if (table->getAt(kSlopeDotLinetype, dotted) == Acad::eOk) filed.settings.linetypeDown = dotted;
      table->close();
    }
  }
  // The whole record has been read: it takes the place of what the slope held.
  reset();
  mStyleId = filed.styleId;
  mCrest.loadData(&filed.crest);
  mToe.loadData(&filed.toe);
  mSettings = filed.settings;
  mResult = std::make_unique<Result>(std::move(filed.result));
  // Correction: the settings into range (in the slope's own drawing) and the regions cleaned.
  mSettings.correct(db);
  auto& regions = mResult->fillRegions;
  for (auto& region : regions) rvtcslopefile::cleanRegion(*region);
  for (size_t i = regions.size(); i-- > 0;) {
    if (regions[i]->numVerts() < 2) regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (version < kSlopeResultVersion) calculateModelShade();
  return Acad::eOk;
}

// ---- listing ----

void RvDbSlope2d::listLine(const RvDb3dPolyline& polyline, const CString& number) const {
  for (int k = 0; k < polyline.numVerts(); ++k) {
    CString caption;
    caption.Format(u"точка %d:", k + 1);
    const AcGePoint3d start = rvtcslope::vertexAt(polyline, k);
    slopeListPoint(caption, number, start);
    if (k + 1 >= polyline.numVerts() || polyline.segType(k) != 1) continue;
    AcGeCircArc3d arc;
    polyline.getArcSegAt(k, arc);
    const double bulge = rvtcslope::bulgeAt(polyline, k);
    const AcGePoint3d end = rvtcslope::vertexAt(polyline, k + 1);
    slopeListNumber(u"кривизна:", slopeNumber(number, bulge));
    slopeListPoint(u"центр:", number, arc.center());
    slopeListNumber(u"радиус:", slopeNumber(number, arc.radius()));
    slopeListNumber(u"начальный угол:", slopeNumber(number, slopeDirectionDegrees(start - arc.center())));
    slopeListNumber(u"конечный угол:", slopeNumber(number, slopeDirectionDegrees(end - arc.center())));
  }
}

void RvDbSlope2d::subList() const {
  assertReadEnabled();
  RvDbEntity::subList();
  const CString number = slopeNumberFormat();
  const RvTcSlopeSettings& s = mSettings;
  slopeListValue(u"Шаг штриховки:", slopeNumber(number, s.stepShading));
  slopeListValue(u"Длина длинных штрихов:", slopeLengthText(number, s.lengthLong, s.percentMethodLong));
  slopeListValue(u"Длина коротких штрихов:", slopeLengthText(number, s.lengthShort, s.percentMethodShort));
  slopeListValue(u"Тип линии бровки:", slopeLinetypeName(s.linetypeUp));
  slopeListValue(u"Тип линии подошвы:", slopeLinetypeName(s.linetypeDown));
  slopeListValue(u"Вес линии бровки:", slopeLineWeightText(s.lineWeightUp));
  slopeListValue(u"Вес линии подошвы:", slopeLineWeightText(s.lineWeightDown));
  slopeListValue(u"Вес линии длинных штрихов:", slopeLineWeightText(s.lineWeightLong));
  slopeListValue(u"Вес линии коротких штрихов:", slopeLineWeightText(s.lineWeightShort));
  acutPrintf(u"\n");
  acutPrintf(u"\nКоординаты точек бровки откоса:\n");
  listLine(mCrest, number);
  acutPrintf(u"\n\nКоординаты точек подошвы откоса:\n");
  listLine(mToe, number);
}
