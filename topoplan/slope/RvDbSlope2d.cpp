// The slope symbol: settings, the style link, its two lines and the outline, the current slope of
// interactive commands, copies, transformations and the plain models. Filing and listing are in
// RvDbSlope2dFiling.cpp, the checks in RvDbSlope2dChecks.cpp, the computation in RvDbSlope2dShade.cpp,
// drawing in RvDbSlope2dDraw.cpp, grips and snaps in RvDbSlope2dGrips.cpp.
#include "RvDbSlope2d.h"

#include "RvDbSlope2dStyle.h"
#include "RvGiWorldDraw.h"
#include "RvStObjectCopies.h"
#include "RvTcRegistration.h"
#include "RvTcSlopeLines.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbsymtb.h"
#include "gearc3d.h"
#include "rvutArcs.h"
#include "rvutSymbolTables.h"
#include "rxboiler.h"

Adesk::UInt32 RvDbSlope2d::kCurrentVersionNumber = 10;
AcDbObjectId RvDbSlope2d::m_idSlope2d;
bool RvDbSlope2d::m_bUp = true;

namespace {

constexpr GUID kSlopeClassId = {0x44F5E297, 0x341B, 0x4C45, {0x8C, 0x1D, 0x4B, 0x1A, 0xD2, 0x15, 0xD7, 0x57}};

}  // namespace

RVST_DEFINE_MEMBERS(RvDbSlope2d,
                    rvtcClass(u"RvDbEntity", u"RVDBSLOPE2D", u"Object of RvDbSlope2d", RvTc::kClassProxyFlags))

void RvDbSlope2d::Result::empty() {
  shadeValid = 0;
  shadeCrossing = 0;
  longHachures.clear();
  shortHachures.clear();
  dots.removeAll();
  fillRegions.clear();
}

void RvDbSlope2d::Result::copyFrom(const Result& other) {
  shadeValid = other.shadeValid;
  shadeCrossing = other.shadeCrossing;
  weededCrest.reset(AcDbPolyline::cast(other.weededCrest->clone()));
  if (!weededCrest) weededCrest = std::make_unique<AcDbPolyline>();
  longHachures = other.longHachures;
  shortHachures = other.shortHachures;
  dots = other.dots;
  fillRegions.clear();
  for (const auto& region : other.fillRegions) {
    if (AcDbPolyline* copy = AcDbPolyline::cast(region->clone())) fillRegions.emplace_back(copy);
  }
}

RvDbSlope2d::RvDbSlope2d() : mResult(std::make_unique<Result>()) { reset(); }

RvDbSlope2d::~RvDbSlope2d() = default;

AcDbDatabase* RvDbSlope2d::drawing() const {
  return database() != nullptr ? database() : acdbHostApplicationServices()->workingDatabase();
}

void RvDbSlope2d::reset() {
  mRecalcPending = 0;
  mStyleId = AcDbObjectId::kNull;
  mSettings = RvTcSlopeSettings::slopeDefaults(drawing());
  mResult->empty();
}

void RvDbSlope2d::emptyResult() { mResult->empty(); }

// ---- settings ----

#define RVTC_SLOPE_OWNER RvDbSlope2d
#include "RvTcSlopeSettingsMembers.inc"
#undef RVTC_SLOPE_OWNER

// ---- style link ----

AcDbObjectId RvDbSlope2d::styleId() const {
  assertReadEnabled();
  return mStyleId;
}

void RvDbSlope2d::setStyleId(const AcDbObjectId& id) {
  assertWriteEnabled();
  removeStyleReferences();
  mStyleId = id;
  appendStyleReferences();
}

namespace {
// The style opened for write takes or leaves the slope's id; with no style there is nothing to do.
template <class Change>
bool slopeChangeStyleReferences(const AcDbObjectId& styleId, Change&& change) {
  if (styleId.isNull()) return true;
  RvDbStyleObject* style = nullptr;
  if (acdbOpenObject(style, styleId, AcDb::kForWrite) != Acad::eOk) return false;
  change(*style);
  style->close();
  return true;
}
}  // namespace

bool RvDbSlope2d::appendStyleReferences() {
  const AcDbObjectId self = objectId();
  return slopeChangeStyleReferences(mStyleId, [&](RvDbStyleObject& style) { style.referenceEntityAppend(self); });
}

