/*
 * Joins 3d curves end to end under one running parameter, with the chain arithmetic in the same
 * rvge templates that the 2d composite uses. A global parameter is resolved to a piece and its
 * local parameter before any point or derivative is evaluated. Lengths are measured from the start
 * of the chain and subtracted. The pieces in mCurves are the state behind every answer, and
 * reversing or transforming the chain changes them in place.
 */
#include <algorithm>
#include <cmath>

#include "gecomp3d.h"
#include "geCompositeImpl.h"

AcGeCompositeCurve3d::AcGeCompositeCurve3d(const AcGeCompositeCurve3d& other)
    : AcGeCurve3d(other), mCurves(rvge::copyCurves(other.mCurves)) {}

AcGeCompositeCurve3d& AcGeCompositeCurve3d::operator=(const AcGeCompositeCurve3d& other) {
  if (this != &other) mCurves = rvge::copyCurves(other.mCurves);
  return *this;
}

void AcGeCompositeCurve3d::getCurveList(AcGeVoidPointerArray& curveList) const {
  // Any previous content is cleared, then the pieces' own pointers are handed out, not copies.
  // They remain the chain's property and must not be used after setCurveList() or an assignment
  // replaces the pieces.
  curveList.removeAll();
  for (const auto& c : mCurves) curveList.append(c.get());
}

AcGeCompositeCurve3d& AcGeCompositeCurve3d::setCurveList(const AcGeVoidPointerArray& curveList) {
  mCurves = rvge::copyCurves<AcGeCurve3d>(curveList);
  return *this;
}

double AcGeCompositeCurve3d::startOf(int i) const { return rvge::startOf(mCurves, i); }

double AcGeCompositeCurve3d::globalToLocalParam(double param, int& segNum) const {
  return rvge::globalToLocal(mCurves, param, segNum);
}

double AcGeCompositeCurve3d::localToGlobalParam(double param, int segNum) const {
  return rvge::localToGlobal(mCurves, param, segNum);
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
  // Without a piece there is nothing to differentiate, and indexing mCurves would be out of range.
  if (mCurves.empty()) return AcGeVector3d();
  int i;
  const double local = globalToLocalParam(param, i);
  return mCurves[i]->evalDerivative(local);
}

double AcGeCompositeCurve3d::paramOf(const AcGePoint3d& pnt, const AcGeTol& tol) const {
  return rvge::chainParamOf(mCurves, pnt, tol);
}

AcGePoint3d AcGeCompositeCurve3d::closestPointTo(const AcGePoint3d& pnt, const AcGeTol& tol) const {
  return evalPoint(paramOf(pnt, tol));
}

double AcGeCompositeCurve3d::lengthFromStart(double param) const { return rvge::lengthFromStart(mCurves, param); }

double AcGeCompositeCurve3d::length(double fromParam, double toParam, double) const {
  // The absolute value makes the order of the two parameters irrelevant; the unnamed tolerance
  // argument has no effect.
  return std::fabs(lengthFromStart(toParam) - lengthFromStart(fromParam));
}

double AcGeCompositeCurve3d::paramAtLength(double datumParam, double len, bool posParamDir, double tol) const {
  // A step against the parameter direction is a negative length added to the datum's own distance
  // from the start.
  return rvge::chainParamAtLength(mCurves, lengthFromStart(datumParam) + (posParamDir ? len : -len), tol);
}

AcGeCurve3d& AcGeCompositeCurve3d::reverseParam() {
  // The last piece must come first and also run backwards, otherwise neighbouring ends would no
  // longer meet.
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
  rvge::chainSamples(mCurves, a, b, eps, pts, params);
}
