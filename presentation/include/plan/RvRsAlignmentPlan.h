#pragma once
// RvRsAlignmentPlan: the horizontal geometry of an alignment, an ordered continuous chain of plan
// elements that it owns. A plan station is the distance along the chain from the start of its first
// element; a chain parameter is the element index plus the fraction of that element's own length.
// Owners (alignments, sample lines, section views ...) hold a plan as a member and file it inside
// their own records; other code builds temporary plans from polylines to measure along them.
//
// A longer chain keeps, from its first query after a change until the next change (of the chain or of
// one of its elements), the running sums of its elements' lengths and their extents in plan, so that a
// station or a point's projection is found in logarithmic time with the answers of a walk of the chain.
#include <memory>
#include <vector>

#include "RvRsObject.h"
#include "acadstrc.h"
#include "acarray.h"
#include "gept2dar.h"
#include "plan/RvRsPlanEntity.h"

class AcDbCurve;
class AcDbPolyline;
class AcGeLine2d;
class AcGePolyline2d;
class RvDb3dPolyline;
namespace rvplan {
class PlanStationIndex;
}

namespace RvSt {
// Kinds of the records of a plan's points of intersection.
enum PIType : int {
  kPINone = -1,
  kPITangents = 0,           // two tangents meeting with nothing between them
  kPICurve = 1,              // one circular curve between two tangents
  kPISpirals = 2,            // two spirals back to back between two tangents
  kPISpiralCurveSpiral = 3,  // spiral, arc, spiral (or one spiral and the arc) between two tangents
  kPIOtherGroup = 4,         // any other group, a sub-group of one, or a half of a group turning by pi or more
  kPIChainEnd = 5,           // start or end of the chain
  kPIBreak = 6,              // a break element
  kPICurveJoint = 7,         // tangential joint of two circular curves of different PIs
};
}  // namespace RvSt

class RvRsAlignmentPlan : public RvRsObject {
public:
  // A point of intersection of the plan's tangents (or an auxiliary point: chain end, break, joint),
  // derived from the chain, never filed.
  struct PIInfo {
    AcGePoint2d piPoint{kRvPlanNoValue, kRvPlanNoValue};
    double piStation = kRvPlanNoValue;
    double projectedStation = kRvPlanNoValue;
    AcGePoint2d fromPoint{kRvPlanNoValue, kRvPlanNoValue};
    AcGePoint2d toPoint{kRvPlanNoValue, kRvPlanNoValue};
    Adesk::Int32 firstIndex = -1;
    Adesk::Int32 lastIndex = -1;
    Adesk::Int32 leftTurn = 0;
    RvSt::PIType piType = RvSt::kPINone;
    Adesk::Int32 auxiliary = 0;
    Adesk::Int32 splitHalf = 0;
    Adesk::Int32 hasCurveData = 0;
    Adesk::Int32 movable = 0;
    double arcRadius = kRvPlanNoValue;
    double spiralInLength = kRvPlanNoValue;
    double spiralOutLength = kRvPlanNoValue;
  };

  explicit RvRsAlignmentPlan(AcDbObject* owner = nullptr);
  RvRsAlignmentPlan(const AcDbCurve* curve, AcDbObject* owner);
  RvRsAlignmentPlan(const RvRsAlignmentPlan& other);
  RvRsAlignmentPlan& operator=(const RvRsAlignmentPlan& other);
  ~RvRsAlignmentPlan() override;
  void setOwnerDbObject(AcDbObject* owner) override;

  // Chain access. Out-of-range indices and an empty chain answer null.
  int count() const { return int(mElements.size()); }
  RvRsPlanEntity* at(int index) const;
  RvRsPlanEntity* atNumber(int number) const;
  RvRsPlanEntity* first() const;
  RvRsPlanEntity* last() const;
  int lastNumber() const { return mLastNumber; }
  void setLastNumber(int number);

  // Appending: 1 taken (the plan owns the element), 0 refused (the caller still owns it).
  int append(RvRsPlanEntity* element);
  int append(const RvRsAlignmentPlan* other);
  int append(const AcDbPolyline* polyline);
  int append(const RvDb3dPolyline* polyline);
  int append(const AcGePolyline2d& polyline);

  // Removing deletes the element; an index out of range or an empty chain changes nothing.
  void removeAt(int index);
  void removeFirst();
  void removeLast();
  void removeAll();

  int blockStartPoint() const { return mBlockStartPoint; }
  void setBlockStartPoint(int lock);
  int blockStartDirection() const { return mBlockStartDirection; }
  void setBlockStartDirection(int lock);
  int blockEndPoint() const { return mBlockEndPoint; }
  void setBlockEndPoint(int lock);
  int blockEndDirection() const { return mBlockEndDirection; }
  void setBlockEndDirection(int lock);
  bool useFullLength() const { return mUseFullLength; }
  void setUseFullLength(bool on);
  bool useFullLengthExcludeLast() const { return mUseFullLengthExcludeLast; }
  void setUseFullLengthExcludeLast(bool on);

