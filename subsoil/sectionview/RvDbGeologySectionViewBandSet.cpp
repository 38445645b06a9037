#include "RvDbGeologySectionViewBandSet.h"

#include "RvDbTreeNode.h"
#include "RvGoFiling.h"
#include "RvGoOpened.h"
#include "RvGoRegistration.h"
#include "RvGoStyleManager.h"
#include "dbapserv.h"

RVST_DEFINE_MEMBERS(RvDbGeologySectionViewBandSet,
                    rvgoClass(u"RvDbLabelSet", u"RVDBGEOLOGYSECTIONVIEWBANDSET", u"Набор полосок окна разреза", true))

RvDbGeologySectionViewBandSet::RvDbGeologySectionViewBandSet() = default;

RvDbGeologySectionViewBandSet::RvDbGeologySectionViewBandSet(const RvDbGeologySectionViewBandSet& other)
    : RvDbLabelSet() {
  *this = other;
}

RvDbGeologySectionViewBandSet::~RvDbGeologySectionViewBandSet() = default;

RvDbGeologySectionViewBandSet& RvDbGeologySectionViewBandSet::operator=(const RvDbGeologySectionViewBandSet& other) {
  if (&other == this) return *this;
  RvDbLabelSet::operator=(other);
  mInsertBlock = other.mInsertBlock;
  mBlockName = other.mBlockName;
  mTop.clear();
  mBottom.clear();
  for (const auto& band : other.mTop) bandTopAppend(new RvRsGeologySectionViewBand(*band));
  for (const auto& band : other.mBottom) bandBottomAppend(new RvRsGeologySectionViewBand(*band));
  return *this;
}

void RvDbGeologySectionViewBandSet::relink(BandList& bands) {
  for (size_t i = 0; i < bands.size(); ++i) {
    bands[i]->mPrev = i > 0 ? bands[i - 1].get() : nullptr;
    bands[i]->mNext = i + 1 < bands.size() ? bands[i + 1].get() : nullptr;
  }
}

int RvDbGeologySectionViewBandSet::count(Location location) const {
  assertReadEnabled();
  return static_cast<int>(list(location).size());
}

RvRsGeologySectionViewBand* RvDbGeologySectionViewBandSet::at(int index, Location location) const {
  assertReadEnabled();
  const BandList& bands = list(location);
  return index >= 0 && index < static_cast<int>(bands.size()) ? bands[index].get() : nullptr;
}

int RvDbGeologySectionViewBandSet::append(RvRsGeologySectionViewBand* band, Location location) {
  if (band == nullptr) return -1;
  insertAt(count(location), band, location);
  return count(location) - 1;
}

bool RvDbGeologySectionViewBandSet::insertAt(int index, RvRsGeologySectionViewBand* band, Location location) {
  assertWriteEnabled();
  BandList& bands = list(location);
  if (band == nullptr || index < 0 || index > static_cast<int>(bands.size())) return false;
  band->setOwnerDbObject(ownerDbObject());
  band->mLocation = location == 0 ? RvRsGeologySectionViewBand::kBandTop : RvRsGeologySectionViewBand::kBandBottom;
  bands.insert(bands.begin() + index, std::unique_ptr<RvRsGeologySectionViewBand>(band));
  relink(bands);
  return true;
}

void RvDbGeologySectionViewBandSet::removeAt(int index, Location location) {
  assertWriteEnabled();
  BandList& bands = list(location);
  if (index < 0 || index >= static_cast<int>(bands.size())) return;
  bands.erase(bands.begin() + index);
  relink(bands);
}

bool RvDbGeologySectionViewBandSet::moveBandUp(int index, Location location) {
  if (index <= 0 || index >= count(location)) return false;
  auto* copy = new RvRsGeologySectionViewBand(*at(index, location));
  removeAt(index, location);
  insertAt(index - 1, copy, location);
  return true;
}

bool RvDbGeologySectionViewBandSet::moveBandDown(int index, Location location) {
  if (index < 0 || index >= count(location) - 1) return false;
  auto* copy = new RvRsGeologySectionViewBand(*at(index, location));
  removeAt(index, location);
  insertAt(index + 1, copy, location);
  return true;
}

