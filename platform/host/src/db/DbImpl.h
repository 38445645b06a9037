#pragma once
// Private state of objects and databases.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "DbCompactFiler.h"
#include "DbStub.h"
#include "dbents.h"
#include "dbfiler.h"
#include "dbmain.h"
#include "rvdbaudit.h"

class AcDbDimension;

// A name as names compare (acdbCompareNames): two names are the same name when their keys are equal.
std::u16string rvdbNameKey(const ACHAR* name);
// How deep block references nest where the host draws them: a reference within the blocks of this
// many others draws nothing (the drawing of a nested block takes room on the stack at each level).
constexpr size_t kRvDbMostNestedReferences = 1000;

class AcDbObjectImpl {
public:
  AcDbObject* self = nullptr;
  AcDbStub* stub = nullptr;
  AcDbDatabase* intendedDb = nullptr;
  AcDbObjectId owner;
  AcDbObjectId extDict;
  std::vector<AcDbObjectId> persistentReactors;
  std::vector<AcDbObjectReactor*> transientReactors;
  resbuf* xdata = nullptr;

  int readers = 0;
  bool writer = false;
  int notifiers = 0;
  bool erased = false;
  bool eraseToggled = false;
  bool newObject = false;
  bool appendPending = false;
  bool modified = false;
  bool modifiedXData = false;
  bool modifiedGraphics = false;
  bool notifying = false;
  // The database reactors hear of the closing write open: like the object's own reactors they may read it.
  bool databaseHearing = false;
  bool closing = false;
  // The object as it was before the first change of this write open (undo filer data), kept while
  // the database records undo, so that cancel can put it back.
  std::vector<Adesk::UInt8> undoSnapshot;
  bool snapshotTaken = false;
  bool undoing = false;
  // The records of this write open's changes that the object recorded itself (undoFiler), in order, and
  // how many of them came before the snapshot was taken.
  std::vector<std::unique_ptr<AcDbBinaryDwgFiler>> partialUndo;
  size_t partialBeforeSnapshot = 0;
  // The id exchanges of this write open, kept while the database records undo, so that cancel and
  // undo give each object its id back: the id this object had before each exchange, in order.
  struct IdSwap {
    AcDbObjectId previousId;
    bool swapXdata;
    bool swapExtDict;
  };
  std::vector<IdSwap> undoSwaps;

  ~AcDbObjectImpl();
  // Forgets what this write open recorded for undo.
  void forgetUndo();
  static AcDbObjectImpl* of(const AcDbObject* obj) { return obj->mImpl.get(); }
  bool resident() const { return stub != nullptr; }
  bool isOpen() const { return readers > 0 || writer || notifiers > 0; }
  AcDbDatabase* db() const { return stub ? stub->db : nullptr; }

  // Sends one notification to the transient reactors, the persistent reactors (opened for notify)
  // and, when given, the database reactors.
  template <typename F>
  void notify(F&& f);
  void sendModified();
  void sendErased(bool erasing);
  void sendAppended();
};

struct AcDbHeaderVars {
  AcDbObjectId clayer, celtype, textstyle, dimstyle;
  AcDbObjectId tablestyle;  // null: the drawing's "Standard" table style
  AcCmColor cecolor;
  Adesk::Int32 celweight = AcDb::kLnWtByLayer;
  double celtscale = 1.0, ltscale = 1.0;
  bool tileMode = true;
  Adesk::Int16 luprec = 4, lunits = 2, auprec = 0, aunits = 0, pdmode = 0, insunits = 6;
  double angbase = 0.0;
  bool angdir = false;
  double pdsize = 0.0, textsize = 2.5, elevation = 0.0, thickness = 0.0;
  AcGePoint3d insbase;
  // The header variables of the DXF file read that the host does not use ($MEASUREMENT, $EXTMIN,
  // every $DIM* ...), each with its groups (code and value as the file held them), in the file's
  // order: written back as read.
  struct DxfVariable {
    std::u16string name;
    std::vector<std::pair<int, std::u16string>> groups;
  };
  std::vector<DxfVariable> dxfKept;
};

