#pragma once
// Codes of the earthwork module: how a material finds its shapes, how volumes are formed, the kinds of
// object and style the module's managers know.
namespace RvVl {

// How a material finds its shapes: 0, 1 and 2 between surface groups with merged envelopes, 3 between
// them with the polylines as they are, 4 the design-section shapes by code.
enum CriteriaType : int {
  kCriteriaCut = 0,
  kCriteriaSlope = 1,
  kCriteriaAdditionalSlope = 2,
  kCriteriaSurfaces = 3,
  kCriteriaShapes = 4,
};

// Volume between two sections: 0 the mean of the two areas, 1 the frustum form; other values give 0.
enum CalculationModeType : int { kCalculationAverage = 0, kCalculationPrismoidal = 1 };

enum ObjectType : int { kObjectComputeMaterials = 0, kObjectMaterialSection = 1 };

enum StyleType : int { kStyleNone = 0, kStyleRoot = 1, kStyleMaterialSet = 15, kStyleComputeMaterials = 20 };

// Drawing version and maintenance release every class of the module registers with.
inline constexpr int kClassDwgVersion = 33;
// Every proxy operation allowed and material change.
inline constexpr int kProxyFlagsAll = 3071;

}  // namespace RvVl
