// The label set of a geology section view, its legacy label records and the values they publish.
#include "RvRsGeologySectionViewLabelSet.h"

#include "RvDbGeologySectionView.h"
#include "RvDbGeologyViewLabel.h"
#include "RvDbLabelStyle.h"
#include "RvGoFiling.h"
#include "RvGoViewLabelValues.h"
#include "RvRsLabelLayout.h"
#include "RvStFeatureData.h"
#include "afxdisp.h"
#include "dbfiler.h"
#include "rvdbEntities.h"


// Legacy record.

RvRsGeologySectionViewLabel::RvRsGeologySectionViewLabel(AcDbObject* owner) : RvRsLabel(owner) {}

RvRsGeologySectionViewLabel::RvRsGeologySectionViewLabel(const RvRsGeologySectionViewLabel& other)
    : RvRsLabel(other), mType(other.mType), mPositionSE(other.mPositionSE) {}

RvRsGeologySectionViewLabel::~RvRsGeologySectionViewLabel() = default;

RvRsGeologySectionViewLabel& RvRsGeologySectionViewLabel::operator=(const RvRsGeologySectionViewLabel& other) {
  if (&other == this) return *this;
  RvRsLabel::operator=(other);
  mType = other.mType;
  mPositionSE = other.mPositionSE;
  return *this;
}

Adesk::UInt8 RvRsGeologySectionViewLabel::type() const {
  assertReadEnabled();
  return mType;
}
void RvRsGeologySectionViewLabel::setType(Adesk::UInt8 type) {
  if (type != kTypePoint) return;
  assertWriteEnabled();
  mType = type;
}
AcGePoint2d RvRsGeologySectionViewLabel::positionSE() const {
  assertReadEnabled();
  return mPositionSE;
}
void RvRsGeologySectionViewLabel::setPositionSE(const AcGePoint2d& position) {
  assertWriteEnabled();
  mPositionSE = position;
}

void RvRsGeologySectionViewLabel::drawLabel(AcGiWorldDraw* worldDraw, RvDbLabelStyle* style,
                                            AcDbEntity* labelled) const {
  RvRsLabel::drawLabel(worldDraw, style, labelled);
}

Acad::ErrorStatus RvRsGeologySectionViewLabel::dwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = RvRsLabel::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeUInt8(mType);
  filer->writePoint2d(mPositionSE);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsGeologySectionViewLabel::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = RvRsLabel::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if ((es = rvgofile::readVersion(in, kCurrentVersionNumber, version)) != Acad::eOk || version == 0) return es;
  Adesk::UInt8 type = kTypePoint;
  AcGePoint2d position;
  in.read(type).measure(position);
  if (!in.ok()) return in.status();
  mType = type;
  mPositionSE = position;
  return Acad::eOk;
}

// Label set.

RvRsGeologySectionViewLabelSet::RvRsGeologySectionViewLabelSet(AcDbObject* owner) : RvRsObject(owner) {}

RvRsGeologySectionViewLabelSet::RvRsGeologySectionViewLabelSet(const RvRsGeologySectionViewLabelSet& other)
    : RvRsObject(), mLabelIds(other.mLabelIds) {}

RvRsGeologySectionViewLabelSet::~RvRsGeologySectionViewLabelSet() = default;

RvRsGeologySectionViewLabelSet& RvRsGeologySectionViewLabelSet::operator=(const RvRsGeologySectionViewLabelSet& other) {
  if (&other == this) return *this;
  removeAll();
  mLabelIds = other.mLabelIds;
  return *this;
}

int RvRsGeologySectionViewLabelSet::count() const {
  assertReadEnabled();
  return mLabelIds.length();
}
AcDbObjectId RvRsGeologySectionViewLabelSet::at(int index) const {
  assertReadEnabled();
  return index >= 0 && index < mLabelIds.length() ? mLabelIds[index] : AcDbObjectId::kNull;
}
void RvRsGeologySectionViewLabelSet::append(const AcDbObjectId& id) {
  assertWriteEnabled();
  mLabelIds.append(id);
}
void RvRsGeologySectionViewLabelSet::remove(const AcDbObjectId& id) {
  assertWriteEnabled();
  const int index = mLabelIds.find(id);
  if (index >= 0) mLabelIds.removeAt(index);
}
void RvRsGeologySectionViewLabelSet::removeAt(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= mLabelIds.length()) return;
  const AcDbObjectId id = mLabelIds[index];
  rvdbEraseEntity(id);
  // The label's own erase may have taken its id out already.
  if (index < mLabelIds.length() && mLabelIds[index] == id) mLabelIds.removeAt(index);
}
void RvRsGeologySectionViewLabelSet::removeAll() {
  assertWriteEnabled();
  mLabelIds.setLogicalLength(0);
  mLegacy.clear();
}
AcDbObjectIdArray RvRsGeologySectionViewLabelSet::getLabelsArray() const {
  assertReadEnabled();
  return mLabelIds;
}

