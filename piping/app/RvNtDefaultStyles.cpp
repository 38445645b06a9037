// The default styles of the piping module's style tree: the standard label style of each network label
// kind, the three further point-on-network styles (network type, whole and fractional station) and the
// network table styles.
#include <memory>
#include <optional>

#include "RvDbLabelStyle.h"
#include "RvDbTableDataNetworkEntity.h"
#include "RvDbTableDataNetworkIntersectionPoints.h"
#include "RvDbTableDataNetworkWell.h"
#include "RvDbTableStyle.h"
#include "RvNtStyleManager.h"
#include "RvRsLabelEntityLine.h"
#include "RvRsLabelEntityText.h"
#include "RvStValueDistance.h"
#include "RvStValueTypes.h"
#include "rvstValueFactory.h"
#include "rvutColors.h"

namespace {

// The settings every default text shares.
constexpr unsigned kNtLabelAnchorPoint = 1;
constexpr double kNtLabelTextHeight = 2.6;
constexpr double kNtLabelBorderGap = 0.3;
constexpr const ACHAR* kNtColorByBlock = u"BYBLOCK";
constexpr const ACHAR* kNtColorOk = u"3";
constexpr const ACHAR* kNtColorViolation = u"1";
constexpr const ACHAR* kNtColorTick = u"7";
// The tick across the labelled object, from this far above its anchor point to as far below.
constexpr const ACHAR* kNtTickName = u"Риска";
constexpr double kNtTickHalfLength = 1.0;

// How a field's default value is changed before its text is taken; unset parts keep the kind's default.
struct NtFieldFormat {
  std::optional<RvSt::DistanceUnitType> unit;
  std::optional<int> precision;
  std::optional<int> output;
};

// The field text of a default value of the kind under the name, with the changes applied.
CString ntField(int kind, const ACHAR* name, const NtFieldFormat& changes = {}) {
  const std::unique_ptr<RvStValue> value(rvstDefaultValue(kind, name));
  if (!value) return CString();
  if (RvStValueDouble* number = value->asDouble()) {
    if (changes.precision) number->setPrecision(static_cast<RvSt::PrecisionType>(*changes.precision));
    if (changes.output) number->setOutput(static_cast<RvSt::OutputType>(*changes.output));
  }
  if (changes.unit) {
    if (auto* distance = dynamic_cast<RvStValueDistance*>(value.get())) distance->setUnit(*changes.unit);
  }
  return value->formatString();
}

constexpr int kNtStringField = RvSt::kValueString;
constexpr int kNtDoubleField = RvSt::kValueDouble;
constexpr int kNtDistanceField = RvSt::kValueDistance;
constexpr int kNtStationField = RvSt::kValueStation;
const NtFieldFormat kNtMillimetres{RvSt::kDistMillimeter, 0, std::nullopt};
const NtFieldFormat kNtMetresTenths{RvSt::kDistMeter, 1, std::nullopt};

struct NtTextPart {
  const ACHAR* name;
  CString contents;
  double offsetX;
  double offsetY;
  RvSt::TextAttachmentType attachment;
  const ACHAR* color;
};

// The layout takes the component; one it refuses (a name it holds) is dropped.
void ntAppendComponent(RvRsLabelLayout& layout, std::unique_ptr<RvRsLabelEntity> component) {
  if (layout.append(component.get())) component.release();
}

void ntAppendText(RvDbLabelStyle& style, const NtTextPart& part) {
  auto text = std::make_unique<RvRsLabelEntityText>();
  text->setName(part.name);
  text->contents() = part.contents;
  text->anchorEntity() = CString(kRvLabelObjectAnchor);
  text->anchorPoint() = kNtLabelAnchorPoint;
  text->height() = kNtLabelTextHeight;
  text->angle() = 0.0;
  text->offsetX() = part.offsetX;
  text->offsetY() = part.offsetY;
  text->attachment() = static_cast<unsigned>(part.attachment);
  text->color() = rvedStringToColor(part.color);
  text->maskVisibility() = true;
  text->maskWipeout() = true;
  text->borderGap() = kNtLabelBorderGap;
  ntAppendComponent(style.layout(), std::move(text));
}

void ntAppendTick(RvDbLabelStyle& style) {
  auto line = std::make_unique<RvRsLabelEntityLine>();
  line->setName(kNtTickName);
  line->startPointAnchorEntity() = CString(kRvLabelObjectAnchor);
  line->startPointAnchorPoint() = kNtLabelAnchorPoint;
  line->startPointYOffset() = kNtTickHalfLength;
  line->useEndPointAnchor() = true;
  line->endPointAnchorEntity() = CString(kRvLabelObjectAnchor);
  line->endPointAnchorPoint() = kNtLabelAnchorPoint;
  line->endPointYOffset() = -kNtTickHalfLength;
  line->color() = rvedStringToColor(kNtColorTick);
  ntAppendComponent(style.layout(), std::move(line));
}

RvDbLabelStyle* ntNewLabelStyle(const CString& name) {
  auto* style = new RvDbLabelStyle();
  style->setName(name);
  return style;
}

// The drawing scale, dragging and the dragged form's mask and border of every default label style.
void ntApplyLabelSettings(RvDbLabelStyle& style) {
  style.layout().useScale() = true;
  RvRsLabelDraggedState& dragged = style.draggedState();
  dragged.canBeDragged() = true;
  dragged.maskVisibility() = true;
  dragged.maskWipeout() = true;
  dragged.borderGap() = kNtLabelBorderGap;
}

// The standard point-on-network style and "Тип сети" show the network's type.
NtTextPart ntNetworkTypeText() {
  return {u"Тип сети (Текст)", ntField(kNtStringField, u"Сеть.Тип"), 0.0, 0.0, RvSt::kTextMiddleCenter,
          kNtColorByBlock};
}

// "ПК " and the point's station, with the station's output changed when given.
NtTextPart ntStationText(std::optional<int> output) {
  return {u"Пикет (Текст)",
          CString(u"ПК ") + ntField(kNtStationField, u"Точка.Пикет", {std::nullopt, std::nullopt, output}),
          0.0,
          1.5,
          RvSt::kTextBottomCenter,
          kNtColorByBlock};
}

}  // namespace

