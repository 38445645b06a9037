// The input point manager: cursor positions handed to a document's point filter and monitors.
#include <algorithm>

#include "acdocman.h"
#include "acedinpt.h"
#include "edInternal.h"
#include "girecord.h"

namespace {

std::vector<RvEdTooltip>& tooltipLog() {
  static std::vector<RvEdTooltip> log;
  return log;
}

AcGePoint3d& lastCursor() {
  static AcGePoint3d point;
  return point;
}

}  // namespace

AcEdInputPoint::AcEdInputPoint(AcApDocument* document, const AcGePoint3d& rawPoint, const AcGePoint3d& lastPoint,
                               const AcDbObjectIdArray& picked, AcGiViewportDraw* drawContext)
    : mDocument(document), mRawPoint(rawPoint), mLastPoint(lastPoint), mPicked(picked), mDrawContext(drawContext) {}

AcDbDatabase* AcEdInputPoint::database() const { return mDocument != nullptr ? mDocument->database() : nullptr; }

Acad::ErrorStatus AcEdInputPointManager::registerPointFilter(AcEdInputPointFilter* filter) {
  if (filter == nullptr) return Acad::eInvalidInput;
  mFilter = filter;
  return Acad::eOk;
}

Acad::ErrorStatus AcEdInputPointManager::revokePointFilter() {
  if (mFilter == nullptr) return Acad::eNotApplicable;
  mFilter = nullptr;
  return Acad::eOk;
}

Acad::ErrorStatus AcEdInputPointManager::addPointMonitor(AcEdInputPointMonitor* monitor) {
  if (monitor == nullptr) return Acad::eInvalidInput;
  if (std::find(mMonitors.begin(), mMonitors.end(), monitor) != mMonitors.end()) return Acad::eDuplicateKey;
  mMonitors.push_back(monitor);
  return Acad::eOk;
}

Acad::ErrorStatus AcEdInputPointManager::removePointMonitor(AcEdInputPointMonitor* monitor) {
  auto it = std::find(mMonitors.begin(), mMonitors.end(), monitor);
  if (it == mMonitors.end()) return Acad::eKeyNotFound;
  mMonitors.erase(it);
  return Acad::eOk;
}

Acad::ErrorStatus AcEdInputPointManager::turnOnForcedPick() {
  ++mForcedPick;
  return Acad::eOk;
}

Acad::ErrorStatus AcEdInputPointManager::turnOffForcedPick() {
  if (mForcedPick == 0) return Acad::eNotApplicable;
  --mForcedPick;
  return Acad::eOk;
}

AcGePoint3d AcEdInputPointManager::processCursor(AcApDocument* document, const AcGePoint3d& point,
                                                 const AcGePoint3d& lastPoint, std::u16string& tooltip) {
  AcDbObjectIdArray picked;
  if (mForcedPick > 0) {
    for (const AcDbObjectId& id : rved::entitiesAt(point, rved::pixelsToUnits(u"PICKBOX"))) picked.append(id);
    picked.reverse();  // the entity on top first
  }
  // What filters and monitors draw at the cursor is transient: it lives until the next position.
  RvGiDisplayList transient;
  RvGiRecordingOptions options;
  options.dragging = true;
  RvGiRecordingContext context(transient, options);
  AcGePoint3d computed = point;
  tooltip.clear();
  if (mFilter != nullptr) {
    AcEdInputPointFilterResult result;
    mFilter->processInputPoint(AcEdInputPoint(document, point, lastPoint, picked, context.viewportDraw()), result);
    if (result.hasNewPoint()) computed = result.newPoint();
    tooltip = result.newTooltipString();
  }
  const AcEdInputPoint input(document, computed, lastPoint, picked, context.viewportDraw());
  std::vector<AcEdInputPointMonitor*> monitors = mMonitors;  // a monitor may remove itself
  for (AcEdInputPointMonitor* monitor : monitors) {
    if (std::find(mMonitors.begin(), mMonitors.end(), monitor) == mMonitors.end()) continue;
    AcEdInputPointMonitorResult result;
    monitor->monitorInputPoint(input, result);
    const std::u16string extra = result.additionalTooltipString();
    if (extra.empty()) continue;
    if (!tooltip.empty()) tooltip += u"\n";
    tooltip += extra;
  }
  return computed;
}

namespace rved {

AcGePoint3d cursorMoved(const AcGePoint3d& ucsPoint) {
  const AcGePoint3d wcs = ucsToWcs(ucsPoint);
  AcApDocument* doc = acDocManagerPtr()->curDocument();
  if (doc == nullptr) return wcs;
  std::u16string tooltip;
  AcGePoint3d computed = doc->inputPointManager()->processCursor(doc, wcs, lastCursor(), tooltip);
  lastCursor() = computed;
  rved::appendToLog(tooltipLog(), RvEdTooltip{computed, tooltip});
  return computed;
}

}  // namespace rved

const std::vector<RvEdTooltip>& rvedTooltipLog() { return tooltipLog(); }
void rvedClearTooltipLog() { tooltipLog().clear(); }
