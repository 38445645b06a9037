// The link chain of a design section: the links of a set of codes reduced to one ordered chain from
// left to right that follows the upper or the lower envelope of the links, on private copies of the
// links and points (the applied assembly is never changed). Surface and slope descriptions build their
// characteristic lines from it.
#include <algorithm>
#include <cmath>

#include "RvDbRedSection.h"
#include "RvRsCorridorLink.h"
#include "RvRsCorridorPoint.h"
#include "dbmain.h"
#include "gegbl.h"
#include "gepnt2d.h"
#include "gevec2d.h"
#include "rvobServices.h"

namespace {

using ChainLinks = AcArray<RvRsCorridorLink*>;
using ChainPoints = AcArray<RvRsCorridorPoint*>;

// Trimming passes allowed per link of the chain on entry, and a few more. Trimming settles within a few
// passes on the links of real assemblies; the bound makes it end on any input, a chain still changing
// then being left as the last pass made it.
constexpr int kChainPassesPerLink = 4;
constexpr int kChainExtraPasses = 16;

double chainStartOffset(const RvRsCorridorLink* link) { return link->startPoint()->offset(); }
double chainEndOffset(const RvRsCorridorLink* link) { return link->endPoint()->offset(); }
double chainStartElevation(const RvRsCorridorLink* link) { return link->startPoint()->elevation(); }
double chainEndElevation(const RvRsCorridorLink* link) { return link->endPoint()->elevation(); }
bool chainIsVertical(const RvRsCorridorLink* link) { return chainStartOffset(link) == chainEndOffset(link); }

AcGeVector2d chainDirection(const RvRsCorridorLink* link) {
  return link->endPoint()->asPoint2d() - link->startPoint()->asPoint2d();
}

// The unit vector of a direction; a zero vector stays zero.
AcGeVector2d chainUnit(const AcGeVector2d& v) {
  const double length = v.length();
  return length > 0.0 ? v / length : AcGeVector2d(0.0, 0.0);
}

void chainSwapEnds(RvRsCorridorLink* link) {
  RvRsCorridorPoint* start = link->startPoint();
  link->setStartPoint(link->endPoint());
  link->setEndPoint(start);
}

void chainSwap(ChainLinks& links, int i, int j) {
  RvRsCorridorLink* kept = links[i];
  links[i] = links[j];
  links[j] = kept;
}

void chainDeleteAt(ChainLinks& links, int index) {
  delete links[index];
  links.removeAt(index);
}

// A point that belongs to nothing: the chain's own copy of a point.
RvRsCorridorPoint* chainPointCopy(const RvRsCorridorPoint* point) {
  auto* copy = new RvRsCorridorPoint(*point);
  copy->setOwnerDbObject(nullptr);
  copy->setOwnerAppliedSubassembly(nullptr);
  return copy;
}

// Where the segment from a to b crosses the vertical line at the offset; false when it does not reach
// it or runs along it. The crossing lies exactly at the offset, so that a trimmed pair no longer
// overlaps.
bool chainCrossing(const AcGePoint2d& a, const AcGePoint2d& b, double offset, AcGePoint2d& crossing) {
  if (a.x == b.x) return false;
  const double tol = AcGeContext::gTol.equalPoint();
  if (offset < std::min(a.x, b.x) - tol || offset > std::max(a.x, b.x) + tol) return false;
  crossing.set(offset, a.y + (offset - a.x) * (b.y - a.y) / (b.x - a.x));
  return true;
}

bool chainCrossing(const RvRsCorridorLink* link, double offset, AcGePoint2d& crossing) {
  return chainCrossing(link->startPoint()->asPoint2d(), link->endPoint()->asPoint2d(), offset, crossing);
}

// Moves a point to a position; its station stays.
void chainMove(RvRsCorridorPoint* point, const AcGePoint2d& to) { point->set(to.x, to.y); }

bool chainIsDegenerate(const RvRsCorridorLink* link) {
  return link->startPoint()->asPoint2d().isEqualTo(link->endPoint()->asPoint2d());
}

// A vertical link running downwards for the upper envelope and upwards for the lower one.
void chainOrientVertical(RvRsCorridorLink* link, int upper) {
  if (upper != 0 ? chainEndElevation(link) > chainStartElevation(link)
                 : chainStartElevation(link) > chainEndElevation(link))
    chainSwapEnds(link);
}

// The drawing tolerance of the drawing (the working drawing for a design section outside one). The
// settings refuse a tolerance that is not above 0; a stray value still gives a usable one.
double chainTolerance(AcDbDatabase* database) {
  const double tolerance = rvobSettingsDrawing(database).tolerance;
  return std::isfinite(tolerance) && tolerance > 0.0 ? tolerance : 1e-6;
}

}  // namespace

