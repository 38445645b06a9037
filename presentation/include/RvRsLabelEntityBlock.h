#pragma once
// RvRsLabelEntityBlock: a block (a symbol drawn from a block definition of the drawing) in a label.
// It is tied to an anchor and moved from there by offsets, placed so that a chosen point of its
// extents lands on that spot, sized by explicit scales or to a height, turned by an angle and drawn
// once or as a row of copies. Scales and the number of copies may come from the object's station data.
#include "RvRsLabelEntity.h"

// A box turned about a point: its corner (bottom left before the turn) and its two edge vectors.
struct RvRsLabelBlockBound {
  AcGePoint2d corner;
  AcGeVector2d edgeX;
  AcGeVector2d edgeY;
  // The nine points of the box: 0 top left, 1 top centre ... 8 bottom right.
  AcGePoint2d pointAt(unsigned attachment) const;
};

class RvRsLabelEntityBlock : public RvRsLabelEntity {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 3;
  // Attachment 9 (and any code above 8) puts the block's own base point on the anchor spot.
  static constexpr unsigned kAttachBasePoint = 9;
  // Anchor point codes 3 to 11 are the nine points of the turned box; any other code the insertion point.
  static constexpr unsigned kFirstBoxCode = 3;
  static constexpr unsigned kLastBoxCode = 11;
  // At most this many copies are drawn, whatever the count says.
  static constexpr int kMaxCopies = 10000;

  explicit RvRsLabelEntityBlock(AcDbObject* owner = nullptr);
  RvRsLabelEntityBlock(const RvRsLabelEntityBlock& other);
  RvRsLabelEntityBlock& operator=(const RvRsLabelEntityBlock& other);
  ~RvRsLabelEntityBlock() override;

  RvStPropertyString& anchorEntity();
  RvStPropertyEnum& anchorPoint();
  RvStPropertyBlock& block();
  RvStPropertyDouble& height();
  RvStPropertyDouble& angle();
  RvStPropertyEnum& attachment();
  RvStPropertyDouble& offsetX();
  RvStPropertyDouble& offsetY();
  RvStPropertyBoolean& useScale();
  RvStPropertyDouble& scaleHorizontal();
  RvStPropertyDouble& scaleVertical();
  RvStPropertyInteger& count();
  RvStPropertyDouble& step();
  RvStPropertyColor& color();
  RvStPropertyLinetype& linetype();
  RvStPropertyEnum& lineweight();
  RvStPropertyString& scaleHorizontalSD();
  RvStPropertyString& scaleVerticalSD();
  RvStPropertyString& countSD();
  RvStPropertyBoolean& useScaleViewSD();

  // 1 when tied, 0 when refused (a loop, or no such component).
  int setAnchorEntity(const CString& name);

  // The anchor spot the attachment is put on; the no-value point when it cannot be worked out.
  AcGePoint2d acadPointLocation() const;
  AcGePoint2d acadPointInsertion() const;
  // Scales of the drawn block; by height (1 when the block has no height) or by the scale settings.
  double acadBlockScaleHorizontal() const;
  double acadBlockScaleVertical() const;
  // The block's extents with the drawn scales at the point, turned about it by the direction's angle.
  // False when the block has no extents.
  bool acadBound(const AcGePoint2d& point, RvRsLabelBlockBound& bound) const;
  // The copies drawn: the count, or the station data's integer when it is 1 or more.
  int copyCount() const;

  void setOwnerDbObject(AcDbObject* owner) override;
  RvSt::LabelEntityType type() const override;
  RvRsLabelEntity* clone() const override;
  int isAnchor(const CString& name) const override;
  void removeAnchor(const CString& name) override;
  int checkAnchor(const CString& name) const override;
  // A block reference at the insertion point with the scales, the direction's angle and the settings'
  // colour, linetype and lineweight; null without a position.
  AcDbEntity* acadEntity() const override;
  using RvRsLabelEntity::acadPointLocation;
  AcGePoint2d acadPointLocation(Adesk::UInt8 code) const override;
  AcGeVector2d acadDirection() const override;
  void drawEntity(AcGiWorldDraw* worldDraw, AcDbEntity* labelEntity, AcDbEntity* curve,
                  bool noMaskAndBorder) const override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A newer version gives eMakeMeProxy; a damaged record leaves the settings as they were.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  template <class Self, class Visit>
  static void forEachSetting(Self& self, Visit&& visit);
  double blockScale(const RvStPropertyDouble& scale, const RvStPropertyString& stationData, double viewScale) const;
  // The attachment after the mirror a reversed graph asks for.
  unsigned effectiveAttachment() const;

  RvStPropertyString mAnchorEntity;
  RvStPropertyEnum mAnchorPoint;
  RvStPropertyBlock mBlock;
  RvStPropertyDouble mHeight;
  RvStPropertyDouble mAngle;
  RvStPropertyEnum mAttachment;
  RvStPropertyDouble mOffsetX;
  RvStPropertyDouble mOffsetY;
  RvStPropertyBoolean mUseScale;
  RvStPropertyDouble mScaleHorizontal;
  RvStPropertyDouble mScaleVertical;
  RvStPropertyInteger mCount;
  RvStPropertyDouble mStep;
  RvStPropertyColor mColor;
  RvStPropertyLinetype mLinetype;
  RvStPropertyEnum mLineweight;
  RvStPropertyString mScaleHorizontalSD;
  RvStPropertyString mScaleVerticalSD;
  RvStPropertyString mCountSD;
  RvStPropertyBoolean mUseScaleViewSD;
};
