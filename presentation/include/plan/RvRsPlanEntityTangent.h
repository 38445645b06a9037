#pragma once
// RvRsPlanEntityTangent: the straight element of a plan chain, a segment with two locks kept for the
// alignment's editing. In a plan's full-length mode a tangent next to a spiral reaches to that spiral's
// middle when asked with the full-length switch.
#include "plan/RvRsPlanEntity.h"

class AcDbCurve;
class AcDbLine;
class AcGeLineSeg2d;
class AcGeLineSeg3d;
class RvDbLine;

class RvRsPlanEntityTangent : public RvRsPlanEntity {
public:
  explicit RvRsPlanEntityTangent(AcDbObject* owner = nullptr);
  RvRsPlanEntityTangent(const RvRsPlanEntityTangent& other);
  explicit RvRsPlanEntityTangent(const AcDbLine* line);
  explicit RvRsPlanEntityTangent(const RvDbLine* line);
  explicit RvRsPlanEntityTangent(const AcDbCurve* curve);
  explicit RvRsPlanEntityTangent(const AcGeLineSeg2d& segment);
  explicit RvRsPlanEntityTangent(const AcGeLineSeg3d& segment);
  RvRsPlanEntityTangent(const AcGePoint2d& start, const AcGePoint2d& end);
  RvRsPlanEntityTangent(double startX, double startY, double endX, double endY);
  RvRsPlanEntityTangent& operator=(const RvRsPlanEntityTangent& other);

  void set(const AcGePoint2d& start, const AcGePoint2d& end);
  void setStartPoint(const AcGePoint2d& point);
  void setEndPoint(const AcGePoint2d& point);
  // Moves ends along the tangent: mode 0 keeps the start, 2 keeps the end, any other the middle.
  void setLength(double length, int mode);
  double direction() const;
  double azimuth() const;
  AcGeLineSeg2d tangent(int full = 0) const;
  int blockLength() const;
  void setBlockLength(int lock);
  int blockDirection() const;
  void setBlockDirection(int lock);

  int intersectWith(const AcGeLine2d& line, AcGePoint2dArray& points) const override;
  int getSamplePoints(AcGePoint2dArray& points, RvSt::FixingType kind, double step, int count, int) const override;
  void set(AcDbEntity* entity) override;
  RvSt::PlanEntityType type() const override;
  AcGePoint2d startPoint(int full = 0) const override;
  AcGePoint2d endPoint(int full = 0) const override;
  double startDirection(int full = 0) const override;
  double endDirection(int full = 0) const override;
  double startAzimuth(int full = 0) const override;
  double endAzimuth(int full = 0) const override;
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
  int getObjectSplitCurve(const AcGePoint2d& from, const AcGePoint2d& to, RvRsPlanEntity*& piece) const override;
  int getObjectSplitCurves(const AcGePoint2d& at, RvRsPlanEntity*& first, RvRsPlanEntity*& second) const override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  void draw(AcGiWorldDraw* draw) const override;

  static constexpr Adesk::UInt32 kVersion = 1;

protected:
  bool useFullLengthStart() const;
  bool useFullLengthEnd() const;

private:
  AcGePoint2d mStart;
  AcGePoint2d mEnd;
  bool mBlockLength = true;
  bool mBlockDirection = true;
};
