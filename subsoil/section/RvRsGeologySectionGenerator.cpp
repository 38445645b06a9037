#include "RvRsGeologySectionGenerator.h"

#include <functional>

#include "RvDbBaseView.h"
#include "RvDbGeologyBorehole.h"
#include "RvDbGeologyElement.h"
#include "RvDbGeologyExtendedData.h"
#include "RvDbGeologySection.h"
#include "RvDbGeologySectionStyle.h"
#include "RvDbLabelStyle.h"
#include "RvDbObjectStyle.h"
#include "RvGoFiling.h"
#include "RvGoOpened.h"
#include "RvRsDisplayStyle.h"
#include "RvRsLabel.h"
#include "RvStFeatureData.h"
#include "RvStConnectedStyle.h"
#include "afxdisp.h"
#include "rvstValueFactory.h"
#include "windows.h"

namespace {

constexpr int kRvGoValueUseInEditor = 1;
// Dates the borehole's calendar accepts before they are written in the user's short date format.
constexpr int kRvGoFirstDateYear = 1970;
constexpr int kRvGoDateTextSize = 80;
constexpr double kRvGoHalf = 0.5;

}  // namespace

// The values of the label being drawn; the section is set for the whole generation, so that the callbacks
// of a context without one answer nothing.
struct RvRsGeologySectionGenerator::LayoutData {
  const RvDbGeologySection* section = nullptr;
  Adesk::UInt8 kind = 0;
  CString boreholeName;
  AcGePoint2d boreholePoint;
  double boreholeX = 0.0, boreholeY = 0.0, headElevation = 0.0, depth = 0.0;
  CString startDate, endDate;
  AcGePoint2d probePoint;
  double probeAbsolute = 0.0, probeRelative = 0.0;
  int probeNumber = 0;
  AcGePoint2d aquiferPoint;
  double aquiferAbsolute = 0.0, aquiferBelowHead = 0.0, aquiferDepth = 0.0;
  CString aquiferDate;
  CString elementNumber, elementDescription;
  AcGePoint2d elementPoint;
  double layerTop = 0.0, layerBottom = 0.0, layerTopRelative = 0.0, layerBottomRelative = 0.0, thickness = 0.0;
};

