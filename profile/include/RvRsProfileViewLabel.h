#pragma once
// RvRsProfileViewLabel: a profile view label as drawings of the older layout kept it, a record inside
// the view's label set: a station-elevation label at a position, or a two-point label from a start to
// an end (stations and elevations), with up to two profiles. Records live only until the drawing load
// turns each into a view label entity.
#include "RvRsLabel.h"
#include "gepnt2d.h"

class RvRsProfileViewLabel : public RvRsLabel {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  static constexpr Adesk::UInt8 kTypeStationElevation = 81;
  static constexpr Adesk::UInt8 kTypeDepth = 82;

  explicit RvRsProfileViewLabel(AcDbObject* owner = nullptr);
  RvRsProfileViewLabel(const RvRsProfileViewLabel& other);
  ~RvRsProfileViewLabel() override;
  RvRsProfileViewLabel& operator=(const RvRsProfileViewLabel& other);

  Adesk::UInt8 type() const;
  // Takes 81 and 82 only; another value keeps the type.
  void setType(Adesk::UInt8 type);
  AcGePoint2d positionSE() const;
  void setPositionSE(const AcGePoint2d& point);
  AcGePoint2d startSE() const;
  void setStartSE(const AcGePoint2d& point);
  AcGePoint2d endSE() const;
  void setEndSE(const AcGePoint2d& point);
  // The midpoint of start and end.
  AcGePoint2d middleSE() const;
  // Exchanges start and end.
  void swap();
  // The stored id when it opens as a profile; otherwise the null id.
  AcDbObjectId profile1() const;
  void setProfile1(const AcDbObjectId& id);
  AcDbObjectId profile2() const;
  void setProfile2(const AcDbObjectId& id);
  // The ids as filed, unchecked.
  AcDbObjectId storedProfile1() const;
  AcDbObjectId storedProfile2() const;

  void drawLabel(AcGiWorldDraw* worldDraw, RvDbLabelStyle* style, AcDbEntity* labelled) const override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A newer version answers eMakeMeProxy; a damaged record leaves the label as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  struct Fields {
    Adesk::UInt8 type = kTypeStationElevation;
    AcGePoint2d position{0.0, 0.0};
    AcDbObjectId profile1;
    AcDbObjectId profile2;
    AcGePoint2d start{0.0, 0.0};
    AcGePoint2d end{0.0, 0.0};
  };
  Fields mFields;
};
