// The section-data band style of section views: settings, layouts and their values, default layouts
// and filing. The drawing is in RvDbSectionViewBandStyleSectionDraw.cpp.
#include "RvDbSectionViewBandStyleSection.h"

#include <cmath>

#include "RvDbCrossSection.h"
#include "RvRsLabelEntityLine.h"
#include "RvRsLabelEntityText.h"
#include "RvRsSectionViewAlignment.h"
#include "RvRsSectionViewProjection.h"
#include "RvScBandDefaults.h"
#include "RvScFiling.h"
#include "RvScRegistration.h"
#include "RvScTypes.h"
#include "RvStFeatureData.h"
#include "RvStLayoutBinding.h"
#include "RvStObjectCopies.h"
#include "afxdisp.h"
#include "dbapserv.h"
#include "rvstDrawingSettings.h"
#include "rvstValueFactory.h"
#include "rvutAngles.h"
#include "rxboiler.h"

RVST_DEFINE_MEMBERS(RvDbSectionViewBandStyleSection,
                    rvscClass(u"RvDbSectionViewBandStyle", u"RVDBSECTIONVIEWBANDSTYLESECTION", u"RvSection",
                              u"Стиль полоски данных сечения", RvSc::kSeparatorLong))

namespace rvscsectionband {

constexpr const ACHAR* kLayoutNames[] = {
    u"Главные смещения", u"Дополнительные смещения", u"Точки Сечения 1", u"Точки Сечения 2", u"Расстояния", u"Проекции",
    u"Оси трасс"};
// The display components of the layouts, from index 3: visible at construction.
constexpr bool kDisplayVisible[] = {true, true, false, false, false, false, false};
constexpr int kFirstLayoutDisplay = 3;
constexpr int kProjectionLayout = 5;

constexpr int kIntegerKind = 0;
constexpr int kTextKind = 1;
constexpr int kDistanceKind = 3;
constexpr int kElevationKind = 5;

struct ValueName {
  const ACHAR* name;
  int kind;
};
constexpr ValueName kPointValues[] = {{u"Значение смещения", kDistanceKind},
                                      {u"Отметка Сечения 1", kElevationKind},
                                      {u"Отметка Сечения 2", kElevationKind},
                                      {u"Разность отметок Сечение 1 - Сечение 2", kElevationKind},
                                      {u"Разность отметок Сечение 2 - Сечение 1", kElevationKind}};
constexpr ValueName kDistanceValues[] = {
    {u"Смещение начала", kDistanceKind}, {u"Смещение конца", kDistanceKind}, {u"Расстояние", kDistanceKind}};
constexpr ValueName kProjectionValues[] = {{u"Смещение", kDistanceKind},
                                           {u"Отметка", kElevationKind},
                                           {u"Название проекции", kTextKind},
                                           {u"Описание проекции", kTextKind},
                                           {u"Тип объекта", kTextKind},
                                           {u"Семантика - Материал", kTextKind},
                                           {u"Семантика - Диаметр", kDistanceKind},
                                           {u"Семантика - Количество", kIntegerKind},
                                           {u"Семантика - Примечание", kTextKind},
                                           {u"Название слоя", kTextKind}};
constexpr ValueName kAlignmentValues[] = {{u"Смещение оси", kDistanceKind},
                                          {u"Отметка профиля", kElevationKind},
                                          {u"Отметка другого профиля", kElevationKind},
                                          {u"Разность отметок", kElevationKind},
                                          {u"Трасса - Название", kTextKind},
                                          {u"Трасса - Описание", kTextKind},
                                          {u"Профиль - Название", kTextKind},
                                          {u"Другой профиль - Название", kTextKind}};
// A single offset's labels anchor on the box's centre column only.
constexpr unsigned kPointLocations[] = {51, 54, 57};

constexpr const ACHAR* kObjectTypes[] = {u"Пользовательский", u"Точка платформы", u"Блок платформы", u"2Д полилиния",
                                         u"3Д полилиня",      u"Сплайн",          u"Геоточка",       u"Геолиния",
                                         u"Линия платформы",  u"Линия",           u"Дуга платформы", u"Дуга",
                                         u"Клотоида",         u"Инженерная сеть"};

constexpr const ACHAR* kLocationNames[] = {u"Вверх влево",    u"Вверх по центру",    u"Вверх вправо",
                                           u"Середина влево", u"Середина по центру", u"Середина вправо",
                                           u"Вниз влево",     u"Вниз по центру",     u"Вниз вправо"};

AcDbDatabase* workingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

bool noValue(double value) { return value == RvSc::kNoValue; }

// An elevation of a section at the labelled item: the item's own when it has one, else the section's line
// there; 0 without the section or an elevation.
int sectionElevation(const RvDbCrossSection* section, double own, double offset, COleVariant& value) {
  if (section == nullptr) return 0;
  const double elevation = !noValue(own) ? own : section->elevationAt(offset);
  if (noValue(elevation)) return 0;
  value = COleVariant(elevation);
  return 1;
}

// The rounded difference of the two sections' lines at the offset (first minus second); 0 unless both
// sections give an elevation there.
int elevationDifference(const RvDbCrossSection* first, const RvDbCrossSection* second, double offset,
                        COleVariant& value) {
  if (first == nullptr || second == nullptr) return 0;
  const double e1 = first->elevationAt(offset), e2 = second->elevationAt(offset);
  if (noValue(e1) || noValue(e2)) return 0;
  AcDbDatabase* db = workingDatabase();
  value = COleVariant(rvstRoundSectionElevation(e1, db) - rvstRoundSectionElevation(e2, db));
  return 1;
}

int projectionValue(const CString& name, const RvRsSectionViewProjection* p, COleVariant& value) {
  if (p == nullptr) return 0;
  if (name == u"Смещение") value = COleVariant(p->offset());
  else if (name == u"Отметка") value = COleVariant(p->elevation());
  else if (name == u"Название проекции") value = COleVariant(p->name());
  else if (name == u"Описание проекции") value = COleVariant(p->description());
  else if (name == u"Тип объекта") {
    const int type = static_cast<int>(p->objectType());
    if (type < 0 || type >= static_cast<int>(std::size(kObjectTypes))) return 0;
    value = COleVariant(CString(kObjectTypes[type]));
  } else if (name == u"Семантика - Материал") value = COleVariant(p->semanticMaterial());
  else if (name == u"Семантика - Диаметр") value = COleVariant(p->semanticDiameter());
  else if (name == u"Семантика - Количество") value = COleVariant(static_cast<LONG>(p->semanticCount()), VT_I4);
  else if (name == u"Семантика - Примечание") value = COleVariant(p->semanticNote());
  else if (name == u"Название слоя") value = COleVariant(p->objectLayerName());
  else return 0;
  return 1;
}

int alignmentValue(const CString& name, const RvRsSectionViewAlignment* a, COleVariant& value) {
  if (a == nullptr) return 0;
  if (name == u"Смещение оси") value = COleVariant(a->offset());
  else if (name == u"Отметка профиля") value = COleVariant(a->elevation());
  else if (name == u"Отметка другого профиля") value = COleVariant(a->profileOtherElevation());
  else if (name == u"Разность отметок")
    value = COleVariant(noValue(a->elevation()) ? RvSc::kNoValue : a->elevation() - a->profileOtherElevation());
  else if (name == u"Трасса - Название") value = COleVariant(a->name());
  else if (name == u"Трасса - Описание") value = COleVariant(a->description());
  else if (name == u"Профиль - Название") value = COleVariant(a->profileName());
  else if (name == u"Другой профиль - Название") value = COleVariant(a->profileOtherName());
  else return 0;
  return 1;
}

// One elevation text written upwards under the band's bottom centre.
RvRsLabelEntityText* elevationText(const ACHAR* component, int kind, const ACHAR* value) {
  return rvscbands::defaultText({component, 57, 2.0, rvutDegToRad(90.0), 0.0, 1.5, 3},
                                rvscbands::valueField(kind, value));
}

}  // namespace rvscsectionband

