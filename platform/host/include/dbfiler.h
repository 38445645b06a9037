#pragma once
// Filers: the streams that objects write their fields to and read them from (dwgOutFields /
// dwgInFields, dxfOutFields / dxfInFields). A filer's status sticks: after the first failure every
// further read or write fails with the same status until resetFilerStatus.
#include <cstddef>
#include <vector>

#include "AdAChar.h"
#include "acadstrc.h"
#include "acdb.h"
#include "adesk.h"
#include "adsdef.h"
#include "dbhandle.h"
#include "dbid.h"

class AcDbDatabase;
class AcGePoint2d;
class AcGePoint3d;
class AcGeVector2d;
class AcGeVector3d;
class AcGeScale3d;
class AcRxClass;

// The largest magnitude of a real that measures a drawing (a coordinate, length, radius, station or
// elevation): beyond it a value has no meaning and cannot even be told from its neighbours.
inline constexpr double kRvDbMaxMeasure = 1e15;
// The marker the drawing's reals hold for "no value"; a measure field may hold it.
inline constexpr double kRvDbNoValue = -1e20;
// The marker of a value not computed (an infinite radius too).
inline constexpr double kRvDbNotComputed = 1e20;
// Whether a real read from a drawing file can be a measure: finite and within kRvDbMaxMeasure, or the
// no-value marker.
bool rvdbIsMeasure(double value);

class AcDbDwgFiler {
public:
  virtual ~AcDbDwgFiler() = default;

  virtual Acad::ErrorStatus filerStatus() const { return mStatus; }
  virtual AcDb::FilerType filerType() const = 0;
  virtual void setFilerStatus(Acad::ErrorStatus es) { mStatus = es; }
  virtual void resetFilerStatus() { mStatus = Acad::eOk; }
  // The database whose ids the filer reads and writes (null for a filer without one).
  virtual AcDbDatabase* database() const { return nullptr; }
  virtual Acad::ErrorStatus dwgVersion(AcDb::AcDbDwgVersion& ver, AcDb::MaintenanceReleaseVersion& maint) const {
    ver = AcDb::kDHL_CURRENT;
    maint = AcDb::kMReleaseCurrent;
    return Acad::eOk;
  }

