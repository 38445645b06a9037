// The legacy 2D rule polyline: its data, filing, listing, explode and drawing by its rule.
#include "RvDbPolylineParam.h"

#include <cmath>
#include <vector>

#include "CTpDataRule.h"
#include "CTpDataRuleLine.h"
#include "CTpDataRuleView.h"
#include "RvDbRule.h"
#include "RvGeOffsetCurve3d.h"
#include "RvGiWorldDraw.h"
#include "RvTcLineServices.h"
#include "RvTcObDataCache.h"
#include "RvTcRegistration.h"
#include "RvTcRuleDrawing.h"
#include "acgi.h"
#include "acutads.h"
#include "dbfiler.h"
#include "gearc3d.h"
#include "gecomp3d.h"
#include "gelnsg3d.h"
#include "rvdxfgroups.h"
#include "rxboiler.h"

Adesk::UInt32 RvDbPolylineParam::kCurrentVersionNumber = 5;

namespace {

constexpr const ACHAR* kLegacySubclass = u"RvDbPolylineParam";
// Records from this version on hold the width flags.
constexpr Adesk::UInt16 kLegacyFlagsVersion = 4;
constexpr Adesk::UInt8 kLegacyLastJustification = RvDb3dPolylineParam::kJustifyRight;
constexpr int kLegacyVersionGroup = AcDb::kDxfInt16;
constexpr int kLegacyRuleGroup = AcDb::kDxfSoftPointerId;
constexpr int kLegacyNameGroup = 2;
constexpr int kLegacyViewGroup = 170;
constexpr int kLegacyWidthGroup = 140;
constexpr int kLegacyJustificationGroup = 280;
constexpr int kLegacyVertexGroup = AcDb::kDxfXCoord;
constexpr int kLegacyBulgeGroup = 42;

bool legacyWidthValid(double width) { return std::isfinite(width) && width >= 0.0 && width <= kRvDbMaxMeasure; }

}  // namespace

RVST_DEFINE_MEMBERS(RvDbPolylineParam, rvtcClass(u"AcDbPolyline", u"RVDBPOLYLINEPARAM", u"Object of RvDbPolylineParam",
                                                 RvTc::kClassProxyFlags))

RvDbPolylineParam::RvDbPolylineParam() : mGraphView(static_cast<Adesk::UInt8>(rvtcCurrentLineView())) {}

RvDbPolylineParam::~RvDbPolylineParam() = default;

void RvDbPolylineParam::setRuleId(const AcDbObjectId& ruleId) {
  assertWriteEnabled();
  mRuleId = ruleId;
}

AcDbObjectId RvDbPolylineParam::getRuleId() const {
  assertReadEnabled();
  return mRuleId;
}

void RvDbPolylineParam::setUserWidth(const double& width) {
  assertWriteEnabled();
  if (legacyWidthValid(width)) mUserWidth = width;
}

double RvDbPolylineParam::getUserWidth() const {
  assertReadEnabled();
  return mUserWidth;
}

void RvDbPolylineParam::setGraphView(int view) {
  assertWriteEnabled();
  mGraphView = static_cast<Adesk::UInt8>(view);
}

int RvDbPolylineParam::getGraphView() const {
  assertReadEnabled();
  return mGraphView;
}

Acad::ErrorStatus RvDbPolylineParam::setJustification(Justify justification) {
  if (justification > kLegacyLastJustification) return Acad::eInvalidInput;
  assertWriteEnabled();
  mJustification = justification;
  return Acad::eOk;
}

RvDbPolylineParam::Justify RvDbPolylineParam::getJustification() const {
  assertReadEnabled();
  return static_cast<Justify>(mJustification);
}

AcRxObject* RvDbPolylineParam::clone() const {
  assertReadEnabled();
  RvDbPolylineParam* copy = RvDbPolylineParam::cast(AcDbPolyline::clone());
  if (copy == nullptr) return nullptr;
  // The record drops a width its view does not ask for; the copy keeps it.
  copy->mRuleId = mRuleId;
  copy->mGraphView = mGraphView;
  if (mJustification <= kLegacyLastJustification) copy->mJustification = mJustification;
  if (mUserWidth >= 0.0) copy->mUserWidth = mUserWidth;
  return copy;
}

