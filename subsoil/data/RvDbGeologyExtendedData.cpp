#include "RvDbGeologyExtendedData.h"

#include <memory>

#include "RvDbAlignment.h"
#include "RvDbCrossSection.h"
#include "RvDbGeologyBorehole.h"
#include "RvDbGeologySection.h"
#include "RvDbGeologySite.h"
#include "RvDbProfile.h"
#include "RvDbSampleLine.h"
#include "RvGoExports.h"
#include "RvGoFiling.h"
#include "RvGoObjects.h"
#include "RvGoRegistration.h"
#include "RvStObjectCopies.h"
#include "plan/RvRsAlignmentPlan.h"
#include "RvRsProfilePVI.h"
#include "dbobjptr.h"
#include "rvdbaudit.h"
#include "dbpl.h"

RVST_DEFINE_MEMBERS(RvDbGeologyExtendedData,
                    rvgoClass(u"RvDbStyleEntity", u"RVDBGEOLOGYEXTENDEDDATA", u"Геологические данные", true))

namespace {

constexpr const ACHAR* kRvGoUnknownSampleName = u"?????";

// The sample object opened for read as an entity, closed on leaving.
struct RvGoSampleObject {
  explicit RvGoSampleObject(const AcDbObjectId& id) {
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) entity = nullptr;
  }
  ~RvGoSampleObject() {
    if (entity != nullptr) entity->close();
  }
  RvGoSampleObject(const RvGoSampleObject&) = delete;
  RvGoSampleObject& operator=(const RvGoSampleObject&) = delete;
  AcDbEntity* entity = nullptr;
};

// The temporary plan of a host polyline; null for none.
std::unique_ptr<RvRsAlignmentPlan> rvgoPlanOf(const AcDbPolyline* polyline) {
  if (polyline == nullptr) return nullptr;
  auto plan = std::make_unique<RvRsAlignmentPlan>();
  plan->append(polyline);
  return plan;
}

}  // namespace

RvDbGeologyExtendedData::RvDbGeologyExtendedData() = default;

RvDbGeologyExtendedData::RvDbGeologyExtendedData(const AcDbObjectId& siteId, const AcDbObjectId& sampleObjectId)
    : mSiteId(siteId), mSampleObjectId(sampleObjectId) {
  RvGoSampleObject sample(sampleObjectId);
  mSampleObjectType = sampleObjectTypeOf(sample.entity);
}

RvDbGeologyExtendedData::RvDbGeologyExtendedData(const RvDbGeologyExtendedData& other)
    : RvDbStyleEntity(other),
      RvGoExtendedDataLinks(other),
      mSampleObjectType(other.mSampleObjectType),
      mSiteId(other.mSiteId),
      mBoreholes(other.mBoreholes),
      mSectionId(other.mSectionId),
      mSampleObjectId(other.mSampleObjectId),
      mSurfaceName(other.mSurfaceName),
      mAlignmentProfileId(other.mAlignmentProfileId),
      mNeedRecalculate(other.mNeedRecalculate) {}

RvDbGeologyExtendedData::~RvDbGeologyExtendedData() = default;

RvDbGeologyExtendedData& RvDbGeologyExtendedData::operator=(const RvDbGeologyExtendedData& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvDbStyleEntity::operator=(other);
  mSampleObjectType = other.mSampleObjectType;
  mSiteId = other.mSiteId;
  mBoreholes = other.mBoreholes;
  mSectionId = other.mSectionId;
  mSampleObjectId = other.mSampleObjectId;
  mSurfaceName = other.mSurfaceName;
  mAlignmentProfileId = other.mAlignmentProfileId;
  mNeedRecalculate = other.mNeedRecalculate;
  return *this;
}

Acad::ErrorStatus RvDbGeologyExtendedData::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }

AcRxObject* RvDbGeologyExtendedData::clone() const { return rvstCloneOf(*this); }

CString RvDbGeologyExtendedData::objectTypeName() const { return u"Геологические данные"; }

RvDbGeologyExtendedData::SampleObjectType RvDbGeologyExtendedData::sampleObjectTypeOf(const AcDbObject* object) {
  if (object == nullptr) return kSampleNone;
  const AcRxClass* cls = object->isA();
  // The geology section line is looked up by name: it is registered by this module after this class.
  if (const AcRxClass* line = acrxFindClass(u"RvDbGeologySampleLine"); line != nullptr && cls == line) {
    return kSampleGeologyLine;
  }
  if (cls == RvDbAlignment::desc()) return kSampleAlignment;
  if (cls == RvDbSampleLine::desc()) return kSampleSectionLine;
  return kSampleNone;
}