RvDbSectionViewBandStyleSection::RvDbSectionViewBandStyleSection() {
  setHeight(10.0);
  setTitleTextContent(u"Данные сечения");
  for (int i = 0; i < kLayoutCount; ++i) {
    mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(CString(rvscsectionband::kLayoutNames[i]), this,
                                                                  rvscsectionband::kDisplayVisible[i], false));
  }
  connectLayouts();
}

RvDbSectionViewBandStyleSection::RvDbSectionViewBandStyleSection(const RvDbSectionViewBandStyleSection& other)
    : RvDbSectionViewBandStyle() {
  *this = other;
}

RvDbSectionViewBandStyleSection::~RvDbSectionViewBandStyleSection() = default;

RvDbSectionViewBandStyleSection& RvDbSectionViewBandStyleSection::operator=(
    const RvDbSectionViewBandStyleSection& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  RvDbSectionViewBandStyle::operator=(other);
  for (int i = 0; i < kLayoutCount; ++i) mBandLayouts[i] = other.mBandLayouts[i];
  connectLayouts();
  mSettings = other.mSettings;
  return *this;
}

AcRxObject* RvDbSectionViewBandStyleSection::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbSectionViewBandStyleSection::copyFrom(const AcRxObject* other) {
  return rvstCopyFromOf(*this, other);
}

