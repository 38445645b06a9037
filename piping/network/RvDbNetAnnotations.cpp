// The annotations along a pipe network: name inscriptions, breaks, profile points and the templates of
// vertex inscriptions.
#include <cmath>

#include "RvDbNet.h"

namespace {
// Profile points closer in x than this are one point.
constexpr double kNetSamePrfX = 1e-10;
}  // namespace

int RvDbNet::numberInscriptions() const {
  assertReadEnabled();
  return mInscriptions.length();
}

double RvDbNet::inscription(int index) const {
  assertReadEnabled();
  if (index < 0 || index >= mInscriptions.length()) return 0.0;
  return mInscriptions[index];
}

void RvDbNet::getInscriptions(AcGeDoubleArray& params) const {
  assertReadEnabled();
  params = mInscriptions;
}

void RvDbNet::setInscriptions(const AcGeDoubleArray& params) {
  assertWriteEnabled();
  // Only parameters on the network are taken.
  const double last = numVerts() - 1;
  mInscriptions.removeAll();
  for (double p : params)
    if (p >= 0.0 && p <= last) mInscriptions.append(p);
}

void RvDbNet::delAllInscriptions() {
  assertWriteEnabled();
  mInscriptions.removeAll();
}

int RvDbNet::addBreakOfNet(double from, double to) {
  assertWriteEnabled();
  const double last = numVerts() - 1;
  if (!(from >= 0.0) || !(to >= 0.0) || from > last || to > last || from > to) return 0;
  if (std::trunc(from) != std::trunc(to)) return 0;
  mBreakStarts.append(from);
  mBreakEnds.append(to);
  return 1;
}

int RvDbNet::numBreakOfNet() const {
  assertReadEnabled();
  return mBreakStarts.length();
}

int RvDbNet::getBreakOfNet(int index, double& from, double& to) const {
  assertReadEnabled();
  if (index < 0 || index >= mBreakStarts.length()) {
    from = to = -1.0;
    return 0;
  }
  from = mBreakStarts[index];
  to = mBreakEnds[index];
  return 1;
}

int RvDbNet::removeBreakOfNet(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= mBreakStarts.length()) return 0;
  mBreakStarts.removeAt(index);
  mBreakEnds.removeAt(index);
  return 1;
}

int RvDbNet::addPrfPoint(double x, double y, int first) {
  assertWriteEnabled();
  PointList& list = first ? mPrfPointsFirst : mPrfPointsSecond;
  auto at = list.begin();
  for (; at != list.end(); ++at) {
    if (std::fabs(at->first - x) < kNetSamePrfX) {
      at->second = y;
      return 1;
    }
    if (x < at->first) break;
  }
  list.insert(at, {x, y});
  return 1;
}

int RvDbNet::removePrfPoint(int index, int first) {
  assertWriteEnabled();
  PointList& list = first ? mPrfPointsFirst : mPrfPointsSecond;
  if (index < 0 || index >= static_cast<int>(list.size())) return 0;
  list.erase(list.begin() + index);
  return 1;
}

int RvDbNet::getPrfPoint(int index, double& x, double& y, int first) const {
  assertReadEnabled();
  const PointList& list = first ? mPrfPointsFirst : mPrfPointsSecond;
  if (index < 0 || index >= static_cast<int>(list.size())) return 0;
  x = list[static_cast<size_t>(index)].first;
  y = list[static_cast<size_t>(index)].second;
  return 1;
}

int RvDbNet::numberPrfPoints(int first) const {
  assertReadEnabled();
  return static_cast<int>((first ? mPrfPointsFirst : mPrfPointsSecond).size());
}

void RvDbNet::resetPrfPoints() {
  assertWriteEnabled();
  mPrfPointsFirst.clear();
  mPrfPointsSecond.clear();
}

void RvDbNet::addViewPrfPoint(double x, double y) {
  assertWriteEnabled();
  mViewPrfPoints.emplace_back(x, y);
}

int RvDbNet::numberViewPrfPoints() const {
  assertReadEnabled();
  return static_cast<int>(mViewPrfPoints.size());
}

void RvDbNet::getViewPrfPoint(int index, double& x, double& y) const {
  assertReadEnabled();
  if (index < 0 || index >= static_cast<int>(mViewPrfPoints.size())) return;
  x = mViewPrfPoints[static_cast<size_t>(index)].first;
  y = mViewPrfPoints[static_cast<size_t>(index)].second;
}

void RvDbNet::resetViewPrfPoints() {
  assertWriteEnabled();
  mViewPrfPoints.clear();
}

int RvDbNet::setPrefixMap(const std::map<int, CString>& prefixes) {
  assertWriteEnabled();
  mPrefixMap = prefixes;
  return 1;
}

int RvDbNet::getPrefixMap(std::map<int, CString>& prefixes) const {
  assertReadEnabled();
  prefixes = mPrefixMap;
  return 1;
}