class AcDbDatabaseImpl {
public:
  AcDbDatabase* self = nullptr;
  // The entries by handle; they live in `stubStore`.
  std::map<Adesk::UInt64, AcDbStub*> stubs;
  AcDbStubStore stubStore;
  // The entries of the low handles by handle value, null where there is none: handles are given out
  // one after another, so nearly all of a drawing's entries are found here without a search of
  // `stubs`. It reaches only as far as the handles are dense (a damaged file may name a handle of 2^60);
  // entries above it are found in `stubs` alone. Replaced with `stubs`.
  std::vector<AcDbStub*> stubIndex;
  AcDbHandle handseed = AcDbHandle(1);
  enum Root {
    kBlockTable,
    kLayerTable,
    kLinetypeTable,
    kTextStyleTable,
    kDimStyleTable,
    kViewportTable,
    kUCSTable,
    kRegAppTable,
    kViewTable,
    kNamedObjects,
    kRootCount
  };
  AcDbObjectId roots[kRootCount];
  AcDbObjectId modelSpace, paperSpace, byLayer, byBlock, continuous, layerZero;
  AcDbHeaderVars vars;
  std::vector<AcDbDatabaseReactor*> reactors;
  bool undoRecording = true;
  std::u16string fileName;
  // The handles that DXF files give what the drawing keeps no object for: each block's start and end
  // (BLOCK, ENDBLK) and the end of an entity's vertices or attributes (SEQEND, as `end`), by the
  // handle of the block or entity. Taken from the handle seed when first written to DXF, kept from a
  // DXF file read; not filed in drawing files.
  struct DxfMarkers {
    AcDbHandle begin, end;
    // For a table or a dimension: the anonymous block that draws it in DXF files (DbGraphicsBlock.h),
    // its name, its record, its start and end and its entities in order.
    std::u16string block;
    AcDbHandle blockRecord, blockBegin, blockEnd;
    std::vector<AcDbHandle> blockEntities;
    // For a dimension of an outside file: the block its file drew it by, kept in the drawing, and the
    // dimension's fields (as its drawing file has them) when it was read.
    AcDbObjectId picture;
    std::vector<Adesk::UInt8> pictureOf;
  };
  std::map<Adesk::UInt64, DxfMarkers> dxfMarkers;
  // What the last read from a file found (rvdbaudit.h). The objects read have handles below
  // readSeed (0: the database was not read from a file); loadStepSeed is the handle seed when the
  // current module's drawing-load step began.
  RvDbOpenReport openReport;
  Adesk::UInt64 readSeed = 0;
  Adesk::UInt64 loadStepSeed = 0;
  // While a drawing is read: what the objects' readers noted for the audit (the kinds that their
  // pointer fields must name, their reals beyond any measure), by object handle.
  std::map<Adesk::UInt64, AcDbDwgFiler::ReadNotes> readNotes;
  // While a drawing is read: the values outside their sets that readers set to their defaults
  // (rvdbMendValue), by object handle, each as the audit says it.
  std::map<Adesk::UInt64, std::vector<std::u16string>> mended;
  // While a compact drawing file is read: the ids that the readers of objects that keep every id as
  // read (rvdbKeepsIdsAsRead) read, of those read whole and kept as their class, for the audit, which
  // then need not file them out again to learn what they name. An object's are idsRead[from] to
  // idsRead[from + count], with the owner it had when read; in the order read, of rising handles.
  struct IdsRead {
    AcDbStub* object = nullptr;
    AcDbStub* owner = nullptr;
    size_t from = 0, count = 0;
  };
  std::vector<rvdb::FiledId> idsRead;
  std::vector<IdsRead> idsReadOf;

  ~AcDbDatabaseImpl();
  AcDbStub* stubFor(AcDbHandle h, bool create) {
    const Adesk::UInt64 v = h.value();
    if (v < stubIndex.size() && stubIndex[size_t(v)]) return stubIndex[size_t(v)];
    return stubForUnindexed(h, create);
  }
  // stubFor of a handle the index does not hold (yet).
  AcDbStub* stubForUnindexed(AcDbHandle h, bool create);
  AcDbObjectId add(AcDbObject* obj, AcDbHandle handle);
  void buildDefaultDrawing();
  void completeStandardDrawing();
  // Replaces the contents (objects, roots, header variables, handle seed) by those of a database just
  // loaded, which is left empty.
  void takeOver(AcDbDatabaseImpl& from);
  void findFixedRecords();
  // The live record of that name in a root table, without opening it (null when there is none).
  AcDbObjectId recordNamed(Root root, const ACHAR* name) const;
  template <typename F>
  void forEachReactor(F&& f) {
    std::vector<AcDbDatabaseReactor*> copy = reactors;
    for (AcDbDatabaseReactor* r : copy)
      if (std::find(reactors.begin(), reactors.end(), r) != reactors.end()) f(r);
  }
};

