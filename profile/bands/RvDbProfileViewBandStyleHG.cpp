#include "RvDbProfileViewBandStyleHG.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "RvPfFiling.h"
#include "RvRsDisplayStyle.h"
#include "RvStValueAngle.h"
#include "RvStValueDistance.h"
#include "dbfiler.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbProfileViewBandStyleHG,
                    rvstClass(u"RvDbProfileViewBandStyle", u"RVDBPROFILEVIEWBANDSTYLEHG",
                              u"\"RvProfile|Product Desc: Стиль полоски горизонтальной геометрии|Company: ВЕСТРА\""))

namespace {
constexpr double kHGBandHeight = 25.0;
constexpr const ACHAR* kHGBandTitle = u"Горизонтальная геометрия";
constexpr const ACHAR* kHGStationFormat = u"Uds_m|Fst_s|P2|Rn|Sn|Ap|En|B2|Tp|Dn|W0|Or_s";
constexpr int kHGBaseDisplayCount = 3;

struct HGDisplayDefault {
  const ACHAR* name;
  bool visible;
};
// The components after the base's three, by index from 3.
constexpr HGDisplayDefault kHGDisplays[] = {
    {u"Границы элементов", false},
    {u"Диаграмма - Прямая", true},
    {u"Диаграмма - Кривая", true},
    {u"Диаграмма - Клотоида", true},
    {u"Подпись - Прямая", true},
    {u"Подпись - Клотоида (П_К+)", true},
    {u"Подпись - Кривая (+)", true},
    {u"Подпись - Клотоида (К_П+)", true},
    {u"Подпись - Клотоида (П_К-)", true},
    {u"Подпись - Кривая (-)", true},
    {u"Подпись - Клотоида (К_П-)", true},
    {u"Подпись - Клотоида (К_К+)", true},
    {u"Подпись - Клотоида (К_К-)", true},
    {u"Подпись - Комбинация Клотоида-Дуга-Клотоида (+)", false},
    {u"Подпись - Комбинация Клотоида-Дуга-Клотоида (-)", false},
    {u"Подпись - Комбинация Клотоида-Клотоида (+)", false},
    {u"Подпись - Комбинация Клотоида-Клотоида (-)", false},
    {u"Подпись - Составная кривая", false},
    {u"Подпись - Клотоида (начало комбинации)", true},
    {u"Подпись - Клотоида (середина комбинации)", true},
    {u"Подпись - Клотоида (конец комбинации)", true},
    {u"Подпись - Излом", false},
    {u"Подпись - Вершина угла (поворот влево)", false},
    {u"Подпись - Вершина угла (поворот вправо)", false},
    {u"Проектная графика – Прямые", true},
    {u"Проектная графика – Кривые", true},
    {u"Проектная графика – Подписи прямых", true},
    {u"Проектная графика – Подписи кривых", true},
    {u"Проектная графика – Подписи клотоид", true},
    {u"Проектная графика – Подписи границ элементов", true},
};
static_assert(std::size(kHGDisplays) + kHGBaseDisplayCount == RvDbProfileViewBandStyleHG::kDisplayCount);

const HGDisplayDefault& hgDisplayAt(int index) { return kHGDisplays[index - kHGBaseDisplayCount]; }

// Display counts of the older generations and the indices where the conversions put components.
constexpr int kHGCountBase = 3;
constexpr int kHGCountWithElements = 14;
constexpr int kHGCountWithBreak = 15;
constexpr int kHGCountWithProjected = 21;
constexpr int kHGCountWithCombos = 26;
constexpr int kHGGraphFirst = 3;
constexpr int kHGGraphLast = 6;
constexpr int kHGRenameFirst = 7;
constexpr int kHGRenameLast = 20;
constexpr int kHGPositionFirst = 21;
constexpr int kHGPositionLast = 23;
constexpr int kHGTailRenameFirst = 24;
constexpr int kHGTailRenameLast = 26;
constexpr int kHGProjectedFirst = 27;

using HGKind = RvDbProfileViewBandStyleHG::LayoutKind;
using HGK = RvDbProfileViewBandStyleHG;

void hgAppendRange(std::vector<HGKind>& kinds, HGKind first, HGKind last) {
  for (int k = first; k <= last; ++k) kinds.push_back(static_cast<HGKind>(k));
}

// Layouts each version stores, in filing order: the element layouts, from version 9 the group layouts,
// from version 10 the spiral-position layouts, then the break layouts (one up to version 4) and the PIs.
std::vector<HGKind> hgLayoutsOfVersion(Adesk::UInt32 version) {
  std::vector<HGKind> kinds;
  if (version < 2) return kinds;
  hgAppendRange(kinds, HGK::kLayoutTangent, HGK::kLayoutSpiralMinus_C_C);
  if (version >= 9) hgAppendRange(kinds, HGK::kLayoutComboSpiCurSpiPlus, HGK::kLayoutMultiCurve);
  if (version >= 10) hgAppendRange(kinds, HGK::kLayoutSpiralStart, HGK::kLayoutSpiralEnd);
  if (version >= 3) kinds.push_back(HGK::kLayoutBreakLeft);
  if (version >= 5) kinds.push_back(HGK::kLayoutBreakRight);
  hgAppendRange(kinds, HGK::kLayoutPI_Left, HGK::kLayoutPI_Right);
  return kinds;
}
}  // namespace