  virtual Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* id) = 0;
  virtual Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) = 0;
  virtual Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* id) = 0;
  virtual Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) = 0;
  virtual Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* id) = 0;
  virtual Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) = 0;
  virtual Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* id) = 0;
  virtual Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) = 0;

  // Texts are UTF-16. readString(ACHAR**) hands out a new text that the caller frees with
  // acutDelString (or free).
  virtual Acad::ErrorStatus readString(ACHAR** value) = 0;
  virtual Acad::ErrorStatus writeString(const ACHAR* value) = 0;
  virtual Acad::ErrorStatus readBChunk(ads_binary* value) = 0;
  virtual Acad::ErrorStatus writeBChunk(const ads_binary& value) = 0;
  virtual Acad::ErrorStatus readAcDbHandle(AcDbHandle* value) = 0;
  virtual Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& value) = 0;

  virtual Acad::ErrorStatus readInt64(Adesk::Int64* value) = 0;
  virtual Acad::ErrorStatus writeInt64(Adesk::Int64 value) = 0;
  virtual Acad::ErrorStatus readInt32(Adesk::Int32* value) = 0;
  virtual Acad::ErrorStatus writeInt32(Adesk::Int32 value) = 0;
  virtual Acad::ErrorStatus readInt16(Adesk::Int16* value) = 0;
  virtual Acad::ErrorStatus writeInt16(Adesk::Int16 value) = 0;
  virtual Acad::ErrorStatus readInt8(Adesk::Int8* value) = 0;
  virtual Acad::ErrorStatus writeInt8(Adesk::Int8 value) = 0;
  virtual Acad::ErrorStatus readUInt64(Adesk::UInt64* value) = 0;
  virtual Acad::ErrorStatus writeUInt64(Adesk::UInt64 value) = 0;
  virtual Acad::ErrorStatus readUInt32(Adesk::UInt32* value) = 0;
  virtual Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) = 0;
  virtual Acad::ErrorStatus readUInt16(Adesk::UInt16* value) = 0;
  virtual Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) = 0;
  virtual Acad::ErrorStatus readUInt8(Adesk::UInt8* value) = 0;
  virtual Acad::ErrorStatus writeUInt8(Adesk::UInt8 value) = 0;
  virtual Acad::ErrorStatus readBoolean(Adesk::Boolean* value) = 0;
  virtual Acad::ErrorStatus writeBoolean(Adesk::Boolean value) = 0;
  virtual Acad::ErrorStatus readBool(bool* value) = 0;
  virtual Acad::ErrorStatus writeBool(bool value) = 0;
  virtual Acad::ErrorStatus readDouble(double* value) = 0;
  virtual Acad::ErrorStatus writeDouble(double value) = 0;
  virtual Acad::ErrorStatus readPoint2d(AcGePoint2d* value) = 0;
  virtual Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) = 0;
  virtual Acad::ErrorStatus readPoint3d(AcGePoint3d* value) = 0;
  virtual Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) = 0;
  virtual Acad::ErrorStatus readVector2d(AcGeVector2d* value) = 0;
  virtual Acad::ErrorStatus writeVector2d(const AcGeVector2d& value) = 0;
  virtual Acad::ErrorStatus readVector3d(AcGeVector3d* value) = 0;
  virtual Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) = 0;
  virtual Acad::ErrorStatus readScale3d(AcGeScale3d* value) = 0;
  virtual Acad::ErrorStatus writeScale3d(const AcGeScale3d& value) = 0;
  // Raw bytes of a length both sides know.
  virtual Acad::ErrorStatus readBytes(void* buffer, Adesk::UIntPtr length) = 0;
  virtual Acad::ErrorStatus writeBytes(const void* buffer, Adesk::UIntPtr length) = 0;
  // A memory address, meaningful only inside one session (copy and undo filers).
  virtual Acad::ErrorStatus readAddress(void** value) = 0;
  virtual Acad::ErrorStatus writeAddress(const void* value) = 0;

  virtual Acad::ErrorStatus seek(Adesk::Int64 offset, int method) { return Acad::eNotApplicable; }
  virtual Adesk::Int64 tell() const { return 0; }

  // Checked reads of reals that measure the drawing in its units: coordinates, lengths, radii,
  // stations, elevations. From a drawing file (a file filer) a value that is not finite, or whose
  // magnitude exceeds kRvDbMaxMeasure, is refused: the read answers eInvalidInput, which then sticks
  // as a failed read does, and the value is not changed. The no-value marker kRvDbNoValue passes.
  // Filers within the session (copy, undo, clone) pass every value: it was checked when it was read.
  Acad::ErrorStatus readMeasure(double* value);
  Acad::ErrorStatus readMeasure(AcGePoint2d* value);
  Acad::ErrorStatus readMeasure(AcGePoint3d* value);
  // A real that measures nothing (an angle, a scale, a grade) but has no meaning when it is not
  // finite: refused as above when it is not.
  Acad::ErrorStatus readFinite(double* value);
  // Refuses, as readMeasure does, a measure read otherwise (a part of a geometry read through
  // AcGeDwgIO): eInvalidInput from a drawing file when it is not one, else the filer's status.
  Acad::ErrorStatus checkMeasure(double value);
  // The same for a value its reader found to have no meaning in its field (`valid` false).
  Acad::ErrorStatus checkValue(bool valid);

  // Reads a pointer of a field that holds objects of one kind (or none). The object named may not be
  // read yet, so a drawing file's reader only notes the kind: the audit of the drawing read sets a
  // pointer to an object of another kind to null and says so.
  Acad::ErrorStatus readHardPointerIdOfKind(AcDbHardPointerId* id, AcRxClass* kind);
  Acad::ErrorStatus readSoftPointerIdOfKind(AcDbSoftPointerId* id, AcRxClass* kind);
  // The same for a field whose kind is the class registered under `className`: a class of a module
  // that uses the reader's module, whose header the reader cannot include. While no class of that name
  // is registered (its module not loaded) no object can be of it, and the objects of its module are
  // read as proxies, which the audit leaves as they are: the pointer is then read unchecked.
  Acad::ErrorStatus readHardPointerIdOfKind(AcDbHardPointerId* id, const ACHAR* className);
  Acad::ErrorStatus readSoftPointerIdOfKind(AcDbSoftPointerId* id, const ACHAR* className);
  // Reads a pointer of a list of the objects that use this one (the users of a style): an object of
  // the kind that names this object among the ids it files. The audit sets one that does not to null.
  Acad::ErrorStatus readHardPointerIdOfUser(AcDbHardPointerId* id, AcRxClass* kind);
  // Notes the kind of a pointer read before by a base class's reader, of a field this class keeps of a
  // narrower kind (a network label's labelled object, which its base reads as any entity).
  void notePointerKind(const AcDbObjectId& id, AcRxClass* kind);
  struct PointerKind {
    AcDbObjectId id;
    AcRxClass* kind = nullptr;
    bool namesBack = false;  // the object named must name the reader's object
  };
  // What the reader of one object of a drawing file notes for the audit as it reads: the kinds of its
  // pointers, whether a real was refused for not being finite, and the reals read beyond
  // kRvDbMaxMeasure (the markers kRvDbNoValue and kRvDbNotComputed apart): how many, and the first.
  struct ReadNotes {
    std::vector<PointerKind> kinds;
    bool refusedReal = false;
    size_t largeReals = 0;
    double firstLargeReal = 0.0;
  };
  // Where the reads note (none: nowhere, and reals are not checked); the drawing file's loader sets it
  // for each object's reader. With notes set, every real read (a double, or any coordinate of a point,
  // vector or scale) that is not finite is refused: the read answers eInvalidInput, which sticks, the
  // value is not changed, and the object read is refused whatever its reader answers.
  void setReadNotes(ReadNotes* notes) { mNotes = notes; }
  ReadNotes* readNotes() const { return mNotes; }
  // A field whose reals may be a marker beyond kRvDbMaxMeasure (a horizontal slope filed as 1e200)
  // reads them within one of these: the marker (of either sign) is not noted as beyond any measure.
  class LargeRealsMeant {
  public:
    LargeRealsMeant(AcDbDwgFiler* filer, double marker) : mFiler(filer), mWas(filer->mMeantMarker) {
      filer->mMeantMarker = marker;
    }
    ~LargeRealsMeant() { mFiler->mMeantMarker = mWas; }
    LargeRealsMeant(const LargeRealsMeant&) = delete;
    LargeRealsMeant& operator=(const LargeRealsMeant&) = delete;

  private:
    AcDbDwgFiler* mFiler;
    double mWas;
  };

  // Overloads by type, as the host offers them.
  Acad::ErrorStatus writeItem(const AcDbHardOwnershipId& v) { return writeHardOwnershipId(v); }
  Acad::ErrorStatus writeItem(const AcDbSoftOwnershipId& v) { return writeSoftOwnershipId(v); }
  Acad::ErrorStatus writeItem(const AcDbHardPointerId& v) { return writeHardPointerId(v); }
  Acad::ErrorStatus writeItem(const AcDbSoftPointerId& v) { return writeSoftPointerId(v); }
  Acad::ErrorStatus writeItem(const ACHAR* v) { return writeString(v); }
  Acad::ErrorStatus writeItem(const ads_binary& v) { return writeBChunk(v); }
  Acad::ErrorStatus writeItem(const AcDbHandle& v) { return writeAcDbHandle(v); }
  Acad::ErrorStatus writeItem(Adesk::Int64 v) { return writeInt64(v); }
  Acad::ErrorStatus writeItem(Adesk::Int32 v) { return writeInt32(v); }
  Acad::ErrorStatus writeItem(Adesk::Int16 v) { return writeInt16(v); }
  Acad::ErrorStatus writeItem(Adesk::Int8 v) { return writeInt8(v); }
  Acad::ErrorStatus writeItem(Adesk::UInt64 v) { return writeUInt64(v); }
  Acad::ErrorStatus writeItem(Adesk::UInt32 v) { return writeUInt32(v); }
  Acad::ErrorStatus writeItem(Adesk::UInt16 v) { return writeUInt16(v); }
  Acad::ErrorStatus writeItem(Adesk::UInt8 v) { return writeUInt8(v); }
  Acad::ErrorStatus writeItem(bool v) { return writeBool(v); }
  Acad::ErrorStatus writeItem(double v) { return writeDouble(v); }
  Acad::ErrorStatus writeItem(const AcGePoint2d& v) { return writePoint2d(v); }
  Acad::ErrorStatus writeItem(const AcGePoint3d& v) { return writePoint3d(v); }
  Acad::ErrorStatus writeItem(const AcGeVector2d& v) { return writeVector2d(v); }
  Acad::ErrorStatus writeItem(const AcGeVector3d& v) { return writeVector3d(v); }
  Acad::ErrorStatus writeItem(const AcGeScale3d& v) { return writeScale3d(v); }
  Acad::ErrorStatus writeItem(const void* buf, Adesk::UIntPtr len) { return writeBytes(buf, len); }
  Acad::ErrorStatus readItem(AcDbHardOwnershipId* v) { return readHardOwnershipId(v); }
  Acad::ErrorStatus readItem(AcDbSoftOwnershipId* v) { return readSoftOwnershipId(v); }
  Acad::ErrorStatus readItem(AcDbHardPointerId* v) { return readHardPointerId(v); }
  Acad::ErrorStatus readItem(AcDbSoftPointerId* v) { return readSoftPointerId(v); }
  Acad::ErrorStatus readItem(ACHAR** v) { return readString(v); }
  Acad::ErrorStatus readItem(ads_binary* v) { return readBChunk(v); }
  Acad::ErrorStatus readItem(AcDbHandle* v) { return readAcDbHandle(v); }
  Acad::ErrorStatus readItem(Adesk::Int64* v) { return readInt64(v); }
  Acad::ErrorStatus readItem(Adesk::Int32* v) { return readInt32(v); }
  Acad::ErrorStatus readItem(Adesk::Int16* v) { return readInt16(v); }
  Acad::ErrorStatus readItem(Adesk::Int8* v) { return readInt8(v); }
  Acad::ErrorStatus readItem(Adesk::UInt64* v) { return readUInt64(v); }
  Acad::ErrorStatus readItem(Adesk::UInt32* v) { return readUInt32(v); }
  Acad::ErrorStatus readItem(Adesk::UInt16* v) { return readUInt16(v); }
  Acad::ErrorStatus readItem(Adesk::UInt8* v) { return readUInt8(v); }
  Acad::ErrorStatus readItem(bool* v) { return readBool(v); }
  Acad::ErrorStatus readItem(double* v) { return readDouble(v); }
  Acad::ErrorStatus readItem(AcGePoint2d* v) { return readPoint2d(v); }
  Acad::ErrorStatus readItem(AcGePoint3d* v) { return readPoint3d(v); }
  Acad::ErrorStatus readItem(AcGeVector2d* v) { return readVector2d(v); }
  Acad::ErrorStatus readItem(AcGeVector3d* v) { return readVector3d(v); }
  Acad::ErrorStatus readItem(AcGeScale3d* v) { return readScale3d(v); }
  Acad::ErrorStatus readItem(void* buf, Adesk::UIntPtr len) { return readBytes(buf, len); }

