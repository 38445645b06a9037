// The section data band style: the borehole and distance layouts of the boreholes of the view's geology
// section line, their values and locations, defaults and filing.
#include <algorithm>
#include <cmath>
#include <memory>

#include "RvDbGeologyBorehole.h"
#include "RvDbGeologyExtendedData.h"
#include "RvDbGeologySampleLine.h"
#include "RvDbGeologySectionView.h"
#include "RvDbGeologySectionViewBandStyle.h"
#include "RvGoColumnKinds.h"
#include "RvGoExports.h"
#include "RvGoFiling.h"
#include "RvGoOpened.h"
#include "RvGoRegistration.h"
#include "RvRsLabelEntity.h"
#include "RvRsLabelEntityLine.h"
#include "RvStFeatureData.h"
#include "RvStLayoutBinding.h"
#include "afxdisp.h"
#include "dbfiler.h"
#include "rvstValueFactory.h"
#include "rvutColors.h"
#include "RvStObjectCopies.h"

RVST_DEFINE_MEMBERS(RvDbGeologySectionViewBandStyleSection,
                    rvgoClass(u"RvDbGeologySectionViewBandStyle", u"RVDBGEOLOGYSECTIONVIEWBANDSTYLESECTION",
                              u"Стиль полоски данных разреза", true))

namespace {
constexpr int kGbsKindText = 1, kGbsKindDistance = 3, kGbsKindElevation = 5, kGbsKindStation = 11;
constexpr double kGbsSectionHeight = 10.0;
constexpr double kGbsDefaultTextHeight = 2.0;
constexpr const ACHAR* kGbsBoreholeLayout = u"Выработка";
constexpr const ACHAR* kGbsDistanceLayout = u"Расстояния";
constexpr int kGbsBoreholeComponent = 3, kGbsDistanceComponent = 4;

struct GbsValue {
  const ACHAR* name;
  int kind;
};
const GbsValue kGbsBoreholeValues[] = {
    {u"Абсолютная отметка", kGbsKindElevation}, {u"Глубина", kGbsKindDistance},
    {u"Дата начала бурения", kGbsKindText},     {u"Дата окончания бурения", kGbsKindText},
    {u"Номер выработки", kGbsKindText},         {u"Описание", kGbsKindText},
    {u"Тип выработки", kGbsKindText},           {u"Уровень грунтовых вод", kGbsKindElevation}};
const GbsValue kGbsDistanceValues[] = {{u"Расстояние", kGbsKindDistance},
                                       {u"Пикет начала", kGbsKindStation},
                                       {u"Пикет конца", kGbsKindStation},
                                       {u"Абсолютная отметка устья начала", kGbsKindElevation},
                                       {u"Абсолютная отметка устья коцна", kGbsKindElevation},
                                       {u"Абсолютная отметка подошвы начала", kGbsKindElevation},
                                       {u"Абсолютная отметка подошвы коцна", kGbsKindElevation},
                                       {u"Глубина начала", kGbsKindDistance},
                                       {u"Глубина конца", kGbsKindDistance}};
struct GbsLocation {
  const ACHAR* name;
  unsigned int number;
};
const GbsLocation kGbsBoreholeLocations[] = {{u"Верх", 50}, {u"Середина", 51}, {u"Низ", 52}};
const GbsLocation kGbsDistanceLocations[] = {
    {u"Вверх влево", 10},    {u"Вверх по центру", 11},    {u"Вверх вправо", 12},
    {u"Середина влево", 13}, {u"Середина по центру", 14}, {u"Середина вправо", 15},
    {u"Вниз влево", 16},     {u"Вниз по центру", 17},     {u"Вниз вправо", 18}};

// The station of a borehole along the data object's sample object.
double gbsStation(const RvDbGeologyExtendedData& data, int index) {
  const AcGePoint3d at = data.boreholePosition(index, 1);
  return data.stationOffset(AcGePoint2d(at.x, at.y)).x;
}

void gbsAppendLine(RvRsLabelLayout& layout, const ACHAR* name, unsigned int from, unsigned int to) {
  auto line = std::make_unique<RvRsLabelEntityLine>();
  line->setName(CString(name));
  line->startPointAnchorEntity() = CString(kRvLabelObjectAnchor);
  line->startPointAnchorPoint() = from;
  line->useEndPointAnchor() = true;
  line->endPointAnchorEntity() = CString(kRvLabelObjectAnchor);
  line->endPointAnchorPoint() = to;
  line->color() = rvedStringToColor(CString(u"7"));
  if (layout.append(line.get())) line.release();
}
}  // namespace

