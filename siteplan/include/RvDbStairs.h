#pragma once
// RvDbStairs: the outdoor stair of a site plan, a straight run of flights of equal steps separated by
// landings, with an optional landing before the first flight and after the last. Placed by a start point
// and a horizontal direction, it computes its two side lines as 3D point lists, draws them with the step
// edges between them, shades treads and risers as faces and can mask what lies under it in a plan view by
// a filled outline in the background colour. Its end grip rebuilds the flights to the new length.
//
// Values are clamped, not refused: widths and steps 0.01 .. 1e8, landings 0 .. 1e8, steps per flight
// 1 .. 10000; the indexed setters and getters answer 0 for an index outside their list.
#include <vector>

#include "RvDbEntity.h"
#include "gept3dar.h"
#include "gevec3d.h"
#include "guiddef.h"

class AcGiWorldDraw;

class RvDbStairs : public RvDbEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbStairs);
  static const ACHAR* className() { return u"RvDbStairs"; }
  static constexpr Adesk::UInt16 kCurrentVersion = 2;

  RvDbStairs();
  ~RvDbStairs() override;

  AcRxObject* clone() const override;
  Acad::ErrorStatus subGetClassID(CLSID* classId) const;

  AcGePoint3d position() const;
  void setPosition(const AcGePoint3d& position);
  AcGeVector3d direction() const;
  // Stored horizontal and unit.
  void setDirection(const AcGeVector3d& direction);
  // The direction's angle in the XY plane from the X axis, 0 .. 2 pi, or in degrees.
  double directionRad() const;
  double directionDeg() const;
  void setDirectionRad(double angle);
  void setDirectionDeg(double angle);
  double stairsWidth() const;
  void setStairsWidth(double width);
  double stepLength() const;
  void setStepLength(double length);
  double stepHeight() const;
  void setStepHeight(double height);
  double landingFirstLength() const;
  void setLandingFirstLength(double length);
  double landingLastLength() const;
  void setLandingLastLength(double length);
  int setLandingMiddleLength(int index, double length);
  int getLandingMiddleLength(int index, double& length) const;
  int setStepNumber(int flight, int count);
  int getStepNumber(int flight, int& count) const;
  int flightNumber() const;
  int landingMiddleNumber() const;
  std::vector<int> stepsNumber() const;
  std::vector<double> landNumber() const;
  void removeSteps();
  void removeMiddleLands();
  // Append every entry, unclamped (callers empty the list first).
  void setSteps(const std::vector<int>& steps);
  void setMiddleLands(const std::vector<double>& lands);
  // That many flights (1 .. 10000) of the steps each (1 .. 10000) with landings of the length between.
  void set(int flights, int steps, double landing);
  bool isDownStairs() const;
  void setIsDownStairs(bool down);
  bool isDrawSubstrate() const;
  void setDrawSubstrate(bool draw);
  CString description() const;
  void setDescription(const CString& text);

  // The run: first and last landing, the middle landings and every step's tread.
  double stairsLength() const;
  // Every step's riser (a riser that stands for a missing landing not counted).
  double stairsHeight() const;
  // The elevation of the end of the last flight.
  double endElevation() const;
  // Rebuilds the flights of 11 steps with the old landings between for a new run; false when the length
  // is within one step of the current run (nothing changes).
  bool reCalculateStair(double length);

  // What explode gives; the surface takes nothing.
  void getBreaklinesForDrawing(AcArray<void*>& entities) const;
  void getBreaklinesForSurface(AcArray<void*>& entities) const;
  bool model2d(AcArray<void*>& entities) const override;
  bool model3d(AcArray<void*>& entities) const override;

  // The side-point cache of the last display (left, then right).
  const AcGePoint3dArray& sidePoints() const { return mSidePointsCache; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  // The position, then the end of the last flight.
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  // The end grip alone turns the stairs to the new end and rebuilds the flights to its distance; any
  // other selection moves the stairs.
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

  // Lower limit 0.01 (0 when `zeroAllowed`), upper 1e8; 1 .. 10000.
  static double CorrectDoubleValue(double value, int zeroAllowed);
  static int CorrectIntegerValue(int value);
  void CalculateSides(AcGePoint3dArray& left, AcGePoint3dArray& right, AcGePoint3d* end = nullptr) const;
  void CalculateFlight(int flight, AcGePoint3d& point, AcGePoint3dArray& left, AcGePoint3dArray& right) const;
  AcGePoint3d GetLastPoint() const;
  void ShadeStairs(AcGiWorldDraw* mode, const AcGePoint3dArray& left, const AcGePoint3dArray& right) const;
  void DrawStairs(AcGiWorldDraw* mode, const AcGePoint3dArray& left, const AcGePoint3dArray& right) const;
  // 1.5 for no list, entry i, or the last entry beyond the list.
  static double landLengthByIndex(const std::vector<double>& lands, int index);
  void CalculateRail() const;

private:
  // The end of the last flight, with the sides when asked for.
  AcGePoint3d walk(AcGePoint3dArray* left, AcGePoint3dArray* right) const;
  void riser(AcGePoint3d& point) const;
  void appendPolylines(AcArray<void*>& entities) const;

  AcGePoint3d mPosition = AcGePoint3d::kOrigin;
  AcGeVector3d mDirection = AcGeVector3d::kXAxis;
  double mStairsWidth = 1.5;
  double mStepLength = 0.3;
  double mStepHeight = 0.2;
  std::vector<int> mStepsPerFlight{11, 11, 11};
  std::vector<double> mMiddleLandings{1.5, 1.5};
  double mLandingFirst = 0.5;
  double mLandingLast = 0.5;
  CString mDescription;
  bool mDownStairs = true;
  mutable AcGePoint3dArray mSidePointsCache;
  bool mDrawSubstrate = true;
};