protected:
  AcDbDwgFiler() = default;
  // The check of the reals that a read of a double, point, vector or scale took, called by the
  // filer's reads with their own status `read` before the value is handed out (setReadNotes).
  Acad::ErrorStatus checkReadReals(Acad::ErrorStatus read, const double* values, int n);
  Acad::ErrorStatus mStatus = Acad::eOk;

private:
  ReadNotes* mNotes = nullptr;
  double mMeantMarker = 0.0;  // 0: none
};

// The filer of this stand-in for every purpose: a tagged binary stream in memory. Each item is
// written with a one-byte tag of its shape, so a reader that asks for another shape, or reads past
// the data, fails with a status instead of reading garbage (eEndOfObject past the end, eFilerError
// for a wrong shape). Ids are written as handle and kind; reading resolves a handle in the filer's
// database (creating the entry for an object not loaded yet), so reading needs a database to
// resolve non-null ids. Signed and unsigned integers of one width share a tag.
class AcDbBinaryDwgFiler : public AcDbDwgFiler {
public:
  enum Tag : Adesk::UInt8 {
    kTagInt8 = 1,
    kTagInt16,
    kTagInt32,
    kTagInt64,
    kTagBool,
    kTagDouble,
    kTagString,
    kTagBinary,
    kTagHandle,
    kTagPoint2d,
    kTagPoint3d,
    kTagBytes,
    kTagAddress,
    kTagHardOwnership,
    kTagSoftOwnership,
    kTagHardPointer,
    kTagSoftPointer,
  };

