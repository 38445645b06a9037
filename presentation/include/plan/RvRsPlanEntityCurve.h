#pragma once
// RvRsPlanEntityCurve: the circular arc of a plan chain, stored as centre, start, end and turning sense.
// The radius is signed: positive for a clockwise (right-turning) arc. In a plan's full-length mode the
// curve borrows half or all of a neighbouring spiral.
#include "gearc2d.h"
#include "plan/RvRsPlanEntity.h"

class AcDbArc;
class AcDbCurve;
class AcGeCircArc3d;
class RvDbArc;

class RvRsPlanEntityCurve : public RvRsPlanEntity {
public:
  explicit RvRsPlanEntityCurve(AcDbObject* owner = nullptr);
  RvRsPlanEntityCurve(const RvRsPlanEntityCurve& other);
  explicit RvRsPlanEntityCurve(const AcDbArc* arc);
  explicit RvRsPlanEntityCurve(const RvDbArc* arc);
  explicit RvRsPlanEntityCurve(const AcDbCurve* curve);
  explicit RvRsPlanEntityCurve(const AcGeCircArc2d& arc);
  explicit RvRsPlanEntityCurve(const AcGeCircArc3d& arc);
  RvRsPlanEntityCurve(const AcGePoint2d& centre, double radius, double startAngle, double endAngle, int complement);
  RvRsPlanEntityCurve(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3);
  RvRsPlanEntityCurve(const AcGePoint2d& start, const AcGePoint2d& centre, const AcGePoint2d& end, int clockwise);
  RvRsPlanEntityCurve& operator=(const RvRsPlanEntityCurve& other);

  using RvRsPlanEntity::set;
  virtual void set(const AcDbEntity* entity);
  void set(const AcGeCircArc2d& arc);
  void set(const AcGeCircArc3d& arc);
  void set(const AcGePoint2d& centre, double radius, double startAngle, double endAngle, int complement);
  void set(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3);
  void set(const AcGePoint2d& start, const AcGePoint2d& centre, const AcGePoint2d& end, int clockwise);

  AcGePoint2d centerPoint() const;
  void setCenterPoint(const AcGePoint2d& centre);
  int isClockWise() const;
  AcGeCircArc2d curve() const;
  double radius() const;
  double startAngle() const;
  double endAngle() const;
  void setStartAngle(double angle);
  void setEndAngle(double angle);
  double angle() const;
  double bulge() const;
  double degree() const;
  double tangent() const;
  double chord() const;
  double middleOrdinate() const;
  double bisectrix() const;
  // The PI: the meeting point of the two tangent lines; the no-value point when they are parallel.
  AcGePoint2d intersection(int full = 0) const;
  double angleChange(int full = 0) const;

  void setRadius(double radius, int keepCentre = 0, int adoptSign = 1);
  void setDegree(double degree);
  void setLength(double length);
  void setLength(double length, int mode);
  void setChord(double chord);
  void setMiddleOrdinate(double value);
  void setBisectrix(double value);
  void setTangent(double value);
  void setStartPoint(const AcGePoint2d& point);
  void setEndPoint(const AcGePoint2d& point);
  void split(RvRsPlanEntityCurve& first, RvRsPlanEntityCurve& second) const;

  int blockLength() const;
  void setBlockLength(int lock);
  int blockRadius() const;
  void setBlockRadius(int lock);
  int blockAngle() const;
  void setBlockAngle(int lock);
  bool addToPrevPI() const;
  void setAddToPrevPI(bool value);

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

  static constexpr Adesk::UInt32 kVersion = 2;

private:
  // The swept angle (0 .. 2 pi) from start to end in the turning sense, and the arc's plain radius.
  double sweep() const;
  double plainRadius() const;
  double turnSign() const { return mClockwise ? -1.0 : 1.0; }
  AcGePoint2d ownPointAt(double distance) const;
  AcGeVector2d ownDirectionAt(double distance) const;
  // Borrowing predicates of the full-length mode, on the side before (true) or after (false).
  const RvRsPlanEntitySpiral* borrowedSpiral(bool before, bool& whole) const;
  void takeArc(const AcGeCircArc2d& arc);

  AcGePoint2d mCentre;
  AcGePoint2d mStart;
  AcGePoint2d mEnd;
  bool mClockwise = false;
  bool mAddToPrevPI = true;
  bool mBlockLength = true;
  bool mBlockRadius = true;
  bool mBlockAngle = true;
};
