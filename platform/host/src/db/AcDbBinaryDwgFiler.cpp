/*
 * Stores typed values in one growing byte buffer, as a tag byte followed by a payload whose size
 * is set by the tag or by a 4-byte length in front of it. Writes go through put and appendRaw and
 * land at the end of the buffer, while reads go through begin and take and advance mPos, so the
 * two do not disturb each other. Values must be read back in the order and kinds in which they
 * were written. The first failure stored in mStatus sticks, and later typed reads and writes
 * return it without touching the data. The rvdb functions walk the same bytes without a filer.
 */
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "DbStub.h"
#include "DbTaggedItem.h"
#include "acutads.h"
#include "dbfiler.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "gescl3d.h"
#include "gevec2d.h"
#include "gevec3d.h"

// Allocated by both constructors and deleted in the destructor. Reading and writing share this one
// vector.
struct AcDbBinaryDwgFiler::Buffer {
  std::vector<Adesk::UInt8> bytes;
};

namespace {
// Payload size of each fixed-size tag; 0 for tags whose payload carries its own length.
size_t fixedPayload(Adesk::UInt8 tag) {
  // An unknown tag gives 0 as well, so 0 alone does not prove a length follows. nextTaggedItem
  // asks isVariable to tell the two apart.
  switch (tag) {
    case AcDbBinaryDwgFiler::kTagInt8: return 1;
    case AcDbBinaryDwgFiler::kTagBool: return 1;
    case AcDbBinaryDwgFiler::kTagInt16: return 2;
    case AcDbBinaryDwgFiler::kTagInt32: return 4;
    case AcDbBinaryDwgFiler::kTagInt64: return 8;
    case AcDbBinaryDwgFiler::kTagDouble: return 8;
    case AcDbBinaryDwgFiler::kTagHandle: return 8;
    case AcDbBinaryDwgFiler::kTagAddress: return 8;
    case AcDbBinaryDwgFiler::kTagPoint2d: return 16;
    case AcDbBinaryDwgFiler::kTagPoint3d: return 24;
    case AcDbBinaryDwgFiler::kTagHardOwnership:
    case AcDbBinaryDwgFiler::kTagSoftOwnership:
    case AcDbBinaryDwgFiler::kTagHardPointer:
    case AcDbBinaryDwgFiler::kTagSoftPointer: return 8;
    default: return 0;
  }
}
bool isVariable(Adesk::UInt8 tag) {
  return tag == AcDbBinaryDwgFiler::kTagString || tag == AcDbBinaryDwgFiler::kTagBinary ||
         tag == AcDbBinaryDwgFiler::kTagBytes;
}

// The first byte is the lowest: 34 12 (hex) with width 2 gives 0x34 | 0x12 << 8 = 0x1234. The
// width must not exceed 8, the size of the result.
std::uint64_t littleEndian(const std::uint8_t* p, size_t width) {
  std::uint64_t u = 0;
  for (size_t i = 0; i < width; ++i) u |= std::uint64_t(p[i]) << (8 * i);
  return u;
}
}  // namespace

