#include "RvRsProjectionSection.h"

#include "RvDbLabelStyle.h"
#include "RvDbNet.h"
#include "RvDbPoint.h"
#include "RvDbSampleLine.h"
#include "RvDbSectionView.h"
#include "RvRsLabel.h"
#include "RvRsSectionViewProjection.h"
#include "RvScFiling.h"
#include "RvScLabelData.h"
#include "RvScNames.h"
#include "RvScProjectionRules.h"
#include "RvStConnectedStyle.h"
#include "RvStLayoutBinding.h"
#include "acgi.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "geblok2d.h"
#include "rvstNames.h"

namespace {
constexpr int kProjectionIgnoreCase = 1;
// The set grows by this many entries at a time.
constexpr int kProjectionSetGrowth = 8;
}  // namespace

// ---- projection ----

RvRsProjectionSection::RvRsProjectionSection(const RvRsProjectionSource* source, AcDbObject* owner)
    : RvRsObject(owner), mSource(owner) {
  if (source != nullptr) mSource = *source;
  mSource.setOwnerDbObject(owner);
}

RvRsProjectionSection::RvRsProjectionSection(const RvRsProjectionSection& other) : RvRsObject(nullptr) {
  *this = other;
}

RvRsProjectionSection& RvRsProjectionSection::operator=(const RvRsProjectionSection& other) {
  if (&other == this) return *this;
  mName = other.mName;
  mDescription = other.mDescription;
  mType = other.mType;
  mPoints = other.mPoints;
  mVisibility = other.mVisibility;
  mStyleId = other.mStyleId;
  mPointLabelStyleId = other.mPointLabelStyleId;
  mSegmentLabelStyleId = other.mSegmentLabelStyleId;
  // The source's assignment takes the other's owner too: the copy's source belongs to this owner.
  mSource = other.mSource;
  mSource.setOwnerDbObject(ownerDbObject());
  return *this;
}

RvRsProjectionSection::~RvRsProjectionSection() = default;

CString RvRsProjectionSection::name() const {
  assertReadEnabled();
  return mName;
}
CString RvRsProjectionSection::description() const {
  assertReadEnabled();
  return mDescription;
}
void RvRsProjectionSection::setDescription(const CString& text) {
  assertWriteEnabled();
  mDescription = text;
}
RvSt::ProjectionType RvRsProjectionSection::type() const {
  assertReadEnabled();
  return mType;
}
void RvRsProjectionSection::setType(RvSt::ProjectionType type) {
  assertWriteEnabled();
  mType = type;
}
bool RvRsProjectionSection::visibility() const {
  assertReadEnabled();
  return mVisibility;
}
void RvRsProjectionSection::setVisibility(bool visible) {
  assertWriteEnabled();
  mVisibility = visible;
}
AcDbObjectId RvRsProjectionSection::styleId() const {
  assertReadEnabled();
  return mStyleId;
}
void RvRsProjectionSection::setStyleId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mStyleId = id;
}
AcDbObjectId RvRsProjectionSection::pointLabelStyleId() const {
  assertReadEnabled();
  return mPointLabelStyleId;
}
void RvRsProjectionSection::setPointLabelStyleId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mPointLabelStyleId = id;
}
AcDbObjectId RvRsProjectionSection::segmentLabelStyleId() const {
  assertReadEnabled();
  return mSegmentLabelStyleId;
}
void RvRsProjectionSection::setSegmentLabelStyleId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mSegmentLabelStyleId = id;
}

bool RvRsProjectionSection::setName(const CString& name) {
  assertWriteEnabled();
  if (name.IsEmpty() || isStringEqual(name, mName, kProjectionIgnoreCase)) return false;
  if (const RvDbSampleLine* line = ownerSampleLine(); line != nullptr && line->projectionSet().contains(name))
    return false;
  mName = name;
  return true;
}

int RvRsProjectionSection::pointCount() const {
  assertReadEnabled();
  return mPoints.length();
}
AcGePoint2d RvRsProjectionSection::pointAt(int index) const {
  assertReadEnabled();
  if (index < 0 || index >= mPoints.length()) return AcGePoint2d(RvSc::kNoValue, RvSc::kNoValue);
  return mPoints[index];
}
void RvRsProjectionSection::setPointAt(int index, const AcGePoint2d& point) {
  assertWriteEnabled();
  if (index >= 0 && index < mPoints.length()) mPoints[index] = point;
}
void RvRsProjectionSection::appendPoint(const AcGePoint2d& point) {
  assertWriteEnabled();
  mPoints.append(point);
}
void RvRsProjectionSection::removePointAt(int index) {
  assertWriteEnabled();
  if (index >= 0 && index < mPoints.length()) mPoints.removeAt(index);
}
void RvRsProjectionSection::removePointALL() {
  assertWriteEnabled();
  mPoints.removeAll();
}

