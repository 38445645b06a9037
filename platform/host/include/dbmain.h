#pragma once
// The host's object database: database-resident objects (AcDbObject), entities (AcDbEntity), the
// database itself (AcDbDatabase), their reactors and the open/close functions.
//
// Objects in a database belong to it: they are opened (acdbOpenObject) for read, write or notify,
// used, and closed, never deleted by their user. An object that is not in a database belongs to
// whoever made it.
#include <memory>
#include <string>
#include <vector>

#include "AdAChar.h"
#include "acadstrc.h"
#include "acdb.h"
#include "adesk.h"
#include "adsdef.h"
#include "dbcolor.h"
#include "dbfiler.h"
#include "dbgrip.h"
#include "dbhandle.h"
#include "dbidmap.h"
#include "dbid.h"
#include "dbidar.h"
#include "dbintar.h"
#include "dbptrar.h"
#include "dbsubeid.h"
#include "gemat3d.h"
#include "gepnt3d.h"
#include "gept3dar.h"
#include "gidrawable.h"
#include "gevec3d.h"
#include "rxclass.h"
#include "rxobject.h"

class AcDbDatabase;
class AcDbDictionary;
class AcDbEntity;
class AcDbIdMapping;
class AcDbObject;
class AcDbExtents;
class AcDbBlockTable;
class AcDbLayerTable;
class AcDbLinetypeTable;
class AcDbTextStyleTable;
class AcDbDimStyleTable;
class AcDbViewportTable;
class AcDbUCSTable;
class AcDbRegAppTable;
class AcDbViewTable;
class AcDbBlockTableRecord;
class AcGiWorldDraw;
class AcGiViewportDraw;
class AcGePlane;
class AcDbObjectImpl;

// Receives the notifications of one object. Transient reactors are added with addReactor and are
// not filed; persistent reactors are objects (their ids are filed with the object they watch).
class AcDbObjectReactor : public AcRxObject {
public:
  ACRX_DECLARE_MEMBERS(AcDbObjectReactor);
  virtual void cancelled(const AcDbObject* dbObj) {}
  virtual void copied(const AcDbObject* dbObj, const AcDbObject* newObj) {}
  virtual void erased(const AcDbObject* dbObj, Adesk::Boolean isErasing = true) {}
  virtual void goodbye(const AcDbObject* dbObj) {}
  virtual void openedForModify(const AcDbObject* dbObj) {}
  virtual void modified(const AcDbObject* dbObj) {}
  virtual void subObjModified(const AcDbObject* dbObj, const AcDbObject* subObj) {}
  virtual void modifyUndone(const AcDbObject* dbObj) {}
  virtual void modifiedXData(const AcDbObject* dbObj) {}
  virtual void unappended(const AcDbObject* dbObj) {}
  virtual void reappended(const AcDbObject* dbObj) {}
  virtual void objectClosed(const AcDbObjectId objId) {}
};

class AcDbEntityReactor : public AcDbObjectReactor {
public:
  ACRX_DECLARE_MEMBERS(AcDbEntityReactor);
  virtual void modifiedGraphics(const AcDbEntity* dbObj) {}
};

class AcDbObject : public AcRxObject, public AcGiDrawable {
public:
  ACRX_DECLARE_MEMBERS(AcDbObject);
  ~AcDbObject() override;

  // Identity and ownership.
  AcDbObjectId objectId() const;
  AcDbObjectId ownerId() const;
  virtual Acad::ErrorStatus setOwnerId(AcDbObjectId objId);
  void getAcDbHandle(AcDbHandle& handle) const;
  AcDbHandle handle() const;
  AcDbDatabase* database() const;
  AcDbDatabase* databaseToUse() const;
  AcDbDatabase* intendedDatabase() const;
  Acad::ErrorStatus setIntendedDatabase(AcDbDatabase* db);

  // Extension dictionary: a dictionary the object owns, made on request.
  Acad::ErrorStatus createExtensionDictionary();
  AcDbObjectId extensionDictionary() const;
  // Erases the extension dictionary when it is empty (eContainerNotEmpty otherwise in the host; here
  // eNotApplicable).
  Acad::ErrorStatus releaseExtensionDictionary();

  // Open state. The host's rules: one writer or up to 256 readers; a writer excludes readers and
  // another writer; notify opens may come on top of either.
  Acad::ErrorStatus upgradeOpen();
  Acad::ErrorStatus downgradeOpen();
  Acad::ErrorStatus upgradeFromNotify(Adesk::Boolean& wasWritable);
  Acad::ErrorStatus downgradeToNotify(Adesk::Boolean wasWritable);
  // Ends one open: after a write open, sends the modified notifications (object reactors, then the
  // database reactors). For an object outside a database it does nothing.
  Acad::ErrorStatus close();
  // Ends a write open and restores the object as it was when it was opened (as recorded for undo:
  // nothing is restored while the database's undo recording is off).
  Acad::ErrorStatus cancel();
  // Erases (or unerases with false) the object; needs a write open. Erased objects stay in the
  // database until it is closed, are not saved, and open only when asked (openErased).
  Acad::ErrorStatus erase(Adesk::Boolean erasing = true);

