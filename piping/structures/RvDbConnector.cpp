/*
 * Keeps the networks joined to a vertex, together with an offset and a projection for its outgoing
 * and its incoming segment. A join is spread over five parallel lists (name, vertex id, offset,
 * projection, elevation), so adding, removing, copying and reading joins must treat all five alike
 * for an index to mean one join throughout. getJoinIndex turns a name and id into that index,
 * which holds until a join before it is removed. Filing puts the base vertex record first and then
 * the fields in a fixed order; reading replaces the joins once all the lists are in and agree in
 * length.
 */
#include "RvDbConnector.h"

#include "RvDbNet.h"
#include "RvNtFiling.h"
#include "dbfiler.h"
#include "gedwgio.h"

namespace {
// Networks filed from this version on hold a version in each structure record.
constexpr int kConnectorNetVersionWithVersion = 6;
}  // namespace

RvDbConnector::RvDbConnector(RvDbNet* owner) : RvDbVertex(owner) {}

RvDbConnector::~RvDbConnector() = default;

// The names list stands for the other four, which are kept at the same length.
int RvDbConnector::numJoinNet() const { return static_cast<int>(mJoinedNames.size()); }

void RvDbConnector::clearSegmentValues() { mOffsetOut = mOffsetIn = mProjectionOut = mProjectionIn = 0.0; }

// A 0 from the base class ends the copy, and a vertex that is no connector hands over its base
// data alone.
int RvDbConnector::copyFrom(RvDbVertex* other) {
  const int result = RvDbVertex::copyFrom(other);
  if (result == 0 || !other->isKindOf(kConnector)) return result;
  const auto* source = dynamic_cast<const RvDbConnector*>(other);
  if (source == nullptr) return result;
  mOffsetOut = source->mOffsetOut;
  mOffsetIn = source->mOffsetIn;
  mProjectionOut = source->mProjectionOut;
  mProjectionIn = source->mProjectionIn;
  mJoinedNames.clear();
  mJoinedIds.removeAll();
  mJoinOffsets.removeAll();
  mJoinProjections.removeAll();
  mJoinElevations.removeAll();
  // The joins as the source lists them; a join's elevation is the copy's own to find.
  for (int i = 0; i < source->numJoinNet(); ++i) {
    mJoinedNames.push_back(source->mJoinedNames[static_cast<size_t>(i)]);
    mJoinedIds.append(source->mJoinedIds[i]);
    mJoinOffsets.append(source->mJoinOffsets[i]);
    mJoinProjections.append(source->mJoinProjections[i]);
    // The 0.0 keeps this list as long as the other four.
    mJoinElevations.append(0.0);
  }
  return result;
}

// Segment values and joins are not drawing parameters, so the base class does all the work.
int RvDbConnector::copyDrawingParam(RvDbVertex* other) { return RvDbVertex::copyDrawingParam(other); }

// ---- joins ----

int RvDbConnector::addJoinedNet(const CString& name, int vertexId) {
  if (isVirtualMode()) return 0;
  // There is no test for a join already listed: the same name and id added twice give two entries,
  // and the searches by name find the first.
  mJoinedNames.push_back(name);
  mJoinedIds.append(vertexId);
  mJoinOffsets.append(0.0);
  mJoinProjections.append(0.0);
  mJoinElevations.append(zBottom(1));
  return 1;
}

int RvDbConnector::getJoinedNet(int index, CString& name, int& vertexId) const {
  if (isVirtualMode() || !isJoinIndex(index)) return 0;
  name = mJoinedNames[static_cast<size_t>(index)];
  vertexId = mJoinedIds[index];
  return 1;
}

// Name and id must both match, the name with its case. Without a match index becomes -1, but in
// virtual mode it is left untouched.
int RvDbConnector::getJoinIndex(const CString& name, int vertexId, int& index) const {
  if (isVirtualMode()) return 0;
  index = -1;
  for (int i = 0; i < numJoinNet(); ++i) {
    if (mJoinedNames[static_cast<size_t>(i)].Compare(name) != 0 || mJoinedIds[i] != vertexId) continue;
    index = i;
    return 1;
  }
  return 0;
}

// The index is not tested here, so callers must pass a valid one. Later joins move down by one:
// with joins 0 to 3, removing 1 turns the old 2 and 3 into 1 and 2.
void RvDbConnector::removeJoinAt(int index) {
  mJoinedNames.erase(mJoinedNames.begin() + index);
  mJoinedIds.removeAt(index);
  mJoinOffsets.removeAt(index);
  mJoinProjections.removeAt(index);
  mJoinElevations.removeAt(index);
}

// The vertex id plays no part: the first join of this name goes, and further ones of the same name
// stay.
int RvDbConnector::delJoinedNet(const CString& name) {
  if (isVirtualMode()) return 0;
  for (int i = 0; i < numJoinNet(); ++i) {
    if (mJoinedNames[static_cast<size_t>(i)].Compare(name) != 0) continue;
    removeJoinAt(i);
    return 1;
  }
  return 0;
}

int RvDbConnector::delJoinedNet(int index) {
  if (!isJoinIndex(index)) return 0;
  removeJoinAt(index);
  return 1;
}

