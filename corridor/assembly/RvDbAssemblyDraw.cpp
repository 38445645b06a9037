// The assembly as a graphical entity: its plan drawing through its assembly style, the anchors of its
// title, grips of the base point and the offsets, object snaps, extents, transformation and erasing.
#include <memory>

#include "RvCrAssemblyRedSections.h"
#include "RvCrObjectManager.h"
#include "RvDbAssembly.h"
#include "RvDbCorridorAssemblyStyle.h"
#include "RvDbTreeNode.h"
#include "acgi.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "gemat3d.h"
#include "rvcrExports.h"
#include "rvdbEntities.h"
#include "rvobServices.h"

namespace {

// Half the side of the square the assembly's extents are, around its base point.
constexpr double kAsmExtentsHalfSide = 5.0;

AcGePoint3d asmAt3d(const AcGePoint2d& point) { return AcGePoint3d(point.x, point.y, 0.0); }

}  // namespace

Acad::ErrorStatus RvDbAssembly::subGetClassID(CLSID* classId) const {
  if (classId == nullptr) return Acad::eInvalidInput;
  // {D97DABDA-A412-4C54-A754-79BC703465BF}
  *classId = CLSID{0xD97DABDA, 0xA412, 0x4C54, {0xA7, 0x54, 0x79, 0xBC, 0x70, 0x34, 0x65, 0xBF}};
  return Acad::eOk;
}

Adesk::Boolean RvDbAssembly::subWorldDraw(AcGiWorldDraw* draw) {
  assertReadEnabled();
  if (draw == nullptr || !rvutIsPlanView(draw)) return true;
  if (mRecalculate != 0 && !draw->isDragging()) {
    recalcAllSubassemblies(0);
    mRecalculate = 0;
  }
  AcDbObjectPointer<RvDbCorridorAssemblyStyle> style(styleId(), AcDb::kForRead);
  if (style.openStatus() != Acad::eOk) return true;
  style->drawBasePoint(draw, this, mPosition);
  for (int i = 1; i < mOffsets.length(); ++i)
    style->drawOffsetPoint(draw, this, mPosition + mOffsets[i]->offsetElevation().asVector());
  return true;
}

void RvDbAssembly::subViewportDraw(AcGiViewportDraw*) { assertReadEnabled(); }

AcGePoint2d RvDbAssembly::acadLocationPoint(RvSt::AnchorLocationType type) const {
  assertReadEnabled();
  AcDbExtents box;
  box.addPoint(asmAt3d(mPosition));
  AcDbObjectIdArray ids;
  getAllSubassemblies(ids);
  for (const AcDbObjectId& id : ids) {
    AcDbObjectPointer<RvDbSubassembly> subassembly(id, AcDb::kForRead);
    if (subassembly.openStatus() != Acad::eOk) continue;
    AcDbExtents extents;
    if (subassembly->getGeomExtents(extents) != Acad::eOk || extents.isEmpty()) continue;
    box.addPoint(extents.minPoint());
    box.addPoint(extents.maxPoint());
  }
  const double xmin = box.minPoint().x, ymin = box.minPoint().y;
  const double xmax = box.maxPoint().x, ymax = box.maxPoint().y;
  const double xmid = (xmin + xmax) / 2.0, ymid = (ymin + ymax) / 2.0, x0 = mPosition.x;
  switch (static_cast<int>(type)) {
    case 0: return AcGePoint2d(x0, ymax);
    case 1: return AcGePoint2d(x0, ymid);
    case 2: return AcGePoint2d(x0, ymin);
    case 3: return AcGePoint2d(xmin, ymax);
    case 4: return AcGePoint2d(xmid, ymax);
    case 5: return AcGePoint2d(xmax, ymax);
    case 6: return AcGePoint2d(xmin, ymid);
    case 7: return AcGePoint2d(xmid, ymid);
    case 8: return AcGePoint2d(xmax, ymid);
    case 9: return AcGePoint2d(xmin, ymin);
    case 10: return AcGePoint2d(xmid, ymin);
    case 11: return AcGePoint2d(xmax, ymin);
    default: return AcGePoint2d::kOrigin;
  }
}

AcDbGripData* RvDbAssembly::grip_create(const AcGePoint3d& point, GripAppData* record) const {
  auto* grip = new AcDbGripData(point, record);
  grip->setWorldDraw(grip_worldDraw);
  grip->setViewportDraw(grip_viewportDraw);
  mGripRecords.append(std::unique_ptr<GripAppData>(record));
  return grip;
}

