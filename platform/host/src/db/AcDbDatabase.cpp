#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "DbImpl.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "dbsymtb.h"
#include "dbtable.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDatabaseReactor, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDatabase, AcRxObject)

const AcDbObjectId AcDbObjectId::kNull;

// --- ids --------------------------------------------------------------------------------------

bool AcDbObjectId::isValid() const { return mStub && mStub->db && mStub->object; }
bool AcDbObjectId::isErased() const { return mStub && mStub->object && AcDbObjectImpl::of(mStub->object)->erased; }
bool AcDbObjectId::isResident() const { return isValid(); }
AcDbHandle AcDbObjectId::handle() const { return mStub ? mStub->handle : AcDbHandle(); }
AcDbDatabase* AcDbObjectId::database() const { return mStub ? mStub->db : nullptr; }
AcRxClass* AcDbObjectId::objectClass() const { return mStub && mStub->object ? mStub->object->isA() : nullptr; }

AcDbObjectId rvdbIdForHandle(AcDbDatabase* db, AcDbHandle handle, bool create) {
  if (!db || handle.isNull()) return AcDbObjectId::kNull;
  return AcDbObjectId(db->impl()->stubFor(handle, create));
}

AcDbObjectId rvdbIdForHandleText(AcDbDatabase* db, const ACHAR* hex) {
  return rvdbIdForHandle(db, AcDbHandle(hex), false);
}

Acad::ErrorStatus acdbGetAdsName(ads_name& objName, AcDbObjectId objId) {
  objName[0] = objId.asOldId();
  objName[1] = 0;
  return objId.isNull() ? Acad::eNullObjectId : Acad::eOk;
}

Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& objId, const ads_name objName) {
  objId.setFromOldId(objName[0]);
  return objId.isNull() ? Acad::eNullObjectId : Acad::eOk;
}

// --- database implementation ------------------------------------------------------------------

AcDbDatabaseImpl::~AcDbDatabaseImpl() {
  // Objects go first (their destructors may look at ids), then the entries.
  for (auto& [h, stub] : stubs) {
    delete stub->object;
    stub->object = nullptr;
  }
}

AcDbStub* AcDbDatabaseImpl::stubForUnindexed(AcDbHandle h, bool create) {
  const Adesk::UInt64 v = h.value();
  if (v < stubIndex.size()) {
    if (stubIndex[v] || !create) return stubIndex[v];
  } else if (!stubs.empty() && v <= stubs.rbegin()->first) {
    auto it = stubs.find(v);
    if (it != stubs.end()) return it->second;
    if (!create) return nullptr;
  } else if (!create) {
    return nullptr;
  }
  AcDbStub* raw = stubStore.make();
  raw->db = self;
  raw->handle = h;
  const bool last = stubs.empty() || v > stubs.rbegin()->first;
  if (last) stubs.emplace_hint(stubs.end(), v, raw);
  else stubs.emplace(v, raw);
  if (v < stubIndex.size()) {
    stubIndex[v] = raw;
  } else if (v < 2 * stubs.size() + 4096) {
    // Dense enough to index: the index grows to take it in, with the entries above its old end.
    const size_t from = stubIndex.size();
    stubIndex.resize(std::max<size_t>(size_t(v) + 1, 2 * from), nullptr);
    for (auto it = stubs.lower_bound(from); it != stubs.end() && it->first < stubIndex.size(); ++it)
      stubIndex[size_t(it->first)] = it->second;
  }
  if (!(h < handseed)) handseed = AcDbHandle(v + 1);
  return raw;
}

AcDbObjectId AcDbDatabaseImpl::add(AcDbObject* obj, AcDbHandle handle) {
  AcDbStub* stub = stubFor(handle, true);
  stub->object = obj;
  AcDbObjectImpl* m = AcDbObjectImpl::of(obj);
  m->stub = stub;
  m->intendedDb = nullptr;
  return AcDbObjectId(stub);
}

