// The road's drainage, designed along the corridor against the ground, as a road engineer lays it out: the
// side ditches of the assembly "Дорога" (bottom 0.40 wide, inner slope 1:3 from the shoulder's edge, the cut's
// 1:2 up to the ground), each falling at no less than the road's least grade to where its water leaves it,
// and the culvert that carries the water of the uphill side under the road.
//
// The ground rises to the left of the road over its whole length. On the right (downhill) the ditch of a cut
// follows the profile 1.00 under the crown beyond the cut's end until its bottom comes out on the ground at
// its outer corner: there the water runs off over the ground, which falls on away from the road. On the left
// (uphill) the ground sheds its water against the road: the ditch runs the whole length of that side, 1.00
// under the crown in cut and at least 0.50 under the ground along the toe of the embankment, down from
// either side to the hollow in which the ground crosses the road, where the culvert takes the water under the
// embankment to the right and an outlet channel leads it on until its bottom comes out on the ground. The
// alignment's start and end are no outlet: a ditch whose water would run to one of them has its head there
// instead and falls from it the whole way, deeper than its depth where it must be to keep falling so; a ditch
// whose water still runs beyond them leaves the drainage undesigned.
//
// The design goes to the corridor as strings (the ditches' bottom corners, the culvert's walls, the outlet
// channel's bottom), so that the plan shows them and the design sections take the ditches where the strings
// cross the sample lines; and to the transcript: each ditch's run, the least fall of its bottom each way,
// where its water goes, each outlet's plan point with its bottom and the ground there, and the culvert.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "RvAgStyleManager.h"
#include "RvCmColor.h"
#include "RvDbAlignment.h"
#include "RvDbCorridorStylePolyline.h"
#include "RvDbCorridorStyleSet.h"
#include "RvDbProfile.h"
#include "RvRsDisplayStyle.h"
#include "RvDemoCommands.h"
#include "RvRsCorridorPolyline.h"
#include "RvRsCorridorRegion.h"
#include "RvRsSuperElevation.h"
#include "acedads.h"
#include "gepoly3d.h"

namespace {

// The stations the ditches are laid at, apart; their outlets are found between them to a millimetre.
constexpr double kDrainStep = 5.0;
constexpr double kDrainTolerance = 0.001;
// The least fall of a ditch's bottom along its own length: the road's least grade.
constexpr double kDrainLeastFall = 0.005;
// The fall over which the ditch that comes to the culvert higher than the other steepens down to its inlet.
constexpr double kDrainInletFall = 0.02;
// A ditch along the toe of the embankment keeps its bottom this far under the ground at both its corners.
constexpr double kDrainToeDepth = 0.5;
// The culvert: a reinforced concrete pipe of 1.00 with walls of 0.10, falling 10 per mille across the road
// from the uphill ditch's bottom to 1.00 beyond the toe of the embankment; the fill over it under the
// pavement at least 0.50. Its outlet channel is as wide at the bottom as the ditches and falls at the least
// grade.
constexpr double kDrainPipeDiameter = 1.0;
constexpr double kDrainPipeWall = 0.1;
constexpr double kDrainPipeFall = 0.01;
constexpr double kDrainPipeBeyondToe = 1.0;
constexpr double kDrainLeastCover = 0.5;
// The embankment's side slope, rise per metre across, and the step of the searches across the ground.
constexpr double kDrainFillSlope = 0.5;
constexpr double kDrainSearchStep = 0.25;
// How far the outlet channel is searched for the ground.
constexpr double kDrainChannelReach = 60.0;
constexpr const ACHAR* kDrainCulvertName = u"ВТ1";
constexpr const ACHAR* kDrainDitchCode = u"Дно кювета";
constexpr const ACHAR* kDrainPipeCode = u"Водопропускная труба";
constexpr const ACHAR* kDrainChannelCode = u"Дно канавы";
// The drainage's strings in plan: azure, apart from the corridor's blue, by a string style of their own.
constexpr const ACHAR* kDrainStyleName = u"Водоотвод";
constexpr Adesk::UInt16 kDrainColour = 150;

// The road and the ground the drainage is laid against.
struct DrainRoad {
  const RvDbAlignment& alignment;
  const RvDbProfile& profile;
  const RvDemoGround& ground;

