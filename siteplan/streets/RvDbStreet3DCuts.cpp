// The 3D street's offset lines cut at the mouths of adjoining 3D streets: each straight offset segment
// is classified as the plan street's (RvCvStreetCuts.h), then drawn without its gaps by distances along
// it; corner arcs are not trimmed.
#include <cstdlib>
#include <vector>

#include "RvCvStreetCuts.h"
#include "RvDbStreet3D.h"

using namespace rvcvgeom;

namespace rvcvstreet3dcuts {

using Cuts3D = RvCv3DChain::Cuts;

constexpr const ACHAR* kContinuous3D = u"Continuous";

// The distance along the line from `start` towards `end` of the point's projection onto it.
double along3D(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d& point) {
  const AcGeVector3d direction = end - start;
  const double length = direction.length();
  return length > 0.0 ? (point - start).dotProduct(direction) / length : 0.0;
}

}  // namespace rvcvstreet3dcuts

using namespace rvcvstreet3dcuts;

int RvDbStreet3D::localIntersectCheck(int vertexIndex, int side, int offsetIndex, int listIndex, int atEnd) const {
  return Cuts3D::intersectCheck(*this, vertexIndex, side, offsetIndex, listIndex, atEnd);
}

int RvDbStreet3D::findIntersectionPoints(int vertexIndex, int side, int offsetIndex, int& drawStart, int& drawEnd,
                                         const AcGePoint3d& start, const AcGePoint3d& end,
                                         AcGiWorldDraw* worldDraw) const {
  assertReadEnabled();
  Cuts3D cuts(*this, vertexIndex, side, offsetIndex, drawStart, drawEnd, start, end);
  if (!cuts.scan()) return 1;
  const RvRsStreetVertex* at = RvCv3DChain::vertexAt(mCore, vertexIndex);
  const double width = at != nullptr ? static_cast<double>(at->getThickness(offsetLineOf(offsetIndex))) : 0.0;
  if (cuts.gaps.empty()) {
    if (!cuts.replaced) return 0;
    localDrawLine(cuts.from, cuts.to, worldDraw, width, kContinuous3D);
    return 1;
  }
  int fromStart = drawStart, toEnd = drawEnd;
  drawLineWithoutGaps(cuts.gaps, fromStart, toEnd, cuts.from, cuts.to, worldDraw, width);
  return 1;
}

int RvDbStreet3D::localDrawLineIntersected(AcArray<void*> gaps, int& drawStart, int& drawEnd, AcGePoint3d start,
                                           AcGePoint3d end, AcGiWorldDraw* worldDraw, double width) const {
  std::vector<OffsetGap> records = Cuts3D::takeGapRecords(gaps);
  return drawLineWithoutGaps(records, drawStart, drawEnd, start, end, worldDraw, width);
}

int RvDbStreet3D::drawLineWithoutGaps(std::vector<OffsetGap>& gaps, int& drawStart, int& drawEnd, AcGePoint3d start,
                                      AcGePoint3d end, AcGiWorldDraw* worldDraw, double width) const {
  // Positions along the segment as first given; each round draws or drops at least one record's end.
  const AcGePoint3d origin = start, far = end;
  const double length = origin.distanceTo(far);
  const auto at = [&](const AcGePoint3d& p) { return along3D(origin, far, p); };
  for (int round = 0; round < 1000; ++round) {
    if (drawStart == 0) {
      int best = -1;
      double farthest = 0.0;
      for (int i = 0; i < static_cast<int>(gaps.size()); ++i)
        if (!gaps[i].hasEntry && gaps[i].hasExit && at(gaps[i].exit) > farthest) {
          best = i;
          farthest = at(gaps[i].exit);
        }
      if (best < 0 || farthest >= at(end)) {
        gaps.clear();
        return 1;
      }
      start = gaps[best].exit;
      drawStart = 1;
      std::vector<OffsetGap> kept;
      for (OffsetGap& gap : gaps) {
        // A cleared exit keeps its point: the gap still reaches there.
        if (at(gap.exit) <= at(start)) continue;
        if (gap.hasEntry && at(gap.entry) < at(start)) {
          gap.hasEntry = 0;
          drawStart = 0;
        }
        kept.push_back(gap);
      }
      gaps.swap(kept);
    } else {
      int best = -1;
      double nearest = length;
      for (int i = 0; i < static_cast<int>(gaps.size()); ++i)
        if (gaps[i].hasEntry && at(gaps[i].entry) < nearest) {
          best = i;
          nearest = at(gaps[i].entry);
        }
      if (best >= 0) {
        localDrawLine(start, gaps[best].entry, worldDraw, width, kContinuous3D);
        drawStart = 0;
        gaps[best].hasEntry = 0;
        start = gaps[best].entry;
      }
    }
    if (drawEnd == 0) {
      int best = -1;
      double nearest = length;
      for (int i = 0; i < static_cast<int>(gaps.size()); ++i)
        if (!gaps[i].hasExit && gaps[i].hasEntry && at(gaps[i].entry) < nearest) {
          best = i;
          nearest = at(gaps[i].entry);
        }
      if (best < 0 || nearest <= at(start)) {
        gaps.clear();
        return 1;
      }
      end = gaps[best].entry;
      drawEnd = 1;
      std::vector<OffsetGap> kept;
      for (OffsetGap& gap : gaps) {
        if (at(gap.entry) >= at(end)) continue;
        if (gap.hasExit && at(gap.exit) >= at(end)) {
          gap.hasExit = 0;
          drawEnd = 0;
        }
        kept.push_back(gap);
      }
      gaps.swap(kept);
    } else {
      int best = -1;
      double farthest = 0.0;
      for (int i = 0; i < static_cast<int>(gaps.size()); ++i)
        if (gaps[i].hasExit && (best < 0 || at(gaps[i].exit) > farthest)) {
          best = i;
          farthest = at(gaps[i].exit);
        }
      localDrawLine(best >= 0 ? gaps[best].exit : start, end, worldDraw, width, kContinuous3D);
      if (gaps.empty()) return 0;
      if (best >= 0) {
        drawEnd = 0;
        gaps[best].hasExit = 0;
        end = gaps[best].exit;
      }
    }
    if (at(end) <= at(start)) {
      gaps.clear();
      return 1;
    }
    if (gaps.empty()) {
      localDrawLine(start, end, worldDraw, width, kContinuous3D);
      return 1;
    }
    if (gaps.size() == 1 && gaps[0].entry.isEqualTo(start) && gaps[0].exit.isEqualTo(end)) {
      gaps.clear();
      return 1;
    }
  }
  gaps.clear();
  return 1;
}
