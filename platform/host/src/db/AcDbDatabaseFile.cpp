// Drawing files of this stand-in. Layout (little-endian):
//   8 bytes   magic "RVDWG\r\n\x1a"
//   u32       format version
//   u64       length of the body
//   body      tagged items (AcDbBinaryDwgFiler): handle seed, the fixed objects' handles, header
//             variables, the class table, then each object as class index, handle, owner handle
//             and the bytes of its dwgOutFields
//   u32       CRC-32 of the body
// A file that fails any check is refused as a whole; the database is left as it was.
#include <cstring>
#include <exception>
#include <filesystem>
#include <map>

#include "DbImpl.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "dbproxy.h"
#include "dbsymtb.h"
#include "rvfile.h"
#include "rvtext.h"

namespace {
constexpr char kMagic[8] = {'R', 'V', 'D', 'W', 'G', '\r', '\n', '\x1a'};
constexpr Adesk::UInt32 kFormatVersion = 1;
constexpr Adesk::UInt32 kHeaderVersion = 1;

Adesk::UInt32 crc32(const Adesk::UInt8* data, size_t n) {
  Adesk::UInt32 crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// The class name under which an object is filed: a proxy files its original class.
const AcDbProxyClassInfo* proxyInfo(const AcDbObject* obj) {
  if (auto* p = AcDbProxyObject::cast(obj)) return &p->classInfo();
  if (auto* p = AcDbProxyEntity::cast(obj)) return &p->classInfo();
  return nullptr;
}

AcDbProxyClassInfo classInfoOf(const AcDbObject* obj) {
  if (const AcDbProxyClassInfo* info = proxyInfo(obj)) return *info;
  AcDbProxyClassInfo info;
  AcRxClass* c = obj->isA();
  info.name = c->name();
  info.dxfName = c->dxfName() ? c->dxfName() : u"";
  info.appName = c->appName() ? c->appName() : u"";
  info.proxyFlags = c->proxyFlags();
  for (AcRxClass* p = c->myParent(); p; p = p->myParent()) info.ancestors.push_back(p->name());
  return info;
}

std::u16string readText(AcDbDwgFiler& f) {
  ACHAR* t = nullptr;
  f.readString(&t);
  std::u16string s = t ? t : u"";
  std::free(t);
  return s;
}
}  // namespace

void rvdbFileHeaderOut(const AcDbDatabaseImpl& db, AcDbDwgFiler* f) {
  const AcDbHeaderVars& v = db.vars;
  f->writeUInt32(kHeaderVersion);
  f->writeHardPointerId(v.clayer);
  f->writeHardPointerId(v.celtype);
  f->writeHardPointerId(v.textstyle);
  f->writeHardPointerId(v.dimstyle);
  f->writeUInt32(v.cecolor.color());
  f->writeInt32(v.celweight);
  f->writeDouble(v.celtscale);
  f->writeDouble(v.ltscale);
  f->writeBool(v.tileMode);
  f->writeInt16(v.luprec);
  f->writeInt16(v.lunits);
  f->writeInt16(v.auprec);
  f->writeInt16(v.aunits);
  f->writeInt16(v.pdmode);
  f->writeInt16(v.insunits);
  f->writeDouble(v.angbase);
  f->writeBool(v.angdir);
  f->writeDouble(v.pdsize);
  f->writeDouble(v.textsize);
  f->writeDouble(v.elevation);
  f->writeDouble(v.thickness);
}

Acad::ErrorStatus rvdbFileHeaderIn(AcDbDatabaseImpl& db, AcDbDwgFiler* f) {
  AcDbHeaderVars v;
  Adesk::UInt32 version = 0, color = 0;
  if (f->readUInt32(&version) != Acad::eOk) return f->filerStatus();
  if (version > kHeaderVersion) return Acad::eInvalidDwgVersion;
  AcDbHardPointerId ids[4];
  for (auto& id : ids) f->readHardPointerId(&id);
  v.clayer = ids[0];
  v.celtype = ids[1];
  v.textstyle = ids[2];
  v.dimstyle = ids[3];
  f->readUInt32(&color);
  v.cecolor.setColor(color);
  f->readInt32(&v.celweight);
  f->readDouble(&v.celtscale);
  f->readDouble(&v.ltscale);
  f->readBool(&v.tileMode);
  f->readInt16(&v.luprec);
  f->readInt16(&v.lunits);
  f->readInt16(&v.auprec);
  f->readInt16(&v.aunits);
  f->readInt16(&v.pdmode);
  f->readInt16(&v.insunits);
  f->readDouble(&v.angbase);
  f->readBool(&v.angdir);
  f->readDouble(&v.pdsize);
  f->readDouble(&v.textsize);
  f->readDouble(&v.elevation);
  f->readDouble(&v.thickness);
  if (f->filerStatus() != Acad::eOk) return f->filerStatus();
  if (!rvdbIsLineWeight(v.celweight)) return Acad::eDwgNotRecoverable;
  db.vars = v;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::writeToBuffer(std::vector<Adesk::UInt8>& bytes) const {
  AcDbDatabaseImpl& m = *mImpl;
  // Objects open for write may be half-changed: the host refuses to save then.
  for (auto& [h, stub] : m.stubs)
    if (stub->object && AcDbObjectImpl::of(stub->object)->writer) return Acad::eWasOpenForWrite;

  std::vector<const AcDbObject*> objects;
  for (auto& [h, stub] : m.stubs)
    if (stub->object && !AcDbObjectImpl::of(stub->object)->erased) objects.push_back(stub->object);

  std::vector<AcDbProxyClassInfo> classes;
  std::map<std::u16string, Adesk::UInt32> classIndex;
  std::vector<Adesk::UInt32> objectClass;
  for (const AcDbObject* obj : objects) {
    AcDbProxyClassInfo info = classInfoOf(obj);
    auto [it, added] = classIndex.emplace(info.name, Adesk::UInt32(classes.size()));
    if (added) classes.push_back(info);
    objectClass.push_back(it->second);
  }

  AcDbBinaryDwgFiler body(AcDb::kFileFiler, const_cast<AcDbDatabase*>(this));
  body.writeUInt64(m.handseed.value());
  for (const AcDbObjectId& root : m.roots) body.writeHardOwnershipId(root);
  rvdbFileHeaderOut(m, &body);
  body.writeUInt32(Adesk::UInt32(classes.size()));
  for (const AcDbProxyClassInfo& c : classes) {
    body.writeString(c.name.c_str());
    body.writeString(c.dxfName.c_str());
    body.writeString(c.appName.c_str());
    body.writeInt32(c.proxyFlags);
    body.writeUInt32(Adesk::UInt32(c.ancestors.size()));
    for (const std::u16string& a : c.ancestors) body.writeString(a.c_str());
  }
  body.writeUInt32(Adesk::UInt32(objects.size()));
  for (size_t i = 0; i < objects.size(); ++i) {
    const AcDbObject* obj = objects[i];
    AcDbBinaryDwgFiler data(AcDb::kFileFiler, const_cast<AcDbDatabase*>(this));
    // Filing reads the object: it is read-enabled for the call.
    AcDbObjectImpl* om = AcDbObjectImpl::of(obj);
    ++om->readers;
    Acad::ErrorStatus es = obj->dwgOutFields(&data);
    --om->readers;
    if (es != Acad::eOk) return es;
    body.writeUInt32(objectClass[i]);
    body.writeAcDbHandle(obj->handle());
    body.writeAcDbHandle(obj->ownerId().handle());
    body.writeBytes(data.data(), data.size());
  }
  if (body.filerStatus() != Acad::eOk) return body.filerStatus();

  bytes.assign(kMagic, kMagic + sizeof kMagic);
  auto putU32 = [&](Adesk::UInt32 v) { for (int i = 0; i < 4; ++i) bytes.push_back(Adesk::UInt8(v >> (8 * i))); };
  auto putU64 = [&](Adesk::UInt64 v) { for (int i = 0; i < 8; ++i) bytes.push_back(Adesk::UInt8(v >> (8 * i))); };
  putU32(kFormatVersion);
  putU64(body.size());
  bytes.insert(bytes.end(), body.data(), body.data() + body.size());
  putU32(crc32(body.data(), body.size()));
  return Acad::eOk;
}

namespace {
// Builds a database from a file's body into `db` (a fresh one). Any failure leaves `db` to be thrown
// away by the caller.
Acad::ErrorStatus loadBody(AcDbDatabase& db, const Adesk::UInt8* data, size_t n) {
  AcDbDatabaseImpl& m = *db.impl();
  AcDbBinaryDwgFiler body(data, n, AcDb::kFileFiler, &db);
  Adesk::UInt64 seed = 0;
  if (body.readUInt64(&seed) != Acad::eOk) return Acad::eDwgNotRecoverable;
  AcDbObjectId roots[AcDbDatabaseImpl::kRootCount];
  for (AcDbObjectId& r : roots) {
    AcDbHardOwnershipId id;
    body.readHardOwnershipId(&id);
    r = id;
  }
  if (body.filerStatus() != Acad::eOk) return Acad::eDwgNotRecoverable;
  Acad::ErrorStatus es = rvdbFileHeaderIn(m, &body);
  if (es == Acad::eInvalidDwgVersion) return es;
  if (es != Acad::eOk) return Acad::eDwgNotRecoverable;

  Adesk::UInt32 nClasses = 0;
  if (body.readUInt32(&nClasses) != Acad::eOk || nClasses > n) return Acad::eDwgNotRecoverable;
  std::vector<AcDbProxyClassInfo> classes(nClasses);
  for (AcDbProxyClassInfo& c : classes) {
    c.name = readText(body);
    c.dxfName = readText(body);
    c.appName = readText(body);
    body.readInt32(&c.proxyFlags);
    Adesk::UInt32 nAnc = 0;
    if (body.readUInt32(&nAnc) != Acad::eOk || nAnc > n) return Acad::eDwgNotRecoverable;
    for (Adesk::UInt32 i = 0; i < nAnc; ++i) c.ancestors.push_back(readText(body));
    if (body.filerStatus() != Acad::eOk || c.name.empty()) return Acad::eDwgNotRecoverable;
  }

  Adesk::UInt32 nObjects = 0;
  if (body.readUInt32(&nObjects) != Acad::eOk || nObjects > n) return Acad::eDwgNotRecoverable;
  for (Adesk::UInt32 i = 0; i < nObjects; ++i) {
    Adesk::UInt32 cls = 0, len = 0;
    AcDbHandle handle, owner;
    body.readUInt32(&cls);
    body.readAcDbHandle(&handle);
    body.readAcDbHandle(&owner);
    if (body.filerStatus() != Acad::eOk || cls >= nClasses || handle.isNull()) return Acad::eDwgNotRecoverable;
    // The object's bytes: a length-prefixed item read in place.
    if (body.peekTag() != AcDbBinaryDwgFiler::kTagBytes) return Acad::eDwgNotRecoverable;
    size_t at = body.position();
    if (at + 5 > n) return Acad::eDwgNotRecoverable;
    std::memcpy(&len, data + at + 1, 4);
    if (len > n - at - 5) return Acad::eDwgNotRecoverable;
    const Adesk::UInt8* objData = data + at + 5;
    body.skipItem();

    AcDbStub* existing = m.stubFor(handle, false);
    if (existing && existing->object) return Acad::eDwgNotRecoverable;  // a handle used twice

    const AcDbProxyClassInfo& info = classes[cls];
    AcRxClass* rxClass = acrxFindClass(info.name.c_str());
    AcRxObject* made = rxClass ? rxClass->create() : nullptr;
    AcDbObject* obj = AcDbObject::cast(made);
    if (made && !obj) delete made;
    bool isEntity = std::find(info.ancestors.begin(), info.ancestors.end(), u"AcDbEntity") != info.ancestors.end();
    auto makeProxy = [&]() -> AcDbObject* {
      if (isEntity) {
        auto* p = new AcDbProxyEntity;
        p->setClassInfo(info);
        return p;
      }
      auto* p = new AcDbProxyObject;
      p->setClassInfo(info);
      return p;
    };
    if (!obj) obj = makeProxy();

    m.add(obj, handle);
    AcDbObjectImpl* om = AcDbObjectImpl::of(obj);
    om->writer = true;
    AcDbBinaryDwgFiler objFiler(objData, len, AcDb::kFileFiler, &db);
    es = obj->dwgInFields(&objFiler);
    if (es == Acad::eMakeMeProxy && !proxyInfo(obj)) {
      // A class newer than its loaded module keeps its data as a proxy.
      AcDbStub* stub = m.stubFor(handle, false);
      stub->object = nullptr;
      delete obj;
      obj = makeProxy();
      m.add(obj, handle);
      om = AcDbObjectImpl::of(obj);
      om->writer = true;
      objFiler.rewind();
      es = obj->dwgInFields(&objFiler);
    }
    om->writer = false;
    om->modified = false;
    if (es != Acad::eOk) return Acad::eDwgNotRecoverable;
    om->owner = rvdbIdForHandle(&db, owner, true);
  }
  if (!body.atEnd()) return Acad::eDwgNotRecoverable;

  // The fixed objects must be there and of their classes.
  AcRxClass* rootClasses[AcDbDatabaseImpl::kRootCount] = {
      AcDbBlockTable::desc(), AcDbLayerTable::desc(), AcDbLinetypeTable::desc(), AcDbTextStyleTable::desc(),
      AcDbDimStyleTable::desc(), AcDbViewportTable::desc(), AcDbUCSTable::desc(), AcDbRegAppTable::desc(),
      AcDbViewTable::desc(), AcDbDictionary::desc()};
  for (int i = 0; i < AcDbDatabaseImpl::kRootCount; ++i) {
    AcDbStub* s = roots[i].stub();
    if (!s || !s->object || !s->object->isKindOf(rootClasses[i])) return Acad::eDwgNotRecoverable;
    m.roots[i] = roots[i];
  }
  m.findFixedRecords();
  if (m.modelSpace.isNull() || m.layerZero.isNull()) return Acad::eDwgNotRecoverable;
  if (seed > m.handseed.value()) m.handseed = AcDbHandle(seed);
  return Acad::eOk;
}

Adesk::UInt32 getU32(const Adesk::UInt8* p) {
  return Adesk::UInt32(p[0]) | (Adesk::UInt32(p[1]) << 8) | (Adesk::UInt32(p[2]) << 16) | (Adesk::UInt32(p[3]) << 24);
}
}  // namespace

Acad::ErrorStatus AcDbDatabase::readFromBuffer(const Adesk::UInt8* bytes, size_t length) {
  constexpr size_t kPrefix = sizeof kMagic + 4 + 8;
  if (!bytes || length < kPrefix + 4) return Acad::eDwgNotRecoverable;
  if (std::memcmp(bytes, kMagic, sizeof kMagic) != 0) return Acad::eDwgNotRecoverable;
  Adesk::UInt32 version = getU32(bytes + 8);
  if (version > kFormatVersion) return Acad::eInvalidDwgVersion;
  if (version == 0) return Acad::eDwgNotRecoverable;
  Adesk::UInt64 bodyLen = Adesk::UInt64(getU32(bytes + 12)) | (Adesk::UInt64(getU32(bytes + 16)) << 32);
  if (bodyLen != length - kPrefix - 4) return Acad::eDwgNotRecoverable;
  const Adesk::UInt8* body = bytes + kPrefix;
  if (crc32(body, size_t(bodyLen)) != getU32(body + bodyLen)) return Acad::eDwgCRCDoesNotMatch;

  // Objects already here (a database made without its default drawing is empty) are kept only when
  // the load fails; a successful load replaces them.
  auto fresh = std::make_unique<AcDbDatabase>(false, true);
  Acad::ErrorStatus es = Acad::eDwgNotRecoverable;
  try {
    es = loadBody(*fresh, body, size_t(bodyLen));
  } catch (const std::exception&) {
    // An object's reader that met a value it could not hold (a size beyond memory): the file is damaged.
    es = Acad::eDwgNotRecoverable;
  }
  if (es != Acad::eOk) return es;

  // Take over the loaded contents: the entries keep their addresses, so ids made during the load
  // stay valid; they now belong to this database.
  AcDbDatabaseImpl& to = *mImpl;
  AcDbDatabaseImpl& from = *fresh->mImpl;
  for (auto& [h, stub] : to.stubs) {
    delete stub->object;
    stub->object = nullptr;
  }
  to.stubs = std::move(from.stubs);
  from.stubs.clear();
  for (auto& [h, stub] : to.stubs) stub->db = this;
  to.handseed = from.handseed;
  for (int i = 0; i < AcDbDatabaseImpl::kRootCount; ++i) to.roots[i] = from.roots[i];
  to.vars = from.vars;
  to.findFixedRecords();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::saveAs(const ACHAR* fileName, bool, AcDb::AcDbDwgVersion, void*) {
  if (!fileName || !*fileName) return Acad::eInvalidInput;
  std::vector<Adesk::UInt8> bytes;
  Acad::ErrorStatus es = writeToBuffer(bytes);
  if (es != Acad::eOk) return es;
  // Through a temporary file beside it: a failed write keeps the old drawing and leaves nothing behind.
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!rv::replaceFileWhole(rv::osPath(fileName), text, ".rvtmp")) return Acad::eFileAccessErr;
  mImpl->fileName = fileName;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::save() {
  if (mImpl->fileName.empty()) return Acad::eNotApplicable;
  std::u16string name = mImpl->fileName;
  return saveAs(name.c_str());
}

Acad::ErrorStatus AcDbDatabase::readDwgFile(const ACHAR* fileName, int, bool, const ACHAR*) {
  if (!fileName || !*fileName) return Acad::eInvalidInput;
  // A folder or another file that cannot be read whole is refused as the host refuses a file it may
  // not open.
  const std::string path = rv::osPath(fileName);
  std::string bytes;
  if (!rv::readWholeFile(path, bytes)) {
    std::error_code ec;
    return std::filesystem::exists(path, ec) ? Acad::eFileAccessErr : Acad::eFileNotFound;
  }
  Acad::ErrorStatus es = readFromBuffer(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size());
  if (es == Acad::eOk) mImpl->fileName = fileName;
  return es;
}
