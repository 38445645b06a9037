// The projections of other objects in a section view: their fields, their list of unique names and the
// records of both.
#include "RvRsSectionViewProjection.h"

#include "RvDb3dPolyline.h"
#include "RvDbArc.h"
#include "RvDbLabelStyle.h"
#include "RvDbLine.h"
#include "RvDbNet.h"
#include "RvDbPoint.h"
#include "RvDbSampleLine.h"
#include "RvDbSectionView.h"
#include "RvDbSpiral.h"
#include "RvRsLabel.h"
#include "RvScLabelData.h"
#include "RvScProjectionRules.h"
#include "RvScRecordLabels.h"
#include "RvScRecordList.h"
#include "RvStLayoutBinding.h"
#include "acgi.h"
#include "afxdisp.h"
#include "dbents.h"
#include "dbminsert.h"
#include "dbobjptr.h"
#include "dbpl.h"
#include "dbspline.h"
#include "geblok2d.h"
#include "rvstTree.h"

namespace {
// A record of version 1 has neither the object's name nor its layer name.
constexpr Adesk::UInt32 kScProjectionVersionNames = 2;

// The two names of each kind: the display name and the one labels show.
struct ScProjectionKindName {
  const ACHAR* display;
  const ACHAR* label;
};
// The row index is the integer stored as the object type, so a row's place carries its meaning.
// Inserting a row in the middle would give wrong names to records already saved; a new kind goes
// at the end, together with its enumerator.
constexpr ScProjectionKindName kScProjectionKindNames[] = {{u"Проекция", u"Пользовательский"},
                                                           {u"Точка платформы", u"Точка платформы"},
                                                           {u"Блок платформы", u"Блок платформы"},
                                                           {u"2D полилиния", u"2Д полилиния"},
                                                           {u"3D полилиния", u"3Д полилиня"},
                                                           {u"Сплайн", u"Сплайн"},
                                                           {u"Геоточка", u"Геоточка"},
                                                           {u"Геолиния", u"Геолиния"},
                                                           {u"Линия платформы", u"Линия платформы"},
                                                           {u"Линия", u"Линия"},
                                                           {u"Дуга платформы", u"Дуга платформы"},
                                                           {u"Дуга", u"Дуга"},
                                                           {u"Клотоида", u"Клотоида"},
                                                           {u"Сеть", u"Инженерная сеть"}};

// The object type comes back from a drawing as a plain integer and is cast without a check, so the
// range is tested here. With 14 rows, kind 13 gives the network row, while 14 or -1 falls back to
// row 0, the generic projection.
const ScProjectionKindName& scKindName(int kind) {
  constexpr int known = static_cast<int>(sizeof kScProjectionKindNames / sizeof kScProjectionKindNames[0]);
  return kScProjectionKindNames[kind >= 0 && kind < known ? kind : 0];
}

// The kind of an entity by its class, the classes tried in order.
int scProjectionKind(const AcDbEntity* entity) {
  // The tests down to the geo point compare the exact class; those after it also accept derived
  // classes. An entity derived from AcDbPoint therefore does not count as a platform point and
  // goes on to the later tests. Replacing one form of test with the other changes which kind
  // custom entities get.
  const AcRxClass* exact = entity->isA();
  if (exact == AcDbPoint::desc()) return RvSt::kProjectionPlatformPoint;
  if (exact == AcDbMInsertBlock::desc() || exact == AcDbBlockReference::desc()) return RvSt::kProjectionPlatformBlock;
  if (exact == AcDbPolyline::desc()) return RvSt::kProjectionPolyline2d;
  if (exact == AcDb3dPolyline::desc()) return RvSt::kProjectionPolyline3d;
  if (exact == AcDbSpline::desc()) return RvSt::kProjectionSpline;
  if (exact == RvDbPoint::desc()) return RvSt::kProjectionGeoPoint;
  if (entity->isKindOf(RvDb3dPolyline::desc())) return RvSt::kProjectionGeoLine;
  if (entity->isKindOf(AcDbLine::desc())) return RvSt::kProjectionPlatformLine;
  if (entity->isKindOf(RvDbLine::desc())) return RvSt::kProjectionLine;
  // A full circle shares the kind of the platform arc, since AcDbCircle and AcDbArc are sibling
  // classes and neither test covers the other.
  if (entity->isKindOf(AcDbArc::desc()) || entity->isKindOf(AcDbCircle::desc())) return RvSt::kProjectionPlatformArc;
  if (entity->isKindOf(RvDbArc::desc())) return RvSt::kProjectionArc;
  if (entity->isKindOf(RvDbSpiral::desc())) return RvSt::kProjectionClothoid;
  if (entity->isKindOf(RvDbNet::desc())) return RvSt::kProjectionNet;
  return RvSt::kProjectionGeneric;
}

}  // namespace

