// Drawing files of this stand-in. Layout (little-endian):
//   8 bytes   magic "RVDWG\r\n\x1a"
//   u32       layout version: 1 tagged, 2 compact, 3 compact with proxy graphics
//   u64       length of the body
//   body
//   u32       CRC-32 of the body
// The tagged body (version 1, still read) holds items of AcDbBinaryDwgFiler: handle seed, the fixed
// objects' handles, header variables, the class table, then each object as class index, handle,
// owner handle and the bytes of its dwgOutFields.
// The compact body (version 2, still read) holds LEB128 numbers and items of rvdb::CompactDwgFiler:
// the handle seed and the fixed objects' handles as numbers, header variables and the class table as
// items, the number of objects, then each object as three numbers (class index, the step from the
// previous object's handle, length of its data) and its dwgOutFields as items. The owner is part of
// the object's own fields, so it is not repeated.
// Version 3 (written now) is the compact body followed by the proxy graphics of the entities of
// modules' classes (rvdb::proxyGraphicsOf), so that a host without the module draws them: their
// number, then each as the step from the previous one's handle, its length and its bytes. A proxy
// entity takes the graphics of its handle; a loaded class draws itself and leaves them.
// A file that fails any check is refused as a whole; the database is left as it was. An object whose
// class's reader refuses its data is kept as a proxy of its class instead, and every drawing read is
// audited before it is taken over (rvdbaudit.h): what was found, the drawing's open report says.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <map>
#include <new>
#include <type_traits>
#include <unordered_map>

#include "DbCompactFiler.h"
#include "DbDxf.h"
#include "DbIdFilers.h"
#include "DbHeaderRanges.h"
#include "DbImpl.h"
#include "DbProxyGraphics.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "dbproxy.h"
#include "dbsymtb.h"
#include "rvdbaudit.h"
#include "rvfile.h"
#include "rvtext.h"
#include "rxdict.h"

#include "../RvHugePages.h"

namespace {
constexpr char kMagic[8] = {'R', 'V', 'D', 'W', 'G', '\r', '\n', '\x1a'};
constexpr Adesk::UInt32 kFormatVersion = Adesk::UInt32(RvDrawingLayout::kCompactWithGraphics);
constexpr Adesk::UInt32 kHeaderVersion = 4;
// Headers of version 1 have no insertion base, those before 3 no current table style, those before 4
// no DXF file's variables the host does not use. A header without such variables is written as of
// version 3, so that a drawing that never met a DXF file is filed as before.
constexpr Adesk::UInt32 kHeaderVersionWithInsbase = 2;
constexpr Adesk::UInt32 kHeaderVersionWithTablestyle = 3;
constexpr Adesk::UInt32 kHeaderVersionWithDxfKept = 4;

struct CrcTable {
  Adesk::UInt32 entry[256];
  constexpr CrcTable() : entry{} {
    for (Adesk::UInt32 i = 0; i < 256; ++i) {
      Adesk::UInt32 c = i;
      for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
      entry[i] = c;
    }
  }
};
constexpr CrcTable kCrcTable;

Adesk::UInt32 crc32(const Adesk::UInt8* data, size_t n) {
  Adesk::UInt32 crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) crc = (crc >> 8) ^ kCrcTable.entry[(crc ^ data[i]) & 0xFFu];
  return ~crc;
}

// The class entry of a registered class.
AcDbProxyClassInfo classInfoOfClass(AcRxClass* c) {
  AcDbProxyClassInfo info;
  info.name = c->name();
  info.dxfName = c->dxfName() ? c->dxfName() : u"";
  info.appName = c->appName() ? c->appName() : u"";
  info.proxyFlags = c->proxyFlags();
  for (AcRxClass* p = c->myParent(); p; p = p->myParent()) info.ancestors.push_back(p->name());
  return info;
}

// A proxy that keeps DXF groups is filed under its own class (it keeps its original one in its data).
bool keepsDxfGroups(const AcDbObject* obj) {
  if (auto* p = AcDbProxyObject::cast(obj)) return !p->dxfGroups().empty();
  if (auto* p = AcDbProxyEntity::cast(obj)) return !p->dxfGroups().empty();
  return false;
}
const AcDbProxyClassInfo* proxyInfo(const AcDbObject* obj) {
  // As keepsDxfGroups and rvdbProxyClassInfo together, with one class test of each kind of proxy.
  if (auto* p = AcDbProxyObject::cast(obj)) return p->dxfGroups().empty() ? &p->classInfo() : nullptr;
  if (auto* p = AcDbProxyEntity::cast(obj)) return p->dxfGroups().empty() ? &p->classInfo() : nullptr;
  return nullptr;
}
AcDbProxyClassInfo classInfoOf(const AcDbObject* obj) {
  if (!keepsDxfGroups(obj)) return rvdbFiledClassInfo(obj);
  return classInfoOfClass(obj->isA());
}

}  // namespace

// The class name under which an object is filed: a proxy files its original class.
const AcDbProxyClassInfo* rvdbProxyClassInfo(const AcDbObject* obj) {
  if (auto* p = AcDbProxyObject::cast(obj)) return &p->classInfo();
  if (auto* p = AcDbProxyEntity::cast(obj)) return &p->classInfo();
  return nullptr;
}

AcDbProxyClassInfo rvdbFiledClassInfo(const AcDbObject* obj) {
  if (const AcDbProxyClassInfo* info = rvdbProxyClassInfo(obj)) return *info;
  return classInfoOfClass(obj->isA());
}

void rvdbFileHeaderOut(const AcDbDatabaseImpl& db, AcDbDwgFiler* f) {
  const AcDbHeaderVars& v = db.vars;
  f->writeUInt32(v.dxfKept.empty() ? kHeaderVersionWithTablestyle : kHeaderVersionWithDxfKept);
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
  f->writePoint3d(v.insbase);
  f->writeHardPointerId(v.tablestyle);
  if (v.dxfKept.empty()) return;
  // Each variable's name, then its groups as codes and the values' texts as the file held them.
  f->writeUInt32(Adesk::UInt32(v.dxfKept.size()));
  for (const AcDbHeaderVars::DxfVariable& kept : v.dxfKept) {
    f->writeString(kept.name.c_str());
    f->writeUInt32(Adesk::UInt32(kept.groups.size()));
    for (const auto& [code, value] : kept.groups) {
      f->writeInt16(Adesk::Int16(code));
      f->writeString(value.c_str());
    }
  }
}

