#pragma once
// Codes shared by the corridor module's elements and styles.
#include <cstdint>

namespace RvCr {

// Kind of a coded element of a calculated cross-section.
enum SubassemblyElementType : int { kElementPoint = 0, kElementLink = 1, kElementShape = 2 };

// How the links of a design section's codes make a surface line: as they are, or reduced to the upper or
// the lower envelope.
enum SurfaceCreateAdiitionalCondition : int { kConditionNone = 0, kConditionUpper = 1, kConditionLower = 2 };

// Shape of the base marker of assembly and point styles; other values draw no base marker.
enum MarkerType : int {
  kMarkerNone = 0,
  kMarkerDot = 1,
  kMarkerCross = 2,          // upright
  kMarkerDiagonalCross = 3,  // the upright cross turned by 45 degrees
  kMarkerStroke = 4,         // from the point upwards
};

// Bits of the additional marker type.
inline constexpr std::uint8_t kAdditionalSquare = 1;
inline constexpr std::uint8_t kAdditionalCircle = 2;

// Where the marker rotation is measured.
enum MarkerRotationType : int { kRotationWorld = 0, kRotationCurrentUcs = 1 };

// How the marker size is measured.
enum MarkerSizeType : int {
  kSizeOutputScale = 0,   // times the drawing's output scale
  kSizeDrawingUnits = 1,  // as it is
  kSizeViewPercent = 2,   // percent of the view height (VIEWSIZE)
  kSizeScaled = 3,        // times the marker scale's X and Y factors
};

// What stands for the marker.
enum MarkerFormType : int { kFormPoint = 0, kFormDrawn = 1, kFormBlock = 2 };

// How the length of slope strokes is given: 1 a fraction of the slope's width, other values a length.
enum SlopeLinesLengthType : int { kSlopeLinesLength = 0, kSlopeLinesPercent = 1 };

// Stored and filed with the slope style; no operation of the module reads it.
enum SlopeDirectionType : int { kSlopeDirectionDefault = 0 };

// How a section view's scales act on what corridor styles draw in it: 1 the horizontal scale, 2 the
// vertical scale, any other value neither.
enum ScaleType : int { kScaleNone = 0, kScaleHorizontal = 1, kScaleVertical = 2 };

// Corridor style kinds and the nodes of the corridor style tree that hold them; 0 is no corridor kind.
enum StyleType : int32_t {
  kStyleNone = 0,
  kStyleRoot = 1,
  kStyleCommon = 10,
  kStyleSet = 15,
  kStyleObjects = 20,
  kStyleObjectPoint = 21,
  kStyleObjectLink = 22,
  kStyleObjectShape = 23,
  kStyleLabels = 30,
  kStyleLabelPoint = 31,
  kStyleLabelLink = 32,
  kStyleLabelShape = 33,
  kStyleSurfaceDescRoot = 40,
  kStyleObjectSlope = 41,
  kStyleObjectSurfaceDesc = 42,
  kStyleAssemblyRoot = 50,
  kStyleAssembly = 51,
};

// Corridor object kinds of the object manager.
enum ObjectType : int32_t {
  kObjectSubassembly = 0,
  kObjectAssembly = 1,
  kObjectRedSection = 2,
  kObjectVolumeMaterialSection = 4,
};

// The drawing version and maintenance release the module's classes register with.
inline constexpr int kClassDwgVersion = 33;

// Which value field of a subassembly parameter is meaningful; -1 for a default-constructed definition.
enum ParamType : int32_t { kParamNone = -1, kParamInteger = 0, kParamString = 1, kParamDouble = 2, kParamBoolean = 3 };

// The unit family of a double parameter: how its value is shown and read.
enum ParamDoubleType : int32_t {
  kParamPlainDouble = 0,
  kParamDistance = 1,
  kParamGrade = 2,
  kParamElevation = 3,
  kParamAngle = 4,
  kParamDirection = 5,
  kParamSlope = 6,
};

// The sign rule the values of a double or plain integer parameter must satisfy.
enum ParamRangeType : int32_t {
  kRangeAll = 0,
  kRangeNonZero = 1,
  kRangeNonNegative = 2,
  kRangePositive = 3,
  kRangeNonPositive = 4,
  kRangeNegative = 5,
};

// The meaning of an integer parameter: a number, an index into a closed or open list, or free text.
enum ParamIntegerType : int32_t { kIntegerNumber = 0, kIntegerClosedList = 1, kIntegerOpenList = 2, kIntegerText = 3 };

}  // namespace RvCr