Acad::ErrorStatus RvDbAssembly::subGetGripPoints(AcDbGripDataPtrArray& grips, double, int, const AcGeVector3d&,
                                                 int) const {
  assertReadEnabled();
  grips.append(grip_create(asmAt3d(mPosition), new GripAppData{kGripBasePoint, 0}));
  for (int i = 1; i < mOffsets.length(); ++i) {
    grips.append(
        grip_create(asmAt3d(mPosition + mOffsets[i]->offsetElevation().asVector()), new GripAppData{kGripOffset, i}));
  }
  return Acad::eOk;
}

bool RvDbAssembly::grip_worldDraw(AcDbGripData* grip, AcGiWorldDraw* draw, const AcDbObjectId& entityId,
                                  AcDbGripOperations::DrawType drawType, AcGePoint3d* imageGripPoint, double gripSize) {
  const auto* record = grip != nullptr ? static_cast<GripAppData*>(grip->appData()) : nullptr;
  if (record == nullptr || (record->kind != kGripBasePoint && record->kind != kGripOffset)) return true;
  // The base point draws the kernel's first glyph, the offsets its second.
  const int glyph = record->kind == kGripBasePoint ? RvOb::kGripVertex : RvOb::kGripNode;
  return rvobGripWorldDraw(glyph, grip, draw, entityId, drawType, imageGripPoint, gripSize, AcGeVector2d::kXAxis);
}

void RvDbAssembly::grip_viewportDraw(AcDbGripData*, AcGiViewportDraw*, const AcDbObjectId&,
                                     AcDbGripOperations::DrawType, AcGePoint3d*, int) {}

Acad::ErrorStatus RvDbAssembly::subMoveGripPointsAt(const AcDbVoidPtrArray& appData, const AcGeVector3d& offset, int) {
  assertWriteEnabled();
  const AcGeVector2d shift(offset.x, offset.y);
  for (void* item : appData) {
    const auto* record = static_cast<const GripAppData*>(item);
    if (record == nullptr) continue;
    if (record->kind == kGripBasePoint) {
      mPosition += shift;
      mRecalculate = 1;
    } else if (record->kind == kGripOffset && record->index > 0 && record->index < mOffsets.length()) {
      RvRsAssemblyOffset* moved = mOffsets[record->index];
      moved->setOffsetElevation(moved->offsetElevation() + shift);
      mRecalculate = 1;
    }
  }
  return Acad::eOk;
}

void RvDbAssembly::clearGripRecords() const { mGripRecords.clear(); }

void RvDbAssembly::subGripStatus(AcDb::GripStat status) {
  if (status == AcDb::kGripsToBeDeleted) clearGripRecords();
}

Acad::ErrorStatus RvDbAssembly::subGetOsnapPoints(AcDb::OsnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                  const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                                  AcDbIntArray&) const {
  assertReadEnabled();
  snapPoints.setLogicalLength(0);
  for (const RvRsAssemblyOffset* offset : mOffsets)
    snapPoints.append(asmAt3d(mPosition + offset->offsetElevation().asVector()));
  return Acad::eOk;
}

Acad::ErrorStatus RvDbAssembly::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  const AcGeVector3d half(kAsmExtentsHalfSide, kAsmExtentsHalfSide, 0.0);
  extents.set(asmAt3d(mPosition) - half, asmAt3d(mPosition) + half);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbAssembly::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  const AcGePoint3d moved = xform * asmAt3d(mPosition);
  mPosition.set(moved.x, moved.y);
  mRecalculate = 1;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbAssembly::subErase(Adesk::Boolean erasing) {
  const Acad::ErrorStatus es = RvDbStyleEntity::subErase(erasing);
  if (es != Acad::eOk || !erasing) return es;
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  {
    AcDbObjectPointer<RvDbTreeNode> node(rvcrObjectManager()->root(RvCr::kObjectAssembly, working), AcDb::kForWrite);
    if (node.openStatus() == Acad::eOk) node->remove(objectId());
  }
  rvcrRedSectionsErase(objectId());
  for (const RvRsAssemblyOffset* offset : mOffsets) {
    for (int g = 0; g < offset->numGroups(); ++g) {
      const RvRsAssemblyGroup* group = offset->groupAt(g);
      for (int e = group->numSubassemblies() - 1; e >= 0; --e) rvdbEraseObject(group->subassemblyIdAt(e));
    }
  }
  return Acad::eOk;
}