RvDbProfileViewBandStyleHG::LayoutData::LayoutData() {
  pi.piPoint = AcGePoint2d(0.0, 0.0);
  pi.piStation = 0.0;
  piArray.setGrowLength(8);
}

RvDbProfileViewBandStyleHG::RvDbProfileViewBandStyleHG() {
  setHeight(kHGBandHeight);
  setTitleTextContent(kHGBandTitle);
  connectLayouts();
  appendDefaultDisplays();
  mSettings.projTangentFormat = RvStValueDistance().formatString();
  mSettings.projSpiralFormat = mSettings.projTangentFormat;
  mSettings.projCurveLenFormat = mSettings.projTangentFormat;
  mSettings.projCurveAngFormat = RvStValueAngle().formatString();
  mSettings.projStationFormat = kHGStationFormat;
}

RvDbProfileViewBandStyleHG::RvDbProfileViewBandStyleHG(const RvDbProfileViewBandStyleHG& other) { assignFrom(other); }

RvDbProfileViewBandStyleHG::~RvDbProfileViewBandStyleHG() = default;

RvDbProfileViewBandStyleHG& RvDbProfileViewBandStyleHG::operator=(const RvDbProfileViewBandStyleHG& other) {
  return assignFrom(other);
}

void RvDbProfileViewBandStyleHG::appendDefaultDisplays() {
  for (const HGDisplayDefault& display : kHGDisplays)
    mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(CString(display.name), this, display.visible, false));
}

// Settings.