namespace {
template <class Table, class Record>
AcDbObjectId addRecord(AcDbDatabase* db, AcDbObjectId tableId, const ACHAR* name, Record* rec = nullptr) {
  if (!rec) rec = new Record;
  rec->setName(name);
  Table* table = nullptr;
  AcDbObjectId id;
  if (acdbOpenObject(table, tableId, AcDb::kForWrite) != Acad::eOk) {
    delete rec;
    return id;
  }
  if (table->add(id, rec) != Acad::eOk) delete rec;
  else rec->close();
  table->close();
  return id;
}

template <class Table>
AcDbObjectId addRoot(AcDbDatabase* db) {
  auto* obj = new Table;
  AcDbObjectId id;
  db->addAcDbObject(id, obj);
  obj->close();
  return id;
}
}  // namespace

void AcDbDatabaseImpl::buildDefaultDrawing() { completeStandardDrawing(); }

// Makes, in the order a new drawing has them, whichever of the symbol tables, the named-object
// dictionary and the standard records is missing, and the current layer, line type and styles when
// they are not set: all of them for an empty database, none for a whole drawing.
void AcDbDatabaseImpl::completeStandardDrawing() {
  AcDbDatabase* db = self;
  auto root = [&](Root which, auto make) {
    AcDbStub* s = roots[which].stub();
    if (!s || !s->object) roots[which] = make(db);
  };
  root(kBlockTable, addRoot<AcDbBlockTable>);
  root(kLayerTable, addRoot<AcDbLayerTable>);
  root(kLinetypeTable, addRoot<AcDbLinetypeTable>);
  root(kTextStyleTable, addRoot<AcDbTextStyleTable>);
  root(kDimStyleTable, addRoot<AcDbDimStyleTable>);
  root(kViewportTable, addRoot<AcDbViewportTable>);
  root(kUCSTable, addRoot<AcDbUCSTable>);
  root(kRegAppTable, addRoot<AcDbRegAppTable>);
  root(kViewTable, addRoot<AcDbViewTable>);
  root(kNamedObjects, addRoot<AcDbDictionary>);

  // The record of that name in the table, made (from `make`, or a new record) when it is not there.
  auto record = [&](auto* tag, Root table, const ACHAR* name, auto* made) {
    using Table = std::remove_pointer_t<decltype(tag)>;
    using Record = std::remove_pointer_t<decltype(made)>;
    const AcDbObjectId id = recordNamed(table, name);
    if (!id.isNull()) {
      delete made;
      return id;
    }
    return addRecord<Table, Record>(db, roots[table], name, made);
  };
  record((AcDbBlockTable*)nullptr, kBlockTable, ACDB_MODEL_SPACE, new AcDbBlockTableRecord);
  record((AcDbBlockTable*)nullptr, kBlockTable, ACDB_PAPER_SPACE, new AcDbBlockTableRecord);
  record((AcDbLinetypeTable*)nullptr, kLinetypeTable, u"ByBlock", new AcDbLinetypeTableRecord);
  record((AcDbLinetypeTable*)nullptr, kLinetypeTable, u"ByLayer", new AcDbLinetypeTableRecord);
  auto* cont = new AcDbLinetypeTableRecord;
  cont->setComments(u"Solid line");
  record((AcDbLinetypeTable*)nullptr, kLinetypeTable, u"Continuous", cont);
  findFixedRecords();
  auto* zero = new AcDbLayerTableRecord;
  AcCmColor white;
  white.setColorIndex(7);
  zero->setColor(white);
  zero->setLinetypeObjectId(continuous);
  record((AcDbLayerTable*)nullptr, kLayerTable, u"0", zero);
  auto* standard = new AcDbTextStyleTableRecord;
  standard->setFileName(u"txt");
  const AcDbObjectId standardId = record((AcDbTextStyleTable*)nullptr, kTextStyleTable, u"Standard", standard);
  const AcDbObjectId dimId =
      record((AcDbDimStyleTable*)nullptr, kDimStyleTable, u"Standard", new AcDbDimStyleTableRecord);
  record((AcDbViewportTable*)nullptr, kViewportTable, u"*Active", new AcDbViewportTableRecord);
  record((AcDbRegAppTable*)nullptr, kRegAppTable, u"ACAD", new AcDbRegAppTableRecord);
  findFixedRecords();
  if (vars.clayer.isNull()) vars.clayer = layerZero;
  if (vars.celtype.isNull()) vars.celtype = byLayer;
  if (vars.textstyle.isNull()) vars.textstyle = standardId;
  if (vars.dimstyle.isNull()) vars.dimstyle = dimId;
}

