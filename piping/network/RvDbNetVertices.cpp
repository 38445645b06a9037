// The vertex chain of a pipe network: vertices with their structures, segment records, wells and the
// elevations at vertices.
#include <algorithm>
#include <cmath>
#include <limits>

#include "RvDbCase.h"
#include "RvDbNet.h"
#include "RvDbSegmentInfo.h"
#include "RvDbVertexKinds.h"

namespace {
// The width a plan vertex is inserted with: the polyline's widths are not used.
constexpr double kNetNoWidth = -1.0;
}  // namespace

int RvDbNet::numVerts() const {
  assertReadEnabled();
  return static_cast<int>(mPolyline.numVerts());
}

RvDbVertex* RvDbNet::createVertex(RvDbVertex::TypeVertex type, bool newId) {
  RvDbVertex* made = nullptr;
  switch (type) {
    case RvDbVertex::kConnector: made = new RvDbConnector(this); break;
    case RvDbVertex::kShaft: made = new RvDbShaft(this); break;
    case RvDbVertex::kChamber: made = new RvDbChamber(this); break;
    case RvDbVertex::kFireHydrant: made = new RvDbFireHydrant(this); break;
    case RvDbVertex::kCornerVertex: made = new RvDbCornerVertex(this); break;
    case RvDbVertex::kLight: made = new RvDbLight(this); break;
    case RvDbVertex::kConnectorToBuliding: made = new RvDbConnectorToBuliding(this); break;
    case RvDbVertex::kConnectorToConstruction: made = new RvDbConnectorToConstruction(this); break;
    case RvDbVertex::kGasTransition: made = new RvDbGasTransition(this); break;
    case RvDbVertex::kGasRegulator: made = new RvDbGasRegulator(this); break;
    case RvDbVertex::kGasBibb: made = new RvDbGasBibb(this); break;
    case RvDbVertex::kStormCollector: made = new RvDbStormCollector(this); break;
    case RvDbVertex::kHydroLock: made = new RvDbHydroLock(this); break;
    case RvDbVertex::kWaterInlet: made = new RvDbWaterInlet(this); break;
    case RvDbVertex::kDock: made = new RvDbDock(this); break;
    case RvDbVertex::kCompensator: made = new RvDbCompensator(this); break;
    case RvDbVertex::kCompensatorVertex: made = new RvDbCompensatorVertex(this); break;
    case RvDbVertex::kFixedStay: made = new RvDbFixedStay(this); break;
    case RvDbVertex::kSlideStay: made = new RvDbSlideStay(this); break;
    case RvDbVertex::kVertexConstruction: made = new RvDbVertexConstruction(this); break;
    default: made = new RvDbVertex(this); break;
  }
  if (newId) made->setId(newVertexId());
  return made;
}

RvDbVertex* RvDbNet::addVertexAt(int index, const AcGePoint3d& point, RvDbVertex::TypeVertex type, int id) {
  assertWriteEnabled();
  const int n = numVerts();
  if (index < 0 || index > n || (index == 0 && mStart.connected) || (index == n && mEnd.connected)) return nullptr;
  std::unique_ptr<RvDbVertex> made(createVertex(type, false));
  made->setId(id);
  auto record = std::make_unique<RvDbSegmentInfo>(this);
  // A vertex inside the chain splits a segment: both halves keep its pipe data.
  if (index >= 1 && index <= n - 1) record->copy(mSegments[static_cast<size_t>(index - 1)].get());
  if (mPolyline.addVertexAt(static_cast<unsigned>(index), AcGePoint2d(point.x, point.y), 0.0, kNetNoWidth,
                            kNetNoWidth) != Acad::eOk) {
    return nullptr;
  }
  RvDbVertex* added = made.get();
  mVertices.insert(mVertices.begin() + index, std::move(made));
  if (mPolyline.numVerts() >= 2) {
    const int at = index == 0 ? 0 : index - 1;
    mSegments.insert(mSegments.begin() + at, std::move(record));
    shiftAnnotationsAfterInsert(index);
  }
  return added;
}

RvDbVertex* RvDbNet::addVertexAt(int index, const AcGePoint2d& point, RvDbVertex::TypeVertex type, int id) {
  return addVertexAt(index, AcGePoint3d(point.x, point.y, 0.0), type, id);
}

void RvDbNet::shiftAnnotationsAfterInsert(int index) {
  for (double& p : mInscriptions)
    if (p >= index) p += 1.0;
  // A break moves with the segment it lies on; one on the segment split by the new vertex stays.
  for (int i = 0; i < mBreakStarts.length(); ++i) {
    if (mBreakStarts[i] < index) continue;
    mBreakStarts[i] += 1.0;
    mBreakEnds[i] += 1.0;
  }
}

