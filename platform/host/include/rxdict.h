#pragma once
// AcRxDictionary: named entries of run-time objects, each also known by a numeric id (its order of
// insertion). The system registry (acrxSysRegistry) is one; so are the class and service dictionaries.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rxiter.h"

class AcRxDictionaryIterator;

class AcRxDictionary : public AcRxObject {
public:
  ACRX_DECLARE_MEMBERS(AcRxDictionary);

  // deletesObjects: the dictionary deletes the objects it still holds when it is deleted.
  // caseSensitive: whether keys differing only in case are different keys.
  explicit AcRxDictionary(bool deletesObjects = true, bool caseSensitive = true);
  ~AcRxDictionary() override;
  AcRxDictionary(const AcRxDictionary&) = delete;
  AcRxDictionary& operator=(const AcRxDictionary&) = delete;

  AcRxObject* at(const ACHAR* key) const;
  AcRxObject* at(Adesk::UInt32 id) const;
  // Stores the object under the key and returns the object it replaces (the caller owns it), or null.
  // A null or empty key stores nothing.
  AcRxObject* atPut(const ACHAR* key, AcRxObject* object);
  AcRxObject* atPut(const ACHAR* key, AcRxObject* object, Adesk::UInt32& retId);
  // Replaces the object of an existing id; null and nothing stored when the id is not in use.
  AcRxObject* atPut(Adesk::UInt32 id, AcRxObject* object);
  bool resetKey(const ACHAR* oldKey, const ACHAR* newKey);
  bool resetKey(Adesk::UInt32 id, const ACHAR* newKey);
  // Removes the entry and returns its object, which the caller then owns.
  AcRxObject* remove(const ACHAR* key);
  AcRxObject* remove(Adesk::UInt32 id);
  bool has(const ACHAR* key) const;
  bool has(Adesk::UInt32 id) const;
  // The id of a key; (Adesk::UInt32)-1 when it is absent.
  Adesk::UInt32 idAt(const ACHAR* key) const;
  // The key of an id; null when the id is not in use.
  const ACHAR* keyAt(Adesk::UInt32 id) const;
  Adesk::UInt32 numEntries() const;
  // kDictSorted visits entries by key, kDictCollated by id. The caller deletes the iterator.
  AcRxDictionaryIterator* newIterator(AcRx::DictIterType type = AcRx::kDictSorted);
  bool deletesObjects() const { return mDeletesObjects; }
  bool isCaseSensitive() const { return mCaseSensitive; }
  bool isSorted() const { return true; }

private:
  struct Entry {
    std::u16string key;
    AcRxObject* object = nullptr;
    bool used = false;
  };
  std::u16string foldKey(const ACHAR* key) const;
  const Entry* find(const ACHAR* key) const;

  bool mDeletesObjects;
  bool mCaseSensitive;
  std::vector<Entry> mEntries;                        // indexed by id; removed ids stay unused
  std::map<std::u16string, Adesk::UInt32> mKeyIndex;  // folded key -> id
};

class AcRxDictionaryIterator : public AcRxIterator {
public:
  ACRX_DECLARE_MEMBERS(AcRxDictionaryIterator);

  bool done() const override;
  bool next() override;
  AcRxObject* object() const override;
  const ACHAR* key() const;
  Adesk::UInt32 id() const;

private:
  friend class AcRxDictionary;
  AcRxDictionaryIterator(const AcRxDictionary* dictionary, std::vector<Adesk::UInt32> ids);
  // Entries removed while iterating are passed over.
  void skipRemoved();
  const AcRxDictionary* mDictionary;
  std::vector<Adesk::UInt32> mIds;
  size_t mPos = 0;
};

// The host's system registry: a dictionary of named services, among them the class dictionary
// (ACRX_CLASS_DICTIONARY), the dynamic linker (ACRX_DYNAMIC_LINKER) and the service dictionary
// (ACRX_SERVICE_DICTIONARY). Created on first use and kept for the life of the process.
AcRxDictionary* acrxSysRegistry();

#define acrxClassDictionary AcRxDictionary::cast(acrxSysRegistry()->at(ACRX_CLASS_DICTIONARY))
#define acrxServiceDictionary AcRxDictionary::cast(acrxSysRegistry()->at(ACRX_SERVICE_DICTIONARY))
