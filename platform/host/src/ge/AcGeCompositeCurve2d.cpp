/*
 * Chains several curves into one whose parameter starts at 0, leaving the arithmetic on the chain
 * to the rvge templates. Evaluation first turns the global parameter into a piece index and a
 * local parameter, then asks that piece. Closest-point queries go through paramOf() and back to
 * evalPoint(), while length queries compare distances from the chain's start. All of them read
 * mCurves, which assignment and setCurveList() replace as a whole.
 */
#include <algorithm>
#include <cmath>

#include "gecomp2d.h"
#include "geCompositeImpl.h"

AcGeCompositeCurve2d::AcGeCompositeCurve2d(const AcGeCompositeCurve2d& other)
    : AcGeCurve2d(other), mCurves(rvge::copyCurves(other.mCurves)) {}

AcGeCompositeCurve2d& AcGeCompositeCurve2d::operator=(const AcGeCompositeCurve2d& other) {
  if (this != &other) mCurves = rvge::copyCurves(other.mCurves);
  return *this;
}

void AcGeCompositeCurve2d::getCurveList(AcGeVoidPointerArray& curveList) const {
  // The list receives the raw pointers that mCurves still holds: the caller must not delete them,
  // and they last only as long as the pieces do.
  curveList.removeAll();
  for (const auto& c : mCurves) curveList.append(c.get());
}

AcGeCompositeCurve2d& AcGeCompositeCurve2d::setCurveList(const AcGeVoidPointerArray& curveList) {
  mCurves = rvge::copyCurves<AcGeCurve2d>(curveList);
  return *this;
}

double AcGeCompositeCurve2d::startOf(int i) const { return rvge::startOf(mCurves, i); }

double AcGeCompositeCurve2d::globalToLocalParam(double param, int& segNum) const {
  return rvge::globalToLocal(mCurves, param, segNum);
}

double AcGeCompositeCurve2d::localToGlobalParam(double param, int segNum) const {
  return rvge::localToGlobal(mCurves, param, segNum);
}

void AcGeCompositeCurve2d::getInterval(AcGeInterval& range) const {
  // An index one past the last piece asks for the end of the chain, which is the upper bound.
  range.set(0.0, startOf(static_cast<int>(mCurves.size())));
}

AcGePoint2d AcGeCompositeCurve2d::evalPoint(double param) const {
  // An empty chain has no piece to index, so a default point is returned.
  if (mCurves.empty()) return AcGePoint2d();
  int i;
  const double local = globalToLocalParam(param, i);
  return mCurves[i]->evalPoint(local);
}

AcGeVector2d AcGeCompositeCurve2d::evalDerivative(double param) const {
  if (mCurves.empty()) return AcGeVector2d();
  int i;
  const double local = globalToLocalParam(param, i);
  return mCurves[i]->evalDerivative(local);
}

double AcGeCompositeCurve2d::paramOf(const AcGePoint2d& pnt, const AcGeTol& tol) const {
  return rvge::chainParamOf(mCurves, pnt, tol);
}

AcGePoint2d AcGeCompositeCurve2d::closestPointTo(const AcGePoint2d& pnt, const AcGeTol& tol) const {
  return evalPoint(paramOf(pnt, tol));
}

double AcGeCompositeCurve2d::lengthFromStart(double param) const { return rvge::lengthFromStart(mCurves, param); }

double AcGeCompositeCurve2d::length(double fromParam, double toParam, double) const {
  return std::fabs(lengthFromStart(toParam) - lengthFromStart(fromParam));
}

double AcGeCompositeCurve2d::paramAtLength(double datumParam, double len, bool posParamDir, double tol) const {
  // The target is a length from the chain's start. With the datum at length 4 and len 3, it is 7
  // forwards and 1 backwards.
  return rvge::chainParamAtLength(mCurves, lengthFromStart(datumParam) + (posParamDir ? len : -len), tol);
}

AcGeCurve2d& AcGeCompositeCurve2d::reverseParam() {
  // Both steps are needed: swapping the order alone would leave each piece running its old way.
  // Pieces A, B become B reversed, A reversed.
  std::reverse(mCurves.begin(), mCurves.end());
  for (auto& c : mCurves) c->reverseParam();
  return *this;
}

AcGeEntity2d& AcGeCompositeCurve2d::transformBy(const AcGeMatrix2d& xfm) {
  for (auto& c : mCurves) c->transformBy(xfm);
  return *this;
}

void AcGeCompositeCurve2d::appendSamples(double a, double b, double eps, AcGePoint2dArray& pts,
                                         AcGeDoubleArray& params) const {
  rvge::chainSamples(mCurves, a, b, eps, pts, params);
}