  // Guards of members: reading needs an open (any mode), writing a write open; a member called on
  // an object in the wrong state aborts through the host's abort service, as on the host.
  void assertReadEnabled() const;
  void assertWriteEnabled(Adesk::Boolean autoUndo = true, Adesk::Boolean recordModified = true);
  void assertNotifyEnabled() const;
  // Partial undo, as on the host: an object that records a change itself rather than the whole of its
  // state calls assertWriteEnabled(false) and writes to undoFiler() what undoes that change, its own
  // class first (writeAddress(desc())). Each call starts a record of its own. Undoing the write open
  // hands each record, the last first, to applyPartialUndo with the class read from it; records written
  // after the state before the first recorded change was taken are covered by that state and are not
  // handed back. Null while nothing is recorded (the database records no undo, the object is undoing,
  // new, or not open for write).
  AcDbDwgFiler* undoFiler();
  // Undoes one change recorded through undoFiler; eNotApplicable for a class that records none.
  virtual Acad::ErrorStatus applyPartialUndo(AcDbDwgFiler* undoFiler, AcRxClass* classObj);

  bool isDatabaseResident() const;
  Adesk::Boolean isPersistent() const override { return isDatabaseResident(); }
  bool isErased() const;
  bool isEraseStatusToggled() const;
  bool isReadEnabled() const;
  bool isWriteEnabled() const;
  bool isNotifyEnabled() const;
  bool isModified() const;
  bool isModifiedXData() const;
  bool isModifiedGraphics() const;
  bool isNewObject() const;
  bool isNotifying() const;
  bool isUndoing() const;
  bool isCancelling() const;
  bool isReallyClosing() const;
  bool isTransactionResident() const { return false; }
  bool isAProxy() const;
  int numReaders() const;