bool RvDbProfileViewBandStyleHG::curvePIVisibility() const {
  assertReadEnabled();
  return mSettings.curvePIVisibility;
}
void RvDbProfileViewBandStyleHG::setCurvePIVisibility(bool on) {
  assertWriteEnabled();
  mSettings.curvePIVisibility = on;
}
bool RvDbProfileViewBandStyleHG::useProjectGraphic() const {
  assertReadEnabled();
  return mSettings.useProjectGraphic;
}
void RvDbProfileViewBandStyleHG::setUseProjectGraphic(bool on) {
  assertWriteEnabled();
  mSettings.useProjectGraphic = on;
}
bool RvDbProfileViewBandStyleHG::drawComboOnly() const {
  assertReadEnabled();
  return mSettings.drawComboOnly;
}
void RvDbProfileViewBandStyleHG::setDrawComboOnly(bool on) {
  assertWriteEnabled();
  mSettings.drawComboOnly = on;
}
bool RvDbProfileViewBandStyleHG::graphRoundCurve() {
  assertReadEnabled();
  return mSettings.graphRoundCurve;
}
void RvDbProfileViewBandStyleHG::setGraphRoundCurve(bool on) {
  assertWriteEnabled();
  mSettings.graphRoundCurve = on;
}
bool RvDbProfileViewBandStyleHG::graphRoundSpiral() {
  assertReadEnabled();
  return mSettings.graphRoundSpiral;
}
void RvDbProfileViewBandStyleHG::setGraphRoundSpiral(bool on) {
  assertWriteEnabled();
  mSettings.graphRoundSpiral = on;
}
CString RvDbProfileViewBandStyleHG::projStationFormat() const {
  assertReadEnabled();
  return mSettings.projStationFormat;
}
void RvDbProfileViewBandStyleHG::setProjStationFormat(const CString& format) {
  assertWriteEnabled();
  mSettings.projStationFormat = format;
}
CString RvDbProfileViewBandStyleHG::projTangentFormat() const {
  assertReadEnabled();
  return mSettings.projTangentFormat;
}
void RvDbProfileViewBandStyleHG::setProjTangentFormat(const CString& format) {
  assertWriteEnabled();
  mSettings.projTangentFormat = format;
}
CString RvDbProfileViewBandStyleHG::projCurveAngFormat() const {
  assertReadEnabled();
  return mSettings.projCurveAngFormat;
}
void RvDbProfileViewBandStyleHG::setProjCurveAngFormat(const CString& format) {
  assertWriteEnabled();
  mSettings.projCurveAngFormat = format;
}
CString RvDbProfileViewBandStyleHG::projCurveLenFormat() const {
  assertReadEnabled();
  return mSettings.projCurveLenFormat;
}
void RvDbProfileViewBandStyleHG::setProjCurveLenFormat(const CString& format) {
  assertWriteEnabled();
  mSettings.projCurveLenFormat = format;
}
CString RvDbProfileViewBandStyleHG::projSpiralFormat() const {
  assertReadEnabled();
  return mSettings.projSpiralFormat;
}
void RvDbProfileViewBandStyleHG::setProjSpiralFormat(const CString& format) {
  assertWriteEnabled();
  mSettings.projSpiralFormat = format;
}
double RvDbProfileViewBandStyleHG::projStationTextHeight() const {
  assertReadEnabled();
  return mSettings.projStationTextHeight;
}
void RvDbProfileViewBandStyleHG::setProjStationTextHeight(double height) {
  assertWriteEnabled();
  mSettings.projStationTextHeight = height;
}
double RvDbProfileViewBandStyleHG::projTangentTextHeight() const {
  assertReadEnabled();
  return mSettings.projTangentTextHeight;
}
void RvDbProfileViewBandStyleHG::setProjTangentTextHeight(double height) {
  assertWriteEnabled();
  mSettings.projTangentTextHeight = height;
}
double RvDbProfileViewBandStyleHG::projCurveTextHeight() const {
  assertReadEnabled();
  return mSettings.projCurveTextHeight;
}
void RvDbProfileViewBandStyleHG::setProjCurveTextHeight(double height) {
  assertWriteEnabled();
  mSettings.projCurveTextHeight = height;
}
double RvDbProfileViewBandStyleHG::projSpiralTextHeight() const {
  assertReadEnabled();
  return mSettings.projSpiralTextHeight;
}
void RvDbProfileViewBandStyleHG::setProjSpiralTextHeight(double height) {
  assertWriteEnabled();
  mSettings.projSpiralTextHeight = height;
}
double RvDbProfileViewBandStyleHG::projMinTextHeight() const {
  assertReadEnabled();
  return mSettings.projMinTextHeight;
}
void RvDbProfileViewBandStyleHG::setProjMinTextHeight(double height) {
  assertWriteEnabled();
  mSettings.projMinTextHeight = height;
}
double RvDbProfileViewBandStyleHG::graphCurveShift() {
  assertReadEnabled();
  return mSettings.graphCurveShift;
}
void RvDbProfileViewBandStyleHG::setGraphCurveShift(double shift) {
  assertWriteEnabled();
  mSettings.graphCurveShift = shift;
}

// Filing.

Acad::ErrorStatus RvDbProfileViewBandStyleHG::dwgOutFields(AcDbDwgFiler* filer) const {
  if (const Acad::ErrorStatus es = writeLayouts(filer); es != Acad::eOk) return es;
  const Settings& s = mSettings;
  filer->writeInt32(s.legacyOption);
  filer->writeBool(s.curvePIVisibility);
  filer->writeBool(s.drawComboOnly);
  filer->writeBoolean(s.useProjectGraphic);
  for (const CString* text :
       {&s.projTangentFormat, &s.projStationFormat, &s.projSpiralFormat, &s.projCurveAngFormat, &s.projCurveLenFormat})
    filer->writeString(*text);
  for (double height : {s.projTangentTextHeight, s.projSpiralTextHeight, s.projStationTextHeight, s.projCurveTextHeight,
                        s.projMinTextHeight, s.graphCurveShift})
    filer->writeDouble(height);
  filer->writeBool(s.graphRoundCurve);
  filer->writeBool(s.graphRoundSpiral);
  return filer->filerStatus();
}

void RvDbProfileViewBandStyleHG::convertDisplaysByCount() {
  if (int(mDisplayStyles2d.size()) == kHGCountBase) {
    for (const ACHAR* name : {u"Прямая", u"Клотоида (П_К+)", u"Кривая (+)", u"Клотоида (К_П+)", u"Клотоида (П_К-)",
                              u"Кривая (-)", u"Клотоида (К_П-)", u"Клотоида (К_К+)", u"Клотоида (К_К-)"})
      insertDisplay(int(mDisplayStyles2d.size()), name, true);
    insertDisplay(int(mDisplayStyles2d.size()), u"Вершина угла (поворот влево)", false);
    insertDisplay(int(mDisplayStyles2d.size()), u"Вершина угла (поворот вправо)", false);
  }
  if (int(mDisplayStyles2d.size()) == kHGCountWithElements) insertDisplay(12, u"Излом", false);
  if (int(mDisplayStyles2d.size()) == kHGCountWithBreak) {
    for (int i = kHGProjectedFirst; i < kDisplayCount; ++i)
      insertDisplay(int(mDisplayStyles2d.size()), hgDisplayAt(i).name, true);
  }
  if (int(mDisplayStyles2d.size()) == kHGCountWithProjected) {
    const ACHAR* combos[] = {u"Комбинация Клотоида-Дуга-Клотоида (+)", u"Комбинация Клотоида-Дуга-Клотоида (-)",
                             u"Комбинация Клотоида-Клотоида (+)", u"Комбинация Клотоида-Клотоида (-)",
                             u"Составная кривая"};
    for (int k = 0; k < 5; ++k) insertDisplay(12 + k, combos[k], false);
  }
}