namespace {

using Data = RvRsGeologySectionGenerator::LayoutData;
using Kind = RvRsGeologySectionGenerator::GeneratorType;

// One published value: its name, value kind, the generator kinds that publish it and its variant.
struct RvGoGeneratorValue {
  const ACHAR* name;
  int valueKind;
  bool (*publishedBy)(Adesk::UInt8 kind);
  std::function<COleVariant(const Data&)> value;
};

bool rvgoByBorehole(Adesk::UInt8 kind) { return kind == RvRsGeologySectionGenerator::kBorehole; }
bool rvgoByProbe(Adesk::UInt8 kind) { return kind == RvRsGeologySectionGenerator::kProbe; }
bool rvgoByAquifer(Adesk::UInt8 kind) { return kind == RvRsGeologySectionGenerator::kAquifer; }
bool rvgoByElement(Adesk::UInt8 kind) {
  return kind >= RvRsGeologySectionGenerator::kElementLeft && kind <= RvRsGeologySectionGenerator::kElementRight;
}

const std::vector<RvGoGeneratorValue>& rvgoGeneratorValues() {
  static const std::vector<RvGoGeneratorValue> values = {
      {u"Название", 1, rvgoByBorehole, [](const Data& d) { return COleVariant(d.boreholeName); }},
      {u"Координата X", 4, rvgoByBorehole, [](const Data& d) { return COleVariant(d.boreholeX); }},
      {u"Координата Y", 4, rvgoByBorehole, [](const Data& d) { return COleVariant(d.boreholeY); }},
      {u"Отметка лотка", 5, rvgoByBorehole, [](const Data& d) { return COleVariant(d.headElevation); }},
      {u"Глубина", 3, rvgoByBorehole, [](const Data& d) { return COleVariant(d.depth); }},
      {u"Дата начала работ", 1, rvgoByBorehole, [](const Data& d) { return COleVariant(d.startDate); }},
      {u"Дата окончание работ", 1, rvgoByBorehole, [](const Data& d) { return COleVariant(d.endDate); }},
      {u"Абсолютная отметка пробы", 5, rvgoByProbe, [](const Data& d) { return COleVariant(d.probeAbsolute); }},
      {u"Относительная отметка пробы", 5, rvgoByProbe, [](const Data& d) { return COleVariant(d.probeRelative); }},
      {u"Номер", 0, rvgoByProbe, [](const Data& d) { return COleVariant(static_cast<LONG>(d.probeNumber)); }},
      {u"Абсолютная отметка горизонта", 5, rvgoByAquifer, [](const Data& d) { return COleVariant(d.aquiferAbsolute); }},
      {u"Отметка относительно устья", 5, rvgoByAquifer, [](const Data& d) { return COleVariant(d.aquiferBelowHead); }},
      {u"Глубина горизонта", 5, rvgoByAquifer, [](const Data& d) { return COleVariant(d.aquiferDepth); }},
      {u"Дата определения", 1, rvgoByAquifer, [](const Data& d) { return COleVariant(d.aquiferDate); }},
      {u"Номер ИГЭ", 1, rvgoByElement, [](const Data& d) { return COleVariant(d.elementNumber); }},
      {u"Описание ИГЭ", 1, rvgoByElement, [](const Data& d) { return COleVariant(d.elementDescription); }},
      {u"Мощность ИГЭ", 2, rvgoByElement, [](const Data& d) { return COleVariant(d.thickness); }},
      {u"Абсолютная отметка подошвы ИГЭ", 5, rvgoByElement, [](const Data& d) { return COleVariant(d.layerBottom); }},
      {u"Абсолютная отметка коровли ИГЭ", 5, rvgoByElement, [](const Data& d) { return COleVariant(d.layerTop); }},
      {u"Относительная отметка подошвы ИГЭ", 5, rvgoByElement,
       [](const Data& d) { return COleVariant(d.layerBottomRelative); }},
      {u"Относительная отметка коровли ИГЭ", 5, rvgoByElement,
       [](const Data& d) { return COleVariant(d.layerTopRelative); }},
  };
  return values;
}

const ACHAR* const kRvGoBoreholePointName = u"Точка на выработке";
const ACHAR* const kRvGoElementPointName = u"Местоположение элемента";
const ACHAR* const kRvGoElementLeaderName = u"Местоположение выноски элемента";

void rvgoConnectGenerator(RvDbLabelStyle* style, Adesk::UInt8 kind) {
  if (style == nullptr) return;
  RvStFeatureData& data = style->featureData();
  data.removeAll();
  data.setFeatureGetLocationFunc(rvstUnbound(&RvRsGeologySectionGenerator::layout_FeatureGetLocation));
  data.setFeatureGetValueFunc(rvstUnbound(&RvRsGeologySectionGenerator::layout_FeatureGetValue));
  data.setFeatureGetDirectionFunc(rvstUnbound(&RvRsGeologySectionGenerator::layout_FeatureGetDirection));
  for (const RvGoGeneratorValue& value : rvgoGeneratorValues()) {
    if (value.publishedBy(kind)) {
      data.valueAppend(rvstDefaultValue(value.valueKind, value.name), kRvGoValueUseInEditor, false, false);
    }
  }
  switch (kind) {
    case RvRsGeologySectionGenerator::kBorehole:
      data.locationAppend(kRvGoBoreholePointName, RvRsGeologySectionGenerator::kLocationBorehole, false);
      break;
    case RvRsGeologySectionGenerator::kProbe:
      data.locationAppend(kRvGoBoreholePointName, RvRsGeologySectionGenerator::kLocationProbe, false);
      break;
    case RvRsGeologySectionGenerator::kAquifer:
      data.locationAppend(kRvGoBoreholePointName, RvRsGeologySectionGenerator::kLocationAquifer, false);
      break;
    default:
      data.locationAppend(kRvGoElementPointName, RvRsGeologySectionGenerator::kLocationElement, false);
      data.locationAppend(kRvGoElementLeaderName, RvRsGeologySectionGenerator::kLocationElementLeader, false);
      break;
  }
}

// A borehole date in the user's short date format; empty for a date the calendar does not take.
CString rvgoShortDate(const AcDbDate& date) {
  if (date.year() < kRvGoFirstDateYear || date.month() < 1 || date.month() > 12 || date.day() < 1 || date.day() > 31) {
    return CString();
  }
  SYSTEMTIME time{};
  time.wYear = static_cast<WORD>(date.year());
  time.wMonth = static_cast<WORD>(date.month());
  time.wDay = static_cast<WORD>(date.day());
  WCHAR text[kRvGoDateTextSize] = {};
  if (GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &time, nullptr, text, kRvGoDateTextSize) == 0) {
    return CString();
  }
  return CString(text);
}