int RvDbConnector::setJoinOffset(int index, double offset) {
  if (!isJoinIndex(index)) return 0;
  mJoinOffsets[index] = offset;
  return 1;
}

// An index out of range also gives 0.0, so the value does not tell whether the join exists.
double RvDbConnector::joinOffset(int index) const { return isJoinIndex(index) ? mJoinOffsets[index] : 0.0; }

int RvDbConnector::setJoinProjection(int index, double projection) {
  if (isVirtualMode() || !isJoinIndex(index)) return 0;
  mJoinProjections[index] = projection;
  return 1;
}

double RvDbConnector::joinProjection(int index) const { return isJoinIndex(index) ? mJoinProjections[index] : 0.0; }

int RvDbConnector::setElevationJoinSegment(int index, double elevation) {
  if (!isJoinIndex(index)) return 0;
  mJoinElevations[index] = elevation;
  return 1;
}

double RvDbConnector::elevationJoinSegment(int index) const {
  if (isVirtualMode() || !isJoinIndex(index)) return 0.0;
  return mJoinElevations[index];
}

// The conditional yields the member itself, so the assignment writes to it: a non-zero outgoing
// picks mOffsetOut, 0 picks mOffsetIn.
void RvDbConnector::setOffsetSegment(int outgoing, double offset) { (outgoing ? mOffsetOut : mOffsetIn) = offset; }

double RvDbConnector::offsetSegment(int outgoing) const { return outgoing ? mOffsetOut : mOffsetIn; }

void RvDbConnector::setProjectionSegment(int outgoing, double projection) {
  (outgoing ? mProjectionOut : mProjectionIn) = projection;
}

double RvDbConnector::projectionSegment(int outgoing) const { return outgoing ? mProjectionOut : mProjectionIn; }

// ---- filing ----

Acad::ErrorStatus RvDbConnector::dwgOutFields(AcDbDwgFiler* filer) const {
  if (const Acad::ErrorStatus es = RvDbVertex::dwgOutFields(filer); es != Acad::eOk) return es;
  // dwgInFields reads in this same order, so a change to the fields here needs a new version and a
  // matching change there.
  filer->writeInt16(kConnectorVersion);
  filer->writeDouble(mOffsetOut);
  filer->writeDouble(mOffsetIn);
  filer->writeDouble(mProjectionOut);
  filer->writeDouble(mProjectionIn);
  filer->writeInt32(numJoinNet());
  for (const CString& name : mJoinedNames) filer->writeString(name);
  AcGeDwgIO::outFields(filer, mJoinedIds);
  AcGeDwgIO::outFields(filer, mJoinOffsets);
  AcGeDwgIO::outFields(filer, mJoinProjections);
  AcGeDwgIO::outFields(filer, mJoinElevations);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbConnector::dwgInFields(AcDbDwgFiler* filer) {
  if (const Acad::ErrorStatus es = RvDbVertex::dwgInFields(filer); es != Acad::eOk) return es;
  const RvDbNet* net = ownerNet();
  mConnectorVersion = 0;
  // In a network of version 5, say, the record goes straight on to the offsets, and
  // mConnectorVersion stays 0. Without a network to ask, a version is expected.
  if ((net == nullptr || net->versionRvDbNet() >= kConnectorNetVersionWithVersion) &&
      filer->readInt16(&mConnectorVersion) != Acad::eOk) {
    return rvntfile::failure(filer);
  }
  // A newer layout (no writer writes a negative version) cannot be stepped over: the network record
  // around it could not be read on.
  if (static_cast<Adesk::UInt16>(mConnectorVersion) > kConnectorVersion) return rvntfile::kNewerVersion;
  filer->readMeasure(&mOffsetOut);
  filer->readMeasure(&mOffsetIn);
  filer->readMeasure(&mProjectionOut);
  filer->readMeasure(&mProjectionIn);
  Adesk::Int32 count = 0;
  if (filer->readInt32(&count) != Acad::eOk) return rvntfile::failure(filer);
  if (count < 0) return Acad::eDwgObjectImproperlyRead;
  std::vector<CString> names;
  // The filer's status ends the loop too, so a damaged, huge count stops where the data does.
  for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    CString name;
    rvntfile::readText(filer, name);
    names.push_back(name);
  }
  // Locals hold the lists until they are known to fit together: a record that fails here leaves
  // the present joins as they were, though the segment values above may already be replaced.
  AcGeIntArray ids;
  AcGeDoubleArray offsets, projections, elevations;
  AcGeDwgIO::inFields(filer, ids);
  AcGeDwgIO::inFields(filer, offsets);
  AcGeDwgIO::inFields(filer, projections);
  AcGeDwgIO::inFields(filer, elevations);
  filer->checkValue(rvntfile::allMeasures(offsets) && rvntfile::allMeasures(projections) &&
                    rvntfile::allMeasures(elevations));
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // The five lists go together, one entry per join: lists of other lengths are damage.
  const int n = static_cast<int>(names.size());
  if (ids.length() != n || offsets.length() != n || projections.length() != n || elevations.length() != n)
    return Acad::eDwgObjectImproperlyRead;
  mJoinedNames = std::move(names);
  mJoinedIds = ids;
  mJoinOffsets = offsets;
  mJoinProjections = projections;
  mJoinElevations = elevations;
  return Acad::eOk;
}
