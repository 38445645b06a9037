#pragma once
// RvRsVolumeMaterialCriteria: where the shapes of a material come from, a named, ordered list of data
// items (a surface by name, a cross section of the sample line by source name, or a corridor shape code)
// with the surface group each surface or cross section belongs to. Owned and filed by its material.
#include <vector>

#include "RvRsObject.h"
#include "afxstr.h"
#include "dbfiler.h"

class RvRsVolumeMaterial;

class RvRsVolumeMaterialCriteria : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  enum DataType : int { kDataSurface = 0, kDataCrossSection = 1, kDataShapeCode = 2 };

  struct Data {
    CString value;
    DataType type = kDataSurface;
    // 0 the first surface group, any other value the second.
    int group = 0;
  };

  RvRsVolumeMaterialCriteria() = default;
  RvRsVolumeMaterialCriteria(const RvRsVolumeMaterialCriteria& other);
  ~RvRsVolumeMaterialCriteria() override;
  // Name, items and owner material.
  RvRsVolumeMaterialCriteria& operator=(const RvRsVolumeMaterialCriteria& other);

  void setOwnerDbObject(AcDbObject* owner) override;

  CString name() const;
  void setName(const CString& name);

  // Appends a copy of the item, its value made unique among the items of its type; -1 when refused (no
  // free value below 10000 suffixes, or a criterion of a type-3 material that holds two items already).
  int addData(const Data& item);
  int dataCount() const;
  // The index must lie within the list.
  Data dataAt(int index) const;
  // The first item of the value (letter case significant) and of the type (-1: any type); an empty item
  // of type 0 and group 0 when none.
  Data dataAt(const CString& value, int type) const;
  void setDataAt(int index, const Data& item);
  bool dataContains(const CString& value, int type) const;
  bool removeData(const CString& value, int type);
  bool removeData(int index);
  void renameDataValue(int index, const CString& value);
  bool renameDataValue(const CString& oldValue, const CString& newValue, int type);

  // With the flag the criterion also takes the material's owner object.
  void setOwnerVolumeMaterial(RvRsVolumeMaterial* material, bool takeOwnerObject);
  RvRsVolumeMaterial* volumeMaterial() const { return mMaterial; }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A record that does not read whole leaves the criterion as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  int findData(const CString& value, int type) const;

  CString mName;
  RvRsVolumeMaterial* mMaterial = nullptr;
  std::vector<Data> mItems;
};
