#pragma once
// RvDbDataPropertySet: a named, ordered set of typed property definitions and the owner of the storage
// that keeps their values per drawing object. One class, two roles chosen at construction: an
// object-data set (attached as a whole to drawing objects, values in an RvDbDataStorage keyed by the
// definitions' GUIDs) or the drawing's semantic registry (properties attached one by one, values in
// the semantic storage keyed by number). Names are unique within a set without regard to letter case;
// numbers are never reused; the set's list of referencing objects names every object holding values.
#include <memory>
#include <vector>

#include "RvDbStyleObject.h"
#include "RvRsDataProperty.h"

class RvDbDataPropertySet : public RvDbStyleObject {
public:
  ACRX_DECLARE_MEMBERS(RvDbDataPropertySet);
  explicit RvDbDataPropertySet(bool semantic = false);
  // With a non-zero newIdentity every copied definition gets a new GUID and the copy no storage.
  RvDbDataPropertySet(const RvDbDataPropertySet& other, int newIdentity);
  RvDbDataPropertySet& operator=(const RvDbDataPropertySet& other);
  ~RvDbDataPropertySet() override;

  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  // The extended-data application under which drawing objects name the sets they are linked to.
  static constexpr const ACHAR* kObjectDataApplication = u"GENERAL_OBJECT_DATA";

  // A new definition of the kind (0..4); with a set and a name it is named with the set's next free
  // name and appended (null when that fails). The caller owns a definition not appended.
  static RvRsDataProperty* createProperty(int kind, const CString& name, RvDbDataPropertySet* set);

  int count() const;
  RvRsDataProperty* at(int index) const;
  RvRsDataProperty* atName(const CString& name) const;
  RvRsDataProperty* atNumber(int number) const;
  bool isExistByNumber(int number) const;
  bool isExistByName(const CString& name) const;
  bool isExistByGuid(const CString& guidText) const;
  // Takes ownership and numbers the definition; false (the caller keeps it) when the name is taken.
  bool append(RvRsDataProperty* property);
  bool movePropertyUp(int index);
  bool movePropertyDown(int index);
  // A definition of the semantic registry that objects still hold values of stays.
  void removeAt(int index);
  void removeAll();
  // The name itself when free, else the first free of "name (1)", "name (2)" ... up to 99999.
  CString nextName(const CString& name) const;
  bool getGuidByName(const CString& name, CString& guidText) const;
  bool getGuidByNumber(int number, CString& guidText) const;
  int numberByName(const CString& name) const;
  bool isSemanticRegistry() const;
  AcDbObjectId storageId() const;
  int nextNumber() const;

  // Makes the storage (semantic or object data) in the set's drawing; false outside a drawing or when
  // the set has one.
  bool createStorage();
  // Asks the storage to follow the definitions; false without a storage or when it cannot be opened.
  bool updateStorage();

  // Drops from the referencing list every object whose object-data links no longer name this set;
  // objects that cannot be opened stay. Reading runs it, and so does connecting a loaded drawing, since
  // while a drawing loads the objects filed after the set cannot be opened yet.
  void dropStaleReferences();

  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;
  bool cleanupAfterDeepClone() override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

private:
  int indexByName(const CString& name) const;
  void assignDefinitions(const RvDbDataPropertySet& other);

  std::vector<std::unique_ptr<RvRsDataProperty>> mProperties;
  AcDbObjectId mStorageId;
  bool mSemantic = false;
  Adesk::Int32 mNextNumber = 1;
};
