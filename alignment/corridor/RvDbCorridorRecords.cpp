// The records of a corridor result: regions, strings and surfaces with their owner links, copies,
// extents and filing.
#include <algorithm>

#include "RvAgFiling.h"
#include "RvDbCorridor.h"
#include "RvDbCorridorStyleSet.h"
#include "dbfiler.h"
#include "gedwgio.h"

namespace rvagcorridor {

// The box of the points; eInvalidExtents without points.
Acad::ErrorStatus pointExtents(const AcGePoint3dArray& points, AcDbExtents& extents) {
  if (points.isEmpty()) return Acad::eInvalidExtents;
  AcDbExtents box;
  for (int i = 0; i < points.length(); ++i) box.addPoint(points[i]);
  return extents.set(box.minPoint(), box.maxPoint());
}

// Reads the version of a record: a failed read answers the filer's status, a newer one eMakeMeProxy.
Acad::ErrorStatus readVersion(AcDbDwgFiler* filer, Adesk::UInt32 current, Adesk::UInt32& version) {
  if (filer->readUInt32(&version) != Acad::eOk) return rvagfile::failure(filer);
  return version > current ? Acad::eMakeMeProxy : Acad::eOk;
}

Acad::ErrorStatus writeHeader(AcDbDwgFiler* filer, Adesk::UInt32 version, Adesk::Int32 number, const CString& name,
                              const CString& description) {
  if (filer->writeUInt32(version) != Acad::eOk) return filer->filerStatus();
  filer->writeInt32(number);
  filer->writeString(name);
  filer->writeString(description);
  return filer->filerStatus();
}

Acad::ErrorStatus readHeader(AcDbDwgFiler* filer, Adesk::Int32& number, CString& name, CString& description) {
  if (filer->readInt32(&number) != Acad::eOk) return rvagfile::failure(filer);
  RVAG_FILING_TRY(rvagfile::readText(filer, name));
  return rvagfile::readText(filer, description);
}

template <class Records>
Adesk::Int32 containsName(const Records& records, const CString& name) {
  const bool found = std::any_of(records.begin(), records.end(),
                                 [&name](const auto& record) { return record->name().CompareNoCase(name) == 0; });
  return found ? 1 : 0;
}

}  // namespace rvagcorridor

using namespace rvagcorridor;

// ======================= strings =======================

RvRsCorridorPolyline::RvRsCorridorPolyline(AcDbObject* owner) : RvRsObject(owner) {}

RvRsCorridorPolyline::RvRsCorridorPolyline(const RvRsCorridorPolyline& other) : RvRsObject(nullptr) {
  copyValues(other);
}

RvRsCorridorPolyline::~RvRsCorridorPolyline() = default;

RvRsCorridorPolyline& RvRsCorridorPolyline::operator=(const RvRsCorridorPolyline& other) {
  assertWriteEnabled();
  if (&other != this) copyValues(other);
  return *this;
}

void RvRsCorridorPolyline::copyValues(const RvRsCorridorPolyline& other) {
  mNumber = other.mNumber;
  mName = other.mName;
  mDescription = other.mDescription;
  mPolyline = other.mPolyline;
  mSegments = copySegments(other.mSegments);
}

RvRsCorridorPolyline::Segments RvRsCorridorPolyline::copySegments(const Segments& from) {
  Segments copies;
  for (const auto& segment : from) copies.push_back(std::make_unique<AcGePolyline3d>(*segment));
  return copies;
}