namespace {
void readHeaderText(AcDbDwgFiler* f, std::u16string& out) {
  ACHAR* text = nullptr;
  f->readString(&text);
  out = text ? text : u"";
  std::free(text);
}

// The header's reals as read: one that is no number takes its default value, one beyond any measure
// is kept (the markers apart); either is a finding of the open report.
void checkHeaderReals(AcDbHeaderVars& v, RvDbOpenReport& report) {
  const AcDbHeaderVars defaults;
  const struct {
    const char16_t* name;
    double* value;
    double fallback;
  } reals[] = {
      {u"CELTSCALE", &v.celtscale, defaults.celtscale}, {u"LTSCALE", &v.ltscale, defaults.ltscale},
      {u"ANGBASE", &v.angbase, defaults.angbase},       {u"PDSIZE", &v.pdsize, defaults.pdsize},
      {u"TEXTSIZE", &v.textsize, defaults.textsize},    {u"ELEVATION", &v.elevation, defaults.elevation},
      {u"THICKNESS", &v.thickness, defaults.thickness}, {u"INSBASE", &v.insbase.x, defaults.insbase.x},
      {u"INSBASE", &v.insbase.y, defaults.insbase.y},   {u"INSBASE", &v.insbase.z, defaults.insbase.z},
  };
  for (const auto& real : reals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", *real.value);
    const std::u16string said = u"the header variable " + std::u16string(real.name) + u" holds " +
                                std::u16string(text, text + std::strlen(text));
    if (!std::isfinite(*real.value)) {
      *real.value = real.fallback;
      report.findings.push_back(said + u", which is no number; set to its default");
    } else if (!rvdbIsMeasure(*real.value) && *real.value != kRvDbNotComputed) {
      report.findings.push_back(said + u", beyond any measure of a drawing; kept");
    }
  }
}
}  // namespace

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
  const bool colorKnown = rvcmIsColorValue(color);
  if (colorKnown) v.cecolor.setColor(color);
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
  if (version >= kHeaderVersionWithInsbase) f->readPoint3d(&v.insbase);
  if (version >= kHeaderVersionWithTablestyle) {
    AcDbHardPointerId tablestyle;
    f->readHardPointerId(&tablestyle);
    v.tablestyle = tablestyle;
  }
  if (version >= kHeaderVersionWithDxfKept) {
    Adesk::UInt32 count = 0;
    f->readUInt32(&count);
    for (Adesk::UInt32 i = 0; i < count && f->filerStatus() == Acad::eOk; ++i) {
      AcDbHeaderVars::DxfVariable kept;
      Adesk::UInt32 groups = 0;
      readHeaderText(f, kept.name);
      f->readUInt32(&groups);
      for (Adesk::UInt32 k = 0; k < groups && f->filerStatus() == Acad::eOk; ++k) {
        Adesk::Int16 code = 0;
        std::u16string value;
        f->readInt16(&code);
        readHeaderText(f, value);
        // A DXF group code is of 0 to 1071 but none that ends a variable (9, 0: the next one or the
        // section's end), a value one line, a name a variable's ("$..."): else the item is damaged.
        const bool oneLine = value.find_first_of(u"\r\n") == std::u16string::npos;
        if (f->filerStatus() == Acad::eOk && (code < 0 || code > 1071 || code == 0 || code == 9 || !oneLine))
          return Acad::eDwgNotRecoverable;
        kept.groups.emplace_back(code, std::move(value));
      }
      if (f->filerStatus() != Acad::eOk) break;
      if (kept.name.size() < 2 || kept.name[0] != u'$' || kept.name.find_first_of(u"\r\n") != std::u16string::npos)
        return Acad::eDwgNotRecoverable;
      // A value not of its group's form would be written into DXF as it stands: the variable is
      // passed over, which the report says.
      const auto unfit = std::find_if(kept.groups.begin(), kept.groups.end(),
                                      [](const auto& g) { return !rvdb::dxfValueFits(g.first, g.second); });
      if (unfit != kept.groups.end()) {
        db.openReport.findings.push_back(u"the header variable " + kept.name + u" holds \"" + unfit->second +
                                         u"\", which is no value of group " +
                                         rv::fromUtf8(std::to_string(unfit->first)) + u"; passed over");
        continue;
      }
      v.dxfKept.push_back(std::move(kept));
    }
  }
  if (f->filerStatus() != Acad::eOk) return f->filerStatus();
  if (!rvdbIsLineWeight(v.celweight)) return Acad::eDwgNotRecoverable;
  checkHeaderReals(v, db.openReport);
  rvdb::mendHeaderRanges(
      v, db.openReport.findings, [](const char16_t*) { return std::u16string(); }, false);
  if (!colorKnown) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(color));
    db.openReport.findings.push_back(u"the header variable CECOLOR holds " +
                                     std::u16string(text, text + std::strlen(text)) +
                                     u", which is no colour; set to its default");
  }
  db.vars = v;
  return Acad::eOk;
}