CString rvgoDetectionDate(const AcDbDate& date) {
  CString text;
  text.Format(u"%02d.%02d.%d", static_cast<int>(date.day()), static_cast<int>(date.month()),
              static_cast<int>(date.year()));
  return text;
}

AcGePoint2d rvgoDrawingPoint(const RvDbBaseView& view, double station, double elevation) {
  const AcGePoint3d p = view.transToAcadForGeology(station, elevation);
  return AcGePoint2d(p.x, p.y);
}

}  // namespace

RvRsGeologySectionGenerator::RvRsGeologySectionGenerator(AcDbObject* owner) : RvRsObject(owner) {}
RvRsGeologySectionGenerator::RvRsGeologySectionGenerator(const RvRsGeologySectionGenerator& other)
    : RvRsObject(other), mType(other.mType), mLabelStyle(other.mLabelStyle) {}
RvRsGeologySectionGenerator::~RvRsGeologySectionGenerator() = default;
RvRsGeologySectionGenerator& RvRsGeologySectionGenerator::operator=(const RvRsGeologySectionGenerator& other) {
  if (&other == this) return *this;
  RvRsObject::operator=(other);
  mType = other.mType;
  mLabelStyle = other.mLabelStyle;
  return *this;
}

RvRsGeologySectionGenerator::GeneratorType RvRsGeologySectionGenerator::generatorType() const {
  assertReadEnabled();
  return static_cast<GeneratorType>(mType);
}
void RvRsGeologySectionGenerator::setGeneratorType(GeneratorType type, const AcDbObjectId& labelStyle) {
  assertWriteEnabled();
  mType = type;
  mLabelStyle = labelStyle;
}
AcDbObjectId RvRsGeologySectionGenerator::labelStyle() const {
  assertReadEnabled();
  return mLabelStyle;
}
void RvRsGeologySectionGenerator::setLabelStyle(const AcDbObjectId& id) {
  assertWriteEnabled();
  mLabelStyle = id;
}

void RvRsGeologySectionGenerator::connectToLabelStyle(RvDbLabelStyle* style) const {
  if (mType <= kElementRight) rvgoConnectGenerator(style, mType);
}
void RvRsGeologySectionGenerator::connectToLabelStyleBorehole(RvDbLabelStyle* style) {
  rvgoConnectGenerator(style, kBorehole);
}
void RvRsGeologySectionGenerator::connectToLabelStyleProbe(RvDbLabelStyle* style) {
  rvgoConnectGenerator(style, kProbe);
}
void RvRsGeologySectionGenerator::connectToLabelStyleAquifer(RvDbLabelStyle* style) {
  rvgoConnectGenerator(style, kAquifer);
}
void RvRsGeologySectionGenerator::connectToLabelStyleElement(RvDbLabelStyle* style) {
  rvgoConnectGenerator(style, kElementUpper);
}
void RvRsGeologySectionGenerator::disconnectFromLabelStyle(RvDbLabelStyle* style) {
  if (style != nullptr) style->disconnectFeatureData();
}