bool RvDbSlope2d::removeStyleReferences() {
  const AcDbObjectId self = objectId();
  return slopeChangeStyleReferences(mStyleId, [&](RvDbStyleObject& style) { style.referenceEntityRemove(self); });
}

RvDbSlope2dStyle* RvDbSlope2d::style() const {
  assertReadEnabled();
  RvDbSlope2dStyle* opened = nullptr;
  if (mStyleId.isNull() || acdbOpenObject(opened, mStyleId, AcDb::kForRead) != Acad::eOk) return nullptr;
  return opened;
}

void RvDbSlope2d::LoadFromStyle() {
  RvDbSlope2dStyle* opened = style();
  if (opened == nullptr) return;
  LoadFromStyle(*opened);
  opened->close();
}

void RvDbSlope2d::LoadFromStyle(const RvDbSlope2dStyle& style) { mSettings = style.settings(); }

Acad::ErrorStatus RvDbSlope2d::subErase(Adesk::Boolean erasing) {
  if (isUndoing()) return Acad::eOk;
  const Acad::ErrorStatus es = RvDbEntity::subErase(erasing);
  if (es != Acad::eOk) return es;
  // An unerased slope is one of its style's slopes again.
  if (erasing) {
    removeStyleReferences();
  } else {
    appendStyleReferences();
  }
  return es;
}

// ---- lines ----

void RvDbSlope2d::SetPolyline(const AcDbPolyline* polyline, bool up) {
  assertWriteEnabled();
  if (polyline != nullptr) line(up).setPolyline(polyline);
}

void RvDbSlope2d::SetPolyline(const RvDb3dPolyline* polyline, bool up) {
  assertWriteEnabled();
  if (polyline != nullptr) line(up).loadData(polyline);
}

int RvDbSlope2d::SetPolylineId(const AcDbObjectId& id, bool up) {
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return 0;
  std::unique_ptr<AcDbPolyline> plan;
  if (entity->isA() == AcDbPolyline::desc()) {
    plan.reset(AcDbPolyline::cast(entity->clone()));
  } else if (const RvDb3dPolyline* kernel = RvDb3dPolyline::cast(entity)) {
    plan.reset(AcDbPolyline::cast(kernel->polyline()->clone()));
  } else if (entity->isA() == AcDb2dPolyline::desc() || entity->isA() == AcDb3dPolyline::desc()) {
    // Through a kernel polyline: the 2D polyline's positions and bulges (one seen from below with its
    // bulges turned; another plane does not convert), the 3D polyline's straight segments.
    RvDb3dPolyline kernel;
    const Acad::ErrorStatus es = entity->isA() == AcDb2dPolyline::desc()
                                     ? kernel.setPolyline(AcDb2dPolyline::cast(entity))
                                     : kernel.setPolyline(AcDb3dPolyline::cast(entity));
    if (es == Acad::eOk) plan.reset(AcDbPolyline::cast(kernel.polyline()->clone()));
  }
  entity->close();
  if (!plan) return 0;
  AdjustClose(plan.get());
  SetPolyline(plan.get(), up);
  return 1;
}

void RvDbSlope2d::AdjustClose(AcDbPolyline* polyline) {
  if (polyline == nullptr) return;
  const unsigned int n = polyline->numVerts();
  if (n == 0 || (!polyline->isClosed() && n < 2)) return;
  AcGePoint2d first, last;
  polyline->getPointAt(0, first);
  polyline->getPointAt(n - 1, last);
  const bool repeated = first.isEqualTo(last);
  if (polyline->isClosed() != repeated) polyline->addVertexAt(n, first, 0.0, -1.0, -1.0);
}

RvDb3dPolyline RvDbSlope2d::GetPolyline(bool up) const {
  assertReadEnabled();
  return line(up);
}

