#pragma once
// Kinds of the alignment module's styles and style folders. The label classes, the label set and its
// generators use the label codes (31-43) also as the kind of a label.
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
};
}  // namespace RvAg