RvDbLabelStyle* RvNtStyleManager::createDefaultLabelStyle(RvNt::StyleType type, const CString& name) {
  RvDbLabelStyle* style = nullptr;
  switch (type) {
    case RvNt::kStyleNetworkLabelVertex: style = createDefaultLabelStyleVertex(name); break;
    case RvNt::kStyleNetworkLabelSegment: style = createDefaultLabelStyleSegment(name); break;
    case RvNt::kStyleNetworkLabelPointOn: style = createDefaultLabelStylePointOn(name); break;
    case RvNt::kStyleNetworkLabelCase: style = createDefaultLabelStyleCase(name); break;
    case RvNt::kStyleNetworkLabelIntersection: style = createDefaultLabelStyleIntersection(name); break;
    default: return nullptr;
  }
  style->setTypeString(styleTypeString(type));
  ntApplyLabelSettings(*style);
  style->updateCreated(true);
  return style;
}

RvDbLabelStyle* RvNtStyleManager::createDefaultLabelStyleVertex(const CString& name) {
  RvDbLabelStyle* style = ntNewLabelStyle(name);
  ntAppendText(
      *style, {u"Вершина (Текст)",
               ntField(kNtStringField, u"Вершина.Префикс") + ntField(kNtStringField, u"Вершина.Пользовательский номер"),
               1.0, 1.0, RvSt::kTextBottomLeft, kNtColorByBlock});
  return style;
}

RvDbLabelStyle* RvNtStyleManager::createDefaultLabelStyleSegment(const CString& name) {
  RvDbLabelStyle* style = ntNewLabelStyle(name);
  ntAppendText(*style, {u"Участок (Текст)",
                        CString(u"$") + ntField(kNtDistanceField, u"Труба.Наружный диаметр", kNtMillimetres) + u"x" +
                            ntField(kNtDistanceField, u"Труба.Толщина стенки", kNtMillimetres),
                        0.0, 1.5, RvSt::kTextBottomCenter, kNtColorByBlock});
  ntAppendTick(*style);
  return style;
}

RvDbLabelStyle* RvNtStyleManager::createDefaultLabelStylePointOn(const CString& name) {
  RvDbLabelStyle* style = ntNewLabelStyle(name);
  ntAppendText(*style, ntNetworkTypeText());
  return style;
}

RvDbLabelStyle* RvNtStyleManager::createDefaultLabelStyleCase(const CString& name) {
  RvDbLabelStyle* style = ntNewLabelStyle(name);
  ntAppendText(*style, {u"Футляр (Текст)",
                        CString(u"Футляр $") + ntField(kNtDistanceField, u"Футляр.Наружный диаметр", kNtMillimetres) +
                            u"мм L=" + ntField(kNtDistanceField, u"Футляр.Длина 3D", kNtMetresTenths) + u"м",
                        0.0, 1.5, RvSt::kTextBottomCenter, kNtColorByBlock});
  ntAppendTick(*style);
  return style;
}

