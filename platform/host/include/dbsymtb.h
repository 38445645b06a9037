#pragma once
// Symbol tables and their records: blocks, layers, line types, text styles, dimension styles,
// view ports, views, UCSs and registered applications. Names compare without regard to case.
#include <string>
#include <unordered_map>
#include <vector>

#include "dbmain.h"

class AcDbSymbolTableIterator;
class AcDbBlockTableRecordIterator;
struct RvDbDxfAccess;

class AcDbSymbolTableRecord : public AcDbObject {
public:
  ACRX_DECLARE_MEMBERS(AcDbSymbolTableRecord);
  ~AcDbSymbolTableRecord() override;

  // getName(ACHAR*&) hands out a new text the caller frees (acutDelString); the other form points
  // into the record and is valid while it is open.
  Acad::ErrorStatus getName(ACHAR*& pName) const;
  Acad::ErrorStatus getName(const ACHAR*& pName) const;
  const ACHAR* getName() const;
  // eInvalidSymbolTableName for an empty name or one with the characters the host forbids
  // (<>/\":;?*|,=`), eDuplicateRecordName when the table holds another record of that name.
  Acad::ErrorStatus setName(const ACHAR* pName);
  bool isDependent() const { return false; }
  bool isResolved() const { return true; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  AcDbSymbolTableRecord();
  // The reader of each record's DXF groups: the base, then the class's marker and groups, of which
  // the name (2) is taken here and every other group goes to `take` (defined where the records'
  // DXF groups are).
  template <class Take>
  Acad::ErrorStatus dxfInRecord(AcDbDxfFiler* filer, const ACHAR* subclass, Take&& take);

private:
  // Tells the table that holds the record that its name changed from `before`.
  void noteRenamed(const std::u16string& before) const;
  std::u16string mName;
};

class AcDbSymbolTable : public AcDbObject {
public:
  ACRX_DECLARE_MEMBERS(AcDbSymbolTable);
  ~AcDbSymbolTable() override;

