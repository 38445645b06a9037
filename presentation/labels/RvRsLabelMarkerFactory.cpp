#include "RvRsLabelMarkerFactory.h"

#include <vector>

#include "RvFilingChecks.h"

namespace {
constexpr size_t kReadTableExtra = 1000;
constexpr double kReadTableFactor = 1.2;

// value + 1, the largest number followed by the smallest.
Adesk::Int32 markerAfter(Adesk::Int32 value) {
  return static_cast<Adesk::Int32>(static_cast<std::uint32_t>(value) + 1u);
}
}  // namespace

RvRsLabelMarkerFactory::RvRsLabelMarkerFactory(AcDbObject* owner) : RvRsObject(owner) {
  mMarkers.rehash(kNewTableBuckets);
}

RvRsLabelMarkerFactory::RvRsLabelMarkerFactory(const RvRsLabelMarkerFactory& other) : RvRsObject(nullptr) {
  RvRsObject::operator=(other);
}

RvRsLabelMarkerFactory::~RvRsLabelMarkerFactory() = default;

RvRsLabelMarkerFactory& RvRsLabelMarkerFactory::operator=(const RvRsLabelMarkerFactory& other) {
  RvRsObject::operator=(other);
  return *this;
}

Adesk::Int32 RvRsLabelMarkerFactory::nextMarker() {
  const Adesk::Int32 marker = mNextMarker;
  mNextMarker = markerAfter(mNextMarker);
  return marker;
}

void RvRsLabelMarkerFactory::append(const RvStLabelMarkerData& data) {
  if (mNextMarker <= data.marker) mNextMarker = markerAfter(data.marker);
  mMarkers[data.marker] = data;
}

bool RvRsLabelMarkerFactory::contains(Adesk::Int32 marker) const { return mMarkers.count(marker) != 0; }

bool RvRsLabelMarkerFactory::find(Adesk::Int32 marker, RvStLabelMarkerData& data) const {
  const auto it = mMarkers.find(marker);
  if (it == mMarkers.end()) return false;
  data = it->second;
  return true;
}

RvStLabelMarkerData& RvRsLabelMarkerFactory::operator[](Adesk::Int32 marker) { return mMarkers[marker]; }

void RvRsLabelMarkerFactory::removeAll() {
  mMarkers.clear();
  mNextMarker = kFirstMarker;
}

Acad::ErrorStatus RvRsLabelMarkerFactory::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  filer->writeInt32(mNextMarker);
  filer->writeInt32(static_cast<Adesk::Int32>(mMarkers.size()));
  for (const auto& entry : mMarkers) {
    const RvStLabelMarkerData& data = entry.second;
    filer->writeInt32(data.marker);
    filer->writeInt32(data.data1);
    filer->writeInt32(data.data2);
    filer->writeInt32(data.data3);
    filer->writeDouble(data.value);
  }
  return filer->filerStatus();
}

// The records are read aside first: the table is sized for the stored count only once the stream has
// shown that it holds that many records, and a negative count is refused.
Acad::ErrorStatus RvRsLabelMarkerFactory::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version == 0) {
    mMarkers.clear();
    return filer->filerStatus();
  }
  Adesk::Int32 next = 0;
  if (filer->readInt32(&next) != Acad::eOk) return rvfile::readFailure(filer);
  Adesk::Int32 count = 0;
  const Acad::ErrorStatus es = rvfile::readCount(filer, count);
  if (es != Acad::eOk) return es;
  std::vector<RvStLabelMarkerData> records;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    RvStLabelMarkerData d;
    if (filer->readInt32(&d.marker) != Acad::eOk || filer->readInt32(&d.data1) != Acad::eOk ||
        filer->readInt32(&d.data2) != Acad::eOk || filer->readInt32(&d.data3) != Acad::eOk ||
        filer->readDouble(&d.value) != Acad::eOk)
      return rvfile::readFailure(filer);
    records.push_back(d);
  }
  std::unordered_map<Adesk::Int32, RvStLabelMarkerData> markers;
  markers.rehash(static_cast<size_t>(static_cast<double>(records.size() + kReadTableExtra) * kReadTableFactor));
  for (const RvStLabelMarkerData& d : records) markers[d.marker] = d;
  mMarkers = std::move(markers);
  mNextMarker = next;
  return filer->filerStatus();
}
