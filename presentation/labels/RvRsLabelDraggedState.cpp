/*
 * Keeps the settings for a label that has been dragged from its place: its leader, text, border
 * and mask. Each setting is a property object with an owner, and forEachSetting is the one walk
 * over them that passes on the owner, writes them and reads them. Its order is therefore also the
 * file format. The owner has two sources: the base's current owner, and mOwnerStyle, which
 * assignment goes back to. Code that assigns to an object whose owner was set by setOwnerDbObject
 * alone must restore that owner afterwards, as dwgInFields does.
 */
#include "RvRsLabelDraggedState.h"

#include "RvFilingChecks.h"
#include "RvLabelPlacement.h"
#include "acedads.h"
#include "dbapserv.h"
#include "dbsymutl.h"
#include "gemat3d.h"
#include "rvutColors.h"

namespace {
// ByLayer lineweight (-1) as the unsigned setting holds it.
constexpr unsigned kByLayerWeight = static_cast<unsigned>(-1);

// Looked up when a state is constructed, so the default linetypes belong to the drawing current at
// that moment. Without one they are null.
AcDbObjectId byBlockLinetype() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  return db ? acdbSymUtil()->linetypeByBlockId(db) : AcDbObjectId::kNull;
}
}  // namespace

// Gives each setting its default value and the common owner. A new state cannot be dragged, has a
// visible leader with ByLayer colour and weight, and shows neither border nor mask. The two
// linetypes start as ByBlock.
RvRsLabelDraggedState::RvRsLabelDraggedState(AcDbObject* owner)
    : RvRsObject(owner),
      mCanBeDragged(false, owner),
      mLeaderArrowType(1u, owner),
      mLeaderArrowSize(3.0, owner),
      mLeaderIndentSize(2.0, owner),
      mLeaderVisibility(true, owner),
      mLeaderShelfVisibility(true, owner),
      mLeaderAttachment(2u, owner),
      mLeaderColor(rvedStringToColor(u"BYLAYER"), owner),
      mLeaderLinetype(byBlockLinetype(), owner),
      mLeaderLineweight(kByLayerWeight, owner),
      mTextDrawAsComposed(false, owner),
      mTextHeight(2.6, owner),
      mTextJustification(2u, owner),
      mTextAutoJustification(0u, owner),
      mTextUseAutoFlip(true, owner),
      mTextColorAsComposed(true, owner),
      mTextColor(rvedStringToColor(u"BYLAYER"), owner),
      mTextLineweight(kByLayerWeight, owner),
      mBorderVisibility(false, owner),
      mBorderType(0u, owner),
      mBorderGap(0.1, owner),
      mBorderColor(rvedStringToColor(u"BYLAYER"), owner),
      mBorderLinetype(byBlockLinetype(), owner),
      mBorderLineweight(kByLayerWeight, owner),
      mMaskVisibility(false, owner),
      mMaskWipeout(true, owner),
      mMaskColor(rvedStringToColor(u"1"), owner),
      mOwnerStyle(owner) {
  setOwnerDbObject(owner);
}

// Builds a full set of defaults with no owner and then assigns over it. The copy has a null
// mOwnerStyle, so it belongs to no style until setOwnerStyle is called.
RvRsLabelDraggedState::RvRsLabelDraggedState(const RvRsLabelDraggedState& other) : RvRsLabelDraggedState(nullptr) {
  *this = other;
}

RvRsLabelDraggedState::~RvRsLabelDraggedState() = default;

// Calls visit once for each setting, in filing order. Self may be const, which lets dwgOutFields
// and dwgInFields share the list. Moving a line would make saved drawings read values into the
// wrong settings. A new setting needs a place here and in operator=, and a version test so that
// older records can still be read.
template <class Self, class Visit>
void RvRsLabelDraggedState::forEachSetting(Self& self, Visit&& visit) {
  visit(self.mCanBeDragged);
  visit(self.mLeaderArrowType);
  visit(self.mLeaderArrowSize);
  visit(self.mLeaderIndentSize);
  visit(self.mLeaderVisibility);
  visit(self.mLeaderShelfVisibility);
  visit(self.mLeaderAttachment);
  visit(self.mLeaderColor);
  visit(self.mLeaderLinetype);
  visit(self.mLeaderLineweight);
  visit(self.mTextDrawAsComposed);
  visit(self.mTextHeight);
  visit(self.mTextJustification);
  visit(self.mTextAutoJustification);
  visit(self.mTextUseAutoFlip);
  visit(self.mTextColorAsComposed);
  visit(self.mTextColor);
  visit(self.mTextLineweight);
  visit(self.mBorderVisibility);
  visit(self.mBorderType);
  visit(self.mBorderGap);
  visit(self.mBorderColor);
  visit(self.mBorderLinetype);
  visit(self.mBorderLineweight);
  visit(self.mMaskVisibility);
  visit(self.mMaskWipeout);
  visit(self.mMaskColor);
}