  // The road's top at a station (left shoulder's edge to right one) and the offsets of its points.
  void top(double station, AcGePoint3d points[5], double offsets[5]) const {
    const RvRsSuperElevationCriticalStation state = alignment.superElevation().criticalInterpolatedAt(station);
    rvDemoRoadTop(alignment, state, alignment.stationToLength(station), profile.elevationAt(station), points);
    const double left = state.widthLaneOutsideLeft(), right = state.widthLaneOutsideRight();
    const double across[5] = {-left - state.widthShoulderOutsideLeft(), -left, 0.0, right,
                              right + state.widthShoulderOutsideRight()};
    std::copy(std::begin(across), std::end(across), offsets);
  }
  AcGePoint2d at(double station, double offset) const {
    return alignment.pointLocation(alignment.stationToLength(station), offset);
  }
  std::optional<double> groundAt(double station, double offset) const {
    return ground.elevationAt(at(station, offset));
  }
};

// One cross-section of a ditch: its station, its bottom's elevation, the offsets of its bottom's corners (the
// inner one nearer the road) and the ground at them.
struct DrainDitchSection {
  double station = 0.0;
  double bottom = 0.0;
  double inner = 0.0, outer = 0.0;
  std::optional<double> groundInner, groundOuter;
  double middle() const { return (inner + outer) / 2.0; }
  // Whether the bottom lies under the ground at its lower corner.
  bool underGround() const { return groundInner && groundOuter && std::min(*groundInner, *groundOuter) > bottom; }
};

// A side ditch from its first station to its last, where its water goes at each end and the watershed on it,
// if any, from which its water runs both ways.
struct DrainDitch {
  enum End { kHead, kBeyond, kGround, kCulvert };
  double side = 0.0;
  std::vector<DrainDitchSection> sections;
  End first = kHead, last = kHead;
  std::optional<double> watershed;
  // Where the bottom comes out on the ground at an end of kind kGround (its first, its last): its lower corner
  // there and the ground's elevation at it.
  AcGePoint3d outlet[2];
  double outletGround[2] = {0.0, 0.0};
};

// The culvert under the road: its station, its inlet and outlet (the pipe's invert), the least fill over it
// under the pavement, its outlet channel's bottom from the outlet to where it comes out on the ground.
struct DrainCulvert {
  double station = 0.0;
  AcGePoint3d inlet, outlet;
  double cover = 0.0;
  std::vector<AcGePoint3d> channel;
  double channelGround = 0.0;
};

// The ditch's section at a station with its bottom at `bottom`: its inner corner down the slope 1:3 from the
// shoulder's edge, the outer one the bottom's width beyond it.
DrainDitchSection drainSection(const DrainRoad& road, double station, double side, double bottom) {
  AcGePoint3d top[5];
  double offsets[5];
  road.top(station, top, offsets);
  const int edge = side < 0.0 ? 0 : 4;
  DrainDitchSection s;
  s.station = station;
  s.bottom = bottom;
  s.inner = offsets[edge] + side * kRvDemoDitchInnerSlope * (top[edge].z - bottom);
  s.outer = s.inner + side * kRvDemoDitchBottomWidth;
  s.groundInner = road.groundAt(station, s.inner);
  s.groundOuter = road.groundAt(station, s.outer);
  return s;
}

// How deep a ditch's bottom would lie at a station before it falls to its outlet: 1.00 under the crown, and
// for a ditch along the toe of the embankment at least 0.50 under the ground at both its corners (found in
// turns: a deeper bottom moves its corners out, where the ground stands a little otherwise).
double drainTarget(const DrainRoad& road, double station, double side, bool alongTheToe) {
  const double crown = road.profile.elevationAt(station);
  double bottom = crown - kRvDemoDitchDepth;
  for (int turn = 0; alongTheToe && turn < 8; ++turn) {
    const DrainDitchSection s = drainSection(road, station, side, bottom);
    if (!s.groundInner || !s.groundOuter) break;
    bottom = std::min(crown - kRvDemoDitchDepth, std::min(*s.groundInner, *s.groundOuter) - kDrainToeDepth);
  }
  return bottom;
}

// The plan length between the middles of two sections' bottoms.
double drainLength(const DrainRoad& road, const DrainDitchSection& a, const DrainDitchSection& b) {
  return road.at(a.station, a.middle()).distanceTo(road.at(b.station, b.middle()));
}

// The next section of a ditch falling from `before`: at its target at the station, or lower by the least
// fall over the length between them where the target does not fall so far.
DrainDitchSection drainNext(const DrainRoad& road, const DrainDitchSection& before, double station, double side,
                            bool alongTheToe) {
  DrainDitchSection here = drainSection(road, station, side, drainTarget(road, station, side, alongTheToe));
  const double least = before.bottom - kDrainLeastFall * drainLength(road, before, here);
  return here.bottom > least ? drainSection(road, station, side, least) : here;
}

// Where between two sections of a falling ditch (`under` with its bottom under the ground, `out` no longer)
// the bottom comes out on the ground at its lower corner, halved down to a millimetre.
DrainDitchSection drainDaylight(const DrainRoad& road, const DrainDitchSection& under, const DrainDitchSection& out,
                                double side) {
  DrainDitchSection a = under, b = out;
  while (std::abs(b.station - a.station) > kDrainTolerance) {
    const double t = (a.station + b.station) / 2.0;
    const DrainDitchSection m = drainNext(road, a, t, side, false);
    (m.underGround() ? a : b) = m;
  }
  return b;
}

// The stations of the ditches' sections from `from` to `to`, a step apart and both ends.
std::vector<double> drainStations(double from, double to) {
  std::vector<double> stations;
  for (double t = std::ceil(from / kDrainStep) * kDrainStep; t < to - kDrainTolerance; t += kDrainStep)
    if (t > from + kDrainTolerance) stations.push_back(t);
  stations.insert(stations.begin(), from);
  stations.push_back(to);
  return stations;
}

// A ditch over the stations, fallen from its highest target (or from its head, the index of the station
// given) towards both ends: each section at its target or lower by the least fall. At an end that its water
// runs to, a ditch to its daylight runs on beyond the stations along the road, as long as its bottom stays
// under the ground, and ends where it comes out; a ditch that reaches the alignment's start or end still under
// the ground would go on beyond it, so it is laid again with its head at that end. `limit` are the
// alignment's first and last stations.
DrainDitch drainDitch(const DrainRoad& road, const std::vector<double>& stations, double side, bool alongTheToe,
                      const std::pair<double, double>& limit, std::optional<size_t> head = std::nullopt) {
  std::vector<double> target;
  for (double t : stations) target.push_back(drainTarget(road, t, side, alongTheToe));
  const size_t top = head ? *head : size_t(std::max_element(target.begin(), target.end()) - target.begin());
  DrainDitch ditch;
  ditch.side = side;
  std::vector<DrainDitchSection> down[2];
  for (int way = 0; way < 2; ++way) {
    const int step = way == 0 ? -1 : 1;
    DrainDitchSection before = drainSection(road, stations[top], side, target[top]);
    for (long k = long(top) + step; k >= 0 && k < long(stations.size()); k += step) {
      before = drainNext(road, before, stations[size_t(k)], side, alongTheToe);
      down[way].push_back(before);
    }
    if (down[way].empty()) continue;
    DrainDitch::End& end = way == 0 ? ditch.first : ditch.last;
    end = alongTheToe ? DrainDitch::kCulvert : DrainDitch::kGround;
    if (alongTheToe) continue;
    // On beyond the stations along the road, to where the bottom comes out on the ground.
    for (double t = before.station;;) {
      const double next = std::clamp(t + step * kDrainStep, limit.first, limit.second);
      if (next == t) {
        end = DrainDitch::kBeyond;
        break;
      }
      const DrainDitchSection ahead = drainNext(road, before, next, side, false);
      if (!ahead.underGround()) {
        const DrainDitchSection out = drainDaylight(road, before, ahead, side);
        down[way].push_back(out);
        const bool innerLower = out.groundInner && out.groundOuter && *out.groundInner < *out.groundOuter;
        const double corner = innerLower ? out.inner : out.outer;
        const AcGePoint2d p = road.at(out.station, corner);
        ditch.outlet[way] = AcGePoint3d(p.x, p.y, out.bottom);
        ditch.outletGround[way] = (innerLower ? out.groundInner : out.groundOuter).value_or(out.bottom);
        break;
      }
      down[way].push_back(ahead);
      before = ahead;
      t = next;
    }
  }
  if (!down[0].empty() && !down[1].empty()) ditch.watershed = stations[top];
  for (auto it = down[0].rbegin(); it != down[0].rend(); ++it) ditch.sections.push_back(*it);
  ditch.sections.push_back(drainSection(road, stations[top], side, target[top]));
  ditch.sections.insert(ditch.sections.end(), down[1].begin(), down[1].end());
  // A ditch that reaches the alignment's start or end still falling goes on beyond it.
  for (DrainDitch::End* end : {&ditch.first, &ditch.last}) {
    const double at = end == &ditch.first ? ditch.sections.front().station : ditch.sections.back().station;
    const bool atLimit = std::abs(at - limit.first) < kDrainTolerance || std::abs(at - limit.second) < kDrainTolerance;
    if (atLimit && *end != DrainDitch::kHead) *end = DrainDitch::kBeyond;
  }
  if (!head && (ditch.first == DrainDitch::kBeyond) != (ditch.last == DrainDitch::kBeyond))
    return drainDitch(road, stations, side, alongTheToe, limit,
                      ditch.first == DrainDitch::kBeyond ? 0 : stations.size() - 1);
  return ditch;
}

// Whether the side of the road is in cut at a station: the ground above its shoulder's edge.
bool drainInCut(const DrainRoad& road, double station, double side) {
  AcGePoint3d top[5];
  double offsets[5];
  road.top(station, top, offsets);
  const int edge = side < 0.0 ? 0 : 4;
  const std::optional<double> ground = road.ground.elevationAt(AcGePoint2d(top[edge].x, top[edge].y));
  return ground && *ground > top[edge].z;
}

// The fill over a pipe whose invert falls across the road from (inner offset, elevation) at `fall`, least
// under the pavement at the station: its bottom under the lanes parallel to their top at the pavement's depth,
// its edges rising 1:1 under the shoulders to their top.
double drainCover(const DrainRoad& road, double station, double fromOffset, double fromElevation, double fall) {
  AcGePoint3d top[5];
  double offsets[5];
  road.top(station, top, offsets);
  const auto topAt = [&](double o) {
    for (int e = 0; e + 1 < 5; ++e)
      if (o >= offsets[e] && o <= offsets[e + 1])
        return top[e].z + (top[e + 1].z - top[e].z) * (o - offsets[e]) / (offsets[e + 1] - offsets[e]);
    return top[o < 0.0 ? 0 : 4].z;
  };
  double least = 1e300;
  const double from = offsets[1] - kRvDemoPavementDepth, to = offsets[3] + kRvDemoPavementDepth;
  for (double o = from; o <= to + 1e-9; o += kDrainSearchStep / 5.0) {
    double under = 0.0;
    if (o < offsets[1]) under = kRvDemoPavementDepth - (offsets[1] - o);
    else if (o > offsets[3]) under = kRvDemoPavementDepth - (o - offsets[3]);
    else under = kRvDemoPavementDepth;
    const double pipeTop = fromElevation - fall * (o - fromOffset) + kDrainPipeDiameter + kDrainPipeWall;
    least = std::min(least, topAt(o) - under - pipeTop);
  }
  return least;
}

// Where a line from (offset, elevation) outwards to the right at `rise` per metre (negative for a fall) meets the
// ground across the road at the station, from above or from below, searched up to `reach` and halved down to a
// millimetre; the offset itself where the line starts on the ground.
std::optional<double> drainMeetsGround(const DrainRoad& road, double station, double offset, double elevation,
                                       double rise, double reach) {
  const auto above = [&](double o) -> std::optional<double> {
    const std::optional<double> g = road.groundAt(station, o);
    if (!g) return std::nullopt;
    return elevation + rise * (o - offset) - *g;
  };
  const std::optional<double> first = above(offset);
  if (!first) return std::nullopt;
  if (*first == 0.0) return offset;
  const bool startsAbove = *first > 0.0;
  double inside = offset;
  for (double o = offset + kDrainSearchStep; o <= offset + reach; o += kDrainSearchStep) {
    const std::optional<double> d = above(o);
    if (!d) return std::nullopt;
    if ((*d > 0.0) != startsAbove || *d == 0.0) {
      double outside = o;
      while (outside - inside > kDrainTolerance) {
        const double m = (inside + outside) / 2.0;
        const std::optional<double> dm = above(m);
        if (!dm) return std::nullopt;
        ((*dm > 0.0) == startsAbove && *dm != 0.0 ? inside : outside) = m;
      }
      return outside;
    }
    inside = o;
  }
  return std::nullopt;
}

// The drainage's codes in the region's style set, drawn by a string style of the drainage's colour.
void drainStyle(AcDbDatabase* db, RvRsCorridorRegion& region) {
  RvAgStyleManager styles;
  const AcDbObjectId id = styles.createDefault(RvAg::kStyleCorridorPolyline, kDrainStyleName, db);
  {
    AcDbObjectPointer<RvDbCorridorStylePolyline> style(id, AcDb::kForWrite);
    if (style.openStatus() != Acad::eOk) return;
    RvCmColor colour;
    colour.setColorIndex(kDrainColour);
    style->displayStyle2dAt(RvDbCorridorStylePolyline::kLine)->setColor(colour);
  }
  for (const ACHAR* code : {kDrainDitchCode, kDrainPipeCode, kDrainChannelCode})
    if (RvRsCorridorStyleSetCode* entry = region.styleSet().polylineAppend(code)) entry->setObjectStyleId(id);
}

CString drainStation(RvDbAlignment& alignment, double station) {
  return rvdbStationToString(alignment.stationToLength(station), &alignment, false, nullptr);
}

// The least fall of a ditch's bottom, per mille, from the section at `from` to the one at `to` (indexes).
double drainLeastFallBetween(const DrainRoad& road, const DrainDitch& ditch, size_t from, size_t to) {
  double least = 1e300;
  const int step = to > from ? 1 : -1;
  for (size_t k = from; k != to; k += step) {
    const DrainDitchSection& a = ditch.sections[k];
    const DrainDitchSection& b = ditch.sections[k + step];
    const double length = drainLength(road, a, b);
    if (length > kDrainTolerance) least = std::min(least, (a.bottom - b.bottom) / length);
  }
  return 1000.0 * least;
}

}  // namespace