Acad::ErrorStatus RvDbPolylineParam::getStartParam(double& param) const {
  param = 0.0;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbPolylineParam::getSpline(AcDbSpline*& spline) const {
  spline = nullptr;
  return Acad::eNotApplicable;
}

// ---- data as curves ----

Acad::ErrorStatus RvDbPolylineParam::GetData(AcGePoint3dArray& points, AcGeDoubleArray& bulges) const {
  assertReadEnabled();
  points.setLogicalLength(0);
  bulges.setLogicalLength(0);
  const unsigned int n = numVerts();
  for (unsigned int i = 0; i < n; ++i) {
    AcGePoint2d plan;
    double bulge = 0.0;
    getPointAt(i, plan);
    getBulgeAt(i, bulge);
    points.append(AcGePoint3d(plan.x, plan.y, elevation()));
    bulges.append(bulge);
  }
  if (n == 0) return Acad::eOk;
  if (isClosed()) {
    points.append(points[0]);
  } else {
    bulges.removeLast();
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbPolylineParam::GetData(AcGeCompositeCurve3d& curve) const {
  assertReadEnabled();
  const unsigned int n = numVerts();
  if (n < 2) return Acad::eInvalidInput;
  std::vector<std::unique_ptr<AcGeCurve3d>> pieces;
  const unsigned int segments = n + (isClosed() ? 1 : 0) - 1;
  for (unsigned int i = 0; i < segments; ++i) {
    AcGePoint3d start, end;
    getPointAt(i, start);
    getPointAt((i + 1) % n, end);
    double bulge = 0.0;
    getBulgeAt(i, bulge);
    const SegType kind = segType(i);
    if (kind == kLine || kind == kCoincident || (kind == kArc && std::fabs(bulge) < kRvTcFlatBulge)) {
      pieces.push_back(std::make_unique<AcGeLineSeg3d>(start, end));
      continue;
    }
    if (kind != kArc) continue;
    AcGeCircArc3d arc;
    if (getArcSegAt(i, arc) != Acad::eOk) continue;
    // The arc runs from the segment's start vertex to its end vertex through its middle.
    const AcGePoint3d middle = arc.evalPoint((arc.startAng() + arc.endAng()) / 2.0);
    auto travel = std::make_unique<AcGeCircArc3d>();
    AcGe::ErrorCondition error = AcGe::kOk;
    travel->set(start, middle, end, error);
    if (error == AcGe::kOk) pieces.push_back(std::move(travel));
  }
  AcGeVoidPointerArray list;
  for (const auto& piece : pieces) list.append(piece.get());
  curve.setCurveList(list);
  return Acad::eOk;
}

// ---- drawing ----

Adesk::Boolean RvDbPolylineParam::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  if (DrawAuto(mode) == 1) return Adesk::kTrue;
  // A polyline whose rule cannot be drawn still shows where it runs; a single vertex runs nowhere.
  if (numVerts() < 2) return Adesk::kTrue;
  return AcDbPolyline::subWorldDraw(mode);
}

int RvDbPolylineParam::DrawAuto(AcGiWorldDraw* worldDraw) { return drawRule(worldDraw, this); }

// As the topoline's rule drawing, in world coordinates, without thinning or element limit (only the bound
// on the work of a line), each line drawn as soon as it is laid out, with the traits the host set for the
// polyline.
int RvDbPolylineParam::drawRule(AcGiWorldDraw* worldDraw, AcDbEntity* owner) const {
  RvTcRuleSetup setup;
  if (worldDraw == nullptr || !rvtcRuleSetup(*this, mRuleId, mGraphView, mJustification, mUserWidth, setup)) return 0;
  AcGeCompositeCurve3d chain;
  if (GetData(chain) != Acad::eOk) return 0;
  AcGeVoidPointerArray curves;
  chain.getCurveList(curves);
  if (curves.isEmpty()) return 0;
  const double scale = setup.band.scale;
  CTpDataRuleView* view = setup.view;
  RvGeOffsetCurve3d offset(chain, 0.0);
  setup.settings.symbolNormal = normal();
  const bool dragging = worldDraw->isDragging();
  AcDbPolyline drawn;
  drawn.setPropertiesFrom(this);
  drawn.setPlinegen(Adesk::kTrue);
  for (int i = 0; i < view->GetCountLine(); ++i) {
    RvTcRuleLineParts parts;
    if (rvtcLayOutRuleLine(*view->GetLine(i), chain, setup.band, setup.settings, offset, parts) !=
        RvTcRulePattern::kLaid)
      return 0;
    const double width = dragging ? 0.0 : scale * view->GetLine(i)->GetWidth();
    RvTcPieceChainer chainer(drawn, width, [&](AcDbPolyline& polyline, bool) {
      polyline.setElevation(elevation());
      polyline.setConstantWidth(width);
      worldDraw->geometry().draw(&polyline);
    });
    for (const auto& piece : parts.pieces) chainer.add(*piece);
    chainer.finish();
    if (dragging) continue;
    for (const auto& symbol : parts.symbols) {
      symbol->owner = owner;
      symbol->draw(worldDraw);
    }
  }
  return 1;
}

Acad::ErrorStatus RvDbPolylineParam::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  RvGiWorldDraw capture(const_cast<RvDbPolylineParam*>(this));
  // The symbols read only their owner's drawing.
  drawRule(&capture, const_cast<RvDbPolylineParam*>(this));
  AcArray<void*> entities;
  capture.entityArray(entities);
  for (int i = 0; i < entities.length(); ++i) entitySet.append(entities[i]);
  return Acad::eOk;
}

void RvDbPolylineParam::subList() const {
  assertReadEnabled();
  AcDbEntity::subList();
  AcDbDatabase* db = rvtcDrawingOf(this);
  CTpDataRule* rule = nullptr;
  CTpDataRuleView* view = nullptr;
  rvtcRuleView(mRuleId, mGraphView, db, rule, view);
  if (rule != nullptr) {
    acutPrintf(u"\n\tRule name:\t%s", static_cast<const ACHAR*>(rule->GetName()));
    if (view != nullptr && view->GetOffsetRequest() != 0) {
      CString width;
      width.Format(u"\n\tWidth: \t\t%%.%uf", static_cast<unsigned>(db != nullptr ? db->luprec() : 4));
      acutPrintf(width, mUserWidth);
    }
  } else {
    acutPrintf(u"\n\tRule name:\tunknown");
  }
  acutPrintf(u"\n\tRule type:\t%i", static_cast<int>(mGraphView));
}

// ---- filing ----

Acad::ErrorStatus RvDbPolylineParam::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = AcDbPolyline::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  const Adesk::Int32 flags = rvtcWidthFlags(mRuleId, mGraphView, rvtcDrawingOf(this), mUserWidth);
  filer->writeUInt16(static_cast<Adesk::UInt16>(kCurrentVersionNumber));
  filer->writeHardPointerId(mRuleId);
  filer->writeUInt8(mGraphView);
  filer->writeInt32(flags);
  if ((flags & 1) != 0) {
    filer->writeDouble(mUserWidth);
    filer->writeInt8(static_cast<Adesk::Int8>(mJustification));
  }
  return filer->filerStatus();
}