// The class of the sample object a kind names: the field keeps a geology section line, an alignment or a
// section line, and the kind filed before it says which (null, unchecked, for a kind of none).
namespace {
AcRxClass* geologySampleObjectClassOf(Adesk::Int32 kind) {
  switch (kind) {
    case RvDbGeologyExtendedData::kSampleGeologyLine: return acrxFindClass(u"RvDbGeologySampleLine");
    case RvDbGeologyExtendedData::kSampleAlignment: return RvDbAlignment::desc();
    case RvDbGeologyExtendedData::kSampleSectionLine: return RvDbSampleLine::desc();
    default: return nullptr;
  }
}
}  // namespace

void RvDbGeologyExtendedData::updateReferences() {
  assertWriteEnabled();
  {
    AcDbObjectPointer<RvDbGeologySite> site(mSiteId, AcDb::kForWrite);
    if (site.openStatus() == Acad::eOk && !site->extendedDataObjectIdArray().contains(objectId())) {
      site->extendedDataAppend(objectId());
    }
  }
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, mSampleObjectId, AcDb::kForWrite) != Acad::eOk) {
    mSampleObjectType = kSampleNone;
    return;
  }
  mSampleObjectType = sampleObjectTypeOf(object);
  switch (mSampleObjectType) {
    case kSampleGeologyLine: {
      // The line answers the geology data link of its own module.
      if (auto* links = dynamic_cast<RvGoSampleLineLinks*>(object)) links->setGeologyExtendedDataId(objectId());
      break;
    }
    case kSampleAlignment: static_cast<RvDbAlignment*>(object)->setGeologyExtendedDataId(objectId()); break;
    case kSampleSectionLine: static_cast<RvDbSampleLine*>(object)->setGeologyExtendedDataId(objectId()); break;
    default: break;
  }
  object->close();
}

AcDbObjectId RvDbGeologyExtendedData::geologySiteId() const {
  assertReadEnabled();
  return mSiteId;
}
AcDbObjectId RvDbGeologyExtendedData::sectionId() const {
  assertReadEnabled();
  return mSectionId;
}
void RvDbGeologyExtendedData::setSecionId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mSectionId = id;
}
RvDbGeologyExtendedData::SampleObjectType RvDbGeologyExtendedData::sampleObjectType() const {
  assertReadEnabled();
  return mSampleObjectType;
}
AcDbObjectId RvDbGeologyExtendedData::sampleObjectId() const {
  assertReadEnabled();
  return mSampleObjectId;
}
CString RvDbGeologyExtendedData::surfaceName() const {
  assertReadEnabled();
  return mSurfaceName;
}
void RvDbGeologyExtendedData::setSurfaceName(const CString& name) {
  assertWriteEnabled();
  mSurfaceName = name;
}
AcDbObjectId RvDbGeologyExtendedData::alignmentProfileId() const {
  assertReadEnabled();
  return mAlignmentProfileId;
}
void RvDbGeologyExtendedData::setAlignmentProfileId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mAlignmentProfileId = id;
}
bool RvDbGeologyExtendedData::isNeedRecalculateSection() const {
  assertReadEnabled();
  return mNeedRecalculate;
}
void RvDbGeologyExtendedData::setIsNeedRecalculateSection(bool flag) {
  assertWriteEnabled();
  mNeedRecalculate = flag;
}

AcDbEntity* RvDbGeologyExtendedData::sampleObject() const {
  assertReadEnabled();
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, mSampleObjectId, AcDb::kForRead) != Acad::eOk) return nullptr;
  return entity;
}

int RvDbGeologyExtendedData::boreholeCount() const {
  assertReadEnabled();
  return mBoreholes.length();
}

AcDbObjectId RvDbGeologyExtendedData::boreholeId(int index) const {
  assertReadEnabled();
  if (index < 0 || index >= mBoreholes.length()) return AcDbObjectId::kNull;
  return mBoreholes[index];
}

void RvDbGeologyExtendedData::boreholeSetAt(int index, const AcDbObjectId& id) {
  assertWriteEnabled();
  if (index < 0 || index >= mBoreholes.length()) return;
  mBoreholes[index] = id;
}

void RvDbGeologyExtendedData::boreholeAppend(const AcDbObjectId& id) {
  assertWriteEnabled();
  mBoreholes.append(id);
}
void RvDbGeologyExtendedData::boreholeAppend(const AcDbObjectIdArray& ids) {
  assertWriteEnabled();
  mBoreholes.append(ids);
}

