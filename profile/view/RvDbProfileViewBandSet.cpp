#include "RvDbProfileViewBandSet.h"

#include <memory>
#include <vector>

#include "RvDbProfile.h"
#include "RvPfFiling.h"
#include "RvPfViewStyleTree.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbProfileViewBandSet, rvstClass(u"RvDbLabelSet", u"RVDBPROFILEVIEWBANDSET",
                                                      u"\"RvProfile|Product Desc: Набор полосок окна профиля\""))

namespace {
constexpr const ACHAR* kBandSetProfileClass = u"RvDbProfile";
constexpr double kDefaultBandGap = 5.0;
}  // namespace

RvDbProfileViewBandSet::RvDbProfileViewBandSet() = default;

RvDbProfileViewBandSet::RvDbProfileViewBandSet(const RvDbProfileViewBandSet& other) : RvDbLabelSet() { *this = other; }

RvDbProfileViewBandSet::~RvDbProfileViewBandSet() {
  removeAllFrom(0);
  removeAllFrom(1);
}

RvDbProfileViewBandSet& RvDbProfileViewBandSet::operator=(const RvDbProfileViewBandSet& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  RvDbLabelSet::operator=(other);
  mInsertBlock = other.mInsertBlock;
  mBlockName = other.mBlockName;
  for (unsigned short location : {0, 1}) {
    removeAllFrom(location);
    const BandList& source = other.list(location);
    for (int i = 0; i < source.length(); ++i) appendTo(new RvRsProfileViewBand(*source[i]), location);
  }
  mAliasNames = other.mAliasNames;
  mAliasProfiles = other.mAliasProfiles;
  return *this;
}

AcDbObject* RvDbProfileViewBandSet::effectiveOwner() const {
  return mOwner != nullptr ? mOwner : const_cast<RvDbProfileViewBandSet*>(this);
}

AcDbObject* RvDbProfileViewBandSet::ownerDbObject() const { return effectiveOwner(); }

void RvDbProfileViewBandSet::assertReadEnabled() const { effectiveOwner()->AcDbObject::assertReadEnabled(); }

void RvDbProfileViewBandSet::assertWriteEnabled(bool autoUndo, bool recordModified) {
  effectiveOwner()->AcDbObject::assertWriteEnabled(autoUndo, recordModified);
}

void RvDbProfileViewBandSet::setOwnerDbObject(AcDbObject* owner) {
  mOwner = owner;
  assertReadEnabled();
  for (unsigned short location : {0, 1}) {
    BandList& bands = list(location);
    for (int i = 0; i < bands.length(); ++i) bands[i]->setOwnerDbObject(owner);
  }
}

void RvDbProfileViewBandSet::createDefault() {
  assertWriteEnabled();
  auto* band = new RvRsProfileViewBand(RvRsProfileViewBand::kBandVerticalGeometry);
  band->setStyle(rvpfview::standardStyle(rvpfview::kStyleViewBandVG, acdbHostApplicationServices()->workingDatabase()));
  band->setGap(kDefaultBandGap);
  appendTo(band, 1);
}

// Lists.

int RvDbProfileViewBandSet::appendTo(RvRsProfileViewBand* band, unsigned short location) {
  assertWriteEnabled();
  BandList& bands = list(location);
  band->setOwnerDbObject(effectiveOwner());
  band->mPrev = nullptr;
  band->mNext = nullptr;
  if (!bands.isEmpty()) {
    band->mPrev = bands.last();
    bands.last()->mNext = band;
  }
  band->mLocation = location == 0 ? RvRsProfileViewBand::kBandTop : RvRsProfileViewBand::kBandBottom;
  bands.append(band);
  return bands.length() - 1;
}