// Finds the fixed records (model and paper space, the three standard line types, layer "0") by name.
AcDbObjectId AcDbDatabaseImpl::recordNamed(Root root, const ACHAR* name) const {
  AcDbStub* s = roots[root].stub();
  auto* table = s ? AcDbSymbolTable::cast(s->object) : nullptr;
  return table ? table->recordNamed(name) : AcDbObjectId::kNull;
}

void AcDbDatabaseImpl::findFixedRecords() {
  auto lookup = [&](Root root, const ACHAR* name) { return recordNamed(root, name); };
  modelSpace = lookup(kBlockTable, ACDB_MODEL_SPACE);
  paperSpace = lookup(kBlockTable, ACDB_PAPER_SPACE);
  byLayer = lookup(kLinetypeTable, u"ByLayer");
  byBlock = lookup(kLinetypeTable, u"ByBlock");
  continuous = lookup(kLinetypeTable, u"Continuous");
  layerZero = lookup(kLayerTable, u"0");
}

// --- database ---------------------------------------------------------------------------------

AcDbDatabase::AcDbDatabase(bool buildDefaultDrawing, bool noDocument) : mImpl(std::make_unique<AcDbDatabaseImpl>()) {
  acdbInitDatabaseClasses();
  mImpl->self = this;
  if (buildDefaultDrawing) mImpl->buildDefaultDrawing();
}

