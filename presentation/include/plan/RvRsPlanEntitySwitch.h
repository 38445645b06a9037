#pragma once
// RvRsPlanEntitySwitch: a railway switch in a plan chain, a point element of length 0 carrying the
// switch data: type codes, four texts, the transit flag and the branches A to D.
#include "afxstr.h"
#include "plan/RvRsPlanEntity.h"

class RvDbSwitch;

class RvRsPlanEntitySwitch : public RvRsPlanEntity {
public:
  struct RvStSwitchItem {
    double angle = 0.0;
    double length = 0.0;
    bool blockAngle = true;
    bool blockLength = true;
  };
  static constexpr int A = 0;
  static constexpr int B = 1;
  static constexpr int C = 2;
  static constexpr int D = 3;

  explicit RvRsPlanEntitySwitch(AcDbObject* owner = nullptr);
  RvRsPlanEntitySwitch(const RvRsPlanEntitySwitch& other);
  explicit RvRsPlanEntitySwitch(RvDbSwitch* entity);
  RvRsPlanEntitySwitch(const AcGePoint2d& position, int transit);
  RvRsPlanEntitySwitch& operator=(const RvRsPlanEntitySwitch& other);

  AcGePoint2d position() const;
  void setPosition(const AcGePoint2d& position);
  double baseAngle() const;
  void setBaseAngle(double angle);
  double isTransit() const;
  void setTransit(int transit);
  int switchType() const;
  void setSwitchType(int type);
  int switchTransferType() const;
  void setSwitchTransferType(int type);
  CString switchNumber() const;
  void setSwitchNumber(const CString& text);
  CString switchName() const;
  void setSwitchName(const CString& text);
  CString switchDescription() const;
  void setSwitchDescription(const CString& text);
  CString switchRailStation() const;
  void setSwitchRailStation(const CString& text);
  int count() const { return kItems; }
  // The i-th branch (0 to 3); i outside that range answers the base branch A.
  RvStSwitchItem& at(int i);
  RvStSwitchItem at(int i) const;
  RvStSwitchItem& operator[](int i) { return at(i); }
  RvStSwitchItem operator[](int i) const { return at(i); }
  double itemLength(int i) const;
  void setItemLength(int i, double length);
  double itemAngle(int i) const;
  void setItemAngle(int i, double angle);
  // Direction of a branch: A is the base angle, the others turn clockwise from it by their angle.
  double itemDirection(int i) const;
  double itemAzimuth(int i) const;
  double lengthA() const { return itemLength(A); }
  double lengthB() const { return itemLength(B); }
  double lengthC() const { return itemLength(C); }
  double lengthD() const { return itemLength(D); }
  void setLengthA(double v) { setItemLength(A, v); }
  void setLengthB(double v) { setItemLength(B, v); }
  void setLengthC(double v) { setItemLength(C, v); }
  void setLengthD(double v) { setItemLength(D, v); }
  double angleA() const { return itemAngle(A); }
  double angleB() const { return itemAngle(B); }
  double angleC() const { return itemAngle(C); }
  double angleD() const { return itemAngle(D); }
  void setAngleA(double v) { setItemAngle(A, v); }
  void setAngleB(double v) { setItemAngle(B, v); }
  void setAngleC(double v) { setItemAngle(C, v); }
  void setAngleD(double v) { setItemAngle(D, v); }
  double directionA() const { return itemDirection(A); }
  double directionB() const { return itemDirection(B); }
  double directionC() const { return itemDirection(C); }
  double directionD() const { return itemDirection(D); }
  double azimuthA() const { return itemAzimuth(A); }
  double azimuthB() const { return itemAzimuth(B); }
  double azimuthC() const { return itemAzimuth(C); }
  double azimuthD() const { return itemAzimuth(D); }
  int blockStation() const;
  void setBlockStation(int lock);
  int blockOffset() const;
  void setBlockOffset(int lock);

  RvSt::PlanEntityType type() const override;
  AcGePoint2d startPoint(int full = 0) const override;
  AcGePoint2d endPoint(int full = 0) const override;
  double length(int full = 0) const override;
  void move(const AcGeVector2d& offset) override;
  void rotateBy(double angle, const AcGePoint2d& centre) override;
  void flip() override;
  RvRsPlanEntity* clone() const override;
  AcDbEntity* acadEntity() const override;
  int getObjectSplitCurve(const AcGePoint2d& from, const AcGePoint2d& to, RvRsPlanEntity*& piece) const override;
  int getObjectSplitCurves(const AcGePoint2d& at, RvRsPlanEntity*& first, RvRsPlanEntity*& second) const override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void draw(AcGiWorldDraw* draw) const override;

  static constexpr Adesk::UInt32 kVersion = 1;
  static constexpr int kItems = 4;

private:
  void copyFields(const RvRsPlanEntitySwitch& other);
  static int itemIndex(int i) { return i >= 0 && i < kItems ? i : A; }

  Adesk::UInt8 mSwitchType = 0;
  Adesk::UInt8 mTransferType = 0;
  AcGePoint2d mPosition;
  CString mNumber;
  CString mName;
  CString mDescription;
  CString mRailStation;
  bool mTransit = true;
  RvStSwitchItem mItems[kItems];
  bool mBlockStation = true;
  bool mBlockOffset = true;
};
