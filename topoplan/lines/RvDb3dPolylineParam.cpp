// The topoline's data, filing, copies, curve protocol, listing, snaps and conversions. Its drawing by the
// rule is in RvDb3dPolylineParamDraw.cpp.
#include "RvDb3dPolylineParam.h"

#include <cmath>

#include "CTpDataRule.h"
#include "CTpDataRuleView.h"
#include "RvDbRule.h"
#include "RvStFrameworkTypes.h"
#include "RvStObjectCopies.h"
#include "RvTcLineServices.h"
#include "RvTcObDataCache.h"
#include "RvTcRegistration.h"
#include "acedads.h"
#include "acutads.h"
#include "dbents.h"
#include "dbfiler.h"
#include "dbsymtb.h"
#include "gearc3d.h"
#include "gecomp3d.h"
#include "gedwgio.h"
#include "gelnsg3d.h"
#include "rxboiler.h"

Adesk::UInt32 RvDb3dPolylineParam::kCurrentVersionNumber = 4;

namespace {

constexpr const ACHAR* kTopolineSubclass = u"RvDb3dPolylineParam";
constexpr const ACHAR* kTopolineTypeText = u"Тополиния";
constexpr GUID kTopolineClassId = {0xAA4B3306, 0x9F27, 0x4070, {0x86, 0xBC, 0x75, 0x26, 0xD2, 0x86, 0x78, 0x5A}};
constexpr int kTopolineVersionGroup = AcDb::kDxfInt16;
// Records of versions 1 and 2 keep the justification with the user width only.
constexpr Adesk::UInt32 kTopolineJustificationAlwaysVersion = 3;
constexpr Adesk::UInt8 kTopolineLastJustification = RvDb3dPolylineParam::kJustifyRight;

// The listing's words for the justifications.
const ACHAR* const kTopolineJustificationWords[] = {u"по умолчанию", u"слева", u"центр", u"справо"};

bool topolineNormalValid(const AcGeVector3d& normal) {
  return std::isfinite(normal.x) && std::isfinite(normal.y) && std::isfinite(normal.z) &&
         !normal.isZeroLength(AcGeContext::gTol);
}

}  // namespace

RVST_DEFINE_MEMBERS(RvDb3dPolylineParam, rvtcClass(u"RvDb3dPolyline", u"RVDB3DPOLYLINEPARAM",
                                                   u"Object of RvDb3dPolylineParam", RvTc::kClassProxyFlags))

RvDb3dPolylineParam::RvDb3dPolylineParam()
    : RvDb3dPolyline(1.0, 0.0), mGraphView(static_cast<Adesk::UInt8>(rvtcCurrentLineView())) {}

RvDb3dPolylineParam::RvDb3dPolylineParam(AcDbObjectId ruleId) : RvDb3dPolylineParam() { mRuleId = ruleId; }

RvDb3dPolylineParam::RvDb3dPolylineParam(const RvDb3dPolylineParam& other)
    : RvDb3dPolyline(other),
      mRuleId(other.mRuleId),
      mGraphView(other.mGraphView),
      mUserWidth(other.mUserWidth),
      mJustification(other.mJustification),
      mNormal(other.mNormal) {}

RvDb3dPolylineParam::~RvDb3dPolylineParam() = default;

// ---- fields ----

void RvDb3dPolylineParam::setRuleId(const AcDbObjectId& ruleId) {
  assertWriteEnabled();
  mRuleId = ruleId;
  RvTcObDataCache* cache = rvtcLineCache();
  AcDbObjectId linetypeId;
  if (cache != nullptr && cache->getLineTypeIdByRuleId(linetypeId, ruleId, rvtcDrawingOf(this)) != 0 &&
      !linetypeId.isNull())
    setLinetype(linetypeId, true);
}

AcDbObjectId RvDb3dPolylineParam::getRuleId() const {
  assertReadEnabled();
  return mRuleId;
}

void RvDb3dPolylineParam::setUserWidth(const double& width) {
  assertWriteEnabled();
  if (width >= 0.0 && std::isfinite(width)) mUserWidth = width;
}

double RvDb3dPolylineParam::getUserWidth() const {
  assertReadEnabled();
  return mUserWidth;
}

