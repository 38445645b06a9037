#include "RvRsLabelEntityLine.h"

#include "RvLabelPlacement.h"
#include "RvRsLabelLayout.h"
#include "acgi.h"
#include "dbents.h"

RvRsLabelEntityLine::RvRsLabelEntityLine(AcDbObject* owner)
    : RvRsLabelEntity(owner),
      mStartPointAnchorEntity(CString(kRvLabelObjectAnchor), owner),
      mStartPointAnchorPoint(0u, owner),
      mUseEndPointAnchor(false, owner),
      mEndPointAnchorEntity(CString(kRvLabelObjectAnchor), owner),
      mEndPointAnchorPoint(0u, owner),
      mLength(1.0, owner),
      mAngle(0.0, owner),
      mStartPointXOffset(0.0, owner),
      mStartPointYOffset(0.0, owner),
      mEndPointXOffset(0.0, owner),
      mEndPointYOffset(0.0, owner),
      mColor(rvlabelplace::byLayerColor(), owner),
      mLinetype(rvlabelplace::byBlockLinetype(), owner),
      mLineweight(rvlabelplace::kByLayerWeight, owner) {}

RvRsLabelEntityLine::RvRsLabelEntityLine(const RvRsLabelEntityLine& other) : RvRsLabelEntityLine(nullptr) {
  *this = other;
}

RvRsLabelEntityLine::~RvRsLabelEntityLine() = default;

RvRsLabelEntityLine& RvRsLabelEntityLine::operator=(const RvRsLabelEntityLine& other) {
  if (&other == this) return *this;
  RvRsLabelEntity::operator=(other);
  mStartPointAnchorEntity = other.mStartPointAnchorEntity;
  mStartPointAnchorPoint = other.mStartPointAnchorPoint;
  mUseEndPointAnchor = other.mUseEndPointAnchor;
  mEndPointAnchorEntity = other.mEndPointAnchorEntity;
  mEndPointAnchorPoint = other.mEndPointAnchorPoint;
  mLength = other.mLength;
  mAngle = other.mAngle;
  mStartPointXOffset = other.mStartPointXOffset;
  mStartPointYOffset = other.mStartPointYOffset;
  mEndPointXOffset = other.mEndPointXOffset;
  mEndPointYOffset = other.mEndPointYOffset;
  mColor = other.mColor;
  mLinetype = other.mLinetype;
  mLineweight = other.mLineweight;
  return *this;
}

template <class Self, class Visit>
void RvRsLabelEntityLine::forEachSetting(Self& self, Visit&& visit) {
  visit(self.mStartPointAnchorEntity);
  visit(self.mStartPointAnchorPoint);
  visit(self.mUseEndPointAnchor);
  visit(self.mEndPointAnchorEntity);
  visit(self.mEndPointAnchorPoint);
  visit(self.mLength);
  visit(self.mAngle);
  visit(self.mStartPointXOffset);
  visit(self.mStartPointYOffset);
  visit(self.mEndPointXOffset);
  visit(self.mEndPointYOffset);
  visit(self.mColor);
  visit(self.mLinetype);
  visit(self.mLineweight);
}

void RvRsLabelEntityLine::setOwnerDbObject(AcDbObject* owner) {
  RvRsLabelEntity::setOwnerDbObject(owner);
  forEachSetting(*this, [owner](RvStProperty& setting) { setting.setOwnerDbObject(owner); });
}

#define RV_LINE_SETTING(Type, accessor, member) \
  Type& RvRsLabelEntityLine::accessor() {       \
    assertReadEnabled();                        \
    return member;                              \
  }
