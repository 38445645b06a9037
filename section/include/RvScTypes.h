#pragma once
// The section module's shared codes: how a sample line is placed and shaped, how its vertex records are
// given, the kinds of section sources, the style types of the module's branch of the style tree, the
// no-value markers and the name of the group of all lines.
// Child kinds of getChildObjects are the alignment module's object kinds (RvAg::ObjectType).
#include "AdAChar.h"
#include "adesk.h"

namespace RvSc {

// Which of station and crossing point a sample line is given by; the other follows from it.
enum SampleLineType : Adesk::UInt8 {
  kLineByStation = 0,
  kLineByPoint = 1,
};

// How the vertices of a sample line are made.
enum SampleGeometryType : Adesk::UInt8 {
  kGeometryBySamplePoints = 0,
  kGeometryByWidths = 1,
  kGeometryByPolyline = 2,
};

// Which of offset and plan coordinate a sample point is given by; fixed when the point is made.
enum SamplePointType : Adesk::UInt8 {
  kPointByOffset = 0,
  kPointByCoordinate = 1,
};

// How a sample-line group chooses its members.
enum SampleGroupType : Adesk::Int8 {
  kGroupAllLines = 0,      // every line of the root; the range is the plan's
  kGroupStationRange = 1,  // the lines inside the stored range, ends included
  kGroupChosenLines = 2,   // the lines appended one by one while they stay in the root
};

// Where the cross sections of a section source come from.
enum SectionSourceType : int {
  kSourceManual = 0,
  kSourceReliefSurface = 1,
  kSourceDesignSection = 2,
};

// The style types of the module's branch of the style tree: folders (1, 10, 20, 30, 50, 60, 80, 90) and
// the nodes that hold styles of one kind. The codes are passed between modules and filed, so they never
// change. 35 and 40 to 43 are nodes of an older layout of the branch.
enum StyleType : int {
  kStyleUnknown = 0,
  kStyleModuleRoot = 1,
  kStyleLineRoot = 10,
  kStyleLineObject = 15,
  kStyleLineLabelRoot = 20,
  kStyleLineLabelLine = 21,
  kStyleSectionRoot = 30,
  kStyleSectionObject = 31,
  kSectionStyleSet = 35,
  kSectionObjectStyles = 40,
  kSectionObjectStylePoint = 41,
  kSectionObjectStyleSection = 42,
  kSectionObjectStyleVolume = 43,
  kStyleSectionLabelRoot = 50,
  kStyleSectionLabelSet = 51,
  kStyleSectionLabelPoint = 52,
  kStyleSectionLabelTangent = 53,
  kStyleSectionLabelOffset = 55,
  kStyleViewRoot = 60,
  kStyleViewObject = 65,
  kStyleViewGroupPlot = 70,
  kStyleViewLabelRoot = 80,
  kStyleViewLabelOffsetElevation = 81,
  kStyleViewLabelGrade = 82,
  kStyleViewLabelAlignment = 83,
  kStyleViewLabelIntertrack = 84,
  kStyleViewLabelProjection = 85,
  kStyleViewBandRoot = 90,
  kStyleViewBandSet = 91,
  kStyleViewBandSection = 92,
  kStyleViewBandSegment = 93,
};

// The kind of an alignment whose crossing a section view marks; stored and filed only.
enum AlignmentType : int {
  kAlignmentDefault = 0,
};

// Where an intertrack dimension of a section view draws its line, v being its dimension value.
enum DimensionType : int {
  kDimensionAbsolute = 0,    // at elevation v
  kDimensionAboveMarks = 1,  // v above the highest of its marks
  kDimensionBelowMarks = 2,  // v above the lowest of its marks
  kDimensionAboveView = 3,   // v above the view's maximum elevation
  kDimensionAboveDatum = 4,  // v above the view's datum
};

// The name every standard style of the branch is stored under.
inline constexpr const ACHAR* kStandardStyleName = u"Стандартный";

// The no-value marker of numbers; a point of two of them is the no-point marker.
inline constexpr double kNoValue = -1e20;
// The name of the group that holds every sample line of its alignment; it sorts first.
inline constexpr const ACHAR* kAllLinesGroupName = u"<ВСЕ ЛИНИИ>";
// The last number the free-name search tries: " (999999)" is given even when it is taken.
inline constexpr int kLastNameNumber = 999999;

}  // namespace RvSc
