// The default label styles of the plan label kinds and the additional station and geometry point styles.
#include "RvAgDefaultLabelStyles.h"
#include "RvAgLabelStyleParts.h"
#include "RvRsLabelEntityLine.h"
#include "RvRsLabelEntityText.h"
#include "RvStValueTypes.h"

namespace rvag {

namespace {

using namespace labelparts;

constexpr const ACHAR* kStationValue = u"Значение пикета";
constexpr const ACHAR* kTickName = u"Риска";
constexpr const ACHAR* kShelfName = u"Полка";
constexpr const ACHAR* kStationTextName = u"Пикет (Текст)";
constexpr const ACHAR* kVerticalTickName = u"Вертикальная риска";

constexpr double kTickHalfLength = 1.0;
constexpr double kStationTextLift = 1.5;

// A tick across the alignment at the station, 1 above to 1 below, and the "ПК " text above it.
void appendStationTickAndText(RvRsLabelLayout& layout, const CString& stationField, bool tickShownDragged) {
  appendTiedLine(layout, kTickName, {.point = kStationLocation, .yOffset = kTickHalfLength},
                 {.point = kStationLocation, .yOffset = -kTickHalfLength}, kColorWhite, tickShownDragged);
  appendText(layout, {.name = kStationTextName,
                      .anchorPoint = kStationLocation,
                      .contents = CString(u"ПК ") + stationField,
                      .angleDegrees = 0.0,
                      .offsetX = 0.0,
                      .offsetY = kStationTextLift,
                      .attachment = RvSt::kTextBottomCenter});
}

// A shelf from the location along the alignment and the station text standing on it.
void appendShelfAndStation(RvRsLabelLayout& layout, unsigned location, const ACHAR* valueName) {
  constexpr double kShelfLength = 20.0;
  appendFreeLine(layout, kShelfName, {.point = location}, {.point = location}, kShelfLength, 0.0, kColorWhite);
  appendText(layout, {.name = kStationTextName,
                      .anchorPoint = location,
                      .contents = valueField(kStationField, valueName),
                      .angleDegrees = 0.0,
                      .offsetX = 1.0,
                      .offsetY = 1.0,
                      .attachment = RvSt::kTextBottomLeft});
}

// A short tick along the alignment at the station; the cross ticks hang from its end.
void appendVerticalTick(RvRsLabelLayout& layout, double length) {
  appendFreeLine(layout, kVerticalTickName, {.point = kStationLocation}, {.point = kStationLocation}, length, 0.0,
                 kColorWhite);
}

// A tick across the end of the vertical tick, shifted along it by `along`.
void appendCrossTick(RvRsLabelLayout& layout, const ACHAR* name, double along) {
  constexpr double kCrossHalfLength = 1.5;
  appendTiedLine(layout, name,
                 {.entity = kVerticalTickName,
                  .point = RvRsLabelEntityLine::kEndPoint,
                  .xOffset = along,
                  .yOffset = kCrossHalfLength},
                 {.entity = kVerticalTickName,
                  .point = RvRsLabelEntityLine::kEndPoint,
                  .xOffset = along,
                  .yOffset = -kCrossHalfLength},
                 kColorWhite);
}

}  // namespace

std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleStation(const CString& name) {
  auto style = newLabelStyle(name, false);
  appendStationTickAndText(style->layout(),
                           valueField(kStationField, kStationValue, {.output = RvSt::kOutputStationLeft}), false);
  return style;
}

std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleStartEnd(const CString& name) {
  auto style = newLabelStyle(name, false);
  appendStationTickAndText(style->layout(), valueField(kStationField, kStationValue), false);
  return style;
}

std::unique_ptr<RvDbLabelStyle> createDefaultLabelStylePointOn(const CString& name) {
  auto style = newLabelStyle(name, true);
  appendStationTickAndText(style->layout(), valueField(kStationField, kStationValue), true);
  return style;
}

std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleHGP(const CString& name) {
  auto style = newLabelStyle(name, false);
  appendShelfAndStation(style->layout(), kStationLocation, kStationValue);
  return style;
}

std::unique_ptr<RvDbLabelStyle> createDefaultLabelStylePI(const CString& name) {
  auto style = newLabelStyle(name, true);
  appendShelfAndStation(style->layout(), kPILocation, u"ВУ - Пикет");
  return style;
}

std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleHGPCaseTangentCurve(const CString& name) {
  auto style = newLabelStyle(name, false);
  appendVerticalTick(style->layout(), 1.5);
  appendCrossTick(style->layout(), u"Горизонтальная риска", 0.0);
  return style;
}

std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleHGPCaseTangentSpiral(const CString& name) {
  auto style = newLabelStyle(name, false);
  appendVerticalTick(style->layout(), 1.0);
  appendCrossTick(style->layout(), u"Горизонтальная риска 1", 0.0);
  appendCrossTick(style->layout(), u"Горизонтальная риска 2", 0.5);
  return style;
}

std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleEquation(const CString& name) {
  constexpr double kLeaderLength = 50.0;
  constexpr double kUpright = 90.0;
  auto style = newLabelStyle(name, false);
  RvRsLabelLayout& layout = style->layout();
  appendFreeLine(layout, kShelfName, {.point = kEquationLocation}, {.point = kEquationLocation}, kLeaderLength,
                 kUpright, kColorWhite);
  appendText(layout, {.name = kStationTextName,
                      .anchorPoint = kEquationLocation,
                      .contents = CString(u"Резаный пикет: ") + valueField(kDistanceField, u"Длина пикета"),
                      .angleDegrees = kUpright,
                      .offsetX = 1.0,
                      .offsetY = 1.0,
                      .attachment = RvSt::kTextTopLeft});
  return style;
}

std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleSO(const CString& name) {
  auto style = newLabelStyle(name, true);
  const CString contents = CString(u"ПИКЕТ: ") + valueField(kStationField, kStationValue) + u"\n" + u"СМЕЩЕНИЕ: " +
                           valueField(kDistanceField, u"Значение смещения");
  appendText(style->layout(), {.name = u"Пикет - Смещение (Текст)",
                               .anchorPoint = kOffsetLocation,
                               .contents = contents,
                               .offsetX = 1.0,
                               .offsetY = 1.0,
                               .attachment = RvSt::kTextBottomCenter,
                               .color = kColorWhite});
  return style;
}

std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleTangent(const CString& name) {
  auto style = newLabelStyle(name, true);
  RvRsLabelLayout& layout = style->layout();
  appendText(layout, {.name = u"Направление (Текст)",
                      .anchorPoint = kElementLocation,
                      .contents = valueField(kDirectionField, u"Направление"),
                      .angleDegrees = 0.0,
                      .offsetX = 0.0,
                      .offsetY = 1.0,
                      .attachment = RvSt::kTextBottomCenter});
  appendText(layout, {.name = u"Длина (Текст)",
                      .anchorPoint = kElementLocation,
                      .contents = valueField(kDistanceField, u"Длина"),
                      .angleDegrees = 0.0,
                      .offsetX = 0.0,
                      .offsetY = -1.0,
                      .attachment = RvSt::kTextTopCenter});
  return style;
}

std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleCurve(const CString& name) {
  const FieldFormat noSign{.sign = RvSt::kSignNone};
  auto style = newLabelStyle(name, true);
  RvRsLabelLayout& layout = style->layout();
  // The letters of the prefixes are Latin.
  appendText(layout, {.name = u"Угол и радиус (Текст)",
                      .anchorPoint = kElementLocation,
                      .contents = CString(u"Y-") + valueField(kAngleField, u"Угол кривой") + u" P-" +
                                  valueField(kDistanceField, u"Радиус", {.precision = 0, .sign = RvSt::kSignNone}),
                      .offsetX = 0.0,
                      .offsetY = 1.0,
                      .attachment = RvSt::kTextBottomCenter,
                      .color = kColorWhite});
  appendText(layout, {.name = u"Длина и тангенс (Текст)",
                      .anchorPoint = kElementLocation,
                      .contents = CString(u"K-") + valueField(kDistanceField, u"Длина", noSign) + u" T-" +
                                  valueField(kDistanceField, u"Тангенс", noSign),
                      .offsetX = 0.0,
                      .offsetY = -1.0,
                      .attachment = RvSt::kTextTopCenter,
                      .color = kColorWhite});
  return style;
}

std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleSpiral(const CString& name) {
  auto style = newLabelStyle(name, true);
  appendText(style->layout(), {.name = u"Длина (Текст)",
                               .anchorPoint = kElementLocation,
                               .contents = CString(u"l-") + valueField(kDistanceField, u"Длина"),
                               .offsetX = 0.0,
                               .offsetY = 1.0,
                               .attachment = RvSt::kTextBottomCenter,
                               .color = kColorWhite});
  return style;
}

std::unique_ptr<RvDbLabelStyle> createDefaultLabelStyleBreak(const CString& name) {
  constexpr const ACHAR* kLeaderName = u"Выноска";
  auto style = newLabelStyle(name, true);
  RvRsLabelLayout& layout = style->layout();
  appendFreeLine(layout, kLeaderName, {.point = kElementLocation}, {.point = kElementLocation}, 15.0, 0.0, kColorWhite);
  appendFreeLine(layout, kShelfName, {.entity = kLeaderName, .point = RvRsLabelEntityLine::kEndPoint},
                 {.point = kElementLocation}, 30.0, -90.0, kColorWhite);
  appendText(layout, {.name = u"Угол излома (Текст)",
                      .anchor = kShelfName,
                      .anchorPoint = RvRsLabelEntityLine::kMiddlePoint,
                      .contents = CString(u"Y - ") + valueField(kAngleField, u"Угол поворота", {.precision = 4}),
                      .angleDegrees = 0.0,
                      .offsetX = 0.0,
                      .offsetY = 1.0,
                      .attachment = RvSt::kTextBottomCenter});
  return style;
}

}  // namespace rvag