Acad::ErrorStatus RvDbProfileViewBandSet::insertInto(int index, RvRsProfileViewBand* band, unsigned short location) {
  BandList& bands = list(location);
  if (band == nullptr || index < 0 || index > bands.length()) return Acad::eInvalidIndex;
  assertWriteEnabled();
  band->setOwnerDbObject(effectiveOwner());
  band->mPrev = index > 0 ? bands[index - 1] : nullptr;
  band->mNext = index < bands.length() ? bands[index] : nullptr;
  if (band->mPrev != nullptr) band->mPrev->mNext = band;
  if (band->mNext != nullptr) band->mNext->mPrev = band;
  band->mLocation = location == 0 ? RvRsProfileViewBand::kBandTop : RvRsProfileViewBand::kBandBottom;
  bands.insertAt(index, band);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileViewBandSet::removeFrom(int index, unsigned short location) {
  BandList& bands = list(location);
  if (index < 0 || index >= bands.length()) return Acad::eInvalidIndex;
  assertWriteEnabled();
  RvRsProfileViewBand* band = bands[index];
  if (band->mPrev != nullptr) band->mPrev->mNext = band->mNext;
  if (band->mNext != nullptr) band->mNext->mPrev = band->mPrev;
  delete band;
  bands.removeAt(index);
  return Acad::eOk;
}

void RvDbProfileViewBandSet::removeAllFrom(unsigned short location) {
  BandList& bands = list(location);
  for (int i = 0; i < bands.length(); ++i) delete bands[i];
  bands.removeAll();
}

RvRsProfileViewBand* RvDbProfileViewBandSet::bandAt(int index, unsigned short location) const {
  assertReadEnabled();
  const BandList& bands = list(location);
  if (index < 0 || index >= bands.length()) return nullptr;
  return bands[index];
}

bool RvDbProfileViewBandSet::moveBand(int index, int target, unsigned short location) {
  const int size = list(location).length();
  if (index < 0 || index >= size || target < 0 || target >= size) return false;
  auto* copy = new RvRsProfileViewBand(*list(location)[index]);
  assertWriteEnabled();
  removeFrom(index, location);
  insertInto(target, copy, location);
  return true;
}

int RvDbProfileViewBandSet::bandTopCount() const { return count(0); }
int RvDbProfileViewBandSet::bandBottomCount() const { return count(1); }
int RvDbProfileViewBandSet::bandTopAppend(RvRsProfileViewBand* band) { return append(band, 0); }
int RvDbProfileViewBandSet::bandBottomAppend(RvRsProfileViewBand* band) { return append(band, 1); }
Acad::ErrorStatus RvDbProfileViewBandSet::bandTopInsertAt(int index, RvRsProfileViewBand* band) {
  return insertAt(index, band, 0);
}
Acad::ErrorStatus RvDbProfileViewBandSet::bandBottomInsertAt(int index, RvRsProfileViewBand* band) {
  return insertAt(index, band, 1);
}
RvRsProfileViewBand* RvDbProfileViewBandSet::bandTopFirst() const { return bandAt(0, 0); }
RvRsProfileViewBand* RvDbProfileViewBandSet::bandBottomFirst() const { return bandAt(0, 1); }
RvRsProfileViewBand* RvDbProfileViewBandSet::bandTopLast() const { return bandAt(mTop.length() - 1, 0); }
RvRsProfileViewBand* RvDbProfileViewBandSet::bandBottomLast() const { return bandAt(mBottom.length() - 1, 1); }
RvRsProfileViewBand* RvDbProfileViewBandSet::bandTopAt(int index) const { return bandAt(index, 0); }
RvRsProfileViewBand* RvDbProfileViewBandSet::bandBottomAt(int index) const { return bandAt(index, 1); }
Acad::ErrorStatus RvDbProfileViewBandSet::bandTopRemoveAt(int index) { return removeFrom(index, 0); }
Acad::ErrorStatus RvDbProfileViewBandSet::bandBottomRemoveAt(int index) { return removeFrom(index, 1); }
void RvDbProfileViewBandSet::bandTopRemoveAll() { removeAllFrom(0); }
void RvDbProfileViewBandSet::bandBottomRemoveAll() { removeAllFrom(1); }

int RvDbProfileViewBandSet::count(unsigned short location) const {
  assertReadEnabled();
  return list(location).length();
}

int RvDbProfileViewBandSet::append(RvRsProfileViewBand* band, unsigned short location) {
  if (band == nullptr) return -1;
  return appendTo(band, location);
}

Acad::ErrorStatus RvDbProfileViewBandSet::insertAt(int index, RvRsProfileViewBand* band, unsigned short location) {
  return insertInto(index, band, location);
}

RvRsProfileViewBand* RvDbProfileViewBandSet::at(int index, unsigned short location) const {
  return bandAt(index, location);
}

Acad::ErrorStatus RvDbProfileViewBandSet::removeAt(int index, unsigned short location) {
  return removeFrom(index, location);
}

bool RvDbProfileViewBandSet::moveBandUp(int index, unsigned short location) {
  return moveBand(index, index - 1, location);
}

bool RvDbProfileViewBandSet::moveBandDown(int index, unsigned short location) {
  return moveBand(index, index + 1, location);
}

// Plain fields.

bool RvDbProfileViewBandSet::insertBlock() const {
  assertReadEnabled();
  return mInsertBlock;
}

void RvDbProfileViewBandSet::setInsertBlock(bool insert) {
  assertWriteEnabled();
  mInsertBlock = insert;
}

CString RvDbProfileViewBandSet::blockName() const {
  assertReadEnabled();
  return mBlockName;
}

void RvDbProfileViewBandSet::setBlockName(const CString& name) {
  assertWriteEnabled();
  mBlockName = name;
}

// Aliases.

int RvDbProfileViewBandSet::aliasIndex(const CString& name) const {
  for (int i = 0; i < mAliasNames.length(); ++i) {
    if (mAliasNames[i] == name) return i;
  }
  return -1;
}

int RvDbProfileViewBandSet::aliasCount() const {
  assertReadEnabled();
  return mAliasNames.length();
}

bool RvDbProfileViewBandSet::aliasAppend(const CString& name, const AcDbObjectId& profile) {
  assertWriteEnabled();
  if (name.IsEmpty() || aliasIndex(name) >= 0) return false;
  mAliasNames.append(name);
  mAliasProfiles.append(profile);
  return true;
}

CString RvDbProfileViewBandSet::aliasNameAt(int index) const {
  assertReadEnabled();
  if (index < 0 || index >= mAliasNames.length()) return CString();
  return mAliasNames[index];
}

bool RvDbProfileViewBandSet::aliasSetNameAt(int index, const CString& name) {
  assertWriteEnabled();
  if (index < 0 || index >= mAliasNames.length()) return false;
  if (name.IsEmpty() || aliasIndex(name) >= 0) return false;
  mAliasNames[index] = name;
  return true;
}

AcDbObjectId RvDbProfileViewBandSet::aliasProfileAt(int index) const {
  assertReadEnabled();
  if (index < 0 || index >= mAliasProfiles.length()) return AcDbObjectId::kNull;
  return rvpffile::idIfOpensAs(mAliasProfiles[index], kBandSetProfileClass);
}

AcDbObjectId RvDbProfileViewBandSet::aliasProfileAt(const CString& name) const {
  assertReadEnabled();
  const int index = aliasIndex(name);
  return index < 0 ? AcDbObjectId::kNull : aliasProfileAt(index);
}

bool RvDbProfileViewBandSet::aliasSetProfileAt(int index, const AcDbObjectId& profile) {
  assertWriteEnabled();
  if (index < 0 || index >= mAliasProfiles.length()) return false;
  mAliasProfiles[index] = profile;
  return true;
}

bool RvDbProfileViewBandSet::aliasSetProfileAt(const CString& name, const AcDbObjectId& profile) {
  return aliasSetProfileAt(aliasIndex(name), profile);
}

bool RvDbProfileViewBandSet::aliasRemoveAt(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= mAliasNames.length()) return false;
  mAliasNames.removeAt(index);
  mAliasProfiles.removeAt(index);
  return true;
}

