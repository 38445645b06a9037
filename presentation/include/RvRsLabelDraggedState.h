#pragma once
// RvRsLabelDraggedState: the settings of the dragged form of a label style's labels (leader, stacked
// texts, border, mask), each a style property with its flags, and the label style that owns them.
#include "RvRsObject.h"
#include "RvStProperty.h"
#include "gevec2d.h"

class AcDbEntity;
class AcGiWorldDraw;

class RvRsLabelDraggedState : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  explicit RvRsLabelDraggedState(AcDbObject* owner);
  // A copy without an owner style.
  RvRsLabelDraggedState(const RvRsLabelDraggedState& other);
  ~RvRsLabelDraggedState() override;
  // Copies every setting with its flags; the owner style stays this record's own.
  RvRsLabelDraggedState& operator=(const RvRsLabelDraggedState& other);

  // Hands the owner to the record and to every setting.
  void setOwnerDbObject(AcDbObject* owner) override;
  AcDbObject* ownerStyle() const { return mOwnerStyle; }
  void setOwnerStyle(AcDbObject* style);

  RvStPropertyBoolean& canBeDragged();
  RvStPropertyEnum& leaderArrowType();
  RvStPropertyDouble& leaderArrowSize();
  RvStPropertyDouble& leaderIndentSize();
  RvStPropertyBoolean& leaderVisibility();
  RvStPropertyBoolean& leaderShelfVisibility();
  RvStPropertyEnum& leaderAttachment();
  RvStPropertyColor& leaderColor();
  RvStPropertyLinetype& leaderLinetype();
  RvStPropertyEnum& leaderLineweight();
  RvStPropertyBoolean& textDrawAsComposed();
  RvStPropertyDouble& textHeight();
  RvStPropertyEnum& textJustification();
  RvStPropertyEnum& textAutoJustification();
  RvStPropertyBoolean& textUseAutoFlip();
  RvStPropertyBoolean& textColorAsComposed();
  RvStPropertyColor& textColor();
  RvStPropertyEnum& textLineweight();
  RvStPropertyBoolean& borderVisibility();
  RvStPropertyEnum& borderType();
  RvStPropertyDouble& borderGap();
  RvStPropertyColor& borderColor();
  RvStPropertyLinetype& borderLinetype();
  RvStPropertyEnum& borderLineweight();
  RvStPropertyBoolean& maskVisibility();
  RvStPropertyBoolean& maskWipeout();
  RvStPropertyColor& maskColor();

  // The X axis of the working drawing's current UCS in plan (not normalised).
  AcGeVector2d referenceDirection() const;
  // The dragged form is drawn by the label drawing; this draws nothing.
  void drawDragged(AcGiWorldDraw* worldDraw, AcDbEntity* entity) const;

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A damaged record leaves the settings as they were.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  // Calls visit with every setting in filing order (constant or not as `self` is).
  template <class Self, class Visit>
  static void forEachSetting(Self& self, Visit&& visit);

  RvStPropertyBoolean mCanBeDragged;
  RvStPropertyEnum mLeaderArrowType;
  RvStPropertyDouble mLeaderArrowSize;
  RvStPropertyDouble mLeaderIndentSize;
  RvStPropertyBoolean mLeaderVisibility;
  RvStPropertyBoolean mLeaderShelfVisibility;
  RvStPropertyEnum mLeaderAttachment;
  RvStPropertyColor mLeaderColor;
  RvStPropertyLinetype mLeaderLinetype;
  RvStPropertyEnum mLeaderLineweight;
  RvStPropertyBoolean mTextDrawAsComposed;
  RvStPropertyDouble mTextHeight;
  RvStPropertyEnum mTextJustification;
  RvStPropertyEnum mTextAutoJustification;
  RvStPropertyBoolean mTextUseAutoFlip;
  RvStPropertyBoolean mTextColorAsComposed;
  RvStPropertyColor mTextColor;
  RvStPropertyEnum mTextLineweight;
  RvStPropertyBoolean mBorderVisibility;
  RvStPropertyEnum mBorderType;
  RvStPropertyDouble mBorderGap;
  RvStPropertyColor mBorderColor;
  RvStPropertyLinetype mBorderLinetype;
  RvStPropertyEnum mBorderLineweight;
  RvStPropertyBoolean mMaskVisibility;
  RvStPropertyBoolean mMaskWipeout;
  RvStPropertyColor mMaskColor;
  AcDbObject* mOwnerStyle = nullptr;
};
