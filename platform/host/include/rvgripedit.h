#pragma once
// A grip edit as the host runs it when the user works with the grips of one selected entity, driven
// step by step (by tests and the runner) instead of by the mouse. Each step calls the entity and the
// grips' callbacks in the host's order and keeps a log of the calls.
//
//   select   getGripPoints (grip-data form; the point form when the entity has none), gripStatus
//            (kGripsDone), then each grip drawn warm (its world-draw callback, else the host's square)
//   hover    the grip drawn kHoverGrip, its hover callback, its tooltip, its hover-dimension callback
//   hot      the hover dimensions dropped; the hot-grip callback: eGetNewGripPoints makes the host drop
//            the grips (gripStatus kGripsToBeDeleted) and ask for new ones; eGripHotToNormal or
//            eFailure leave the grip warm; otherwise the grip is hot: status callback kGripStart, drawn
//            kHotGrip, its hot-grip-dimension callback; the entity is told the drag starts (dragStatus
//            kDragStart)
//   drag     a copy of the entity moved by the offset from the grip (moveGripPointsAt with kDragging),
//            drawn into the drag picture and dropped; the hot grip drawn kDragImageGrip at the image point
//   release  the entity told the drag ended (kDragEnd), then opened for write and moved
// (moveGripPointsAt, flags 0) and closed; status callback kGripEnd; the dimensions dropped (gripStatus
// kDimDataToBeDeleted); the grips            dropped (kGripsToBeDeleted) and new ones asked for, as the entity stays
// selected   type     a value typed into the focal dimension: its set-value callback on the entity opened for
// write, given the offset of the last drag (none: zero); the callback applies the value to the            entity
// itself, so the host ends the grip operation as release does without moving the            entity again by the offset
// the callback answers   right    a right click on the hot grip: its right-click handler, which may name a menu of its
// own            with the callback told the item picked from it (pickMenuItem)   cancel   status callback kGripAbort,
// the entity told the drag was given up (kDragAbort), the            dimensions dropped, the grip warm again   end
// the grips dropped (also when the edit is destroyed) The host owns the grip data and the dimension data with their
// dimensions and deletes them when it drops them, after telling the entity.
#include <memory>
#include <string>
#include <vector>

#include "acadstrc.h"
#include "dbdimdata.h"
#include "dbgrip.h"
#include "dbid.h"
#include "dbintar.h"
#include "dbptrar.h"
#include "gevec3d.h"
#include "girecord.h"

// The colour index the host draws a grip in by its draw type (AcDbGripOperations::DrawType): GRIPCOLOR
// for a warm grip, GRIPHOVER under the cursor, GRIPHOT for a hot grip and its drag image, as the system
// variables hold them, or the host's defaults 150, 11 and 12 when a variable cannot be read.
Adesk::UInt16 rvGripColorIndex(int drawType);

struct RvGripEditCall {
  enum Kind {
    kGetGripPoints,
    kGetGripPointsByPoint,
    kGripStatus,
    kWorldDraw,
    kDefaultDraw,
    kHover,
    kToolTip,
    kHoverDimension,
    kHotGrip,
    kOpStatus,
    kHotGripDimension,
    kMoveGripPoints,
    kMoveGripPointsByIndex,
    kSetDimValue,
    kDragStatus,
    kRightClick,
    kMenuItem
  };
  Kind kind;
  int grip = -1;  // index of the grip in grips(); -1 for the entity's own calls
  int value = 0;  // the draw type, the status, the moved flags or the callback's answer
};

struct RvGripEditOptions {
  double viewUnitSize = 1.0;  // drawing units per pixel
  int gripSize = 5;           // pixels
  AcGeVector3d viewDirection = AcGeVector3d(0, 0, 1);
  double dimensionScale = 1.0;
};

class RvGripEdit {
public:
  explicit RvGripEdit(const AcDbObjectId& entity, const RvGripEditOptions& options = {});
  ~RvGripEdit();
  RvGripEdit(const RvGripEdit&) = delete;
  RvGripEdit& operator=(const RvGripEdit&) = delete;

  // The selection: the entity's grips, drawn warm into `grips picture`. Fails with the open status or
  // the status of getGripPoints.
  Acad::ErrorStatus select();
  Acad::ErrorStatus hover(int grip);
  // The answer of the hot-grip callback (eOk without one); eFailure for a grip index outside grips().
  AcDbGripOperations::ReturnValue hot(int grip);
  Acad::ErrorStatus drag(const AcGePoint3d& to);
  Acad::ErrorStatus release(const AcGePoint3d& to);
  // eNotApplicable when no grip is hot or no focal editable dimension is shown.
  Acad::ErrorStatus typeValue(double value);
  // The answer of the hot grip's right-click handler (eOk without one); eFailure when no grip is hot.
  AcDbGripOperations::ReturnValue rightClick();
  // The menu the last right click named; empty when the host's own menu shows.
  const std::u16string& menuName() const { return mMenuName; }
  // Tells the handler's callback the item picked; false when the last right click gave no callback.
  bool pickMenuItem(unsigned int itemIndex);
  void cancel();
  void end();

  const AcDbGripDataPtrArray& grips() const { return mGrips; }
  int hotGrip() const { return mHot; }
  // The dimensions shown now (hover or hot).
  const AcDbDimDataPtrArray& dimensions() const { return mDims; }
  // The tooltip of the last hover.
  const std::u16string& toolTip() const { return mToolTip; }
  const std::vector<RvGripEditCall>& log() const { return mLog; }
  void clearLog() { mLog.clear(); }
  // The grips as drawn (warm, hover, hot), and the entity's picture at the last drag.
  RvGiDisplayList& gripsPicture() { return mGripPicture; }
  RvGiDisplayList& dragPicture() { return mDragPicture; }

private:
  void call(RvGripEditCall::Kind kind, int grip = -1, int value = 0) { mLog.push_back({kind, grip, value}); }
  Acad::ErrorStatus collectGrips();
  void drawGrip(int grip, AcDbGripOperations::DrawType type, AcGePoint3d* imagePoint);
  void collectDimensions(GripDimensionPtr callback, RvGripEditCall::Kind kind, int grip);
  void dropDimensions();
  void dropGrips();
  void tellDrag(AcDb::DragStat status);
  Acad::ErrorStatus moveEntity(const AcGeVector3d& offset, int flags);
  // Ends the hot grip's operation (status callback, the drag end unless told already) and selects
  // again; `moved` is the status of the entity's move, returned when it failed.
  Acad::ErrorStatus endHot(Acad::ErrorStatus moved, bool tellEnd);
  void hotGripAppData(AcDbVoidPtrArray& appData, AcDbIntArray& indices) const;

  AcDbObjectId mEntity;
  RvGripEditOptions mOptions;
  AcDbGripDataPtrArray mGrips;
  bool mPointForm = false;  // the grips stand for the point form's indices
  int mHot = -1;
  AcGeVector3d mDragOffset;  // of the hot grip's last drag
  AcDbDimDataPtrArray mDims;
  std::u16string mToolTip;
  std::u16string mMenuName;
  ContextMenuItemIndexPtr mMenuItemFunc = nullptr;
  std::vector<RvGripEditCall> mLog;
  RvGiDisplayList mGripPicture;
  RvGiDisplayList mDragPicture;
};