RvRsProjectionSource& RvRsProjectionSection::source() { return mSource; }
const RvRsProjectionSource& RvRsProjectionSection::source() const { return mSource; }
RvDbSampleLine* RvRsProjectionSection::ownerSampleLine() const { return RvDbSampleLine::cast(ownerDbObject()); }

bool RvRsProjectionSection::updateProjection() {
  assertWriteEnabled();
  const RvDbSampleLine* line = ownerSampleLine();
  if (line == nullptr) return false;
  const int kind = mSource.objectType();
  const int rule = mSource.elevationType();
  const double delta = mSource.elevationDelta();
  if (kind == RvSt::kProjectionGeneric) return !mPoints.isEmpty();
  {
    AcDbObjectPointer<AcDbEntity> entity(mSource.projectionEntityId(), AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk) return false;
    mPoints.removeAll();
    double offset = RvSc::kNoValue;
    if (kind == RvSt::kProjectionPlatformPoint || kind == RvSt::kProjectionPlatformBlock) {
      const AcDbPoint* point = kind == RvSt::kProjectionPlatformPoint ? AcDbPoint::cast(entity.object()) : nullptr;
      const AcDbBlockReference* block =
          kind == RvSt::kProjectionPlatformBlock ? AcDbBlockReference::cast(entity.object()) : nullptr;
      if (point != nullptr || block != nullptr) {
        const AcGePoint3d at = point != nullptr ? point->position() : block->position();
        if (line->getProjection(at, offset)) mPoints.append(AcGePoint2d(offset, at.z));
      }
    } else if (kind == RvSt::kProjectionGeoPoint) {
      if (const RvDbPoint* point = RvDbPoint::cast(entity.object());
          point != nullptr && line->getProjection(point->GetMarkerPosition(), offset))
        mPoints.append(AcGePoint2d(offset, point->GetDescElevation()));
    } else {
      AcArray<AcGePoint2d> crossings;
      line->getProjection(AcDbCurve::cast(entity.object()), crossings);
      // A network's elevation carries over to a crossing where it gives none.
      const RvDbNet* net = entity->isA() == RvDbNet::desc() ? RvDbNet::cast(entity.object()) : nullptr;
      double running = RvSc::kNoValue;
      for (int i = 0; i < crossings.length(); ++i) {
        if (net != nullptr)
          running = rvscprojection::networkElevation(*net, *line, crossings[i].x, rule).value_or(running);
        mPoints.append(AcGePoint2d(crossings[i].x, running));
      }
    }
  }
  if (mPoints.isEmpty()) return false;
  for (int i = 0; i < mPoints.length(); ++i) {
    AcGePoint2d& point = mPoints[i];
    if (rvscprojection::addsDelta(rule)) {
      point.y += delta;
    } else {
      point.y =
          rvscprojection::namedElevation(*line, rule, mSource.elevationObjectName(), point.x, delta).value_or(point.y);
    }
  }
  return true;
}

bool RvRsProjectionSection::setFromOldProjection(const RvRsSectionViewProjection* old) {
  assertWriteEnabled();
  if (old == nullptr) return false;
  mSource.setName(old->name());
  mSource.setDescription(old->description());
  mSource.setProjectionEntityId(old->projectionEntityId());
  mSource.setObjectType(old->objectType());
  mSource.setObjectName(old->objectName());
  mSource.setElevationType(old->elevationType());
  mSource.setElevationObjectName(old->elevationSurface());
  mSource.setElevationDelta(old->elevationDelta());
  mSource.setSemanticMaterial(old->semanticMaterial());
  mSource.setSemanticDiameter(old->semanticDiameter());
  mSource.setSemanticCount(old->semanticCount());
  mSource.setSemanticNote(old->semanticNote());
  mName = old->name();
  mDescription = old->description();
  mPoints.removeAll();
  mPoints.append(old->position());
  mPointLabelStyleId = old->labelStyleId();
  return updateProjection();
}