Adesk::Int32 RvRsCorridorPolyline::number() const {
  assertReadEnabled();
  return mNumber;
}
void RvRsCorridorPolyline::setNumber(Adesk::Int32 number) {
  assertWriteEnabled();
  mNumber = number;
}
CString RvRsCorridorPolyline::name() const {
  assertReadEnabled();
  return mName;
}
void RvRsCorridorPolyline::setName(const CString& name) {
  assertWriteEnabled();
  mName = name;
}
CString RvRsCorridorPolyline::description() const {
  assertReadEnabled();
  return mDescription;
}
void RvRsCorridorPolyline::setDescription(const CString& description) {
  assertWriteEnabled();
  mDescription = description;
}
void RvRsCorridorPolyline::getPolyline(AcGePoint3dArray& points) const {
  assertReadEnabled();
  points = mPolyline;
}
void RvRsCorridorPolyline::setPolyline(const AcGePoint3dArray& points) {
  assertWriteEnabled();
  mPolyline = points;
}
Adesk::Int32 RvRsCorridorPolyline::segmentCount() const {
  assertReadEnabled();
  return Adesk::Int32(mSegments.size());
}
void RvRsCorridorPolyline::getSegments(AcArray<AcGePolyline3d*>& segments) const {
  assertReadEnabled();
  segments.setLogicalLength(int(mSegments.size()));
  for (size_t i = 0; i < mSegments.size(); ++i) segments[int(i)] = new AcGePolyline3d(*mSegments[i]);
}
void RvRsCorridorPolyline::setSegments(const AcArray<AcGePolyline3d*>& segments) {
  assertWriteEnabled();
  Segments copies;
  for (int i = 0; i < segments.length(); ++i) {
    copies.push_back(segments[i] != nullptr ? std::make_unique<AcGePolyline3d>(*segments[i])
                                            : std::make_unique<AcGePolyline3d>());
  }
  mSegments = std::move(copies);
}

RvDbCorridor* RvRsCorridorPolyline::ownerCorridor() const { return RvDbCorridor::cast(ownerDbObject()); }

Acad::ErrorStatus RvRsCorridorPolyline::getGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  return pointExtents(mPolyline, extents);
}

Acad::ErrorStatus RvRsCorridorPolyline::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  RVAG_FILING_TRY(writeHeader(filer, kCurrentVersionNumber, mNumber, mName, mDescription));
  RVAG_FILING_TRY(AcGeDwgIO::outFields(filer, mPolyline));
  RVAG_FILING_TRY(filer->writeInt32(Adesk::Int32(mSegments.size())));
  for (const auto& segment : mSegments) RVAG_FILING_TRY(AcGeDwgIO::outFields(filer, *segment));
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsCorridorPolyline::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Adesk::UInt32 version = 0;
  RVAG_FILING_TRY(readVersion(filer, kCurrentVersionNumber, version));
  RvRsCorridorPolyline read;
  RVAG_FILING_TRY(readHeader(filer, read.mNumber, read.mName, read.mDescription));
  RVAG_FILING_TRY(rvagfile::checked(filer, AcGeDwgIO::inFields(filer, read.mPolyline)));
  Adesk::Int32 count = 0;
  RVAG_FILING_TRY(rvagfile::readCount(filer, count));
  for (Adesk::Int32 i = 0; i < count; ++i) {
    auto segment = std::make_unique<AcGePolyline3d>();
    RVAG_FILING_TRY(rvagfile::checked(filer, AcGeDwgIO::inFields(filer, *segment)));
    read.mSegments.push_back(std::move(segment));
  }
  RVAG_FILING_TRY(filer->filerStatus());
  mNumber = read.mNumber;
  mName = read.mName;
  mDescription = read.mDescription;
  mPolyline = std::move(read.mPolyline);
  mSegments = std::move(read.mSegments);
  return Acad::eOk;
}

// ======================= surfaces =======================

RvRsCorridorSurface::RvRsCorridorSurface(AcDbObject* owner) : RvRsObject(owner) {}

RvRsCorridorSurface::RvRsCorridorSurface(const RvRsCorridorSurface& other) : RvRsObject(nullptr) { copyValues(other); }

RvRsCorridorSurface::~RvRsCorridorSurface() = default;

RvRsCorridorSurface& RvRsCorridorSurface::operator=(const RvRsCorridorSurface& other) {
  assertWriteEnabled();
  if (&other != this) copyValues(other);
  return *this;
}

