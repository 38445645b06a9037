// The projections of other objects in a section view: their fields, their list of unique names and the
// records of both.
#include "RvRsSectionViewProjection.h"

#include "RvDbLabelStyle.h"
#include "RvDbSectionView.h"
#include "RvScRecordList.h"

namespace {
// A record of version 1 has neither the object's name nor its layer name.
constexpr Adesk::UInt32 kScProjectionVersionNames = 2;
}  // namespace

RvRsSectionViewProjection::RvRsSectionViewProjection(double offset, double elevation, AcDbObject* owner)
    : RvRsObject(owner) {
  mFields.position.set(offset, elevation);
}

RvRsSectionViewProjection::RvRsSectionViewProjection(const RvRsSectionViewProjection& other) : RvRsObject(nullptr) {
  mFields = other.mFields;
}

RvRsSectionViewProjection::~RvRsSectionViewProjection() = default;

RvRsSectionViewProjection& RvRsSectionViewProjection::operator=(const RvRsSectionViewProjection& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  mFields = other.mFields;
  return *this;
}

CString RvRsSectionViewProjection::name() const {
  assertReadEnabled();
  return mFields.name;
}

bool RvRsSectionViewProjection::setName(const CString& name) {
  assertWriteEnabled();
  if (name.IsEmpty() || mFields.name.CompareNoCase(name) == 0) return false;
  if (RvDbSectionView* view = ownerSectionView(); view != nullptr && view->projectionSet().contains(name)) return false;
  mFields.name = name;
  return true;
}

CString RvRsSectionViewProjection::description() const {
  assertReadEnabled();
  return mFields.description;
}

void RvRsSectionViewProjection::setDescription(const CString& description) {
  assertWriteEnabled();
  mFields.description = description;
}

double RvRsSectionViewProjection::offset() const { return position().x; }

void RvRsSectionViewProjection::setOffset(double offset) {
  assertWriteEnabled();
  mFields.position.x = offset;
}

double RvRsSectionViewProjection::elevation() const { return position().y; }

void RvRsSectionViewProjection::setElevation(double elevation) {
  assertWriteEnabled();
  mFields.position.y = elevation;
}

AcGePoint2d RvRsSectionViewProjection::position() const {
  assertReadEnabled();
  return mFields.position;
}

void RvRsSectionViewProjection::setPosition(const AcGePoint2d& position) {
  assertWriteEnabled();
  mFields.position = position;
}

bool RvRsSectionViewProjection::visibility() const {
  assertReadEnabled();
  return mFields.visibility;
}

void RvRsSectionViewProjection::setVisibility(bool visible) {
  assertWriteEnabled();
  mFields.visibility = visible;
}

AcDbObjectId RvRsSectionViewProjection::labelStyleId() const {
  assertReadEnabled();
  return mFields.labelStyleId;
}

void RvRsSectionViewProjection::setLabelStyleId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mFields.labelStyleId = id;
}

RvSt::ProjectionObjectType RvRsSectionViewProjection::objectType() const {
  assertReadEnabled();
  return static_cast<RvSt::ProjectionObjectType>(mFields.objectType);
}

CString RvRsSectionViewProjection::semanticMaterial() const {
  assertReadEnabled();
  return mFields.semanticMaterial;
}

void RvRsSectionViewProjection::setSemanticMaterial(const CString& material) {
  assertWriteEnabled();
  mFields.semanticMaterial = material;
}

double RvRsSectionViewProjection::semanticDiameter() const {
  assertReadEnabled();
  return mFields.semanticDiameter;
}

void RvRsSectionViewProjection::setSemanticDiameter(double diameter) {
  assertWriteEnabled();
  mFields.semanticDiameter = diameter;
}

int RvRsSectionViewProjection::semanticCount() const {
  assertReadEnabled();
  return mFields.semanticCount;
}

void RvRsSectionViewProjection::setSemanticCount(int count) {
  assertWriteEnabled();
  mFields.semanticCount = count;
}

CString RvRsSectionViewProjection::semanticNote() const {
  assertReadEnabled();
  return mFields.semanticNote;
}

void RvRsSectionViewProjection::setSemanticNote(const CString& note) {
  assertWriteEnabled();
  mFields.semanticNote = note;
}

RvSt::ProjectionElevationType RvRsSectionViewProjection::elevationType() const {
  assertReadEnabled();
  return static_cast<RvSt::ProjectionElevationType>(mFields.elevationType);
}

void RvRsSectionViewProjection::setElevationType(RvSt::ProjectionElevationType type) {
  assertWriteEnabled();
  mFields.elevationType = static_cast<Adesk::Int32>(type);
}

double RvRsSectionViewProjection::elevationDelta() const {
  assertReadEnabled();
  return mFields.elevationDelta;
}

void RvRsSectionViewProjection::setElevationDelta(double delta) {
  assertWriteEnabled();
  mFields.elevationDelta = delta;
}

CString RvRsSectionViewProjection::elevationSurface() const {
  assertReadEnabled();
  return mFields.elevationSurface;
}

void RvRsSectionViewProjection::setElevationSurface(const CString& name) {
  assertWriteEnabled();
  mFields.elevationSurface = name;
}

AcDbObjectId RvRsSectionViewProjection::projectionEntityId() const {
  assertReadEnabled();
  return mFields.entityId;
}

CString RvRsSectionViewProjection::objectName() const {
  assertReadEnabled();
  return mFields.objectName;
}