  // A writer (empty buffer) of the given type for `db`.
  explicit AcDbBinaryDwgFiler(AcDb::FilerType type = AcDb::kFileFiler, AcDbDatabase* db = nullptr);
  // A reader of `length` bytes (copied).
  AcDbBinaryDwgFiler(const Adesk::UInt8* data, size_t length, AcDb::FilerType type = AcDb::kFileFiler,
                     AcDbDatabase* db = nullptr);
  ~AcDbBinaryDwgFiler() override;
  AcDbBinaryDwgFiler(const AcDbBinaryDwgFiler&) = delete;
  AcDbBinaryDwgFiler& operator=(const AcDbBinaryDwgFiler&) = delete;

  AcDb::FilerType filerType() const override { return mType; }
  AcDbDatabase* database() const override { return mDb; }
  void setDatabase(AcDbDatabase* db) { mDb = db; }

  const Adesk::UInt8* data() const;
  size_t size() const;
  // Read position, and whether every byte has been read.
  size_t position() const { return mPos; }
  bool atEnd() const { return mPos >= size(); }
  void rewind() {
    mPos = 0;
    mStatus = Acad::eOk;
  }
  // Kind and position of the next item without reading it (0 at the end).
  Adesk::UInt8 peekTag() const;
  // Moves the read position past one whole item of any kind; false at the end or on a bad item.
  bool skipItem();
  // Appends raw bytes (already tagged items of another filer).
  void appendRaw(const Adesk::UInt8* data, size_t length);

