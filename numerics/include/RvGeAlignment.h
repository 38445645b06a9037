#pragma once
// RvGeAlignment: the stages of assembling an alignment from points, computed by the native library's
// alignment routines: the length of a chain of elements, the ordering of surveyed points with their
// marks, fragments from a polyline's fit points, the arc between two tangents, the chain of tangents and
// fragments, and the re-attachment of fragments to points.
//
// A fragment is an AcGePolyline2d of three fit points. Fragments that a service creates are appended to
// the caller's array of untyped pointers and belong to the caller. Integer pairs and triples travel in
// host points (x, y and z cut toward zero going in, stored as doubles coming out).
#include "acarray.h"
#include "gearc2d.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "gepoly2d.h"

class RvGeAlignment {
public:
  // Results of the assembly services besides the routines' own codes.
  static constexpr int kTooFewPoints = -1;  // fewer than two points: nothing to assemble
  static constexpr int kBadFragment = -2;   // a fragment of more than three fit points, or too many of them
  static constexpr int kBadPair = -3;       // a pair or triple names a point outside the points

  RvGeAlignment() {}
  ~RvGeAlignment() {}
  RvGeAlignment& operator=(const RvGeAlignment&) { return *this; }

  // 1, or 0 when the four arrays differ in length (length unchanged).
  static int service_getAlignmentLength(const AcArray<AcGePoint2d>& first, const AcArray<AcGePoint2d>& second,
                                        const AcArray<AcGePoint2d>& third, const AcArray<int>& kinds, double& length,
                                        double value);
  // 1 on success; 0 for no points or when a routine fails. marks: 1 starts a run, 2 an anchor.
  static int sortAlignmentPoints(const AcArray<AcGePoint2d>& points, const AcArray<int>& tags,
                                 const AcGePoint3d& basePoint, AcArray<AcGePoint2d>& firstPoints,
                                 AcArray<AcGePoint2d>& secondPoints, AcArray<int>& outTags, AcArray<int>& marks,
                                 double d1, double d2, double d3);
  // 1 on success; 0 for fewer than two fit points or when the routine fails.
  static int getSpiralAlignment(const AcGePolyline2d& polyline, const AcArray<AcGePoint2d>& pairs,
                                AcArray<void*>& fragments, double value);
  // The routine's code; the arc is set from its outputs unless the code is 1.
  static int filletTangentAlignment(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3, double a,
                                    double b, AcGeCircArc2d& arc, double& c, double& d, double e, double f, double g);
  // 0 on success, kTooFewPoints, kBadPair, kBadFragment, or the routine's code.
  static int createPreviouslyAlignment(const AcArray<AcGePoint2d>& points, const AcArray<AcGePoint2d>& pairsB,
                                       const AcArray<AcGePoint2d>& pairsC, const AcArray<void*>& fragmentsD,
                                       const AcArray<AcGePoint2d>& pairsE, const AcArray<void*>& fragmentsF,
                                       AcArray<AcGePoint3d>& triples, AcArray<void*>& fragments, double value);
  // 0 on success, kTooFewPoints, kBadPair, kBadFragment, or the routine's code. On success the old
  // fragments are deleted and replaced.
  static int attachmentFragmentsPreviouslyAlignment(const AcArray<AcGePoint2d>& points, AcArray<AcGePoint3d>& triples,
                                                    AcArray<void*>& fragments, double value);
};
