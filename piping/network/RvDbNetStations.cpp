// Stations along a pipe network: the station at a distance and back, the distances of the station
// marks, station texts and the station mark entities for drawing and export.
#include <algorithm>
#include <cmath>
#include <limits>

#include "RvDbNet.h"
#include "dbents.h"
#include "dbpl.h"
#include "rvutColors.h"

namespace {
// A distance this far past the network's end still lies on it.
constexpr double kStationEndTolerance = 1e-10;
// More marks than this are not made: the interval is too small for the network's stations.
constexpr double kStationMarkLimit = 1e6;
constexpr double kStationTickWidth = 0.2;
// A mark this close (as a share of its segment) to a well lies in the well and is not made.
constexpr float kStationMarkAtVertex = 1e-4f;

// The whole part of a value as an int, held within the int range.
int stationWholePart(double value) {
  const double whole = std::trunc(value);
  if (!(whole > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (!(whole < std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(whole);
}

bool isStationWell(const RvDbVertex* v) { return v != nullptr && v->isKindOf(RvDbVertex::kShaft); }

// The stations of a network whose last vertex lies at the distance `end`: in either order they run
// from the start station to the start station + end.
struct NetStationRange {
  NetStationRange(const RvDbNet& net, double end)
      : net(net), end(end), low(net.startStation()), high(net.startStation() + end) {}
  // The distance of a station within the range (bounds included).
  bool distance(double station, double& dist) const {
    if (station < low || station > high) return false;
    const double along = station - net.startStation();
    dist = net.stationOrder() == RvDbNet::kStationIncreasing ? along : end - along;
    return true;
  }
  const RvDbNet& net;
  double end;
  double low;
  double high;
};
}  // namespace

void RvDbNet::setStationInterval(const double& interval) {
  if (interval > 0.0 && std::isfinite(interval)) mStationInterval = interval;
}

bool RvDbNet::endDistance(double& dist) const {
  const int n = numVerts();
  return n >= 2 && getDistAtParam(n - 1, dist) == Acad::eOk;
}

bool RvDbNet::stationAt(double dist, double& station) const {
  double end = 0.0;
  if (!endDistance(end) || !(dist >= 0.0) || dist > end + kStationEndTolerance) return false;
  station = mStationOrder == kStationIncreasing ? mStartStation + dist : mStartStation + (end - dist);
  return true;
}

double RvDbNet::station(const AcGePoint3d& point) const {
  assertReadEnabled();
  double dist = 0.0, s = 0.0;
  if (getDistAtPoint(point, dist) != Acad::eOk || !stationAt(dist, s)) return RvNt::kNoValue;
  return s;
}

double RvDbNet::station(const double& param) const {
  assertReadEnabled();
  double dist = 0.0, s = 0.0;
  if (getDistAtParam(param, dist) != Acad::eOk || !stationAt(dist, s)) return RvNt::kNoValue;
  return s;
}

int RvDbNet::getStationAtDist(double dist, double& station) const {
  assertReadEnabled();
  return stationAt(dist, station) ? 1 : 0;
}

double RvDbNet::stationEquationAtDist(double dist) const {
  assertReadEnabled();
  double s = 0.0;
  return stationAt(dist, s) ? s : -1.0;
}

int RvDbNet::getDistAtStation(double station, double& dist) const {
  assertReadEnabled();
  double end = 0.0;
  if (!endDistance(end)) return 0;
  return NetStationRange(*this, end).distance(station, dist) ? 1 : 0;
}

int RvDbNet::getStationDist(AcGeDoubleArray& distances) const {
  assertReadEnabled();
  distances.removeAll();
  double end = 0.0;
  if (!endDistance(end)) return 1;
  const NetStationRange range(*this, end);
  const double from = std::trunc(range.low / mStationInterval) - 1.0;
  const double to = std::trunc(range.high / mStationInterval);
  if (!std::isfinite(from) || !std::isfinite(to) || to - from + 1.0 > kStationMarkLimit) return 1;
  // Counted in whole steps: at a station of 1e16 intervals and more a step of 1 no longer changes
  // the interval number.
  const auto steps = static_cast<long long>(to - from);
  for (long long k = 0; k <= steps; ++k) {
    double dist = 0.0;
    if (range.distance((from + static_cast<double>(k)) * mStationInterval, dist)) distances.append(dist);
  }
  return 1;
}

CString RvDbNet::stationToString(double station) const {
  assertReadEnabled();
  const int whole = stationWholePart(station / mStationInterval);
  const int rest = stationWholePart(station - whole * mStationInterval);
  CString text;
  text.Format(u"%d+%d", whole, rest);
  return text;
}

CString RvDbNet::correctStationString(const CString& text) {
  CString result = CString(u"ПК") + text;
  const int at = result.Find(u'м');
  if (at >= 0) result.Delete(at, 1);
  return result;
}

int RvDbNet::getStation(const CString&, const CString& color, const CString& layer, double textHeight,
                        AcArray<AcDbEntity*>& entities) const {
  assertReadEnabled();
  AcGeDoubleArray distances;
  getStationDist(distances);
  for (double dist : distances) {
    double s = 0.0, param = 0.0;
    AcGePoint3d p, q;
    if (!stationAt(dist, s) || getPointAtDist(dist, p) != Acad::eOk || getParamAtDist(dist, param) != Acad::eOk)
      continue;
    if (getPointAtDist(dist + 1.0, q) != Acad::eOk && getPointAtDist(dist - 1.0, q) != Acad::eOk) continue;
    const int vertexIndex = static_cast<int>(param);
    const float fraction = static_cast<float>(param - vertexIndex);
    if (fraction < kStationMarkAtVertex && isStationWell(vertex(vertexIndex))) continue;
    if (fraction > 1.0f - kStationMarkAtVertex && isStationWell(vertex(vertexIndex + 1))) continue;
    const AcGeVector3d u = (q - p).perpVector();

    auto* tick = new AcDbPolyline();
    tick->addVertexAt(0, AcGePoint2d(p.x + u.x, p.y + u.y));
    tick->addVertexAt(1, AcGePoint2d(p.x - u.x, p.y - u.y));
    tick->setConstantWidth(kStationTickWidth);
    entities.append(tick);

    AcDbObjectId styleId;
    double oblique = 0.0, widthFactor = 1.0;
    if (getTextStyleParam(mTextStyle, styleId, oblique, widthFactor) != Acad::eOk) return 0;
    auto* text = new AcDbText();
    text->setTextStyle(styleId);
    text->setWidthFactor(widthFactor);
    text->setOblique(oblique);
    text->setColor(rvedStringToColor(color));
    text->setLayer(layer);
    text->setHeight(textHeight);
    text->setPosition(p + u * 2.0);
    CString mark;
    mark.Format(u"ПК%d", stationWholePart(s / mStationInterval));
    text->setTextString(mark);
    entities.append(text);
  }
  return 1;
}