void RvRsCorridorSurface::copyValues(const RvRsCorridorSurface& other) {
  mNumber = other.mNumber;
  mName = other.mName;
  mDescription = other.mDescription;
  mCoordinate = other.mCoordinate;
  mFaceIndex1 = other.mFaceIndex1;
  mFaceIndex2 = other.mFaceIndex2;
  mFaceIndex3 = other.mFaceIndex3;
  mDrawSlope = other.mDrawSlope;
  mStartBoundary = other.mStartBoundary;
  mEndBoundary = other.mEndBoundary;
}

Adesk::Int32 RvRsCorridorSurface::number() const {
  assertReadEnabled();
  return mNumber;
}
void RvRsCorridorSurface::setNumber(Adesk::Int32 number) {
  assertWriteEnabled();
  mNumber = number;
}
CString RvRsCorridorSurface::name() const {
  assertReadEnabled();
  return mName;
}
void RvRsCorridorSurface::setName(const CString& name) {
  assertWriteEnabled();
  mName = name;
}
CString RvRsCorridorSurface::description() const {
  assertReadEnabled();
  return mDescription;
}
void RvRsCorridorSurface::setDescription(const CString& description) {
  assertWriteEnabled();
  mDescription = description;
}
void RvRsCorridorSurface::getCoordinate(AcGePoint3dArray& vertices) const {
  assertReadEnabled();
  vertices = mCoordinate;
}
void RvRsCorridorSurface::setCoordinate(const AcGePoint3dArray& vertices) {
  assertWriteEnabled();
  mCoordinate = vertices;
}
void RvRsCorridorSurface::getFaceIndex(AcGeIntArray& first, AcGeIntArray& second, AcGeIntArray& third) const {
  assertReadEnabled();
  first = mFaceIndex1;
  second = mFaceIndex2;
  third = mFaceIndex3;
}
void RvRsCorridorSurface::setFaceIndex(const AcGeIntArray& first, const AcGeIntArray& second,
                                       const AcGeIntArray& third) {
  assertWriteEnabled();
  mFaceIndex1 = first;
  mFaceIndex2 = second;
  mFaceIndex3 = third;
}
bool RvRsCorridorSurface::drawSlope() const {
  assertReadEnabled();
  return mDrawSlope;
}
void RvRsCorridorSurface::setDrawSlope(bool drawSlope) {
  assertWriteEnabled();
  mDrawSlope = drawSlope;
}
AcGePolyline3d RvRsCorridorSurface::startBoundary() const {
  assertReadEnabled();
  return mStartBoundary;
}
void RvRsCorridorSurface::setStartBoundary(const AcGePolyline3d& boundary) {
  assertWriteEnabled();
  mStartBoundary = boundary;
}
AcGePolyline3d RvRsCorridorSurface::endBoundary() const {
  assertReadEnabled();
  return mEndBoundary;
}
void RvRsCorridorSurface::setEndBoundary(const AcGePolyline3d& boundary) {
  assertWriteEnabled();
  mEndBoundary = boundary;
}

RvDbCorridor* RvRsCorridorSurface::ownerCorridor() const { return RvDbCorridor::cast(ownerDbObject()); }

Acad::ErrorStatus RvRsCorridorSurface::getGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  return pointExtents(mCoordinate, extents);
}