int RvRsGeologySectionGenerator::layout_FeatureGetLocation(const LayoutData* context, unsigned code, AcGePoint2d& point,
                                                           const RvRsLabelEntity*) {
  if (context == nullptr || context->section == nullptr) return 0;
  const Data& d = *context;
  switch (code) {
    case kLocationBorehole: point = d.boreholePoint; break;
    case kLocationProbe: point = d.probePoint; break;
    case kLocationAquifer: point = d.aquiferPoint; break;
    // The leader of an element label starts where the label stands.
    case kLocationElement:
    case kLocationElementLeader: point = d.elementPoint; break;
    default: return 0;
  }
  return point.isEqualTo(AcGePoint2d(kRvGoNoValue, kRvGoNoValue)) ? 0 : 1;
}

int RvRsGeologySectionGenerator::layout_FeatureGetValue(const LayoutData* context, const CString& name,
                                                        COleVariant& value, const RvStValue*) {
  if (context == nullptr || context->section == nullptr) return 0;
  const Data& d = *context;
  for (const RvGoGeneratorValue& published : rvgoGeneratorValues()) {
    if (name == published.name && published.publishedBy(d.kind)) {
      value = published.value(d);
      return 1;
    }
  }
  return 0;
}

int RvRsGeologySectionGenerator::layout_FeatureGetDirection(const LayoutData*, AcGeVector2d&) { return 1; }

// What a generation walks: the label style connected for the kind, the data object open, a label record
// to draw with, and per borehole its station and the head elevation the section uses.
struct RvRsGeologySectionGenerator::Walk {
  AcGiWorldDraw* worldDraw;
  RvDbGeologySection* section;
  RvDbBaseView* view;
  RvDbLabelStyle* style;
  RvRsLabel label;
  void draw() { label.drawLabel(worldDraw, style, section); }
};

void RvRsGeologySectionGenerator::generateLabels(AcGiWorldDraw* worldDraw, RvDbGeologySection* section,
                                                 RvDbBaseView* view) const {
  if (section == nullptr || view == nullptr || mType > kElementRight) return;
  LayoutData context;
  context.section = section;
  context.kind = mType;
  generateKind(worldDraw, section, view, context);
}