AcDbDatabase::~AcDbDatabase() {
  mImpl->forEachReactor([&](AcDbDatabaseReactor* r) { r->goodbye(this); });
  if (acdbHostApplicationServices()->workingDatabase() == this)
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObject* pObj) {
  AcDbObjectId id;
  return addAcDbObject(id, pObj);
}

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId& objId, AcDbObject* pObj) {
  if (!pObj) return Acad::eNullObjectPointer;
  if (pObj->isDatabaseResident()) return Acad::eAlreadyInDb;
  // An object of a class no loaded module registered could be neither listed, filed nor read back.
  if (pObj->isA() == nullptr) return Acad::eWrongObjectType;
  AcDbHandle h = mImpl->handseed;
  objId = mImpl->add(pObj, h);
  AcDbObjectImpl* m = AcDbObjectImpl::of(pObj);
  m->writer = true;
  m->readers = 0;
  m->newObject = true;
  m->appendPending = true;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::getAcDbObjectId(AcDbObjectId& retId, bool createIfNotFound, const AcDbHandle& objHandle,
                                                Adesk::UInt32) {
  retId = AcDbObjectId(mImpl->stubFor(objHandle, createIfNotFound));
  if (objHandle.isNull()) return Acad::eNullHandle;
  return retId.isNull() ? Acad::eUnknownHandle : Acad::eOk;
}

#define RV_DB_TABLE_GETTER(GETTER, TYPE, ROOT, IDFN)                           \
  Acad::ErrorStatus AcDbDatabase::GETTER(TYPE*& pTable, AcDb::OpenMode mode) { \
    return acdbOpenObject(pTable, mImpl->roots[AcDbDatabaseImpl::ROOT], mode); \
  }                                                                            \
  AcDbObjectId AcDbDatabase::IDFN() const { return mImpl->roots[AcDbDatabaseImpl::ROOT]; }
RV_DB_TABLE_GETTER(getBlockTable, AcDbBlockTable, kBlockTable, blockTableId)
RV_DB_TABLE_GETTER(getLayerTable, AcDbLayerTable, kLayerTable, layerTableId)
RV_DB_TABLE_GETTER(getLinetypeTable, AcDbLinetypeTable, kLinetypeTable, linetypeTableId)
RV_DB_TABLE_GETTER(getTextStyleTable, AcDbTextStyleTable, kTextStyleTable, textStyleTableId)
RV_DB_TABLE_GETTER(getDimStyleTable, AcDbDimStyleTable, kDimStyleTable, dimStyleTableId)
RV_DB_TABLE_GETTER(getViewportTable, AcDbViewportTable, kViewportTable, viewportTableId)
RV_DB_TABLE_GETTER(getUCSTable, AcDbUCSTable, kUCSTable, UCSTableId)
RV_DB_TABLE_GETTER(getRegAppTable, AcDbRegAppTable, kRegAppTable, regAppTableId)
RV_DB_TABLE_GETTER(getViewTable, AcDbViewTable, kViewTable, viewTableId)
RV_DB_TABLE_GETTER(getNamedObjectsDictionary, AcDbDictionary, kNamedObjects, namedObjectsDictionaryId)
#undef RV_DB_TABLE_GETTER

AcDbObjectId AcDbDatabase::modelSpaceId() const { return mImpl->modelSpace; }
AcDbObjectId AcDbDatabase::paperSpaceId() const { return mImpl->paperSpace; }
AcDbObjectId AcDbDatabase::currentSpaceId() const {
  return mImpl->vars.tileMode ? mImpl->modelSpace : mImpl->paperSpace;
}
// While a drawing is read the fixed records are not known yet: an object's reader that asks for one
// (a default layer "0") is answered from the tables read so far, as a drawing read from DXF answers.
AcDbObjectId AcDbDatabase::byLayerLinetype() const {
  return mImpl->byLayer.isNull() ? mImpl->recordNamed(AcDbDatabaseImpl::kLinetypeTable, u"ByLayer") : mImpl->byLayer;
}
AcDbObjectId AcDbDatabase::byBlockLinetype() const {
  return mImpl->byBlock.isNull() ? mImpl->recordNamed(AcDbDatabaseImpl::kLinetypeTable, u"ByBlock") : mImpl->byBlock;
}
AcDbObjectId AcDbDatabase::continuousLinetype() const {
  return mImpl->continuous.isNull() ? mImpl->recordNamed(AcDbDatabaseImpl::kLinetypeTable, u"Continuous")
                                    : mImpl->continuous;
}
AcDbObjectId AcDbDatabase::layerZero() const {
  return mImpl->layerZero.isNull() ? mImpl->recordNamed(AcDbDatabaseImpl::kLayerTable, u"0") : mImpl->layerZero;
}

RvDbHeaderVarObserver gRvDbHeaderVarObserver = nullptr;

namespace {
// Tells the database's reactors, then the observer, that a header variable is about to change or has
// changed, as the host does.
void headerVarWillChange(AcDbDatabaseImpl& m, const ACHAR* name) {
  m.forEachReactor([&](AcDbDatabaseReactor* r) { r->headerSysVarWillChange(m.self, name); });
  if (gRvDbHeaderVarObserver != nullptr) gRvDbHeaderVarObserver(m.self, name, false);
}
void headerVarChanged(AcDbDatabaseImpl& m, const ACHAR* name) {
  m.forEachReactor([&](AcDbDatabaseReactor* r) { r->headerSysVarChanged(m.self, name, true); });
  if (gRvDbHeaderVarObserver != nullptr) gRvDbHeaderVarObserver(m.self, name, true);
}
}  // namespace

// Header variables: each setter tells the reactors before and after.
#define RV_DB_VAR(GET, SET, TYPE, FIELD, NAME)                       \
  TYPE AcDbDatabase::GET() const { return TYPE(mImpl->vars.FIELD); } \
  Acad::ErrorStatus AcDbDatabase::SET(TYPE value) {                  \
    headerVarWillChange(*mImpl, NAME);                               \
    mImpl->vars.FIELD = value;                                       \
    headerVarChanged(*mImpl, NAME);                                  \
    return Acad::eOk;                                                \
  }
RV_DB_VAR(clayer, setClayer, AcDbObjectId, clayer, u"CLAYER")
RV_DB_VAR(celtype, setCeltype, AcDbObjectId, celtype, u"CELTYPE")
RV_DB_VAR(textstyle, setTextstyle, AcDbObjectId, textstyle, u"TEXTSTYLE")
RV_DB_VAR(dimstyle, setDimstyle, AcDbObjectId, dimstyle, u"DIMSTYLE")
RV_DB_VAR(celweight, setCelweight, AcDb::LineWeight, celweight, u"CELWEIGHT")
RV_DB_VAR(celtscale, setCeltscale, double, celtscale, u"CELTSCALE")
RV_DB_VAR(ltscale, setLtscale, double, ltscale, u"LTSCALE")
RV_DB_VAR(tileMode, setTileMode, bool, tileMode, u"TILEMODE")
RV_DB_VAR(luprec, setLuprec, Adesk::Int16, luprec, u"LUPREC")
RV_DB_VAR(lunits, setLunits, Adesk::Int16, lunits, u"LUNITS")
RV_DB_VAR(auprec, setAuprec, Adesk::Int16, auprec, u"AUPREC")
RV_DB_VAR(aunits, setAunits, Adesk::Int16, aunits, u"AUNITS")
RV_DB_VAR(angbase, setAngbase, double, angbase, u"ANGBASE")
RV_DB_VAR(angdir, setAngdir, bool, angdir, u"ANGDIR")
RV_DB_VAR(pdmode, setPdmode, Adesk::Int16, pdmode, u"PDMODE")
RV_DB_VAR(pdsize, setPdsize, double, pdsize, u"PDSIZE")
RV_DB_VAR(textsize, setTextsize, double, textsize, u"TEXTSIZE")
RV_DB_VAR(insunits, setInsunits, Adesk::Int16, insunits, u"INSUNITS")
RV_DB_VAR(elevation, setElevation, double, elevation, u"ELEVATION")
RV_DB_VAR(thickness, setThickness, double, thickness, u"THICKNESS")
#undef RV_DB_VAR

bool AcDbDatabase::isValidLineWeight(int weight) { return rvdbIsLineWeight(weight); }

AcDb::LineWeight AcDbDatabase::getNearestLineWeight(int weight) {
  if (rvdbIsLineWeight(weight)) return AcDb::LineWeight(weight);
  constexpr int kWeights[] = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                              53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
  int best = kWeights[0];
  for (int w : kWeights)
    if (std::abs(w - weight) < std::abs(best - weight)) best = w;
  return AcDb::LineWeight(best);
}

AcDbObjectId AcDbDatabase::tablestyle() const {
  const AcDbObjectId set = mImpl->vars.tablestyle;
  if (!set.isNull() && !set.isErased() && set.database() == this && set.objectClass() != nullptr &&
      set.objectClass()->isDerivedFrom(AcDbTableStyle::desc()))
    return set;
  // The drawing's "Standard" table style, looked up without making it.
  AcDbObjectId found;
  AcDbDictionary* named = nullptr;
  if (const_cast<AcDbDatabase*>(this)->getNamedObjectsDictionary(named, AcDb::kForRead) != Acad::eOk) return found;
  AcDbObjectId stylesId;
  const bool hasStyles = named->getAt(u"ACAD_TABLESTYLE", stylesId) == Acad::eOk;
  named->close();
  AcDbDictionary* styles = nullptr;
  if (!hasStyles || acdbOpenObject(styles, stylesId, AcDb::kForRead) != Acad::eOk) return found;
  styles->getAt(u"Standard", found);
  styles->close();
  return found;
}

Acad::ErrorStatus AcDbDatabase::setTablestyle(AcDbObjectId objId) {
  if (objId.isNull() || objId.isErased()) return Acad::eInvalidInput;
  if (objId.database() != this) return Acad::eWrongDatabase;
  AcRxClass* cls = objId.objectClass();
  if (cls == nullptr || !cls->isDerivedFrom(AcDbTableStyle::desc())) return Acad::eWrongObjectType;
  mImpl->forEachReactor([&](AcDbDatabaseReactor* r) { r->headerSysVarWillChange(this, u"CTABLESTYLE"); });
  mImpl->vars.tablestyle = objId;
  mImpl->forEachReactor([&](AcDbDatabaseReactor* r) { r->headerSysVarChanged(this, u"CTABLESTYLE", true); });
  return Acad::eOk;
}

AcGePoint3d AcDbDatabase::insbase() const { return mImpl->vars.insbase; }
Acad::ErrorStatus AcDbDatabase::setInsbase(const AcGePoint3d& insbase) {
  headerVarWillChange(*mImpl, u"INSBASE");
  mImpl->vars.insbase = insbase;
  headerVarChanged(*mImpl, u"INSBASE");
  return Acad::eOk;
}

AcCmColor AcDbDatabase::cecolor() const { return mImpl->vars.cecolor; }
Acad::ErrorStatus AcDbDatabase::setCecolor(const AcCmColor& color) {
  mImpl->vars.cecolor = color;
  return Acad::eOk;
}

AcDbHandle AcDbDatabase::handseed() const { return mImpl->handseed; }
Acad::ErrorStatus AcDbDatabase::setHandseed(const AcDbHandle& handle) {
  // Handles in use must stay unique: the seed only grows past the largest handle.
  if (!mImpl->stubs.empty() && handle.value() <= mImpl->stubs.rbegin()->first) return Acad::eInvalidInput;
  mImpl->handseed = handle;
  return Acad::eOk;
}

void AcDbDatabase::addReactor(AcDbDatabaseReactor* pReactor) const {
  auto& v = mImpl->reactors;
  if (pReactor && std::find(v.begin(), v.end(), pReactor) == v.end()) v.push_back(pReactor);
}

void AcDbDatabase::removeReactor(AcDbDatabaseReactor* pReactor) const {
  auto& v = mImpl->reactors;
  v.erase(std::remove(v.begin(), v.end(), pReactor), v.end());
}

void AcDbDatabase::disableUndoRecording(bool disable) { mImpl->undoRecording = !disable; }
bool AcDbDatabase::undoRecording() const { return mImpl->undoRecording; }

AcDbObjectIdArray AcDbDatabase::objectIds(bool includeErased) const {
  AcDbObjectIdArray ids;
  for (auto& [h, stub] : mImpl->stubs) {
    if (!stub->object) continue;
    if (!includeErased && AcDbObjectImpl::of(stub->object)->erased) continue;
    ids.append(AcDbObjectId(stub));
  }
  return ids;
}

int AcDbDatabase::numberOfOpenObjects() const {
  int n = 0;
  for (auto& [h, stub] : mImpl->stubs)
    if (stub->object && AcDbObjectImpl::of(stub->object)->isOpen()) ++n;
  return n;
}

Acad::ErrorStatus AcDbDatabase::getFilename(const ACHAR*& pOutput) const {
  pOutput = mImpl->fileName.c_str();
  return Acad::eOk;
}
const ACHAR* AcDbDatabase::filename() const { return mImpl->fileName.c_str(); }

// --- opening ----------------------------------------------------------------------------------

Acad::ErrorStatus acdbOpenObject(AcDbObject*& pObj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
  pObj = nullptr;
  if (id.isNull()) return Acad::eNullObjectId;
  AcDbStub* stub = id.stub();
  if (!stub->object) return Acad::ePermanentlyErased;
  AcDbObject* obj = stub->object;
  AcDbObjectImpl& m = *AcDbObjectImpl::of(obj);
  if (m.erased && !openErased) return Acad::eWasErased;
  switch (mode) {
    case AcDb::kForRead:
      // While an object tells its reactors and the database reactors that its write open closes, they
      // may read it.
      if (m.writer && !(m.closing && (m.notifying || m.databaseHearing))) return Acad::eWasOpenForWrite;
      if (m.readers >= 256) return Acad::eAtMaxReaders;
      ++m.readers;
      break;
    case AcDb::kForWrite:
      if (m.writer) return Acad::eWasOpenForWrite;
      if (m.readers > 0) return Acad::eWasOpenForRead;
      if (m.notifying) return Acad::eWasNotifying;
      m.writer = true;
      break;
    case AcDb::kForNotify: ++m.notifiers; break;
    default: return Acad::eInvalidInput;
  }
  Acad::ErrorStatus es = obj->subOpen(mode);
  if (es != Acad::eOk) {
    if (mode == AcDb::kForRead) --m.readers;
    else if (mode == AcDb::kForWrite) m.writer = false;
    else --m.notifiers;
    return es;
  }
  if (mode == AcDb::kForWrite) {
    m.notify([&](auto* r) { r->openedForModify(obj); });
    if (AcDbDatabase* d = stub->db)
      d->impl()->forEachReactor([&](AcDbDatabaseReactor* r) { r->objectOpenedForModify(d, obj); });
  }
  pObj = obj;
  return Acad::eOk;
}

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& pObj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
  return acdbOpenObject(pObj, id, mode, openErased);
}
