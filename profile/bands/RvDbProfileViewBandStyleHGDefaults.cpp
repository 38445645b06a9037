// The factory components of the horizontal-geometry band style's label layouts.
#include <memory>

#include "RvDbProfileViewBandStyleHG.h"
#include "RvRsLabelEntity.h"
#include "RvRsLabelEntityLine.h"
#include "RvRsLabelEntityText.h"
#include "RvStValue.h"
#include "RvStValueDouble.h"
#include "rvstValueFactory.h"
#include "rvutColors.h"

namespace {
constexpr int kHGDefDistance = 3;
constexpr int kHGDefAngle = 6;
constexpr int kHGDefDirection = 7;
constexpr unsigned kHGDefCellMiddle = 84;
constexpr unsigned kHGDefGraphMiddle = 1091;
constexpr unsigned kHGDefTopCentre = 1;
constexpr unsigned kHGDefBottomCentre = 7;
constexpr const ACHAR* kHGDefColor = u"7";
constexpr const ACHAR* kHGDefDistanceFormat = u"Uds_m|P2|Rn|Sn|Ap|Ey|Of";
// The radius and the tangent of a curve carry the sign of its turn; behind their prefixes the summary
// shows their magnitudes, since the layout (turning right or left) already tells the side.
constexpr const ACHAR* kHGDefMagnitudeFormat = u"Uds_m|P2|Rn|Sd|Ap|Ey|Of";
constexpr int kHGDefBreakAnglePrecision = 4;

// A value field of the kind and name: the field text of the codes, when given, applied to a default
// value and the value's own field text stored.
CString hgDefField(int kind, const ACHAR* name, const ACHAR* codes, int precision = -1) {
  std::unique_ptr<RvStValue> value(rvstDefaultValue(kind, name));
  if (!value) return CString();
  if (codes != nullptr) value->setFormatString(CString(u"<[") + name + u"(" + codes + u")]>");
  if (precision >= 0) {
    if (auto* real = dynamic_cast<RvStValueDouble*>(value.get()))
      real->setPrecision(static_cast<RvSt::PrecisionType>(precision));
  }
  return value->formatString();
}

CString hgDefLength() { return hgDefField(kHGDefDistance, u"Длина", kHGDefDistanceFormat); }

CString hgDefCurveSummary() {
  return CString(u"Y-") + hgDefField(kHGDefAngle, u"ВУ - Угол поворота", u"Uan_deg|Fan_dms_s|P4|Rn|Sd|Ap|Ey|Of") +
         u" P-" + hgDefField(kHGDefDistance, u"Радиус", kHGDefMagnitudeFormat) + u"\nK-" + hgDefLength() + u" T-" +
         hgDefField(kHGDefDistance, u"Тангенс", kHGDefMagnitudeFormat);
}

struct HGDefText {
  const ACHAR* name;
  CString contents;
  unsigned anchor;
  double height;
  double offsetY;
  unsigned attachment;
};

void hgDefAppendText(RvRsLabelLayout& layout, const HGDefText& def) {
  auto text = std::make_unique<RvRsLabelEntityText>();
  text->setName(CString(def.name));
  text->contents().setValue(def.contents);
  text->anchorEntity().setValue(CString(kRvLabelObjectAnchor));
  text->anchorPoint().setValue(def.anchor);
  text->height().setValue(def.height);
  text->offsetX().setValue(0.0);
  text->offsetY().setValue(def.offsetY);
  text->attachment().setValue(def.attachment);
  text->color().setValue(rvedStringToColor(CString(kHGDefColor)));
  if (layout.append(text.get())) text.release();
}

// One leg of a PI caret: from the middle line beside the PI to the apex above or below it.
void hgDefAppendLine(RvRsLabelLayout& layout, const ACHAR* name, double startX, double endY) {
  auto line = std::make_unique<RvRsLabelEntityLine>();
  line->setName(CString(name));
  line->startPointAnchorEntity().setValue(CString(kRvLabelObjectAnchor));
  line->startPointAnchorPoint().setValue(kHGDefCellMiddle);
  line->startPointXOffset().setValue(startX);
  line->startPointYOffset().setValue(0.0);
  line->useEndPointAnchor().setValue(true);
  line->endPointAnchorEntity().setValue(CString(kRvLabelObjectAnchor));
  line->endPointAnchorPoint().setValue(kHGDefCellMiddle);
  line->endPointXOffset().setValue(0.0);
  line->endPointYOffset().setValue(endY);
  line->color().setValue(rvedStringToColor(CString(kHGDefColor)));
  if (layout.append(line.get())) line.release();
}

HGDefText hgDefSpiralLength(double offsetY, unsigned attachment) {
  return {u"Длина (Текст)", CString(u"l-") + hgDefLength(), kHGDefGraphMiddle, 2.0, offsetY, attachment};
}
}  // namespace

