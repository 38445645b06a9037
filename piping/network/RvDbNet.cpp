// The pipe network entity: registration, construction, properties, style references and erasing.
#include "RvDbNet.h"

#include <cmath>
#include <limits>

#include "RvDbLabel.h"
#include "RvDbNetworkStyle.h"
#include "RvDbSegmentInfo.h"
#include "RvDbStyleObject.h"
#include "RvNtRegistration.h"
#include "RvStFrameworkTypes.h"
#include "aced.h"
#include "dbobjptr.h"
#include "rvutSymbolTables.h"

namespace {
// {87A3CC6B-162A-4839-ACD9-B5DADC3DD95C}
constexpr CLSID kNetClassId = {0x87A3CC6B, 0x162A, 0x4839, {0xAC, 0xD9, 0xB5, 0xDA, 0xDC, 0x3D, 0xD9, 0x5C}};
// The status erasing answers when the network cannot leave its style's references.
constexpr Acad::ErrorStatus kNetStyleReferencesFailed = static_cast<Acad::ErrorStatus>(2);
// A UCS is a plan one when its Z axis lies along the world Z axis within this.
constexpr double kNetPlanUcsTolerance = 1e-10;
constexpr int kNetProxyFlags = 3071;
}  // namespace

RVST_DEFINE_MEMBERS(RvDbNet, rvntClass(u"RvDbCurve", u"RVDBNET", u"Object of RvDbNet", RvNt::kSeparatorTabsBlank,
                                       kNetProxyFlags))

Adesk::Int32 RvDbNet::m_nVertexIdCounter = -1;

int RvDbNet::newVertexId() {
  // The counter stops at the largest id rather than overflow.
  if (m_nVertexIdCounter < std::numeric_limits<Adesk::Int32>::max()) ++m_nVertexIdCounter;
  return m_nVertexIdCounter;
}

void RvDbNet::noteVertexId(int id) {
  if (id > m_nVertexIdCounter) m_nVertexIdCounter = id;
}

RvDbNet::RvDbNet() { mLabelSet.setOwnerDbObject(this); }

RvDbNet::~RvDbNet() = default;

CString RvDbNet::typeString() const { return u"Инженерная сеть"; }

RvSt::EntityType RvDbNet::entityType() const { return RvSt::kEntityNet; }

Acad::ErrorStatus RvDbNet::subGetClassID(CLSID* classId) const {
  assertReadEnabled();
  if (classId == nullptr) return Acad::eInvalidInput;
  *classId = kNetClassId;
  return Acad::eOk;
}

int RvDbNet::isView2d() {
  AcGeMatrix3d ucs;
  if (acedGetCurrentUCS(ucs) != Acad::eOk) return 1;
  return std::fabs(std::fabs(ucs.scale() * ucs(2, 2)) - 1.0) < kNetPlanUcsTolerance ? 1 : 0;
}

// ---- properties ----

#define RVNT_NET_GET(type, getter, member) \
  type RvDbNet::getter() const {           \
    assertReadEnabled();                   \
    return member;                         \
  }
#define RVNT_NET_SET(argType, setter, member) \
  void RvDbNet::setter(argType value) {       \
    assertWriteEnabled();                     \
    member = value;                           \
  }
// Members whose setter makes no write check.
#define RVNT_NET_SET_UNCHECKED(argType, setter, member) \
  void RvDbNet::setter(argType value) { member = value; }
#define RVNT_NET_PROPERTY(type, argType, getter, setter, member) \
  RVNT_NET_GET(type, getter, member)                             \
  RVNT_NET_SET(argType, setter, member)

