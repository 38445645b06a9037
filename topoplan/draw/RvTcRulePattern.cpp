#include "RvTcRulePattern.h"

#include <algorithm>
#include <cmath>

#include "CTpDataRuleLine.h"
#include "CTpDataRuleSign.h"
#include "CTpDataTrait.h"
#include "gearc3d.h"
#include "geline3d.h"
#include "gelnsg3d.h"
#include "geplane.h"

namespace {

double patternTol() { return AcGeContext::gTol.equalPoint(); }
int patternKindOf(double value) { return value >= 0.0 ? 1 : -1; }

}  // namespace

// The segment's point at a distance from its start, and its direction of travel there.
struct RvTcRulePattern::PatternSegment {
  const AcGeCurve3d& curve;
  double lower = 0.0, upper = 0.0, length = 0.0;

  explicit PatternSegment(const AcGeCurve3d& c) : curve(c) {
    AcGeInterval range;
    curve.getInterval(range);
    lower = range.lowerBound();
    upper = range.upperBound();
    length = curve.length(lower, upper);
  }
  bool isLine() const { return curve.type() == AcGe::kLineSeg3d; }
  bool isArc() const { return curve.type() == AcGe::kCircArc3d; }
  double paramAt(double distance) const {
    distance = std::clamp(distance, 0.0, length);
    if (isLine()) return length > 0.0 ? lower + (upper - lower) * distance / length : lower;
    if (isArc()) return lower + distance / static_cast<const AcGeCircArc3d&>(curve).radius();
    return lower;
  }
  AcGePoint3d pointAt(double distance) const { return curve.evalPoint(paramAt(distance)); }
  AcGeVector3d directionAt(double distance) const {
    if (isArc()) {
      const auto& arc = static_cast<const AcGeCircArc3d&>(curve);
      AcGeLine3d tangent;
      const AcGePoint3d point = pointAt(distance);
      if (arc.tangent(point, tangent)) return -tangent.direction();
      return arc.tangentAt(paramAt(distance));
    }
    return curve.evalDerivative(paramAt(distance)).normal();
  }
  // The drawn piece from distance a to e: a line, or the three-point arc through its ends and middle.
  std::unique_ptr<AcGeCurve3d> piece(double a, double e) const {
    const AcGePoint3d from = pointAt(a), to = pointAt(e);
    if (isArc()) {
      AcGe::ErrorCondition error = AcGe::kOk;
      auto arc = std::make_unique<AcGeCircArc3d>();
      arc->set(from, pointAt((a + e) / 2.0), to, error);
      if (error == AcGe::kOk) return arc;
    }
    return std::make_unique<AcGeLineSeg3d>(from, to);
  }
};

// A symbol stands at a distance along the segment, turned along its direction of travel there.
void RvTcRulePattern::placeSymbol(RvTpGiTrait& symbol, const PatternSegment& segment, double distance) const {
  symbol.insertionPoint = segment.pointAt(distance);
  symbol.directionAngle =
      segment.directionAt(distance).angleOnPlane(AcGePlane(AcGePoint3d::kOrigin, mSettings.planeNormal));
}

// The entries of one segment as the signs are laid, with the position reached.
struct RvTcRulePattern::SegmentLayout {
  explicit SegmentLayout(const AcGeCurve3d& curve) : segment(curve) {}
  PatternSegment segment;
  std::vector<RvTcPatternEntry> entries;
  double position = 0.0;
  bool stretching = false;
  int stretchKind = 1;
  int stretchCount = 0;

  void append(double value, Adesk::Int32 kind = RvTcPatternEntry::kPatternPiece) {
    RvTcPatternEntry entry;
    entry.value = value;
    entry.kind = kind;
    entries.push_back(std::move(entry));
  }
};

RvTcRulePattern::RvTcRulePattern(CTpDataRuleLine& line, RvTcPatternSettings settings) : mSettings(std::move(settings)) {
  if (line.GetCountSubObject() == 0) {
    CTpDataRuleSign* continuous = new CTpDataRuleSign(1.0, CTpDataRuleSign::kTypeFixed);
    if (line.AddSubObject(continuous) == 0) delete continuous;
  }
  for (int i = 0; i < line.GetCountSubObject(); ++i) mSigns.push_back(line.GetSubObject(i));
  const double indent = mSettings.scale * line.GetIndent();
  mCarry = std::fabs(indent);
  mKind = patternKindOf(indent);
  measurePass();
}