void RvDbRedSection::getSortedPointsByLinkCode2(const AcArray<CString>& codes, AcArray<RvRsCorridorLink*>& links,
                                                AcArray<RvRsCorridorPoint*>& points, int upper) const {
  assertReadEnabled();
  AcArray<RvRsCorridorLink*> found;
  appliedAssembly().getLinksWithCodes(codes, found);
  const int first = links.length();
  for (const RvRsCorridorLink* link : found) {
    if (link->startPoint() == nullptr || link->endPoint() == nullptr) continue;
    auto* copy = new RvRsCorridorLink(*link);
    copy->setOwnerDbObject(nullptr);
    copy->setOwnerAppliedSubassembly(nullptr);
    links.append(copy);
  }
  // Links that met at one point of the applied assembly meet at one copy of it.
  AcArray<RvRsCorridorPoint*> own;
  appliedAssembly().getPoints(own);
  const auto privatise = [&](int i, RvRsCorridorPoint* point) {
    if (own.find(point) < 0) return;
    RvRsCorridorPoint* copy = chainPointCopy(point);
    points.append(copy);
    for (int j = i; j < links.length(); ++j) {
      if (links[j]->startPoint() == point) links[j]->setStartPoint(copy);
      if (links[j]->endPoint() == point) links[j]->setEndPoint(copy);
    }
  };
  for (int i = first; i < links.length(); ++i) {
    privatise(i, links[i]->startPoint());
    privatise(i, links[i]->endPoint());
  }
  changeLinkPointsByMinOffset(links, upper);
  sortLinksByMinOffset(links, upper);
  truncLinksByElevation(links, points, upper);
  sortLinksByElevation(links, upper);
  removeVerticalPoints(links, upper);
  for (RvRsCorridorLink* link : links) {
    if (chainEndOffset(link) < chainStartOffset(link)) chainSwapEnds(link);
  }
}

void RvDbRedSection::changeLinkPointsByMinOffset(AcArray<RvRsCorridorLink*>& links, int upper) const {
  for (RvRsCorridorLink* link : links) {
    if (chainStartOffset(link) > chainEndOffset(link)) {
      chainSwapEnds(link);
    } else if (chainIsVertical(link)) {
      chainOrientVertical(link, upper);
    }
  }
}

void RvDbRedSection::sortLinksByMinOffset(AcArray<RvRsCorridorLink*>& links, int upper) const {
  const double t = chainTolerance(database());
  for (int i = 0; i < links.length() - 1; ++i) {
    double d = chainStartOffset(links[i]);
    for (int j = i + 1; j < links.length(); ++j) {
      const double e = chainStartOffset(links[j]);
      if (d < e) continue;
      if (std::fabs(e - d) >= t) {
        chainSwap(links, i, j);
        d = e;
        continue;
      }
      RvRsCorridorLink* li = links[i];
      RvRsCorridorLink* lj = links[j];
      if (chainEndOffset(lj) - chainStartOffset(lj) < t && chainEndOffset(li) > chainEndOffset(lj)) {
        chainSwap(links, i, j);
        d = e;
        continue;
      }
      const double m = chainStartElevation(li), u = chainStartElevation(lj);
      if (m != u) {
        if (upper != 0 ? u > m : u < m) chainSwap(links, i, j);
        continue;
      }
      const double yi = chainUnit(chainDirection(li)).y * t;
      const double yj = chainUnit(chainDirection(lj)).y * t;
      if (yi != yj) {
        if (upper != 0 ? yi > yj : yj > yi) chainSwap(links, i, j);
        continue;
      }
      // The two run along one line from one point: the longer keeps what lies beyond the shorter.
      const double lengthI = chainDirection(li).length(), lengthJ = chainDirection(lj).length();
      if (lengthJ > lengthI) {
        lj->setStartPoint(li->endPoint());
      } else if (lengthI > lengthJ) {
        li->setStartPoint(lj->endPoint());
      } else {
        chainDeleteAt(links, j);
        --j;
      }
    }
  }
}

