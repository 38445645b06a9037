#include "RvRsGeologySectionLabelSet.h"

#include "RvGoFiling.h"

RvRsGeologySectionLabel::RvRsGeologySectionLabel(AcDbObject* owner) : RvRsLabel(owner) {}
RvRsGeologySectionLabel::~RvRsGeologySectionLabel() = default;

RvGo::StyleType RvRsGeologySectionLabel::type() const {
  assertReadEnabled();
  return static_cast<RvGo::StyleType>(mType);
}
AcGePoint2d RvRsGeologySectionLabel::positionSE() const { assertReadEnabled(); return mPositionSE; }
void RvRsGeologySectionLabel::setPositionSE(const AcGePoint2d& position) { assertWriteEnabled(); mPositionSE = position; }
AcGePoint2d RvRsGeologySectionLabel::positionSEoffset() const { assertReadEnabled(); return mPositionSEoffset; }
void RvRsGeologySectionLabel::setPositionSEoffset(const AcGePoint2d& position) {
  assertWriteEnabled();
  mPositionSEoffset = position;
}

Acad::ErrorStatus RvRsGeologySectionLabel::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = RvRsLabel::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeUInt8(mType);
  filer->writePoint2d(mPositionSE);
  filer->writePoint2d(mPositionSEoffset);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsGeologySectionLabel::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = RvRsLabel::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if ((es = rvgofile::readVersion(in, kCurrentVersionNumber, version)) != Acad::eOk) return es;
  if (version == 0) return filer->filerStatus();
  Adesk::UInt8 type = mType;
  AcGePoint2d position = mPositionSE, offset = mPositionSEoffset;
  in.read(type).measure(position).measure(offset);
  if (!in.ok()) return in.status();
  mType = type;
  mPositionSE = position;
  mPositionSEoffset = offset;
  return filer->filerStatus();
}

RvRsGeologySectionLabelSet::RvRsGeologySectionLabelSet(AcDbObject* owner) : RvRsObject(owner) {}
RvRsGeologySectionLabelSet::~RvRsGeologySectionLabelSet() = default;

void RvRsGeologySectionLabelSet::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  for (const auto& label : mLabels) label->setOwnerDbObject(owner);
}

int RvRsGeologySectionLabelSet::count() const { assertReadEnabled(); return static_cast<int>(mLabels.size()); }
RvRsGeologySectionLabel* RvRsGeologySectionLabelSet::at(int index) const {
  assertReadEnabled();
  return index >= 0 && index < count() ? mLabels[index].get() : nullptr;
}
void RvRsGeologySectionLabelSet::append(RvRsGeologySectionLabel* label) {
  assertWriteEnabled();
  if (label == nullptr) return;
  label->setOwnerDbObject(ownerDbObject());
  mLabels.emplace_back(label);
}

Acad::ErrorStatus RvRsGeologySectionLabelSet::dwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeInt32(static_cast<Adesk::Int32>(mLabels.size()));
  for (const auto& label : mLabels) {
    const Acad::ErrorStatus es = label->dwgOutFields(filer);
    if (es != Acad::eOk) return es;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsGeologySectionLabelSet::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  Acad::ErrorStatus es = rvgofile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk) return es;
  if (version != 1) return filer->filerStatus();
  Adesk::Int32 n = 0;
  in.count(n, rvgofile::NegativeCount::kRefused);
  std::vector<std::unique_ptr<RvRsGeologySectionLabel>> read;
  for (Adesk::Int32 i = 0; in.ok() && i < n; ++i) {
    auto label = std::make_unique<RvRsGeologySectionLabel>();
    in.nested(label->dwgInFields(filer));
    if (in.ok()) read.push_back(std::move(label));
  }
  if (!in.ok()) return in.status();
  mLabels = std::move(read);
  for (const auto& label : mLabels) label->setOwnerDbObject(ownerDbObject());
  return filer->filerStatus();
}
