#include "RvDbGeologyBoreholeViewColumnSet.h"

#include "RvGoFiling.h"
#include "RvGoRegistration.h"
#include "RvGoStyleManager.h"
#include "dbapserv.h"

RVST_DEFINE_MEMBERS(RvDbGeologyBoreholeViewColumnSet, rvgoClass(u"RvDbLabelSet", u"RVDBGEOLOGYBOREHOLEVIEWCOLUMNSET",
                                                                u"Набор колонок окна колонки", true))

namespace {
constexpr double kDefaultColumnGap = 5.0;
}

RvDbGeologyBoreholeViewColumnSet::RvDbGeologyBoreholeViewColumnSet() = default;

RvDbGeologyBoreholeViewColumnSet::RvDbGeologyBoreholeViewColumnSet(const RvDbGeologyBoreholeViewColumnSet& other)
    : RvDbLabelSet() {
  *this = other;
}

RvDbGeologyBoreholeViewColumnSet::~RvDbGeologyBoreholeViewColumnSet() = default;

RvDbGeologyBoreholeViewColumnSet& RvDbGeologyBoreholeViewColumnSet::operator=(
    const RvDbGeologyBoreholeViewColumnSet& other) {
  if (&other == this) return *this;
  RvDbLabelSet::operator=(other);
  mInsertBlock = other.mInsertBlock;
  mBlockName = other.mBlockName;
  clearAllColumn();
  for (const auto& column : other.mColumns) append(new RvRsGeologyBoreholeViewColumn(*column));
  return *this;
}

int RvDbGeologyBoreholeViewColumnSet::count() const { return static_cast<int>(mColumns.size()); }

RvRsGeologyBoreholeViewColumn* RvDbGeologyBoreholeViewColumnSet::at(int index) const {
  return index >= 0 && index < count() ? mColumns[index].get() : nullptr;
}
RvRsGeologyBoreholeViewColumn* RvDbGeologyBoreholeViewColumnSet::first() const { return at(0); }
RvRsGeologyBoreholeViewColumn* RvDbGeologyBoreholeViewColumnSet::last() const { return at(count() - 1); }

void RvDbGeologyBoreholeViewColumnSet::relink() {
  for (size_t i = 0; i < mColumns.size(); ++i) {
    mColumns[i]->mPrev = i > 0 ? mColumns[i - 1].get() : nullptr;
    mColumns[i]->mNext = i + 1 < mColumns.size() ? mColumns[i + 1].get() : nullptr;
  }
}

int RvDbGeologyBoreholeViewColumnSet::append(RvRsGeologyBoreholeViewColumn* column) {
  if (column == nullptr) return -1;
  insertAt(count(), column);
  return count() - 1;
}

bool RvDbGeologyBoreholeViewColumnSet::insertAt(int index, RvRsGeologyBoreholeViewColumn* column) {
  if (column == nullptr || index < 0 || index > count()) return false;
  column->setOwnerDbObject(ownerDbObject());
  mColumns.insert(mColumns.begin() + index, std::unique_ptr<RvRsGeologyBoreholeViewColumn>(column));
  relink();
  return true;
}

void RvDbGeologyBoreholeViewColumnSet::removeAt(int index) {
  if (index < 0 || index >= count()) return;
  mColumns.erase(mColumns.begin() + index);
  relink();
}

bool RvDbGeologyBoreholeViewColumnSet::moveColumnLeft(int index) {
  if (index <= 0 || index >= count()) return false;
  std::swap(mColumns[index - 1], mColumns[index]);
  relink();
  return true;
}

bool RvDbGeologyBoreholeViewColumnSet::moveColumnRight(int index) {
  if (index < 0 || index >= count() - 1) return false;
  std::swap(mColumns[index], mColumns[index + 1]);
  relink();
  return true;
}

void RvDbGeologyBoreholeViewColumnSet::clearAllColumn() { mColumns.clear(); }

bool RvDbGeologyBoreholeViewColumnSet::insertBlock() const {
  assertReadEnabled();
  return mInsertBlock;
}
void RvDbGeologyBoreholeViewColumnSet::setInsertBlock(bool insert) {
  assertWriteEnabled();
  mInsertBlock = insert;
}
CString RvDbGeologyBoreholeViewColumnSet::blockName() const {
  assertReadEnabled();
  return mBlockName;
}
void RvDbGeologyBoreholeViewColumnSet::setBlockName(const CString& name) {
  assertWriteEnabled();
  mBlockName = name;
}

AcDbObject* RvDbGeologyBoreholeViewColumnSet::ownerDbObject() const {
  return mOwner != nullptr ? mOwner : const_cast<RvDbGeologyBoreholeViewColumnSet*>(this);
}

void RvDbGeologyBoreholeViewColumnSet::setOwnerDbObject(AcDbObject* owner) {
  mOwner = owner;
  for (const auto& column : mColumns) column->setOwnerDbObject(ownerDbObject());
}

void RvDbGeologyBoreholeViewColumnSet::createDefault() {
  assertWriteEnabled();
  auto* column = new RvRsGeologyBoreholeViewColumn(RvRsGeologyBoreholeViewColumn::kColumnElement);
  column->setGap(kDefaultColumnGap);
  column->setStyle(RvGoStyleManager().styleStandard(RvGo::kStyleBoreholeViewColumnElement,
                                                    acdbHostApplicationServices()->workingDatabase()));
  append(column);
}

Acad::ErrorStatus RvDbGeologyBoreholeViewColumnSet::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbLabelSet::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeBool(mInsertBlock);
  filer->writeString(mBlockName);
  filer->writeInt32(count());
  for (const auto& column : mColumns) {
    if (column->dwgOutFields(filer) != Acad::eOk) break;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGeologyBoreholeViewColumnSet::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbLabelSet::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if ((es = rvgofile::readVersion(in, kCurrentVersionNumber, version)) != Acad::eOk || version == 0) return es;
  bool insert = false;
  CString name;
  Adesk::Int32 n = 0;
  in.read(insert).read(name).count(n, rvgofile::NegativeCount::kRefused);
  std::vector<std::unique_ptr<RvRsGeologyBoreholeViewColumn>> read;
  for (Adesk::Int32 i = 0; in.ok() && i < n; ++i) {
    auto column = std::make_unique<RvRsGeologyBoreholeViewColumn>(RvRsGeologyBoreholeViewColumn::kColumnElement);
    column->setGap(kDefaultColumnGap);
    in.nested(column->dwgInFields(filer));
    if (in.ok()) read.push_back(std::move(column));
  }
  if (!in.ok()) return in.status();
  mInsertBlock = insert;
  mBlockName = name;
  clearAllColumn();
  for (auto& column : read) append(column.release());
  return Acad::eOk;
}