RvDbLabelStyle* RvNtStyleManager::createDefaultLabelStyleIntersection(const CString& name) {
  RvDbLabelStyle* style = ntNewLabelStyle(name);
  ntAppendText(*style, {u"Сообщение - ОК (Текст)", ntField(kNtStringField, u"Общее.Сообщение ОК"), 0.0, 2.0,
                        RvSt::kTextBottomCenter, kNtColorOk});
  ntAppendText(*style, {u"Сообщение - Нарушение (Текст)", ntField(kNtStringField, u"Общее.Сообщение о нарушении"), 0.0,
                        2.0, RvSt::kTextBottomCenter, kNtColorViolation});
  ntAppendText(
      *style, {u"Разность отметок (Текст)", CString(u"Разность: ") + ntField(kNtDoubleField, u"Общее.Разность отметок"),
               0.0, 0.0, RvSt::kTextMiddleCenter, kNtColorByBlock});
  return style;
}

RvDbLabelStyle* RvNtStyleManager::createDefaultLabelStyleNetworkType(const CString& name) {
  RvDbLabelStyle* style = createDefaultLabelStylePointOn(name);
  style->setTypeString(styleTypeString(RvNt::kStyleNetworkLabelPointOn));
  ntApplyLabelSettings(*style);
  style->updateCreated(true);
  return style;
}

// The whole station style keeps the label style's own author and creation date: it carries no stamp of
// the system.
RvDbLabelStyle* RvNtStyleManager::createDefaultLabelStyleStationInteger(const CString& name) {
  RvDbLabelStyle* style = ntNewLabelStyle(name);
  style->setTypeString(styleTypeString(RvNt::kStyleNetworkLabelPointOn));
  ntApplyLabelSettings(*style);
  ntAppendText(*style, ntStationText(RvSt::kOutputStationLeft));
  ntAppendTick(*style);
  return style;
}

RvDbLabelStyle* RvNtStyleManager::createDefaultLabelStyleStationDouble(const CString& name) {
  RvDbLabelStyle* style = ntNewLabelStyle(name);
  style->setTypeString(styleTypeString(RvNt::kStyleNetworkLabelPointOn));
  ntApplyLabelSettings(*style);
  style->updateCreated(true);
  ntAppendText(*style, ntStationText(std::nullopt));
  ntAppendTick(*style);
  return style;
}

// The network table styles take the columns their table classes give them.
namespace {
RvDbTableStyle* ntNewTableStyle(const CString& name, void (*fill)(RvDbTableStyle*)) {
  auto* style = new RvDbTableStyle();
  style->setName(name);
  fill(style);
  return style;
}
}  // namespace

RvDbTableStyle* RvNtStyleManager::createDefaultTableStyleEntity(const CString& name) {
  return ntNewTableStyle(name, &RvDbTableDataNetworkEntity::makeDefaultTableStyle);
}
RvDbTableStyle* RvNtStyleManager::createDefaultTableStyleWell(const CString& name) {
  return ntNewTableStyle(name, &RvDbTableDataNetworkWell::makeDefaultTableStyle);
}
RvDbTableStyle* RvNtStyleManager::createDefaultTableStyleIntersectionPoints(const CString& name) {
  return ntNewTableStyle(name, &RvDbTableDataNetworkIntersectionPoints::makeDefaultTableStyle);
}

RvDbTableStyle* RvNtStyleManager::createDefaultTableStyle(RvNt::StyleType type, const CString& name) {
  RvDbTableStyle* style = nullptr;
  switch (type) {
    case RvNt::kStyleNetworkTableEntity: style = createDefaultTableStyleEntity(name); break;
    case RvNt::kStyleNetworkTableWell: style = createDefaultTableStyleWell(name); break;
    case RvNt::kStyleNetworkTableIntersectionPoints: style = createDefaultTableStyleIntersectionPoints(name); break;
    default: return nullptr;
  }
  style->setTypeString(styleTypeString(type));
  style->updateCreated(true);
  return style;
}

RvDbTableStyle* RvNtStyleManager::createAdditionalTableStyle(RvNt::StyleType type, const CString& name) {
  auto* style = new RvDbTableStyle();
  style->setName(name);
  if (type == RvNt::kStyleNetworkTableEntity) RvDbTableDataNetworkEntity::makeTableStyle(style, name);
  if (type == RvNt::kStyleNetworkTableIntersectionPoints)
    RvDbTableDataNetworkIntersectionPoints::makeTableStyle(style, name);
  style->setTypeString(styleTypeString(type));
  style->updateCreated(true);
  return style;
}
