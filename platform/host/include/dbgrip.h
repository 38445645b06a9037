#pragma once
// Grips with their own behaviour: an entity hands the host one AcDbGripData per grip, each with its
// point, the entity's own application data and the callbacks the host calls while the user works
// with the grip (drawing, tooltip, hover and hot-grip dimensions, hot grip, status).
//
// Ownership: the host deletes the AcDbGripData objects after it has told the entity that the grips are
// to be deleted (AcDbEntity::gripStatus with AcDb::kGripsToBeDeleted); the entity frees its own
// application data then. The AcDbDimData objects that the dimension callbacks add are the host's.
#include "AdAChar.h"
#include "acarray.h"
#include "adesk.h"
#include "dbid.h"
#include "gepnt3d.h"

class AcDbDimData;
class AcDbGripData;
class AcGiViewportDraw;
class AcGiWorldDraw;
class AcRxClass;

namespace AcDbGripOperations {
// What a hot-grip or hover callback asks of the host.
enum ReturnValue { eOk = 0, eFailure = 1, eNoRedrawGrip = 2, eGripHotToNormal = 3, eGetNewGripPoints = 4 };
// How a grip is to be drawn: unselected, under the cursor, selected, at the dragged image.
enum DrawType { kWarmGrip = 0, kHoverGrip = 1, kHotGrip = 2, kDragImageGrip = 3 };
// Progress of a grip operation, reported through the status callback.
enum GripStatus {
  kGripStart = 0,
  kGripEnd = 1,
  kGripAbort = 2,
  kStretch = 3,
  kMove = 4,
  kRotate = 5,
  kScale = 6,
  kMirror = 7,
  kDimFocusChanged = 8,
  kPopUpMenu = 9
};
// Bits of the grip-data form of getGripPoints.
enum GetGripPointsFlags { kGripPointsOnly = 1, kCyclableGripsOnly = 2, kDynamicDimMode = 4 };
// Bits of the grip-data form of moveGripPointsAt.
enum MoveGripPointsFlags { kOsnapped = 1, kPolar = 2, kOtrack = 4, kZdir = 8, kKeyboard = 16, kDragging = 32 };
// Bits of AcDbGripData::bitFlags.
enum GripDataFlags {
  kSkipWhenShared = 0x1,
  kDisableRubberBandLine = 0x2,
  kDisableModeKeywords = 0x4,
  kDrawAtDragImageGripPoint = 0x8,
  kTriggerGrip = 0x10,
  kTurnOnForcedPick = 0x20,
  kMapGripHotToRtClk = 0x40,
  kGripIsPerViewport = 0x100,
  kGripIsDisabled = 0x400
};
}  // namespace AcDbGripOperations

typedef AcArray<AcDbGripData*> AcDbGripDataPtrArray;
typedef AcArray<AcDbDimData*> AcDbDimDataPtrArray;

// Draws the grip; false lets the host draw its own square.
typedef bool (*GripWorldDrawPtr)(AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entityId,
                                 AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize);
typedef void (*GripViewportDrawPtr)(AcDbGripData* grip, AcGiViewportDraw* viewportDraw, const AcDbObjectId& entityId,
                                    AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, int gripSize);
typedef AcDbGripOperations::ReturnValue (*GripOperationPtr)(AcDbGripData* grip, const AcDbObjectId& entityId,
                                                            int contextFlags);
typedef void (*GripOpStatusPtr)(AcDbGripData* grip, const AcDbObjectId& entityId,
                                AcDbGripOperations::GripStatus status);
typedef const ACHAR* (*GripToolTipPtr)(AcDbGripData* grip);
typedef void (*GripDimensionPtr)(AcDbGripData* grip, const AcDbObjectId& entityId, double dimScale,
                                 AcDbDimDataPtrArray& dimData);
// Told which item of the menu a right-click handler named was picked.
typedef void (*ContextMenuItemIndexPtr)(unsigned int itemIndex);
// A right click while grips are hot: the handler may name a menu of its own and the callback that is
// told the picked item; eOk without a name lets the host show its own menu.
typedef AcDbGripOperations::ReturnValue (*GripRtClkHandler)(AcDbGripDataPtrArray& hotGrips,
                                                            const AcDbObjectId& entityId, const ACHAR*& menuName,
                                                            ContextMenuItemIndexPtr& itemIndexFunc);

class AcDbGripData {
public:
  AcDbGripData() = default;
  AcDbGripData(const AcGePoint3d& point, void* appData, GripOperationPtr hotGrip = nullptr,
               GripOperationPtr hoverGrip = nullptr, GripWorldDrawPtr worldDraw = nullptr,
               GripViewportDrawPtr viewportDraw = nullptr, GripOpStatusPtr opStatus = nullptr,
               GripToolTipPtr toolTip = nullptr, GripDimensionPtr hoverDimension = nullptr,
               GripDimensionPtr hotGripDimension = nullptr, unsigned int bitFlags = 0,
               const AcGePoint3d* alternateBasePoint = nullptr);

