#pragma once
// What the rule-drawn polylines (the topoline and the legacy 2D rule polyline) share of drawing by a
// conventional-sign rule: the band of a rule view about the polyline, the layout of one rule line along
// the chain moved to the line's offset, the joining of drawn pieces into lightweight polylines, and the
// thinning of a chain's vertices.
#include <functional>
#include <memory>
#include <vector>

#include "RvTcRulePattern.h"
#include "gecomp3d.h"

class AcDbPolyline;
class CTpDataRuleLine;

// A bulge this small bends a segment by less than any drawing can show (a sagitta of 1e-10 of its chord);
// the rule drawing's chains take such a segment as straight rather than as an arc of an absurd radius.
inline constexpr double kRvTcFlatBulge = 1e-10;
class CTpDataRuleView;
class RvGeOffsetCurve3d;

// Where the lines of a view lie about the polyline. Lengths of the rule scale with `scale` (the drawing's
// LTSCALE times the entity's linetype scale); offsets scale with it and with `widthFactor` too, which
// stretches the band to a user width the view asks for; `shift` moves the band for the justification.
struct RvTcRuleBand {
  double scale = 1.0;
  double widthFactor = 1.0;
  double shift = 0.0;
  double vertexBorder = 0.0;  // scaled
  // The signed offset of a line: positive to the left of the direction of travel.
  double offsetOf(const CTpDataRuleLine& line) const;
};

// The band of a view for a polyline of the justification (0 each line at its own offset, 1 left, 2
// centre, 3 right of the band; others as 0) and user width (0: none). A view asking for a user width
// whose lines all lie on the axis has no width to stretch: its band keeps its own width.
RvTcRuleBand rvtcRuleBand(const CTpDataRuleView& view, double scale, int justification, double userWidth);

// The pieces and symbols of one rule line on its offset.
struct RvTcRuleLineParts {
  std::vector<std::unique_ptr<AcGeCurve3d>> pieces;
  std::vector<std::unique_ptr<RvTpGiTrait>> symbols;
};

// Lays the line's pattern along the chain's curves in order (the band gives the scale and the vertex
// border) and moves every piece and symbol to the line's offset through the offset object, whose distance
// it sets; parts the parallel has nothing for are left out. Anything but kLaid (a symbol's trait missing,
// a pattern too fine for the chain) leaves `parts` empty.
RvTcRulePattern::Result rvtcLayOutRuleLine(CTpDataRuleLine& line, const AcGeCompositeCurve3d& chain,
                                           const RvTcRuleBand& band, const RvTcPatternSettings& settings,
                                           RvGeOffsetCurve3d& offset, RvTcRuleLineParts& parts);

// The bulge a polyline vertex takes for a piece starting there: 0 for a line; for an arc the tangent of a
// quarter of its angle, positive when it turns counter-clockwise about +Z.
double rvtcPieceBulge(const AcGeCurve3d& piece);

// Joins consecutive pieces of one rule line into a lightweight polyline of the drawn width (z dropped): a
// piece starting where the last one ended continues it, any other piece has the polyline drawn first and
// starts it again. `draw` is called with each polyline to draw (last: the line's final one), which is
// emptied after it.
class RvTcPieceChainer {
public:
  using DrawPolyline = std::function<void(AcDbPolyline& polyline, bool last)>;
  RvTcPieceChainer(AcDbPolyline& polyline, double width, DrawPolyline draw);
  void add(const AcGeCurve3d& piece);
  // Draws what is left (as the last polyline) and empties the polyline.
  void finish();

private:
  void start(const AcGePoint2d& from, const AcGePoint2d& to, double bulge, double endWidth);
  AcDbPolyline& mPolyline;
  double mWidth;
  DrawPolyline mDraw;
};

// Thins the runs of consecutive lines of a chain (arcs stay, curves of other kinds go): first by angle
// (a vertex stays when the chain turns there by at least angleMin radians from the last vertex kept),
// then by distance (a vertex stays when its distances to the last vertex kept and to the next one add up
// to at least distMin); the first and last vertex of a run always stay.
void rvtcThinChain(AcGeCompositeCurve3d& chain, bool byAngle, double angleMin, bool byDistance, double distMin);
