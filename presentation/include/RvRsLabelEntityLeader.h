#pragma once
// RvRsLabelEntityLeader: an arrowhead at a point of the labelled object, a leader line to the point
// the label has been dragged to, and a shelf there on which the label's texts stand. Both points are
// locations the labelled object publishes; the leader names no other component. It tells the texts
// on its shelf whether they must be flipped and can size the shelf to the widest of them.
#include "RvRsLabelEntity.h"

class RvRsLabelEntityLeader : public RvRsLabelEntity {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  // Anchor point codes a text tied to the leader may ask.
  enum PointCode : Adesk::UInt8 { kShelfStart = 0, kShelfMiddle = 1, kShelfEnd = 2 };

  explicit RvRsLabelEntityLeader(AcDbObject* owner = nullptr);
  RvRsLabelEntityLeader(const RvRsLabelEntityLeader& other);
  RvRsLabelEntityLeader& operator=(const RvRsLabelEntityLeader& other);
  ~RvRsLabelEntityLeader() override;

  RvStPropertyEnum& insertionPointAnchorPoint();
  RvStPropertyEnum& draggedPointAnchorPoint();
  RvStPropertyEnum& arrowType();
  RvStPropertyDouble& arrowSize();
  RvStPropertyBoolean& flipReferenceText();
  RvStPropertyBoolean& useTextWidth();
  RvStPropertyDouble& lengthShelf();
  RvStPropertyDouble& angle();
  RvStPropertyColor& color();
  RvStPropertyLinetype& linetype();
  RvStPropertyEnum& lineweight();

  // The shelf in drawing coordinates; the no-value point when a location cannot be had.
  AcGePoint2d acadStartPointLocation() const;
  AcGePoint2d acadMiddlePointLocation() const;
  AcGePoint2d acadEndPointLocation() const;
  // The shelf at the dragged point: forwards along the reference direction turned by the angle, or
  // ending there when the leader runs against the reference direction.
  void calculateShelf(const AcGePoint2d& insertion, const AcGePoint2d& dragged, const AcGeVector2d& reference,
                      AcGePoint2d& shelfStart, AcGePoint2d& shelfEnd) const;
  // 1 when the texts on the shelf must be flipped (the leader runs backwards), else 0.
  int needFlipText() const override;
  // The shelf's length: the widest text tied to the leader, or the scaled lengthShelf.
  double shelfLength() const;

  void setOwnerDbObject(AcDbObject* owner) override;
  RvSt::LabelEntityType type() const override;
  RvRsLabelEntity* clone() const override;
  int isAnchor(const CString& name) const override;
  void removeAnchor(const CString& name) override;
  int checkAnchor(const CString& name) const override;
  // A host line along the shelf; null without the two points.
  AcDbEntity* acadEntity() const override;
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
  // The arrow point and the dragged point; false when the object does not publish both.
  bool leaderPoints(AcGePoint2d& insertion, AcGePoint2d& dragged) const;
  bool shelf(AcGePoint2d& start, AcGePoint2d& end) const;

  RvStPropertyEnum mInsertionPointAnchorPoint;
  RvStPropertyEnum mDraggedPointAnchorPoint;
  RvStPropertyEnum mArrowType;
  RvStPropertyDouble mArrowSize;
  RvStPropertyBoolean mFlipReferenceText;
  RvStPropertyBoolean mUseTextWidth;
  RvStPropertyDouble mLengthShelf;
  RvStPropertyDouble mAngle;
  RvStPropertyColor mColor;
  RvStPropertyLinetype mLinetype;
  RvStPropertyEnum mLineweight;
};
