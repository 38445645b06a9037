#include "RvDbProfileViewBandStyleVG.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "RvPfFiling.h"
#include "RvRsDisplayStyle.h"
#include "RvStValueDistance.h"
#include "RvStValueGrade.h"
#include "dbfiler.h"
#include "rvutNumbers.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbProfileViewBandStyleVG,
                    rvstClass(u"RvDbProfileViewBandStyle", u"RVDBPROFILEVIEWBANDSTYLEVG",
                              u"\"RvProfile|Product Desc: Стиль полоски вертикальной геометрии|Company: ВЕСТРА\""))

namespace {
constexpr double kVGBandHeight = 10.0;
constexpr const ACHAR* kVGBandTitle = u"Вертикальная геометрия";
constexpr const ACHAR* kVGStationFormat = u"<[(Uds_m|Fst_s|P0|Rn|Sn|Ap|En|B2|Tp|Dn|W0|Or_s)]>";
constexpr int kVGBaseDisplayCount = 3;

// The components after the base's three, by index from 3; a new style shows them all.
constexpr const ACHAR* kVGDisplayNames[] = {
    u"Границы элементов",
    u"Диаграмма - Восходящая прямая",
    u"Диаграмма - Нисходящая прямая",
    u"Диаграмма - Горизонтальная прямая",
    u"Диаграмма - Выпуклая кривая",
    u"Диаграмма - Вогнутая кривая",
    u"Подпись - Восходящая прямая",
    u"Подпись - Нисходящая прямая",
    u"Подпись - Горизонтальная прямая",
    u"Подпись - Выпуклая кривая",
    u"Подпись - Вогнутая кривая",
    u"Подпись - Выпуклая кривая ( + - )",
    u"Подпись - Выпуклая кривая ( + + )",
    u"Подпись - Выпуклая кривая ( - - )",
    u"Подпись - Выпуклая кривая ( 0 - )",
    u"Подпись - Выпуклая кривая ( + 0 )",
    u"Подпись - Вогнутая кривая ( - + )",
    u"Подпись - Вогнутая кривая ( - - )",
    u"Подпись - Вогнутая кривая ( + + )",
    u"Подпись - Вогнутая кривая ( 0 + )",
    u"Подпись - Вогнутая кривая ( - 0 )",
    u"Проектная графика – Подписи пикетажа",
    u"Проектная графика – Подписи прямых",
    u"Проектная графика – Подписи кривых",
};
static_assert(std::size(kVGDisplayNames) + kVGBaseDisplayCount == RvDbProfileViewBandStyleVG::kDisplayCount);

const ACHAR* vgDisplayName(int index) { return kVGDisplayNames[index - kVGBaseDisplayCount]; }

constexpr const ACHAR* kVGProjStation = u"Проектная графика – Подписи пикетажа";
constexpr const ACHAR* kVGProjTangent = u"Проектная графика – Подписи прямых";
constexpr const ACHAR* kVGProjCurve = u"Проектная графика – Подписи кривых";
constexpr const ACHAR* kVGProjRadius = u"Проектная графика – Подписи радиусов";

// Display counts of the older generations.
constexpr int kVGCountFirst = 12;
constexpr int kVGCountSecond = 14;
constexpr int kVGCountThird = 16;
constexpr int kVGCountProjected = 19;
constexpr int kVGCountVersion5 = 20;
constexpr int kVGProjectedAt = 16;
constexpr Adesk::UInt32 kVGFirstWithGraph = 7;

using VG = RvDbProfileViewBandStyleVG;

// Whether the stored version holds the layout (the generic curve layouts came with the graph settings,
// the same-sign layouts one generation after their displays).
bool vgVersionHasLayout(Adesk::UInt32 version, int kind) {
  if (version < 1) return false;
  switch (kind) {
    case VG::kLayoutCrestCurve:
    case VG::kLayoutSagCurve: return version >= 7;
    case VG::kLayoutCrestCurvePlusPlus:
    case VG::kLayoutSagCurveMinusMinus: return version >= 2;
    case VG::kLayoutCrestCurveMinusMinus:
    case VG::kLayoutSagCurvePlusPlus: return version >= 3;
    default: return true;
  }
}
}  // namespace