Acad::ErrorStatus RvRsCorridorSurface::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  RVAG_FILING_TRY(writeHeader(filer, kCurrentVersionNumber, mNumber, mName, mDescription));
  RVAG_FILING_TRY(AcGeDwgIO::outFields(filer, mCoordinate));
  for (const AcGeIntArray* indices : {&mFaceIndex1, &mFaceIndex2, &mFaceIndex3})
    RVAG_FILING_TRY(AcGeDwgIO::outFields(filer, *indices));
  RVAG_FILING_TRY(filer->writeBool(mDrawSlope));
  RVAG_FILING_TRY(AcGeDwgIO::outFields(filer, mStartBoundary));
  RVAG_FILING_TRY(AcGeDwgIO::outFields(filer, mEndBoundary));
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsCorridorSurface::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Adesk::UInt32 version = 0;
  RVAG_FILING_TRY(readVersion(filer, kCurrentVersionNumber, version));
  // The first release filed nothing after the version.
  if (version < kCurrentVersionNumber) return filer->filerStatus();
  RvRsCorridorSurface read;
  RVAG_FILING_TRY(readHeader(filer, read.mNumber, read.mName, read.mDescription));
  RVAG_FILING_TRY(rvagfile::checked(filer, AcGeDwgIO::inFields(filer, read.mCoordinate)));
  for (AcGeIntArray* indices : {&read.mFaceIndex1, &read.mFaceIndex2, &read.mFaceIndex3})
    RVAG_FILING_TRY(rvagfile::checked(filer, AcGeDwgIO::inFields(filer, *indices)));
  // Each face names three of the surface's points: three lists of one length, each index one of the
  // points. Any other is a damaged record, refused whole (the drawing's audit says so), never a face
  // left out of the picture unsaid.
  const int points = read.mCoordinate.length();
  const int faces = read.mFaceIndex1.length();
  if (read.mFaceIndex2.length() != faces || read.mFaceIndex3.length() != faces) return Acad::eDwgObjectImproperlyRead;
  for (const AcGeIntArray* indices : {&read.mFaceIndex1, &read.mFaceIndex2, &read.mFaceIndex3}) {
    for (int i = 0; i < faces; ++i) {
      if ((*indices)[i] < 0 || (*indices)[i] >= points) return Acad::eDwgObjectImproperlyRead;
    }
  }
  RVAG_FILING_TRY(rvagfile::readFlag(filer, read.mDrawSlope));
  RVAG_FILING_TRY(rvagfile::checked(filer, AcGeDwgIO::inFields(filer, read.mStartBoundary)));
  RVAG_FILING_TRY(rvagfile::checked(filer, AcGeDwgIO::inFields(filer, read.mEndBoundary)));
  RVAG_FILING_TRY(filer->filerStatus());
  copyValues(read);
  return Acad::eOk;
}

// ======================= regions =======================

RvRsCorridorRegion::RvRsCorridorRegion(AcDbObject* owner)
    : RvRsObject(owner),
      mAlignPlan(std::make_unique<RvRsAlignmentPlan>()),
      mStyleSet(std::make_unique<RvDbCorridorStyleSet>()) {
  mStyleSet->setOwnerDbObject(owner);
}

RvRsCorridorRegion::RvRsCorridorRegion(const RvRsCorridorRegion& other) : RvRsCorridorRegion(nullptr) { *this = other; }

RvRsCorridorRegion::~RvRsCorridorRegion() = default;

RvRsCorridorRegion& RvRsCorridorRegion::operator=(const RvRsCorridorRegion& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  mNumber = other.mNumber;
  mName = other.mName;
  mDescription = other.mDescription;
  mVisibility = other.mVisibility;
  mPolylines.clear();
  for (const auto& polyline : other.mPolylines) {
    mPolylines.push_back(std::make_unique<RvRsCorridorPolyline>(*polyline));
    adopt(*mPolylines.back());
  }
  mSurfaces.clear();
  for (const auto& surface : other.mSurfaces) {
    mSurfaces.push_back(std::make_unique<RvRsCorridorSurface>(*surface));
    adopt(*mSurfaces.back());
  }
  *mAlignPlan = *other.mAlignPlan;
  mAlignPlan->setOwnerDbObject(ownerDbObject());
  *mStyleSet = *other.mStyleSet;
  return *this;
}

template <class Record>
void RvRsCorridorRegion::adopt(Record& record) {
  record.setOwnerDbObject(ownerDbObject());
  record.mOwnerRegion = this;
}