int RvDbGeologySectionViewBandSet::bandTopCount() const { return count(0); }
RvRsGeologySectionViewBand* RvDbGeologySectionViewBandSet::bandTopFirst() const { return at(0, 0); }
RvRsGeologySectionViewBand* RvDbGeologySectionViewBandSet::bandTopLast() const { return at(count(0) - 1, 0); }
RvRsGeologySectionViewBand* RvDbGeologySectionViewBandSet::bandTopAt(int index) const { return at(index, 0); }
int RvDbGeologySectionViewBandSet::bandTopAppend(RvRsGeologySectionViewBand* band) { return append(band, 0); }
bool RvDbGeologySectionViewBandSet::bandTopInsertAt(int index, RvRsGeologySectionViewBand* band) {
  return insertAt(index, band, 0);
}
void RvDbGeologySectionViewBandSet::bandTopRemoveAt(int index) { removeAt(index, 0); }
void RvDbGeologySectionViewBandSet::bandTopRemoveAll() {
  assertWriteEnabled();
  mTop.clear();
}
int RvDbGeologySectionViewBandSet::bandBottomCount() const { return count(1); }
RvRsGeologySectionViewBand* RvDbGeologySectionViewBandSet::bandBottomFirst() const { return at(0, 1); }
RvRsGeologySectionViewBand* RvDbGeologySectionViewBandSet::bandBottomLast() const { return at(count(1) - 1, 1); }
RvRsGeologySectionViewBand* RvDbGeologySectionViewBandSet::bandBottomAt(int index) const { return at(index, 1); }
int RvDbGeologySectionViewBandSet::bandBottomAppend(RvRsGeologySectionViewBand* band) { return append(band, 1); }
bool RvDbGeologySectionViewBandSet::bandBottomInsertAt(int index, RvRsGeologySectionViewBand* band) {
  return insertAt(index, band, 1);
}
void RvDbGeologySectionViewBandSet::bandBottomRemoveAt(int index) { removeAt(index, 1); }
void RvDbGeologySectionViewBandSet::bandBottomRemoveAll() {
  assertWriteEnabled();
  mBottom.clear();
}

bool RvDbGeologySectionViewBandSet::insertBlock() const {
  assertReadEnabled();
  return mInsertBlock;
}
void RvDbGeologySectionViewBandSet::setInsertBlock(bool insert) {
  assertWriteEnabled();
  mInsertBlock = insert;
}
CString RvDbGeologySectionViewBandSet::blockName() const {
  assertReadEnabled();
  return mBlockName;
}
void RvDbGeologySectionViewBandSet::setBlockName(const CString& name) {
  assertWriteEnabled();
  mBlockName = name;
}

AcDbObject* RvDbGeologySectionViewBandSet::ownerDbObject() const {
  return mOwner != nullptr ? mOwner : const_cast<RvDbGeologySectionViewBandSet*>(this);
}

void RvDbGeologySectionViewBandSet::setOwnerDbObject(AcDbObject* owner) {
  mOwner = owner;
  for (const auto& band : mTop) band->setOwnerDbObject(ownerDbObject());
  for (const auto& band : mBottom) band->setOwnerDbObject(ownerDbObject());
}

void RvDbGeologySectionViewBandSet::assertReadEnabled() const {
  if (mOwner != nullptr) {
    mOwner->assertReadEnabled();
    return;
  }
  AcDbObject::assertReadEnabled();
}

void RvDbGeologySectionViewBandSet::assertWriteEnabled(Adesk::Boolean autoUndo, Adesk::Boolean recordModified) {
  if (mOwner != nullptr) {
    mOwner->assertWriteEnabled(autoUndo, recordModified);
    return;
  }
  AcDbObject::assertWriteEnabled(autoUndo, recordModified);
}

void RvDbGeologySectionViewBandSet::createDefault() {
  assertWriteEnabled();
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  const RvGoStyleManager manager;
  auto* band = new RvRsGeologySectionViewBand(RvRsGeologySectionViewBand::kBandSectionData);
  band->setStyle(manager.styleStandard(RvGo::kStyleSectionViewBandSection, db));
  band->setGap(kDefaultBandGap);
  bandBottomAppend(band);
  rvgo::Opened<RvDbTreeNode> folder(manager.styleRoot(RvGo::kStyleSectionViewBandSection, db));
  if (!folder) return;
  const AcDbObjectId distances = folder->at(CString(u"Расстояния"));
  if (distances.isNull()) return;
  auto* second = new RvRsGeologySectionViewBand(RvRsGeologySectionViewBand::kBandSectionData);
  second->setStyle(distances);
  bandBottomAppend(second);
}

Acad::ErrorStatus RvDbGeologySectionViewBandSet::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbLabelSet::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeBool(mInsertBlock);
  filer->writeString(mBlockName);
  for (const BandList* bands : {&mTop, &mBottom}) {
    filer->writeInt32(static_cast<Adesk::Int32>(bands->size()));
    for (const auto& band : *bands) {
      if (band->dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
    }
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGeologySectionViewBandSet::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbLabelSet::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if ((es = rvgofile::readVersion(in, kCurrentVersionNumber, version)) != Acad::eOk || version == 0) return es;
  bool insert = false;
  CString name;
  in.read(insert).read(name);
  BandList read[2];
  for (BandList& bands : read) {
    Adesk::Int32 n = 0;
    in.count(n, rvgofile::NegativeCount::kRefused);
    for (Adesk::Int32 i = 0; in.ok() && i < n; ++i) {
      auto band = std::make_unique<RvRsGeologySectionViewBand>(RvRsGeologySectionViewBand::kBandSectionData);
      in.nested(band->dwgInFields(filer));
      if (in.ok()) bands.push_back(std::move(band));
    }
  }
  if (!in.ok()) return in.status();
  mInsertBlock = insert;
  mBlockName = name;
  mTop.clear();
  mBottom.clear();
  for (auto& band : read[0]) bandTopAppend(band.release());
  for (auto& band : read[1]) bandBottomAppend(band.release());
  return Acad::eOk;
}