  Acad::ErrorStatus getAt(const ACHAR* entryName, AcDbSymbolTableRecord*& pRec, AcDb::OpenMode openMode,
                          bool openErasedRec = false) const;
  Acad::ErrorStatus getAt(const ACHAR* entryName, AcDbObjectId& recordId, bool getErasedRecord = false) const;
  bool has(const ACHAR* name) const;
  bool has(AcDbObjectId id) const;

private:
  void nameAnonymousBlock(AcDbSymbolTableRecord* record) const;

public:
  // Adds a new record (which must have a name not used yet) to the database and the table; the
  // record is left open for write, so the caller closes it. A block named "*U" is anonymous and gets
  // the first free name "*U1", "*U2" ...
  Acad::ErrorStatus add(AcDbSymbolTableRecord* pRecord);
  Acad::ErrorStatus add(AcDbObjectId& recordId, AcDbSymbolTableRecord* pRecord);
  Acad::ErrorStatus newIterator(AcDbSymbolTableIterator*& pIterator, bool atBeginning = true,
                                bool skipDeleted = true) const;
  // Record ids in the order they were added (erased ones too).
  const std::vector<AcDbObjectId>& recordIds() const;
  // The first record of that name (erased ones too when `erased`) without opening the table, in the
  // time of a look-up in a hash table; null for none. The database's own look-ups go through it.
  AcDbObjectId recordNamed(const ACHAR* name, bool erased = false) const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  AcDbSymbolTable();
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  // The class of the records this table holds.
  virtual AcRxClass* recordClass() const = 0;

private:
  friend struct RvDbDxfAccess;
  friend class AcDbSymbolTableRecord;
  // Sets the records (a file's, read); the names are looked up anew.
  void setRecordIds(std::vector<AcDbObjectId> ids);
  // Appends a record, which keeps the names' index.
  void appendRecordId(const AcDbObjectId& id);
  std::vector<AcDbObjectId> mRecords;
  // The records by their names (as names compare: without regard to case), each name's in the order of
  // mRecords: made on the first look-up after the records were set or one was renamed, kept as records
  // are appended. A drawing of 100 000 blocks looks each up by name as it is read.
  mutable std::unordered_map<std::u16string, std::vector<AcDbObjectId>> mByName;
  mutable bool mByNameMade = false;
};

class AcDbSymbolTableIterator {
public:
  virtual ~AcDbSymbolTableIterator() = default;
  void start(bool atBeginning = true, bool skipDeleted = true);
  bool done() const;
  void step(bool forward = true, bool skipDeleted = true);
  Acad::ErrorStatus getRecordId(AcDbObjectId& id) const;
  Acad::ErrorStatus getRecord(AcDbSymbolTableRecord*& pRecord, AcDb::OpenMode openMode = AcDb::kForRead,
                              bool openErasedRecord = false) const;
  Acad::ErrorStatus seek(AcDbObjectId id);
  Acad::ErrorStatus seek(const AcDbSymbolTableRecord* pRecord);

protected:
  friend class AcDbSymbolTable;
  AcDbSymbolTableIterator(std::vector<AcDbObjectId> ids) : mIds(std::move(ids)) {}
  void skip(bool forward);
  std::vector<AcDbObjectId> mIds;
  long long mPos = 0;
  bool mSkipDeleted = true;
};

// Declares a table, its record and its iterator with the typed forms of the members.
#define RV_DB_SYMBOL_TABLE(TABLE, RECORD, ITERATOR)                                                              \
  class RECORD;                                                                                                  \
  class ITERATOR : public AcDbSymbolTableIterator {                                                              \
  public:                                                                                                        \
    using AcDbSymbolTableIterator::getRecord;                                                                    \
    Acad::ErrorStatus getRecord(RECORD*& pRecord, AcDb::OpenMode openMode = AcDb::kForRead,                      \
                                bool openErasedRec = false) const;                                               \
                                                                                                                 \
  private:                                                                                                       \
    friend class TABLE;                                                                                          \
    ITERATOR(std::vector<AcDbObjectId> ids) : AcDbSymbolTableIterator(std::move(ids)) {}                         \
  };                                                                                                             \
  class TABLE : public AcDbSymbolTable {                                                                         \
  public:                                                                                                        \
    ACRX_DECLARE_MEMBERS(TABLE);                                                                                 \
    TABLE();                                                                                                     \
    using AcDbSymbolTable::add;                                                                                  \
    using AcDbSymbolTable::getAt;                                                                                \
    using AcDbSymbolTable::newIterator;                                                                          \
    Acad::ErrorStatus getAt(const ACHAR* entryName, RECORD*& pRec, AcDb::OpenMode openMode,                      \
                            bool openErasedRec = false) const;                                                   \
    Acad::ErrorStatus add(RECORD* pRecord);                                                                      \
    Acad::ErrorStatus add(AcDbObjectId& recordId, RECORD* pRecord);                                              \
    Acad::ErrorStatus newIterator(ITERATOR*& pIterator, bool atBeginning = true, bool skipDeleted = true) const; \
                                                                                                                 \
  protected:                                                                                                     \
    AcRxClass* recordClass() const override;                                                                     \
  };

RV_DB_SYMBOL_TABLE(AcDbBlockTable, AcDbBlockTableRecord, AcDbBlockTableIterator)
RV_DB_SYMBOL_TABLE(AcDbLayerTable, AcDbLayerTableRecord, AcDbLayerTableIterator)
RV_DB_SYMBOL_TABLE(AcDbLinetypeTable, AcDbLinetypeTableRecord, AcDbLinetypeTableIterator)
RV_DB_SYMBOL_TABLE(AcDbTextStyleTable, AcDbTextStyleTableRecord, AcDbTextStyleTableIterator)
RV_DB_SYMBOL_TABLE(AcDbDimStyleTable, AcDbDimStyleTableRecord, AcDbDimStyleTableIterator)
RV_DB_SYMBOL_TABLE(AcDbViewportTable, AcDbViewportTableRecord, AcDbViewportTableIterator)
RV_DB_SYMBOL_TABLE(AcDbViewTable, AcDbViewTableRecord, AcDbViewTableIterator)
RV_DB_SYMBOL_TABLE(AcDbUCSTable, AcDbUCSTableRecord, AcDbUCSTableIterator)
RV_DB_SYMBOL_TABLE(AcDbRegAppTable, AcDbRegAppTableRecord, AcDbRegAppTableIterator)
#undef RV_DB_SYMBOL_TABLE

// Model space ("*Model_Space"), paper space ("*Paper_Space") and block definitions: an ordered list
// of the entities the block owns.
class AcDbBlockTableRecord : public AcDbSymbolTableRecord {
public:
  ACRX_DECLARE_MEMBERS(AcDbBlockTableRecord);
  AcDbBlockTableRecord();
  ~AcDbBlockTableRecord() override;

