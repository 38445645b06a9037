// The scripted grip edit: the host's side of the grip-data protocol, step by step.
#include "rvgripedit.h"

#include "acedads.h"
#include "acgi.h"
#include "acutads.h"
#include "dbdim.h"
#include "dbmain.h"

namespace {

// Opens the entity for the length of a scope.
class RvGripEntityOpen {
public:
  RvGripEntityOpen(const AcDbObjectId& id, AcDb::OpenMode mode) { mStatus = acdbOpenObject(mEntity, id, mode); }
  ~RvGripEntityOpen() {
    if (mEntity != nullptr) mEntity->close();
  }
  RvGripEntityOpen(const RvGripEntityOpen&) = delete;
  RvGripEntityOpen& operator=(const RvGripEntityOpen&) = delete;
  Acad::ErrorStatus status() const { return mStatus; }
  AcDbEntity* get() const { return mEntity; }

private:
  AcDbEntity* mEntity = nullptr;
  Acad::ErrorStatus mStatus = Acad::eOk;
};

// The host's own grip: a filled square of the grip size about the point, in the grip colour.
void drawGripSquare(AcGiWorldDraw* worldDraw, const AcGePoint3d& at, double size, int drawType) {
  const double h = size / 2;
  const AcGePoint3d corners[4] = {at + AcGeVector3d(-h, -h, 0), at + AcGeVector3d(h, -h, 0), at + AcGeVector3d(h, h, 0),
                                  at + AcGeVector3d(-h, h, 0)};
  worldDraw->subEntityTraits().setColor(rvGripColorIndex(drawType));
  worldDraw->subEntityTraits().setFillType(kAcGiFillAlways);
  worldDraw->geometry().polygon(4, corners);
}

}  // namespace

Adesk::UInt16 rvGripColorIndex(int drawType) {
  const char16_t* name = u"GRIPCOLOR";
  Adesk::UInt16 fallback = 150;
  if (drawType == AcDbGripOperations::kHoverGrip) {
    name = u"GRIPHOVER";
    fallback = 11;
  } else if (drawType == AcDbGripOperations::kHotGrip || drawType == AcDbGripOperations::kDragImageGrip) {
    name = u"GRIPHOT";
    fallback = 12;
  }
  resbuf value{};
  if (acedGetVar(name, &value) != RTNORM) return fallback;
  if (value.restype == RTSTR) {
    acutDelString(value.resval.rstring);
    return fallback;
  }
  int index = -1;
  if (value.restype == RTSHORT) index = value.resval.rint;
  else if (value.restype == RTLONG) index = static_cast<int>(value.resval.rlong);
  return index >= 1 && index <= 255 ? static_cast<Adesk::UInt16>(index) : fallback;
}

RvGripEdit::RvGripEdit(const AcDbObjectId& entity, const RvGripEditOptions& options)
    : mEntity(entity), mOptions(options) {}

RvGripEdit::~RvGripEdit() { end(); }

Acad::ErrorStatus RvGripEdit::select() {
  end();
  const Acad::ErrorStatus es = collectGrips();
  if (es != Acad::eOk) return es;
  for (int i = 0; i < mGrips.length(); ++i) drawGrip(i, AcDbGripOperations::kWarmGrip, nullptr);
  return Acad::eOk;
}

Acad::ErrorStatus RvGripEdit::collectGrips() {
  RvGripEntityOpen entity(mEntity, AcDb::kForRead);
  if (entity.status() != Acad::eOk) return entity.status();
  call(RvGripEditCall::kGetGripPoints);
  Acad::ErrorStatus es =
      entity.get()->getGripPoints(mGrips, mOptions.viewUnitSize, mOptions.gripSize, mOptions.viewDirection, 0);
  mPointForm = es == Acad::eNotImplementedYet;
  if (mPointForm) {
    for (AcDbGripData* grip : mGrips) delete grip;
    mGrips.removeAll();
    AcGePoint3dArray points;
    AcDbIntArray osnapModes, geomIds;
    call(RvGripEditCall::kGetGripPointsByPoint);
    es = entity.get()->getGripPoints(points, osnapModes, geomIds);
    for (int i = 0; es == Acad::eOk && i < points.length(); ++i) mGrips.append(new AcDbGripData(points[i], nullptr));
  }
  if (es != Acad::eOk) {
    for (AcDbGripData* grip : mGrips) delete grip;
    mGrips.removeAll();
    return es;
  }
  call(RvGripEditCall::kGripStatus, -1, AcDb::kGripsDone);
  entity.get()->gripStatus(AcDb::kGripsDone);
  return Acad::eOk;
}

void RvGripEdit::drawGrip(int grip, AcDbGripOperations::DrawType type, AcGePoint3d* imagePoint) {
  AcDbGripData* data = mGrips[grip];
  RvGiRecordingContext context(mGripPicture);
  const double size = mOptions.gripSize * mOptions.viewUnitSize;
  bool drawn = false;
  if (data->worldDraw() != nullptr) {
    drawn = data->worldDraw()(data, context.worldDraw(), mEntity, type, imagePoint, size);
    call(RvGripEditCall::kWorldDraw, grip, type);
  }
  if (drawn) return;
  call(RvGripEditCall::kDefaultDraw, grip, type);
  drawGripSquare(context.worldDraw(), imagePoint != nullptr ? *imagePoint : data->gripPoint(), size, type);
}

