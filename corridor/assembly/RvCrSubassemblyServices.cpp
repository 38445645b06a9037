#include "RvCrSubassemblyServices.h"

#include "RvDbRedSection.h"
#include "RvDbSubassembly.h"
#include "dbmain.h"

namespace {

class RvCrEntityServices : public RvCrAppliedSubassemblyServices {
public:
  AcDbObject* openSubassembly(const AcDbObjectId& id, AcDb::OpenMode mode) const override {
    RvDbSubassembly* subassembly = nullptr;
    if (acdbOpenObject(subassembly, id, mode) != Acad::eOk) return nullptr;
    return subassembly;
  }
  CString subassemblyName(const AcDbObject* subassembly) const override {
    const RvDbSubassembly* entity = RvDbSubassembly::cast(subassembly);
    return entity != nullptr ? entity->name() : CString();
  }
  const RvRsAppliedSubassembly* subassemblyApplied(const AcDbObject* subassembly) const override {
    const RvDbSubassembly* entity = RvDbSubassembly::cast(subassembly);
    return entity != nullptr ? entity->appliedSubassembly() : nullptr;
  }
  RvCrSubassembly* subassemblyKind(const AcDbObject* subassembly) const override {
    const RvDbSubassembly* entity = RvDbSubassembly::cast(subassembly);
    return entity != nullptr ? entity->subassemblyBaseClass() : nullptr;
  }
  bool subassemblyInputParamByKey(const AcDbObject* subassembly, const CString& key, RvCrParam& param) const override {
    const RvDbSubassembly* entity = RvDbSubassembly::cast(subassembly);
    return entity != nullptr && entity->getInputParamByKey(key, param);
  }
  // Before the design section's class is registered no object can be one.
  bool isDesignSection(const AcDbObject* object) const override {
    return RvDbRedSection::desc() != nullptr && RvDbRedSection::cast(object) != nullptr;
  }
};

}  // namespace

const RvCrAppliedSubassemblyServices* rvcrSubassemblyServices() {
  static const RvCrEntityServices services;
  return &services;
}
