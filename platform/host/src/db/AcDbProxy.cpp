#include "DbCompactFiler.h"
#include "DbImpl.h"
#include "dbproxy.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbProxyObject, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, ACAD_PROXY_OBJECT, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbProxyEntity, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, ACAD_PROXY_ENTITY, "AcDb")

namespace {
// The rest of the object's data after its base fields, kept as the bytes of tagged items whatever
// the layout of the file it came from.
Acad::ErrorStatus takeRest(AcDbDwgFiler* filer, std::vector<Adesk::UInt8>& data) {
  if (auto* compact = dynamic_cast<rvdb::CompactDwgFiler*>(filer))
    return compact->takeRestAsTagged(data) ? Acad::eOk : Acad::eFilerError;
  auto* bin = dynamic_cast<AcDbBinaryDwgFiler*>(filer);
  if (!bin) return Acad::eNotApplicable;
  size_t from = bin->position();
  data.assign(bin->data() + from, bin->data() + bin->size());
  bin->seek(0, 2);
  return Acad::eOk;
}

Acad::ErrorStatus putRest(AcDbDwgFiler* filer, const std::vector<Adesk::UInt8>& data) {
  if (auto* compact = dynamic_cast<rvdb::CompactDwgFiler*>(filer))
    return compact->appendTagged(data) ? Acad::eOk : Acad::eFilerError;
  auto* bin = dynamic_cast<AcDbBinaryDwgFiler*>(filer);
  if (!bin) return Acad::eNotApplicable;
  bin->appendRaw(data.data(), data.size());
  return Acad::eOk;
}
}  // namespace

AcDbObject* rvdbNewProxy(const AcDbProxyClassInfo& info, bool entity) {
  if (entity) {
    auto* p = new AcDbProxyEntity;
    p->setClassInfo(info);
    return p;
  }
  auto* p = new AcDbProxyObject;
  p->setClassInfo(info);
  return p;
}

AcDbProxyObject::AcDbProxyObject() = default;
AcDbProxyObject::~AcDbProxyObject() = default;
const ACHAR* AcDbProxyObject::originalClassName() const { return mInfo.name.c_str(); }
const ACHAR* AcDbProxyObject::originalDxfName() const { return mInfo.dxfName.c_str(); }
const ACHAR* AcDbProxyObject::applicationDescription() const { return mInfo.appName.c_str(); }
int AcDbProxyObject::proxyFlags() const { return mInfo.proxyFlags; }
Acad::ErrorStatus AcDbProxyObject::subErase(Adesk::Boolean erasing) {
  return (mInfo.proxyFlags & kEraseAllowed) ? Acad::eOk : Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbProxyObject::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  return takeRest(filer, mData);
}

Acad::ErrorStatus AcDbProxyObject::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  return putRest(filer, mData);
}

AcDbProxyEntity::AcDbProxyEntity() = default;
AcDbProxyEntity::~AcDbProxyEntity() = default;
const ACHAR* AcDbProxyEntity::originalClassName() const { return mInfo.name.c_str(); }
const ACHAR* AcDbProxyEntity::originalDxfName() const { return mInfo.dxfName.c_str(); }
const ACHAR* AcDbProxyEntity::applicationDescription() const { return mInfo.appName.c_str(); }
int AcDbProxyEntity::proxyFlags() const { return mInfo.proxyFlags; }
Acad::ErrorStatus AcDbProxyEntity::subErase(Adesk::Boolean erasing) {
  return (mInfo.proxyFlags & kEraseAllowed) ? Acad::eOk : Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbProxyEntity::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  return takeRest(filer, mData);
}

Acad::ErrorStatus AcDbProxyEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  return putRest(filer, mData);
}