RvDbProfileViewBandStyleVG::RvDbProfileViewBandStyleVG() {
  setHeight(kVGBandHeight);
  setTitleTextContent(kVGBandTitle);
  connectLayouts();
  for (const ACHAR* name : kVGDisplayNames)
    mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(CString(name), this, true, false));
  mSettings.projStationFormat = kVGStationFormat;
  mSettings.projTangentGradeFormat = RvStValueGrade().formatString();
  mSettings.projTangentLengthFormat = RvStValueDistance().formatString();
  mSettings.projCurveRadiusFormat = mSettings.projTangentLengthFormat;
  mSettings.projCurveLengthFormat = mSettings.projTangentLengthFormat;
  updateDisplayStyleForDrawLabelMode();
}

RvDbProfileViewBandStyleVG::RvDbProfileViewBandStyleVG(const RvDbProfileViewBandStyleVG& other) { assignFrom(other); }

RvDbProfileViewBandStyleVG::~RvDbProfileViewBandStyleVG() = default;

RvDbProfileViewBandStyleVG& RvDbProfileViewBandStyleVG::operator=(const RvDbProfileViewBandStyleVG& other) {
  return assignFrom(other);
}

void RvDbProfileViewBandStyleVG::connectLayouts() {
  static const ACHAR* const names[kLayoutCount] = {
      u"Восходящая прямая",       u"Нисходящая прямая",       u"Горизонтальная прямая",   u"Выпуклая кривая",
      u"Вогнутая кривая",         u"Выпуклая кривая ( + - )", u"Выпуклая кривая ( + + )", u"Выпуклая кривая ( - - )",
      u"Выпуклая кривая ( 0 - )", u"Выпуклая кривая ( + 0 )", u"Вогнутая кривая ( - + )", u"Вогнутая кривая ( - - )",
      u"Вогнутая кривая ( + + )", u"Вогнутая кривая ( 0 + )", u"Вогнутая кривая ( - 0 )"};
  for (int k = kLayoutUphillTangent; k <= kLayoutHorizontalTangent; ++k)
    connectToTangentLayout(&mBandLayouts[k], CString(names[k]), RvPf::ViewBandDrawLabelMode(2));
  for (int k = kLayoutCrestCurve; k <= kLayoutSagCurve; ++k)
    connectToCurveLayout(&mBandLayouts[k], CString(names[k]), RvPf::kDrawLabelMode0);
  for (int k = kLayoutCrestCurvePlusMinus; k < kLayoutCount; ++k)
    connectToCurveLayout(&mBandLayouts[k], CString(names[k]), RvPf::kDrawLabelMode1);
}

// Settings.

int RvDbProfileViewBandStyleVG::gradePrecision() const {
  assertReadEnabled();
  return mSettings.gradePrecision;
}
void RvDbProfileViewBandStyleVG::setGradePrecision(int precision) {
  assertWriteEnabled();
  mSettings.gradePrecision = precision;
}
bool RvDbProfileViewBandStyleVG::curveVisibility() const {
  assertReadEnabled();
  return mSettings.curveVisibility;
}
void RvDbProfileViewBandStyleVG::setCurveVisibility(bool on) {
  assertWriteEnabled();
  mSettings.curveVisibility = on;
}
bool RvDbProfileViewBandStyleVG::useProjectGraphic() const {
  assertReadEnabled();
  return mSettings.useProjectGraphic;
}
void RvDbProfileViewBandStyleVG::setUseProjectGraphic(bool on) {
  assertWriteEnabled();
  mSettings.useProjectGraphic = on;
}
bool RvDbProfileViewBandStyleVG::graphCurveSplitSameSign() const {
  assertReadEnabled();
  return mSettings.graphCurveSplitSameSign;
}
void RvDbProfileViewBandStyleVG::setGraphCurveSplitSameSign(bool on) {
  assertWriteEnabled();
  mSettings.graphCurveSplitSameSign = on;
}
bool RvDbProfileViewBandStyleVG::graphAutoSmallSegmentLength() const {
  assertReadEnabled();
  return mSettings.graphAutoSmallSegmentLength;
}
void RvDbProfileViewBandStyleVG::setGraphAutoSmallSegmentLength(bool on) {
  assertWriteEnabled();
  mSettings.graphAutoSmallSegmentLength = on;
}
double RvDbProfileViewBandStyleVG::projMinTextHeight() const {
  assertReadEnabled();
  return mSettings.projMinTextHeight;
}
bool RvDbProfileViewBandStyleVG::setProjMinTextHeight(double height) {
  if (rvutDblCmp(height, 0.0) < 0) return false;
  assertWriteEnabled();
  mSettings.projMinTextHeight = height;
  return true;
}