RvDbGeologySectionViewBandStyleSection::RvDbGeologySectionViewBandStyleSection() {
  mBox.height = kGbsSectionHeight;
  mTitled.titleTextContent = u"Данные разреза";
  mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(u"Выработка", this, true, false));
  mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(u"Расстояния", this, false, false));
  registerLayouts();
}

RvDbGeologySectionViewBandStyleSection::RvDbGeologySectionViewBandStyleSection(
    const RvDbGeologySectionViewBandStyleSection& other)
    : RvDbGeologySectionViewBandStyle() {
  *this = other;
}

RvDbGeologySectionViewBandStyleSection::~RvDbGeologySectionViewBandStyleSection() = default;

RvDbGeologySectionViewBandStyleSection& RvDbGeologySectionViewBandStyleSection::operator=(
    const RvDbGeologySectionViewBandStyleSection& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvDbGeologySectionViewBandStyle::operator=(other);
  mLayoutBorehole = other.mLayoutBorehole;
  mLayoutDistance = other.mLayoutDistance;
  registerLayouts();
  return *this;
}

AcRxObject* RvDbGeologySectionViewBandStyleSection::clone() const {
  return new RvDbGeologySectionViewBandStyleSection(*this);
}

Acad::ErrorStatus RvDbGeologySectionViewBandStyleSection::copyFrom(const AcRxObject* other) {
  return rvstCopyFromOf(*this, other);
}

void RvDbGeologySectionViewBandStyleSection::registerLayouts() {
  connectToLayoutBorehole(mLayoutBorehole, kGbsBoreholeLayout);
  connectToLayoutDistance(mLayoutDistance, kGbsDistanceLayout);
}

void RvDbGeologySectionViewBandStyleSection::connectToLayoutBorehole(RvRsLabelLayout& layout, const CString& name) {
  RvStFeatureData& data = connectLayout(layout, name, rvstUnbound(&layout_FeatureGetLocation),
                                        rvstUnbound(&layout_FeatureGetValueBorehole));
  for (const GbsValue& value : kGbsBoreholeValues) data.valueAppend(rvstDefaultValue(value.kind, value.name), 1, 0, 0);
  for (const GbsLocation& location : kGbsBoreholeLocations) data.locationAppend(location.name, location.number, false);
}

void RvDbGeologySectionViewBandStyleSection::connectToLayoutDistance(RvRsLabelLayout& layout, const CString& name) {
  RvStFeatureData& data = connectLayout(layout, name, rvstUnbound(&layout_FeatureGetLocation),
                                        rvstUnbound(&layout_FeatureGetValueDistance));
  for (const GbsValue& value : kGbsDistanceValues) data.valueAppend(rvstDefaultValue(value.kind, value.name), 1, 0, 0);
  for (const GbsLocation& location : kGbsDistanceLocations) data.locationAppend(location.name, location.number, false);
}

RvRsDisplayStyle* RvDbGeologySectionViewBandStyleSection::displayBorehole() const {
  return displayStyle2dAt(kGbsBoreholeComponent);
}
RvRsDisplayStyle* RvDbGeologySectionViewBandStyleSection::displayDistance() const {
  return displayStyle2dAt(kGbsDistanceComponent);
}

void RvDbGeologySectionViewBandStyleSection::createDefault() {
  assertWriteEnabled();
  mLayoutBorehole.removeAll();
  mLayoutDistance.removeAll();
  rvgocolumn::appendLabelText(mLayoutBorehole,
                              {u"Отметка (Текст)", rvgocolumn::valueField(kGbsKindElevation, u"Абсолютная отметка"),
                               kLocationMiddle, kGbsDefaultTextHeight, 0.0, 0.0, 4});
  rvgocolumn::appendLabelText(mLayoutDistance,
                              {u"Расстояние (Текст)", rvgocolumn::valueField(kGbsKindDistance, u"Расстояние"), 14,
                               kGbsDefaultTextHeight, 0.0, 0.0, 4});
  gbsAppendLine(mLayoutDistance, u"Начало (Отрезок)", 10, 16);
  gbsAppendLine(mLayoutDistance, u"Конец (Отрезок)", 12, 18);
}