void RvRsGeologySectionViewLabelSet::append(RvRsGeologySectionViewLabel* record) {
  if (record == nullptr) return;
  assertWriteEnabled();
  record->setOwnerDbObject(ownerDbObject());
  mLegacy.emplace_back(record);
}
int RvRsGeologySectionViewLabelSet::countOld() const {
  assertReadEnabled();
  return static_cast<int>(mLegacy.size());
}
RvRsGeologySectionViewLabel* RvRsGeologySectionViewLabelSet::atOld(int index) const {
  assertReadEnabled();
  return index >= 0 && index < countOld() ? mLegacy[index].get() : nullptr;
}
void RvRsGeologySectionViewLabelSet::removeAtOld(int index) {
  assertWriteEnabled();
  if (index >= 0 && index < countOld()) mLegacy.erase(mLegacy.begin() + index);
}

RvDbGeologySectionView* RvRsGeologySectionViewLabelSet::ownerView() const {
  return RvDbGeologySectionView::cast(ownerDbObject());
}

void RvRsGeologySectionViewLabelSet::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  for (const auto& record : mLegacy) record->setOwnerDbObject(owner);
}

void RvRsGeologySectionViewLabelSet::generateLabels(AcGiWorldDraw*, AcArray<Adesk::GsMarker>&) {
  layout_data.view = ownerView();
}

void RvRsGeologySectionViewLabelSet::connectToLabelStylePoint(RvDbLabelStyle* style, const LayoutData* context) {
  if (style == nullptr) return;
  RvStFeatureData& data = style->featureData();
  data.removeAll();
  data.setFeatureGetLocationFunc({&layout_FeatureGetLocation, context});
  data.setFeatureGetValueFunc({&layout_FeatureGetValue, context});
  data.setFeatureGetDirectionFunc({&layout_FeatureGetDirection, context});
  rvgoAppendViewLabelValues(data);
}

void RvRsGeologySectionViewLabelSet::disconnectFromLabelStyle(RvDbLabelStyle* style) {
  if (style != nullptr) style->disconnectFeatureData();
}

namespace {
// Whether the context names both a view and a legacy record.
bool gvlsDrawing(const RvRsGeologySectionViewLabelSet::LayoutData* context) {
  return context != nullptr && context->view != nullptr && context->label != nullptr;
}
}  // namespace

int RvRsGeologySectionViewLabelSet::layout_FeatureGetLocation(const LayoutData* context, unsigned int number,
                                                              AcGePoint2d& point, const RvRsLabelEntity*) {
  if (!gvlsDrawing(context)) return 0;
  if (number != RvDbGeologyViewLabel::kLocationInsertion) return 0;
  const AcGePoint3d at = context->view->transToAcadForGeology(context->label->positionSE());
  point.set(at.x, at.y);
  return 1;
}

int RvRsGeologySectionViewLabelSet::layout_FeatureGetValue(const LayoutData* context, const CString& name,
                                                           COleVariant& value, const RvStValue*) {
  if (!gvlsDrawing(context) || context->label->type() != RvRsGeologySectionViewLabel::kTypePoint) return 0;
  return rvgoViewLabelValue(name, context->label->positionSE(), context->view->sectionId(), value);
}

int RvRsGeologySectionViewLabelSet::layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction) {
  if (!gvlsDrawing(context)) return 0;
  direction = AcGeVector2d::kXAxis;
  return 1;
}

Acad::ErrorStatus RvRsGeologySectionViewLabelSet::dwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeInt32(mLabelIds.length());
  for (const AcDbObjectId& id : mLabelIds) filer->writeSoftPointerId(AcDbSoftPointerId(id));
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsGeologySectionViewLabelSet::dwgInFields(AcDbDwgFiler* filer) {
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = rvgofile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk) return es;
  AcDbObjectIdArray ids;
  std::vector<std::unique_ptr<RvRsGeologySectionViewLabel>> legacy;
  if (version == kLegacyVersion) {
    Adesk::Int32 n = 0;
    in.count(n, rvgofile::NegativeCount::kRefused);
    for (Adesk::Int32 i = 0; in.ok() && i < n; ++i) {
      auto record = std::make_unique<RvRsGeologySectionViewLabel>(ownerDbObject());
      in.nested(record->dwgInFields(filer));
      if (in.ok()) legacy.push_back(std::move(record));
    }
  } else if (version == kCurrentVersionNumber) {
    rvgofile::softIds(in, ids, RvDbGeologyViewLabel::desc());
  }
  if (!in.ok()) return in.status();
  removeAll();
  mLabelIds = ids;
  mLegacy = std::move(legacy);
  return Acad::eOk;
}
