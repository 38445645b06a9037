// Transition chains: walking, root search and placement (see transition_chain.h).
#include "transition_chain.h"

#include <cmath>

namespace rv::transition {

using clothoid::clothoidIntegral;
using clothoid::norm;
using clothoid::rotate;

Pose advance(const Pose& from, const Piece& piece) {
  if (!(piece.length > 0.0)) return from;
  const double rate = (piece.k1 - piece.k0) / piece.length;
  const Vec2 local = clothoidIntegral(piece.k0, rate, piece.length);
  return {from.point + rotate(local, from.dir), rotate(unitAt(piece.turn()), from.dir)};
}

std::vector<Pose> walk(const std::vector<Piece>& chain, const Pose& start) {
  std::vector<Pose> poses{start};
  poses.reserve(chain.size() + 1);
  for (const Piece& piece : chain) poses.push_back(advance(poses.back(), piece));
  return poses;
}

// The turn is the dot and cross product of the two unit directions, that is the cosine and sine of
// the angle between them: from (1, 0) to (0, 1) gives (0, 1), a quarter turn left. Coinciding
// points would divide by 0, so callers test the distances first.
Motion ontoCentres(Vec2 c1, Vec2 c2, Vec2 a, Vec2 b) {
  const Vec2 from = (1.0 / norm(c2 - c1)) * (c2 - c1);
  const Vec2 to = (1.0 / norm(b - a)) * (b - a);
  return {c1, a, {from.x * to.x + from.y * to.y, from.x * to.y - from.y * to.x}};
}

// The unit vector u serves directly as the rotation, so local (x, 0) lands on p + (along + x) u; a
// u of another length would scale the chain.
Motion ontoLine(Vec2 p, Vec2 u, double along) { return {{0.0, 0.0}, p + along * u, u}; }

std::vector<double> scanRoots(const std::function<double(double)>& f, double lo, double hi, int pieces,
                              double tolerance) {
  std::vector<double> roots;
  if (!(hi > lo) || pieces < 1) return roots;
  auto keep = [&](double x) {
    // Roots arrive in ascending order, so comparing with the last one is enough to drop a repeat.
    if (roots.empty() || x - roots.back() > 1e-12 * (1.0 + std::fabs(x))) roots.push_back(x);
  };
  double x0 = lo, f0 = f(lo);
  if (f0 == 0.0) keep(lo);
  for (int i = 1; i <= pieces; ++i) {
    // The last sample is hi itself, so rounding cannot move the end of the interval.
    const double x1 = i == pieces ? hi : lo + (hi - lo) * i / pieces;
    const double f1 = f(x1);
    // f may return NaN where no chain exists; a step with such an end is passed over.
    if (std::isfinite(f0) && std::isfinite(f1)) {
      // A sample of exactly 0 is kept here once; the next step starts with f0 == 0 and is not
      // searched for a sign change.
      if (f1 == 0.0) {
        keep(x1);
      } else if (f0 != 0.0 && (f0 < 0.0) != (f1 < 0.0)) {
        const double x = clothoid::illinoisRoot(f, x0, x1, f0, f1);
        const double fx = f(x);
        if (std::isfinite(fx) && std::fabs(fx) <= tolerance) keep(x);
      }
    }
    x0 = x1;
    f0 = f1;
  }
  return roots;
}

namespace {

// Places the chain for each root with the motion the caller derives from its end pose.
int placeRoots(const ChainAt& chainAt, const std::vector<double>& roots,
               const std::function<bool(const std::vector<Pose>&, Motion&)>& motionFor, std::vector<Placed>& out) {
  // Counts the chains appended to out, which can be fewer than the roots; ascending roots keep out
  // ascending.
  int count = 0;
  for (double t : roots) {
    Placed placed;
    if (!chainAt(t, placed.pieces)) continue;
    const std::vector<Pose> local = walk(placed.pieces);
    Motion motion;
    if (!motionFor(local, motion)) continue;
    for (const Pose& p : local) placed.poses.push_back(motion.pose(p));
    out.push_back(std::move(placed));
    ++count;
  }
  return count;
}

}  // namespace

int circleToCircle(const ChainAt& chainAt, Vec2 a, double ka, Vec2 b, double kb, double lo, double hi,
                   std::vector<Placed>& out) {
  const double target = norm(b - a);
  if (!(target > 0.0) || ka == 0.0 || kb == 0.0) return 0;
  // The local chain starts at the origin along +X, so its first centre lies on the Y axis: ka =
  // -0.01 puts it at (0, -100).
  const Vec2 c1{0.0, 1.0 / ka};
  auto endCentre = [&](const std::vector<Pose>& poses) { return centreOf(poses.back(), kb); };
  auto error = [&](double t) {
    std::vector<Piece> chain;
    if (!chainAt(t, chain)) return std::nan("");
    // A rigid motion keeps the distance between the centres, so the parameter can be solved before
    // the chain is placed.
    return norm(endCentre(walk(chain)) - c1) - target;
  };
  const double scale = std::fmax(target, std::fmax(1.0 / std::fabs(ka), 1.0 / std::fabs(kb)));
  const std::vector<double> roots = scanRoots(error, lo, hi, 512, 1e-9 * (1.0 + scale));
  return placeRoots(
      chainAt, roots,
      [&](const std::vector<Pose>& local, Motion& motion) {
        const Vec2 c2 = endCentre(local);
        if (!(norm(c2 - c1) > 0.0)) return false;
        motion = ontoCentres(c1, c2, a, b);
        return true;
      },
      out);
}

int lineToCircle(const ChainAt& chainAt, Vec2 p, Vec2 u, Vec2 c, double kc, double lo, double hi,
                 std::vector<Placed>& out) {
  if (kc == 0.0) return 0;
  // Signed distance of the centre from the line, positive to the left of u. Sliding the chain
  // along the line leaves it unchanged, so only the local y of the end centre has to match.
  const double offset = clothoid::cross(u, c - p);
  auto endCentre = [&](const std::vector<Pose>& poses) { return centreOf(poses.back(), kc); };
  auto error = [&](double t) {
    std::vector<Piece> chain;
    if (!chainAt(t, chain)) return std::nan("");
    return endCentre(walk(chain)).y - offset;
  };
  const double scale = std::fmax(std::fabs(offset), 1.0 / std::fabs(kc));
  const std::vector<double> roots = scanRoots(error, lo, hi, 512, 1e-9 * (1.0 + scale));
  return placeRoots(
      chainAt, roots,
      [&](const std::vector<Pose>& local, Motion& motion) {
        // The slide makes up the remaining difference along the line: a centre 500 ahead of p and
        // a local end centre at x = 80 give 420.
        motion = ontoLine(p, u, clothoid::dot(c - p, u) - endCentre(local).x);
        return true;
      },
      out);
}

void storeSpiral(const Piece& piece, const Pose& start, double* const block[7]) {
  clothoid::Clothoid c;
  c.start = start.point;
  c.dir = start.dir;
  c.k0 = piece.k0;
  c.length = piece.length;
  c.dk = piece.length > 0.0 ? (piece.k1 - piece.k0) / piece.length : 0.0;
  // A clothoid that starts straight takes its sense from its end curvature.
  const double k = piece.k0 != 0.0 ? piece.k0 : piece.k1;
  c.sense = k < 0.0 ? -1 : 1;
  clothoid::storeClothoid(c, block[0], block[1], block[2], block[3], block[4], block[5], block[6]);
}

// The radius is the negated inverse of the curvature, so 0.02 is written as -50; curvature 0 is
// written as radius 0.
void storeBulge(const Piece& piece, const Pose& start, const Pose& end, double* const block[6]) {
  *block[0] = start.point.x;
  *block[1] = start.point.y;
  *block[2] = end.point.x;
  *block[3] = end.point.y;
  *block[4] = piece.k0 != 0.0 ? -1.0 / piece.k0 : 0.0;
  *block[5] = piece.length;
}

bool finiteInputs(std::initializer_list<const double*> values) {
  for (const double* v : values)
    if (v == nullptr || !std::isfinite(*v)) return false;
  return true;
}

// Only the pointers are tested, since the values behind output slots need not be set yet.
bool presentOutputs(std::initializer_list<const double*> values) {
  for (const double* v : values)
    if (v == nullptr) return false;
  return true;
}

}  // namespace rv::transition
