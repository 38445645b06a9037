#include "RvScProjectionRules.h"

#include "RvDbCrossSection.h"
#include "RvDbNet.h"
#include "RvDbSampleLine.h"
#include "RvDbSegmentInfo.h"
#include "RvDbSectionView.h"
#include "RvScLabelData.h"
#include "RvScModuleState.h"
#include "afxdisp.h"
#include "dbobjptr.h"

namespace rvscprojection {

bool addsDelta(int rule) { return rule == kRuleNetworkMiddle || rule == kRuleNetworkTop || rule == kRuleNetworkLevel; }

std::optional<double> networkElevation(const RvDbNet& net, const RvDbSampleLine& line, double offset, int rule) {
  if (!addsDelta(rule)) return std::nullopt;
  const AcGePoint2d at = line.pointLocation(offset);
  if (at.x == RvSc::kNoValue) return std::nullopt;
  double level = 0.0;
  if (net.getZInPoint(at, level) == 0) return std::nullopt;
  if (rule == kRuleNetworkLevel) return level;
  double param = 0.0;
  if (net.getParamAtPoint(AcGePoint3d(at.x, at.y, 0.0), param) != Acad::eOk || !(param >= 0.0)) return std::nullopt;
  const RvDbSegmentInfo* segment = net.segmentInfo(static_cast<int>(param));
  // The end vertex's parameter belongs to the last segment.
  if (segment == nullptr && param > 0.0) segment = net.segmentInfo(static_cast<int>(param) - 1);
  // A cable has no pipe diameter: no elevation of its pipe either.
  const double diameter = segment != nullptr ? segment->pipeDiam() : RvSc::kNoValue;
  if (diameter == RvSc::kNoValue) return std::nullopt;
  return level + (rule == kRuleNetworkTop ? diameter : diameter / 2.0);
}

std::optional<double> namedElevation(const RvDbSampleLine& line, int rule, const CString& name, double offset,
                                     double delta) {
  if (rule == kRuleSection) {
    AcDbObjectPointer<RvDbCrossSection> section(line.sectionAtName(name), AcDb::kForRead);
    if (section.openStatus() != Acad::eOk) return std::nullopt;
    const double elevation = section->elevationAt(offset);
    if (elevation == RvSc::kNoValue) return std::nullopt;
    return elevation + delta;
  }
  if (rule == kRuleSurface) {
    const RvScSurfaceElevationFunc surface = rvscCallbacks().reliefSurfaceElevation;
    if (surface == nullptr) return std::nullopt;
    const AcGePoint2d at = line.pointLocation(offset);
    double elevation = 0.0;
    if (surface(name, at, elevation) == 0) return std::nullopt;
    return elevation + delta;
  }
  return std::nullopt;
}

// ---- labels ----

namespace {

constexpr const ACHAR* kScProjectionOffset = u"Смещение";
constexpr const ACHAR* kScProjectionElevation = u"Отметка";
constexpr const ACHAR* kScProjectionName = u"Название проекции";
constexpr const ACHAR* kScProjectionDescription = u"Описание проекции";
constexpr const ACHAR* kScProjectionKind = u"Тип объекта";
constexpr const ACHAR* kScProjectionMaterial = u"Семантика - Материал";
constexpr const ACHAR* kScProjectionDiameter = u"Семантика - Диаметр";
constexpr const ACHAR* kScProjectionCount = u"Семантика - Количество";
constexpr const ACHAR* kScProjectionNote = u"Семантика - Примечание";
constexpr const ACHAR* kScProjectionLayer = u"Название слоя";
enum : unsigned { kScProjectionInsertion = 90, kScProjectionTop = 91, kScProjectionBottom = 92 };

}  // namespace

void declareLabelData(RvStFeatureData& data, std::optional<RvSc::StyleType> storageType,
                      RvStFeatureData::LocationCallback location, RvStFeatureData::ValueCallback value,
                      RvStFeatureData::DirectionCallback direction) {
  using namespace rvsclabels;
  static const ValueDecl values[] = {{kValueDistance, kScProjectionOffset},   {kValueElevation, kScProjectionElevation},
                                     {kValueString, kScProjectionName},       {kValueString, kScProjectionDescription},
                                     {kValueString, kScProjectionKind},       {kValueString, kScProjectionMaterial},
                                     {kValueDistance, kScProjectionDiameter}, {kValueInteger, kScProjectionCount},
                                     {kValueString, kScProjectionNote},       {kValueString, kScProjectionLayer}};
  static const LocationDecl locations[] = {{u"Точка вставки", kScProjectionInsertion},
                                           {u"Верх окна сечения", kScProjectionTop},
                                           {u"Низ окна сечения", kScProjectionBottom}};
  declare(data, values, locations, storageType, location, value, direction);
}

int labelValue(const LabelValues& v, const CString& name, COleVariant& value) {
  if (name.Compare(kScProjectionOffset) == 0) value = COleVariant(v.point.x);
  else if (name.Compare(kScProjectionElevation) == 0) value = COleVariant(v.point.y);
  else if (name.Compare(kScProjectionName) == 0) value = COleVariant(v.name);
  else if (name.Compare(kScProjectionDescription) == 0) value = COleVariant(v.description);
  else if (name.Compare(kScProjectionKind) == 0) value = COleVariant(v.kind);
  else if (name.Compare(kScProjectionMaterial) == 0) value = COleVariant(v.material);
  else if (name.Compare(kScProjectionDiameter) == 0) value = COleVariant(v.diameter);
  else if (name.Compare(kScProjectionCount) == 0) value = COleVariant(static_cast<LONG>(v.count));
  else if (name.Compare(kScProjectionNote) == 0) value = COleVariant(v.note);
  else if (name.Compare(kScProjectionLayer) == 0) value = COleVariant(v.layer);
  else return 0;
  return 1;
}

int labelLocation(const RvDbSectionView* view, const AcGePoint2d& at, unsigned code, AcGePoint2d& point) {
  if (view == nullptr) return 0;
  AcGePoint2d shown;
  switch (code) {
    case kScProjectionInsertion: shown = at; break;
    case kScProjectionTop: shown.set(at.x, view->maximumElevation()); break;
    case kScProjectionBottom: shown.set(at.x, view->datumElevation()); break;
    default: return 0;
  }
  return rvsclabels::viewLocation(view, shown, point);
}

}  // namespace rvscprojection
