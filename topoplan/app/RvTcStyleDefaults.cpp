// The default styles of the topoplan style branches as objects in no drawing: the standard label style of
// each general label kind and the table style of each general list kind.
#include <memory>

#include "RvDbLabelStyle.h"
#include "RvDbTableDataCommonComplex.h"
#include "RvDbTableDataCommonEntityArea.h"
#include "RvDbTableDataCommonEntityLine.h"
#include "RvDbTableDataCommonEntityPoint.h"
#include "RvDbTableDataCommonEntitySummary.h"
#include "RvDbTableDataCommonLayerSummary.h"
#include "RvDbTableDataCurveEntityPointOn.h"
#include "RvDbTableDataCurveEntitySegment.h"
#include "RvDbTableDataQuantityDetailed.h"
#include "RvDbTableDataQuantitySummary.h"
#include "RvDbTableStyle.h"
#include "RvRsLabelEntityLine.h"
#include "RvRsLabelEntityText.h"
#include "RvStValueDouble.h"
#include "RvStValueTypes.h"
#include "RvTcStyleManager.h"
#include "rvstValueFactory.h"
#include "rvutColors.h"

namespace rvtcdefaults {

constexpr double kDefaultTextHeight = 2.5;
constexpr const ACHAR* kDefaultByBlock = u"BYBLOCK";
constexpr const ACHAR* kDefaultWhite = u"7";
constexpr unsigned kAnchorLabel = 10;
constexpr unsigned kAnchorSegment = 23;
constexpr unsigned kAnchorPointOn = 40;
constexpr const ACHAR* kExplicationStyleName = u"Экспликация зданий и сооружений";

// The field of a default value of the kind and name, its sign and decimals changed where given.
CString defaultLabelField(int kind, const ACHAR* name, int sign = -1, int precision = -1) {
  const std::unique_ptr<RvStValue> value(rvstDefaultValue(kind, name, nullptr));
  if (!value) return CString();
  if (RvStValueDouble* number = value->asDouble()) {
    if (sign >= 0) number->setSign(static_cast<RvSt::SignType>(sign));
    if (precision >= 0) number->setPrecision(static_cast<RvSt::PrecisionType>(precision));
  }
  return value->formatString();
}

struct DefaultLabelText {
  const ACHAR* name;
  CString contents;
  unsigned anchor;
  double offsetX;
  double offsetY;
  RvSt::TextAttachmentType attachment;
  const ACHAR* color;
  // The component's default angle kept, or 0.
  bool zeroAngle;
};

void appendDefaultText(RvDbLabelStyle& style, const DefaultLabelText& part) {
  auto text = std::make_unique<RvRsLabelEntityText>();
  text->setName(part.name);
  text->contents() = part.contents;
  text->anchorEntity() = CString(kRvLabelObjectAnchor);
  text->anchorPoint() = part.anchor;
  text->height() = kDefaultTextHeight;
  if (part.zeroAngle) text->angle() = 0.0;
  text->offsetX() = part.offsetX;
  text->offsetY() = part.offsetY;
  text->attachment() = static_cast<unsigned>(part.attachment);
  text->color() = rvedStringToColor(part.color);
  if (style.layout().append(text.get())) text.release();
}

RvDbLabelStyle* newLabelStyle(const CString& name) {
  auto* style = new RvDbLabelStyle();
  style->setName(name);
  style->draggedState().canBeDragged() = true;
  return style;
}

// Direction above and length below the segment, both upright.
RvDbLabelStyle* directionAndLength(const CString& name) {
  RvDbLabelStyle* style = newLabelStyle(name);
  appendDefaultText(*style, {u"Направление (Текст)", defaultLabelField(RvSt::kValueDirection, u"Направление"),
                             kAnchorSegment, 0.0, 1.0, RvSt::kTextBottomLeft, kDefaultByBlock, true});
  appendDefaultText(*style, {u"Длина (Текст)", defaultLabelField(RvSt::kValueDistance, u"Длина"), kAnchorSegment, 0.0,
                             -1.0, RvSt::kTextTopLeft, kDefaultByBlock, true});
  return style;
}

RvDbTableStyle* bareTableStyle(const CString& name, void (*make)(RvDbTableStyle*)) {
  auto* style = new RvDbTableStyle();
  if (make != nullptr) make(style);
  style->setName(name);
  return style;
}

}  // namespace rvtcdefaults

using namespace rvtcdefaults;