namespace {
// The objects a save writes (those not erased, in handle order) and the class table they use.
struct SavedObjects {
  std::vector<const AcDbObject*> objects;
  std::vector<Adesk::UInt32> objectClass;
  std::vector<AcDbProxyClassInfo> classes;
  // The drawing's entries that name no object the file holds (erased, or never read), in address order:
  // an id's fields are mapped by this list alone, without a look at its entry and object.
  std::vector<const AcDbStub*> unheld;
};

// The objects to save, in one walk of the drawing's handles; eWasOpenForWrite when an object is open for
// write (it may be half-changed: the host refuses to save then).
Acad::ErrorStatus savedObjects(const AcDbDatabaseImpl& m, SavedObjects& saved) {
  std::map<std::u16string, Adesk::UInt32> byName;
  std::unordered_map<const AcRxClass*, Adesk::UInt32> byClass;
  auto indexOf = [&](const AcDbProxyClassInfo& info) {
    auto [it, added] = byName.emplace(info.name, Adesk::UInt32(saved.classes.size()));
    if (added) saved.classes.push_back(info);
    return it->second;
  };
  for (auto& [h, stub] : m.stubs) {
    const AcDbObject* obj = stub->object;
    const AcDbObjectImpl* om = obj ? AcDbObjectImpl::of(obj) : nullptr;
    if (om && om->writer) return Acad::eWasOpenForWrite;
    if (!om || om->erased) {
      saved.unheld.push_back(stub);
      continue;
    }
    saved.objects.push_back(obj);
    // A proxy files its original class; other objects are looked up by their class once.
    if (proxyInfo(obj)) {
      saved.objectClass.push_back(indexOf(classInfoOf(obj)));
      continue;
    }
    auto found = byClass.find(obj->isA());
    if (found == byClass.end()) found = byClass.emplace(obj->isA(), indexOf(classInfoOf(obj))).first;
    saved.objectClass.push_back(found->second);
  }
  std::sort(saved.unheld.begin(), saved.unheld.end(), std::less<const AcDbStub*>());
  return Acad::eOk;
}

// The proxy graphics a save files, by rising handle: what each entity of a module's class draws, and
// what a proxy entity was given. The host's own classes are drawn by every host and file none.
using SavedGraphics = std::vector<std::pair<Adesk::UInt64, std::vector<std::uint8_t>>>;

bool isHostClass(const AcRxClass* c) { return c->appName() && std::u16string(c->appName()) == u"AcDb"; }

// Drawn once the objects' data is filed: an object that changes itself as it draws (a range it
// recomputes) is saved as it stood, and what drawing makes is made in the drawing, not in the file.
// Drawn as the drawing's own regeneration draws them, with the drawing the working one.
SavedGraphics savedGraphics(const SavedObjects& saved, AcDbDatabase* db) {
  SavedGraphics graphics;
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  AcDbDatabase* const working = services->workingDatabase();
  services->setWorkingDatabase(db);
  for (const AcDbObject* obj : saved.objects) {
    auto* entity = const_cast<AcDbEntity*>(AcDbEntity::cast(obj));
    if (!entity) continue;
    if (const auto* proxy = AcDbProxyEntity::cast(entity)) {
      if (!proxy->graphics().empty()) graphics.emplace_back(obj->handle().value(), proxy->graphics());
      continue;
    }
    if (isHostClass(entity->isA())) continue;
    AcDbObjectImpl* om = AcDbObjectImpl::of(entity);
    ++om->readers;
    std::vector<std::uint8_t> bytes = rvdb::proxyGraphicsOf(entity, db);
    --om->readers;
    if (!bytes.empty()) graphics.emplace_back(obj->handle().value(), std::move(bytes));
  }
  services->setWorkingDatabase(working);
  return graphics;
}

void writeClassTable(AcDbDwgFiler& f, const std::vector<AcDbProxyClassInfo>& classes) {
  f.writeUInt32(Adesk::UInt32(classes.size()));
  for (const AcDbProxyClassInfo& c : classes) {
    f.writeString(c.name.c_str());
    f.writeString(c.dxfName.c_str());
    f.writeString(c.appName.c_str());
    f.writeInt32(c.proxyFlags);
    f.writeUInt32(Adesk::UInt32(c.ancestors.size()));
    for (const std::u16string& a : c.ancestors) f.writeString(a.c_str());
  }
}

// An id as a saved object's fields name it: null for an object of the database that the file does not
// hold (erased, or never read), so that a file names only objects it holds. A large drawing's entries and
// objects lie far apart in memory: the list of the few unheld entries answers without reading them.
AcDbObjectId savedIdOrNull(const AcDbObjectId& id, const SavedObjects& saved) {
  if (saved.unheld.empty()) return id;
  const AcDbStub* stub = id.stub();
  const bool held = !std::binary_search(saved.unheld.begin(), saved.unheld.end(), stub, std::less<const AcDbStub*>());
  return held ? id : AcDbObjectId::kNull;
}

// Files one object's fields; the object is read-enabled for the call.
Acad::ErrorStatus fileObjectOut(const AcDbObject* obj, AcDbDwgFiler& filer) {
  AcDbObjectImpl* om = AcDbObjectImpl::of(obj);
  ++om->readers;
  Acad::ErrorStatus es = obj->dwgOutFields(&filer);
  --om->readers;
  return es;
}

Acad::ErrorStatus writeTaggedBody(const AcDbDatabaseImpl& m, const SavedObjects& saved, AcDbDatabase* db,
                                  std::vector<Adesk::UInt8>& out) {
  AcDbBinaryDwgFiler body(AcDb::kFileFiler, db);
  body.writeUInt64(m.handseed.value());
  for (const AcDbObjectId& root : m.roots) body.writeHardOwnershipId(root);
  rvdbFileHeaderOut(m, &body);
  writeClassTable(body, saved.classes);
  body.writeUInt32(Adesk::UInt32(saved.objects.size()));
  for (size_t i = 0; i < saved.objects.size(); ++i) {
    const AcDbObject* obj = saved.objects[i];
    rvdb::IdMappingFiler<AcDbBinaryDwgFiler> data([&saved](const AcDbObjectId& id) { return savedIdOrNull(id, saved); },
                                                  AcDb::kFileFiler, db);
    Acad::ErrorStatus es = fileObjectOut(obj, data);
    if (es != Acad::eOk) return es;
    body.writeUInt32(saved.objectClass[i]);
    body.writeAcDbHandle(obj->handle());
    body.writeAcDbHandle(obj->ownerId().handle());
    body.writeBytes(data.data(), data.size());
  }
  if (body.filerStatus() != Acad::eOk) return body.filerStatus();
  out.insert(out.end(), body.data(), body.data() + body.size());
  return Acad::eOk;
}

Acad::ErrorStatus writeCompactBody(const AcDbDatabaseImpl& m, const SavedObjects& saved, AcDbDatabase* db,
                                   std::vector<Adesk::UInt8>& out, bool withGraphics) {
  rvdb::CompactDwgFiler body(out, db);
  body.putNumber(m.handseed.value());
  for (const AcDbObjectId& root : m.roots) body.putNumber(root.isNull() ? 0 : root.handle().value());
  rvdbFileHeaderOut(m, &body);
  writeClassTable(body, saved.classes);
  if (body.filerStatus() != Acad::eOk) return body.filerStatus();
  body.putNumber(saved.objects.size());
  std::vector<Adesk::UInt8> fields;
  Adesk::UInt64 previous = 0;
  for (size_t i = 0; i < saved.objects.size(); ++i) {
    const AcDbObject* obj = saved.objects[i];
    fields.clear();
    rvdb::IdMappingFiler<rvdb::CompactDwgFiler> data(
        [&saved](const AcDbObjectId& id) { return savedIdOrNull(id, saved); }, fields, db);
    Acad::ErrorStatus es = fileObjectOut(obj, data);
    if (es == Acad::eOk) es = data.filerStatus();
    if (es != Acad::eOk) return es;
    const Adesk::UInt64 handle = obj->handle().value();
    body.putNumber(saved.objectClass[i]);
    body.putNumber(handle - previous);
    body.putNumber(fields.size());
    rvhost::makeRoom(out, fields.size());
    out.insert(out.end(), fields.begin(), fields.end());
    previous = handle;
  }
  if (!withGraphics) return Acad::eOk;
  const SavedGraphics graphics = savedGraphics(saved, db);
  body.putNumber(graphics.size());
  previous = 0;
  for (const auto& [handle, bytes] : graphics) {
    body.putNumber(handle - previous);
    body.putNumber(bytes.size());
    rvhost::makeRoom(out, bytes.size());
    out.insert(out.end(), bytes.begin(), bytes.end());
    previous = handle;
  }
  return Acad::eOk;
}
}  // namespace

