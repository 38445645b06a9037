#pragma once
// RvDbStorageMap: a database object keeping a map from integer keys to object ids inside the drawing.
// The code that keeps the object reads and writes the map member directly. The ids are soft pointers:
// the map keeps no object alive, and the id of an erased object stays in it.
#include "afx.h"
#include "dbmain.h"

class RvDbStorageMap : public AcDbObject {
public:
  ACRX_DECLARE_MEMBERS(RvDbStorageMap);
  static constexpr Adesk::UInt32 kVersion = 44;
  static constexpr UINT kInitialBuckets = 5000;

  RvDbStorageMap();
  ~RvDbStorageMap() override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  CMap<int, int, AcDbObjectId, AcDbObjectId> mMap;
};