void RvTcRulePattern::measurePass() {
  for (const CTpDataRuleSign* sign : mSigns) {
    switch (sign->GetType()) {
      case CTpDataRuleSign::kTypeStretching:
        mPassAdvance = 0.0;
        mPassEntries = 0;
        return;
      case CTpDataRuleSign::kTypeFixed:
        mPassAdvance += std::fabs(mSettings.scale * sign->GetLength());
        ++mPassEntries;
        break;
      case CTpDataRuleSign::kTypeSymbol: {
        const CTpDataTrait* trait = mSettings.trait ? mSettings.trait(sign->GetID()) : nullptr;
        if (trait != nullptr) {
          const AcGePoint2d left = trait->getBoundLeftBottom(), right = trait->getBoundRightTop();
          mPassAdvance += std::fabs(mSettings.scale * sign->GetScale()) * (std::fabs(left.x) + std::fabs(right.x));
        }
        mPassEntries += 3;
        break;
      }
      default: break;
    }
  }
}

RvTcRulePattern::Result RvTcRulePattern::layOutSegment(const AcGeCurve3d& curve,
                                                       std::vector<std::unique_ptr<AcGeCurve3d>>& pieces,
                                                       std::vector<std::unique_ptr<RvTpGiTrait>>& symbols) {
  SegmentLayout layout(curve);
  const double length = layout.segment.length;
  if (length <= mCarry) {
    // The piece owed covers the whole segment.
    layout.append(mKind * length);
    layout.position = mCarry;
  } else {
    layout.position = mCarry;
    if (mCarry != 0.0) layout.append(mKind * mCarry);
    if (mPassAdvance > 0.0 &&
        static_cast<double>(mEntries) + (length - mCarry) / mPassAdvance * static_cast<double>(mPassEntries) >
            static_cast<double>(mSettings.mostEntries))
      return kTooFine;
    const Result laid = laySigns(layout);
    if (laid != kLaid) return laid;
    if (layout.stretching) stretch(layout);
  }
  mEntries += layout.entries.size();
  if (mEntries > mSettings.mostEntries) return kTooFine;
  collectPieces(layout, pieces, symbols);
  mCarry = std::fabs(length - layout.position);
  return kLaid;
}

// Signs are laid until the segment is full. A stretching element makes the pattern go once to the end of
// its signs, which then share what is left. A whole pass over the signs that advances nothing (elements of
// no length, symbols of no width, signs of unknown types, which are passed over) fills the rest of the
// segment with the current kind, so that such a pattern ends.
RvTcRulePattern::Result RvTcRulePattern::laySigns(SegmentLayout& layout) {
  const int count = static_cast<int>(mSigns.size());
  const double length = layout.segment.length;
  int idle = 0;
  while (true) {
    if (mSign >= count) {
      if (layout.stretching) return kLaid;
      mSign = 0;
    }
    if (idle >= count) {
      layout.append(mKind * (length - layout.position));
      layout.position = length;
      return kLaid;
    }
    if (mEntries + layout.entries.size() > mSettings.mostEntries) return kTooFine;
    const double before = layout.position;
    const CTpDataRuleSign& sign = *mSigns[mSign];
    switch (sign.GetType()) {
      case CTpDataRuleSign::kTypeFixed: {
        const double q = mSettings.scale * sign.GetLength();
        mKind = patternKindOf(q);
        const double reach = layout.position + std::fabs(q);
        // An element longer than what is left is cut at the segment end; the rest is carried.
        layout.append(reach < length ? q : mKind * (length - layout.position));
        layout.position = reach;
        ++mSign;
        break;
      }
      case CTpDataRuleSign::kTypeStretching:
        layout.stretchKind = patternKindOf(mSettings.scale * sign.GetLength());
        layout.append(layout.stretchKind, RvTcPatternEntry::kPatternStretch);
        layout.stretching = true;
        ++layout.stretchCount;
        ++mSign;
        break;
      case CTpDataRuleSign::kTypeSymbol:
        if (!laySymbol(sign, layout)) return kTraitMissing;
        break;
      default: ++mSign; break;
    }
    idle = layout.position > before ? 0 : idle + 1;
    if (layout.position >= length) return kLaid;
  }
}