void RvDb3dPolylineParam::setGraphView(int view) {
  assertWriteEnabled();
  mGraphView = static_cast<Adesk::UInt8>(view);
}

int RvDb3dPolylineParam::getGraphView() const {
  assertReadEnabled();
  return mGraphView;
}

Acad::ErrorStatus RvDb3dPolylineParam::setJustification(Justify justification) {
  if (justification > kTopolineLastJustification) return Acad::eInvalidInput;
  assertWriteEnabled();
  mJustification = justification;
  return Acad::eOk;
}

RvDb3dPolylineParam::Justify RvDb3dPolylineParam::getJustification() const {
  assertReadEnabled();
  return static_cast<Justify>(mJustification);
}

Acad::ErrorStatus RvDb3dPolylineParam::setNormal(const AcGeVector3d& normal) {
  if (!topolineNormalValid(normal)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mNormal = normal;
  return Acad::eOk;
}

AcGeVector3d RvDb3dPolylineParam::normal() const {
  assertReadEnabled();
  return mNormal;
}

CString RvDb3dPolylineParam::typeString() const { return CString(kTopolineTypeText); }
RvSt::EntityType RvDb3dPolylineParam::entityType() const { return RvSt::kEntityTopoLine; }

Acad::ErrorStatus RvDb3dPolylineParam::subGetClassID(CLSID* classId) const {
  assertReadEnabled();
  if (classId == nullptr) return Acad::eInvalidInput;
  *classId = kTopolineClassId;
  return Acad::eOk;
}

// ---- data as curves ----

Acad::ErrorStatus RvDb3dPolylineParam::GetData(AcGePoint3dArray& points, AcGeDoubleArray& bulges) const {
  assertReadEnabled();
  points.setLogicalLength(0);
  bulges.setLogicalLength(0);
  const int n = numVerts();
  for (int i = 0; i < n; ++i) {
    AcGePoint3d point;
    double bulge = 0.0;
    getPointAt(i, point);
    getBulgeAt(i, bulge);
    points.append(point);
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

Acad::ErrorStatus RvDb3dPolylineParam::GetData(AcGeCompositeCurve3d& curve) const {
  assertReadEnabled();
  const int n = numVerts();
  if (n < 2) return Acad::eInvalidInput;
  std::vector<std::unique_ptr<AcGeCurve3d>> pieces;
  const int segments = n + (isClosed() ? 1 : 0) - 1;
  for (int i = 0; i < segments; ++i) {
    if (segType(i) == 1) {
      auto arc = std::make_unique<AcGeCircArc3d>();
      if (getArcSegAt(i, *arc) == Acad::eOk) pieces.push_back(std::move(arc));
      continue;
    }
    auto line = std::make_unique<AcGeLineSeg3d>();
    if (getLineSegAt(i, *line) == Acad::eOk) pieces.push_back(std::move(line));
  }
  AcGeVoidPointerArray list;
  for (const auto& piece : pieces) list.append(piece.get());
  curve.setCurveList(list);
  return Acad::eOk;
}

// ---- copies ----

void RvDb3dPolylineParam::passParametersTo(RvDb3dPolylineParam& topoline) const {
  topoline.setRuleId(mRuleId);
  topoline.setGraphView(mGraphView);
  if (mJustification <= kTopolineLastJustification) topoline.setJustification(static_cast<Justify>(mJustification));
  if (mUserWidth >= 0.0) topoline.setUserWidth(mUserWidth);
}

AcRxObject* RvDb3dPolylineParam::clone() const {
  assertReadEnabled();
  RvDb3dPolylineParam* copy = RvDb3dPolylineParam::cast(RvDb3dPolyline::clone());
  if (copy != nullptr) passParametersTo(*copy);
  return copy;
}

Acad::ErrorStatus RvDb3dPolylineParam::copyFrom(const AcRxObject* other) {
  // The record drops a user width its view does not ask for; a copy keeps every field.
  return rvstCopyFromOver<RvDb3dPolyline>(*this, other, [this](const RvDb3dPolylineParam& source) {
    mRuleId = source.mRuleId;
    mGraphView = source.mGraphView;
    mUserWidth = source.mUserWidth;
    mJustification = source.mJustification;
    mNormal = source.mNormal;
  });
}

Acad::ErrorStatus RvDb3dPolylineParam::deepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                 Adesk::Boolean isPrimary) const {
  clone = nullptr;
  if (!rvtcObjectsEnabled()) return Acad::eOk;
  return RvDb3dPolyline::deepClone(owner, clone, idMap, isPrimary);
}

Acad::ErrorStatus RvDb3dPolylineParam::wblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                   Adesk::Boolean isPrimary) const {
  clone = nullptr;
  if (!rvtcObjectsEnabled()) return Acad::eOk;
  return RvDb3dPolyline::wblockClone(owner, clone, idMap, isPrimary);
}

int RvDb3dPolylineParam::convertEntity(const RvDb3dPolyline* polyline, RvDb3dPolylineParam*& topoline) const {
  topoline = nullptr;
  if (polyline == nullptr || !polyline->isKindOf(RvDb3dPolyline::desc())) return 0;
  auto* made = new RvDb3dPolylineParam();
  made->setPropertiesFrom(polyline);
  made->loadData(polyline);
  passParametersTo(*made);
  topoline = made;
  return 1;
}

void RvDb3dPolylineParam::convertCurves(AcDbVoidPtrArray& curves) const {
  for (int i = 0; i < curves.length(); ++i) {
    auto* object = static_cast<AcRxObject*>(curves[i]);
    const RvDb3dPolyline* polyline = RvDb3dPolyline::cast(object);
    if (polyline == nullptr || RvDb3dPolylineParam::cast(object) != nullptr) continue;
    RvDb3dPolylineParam* topoline = nullptr;
    if (convertEntity(polyline, topoline) == 0) continue;
    delete object;
    curves[i] = topoline;
  }
}

// ---- linetype and rule ----

Acad::ErrorStatus RvDb3dPolylineParam::setLinetype(const ACHAR* name, Adesk::Boolean doSubents) {
  if (!rvtcObjectsEnabled()) return Acad::eNotApplicable;
  // The base finds the linetype by name in the topoline's drawing and sets it through the id form, which
  // takes the rule along.
  return RvDb3dPolyline::setLinetype(name, doSubents);
}

Acad::ErrorStatus RvDb3dPolylineParam::setLinetype(AcDbObjectId linetypeId, Adesk::Boolean doSubents) {
  if (!rvtcObjectsEnabled()) return Acad::eNotApplicable;
  const Acad::ErrorStatus es = RvDb3dPolyline::setLinetype(linetypeId, doSubents);
  if (es != Acad::eOk) return es;
  AcDbObjectId ruleId;
  RvTcObDataCache* cache = rvtcLineCache();
  if (cache == nullptr || cache->getRuleIdByLinetypeId(ruleId, linetypeId, rvtcDrawingOf(this)) == 0)
    ruleId = AcDbObjectId::kNull;
  mRuleId = ruleId;
  return Acad::eOk;
}

// ---- curve protocol ----

Acad::ErrorStatus RvDb3dPolylineParam::convertCurve(Acad::ErrorStatus made, AcDbCurve*& curve) const {
  if (made != Acad::eOk) return made;
  AcDbVoidPtrArray curves;
  curves.append(curve);
  convertCurves(curves);
  curve = static_cast<AcDbCurve*>(curves[0]);
  return Acad::eOk;
}

Acad::ErrorStatus RvDb3dPolylineParam::getOrthoProjectedCurve(const AcGePlane& plane, AcDbCurve*& projected) const {
  return convertCurve(RvDb3dPolyline::getOrthoProjectedCurve(plane, projected), projected);
}

Acad::ErrorStatus RvDb3dPolylineParam::getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& direction,
                                                         AcDbCurve*& projected) const {
  return convertCurve(RvDb3dPolyline::getProjectedCurve(plane, direction, projected), projected);
}

