#include "RvDbGeologyBoreholeViewColumnStyleGraph.h"

#include <cmath>

#include "RvDbGeologyBorehole.h"
#include "RvDbGeologyBoreholeView.h"
#include "RvGoColumnKinds.h"
#include "RvGoFiling.h"
#include "RvGoRegistration.h"
#include "RvRsGeologyBoreholeViewColumn.h"
#include "RvStLayoutBinding.h"
#include "RvStValueTypes.h"
#include "acgi.h"
#include "afxdisp.h"
#include "rvstValueFactory.h"

RVST_DEFINE_MEMBERS(RvDbGeologyBoreholeViewColumnStyleGraph,
                    rvgoClass(u"RvDbGeologyBoreholeViewColumnStyle", u"RVDBGEOLOGYBOREHOLEVIEWCOLUMNSTYLEGRAPH",
                              u"Стиль колонки графика горизонта", true))

namespace {
constexpr const ACHAR* kFrontalValue = u"Лобовое сопротивление";
constexpr const ACHAR* kLateralValue = u"Боковое сопротивление";
enum GraphComponent { kGraphFrontal = 3, kGraphLateral = 4, kGraphGrid = 5, kGraphLabel = 6 };
enum GraphLocation : unsigned { kGraphFrontalPoint = 92, kGraphLateralPoint = 93 };
constexpr rvgocolumn::PublishedValue kGraphValues[] = {{RvSt::kValueDouble, kFrontalValue},
                                                       {RvSt::kValueDouble, kLateralValue}};
constexpr rvgocolumn::PublishedLocation kGraphLocations[] = {{u"Точка лобового сопротивления", kGraphFrontalPoint},
                                                             {u"Точка бокового сопротивления", kGraphLateralPoint}};
// A grid value within this of the upper bound still stands on the right edge.
constexpr double kGraphGridTolerance = 1e-9;

bool usableGridStep(double step) { return std::isfinite(step) && step > 0.0; }
}  // namespace

RvDbGeologyBoreholeViewColumnStyleGraph::RvDbGeologyBoreholeViewColumnStyleGraph() {
  setWidth(15.0);
  setTitleTextContent(u"Графики зондирования");
  for (const ACHAR* name :
       {u"График лобового сопротивления", u"График бокового сопротивления", u"Cетка", u"Подписи графиков"})
    mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(name, this, true, false));
}

RvRsDisplayStyle* RvDbGeologyBoreholeViewColumnStyleGraph::displayFrontal() const {
  return displayStyle2dAt(kGraphFrontal);
}
RvRsDisplayStyle* RvDbGeologyBoreholeViewColumnStyleGraph::displayLateral() const {
  return displayStyle2dAt(kGraphLateral);
}
RvRsDisplayStyle* RvDbGeologyBoreholeViewColumnStyleGraph::displayGrid() const { return displayStyle2dAt(kGraphGrid); }
RvRsDisplayStyle* RvDbGeologyBoreholeViewColumnStyleGraph::displayLabel() const {
  return displayStyle2dAt(kGraphLabel);
}
double RvDbGeologyBoreholeViewColumnStyleGraph::gridResistanceStep() const {
  assertReadEnabled();
  return mSettings.gridResistanceStep;
}
void RvDbGeologyBoreholeViewColumnStyleGraph::setGridResistanceStep(double step) {
  assertWriteEnabled();
  mSettings.gridResistanceStep = step;
}
double RvDbGeologyBoreholeViewColumnStyleGraph::gridElevationStep() const {
  assertReadEnabled();
  return mSettings.gridElevationStep;
}
void RvDbGeologyBoreholeViewColumnStyleGraph::setGridElevationStep(double step) {
  assertWriteEnabled();
  mSettings.gridElevationStep = step;
}
bool RvDbGeologyBoreholeViewColumnStyleGraph::showGridText() const {
  assertReadEnabled();
  return mSettings.showGridText;
}
void RvDbGeologyBoreholeViewColumnStyleGraph::setShowGridText(bool show) {
  assertWriteEnabled();
  mSettings.showGridText = show;
}