RVNT_NET_PROPERTY(CString, const CString&, uniqueName, setUniqueName, mUniqueName)
RVNT_NET_PROPERTY(CString, const CString&, typeNet, setTypeNet, mTypeNet)
RVNT_NET_PROPERTY(CString, const CString&, description, setDescription, mDescription)
RVNT_NET_PROPERTY(bool, bool, direction, setDirection, mDirection)
RVNT_NET_PROPERTY(double, double, pipeLineWidth, setPipeLineWidth, mPipeLineWidth)
RVNT_NET_PROPERTY(double, double, nameTextHeight, setNameTextHeight, mNameTextHeight)
RVNT_NET_PROPERTY(double, double, vertexNumberTextHeight, setVertexNumberTextHeight, mVertexNumberTextHeight)
RVNT_NET_PROPERTY(double, double, minBias, setMinBias, mMinBias)
RVNT_NET_PROPERTY(double, double, shaftDiamDefault, setShaftDiamDefault, mShaftDiamDefault)
RVNT_NET_PROPERTY(double, double, drawShaftDiamDefault, setDrawShaftDiamDefault, mDrawShaftDiamDefault)
RVNT_NET_PROPERTY(double, double, shaftLineWidth, setShaftLineWidth, mShaftLineWidth)
RVNT_NET_PROPERTY(bool, bool, isNumberShaftVisible, setNumberShaftVisible, mNumberShaftVisible)
RVNT_NET_PROPERTY(double, double, approximateByArc, setApproximateByArc, mApproximateByArc)
RVNT_NET_PROPERTY(bool, bool, drawFireAction, setDrawFireAction, mDrawFireAction)
RVNT_NET_PROPERTY(RvCmColor, const RvCmColor&, fireActionColor, setFireActionColor, mFireActionColor)
RVNT_NET_PROPERTY(bool, bool, isSelfFlowing, setIsSelfFlowing, mSelfFlowing)
RVNT_NET_PROPERTY(RvNt::PipeAligmentType, RvNt::PipeAligmentType, pipeAligment, setPipeAligment, mPipeAligment)
RVNT_NET_PROPERTY(GUID, const GUID&, projectGUID, setProjectGUID, mProjectGUID)
RVNT_NET_GET(bool, isDesigned, mIsDesigned)
RVNT_NET_GET(bool, isNetTrack, mIsNetTrack)
RVNT_NET_GET(double, pipeDiamDefault, mPipeDiamDefault)
RVNT_NET_GET(CString, textStyle, mTextStyle)
RVNT_NET_GET(AcDbObjectId, textStyleId, mTextStyleId)
RVNT_NET_GET(bool, isErasedFromProject, mErasedFromProject)
RVNT_NET_GET(bool, isBlocked, mBlocked)
RVNT_NET_GET(double, startStation, mStartStation)
RVNT_NET_SET_UNCHECKED(double, setStartStation, mStartStation)
RVNT_NET_GET(RvDbNet::StationOrderType, stationOrder, mStationOrder)
RVNT_NET_SET_UNCHECKED(StationOrderType, setStationOrder, mStationOrder)
RVNT_NET_GET(bool, StationDrawingStatus, mStationDrawingStatus)
RVNT_NET_SET_UNCHECKED(bool, setStationDrawingStatus, mStationDrawingStatus)
RVNT_NET_GET(double, stationInterval, mStationInterval)
RVNT_NET_GET(bool, isPipe, mIsPipe)
RVNT_NET_SET_UNCHECKED(bool, setIsPipe, mIsPipe)
RVNT_NET_GET(bool, isViewSrfSection, mViewSrfSection)
RVNT_NET_SET_UNCHECKED(bool, setViewSrfSection, mViewSrfSection)
RVNT_NET_GET(double, getDrawChannelWidth, mDrawChannelWidth)
RVNT_NET_SET_UNCHECKED(double, setDrawChannelWidth, mDrawChannelWidth)
RVNT_NET_GET(double, getDrawCaseWidth, mDrawCaseWidth)
RVNT_NET_SET_UNCHECKED(double, setDrawCaseWidth, mDrawCaseWidth)
RVNT_NET_GET(bool, isUseNetWidthInChannel, mUseNetWidthInChannel)
RVNT_NET_SET_UNCHECKED(bool, setUseNetWidthInChannel, mUseNetWidthInChannel)
RVNT_NET_GET(bool, isUseNetWidthInCase, mUseNetWidthInCase)
RVNT_NET_SET_UNCHECKED(bool, setUseNetWidthInCase, mUseNetWidthInCase)
RVNT_NET_GET(bool, isViewNodeScheme, mViewNodeScheme)
RVNT_NET_SET_UNCHECKED(bool, setViewNodeScheme, mViewNodeScheme)
RVNT_NET_GET(bool, isDrawMultiPipe, mDrawMultiPipe)
RVNT_NET_SET_UNCHECKED(bool, setDrawMultiPipe, mDrawMultiPipe)
RVNT_NET_GET(Adesk::Int16, typeCase, mTypeCase)
RVNT_NET_SET_UNCHECKED(Adesk::Int16, setTypeCase, mTypeCase)
RVNT_NET_SET_UNCHECKED(bool, setErasedFromProject, mErasedFromProject)
RVNT_NET_SET(bool, setBlocked, mBlocked)
RVNT_NET_SET(bool, setClosed, mClosed)
#undef RVNT_NET_PROPERTY
#undef RVNT_NET_SET_UNCHECKED
#undef RVNT_NET_SET
#undef RVNT_NET_GET