void RvRsProjectionSection::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  mSource.setOwnerDbObject(owner);
}

Acad::ErrorStatus RvRsProjectionSection::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber); es != Acad::eOk) return es;
  filer->writeString(mName.GetString());
  filer->writeString(mDescription.GetString());
  filer->writeInt8(static_cast<Adesk::Int8>(mType));
  filer->writeInt32(mPoints.length());
  for (int i = 0; i < mPoints.length(); ++i) filer->writePoint2d(mPoints[i]);
  filer->writeBool(mVisibility);
  filer->writeHardPointerId(AcDbHardPointerId(mStyleId));
  filer->writeHardPointerId(AcDbHardPointerId(mPointLabelStyleId));
  filer->writeHardPointerId(AcDbHardPointerId(mSegmentLabelStyleId));
  mSource.dwgOutFields(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsProjectionSection::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  if (version == 0) return filer->filerStatus();
  RvRsProjectionSection read(nullptr, ownerDbObject());
  Adesk::Int8 type = 0;
  Adesk::Int32 count = 0;
  in.read(read.mName).read(read.mDescription).read(type).count(count, rvscfile::NegativeCount::kRefused);
  for (Adesk::Int32 i = 0; in.ok() && i < count; ++i) {
    AcGePoint2d point;
    if (in.measure(point).ok()) read.mPoints.append(point);
  }
  // The projection's style reads as any object: nothing opens it as a class of its own.
  in.read(read.mVisibility).read(read.mStyleId);
  in.read(read.mPointLabelStyleId, RvDbLabelStyle::desc()).read(read.mSegmentLabelStyleId, RvDbLabelStyle::desc());
  if (!in.ok()) return in.status();
  if (const Acad::ErrorStatus es = read.mSource.dwgInFields(filer); es != Acad::eOk) return es;
  read.mType = static_cast<RvSt::ProjectionType>(type);
  *this = read;
  return filer->filerStatus();
}

// ---- set ----

RvRsProjectionSectionSet::RvRsProjectionSectionSet(AcDbObject* owner) : RvRsObject(owner) {
  mProjections.setGrowLength(kProjectionSetGrowth);
}

RvRsProjectionSectionSet::RvRsProjectionSectionSet(const RvRsProjectionSectionSet& other)
    : RvRsProjectionSectionSet(nullptr) {
  *this = other;
}

RvRsProjectionSectionSet& RvRsProjectionSectionSet::operator=(const RvRsProjectionSectionSet& other) {
  if (&other == this) return *this;
  removeAll();
  for (int i = 0; i < other.mProjections.length(); ++i) append(new RvRsProjectionSection(*other.mProjections[i]));
  return *this;
}

RvRsProjectionSectionSet::~RvRsProjectionSectionSet() {
  for (int i = 0; i < mProjections.length(); ++i) delete mProjections[i];
}

int RvRsProjectionSectionSet::count() const { return mProjections.length(); }

RvRsProjectionSection* RvRsProjectionSectionSet::at(int index) const {
  return index >= 0 && index < mProjections.length() ? mProjections[index] : nullptr;
}

bool RvRsProjectionSectionSet::contains(const CString& name) const {
  if (name.IsEmpty()) return false;
  for (int i = 0; i < mProjections.length(); ++i)
    if (isStringEqual(mProjections[i]->name(), name, kProjectionIgnoreCase)) return true;
  return false;
}

void RvRsProjectionSectionSet::append(RvRsProjectionSection* projection) {
  if (projection == nullptr) return;
  projection->setOwnerDbObject(ownerDbObject());
  mProjections.append(projection);
}

void RvRsProjectionSectionSet::removeAt(int index) {
  if (index < 0 || index >= mProjections.length()) return;
  delete mProjections[index];
  mProjections.removeAt(index);
}

void RvRsProjectionSectionSet::removeAll() {
  for (int i = 0; i < mProjections.length(); ++i) delete mProjections[i];
  mProjections.removeAll();
}

CString RvRsProjectionSectionSet::nextName(const CString& name) const {
  return rvscnames::nextFreeName(name, [this](const CString& candidate) { return contains(candidate); });
}

RvDbSectionView* RvRsProjectionSectionSet::ownerView() const { return nullptr; }

void RvRsProjectionSectionSet::updateProjections(const RvDbSampleLine*, const RvDbSectionView*) {
  assertWriteEnabled();
  for (int i = 0; i < mProjections.length(); ++i) mProjections[i]->updateProjection();
}

