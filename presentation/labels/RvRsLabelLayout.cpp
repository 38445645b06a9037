#include "RvRsLabelLayout.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace {
const ACHAR* namePatternOf(RvSt::LabelEntityType type) {
  switch (type) {
    case RvSt::kLabelEntityLine:
      return u"Отрезок.%d";
    case RvSt::kLabelEntityText:
      return u"Текст.%d";
    case RvSt::kLabelEntityBlock:
      return u"Блок.%d";
    default:
      return u"Примитив.%d";
  }
}

bool isExcludedName(const std::vector<CString>* excluded, const CString& name) {
  return excluded && std::find(excluded->begin(), excluded->end(), name) != excluded->end();
}
}  // namespace

RvRsLabelLayout::RvRsLabelLayout(AcDbObject* ownerStyle) : RvRsObject(ownerStyle) {}

RvRsLabelLayout::~RvRsLabelLayout() = default;

void RvRsLabelLayout::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  for (const auto& entity : mEntities) entity->setOwnerDbObject(owner);
}

int RvRsLabelLayout::count() const {
  assertReadEnabled();
  return static_cast<int>(mEntities.size());
}

bool RvRsLabelLayout::validIndex(int index) const { return index >= 0 && index < static_cast<int>(mEntities.size()); }

bool RvRsLabelLayout::append(RvRsLabelEntity* component) {
  assertWriteEnabled(true, true);
  if (!component) return false;
  if (component->mName.IsEmpty()) component->mName = nextEntityName(component->type());
  if (at(component->mName)) return false;
  component->setOwnerLayout(this);
  component->setOwnerDbObject(ownerDbObject());
  mEntities.emplace_back(component);
  return true;
}

RvRsLabelEntity* RvRsLabelLayout::at(int index) const {
  assertReadEnabled();
  return validIndex(index) ? mEntities[static_cast<size_t>(index)].get() : nullptr;
}

RvRsLabelEntity* RvRsLabelLayout::at(const CString& name) const {
  const int index = indexByName(name);
  return index < 0 ? nullptr : mEntities[static_cast<size_t>(index)].get();
}

int RvRsLabelLayout::indexByName(const CString& name) const {
  assertReadEnabled();
  for (size_t i = 0; i < mEntities.size(); ++i) {
    if (mEntities[i]->mName == name) return static_cast<int>(i);
  }
  return -1;
}

bool RvRsLabelLayout::isNameExist(const CString& name) const { return indexByName(name) >= 0; }

bool RvRsLabelLayout::removeAt(int index) {
  assertWriteEnabled(true, true);
  if (!validIndex(index)) return false;
  const CString removed = mEntities[static_cast<size_t>(index)]->mName;
  for (const auto& entity : mEntities) {
    if (entity->isAnchor(removed)) entity->removeAnchor(removed);
  }
  mEntities.erase(mEntities.begin() + index);
  return true;
}

int RvRsLabelLayout::removeAt(const CString& name) {
  const int index = indexByName(name);
  if (index < 0) return 0;
  return removeAt(index) ? 1 : 0;
}

void RvRsLabelLayout::removeAll() {
  assertWriteEnabled(true, true);
  std::vector<std::unique_ptr<RvRsLabelEntity>>().swap(mEntities);
}

bool RvRsLabelLayout::moveEntityUp(int index) {
  assertWriteEnabled(true, true);
  if (!validIndex(index) || index == 0) return false;
  std::swap(mEntities[static_cast<size_t>(index)], mEntities[static_cast<size_t>(index - 1)]);
  return true;
}

bool RvRsLabelLayout::moveEntityDown(int index) {
  assertWriteEnabled(true, true);
  if (!validIndex(index) || index + 1 == static_cast<int>(mEntities.size())) return false;
  std::swap(mEntities[static_cast<size_t>(index)], mEntities[static_cast<size_t>(index + 1)]);
  return true;
}

CString RvRsLabelLayout::nextEntityName(RvSt::LabelEntityType type, const std::vector<CString>* excluded) const {
  const ACHAR* pattern = namePatternOf(type);
  for (int number = 1; number < INT_MAX; ++number) {
    CString name;
    name.Format(pattern, number);
    if (!isExcludedName(excluded, name) && !isNameExist(name)) return name;
  }
  return CString();
}
