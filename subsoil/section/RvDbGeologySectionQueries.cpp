// What the geological section answers about its geometry (nodes, boundary lines, elements and ranges in
// section coordinates, record set 0) and the updates that write positions back or extend it by its style.
#include <cmath>
#include <cstdlib>

#include "RvDb3dPolyline.h"
#include "RvDbGeologyExtendedData.h"
#include "RvDbGeologySection.h"
#include "RvDbGeologySectionStyle.h"
#include "RvGoOpened.h"
#include "gelnsg2d.h"
#include "getol.h"

namespace {

// {32D06C5F-035A-40A7-8564-D13B4A10EF43}
constexpr CLSID kRvGoSectionClassId = {0x32D06C5F, 0x035A, 0x40A7, {0x85, 0x64, 0xD1, 0x3B, 0x4A, 0x10, 0xEF, 0x43}};
// A maximum distance of 0 asks for any node closer than this.
constexpr double kRvGoAnyDistance = 1e10;
constexpr double kRvGoNoBottom = 1e10;
// The station range of a section without a data object, and the elevation range of one without nodes.
constexpr double kRvGoDefaultStartStation = -30.0;
constexpr double kRvGoDefaultEndStation = 30.0;
constexpr double kRvGoDefaultTop = 20.0;
// Views show the section on elevations rounded to this step.
constexpr double kRvGoViewElevationStep = 5.0;
constexpr int kRvGoExtrapolationMode = 2;

bool rvgoIsSeparator(const AcGePoint2d& point) { return point.isEqualTo(AcGePoint2d(kRvGoNoValue, kRvGoNoValue)); }

}  // namespace

Acad::ErrorStatus RvDbGeologySection::subGetClassID(CLSID* classId) const {
  if (classId == nullptr) return Acad::eInvalidInput;
  *classId = kRvGoSectionClassId;
  return Acad::eOk;
}

RvRsGeologySectionPoint* RvDbGeologySection::findClosestNode(double x, double y, double maxDistance) const {
  assertReadEnabled();
  const auto& points = mSets[0].points;
  // A lone node is the answer whatever its distance.
  if (points.size() == 1) return points.front().get();
  double best = maxDistance == 0.0 ? kRvGoAnyDistance : maxDistance;
  RvRsGeologySectionPoint* found = nullptr;
  const AcGePoint2d target(x, y);
  for (const auto& point : points) {
    const double distance = point->position().distanceTo(target);
    if (distance < best) {
      best = distance;
      found = point.get();
    }
  }
  return found;
}

bool RvDbGeologySection::findClosestBoundaryLine(double x, double y, int& index, AcGePoint2d& closest,
                                                 const AcGeIntArray* lines, double maxDistance) const {
  assertReadEnabled();
  const AcGeIntArray& starts = mSets[0].lineStarts;
  const AcGeIntArray& ends = mSets[0].lineEnds;
  AcGeIntArray all;
  if (lines == nullptr) {
    for (int i = 0; i < starts.length(); ++i) all.append(i);
    lines = &all;
  }
  const AcGePoint2d target(x, y);
  bool found = false;
  for (int i : *lines) {
    if (i < 0 || i >= starts.length() || i >= ends.length()) continue;
    const RvRsGeologySectionPoint* a = nodeAtPosition(std::abs(starts[i]));
    const RvRsGeologySectionPoint* b = nodeAtPosition(ends[i]);
    if (a == nullptr || b == nullptr) continue;
    const AcGePoint2d on = a->position().isEqualTo(b->position())
                               ? a->position()
                               : AcGeLineSeg2d(a->position(), b->position()).closestPointTo(target);
    const double distance = on.distanceTo(target);
    if (distance < maxDistance) {
      maxDistance = distance;
      index = i;
      closest = on;
      found = true;
    }
  }
  return found;
}

bool RvDbGeologySection::findClosestPoint(double x, double y, AcGePoint2d& closest, double maxDistance) const {
  int index = -1;
  return findClosestBoundaryLine(x, y, index, closest, nullptr, maxDistance);
}

int RvDbGeologySection::boundaryLineByNode(const AcGePoint2d& point, AcGeIntArray& lines) const {
  assertReadEnabled();
  const AcGeIntArray& starts = mSets[0].lineStarts;
  const AcGeIntArray& ends = mSets[0].lineEnds;
  for (int i = 0; i < starts.length() && i < ends.length(); ++i) {
    const RvRsGeologySectionPoint* a = nodeAtPosition(std::abs(starts[i]));
    const RvRsGeologySectionPoint* b = nodeAtPosition(ends[i]);
    if ((a != nullptr && a->position().isEqualTo(point)) || (b != nullptr && b->position().isEqualTo(point))) {
      lines.append(i);
    }
  }
  return 1;
}