void RvDbGeologySectionViewBandStyleSection::createDefaultElevation() { createDefault(); }

void RvDbGeologySectionViewBandStyleSection::createDefaultDistance() {
  createDefault();
  if (RvRsDisplayStyle* borehole = displayBorehole()) borehole->setVisible(false);
  if (RvRsDisplayStyle* distance = displayDistance()) distance->setVisible(true);
}

int RvDbGeologySectionViewBandStyleSection::layout_FeatureGetLocation(const LayoutData* context, unsigned int number,
                                                                      AcGePoint2d& point, const RvRsLabelEntity*) {
  const LayoutData& d = rvstLayoutContext(context);
  const double middleX = d.x1 + std::fabs(d.x2 - d.x1) / 2;
  const double middleY = d.lowerY + std::fabs(d.upperY - d.lowerY) / 2;
  switch (number) {
    case 10:
    case 50: point.set(d.x1, d.upperY); return 1;
    case 11: point.set(middleX, d.upperY); return 1;
    case 12: point.set(d.x2, d.upperY); return 1;
    case 13:
    case 51: point.set(d.x1, middleY); return 1;
    case 14: point.set(middleX, middleY); return 1;
    case 15: point.set(d.x2, middleY); return 1;
    case 16:
    case 52: point.set(d.x1, d.lowerY); return 1;
    case 17: point.set(middleX, d.lowerY); return 1;
    case 18: point.set(d.x2, d.lowerY); return 1;
    default: return 0;
  }
}

int RvDbGeologySectionViewBandStyleSection::layout_FeatureGetValueBorehole(const LayoutData* context,
                                                                           const CString& name, COleVariant& value,
                                                                           const RvStValue*) {
  const RvDbGeologyBorehole* b = rvstLayoutContext(context).borehole;
  if (b == nullptr) return 0;
  if (name == u"Абсолютная отметка") {
    value = COleVariant(b->elevation());
  } else if (name == u"Глубина") {
    value = COleVariant(b->depth());
  } else if (name == u"Дата начала бурения") {
    value = COleVariant(b->startDateString());
  } else if (name == u"Дата окончания бурения") {
    value = COleVariant(b->endDateString());
  } else if (name == u"Номер выработки") {
    value = COleVariant(b->name());
  } else if (name == u"Описание") {
    value = COleVariant(b->description());
  } else if (name == u"Тип выработки") {
    value = COleVariant(rvgoBoreholeTypeString(b->boreholeType()));
  } else if (name == u"Уровень грунтовых вод") {
    value = COleVariant(b->groundwaterElevation());
  } else {
    return 0;
  }
  return 1;
}

int RvDbGeologySectionViewBandStyleSection::layout_FeatureGetValueDistance(const LayoutData* context,
                                                                           const CString& name, COleVariant& value,
                                                                           const RvStValue*) {
  const LayoutData& d = rvstLayoutContext(context);
  const RvDbGeologyExtendedData* data = d.data;
  if (data == nullptr) return 0;
  rvgo::Opened<RvDbGeologyBorehole> first(data->boreholeId(d.first));
  if (!first) return 0;
  rvgo::Opened<RvDbGeologyBorehole> second(data->boreholeId(d.second));
  if (!second) return 0;
  if (name == u"Расстояние") {
    value = COleVariant(std::fabs(gbsStation(*data, d.second) - gbsStation(*data, d.first)));
  } else if (name == u"Пикет начала") {
    value = COleVariant(rvgoStationToString(gbsStation(*data, d.first), 1, nullptr));
  } else if (name == u"Пикет конца") {
    value = COleVariant(rvgoStationToString(gbsStation(*data, d.second), 1, nullptr));
  } else if (name == u"Абсолютная отметка устья начала") {
    value = COleVariant(first->elevation());
  } else if (name == u"Абсолютная отметка устья коцна") {
    value = COleVariant(second->elevation());
  } else if (name == u"Абсолютная отметка подошвы начала") {
    value = COleVariant(first->elevation() - first->depth());
  } else if (name == u"Абсолютная отметка подошвы коцна") {
    value = COleVariant(second->elevation() - second->depth());
  } else if (name == u"Глубина начала") {
    value = COleVariant(first->depth());
  } else if (name == u"Глубина конца") {
    value = COleVariant(second->depth());
  } else {
    return 0;
  }
  return 1;
}