void RvDbNet::dropAnnotationsInRange(double from, double to) {
  for (int i = mInscriptions.length() - 1; i >= 0; --i)
    if (mInscriptions[i] >= from && mInscriptions[i] <= to) mInscriptions.removeAt(i);
  for (int i = mBreakStarts.length() - 1; i >= 0; --i) {
    const bool startIn = mBreakStarts[i] >= from && mBreakStarts[i] <= to;
    const bool endIn = mBreakEnds[i] >= from && mBreakEnds[i] <= to;
    if (!startIn && !endIn) continue;
    mBreakStarts.removeAt(i);
    mBreakEnds.removeAt(i);
  }
}

void RvDbNet::shiftAnnotationsAfterRemove(int index) {
  for (double& p : mInscriptions)
    if (p > index) p -= 1.0;
  for (int i = 0; i < mBreakStarts.length(); ++i) {
    if (mBreakStarts[i] <= index && mBreakEnds[i] <= index) continue;
    mBreakStarts[i] -= 1.0;
    mBreakEnds[i] -= 1.0;
  }
}

int RvDbNet::removeVertexAt(int index) {
  assertWriteEnabled();
  const int n = numVerts();
  if (index < 0 || index >= n) return 0;
  if (index == 0 && mStart.connected && n > 1) {
    mStart.connected = false;
    mVertices.front()->setVirtualMode(false);
  }
  if (index == n - 1 && mEnd.connected && n > 1) {
    mEnd.connected = false;
    mVertices.back()->setVirtualMode(false);
  }
  // The record that leaves the list with the vertex.
  std::unique_ptr<RvDbSegmentInfo> removed;
  const double maxParam = std::numeric_limits<double>::max();
  if (index == 0) {
    if (n >= 2) {
      removed = std::move(mSegments.front());
      mSegments.erase(mSegments.begin());
    }
    dropAnnotationsInRange(-maxParam, std::nextafter(1.0, 0.0));
  } else if (index < n - 1) {
    // The merged segment keeps the pipe data after the vertex and runs from the earlier start elevation.
    RvDbSegmentInfo* after = mSegments[static_cast<size_t>(index)].get();
    after->setZInStartOfSegment(mSegments[static_cast<size_t>(index - 1)]->zInStartOfSegment());
    removed = std::move(mSegments[static_cast<size_t>(index - 1)]);
    mSegments.erase(mSegments.begin() + (index - 1));
    dropAnnotationsInRange(index - 1, index + 1);
  } else {
    removed = std::move(mSegments[static_cast<size_t>(index - 1)]);
    mSegments.erase(mSegments.begin() + (index - 1));
    dropAnnotationsInRange(n - 2, maxParam);
  }
  removed.reset();
  if (n < 2) {
    mPolyline.reset(false, 0);
  } else {
    mPolyline.removeVertexAt(static_cast<unsigned>(index));
  }
  mVertices.erase(mVertices.begin() + index);
  shiftAnnotationsAfterRemove(index);
  return 1;
}

int RvDbNet::setPointAt(int index, const AcGePoint2d& point) {
  assertWriteEnabled();
  if (index < 0 || index >= numVerts()) return 0;
  return mPolyline.setPointAt(static_cast<unsigned>(index), point) == Acad::eOk ? 1 : 0;
}

int RvDbNet::setPointAt(int index, const AcGePoint3d& point) {
  return setPointAt(index, AcGePoint2d(point.x, point.y));
}

int RvDbNet::getPointAt(int index, AcGePoint3d& point) const {
  if (index < 0 || index >= numVerts()) return 0;
  return mPolyline.getPointAt(static_cast<unsigned>(index), point) == Acad::eOk ? 1 : 0;
}

int RvDbNet::getPointAt(int index, AcGePoint2d& point) const {
  if (index < 0 || index >= numVerts()) return 0;
  return mPolyline.getPointAt(static_cast<unsigned>(index), point) == Acad::eOk ? 1 : 0;
}

double RvDbNet::bulgeAt(int segment) const {
  double bulge = 0.0;
  if (segment < 0 || segment >= numVerts() - 1) return 0.0;
  mPolyline.getBulgeAt(static_cast<unsigned>(segment), bulge);
  return bulge;
}

void RvDbNet::setBulgeAt(int segment, const double& bulge) {
  assertWriteEnabled();
  if (segment < 0 || segment >= numVerts() - 1) return;
  mPolyline.setBulgeAt(static_cast<unsigned>(segment), bulge);
}

