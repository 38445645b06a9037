// The factory components of the vertical-geometry band style's label layouts: a design profile's band,
// an existing-ground profile's band and the completion of the curve layouts older styles lack.
#include <cmath>
#include <memory>
#include <optional>

#include "RvDbProfileViewBandStyleVG.h"
#include "RvRsLabelEntity.h"
#include "RvRsLabelEntityText.h"
#include "RvStValue.h"
#include "RvStValueDouble.h"
#include "RvStValueGrade.h"
#include "RvStValueTypes.h"
#include "rvstValueFactory.h"
#include "rvutColors.h"
#include "rvutNumbers.h"

namespace {
constexpr const ACHAR* kVGDefColor = u"7";
constexpr double kVGDefUpright = 1.5707963267948966;

enum class VGDefSetting { None, PermilleGrade, Precision0, StationX };

// The field text of a default value of the kind and name with the setting applied.
CString vgDefField(int kind, const ACHAR* name, VGDefSetting setting) {
  std::unique_ptr<RvStValue> value(rvstDefaultValue(kind, name));
  if (!value) return CString();
  if (setting == VGDefSetting::PermilleGrade) {
    if (auto* grade = dynamic_cast<RvStValueGrade*>(value.get())) grade->setFormat(RvSt::kGradePermille);
  }
  if (auto* real = dynamic_cast<RvStValueDouble*>(value.get())) {
    if (setting == VGDefSetting::Precision0 || setting == VGDefSetting::StationX) real->setPrecision(RvSt::kPrecision0);
    if (setting == VGDefSetting::StationX) real->setOutput(RvSt::kOutputStationX);
  }
  return value->formatString();
}

struct VGDefText {
  const ACHAR* name;
  CString contents;
  unsigned anchor;
  double height;
  double offsetX;
  double offsetY;
  unsigned attachment;
  std::optional<double> angle;
};

void vgDefAppend(RvRsLabelLayout& layout, const VGDefText& def) {
  auto text = std::make_unique<RvRsLabelEntityText>();
  text->setName(CString(def.name));
  text->contents().setValue(def.contents);
  text->anchorEntity().setValue(CString(kRvLabelObjectAnchor));
  text->anchorPoint().setValue(def.anchor);
  text->height().setValue(def.height);
  text->offsetX().setValue(def.offsetX);
  text->offsetY().setValue(def.offsetY);
  text->attachment().setValue(def.attachment);
  if (def.angle) text->angle().setValue(*def.angle);
  text->color().setValue(rvedStringToColor(CString(kVGDefColor)));
  if (layout.append(text.get())) text.release();
}

CString vgDefGrade() { return vgDefField(RvSt::kValueGrade, u"Уклон", VGDefSetting::PermilleGrade); }

// The components of one curve layout; crest and sag differ in the side of the radius and extremum texts.
void vgDefCurve(RvRsLabelLayout& layout, bool crest, bool extremum) {
  const CString summary = rvutStringFormat(
      u"R-%s K-%s", vgDefField(RvSt::kValueDistance, u"Радиус кривой", VGDefSetting::Precision0).GetString(),
      vgDefField(RvSt::kValueDistance, u"Полная длина кривой", VGDefSetting::Precision0).GetString());
  vgDefAppend(layout, {u"Радиус и длина (Текст)", summary, 1091, 1.6, 0.0, crest ? -0.5 : 0.5, crest ? 1u : 7u, {}});
  vgDefAppend(layout, {u"Входной уклон (Текст)",
                       vgDefField(RvSt::kValueGrade, u"Входной уклон", VGDefSetting::Precision0),
                       80,
                       1.0,
                       0.5,
                       -0.5,
                       0,
                       {}});
  vgDefAppend(layout, {u"Выходной уклон (Текст)",
                       vgDefField(RvSt::kValueGrade, u"Выходной уклон", VGDefSetting::Precision0),
                       82,
                       1.0,
                       -0.5,
                       -0.5,
                       2,
                       {}});
  vgDefAppend(layout,
              {u"Пикет конца (Текст)", vgDefField(RvSt::kValueStation, u"Пикет конца кривой", VGDefSetting::StationX),
               88, 1.0, -0.5, 0.5, 6, kVGDefUpright});
  if (!extremum) return;
  vgDefAppend(layout, {u"Пикет экстремума (Текст)",
                       vgDefField(RvSt::kValueStation, u"Пикет экстремума кривой", VGDefSetting::StationX), 89, 1.0,
                       0.0, crest ? 0.5 : -0.5, crest ? 3u : 5u, kVGDefUpright});
}
}  // namespace

void RvDbProfileViewBandStyleVG::createDefault() {
  assertWriteEnabled();
  createDefaultFG();
}

