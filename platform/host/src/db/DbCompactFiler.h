#pragma once
// The compact filer of drawing files. Each item is one header byte (its kind, the same numbers as the
// tagged filer's tags, in the low five bits, and a form in the high three) and as few payload bytes as
// the value needs:
//   integers, booleans, handles, ids  form 0-6: the value itself (integers zigzag-coded); form 7: a
//                                     LEB128 number follows (integers zigzag-coded)
//   doubles                           form 0: 8 bytes; 1: 0.0; 2: 1.0; 3: -1.0
//   2d and 3d points, vectors, scales bit i of the form set: coordinate i is +0.0 and not written;
//                                     kind kPoint3dUnitZ: a 3d value whose z is 1.0 (not written)
//   texts, binary chunks, raw bytes   form 0-6: the length; form 7: a LEB128 length follows; then the
//                                     UTF-16 units or the bytes
// Integers of one width are filed as signed numbers of that width, so that signed and unsigned readers
// of one width read each other's values, as with the tagged filer. A reader reads in place from memory
// it does not own; a writer appends to a buffer it does not own. Ids are filed as handles.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dbfiler.h"

class AcDbStub;

namespace rvdb {

// An id an object files or its reader read, with the kind it is filed as (a tag of AcDbBinaryDwgFiler):
// its database entry, so that the object named is found at once.
struct FiledId {
  AcDbStub* stub = nullptr;
  std::uint8_t tag = 0;
  bool owns() const {
    return tag == AcDbBinaryDwgFiler::kTagHardOwnership || tag == AcDbBinaryDwgFiler::kTagSoftOwnership;
  }
};

class CompactDwgFiler : public AcDbDwgFiler {
public:
  // The kind of a 3d value whose z is 1.0 (the unit normal of plane drawings).
  static constexpr std::uint8_t kPoint3dUnitZ = 18;

  // A writer appending to `out`.
  CompactDwgFiler(std::vector<std::uint8_t>& out, AcDbDatabase* db);
  // A reader of `length` bytes at `data`, which must outlive it.
  CompactDwgFiler(const std::uint8_t* data, size_t length, AcDbDatabase* db);

  AcDb::FilerType filerType() const override { return AcDb::kFileFiler; }
  AcDbDatabase* database() const override { return mDb; }
  size_t position() const { return mPos; }
  bool atEnd() const { return mPos >= mLength; }
  void rewind() {
    mPos = 0;
    mStatus = Acad::eOk;
  }

  // Where a reader notes each id it reads that is not null, with the kind read (none: nowhere).
  void noteIdsRead(std::vector<FiledId>* into) { mIdsRead = into; }

  // Unsigned LEB128 numbers without a header byte (the file's own frame).
  void putNumber(std::uint64_t value);
  bool getNumber(std::uint64_t& value);
  // Moves the read position past `n` bytes; false when fewer are left.
  bool skipBytes(size_t n);

  // The rest of the data, as items of the tagged filer (false on a damaged item); the read position
  // moves to the end.
  bool takeRestAsTagged(std::vector<std::uint8_t>& tagged);
  // Appends items of the tagged filer as compact items (false on a damaged item).
  bool appendTagged(const std::vector<std::uint8_t>& tagged);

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

private:
  Acad::ErrorStatus putSigned(std::uint8_t kind, std::int64_t value);
  Acad::ErrorStatus putUnsigned(std::uint8_t kind, std::uint64_t value);
  Acad::ErrorStatus putDoubles(std::uint8_t kind, const double* v, int n);
  Acad::ErrorStatus putSized(std::uint8_t kind, const void* bytes, size_t count, size_t unit);
  Acad::ErrorStatus putId(std::uint8_t kind, const AcDbObjectId& id);
  bool header(std::uint8_t kind, std::uint8_t& form);
  bool getUnsigned(std::uint8_t kind, std::uint64_t& value);
  template <class T>
  Acad::ErrorStatus getSigned(std::uint8_t kind, T* value);
  Acad::ErrorStatus getDoubles(std::uint8_t kind, double* v, int n);
  // getDoubles for the typed reads, whose reals are checked (checkReadReals).
  Acad::ErrorStatus readReals(std::uint8_t kind, double* v, int n);
  bool getLength(std::uint8_t kind, size_t unit, size_t& count);
  Acad::ErrorStatus getId(AcDbObjectId* id, std::uint8_t tag);
  Acad::ErrorStatus fail(Acad::ErrorStatus es) { return mStatus = es; }

  std::vector<std::uint8_t>* mOut = nullptr;
  const std::uint8_t* mData = nullptr;
  size_t mLength = 0;
  size_t mPos = 0;
  AcDbDatabase* mDb = nullptr;
  std::vector<FiledId>* mIdsRead = nullptr;
};

}  // namespace rvdb
