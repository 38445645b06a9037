#pragma once
// The topoplan module's kinds of objects and of styles, shared by its settings, its object manager and
// its style manager. The numbers are stored in drawings and passed by the command modules: never renumber.

namespace RvTc {

// Kinds of the module's drawing objects, by which the settings keep their layers.
enum ObjectType : int {
  kObjectNone = -1,
  // Every general label (the three kinds below).
  kObjectGeneralLabel = 10,
  kObjectGeneralLabelNote = 11,
  kObjectGeneralLabelTwoPoints = 12,
  kObjectGeneralLabelEntity = 13,
  kObjectTableCommonEntityPoint = 20,
  kObjectTableCommonEntityLine = 21,
  kObjectTableCommonEntityArea = 22,
  kObjectTableCommonEntitySummary = 23,
  kObjectTableCommonLayerSummary = 24,
  kObjectTableCurveEntitySegment = 25,
  kObjectTableCurveEntityPointOn = 26,
  kObjectTableCurveEntityIntersection = 27,
  kObjectTableQuantitySummary = 28,
  kObjectTableQuantityDetailed = 29,
  kObjectSlope2d = 30,
  kObjectTableCommonComplex = 40,
};

// Kinds of the module's style tree: its nodes and the styles they hold. 0 is no kind.
enum StyleType : int {
  kStyleUnknown = 0,
  kStyleGeneral = 10,
  kStyleGeneralObjectStyles = 20,
  kStyleGeneralObjectMarker = 21,
  kStyleGeneralLabelStyles = 30,
  kStyleGeneralLabelNote = 31,
  kStyleGeneralLabelTwoPoints = 32,
  kStyleGeneralLabelTangent = 33,
  kStyleGeneralLabelCurve = 34,
  kStyleGeneralLabelSO = 35,
  kStyleGeneralLabelPointOn = 36,
  kStyleGeneralTableStyles = 40,
  kStyleGeneralTableEntityPoint = 41,
  kStyleGeneralTableEntityLine = 42,
  kStyleGeneralTableEntityArea = 43,
  kStyleGeneralTableEntitySummary = 44,
  kStyleGeneralTableLayerSummary = 45,
  kStyleGeneralTableSegment = 46,
  kStyleGeneralTablePointOn = 47,
  kStyleGeneralTableIntersection = 48,
  kStyleGeneralSemanticData = 50,
  kStyleGeneralSemanticDataRegistry = 51,
  kStyleGeneralSemanticDataGroup = 52,
  kStyleGeneralObjectData = 60,
  kStyleGeneralQuantityData = 70,
  kStyleGeneralQuantityDataRegistry = 71,
  kStyleGeneralQuantityDataGroup = 72,
  kStyleGeneralTableQTOSummary = 73,
  kStyleGeneralTableQTODetailed = 74,
  kStyleGeneralTableComplex = 80,
  kStyleGeneralTableComplexStyles = 81,
  kStyleGeneralTableDataSource = 82,
  kStyleTopoplan = 100,
  kStyleSlope2dRoot = 110,
  kStyleSlope2dStyles = 120,
};

}  // namespace RvTc