  // Filing.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer);
  virtual Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dwgIn(AcDbDwgFiler* filer);
  Acad::ErrorStatus dwgOut(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dxfIn(AcDbDxfFiler* filer);
  Acad::ErrorStatus dxfOut(AcDbDxfFiler* filer) const;
  virtual AcDb::DuplicateRecordCloning mergeStyle() const { return AcDb::kDrcIgnore; }

  // Extended data: a result-buffer chain of groups (1001 application name, then its values). xData
  // returns a new copy (all applications, or the one named), which the caller releases with
  // acutRelRb; null when there is none. setXData replaces the data of each application named in the
  // chain; an application with no values after its name removes that application's data. Every
  // application must be registered in the database's application table (eIllegalReplacement... here
  // eInvalidInput otherwise).
  virtual resbuf* xData(const ACHAR* regappName = nullptr) const;
  virtual Acad::ErrorStatus setXData(const resbuf* xdata);

  // Reactors.
  void addReactor(AcDbObjectReactor* newObj) const;
  void removeReactor(AcDbObjectReactor* newObj) const;
  virtual void addPersistentReactor(AcDbObjectId objId);
  virtual Acad::ErrorStatus removePersistentReactor(AcDbObjectId objId);
  bool hasPersistentReactor(AcDbObjectId objId) const;
  AcDbObjectIdArray persistentReactors() const;

  // Hands this object's place in the database to newObject (not in a database): its id, handle, owner
  // and persistent reactors, and with the flags its extended data and extension dictionary (an
  // extension dictionary not kept is erased). This object must be open for write; newObject is then open
  // for write in its place (the caller closes it), and this object is left outside the database without
  // what it handed over. eObjectToBeDeleted: done, the caller deletes this object. eNullObjectPointer,
  // eInvalidInput (newObject is this one), eNotInDatabase, eNotOpenForWrite, eAlreadyInDb (newObject is
  // in a database), eWrongObjectType (newObject's class is not registered), eWasErased: nothing changed.
  Acad::ErrorStatus handOverTo(AcDbObject* newObject, Adesk::Boolean keepXData = true,
                               Adesk::Boolean keepExtDict = true);
  // This object and the object of otherId (same database) exchange their ids and handles, and so their
  // owners: whatever refers to an id (owners' lists, references of other objects, the drawing file)
  // now reaches the other object. Extended data and extension dictionaries stay with their objects unless
  // the flags exchange them too. This object must be open for write. eNotOpenForWrite, eNotInDatabase,
  // eNullObjectId, eWrongDatabase, eInvalidObjectId (no object loaded for the id), eInvalidInput (its own
  // id): nothing changed.
  Acad::ErrorStatus swapIdWith(AcDbObjectId otherId, Adesk::Boolean swapXdata = false,
                               Adesk::Boolean swapExtDict = false);

  // Copies.
  AcRxObject* clone() const override;
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;
  virtual Acad::ErrorStatus deepClone(AcDbObject* pOwnerObject, AcDbObject*& pClonedObject, AcDbIdMapping& idMap,
                                      Adesk::Boolean isPrimary = true) const;
  virtual Acad::ErrorStatus wblockClone(AcRxObject* pOwnerObject, AcDbObject*& pClonedObject, AcDbIdMapping& idMap,
                                        Adesk::Boolean isPrimary = true) const;

  // Notifications this object receives as a persistent reactor of another object.
  virtual void cancelled(const AcDbObject* dbObj) {}
  virtual void copied(const AcDbObject* dbObj, const AcDbObject* newObj) {}
  virtual void erased(const AcDbObject* dbObj, Adesk::Boolean isErasing = true) {}
  virtual void goodbye(const AcDbObject* dbObj) {}
  virtual void openedForModify(const AcDbObject* dbObj) {}
  virtual void modified(const AcDbObject* dbObj) {}
  virtual void subObjModified(const AcDbObject* dbObj, const AcDbObject* subObj) {}
  virtual void modifyUndone(const AcDbObject* dbObj) {}
  virtual void modifiedXData(const AcDbObject* dbObj) {}
  virtual void unappended(const AcDbObject* dbObj) {}
  virtual void reappended(const AcDbObject* dbObj) {}
  virtual void objectClosed(const AcDbObjectId objId) {}
  virtual void modifiedGraphics(const AcDbEntity* dbEnt) {}

  // Marks the graphics as changed (entities redraw on close).
  void recordGraphicsModified(Adesk::Boolean setModified = true);

protected:
  AcDbObject();
  // Hooks of derived classes: called by erase (before the state changes; a failure refuses the
  // erase), by opens and by close.
  virtual Acad::ErrorStatus subErase(Adesk::Boolean erasing) { return Acad::eOk; }
  virtual Acad::ErrorStatus subOpen(AcDb::OpenMode mode) { return Acad::eOk; }
  virtual Acad::ErrorStatus subClose() { return Acad::eOk; }
  virtual Acad::ErrorStatus subCancel() { return Acad::eOk; }
  // Hooks of handOverTo and swapIdWith, called before anything changes; a failure refuses the call.
  virtual Acad::ErrorStatus subHandOverTo(AcDbObject* newObject) { return Acad::eOk; }
  virtual Acad::ErrorStatus subSwapIdWith(AcDbObjectId otherId, Adesk::Boolean swapXdata, Adesk::Boolean swapExtDict) {
    return Acad::eOk;
  }

private:
  friend class AcDbDatabase;
  friend class AcDbObjectImpl;
  friend Acad::ErrorStatus acdbOpenObject(AcDbObject*&, AcDbObjectId, AcDb::OpenMode, bool);
  std::unique_ptr<AcDbObjectImpl> mImpl;
};

// Database-wide notifications.
class AcDbDatabaseReactor : public AcRxObject {
public:
  ACRX_DECLARE_MEMBERS(AcDbDatabaseReactor);
  virtual void objectAppended(const AcDbDatabase* dwg, const AcDbObject* dbObj) {}
  virtual void objectUnAppended(const AcDbDatabase* dwg, const AcDbObject* dbObj) {}
  virtual void objectReAppended(const AcDbDatabase* dwg, const AcDbObject* dbObj) {}
  virtual void objectOpenedForModify(const AcDbDatabase* dwg, const AcDbObject* dbObj) {}
  virtual void objectModified(const AcDbDatabase* dwg, const AcDbObject* dbObj) {}
  virtual void objectErased(const AcDbDatabase* dwg, const AcDbObject* dbObj, Adesk::Boolean pErased = true) {}
  virtual void headerSysVarWillChange(const AcDbDatabase* dwg, const ACHAR* name) {}
  virtual void headerSysVarChanged(const AcDbDatabase* dwg, const ACHAR* name, Adesk::Boolean bSuccess) {}
  virtual void proxyResurrectionCompleted(const AcDbDatabase* dwg, const ACHAR* appname, AcDbObjectIdArray& objects) {}
  virtual void goodbye(const AcDbDatabase* dwg) {}
};

class AcDbDatabaseImpl;

// Layouts of this stand-in's drawing files: tagged items (the first files), compact items with
// handles, ids and class data filed once, and the same followed by the proxy graphics of the entities
// of modules' classes, which a host without the module draws (written now).
enum class RvDrawingLayout : Adesk::UInt32 { kTagged = 1, kCompact = 2, kCompactWithGraphics = 3 };

// A drawing: its objects by handle, the fixed tables and dictionaries, header variables, reactors.
class AcDbDatabase : public AcRxObject {
public:
  ACRX_DECLARE_MEMBERS(AcDbDatabase);
  // buildDefaultDrawing: make the symbol tables with their standard records (model and paper space,
  // layer "0", line types "ByBlock", "ByLayer", "Continuous", text style "Standard", dimension style
  // "Standard", the "*Active" view port, application "ACAD") and the named-object dictionary.
  // Without it the database is empty, ready for readDwgFile.
  explicit AcDbDatabase(bool buildDefaultDrawing = true, bool noDocument = false);
  ~AcDbDatabase() override;
  AcDbDatabase(const AcDbDatabase&) = delete;
  AcDbDatabase& operator=(const AcDbDatabase&) = delete;

  // Adds an object, giving it a handle and an id; the object is left open for write, so the
  // caller closes it. eAlreadyInDb for an object of a database; eWrongObjectType for an object whose
  // class no loaded module registered (the object stays the caller's).
  Acad::ErrorStatus addAcDbObject(AcDbObject* pObj);
  Acad::ErrorStatus addAcDbObject(AcDbObjectId& objId, AcDbObject* pObj);
  // The id of a handle; with createIfNotFound an entry is made for a handle not used yet.
  Acad::ErrorStatus getAcDbObjectId(AcDbObjectId& retId, bool createIfNotFound, const AcDbHandle& objHandle,
                                    Adesk::UInt32 xRefId = 0);