  // Adds the entity to the database and to this block (which must be open for write and in a
  // database); the entity is left open for write, so the caller closes it.
  Acad::ErrorStatus appendAcDbEntity(AcDbEntity* pEntity);
  Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& pOutputId, AcDbEntity* pEntity);
  Acad::ErrorStatus newIterator(AcDbBlockTableRecordIterator*& pIterator, bool atBeginning = true,
                                bool skipDeleted = true) const;
  // The entity ids in order, erased ones too.
  const std::vector<AcDbObjectId>& entityIds() const;

  AcGePoint3d origin() const;
  Acad::ErrorStatus setOrigin(const AcGePoint3d& pt);
  Acad::ErrorStatus comments(ACHAR*& pString) const;
  Acad::ErrorStatus setComments(const ACHAR* pString);
  bool isLayout() const;
  // The layout object of model or paper space (AcDbLayout), made the first time it is asked for; null for
  // any other block, or when the drawing's layout dictionary cannot be opened for write to make it.
  AcDbObjectId getLayoutId() const;
  bool isAnonymous() const;
  bool hasAttributeDefinitions() const { return false; }
  // An external reference: a block that stands for the drawing of another file (its path), which the
  // host keeps and does not load (so the block holds nothing of it); an overlay is one that the
  // drawings referencing this one do not take with it.
  bool isFromExternalReference() const;
  bool isFromOverlayReference() const;
  Acad::ErrorStatus pathName(const ACHAR*& path) const;
  Acad::ErrorStatus setPathName(const ACHAR* path);
  // The flags of the block's start in DXF files (70) beyond anonymity, which its name says: 2 it has
  // attribute definitions, 4 an external reference, 8 an overlay, 16 it depends on an external
  // reference, 32 the reference was resolved, 64 it is referenced. Kept as a file gave them.
  static constexpr Adesk::Int16 kXrefFlags = 2 | 4 | 8 | 16 | 32 | 64;
  Adesk::Int16 xrefFlags() const;
  Acad::ErrorStatus setXrefFlags(Adesk::Int16 flags);
  Acad::ErrorStatus getBlockReferenceIds(AcDbObjectIdArray& ids, bool bDirectOnly = true,
                                         bool bForceValidity = false) const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

private:
  friend class AcDbEntity;
  friend struct RvDbDxfAccess;
  std::vector<AcDbObjectId> mEntities;
  AcGePoint3d mOrigin;
  std::u16string mComments;
  Adesk::Int16 mXrefFlags = 0;
  std::u16string mPathName;
};

class AcDbBlockTableRecordIterator {
public:
  void start(bool atBeginning = true, bool skipDeleted = true);
  bool done() const;
  void step(bool forward = true, bool skipDeleted = true);
  Acad::ErrorStatus getEntityId(AcDbObjectId& entityId) const;
  Acad::ErrorStatus getEntity(AcDbEntity*& pEntity, AcDb::OpenMode openMode = AcDb::kForRead,
                              bool openErasedEntity = false) const;
  Acad::ErrorStatus seek(AcDbObjectId id);
  Acad::ErrorStatus seek(const AcDbEntity* pEntity);
  AcDbBlockTableRecord* blockTableRecord() const { return mBlock; }

private:
  friend class AcDbBlockTableRecord;
  AcDbBlockTableRecordIterator(const AcDbBlockTableRecord* block, std::vector<AcDbObjectId> ids);
  void skip(bool forward);
  AcDbBlockTableRecord* mBlock;
  std::vector<AcDbObjectId> mIds;
  long long mPos = 0;
  bool mSkipDeleted = true;
};

class AcDbLayerTableRecord : public AcDbSymbolTableRecord {
public:
  ACRX_DECLARE_MEMBERS(AcDbLayerTableRecord);
  AcDbLayerTableRecord();