// ---- labels ----

void RvRsProjectionSectionSet::generateProjections(AcGiWorldDraw* worldDraw, RvDbSectionView* view) {
  if (view == nullptr) return;
  LayoutData context;
  context.view = view;
  const RvRsLabel label;
  const AcGeBoundBlock2d bound = view->bound();
  for (int i = 0; i < mProjections.length(); ++i) {
    const RvRsProjectionSection* projection = mProjections[i];
    context.projection = projection;
    if (!projection->visibility()) continue;
    RvDbLabelStyle* style = rvsclabels::openLabelStyle(projection->pointLabelStyleId());
    if (style == nullptr) continue;
    for (int k = 0; k < projection->pointCount(); ++k) {
      const AcGePoint2d point = projection->pointAt(k);
      if (!bound.contains(point)) continue;
      context.point = point;
      if (worldDraw != nullptr) worldDraw->subEntityTraits().setSelectionMarker(rvsclabels::kGeneratedLabelMarker);
      const RvStConnectedStyle connected(style, &RvRsProjectionSectionSet::connectToLabelStyleProjection, context);
      if (worldDraw != nullptr) label.drawLabel(worldDraw, style, view);
    }
    style->close();
  }
}

void RvRsProjectionSectionSet::connectToLabelStyleProjection(RvDbLabelStyle* style) {
  if (style == nullptr) return;
  rvscprojection::declareLabelData(style->featureData(), std::nullopt, rvstUnbound(&layout_FeatureGetLocation),
                                   rvstUnbound(&layout_FeatureGetValue), rvstUnbound(&layout_FeatureGetDirection));
}

void RvRsProjectionSectionSet::disconnectFromLabelStyle(RvDbLabelStyle* style) {
  if (style != nullptr) style->disconnectFeatureData();
}

int RvRsProjectionSectionSet::layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                                     const RvStValue*) {
  const RvRsProjectionSection* p = context != nullptr ? context->projection : nullptr;
  if (p == nullptr) return 0;
  const RvRsProjectionSource& source = p->source();
  rvscprojection::LabelValues values;
  values.point = context->point;
  values.name = p->name();
  values.description = p->description();
  values.kind = source.objectTypeName();
  values.material = source.semanticMaterial();
  values.diameter = source.semanticDiameter();
  values.count = source.semanticCount();
  values.note = source.semanticNote();
  // The layer is looked up only when it is asked for: the entity is opened for it.
  if (name.Compare(u"Название слоя") == 0) values.layer = source.objectLayerName();
  return rvscprojection::labelValue(values, name, value);
}

int RvRsProjectionSectionSet::layout_FeatureGetLocation(const LayoutData* context, unsigned int code,
                                                        AcGePoint2d& point, const RvRsLabelEntity*) {
  if (context == nullptr || context->projection == nullptr) return 0;
  return rvscprojection::labelLocation(context->view, context->point, code, point);
}

int RvRsProjectionSectionSet::layout_FeatureGetDirection(const LayoutData*, AcGeVector2d& direction) {
  return rvsclabels::viewDirection(direction);
}

void RvRsProjectionSectionSet::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  for (int i = 0; i < mProjections.length(); ++i) mProjections[i]->setOwnerDbObject(owner);
}

Acad::ErrorStatus RvRsProjectionSectionSet::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber); es != Acad::eOk) return es;
  filer->writeInt32(mProjections.length());
  for (int i = 0; i < mProjections.length(); ++i) mProjections[i]->dwgOutFields(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsProjectionSectionSet::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  if (version == 0) return filer->filerStatus();
  Adesk::Int32 count = 0;
  if (!in.count(count, rvscfile::NegativeCount::kRefused).ok()) return in.status();
  RvRsProjectionSectionSet read(ownerDbObject());
  for (Adesk::Int32 i = 0; i < count; ++i) {
    auto* projection = new RvRsProjectionSection(nullptr, nullptr);
    if (const Acad::ErrorStatus es = projection->dwgInFields(filer); es != Acad::eOk) {
      delete projection;
      return es;
    }
    read.append(projection);
  }
  removeAll();
  mProjections = read.mProjections;
  read.mProjections.removeAll();
  setOwnerDbObject(ownerDbObject());
  return filer->filerStatus();
}
