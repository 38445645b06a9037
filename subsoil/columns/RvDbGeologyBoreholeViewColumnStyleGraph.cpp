#include "RvDbGeologyBoreholeViewColumnStyleGraph.h"

#include <cmath>

#include "RvDbGeologyBorehole.h"
#include "RvDbGeologyBoreholeView.h"
#include "RvGoColumnKinds.h"
#include "RvGoFiling.h"
#include "RvGoRegistration.h"
#include "RvRsGeologyBoreholeViewColumn.h"
#include "RvStLayoutBinding.h"
#include "RvStObjectCopies.h"
#include "RvStValueTypes.h"
#include "acgi.h"
#include "afxdisp.h"
#include "rvstValueFactory.h"

RVST_DEFINE_MEMBERS(RvDbGeologyBoreholeViewColumnStyleGraph,
                    rvgoClass(u"RvDbGeologyBoreholeViewColumnStyle", u"RVDBGEOLOGYBOREHOLEVIEWCOLUMNSTYLEGRAPH",
                              u"Стиль колонки графика горизонта", true))

namespace {
constexpr const ACHAR* kGraphLayoutName = u"Данные зондирования";
constexpr const ACHAR* kFrontalValue = u"Лобовое сопротивление";
constexpr const ACHAR* kLateralValue = u"Боковое сопротивление";
enum GraphComponent { kGraphFrontal = 3, kGraphLateral = 4, kGraphGrid = 5, kGraphLabel = 6 };
enum GraphLocation : unsigned { kGraphFrontalPoint = 92, kGraphLateralPoint = 93 };
// A grid value within this of the upper bound still stands on the right edge.
constexpr double kGraphGridTolerance = 1e-9;

bool usableGridStep(double step) { return std::isfinite(step) && step > 0.0; }
}  // namespace

RvDbGeologyBoreholeViewColumnStyleGraph::RvDbGeologyBoreholeViewColumnStyleGraph() : mLabelLayout(this) {
  setWidth(15.0);
  setTitleTextContent(u"Графики зондирования");
  for (const ACHAR* name :
       {u"График лобового сопротивления", u"График бокового сопротивления", u"Cетка", u"Подписи графиков"})
    mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(name, this, true, false));
  connectToLayout(&mLabelLayout, kGraphLayoutName);
}

RvDbGeologyBoreholeViewColumnStyleGraph::RvDbGeologyBoreholeViewColumnStyleGraph(
    const RvDbGeologyBoreholeViewColumnStyleGraph& other)
    : RvDbGeologyBoreholeViewColumnStyle(other), mLabelLayout(this) {
  *this = other;
}

RvDbGeologyBoreholeViewColumnStyleGraph::~RvDbGeologyBoreholeViewColumnStyleGraph() = default;

RvDbGeologyBoreholeViewColumnStyleGraph& RvDbGeologyBoreholeViewColumnStyleGraph::operator=(
    const RvDbGeologyBoreholeViewColumnStyleGraph& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvDbGeologyBoreholeViewColumnStyle::operator=(other);
  mGridResistanceStep = other.mGridResistanceStep;
  mGridElevationStep = other.mGridElevationStep;
  mShowGridText = other.mShowGridText;
  mLabelLayout = other.mLabelLayout;
  connectToLayout(&mLabelLayout, kGraphLayoutName);
  return *this;
}