const AcDbPolyline* RvDbSlope2d::GetContour() {
  mContour.reset(0);
  const int crestCount = mCrest.numVerts();
  for (int i = 0; i < crestCount; ++i) {
    const double bulge = i + 1 < crestCount && mCrest.segType(i) == 1 ? rvtcslope::bulgeAt(mCrest, i) : 0.0;
    mContour.addVertexAt(mContour.numVerts(), rvtcslope::vertexAt(mCrest, i), bulge);
  }
  const int toeCount = mToe.numVerts();
  if (crestCount > 0 && toeCount > 0) {
    const AcGePoint3d crestEnd = rvtcslope::vertexAt(mCrest, crestCount - 1);
    const bool forward = crestEnd.distanceTo(rvtcslope::vertexAt(mToe, 0)) <
                         crestEnd.distanceTo(rvtcslope::vertexAt(mToe, toeCount - 1));
    for (int k = 0; k < toeCount; ++k) {
      if (forward) {
        const double bulge = k + 1 < toeCount && mToe.segType(k) == 1 ? rvtcslope::bulgeAt(mToe, k) : 0.0;
        mContour.addVertexAt(mContour.numVerts(), rvtcslope::vertexAt(mToe, k), bulge);
        continue;
      }
      // Backwards each vertex takes the arc that ends at it, through its three points the other way.
      const int vertex = toeCount - 1 - k;
      double bulge = 0.0;
      if (vertex > 0 && mToe.segType(vertex - 1) == 1) {
        const AcGePoint3d start = rvtcslope::vertexAt(mToe, vertex - 1), end = rvtcslope::vertexAt(mToe, vertex);
        const AcGePoint3d middle = rvtcslope::arcMiddle(mToe, vertex - 1);
        rvutGetBulgeFrom3Point(AcGePoint2d(end.x, end.y), AcGePoint2d(middle.x, middle.y),
                               AcGePoint2d(start.x, start.y), bulge);
      }
      mContour.addVertexAt(mContour.numVerts(), rvtcslope::vertexAt(mToe, vertex), bulge);
    }
  } else {
    for (int k = 0; k < toeCount; ++k) mContour.addVertexAt(mContour.numVerts(), rvtcslope::vertexAt(mToe, k));
  }
  mContour.setClosed(true);
  return mContour.polyline();
}

// ---- the current slope ----

void RvDbSlope2d::SetCurClass(RvDbSlope2d* slope, bool up) {
  m_idSlope2d = slope != nullptr ? slope->objectId() : AcDbObjectId::kNull;
  m_bUp = up;
}

void RvDbSlope2d::RecalcSlope(AcDbPolyline& polyline) {
  if (m_idSlope2d.isNull()) return;
  RvDbSlope2d* slope = nullptr;
  if (acdbOpenObject(slope, m_idSlope2d, AcDb::kForWrite) != Acad::eOk) return;
  slope->SetPolyline(&polyline, m_bUp);
  slope->calculateModelShade();
  slope->close();
}

// ---- result ----

int RvDbSlope2d::evaluateSlope() {
  assertWriteEnabled();
  LoadFromStyle();
  calculateModelShade();
  return mResult->shadeValid != 0 && mResult->shadeCrossing == 0 ? 1 : 0;
}

int RvDbSlope2d::shadeValid() const {
  assertReadEnabled();
  return mResult->shadeValid;
}
int RvDbSlope2d::shadeCrossing() const {
  assertReadEnabled();
  return mResult->shadeCrossing;
}
int RvDbSlope2d::recalcPending() const {
  assertReadEnabled();
  return mRecalcPending;
}
const AcDbPolyline& RvDbSlope2d::weededCrest() const {
  assertReadEnabled();
  return *mResult->weededCrest;
}
const std::vector<AcGeLineSeg3d>& RvDbSlope2d::longHachures() const {
  assertReadEnabled();
  return mResult->longHachures;
}
const std::vector<AcGeLineSeg3d>& RvDbSlope2d::shortHachures() const {
  assertReadEnabled();
  return mResult->shortHachures;
}
const AcGePoint3dArray& RvDbSlope2d::dots() const {
  assertReadEnabled();
  return mResult->dots;
}
int RvDbSlope2d::fillRegionCount() const {
  assertReadEnabled();
  return static_cast<int>(mResult->fillRegions.size());
}
const AcDbPolyline* RvDbSlope2d::fillRegionAt(int index) const {
  assertReadEnabled();
  if (index < 0 || index >= fillRegionCount()) return nullptr;
  return mResult->fillRegions[static_cast<size_t>(index)].get();
}

// ---- host entity ----

Acad::ErrorStatus RvDbSlope2d::subGetClassID(CLSID* classId) const {
  assertReadEnabled();
  if (classId == nullptr) return Acad::eInvalidInput;
  *classId = kSlopeClassId;
  return Acad::eOk;
}

AcRxObject* RvDbSlope2d::clone() const { return RvDbEntity::clone(); }