// The position holds the offset along the section in x and the elevation in y; the rest of the
// class relies on this pairing.
RvRsSectionViewProjection::RvRsSectionViewProjection(double offset, double elevation, AcDbObject* owner)
    : RvScPlacedRecord(owner) {
  mFields.position.set(offset, elevation);
}

RvRsSectionViewProjection::~RvRsSectionViewProjection() = default;

// The name is checked against the set of the view that owns this record. A projection without a
// section view as owner has no set to compare with, and null is passed instead; append then
// settles the name when the projection joins a set.
bool RvRsSectionViewProjection::setName(const CString& name) {
  const RvDbSectionView* view = ownerSectionView();
  return storeUniqueName(name, view != nullptr ? &view->projectionSet() : nullptr);
}

RvSt::ProjectionObjectType RvRsSectionViewProjection::objectType() const {
  return static_cast<RvSt::ProjectionObjectType>(read().objectType);
}

CString RvRsSectionViewProjection::semanticMaterial() const { return read().semanticMaterial; }

void RvRsSectionViewProjection::setSemanticMaterial(const CString& material) { write().semanticMaterial = material; }

double RvRsSectionViewProjection::semanticDiameter() const { return read().semanticDiameter; }

void RvRsSectionViewProjection::setSemanticDiameter(double diameter) { write().semanticDiameter = diameter; }

int RvRsSectionViewProjection::semanticCount() const { return read().semanticCount; }

void RvRsSectionViewProjection::setSemanticCount(int count) { write().semanticCount = count; }

CString RvRsSectionViewProjection::semanticNote() const { return read().semanticNote; }

void RvRsSectionViewProjection::setSemanticNote(const CString& note) { write().semanticNote = note; }

RvSt::ProjectionElevationType RvRsSectionViewProjection::elevationType() const {
  return static_cast<RvSt::ProjectionElevationType>(read().elevationType);
}

void RvRsSectionViewProjection::setElevationType(RvSt::ProjectionElevationType type) {
  write().elevationType = static_cast<Adesk::Int32>(type);
}

double RvRsSectionViewProjection::elevationDelta() const { return read().elevationDelta; }

void RvRsSectionViewProjection::setElevationDelta(double delta) { write().elevationDelta = delta; }

CString RvRsSectionViewProjection::elevationSurface() const { return read().elevationSurface; }

void RvRsSectionViewProjection::setElevationSurface(const CString& name) { write().elevationSurface = name; }

AcDbObjectId RvRsSectionViewProjection::projectionEntityId() const { return read().entityId; }

CString RvRsSectionViewProjection::objectName() const { return read().objectName; }

CString RvRsSectionViewProjection::objectLayerName() const { return read().objectLayerName; }

// Reads the kind, name and layer of the entity afresh. The descriptive fields are reset first, so
// an entity that cannot be opened, an erased one for instance, leaves a generic projection with
// empty names and the earlier entityId. updateProjection passes mFields.entityId itself as the
// argument, so id may refer to that very field: clearing entityId among the resets would also wipe
// the id about to be opened.
void RvRsSectionViewProjection::setProjectionEntityId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mFields.objectType = RvSt::kProjectionGeneric;
  mFields.objectName.Empty();
  mFields.objectLayerName.Empty();
  AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
  if (entity.openStatus() != Acad::eOk) return;
  mFields.objectType = scProjectionKind(entity.object());
  // Geo points and networks supply a name of their own; for the other kinds objectName stays
  // empty.
  if (mFields.objectType == RvSt::kProjectionGeoPoint) {
    mFields.objectName = RvDbPoint::cast(entity.object())->GetName();
  } else if (mFields.objectType == RvSt::kProjectionNet) {
    mFields.objectName = RvDbNet::cast(entity.object())->uniqueName();
  }
  // The layer name is kept as a copy, so labels can show it without opening the entity. It follows
  // a later change of layer when the id is set again, which updateProjection does.
  mFields.objectLayerName = rvstGetLayerName(entity->layerId());
  mFields.entityId = id;
}