void RvDbNet::setLinearNet() {
  assertWriteEnabled();
  for (unsigned i = 0; i < mPolyline.numVerts(); ++i) mPolyline.setBulgeAt(i, 0.0);
}

RvDbVertex* RvDbNet::changeTypeVertex(int index, RvDbVertex::TypeVertex type) {
  assertWriteEnabled();
  if (index < 0 || index >= static_cast<int>(mVertices.size())) return nullptr;
  if (mVertices[static_cast<size_t>(index)]->typeVertex() == type) return nullptr;
  return replaceVertex(index, std::unique_ptr<RvDbVertex>(createVertex(type, false)));
}

RvDbVertex* RvDbNet::replaceVertex(int index, std::unique_ptr<RvDbVertex> made) {
  assertWriteEnabled();
  if (made == nullptr || index < 0 || index >= static_cast<int>(mVertices.size())) return nullptr;
  RvDbVertex* old = mVertices[static_cast<size_t>(index)].get();
  made->setOwnerNet(this);
  made->copyFrom(old);
  made->setId(old->id());
  mVertices[static_cast<size_t>(index)] = std::move(made);
  return mVertices[static_cast<size_t>(index)].get();
}

RvDbVertex* RvDbNet::vertex(int index) const {
  assertReadEnabled();
  if (index < 0 || index >= static_cast<int>(mVertices.size())) return nullptr;
  return mVertices[static_cast<size_t>(index)].get();
}

RvDbVertex* RvDbNet::vertexById(int id) const {
  int index = -1;
  return getVertexIndex(id, index) ? vertex(index) : nullptr;
}

int RvDbNet::getVertexId(int index, int& id) const {
  const RvDbVertex* found = vertex(index);
  if (found == nullptr) return 0;
  id = found->id();
  return 1;
}

int RvDbNet::setVertexId(int index, int id) {
  assertWriteEnabled();
  RvDbVertex* found = vertex(index);
  if (found == nullptr) return 0;
  found->setId(id);
  return 1;
}

int RvDbNet::getVertexIndex(int id, int& index) const {
  assertReadEnabled();
  for (size_t i = 0; i < mVertices.size(); ++i) {
    if (mVertices[i]->id() != id) continue;
    index = static_cast<int>(i);
    return 1;
  }
  return 0;
}

// ---- wells ----

int RvDbNet::numShafts() const {
  assertReadEnabled();
  int count = 0;
  for (const auto& v : mVertices)
    if (v->isKindOf(RvDbVertex::kShaft)) ++count;
  return count;
}

RvDbShaft* RvDbNet::shaft(int k) const {
  assertReadEnabled();
  if (k < 0) return nullptr;
  for (const auto& v : mVertices) {
    if (!v->isKindOf(RvDbVertex::kShaft)) continue;
    if (k-- == 0) return dynamic_cast<RvDbShaft*>(v.get());
  }
  return nullptr;
}

RvDbShaft* RvDbNet::addShaft(int index, RvDbVertex::TypeVertex type) {
  assertWriteEnabled();
  const RvDbVertex* current = vertex(index);
  if (current == nullptr || current->isKindOf(RvDbVertex::kShaft)) return nullptr;
  if (type != RvDbVertex::kShaft && type != RvDbVertex::kChamber) return nullptr;
  auto* made = dynamic_cast<RvDbShaft*>(changeTypeVertex(index, type));
  if (made == nullptr) return nullptr;
  made->setDrawShaftDiameter(mDrawShaftDiamDefault);
  made->setDrawChamberSize(mDrawChamberSizeA, mDrawChamberSizeB);
  return made;
}

int RvDbNet::removeShaft(int index) {
  assertWriteEnabled();
  const RvDbVertex* current = vertex(index);
  if (current == nullptr || !current->isKindOf(RvDbVertex::kShaft)) return 0;
  return changeTypeVertex(index, RvDbVertex::kVertex) != nullptr ? 1 : 0;
}

int RvDbNet::getShaftIndex(int id, int& k) const {
  assertReadEnabled();
  int count = 0;
  for (const auto& v : mVertices) {
    if (!v->isKindOf(RvDbVertex::kShaft)) continue;
    if (v->id() == id) {
      k = count;
      return 1;
    }
    ++count;
  }
  k = -1;
  return 0;
}

int RvDbNet::getShaftId(int k, int& id) const {
  const RvDbShaft* found = shaft(k);
  if (found == nullptr) {
    id = -1;
    return 0;
  }
  id = found->id();
  return 1;
}

