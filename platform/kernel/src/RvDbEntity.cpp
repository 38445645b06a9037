#include "RvDbEntity.h"

ACRX_NO_CONS_DEFINE_MEMBERS(RvDbEntity, AcDbEntity)

RvDbEntity::RvDbEntity() = default;
RvDbEntity::~RvDbEntity() = default;

CString RvDbEntity::typeString() const {
  assertReadEnabled();
  return CString(isA() ? isA()->name() : u"");
}

RvSt::EntityType RvDbEntity::entityType() const { return RvOb::entityTypeOf(RvOb::kTypeNone); }

AcGePoint3d RvDbEntity::tableDataFieldPosition() const {
  AcDbExtents box;
  if (getGeomExtents(box) != Acad::eOk || box.isEmpty()) return AcGePoint3d::kOrigin;
  return box.minPoint() + (box.maxPoint() - box.minPoint()) * 0.5;
}

bool RvDbEntity::tableDataFieldRedPointData(int&, CString&, CString&, double&, double&, double&, CString&) const {
  return false;
}

bool RvDbEntity::model2d(AcArray<void*>&) const { return false; }
bool RvDbEntity::model3d(AcArray<void*>&) const { return false; }
AcDbObjectId RvDbEntity::styleId() const { return AcDbObjectId::kNull; }