void RvDbProfileViewBandStyleHG::createDefault() {
  assertWriteEnabled();
  for (const LayoutKind kind :
       {kLayoutTangent, kLayoutSpiralPlus_T_C, kLayoutCurvePlus, kLayoutSpiralPlus_C_T, kLayoutSpiralMinus_T_C,
        kLayoutCurveMinus, kLayoutSpiralMinus_C_T, kLayoutSpiralPlus_C_C, kLayoutSpiralMinus_C_C, kLayoutBreakLeft,
        kLayoutBreakRight, kLayoutPI_Left, kLayoutPI_Right, kLayoutSpiralStart, kLayoutSpiralMiddle, kLayoutSpiralEnd})
    mBandLayouts[kind].removeAll();
  const CString direction = hgDefField(kHGDefDirection, u"Направление", u"Uan_deg|Fan_dms_s|Mms_a|P4|Rn|Sn|Ap|Ey|Of");
  hgDefAppendText(layoutTangent(), {u"Длина (Текст)", hgDefLength(), kHGDefCellMiddle, 3.0, -1.0, kHGDefTopCentre});
  hgDefAppendText(layoutTangent(), {u"Азимут (Текст)", direction, kHGDefCellMiddle, 3.0, 1.0, kHGDefBottomCentre});
  const CString summary = hgDefCurveSummary();
  hgDefAppendText(layoutSpiralPlus_T_C(), hgDefSpiralLength(1.0, kHGDefBottomCentre));
  hgDefAppendText(layoutCurvePlus(), {u"Показатели (Текст)", summary, kHGDefGraphMiddle, 2.0, -2.0, kHGDefTopCentre});
  hgDefAppendText(layoutSpiralPlus_C_T(), hgDefSpiralLength(1.0, kHGDefBottomCentre));
  hgDefAppendText(layoutSpiralMinus_T_C(), hgDefSpiralLength(1.0, kHGDefBottomCentre));
  hgDefAppendText(layoutCurveMinus(),
                  {u"Показатели (Текст)", summary, kHGDefGraphMiddle, 2.0, 2.0, kHGDefBottomCentre});
  hgDefAppendText(layoutSpiralMinus_C_T(), hgDefSpiralLength(1.0, kHGDefBottomCentre));
  hgDefAppendText(layoutSpiralPlus_C_C(), hgDefSpiralLength(-1.0, kHGDefTopCentre));
  hgDefAppendText(layoutSpiralMinus_C_C(), hgDefSpiralLength(1.0, kHGDefBottomCentre));
  const CString breakAngle =
      CString(u"Y - ") + hgDefField(kHGDefAngle, u"Угол поворота", nullptr, kHGDefBreakAnglePrecision);
  hgDefAppendText(layoutBreakLeft(),
                  {u"Угол излома (Текст)", breakAngle, kHGDefCellMiddle, 2.6, -2.0, kHGDefTopCentre});
  hgDefAppendText(layoutBreakRight(),
                  {u"Угол излома (Текст)", breakAngle, kHGDefCellMiddle, 2.6, 2.0, kHGDefBottomCentre});
  const CString piAngle = hgDefField(kHGDefAngle, u"ВУ - Угол поворота", nullptr);
  hgDefAppendLine(layoutPI_Left(), u"Линия поворота (1)", -3.0, 5.0);
  hgDefAppendLine(layoutPI_Left(), u"Линия поворота (2)", 3.0, 5.0);
  hgDefAppendText(layoutPI_Left(), {u"Угол поворота (Текст)", piAngle, kHGDefCellMiddle, 2.6, -2.0, kHGDefTopCentre});
  hgDefAppendLine(layoutPI_Right(), u"Линия поворота (1)", -3.0, -5.0);
  hgDefAppendLine(layoutPI_Right(), u"Линия поворота (2)", 3.0, -5.0);
  hgDefAppendText(layoutPI_Right(),
                  {u"Угол поворота (Текст)", piAngle, kHGDefCellMiddle, 2.6, 2.0, kHGDefBottomCentre});
  updateDefaultCurve();
}

void RvDbProfileViewBandStyleHG::updateDefaultCurve() {
  assertWriteEnabled();
  for (const LayoutKind kind : {kLayoutSpiralStart, kLayoutSpiralMiddle, kLayoutSpiralEnd}) {
    if (mBandLayouts[kind].count() == 0)
      hgDefAppendText(mBandLayouts[kind], hgDefSpiralLength(1.0, kHGDefBottomCentre));
  }
}
