#include "RvDbGeologyBoreholeViewColumnStyleElement.h"

#include <optional>

#include "RvDbGeologyBorehole.h"
#include "RvDbGeologyBoreholeView.h"
#include "RvDbGeologyClassGeoindex.h"
#include "RvDbGeologyClassGround.h"
#include "RvDbGeologyElement.h"
#include "RvGoColumnKinds.h"
#include "RvGoExports.h"
#include "RvGoFiling.h"
#include "RvGoOpened.h"
#include "RvGoRegistration.h"
#include "RvRsGeologyBoreholeViewColumn.h"
#include "RvStLayoutBinding.h"
#include "RvStValueTypes.h"
#include "acgi.h"
#include "afxdisp.h"
#include "rvstValueFactory.h"
#include "dbhatch.h"
#include "rvutNumbers.h"

RVST_DEFINE_MEMBERS(RvDbGeologyBoreholeViewColumnStyleElement,
                    rvgoClass(u"RvDbGeologyBoreholeViewColumnStyle", u"RVDBGEOLOGYBOREHOLEVIEWCOLUMNSTYLEELEMENT",
                              u"Стиль колонки ИГЭ", true))

namespace {
constexpr const ACHAR* kElementBackgroundName = u"Подложка элемента";
enum ElementComponent { kElementBorder = 3, kElementLabel = 4, kElementHatch = 5, kElementBackground = 6 };
// The components a style of older drawings holds, without the background.
constexpr int kElementOldComponentCount = 6;

// What the label of a layer publishes, and what each value needs of the element's catalogue entries.
enum class ElementValueNeeds { kNothing, kGroundMain, kGroundInclude, kGeoindex };
struct ElementValueSpec {
  const ACHAR* name;
  int kind;
  ElementValueNeeds needs;
};
constexpr ElementValueSpec kElementValues[] = {
    {u"Название", RvSt::kValueString, ElementValueNeeds::kNothing},
    {u"Описание", RvSt::kValueString, ElementValueNeeds::kNothing},
    {u"Мощность", RvSt::kValueDistance, ElementValueNeeds::kNothing},
    {u"Порядковый номер", RvSt::kValueInteger, ElementValueNeeds::kNothing},
    {u"Отметка кровли абсолютная", RvSt::kValueElevation, ElementValueNeeds::kNothing},
    {u"Отметка кровли относительная", RvSt::kValueElevation, ElementValueNeeds::kNothing},
    {u"Отметка подошвы абсолютная", RvSt::kValueElevation, ElementValueNeeds::kNothing},
    {u"Отметка подошвы относительная", RvSt::kValueElevation, ElementValueNeeds::kNothing},
    {u"Грунт основной - Название", RvSt::kValueString, ElementValueNeeds::kGroundMain},
    {u"Грунт основной - Описание", RvSt::kValueString, ElementValueNeeds::kGroundMain},
    {u"Грунт-включение - Название", RvSt::kValueString, ElementValueNeeds::kGroundInclude},
    {u"Грунт-включение - Описание", RvSt::kValueString, ElementValueNeeds::kGroundInclude},
    {u"Консистенция", RvSt::kValueString, ElementValueNeeds::kNothing},
    {u"Геоиндекс - Название", RvSt::kValueString, ElementValueNeeds::kGeoindex},
    {u"Геоиндекс - Описание", RvSt::kValueString, ElementValueNeeds::kGeoindex},
    {u"Геоиндекс - Индекс", RvSt::kValueString, ElementValueNeeds::kGeoindex},
};

constexpr rvgocolumn::PublishedLocation kElementLocations[] = {
    {u"Вверх влево", 10},    {u"Вверх по центру", 11},    {u"Вверх вправо", 12},
    {u"Середина влево", 13}, {u"Середина по центру", 14}, {u"Середина вправо", 15},
    {u"Вниз влево", 16},     {u"Вниз по центру", 17},     {u"Вниз вправо", 18}};

constexpr const ACHAR* kConsistencyTexts[] = {u"Твердая (маловлажная)",     u"Полутвердая",     u"Тугопластичная",
                                              u"Пластичная (влажная)",      u"Мягкопластичная", u"Текучепластичная",
                                              u"Текучая (насыщенная водой)"};

std::unique_ptr<RvRsDisplayStyle> elementBackground(AcDbObject* owner) {
  return std::make_unique<RvRsDisplayStyle>(kElementBackgroundName, owner, true, false);
}

// 1 + the index of the first layer of the borehole whose top equals the layer's; the count + 1 when none
// does.
int elementOrdinal(const RvRsGeologyBoreholeElement& layer) {
  const RvDbGeologyBorehole* borehole = layer.ownerBorehole();
  if (borehole == nullptr) return 1;
  const double top = layer.elevationUpperAbsolute();
  for (int i = 0; i < borehole->elementCount(); ++i)
    if (borehole->elementAt(i)->elevationUpperAbsolute() == top) return i + 1;
  return borehole->elementCount() + 1;
}
}  // namespace