void RvDbGeologyBoreholeViewColumnStyleGraph::resistanceBounds(const RvDbGeologyBorehole* borehole, double& lower,
                                                               double& upper) {
  double min = 0.0, max = 10.0;
  if (borehole != nullptr) borehole->resistanceRange(min, max);
  lower = std::max(0.0, std::trunc(min - 1.0));
  upper = std::trunc(max + 1.0);
  // A divisor of at least 1: only readings that all lie below 0 would give none.
  if (!(upper - lower >= 1.0)) upper = lower + 1.0;
}

double RvDbGeologyBoreholeViewColumnStyleGraph::transResistanceToAcad(double value,
                                                                      const RvDbGeologyBorehole* borehole) const {
  double lower = 0.0, upper = 1.0;
  resistanceBounds(borehole, lower, upper);
  return width() * (value - lower) / (upper - lower);
}

void RvDbGeologyBoreholeViewColumnStyleGraph::publish(RvStFeatureData& data) {
  rvgocolumn::publish(data, kGraphValues, kGraphLocations);
}

void RvDbGeologyBoreholeViewColumnStyleGraph::createDefault() {
  assertWriteEnabled();
  mSettings = RvGoGraphSettings{};
  layoutLabel().removeAll();
  rvgocolumn::appendLabelText(
      layoutLabel(), {u"Значение лобового сопротивления", rvgocolumn::valueField(RvSt::kValueDouble, kFrontalValue),
                      kGraphFrontalPoint, 1.0, 0.0, 0.5, 7});
  rvgocolumn::appendLabelText(
      layoutLabel(), {u"Значение бокового сопротивления", rvgocolumn::valueField(RvSt::kValueDouble, kLateralValue),
                      kGraphLateralPoint, 1.0, 0.0, 0.5, 7});
}

void RvDbGeologyBoreholeViewColumnStyleGraph::drawContent(const rvgocolumn::ColumnDraw& draw) const {
  AcGiWorldDraw* worldDraw = draw.worldDraw;
  RvDbGeologyBoreholeView* view = draw.view;
  const RvDbGeologyBorehole* borehole = draw.borehole;
  const double x0 = draw.left();
  const double mouth = borehole->elevation();
  const int n = borehole->resistanceCount();
  const auto readingY = [&](int i) { return view->transElevationToAcad(mouth - borehole->resistanceDepthAt(i)); };
  const auto frontalX = [&](int i) { return x0 + transResistanceToAcad(borehole->frontalValueAt(i), borehole); };
  const auto lateralX = [&](int i) { return x0 + transResistanceToAcad(borehole->lateralValueAt(i), borehole); };
  const auto label = [&](int i) {
    const double y = readingY(i);
    if (y == kRvGoNoValue) return;
    drawLabel(draw, {lateralX(i), frontalX(i), y, borehole->lateralValueAt(i), borehole->frontalValueAt(i)});
  };
  for (int i = 0; i + 1 < n; ++i) {
    const double ya = readingY(i), yb = readingY(i + 1);
    const bool inside = ya != kRvGoNoValue && yb != kRvGoNoValue;
    if (inside && rvgocolumn::drawnComponent(*this, kGraphFrontal, worldDraw, view) != nullptr)
      draw.segment(AcGePoint2d(frontalX(i), ya), AcGePoint2d(frontalX(i + 1), yb));
    if (inside && rvgocolumn::drawnComponent(*this, kGraphLateral, worldDraw, view) != nullptr)
      draw.segment(AcGePoint2d(lateralX(i), ya), AcGePoint2d(lateralX(i + 1), yb));
  }
  drawGrid(draw);
  // The readings' labels over the grid, drawn last: a label's mask hides the grid's lines under it, where
  // they would strike its value.
  if (n < 2 || rvgocolumn::drawnComponent(*this, kGraphLabel, worldDraw, view) == nullptr) return;
  for (int i = 0; i < n; ++i) label(i);
}