  Acad::ErrorStatus getBlockTable(AcDbBlockTable*& pTable, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getLayerTable(AcDbLayerTable*& pTable, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getLinetypeTable(AcDbLinetypeTable*& pTable, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getTextStyleTable(AcDbTextStyleTable*& pTable, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getDimStyleTable(AcDbDimStyleTable*& pTable, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getViewportTable(AcDbViewportTable*& pTable, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getUCSTable(AcDbUCSTable*& pTable, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getRegAppTable(AcDbRegAppTable*& pTable, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getViewTable(AcDbViewTable*& pTable, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getSymbolTable(AcDbBlockTable*& p, AcDb::OpenMode mode = AcDb::kForRead) {
    return getBlockTable(p, mode);
  }
  Acad::ErrorStatus getSymbolTable(AcDbLayerTable*& p, AcDb::OpenMode mode = AcDb::kForRead) {
    return getLayerTable(p, mode);
  }
  Acad::ErrorStatus getSymbolTable(AcDbLinetypeTable*& p, AcDb::OpenMode mode = AcDb::kForRead) {
    return getLinetypeTable(p, mode);
  }
  Acad::ErrorStatus getSymbolTable(AcDbTextStyleTable*& p, AcDb::OpenMode mode = AcDb::kForRead) {
    return getTextStyleTable(p, mode);
  }
  Acad::ErrorStatus getSymbolTable(AcDbDimStyleTable*& p, AcDb::OpenMode mode = AcDb::kForRead) {
    return getDimStyleTable(p, mode);
  }
  Acad::ErrorStatus getSymbolTable(AcDbViewportTable*& p, AcDb::OpenMode mode = AcDb::kForRead) {
    return getViewportTable(p, mode);
  }
  Acad::ErrorStatus getSymbolTable(AcDbUCSTable*& p, AcDb::OpenMode mode = AcDb::kForRead) {
    return getUCSTable(p, mode);
  }
  Acad::ErrorStatus getSymbolTable(AcDbRegAppTable*& p, AcDb::OpenMode mode = AcDb::kForRead) {
    return getRegAppTable(p, mode);
  }
  Acad::ErrorStatus getSymbolTable(AcDbViewTable*& p, AcDb::OpenMode mode = AcDb::kForRead) {
    return getViewTable(p, mode);
  }
  Acad::ErrorStatus getNamedObjectsDictionary(AcDbDictionary*& pDict, AcDb::OpenMode mode = AcDb::kForRead);

  AcDbObjectId blockTableId() const;
  AcDbObjectId layerTableId() const;
  AcDbObjectId linetypeTableId() const;
  AcDbObjectId textStyleTableId() const;
  AcDbObjectId dimStyleTableId() const;
  AcDbObjectId viewportTableId() const;
  AcDbObjectId UCSTableId() const;
  AcDbObjectId regAppTableId() const;
  AcDbObjectId viewTableId() const;
  AcDbObjectId namedObjectsDictionaryId() const;
  // For each id, how many hard pointers and hard ownership ids the database's live (not erased)
  // objects file to it; counts gets one entry per id, in order.
  Acad::ErrorStatus countHardReferences(const AcDbObjectIdArray& ids, AcArray<Adesk::UInt32>& counts) const;
  AcDbObjectId modelSpaceId() const;
  AcDbObjectId paperSpaceId() const;
  // The block that entities are added to by commands: model space while TILEMODE is 1.
  AcDbObjectId currentSpaceId() const;
  AcDbObjectId byLayerLinetype() const;
  AcDbObjectId byBlockLinetype() const;
  AcDbObjectId continuousLinetype() const;
  AcDbObjectId layerZero() const;
  // Adds the line type `ltName` ("*" for every one) from a line type file (found through acedFindFile
  // when the name has no folder). eFileNotFound for a file that cannot be read, eKeyNotFound for a
  // name the file does not define, eDuplicateRecordName when the drawing has it already.
  Acad::ErrorStatus loadLineTypeFile(const ACHAR* ltName, const ACHAR* fileName);

  // Header variables that modules read and set.
  AcDbObjectId clayer() const;
  Acad::ErrorStatus setClayer(AcDbObjectId objId);
  AcDbObjectId celtype() const;
  Acad::ErrorStatus setCeltype(AcDbObjectId objId);
  AcDbObjectId textstyle() const;
  Acad::ErrorStatus setTextstyle(AcDbObjectId objId);
  AcDbObjectId dimstyle() const;
  Acad::ErrorStatus setDimstyle(AcDbObjectId objId);
  // The current table style (CTABLESTYLE): the one set, while it is a table style of this drawing that
  // is not erased, else the drawing's "Standard" table style when it has one, else null. Filed with the
  // drawing. setTablestyle refuses anything but a table style of this drawing (eWrongObjectType,
  // eWrongDatabase, eInvalidInput for null or erased).
  AcDbObjectId tablestyle() const;
  Acad::ErrorStatus setTablestyle(AcDbObjectId objId);
  AcCmColor cecolor() const;
  Acad::ErrorStatus setCecolor(const AcCmColor& color);
  AcDb::LineWeight celweight() const;
  Acad::ErrorStatus setCelweight(AcDb::LineWeight weight);
  // Whether a value is one of the line weights (the three special values included).
  static bool isValidLineWeight(int weight);
  // The line weight nearest to a value in hundredths of a millimetre: a valid one is itself; values
  // between two weights take the nearer (the lighter on a tie); values below 0 that are not one of the
  // special values take 0, values above the heaviest the heaviest.
  static AcDb::LineWeight getNearestLineWeight(int weight);
  double celtscale() const;
  Acad::ErrorStatus setCeltscale(double scale);
  double ltscale() const;
  Acad::ErrorStatus setLtscale(double scale);
  bool tileMode() const;
  Acad::ErrorStatus setTileMode(bool tileMode);
  Adesk::Int16 luprec() const;
  Acad::ErrorStatus setLuprec(Adesk::Int16 prec);
  Adesk::Int16 lunits() const;
  Acad::ErrorStatus setLunits(Adesk::Int16 units);
  Adesk::Int16 auprec() const;
  Acad::ErrorStatus setAuprec(Adesk::Int16 prec);
  Adesk::Int16 aunits() const;
  Acad::ErrorStatus setAunits(Adesk::Int16 units);
  double angbase() const;
  Acad::ErrorStatus setAngbase(double angle);
  bool angdir() const;
  Acad::ErrorStatus setAngdir(bool clockwise);
  Adesk::Int16 pdmode() const;
  Acad::ErrorStatus setPdmode(Adesk::Int16 mode);
  double pdsize() const;
  Acad::ErrorStatus setPdsize(double size);
  double textsize() const;
  Acad::ErrorStatus setTextsize(double size);
  Adesk::Int16 insunits() const;
  Acad::ErrorStatus setInsunits(Adesk::Int16 units);
  double elevation() const;
  Acad::ErrorStatus setElevation(double elevation);
  double thickness() const;
  Acad::ErrorStatus setThickness(double thickness);
  // The base point of the drawing when it is inserted as a block (INSBASE).
  AcGePoint3d insbase() const;
  Acad::ErrorStatus setInsbase(const AcGePoint3d& insbase);
  AcDbHandle handseed() const;
  Acad::ErrorStatus setHandseed(const AcDbHandle& handle);

  // Drawing files in this stand-in's own format. saveAs writes every object that is not erased (an
  // id of one that is not saved is written as null); readDwgFile fills an empty database (made without
  // the default drawing) and refuses a damaged file with eDwgNotRecoverable (eFileNotFound when it
  // cannot be opened, eInvalidDwgVersion for a newer format), leaving the database unchanged. A file
  // whose content the audit had to repair is opened repaired with eDwgObjectImproperlyRead
  // (rvdbaudit.h says what it checks and reports).
  Acad::ErrorStatus saveAs(const ACHAR* fileName, bool bBakAndRename = true,
                           AcDb::AcDbDwgVersion dwgVer = AcDb::kDHL_CURRENT, void* pSecParams = nullptr);
  Acad::ErrorStatus save();
  Acad::ErrorStatus readDwgFile(const ACHAR* fileName, int shmode = 0, bool bAllowCPConversion = false,
                                const ACHAR* wszPassword = nullptr);
  // The same, through memory (a whole file's bytes). Files are written in the compact layout with
  // proxy graphics; the layouts of earlier files are still read, and written on request.
  Acad::ErrorStatus writeToBuffer(std::vector<Adesk::UInt8>& bytes,
                                  RvDrawingLayout layout = RvDrawingLayout::kCompactWithGraphics) const;
  Acad::ErrorStatus readFromBuffer(const Adesk::UInt8* bytes, size_t length);
  // DXF files (text, UTF-8, version AC1032) that other programs read: every object that is not erased,
  // through its own DXF groups; a class without groups of its own files its drawing-file fields as
  // typed groups, so that it reads back whole. `precision` is the significant digits of reals: 16
  // (the default) writes each real in the shortest form that reads back as the same double.
  // eWasOpenForWrite while an object is open for write; eInvalidInput for a precision outside 0-16.
  Acad::ErrorStatus dxfOut(const ACHAR* fileName, int precision = 16, AcDb::AcDbDwgVersion dwgVer = AcDb::kDHL_CURRENT,
                           bool saveThumbnailImage = false);
  // Reads a DXF file (AC1015 on) into the database, replacing what it holds; what the file lacks of a
  // drawing (tables, standard records) is made as in a new drawing, and objects of classes not loaded
  // are kept as proxies. A damaged file is refused (eDwgNotRecoverable, eInvalidDxfCode,
  // eBadDxfSequence; eFileNotFound, eFileAccessErr when it cannot be read) with a message naming its
  // line on the command line and in the log file when one is named; the database is then unchanged.
  Acad::ErrorStatus dxfIn(const ACHAR* dxfFilename, const ACHAR* logFilename = nullptr);
  // The same through memory: the file's text (UTF-8), and the reason of a refusal.
  Acad::ErrorStatus dxfOutToText(std::string& utf8, int precision = 16, std::u16string* message = nullptr);
  Acad::ErrorStatus dxfInFromText(const char* bytes, size_t length, std::u16string* message = nullptr);
  Acad::ErrorStatus getFilename(const ACHAR*& pOutput) const;
  const ACHAR* filename() const;

  // Copies the model space of pDb into this database as a new block definition named pBlockName, with
  // the layers, line types and text styles its entities use (records of the same name already here
  // are used as they are). The source is left unchanged (preserveSourceDatabase is always honoured).
  // Refused before anything changes: eInvalidInput for no source or this database itself,
  // eInvalidSymbolTableName, eDuplicateRecordName when the block exists, eNotImplementedYet when an entity
  // or what it owns (attributes, an extension dictionary and its entries: cloned along) points at anything
  // but those records and dictionary-kept objects (its style: wblock cloned along, as wblockCloneObjects
  // carries it). Entities are checked as their wblock clones file them.
  Acad::ErrorStatus insert(AcDbObjectId& blockId, const ACHAR* pBlockName, AcDbDatabase* pDb,
                           bool preserveSourceDatabase = true);

  // Deep clone (dbidmap.h): clones the objects into the owner of this database (a block for entities, a
  // dictionary under the source's key, or any object), then translates the clones' ids through the
  // mapping; ids of objects not cloned stay as they are. With deferXlation the translation waits for a
  // later call without it. What the objects own (an extension dictionary and its entries, attributes,
  // the entities of a block, the entries of a dictionary) is cloned along under their clones; erased
  // sub-objects are left behind.
  Acad::ErrorStatus deepCloneObjects(const AcDbObjectIdArray& objectIds, const AcDbObjectId& owner,
                                     AcDbIdMapping& idMap, bool deferXlation = false);
  // Wblock clone of objects of this database into an owner of another: the clones take along what they
  // name by hard pointer (records of the symbol tables are matched by name, or copied when missing;
  // other objects are cloned under the counterparts of their owner dictionaries, an entry of the same
  // key already there being used instead with kDrcIgnore); soft pointers to objects not cloned become
  // null.
  Acad::ErrorStatus wblockCloneObjects(const AcDbObjectIdArray& objectIds, const AcDbObjectId& owner,
                                       AcDbIdMapping& idMap, AcDb::DuplicateRecordCloning drc,
                                       bool deferXlation = false);
  // A new drawing (the caller owns it) whose model space holds wblock clones of the entities, with the
  // base point as its insertion base (INSBASE).
  Acad::ErrorStatus wblock(AcDbDatabase*& pOutputDb, const AcDbObjectIdArray& outObjIds, const AcGePoint3d& basePoint);

  // Reactors: database reactors are transient and belong to their caller.
  void addReactor(AcDbDatabaseReactor* pReactor) const;
  void removeReactor(AcDbDatabaseReactor* pReactor) const;

  // Undo recording: while disabled, changes are not recorded for undo.
  void disableUndoRecording(bool disable);
  bool undoRecording() const;

  // Ids of every object of the database (loaded, not erased unless asked), in handle order.
  AcDbObjectIdArray objectIds(bool includeErased = false) const;
  // Number of open objects (the host refuses to save or close with objects open for write).
  int numberOfOpenObjects() const;

  AcDbDatabaseImpl* impl() const { return mImpl.get(); }

private:
  friend class AcDbObject;
  friend class AcDbObjectImpl;
  friend class AcDbDatabaseImpl;
  std::unique_ptr<AcDbDatabaseImpl> mImpl;
};

// An axis-aligned box; empty until a point is added.
class AcDbExtents {
public:
  AcDbExtents();
  AcDbExtents(const AcGePoint3d& min, const AcGePoint3d& max);
  AcGePoint3d minPoint() const { return mMin; }
  AcGePoint3d maxPoint() const { return mMax; }
  Acad::ErrorStatus set(const AcGePoint3d& min, const AcGePoint3d& max);
  void addPoint(const AcGePoint3d& pt);
  void addExt(const AcDbExtents& src);
  void expandBy(const AcGeVector3d& vec);
  void transformBy(const AcGeMatrix3d& mat);
  bool isEmpty() const { return mMin.x > mMax.x; }

private:
  AcGePoint3d mMin, mMax;
};

// Base of everything drawn: layer, colour, line type and its scale, line weight, visibility, and
// the drawing, editing and query protocol that derived entities implement through the sub* hooks.
class AcDbEntity : public AcDbObject {
public:
  ACRX_DECLARE_MEMBERS(AcDbEntity);
  ~AcDbEntity() override;

  AcDbObjectId blockId() const;

  AcCmColor color() const;
  virtual Acad::ErrorStatus setColor(const AcCmColor& color, Adesk::Boolean doSubents = true);
  Adesk::UInt16 colorIndex() const;
  virtual Acad::ErrorStatus setColorIndex(Adesk::UInt16 color, Adesk::Boolean doSubents = true);
  AcCmEntityColor entityColor() const;

  // The layer's name as a new text the caller frees (acutDelString).
  ACHAR* layer() const;
  AcDbObjectId layerId() const;
  // eKeyNotFound when the layer is not in the entity's database (or the working database).
  virtual Acad::ErrorStatus setLayer(const ACHAR* newVal, Adesk::Boolean doSubents = true,
                                     bool allowHiddenLayer = false);
  virtual Acad::ErrorStatus setLayer(AcDbObjectId newVal, Adesk::Boolean doSubents = true,
                                     bool allowHiddenLayer = false);
  ACHAR* linetype() const;
  AcDbObjectId linetypeId() const;
  virtual Acad::ErrorStatus setLinetype(const ACHAR* newVal, Adesk::Boolean doSubents = true);
  virtual Acad::ErrorStatus setLinetype(AcDbObjectId newVal, Adesk::Boolean doSubents = true);
  double linetypeScale() const;
  virtual Acad::ErrorStatus setLinetypeScale(double newval, Adesk::Boolean doSubents = true);
  AcDb::Visibility visibility() const;
  virtual Acad::ErrorStatus setVisibility(AcDb::Visibility newVal, Adesk::Boolean doSubents = true);
  AcDb::LineWeight lineWeight() const;
  virtual Acad::ErrorStatus setLineWeight(AcDb::LineWeight newVal, Adesk::Boolean doSubents = true);
  // Copies layer, colour, line type, line type scale, line weight and visibility.
  Acad::ErrorStatus setPropertiesFrom(const AcDbEntity* pEntity, Adesk::Boolean doSubents = true);
  // Sets the properties to the database's current ones (CLAYER, CECOLOR, CELTYPE, CELTSCALE,
  // CELWEIGHT); the entity's own database, else the one given, else the working database.
  void setDatabaseDefaults(AcDbDatabase* pDb = nullptr);
  // The entity's coordinate system as the matrix from it to the world: the identity unless the entity
  // keeps its data in the plane of its normal (circles, arcs, lightweight and 2D polylines), whose
  // system follows the arbitrary axis rule.
  virtual void getEcs(AcGeMatrix3d& retVal) const;
  // Whether the entity lies in one plane, and that plane; an entity of no plane of its own answers false
  // and eNotApplicable (curves answer from their geometry).
  virtual Adesk::Boolean isPlanar() const { return false; }
  virtual Acad::ErrorStatus getPlane(AcGePlane& /*plane*/, AcDb::Planarity& /*type*/) const {
    return Acad::eNotApplicable;
  }

  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const { return subGetGeomExtents(extents); }
  Acad::ErrorStatus explode(AcDbVoidPtrArray& entitySet) const { return subExplode(entitySet); }
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) { return subTransformBy(xform); }
  Acad::ErrorStatus getTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& pEnt) const {
    return subGetTransformedCopy(xform, pEnt);
  }
  Acad::ErrorStatus intersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, AcGePoint3dArray& points,
                                  Adesk::GsMarker thisGsMarker = 0, Adesk::GsMarker otherGsMarker = 0) const {
    return subIntersectWith(pEnt, intType, points, thisGsMarker, otherGsMarker);
  }
  Acad::ErrorStatus intersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, const AcGePlane& projPlane,
                                  AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker = 0,
                                  Adesk::GsMarker otherGsMarker = 0) const {
    return subIntersectWith(pEnt, intType, projPlane, points, thisGsMarker, otherGsMarker);
  }
  Acad::ErrorStatus getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes, AcDbIntArray& geomIds) const {
    return subGetGripPoints(gripPoints, osnapModes, geomIds);
  }
  Acad::ErrorStatus moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    return subMoveGripPointsAt(indices, offset);
  }
  Acad::ErrorStatus getStretchPoints(AcGePoint3dArray& stretchPoints) const {
    return subGetStretchPoints(stretchPoints);
  }
  Acad::ErrorStatus moveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    return subMoveStretchPointsAt(indices, offset);
  }
  Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                   const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                   const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                   AcDbIntArray& geomIds) const {
    return subGetOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
  }
  // Grip-data forms. The base answers eNotImplementedYet, and the host then uses the point forms.
  Acad::ErrorStatus getGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                  const AcGeVector3d& curViewDir, int bitflags) const {
    return subGetGripPoints(grips, curViewUnitSize, gripSize, curViewDir, bitflags);
  }
  Acad::ErrorStatus moveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset, int bitflags) {
    return subMoveGripPointsAt(gripAppData, offset, bitflags);
  }
  void gripStatus(AcDb::GripStat status) { subGripStatus(status); }
  Acad::ErrorStatus getGripPointsAtSubentPath(const AcDbFullSubentPath& path, AcDbGripDataPtrArray& grips,
                                              double curViewUnitSize, int gripSize, const AcGeVector3d& curViewDir,
                                              int bitflags) const {
    return subGetGripPointsAtSubentPath(path, grips, curViewUnitSize, gripSize, curViewDir, bitflags);
  }
  Acad::ErrorStatus moveGripPointsAtSubentPaths(const AcDbFullSubentPathArray& paths,
                                                const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                int bitflags) {
    return subMoveGripPointsAtSubentPaths(paths, gripAppData, offset, bitflags);
  }
  void subentGripStatus(AcDb::GripStat status, const AcDbFullSubentPath& path) { subSubentGripStatus(status, path); }
  // A drag of the entity starts, ends or is given up; the host calls it on the entity open for read. The
  // base does nothing.
  virtual void dragStatus(const AcDb::DragStat status) {}