void RvRsGeologySectionGenerator::generateKind(AcGiWorldDraw* worldDraw, RvDbGeologySection* section,
                                               RvDbBaseView* view, LayoutData& d) const {
  rvgo::Opened<RvDbLabelStyle> style(mLabelStyle);
  if (!style || !style->visibility().value()) return;
  // Connected to this generator and bound to the generation's context until the generation ends.
  const RvStConnectedStyle connected(
      style.get(), [this](RvDbLabelStyle* s) { connectToLabelStyle(s); }, d);
  Walk walk{worldDraw, section, view, style.get(), RvRsLabel()};
  walk.label.setStyleId(mLabelStyle);
  double wl = 0.0, wr = 0.0, wc = 0.0;
  bool leftShown = false, rightShown = false;
  if (mType == kElementLeft || mType == kElementRight) {
    if (rvgo::Opened<RvDbGeologySectionStyle> sectionStyle(section->styleId()); sectionStyle) {
      auto shown = [&](RvDbGeologySectionStyle::Component c) {
        const RvRsDisplayStyle* component = sectionStyle->display(worldDraw, c);
        return component != nullptr && component->visible();
      };
      wl = sectionStyle->leftElementColumnWidth() * view->scaleHorizontal();
      wr = sectionStyle->rightElementColumnWidth() * view->scaleHorizontal();
      leftShown = shown(RvDbGeologySectionStyle::kBoreholeLeftElementColumn);
      rightShown = shown(RvDbGeologySectionStyle::kBoreholeRightElementColumn);
      if (shown(RvDbGeologySectionStyle::kBoreholeConsistencyElementColumn)) {
        wc = sectionStyle->consistencyColumnWidth() * view->scaleHorizontal();
      }
    }
  }
  if (rvgo::Opened<RvDbGeologyExtendedData> data(section->geologyExtendedDataId()); data) {
    for (int i = 0; i < data->boreholeCount(); ++i) {
      rvgo::Opened<RvDbGeologyBorehole> borehole(data->boreholeId(i));
      if (!borehole) continue;
      const AcGePoint3d plan = data->boreholePosition(i, 1);
      const double s = data->stationOffset(AcGePoint2d(plan.x, plan.y)).x;
      const double z = data->boreholePosition(i, 0).z;
      switch (mType) {
        case kBorehole: {
          const AcGePoint3d mouth = borehole->position();
          d.boreholeName = borehole->name();
          d.boreholeX = mouth.x;
          d.boreholeY = mouth.y;
          d.headElevation = z;
          d.depth = borehole->depth();
          d.startDate = rvgoShortDate(borehole->startDate());
          d.endDate = rvgoShortDate(borehole->endDate());
          d.boreholePoint = rvgoDrawingPoint(*view, s, z);
          walk.draw();
          break;
        }
        case kProbe:
          for (int k = 0; k < borehole->probeCount(); ++k) {
            const RvRsGeologyBoreholeProbe* probe = borehole->probeAt(k);
            if (probe == nullptr) continue;
            const double depth = probe->depth();
            d.probeAbsolute = z - depth;
            d.probeRelative = -depth;
            d.probeNumber = probe->number();
            d.probePoint = rvgoDrawingPoint(*view, s, z - depth);
            walk.draw();
          }
          break;
        case kAquifer:
          for (int k = 0; k < borehole->aquiferCount(); ++k) {
            const RvRsGeologyBoreholeAquifer* aquifer = borehole->aquiferAt(k);
            if (aquifer == nullptr) continue;
            const double depth = aquifer->depth();
            d.aquiferAbsolute = z - depth;
            d.aquiferBelowHead = -depth;
            d.aquiferDepth = depth;
            d.aquiferDate = rvgoDetectionDate(aquifer->detectionDate());
            d.aquiferPoint = rvgoDrawingPoint(*view, s, z - depth);
            walk.draw();
          }
          break;
        default: {
          const double e = borehole->elevation();
          for (int k = 0; k < borehole->elementCount(); ++k) {
            const RvRsGeologyBoreholeElement* layer = borehole->elementAt(k);
            if (layer == nullptr) continue;
            const double t = layer->elevationUpperAbsolute();
            const double h = layer->power();
            d.layerTop = t;
            d.layerBottom = t - h;
            d.layerTopRelative = t - e;
            d.layerBottomRelative = t - h - e;
            d.thickness = h;
            d.elementNumber.Empty();
            d.elementDescription.Empty();
            if (rvgo::Opened<RvDbGeologyElement> element(layer->elementId()); element) {
              d.elementNumber = element->name();
              d.elementDescription = element->description();
            }
            const AcGePoint2d top = rvgoDrawingPoint(*view, s, z + t - e);
            const AcGePoint2d bottom = rvgoDrawingPoint(*view, s, z + t - h - e);
            const double middle = top.y - (top.y - bottom.y) * kRvGoHalf;
            if (mType == kElementUpper) {
              d.elementPoint = top;
            } else if (mType == kElementBottom) {
              d.elementPoint = bottom;
            } else if (mType == kElementRight) {
              if (wr <= 0.0 || !rightShown) continue;
              d.elementPoint = AcGePoint2d(top.x + wr * kRvGoHalf + wc * kRvGoHalf, middle);
            } else {
              if (wl <= 0.0 || !leftShown) continue;
              d.elementPoint = AcGePoint2d(top.x - wl * kRvGoHalf - wc * kRvGoHalf, middle);
            }
            walk.draw();
          }
          break;
        }
      }
    }
  }
}

Acad::ErrorStatus RvRsGeologySectionGenerator::dwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeUInt8(mType);
  filer->writeHardPointerId(mLabelStyle);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsGeologySectionGenerator::dwgInFields(AcDbDwgFiler* filer) {
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = rvgofile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk) return es;
  if (version != 1) return filer->filerStatus();
  Adesk::UInt8 type = mType;
  AcDbObjectId style = mLabelStyle;
  in.read(type).read(style, RvDbLabelStyle::desc());
  if (!in.ok()) return in.status();
  mType = type;
  mLabelStyle = style;
  return filer->filerStatus();
}