namespace rvdb {
// Returns 0 for tags that are not plain integers. Bools, handles, addresses and ids are among
// them, although nextTaggedItem puts their payload in bits too.
size_t taggedIntegerWidth(std::uint8_t tag) {
  switch (tag) {
    case AcDbBinaryDwgFiler::kTagInt8: return 1;
    case AcDbBinaryDwgFiler::kTagInt16: return 2;
    case AcDbBinaryDwgFiler::kTagInt32: return 4;
    case AcDbBinaryDwgFiler::kTagInt64: return 8;
    default: return 0;
  }
}

// Must agree with fixedPayload, as each coordinate takes 8 bytes: 3 coordinates make the 24 bytes
// of a 3D point. A result of 0 sends nextTaggedItem to its integer branch.
int taggedCoordinateCount(std::uint8_t tag) {
  switch (tag) {
    case AcDbBinaryDwgFiler::kTagDouble: return 1;
    case AcDbBinaryDwgFiler::kTagPoint2d: return 2;
    case AcDbBinaryDwgFiler::kTagPoint3d: return 3;
    default: return 0;
  }
}

// Moves the value's top bit up to bit 63 and shifts back, which copies the sign downwards. For
// bits 0xFFFE and width 2 the shift is 48 and the result is -2. The width must be at least 1,
// since a shift by 64 is undefined.
std::int64_t taggedSigned(std::uint64_t bits, size_t width) {
  if (width >= 8) return std::int64_t(bits);
  const unsigned shift = unsigned(64 - 8 * width);
  return std::int64_t(bits << shift) >> shift;
}

// Decodes the item at pos and steps past it. On false pos has not moved, but item may be partly
// filled. False means either the end or an item that cannot be decoded, and a caller can tell them
// apart by comparing pos with size.
bool nextTaggedItem(const std::uint8_t* data, size_t size, size_t& pos, TaggedItem& item) {
  if (!data || pos >= size) return false;
  const std::uint8_t tag = data[pos];
  const std::uint8_t* p = data + pos + 1;
  const size_t left = size - pos - 1;
  item = TaggedItem();
  item.tag = tag;
  size_t n = fixedPayload(tag);
  if (n == 0) {
    // The size of an unknown tag cannot be known, so the walk cannot go past it.
    if (!isVariable(tag) || left < 4) return false;
    // A string's length counts 2-byte characters, while the other variable items count bytes.
    const size_t unit = tag == AcDbBinaryDwgFiler::kTagString ? 2 : 1;
    item.length = size_t(littleEndian(p, 4));
    // Dividing the space left avoids the overflow that multiplying a damaged length could cause.
    // With left = 10 a string may hold at most (10 - 4) / 2 = 3 characters.
    if (item.length > (left - 4) / unit) return false;
    // Points into the caller's data and is valid only as long as that data is.
    item.payload = p + 4;
    n = 4 + item.length * unit;
  } else if (left < n) {
    return false;
  } else if (const int count = taggedCoordinateCount(tag)) {
    // Copied byte by byte because an item can start at any offset, so p need not be aligned for a
    // double.
    for (int i = 0; i < count; ++i) std::memcpy(&item.coords[i], p + 8 * i, 8);
  } else {
    // The bits are raw and unsigned. taggedSigned recovers a negative value from them.
    item.bits = littleEndian(p, n);
  }
  pos += 1 + n;
  return true;
}
}  // namespace rvdb

AcDbBinaryDwgFiler::AcDbBinaryDwgFiler(AcDb::FilerType type, AcDbDatabase* db)
    : mBuf(new Buffer), mType(type), mDb(db) {}

// Takes a copy, so the caller's block may go away afterwards. Null data or a zero length leaves
// the buffer empty, and the first typed read then gives eEndOfObject.
AcDbBinaryDwgFiler::AcDbBinaryDwgFiler(const Adesk::UInt8* data, size_t length, AcDb::FilerType type, AcDbDatabase* db)
    : mBuf(new Buffer), mType(type), mDb(db) {
  if (data && length) mBuf->bytes.assign(data, data + length);
}

AcDbBinaryDwgFiler::~AcDbBinaryDwgFiler() { delete mBuf; }

// The pointer holds only until the next write, which may reallocate the vector.
const Adesk::UInt8* AcDbBinaryDwgFiler::data() const { return mBuf->bytes.data(); }
size_t AcDbBinaryDwgFiler::size() const { return mBuf->bytes.size(); }

// Adds bytes without a tag or length, so the caller must have filed those first or be passing
// whole items.
void AcDbBinaryDwgFiler::appendRaw(const Adesk::UInt8* data, size_t length) {
  if (data && length) mBuf->bytes.insert(mBuf->bytes.end(), data, data + length);
}

// Looks without moving mPos, and returns 0 at the end of the data.
Adesk::UInt8 AcDbBinaryDwgFiler::peekTag() const { return mPos < size() ? mBuf->bytes[mPos] : 0; }

// Steps over an item of whatever known kind. A failure leaves both mPos and mStatus as they were.
bool AcDbBinaryDwgFiler::skipItem() {
  rvdb::TaggedItem item;
  return rvdb::nextTaggedItem(data(), size(), mPos, item);
}

// Method 1 counts from the current place, 2 from the end and anything else from the start. With
// 100 bytes, method 2 and offset -9 the result is 91. The end itself is allowed, mStatus is not
// reset, and the target is not checked to be the start of an item.
Acad::ErrorStatus AcDbBinaryDwgFiler::seek(Adesk::Int64 offset, int method) {
  Adesk::Int64 base = method == 1 ? Adesk::Int64(mPos) : method == 2 ? Adesk::Int64(size()) : 0;
  Adesk::Int64 to = base + offset;
  if (to < 0 || to > Adesk::Int64(size())) return Acad::eInvalidInput;
  mPos = size_t(to);
  return Acad::eOk;
}

