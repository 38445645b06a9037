// The band set of section views: its two linked lists of bands, the owner it answers to, copying and
// its record.
#include "RvDbSectionViewBandSet.h"

#include <memory>
#include <vector>

#include "RvScEmbedded.h"
#include "RvScFiling.h"
#include "RvScRegistration.h"
#include "RvScStyleManager.h"
#include "RvScTypes.h"
#include "RvDbTreeNode.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "rxboiler.h"

RVST_DEFINE_MEMBERS(RvDbSectionViewBandSet, rvscClass(u"RvDbLabelSet", u"RVDBSECTIONVIEWBANDSET", u"RvSection",
                                                      u"Набор полосок окна сечения", RvSc::kSeparatorLong))

RvDbSectionViewBandSet::RvDbSectionViewBandSet() = default;

RvDbSectionViewBandSet::RvDbSectionViewBandSet(const RvDbSectionViewBandSet& other) : RvDbLabelSet() { *this = other; }

RvDbSectionViewBandSet::~RvDbSectionViewBandSet() {
  removeAllFrom(kTop);
  removeAllFrom(kBottom);
}

RvDbSectionViewBandSet& RvDbSectionViewBandSet::operator=(const RvDbSectionViewBandSet& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  RvDbLabelSet::operator=(other);
  mInsertBlock = other.mInsertBlock;
  mBlockName = other.mBlockName;
  for (const unsigned short location : {kTop, kBottom}) {
    removeAllFrom(location);
    const BandList& source = other.list(location);
    for (int i = 0; i < source.length(); ++i) linkLast(new RvRsSectionViewBand(*source[i]), location);
  }
  return *this;
}

void RvDbSectionViewBandSet::assertReadEnabled() const { rvscembed::assertRead(mOwner, *this); }

void RvDbSectionViewBandSet::assertWriteEnabled(bool autoUndo, bool recordModified) {
  rvscembed::assertWrite(mOwner, *this, autoUndo, recordModified);
}

void RvDbSectionViewBandSet::setOwnerDbObject(AcDbObject* owner) {
  mOwner = owner;
  for (const unsigned short location : {kTop, kBottom}) {
    BandList& bands = list(location);
    for (int i = 0; i < bands.length(); ++i) bands[i]->setOwnerDbObject(ownerDbObject());
  }
}

AcDbObject* RvDbSectionViewBandSet::ownerDbObject() const {
  return mOwner != nullptr ? mOwner : const_cast<RvDbSectionViewBandSet*>(this);
}

// ---- lists ----

void RvDbSectionViewBandSet::linkLast(RvRsSectionViewBand* band, unsigned short location) {
  BandList& bands = list(location);
  band->setOwnerDbObject(ownerDbObject());
  band->mPrev = bands.isEmpty() ? nullptr : bands.last();
  band->mNext = nullptr;
  if (band->mPrev != nullptr) band->mPrev->mNext = band;
  band->mFields.location = location == kTop ? RvRsSectionViewBand::kBandTop : RvRsSectionViewBand::kBandBottom;
  bands.append(band);
}

void RvDbSectionViewBandSet::removeAllFrom(unsigned short location) {
  BandList& bands = list(location);
  for (int i = 0; i < bands.length(); ++i) delete bands[i];
  bands.removeAll();
}

int RvDbSectionViewBandSet::append(RvRsSectionViewBand* band, unsigned short location) {
  if (band == nullptr) return -1;
  assertWriteEnabled();
  const unsigned short which = location == kTop ? kTop : kBottom;
  linkLast(band, which);
  return list(which).length() - 1;
}

void RvDbSectionViewBandSet::linkAt(int index, RvRsSectionViewBand* band, unsigned short location) {
  BandList& bands = list(location);
  band->setOwnerDbObject(ownerDbObject());
  band->mPrev = index > 0 ? bands[index - 1] : nullptr;
  band->mNext = index < bands.length() ? bands[index] : nullptr;
  if (band->mPrev != nullptr) band->mPrev->mNext = band;
  if (band->mNext != nullptr) band->mNext->mPrev = band;
  band->mFields.location = location == kTop ? RvRsSectionViewBand::kBandTop : RvRsSectionViewBand::kBandBottom;
  bands.insertAt(index, band);
}

bool RvDbSectionViewBandSet::insertAt(int index, RvRsSectionViewBand* band, unsigned short location) {
  assertWriteEnabled();
  const unsigned short at = which(location);
  if (band == nullptr || index < 0 || index > list(at).length()) return false;
  linkAt(index, band, at);
  return true;
}

bool RvDbSectionViewBandSet::removeAt(int index, unsigned short location) {
  assertWriteEnabled();
  BandList& bands = list(which(location));
  if (index < 0 || index >= bands.length()) return false;
  RvRsSectionViewBand* band = bands[index];
  if (band->mPrev != nullptr) band->mPrev->mNext = band->mNext;
  if (band->mNext != nullptr) band->mNext->mPrev = band->mPrev;
  bands.removeAt(index);
  delete band;
  return true;
}

bool RvDbSectionViewBandSet::moveBandUp(int index, unsigned short location) {
  assertWriteEnabled();
  const unsigned short at = which(location);
  if (index <= 0 || index >= list(at).length()) return false;
  auto* copy = new RvRsSectionViewBand(*list(at)[index]);
  removeAt(index, at);
  linkAt(index - 1, copy, at);
  return true;
}

bool RvDbSectionViewBandSet::moveBandDown(int index, unsigned short location) {
  assertWriteEnabled();
  const unsigned short at = which(location);
  if (index < 0 || index >= list(at).length() - 1) return false;
  auto* copy = new RvRsSectionViewBand(*list(at)[index]);
  removeAt(index, at);
  linkAt(index + 1, copy, at);
  return true;
}