// ---- segments ----

int RvDbNet::numSegments() const {
  assertReadEnabled();
  return static_cast<int>(mSegments.size());
}

RvDbSegmentInfo* RvDbNet::segmentInfo(int k) const {
  assertReadEnabled();
  if (k < 0 || k > numVerts() - 2 || k >= static_cast<int>(mSegments.size())) return nullptr;
  return mSegments[static_cast<size_t>(k)].get();
}

int RvDbNet::segmentIndex(const RvDbSegmentInfo* record) const {
  assertReadEnabled();
  for (size_t i = 0; i < mSegments.size(); ++i)
    if (mSegments[i].get() == record) return static_cast<int>(i);
  return -1;
}

RvDbSegmentInfo* RvDbNet::segment(const double& param) const {
  const int n = numVerts();
  if (n < 2 || !(param >= 0.0) || param > n - 1) return nullptr;
  // The last vertex's parameter gives the last segment.
  const int k = std::min(static_cast<int>(param), n - 2);
  return segmentInfo(k);
}

int RvDbNet::getSegment(int k, AcGePoint3d& start, AcGePoint3d& end, double& bulge) const {
  const RvDbSegmentInfo* record = segmentInfo(k);
  if (record == nullptr) return 0;
  start = mVertices[static_cast<size_t>(k)]->pointConnectSegment(1);
  start.z = record->zInStartOfSegment();
  end = mVertices[static_cast<size_t>(k + 1)]->pointConnectSegment(0);
  end.z = record->zInEndOfSegment();
  bulge = bulgeAt(k);
  return 1;
}

RvDbCase* RvDbNet::findCase(int id) const {
  assertReadEnabled();
  for (const auto& record : mSegments) {
    for (int i = 0; i < record->numberCases(); ++i) {
      RvDbCase* casing = record->getCase(i);
      if (casing != nullptr && static_cast<int>(casing->id()) == id) return casing;
    }
  }
  return nullptr;
}

double RvDbNet::length2d() const {
  assertReadEnabled();
  double length = 0.0;
  for (const auto& record : mSegments) length += record->length2d();
  return length;
}

double RvDbNet::length3d() const {
  assertReadEnabled();
  double length = 0.0;
  for (const auto& record : mSegments) length += record->length3d();
  return length;
}

// ---- elevations at vertices ----

int RvDbNet::getZInVertex(int index, double& z) const {
  const int n = numVerts();
  z = 0.0;
  if (n < 2 || index < 0 || index >= n) return 0;
  if (index == n - 1) {
    z = mSegments.back()->zInEndOfSegment();
    return 1;
  }
  z = mSegments[static_cast<size_t>(index)]->zInStartOfSegment();
  if (index == 0) return 1;
  return mSegments[static_cast<size_t>(index - 1)]->zInEndOfSegment() == z ? 1 : 0;
}

int RvDbNet::setZInVertex(int index, double z) {
  assertWriteEnabled();
  const int n = numVerts();
  if (n < 2 || index < 0 || index >= n) return 0;
  if (index > 0) mSegments[static_cast<size_t>(index - 1)]->setZInEndOfSegment(z);
  if (index < n - 1) mSegments[static_cast<size_t>(index)]->setZInStartOfSegment(z);
  gradeFromElevations(index - 1);
  gradeFromElevations(index);
  return 1;
}

// ---- lifecycle ----

void RvDbNet::clearGeometry() {
  mVertices.clear();
  mSegments.clear();
  mPolyline.reset(false, 0);
  mStart.connected = false;
  mEnd.connected = false;
  mDirection = true;
  mInscriptions.removeAll();
  mApproximateByArc = 5.0;
  mVersion = kCurrentVersion;
  mPartDrawing = false;
  mPartDrawingPairs.clear();
  mDrawingState = true;
}

void RvDbNet::reset() {
  assertWriteEnabled();
  clearGeometry();
  mPipeDiamDefault = 0.15;
  mPipeLineWidth = 0.5;
  mNameTextHeight = 1.8;
  mVertexNumberTextHeight = 1.8;
  mShaftDiamDefault = 1.0;
  mDrawChamberSizeA = 2.0;
  mDrawChamberSizeB = 1.0;
  mDrawShaftDiamDefault = 1.0;
  mChamberSizeA = 2.0;
  mChamberSizeB = 2.0;
  mShaftLineWidth = 0.3;
  mStyleId.setNull();
  mLabelSet.labelRemoveAll();
  setTextStyle(u"Standard");
}

void RvDbNet::resetGeometry() {
  assertWriteEnabled();
  clearGeometry();
}