AcDbObjectId RvDbGeologySection::getElementByPoint(const AcGePoint2d& point) const {
  assertReadEnabled();
  AcGePoint2dArray nodes;
  getPointCoordiante(nodes, RvGo::kSectionDrawMode0);
  AcGePoint2d at = point;
  AcGeIntArray borders;
  int element = 0;
  if (RvGeGeology::math_getElementByPoint(nodes, mTables.polygonNodes, mTables.polygons, at, borders, element) != 0 ||
      element <= 0) {
    return AcDbObjectId::kNull;
  }
  const RvRsGeologySectionStratum* stratum = stratumAtNumber(element, RvGo::kSectionDrawMode0);
  return stratum != nullptr ? stratum->elementId() : AcDbObjectId::kNull;
}

namespace {

// A border of the section as a 3D polyline through its nodes (z = 0).
RvDb3dPolyline* rvgoBorderPolyline(const RvRsGeologySectionBorder& border) {
  auto* polyline = new RvDb3dPolyline;
  for (int i = 0; i < border.pointCount(); ++i) {
    const RvRsGeologySectionPoint* node = border.pointAt(i);
    if (node == nullptr) continue;
    const AcGePoint2d p = node->position();
    polyline->addVertexAt(polyline->numVerts(), AcGePoint3d(p.x, p.y, 0.0));
  }
  return polyline;
}

}  // namespace

bool RvDbGeologySection::getClosestElementBoreder(double x, double y, AcDbVoidPtrArray& entities, bool all) const {
  assertReadEnabled();
  AcGePoint2dArray nodes;
  getPointCoordiante(nodes, RvGo::kSectionDrawMode0);
  AcGePoint2d at(x, y);
  AcGeIntArray borderNumbers;
  int element = 0;
  if (RvGeGeology::math_getElementByPoint(nodes, mTables.polygonNodes, mTables.polygons, at, borderNumbers, element) !=
          0 ||
      element < 1) {
    return false;
  }
  const RvRsGeologySectionStratum* stratum = stratumAtNumber(element, RvGo::kSectionDrawMode0);
  if (stratum == nullptr) return false;
  std::vector<const RvRsGeologySectionBorder*> borders;
  if (all) {
    for (int i = 0; i < stratum->borderCount(); ++i) {
      if (const RvRsGeologySectionBorder* border = borderAtNumber(stratum->borderNumberAt(i), stratum->drawMode())) {
        borders.push_back(border);
      }
    }
  } else {
    for (int number : borderNumbers) {
      const RvRsGeologySectionBorder* border = borderAtNumber(number, RvGo::kSectionDrawMode0);
      if (border == nullptr) continue;
      for (int i = 0; i < border->pointCount(); ++i) {
        const RvRsGeologySectionPoint* node = pointAtNumber(border->pointNumberAt(i), RvGo::kSectionDrawMode0);
        if (node != nullptr && node->type() == RvRsGeologySectionPoint::kOnBorehole) return false;
      }
      borders.push_back(border);
    }
  }
  for (const RvRsGeologySectionBorder* border : borders) entities.append(rvgoBorderPolyline(*border));
  return true;
}

void RvDbGeologySection::getBoundaries(double& startStation, double& endStation, double& bottom, double& top) const {
  assertReadEnabled();
  startStation = kRvGoDefaultStartStation;
  endStation = kRvGoDefaultEndStation;
  if (rvgo::Opened<RvDbGeologyExtendedData> data(mExtendedDataId); data && data->boreholeCount() > 0) {
    auto stationOf = [&data](int index) {
      const AcGePoint3d plan = data->boreholePosition(index, 1);
      return data->stationOffset(AcGePoint2d(plan.x, plan.y)).x;
    };
    startStation = stationOf(0);
    endStation = stationOf(data->boreholeCount() - 1);
  }
  if (mSets[0].points.empty()) {
    bottom = 0.0;
    top = kRvGoDefaultTop;
    return;
  }
  top = 0.0;
  for (const AcGePoint2d& p : mTables.surfaceBorder) top = std::max(top, p.y);
  bottom = kRvGoNoBottom;
  for (const AcGePoint2d& p : mTables.bottomBorder) {
    if (!rvgoIsSeparator(p)) bottom = std::min(bottom, p.y);
  }
}