// Fields are taken only when the whole record reads; a width or justification no polyline can have is
// refused as damage.
Acad::ErrorStatus RvDbPolylineParam::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = AcDbPolyline::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version == 0) return filer->filerStatus();
  AcDbHardPointerId ruleId;
  Adesk::UInt8 view = 0;
  Adesk::Int32 flags = 0;
  double width = mUserWidth;
  Adesk::Int8 justification = static_cast<Adesk::Int8>(mJustification);
  filer->readHardPointerIdOfKind(&ruleId, RvDbRule::desc());
  filer->readUInt8(&view);
  if (version >= kLegacyFlagsVersion) {
    filer->readInt32(&flags);
    if ((flags & 1) != 0) {
      filer->readMeasure(&width);
      filer->readInt8(&justification);
    }
  }
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  es = filer->checkValue(width >= 0.0 && justification >= 0 && justification <= kLegacyLastJustification);
  if (es != Acad::eOk) return es;
  mRuleId = ruleId;
  mGraphView = view;
  mUserWidth = width;
  mJustification = static_cast<Adesk::UInt8>(justification);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbPolylineParam::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = AcDbPolyline::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, kLegacySubclass);
  filer->writeInt16(AcDb::DxfCode(kLegacyVersionGroup), static_cast<Adesk::Int16>(kCurrentVersionNumber));
  CTpDataRule* rule = nullptr;
  CTpDataRuleView* view = nullptr;
  rvtcRuleView(mRuleId, mGraphView, rvtcDrawingOf(this), rule, view);
  if (rule == nullptr) return filer->filerStatus();
  filer->writeObjectId(AcDb::DxfCode(kLegacyRuleGroup), mRuleId);
  filer->writeString(AcDb::DxfCode(kLegacyNameGroup), rule->GetName());
  filer->writeInt16(AcDb::DxfCode(kLegacyViewGroup), static_cast<Adesk::Int16>(mGraphView));
  if (view != nullptr && view->GetOffsetRequest() != 0) {
    filer->writeDouble(AcDb::DxfCode(kLegacyWidthGroup), mUserWidth);
    filer->writeInt8(AcDb::DxfCode(kLegacyJustificationGroup), static_cast<Adesk::Int8>(mJustification));
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbPolylineParam::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = AcDbPolyline::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  if (!filer->atSubclassData(kLegacySubclass)) return filer->filerStatus();
  resbuf item{};
  if (filer->readResBuf(&item) != Acad::eOk || item.restype != kLegacyVersionGroup) {
    filer->pushBackItem();
    return filer->setError(Acad::eInvalidDxfCode, u"\nError: expected group code %d (version #)", kLegacyVersionGroup);
  }
  const int version = item.resval.rint;
  if (version > static_cast<int>(kCurrentVersionNumber)) return Acad::eMakeMeProxy;
  if (version < kLegacyFlagsVersion) return filer->filerStatus();
  // A polyline whose rule the cache did not know was written without rule and view: it reads so.
  if (filer->atEndOfObject()) return filer->filerStatus();
  // 330 the rule, then its name (whatever its group), then 170 the view.
  if (!rvdbReadDxfGroup(filer, kLegacyRuleGroup, item)) return filer->filerStatus();
  AcDbObjectId ruleId;
  acdbGetObjectId(ruleId, item.resval.rlname);
  resbuf name{};
  if (filer->readResBuf(&name) != Acad::eOk) return rvdbDxfExpected(filer, kLegacyViewGroup);
  Adesk::Int32 view = 0;
  if (!rvdbReadDxfInt(filer, kLegacyViewGroup, view)) return filer->filerStatus();
  double width = 0.0;
  Adesk::UInt8 justification = mJustification;
  if (!filer->atEndOfObject() && filer->readResBuf(&item) == Acad::eOk) {
    if (item.restype == kLegacyWidthGroup) {
      width = item.resval.rreal;
    } else {
      filer->pushBackItem();
    }
  }
  if (!filer->atEndOfObject() && filer->readResBuf(&item) == Acad::eOk) {
    if (item.restype == kLegacyJustificationGroup) {
      if (item.resval.rint < 0 || item.resval.rint > kLegacyLastJustification)
        return filer->setError(Acad::eInvalidDxfCode, u"\nError: invalid justification (group code %d)",
                               kLegacyJustificationGroup);
      justification = static_cast<Adesk::UInt8>(item.resval.rint);
    } else {
      filer->pushBackItem();
    }
  }
  if (!legacyWidthValid(width))
    return filer->setError(Acad::eInvalidDxfCode, u"\nError: invalid width (group code %d)", kLegacyWidthGroup);
  // Vertices may follow the polyline's own groups.
  struct LegacyDxfVertex {
    AcGePoint2d point;
    double bulge = 0.0;
  };
  std::vector<LegacyDxfVertex> vertices;
  while (!filer->atEndOfObject()) {
    if (filer->readResBuf(&item) != Acad::eOk) return filer->filerStatus();
    if (item.restype == kLegacyVertexGroup && rvdbIsMeasure(item.resval.rpoint[0]) &&
        rvdbIsMeasure(item.resval.rpoint[1])) {
      vertices.push_back({AcGePoint2d(item.resval.rpoint[0], item.resval.rpoint[1])});
    } else if (item.restype == kLegacyBulgeGroup && !vertices.empty() && std::isfinite(item.resval.rreal)) {
      vertices.back().bulge = item.resval.rreal;
    } else {
      filer->pushBackItem();
      return rvdbDxfExpected(filer, kLegacyVertexGroup);
    }
  }
  for (const LegacyDxfVertex& vertex : vertices) addVertexAt(numVerts(), vertex.point, vertex.bulge);
  mRuleId = ruleId;
  mGraphView = static_cast<Adesk::UInt8>(view);
  mUserWidth = width;
  mJustification = justification;
  return filer->filerStatus();
}
