#pragma once
// RvDbQuantityDataRegistry: the drawing object that holds every quantity definition of a drawing,
// numbers them (numbers are never reused), sorts them into named categories and refers to the storage
// of the values attached to drawing objects.
#include <memory>
#include <vector>

#include "RvDbStyleObject.h"
#include "RvRsQuantityDefinition.h"

class RvDbQuantityDataRegistry : public RvDbStyleObject {
public:
  ACRX_DECLARE_MEMBERS(RvDbQuantityDataRegistry);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  // The last number nextName and nextCategoryNumber try.
  static constexpr int kLastTriedNumber = 99999;

  RvDbQuantityDataRegistry();
  RvDbQuantityDataRegistry(const RvDbQuantityDataRegistry& other);
  RvDbQuantityDataRegistry& operator=(const RvDbQuantityDataRegistry& other);
  ~RvDbQuantityDataRegistry() override;

  // A new definition; in a registry with a non-empty name it is renamed to a free name and appended
  // (null when that fails). The caller owns a definition that was not appended.
  static RvRsQuantityDefinition* createQuantity(const CString& name, RvDbQuantityDataRegistry* registry);

  int count() const;
  RvRsQuantityDefinition* at(int index) const;
  // False for a taken name (any letter case): the caller keeps the definition.
  bool append(RvRsQuantityDefinition* definition);
  RvRsQuantityDefinition* atName(const CString& name) const;
  RvRsQuantityDefinition* atNumber(int number) const;
  bool isExistByNumber(int number) const { return atNumber(number) != nullptr; }
  bool isExistByName(const CString& name) const { return atName(name) != nullptr; }
  bool isExistByGuid(const CString& guidText) const;
  bool getGuidByName(const CString& name, CString& guidText) const;
  int numberByName(const CString& name) const;
  bool moveDefinitionUp(int index);
  bool moveDefinitionDown(int index);
  void removeAt(int index);
  void removeAll();
  CString nextName(const CString& name) const;
  AcDbObjectId storageId() const;
  // A new empty storage owned by this registry (open for write, in a drawing, without a storage yet).
  bool createStorage();
  // The storage brings its value lists in line with the definitions; false without a storage.
  bool updateStorage();

  int categoryCount() const;
  CString categoryNameAt(int index) const;
  int categorySetNameAt(int index, const CString& name);
  int categoryNumberAt(int index) const;
  int categoryNumber(const CString& name) const;
  CString categoryName(int number) const;
  int categorySetName(int number, const CString& name);
  int isCategoryEmpty(int index) const;
  int categoryAppend(const CString& name, int number = -1);
  CString nextCategoryName(const CString& name) const;
  int nextCategoryNumber() const;
  int categoryRemoveAt(int index);
  int categoryRemove(int number);
  int categoryRemove(const CString& name);
  void categoryRemoveAll();
  void categorySwap(int first, int second);

  // The copy starts with an empty storage of its own; the source's storage stays with the source.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;
  bool cleanupAfterDeepClone() override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  // The storage is erased and unerased with the registry.
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

private:
  Acad::ErrorStatus readBody(AcDbDwgFiler* filer);
  int categoryIndexOf(int number) const;
  int categoryIndexOf(const CString& name) const;

  std::vector<std::unique_ptr<RvRsQuantityDefinition>> mDefinitions;
  AcDbObjectId mStorageId;
  Adesk::Int32 mNextNumber = 1;
  AcArray<Adesk::Int32> mCategoryNumbers;
  AcArray<CString> mCategoryNames;
};