int RvDbGeologyExtendedData::boreholeFind(const AcDbObjectId& id) const {
  assertReadEnabled();
  for (int i = 0; i < mBoreholes.length(); ++i) {
    if (mBoreholes[i] == id) return i;
  }
  return -1;
}

bool RvDbGeologyExtendedData::boreholeContains(const AcDbObjectId& id) const { return boreholeFind(id) >= 0; }

void RvDbGeologyExtendedData::boreholeRemove(const AcDbObjectId& id) { boreholeRemoveAt(boreholeFind(id)); }

void RvDbGeologyExtendedData::boreholeRemoveAt(int index) {
  assertWriteEnabled();
  if (index >= 0 && index < mBoreholes.length()) mBoreholes.removeAt(index);
}

void RvDbGeologyExtendedData::boreholeRemoveAll() {
  assertWriteEnabled();
  mBoreholes.removeAll();
}
AcDbObjectIdArray RvDbGeologyExtendedData::boreholeObjectIdArray() const {
  assertReadEnabled();
  return mBoreholes;
}

AcGePoint2d RvDbGeologyExtendedData::stationOffset(const AcGePoint2d& point) const {
  double station = 0.0, offset = 0.0;
  stationOffset(point, station, offset);
  return AcGePoint2d(station, offset);
}

void RvDbGeologyExtendedData::stationOffset(const AcGePoint2d& point, double& station, double& offset) const {
  assertReadEnabled();
  RvGoSampleObject sample(mSampleObjectId);
  if (sample.entity == nullptr) {
    station = offset = kRvGoNoValue;
    return;
  }
  station = offset = 0.0;
  if (sampleObjectTypeOf(sample.entity) != mSampleObjectType) return;
  switch (mSampleObjectType) {
    case kSampleGeologyLine: {
      auto* links = dynamic_cast<const RvGoSampleLineLinks*>(sample.entity);
      std::unique_ptr<AcDbPolyline> polyline(links != nullptr ? links->planPolyline() : nullptr);
      if (auto plan = rvgoPlanOf(polyline.get())) plan->stationOffset(point, station, offset);
      break;
    }
    case kSampleAlignment:
      static_cast<const RvDbAlignment*>(sample.entity)->plan().stationOffset(point, station, offset);
      break;
    case kSampleSectionLine: {
      const auto* line = static_cast<const RvDbSampleLine*>(sample.entity);
      station = line->pointOffset(point);
      AcGePoint3d nearest;
      if (line->getClosestPointTo(AcGePoint3d(point.x, point.y, 0.0), nearest, false) == Acad::eOk) {
        offset = AcGePoint2d(nearest.x, nearest.y).distanceTo(point);
      }
      break;
    }
    default: break;
  }
}

AcGePoint2d RvDbGeologyExtendedData::pointLocation(const AcGePoint2d& stationAndOffset) const {
  return pointLocation(stationAndOffset.x, stationAndOffset.y);
}

AcGePoint2d RvDbGeologyExtendedData::pointLocation(double station, double offset) const {
  assertReadEnabled();
  RvGoSampleObject sample(mSampleObjectId);
  if (sample.entity == nullptr) return AcGePoint2d(kRvGoNoValue, kRvGoNoValue);
  if (sampleObjectTypeOf(sample.entity) != mSampleObjectType) return AcGePoint2d(0.0, 0.0);
  std::unique_ptr<AcDbPolyline> polyline;
  switch (mSampleObjectType) {
    case kSampleGeologyLine:
      if (auto* links = dynamic_cast<const RvGoSampleLineLinks*>(sample.entity)) polyline.reset(links->planPolyline());
      break;
    case kSampleAlignment:
      return static_cast<const RvDbAlignment*>(sample.entity)->plan().pointLocation(station, offset);
    case kSampleSectionLine: polyline.reset(static_cast<const RvDbSampleLine*>(sample.entity)->polyline()); break;
    default: return AcGePoint2d(0.0, 0.0);
  }
  auto plan = rvgoPlanOf(polyline.get());
  return plan ? plan->pointLocation(station, offset) : AcGePoint2d(0.0, 0.0);
}