RV_LINE_SETTING(RvStPropertyString, startPointAnchorEntity, mStartPointAnchorEntity)
RV_LINE_SETTING(RvStPropertyEnum, startPointAnchorPoint, mStartPointAnchorPoint)
RV_LINE_SETTING(RvStPropertyBoolean, useEndPointAnchor, mUseEndPointAnchor)
RV_LINE_SETTING(RvStPropertyString, endPointAnchorEntity, mEndPointAnchorEntity)
RV_LINE_SETTING(RvStPropertyEnum, endPointAnchorPoint, mEndPointAnchorPoint)
RV_LINE_SETTING(RvStPropertyDouble, length, mLength)
RV_LINE_SETTING(RvStPropertyDouble, angle, mAngle)
RV_LINE_SETTING(RvStPropertyDouble, startPointXOffset, mStartPointXOffset)
RV_LINE_SETTING(RvStPropertyDouble, startPointYOffset, mStartPointYOffset)
RV_LINE_SETTING(RvStPropertyDouble, endPointXOffset, mEndPointXOffset)
RV_LINE_SETTING(RvStPropertyDouble, endPointYOffset, mEndPointYOffset)
RV_LINE_SETTING(RvStPropertyColor, color, mColor)
RV_LINE_SETTING(RvStPropertyLinetype, linetype, mLinetype)
RV_LINE_SETTING(RvStPropertyEnum, lineweight, mLineweight)
#undef RV_LINE_SETTING

int RvRsLabelEntityLine::setStartPointAnchorEntity(const CString& name) {
  assertWriteEnabled(true, true);
  return rvlabelplace::tieAnchor(*this, ownerLayout(), name, mStartPointAnchorEntity, mStartPointAnchorPoint);
}

int RvRsLabelEntityLine::setEndPointAnchorEntity(const CString& name) {
  assertWriteEnabled(true, true);
  return rvlabelplace::tieAnchor(*this, ownerLayout(), name, mEndPointAnchorEntity, mEndPointAnchorPoint);
}

AcGePoint2d RvRsLabelEntityLine::acadStartPointLocation() const {
  assertReadEnabled();
  return rvlabelplace::tiedPoint(ownerLayout(), mStartPointAnchorEntity.value(), mStartPointAnchorPoint.value(),
                                 mStartPointXOffset.value(), mStartPointYOffset.value(), this);
}

AcGePoint2d RvRsLabelEntityLine::acadEndPointLocation() const {
  assertReadEnabled();
  RvRsLabelLayout* layout = ownerLayout();
  if (mUseEndPointAnchor.value()) {
    return rvlabelplace::tiedPoint(layout, mEndPointAnchorEntity.value(), mEndPointAnchorPoint.value(),
                                   mEndPointXOffset.value(), mEndPointYOffset.value(), this);
  }
  const AcGePoint2d start = acadStartPointLocation();
  if (rvlabelplace::isNoValue(start)) return start;
  const rvlabelplace::AnchorFrame frame =
      rvlabelplace::anchorDirectionFrame(layout, mStartPointAnchorEntity.value(), mStartPointAnchorPoint.value());
  AcGeVector2d along = rvlabelplace::frameDirection(layout, frame).rotateBy(mAngle.value());
  if (rvlabelplace::isGraphReversed(layout)) along.negate();
  return start + along * (mLength.value() * rvlabelplace::lengthScale(layout));
}

AcGePoint2d RvRsLabelEntityLine::acadMiddlePointLocation() const {
  return rvlabelplace::midpoint(acadStartPointLocation(), acadEndPointLocation());
}

RvSt::LabelEntityType RvRsLabelEntityLine::type() const {
  assertReadEnabled();
  return RvSt::kLabelEntityLine;
}

RvRsLabelEntity* RvRsLabelEntityLine::clone() const { return new RvRsLabelEntityLine(*this); }

int RvRsLabelEntityLine::isAnchor(const CString& name) const {
  assertReadEnabled();
  return mStartPointAnchorEntity.value() == name || mEndPointAnchorEntity.value() == name ? 1 : 0;
}

void RvRsLabelEntityLine::removeAnchor(const CString& name) {
  assertWriteEnabled(true, true);
  const RvRsLabelLayout* layout = ownerLayout();
  rvlabelplace::dropAnchor(layout, name, mStartPointAnchorEntity, mStartPointAnchorPoint);
  rvlabelplace::dropAnchor(layout, name, mEndPointAnchorEntity, mEndPointAnchorPoint);
}

int RvRsLabelEntityLine::checkAnchor(const CString& name) const {
  assertReadEnabled();
  if (isAnchor(name)) return 0;
  const RvRsLabelLayout* layout = ownerLayout();
  if (!rvlabelplace::anchorChainAllows(layout, mStartPointAnchorEntity.value(), name)) return 0;
  return rvlabelplace::anchorChainAllows(layout, mEndPointAnchorEntity.value(), name) ? 1 : 0;
}

