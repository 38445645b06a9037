#pragma once
// The geology module's shared codes: the kinds of its objects, the style types of its branch of the style
// tree, the kinds of soil consistency, workings and samples, and how a borehole's position and marker
// rotation were given. The codes are filed and passed between modules, so they never change.
#include "AdAChar.h"
#include "adesk.h"

namespace RvGo {

// The kinds of geology objects.
enum ObjectType : int {
  kObjectSite = 0,
  kObjectElement = 1,
  kObjectAquifer = 2,
  kObjectBorehole = 3,
  kObjectBoreholeView = 4,
  kObjectSampleLine = 5,
  kObjectSection = 6,
  kObjectSectionView = 7,
  kObjectViewLabel = 8,
  kObjectExtendedData = 9,
};

// The style types of the geology branch: folders and the nodes that hold entries of one kind.
enum StyleType : int {
  kStyleUnknown = 0,
  kStyleRoot = 1,
  kStyleClassifier = 10,
  kStyleClassGroundImport = 11,
  kStyleClassGround = 12,
  kStyleClassGeoindexImport = 13,
  kStyleClassGeoindex = 14,
  kStyleElementRoot = 20,
  kStyleElementObject = 21,
  kStyleBoreholeRoot = 30,
  kStyleBoreholeObject = 31,
  kStyleBoreholeLabelRoot = 32,
  kStyleBoreholeLabelBorehole = 33,
  kStyleBoreholeViewRoot = 40,
  kStyleBoreholeViewObject = 41,
  kStyleBoreholeViewColumnRoot = 42,
  kStyleBoreholeViewColumnSet = 43,
  kStyleBoreholeViewColumnElement = 44,
  kStyleBoreholeViewColumnConsistency = 45,
  kStyleBoreholeViewColumnProbe = 46,
  kStyleBoreholeViewColumnAquifer = 47,
  kStyleBoreholeViewColumnGraph = 48,
  kStyleLineRoot = 50,
  kStyleLineObject = 51,
  kStyleLineLabelRoot = 52,
  kStyleLineLabelLine = 53,
  kStyleSectionRoot = 60,
  kStyleSectionObject = 61,
  kStyleSectionLabelRoot = 62,
  kStyleSectionLabelBorehole = 63,
  kStyleSectionLabelElement = 64,
  kStyleSectionLabelProbe = 65,
  kStyleSectionLabelAquifer = 66,
  kStyleSectionViewRoot = 70,
  kStyleSectionViewObject = 71,
  kStyleSectionViewLabelRoot = 72,
  kStyleSectionViewLabelPoint = 73,
  kStyleSectionViewBandRoot = 74,
  kStyleSectionViewBandSet = 75,
  kStyleSectionViewBandSection = 76,
};

// Soil consistency, held in 8 bits; 255 (and -1) mean not set.
enum ConsistencyType : int {
  kConsistencyNone = -1,
  kConsistencySolid = 0,
  kConsistencySemiSolid = 1,
  kConsistencyStiffPlastic = 2,
  kConsistencyPlastic = 3,
  kConsistencySoftPlastic = 4,
  kConsistencyFluidPlastic = 5,
  kConsistencyFluid = 6,
  kConsistencyNotSet = 255,
};

// The kinds of workings 0 to 37 (names from rvgoBoreholeTypeString), held in one byte; 255 not set.
enum BoreholeType : int {
  kBoreholeUnknown = -1,
  kBoreholeFirst = 0,
  kBoreholeLast = 37,
  kBoreholeNotSet = 255,
};

// The kinds of samples.
enum ProbeType : int {
  kProbeDisturbed = 0,
  kProbeUndisturbed = 1,
  kProbeWater = 2,
};

// How a borehole's position was given; stored and handed to the callers, one byte.
enum BoreholePositionType : int {
  kPositionByPoint = 0,
};

// The rotation kind of a borehole's marker when its style asks for an individual rotation; one byte.
// 0 a world angle, 1 an angle in the current UCS; other values turn nothing.
enum MarkerRotationType : int {
  kMarkerRotationNone = 0,
  kMarkerRotationWorld = 0,
  kMarkerRotationUcs = 1,
};

// The base marker of a borehole: none, a dot, a plus, a cross (the plus turned by 45 degrees) or a tick;
// one byte.
enum MarkerType : int {
  kMarkerNone = 0,
  kMarkerDot = 1,
  kMarkerPlus = 2,
  kMarkerCross = 3,
  kMarkerTick = 4,
};

// How a marker's size is measured: times the output scale, in drawing units, as a share of VIEWSIZE, or
// in drawing units with the marker scale's x and y; one byte.
enum MarkerSizeType : int {
  kMarkerSizeOutputScaled = 0,
  kMarkerSizeDrawingUnits = 1,
  kMarkerSizeViewPercent = 2,
  kMarkerSizeScaled = 3,
};

// What marks a borehole: a host point, the drawn base and additional markers, or a block; one byte.
enum MarkerFormType : int {
  kMarkerFormPoint = 0,
  kMarkerFormDrawn = 1,
  kMarkerFormBlock = 2,
};

// Which of a geological section's two record sets a section record belongs to.
enum SectionDrawMode : int {
  kSectionDrawMode0 = 0,
  kSectionDrawMode1 = 1,
};

// How a vertex of a geology section line is placed: on a borehole, free, or free without rebuilding the
// line when it moves; held in 8 bits.
enum SamplePointType : int {
  kSamplePointBorehole = 0,
  kSamplePointFree = 1,
  kSamplePointFreeFixed = 2,
};

// The entry of every style folder that holds the standard style.
inline constexpr const ACHAR* kStandardStyleName = u"Стандартный";
// The name of every kind code outside its table.
inline constexpr const ACHAR* kUnknownKindName = u"Неизвестно";

}  // namespace RvGo

// The no-value marker of the geology numbers (depths, pluses, offsets).
inline constexpr double kRvGoNoValue = -1e20;