RvDbLabelStyle* RvTcStyleManager::createDefaultLabelStyleNote(const CString& name) const {
  RvDbLabelStyle* style = newLabelStyle(name);
  appendDefaultText(
      *style, {u"Заметка (Текст)", u"Заметка", kAnchorLabel, 0.0, 0.0, RvSt::kTextMiddleLeft, kDefaultByBlock, false});
  return style;
}

RvDbLabelStyle* RvTcStyleManager::createDefaultLabelStyleTwoPoints(const CString& name) const {
  return directionAndLength(name);
}

RvDbLabelStyle* RvTcStyleManager::createDefaultLabelStyleTangent(const CString& name) const {
  return directionAndLength(name);
}

RvDbLabelStyle* RvTcStyleManager::createDefaultLabelStyleCurve(const CString& name) const {
  RvDbLabelStyle* style = newLabelStyle(name);
  style->layout().setAllowCurvedText(true);
  appendDefaultText(*style, {u"Угол и радиус (Текст)",
                             CString(u"Y-") + defaultLabelField(RvSt::kValueAngle, u"Угол кривой") + u" P-" +
                                 defaultLabelField(RvSt::kValueDistance, u"Радиус", RvSt::kSignNone, RvSt::kPrecision0),
                             kAnchorSegment, 0.0, 1.0, RvSt::kTextBottomLeft, kDefaultWhite, false});
  appendDefaultText(*style, {u"Длина и тангенс (Текст)",
                             CString(u"K-") + defaultLabelField(RvSt::kValueDistance, u"Длина", RvSt::kSignNone) +
                                 u" T-" + defaultLabelField(RvSt::kValueDistance, u"Тангенс", RvSt::kSignNone),
                             kAnchorSegment, 0.0, -1.0, RvSt::kTextTopLeft, kDefaultWhite, false});
  return style;
}

RvDbLabelStyle* RvTcStyleManager::createDefaultLabelStyleSO(const CString& name) const {
  RvDbLabelStyle* style = newLabelStyle(name);
  appendDefaultText(*style, {u"Пикет - Смещение (Текст)",
                             CString(u"ПИКЕТ: ") + defaultLabelField(RvSt::kValueStation, u"Пикет") + u"\n" +
                                 u"СМЕЩЕНИЕ: " + defaultLabelField(RvSt::kValueDistance, u"Смещение"),
                             kAnchorLabel, 1.0, 1.0, RvSt::kTextBottomLeft, kDefaultWhite, false});
  return style;
}

RvDbLabelStyle* RvTcStyleManager::createDefaultLabelStylePointOn(const CString& name) const {
  RvDbLabelStyle* style = newLabelStyle(name);
  style->layout().setAllowCurvedText(true);
  auto tick = std::make_unique<RvRsLabelEntityLine>();
  tick->setName(u"Риска");
  tick->startPointAnchorEntity() = CString(kRvLabelObjectAnchor);
  tick->startPointAnchorPoint() = kAnchorLabel;
  tick->startPointYOffset() = 1.0;
  tick->useEndPointAnchor() = true;
  tick->endPointAnchorEntity() = CString(kRvLabelObjectAnchor);
  tick->endPointAnchorPoint() = kAnchorPointOn;
  tick->endPointYOffset() = -1.0;
  tick->draggedVisibility() = true;
  tick->color() = rvedStringToColor(kDefaultWhite);
  if (style->layout().append(tick.get())) tick.release();
  appendDefaultText(*style, {u"Пикет (Текст)", CString(u"ПК ") + defaultLabelField(RvSt::kValueStation, u"Пикет"),
                             kAnchorLabel, 0.0, 1.5, RvSt::kTextBottomLeft, kDefaultByBlock, true});
  return style;
}

RvDbLabelStyle* RvTcStyleManager::createDefaultLabelStyle(int kind, const CString& name) const {
  RvDbLabelStyle* style = nullptr;
  switch (kind) {
    case RvTc::kStyleGeneralLabelNote: style = createDefaultLabelStyleNote(name); break;
    case RvTc::kStyleGeneralLabelTwoPoints: style = createDefaultLabelStyleTwoPoints(name); break;
    case RvTc::kStyleGeneralLabelTangent: style = createDefaultLabelStyleTangent(name); break;
    case RvTc::kStyleGeneralLabelCurve: style = createDefaultLabelStyleCurve(name); break;
    case RvTc::kStyleGeneralLabelSO: style = createDefaultLabelStyleSO(name); break;
    case RvTc::kStyleGeneralLabelPointOn: style = createDefaultLabelStylePointOn(name); break;
    default: return nullptr;
  }
  style->setTypeString(styleTypeString(kind));
  style->layout().useScale() = true;
  style->updateCreated(true);
  return style;
}