  bool isFrozen() const {
    assertReadEnabled();
    return mFrozen;
  }
  Acad::ErrorStatus setIsFrozen(bool frozen) {
    assertWriteEnabled();
    mFrozen = frozen;
    return Acad::eOk;
  }
  bool isOff() const {
    assertReadEnabled();
    return mOff;
  }
  void setIsOff(bool off) {
    assertWriteEnabled();
    mOff = off;
  }
  bool isLocked() const {
    assertReadEnabled();
    return mLocked;
  }
  void setIsLocked(bool locked) {
    assertWriteEnabled();
    mLocked = locked;
  }
  bool isPlottable() const {
    assertReadEnabled();
    return mPlottable;
  }
  Acad::ErrorStatus setIsPlottable(bool plot) {
    assertWriteEnabled();
    mPlottable = plot;
    return Acad::eOk;
  }
  bool isHidden() const { return false; }
  AcCmColor color() const {
    assertReadEnabled();
    return mColor;
  }
  void setColor(const AcCmColor& color) {
    assertWriteEnabled();
    mColor = color;
  }
  AcCmEntityColor entityColor() const { return color().entityColor(); }
  AcDbObjectId linetypeObjectId() const {
    assertReadEnabled();
    return mLinetype;
  }
  Acad::ErrorStatus setLinetypeObjectId(AcDbObjectId id) {
    assertWriteEnabled();
    mLinetype = id;
    return Acad::eOk;
  }
  AcDb::LineWeight lineWeight() const {
    assertReadEnabled();
    return AcDb::LineWeight(mLineWeight);
  }
  Acad::ErrorStatus setLineWeight(AcDb::LineWeight weight) {
    if (!rvdbIsLineWeight(weight)) return Acad::eInvalidInput;
    assertWriteEnabled();
    mLineWeight = weight;
    return Acad::eOk;
  }
  ACHAR* description() const;
  Acad::ErrorStatus setDescription(const ACHAR* description);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
  bool mFrozen = false, mOff = false, mLocked = false, mPlottable = true;
  AcCmColor mColor;
  AcDbObjectId mLinetype;
  Adesk::Int32 mLineWeight = AcDb::kLnWtByLwDefault;
  std::u16string mDescription;
};

class AcDbLinetypeTableRecord : public AcDbSymbolTableRecord {
public:
  ACRX_DECLARE_MEMBERS(AcDbLinetypeTableRecord);
  AcDbLinetypeTableRecord();

  Acad::ErrorStatus comments(ACHAR*& pString) const;
  Acad::ErrorStatus setComments(const ACHAR* pString);
  double patternLength() const;
  void setPatternLength(double patternLength);
  int numDashes() const;
  void setNumDashes(int count);
  double dashLengthAt(int index) const;
  void setDashLengthAt(int index, double value);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
  std::u16string mComments;
  double mPatternLength = 0.0;
  std::vector<double> mDashes;
  // Of an outside file's line type: each dash's text or shape element as the file's DXF groups (empty
  // for a dash without), written back so.
  std::vector<std::u16string> mDxfElements;

public:
  // The text elements of its dashes as a DXF file gave them: the dash, the text, its scale (the height
  // of a text of a style without fixed height), its offset and rotation (radians), whether that is
  // from the x axis rather than along the line.
  struct TextElement {
    int dash = 0;
    std::u16string text;
    double scale = 0.0, x = 0.0, y = 0.0, rotation = 0.0;
    bool absolute = false;
  };
  std::vector<TextElement> textElements() const;
};

class AcDbTextStyleTableRecord : public AcDbSymbolTableRecord {
public:
  ACRX_DECLARE_MEMBERS(AcDbTextStyleTableRecord);
  AcDbTextStyleTableRecord();

