#include <algorithm>
#include <cmath>

#include "girecord.h"
#include "rvgifont.h"

#include "../RvHugePages.h"
#include "../ge/geCurveImpl.h"

std::vector<AcGePoint3d> RvGiPrimitive::outline(double deviation) const {
  std::vector<AcGePoint3d> out;
  switch (kind) {
    case kCircle:
    case kArc: {
      const double sweep = kind == kCircle ? AcGe::k2Pi : sweepAngle;
      const AcGeVector3d s = startVector.normal();
      const AcGeVector3d side = normal.normal().crossProduct(s);
      // At least eight pieces, so that even a coarse picture shows a round shape.
      const int n = std::max(8, rvge::arcPieces(radius, sweep, deviation));
      for (int i = 0; i <= n; ++i) {
        const double t = sweep * i / n;
        out.push_back(center + (s * std::cos(t) + side * std::sin(t)) * radius);
      }
      if (kind == kArc && arcType == kAcGiArcSector) {
        out.push_back(center);
        out.push_back(out.front());
      } else if (kind == kArc && arcType == kAcGiArcChord) {
        out.push_back(out.front());
      }
      break;
    }
    case kText: {
      const AcGeVector3d dir = direction.normal();
      const AcGeVector3d up = normal.normal().crossProduct(dir);
      const double width = rvgiTextWidth(text, height, widthFactor, raw);
      out.push_back(position);
      out.push_back(position + dir * width + up * height);
      break;
    }
    default: out = points; break;
  }
  return out;
}

namespace {
void extendBox(bool& any, AcGePoint3d& lo, AcGePoint3d& hi, const AcGePoint3d& p) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return;
  if (!any) {
    lo = hi = p;
    any = true;
    return;
  }
  for (unsigned int i = 0; i < 3; ++i) {
    lo[i] = std::min(lo[i], p[i]);
    hi[i] = std::max(hi[i], p[i]);
  }
}

// The exact box of a circle or arc: its end points (and centre or chord for closed types) and, for each
// axis, the points where the coordinate is extreme when they lie within the sweep.
void arcBox(const RvGiPrimitive& prim, bool& any, AcGePoint3d& lo, AcGePoint3d& hi) {
  const double sweep = prim.kind == RvGiPrimitive::kCircle ? AcGe::k2Pi : prim.sweepAngle;
  const AcGeVector3d s = prim.startVector.normal();
  const AcGeVector3d w = prim.normal.normal().crossProduct(s);
  auto at = [&](double t) { return prim.center + (s * std::cos(t) + w * std::sin(t)) * prim.radius; };
  extendBox(any, lo, hi, at(0.0));
  extendBox(any, lo, hi, at(sweep));
  if (prim.kind == RvGiPrimitive::kArc && prim.arcType == kAcGiArcSector) extendBox(any, lo, hi, prim.center);
  for (unsigned int i = 0; i < 3; ++i) {
    if (s[i] == 0.0 && w[i] == 0.0) continue;
    const double t0 = std::atan2(w[i], s[i]);
    for (double t : {t0, t0 + AcGe::kPi, t0 + AcGe::k2Pi, t0 - AcGe::kPi}) {
      if (t >= 0.0 && t <= sweep) extendBox(any, lo, hi, at(t));
    }
  }
}
}  // namespace

void RvGiDisplayList::add(RvGiPrimitive prim) {
  // A large drawing's list runs to hundreds of megabytes: its blocks go on huge pages.
  rvhost::makeRoom(mPrimitives, 1);
  mPrimitives.push_back(std::move(prim));
}

bool RvGiDisplayList::extents(AcGePoint3d& minPoint, AcGePoint3d& maxPoint) const {
  bool any = false;
  for (const RvGiPrimitive& prim : mPrimitives) {
    if (prim.kind == RvGiPrimitive::kCircle || prim.kind == RvGiPrimitive::kArc) {
      arcBox(prim, any, minPoint, maxPoint);
      continue;
    }
    for (const AcGePoint3d& p : prim.outline(0.0)) extendBox(any, minPoint, maxPoint, p);
  }
  return any;
}

std::vector<AcGePoint2d> rvgiClipOutline(const AcGiClipBoundary& boundary) {
  const AcGePoint2dArray& given = boundary.m_aptPoints;
  if (given.length() < 2) return {};
  if (given.length() == 2) {
    const AcGePoint2d a = given[0], b = given[1];
    return {a, AcGePoint2d(b.x, a.y), b, AcGePoint2d(a.x, b.y)};
  }
  std::vector<AcGePoint2d> outline;
  for (int i = 0; i < given.length(); ++i) outline.push_back(given[i]);
  return outline;
}
