#pragma once
// RvTcRulePattern: one line of a conventional-sign rule laid out along a chain of plane segments, segment
// by segment: where its dashes are drawn, where its symbols stand, and how the pattern runs on across the
// vertices without restarting (a dash or gap cut by a vertex goes on with its remaining length and kind,
// and the pattern resumes with the sign after it). The pieces lie on the chain itself; the rule drawing
// moves them to the line's offset. Every line of a view is laid out on the same chain, so the patterns of
// parallel lines stay in step.
#include <functional>
#include <memory>
#include <vector>

#include "RvTpGiTrait.h"
#include "adesk.h"
#include "dbid.h"
#include "gecurv3d.h"
#include "gevec3d.h"

class CTpDataRuleLine;
class CTpDataRuleSign;
class CTpDataTrait;

// One entry of a segment's layout: a piece (drawn when its length is positive, blank when negative), a
// placed symbol (length 0) or the share of a stretching element.
struct RvTcPatternEntry {
  enum Kind : Adesk::Int32 { kPatternPiece = 0, kPatternSymbol = 1, kPatternStretch = 2 };
  double value = 0.0;
  Adesk::Int32 kind = kPatternPiece;
  std::unique_ptr<RvTpGiTrait> symbol;
};

// What a layout needs besides the line: every length of the rule is multiplied by `scale`; symbols keep
// `vertexBorder` (already scaled) from both ends of each segment; symbol angles are measured on the plane
// through the origin with `planeNormal`, and symbols stand on `symbolNormal`. `trait` finds a symbol's
// trait by the id its sign carries (null: missing). `mostEntries` bounds the work of one line: a pattern
// far too fine for its chain (a dash of a millimetre along a kilometre, or lengths of a damaged record)
// gives up instead of filling the memory.
struct RvTcPatternSettings {
  double scale = 1.0;
  double vertexBorder = 0.0;
  AcGeVector3d planeNormal = AcGeVector3d::kZAxis;
  AcGeVector3d symbolNormal = AcGeVector3d::kZAxis;
  std::function<const CTpDataTrait*(const AcDbObjectId&)> trait;
  size_t mostEntries = 200000;
};

class RvTcRulePattern {
public:
  // Starts the line's layout at the start of a chain: the indent is owed first. A line without signs gets
  // one fixed element of length 1, which it keeps, and so draws continuously.
  RvTcRulePattern(CTpDataRuleLine& line, RvTcPatternSettings settings);

  enum Result { kLaid, kTraitMissing, kTooFine };
  // Lays the pattern on the next segment of the chain (a line, parameter 0 to 1, or a circular arc,
  // parameter the angle; other curves take part with their length only) and appends its drawn pieces
  // (new lines and three-point arcs on the segment) and its placed symbols, in order along the segment.
  // Nothing is appended when a symbol's trait is missing or the line's layout has reached mostEntries.
  Result layOutSegment(const AcGeCurve3d& segment, std::vector<std::unique_ptr<AcGeCurve3d>>& pieces,
                       std::vector<std::unique_ptr<RvTpGiTrait>>& symbols);

  // The state carried to the next segment: the next sign, the length the piece being laid still owes and
  // its kind (+1 drawn, -1 blank).
  int signIndex() const { return mSign; }
  double carry() const { return mCarry; }
  int carryKind() const { return mKind; }

private:
  struct PatternSegment;
  struct SegmentLayout;
  void placeSymbol(RvTpGiTrait& symbol, const PatternSegment& segment, double distance) const;
  Result laySigns(SegmentLayout& layout);
  bool laySymbol(const CTpDataRuleSign& sign, SegmentLayout& layout);
  void stretch(SegmentLayout& layout) const;
  void collectPieces(SegmentLayout& layout, std::vector<std::unique_ptr<AcGeCurve3d>>& pieces,
                     std::vector<std::unique_ptr<RvTpGiTrait>>& symbols) const;

  // What one pass over the signs advances and the entries it makes, for a pattern without stretching
  // elements (0 otherwise): a segment too long for the bound of the work is known before it is laid.
  void measurePass();

  std::vector<const CTpDataRuleSign*> mSigns;
  RvTcPatternSettings mSettings;
  double mPassAdvance = 0.0;
  size_t mPassEntries = 0;
  int mSign = 0;
  size_t mEntries = 0;
  double mCarry = 0.0;
  int mKind = 1;
};