bool RvDbSectionViewBandSet::bandTopInsertAt(int index, RvRsSectionViewBand* band) {
  return insertAt(index, band, kTop);
}
bool RvDbSectionViewBandSet::bandBottomInsertAt(int index, RvRsSectionViewBand* band) {
  return insertAt(index, band, kBottom);
}
bool RvDbSectionViewBandSet::bandTopRemoveAt(int index) { return removeAt(index, kTop); }
bool RvDbSectionViewBandSet::bandBottomRemoveAt(int index) { return removeAt(index, kBottom); }

void RvDbSectionViewBandSet::createDefault() {
  assertWriteEnabled();
  auto* band = new RvRsSectionViewBand(RvRsSectionViewBand::kBandSectionData);
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  // Without the style tree's node the band has no style: it keeps its place and draws nothing.
  const AcDbObjectId root = RvScStyleManager().styleRoot(RvSc::kStyleViewBandSection, db);
  AcDbObjectId style;
  if (!root.isNull()) {
    AcDbObjectPointer<RvDbTreeNode> node(root, AcDb::kForRead);
    if (node.openStatus() != Acad::eOk || !node->at(RvSc::kStandardStyleName, style)) style = AcDbObjectId::kNull;
  }
  band->mFields.style = style;
  band->mFields.gap = 5.0;
  linkLast(band, kBottom);
}

int RvDbSectionViewBandSet::count(unsigned short location) const {
  assertReadEnabled();
  return list(location == kTop ? kTop : kBottom).length();
}

RvRsSectionViewBand* RvDbSectionViewBandSet::at(int index, unsigned short location) const {
  assertReadEnabled();
  const BandList& bands = list(location == kTop ? kTop : kBottom);
  return index >= 0 && index < bands.length() ? bands[index] : nullptr;
}

int RvDbSectionViewBandSet::bandTopAppend(RvRsSectionViewBand* band) { return append(band, kTop); }
int RvDbSectionViewBandSet::bandBottomAppend(RvRsSectionViewBand* band) { return append(band, kBottom); }
int RvDbSectionViewBandSet::bandTopCount() const { return count(kTop); }
int RvDbSectionViewBandSet::bandBottomCount() const { return count(kBottom); }
RvRsSectionViewBand* RvDbSectionViewBandSet::bandTopAt(int index) const { return at(index, kTop); }
RvRsSectionViewBand* RvDbSectionViewBandSet::bandBottomAt(int index) const { return at(index, kBottom); }
RvRsSectionViewBand* RvDbSectionViewBandSet::bandTopFirst() const { return at(0, kTop); }
RvRsSectionViewBand* RvDbSectionViewBandSet::bandBottomFirst() const { return at(0, kBottom); }
RvRsSectionViewBand* RvDbSectionViewBandSet::bandTopLast() const { return at(mTop.length() - 1, kTop); }
RvRsSectionViewBand* RvDbSectionViewBandSet::bandBottomLast() const { return at(mBottom.length() - 1, kBottom); }

void RvDbSectionViewBandSet::bandTopRemoveAll() {
  assertWriteEnabled();
  removeAllFrom(kTop);
}

void RvDbSectionViewBandSet::bandBottomRemoveAll() {
  assertWriteEnabled();
  removeAllFrom(kBottom);
}

bool RvDbSectionViewBandSet::insertBlock() const {
  assertReadEnabled();
  return mInsertBlock;
}

void RvDbSectionViewBandSet::setInsertBlock(bool insert) {
  assertWriteEnabled();
  mInsertBlock = insert;
}

CString RvDbSectionViewBandSet::blockName() const {
  assertReadEnabled();
  return mBlockName;
}

void RvDbSectionViewBandSet::setBlockName(const CString& name) {
  assertWriteEnabled();
  mBlockName = name;
}

// ---- filing ----

Acad::ErrorStatus RvDbSectionViewBandSet::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbLabelSet::dwgOutFields(filer); es != Acad::eOk) return es;
  if (const Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber); es != Acad::eOk) return es;
  filer->writeBool(mInsertBlock);
  filer->writeString(mBlockName);
  for (const unsigned short location : {kTop, kBottom}) {
    const BandList& bands = list(location);
    filer->writeInt32(bands.length());
    for (int i = 0; i < bands.length(); ++i) {
      if (const Acad::ErrorStatus es = bands[i]->dwgOutFields(filer); es != Acad::eOk) return es;
    }
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbSectionViewBandSet::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvDbLabelSet::dwgInFields(filer); es != Acad::eOk) return es;
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  if (version != kCurrentVersionNumber) return filer->filerStatus();
  // The bands are read aside and taken only when the whole record reads.
  bool insert = false;
  CString name;
  in.read(insert).read(name);
  std::vector<std::unique_ptr<RvRsSectionViewBand>> read[2];
  for (auto& bands : read) {
    Adesk::Int32 n = 0;
    in.count(n, rvscfile::NegativeCount::kRefused);
    for (Adesk::Int32 i = 0; in.ok() && i < n; ++i) {
      // Made as a section-data band: its record carries its real type.
      auto band = std::make_unique<RvRsSectionViewBand>(RvRsSectionViewBand::kBandSectionData);
      in.nested(band->dwgInFields(filer));
      if (in.ok()) bands.push_back(std::move(band));
    }
  }
  if (!in.ok()) return in.status();
  mInsertBlock = insert;
  mBlockName = name;
  for (const unsigned short location : {kTop, kBottom}) {
    removeAllFrom(location);
    for (auto& band : read[location]) linkLast(band.release(), location);
  }
  return Acad::eOk;
}
