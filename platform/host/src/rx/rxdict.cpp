// AcRxDictionary and its iterator.
#include "rxdict.h"

#include <algorithm>

#include "rvtext.h"

namespace {
constexpr Adesk::UInt32 kNoId = static_cast<Adesk::UInt32>(-1);
}

AcRxDictionary::AcRxDictionary(bool deletesObjects, bool caseSensitive)
    : mDeletesObjects(deletesObjects), mCaseSensitive(caseSensitive) {}

AcRxDictionary::~AcRxDictionary() {
  if (!mDeletesObjects) return;
  for (Entry& e : mEntries) {
    if (e.used) delete e.object;
  }
}

std::u16string AcRxDictionary::foldKey(const ACHAR* key) const {
  std::u16string k(key);
  if (!mCaseSensitive) {
    for (char16_t& c : k) c = rv::toUpper(c);
  }
  return k;
}

const AcRxDictionary::Entry* AcRxDictionary::find(const ACHAR* key) const {
  if (key == nullptr) return nullptr;
  auto it = mKeyIndex.find(foldKey(key));
  return it == mKeyIndex.end() ? nullptr : &mEntries[it->second];
}

AcRxObject* AcRxDictionary::at(const ACHAR* key) const {
  const Entry* e = find(key);
  return e == nullptr ? nullptr : e->object;
}

AcRxObject* AcRxDictionary::at(Adesk::UInt32 id) const { return has(id) ? mEntries[id].object : nullptr; }

AcRxObject* AcRxDictionary::atPut(const ACHAR* key, AcRxObject* object) {
  Adesk::UInt32 id = kNoId;
  return atPut(key, object, id);
}

AcRxObject* AcRxDictionary::atPut(const ACHAR* key, AcRxObject* object, Adesk::UInt32& retId) {
  retId = kNoId;
  if (key == nullptr || *key == 0) return nullptr;
  std::u16string folded = foldKey(key);
  auto it = mKeyIndex.find(folded);
  if (it != mKeyIndex.end()) {
    retId = it->second;
    Entry& e = mEntries[it->second];
    AcRxObject* previous = e.object;
    e.object = object;
    return previous;
  }
  retId = static_cast<Adesk::UInt32>(mEntries.size());
  mEntries.push_back(Entry{key, object, true});
  mKeyIndex.emplace(std::move(folded), retId);
  return nullptr;
}

AcRxObject* AcRxDictionary::atPut(Adesk::UInt32 id, AcRxObject* object) {
  if (!has(id)) return nullptr;
  AcRxObject* previous = mEntries[id].object;
  mEntries[id].object = object;
  return previous;
}

bool AcRxDictionary::resetKey(const ACHAR* oldKey, const ACHAR* newKey) {
  Adesk::UInt32 id = idAt(oldKey);
  return id != kNoId && resetKey(id, newKey);
}

bool AcRxDictionary::resetKey(Adesk::UInt32 id, const ACHAR* newKey) {
  if (!has(id) || newKey == nullptr || *newKey == 0) return false;
  std::u16string folded = foldKey(newKey);
  auto taken = mKeyIndex.find(folded);
  if (taken != mKeyIndex.end() && taken->second != id) return false;
  mKeyIndex.erase(foldKey(mEntries[id].key.c_str()));
  mEntries[id].key = newKey;
  mKeyIndex[folded] = id;
  return true;
}

AcRxObject* AcRxDictionary::remove(const ACHAR* key) {
  Adesk::UInt32 id = idAt(key);
  return id == kNoId ? nullptr : remove(id);
}

AcRxObject* AcRxDictionary::remove(Adesk::UInt32 id) {
  if (!has(id)) return nullptr;
  Entry& e = mEntries[id];
  mKeyIndex.erase(foldKey(e.key.c_str()));
  AcRxObject* object = e.object;
  e = Entry{};
  return object;
}

bool AcRxDictionary::has(const ACHAR* key) const { return find(key) != nullptr; }

bool AcRxDictionary::has(Adesk::UInt32 id) const { return id < mEntries.size() && mEntries[id].used; }

Adesk::UInt32 AcRxDictionary::idAt(const ACHAR* key) const {
  if (key == nullptr) return kNoId;
  auto it = mKeyIndex.find(foldKey(key));
  return it == mKeyIndex.end() ? kNoId : it->second;
}

const ACHAR* AcRxDictionary::keyAt(Adesk::UInt32 id) const { return has(id) ? mEntries[id].key.c_str() : nullptr; }

Adesk::UInt32 AcRxDictionary::numEntries() const { return static_cast<Adesk::UInt32>(mKeyIndex.size()); }

AcRxDictionaryIterator* AcRxDictionary::newIterator(AcRx::DictIterType type) {
  std::vector<Adesk::UInt32> ids;
  ids.reserve(mKeyIndex.size());
  if (type == AcRx::kDictSorted) {
    for (const auto& [key, id] : mKeyIndex) ids.push_back(id);
  } else {
    for (Adesk::UInt32 id = 0; id < mEntries.size(); ++id) {
      if (mEntries[id].used) ids.push_back(id);
    }
  }
  return new AcRxDictionaryIterator(this, std::move(ids));
}

AcRxDictionaryIterator::AcRxDictionaryIterator(const AcRxDictionary* dictionary, std::vector<Adesk::UInt32> ids)
    : mDictionary(dictionary), mIds(std::move(ids)) {
  skipRemoved();
}

void AcRxDictionaryIterator::skipRemoved() {
  while (mPos < mIds.size() && !mDictionary->has(mIds[mPos])) ++mPos;
}

bool AcRxDictionaryIterator::done() const { return mPos >= mIds.size(); }

bool AcRxDictionaryIterator::next() {
  if (done()) return false;
  ++mPos;
  skipRemoved();
  return !done();
}

AcRxObject* AcRxDictionaryIterator::object() const { return done() ? nullptr : mDictionary->at(mIds[mPos]); }

const ACHAR* AcRxDictionaryIterator::key() const { return done() ? nullptr : mDictionary->keyAt(mIds[mPos]); }

Adesk::UInt32 AcRxDictionaryIterator::id() const { return done() ? static_cast<Adesk::UInt32>(-1) : mIds[mPos]; }
