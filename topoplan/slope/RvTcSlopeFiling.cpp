// Lineweights and linetypes read from slope records, and the cleaning of fill regions.
#include "RvTcSlopeFiling.h"

#include <cmath>
#include <string>

#include "dbpl.h"
#include "rvdbaudit.h"
#include "dbsymtb.h"
#include "gevec2d.h"

namespace {

// A turn within this angle of 0 or of pi is a straight run.
constexpr double kRegionStraightAngle = 1e-6;
constexpr double kPi = 3.141592653589793;
// Lineweights are hundredths of a millimetre: anything beyond this is as far from every real one.
constexpr double kLineWeightRange = 1e6;

bool regionStraight(const AcGeVector2d& in, const AcGeVector2d& out) {
  if (in.isZeroLength() || out.isZeroLength()) return true;
  const double angle = in.angleTo(out);
  return angle <= kRegionStraightAngle || std::fabs(angle - kPi) <= kRegionStraightAngle;
}

AcGePoint2d regionPoint(const AcDbPolyline& region, unsigned int index) {
  AcGePoint2d point;
  region.getPointAt(index, point);
  return point;
}

}  // namespace

namespace rvtcslopefile {

AcDb::LineWeight nearestLineWeight(double value) {
  if (!std::isfinite(value)) return AcDb::kLnWtByLayer;
  const double clamped = std::fmax(-kLineWeightRange, std::fmin(kLineWeightRange, value));
  return AcDbDatabase::getNearestLineWeight(static_cast<int>(clamped));
}

AcDb::LineWeight readLineWeight(AcDbDwgFiler* filer) {
  Adesk::Int32 value = AcDb::kLnWtByLayer;
  filer->readInt32(&value);
  const AcDb::LineWeight nearest = nearestLineWeight(value);
  // Another integer than a line weight is damage: the nearest one is taken, and a drawing file's audit
  // says so.
  if (filer->filerStatus() == Acad::eOk && !rvdbIsLineWeight(value)) {
    const std::string read = std::to_string(value), taken = std::to_string(static_cast<int>(nearest));
    rvdbMendValue(filer, u"a slope's line weight " + std::u16string(read.begin(), read.end()) +
                             u", which is no line weight; set to the nearest, " +
                             std::u16string(taken.begin(), taken.end()));
  }
  return nearest;
}

void readLinetype(AcDbDwgFiler* filer, AcDbObjectId& id) {
  AcDbHardPointerId read;
  if (filer->readHardPointerIdOfKind(&read, AcDbLinetypeTableRecord::desc()) == Acad::eOk) id = read;
}

// One pass of the cleaning.
void cleanRegionOnce(AcDbPolyline& region) {
  const unsigned int n = region.numVerts();
  if (n <= 2) return;
  std::vector<AcGePoint2d> original;
  for (unsigned int i = 0; i < n; ++i) original.push_back(regionPoint(region, i));
  // Downwards, so that the indices still to come stay where they were; each vertex is judged by its
  // neighbours as they were before the walk.
  for (unsigned int i = n - 2; i >= 1; --i) {
    if (regionStraight(original[i] - original[i - 1], original[i + 1] - original[i])) region.removeVertexAt(i);
  }
  const unsigned int m = region.numVerts();
  if (m <= 2) return;
  const AcGeVector2d first = regionPoint(region, 0) - regionPoint(region, 1);
  const AcGeVector2d last = regionPoint(region, m - 1) - regionPoint(region, m - 2);
  if (!regionStraight(first, last)) return;
  region.removeVertexAt(m - 1);
  region.removeVertexAt(0);
  region.addVertexAt(region.numVerts(), regionPoint(region, 0), 0.0, -1.0, -1.0);
}

// A pass judges each vertex by its neighbours before the pass, so that a vertex whose neighbour went may
// lie on a straight run only now: passes follow until one takes nothing away, and a region cleaned once
// is clean (a drawing read again reads the same regions).
void cleanRegion(AcDbPolyline& region) {
  for (unsigned int before = region.numVerts() + 1; region.numVerts() < before;) {
    before = region.numVerts();
    cleanRegionOnce(region);
  }
}

}  // namespace rvtcslopefile
