#pragma once
// The input point manager of a document: while a prompt or a jig waits for a point, every cursor
// position goes first to the registered point filter (which may replace the point and the tooltip) and
// then to every point monitor (which may add to the tooltip). With forced picking on, the host lists
// the entities under the cursor (within PICKBOX pixels) in the input point.
#include <memory>
#include <string>
#include <vector>

#include "acadstrc.h"
#include "dbidar.h"
#include "gepnt3d.h"
#include "gevec3d.h"

class AcApDocument;
class AcDbDatabase;
class AcGiViewportDraw;

// What the host knows of one cursor position.
class AcEdInputPoint {
public:
  AcEdInputPoint(AcApDocument* document, const AcGePoint3d& rawPoint, const AcGePoint3d& lastPoint,
                 const AcDbObjectIdArray& picked, AcGiViewportDraw* drawContext);
  AcDbDatabase* database() const;
  AcApDocument* document() const { return mDocument; }
  bool pointComputed() const { return true; }
  const AcGePoint3d& lastPoint() const { return mLastPoint; }
  const AcGePoint3d& rawPoint() const { return mRawPoint; }
  const AcGePoint3d& grippedPoint() const { return mRawPoint; }
  const AcGePoint3d& cartesianSnappedPoint() const { return mRawPoint; }
  const AcGePoint3d& osnappedPoint() const { return mRawPoint; }
  // The point the host settled on (WCS): the raw point, as the stand-in has no snapping.
  const AcGePoint3d& computedPoint() const { return mRawPoint; }
  int osnapMask() const { return 0; }
  const AcDbObjectIdArray& pickedEntities() const { return mPicked; }
  const AcDbObjectIdArray& keyPointEntities() const { return mKeyPoints; }
  int gsSelectionMark() const { return 0; }
  const ACHAR* tooltipString() const { return nullptr; }
  AcGiViewportDraw* drawContext() const { return mDrawContext; }

private:
  AcApDocument* mDocument;
  AcGePoint3d mRawPoint, mLastPoint;
  AcDbObjectIdArray mPicked, mKeyPoints;
  AcGiViewportDraw* mDrawContext;
};

class AcEdInputPointFilterResult {
public:
  void setNewPoint(const AcGePoint3d& point) {
    mNewPoint = point;
    mHasNewPoint = true;
  }
  const AcGePoint3d& newPoint() const { return mNewPoint; }
  bool hasNewPoint() const { return mHasNewPoint; }
  void setNewTooltipString(const ACHAR* text) { mTooltip = text == nullptr ? u"" : text; }
  const ACHAR* newTooltipString() const { return mTooltip.c_str(); }
  void setDisplayOsnapGlyph(bool display) { mDisplayGlyph = display; }
  bool displayOsnapGlyph() const { return mDisplayGlyph; }
  void setRetry(bool retry) { mRetry = retry; }
  bool retry() const { return mRetry; }

private:
  AcGePoint3d mNewPoint;
  bool mHasNewPoint = false;
  std::u16string mTooltip;
  bool mDisplayGlyph = false;
  bool mRetry = false;
};

class AcEdInputPointMonitorResult {
public:
  void setAdditionalTooltipString(const ACHAR* text) { mTooltip = text == nullptr ? u"" : text; }
  const ACHAR* additionalTooltipString() const { return mTooltip.c_str(); }
  void setAppendToTooltipStr(bool append) { mAppend = append; }
  bool appendToTooltipStr() const { return mAppend; }

private:
  std::u16string mTooltip;
  bool mAppend = true;
};

class AcEdInputPointFilter {
public:
  virtual ~AcEdInputPointFilter() = default;
  virtual Acad::ErrorStatus processInputPoint(const AcEdInputPoint& input, AcEdInputPointFilterResult& output) {
    return Acad::eOk;
  }
  virtual AcEdInputPointFilter* revokeInputFilter(AcEdInputPointFilter* to) { return to; }
};

class AcEdInputPointMonitor {
public:
  virtual ~AcEdInputPointMonitor() = default;
  virtual Acad::ErrorStatus monitorInputPoint(const AcEdInputPoint& input, AcEdInputPointMonitorResult& output) {
    return Acad::eOk;
  }
  virtual bool excludeFromOsnapCalculation(const AcArray<AcDbObjectId>& nestedEntity, Adesk::GsMarker gsSelectionMark) {
    return false;
  }
};

// One per document (AcApDocument::inputPointManager). Filters and monitors are not owned.
class AcEdInputPointManager {
public:
  // One filter at a time: registering replaces the filter before it. eInvalidInput for null.
  Acad::ErrorStatus registerPointFilter(AcEdInputPointFilter* filter);
  // eNotApplicable when no filter is registered.
  Acad::ErrorStatus revokePointFilter();
  AcEdInputPointFilter* currentPointFilter() const { return mFilter; }
  // A monitor is added once (eDuplicateKey the second time); removing an unknown one is eKeyNotFound.
  Acad::ErrorStatus addPointMonitor(AcEdInputPointMonitor* monitor);
  Acad::ErrorStatus removePointMonitor(AcEdInputPointMonitor* monitor);
  int monitorCount() const { return static_cast<int>(mMonitors.size()); }
  // Forced picking is a counter: on while above zero. Turning it off at zero is eNotApplicable.
  Acad::ErrorStatus turnOnForcedPick();
  Acad::ErrorStatus turnOffForcedPick();
  int forcedPickCount() const { return mForcedPick; }
  Acad::ErrorStatus turnOnSubentityWindowSelection() { return Acad::eOk; }
  Acad::ErrorStatus turnOffSubentityWindowSelection() { return Acad::eOk; }
  Acad::ErrorStatus disableSystemCursorGraphics() { return Acad::eOk; }
  Acad::ErrorStatus enableSystemCursorGraphics() { return Acad::eOk; }

  // The host's side: hands one cursor position (WCS) to the filter and the monitors and returns the
  // point they settled on with the tooltip they gave (the filter's text, then the monitors' texts).
  AcGePoint3d processCursor(AcApDocument* document, const AcGePoint3d& point, const AcGePoint3d& lastPoint,
                            std::u16string& tooltip);

private:
  AcEdInputPointFilter* mFilter = nullptr;
  std::vector<AcEdInputPointMonitor*> mMonitors;
  int mForcedPick = 0;
};
