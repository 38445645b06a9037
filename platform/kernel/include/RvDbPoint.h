#pragma once
// RvDbPoint: the product's survey point: a marker position with a name, a description text, three
// codes, a description number and the elevation written on the point.
#include "RvDbEntity.h"

class RvDbPoint : public RvDbEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbPoint);
  RvDbPoint();
  explicit RvDbPoint(const AcGePoint3d& position);
  ~RvDbPoint() override;

  AcGePoint3d GetMarkerPosition() const;
  void SetMarkerPosition(const AcGePoint3d& position);
  CString GetName() const;
  void SetName(const CString& name);
  CString GetDescText() const;
  void SetDescText(const CString& text);
  CString GetCode1() const;
  CString GetCode2() const;
  CString GetCode3() const;
  void SetCodes(const CString& code1, const CString& code2, const CString& code3);
  int GetDescNumber() const;
  void SetDescNumber(int number);
  double GetDescElevation() const;
  void SetDescElevation(double elevation);

  CString typeString() const override;
  RvSt::EntityType entityType() const override;
  AcGePoint3d tableDataFieldPosition() const override;
  // Number, name, description, x, y, the written elevation and the first code.
  bool tableDataFieldRedPointData(int& number, CString& name, CString& description, double& x, double& y, double& z,
                                  CString& code) const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  // A cross of the output scale's size at the marker, and the name beside it.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
  AcGePoint3d mPosition;
  CString mName, mDescText, mCode1, mCode2, mCode3;
  Adesk::Int32 mNumber = 0;
  double mElevation = 0;
};