Adesk::Int32 RvRsCorridorRegion::number() const {
  assertReadEnabled();
  return mNumber;
}
void RvRsCorridorRegion::setNumber(Adesk::Int32 number) {
  assertWriteEnabled();
  mNumber = number;
}
CString RvRsCorridorRegion::name() const {
  assertReadEnabled();
  return mName;
}
void RvRsCorridorRegion::setName(const CString& name) {
  if (mName == name) return;
  assertWriteEnabled();
  mName = name;
}
CString RvRsCorridorRegion::description() const {
  assertReadEnabled();
  return mDescription;
}
void RvRsCorridorRegion::setDescription(const CString& description) {
  assertWriteEnabled();
  mDescription = description;
}
bool RvRsCorridorRegion::visibility() const {
  assertReadEnabled();
  return mVisibility;
}
void RvRsCorridorRegion::setVisibility(bool visible) {
  assertWriteEnabled();
  mVisibility = visible;
}

// ---- strings ----

Adesk::Int32 RvRsCorridorRegion::polylineCount() const {
  assertReadEnabled();
  return Adesk::Int32(mPolylines.size());
}
Adesk::Int32 RvRsCorridorRegion::polylineAppend(RvRsCorridorPolyline* polyline) {
  assertWriteEnabled();
  adopt(*polyline);
  mPolylines.emplace_back(polyline);
  return Adesk::Int32(mPolylines.size()) - 1;
}
RvRsCorridorPolyline* RvRsCorridorRegion::polylineAt(Adesk::Int32 index) const {
  assertReadEnabled();
  return mPolylines[size_t(index)].get();
}
void RvRsCorridorRegion::polylineRemoveAt(Adesk::Int32 index) {
  assertWriteEnabled();
  if (index < 0 || size_t(index) >= mPolylines.size()) return;
  mPolylines.erase(mPolylines.begin() + index);
}
void RvRsCorridorRegion::polylineRemoveAll() { mPolylines.clear(); }
Adesk::Int32 RvRsCorridorRegion::polylineContains(const CString& name) const { return containsName(mPolylines, name); }

// ---- surfaces ----

Adesk::Int32 RvRsCorridorRegion::surfaceCount() const {
  assertReadEnabled();
  return Adesk::Int32(mSurfaces.size());
}
Adesk::Int32 RvRsCorridorRegion::surfaceAppend(RvRsCorridorSurface* surface) {
  assertWriteEnabled();
  adopt(*surface);
  mSurfaces.emplace_back(surface);
  return Adesk::Int32(mSurfaces.size()) - 1;
}
RvRsCorridorSurface* RvRsCorridorRegion::surfaceAt(Adesk::Int32 index) const {
  assertReadEnabled();
  return mSurfaces[size_t(index)].get();
}
void RvRsCorridorRegion::surfaceRemoveAt(Adesk::Int32 index) {
  assertWriteEnabled();
  if (index < 0 || size_t(index) >= mSurfaces.size()) return;
  mSurfaces.erase(mSurfaces.begin() + index);
}
void RvRsCorridorRegion::surfaceRemoveAll() { mSurfaces.clear(); }
Adesk::Int32 RvRsCorridorRegion::surfaceContains(const CString& name) const { return containsName(mSurfaces, name); }

RvRsAlignmentPlan& RvRsCorridorRegion::alignPlan() const {
  assertReadEnabled();
  return *mAlignPlan;
}
RvDbCorridorStyleSet& RvRsCorridorRegion::styleSet() const {
  assertReadEnabled();
  return *mStyleSet;
}
RvDbCorridor* RvRsCorridorRegion::ownerCorridor() const { return RvDbCorridor::cast(ownerDbObject()); }

void RvRsCorridorRegion::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  for (const auto& polyline : mPolylines) polyline->setOwnerDbObject(owner);
  for (const auto& surface : mSurfaces) surface->setOwnerDbObject(owner);
  mAlignPlan->setOwnerDbObject(owner);
  mStyleSet->setOwnerDbObject(owner);
}