AcDbEntity* RvRsLabelEntityLine::acadEntity() const {
  const AcGePoint2d start = acadStartPointLocation();
  const AcGePoint2d end = acadEndPointLocation();
  if (rvlabelplace::isNoValue(start) || rvlabelplace::isNoValue(end)) return nullptr;
  auto* line = new AcDbLine(AcGePoint3d(start.x, start.y, 0.0), AcGePoint3d(end.x, end.y, 0.0));
  line->setColor(mColor.value());
  line->setLinetype(mLinetype.value());
  line->setLineWeight(rvlabelplace::lineWeightOf(mLineweight.value()));
  return line;
}

AcGePoint2d RvRsLabelEntityLine::acadPointLocation(Adesk::UInt8 code) const {
  switch (code) {
    case kStartPoint: return acadStartPointLocation();
    case kMiddlePoint: return acadMiddlePointLocation();
    case kEndPoint: return acadEndPointLocation();
    default: return rvlabelplace::noValuePoint();
  }
}

AcGeVector2d RvRsLabelEntityLine::acadDirection() const {
  // The start and the end already carry the label's rotation: it is not added again.
  const AcGeVector2d direction = acadEndPointLocation() - acadStartPointLocation();
  return direction.length() > 0.0 ? direction : AcGeVector2d(1.0, 0.0);
}

void RvRsLabelEntityLine::drawEntity(AcGiWorldDraw* worldDraw, AcDbEntity* labelEntity, AcDbEntity*, bool) const {
  auto& self = const_cast<RvRsLabelEntityLine&>(*this);
  RvRsLabelLayout* layout = ownerLayout();
  if (!layout || !rvlabelplace::drawsIn(self, worldDraw)) return;
  const AcDbObjectId layerId = rvlabelplace::drawingLayer(layout, labelEntity, true);
  worldDraw->subEntityTraits().setLayer(layerId);
  const rvlabelplace::LayerForReading layer(layerId);
  if (!layer.usable()) return;
  const AcGePoint2d start = acadStartPointLocation();
  const AcGePoint2d end = acadEndPointLocation();
  if (rvlabelplace::isNoValue(start) || rvlabelplace::isNoValue(end)) return;
  rvlabelplace::applyTraits(worldDraw, layer.record(), labelEntity, mColor.value(), mLinetype.value(),
                            mLineweight.value());
  rvlabelplace::drawSegment(worldDraw, start, end);
}

Acad::ErrorStatus RvRsLabelEntityLine::dwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = RvRsLabelEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  const Acad::ErrorStatus versionStatus = filer->writeUInt32(kCurrentVersionNumber);
  if (versionStatus != Acad::eOk) return versionStatus;
  return rvlabelplace::writeSettings(
      *this, filer, [](const RvRsLabelEntityLine& self, auto&& visit) { forEachSetting(self, visit); });
}

Acad::ErrorStatus RvRsLabelEntityLine::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  RvRsLabelEntityLine staged(*this);
  Acad::ErrorStatus es = staged.RvRsLabelEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if ((es = rvlabelplace::readKindVersion(filer, kCurrentVersionNumber, version)) != Acad::eOk) return es;
  if (version == kCurrentVersionNumber) {
    es = rvlabelplace::readSettings(
        filer, {&staged.mStartPointAnchorEntity, &staged.mStartPointAnchorPoint, &staged.mUseEndPointAnchor,
                &staged.mEndPointAnchorEntity, &staged.mEndPointAnchorPoint, &staged.mLength, &staged.mAngle,
                &staged.mStartPointXOffset, &staged.mStartPointYOffset, &staged.mEndPointXOffset,
                &staged.mEndPointYOffset, &staged.mColor, &staged.mLinetype, &staged.mLineweight});
    if (es != Acad::eOk) return es;
    es = rvlabelplace::mendCodes(filer, rvlabelplace::componentPlace(staged),
                                 {{&staged.mStartPointAnchorPoint, u"the start's anchor point",
                                   rvlabelplace::lastAnchorPoint(staged.mStartPointAnchorEntity), 0u, u"0"},
                                  {&staged.mEndPointAnchorPoint, u"the end's anchor point",
                                   rvlabelplace::lastAnchorPoint(staged.mEndPointAnchorEntity), 0u, u"0"}});
    if (es != Acad::eOk) return es;
  }
  *this = staged;
  return filer->filerStatus();
}