// Hears every change of a database's header variables besides its reactors: `after` false before the
// change, true after it. The editor sets it once when the host library loads, to tell its reactors of
// the working database's changes as changes of system variables; null until then.
using RvDbHeaderVarObserver = void (*)(const AcDbDatabase* db, const ACHAR* name, bool after);
extern RvDbHeaderVarObserver gRvDbHeaderVarObserver;

// Erases (or unerases) the objects an owner takes with it; those already in that state and those
// that cannot be opened are left alone.
// The block an outside file drew the dimension by (DxfMarkers::picture), while the dimension's fields
// are as they were read; null otherwise.
AcDbObjectId rvdbDimensionPicture(const AcDbDimension* dimension);
// After a drawing file is loaded: the dimensions and tables saved while their outside file's block drew
// them are drawn by it again, as they were before the save.
void rvdbNoteFilePictures(AcDbDatabase& db);
void rvdbEraseOwned(const std::vector<AcDbObjectId>& ids, bool erasing);

// Adds the sub-objects made while their owner was outside a database (vertices, attributes) at the
// owner's first close in one; each is closed and its id appended to `ids`.
template <class T>
void rvdbAddPending(AcDbEntity* owner, std::vector<T*>& pending, std::vector<AcDbObjectId>& ids) {
  if (!owner->database() || pending.empty()) return;
  std::vector<T*> items;
  items.swap(pending);
  for (T* item : items) {
    AcDbObjectId id;
    if (owner->database()->addAcDbObject(id, item) != Acad::eOk) {
      delete item;
      continue;
    }
    item->setOwnerId(owner->objectId());
    if (item->layerId().isNull()) item->setPropertiesFrom(owner);
    item->close();
    ids.push_back(id);
  }
}

// Appends a sub-object to its owner (which must be open for write): to the database when the owner
// is in one (the item is then left open for write), else to the pending list.
template <class T>
Acad::ErrorStatus rvdbAppendOwned(AcDbEntity* owner, std::vector<T*>& pending, std::vector<AcDbObjectId>& ids,
                                  AcDbObjectId& objId, T* item) {
  objId.setNull();
  if (!item) return Acad::eNullObjectPointer;
  if (item->isDatabaseResident()) return Acad::eAlreadyInDb;
  if (!owner->isWriteEnabled()) return Acad::eNotOpenForWrite;
  owner->assertWriteEnabled();
  if (!owner->database()) {
    pending.push_back(item);
    return Acad::eOk;
  }
  Acad::ErrorStatus es = owner->database()->addAcDbObject(objId, item);
  if (es != Acad::eOk) return es;
  item->setOwnerId(owner->objectId());
  if (item->layerId().isNull()) item->setPropertiesFrom(owner);
  ids.push_back(objId);
  return Acad::eOk;
}

// The ids of the sub-objects that are not erased.
std::vector<AcDbObjectId> rvdbLiveIds(const std::vector<AcDbObjectId>& ids);
// Files the count and the ids of the live sub-objects, which the owner owns; reads one such id.
void rvdbWriteOwnedIds(AcDbDwgFiler* filer, const std::vector<AcDbObjectId>& ids);
void rvdbReadOwnedId(AcDbDwgFiler* filer, std::vector<AcDbObjectId>& ids);

// An iterator over the live sub-objects, or over the pending ones of an owner outside a database.
template <class T>
AcDbObjectIterator* rvdbOwnedIterator(const std::vector<T*>& pending, const std::vector<AcDbObjectId>& ids) {
  std::vector<AcDbObjectId> live = rvdbLiveIds(ids);
  std::vector<AcDbEntity*> items(pending.begin(), pending.end());
  return new AcDbObjectIterator(live, live.empty() ? items : std::vector<AcDbEntity*>{});
}

// The sub-objects of class T an owner holds, in its order: those in the database (the erased ones only
// when `withErased`), then the pending ones of an owner outside a database. Objects of another class
// among them are left out.
template <class T, class P>
std::vector<T*> rvdbOwnedObjects(const std::vector<AcDbObjectId>& ids, const std::vector<P*>& pending,
                                 bool withErased = false) {
  std::vector<T*> out;
  for (const AcDbObjectId& id : ids)
    if (T* item = id.stub() ? T::cast(id.stub()->object) : nullptr; item && (withErased || !id.isErased()))
      out.push_back(item);
  for (P* item : pending) {
    if constexpr (std::is_base_of_v<T, P>) out.push_back(item);
    else if (T* own = T::cast(item)) out.push_back(own);
  }
  return out;
}