Acad::ErrorStatus AcDbDatabase::writeToBuffer(std::vector<Adesk::UInt8>& bytes, RvDrawingLayout layout) const {
  AcDbDatabaseImpl& m = *mImpl;
  // A save refused changes nothing: what refuses it is checked before the owners are given.
  if (layout != RvDrawingLayout::kTagged && layout != RvDrawingLayout::kCompact &&
      layout != RvDrawingLayout::kCompactWithGraphics)
    return Acad::eInvalidInput;
  if (rvdbHasObjectOpenForWrite(m)) return Acad::eWasOpenForWrite;
  // Each object is filed with the owner that holds it.
  rvdbAdoptHeldOwners(*const_cast<AcDbDatabase*>(this));
  SavedObjects saved;
  if (Acad::ErrorStatus es = savedObjects(m, saved); es != Acad::eOk) return es;

  // The body is written in place after the head, and its length and checksum put in once it is whole.
  bytes.assign(kMagic, kMagic + sizeof kMagic);
  auto putU32 = [&](Adesk::UInt32 v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(Adesk::UInt8(v >> (8 * i)));
  };
  putU32(Adesk::UInt32(layout));
  const size_t lengthAt = bytes.size();
  bytes.resize(lengthAt + 8);
  const size_t bodyAt = bytes.size();
  auto* db = const_cast<AcDbDatabase*>(this);
  const bool withGraphics = layout == RvDrawingLayout::kCompactWithGraphics;
  Acad::ErrorStatus es = layout == RvDrawingLayout::kTagged ? writeTaggedBody(m, saved, db, bytes)
                                                            : writeCompactBody(m, saved, db, bytes, withGraphics);
  if (es != Acad::eOk) {
    bytes.clear();
    return es;
  }
  const Adesk::UInt64 length = bytes.size() - bodyAt;
  for (int i = 0; i < 8; ++i) bytes[lengthAt + i] = Adesk::UInt8(length >> (8 * i));
  putU32(crc32(bytes.data() + bodyAt, length));
  return Acad::eOk;
}