Acad::ErrorStatus RvDbSlope2d::copyFrom(const AcRxObject* other) {
  return rvstCopyFromOver<RvDbEntity>(*this, other, [this](const RvDbSlope2d& source) {
    mStyleId = source.mStyleId;
    mSettings = source.mSettings;
    mCrest.loadData(&source.mCrest);
    mToe.loadData(&source.mToe);
    mResult->copyFrom(*source.mResult);
    mRecalcPending = 0;
  });
}

Acad::ErrorStatus RvDbSlope2d::deepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                         Adesk::Boolean isPrimary) const {
  clone = nullptr;
  if (owner == nullptr || owner->objectId() != ownerId()) return Acad::eOk;
  return RvDbEntity::deepClone(owner, clone, idMap, isPrimary);
}

Acad::ErrorStatus RvDbSlope2d::setLinetypeScale(double scale, Adesk::Boolean doSubents) {
  const Acad::ErrorStatus es = RvDbEntity::setLinetypeScale(scale, doSubents);
  if (es == Acad::eOk) calculateModelShade();
  return es;
}

void RvDbSlope2d::dragStatus(const AcDb::DragStat status) {
  if (status == AcDb::kDragEnd) mRecalcPending = 1;
}

Acad::ErrorStatus RvDbSlope2d::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  mCrest.transformBy(xform);
  mToe.transformBy(xform);
  mResult->weededCrest->transformBy(xform);
  for (AcGeLineSeg3d& hachure : mResult->longHachures) hachure.transformBy(xform);
  for (AcGeLineSeg3d& hachure : mResult->shortHachures) hachure.transformBy(xform);
  for (int i = 0; i < mResult->dots.length(); ++i) mResult->dots[i].transformBy(xform);
  for (auto& region : mResult->fillRegions) region->transformBy(xform);
  if (mRecalcPending != 0) {
    calculateModelShade();
    mRecalcPending = 0;
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbSlope2d::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  bool any = false;
  for (const RvDb3dPolyline* polyline : {&mCrest, &mToe}) {
    for (int i = 0; i < polyline->numVerts(); ++i) {
      extents.addPoint(rvtcslope::vertexAt(*polyline, i));
      any = true;
    }
  }
  return any ? Acad::eOk : Acad::eInvalidExtents;
}

namespace {
// The first plain entity of a line's model, with the slope's properties and Continuous.
void slopeAppendModel(const RvDbSlope2d& slope, const AcArray<void*>& made, AcArray<void*>& entities,
                      const AcDbObjectId& continuous) {
  for (int i = 0; i < made.length(); ++i) {
    auto* entity = static_cast<AcDbEntity*>(made[i]);
    if (i > 0) {
      delete entity;
      continue;
    }
    entity->setPropertiesFrom(&slope);
    if (!continuous.isNull()) entity->setLinetype(continuous);
    entities.append(entity);
  }
}
}  // namespace

bool RvDbSlope2d::model2d(AcArray<void*>& entities) const {
  assertReadEnabled();
  entities.setLogicalLength(0);
  const AcDbObjectId continuous = rvtcSlopeContinuousLinetype(acdbHostApplicationServices()->workingDatabase());
  for (const RvDb3dPolyline* polyline : {&mCrest, &mToe}) {
    AcArray<void*> made;
    polyline->model2d(made);
    slopeAppendModel(*this, made, entities, continuous);
  }
  return true;
}

bool RvDbSlope2d::model3d(AcArray<void*>& entities) const {
  assertReadEnabled();
  entities.setLogicalLength(0);
  const AcDbObjectId continuous = rvtcSlopeContinuousLinetype(acdbHostApplicationServices()->workingDatabase());
  for (const RvDb3dPolyline* polyline : {&mCrest, &mToe}) {
    AcArray<void*> made;
    polyline->model3d(made);
    slopeAppendModel(*this, made, entities, continuous);
  }
  return true;
}

Acad::ErrorStatus RvDbSlope2d::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  // A copy is drawn, so that loading the style's settings leaves this slope as it is.
  RvDbSlope2d copy;
  const Acad::ErrorStatus es = copy.copyFrom(this);
  if (es != Acad::eOk) return es;
  RvGiWorldDraw collecting(&copy);
  copy.subWorldDraw(&collecting);
  collecting.entityArray(entitySet);
  return Acad::eOk;
}