// Recomputes the position in two stages: first the offset and raw elevation from the entity, then
// the final elevation by the elevation rule. kNoValue marks a result not found, and a missing
// offset or elevation gives false. Kind and names are refreshed even when the result is false.
bool RvRsSectionViewProjection::updateProjection(const RvDbSampleLine* sampleLine) {
  assertWriteEnabled();
  setProjectionEntityId(mFields.entityId);
  const int rule = mFields.elevationType;
  double o = RvSc::kNoValue;
  double e = RvSc::kNoValue;
  // A generic projection keeps its stored offset and gets no raw elevation. It can still succeed
  // under the own-elevation rule, or under a named rule that finds a value; a rule that adds the
  // delta has nothing to add it to and ends in false.
  if (mFields.objectType == RvSt::kProjectionGeneric) {
    o = mFields.position.x;
  } else {
    AcDbObjectPointer<AcDbEntity> entity(mFields.entityId, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk || sampleLine == nullptr) return false;
    if (mFields.objectType == RvSt::kProjectionPlatformPoint || mFields.objectType == RvSt::kProjectionPlatformBlock) {
      AcGePoint3d at;
      // The cast to AcDbBlockReference also covers AcDbMInsertBlock, which derives from it, so
      // both block classes project their insertion point.
      if (const AcDbPoint* point = AcDbPoint::cast(entity.object())) at = point->position();
      else if (const AcDbBlockReference* block = AcDbBlockReference::cast(entity.object())) at = block->position();
      // The elevation is taken from the point itself, and the sample line supplies the offset. On
      // failure o is put back to kNoValue, so whatever the call left in it cannot pass for an
      // offset.
      if (sampleLine->getProjection(at, o)) e = at.z;
      else o = RvSc::kNoValue;
    } else if (mFields.objectType == RvSt::kProjectionGeoPoint) {
      const RvDbPoint* point = RvDbPoint::cast(entity.object());
      if (sampleLine->getProjection(point->GetMarkerPosition(), o)) e = point->GetDescElevation();
      else o = RvSc::kNoValue;
    } else {
      AcArray<AcGePoint2d> pairs;
      // A curve may yield several pairs of offset and elevation; the first one places the
      // projection. With pairs (12.0, 101.5) and (30.0, 99.0) the result is offset 12.0 and raw
      // elevation 101.5.
      if (sampleLine->getProjection(AcDbCurve::cast(entity.object()), pairs) && !pairs.isEmpty()) {
        o = pairs[0].x;
        e = pairs[0].y;
      }
      // For a network under a rule that adds the delta, the elevation from the pair is replaced by
      // one computed for that rule at the same offset. If none is found, e becomes kNoValue and
      // the update fails; it does not fall back to the pair's elevation.
      if (entity->isA() == RvDbNet::desc() && o != RvSc::kNoValue && rvscprojection::addsDelta(rule)) {
        e = rvscprojection::networkElevation(*RvDbNet::cast(entity.object()), *sampleLine, o, rule)
                .value_or(RvSc::kNoValue);
      }
    }
  }
  if (o == RvSc::kNoValue) return false;
  // The offset is stored before the elevation is settled, so a false result further down leaves
  // the new offset beside the former elevation.
  mFields.position.x = o;
  // Under this rule the stored elevation wins over the entity's, and an update moves the
  // projection along the section without changing its height.
  if (rule == rvscprojection::kRuleOwn) {
    e = mFields.position.y;
  } else if (rvscprojection::addsDelta(rule)) {
    // A raw elevation of 102.5 with a delta of -0.3 gives 102.2. The test comes first because
    // kNoValue plus a delta might no longer equal kNoValue and would then pass the final check as
    // a real elevation.
    if (e != RvSc::kNoValue) e += mFields.elevationDelta;
  } else if (sampleLine != nullptr) {
    // The delta is handed to namedElevation and is not added here. If that finds nothing, the raw
    // elevation of the entity is kept without the delta: 102.5 stays 102.5.
    e = rvscprojection::namedElevation(*sampleLine, rule, mFields.elevationSurface, o, mFields.elevationDelta)
            .value_or(e);
  }
  if (e == RvSc::kNoValue) return false;
  mFields.position.y = e;
  return true;
}

CString RvRsSectionViewProjection::objectTypeName() const { return scKindName(objectType()).display; }