// Does not look at mStatus, so the callers test it first. The payload is copied in the host's byte
// order, which matches the low-byte-first reading in nextTaggedItem on a little-endian host.
void AcDbBinaryDwgFiler::put(Adesk::UInt8 tag, const void* bytes, size_t n) {
  auto& b = mBuf->bytes;
  b.push_back(tag);
  const auto* p = static_cast<const Adesk::UInt8*>(bytes);
  b.insert(b.end(), p, p + n);
}

// Checks the next tag; sets the sticky status when the data ends or holds another kind of item.
bool AcDbBinaryDwgFiler::begin(Adesk::UInt8 tag) {
  if (mStatus != Acad::eOk) return false;
  if (mPos >= size()) {
    mStatus = Acad::eEndOfObject;
    return false;
  }
  // On a mismatch mPos stays on the tag, so peekTag still shows what was found.
  if (mBuf->bytes[mPos] != tag) {
    mStatus = Acad::eFilerError;
    return false;
  }
  ++mPos;
  return true;
}

bool AcDbBinaryDwgFiler::take(void* out, size_t n) {
  // mPos stays within size() through seek, begin and take, so this subtraction cannot wrap round.
  if (size() - mPos < n) {
    mStatus = Acad::eEndOfObject;
    return false;
  }
  // With n = 0 at the end of the data, indexing the vector would be out of range.
  if (n) std::memcpy(out, &mBuf->bytes[mPos], n);
  mPos += n;
  return true;
}

