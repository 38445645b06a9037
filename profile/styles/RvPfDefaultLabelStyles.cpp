// The nine default label styles of the profile branch: the profile's station, PVI, tangent, curve,
// horizontal and vertical geometry point and station data labels, and the profile view's
// station-elevation and two-point labels. Each builder lays out the components of its style; the
// manager adds the type string, the scale setting and the system stamp.
#include "../../alignment/styles/RvAgLabelStyleParts.h"
#include "RvPfDefaultLabelStyles.h"
#include "RvRsLabelEntityText.h"
#include "RvRsLabelLayout.h"

using namespace rvag::labelparts;

namespace {

// Anchor points the profile label generators publish for the labelled object.
constexpr unsigned kPtPVI = 10;
constexpr unsigned kPtViewBottom = 13;
constexpr unsigned kPtStation = 20;
constexpr unsigned kPtTangentMiddle = 31;
constexpr unsigned kPtCurveStart = 40;
constexpr unsigned kPtCurveEnd = 41;
constexpr unsigned kPtCurveStartDim = 44;
constexpr unsigned kPtCurveEndDim = 46;
constexpr unsigned kPtOnProfile = 50;
constexpr unsigned kPtOnOtherProfile = 52;
constexpr unsigned kPtSDOnProfile = 60;
constexpr unsigned kPtSDViewBottom = 63;
constexpr unsigned kPtSDStartOnProfile = 64;
constexpr unsigned kPtSDStartViewBottom = 67;
constexpr unsigned kPtSDEndOnProfile = 68;
constexpr unsigned kPtSDEndViewBottom = 71;
constexpr unsigned kPtInsertion = 90;
constexpr unsigned kPtFirst = 92;
constexpr unsigned kPtSecond = 94;
constexpr unsigned kPtPlacement = 95;
constexpr unsigned kPtHGOnProfile = 160;
// Host text attachments.
constexpr unsigned kAttachTopRight = 3;
constexpr unsigned kAttachMiddleRight = 6;
constexpr unsigned kAttachBottomLeft = 7;

constexpr const ACHAR* kColorByLayer = u"BYLAYER";
constexpr const ACHAR* kColorRed = u"1";
constexpr const ACHAR* kColorBlue = u"5";
constexpr const ACHAR* kColorDefaultLine = u"BYBLOCK";
constexpr double kUpright = 90.0;
constexpr double kSmallTextHeight = 2.0;

LineAnchor rvpfObjectPoint(unsigned point) { return LineAnchor{kRvLabelObjectAnchor, point}; }
LineAnchor rvpfComponentPoint(const ACHAR* component, unsigned point) { return LineAnchor{component, point}; }

// A text of the given height.
void rvpfAppendText(RvRsLabelLayout& layout, const TextPart& part, double height) {
  appendText(layout, part);
  if (auto* text = dynamic_cast<RvRsLabelEntityText*>(layout.at(layout.count() - 1))) text->height() = height;
}

std::unique_ptr<RvDbLabelStyle> rvpfStation(const CString& name) {
  auto style = newLabelStyle(name, false);
  appendText(style->layout(), {u"Пикет (Текст)", kRvLabelObjectAnchor, kPtStation,
                               valueField(kStationField, u"Значение пикета"), kUpright, 0.0, 0.75, kAttachTopRight});
  return style;
}

std::unique_ptr<RvDbLabelStyle> rvpfPVI(const CString& name) {
  auto style = newLabelStyle(name, false);
  RvRsLabelLayout& layout = style->layout();
  const LineAnchor unused = rvpfObjectPoint(kPtPVI);
  appendTiedLine(layout, u"Отрезок к низу окна", rvpfObjectPoint(kPtPVI), rvpfObjectPoint(kPtViewBottom),
                 kColorByLayer);
  appendFreeLine(layout, u"Выноска", rvpfObjectPoint(kPtPVI), unused, 30.0, 90.0, kColorMagenta);
  appendFreeLine(layout, u"Отметка (Выноска)", rvpfComponentPoint(u"Выноска", 2), unused, 4.0, 0.0, kColorRed);
  appendFreeLine(layout, u"Отметка (Полка)", rvpfComponentPoint(u"Отметка (Выноска)", 0), unused, 20.0, -90.0,
                 kColorRed);
  appendText(layout, {u"Отметка (Текст)", u"Отметка (Полка)", 0,
                      CString(u"H = ") + valueField(kElevationField, u"Отметка точки перелома"), std::nullopt, 1.0, 1.0,
                      kAttachMiddleRight, kColorWhite});
  appendFreeLine(layout, u"Пикет (Выноска)", rvpfComponentPoint(u"Отметка (Выноска)", 2), unused, 4.0, 0.0, kColorBlue);
  appendFreeLine(layout, u"Пикет (Полка)", rvpfComponentPoint(u"Пикет (Выноска)", 0), unused, 20.0, -90.0, kColorBlue);
  appendText(layout, {u"Пикет (Текст)", u"Пикет (Полка)", 0,
                      CString(u"ПК ") + valueField(kStationField, u"Пикет точки перелома"), std::nullopt, 1.0, 1.0,
                      kAttachMiddleRight, kColorWhite});
  return style;
}

std::unique_ptr<RvDbLabelStyle> rvpfTangent(const CString& name) {
  auto style = newLabelStyle(name, false);
  appendText(style->layout(), {u"Уклон (Текст)", kRvLabelObjectAnchor, kPtTangentMiddle,
                               valueField(kGradeField, u"Уклон"), std::nullopt, 0.0, 0.75, kAttachBottomLeft});
  return style;
}

std::unique_ptr<RvDbLabelStyle> rvpfCurve(const CString& name) {
  auto style = newLabelStyle(name, false);
  RvRsLabelLayout& layout = style->layout();
  appendTiedLine(layout, u"Начальный отрезок", rvpfObjectPoint(kPtCurveStart), rvpfObjectPoint(kPtCurveStartDim),
                 kColorDefaultLine);
  appendTiedLine(layout, u"Конечный отрезок", rvpfObjectPoint(kPtCurveEnd), rvpfObjectPoint(kPtCurveEndDim),
                 kColorDefaultLine);
  appendTiedLine(layout, u"Размерный отрезок", rvpfObjectPoint(kPtCurveStartDim), rvpfObjectPoint(kPtCurveEndDim),
                 kColorDefaultLine);
  appendText(layout, {u"Радиус (Текст)", u"Размерный отрезок", 1, valueField(kDistanceField, u"Радиус кривой"), 0.0,
                      0.0, 0.75, kAttachBottomLeft});
  return style;
}

std::unique_ptr<RvDbLabelStyle> rvpfHGP(const CString& name) {
  auto style = newLabelStyle(name, false);
  appendText(style->layout(), {u"Пикет (Текст)", kRvLabelObjectAnchor, kPtHGOnProfile,
                               valueField(kStationField, u"Значение пикета"), kUpright, 0.0, 0.75, kAttachTopRight});
  return style;
}

std::unique_ptr<RvDbLabelStyle> rvpfVGP(const CString& name) {
  auto style = newLabelStyle(name, false);
  RvRsLabelLayout& layout = style->layout();
  appendTiedLine(layout, u"Отрезок между профилями", rvpfObjectPoint(kPtOnProfile), rvpfObjectPoint(kPtOnOtherProfile),
                 kColorByLayer);
  rvpfAppendText(layout,
                 {u"Рабочая отметка (Текст)", kRvLabelObjectAnchor, kPtOnProfile,
                  valueField(kElevationField, u"Разность отметок Этот - Другой"), kUpright, 0.0, 0.75, kAttachTopRight,
                  kColorByLayer},
                 kSmallTextHeight);
  return style;
}

std::unique_ptr<RvDbLabelStyle> rvpfStationData(const CString& name) {
  auto style = newLabelStyle(name, false);
  RvRsLabelLayout& layout = style->layout();
  layout.setAllowStationData(true);
  appendTiedLine(layout, u"Отрезок на пикете (Точечные)", rvpfObjectPoint(kPtSDOnProfile),
                 rvpfObjectPoint(kPtSDViewBottom), kColorByLayer);
  rvpfAppendText(layout,
                 {u"Значение данных (Точечные)", kRvLabelObjectAnchor, kPtSDViewBottom,
                  valueField(kStringField, u"Значение данных"), kUpright, -1.0, 1.0, kAttachMiddleRight, kColorByLayer},
                 kSmallTextHeight);
  appendTiedLine(layout, u"Отрезок на пикете начала (Диапазонные)", rvpfObjectPoint(kPtSDStartOnProfile),
                 rvpfObjectPoint(kPtSDStartViewBottom), kColorByLayer);
  appendTiedLine(layout, u"Отрезок на пикете конца (Диапазонные)", rvpfObjectPoint(kPtSDEndOnProfile),
                 rvpfObjectPoint(kPtSDEndViewBottom), kColorByLayer);
  appendTiedLine(layout, u"Отрезок для текста (Диапазонные)", rvpfObjectPoint(kPtSDStartViewBottom),
                 rvpfObjectPoint(kPtSDEndViewBottom), kColorByLayer);
  // The range text hangs on this line, which is not drawn itself.
  layout.at(layout.count() - 1)->visibility() = false;
  rvpfAppendText(layout,
                 {u"Значение данных (Диапазонные)", u"Отрезок для текста (Диапазонные)", 1,
                  valueField(kStringField, u"Значение данных"), 0.0, 0.0, 1.0, kAttachBottomLeft, kColorByLayer},
                 kSmallTextHeight);
  return style;
}

std::unique_ptr<RvDbLabelStyle> rvpfStationElevation(const CString& name) {
  auto style = newLabelStyle(name, true);
  appendText(style->layout(), {u"Пикет - Отметка (Текст)", kRvLabelObjectAnchor, kPtInsertion,
                               CString(u"ПК ") + valueField(kStationField, u"Пикет точки вставки") + u"\n" + u"H = " +
                                   valueField(kElevationField, u"Отметка точки вставки"),
                               std::nullopt, 1.0, 1.0, kAttachBottomLeft, kColorWhite});
  return style;
}

std::unique_ptr<RvDbLabelStyle> rvpfDepth(const CString& name) {
  auto style = newLabelStyle(name, true);
  RvRsLabelLayout& layout = style->layout();
  appendTiedLine(layout, u"Линия", rvpfObjectPoint(kPtFirst), rvpfObjectPoint(kPtSecond), kColorWhite, true);
  appendText(layout, {u"Уклон (Текст)", kRvLabelObjectAnchor, kPtPlacement,
                      CString(u"Уклон: ") + valueField(kGradeField, u"Уклон между Точкой 1 и Точкой 2"), std::nullopt,
                      0.0, 1.0, kAttachBottomLeft, kColorWhite});
  return style;
}

}  // namespace

namespace rvpfstyles {

std::unique_ptr<RvDbLabelStyle> buildDefaultLabelStyle(RvPf::StyleType type, const CString& name) {
  switch (type) {
    case RvPf::kStyleLabelStation: return rvpfStation(name);
    case RvPf::kStyleLabelPVI: return rvpfPVI(name);
    case RvPf::kStyleLabelTangent: return rvpfTangent(name);
    case RvPf::kStyleLabelCurve: return rvpfCurve(name);
    case RvPf::kStyleLabelHGP: return rvpfHGP(name);
    case RvPf::kStyleLabelVGP: return rvpfVGP(name);
    case RvPf::kStyleLabelStationData: return rvpfStationData(name);
    case RvPf::kStyleViewLabelStationElevation: return rvpfStationElevation(name);
    case RvPf::kStyleViewLabelDepth: return rvpfDepth(name);
    default: return nullptr;
  }
}

}  // namespace rvpfstyles
