#include "RvDbGeologyBoreholeViewColumnStyleConsistency.h"

#include <vector>

#include "RvDbGeologyBorehole.h"
#include "RvDbGeologyBoreholeView.h"
#include "RvDbGeologyElement.h"
#include "RvGoColumnKinds.h"
#include "RvGoFiling.h"
#include "RvGoOpened.h"
#include "RvGoRegistration.h"
#include "RvRsGeologyBoreholeViewColumn.h"

RVST_DEFINE_MEMBERS(RvDbGeologyBoreholeViewColumnStyleConsistency,
                    rvgoClass(u"RvDbGeologyBoreholeViewColumnStyle", u"RVDBGEOLOGYBOREHOLEVIEWCOLUMNSTYLECONSISTENCY",
                              u"Стиль колонки консистенции", true))

namespace {
enum ConsistencyComponent { kConsistencyBorder = 3, kConsistencyHatch = 4 };
// The hatch components, by consistency kind.
constexpr const ACHAR* kConsistencyHatchNames[] = {
    u"Твердая (маловлажная)",     u"Полутвердая",     u"Тугопластичная",
    u"Пластичная (влажная)",      u"Мягкопластичная", u"Текучепластичная",
    u"Текучая (насыщенная водой)"};
constexpr int kConsistencyKinds = static_cast<int>(std::size(kConsistencyHatchNames));

// Neighbouring layers of one consistency kind, from the top elevation down to the bottom one.
struct ConsistencyRun {
  int kind;
  double top;
  double bottom;
};
}  // namespace

RvDbGeologyBoreholeViewColumnStyleConsistency::RvDbGeologyBoreholeViewColumnStyleConsistency() {
  setWidth(15.0);
  setTitleTextContent(u"Консистенция");
  for (const ACHAR* name : {u"Границы штриховки", u"Штриховка"})
    mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(name, this, true, false));
  for (const ACHAR* name : kConsistencyHatchNames)
    mDisplayHatchStyles2d.push_back(std::make_unique<RvRsDisplayHatchStyle>(name, this));
}

RvRsDisplayStyle* RvDbGeologyBoreholeViewColumnStyleConsistency::displayBorder() const {
  return displayStyle2dAt(kConsistencyBorder);
}
RvRsDisplayStyle* RvDbGeologyBoreholeViewColumnStyleConsistency::displayHatch() const {
  return displayStyle2dAt(kConsistencyHatch);
}
RvRsDisplayHatchStyle* RvDbGeologyBoreholeViewColumnStyleConsistency::displayHatchSolid() const {
  return displayHatchStyle2dAt(RvGo::kConsistencySolid);
}
RvRsDisplayHatchStyle* RvDbGeologyBoreholeViewColumnStyleConsistency::displayHatchHalfsolid() const {
  return displayHatchStyle2dAt(RvGo::kConsistencySemiSolid);
}
RvRsDisplayHatchStyle* RvDbGeologyBoreholeViewColumnStyleConsistency::displayHatchHardplastic() const {
  return displayHatchStyle2dAt(RvGo::kConsistencyStiffPlastic);
}
RvRsDisplayHatchStyle* RvDbGeologyBoreholeViewColumnStyleConsistency::displayHatchPlastic() const {
  return displayHatchStyle2dAt(RvGo::kConsistencyPlastic);
}
RvRsDisplayHatchStyle* RvDbGeologyBoreholeViewColumnStyleConsistency::displayHatchSoftplastic() const {
  return displayHatchStyle2dAt(RvGo::kConsistencySoftPlastic);
}
RvRsDisplayHatchStyle* RvDbGeologyBoreholeViewColumnStyleConsistency::displayHatchRunplastic() const {
  return displayHatchStyle2dAt(RvGo::kConsistencyFluidPlastic);
}
RvRsDisplayHatchStyle* RvDbGeologyBoreholeViewColumnStyleConsistency::displayHatchRun() const {
  return displayHatchStyle2dAt(kConsistencyKinds - 1);
}

void RvDbGeologyBoreholeViewColumnStyleConsistency::createDefault() { assertWriteEnabled(); }

void RvDbGeologyBoreholeViewColumnStyleConsistency::drawContent(const rvgocolumn::ColumnDraw& draw) const {
  RvDbGeologyBorehole* borehole = draw.borehole;
  RvDbGeologyBoreholeView* view = draw.view;
  RvRsDisplayStyle* hatchComponent = displayHatch();
  if (borehole->elementCount() == 0 || hatchComponent == nullptr || !hatchComponent->visibleForDraw(view)) return;
  const double left = draw.left(), right = draw.right();
  std::vector<ConsistencyRun> runs;
  double bottom = 0.0;
  for (int i = 0; i < borehole->elementCount(); ++i) {
    const RvRsGeologyBoreholeElement* layer = borehole->elementAt(i);
    rvgo::Opened<RvDbGeologyElement> element(layer->elementId());
    if (!element) continue;
    const int kind = element->consistency();
    const double top = layer->elevationUpperAbsolute();
    if (runs.empty()) {
      runs.push_back({kind, top, top});
    } else if (kind != runs.back().kind) {
      runs.back().bottom = bottom;
      runs.push_back({kind, top, top});
    }
    bottom = top - layer->power();
  }
  if (runs.empty()) return;
  runs.back().bottom = bottom;
  for (const ConsistencyRun& run : runs) {
    const double yTop = view->transElevationToAcad(run.top);
    const double yBottom = view->transElevationToAcad(run.bottom);
    if (yTop == kRvGoNoValue || yBottom == kRvGoNoValue) continue;
    const RvRsDisplayHatchStyle* pattern =
        run.kind >= 0 && run.kind < kConsistencyKinds ? displayHatchStyle2dAt(run.kind) : nullptr;
    if (pattern != nullptr) {
      rvgocolumn::boxHatch(draw.worldDraw, view, *hatchComponent, left, yBottom, right, yTop,
                           {pattern->type(), pattern->hatchName(), pattern->angle(), pattern->scale()});
    }
    if (rvgocolumn::drawnComponent(*this, kConsistencyBorder, draw.worldDraw, view) != nullptr) {
      rvgocolumn::drawMarkedBox(draw, left, yBottom, right, yTop);
    }
  }
}