CString RvRsSectionViewProjection::objectTypeLabelName() const { return scKindName(objectType()).label; }

// Gives null when the owner is not a section view, which includes a projection not yet placed in a
// set.
RvDbSectionView* RvRsSectionViewProjection::ownerSectionView() const { return RvDbSectionView::cast(ownerDbObject()); }

// The order and types of these writes are the file format and must match dwgInFields item by item.
// A new field goes at the end, with a raised version number and a version test on reading. Errors
// of single writes are not checked one by one; filerStatus reports them at the end.
Acad::ErrorStatus RvRsSectionViewProjection::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber); es != Acad::eOk) return es;
  filer->writeString(mFields.name);
  filer->writeString(mFields.description);
  filer->writeDouble(mFields.position.x);
  filer->writeDouble(mFields.position.y);
  filer->writeBool(mFields.visibility);
  // The label style is a hard pointer, which keeps the style from being purged while a projection
  // uses it. The projected entity further down is a soft pointer, so it can be erased freely.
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

// Accepts versions from 1 up to the current one. After a version 1 record the object and layer
// names are not in the file; they are filled when setProjectionEntityId next opens the entity,
// normally through updateProjection.
Acad::ErrorStatus RvRsSectionViewProjection::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  return rvscfile::readFields(filer, 1, kCurrentVersionNumber, mFields,
                              [](rvscfile::Reader& in, Fields& read, Adesk::UInt32 version) {
                                in.read(read.name).read(read.description);
                                in.measure(read.position.x).measure(read.position.y);
                                in.read(read.visibility).read(read.labelStyleId, RvDbLabelStyle::desc());
                                in.read(read.objectType).read(read.semanticMaterial).measure(read.semanticDiameter);
                                in.read(read.semanticCount).read(read.semanticNote);
                                in.read(read.elevationType).measure(read.elevationDelta).read(read.elevationSurface);
                                // Any entity may be projected; nothing else.
                                in.softId(read.entityId, AcDbEntity::desc());
                                if (version >= kScProjectionVersionNames)
                                  in.read(read.objectName).read(read.objectLayerName);
                                return Acad::eOk;
                              });
}

// ---- the set ----

RvRsSectionViewProjectionSet::RvRsSectionViewProjectionSet(AcDbObject* owner) : RvScViewRecordSet(owner) {}

// The copy starts without an owner, and so do the projections in it.
RvRsSectionViewProjectionSet::RvRsSectionViewProjectionSet(const RvRsSectionViewProjectionSet& other)
    : RvScViewRecordSet(nullptr) {
  *this = other;
}

RvRsSectionViewProjectionSet::~RvRsSectionViewProjectionSet() = default;

// Makes a deep copy through append, so the new projections take the owner of this set and not that
// of the source. The test for self-assignment is essential: clearing mRecords would destroy the
// records about to be copied.
RvRsSectionViewProjectionSet& RvRsSectionViewProjectionSet::operator=(const RvRsSectionViewProjectionSet& other) {
  if (this == &other) return *this;
  mRecords.clear();
  for (const auto& projection : other.mRecords) append(new RvRsSectionViewProjection(*projection));
  return *this;
}

// Takes ownership of the pointer, so the caller must not delete it or append it to a second set.
// Null is refused with false. The name is settled before the projection enters mRecords, so it is
// not compared with itself; an empty name stays empty and may occur repeatedly.
bool RvRsSectionViewProjectionSet::append(RvRsSectionViewProjection* projection) {
  if (projection == nullptr) return false;
  assertWriteEnabled();
  projection->setOwnerDbObject(ownerDbObject());
  // The name is made unique within this set, the one the projection joins (a set being read is not
  // yet its view's).
  if (!projection->mFields.name.IsEmpty()) projection->mFields.name = nextName(projection->mFields.name);
  mRecords.emplace_back(projection);
  return true;
}

RvDbSectionView* RvRsSectionViewProjectionSet::ownerView() const { return RvDbSectionView::cast(ownerDbObject()); }

// Results are ignored, so one projection that cannot be placed does not stop the others. With a
// null sample line no position changes, but kinds, names and layers are still refreshed.
void RvRsSectionViewProjectionSet::updateProjections(const RvDbSampleLine* sampleLine) {
  assertWriteEnabled();
  for (const auto& projection : mRecords) projection->updateProjection(sampleLine);
}