  double startStation() const { return 0.0; }
  double endStation() const;
  double length() const;
  int isValid() const;
  int isStationValid(double station) const;
  AcGePoint2d startPoint() const;
  AcGePoint2d endPoint() const;
  double startDirection() const;
  double endDirection() const;

  void move(const AcGeVector2d& offset);
  void rotateBy(double angle, const AcGePoint2d& centre);

  // Queries along the chain.
  int findEntity(double station, double* fraction) const;
  int findEntity(const AcGePoint2d& point, double* fraction) const;
  double paramAtStation(double station) const;
  double stationAtParam(double param) const;
  virtual AcGePoint2d stationOffset(const AcGePoint2d& point) const;
  virtual void stationOffset(const AcGePoint2d& point, double& station, double& offset) const;
  virtual AcGePoint2d pointLocation(const AcGePoint2d& stationAndOffset) const;
  virtual AcGePoint2d pointLocation(double station, double offset) const;
  virtual AcGeVector2d direction(double station) const;
  virtual double degree(double station) const;
  int getPolyline(AcGePolyline2d& result, double fromStation, double toStation, RvSt::FixingType tangentMode,
                  double tangentStep, int tangentCount, RvSt::FixingType curveMode, double curveStep, int curveCount,
                  RvSt::FixingType spiralMode, double spiralStep, int spiralCount) const;
  int isTangentValid(AcGePoint2dArray& breaks) const;
  int isDegreeValid(double maxJump, AcGePoint2dArray& breaks) const;
  int intersectWith(const AcGeLine2d& line, AcGePoint2dArray& points) const;
  int intersectWith(const AcGeLine2d& line, const AcGePoint2d& near, AcGePoint2d& result) const;

  // Points of intersection: empties `records` and fills them in chain order. Always 1.
  int getTangentIntersectionPoints(AcArray<PIInfo>& records, int fullLength, int addEnds, int addJoints) const;
  // Stations where elements meet, with label directions and element kinds (each optional); appended.
  // 0 for an empty chain, else 1.
  int getHorizontalGeometryPoints(AcArray<double>& stations, AcArray<double>* directions, AcArray<int>* types,
                                  int orient) const;
  // The older form in parallel arrays (appended; the pointer arguments may be null). Always 1.
  int getTangentIntersectionPoints(AcGePoint2dArray& points, AcArray<double>& stations, AcArray<int>& clockwise,
                                   AcGePoint2dArray* backPoints, AcGePoint2dArray* aheadPoints,
                                   AcArray<int>* backIndices, AcArray<int>* aheadIndices);

  // Draws every element in order.
  void draw(AcGiWorldDraw* draw) const;

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A refused read (a newer version, damaged data, an unknown element kind) leaves the chain as it was.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

  static constexpr Adesk::UInt32 kVersion = 3;
  // A new default element of a filed kind, null for an unknown code.
  static std::unique_ptr<RvRsPlanEntity> createOfType(int typeCode);

protected:
  // Appends the record or records of one group of elements given in chain order; `firstIndex` is the
  // chain index of the group's first element.
  void createCurvePIInfo(const std::vector<const RvRsPlanEntity*>& group, int firstIndex, AcArray<PIInfo>& records,
                         RvSt::PIType type, int fullLength, int splitHalf, double radius, double spiralIn,
                         double spiralOut) const;

private:
  // Records of the group of chain elements first .. last (a group between two tangents).
  void closePIGroup(int first, int last, AcArray<PIInfo>& records, int fullLength, int addJoints) const;
  // Records of the sub-groups of first .. last that turn one way, with joints between curves.
  void walkPISubGroups(int first, int last, AcArray<PIInfo>& records, int fullLength, int addJoints) const;
  void markMovablePIs(AcArray<PIInfo>& records) const;
  // The element holding a station, with the lengths before it; -1 when none.
  int holding(double station, double& before, bool exactEnd) const;
  // Appends the segments of a polyline whose first and last vertices are given, in the direction
  // that continues the chain.
  int appendPieces(std::vector<std::unique_ptr<RvRsPlanEntity>>& pieces, const AcGePoint2d& first,
                   const AcGePoint2d& lastPoint);
  void deleteAll();
  void link(RvRsPlanEntity* element);
  // The sums and extents of the chain, made at the first query after a change; null for a chain short
  // enough to be walked.
  const rvplan::PlanStationIndex* stationIndex() const;
  // Every change of the chain or of an element drops them.
  void dropStationIndex() const;
  AcGePoint2d walkedStationOffset(const AcGePoint2d& point) const;

  friend class RvRsPlanEntity;

  std::vector<RvRsPlanEntity*> mElements;
  Adesk::Int32 mLastNumber = 1;
  bool mBlockStartPoint = true;
  bool mBlockStartDirection = true;
  bool mBlockEndPoint = true;
  bool mBlockEndDirection = true;
  bool mUseFullLength = false;
  bool mUseFullLengthExcludeLast = false;
  mutable std::unique_ptr<rvplan::PlanStationIndex> mStationIndex;
};
