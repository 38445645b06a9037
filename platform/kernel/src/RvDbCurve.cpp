#include "RvDbCurve.h"

ACRX_NO_CONS_DEFINE_MEMBERS(RvDbCurve, AcDbCurve)

RvDbCurve::RvDbCurve() = default;
RvDbCurve::~RvDbCurve() = default;

CString RvDbCurve::typeString() const {
  assertReadEnabled();
  return CString(isA() ? isA()->name() : u"");
}

RvSt::EntityType RvDbCurve::entityType() const { return RvOb::entityTypeOf(RvOb::kTypeNone); }
bool RvDbCurve::model2d(AcArray<void*>&) const { return false; }
bool RvDbCurve::model3d(AcArray<void*>&) const { return false; }
AcDbObjectId RvDbCurve::styleId() const { return AcDbObjectId::kNull; }
