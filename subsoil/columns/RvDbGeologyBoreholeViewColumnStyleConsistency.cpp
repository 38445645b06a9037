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
#include "RvStObjectCopies.h"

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

RvDbGeologyBoreholeViewColumnStyleConsistency::RvDbGeologyBoreholeViewColumnStyleConsistency(
    const RvDbGeologyBoreholeViewColumnStyleConsistency& other)
    : RvDbGeologyBoreholeViewColumnStyle(other) {}

RvDbGeologyBoreholeViewColumnStyleConsistency::~RvDbGeologyBoreholeViewColumnStyleConsistency() = default;

RvDbGeologyBoreholeViewColumnStyleConsistency& RvDbGeologyBoreholeViewColumnStyleConsistency::operator=(
    const RvDbGeologyBoreholeViewColumnStyleConsistency& other) {
  RvDbGeologyBoreholeViewColumnStyle::operator=(other);
  return *this;
}

AcRxObject* RvDbGeologyBoreholeViewColumnStyleConsistency::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbGeologyBoreholeViewColumnStyleConsistency::copyFrom(const AcRxObject* other) {
  return rvstCopyFromOf(*this, other);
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

int RvDbGeologyBoreholeViewColumnStyleConsistency::drawColumn(AcGiWorldDraw* worldDraw, RvDbGeologyBoreholeView* view,
                                                              RvDbGeologyBorehole* borehole,
                                                              RvRsGeologyBoreholeViewColumn* column, int& marker,
                                                              AcArray<AcGePoint2d>& starts,
                                                              AcArray<AcGePoint2d>& ends) const {
  assertReadEnabled();
  if (!isView2D(worldDraw)) return 0;
  RvRsDisplayStyle* hatchComponent = displayHatch();
  if (borehole->elementCount() == 0 || hatchComponent == nullptr || !hatchComponent->visibleForDraw(view)) return 1;
  const AcGeBoundBlock2d box = column->acadBound();
  const double left = box.minPoint().x, right = box.maxPoint().x;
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
  if (runs.empty()) return 1;
  runs.back().bottom = bottom;
  for (const ConsistencyRun& run : runs) {
    const double yTop = view->transElevationToAcad(run.top);
    const double yBottom = view->transElevationToAcad(run.bottom);
    if (yTop == kRvGoNoValue || yBottom == kRvGoNoValue) continue;
    const RvRsDisplayHatchStyle* pattern =
        run.kind >= 0 && run.kind < kConsistencyKinds ? displayHatchStyle2dAt(run.kind) : nullptr;
    if (pattern != nullptr) {
      rvgocolumn::boxHatch(worldDraw, view, *hatchComponent, left, yBottom, right, yTop,
                           {pattern->type(), pattern->hatchName(), pattern->angle(), pattern->scale()});
    }
    if (rvgocolumn::drawnComponent(*this, kConsistencyBorder, worldDraw, view) != nullptr) {
      rvgocolumn::drawMarkedBox(worldDraw, left, yBottom, right, yTop, marker, starts, ends);
    }
  }
  return 1;
}

Acad::ErrorStatus RvDbGeologyBoreholeViewColumnStyleConsistency::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbGeologyBoreholeViewColumnStyle::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGeologyBoreholeViewColumnStyleConsistency::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  ColumnFiledState kept = columnFiledState();
  Acad::ErrorStatus es = RvDbGeologyBoreholeViewColumnStyle::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  es = rvgofile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk) {
    restoreColumnFiledState(std::move(kept));
    return es;
  }
  return filer->filerStatus();
}