  double textSize() const {
    assertReadEnabled();
    return mTextSize;
  }
  Acad::ErrorStatus setTextSize(double size);
  double xScale() const {
    assertReadEnabled();
    return mXScale;
  }
  Acad::ErrorStatus setXScale(double xScale);
  double obliquingAngle() const {
    assertReadEnabled();
    return mOblique;
  }
  Acad::ErrorStatus setObliquingAngle(double angle) {
    assertWriteEnabled();
    mOblique = angle;
    return Acad::eOk;
  }
  double priorSize() const {
    assertReadEnabled();
    return mPriorSize;
  }
  Acad::ErrorStatus setPriorSize(double size) {
    assertWriteEnabled();
    mPriorSize = size;
    return Acad::eOk;
  }
  bool isVertical() const {
    assertReadEnabled();
    return mVertical;
  }
  void setIsVertical(bool v) {
    assertWriteEnabled();
    mVertical = v;
  }
  // A shape-file entry holds the shapes of a shape file, not a text font; it has no name of its own.
  bool isShapeFile() const {
    assertReadEnabled();
    return mShapeFile;
  }
  void setIsShapeFile(bool shapeFile) {
    assertWriteEnabled();
    mShapeFile = shapeFile;
  }
  // The generation flags: backward (2) and upside down (4); other bits mean nothing and are not kept,
  // so that the style holds nothing its file could not give back.
  static constexpr Adesk::UInt8 kBackward = 2, kUpsideDown = 4, kGenerationFlags = kBackward | kUpsideDown;
  Adesk::UInt8 flagBits() const {
    assertReadEnabled();
    return mFlagBits;
  }
  void setFlagBits(Adesk::UInt8 flags) {
    assertWriteEnabled();
    mFlagBits = flags & kGenerationFlags;
  }
  Acad::ErrorStatus fileName(ACHAR*& fileName) const;
  Acad::ErrorStatus fileName(const ACHAR*& fileName) const;
  Acad::ErrorStatus setFileName(const ACHAR* fileName);
  Acad::ErrorStatus bigFontFileName(ACHAR*& fileName) const;
  Acad::ErrorStatus bigFontFileName(const ACHAR*& fileName) const;
  Acad::ErrorStatus setBigFontFileName(const ACHAR* fileName);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
  double mTextSize = 0.0, mXScale = 1.0, mOblique = 0.0, mPriorSize = 2.5;
  bool mVertical = false;
  bool mShapeFile = false;
  Adesk::UInt8 mFlagBits = 0;
  std::u16string mFileName, mBigFontFileName;
};

class AcDbDimStyleTableRecord : public AcDbSymbolTableRecord {
public:
  ACRX_DECLARE_MEMBERS(AcDbDimStyleTableRecord);
  AcDbDimStyleTableRecord();
  double dimscale() const {
    assertReadEnabled();
    return mDimscale;
  }
  Acad::ErrorStatus setDimscale(double v) {
    assertWriteEnabled();
    mDimscale = v;
    return Acad::eOk;
  }
  double dimtxt() const {
    assertReadEnabled();
    return mDimtxt;
  }
  Acad::ErrorStatus setDimtxt(double v) {
    assertWriteEnabled();
    mDimtxt = v;
    return Acad::eOk;
  }
  double dimasz() const {
    assertReadEnabled();
    return mDimasz;
  }
  Acad::ErrorStatus setDimasz(double v) {
    assertWriteEnabled();
    mDimasz = v;
    return Acad::eOk;
  }
  AcDbObjectId dimtxsty() const {
    assertReadEnabled();
    return mDimtxsty;
  }
  Acad::ErrorStatus setDimtxsty(AcDbObjectId v) {
    assertWriteEnabled();
    mDimtxsty = v;
    return Acad::eOk;
  }
  // The block of leaders' arrowheads (DIMLDRBLK; none: the closed filled one), filed in drawing files
  // (as a second version of the record) only where there is one.
  AcDbObjectId dimldrblk() const {
    assertReadEnabled();
    return mDimldrblk;
  }
  Acad::ErrorStatus setDimldrblk(AcDbObjectId v) {
    assertWriteEnabled();
    mDimldrblk = v;
    return Acad::eOk;
  }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
  double mDimscale = 1.0, mDimtxt = 2.5, mDimasz = 2.5;
  AcDbObjectId mDimtxsty, mDimldrblk;
  // The style's other variables as an outside file gave them (its flags, DIMEXO, DIMLFAC, DIMBLK ...):
  // DXF text, each code on a line of its own and its value on the next, written back as read and filed
  // in drawing files, so that a dimension drawn again by the style measures and looks as it did.
  std::u16string mDxfGroups;
  // Whether a group of the record is of those kept so (none the host reads, none of the object's frame).
  static bool isKeptDxfCode(int code);
};

