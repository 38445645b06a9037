#include <cstdlib>

#include "DbCompactFiler.h"
#include "DbDxf.h"
#include "DbImpl.h"
#include "DbProxyGraphics.h"
#include "dbproxy.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbProxyObject, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, ACAD_PROXY_OBJECT, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbProxyEntity, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, ACAD_PROXY_ENTITY, "AcDb")

namespace {
// A proxy of an object read from DXF with its class's own groups files them in drawing files after its
// base, behind this mark and its original class: it is filed under the proxy's own class, so that a
// session with the module loaded reads it back as the proxy it is (the module reads only its own
// drawing-file fields).
constexpr ACHAR kDxfGroupsMark[] = u"\x01RvDxfGroups";
// The same, followed by the entity's modeler data in binary form (its length, then its bytes), which
// the DXF file held apart from its groups. Written only for an entity that has such data, so that
// drawing files without it read as before.
constexpr ACHAR kDxfGroupsWithAcisMark[] = u"\x01RvDxfGroupsAcis";

Acad::ErrorStatus putDxfGroups(AcDbDwgFiler* filer, const AcDbProxyClassInfo& info, const std::u16string& groups,
                               const std::vector<Adesk::UInt8>& acis) {
  filer->writeString(acis.empty() ? kDxfGroupsMark : kDxfGroupsWithAcisMark);
  filer->writeString(info.name.c_str());
  filer->writeString(info.dxfName.c_str());
  filer->writeString(info.appName.c_str());
  filer->writeInt32(info.proxyFlags);
  filer->writeString(groups.c_str());
  if (!acis.empty()) {
    filer->writeInt32(Adesk::Int32(acis.size()));
    filer->writeBytes(acis.data(), acis.size());
  }
  return filer->filerStatus();
}

std::u16string takeText(AcDbDwgFiler& filer) {
  ACHAR* text = nullptr;
  filer.readString(&text);
  std::u16string s = text ? text : u"";
  std::free(text);
  return s;
}

// Whether a proxy's filed groups and names can be written into DXF as they stand: each group a code of
// a DXF file's (none that starts an object) on its line, then its value on the next, and each name on
// one line. Damaged ones leave the data as the proxy's tagged items, which are written as such.
bool proxyGroupsWhole(const std::u16string& groups, const AcDbProxyClassInfo& info) {
  for (const std::u16string* name : {&info.name, &info.dxfName, &info.appName})
    if (name->find_first_of(u"\r\n") != std::u16string::npos) return false;
  if (groups.empty() || groups.back() != u'\n') return false;
  for (size_t at = 0; at < groups.size();) {
    const size_t codeEnd = groups.find(u'\n', at);
    const size_t valueEnd = groups.find(u'\n', codeEnd + 1);
    long long code = 0;
    if (valueEnd == std::u16string::npos || !rvdb::dxfIntegerText(groups.substr(at, codeEnd - at), code) ||
        code == AcDb::kDxfStart || code < -99999 || code > 999999)
      return false;
    at = valueEnd + 1;
  }
  return true;
}

// The groups behind the mark (and the modeler data behind its second form) when the rest of a proxy's
// data (tagged items) holds them; false otherwise (the data is then the fields of the original class).
// The second form damaged sets `damaged`: the modeler data would be lost.
bool dxfGroupsOf(const std::vector<Adesk::UInt8>& data, AcDbProxyClassInfo& info, std::u16string& groups,
                 std::vector<Adesk::UInt8>& acis, bool entity, bool& damaged) {
  damaged = false;
  AcDbBinaryDwgFiler in(data.data(), data.size());
  if (in.peekTag() != AcDbBinaryDwgFiler::kTagString) return false;
  const std::u16string mark = takeText(in);
  const bool withAcis = mark == kDxfGroupsWithAcisMark;
  if (mark != kDxfGroupsMark && !withAcis) return false;
  damaged = withAcis;
  AcDbProxyClassInfo read;
  read.name = takeText(in);
  read.dxfName = takeText(in);
  read.appName = takeText(in);
  in.readInt32(&read.proxyFlags);
  const std::u16string text = takeText(in);
  std::vector<Adesk::UInt8> bytes;
  if (withAcis) {
    // A length past the data's end is damage, refused before anything is made of that size.
    Adesk::Int32 size = 0;
    in.readInt32(&size);
    if (in.filerStatus() != Acad::eOk || size <= 0 || size_t(size) > in.size() - in.position()) return false;
    bytes.resize(size_t(size));
    in.readBytes(bytes.data(), bytes.size());
  }
  if (in.filerStatus() != Acad::eOk || !in.atEnd() || read.name.empty() || !proxyGroupsWhole(text, read)) return false;
  if (entity) read.ancestors.push_back(u"AcDbEntity");
  read.ancestors.push_back(u"AcDbObject");
  info = read;
  groups = text;
  acis = std::move(bytes);
  damaged = false;
  return true;
}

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
  es = takeRest(filer, mData);
  std::vector<Adesk::UInt8> acis;  // none for an object
  bool damaged = false;
  if (es == Acad::eOk && dxfGroupsOf(mData, mInfo, mDxfGroups, acis, false, damaged)) mData.clear();
  if (damaged || !acis.empty()) return Acad::eFilerError;
  return es;
}

Acad::ErrorStatus AcDbProxyObject::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if (!mDxfGroups.empty()) return putDxfGroups(filer, mInfo, mDxfGroups, {});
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

Adesk::Boolean AcDbProxyEntity::subWorldDraw(AcGiWorldDraw* mode) {
  // Damaged graphics draw as far as they are whole.
  rvdb::drawProxyGraphics(mGraphics, mode, database());
  return true;
}

Acad::ErrorStatus AcDbProxyEntity::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  es = takeRest(filer, mData);
  mAcisData.clear();
  bool damaged = false;
  if (es == Acad::eOk && dxfGroupsOf(mData, mInfo, mDxfGroups, mAcisData, true, damaged)) mData.clear();
  if (damaged) return Acad::eFilerError;
  return es;
}

Acad::ErrorStatus AcDbProxyEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if (!mDxfGroups.empty()) return putDxfGroups(filer, mInfo, mDxfGroups, mAcisData);
  return putRest(filer, mData);
}