void RvDbProfileViewBandStyleHG::convertDisplaysBeforeCurrent() {
  // Only the list of the last older generation has the places the second conversion addresses.
  if (int(mDisplayStyles2d.size()) != kHGCountWithCombos) return;
  for (int i = kHGGraphFirst; i <= kHGGraphLast; ++i) insertDisplay(i, hgDisplayAt(i).name, false);
  for (int i = kHGRenameFirst; i <= kHGRenameLast; ++i) mDisplayStyles2d[i]->setName(hgDisplayAt(i).name);
  for (int i = kHGPositionFirst; i <= kHGPositionLast; ++i) insertDisplay(i, hgDisplayAt(i).name, false);
  for (int i = kHGTailRenameFirst; i <= kHGTailRenameLast; ++i) mDisplayStyles2d[i]->setName(hgDisplayAt(i).name);
  updateDisplayStyleForDrawLabelMode();
}

// A list no conversion step brought to the full count gets the missing components of the current list,
// so that every display accessor finds its component.
void RvDbProfileViewBandStyleHG::completeDisplays() {
  for (int i = int(mDisplayStyles2d.size()); i < kDisplayCount; ++i) {
    if (i < kHGBaseDisplayCount) continue;
    insertDisplay(i, hgDisplayAt(i).name, hgDisplayAt(i).visible);
  }
}

Acad::ErrorStatus RvDbProfileViewBandStyleHG::readFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = RvDbProfileViewBandStyle::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  convertDisplaysByCount();
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvpffile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version < kCurrentVersionNumber) convertDisplaysBeforeCurrent();
  completeDisplays();
  return readVersion(filer, version);
}

Acad::ErrorStatus RvDbProfileViewBandStyleHG::readVersion(AcDbDwgFiler* filer, Adesk::UInt32 version) {
  // The layouts and settings are read into copies and taken only when the whole record is read. Each
  // layout is read into a scratch layout given its filed part, as a record of an older layout version
  // keeps what it does not hold.
  LayoutsReadAside layouts;
  bool ok = true;
  for (const HGKind kind : hgLayoutsOfVersion(version)) {
    ok = layouts.read(filer, mBandLayouts[kind]) == Acad::eOk;
    if (!ok) break;
  }
  Settings s = mSettings;
  bool legacyFlag = mLegacyFlag;
  rvpffile::FieldReader read(filer);
  if (!ok) return rvpffile::readFailure(filer);
  if (version >= 3 && version <= 5) read.flag(legacyFlag);
  if (version == 5) s.legacyOption = legacyFlag ? 1 : 0;
  if (version >= 6) read.int32(s.legacyOption);
  if (version >= 4) read.flag(s.curvePIVisibility);
  if (version >= 9) read.flag(s.drawComboOnly);
  if (version >= 8 && read.ok()) {
    Adesk::Boolean project = 0;
    ok = filer->readBoolean(&project) == Acad::eOk;
    s.useProjectGraphic = project != 0;
  }
  if (version >= 7 && ok) {
    for (CString* text : {&s.projTangentFormat, &s.projStationFormat, &s.projSpiralFormat, &s.projCurveAngFormat,
                          &s.projCurveLenFormat})
      read.text(*text);
    for (double* height : {&s.projTangentTextHeight, &s.projSpiralTextHeight, &s.projStationTextHeight,
                           &s.projCurveTextHeight, &s.projMinTextHeight})
      read.real(*height);
  }
  if (version >= 10) {
    read.real(s.graphCurveShift);
    read.flag(s.graphRoundCurve);
    read.flag(s.graphRoundSpiral);
  }
  if (!ok || !read.ok()) return rvpffile::readFailure(filer);
  const Acad::ErrorStatus es = filer->filerStatus();
  if (es != Acad::eOk) return es;
  layouts.take();
  mSettings = s;
  mLegacyFlag = legacyFlag;
  return Acad::eOk;
}
