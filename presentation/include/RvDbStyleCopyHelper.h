#pragma once
// RvDbStyleCopyHelper: carries a list of object ids and one further id, all filed as hard pointers,
// so that copying the helper into another drawing takes the objects it names along.
#include "dbidar.h"
#include "dbmain.h"

class RvDbStyleCopyHelper : public AcDbObject {
public:
  ACRX_DECLARE_MEMBERS(RvDbStyleCopyHelper);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;

  RvDbStyleCopyHelper();
  ~RvDbStyleCopyHelper() override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  AcDbObjectIdArray ids;
  AcDbObjectId id;
};