bool RvDbGeologyExtendedData::getSectionProfile(AcGePoint2dArray& points) const {
  assertReadEnabled();
  RvGoSampleObject sample(mSampleObjectId);
  if (sample.entity == nullptr) return false;
  switch (sampleObjectTypeOf(sample.entity)) {
    case kSampleGeologyLine: {
      if (mSurfaceName.IsEmpty()) return true;
      RvGoSampleLineProfileFunc profile = rvgoGeologyGetSampleLineProfileBySurfaceFunc();
      return profile != nullptr && profile(mSampleObjectId, mSurfaceName, points) != 0;
    }
    case kSampleAlignment: {
      AcDbObjectPointer<RvDbProfile> profile(mAlignmentProfileId, AcDb::kForRead);
      if (profile.openStatus() != Acad::eOk) return true;
      for (int i = 0; i < profile->pviCount(); ++i) {
        if (const RvRsProfilePVI* pvi = profile->pviAt(i)) points.append(pvi->position());
      }
      return true;
    }
    case kSampleSectionLine: {
      if (mSurfaceName.IsEmpty()) return true;
      const AcDbObjectId sectionId = static_cast<const RvDbSampleLine*>(sample.entity)->sectionAtName(mSurfaceName);
      AcDbObjectPointer<RvDbCrossSection> section(sectionId, AcDb::kForRead);
      if (section.openStatus() == Acad::eOk) {
        AcGePoint2dArray read;
        if (section->polyline(read, false)) points = read;
      }
      return true;
    }
    default: return true;
  }
}

bool RvDbGeologyExtendedData::profileElevation(const AcGePoint2dArray& points, double station, double& elevation) {
  for (int i = 0; i + 1 < points.length(); ++i) {
    const AcGePoint2d& a = points[i];
    const AcGePoint2d& b = points[i + 1];
    const double lo = a.x < b.x ? a.x : b.x;
    const double hi = a.x < b.x ? b.x : a.x;
    if (station < lo || station > hi) continue;
    elevation = b.x == a.x ? a.y : a.y + (b.y - a.y) * (station - a.x) / (b.x - a.x);
    return true;
  }
  if (points.length() == 1 && points[0].x == station) {
    elevation = points[0].y;
    return true;
  }
  return false;
}

double RvDbGeologyExtendedData::elevationAt(double station) const {
  AcGePoint2dArray points;
  double elevation = kRvGoNoValue;
  if (!getSectionProfile(points) || !profileElevation(points, station, elevation)) return kRvGoNoValue;
  return elevation;
}

AcGePoint3d RvDbGeologyExtendedData::boreholePosition(int index, int planOnly) const {
  assertReadEnabled();
  const AcGePoint3d none(kRvGoNoValue, kRvGoNoValue, 0.0);
  if (index < 0 || index >= mBoreholes.length()) return none;
  AcDbObjectPointer<RvDbGeologyBorehole> borehole(mBoreholes[index], AcDb::kForRead);
  if (borehole.openStatus() != Acad::eOk) return none;
  AcGePoint3d p = borehole->position();
  borehole.close();
  AcGePoint2dArray profile;
  if (planOnly != 0 || !getSectionProfile(profile)) return p;
  const double station = stationOffset(AcGePoint2d(p.x, p.y)).x;
  double z = p.z;
  if (profileElevation(profile, station, z)) p.z = z;
  return p;
}

double RvDbGeologyExtendedData::boreholeElevation(int index, int planOnly) const {
  return boreholePosition(index, planOnly).z;
}

double RvDbGeologyExtendedData::boreholeStation(int index) const {
  const AcGePoint3d p = boreholePosition(index, 1);
  if (p.x == kRvGoNoValue) return kRvGoNoValue;
  return stationOffset(AcGePoint2d(p.x, p.y)).x;
}

bool RvDbGeologyExtendedData::sampleObjectViewArray(AcDbObjectIdArray& ids) const {
  assertReadEnabled();
  RvGoSampleObject sample(mSampleObjectId);
  if (sample.entity != nullptr && sampleObjectTypeOf(sample.entity) == mSampleObjectType) {
    switch (mSampleObjectType) {
      case kSampleGeologyLine:
        if (auto* links = dynamic_cast<const RvGoSampleLineLinks*>(sample.entity)) ids = links->viewIds();
        break;
      case kSampleAlignment: static_cast<const RvDbAlignment*>(sample.entity)->viewGetObjectIdArray(ids); break;
      case kSampleSectionLine:
        static_cast<const RvDbSampleLine*>(sample.entity)->viewGetObjectIdArray(ids, false);
        break;
      default: break;
    }
  }
  return !ids.isEmpty();
}

CString RvDbGeologyExtendedData::sampleObjectName() const {
  assertReadEnabled();
  RvGoSampleObject sample(mSampleObjectId);
  if (sample.entity == nullptr || mSampleObjectType == kSampleNone) return kRvGoUnknownSampleName;
  if (auto* styled = RvDbStyleEntity::cast(sample.entity)) return styled->name();
  if (auto* curve = RvDbStyleCurve::cast(sample.entity)) return curve->name();
  return kRvGoUnknownSampleName;
}

