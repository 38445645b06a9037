#pragma once
// RvRsPlanEntity: the base of the elements of a horizontal alignment's plan chain (tangent, circular
// curve, spiral, break, switch). An element knows its stable number, its neighbours and the plan that
// holds it; the plan sets those links, the element never does. Points are 2D plan points; stations are
// distances from the element's start; offsets are positive to the right of the direction of travel;
// -1e20 and (-1e20, -1e20) stand for "no value".
#include "RvRsObject.h"
#include "acadstrc.h"
#include "gept2dar.h"
#include "gepnt2d.h"
#include "gevec2d.h"

class AcDbDwgFiler;
class AcDbEntity;
class AcDbObject;
class AcGeLine2d;
class AcGiWorldDraw;
class RvRsAlignmentPlan;
class RvRsPlanEntityTangent;
class RvRsPlanEntityCurve;
class RvRsPlanEntitySpiral;
class RvRsPlanEntityBreak;
class RvRsPlanEntitySwitch;

namespace RvSt {
// Element kinds; the same codes are the type byte of the plan's filing. 3 is not used.
enum PlanEntityType : int {
  kPlanEntityNone = -1,
  kPlanEntityTangent = 0,
  kPlanEntityCurve = 1,
  kPlanEntitySpiral = 2,
  kPlanEntityBreak = 4,
  kPlanEntitySwitch = 5,
};
// Sampling kinds of getSamplePoints.
enum FixingType : int {
  kFixingEnds = -1,  // the start and end points
  kFixingStep = 0,   // an even sampling of whole-part(length / step) points
  kFixingCount = 1,  // an even sampling of the given count of points
  kFixingWhole = 2,  // points at whole distances advanced by the step, then the end point
};
}  // namespace RvSt

// The no-value number and point of the plan geometry.
inline constexpr double kRvPlanNoValue = -1e20;

class RvRsPlanEntity : public RvRsObject {
public:
  ~RvRsPlanEntity() override;

  virtual int intersectWith(const AcGeLine2d& line, AcGePoint2dArray& points) const;
  virtual int getSamplePoints(AcGePoint2dArray& points, RvSt::FixingType kind, double step, int count, int) const;
  virtual void set(AcDbEntity* entity);
  virtual RvSt::PlanEntityType type() const;
  // An entity gives its end points; the eastings, northings and stations of its ends follow from them
  // here, and the offsets of its ends are 0.
  virtual AcGePoint2d startPoint(int full = 0) const;
  virtual double startEasting(int full = 0) const;
  virtual double startNorthing(int full = 0) const;
  virtual AcGePoint2d endPoint(int full = 0) const;
  virtual double endEasting(int full = 0) const;
  virtual double endNorthing(int full = 0) const;
  virtual double startStation(int full = 0) const;
  virtual double startOffset(int full = 0) const;
  virtual double endStation(int full = 0) const;
  virtual double endOffset(int full = 0) const;
  virtual double startDirection(int full = 0) const;
  virtual double endDirection(int full = 0) const;
  virtual double startAzimuth(int full = 0) const;
  virtual double endAzimuth(int full = 0) const;
  virtual double startDegree() const;
  virtual double endDegree() const;
  virtual double length(int full = 0) const;
  virtual void move(const AcGeVector2d& offset);
  virtual void rotateBy(double angle, const AcGePoint2d& centre);
  virtual void flip();
  // A new copy (null for the base); the caller owns it.
  virtual RvRsPlanEntity* clone() const;
  // A new host entity standing for the element, in no database; the caller owns it.
  virtual AcDbEntity* acadEntity() const;
  virtual AcGePoint2d stationOffset(const AcGePoint2d& point) const;
  virtual void stationOffset(const AcGePoint2d& point, double& station, double& offset) const;
  virtual AcGePoint2d pointLocation(const AcGePoint2d& stationAndOffset) const;
  virtual AcGePoint2d pointLocation(double station, double offset) const;
  virtual AcGePoint2d pointAtParam(double param) const;
  virtual AcGeVector2d directionAtParam(double param) const;
  virtual double paramAtPoint(const AcGePoint2d& point) const;
  virtual AcGeVector2d direction(double station) const;
  virtual double degree(double station) const;
  // The piece between two points (a new element the caller owns).
  virtual int getObjectSplitCurve(const AcGePoint2d& from, const AcGePoint2d& to, RvRsPlanEntity*& piece) const = 0;
  // The two pieces on either side of a point (new elements the caller owns, either may be null).
  virtual int getObjectSplitCurves(const AcGePoint2d& at, RvRsPlanEntity*& first, RvRsPlanEntity*& second) const = 0;
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
  virtual void draw(AcGiWorldDraw* draw) const;

  RvRsPlanEntity& operator=(const RvRsPlanEntity& other);
  // Every change of an element goes through this check: the plan holding it forgets what it kept of
  // its chain.
  void assertWriteEnabled(bool autoUndo = true, bool recordModified = true) override;

  int number() const { return mNumber; }
  void setNumber(int number);
  RvRsPlanEntity* prevEntity() const { return mPrevious; }
  RvRsPlanEntity* nextEntity() const { return mNext; }
  RvRsAlignmentPlan* plan() const { return mPlan; }

  RvRsPlanEntityTangent* asTangent();
  RvRsPlanEntityCurve* asCurve();
  RvRsPlanEntitySpiral* asSpiral();
  RvRsPlanEntityBreak* asBreak();
  RvRsPlanEntitySwitch* asSwitch();
  const RvRsPlanEntityTangent* asTangent() const;
  const RvRsPlanEntityCurve* asCurve() const;
  const RvRsPlanEntitySpiral* asSpiral() const;
  const RvRsPlanEntityBreak* asBreak() const;
  const RvRsPlanEntitySwitch* asSwitch() const;

  static AcGePoint2d noValuePoint() { return AcGePoint2d(kRvPlanNoValue, kRvPlanNoValue); }
  static AcGeVector2d noValueVector() { return AcGeVector2d(kRvPlanNoValue, kRvPlanNoValue); }
  static bool isNoValue(const AcGePoint2d& point);

  static constexpr Adesk::UInt32 kBaseVersion = 1;

protected:
  explicit RvRsPlanEntity(AcDbObject* owner);
  RvRsPlanEntity(const RvRsPlanEntity& other);

  // The cases in which a split needs no cutting: 1 when decided (outputs set or left), 0 to cut.
  int createSplitCurveIfItOne(const AcGePoint2d& at, RvRsPlanEntity*& first, RvRsPlanEntity*& second) const;
  // The plan station of a point of the element, -1e20 outside a plan.
  double planStationOf(const AcGePoint2d& point) const;

private:
  friend class RvRsAlignmentPlan;
  int mNumber = -1;
  RvRsPlanEntity* mPrevious = nullptr;
  RvRsPlanEntity* mNext = nullptr;
  RvRsAlignmentPlan* mPlan = nullptr;
};
