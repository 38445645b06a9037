#pragma once
// Helpers the parabola searches share: first guesses from circular fillets, start steps, solution lists.
#include "RvGeParabola.h"

#include <vector>

namespace rvparabola {
// Takes the arcs the numerics module appended (deleting each) and returns their copies.
std::vector<AcGeCircArc2d> takeGuessArcs(AcArray<void*>& arcs);
// The start step of a slide search: 1, or a tenth of the distance between the closest pair of starts.
// With byStation the pairs are compared by their difference in x.
double slideStartStep(const std::vector<AcGePoint2d>& starts, bool byStation = false);
// Appends p unless a solution with the same start and projected length is already there.
void appendNewSolution(AcArray<RvGeParabola>& out, const RvGeParabola& p);
// The curve-distance and segment grade conventions of the fillets.
bool isVerticalTangent(const AcGeLineSeg2d& t);
double tangentGrade(const AcGeLineSeg2d& t);
// The mirror in the vertical line through the station x.
AcGeMatrix2d mirrorAtStation(double x);
}  // namespace rvparabola