void RvDbGeologySection::getBoundariesView(double& startStation, double& endStation, double& bottom,
                                           double& top) const {
  getBoundaries(startStation, endStation, bottom, top);
  if (mSets[0].points.empty()) return;
  const double step = kRvGoViewElevationStep;
  bottom = step * (std::trunc(bottom / step) - (bottom >= 0.0 ? 1.0 : 2.0));
  top = step * (std::trunc(top / step) + 2.0);
}

void RvDbGeologySection::getPointCoordiante(AcGePoint2dArray& points, RvGo::SectionDrawMode mode) const {
  assertReadEnabled();
  points.setLogicalLength(0);
  const RecordSet* s = set(mode);
  if (s == nullptr) return;
  for (const auto& point : s->points) points.append(point->position());
}

int RvDbGeologySection::getSectionSurfaceBorder(AcGePoint2dArray& points) const {
  assertReadEnabled();
  points.append(mTables.surfaceBorder);
  return 1;
}

RvDbGeologyExtendedData* RvDbGeologySection::extendedData() const {
  assertReadEnabled();
  RvDbGeologyExtendedData* data = nullptr;
  if (mExtendedDataId.isNull() || acdbOpenObject(data, mExtendedDataId, AcDb::kForRead) != Acad::eOk) return nullptr;
  return data;
}

RvDbGeologySectionStyle* RvDbGeologySection::style() const {
  assertReadEnabled();
  RvDbGeologySectionStyle* sectionStyle = nullptr;
  const AcDbObjectId id = styleId();
  if (id.isNull() || acdbOpenObject(sectionStyle, id, AcDb::kForRead) != Acad::eOk) return nullptr;
  return sectionStyle;
}

Adesk::Int32 RvDbGeologySection::autoCorrelationMode() const {
  assertReadEnabled();
  return mTables.autoCorrelationMode;
}
void RvDbGeologySection::setAutoCorrelationMode(Adesk::Int32 mode) {
  assertWriteEnabled();
  mTables.autoCorrelationMode = mode;
}
int RvDbGeologySection::correlationElementAt(int index) const {
  assertReadEnabled();
  const AcGeIntArray& list = mTables.correlationElements;
  return index >= 0 && index < list.length() ? list[index] : 0;
}
int RvDbGeologySection::correlationElementCount() const {
  assertReadEnabled();
  return mTables.correlationElements.length();
}
void RvDbGeologySection::correlationElementAppend(int element) {
  assertWriteEnabled();
  mTables.correlationElements.append(element);
}
void RvDbGeologySection::correlationElementRemoveAt(int index) {
  assertWriteEnabled();
  AcGeIntArray& list = mTables.correlationElements;
  if (index >= 0 && index < list.length()) list.removeAt(index);
}
void RvDbGeologySection::correlationElementRemoveAll() {
  assertWriteEnabled();
  mTables.correlationElements.setLogicalLength(0);
}

bool RvDbGeologySection::updateSectionByStyle() {
  assertWriteEnabled();
  double left = 0.0, right = 0.0;
  if (rvgo::Opened<RvDbGeologySectionStyle> sectionStyle(styleId()); sectionStyle) {
    if (sectionStyle->extrapolateLeftSide()) left = sectionStyle->sectionLeftSideWidth();
    if (sectionStyle->extrapolateRightSide()) right = sectionStyle->sectionRightSideWidth();
  }
  AcGePoint2dArray positions;
  getPointCoordiante(positions, RvGo::kSectionDrawMode0);
  AcGePoint2dArray extended = positions;
  AcGeIntArray starts = mSets[0].lineStarts;
  AcGeIntArray ends = mSets[0].lineEnds;
  // A refusal of the numerics leaves the section as it is; the answer is true either way.
  if (RvGeGeology::math_ExtrapolateSection(extended, mTables.contents, starts, ends, left, right,
                                           kRvGoExtrapolationMode) == 0) {
    positions = extended;
    mSets[0].lineStarts = starts;
    mSets[0].lineEnds = ends;
  }
  syncPoint(positions);
  return true;
}

bool RvDbGeologySection::syncPoint(const AcGePoint2dArray& positions) {
  assertWriteEnabled();
  const int n = positions.length();
  const int k = mTables.adjectives.length();
  if (n < k) return false;
  auto& points = mSets[0].points;
  while (static_cast<int>(points.size()) > n) {
    unlinkPoint(*points[n]);
    points.erase(points.begin() + n);
  }
  while (static_cast<int>(points.size()) < n) {
    auto* node = new RvRsGeologySectionPoint(this, RvGo::kSectionDrawMode0);
    node->setNumber(static_cast<int>(points.size()));
    points.emplace_back(node);
  }
  for (int i = k; i < n; ++i) points[i]->setPosition(positions[i]);
  return true;
}