AcRxObject* RvDbGeologyBoreholeViewColumnStyleGraph::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbGeologyBoreholeViewColumnStyleGraph::copyFrom(const AcRxObject* other) {
  return rvstCopyFromOf(*this, other);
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
RvRsLabelLayout& RvDbGeologyBoreholeViewColumnStyleGraph::layoutLabel() { return mLabelLayout; }
double RvDbGeologyBoreholeViewColumnStyleGraph::gridResistanceStep() const {
  assertReadEnabled();
  return mGridResistanceStep;
}
void RvDbGeologyBoreholeViewColumnStyleGraph::setGridResistanceStep(double step) {
  assertWriteEnabled();
  mGridResistanceStep = step;
}
double RvDbGeologyBoreholeViewColumnStyleGraph::gridElevationStep() const {
  assertReadEnabled();
  return mGridElevationStep;
}
void RvDbGeologyBoreholeViewColumnStyleGraph::setGridElevationStep(double step) {
  assertWriteEnabled();
  mGridElevationStep = step;
}
bool RvDbGeologyBoreholeViewColumnStyleGraph::showGridText() const {
  assertReadEnabled();
  return mShowGridText;
}
void RvDbGeologyBoreholeViewColumnStyleGraph::setShowGridText(bool show) {
  assertWriteEnabled();
  mShowGridText = show;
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

void RvDbGeologyBoreholeViewColumnStyleGraph::connectToLayout(RvRsLabelLayout* layout, const CString& name) {
  RvStFeatureData& data =
      connectLayout(layout, name, rvstUnbound(&layout_FeatureGetLocation), rvstUnbound(&layout_FeatureGetValue));
  data.valueAppend(rvstDefaultValue(RvSt::kValueDouble, kFrontalValue), 1, 0, 0);
  data.valueAppend(rvstDefaultValue(RvSt::kValueDouble, kLateralValue), 1, 0, 0);
  data.locationAppend(u"Точка лобового сопротивления", kGraphFrontalPoint, false);
  data.locationAppend(u"Точка бокового сопротивления", kGraphLateralPoint, false);
}

void RvDbGeologyBoreholeViewColumnStyleGraph::createDefault() {
  assertWriteEnabled();
  mGridResistanceStep = 1.0;
  mGridElevationStep = 1.0;
  mShowGridText = true;
  mLabelLayout.removeAll();
  rvgocolumn::appendLabelText(
      mLabelLayout, {u"Значение лобового сопротивления", rvgocolumn::valueField(RvSt::kValueDouble, kFrontalValue),
                     kGraphFrontalPoint, 1.0, 0.0, 0.5, 7});
  rvgocolumn::appendLabelText(
      mLabelLayout, {u"Значение бокового сопротивления", rvgocolumn::valueField(RvSt::kValueDouble, kLateralValue),
                     kGraphLateralPoint, 1.0, 0.0, 0.5, 7});
}

int RvDbGeologyBoreholeViewColumnStyleGraph::drawColumn(AcGiWorldDraw* worldDraw, RvDbGeologyBoreholeView* view,
                                                        RvDbGeologyBorehole* borehole,
                                                        RvRsGeologyBoreholeViewColumn* column, int& marker,
                                                        AcArray<AcGePoint2d>& starts,
                                                        AcArray<AcGePoint2d>& ends) const {
  assertReadEnabled();
  if (!isView2D(worldDraw)) return 0;
  const AcGeBoundBlock2d box = column->acadBound();
  const double x0 = box.minPoint().x, y0 = box.minPoint().y, x1 = box.maxPoint().x, y1 = box.maxPoint().y;
  const double mouth = borehole->elevation();
  const int n = borehole->resistanceCount();
  const auto readingY = [&](int i) { return view->transElevationToAcad(mouth - borehole->resistanceDepthAt(i)); };
  const auto frontalX = [&](int i) { return x0 + transResistanceToAcad(borehole->frontalValueAt(i), borehole); };
  const auto lateralX = [&](int i) { return x0 + transResistanceToAcad(borehole->lateralValueAt(i), borehole); };
  const auto label = [&](int i) {
    const double y = readingY(i);
    if (y == kRvGoNoValue) return;
    drawLabel(worldDraw, view, {lateralX(i), frontalX(i), y, borehole->lateralValueAt(i), borehole->frontalValueAt(i)});
  };
  for (int i = 0; i + 1 < n; ++i) {
    const double ya = readingY(i), yb = readingY(i + 1);
    const bool inside = ya != kRvGoNoValue && yb != kRvGoNoValue;
    if (inside && rvgocolumn::drawnComponent(*this, kGraphFrontal, worldDraw, view) != nullptr)
      drawMarkedSegment(worldDraw, AcGePoint2d(frontalX(i), ya), AcGePoint2d(frontalX(i + 1), yb), marker, starts,
                        ends);
    if (inside && rvgocolumn::drawnComponent(*this, kGraphLateral, worldDraw, view) != nullptr)
      drawMarkedSegment(worldDraw, AcGePoint2d(lateralX(i), ya), AcGePoint2d(lateralX(i + 1), yb), marker, starts,
                        ends);
    if (rvgocolumn::drawnComponent(*this, kGraphLabel, worldDraw, view) != nullptr) {
      label(i);
      if (i == n - 2) label(n - 1);
    }
  }
  if (rvgocolumn::drawnComponent(*this, kGraphGrid, worldDraw, view) == nullptr) return 1;
  if (usableGridStep(mGridResistanceStep)) {
    double lower = 0.0, upper = 1.0;
    resistanceBounds(borehole, lower, upper);
    for (int k = 1; k <= kMaxGridLines; ++k) {
      // By index, so that no rounding accumulates along the axis.
      const double v = lower + k * mGridResistanceStep;
      if (v > upper + kGraphGridTolerance) break;
      const double x = x0 + transResistanceToAcad(v, borehole);
      drawMarkedSegment(worldDraw, AcGePoint2d(x, y1), AcGePoint2d(x, y0), marker, starts, ends);
      if (mShowGridText) { drawLabel(worldDraw, view, {x, x, y1, v, v, true}); }
    }
  }
  if (usableGridStep(mGridElevationStep)) {
    const double depth = borehole->depth();
    for (int k = 1; k <= kMaxGridLines; ++k) {
      const double c = k * mGridElevationStep;
      if (c > depth) break;
      const double y = view->transElevationToAcad(mouth - c);
      if (y != kRvGoNoValue) drawMarkedSegment(worldDraw, AcGePoint2d(x0, y), AcGePoint2d(x1, y), marker, starts, ends);
    }
  }
  return 1;
}

void RvDbGeologyBoreholeViewColumnStyleGraph::drawLabel(AcGiWorldDraw* worldDraw, RvDbGeologyBoreholeView* view,
                                                        const LayoutData& context) const {
  rvstDrawLayoutFor(mLabelLayout, worldDraw, view, context);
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

Acad::ErrorStatus RvDbGeologyBoreholeViewColumnStyleGraph::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbGeologyBoreholeViewColumnStyle::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  if (const Acad::ErrorStatus es = mLabelLayout.dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeDouble(mGridElevationStep);
  filer->writeDouble(mGridResistanceStep);
  filer->writeBool(mShowGridText);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGeologyBoreholeViewColumnStyleGraph::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  ColumnFiledState kept = columnFiledState();
  Acad::ErrorStatus es = RvDbGeologyBoreholeViewColumnStyle::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  rvgocolumn::LayoutsReadAside layouts;
  double elevationStep = 0.0, resistanceStep = 0.0;
  bool showText = true;
  es = rvgofile::readVersion(in, kCurrentVersionNumber, version);
  if (es == Acad::eOk) es = layouts.read(filer, mLabelLayout);
  if (es == Acad::eOk) {
    in.measure(elevationStep).measure(resistanceStep).read(showText);
    es = in.status();
  }
  if (es != Acad::eOk) {
    restoreColumnFiledState(std::move(kept));
    return es;
  }
  layouts.take();
  mGridElevationStep = elevationStep;
  mGridResistanceStep = resistanceStep;
  mShowGridText = showText;
  return filer->filerStatus();
}
