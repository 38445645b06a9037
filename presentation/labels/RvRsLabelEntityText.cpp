// The text component: its settings, anchoring, composed text and filing.
#include "RvRsLabelEntityText.h"

#include <cmath>

#include "RvFilingChecks.h"
#include "RvLabelPlacement.h"
#include "RvRsLabelLayout.h"
#include "dbapserv.h"
#include "dbsymutl.h"
#include "gegbl.h"
#include "rvstContent.h"
#include "rvstFeatureFields.h"
#include "rvutColors.h"

namespace {
// Stored versions and what they add.
constexpr Adesk::UInt32 kTextEmptyModeVersion = 2;    // adds emptyValueMode
constexpr Adesk::UInt32 kTextDraggedFlagVersion = 3;  // adds the dragged flag and draggedShelfMode
constexpr Adesk::UInt32 kTextCurvedVersion = 5;       // adds allowCurvedText
}  // namespace

const AcGePoint2d RvRsLabelEntityText::kNoPoint(-1e20, -1e20);

RvRsLabelEntityText::RvRsLabelEntityText(AcDbObject* owner)
    : RvRsLabelEntity(owner),
      mAnchorEntity(CString(kRvLabelObjectAnchor), owner),
      mAnchorPoint(0u, owner),
      mContents(CString(u"Текст подписи"), owner),
      mHeight(2.6, owner),
      mAngle(0.0, owner),
      mAttachment(RvSt::kTextMiddleCenter, owner),
      mJustification(0u, owner),
      mOffsetX(0.0, owner),
      mOffsetY(0.0, owner),
      mColor(rvlabelplace::byLayerColor(), owner),
      mLineweight(rvlabelplace::kByLayerWeight, owner),
      mEmptyValueMode(0u, owner),
      mAllowCurvedText(false, owner),
      mDraggedShelfMode(0u, owner),
      mMaskVisibility(false, owner),
      mMaskColor(rvedStringToColor(u"1"), owner),
      mMaskGap(0.25, owner),
      mMaskWipeout(true, owner),
      mBorderVisibility(false, owner),
      mBorderType(0u, owner),
      mBorderGap(0.1, owner),
      mBorderColor(rvlabelplace::byLayerColor(), owner),
      mBorderLinetype(rvlabelplace::byBlockLinetype(), owner),
      mBorderLineweight(rvlabelplace::kByLayerWeight, owner) {
  draggedVisibility() = true;
  setOwnerDbObject(owner);
}

RvRsLabelEntityText::RvRsLabelEntityText(const RvRsLabelEntityText& other) : RvRsLabelEntityText(nullptr) {
  *this = other;
}

RvRsLabelEntityText::~RvRsLabelEntityText() = default;

template <class Self, class Visit>
void RvRsLabelEntityText::forEachSetting(Self& self, Visit&& visit) {
  visit(self.mAnchorEntity);
  visit(self.mAnchorPoint);
  visit(self.mContents);
  visit(self.mHeight);
  visit(self.mAngle);
  visit(self.mAttachment);
  visit(self.mJustification);
  visit(self.mOffsetX);
  visit(self.mOffsetY);
  visit(self.mColor);
  visit(self.mLineweight);
  visit(self.mEmptyValueMode);
  visit(self.mAllowCurvedText);
  visit(self.mDraggedShelfMode);
  visit(self.mMaskVisibility);
  visit(self.mMaskColor);
  visit(self.mMaskGap);
  visit(self.mMaskWipeout);
  visit(self.mBorderVisibility);
  visit(self.mBorderType);
  visit(self.mBorderGap);
  visit(self.mBorderColor);
  visit(self.mBorderLinetype);
  visit(self.mBorderLineweight);
}

RvRsLabelEntityText& RvRsLabelEntityText::operator=(const RvRsLabelEntityText& other) {
  if (&other == this) return *this;
  RvRsLabelEntity::operator=(other);
  mAnchorEntity = other.mAnchorEntity;
  mAnchorPoint = other.mAnchorPoint;
  mContents = other.mContents;
  mHeight = other.mHeight;
  mAngle = other.mAngle;
  mAttachment = other.mAttachment;
  mJustification = other.mJustification;
  mOffsetX = other.mOffsetX;
  mOffsetY = other.mOffsetY;
  mColor = other.mColor;
  mLineweight = other.mLineweight;
  mEmptyValueMode = other.mEmptyValueMode;
  mAllowCurvedText = other.mAllowCurvedText;
  mDraggedShelfMode = other.mDraggedShelfMode;
  mMaskVisibility = other.mMaskVisibility;
  mMaskColor = other.mMaskColor;
  mMaskGap = other.mMaskGap;
  mMaskWipeout = other.mMaskWipeout;
  mBorderVisibility = other.mBorderVisibility;
  mBorderType = other.mBorderType;
  mBorderGap = other.mBorderGap;
  mBorderColor = other.mBorderColor;
  mBorderLinetype = other.mBorderLinetype;
  mBorderLineweight = other.mBorderLineweight;
  return *this;
}

