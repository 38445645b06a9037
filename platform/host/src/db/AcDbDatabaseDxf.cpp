// DXF files of the drawing: the public text form that other CAD programs and scripts read.
//
// A file holds, in this order: HEADER (the version AC1032, the code page, the header variables the
// drawing keeps, the handle seed), CLASSES (one entry per class of the drawing's objects that is not
// one of DXF's own record kinds: its DXF name, class name, application, proxy flags, count, whether it
// was a proxy and whether it is an entity), TABLES (view ports, line types, layers, text styles,
// views, UCSs, applications, dimension styles, blocks; each table followed by its records), BLOCKS
// (each block's start and end, with the entities of blocks other than model and paper space),
// ENTITIES (model space, then paper space; entities that an entity owns follow their owner), OBJECTS
// (the named-object dictionary first, then every other object in handle order) and EOF. Text is
// UTF-8; every object is written through its own dxfOutFields and read through its dxfInFields, with
// its extended data after its groups; handles and owners are the drawing's own.
//
// A class without DXF groups of its own is written with its drawing-file fields as typed groups
// (DbDxf.h), so that it reads back whole. An object of a class that is not loaded is kept as a proxy
// with its groups and written back unchanged. A damaged file is refused with a message that names
// its line (eDwgNotRecoverable, eInvalidDxfCode or eBadDxfSequence), and the database is left as it
// was.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <memory>
#include <string>
#include <set>
#include <unordered_map>

#include "DbAcis.h"
#include "DbDxf.h"
#include "DbGraphicsBlock.h"
#include "DbHeaderRanges.h"
#include "DbImpl.h"
#include "DbProxyGraphics.h"
#include "acutads.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "dbdim.h"
#include "dbminsert.h"
#include "dbmtext.h"
#include "dbproxy.h"
#include "dbsymtb.h"
#include "dbtable.h"
#include "rvfile.h"
#include "rxdict.h"
#include "rvtext.h"

// What the DXF reader and writer set and read in containers whose members are not among their groups.
struct RvDbDxfAccess {
  static void setRecords(AcDbSymbolTable* table, std::vector<AcDbObjectId> ids) { table->setRecordIds(std::move(ids)); }
  static void appendRecord(AcDbSymbolTable* table, const AcDbObjectId& id) { table->appendRecordId(id); }
  static std::vector<AcDbObjectId>& entities(AcDbBlockTableRecord* block) { return block->mEntities; }
  static void setBlockStart(AcDbBlockTableRecord* block, const AcGePoint3d& origin, const std::u16string& comments,
                            Adesk::Int16 flags, const std::u16string& path) {
    block->mOrigin = origin;
    block->mComments = comments;
    block->mXrefFlags = Adesk::Int16(flags & AcDbBlockTableRecord::kXrefFlags);
    block->mPathName = path;
  }
  // Whether the entity's vertices or attributes follow it in a DXF file, ended by SEQEND.
  static const std::vector<AcDbObjectId>& vertices(const AcDb2dPolyline* p) { return p->mVertexIds; }
  static const std::vector<AcDbObjectId>& vertices(const AcDb3dPolyline* p) { return p->mVertexIds; }
  static const std::vector<AcDbObjectId>& vertices(const AcDbPolyFaceMesh* p) { return p->mVertexIds; }
  static const std::vector<AcDbObjectId>& vertices(const AcDbPolygonMesh* p) { return p->mVertexIds; }
  static const std::vector<AcDbObjectId>& attributes(const AcDbBlockReference* r) { return r->mAttributes; }
  // A text's columns held as files before R2018 hold them, and the texts it links as its further
  // columns: DXF is written in R2018's form, the linked texts' contents in the first's.
  static bool columnsInXData(const AcDbMText* t) { return t->columnsInXData(); }
  static std::vector<AcDbObjectId> linkedColumns(const AcDbMText* t) { return t->linkedColumns(); }
  static bool hasSequence(const AcDbObject* obj) {
    if (AcDb2dPolyline::cast(obj) || AcDb3dPolyline::cast(obj)) return true;
    if (AcDbPolyFaceMesh::cast(obj) || AcDbPolygonMesh::cast(obj)) return true;
    auto* ref = AcDbBlockReference::cast(obj);
    return ref && !rvdbLiveIds(ref->mAttributes).empty();
  }
  // Gives an entity read after its owner to the owner's list: a vertex to its polyline, an attribute to
  // its reference; false for any other pair.
  static bool adopt(AcDbObject* owner, AcDbObject* child) {
    if (auto* p = AcDb2dPolyline::cast(owner); p && AcDb2dVertex::cast(child)) {
      p->mVertexIds.push_back(child->objectId());
      return true;
    }
    if (auto* p = AcDb3dPolyline::cast(owner); p && AcDb3dPolylineVertex::cast(child)) {
      p->mVertexIds.push_back(child->objectId());
      return true;
    }
    if (auto* p = AcDbPolyFaceMesh::cast(owner);
        p && (AcDbPolyFaceMeshVertex::cast(child) || AcDbFaceRecord::cast(child))) {
      p->mVertexIds.push_back(child->objectId());
      return true;
    }
    if (auto* p = AcDbPolygonMesh::cast(owner); p && AcDbPolygonMeshVertex::cast(child)) {
      p->mVertexIds.push_back(child->objectId());
      return true;
    }
    if (auto* r = AcDbBlockReference::cast(owner); r && AcDbAttribute::cast(child)) {
      r->mAttributes.push_back(child->objectId());
      return true;
    }
    return false;
  }
};