void RvDbProfileViewBandSet::aliasRemoveAll() {
  mAliasNames.removeAll();
  mAliasProfiles.removeAll();
}

// Filing.

Acad::ErrorStatus RvDbProfileViewBandSet::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbLabelSet::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  filer->writeBool(mInsertBlock);
  filer->writeString(mBlockName);
  for (unsigned short location : {0, 1}) {
    const BandList& bands = list(location);
    filer->writeInt32(bands.length());
    for (int i = 0; i < bands.length(); ++i) {
      es = bands[i]->dwgOutFields(filer);
      if (es != Acad::eOk) return es;
    }
  }
  filer->writeInt32(mAliasNames.length());
  for (int i = 0; i < mAliasNames.length(); ++i) {
    filer->writeString(mAliasNames[i]);
    filer->writeSoftPointerId(AcDbSoftPointerId(mAliasProfiles[i]));
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbProfileViewBandSet::readBandList(AcDbDwgFiler* filer, AcArray<RvRsProfileViewBand*>& bands) {
  Adesk::Int32 count = 0;
  const Acad::ErrorStatus es = rvpffile::readCount(filer, count);
  if (es != Acad::eOk) return es;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    auto band = std::make_unique<RvRsProfileViewBand>();
    const Acad::ErrorStatus bandStatus = band->dwgInFields(filer);
    if (bandStatus != Acad::eOk) return bandStatus;
    bands.append(band.release());
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileViewBandSet::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbLabelSet::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvpffile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version != kCurrentVersionNumber) return filer->filerStatus();
  // The lists are read aside and taken over only when the whole record reads, so that a damaged record
  // leaves the set as it was.
  bool insert = false;
  CString name;
  if (filer->readBool(&insert) != Acad::eOk || !rvpffile::readString(filer, name)) return rvpffile::readFailure(filer);
  AcArray<RvRsProfileViewBand*> read[2];
  AcArray<CString> aliasNames;
  AcDbObjectIdArray aliasProfiles;
  const auto discard = [&read]() {
    for (auto& bands : read) {
      for (int i = 0; i < bands.length(); ++i) delete bands[i];
    }
  };
  for (auto& bands : read) {
    es = readBandList(filer, bands);
    if (es != Acad::eOk) {
      discard();
      return es;
    }
  }
  Adesk::Int32 aliases = 0;
  es = rvpffile::readCount(filer, aliases);
  for (Adesk::Int32 i = 0; es == Acad::eOk && i < aliases; ++i) {
    CString alias;
    AcDbSoftPointerId profile;
    const bool whole = rvpffile::readString(filer, alias) &&
                       filer->readSoftPointerIdOfKind(&profile, RvDbProfile::desc()) == Acad::eOk;
    if (!whole) {
      es = rvpffile::readFailure(filer);
      break;
    }
    aliasNames.append(alias);
    aliasProfiles.append(profile);
  }
  if (es != Acad::eOk) {
    discard();
    return es;
  }
  mInsertBlock = insert;
  mBlockName = name;
  for (unsigned short location : {0, 1}) {
    removeAllFrom(location);
    for (int i = 0; i < read[location].length(); ++i) appendTo(read[location][i], location);
  }
  mAliasNames = aliasNames;
  mAliasProfiles = aliasProfiles;
  return filer->filerStatus();
}
