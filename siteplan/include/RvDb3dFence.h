#pragma once
// RvDb3dFence: the fence of a site plan, a 3D polyline of the base object module that carries the drawing
// parameters of a fence and a list of gates. In a plan view it is drawn as a wide line with short ticks on
// its left side, broken at each gate by a gap with two posts and two leaf lines; in any other view as
// vertical wall panels of the fence height with openings at the gates.
//
// A gate is its width and the parameter of its centre on the plan polyline, so it keeps its segment and
// its relative place on the segment when vertices move. The two gate arrays always have one length; the
// drawing sorts the gates along the fence. Gate getters and setters take any index: one outside the list
// answers 0.0 or the origin and changes nothing.
//
// Clearance rules (s the linetype scale, q the square length):
// 1. a gate of width w at X conflicts with gate i when |X - gate point i| <= w_i/2 + w/2 + 2q (2sq in addGate);
// 2. it conflicts with a vertex V when |X - V| <= w/2 + q (w/2 + sq in addGate);
// 3. the gates of a segment need sum(w_i + 2q + 0.2) of its length at most.
// A gate zone (where no tick is drawn) is |X - anchor i| <= w_i/2 + sq; the anchor of a gate on an arc is
// the midpoint of the chord of its width centred on the gate point. A gate may not be wider than the
// diameter of its arc (addGate and editGate refuse it); a stored one anchors at its gate point.
#include <vector>

#include "RvDb3dPolyline.h"
#include "gedblar.h"
#include "guiddef.h"

class AcGeCircArc3d;
class AcGiCommonDraw;

class RvDb3dFence : public RvDb3dPolyline {
public:
  ACRX_DECLARE_MEMBERS(RvDb3dFence);
  static const ACHAR* className() { return u"RvDb3dFence"; }
  static constexpr Adesk::UInt16 kCurrentVersion = 2;
  // The kind of the base's grip record that a gate grip carries (its index member is the gate).
  static constexpr Adesk::Int32 kGateGripKind = 5;

  RvDb3dFence();
  RvDb3dFence(const RvDb3dFence& other);
  ~RvDb3dFence() override;

  AcRxObject* clone() const override;
  Acad::ErrorStatus subGetClassID(CLSID* classId) const;
  CString typeString() const override;
  RvSt::EntityType entityType() const override;
  // The plan polyline on the fence's layer; the 3D sample points as a host 3D polyline, closed when the
  // first and the last coincide. The caller owns what is appended.
  bool model2d(AcArray<void*>& entities) const override;
  bool model3d(AcArray<void*>& entities) const override;

  double lenthLittleLine() const;
  void setLenthLittleLine(const double& value);
  double distBetWeenLines() const;
  void setDistBetWeenLines(const double& value);
  double widthGate2d() const;
  void setWidthGate2d(const double& value);
  double lenthSquare() const;
  void setLenthSqure(const double& value);
  // Two pairs of names of the fence height.
  double heightFence() const;
  void SetHeightFence(const double& value);
  double getHeight3d() const;
  void setHeight3d(double value);
  double widthLines() const;
  void setWidthLines(double value);

  int countGates() const;
  double gateWidthByIndex(int index) const;
  // The width without the clearance checks.
  void setGateByIndex(int index, double width);
  // The plan polyline's point at the gate's parameter.
  AcGePoint3d coordinate(int index) const;

  // 1 added (at the plan polyline's point nearest the point); 0 refused by the clearance rules 1 and 2
  // (scaled) or a width that does not fit its arc, with flag 0.
  int addGate(AcGePoint3d point, double width, int& flag);
  // 1 when the first gate within w_i/2 + q of the point was removed.
  int removeGate(const AcGePoint3d& point);
  // 1 resized; 0 with flag 0 refused (a vertex too near, a layout that breaks the rules, a width that does
  // not fit its arc: the width kept), 0 with flag 1 when no gate is at the point.
  int editGate(const AcGePoint3d& point, double width, int& flag);
  // The width of the gate at the point; -1.0 when none.
  double getWidthGate(const AcGePoint3d& point) const;
  // 1 when the whole gate layout keeps the clearance rules.
  int TestFromMoveGRP() const;
  // The plan gate points of a segment sorted along it; their widths appended in that order.
  AcGePoint3dArray GetGateForSeg(int segment, AcGeDoubleArray& widths) const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // After the marker, 70 the version and 40 the height (a record may end there); then 41 to 47 the tick
  // length, tick spacing, reserved value, leaf length, square length, second reserved value and line
  // width, 90 the gate count and per gate 140 its parameter and 141 its width. Taken only when whole.
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  // Pieces and offsets are fences with every parameter, the layer, colour, linetype and its scale; a
  // piece takes the gates that lie on it and keep the rules there, an offset none.
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override;
  Acad::ErrorStatus getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const override;
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;