// Assigns member by member, because forEachSetting walks one object and cannot pair two.
// mOwnerStyle is left out on purpose of the list: the target stays with its own style and takes
// only the values.
RvRsLabelDraggedState& RvRsLabelDraggedState::operator=(const RvRsLabelDraggedState& other) {
  if (&other == this) return *this;
  RvRsObject::operator=(other);
  mCanBeDragged = other.mCanBeDragged;
  mLeaderArrowType = other.mLeaderArrowType;
  mLeaderArrowSize = other.mLeaderArrowSize;
  mLeaderIndentSize = other.mLeaderIndentSize;
  mLeaderVisibility = other.mLeaderVisibility;
  mLeaderShelfVisibility = other.mLeaderShelfVisibility;
  mLeaderAttachment = other.mLeaderAttachment;
  mLeaderColor = other.mLeaderColor;
  mLeaderLinetype = other.mLeaderLinetype;
  mLeaderLineweight = other.mLeaderLineweight;
  mTextDrawAsComposed = other.mTextDrawAsComposed;
  mTextHeight = other.mTextHeight;
  mTextJustification = other.mTextJustification;
  mTextAutoJustification = other.mTextAutoJustification;
  mTextUseAutoFlip = other.mTextUseAutoFlip;
  mTextColorAsComposed = other.mTextColorAsComposed;
  mTextColor = other.mTextColor;
  mTextLineweight = other.mTextLineweight;
  mBorderVisibility = other.mBorderVisibility;
  mBorderType = other.mBorderType;
  mBorderGap = other.mBorderGap;
  mBorderColor = other.mBorderColor;
  mBorderLinetype = other.mBorderLinetype;
  mBorderLineweight = other.mBorderLineweight;
  mMaskVisibility = other.mMaskVisibility;
  mMaskWipeout = other.mMaskWipeout;
  mMaskColor = other.mMaskColor;
  // Ties the base and all settings to this object's own style again, whatever owner the
  // assignments above brought along.
  setOwnerDbObject(mOwnerStyle);
  return *this;
}

// The settings hold their own owner pointers, so a change of the base's owner has to be handed to
// each of them. mOwnerStyle is not touched, and a later assignment would return to it.
void RvRsLabelDraggedState::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  forEachSetting(*this, [owner](RvStProperty& setting) { setting.setOwnerDbObject(owner); });
}

// Use this for a lasting change of owner: it also records the style that operator= restores.
void RvRsLabelDraggedState::setOwnerStyle(AcDbObject* style) {
  mOwnerStyle = style;
  setOwnerDbObject(style);
}

// Gives the setting itself and not a copy, so a change made through the reference changes this
// state. The accessors below, down to maskColor, work the same way.
RvStPropertyBoolean& RvRsLabelDraggedState::canBeDragged() {
  assertReadEnabled();
  return mCanBeDragged;
}
RvStPropertyEnum& RvRsLabelDraggedState::leaderArrowType() {
  assertReadEnabled();
  return mLeaderArrowType;
}
RvStPropertyDouble& RvRsLabelDraggedState::leaderArrowSize() {
  assertReadEnabled();
  return mLeaderArrowSize;
}
RvStPropertyDouble& RvRsLabelDraggedState::leaderIndentSize() {
  assertReadEnabled();
  return mLeaderIndentSize;
}
RvStPropertyBoolean& RvRsLabelDraggedState::leaderVisibility() {
  assertReadEnabled();
  return mLeaderVisibility;
}
RvStPropertyBoolean& RvRsLabelDraggedState::leaderShelfVisibility() {
  assertReadEnabled();
  return mLeaderShelfVisibility;
}
RvStPropertyEnum& RvRsLabelDraggedState::leaderAttachment() {
  assertReadEnabled();
  return mLeaderAttachment;
}
RvStPropertyColor& RvRsLabelDraggedState::leaderColor() {
  assertReadEnabled();
  return mLeaderColor;
}
RvStPropertyLinetype& RvRsLabelDraggedState::leaderLinetype() {
  assertReadEnabled();
  return mLeaderLinetype;
}
RvStPropertyEnum& RvRsLabelDraggedState::leaderLineweight() {
  assertReadEnabled();
  return mLeaderLineweight;
}
RvStPropertyBoolean& RvRsLabelDraggedState::textDrawAsComposed() {
  assertReadEnabled();
  return mTextDrawAsComposed;
}
RvStPropertyDouble& RvRsLabelDraggedState::textHeight() {
  assertReadEnabled();
  return mTextHeight;
}
RvStPropertyEnum& RvRsLabelDraggedState::textJustification() {
  assertReadEnabled();
  return mTextJustification;
}
RvStPropertyEnum& RvRsLabelDraggedState::textAutoJustification() {
  assertReadEnabled();
  return mTextAutoJustification;
}
RvStPropertyBoolean& RvRsLabelDraggedState::textUseAutoFlip() {
  assertReadEnabled();
  return mTextUseAutoFlip;
}
RvStPropertyBoolean& RvRsLabelDraggedState::textColorAsComposed() {
  assertReadEnabled();
  return mTextColorAsComposed;
}
RvStPropertyColor& RvRsLabelDraggedState::textColor() {
  assertReadEnabled();
  return mTextColor;
}
RvStPropertyEnum& RvRsLabelDraggedState::textLineweight() {
  assertReadEnabled();
  return mTextLineweight;
}
RvStPropertyBoolean& RvRsLabelDraggedState::borderVisibility() {
  assertReadEnabled();
  return mBorderVisibility;
}
RvStPropertyEnum& RvRsLabelDraggedState::borderType() {
  assertReadEnabled();
  return mBorderType;
}
RvStPropertyDouble& RvRsLabelDraggedState::borderGap() {
  assertReadEnabled();
  return mBorderGap;
}
RvStPropertyColor& RvRsLabelDraggedState::borderColor() {
  assertReadEnabled();
  return mBorderColor;
}
RvStPropertyLinetype& RvRsLabelDraggedState::borderLinetype() {
  assertReadEnabled();
  return mBorderLinetype;
}
RvStPropertyEnum& RvRsLabelDraggedState::borderLineweight() {
  assertReadEnabled();
  return mBorderLineweight;
}
RvStPropertyBoolean& RvRsLabelDraggedState::maskVisibility() {
  assertReadEnabled();
  return mMaskVisibility;
}
RvStPropertyBoolean& RvRsLabelDraggedState::maskWipeout() {
  assertReadEnabled();
  return mMaskWipeout;
}
RvStPropertyColor& RvRsLabelDraggedState::maskColor() {
  assertReadEnabled();
  return mMaskColor;
}