  Acad::ErrorStatus seek(Adesk::Int64 offset, int method) override;
  Adesk::Int64 tell() const override { return Adesk::Int64(mPos); }

  Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* id) override;
  Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) override;
  Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* id) override;
  Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) override;
  Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* id) override;
  Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) override;
  Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* id) override;
  Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) override;
  Acad::ErrorStatus readString(ACHAR** value) override;
  Acad::ErrorStatus writeString(const ACHAR* value) override;
  Acad::ErrorStatus readBChunk(ads_binary* value) override;
  Acad::ErrorStatus writeBChunk(const ads_binary& value) override;
  Acad::ErrorStatus readAcDbHandle(AcDbHandle* value) override;
  Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& value) override;
  Acad::ErrorStatus readInt64(Adesk::Int64* value) override;
  Acad::ErrorStatus writeInt64(Adesk::Int64 value) override;
  Acad::ErrorStatus readInt32(Adesk::Int32* value) override;
  Acad::ErrorStatus writeInt32(Adesk::Int32 value) override;
  Acad::ErrorStatus readInt16(Adesk::Int16* value) override;
  Acad::ErrorStatus writeInt16(Adesk::Int16 value) override;
  Acad::ErrorStatus readInt8(Adesk::Int8* value) override;
  Acad::ErrorStatus writeInt8(Adesk::Int8 value) override;
  Acad::ErrorStatus readUInt64(Adesk::UInt64* value) override;
  Acad::ErrorStatus writeUInt64(Adesk::UInt64 value) override;
  Acad::ErrorStatus readUInt32(Adesk::UInt32* value) override;
  Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) override;
  Acad::ErrorStatus readUInt16(Adesk::UInt16* value) override;
  Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) override;
  Acad::ErrorStatus readUInt8(Adesk::UInt8* value) override;
  Acad::ErrorStatus writeUInt8(Adesk::UInt8 value) override;
  Acad::ErrorStatus readBoolean(Adesk::Boolean* value) override;
  Acad::ErrorStatus writeBoolean(Adesk::Boolean value) override;
  Acad::ErrorStatus readBool(bool* value) override;
  Acad::ErrorStatus writeBool(bool value) override;
  Acad::ErrorStatus readDouble(double* value) override;
  Acad::ErrorStatus writeDouble(double value) override;
  Acad::ErrorStatus readPoint2d(AcGePoint2d* value) override;
  Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) override;
  Acad::ErrorStatus readPoint3d(AcGePoint3d* value) override;
  Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) override;
  Acad::ErrorStatus readVector2d(AcGeVector2d* value) override;
  Acad::ErrorStatus writeVector2d(const AcGeVector2d& value) override;
  Acad::ErrorStatus readVector3d(AcGeVector3d* value) override;
  Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) override;
  Acad::ErrorStatus readScale3d(AcGeScale3d* value) override;
  Acad::ErrorStatus writeScale3d(const AcGeScale3d& value) override;
  Acad::ErrorStatus readBytes(void* buffer, Adesk::UIntPtr length) override;
  Acad::ErrorStatus writeBytes(const void* buffer, Adesk::UIntPtr length) override;
  Acad::ErrorStatus readAddress(void** value) override;
  Acad::ErrorStatus writeAddress(const void* value) override;

  // The handles of every id item in the data, for keeping referenced objects of opaque data.
  template <typename F>
  void forEachIdHandle(F&& f) const;