void RvDbRedSection::truncLinksByElevation(AcArray<RvRsCorridorLink*>& links, AcArray<RvRsCorridorPoint*>& points,
                                           int upper) const {
  const double t = chainTolerance(database());
  const int passes = kChainExtraPasses + kChainPassesPerLink * links.length();
  bool changed = true;
  for (int pass = 0; changed && pass < passes; ++pass) {
    changed = false;
    for (int c = 1; c < links.length(); ++c) {
      RvRsCorridorLink* p = links[c - 1];
      RvRsCorridorLink* n = links[c];
      const double nStart = chainStartOffset(n);
      if (!(chainEndOffset(p) > nStart)) continue;
      changed = true;
      double d = chainEndElevation(p);
      if (!chainIsVertical(p)) {
        const AcGePoint2d a = p->startPoint()->asPoint2d(), b = p->endPoint()->asPoint2d();
        d = a.y + (nStart - a.x) * (b.y - a.y) / (b.x - a.x);
      }
      double f = chainStartElevation(n);
      if (d == f) {
        d = chainUnit(chainDirection(p)).y * t;
        f = chainUnit(chainDirection(n)).y * t;
      }
      const bool nWins = upper != 0 ? f > d : d > f;
      AcGePoint2d crossing;
      if (nWins) {
        // P is hidden from N's start on.
        if (!chainCrossing(p, nStart, crossing)) {
          chainDeleteAt(links, c - 1);
          --c;
          continue;
        }
        if (isPointUnique(p->endPoint(), links) == 0) {
          RvRsCorridorPoint* copy = chainPointCopy(p->endPoint());
          points.append(copy);
          p->setEndPoint(copy);
        }
        if (chainEndOffset(n) >= chainEndOffset(p)) {
          chainMove(p->endPoint(), crossing);
        } else {
          // P shows again after N's end: its remainder becomes a link of its own right after N.
          const AcGePoint2d oldStart = p->startPoint()->asPoint2d(), oldEnd = p->endPoint()->asPoint2d();
          chainMove(p->endPoint(), crossing);
          AcGePoint2d reappears;
          if (chainCrossing(oldStart, oldEnd, chainEndOffset(n), reappears) &&
              !p->endPoint()->asPoint2d().isEqualTo(reappears)) {
            RvRsCorridorPoint* from = chainPointCopy(p->endPoint());
            RvRsCorridorPoint* to = chainPointCopy(p->endPoint());
            chainMove(from, reappears);
            chainMove(to, oldEnd);
            points.append(from);
            points.append(to);
            auto* remainder = new RvRsCorridorLink(*p);
            remainder->setStartPoint(from);
            remainder->setEndPoint(to);
            links.insertAt(c + 1, remainder);
          }
        }
        if (chainIsDegenerate(p)) {
          chainDeleteAt(links, c - 1);
          --c;
        }
        continue;
      }
      // N is hidden up to P's end.
      if (!chainCrossing(n, chainEndOffset(p), crossing)) {
        chainDeleteAt(links, c);
        --c;
        continue;
      }
      if (isPointUnique(n->startPoint(), links) == 0) {
        RvRsCorridorPoint* copy = chainPointCopy(n->startPoint());
        points.append(copy);
        n->setStartPoint(copy);
      }
      chainMove(n->startPoint(), crossing);
      if (chainIsDegenerate(n)) {
        chainDeleteAt(links, c);
        --c;
      }
    }
  }
}