void RvDbGeologyBoreholeViewColumnStyleGraph::drawGrid(const rvgocolumn::ColumnDraw& draw) const {
  AcGiWorldDraw* worldDraw = draw.worldDraw;
  RvDbGeologyBoreholeView* view = draw.view;
  const RvDbGeologyBorehole* borehole = draw.borehole;
  const double x0 = draw.left(), y0 = draw.bottom(), y1 = draw.top();
  const double mouth = borehole->elevation();
  if (rvgocolumn::drawnComponent(*this, kGraphGrid, worldDraw, view) == nullptr) return;
  if (usableGridStep(mSettings.gridResistanceStep)) {
    double lower = 0.0, upper = 1.0;
    resistanceBounds(borehole, lower, upper);
    for (int k = 1; k <= kMaxGridLines; ++k) {
      // By index, so that no rounding accumulates along the axis.
      const double v = lower + k * mSettings.gridResistanceStep;
      if (v > upper + kGraphGridTolerance) break;
      const double x = x0 + transResistanceToAcad(v, borehole);
      draw.segment(AcGePoint2d(x, y1), AcGePoint2d(x, y0));
      if (mSettings.showGridText) { drawLabel(draw, {x, x, y1, v, v, true}); }
    }
  }
  if (usableGridStep(mSettings.gridElevationStep)) {
    const double depth = borehole->depth();
    for (int k = 1; k <= kMaxGridLines; ++k) {
      const double c = k * mSettings.gridElevationStep;
      if (c > depth) break;
      const double y = view->transElevationToAcad(mouth - c);
      if (y != kRvGoNoValue) draw.across(y);
    }
  }
}

void RvDbGeologyBoreholeViewColumnStyleGraph::drawLabel(const rvgocolumn::ColumnDraw& draw,
                                                        const LayoutData& context) const {
  rvstDrawLayoutFor(mKindLayouts[0], draw.worldDraw, draw.view, context);
}

int RvDbGeologyBoreholeViewColumnStyleGraph::layout_FeatureGetLocation(const LayoutData* context, unsigned int number,
                                                                       AcGePoint2d& point, const RvRsLabelEntity*) {
  const LayoutData& d = rvstLayoutContext(context);
  if (number == kGraphFrontalPoint) {
    point.set(d.frontalX, d.y);
  } else if (number == kGraphLateralPoint && !d.gridValue) {
    point.set(d.lateralX, d.y);
  } else {
    return 0;
  }
  return 1;
}

int RvDbGeologyBoreholeViewColumnStyleGraph::layout_FeatureGetValue(const LayoutData* context, const CString& name,
                                                                    COleVariant& value, const RvStValue*) {
  const LayoutData& d = rvstLayoutContext(context);
  if (name == kFrontalValue) {
    value = COleVariant(d.frontal);
  } else if (name == kLateralValue) {
    value = COleVariant(d.lateral);
  } else {
    return 0;
  }
  return 1;
}

Acad::ErrorStatus RvDbGeologyBoreholeViewColumnStyleGraph::writeOwnPart(AcDbDwgFiler* filer) const {
  if (const Acad::ErrorStatus es = writeLayouts(filer); es != Acad::eOk) return es;
  filer->writeDouble(mSettings.gridElevationStep);
  filer->writeDouble(mSettings.gridResistanceStep);
  filer->writeBool(mSettings.showGridText);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeologyBoreholeViewColumnStyleGraph::readOwnPart(rvscfile::Reader& in,
                                                                       rvgocolumn::LayoutsReadAside& layouts,
                                                                       RvGoGraphSettings& read) {
  if (const Acad::ErrorStatus es = readLayouts(in, layouts); es != Acad::eOk) return es;
  in.measure(read.gridElevationStep).measure(read.gridResistanceStep).read(read.showGridText);
  return in.status();
}
