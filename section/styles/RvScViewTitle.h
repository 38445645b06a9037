#pragma once
// The border a section view's title is framed by: the text's extents widened by the gap on every side,
// as a closed run of its corners from the lower left one upwards and round.
#include "gepnt2d.h"

namespace rvscview {

struct TitleBorder {
  AcGePoint2d corners[5];
};

inline TitleBorder titleBorder(const AcGePoint2d& low, const AcGePoint2d& high, double gap) {
  const double x1 = low.x - gap, y1 = low.y - gap, x2 = high.x + gap, y2 = high.y + gap;
  return TitleBorder{{AcGePoint2d(x1, y1), AcGePoint2d(x1, y2), AcGePoint2d(x2, y2), AcGePoint2d(x2, y1),
                      AcGePoint2d(x1, y1)}};
}

}  // namespace rvscview