  // Whether the fence is seen in plan (the TILEMODE switch's view direction while a switch is noted).
  bool IsPlanView(const AcGiCommonDraw* draw) const;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  // The base's grips, then one per gate (kind 5 in the grip-data form).
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                     const AcGeVector3d& curViewDir, int bitflags) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  // A move that breaks the rules is undone; a gate grip moves its gate along the fence where it may stand.
  // Gate grips selected together with the base's move nothing.
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        int bitflags) override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  void subGripStatus(AcDb::GripStat status) override;
  // The base's snaps on the segment under the pick point.
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;

  // 1 when gate `gate` may stand at the point (rules 1 and 2 against the others and the vertices).
  int TestInsertGate(const AcGePoint3d& point, int gate) const;
  // 1 when the point lies outside every gate zone.
  int IsDrawLittle(const AcGePoint3d& point) const;
  // A straight segment from a to b with the gaps of the gates at the points (in order along it).
  AcGePoint3dArray SetLineSegments(const AcGePoint3dArray& points, const AcGePoint3d& a, const AcGePoint3d& b,
                                   const AcGeDoubleArray& widths) const;
  AcGePoint3dArray SetArcSeg(const AcGePoint3dArray& points, const AcGeCircArc3d& arc,
                             const AcGeDoubleArray& widths) const;

private:
  friend struct RvCvFenceDrawing;
  // The gate points in gate order from the plan polyline (plan nonzero) or the 3D polyline; a gate whose
  // parameter gives no point is left out.
  AcGePoint3dArray GetPointFromParam(int plan) const;
  // The gate's plan point; false when its parameter gives none.
  bool gatePoint(int gate, AcGePoint3d& point) const;
  // The gate's anchor (see above); false when its parameter gives no point.
  bool gateAnchor(int gate, AcGePoint3d& anchor) const;
  // Whether a gate of the width at a parameter fits its segment (an arc's diameter bounds it).
  bool fitsItsArc(double param, double width) const;
  // The first gate within w_i/2 + q of the point; -1 when none.
  int gateAt(const AcGePoint3d& point) const;
  bool validGate(int index) const { return index >= 0 && index < static_cast<int>(mGateWidths.size()); }
  // Sorts the gates by the parameters given (one per gate), reordering both arrays with them.
  void sortGates(std::vector<double>& keys) const;
  // A new fence of this one's parameters and properties (no gates) on the geometry of the curve.
  RvDb3dFence* pieceOf(const RvDb3dPolyline& geometry) const;
  void copyFenceFields(const RvDb3dFence& other);
  // The eight parameters in the DWG record's order, from the tick length to the line width.
  void setParameters(const double (&values)[8]);
  void releaseGateGrips() const;
  // The gate of each base grip list entry that is a gate grip (base grips answer -1), by index form.
  Acad::ErrorStatus moveGrips(const std::vector<int>& baseIndices, const AcDbVoidPtrArray& baseRecords, bool byRecords,
                              const std::vector<int>& gates, const AcGeVector3d& offset, int bitflags);

  // The drawing sorts the gates in place (a display reorders them), hence mutable.
  mutable std::vector<double> mGateWidths;
  mutable std::vector<double> mGateParams;
  double mLenthLittleLine = 0.5;
  double mDistBetWeenLines = 3.0;
  double mReserved1 = 3.0;
  double mWidthGate2d = 1.0;
  double mLenthSquare = 0.5;
  double mReserved2 = 0.0;
  double mHeightFence = 2.0;
  double mWidthLines = 0.1;
  // The records of the gate grips handed out last; owned until the host deletes the grips.
  mutable std::vector<GripAppData*> mGripRecords;
};