RvDbGeologyBoreholeViewColumnStyleElement::RvDbGeologyBoreholeViewColumnStyleElement() {
  setWidth(60.0);
  setTitleTextContent(u"ИГЭ");
  for (const ACHAR* name : {u"Границы элемента", kLayoutNames[0], u"Штриховка элемента"})
    mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(name, this, true, false));
  mDisplayStyles2d.push_back(elementBackground(this));
}

RvRsDisplayStyle* RvDbGeologyBoreholeViewColumnStyleElement::displayBorder() const {
  return displayStyle2dAt(kElementBorder);
}
RvRsDisplayStyle* RvDbGeologyBoreholeViewColumnStyleElement::displayLabel() const {
  return displayStyle2dAt(kElementLabel);
}
RvRsDisplayStyle* RvDbGeologyBoreholeViewColumnStyleElement::displayHatch() const {
  return displayStyle2dAt(kElementHatch);
}
RvRsDisplayStyle* RvDbGeologyBoreholeViewColumnStyleElement::displayBackground() const {
  return displayStyle2dAt(kElementBackground);
}
bool RvDbGeologyBoreholeViewColumnStyleElement::useClassGroundColor() const {
  assertReadEnabled();
  return mSettings.useClassGroundColor;
}
void RvDbGeologyBoreholeViewColumnStyleElement::setUseClassGroundColor(bool use) {
  assertWriteEnabled();
  mSettings.useClassGroundColor = use;
}

CString RvDbGeologyBoreholeViewColumnStyleElement::consistencyText(int consistency) {
  return consistency >= 0 && consistency < static_cast<int>(std::size(kConsistencyTexts))
             ? CString(kConsistencyTexts[consistency])
             : CString(u"Неизвестно");
}

void RvDbGeologyBoreholeViewColumnStyleElement::publish(RvStFeatureData& data) {
  for (const ElementValueSpec& value : kElementValues) rvgocolumn::publishValue(data, value.kind, value.name);
  rvgocolumn::publish(data, {}, kElementLocations);
}

void RvDbGeologyBoreholeViewColumnStyleElement::createDefault() {
  assertWriteEnabled();
  layoutLabel().removeAll();
  const CString contents =
      rvutStringFormat(u"%s\n%s\nМощность: %s", rvgocolumn::valueField(RvSt::kValueString, u"Название").GetString(),
                       rvgocolumn::valueField(RvSt::kValueString, u"Грунт основной - Название").GetString(),
                       rvgocolumn::valueField(RvSt::kValueDistance, u"Мощность").GetString());
  rvgocolumn::appendLabelText(layoutLabel(), {u"ИГЭ (Текст)", contents, 10, 2.0, 2.0, -2.0, 0}, true);
}

void RvDbGeologyBoreholeViewColumnStyleElement::drawContent(const rvgocolumn::ColumnDraw& draw) const {
  AcGiWorldDraw* worldDraw = draw.worldDraw;
  RvDbGeologyBoreholeView* view = draw.view;
  RvDbGeologyBorehole* borehole = draw.borehole;
  const double x0 = draw.left(), x1 = draw.right();
  AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
  for (int i = 0; i < borehole->elementCount(); ++i) {
    const RvRsGeologyBoreholeElement* layer = borehole->elementAt(i);
    rvgo::Opened<RvDbGeologyElement> element(layer->elementId());
    if (!element) continue;
    const double top = layer->elevationUpperAbsolute();
    const double yB = view->transElevationToAcad(top - layer->power());
    const double yT = view->transElevationToAcad(top);
    if (yB == kRvGoNoValue || yT == kRvGoNoValue) continue;
    RvCmColor hatchColor, includeColor, backgroundColor;
    if (mSettings.useClassGroundColor) {
      rvgoGetElementColors(element.get(), hatchColor, includeColor, backgroundColor, worldDraw);
    } else {
      if (const RvRsDisplayStyle* background = displayBackground()) backgroundColor = background->color();
      if (const RvRsDisplayStyle* hatch = displayHatch()) hatchColor = includeColor = hatch->color();
    }
    RvRsDisplayStyle* background = displayBackground();
    if (background != nullptr && background->visibleForDraw(view)) {
      traits.setTrueColor(backgroundColor.entityColor());
      const AcGePoint2d corners[4] = {{x0, yB}, {x0, yT}, {x1, yT}, {x1, yB}};
      rvgocolumn::filledShell(worldDraw, corners, 4);
    }
    RvRsDisplayStyle* hatch = displayHatch();
    if (hatch != nullptr && hatch->visibleForDraw(view)) {
      if (rvgo::Opened<RvDbGeologyClassGround> ground(element->groundMain()); ground) {
        rvgocolumn::boxHatch(
            worldDraw, view, *hatch, x0, yB, x1, yT,
            {AcDbHatch::kPreDefined, ground->hatchMainName(), ground->hatchMainAngle(), ground->hatchMainScale()},
            &hatchColor);
      }
      if (rvgo::Opened<RvDbGeologyClassGround> ground(element->groundInclude()); ground) {
        rvgocolumn::boxHatch(worldDraw, view, *hatch, x0, yB, x1, yT,
                             {AcDbHatch::kPreDefined, ground->hatchIncludeName(), ground->hatchIncludeAngle(),
                              ground->hatchIncludeScale()},
                             &includeColor);
      }
    }
    if (rvgocolumn::drawnComponent(*this, kElementBorder, worldDraw, view) != nullptr) {
      rvgocolumn::drawMarkedBox(draw, x0, yB, x1, yT);
    }
    if (rvgocolumn::drawnComponent(*this, kElementLabel, worldDraw, view) != nullptr) {
      const LayoutData context{layer, x0, draw.center(), x1, yT, yB + std::abs(yT - yB) * 0.5, yB};
      rvstDrawLayoutFor(mKindLayouts[0], worldDraw, view, context);
    }
  }
}

