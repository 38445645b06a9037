#pragma once
// RvRsPlanEntitySpiral: the transition clothoid of a plan chain. It stores the six numbers of a clothoid
// and asks the numerics bridge's RvGeSpiral, built afresh for each call, every geometric question. In
// a plan's full-length mode it gives half or all of itself to its neighbours and reports length 0.
#include "RvGeSpiral.h"
#include "plan/RvRsPlanEntity.h"

class RvDbSpiral;

class RvRsPlanEntitySpiral : public RvRsPlanEntity {
public:
  explicit RvRsPlanEntitySpiral(AcDbObject* owner = nullptr);
  RvRsPlanEntitySpiral(const RvRsPlanEntitySpiral& other);
  RvRsPlanEntitySpiral(const AcGePoint2d& basePoint, double startRadius, double startAngle, double endRadius,
                       double baseLength, double offset);
  explicit RvRsPlanEntitySpiral(const RvGeSpiral& spiral);
  explicit RvRsPlanEntitySpiral(const RvDbSpiral* spiral);
  RvRsPlanEntitySpiral& operator=(const RvRsPlanEntitySpiral& other);

  using RvRsPlanEntity::set;
  virtual void set(const AcDbEntity* entity);
  void set(const RvGeSpiral& spiral);
  void set(const AcGePoint2d& basePoint, double startRadius, double startAngle, double endRadius, double baseLength,
           double offset);

  AcGePoint2d basePoint() const;
  double startAngle() const;
  double startRadius() const;
  double endRadius() const;
  double baseLength() const;
  double offset() const;
  // Plain stores without undo recording, as the alignment's editing uses them.
  void setBasePoint(const AcGePoint2d& point) { mBasePoint = point; }
  void setStartAngle(double angle) { mStartAngle = angle; }
  void setStartRadius(double radius) { mStartRadius = radius; }
  void setEndRadius(double radius) { mEndRadius = radius; }
  void setBaseLength(double length) { mBaseLength = length; }
  void setOffset(double offset);
  int isClockWise() const;
  RvGeSpiral spiral() const;
  double angle() const;
  AcGePoint2d intersection() const;
  int blockLength() const;
  void setBlockLength(int lock);
  bool addToPrevPI() const;
  void setAddToPrevPI(bool value);
  // Pieces of the drawn polyline; a count below 1 draws one piece.
  void setDrawSegmentCount(int count) { mDrawSegments = count; }
  int drawSegmentCount() const { return mDrawSegments; }
  // Full-length predicates: the spiral gives half of itself, or all of itself, to its neighbours.
  bool givesHalf() const;
  bool givesAll() const;

  int intersectWith(const AcGeLine2d& line, AcGePoint2dArray& points) const override;
  int getSamplePoints(AcGePoint2dArray& points, RvSt::FixingType kind, double step, int count, int) const override;
  RvSt::PlanEntityType type() const override;
  AcGePoint2d startPoint(int full = 0) const override;
  AcGePoint2d endPoint(int full = 0) const override;
  double startDirection(int full = 0) const override;
  double endDirection(int full = 0) const override;
  double startAzimuth(int full = 0) const override;
  double endAzimuth(int full = 0) const override;
  double startDegree() const override;
  double endDegree() const override;
  double length(int full = 0) const override;
  void move(const AcGeVector2d& offset) override;
  void rotateBy(double angle, const AcGePoint2d& centre) override;
  void flip() override;
  RvRsPlanEntity* clone() const override;
  AcDbEntity* acadEntity() const override;
  using RvRsPlanEntity::pointLocation;
  using RvRsPlanEntity::stationOffset;
  AcGePoint2d stationOffset(const AcGePoint2d& point) const override;
  AcGePoint2d pointLocation(double station, double offset) const override;
  AcGeVector2d direction(double station) const override;
  double degree(double station) const override;
  int getObjectSplitCurve(const AcGePoint2d& from, const AcGePoint2d& to, RvRsPlanEntity*& piece) const override;
  int getObjectSplitCurves(const AcGePoint2d& at, RvRsPlanEntity*& first, RvRsPlanEntity*& second) const override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void draw(AcGiWorldDraw* draw) const override;
  virtual void draw(AcGiWorldDraw* draw, int) const;

  static constexpr Adesk::UInt32 kVersion = 2;

private:
  AcGePoint2d pointAtParamOfSpiral(double t) const;
  double directionAtParamOfSpiral(double t) const;

  AcGePoint2d mBasePoint;
  double mStartAngle = 0.0;
  double mStartRadius = 0.0;
  double mEndRadius = 0.0;
  double mBaseLength = 0.0;
  double mOffset = 0.0;
  bool mBlockLength = true;
  int mDrawSegments = 10;
  bool mAddToPrevPI = true;
};