// ---- labels ----

void RvRsSectionViewProjectionSet::generateProjections(AcGiWorldDraw* worldDraw) {
  assertReadEnabled();
  RvDbSectionView* view = ownerView();
  if (view == nullptr) return;
  // One context serves the whole list. The callback points it at the current projection before the
  // label data is declared, and the layout functions below read their values through that pointer.
  // Without a section view as owner nothing is drawn.
  LayoutData context;
  context.view = view;
  rvsclabels::drawRecordLabels(worldDraw, view, mRecords, context,
                               [&context](const RvRsSectionViewProjection& projection, RvStFeatureData& data) {
                                 context.projection = &projection;
                                 connectToLabelStyleDataProjection(data);
                               });
}

void RvRsSectionViewProjectionSet::connectToLabelStyleDataProjection(RvStFeatureData& data) {
  rvscprojection::declareLabelData(data, RvSc::kStyleViewLabelProjection, rvstUnbound(&layout_FeatureGetLocation),
                                   rvstUnbound(&layout_FeatureGetValue), rvstUnbound(&layout_FeatureGetDirection));
}

void RvRsSectionViewProjectionSet::disconnectFromLabelStyle(RvDbLabelStyle* style) {
  if (style != nullptr) style->disconnectFeatureData();
}

// Collects the values of the projection in the context and lets labelValue pick the one asked for
// by name. The kind uses the label wording, so a network reads "Инженерная сеть" and not "Сеть".
// Returns 0 when the context has no projection.
int RvRsSectionViewProjectionSet::layout_FeatureGetValue(const LayoutData* context, const CString& name,
                                                         COleVariant& value, const RvStValue*) {
  const RvRsSectionViewProjection* p = context != nullptr ? context->projection : nullptr;
  if (p == nullptr) return 0;
  rvscprojection::LabelValues values;
  values.point = p->position();
  values.name = p->name();
  values.description = p->description();
  values.kind = p->objectTypeLabelName();
  values.material = p->semanticMaterial();
  values.diameter = p->semanticDiameter();
  values.count = p->semanticCount();
  values.note = p->semanticNote();
  values.layer = p->objectLayerName();
  return rvscprojection::labelValue(values, name, value);
}

// The stored position is in offset and elevation, so the view is passed along with it to find the
// label point.
int RvRsSectionViewProjectionSet::layout_FeatureGetLocation(const LayoutData* context, unsigned int code,
                                                            AcGePoint2d& point, const RvRsLabelEntity*) {
  if (context == nullptr || context->projection == nullptr) return 0;
  return rvscprojection::labelLocation(context->view, context->projection->position(), code, point);
}

// The context is not used: the direction is the same for all projections.
int RvRsSectionViewProjectionSet::layout_FeatureGetDirection(const LayoutData*, AcGeVector2d& direction) {
  return rvsclabels::viewDirection(direction);
}

Acad::ErrorStatus RvRsSectionViewProjectionSet::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber); es != Acad::eOk) return es;
  rvsclist::write(filer, mRecords);
  return filer->filerStatus();
}

// Both version bounds are the same constant, so one version of the set is accepted, unlike the
// records with their range from 1. Raising the constant also calls for a lower first bound if sets
// already saved are to stay readable.
Acad::ErrorStatus RvRsSectionViewProjectionSet::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  return rvscfile::readVersioned(
      filer, kCurrentVersionNumber, kCurrentVersionNumber, [this](rvscfile::Reader& in, Adesk::UInt32) {
        // Records are read into a local list, and mRecords is replaced once everything has
        // succeeded. A failed read returns its status and leaves the present projections
        // untouched.
        rvsclist::Records<RvRsSectionViewProjection> read;
        // The offset and elevation given here are placeholders until the record's own fields are
        // read. The record has no owner at this stage; append supplies it.
        rvsclist::read(in, read, [] { return std::make_unique<RvRsSectionViewProjection>(RvSc::kNoValue, 0.0); });
        if (!in.ok()) return in.status();
        // Passing the records through a temporary set with the same owner gives them that owner
        // and makes their names unique among themselves. Appending straight to this set would
        // compare them with the old records still in it and rename projections for no reason.
        RvRsSectionViewProjectionSet taken(ownerDbObject());
        for (auto& projection : read) taken.append(projection.release());
        mRecords = std::move(taken.mRecords);
        return Acad::eOk;
      });
}