private:
  bool begin(Adesk::UInt8 tag);
  bool take(void* out, size_t n);
  void put(Adesk::UInt8 tag, const void* bytes, size_t n);
  Acad::ErrorStatus writeId(Adesk::UInt8 tag, const AcDbObjectId& id);
  Acad::ErrorStatus readId(AcDbObjectId* id);
  Acad::ErrorStatus readInteger(Adesk::UInt8 tag, void* out, size_t n);
  Acad::ErrorStatus readDoubles(Adesk::UInt8 tag, double* out, int n);

  struct Buffer;
  Buffer* mBuf;
  size_t mPos = 0;
  AcDb::FilerType mType;
  AcDbDatabase* mDb;
};

// DXF filing: a stream of (group code, value) pairs held as text, "code\nvalue\n" per group as
// DXF files hold them. Readers read one group at a time and may push the last group back. Reals are
// written in the shortest form that reads back as the same double (at the full precision, 16, the
// default); a real without a finite value cannot be written (eInvalidInput). Texts hold control
// characters as a caret and the character 64 places on ("^J"), a caret as "^ ".
class AcDbDxfFiler {
public:
  AcDbDxfFiler(AcDbDatabase* db = nullptr);
  // A reader over DXF text (UTF-16).
  AcDbDxfFiler(const ACHAR* text, AcDbDatabase* db = nullptr);
  virtual ~AcDbDxfFiler();
  AcDbDxfFiler(const AcDbDxfFiler&) = delete;
  AcDbDxfFiler& operator=(const AcDbDxfFiler&) = delete;

  virtual Acad::ErrorStatus filerStatus() const { return mStatus; }
  virtual AcDb::FilerType filerType() const { return AcDb::kFileFiler; }
  virtual void setFilerStatus(Acad::ErrorStatus es) { mStatus = es; }
  virtual void resetFilerStatus() { mStatus = Acad::eOk; }
  virtual AcDbDatabase* database() const { return mDb; }
  // The text written so far (writer) or the whole input (reader).
  const ACHAR* text() const;
  int precision() const { return mPrecision; }
  void setPrecision(int p) { mPrecision = p; }