namespace {
Acad::ErrorStatus readClassTable(AcDbDwgFiler& f, size_t n, std::vector<AcDbProxyClassInfo>& classes) {
  Adesk::UInt32 nClasses = 0;
  if (f.readUInt32(&nClasses) != Acad::eOk || nClasses > n) return Acad::eDwgNotRecoverable;
  classes.assign(nClasses, AcDbProxyClassInfo());
  for (AcDbProxyClassInfo& c : classes) {
    c.name = rvdbReadText(&f);
    c.dxfName = rvdbReadText(&f);
    c.appName = rvdbReadText(&f);
    f.readInt32(&c.proxyFlags);
    Adesk::UInt32 nAnc = 0;
    if (f.readUInt32(&nAnc) != Acad::eOk || nAnc > n) return Acad::eDwgNotRecoverable;
    for (Adesk::UInt32 i = 0; i < nAnc; ++i) c.ancestors.push_back(rvdbReadText(&f));
    if (f.filerStatus() != Acad::eOk || c.name.empty()) return Acad::eDwgNotRecoverable;
  }
  return Acad::eOk;
}

// A filed class as the load uses it: looked up once for all its objects.
struct LoadedClass {
  AcDbProxyClassInfo info;
  AcRxClass* rxClass = nullptr;
  bool isEntity = false;
  // What rxClass is, for the objects it makes (of that class): an object, an entity, a proxy (one
  // just made keeps no DXF groups), one whose reader keeps every id as read (rvdbKeepsIdsAsRead).
  struct Made {
    bool object = false, entity = false, proxy = false, keepsIds = false;
  } made;
};

// The one loaded class whose DXF name and parents are those of a class table entry whose name no
// loaded class has: the entry's name was damaged (or the class renamed). Null when there is no such
// class or more than one.
AcRxClass* classByDxfName(const AcDbProxyClassInfo& info) {
  if (info.dxfName.empty()) return nullptr;
  AcRxDictionary* classes = acrxClassDictionary;
  if (!classes) return nullptr;
  AcRxClass* found = nullptr;
  std::unique_ptr<AcRxDictionaryIterator> it(classes->newIterator());
  for (; it && !it->done(); it->next()) {
    auto* cls = AcRxClass::cast(it->object());
    if (!cls || !cls->dxfName() || info.dxfName != cls->dxfName() || classInfoOfClass(cls).ancestors != info.ancestors)
      continue;
    if (found && found != cls) return nullptr;
    found = cls;
  }
  return found;
}

std::vector<LoadedClass> loadedClasses(std::vector<AcDbProxyClassInfo>& classes, RvDbOpenReport& report) {
  std::vector<LoadedClass> loaded(classes.size());
  for (size_t i = 0; i < classes.size(); ++i) {
    LoadedClass& c = loaded[i];
    c.info = std::move(classes[i]);
    c.rxClass = acrxFindClass(c.info.name.c_str());
    if (!c.rxClass && (c.rxClass = classByDxfName(c.info)) != nullptr) {
      report.findings.push_back(
          u"the class table names the class " + c.info.name + u", which is not loaded; its DXF name " + c.info.dxfName +
          u" and its parents are those of " + c.rxClass->name() + u": its objects are read as " + c.rxClass->name());
      c.info = classInfoOfClass(c.rxClass);
    }
    c.isEntity = std::find(c.info.ancestors.begin(), c.info.ancestors.end(), u"AcDbEntity") != c.info.ancestors.end();
    if (const AcRxClass* r = c.rxClass) {
      c.made.object = r->isDerivedFrom(AcDbObject::desc());
      c.made.entity = r->isDerivedFrom(AcDbEntity::desc());
      c.made.proxy = r->isDerivedFrom(AcDbProxyObject::desc()) || r->isDerivedFrom(AcDbProxyEntity::desc());
      c.made.keepsIds = rvdbKeepsIdsAsRead(r);
    }
  }
  return loaded;
}

// The header variables and the class table, which both layouts file as items.
Acad::ErrorStatus readHeaderAndClasses(AcDbDatabaseImpl& m, AcDbDwgFiler& body, size_t n,
                                       std::vector<LoadedClass>& classes) {
  Acad::ErrorStatus es = rvdbFileHeaderIn(m, &body);
  if (es == Acad::eInvalidDwgVersion) return es;
  if (es != Acad::eOk) return Acad::eDwgNotRecoverable;
  std::vector<AcDbProxyClassInfo> infos;
  if (readClassTable(body, n, infos) != Acad::eOk) return Acad::eDwgNotRecoverable;
  classes = loadedClasses(infos, m.openReport);
  return Acad::eOk;
}

// Makes the object of one filed record and reads its fields from `filer` (either layout's filer: it
// must offer rewind()). A class unknown here, newer than its loaded module or whose reader refuses the
// data (a real that is no number among it) keeps its data as a proxy, which the open report counts;
// what its reader noted (the kinds of its pointers, its reals beyond any measure) is kept for the audit.
template <class Filer>
Acad::ErrorStatus loadObject(AcDbDatabase& db, const LoadedClass& cls, AcDbHandle handle, Filer& filer,
                             AcDbObjectImpl*& loaded) {
  AcDbDatabaseImpl& m = *db.impl();
  AcDbStub* existing = m.stubFor(handle, false);
  if (existing && existing->object) return Acad::eDwgNotRecoverable;  // a handle used twice

  const AcDbProxyClassInfo& info = cls.info;
  AcRxObject* made = cls.rxClass ? cls.rxClass->create() : nullptr;
  // An object of the class itself is what the class says of its objects.
  const bool ofClass = made && made->isA() == cls.rxClass;
  AcDbObject* obj = !ofClass ? AcDbObject::cast(made) : cls.made.object ? static_cast<AcDbObject*>(made) : nullptr;
  if (made && !obj) delete made;
  // A proxy of an entity class stands in a block: the loaded class says what it is when there is one.
  const bool isEntity = !obj ? cls.isEntity : ofClass ? cls.made.entity : obj->isKindOf(AcDbEntity::desc());
  auto makeProxy = [&]() { return rvdbNewProxy(info, isEntity); };
  RvDbProxyReason reason = RvDbProxyReason::kUnknownClass;
  if (!obj) obj = makeProxy();

  m.add(obj, handle);
  AcDbObjectImpl* om = AcDbObjectImpl::of(obj);
  om->writer = true;
  Acad::ErrorStatus es = Acad::eOk;
  // A proxy takes its data as it comes: only a class's own reader checks it.
  AcDbDwgFiler::ReadNotes notes;
  const bool proxy = obj == made && ofClass ? cls.made.proxy : proxyInfo(obj) != nullptr;
  // The ids a compact file's reader reads are kept for the audit where they are what the object names.
  const bool keepsIds = obj == made && ofClass ? cls.made.keepsIds : rvdbKeepsIdsAsRead(obj->isA());
  const bool notesIds = std::is_same_v<Filer, rvdb::CompactDwgFiler> && !proxy && keepsIds;
  const size_t idsFrom = m.idsRead.size();
  if (!proxy) filer.setReadNotes(&notes);
  if constexpr (std::is_same_v<Filer, rvdb::CompactDwgFiler>)
    if (notesIds) filer.noteIdsRead(&m.idsRead);
  std::vector<std::u16string> mended;
  if (!proxy) rvdbSetMendTarget(&filer, &mended);
  try {
    es = obj->dwgInFields(&filer);
  } catch (const std::exception&) {
    // A reader that met a value it could not hold (a size beyond memory).
    es = Acad::eOutOfMemory;
  }
  rvdbSetMendTarget(nullptr, nullptr);
  filer.setReadNotes(nullptr);
  if constexpr (std::is_same_v<Filer, rvdb::CompactDwgFiler>) filer.noteIdsRead(nullptr);
  // A real that is no number refuses the object, also when its reader let the refused read pass.
  if (es == Acad::eOk && notes.refusedReal) es = Acad::eInvalidInput;
  // A reader that took its record must have read it to its end and no further: one that stopped short
  // or read past it (its read failing unheeded) took items of other fields as its own, a list one item
  // too long or too short, so none of what it read can be trusted.
  const bool notReadToEnd = es == Acad::eOk && !proxy && (filer.filerStatus() != Acad::eOk || !filer.atEnd());
  if (notReadToEnd) es = Acad::eDwgObjectImproperlyRead;
  const bool noted = !notes.kinds.empty() || notes.largeReals != 0;
  if (es == Acad::eOk && noted) m.readNotes[handle.value()] = std::move(notes);
  if (es == Acad::eOk && !mended.empty()) m.mended[handle.value()] = std::move(mended);
  if (notesIds && es == Acad::eOk)
    m.idsReadOf.push_back({m.stubFor(handle, false), om->owner.stub(), idsFrom, m.idsRead.size() - idsFrom});
  else m.idsRead.resize(idsFrom);
  const Acad::ErrorStatus refused = es;
  // An object its class's reader refuses is kept as a proxy of its class, as one of a newer version is:
  // its data goes back to the file as it came.
  if (es != Acad::eOk && !proxy) {
    reason = notReadToEnd               ? RvDbProxyReason::kNotReadToEnd
             : es == Acad::eMakeMeProxy ? RvDbProxyReason::kNewerVersion
                                        : RvDbProxyReason::kUnreadable;
    AcDbStub* stub = m.stubFor(handle, false);
    stub->object = nullptr;
    delete obj;
    obj = makeProxy();
    m.add(obj, handle);
    om = AcDbObjectImpl::of(obj);
    om->writer = true;
    filer.rewind();
    es = obj->dwgInFields(&filer);
  }
  om->writer = false;
  om->modified = false;
  loaded = om;
  if (es != Acad::eOk) return Acad::eDwgNotRecoverable;
  // An object of no proxy class read as it was made is none.
  if ((proxy || refused != Acad::eOk) && proxyInfo(obj))
    m.openReport.addProxy(info.name, reason, reason == RvDbProxyReason::kUnreadable ? refused : Acad::eOk);
  return Acad::eOk;
}

// Checks the fixed objects (they must be there and of their classes) and takes the handle seed.
Acad::ErrorStatus finishLoad(AcDbDatabaseImpl& m, const AcDbObjectId* roots, Adesk::UInt64 seed) {
  AcRxClass* rootClasses[AcDbDatabaseImpl::kRootCount] = {
      AcDbBlockTable::desc(),    AcDbLayerTable::desc(),    AcDbLinetypeTable::desc(), AcDbTextStyleTable::desc(),
      AcDbDimStyleTable::desc(), AcDbViewportTable::desc(), AcDbUCSTable::desc(),      AcDbRegAppTable::desc(),
      AcDbViewTable::desc(),     AcDbDictionary::desc()};
  for (int i = 0; i < AcDbDatabaseImpl::kRootCount; ++i) {
    AcDbStub* s = roots[i].stub();
    if (!s || !s->object || !s->object->isKindOf(rootClasses[i])) return Acad::eDwgNotRecoverable;
  }
  m.findFixedRecords();
  if (m.modelSpace.isNull() || m.layerZero.isNull()) return Acad::eDwgNotRecoverable;
  if (seed > m.handseed.value()) m.handseed = AcDbHandle(seed);
  return Acad::eOk;
}

// The roots as the file names them, known to the fresh database while its objects are read: a reader
// that asks for a table's record (a default layer) finds what has been read so far. finishLoad checks
// them once every object is read.
void takeRootsWhileLoading(AcDbDatabaseImpl& m, const AcDbObjectId* roots) {
  for (int i = 0; i < AcDbDatabaseImpl::kRootCount; ++i) m.roots[i] = roots[i];
}

// Builds a database from a tagged body into `db` (a fresh one). Any failure leaves `db` to be thrown
// away by the caller.
Acad::ErrorStatus loadTaggedBody(AcDbDatabase& db, const Adesk::UInt8* data, size_t n) {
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
  takeRootsWhileLoading(m, roots);
  std::vector<LoadedClass> classes;
  Acad::ErrorStatus es = readHeaderAndClasses(m, body, n, classes);
  if (es != Acad::eOk) return es;

  Adesk::UInt32 nObjects = 0;
  if (body.readUInt32(&nObjects) != Acad::eOk || nObjects > n) return Acad::eDwgNotRecoverable;
  for (Adesk::UInt32 i = 0; i < nObjects; ++i) {
    Adesk::UInt32 cls = 0, len = 0;
    AcDbHandle handle, owner;
    body.readUInt32(&cls);
    body.readAcDbHandle(&handle);
    body.readAcDbHandle(&owner);
    if (body.filerStatus() != Acad::eOk || cls >= classes.size() || handle.isNull()) return Acad::eDwgNotRecoverable;
    // The object's bytes: a length-prefixed item read in place.
    if (body.peekTag() != AcDbBinaryDwgFiler::kTagBytes) return Acad::eDwgNotRecoverable;
    size_t at = body.position();
    if (at + 5 > n) return Acad::eDwgNotRecoverable;
    std::memcpy(&len, data + at + 1, 4);
    if (len > n - at - 5) return Acad::eDwgNotRecoverable;
    const Adesk::UInt8* objData = data + at + 5;
    body.skipItem();

    AcDbBinaryDwgFiler objFiler(objData, len, AcDb::kFileFiler, &db);
    AcDbObjectImpl* om = nullptr;
    if (loadObject(db, classes[cls], handle, objFiler, om) != Acad::eOk) return Acad::eDwgNotRecoverable;
    om->owner = rvdbIdForHandle(&db, owner, true);
  }
  if (!body.atEnd()) return Acad::eDwgNotRecoverable;
  return finishLoad(m, roots, seed);
}

// The proxy graphics after the objects (version 3): each given to the proxy entity of its handle. A
// list that is not whole refuses the file; graphics under a handle of no entity the file holds (a
// damaged handle) are left out, as the open report says: they are a picture only, and the entity's
// own data is elsewhere.
Acad::ErrorStatus loadProxyGraphics(AcDbDatabaseImpl& m, rvdb::CompactDwgFiler& body, const Adesk::UInt8* data,
                                    size_t n) {
  Adesk::UInt64 count = 0, handle = 0;
  if (!body.getNumber(count) || count > n) return Acad::eDwgNotRecoverable;
  for (Adesk::UInt64 i = 0; i < count; ++i) {
    Adesk::UInt64 step = 0, len = 0;
    if (!body.getNumber(step) || !body.getNumber(len)) return Acad::eDwgNotRecoverable;
    if (step == 0 || step > ~handle) return Acad::eDwgNotRecoverable;
    handle += step;
    const size_t at = body.position();
    if (len > n - at) return Acad::eDwgNotRecoverable;
    body.skipBytes(size_t(len));
    const AcDbStub* stub = m.stubFor(AcDbHandle(handle), false);
    if (!stub || !AcDbEntity::cast(stub->object)) {
      char text[32];
      std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(handle));
      m.openReport.findings.push_back(u"the proxy graphics name the handle " + rv::fromUtf8(text) +
                                      u", which is no entity of the drawing; left out");
      continue;
    }
    if (auto* proxy = AcDbProxyEntity::cast(stub->object))
      proxy->setGraphics(std::vector<Adesk::UInt8>(data + at, data + at + size_t(len)));
  }
  return Acad::eOk;
}

