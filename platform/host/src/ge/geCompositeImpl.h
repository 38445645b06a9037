#pragma once
// The chain arithmetic of the composite curves, written once for 2D and 3D. Curve i of a chain covers
// the composite parameters [S(i), S(i) + its interval's length]; a boundary belongs to the earlier curve.
#include <algorithm>
#include <memory>
#include <vector>

#include "geCurveImpl.h"
#include "gevptar.h"

namespace rvge {

template <class C>
using CurveList = std::vector<std::unique_ptr<C>>;

template <class C>
double spanOf(const C& c) {
  const AcGeInterval r = intervalOf(c);
  return r.isBounded() ? r.upperBound() - r.lowerBound() : 0.0;
}

template <class C>
double lowerOf(const C& c) {
  const AcGeInterval r = intervalOf(c);
  return r.isBoundedBelow() ? r.lowerBound() : 0.0;
}

template <class C>
CurveList<C> copyCurves(const CurveList<C>& from) {
  CurveList<C> curves;
  for (const auto& c : from) curves.emplace_back(static_cast<C*>(c->copy()));
  return curves;
}

// Copies of the curves of an untyped list; null entries are passed over.
template <class C>
CurveList<C> copyCurves(const AcGeVoidPointerArray& from) {
  CurveList<C> curves;
  for (void* p : from)
    if (p != nullptr) curves.emplace_back(static_cast<C*>(static_cast<C*>(p)->copy()));
  return curves;
}

template <class C>
double startOf(const CurveList<C>& curves, int i) {
  double s = 0.0;
  for (int k = 0; k < i && k < static_cast<int>(curves.size()); ++k) s += spanOf(*curves[k]);
  return s;
}

template <class C>
double globalToLocal(const CurveList<C>& curves, double param, int& segNum) {
  segNum = 0;
  if (curves.empty()) return param;
  double s = 0.0;
  const int last = static_cast<int>(curves.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    const double span = spanOf(*curves[i]);
    if (param <= s + span || i == last) {
      segNum = i;
      return lowerOf(*curves[i]) + (param - s);
    }
    s += span;
  }
  return param;
}

template <class C>
double localToGlobal(const CurveList<C>& curves, double param, int segNum) {
  if (segNum < 0 || segNum >= static_cast<int>(curves.size())) return param;
  return startOf(curves, segNum) + (param - lowerOf(*curves[segNum]));
}

// The composite parameter of the point of the chain nearest to p; the first curve wins a tie.
template <class C, class P>
double chainParamOf(const CurveList<C>& curves, const P& p, const AcGeTol& tol) {
  double best = 0.0, bestDist = -1.0;
  for (int i = 0; i < static_cast<int>(curves.size()); ++i) {
    const P q = curves[i]->closestPointTo(p, tol);
    const double d = q.distanceTo(p);
    if (bestDist < 0.0 || d < bestDist) {
      bestDist = d;
      best = localToGlobal(curves, curves[i]->paramOf(q, tol), i);
    }
  }
  return best;
}

template <class C>
double lengthFromStart(const CurveList<C>& curves, double param) {
  if (curves.empty()) return 0.0;
  int seg;
  const double local = globalToLocal(curves, param, seg);
  double len = 0.0;
  for (int i = 0; i < seg; ++i) len += curves[i]->length();
  return len + curves[seg]->length(lowerOf(*curves[seg]), local);
}

template <class C>
double chainParamAtLength(const CurveList<C>& curves, double target, double tol) {
  if (curves.empty() || target <= 0.0) return 0.0;
  const int last = static_cast<int>(curves.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    const double l = curves[i]->length();
    if (target <= l || i == last) {
      const double lo = lowerOf(*curves[i]);
      return localToGlobal(curves, curves[i]->paramAtLength(lo, std::min(target, l), true, tol), i);
    }
    target -= l;
  }
  return 0.0;
}

// Samples of every curve between the two composite parameters, in the order from a to b; the joint
// between two curves appears once.
template <class C, class Pts>
void chainSamples(const CurveList<C>& curves, double a, double b, double eps, Pts& pts, AcGeDoubleArray& params) {
  if (curves.empty()) return;
  const bool forward = a <= b;
  const double lo = forward ? a : b, hi = forward ? b : a;
  Pts all;
  AcGeDoubleArray allParams;
  for (int i = 0; i < static_cast<int>(curves.size()); ++i) {
    const double s = startOf(curves, i), e = s + spanOf(*curves[i]);
    const double from = std::max(lo, s), to = std::min(hi, e);
    if (from > to || (from == to && allParams.length() > 0)) continue;
    Pts piecePts;
    AcGeDoubleArray pieceParams;
    const double l0 = lowerOf(*curves[i]);
    curves[i]->getSamplePoints(l0 + (from - s), l0 + (to - s), eps, piecePts, pieceParams);
    for (int k = 0; k < piecePts.length(); ++k) {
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

}  // namespace rvge
