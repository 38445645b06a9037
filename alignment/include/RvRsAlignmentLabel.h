#pragma once
// RvRsAlignmentLabel: the stored record of one label placed on an alignment (a PI, a plan element, a
// point by station and offset or a point on the alignment), as older drawings kept it inside the
// alignment's label set. It is a record of its owner, which files it.
#include "RvAgStyleType.h"
#include "RvRsLabel.h"
#include "gevec2d.h"

class RvDbAlignmentLabelSet;

class RvRsAlignmentLabel : public RvRsLabel {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;
  // The system's marker of no value.
  static constexpr double kNoValue = -1e20;

  explicit RvRsAlignmentLabel(AcDbObject* owner = nullptr);
  RvRsAlignmentLabel(const AcDbObjectId& styleId, int indexPI, const AcDbObjectId& alignment);
  RvRsAlignmentLabel(const AcDbObjectId& styleId, const AcGePoint2d& point, bool fixedXY);
  RvRsAlignmentLabel(RvAg::StyleType type, const AcDbObjectId& styleId, int entityNumber, double entityParam);
  RvRsAlignmentLabel(const AcDbObjectId& styleId, double station, const AcDbObjectId& alignment,
                     const AcDbObjectId& profile1, const AcDbObjectId& profile2);
  // A copy has no owner and no label set link.
  RvRsAlignmentLabel(const RvRsAlignmentLabel& other);
  ~RvRsAlignmentLabel() override;
  RvRsAlignmentLabel& operator=(const RvRsAlignmentLabel& other);

  // Kind setters: each writes its kind and fields and clears nothing of another kind.
  void setAlignmentPI(const AcDbObjectId& styleId, int indexPI, const AcDbObjectId& alignment);
  void setPointSO(const AcDbObjectId& styleId, const AcGePoint2d& point, bool fixedXY);
  void setEntity(RvAg::StyleType type, const AcDbObjectId& styleId, int entityNumber, double entityParam);
  void setPointOn(const AcDbObjectId& styleId, double station, const AcDbObjectId& alignment,
                  const AcDbObjectId& profile1, const AcDbObjectId& profile2);

  int number() const;
  RvAg::StyleType type() const;
  CString name() const;
  // Assigns only a different text.
  virtual void setName(const CString& name);
  CString description() const;
  void setDescription(const CString& description);
  AcGePoint2d position() const;
  void setPosition(const AcGePoint2d& point);
  AcGePoint2d draggedPosition() const;
  void setDraggedPosition(const AcGePoint2d& point);
  bool isFixedXY() const;
  void setFixedXY(bool fixed);
  double rotation() const;
  void setRotation(double radians);
  // The X axis turned by the rotation.
  AcGeVector2d direction() const;
  int entityNumber() const;
  void setEntityNumber(int number);
  double entityParam() const;
  void setEntityParam(double param);
  double station() const;
  void setStation(double station);
  // The stored alignment while it opens as one or is held open for write or notification; else null.
  AcDbObjectId alignment() const;
  void setAlignment(const AcDbObjectId& id);
  // The stored profile only while it opens for read as a styled entity; else null.
  AcDbObjectId profile1() const;
  void setProfile1(const AcDbObjectId& id);
  AcDbObjectId profile2() const;
  void setProfile2(const AcDbObjectId& id);
  int indexPI() const;
  void setIndexPI(int index);
  RvDbAlignmentLabelSet* ownerLabelSet() const { return mOwnerLabelSet; }

  void drawLabel(AcGiWorldDraw* worldDraw, RvDbLabelStyle* style, AcDbEntity* labelled) const override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A newer version gives eMakeMeProxy; version 1 records take today's kind codes; a damaged record
  // leaves the label as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  // The filed fields in filing order.
  struct Fields {
    Adesk::Int32 number = -1;
    Adesk::UInt8 type = RvAg::kStyleLabelSO;
    AcGePoint2d position{0.0, 0.0};
    bool fixedXY = false;
    Adesk::Int32 entityNumber = -1;
    double entityParam = 0.0;
    CString name;
    CString description;
    AcGePoint2d draggedPosition{0.0, 0.0};
    double rotation = 0.0;
    double station = 0.0;
    AcDbObjectId alignment;
    AcDbObjectId profile1;
    AcDbObjectId profile2;
    Adesk::Int32 indexPI = -1;
  };
  static Acad::ErrorStatus readFields(AcDbDwgFiler* filer, Adesk::UInt32 version, Fields& read);

  Fields mFields;
  RvDbAlignmentLabelSet* mOwnerLabelSet = nullptr;
};