int RvDbGeologySectionViewBandStyleSection::drawBand(AcGiWorldDraw* worldDraw, double y,
                                                     RvDbGeologySectionView* view) const {
  assertReadEnabled();
  if (worldDraw == nullptr || view == nullptr || !isView2D(worldDraw)) return 0;
  AcDbObjectId dataId;
  {
    rvgo::Opened<RvDbGeologySampleLine> line(view->sampleLineId());
    if (!line) return 0;
    dataId = line->geologyExtendedDataId();
  }
  rvgo::Opened<RvDbGeologyExtendedData> data(dataId);
  if (!data) return 0;
  if (data->sampleObjectType() != 0) return 0;
  const double top = y + height();
  // A borehole at (or near) the view's start or end would have its texts written across the band's side:
  // the borehole's label is moved along the band, as a whole, until its texts stand inside the frame with
  // a gap of a quarter of their height (their narrower extent); a label wider than the band stays put.
  const double frameLeft = view->transToAcadForGeology(view->startStation(), view->startElevation()).x;
  const double frameRight = view->transToAcadForGeology(view->endStation(), view->startElevation()).x;
  const auto textsInside = [&](const LayoutData& context) {
    const RvStLayoutBinding bound(mLayoutBorehole, context);
    double low = 0.0, high = 0.0, narrow = 0.0;
    if (!mLayoutBorehole.textSpanX(low, high, narrow)) return 0.0;
    const double gap = narrow / 4.0;
    if (high - low > std::fabs(frameRight - frameLeft) - 2.0 * gap) return 0.0;
    const double left = std::min(frameLeft, frameRight) + gap, right = std::max(frameLeft, frameRight) - gap;
    if (low < left) return left - low;
    if (high > right) return right - high;
    return 0.0;
  };
  const bool showBorehole = displayBorehole() != nullptr && displayBorehole()->visibleForDraw(view);
  const bool showDistance = displayDistance() != nullptr && displayDistance()->visibleForDraw(view);
  for (int i = 0; i < data->boreholeCount(); ++i) {
    if (showBorehole) {
      rvgo::Opened<RvDbGeologyBorehole> borehole(data->boreholeId(i));
      if (borehole) {
        LayoutData context;
        context.borehole = borehole.get();
        context.lowerY = y;
        context.upperY = top;
        const AcGePoint3d at = data->boreholePosition(i, 1);
        context.x1 = context.x2 = view->transToAcadForGeology(gbsStation(*data.get(), i), at.z).x;
        const double shift = textsInside(context);
        context.x1 += shift;
        context.x2 += shift;
        rvstDrawLayoutFor(mLayoutBorehole, worldDraw, view, context);
      }
    }
    if (showDistance && i > 0) {
      LayoutData context;
      context.data = data.get();
      context.first = i - 1;
      context.second = i;
      context.lowerY = y;
      context.upperY = top;
      context.x1 = view->transToAcadForGeology(gbsStation(*data.get(), i - 1), 0.0).x;
      context.x2 = view->transToAcadForGeology(gbsStation(*data.get(), i), 0.0).x;
      rvstDrawLayoutFor(mLayoutDistance, worldDraw, view, context);
    }
  }
  return 1;
}

Acad::ErrorStatus RvDbGeologySectionViewBandStyleSection::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbGeologySectionViewBandStyle::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  if (const Acad::ErrorStatus es = mLayoutBorehole.dwgOutFields(filer); es != Acad::eOk) return es;
  if (const Acad::ErrorStatus es = mLayoutDistance.dwgOutFields(filer); es != Acad::eOk) return es;
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGeologySectionViewBandStyleSection::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  BandFiledState kept = bandFiledState();
  Acad::ErrorStatus es = RvDbGeologySectionViewBandStyle::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  rvgocolumn::LayoutsReadAside layouts;
  es = rvgofile::readVersion(in, kCurrentVersionNumber, version);
  if (es == Acad::eOk && version == kCurrentVersionNumber) {
    es = layouts.read(filer, mLayoutBorehole);
    if (es == Acad::eOk) es = layouts.read(filer, mLayoutDistance);
  }
  if (es != Acad::eOk) {
    restoreBandFiledState(std::move(kept));
    return es;
  }
  if (version == kCurrentVersionNumber) layouts.take();
  return filer->filerStatus();
}