int RvDbGeologyBoreholeViewColumnStyleElement::layout_FeatureGetLocation(const LayoutData* context, unsigned int number,
                                                                         AcGePoint2d& point, const RvRsLabelEntity*) {
  if (number < 10 || number > 18) return 0;
  const LayoutData& d = rvstLayoutContext(context);
  const double xs[3] = {d.left, d.center, d.right};
  const double ys[3] = {d.top, d.middle, d.bottom};
  const unsigned k = number - 10;
  point.set(xs[k % 3], ys[k / 3]);
  return 1;
}

int RvDbGeologyBoreholeViewColumnStyleElement::layout_FeatureGetValue(const LayoutData* context, const CString& name,
                                                                      COleVariant& value, const RvStValue*) {
  const RvRsGeologyBoreholeElement* layer = rvstLayoutContext(context).layer;
  if (layer == nullptr) return 0;
  const ElementValueSpec* spec = nullptr;
  for (const ElementValueSpec& candidate : kElementValues)
    if (name == candidate.name) spec = &candidate;
  if (spec == nullptr) return 0;
  rvgo::Opened<RvDbGeologyElement> element(layer->elementId());
  if (!element) return 0;
  const double top = layer->elevationUpperAbsolute();
  const RvDbGeologyBorehole* borehole = layer->ownerBorehole();
  const double mouth = borehole != nullptr ? borehole->elevation() : top;
  switch (spec->needs) {
    case ElementValueNeeds::kNothing: break;
    case ElementValueNeeds::kGroundMain: {
      rvgo::Opened<RvDbGeologyClassGround> ground(element->groundMain());
      if (!ground) return 0;
      value = COleVariant(spec == &kElementValues[8] ? ground->name() : ground->description());
      return 1;
    }
    case ElementValueNeeds::kGroundInclude: {
      if (element->groundInclude().isNull()) {
        value = COleVariant(CString());
        return 1;
      }
      rvgo::Opened<RvDbGeologyClassGround> ground(element->groundInclude());
      if (!ground) return 0;
      value = COleVariant(spec == &kElementValues[10] ? ground->name() : ground->description());
      return 1;
    }
    case ElementValueNeeds::kGeoindex: {
      rvgo::Opened<RvDbGeologyClassGeoindex> index(element->geoindex());
      if (!index) return 0;
      if (spec == &kElementValues[13]) {
        value = COleVariant(index->name());
      } else if (spec == &kElementValues[14]) {
        value = COleVariant(index->description());
      } else {
        value = COleVariant(index->indexFormat());
      }
      return 1;
    }
  }
  const int row = static_cast<int>(spec - kElementValues);
  switch (row) {
    case 0: value = COleVariant(element->name()); break;
    case 1: value = COleVariant(element->description()); break;
    case 2: value = COleVariant(layer->power()); break;
    case 3: value = COleVariant(static_cast<LONG>(elementOrdinal(*layer))); break;
    case 4: value = COleVariant(top); break;
    case 5: value = COleVariant(top - mouth); break;
    case 6: value = COleVariant(top - layer->power()); break;
    case 7: value = COleVariant(top - layer->power() - mouth); break;
    default: value = COleVariant(consistencyText(element->consistency())); break;
  }
  return 1;
}

Acad::ErrorStatus RvDbGeologyBoreholeViewColumnStyleElement::writeOwnPart(AcDbDwgFiler* filer) const {
  filer->writeBool(mSettings.useClassGroundColor);
  return writeLayouts(filer);
}

Acad::ErrorStatus RvDbGeologyBoreholeViewColumnStyleElement::readOwnPart(rvscfile::Reader& in,
                                                                         rvgocolumn::LayoutsReadAside& layouts,
                                                                         RvGoElementSettings& read) {
  if (!in.read(read.useClassGroundColor).ok()) return in.status();
  return readLayouts(in, layouts);
}

Acad::ErrorStatus RvDbGeologyBoreholeViewColumnStyleElement::dwgInFields(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = RvGoColumnStyleKind::dwgInFields(filer);
  if (es == Acad::eOk && displayStyle2dCount() == kElementOldComponentCount)
    mDisplayStyles2d.push_back(elementBackground(this));
  return es;
}