#define RV_VG_DOUBLE_SETTING(getter, setter, field)   \
  double RvDbProfileViewBandStyleVG::getter() const { \
    assertReadEnabled();                              \
    return mSettings.field;                           \
  }                                                   \
  void RvDbProfileViewBandStyleVG::setter(double v) { \
    assertWriteEnabled();                             \
    mSettings.field = v;                              \
  }
#define RV_VG_TEXT_SETTING(getter, setter, field)             \
  CString RvDbProfileViewBandStyleVG::getter() const {        \
    assertReadEnabled();                                      \
    return mSettings.field;                                   \
  }                                                           \
  void RvDbProfileViewBandStyleVG::setter(const CString& v) { \
    assertWriteEnabled();                                     \
    mSettings.field = v;                                      \
  }
RV_VG_DOUBLE_SETTING(projStationTextHeight, setProjStationTextHeight, projStationTextHeight)
RV_VG_DOUBLE_SETTING(projTangentTextHeight, setProjTangentTextHeight, projTangentTextHeight)
RV_VG_DOUBLE_SETTING(projCurveTextHeight, setProjCurveTextHeight, projCurveTextHeight)
RV_VG_DOUBLE_SETTING(graphTangentShift, setGraphTangentShift, graphTangentShift)
RV_VG_DOUBLE_SETTING(graphCurveCrestShiftBottom, setGraphCurveCrestShiftBottom, graphCurveCrestShiftBottom)
RV_VG_DOUBLE_SETTING(graphCurveSagShiftTop, setGraphCurveSagShiftTop, graphCurveSagShiftTop)
RV_VG_DOUBLE_SETTING(graphCurveCrestShiftMiddle, setGraphCurveCrestShiftMiddle, graphCurveCrestShiftMiddle)
RV_VG_DOUBLE_SETTING(graphCurveSagShiftMiddle, setGraphCurveSagShiftMiddle, graphCurveSagShiftMiddle)
RV_VG_DOUBLE_SETTING(graphCurveAngle, setGraphCurveAngle, graphCurveAngle)
RV_VG_DOUBLE_SETTING(graphSmallSegmentLength, setGraphSmallSegmentLength, graphSmallSegmentLength)
RV_VG_TEXT_SETTING(projStationFormat, setProjStationFormat, projStationFormat)
RV_VG_TEXT_SETTING(projTangentGradeFormat, setProjTangentGradeFormat, projTangentGradeFormat)
RV_VG_TEXT_SETTING(projTangentLengthFormat, setProjTangentLengthFormat, projTangentLengthFormat)
RV_VG_TEXT_SETTING(projCurveRadiusFormat, setProjCurveRadiusFormat, projCurveRadiusFormat)
RV_VG_TEXT_SETTING(projCurveLengthFormat, setProjCurveLengthFormat, projCurveLengthFormat)
#undef RV_VG_DOUBLE_SETTING
#undef RV_VG_TEXT_SETTING

// Filing.