Acad::ErrorStatus RvGripEdit::hover(int grip) {
  if (grip < 0 || grip >= mGrips.length()) return Acad::eInvalidIndex;
  dropDimensions();
  AcDbGripData* data = mGrips[grip];
  drawGrip(grip, AcDbGripOperations::kHoverGrip, nullptr);
  if (data->hoverFunc() != nullptr) call(RvGripEditCall::kHover, grip, data->hoverFunc()(data, mEntity, 0));
  mToolTip.clear();
  if (data->toolTipFunc() != nullptr) {
    const ACHAR* text = data->toolTipFunc()(data);
    call(RvGripEditCall::kToolTip, grip);
    if (text != nullptr) mToolTip = text;
  }
  collectDimensions(data->hoverDimensionFunc(), RvGripEditCall::kHoverDimension, grip);
  return Acad::eOk;
}

AcDbGripOperations::ReturnValue RvGripEdit::hot(int grip) {
  if (grip < 0 || grip >= mGrips.length()) return AcDbGripOperations::eFailure;
  dropDimensions();
  AcDbGripData* data = mGrips[grip];
  AcDbGripOperations::ReturnValue answer = AcDbGripOperations::eOk;
  if (data->hotGripFunc() != nullptr) {
    answer = data->hotGripFunc()(data, mEntity, 0);
    call(RvGripEditCall::kHotGrip, grip, answer);
  }
  if (answer == AcDbGripOperations::eGetNewGripPoints) {
    select();
    return answer;
  }
  if (answer == AcDbGripOperations::eGripHotToNormal || answer == AcDbGripOperations::eFailure) return answer;
  mHot = grip;
  mDragOffset = AcGeVector3d();
  if (data->gripOpStatFunc() != nullptr) {
    data->gripOpStatFunc()(data, mEntity, AcDbGripOperations::kGripStart);
    call(RvGripEditCall::kOpStatus, grip, AcDbGripOperations::kGripStart);
  }
  tellDrag(AcDb::kDragStart);
  drawGrip(grip, AcDbGripOperations::kHotGrip, nullptr);
  collectDimensions(data->hotGripDimensionFunc(), RvGripEditCall::kHotGripDimension, grip);
  return answer;
}

void RvGripEdit::collectDimensions(GripDimensionPtr callback, RvGripEditCall::Kind kind, int grip) {
  if (callback == nullptr) return;
  callback(mGrips[grip], mEntity, mOptions.dimensionScale, mDims);
  call(kind, grip, mDims.length());
}

void RvGripEdit::hotGripAppData(AcDbVoidPtrArray& appData, AcDbIntArray& indices) const {
  appData.append(mGrips[mHot]->appData());
  indices.append(mHot);
}

Acad::ErrorStatus RvGripEdit::drag(const AcGePoint3d& to) {
  if (mHot < 0) return Acad::eNotApplicable;
  AcDbEntity* copy = nullptr;
  {
    RvGripEntityOpen entity(mEntity, AcDb::kForRead);
    if (entity.status() != Acad::eOk) return entity.status();
    copy = AcDbEntity::cast(entity.get()->clone());
  }
  if (copy == nullptr) return Acad::eNotApplicable;
  std::unique_ptr<AcDbEntity> owned(copy);
  const AcGeVector3d offset = to - mGrips[mHot]->gripPoint();
  mDragOffset = offset;
  AcDbVoidPtrArray appData;
  AcDbIntArray indices;
  hotGripAppData(appData, indices);
  const Acad::ErrorStatus es = mPointForm ? copy->moveGripPointsAt(indices, offset)
                                          : copy->moveGripPointsAt(appData, offset, AcDbGripOperations::kDragging);
  call(mPointForm ? RvGripEditCall::kMoveGripPointsByIndex : RvGripEditCall::kMoveGripPoints, mHot,
       AcDbGripOperations::kDragging);
  mDragPicture.clear();
  RvGiRecordingContext context(mDragPicture);
  context.draw(copy);
  AcGePoint3d image = to;
  drawGrip(mHot, AcDbGripOperations::kDragImageGrip, &image);
  return es;
}

Acad::ErrorStatus RvGripEdit::moveEntity(const AcGeVector3d& offset, int flags) {
  RvGripEntityOpen entity(mEntity, AcDb::kForWrite);
  if (entity.status() != Acad::eOk) return entity.status();
  AcDbVoidPtrArray appData;
  AcDbIntArray indices;
  hotGripAppData(appData, indices);
  call(mPointForm ? RvGripEditCall::kMoveGripPointsByIndex : RvGripEditCall::kMoveGripPoints, mHot, flags);
  return mPointForm ? entity.get()->moveGripPointsAt(indices, offset)
                    : entity.get()->moveGripPointsAt(appData, offset, flags);
}