RvDbTableStyle* RvTcStyleManager::createDefaultTableStyleEntityPoint(const CString& name) const {
  return bareTableStyle(name, &RvDbTableDataCommonEntityPoint::makeDefaultTableStyle);
}
RvDbTableStyle* RvTcStyleManager::createDefaultTableStyleEntityLine(const CString& name) const {
  return bareTableStyle(name, name == kExplicationStyleName
                                  ? &RvDbTableDataCommonEntityLine::makeExplicataionBuildingTableStyle
                                  : &RvDbTableDataCommonEntityLine::makeDefaultTableStyle);
}
RvDbTableStyle* RvTcStyleManager::createDefaultTableStyleEntityArea(const CString& name) const {
  return bareTableStyle(name, &RvDbTableDataCommonEntityArea::makeDefaultTableStyle);
}
RvDbTableStyle* RvTcStyleManager::createDefaultTableStyleEntitySummary(const CString& name) const {
  return bareTableStyle(name, &RvDbTableDataCommonEntitySummary::makeDefaultTableStyle);
}
RvDbTableStyle* RvTcStyleManager::createDefaultTableStyleLayerSummary(const CString& name) const {
  return bareTableStyle(name, &RvDbTableDataCommonLayerSummary::makeDefaultTableStyle);
}
RvDbTableStyle* RvTcStyleManager::createDefaultTableStyleSegment(const CString& name) const {
  return bareTableStyle(name, &RvDbTableDataCurveEntitySegment::makeDefaultTableStyle);
}
RvDbTableStyle* RvTcStyleManager::createDefaultTableStylePointOn(const CString& name) const {
  return bareTableStyle(name, &RvDbTableDataCurveEntityPointOn::makeDefaultTableStyle);
}
// The intersection list has no columns of its own.
RvDbTableStyle* RvTcStyleManager::createDefaultTableStyleIntersection(const CString& name) const {
  return bareTableStyle(name, nullptr);
}
RvDbTableStyle* RvTcStyleManager::createDefaultTableStyleQTOSummary(const CString& name) const {
  return bareTableStyle(name, &RvDbTableDataQuantitySummary::makeDefaultTableStyle);
}
RvDbTableStyle* RvTcStyleManager::createDefaultTableStyleQTODetailed(const CString& name) const {
  return bareTableStyle(name, &RvDbTableDataQuantityDetailed::makeDefaultTableStyle);
}
RvDbTableStyle* RvTcStyleManager::createDefaultTableStyleComplex(const CString& name) const {
  return bareTableStyle(name, &RvDbTableDataCommonComplex::makeDefaultTableStyle);
}

RvDbTableStyle* RvTcStyleManager::createDefaultTableStyle(int kind, const CString& name) const {
  RvDbTableStyle* style = nullptr;
  switch (kind) {
    case RvTc::kStyleGeneralTableEntityPoint: style = createDefaultTableStyleEntityPoint(name); break;
    case RvTc::kStyleGeneralTableEntityLine: style = createDefaultTableStyleEntityLine(name); break;
    case RvTc::kStyleGeneralTableEntityArea: style = createDefaultTableStyleEntityArea(name); break;
    case RvTc::kStyleGeneralTableEntitySummary: style = createDefaultTableStyleEntitySummary(name); break;
    case RvTc::kStyleGeneralTableLayerSummary: style = createDefaultTableStyleLayerSummary(name); break;
    case RvTc::kStyleGeneralTableSegment: style = createDefaultTableStyleSegment(name); break;
    case RvTc::kStyleGeneralTablePointOn: style = createDefaultTableStylePointOn(name); break;
    case RvTc::kStyleGeneralTableIntersection: style = createDefaultTableStyleIntersection(name); break;
    case RvTc::kStyleGeneralTableQTOSummary: style = createDefaultTableStyleQTOSummary(name); break;
    case RvTc::kStyleGeneralTableQTODetailed: style = createDefaultTableStyleQTODetailed(name); break;
    case RvTc::kStyleGeneralTableComplexStyles: style = createDefaultTableStyleComplex(name); break;
    default: return nullptr;
  }
  style->setTypeString(styleTypeString(kind));
  style->updateCreated(true);
  return style;
}