// Files whether the sub-objects go as objects of their own (into a drawing file, once all are in the
// database), and then, if so, the ids of the live ones; true if they did. Otherwise the owner files
// copies of their fields, so that a copy of it owns new ones.
template <class P>
bool rvdbWriteOwnedAsObjects(AcDbDwgFiler* filer, const std::vector<P*>& pending,
                             const std::vector<AcDbObjectId>& ids) {
  const bool asObjects = filer->filerType() == AcDb::kFileFiler && pending.empty();
  filer->writeBool(asObjects);
  if (asObjects) rvdbWriteOwnedIds(filer, ids);
  return asObjects;
}

// Drops what an owner held before it reads its sub-objects anew: the pending ones are deleted.
template <class P>
void rvdbClearOwned(std::vector<P*>& pending, std::vector<AcDbObjectId>& ids) {
  for (P* item : pending) delete item;
  pending.clear();
  ids.clear();
}

// A text read from a filer; empty when none could be read (the filer's status tells).
std::u16string rvdbReadText(AcDbDwgFiler* filer);

struct AcDbProxyClassInfo;
// The original class of a proxy (null for any other object), and the class an object is filed under.
const AcDbProxyClassInfo* rvdbProxyClassInfo(const AcDbObject* obj);
// Sets what rvdbReadFailure (rvdbaudit.h) answers: why the file being read was refused.
void rvdbSetReadFailure(const std::u16string& words);
AcDbProxyClassInfo rvdbFiledClassInfo(const AcDbObject* obj);
// A new proxy object or entity of the class (the caller owns it).
AcDbObject* rvdbNewProxy(const AcDbProxyClassInfo& info, bool entity);

// Set by the loader around each object's reader: the filer it reads with and where its mends go.
void rvdbSetMendTarget(const AcDbDwgFiler* filer, std::vector<std::u16string>* mended);

// Audits a drawing just read (rvdbaudit.h), repairing what can be repaired; the findings go to `report`.
void rvdbAuditLoaded(AcDbDatabase& db, RvDbOpenReport& report);
// After a drawing is opened from the file `fileName` (null for none): each external reference it holds
// is noted in its report as kept and not loaded, with whether its file is beside the drawing.
void rvdbNoteExternalReferences(AcDbDatabase& db, const ACHAR* fileName);
// Gives each object that names no owner but another holds as owned (a module hands objects over while
// they are still open, so they cannot take the holder's name) that holder as its owner, as the
// drawing's writers are to file it.
void rvdbAdoptHeldOwners(AcDbDatabase& db);
// Whether an object of the drawing is open for write: a save is refused then (the object may be
// half-changed), before it changes anything, owners included.
bool rvdbHasObjectOpenForWrite(const AcDbDatabaseImpl& db);
// Whether the readers of the class's objects keep every id they read as read and their writers file
// those ids and no others: the ids read are then what an object names, for the audit
// (AcDbDatabaseImpl::idsRead).
bool rvdbKeepsIdsAsRead(const AcRxClass* c);

// Header variables filed with the drawing.
void rvdbFileHeaderOut(const AcDbDatabaseImpl& db, AcDbDwgFiler* filer);
Acad::ErrorStatus rvdbFileHeaderIn(AcDbDatabaseImpl& db, AcDbDwgFiler* filer);

// Runs f(reactor) for each transient reactor still attached, and f(persistentObject) for each
// persistent reactor that can be opened for notify.
template <typename F>
inline void AcDbObjectImpl::notify(F&& f) {
  notifying = true;
  std::vector<AcDbObjectReactor*> copy = transientReactors;
  for (AcDbObjectReactor* r : copy)
    if (std::find(transientReactors.begin(), transientReactors.end(), r) != transientReactors.end()) f(r);
  std::vector<AcDbObjectId> persist = persistentReactors;
  for (const AcDbObjectId& id : persist) {
    AcDbObject* target = nullptr;
    if (acdbOpenObject(target, id, AcDb::kForNotify) != Acad::eOk) continue;
    f(target);
    target->close();
  }
  notifying = false;
}