Acad::ErrorStatus RvGripEdit::release(const AcGePoint3d& to) {
  if (mHot < 0) return Acad::eNotApplicable;
  // As the host does, the entity hears that the drag ended before its last move.
  tellDrag(AcDb::kDragEnd);
  return endHot(moveEntity(to - mGrips[mHot]->gripPoint(), 0), false);
}

Acad::ErrorStatus RvGripEdit::endHot(Acad::ErrorStatus moved, bool tellEnd) {
  AcDbGripData* data = mGrips[mHot];
  if (data->gripOpStatFunc() != nullptr) {
    data->gripOpStatFunc()(data, mEntity, AcDbGripOperations::kGripEnd);
    call(RvGripEditCall::kOpStatus, mHot, AcDbGripOperations::kGripEnd);
  }
  if (tellEnd) tellDrag(AcDb::kDragEnd);
  mHot = -1;
  mDragOffset = AcGeVector3d();
  mDragPicture.clear();
  const Acad::ErrorStatus again = select();
  return moved != Acad::eOk ? moved : again;
}

Acad::ErrorStatus RvGripEdit::typeValue(double value) {
  if (mHot < 0) return Acad::eNotApplicable;
  AcDbDimData* focal = nullptr;
  for (AcDbDimData* data : mDims)
    if (data->isDimFocal() && data->isDimEditable() && data->dimSetFunc() != nullptr) focal = data;
  if (focal == nullptr) return Acad::eNotApplicable;
  {
    RvGripEntityOpen entity(mEntity, AcDb::kForWrite);
    if (entity.status() != Acad::eOk) return entity.status();
    // The callback applies the value to the entity itself; the offset it answers only places the hot
    // grip, so the entity is not moved by it again.
    focal->dimSetFunc()(focal, entity.get(), value, mDragOffset);
    call(RvGripEditCall::kSetDimValue, mHot);
  }
  return endHot(Acad::eOk, true);
}

AcDbGripOperations::ReturnValue RvGripEdit::rightClick() {
  if (mHot < 0) return AcDbGripOperations::eFailure;
  mMenuName.clear();
  mMenuItemFunc = nullptr;
  AcDbGripData* data = mGrips[mHot];
  if (data->rtClk() == nullptr) return AcDbGripOperations::eOk;
  AcDbGripDataPtrArray hot;
  hot.append(data);
  const ACHAR* name = nullptr;
  ContextMenuItemIndexPtr itemFunc = nullptr;
  const AcDbGripOperations::ReturnValue answer = data->rtClk()(hot, mEntity, name, itemFunc);
  call(RvGripEditCall::kRightClick, mHot, answer);
  if (name != nullptr) mMenuName = name;
  mMenuItemFunc = itemFunc;
  return answer;
}

bool RvGripEdit::pickMenuItem(unsigned int itemIndex) {
  if (mMenuItemFunc == nullptr) return false;
  mMenuItemFunc(itemIndex);
  call(RvGripEditCall::kMenuItem, mHot, static_cast<int>(itemIndex));
  return true;
}

void RvGripEdit::cancel() {
  if (mHot < 0) return;
  AcDbGripData* data = mGrips[mHot];
  if (data->gripOpStatFunc() != nullptr) {
    data->gripOpStatFunc()(data, mEntity, AcDbGripOperations::kGripAbort);
    call(RvGripEditCall::kOpStatus, mHot, AcDbGripOperations::kGripAbort);
  }
  tellDrag(AcDb::kDragAbort);
  mDragOffset = AcGeVector3d();
  dropDimensions();
  drawGrip(mHot, AcDbGripOperations::kWarmGrip, nullptr);
  mHot = -1;
  mDragPicture.clear();
}

void RvGripEdit::dropDimensions() {
  if (mDims.isEmpty()) return;
  {
    RvGripEntityOpen entity(mEntity, AcDb::kForRead);
    call(RvGripEditCall::kGripStatus, -1, AcDb::kDimDataToBeDeleted);
    if (entity.status() == Acad::eOk) entity.get()->gripStatus(AcDb::kDimDataToBeDeleted);
  }
  for (AcDbDimData* data : mDims) {
    AcDbDimension* dimension = data->dimension();
    if (dimension != nullptr && dimension->objectId().isNull()) delete dimension;
    delete data;
  }
  mDims.removeAll();
}

void RvGripEdit::tellDrag(AcDb::DragStat status) {
  RvGripEntityOpen entity(mEntity, AcDb::kForRead);
  call(RvGripEditCall::kDragStatus, mHot, status);
  if (entity.status() == Acad::eOk) entity.get()->dragStatus(status);
}

void RvGripEdit::dropGrips() {
  if (mGrips.isEmpty()) return;
  {
    RvGripEntityOpen entity(mEntity, AcDb::kForRead);
    call(RvGripEditCall::kGripStatus, -1, AcDb::kGripsToBeDeleted);
    if (entity.status() == Acad::eOk) entity.get()->gripStatus(AcDb::kGripsToBeDeleted);
  }
  for (AcDbGripData* grip : mGrips) delete grip;
  mGrips.removeAll();
}

void RvGripEdit::end() {
  if (mHot >= 0) cancel();
  dropDimensions();
  dropGrips();
  mToolTip.clear();
}