bool rvDemoDesignDrainage(AcDbDatabase* db, RvDbAlignment& alignment, const RvDbProfile& profile,
                          RvRsCorridorRegion& region) {
  const RvDemoGround ground(db);
  const DrainRoad road{alignment, profile, ground};
  const double end = alignment.lengthToStation(alignment.plan().length());
  const std::pair<double, double> limit(alignment.lengthToStation(0.0), end);
  const std::vector<double> all = drainStations(limit.first, limit.second);
  std::vector<DrainDitch> ditches;
  // The downhill side: a ditch for each cut, on to where its water comes out on the ground.
  const double downhill = 1.0, uphill = -1.0;
  for (size_t k = 0; k < all.size();) {
    if (!drainInCut(road, all[k], downhill)) {
      ++k;
      continue;
    }
    std::vector<double> cut;
    for (; k < all.size() && drainInCut(road, all[k], downhill); ++k) cut.push_back(all[k]);
    if (cut.size() >= 2) ditches.push_back(drainDitch(road, cut, downhill, false, limit));
  }
  // The uphill side: the lowest point of its toe, where the culvert crosses the road, and a ditch from either
  // side down to it.
  std::optional<size_t> low;
  for (size_t k = 1; k + 1 < all.size(); ++k) {
    if (drainInCut(road, all[k], uphill)) continue;
    if (!low || drainTarget(road, all[k], uphill, true) < drainTarget(road, all[*low], uphill, true)) low = k;
  }
  if (!low) {
    rvDemoFailed(u"\nВодоотвод не запроектирован: вдоль трассы нет насыпи.");
    return false;
  }
  const double at = all[*low];
  DrainDitch west =
      drainDitch(road, std::vector<double>(all.begin(), all.begin() + long(*low) + 1), uphill, true, limit);
  DrainDitch east = drainDitch(road, std::vector<double>(all.begin() + long(*low), all.end()), uphill, true, limit);
  // Both come to the culvert's inlet at the lower of their two bottoms there; the other steepens over its last
  // stretch down to it.
  const double inlet = std::min(west.sections.back().bottom, east.sections.front().bottom);
  for (DrainDitch* ditch : {&west, &east}) {
    const bool toLast = ditch == &west;
    const size_t n = ditch->sections.size();
    double most = inlet;
    for (size_t i = 0; i < n; ++i) {
      const size_t k = toLast ? n - 1 - i : i;
      if (i > 0)
        most += kDrainInletFall * drainLength(road, ditch->sections[k], ditch->sections[toLast ? k + 1 : k - 1]);
      if (ditch->sections[k].bottom <= most) break;
      ditch->sections[k] = drainSection(road, ditch->sections[k].station, uphill, most);
    }
  }
  ditches.push_back(west);
  ditches.push_back(east);
  // The culvert across the road at right angles, from the middle of the uphill ditch's bottom to beyond the
  // toe of the embankment on the other side, and its outlet channel on from there.
  DrainCulvert culvert;
  culvert.station = at;
  const double inletOffset = west.sections.back().middle();
  AcGePoint3d top[5];
  double offsets[5];
  road.top(at, top, offsets);
  const std::optional<double> toe =
      drainMeetsGround(road, at, offsets[4], top[4].z, -kDrainFillSlope, kDrainChannelReach);
  if (!toe) {
    rvDemoFailed(u"\nВодоотвод не запроектирован: у трубы нет подошвы насыпи.");
    return false;
  }
  const double outletOffset = *toe + kDrainPipeBeyondToe;
  const double outletBottom = inlet - kDrainPipeFall * (outletOffset - inletOffset);
  const AcGePoint2d in = road.at(at, inletOffset), out = road.at(at, outletOffset);
  culvert.inlet = AcGePoint3d(in.x, in.y, inlet);
  culvert.outlet = AcGePoint3d(out.x, out.y, outletBottom);
  culvert.cover = drainCover(road, at, inletOffset, inlet, kDrainPipeFall);
  const std::optional<double> daylight =
      drainMeetsGround(road, at, outletOffset, outletBottom, -kDrainLeastFall, kDrainChannelReach);
  if (!daylight) {
    rvDemoFailed(u"\nВодоотвод не запроектирован: отводная канава не выходит на рельеф.");
    return false;
  }
  culvert.channel.push_back(culvert.outlet);
  const AcGePoint2d ends = road.at(at, *daylight);
  culvert.channelGround = road.groundAt(at, *daylight).value_or(0.0);
  culvert.channel.emplace_back(ends.x, ends.y, outletBottom - kDrainLeastFall * (*daylight - outletOffset));

  // The strings: each ditch's two bottom corners, the culvert's walls in plan, the outlet channel's bottom, by
  // the drainage's string style.
  drainStyle(db, region);
  for (const DrainDitch& ditch : ditches) {
    AcGePoint3dArray inner, outer;
    for (const DrainDitchSection& s : ditch.sections) {
      const AcGePoint2d a = road.at(s.station, s.inner), b = road.at(s.station, s.outer);
      inner.append(AcGePoint3d(a.x, a.y, s.bottom));
      outer.append(AcGePoint3d(b.x, b.y, s.bottom));
    }
    rvDemoCorridorString(region, kDrainDitchCode, inner);
    rvDemoCorridorString(region, kDrainDitchCode, outer);
  }
  const double wall = kDrainPipeDiameter / 2.0 + kDrainPipeWall;
  for (const double side : {-1.0, 1.0}) {
    const AcGeVector2d direction = alignment.direction(alignment.stationToLength(at));
    const AcGeVector2d along = AcGeVector2d(direction.x, direction.y) * (side * wall / direction.length());
    AcGePoint3dArray pipe;
    pipe.append(culvert.inlet + AcGeVector3d(along.x, along.y, 0.0));
    pipe.append(culvert.outlet + AcGeVector3d(along.x, along.y, 0.0));
    rvDemoCorridorString(region, kDrainPipeCode, pipe);
  }
  AcGePoint3dArray channel;
  for (const AcGePoint3d& p : culvert.channel) channel.append(p);
  rvDemoCorridorString(region, kDrainChannelCode, channel);

  // The transcript.
  for (const DrainDitch& ditch : ditches) {
    const DrainDitchSection& a = ditch.sections.front();
    const DrainDitchSection& b = ditch.sections.back();
    acutPrintf(u"\nКювет %s: ПК %s - ПК %s", ditch.side < 0.0 ? u"слева" : u"справа",
               drainStation(alignment, a.station).GetString(), drainStation(alignment, b.station).GetString());
    size_t top = 0;
    for (size_t k = 0; k < ditch.sections.size(); ++k)
      if (ditch.sections[k].bottom > ditch.sections[top].bottom) top = k;
    if (ditch.watershed)
      acutPrintf(u", водораздел на ПК %s", drainStation(alignment, ditch.sections[top].station).GetString());
    acutPrintf(u".");
    for (const bool last : {false, true}) {
      const DrainDitch::End kind = last ? ditch.last : ditch.first;
      if (kind == DrainDitch::kHead) continue;
      const DrainDitchSection& to = last ? b : a;
      const double fall = drainLeastFallBetween(road, ditch, top, last ? ditch.sections.size() - 1 : 0);
      acutPrintf(u"\n  к ПК %s дно от %.2f до %.2f, уклон не менее %.2f‰; ",
                 drainStation(alignment, to.station).GetString(), ditch.sections[top].bottom, to.bottom, fall);
      if (kind == DrainDitch::kBeyond) acutPrintf(u"вода уходит за %s трассы", last ? u"конец" : u"начало");
      if (kind == DrainDitch::kCulvert) acutPrintf(u"выпуск в трубу %s", kDrainCulvertName);
      const AcGePoint3d& outlet = ditch.outlet[last ? 1 : 0];
      if (kind == DrainDitch::kGround)
        acutPrintf(u"выпуск на рельеф в точке (%.3f, %.3f): дно %.3f, земля %.3f", outlet.x, outlet.y, outlet.z,
                   ditch.outletGround[last ? 1 : 0]);
    }
  }
  const double length = culvert.inlet.distanceTo(culvert.outlet);
  acutPrintf(
      u"\nТруба %s на ПК %s: Ø%.2f м, стенка %.2f м, длина %.2f м, уклон %.2f‰; вход (%.3f, %.3f) на смещении "
      u"%.2f, лоток %.3f; выход (%.3f, %.3f) на смещении %.2f, за подошвой насыпи на %.2f, лоток %.3f; засыпка "
      u"над трубой до низа дорожной одежды не менее %.2f м.",
      kDrainCulvertName, drainStation(alignment, at).GetString(), kDrainPipeDiameter, kDrainPipeWall, length,
      1000.0 * kDrainPipeFall, culvert.inlet.x, culvert.inlet.y, inletOffset, culvert.inlet.z, culvert.outlet.x,
      culvert.outlet.y, outletOffset, *toe, culvert.outlet.z, culvert.cover);
  const AcGePoint3d& day = culvert.channel.back();
  acutPrintf(u"\n  отводная канава %.2f м, уклон %.2f‰; выпуск на рельеф в точке (%.3f, %.3f): дно %.3f, земля %.3f",
             culvert.outlet.distanceTo(day), 1000.0 * kDrainLeastFall, day.x, day.y, day.z, culvert.channelGround);
  if (culvert.cover < kDrainLeastCover - kDrainTolerance) {
    rvDemoFailed(u"\nЗасыпка над трубой %s меньше %.2f м.", kDrainCulvertName, kDrainLeastCover);
    return false;
  }
  for (const DrainDitch& ditch : ditches)
    if (ditch.first == DrainDitch::kBeyond || ditch.last == DrainDitch::kBeyond) {
      rvDemoFailed(u"\nВодоотвод не запроектирован: у кювета %s нет выпуска.", ditch.side < 0.0 ? u"слева" : u"справа");
      return false;
    }
  return true;
}

void rvDemoCorridorString(RvRsCorridorRegion& region, const ACHAR* code, const AcGePoint3dArray& points) {
  if (points.length() < 2) return;
  auto* string = new RvRsCorridorPolyline(region.ownerCorridor());
  string->setNumber(region.polylineCount() + 1);
  string->setName(code);
  string->setPolyline(points);
  AcGePolyline3d line(points);
  AcArray<AcGePolyline3d*> segments;
  segments.append(&line);
  string->setSegments(segments);
  region.polylineAppend(string);
}
