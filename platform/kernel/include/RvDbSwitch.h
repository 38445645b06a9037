#pragma once
// RvDbSwitch: a railway switch of a plan: its position (the switch's start), the direction of the
// main line, the crossing angle of the branch, the four lengths A to D (A: start to the switch
// centre on the main line, B: centre to the end of the main line, C: centre to the end of the branch,
// D: the branch's straight continuation), its type, text and whether it is a transit switch.
#include "RvDbEntity.h"

class RvDbSwitch : public RvDbEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbSwitch);
  RvDbSwitch();
  RvDbSwitch(const AcGePoint3d& position, bool transit);
  ~RvDbSwitch() override;

  AcGePoint3d position() const;
  void setPosition(const AcGePoint3d& position);
  bool isTransit() const;
  void setTransit(bool transit);
  int switchType() const;
  void setSwitchType(int type);
  CString text() const;
  void setText(const CString& text);
  // Direction of the main line and the branch's angle to it (radians, positive to the left).
  double direction() const;
  void setDirection(double angle);
  double crossAngle() const;
  void setCrossAngle(double angle);
  double lengthA() const;
  double lengthB() const;
  double lengthC() const;
  double lengthD() const;
  void setLengthA(double length);
  void setLengthB(double length);
  void setLengthC(double length);
  void setLengthD(double length);

  CString typeString() const override;
  RvSt::EntityType entityType() const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  // The main line through the centre and the branch from the centre.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;

private:
  void outline(AcGePoint3d& start, AcGePoint3d& centre, AcGePoint3d& mainEnd, AcGePoint3d& branchEnd) const;
  AcGePoint3d mPosition;
  bool mTransit = false;
  Adesk::Int32 mType = 0;
  CString mText;
  double mDirection = 0, mCrossAngle = 0, mA = 0, mB = 0, mC = 0, mD = 0;
};