#define RVSC_BAND_SETTING(Type, getter, setter, field)       \
  Type RvDbSectionViewBandStyleSection::getter() const {     \
    assertReadEnabled();                                     \
    return mSettings.field;                                  \
  }                                                          \
  void RvDbSectionViewBandStyleSection::setter(Type value) { \
    assertWriteEnabled();                                    \
    mSettings.field = value;                                 \
  }
RVSC_BAND_SETTING(int, precision, setPrecision, precision)
RVSC_BAND_SETTING(double, majorOffsetInterval, setMajorOffsetInterval, majorOffsetInterval)
RVSC_BAND_SETTING(double, minorOffsetInterval, setMinorOffsetInterval, minorOffsetInterval)
RVSC_BAND_SETTING(bool, centerlineUse, setCenterlineUse, centerlineUse)
RVSC_BAND_SETTING(bool, alignmentExistingUse, setAlignmentExistingUse, alignmentExistingUse)
RVSC_BAND_SETTING(bool, alignmentDesignedUse, setAlignmentDesignedUse, alignmentDesignedUse)
RVSC_BAND_SETTING(bool, majorOffsetUse, setMajorOffsetUse, majorOffsetUse)
RVSC_BAND_SETTING(bool, minorOffsetUse, setMinorOffsetUse, minorOffsetUse)
RVSC_BAND_SETTING(bool, surface1UsePoint, setSurface1UsePoint, surface1UsePoint)
RVSC_BAND_SETTING(bool, surface2UsePoint, setSurface2UsePoint, surface2UsePoint)
RVSC_BAND_SETTING(bool, projectionUse, setProjectionUse, projectionUse)
RVSC_BAND_SETTING(double, muteDistance, setMuteDistance, muteDistance)
#undef RVSC_BAND_SETTING