Acad::ErrorStatus RvDbProfileViewBandStyleVG::dwgOutFields(AcDbDwgFiler* filer) const {
  if (const Acad::ErrorStatus es = writeLayouts(filer); es != Acad::eOk) return es;
  const Settings& s = mSettings;
  filer->writeInt32(s.gradePrecision);
  filer->writeBool(s.curveVisibility);
  filer->writeBoolean(s.useProjectGraphic);
  filer->writeDouble(s.projTangentTextHeight);
  filer->writeDouble(s.projStationTextHeight);
  filer->writeDouble(s.projMinTextHeight);
  filer->writeString(s.projTangentGradeFormat);
  filer->writeString(s.projTangentLengthFormat);
  filer->writeString(s.projStationFormat);
  filer->writeDouble(s.projCurveTextHeight);
  filer->writeString(s.projCurveRadiusFormat);
  filer->writeString(s.projCurveLengthFormat);
  for (double v : {s.graphTangentShift, s.graphCurveCrestShiftBottom, s.graphCurveSagShiftTop,
                   s.graphCurveCrestShiftMiddle, s.graphCurveSagShiftMiddle, s.graphCurveAngle})
    filer->writeDouble(v);
  filer->writeBool(s.graphCurveSplitSameSign);
  filer->writeBool(s.graphAutoSmallSegmentLength);
  filer->writeDouble(s.graphSmallSegmentLength);
  return filer->filerStatus();
}

void RvDbProfileViewBandStyleVG::renameDisplay(int index, const ACHAR* name) {
  if (index >= 0 && index < int(mDisplayStyles2d.size())) mDisplayStyles2d[index]->setName(CString(name));
}

// A list shorter than a step addresses gets components at its end (named as the current list names that
// place), so that no step reaches beyond the list.
void RvDbProfileViewBandStyleVG::padDisplays(int count) {
  for (int i = int(mDisplayStyles2d.size()); i < count; ++i) {
    const ACHAR* name = i >= kVGBaseDisplayCount && i < kDisplayCount ? vgDisplayName(i) : kVGProjRadius;
    insertDisplay(i, name, true);
  }
}

// The projected labels of versions 4 and 5: tangent, an unused slot, station and (version 5) curve
// labels become station, tangent and curve labels; version 4 keeps its radius labels last.
void RvDbProfileViewBandStyleVG::convertProjectedLabels(Adesk::UInt32 version) {
  const bool fourth = version == 4;
  padDisplays(fourth ? kVGCountProjected : kVGCountVersion5);
  if (fourth) insertDisplay(kVGCountProjected, kVGProjRadius, true);
  auto& list = mDisplayStyles2d;
  const int at = kVGProjectedAt;
  list[at]->setName(CString(kVGProjTangent));
  list[at + 2]->setName(CString(kVGProjStation));
  if (!fourth) list[at + 3]->setName(CString(kVGProjCurve));
  std::unique_ptr<RvRsDisplayStyle> tangent = std::move(list[at]);
  list[at] = std::move(list[at + 2]);
  list[at + 1] = std::move(tangent);
  if (fourth) {
    list[at + 2] = std::make_unique<RvRsDisplayStyle>(CString(kVGProjCurve), this, true, false);
  } else {
    list[at + 2] = std::move(list[at + 3]);
    list.erase(list.begin() + at + 3);
  }
}

// Lists before the graph components: the ticks and graph lines (hidden) and the generic curve labels
// come in, the labels take their current names.
void RvDbProfileViewBandStyleVG::convertBeforeGraph() {
  padDisplays(kVGCountProjected);
  for (int i = 3; i <= 8; ++i) insertDisplay(i, vgDisplayName(i), false);
  for (int i = 9; i <= 11; ++i) renameDisplay(i, vgDisplayName(i));
  for (int i = 12; i <= 13; ++i) insertDisplay(i, vgDisplayName(i), true);
  for (int i = 14; i <= 23; ++i) renameDisplay(i, vgDisplayName(i));
  updateDisplayStyleForDrawLabelMode();
}

void RvDbProfileViewBandStyleVG::convertDisplays(Adesk::UInt32 version) {
  auto count = [this] { return int(mDisplayStyles2d.size()); };
  if (count() == kVGCountFirst) {
    renameDisplay(6, u"Выпуклая кривая ( + - )");
    insertDisplay(7, u"Выпуклая кривая ( + + )", true);
    renameDisplay(10, u"Вогнутая кривая ( - + )");
    insertDisplay(11, u"Вогнутая кривая ( - - )", true);
  }
  if (count() == kVGCountSecond) {
    insertDisplay(8, u"Выпуклая кривая ( - - )", true);
    insertDisplay(13, u"Вогнутая кривая ( + + )", true);
    renameDisplay(9, u"Выпуклая кривая ( 0 - )");
    renameDisplay(10, u"Выпуклая кривая ( + 0 )");
    renameDisplay(14, u"Вогнутая кривая ( 0 + )");
    renameDisplay(15, u"Вогнутая кривая ( - 0 )");
  }
  if (count() == kVGCountThird) {
    for (const ACHAR* name : {kVGProjStation, kVGProjTangent, kVGProjCurve}) insertDisplay(count(), name, true);
  } else if (version == 4 || version == 5) {
    convertProjectedLabels(version);
  }
  if (version < kVGFirstWithGraph) convertBeforeGraph();
  padDisplays(kDisplayCount);
}