Acad::ErrorStatus RvRsCorridorRegion::getGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  AcDbExtents all;
  for (const auto& polyline : mPolylines) {
    AcDbExtents one;
    if (polyline->getGeomExtents(one) == Acad::eOk) all.addExt(one);
  }
  for (const auto& surface : mSurfaces) {
    AcDbExtents one;
    if (surface->getGeomExtents(one) == Acad::eOk) all.addExt(one);
  }
  return extents.set(all.minPoint(), all.maxPoint());
}

// ---- filing ----

Acad::ErrorStatus RvRsCorridorRegion::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  RVAG_FILING_TRY(filer->writeInt32(mNumber));
  RVAG_FILING_TRY(filer->writeString(mName));
  RVAG_FILING_TRY(filer->writeString(mDescription));
  RVAG_FILING_TRY(filer->writeBool(mVisibility));
  RVAG_FILING_TRY(filer->writeInt32(Adesk::Int32(mPolylines.size())));
  for (const auto& polyline : mPolylines) RVAG_FILING_TRY(polyline->dwgOutFields(filer));
  RVAG_FILING_TRY(filer->writeInt32(Adesk::Int32(mSurfaces.size())));
  for (const auto& surface : mSurfaces) RVAG_FILING_TRY(surface->dwgOutFields(filer));
  RVAG_FILING_TRY(mAlignPlan->dwgOutFields(filer));
  RVAG_FILING_TRY(mStyleSet->dwgOutFields(filer));
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsCorridorRegion::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Adesk::UInt32 version = 0;
  RVAG_FILING_TRY(readVersion(filer, kCurrentVersionNumber, version));
  Polylines polylines;
  Surfaces surfaces;
  auto plan = std::make_unique<RvRsAlignmentPlan>(ownerDbObject());
  if (version == kCurrentVersionNumber) {
    // The style set is read into a copy of the region's own, so that a refused record leaves it alone.
    RvRsCorridorRegion read(ownerDbObject());
    RVAG_FILING_TRY(read.readBody(filer, polylines, surfaces, *plan, *read.mStyleSet));
    RVAG_FILING_TRY(filer->filerStatus());
    mNumber = read.mNumber;
    mName = read.mName;
    mDescription = read.mDescription;
    mVisibility = read.mVisibility;
    mStyleSet = std::move(read.mStyleSet);
  }
  // An earlier release filed nothing after the version: the lists and the plan are emptied.
  mPolylines = std::move(polylines);
  mSurfaces = std::move(surfaces);
  mAlignPlan = std::move(plan);
  for (const auto& polyline : mPolylines) adopt(*polyline);
  for (const auto& surface : mSurfaces) adopt(*surface);
  return filer->filerStatus();
}

// The fields after the version into this region's values and the given lists, plan and set.
Acad::ErrorStatus RvRsCorridorRegion::readBody(AcDbDwgFiler* filer, Polylines& polylines, Surfaces& surfaces,
                                               RvRsAlignmentPlan& plan, RvDbCorridorStyleSet& set) {
  RVAG_FILING_TRY(readHeader(filer, mNumber, mName, mDescription));
  RVAG_FILING_TRY(rvagfile::readFlag(filer, mVisibility));
  Adesk::Int32 count = 0;
  RVAG_FILING_TRY(rvagfile::readCount(filer, count));
  for (Adesk::Int32 i = 0; i < count; ++i) {
    auto polyline = std::make_unique<RvRsCorridorPolyline>(ownerDbObject());
    RVAG_FILING_TRY(polyline->dwgInFields(filer));
    polylines.push_back(std::move(polyline));
  }
  RVAG_FILING_TRY(rvagfile::readCount(filer, count));
  for (Adesk::Int32 i = 0; i < count; ++i) {
    auto surface = std::make_unique<RvRsCorridorSurface>(ownerDbObject());
    RVAG_FILING_TRY(surface->dwgInFields(filer));
    surfaces.push_back(std::move(surface));
  }
  RVAG_FILING_TRY(plan.dwgInFields(filer));
  return set.dwgInFields(filer);
}