  // Subentities. The base has none: eNotApplicable, and a null subentity pointer. The paths found at a
  // graphics marker are a new array the caller frees with delete[].
  Acad::ErrorStatus getSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                                             const AcGePoint3d& pickPoint, const AcGeMatrix3d& viewXform, int& numPaths,
                                             AcDbFullSubentPath*& subentPaths, int numInserts = 0,
                                             AcDbObjectId* entAndInsertStack = nullptr) const {
    return subGetSubentPathsAtGsMarker(type, gsMark, pickPoint, viewXform, numPaths, subentPaths, numInserts,
                                       entAndInsertStack);
  }
  Acad::ErrorStatus getGsMarkersAtSubentPath(const AcDbFullSubentPath& path, AcArray<Adesk::GsMarker>& markers) const {
    return subGetGsMarkersAtSubentPath(path, markers);
  }
  // A new entity (not in a database) for the subentity, which the caller deletes; null when there is none.
  AcDbEntity* subentPtr(const AcDbFullSubentPath& path) const { return subSubentPtr(path); }
  Acad::ErrorStatus deleteSubentPaths(const AcDbFullSubentPathArray& paths) { return subDeleteSubentPaths(paths); }

  void list() const { subList(); }
  // Highlighting of the entity or of one subentity, recorded by the editor (rvedinput.h); eNullObjectId
  // for an entity outside a database.
  Acad::ErrorStatus highlight(const AcDbFullSubentPath& path = kNullSubent, bool highlightAll = false) const {
    return subHighlight(path, highlightAll);
  }
  Acad::ErrorStatus unhighlight(const AcDbFullSubentPath& path = kNullSubent, bool highlightAll = false) const {
    return subUnhighlight(path, highlightAll);
  }
  Acad::ErrorStatus draw() { return Acad::eOk; }

  // DXF: the subclass marker "AcDbEntity", then layer (8), line type (6), colour (62), line weight
  // (370), line type scale (48) and visibility (60). The reader answers eBadDxfSequence when the
  // marker is missing.
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  AcDbEntity();
  virtual Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const { return Acad::eInvalidExtents; }
  virtual Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const { return Acad::eNotApplicable; }
  virtual Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) { return Acad::eNotApplicable; }
  virtual Acad::ErrorStatus subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& pEnt) const;
  virtual Acad::ErrorStatus subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, AcGePoint3dArray& points,
                                             Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const;
  virtual Acad::ErrorStatus subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType,
                                             const AcGePlane& projPlane, AcGePoint3dArray& points,
                                             Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const;
  virtual Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                             AcDbIntArray& geomIds) const {
    return Acad::eOk;
  }
  virtual Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    return Acad::eOk;
  }
  virtual Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const;
  virtual Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset);
  virtual Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                              const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                              const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                              AcDbIntArray& geomIds) const {
    return Acad::eOk;
  }
  virtual Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                             const AcGeVector3d& curViewDir, int bitflags) const {
    return Acad::eNotImplementedYet;
  }
  virtual Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                int bitflags) {
    return Acad::eNotImplementedYet;
  }
  virtual void subGripStatus(AcDb::GripStat status) {}
  virtual Acad::ErrorStatus subGetGripPointsAtSubentPath(const AcDbFullSubentPath& path, AcDbGripDataPtrArray& grips,
                                                         double curViewUnitSize, int gripSize,
                                                         const AcGeVector3d& curViewDir, int bitflags) const {
    return Acad::eNotImplementedYet;
  }
  virtual Acad::ErrorStatus subMoveGripPointsAtSubentPaths(const AcDbFullSubentPathArray& paths,
                                                           const AcDbVoidPtrArray& gripAppData,
                                                           const AcGeVector3d& offset, int bitflags) {
    return Acad::eNotImplementedYet;
  }
  virtual void subSubentGripStatus(AcDb::GripStat status, const AcDbFullSubentPath& path) {}
  virtual Acad::ErrorStatus subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                                                        const AcGePoint3d& pickPoint, const AcGeMatrix3d& viewXform,
                                                        int& numPaths, AcDbFullSubentPath*& subentPaths, int numInserts,
                                                        AcDbObjectId* entAndInsertStack) const;
  virtual Acad::ErrorStatus subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                        AcArray<Adesk::GsMarker>& markers) const {
    return Acad::eNotApplicable;
  }
  virtual AcDbEntity* subSubentPtr(const AcDbFullSubentPath& path) const { return nullptr; }
  virtual Acad::ErrorStatus subDeleteSubentPaths(const AcDbFullSubentPathArray& paths) { return Acad::eNotApplicable; }
  virtual Acad::ErrorStatus subHighlight(const AcDbFullSubentPath& path, bool highlightAll) const;
  virtual Acad::ErrorStatus subUnhighlight(const AcDbFullSubentPath& path, bool highlightAll) const;
  virtual void subList() const;
  // The entity's properties become the traits its drawing starts with.
  Adesk::UInt32 subSetAttributes(AcGiDrawableTraits* traits) override;