// Builds a database from a compact body into `db` (a fresh one), as loadTaggedBody; with the proxy
// graphics after the objects when `withGraphics`.
// Why the last file read was refused (rvdbReadFailure).
std::u16string& readFailureWords() {
  thread_local std::u16string words;
  return words;
}
std::u16string numberText(Adesk::UInt64 n) { return rv::fromUtf8(std::to_string(n)); }
Acad::ErrorStatus readFailure(Acad::ErrorStatus es, std::u16string words) {
  readFailureWords() = std::move(words);
  return es;
}
// The damaged record of an object, by its number in the file, its class and its handle.
Acad::ErrorStatus recordFailure(Adesk::UInt64 index, Adesk::UInt64 count, const LoadedClass* cls,
                                Adesk::UInt64 handle) {
  char hex[32];
  std::snprintf(hex, sizeof hex, "%llX", static_cast<unsigned long long>(handle));
  std::u16string words = u"the record of object " + numberText(index + 1) + u" of " + numberText(count);
  if (cls != nullptr) words += u" (" + cls->info.name + u", handle " + rv::fromUtf8(hex) + u")";
  return readFailure(Acad::eDwgNotRecoverable, words + u" is damaged");
}

Acad::ErrorStatus loadCompactBody(AcDbDatabase& db, const Adesk::UInt8* data, size_t n, bool withGraphics) {
  AcDbDatabaseImpl& m = *db.impl();
  rvdb::CompactDwgFiler body(data, n, &db);
  Adesk::UInt64 seed = 0;
  if (!body.getNumber(seed)) return Acad::eDwgNotRecoverable;
  AcDbObjectId roots[AcDbDatabaseImpl::kRootCount];
  for (AcDbObjectId& r : roots) {
    Adesk::UInt64 h = 0;
    if (!body.getNumber(h)) return Acad::eDwgNotRecoverable;
    r = rvdbIdForHandle(&db, AcDbHandle(h), true);
  }
  takeRootsWhileLoading(m, roots);
  std::vector<LoadedClass> classes;
  Acad::ErrorStatus es = readHeaderAndClasses(m, body, n, classes);
  if (es != Acad::eOk) return es;

  Adesk::UInt64 nObjects = 0;
  if (!body.getNumber(nObjects) || nObjects > n) return Acad::eDwgNotRecoverable;
  Adesk::UInt64 handle = 0;
  for (Adesk::UInt64 i = 0; i < nObjects; ++i) {
    Adesk::UInt64 cls = 0, step = 0, len = 0;
    if (!body.getNumber(cls) || !body.getNumber(step) || !body.getNumber(len))
      return recordFailure(i, nObjects, nullptr, 0);
    // Handles rise from object to object.
    if (cls >= classes.size() || step == 0 || step > ~handle) return recordFailure(i, nObjects, nullptr, 0);
    handle += step;
    const size_t at = body.position();
    if (len > n - at) return recordFailure(i, nObjects, &classes[size_t(cls)], handle);
    body.skipBytes(size_t(len));
    rvdb::CompactDwgFiler objFiler(data + at, size_t(len), &db);
    AcDbObjectImpl* om = nullptr;
    if (loadObject(db, classes[size_t(cls)], AcDbHandle(handle), objFiler, om) != Acad::eOk)
      return recordFailure(i, nObjects, &classes[size_t(cls)], handle);
  }
  if (withGraphics && loadProxyGraphics(m, body, data, n) != Acad::eOk) return Acad::eDwgNotRecoverable;
  if (!body.atEnd()) return Acad::eDwgNotRecoverable;
  return finishLoad(m, roots, seed);
}