namespace {
constexpr ACHAR kDxfFileVersion[] = u"AC1032";
// Files from AC1021 on are UTF-8; older ones are in the code page their header names (or UTF-8 where
// every text of theirs is).
constexpr ACHAR kFirstUtf8Version[] = u"AC1021";
constexpr ACHAR kOldestReadVersion[] = u"AC1009";

// The header variables the host writes of its own; a file's others are kept as read.
bool isHostHeaderVariable(const std::u16string& name) {
  static const std::u16string kNames[] = {u"$ACADVER",   u"$DWGCODEPAGE", u"$INSBASE", u"$LTSCALE",   u"$TEXTSIZE",
                                          u"$ELEVATION", u"$THICKNESS",   u"$PDMODE",  u"$PDSIZE",    u"$TILEMODE",
                                          u"$CLAYER",    u"$CELTYPE",     u"$CECOLOR", u"$CELTSCALE", u"$CELWEIGHT",
                                          u"$TEXTSTYLE", u"$DIMSTYLE",    u"$LUNITS",  u"$LUPREC",    u"$AUNITS",
                                          u"$AUPREC",    u"$ANGBASE",     u"$ANGDIR",  u"$INSUNITS",  u"$HANDSEED"};
  return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

// The record kinds of DXF itself, which need no entry in CLASSES.
bool isBuiltInDxfName(const std::u16string& name) {
  static const std::set<std::u16string> kNames = {u"3DFACE",
                                                  u"ARC",
                                                  u"ATTDEF",
                                                  u"ATTRIB",
                                                  u"CIRCLE",
                                                  u"DIMENSION",
                                                  u"ELLIPSE",
                                                  u"HATCH",
                                                  u"INSERT",
                                                  u"LEADER",
                                                  u"LINE",
                                                  u"LWPOLYLINE",
                                                  u"MTEXT",
                                                  u"POINT",
                                                  u"POLYLINE",
                                                  u"RAY",
                                                  u"REGION",
                                                  u"SEQEND",
                                                  u"SOLID",
                                                  u"SPLINE",
                                                  u"TEXT",
                                                  u"TRACE",
                                                  u"VERTEX",
                                                  u"VIEWPORT",
                                                  u"XLINE",
                                                  u"BLOCK",
                                                  u"ENDBLK",
                                                  u"DICTIONARY",
                                                  u"XRECORD",
                                                  u"GROUP",
                                                  u"MLINESTYLE",
                                                  u"ACAD_PROXY_ENTITY",
                                                  u"ACAD_PROXY_OBJECT",
                                                  u"APPID",
                                                  u"BLOCK_RECORD",
                                                  u"DIMSTYLE",
                                                  u"LAYER",
                                                  u"LTYPE",
                                                  u"STYLE",
                                                  u"UCS",
                                                  u"VIEW",
                                                  u"VPORT"};
  return kNames.count(name) != 0;
}

// The host's classes of record kinds of DXF itself, for proxies of kinds the host does not read (a
// file names no class for DXF's own kinds), by their DXF names.
const std::map<std::u16string, std::u16string>& hostClassesOfDxfNames() {
  static const std::map<std::u16string, std::u16string> kClasses = {
      {u"3DSOLID", u"AcDb3dSolid"},
      {u"ACAD_TABLE", u"AcDbTable"},
      {u"ACDBDICTIONARYWDFLT", u"AcDbDictionaryWithDefault"},
      {u"ACDBPLACEHOLDER", u"AcDbPlaceHolder"},
      {u"ATTDEF", u"AcDbAttributeDefinition"},
      {u"BODY", u"AcDbBody"},
      {u"DICTIONARYVAR", u"AcDbDictionaryVar"},
      {u"DIMASSOC", u"AcDbDimAssoc"},
      {u"DIMENSION", u"AcDbDimension"},
      {u"FIELD", u"AcDbField"},
      {u"GEODATA", u"AcDbGeoData"},
      {u"GROUP", u"AcDbGroup"},
      {u"HELIX", u"AcDbHelix"},
      {u"IDBUFFER", u"AcDbIdBuffer"},
      {u"IMAGE", u"AcDbRasterImage"},
      {u"IMAGEDEF", u"AcDbRasterImageDef"},
      {u"LAYER_INDEX", u"AcDbLayerIndex"},
      {u"LEADER", u"AcDbLeader"},
      {u"LIGHT", u"AcDbLight"},
      {u"MATERIAL", u"AcDbMaterial"},
      {u"MESH", u"AcDbSubDMesh"},
      {u"MLEADERSTYLE", u"AcDbMLeaderStyle"},
      {u"MLINE", u"AcDbMline"},
      {u"MLINESTYLE", u"AcDbMlineStyle"},
      {u"MULTILEADER", u"AcDbMLeader"},
      {u"OLE2FRAME", u"AcDbOle2Frame"},
      {u"PLOTSETTINGS", u"AcDbPlotSettings"},
      {u"RASTERVARIABLES", u"AcDbRasterVariables"},
      {u"REGION", u"AcDbRegion"},
      {u"SCALE", u"AcDbScale"},
      {u"SHAPE", u"AcDbShape"},
      {u"SOLID", u"AcDbSolid"},
      {u"SORTENTSTABLE", u"AcDbSortentsTable"},
      {u"SPATIAL_FILTER", u"AcDbSpatialFilter"},
      {u"SUN", u"AcDbSun"},
      {u"SURFACE", u"AcDbSurface"},
      {u"TABLESTYLE", u"AcDbTableStyle"},
      {u"TOLERANCE", u"AcDbFcf"},
      {u"TRACE", u"AcDbTrace"},
      {u"UNDERLAY", u"AcDbUnderlayReference"},
      {u"VIEWPORT", u"AcDbViewport"},
      {u"VISUALSTYLE", u"AcDbVisualStyle"},
      {u"WIPEOUT", u"AcDbWipeout"},
      {u"WIPEOUTVARIABLES", u"AcDbWipeoutVariables"},
      {u"XRECORD", u"AcDbXrecord"},
  };
  return kClasses;
}

// The host's class of a record kind of DXF itself; other names as they stand.
std::u16string hostClassOfDxfName(const std::u16string& dxfName) {
  auto it = hostClassesOfDxfNames().find(dxfName);
  return it != hostClassesOfDxfNames().end() ? it->second : dxfName;
}

// The DXF name of a class of the host's (a loaded class's or one of DXF's own kinds); empty for none.
std::u16string dxfNameOfHostClass(const std::u16string& className) {
  if (className.rfind(u"AcDb", 0) != 0) return u"";  // the host's own classes alone
  if (AcRxClass* c = acrxFindClass(className.c_str()); c && c->dxfName() && *c->dxfName()) return c->dxfName();
  for (const auto& [dxfName, name] : hostClassesOfDxfNames())
    if (name == className) return dxfName;
  return u"";
}

// Whether a class name is one of the host's own (they start with "AcDb").
bool isHostClassName(const std::u16string& name) { return name.rfind(u"AcDb", 0) == 0; }

// The codes the host's base of every object (its handle and owner) or entity (layer, line type, colour,
// line weight and scale, visibility, paper space, material, plot style, shadows, graphics) reads.
bool isBaseCode(int code, bool entity) {
  if (code == AcDb::kDxfHandle || code == 330) return true;
  if (!entity) return false;
  for (int c : {8, 6, 62, 420, 430, 440, 370, 48, 60, 67, 92, 160, 310, 284, 347, 390})
    if (code == c) return true;
  return false;
}

std::u16string handleText(const AcDbHandle& h) {
  ACHAR buf[20] = u"0";
  h.getIntoAsciiBuffer(buf, 20);
  return buf;
}

std::u16string asciiUpper(std::u16string s) {
  for (char16_t& c : s)
    if (c >= u'a' && c <= u'z') c = char16_t(c - 32);
  return s;
}

// Whether an unknown name of a section or table is a damaged form of `known`: the same letters but for
// one (two in a name of five or more), whatever their case, as a changed, lost or extra byte leaves it.
bool dxfNameNear(const std::u16string& name, const std::u16string& known) {
  const size_t allowed = known.size() >= 5 ? 2 : 1;
  if (name.size() + allowed < known.size() || known.size() + allowed < name.size()) return false;
  const std::u16string a = asciiUpper(name), b = asciiUpper(known);
  std::vector<size_t> row(b.size() + 1), next(b.size() + 1);
  for (size_t k = 0; k <= b.size(); ++k) row[k] = k;
  for (size_t i = 0; i < a.size(); ++i) {
    next[0] = i + 1;
    for (size_t k = 0; k < b.size(); ++k)
      next[k + 1] = std::min({row[k + 1] + 1, next[k] + 1, row[k] + (a[i] == b[k] ? 0 : 1)});
    row.swap(next);
  }
  return row[b.size()] <= allowed;
}

// The tables in the order of a DXF file, with their names there and their places among the roots.
struct TableKind {
  const ACHAR* name;
  AcDbDatabaseImpl::Root root;
};
constexpr TableKind kTableKinds[] = {
    {u"VPORT", AcDbDatabaseImpl::kViewportTable},     {u"LTYPE", AcDbDatabaseImpl::kLinetypeTable},
    {u"LAYER", AcDbDatabaseImpl::kLayerTable},        {u"STYLE", AcDbDatabaseImpl::kTextStyleTable},
    {u"VIEW", AcDbDatabaseImpl::kViewTable},          {u"UCS", AcDbDatabaseImpl::kUCSTable},
    {u"APPID", AcDbDatabaseImpl::kRegAppTable},       {u"DIMSTYLE", AcDbDatabaseImpl::kDimStyleTable},
    {u"BLOCK_RECORD", AcDbDatabaseImpl::kBlockTable},
};

AcRxClass* tableClass(AcDbDatabaseImpl::Root root) {
  switch (root) {
    case AcDbDatabaseImpl::kBlockTable: return AcDbBlockTable::desc();
    case AcDbDatabaseImpl::kLayerTable: return AcDbLayerTable::desc();
    case AcDbDatabaseImpl::kLinetypeTable: return AcDbLinetypeTable::desc();
    case AcDbDatabaseImpl::kTextStyleTable: return AcDbTextStyleTable::desc();
    case AcDbDatabaseImpl::kDimStyleTable: return AcDbDimStyleTable::desc();
    case AcDbDatabaseImpl::kViewportTable: return AcDbViewportTable::desc();
    case AcDbDatabaseImpl::kUCSTable: return AcDbUCSTable::desc();
    case AcDbDatabaseImpl::kRegAppTable: return AcDbRegAppTable::desc();
    case AcDbDatabaseImpl::kViewTable: return AcDbViewTable::desc();
    default: return nullptr;
  }
}

AcRxClass* recordClass(AcDbDatabaseImpl::Root root) {
  switch (root) {
    case AcDbDatabaseImpl::kBlockTable: return AcDbBlockTableRecord::desc();
    case AcDbDatabaseImpl::kLayerTable: return AcDbLayerTableRecord::desc();
    case AcDbDatabaseImpl::kLinetypeTable: return AcDbLinetypeTableRecord::desc();
    case AcDbDatabaseImpl::kTextStyleTable: return AcDbTextStyleTableRecord::desc();
    case AcDbDatabaseImpl::kDimStyleTable: return AcDbDimStyleTableRecord::desc();
    case AcDbDatabaseImpl::kViewportTable: return AcDbViewportTableRecord::desc();
    case AcDbDatabaseImpl::kUCSTable: return AcDbUCSTableRecord::desc();
    case AcDbDatabaseImpl::kRegAppTable: return AcDbRegAppTableRecord::desc();
    case AcDbDatabaseImpl::kViewTable: return AcDbViewTableRecord::desc();
    default: return AcDbSymbolTableRecord::desc();
  }
}

template <class T>
T* objectOf(const AcDbObjectId& id) {
  return id.stub() ? T::cast(id.stub()->object) : nullptr;
}

bool isLive(const AcDbObjectId& id) { return id.stub() && id.stub()->object && !id.isErased(); }

// The DXF name an object is written under: its class's (a proxy's original class's), or its class
// name in capitals for a class registered without one.
std::u16string dxfNameOf(const AcDbProxyClassInfo& info) {
  return info.dxfName.empty() ? asciiUpper(info.name) : info.dxfName;
}

bool hasOwnDxfGroups(AcRxClass* c);

// The record kind of an object in the file: TABLE for every symbol table head. A host class without
// DXF groups of its own here (a dimension, a table) is filed under its class name instead, as a
// class of the drawing, so that readers of its kind do not take its groups for the kind's.
std::u16string dxfNameOf(const AcDbObject* obj) {
  if (AcDbSymbolTable::cast(obj)) return u"TABLE";
  const AcDbProxyClassInfo info = rvdbFiledClassInfo(obj);
  const std::u16string name = dxfNameOf(info);
  const bool hostKind = isBuiltInDxfName(name) || info.appName == u"AcDb";
  if (rvdbProxyClassInfo(obj) || !hostKind || hasOwnDxfGroups(obj->isA())) return name;
  return asciiUpper(obj->isA()->name());
}

// Whether the groups hold the subclass marker of the class: classes with DXF groups of their own
// write their class name as their marker, as the host's classes do.
bool hasMarker(const std::u16string& groups, const std::u16string& className) {
  return groups.find(u"\n100\n" + className + u"\n") != std::u16string::npos;
}

// The subclass markers among the groups.
size_t countMarkers(const std::u16string& groups) {
  size_t n = 0;
  for (size_t at = groups.find(u"\n100\n"); at != std::u16string::npos; at = groups.find(u"\n100\n", at + 1)) ++n;
  return n + (groups.rfind(u"100\n", 0) == 0 ? 1 : 0);
}

// Whether objects of the class file DXF groups of their own (asked of a new object of it, once per
// class and session: a class's filing does not change). Symbol tables count as having them.
bool hasOwnDxfGroups(AcRxClass* c) {
  // Process-wide because classes are: the answer for each class registered, by its descriptor and
  // name (a descriptor's memory may serve another class once a module is unloaded).
  static std::map<std::pair<const AcRxClass*, std::u16string>, bool> known;
  const auto key = std::make_pair(static_cast<const AcRxClass*>(c), std::u16string(c->name()));
  auto it = known.find(key);
  if (it != known.end()) return it->second;
  bool own = c->isDerivedFrom(AcDbSymbolTable::desc());
  if (!own) {
    AcRxObject* made = c->create();
    if (auto* obj = AcDbObject::cast(made)) {
      AcDbDxfFiler probe;
      obj->dxfOutFields(&probe);
      own = hasMarker(probe.text(), c->name());
      // A host class of one of DXF's own kinds may file under the marker DXF gives the kind (a solid
      // as "AcDbTrace").
      const bool dxfKind =
          c->dxfName() && isBuiltInDxfName(c->dxfName()) && c->appName() && std::u16string(c->appName()) == u"AcDb";
      if (!own && dxfKind) own = countMarkers(probe.text()) > 1;
    }
    delete made;
  }
  known[key] = own;
  return own;
}

// ---------------------------------------------------------------------------------------------------
// Writing

// An object's groups (as a filer writes them: each code on a line of its own, then its value) with
// `groups` put at the end of the subclass `marker`: before the next subclass marker or the end.
std::u16string groupsInSubclass(const std::u16string& text, const std::u16string& marker,
                                const std::u16string& groups) {
  bool inside = false;
  for (size_t at = 0; at < text.size();) {
    const size_t codeEnd = text.find(u'\n', at);
    if (codeEnd == std::u16string::npos) break;
    const size_t valueEnd = text.find(u'\n', codeEnd + 1);
    if (valueEnd == std::u16string::npos) break;
    long long code = 0;
    rvdb::dxfIntegerText(text.substr(at, codeEnd - at), code);
    if (code == AcDb::kDxfSubclass) {
      if (inside) return text.substr(0, at) + groups + text.substr(at);
      inside = text.compare(codeEnd + 1, valueEnd - codeEnd - 1, marker) == 0;
    }
    at = valueEnd + 1;
  }
  return inside ? text + groups : text;
}

// The writer reads objects in place, read-enabled for the time it does.
class ReadEnabled {
public:
  explicit ReadEnabled(const AcDbObject* obj) : mImpl(AcDbObjectImpl::of(obj)) { ++mImpl->readers; }
  ~ReadEnabled() { --mImpl->readers; }
  ReadEnabled(const ReadEnabled&) = delete;
  ReadEnabled& operator=(const ReadEnabled&) = delete;

private:
  AcDbObjectImpl* mImpl;
};

class DxfWriter {
public:
  DxfWriter(AcDbDatabase& db, int precision) : mDb(db), mImpl(*db.impl()), mPrecision(precision) {}

  Acad::ErrorStatus write(std::u16string& text, std::u16string& message);

private:
  AcDbDxfFiler* newFiler() {
    mFiler = std::make_unique<AcDbDxfFiler>(&mDb);
    mFiler->setPrecision(mPrecision);
    return mFiler.get();
  }
  void flush() {
    if (mFiler) mText += mFiler->text();
    mFiler.reset();
  }
  void group(int code, const std::u16string& value) {
    AcDbDxfFiler* f = newFiler();
    f->writeString(AcDb::DxfCode(code), value.c_str());
    flush();
  }
  // A group as a file held it (its value not encoded again).
  void rawGroup(int code, const std::u16string& value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%3d", code);
    mText += rv::fromUtf8(buf);
    mText += u'\n';
    mText += value;
    mText += u'\n';
  }
  void sortObjects();
  void writeHeader();
  void writeClasses();
  void writeTables();
  void writeBlocks();
  void writeEntities();
  void writeObjects();
  void writeAcisData();
  void recordAcisText();
  void writeBlockMarker(AcDbBlockTableRecord* block, bool start);
  // One object, with what it owns that follows it (vertices, attributes); false on failure.
  bool writeObject(const AcDbObject* obj, const ACHAR* tableName = nullptr);
  bool writeEntityWithOwned(const AcDbObjectId& id);
  bool endsWithSequence(const AcDbObject* obj) const;
  Acad::ErrorStatus objectGroups(const AcDbObject* obj, AcDbDxfFiler* f, std::u16string& kept);
  void recordGraphics();
  void writeGraphicsBlockRecords();
  void writeGraphicsBlocks();
  std::vector<std::uint8_t> graphicsOf(const AcDbObject* obj) const;
  bool fail(Acad::ErrorStatus es, const AcDbObject* obj, const std::u16string& why) {
    if (mStatus == Acad::eOk) {
      mStatus = es;
      mMessage = u"object " + handleText(obj->handle()) + u" (" + obj->isA()->name() + u"): " + why;
    }
    return false;
  }

  AcDbDatabase& mDb;
  AcDbDatabaseImpl& mImpl;
  int mPrecision;
  std::unique_ptr<AcDbDxfFiler> mFiler;
  std::u16string mText;
  Acad::ErrorStatus mStatus = Acad::eOk;
  std::u16string mMessage;
  // The objects to write, by kind; entities owned by an entity or by an object other than a block.
  std::vector<const AcDbObject*> mObjects;
  std::multimap<Adesk::UInt64, AcDbObjectId> mOwnedEntities;  // owner handle -> entity
  // The texts that stand in another's columns (files before R2018), written in that text's contents.
  std::set<Adesk::UInt64> mLinkedColumns;
  void recordLinkedColumns();
  std::vector<AcDbObjectId> mOrphanEntities;
  std::map<Adesk::UInt64, std::vector<std::uint8_t>> mGraphics;  // entity handle -> proxy graphics
  // The modeler data that solids, bodies and regions hold as text, in binary form: entity handle -> data.
  std::map<Adesk::UInt64, std::vector<std::uint8_t>> mAcisFromText;
  // The anonymous blocks that draw tables ("*T") and dimensions ("*D"), by their entity's handle.
  struct GraphicsBlock {
    Adesk::UInt64 owner;
    std::u16string prefix;
    std::vector<rvdb::DxfBlockEntity> entities;
  };
  std::vector<GraphicsBlock> mGraphicsBlocks;
};

Acad::ErrorStatus DxfWriter::write(std::u16string& text, std::u16string& message) {
  recordGraphics();
  sortObjects();
  recordLinkedColumns();
  recordAcisText();
  writeHeader();
  writeClasses();
  writeTables();
  writeBlocks();
  writeEntities();
  writeObjects();
  writeAcisData();
  group(0, u"EOF");
  if (mStatus != Acad::eOk) {
    message = mMessage;
    return mStatus;
  }
  text = std::move(mText);
  return Acad::eOk;
}

// Sorts the drawing's live objects: table heads and records, block entities and the entities they
// own, and the other objects.
void DxfWriter::sortObjects() {
  std::set<Adesk::UInt64> blocks;
  std::vector<AcDbBlockTableRecord*> blockRecords;
  for (auto& [h, stub] : mImpl.stubs) {
    auto* block = stub->object ? AcDbBlockTableRecord::cast(stub->object) : nullptr;
    if (!block) continue;
    blocks.insert(h);
    blockRecords.push_back(block);
  }
  // The handles of block starts and ends and of sequence ends come from the seed before the header
  // writes it.
  auto take = [&](AcDbHandle& marker) {
    if (!marker.isNull()) return;
    marker = mImpl.handseed;
    mImpl.handseed = AcDbHandle(mImpl.handseed.value() + 1);
  };
  for (AcDbBlockTableRecord* block : blockRecords) {
    AcDbDatabaseImpl::DxfMarkers& m = mImpl.dxfMarkers[block->objectId().handle().value()];
    take(m.begin);
    take(m.end);
  }
  for (auto& [h, stub] : mImpl.stubs) {
    const AcDbObject* obj = stub->object;
    if (!obj || AcDbObjectImpl::of(obj)->erased) continue;
    if (AcDbSymbolTable::cast(obj) || AcDbSymbolTableRecord::cast(obj)) continue;  // with their tables
    if (!AcDbEntity::cast(obj)) {
      mObjects.push_back(obj);
      continue;
    }
    const AcDbObjectId owner = obj->ownerId();
    if (!owner.isNull() && blocks.count(owner.handle().value())) continue;  // with its block
    AcDbObject* ownerObject = owner.stub() ? owner.stub()->object : nullptr;
    if (ownerObject && AcDbEntity::cast(ownerObject) && !AcDbObjectImpl::of(ownerObject)->erased)
      mOwnedEntities.emplace(owner.handle().value(), AcDbObjectId(stub));
    else mOrphanEntities.push_back(AcDbObjectId(stub));
  }
  for (auto& [h, stub] : mImpl.stubs) {
    if (stub->object && !AcDbObjectImpl::of(stub->object)->erased && endsWithSequence(stub->object))
      take(mImpl.dxfMarkers[h].end);
  }
  // The blocks that draw tables and dimensions: their names and handles as a file gave them or as
  // the first file written took them, one more from the seed for each entity beyond those.
  std::set<std::u16string> names;
  for (const GraphicsBlock& g : mGraphicsBlocks) names.insert(mImpl.dxfMarkers[g.owner].block);
  for (GraphicsBlock& g : mGraphicsBlocks) {
    AcDbDatabaseImpl::DxfMarkers& m = mImpl.dxfMarkers[g.owner];
    for (int n = 1; m.block.empty(); ++n) {
      const std::u16string name = g.prefix + rv::fromUtf8(std::to_string(n));
      if (names.count(name) || !mImpl.recordNamed(AcDbDatabaseImpl::kBlockTable, name.c_str()).isNull()) continue;
      m.block = name;
      names.insert(name);
    }
    take(m.blockRecord);
    take(m.blockBegin);
    take(m.blockEnd);
    if (m.blockEntities.size() < g.entities.size()) m.blockEntities.resize(g.entities.size());
    for (AcDbHandle& h : m.blockEntities) take(h);
  }
}

// Polylines, references with attributes, and proxies of both kinds kept from a file (a polyface mesh
// the host does not read) end the run of their vertices or attributes with SEQEND.
bool DxfWriter::endsWithSequence(const AcDbObject* obj) const {
  if (RvDbDxfAccess::hasSequence(obj)) return true;
  const auto* proxy = AcDbProxyEntity::cast(obj);
  if (!proxy) return false;
  const std::u16string& name = proxy->classInfo().dxfName;
  return name == u"POLYLINE" || (name == u"INSERT" && mOwnedEntities.count(obj->handle().value()) != 0);
}

void DxfWriter::writeHeader() {
  group(0, u"SECTION");
  group(2, u"HEADER");
  const AcDbHeaderVars& v = mImpl.vars;
  AcDbDxfFiler* f = newFiler();
  auto var = [&](const ACHAR* name) { f->writeString(AcDb::DxfCode(9), name); };
  auto recordName = [](const AcDbObjectId& id) {
    auto* rec = objectOf<AcDbSymbolTableRecord>(id);
    return std::u16string(rec ? rec->getName() : u"");
  };
  var(u"$ACADVER");
  f->writeString(AcDb::DxfCode(1), kDxfFileVersion);
  var(u"$DWGCODEPAGE");
  f->writeString(AcDb::DxfCode(3), u"ANSI_1251");
  var(u"$INSBASE");
  f->writePoint3d(AcDb::DxfCode(10), v.insbase);
  var(u"$LTSCALE");
  f->writeDouble(AcDb::DxfCode(40), v.ltscale);
  var(u"$TEXTSIZE");
  f->writeDouble(AcDb::DxfCode(40), v.textsize);
  var(u"$ELEVATION");
  f->writeDouble(AcDb::DxfCode(40), v.elevation);
  var(u"$THICKNESS");
  f->writeDouble(AcDb::DxfCode(40), v.thickness);
  var(u"$PDMODE");
  f->writeInt16(AcDb::DxfCode(70), v.pdmode);
  var(u"$PDSIZE");
  f->writeDouble(AcDb::DxfCode(40), v.pdsize);
  var(u"$TILEMODE");
  f->writeInt16(AcDb::DxfCode(70), v.tileMode ? 1 : 0);
  var(u"$CLAYER");
  f->writeString(AcDb::DxfCode(8), recordName(v.clayer).c_str());
  var(u"$CELTYPE");
  f->writeString(AcDb::DxfCode(6), recordName(v.celtype).c_str());
  var(u"$CECOLOR");
  rvdb::dxfOutColor(f, v.cecolor.entityColor());
  var(u"$CELTSCALE");
  f->writeDouble(AcDb::DxfCode(40), v.celtscale);
  var(u"$CELWEIGHT");
  f->writeInt16(AcDb::DxfCode(370), Adesk::Int16(v.celweight));
  var(u"$TEXTSTYLE");
  f->writeString(AcDb::DxfCode(7), recordName(v.textstyle).c_str());
  var(u"$DIMSTYLE");
  f->writeString(AcDb::DxfCode(2), recordName(v.dimstyle).c_str());
  var(u"$LUNITS");
  f->writeInt16(AcDb::DxfCode(70), v.lunits);
  var(u"$LUPREC");
  f->writeInt16(AcDb::DxfCode(70), v.luprec);
  var(u"$AUNITS");
  f->writeInt16(AcDb::DxfCode(70), v.aunits);
  var(u"$AUPREC");
  f->writeInt16(AcDb::DxfCode(70), v.auprec);
  var(u"$ANGBASE");
  f->writeDouble(AcDb::DxfCode(50), v.angbase);
  var(u"$ANGDIR");
  f->writeInt16(AcDb::DxfCode(70), v.angdir ? 1 : 0);
  var(u"$INSUNITS");
  f->writeInt16(AcDb::DxfCode(70), v.insunits);
  flush();
  // The variables of the file read that the host does not use, as they stood there.
  for (const AcDbHeaderVars::DxfVariable& kept : v.dxfKept) {
    if (isHostHeaderVariable(kept.name)) continue;  // written of the host's own (a damaged drawing file's)
    rawGroup(9, kept.name);
    for (const auto& [code, value] : kept.groups) rawGroup(code, value);
  }
  f = newFiler();
  var(u"$HANDSEED");
  f->writeAcDbHandle(AcDb::DxfCode(5), mImpl.handseed);
  flush();
  group(0, u"ENDSEC");
}

void DxfWriter::writeClasses() {
  struct Entry {
    AcDbProxyClassInfo info;
    bool proxy = false, entity = false;
    Adesk::Int32 count = 0;
  };
  std::map<std::u16string, Entry> byName;
  std::vector<std::u16string> order;
  for (auto& [h, stub] : mImpl.stubs) {
    const AcDbObject* obj = stub->object;
    if (!obj || AcDbObjectImpl::of(obj)->erased) continue;
    AcDbProxyClassInfo info = rvdbFiledClassInfo(obj);
    info.dxfName = dxfNameOf(obj);
    if (AcDbSymbolTable::cast(obj) || isBuiltInDxfName(info.dxfName)) continue;
    auto [it, added] = byName.emplace(info.name, Entry());
    if (added) {
      it->second.info = info;
      it->second.proxy = rvdbProxyClassInfo(obj) != nullptr;
      it->second.entity = AcDbEntity::cast(obj) != nullptr;
      order.push_back(info.name);
    }
    ++it->second.count;
  }
  group(0, u"SECTION");
  group(2, u"CLASSES");
  for (const std::u16string& name : order) {
    const Entry& e = byName[name];
    AcDbDxfFiler* f = newFiler();
    f->writeString(AcDb::kDxfStart, u"CLASS");
    f->writeString(AcDb::DxfCode(1), dxfNameOf(e.info).c_str());
    f->writeString(AcDb::DxfCode(2), e.info.name.c_str());
    f->writeString(AcDb::DxfCode(3), e.info.appName.c_str());
    f->writeInt32(AcDb::DxfCode(90), e.info.proxyFlags);
    f->writeInt32(AcDb::DxfCode(91), e.count);
    f->writeInt16(AcDb::DxfCode(280), e.proxy ? 1 : 0);
    f->writeInt16(AcDb::DxfCode(281), e.entity ? 1 : 0);
    flush();
  }
  group(0, u"ENDSEC");
}

void DxfWriter::writeTables() {
  group(0, u"SECTION");
  group(2, u"TABLES");
  for (const TableKind& kind : kTableKinds) {
    auto* table = objectOf<AcDbSymbolTable>(mImpl.roots[kind.root]);
    if (!table) continue;
    if (!writeObject(table, kind.name)) return;
    for (const AcDbObjectId& id : table->recordIds())
      if (isLive(id) && !writeObject(id.stub()->object)) return;
    if (kind.root == AcDbDatabaseImpl::kBlockTable) writeGraphicsBlockRecords();
    group(0, u"ENDTAB");
  }
  group(0, u"ENDSEC");
}

// A block's start (BLOCK: the name, the flags, the origin, the description) or end (ENDBLK), each
// with the handle the block keeps for it.
void DxfWriter::writeBlockMarker(AcDbBlockTableRecord* block, bool start) {
  const ReadEnabled reading(block);
  const AcDbDatabaseImpl::DxfMarkers& markers = mImpl.dxfMarkers[block->objectId().handle().value()];
  const AcDbHandle handle = start ? markers.begin : markers.end;
  AcDbDxfFiler* f = newFiler();
  f->writeString(AcDb::kDxfStart, start ? u"BLOCK" : u"ENDBLK");
  f->writeAcDbHandle(AcDb::kDxfHandle, handle);
  f->writeObjectId(AcDb::kDxfSoftPointerId, block->objectId());
  f->writeString(AcDb::kDxfSubclass, u"AcDbEntity");
  if (block->objectId() == mImpl.paperSpace) f->writeInt16(AcDb::DxfCode(67), 1);
  f->writeString(AcDb::kDxfLayerName, u"0");
  f->writeString(AcDb::kDxfSubclass, start ? u"AcDbBlockBegin" : u"AcDbBlockEnd");
  if (start) {
    f->writeString(AcDb::kDxfSymbolTableName, block->getName());
    f->writeInt16(AcDb::kDxfInt16, Adesk::Int16((block->isAnonymous() ? 1 : 0) | block->xrefFlags()));
    f->writePoint3d(AcDb::kDxfXCoord, block->origin());
    f->writeString(AcDb::DxfCode(3), block->getName());
    const ACHAR* path = nullptr;
    block->pathName(path);
    f->writeString(AcDb::DxfCode(1), path);
    ACHAR* comments = nullptr;
    block->comments(comments);
    if (comments && *comments) f->writeString(AcDb::DxfCode(4), comments);
    acutDelString(comments);
  }
  flush();
}

void DxfWriter::writeBlocks() {
  group(0, u"SECTION");
  group(2, u"BLOCKS");
  if (auto* table = objectOf<AcDbBlockTable>(mImpl.roots[AcDbDatabaseImpl::kBlockTable])) {
    for (const AcDbObjectId& id : table->recordIds()) {
      auto* block = isLive(id) ? objectOf<AcDbBlockTableRecord>(id) : nullptr;
      if (!block) continue;
      writeBlockMarker(block, true);
      if (id != mImpl.modelSpace && id != mImpl.paperSpace)
        for (const AcDbObjectId& e : block->entityIds())
          if (isLive(e) && !writeEntityWithOwned(e)) return;
      writeBlockMarker(block, false);
    }
  }
  writeGraphicsBlocks();
  group(0, u"ENDSEC");
}

void DxfWriter::writeEntities() {
  group(0, u"SECTION");
  group(2, u"ENTITIES");
  for (const AcDbObjectId& spaceId : {mImpl.modelSpace, mImpl.paperSpace}) {
    auto* space = objectOf<AcDbBlockTableRecord>(spaceId);
    if (!space) continue;
    for (const AcDbObjectId& e : space->entityIds())
      if (isLive(e) && !writeEntityWithOwned(e)) return;
  }
  group(0, u"ENDSEC");
}

void DxfWriter::writeObjects() {
  group(0, u"SECTION");
  group(2, u"OBJECTS");
  const AcDbObjectId rootId = mImpl.roots[AcDbDatabaseImpl::kNamedObjects];
  if (isLive(rootId) && !writeObject(rootId.stub()->object)) return;
  for (const AcDbObject* obj : mObjects)
    if (obj->objectId() != rootId && !writeObject(obj)) return;
  // Entities without a block or an entity to own them stand with the objects.
  for (const AcDbObjectId& e : mOrphanEntities)
    if (!writeEntityWithOwned(e)) return;
  group(0, u"ENDSEC");
}

// The schemas of the ACDSDATA section that its records of modeler data stand in, as files from
// R2013 on open it: its head's groups, then each schema's.
constexpr std::pair<int, const char16_t*> kAcisDataSchemas[] = {
    {70, u"2"},
    {71, u"6"},
    {0, u"ACDSSCHEMA"},
    {90, u"0"},
    {1, u"AcDb3DSolid_ASM_Data"},
    {2, u"AcDbDs::ID"},
    {280, u"10"},
    {91, u"8"},
    {2, u"ASM_Data"},
    {280, u"15"},
    {91, u"0"},
    {101, u"ACDSRECORD"},
    {95, u"0"},
    {90, u"2"},
    {2, u"AcDbDs::TreatedAsObjectData"},
    {280, u"1"},
    {291, u"1"},
    {101, u"ACDSRECORD"},
    {95, u"0"},
    {90, u"3"},
    {2, u"AcDbDs::Legacy"},
    {280, u"1"},
    {291, u"1"},
    {101, u"ACDSRECORD"},
    {1, u"AcDbDs::ID"},
    {90, u"4"},
    {2, u"AcDs:Indexable"},
    {280, u"1"},
    {291, u"1"},
    {101, u"ACDSRECORD"},
    {1, u"AcDbDs::ID"},
    {90, u"5"},
    {2, u"AcDbDs::HandleAttribute"},
    {280, u"7"},
    {282, u"1"},
    {0, u"ACDSSCHEMA"},
    {90, u"1"},
    {1, u"AcDb_Thumbnail_Schema"},
    {2, u"AcDbDs::ID"},
    {280, u"10"},
    {91, u"8"},
    {2, u"Thumbnail_Data"},
    {280, u"15"},
    {91, u"0"},
    {0, u"ACDSSCHEMA"},
    {90, u"2"},
    {1, u"AcDbDs::TreatedAsObjectDataSchema"},
    {2, u"AcDbDs::TreatedAsObjectData"},
    {280, u"1"},
    {91, u"0"},
    {0, u"ACDSSCHEMA"},
    {90, u"3"},
    {1, u"AcDbDs::LegacySchema"},
    {2, u"AcDbDs::Legacy"},
    {280, u"1"},
    {91, u"0"},
    {0, u"ACDSSCHEMA"},
    {90, u"4"},
    {1, u"AcDbDs::IndexedPropertySchema"},
    {2, u"AcDs:Indexable"},
    {280, u"1"},
    {91, u"0"},
    {0, u"ACDSSCHEMA"},
    {90, u"5"},
    {1, u"AcDbDs::HandleAttributeSchema"},
    {2, u"AcDbDs::HandleAttribute"},
    {280, u"7"},
    {91, u"1"},
    {284, u"1"},
};

// An entity kept as a proxy with its DXF groups, and not erased; null for any other object.
const AcDbProxyEntity* keptProxyEntity(const AcDbStub* stub) {
  const auto* proxy =
      stub->object && !AcDbObjectImpl::of(stub->object)->erased ? AcDbProxyEntity::cast(stub->object) : nullptr;
  return proxy && !proxy->dxfGroups().empty() ? proxy : nullptr;
}

// Solids, bodies and regions of files before R2013 hold their modeler data as text, where this file's
// version holds it in binary form: each has it turned so where its records' layouts are known (written
// in the ACDSDATA section, its groups without the text), and keeps its text otherwise, which opening
// the file it came from reported.
void DxfWriter::recordAcisText() {
  for (auto& [h, stub] : mImpl.stubs) {
    const AcDbProxyEntity* proxy = keptProxyEntity(stub);
    if (!proxy || !proxy->acisData().empty() || !rvdb::acisHasText(proxy->dxfGroups())) continue;
    if (!rvdb::acisHoldingKind(dxfNameOf(proxy))) continue;
    std::vector<std::uint8_t> binary;
    std::u16string why;
    if (rvdb::acisBinaryOfText(proxy->dxfGroups(), binary, why)) mAcisFromText.emplace(h, std::move(binary));
  }
}

// The modeler data of solids, bodies and regions in binary form (kept so, or turned so from text),
// in the ACDSDATA section after the objects: one record each, keyed by the entity's handle as this
// file gives it. No section when no entity has such data.
void DxfWriter::writeAcisData() {
  if (mStatus != Acad::eOk) return;
  std::vector<std::pair<const AcDbProxyEntity*, const std::vector<std::uint8_t>*>> held;
  for (auto& [h, stub] : mImpl.stubs) {
    const AcDbProxyEntity* proxy = keptProxyEntity(stub);
    const auto fromText = mAcisFromText.find(h);
    if (proxy && !proxy->acisData().empty()) held.emplace_back(proxy, &proxy->acisData());
    else if (proxy && fromText != mAcisFromText.end()) held.emplace_back(proxy, &fromText->second);
  }
  if (held.empty()) return;
  group(0, u"SECTION");
  group(2, u"ACDSDATA");
  for (const auto& [code, value] : kAcisDataSchemas) rawGroup(code, value);
  for (const auto& [proxy, bytes] : held) {
    const std::vector<Adesk::UInt8>& data = *bytes;
    rawGroup(0, u"ACDSRECORD");
    rawGroup(90, u"1");
    rawGroup(2, u"AcDbDs::ID");
    rawGroup(280, u"10");
    rawGroup(320, handleText(proxy->objectId().handle()));
    rawGroup(2, u"ASM_Data");
    rawGroup(280, u"15");
    rawGroup(94, rv::fromUtf8(std::to_string(data.size())));
    AcDbDxfFiler* f = newFiler();
    rvdb::dxfOutHexChunks(f, 310, data.data(), data.size());
    flush();
  }
  group(0, u"ENDSEC");
}

void DxfWriter::recordLinkedColumns() {
  for (auto& [h, stub] : mImpl.stubs) {
    const auto* text = stub->object ? AcDbMText::cast(stub->object) : nullptr;
    if (!text || AcDbObjectImpl::of(text)->erased) continue;
    const ReadEnabled reading(text);
    for (const AcDbObjectId& id : RvDbDxfAccess::linkedColumns(text)) mLinkedColumns.insert(id.handle().value());
  }
}

bool DxfWriter::writeEntityWithOwned(const AcDbObjectId& id) {
  if (mLinkedColumns.count(id.handle().value())) return true;
  const AcDbObject* obj = id.stub()->object;
  if (!writeObject(obj)) return false;
  auto [from, to] = mOwnedEntities.equal_range(id.handle().value());
  std::vector<AcDbObjectId> owned;
  for (auto it = from; it != to; ++it) owned.push_back(it->second);
  // Vertices and attributes in their owner's order (the others in handle order).
  std::vector<AcDbObjectId> order;
  if (auto* p = AcDb2dPolyline::cast(obj)) order = RvDbDxfAccess::vertices(p);
  if (auto* p = AcDb3dPolyline::cast(obj)) order = RvDbDxfAccess::vertices(p);
  if (auto* p = AcDbPolyFaceMesh::cast(obj)) order = RvDbDxfAccess::vertices(p);
  if (auto* p = AcDbPolygonMesh::cast(obj)) order = RvDbDxfAccess::vertices(p);
  if (auto* r = AcDbBlockReference::cast(obj)) order = RvDbDxfAccess::attributes(r);
  std::stable_sort(owned.begin(), owned.end(), [&](const AcDbObjectId& a, const AcDbObjectId& b) {
    const auto ia = std::find(order.begin(), order.end(), a), ib = std::find(order.begin(), order.end(), b);
    return ia < ib;
  });
  for (const AcDbObjectId& e : owned)
    if (!writeEntityWithOwned(e)) return false;
  if (!endsWithSequence(obj)) return true;
  const ReadEnabled reading(obj);
  AcDbDxfFiler* f = newFiler();
  f->writeString(AcDb::kDxfStart, u"SEQEND");
  f->writeAcDbHandle(AcDb::kDxfHandle, mImpl.dxfMarkers[id.handle().value()].end);
  f->writeObjectId(AcDb::kDxfSoftPointerId, id);
  f->writeString(AcDb::kDxfSubclass, u"AcDbEntity");
  ACHAR* layer = AcDbEntity::cast(obj)->layer();
  f->writeString(AcDb::kDxfLayerName, layer && *layer ? layer : u"0");
  acutDelString(layer);
  flush();
  return true;
}


// The object's groups into `f`; a proxy of a class with DXF groups of its own gives them as they stood
// in `kept`, to follow the filer's.
Acad::ErrorStatus DxfWriter::objectGroups(const AcDbObject* obj, AcDbDxfFiler* f, std::u16string& kept) {
  const AcDbProxyClassInfo* proxy = rvdbProxyClassInfo(obj);
  const bool entity = AcDbEntity::cast(obj) != nullptr;
  if (proxy) {
    Acad::ErrorStatus es =
        entity ? static_cast<const AcDbEntity*>(obj)->AcDbEntity::dxfOutFields(f) : obj->AcDbObject::dxfOutFields(f);
    if (es != Acad::eOk) return es;
    const auto* po = AcDbProxyObject::cast(obj);
    const auto* pe = AcDbProxyEntity::cast(obj);
    const std::u16string& groups = po ? po->dxfGroups() : pe->dxfGroups();
    const std::vector<Adesk::UInt8>& data = po ? po->data() : pe->data();
    if (!groups.empty()) {
      kept = mAcisFromText.count(obj->objectId().handle().value()) ? rvdb::acisGroupsWithoutText(groups) : groups;
      return f->filerStatus();
    }
    f->writeString(AcDb::kDxfSubclass, proxy->name.c_str());
    return rvdb::dxfOutTaggedItems(f, data.data(), data.size());
  }
  Acad::ErrorStatus es = obj->dxfOutFields(f);
  if (es != Acad::eOk) return es;
  const std::u16string className = obj->isA()->name();
  if (AcDbSymbolTable::cast(obj) || hasMarker(f->text(), className) || hasOwnDxfGroups(obj->isA()))
    return f->filerStatus();
  // No groups of its own: the fields after the host base, as its drawing file has them.
  AcDbBinaryDwgFiler all(AcDb::kFileFiler, &mDb), base(AcDb::kFileFiler, &mDb);
  es = obj->dwgOutFields(&all);
  if (es == Acad::eOk)
    es = entity ? static_cast<const AcDbEntity*>(obj)->AcDbEntity::dwgOutFields(&base)
                : obj->AcDbObject::dwgOutFields(&base);
  if (es != Acad::eOk) return es;
  if (all.size() < base.size() || std::memcmp(all.data(), base.data(), base.size()) != 0)
    return Acad::eNotImplementedYet;
  f->writeString(AcDb::kDxfSubclass, className.c_str());
  return rvdb::dxfOutTaggedItems(f, all.data() + base.size(), all.size() - base.size());
}

// Records what every entity of a kind that DXF readers do not know draws, as its proxy graphics,
// before anything is written: drawing may make objects a drawing keeps (settings made when first
// asked for), which the file must then hold. The kinds of DXF itself are drawn by readers from their
// groups; proxies keep the graphics their file gave them.
void DxfWriter::recordGraphics() {
  std::vector<AcDbObjectId> entities;
  for (auto& [h, stub] : mImpl.stubs) {
    const AcDbObject* obj = stub->object;
    if (!obj || AcDbObjectImpl::of(obj)->erased || !AcDbEntity::cast(obj) || AcDbProxyEntity::cast(obj)) continue;
    // Outside kinds that readers draw by their groups (the host keeps those as read) need none either.
    static const std::set<std::u16string> kDrawnByGroups = {u"MLINE", u"MULTILEADER", u"TOLERANCE", u"WIPEOUT"};
    const std::u16string name = dxfNameOf(obj);
    if (kDrawnByGroups.count(name)) continue;
    if (!isBuiltInDxfName(name) || AcDbDimension::cast(obj)) entities.push_back(AcDbObjectId(stub));
  }
  for (const AcDbObjectId& id : entities) {
    auto* entity = id.stub() ? AcDbEntity::cast(id.stub()->object) : nullptr;
    if (!entity) continue;
    const ReadEnabled reading(entity);
    auto* table = AcDbTable::cast(entity);
    if (table || AcDbDimension::cast(entity)) {
      // A table or dimension drawn by the block its file gave it has that block written as it is, with
      // the drawing's blocks; one changed since has a block of its own drawing, named anew.
      if (!rvdb::pictureOf(entity).isNull()) continue;
      AcDbDatabaseImpl::DxfMarkers& m = mImpl.dxfMarkers[id.handle().value()];
      if (!m.picture.isNull()) {
        m.picture = AcDbObjectId::kNull;
        m.block.clear();
      }
      // A table's block is placed at its insertion point, a dimension's in the drawing's coordinates.
      RvGiDisplayList list;
      rvdb::recordForProxy(entity, &mDb, list);
      mGraphicsBlocks.push_back(
          {id.handle().value(), table ? u"*T" : u"*D",
           rvdb::dxfBlockEntitiesOf(list, table ? table->position() : AcGePoint3d::kOrigin, &mDb)});
      continue;
    }
    std::vector<std::uint8_t> graphics = rvdb::proxyGraphicsOf(entity, &mDb);
    if (!graphics.empty()) mGraphics[id.handle().value()] = std::move(graphics);
  }
}

// The records of the blocks that draw tables and dimensions, after the drawing's own.
void DxfWriter::writeGraphicsBlockRecords() {
  const AcDbObjectId tableId = mImpl.roots[AcDbDatabaseImpl::kBlockTable];
  for (const GraphicsBlock& g : mGraphicsBlocks) {
    const AcDbDatabaseImpl::DxfMarkers& m = mImpl.dxfMarkers[g.owner];
    AcDbDxfFiler* f = newFiler();
    f->writeString(AcDb::kDxfStart, u"BLOCK_RECORD");
    f->writeAcDbHandle(AcDb::kDxfHandle, m.blockRecord);
    f->writeObjectId(AcDb::kDxfSoftPointerId, tableId);
    f->writeString(AcDb::kDxfSubclass, u"AcDbSymbolTableRecord");
    f->writeString(AcDb::kDxfSubclass, u"AcDbBlockTableRecord");
    f->writeString(AcDb::kDxfSymbolTableName, m.block.c_str());
    f->writeInt16(AcDb::kDxfInt16, 0);
    flush();
  }
}

// The blocks that draw tables and dimensions: start, entities, end.
void DxfWriter::writeGraphicsBlocks() {
  for (const GraphicsBlock& g : mGraphicsBlocks) {
    const AcDbDatabaseImpl::DxfMarkers& m = mImpl.dxfMarkers[g.owner];
    auto marker = [&](bool start) {
      AcDbDxfFiler* f = newFiler();
      f->writeString(AcDb::kDxfStart, start ? u"BLOCK" : u"ENDBLK");
      f->writeAcDbHandle(AcDb::kDxfHandle, start ? m.blockBegin : m.blockEnd);
      f->writeAcDbHandle(AcDb::kDxfSoftPointerId, m.blockRecord);
      f->writeString(AcDb::kDxfSubclass, u"AcDbEntity");
      f->writeString(AcDb::kDxfLayerName, u"0");
      f->writeString(AcDb::kDxfSubclass, start ? u"AcDbBlockBegin" : u"AcDbBlockEnd");
      if (start) {
        f->writeString(AcDb::kDxfSymbolTableName, m.block.c_str());
        f->writeInt16(AcDb::kDxfInt16, 1);  // anonymous
        f->writePoint3d(AcDb::kDxfXCoord, AcGePoint3d::kOrigin);
        f->writeString(AcDb::DxfCode(3), m.block.c_str());
        f->writeString(AcDb::DxfCode(1), u"");
      }
      flush();
    };
    marker(true);
    for (size_t i = 0; i < g.entities.size(); ++i) {
      AcDbDxfFiler* f = newFiler();
      f->writeString(AcDb::kDxfStart, g.entities[i].kind.c_str());
      f->writeAcDbHandle(AcDb::kDxfHandle, m.blockEntities[i]);
      f->writeAcDbHandle(AcDb::kDxfSoftPointerId, m.blockRecord);
      flush();
      mText += g.entities[i].groups;
    }
    marker(false);
  }
}

std::vector<std::uint8_t> DxfWriter::graphicsOf(const AcDbObject* obj) const {
  if (const auto* proxy = AcDbProxyEntity::cast(obj)) return proxy->graphics();
  auto it = mGraphics.find(obj->handle().value());
  return it != mGraphics.end() ? it->second : std::vector<std::uint8_t>();
}

// Extended data without the sections of the application "ACAD" that give a text's columns as files
// before R2018 hold them (the file written holds them in R2018's form); "ACAD" without anything left
// is not written.
void writeXDataWithoutColumns(AcDbDxfFiler* f, const resbuf* xdata) {
  static const std::u16string kSections[] = {u"ACAD_MTEXT_COLUMN_INFO", u"ACAD_MTEXT_COLUMNS",
                                             u"ACAD_MTEXT_DEFINED_HEIGHT"};
  std::vector<const resbuf*> acad;
  bool inAcad = false;
  std::u16string section;  // the section passed over, empty for none
  for (const resbuf* rb = xdata; rb; rb = rb->rbnext) {
    if (rb->restype == AcDb::kDxfRegAppName) {
      inAcad = rb->resval.rstring && std::u16string(rb->resval.rstring) == u"ACAD";
      section.clear();
      acad.clear();
      if (inAcad) {
        acad.push_back(rb);
        continue;
      }
    }
    if (!inAcad) {
      f->writeResBuf(*rb);
      continue;
    }
    const std::u16string name = rb->restype == 1000 && rb->resval.rstring ? rb->resval.rstring : u"";
    if (section.empty())
      for (const std::u16string& s : kSections)
        if (name == s + u"_BEGIN") section = s;
    if (section.empty()) acad.push_back(rb);
    else if (name == section + u"_END") section.clear();
    if (rb->rbnext && rb->rbnext->restype != AcDb::kDxfRegAppName) continue;
    if (acad.size() > 1)
      for (const resbuf* kept : acad) f->writeResBuf(*kept);
    acad.clear();
  }
}

bool DxfWriter::writeObject(const AcDbObject* obj, const ACHAR* tableName) {
  if (mStatus != Acad::eOk) return false;
  AcDbObjectImpl* om = AcDbObjectImpl::of(obj);
  AcDbDxfFiler* f = newFiler();
  f->writeString(AcDb::kDxfStart, dxfNameOf(obj).c_str());
  if (tableName) f->writeString(AcDb::kDxfSymbolTableName, tableName);
  Acad::ErrorStatus es = Acad::eOk;
  std::u16string kept;
  std::vector<std::uint8_t> graphics;
  bool columnsInXData = false;
  {
    const ReadEnabled reading(obj);
    es = objectGroups(obj, f, kept);
    if (es == Acad::eOk) graphics = graphicsOf(obj);
    if (const auto* text = AcDbMText::cast(obj)) columnsInXData = RvDbDxfAccess::columnsInXData(text);
  }
  if (es == Acad::eNotImplementedYet)
    return fail(es, obj, u"its drawing-file fields do not begin with its host base's");
  if (es != Acad::eOk) return fail(es, obj, f->errorMessage()[0] ? std::u16string(f->errorMessage()) : u"not written");
  std::u16string text = std::u16string(f->text()) + kept;
  if (!graphics.empty()) {
    AcDbDxfFiler g(&mDb);
    g.writeInt32(AcDb::DxfCode(rvdb::kDxfProxyGraphicsSize), Adesk::Int32(graphics.size()));
    rvdb::dxfOutHexChunks(&g, rvdb::kDxfProxyGraphicsData, graphics.data(), graphics.size());
    text = groupsInSubclass(text, u"AcDbEntity", g.text());
  }
  f = newFiler();
  if (columnsInXData) writeXDataWithoutColumns(f, om->xdata);
  else
    for (const resbuf* rb = om->xdata; rb; rb = rb->rbnext) f->writeResBuf(*rb);
  if (f->filerStatus() != Acad::eOk) return fail(f->filerStatus(), obj, f->errorMessage());
  mText += text;
  flush();
  return true;
}

// ---------------------------------------------------------------------------------------------------
// Reading

struct Group {
  int code;
  std::u16string value;
  size_t line;  // of the group code, from 1
};

// Whether the text has the form of a DXF name of an object's kind: capitals, digits and underscores,
// a capital among them (subclass markers are class names, in mixed case).
bool dxfNameForm(const std::u16string& text) {
  bool capital = false;
  for (char16_t c : text) {
    if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_')) return false;
    capital = capital || (c >= u'A' && c <= u'Z');
  }
  return capital;
}

// Decodes `\U+XXXX` in texts of files older than AC1021, which hold other characters so.
std::u16string unicodeEscapesDecoded(const std::u16string& s) {
  if (s.find(u"\\U+") == std::u16string::npos) return s;
  std::u16string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s.compare(i, 3, u"\\U+") == 0 && i + 7 <= s.size()) {
      char16_t c = 0;
      bool ok = true;
      for (size_t k = i + 3; k < i + 7; ++k) {
        const char16_t d = s[k];
        const int v = d >= u'0' && d <= u'9'   ? d - u'0'
                      : d >= u'A' && d <= u'F' ? d - u'A' + 10
                      : d >= u'a' && d <= u'f' ? d - u'a' + 10
                                               : -1;
        if (v < 0) ok = false;
        c = char16_t(c * 16 + (v < 0 ? 0 : v));
      }
      if (ok) {
        out += c;
        i += 6;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

// Why a filer's reader refused: its message without the line end it starts with, else the status.
std::u16string reason(const AcDbDxfFiler& filer, Acad::ErrorStatus es) {
  std::u16string message = filer.errorMessage();
  if (!message.empty() && message[0] == u'\n') message.erase(0, 1);
  return message.empty() ? std::u16string(acadErrorStatusText(es)) : message;
}

// What a CLASSES entry says of a class.
struct FileClass {
  std::u16string name, appName;
  Adesk::Int32 proxyFlags = 0;
  bool entity = false;
};

class DxfReader {
public:
  DxfReader(AcDbDatabase& db) : mDb(db), mImpl(*db.impl()) {}
  Acad::ErrorStatus read(const char* bytes, size_t size);
  const std::u16string& message() const { return mMessage; }

private:
  Acad::ErrorStatus fail(Acad::ErrorStatus es, size_t groupIndex, const std::u16string& why) {
    const size_t line =
        groupIndex < mGroups.size() ? mGroups[groupIndex].line : std::max<size_t>(mLastLine, mBinary ? 0 : 1);
    if (mBinary) {
      // A binary file cut at a group's end (its last group whole, its last object not): what it lacks is
      // said so. No object follows the one refused, not even the end of the file.
      bool early = true;
      for (size_t k = groupIndex + 1; k < mGroups.size() && early; ++k) early = mGroups[k].code != 0;
      mMessage = place(line) + u": " + (early ? u"the file ends early (" + why + u")" : why);
      return es;
    }
    mMessage = place(line) + u": " + why;
    // Past the last group: the file ends early (cut short), which is what the user can act on.
    if (groupIndex >= mGroups.size()) {
      mMessage += mLastLine == 0
                      ? u": the file is empty"
                      : u": the file ends early (line " + rv::fromUtf8(std::to_string(mLastLine)) + u" is its last)";
    }
    return es;
  }
  // Where a group stands, for messages: its line, or its byte offset in a binary file.
  std::u16string place(size_t line) const {
    return (mBinary ? u"byte " : u"line ") + rv::fromUtf8(std::to_string(line));
  }
  // Where the value of the group of that place stands: the next line (a binary file's group, whose
  // value follows its code, by the group's offset).
  size_t valueLine(size_t line) const { return mBinary ? line : line + 1; }
  Acad::ErrorStatus tokenize(const char* bytes, size_t size);
  size_t objectEnd(size_t start) const {
    size_t i = start + 1;
    while (i < mGroups.size() && mGroups[i].code != 0) ++i;
    return i;
  }
  bool isGroup(size_t i, int code, const ACHAR* value) const {
    return i < mGroups.size() && mGroups[i].code == code && mGroups[i].value == value;
  }
  // The groups [from, to) as text for a filer, ended by a group 0 as objects end in a file (so that
  // a reader sees where the object's last point ends).
  template <class LeftOut = bool (*)(const Group&)>
  std::u16string groupsText(
      size_t from, size_t to, LeftOut leftOut = [](const Group&) { return false; }) const {
    std::u16string t;
    for (size_t k = from; k < to; ++k) {
      if (leftOut(mGroups[k])) continue;
      const std::string code = std::to_string(mGroups[k].code);
      t.append(code.begin(), code.end());
      t += u'\n';
      t += mGroups[k].value;
      t += u'\n';
    }
    return t + u"0\nEOF\n";
  }
  void reserveHandles();
  // A handle for an object the file gives none, above every handle of the file.
  AcDbHandle newHandle() {
    const AcDbHandle h = mImpl.handseed;
    mImpl.handseed = AcDbHandle(h.value() + 1);
    return h;
  }
  // Makes what a drawing needs before its entities are read when the file holds no tables.
  void completeBeforeEntities() {
    if (mImpl.modelSpace.isNull() || mImpl.paperSpace.isNull() || mImpl.layerZero.isNull())
      mImpl.completeStandardDrawing();
  }
  // The point of groups code, code + 10 and code + 20 among [start, end) (a missing coordinate is 0);
  // false for a coordinate that is no number.
  bool pointOf(size_t start, size_t end, int code, AcGePoint3d& point) const;
  AcDbHandle objectHandle(size_t start, size_t end, bool& found) const;
  // The line of the value of that handle (the object's start without one).
  size_t handleLine(size_t start, size_t end) const;
  // Where the object of the groups [start, end), of R12's form (without subclass markers), gives a
  // second handle other than its first (0 for none): two objects run together, the start of the second
  // damaged. (Its first handle again is no damage: files written before kept it so.)
  size_t secondHandle(size_t start, size_t end) const {
    size_t first = 0, second = 0;
    for (size_t i = start + 1; i < end; ++i) {
      if (mGroups[i].code == AcDb::kDxfSubclass) return 0;
      if (!ownHandleCode(start, mGroups[i].code)) continue;
      if (!first) first = i;
      else if (!second && AcDbHandle(mGroups[i].value.c_str()) != AcDbHandle(mGroups[first].value.c_str())) second = i;
    }
    return second;
  }
  // Whether group `code` of the object that starts at `start` gives its handle: 105 of a dimension
  // style (whose 5 is the name of its arrowhead's block in files of R12), 5 of any other object.
  bool ownHandleCode(size_t start, int code) const {
    return code == 105 || (code == AcDb::kDxfHandle && !isGroup(start, 0, u"DIMSTYLE"));
  }
  Acad::ErrorStatus passOverSection(size_t& i, const std::u16string& name);
  Acad::ErrorStatus readAcisData(size_t& i);
  Acad::ErrorStatus readHeader(size_t& i);
  Acad::ErrorStatus readClasses(size_t& i);
  Acad::ErrorStatus readTables(size_t& i);
  Acad::ErrorStatus readBlocks(size_t& i);
  AcDbBlockTableRecord* blockOfR12(const std::u16string& name);
  AcDbObjectId spaceOfR12Name(const std::u16string& name, bool& damaged) const;
  Acad::ErrorStatus readEntities(size_t& i, AcDbObjectId block);
  void startSequence(size_t start, size_t end, const AcDbEntity* entity);
  void placeCommonGroups(size_t start, size_t end);
  void markPolylineByFlags(size_t start, size_t end);
  // Entities whose owner (330) named another object than the block they stand in, by what they named
  // and where they stand: how many, the first one's place and its kind and handle, what was named and
  // the block's name.
  struct MendedOwners {
    struct Mended {
      int count;
      std::u16string place, first, named, space;
    };
    std::vector<Mended> all;
    std::map<std::pair<Adesk::UInt64, Adesk::UInt64>, size_t> index;
    static std::u16string finding(const Mended& m);
  };
  void noteOwnerMended(size_t start, const AcDbObjectId& named, const AcDbObjectId& space, MendedOwners& owners);
  void makeLayerNamed(size_t start, size_t end);
  Acad::ErrorStatus readObjects(size_t& i);
  // Reads the object of the groups [start, end); `entity` says in which section it stands.
  Acad::ErrorStatus readObject(size_t start, size_t end, bool entity, AcDbObject*& made);
  AcRxClass* classFor(size_t start, size_t end);
  bool wellFormed(size_t from, size_t to) const;
  std::u16string blockRecordOfLayout(const AcDbHandle& layout) const;
  bool isBlockRecordOfFile(const AcDbHandle& record) const;
  Acad::ErrorStatus finish();

  AcDbDatabase& mDb;
  AcDbDatabaseImpl& mImpl;
  std::vector<Group> mGroups;
  size_t mLastLine = 0;
  bool mBinary = false;  // a binary file, whose groups stand at byte offsets
  std::u16string mMessage;
  std::u16string mVersion;
  bool mBlockRecordsRead = false;                // the file's table of block records, which files of R12 lack
  std::map<Adesk::UInt64, size_t> mMarkerLines;  // where each block start, block end and sequence end stands
  std::map<std::u16string, std::vector<Group>> mHeader;
  std::vector<std::u16string> mHeaderOrder;                      // the variables' names in the file's order
  std::map<std::u16string, size_t> mHeaderLines;                 // where each variable's name stands
  std::map<std::u16string, FileClass> mClasses;                  // by DXF name
  std::map<std::u16string, std::vector<AcRxClass*>> mByDxfName;  // the loaded classes
  // The tables and dimensions read and the blocks they name as the ones that draw them.
  struct DrawnByBlock {
    Adesk::UInt64 entity;
    std::u16string name;
    AcDbHandle record;
    bool picture = false;  // an outside file's dimension: its block is its picture, kept
  };
  std::vector<DrawnByBlock> mDrawnByBlocks;
  void noteGraphicsBlock(size_t start, size_t end, const AcDbObject* obj);
  // The line type each layer read names (6), found once every table is read.
  struct LayerLinetype {
    AcDbObjectId layer;
    std::u16string name;
    size_t line;
  };
  std::vector<LayerLinetype> mLayerLinetypes;
  void noteLayerLinetype(size_t start, size_t end, const AcDbObjectId& layer) {
    for (size_t k = start + 1; k < end; ++k)
      if (mGroups[k].code == AcDb::kDxfLinetypeName && !mGroups[k].value.empty())
        mLayerLinetypes.push_back({layer, rvdb::dxfCaretDecoded(mGroups[k].value), mGroups[k].line});
  }
  void dropGraphicsBlocks();
  // The entity whose vertices or attributes are being read, and their kind (VERTEX, ATTRIB).
  AcDbObjectId mSequenceOwner;
  std::u16string mSequenceMember;
};

Acad::ErrorStatus DxfReader::tokenize(const char* bytes, size_t size) {
  // Each group's code, its value's bytes and where it stands: the line of its code, or the byte offset
  // of its code in a binary file. The version and the code page decide how the texts are decoded.
  struct Raw {
    int code;
    std::string_view value;
    size_t line;
  };
  std::vector<Raw> raw;
  std::vector<rvdb::DxfBinaryGroup> binary;
  auto trimmed = [](std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
  };
  if (rvdb::dxfIsBinary(bytes, size)) {
    mBinary = true;
    std::string why;
    size_t at = 0;
    if (!rvdb::dxfBinaryGroups(bytes, size, binary, why, at)) {
      mMessage = place(at) + u": " + rv::fromUtf8(why);
      return Acad::eInvalidDxfCode;
    }
    raw.reserve(binary.size());
    for (const rvdb::DxfBinaryGroup& g : binary) raw.push_back({g.code, g.value, g.at});
    mLastLine = size;
  } else {
    std::string_view all(bytes, size);
    if (all.substr(0, 3) == "\xEF\xBB\xBF") all.remove_prefix(3);
    // The lines as views of the bytes, taken two by two: a group's code, then its value.
    size_t from = 0, line = 0;
    auto nextLine = [&](std::string_view& text) {
      if (from > all.size()) return false;
      size_t to = all.find('\n', from);
      if (to == std::string_view::npos) to = all.size();
      text = all.substr(from, to - from);
      if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
      const bool last = to == all.size();
      from = to + 1;
      if (last && text.empty()) return false;
      ++line;
      return true;
    };
    raw.reserve(size_t(std::count(all.begin(), all.end(), '\n')) / 2 + 1);
    for (std::string_view codeText, valueText; nextLine(codeText);) {
      const std::string_view code = trimmed(codeText);
      int value = 0;
      bool ok = !code.empty() && code.size() <= 6;
      size_t k = code.size() > 0 && code[0] == '-' ? 1 : 0;
      ok = ok && k < code.size();
      for (; ok && k < code.size(); ++k) {
        if (code[k] < '0' || code[k] > '9') ok = false;
        else value = value * 10 + (code[k] - '0');
      }
      if (code.size() > 0 && code[0] == '-') value = -value;
      if (!ok) {
        mMessage = place(line) + u": a group code is expected";
        return Acad::eInvalidDxfCode;
      }
      const size_t codeLine = line;
      if (!nextLine(valueText)) {
        mMessage = place(codeLine) + u": the file ends inside a group";
        return Acad::eInvalidDxfCode;
      }
      raw.push_back({value, valueText, codeLine});
    }
    mLastLine = line;
  }
  // A comment, which a file may hold anywhere (writers start their files with their name in one), is no
  // part of any object or variable: it is passed over wherever it stands, and the other groups keep their
  // places.
  std::erase_if(raw, [](const Raw& g) { return g.code == AcDb::kDxfComment; });
  std::string version, codePage;
  for (size_t i = 0; i + 1 < raw.size(); ++i) {
    if (raw[i].code == 0 && trimmed(raw[i].value) == "ENDSEC") break;
    if (raw[i].code != 9) continue;
    if (trimmed(raw[i].value) == "$ACADVER") version = std::string(trimmed(raw[i + 1].value));
    if (trimmed(raw[i].value) == "$DWGCODEPAGE") codePage = std::string(trimmed(raw[i + 1].value));
  }
  mVersion = rv::fromUtf8(version);
  // Writers that put UTF-8 into files of the older versions (whatever code page they name) are known by
  // texts that are all UTF-8 with some beyond ASCII: text in a code page is almost never that.
  auto isAscii = [](std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  };
  bool anyBeyondAscii = false, allUtf8 = true;
  for (size_t i = 0; i < raw.size() && allUtf8; ++i) {
    if (isAscii(raw[i].value)) continue;
    anyBeyondAscii = true;
    allUtf8 = rv::toUtf8(rv::fromUtf8(raw[i].value)) == raw[i].value;
  }
  const bool newVersion = mVersion.empty() || mVersion >= kFirstUtf8Version;
  const bool utf8 = newVersion || (anyBeyondAscii && allUtf8);
  auto decode = [&](std::string_view s) -> std::u16string {
    if (utf8) return newVersion ? rv::fromUtf8(s) : unicodeEscapesDecoded(rv::fromUtf8(s));
    if (codePage == "ANSI_1251") return unicodeEscapesDecoded(rv::fromCp1251(s));
    std::u16string out(s.begin(), s.end());
    for (size_t k = 0; k < s.size(); ++k) out[k] = char16_t(static_cast<unsigned char>(s[k]));
    return unicodeEscapesDecoded(out);
  };
  std::vector<size_t> invalidLines, nulLines;
  mGroups.reserve(mGroups.size() + raw.size());
  for (const Raw& g : raw) {
    // A value of ASCII alone decodes to its own characters (the escapes of older versions apart): only
    // others can hold bytes that are no UTF-8.
    const bool ascii = isAscii(g.value);
    std::u16string text = newVersion && ascii ? std::u16string(g.value.begin(), g.value.end()) : decode(g.value);
    if (newVersion && !ascii && rv::toUtf8(text) != g.value) invalidLines.push_back(valueLine(g.line));
    // No value of DXF holds a NUL (a text writes its control characters with a caret): one would end the
    // value wherever it is passed on as a C string, cutting off what follows it unseen.
    if (text.find(u'\0') != std::u16string::npos) {
      std::replace(text.begin(), text.end(), u'\0', u'\uFFFD');
      nulLines.push_back(valueLine(g.line));
    }
    mGroups.push_back({g.code, std::move(text), g.line});
  }
  // One finding for the values of `lines`: the first one's place and how many more.
  auto report = [&](const std::vector<size_t>& lines, const std::u16string& what, const std::u16string& done) {
    if (lines.empty()) return;
    std::u16string finding = place(lines[0]) + what;
    if (lines.size() > 1)
      finding += u" (and " + rv::fromUtf8(std::to_string(lines.size() - 1)) + (mBinary ? u" more)" : u" more lines)");
    mImpl.openReport.findings.push_back(finding + done);
  };
  // Bytes that are no UTF-8 are read as the replacement character (U+FFFD), which the report says.
  report(invalidLines, u": a text that is no UTF-8", u" was read with its invalid bytes replaced by U+FFFD");
  report(nulLines, u": a value holding a NUL byte", u" was read with it replaced by U+FFFD");
  // An object's start whose group code 0 is damaged into a subclass marker's: the kind's name (a DXF
  // name, in capitals) followed by the handle that only an object's start is followed by. Left so, the
  // object's groups would run on into the one before and be lost with it; it is read as a start.
  for (size_t i = 0; i + 1 < mGroups.size(); ++i) {
    Group& g = mGroups[i];
    // The other way round: a subclass marker (a class's name, "AcDb" first) whose 100 is damaged into 0.
    if (g.code == 0 && i > 0 && g.value.size() > 4 && g.value.rfind(u"AcDb", 0) == 0) {
      mImpl.openReport.findings.push_back(u"line " + rv::fromUtf8(std::to_string(g.line)) + u": the group code 0 of " +
                                          g.value +
                                          u" stands where a subclass marker does (a damaged 100?); read as one");
      g.code = AcDb::kDxfSubclass;
      continue;
    }
    // A subclass marker whose 100 is damaged into another code a digit off (103, 180, 700): a class's name
    // is no value of any other group, and readers that find no marker refuse the object.
    const bool digitOff = (g.code > 100 && g.code < 110) || (g.code > 100 && g.code < 200 && g.code % 10 == 0) ||
                          (g.code > 100 && g.code < 1000 && g.code % 100 == 0);
    if (digitOff && g.value.size() > 4 && g.value.rfind(u"AcDb", 0) == 0 &&
        (acrxFindClass(g.value.c_str()) || !dxfNameOfHostClass(g.value).empty() ||
         g.value == u"AcDbSymbolTableRecord")) {
      mImpl.openReport.findings.push_back(u"line " + rv::fromUtf8(std::to_string(g.line)) + u": the group code " +
                                          rv::fromUtf8(std::to_string(g.code)) + u" of " + g.value +
                                          u" stands where a subclass marker does (a damaged 100?); read as one");
      g.code = AcDb::kDxfSubclass;
      continue;
    }
    // An entity's base marker a character or two off: the base's groups would be taken for its kind's.
    if (g.code == AcDb::kDxfSubclass && g.value != u"AcDbEntity" && g.value.size() >= 8 &&
        dxfNameNear(g.value, u"AcDbEntity")) {
      mImpl.openReport.findings.push_back(u"line " + rv::fromUtf8(std::to_string(g.line + 1)) +
                                          u": the subclass marker " + g.value + u" is taken as AcDbEntity");
      g.value = u"AcDbEntity";
      continue;
    }
    if (g.code != AcDb::kDxfSubclass || mGroups[i + 1].code != AcDb::kDxfHandle || !dxfNameForm(g.value)) continue;
    mImpl.openReport.findings.push_back(u"line " + rv::fromUtf8(std::to_string(g.line)) + u": the group code " +
                                        rv::fromUtf8(std::to_string(g.code)) + u" of " + g.value +
                                        u" stands where an object starts (a damaged 0?); read as its start");
    g.code = 0;
  }
  // An object's handle whose group code 5 is damaged into 0: the object before it ends at once, and an
  // object of a kind that is a handle, without a handle of its own, starts.
  auto hex = [](const std::u16string& t) {
    return !t.empty() && t.size() <= 16 && std::all_of(t.begin(), t.end(), [](char16_t c) {
      return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
    });
  };
  for (size_t i = 0; i + 2 < mGroups.size(); ++i) {
    const Group &kind = mGroups[i], &next = mGroups[i + 1], &after = mGroups[i + 2];
    if (kind.code != 0 || next.code != 0 || !hex(next.value) || after.code == 0 || after.code == AcDb::kDxfHandle ||
        after.code == 105 || !dxfNameForm(kind.value))
      continue;
    static const std::u16string kMarkers[] = {u"SECTION", u"ENDSEC", u"EOF",    u"TABLE",
                                              u"ENDTAB",  u"BLOCK",  u"ENDBLK", u"SEQEND"};
    if (std::find(std::begin(kMarkers), std::end(kMarkers), kind.value) != std::end(kMarkers)) continue;
    mImpl.openReport.findings.push_back(u"line " + rv::fromUtf8(std::to_string(next.line)) + u": " + kind.value +
                                        u" is followed by the object " + next.value +
                                        u", which is its handle (a damaged 5?); read as its handle");
    mGroups[i + 1].code = AcDb::kDxfHandle;
  }
  // A group code 0 whose value is no kind's name (a number, a word in small letters) within an object:
  // another group's code damaged, which would end the object before it there. Before a point's y it is
  // that point's x; any other is left out. (The header's reader says what a variable lacks itself.)
  // Kinds of the file's own classes may have names of any case ("RvDbMarkerStyle"): each CLASS names it.
  std::set<std::u16string> classKinds;
  for (size_t i = 0; i + 1 < mGroups.size(); ++i)
    if (mGroups[i].code == 0 && mGroups[i].value == u"CLASS" && mGroups[i + 1].code == 1)
      classKinds.insert(mGroups[i + 1].value);
  auto kindName = [&](const std::u16string& v) { return dxfNameForm(v) || classKinds.count(v) != 0; };
  // The groups kept are moved down in place (`kept` of them so far, never past the one looked at).
  size_t kept = 0;
  bool header = false;
  for (size_t i = 0; i < mGroups.size(); ++i) {
    Group& g = mGroups[i];
    if (g.code == 0 && kindName(g.value))
      header = g.value == u"SECTION" && i + 1 < mGroups.size() && mGroups[i + 1].code == 2 &&
               mGroups[i + 1].value == u"HEADER";
    if (g.code != 0 || i == 0 || header || kindName(g.value)) {
      if (kept != i) mGroups[kept] = std::move(g);
      ++kept;
      continue;
    }
    const int next = i + 1 < mGroups.size() ? mGroups[i + 1].code : 0;
    const bool x = ((next >= 20 && next <= 28) || (next >= 120 && next <= 128) || (next >= 220 && next <= 228)) &&
                   rvdb::dxfValueFits(next - 10, g.value);
    mImpl.openReport.findings.push_back(
        u"line " + rv::fromUtf8(std::to_string(g.line)) + u": the group code 0 of \"" + g.value +
        u"\" stands where no object starts (a damaged code); " +
        (x ? u"read as the " + rv::fromUtf8(std::to_string(next - 10)) + u" of the point it starts" : u"left out"));
    if (!x) continue;
    g.code = next - 10;
    if (kept != i) mGroups[kept] = std::move(g);
    ++kept;
  }
  mGroups.resize(kept);
  return Acad::eOk;
}

// The handle of the object of the groups [start, end): group 5 (105 for dimension styles) before its
// first subclass marker.
AcDbHandle DxfReader::objectHandle(size_t start, size_t end, bool& found) const {
  found = false;
  for (size_t i = start + 1; i < end && mGroups[i].code != AcDb::kDxfSubclass; ++i) {
    if (ownHandleCode(start, mGroups[i].code)) {
      found = true;
      return AcDbHandle(mGroups[i].value.c_str());
    }
  }
  return AcDbHandle();
}

size_t DxfReader::handleLine(size_t start, size_t end) const {
  for (size_t i = start + 1; i < end && mGroups[i].code != AcDb::kDxfSubclass; ++i)
    if (ownHandleCode(start, mGroups[i].code)) return valueLine(mGroups[i].line);
  return mGroups[start].line;
}

bool DxfReader::pointOf(size_t start, size_t end, int code, AcGePoint3d& point) const {
  std::u16string text;
  for (int k = 0; k < 3; ++k) {
    std::u16string value = u"0";
    for (size_t g = start; g < end; ++g)
      if (mGroups[g].code == code + 10 * k) value = mGroups[g].value;
    text += rv::fromUtf8(std::to_string(code + 10 * k)) + u"\n" + value + u"\n";
  }
  AcDbDxfFiler in(text.c_str());
  resbuf rb;
  if (in.readResBuf(&rb) != Acad::eOk) return false;
  point = rvdb::dxfPoint(rb);
  return true;
}

// Makes the entries of every handle the file uses, objects' own and references, so that references
// read before their objects are resolved; objects without a handle get new ones above all of them.
void DxfReader::reserveHandles() {
  Adesk::UInt64 highest = 0;
  bool header = false;  // the handle seed there is no object's handle
  size_t object = 0;    // where the object of the group starts
  for (size_t i = 0; i < mGroups.size(); ++i) {
    const Group& g = mGroups[i];
    if (isGroup(i, 0, u"SECTION")) header = isGroup(i + 1, 2, u"HEADER");
    if (header) continue;
    if (g.code == 0) object = i;
    const auto kind = AcDbResbuf::kindOfCode(g.code);
    const bool own = ownHandleCode(object, g.code);
    if (!own && kind != AcDbResbuf::ValueKind::kObjectId) continue;
    const AcDbHandle h(g.value.c_str());
    if (h.isNull()) continue;
    highest = std::max(highest, h.value());
    if (!own) rvdbIdForHandle(&mDb, h, true);
  }
  if (mImpl.handseed.value() <= highest) mImpl.handseed = AcDbHandle(highest + 1);
}

Acad::ErrorStatus DxfReader::read(const char* bytes, size_t size) {
  Acad::ErrorStatus es = tokenize(bytes, size);
  if (es != Acad::eOk) return es;
  if (!mVersion.empty() && mVersion < kOldestReadVersion) {
    mMessage = place(mBinary ? 0 : 1) + u": DXF files before " + std::u16string(kOldestReadVersion) + u" (" + mVersion +
               u") are not read";
    return Acad::eInvalidDwgVersion;
  }
  reserveHandles();
  size_t i = 0;
  for (;;) {
    if (i >= mGroups.size()) return fail(Acad::eDwgNotRecoverable, i, u"the file ends without EOF");
    if (isGroup(i, 0, u"EOF")) break;
    if (!isGroup(i, 0, u"SECTION") || i + 1 >= mGroups.size() || mGroups[i + 1].code != 2)
      return fail(Acad::eBadDxfSequence, isGroup(i, 0, u"SECTION") ? i + 1 : i, u"a section is expected");
    const std::u16string name = mGroups[i + 1].value;
    i += 2;
    if (name == u"HEADER") es = readHeader(i);
    else if (name == u"CLASSES") es = readClasses(i);
    else if (name == u"TABLES") es = readTables(i);
    else if (name == u"BLOCKS") es = readBlocks(i);
    else if (name == u"ENTITIES") es = readEntities(i, AcDbObjectId::kNull);
    else if (name == u"OBJECTS") es = readObjects(i);
    else if (name == u"ACDSDATA") es = readAcisData(i);
    else es = passOverSection(i, name);
    if (es != Acad::eOk) return es;
    if (!isGroup(i, 0, u"ENDSEC")) return fail(Acad::eBadDxfSequence, i, u"ENDSEC is expected");
    ++i;
  }
  return finish();
}

// A section this host keeps nothing of. The preview image and the data of other applications are
// DXF's own and passed over; a damaged name of a section the drawing is read from refuses the file
// (its entities, blocks or tables would be lost); any other name is passed over and reported.
Acad::ErrorStatus DxfReader::passOverSection(size_t& i, const std::u16string& name) {
  const size_t at = i - 1;
  if (name != u"THUMBNAILIMAGE") {
    for (const ACHAR* read : {u"HEADER", u"CLASSES", u"TABLES", u"BLOCKS", u"ENTITIES", u"OBJECTS"})
      if (dxfNameNear(name, read))
        return fail(Acad::eBadDxfSequence, at, u"the section " + name + u" is not known (a damaged " + read + u"?)");
    mImpl.openReport.findings.push_back(place(mGroups[at].line) + u": the section " + name +
                                        u" is not known; passed over");
  }
  while (i < mGroups.size() && !isGroup(i, 0, u"ENDSEC")) ++i;
  return Acad::eOk;
}

// The ACDSDATA section: each record of modeler data (a subsection "AcDbDs::ID" giving the entity's
// handle in 320, one "ASM_Data" giving its size in 94 and its bytes in 310) is kept with the solid,
// body or region of that handle, to be written back so. The schemas are the section's own and written
// anew. A record that gives no whole data, or an entity that is not a kept one, is reported and
// passed over: the entity itself is read from its groups either way.
Acad::ErrorStatus DxfReader::readAcisData(size_t& i) {
  while (i < mGroups.size() && !isGroup(i, 0, u"ENDSEC")) {
    const size_t at = i, end = objectEnd(i);
    i = std::max(end, i + 1);
    if (!isGroup(at, 0, u"ACDSRECORD")) continue;
    std::u16string section, handleValue;
    std::vector<std::uint8_t> data;
    long long size = -1;
    bool asm_ = false, whole = true;
    for (size_t k = at + 1; k < end; ++k) {
      const Group& g = mGroups[k];
      if (g.code == 2) section = g.value;
      else if (section == u"AcDbDs::ID" && g.code == 320) handleValue = g.value;
      else if (section == u"ASM_Data" && g.code == 94) whole = whole && rvdb::dxfIntegerText(g.value, size);
      else if (section == u"ASM_Data" && g.code == 310) whole = whole && rvdb::dxfHexBytes(g.value, data);
      if (section == u"ASM_Data") asm_ = true;
    }
    if (!asm_) continue;  // a record of other data
    const std::u16string line = u"line " + rv::fromUtf8(std::to_string(mGroups[at].line)) + u": ";
    const AcDbHandle handle(handleValue.c_str());
    AcDbStub* stub = handleValue.empty() || handle.isNull() ? nullptr : mImpl.stubFor(handle, false);
    auto* proxy = stub && stub->object ? AcDbProxyEntity::cast(stub->object) : nullptr;
    if (!whole || size <= 0 || size_t(size) != data.size()) {
      mImpl.openReport.findings.push_back(line + u"the ACIS data of " + handleValue +
                                          u" is not whole (its size does not match its bytes); passed over");
    } else if (!proxy || proxy->dxfGroups().empty()) {
      mImpl.openReport.findings.push_back(line + u"the ACIS data of " + handleValue +
                                          u" belongs to no solid, body or region of the file; passed over");
    } else {
      proxy->setAcisData(std::move(data));
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus DxfReader::readHeader(size_t& i) {
  while (i < mGroups.size() && mGroups[i].code != 0) {
    if (mGroups[i].code != 9) return fail(Acad::eBadDxfSequence, i, u"a header variable is expected");
    if (!mHeader.count(mGroups[i].value)) mHeaderOrder.push_back(mGroups[i].value);
    std::vector<Group>& values = mHeader[mGroups[i].value];
    mHeaderLines[mGroups[i].value] = mGroups[i].line;
    for (++i; i < mGroups.size() && mGroups[i].code != 9 && mGroups[i].code != 0; ++i) values.push_back(mGroups[i]);
  }
  return Acad::eOk;
}

Acad::ErrorStatus DxfReader::readClasses(size_t& i) {
  while (isGroup(i, 0, u"CLASS")) {
    const size_t end = objectEnd(i);
    std::u16string dxfName;
    FileClass c;
    for (size_t k = i + 1; k < end; ++k) {
      const Group& g = mGroups[k];
      if (g.code == 1) dxfName = rvdb::dxfCaretDecoded(g.value);
      if (g.code == 2) c.name = rvdb::dxfCaretDecoded(g.value);
      if (g.code == 3) c.appName = rvdb::dxfCaretDecoded(g.value);
      long long number = 0;
      const bool integer = rvdb::dxfIntegerText(g.value, number);
      if (g.code == 90 && integer) c.proxyFlags = Adesk::Int32(number);
      if (g.code == 281 && integer) c.entity = number != 0;
    }
    if (dxfName.empty() || c.name.empty()) return fail(Acad::eInvalidDxfCode, i, u"a class without its names");
    mClasses[dxfName] = c;
    i = end;
  }
  return Acad::eOk;
}

// The class of the object of the groups [start, end): the class its CLASSES entry names, else the
// loaded class of that DXF name. Where several classes share a DXF name (the vertices and polylines
// of both kinds, block references), the one whose class name is among the object's subclass markers.
AcRxClass* DxfReader::classFor(size_t start, size_t end) {
  const std::u16string& dxfName = mGroups[start].value;
  auto entry = mClasses.find(dxfName);
  if (entry != mClasses.end()) return acrxFindClass(entry->second.name.c_str());
  if (mByDxfName.empty()) {
    AcRxDictionary* classes = acrxClassDictionary;
    AcRxDictionaryIterator* it = classes ? classes->newIterator() : nullptr;
    for (; it && !it->done(); it->next()) {
      AcRxClass* c = AcRxClass::cast(it->object());
      if (c && c->dxfName() && c->isDerivedFrom(AcDbObject::desc())) mByDxfName[c->dxfName()].push_back(c);
    }
    delete it;
  }
  const std::vector<AcRxClass*>& candidates = mByDxfName[dxfName];
  if (candidates.size() <= 1) return candidates.empty() ? nullptr : candidates[0];
  // A reference in columns or rows (70, 71) is an array, whatever marker it carries (R12's has none).
  if (dxfName == u"INSERT") {
    for (size_t k = start + 1; k < end; ++k)
      if (long long count = 0; (mGroups[k].code == 70 || mGroups[k].code == 71) &&
                               rvdb::dxfIntegerText(mGroups[k].value, count) && count > 1)
        return AcDbMInsertBlock::desc();
  }
  AcRxClass* best = nullptr;
  for (size_t k = start + 1; k < end; ++k) {
    if (mGroups[k].code != AcDb::kDxfSubclass) continue;
    for (AcRxClass* c : candidates)
      if (mGroups[k].value == c->name()) best = c;
  }
  if (best) return best;
  // Without a telling marker: a vertex of the kind of the polyline it follows (of a polyface mesh a
  // face without the corner's flag 64), a polyline of the kind its flags say (8: a 3D polyline, 16: a
  // polygon mesh, 64: a polyface mesh), else the class that the others derive from (a block reference,
  // not a multiple insertion).
  long long flags = 0;
  for (size_t k = start + 1; k < end; ++k)
    if (mGroups[k].code == 70) rvdb::dxfIntegerText(mGroups[k].value, flags);
  if (dxfName == u"VERTEX") {
    AcDbObject* owner = mSequenceOwner.stub() ? mSequenceOwner.stub()->object : nullptr;
    if (AcDbPolyFaceMesh::cast(owner)) return (flags & 64) ? AcDbPolyFaceMeshVertex::desc() : AcDbFaceRecord::desc();
    if (AcDbPolygonMesh::cast(owner)) return AcDbPolygonMeshVertex::desc();
    return AcDb3dPolyline::cast(owner) ? AcDb3dPolylineVertex::desc() : AcDb2dVertex::desc();
  }
  if (dxfName == u"DIMENSION") {
    // R12's dimensions, by their type (the low three bits of 70).
    AcRxClass* const kinds[] = {AcDbRotatedDimension::desc(),      AcDbAlignedDimension::desc(),
                                AcDb2LineAngularDimension::desc(), AcDbDiametricDimension::desc(),
                                AcDbRadialDimension::desc(),       AcDb3PointAngularDimension::desc(),
                                AcDbOrdinateDimension::desc()};
    if ((flags & 7) < 7) return kinds[flags & 7];
  }
  if (dxfName == u"POLYLINE") {
    if (flags & 64) return AcDbPolyFaceMesh::desc();
    if (flags & 16) return AcDbPolygonMesh::desc();
    return (flags & 8) ? AcDb3dPolyline::desc() : AcDb2dPolyline::desc();
  }
  for (AcRxClass* c : candidates) {
    bool base = true;
    for (AcRxClass* other : candidates)
      if (other != c && !other->isDerivedFrom(c)) base = false;
    if (base) return c;
  }
  return candidates[0];
}

// Whether every value of the groups [from, to) is of its group code's form (a number where the code
// says one): what a reader refuses of such groups is their meaning, not damage of the file's text.
bool DxfReader::wellFormed(size_t from, size_t to) const {
  const std::u16string t = groupsText(from, to);
  AcDbDxfFiler all(t.c_str(), &mDb);
  resbuf rb;
  while (all.readResBuf(&rb) == Acad::eOk) {
    if (rb.restype == 0) break;
  }
  return all.filerStatus() == Acad::eOk || all.filerStatus() == Acad::eEndOfFile;
}

// Whether the file holds a block record of the handle.
bool DxfReader::isBlockRecordOfFile(const AcDbHandle& record) const {
  for (size_t i = 0; i + 1 < mGroups.size(); ++i) {
    if (!isGroup(i, 0, u"BLOCK_RECORD")) continue;
    for (size_t k = i + 1; k < mGroups.size() && mGroups[k].code != 0; ++k) {
      if (mGroups[k].code != AcDb::kDxfHandle) continue;
      if (rvdb::dxfValueFits(AcDb::kDxfHandle, mGroups[k].value) && AcDbHandle(mGroups[k].value.c_str()) == record)
        return true;
      break;
    }
  }
  return false;
}

// The handle of the block record whose layout (340) is `layout`, as the file gives it (for a record the
// drawing does not hold by it, the one the drawing gave the record of its name); empty for none.
std::u16string DxfReader::blockRecordOfLayout(const AcDbHandle& layout) const {
  for (size_t i = 0; i < mGroups.size(); ++i) {
    if (!isGroup(i, 0, u"BLOCK_RECORD")) continue;
    std::u16string own, name;
    bool names = false;
    for (size_t k = i + 1; k < mGroups.size() && mGroups[k].code != 0; ++k) {
      if (mGroups[k].code == AcDb::kDxfHandle) own = mGroups[k].value;
      if (mGroups[k].code == AcDb::kDxfSymbolTableName) name = rvdb::dxfCaretDecoded(mGroups[k].value);
      if (mGroups[k].code == 340 && rvdb::dxfValueFits(340, mGroups[k].value) &&
          AcDbHandle(mGroups[k].value.c_str()) == layout)
        names = true;
    }
    if (!names) continue;
    // A record of the drawing by its handle, else by its name (a record the file gives no handle, or one
    // whose start was damaged, has one the drawing gave it).
    if (!own.empty() && rvdb::dxfValueFits(AcDb::kDxfHandle, own)) {
      const AcDbStub* held = mImpl.stubFor(AcDbHandle(own.c_str()), false);
      if (held && AcDbBlockTableRecord::cast(held->object)) return own;
    }
    if (name.empty()) continue;
    const AcDbObjectId record = mImpl.recordNamed(AcDbDatabaseImpl::kBlockTable, name.c_str());
    if (!record.isNull()) return handleText(record.handle());
  }
  return u"";
}

Acad::ErrorStatus DxfReader::readObject(size_t start, size_t end, bool entity, AcDbObject*& made) {
  made = nullptr;
  bool hasHandle = false;
  AcDbHandle handle = objectHandle(start, end, hasHandle);
  if (hasHandle && handle.isNull()) return fail(Acad::eInvalidDxfCode, start + 1, u"an invalid handle");
  if (const size_t second = secondHandle(start, end))
    return fail(Acad::eInvalidDxfCode, second,
                mGroups[start].value + u" " + handleText(handle) + u": a second handle (" + mGroups[second].value +
                    u"), as two objects run together have");
  if (!hasHandle) handle = newHandle();
  if (AcDbStub* s = mImpl.stubFor(handle, false); s && s->object)
    return fail(Acad::eDwgNotRecoverable, start, u"handle " + handleText(handle) + u" is used twice");

  // The object's groups, and its extended data (from the first 1001 on), each in a filer of its own.
  size_t xdata = start + 1;
  while (xdata < end && mGroups[xdata].code != AcDb::kDxfRegAppName) ++xdata;
  auto text = [&](size_t from, size_t to) { return groupsText(from, to); };
  const std::u16string groups = text(start + 1, xdata);
  auto filer = std::make_unique<AcDbDxfFiler>(groups.c_str(), &mDb);
  auto lineAt = [&](size_t position) { return start + 1 + (position > 0 ? position - 1 : 0); };

  AcRxClass* cls = classFor(start, end);
  // A kind's name a character or two off that of the class its subclass markers name (and no class
  // of the file's): that name damaged, read as it.
  if (!cls && !mClasses.count(mGroups[start].value) &&
      hostClassOfDxfName(mGroups[start].value) == mGroups[start].value) {
    for (size_t k = start + 1; k < xdata; ++k) {
      if (mGroups[k].code != AcDb::kDxfSubclass) continue;
      const std::u16string kind = dxfNameOfHostClass(mGroups[k].value);
      if (kind.empty() || kind == mGroups[start].value || !dxfNameNear(mGroups[start].value, kind)) continue;
      mImpl.openReport.findings.push_back(u"line " + rv::fromUtf8(std::to_string(mGroups[start].line + 1)) +
                                          u": the kind " + mGroups[start].value + u" is not known; read as " + kind +
                                          u", whose class's subclass marker it holds");
      mGroups[start].value = kind;
      cls = classFor(start, end);
      break;
    }
  }
  AcRxObject* object = cls ? cls->create() : nullptr;
  AcDbObject* obj = AcDbObject::cast(object);
  if (object && !obj) delete object;
  const std::u16string dxfName = mGroups[start].value;
  auto fileClass = mClasses.find(dxfName);
  const bool isEntity = obj                           ? AcDbEntity::cast(obj) != nullptr
                        : fileClass != mClasses.end() ? fileClass->second.entity
                                                      : entity;
  auto makeProxy = [&]() -> AcDbObject* {
    AcDbProxyClassInfo info;
    info.dxfName = dxfName;
    info.name = fileClass != mClasses.end() ? fileClass->second.name
                : cls                       ? std::u16string(cls->name())
                                            : hostClassOfDxfName(dxfName);
    info.appName = fileClass != mClasses.end() ? fileClass->second.appName : u"";
    info.proxyFlags = fileClass != mClasses.end() ? fileClass->second.proxyFlags : 0;
    if (isEntity) info.ancestors.push_back(u"AcDbEntity");
    info.ancestors.push_back(u"AcDbObject");
    return rvdbNewProxy(info, isEntity);
  };
  bool proxy = obj == nullptr;
  if (proxy) obj = makeProxy();
  mImpl.add(obj, handle);
  AcDbObjectImpl* om = AcDbObjectImpl::of(obj);
  om->writer = true;
  Acad::ErrorStatus es = obj->dxfInFields(filer.get());
  // The object made again as a proxy of its class, its base read again.
  auto readAsProxy = [&]() {
    mImpl.stubFor(handle, false)->object = nullptr;
    delete obj;
    obj = makeProxy();
    proxy = true;
    mImpl.add(obj, handle);
    om = AcDbObjectImpl::of(obj);
    om->writer = true;
    filer = std::make_unique<AcDbDxfFiler>(groups.c_str(), &mDb);
    return obj->dxfInFields(filer.get());
  };
  // Why the object is a proxy, for the open report.
  RvDbProxyReason proxyReason = RvDbProxyReason::kUnknownClass;
  Acad::ErrorStatus refused = Acad::eOk;
  bool reported = false;  // by a finding of its own, which the proxies' count then leaves out
  // A newer version than the loaded class knows, what its reader does not read (an outside file's
  // form of it) or a class whose subclass markers are not where they belong: kept as it stands.
  if ((es == Acad::eMakeMeProxy || es == Acad::eNotImplementedYet || es == Acad::eBadDxfSequence) && !proxy) {
    proxyReason = es == Acad::eMakeMeProxy         ? RvDbProxyReason::kNewerVersion
                  : es == Acad::eNotImplementedYet ? RvDbProxyReason::kUnsupported
                                                   : RvDbProxyReason::kUnreadable;
    refused = es;
    es = readAsProxy();
  } else if (es != Acad::eOk && !proxy && isEntity && wellFormed(start + 1, xdata)) {
    // An entity whose values are all of their groups' forms but that its reader refuses (a form of
    // it this host does not read, a value out of its range): one entity does not refuse the drawing.
    // It is kept as a proxy, which writes its groups back as they stood, and reported with why.
    proxyReason = RvDbProxyReason::kUnreadable;
    refused = es;
    mImpl.openReport.findings.push_back(place(mGroups[lineAt(filer->position())].line) + u": " + dxfName + u" " +
                                        handleText(handle) + u": " + reason(*filer, es) + u"; kept as a proxy");
    reported = true;
    es = readAsProxy();
  }
  if (es != Acad::eOk) {
    om->writer = false;
    const std::u16string why = reason(*filer, es);
    return fail(es == Acad::eBadDxfSequence ? es : Acad::eInvalidDxfCode, lineAt(filer->position()),
                dxfName + u" " + handleText(handle) + u": " + why);
  }

  // The fields of a class without groups of its own (a proxy's: of its original class).
  const size_t at = start + 1 + filer->position();
  const std::u16string className = proxy ? rvdbProxyClassInfo(obj)->name : std::u16string(obj->isA()->name());
  const bool dwgFields = isGroup(at, AcDb::kDxfSubclass, className.c_str()) &&
                         isGroup(at + 1, AcDb::kDxfControlString, rvdb::kDwgFieldsGroup);
  if (!proxy && !dwgFields && !hasOwnDxfGroups(obj->isA())) {
    // A class loaded here that reads no DXF groups of its own: kept as it stands, as a proxy, rather
    // than read empty. An outside file's form of a host class (a region's solid) is no damage; a
    // module's object without its fields' marker is.
    proxyReason = isHostClassName(className) ? RvDbProxyReason::kUnsupported : RvDbProxyReason::kUnreadable;
    refused = Acad::eBadDxfSequence;
    es = readAsProxy();
    if (es != Acad::eOk) {
      om->writer = false;
      return fail(Acad::eInvalidDxfCode, lineAt(filer->position()),
                  dxfName + u" " + handleText(handle) + u": " + acadErrorStatusText(es));
    }
  }
  if (dwgFields) {
    resbuf rb;
    filer->readResBuf(&rb);
    filer->readResBuf(&rb);
    AcDbBinaryDwgFiler items(AcDb::kFileFiler, &mDb);
    es = rvdb::dxfInTaggedItems(filer.get(), items);
    if (es != Acad::eOk) {
      om->writer = false;
      return fail(Acad::eInvalidDxfCode, lineAt(filer->position()),
                  dxfName + u" " + handleText(handle) + u": " + reason(*filer, es));
    }
    const std::vector<Adesk::UInt8> rest(items.data(), items.data() + items.size());
    if (proxy) {
      if (auto* p = AcDbProxyObject::cast(obj)) p->setData(rest);
      if (auto* p = AcDbProxyEntity::cast(obj)) p->setData(rest);
    } else {
      AcDbBinaryDwgFiler all(AcDb::kFileFiler, &mDb);
      es = isEntity ? static_cast<AcDbEntity*>(obj)->AcDbEntity::dwgOutFields(&all)
                    : obj->AcDbObject::dwgOutFields(&all);
      all.appendRaw(rest.data(), rest.size());
      all.rewind();
      if (es == Acad::eOk) es = obj->dwgInFields(&all);
      if (es == Acad::eOk && !all.atEnd()) es = Acad::eInvalidInput;
      if (es != Acad::eOk) {
        om->writer = false;
        return fail(
            es == Acad::eMakeMeProxy ? es : Acad::eInvalidDxfCode, start + 1 + filer->position() - 1,
            dxfName + u" " + handleText(handle) + u": its fields are refused (" + acadErrorStatusText(es) + u")");
      }
    }
  } else if (proxy) {
    // A class with groups of its own that is not loaded: its groups after the host base as they stand.
    const size_t from = start + 1 + filer->position();
    std::u16string raw;
    // What is written back as it stands must be of its groups' forms for other readers to take it: a
    // value that is no number where the code says one is written as 0, a point's x without its y is
    // left out, which the report says.
    size_t unfit = 0, unfitCount = 0;
    bool unfitLeftOut = false, unfitBinary = false;
    // A layout's block record (330 after its marker), which readers take it by: one damaged is that of
    // the block record that names the layout its own.
    const bool layout = dxfName == u"LAYOUT";
    bool inLayout = false, layoutRecord = false;
    // An object of R12's form (no subclass marker at all) has its base's groups among its own: the base
    // writes those, and its own follow its class's marker, as the later versions have them.
    bool markerless = isHostClassName(className);
    for (size_t k = start + 1; k < xdata && markerless; ++k) markerless = mGroups[k].code != AcDb::kDxfSubclass;
    if (markerless) raw = u"100\n" + className + u"\n";
    bool inAppGroup = false;
    for (size_t k = from; k < xdata; ++k) {
      const int code = mGroups[k].code;
      if (markerless) {
        // A 102 group opens and closes an application's groups, which the base holds.
        if (code == 102) inAppGroup = !inAppGroup && mGroups[k].value != u"}";
        if (code == 102 || inAppGroup || isBaseCode(code, isEntity)) continue;
      }
      if (code == AcDb::kDxfSubclass) inLayout = mGroups[k].value == u"AcDbLayout";
      if (layout && inLayout && code == 330) {
        std::u16string record = mGroups[k].value;
        const bool isHandle = rvdb::dxfValueFits(code, record) && !AcDbHandle(record.c_str()).isNull();
        // Readers find the layout's block by it: one the file has no block record of, or another than
        // the one that names this layout its own, is damaged.
        const std::u16string own = blockRecordOfLayout(handle);
        const bool isRecord = isHandle && (!mBlockRecordsRead || isBlockRecordOfFile(AcDbHandle(record.c_str())));
        const bool another = isRecord && !own.empty() && AcDbHandle(own.c_str()) != AcDbHandle(record.c_str());
        if (!isRecord || another) {
          record = own;
          mImpl.openReport.findings.push_back(
              u"line " + rv::fromUtf8(std::to_string(mGroups[k].line)) + u": LAYOUT " + handleText(handle) +
              u": the block record \"" + mGroups[k].value + u"\" is " +
              (!isHandle   ? u"no handle"
               : !isRecord ? u"no block record of the file"
                           : u"another layout's") +
              u"; " + (record.empty() ? u"left out" : u"taken as " + record + u", whose layout it is"));
        }
        if (!record.empty() && !layoutRecord) raw += u"330\n" + record + u"\n";
        layoutRecord = true;
        continue;
      }
      const bool pointStart = AcDbResbuf::kindOfCode(code) == AcDbResbuf::ValueKind::kPoint && code < 1000;
      // A point's y or z stands after its x or y.
      const bool later = (code >= 20 && code <= 37) || (code >= 120 && code <= 139) || (code >= 220 && code <= 239);
      const bool leftOut = (pointStart && (k + 1 >= xdata || mGroups[k + 1].code != code + 10)) ||
                           (later && (k == from || mGroups[k - 1].code != code - 10));
      const bool fits = !leftOut && rvdb::dxfValueFits(code, mGroups[k].value);
      // Binary data has no value to stand for what is none of its form (an odd count of digits is none).
      const bool binary = AcDbResbuf::kindOfCode(code) == AcDbResbuf::ValueKind::kBinary;
      if (!fits && unfitCount++ == 0) {
        unfit = k;
        unfitLeftOut = leftOut;
        unfitBinary = binary;
      }
      if (leftOut || (!fits && binary)) continue;
      // A subclass marker a character or two off its class's name is that name damaged.
      const bool marker = code == AcDb::kDxfSubclass && isHostClassName(className) && mGroups[k].value != className &&
                          dxfNameNear(mGroups[k].value, className);
      if (marker)
        mImpl.openReport.findings.push_back(u"line " + rv::fromUtf8(std::to_string(mGroups[k].line)) + u": " + dxfName +
                                            u" " + handleText(handle) + u": the subclass marker " + mGroups[k].value +
                                            u" is taken as " + className);
      char buf[16];
      std::snprintf(buf, sizeof buf, "%3d", mGroups[k].code);
      raw += rv::fromUtf8(buf);
      raw += u'\n';
      raw += marker ? className : fits ? mGroups[k].value : std::u16string(u"0");
      raw += u'\n';
    }
    // Readers take a visual style's own data from after its flag 291.
    if (dxfName == u"VISUALSTYLE" && !raw.empty() && raw.find(u"\n291\n") == std::u16string::npos &&
        raw.rfind(u"291\n", 0) != 0) {
      mImpl.openReport.findings.push_back(u"line " + rv::fromUtf8(std::to_string(mGroups[start].line)) +
                                          u": VISUALSTYLE " + handleText(handle) +
                                          u" holds no flag 291, which its data follows; given 0");
      raw += u"291\n0\n";
    }
    if (layout && !layoutRecord) {
      const std::u16string record = blockRecordOfLayout(handle);
      mImpl.openReport.findings.push_back(
          u"line " + rv::fromUtf8(std::to_string(mGroups[start].line)) + u": LAYOUT " + handleText(handle) +
          u" names no block record; " +
          (record.empty() ? u"none names it its layout either" : u"given " + record + u", whose layout it is"));
      if (!record.empty()) raw += u"330\n" + record + u"\n";
    }
    if (auto* p = AcDbProxyObject::cast(obj)) p->setDxfGroups(raw);
    if (auto* p = AcDbProxyEntity::cast(obj)) p->setDxfGroups(raw);
    // Modeler data as text (SAT, in 1 and 3) is kept as read. The DXF files written, of a version whose
    // readers look for its binary form, hold it turned into that form; the text gives no value's type,
    // so that is done only where each record's kind has a known layout, and the text is written as it
    // stands otherwise, which is said here.
    if (rvdb::acisHoldingKind(dxfName) && rvdb::acisHasText(raw)) {
      std::vector<std::uint8_t> binary;
      std::u16string why;
      if (!rvdb::acisBinaryOfText(raw, binary, why))
        mImpl.openReport.notes.push_back(u"ACIS data kept as text: " + dxfName + u" " + handleText(handle) + u": " +
                                         why +
                                         u"; the DXF files written hold it so, where their version's readers look "
                                         u"for binary data");
    }
    if (unfitCount > 0) {
      const Group& g = mGroups[unfit];
      std::u16string finding = u"line " + rv::fromUtf8(std::to_string(g.line)) + u": " + dxfName + u" " +
                               handleText(handle) + u": the group " + rv::fromUtf8(std::to_string(g.code)) +
                               (unfitLeftOut ? u" is a point's coordinate without the others; left out"
                                             : u" holds \"" + g.value + u"\", which is no value of its form; " +
                                                   (unfitBinary ? u"left out" : u"written as 0"));
      if (unfitCount > 1) finding += u" (and " + rv::fromUtf8(std::to_string(unfitCount - 1)) + u" more groups)";
      mImpl.openReport.findings.push_back(finding);
    }
  }

  if (xdata < end) {
    const std::u16string xtext = text(xdata, end);
    AcDbDxfFiler xin(xtext.c_str(), &mDb);
    resbuf* chain = nullptr;
    if (rvdb::dxfInXData(&xin, chain) != Acad::eOk) {
      om->writer = false;
      return fail(Acad::eInvalidDxfCode, xdata + (xin.position() > 0 ? xin.position() - 1 : 0),
                  dxfName + u" " + handleText(handle) + u": " + reason(xin, Acad::eInvalidDxfCode));
    }
    acutRelRb(om->xdata);
    om->xdata = chain;
  }
  om->writer = false;
  om->modified = false;
  made = obj;
  if (proxy) {
    const std::u16string& name = rvdbProxyClassInfo(obj)->name;
    // An object (no entity: nothing of the picture) of DXF's own that the host has no use for.
    const bool dxfOwn = !isEntity && isHostClassName(name) &&
                        (proxyReason == RvDbProxyReason::kUnknownClass || proxyReason == RvDbProxyReason::kUnsupported);
    if (!dxfOwn && !reported) mImpl.openReport.addProxy(name, proxyReason, refused);
    else if (auto it = std::find_if(mImpl.openReport.keptAsRead.begin(), mImpl.openReport.keptAsRead.end(),
                                    [&](const RvDbOpenReport::Proxies& p) { return p.className == name; });
             it != mImpl.openReport.keptAsRead.end())
      ++it->count;
    else mImpl.openReport.keptAsRead.push_back({name, proxyReason, Acad::eOk, 1});
  }
  if (AcDbTable::cast(obj) || AcDbDimension::cast(obj)) noteGraphicsBlock(start, end, obj);
  return Acad::eOk;
}

Acad::ErrorStatus DxfReader::readTables(size_t& i) {
  std::map<AcDbDatabaseImpl::Root, size_t> tableLines;  // where each table read starts
  while (isGroup(i, 0, u"TABLE")) {
    const size_t start = i, end = objectEnd(i);
    if (end <= i + 1 || mGroups[i + 1].code != 2) return fail(Acad::eBadDxfSequence, i, u"a table without its name");
    const std::u16string name = mGroups[i + 1].value;
    const TableKind* kind = nullptr;
    for (const TableKind& k : kTableKinds)
      if (name == k.name) kind = &k;
    AcDbSymbolTable* table = nullptr;
    if (!kind) {
      // A table this host does not know is passed over with its records and reported; a damaged name
      // of one it reads refuses the file (its layers, line types or blocks would be lost).
      for (const TableKind& k : kTableKinds)
        if (dxfNameNear(name, k.name))
          return fail(Acad::eBadDxfSequence, i + 1,
                      u"the table " + name + u" is not known (a damaged " + k.name + u"?)");
      mImpl.openReport.findings.push_back(place(mGroups[i + 1].line) + u": the table " + name +
                                          u" is not known; passed over with its records");
    }
    if (kind) {
      if (!mImpl.roots[kind->root].isNull())
        return fail(Acad::eDwgNotRecoverable, i, u"the table " + name + u" is there twice");
      if (kind->root == AcDbDatabaseImpl::kBlockTable) mBlockRecordsRead = true;
      bool hasHandle = false;
      AcDbHandle handle = objectHandle(i, end, hasHandle);
      if (!hasHandle) handle = newHandle();
      if (handle.isNull() || (mImpl.stubFor(handle, false) && mImpl.stubFor(handle, false)->object))
        return fail(Acad::eDwgNotRecoverable, i, u"the table " + name + u" has no handle of its own");
      table = AcDbSymbolTable::cast(tableClass(kind->root)->create());
      mImpl.roots[kind->root] = mImpl.add(table, handle);
      // The number of records (70) is what the writer counted, past a short's range in a file of 100 000
      // blocks: the table's records are those that follow it, whatever it says.
      const std::u16string groups = groupsText(i + 2, end, [](const Group& g) {
        long long count = 0;
        return g.code == AcDb::kDxfInt16 && rvdb::dxfIntegerText(g.value, count);
      });
      AcDbDxfFiler in(groups.c_str(), &mDb);
      AcDbObjectImpl::of(table)->writer = true;
      const Acad::ErrorStatus es = table->dxfInFields(&in);
      AcDbObjectImpl::of(table)->writer = false;
      if (es != Acad::eOk)
        return fail(es, i + 2 + in.position(), u"the table " + name + u": " + acadErrorStatusText(es));
    }
    // The records follow the table head up to ENDTAB; a table this host does not know is passed over.
    std::vector<AcDbObjectId> records;
    for (i = end; i < mGroups.size() && !isGroup(i, 0, u"ENDTAB") && !isGroup(i, 0, u"ENDSEC"); i = objectEnd(i)) {
      if (!table) continue;
      AcDbObject* record = nullptr;
      const Acad::ErrorStatus es = readObject(i, objectEnd(i), false, record);
      if (es != Acad::eOk) return es;
      if (!record->isKindOf(recordClass(kind->root)))
        return fail(Acad::eBadDxfSequence, i, mGroups[i].value + u" in the table " + name);
      if (record->ownerId().isNull()) AcDbObjectImpl::of(record)->owner = table->objectId();
      records.push_back(record->objectId());
      if (kind->root == AcDbDatabaseImpl::kLayerTable) noteLayerLinetype(i, objectEnd(i), record->objectId());
    }
    if (!isGroup(i, 0, u"ENDTAB")) return fail(Acad::eBadDxfSequence, i, u"ENDTAB is expected");
    ++i;
    if (table) RvDbDxfAccess::setRecords(table, std::move(records));
    if (table) tableLines[kind->root] = mGroups[start].line;
  }
  mImpl.findFixedRecords();
  // A table of the file without a record every drawing has (a damaged name, as a rule): the record is
  // made as in a new drawing, which the report says.
  const struct {
    AcDbDatabaseImpl::Root root;
    const ACHAR* name;
    const AcDbObjectId& found;
  } fixed[] = {
      {AcDbDatabaseImpl::kBlockTable, ACDB_MODEL_SPACE, mImpl.modelSpace},
      {AcDbDatabaseImpl::kBlockTable, ACDB_PAPER_SPACE, mImpl.paperSpace},
      {AcDbDatabaseImpl::kLinetypeTable, u"ByLayer", mImpl.byLayer},
      {AcDbDatabaseImpl::kLinetypeTable, u"ByBlock", mImpl.byBlock},
      {AcDbDatabaseImpl::kLinetypeTable, u"Continuous", mImpl.continuous},
      {AcDbDatabaseImpl::kLayerTable, u"0", mImpl.layerZero},
  };
  for (const auto& f : fixed) {
    auto line = tableLines.find(f.root);
    if (line == tableLines.end() || !f.found.isNull()) continue;
    std::u16string table;
    for (const TableKind& k : kTableKinds)
      if (k.root == f.root) table = k.name;
    mImpl.openReport.findings.push_back(place(line->second) + u": the table " + table + u" holds no record " + f.name +
                                        u"; made as in a new drawing");
  }
  return Acad::eOk;
}

// Model or paper space by R12's names for them ("$MODEL_SPACE", "$PAPER_SPACE") or the later ones, in any
// case, or a name of theirs a character or two off (`damaged`, a byte of the file changed): a space read
// as an ordinary block would leave its entities out of the drawing. Null for any other name.
AcDbObjectId DxfReader::spaceOfR12Name(const std::u16string& name, bool& damaged) const {
  damaged = false;
  for (const auto& [named, space] :
       {std::pair{u"MODEL_SPACE", &mImpl.modelSpace}, {u"PAPER_SPACE", &mImpl.paperSpace}}) {
    const std::u16string r12 = std::u16string(u"$") + named, later = std::u16string(u"*") + named;
    if (acdbCompareNames(name.c_str(), r12.c_str()) == 0 || acdbCompareNames(name.c_str(), later.c_str()) == 0)
      return *space;
    if (!dxfNameNear(name, r12) && !dxfNameNear(name, later)) continue;
    damaged = true;
    return *space;
  }
  return AcDbObjectId::kNull;
}

// The record of a block of a file without block records: model and paper space by their names
// (spaceOfR12Name), any other block's made on its first start (null for a name no block can have).
AcDbBlockTableRecord* DxfReader::blockOfR12(const std::u16string& name) {
  bool damaged = false;
  if (const AcDbObjectId space = spaceOfR12Name(name, damaged); !space.isNull())
    return objectOf<AcDbBlockTableRecord>(space);
  if (auto* found = objectOf<AcDbBlockTableRecord>(mImpl.recordNamed(AcDbDatabaseImpl::kBlockTable, name.c_str())))
    return found;
  auto* table = objectOf<AcDbBlockTable>(mImpl.roots[AcDbDatabaseImpl::kBlockTable]);
  auto block = std::make_unique<AcDbBlockTableRecord>();
  if (!table || block->setName(name.c_str()) != Acad::eOk) return nullptr;
  AcDbObjectImpl::of(block.get())->owner = table->objectId();
  AcDbBlockTableRecord* made = block.get();
  RvDbDxfAccess::appendRecord(table, mImpl.add(block.release(), newHandle()));
  return made;
}

Acad::ErrorStatus DxfReader::readBlocks(size_t& i) {
  completeBeforeEntities();
  // A file without block records names its blocks by their starts alone, and a block may insert one that
  // comes after it: each block's record is made before any block's entities are read.
  for (size_t k = i; !mBlockRecordsRead && k < mGroups.size() && !isGroup(k, 0, u"ENDSEC"); k = objectEnd(k)) {
    if (!isGroup(k, 0, u"BLOCK")) continue;
    const size_t end = objectEnd(k);
    for (size_t g = k + 1; g < end; ++g) {
      if (mGroups[g].code != AcDb::kDxfSymbolTableName) continue;
      blockOfR12(rvdb::dxfCaretDecoded(mGroups[g].value));
      break;
    }
  }
  std::set<const AcDbStub*> started;  // the blocks whose definitions were read
  while (isGroup(i, 0, u"BLOCK")) {
    size_t end = objectEnd(i);
    std::u16string name, comments, path;
    long long flags = 0;
    AcGePoint3d origin;
    AcDbObjectId owner;
    bool hasHandle = false;
    const AcDbHandle begin = objectHandle(i, end, hasHandle);
    for (size_t k = i + 1; k < end; ++k) {
      const Group& g = mGroups[k];
      if (g.code == 2) name = rvdb::dxfCaretDecoded(g.value);
      if (g.code == 4) comments = rvdb::dxfCaretDecoded(g.value);
      if (g.code == 1) path = rvdb::dxfCaretDecoded(g.value);
      if (g.code == 330) owner = rvdbIdForHandle(&mDb, AcDbHandle(g.value.c_str()), false);
      // The flags say what the block is (an external reference, above all): flags that are no number
      // refuse the file rather than make the block another.
      if (g.code == AcDb::kDxfInt16 && !rvdb::dxfValueFits(g.code, g.value))
        return fail(Acad::eInvalidDxfCode, k,
                    u"BLOCK " + name + u": the flags (70) \"" + g.value + u"\" are no number");
      if (g.code == AcDb::kDxfInt16) rvdb::dxfIntegerText(g.value, flags);
    }
    if (!pointOf(i, end, 10, origin)) return fail(Acad::eInvalidDxfCode, i, u"BLOCK: an invalid base point");
    // The block's record: the owner the block names, else the record of its name; a file without the
    // table of block records (R12's form) has its blocks by their starts alone.
    auto* block = objectOf<AcDbBlockTableRecord>(owner);
    if (!block && !mBlockRecordsRead) {
      bool damaged = false;
      const AcDbObjectId space = spaceOfR12Name(name, damaged);
      if (damaged)
        mImpl.openReport.findings.push_back(place(mGroups[i].line) + u": the block " + name + u" is taken as " +
                                            (space == mImpl.modelSpace ? u"model" : u"paper") +
                                            u" space, whose name it is a character or two off");
      block = blockOfR12(name);
    }
    if (!block) block = objectOf<AcDbBlockTableRecord>(mImpl.recordNamed(AcDbDatabaseImpl::kBlockTable, name.c_str()));
    if (!block) return fail(Acad::eDwgNotRecoverable, i, u"the block " + name + u" has no record");
    // A second definition of a block (its name or its record given again) would run its entities into
    // the first's.
    if (!started.insert(block->objectId().stub()).second)
      return fail(Acad::eDwgNotRecoverable, i, u"the block " + name + u" is defined a second time");
    RvDbDxfAccess::setBlockStart(block, origin, comments, Adesk::Int16(flags), path);
    AcDbDatabaseImpl::DxfMarkers& markers = mImpl.dxfMarkers[block->objectId().handle().value()];
    if (hasHandle) markers.begin = begin;
    if (hasHandle) mMarkerLines[begin.value()] = handleLine(i, end);
    i = end;
    Acad::ErrorStatus es = readEntities(i, block->objectId());
    if (es != Acad::eOk) return es;
    if (!isGroup(i, 0, u"ENDBLK")) return fail(Acad::eBadDxfSequence, i, u"ENDBLK is expected");
    end = objectEnd(i);
    const AcDbHandle endHandle = objectHandle(i, end, hasHandle);
    if (hasHandle) markers.end = endHandle;
    if (hasHandle) mMarkerLines[endHandle.value()] = handleLine(i, end);
    i = end;
  }
  return Acad::eOk;
}

// Entities up to the end of the section or of the block; each goes to the block that owns it (the
// block being read, else model space, or paper space for an entity marked so). The vertices after a
// polyline and the attributes after a reference that says they follow (66) are that entity's, up to
// SEQEND, by their place: writers name the layout as their owner (330), or no owner at all.
Acad::ErrorStatus DxfReader::readEntities(size_t& i, AcDbObjectId block) {
  completeBeforeEntities();
  mSequenceOwner = AcDbObjectId::kNull;
  MendedOwners owners;
  while (i < mGroups.size() && mGroups[i].code == 0 && !isGroup(i, 0, u"ENDSEC") && !isGroup(i, 0, u"ENDBLK")) {
    const size_t end = objectEnd(i);
    if (isGroup(i, 0, u"SEQEND")) {
      // Its handle is kept by the entity whose run it ends.
      bool hasHandle = false;
      const AcDbHandle handle = objectHandle(i, end, hasHandle);
      AcDbObjectId owner = mSequenceOwner;
      for (size_t k = i + 1; k < end && owner.isNull(); ++k)
        if (mGroups[k].code == 330) owner = rvdbIdForHandle(&mDb, AcDbHandle(mGroups[k].value.c_str()), false);
      if (hasHandle && !owner.isNull()) {
        mImpl.dxfMarkers[owner.handle().value()].end = handle;
        mMarkerLines[handle.value()] = handleLine(i, end);
      }
      mSequenceOwner = AcDbObjectId::kNull;
      i = end;
      continue;
    }
    // A sequence that another kind of entity breaks ends there (its file lacks the SEQEND).
    if (!mSequenceOwner.isNull() && !isGroup(i, 0, mSequenceMember.c_str())) mSequenceOwner = AcDbObjectId::kNull;
    markPolylineByFlags(i, end);
    placeCommonGroups(i, end);
    makeLayerNamed(i, end);
    AcDbObject* obj = nullptr;
    Acad::ErrorStatus es = readObject(i, end, true, obj);
    if (es != Acad::eOk) return es;
    auto* entity = AcDbEntity::cast(obj);
    if (!entity) return fail(Acad::eBadDxfSequence, i, mGroups[i].value + u" is no entity");
    AcDbObjectImpl* om = AcDbObjectImpl::of(entity);
    if (!mSequenceOwner.isNull()) om->owner = mSequenceOwner;
    const AcDbObjectId owner = om->owner;
    AcDbObject* ownerObject = owner.stub() ? owner.stub()->object : nullptr;
    // A vertex or an attribute belongs to the entity it follows (or names, read before it); any other
    // entity of a block's definition to that block, and one of the ENTITIES section to model space or
    // paper space (the one it names, else by its 67), whatever else its owner (330) names: that is
    // mended and said.
    if (!ownerObject || AcDbBlockTableRecord::cast(ownerObject) || !RvDbDxfAccess::adopt(ownerObject, entity)) {
      AcDbObjectId space = block;
      if (space.isNull() && (owner == mImpl.modelSpace || owner == mImpl.paperSpace)) space = owner;
      if (space.isNull()) {
        bool paper = false;
        for (size_t k = i + 1; k < end; ++k)
          if (long long flag = 0; mGroups[k].code == 67 && rvdb::dxfIntegerText(mGroups[k].value, flag) && flag != 0)
            paper = true;
        space = paper ? mImpl.paperSpace : mImpl.modelSpace;
      }
      if (!owner.isNull() && owner != space) noteOwnerMended(i, owner, space, owners);
      om->owner = space;
      if (auto* record = objectOf<AcDbBlockTableRecord>(space))
        RvDbDxfAccess::entities(record).push_back(entity->objectId());
    }
    if (mSequenceOwner.isNull()) startSequence(i, end, entity);
    i = end;
  }
  for (const MendedOwners::Mended& m : owners.all) mImpl.openReport.findings.push_back(MendedOwners::finding(m));
  return Acad::eOk;
}

// Entities whose owner named `named` where they belong to `space`: one finding for them all, with the
// place and the handle of the first, which says what was named and what it was set to.
void DxfReader::noteOwnerMended(size_t start, const AcDbObjectId& named, const AcDbObjectId& space,
                                MendedOwners& owners) {
  const auto key = std::make_pair(named.handle().value(), space.handle().value());
  auto found = owners.index.find(key);
  if (found != owners.index.end()) {
    ++owners.all[found->second].count;
    return;
  }
  owners.index.emplace(key, owners.all.size());
  bool hasHandle = false;
  const AcDbHandle handle = objectHandle(start, objectEnd(start), hasHandle);
  // What the owner names: an object of the file (its kind), a block's start, or nothing the file holds.
  std::u16string what = u"which the drawing does not hold";
  if (AcDbObject* obj = named.stub() ? named.stub()->object : nullptr) {
    auto* record = AcDbSymbolTableRecord::cast(obj);
    what = record ? u"the record " + std::u16string(record->getName())
                  : u"an object " + std::u16string(obj->isA()->name());
  }
  for (const auto& [record, markers] : mImpl.dxfMarkers) {
    auto* rec = markers.begin == named.handle()
                    ? objectOf<AcDbSymbolTableRecord>(rvdbIdForHandle(&mDb, AcDbHandle(record), false))
                    : nullptr;
    if (rec) what = u"the BLOCK of " + std::u16string(rec->getName());
  }
  auto* into = objectOf<AcDbSymbolTableRecord>(space);
  owners.all.push_back({1, place(handleLine(start, objectEnd(start))), mGroups[start].value + u" " + handleText(handle),
                        u" the owner " + handleText(named.handle()) + u" (" + what + u")",
                        into ? into->getName() : u""});
}

std::u16string DxfReader::MendedOwners::finding(const Mended& m) {
  const bool more = m.count > 1;
  return m.place + u": " + m.first +
         (more ? u" and " + rv::fromUtf8(std::to_string(m.count - 1)) + u" more entities" : u"") +
         (more ? u" name" : u" names") + m.named + u", not the block record of " + m.space + u", where " +
         (more ? u"they stand" : u"it stands") + u"; owner set to " + m.space;
}

// A POLYLINE is what its flags (70) say, a VERTEX what its polyline and its own flags say, whatever
// polyline's or vertex's subclass marker it carries (writers give a polyface mesh a 3D polyline's): that
// marker is read as the one of its kind. (Files without markers are read by their flags alone.)
void DxfReader::markPolylineByFlags(size_t start, size_t end) {
  const std::u16string& kind = mGroups[start].value;
  if (kind != u"POLYLINE" && kind != u"VERTEX") return;
  long long flags = 0;
  for (size_t k = start + 1; k < end && mGroups[k].code != AcDb::kDxfRegAppName; ++k)
    if (mGroups[k].code == 70) rvdb::dxfIntegerText(mGroups[k].value, flags);
  static const std::u16string kPolylines[] = {u"AcDb2dPolyline", u"AcDb3dPolyline", u"AcDbPolyFaceMesh",
                                              u"AcDbPolygonMesh"};
  static const std::u16string kVertices[] = {u"AcDb2dVertex", u"AcDb3dPolylineVertex", u"AcDbPolyFaceMeshVertex",
                                             u"AcDbFaceRecord", u"AcDbPolygonMeshVertex"};
  std::u16string marker;
  if (kind == u"POLYLINE") {
    marker = (flags & 64) ? kPolylines[2] : (flags & 16) ? kPolylines[3] : (flags & 8) ? kPolylines[1] : kPolylines[0];
  } else {
    AcDbObject* owner = mSequenceOwner.stub() ? mSequenceOwner.stub()->object : nullptr;
    if (!owner) return;
    marker = AcDbPolyFaceMesh::cast(owner)  ? ((flags & 64) ? kVertices[2] : kVertices[3])
             : AcDbPolygonMesh::cast(owner) ? kVertices[4]
             : AcDb3dPolyline::cast(owner)  ? kVertices[1]
                                            : kVertices[0];
  }
  for (size_t k = start + 1; k < end && mGroups[k].code != AcDb::kDxfRegAppName; ++k) {
    if (mGroups[k].code != AcDb::kDxfSubclass) continue;
    const bool polyline =
        std::find(std::begin(kPolylines), std::end(kPolylines), mGroups[k].value) != std::end(kPolylines);
    const bool vertex = std::find(std::begin(kVertices), std::end(kVertices), mGroups[k].value) != std::end(kVertices);
    if (kind == u"POLYLINE" ? polyline : vertex) mGroups[k].value = marker;
  }
}

// The groups every entity has that DXF lets stand before its AcDbEntity marker or after its class's own
// (as other writers put them): layer, line type, colour, line type scale, visibility, line weight and
// true colour. (The space, 67, is read wherever it stands.)
bool commonEntityCode(int code) {
  return code == AcDb::kDxfLayerName || code == AcDb::kDxfLinetypeName || code == AcDb::kDxfColor || code == 48 ||
         code == AcDb::kDxfVisibility || code == AcDb::kDxfLineWeight || code == 420;
}

// The kinds of R12, whose groups readers take together whatever subclass they stand in: of a common
// group given twice, the last is the entity's.
bool kindOfR12Groups(const std::u16string& kind) {
  static const std::set<std::u16string> kinds = {u"LINE",      u"POINT",   u"CIRCLE", u"ARC",    u"TEXT",     u"SHAPE",
                                                 u"SOLID",     u"TRACE",   u"3DFACE", u"INSERT", u"POLYLINE", u"VERTEX",
                                                 u"DIMENSION", u"ELLIPSE", u"RAY",    u"XLINE"};
  return kinds.count(kind) != 0;
}

// An entity of a class read here whose common groups stand before its AcDbEntity marker (among the
// object's base groups) or after its class's marker: they are moved to the end of the AcDbEntity groups,
// where its reader takes them. Of a later kind, a code the AcDbEntity groups give already is theirs (as
// other readers take it); of R12's kinds, a thickness given before the class's marker is the class's. The groups of
// application groups (102), of an embedded object (101 on), of a multileader's context (300 to 301) and of a table's
// cells are the class's own and stay.
void DxfReader::placeCommonGroups(size_t start, size_t end) {
  size_t xdata = start + 1;
  while (xdata < end && mGroups[xdata].code != AcDb::kDxfRegAppName) ++xdata;
  size_t entity = start + 1;
  while (entity < xdata && mGroups[entity].code != AcDb::kDxfSubclass) ++entity;
  if (entity >= xdata || mGroups[entity].value != u"AcDbEntity") return;
  size_t own = entity + 1;
  while (own < xdata && mGroups[own].code != AcDb::kDxfSubclass) ++own;
  AcRxClass* cls = classFor(start, end);
  // DXF's own kinds only: a module's entity may give its own fields any code.
  if (!cls || !cls->isDerivedFrom(AcDbEntity::desc()) || cls->isDerivedFrom(AcDbProxyEntity::desc()) ||
      !isHostClassName(cls->name()))
    return;
  std::set<int> given;
  if (!kindOfR12Groups(mGroups[start].value))
    for (size_t k = entity + 1; k < own; ++k) given.insert(mGroups[k].code);
  const bool cells = mGroups[start].value == u"ACAD_TABLE", r12Kind = kindOfR12Groups(mGroups[start].value);
  // The groups moved before the class's marker, and (of R12's kinds) a thickness (39) given before it,
  // which is the class's, moved after it.
  std::vector<size_t> moved, thickness;
  bool inAppGroup = false, inContext = false;
  for (size_t k = start + 1; k < xdata; ++k) {
    const Group& g = mGroups[k];
    if (g.code == AcDb::kDxfControlString) inAppGroup = !g.value.empty() && g.value[0] == u'{';
    if (g.code == 39 && r12Kind && k < own && own < xdata && !inAppGroup) thickness.push_back(k);
    if (k >= entity && k < own) continue;
    if (g.code == 300 && g.value == u"CONTEXT_DATA{") inContext = true;
    if (g.code == 301 && g.value == u"}") inContext = false;
    if (g.code == AcDb::kDxfEmbeddedObjectStart || (cells && k > own)) break;
    if (inAppGroup || inContext || !commonEntityCode(g.code)) continue;
    if (!r12Kind && !given.insert(g.code).second) continue;
    moved.push_back(k);
  }
  if (moved.empty() && thickness.empty()) return;
  std::vector<bool> taken(xdata - start, false);
  for (size_t m : moved) taken[m - start] = true;
  for (size_t t : thickness) taken[t - start] = true;
  std::vector<Group> placed;
  placed.reserve(xdata - start - 1);
  for (size_t k = start + 1; k < xdata; ++k) {
    if (k == own)
      for (size_t m : moved) placed.push_back(mGroups[m]);
    if (!taken[k - start]) placed.push_back(mGroups[k]);
    if (k == own)
      for (size_t t : thickness) placed.push_back(mGroups[t]);
  }
  if (own == xdata)
    for (size_t m : moved) placed.push_back(mGroups[m]);
  std::move(placed.begin(), placed.end(), mGroups.begin() + std::ptrdiff_t(start + 1));
}

// The layer an entity names that the file's table does not define is made, with the defaults of a new
// layer, as readers of DXF do (writers leave layers out that only their entities name). The layer is the
// last one named before the entity's class's marker (the one its reader takes).
void DxfReader::makeLayerNamed(size_t start, size_t end) {
  auto* table = objectOf<AcDbLayerTable>(mImpl.roots[AcDbDatabaseImpl::kLayerTable]);
  if (!table) return;
  size_t named = end;
  for (size_t k = start + 1, markers = 0; k < end && markers < 2; ++k) {
    if (mGroups[k].code == AcDb::kDxfSubclass) ++markers;
    if (mGroups[k].code == AcDb::kDxfLayerName) named = k;
  }
  if (named == end) return;
  const std::u16string name = rvdb::dxfCaretDecoded(mGroups[named].value);
  if (name.empty() || !mImpl.recordNamed(AcDbDatabaseImpl::kLayerTable, name.c_str()).isNull()) return;
  auto layer = std::make_unique<AcDbLayerTableRecord>();
  if (layer->setName(name.c_str()) != Acad::eOk) return;  // no name a layer can have: on layer "0"
  layer->setLinetypeObjectId(mDb.continuousLinetype());
  AcDbObjectImpl::of(layer.get())->owner = table->objectId();
  RvDbDxfAccess::appendRecord(table, mImpl.add(layer.release(), newHandle()));
}

// A polyline is followed by its vertices, a reference with 66 set by its attributes.
void DxfReader::startSequence(size_t start, size_t end, const AcDbEntity* entity) {
  const std::u16string& name = mGroups[start].value;
  bool follow = name == u"POLYLINE";
  for (size_t k = start + 1; k < end && !follow; ++k)
    if (long long flag = 0; mGroups[k].code == 66 && rvdb::dxfIntegerText(mGroups[k].value, flag) && flag != 0)
      follow = true;
  if (!follow || (name != u"POLYLINE" && name != u"INSERT")) return;
  mSequenceOwner = entity->objectId();
  mSequenceMember = name == u"POLYLINE" ? u"VERTEX" : u"ATTRIB";
}

Acad::ErrorStatus DxfReader::readObjects(size_t& i) {
  bool first = true;
  while (i < mGroups.size() && mGroups[i].code == 0 && !isGroup(i, 0, u"ENDSEC")) {
    const size_t end = objectEnd(i);
    AcDbObject* obj = nullptr;
    Acad::ErrorStatus es = readObject(i, end, false, obj);
    if (es != Acad::eOk) return es;
    // The first object is the named-object dictionary: also in place of the empty one made for a file that
    // holds no tables (made before its entities were read), which is dropped.
    AcDbObjectId& named = mImpl.roots[AcDbDatabaseImpl::kNamedObjects];
    if (first && AcDbDictionary::cast(obj) && !named.isNull() && named != obj->objectId()) {
      AcDbDictionary* made = nullptr;
      if (acdbOpenObject(made, named, AcDb::kForWrite) == Acad::eOk) {
        if (made->numEntries() == 0 && made->erase() == Acad::eOk) named = AcDbObjectId::kNull;
        made->close();
      }
    }
    if (first && AcDbDictionary::cast(obj) && named.isNull()) named = obj->objectId();
    first = false;
    i = end;
  }
  return Acad::eOk;
}

// After the sections: what the file did not hold is made as in a new drawing, the header variables
// are taken, and the handle seed goes above every handle of the file.
// The block an entity read names as the one that draws it: 2 its name, 343 its record.
void DxfReader::noteGraphicsBlock(size_t start, size_t end, const AcDbObject* obj) {
  DrawnByBlock d{obj->handle().value(), u"", AcDbHandle()};
  bool ownFields = false;
  for (size_t k = start + 1; k < end; ++k) {
    if (mGroups[k].code == AcDb::kDxfSymbolTableName && d.name.empty())
      d.name = rvdb::dxfCaretDecoded(mGroups[k].value);
    if (mGroups[k].code == 343 && d.record.isNull()) d.record = AcDbHandle(mGroups[k].value.c_str());
    if (mGroups[k].code == AcDb::kDxfControlString && mGroups[k].value == rvdb::kDwgFieldsGroup) ownFields = true;
  }
  // A table or dimension this host wrote is drawn by the host again; another writer's by its block.
  d.picture = !ownFields;
  if (!d.name.empty() || !d.record.isNull()) mDrawnByBlocks.push_back(d);
}

// The anonymous blocks that draw the tables and dimensions read: the host draws those itself, so the
// blocks are dropped with what they hold, and their names and handles kept for the next file. The
// block of an outside file's table or dimension is its picture, as its writer drew it: kept, and named
// to the entity with the entity's fields as read (while they stay so, the block draws it).
void DxfReader::dropGraphicsBlocks() {
  std::set<Adesk::UInt64> dropped;
  for (const DrawnByBlock& d : mDrawnByBlocks) {
    auto* block = objectOf<AcDbBlockTableRecord>(rvdbIdForHandle(&mDb, d.record, false));
    if (!block)
      block = objectOf<AcDbBlockTableRecord>(mImpl.recordNamed(AcDbDatabaseImpl::kBlockTable, d.name.c_str()));
    if (!block || !block->isAnonymous() || block->objectId() == mImpl.modelSpace ||
        block->objectId() == mImpl.paperSpace)
      continue;
    const Adesk::UInt64 record = block->objectId().handle().value();
    AcDbDatabaseImpl::DxfMarkers& m = mImpl.dxfMarkers[d.entity];
    if (d.picture) {
      const AcDbStub* owner = mImpl.stubFor(AcDbHandle(d.entity), false);
      if (auto* entity = owner ? AcDbEntity::cast(owner->object) : nullptr)
        rvdb::keepPicture(entity, block->objectId());
      continue;
    }
    const AcDbDatabaseImpl::DxfMarkers& blockMarkers = mImpl.dxfMarkers[record];
    m.block = block->getName();
    m.blockRecord = block->objectId().handle();
    m.blockBegin = blockMarkers.begin;
    m.blockEnd = blockMarkers.end;
    m.blockEntities.clear();
    for (const AcDbObjectId& e : RvDbDxfAccess::entities(block)) m.blockEntities.push_back(e.handle());
    dropped.insert(record);
  }
  if (dropped.empty()) return;
  // What the blocks own, and what that owns in turn (vertices, attributes), goes with them.
  std::set<Adesk::UInt64> gone = dropped;
  for (bool more = true; more;) {
    more = false;
    for (auto& [h, stub] : mImpl.stubs) {
      if (!stub->object || gone.count(h)) continue;
      if (gone.count(AcDbObjectImpl::of(stub->object)->owner.handle().value())) more = gone.insert(h).second || more;
    }
  }
  if (auto* table = objectOf<AcDbBlockTable>(mImpl.roots[AcDbDatabaseImpl::kBlockTable])) {
    std::vector<AcDbObjectId> kept;
    for (const AcDbObjectId& id : table->recordIds())
      if (!dropped.count(id.handle().value())) kept.push_back(id);
    RvDbDxfAccess::setRecords(table, std::move(kept));
  }
  for (Adesk::UInt64 h : gone) {
    AcDbStub* stub = mImpl.stubFor(AcDbHandle(h), false);
    delete stub->object;
    stub->object = nullptr;
    mImpl.dxfMarkers.erase(h);
  }
}

Acad::ErrorStatus DxfReader::finish() {
  dropGraphicsBlocks();
  mImpl.completeStandardDrawing();
  AcDbHeaderVars& v = mImpl.vars;
  auto headerGroup = [&](const ACHAR* name, int code) -> const Group* {
    auto it = mHeader.find(name);
    if (it == mHeader.end()) return nullptr;
    for (const Group& g : it->second)
      if (g.code == code) return &g;
    return nullptr;
  };
  auto readGroup = [&](const Group& g, resbuf& rb) {
    const std::u16string t = rv::fromUtf8(std::to_string(g.code)) + u"\n" + g.value + u"\n";
    AcDbDxfFiler one(t.c_str(), &mDb);
    return one.readResBuf(&rb) == Acad::eOk;
  };
  // A variable whose value is no number of its group (or that holds no group of its kind) keeps its
  // default, which the report says, as it says so of a drawing file's header.
  auto junk = [&](const ACHAR* name, const Group* g) {
    mImpl.openReport.findings.push_back(place(valueLine(g ? g->line : mHeaderLines[name])) + u": the header variable " +
                                        std::u16string(name) +
                                        (g ? u" holds \"" + g->value + u"\"" : std::u16string(u" holds no value")) +
                                        u", which is no number; set to its default");
  };
  auto real = [&](const ACHAR* name, double& out) {
    if (!mHeader.count(name)) return;
    resbuf rb;
    const Group* g = headerGroup(name, 40);
    if (!g) g = headerGroup(name, 50);
    if (g && readGroup(*g, rb) && std::isfinite(rb.resval.rreal)) out = rb.resval.rreal;
    else junk(name, g);
  };
  auto shortValue = [&](const ACHAR* name, int code, Adesk::Int16& out) {
    if (!mHeader.count(name)) return;
    resbuf rb;
    const Group* g = headerGroup(name, code);
    if (g && readGroup(*g, rb)) out = rb.resval.rint;
    else junk(name, g);
  };
  // Where a variable stands in the file, for what is said of its value.
  auto at = [&](const ACHAR* name) { return place(valueLine(mHeaderLines[name])) + u": "; };
  auto flag = [&](const ACHAR* name, bool& out) {
    Adesk::Int16 value = out ? 1 : 0;
    shortValue(name, 70, value);
    if (value != 0 && value != 1) {
      mImpl.openReport.findings.push_back(at(name) + u"the header variable " + std::u16string(name) + u" holds " +
                                          rv::fromUtf8(std::to_string(value)) + u", beyond 0 to 1; set to 1");
    }
    out = value != 0;
  };
  // A variable that names a record the file does not define keeps the drawing's own, which the report
  // says.
  auto record = [&](const ACHAR* name, int code, AcDbDatabaseImpl::Root root, AcDbObjectId& out, const ACHAR* kind) {
    const Group* g = headerGroup(name, code);
    if (!g) return;
    const AcDbObjectId id = mImpl.recordNamed(root, g->value.c_str());
    if (!id.isNull()) {
      out = id;
      return;
    }
    const auto* kept = out.stub() ? AcDbSymbolTableRecord::cast(out.stub()->object) : nullptr;
    mImpl.openReport.findings.push_back(place(valueLine(g->line)) + u": the header variable " + name + u" names the " +
                                        kind + u" \"" + g->value + u"\", which the file does not define; set to \"" +
                                        (kept ? kept->getName() : u"") + u"\"");
  };
  real(u"$LTSCALE", v.ltscale);
  real(u"$TEXTSIZE", v.textsize);
  real(u"$ELEVATION", v.elevation);
  real(u"$THICKNESS", v.thickness);
  real(u"$PDSIZE", v.pdsize);
  real(u"$CELTSCALE", v.celtscale);
  real(u"$ANGBASE", v.angbase);
  shortValue(u"$PDMODE", 70, v.pdmode);
  shortValue(u"$LUNITS", 70, v.lunits);
  shortValue(u"$LUPREC", 70, v.luprec);
  shortValue(u"$AUNITS", 70, v.aunits);
  shortValue(u"$AUPREC", 70, v.auprec);
  shortValue(u"$INSUNITS", 70, v.insunits);
  flag(u"$TILEMODE", v.tileMode);
  flag(u"$ANGDIR", v.angdir);
  Adesk::Int16 weight = Adesk::Int16(v.celweight);
  shortValue(u"$CELWEIGHT", 370, weight);
  if (rvdbIsLineWeight(weight)) {
    v.celweight = weight;
  } else {
    mImpl.openReport.findings.push_back(at(u"$CELWEIGHT") + u"the header variable $CELWEIGHT holds " +
                                        rv::fromUtf8(std::to_string(weight)) +
                                        u", which is no line weight; set to its default");
  }
  rvdb::mendHeaderRanges(
      v, mImpl.openReport.findings, [&](const char16_t* name) { return at((u"$" + std::u16string(name)).c_str()); },
      true);
  resbuf rb;
  if (const Group* g = headerGroup(u"$INSBASE", 10)) {
    const Group* y = headerGroup(u"$INSBASE", 20);
    const Group* z = headerGroup(u"$INSBASE", 30);
    const std::u16string t =
        u"10\n" + g->value + u"\n20\n" + (y ? y->value : u"0") + u"\n30\n" + (z ? z->value : u"0") + u"\n";
    AcDbDxfFiler one(t.c_str(), &mDb);
    if (one.readResBuf(&rb) == Acad::eOk && rvdbIsMeasure(rb.resval.rpoint[0]) && rvdbIsMeasure(rb.resval.rpoint[1]) &&
        rvdbIsMeasure(rb.resval.rpoint[2]))
      v.insbase = rvdb::dxfPoint(rb);
    else junk(u"$INSBASE", g);
  }
  AcCmEntityColor color = v.cecolor.entityColor();
  if (auto it = mHeader.find(u"$CECOLOR"); it != mHeader.end())
    for (const Group& g : it->second) {
      if (readGroup(g, rb)) rvdb::dxfInColor(rb, color);
      else junk(u"$CECOLOR", &g);
    }
  v.cecolor.setColor(color.color());
  record(u"$CLAYER", 8, AcDbDatabaseImpl::kLayerTable, v.clayer, u"layer");
  record(u"$CELTYPE", 6, AcDbDatabaseImpl::kLinetypeTable, v.celtype, u"line type");
  record(u"$TEXTSTYLE", 7, AcDbDatabaseImpl::kTextStyleTable, v.textstyle, u"text style");
  record(u"$DIMSTYLE", 2, AcDbDatabaseImpl::kDimStyleTable, v.dimstyle, u"dimension style");
  // Each layer takes the line type it names, whichever table the file gives first; one the file does not
  // define is "Continuous", which the report says.
  for (const LayerLinetype& l : mLayerLinetypes) {
    auto* layer = objectOf<AcDbLayerTableRecord>(l.layer);
    if (!layer) continue;
    AcDbObjectId linetype = mImpl.recordNamed(AcDbDatabaseImpl::kLinetypeTable, l.name.c_str());
    if (linetype.isNull()) {
      linetype = mImpl.continuous;
      mImpl.openReport.findings.push_back(place(valueLine(l.line)) + u": LAYER \"" + layer->getName() +
                                          u"\" names the line type \"" + l.name +
                                          u"\", which the file does not define; set to \"Continuous\"");
    }
    AcDbObjectImpl::of(layer)->writer = true;
    layer->setLinetypeObjectId(linetype);
    AcDbObjectImpl::of(layer)->writer = false;
  }
  v.dxfKept.clear();
  for (const std::u16string& name : mHeaderOrder) {
    if (isHostHeaderVariable(name)) continue;
    // Other readers take a variable by its name: a "$" and then letters, digits and "_" of ASCII.
    bool named = name.size() > 1 && name[0] == u'$';
    for (size_t k = 1; named && k < name.size(); ++k)
      named = (name[k] >= u'A' && name[k] <= u'Z') || (name[k] >= u'a' && name[k] <= u'z') ||
              (name[k] >= u'0' && name[k] <= u'9') || name[k] == u'_' || name[k] == u'$';
    if (!named) {
      mImpl.openReport.findings.push_back(u"line " + rv::fromUtf8(std::to_string(mHeaderLines[name] + 1)) +
                                          u": the header variable's name \"" + name +
                                          u"\" is no name of one; passed over");
      continue;
    }
    AcDbHeaderVars::DxfVariable kept{name, {}};
    const Group* unfit = nullptr;
    for (const Group& g : mHeader[name]) {
      kept.groups.emplace_back(g.code, g.value);
      // (A drawing file holds codes of 0 to 1071 there.)
      if (!unfit && (g.code < 1 || g.code > 1071 || !rvdb::dxfValueFits(g.code, g.value))) unfit = &g;
    }
    // A variable is one value, or a point: its x, its y and perhaps its z, in a row.
    const std::vector<Group>& values = mHeader[name];
    const bool point = !values.empty() && AcDbResbuf::kindOfCode(values[0].code) == AcDbResbuf::ValueKind::kPoint;
    for (size_t k = 1; !unfit && k < values.size(); ++k)
      if (!point || k > 2 || values[k].code != values[0].code + 10 * int(k)) unfit = &values[k];
    if (!unfit && point && values.size() < 2) unfit = &values[0];
    // Kept variables are written back as they stand: one with a value not of its group's form is
    // passed over, which the report says.
    if (unfit) {
      mImpl.openReport.findings.push_back(place(valueLine(unfit->line)) + u": the header variable " + name +
                                          u" holds \"" + unfit->value + u"\", which is no value of group " +
                                          rv::fromUtf8(std::to_string(unfit->code)) + u"; passed over");
      continue;
    }
    v.dxfKept.push_back(std::move(kept));
  }
  if (const Group* g = headerGroup(u"$HANDSEED", 5)) {
    const AcDbHandle seed(g->value.c_str());
    if (mImpl.handseed < seed) mImpl.handseed = seed;
  }
  // A block's start or end or a sequence's end whose handle an object has, or another of them (a
  // damaged one): readers would take one for the other. It is written with a handle of its own.
  std::set<Adesk::UInt64> markersSeen;
  for (auto& [h, markers] : mImpl.dxfMarkers) {
    for (AcDbHandle* marker : {&markers.begin, &markers.end}) {
      if (marker->isNull()) continue;
      const AcDbStub* stub = mImpl.stubFor(*marker, false);
      if (!(stub && stub->object) && markersSeen.insert(marker->value()).second) continue;
      const auto line = mMarkerLines.find(marker->value());
      mImpl.openReport.findings.push_back((line != mMarkerLines.end() ? place(line->second) + u": " : u"") +
                                          u"the handle " + handleText(*marker) +
                                          u" of a block's or a sequence's start or end is another object's; "
                                          u"given one of its own");
      *marker = AcDbHandle();
    }
  }
  // Block starts and ends and sequence ends keep handles that no object has: the seed goes above them.
  auto above = [&](const AcDbHandle& marker) {
    if (!(marker < mImpl.handseed)) mImpl.handseed = AcDbHandle(marker.value() + 1);
  };
  for (const auto& [h, markers] : mImpl.dxfMarkers) {
    for (const AcDbHandle& marker :
         {markers.begin, markers.end, markers.blockRecord, markers.blockBegin, markers.blockEnd})
      above(marker);
    for (const AcDbHandle& marker : markers.blockEntities) above(marker);
  }
  return Acad::eOk;
}
}  // namespace

Acad::ErrorStatus AcDbDatabase::dxfOutToText(std::string& utf8, int precision, std::u16string* message) {
  if (rvdbHasObjectOpenForWrite(*mImpl)) return Acad::eWasOpenForWrite;
  if (precision < 0 || precision > 16) return Acad::eInvalidInput;
  rvdbAdoptHeldOwners(*this);
  std::u16string text, why;
  const Acad::ErrorStatus es = DxfWriter(*this, precision).write(text, why);
  if (message) *message = why;
  if (es != Acad::eOk) return es;
  utf8 = rv::toUtf8(text);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::dxfInFromText(const char* bytes, size_t length, std::u16string* message) {
  if (message) message->clear();
  if (!bytes && length) return Acad::eInvalidInput;
  auto fresh = std::make_unique<AcDbDatabase>(false, true);
  fresh->disableUndoRecording(true);
  DxfReader reader(*fresh);
  Acad::ErrorStatus es = Acad::eDwgNotRecoverable;
  try {
    es = reader.read(bytes ? bytes : "", length);
    // Audited as a drawing file is (rvdbaudit.h): the report says what was found and done.
    if (es == Acad::eOk) rvdbAuditLoaded(*fresh, fresh->mImpl->openReport);
  } catch (const std::exception&) {
    es = Acad::eDwgNotRecoverable;  // a reader that met a value it could not hold
  }
  if (es != Acad::eOk) {
    if (message) *message = reader.message().empty() ? std::u16string(acadErrorStatusText(es)) : reader.message();
    return es;
  }
  mImpl->takeOver(*fresh->mImpl);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::dxfOut(const ACHAR* fileName, int precision, AcDb::AcDbDwgVersion, bool) {
  if (!fileName || !*fileName) return Acad::eInvalidInput;
  std::string text;
  std::u16string message;
  const Acad::ErrorStatus es = dxfOutToText(text, precision, &message);
  if (es != Acad::eOk) {
    if (!message.empty()) acutPrintf(u"\n%s\n", message.c_str());
    return es;
  }
  if (!rv::replaceFileWhole(rv::osPath(fileName), text, ".rvtmp")) return Acad::eFileAccessErr;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::dxfIn(const ACHAR* dxfFilename, const ACHAR* logFilename) {
  rvdbSetReadFailure(std::u16string());
  if (!dxfFilename || !*dxfFilename) return Acad::eInvalidInput;
  const std::string path = rv::osPath(dxfFilename);
  std::string bytes;
  if (!rv::readWholeFile(path, bytes)) {
    // A file larger than the memory the host may take is refused whole, never half read.
    if (errno == EFBIG || errno == ENOMEM) return Acad::eOutOfMemory;
    std::error_code ec;
    return std::filesystem::exists(path, ec) ? Acad::eFileAccessErr : Acad::eFileNotFound;
  }
  std::u16string message;
  Acad::ErrorStatus es = Acad::eOutOfMemory;
  try {
    es = dxfInFromText(bytes.data(), bytes.size(), &message);
  } catch (const std::bad_alloc&) {
    return Acad::eOutOfMemory;  // what it holds does not fit in the memory left
  }
  if (es != Acad::eOk) {
    // The host reports what it refused on the command line and in the log asked for.
    acutPrintf(u"\n%s: %s\n", dxfFilename, message.c_str());
    rvdbSetReadFailure(message);
    if (logFilename && *logFilename) {
      std::ofstream log(rv::osPath(logFilename), std::ios::binary | std::ios::app);
      log << rv::toUtf8(dxfFilename) << ": " << rv::toUtf8(message) << "\n";
    }
    return es;
  }
  mImpl->fileName = dxfFilename;
  rvdbNoteExternalReferences(*this, dxfFilename);
  return Acad::eOk;
}