private:
  AcCmColor mColor;
  AcDbObjectId mLayer;
  AcDbObjectId mLinetype;
  double mLinetypeScale = 1.0;
  Adesk::Int32 mLineWeight = AcDb::kLnWtByLayer;
  Adesk::Int32 mVisibility = AcDb::kVisible;
};

// Opens an object of a database. Errors: eNullObjectId, eUnknownHandle (id of no object),
// eWasErased (erased and not openErased), eWasOpenForWrite / eWasOpenForRead / eWasOpenForNotify
// (refused by the open state), eAtMaxReaders, eNotThatKindOfClass (typed forms).
Acad::ErrorStatus acdbOpenObject(AcDbObject*& pObj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false);
Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& pObj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false);
Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& pEnt, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false);

template <class T>
inline Acad::ErrorStatus acdbOpenObject(T*& pObj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false) {
  pObj = nullptr;
  AcDbObject* p = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(p, id, mode, openErased);
  if (es != Acad::eOk) return es;
  pObj = T::cast(p);
  if (pObj == nullptr) {
    p->close();
    return Acad::eNotThatKindOfClass;
  }
  return Acad::eOk;
}

// The entity name of an id (and back) in the result-buffer interface.
Acad::ErrorStatus acdbGetAdsName(ads_name& objName, AcDbObjectId objId);
Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& objId, const ads_name objName);

// The database that host services work on when no database is given (the current document's).
AcDbDatabase* acdbCurDwg();

// Registers the database classes of the host (idempotent; done when the library loads).
void acdbInitDatabaseClasses();