Adesk::UInt32 getU32(const Adesk::UInt8* p) {
  return Adesk::UInt32(p[0]) | (Adesk::UInt32(p[1]) << 8) | (Adesk::UInt32(p[2]) << 16) | (Adesk::UInt32(p[3]) << 24);
}
}  // namespace

const std::u16string& rvdbReadFailure() { return readFailureWords(); }
void rvdbSetReadFailure(const std::u16string& words) { readFailureWords() = words; }

Acad::ErrorStatus AcDbDatabase::readFromBuffer(const Adesk::UInt8* bytes, size_t length) {
  readFailureWords().clear();
  constexpr size_t kPrefix = sizeof kMagic + 4 + 8;
  if (!bytes || length == 0) return readFailure(Acad::eDwgNotRecoverable, u"the file is empty");
  // What a user can act on: a file that ends early (a copy or a download cut short) is told from one
  // that is no drawing at all.
  if (std::memcmp(bytes, kMagic, std::min(length, sizeof kMagic)) != 0)
    return readFailure(Acad::eDwgNotRecoverable, u"not a drawing file (it does not begin as one)");
  if (length < kPrefix + 4) {
    return readFailure(Acad::eDwgNotRecoverable,
                       u"the file ends early: at byte " + numberText(length) + u", inside its header");
  }
  Adesk::UInt32 version = getU32(bytes + 8);
  if (version > kFormatVersion) {
    return readFailure(Acad::eInvalidDwgVersion, u"a drawing of a newer format (" + numberText(version) +
                                                     u") than this host reads (" + numberText(kFormatVersion) + u")");
  }
  if (version == 0) return readFailure(Acad::eDwgNotRecoverable, u"its header is damaged (format 0)");
  Adesk::UInt64 bodyLen = Adesk::UInt64(getU32(bytes + 12)) | (Adesk::UInt64(getU32(bytes + 16)) << 32);
  if (bodyLen != length - kPrefix - 4) {
    // The whole file's length as its header gives it; a length beyond any file is a damaged header.
    const Adesk::UInt64 whole = bodyLen + kPrefix + 4;
    if (bodyLen > (Adesk::UInt64(1) << 56)) return readFailure(Acad::eDwgNotRecoverable, u"its header is damaged");
    if (whole > length) {
      return readFailure(Acad::eDwgNotRecoverable, u"the file ends early: at byte " + numberText(length) + u" of the " +
                                                       numberText(whole) + u" its header gives");
    }
    return readFailure(Acad::eDwgNotRecoverable, u"the file is longer than its header gives: " + numberText(length) +
                                                     u" bytes, not " + numberText(whole));
  }
  const Adesk::UInt8* body = bytes + kPrefix;
  if (crc32(body, size_t(bodyLen)) != getU32(body + bodyLen)) {
    return readFailure(Acad::eDwgCRCDoesNotMatch, u"the file is damaged: its contents do not match its check sum");
  }

  // Objects already here (a database made without its default drawing is empty) are kept only when
  // the load fails; a successful load replaces them.
  auto fresh = std::make_unique<AcDbDatabase>(false, true);
  // Reading an object's fields is no change to undo: no object keeps a record of its state before it.
  fresh->disableUndoRecording(true);
  Acad::ErrorStatus es = Acad::eDwgNotRecoverable;
  try {
    const bool withGraphics = version >= Adesk::UInt32(RvDrawingLayout::kCompactWithGraphics);
    es = version == Adesk::UInt32(RvDrawingLayout::kTagged)
             ? loadTaggedBody(*fresh, body, size_t(bodyLen))
             : loadCompactBody(*fresh, body, size_t(bodyLen), withGraphics);
    if (es == Acad::eOk) rvdbAuditLoaded(*fresh, fresh->mImpl->openReport);
    if (es == Acad::eOk) rvdbNoteFilePictures(*fresh);
  } catch (const std::exception&) {
    // A value that could not be held (a size beyond memory): the file is damaged.
    es = Acad::eDwgNotRecoverable;
  }
  if (es != Acad::eOk) {
    if (readFailureWords().empty()) readFailureWords() = u"the drawing's records are damaged";
    return es;
  }
  fresh->mImpl->readNotes.clear();
  fresh->mImpl->mended.clear();
  fresh->mImpl->idsRead = {};
  fresh->mImpl->idsReadOf = {};

  mImpl->takeOver(*fresh->mImpl);
  // A damaged drawing is opened repaired: the status says so, the report says what was done.
  return mImpl->openReport.damaged() ? Acad::eDwgObjectImproperlyRead : Acad::eOk;
}