CString RvDbGeologyExtendedData::sampleObjectDescription() const {
  assertReadEnabled();
  RvGoSampleObject sample(mSampleObjectId);
  if (sample.entity == nullptr || mSampleObjectType == kSampleNone) return kRvGoUnknownSampleName;
  if (auto* styled = RvDbStyleEntity::cast(sample.entity)) return styled->description();
  if (auto* curve = RvDbStyleCurve::cast(sample.entity)) return curve->description();
  return kRvGoUnknownSampleName;
}

Acad::ErrorStatus RvDbGeologyExtendedData::subErase(Adesk::Boolean erasing) {
  const Acad::ErrorStatus es = RvDbStyleEntity::subErase(erasing);
  if (es != Acad::eOk || isUndoing() || !erasing) return es;
  const bool hasParent = isParentForEraseSet();
  const AcDbObjectId parent = hasParent ? idParenForErase() : AcDbObjectId::kNull;
  if (!hasParent || parent != mSiteId) {
    AcDbObjectPointer<RvDbGeologySite> site(mSiteId, AcDb::kForWrite);
    if (site.openStatus() == Acad::eOk) site->extendedDataRemove(objectId());
  }
  if ((mSampleObjectType == kSampleAlignment || mSampleObjectType == kSampleSectionLine) &&
      (!hasParent || parent != mSampleObjectId)) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, mSampleObjectId, AcDb::kForWrite) == Acad::eOk) {
      if (auto* alignment = RvDbAlignment::cast(object);
          alignment != nullptr && mSampleObjectType == kSampleAlignment) {
        if (alignment->geologyExtendedDataId() == objectId()) alignment->setGeologyExtendedDataId(AcDbObjectId::kNull);
      } else if (auto* line = RvDbSampleLine::cast(object);
                 line != nullptr && mSampleObjectType == kSampleSectionLine) {
        if (line->geologyExtendedDataId() == objectId()) line->setGeologyExtendedDataId(AcDbObjectId::kNull);
      }
      object->close();
    }
  }
  rvgoEraseWithParent(mSectionId, this, true, RvDbGeologySection::desc());
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeologyExtendedData::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbStyleEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeInt32(mSampleObjectType);
  filer->writeHardPointerId(AcDbHardPointerId(mSiteId));
  filer->writeInt32(mBoreholes.length());
  for (const AcDbObjectId& id : mBoreholes) filer->writeHardPointerId(AcDbHardPointerId(id));
  filer->writeHardPointerId(AcDbHardPointerId(mSectionId));
  filer->writeHardPointerId(AcDbHardPointerId(mSampleObjectId));
  filer->writeString(mSurfaceName);
  filer->writeSoftPointerId(AcDbSoftPointerId(mAlignmentProfileId));
  filer->writeBool(mNeedRecalculate);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGeologyExtendedData::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbStyleEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if ((es = rvgofile::readVersion(in, kCurrentVersionNumber, version)) != Acad::eOk) return es;
  Adesk::Int32 kind = mSampleObjectType;
  AcDbObjectId site = mSiteId, section = mSectionId, sample = mSampleObjectId, profile = mAlignmentProfileId;
  AcDbObjectIdArray boreholes = mBoreholes;
  CString surface = mSurfaceName;
  bool recalculate = mNeedRecalculate;
  in.read(kind).read(site, RvDbGeologySite::desc());
  rvgofile::pointerIds(in, boreholes, RvDbGeologyBorehole::desc());
  in.read(section, RvDbGeologySection::desc()).read(sample, geologySampleObjectClassOf(kind)).read(surface);
  in.softId(profile, RvDbProfile::desc()).read(recalculate);
  if (!in.ok()) return in.status();
  // A kind outside the table is damage: a sample object of no known kind, said by the audit.
  if (!rvdbMendInteger(filer, u"the sample object's kind", kind, kSampleNone, kSampleSectionLine, kSampleNone, u"none"))
    return Acad::eDwgObjectImproperlyRead;
  mSampleObjectType = static_cast<SampleObjectType>(kind);
  mSiteId = site;
  mBoreholes = boreholes;
  mSectionId = section;
  mSampleObjectId = sample;
  mSurfaceName = surface;
  mAlignmentProfileId = profile;
  mNeedRecalculate = recalculate;
  return filer->filerStatus();
}