RvRsLabelEntity* RvRsLabelEntityText::clone() const { return new RvRsLabelEntityText(*this); }

void RvRsLabelEntityText::setOwnerDbObject(AcDbObject* owner) {
  RvRsLabelEntity::setOwnerDbObject(owner);
  forEachSetting(*this, [owner](RvStProperty& setting) { setting.setOwnerDbObject(owner); });
}

#define RV_TEXT_ACCESSOR(Type, accessor, member) \
  Type& RvRsLabelEntityText::accessor() {        \
    assertReadEnabled();                         \
    return member;                               \
  }
RV_TEXT_ACCESSOR(RvStPropertyString, anchorEntity, mAnchorEntity)
RV_TEXT_ACCESSOR(RvStPropertyEnum, anchorPoint, mAnchorPoint)
RV_TEXT_ACCESSOR(RvStPropertyString, contents, mContents)
RV_TEXT_ACCESSOR(RvStPropertyDouble, height, mHeight)
RV_TEXT_ACCESSOR(RvStPropertyDouble, angle, mAngle)
RV_TEXT_ACCESSOR(RvStPropertyEnum, attachment, mAttachment)
RV_TEXT_ACCESSOR(RvStPropertyEnum, justification, mJustification)
RV_TEXT_ACCESSOR(RvStPropertyDouble, offsetX, mOffsetX)
RV_TEXT_ACCESSOR(RvStPropertyDouble, offsetY, mOffsetY)
RV_TEXT_ACCESSOR(RvStPropertyColor, color, mColor)
RV_TEXT_ACCESSOR(RvStPropertyEnum, lineweight, mLineweight)
RV_TEXT_ACCESSOR(RvStPropertyEnum, emptyValueMode, mEmptyValueMode)
RV_TEXT_ACCESSOR(RvStPropertyBoolean, allowCurvedText, mAllowCurvedText)
RV_TEXT_ACCESSOR(RvStPropertyEnum, draggedShelfMode, mDraggedShelfMode)
RV_TEXT_ACCESSOR(RvStPropertyBoolean, maskVisibility, mMaskVisibility)
RV_TEXT_ACCESSOR(RvStPropertyColor, maskColor, mMaskColor)
RV_TEXT_ACCESSOR(RvStPropertyDouble, maskGap, mMaskGap)
RV_TEXT_ACCESSOR(RvStPropertyBoolean, maskWipeout, mMaskWipeout)
RV_TEXT_ACCESSOR(RvStPropertyBoolean, borderVisibility, mBorderVisibility)
RV_TEXT_ACCESSOR(RvStPropertyEnum, borderType, mBorderType)
RV_TEXT_ACCESSOR(RvStPropertyDouble, borderGap, mBorderGap)
RV_TEXT_ACCESSOR(RvStPropertyColor, borderColor, mBorderColor)
RV_TEXT_ACCESSOR(RvStPropertyLinetype, borderLinetype, mBorderLinetype)
RV_TEXT_ACCESSOR(RvStPropertyEnum, borderLineweight, mBorderLineweight)
#undef RV_TEXT_ACCESSOR

const RvRsLabelEntity* RvRsLabelEntityText::anchorComponent() const {
  const RvRsLabelLayout* layout = ownerLayout();
  const CString anchor = mAnchorEntity.value();
  if (!layout || anchor == CString(kRvLabelObjectAnchor)) return nullptr;
  return layout->at(anchor);
}

int RvRsLabelEntityText::setAnchorEntity(const CString& name) {
  assertWriteEnabled(true, true);
  return rvlabelplace::tieAnchor(*this, ownerLayout(), name, mAnchorEntity, mAnchorPoint);
}

int RvRsLabelEntityText::isAnchor(const CString& name) const {
  assertReadEnabled();
  return mAnchorEntity.value() == name ? 1 : 0;
}

void RvRsLabelEntityText::removeAnchor(const CString& name) {
  assertWriteEnabled(true, true);
  rvlabelplace::dropAnchor(ownerLayout(), name, mAnchorEntity, mAnchorPoint);
}

int RvRsLabelEntityText::checkAnchor(const CString& name) const {
  assertReadEnabled();
  const RvRsLabelLayout* layout = ownerLayout();
  // The chain is walked here while it runs through texts; a loop that damaged data may already hold
  // ends the walk after as many steps as the layout has components.
  const RvRsLabelEntityText* current = this;
  const int limit = layout ? layout->count() : 0;
  for (int step = 0;; ++step) {
    const CString anchor = current->mAnchorEntity.value();
    if (anchor == name) return 0;
    if (anchor == CString(kRvLabelObjectAnchor) || !layout) return 1;
    const RvRsLabelEntity* target = layout->at(anchor);
    if (!target) return 1;
    if (step > limit) return 0;
    const auto* text = dynamic_cast<const RvRsLabelEntityText*>(target);
    if (!text) return target->checkAnchor(name);
    current = text;
  }
}

void RvRsLabelEntityText::getValueList(CStringArray& names, CStringArray& fields) const {
  assertReadEnabled();
  rvstContentFieldList(mContents.value(), names, fields);
}