Acad::ErrorStatus RvDb3dPolylineParam::getOffsetCurves(double distance, AcDbVoidPtrArray& curves) const {
  const Acad::ErrorStatus es = RvDb3dPolyline::getOffsetCurves(distance, curves);
  if (es == Acad::eOk) convertCurves(curves);
  return es;
}

Acad::ErrorStatus RvDb3dPolylineParam::getOffsetCurvesGivenPlaneNormal(const AcGeVector3d& normal, double distance,
                                                                       AcDbVoidPtrArray& curves) const {
  const Acad::ErrorStatus es = RvDb3dPolyline::getOffsetCurvesGivenPlaneNormal(normal, distance, curves);
  if (es == Acad::eOk) convertCurves(curves);
  return es;
}

Acad::ErrorStatus RvDb3dPolylineParam::getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curves) const {
  const Acad::ErrorStatus es = RvDb3dPolyline::getSplitCurves(points, curves);
  if (es == Acad::eOk) convertCurves(curves);
  return es;
}

Acad::ErrorStatus RvDb3dPolylineParam::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curves) const {
  const Acad::ErrorStatus es = RvDb3dPolyline::getSplitCurves(params, curves);
  if (es == Acad::eOk) convertCurves(curves);
  return es;
}

// ---- plain models ----