void RvDbSectionViewBandStyleSection::connectLayouts() {
  using namespace rvscsectionband;
  for (int i = 0; i < kLayoutCount; ++i) {
    RvRsLabelLayout& layout = mBandLayouts[i];
    connectLayoutBase(&layout, kLayoutNames[i], rvstUnbound(&layout_FeatureGetLocation),
                      rvstUnbound(&layout_FeatureGetValue));
    RvStFeatureData& data = layout.featureData();
    const auto appendAll = [&data](const auto& values) {
      for (const ValueName& v : values) data.valueAppend(rvstDefaultValue(v.kind, v.name), 1, 0, 0);
    };
    if (i == 4) {
      appendAll(kDistanceValues);
      rvscbands::appendBoxLocations(data);
      continue;
    }
    if (i == kProjectionLayout) appendAll(kProjectionValues);
    else if (i == 6) appendAll(kAlignmentValues);
    else appendAll(kPointValues);
    for (const unsigned n : kPointLocations) data.locationAppend(kLocationNames[n - 50], n, false);
  }
}

void RvDbSectionViewBandStyleSection::createDefault() {
  assertWriteEnabled();
  using namespace rvscsectionband;
  for (RvRsLabelLayout& layout : mBandLayouts) layout.removeAll();
  const CString offsetField = rvscbands::valueField(kDistanceKind, u"Значение смещения");
  rvscbands::appendComponent(mBandLayouts[0],
                             rvscbands::defaultText({u"Значение смещения", 54, 2.0, 0.0, 0.0, 0.0, 4}, offsetField));
  rvscbands::appendComponent(mBandLayouts[1],
                             rvscbands::defaultText({u"Значение смещения", 54, 2.0, 0.0, 0.0, 0.0, 5}, offsetField));
  rvscbands::appendComponent(mBandLayouts[2],
                             elevationText(u"Отметка (Сечение 1)", kElevationKind, u"Отметка Сечения 1"));
  // The second section's points show its own elevation.
  rvscbands::appendComponent(mBandLayouts[3],
                             elevationText(u"Отметка (Сечение 2)", kElevationKind, u"Отметка Сечения 2"));
  rvscbands::appendComponent(mBandLayouts[4], rvscbands::defaultLine(u"Левая граница", 50, 56));
  rvscbands::appendComponent(mBandLayouts[4], rvscbands::defaultLine(u"Правая граница", 52, 58));
  rvscbands::appendComponent(mBandLayouts[4],
                             rvscbands::defaultText({u"Расстояние", 54, 2.0, 0.0, 0.0, 0.0, 4},
                                                    rvscbands::valueField(kDistanceKind, u"Расстояние")));
  rvscbands::appendComponent(mBandLayouts[5], elevationText(u"Отметка (Проекция)", kElevationKind, u"Отметка"));
  rvscbands::appendComponent(mBandLayouts[6],
                             elevationText(u"Отметка профиля (Ось трассы)", kElevationKind, u"Отметка профиля"));
}

void RvDbSectionViewBandStyleSection::createDefaultElevation() {
  assertWriteEnabled();
  createDefault();
  setHeight(15.0);
  for (const int hidden : {3, 4, 7}) setDisplayed(hidden, false);
  for (const int shown : {5, 6}) setDisplayed(shown, true);
}

void RvDbSectionViewBandStyleSection::createDefaultDistance() {
  assertWriteEnabled();
  createDefault();
  setHeight(10.0);
  for (int i = 3; i <= 6; ++i) setDisplayed(i, false);
  setDisplayed(7, true);
}

// ---- values and locations ----

int RvDbSectionViewBandStyleSection::layout_FeatureGetValue(const LayoutData* context, const CString& name,
                                                            COleVariant& value, const RvStValue*) {
  using namespace rvscsectionband;
  const LayoutData d = context != nullptr ? *context : LayoutData{};
  if (name == u"Значение смещения") {
    value = COleVariant(d.offset);
    return 1;
  }
  if (name == u"Отметка Сечения 1") return sectionElevation(d.section1, d.elevation1, d.offset, value);
  if (name == u"Отметка Сечения 2") return sectionElevation(d.section2, d.elevation2, d.offset, value);
  if (name == u"Разность отметок Сечение 1 - Сечение 2")
    return elevationDifference(d.section1, d.section2, d.offset, value);
  if (name == u"Разность отметок Сечение 2 - Сечение 1")
    return elevationDifference(d.section2, d.section1, d.offset, value);
  if (name == u"Смещение начала") {
    value = COleVariant(d.startOffset);
    return 1;
  }
  if (name == u"Смещение конца") {
    value = COleVariant(d.endOffset);
    return 1;
  }
  if (name == u"Расстояние") {
    const double distance = d.endOffset - d.startOffset;
    if (std::fabs(distance - d.muteDistance) <= d.tolerance) return 0;
    value = COleVariant(distance);
    return 1;
  }
  if (projectionValue(name, d.projection, value)) return 1;
  return alignmentValue(name, d.alignment, value);
}