Acad::ErrorStatus RvDbProfileViewBandStyleVG::readFields(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = RvDbProfileViewBandStyle::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvpffile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  convertDisplays(version);
  return readVersion(filer, version);
}

Acad::ErrorStatus RvDbProfileViewBandStyleVG::readVersion(AcDbDwgFiler* filer, Adesk::UInt32 version) {
  // The layouts and settings are read into copies and taken only when the whole record is read. Each
  // layout is read into a scratch layout given its filed part, as a record of an older layout version
  // keeps what it does not hold.
  Settings s = mSettings;
  bool ok = true;
  static constexpr LayoutKind order[kLayoutCount] = {kLayoutUphillTangent,
                                                     kLayoutDownhillTangent,
                                                     kLayoutHorizontalTangent,
                                                     kLayoutCrestCurve,
                                                     kLayoutSagCurve,
                                                     kLayoutCrestCurvePlusMinus,
                                                     kLayoutCrestCurvePlusPlus,
                                                     kLayoutCrestCurveMinusMinus,
                                                     kLayoutCrestCurveStartZeroGrade,
                                                     kLayoutCrestCurveEndZeroGrade,
                                                     kLayoutSagCurveMinusPlus,
                                                     kLayoutSagCurveMinusMinus,
                                                     kLayoutSagCurvePlusPlus,
                                                     kLayoutSagCurveStartZeroGrade,
                                                     kLayoutSagCurveEndZeroGrade};
  LayoutsReadAside layouts;
  for (const LayoutKind kind : order) {
    if (!vgVersionHasLayout(version, kind)) continue;
    ok = layouts.read(filer, mBandLayouts[kind]) == Acad::eOk;
    if (!ok) break;
  }
  if (!ok) return rvpffile::readFailure(filer);
  if (version < 1) return filer->filerStatus();
  rvpffile::FieldReader read(filer);
  read.int32(s.gradePrecision);
  read.flag(s.curveVisibility);
  if (version >= 4 && read.ok()) {
    Adesk::Boolean project = 0;
    ok = filer->readBoolean(&project) == Acad::eOk;
    s.useProjectGraphic = project != 0;
  }
  if (version >= 4 && ok) {
    read.real(s.projTangentTextHeight);
    double dropped = 0.0;
    if (version <= 5) read.real(dropped);
    read.real(s.projStationTextHeight);
    read.real(s.projMinTextHeight);
    read.text(s.projTangentGradeFormat);
    read.text(s.projTangentLengthFormat);
    read.text(s.projStationFormat);
  }
  if (version >= 5) {
    read.real(s.projCurveTextHeight);
    read.text(s.projCurveRadiusFormat);
  }
  if (version >= 6) read.text(s.projCurveLengthFormat);
  if (version >= kVGFirstWithGraph) {
    for (double* v : {&s.graphTangentShift, &s.graphCurveCrestShiftBottom, &s.graphCurveSagShiftTop,
                      &s.graphCurveCrestShiftMiddle, &s.graphCurveSagShiftMiddle, &s.graphCurveAngle})
      read.real(*v);
    if (version >= 8) read.flag(s.graphCurveSplitSameSign);
    read.flag(s.graphAutoSmallSegmentLength);
    read.real(s.graphSmallSegmentLength);
  }
  if (!ok || !read.ok()) return rvpffile::readFailure(filer);
  const Acad::ErrorStatus es = filer->filerStatus();
  if (es != Acad::eOk) return es;
  layouts.take();
  mSettings = s;
  return Acad::eOk;
}
