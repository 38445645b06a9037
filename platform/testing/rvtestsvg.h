// The true arcs of a picture's SVG document, for tests that look for the curves of what was drawn: each
// "<path d="M x0,y0 A r,r 0 large,sweep x1,y1"" of less than a turn as its start, its middle and its end in
// picture coordinates, the middle found from the SVG rules for the arc's centre.
#pragma once

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <utility>
#include <vector>

using RvTestSvgPoint = std::pair<double, double>;

struct RvTestSvgArc {
  size_t at = 0;                       // where the arc's element starts in the document
  std::vector<RvTestSvgPoint> points;  // start, middle, end
};

// The arcs stroked in `colour` ("#rrggbb"), or in any colour when it is empty, in the document's order.
inline std::vector<RvTestSvgArc> rvTestSvgArcs(const std::string& svg, const std::string& colour = {}) {
  std::vector<RvTestSvgArc> arcs;
  const std::regex arc(R"re(<path d="M([-0-9.e]+),([-0-9.e]+) A([-0-9.e]+),[-0-9.e]+ 0 ([01]),([01]) )re"
                       R"re(([-0-9.e]+),([-0-9.e]+)" stroke="([^"]*)")re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), arc); it != std::sregex_iterator(); ++it) {
    if (!colour.empty() && (*it)[8] != colour) continue;
    const double x0 = std::stod((*it)[1]), y0 = std::stod((*it)[2]), r = std::stod((*it)[3]);
    const bool large = (*it)[4] == "1", sweep = (*it)[5] == "1";
    const double x1 = std::stod((*it)[6]), y1 = std::stod((*it)[7]);
    // The centre lies off the chord's middle, on the side the flags say; the arc's middle lies beyond the
    // chord from the centre for an arc under half a turn, on the centre's side for a larger one.
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2, half = std::hypot(x1 - x0, y1 - y0) / 2;
    if (!(half > 0.0)) continue;
    const double off = std::sqrt(std::max(0.0, r * r - half * half)) * (large != sweep ? 1.0 : -1.0);
    const double cx = mx + off * (y0 - y1) / (2 * half), cy = my - off * (x0 - x1) / (2 * half);
    double ux = mx - cx, uy = my - cy;
    const double toMiddle = std::hypot(ux, uy);
    if (toMiddle > 0.0) {
      ux /= toMiddle;
      uy /= toMiddle;
    } else {  // a half turn: the middle is a quarter turn on from the start, the way the arc sweeps
      ux = (sweep ? -1.0 : 1.0) * (y0 - cy) / r;
      uy = (sweep ? 1.0 : -1.0) * (x0 - cx) / r;
    }
    const double side = large ? -1.0 : 1.0;
    arcs.push_back(
        {static_cast<size_t>(it->position()), {{x0, y0}, {cx + side * r * ux, cy + side * r * uy}, {x1, y1}}});
  }
  return arcs;
}