// A null out is refused without setting mStatus, so the item can still be read. A failed read
// leaves out unchanged.
Acad::ErrorStatus AcDbBinaryDwgFiler::readInteger(Adesk::UInt8 tag, void* out, size_t n) {
  if (!out) return Acad::eInvalidInput;
  if (!begin(tag) || !take(out, n)) return mStatus;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBinaryDwgFiler::readDoubles(Adesk::UInt8 tag, double* out, int n) {
  // Values are read here first and reach out only after checkReadReals accepts them. The array
  // limits n to 3.
  double v[3] = {0, 0, 0};
  if (!begin(tag) || !take(v, sizeof(double) * size_t(n))) return mStatus;
  const Acad::ErrorStatus es = checkReadReals(Acad::eOk, v, n);
  if (es == Acad::eOk) std::memcpy(out, v, sizeof(double) * size_t(n));
  return es;
}

Acad::ErrorStatus AcDbBinaryDwgFiler::writeId(Adesk::UInt8 tag, const AcDbObjectId& id) {
  if (mStatus != Acad::eOk) return mStatus;
  // Files hold handles; filers inside the session (copy, undo, clone) keep the id itself.
  Adesk::UInt64 h = id.isNull()                 ? 0
                    : mType == AcDb::kFileFiler ? id.handle().value()
                                                : Adesk::UInt64(Adesk::UIntPtr(id.asOldId()));
  // Null is filed as 0 in either mode, and readId relies on that.
  put(tag, &h, sizeof h);
  return Acad::eOk;
}

// Any of the four id kinds is accepted: the kind says how the reference is kept, not its value.
Acad::ErrorStatus AcDbBinaryDwgFiler::readId(AcDbObjectId* id) {
  if (!id) return Acad::eInvalidInput;
  if (mStatus != Acad::eOk) return mStatus;
  if (mPos >= size()) return mStatus = Acad::eEndOfObject;
  Adesk::UInt8 tag = mBuf->bytes[mPos];
  // A range test, so the four id tags must stay together between kTagHardOwnership and
  // kTagSoftPointer if tags are renumbered or added.
  if (tag < kTagHardOwnership || tag > kTagSoftPointer) return mStatus = Acad::eFilerError;
  ++mPos;
  Adesk::UInt64 h = 0;
  if (!take(&h, sizeof h)) return mStatus;
  // Zero is tested first because it means null in both modes. Otherwise the 8 bytes are a handle
  // or a session id according to mType, so data must be read with the same choice it was written
  // with.
  if (h == 0) *id = AcDbObjectId::kNull;
  else if (mType == AcDb::kFileFiler) *id = rvdbIdForHandle(mDb, AcDbHandle(h), true);
  else id->setFromOldId(Adesk::IntPtr(h));
  return Acad::eOk;
}

// The typed id functions below differ only in the tag they write. Their readers share readId, so
// an id filed as one kind can be read as another.
Acad::ErrorStatus AcDbBinaryDwgFiler::readHardOwnershipId(AcDbHardOwnershipId* id) { return readId(id); }
Acad::ErrorStatus AcDbBinaryDwgFiler::writeHardOwnershipId(const AcDbHardOwnershipId& id) {
  return writeId(kTagHardOwnership, id);
}
Acad::ErrorStatus AcDbBinaryDwgFiler::readSoftOwnershipId(AcDbSoftOwnershipId* id) { return readId(id); }
Acad::ErrorStatus AcDbBinaryDwgFiler::writeSoftOwnershipId(const AcDbSoftOwnershipId& id) {
  return writeId(kTagSoftOwnership, id);
}
Acad::ErrorStatus AcDbBinaryDwgFiler::readHardPointerId(AcDbHardPointerId* id) { return readId(id); }
Acad::ErrorStatus AcDbBinaryDwgFiler::writeHardPointerId(const AcDbHardPointerId& id) {
  return writeId(kTagHardPointer, id);
}
Acad::ErrorStatus AcDbBinaryDwgFiler::readSoftPointerId(AcDbSoftPointerId* id) { return readId(id); }
Acad::ErrorStatus AcDbBinaryDwgFiler::writeSoftPointerId(const AcDbSoftPointerId& id) {
  return writeId(kTagSoftPointer, id);
}

// Files the character count, then the characters without a terminator. "AB" takes 9 bytes: the
// tag, a 4-byte length of 2, and 4 bytes of text. A null pointer is filed like an empty string, so
// it is read back as an empty string.
Acad::ErrorStatus AcDbBinaryDwgFiler::writeString(const ACHAR* value) {
  if (mStatus != Acad::eOk) return mStatus;
  Adesk::UInt32 len = 0;
  if (value)
    while (value[len]) ++len;
  auto& b = mBuf->bytes;
  put(kTagString, &len, sizeof len);
  const auto* p = reinterpret_cast<const Adesk::UInt8*>(value);
  if (len) b.insert(b.end(), p, p + size_t(len) * 2);
  return Acad::eOk;
}

// The text is allocated with malloc and passes to the caller. On failure the caller's pointer is
// null.
Acad::ErrorStatus AcDbBinaryDwgFiler::readString(ACHAR** value) {
  if (!value) return Acad::eInvalidInput;
  *value = nullptr;
  Adesk::UInt32 len = 0;
  if (!begin(kTagString) || !take(&len, sizeof len)) return mStatus;
  // Tested before the allocation, so a damaged length cannot ask for more memory than the data
  // could fill. It also means the take below cannot fail.
  if ((size() - mPos) / 2 < len) return mStatus = Acad::eEndOfObject;
  auto* text = static_cast<ACHAR*>(std::malloc((size_t(len) + 1) * sizeof(ACHAR)));
  if (!text) return mStatus = Acad::eOutOfMemory;
  take(text, size_t(len) * 2);
  text[len] = 0;
  *value = text;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBinaryDwgFiler::writeBChunk(const ads_binary& value) {
  if (mStatus != Acad::eOk) return mStatus;
  // A negative length would turn into a huge one in the cast to unsigned below.
  if (value.clen < 0 || (value.clen > 0 && !value.buf)) return mStatus = Acad::eInvalidInput;
  Adesk::UInt32 len = Adesk::UInt32(value.clen);
  put(kTagBinary, &len, sizeof len);
  appendRaw(reinterpret_cast<const Adesk::UInt8*>(value.buf), len);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBinaryDwgFiler::readBChunk(ads_binary* value) {
  if (!value) return Acad::eInvalidInput;
  value->clen = 0;
  value->buf = nullptr;
  Adesk::UInt32 len = 0;
  if (!begin(kTagBinary) || !take(&len, sizeof len)) return mStatus;
  // clen is a short, and 32767 is the largest length it can hold without turning negative.
  if (len > 32767 || size() - mPos < len) return mStatus = Acad::eFilerError;
  // malloc(0) may return null, which the next line would take for lack of memory, so an empty
  // chunk asks for one byte.
  char* buf = static_cast<char*>(std::malloc(len ? len : 1));
  if (!buf) return mStatus = Acad::eOutOfMemory;
  take(buf, len);
  value->clen = short(len);
  value->buf = buf;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBinaryDwgFiler::readAcDbHandle(AcDbHandle* value) {
  Adesk::UInt64 h = 0;
  Acad::ErrorStatus es = readInteger(kTagHandle, &h, sizeof h);
  if (es == Acad::eOk) *value = AcDbHandle(h);
  return es;
}
// Files the handle's value whatever the filer type, unlike writeId.
Acad::ErrorStatus AcDbBinaryDwgFiler::writeAcDbHandle(const AcDbHandle& value) {
  if (mStatus != Acad::eOk) return mStatus;
  Adesk::UInt64 h = value.value();
  put(kTagHandle, &h, sizeof h);
  return Acad::eOk;
}

// Makes a reader and writer pair for each integer type. The tag must match exactly, so an Int16
// item cannot be read as an Int32.
#define RV_FILER_INT(Name, Type, Tag)                                                                             \
  Acad::ErrorStatus AcDbBinaryDwgFiler::read##Name(Type* value) { return readInteger(Tag, value, sizeof(Type)); } \
  Acad::ErrorStatus AcDbBinaryDwgFiler::write##Name(Type value) {                                                 \
    if (mStatus != Acad::eOk) return mStatus;                                                                     \
    put(Tag, &value, sizeof value);                                                                               \
    return Acad::eOk;                                                                                             \
  }
// Signed and unsigned types of one width share a tag and only the bits are kept: a UInt32 of
// 4294967295 read with readInt32 gives -1.
RV_FILER_INT(Int64, Adesk::Int64, kTagInt64)
RV_FILER_INT(Int32, Adesk::Int32, kTagInt32)
RV_FILER_INT(Int16, Adesk::Int16, kTagInt16)
RV_FILER_INT(Int8, Adesk::Int8, kTagInt8)
RV_FILER_INT(UInt64, Adesk::UInt64, kTagInt64)
RV_FILER_INT(UInt32, Adesk::UInt32, kTagInt32)
RV_FILER_INT(UInt16, Adesk::UInt16, kTagInt16)
RV_FILER_INT(UInt8, Adesk::UInt8, kTagInt8)
#undef RV_FILER_INT

Acad::ErrorStatus AcDbBinaryDwgFiler::readDouble(double* value) {
  // Tested here because readDoubles does not check its output pointer.
  if (!value) return Acad::eInvalidInput;
  return readDoubles(kTagDouble, value, 1);
}
Acad::ErrorStatus AcDbBinaryDwgFiler::writeDouble(double value) {
  if (mStatus != Acad::eOk) return mStatus;
  put(kTagDouble, &value, sizeof value);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBinaryDwgFiler::readBool(bool* value) {
  if (!value) return Acad::eInvalidInput;
  Adesk::UInt8 b = 0;
  Acad::ErrorStatus es = readInteger(kTagBool, &b, 1);
  // A flag is filed as 0 or 1: any other value is damage, not "true".
  if (es == Acad::eOk && b > 1) return mStatus = Acad::eFilerError;
  // Assigned only after both checks, so a failed read leaves the caller's flag as it was.
  if (es == Acad::eOk) *value = b != 0;
  return es;
}
Acad::ErrorStatus AcDbBinaryDwgFiler::writeBool(bool value) {
  if (mStatus != Acad::eOk) return mStatus;
  Adesk::UInt8 b = value ? 1 : 0;
  put(kTagBool, &b, 1);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbBinaryDwgFiler::readBoolean(Adesk::Boolean* value) { return readBool(value); }
Acad::ErrorStatus AcDbBinaryDwgFiler::writeBoolean(Adesk::Boolean value) { return writeBool(value); }

Acad::ErrorStatus AcDbBinaryDwgFiler::readPoint2d(AcGePoint2d* value) {
  if (!value) return Acad::eInvalidInput;
  double v[2];
  Acad::ErrorStatus es = readDoubles(kTagPoint2d, v, 2);
  if (es == Acad::eOk) value->set(v[0], v[1]);
  return es;
}
Acad::ErrorStatus AcDbBinaryDwgFiler::writePoint2d(const AcGePoint2d& value) {
  if (mStatus != Acad::eOk) return mStatus;
  double v[2] = {value.x, value.y};
  put(kTagPoint2d, v, sizeof v);
  return Acad::eOk;
}
// Vectors use the point tag, so a 2D point and a 2D vector can be read as each other. The same
// holds for the 3D pair.
Acad::ErrorStatus AcDbBinaryDwgFiler::readVector2d(AcGeVector2d* value) {
  if (!value) return Acad::eInvalidInput;
  double v[2];
  Acad::ErrorStatus es = readDoubles(kTagPoint2d, v, 2);
  if (es == Acad::eOk) value->set(v[0], v[1]);
  return es;
}
Acad::ErrorStatus AcDbBinaryDwgFiler::writeVector2d(const AcGeVector2d& value) {
  if (mStatus != Acad::eOk) return mStatus;
  double v[2] = {value.x, value.y};
  put(kTagPoint2d, v, sizeof v);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbBinaryDwgFiler::readPoint3d(AcGePoint3d* value) {
  if (!value) return Acad::eInvalidInput;
  double v[3];
  Acad::ErrorStatus es = readDoubles(kTagPoint3d, v, 3);
  if (es == Acad::eOk) value->set(v[0], v[1], v[2]);
  return es;
}
Acad::ErrorStatus AcDbBinaryDwgFiler::writePoint3d(const AcGePoint3d& value) {
  if (mStatus != Acad::eOk) return mStatus;
  double v[3] = {value.x, value.y, value.z};
  put(kTagPoint3d, v, sizeof v);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbBinaryDwgFiler::readVector3d(AcGeVector3d* value) {
  if (!value) return Acad::eInvalidInput;
  double v[3];
  Acad::ErrorStatus es = readDoubles(kTagPoint3d, v, 3);
  if (es == Acad::eOk) value->set(v[0], v[1], v[2]);
  return es;
}
Acad::ErrorStatus AcDbBinaryDwgFiler::writeVector3d(const AcGeVector3d& value) {
  if (mStatus != Acad::eOk) return mStatus;
  double v[3] = {value.x, value.y, value.z};
  put(kTagPoint3d, v, sizeof v);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbBinaryDwgFiler::readScale3d(AcGeScale3d* value) {
  if (!value) return Acad::eInvalidInput;
  double v[3];
  Acad::ErrorStatus es = readDoubles(kTagPoint3d, v, 3);
  if (es == Acad::eOk) value->set(v[0], v[1], v[2]);
  return es;
}
// The three factors are filed under the 3D point tag, so a walker of the tags sees a scale as a
// point.
Acad::ErrorStatus AcDbBinaryDwgFiler::writeScale3d(const AcGeScale3d& value) {
  if (mStatus != Acad::eOk) return mStatus;
  double v[3] = {value.sx, value.sy, value.sz};
  put(kTagPoint3d, v, sizeof v);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBinaryDwgFiler::writeBytes(const void* buffer, Adesk::UIntPtr length) {
  if (mStatus != Acad::eOk) return mStatus;
  // The length must fit the 4-byte field in front of the bytes. A null buffer is accepted only
  // with a length of 0.
  if (length > 0xFFFFFFFFu || (length && !buffer)) return mStatus = Acad::eInvalidInput;
  Adesk::UInt32 len = Adesk::UInt32(length);
  put(kTagBytes, &len, sizeof len);
  appendRaw(static_cast<const Adesk::UInt8*>(buffer), len);
  return Acad::eOk;
}

// The length must be the one written: raw bytes have no meaning in any other cut.
Acad::ErrorStatus AcDbBinaryDwgFiler::readBytes(void* buffer, Adesk::UIntPtr length) {
  if (length && !buffer) return Acad::eInvalidInput;
  Adesk::UInt32 len = 0;
  // Kept so that a wrong length puts mPos back on the tag. The error still sticks in mStatus, so
  // later typed reads fail until that is cleared.
  size_t start = mPos;
  if (!begin(kTagBytes) || !take(&len, sizeof len)) return mStatus;
  if (len != length) {
    mPos = start;
    return mStatus = Acad::eFilerError;
  }
  // For a length of 0 take copies nothing, so a null buffer is fine here.
  if (!take(buffer, len)) return mStatus;
  return Acad::eOk;
}

// The pointer comes back bit for bit, with no translation by filer type, so it has meaning only in
// the process that wrote it.
Acad::ErrorStatus AcDbBinaryDwgFiler::readAddress(void** value) {
  if (!value) return Acad::eInvalidInput;
  Adesk::UInt64 a = 0;
  Acad::ErrorStatus es = readInteger(kTagAddress, &a, sizeof a);
  if (es == Acad::eOk) *value = reinterpret_cast<void*>(Adesk::UIntPtr(a));
  return es;
}
Acad::ErrorStatus AcDbBinaryDwgFiler::writeAddress(const void* value) {
  if (mStatus != Acad::eOk) return mStatus;
  // Widened to 64 bits, so the item takes 8 bytes whatever the pointer size, as fixedPayload
  // expects.
  Adesk::UInt64 a = Adesk::UInt64(reinterpret_cast<Adesk::UIntPtr>(value));
  put(kTagAddress, &a, sizeof a);
  return Acad::eOk;
}