int RvDbSectionViewBandStyleSection::layout_FeatureGetLocation(const LayoutData* context, unsigned int number,
                                                               AcGePoint2d& point, const RvRsLabelEntity*) {
  const LayoutData d = context != nullptr ? *context : LayoutData{};
  return rvscbands::boxLocation(number, d.left, d.right, d.top, d.bottom, point) ? 1 : 0;
}

// ---- filing ----

Acad::ErrorStatus RvDbSectionViewBandStyleSection::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbSectionViewBandStyle::dwgOutFields(filer); es != Acad::eOk) return es;
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  for (const RvRsLabelLayout& layout : mBandLayouts) {
    if (const Acad::ErrorStatus es = layout.dwgOutFields(filer); es != Acad::eOk) return es;
  }
  const Settings& s = mSettings;
  filer->writeInt32(s.precision);
  filer->writeDouble(s.majorOffsetInterval);
  filer->writeDouble(s.minorOffsetInterval);
  for (const bool flag : {s.centerlineUse, s.alignmentExistingUse, s.alignmentDesignedUse, s.majorOffsetUse,
                          s.minorOffsetUse, s.surface1UsePoint, s.surface2UsePoint, s.projectionUse})
    filer->writeBool(flag);
  filer->writeDouble(s.muteDistance);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbSectionViewBandStyleSection::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  // The bases take their parts as they read them: a refused record puts them back.
  BaseState before = saveBase();
  const Acad::ErrorStatus es = readFields(filer);
  if (es != Acad::eOk) restoreBase(std::move(before));
  return es;
}

Acad::ErrorStatus RvDbSectionViewBandStyleSection::readFields(AcDbDwgFiler* filer) {
  if (const Acad::ErrorStatus es = RvDbSectionViewBandStyle::dwgInFields(filer); es != Acad::eOk) return es;
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  // Records before the projection and alignment layouts lack their display components.
  if (version < kCurrentVersionNumber) {
    constexpr size_t all = rvscsectionband::kFirstLayoutDisplay + kLayoutCount;
    while (mDisplayStyles2d.size() >= rvscsectionband::kFirstLayoutDisplay && mDisplayStyles2d.size() < all)
      mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(
          CString(rvscsectionband::kLayoutNames[mDisplayStyles2d.size() - rvscsectionband::kFirstLayoutDisplay]), this,
          false, false));
  }
  if (version == 0) return filer->filerStatus();
  const int layouts = version < kCurrentVersionNumber ? 5 : kLayoutCount;
  LayoutsReadAside read;
  for (int i = 0; i < layouts; ++i) in.nested(read.read(filer, mBandLayouts[i]));
  Settings s = mSettings;
  in.read(s.precision).measure(s.majorOffsetInterval).measure(s.minorOffsetInterval).read(s.centerlineUse);
  if (version >= 2) in.read(s.alignmentExistingUse).read(s.alignmentDesignedUse);
  in.read(s.majorOffsetUse).read(s.minorOffsetUse).read(s.surface1UsePoint).read(s.surface2UsePoint);
  if (version >= 3) in.read(s.projectionUse);
  in.measure(s.muteDistance);
  if (!in.ok()) return in.status();
  read.take();
  mSettings = s;
  return Acad::eOk;
}