namespace {
void topolineTakeExtendedData(const AcDbObject& from, AcDbEntity& to) {
  resbuf* xdata = from.xData();
  if (xdata == nullptr) return;
  to.setXData(xdata);
  acutRelRb(xdata);
}
}  // namespace

bool RvDb3dPolylineParam::model2d(AcArray<void*>& entities) const {
  assertReadEnabled();
  if (numVerts() < 2) return false;
  entities.setLogicalLength(0);
  if (!RvDb3dPolyline::model2d(entities) || entities.isEmpty()) return false;
  topolineTakeExtendedData(*this, *static_cast<AcDbEntity*>(entities[0]));
  return true;
}

bool RvDb3dPolylineParam::model3d(AcArray<void*>& entities) const {
  assertReadEnabled();
  AcGePoint3dArray points;
  getSamplePoints(points);
  if (points.length() <= 1) return false;
  entities.setLogicalLength(0);
  if (!RvDb3dPolyline::model3d(entities) || entities.isEmpty()) return false;
  topolineTakeExtendedData(*this, *static_cast<AcDbEntity*>(entities[0]));
  return true;
}

Acad::ErrorStatus RvDb3dPolylineParam::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  RvDb3dPolyline plain(1.0, 0.0);
  plain.setPropertiesFrom(this);
  plain.loadData(this);
  AcDbDatabase* db = rvtcDrawingOf(this);
  RvTcObDataCache* cache = rvtcLineCache();
  // The rule's linetype stands for the rule: the plain pieces take Continuous instead.
  if (cache != nullptr && cache->isLinetypeAssocWithRule(linetypeId(), db) != 0) {
    const AcDbObjectId continuous = rvtcContinuousLinetype(db);
    if (!continuous.isNull()) plain.setLinetype(continuous);
  }
  return plain.explode(entitySet);
}

// ---- snaps and listing ----

