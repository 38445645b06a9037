#pragma once
// RvDbStorage: the base of the drawing objects that keep the values users attach to drawing objects
// (the object-data storage of a property set, the semantic and the quantity storages). A storage is
// created and owned by the definition object whose values it keeps, and is told by it to bring its
// values in line whenever the definitions have changed. Its record starts with the styled-object
// fields and the storage version; each kind files its own version and fields behind them.
#include "RvDbStyleObject.h"

class RvDbDataPropertySet;

class RvDbStorage : public RvDbStyleObject {
public:
  ACRX_DECLARE_MEMBERS(RvDbStorage);
  RvDbStorage();
  RvDbStorage(const RvDbStorage& other);
  RvDbStorage& operator=(const RvDbStorage& other);
  ~RvDbStorage() override;

  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  friend class RvDbDataPropertySet;
  // While the host undoes, the storage's state comes back through the undo itself.
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  // Brings the stored values in line with the definitions of the owning set; nothing at this level.
  virtual void updateStorage(RvDbDataPropertySet* set) {}
};
