#include <algorithm>
#include <cmath>

#include "gecomp3d.h"

namespace {
double spanOf(const AcGeCurve3d& c) {
  AcGeInterval r;
  c.getInterval(r);
  return r.isBounded() ? r.upperBound() - r.lowerBound() : 0.0;
}
double lowerOf(const AcGeCurve3d& c) {
  AcGeInterval r;
  c.getInterval(r);
  return r.isBoundedBelow() ? r.lowerBound() : 0.0;
}
}  // namespace

AcGeCompositeCurve3d::AcGeCompositeCurve3d(const AcGeCompositeCurve3d& other) : AcGeCurve3d(other) { *this = other; }

AcGeCompositeCurve3d& AcGeCompositeCurve3d::operator=(const AcGeCompositeCurve3d& other) {
  if (this == &other) return *this;
  std::vector<std::unique_ptr<AcGeCurve3d>> curves;
  for (const auto& c : other.mCurves) curves.emplace_back(static_cast<AcGeCurve3d*>(c->copy()));
  mCurves = std::move(curves);
  return *this;
}

void AcGeCompositeCurve3d::getCurveList(AcGeVoidPointerArray& curveList) const {
  curveList.removeAll();
  for (const auto& c : mCurves) curveList.append(c.get());
}

AcGeCompositeCurve3d& AcGeCompositeCurve3d::setCurveList(const AcGeVoidPointerArray& curveList) {
  std::vector<std::unique_ptr<AcGeCurve3d>> curves;
  for (void* p : curveList)
    if (p != nullptr) curves.emplace_back(static_cast<AcGeCurve3d*>(static_cast<AcGeCurve3d*>(p)->copy()));
  mCurves = std::move(curves);
  return *this;
}

double AcGeCompositeCurve3d::startOf(int i) const {
  double s = 0.0;
  for (int k = 0; k < i && k < static_cast<int>(mCurves.size()); ++k) s += spanOf(*mCurves[k]);
  return s;
}

double AcGeCompositeCurve3d::globalToLocalParam(double param, int& segNum) const {
  segNum = 0;
  if (mCurves.empty()) return param;
  double s = 0.0;
  const int last = static_cast<int>(mCurves.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    const double span = spanOf(*mCurves[i]);
    if (param <= s + span || i == last) {
      segNum = i;
      return lowerOf(*mCurves[i]) + (param - s);
    }
    s += span;
  }
  return param;
}

double AcGeCompositeCurve3d::localToGlobalParam(double param, int segNum) const {
  if (segNum < 0 || segNum >= static_cast<int>(mCurves.size())) return param;
  return startOf(segNum) + (param - lowerOf(*mCurves[segNum]));
}

void AcGeCompositeCurve3d::getInterval(AcGeInterval& range) const {
  range.set(0.0, startOf(static_cast<int>(mCurves.size())));
}

AcGePoint3d AcGeCompositeCurve3d::evalPoint(double param) const {
  if (mCurves.empty()) return AcGePoint3d();
  int i;
  const double local = globalToLocalParam(param, i);
  return mCurves[i]->evalPoint(local);
}

AcGeVector3d AcGeCompositeCurve3d::evalDerivative(double param) const {
  if (mCurves.empty()) return AcGeVector3d();
  int i;
  const double local = globalToLocalParam(param, i);
  return mCurves[i]->evalDerivative(local);
}

double AcGeCompositeCurve3d::paramOf(const AcGePoint3d& pnt, const AcGeTol& tol) const {
  double best = 0.0, bestDist = -1.0;
  for (int i = 0; i < static_cast<int>(mCurves.size()); ++i) {
    const AcGePoint3d q = mCurves[i]->closestPointTo(pnt, tol);
    const double d = q.distanceTo(pnt);
    if (bestDist < 0.0 || d < bestDist) {
      bestDist = d;
      best = localToGlobalParam(mCurves[i]->paramOf(q, tol), i);
    }
  }
  return best;
}

AcGePoint3d AcGeCompositeCurve3d::closestPointTo(const AcGePoint3d& pnt, const AcGeTol& tol) const {
  return evalPoint(paramOf(pnt, tol));
}

double AcGeCompositeCurve3d::lengthFromStart(double param) const {
  double len = 0.0;
  int seg;
  const double local = globalToLocalParam(param, seg);
  for (int i = 0; i < seg; ++i) len += mCurves[i]->length();
  if (!mCurves.empty()) len += mCurves[seg]->length(lowerOf(*mCurves[seg]), local);
  return len;
}

double AcGeCompositeCurve3d::length(double fromParam, double toParam, double) const {
  return std::fabs(lengthFromStart(toParam) - lengthFromStart(fromParam));
}

double AcGeCompositeCurve3d::paramAtLength(double datumParam, double len, bool posParamDir, double tol) const {
  double target = lengthFromStart(datumParam) + (posParamDir ? len : -len);
  if (mCurves.empty() || target <= 0.0) return 0.0;
  for (int i = 0; i < static_cast<int>(mCurves.size()); ++i) {
    const double l = mCurves[i]->length();
    if (target <= l || i + 1 == static_cast<int>(mCurves.size())) {
      const double lo = lowerOf(*mCurves[i]);
      return localToGlobalParam(mCurves[i]->paramAtLength(lo, std::min(target, l), true, tol), i);
    }
    target -= l;
  }
  return 0.0;
}

AcGeCurve3d& AcGeCompositeCurve3d::reverseParam() {
  std::reverse(mCurves.begin(), mCurves.end());
  for (auto& c : mCurves) c->reverseParam();
  return *this;
}

AcGeEntity3d& AcGeCompositeCurve3d::transformBy(const AcGeMatrix3d& xfm) {
  for (auto& c : mCurves) c->transformBy(xfm);
  return *this;
}

void AcGeCompositeCurve3d::appendSamples(double a, double b, double eps, AcGePoint3dArray& pts,
                                         AcGeDoubleArray& params) const {
  if (mCurves.empty()) return;
  const bool forward = a <= b;
  const double lo = forward ? a : b, hi = forward ? b : a;
  AcGePoint3dArray all;
  AcGeDoubleArray allParams;
  for (int i = 0; i < static_cast<int>(mCurves.size()); ++i) {
    const double s = startOf(i), e = s + spanOf(*mCurves[i]);
    const double from = std::max(lo, s), to = std::min(hi, e);
    if (from > to || (from == to && i > 0 && allParams.length() > 0)) continue;
    AcGePoint3dArray piecePts;
    AcGeDoubleArray pieceParams;
    const double l0 = lowerOf(*mCurves[i]);
    mCurves[i]->getSamplePoints(l0 + (from - s), l0 + (to - s), eps, piecePts, pieceParams);
    for (int k = 0; k < piecePts.length(); ++k) {
      // The first point of a later curve repeats the last point of the one before.
      if (k == 0 && allParams.length() > 0) continue;
      all.append(piecePts[k]);
      allParams.append(s + (pieceParams[k] - l0));
    }
  }
  if (!forward) {
    all.reverse();
    allParams.reverse();
  }
  pts.append(all);
  params.append(allParams);
}
