#pragma once
// RvRsLabelEntityLine: a straight segment of a label. Its start is tied to an anchor (the labelled
// object or another component) and moved from there along and across the anchor's direction; its end
// is tied to a second anchor the same way or placed at a length and angle from the start. Positions
// are worked out whenever they are asked for, so the line follows what it is tied to.
#include "RvRsLabelEntity.h"

class RvRsLabelEntityLine : public RvRsLabelEntity {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  // Anchor point codes other components may ask of a line.
  enum PointCode : Adesk::UInt8 { kStartPoint = 0, kMiddlePoint = 1, kEndPoint = 2 };

  explicit RvRsLabelEntityLine(AcDbObject* owner = nullptr);
  RvRsLabelEntityLine(const RvRsLabelEntityLine& other);
  RvRsLabelEntityLine& operator=(const RvRsLabelEntityLine& other);
  ~RvRsLabelEntityLine() override;

  RvStPropertyString& startPointAnchorEntity();
  RvStPropertyEnum& startPointAnchorPoint();
  RvStPropertyBoolean& useEndPointAnchor();
  RvStPropertyString& endPointAnchorEntity();
  RvStPropertyEnum& endPointAnchorPoint();
  RvStPropertyDouble& length();
  RvStPropertyDouble& angle();
  RvStPropertyDouble& startPointXOffset();
  RvStPropertyDouble& startPointYOffset();
  RvStPropertyDouble& endPointXOffset();
  RvStPropertyDouble& endPointYOffset();
  RvStPropertyColor& color();
  RvStPropertyLinetype& linetype();
  RvStPropertyEnum& lineweight();

  // 1 when tied, 0 when refused (the component would be tied into a loop, or no such component).
  int setStartPointAnchorEntity(const CString& name);
  int setEndPointAnchorEntity(const CString& name);

  // Drawing coordinates; the no-value point (-1e20, -1e20) when a position cannot be worked out.
  AcGePoint2d acadStartPointLocation() const;
  AcGePoint2d acadMiddlePointLocation() const;
  AcGePoint2d acadEndPointLocation() const;

  void setOwnerDbObject(AcDbObject* owner) override;
  RvSt::LabelEntityType type() const override;
  RvRsLabelEntity* clone() const override;
  int isAnchor(const CString& name) const override;
  void removeAnchor(const CString& name) override;
  int checkAnchor(const CString& name) const override;
  // A host line from the start to the end with the settings' colour, linetype and lineweight.
  AcDbEntity* acadEntity() const override;
  AcGePoint2d acadPointLocation(Adesk::UInt8 code) const override;
  // End minus start (the X axis for a line of no length); it carries the label's rotation once.
  AcGeVector2d acadDirection() const override;
  void drawEntity(AcGiWorldDraw* worldDraw, AcDbEntity* labelEntity, AcDbEntity* curve,
                  bool noMaskAndBorder) const override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A newer version gives eMakeMeProxy; a damaged record leaves the settings as they were.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  template <class Self, class Visit>
  static void forEachSetting(Self& self, Visit&& visit);

  RvStPropertyString mStartPointAnchorEntity;
  RvStPropertyEnum mStartPointAnchorPoint;
  RvStPropertyBoolean mUseEndPointAnchor;
  RvStPropertyString mEndPointAnchorEntity;
  RvStPropertyEnum mEndPointAnchorPoint;
  RvStPropertyDouble mLength;
  RvStPropertyDouble mAngle;
  RvStPropertyDouble mStartPointXOffset;
  RvStPropertyDouble mStartPointYOffset;
  RvStPropertyDouble mEndPointXOffset;
  RvStPropertyDouble mEndPointYOffset;
  RvStPropertyColor mColor;
  RvStPropertyLinetype mLinetype;
  RvStPropertyEnum mLineweight;
};