// The X axis of the current user coordinate system, seen in the world XY plane. A system turned 90
// degrees about Z gives (0, 1). The UCS origin has no effect, since a vector is transformed
// without translation.
AcGeVector2d RvRsLabelDraggedState::referenceDirection() const {
  AcGeMatrix3d ucs;
  acdbUcsMatrix(ucs, acdbHostApplicationServices()->workingDatabase());
  AcGeVector3d x = AcGeVector3d::kXAxis;
  x.transformBy(ucs);
  // Z is dropped and the length is not restored, so a tilted system gives a shorter vector: 60
  // degrees about Y leaves a length of 0.5.
  return AcGeVector2d(x.x, x.y);
}

void RvRsLabelDraggedState::drawDragged(AcGiWorldDraw*, AcDbEntity*) const {}

// Writes one version number for the state and then lets each setting file itself, in the order of
// forEachSetting.
Acad::ErrorStatus RvRsLabelDraggedState::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  Acad::ErrorStatus es = Acad::eOk;
  forEachSetting(*this, [&](const RvStProperty& setting) {
    // The walk cannot be stopped early. This test makes the remaining visits do nothing after a
    // failure and keeps the first error as the result.
    if (es == Acad::eOk) es = setting.dwgOutFields(filer);
  });
  return es != Acad::eOk ? es : filer->filerStatus();
}

// Reads into a copy, mends its codes and only then replaces this state, so an error at any point
// before that leaves it unchanged.
Acad::ErrorStatus RvRsLabelDraggedState::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version == 0) return filer->filerStatus();
  // The copy has no owner, so its settings are not tied to this object's style while they are
  // being read.
  RvRsLabelDraggedState read(*this);
  Acad::ErrorStatus es = Acad::eOk;
  forEachSetting(read, [&](RvStProperty& setting) {
    if (es == Acad::eOk) es = setting.dwgInFields(filer);
  });
  if (es != Acad::eOk) return es;
  // Where the leader meets the text block, the stacked texts' justification and the border's shape are
  // codes of the dragged label's drawing.
  es = rvlabelplace::mendCodes(filer, u" of the dragged labels",
                               {{&read.mLeaderAttachment, u"the leader's attachment", 4u, 2u, u"2"},
                                {&read.mTextJustification, u"the texts' justification", 2u, 2u, u"right"},
                                {&read.mBorderType, u"the border type", 2u, 0u, u"the rectangle"}});
  if (es != Acad::eOk) return es;
  // Remembered before the assignment, because operator= sets the owner to mOwnerStyle, which may
  // differ from the present one if setOwnerDbObject was called directly.
  AcDbObject* const owner = ownerDbObject();
  *this = read;
  // Gives the base and every setting the owner they had before the read.
  setOwnerDbObject(owner);
  return filer->filerStatus();
}