  const AcGePoint3d& gripPoint() const { return mPoint; }
  void setGripPoint(const AcGePoint3d& point) { mPoint = point; }
  void* appData() const { return mAppData; }
  void setAppData(void* appData) { mAppData = appData; }
  AcRxClass* appDataAcRxClass() const { return mAppDataClass; }
  void setAppDataAcRxClass(AcRxClass* appDataClass) { mAppDataClass = appDataClass; }

  GripOperationPtr hotGripFunc() const { return mHotGrip; }
  void setHotGripFunc(GripOperationPtr f) { mHotGrip = f; }
  GripOperationPtr hoverFunc() const { return mHover; }
  void setHoverFunc(GripOperationPtr f) { mHover = f; }
  GripWorldDrawPtr worldDraw() const { return mWorldDraw; }
  void setWorldDraw(GripWorldDrawPtr f) { mWorldDraw = f; }
  GripViewportDrawPtr viewportDraw() const { return mViewportDraw; }
  void setViewportDraw(GripViewportDrawPtr f) { mViewportDraw = f; }
  GripOpStatusPtr gripOpStatFunc() const { return mOpStatus; }
  void setGripOpStatFunc(GripOpStatusPtr f) { mOpStatus = f; }
  GripToolTipPtr toolTipFunc() const { return mToolTip; }
  void setToolTipFunc(GripToolTipPtr f) { mToolTip = f; }
  GripDimensionPtr hoverDimensionFunc() const { return mHoverDimension; }
  void setHoverDimensionFunc(GripDimensionPtr f) { mHoverDimension = f; }
  GripDimensionPtr hotGripDimensionFunc() const { return mHotGripDimension; }
  void setHotGripDimensionFunc(GripDimensionPtr f) { mHotGripDimension = f; }
  GripRtClkHandler rtClk() const { return mRtClk; }
  void setRtClk(GripRtClkHandler f) { mRtClk = f; }

  // The point the rubber band starts from instead of the grip point; null when there is none.
  AcGePoint3d* alternateBasePoint() const {
    return mHasAlternateBase ? const_cast<AcGePoint3d*>(&mAlternateBase) : nullptr;
  }
  void setAlternateBasePoint(const AcGePoint3d* point);

  unsigned int bitFlags() const { return mFlags; }
  void setBitFlags(unsigned int flags) { mFlags = flags; }
  bool skipWhenShared() const { return flag(AcDbGripOperations::kSkipWhenShared); }
  void setSkipWhenShared(bool on) { setFlag(AcDbGripOperations::kSkipWhenShared, on); }
  bool isRubberBandLineDisabled() const { return flag(AcDbGripOperations::kDisableRubberBandLine); }
  void disableRubberBandLine(bool on) { setFlag(AcDbGripOperations::kDisableRubberBandLine, on); }
  bool areModeKeywordsDisabled() const { return flag(AcDbGripOperations::kDisableModeKeywords); }
  void disableModeKeywords(bool on) { setFlag(AcDbGripOperations::kDisableModeKeywords, on); }
  bool drawAtDragImageGripPoint() const { return flag(AcDbGripOperations::kDrawAtDragImageGripPoint); }
  void setDrawAtDragImageGripPoint(bool on) { setFlag(AcDbGripOperations::kDrawAtDragImageGripPoint, on); }
  bool triggerGrip() const { return flag(AcDbGripOperations::kTriggerGrip); }
  void setTriggerGrip(bool on) { setFlag(AcDbGripOperations::kTriggerGrip, on); }
  bool gripIsDisabled() const { return flag(AcDbGripOperations::kGripIsDisabled); }
  void disableGrip(bool on) { setFlag(AcDbGripOperations::kGripIsDisabled, on); }

private:
  bool flag(unsigned int bit) const { return (mFlags & bit) != 0; }
  void setFlag(unsigned int bit, bool on) { mFlags = on ? (mFlags | bit) : (mFlags & ~bit); }

  AcGePoint3d mPoint;
  void* mAppData = nullptr;
  AcRxClass* mAppDataClass = nullptr;
  GripOperationPtr mHotGrip = nullptr;
  GripOperationPtr mHover = nullptr;
  GripWorldDrawPtr mWorldDraw = nullptr;
  GripViewportDrawPtr mViewportDraw = nullptr;
  GripOpStatusPtr mOpStatus = nullptr;
  GripToolTipPtr mToolTip = nullptr;
  GripDimensionPtr mHoverDimension = nullptr;
  GripDimensionPtr mHotGripDimension = nullptr;
  GripRtClkHandler mRtClk = nullptr;
  unsigned int mFlags = 0;
  bool mHasAlternateBase = false;
  AcGePoint3d mAlternateBase;
};
