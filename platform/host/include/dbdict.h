#pragma once
// AcDbDictionary: a container of objects by name, owning its entries. Names compare without regard
// to case and iterate in alphabetical order (case-insensitive), as on the host.
#include <string>
#include <vector>

#include "dbmain.h"
#include "rxdefs.h"

class AcDbDictionaryIterator;

class AcDbDictionary : public AcDbObject {
public:
  ACRX_DECLARE_MEMBERS(AcDbDictionary);
  AcDbDictionary();
  ~AcDbDictionary() override;

  // eKeyNotFound when the name is absent; eInvalidKey for a null name.
  Acad::ErrorStatus getAt(const ACHAR* entryName, AcDbObject*& entryObj, AcDb::OpenMode mode) const;
  Acad::ErrorStatus getAt(const ACHAR* entryName, AcDbObjectId& entryId) const;
  // The name of an entry by id (a new text the caller frees with acutDelString).
  Acad::ErrorStatus nameAt(AcDbObjectId objId, ACHAR*& name) const;
  bool has(const ACHAR* entryName) const;
  bool has(AcDbObjectId objId) const;
  Adesk::UInt32 numEntries() const;

  // Adds or replaces an entry (the dictionary needs a write open). A new object is added to the
  // dictionary's database and left open for write (the caller closes it); the dictionary becomes
  // its owner. A replaced entry is erased. eInvalidKey for an empty name or null object.
  Acad::ErrorStatus setAt(const ACHAR* srchKey, AcDbObject* newValue, AcDbObjectId& retObjId);
  // Removes an entry without erasing it (its owner becomes null).
  Acad::ErrorStatus remove(const ACHAR* key);
  Acad::ErrorStatus remove(const ACHAR* key, AcDbObjectId& returnId);
  Acad::ErrorStatus remove(AcDbObjectId objId);
  bool setName(const ACHAR* oldName, const ACHAR* newName);
  AcDbDictionaryIterator* newIterator(AcRx::DictIterType type = AcRx::kDictSorted) const;

  bool isTreatElementsAsHard() const { return mHard; }
  void setTreatElementsAsHard(bool doIt) {
    assertWriteEnabled();
    mHard = doIt;
  }
  AcDb::DuplicateRecordCloning mergeStyle() const override { return mMergeStyle; }
  void setMergeStyle(AcDb::DuplicateRecordCloning style) {
    assertWriteEnabled();
    mMergeStyle = style;
  }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  // Notification of an entry's erasure: erased entries stay listed (as on the host) until removed.
  void erased(const AcDbObject* dbObj, Adesk::Boolean isErasing = true) override {}

protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

private:
  struct Entry {
    std::u16string name;
    AcDbObjectId id;
  };
  friend class AcDbDictionaryIterator;
  std::vector<Entry>::const_iterator find(const ACHAR* name) const;
  std::vector<Entry> mEntries;  // sorted by name, case-insensitive
  bool mHard = false;
  AcDb::DuplicateRecordCloning mMergeStyle = AcDb::kDrcIgnore;
};

// Walks a dictionary's entries as they were when the iterator was made; erased entries are skipped.
class AcDbDictionaryIterator {
public:
  virtual ~AcDbDictionaryIterator() = default;
  const ACHAR* name() const;
  Acad::ErrorStatus getObject(AcDbObject*& pObject, AcDb::OpenMode mode = AcDb::kForRead);
  AcDbObjectId objectId() const;
  bool done() const;
  bool next();
  bool seek(AcDbObjectId objId);

private:
  friend class AcDbDictionary;
  AcDbDictionaryIterator(std::vector<AcDbDictionary::Entry> entries);
  void skipErased();
  std::vector<AcDbDictionary::Entry> mEntries;
  size_t mPos = 0;
};

// Case-insensitive comparison of dictionary keys and symbol names (ASCII and Cyrillic letters).
int acdbCompareNames(const ACHAR* a, const ACHAR* b);