void RvDbProfileViewBandStyleVG::removeAllComponents() {
  for (const LayoutKind kind :
       {kLayoutUphillTangent, kLayoutDownhillTangent, kLayoutHorizontalTangent, kLayoutCrestCurvePlusMinus,
        kLayoutCrestCurvePlusPlus, kLayoutCrestCurveMinusMinus, kLayoutCrestCurveStartZeroGrade,
        kLayoutCrestCurveEndZeroGrade, kLayoutSagCurveMinusPlus, kLayoutSagCurveMinusMinus, kLayoutSagCurvePlusPlus,
        kLayoutSagCurveStartZeroGrade, kLayoutSagCurveEndZeroGrade, kLayoutCrestCurve, kLayoutSagCurve})
    mBandLayouts[kind].removeAll();
}

void RvDbProfileViewBandStyleVG::createDefaultCrestCurve(RvRsLabelLayout& layout, bool extremum) {
  vgDefCurve(layout, true, extremum);
}

void RvDbProfileViewBandStyleVG::createDefaultSagCurve(RvRsLabelLayout& layout, bool extremum) {
  vgDefCurve(layout, false, extremum);
}

void RvDbProfileViewBandStyleVG::createDefaultFG() {
  assertWriteEnabled();
  removeAllComponents();
  const CString grade = vgDefGrade();
  const CString length = vgDefField(RvSt::kValueDistance, u"Длина горизонтальной проекции", VGDefSetting::None);
  const CString endStation = vgDefField(RvSt::kValueStation, u"Пикет конца", VGDefSetting::StationX);
  vgDefAppend(layoutUphillTangent(), {u"Уклон (Текст)", grade, 80, 1.6, 0.5, -0.5, 0, {}});
  vgDefAppend(layoutUphillTangent(), {u"Расстояние (Текст)", length, 88, 1.6, -0.5, 0.5, 8, {}});
  vgDefAppend(layoutUphillTangent(), {u"Пикет конца (Текст)", endStation, 85, 1.0, -0.5, 0.5, 7, kVGDefUpright});
  vgDefAppend(layoutDownhillTangent(), {u"Уклон (Текст)", grade, 82, 1.6, -0.5, -0.5, 2, {}});
  vgDefAppend(layoutDownhillTangent(), {u"Расстояние (Текст)", length, 86, 1.6, 0.5, 0.5, 6, {}});
  vgDefAppend(layoutDownhillTangent(), {u"Пикет конца (Текст)", endStation, 85, 1.0, -0.5, 0.5, 7, kVGDefUpright});
  vgDefAppend(layoutHorizontalTangent(), {u"Уклон (Текст)", grade, 1091, 1.6, 0.0, 0.5, 7, {}});
  vgDefAppend(layoutHorizontalTangent(), {u"Расстояние (Текст)", length, 1091, 1.6, 0.0, -0.5, 1, {}});
  createDefaultCrestCurve(layoutCrestCurvePlusMinus(), true);
  for (const LayoutKind kind : {kLayoutCrestCurvePlusPlus, kLayoutCrestCurveMinusMinus, kLayoutCrestCurveStartZeroGrade,
                                kLayoutCrestCurveEndZeroGrade})
    createDefaultCrestCurve(mBandLayouts[kind], false);
  createDefaultCrestCurve(layoutCrestCurve(), true);
  createDefaultSagCurve(layoutSagCurveMinusPlus(), true);
  for (const LayoutKind kind :
       {kLayoutSagCurveMinusMinus, kLayoutSagCurvePlusPlus, kLayoutSagCurveStartZeroGrade, kLayoutSagCurveEndZeroGrade})
    createDefaultSagCurve(mBandLayouts[kind], false);
  createDefaultSagCurve(layoutSagCurve(), true);
}

void RvDbProfileViewBandStyleVG::createDefaultEG() {
  assertWriteEnabled();
  removeAllComponents();
  const CString grade = vgDefGrade();
  vgDefAppend(layoutUphillTangent(), {u"Уклон (Текст)", grade, 80, 1.5, 1.0, -0.5, 0, {}});
  vgDefAppend(layoutDownhillTangent(), {u"Уклон (Текст)", grade, 82, 1.5, -1.0, -0.5, 2, {}});
  vgDefAppend(layoutHorizontalTangent(), {u"Уклон (Текст)", grade, 1091, 1.6, 0.0, 0.5, 7, {}});
}

void RvDbProfileViewBandStyleVG::updateDefaultCurve() {
  assertWriteEnabled();
  if (layoutCrestCurve().count() == 0) createDefaultCrestCurve(layoutCrestCurve(), true);
  if (layoutSagCurve().count() == 0) createDefaultSagCurve(layoutSagCurve(), true);
  for (const LayoutKind kind : {kLayoutCrestCurvePlusPlus, kLayoutCrestCurveMinusMinus}) {
    if (mBandLayouts[kind].count() == 0) createDefaultCrestCurve(mBandLayouts[kind], false);
  }
  for (const LayoutKind kind : {kLayoutSagCurveMinusMinus, kLayoutSagCurvePlusPlus}) {
    if (mBandLayouts[kind].count() == 0) createDefaultSagCurve(mBandLayouts[kind], false);
  }
}
