#pragma once
// RvMtAlignment: the geometry helper of the alignment entity. It holds a working copy of a plan and
// describes it in a second form: a lightweight polyline whose vertices are the points of intersection
// (PIs) of the tangents, plus the transitions fitted at its vertices (VertexSmooth) and the spirals that
// stay ordinary segments (SegmentSpiral). It converts between the two forms, lists the PIs of the plan
// and fits arcs, biclothoids and spiral-arc-spiral transitions between two tangents, from radius and
// lengths or through a given point. The fitting itself is done by RvGeFillet.
#include "acarray.h"
#include "gelnsg2d.h"
#include "gept2dar.h"
#include "gepnt2d.h"
#include "plan/RvRsAlignmentPlan.h"

class AcDbPolyline;
class RvRsPlanEntityCurve;
class RvRsPlanEntitySpiral;

class RvMtAlignment {
public:
  // The transition at one polyline vertex, or a break there. Lengths of 0 mean no spiral.
  struct VertexSmooth {
    Adesk::Int32 vertex = 0;
    double curveRadius = 0.0;  // only the magnitude is used; for a biclothoid the entry spiral's end radius
    double inSpiralLength = 0.0;
    Adesk::Int32 useCurve = 0;  // 1: the transition holds an arc; 0: two spirals back to back
    double outSpiralLength = 0.0;
    Adesk::Int32 indexInSpiral = -1;
    Adesk::Int32 indexCurve = -1;
    Adesk::Int32 indexOutSpiral = -1;
    Adesk::Int32 bBreak = 0;  // 1: a break element follows the segment that ends at the vertex
  };

  // A spiral that stays a polyline segment starting at `vertex`.
  struct SegmentSpiral {
    Adesk::Int32 vertex = 0;
    Adesk::Int32 startGripIndex = -1;
    Adesk::Int32 endGripIndex = -1;
    AcGePoint2d basePoint;
    double startAngle = 0.0;  // start direction minus the direction of the chord, radians
    double startRadius = 1e20;
    double endRadius = 1.0;
    double baseLength = 1.0;
    double offset = 0.0;
  };

  RvMtAlignment() = default;
  explicit RvMtAlignment(const RvRsAlignmentPlan& plan);
  RvMtAlignment(const RvMtAlignment& other);
  RvMtAlignment& operator=(const RvMtAlignment& other);
  ~RvMtAlignment();

  void loadPlan(const RvRsAlignmentPlan& plan);
  void savePlan(RvRsAlignmentPlan& plan) const;
  const RvRsAlignmentPlan& plan() const { return mPlan; }

  AcArray<VertexSmooth>& getVertexes() { return mVertexes; }
  AcArray<SegmentSpiral>& getSpirals() { return mSpirals; }

  // Appends one entry per PI of the working plan to each list given.
  void getPIs(AcGePoint2dArray& curveStarts, AcGePoint2dArray& piPoints, AcGePoint2dArray& curveEnds,
              AcArray<int>* incoming = nullptr, AcArray<int>* outgoing = nullptr) const;
  // A new polyline (in no drawing, owned by the caller) through the PIs; appends to both lists.
  void getPolyline(AcDbPolyline*& polyline);
  // Rebuilds the working plan from the polyline and both lists: 1, or 0 with the plan left empty when a
  // transition does not fit.
  int setPolyline(const AcDbPolyline& polyline);

  // Vertex form. Fits the record's transition between the two segments; on success trims them to it
  // and hands out the new elements (the caller owns them and sets the pointers to null first).
  static int filletVertex(AcGeLineSeg2d& incoming, AcGeLineSeg2d& outgoing, const VertexSmooth& record,
                          RvRsPlanEntitySpiral*& inSpiral, RvRsPlanEntityCurve*& curve,
                          RvRsPlanEntitySpiral*& outSpiral);
  // Vertex form: change the record so that its transition passes through, starts at or ends at the point.
  static int filletVertexByPoint(const AcGeLineSeg2d& incoming, const AcGeLineSeg2d& outgoing, VertexSmooth& record,
                                 const AcGePoint2d& point);
  static int filletVertexByStartPoint(const AcGeLineSeg2d& incoming, const AcGeLineSeg2d& outgoing,
                                      VertexSmooth& record, const AcGePoint2d& point);
  static int filletVertexByEndPoint(const AcGeLineSeg2d& incoming, const AcGeLineSeg2d& outgoing, VertexSmooth& record,
                                    const AcGePoint2d& point);

  // PI-record form, driven by the record's kind.
  static int filletVertex(AcGeLineSeg2d& incoming, AcGeLineSeg2d& outgoing, const RvRsAlignmentPlan::PIInfo& record,
                          RvRsPlanEntitySpiral*& inSpiral, RvRsPlanEntityCurve*& curve,
                          RvRsPlanEntitySpiral*& outSpiral);
  static int filletVertexByStartPoint(const RvRsAlignmentPlan& plan, RvRsAlignmentPlan::PIInfo& record,
                                      const AcGePoint2d& point);
  static int filletVertexByEndPoint(const RvRsAlignmentPlan& plan, RvRsAlignmentPlan::PIInfo& record,
                                    const AcGePoint2d& point);
  static int filletVertexByPoint(const RvRsAlignmentPlan& plan, RvRsAlignmentPlan::PIInfo& record,
                                 const AcGePoint2d& point);

private:
  RvRsAlignmentPlan mPlan;
  AcArray<VertexSmooth> mVertexes{0, 8};
  AcArray<SegmentSpiral> mSpirals{0, 8};
};