CString RvRsLabelEntityText::acadTextContents() const {
  assertReadEnabled();
  static const RvStFeatureData kNoFeature;
  const RvRsLabelLayout* layout = ownerLayout();
  const RvStFeatureData& feature = layout ? layout->featureData() : kNoFeature;
  const RvStUnknownValueTexts texts = rvstUnknownValueTexts();
  const unsigned mode = mEmptyValueMode.value();
  return rvstComposeContent(mContents.value(), [&](const CString& name, const CString& field, CString& text) {
    switch (rvstFeatureFieldText(field, name, feature, text)) {
      case RvStFeatureFieldLookup::kFound: return RvStFieldAction::kReplace;
      case RvStFeatureFieldLookup::kUnknown: text = rvstBrokenFieldText(name, texts); return RvStFieldAction::kReplace;
      case RvStFeatureFieldLookup::kMissing: break;
    }
    switch (mode) {
      case 0:  // the field is removed
        text.Empty();
        return RvStFieldAction::kReplace;
      case 1:  // the whole text is empty
        text.Empty();
        return RvStFieldAction::kAnswer;
      case 2:  // the drawing's text for a missing value
        text = texts.emptyValue;
        return RvStFieldAction::kReplace;
      default:  // the field stays as written
        return RvStFieldAction::kKeep;
    }
  });
}

bool RvRsLabelEntityText::isCurvedText() const {
  assertReadEnabled();
  const RvRsLabelLayout* layout = ownerLayout();
  return layout && layout->allowCurvedText() && mAllowCurvedText.value() &&
         std::fabs(mAngle.value()) <= AcGeContext::gTol.equalPoint();
}

Acad::ErrorStatus RvRsLabelEntityText::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvRsLabelEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return filer->filerStatus() != Acad::eOk ? filer->filerStatus() : es;
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  // The stored order: the dragged shelf mode follows the empty-value mode, curved text comes last.
  const RvStProperty* const stored[] = {
      &mAnchorEntity, &mAnchorPoint,    &mContents,         &mHeight,         &mAngle,
      &mAttachment,   &mJustification,  &mOffsetX,          &mOffsetY,        &mColor,
      &mLineweight,   &mEmptyValueMode, &mDraggedShelfMode, &mMaskVisibility, &mMaskColor,
      &mMaskGap,      &mMaskWipeout,    &mBorderVisibility, &mBorderType,     &mBorderGap,
      &mBorderColor,  &mBorderLinetype, &mBorderLineweight, &mAllowCurvedText};
  for (const RvStProperty* setting : stored) {
    es = setting->dwgOutFields(filer);
    if (es != Acad::eOk) return es;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsLabelEntityText::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  // Read into a copy: a damaged record leaves this component as it was.
  RvRsLabelEntityText read(*this);
  read.setOwnerDbObject(nullptr);
  Acad::ErrorStatus es = read.RvRsLabelEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  auto readSetting = [&](RvStProperty& setting) {
    if (es == Acad::eOk) es = setting.dwgInFields(filer);
  };
  if (version > 0) {
    RvStProperty* const always[] = {&read.mAnchorEntity, &read.mAnchorPoint, &read.mContents,      &read.mHeight,
                                    &read.mAngle,        &read.mAttachment,  &read.mJustification, &read.mOffsetX,
                                    &read.mOffsetY,      &read.mColor,       &read.mLineweight};
    for (RvStProperty* setting : always) readSetting(*setting);
    if (version >= kTextEmptyModeVersion) readSetting(read.mEmptyValueMode);
    if (version == kTextDraggedFlagVersion) {
      RvStPropertyBoolean dragged;
      readSetting(dragged);
      if (es == Acad::eOk) read.draggedVisibility() = dragged.value();
    }
    if (version >= kTextDraggedFlagVersion) readSetting(read.mDraggedShelfMode);
    RvStProperty* const frame[] = {
        &read.mMaskVisibility, &read.mMaskColor, &read.mMaskGap,     &read.mMaskWipeout,    &read.mBorderVisibility,
        &read.mBorderType,     &read.mBorderGap, &read.mBorderColor, &read.mBorderLinetype, &read.mBorderLineweight};
    for (RvStProperty* setting : frame) readSetting(*setting);
    if (version >= kTextCurvedVersion) readSetting(read.mAllowCurvedText);
  }
  if (es != Acad::eOk) return es;
  // The anchor point on another component is one of its codes, and the attachment one of the box's nine
  // points.
  es = rvlabelplace::mendCodes(
      filer, rvlabelplace::componentPlace(read),
      {{&read.mAnchorPoint, u"the anchor point", rvlabelplace::lastAnchorPoint(read.mAnchorEntity), 0u, u"0"},
       {&read.mAttachment, u"the attachment", RvSt::kTextBottomRight, RvSt::kTextMiddleCenter, u"the middle centre"}});
  if (es != Acad::eOk) return es;
  AcDbObject* const owner = ownerDbObject();
  *this = read;
  setOwnerDbObject(owner);
  return filer->filerStatus();
}