Acad::ErrorStatus RvDb3dPolylineParam::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker,
                                                         const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                         const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                         AcDbIntArray& geomIds) const {
  AcGePoint3d closest;
  double param = 0.0;
  if (getClosestPointTo(pickPoint, closest) != Acad::eOk || getParamAtPoint(closest, param) != Acad::eOk) param = 0.0;
  // Marker i + 1 names segment i: the one holding the parameter.
  const auto marker = static_cast<Adesk::GsMarker>(std::ceil(param));
  return RvDb3dPolyline::subGetOsnapPoints(osnapMode, marker, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
}

void RvDb3dPolylineParam::subList() const {
  assertReadEnabled();
  RvDb3dPolyline::subList();
  AcDbDatabase* db = rvtcDrawingOf(this);
  const int precision = db != nullptr ? db->luprec() : 4;
  acutPrintf(u"\nПараметры тополинии:\n");
  resbuf world{}, user{};
  world.restype = user.restype = RTSHORT;
  world.resval.rint = 0;
  user.resval.rint = 1;
  ads_point normalIn = {mNormal.x, mNormal.y, mNormal.z}, normalOut = {mNormal.x, mNormal.y, mNormal.z};
  acedTrans(normalIn, &world, &user, 1, normalOut);
  CString number;
  number.Format(u"%%-12.%df", precision);
  CString x, y, z;
  x.Format(number, normalOut[0]);
  y.Format(number, normalOut[1]);
  z.Format(number, normalOut[2]);
  acutPrintf(u"\n%16s  X= %s  Y= %s  Z= %s", u"Нормаль:", static_cast<const ACHAR*>(x), static_cast<const ACHAR*>(y),
             static_cast<const ACHAR*>(z));
  CTpDataRule* rule = nullptr;
  CTpDataRuleView* view = nullptr;
  rvtcRuleView(mRuleId, mGraphView, db, rule, view);
  if (rule == nullptr) {
    acutPrintf(u"\n%16s  %s", u"Правило:", u"неопределено");
    return;
  }
  acutPrintf(u"\n%16s  %s", u"Правило:", static_cast<const ACHAR*>(rule->GetName()));
  acutPrintf(u"\n%16s  %i", u"Тип:", static_cast<int>(mGraphView));
  if (view == nullptr) return;
  if (view->GetOffsetRequest() != 0) {
    CString width;
    width.Format(u"\n%%16s  %%.%df", precision);
    acutPrintf(width, u"Ширина:", mUserWidth);
  }
  if (view->GetCountLine() > 1 && mJustification <= kTopolineLastJustification)
    acutPrintf(u"\n%16s  %s", u"Выравнивание:", kTopolineJustificationWords[mJustification]);
}

// ---- filing ----

Acad::ErrorStatus RvDb3dPolylineParam::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDb3dPolyline::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  const Adesk::Int32 widthFlags = rvtcWidthFlags(mRuleId, mGraphView, rvtcDrawingOf(this), mUserWidth);
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeHardPointerId(mRuleId);
  filer->writeUInt8(mGraphView);
  AcGeDwgIO::outFields(filer, mNormal);
  filer->writeInt32(widthFlags);
  if ((widthFlags & 1) != 0) filer->writeDouble(mUserWidth);
  filer->writeInt8(static_cast<Adesk::Int8>(mJustification));
  return filer->filerStatus();
}

// Fields are taken only when the whole record reads; a width, justification or normal no topoline can
// have is refused as damage.
Acad::ErrorStatus RvDb3dPolylineParam::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDb3dPolyline::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return filer->filerStatus();
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version == 0) return filer->filerStatus();
  AcDbHardPointerId ruleId;
  Adesk::UInt8 view = 0;
  AcGeVector3d normal;
  Adesk::Int32 widthFlags = 0;
  double width = mUserWidth;
  Adesk::Int8 justification = static_cast<Adesk::Int8>(mJustification);
  filer->readHardPointerIdOfKind(&ruleId, RvDbRule::desc());
  filer->readUInt8(&view);
  AcGeDwgIO::inFields(filer, normal);
  filer->readInt32(&widthFlags);
  const bool hasWidth = (widthFlags & 1) != 0;
  if (hasWidth) filer->readMeasure(&width);
  if (hasWidth || version >= kTopolineJustificationAlwaysVersion) filer->readInt8(&justification);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  es = filer->checkValue(topolineNormalValid(normal) && width >= 0.0 && justification >= 0 &&
                         justification <= kTopolineLastJustification);
  if (es != Acad::eOk) return es;
  mRuleId = ruleId;
  mGraphView = view;
  mNormal = normal;
  mUserWidth = width;
  mJustification = static_cast<Adesk::UInt8>(justification);
  return Acad::eOk;
}

Acad::ErrorStatus RvDb3dPolylineParam::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDb3dPolyline::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, kTopolineSubclass);
  filer->writeInt16(AcDb::DxfCode(kTopolineVersionGroup), static_cast<Adesk::Int16>(kCurrentVersionNumber));
  return filer->filerStatus();
}

Acad::ErrorStatus RvDb3dPolylineParam::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = RvDb3dPolyline::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  if (!filer->atSubclassData(kTopolineSubclass)) return filer->filerStatus();
  resbuf item{};
  if (filer->readResBuf(&item) != Acad::eOk || item.restype != kTopolineVersionGroup) {
    filer->pushBackItem();
    return filer->setError(Acad::eInvalidDxfCode, u"\nError: expected group code %d (version #)",
                           kTopolineVersionGroup);
  }
  if (static_cast<Adesk::UInt32>(item.resval.rint) > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  return filer->filerStatus();
}