// View ports, views and UCSs keep the placement data that modules read.
class AcDbAbstractViewTableRecord : public AcDbSymbolTableRecord {
public:
  ACRX_DECLARE_MEMBERS(AcDbAbstractViewTableRecord);
  AcGePoint2d centerPoint() const {
    assertReadEnabled();
    return mCenter;
  }
  void setCenterPoint(const AcGePoint2d& pt) {
    assertWriteEnabled();
    mCenter = pt;
  }
  double height() const {
    assertReadEnabled();
    return mHeight;
  }
  void setHeight(double h) {
    assertWriteEnabled();
    mHeight = h;
  }
  double width() const {
    assertReadEnabled();
    return mWidth;
  }
  void setWidth(double w) {
    assertWriteEnabled();
    mWidth = w;
  }
  AcGePoint3d target() const {
    assertReadEnabled();
    return mTarget;
  }
  void setTarget(const AcGePoint3d& pt) {
    assertWriteEnabled();
    mTarget = pt;
  }
  AcGeVector3d viewDirection() const {
    assertReadEnabled();
    return mViewDir;
  }
  void setViewDirection(const AcGeVector3d& v) {
    assertWriteEnabled();
    mViewDir = v;
  }
  double viewTwist() const {
    assertReadEnabled();
    return mTwist;
  }
  void setViewTwist(double a) {
    assertWriteEnabled();
    mTwist = a;
  }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  AcDbAbstractViewTableRecord() = default;
  // The corners of a viewport's tile, as shares of the drawing window (views keep the whole window).
  // The base files them, so that a drawing file of a viewport record without them (written before
  // tiles were kept) still opens.
  AcGePoint2d mLowerLeft = AcGePoint2d(0, 0), mUpperRight = AcGePoint2d(1, 1);

private:
  AcGePoint2d mCenter;
  double mHeight = 1.0, mWidth = 1.0, mTwist = 0.0;
  AcGePoint3d mTarget;
  AcGeVector3d mViewDir = AcGeVector3d(0, 0, 1);
};

class AcDbViewportTableRecord : public AcDbAbstractViewTableRecord {
public:
  ACRX_DECLARE_MEMBERS(AcDbViewportTableRecord);
  AcDbViewportTableRecord();
  // The tile of the drawing window the viewport shows, its corners as shares of the window's width
  // and height: several "*Active" records split the window between them.
  AcGePoint2d lowerLeftCorner() const {
    assertReadEnabled();
    return mLowerLeft;
  }
  void setLowerLeftCorner(const AcGePoint2d& pt) {
    assertWriteEnabled();
    mLowerLeft = pt;
  }
  AcGePoint2d upperRightCorner() const {
    assertReadEnabled();
    return mUpperRight;
  }
  void setUpperRightCorner(const AcGePoint2d& pt) {
    assertWriteEnabled();
    mUpperRight = pt;
  }
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
};

class AcDbViewTableRecord : public AcDbAbstractViewTableRecord {
public:
  ACRX_DECLARE_MEMBERS(AcDbViewTableRecord);
  AcDbViewTableRecord();
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
};

class AcDbUCSTableRecord : public AcDbSymbolTableRecord {
public:
  ACRX_DECLARE_MEMBERS(AcDbUCSTableRecord);
  AcDbUCSTableRecord();
  AcGePoint3d origin() const {
    assertReadEnabled();
    return mOrigin;
  }
  void setOrigin(const AcGePoint3d& pt) {
    assertWriteEnabled();
    mOrigin = pt;
  }
  AcGeVector3d xAxis() const {
    assertReadEnabled();
    return mXAxis;
  }
  void setXAxis(const AcGeVector3d& v) {
    assertWriteEnabled();
    mXAxis = v;
  }
  AcGeVector3d yAxis() const {
    assertReadEnabled();
    return mYAxis;
  }
  void setYAxis(const AcGeVector3d& v) {
    assertWriteEnabled();
    mYAxis = v;
  }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
  AcGePoint3d mOrigin;
  AcGeVector3d mXAxis = AcGeVector3d(1, 0, 0), mYAxis = AcGeVector3d(0, 1, 0);
};

class AcDbRegAppTableRecord : public AcDbSymbolTableRecord {
public:
  ACRX_DECLARE_MEMBERS(AcDbRegAppTableRecord);
  AcDbRegAppTableRecord();
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
};

// Model and paper space names of the host.
#define ACDB_MODEL_SPACE u"*Model_Space"
#define ACDB_PAPER_SPACE u"*Paper_Space"

// Registers an application name in the database's application table (when not yet there); true
// when the name is registered afterwards.
bool acdbRegApp(const ACHAR* appName, AcDbDatabase* db = nullptr);