// A symbol takes its border's x extent, scaled: blank from the border's left edge to the insertion point
// and on to its right edge. It keeps the vertex border from the segment's start and end, never crosses a
// vertex, and is tried again on the next segment when it does not fit.
bool RvTcRulePattern::laySymbol(const CTpDataRuleSign& sign, SegmentLayout& layout) {
  const CTpDataTrait* trait = mSettings.trait ? mSettings.trait(sign.GetID()) : nullptr;
  if (trait == nullptr) return false;
  const double size = mSettings.scale * sign.GetScale();
  double left = 0.0, right = 0.0;
  if (trait->GetBorderType() == CTpDataTrait::kBorderRectangle) {
    AcGePoint2d leftBottom, rightTop;
    trait->GetBorder(leftBottom, rightTop);
    left = leftBottom.x;
    right = rightTop.x;
  } else if (trait->GetBorderType() == CTpDataTrait::kBorderCircle) {
    left = trait->GetCentre().x - trait->GetRadius();
    right = trait->GetCentre().x + trait->GetRadius();
  }
  const double before = size * left, after = size * right;
  const double width = std::fabs(before) + std::fabs(after);
  const double border = mSettings.vertexBorder;
  const double length = layout.segment.length;
  const double missing = layout.position > border ? 0.0 : border - layout.position;
  if (length + patternTol() < layout.position + missing + width + border) {
    layout.append(mKind * (length - layout.position));
    layout.position = length;
    return true;
  }
  if (missing != 0.0) {
    layout.append(mKind * missing);
    layout.position += missing;
  }
  if (before != 0.0) layout.append(before);
  const double at = layout.position + std::fabs(before);
  auto symbol = std::make_unique<RvTpGiTrait>(*trait);
  placeSymbol(*symbol, layout.segment, at);
  symbol->signAngle = sign.GetAngle();
  symbol->scale = size;
  symbol->drawingScale = mSettings.scale;
  symbol->shift.set(sign.GetShiftX(), sign.GetShiftY());
  symbol->normal = mSettings.symbolNormal;
  layout.append(0.0, RvTcPatternEntry::kPatternSymbol);
  layout.entries.back().symbol = std::move(symbol);
  if (after != 0.0) layout.append(-after);
  layout.position += width;
  ++mSign;
  return true;
}

// What the fixed part leaves of the segment goes in equal shares to its stretching elements, and the
// symbols move along with what comes before them (turned as the segment runs where they stand); a fixed
// part that does not fit gives way to one piece
// of the stretching kind.
void RvTcRulePattern::stretch(SegmentLayout& layout) const {
  const double length = layout.segment.length;
  double rest = length - layout.position;
  if (rest >= -patternTol()) {
    rest = std::max(rest, 0.0);
    double before = 0.0;
    for (RvTcPatternEntry& entry : layout.entries) {
      if (entry.kind == RvTcPatternEntry::kPatternStretch) entry.value *= rest / layout.stretchCount;
      if (entry.kind == RvTcPatternEntry::kPatternSymbol) placeSymbol(*entry.symbol, layout.segment, before);
      before += std::fabs(entry.value);
    }
  } else {
    layout.entries.clear();
    layout.append(layout.stretchKind * length);
  }
  layout.position = length;
}

// Consecutive drawn entries make one run, which becomes one piece of the segment; a run still open at the
// last entry ends at the segment's end.
void RvTcRulePattern::collectPieces(SegmentLayout& layout, std::vector<std::unique_ptr<AcGeCurve3d>>& pieces,
                                    std::vector<std::unique_ptr<RvTpGiTrait>>& symbols) const {
  const PatternSegment& segment = layout.segment;
  const bool geometry = segment.isLine() || segment.isArc();
  double travelled = 0.0, run = 0.0;
  auto endRun = [&](double end) {
    if (run > 0.0 && geometry) pieces.push_back(segment.piece(end - run, end));
    run = 0.0;
  };
  for (RvTcPatternEntry& entry : layout.entries) {
    if (entry.value > 0.0) {
      run += entry.value;
    } else {
      endRun(travelled);
    }
    travelled += std::fabs(entry.value);
    if (entry.symbol) symbols.push_back(std::move(entry.symbol));
  }
  endRun(segment.length);
}
