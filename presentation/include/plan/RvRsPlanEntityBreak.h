#pragma once
// RvRsPlanEntityBreak: a direction break of a plan chain, a point element of length 0 where the
// direction of travel changes from the start angle to the end angle.
#include "plan/RvRsPlanEntity.h"

class RvDbBreak;

class RvRsPlanEntityBreak : public RvRsPlanEntity {
public:
  explicit RvRsPlanEntityBreak(AcDbObject* owner = nullptr);
  RvRsPlanEntityBreak(const RvRsPlanEntityBreak& other);
  explicit RvRsPlanEntityBreak(RvDbBreak* entity);
  RvRsPlanEntityBreak(const AcGePoint2d& position, double startAngle, double endAngle);
  RvRsPlanEntityBreak& operator=(const RvRsPlanEntityBreak& other);

  AcGePoint2d position() const;
  void setPosition(const AcGePoint2d& position);
  double startAngle() const;
  void setStartAngle(double angle);
  double endAngle() const;
  void setEndAngle(double angle);
  double angle() const;
  // End angle = start angle - value: a positive value makes a clockwise break.
  void setAngle(double value);
  bool isClockWise() const;
  int blockAngle() const;
  void setBlockAngle(int lock);

  void set(AcDbEntity* entity) override;
  RvSt::PlanEntityType type() const override;
  AcGePoint2d startPoint(int full = 0) const override;
  AcGePoint2d endPoint(int full = 0) const override;
  double startDirection(int full = 0) const override;
  double endDirection(int full = 0) const override;
  double length(int full = 0) const override;
  void move(const AcGeVector2d& offset) override;
  void rotateBy(double angle, const AcGePoint2d& centre) override;
  void flip() override;
  RvRsPlanEntity* clone() const override;
  AcDbEntity* acadEntity() const override;
  AcGePoint2d pointAtParam(double param) const override;
  AcGeVector2d directionAtParam(double param) const override;
  double paramAtPoint(const AcGePoint2d& point) const override;
  int getObjectSplitCurve(const AcGePoint2d& from, const AcGePoint2d& to, RvRsPlanEntity*& piece) const override;
  int getObjectSplitCurves(const AcGePoint2d& at, RvRsPlanEntity*& first, RvRsPlanEntity*& second) const override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void draw(AcGiWorldDraw* draw) const override;
  double startAzimuth(int full = 0) const override;
  double endAzimuth(int full = 0) const override;

  static constexpr Adesk::UInt32 kVersion = 1;

private:
  AcGePoint2d mPosition;
  double mStartAngle = 0.0;
  double mEndAngle = 0.0;
  bool mBlockAngle = true;
};