void RvDbNet::setIsDesigned(const int& designed) {
  assertWriteEnabled();
  mIsDesigned = designed != 0;
}

void RvDbNet::setIsNetTrack(const int& track) {
  assertWriteEnabled();
  mIsNetTrack = track != 0;
}

CString RvDbNet::netStatus() const { return isDesigned() ? CString(u"проектируемая") : CString(u"существующая"); }

CString RvDbNet::netTraceType() const { return isNetTrack() ? CString(u"трасса") : CString(u"подключение"); }

void RvDbNet::setPipeDiamDefault(double diameter) {
  assertWriteEnabled();
  if (diameter >= 0.0) mPipeDiamDefault = diameter;
}

void RvDbNet::setTextStyle(const CString& name) {
  assertWriteEnabled();
  AcDbObjectId id;
  if (rvdbGetTextStyleIdFromString(name, id) != 0) return;
  mTextStyle = name;
  mTextStyleId = id;
}

void RvDbNet::getChamberSizeDefault(double& a, double& b) const {
  assertReadEnabled();
  a = mChamberSizeA;
  b = mChamberSizeB;
}

void RvDbNet::setChamberSizeDefault(double a, double b) {
  assertWriteEnabled();
  mChamberSizeA = a;
  mChamberSizeB = b;
}

void RvDbNet::getDrawChamberSizeDefault(double& a, double& b) const {
  assertReadEnabled();
  a = mDrawChamberSizeA;
  b = mDrawChamberSizeB;
}

void RvDbNet::setDrawChamberSizeDefault(double a, double b) {
  assertWriteEnabled();
  mDrawChamberSizeA = a;
  mDrawChamberSizeB = b;
}

Adesk::Boolean RvDbNet::isClosed() const {
  assertReadEnabled();
  return mClosed;
}

// ---- style ----

AcDbObjectId RvDbNet::styleId() const {
  assertReadEnabled();
  return mStyleId;
}

void RvDbNet::setStyleId(const AcDbObjectId& id) {
  assertWriteEnabled();
  removeStyleReferences();
  mStyleId = id;
  appendStyleReferences();
}

RvDbNetworkStyle* RvDbNet::style() const {
  assertReadEnabled();
  RvDbNetworkStyle* opened = nullptr;
  if (mStyleId.isNull() || acdbOpenObject(opened, mStyleId, AcDb::kForRead) != Acad::eOk) return nullptr;
  return opened;
}

bool RvDbNet::changeStyleReferences(bool append) {
  if (mStyleId.isNull()) return true;
  AcDbObjectPointer<RvDbStyleObject> style(mStyleId, AcDb::kForWrite);
  if (style.openStatus() != Acad::eOk) return false;
  if (append) {
    style->referenceEntityAppend(objectId());
  } else {
    style->referenceEntityRemove(objectId());
  }
  return true;
}

bool RvDbNet::appendStyleReferences() { return changeStyleReferences(true); }

bool RvDbNet::removeStyleReferences() { return changeStyleReferences(false); }

// ---- erasing ----

Acad::ErrorStatus RvDbNet::subErase(Adesk::Boolean erasing) {
  if (isUndoing()) return Acad::eOk;
  if (const Acad::ErrorStatus es = RvDbCurve::subErase(erasing); es != Acad::eOk) return es;
  // The labels go and come back with the network; each is told that its owner erases it, so that it
  // leaves the network's lists alone.
  const AcDbObjectIdArray labels = mLabelSet.getLabelsArray();
  for (const AcDbObjectId& id : labels) {
    AcDbObjectPointer<RvDbLabel> label(id, AcDb::kForWrite, true);
    if (label.openStatus() != Acad::eOk) continue;
    label->setParentErase(true);
    label->erase(erasing);
    label->setParentErase(false);
  }
  // An unerased network is referenced by its style again.
  const bool references = erasing ? removeStyleReferences() : appendStyleReferences();
  return references ? Acad::eOk : kNetStyleReferencesFailed;
}