CString RvRsSectionViewProjection::objectLayerName() const {
  assertReadEnabled();
  return mFields.objectLayerName;
}

bool RvRsSectionViewProjection::isValid() const {
  const AcGePoint2d at = position();
  return at.x != RvSc::kNoValue && at.y != RvSc::kNoValue;
}

RvDbSectionView* RvRsSectionViewProjection::ownerSectionView() const { return RvDbSectionView::cast(ownerDbObject()); }

Acad::ErrorStatus RvRsSectionViewProjection::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber); es != Acad::eOk) return es;
  filer->writeString(mFields.name);
  filer->writeString(mFields.description);
  filer->writeDouble(mFields.position.x);
  filer->writeDouble(mFields.position.y);
  filer->writeBool(mFields.visibility);
  filer->writeHardPointerId(AcDbHardPointerId(mFields.labelStyleId));
  filer->writeInt32(mFields.objectType);
  filer->writeString(mFields.semanticMaterial);
  filer->writeDouble(mFields.semanticDiameter);
  filer->writeInt32(mFields.semanticCount);
  filer->writeString(mFields.semanticNote);
  filer->writeInt32(mFields.elevationType);
  filer->writeDouble(mFields.elevationDelta);
  filer->writeString(mFields.elevationSurface);
  filer->writeSoftPointerId(AcDbSoftPointerId(mFields.entityId));
  filer->writeString(mFields.objectName);
  filer->writeString(mFields.objectLayerName);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsSectionViewProjection::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  if (version != 1 && version != kCurrentVersionNumber) return filer->filerStatus();
  Fields read;
  in.read(read.name).read(read.description).measure(read.position.x).measure(read.position.y);
  in.read(read.visibility).read(read.labelStyleId, RvDbLabelStyle::desc()).read(read.objectType);
  in.read(read.semanticMaterial).measure(read.semanticDiameter).read(read.semanticCount).read(read.semanticNote);
  in.read(read.elevationType).measure(read.elevationDelta).read(read.elevationSurface).softId(read.entityId);
  if (version >= kScProjectionVersionNames) in.read(read.objectName).read(read.objectLayerName);
  if (!in.ok()) return in.status();
  mFields = read;
  return Acad::eOk;
}

// ---- the set ----

RvRsSectionViewProjectionSet::RvRsSectionViewProjectionSet(AcDbObject* owner) : RvRsObject(owner) {}

RvRsSectionViewProjectionSet::RvRsSectionViewProjectionSet(const RvRsSectionViewProjectionSet& other)
    : RvRsObject(nullptr) {
  *this = other;
}

RvRsSectionViewProjectionSet::~RvRsSectionViewProjectionSet() = default;

RvRsSectionViewProjectionSet& RvRsSectionViewProjectionSet::operator=(const RvRsSectionViewProjectionSet& other) {
  if (this == &other) return *this;
  mProjections.clear();
  for (const auto& projection : other.mProjections) append(new RvRsSectionViewProjection(*projection));
  return *this;
}

int RvRsSectionViewProjectionSet::count() const {
  assertReadEnabled();
  return static_cast<int>(mProjections.size());
}

RvRsSectionViewProjection* RvRsSectionViewProjectionSet::at(int index) const {
  assertReadEnabled();
  return rvsclist::at(mProjections, index);
}

bool RvRsSectionViewProjectionSet::contains(const CString& name) const {
  assertReadEnabled();
  return rvsclist::containsName(mProjections, name);
}

CString RvRsSectionViewProjectionSet::nextName(const CString& name) const {
  assertReadEnabled();
  return rvsclist::nextName(mProjections, name);
}

bool RvRsSectionViewProjectionSet::append(RvRsSectionViewProjection* projection) {
  if (projection == nullptr) return false;
  assertWriteEnabled();
  projection->setOwnerDbObject(ownerDbObject());
  // The name is made unique within this set, the one the projection joins (a set being read is not
  // yet its view's).
  if (!projection->mFields.name.IsEmpty()) projection->mFields.name = nextName(projection->mFields.name);
  mProjections.emplace_back(projection);
  return true;
}

bool RvRsSectionViewProjectionSet::removeAt(int index) {
  assertWriteEnabled();
  if (rvsclist::at(mProjections, index) == nullptr) return false;
  mProjections.erase(mProjections.begin() + index);
  return true;
}

void RvRsSectionViewProjectionSet::removeAll() {
  assertWriteEnabled();
  mProjections.clear();
}

RvDbSectionView* RvRsSectionViewProjectionSet::ownerView() const { return RvDbSectionView::cast(ownerDbObject()); }

void RvRsSectionViewProjectionSet::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  rvsclist::giveOwner(mProjections, owner);
}

Acad::ErrorStatus RvRsSectionViewProjectionSet::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber); es != Acad::eOk) return es;
  rvsclist::write(filer, mProjections);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsSectionViewProjectionSet::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  if (version != kCurrentVersionNumber) return filer->filerStatus();
  rvsclist::Records<RvRsSectionViewProjection> read;
  rvsclist::read(in, read, [] { return std::make_unique<RvRsSectionViewProjection>(RvSc::kNoValue, 0.0); });
  if (!in.ok()) return in.status();
  RvRsSectionViewProjectionSet taken(ownerDbObject());
  for (auto& projection : read) taken.append(projection.release());
  mProjections = std::move(taken.mProjections);
  return Acad::eOk;
}
