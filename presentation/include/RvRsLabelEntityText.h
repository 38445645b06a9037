#pragma once
// RvRsLabelEntityText: the text component of a label layout. It is anchored to the labelled object or to
// another component of the same layout (never in a loop), composes its text from a template whose value
// fields are filled from the layout's feature data, and draws it as a host multi-line text with an
// optional mask and border, laid along the labelled curve when curved text is allowed.
#include "RvRsLabelEntity.h"
#include "RvStProperty.h"
#include "afxcoll.h"

class AcDbMText;

namespace RvSt {
// Where the text's insertion point sits on its box; the host numbers these from 1.
enum TextAttachmentType : Adesk::UInt32 {
  kTextTopLeft = 0,
  kTextTopCenter = 1,
  kTextTopRight = 2,
  kTextMiddleLeft = 3,
  kTextMiddleCenter = 4,
  kTextMiddleRight = 5,
  kTextBottomLeft = 6,
  kTextBottomCenter = 7,
  kTextBottomRight = 8,
};
}  // namespace RvSt

class RvRsLabelEntityText : public RvRsLabelEntity {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 5;
  // What a text without a position answers for a point.
  static const AcGePoint2d kNoPoint;
  // The first of the nine box points other components anchor to (top left); the last is bottom right.
  static constexpr Adesk::UInt8 kFirstBoxPoint = 3;
  static constexpr Adesk::UInt8 kLastBoxPoint = 11;

  explicit RvRsLabelEntityText(AcDbObject* owner = nullptr);
  RvRsLabelEntityText(const RvRsLabelEntityText& other);
  RvRsLabelEntityText& operator=(const RvRsLabelEntityText& other);
  ~RvRsLabelEntityText() override;

  RvSt::LabelEntityType type() const override { return RvSt::kLabelEntityText; }
  RvRsLabelEntity* clone() const override;

  // Set on the first text component of a layout while a label draws it, cleared on the later ones.
  // Neither copied nor filed.
  bool isFirstText() const { return mFirstText; }
  void setFirstText(bool first) { mFirstText = first; }

  RvStPropertyString& anchorEntity();
  RvStPropertyEnum& anchorPoint();
  RvStPropertyString& contents();
  RvStPropertyDouble& height();
  RvStPropertyDouble& angle();
  RvStPropertyEnum& attachment();
  RvStPropertyEnum& justification();
  RvStPropertyDouble& offsetX();
  RvStPropertyDouble& offsetY();
  RvStPropertyColor& color();
  RvStPropertyEnum& lineweight();
  RvStPropertyEnum& emptyValueMode();
  RvStPropertyBoolean& allowCurvedText();
  RvStPropertyEnum& draggedShelfMode();
  RvStPropertyBoolean& maskVisibility();
  RvStPropertyColor& maskColor();
  RvStPropertyDouble& maskGap();
  RvStPropertyBoolean& maskWipeout();
  RvStPropertyBoolean& borderVisibility();
  RvStPropertyEnum& borderType();
  RvStPropertyDouble& borderGap();
  RvStPropertyColor& borderColor();
  RvStPropertyLinetype& borderLinetype();
  RvStPropertyEnum& borderLineweight();

  // 1 when anchored to the name: the labelled object's name takes the anchor point of its first
  // location, a component the first point of its kind. 0, nothing changed, for the text's own name, a
  // name no component of the layout holds or an anchor that would close a loop.
  int setAnchorEntity(const CString& name);
  int isAnchor(const CString& name) const override;
  // Back to the labelled object when anchored to the name.
  void removeAnchor(const CString& name) override;
  // 0 when anchoring the named component to this text would close a loop along the anchor chain.
  int checkAnchor(const CString& name) const override;

  // The value name and the whole text of each well-formed field of the template, in order.
  void getValueList(CStringArray& names, CStringArray& fields) const;
  // The displayed text: the template with its fields filled from the layout's feature data.
  CString acadTextContents() const;
  // The layout and this text allow curved text and the text is not turned.
  bool isCurvedText() const;

  // The insertion point of the text, or kNoPoint.
  AcGePoint2d acadTextPointLocation() const;
  AcGeVector2d acadDirection() const override;
  // A point of the text's box (codes 3 to 11); (0, 0) for other codes; kNoPoint with nothing to show.
  AcGePoint2d acadPointLocation(Adesk::UInt8 code) const override;
  // A new multi-line text in drawing coordinates, owned by the caller; null without a position or text.
  AcDbEntity* acadEntity() const override;
  // The same at the origin along the X axis, without anchoring; null without text.
  AcDbMText* acadEntityLocal() const;
  // The width of the drawn text; 0 without text.
  double acadTextWidth() const override;
  void drawEntity(AcGiWorldDraw* worldDraw, AcDbEntity* labelEntity, AcDbEntity* curve,
                  bool noMaskAndBorder) const override;

  // The host attachment (1-9) of an attachment (0-8); 0 for a value outside them.
  static int convertAttachmentPointFromRvToAc(RvSt::TextAttachmentType attachment);
  // A host attachment turned by half a turn; values outside 1-9 stay.
  static int convertAttachmentPointForReadable(int attachment);

protected:
  void setOwnerDbObject(AcDbObject* owner) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A damaged record leaves the component as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  // Mirrors the attachment and moves the text back by the offset for a graph drawn reversed.
  void convertTextForReverse(AcDbMText* mtext) const;

private:
  template <class Self, class Visit>
  static void forEachSetting(Self& self, Visit&& visit);
  // The anchor component in the layout, or null (anchored to the object, or a name nobody holds).
  const RvRsLabelEntity* anchorComponent() const;
  // The label counts as flipped: the feature data reports it flipped and it is not dragged.
  bool isLabelFlipped() const;
  // The multi-line text of the contents at a location, direction and attachment; null without text.
  AcDbMText* makeMText(const AcGePoint2d& location, const AcGeVector2d& direction, int attachment) const;

  RvStPropertyString mAnchorEntity;
  RvStPropertyEnum mAnchorPoint;
  RvStPropertyString mContents;
  RvStPropertyDouble mHeight;
  RvStPropertyDouble mAngle;
  RvStPropertyEnum mAttachment;
  RvStPropertyEnum mJustification;
  RvStPropertyDouble mOffsetX;
  RvStPropertyDouble mOffsetY;
  RvStPropertyColor mColor;
  RvStPropertyEnum mLineweight;
  RvStPropertyEnum mEmptyValueMode;
  RvStPropertyBoolean mAllowCurvedText;
  RvStPropertyEnum mDraggedShelfMode;
  RvStPropertyBoolean mMaskVisibility;
  RvStPropertyColor mMaskColor;
  RvStPropertyDouble mMaskGap;
  RvStPropertyBoolean mMaskWipeout;
  RvStPropertyBoolean mBorderVisibility;
  RvStPropertyEnum mBorderType;
  RvStPropertyDouble mBorderGap;
  RvStPropertyColor mBorderColor;
  RvStPropertyLinetype mBorderLinetype;
  RvStPropertyEnum mBorderLineweight;
  bool mFirstText = false;
};