// Takes over the loaded contents: the entries keep their addresses, so ids made during the load stay
// valid; they now belong to this database.
void AcDbDatabaseImpl::takeOver(AcDbDatabaseImpl& from) {
  for (auto& [h, stub] : stubs) {
    delete stub->object;
    stub->object = nullptr;
  }
  stubs = std::move(from.stubs);
  from.stubs.clear();
  stubStore = std::move(from.stubStore);
  stubIndex = std::move(from.stubIndex);
  from.stubIndex.clear();
  for (auto& [h, stub] : stubs) stub->db = self;
  handseed = from.handseed;
  for (int i = 0; i < kRootCount; ++i) roots[i] = from.roots[i];
  vars = from.vars;
  dxfMarkers = std::move(from.dxfMarkers);
  findFixedRecords();
  openReport = std::move(from.openReport);
  readSeed = handseed.value();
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
  readFailureWords().clear();
  if (!fileName || !*fileName) return Acad::eInvalidInput;
  // A folder or another file that cannot be read whole is refused as the host refuses a file it may
  // not open.
  const std::string path = rv::osPath(fileName);
  std::string bytes;
  if (!rv::readWholeFile(path, bytes)) {
    // A file larger than the memory the host may take is refused whole, never half read.
    if (errno == EFBIG || errno == ENOMEM) return Acad::eOutOfMemory;
    std::error_code ec;
    return std::filesystem::exists(path, ec) ? Acad::eFileAccessErr : Acad::eFileNotFound;
  }
  Acad::ErrorStatus es = Acad::eOutOfMemory;
  try {
    es = readFromBuffer(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size());
  } catch (const std::bad_alloc&) {
    return Acad::eOutOfMemory;  // what it holds does not fit in the memory left
  }
  if (es == Acad::eOk || es == Acad::eDwgObjectImproperlyRead) {
    mImpl->fileName = fileName;
    rvdbNoteExternalReferences(*this, fileName);
  }
  return es;
}