void RvDbRedSection::sortLinksByElevation(AcArray<RvRsCorridorLink*>& links, int upper) const {
  for (RvRsCorridorLink* link : links) {
    if (chainIsVertical(link)) chainOrientVertical(link, upper);
  }
  // Stacked verticals become one, reaching the envelope's end of the stack.
  for (int i = 1; i < links.length();) {
    RvRsCorridorLink* p = links[i - 1];
    RvRsCorridorLink* n = links[i];
    if (!chainIsVertical(p) || !chainIsVertical(n) || chainStartOffset(n) != chainEndOffset(p)) {
      ++i;
      continue;
    }
    const double ends[] = {chainStartElevation(p), chainEndElevation(p), chainStartElevation(n), chainEndElevation(n)};
    const double kept = upper != 0 ? *std::max_element(std::begin(ends), std::end(ends))
                                   : *std::min_element(std::begin(ends), std::end(ends));
    chainDeleteAt(links, i);
    p->startPoint()->setElevation(kept);
  }
  // Verticals take the neighbours' end points where they touch them.
  for (int k = 1; k < links.length() - 1; ++k) {
    RvRsCorridorLink* v = links[k];
    if (!chainIsVertical(v)) continue;
    const auto attach = [&](RvRsCorridorPoint* neighbour) {
      const bool toEnd = upper != 0 ? chainStartElevation(v) > neighbour->elevation()
                                    : neighbour->elevation() > chainStartElevation(v);
      if (toEnd) {
        v->setEndPoint(neighbour);
      } else {
        v->setStartPoint(neighbour);
      }
    };
    if (chainEndOffset(links[k - 1]) == chainStartOffset(v)) attach(links[k - 1]->endPoint());
    if (chainStartOffset(links[k + 1]) == chainEndOffset(v)) attach(links[k + 1]->startPoint());
  }
  // A vertical that only joins its neighbours is no part of the envelope.
  for (int k = 1; k < links.length() - 1;) {
    RvRsCorridorLink* v = links[k];
    if (chainIsVertical(v) && chainStartOffset(v) == chainEndOffset(links[k - 1]) &&
        chainEndOffset(v) == chainStartOffset(links[k + 1])) {
      chainDeleteAt(links, k);
      continue;
    }
    ++k;
  }
}

void RvDbRedSection::removeVerticalPoints(AcArray<RvRsCorridorLink*>& links, int upper) const {
  const double t = chainTolerance(database());
  const int count = links.length();
  for (int i = 0; i < count; ++i) {
    RvRsCorridorLink* v = links[i];
    RvRsCorridorLink* prev = i > 0 ? links[i - 1] : nullptr;
    RvRsCorridorLink* next = i + 1 < count ? links[i + 1] : nullptr;
    if (chainIsVertical(v)) {
      // The vertical leans by the tolerance so that the chain stays a function of the offset.
      RvRsCorridorPoint* end = v->endPoint();
      if (upper != 0 && prev == nullptr) {
        end->setOffset(chainStartOffset(v) - t);
      } else if (upper == 0 && next == nullptr) {
        end->setOffset(chainStartOffset(v) + t);
      } else {
        AcGeVector2d g;
        if (upper != 0) {
          if ((next != nullptr && next->startPoint() == v->endPoint()) || prev->endPoint() == v->startPoint()) {
            g = next != nullptr ? chainDirection(next) : AcGeVector2d(1.0, 0.0);
          } else if ((next != nullptr && next->startPoint() == v->startPoint()) || prev->endPoint() == v->endPoint()) {
            g = -chainDirection(prev);
          } else {
            g = AcGeVector2d(1.0, 0.0);
          }
        } else {
          if (prev != nullptr && prev->endPoint() == v->endPoint()) {
            g = -chainDirection(prev);
          } else if (next->startPoint() == v->startPoint()) {
            g = prev != nullptr ? -chainDirection(prev) : AcGeVector2d(-1.0, 0.0);
          } else if ((prev != nullptr && prev->endPoint() == v->startPoint()) || next->startPoint() == v->endPoint()) {
            g = chainDirection(next);
          } else {
            g = AcGeVector2d(-1.0, 0.0);
          }
        }
        end->move(chainUnit(g) * t);
      }
    }
    // A step between neighbours: the end on the hidden side moves off the step along its own link.
    if (prev == nullptr || chainEndOffset(prev) != chainStartOffset(v)) continue;
    const double a = chainEndElevation(prev), b = chainStartElevation(v);
    if (a == b) continue;
    const bool moveV = upper != 0 ? b < a : b > a;
    if (moveV) {
      v->startPoint()->move(chainUnit(chainDirection(v)) * t);
    } else {
      prev->endPoint()->move(chainUnit(-chainDirection(prev)) * t);
    }
  }
}

int RvDbRedSection::isPointUnique(RvRsCorridorPoint* point, const AcArray<RvRsCorridorLink*>& links) const {
  int count = 0;
  for (const RvRsCorridorLink* link : links) {
    if (link->startPoint() == point) ++count;
    if (link->endPoint() == point) ++count;
    if (count > 1) return 0;
  }
  return 1;
}
