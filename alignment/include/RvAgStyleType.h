#pragma once
// The kinds of the alignment module's style branch. The codes are passed between modules (labels,
// settings, tables, the profile module), so they never change.

namespace RvAg {
enum StyleType : int {
  kStyleUnknown = 0,
  kStyleModuleRoot = 1,
  kStyleAlignmentRoot = 10,
  kStyleAlignment = 20,
  kStyleLabelRoot = 30,
  kStyleLabelSet = 31,
  kStyleLabelStation = 32,
  kStyleLabelHGP = 33,
  kStyleLabelPI = 34,
  kStyleLabelEquation = 35,
  kStyleLabelProfileVGP = 36,
  kStyleLabelProfilePVI = 37,
  kStyleLabelSO = 38,
  kStyleLabelPointOn = 39,
  kStyleLabelTangent = 40,
  kStyleLabelCurve = 41,
  kStyleLabelSpiral = 42,
  kStyleLabelBreak = 43,
  kStyleTableRoot = 50,
  kStyleTableEntity = 51,
  kStyleTablePI = 52,
  kStyleTableSegment = 53,
  kStyleTableAlongPoint = 54,
  kStyleError = 60,
  kStyleCorridorRoot = 70,
  kStyleCorridorSet = 71,
  kStyleCorridorPolyline = 72,
  kStyleCorridorSurface = 73,
};
}  // namespace RvAg
