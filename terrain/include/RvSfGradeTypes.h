#pragma once
// The types the two grading objects share (RvDbGrade, whose computation the installed grading component
// does, and RvDbGradeNew, which computes itself): the side, target, slope and accuracy codes, the target
// region of a stretch of the footprint and the lists of computed geometry. Every code is stored and filed
// in 8 bits.
//
// Slope values are m of a 1:m slope (horizontal run per unit of height); the slope type says only how a
// value is shown. -1e20 stands for "no value".
#include <memory>
#include <vector>

#include "adesk.h"
#include "afxstr.h"
#include "gelnsg3d.h"
#include "gepoly3d.h"

struct RvSfGradeTypes {
  static constexpr double kNoValue = -1e20;
  // Slope tag values that stand for a vertical and a horizontal slope.
  static constexpr double kVerticalSlope = 1e-200;
  static constexpr double kHorizontalSlope = 1e200;

  // The side of the footprint's direction on which the slopes run (outward and inward for a closed one).
  enum GradeSide : Adesk::UInt8 { kSideLeft = 0, kSideRight = 1 };
  // 1: listed as north (Y) and east (X); any other value: as X and Y.
  enum CoordType : Adesk::UInt8 { kCoordXY = 0, kCoordNorthEast = 1 };
  // The contour target is the newer grading object's only.
  enum GradeTarget : Adesk::UInt8 { kTargetSurface = 0, kTargetElevation = 1, kTargetDistance = 2, kTargetContour = 3 };
  enum ElevationType : Adesk::UInt8 { kElevationRelative = 0, kElevationAbsolute = 1 };
  enum DistanceType : Adesk::UInt8 { kDistanceCut = 0, kDistanceFill = 1 };
  enum SlopeType : Adesk::UInt8 { kSlopeRatio = 0, kSlopePercent = 1, kSlopeVertical = 2, kSlopeHorizontal = 3 };
  // Stored and filed; nothing interprets it.
  enum ConvexType : Adesk::UInt8 {};
  // 0 fixed, any other value automatic.
  enum GradeAccuracy : Adesk::UInt8 { kAccuracyFixed = 0, kAccuracyAutomatic = 1 };

  // The target of one stretch of the footprint.
  struct TargetRegion {
    double startParam = 0.0;
    double endParam = 0.0;
    GradeTarget gradeTarget = kTargetElevation;
    CString surfaceName;
    double elevation = 0.0;
    ElevationType elevationType = kElevationRelative;
    double distance = 0.0;
    DistanceType distanceType = kDistanceCut;
    bool operator==(const TargetRegion& other) const;
  };

  // The computed geometry, owned by the grading object.
  using PolylineList = std::vector<std::unique_ptr<AcGePolyline3d>>;
  using SegmentList = std::vector<std::unique_ptr<AcGeLineSeg3d>>;
};