  // Reads the next group into `rb` (strings in it are owned by the filer until the next read).
  virtual Acad::ErrorStatus readResBuf(resbuf* rb);
  virtual Acad::ErrorStatus writeResBuf(const resbuf& rb);
  virtual Acad::ErrorStatus pushBackItem();
  // The subclass marker (group 100): the reader checks that the next group is exactly this marker.
  virtual bool atSubclassData(const ACHAR* subClassName);
  virtual bool atEOF();
  virtual bool atEndOfObject();
  // The number of groups read so far (the index of the next one), for messages that name a line.
  size_t position() const;
  // The value of the group read last as it stands in the text (a real with all its digits).
  const ACHAR* groupText() const;
  // Goes back to a position read before (readers that look ahead); later positions are refused.
  Acad::ErrorStatus setPosition(size_t position);
  // Where the groups of the object being read start (AcDbObject's reader notes it): each subclass of an
  // object of the oldest form, which has no subclass markers, reads its groups from there.
  size_t objectStart() const;
  void setObjectStart(size_t position);
  virtual Acad::ErrorStatus writeObjectId(AcDb::DxfCode code, const AcDbObjectId& id);
  virtual Acad::ErrorStatus writeString(AcDb::DxfCode code, const ACHAR* value);
  virtual Acad::ErrorStatus writeBChunk(AcDb::DxfCode code, const ads_binary& value);
  virtual Acad::ErrorStatus writeAcDbHandle(AcDb::DxfCode code, const AcDbHandle& value);
  virtual Acad::ErrorStatus writeInt64(AcDb::DxfCode code, Adesk::Int64 value);
  virtual Acad::ErrorStatus writeInt32(AcDb::DxfCode code, Adesk::Int32 value);
  virtual Acad::ErrorStatus writeInt16(AcDb::DxfCode code, Adesk::Int16 value);
  virtual Acad::ErrorStatus writeInt8(AcDb::DxfCode code, Adesk::Int8 value);
  virtual Acad::ErrorStatus writeUInt32(AcDb::DxfCode code, Adesk::UInt32 value);
  virtual Acad::ErrorStatus writeUInt16(AcDb::DxfCode code, Adesk::UInt16 value);
  virtual Acad::ErrorStatus writeUInt8(AcDb::DxfCode code, Adesk::UInt8 value);
  virtual Acad::ErrorStatus writeBoolean(AcDb::DxfCode code, Adesk::Boolean value);
  virtual Acad::ErrorStatus writeBool(AcDb::DxfCode code, bool value);
  virtual Acad::ErrorStatus writeDouble(AcDb::DxfCode code, double value, int prec = -1);
  virtual Acad::ErrorStatus writePoint2d(AcDb::DxfCode code, const AcGePoint2d& value, int prec = -1);
  virtual Acad::ErrorStatus writePoint3d(AcDb::DxfCode code, const AcGePoint3d& value, int prec = -1);
  virtual Acad::ErrorStatus writeVector2d(AcDb::DxfCode code, const AcGeVector2d& value, int prec = -1);
  virtual Acad::ErrorStatus writeVector3d(AcDb::DxfCode code, const AcGeVector3d& value, int prec = -1);
  virtual Acad::ErrorStatus writeScale3d(AcDb::DxfCode code, const AcGeScale3d& value, int prec = -1);
  virtual Acad::ErrorStatus writeEmbeddedObjectStart();
  // Sets the filer's status and message for a reader that met an unexpected group.
  virtual Acad::ErrorStatus setError(Acad::ErrorStatus es, const ACHAR* format, ...);
  virtual Acad::ErrorStatus setError(const ACHAR* format, ...);
  virtual const ACHAR* errorMessage() const;

  Acad::ErrorStatus writeItem(AcDb::DxfCode code, const ACHAR* v) { return writeString(code, v); }
  Acad::ErrorStatus writeItem(AcDb::DxfCode code, Adesk::Int32 v) { return writeInt32(code, v); }
  Acad::ErrorStatus writeItem(AcDb::DxfCode code, Adesk::Int16 v) { return writeInt16(code, v); }
  Acad::ErrorStatus writeItem(AcDb::DxfCode code, double v) { return writeDouble(code, v); }
  Acad::ErrorStatus writeItem(AcDb::DxfCode code, bool v) { return writeBool(code, v); }
  Acad::ErrorStatus writeItem(AcDb::DxfCode code, const AcDbObjectId& v) { return writeObjectId(code, v); }
  Acad::ErrorStatus writeItem(AcDb::DxfCode code, const AcGePoint3d& v) { return writePoint3d(code, v); }
  Acad::ErrorStatus writeItem(AcDb::DxfCode code, const AcGePoint2d& v) { return writePoint2d(code, v); }
  Acad::ErrorStatus writeItem(AcDb::DxfCode code, const AcGeVector3d& v) { return writeVector3d(code, v); }

private:
  struct Impl;
  Impl* mImpl;
  Acad::ErrorStatus mStatus = Acad::eOk;
  AcDbDatabase* mDb;
  int mPrecision = 16;
};

template <typename F>
void AcDbBinaryDwgFiler::forEachIdHandle(F&& f) const {
  AcDbBinaryDwgFiler scan(data(), size(), mType, nullptr);
  while (!scan.atEnd()) {
    Adesk::UInt8 tag = scan.peekTag();
    if (tag >= kTagHardOwnership && tag <= kTagSoftPointer) {
      Adesk::UInt64 h = 0;
      scan.mPos += 1;
      if (!scan.take(&h, sizeof h)) return;
      if (h != 0) f(AcDbHandle(h), tag);
      continue;
    }
    if (!scan.skipItem()) return;
  }
}
